// The airliner fixture's legacy flight-management unit and pathway display under the whole
// simulator: the installation is copied, the fixture airliner is written into it as a
// version-626 file, the simulator starts there and a "VEHN" datagram loads it. A two-entry plan
// is typed on the unit's keys by clicks through the window system's queue, the first entry
// behind the aircraft; activated, the once-a-second plan pass passes it and hands the second
// to the GPS. Screenshots show the page after typing and the pathway display (kept for review
// beside the references; VL_WRITE_REFERENCES=1 writes them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_prf.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/panel/e2e/legacy_e2e_run.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_fms.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/panel/references/";
const char* kStem = "airliner_fms";
const char* const kPictures[] = {"legacy_fms_e2e_page", "legacy_fms_e2e_passed"};

// The run's clock: held still while the plan is typed, so the once-a-second plan pass cannot
// pass the first entry (and move the shown entry on) between two key presses; moved on a
// twentieth of a second a frame while the plan is flown.
double clock_s = 0.0;
double run_clock() { return clock_s; }

void tick()
{
	clock_s += 0.05;
	pass();
}

// A click on the unit's key with this legend, through the window system's queue.
void key(const std::string& legend)
{
	static const auto keys = LEGACY_FIX_fms_keys();
	const legacy_fms_key* k = LEGACY_FIX_fms_key(keys, legend);
	ASSERT_NE(k, nullptr) << legend;
	int s = LEGACY_E2E_slot_of(374);
	int X = LEGACY_E2E_X(s, k->x), Y = LEGACY_E2E_Y(s, k->y);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	mouse_button(X, Y, 0);
	pass(2);
}

// Types a position on the shown entry: its type key, the identifier line, then the fixed form
// (a digit on a sign place reads as '+').
void type_position(double lat, double lon)
{
	key("L/L");
	char t[32];
	std::snprintf(t, sizeof t, "%05.2f%06.2f", std::fabs(lat), std::fabs(lon));
	std::string s(t);  // "dd.hhddd.hh"
	key(lat < 0 ? "+-" : "0");
	for (int p : {0, 1, 3, 4}) key(std::string(1, s[p]));
	key(lon < 0 ? "+-" : "0");
	for (int p : {5, 6, 7, 9, 10}) key(std::string(1, s[p]));
}

void run_in_child()
{
	LEGACY_E2E_load(LEGACY_AIRLINER, kStem);
	if (::testing::Test::HasFatalFailure()) return;
	ASSERT_GE(LEGACY_E2E_slot_of(374), 0);
	stg.battery = stg.avionics = 1;
	pass(5);
	clock_s = time_sec();  // the simulator's own clock until now, so its time runs on unbroken
	MNW_set_clock(run_clock);

	// Entry 1: 2 nm behind the aircraft; entry 2: 30 nm ahead.
	double lat = flt[0].dob_lat, lon = flt[0].dob_lon, h = flt[0].psi * con.degtorad;
	double k = 1.0 / 60.0, kl = k / std::cos(lat * con.degtorad);
	double lat1 = lat - 2 * k * std::cos(h), lon1 = lon - 2 * kl * std::sin(h);
	double lat2 = lat + 30 * k * std::cos(h), lon2 = lon + 30 * kl * std::sin(h);
	key("CLR");
	type_position(lat1, lon1);
	key("NEXT");
	type_position(lat2, lon2);
	EXPECT_EQ(nav.fms_type[0], 13);
	EXPECT_EQ(nav.fms_type[1], 13);
	EXPECT_NEAR(nav.fms_lat[1], lat2, 0.006);
	EXPECT_NEAR(nav.fms_lon[1], lon2, 0.006);
	keep_picture(kPictures[0]);
	std::string second(nav.fms_idstr[1]);

	// Activate entry 1 and let the once-a-second pass pass it.
	key("PREV");
	key("DIR");
	EXPECT_EQ(nav.fms_next_index, 0);
	for (int f = 0; f < 300 && nav.fms_next_index == 0; f++) tick();
	EXPECT_EQ(nav.fms_next_index, 1);
	EXPECT_EQ(std::string(nav.nav_id[4]), second) << "the GPS destination advanced";
	EXPECT_EQ(nav.gps_type, 13);
	keep_picture(kPictures[1]);
}

}  // namespace

TEST(LegacyFmsInTheSimulator, APlanTypedOnTheUnitIsPassedAndHandsTheGpsItsNextEntry)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("legacy_fms_e2e");
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_fms_airliner_slots(&n);
	legacy_fixture_request req{LEGACY_AIRLINER, slots, n, "N78FM", kStem, 626};
	legacy_fixture_built built;
	std::string why;
	if (!LEGACY_build(req, dir, &built, &why)) {
		DS_remove_installation(dir);
		FAIL() << why;
	}
	int status = DS_run_test_copy(dir, "LegacyFmsInTheSimulator.APlanTypedOnTheUnitIsPassedAndHandsTheGpsItsNextEntry");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
	DS_remove_installation(dir);
}
