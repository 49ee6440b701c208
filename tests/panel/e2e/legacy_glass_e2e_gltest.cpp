// An older airliner with a legacy glass panel under the whole simulator: the installation is
// copied, the airliner is written into it as a version-626 file with its moving map, layer
// buttons, flight display elements and annunciator panel, the simulator starts there and a
// "VEHN" datagram from a peer loads it. Clicks through the window system's queue step the range
// selector and switch the VOR layer off, and the lamp-test button is held; screenshots show the
// map at two ranges with and without VORs and every annunciator lit, for a person to look at
// (VL_WRITE_REFERENCES=1 writes the references, VL_KEEP_PICTURES=<folder> copies them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/panel/e2e/legacy_e2e_run.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_glass.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/panel/references/";
const char* kStem = "glass_legacy";
const char* const kPictures[] = {"legacy_glass_e2e_map", "legacy_glass_e2e_range", "legacy_glass_e2e_no_vor",
                                 "legacy_glass_e2e_lamp_test"};

void click(int kind, float dx, float dy)
{
	int s = LEGACY_E2E_slot_of(kind);
	ASSERT_GE(s, 0) << kind;
	int X = LEGACY_E2E_X(s, dx), Y = LEGACY_E2E_Y(s, dy);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	mouse_button(X, Y, 0);
	pass(3);
}

void run_in_child()
{
	LEGACY_E2E_load(LEGACY_AIRLINER, kStem);
	if (::testing::Test::HasFatalFailure()) return;
	stg.battery = stg.avionics = 1;
	nav.map_range_sel = 0, nav.map_mode_is_HSI = 0;
	pass(5);
	keep_picture(kPictures[0]);
	click(28, 6, 6);  // the range selector's increasing half
	EXPECT_EQ(nav.map_range_sel, 1);
	keep_picture(kPictures[1]);
	click(192, 29, -2);  // the VOR layer button
	EXPECT_EQ(nav.EFIS_vor, 0);
	keep_picture(kPictures[2]);
	int s = LEGACY_E2E_slot_of(368);
	ASSERT_GE(s, 0);
	int X = LEGACY_E2E_X(s, 0), Y = LEGACY_E2E_Y(s, 0);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);  // held through the next frames
	pass(3);
	// The picture is taken with the button still held (the usual one moves the mouse away),
	// in frames short enough for the test's tenth of a second to carry over.
	DS_frames(2, 0.05f);
	EXPECT_EQ(stg.ann_code[0], 511) << "the lamp test runs while the button is held";
	rgb_picture held;
	held.rgb = DS_read_rgb(&held.w, &held.h);
	ASSERT_TRUE(write_png(app_path + kPictures[3] + ".png", held));
	mouse_button(X, Y, 0);
	pass(2);
}

std::string aircraft_path(const legacy_fixture_built& b)
{
	std::string p = b.acf;
	for (char& c : p)
		if (c == '/') c = ':';
	return p;
}

}  // namespace

TEST(LegacyGlassInTheSimulator, AnOlderAirlinerShowsItsMapLayersAndLampTest)
{
	std::string dir = DS_is_child() ? std::string() : DS_make_installation("legacy_glass_e2e");
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_glass_airliner_slots(&n);
	legacy_fixture_request req{LEGACY_AIRLINER, slots, n, "N77GL", kStem, 626};
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	legacy_fixture_built built;
	std::string why;
	if (!LEGACY_build(req, dir, &built, &why)) {
		DS_remove_installation(dir);
		FAIL() << why;
	}
	int status = DS_run_test_copy(dir, "LegacyGlassInTheSimulator.AnOlderAirlinerShowsItsMapLayersAndLampTest");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir << " for " << aircraft_path(built);
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
	DS_remove_installation(dir);
}
