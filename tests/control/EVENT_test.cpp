// The frame driver's order and conditions, and the equipment failure clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "shell/hl_shell.h"
#include "windows/WIN_ACF.h"
#include "windows/WIN_DATA.h"
#include "windows/WIN_ENV.h"
#include "windows/WIN_REL.h"
#include "windows/WIN_WGT.h"

namespace {

// ---------------------------------------------------------------- failure clock

std::vector<int> queued;
size_t next_draw;
// Beyond the queue each draw is 32767, which misses, so only queued values can cause a random
// failure.
int queued_draw() { return next_draw < queued.size() ? queued[next_draw++] : 32767; }

// Drives EVENT_failure_clock with planned draws on one aircraft. A slot's code picks its trigger:
// 0 draws at random, 2 counts down, 3 tests airspeed, 4 tests elevation, 5 waits for the key, and
// 6 has failed. Looping tests call SetUp again to start each case from quiet slots.
class FailureClock : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset(flt[0].fail_stat, 0, sizeof flt[0].fail_stat);
		std::memset(flt[0].fail_tm_v, 0, sizeof flt[0].fail_tm_v);
		// Code 0 everywhere would draw: give every slot a code that draws nothing by default.
		std::memset(flt[0].fail_stat, 3, sizeof flt[0].fail_stat);
		// Code 3 fails once the airspeed exceeds the value, and 100 kt never exceeds 1e9, so
		// untouched slots stay quiet.
		for (float& v : flt[0].fail_tm_v) v = 1e9f;
		flt[0].v_ind_kts = 100.0f;
		flt[0].dob_ele = 1000.0;
		con.mtrstoft = 1.0f / 0.3048f;
		veh[0].num_engines = 2;
		rel.real_MTBF_hours = 1000.0f;
		rel.fail_key_hit = 0;
		nav.mode_ecam = 0;
		mnw.prd_FM = 0.5f;
		mnw.puff1 = 1;
		queued.clear();
		next_draw = 0;
		saved = EVENT_draw;
		EVENT_draw = queued_draw;
	}
	void TearDown() override { EVENT_draw = saved; }
	int (*saved)() = nullptr;
};

// The trigger tests are strict: equal values do not fail.
TEST_F(FailureClock, TriggersAreStrict)
{
	struct Case {
		int code;
		float value;
		int fails;
	} cases[] = {
	    {3, 100.0f, 0}, {3, 99.9f, 1},                       // airspeed 100 kt
	    {4, 3280.84f, 0}, {4, 3000.0f, 1},                   // elevation 1000 m
	    {2, 0.0f, 0},                                         // counted down below zero only
	};
	for (const Case& c : cases) {
		SetUp();
		mnw.puff1 = 1;
		// A frame of no length keeps the countdown case at exactly 0; with the 0.5 s of SetUp it
		// would drop below zero and fail.
		mnw.prd_FM = 0.0f;
		flt[0].fail_stat[0] = (char)c.code;
		flt[0].fail_tm_v[0] = c.value;
		EVENT_failure_clock();
		EXPECT_EQ(flt[0].fail_stat[0] == 6, c.fails) << c.code << " " << c.value;
	}
}

TEST_F(FailureClock, CountdownRunsEveryFrameTestsOnlyOnTheSecond)
{
	flt[0].fail_stat[5] = 2;
	flt[0].fail_tm_v[5] = 0.5f;  // 30 s
	mnw.puff1 = 0;
	mnw.prd_FM = 1.0f;
	// The value is in minutes, so 31 frames of 1 s take 0.5 down to about -0.017; after 30 frames
	// rounding could leave it on either side of zero.
	for (int i = 0; i < 31; i++) EVENT_failure_clock();
	EXPECT_EQ(flt[0].fail_stat[5], 2);  // below zero, but not tested yet
	EXPECT_LT(flt[0].fail_tm_v[5], 0.0f);
	mnw.puff1 = 1;
	EVENT_failure_clock();
	EXPECT_EQ(flt[0].fail_stat[5], 6);
}

TEST_F(FailureClock, KeyFailsCodeFiveAndIsClearedEvenWithout)
{
	// No slot has code 5 yet. A hit kept for later would fail slot 7 as soon as it is given that
	// code below.
	rel.fail_key_hit = 1;
	EVENT_failure_clock();
	EXPECT_EQ(rel.fail_key_hit, 0);
	flt[0].fail_stat[7] = 5;
	EVENT_failure_clock();
	EXPECT_EQ(flt[0].fail_stat[7], 5);  // waits for the next hit
	rel.fail_key_hit = 1;
	EVENT_failure_clock();
	EXPECT_EQ(flt[0].fail_stat[7], 6);
}

// Random failures: engine slots of missing engines and structure slots never fail at random,
// but their draws are still taken.
TEST_F(FailureClock, RandomFailuresFollowTheEngineMask)
{
	// Slots 54, 55 and 56 are engines 1 to 3, and SetUp gives two engines, so 56 cannot fail; 134
	// is structure. 0 and 95 are outside both groups.
	struct Case {
		int slot;
		int fails;
	} cases[] = {{54, 1}, {55, 1}, {56, 0}, {134, 0}, {0, 1}, {95, 1}};
	for (const Case& c : cases) {
		SetUp();
		flt[0].fail_stat[c.slot] = 0;
		queued = {0, 0, 0};  // each of the three draws passes
		EVENT_failure_clock();
		// Three for 56 and 134 too: a masked slot uses up its draws, so the engine count does not
		// shift the sequence for later slots.
		EXPECT_EQ(next_draw, 3u) << c.slot;
		EXPECT_EQ(flt[0].fail_stat[c.slot] == 6, c.fails) << c.slot;
	}
	// A first draw that misses stops the draws of that slot.
	SetUp();
	flt[0].fail_stat[10] = 0;
	queued = {32767, 0, 0};
	EVENT_failure_clock();
	EXPECT_EQ(next_draw, 1u);
	EXPECT_EQ(flt[0].fail_stat[10], 0);
	// Code 1 with no time left fails on the next pass.
	SetUp();
	flt[0].fail_stat[10] = 1;
	flt[0].fail_tm_v[10] = 0.0f;
	queued = {0};
	EVENT_failure_clock();
	EXPECT_EQ(flt[0].fail_stat[10], 6);
}

TEST_F(FailureClock, PackedWordsAndEcamPage)
{
	flt[0].fail_stat[0] = 6;
	flt[0].fail_stat[33] = 6;
	EVENT_failure_clock();
	// Each word packs 32 slots: slot 0 is bit 0 of word 0, value 1, and slot 33 is bit 1 of word
	// 1, value 2.
	EXPECT_EQ(flt[0].comp_fail_stat[0], 1);
	EXPECT_EQ(flt[0].comp_fail_stat[1], 2);
	for (int w = 2; w < 8; w++) EXPECT_EQ(flt[0].comp_fail_stat[w], 0);
	EXPECT_EQ(nav.mode_ecam, 0);  // failed elsewhere: no page change

	flt[0].fail_stat[70] = 5;  // drive shaft
	rel.fail_key_hit = 1;
	EVENT_failure_clock();
	EXPECT_EQ(nav.mode_ecam, 0);
	// This engine failure switches the page to 4; the drive shaft failed the same way and left it
	// at 0.
	flt[0].fail_stat[54] = 5;  // engine 1
	rel.fail_key_hit = 1;
	EVENT_failure_clock();
	EXPECT_EQ(nav.mode_ecam, 4);
	EXPECT_EQ(flt[0].comp_fail_stat[1] & (1 << (54 - 32)), 1 << (54 - 32));
}

// ---------------------------------------------------------------- frame driver

std::vector<std::string> trace;
// Negative passes the driver's own count through; any other value stands for a plugin's answer.
// t_count is the one stub that leaves no trace.
int plugin_count;

void t_net() { trace.push_back("net"); }
int t_count(int count, int) { return plugin_count < 0 ? count : plugin_count; }
void t_random(int p) { trace.push_back("random" + std::to_string(p)); }
void t_place(int p) { trace.push_back("place" + std::to_string(p)); }
void t_all() { trace.push_back("math_all"); }
void t_flight() { trace.push_back("math_flight"); }
void t_plane(int p) { trace.push_back("plane" + std::to_string(p)); }
void t_shift(double, double) { trace.push_back("shift"); }
void t_load(int) { trace.push_back("load_region"); }
void t_scene() { trace.push_back("scene"); }
void t_net_ac(int p) { trace.push_back("net_ac" + std::to_string(p)); }
void t_back() { trace.push_back("background"); }
void t_mark(const char* n) { trace.push_back(std::string("mark:") + n); }
void t_window() { trace.push_back("window"); }

// Swaps the driver's calls for stubs that log their names, so a test can compare the order of a
// whole frame. Each test starts flying: one aircraft, no window, no pause, no replay, ground
// visible.
class FrameDriver : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved = event_calls;
		saved_proc = EVENT_window_proc[5];
		// The order must match the fields of EVENT_frame_calls. Several stubs share a signature,
		// so the compiler would accept a swap of t_all and t_flight.
		event_calls = {t_net, t_count, t_random, t_place, t_all, t_flight, t_plane, t_shift,
		               t_load, t_scene, t_net_ac, t_back, t_mark};
		EVENT_reset();
		trace.clear();
		plugin_count = -1;
		std::memset(flt[0].fail_stat, 3, sizeof flt[0].fail_stat);
		for (int p = 0; p < ACF_MAX; p++) {
			// An empty name marks a free slot, which the driver would fill and so add entries to
			// the trace.
			std::strcpy(veh[p].name, "A.acf");
			flt[p].update_type = 0;
		}
		mnw.puff1 = 0;
		mnw.top_win = 0;
		mnw.paused = 0;
		mnw.replay_mode = 0;
		mnw.track_cpu = 0;
		stg.numacf = 1;
		ren.ground_is_vis = 1;
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
	}
	void TearDown() override
	{
		event_calls = saved;
		EVENT_window_proc[5] = saved_proc;
	}
	std::vector<std::string> frame()
	{
		trace.clear();
		APPLICATION_update();
		return trace;
	}
	EVENT_frame_calls saved;
	void (*saved_proc)() = nullptr;
};

using V = std::vector<std::string>;

TEST_F(FrameDriver, FlyingFrameInOrder)
{
	stg.numacf = 3;
	// track_cpu adds the mark entries. Aircraft run from the highest slot down, so slot 0 comes
	// last.
	mnw.track_cpu = 1;
	EXPECT_EQ(frame(), (V{"net", "math_all", "mark:math1", "math_flight", "mark:world", "plane2",
	                      "mark:plane", "plane1", "mark:plane", "plane0", "mark:plane", "shift",
	                      "scene"}));
}

TEST_F(FrameDriver, PausedAndReplaying)
{
	mnw.track_cpu = 1;
	mnw.paused = 1;
	EXPECT_EQ(frame(), (V{"net", "math_all", "mark:math1", "shift", "scene"}));
	mnw.paused = 0;
	// Replay drops math_flight but still runs the aircraft, while pause drops both.
	mnw.replay_mode = 1;
	EXPECT_EQ(frame(), (V{"net", "math_all", "mark:math1", "mark:world", "plane0", "mark:plane",
	                      "shift", "scene"}));
}

TEST_F(FrameDriver, WindowOpen)
{
	stg.numacf = 3;
	// Of the three aircraft only slot 1 has type 2, and it alone gets a net_ac call under the
	// window.
	flt[1].update_type = 2;
	EVENT_window_proc[5] = t_window;
	mnw.top_win = 5;
	EXPECT_EQ(frame(), (V{"net", "math_all", "shift", "net_ac1", "background", "window"}));
	// A window whose procedure is not built shows the background only.
	EVENT_window_proc[5] = nullptr;
	EXPECT_EQ(frame(), (V{"net", "math_all", "shift", "net_ac1", "background"}));
	mnw.top_win = 1;
	EXPECT_EQ(frame(), (V{"net", "math_all", "shift", "net_ac1", "background"}));
}

TEST_F(FrameDriver, PluginCountsAndEmptySlots)
{
	stg.numacf = 5;
	veh[2].name[0] = 0;
	// Overrides the 5 of numacf: slot 2 is within the three and is filled before math_all.
	plugin_count = 3;
	mnw.paused = 1;  // slots are filled whatever the pause
	EXPECT_EQ(frame(), (V{"net", "random2", "place2", "math_all", "shift", "scene"}));
	mnw.paused = 0;
	// No aircraft at all, so even plane0 is missing, though math_flight still runs.
	plugin_count = 0;
	EXPECT_EQ(frame(), (V{"net", "math_all", "math_flight", "shift", "scene"}));
	plugin_count = 25;  // held at the ten slots of the records
	stg.numacf = 1;
	// Slot 2 is still empty and adds its own entries, so the planes are counted instead of
	// comparing the whole trace.
	V t = frame();
	EXPECT_EQ(std::count(t.begin(), t.end(), "plane9"), 1);
	EXPECT_EQ(std::count(t.begin(), t.end(), "plane10"), 0);
}

TEST_F(FrameDriver, ReloadWhenTheGroundShowsAgainElsewhere)
{
	auto loads = [](const V& t) { return std::count(t.begin(), t.end(), "load_region"); };
	EXPECT_EQ(loads(frame()), 0);  // first call: the ground counts as visible before it
	ren.ground_is_vis = 0;
	EXPECT_EQ(loads(frame()), 0);
	// The move alone loads nothing; the new corner takes effect when the ground shows again, and
	// one load settles it.
	env.lat_sou = 35.0f;  // moved while hidden
	EXPECT_EQ(loads(frame()), 0);
	ren.ground_is_vis = 1;
	EXPECT_EQ(loads(frame()), 1);
	EXPECT_EQ(loads(frame()), 0);
	// Hidden and visible again at the same corner: no reload.
	ren.ground_is_vis = 0;
	frame();
	ren.ground_is_vis = 1;
	EXPECT_EQ(loads(frame()), 0);
}

TEST(MenuItems, WindowsWithoutProcedureShowDisabled)
{
	// The weather window with no procedure in the table, as before start-up connects it.
	void (*saved)() = EVENT_window_proc[4];
	EVENT_window_proc[4] = nullptr;
	mnw.item_code[3][1] = 902;
	mnw.item_code[3][2] = 913;  // movie settings, built
	mnw.item_code[3][3] = 1500;
	EXPECT_EQ(SIM_menu_enabled(3, 1), 0);
	EXPECT_EQ(SIM_menu_enabled(3, 2), 1);
	EXPECT_EQ(SIM_menu_enabled(3, 3), 1);
	EVENT_window_proc[4] = saved;
}

TEST(MenuItems, StartUpConnectsTheDataWindowToItsMenuItem)
{
	void (*saved)() = EVENT_window_proc[3];
	// Emptied so that only SIM_connect_subsystems can have put manage_dat there.
	EVENT_window_proc[3] = nullptr;
	mnw.item_code[3][1] = 900;
	EXPECT_EQ(SIM_menu_enabled(3, 1), 0);
	SIM_connect_subsystems();
	EXPECT_EQ(EVENT_window_proc[3], &manage_dat);
	EXPECT_EQ(SIM_menu_enabled(3, 1), 1);
	EVENT_window_proc[3] = saved;
}

TEST(MenuItems, StartUpConnectsTheLoadingFailurePlanetAndSpecialWindowsToTheirItems)
{
	struct {
		int item, window;
		void (*proc)();
	} cases[] = {{905, 6, manage_wgt}, {906, 7, manage_rel}, {908, 8, manage_acf}, {1821, 22, manage_env}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.item);
		void (*saved)() = EVENT_window_proc[c.window];
		// Needed in each round, since the connect call of an earlier one may have filled this
		// entry already.
		EVENT_window_proc[c.window] = nullptr;
		mnw.item_code[3][1] = c.item;
		EXPECT_EQ(EVENT_window_of_item(c.item), c.window);
		EXPECT_EQ(SIM_menu_enabled(3, 1), 0) << "disabled without its window";
		SIM_connect_subsystems();
		EXPECT_EQ(EVENT_window_proc[c.window], c.proc);
		EXPECT_EQ(SIM_menu_enabled(3, 1), 1);
		EVENT_window_proc[c.window] = saved;
	}
}

}  // namespace
