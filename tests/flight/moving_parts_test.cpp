// The moving parts per frame: one table of cases, each setting up an aircraft, calling
// update_def_angles a number of times and checking what moved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "framework/hl_types.h"
#include "flight/DEF_angles.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// One row of the table: the loop at the end of the file runs base, then setup, then
// update_def_angles(0) as many times as calls says, and hands the same aircraft read-only to
// check. Because setup comes after base, a row may overwrite what base set, as the low supply case
// does.
struct parts_case {
	const char* what;
	std::function<void(veh_struct&, flt_struct&)> setup;
	int calls;
	std::function<void(const veh_struct&, const flt_struct&)> check;
};

// A clean aircraft 0 with one present right wing part 9, powered, 0.05 s frames.
void base(veh_struct& v, flt_struct& f)
{
	v.part_eq[9] = 1;
	v.lat_sign[9] = 1.0f;
	v.els[9] = 4;
	v.ail1_vmax = v.ail2_vmax = v.spo1_vmax = v.spo2_vmax = 999.0f;
	// The rows about powered travel rely on this supply; one row lowers it to 0.1 to show that
	// travel stops.
	f.ENGN_bat_volt[0] = 1.0f;
	stg.battery = 1;
}

// Readies leg 67 to travel. With a 5 s cycle a 0.05 s frame moves it 0.01, so the full stroke
// takes 100 calls at the plain rate and 200 at half of it, which is the call count of the row that
// expects it fully down.
void gear_rig(veh_struct& v, flt_struct& f, float deploy, int handle)
{
	v.gear_retract = 1;
	v.part_eq[67] = 1;
	v.gear_cyctim[67] = 5.0f;
	v.gear_deploy[67] = deploy;
	f.gear_handle = handle;
}

// Rows don't depend on each other, since the world is reset before each one. Expected values that
// build up over several calls assume 0.05 s per call, so another frame time would change them.
const parts_case cases[] = {
    {"flaps at half travel of 0 to 30 give 15 on every present part",
     [](veh_struct& v, flt_struct& f) {
	     v.part_eq[8] = 1;
	     v.lat_sign[8] = -1.0f;
	     v.is_left[8] = 1;
	     // The expected 15 is 0.5 times the angle of the last detent, flap_dn[3]. The detents
	     // between, which this setup does not fill, have no part in it.
	     v.flap_dn[3] = 30.0f;
	     v.flap_detents = 3;
	     // Ratio and request agree, so the flaps have no travel to make during the call and the
	     // angle follows from the ratio alone.
	     f.flap_rat = f.flap_rqst = 0.5f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(f.flap_def[8], 15.0f);
	     EXPECT_FLOAT_EQ(f.flap_def[9], 15.0f);
	     EXPECT_EQ(f.flap_def[10], 0.0f);  // absent
     }},
    {"roll spoiler of a right part engaging at 0.5: 30 at 0.75",
     [](veh_struct& v, flt_struct& f) {
	     // Travel is spread over the roll left beyond the engagement point: (0.75 - 0.5) / (1 -
	     // 0.5) * 60 = 30.
	     v.roll_to_eng_spo1 = 0.5f;
	     v.spo1_up = 60.0f;
	     f.FC_roll = 0.75f;
     },
     1, [](const veh_struct&, const flt_struct& f) { EXPECT_FLOAT_EQ(f.spo1_def[9], 30.0f); }},
    {"roll spoiler at full roll: 60",
     [](veh_struct& v, flt_struct& f) {
	     v.roll_to_eng_spo1 = 0.5f;
	     v.spo1_up = 60.0f;
	     f.FC_roll = 1.0f;
     },
     1, [](const veh_struct&, const flt_struct& f) { EXPECT_FLOAT_EQ(f.spo1_def[9], 60.0f); }},
    {"roll spoiler up to its engagement point, and on a left part: 0",
     [](veh_struct& v, flt_struct& f) {
	     v.roll_to_eng_spo1 = 0.5f;
	     v.spo1_up = 60.0f;
	     v.part_eq[8] = 1;
	     v.is_left[8] = 1;
	     v.lat_sign[8] = -1.0f;
	     // Exactly at the engagement point the share of travel is still zero.
	     f.FC_roll = 0.5f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_EQ(f.spo1_def[9], 0.0f);
	     EXPECT_EQ(f.spo1_def[8], 0.0f);
     }},
    {"roll spoiler engaging only at full roll never moves",
     [](veh_struct& v, flt_struct& f) {
	     // Engaging at 1 leaves a roll range of 1 - 1 = 0 to divide by. The exact comparison with
	     // 0 would also fail on a NaN.
	     v.roll_to_eng_spo1 = 1.0f;
	     v.spo1_up = 60.0f;
	     f.FC_roll = 1.0f;
     },
     1, [](const veh_struct&, const flt_struct& f) { EXPECT_EQ(f.spo1_def[9], 0.0f); }},
    {"a flap request within the dead band stays; the speed brake has none",
     [](veh_struct& v, flt_struct& f) {
	     v.flapEQ = 1;
	     v.flap_deftime = 1.0f;
	     f.flap_rat = 0.5f;
	     // The gap of 0.00005 must leave the ratio untouched, hence the exact comparison. The
	     // speed brake's request below is smaller still and must move it.
	     f.flap_rqst = 0.50005f;
	     f.sbrk_rqst = 0.00001f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_EQ(f.flap_rat, 0.5f);
	     EXPECT_GT(f.sbrk_rat, 0.0f);
     }},
    {"flaps reach their request in flap_deftime and never overshoot",
     [](veh_struct& v, flt_struct& f) {
	     v.flapEQ = 1;
	     // Two seconds of travel take 40 calls of 0.05 s; the five calls beyond that show that the
	     // ratio stops at 1.
	     v.flap_deftime = 2.0f;
	     f.flap_rqst = 1.0f;
     },
     45,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_NEAR(f.flap_rat, 1.0f, 1e-4);
	     EXPECT_LE(f.flap_rat, 1.0f);
     }},
    {"at an electrical supply of 0.1 nothing powered moves",
     [](veh_struct& v, flt_struct& f) {
	     v.flapEQ = 1;
	     v.flap_deftime = 1.0f;
	     f.flap_rqst = 1.0f;
	     f.sbrk_rqst = 1.0f;
	     f.ENGN_bat_volt[0] = 0.1f;
     },
     10,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_EQ(f.flap_rat, 0.0f);
	     EXPECT_EQ(f.sbrk_rat, 0.0f);
     }},
    {"the electrical failure stops the flaps too",
     [](veh_struct& v, flt_struct& f) {
	     v.flapEQ = 1;
	     v.flap_deftime = 1.0f;
	     f.flap_rqst = 1.0f;
	     // The supply stays at the 1.0 from base, so only the failure can hold the flaps. The
	     // failure rows in this table all write 6 as the failed state.
	     f.fail_stat[44] = 6;
     },
     10, [](const veh_struct&, const flt_struct& f) { EXPECT_EQ(f.flap_rat, 0.0f); }},
    {"gear of 5 s cycle is still in transit after 66 calls, even at the fastest factor",
     [](veh_struct& v, flt_struct& f) { gear_rig(v, f, 0.0f, 1); }, 66,
     [](const veh_struct& v, const flt_struct&) {
	     // The lower bound is half the plain rate: 66 * 0.01 * 0.5 = 0.33. At one and a half times
	     // the plain rate the leg would reach 0.99, still short of down.
	     EXPECT_GT(v.gear_deploy[67], 66 * 0.05f / 5.0f * 0.5f - 1e-5f);
	     EXPECT_LT(v.gear_deploy[67], 1.0f);
     }},
    {"gear of 5 s cycle is down within 200 calls",
     [](veh_struct& v, flt_struct& f) { gear_rig(v, f, 0.0f, 1); }, 200,
     [](const veh_struct& v, const flt_struct&) { EXPECT_EQ(v.gear_deploy[67], 1.0f); }},
    {"gear of a failed leg holds; without retractable gear nothing moves",
     [](veh_struct& v, flt_struct& f) {
	     gear_rig(v, f, 0.3f, 1);
	     f.fail_stat[32] = 6;
	     // Leg 68 starts from the same 0.3 without a failure, so its movement shows that the
	     // failure holds one leg and not the whole gear.
	     v.part_eq[68] = 1;
	     v.gear_cyctim[68] = 5.0f;
	     v.gear_deploy[68] = 0.3f;
     },
     20,
     [](const veh_struct& v, const flt_struct&) {
	     EXPECT_EQ(v.gear_deploy[67], 0.3f);
	     EXPECT_GT(v.gear_deploy[68], 0.3f);
     }},
    {"gear leg of no angles hangs straight down",
     [](veh_struct& v, flt_struct& f) {
	     gear_rig(v, f, 1.0f, 1);
	     // The leg hangs from its root: -0.5 - 1.5 = -2.0.
	     v.Yarm[67] = -0.5f;
	     v.gear_leglen[67] = 1.5f;
     },
     1,
     [](const veh_struct& v, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(v.gear_ynodef[67], -2.0f);
	     EXPECT_FLOAT_EQ(f.gear_the[67], -90.0f);
     }},
    {"door kinds 1, 2 and 3 at deployment 0.5, and kind 3 closed at the ends",
     [](veh_struct& v, flt_struct& f) {
	     gear_rig(v, f, 0.5f, 1);
	     // Undoes the setting from gear_rig, so the handle cannot drive the leg away from 0.5
	     // before the doors are worked out.
	     v.gear_retract = 0;
	     for (int k = 0; k < 3; k++) {
		     v.gear_door_typ[k] = k + 1;
		     v.gear_door_ret_ang[k] = 10.0f;
		     v.gear_door_ext_ang[k] = 90.0f;
	     }
     },
     1,
     [](const veh_struct& v, const flt_struct&) {
	     EXPECT_FLOAT_EQ(v.gear_door_ang_now[0], 90.0f);
	     // Kind 2 follows the leg between its two angles: 10 + 0.5 * (90 - 10) = 50. Kinds 1 and 3
	     // stand at the full 90 at this deployment.
	     EXPECT_FLOAT_EQ(v.gear_door_ang_now[1], 50.0f);
	     EXPECT_FLOAT_EQ(v.gear_door_ang_now[2], 90.0f);
	     EXPECT_EQ(v.gear_door_ang_now[3], 0.0f);
     }},
    {"a kind 3 door is shut with the gear fully down",
     [](veh_struct& v, flt_struct& f) {
	     gear_rig(v, f, 1.0f, 1);
	     v.gear_door_typ[0] = 3;
	     v.gear_door_ret_ang[0] = 10.0f;
	     v.gear_door_ext_ang[0] = 90.0f;
     },
     1, [](const veh_struct& v, const flt_struct&) { EXPECT_FLOAT_EQ(v.gear_door_ang_now[0], 10.0f); }},
    {"throttle of a propeller engine rises 0.025 per 0.05 s frame",
     [](veh_struct& v, flt_struct& f) {
	     v.num_engines = 1;
	     v.throt_max_FWD = 1.0f;
	     // Full travel in 2 s gives 0.05 / 2 = 0.025 a call, so two calls reach 0.05 although the
	     // request jumps straight to 1.
	     v.throt_time_prop = 2.0f;
	     f.CONT_thro_ref[0] = 1.0f;
     },
     2, [](const veh_struct&, const flt_struct& f) { EXPECT_FLOAT_EQ(f.CONT_thro_use[0], 0.05f); }},
    {"throttle drops at once and is held at its maximum",
     [](veh_struct& v, flt_struct& f) {
	     v.num_engines = 2;
	     v.throt_max_FWD = 0.9f;
	     v.throt_time_prop = 2.0f;
	     f.CONT_thro_use[0] = 0.8f;
	     // The fall from 0.8 to 0.1 happens in one call, so the travel time limits only a rising
	     // throttle. Engine 1 starts at its maximum and asks for 1.5, so any rise would show.
	     f.CONT_thro_ref[0] = 0.1f;
	     f.CONT_thro_use[1] = 0.9f;
	     f.CONT_thro_ref[1] = 1.5f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(f.CONT_thro_use[0], 0.1f);
	     EXPECT_FLOAT_EQ(f.CONT_thro_use[1], 0.9f);
     }},
    {"afterburner lights over 2 s",
     [](veh_struct& v, flt_struct& f) {
	     v.num_engines = 1;
	     // Twenty calls make 1 s, half of the 2 s.
	     f.ENGN_burner_on[0] = 1;
     },
     20,
     [](const veh_struct&, const flt_struct& f) { EXPECT_NEAR(f.ENGN_burner_rat[0], 0.5f, 1e-5); }},
    {"collective ratio 0.5 with equal pitch limits, tail rotor in the middle",
     [](veh_struct& v, flt_struct&) {
	     v.num_thrustpoints = 2;
	     v.prop_type[0] = 3;
	     // Equal limits leave no pitch range to work a collective ratio from, and 0.5 is expected
	     // in its place. The tail rotor then gets the middle of -10 to 20, which is 5, plus 0.5 *
	     // 4, so 7 in all.
	     v.min_pitch[0] = v.max_pitch[0] = 8.0f;
	     v.prop_type[1] = 5;
	     v.min_pitch[1] = -10.0f;
	     v.max_pitch[1] = 20.0f;
	     v.prop_dir[1] = 1.0f;
	     v.tail_with_coll = 4.0f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(f.POINT_pitch_deg_use[1], 5.0f + 0.5f * 4.0f);
     }},
    {"vectoring to half of 0..90 cants only the vectoring engine",
     [](veh_struct& v, flt_struct& f) {
	     v.num_engines = v.num_thrustpoints = 2;
	     v.vect_max_disc = 90.0f;
	     v.inc_vect[0][0] = 1;
	     // Both engines start from a cant of 2. Engine 0 adds 0.5 * 90 and reaches 47; engine 1
	     // has no inc_vect set and keeps its 2.
	     v.vert_cant_init[0] = v.vert_cant_init[1] = 2.0f;
	     v.vectarmY = 0.5f;
	     f.vect_rat = 0.5f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(f.vert_disc_cant_vector[0], 47.0f);
	     EXPECT_FLOAT_EQ(f.vert_disc_cant_vector[1], 2.0f);
     }},
    {"element incidence uses the previous call's aileron deflection",
     [](veh_struct& v, flt_struct& f) {
	     v.inc_ail1[9][1] = 1;
	     v.ail1_up = 20.0f;
	     // The old deflection of 5 differs from the 20 this call ends with, so the result tells
	     // the order of the stages: incidence is taken first, giving -5, and the aileron moves
	     // after. Swapping them would break this row.
	     f.ail1_def[9] = 5.0f;
	     f.FC_roll = 1.0f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_FLOAT_EQ(f.elem_inc_inc[9][1], -5.0f);
	     EXPECT_FLOAT_EQ(f.ail1_def[9], 20.0f);
     }},
    {"element incidence is cleared every call, absent parts included",
     [](veh_struct& v, flt_struct& f) {
	     // Fills every slot with a value no slot should end with, so one that the call fails to
	     // clear is caught.
	     for (int n = 0; n < 73; n++)
		     for (int e = 0; e < 10; e++) f.elem_inc_inc[n][e] = 3.0f;
	     v.stab_delinc_to_Vne = 2.0f;
	     v.Vne_kts = 200.0f;
	     v.part_eq[16] = 1;
	     v.els[16] = 3;
	     // Speed is one and a half times Vne, yet the expected increment stays at 2 and does not
	     // grow to 3: the effect is capped at Vne.
	     f.v_ind_kts = 300.0f;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     for (int n = 0; n < 73; n++)
		     for (int e = 0; e < 10; e++) {
			     // Only the three elements that part 16 has receive the increment; its slots past
			     // els must be zero like those of other parts.
			     float want = (n == 16 && e < 3) ? 2.0f : 0.0f;
			     ASSERT_EQ(f.elem_inc_inc[n][e], want) << n << " " << e;
		     }
     }},
    {"a reversed part's elevator goes to minus its up travel",
     [](veh_struct& v, flt_struct& f) {
	     v.rev_con[9] = 1;
	     v.elev_up = 25.0f;
	     f.FC_ptch = 1.0f;
     },
     1, [](const veh_struct&, const flt_struct& f) { EXPECT_FLOAT_EQ(f.elev_def[9], -25.0f); }},
    {"left flap failure puts the left flaps at 0",
     [](veh_struct& v, flt_struct& f) {
	     v.part_eq[8] = 1;
	     v.lat_sign[8] = -1.0f;
	     v.is_left[8] = 1;
	     v.flap_dn[1] = 40.0f;
	     v.flap_detents = 1;
	     f.flap_rat = 1.0f;
	     // The right part still shows 40, the full ratio times flap_dn[1], so the failure acts on
	     // the left parts' angles and not on the ratio both sides share.
	     f.fail_stat[26] = 6;
     },
     1,
     [](const veh_struct&, const flt_struct& f) {
	     EXPECT_EQ(f.flap_def[8], 0.0f);
	     EXPECT_FLOAT_EQ(f.flap_def[9], 40.0f);
     }},
};

TEST(MovingParts, TheCasesOfEachStage)
{
	for (const parts_case& c : cases) {
		// Without the reset, deflections and failures from one row would carry into the next.
		fh::reset_world();
		base(veh[0], flt[0]);
		c.setup(veh[0], flt[0]);
		for (int k = 0; k < c.calls; k++) update_def_angles(0);
		// Lives until the end of the loop body, so a failed check names its row. An ASSERT inside
		// a check leaves only that lambda, and the remaining rows still run.
		SCOPED_TRACE(c.what);
		c.check(veh[0], flt[0]);
	}
}

TEST(MovingParts, AttitudeSinesAndCosinesFollowTheAngles)
{
	fh::reset_world();
	// Three different angles, one of them negative, so that mixed-up axes or a lost sign would
	// show.
	flt[0].psi = 90.0f;
	flt[0].the = 30.0f;
	flt[0].phi = -45.0f;
	update_def_angles(0);
	EXPECT_NEAR(flt[0].sin_psi, 1.0f, 1e-6);
	EXPECT_NEAR(flt[0].sin_the, 0.5f, 1e-6);
	EXPECT_NEAR(flt[0].sin_phi, -sqrtf(0.5f), 1e-6);
}

}  // namespace
