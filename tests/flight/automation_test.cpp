// Augmentation, trims and surface commands; touchdown automation, brakes, couplings and slats;
// engine and propeller automation: one autopilot pass at a time on the harness trainer.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/ENG_auto.h"
#include "flight/TOUCHDOWN.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// Fixture that binds the first aircraft's flight and vehicle records to short names. Records keep
// what a test writes from one pass to the next, so within a test a later expectation rests on
// earlier assignments as well as on the lines just above it.
struct Automation : ::testing::Test {
	flt_struct& f = flt[0];
	veh_struct& v = veh[0];

	void SetUp() override
	{
		ctl::trainer_for_autopilot(0.0f, 1);
	}
	void TearDown() override { ctl::leave_at_rest(); }
	// Calls the autopilot once for aircraft 0. Tests that need an edge, such as a touchdown, make
	// one pass in the old state and a second in the new one.
	void pass() { update_autopilot(0); }
	// Flight record of a propeller governed at the given lever and shaft speeds (rad/s).
	void governed_prop(int i, float lever, float shaft)
	{
		v.prop_type[i] = 1;
		v.min_pitch[i] = 0.0f;
		v.max_pitch[i] = 40.0f;
		f.CONT_prop_mode[i] = 1;
		f.CONT_prop_rsc[i] = lever;
		f.POINT_tac_rad[i] = shaft;
		f.POINT_omega_dot[i] = 0.0f;
		// A start pitch of 20 lies in the middle of the 0 to 40 range, so the governor has room to
		// move it either way; with zero shaft acceleration, an unchanged 20 means the shaft is on
		// its target speed.
		f.POINT_pitch_deg_ref[i] = 20.0f;
	}
};

// ---------------------------------------------------------------- surface commands

TEST_F(Automation, AuthorityIsHydraulicsOrManualReversionWhicheverIsMore)
{
	// The expected values fit one and a half times the hydraulic ratio, capped at 1, against the
	// manual ratio: 0.5 gives 0.75 and beats 0.2, 0.1 gives 0.15, 1.0 is held at 1, and no
	// hydraulics leaves 0.2.
	const struct {
		float hyd, manual, expect;
	} cases[] = {{0.5f, 0.2f, 0.75f}, {0.0f, 0.2f, 0.2f}, {1.0f, 0.2f, 1.0f}, {0.1f, 0.0f, 0.15f}};
	// With the yokes at full deflection each surface command equals the authority itself.
	mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 1.0f;
	for (auto c : cases) {
		rel.hyd_rat = c.hyd;
		v.manual_reversion_rat = c.manual;
		pass();
		EXPECT_NEAR(f.FC_ptch, c.expect, 1e-6f) << c.hyd << " " << c.manual;
		EXPECT_NEAR(f.FC_roll, c.expect, 1e-6f) << c.hyd << " " << c.manual;
		EXPECT_NEAR(f.FC_hdng, c.expect, 1e-6f) << c.hyd << " " << c.manual;
	}
}

TEST_F(Automation, TrimsTabsAndInterconnectsAddUnscaledThenTheCommandIsHeld)
{
	// Hydraulics at zero leave an authority of 0.5 from manual reversion. The yoke gives 0.4 * 0.5
	// = 0.2, and tab and trim add 0.15 for 0.35; if they were scaled too the sum would be 0.275.
	rel.hyd_rat = 0.0f;
	v.manual_reversion_rat = 0.5f;
	mnw.YK_ptch = 0.4f;
	f.elev_trim = 0.1f;
	v.elev_tab = 0.05f;
	pass();
	EXPECT_NEAR(f.FC_ptch, 0.4f * 0.5f + 0.05f + 0.1f, 1e-6f);
	v.is_flying_stab = 1;  // the stabiliser carries the trim itself
	pass();
	EXPECT_NEAR(f.FC_ptch, 0.4f * 0.5f + 0.05f, 1e-6f);
	v.is_flying_stab = 0;
	mnw.YK_roll = 0.4f;
	v.rudd_with_ailn_rat = 0.5f;
	f.flap_rat = 1.0f;
	v.elev_with_flap_rat = -0.1f;
	pass();
	// Roll yoke 0.4 times authority 0.5 times interconnect 0.5 is 0.1, so the authority enters the
	// coupling once.
	EXPECT_NEAR(f.FC_hdng, 0.1f, 1e-6f);
	EXPECT_NEAR(f.FC_ptch, 0.4f * 0.5f + 0.05f - 0.1f + 0.1f, 1e-6f);
	mnw.YK_ptch = 1.0f;
	f.elev_trim = 0.5f;
	rel.hyd_rat = 1.0f;
	pass();
	// Yoke 1.0, tab 0.05, flap coupling -0.1 and trim 0.5 add up to 1.45, which is held at 1.
	EXPECT_FLOAT_EQ(f.FC_ptch, 1.0f);
}

TEST_F(Automation, FailedTrimReadsZeroAndTrimsStayInTheirTravel)
{
	f.elev_trim = 0.3f;
	f.ailn_trim = 0.2f;
	f.rudd_trim = -0.9f;
	pass();
	EXPECT_FLOAT_EQ(f.elev_trim, 0.3f);
	// The rudder trim of -0.9 is cut back to its limit of -0.25, while the elevator's 0.3 is
	// within its own travel and passes through.
	EXPECT_FLOAT_EQ(f.rudd_trim, -0.25f);
	for (int slot : {23, 24, 25}) f.fail_stat[slot] = 6;
	pass();
	EXPECT_EQ(f.elev_trim, 0.0f);
	EXPECT_EQ(f.ailn_trim, 0.0f);
	EXPECT_EQ(f.rudd_trim, 0.0f);
}

TEST_F(Automation, AFailedControlLosesItsTravelToOneSide)
{
	rel.hyd_rat = 1.0f;
	// Each row names a failure slot, the command and yoke of its axis, and the command left at
	// full negative and full positive yoke. Pointers let one loop serve the three axes; slots come
	// in pairs, one for each side of an axis.
	const struct {
		int slot;
		float* cmd;
		float* yoke;
		float full_neg, full_pos;
	} cases[] = {
	    {17, &f.FC_roll, &mnw.YK_roll, 0.0f, 1.0f},  {18, &f.FC_roll, &mnw.YK_roll, -1.0f, 0.0f},
	    {19, &f.FC_ptch, &mnw.YK_ptch, -1.0f, 0.0f}, {20, &f.FC_ptch, &mnw.YK_ptch, 0.0f, 1.0f},
	    {21, &f.FC_hdng, &mnw.YK_hdng, 0.0f, 1.0f},  {22, &f.FC_hdng, &mnw.YK_hdng, -1.0f, 0.0f},
	};
	for (auto c : cases) {
		f.fail_stat[c.slot] = 6;
		*c.yoke = -1.0f;
		pass();
		EXPECT_FLOAT_EQ(*c.cmd, c.full_neg) << c.slot;
		*c.yoke = 1.0f;
		pass();
		EXPECT_FLOAT_EQ(*c.cmd, c.full_pos) << c.slot;
		*c.yoke = 0.0f;
		// The failure must be cleared before the next row, because neighbouring rows share an
		// axis: with slot 17 still failed, slot 18's check at full negative yoke would read 0
		// instead of -1.
		f.fail_stat[c.slot] = 0;
	}
}

TEST_F(Automation, HighSpeedAugmentationFadesOutBelowFiveKnotsLowSpeedLawKeepsFullWeight)
{
	stg.art_stab_on = 1;
	v.ASlo_the_V = -10.0f;  // the high-speed law alone at any positive speed
	v.AShi_the_V = 0.0f;
	v.AShi_max_G = 1.0f;
	v.AShi_G_k = 1.0f;
	f.g_nrml = 0.0f;
	mnw.YK_ptch = 0.5f;
	for (float kias : {0.0f, 2.5f, 5.0f, 20.0f}) {
		f.v_ind_kts = kias;
		pass();
		// Half yoke asks for 0.5 of the 1 G limit, and with no measured G and a gain of 1 the full
		// output is 0.5. At 2.5 kt the fade halves it to 0.25; from 5 kt up it is whole.
		EXPECT_NEAR(mnw.AS_ptch, 0.5f * fminf(kias / 5.0f, 1.0f), 1e-4f) << kias;
	}
	// Moving the speed band to 50 and 100 puts 20 kt under the low-speed law: 0.5 yoke * 10 * gain
	// 0.1 = 0.5 with no pitch rate.
	v.ASlo_the_V = 50.0f;
	v.AShi_the_V = 100.0f;
	v.ASlo_max_thedot = 10.0f;
	v.ASlo_thedot_k = 0.1f;
	f.Q = 0.0f;
	f.v_ind_kts = 20.0f;
	pass();
	EXPECT_NEAR(mnw.AS_ptch, 0.5f, 1e-4f);
	stg.art_stab_on = 0;
	pass();
	EXPECT_EQ(mnw.AS_ptch, 0.0f);
}

TEST_F(Automation, NoYawAugmentationWithAllWheelsOnTheGround)
{
	stg.art_stab_on = stg.yaw_damper_on = 1;
	v.ASlo_psi_V = 0.0f;
	v.AShi_psi_V = 10.0f;
	v.AShi_betadot_k = 0.1f;
	f.R = 5.0f;
	f.onground_all = 0;
	pass();
	// The augmentation opposes the yaw rate, so a positive R gives a negative command.
	EXPECT_LT(mnw.AS_hdng, -0.1f);
	f.onground_all = 1;
	pass();
	EXPECT_EQ(mnw.AS_hdng, 0.0f);
	// Back in the air before the damper is switched off, so the second zero comes from the switch
	// and not from the wheels.
	f.onground_all = 0;
	stg.yaw_damper_on = 0;
	pass();
	EXPECT_EQ(mnw.AS_hdng, 0.0f);
}

TEST_F(Automation, AutoTrimTakesATenthOfFullTrimPerSecond)
{
	v.auto_trim_EQ = 1;
	mnw.YK_ptch = 1.0f;
	// The number of passes in one second, rounded because the reciprocal of the float time step
	// need not be whole.
	int n = (int)lroundf(1.0f / mnw.prd_FM);
	for (int k = 0; k < n; k++) pass();
	EXPECT_NEAR(f.elev_trim, 0.1f, 1e-4f);
}

// ---------------------------------------------------------------- touchdown and brakes

// The keyboard yoke stays where the keys leave it. When the pitch servo engages, the held
// deflection moves into the servo and the keys' yoke is centred (the elevator does not jump,
// and nothing is left held against the servo); when the servo lets go, the keys' yoke is as
// the keys last set it (centred, or where a press under the autopilot put it), not the
// servo's last command, and the pitch trim stays where the servo's follow-up left it. A
// joystick's axis is where the hand holds it and is left alone.
TEST_F(Automation, TheKeyboardYokeIsTakenOverByTheServoAndLeftAsTheKeysSetIt)
{
	const struct {
		const char* what;
		int joystick;
		float pressed;  // the keys' pitch set under the autopilot, or 0 for none
	} cases[] = {{"keyboard yoke", 0, 0.0f}, {"keyboard yoke pressed under the autopilot", 0, -0.05f}, {"joystick", 1, 0.0f}};
	for (const auto& c : cases) {
		ctl::trainer_for_autopilot(0.0f, 0);
		f.Q = f.P = 0.0f;
		// A nonzero assignment marks the pitch and roll axes as a joystick's, which decides
		// whether the servo may centre the yoke.
		mnw.assigned[1] = mnw.assigned[2] = c.joystick;
		mnw.YK_ptch = 0.15f;
		mnw.YK_roll = 0.10f;
		nav.mode_fdir = 2;
		pass();  // no mode yet: the pilot's yoke alone
		// The elevator command under the pilot's yoke alone, kept as the reference for the jump
		// check after the servos engage.
		const float held = f.FC_ptch;
		nav.vvi_hold_fpm = 0.0f;
		// Modes 14 and 11 bring in the pitch and roll servos on targets of zero climb and zero
		// heading; writing 9 to both later lets them go.
		nav.mode_alt_ = 14;
		nav.hdg_hold_mag = 0.0f;
		nav.mode_hdng = 11;
		pass();
		if (c.joystick) {
			EXPECT_FLOAT_EQ(mnw.YK_ptch, 0.15f) << c.what;
			EXPECT_FLOAT_EQ(mnw.YK_roll, 0.10f) << c.what;
		} else {
			EXPECT_EQ(mnw.YK_ptch, 0.0f) << c.what << ": centred as the servo takes the pitch";
			EXPECT_EQ(mnw.YK_roll, 0.0f) << c.what << ": centred as the servo takes the roll";
			EXPECT_NEAR(f.FC_ptch, held, 0.03f) << c.what << ": the elevator does not jump as it engages";
		}
		for (int k = 0; k < 20; k++) pass();
		if (c.pressed != 0.0f) mnw.YK_ptch = c.pressed;
		for (int k = 0; k < 20; k++) pass();
		// Read just before the release, so the comparison spans that single pass and leaves out
		// the trimming done during the passes before it.
		const float yoke = mnw.YK_ptch, roll = mnw.YK_roll, trim = f.elev_trim;
		nav.mode_alt_ = nav.mode_hdng = 9;  // the release
		pass();
		EXPECT_FLOAT_EQ(mnw.YK_ptch, yoke) << c.what << ": as the keys or the hand left it";
		EXPECT_FLOAT_EQ(mnw.YK_roll, roll) << c.what;
		EXPECT_FLOAT_EQ(f.elev_trim, trim) << c.what << ": the trim stays where the servo left it";
		ctl::leave_at_rest();
	}
}

TEST_F(Automation, TouchdownActsOnlyAbove1MsAndArmedSpeedBrakesDeploy)
{
	v.sbrk_on_td_EQ = 1;
	// The limit is strict: at exactly 1.0 the armed -0.5 stays, and at 5.0 it becomes full
	// deployment. A request of 0 is not armed and stays 0 at the same speed.
	const struct {
		float speed, rqst, expect;
	} cases[] = {{0.9f, -0.5f, -0.5f}, {1.0f, -0.5f, -0.5f}, {5.0f, -0.5f, 1.0f}, {5.0f, 0.0f, 0.0f}};
	for (auto c : cases) {
		// Touchdown is a change from the previous pass, so each row first flies one pass with the
		// wheels off the ground.
		f.onground_any = 0;
		pass();
		f.sbrk_rqst = c.rqst;
		f.onground_any = 1;
		f.V_msc = c.speed;
		pass();
		EXPECT_FLOAT_EQ(f.sbrk_rqst, c.expect) << c.speed << " " << c.rqst;
	}
}

TEST_F(Automation, FirstPassOfTheProgramIsNoTouchdown)
{
	// Drops what earlier passes left behind. The brakes are armed and 30 is well above the speed
	// limit, so only the lack of an earlier airborne pass keeps this from counting as a touchdown.
	AP_reset_state();
	v.sbrk_on_td_EQ = 1;
	f.sbrk_rqst = -0.5f;
	f.onground_any = 1;
	f.V_msc = 30.0f;
	pass();
	EXPECT_FLOAT_EQ(f.sbrk_rqst, -0.5f);
}

// The touchdown's reversers and autopilot disconnect are the key commands bound to 1 and 9,
// passed to the program's key hook as a plain and a device key (their actions and the window
// gate are the key layer's).
std::vector<std::pair<int, int>> keys_passed;

// Records the kind and code of each key the touchdown logic sends. The hook is a lambda without
// captures, which is why the record lives at namespace scope and is cleared for each test.
struct TouchdownKeys : Automation {
	void SetUp() override
	{
		Automation::SetUp();
		keys_passed.clear();
		mnw.key[1] = 'R';
		mnw.key[9] = 'Z';
		fh::key_hook = [](int kind, int code) { keys_passed.push_back({kind, code}); };
	}
	void TearDown() override
	{
		// The hook is removed before the base fixture's teardown, so no later test adds to the
		// record.
		fh::key_hook = nullptr;
		Automation::TearDown();
	}
	void touch_down()
	{
		f.onground_any = 0;
		pass();
		f.onground_any = 1;
		f.V_msc = 30.0f;
		pass();
	}
};

TEST_F(TouchdownKeys, DisconnectKeyOnlyForAnEngagedAutopilot)
{
	// Director mode 2 has the servos engaged and sends the key; mode 1, with a director fitted,
	// only guides and sends nothing.
	const struct {
		int fdir, has_fd, disconnects;
	} cases[] = {{2, 0, 1}, {1, 1, 0}};
	for (auto c : cases) {
		keys_passed.clear();
		ctl::autopilot_at_rest();
		v.has_SC_fd = c.has_fd;
		nav.mode_fdir = c.fdir;
		nav.mode_hdng = 11;
		touch_down();
		std::vector<std::pair<int, int>> want;
		if (c.disconnects) want.push_back({2, 'Z'});
		EXPECT_EQ(keys_passed, want) << c.fdir;
		EXPECT_EQ(nav.mode_fdir, c.fdir) << "the director switch stays";
	}
}

TEST_F(TouchdownKeys, ReverserKeyAtTouchdownOnlyWhenTheAircraftAsksForIt)
{
	v.rev_thrust_EQ = 1;
	for (int asks : {1, 0}) {
		keys_passed.clear();
		v.revt_on_td_EQ = asks;
		touch_down();
		std::vector<std::pair<int, int>> want;
		if (asks) want.push_back({0, 'R'});
		EXPECT_EQ(keys_passed, want) << asks;
		// Cleared so that a key sent by the next pass would stand alone in the record.
		keys_passed.clear();
		pass();  // still on the ground: no second touchdown
		EXPECT_TRUE(keys_passed.empty());
	}
}

TEST_F(Automation, IdleBrakeSetsOnceWhenTheLastThrottleComesBack)
{
	stg.auto_brake_lvl = 0;
	f.CONT_thro_ref[0] = 0.5f;
	pass();
	// A throttle of 0.05 already counts as idle, and the brake sets on the pass that brings it
	// there from 0.5.
	f.CONT_thro_ref[0] = 0.05f;
	pass();
	EXPECT_FLOAT_EQ(f.parkbrake, 1.0f);
	f.parkbrake = 0.0f;
	pass();
	pass();
	EXPECT_FLOAT_EQ(f.parkbrake, 0.0f) << "held at idle: not again";
	// Opening to 0.1 is enough to leave idle, so the next closure sets the brake again.
	f.CONT_thro_ref[0] = 0.1f;
	pass();
	f.CONT_thro_ref[0] = 0.0f;
	pass();
	EXPECT_FLOAT_EQ(f.parkbrake, 1.0f);
	// With an autobrake level the idle brake stays off.
	f.parkbrake = 0.0f;
	stg.auto_brake_lvl = 2;
	f.CONT_thro_ref[0] = 0.5f;
	pass();
	f.CONT_thro_ref[0] = 0.0f;
	pass();
	EXPECT_FLOAT_EQ(f.parkbrake, 0.0f);
}

TEST_F(Automation, DifferentialBrakesSteerWithoutNosewheelSteering)
{
	v.nw_steerdeg1 = 0.0f;
	v.nw_cutoff_omega = 10.0f;
	v.steer_gear = 67;
	mnw.eq_ped_wibrk = 0;
	mnw.eq_ped_nobrk = 0;
	// Without pedals the roll yoke steers: 0.6 to the left becomes 0.6 of left brake and none on
	// the right.
	mnw.YK_roll = -0.6f;
	pass();
	EXPECT_FLOAT_EQ(f.l_brake_add, 0.6f);
	EXPECT_FLOAT_EQ(f.r_brake_add, 0.0f);
	// With pedals that have no toe brakes the yaw axis takes over. The roll yoke is still at -0.6,
	// yet the left brake drops to 0 and the right follows the 0.3 of yaw.
	mnw.eq_ped_nobrk = 1;
	mnw.YK_hdng = 0.3f;
	pass();
	EXPECT_FLOAT_EQ(f.l_brake_add, 0.0f);
	EXPECT_FLOAT_EQ(f.r_brake_add, 0.3f);
	// With steering, a toe brake beyond 0.9 releases the parking brake.
	v.nw_steerdeg1 = 20.0f;
	f.parkbrake = 1.0f;
	f.l_brake_add = 0.95f;
	pass();
	EXPECT_FLOAT_EQ(f.parkbrake, 0.0f);
}

TEST_F(Automation, CouplingsVectoringBeatsGearAndFlapsBeatVectoring)
{
	v.flaps_with_gear_EQ = v.flaps_with_vec_EQ = 1;
	v.sweep_with_vect_EQ = v.sweep_with_flaps_EQ = 1;
	f.gear_handle = 1;
	f.vect_rat = 0.5f;
	f.flap_rat = 0.25f;
	pass();
	EXPECT_FLOAT_EQ(f.flap_rqst, 0.25f);
	EXPECT_FLOAT_EQ(f.swdi_rqst, 0.5f);
	v.flaps_with_vec_EQ = v.sweep_with_flaps_EQ = 0;
	pass();
	// With the vectoring coupling off, the lowered gear handle asks for full flap.
	EXPECT_FLOAT_EQ(f.flap_rqst, 1.0f);
	EXPECT_FLOAT_EQ(f.swdi_rqst, 0.5f);
	f.vect_rat = 0.2f;
	pass();
	// The sweep follows one minus the vector ratio: 0.5 gives 0.5 and 0.2 gives 0.8.
	EXPECT_FLOAT_EQ(f.swdi_rqst, 0.8f);
}

TEST_F(Automation, SlatsComeOutNearTheStall)
{
	v.slatEQ = v.slat_with_stall_EQ = 1;
	v.Vs_kts = 60.0f;
	// The same stall angle of 15 on each element from 8 to 27 makes the margin depend on the one
	// element whose angle the rows change.
	for (int i = 8; i <= 27; i++) v.alpha_max[i] = 15.0f;
	f.flap_rqst = 0.0f;
	const struct {
		const char* what;
		float alpha;
		int failed;
		float kias;
		float expect;
	} cases[] = {
	    {"4 deg below the stall", 11.0f, 0, 97.0f, 1.0f},
	    {"6 deg below", 9.0f, 0, 97.0f, 0.0f},
	    {"slats failed", 11.0f, 1, 97.0f, 0.0f},
	    {"below a quarter of the stall speed", 11.0f, 0, 14.0f, 0.0f},
	};
	for (auto c : cases) {
		f.alpha_el[8][0][0] = c.alpha;
		f.fail_stat[30] = c.failed ? 6 : 0;
		f.v_ind_kts = c.kias;
		pass();
		EXPECT_FLOAT_EQ(f.slat_rqst, c.expect) << c.what;
	}
	f.alpha_el[8][0][0] = 0.0f;
	// The angle is back at 0 and the speed still 14 kt, so the stall rule cannot act here; a flap
	// request of 0.3 brings the slats fully out.
	f.flap_rqst = 0.3f;
	pass();
	EXPECT_FLOAT_EQ(f.slat_rqst, 1.0f) << "slats with the flaps";
}

// ---------------------------------------------------------------- engines and propellers

TEST_F(Automation, FailedReverserLockReversesAndALowLeverPullsItBackOut)
{
	f.fail_stat[78] = 6;
	v.engn_type[0] = 5;  // a jet: stays reversed
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 3);
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 3);
	// The lock failure is still set. For a propeller engine with its lever at 140 of a 200
	// redline, the mode returns from 3 to 1 and the 0.6 throttle is closed in the same pass.
	v.engn_type[0] = 0;
	v.prop_type[0] = 1;
	v.RSC_redline_PROP = 200.0f;
	f.CONT_prop_rsc[0] = 140.0f;
	f.CONT_thro_ref[0] = 0.6f;
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 1);
	EXPECT_EQ(f.CONT_thro_ref[0], 0.0f);
}

TEST_F(Automation, AfterburnerLightsOnlyWithoutTheAutothrottle)
{
	v.engn_type[0] = 5;
	v.burner_inc = 1.5f;
	f.ENGN_burning_fuel[0] = 1;
	f.CONT_thro_use[0] = 1.0f;
	f.ENGN_N1_[0] = 100.0f;
	pass();
	EXPECT_EQ(f.ENGN_burner_on[0], 1);
	nav.mode_thro = 10;
	pass();
	EXPECT_EQ(f.ENGN_burner_on[0], 0);
	// The autothrottle goes back to off (9) first, so the burner now stays out because of the N1
	// of 94 alone.
	nav.mode_thro = 9;
	f.ENGN_N1_[0] = 94.0f;
	pass();
	EXPECT_EQ(f.ENGN_burner_on[0], 0);
}

TEST_F(Automation, EngineComputersDrawTheirThrottlesTogether)
{
	v.num_engines = v.num_thrustpoints = 2;
	v.has_FADECswitch = 1;
	v.RSC_redline_ENGN = 250.0f;
	for (int e = 0; e < 2; e++) {
		stg.fadec_on[e] = 1;
		f.ENGN_burning_fuel[e] = 1;
		// At redline speed without acceleration the speed control adds nothing, which leaves the
		// pull towards the common mean to be measured by itself.
		f.ENGN_tacrad[e] = 250.0f;
		f.ENGN_omegadot[e] = 0.0f;
	}
	f.CONT_thro_ref[0] = 0.2f;
	f.CONT_thro_ref[1] = 0.8f;
	const float dt = mnw.prd_FM;
	pass();
	// Each pass moves a throttle by the fraction dt towards the mean of 0.5. With a step of 0.02,
	// for example, 0.2 becomes 0.206 and 0.8 becomes 0.794.
	EXPECT_NEAR(f.CONT_thro_ref[0], (1.0f - dt) * 0.2f + 0.5f * dt, 1e-6f);
	EXPECT_NEAR(f.CONT_thro_ref[1], (1.0f - dt) * 0.8f + 0.5f * dt, 1e-6f);
	// Below its redline speed the computer opens the throttle.
	f.ENGN_tacrad[0] = f.ENGN_tacrad[1] = 150.0f;
	float before = f.CONT_thro_ref[0];
	pass();
	EXPECT_GT(f.CONT_thro_ref[0], before);
}

TEST_F(Automation, LeverAtTheBottomOfTheGreenFeathersAndAbove120RpmUnfeathers)
{
	v.feather_with_prop_EQ = 1;
	v.RSC_mingreen_PROP = 100.0f;
	v.RSC_maxgreen_PROP = 200.0f;
	v.RSC_redline_PROP = 220.0f;
	v.feathered_pitch = 80.0f;
	// The lever sits exactly at the bottom of the green arc, and the shaft's 12 rad/s is about 115
	// rpm, below the unfeathering speed.
	governed_prop(0, 100.0f, 12.0f);
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 0);
	// Raising the lever alone does not unfeather: the mode stays 0 at 115 rpm and returns to 1 at
	// 125.
	f.CONT_prop_rsc[0] = 200.0f;
	f.POINT_tac_rad[0] = 115.0f * con.rpmtorsc;
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 0);
	f.POINT_tac_rad[0] = 125.0f * con.rpmtorsc;
	pass();
	EXPECT_EQ(f.CONT_prop_mode[0], 1);
}

TEST_F(Automation, SyncAndOverspeedTestSetTheGovernorTarget)
{
	v.num_engines = v.num_thrustpoints = 2;
	v.RSC_redline_PROP = 250.0f;
	v.RSC_mingreen_PROP = 100.0f;
	v.RSC_maxgreen_PROP = 240.0f;
	const struct {
		const char* what;
		int sync, test;
		float lever, shaft0, shaft1;
	} cases[] = {
	    {"sync: propeller 1 governs to propeller 0", 1, 0, 150.0f, 200.0f, 200.0f},
	    {"overspeed test: 87.5 % of the lever", 0, 1, 200.0f, 175.0f, 175.0f},
	};
	for (auto c : cases) {
		stg.prop_sync_on = c.sync;
		// The test runs until a point on the simulation clock, so a time 10 s ahead switches it on
		// and 0 switches it off.
		f.prop_ospeed_test_timeout = c.test ? mnw.totl_time + 10.0f : 0.0f;
		governed_prop(0, c.lever, c.shaft0);
		governed_prop(1, c.lever, c.shaft1);
		pass();
		EXPECT_FLOAT_EQ(f.POINT_pitch_deg_ref[1], 20.0f) << c.what << ": on speed";
		stg.prop_sync_on = 0;
		f.prop_ospeed_test_timeout = 0.0f;
		// Restores the pitch to 20 with the same lever and shaft, so a change can only come from
		// the target returning to the lever's speed.
		governed_prop(1, c.lever, c.shaft1);
		pass();
		EXPECT_NE(f.POINT_pitch_deg_ref[1], 20.0f) << c.what << ": off speed without it";
	}
}

TEST_F(Automation, ThrottleFailureClosesEveryThrottle)
{
	// Filling eight slots checks that the failure closes them whatever number of engines the
	// aircraft has.
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.7f;
	f.fail_stat[31] = 6;
	pass();
	for (int e = 0; e < 8; e++) EXPECT_EQ(f.CONT_thro_ref[e], 0.0f);
}

TEST_F(Automation, SingleLeverScheduleOf50150And250RadPerSecond)
{
	v.auto_omega_idle = 50.0f;
	v.auto_omega_open = 150.0f;
	v.auto_omega_fire = 250.0f;
	v.RSC_mingreen_ENGN = 50.0f;
	v.RSC_redline_PROP = 250.0f;
	// The first half of the lever opens the throttle from 0 to 1 while the speed rises from 50 to
	// 150; the second half keeps full throttle and raises the speed to 250.
	const struct {
		float lever, thro, rpm;
	} cases[] = {{0.0f, 0.0f, 50.0f}, {0.25f, 0.5f, 100.0f}, {0.5f, 1.0f, 150.0f}, {0.75f, 1.0f, 200.0f}, {1.0f, 1.0f, 250.0f}};
	for (auto c : cases) {
		// Starting values outside the 0 to 1 range make an output that was never written fail the
		// check.
		float thro = -1.0f, prop = -1.0f;
		auto_set_thro_prop(c.lever, &thro, &prop);
		EXPECT_FLOAT_EQ(thro, c.thro) << c.lever;
		// The propeller output is the speed's place between the engine's bottom of the green, 50,
		// and the propeller's redline, 250: a speed of 100 gives 50 / 200 = 0.25.
		EXPECT_NEAR(prop, (c.rpm - 50.0f) / 200.0f, 1e-6f) << c.lever;
	}
	// A schedule with no span: half throttle at idle-equal-open, the mean speed.
	v.auto_omega_open = v.auto_omega_idle;
	float thro, prop;
	auto_set_thro_prop(0.3f, &thro, &prop);
	// The half comes from the missing span and not from the lever, which at 0.3 would give 0.6 on
	// the schedule above.
	EXPECT_FLOAT_EQ(thro, 0.5f);
}

}  // namespace
