// Files and folders of the platform layer. The programs keep paths with ':' between folders
// (as their files store them); these calls turn such a path into one the system can open.
#pragma once
#include <string>

// The folder that holds the running program, ending in '/'.
std::string SYS_ProgramFolder();

// A stored path in the system's form: ':' and '\' become '/', and each component that does
// not exist under its exact name is matched case-insensitively against its folder. Components
// that match nothing are kept as given, so a file about to be created keeps its name.
std::string SYS_ResolvePath(const std::string& stored);

// 1 when the path names an existing regular file, 2 when it names a folder, 0 otherwise.
int SYS_PathKind(const std::string& native);

// The canonical form of an existing path with every link followed; empty when it does not
// exist. Used to keep paths named from outside within their folder.
std::string SYS_RealPath(const std::string& native);
