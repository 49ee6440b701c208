// The replay bar under the whole simulator, read as a person reads it at 1x (at 1024 x 768 and,
// drawn 1.25 times larger, at 1280 x 1024): after a minute of
// flight the "Replay Mode" item of the menu bar puts the flight on the bar, and every frame is
// read before its swap. The bar's clock (minutes, a colon, seconds to the hundredth: "00:58.12")
// reads back from the pixels as printed, and no text of the bar lies over another, over its
// frame, its position mark or a transport button. The simulator runs in a copy of this program
// inside a private installation, as the layout check of the windows does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/SIM_MENU.h"
#include "control/path_struct.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_events.h"
#include "render/overlay.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/live_screen.h"
#include "tests/support/number_reader.h"
#include "tests/support/sim_driver.h"

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// The clock's colon is set letter to letter between its minutes and its seconds, so that the
// three read as one word ("00:58.12").
bool clock_colon(const glr_text& a, const glr_text& b)
{
	return (a.text == ":" && NR_is_number(b)) || (b.text == ":" && NR_is_number(a));
}

void run_in_child(int w, int h)
{
	DS_start(w, h);
	const std::string at = w == 1024 ? "" : "at " + std::to_string(w) + " x " + std::to_string(h) + ", ";
	ASSERT_TRUE(LIVE_read_fonts(app_path + "Resources/bitmaps/interface.png"));
	only_injected_events();
	SYS_InjectExpose();  // the first paint: from here on each pass runs a frame
	pass(5);
	// A minute of flight on the recorder, in fifth-second frames, each recorded (the recorder
	// takes a snapshot five times a second of the wall clock, which these frames outrun).
	mnw.puff5 = 1;
	DS_frames(320, 0.2f);
	pass(2);
	choose_menu_item(1534);  // "Replay Mode"
	pass(2);
	ASSERT_NE(mnw.replay_mode, 0) << "the replay is on";
	ASSERT_GT(pat.hitime - pat.lotime, 59.0f) << "a minute on the recorder";
	const float sh = (float)mnw.y_res_now / mnw.xy_scale;  // the bar stands from the window's top
	// Clocks the bar shows: as the replay starts, at 58.12 s, at the recording's ends; then
	// through the transport buttons (play, fast forward, back to the start).
	const struct {
		const char* name;
		float clock;  // < 0: as the replay leaves it
		int button;   // transport mode to click, 0 none
	} steps[] = {
	    {"the replay's start", -1.0f, 0}, {"00:58.12", 58.12f, 0}, {"the recording's start", pat.lotime, 0},
	    {"the recording's end", pat.hitime, 0}, {"playing", 30.0f, 7}, {"fast forward", 20.0f, 8},
	    {"back to the start", -1.0f, 1},
	};
	int numbers = 0;
	for (const auto& s : steps) {
		if (s.clock >= 0.0f) mnw.totl_time = s.clock;
		LIVE_start(at + "the replay bar, " + s.name + ": ", clock_colon);
		// The transport buttons of modes 1 to 9 stand at these x, 35 below the window's top.
		static const float button_x[9] = {428, 448, 471, 489, 512, 535, 553, 576, 596};
		if (s.button) click(button_x[s.button - 1], sh - 35.0f);
		LIVE_keep_next(std::string("replay_bar_") + std::to_string(&s - steps) + (w == 1024 ? "" : "_" + std::to_string(w)));
		pass(3);
		LIVE_stop();
		EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
		numbers += LIVE_numbers_read();
	}
	if (NR_ready()) {
		EXPECT_GE(numbers, 2 * 7 * 3) << "the bar's clock was read";
	}

	// The marks a recording carries stand on the bar over their times, stacked where their
	// labels would meet; their numbers read as printed too.
	const float t0 = pat.lotime;
	pat.mark = {{t0 + 2.0f, "Start 1"}, {t0 + 3.0f, "Gear up at 500 ft"}, {t0 + 4.0f, "Turn 270"},
	            {t0 + 30.0f, "Level at 3000"}, {pat.hitime, "Stop 2"}};
	mnw.totl_time = t0 + 30.0f;
	LIVE_start(at + "the replay bar with marks: ", clock_colon);
	LIVE_keep_next("replay_bar_marks" + std::string(w == 1024 ? "" : "_" + std::to_string(w)));
	pass(3);
	LIVE_stop();
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
	if (NR_ready()) {
		EXPECT_GE(LIVE_numbers_read(), 3 * (2 + 5)) << "the clock and the marks' numbers were read";
	}
	pat.mark.clear();
	choose_menu_item(1534);
	pass(2);
	EXPECT_EQ(mnw.replay_mode, 0);
}

}  // namespace

// The bar in the simulator's window at 1024 x 768 and, drawn 1.25 times larger, at 1280 x 1024.
class ReplayBar : public ::testing::TestWithParam<int> {};

TEST_P(ReplayBar, TheClockReadsAsPrintedClearOfTheBar)
{
	const int w = GetParam(), h = w == 1024 ? 768 : 1024;
	if (DS_is_child()) {
		run_in_child(w, h);
		return;
	}
	std::string dir = DS_make_installation("replay_bar");
	int status = DS_run_test_copy(dir, std::string("Sizes/ReplayBar.TheClockReadsAsPrintedClearOfTheBar/") +
	                                       (w == 1024 ? "0" : "1"));
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReplayBar, ::testing::Values(1024, 1280));
