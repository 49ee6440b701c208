// Directory listing of the platform layer: the names in one folder, each marked as a folder or
// a file, for the open and save dialog and the readers that scan a folder for files of a kind.
#pragma once
#include <string>
#include <vector>

// One entry of a folder.
struct SYS_DirEntry {
	std::string name;  // the entry's name, without the folder
	int is_dir;        // 1 for a folder (a link to a folder counts as one), else 0
};

// Lists the folder at a system path (with or without a trailing '/') into out, in the order
// the system gives; "." and ".." are left out. Returns the number of entries, or -1 when the
// folder cannot be read (out is then empty).
int SYS_ListDir(const std::string& folder, std::vector<SYS_DirEntry>* out);
