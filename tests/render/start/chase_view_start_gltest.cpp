// The chase view of the trainer opened after the default start's airliner, as a new user does:
// the camera comes in to the trainer's size, as many of its sizes behind it as it stood behind
// the airliner, so the trainer fills the view as the airliner did.
// With VL_CHASE_SHOT set to a folder the pictures are kept there for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"

namespace {

// The chase camera's distance from the aircraft in aircraft sizes, once it has settled; keeps
// the picture.
float distance_in_sizes(const char* name)
{
	DS_frames(120, 0.05f);
	rgb_picture shot;
	shot.rgb = DS_read_rgb(&shot.w, &shot.h);
	EXPECT_TRUE(write_png(std::string(name) + ".png", shot));
	double dx = ren.view_xyz[0] - flt[0].dob_x, dy = ren.view_xyz[1] - flt[0].dob_y,
	       dz = ren.view_xyz[2] - flt[0].dob_z;
	return (float)(std::sqrt(dx * dx + dy * dy + dz * dz) / veh[0].size_tot);
}

void chase_in_child()
{
	DS_start();
	DS_solar_time(12.0f);
	ren.view_menu_TYPE = 1518;
	float airliner = distance_in_sizes("chase_airliner");
	C_to_C((app_path + "Aircraft:General Aviation:172SP:172SP.acf").c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	ren.view_menu_TYPE = 1518;
	DS_solar_time(12.0f);
	float trainer = distance_in_sizes("chase_trainer");
	std::printf("the chase camera: %.2f sizes behind the airliner, %.2f behind the trainer after it\n",
	            airliner, trainer);
	EXPECT_NEAR(trainer, airliner, 0.2f * airliner) << "the trainer is left small and far away";
}

}  // namespace

TEST(ChaseView, TheTrainerAfterTheAirlinerFillsTheViewAsTheAirlinerDid)
{
	if (DS_is_child()) return chase_in_child();
	std::string dir = DS_make_installation("chase");
	EXPECT_EQ(DS_run_test_copy(dir, "ChaseView.TheTrainerAfterTheAirlinerFillsTheViewAsTheAirlinerDid"), 0) << dir;
	if (const char* to = std::getenv("VL_CHASE_SHOT"))
		for (const char* n : {"chase_airliner", "chase_trainer"}) {
			rgb_picture p;
			if (read_png(dir + n + ".png", &p)) write_png(std::string(to) + "/" + n + ".png", p);
		}
	DS_remove_installation(dir);
}
