// Shared libraries loaded by full path: the plug-in host's only contact with the loader.
#pragma once
#include <string>

// Loads the library at a full path with every symbol resolved now and kept private; null on
// failure, with the loader's message in *err when err is given.
void* SYS_LoadLibrary(const char* path, std::string* err);
// The same, for a library that outside hands may have damaged in ways no header check sees
// (a copy whose tail is zeros crashes the system's loader itself): the first time a file is
// met it is loaded in a child process, and a file that ends the child is refused, with the
// reason in *err. A child that does not come back whole refuses the file: a fault (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGABRT), any other signal the child raised on itself (a trap, its
// own SIGTERM), the loader's own exit, or no end within the wait (SYS_SetLibraryCheckWait),
// after which it is ended. One ended from outside (SIGINT, SIGTERM, SIGKILL, ... sent by
// another process) tells nothing, and the library is loaded as without a check. The
// outcome of a check that told is kept in the text file checks_path under the library's path,
// size, modification time and a checksum of its bytes, so a later call (a later start) on the
// same file loads it without a child, and a file changed in place is checked again. Lines of
// that file longer than any record are dropped. An empty checks_path keeps nothing.
void* SYS_LoadLibraryChecked(const char* path, const std::string& checks_path, std::string* err);
// How many libraries this process has loaded in a child to check them.
int SYS_LibraryChecksRun();
// How long a check waits for its child, in milliseconds (30 s at start; tests shorten it);
// returns the wait before. 0 or less changes nothing.
int SYS_SetLibraryCheckWait(int ms);

// Address of an exported symbol, or null; a null handle or name finds nothing.
void* SYS_FindSymbol(void* handle, const char* name);
// Unloads a library; 0 for a null handle, else 1 when the loader succeeded.
int SYS_UnloadLibrary(void* handle);
