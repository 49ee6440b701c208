// Autopilot passes of the user's aircraft: engagement, interlocks, captures, the autothrottle,
// bank limits, the knots/Mach changeover and loss of power.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/INSTRUMENTS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Autopilot : ::testing::Test {
	flt_struct& f = flt[0];
	veh_struct& v = veh[0];

	void SetUp() override
	{
		ctl::trainer_for_autopilot(90.0f, 0);
	}
	void TearDown() override { ctl::leave_at_rest(); }
	void pass() { update_autopilot(0); }
};

TEST_F(Autopilot, EngagementTurnsTheDirectorOrTheServosOnButTheAutothrottleAloneDoesNot)
{
	const struct {
		const char* what;
		int has_fd, pfc_switches, thro_only, expect;
	} cases[] = {
	    {"no director: servos", 0, 0, 0, 2},
	    {"single-cue director", 1, 0, 0, 1},
	    {"outside switch panel, no director", 0, 1, 0, 0},
	    {"autothrottle alone", 0, 0, 1, 0},
	};
	for (auto c : cases) {
		ctl::autopilot_at_rest();
		v.has_SC_fd = c.has_fd;
		mnw.eq_pfc_switches = c.pfc_switches;
		if (c.thro_only) nav.mode_thro = 10;
		else nav.mode_hdng = 11;
		pass();
		EXPECT_EQ(nav.mode_fdir, c.expect) << c.what;
	}
}

TEST_F(Autopilot, SpeedIsHeldByThrottleOrByPitchTheLastEngagedWins)
{
	for (int vertical : {13, 16}) {
		ctl::autopilot_at_rest();
		nav.mode_alt_ = vertical;
		pass();
		nav.mode_thro = 10;
		pass();
		EXPECT_EQ(nav.mode_alt_, 9) << vertical;
		EXPECT_EQ(nav.mode_thro, 10) << vertical;
		pass();  // the pilot presses the vertical mode again on a later frame
		nav.mode_alt_ = vertical;
		pass();
		EXPECT_EQ(nav.mode_thro, 9) << vertical;
		EXPECT_EQ(nav.mode_alt_, vertical) << vertical;
	}
}

// The GPS flying to the first entry of the flight plan, a point 10 nm north of the aircraft.
void gps_to_a_plan_point()
{
	nav.gps_type = 13;
	nav.fms_disp_index = 0;
	nav.fms_lat[0] = (float)flt[0].dob_lat + 10.0f / 60.0f;
	nav.fms_lon[0] = (float)flt[0].dob_lon + 0.5f;
}

TEST_F(Autopilot, CourseCapturesAtOnceOnGpsAndBelowTwoAndAQuarterDotsOnARadio)
{
	const struct {
		int hsisel, rcv;
		float dots;
		int captured;
	} cases[] = {
	    {2, 4, 5.0f, 1},  {0, 0, 2.3f, 0}, {0, 0, 2.2f, 1},   {1, 1, -2.2f, 1},
	    {1, 1, -2.3f, 0}, {7, 0, 2.2f, 1},  {-3, 0, 2.3f, 0},  // out of range: receiver 0
	};
	for (auto c : cases) {
		ctl::autopilot_at_rest();
		if (c.rcv == 4) gps_to_a_plan_point();
		nav.HSIsel = c.hsisel;
		nav.hdef_dots[c.rcv] = c.dots;
		nav.mode_hdng = 11;
		pass();
		nav.mode_hnav = 18;
		pass();
		EXPECT_EQ(nav.mode_hnav, c.captured ? 19 : 18) << c.hsisel << " " << c.dots;
		EXPECT_EQ(nav.mode_hdng, c.captured ? 9 : 11) << c.hsisel << " " << c.dots;
	}
}

TEST_F(Autopilot, GlideslopeCapturesWithinAFiftiethOfADotAndAVerticalModeDropsIt)
{
	nav.mode_alt_ = 15;
	pass();
	nav.mode_vnav = 20;
	nav.vdef_dots[0] = 0.06f;
	pass();
	EXPECT_EQ(nav.mode_vnav, 20);
	EXPECT_EQ(nav.mode_alt_, 15);
	nav.vdef_dots[0] = -0.04f;
	pass();
	EXPECT_EQ(nav.mode_vnav, 21);
	EXPECT_EQ(nav.mode_alt_, 9);
	nav.mode_alt_ = 14;
	pass();
	EXPECT_EQ(nav.mode_vnav, 9);
}

TEST_F(Autopilot, LevelChangeBecomesAltitudeHoldWithin150Feet)
{
	float h = AP_alt_ft();
	nav.alt_hold_ft_dial = h + 160.0f;
	nav.mode_alt_ = 16;
	pass();
	EXPECT_FLOAT_EQ(nav.alt_hold_ft_use, h + 160.0f);  // the dial is taken on engagement
	EXPECT_EQ(nav.mode_alt_, 16);
	nav.alt_hold_ft_use = h + 140.0f;
	pass();
	EXPECT_EQ(nav.mode_alt_, 15);
	EXPECT_EQ(nav.mode_thro, 10);
}

// Altitude hold far from its altitude climbs at the vertical-speed limit with the flight-path
// integrator held while the climb builds towards the limit, so that it does not wind up into
// an overshoot; a climb that falls short with nothing building (the integrator's value from
// another speed, or from a stall) and the band where the asked climb rate is below the limit
// have the integrator working on the error. The vertical speed read rises by the given amount
// every pass and reads 0 again on the last pass, so that the bar's move is the integrator's.
TEST_F(Autopilot, AltitudeHoldHoldsItsIntegratorWhileTheClimbBuildsToTheLimit)
{
	const struct {
		const char* what;
		float below_ft;
		float rise_fpm;  // per pass
		bool moves;
	} cases[] = {{"1,000 ft below, the climb building", 1000.0f, 10.0f, false},
	             {"1,000 ft below, no climb building", 1000.0f, 0.0f, true},
	             {"100 ft below: within the band", 100.0f, 0.0f, true}};
	for (auto c : cases) {
		ctl::leave_at_rest();
		ctl::trainer_for_autopilot(90.0f, 0);
		update_instruments(mnw.prd_FM);
		f.vvi_ind_fpm = 0.0f;
		nav.mode_fdir = 2;
		nav.mode_alt_ = 15;
		pass();
		nav.alt_hold_ft_use = AP_alt_ft() + c.below_ft;
		pass();
		float first = nav.fd_ptch;
		for (int k = 1; k <= 40; k++) {
			f.vvi_ind_fpm = (float)k * c.rise_fpm;
			pass();
		}
		f.vvi_ind_fpm = 0.0f;
		pass();
		float moved = nav.fd_ptch - first;
		if (c.moves) EXPECT_GT(moved, 0.1f) << c.what;
		else EXPECT_NEAR(moved, 0.0f, 0.03f) << c.what;
	}
}

// Pitch hold asked for far more nose-up than the elevator gives: the servo stands at its stop,
// and neither pitch integrator gathers more there. Asked back to the held attitude, the servo's
// command is what it is after the same passes without the stop (the trim the follow-up moved is
// put back for both, so that only the integrators differ).
TEST_F(Autopilot, PitchIntegratorsDoNotWindUpWhileTheElevatorStandsAtItsStop)
{
	const struct {
		const char* what;
		float asked_deg;  // above the held attitude
	} cases[] = {{"at the stop", 30.0f}, {"not at the stop", 0.0f}};
	float after[2] = {0.0f, 0.0f};
	for (int c = 0; c < 2; c++) {
		ctl::leave_at_rest();
		ctl::trainer_for_autopilot(90.0f, 0);
		update_instruments(mnw.prd_FM);
		nav.mode_fdir = 2;
		nav.mode_alt_ = 17;
		pass();
		const float held = nav.syn_hold_deg;
		nav.syn_hold_deg = held + cases[c].asked_deg;
		for (int k = 0; k < 200; k++) pass();
		if (cases[c].asked_deg > 0.0f) EXPECT_GE(f.FC_ptch, 0.999f) << cases[c].what;
		nav.syn_hold_deg = held;
		f.elev_trim = 0.0f;
		pass();
		after[c] = f.FC_ptch;
	}
	EXPECT_NEAR(after[0], after[1], 0.03f) << "what the integrators gathered at the stop";
}

TEST_F(Autopilot, AutothrottleRetardsBelowFifteenMetresOnTheGlideslope)
{
	nav.mode_fdir = 1;
	nav.mode_thro = 10;
	pass();
	nav.asi_hold_kts_mac = AP_kias();
	nav.mode_vnav = 21;
	const float step = mnw.prd_FM * v.ott_asi_ratio;
	for (float agl : {20.0f, 10.0f}) {
		f.y_agl_mtr = agl;
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.5f;
		pass();
		float expect = agl < 15.0f ? 0.5f - step : 0.5f;
		for (int e = 0; e < 8; e++) EXPECT_NEAR(f.CONT_thro_ref[e], expect, 1e-6f) << agl;
	}
}

TEST_F(Autopilot, BankLimitIsTheStandardRateBankOrTheSelector)
{
	const struct {
		int selector;
		float speed, limit;
	} cases[] = {
	    {0, 100.0f, 28.1f}, {0, 200.0f, 30.0f}, {7, 100.0f, 28.1f}, {1, 200.0f, 5.0f},
	    {2, 200.0f, 10.0f}, {3, 200.0f, 15.0f}, {4, 200.0f, 20.0f}, {5, 200.0f, 25.0f},
	    {6, 200.0f, 30.0f}, {6, 30.0f, 30.0f},
	};
	nav.mode_fdir = 1;
	nav.mode_hdng = 11;
	pass();
	for (auto c : cases) {
		nav.hdg_roll_mode = c.selector;
		f.V_msc = c.speed;
		nav.hdg_hold_mag = fltwrap(AP_psi_ind_mag(0) + 90.0f, 0.0f, 360.0f);
		pass();
		EXPECT_NEAR(nav.fd_roll, c.limit, 0.05f) << c.selector << " at " << c.speed;
		nav.hdg_hold_mag = fltwrap(AP_psi_ind_mag(0) - 90.0f, 0.0f, 360.0f);
		pass();
		EXPECT_NEAR(nav.fd_roll, -c.limit, 0.05f) << c.selector << " at " << c.speed;
	}
}

// The changeover is strict at 28,000 ft of elevation, whatever the local y.
TEST_F(Autopilot, KnotsMachChangeoverIsStrictAt28000FeetOfElevation)
{
	con.lcl_sig = 0.4f;
	con.lcl_a = 300.0f;
	nav.km_is_mach = 0;
	nav.asi_hold_kts_mac = 250.0f;
	const double limit = 28000.0 * (double)con.fttomtrs;
	f.dob_y = 0.0;
	f.dob_ele = limit;
	pass();
	EXPECT_EQ(nav.km_is_mach, 0);
	f.dob_ele = limit + 0.3048;
	pass();
	EXPECT_EQ(nav.km_is_mach, 1);
	EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f / kias_with_mach(1.0f), 1e-4f);
	pass();
	EXPECT_EQ(nav.km_is_mach, 1);  // once
	f.dob_ele = limit;
	pass();
	EXPECT_EQ(nav.km_is_mach, 1);
	f.dob_ele = limit - 0.3048;
	pass();
	EXPECT_EQ(nav.km_is_mach, 0);
	EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 1e-2f);
	// With a knots/Mach button the pilot decides.
	v.has_knots_mach = 1;
	f.dob_ele = 2.0 * limit;
	pass();
	EXPECT_EQ(nav.km_is_mach, 0);
}

TEST_F(Autopilot, WithoutPowerTheBarsReadZeroNoServoActsAndTheModesStay)
{
	// A joystick's yoke, centred: the keyboard's would take the servos' last commands as they
	// stop (the controls stay where they were), and the surfaces would not show the servos'.
	mnw.assigned[1] = mnw.assigned[2] = 1;
	nav.mode_fdir = 2;
	nav.mode_hdng = 11;
	nav.mode_alt_ = 17;
	pass();
	nav.hdg_hold_mag = fltwrap(AP_psi_ind_mag(0) + 40.0f, 0.0f, 360.0f);
	nav.syn_hold_deg = 8.0f;
	pass();
	EXPECT_GT(nav.fd_roll, 10.0f);
	EXPECT_GT(nav.fd_ptch, 5.0f);
	EXPECT_GT(f.FC_roll, 0.0f);
	const struct {
		const char* what;
		int slot;
		int inverters;
		int battery;
	} cases[] = {
	    {"electrical system failed", 44, 1, 1},
	    {"autopilot failed", 47, 1, 1},
	    {"inverters off", -1, 0, 1},
	    {"no battery and no generator", -1, 1, 0},
	};
	for (auto c : cases) {
		if (c.slot >= 0) f.fail_stat[c.slot] = 6;
		stg.inverter[0] = stg.inverter[1] = c.inverters;
		stg.battery = c.battery;
		pass();
		EXPECT_EQ(nav.fd_roll, 0.0f) << c.what;
		EXPECT_EQ(nav.fd_ptch, 0.0f) << c.what;
		EXPECT_NEAR(f.FC_roll, 0.0f, 1e-6f) << c.what;
		EXPECT_EQ(nav.mode_hdng, 11) << c.what;
		EXPECT_EQ(nav.mode_alt_, 17) << c.what;
		if (c.slot >= 0) f.fail_stat[c.slot] = 0;
		stg.inverter[0] = stg.inverter[1] = stg.battery = 1;
	}
	pass();
	EXPECT_GT(nav.fd_roll, 10.0f) << "the modes resume with power";
}

TEST_F(Autopilot, RunningMeansServosAndAModeAndMachGivesIndicatedKnots)
{
	const struct {
		int fdir, thro, hnav, running;
	} cases[] = {{2, 10, 9, 1}, {2, 9, 18, 1}, {2, 9, 9, 0}, {1, 10, 18, 0}};
	for (auto c : cases) {
		nav.mode_fdir = c.fdir;
		nav.mode_thro = c.thro;
		nav.mode_hnav = c.hnav;
		EXPECT_EQ(otto_running(), c.running) << c.fdir << " " << c.thro << " " << c.hnav;
	}
	con.lcl_sig = 0.25f;
	con.lcl_a = 300.0f;
	EXPECT_NEAR(kias_with_mach(0.8f), 0.5f * 0.8f * 300.0f * con.msctokts, 1e-3f);
}

// The laws fly what the instruments show. The aircraft climbs, turns or pitches up under a
// holding mode; a healthy instrument shows it and the law answers, a failed or blocked one
// hides it (the law answers as if nothing happened) or, a blocked pitot, shows a climb as
// speed, and the autothrottle pulls the power back though the true airspeed is unchanged.
TEST_F(Autopilot, FailedInstrumentsMisleadTheLaws)
{
	auto climb = [](flt_struct& f) { f.dob_ele += 300.0 * con.fttomtrs; };
	auto turn_right = [](flt_struct& f) {
		f.psi += 20.0f;
		init_quaternion(f.psi, f.the, f.phi, f.q);
	};
	auto pitch_up = [](flt_struct& f) {
		f.the += 10.0f;
		init_quaternion(f.psi, f.the, f.phi, f.q);
	};
	const struct {
		const char* what;
		int slot;
		int thro, hdng, alt;
		void (*change)(flt_struct&);
		float (*out)(const flt_struct&);
		int healthy, failed;  // the output against the undisturbed flight: -1 lower, 0 same, 1 higher
		float tol;            // "same" within this (the directional gyro's own drift)
	} cases[] = {
	    {"altimeter failed: altitude hold", 3, 9, 9, 15, climb,
	     [](const flt_struct&) { return nav.fd_ptch; }, -1, 0, 0.01f},
	    {"static port blocked: altitude hold", 53, 9, 9, 15, climb,
	     [](const flt_struct&) { return nav.fd_ptch; }, -1, 0, 0.01f},
	    {"directional gyro failed: heading hold", 5, 9, 11, 9, turn_right,
	     [](const flt_struct&) { return nav.fd_roll; }, -1, 0, 0.1f},
	    {"attitude indicator failed: pitch hold", 2, 9, 9, 17, pitch_up,
	     [](const flt_struct& f) { return f.FC_ptch; }, -1, 0, 0.01f},
	    {"pitot blocked: autothrottle", 52, 10, 9, 9, climb,
	     [](const flt_struct& f) { return f.CONT_thro_ref[0]; }, 0, -1, 1e-4f},
	};
	for (auto c : cases) {
		float out[3];  // undisturbed, disturbed with the instrument working, with it failed
		for (int run = 0; run < 3; run++) {
			ctl::leave_at_rest();
			ctl::trainer_for_autopilot(90.0f, 0);
			for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.5f;
			update_instruments(mnw.prd_FM);
			nav.mode_fdir = 2;
			nav.mode_thro = c.thro;
			nav.mode_hdng = c.hdng;
			nav.mode_alt_ = c.alt;
			pass();  // engaging without selectors takes the readings as targets
			if (run == 2) f.fail_stat[c.slot] = 6;
			if (run > 0) c.change(f);
			update_instruments(mnw.prd_FM);
			pass();
			out[run] = c.out(f);
		}
		auto side = [&](float x) { return fabsf(x - out[0]) <= c.tol ? 0 : (x > out[0] ? 1 : -1); };
		EXPECT_EQ(side(out[1]), c.healthy) << c.what << ": " << out[1] << " against " << out[0];
		EXPECT_EQ(side(out[2]), c.failed) << c.what << ": " << out[2] << " against " << out[0];
	}
}

// Custom tuning values of 0, out-of-range gyro selectors and a zero reference speed leave
// finite commands.
TEST_F(Autopilot, ZeroDivisorsAndOutOfRangeSelectorsLeaveFiniteCommands)
{
	v.ott_asi_kts_off_for_full_def = v.ott_phi_deg_off_for_full_def = v.ott_the_deg_off_for_full_def = 0.0f;
	v.ott_phi_sec_to_tune = v.ott_the_sec_to_tune = v.ott_def_sec_to_tune = 0.0f;
	v.V_ref_ms = 0.0f;
	nav.otto_ah_vac_ele = 7;
	nav.otto_dg_vac_ele = -2;
	nav.mode_fdir = 2;
	nav.mode_thro = 10;
	nav.mode_hnav = 18;
	nav.mode_alt_ = 15;
	nav.HSIsel = 2;
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.45f;
	for (int k = 0; k < 40; k++) pass();
	for (float x : {nav.fd_ptch, nav.fd_roll, f.FC_ptch, f.FC_roll, f.FC_hdng, f.CONT_thro_ref[0], f.elev_trim})
		EXPECT_TRUE(std::isfinite(x));
	EXPECT_FLOAT_EQ(f.FC_roll, 0.0f);  // no roll authority without its divisor
	EXPECT_NEAR(f.CONT_thro_ref[0], 0.5f, 0.05f);  // speed term dropped: the lever centres
}

// The GPS without a destination (a start emptied the plan it came from) gives lateral
// navigation no course: armed, it waits; engaged, it goes back to waiting, and the servos no
// longer fly a course that names nothing.
TEST_F(Autopilot, LateralNavigationOnTheGpsWaitsArmedWithoutADestination)
{
	const struct {
		const char* what;
		int type, index, engaged, want;
	} cases[] = {
	    {"a plan point", 13, 0, 0, 19},
	    {"no destination, armed", 0, -1, 0, 18},
	    {"no destination, engaged", 0, -1, 1, 18},
	    {"a VOR outside the list", 3, 5, 1, 18},
	    {"a fix outside the list", 11, -1, 0, 18},
	};
	for (auto c : cases) {
		ctl::autopilot_at_rest();
		gps_to_a_plan_point();
		nav.gps_type = c.type;
		nav.gps_use_index = c.index;
		nav.HSIsel = 2;
		nav.mode_hdng = 11;
		pass();
		nav.mode_hnav = c.engaged ? 19 : 18;
		pass();
		pass();
		EXPECT_EQ(nav.mode_hnav, c.want) << c.what;
	}
}

// A turn onto a new course under lateral navigation takes the shorter way round, whatever the
// intercept angle the deviation adds: from 311 onto 105 to the right (154 degrees), from 105
// onto 311 to the left.
TEST_F(Autopilot, TurnOntoACourseTakesTheShorterWay)
{
	const struct {
		float heading, course, intercept, want;
	} cases[] = {
	    {311, 105, 30, 184},   {311, 105, 0, 154},  {311, 105, -30, 124}, {105, 311, -30, -184},
	    {105, 311, 30, -124},  {0, 90, 0, 90},      {10, 350, 0, -20},    {350, 10, 5, 25},
	    {90, 100, -30, -20},   {100, 90, 30, 20},   {0, 179, 30, 209},    {0, 181, -30, -209},
	};
	for (auto c : cases) {
		float turn = AP_course_turn(c.course, c.heading, c.intercept);
		EXPECT_NEAR(turn, c.want, 1e-3f) << c.heading << " onto " << c.course << " intercept " << c.intercept;
	}
	// Through the lateral law: the director banks the way of the shorter turn, with the GPS
	// deviation at either stop or centred.
	const struct {
		float heading, course, dots;
		int right;
	} flown[] = {
	    {311, 105, 2.5f, 1}, {311, 105, 0, 1}, {311, 105, -2.5f, 1},
	    {105, 311, -2.5f, 0}, {105, 311, 0, 0}, {105, 311, 2.5f, 0},
	};
	for (auto c : flown) {
		ctl::autopilot_at_rest();
		gps_to_a_plan_point();
		env.mag_var = 0.0f;
		for (float& h : f.psi_ind_mag) h = c.heading;
		nav.HSIsel = 2;
		nav.mode_fdir = 2;
		nav.mode_hnav = 19;
		for (int k = 0; k < 20; k++) {
			nav.course_true[4] = c.course;
			nav.hdef_dots[4] = c.dots;
			pass();
		}
		EXPECT_EQ(nav.mode_hnav, 19);
		if (c.right) EXPECT_GT(nav.fd_roll, 1.0f) << c.heading << " onto " << c.course << " at " << c.dots << " dots";
		else EXPECT_LT(nav.fd_roll, -1.0f) << c.heading << " onto " << c.course << " at " << c.dots << " dots";
	}
}

}  // namespace
