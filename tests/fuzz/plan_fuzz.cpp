// Flight plan files: any bytes opened as a plan either load or give the plan file's notice,
// never the scanners' fatal alert; the plan keeps its 100 entries' texts terminated.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/hl_types.h"
#include "panel/p_fms.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string plan_path;

int the_file(int, int, std::string* name, std::string* path)
{
	*name = "in.fms";
	*path = plan_path;
	return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (plan_path.empty()) {
		plan_path = FZ_program_folder() + "in.fms";
		FZ_catch_alerts();
		FMS_file_dialog = the_file;
	}
	std::ofstream(plan_path, std::ios::binary | std::ios::trunc).write((const char*)data, (std::streamsize)size);
	save_load_fms_plan(998);
	for (int i = 0; i < 100; i++)
		if (!memchr(nav.fms_idstr[i], 0, sizeof nav.fms_idstr[i]) || !memchr(nav.fms_altstr[i], 0, sizeof nav.fms_altstr[i]))
			std::abort();
	return 0;
}
