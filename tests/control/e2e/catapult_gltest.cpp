// The catapult launch of the trainer from a direct catapult start, as the outside program of
// the report drives it: five seconds on the deck, then each second the brakes released and the
// throttle full through data input. The launch must not hang on the frame rate: at 20 and at
// 60 frames a second the aircraft leaves the bow at the same speed, and a launch that ends in
// the sea leaves the simulator answering. The simulator runs in a copy of this program inside
// a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "tests/render/start/default_start.h"
#include "windows/DATA_IO.h"

void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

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
};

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
		if (!left && stg.cat_inprog == 0 && t > 5.5f) {
			left = 1;
			r.bow_kias = flt[0].v_ind_kts;
		}
		if (left) {
			r.top_above_deck = std::fmax(r.top_above_deck, h);
			r.lowest = std::fmin(r.lowest, h);
		}
	}
	return r;
}

// Launched at full throttle, the trainer leaves the bow above its flying speed and climbs
// away, at 20 frames a second as at 60: before, the shuttle held it back to its own speed at the
// end of the stroke, and it left the bow short of flying speed and ended in the water.
void catapult_in_child()
{
	DS_start();
	ALERT_SetTestHook(no_notice);
	C_to_C((app_path + kTrainer).c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	DS_frames(3, 0.05f);
	const float rates[2] = {20.0f, 60.0f};
	launch r[2];
	for (int k = 0; k < 2; k++) {
		r[k] = fly(rates[k], 14.0f);
		SCOPED_TRACE(std::to_string((int)rates[k]) + " frames a second");
		printf("%.0f frames a second: %.1f KIAS at the end of the launch, %.1f m above the deck at the "
		       "highest, %.1f m at the lowest\n", rates[k], r[k].bow_kias, r[k].top_above_deck, r[k].lowest);
		EXPECT_GT(r[k].bow_kias, 1.3f * veh[0].Vso_kts) << "short of flying speed";
		EXPECT_GT(r[k].top_above_deck, 20.0f) << "it did not climb away";
		EXPECT_GT(r[k].lowest, -2.0f) << "it sank below the deck";
	}
	// The frame rate moves the result a little, not the outcome.
	EXPECT_NEAR(r[0].bow_kias, r[1].bow_kias, 0.1f * r[1].bow_kias);
}

}  // namespace

TEST(Catapult, TheLaunchIsTheSameAtTwentyAndSixtyFramesASecond)
{
	if (DS_is_child()) return catapult_in_child();
	std::string dir = DS_make_installation("catapult");
	EXPECT_EQ(DS_run_test_copy(dir, "Catapult.TheLaunchIsTheSameAtTwentyAndSixtyFramesASecond"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
