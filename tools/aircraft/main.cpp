// Writes the aircraft of the installation into a program folder, each at the path that the
// simulator's start-up defaults name. Any alert raised on the way (a failed design check, a
// file that cannot be written) fails the run.
// Usage: vl_make_aircraft <program folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "tools/aircraft/acf_designs.h"
#include "tools/aircraft/acf_paint.h"

static int alerts = 0;

static void report_alert(int, const string lines[4], int, const char*, int)
{
	alerts++;
	std::fprintf(stderr, "alert: %s | %s | %s | %s\n", lines[0].c_str(), lines[1].c_str(),
	             lines[2].c_str(), lines[3].c_str());
}

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
		return 2;
	}
	std::string folder = argv[1];
	if (!folder.empty() && folder.back() != '/') folder += '/';
	app_kind = APP_CRAFTFORGE;
	CON_set_conversions();
	HL_set_paths(folder);
	ALERT_SetTestHook(report_alert);

	for (const acf_design& d : acf_designs) {
		std::string path = SYS_ResolvePath(folder + d.stored_path);
		std::filesystem::create_directories(std::filesystem::path(path).parent_path());
		int steps = ACFGEN_build(d);
		if (steps < 0) {
			std::fprintf(stderr, "%s: the resting state did not settle\n", d.stored_path);
			return 1;
		}
		if (!ACFGEN_write(d, folder) || !ACFGEN_paint((int)(&d - acf_designs), folder) || alerts) {
			std::fprintf(stderr, "%s: not written cleanly\n", d.stored_path);
			return 1;
		}
		std::printf("%s: settled in %d steps, resting %.2f ft at %.2f degrees\n", d.stored_path,
		            steps, veh[0].h_eqlbm, veh[0].the_eqlbm);
	}
	return 0;
}
