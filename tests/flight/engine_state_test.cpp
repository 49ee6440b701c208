// Engine state per sub-step: fuel from the tanks, combustion, the engine's air, the spools and
// shaft torque, starter, oil and battery loads, and the generator share.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/PROPEL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// A running single-engine aircraft of the given engine kind, on the runway in standard air.
class EngineState : public ::testing::Test {
protected:
	void SetUp() override { start(0); }

	// Builds the whole world anew, so a test can call it again for each case and nothing from the
	// previous case carries over. Whatever a test changes must be set after this call; what it set
	// before is not to be relied on.
	void start(int kind)
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		veh_struct& v = veh[0];
		v.engn_type[0] = kind;
		v.RSC_idlespeed_ENGN = 70.0f;
		v.RSC_redline_ENGN = 280.0f;
		v.trq_max_eng = 400.0f;
		v.MP_max = 29.0f;
		v.power_max = 120000.0f;
		v.thrust_max = 120000.0f;
		v.face_jet = 3.0f;
		v.SFC[0] = 1e-7f;
		v.idle_rat[0] = v.idle_rat[1] = 1.0f;
		v.fuel_intro_time_prop = 1.0f;
		v.fuel_intro_time_jet = 2.0f;
		v.spool_time_jet = 5.0f;
		v.starter_rat = 1.0f;
		v.battery_rat = 1.0f;
		v.max_mach_eff = 5.0f;
		v.max_EGT = 1500.0f;
		v.max_ITT = 1400.0f;
		v.max_CHT = 450.0f;
		v.max_OILT = 220.0f;
		v.max_OILP = 90.0f;
		fh::place(0, 0.0, 1.2, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 1);
		fh::engines_running();
		// All the fuel goes into tank 0, so a draw shows up as a plain difference from 50.
		flt[0].m_fuel[0] = flt[0].m_fuel[1] = flt[0].m_fuel[2] = 0.0f;
		flt[0].m_fuel[0] = 50.0f;
		// The tests turn call counts into time with this step: 50 calls make one second, 1000 make
		// 20 s and 6000 make 120 s. Changing it shifts the expected results of those loops.
		mnw.prd_FM = 0.02f;
		// With the one-second flag down no fuel is drawn, so tests that are not about tanks keep a
		// constant fuel load. The fuel tests raise it themselves.
		mnw.puff1 = 0;
		con.lcl_sig = 1.0f;
	}

	flt_struct& f = flt[0];
};

TEST_F(EngineState, FullestTankFeedsAndOnlyTankOneToFourSelect)
{
	// Selectors 1 to 3 name tanks 0 to 2 and 4 asks for the fullest. The other values, negative
	// and huge ones included, must give no tank at all rather than be used as an index.
	struct Case {
		int sel;
		int tank;  // -1: none, no fuel, no combustion
	} cases[] = {{4, 1}, {1, 0}, {2, 1}, {3, 2}, {0, -1}, {5, -1}, {-3, -1}, {1000000, -1}};
	for (const Case& c : cases) {
		start(0);
		// Tanks 1 and 2 tie at 30, so the selector 4 case also settles that the lower index wins.
		float tanks[3] = {10.0f, 30.0f, 30.0f};
		for (int t = 0; t < 3; t++) f.m_fuel[t] = tanks[t];
		stg.fuel_tank_sel = c.sel;
		// The flow has to be set before the call, because the draw takes one second's worth of the
		// stored flow: 30 - 0.02 = 29.98 in the feeding tank.
		f.ENGN_FF_kgs[0] = 0.02f;
		mnw.puff1 = 1;
		init_engine_specs(0, 1);
		for (int t = 0; t < 3; t++)
			EXPECT_FLOAT_EQ(f.m_fuel[t], tanks[t] - (t == c.tank ? 0.02f : 0.0f)) << "selector " << c.sel;
		EXPECT_EQ(f.ENGN_burning_fuel[0], c.tank >= 0 ? 1 : 0) << "selector " << c.sel;
	}
}

TEST_F(EngineState, EmptySelectedTankIsNoSourceAndTanksNeverGoNegative)
{
	f.m_fuel[0] = 0.0f;
	f.m_fuel[1] = 0.01f;
	// Selector 1 means tank 0, which is empty. Tank 1 still holds fuel, but the engine must go out
	// rather than fall back on it.
	stg.fuel_tank_sel = 1;
	mnw.puff1 = 1;
	init_engine_specs(0, 1);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
	stg.fuel_tank_sel = 2;
	f.ENGN_FF_kgs[0] = 0.05f;
	init_engine_specs(0, 1);
	// A draw of 0.05 from a tank holding 0.01 must stop at exactly zero, not at -0.04.
	EXPECT_EQ(f.m_fuel[1], 0.0f);
}

TEST_F(EngineState, LoadedExternalTankFeedsFirst)
{
	veh_struct& v = veh[0];
	// Fills one weapon slot. Full mass 150 less full fuel 100 leaves 50 for the empty tank, which
	// the total mass check below relies on.
	auto tank = [&](int s, int type, float fuel) {
		v.wpn[s].type = type;
		v.wpn[s].fuel_warhead_mass_now = fuel;
		v.wpn[s].fuel_warhead_mass_max = 100.0f;
		v.wpn[s].total_weapon_mass_max = 150.0f;
	};
	tank(2, 23, 40.0f);
	tank(5, 23, 60.0f);
	tank(6, 23, 90.0f);  // released: no longer feeds
	v.wpn[6].free_flyer = v.wpn[6].action_mode = 1;
	tank(7, 12, 95.0f);  // not a fuel tank
	tank(9, 23, 60.0f);  // as full as slot 5: the lower slot feeds
	// The selector points at tank 0, which has fuel of its own; that it still holds 50 afterwards
	// shows that the external tank comes before the selector.
	stg.fuel_tank_sel = 1;
	f.ENGN_FF_kgs[0] = 0.5f;
	mnw.puff1 = 1;
	init_engine_specs(0, 1);
	EXPECT_FLOAT_EQ(v.wpn[5].fuel_warhead_mass_now, 59.5f);
	// The total must follow the fuel that is left: 150 - 100 + 59.5 = 109.5. The test never sets
	// this field, so the value has to come from the draw.
	EXPECT_FLOAT_EQ(v.wpn[5].total_weapon_mass_now, 109.5f);
	EXPECT_FLOAT_EQ(v.wpn[9].fuel_warhead_mass_now, 60.0f);
	EXPECT_FLOAT_EQ(v.wpn[2].fuel_warhead_mass_now, 40.0f);
	EXPECT_FLOAT_EQ(f.m_fuel[0], 50.0f);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
}

TEST_F(EngineState, FuelTakenOnlyOnTheOneSecondFlagInTheFirstSubStep)
{
	// The draw needs both the caller's burn argument and the one-second flag; either one alone
	// leaves the tank at 50.
	struct Case {
		int burn, puff1;
		bool taken;
	} cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}};
	for (const Case& c : cases) {
		start(0);
		f.ENGN_FF_kgs[0] = 0.03f;
		mnw.puff1 = c.puff1;
		init_engine_specs(0, c.burn);
		EXPECT_FLOAT_EQ(f.m_fuel[0], c.taken ? 49.97f : 50.0f) << c.burn << " " << c.puff1;
	}
}

TEST_F(EngineState, CarburettorIceStopsOnlyACarburettedEngine)
{
	for (int kind : {0, 1}) {
		start(kind);
		f.ENGN_carb_ice[0] = 0.6f;
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], kind == 0 ? 0 : 1) << "kind " << kind;
		// The burning ratio drops to zero within the one call that loses combustion; it does not
		// fade over the fuel introduction time.
		EXPECT_EQ(f.ENGN_burning_rat[0], kind == 0 ? 0.0f : 1.0f);
	}
	start(0);
	// Exactly 0.5 still burns, so the limit lies above this value and 0.6 is past it.
	f.ENGN_carb_ice[0] = 0.5f;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
}

TEST_F(EngineState, CombustionNeedsSparkSpeedMixtureAndAWorkingEngine)
{
	// The setters are lambdas without captures so that they convert to plain function pointers,
	// which is why they write to flt[0] and not to the fixture's f. Two limits are bracketed
	// closely: with sigma near 1 the lean limit is about 0.5, between 0.49 and 0.51, and a quarter
	// of the idle speed is 70 / 4 = 17.5 rad/s, just above the 17 that is set.
	struct Case {
		const char* what;
		void (*set)();
		int burning;
	} cases[] = {
	    {"running", [] {}, 1},
	    {"lean below sigma - 0.5", [] { flt[0].CONT_mixt[0] = 0.49f; }, 0},
	    {"just rich enough", [] { flt[0].CONT_mixt[0] = 0.51f; }, 1},
	    {"magnetos off", [] { flt[0].CONT_ignition[0] = 0; }, 0},
	    {"one magneto", [] { flt[0].CONT_ignition[0] = 1; }, 1},
	    {"below a quarter of idle speed", [] { flt[0].ENGN_tacrad[0] = 17.0f; }, 0},
	    {"engine failed", [] { flt[0].fail_stat[54] = 6; }, 0},
	    {"engine separated", [] { flt[0].fail_stat[62] = 6; }, 0},
	    {"both pumps failed or off", [] { flt[0].fail_stat[110] = 6; stg.fuel_pump[0] = 0; }, 0},
	    {"boost pump alone", [] { flt[0].fail_stat[110] = 6; }, 1},
	    {"mixture cut off", [] { flt[0].CONT_mixt[0] = 0.02f; }, 0},
	};
	for (const auto& c : cases) {
		// Failures and switches set by one case would otherwise still hold in the next.
		start(1);
		c.set();
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], c.burning) << c.what;
	}
	// The starter closes the magnetos of a switched-off engine.
	start(1);
	f.CONT_ignition[0] = 0;
	// start_time is the moment the starter lets go, not the moment it was pressed: the starter
	// runs while the clock is behind it.
	stg.start_time[0] = mnw.totl_time + 5.0f;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.CONT_ignition[0], 3);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
}

TEST_F(EngineState, LitTurbineBurnsWithoutItsIgniter)
{
	// The steps for one kind build on each other, since the burning flag left by one call decides
	// whether the next may go on without the igniter. Do not restart the engine between them.
	for (int kind : {2, 4, 5, 8}) {
		start(kind);
		stg.igniter[0] = 0;
		f.ENGN_N2_[0] = 40.0f;
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], 1) << "kind " << kind;
		f.ENGN_N2_[0] = 0.5f;  // spun down below 1 %
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], 0) << "kind " << kind;
		f.ENGN_N2_[0] = 40.0f;  // once out it stays out without the igniter
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], 0) << "kind " << kind;
		stg.igniter[0] = 1;
		init_engine_specs(0, 0);
		EXPECT_EQ(f.ENGN_burning_fuel[0], 1) << "kind " << kind;
	}
}

TEST_F(EngineState, ShockRatioAndMachLimitOfAJet)
{
	start(4);
	f.Mach = 2.0f;
	init_engine_specs(0, 0);
	float below_shock = 1.0f + 0.2f;  // low bypass gains 0.2 at Mach 1 and above
	// The second factor is the normal shock density ratio for air, 2.4 M² / (0.4 M² + 2). At Mach
	// 2 that is 9.6 / 3.6 = 2.667, and with the 1.2 gain sigma comes to 3.2.
	EXPECT_NEAR(f.ENGN_sigma[0], below_shock * 2.4f * 4.0f / 3.6f, 1e-4f);
	EXPECT_NEAR(2.4f * 4.0f / 3.6f, 2.667f, 1e-3f);
	veh[0].max_mach_eff = 1.5f;  // 0.5 past the inlet's limit
	init_engine_specs(0, 0);
	EXPECT_NEAR(f.ENGN_sigma[0], below_shock * 2.4f * 4.0f / 3.6f / 3.5f, 1e-4f);
	start(5);
	f.Mach = 0.8f;
	init_engine_specs(0, 0);
	// This kind loses half the Mach number instead of gaining: 1 - 0.4 = 0.6.
	EXPECT_NEAR(f.ENGN_sigma[0], 1.0f - 0.8f * 0.5f, 1e-5f);
	start(3);
	con.lcl_sig = 0.3f;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_sigma[0], 1.0f);  // the electric motor needs no air
}

TEST_F(EngineState, PistonAirDensityWithBoostHeatIceAndMagnetos)
{
	start(0);
	veh[0].max_boost_pas_prop = 30397.5f;  // 0.3 of an atmosphere
	con.lcl_sig = 0.5f;
	f.Qstatic = 0.0f;
	init_engine_specs(0, 0);
	// 30397.5 / 101325 = 0.3, added to the local density of 0.5.
	EXPECT_NEAR(f.ENGN_sigma[0], 0.8f, 1e-5f);  // turbo boost makes up 0.3
	con.lcl_sig = 0.9f;
	f.Qstatic = 1350.0f;
	init_engine_specs(0, 0);
	// 0.9 plus 0.3 of boost plus 0.01 of ram would be 1.21, and the result is held to 1.
	EXPECT_NEAR(f.ENGN_sigma[0], 1.0f, 1e-5f);  // boost only up to sea level
	con.lcl_sig = 1.0f;
	f.Qstatic = 2702.0f;
	f.CONT_heat[0] = 1.0f;
	f.ENGN_carb_ice[0] = 0.2f;
	f.CONT_ignition[0] = 2;
	f.inlet_ice = 0.1f;
	init_engine_specs(0, 0);
	float ram = 2702.0f * 0.75f / 101325.0f;
	// Ram pressure alone may pass sea level, here 1.02, because the limit applies to the boost.
	// Full carburettor heat then leaves 0.9, ice of 0.2 leaves 0.8, a single magneto 0.85 and
	// inlet ice of 0.1 leaves 0.9, for about 0.562 in all.
	EXPECT_NEAR(f.ENGN_sigma[0], (1.0f + ram) * 0.9f * 0.8f * 0.85f * 0.9f, 1e-5f);
}

TEST_F(EngineState, FreeTurbineTorqueWithTheShaftHeld)
{
	start(2);
	f.ENGN_tacrad[0] = 0.0f;
	f.ENGN_burning_fuel[0] = 0;
	f.ENGN_burning_rat[0] = 0.0f;
	f.ENGN_N1_[0] = 0.0f;
	f.AV_msc = 0.0f;
	f.m_fuel[0] = 0.0f;  // nothing lights
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_N1_[0], 0.0f);
	EXPECT_EQ(f.ENGN_TRQ_nm[0], 0.0f);

	start(2);
	f.ENGN_tacrad[0] = 0.0f;
	f.ENGN_N1_[0] = 80.0f;
	init_engine_specs(0, 0);
	// N1 is read back after the call because the spool moves during the sub-step and the torque
	// follows its new value. At 80 % and sigma 1 the cubic law would give 1.51 * 0.512 * 400,
	// about 309 Nm.
	float n1 = f.ENGN_N1_[0] / 100.0f;
	EXPECT_GT(n1, 0.5f);
	EXPECT_NEAR(f.ENGN_TRQ_nm[0], 1.51f * n1 * n1 * n1 * 400.0f * f.ENGN_sigma[0], 0.01f);
	EXPECT_EQ(f.ENGN_N2_[0], 0.0f);  // the power turbine turns with the held shaft
}

TEST_F(EngineState, PistonTorqueAndSpeeds)
{
	start(0);
	f.ENGN_tacrad[0] = 280.0f;  // at the red line
	f.CONT_thro_use[0] = 1.0f;
	init_engine_specs(0, 0);
	EXPECT_FLOAT_EQ(f.ENGN_N1_[0], 100.0f);
	EXPECT_FLOAT_EQ(f.ENGN_N2_[0], 100.0f);
	float sig = f.ENGN_sigma[0];
	// Best-power mixture at the red line is 0.8 when sigma is 1, so full rich is 0.2 over. Too
	// rich costs 0.1 per unit, leaving 0.98, while too lean costs twice the square. Drive 1.274
	// less drag 0.3 gives 0.974 of the maximum torque, about 390 Nm.
	float best = sig - 0.4f + 0.2f;
	float dm = 1.0f - best;
	float powr = dm > 0.0f ? 1.0f - 0.1f * dm : 1.0f - 2.0f * dm * dm;
	float driv = 1.3f * 1.0f * powr * sig;
	float drag = 0.15f + 0.15f * sig;
	EXPECT_NEAR(f.ENGN_TRQ_nm[0], (driv - drag) * 400.0f, 0.5f);
	EXPECT_GT(f.ENGN_TRQ_nm[0], 0.0f);
	f.fail_stat[102] = 6;  // oil pump gone: lubrication drains over 240 s
	for (int k = 0; k < 6000; k++) init_engine_specs(0, 0);
	float lube = f.ENGN_oil_lube_rat[0];
	// 6000 calls are 120 s, half of the 240 s drain. The lost half then costs 0.5 * 10 * 400 =
	// 2000 Nm, so the engine brakes its shaft hard.
	EXPECT_NEAR(lube, 0.5f, 1e-3f);
	EXPECT_NEAR(f.ENGN_TRQ_nm[0], (driv - drag - (1.0f - lube) * 10.0f) * 400.0f, 0.5f);
}

// A jet on its starter lights, spools to idle, and runs down when its fuel is cut.
TEST_F(EngineState, JetStartsToIdleOnTheStarterAndRunsDownOnFuelCut)
{
	start(5);
	f.ENGN_N1_[0] = f.ENGN_N2_[0] = 0.0f;
	f.ENGN_burning_fuel[0] = 0;
	f.ENGN_burning_rat[0] = 0.0f;
	f.CONT_thro_use[0] = 0.0f;
	// The starter compares the clock with start_time, so the test sets the clock itself and moves
	// it along with t in both loops.
	mnw.totl_time = 0.0f;
	stg.start_time[0] = 30.0f;
	float dt = mnw.prd_FM;
	float t = 0.0f, lit_at = -1.0f;
	for (; t < 30.0f; t += dt) {
		mnw.totl_time = t;
		init_engine_specs(0, 0);
		if (lit_at < 0.0f && f.ENGN_burning_fuel[0]) lit_at = t;
	}
	EXPECT_GT(lit_at, 0.0f);
	EXPECT_LT(lit_at, 5.0f);
	float idle_on_starter = f.ENGN_N2_[0];
	// From 30 s on the starter is out, and the engine has to hold idle on its own combustion.
	for (; t < 90.0f; t += dt) {
		mnw.totl_time = t;
		init_engine_specs(0, 0);
	}
	float idle = f.ENGN_N2_[0];
	EXPECT_GT(idle, 40.0f);
	EXPECT_LT(idle, 80.0f);
	EXPECT_NEAR(idle, idle_on_starter, 15.0f);
	for (int k = 0; k < 50; k++) init_engine_specs(0, 0);
	EXPECT_NEAR(f.ENGN_N2_[0], idle, 0.5f);  // settled at idle
	EXPECT_GT(f.ENGN_EGT[0], 0.0f);

	f.CONT_mixt[0] = 0.0f;  // fuel cut
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 0);
	EXPECT_EQ(f.ENGN_burning_rat[0], 0.0f);
	float prev = f.ENGN_N2_[0];
	for (int k = 0; k < 2000; k++) {
		init_engine_specs(0, 0);
		// The spool may only fall once the fuel is cut; the small allowance is for rounding.
		// ASSERT ends the test at the first rise instead of reporting up to 2000 of them.
		ASSERT_LE(f.ENGN_N2_[0], prev + 1e-4f);
		prev = f.ENGN_N2_[0];
	}
	EXPECT_LT(f.ENGN_N2_[0], 0.3f * idle);
	// N1 is tied to N2 by a cube: an N2 of 20 % gives an N1 of 0.8 %.
	EXPECT_NEAR(f.ENGN_N1_[0], std::pow(f.ENGN_N2_[0] / 100.0f, 3.0f) * 100.0f, 1e-3f);
}

TEST_F(EngineState, StarterTorqueTurnsAStoppedPiston)
{
	start(0);
	veh[0].trans_loss = 0.05f;
	f.ENGN_tacrad[0] = 0.0f;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_TRQ_nm[0], 0.0f);
	stg.start_time[0] = mnw.totl_time + 2.0f;
	init_engine_specs(0, 0);
	EXPECT_NEAR(f.ENGN_TRQ_nm[0], 0.4f * 400.0f, 1e-3f);  // trans_loss + 0.35, full battery
	// Negative means discharge. The shares are the base load, the avionics, the inverters and 0.75
	// for the starter, 0.757 together at a battery rating of 1.
	EXPECT_NEAR(f.ENGN_bat_amp[0], -(0.001f + 0.001f + 0.005f + 0.75f), 1e-5f);
	f.fail_stat[44] = 6;  // no bus: no starter, no load
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_TRQ_nm[0], 0.0f);
	EXPECT_EQ(f.ENGN_bat_amp[0], 0.0f);
}

TEST_F(EngineState, BatteryLoadsBySwitch)
{
	start(0);
	stg.inverter[0] = stg.inverter[1] = 0;
	stg.avionics = 0;
	// Loads are divided by the battery rating, so half a rating doubles them: the base load of
	// 0.001 reads as 0.002.
	veh[0].battery_rat = 0.5f;
	init_engine_specs(0, 0);
	EXPECT_NEAR(f.ENGN_bat_amp[0], -0.001f * 2.0f, 1e-6f);
	struct Case {
		const char* what;
		void (*set)();
		float share;
	} cases[] = {
	    {"avionics", [] { stg.avionics = 1; }, 0.001f},
	    {"all ice", [] { stg.ice_all = 1; }, 0.02f},
	    {"pitot heat", [] { stg.ice_pitot_heat = 1; }, 0.02f},
	    {"auto ignite", [] { stg.ice_auto_ignite = 1; }, 0.05f},
	    {"inlet heat", [] { stg.ice_inlet_heat = 1; }, 0.05f},
	    {"prop heat", [] { stg.ice_prop_heat = 1; }, 0.05f},
	    {"surface heat", [] { stg.ice_surf_heat = 1; }, 0.05f},
	    {"window heat", [] { stg.ice_window_heat = 1; }, 0.05f},
	    {"inverter 1", [] { stg.inverter[0] = 1; }, 0.005f},
	    {"inverter 2", [] { stg.inverter[1] = 1; }, 0.005f},
	    {"both inverters count once", [] { stg.inverter[0] = stg.inverter[1] = 1; }, 0.005f},
	    {"nav lights", [] { flt[0].nav_lite = 1; }, 0.005f},
	    {"beacon", [] { flt[0].bea_lite = 1; }, 0.005f},
	    {"strobes", [] { flt[0].str_lite = 1; }, 0.05f},
	    {"landing lights", [] { flt[0].lan_lite = 1; }, 0.05f},
	    {"taxi lights", [] { flt[0].tax_lite = 1; }, 0.05f},
	};
	// This loop does not restart the engine, so it clears every switch in the table by hand. A
	// load added to the table needs clearing here too, or it leaks into the cases after it.
	for (const auto& c : cases) {
		stg.avionics = stg.ice_all = stg.ice_pitot_heat = stg.ice_auto_ignite = 0;
		stg.ice_inlet_heat = stg.ice_prop_heat = stg.ice_surf_heat = stg.ice_window_heat = 0;
		stg.inverter[0] = stg.inverter[1] = 0;
		f.nav_lite = f.bea_lite = f.str_lite = f.lan_lite = f.tax_lite = 0;
		c.set();
		init_engine_specs(0, 0);
		EXPECT_NEAR(f.ENGN_bat_amp[0], -2.0f * (0.001f + c.share), 1e-6f) << c.what;
	}
}

TEST_F(EngineState, BusWithoutEnginesLooksAtSlotZero)
{
	start(4);
	veh[0].num_engines = 0;
	stg.battery = 1;
	f.ENGN_bat_volt[0] = 0.05f;  // slot 0 alone is below the bus's threshold
	init_engine_specs(0, 0);
	// Zero current is how the test sees a dead bus, since a live one carries at least the base
	// load.
	EXPECT_EQ(f.ENGN_bat_amp[0], 0.0f);
	f.ENGN_bat_volt[0] = 0.5f;
	init_engine_specs(0, 0);
	EXPECT_LT(f.ENGN_bat_amp[0], 0.0f);
	// Battery off: the turbines' generators feed the bus by their N1.
	veh[0].num_engines = 1;
	stg.battery = 0;
	f.ENGN_N1_[0] = 1.0f;
	stg.generator[0] = 0;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_bat_amp[0], 0.0f);
	stg.generator[0] = 1;
	f.ENGN_N1_[0] = 60.0f;
	init_engine_specs(0, 0);
	EXPECT_LT(f.ENGN_bat_amp[0], 0.0f);
}

// The share rises as N1 / 20 and stays at 1 from 20 % on. Kinds 6 and 7 give their full share
// without N1, but the switch and the failure still cut the output to zero.
TEST_F(EngineState, GeneratorShare)
{
	struct Case {
		int kind;
		float n1;
		int switched, failed;
		float avail;
	} cases[] = {{5, 10.0f, 1, 0, 0.5f}, {5, 20.0f, 1, 0, 1.0f}, {5, 90.0f, 1, 0, 1.0f},
	             {0, 0.0f, 1, 0, 0.0f},  {6, 0.0f, 1, 0, 1.0f},  {7, 0.0f, 1, 0, 1.0f},
	             {5, 90.0f, 0, 0, 0.0f}, {5, 90.0f, 1, 1, 0.0f}, {6, 0.0f, 0, 0, 0.0f}};
	for (const auto& c : cases) {
		veh[0].engn_type[0] = c.kind;
		f.ENGN_N1_[0] = c.n1;
		stg.generator[0] = c.switched;
		f.fail_stat[118] = c.failed ? 6 : 0;
		EXPECT_FLOAT_EQ(gen_avail(0), c.avail) << c.kind << " " << c.n1;
	}
}

TEST_F(EngineState, OilPressureFollowsThePump)
{
	start(5);
	f.ENGN_OILP[0] = 0.0f;
	for (int k = 0; k < 1000; k++) init_engine_specs(0, 0);
	float n2 = f.ENGN_N2_[0] / 100.0f;
	// Twenty seconds let the pressure settle at half the maximum times the root of N2; an N2 of 64
	// % would give 90 * 0.5 * 0.8 = 36.
	EXPECT_NEAR(f.ENGN_OILP[0], 90.0f * 0.5f * std::sqrt(n2), 1.0f);
	EXPECT_EQ(f.ENGN_oil_lube_rat[0], 1.0f);
	f.fail_stat[102] = 6;
	float p = f.ENGN_OILP[0];
	init_engine_specs(0, 0);
	// Without the pump the pressure loses a share dt of itself per sub-step, a decay with a time
	// constant of one second, while lubrication drains far more slowly, by dt / 240.
	EXPECT_NEAR(f.ENGN_OILP[0], p * (1.0f - 0.02f), 1e-3f);
	EXPECT_NEAR(f.ENGN_oil_lube_rat[0], 1.0f - 0.02f / 240.0f, 1e-6f);
}

TEST_F(EngineState, FuelFlowLagsTowardTheBurnOfLastSubStepsPower)
{
	start(0);
	f.ENGN_power[0] = 90000.0f;
	f.ENGN_FF_kgs[0] = 0.0f;
	for (int k = 0; k < 500; k++) init_engine_specs(0, 0);
	EXPECT_GT(f.ENGN_FF_kgs[0], 0.0f);
	net.getting_ff = 1;  // flows from outside are left alone
	f.ENGN_FF_kgs[0] = 1.234f;
	init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_FF_kgs[0], 1.234f);
	net.getting_ff = 0;
	start(3);
	f.ENGN_power[0] = 90000.0f;
	for (int k = 0; k < 50; k++) init_engine_specs(0, 0);
	EXPECT_EQ(f.ENGN_FF_kgs[0], 0.0f);  // electric
	// For the electric motor the burning flag means that it is running, even though its fuel flow
	// stays at exactly zero.
	EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
}

TEST_F(EngineState, ManifoldPressureFromAmbientAtRestToRunning)
{
	struct Case {
		float tacrad, thro;
	} cases[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {35.0f, 0.5f}, {70.0f, 0.0f}, {280.0f, 1.0f}};
	for (const Case& c : cases) {
		start(1);
		f.ENGN_tacrad[0] = c.tacrad;
		f.CONT_thro_use[0] = c.thro;
		for (int k = 0; k < 1000; k++) init_engine_specs(0, 0);  // 20 s: the lag has settled
		// The reading blends from ambient to running pressure by shaft speed over idle speed,
		// capped at 1. At 35 rad/s and half throttle the blend is half: with sigma 1 at 15 °C,
		// running pressure is 1.0375 * 0.65 * 29 = 19.56, and midway to 29.92 lies about 24.7.
		float r = c.tacrad / 280.0f, run = c.tacrad / 70.0f > 1.0f ? 1.0f : c.tacrad / 70.0f;
		float running = (1.05f - 0.1f * r) * (0.7f * c.thro + 0.3f) * 29.0f * f.ENGN_sigma[0] *
		                (con.sl_T_cel + 273.15f) / 288.15f;
		float shut = con.lcl_P_pas * con.pasto_hg;
		EXPECT_NEAR(f.ENGN_MPR[0], shut + run * (running - shut), 0.01f) << c.tacrad << " " << c.thro;
	}
	EXPECT_NEAR(con.lcl_P_pas * con.pasto_hg, 29.92f, 0.1f);  // inches of mercury near sea level
}

TEST_F(EngineState, DriveByWireSetsTheMixtureAndGovernsTheSpeed)
{
	struct Case {
		float tacrad;
		float gain;  // added to the effective throttle by the governor
	} cases[] = {{50.0f, 5.0f * 20.0f / 280.0f}, {150.0f, 0.0f}, {300.0f, 5.0f * -20.0f / 280.0f}};
	for (const Case& c : cases) {
		start(1);
		f.ENGN_tacrad[0] = c.tacrad;
		init_engine_specs(0, 0);
		// The first run, without drive by wire, is the reference for the torque difference checked
		// below.
		float plain = f.ENGN_TRQ_nm[0];
		float mixt = f.CONT_mixt[0];
		start(1);
		veh[0].drive_by_wire_EQ = 1;
		f.ENGN_tacrad[0] = c.tacrad;
		f.CONT_mixt[0] = mixt;
		init_engine_specs(0, 0);
		float r = c.tacrad / 280.0f;
		EXPECT_NEAR(f.CONT_mixt[0], f.ENGN_sigma[0] - 0.4f + 0.2f * r, 1e-5f);  // best power
		// Same mixture effects, only the throttle gained: the torque moves by the drive's share.
		float best = f.CONT_mixt[0], dm = mixt - best;
		float powr_plain = dm > 0.0f ? 1.0f - 0.1f * dm : 1.0f - 2.0f * dm * dm;
		float drive = std::pow(1.0f - std::fabs(r - 1.0f), 0.2f) * 1.3f * f.ENGN_sigma[0] * 400.0f;
		float eff = 0.23f;
		// Drag is the same in both runs and drops out of the difference. The governed run has
		// best-power mixture and so no mixture loss, while the plain run is scaled by powr_plain.
		EXPECT_NEAR(f.ENGN_TRQ_nm[0] - plain, drive * ((eff + c.gain) - eff * powr_plain), 0.05f)
		    << "speed " << c.tacrad;
	}
}

// Zeros in the engine's design values and in the air leave every engine quantity finite.
TEST_F(EngineState, ZeroDesignValuesGiveNoNaN)
{
	for (int kind = 0; kind <= 8; kind++) {
		start(kind);
		veh_struct& v = veh[0];
		// The zeros go in after start(), which would overwrite them. With a zero red line and the
		// shaft at 100 rad/s, a bare speed ratio would be infinite.
		v.RSC_redline_ENGN = v.RSC_idlespeed_ENGN = 0.0f;
		v.face_jet = 0.0f;
		v.spool_time_jet = 0.0f;
		v.fuel_intro_time_prop = v.fuel_intro_time_jet = 0.0f;
		v.max_EGT = v.max_CHT = 0.0f;
		v.drive_by_wire_EQ = 1;
		v.battery_rat = 0.0f;
		con.lcl_sig = 0.0f;
		con.lcl_r_met = 0.0f;
		con.lcl_P_pas = 0.0f;
		f.ENGN_tacrad[0] = 100.0f;
		// This and the pressure ratio are marker values, checked after the loop to show that
		// do_a_jet leaves them untouched when the jet has no face area.
		f.POINT_DVinc[0] = 12.0f;
		f.ENGN_EPR[0] = 1.3f;
		for (int k = 0; k < 20; k++) {
			init_engine_specs(0, k % 2 == 0);
			if (kind == 4 || kind == 5) do_a_jet(0);
		}
		const float vals[] = {f.ENGN_sigma[0], f.ENGN_MPR[0], f.ENGN_N1_[0], f.ENGN_N2_[0],
		                      f.ENGN_TRQ_nm[0], f.ENGN_FF_kgs[0], f.ENGN_EGT[0], f.ENGN_ITT[0],
		                      f.ENGN_CHT[0], f.ENGN_OILT[0], f.ENGN_OILP[0], f.ENGN_bat_amp[0],
		                      f.ENGN_burning_rat[0], f.POINT_thrust[0], f.POINT_DVinc[0],
		                      f.ENGN_EPR[0], f.ENGN_power[0], f.faxil_prop_acf};
		for (float x : vals) EXPECT_TRUE(std::isfinite(x)) << "kind " << kind;
		if (kind == 4 || kind == 5) {
			EXPECT_EQ(f.POINT_DVinc[0], 12.0f);  // no jet face: left as it was
			EXPECT_EQ(f.ENGN_EPR[0], 1.3f);
		}
	}
}

}  // namespace
