// The flight start on the assembled installation: the navigation data and the default airliner
// as installed, the user's aircraft on the first runway of "KSBD", ready to take off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "devices/HL_SOUND.h"
#include "world/GROUND_Y.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_sound.h"
#include "tests/control/support/place_support.h"
#include "world/INITNAV.h"

void CON_set_conversions();

namespace {

void StartOnKSBD();

TEST(InstalledStart, DefaultAirlinerOnRunway06OfKSBD)
{
	try {
		StartOnKSBD();
	} catch (const ps::Fatal& f) {
		FAIL() << "fatal alert: " << f.line1;
	}
}

void StartOnKSBD()
{
	std::string inst = std::string(VL_INSTALL_DIR) + "/";
	if (!std::filesystem::exists(inst + "Resources") || !std::filesystem::exists(inst + "Aircraft"))
		GTEST_SKIP() << "no assembled installation";
	ps::reset();
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	string saved_app = app_path;
	HL_set_paths(inst);
	INITPLN_init_hooks();
	INITPLN_default_paths();

	THREAD_InitCount(2);
	strcpy(msc.apt_id_str, "KSBD");
	set_planet_specs(0);
	read_planet_nav();  // finds the start airport and sets the region around it
	THREAD_Cleanup();
	ASSERT_GE(msc.loc_apt_wrl, 0);
	ASSERT_LT(msc.loc_apt_wrl, (int)vec_apt.size());
	const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
	ASSERT_STREQ(a.apt_id, "KSBD");
	ASSERT_FALSE(a.rwy.empty());
	const vec_rwy_struct& r = a.rwy[0];
	EXPECT_EQ(std::string(r.num_str, 2), "06");

	SYS_SoundUseLoopback(22050);  // the airliner's sounds load without a sound device
	int sound = SOUND_init();
	load_plane(0);
	if (sound) SOUND_close();
	ASSERT_TRUE(ps::alert_lines.empty()) << ps::alert_lines[0];
	msc.lcl_rwy_ram = 0;
	msc.backwards = 0;
	stg.start_running = 1;
	init_flt_0(608, 601);

	// 10 m inside the threshold of the runway's first end, heading along it.
	double cx, cy, cz;
	xdob_xyz_with_latlonel(&cx, &cy, &cz, r.lat, r.lon, a.h);
	double back = std::hypot(flt[0].dob_x - cx, flt[0].dob_z - cz);
	EXPECT_NEAR(back, (r.len - 20.0) * 0.5, 0.5);
	float psi = r.psi_true + z_north_os(r.lat, r.lon);
	EXPECT_NEAR(flt[0].psi, psi, 1e-3);
	// The centre lies ahead along the heading.
	double ahead = (cx - flt[0].dob_x) * std::sin(psi * con.degtorad) -
	               (cz - flt[0].dob_z) * std::cos(psi * con.degtorad);
	EXPECT_NEAR(ahead, back, 0.5);

	// On its gear at field elevation.
	EXPECT_EQ(env.over_obs, 1);
	EXPECT_NEAR(flt[0].dob_ele, a.h + veh[0].h_eqlbm, 0.05);
	EXPECT_GT(veh[0].h_eqlbm, 0.0f);
	EXPECT_EQ(flt[0].the, veh[0].the_eqlbm);
	EXPECT_EQ(flt[0].V_msc, 0.0f);
	EXPECT_EQ(flt[0].gear_handle, 1);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	ASSERT_GT(veh[0].num_engines, 0);
	for (int e = 0; e < veh[0].num_engines; e++) {
		EXPECT_EQ(flt[0].ENGN_burning_fuel[e], 1) << e;
		EXPECT_GT(flt[0].ENGN_N1_[e], 0.0f) << e;
	}
	EXPECT_EQ(ps::calls.back(), "event 4");

	// The region around the airport came from the installed tiles: the terrain under the
	// aircraft, and under the centre and both ends of every runway, lies at field elevation.
	EXPECT_LE(env.lat_sou, r.lat);
	EXPECT_GE(env.lat_sou + 2.0f, r.lat);
	EXPECT_LE(env.lon_wes, r.lon);
	EXPECT_GE(env.lon_wes + 3.0f, r.lon);
	auto ground_ele = [](double x, double z) {
		float vx, vy, vz;
		int i = 0, j = 0;
		float y = find_local_y((float)x, (float)z, &vx, &vy, &vz, &i, &j, 0);
		double lat, lon, ele;
		xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
		return ele;
	};
	EXPECT_NEAR(ground_ele(flt[0].dob_x, flt[0].dob_z), a.h, 1.0) << "under the aircraft";
	for (const vec_rwy_struct& w : a.rwy) {
		if (w.num_str[0] == 'x' || w.num_str[0] == 'H') continue;
		double wx, wy, wz;
		xdob_xyz_with_latlonel(&wx, &wy, &wz, w.lat, w.lon, a.h);
		float psi = (w.psi_true + z_north_os(w.lat, w.lon)) * con.degtorad;
		for (double along : {-0.45, 0.0, 0.45}) {
			double x = wx + along * w.len * std::sin(psi), z = wz - along * w.len * std::cos(psi);
			EXPECT_NEAR(ground_ele(x, z), a.h, 1.0) << std::string(w.num_str, 3) << " at " << along;
		}
	}
	HL_set_paths(saved_app);
}

}  // namespace
