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

// 1 when anything is there under the path: a file, a folder, a named pipe, a device, a link.
int SYS_Exists(const std::string& native);

// The canonical form of an existing path with every link followed; empty when it does not
// exist. Used to keep paths named from outside within their folder.
std::string SYS_RealPath(const std::string& native);

// ---- whole-or-nothing saves ----
// A kept file is never written in place: its new bytes go to a file beside it (same folder,
// so that the rename is atomic), which takes its place only once every byte is on the disk. A
// save cut short by a full disk, a file-size limit, a crash or a power cut leaves the file as
// it was. A link is followed: the file it names is the one replaced.

// The file a new version of native is first written to: its name with ".part" added.
std::string SYS_BesidePath(const std::string& native);

// 1 when native may be saved this way: missing, or a regular file that may be written.
// Anything else (a folder, a device, a read-only file) is refused: it could not be replaced
// without harm.
int SYS_MayReplace(const std::string& native);

// Puts the file beside native in its place: its bytes synced to the disk, the mode of the
// file it replaces kept, renamed over it, the folder synced. 1 when done. 2 when the new file
// is in place but the folder's sync failed (an error of the disk): the save took, but until
// the system writes the folder out a power cut may bring back the file as it was; the caller
// logs it. Else the file beside is removed, native is as it was, and 0, with *no_room (when
// given) set to 1 when that was for want of room (see SYS_NoRoomBeside), else 0.
int SYS_ReplaceWithBeside(const std::string& native, int* no_room = nullptr);

// 1 when a save to native that failed with the system error err failed for want of room: a
// full disk or quota (ENOSPC, EDQUOT), the file-size limit (EFBIG), or the file beside filled
// to that limit, or its disk with no block left for the user. Asked before the file beside is
// removed.
int SYS_NoRoomBeside(const std::string& native, int err);

// A write past the process's file-size limit (ulimit -f, which a shell or a container may
// set) fails with EFBIG, as one on a full disk fails, where the system's default would end
// the program by SIGXFSZ in the middle of the save and lose the unsaved work with it. Every
// program calls this first at its start; a save calls it as it opens its file, so that whatever saves before
// or without the shell's start-up is kept alive as well. Harmless to call again.
void SYS_FailWritesPastSizeLimit();

// Removes the file beside native, the remains of a save given up.
void SYS_RemoveBeside(const std::string& native);
