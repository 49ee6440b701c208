// The flight start of the user's aircraft: placement at an airport, on final, at the custom
// point, the fall-backs, the order of the final calls, and the cold and running start tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "control/INITFLT.h"
#include "control/INITFLT_state.h"
#include "flight/FLTUTIL.h"
#include "flight/RADIOS.h"
#include "framework/hl_types.h"
#include "tests/control/support/place_support.h"

namespace {

// Each test begins with one airport whose 500 m runway, heading 90, is centred on the local
// origin. The tests set the global records and then call init_flt_0 with a command and a kind: 608
// starts at the chosen airport (601 runway, 600 ramp, 602 and 603 on final), and 1200 starts at
// the custom point in stg.cus_*. Results are read back from the same globals, so the order of
// writes and starts within a test matters.
class StartTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The reset must come before add_airport, whose return value is used as an index into
		// vec_apt.
		ps::reset();
		apt_ = ps::add_airport("KTST", 0.0f, 0.0f, 90.0f, 500.0f);
		msc.loc_apt_wrl = apt_;
		msc.lcl_rwy_ram = 0;
		msc.backwards = 0;
		// Running engines are the default here; tests of the cold table or of starts in the air
		// clear this themselves.
		stg.start_running = 1;
	}
	// Horizontal distance of the user from local (x, z).
	double Dist(double x, double z) { return std::hypot(flt[0].dob_x - x, flt[0].dob_z - z); }
	int apt_;
};

TEST_F(StartTest, RunwayStartTenMetresInsideTheThreshold)
{
	init_flt_0(608, 601);
	// Half the 500 m runway is 250 m, less the 10 m inside the threshold gives 240 m from the
	// centre.
	EXPECT_NEAR(Dist(0, 0), 240.0, 0.05);
	EXPECT_NEAR(flt[0].dob_x, -240.0, 0.05);  // heading east: back toward the west end
	EXPECT_NEAR(flt[0].psi, 90.0f, 1e-3);
	EXPECT_EQ(env.over_obs, 1);
	EXPECT_FLOAT_EQ((float)flt[0].dob_y, env.obj_y_top + veh[0].h_eqlbm);
	EXPECT_EQ(flt[0].the, veh[0].the_eqlbm);
	EXPECT_EQ(flt[0].V_msc, 0.0f);
	EXPECT_EQ(flt[0].vx, 0.0f);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	EXPECT_EQ(flt[0].gear_handle, 1);

	// Toe brakes the aircraft before left pressed (its differential braking) are not kept.
	flt[0].l_brake_add = 1.0f;
	flt[0].r_brake_add = 0.7f;
	// Starting again without a reset leaves the toe brakes set above in place, so only the start
	// itself can clear them.
	init_flt_0(608, 601);
	EXPECT_EQ(flt[0].l_brake_add, 0.0f);
	EXPECT_EQ(flt[0].r_brake_add, 0.0f);

	// The flag swaps the runway ends: the same 240 m now lies on the east side and the heading
	// turns from 90 to 270.
	msc.backwards = 1;
	init_flt_0(608, 601);
	EXPECT_NEAR(flt[0].dob_x, 240.0, 0.05);
	EXPECT_NEAR(flt[0].psi, 270.0f, 1e-3);
}

TEST_F(StartTest, HeliportStartStaysAtTheCentre)
{
	// Both airport types drop the threshold offset, so the start is at the centre although the
	// runway record is the same 500 m one.
	for (int type : {17, 20}) {
		vec_apt[apt_].apt_type = type;
		init_flt_0(608, 601);
		EXPECT_NEAR(Dist(0, 0), 0.0, 0.01) << type;
	}
}

TEST_F(StartTest, FinalApproachGeometryAndPlanetScaledSpeed)
{
	veh[0].V_ref_ms = 70.0f;
	stg.start_running = 0;  // in the air the engines run whatever the setting
	// The expected speed is V_ref corrected for air density and surface gravity (mu over radius
	// squared). A quarter of the 1.225 density would double it; with both ratios at 1 it stays 70
	// m/s.
	float v = 70.0f * std::sqrt(1.225f / con.sl_r_met) *
	          std::sqrt((con.planet_mu / (con.planet_rad * con.planet_rad)) / con.g);
	struct {
		int kind;
		float nm, glide;
		int engines;
	} cases[] = {{603, 10.0f, 3.0f, 2}, {602, 3.0f, 3.0f, 2}, {603, 10.0f, 6.0f, 0}};
	for (const auto& c : cases) {
		veh[0].num_engines = c.engines;
		init_flt_0(608, c.kind);
		double d = c.nm * con.nmtomtrs;
		// The distance is counted back from the runway start point, not from the centre: 10
		// nautical miles are 18520 m, so x is about -18760.
		EXPECT_NEAR(flt[0].dob_x, -240.0 - d, 0.5) << c.kind;
		EXPECT_NEAR(flt[0].dob_z, 0.0, 0.5);
		// The distance is taken along the slope, hence the sine: 18520 m at 3 degrees gives about
		// 969 m, and at 6 degrees about 1936 m, above the resting height.
		EXPECT_NEAR(flt[0].dob_y, veh[0].h_eqlbm + d * std::sin(c.glide * con.degtorad), 0.5);
		EXPECT_EQ(flt[0].the, 0.0f);
		EXPECT_FLOAT_EQ(flt[0].V_msc, v);
		// The approach heads east along +x, so the whole speed appears in vx.
		EXPECT_NEAR(flt[0].vx, v, 1e-3);
		EXPECT_EQ(env.over_obs, 0);
		EXPECT_EQ(flt[0].flap_rat, 0.5f);
		EXPECT_EQ(flt[0].flap_rqst, 0.5f);
		EXPECT_EQ(flt[0].gear_handle, 0);  // retractable gear goes up in the air
		EXPECT_EQ(flt[0].parkbrake, 0.0f);
		// This holds for the row with num_engines 0 as well, so the start does not consult the
		// engine count before marking engine 0 as burning.
		EXPECT_EQ(flt[0].ENGN_burning_fuel[0], 1);
	}
}

TEST_F(StartTest, RampStartOnTheAirportLevel)
{
	vec_sta_struct s = zero_sta;
	s.lat = 0.001f;
	s.lon = 0.002f;
	s.psi = 45.0f;
	vec_apt[apt_].sta.push_back(s);
	// The airport's own level of 12 m must become the surface the aircraft rests on, as the
	// obj_y_top check below shows.
	vec_apt[apt_].h = 12.0f;
	// The same index selects a runway for kind 601 and a start location for kind 600, so here it
	// means the entry just added.
	msc.lcl_rwy_ram = 0;
	init_flt_0(608, 600);
	EXPECT_EQ(flt[0].psi, 45.0f);
	EXPECT_NEAR(flt[0].dob_lat, 0.001, 1e-6);
	EXPECT_NEAR(flt[0].dob_lon, 0.002, 1e-6);
	EXPECT_EQ(env.over_obs, 1);
	EXPECT_NEAR(env.obj_y_top, 12.0f, 0.05f);
	EXPECT_FLOAT_EQ((float)flt[0].dob_y, env.obj_y_top + veh[0].h_eqlbm);
	EXPECT_EQ(flt[0].V_msc, 0.0f);
	EXPECT_EQ(flt[0].the, veh[0].the_eqlbm);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	EXPECT_EQ(flt[0].gear_handle, 1);
}

TEST_F(StartTest, RampStartWithoutStartLocationsIsARunwayStart)
{
	// Index 3 fits neither the empty list of start locations nor the single runway; the fall-back
	// must also bring it back to 0 before using it as a runway index.
	msc.lcl_rwy_ram = 3;
	init_flt_0(608, 600);
	EXPECT_EQ(msc.lcl_rwy_ram, 0);
	EXPECT_NEAR(flt[0].dob_x, -240.0, 0.05);
	EXPECT_NEAR(flt[0].psi, 90.0f, 1e-3);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
}

TEST_F(StartTest, ChoiceOutsideTheListsIsHeldWithin)
{
	// With one airport in the list, 7 is too high and -2 is too low. Both are written back as 0,
	// so later readers of msc see the corrected choice.
	msc.loc_apt_wrl = 7;
	msc.lcl_rwy_ram = -2;
	init_flt_0(608, 601);
	EXPECT_EQ(msc.loc_apt_wrl, 0);
	EXPECT_EQ(msc.lcl_rwy_ram, 0);
	EXPECT_NEAR(Dist(0, 0), 240.0, 0.05);
}

TEST_F(StartTest, EmptyAirportListStartsAtTheRegionCentre)
{
	// With no airports even index 0 is out of range, so the start must not read the list at all;
	// both the runway and the ramp kind end at the local origin.
	vec_apt.clear();
	msc.loc_apt_wrl = 0;
	init_flt_0(608, 601);
	EXPECT_NEAR(Dist(0, 0), 0.0, 1e-6);
	EXPECT_FLOAT_EQ((float)flt[0].dob_y, veh[0].h_eqlbm);  // on the flat ground at 0 m
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	init_flt_0(608, 600);
	EXPECT_NEAR(Dist(0, 0), 0.0, 1e-6);
}

TEST_F(StartTest, CustomPointBelowTheGroundIsRaised)
{
	stg.cus_lat = 0.01f;
	stg.cus_lon = 0.0f;
	// The point lies 50 m under ground at 0 m, so the aircraft is lifted to its resting height
	// while the custom heading is kept.
	stg.cus_alt = -50.0f;
	stg.cus_psi = 30.0f;
	stg.cus_v = 0.0f;
	init_flt_0(1200, 0);
	EXPECT_FLOAT_EQ((float)flt[0].dob_y, veh[0].h_eqlbm);
	EXPECT_EQ(flt[0].psi, 30.0f);
	// The winch waits 2000 m ahead along the heading.
	EXPECT_NEAR(stg.winxyz[0] - flt[0].dob_x, 2000.0 * std::sin(30.0 * con.degtorad), 0.01);
	// Ahead is minus cosine in z, because heading 0 points along -z. At 30 degrees the winch is
	// 1000 m in +x and about 1732 m in -z from the aircraft.
	EXPECT_NEAR(stg.winxyz[2] - flt[0].dob_z, -2000.0 * std::cos(30.0 * con.degtorad), 0.01);
	EXPECT_EQ(stg.win_len, 2000.0f);
	EXPECT_FLOAT_EQ(env.tow_line[1][0], (float)flt[0].dob_x);
	EXPECT_FLOAT_EQ(env.jet_line[0][2], (float)flt[0].dob_z);
}

TEST_F(StartTest, TanksZeroToTwoAndPayloadSurviveAStart)
{
	flt[0].m_fuel[0] = 100.0f;
	flt[0].m_fuel[1] = 200.0f;
	flt[0].m_fuel[2] = 300.0f;
	flt[0].m_fixed = 80.0f;
	flt[0].m_jettison = 40.0f;
	flt[0].smoking = 1;
	init_flt_0(608, 601);
	// The second start runs on the state the first one left, so a load that survives only once, or
	// is added again, would show here.
	init_flt_0(608, 601);
	EXPECT_EQ(flt[0].m_fuel[0], 100.0f);
	EXPECT_EQ(flt[0].m_fuel[1], 200.0f);
	EXPECT_EQ(flt[0].m_fuel[2], 300.0f);
	EXPECT_EQ(flt[0].m_fixed, 80.0f);
	EXPECT_EQ(flt[0].m_jettison, 40.0f);
	EXPECT_EQ(flt[0].smoking, 0);
	veh[0].jett_is_slung = 1;  // a load on a line is dropped
	init_flt_0(608, 601);
	EXPECT_EQ(flt[0].m_jettison, 0.0f);
}

// The view command's own plug-in events (a view change) may come between; event 4 ends.
static std::vector<std::string> menus_and_start_event(const std::vector<std::string>& calls)
{
	std::vector<std::string> kept;
	// Searching backwards from position 0 can match only at the very beginning, which makes rfind
	// a prefix test.
	for (const std::string& c : calls)
		if (c.rfind("menu ", 0) == 0 || c == "event 4") kept.push_back(c);
	return kept;
}

TEST_F(StartTest, ViewByWeightThenThePlugInEventLast)
{
	// 100 lb are about 45.4 kg, so 40 and 50 lie on either side of the limit and choose view 1516
	// or 1500.
	veh[0].m_max = 40.0f;  // under 100 lb
	init_flt_0(608, 601);
	ASSERT_GE(ps::calls.size(), 2u);
	EXPECT_EQ(ps::calls.back(), "event 4");
	std::vector<std::string> light = menus_and_start_event(ps::calls);
	// Without this check a shorter list would make size() - 2 wrap around, since the size is
	// unsigned.
	ASSERT_GE(light.size(), 2u);
	EXPECT_EQ(light[light.size() - 2], "menu 1516");
	// The log grows across starts; clearing it lets the exact comparison below see the second
	// start alone.
	ps::calls.clear();
	veh[0].m_max = 50.0f;  // above 100 lb in kilograms
	init_flt_0(608, 601);
	std::vector<std::string> want = {"menu 1500", "event 4"};
	EXPECT_EQ(ps::calls.back(), "event 4");
	EXPECT_EQ(menus_and_start_event(ps::calls), want);
}

TEST_F(StartTest, SpecialStartWithoutItsModuleIsARunwayStart)
{
	// Command 4805 falls back to the runway start, with the same position and brake as 608 with
	// 601, and still ends with event 4.
	init_flt_0(4805, 0);
	EXPECT_NEAR(flt[0].dob_x, -240.0, 0.05);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	EXPECT_EQ(ps::calls.back(), "event 4");
}

// ---------------------------------------------------------------- start tables

TEST_F(StartTest, ColdStartOnTheRunway)
{
	stg.start_running = 0;
	// The equipment is marked as fitted so that the switches found off below are the cold table's
	// choice and not a result of missing equipment.
	stg.battery_EQ = stg.avionics_EQ = stg.inverter_EQ = stg.generator_EQ = stg.fuelpump_EQ = 1;
	veh[0].has_igniter = veh[0].has_mixture = 1;
	veh[0].has_navlites = veh[0].has_taxilite = veh[0].has_lanlite1 = veh[0].has_fuserb1 = 1;
	veh[0].prop_clutch_EQ[0] = veh[0].has_clutchswitch = 1;
	init_flt_0(608, 601);
	EXPECT_EQ(stg.battery, 0);
	EXPECT_EQ(stg.avionics, 0);
	EXPECT_EQ(stg.inverter[0] + stg.inverter[1], 0);
	EXPECT_EQ(stg.clutch_trq_engag, 0);
	EXPECT_EQ(stg.tran_mode, 0);
	EXPECT_EQ(stg.yaw_damper_on, 0);
	// All eight engine slots are checked, whatever the aircraft's engine count, because the start
	// tables fill the whole arrays.
	for (int e = 0; e < 8; e++) {
		EXPECT_EQ(stg.igniter[e], 0);
		EXPECT_EQ(stg.generator[e], 0);
		EXPECT_EQ(stg.fuel_pump[e], 0);
		EXPECT_EQ(stg.clutch_rat[e], 0.0f);
		EXPECT_EQ(flt[0].CONT_mixt[e], 0.0f);
		EXPECT_EQ(flt[0].CONT_ignition[e], 0);
		EXPECT_EQ(flt[0].CONT_thro_use[e], 0.0f);
		EXPECT_EQ(flt[0].ENGN_burning_fuel[e], 0);
		EXPECT_EQ(flt[0].ENGN_N1_[e], 0.0f);
		EXPECT_EQ(flt[0].ENGN_tacrad[e], 0.0f);
		EXPECT_EQ(flt[0].ENGN_OILT[e], 0.0f);
		EXPECT_EQ(flt[0].POINT_pitch_deg_ref[e], veh[0].min_pitch[e]);
	}
	EXPECT_EQ(flt[0].nav_lite + flt[0].str_lite + flt[0].bea_lite + flt[0].tax_lite +
	              flt[0].lan_lite,
	          0);
	EXPECT_EQ(flt[0].gyro_spin[0], 0.0f);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
}

// Every start begins in air that has not drifted: what the last flight's wind carried away
// is not carried into the next.
TEST_F(StartTest, TheAirStartsUndriftedAtEveryStart)
{
	for (int command : {608, 1200}) {
		atm.wind_X_msc = 20.0f;
		atm.wind_Z_msc = -10.0f;
		float x, y, z;
		for (int k = 0; k < 10; k++) ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1);
		ret_wind_drift(&x, &y, &z);
		// Without a drift to begin with, the zeros expected after the start would prove nothing.
		ASSERT_NE(x, 0.0f);
		init_flt_0(command, command == 608 ? 601 : 0);
		ret_wind_drift(&x, &y, &z);
		EXPECT_EQ(x, 0.0f) << command;
		EXPECT_EQ(y, 0.0f) << command;
		EXPECT_EQ(z, 0.0f) << command;
	}
}

TEST_F(StartTest, RunningStartsAtIdleOnTheRunwayAndAtThreeQuartersOnFinal)
{
	veh[0].RSC_idlespeed_ENGN = 100.0f;
	veh[0].RSC_redline_ENGN = 500.0f;
	veh[0].RSC_idlespeed_PROP = 50.0f;
	veh[0].RSC_redline_PROP = 250.0f;
	veh[0].max_OILT = 120.0f;
	veh[0].has_navlites = 1;
	veh[0].V_ref_ms = 70.0f;
	struct {
		int kind;
		float thro, tac;
	} cases[] = {{601, 0.0f, 100.0f}, {603, 0.75f, 100.0f + 400.0f * std::sqrt(0.75f)}};
	for (const auto& c : cases) {
		stg.start_running = 1;
		init_flt_0(608, c.kind);
		for (int e = 0; e < 8; e++) {
			EXPECT_EQ(flt[0].CONT_thro_ref[e], c.thro) << c.kind;
			EXPECT_FLOAT_EQ(flt[0].ENGN_tacrad[e], c.tac) << c.kind;
			// N1 is linear in the throttle: 50 at idle and 87.5 at three quarters.
			EXPECT_FLOAT_EQ(flt[0].ENGN_N1_[e], 50.0f + 50.0f * c.thro);
			EXPECT_EQ(flt[0].ENGN_burning_fuel[e], 1);
			EXPECT_EQ(flt[0].CONT_ignition[e], 3);
			// Oil temperature starts at half of max_OILT, here 60 of 120, for either throttle
			// setting.
			EXPECT_EQ(flt[0].ENGN_OILT[e], 60.0f);
		}
		EXPECT_EQ(stg.battery, 1);
		EXPECT_EQ(stg.tran_mode, 3);
		EXPECT_EQ(flt[0].nav_lite, 1);
		EXPECT_EQ(flt[0].gyro_spin[1], 1.0f);
	}
}

TEST_F(StartTest, OnTheGroundByHeightOnlyOverDryGround)
{
	stg.cus_lat = stg.cus_lon = 0.0f;
	stg.cus_alt = veh[0].h_eqlbm + 5.0f;  // within 10 m of the resting height
	stg.cus_v = 0.0f;
	init_flt_0(1200, 0);
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
	// The height is unchanged; only the water below differs, and that alone turns the ground start
	// into one in the air with the brake off and the gear up.
	fh::grid_spec wet;
	wet.water = 1;
	fh::build_grid(wet);
	init_flt_0(1200, 0);
	EXPECT_EQ(flt[0].parkbrake, 0.0f);
	EXPECT_EQ(flt[0].gear_handle, 0);
	// This replaces the aircraft record but leaves the custom altitude and the water as they were,
	// so the start is still one in the air.
	fh::make_trainer(&veh[0]);  // fixed gear: the handle is down even in the air
	init_flt_0(1200, 0);
	EXPECT_EQ(flt[0].gear_handle, 1);
}

TEST(StartCallsign, NameWithoutExtensionUpToTheFirstBlank)
{
	struct {
		const char* name;
		const char* callsign;
	} cases[] = {
	    {"B-52G NASA.acf", "B-52G"}, {"Trainer.acf", "Trainer"}, {"abc", "abc"},
	    {"ab.c", ""},                {"", ""},                   {"Jet one two.acf", "Jet"},
	};
	for (const auto& c : cases) {
		char out[500];
		// Filling the buffer first makes a missing terminator show up as trailing x characters in
		// the comparison.
		memset(out, 'x', sizeof out);
		INITFLT_callsign(c.name, out);
		EXPECT_STREQ(out, c.callsign) << c.name;
	}
}

// The start empties the flight plan. A GPS destination the plan gave (its sequencing names the
// entry's identifier, kind and record) goes with it: the GPS line names nothing, the GPS has no
// destination to guide lateral navigation or the HSI to; one chosen on the GPS itself stays.
// The plan is flown from its first entry again.
TEST_F(StartTest, StartThatEmptiesThePlanLeavesNoGpsDestinationOfIt)
{
	const struct {
		const char* what;
		int type, index;
		const char* id;
		bool kept;
	} cases[] = {
	    {"the plan's VOR", 3, 7, "PDZ  ", false},
	    {"the plan's VOR as a GPS head shows it", 3, 7, "PDZ", false},
	    {"the plan's fix", 11, 2, "ROMEN", false},
	    {"a point of the plan", 13, 0, "+33.85 -116.70", false},
	    {"an airport chosen on the GPS", 1, 4, "KLAX", true},
	    {"the plan's record, another identifier", 3, 7, "POM", true},
	};
	// A destination goes only if identifier, kind and record all match a plan entry, with trailing
	// blanks ignored: "PDZ" matches "PDZ  ", but "POM" with the same kind and record stays.
	for (const auto& c : cases) {
		for (int k = 0; k < 100; k++) nav.fms_type[k] = 0;
		const struct {
			int type, index;
			const char* id;
			float lat, lon;
		} plan[] = {{3, 7, "PDZ  ", 34.05f, -117.22f}, {11, 2, "ROMEN", 34.05f, -117.12f},
		            {13, 0, "+33.85 -116.70", 33.85f, -116.7f}, {1, 9, "KPSP ", 33.83f, -116.5f}};
		for (int k = 0; k < 4; k++) {
			nav.fms_type[k] = plan[k].type, nav.fms_index[k] = plan[k].index;
			strcpy(nav.fms_idstr[k], plan[k].id);
			nav.fms_lat[k] = plan[k].lat, nav.fms_lon[k] = plan[k].lon;
		}
		// Both indices point past the first entry, so their return to 0 can be seen.
		nav.fms_next_index = nav.fms_disp_index = 1;
		nav.gps_type = c.type, nav.gps_use_index = c.index;
		strcpy(nav.nav_id[4], c.id);
		// The state reset is called directly, without init_flt_0 around it.
		INITFLT_start_state(1200, 0);
		EXPECT_EQ(nav.fms_next_index, 0) << c.what;
		EXPECT_EQ(nav.fms_disp_index, 0) << c.what;
		for (int k = 0; k < 100; k++) EXPECT_EQ(nav.fms_type[k], 0) << c.what;
		if (c.kept) {
			EXPECT_EQ(nav.gps_type, c.type) << c.what;
			EXPECT_EQ(nav.gps_use_index, c.index) << c.what;
			EXPECT_STREQ(nav.nav_id[4], c.id) << c.what;
		} else {
			EXPECT_STREQ(nav.nav_id[4], "") << c.what << ": the GPS line names the old entry";
			EXPECT_EQ(nav.gps_type, 0) << c.what;
			EXPECT_EQ(RADIO_gps_has_destination(), 0) << c.what << ": the GPS still has a destination";
		}
	}
}

TEST_F(StartTest, LocalTimeByLongitudeAndRecordsCleared)
{
	flt[0].dob_lon = -118.0;
	mnw.zulu_time = 72000.0f;
	mnw.sys_offset_hours = 0.0f;
	flt[0].fail_stat[33] = 6;
	scn.cont_inited[3][500] = 1;
	fpl.onfile = 1;
	strcpy(nav.fms_idstr[7], "KSBD");
	nav.fms_type[7] = 1;
	strcpy(veh[0].name, "B-52G NASA.acf");
	INITFLT_start_state(1200, 0);
	// The offset is in whole hours of 15 degrees: -118 / 15 is about -7.9, rounded to -8, so 72000
	// - 28800 = 43200. Unrounded longitude would give 43680.
	EXPECT_EQ(mnw.locl_time, 43200.0f);
	EXPECT_EQ(flt[0].fail_stat[33], 0);
	EXPECT_EQ(scn.cont_inited[3][500], 0);
	EXPECT_EQ(fpl.onfile, 0);
	EXPECT_EQ(fpl.ifr, 1);
	EXPECT_EQ(fpl.mr, 1);
	EXPECT_STREQ(fpl.dep_id_str, "KMMM");
	EXPECT_STREQ(fpl.arr_id_str, "KMMM");
	EXPECT_STREQ(atc.callsign_for_us, "B-52G");
	for (int k = 0; k < 100; k++) {
		// A cleared plan entry holds five blanks, not an empty string; entry 7, filled above, is
		// covered by the loop.
		EXPECT_STREQ(nav.fms_idstr[k], "     ");
		EXPECT_EQ(nav.fms_type[k], 0);
	}
	EXPECT_EQ(nav.mode_hdng, 9);
	EXPECT_EQ(nav.power[5], 1);
	EXPECT_EQ(flt[0].update_type, 0);
	EXPECT_EQ(flt[0].last_time_rcvd, -9999.0f);
	// Wrapped into one day: at longitude +150 with zulu 72000 s, 72000 + 36000 - 86400.
	flt[0].dob_lon = 150.0;
	INITFLT_start_state(1200, 0);
	EXPECT_EQ(mnw.locl_time, 21600.0f);
}

}  // namespace
