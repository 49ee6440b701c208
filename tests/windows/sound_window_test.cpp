// The sound window's switch against the continuous sounds, on the loopback sound device: the
// sounds stop while the window is open and start again, once it closes through its close box,
// only when sounds were left on.
#include <gtest/gtest.h>

#include "control/SIM_MAIN.h"
#include "devices/HL_SOUND.h"
#include "flight/WORLD_WORK.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "shell/hl_shell.h"
#include "tests/flight/support/sound_loop.h"

namespace {

const int kWind = 26;  // a continuous sound every flight plays

// Sounds heard now among the continuous ones the flight starts.
int loops_playing()
{
	int n = 0;
	for (int s : {24, 25, kWind, 30, 31, 32, 36}) n += SYS_SoundIsPlaying(s) ? 1 : 0;
	return n;
}

TEST(SoundWindow, SoundsStartAgainAfterClosingOnlyWithSoundsOn)
{
	struct close_case {
		const char* proves;
		int on_before, on_in_window;  // the switch when the window opens, and as it is left
		int instructor;               // the instructor's peer set: closing goes to its map
		int playing_after;
	};
	const close_case cases[] = {
	    {"sounds left on start again", 1, 1, 0, 1},
	    {"sounds turned off in the window stay silent", 1, 0, 0, 0},
	    {"sounds turned on in the window start", 0, 1, 0, 1},
	    {"sounds left off stay silent", 0, 0, 0, 0},
	    {"closing to the instructor's map is no flight: silent", 1, 1, 1, 0},
	};
	app_kind = APP_VOLARIN;
	SIM_connect_services();
	ASSERT_TRUE(sl::open(0, 40));
	for (const close_case& c : cases) {
		SCOPED_TRACE(c.proves);
		net.use_ip[17] = c.instructor;
		mnw.paused = 0;
		mnw.sound_on = c.on_before;
		mnw.top_win = 0;
		WORLD_work_reset();
		WORLD_sound_upkeep();  // a frame of flight
		EXPECT_EQ(SYS_SoundIsPlaying(kWind), c.on_before == 1);

		MACIBM_startwind(10, "the sound window from its menu");
		WORLD_sound_upkeep();
		EXPECT_EQ(loops_playing(), 0) << "silent while the window is open";
		mnw.sound_on = c.on_in_window;
		WORLD_sound_upkeep();
		EXPECT_EQ(loops_playing(), 0) << "silent while the window is open";

		MACIBM_handleclick(1);  // the close box
		EXPECT_NE(mnw.top_win, 10);
		WORLD_sound_upkeep();  // the next frame
		WORLD_sound_upkeep();
		EXPECT_EQ(SYS_SoundIsPlaying(kWind), c.playing_after == 1);
		EXPECT_EQ(loops_playing(), c.playing_after ? 7 : 0);
		MACIBM_startwind(0, "back to the flight");
		SOUND_start_stop(0);
	}
	net.use_ip[17] = 0;
	mnw.top_win = 0;
	sl::close();
}

}  // namespace
