// Shared libraries loaded by full path.
#include "platform/sys_dll.h"

#include <dlfcn.h>

void* SYS_LoadLibrary(const char* path, std::string* err)
{
	if (!path || !*path) {
		if (err) *err = "empty library path";
		return nullptr;
	}
	void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
	if (!h && err) {
		const char* msg = dlerror();
		*err = msg ? msg : "unknown loader failure";
	}
	return h;
}

void* SYS_FindSymbol(void* handle, const char* name)
{
	if (!handle || !name) return nullptr;
	return dlsym(handle, name);
}

int SYS_UnloadLibrary(void* handle)
{
	if (!handle) return 0;
	return dlclose(handle) == 0;
}
