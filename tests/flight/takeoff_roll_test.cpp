// The installed trainer at take-off power. Its fin stands in the propeller's slipstream, whose
// swirl turns the nose left; how much of the fin the slipstream covers must not change in large
// steps when the slipstream's path moves a few centimetres, or the take-off roll's heading turns
// on where the tail happens to sit. Its take-off roll at full throttle, from brake release to
// lift-off, in calm air and in a crosswind, with the pedals left alone and with them used.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTGRND.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";

struct TrainerTakeOffPower : ::testing::Test {
	flt_struct& f = flt[0];
	void TearDown() override
	{
		atm.wind_X_msc = atm.wind_Z_msc = 0.0f;
		ctl::leave_at_rest();
		ia::unload_installed();
	}

	// Yaw moment (N m, + nose right) at full throttle, held well above the ground at the pitch
	// attitude `the` (degrees) while the air comes level from ahead at `v_ms`: the same air on
	// the aircraft as on the runway, without the tyres.
	float yaw_moment(float the, float v_ms)
	{
		fh::place(0, 0.0, 500.0, 0.0, 0.0f, the, 0.0f, v_ms, 1);
		GRND_reset();
		fh::engines_running();
		float sum = 0.0f;
		int n = 0;
		for (int k = 0; k < 200; k++) {
			fh::place(0, 0.0, 500.0, 0.0, 0.0f, the, 0.0f, v_ms, 1);
			f.vx = 0.0f;
			f.vy = 0.0f;
			f.vz = -v_ms;
			f.P = f.Q = f.R = 0.0f;
			f.Prad = f.Qrad = f.Rrad = 0.0f;
			for (int e = 0; e < 8; e++) f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 1.0f;
			fh::run_frame();
			if (k >= 150) {
				sum += f.N;
				n++;
			}
		}
		return sum / (float)n;
	}
};

// Pitch attitudes a rolling trainer passes through (the nose a little down on its struts, up
// as the wing starts to lift) move the slipstream's path at the fin by a few centimetres per
// step here. With the fin in four elements one of them, at the slipstream's edge where the swirl
// is strongest, dropped out between two neighbouring steps and the yaw moment stepped by about
// 180 N m, half the swirl's whole moment on the fin.
TEST_F(TrainerTakeOffPower, YawMomentHasNoLargeStepAsTheSlipstreamMovesOnTheFin)
{
	if (!ia::load_installed(TRAINER)) GTEST_SKIP() << "trainer not installed";
	float widest_step = 0.0f, at = 0.0f;
	float before = yaw_moment(-1.5f, 10.0f);
	ASSERT_TRUE(std::isfinite(before));
	for (int i = 1; i <= 24; i++) {
		float the = -1.5f + 0.125f * (float)i;
		float now = yaw_moment(the, 10.0f);
		ASSERT_TRUE(std::isfinite(now)) << the;
		if (std::fabs(now - before) > widest_step) {
			widest_step = std::fabs(now - before);
			at = the;
		}
		before = now;
	}
	EXPECT_LT(widest_step, 100.0f) << "at a pitch of " << at << " degrees";
}

// A take-off roll on a flat runway heading north, from brake release to the first frame with no
// wheel on the ground (or a minute), with the wind blowing from the east at `wind_ms`. With
// `pedals`, the pilot has rudder pedals (the nose wheel turns with them) and works them as a
// person would: in the keypad's steps of a twentieth of full travel, full travel once the nose
// is half a degree off the runway's heading.
struct roll_result {
	bool lifted_off = false;
	float turn = 0.0f;       // heading change at lift-off, degrees, + to the right
	float widest_turn = 0.0f;  // largest heading change on the way, either side
	float off = 0.0f;        // distance right of the centre line at lift-off, m
	float widest_off = 0.0f;   // largest distance off the centre line on the way, m
	float seconds = 0.0f;
};

roll_result take_off_roll(float wind_ms, bool pedals)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	fh::place(0, 0.0, v.h_eqlbm + 0.05, 0.0, 0.0f, v.the_eqlbm, 0.0f, 0.0f, 1);
	GRND_reset();
	fh::engines_running();
	ctl::systems_on();
	mnw.eq_ped_nobrk = pedals ? 1 : 0;
	atm.wind_X_msc = -wind_ms;
	atm.wind_Z_msc = 0.0f;
	f.parkbrake = 1.0f;
	fh::run_seconds(3.0f);
	const float psi0 = f.psi;
	const double x0 = f.dob_x;
	f.parkbrake = 0.0f;
	roll_result r;
	for (int k = 0; k < (int)(60.0f / mnw.prd_FM); k++) {
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 1.0f;
		float turn = std::remainder(f.psi - psi0, 360.0f);
		if (pedals) mnw.YK_hdng = std::round(fltlim(-2.0f * turn, -1.0f, 1.0f) / 0.05f) * 0.05f;
		fh::run_frame();
		turn = std::remainder(f.psi - psi0, 360.0f);
		float off = (float)(f.dob_x - x0);
		if (std::fabs(turn) > std::fabs(r.widest_turn)) r.widest_turn = turn;
		r.widest_off = std::fmax(r.widest_off, std::fabs(off));
		r.seconds = (float)(k + 1) * mnw.prd_FM;
		if (!f.onground_any) {
			r.lifted_off = true;
			r.turn = turn;
			r.off = off;
			break;
		}
	}
	return r;
}

// Half the width of a 150 ft runway: the trainer must lift off from the paved surface.
const float HALF_RUNWAY_M = 75.0f * 0.3048f;
const float KT15_MS = 15.0f * 0.514444f;

// The figures the trainer is held to, from its type. In calm air at full power with no rudder
// it swings a little to the left: its propeller's pull (swirl on the fin, torque, the descending
// blade's share) is greater at low speed than what its right-turned thrust line and offset fin
// take away, and a pilot holds it with a touch of right rudder. Held to: turned left at
// lift-off, never more than 10 degrees, on the runway all the way. 15 kt straight from the
// right is the type's demonstrated crosswind, flown with full controls: hands off its fin
// weathercocks it into the wind, to the right; with the pedals used it keeps within 2.5 degrees
// of the runway's heading and on the runway. With the thrust line alone turned against the
// propeller's pull the trainer turned 12 degrees right in calm air, 56 m off the centre line,
// and with the pedals used in the crosswind its heading wandered 3.3 degrees.
TEST_F(TrainerTakeOffPower, RollFromBrakeReleaseToLiftOffIsTheTypes)
{
	const struct {
		const char* what;
		float wind_ms;
		bool pedals;
		int side;          // the heading change at lift-off: -1 left, +1 right, 0 either
		float widest_turn;  // degrees, either side, on the way
		bool on_runway;    // within half the runway's width to lift-off
	} cases[] = {
	    {"calm, hands off", 0.0f, false, -1, 10.0f, true},
	    {"15 kt from the right, hands off", KT15_MS, false, 1, 180.0f, false},
	    {"15 kt from the right, pedals used", KT15_MS, true, 0, 2.5f, true},
	};
	for (auto c : cases) {
		if (!ia::load_installed(TRAINER)) GTEST_SKIP() << "trainer not installed";
		roll_result r = take_off_roll(c.wind_ms, c.pedals);
		ASSERT_TRUE(r.lifted_off) << c.what << ": still on the ground after " << r.seconds << " s";
		if (c.side != 0) {
			EXPECT_GT(r.turn * (float)c.side, 0.0f) << c.what << ": heading change at lift-off " << r.turn
			                                        << " degrees (+ right)";
		}
		EXPECT_LT(std::fabs(r.widest_turn), c.widest_turn) << c.what;
		if (c.on_runway) {
			EXPECT_LT(r.widest_off, HALF_RUNWAY_M)
			    << c.what << ": " << r.off << " m right of the centre line at lift-off";
		}
	}
}

}  // namespace
