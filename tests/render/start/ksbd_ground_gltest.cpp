// The default start stands on the pavement: drawing the airports reports the runway under the
// user's aircraft at "KSBD" to the flight model at the field elevation, following the planet's
// curvature, with the runway's surface. And "KSBD" ahead of the aircraft on its runway (forward view without the panel) by day and by night
// (pavement and markings, edge and approach lights, slope indicators), compared with reviewed
// reference pictures like the default start's (half size, a pixel differs beyond 24 levels, at
// most 1 % differing and a mean under 3 levels); VL_WRITE_REFERENCES=1 writes new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "world/GROUND_Y.h"
#include "framework/hl_types.h"
#include "render/camera.h"
#include "scenery/APT_LOCAL.h"
#include "tests/render/start/default_start.h"
#include "tests/render/start/start_reference.h"
#include "tests/support/rgb_png.h"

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
	// The pavement is the ground as drawn: the terrain mesh around the wheels (10 m about the
	// centre of gravity) and under every pavement row of the runway lies at the pavement's height,
	// so the aircraft stands on the runway and the runway is drawn on the ground.
	auto terrain = [](float x, float z) {
		float vx, vy, vz;
		int i = 0, j = 0;
		return find_local_y(x, z, &vx, &vy, &vz, &i, &j, 0);
	};
	for (float dx = -10.0f; dx <= 10.0f; dx += 5.0f)
		for (float dz = -10.0f; dz <= 10.0f; dz += 5.0f) {
			// The pavement there: the field elevation over that point, on the curved planet.
			float px = (float)flt[0].dob_x + dx, pz = (float)flt[0].dob_z + dz, plat, plon, pele, qx, qy, qz;
			latlonel_with_xyz(&plat, &plon, &pele, px, env.obj_y_top, pz);
			xyz_with_latlonel(&qx, &qy, &qz, plat, plon, a.h);
			EXPECT_NEAR(terrain(px, pz), qy, 0.05f) << "terrain " << dx << " m east and " << dz << " m south of the aircraft";
		}
	EXPECT_NEAR(terrain((float)flt[0].dob_x, (float)flt[0].dob_z), env.obj_y_top, 0.05f);
	ASSERT_GE(r.geo_ind, 0);
	ASSERT_LT(r.geo_ind, (int)vec_rwy_geo.size());
	for (const vec_rwy_pol_struct& p : vec_rwy_geo[r.geo_ind].vec_rwy_pol)
		for (int side = 0; side < 2; side++)
			EXPECT_NEAR(terrain(p.xyz[side][0], p.xyz[side][2]), p.xyz[side][1], 0.05f) << "pavement row off the terrain";
	// Still reported a few seconds on, in every pass.
	DS_frames(20, 0.05f);
	EXPECT_EQ(env.over_obs, 1);
}

void pictures_in_child()
{
	DS_start();
	ren.view_menu_TYPE = 1525;  // the forward view without the panel, chosen as the menu does
	for (float hour : {12.0f, 0.0f}) {
		DS_solar_time(hour);
		DS_frames(5, 0.05f);
		rgb_picture p;
		p.rgb = DS_read_rgb(&p.w, &p.h);
		ASSERT_TRUE(write_png(hour > 6.0f ? "ksbd_day.png" : "ksbd_night.png", p));
	}
}

}  // namespace

TEST(KsbdPictures, DayAndNightDownTheRunwayMatchTheirReferences)
{
	if (DS_is_child()) {
		pictures_in_child();
		return;
	}
	std::string dir = DS_make_installation("ksbd_pictures");
	int status = DS_run_test_copy(dir, "KsbdPictures.DayAndNightDownTheRunwayMatchTheirReferences");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	for (const char* name : {"ksbd_day", "ksbd_night"})
		ASSERT_NO_FATAL_FAILURE(STARTREF_expect_picture(dir, name, status == 0, std::string(name) == "ksbd_night"));
	DS_remove_installation(dir);
}

TEST(DefaultStartGround, TheAircraftStandsOnRunway06AtFieldElevation)
{
	if (DS_is_child()) {
		check_in_child();
		return;
	}
	std::string dir = DS_make_installation("ksbd_ground");
	EXPECT_EQ(DS_run_test_copy(dir, "DefaultStartGround.TheAircraftStandsOnRunway06AtFieldElevation"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

