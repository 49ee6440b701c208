// The frame's world work: the computer's clock and the date, the sound switch, and the
// flight-path recorder with its gates.
#include <gtest/gtest.h>

#include <ctime>

#include "flight/SNAP.h"
#include "devices/HL_SOUND.h"
#include "flight/WORLD_WORK.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/sound_loop.h"

// The tests set the shared globals (mnw, flt, net), call a per-frame world function and check what
// it left in them, in the recorded path or in the sound device. Those globals outlive a test, so
// the fixture resets the world, the work state and the path on both sides of each one. Tests that
// touch the pause, window or replay flags also set them back to zero at their end.
class WorldWork : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		WORLD_work_reset();
		zero_path();
		mnw.use_sys_time = 0;
		mnw.sys_offset_hours = 0.0f;
	}
	void TearDown() override
	{
		WORLD_work_reset();
		zero_path();
		fh::reset_world();
	}
	static int snapshots()
	{
		int n = 0;
		for (const snap_struct& s : pat.snap) n += s.chr_dat[0] != 0;
		return n;
	}
};

TEST_F(WorldWork, ClockAndDayFromTheComputer)
{
	std::tm t{};
	t.tm_mon = 1;  // 3 February, 14:30:05
	t.tm_mday = 3;
	t.tm_hour = 14;
	t.tm_min = 30;
	t.tm_sec = 5;
	flt[0].dob_lon = -10.0;
	WORLD_clock_from(t);
	// 14 h 30 min 5 s is 50400 + 1800 + 5 seconds since midnight.
	EXPECT_EQ(mnw.locl_time, 52205.0f);
	// The day number counts from zero: 31 days of January plus 3, less 1.
	EXPECT_EQ(mnw.locl_date_jan1, 33);
	EXPECT_EQ(mnw.zulu_time, 52205.0f + 3600.0f);  // one hour west of Greenwich

	// Far east of Greenwich UTC is still the previous evening.
	t.tm_hour = 2;
	t.tm_min = t.tm_sec = 0;
	flt[0].dob_lon = 150.0;  // ten hours east
	WORLD_clock_from(t);
	// 02:00 less ten hours is -8 h, which must wrap to 16:00 and not stay negative.
	EXPECT_EQ(mnw.zulu_time, 86400.0f - 8.0f * 3600.0f);
	t.tm_mon = 11;
	t.tm_mday = 31;
	WORLD_clock_from(t);
	EXPECT_EQ(mnw.locl_date_jan1, 364);
}

TEST_F(WorldWork, DateStepsAtMidnightBothWays)
{
	struct midnight_case {
		float before, after;
		int day_before, day_after;
	};
	const midnight_case cases[] = {
	    {86399.9f, 0.05f, 364, 0},
	    {86399.9f, 0.05f, 40, 41},
	    {0.5f, 86399.5f, 0, 364},
	    {300.0f, 300.1f, 40, 40},
	};
	for (const midnight_case& c : cases) {
		// Without this reset the last case's closing 0.05 s followed by 86399.9 s could itself
		// pass for a midnight crossing.
		WORLD_work_reset();
		mnw.locl_date_jan1 = c.day_before;
		mnw.locl_time = c.before;
		WORLD_clock_and_date();
		mnw.locl_time = c.after;
		WORLD_clock_and_date();
		EXPECT_EQ(mnw.locl_date_jan1, c.day_after) << c.before << " -> " << c.after;
	}
}

TEST_F(WorldWork, SoundsStopWhilePausedOrAWindowIsOpen)
{
	ASSERT_TRUE(sl::open(26, 26));
	mnw.paused = 0;
	mnw.top_win = 0;
	WORLD_sound_upkeep();  // the first call switches the sounds on
	SOUND_play_buffer(26, 1.0f, 1.0f);
	ASSERT_TRUE(SYS_SoundIsPlaying(26));
	mnw.paused = 1;
	WORLD_sound_upkeep();
	EXPECT_FALSE(SYS_SoundIsPlaying(26));

	mnw.paused = 0;
	WORLD_sound_upkeep();
	// The sound has to be started again, since the pause stopped it; otherwise the window check
	// below would pass on a sound that was already silent.
	SOUND_play_buffer(26, 1.0f, 1.0f);
	ASSERT_TRUE(SYS_SoundIsPlaying(26));
	mnw.top_win = 4;
	WORLD_sound_upkeep();
	EXPECT_FALSE(SYS_SoundIsPlaying(26));
	mnw.top_win = 0;
	sl::close();
}

TEST_F(WorldWork, RecorderStoresFiveSnapshotsASecondWhenItMay)
{
	struct gate_case {
		const char* what;
		int replay, paused, window, master;
		int expect;  // snapshots after one second
	};
	const gate_case cases[] = {
	    {"flying", 0, 0, 0, 0, 5},
	    {"replaying", 7, 0, 0, 0, 0},
	    {"paused", 0, 1, 0, 0, 0},
	    {"a window open", 0, 0, 3, 0, 0},
	    {"a window open on a master machine", 0, 0, 3, 15, 5},
	};
	for (const gate_case& c : cases) {
		zero_path();
		// Clearing net keeps a master entry from reaching the next case.
		net = inet_struct{};
		mnw.replay_mode = c.replay;
		mnw.paused = c.paused;
		mnw.top_win = c.window;
		if (c.master) net.use_ip[c.master] = 1;
		// One second at 25 frames a second, the 5-a-second flag in every fifth frame.
		for (int k = 1; k <= 25; k++) {
			mnw.totl_time = 0.04f * k;
			// Frames 5, 10, 15, 20 and 25 carry the flag, hence five snapshots.
			mnw.puff5 = k % 5 == 0;
			WORLD_record_path();
		}
		EXPECT_EQ(snapshots(), c.expect) << c.what;
	}
	mnw.replay_mode = mnw.paused = mnw.top_win = 0;
	net = inet_struct{};
}
