// Computer-flown traffic in the deterministic harness: relocation, the circuit's heights and
// speeds, plan changes, separation, lights, the tow aircraft and a whole circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

// Flies traffic aircraft in slots 1 and 2 by calling update_with_AI directly, one 0.05 s pass a
// call, and checks the mode, speed, attitude and lights it leaves in flt. SetUp parks the user's
// aircraft 30 km away; airport adds a runway and place puts an aircraft into a mode: 0 cruise, 1
// circuit, 2 final, 3 tow. Tests that loop over a table call SetUp again for each case, because a
// pass changes the aircraft and airport appends to vec_apt.
class Traffic : public ::testing::Test {
protected:
	const float v_ref = 35.0f;

	void SetUp() override
	{
		fh::reset_world();
		vec_apt.clear();
		ren.lite_rat_on = 0.0f;
		flt[0].onground_all = 1;
		flt[0].dob_z = 30000.0;  // the user's aircraft well out of the way
		for (int p = 1; p <= 2; p++) {
			fh::make_trainer(&veh[p]);
			veh[p].V_ref_ms = v_ref;
			veh[p].gear_retract = 1;
			flt[p].update_type = 1;
		}
	}
	void TearDown() override
	{
		vec_apt.clear();
		ren.lite_rat_on = 0.0f;
		fh::reset_world();
	}
	// The traffic airport: one runway centred on the region's reference point, landing on
	// `psi` degrees true, at `elev` metres, the ground flat at that height.
	void airport(float psi, float len, float elev)
	{
		fh::grid_spec g;
		g.y0 = elev;
		fh::build_grid(g);
		vec_apt_struct a;
		std::snprintf(a.apt_id, sizeof(a.apt_id), "KSBD");
		a.h = elev;
		vec_rwy_struct r{};
		r.psi_true = psi;
		r.len = len;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
		// Index 0 means the runway just added only while vec_apt was empty, so call this once
		// after each SetUp.
		msc.ai_apt_wrl_use = 0;
		msc.ai_rwy_wrl_use = 0;
		msc.ai_directn_use = 1;
	}
	// Aircraft p in a mode at (x, height, z), heading psi at speed v, level.
	void place(int p, int mode, double x, double y, double z, float psi, float v)
	{
		flt_struct& f = flt[p];
		f.ai_app_mode = mode;
		f.dob_x = x;
		f.dob_y = y;
		// Height is given both as local y and as elevation, so the two agree before the first
		// pass.
		f.dob_ele = y;
		f.dob_z = z;
		f.psi = psi;
		f.the = f.phi = 0.0f;
		f.V_msc = v;
	}
};

TEST_F(Traffic, PlacedAfreshOutsideItsBoxOrWhenStopped)
{
	struct box_case {
		double x, z;
		float v;
		int mode;
		bool moved;
	};
	// The box reaches 46300 m, or 25 nautical miles, each way; the edge itself is still inside and
	// one metre more is outside.
	const box_case cases[] = {
	    {46300.0, 0.0, 50.0f, 0, false}, {46301.0, 0.0, 50.0f, 0, true},
	    {0.0, -46300.0, 50.0f, 0, false}, {0.0, -46301.0, 50.0f, 0, true},
	    {1000.0, 0.0, 0.005f, 0, true},  // stopped
	    {46400.0, 0.0, 50.0f, 3, false}, // a tow aircraft stays
	};
	for (const box_case& c : cases) {
		SetUp();
		flt[0].dob_z = 0.0;
		place(1, c.mode, c.x, 1500.0, c.z, 90.0f, c.v);
		update_with_AI(1);
		// At 50 m/s a pass covers 2.5 m, so more than 100 m can only be a relocation.
		double moved = std::hypot(flt[1].dob_x - c.x, flt[1].dob_z - c.z);
		EXPECT_EQ(moved > 100.0, c.moved) << c.x << " " << c.z << " " << c.v;
	}
}

TEST_F(Traffic, CruiseKeepsFiveHundredMetresOverTheGround)
{
	place(1, 0, 0.0, 200.0, 0.0, 0.0f, 50.0f);
	// 2400 passes are two minutes, in which the aircraft must climb from 200 m to about 500 m; the
	// upper bound limits overshoot.
	for (int k = 0; k < 2400; k++) update_with_AI(1);
	EXPECT_GT(flt[1].dob_y, 495.0);
	EXPECT_LT(flt[1].dob_y, 540.0);
	EXPECT_NEAR(flt[1].psi, 0.0f, 1e-3f) << "the cruise keeps its heading";
}

TEST_F(Traffic, FinalSlowsInsideSixTenthsOfAMileAndShortRunwaysSendJetsAround)
{
	struct final_case {
		const char* what;
		float out_nm;  // from the aim point, on the extended centreline
		float rwy_len;
		int jets;
		float dv;  // speed change in one 0.05 s pass
		int mode;  // mode after the pass
	};
	// The first two distances lie either side of 0.6 nm; slowing at 0.5 m/s2 takes 0.025 m/s off
	// in a pass. The jets show a runway limit between 1800 and 2000 m.
	const final_case cases[] = {
	    {"0.7 nm: reference speed", 0.7f, 3000.0f, 0, 0.0f, 2},
	    {"0.5 nm: slows to 0.7 x reference", 0.5f, 3000.0f, 0, -0.5f * 0.05f, 2},
	    {"twin jet, 1800 m runway", 0.7f, 1800.0f, 2, 0.0f, 1},
	    {"twin jet, 2000 m runway", 0.7f, 2000.0f, 2, 0.0f, 2},
	};
	for (const final_case& c : cases) {
		SetUp();
		airport(0.0f, c.rwy_len, 0.0f);
		if (c.jets) {
			veh[1].num_engines = c.jets;
			veh[1].engn_type[0] = 5;
		}
		// The runway is centred on the origin and landed on northwards, so the threshold is at
		// +0.5 of the length and the aim point 5% further in: 1350 for 3000 m.
		double aim_z = 0.45 * c.rwy_len;
		place(1, 2, 0.0, 60.0, aim_z + c.out_nm * con.nmtomtrs, 0.0f, v_ref);
		update_with_AI(1);
		EXPECT_NEAR(flt[1].V_msc - v_ref, c.dv, 1e-4f) << c.what;
		EXPECT_EQ(flt[1].ai_app_mode, c.mode) << c.what;
		EXPECT_EQ(flt[1].gear_handle, 1) << c.what;
	}
}

TEST_F(Traffic, ConflictsSendTheLowerSlotOrTheTrafficAround)
{
	struct conflict_case {
		const char* what;
		double user_z;  // the user's aircraft on the centreline, relative to aircraft 1
		int user_on_ground;
		double other_z;  // aircraft 2
		int mode1, mode2;
	};
	// Both fly north, towards negative z, so a negative offset is ahead. An offset of 9000 takes
	// aircraft 2 out of the conflict.
	const conflict_case cases[] = {
	    {"two traffic aircraft 300 m apart", 30000.0, 1, -300.0, 1, 2},
	    {"the user airborne 400 m ahead", -400.0, 0, 9000.0, 1, 2},
	    {"the user on the ground ahead", -400.0, 1, 9000.0, 2, 2},
	    {"the user airborne behind", 400.0, 0, 9000.0, 2, 2},
	};
	for (const conflict_case& c : cases) {
		SetUp();
		airport(0.0f, 3000.0f, 0.0f);
		stg.numacf = 3;
		double z1 = 1350.0 + 3000.0;
		place(1, 2, 0.0, 150.0, z1, 0.0f, v_ref);
		place(2, 2, 0.0, 150.0, z1 + c.other_z, 0.0f, v_ref);
		flt[0].dob_x = 0.0;
		flt[0].dob_y = 150.0;
		flt[0].dob_z = z1 + c.user_z;
		flt[0].onground_all = c.user_on_ground;
		// Aircraft 1 is updated first, so its change of mode is already in place when aircraft 2
		// decides.
		update_with_AI(1);
		update_with_AI(2);
		EXPECT_EQ(flt[1].ai_app_mode, c.mode1) << c.what;
		EXPECT_EQ(flt[2].ai_app_mode, c.mode2) << c.what;
	}
}

TEST_F(Traffic, LightsAtNightAndForLowJetsByDay)
{
	struct light_case {
		float lite_rat;
		int engine_type;
		double y;
		int on;
	};
	const light_case cases[] = {
	    {0.5f, 0, 2000.0, 1}, {0.5f, 5, 5000.0, 1}, {0.0f, 5, 2000.0, 1},
	    {0.0f, 5, 3500.0, 0}, {0.0f, 0, 2000.0, 0},
	};
	for (const light_case& c : cases) {
		SetUp();
		ren.lite_rat_on = c.lite_rat;
		veh[1].engn_type[0] = c.engine_type;
		place(1, 0, 0.0, c.y, 0.0, 0.0f, 50.0f);
		update_with_AI(1);
		const flt_struct& f = flt[1];
		// Lights all on give 5 and all off 0, so a mixture fails.
		EXPECT_EQ(f.nav_lite + f.bea_lite + f.str_lite + f.lan_lite + f.tax_lite, 5 * c.on)
		    << c.lite_rat << " " << c.engine_type << " " << c.y;
	}
}

TEST_F(Traffic, TowAircraftClimbsWhileTowingAndDivesAwayAfterRelease)
{
	stg.tow_inprog = 1;
	place(1, 3, 0.0, 10.0, 0.0, 0.0f, 30.0f);
	update_with_AI(1);
	EXPECT_NEAR(flt[1].V_msc, 30.0f + 2.0f * 0.05f, 1e-4f);
	EXPECT_NEAR(flt[1].vy, 2.5f, 0.06f);

	place(1, 3, 0.0, 300.0, 0.0, 0.0f, 36.0f);
	stg.tow_inprog = 0;
	// 600 passes are 30 s, long enough for the left bank to build up to 45 degrees.
	for (int k = 0; k < 600; k++) update_with_AI(1);
	EXPECT_NEAR(flt[1].phi, -45.0f, 1.0f);
	EXPECT_FLOAT_EQ(flt[1].V_msc, 36.0f) << "no speed change once released";
}

TEST_F(Traffic, FliesACircuitAndLandsAtTheDefaultAirport)
{
	const float elev = 353.0f;  // the default airport's runway 06/24 of 3,050 m
	airport(60.0f, 3050.0f, elev);
	veh[1].h_eqlbm = 1.2f;
	// 6 km north of the field at 900 m above it, heading south.
	place(1, 1, 0.0, elev + 900.0, -6000.0, 180.0f, 1.5f * v_ref);

	int reached_final = 0, low_point_found = 0, went_around = 0;
	float min_mode1_h = 1e9f;
	double low_dist = 1e9;
	// At 20 passes a second this allows 20 minutes.
	for (int k = 0; k < 20 * 60 * 20 && !went_around; k++) {
		mnw.totl_time += mnw.prd_FM;
		update_with_AI(1);
		flt[1].dob_ele = flt[1].dob_y;  // the local frame's height stands for the elevation here
		const flt_struct& f = flt[1];
		float h = (float)f.dob_y - elev;
		// The first two minutes, flown from the 900 m start, do not count.
		if (f.ai_app_mode == 1 && !reached_final && k > 20 * 120) min_mode1_h = fltmin2(min_mode1_h, h);
		if (f.ai_app_mode == 2) reached_final = 1;
		if (f.ai_app_mode == 2 && h < 10.0f) {
			low_point_found = 1;
			low_dist = fmin(low_dist, std::hypot(f.dob_x, f.dob_z));
			EXPECT_EQ(f.gear_handle, 1);
			EXPECT_FLOAT_EQ(f.flap_rqst, 1.0f);
			EXPECT_NEAR(f.V_msc, 0.7f * v_ref, 1.0f);
		}
		// Only a return to circuit mode after being low counts; an earlier break-off from final
		// does not end the run.
		if (low_point_found && f.ai_app_mode == 1) went_around = 1;
	}
	EXPECT_TRUE(reached_final);
	EXPECT_GE(min_mode1_h, 390.0f) << "the circuit never aims below 400 m";
	EXPECT_TRUE(low_point_found) << "down on the runway";
	EXPECT_LT(low_dist, 1525.0) << "on the runway, within its half length of the centre";
	EXPECT_TRUE(went_around) << "and round again for the next circuit";
}
