// Placing one aircraft, the start airport of a database load, and the computer-flown aircraft
// at start-up: the folder walk over a fixture tree and the placement around the user.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "flight/INITAI.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "world/INITNAV.h"
#include "flight/PLACE.h"
#include "framework/hl_atmo.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "tests/control/support/place_support.h"
#include "tests/support/temp_folders.h"

namespace {

class PlaceTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ps::reset();
		fh::make_airliner(&veh[1]);
	}
};

TEST_F(PlaceTest, SpeedAlongHeadingIsHorizontalAndSlotBecomesComputerFlown)
{
	flt[1].parkbrake = 1.0f;  // cleared by the placement
	init_flt_p(1, 10.0f, 90.0f, 0.0f, 100.0f, 500.0f, -200.0f, 100.0f, 0);
	EXPECT_FLOAT_EQ(flt[1].vx, 100.0f);
	EXPECT_EQ(flt[1].vy, 0.0f);
	EXPECT_NEAR(flt[1].vz, 0.0f, 1e-4);
	EXPECT_EQ(flt[1].V_msc, 100.0f);
	EXPECT_EQ(flt[1].update_type, 1);
	EXPECT_EQ(flt[1].last_time_rcvd, -9999.0f);
	EXPECT_EQ(flt[1].parkbrake, 0.0f);
	EXPECT_EQ(flt[1].dob_x, 100.0);
	EXPECT_EQ(flt[1].dob_y, 500.0);
	EXPECT_EQ(flt[1].dob_z, -200.0);
}

TEST_F(PlaceTest, QuaternionOfTheAngles)
{
	struct {
		float the, psi, phi;
		float q[4];
	} cases[] = {
	    {0, 0, 0, {1, 0, 0, 0}},
	    {0, 180, 0, {0, 0, 0, 1}},
	    {0, 0, 180, {0, 1, 0, 0}},
	    {180, 0, 0, {0, 0, 1, 0}},
	};
	for (const auto& c : cases) {
		init_flt_p(2, c.the, c.psi, c.phi, 0, 0, 0, 0, 0);
		for (int k = 0; k < 4; k++)
			EXPECT_NEAR(flt[2].q[k], c.q[k], 1e-6) << c.the << " " << c.psi << " " << c.phi;
	}
}

TEST_F(PlaceTest, GridCellFromTheRegionExtent)
{
	init_flt_p(1, 0, 0, 0, env.lo_x, 0, env.hi_z, 0, 0);
	EXPECT_EQ(flt[1].i, 0);  // western edge
	EXPECT_EQ(flt[1].j, 0);  // southern edge
	init_flt_p(1, 0, 0, 0, env.hi_x, 0, env.lo_z, 0, 0);
	EXPECT_EQ(flt[1].i, regn_imax[0] - 1);
	EXPECT_EQ(flt[1].j, regn_jmax[0] - 1);
	env.lo_x = env.hi_x = 0.0f;  // a region of no extent
	env.lo_z = env.hi_z = 0.0f;
	init_flt_p(1, 0, 0, 0, 50, 0, 50, 0, 0);
	EXPECT_EQ(flt[1].i, 224);
	EXPECT_EQ(flt[1].j, 199);
}

TEST_F(PlaceTest, GearByKindAndEnginesRunning)
{
	veh[1].gear_retract = 1;
	init_flt_p(1, 0, 0, 0, 0, 0, 0, 0, 3);
	fh::make_trainer(&veh[2]);
	veh[2].gear_retract = 0;
	init_flt_p(2, 0, 0, 0, 0, 0, 0, 0, 0);
	for (int g = 67; g <= 72; g++) {
		EXPECT_EQ(veh[1].gear_deploy[g], 0.0f);
		EXPECT_EQ(veh[2].gear_deploy[g], 1.0f);
	}
	EXPECT_EQ(flt[1].gear_handle, 0);
	EXPECT_EQ(flt[1].ai_app_mode, 3);
	for (int e = 0; e < 8; e++) {
		EXPECT_EQ(flt[1].ENGN_burning_fuel[e], 1);
		EXPECT_EQ(flt[1].CONT_thro_use[e], 1.0f);
		EXPECT_FLOAT_EQ(flt[2].ENGN_tacrad[e], 99.9f);
	}
	// The trainer's propeller engine and the airliner's jets; the unused entries of the
	// trainer are type 0, a propeller engine.
	EXPECT_FLOAT_EQ(flt[2].POINT_DVinc[0], con.lcl_a * 0.1f);
	EXPECT_FLOAT_EQ(flt[2].POINT_DVinc[7], con.lcl_a * 0.1f);
	EXPECT_FLOAT_EQ(flt[1].POINT_DVinc[0], con.lcl_a * 0.75f);
	EXPECT_FLOAT_EQ(flt[1].POINT_DVinc[1], con.lcl_a * 0.75f);
}

// ---------------------------------------------------------------- start airport

TEST_F(PlaceTest, StartAirportTakesTheLastMatchAndCentresTheRegion)
{
	ps::add_airport("KSBD", 10.0f, 20.0f, 90, 2000);
	ps::add_airport("KXXX", 50.0f, 60.0f, 90, 2000);
	ps::add_airport("KSBD", 34.1f, -117.2f, 90, 2000);
	strcpy(msc.apt_id_str, "KSBD");
	get_basic_specs_with_apt_ID();
	EXPECT_EQ(msc.loc_apt_wrl, 2);
	EXPECT_NEAR(flt[0].dob_lat, 34.1, 1e-5);
	EXPECT_NEAR(flt[0].dob_lon, -117.2, 1e-5);
	EXPECT_EQ(env.lat_sou, 33.0f);    // 33.1 to the nearest degree
	EXPECT_EQ(env.lon_wes, -119.0f);  // -118.7, halves away from zero
}

TEST_F(PlaceTest, StartAirportComparesFourCharactersWithTheEnd)
{
	ps::add_airport("ABC", 1.0f, 1.0f, 0, 1000);
	ps::add_airport("ABCD", 2.0f, 2.0f, 0, 1000);
	strcpy(msc.apt_id_str, "ABC");
	get_basic_specs_with_apt_ID();
	EXPECT_EQ(msc.loc_apt_wrl, 0);
}

TEST_F(PlaceTest, StartAirportWithoutAirportsOrRunwaysLeavesTheRegion)
{
	env.lat_sou = 5.0f;
	env.lon_wes = 6.0f;
	msc.loc_apt_wrl = 3;
	strcpy(msc.apt_id_str, "KSBD");
	get_basic_specs_with_apt_ID();  // empty list
	EXPECT_EQ(env.lat_sou, 5.0f);
	EXPECT_EQ(env.lon_wes, 6.0f);
	ps::add_airport("KSBD", 34.1f, -117.2f, 90, 2000);
	vec_apt[0].rwy.clear();
	get_basic_specs_with_apt_ID();
	EXPECT_EQ(msc.loc_apt_wrl, 0);
	EXPECT_EQ(env.lat_sou, 5.0f);
}

// ---------------------------------------------------------------- traffic folder walk

class TrafficWalkTest : public PlaceTest {
protected:
	void SetUp() override
	{
		PlaceTest::SetUp();
		root_ = vl_test::make_temp_folder("vl_place20_walk").string() + "/";
		acf_path = root_;
	}
	void File(const std::string& rel)
	{
		std::filesystem::create_directories(std::filesystem::path(root_ + rel).parent_path());
		std::ofstream(root_ + rel) << "x";
	}
	void Folder(const std::string& rel) { std::filesystem::create_directories(root_ + rel); }
	std::string root_;
};

TEST_F(TrafficWalkTest, AircraftFileAtTheTopIsTakenFirstByName)
{
	File("b.acf");
	File("a.acf");
	Folder("General Aviation");
	for (int p = 1; p <= 9; p++) {
		int a = INITAI_pick_aircraft_file(p);
		ASSERT_GE(a, 0);
		EXPECT_EQ(g_file[a], "a.acf") << p;
	}
}

TEST_F(TrafficWalkTest, CategoryFoldersSteerTheSlots)
{
	File("Alpha/x.acf");
	File("General Aviation A/ga_a.acf");
	File("General Aviation B/ga_b.acf");
	File("Reviv Azoro/heavy.acf");
	File("Zulu/z.acf");
	for (int p : {2, 3, 4}) EXPECT_EQ(g_file[INITAI_pick_aircraft_file(p)], "ga_b.acf") << p;
	for (int p : {5, 6, 7}) EXPECT_EQ(g_file[INITAI_pick_aircraft_file(p)], "heavy.acf") << p;
	EXPECT_NE(wrk_path.find("Reviv Azoro"), std::string::npos);  // left where it was found
}

TEST_F(TrafficWalkTest, SingleSubfolderIsEnteredWithoutADraw)
{
	File("only/inner/plane.acf");
	uint32_t before = SYS_rand_state();
	int a = INITAI_pick_aircraft_file(1);
	EXPECT_EQ(g_file[a], "plane.acf");
	EXPECT_EQ(SYS_rand_state(), before);
}

TEST_F(TrafficWalkTest, EmptyTreeEndsAfterElevenRestarts)
{
	Folder("empty");
	try {
		INITAI_pick_aircraft_file(1);
		FAIL() << "no fatal alert";
	} catch (const ps::Fatal& f) {
		EXPECT_EQ(f.line1, "I Could not find planes to put in the sky with you!");
	}
	EXPECT_EQ(ps::alert_lines.size(), 1u);
}

// ---------------------------------------------------------------- traffic placement

TEST_F(PlaceTest, TrafficPlacedAroundTheUserWithinTheRegion)
{
	for (int p = 1; p < ACF_MAX; p++) fh::make_airliner(&veh[p]);
	for (int round = 0; round < 40; round++) {
		// The user at the region's north-east corner half of the time.
		double ux = round % 2 ? env.hi_x : 0.0, uz = round % 2 ? env.lo_z : 0.0;
		flt[0].dob_x = ux;
		flt[0].dob_z = uz;
		flt[0].dob_y = 100.0;
		flt[0].sin_psi = 0.0f;
		flt[0].cos_psi = 1.0f;
		for (int p = 1; p < ACF_MAX; p++) {
			init_flt_p_other_ai(p);
			const flt_struct& f = flt[p];
			EXPECT_GE(f.dob_x, 0.9f * env.lo_x - 1e-3);
			EXPECT_LE(f.dob_x, 0.9f * env.hi_x + 1e-3);
			EXPECT_GE(f.dob_z, 0.9f * env.lo_z - 1e-3);
			EXPECT_LE(f.dob_z, 0.9f * env.hi_z + 1e-3);
			EXPECT_GE(f.psi, 0.0f);
			EXPECT_LE(f.psi, 360.0f);
			EXPECT_EQ(f.update_type, 1);
			if (!(round % 2)) {
				// At most 1.5 times the longest distance from the user, at least half the
				// shortest (the centre lies d / 2 ahead, the point d from the centre).
				double d = std::hypot(f.dob_x - ux, f.dob_z - uz);
				EXPECT_LE(d, 1.5 * 46300.0 + 1.0);
				EXPECT_GE(d, 0.5 * 23150.0 - 1.0);
			}
			EXPECT_EQ(f.ai_app_mode, p % 3 == 2 ? 0 : 1);
		}
	}
}

TEST_F(PlaceTest, FreeFlyingJetHeightAndThinAirSpeed)
{
	fh::make_airliner(&veh[5]);  // jets: engine kind 5
	flt[0].dob_x = flt[0].dob_z = 0.0;
	flt[0].dob_y = 0.0;
	flt[0].cos_psi = 1.0f;
	for (int k = 0; k < 20; k++) {
		init_flt_p_other_ai(5);
		// 9000 to 12000 m above flat ground at 0; never within 2000 m of the user at 0.
		EXPECT_GE(flt[5].dob_y, 9000.0 - 0.01);
		EXPECT_LE(flt[5].dob_y, 12000.0 + 0.01);
		EXPECT_EQ(flt[5].ai_app_mode, 0);
	}
	// A user high up pulls the jet to within 500 m of the user's height.
	flt[0].dob_y = 10500.0;
	init_flt_p_other_ai(5);
	EXPECT_LE(std::fabs(flt[5].dob_y - 10500.0), 500.01);
	float sigma = find_standard_rho(0, (float)flt[5].dob_y) / 1.225f;
	EXPECT_NEAR(flt[5].V_msc, 1.5f * veh[5].V_ref_ms / std::sqrt(sigma), 1e-3);
	// Above about 18 km the density ratio is held at 0.1.
	fh::grid_spec high;
	high.y0 = 20000.0f;
	fh::build_grid(high);
	flt[0].dob_y = 0.0;
	init_flt_p_other_ai(5);
	EXPECT_GE(flt[5].dob_y, 29000.0 - 0.01);
	EXPECT_NEAR(flt[5].V_msc, 1.5f * veh[5].V_ref_ms / std::sqrt(0.1f), 1e-3);
}

}  // namespace
