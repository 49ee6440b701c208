// Aircraft systems of the world checks: ice, the bus, fuel, hydraulics, vacuum, cabin and
// annunciators.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/SYSTEMS.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"

// Checks the aircraft systems by setting the global aircraft, world and clock records by hand,
// running SYSTEMS_icing or SYSTEMS_check, and comparing the values they leave with worked figures.
// SetUp gives each test one engine, two equal tanks, the battery off and a 0.02 s pass, then
// resets the systems. The tests move the clock themselves, so elapsed time and number of passes
// can be set apart.
class Systems : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		set_planet_specs(0);
		flt[0] = flt_struct{};
		atm = atm_struct{};
		rel = rel_struct{};
		veh[0].num_engines = 1;
		veh[0].num_tanks = 2;
		veh[0].m_fuel_tot = 300.0f;
		veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f, veh[0].tank_rat[2] = 0.0f;
		veh[0].ff_hydraulic = 0;
		veh[0].max_press_diff = 0.0f;
		for (int e = 0; e < 8; e++) veh[0].engn_type[e] = 0;
		stg.battery = 0;
		stg.ice_all = 0;
		stg.dumping_fuel = 0;
		stg.fuel_tank_xfr = 0;
		stg.annunciator_test_timeout = 0.0f;
		con.lcl_sig = 1.0f;
		mnw.totl_time = 100.0f;
		mnw.prd_FM = 0.02f;
		mnw.puff1 = 1;
		SYSTEMS_reset();
	}
	void TearDown() override
	{
		flt[0] = flt_struct{};
		atm = atm_struct{};
		stg.battery = 0;
		stg.ice_all = 0;
		stg.dumping_fuel = stg.fuel_tank_xfr = 0;
	}
};

TEST_F(Systems, IceGrowsInColdCloudAndMelts)
{
	// One call shifts the ice by the whole per_second figure, although prd_FM is 0.02. In cold
	// cloud ice grows by 0.0019; anti-ice takes 0.01 off that, so 0.5 becomes 0.4919.
	struct Case {
		float T, cloud;
		int anti_ice;
		float start, per_second;
	} cases[] = {
	    {-7.5f, 1.0f, 0, 0.0f, 0.0019f},
	    {-7.5f, 1.0f, 1, 0.5f, -0.0081f},
	    {10.0f, 0.0f, 0, 0.5f, -0.001f},
	};
	for (const auto& c : cases) {
		con.lcl_T_cel_total = c.T;
		atm.level_rat_amb = c.cloud;
		stg.ice_all = c.anti_ice;
		flt[0].frame_ice = flt[0].pitot_ice = c.start;
		SYSTEMS_icing();
		EXPECT_NEAR(flt[0].frame_ice, c.start + c.per_second, 1e-6f) << c.T << " " << c.anti_ice;
		EXPECT_NEAR(flt[0].pitot_ice, c.start + c.per_second, 1e-6f) << c.T << " " << c.anti_ice;
	}
	stg.ice_all = 1;
	// The last case's warm, clear air still applies, so even its own melting would use up this
	// 0.001; with anti-ice added the result must stop at exactly zero.
	flt[0].frame_ice = 0.001f;
	SYSTEMS_icing();
	EXPECT_EQ(flt[0].frame_ice, 0.0f) << "ice never goes below nothing";
}

TEST_F(Systems, CarburettorIceAtIdleAndCarbHeat)
{
	con.lcl_T_cel_total = 10.0f;
	veh[0].RSC_idlespeed_ENGN = 60.0f;
	veh[0].RSC_mingreen_ENGN = 200.0f;
	flt[0].ENGN_tacrad[0] = 80.0f;
	// The engine turns at 80, between idle at 60 and the 200 mark. Without heat the ice grows
	// 0.005 a call, heat of 0.6 removes 0.2, and heat of exactly 0.5 does neither.
	struct Case {
		float heat, start, after;
	} cases[] = {{0.0f, 0.5f, 0.505f}, {0.6f, 0.5f, 0.3f}, {0.5f, 0.5f, 0.5f}};
	for (const auto& c : cases) {
		flt[0].CONT_heat[0] = c.heat;
		flt[0].ENGN_carb_ice[0] = c.start;
		SYSTEMS_icing();
		EXPECT_NEAR(flt[0].ENGN_carb_ice[0], c.after, 1e-6f) << c.heat;
	}
}

TEST_F(Systems, PistonEnginesAloneNeverPowerTheBus)
{
	stg.generator[0] = 1;
	flt[0].ENGN_N1_[0] = 100.0f;
	EXPECT_FALSE(bus_powered());
	veh[0].engn_type[0] = 2;  // a turboprop's generator does
	EXPECT_TRUE(bus_powered());
	flt[0].fail_stat[44] = 6;
	EXPECT_FALSE(bus_powered());
	// Without power the transfer does not run.
	veh[0].engn_type[0] = 0;
	flt[0].fail_stat[44] = 0;
	flt[0].m_fuel[0] = 50.0f, flt[0].m_fuel[1] = 100.0f;
	stg.fuel_tank_xfr = 1;
	SYSTEMS_check();
	EXPECT_FLOAT_EQ(flt[0].m_fuel[0], 50.0f);
	stg.battery = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	SYSTEMS_check();
	// One 0.02 s pass moves 300 x 0.001 x 0.02 = 0.006 kg into the emptier tank; the total stays
	// 150 because the other tank gives it.
	EXPECT_NEAR(flt[0].m_fuel[0], 50.0f + 300.0f * 0.001f * 0.02f, 1e-4f);
	EXPECT_NEAR(flt[0].m_fuel_total, 150.0f, 1e-3f);
}

TEST_F(Systems, DumpingDrainsEveryTankWithinItsLimits)
{
	flt[0].m_fuel[0] = flt[0].m_fuel[1] = 150.0f;
	stg.dumping_fuel = 1;
	for (int i = 0; i < 50 * 300; i++) SYSTEMS_check();
	EXPECT_NEAR(flt[0].m_fuel_total, 0.0f, 0.5f);
	EXPECT_EQ(flt[0].m_fuel[2], 0.0f);
	veh[0].num_tanks = 0;  // no tanks: nothing to share out
	SYSTEMS_check();
	EXPECT_TRUE(std::isfinite(flt[0].m_fuel[0]));
}

TEST_F(Systems, HydraulicsBleedDownAfterAFailure)
{
	SYSTEMS_check();
	EXPECT_FLOAT_EQ(rel.hyd_rat, 0.75f) << "without powered controls";
	veh[0].ff_hydraulic = 1;
	veh[0].RSC_redline_ENGN = 300.0f;
	flt[0].ENGN_tacrad[0] = 60.0f;  // 3 x 0.2 = 0.6
	SYSTEMS_check();
	EXPECT_NEAR(rel.hyd_rat, 0.6f, 1e-5f);
	flt[0].fail_stat[45] = 6;
	// The pressure falls with the clock, not the passes: one check after 90 s takes 0.6 to 0.3,
	// the next reaches zero after 180 s.
	mnw.totl_time += 90.0f;
	SYSTEMS_check();
	EXPECT_NEAR(rel.hyd_rat, 0.3f, 1e-4f);
	mnw.totl_time += 90.0f;
	SYSTEMS_check();
	EXPECT_NEAR(rel.hyd_rat, 0.0f, 1e-4f);
	veh[0].RSC_redline_ENGN = 0.0f;  // a zero red line gives no power, never a NaN
	veh[0].Vne_kts = 0.0f;
	SYSTEMS_check();
	EXPECT_TRUE(std::isfinite(rel.hyd_rat));
	EXPECT_EQ(rel.RAT_on, 1);
}

TEST_F(Systems, VacuumFromThePropellerEngines)
{
	veh[0].num_engines = 2;
	veh[0].RSC_redline_ENGN = 100.0f;
	con.lcl_sig = 0.81f;
	flt[0].ENGN_tacrad[0] = 20.0f;
	SYSTEMS_check();
	EXPECT_NEAR(flt[0].vacuum, 0.512f, 0.001f);
	// The stopped second engine had held the reading down to 0.512; with only the turning one
	// counted it rises to 0.569.
	veh[0].num_engines = 1;
	SYSTEMS_check();
	EXPECT_NEAR(flt[0].vacuum, 0.569f, 0.001f);
	flt[0].fail_stat[0] = 6;
	SYSTEMS_check();
	EXPECT_EQ(flt[0].vacuum, 0.0f);
}

TEST_F(Systems, AnnunciatorTestLightsEverythingAndRenewsTheMasters)
{
	stg.annunciator_test_timeout = mnw.totl_time + 5.0f;
	SYSTEMS_check();
	for (int k = 0; k < 18; k++) EXPECT_EQ(stg.ann_code[k], 511) << k;
	// The masters are held two 0.02 s passes ahead, so they stay lit only while the test keeps
	// renewing them.
	EXPECT_FLOAT_EQ(stg.master_caution_timeout, mnw.totl_time + 0.04f);
	EXPECT_FLOAT_EQ(stg.master_warning_timeout, mnw.totl_time + 0.04f);
	stg.annunciator_test_timeout = 0.0f;
	stg.fuel_pump[0] = 1;
	stg.generator[0] = 1;
	flt[0].ENGN_gen_amp[0] = 10.0f;
	flt[0].vacuum = 1.0f;
	mnw.totl_time += 1.0f;
	SYSTEMS_check();
	EXPECT_EQ(stg.ann_code[13], 1) << "engine 1 stopped: inverter";
	EXPECT_EQ(stg.ann_code[6], 1) << "tanks empty";
}

TEST_F(Systems, UnpressurisedCabinFollowsTheAircraft)
{
	flt[0].dob_ele = 3048.0;
	flt[0].Vh_fpm = 500.0f;
	SYSTEMS_check();
	EXPECT_NEAR(stg.cabin_alt_act_ft, 10000.0f, 1.0f);
	EXPECT_FLOAT_EQ(stg.cabin_vvi_act_fpm, 500.0f);
	// Pressurised with the bleed air off: the cabin climbs to the outside without a rate limit.
	veh[0].max_press_diff = 8.0f;
	stg.bleed_air_on = 0;
	stg.cabin_alt_act_ft = 2000.0f;
	stg.cabin_vvi_set_fpm = 500.0f;
	SYSTEMS_check();
	// 3048 m is 10000 ft, so the cabin is 8000 ft below the outside; six times that a minute is
	// 48000 fpm, far beyond the 500 set.
	EXPECT_NEAR(stg.cabin_vvi_act_fpm, 6.0f * 8000.0f, 10.0f);
}
