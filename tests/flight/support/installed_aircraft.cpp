// The installed default aircraft loaded as the user's.
#include "tests/flight/support/installed_aircraft.h"

#include <cstring>
#include <filesystem>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/flight/support/flight_harness.h"

namespace ia {

namespace {

// Emptied by the next successful file check in load_installed, not by unload_installed, so a test
// can still read the alerts after unloading.
std::vector<std::string> kept;
bool sound_open = false;

void keep_alert(int, const std::string lines[4], int, const char*, int) { kept.push_back(lines[0]); }

}  // namespace

bool load_installed(const char* rel)
{
	std::string folder = std::string(VL_INSTALL_DIR) + "/";
	std::string native = folder + rel;
	// Only this copy is converted, for the existence check; the aircraft record receives the path
	// with rel as given.
	for (char& c : native)
		if (c == ':') c = '/';
	// Checked before anything is torn down, so a missing file leaves the previous aircraft loaded.
	if (!std::filesystem::exists(native)) return false;
	unload_installed();
	fh::reset_world();
	mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
	mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
	kept.clear();
	// Must be in place before load_plane, or alerts raised during loading would not be kept.
	ALERT_SetTestHook(keep_alert);
	SYS_SoundUseLoopback(22050);
	sound_open = SOUND_init();
	app_kind = APP_VOLARIN;
	HL_set_paths(folder);
	std::memset(veh[0].path, 0, sizeof veh[0].path);
	std::strncpy(veh[0].path, (folder + rel).c_str(), sizeof veh[0].path - 1);
	load_plane(0);
	stg.numacf = 1;
	GEAR_reset_gains();
	return true;
}

bool standing_installed(const char* rel)
{
	if (!load_installed(rel)) return false;
	const veh_struct& v = veh[0];
	// Set down 5 cm above the resting height, at the resting pitch, with no speed, so
	// engines_running picks idle.
	fh::place(0, 0, v.h_eqlbm + 0.05, 0, 0, v.the_eqlbm, 0, 0, 1);
	INITPLN_fuel_and_fixed_mass(0);
	GRND_reset();
	fh::engines_running();
	fh::instruments_ready();
	flt[0].parkbrake = 1.0f;
	return true;
}

const std::vector<std::string>& alerts() { return kept; }

void unload_installed()
{
	// The flag stops a second call from closing the sound again.
	if (sound_open) SOUND_close();
	sound_open = false;
	ALERT_SetTestHook(nullptr);
}

}  // namespace ia
