// The control step of the user's aircraft: the computer pilot's steering, climb and restarts,
// and the pilot's joystick axes with their remaps, lock-out and network channels.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct ControlStep : ::testing::Test {
	flt_struct& f = flt[0];
	veh_struct& v = veh[0];

	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&v);
		ctl::autopilot_tuning(&v, 30.0f);
		fh::place(0, 0.0, 600.0, 0.0, 0.0f, 0.0f, 0.0f, 40.0f, 1);
		ctl::systems_on();
		ctl::axes_clear();
		ctl::autopilot_at_rest();
		msc.ai_flys = 0;
	}
	void TearDown() override
	{
		vec_apt.clear();
		ctl::leave_at_rest();
	}
	// One runway of the given true heading at airport 0, chosen for the start.
	void one_runway(float psi_true)
	{
		vec_apt.clear();
		vec_apt.emplace_back();
		vec_apt[0].rwy.emplace_back();
		vec_apt[0].rwy[0].psi_true = psi_true;
		msc.loc_apt_wrl = 0;
		msc.lcl_rwy_ram = 0;
		msc.backwards = 0;
	}
};

TEST_F(ControlStep, ComputerPilotSteersTheTakeOffRollOntoTheRunwayHeading)
{
	one_runway(2.0f);
	env.mag_var = 0.0f;
	msc.ai_flys = 1;
	f.y_agl_mtr = 1.0f;
	f.psi_mag_act = 358.0f;
	f.R = 0.0f;
	// On the first frame heading hold engages and, without a heading selector, takes the
	// present heading; the computer pilot sets its own again on every frame.
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(mnw.YK_hdng, 1.0f);
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 2.0f);
	EXPECT_FLOAT_EQ(mnw.YK_hdng, 1.0f);  // 0.5 x 4 deg, held to full right pedal
	EXPECT_EQ(nav.mode_thro, 10);
	EXPECT_EQ(nav.mode_alt_, 17);
	EXPECT_EQ(nav.mode_hdng, 11);
	EXPECT_FLOAT_EQ(f.flap_rqst, 0.33f);
	EXPECT_EQ(f.gear_handle, 1);
	// From the runway's other end the heading turns round.
	msc.backwards = 1;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 182.0f);
}

// The held climb rate is a quarter of the speed in m/s (no knots factor on it), halved at 1.25
// Vref with full throttle on the climb.
TEST_F(ControlStep, ComputerPilotClimbRateFromSpeedHalvedAtOneAndAQuarterVref)
{
	msc.ai_flys = 1;
	f.y_agl_mtr = 600.0f;
	const float full = 0.25f * f.V_msc * con.msctofpm;
	const struct {
		const char* what;
		float vref_ratio, thro, expect;
	} cases[] = {
	    {"1.25 Vref at full throttle", 1.25f, 1.0f, 0.5f * full},
	    {"1.5 Vref at full throttle", 1.5f, 1.0f, full},
	    {"1.25 Vref at part throttle", 1.25f, 0.5f, full},
	};
	for (auto c : cases) {
		f.AV_sig_kts = c.vref_ratio * v.V_ref_ms * con.msctokts - 0.01f;
		f.CONT_thro_ref[0] = c.thro;
		update_with_fullsim1(0);  // the first frame's engagement takes the present values
		f.CONT_thro_ref[0] = c.thro;
		update_with_fullsim1(0);
		EXPECT_NEAR(nav.vvi_hold_fpm, c.expect, 0.01f * full) << c.what;
		EXPECT_EQ(nav.mode_alt_, 15) << c.what;
		EXPECT_GE(nav.alt_hold_ft_use, f.terrain_y_cg * con.mtrstoft + 3000.0f) << c.what;
	}
	// A zero reference speed gives the half.
	v.V_ref_ms = 0.0f;
	f.AV_sig_kts = -1.0f;
	f.CONT_thro_ref[0] = 1.0f;
	update_with_fullsim1(0);
	EXPECT_NEAR(nav.vvi_hold_fpm, 0.5f * full, 0.01f * full);
}

TEST_F(ControlStep, ComputerPilotRestartsAfterAFailure)
{
	one_runway(90.0f);
	vec_apt[0].rwy[0].len = 1500.0f;
	vec_apt[0].rwy[0].width = 30.0f;
	msc.ai_flys = 1;
	f.y_agl_mtr = 600.0f;
	update_with_fullsim1(0);
	EXPECT_GT(f.dob_y, 500.0);  // no failure: flies on
	f.fail_stat[12] = 6;
	update_with_fullsim1(0);
	EXPECT_EQ(f.fail_stat[12], 0) << "the new flight clears the failures";
}

TEST_F(ControlStep, GliderThrottleAxisWorksTheSpeedBrakes)
{
	v.num_engines = 0;
	v.sbrkEQ = 1;
	// The joystick reader assigns the axis afresh each frame; the remap moves it for one frame.
	for (float lever : {1.0f, 0.25f, 0.0f}) {
		mnw.assigned[4] = 1;
		mnw.axis[4] = lever;
		update_with_fullsim1(0);
		EXPECT_FLOAT_EQ(f.sbrk_rqst, 1.0f - lever) << "lever " << lever;
	}
	// A speed-brake axis of its own keeps the throttle axis off the brakes.
	mnw.joy_AXIS_use[3] = 13;
	mnw.assigned[4] = 1;
	mnw.axis[4] = 1.0f;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(f.sbrk_rqst, 1.0f);
}

TEST_F(ControlStep, HelicopterThrottleAxisMovesTheCollectiveNotTheThrottles)
{
	v.has_collective = 1;
	v.collective_en = 0;
	v.prop_type[0] = 3;
	v.min_pitch[0] = 0.0f;
	v.max_pitch[0] = 10.0f;
	f.CONT_prop_mode[0] = 1;
	f.CONT_thro_ref[0] = 0.3f;
	mnw.assigned[4] = 1;
	mnw.axis[4] = 0.5f;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[0], 5.0f);
	EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 0.3f);
}

TEST_F(ControlStep, RunningEngineComputerIgnoresTheThrottleAxis)
{
	v.has_FADECswitch = 1;
	stg.fadec_on[0] = 1;
	f.CONT_thro_ref[0] = 0.3f;
	mnw.assigned[4] = 1;
	mnw.axis[4] = 1.0f;
	update_with_fullsim1(0);
	EXPECT_NEAR(f.CONT_thro_ref[0], 0.3f, 0.01f);
	stg.fadec_on[0] = 0;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 1.0f);
}

TEST_F(ControlStep, AutothrottleLocksTheThrottleAxisOutOnlyWithPowerAndDirector)
{
	mnw.assigned[4] = 1;
	mnw.axis[4] = 1.0f;
	nav.mode_thro = 10;
	nav.asi_hold_kts_mac = AP_kias();
	const struct {
		const char* what;
		int fdir, inverter, locked;
	} cases[] = {
	    {"director on, inverter on", 1, 1, 1},
	    {"director off", 0, 1, 0},
	    {"no inverter", 1, 0, 0},
	};
	for (auto c : cases) {
		nav.mode_fdir = c.fdir;
		stg.inverter[0] = stg.inverter[1] = c.inverter;
		f.CONT_thro_ref[0] = 0.3f;
		mnw.assigned[4] = 1;
		update_with_fullsim1(0);
		if (c.locked) EXPECT_NEAR(f.CONT_thro_ref[0], 0.3f, mnw.prd_FM * v.ott_asi_ratio + 1e-6f) << c.what;
		else EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 1.0f) << c.what;
	}
}

TEST_F(ControlStep, NetworkPitchLeavesRollAndYawToTheJoystick)
{
	net.getting_ptch = 1;
	mnw.YK_ptch = -0.2f;
	for (int a = 1; a <= 3; a++) {
		mnw.assigned[a] = 1;
		mnw.axis[a] = 0.1f * (float)a;
	}
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(mnw.YK_ptch, -0.2f);
	EXPECT_FLOAT_EQ(mnw.YK_roll, 0.2f);
	EXPECT_FLOAT_EQ(mnw.YK_hdng, 0.3f);
	// Raw joystick values from the network hold all three.
	net.getting_ptch = 0;
	net.getting_rawjoy = 1;
	mnw.axis[2] = 0.9f;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(mnw.YK_roll, 0.2f);
	net.getting_rawjoy = 0;
}

TEST_F(ControlStep, PerEngineAxesAndTheFinalClamp)
{
	v.throt_max_REV = 0.5f;
	v.RSC_mingreen_PROP = 100.0f;
	v.RSC_redline_PROP = 250.0f;
	mnw.assigned[15] = mnw.assigned[19] = mnw.assigned[23] = 1;
	mnw.axis[15] = 0.8f;
	mnw.axis[19] = 0.5f;
	mnw.axis[23] = 0.6f;
	f.CONT_prop_mode[0] = 3;  // reverse: the lever's travel is the reverse limit
	mnw.YK_ptch = 3.0f;
	mnw.YK_roll = -2.0f;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 0.4f);
	EXPECT_FLOAT_EQ(f.CONT_prop_rsc[0], 175.0f);
	EXPECT_FLOAT_EQ(f.CONT_mixt[0], 0.6f);
	EXPECT_FLOAT_EQ(mnw.YK_ptch, 1.0f);
	EXPECT_FLOAT_EQ(mnw.YK_roll, -1.0f);
}

TEST_F(ControlStep, SingleLeverGivesThrottleAndPropellerFromTheSchedule)
{
	v.auto_rpm_EQ = 1;
	v.auto_omega_idle = 50.0f;
	v.auto_omega_open = 150.0f;
	v.auto_omega_fire = 250.0f;
	v.RSC_mingreen_ENGN = 50.0f;
	v.RSC_mingreen_PROP = 50.0f;
	v.RSC_redline_PROP = 250.0f;
	v.prop_type[0] = 1;
	mnw.assigned[4] = 1;
	mnw.axis[4] = 0.25f;
	update_with_fullsim1(0);
	EXPECT_FLOAT_EQ(f.CONT_thro_ref[0], 0.5f);
	EXPECT_NEAR(f.CONT_prop_rsc[0], 100.0f, 0.01f);
}

}  // namespace
