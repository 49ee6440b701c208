// The plug-in host's library loader: a thin layer over the platform's.
#include "host/VLDLLUtils.h"

#include "platform/sys_dll.h"

void* VLLoadDLL(const char* path, std::string* err) { return SYS_LoadLibrary(path, err); }

void* VLLoadDLLChecked(const char* path, const std::string& checks, std::string* err)
{
	return SYS_LoadLibraryChecked(path, checks, err);
}

void* VLFindSymbol(void* handle, const char* name) { return SYS_FindSymbol(handle, name); }

int VLUnloadDLL(void* handle) { return SYS_UnloadLibrary(handle); }
