// Replay of the flight record and dead reckoning of network aircraft.
#include <gtest/gtest.h>

#include <vector>

#include "flight/SNAP.h"
#include "flight/INTEG_acf.h"
#include "flight/REPLAY.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/sound_loop.h"

class Replay : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		zero_path();
		REPLAY_reset();
		mnw.prd_FM = 0.05f;
	}
	void TearDown() override
	{
		zero_path();
		REPLAY_reset();
		fh::reset_world();
	}
	// A snapshot of the user's aircraft in ring slot `slot`, stamped `t`, flying east at vx.
	void record(int slot, float t, float vx)
	{
		mnw.totl_time = t;
		flt[0].vx = vx;
		snap_save(&pat.snap[slot], 0);
	}
	void pass(int mode, float clock)
	{
		mnw.replay_mode = mode;
		mnw.totl_time = clock;
		update_with_replay();
	}
};

TEST_F(Replay, RestoresBetweenTheBracketingSnapshots)
{
	struct bracket_case {
		const char* what;
		float t_a, t_b, clock;
		int mode;
		float vx;  // restored: the ratio between 0 and 100
	};
	const bracket_case cases[] = {
	    {"a quarter of the way at play", 10.0f, 10.2f, 10.0f, 7, 25.0f},
	    {"equal stamps: half way", 10.0f, 10.0f, 10.0f, 5, 50.0f},
	    {"slow rewind", 10.0f, 10.2f, 10.2f, 4, 95.0f},
	};
	for (const bracket_case& c : cases) {
		SetUp();
		record(5, c.t_a, 0.0f);
		record(6, c.t_b, 100.0f);
		flt[0].vx = -1.0f;
		pass(c.mode, c.clock);
		EXPECT_NEAR(flt[0].vx, c.vx, 0.01f) << c.what;
		EXPECT_EQ(mnw.replay_mode, c.mode) << c.what;
		EXPECT_FLOAT_EQ(pat.lotime, c.t_a) << c.what;
		EXPECT_FLOAT_EQ(pat.hitime, c.t_b) << c.what;
	}
}

TEST_F(Replay, LeavingTheRecordStopsAndHoldsTheClockAtItsEnd)
{
	for (int k = 0; k < 3; k++) record(k, 10.0f + 0.2f * k, 10.0f * k);
	pass(3, 10.02f);  // rewinds to 9.97 s, before the first snapshot
	EXPECT_EQ(mnw.replay_mode, 5);
	EXPECT_FLOAT_EQ(mnw.totl_time, 10.0f);

	pass(8, 10.3f);  // fast play: 10.55 s, past the last one
	EXPECT_EQ(mnw.replay_mode, 5);
	EXPECT_FLOAT_EQ(mnw.totl_time, 10.4f);

	pass(1, 10.3f);  // go to start stays selected and holds the start
	EXPECT_EQ(mnw.replay_mode, 1);
	EXPECT_FLOAT_EQ(mnw.totl_time, 10.0f);
	pass(9, 10.1f);
	EXPECT_FLOAT_EQ(mnw.totl_time, 10.4f);

	// An empty record finds nothing and leaves the clock alone.
	zero_path();
	pass(7, 3.0f);
	EXPECT_EQ(mnw.replay_mode, 5);
	EXPECT_FLOAT_EQ(mnw.totl_time, 3.05f);
}

TEST_F(Replay, WarningsPlayOncePlayingForwardAndNeverInFastPlayOrRewind)
{
	ASSERT_TRUE(sl::open(121, 221));
	for (int k = 0; k <= 20; k++) record(k, 11.0f + 0.1f * k, 0.0f);
	pat.warn.push_back({12.0f, 0});

	// Runs passes of a mode from a clock until it has moved `seconds`; returns the warning
	// slots heard.
	auto run = [&](int mode, float from, int passes) {
		std::vector<int> got;
		mnw.totl_time = from;
		for (int k = 0; k < passes; k++) {
			mnw.replay_mode = mode;
			update_with_replay();
			for (int s : sl::heard(121, 221)) got.push_back(s);
		}
		return got;
	};
	REPLAY_reset();
	run(7, 11.0f, 1);  // the first pass starts from 11 s
	EXPECT_EQ(run(7, mnw.totl_time, 30), std::vector<int>{121});
	EXPECT_TRUE(run(3, mnw.totl_time, 30).empty()) << "rewinding back over it";
	EXPECT_TRUE(run(8, mnw.totl_time, 6).empty()) << "fast play";
	EXPECT_TRUE(run(2, mnw.totl_time, 6).empty()) << "fast rewind";
	EXPECT_EQ(run(6, mnw.totl_time, 150), std::vector<int>{121}) << "slow play";

	// Warnings beyond the last warning slot have no sound and are passed over.
	pat.warn.assign(102, {12.5f, 0});
	REPLAY_reset();
	run(7, 12.0f, 1);
	std::vector<int> got = run(7, mnw.totl_time, 12);
	ASSERT_EQ(got.size(), 100u);
	EXPECT_EQ(got.front(), 121);
	EXPECT_EQ(got.back(), 220);
	sl::close();
}

TEST_F(Replay, NetworkAircraftDeadReckonsItsTurnAndHoldsWhilePaused)
{
	flt_struct& f = flt[1];
	f.update_type = 2;
	init_quaternion(0.0f, 0.0f, 0.0f, f.q);
	f.Rrad = 0.1f;
	f.vx = 10.0f;
	mnw.prd_FM = 0.1f;
	update_with_net(1);
	EXPECT_NEAR(f.psi, 0.573f, 0.001f);
	EXPECT_NEAR(f.dob_x, 1.0, 1e-6);

	mnw.paused = 1;
	update_with_net(1);
	EXPECT_NEAR(f.psi, 0.573f, 0.001f);
	EXPECT_NEAR(f.dob_x, 1.0, 1e-6);
	mnw.paused = 0;

	// A setting window open: the interface period moves it.
	mnw.top_win = 3;
	mnw.prd_UI = 0.5f;
	update_with_net(1);
	EXPECT_NEAR(f.psi, 0.573f + 2.865f, 0.002f);
	EXPECT_NEAR(f.dob_x, 6.0, 1e-5);
	mnw.top_win = 0;

	// A pitch rate in body axes, with the aircraft turned, still raises the nose.
	f.Rrad = 0.0f;
	f.Qrad = 0.1f;
	mnw.prd_FM = 0.1f;
	float psi = f.psi;
	update_with_net(1);
	EXPECT_NEAR(f.the, 0.573f, 0.001f);
	EXPECT_NEAR(f.psi, psi, 0.001f);
}

// Two snapshots astride the 180th meridian lie a few kilometres apart: the replay moves the
// aircraft along the shorter arc between them, either way round, and the scenery region
// stays at the meridian rather than sweeping round the globe.
TEST_F(Replay, AcrossThe180thMeridianTheAircraftTakesTheShorterArc)
{
	struct meridian_case {
		const char* what;
		double lon_a, lon_b;
	};
	const meridian_case cases[] = {{"flying west to east", 179.9, -179.9}, {"flying east to west", -179.9, 179.9}};
	for (const meridian_case& c : cases) {
		SetUp();
		flt[0].dob_lat = 0.0;
		flt[0].dob_lon = c.lon_a;
		record(5, 10.0f, 0.0f);
		flt[0].dob_lon = c.lon_b;
		record(6, 10.2f, 0.0f);
		const double way = c.lon_b > 0.0 ? -1.0 : 1.0;  // eastward across the meridian or back
		mnw.totl_time = 10.0f;
		double travelled = 0.0;
		for (int k = 1; k <= 3; k++) {  // a quarter, half and three quarters of the way
			mnw.replay_mode = 7;
			update_with_replay();
			const double lon = flt[0].dob_lon;
			const double along = dobwrap((lon - c.lon_a) * way, -180.0, 180.0);
			EXPECT_GE(fabs(lon), 179.9 - 1e-6) << c.what << ", pass " << k;
			EXPECT_NEAR(along, 0.05 * k, 1e-3) << c.what << ", pass " << k;
			EXPECT_GT(along, travelled) << c.what << ", pass " << k;
			travelled = along;
			EXPECT_LE(fabs(dobwrap(env.lon_wes - 180.0, -180.0, 180.0)), 10.0) << c.what << ", pass " << k;
		}
	}
}
