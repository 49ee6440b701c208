// The frame rate the data output shows on the screen, against the frames counted on the wall
// clock while the frame loop is held back on purpose: the row's first value is the flight
// model's rate (1 / its period, held at 12.5 or more), so it cannot show a slow frame; the
// frames drawn in the last second of wall time stand beside it and must. The simulator runs in a
// copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "control/SIM_MENU.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/sim_driver.h"

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

using wall = std::chrono::steady_clock;

// The values of the frame-rate row as the screen shows them (first screen row, 36 units a
// column from the left edge), read from the texts the frame drew; NaN where none stands.
std::vector<float> shown_row()
{
	std::vector<float> v(3, std::nanf(""));
	for (const glr_text& t : GLR_texts()) {
		if (t.cells.size() < 4 || std::abs(t.cells[1] - (mnw.y_off + 725.0f)) > 3.0f) continue;
		// The glyphs left to right (a number keeps its sign and point apart from its digits).
		std::vector<std::pair<float, char>> glyphs;
		for (size_t i = 0; i < t.text.size() && 4 * i < t.cells.size(); i++) glyphs.push_back({t.cells[4 * i], t.text[i]});
		std::sort(glyphs.begin(), glyphs.end());
		std::string read;
		for (const auto& g : glyphs) read += g.second;
		const float x = glyphs.front().first - (3.0f - mnw.x_off);
		for (int j = 0; j < 3; j++)
			if (x >= 36.0f * j - 8.0f && x < 36.0f * j + 20.0f) v[j] = std::strtof(read.c_str(), nullptr);
	}
	return v;
}

void run_in_child()
{
	DS_start();
	only_injected_events();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	mnw.Breal[0] = 1;  // the frame-rate row on the screen, as the data output window sets it

	const struct {
		const char* what;
		int held_ms;  // the loop held back before each frame
		int frames;
	} cases[] = {{"about three frames a second", 300, 10}, {"below one frame a second", 1300, 4}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<double> starts;  // wall seconds at each frame's start
		const wall::time_point t0 = wall::now();
		for (int f = 0; f < c.frames; f++) {
			std::this_thread::sleep_for(std::chrono::milliseconds(c.held_ms));
			starts.push_back(std::chrono::duration<double>(wall::now() - t0).count());
			const bool last = f == c.frames - 1;
			if (last) GLR_text_record_start();
			pass();
			if (last) GLR_text_record_stop();
		}
		// The frames counted here in the last second of wall time, or below one a second the
		// rate of the last interval.
		const double now = starts.back();
		int n = 0;
		for (double s : starts) n += s > now - 1.0;
		const double gap = now - starts[starts.size() - 2];
		const double counted = n >= 2 ? n : 1.0 / gap;
		const std::vector<float> row = shown_row();
		ASSERT_FALSE(std::isnan(row[2])) << "the frames drawn are shown beside the rate";
		if (n >= 2) {
			EXPECT_NEAR(row[2], counted, 1.01) << "counted " << n << " frames in the last second";
		} else {
			EXPECT_NEAR(row[2], counted, counted * 0.2) << "counted a frame " << gap << " s after the one before";
		}
		EXPECT_LT(row[2], 5.0f);
		// The flight model's rate stays beside it, as peers and the data file read it.
		EXPECT_GE(row[0], 12.0f);
	}
	mnw.Breal[0] = 0;
}

}  // namespace

TEST(FrameRateShown, FramesDrawnFollowTheWallClockWhenTheLoopIsHeldBack)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("frame_rate");
	int status = DS_run_test_copy(dir, "FrameRateShown.FramesDrawnFollowTheWallClockWhenTheLoopIsHeldBack");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
