// The map windows under the whole simulator read frame by frame as a person reads them at 1x,
// each frame before its swap (the live reading), at 1024 x 768 and drawn 1.25 times larger at
// 1280 x 1024: every number of the window (the map's edge scale, the fields beside it) and every
// number standing as a word in a label (a station's frequency "116.80") reads back from the
// pixels as printed, and no text lies over another or across a panel's or a button's edge.
// Every tab of the local map, the instructor's map (its range rings' legends over their spokes
// once read "10" as "9") and the airport's map (an airport's name once lay under its box of
// frequencies) are read. The simulator runs in a copy of this program inside a private
// installation, as the layout check of the windows does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "control/SIM_MENU.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_events.h"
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

void run_in_child(int w, int h)
{
	DS_start(w, h);
	DS_solar_time(12.0f);
	ASSERT_TRUE(LIVE_read_fonts(app_path + "Resources/bitmaps/interface.png"));
	only_injected_events();
	SYS_InjectExpose();  // the first paint: from here on each pass runs a frame
	pass(5);
	const std::string at = w == 1024 ? "" : "at " + std::to_string(w) + " x " + std::to_string(h) + ", ";
	// Every tab of the local map, the instructor's map and the airport's map.
	const struct {
		int window, tab;
	} maps[] = {{16, 0}, {16, 1}, {16, 2}, {16, 3}, {16, 4}, {16, 5}, {19, 0}, {23, 0}};
	int numbers = 0;
	for (const auto& m : maps) {
		stg.mapW_tab = m.tab;
		MACIBM_startwind(m.window, "from the map reading");
		pass(2);  // the window's own first-frame work (a map centres after its first)
		char where[64];
		std::snprintf(where, sizeof where, "%swindow %d tab %d: ", at.c_str(), m.window, m.tab);
		LIVE_start(where);
		char name[64];
		std::snprintf(name, sizeof name, "map_numbers_%d_%d_%d", m.window, m.tab, w);
		LIVE_keep_next(name);
		pass(2);
		LIVE_stop();
		EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
		numbers += LIVE_numbers_read();
	}
	MACIBM_startwind(0, "from the map reading");
	// Each frame: the edge scale's 14 and 11 numbers and the three fields' values.
	if (NR_ready()) {
		EXPECT_GE(numbers, 2 * 2 * (14 + 11 + 3)) << "the maps' numbers were read";
	}
}

}  // namespace

class MapNumbers : public ::testing::TestWithParam<int> {};

TEST_P(MapNumbers, EveryNumberOfTheMapsReadsAsPrinted)
{
	const int w = GetParam(), h = w == 1024 ? 768 : 1024;
	if (DS_is_child()) {
		run_in_child(w, h);
		return;
	}
	std::string dir = DS_make_installation("map_numbers");
	int status = DS_run_test_copy(dir, std::string("Sizes/MapNumbers.EveryNumberOfTheMapsReadsAsPrinted/") +
	                                       (w == 1024 ? "0" : "1"));
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapNumbers, ::testing::Values(1024, 1280));
