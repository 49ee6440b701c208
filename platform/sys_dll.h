// Shared libraries loaded by full path: the plug-in host's only contact with the loader.
#pragma once
#include <string>

// Loads the library at a full path with every symbol resolved now and kept private; null on
// failure, with the loader's message in *err when err is given.
void* SYS_LoadLibrary(const char* path, std::string* err);
// Address of an exported symbol, or null; a null handle or name finds nothing.
void* SYS_FindSymbol(void* handle, const char* name);
// Unloads a library; 0 for a null handle, else 1 when the loader succeeded.
int SYS_UnloadLibrary(void* handle);
