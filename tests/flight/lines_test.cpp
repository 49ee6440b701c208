// Lines and launch aids: the tow and winch line, the slung load, the arresting wire, the
// catapult and the tug's wake.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTSTAGE.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Lines : ::testing::Test {
	flt_struct& f = flt[0];
	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		fh::make_trainer(&veh[1]);
		fh::place(0, 0, 1000, 0, 0, 0, 0, 30, 0);
		f.m_total = 1000.0f;
		stg.tow_waiting = stg.tow_inprog = stg.win_waiting = stg.win_inprog = 0;
		stg.cat_waiting = stg.cat_inprog = stg.wired = 0;
		veh[0].tow_hook_Z = -2.0f;
		veh[0].win_hook_Y = -0.5f;
		// The module's own state starts over: no slung load, no winch under way.
		slung_load_stage();
		run_winch_idle();
	}
	void clear_totals()
	{
		f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
		f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
		f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
		f.L = f.M = f.N = 0.0f;
	}
	float prop_force() const
	{
		return sqrtf(sqr(f.faxil_prop_acf) + sqr(f.fside_prop_acf) + sqr(f.fnrml_prop_acf));
	}
	// A winch that waits resets its spin-up.
	void run_winch_idle()
	{
		int inprog = stg.win_inprog, waiting = stg.win_waiting;
		stg.win_inprog = 0;
		stg.win_waiting = 1;
		tow_winch_stage();
		stg.win_inprog = inprog;
		stg.win_waiting = waiting;
	}
	// The far end of the tow or winch line: len metres from the hook, ang degrees above the
	// horizontal, straight ahead of the (north-facing) aircraft.
	void set_tow_line(float len, float ang_up)
	{
		float a = ang_up * con.degtorad;
		float hook[3] = {0.0f, 1000.0f, -2.0f};
		for (int k = 0; k < 3; k++) env.tow_line[0][k] = hook[k];
		env.tow_line[1][0] = hook[0];
		env.tow_line[1][1] = hook[1] + len * sinf(a);
		env.tow_line[1][2] = hook[2] - len * cosf(a);
	}
};

TEST_F(Lines, TowTensionFromStretchAndClosingSpeed)
{
	struct {
		float len, v_glider, v_tug, ten;
	} cases[] = {
	    {30.0f, 30.0f, 30.0f, 1.0f},       // short line, matching speeds: the least pull
	    {55.0f, 30.0f, 30.0f, 1.0f},       // at its rest length
	    {60.0f, 30.0f, 30.0f, 5000.0f},    // 5 m stretched, times the glider's mass
	    {60.0f, 33.0f, 30.0f, 2000.0f},    // closing on the tug slackens it
	    {60.0f, 30.0f, 32.0f, 7000.0f},    // the tug pulling away tightens it
	};
	stg.tow_inprog = 1;
	for (auto c : cases) {
		clear_totals();
		set_tow_line(c.len, 0.0f);
		f.V_msc = c.v_glider;
		flt[1].V_msc = c.v_tug;
		tow_winch_stage();
		EXPECT_NEAR(prop_force(), c.ten, 1e-3f * c.ten) << c.len << " " << c.v_glider;
		EXPECT_NEAR(f.faxil_prop_acf, -c.ten, 1e-3f * c.ten);  // straight ahead: forward pull
		EXPECT_NEAR(f.M, 0.0f, 1e-3f);  // the hook on the axis pulls without pitching
	}
}

TEST_F(Lines, TowAnglesFollowThePullAndStayWithoutAxialForce)
{
	stg.tow_inprog = 1;
	f.V_msc = flt[1].V_msc = 30.0f;
	set_tow_line(60.0f, 10.0f);
	tow_winch_stage();
	// A pull forward and up: the vertical angle is atan(up / axial) with the axial negative.
	EXPECT_NEAR(env.tow_line_alph, -10.0f, 1e-3f);
	EXPECT_NEAR(env.tow_line_beta, 0.0f, 1e-3f);

	// A line straight out to the side has no axial pull: the last angles stand, finite.
	env.tow_line[1][0] = env.tow_line[0][0] + 60.0f;
	env.tow_line[1][1] = env.tow_line[0][1];
	env.tow_line[1][2] = env.tow_line[0][2];
	clear_totals();
	tow_winch_stage();
	EXPECT_GT(f.fside_prop_acf, 0.0f);
	EXPECT_EQ(f.faxil_prop_acf, 0.0f);
	EXPECT_TRUE(std::isfinite(env.tow_line_alph));
	EXPECT_NEAR(env.tow_line_alph, -10.0f, 1e-3f);
	EXPECT_NEAR(env.tow_line_beta, 0.0f, 1e-3f);
}

// Line shortened by one winch sub-step from a standing start at the given line angle.
float winch_step(Lines& t, float ang)
{
	t.run_winch_idle();
	t.clear_totals();
	stg.win_inprog = 1;
	stg.win_len = 0.0f;
	t.set_tow_line(400.0f, -ang);  // the winch lies below the glider
	tow_winch_stage();
	return -stg.win_len;
}

TEST_F(Lines, WinchHalvesItsSpeedPast45DegreesAndReleasesPast60)
{
	float dt = mnw.prd_FM;
	float full = winch_step(*this, 40.0f);
	EXPECT_NEAR(full, 45.0f * con.ktstomsc * 0.2f * dt * dt, 1e-6f);
	EXPECT_EQ(stg.win_inprog, 1);
	EXPECT_NEAR(winch_step(*this, 50.0f), 0.5f * full, 1e-7f);
	EXPECT_EQ(stg.win_inprog, 1);
	EXPECT_NEAR(winch_step(*this, 59.0f), 0.5f * full, 1e-7f);
	EXPECT_EQ(stg.win_inprog, 1);

	// At 61 degrees the glider lets go in that sub-step: no pull any more.
	winch_step(*this, 61.0f);
	EXPECT_EQ(stg.win_inprog, 0);
	EXPECT_EQ(prop_force(), 0.0f);
}

TEST_F(Lines, WinchSpinsUpOverFiveSecondsAndFeelsTheHeadwind)
{
	stg.win_inprog = 1;
	stg.win_len = 1000.0f;
	set_tow_line(900.0f, -20.0f);
	int steps = (int)lroundf(6.0f / mnw.prd_FM);
	for (int k = 0; k < steps; k++) tow_winch_stage();
	float before = stg.win_len;
	tow_winch_stage();
	EXPECT_NEAR(before - stg.win_len, 45.0f * con.ktstomsc * mnw.prd_FM, 1e-3f);
	// A 5 m/s wind from straight ahead takes 5 m/s off the reel speed.
	atm.wind_dir_true = 0.0f;
	atm.wind_spd_msc = 5.0f;
	before = stg.win_len;
	tow_winch_stage();
	EXPECT_NEAR(before - stg.win_len, (45.0f * con.ktstomsc - 5.0f) * mnw.prd_FM, 1e-3f);
}

// ---------------------------------------------------------------- slung load

struct Sling : Lines {
	const float load = 200.0f;
	void SetUp() override
	{
		Lines::SetUp();
		veh[0].jett_is_slung = 1;
		veh[0].jett_xyz[1] = -1.0f;
		f.m_jettison = load;
		f.jett_len = 10.0f;
	}
	// Hook of the level aircraft at (0, 20, 0); the load len metres straight below it.
	void hang(float len)
	{
		env.jet_line[0][0] = 0.0f;
		env.jet_line[0][1] = 20.0f;
		env.jet_line[0][2] = 0.0f;
		env.jet_line[1][0] = 0.0f;
		env.jet_line[1][1] = 20.0f - len;
		env.jet_line[1][2] = 0.0f;
		env.jet_vel[0] = env.jet_vel[1] = env.jet_vel[2] = 0.0f;
	}
};

TEST_F(Sling, TensionStaysWithinOneNewtonAndFiveLoadWeights)
{
	float w = load * con.g;
	// Rope lengths of consecutive sub-steps and the pull expected in each.
	struct {
		float len, ten;
	} steps[] = {
	    {8.0f, 1.0f},                                         // slack
	    {9.99f, 1.0f},                                        // still slack
	    {10.02f, (0.02f + 0.03f / mnw.prd_FM) * w * 5.0f},    // stretching: the rate adds
	    {10.02f, 0.02f * w * 5.0f},                           // held stretched
	    {15.0f, 5.0f * w},                                    // far stretched: five weights
	    {9.0f, 1.0f},                                         // slack again, its rate ignored
	};
	for (auto s : steps) {
		clear_totals();
		hang(s.len);
		slung_load_stage();
		// Straight down from a level aircraft: all of it pulls down.
		EXPECT_NEAR(f.fnrml_prop_acf, -s.ten, 1e-3f * s.ten + 1e-4f) << s.len;
		EXPECT_NEAR(prop_force(), s.ten, 1e-3f * s.ten + 1e-4f) << s.len;
	}
}

TEST_F(Sling, LoadSizeAndItsPullTowardsTheHook)
{
	hang(11.0f);
	slung_load_stage();
	EXPECT_NEAR(f.jett_size, sqrtf(1.5f * load / (2000.0f * con.lbstokgs)), 1e-5f);
	// Pulled up by 1 m of stretch (five weights) against gravity.
	float a = 5.0f * con.g - con.lcl_g;
	EXPECT_NEAR(env.jet_vel[1], a * mnw.prd_FM, 1e-3f);
	EXPECT_EQ(env.jet_vel[0], 0.0f);
}

TEST_F(Sling, NoLoadAddsNothing)
{
	f.m_jettison = 0.005f;
	clear_totals();
	hang(20.0f);
	slung_load_stage();
	EXPECT_EQ(prop_force(), 0.0f);
	EXPECT_EQ(env.jet_vel[1], 0.0f);
}

// A hovering aircraft 5 m above flat ground with a 10 m rope: the load lies on the ground and,
// pushed sideways, slides to rest.
TEST_F(Sling, LoadSettlesOnTheGround)
{
	fh::place(0, 0, 5, 0, 0, 0, 0, 0, 0);
	float m = veh[0].m_empty + f.m_fixed + f.m_fuel[0] + f.m_fuel[1];
	veh[0].puff_xyz[1] = m * con.lcl_g;
	f.rocket_mode = 384;
	f.rocket_timeout = 1e9f;
	// Without a load the rope's end hangs straight below, 5 m under the ground.
	f.m_jettison = 0.0f;
	fh::run_frame();
	EXPECT_NEAR(env.jet_line[1][1], -5.0f, 0.01f);
	f.m_jettison = load;
	fh::run_frame();
	float rest_y = 0.5f * f.jett_size;
	// Lifted onto the ground; between two sub-steps it sinks under gravity by at most
	// g dt^2 before the ground takes it up again.
	float sink = con.lcl_g * mnw.prd_FM * mnw.prd_FM;
	EXPECT_NEAR(env.jet_line[1][1], rest_y - 0.5f * sink, 0.5f * sink + 1e-4f);
	env.jet_vel[0] = 3.0f;
	float x0 = env.jet_line[1][0];
	fh::run_seconds(5.0f);
	EXPECT_NEAR(env.jet_line[1][1], rest_y - 0.5f * sink, 0.5f * sink + 1e-4f);
	EXPECT_NEAR(env.jet_vel[0], 0.0f, 1e-3f);
	EXPECT_NEAR(env.jet_vel[2], 0.0f, 1e-3f);
	float slid = env.jet_line[1][0] - x0;
	EXPECT_GT(slid, 0.3f);
	EXPECT_LT(slid, 1.0f);
	// The rope lies slack: the aircraft feels only the least pull, and hovers on.
	EXPECT_NEAR(f.dob_y, 5.0, 0.1);
}

// ---------------------------------------------------------------- wire and catapult

TEST_F(Lines, ArrestingWireReplacesTheAxialDrag)
{
	clear_totals();
	f.faxil_aero_acf = 1234.0f;
	f.faxil_prop_acf = -500.0f;
	f.sin_alph = 0.1f;
	f.sin_beta = -0.05f;
	stg.wired = 1;
	stg.trap_accel = 20.0f;
	wire_catapult_stage();
	EXPECT_FLOAT_EQ(f.faxil_aero_acf, 20000.0f);
	EXPECT_FLOAT_EQ(f.faxil_prop_acf, -500.0f);
	EXPECT_FLOAT_EQ(f.M, -3.0f * 20000.0f * 0.1f);
	EXPECT_FLOAT_EQ(f.N, 3.0f * 20000.0f * 0.05f);

	stg.wired = 0;
	f.faxil_aero_acf = 1234.0f;
	wire_catapult_stage();
	EXPECT_FLOAT_EQ(f.faxil_aero_acf, 1234.0f);
}

struct Catapult : Lines {
	void SetUp() override
	{
		Lines::SetUp();
		veh[0].Vso_kts = 50.0f;
		mnw.totl_time = 500.0f;
	}
	// The aircraft level on a carrier at the origin heading north, its tyre bottom h metres
	// above the start of the track.
	void on_track(float h)
	{
		fh::place(0, -12.5, 21.0 + 1.2 + h, -60.0 + 1.7, 0, 0, 0, 0, 0);
		// The nose wheel's point, set after placing, which works it out from the leg.
		veh[0].gear_xnodef[67] = 0.0f;
		veh[0].gear_ynodef[67] = -1.0f;
		veh[0].gear_znodef[67] = -1.7f;
		veh[0].tire_radius[67] = 0.2f;
		f.m_total = 1000.0f;
	}
	// Seconds for the whole stroke.
	float stroke_time() const
	{
		float len = sqrtf(3.4f * 3.4f + 92.0f * 92.0f);
		return 2.0f * len / (1.5f * 50.0f * con.ktstomsc);
	}
};

TEST_F(Catapult, HoldsDownButNeverLifts)
{
	struct {
		float h, fy;
	} cases[] = {{0.5f, -0.5f * 1000.0f * 5.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}};
	stg.cat_waiting = 1;
	for (auto c : cases) {
		mnw.totl_time += 10.0f;  // long enough apart that no rate carries over
		on_track(c.h);
		for (int k = 0; k < 2; k++) {  // the second sub-step with a rate of zero
			clear_totals();
			wire_catapult_stage();
			EXPECT_NEAR(f.fnrml_gear_acf, c.fy, 1e-2f) << c.h;
			EXPECT_LE(f.fnrml_gear_acf, 0.0f);
			EXPECT_NEAR(f.faxil_gear_acf, 0.0f, 1e-2f);
			EXPECT_NEAR(f.fside_gear_acf, 0.0f, 1e-2f);
		}
		EXPECT_EQ(stg.cat_start_time, mnw.totl_time);  // waiting: the stroke has not begun
	}
}

TEST_F(Catapult, ShuttleRunsTheTrackAndStopsAtItsEnd)
{
	on_track(0.0f);
	stg.cat_inprog = 1;
	struct {
		float rat;  // share of the stroke time gone
		float along;  // share of the track the shuttle has run
	} cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
	for (auto c : cases) {
		mnw.totl_time += 10.0f;
		stg.cat_start_time = mnw.totl_time - c.rat * stroke_time();
		clear_totals();
		wire_catapult_stage();
		// The aircraft stands at the track's start: the pull is the shuttle's lead times mass.
		EXPECT_NEAR(f.faxil_gear_acf, -92.0f * c.along * 1000.0f, 2.0f) << c.rat;
		EXPECT_NEAR(f.fside_gear_acf, 3.4f * c.along * 1000.0f, 2.0f) << c.rat;
		// A forward pull below the centre of gravity pitches the nose up.
		if (c.along > 0.0f) {
			EXPECT_GT(f.M, 0.0f);
		}
	}
}

TEST_F(Catapult, ShuttleSpeedDampsThePull)
{
	on_track(0.0f);
	stg.cat_inprog = 1;
	stg.cat_start_time = mnw.totl_time;
	clear_totals();
	wire_catapult_stage();
	mnw.totl_time += 0.05f;
	clear_totals();
	wire_catapult_stage();
	// The shuttle ran 0.05 s of its stroke: the pull is its lead plus a tenth of its speed.
	float lead_z = -92.0f * 0.05f / stroke_time();
	EXPECT_NEAR(f.faxil_gear_acf, (0.1f * lead_z / mnw.prd_FM + lead_z) * 1000.0f, 5.0f);
}

// ---------------------------------------------------------------- tug wake

TEST_F(Lines, TugWakeShakesOnlyInLineBehindAndAloft)
{
	struct {
		float alph, beta;
		int onground, inprog;
		bool shakes;
	} cases[] = {
	    {0.0f, 0.0f, 0, 1, true},   {3.0f, -3.0f, 0, 1, true}, {5.0f, 0.0f, 0, 1, false},
	    {0.0f, 5.0f, 0, 1, false},  {0.0f, 0.0f, 1, 1, false}, {0.0f, 0.0f, 0, 0, false},
	};
	for (auto c : cases) {
		env.tow_line_alph = c.alph;
		env.tow_line_beta = c.beta;
		f.onground_all = c.onground;
		stg.tow_inprog = c.inprog;
		f.the = flt[1].the = 2.0f;
		f.psi = flt[1].psi = 90.0f;
		bool moved = false;
		for (int k = 0; k < 20; k++) {
			f.Pdot = f.Qdot = f.Rdot = 0.0f;
			tow_wake_stage();
			EXPECT_LE(fabsf(f.Pdot), 100.0f);
			EXPECT_LE(fabsf(f.Qdot), 100.0f);
			EXPECT_LE(fabsf(f.Rdot), 100.0f);
			if (f.Pdot != 0.0f && f.Qdot != 0.0f && f.Rdot != 0.0f) moved = true;
		}
		EXPECT_EQ(moved, c.shakes) << c.alph << " " << c.beta;
	}
}

}  // namespace
