// The default start stands on the pavement: drawing the airports reports the runway under the
// user's aircraft at "KSBD" to the flight model at the field elevation, following the planet's
// curvature, with the runway's surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/hl_types.h"
#include "scenery/APT_LOCAL.h"
#include "tests/render/start/default_start.h"

namespace {

void check_in_child()
{
	DS_start();
	DS_solar_time(12.0f);
	DS_frames(5, 0.05f);
	ASSERT_GE(msc.loc_apt_wrl, 0);
	ASSERT_LT(msc.loc_apt_wrl, (int)vec_apt.size());
	const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
	EXPECT_STREQ(a.apt_id, "KSBD");
	EXPECT_EQ(std::string(msc.apt_id_str, 4), "KSBD");
	EXPECT_EQ(env.over_obs, 1);
	ASSERT_GE(env.rwy_wrl_over, 0);
	ASSERT_LT(env.rwy_wrl_over, (int)a.rwy.size());
	const vec_rwy_struct& r = a.rwy[env.rwy_wrl_over];
	std::string num(r.num_str, 2);
	EXPECT_TRUE(num == "06" || num == "24") << "on runway " << std::string(r.num_str, 3);
	EXPECT_EQ(env.surf_tex, r.surf_tex);
	float lat, lon, ele, x, y, z;
	latlonel_with_xyz(&lat, &lon, &ele, flt[0].dob_x, flt[0].dob_y, flt[0].dob_z);
	xyz_with_latlonel(&x, &y, &z, lat, lon, a.h);
	EXPECT_NEAR(env.obj_y_top, y, 0.01f);
	// The aircraft stands on that surface: its centre of gravity a gear height above it.
	EXPECT_NEAR((float)flt[0].dob_y, env.obj_y_top, 4.0f);
}

}  // namespace

TEST(DefaultStartGround, TheAircraftStandsOnRunway06AtFieldElevation)
{
	if (DS_is_child()) {
		check_in_child();
		return;
	}
	std::string dir = DS_make_installation("ksbd_ground");
	std::string self_args[] = {"self", "--gtest_filter=DefaultStartGround.TheAircraftStandsOnRunway06AtFieldElevation"};
	char* argv[] = {self_args[0].data(), self_args[1].data()};
	EXPECT_EQ(DS_run_copy(dir, 2, argv), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
