// The plug-in manager library check: any file placed as the manager is refused by the header
// checks or by a load in a child process, or loads; the process that asks never ends with it.
// The input is laid over the start of a copy of a real small library, so that the header
// checks pass often and the loader itself meets the damage.
#include <dlfcn.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sys_dll.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::string folder = FZ_program_folder();
	static std::string host;
	static bool ready = false;
	if (!ready) {
		Dl_info info{};
		// The compression library's file stands as the real library the input is laid over: a
		// second copy of it loads beside the first without harm.
		if (dladdr((void*)&zlibVersion, &info) && info.dli_fname) {
			std::ifstream in(info.dli_fname, std::ios::binary);
			host.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		}
		ready = true;
	}
	// The first byte chooses: the input alone, or laid over the library's start or its tail.
	if (size < 1) return 0;
	std::string file;
	const uint8_t how = data[0] % 3;
	data++, size--;
	if (how == 0 || host.empty()) {
		file.assign((const char*)data, size);
	} else {
		file = host;
		size_t at = how == 1 ? 0 : file.size() > size ? file.size() - size : 0;
		for (size_t i = 0; i < size && at + i < file.size(); i++) file[at + i] = (char)data[i];
	}
	const std::string path = folder + "plugins/VLHM.so";
	FZ_write(path, (const uint8_t*)file.data(), file.size());
	std::string err;
	void* h = SYS_LoadLibraryChecked(path.c_str(), "", &err);
	if (h) SYS_UnloadLibrary(h);
	return 0;
}
