// An older aircraft with its own legacy panel under the whole simulator (the steps shared with
// the other legacy runs are in legacy_e2e_run.h): the installation is copied, the fixture
// trainer is written into it as a version-626 file with its own legacy bitmaps and panel
// pictures beside it, the simulator starts there and a "VEHN" datagram from
// a peer loads the aircraft. A screenshot shows the legacy panel; a click on the battery
// switch (through the window system's queue) turns its face in the next one. The screenshots
// are compared with the reviewed references in tests/panel/references (VL_WRITE_REFERENCES=1
// writes them, VL_KEEP_PICTURES=<folder> copies them there for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/panel/e2e/legacy_e2e_run.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"

namespace {

const char* kStem = "172SP_legacy";
const char* const kPictures[] = {"legacy_e2e_panel", "legacy_e2e_battery_on"};

void run_in_child()
{
	LEGACY_E2E_load(LEGACY_TRAINER, kStem);
	if (::testing::Test::HasFatalFailure()) return;
	int bat = LEGACY_E2E_slot_of(29);
	ASSERT_GE(bat, 0);
	stg.battery = 0;
	pass(5);
	rgb_picture off = LEGACY_E2E_keep(kPictures[0]);
	LEGACY_E2E_click(bat, 0, 0, 3);
	EXPECT_EQ(stg.battery, 1) << "the battery switch clicked on";
	rgb_picture on = LEGACY_E2E_keep(kPictures[1]);
	EXPECT_GT(compare_pictures(LEGACY_E2E_part(off, bat), LEGACY_E2E_part(on, bat)).share, 0.2) << "the switch's face turned";
}

}  // namespace

TEST(LegacyPanelInTheSimulator, AnOlderTrainerWithItsOwnLegacyPanelLoadsByDatagramAndItsBatterySwitchWorks)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
	LEGACY_E2E_run("legacy_e2e", LEGACY_TRAINER, std::vector<legacy_fixture_slot>(slots, slots + n), kStem,
	               "LegacyPanelInTheSimulator.AnOlderTrainerWithItsOwnLegacyPanelLoadsByDatagramAndItsBatterySwitchWorks",
	               std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
}
