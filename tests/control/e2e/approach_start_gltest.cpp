// The approach starts fly their final hands-off: the whole simulator, in a copy of this program
// inside a private installation, starts the trainer and the airliner on the 3 nm and the 10 nm
// final at "KSBD" in steady air and runs 30 s of flight on the test's clock with nothing
// touched. The pitch stays within 2 degrees of the start's, the airspeed within 5 kt, and the
// aircraft within 30 ft (trainer) or 50 ft (airliner) of the 3-degree glide path the start put
// it on. Untrimmed, the trainer climbed away at up to 820 ft/min with
// its nose 8 degrees higher, and the airliner sank at 2,500 ft/min.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"

namespace {

const float kDt = 0.05f;

// The world is drawn once in 100 frames: the flight needs no picture, and the software renderer
// of a build machine takes up to seconds a frame over the airport.
int frame_count = 0;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (frame_count++ % 100 == 0) draw_world();
}

struct final_case {
	const char* aircraft;
	int kind;         // 602: 3 nm out, 603: 10 nm out
	float band_ft;    // how far off the glide path the aircraft may be after 30 s
};

// The aircraft on the final, hands-off for 30 s; the failures found, one a line (empty: held).
std::string fly_final(const final_case& c)
{
	char line[300];
	std::string failures;
	init_flt_0(608, c.kind);
	flt_struct& f = flt[0];
	DS_frames(1, kDt);
	double x0 = f.dob_x, y0 = f.dob_y, z0 = f.dob_z;
	float psi = f.psi * con.degtorad, the0 = f.the, kias0 = f.v_ind_kts;
	float worst_the = 0.0f, worst_kias = 0.0f, worst_path = 0.0f;
	for (int k = 0; k < 600; k++) {
		DS_frames(1, kDt);
		// Height above the glide path through the start point, at the distance flown along
		// the runway's heading.
		double along = (f.dob_x - x0) * std::sin(psi) - (f.dob_z - z0) * std::cos(psi);
		double path_y = y0 - along * std::tan(3.0 * M_PI / 180.0);
		float off_ft = (float)((f.dob_y - path_y) * con.mtrstoft);
		worst_the = std::fmax(worst_the, std::fabs(f.the - the0));
		worst_kias = std::fmax(worst_kias, std::fabs(f.v_ind_kts - kias0));
		worst_path = std::fmax(worst_path, std::fabs(off_ft));
	}
	std::snprintf(line, sizeof line, "%s kind %d: start pitch %.1f, %.0f kt, trim %.2f, throttle %.2f; off by up to %.1f deg of pitch, %.1f kt, %.0f ft\n",
	              veh[0].name, c.kind, the0, kias0, f.elev_trim, f.CONT_thro_ref[0], worst_the, worst_kias, worst_path);
	std::printf("%s", line);
	if (worst_the > 2.0f || worst_kias > 5.0f || worst_path > c.band_ft || f.onground_any) failures += line;
	return failures;
}

int fly_all_finals()
{
	DS_start();
	// Steady air: the test is of the start's trim, which gusts and wind changes would blur.
	for (int k = 0; k < 3; k++) atm.set_wind_spd_kts[k] = atm.set_shear_spd_kts[k] = atm.set_turb_inc[k] = 0.0f;
	atm.therm_prt = atm.burst_prob = atm.wind_tbl = 0.0f;
	DS_frames(2, kDt);
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	const final_case cases[] = {
	    {"Aircraft:General Aviation:172SP:172SP.acf", 602, 30.0f},
	    {"Aircraft:General Aviation:172SP:172SP.acf", 603, 30.0f},
	    {"Aircraft:Reviv Azoro:B747-400:B747-400.acf", 602, 50.0f},
	    {"Aircraft:Reviv Azoro:B747-400:B747-400.acf", 603, 50.0f},
	};
	std::string failures;
	std::string loaded;
	for (const final_case& c : cases) {
		if (loaded != c.aircraft) {
			C_to_C((app_path + c.aircraft).c_str(), veh[0].path);
			load_plane(0);
			loaded = c.aircraft;
		}
		failures += fly_final(c);
	}
	event_calls.world_scene_all_cases = draw_world;
	if (!failures.empty()) std::printf("failed:\n%s", failures.c_str());
	return failures.empty() ? 0 : 1;
}

}  // namespace

TEST(ApproachStart, TrainerAndAirlinerFlyTheirFinalsHandsOff)
{
	if (DS_is_child()) {
		EXPECT_EQ(fly_all_finals(), 0);
		return;
	}
	std::string dir = DS_make_installation("approach_start");
	EXPECT_EQ(DS_run_test_copy(dir, "ApproachStart.TrainerAndAirlinerFlyTheirFinalsHandsOff"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
