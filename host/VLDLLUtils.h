// The plug-in host's three operations on the library loader.
#pragma once
#include <string>

// Loads a library from a full path; null on failure, the loader's message in *err if given.
void* VLLoadDLL(const char* path, std::string* err = nullptr);
// The same for a library that came from outside (the plug-in manager): checked once in a child
// process, the outcome kept in the file at checks (a system path) for later starts, for as long
// as the file's size, time and checksum stay the same.
void* VLLoadDLLChecked(const char* path, const std::string& checks, std::string* err = nullptr);
// Address of an exported symbol; null for a missing name or a null handle.
void* VLFindSymbol(void* handle, const char* name);
// Unloads a library; nothing for a null handle (answers 0).
int VLUnloadDLL(void* handle);
