// The vessels under a plug-in that draws the ground's objects itself: the scripted test manager,
// put in the plug-ins folder of a private installation, takes drawing phase 8 (the stage of
// objects, fires, ships and cars), and the simulator runs in a copy of this program there. The
// carrier and the frigate must sail on, and the aircraft waiting on the catapult must stay on
// the carrier's deck, whatever the scene draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "host/VLPHost.h"
#include "plugins/VLPluginGlue.h"
#include "tests/render/start/default_start.h"

namespace fs = std::filesystem;

namespace {

const float kDt = 0.05f;

float moved(int k, float x0, float z0) { return std::hypot(env.boat_x[k] - x0, env.boat_z[k] - z0); }

void ships_in_child()
{
	setenv("VLHM_TEST_ANSWERS", "draw 8=0", 1);
	VLP_install_host(VLHOST_start, VLHOST_shutdown);
	DS_start();
	init_flt_0(4204, 0);
	DS_frames(20, kDt);
	ASSERT_EQ(VLPDoDrawingHook(8), 0) << "the plug-in manager was not loaded or does not take phase 8";
	ASSERT_EQ(stg.cat_waiting, 1) << "the catapult start found no carrier";
	float x[2], z[2];
	for (int k = 0; k < 2; k++) x[k] = env.boat_x[k], z[k] = env.boat_z[k];
	float deck_top = env.boat_y[0] + 21.0f;
	DS_frames(60, kDt);  // three seconds
	EXPECT_NEAR(moved(0, x[0], z[0]), 45.0f, 2.0f) << "the carrier (15 m/s)";
	EXPECT_NEAR(moved(1, x[1], z[1]), 30.0f, 2.0f) << "the frigate (10 m/s)";
	EXPECT_EQ(stg.cat_waiting, 1);
	// Held on the catapult, the aircraft sails with the carrier: it stays on its deck.
	EXPECT_LT(std::hypot(flt[0].dob_x - env.boat_x[0], flt[0].dob_z - env.boat_z[0]), 150.0f);
	EXPECT_GT(flt[0].dob_y, deck_top - 1.0f) << "the aircraft fell through the deck";
	VLPShutdownPlugins();
}

}  // namespace

TEST(ShipsUnderAPlugin, SailAndCarryTheAircraftWhenThePluginTakesTheGroundObjectsPhase)
{
	if (DS_is_child()) return ships_in_child();
	std::string dir = DS_make_installation("ships_plugin");
	fs::remove(dir + "Resources/plugins");
	fs::create_directory(dir + "Resources/plugins");
	fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_full.so", dir + "Resources/plugins/VLHM.so");
	EXPECT_EQ(DS_run_test_copy(dir, "ShipsUnderAPlugin.SailAndCarryTheAircraftWhenThePluginTakesTheGroundObjectsPhase"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
