/*
 * Prepares the global state, alert hook and paths that loading relies on, then loads aircraft slot
 * 0 only if its file exists.
 */
#include "bench/panel_bench_aircraft.h"

#include <filesystem>
#include <string>

#include "aircraft/INITPLN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

// A benchmark has nobody to answer an alert.
static void quiet_alert(int, const std::string*, int, const char*, int) {}

bool BENCH_load_default_aircraft()
{
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	ALERT_SetTestHook(quiet_alert);
	HL_set_paths(string(VL_INSTALL_DIR) + "/");
	INITPLN_default_paths();
	std::string file = veh[0].path;
	// Only this copy turns colons into slashes, as a:b becomes a/b, for the existence test;
	// veh[0].path keeps its own form.
	for (char& c : file)
		if (c == ':') c = '/';
	if (!std::filesystem::exists(file)) return false;
	load_plane(0);
	mnw.menu_up = -1;
	return true;
}
