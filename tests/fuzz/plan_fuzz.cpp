// Flight plan files: any bytes opened as a plan either load or give the plan file's notice,
// never the scanners' fatal alert; the plan keeps its 100 entries' texts terminated.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/p_fms.h"
#include "tests/fuzz/fuzz_driver.h"

namespace {

std::string plan_path;

void stop_on_fatal(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) {
		std::fprintf(stderr, "fatal alert: %s\n", lines[0].c_str());
		std::abort();
	}
}

int the_file(int, int, std::string* name, std::string* path)
{
	*name = "in.fms";
	*path = plan_path;
	return 1;
}

}  // namespace

void FuzzOne(const uint8_t* data, size_t size)
{
	if (plan_path.empty()) {
		plan_path = std::string(FuzzFolder()) + "/in.fms";
		ALERT_SetTestHook(stop_on_fatal);
		FMS_file_dialog = the_file;
	}
	std::ofstream(plan_path, std::ios::binary | std::ios::trunc).write((const char*)data, (std::streamsize)size);
	save_load_fms_plan(998);
	for (int i = 0; i < 100; i++)
		if (!memchr(nav.fms_idstr[i], 0, sizeof nav.fms_idstr[i]) || !memchr(nav.fms_altstr[i], 0, sizeof nav.fms_altstr[i]))
			std::abort();
}
