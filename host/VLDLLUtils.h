// The plug-in host's three operations on the library loader.
#pragma once
#include <string>

// Loads a library from a full path; null on failure, the loader's message in *err if given.
void* VLLoadDLL(const char* path, std::string* err = nullptr);
// Address of an exported symbol; null for a missing name or a null handle.
void* VLFindSymbol(void* handle, const char* name);
// Unloads a library; nothing for a null handle (answers 0).
int VLUnloadDLL(void* handle);
