// The catapult launch of the trainer from a direct catapult start at "KSBD", as the outside
// program of the report drives it: five seconds on the deck, then each second the brakes
// released and the throttle full through data input. The carrier lies far enough from the
// field that the start moves the scenery region. The launch must not hang on the frame rate:
// each rate flies in a simulator of its own, from the same start, and the aircraft leaves the
// bow at the same speed at 20 and at 60 frames a second, its engine running, and climbs away.
// The simulator runs in a copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "tests/render/start/default_start.h"
#include "windows/DATA_IO.h"

namespace {

const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";

void no_notice(int, const string[4], int, const char*, int) {}

// One received data row, as the network hands it to the data table.
void data_row(int group, const float (&v)[8])
{
	v1_global_rcv = v[0], v2_global_rcv = v[1], v3_global_rcv = v[2], v4_global_rcv = v[3];
	v5_global_rcv = v[4], v6_global_rcv = v[5], v7_global_rcv = v[6], v8_global_rcv = v[7];
	in_out_dat(0, group, 0);
}

struct launch {
	float bow_kias = 0.0f;         // indicated airspeed when the launch ends
	float top_above_deck = -1e9f;  // highest point above the deck after the launch, m
	float lowest = 1e9f;           // lowest height above the deck after the launch, m
	float end_vy = 0.0f;           // climb rate at the end, m/s
	int engine_stopped = 0;        // the engine stopped or failed at some frame
};

const char* kRateVariable = "VL_CATAPULT_FPS";
const char* kResultFile = "launch.txt";

launch fly(float fps, float seconds)
{
	float dt = 1.0f / fps;
	init_flt_0(4204, 0);
	DS_frames(1, dt);
	launch r;
	float deck = env.boat_y[0] + 21.0f;
	int frames = (int)(seconds * fps), left = 0;
	for (int i = 0; i < frames; i++) {
		float t = i * dt;
		if (t >= 5.0f && i % (int)fps == 0) {
			data_row(12, {1, 0, 0, 0, -999, -999, -999, -999});
			data_row(23, {1, -999, -999, -999, -999, -999, -999, -999});
		}
		DS_frames(1, dt);
		deck = env.boat_y[0] + 21.0f;
		float h = (float)flt[0].dob_y - deck;
		if (!flt[0].ENGN_burning_fuel[0] || flt[0].fail_stat[54] == 6) r.engine_stopped = 1;
		if (!left && stg.cat_inprog == 0 && t > 5.5f) {
			left = 1;
			r.bow_kias = flt[0].v_ind_kts;
		}
		if (left) {
			r.top_above_deck = std::fmax(r.top_above_deck, h);
			r.lowest = std::fmin(r.lowest, h);
		}
	}
	r.end_vy = flt[0].vy;
	return r;
}

// Launched at full throttle, the trainer leaves the bow above its flying speed and climbs
// away. Before, the start left the region to move under the waiting aircraft in the first
// frame: the deck then lay half a metre above the wheels, the propeller struck it, and the
// engine was dead before the launch.
void catapult_in_child()
{
	DS_start();
	ALERT_SetTestHook(no_notice);
	C_to_C((app_path + kTrainer).c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	DS_frames(3, 0.05f);
	const char* rate = std::getenv(kRateVariable);
	float fps = rate ? std::strtof(rate, nullptr) : 60.0f;
	launch r = fly(fps, 14.0f);
	printf("%.0f frames a second: %.1f KIAS at the end of the launch, %.1f m above the deck at the "
	       "highest, %.1f m at the lowest, climbing %.1f m/s at the end\n",
	       fps, r.bow_kias, r.top_above_deck, r.lowest, r.end_vy);
	EXPECT_EQ(r.engine_stopped, 0) << "the engine stopped on the deck or in the launch";
	EXPECT_GT(r.bow_kias, 1.3f * veh[0].Vso_kts) << "short of flying speed";
	EXPECT_GT(r.top_above_deck, 40.0f) << "it did not climb away";
	EXPECT_GT(r.end_vy, 0.0f) << "it was coming down at the end";
	EXPECT_GT(r.lowest, -2.0f) << "it sank below the deck";
	std::ofstream(kResultFile) << r.bow_kias << "\n";
}

}  // namespace

TEST(Catapult, TheLaunchIsTheSameAtTwentyAndSixtyFramesASecond)
{
	if (DS_is_child()) return catapult_in_child();
	const char* rates[2] = {"20", "60"};
	float kias[2] = {0.0f, 0.0f};
	for (int k = 0; k < 2; k++) {
		SCOPED_TRACE(std::string(rates[k]) + " frames a second");
		setenv(kRateVariable, rates[k], 1);
		std::string dir = DS_make_installation("catapult");
		EXPECT_EQ(DS_run_test_copy(dir, "Catapult.TheLaunchIsTheSameAtTwentyAndSixtyFramesASecond"), 0)
		    << "the simulator's run in " << dir;
		std::ifstream(dir + kResultFile) >> kias[k];
		DS_remove_installation(dir);
	}
	unsetenv(kRateVariable);
	// The same launch, whatever the frame rate.
	EXPECT_GT(kias[0], 0.0f);
	EXPECT_NEAR(kias[0], kias[1], 1.0f);
}
