// The pose of a weapon on its mount: Euler composition, the turn of the moving part it hangs
// on, its position about its own attach point, the gun traverse and the copied motion.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/WPN_pose.h"
#include "tests/render/support/plane_support.h"

namespace {

// Each test starts from SetUp's level aircraft, writes mount, deflection or gun fields straight
// into the shared globals flt, veh, stg and mnw, calls attach_weapon(P, S), and reads the pose
// back from the weapon record. The references v and w alias veh[P] and its slot S, so w.type and
// v.wpn[S].type are one field. Results split into angles relative to the aircraft (_acf), angles
// in the world (_wrl) and the world position x, y, z.
class WeaponPose : public ::testing::Test {
protected:
	void SetUp() override
	{
		PS_clear_aircraft(P);
		stg.gun_armed = 0;
		mnw.YK_roll = mnw.YK_ptch = 0.0f;
		v.wpn[S].type = 1;
		attitude(0, 0, 0);
	}
	void attitude(float psi, float the, float phi)
	{
		// The angles and their sines and cosines are separate fields, so they are set together;
		// changing psi alone would leave a stale rotation behind.
		flt_struct& f = flt[P];
		f.psi = psi;
		f.the = the;
		f.phi = phi;
		f.sin_psi = sinf(psi * con.degtorad), f.cos_psi = cosf(psi * con.degtorad);
		f.sin_the = sinf(the * con.degtorad), f.cos_the = cosf(the * con.degtorad);
		f.sin_phi = sinf(phi * con.degtorad), f.cos_phi = cosf(phi * con.degtorad);
	}
	// The difference is wrapped before its size is taken, so 359.995 against 0 counts as 0.005 and
	// not as nearly a full turn.
	static float angle_diff(float a, float b) { return fabsf(fltwrap(a - b, -180.0f, 180.0f)); }
	static const int P = 1, S = 4;
	veh_struct& v = veh[P];
	wpn_struct& w = veh[P].wpn[S];
};

TEST_F(WeaponPose, HeadingsComposeAndWrap)
{
	// The aircraft's heading of 350 may appear only in psi_wrl; the angles relative to the
	// aircraft stay at zero.
	attitude(350, 0, 0);
	attach_weapon(P, S);
	EXPECT_NEAR(w.psi_acf, 0.0f, 1e-3f);
	EXPECT_NEAR(w.the_acf, 0.0f, 1e-3f);
	EXPECT_NEAR(w.phi_acf, 0.0f, 1e-3f);
	EXPECT_NEAR(w.psi_wrl, 350.0f, 1e-3f);
	v.psi_wpn_att[S] = 20.0f;
	attach_weapon(P, S);
	EXPECT_NEAR(w.psi_wrl, 10.0f, 1e-3f) << "wrapped, not 370";
}

TEST_F(WeaponPose, MovingPartsTurnTheWeapon)
{
	// The code picks the kind of part and prt the entry, at index 8 + prt: flap part 1 reads
	// flap_def[9], elevator part 8 reads elev_def[16], rudder part 10 reads rudd_def[18].
	struct {
		int code, prt;
		float flap, elev, rudd, slat, gear_the;
		float psi, the;
	} cases[] = {
	    {1, 1, 30, 0, 0, 0, 0, 0, 30},      // flap down: nose up
	    {5, 8, 0, 10, 0, 0, 0, 0, -10},     // elevator up: nose down
	    {6, 10, 0, 0, 15, 0, 0, 15, 0},     // rudder: heading only
	    {12, 99, 0, 0, 0, 0, -90, NAN, -90},  // gear leg 67 whatever the part selector says
	    {3, 12, 0, 0, 0, 0, 0, 0, 0},       // a part selector beyond the list adds nothing
	};
	for (auto c : cases) {
		v.wpn_att_con[S] = c.code;
		v.wpn_att_prt[S] = c.prt;
		flt[P].flap_def[9] = c.flap;
		flt[P].elev_def[16] = c.elev;
		flt[P].rudd_def[18] = c.rudd;
		flt[P].ail1_def[20] = 50.0f;  // part 8 + 12: outside the list, never read
		flt[P].gear_the[67] = c.gear_the;
		attach_weapon(P, S);
		// At a pitch of -90 heading and roll turn about the same axis, so the heading is not
		// unique; NAN in the table skips that check.
		if (!std::isnan(c.psi)) EXPECT_LT(angle_diff(w.psi_acf, c.psi), 1e-2f) << c.code;
		EXPECT_NEAR(w.the_acf, c.the, 1e-2f) << c.code;
	}
}

TEST_F(WeaponPose, FullSlatsReadAsHeading180PitchMinus60)
{
	v.wpn_att_con[S] = 2;
	flt[P].slat_rat = 1.0f;
	attach_weapon(P, S);
	// Heading 180, pitch -60 and roll 180 is the same orientation as a plain pitch of -120, since
	// pitch is reported within 90 degrees of level. Roll may come out as +180 or -180, hence the
	// fabsf.
	EXPECT_NEAR(w.psi_acf, 180.0f, 1e-2f);
	EXPECT_NEAR(w.the_acf, -60.0f, 1e-2f);
	EXPECT_NEAR(fabsf(w.phi_acf), 180.0f, 1e-2f);
}

TEST_F(WeaponPose, ReferencePointHangsBelowTheMount)
{
	// The mount's offset is added and the weapon's own attach offset taken away: 50 - 1 - 0.5 =
	// 48.5.
	flt[P].dob_x = 100.0, flt[P].dob_y = 50.0, flt[P].dob_z = -30.0;
	v.y_wpn_att[S] = -1.0f;
	w.y_wpn_att = 0.5f;
	attach_weapon(P, S);
	EXPECT_NEAR(w.x, 100.0f, 1e-4f);
	EXPECT_NEAR(w.y, 48.5f, 1e-4f);
	EXPECT_NEAR(w.z, -30.0f, 1e-4f);
}

TEST_F(WeaponPose, AttachPointStaysOnTheMountWhateverTheDeflection)
{
	attitude(30, 10, -20);
	v.x_wpn_att[S] = 3.0f, v.y_wpn_att[S] = -0.5f, v.z_wpn_att[S] = 1.0f;
	w.x_wpn_att = 0.2f, w.y_wpn_att = 0.3f, w.z_wpn_att = -0.7f;
	v.wpn_att_con[S] = 1;
	v.wpn_att_prt[S] = 1;
	float mount[3];
	veh_to_wrl(3.0f, -0.5f, 1.0f, &mount[0], &mount[1], &mount[2], P);
	for (float flap : {0.0f, 25.0f, 40.0f}) {
		flt[P].flap_def[9] = flap;
		attach_weapon(P, S);
		float ax, ay, az, wx, wy, wz;
		// The weapon's attach offset, turned into aircraft axes and then world axes, is added to
		// its position. The sum must hit the same mount for each flap angle, so the position
		// itself has to shift as the weapon turns.
		att_to_veh(w.x_wpn_att, w.y_wpn_att, w.z_wpn_att, &ax, &ay, &az, P, S);
		veh_to_wrl(ax, ay, az, &wx, &wy, &wz, P);
		EXPECT_NEAR(w.x + wx, mount[0], 1e-4f) << flap;
		EXPECT_NEAR(w.y + wy, mount[1], 1e-4f) << flap;
		EXPECT_NEAR(w.z + wz, mount[2], 1e-4f) << flap;
	}
}

TEST_F(WeaponPose, GunTraverseOnlyForArmedTraversingGuns)
{
	// An armed type 3 gun gets 5 + 1.0 * 30 = 35 in heading and 0 - 0.5 * 10 = -5 in pitch;
	// otherwise the mount's 5 and 0 remain. Adding to the previous result would give 65 on the
	// second call.
	v.psi_wpn_att[S] = 5.0f;
	w.gun_del_psi_deg_max = 30.0f;
	w.gun_del_the_deg_max = 10.0f;
	mnw.YK_roll = 1.0f;
	mnw.YK_ptch = -0.5f;
	struct {
		int type, armed;
		float psi_con, the_con;
	} cases[] = {{3, 1, 35, -5}, {3, 0, 5, 0}, {1, 1, 5, 0}};
	for (auto c : cases) {
		w.type = c.type;
		stg.gun_armed = c.armed;
		attach_weapon(P, S);
		attach_weapon(P, S);  // never accumulates
		EXPECT_FLOAT_EQ(w.psi_con, c.psi_con) << c.type << c.armed;
		EXPECT_FLOAT_EQ(w.the_con, c.the_con) << c.type << c.armed;
	}
}

TEST_F(WeaponPose, MotionAndCellAreTheAircraftsOwn)
{
	// Roll and a sideways offset are set so that a velocity turned into the weapon's axes would no
	// longer read 1, 2, 3. The exact comparisons rely on plain copying.
	attitude(0, 0, 45);
	flt[P].vx = 1, flt[P].vy = 2, flt[P].vz = 3, flt[P].Prad = 0.5f, flt[P].i = 7, flt[P].j = 9;
	v.x_wpn_att[S] = 10.0f;
	attach_weapon(P, S);
	EXPECT_EQ(w.vx, 1.0f);
	EXPECT_EQ(w.vy, 2.0f);
	EXPECT_EQ(w.vz, 3.0f);
	EXPECT_EQ(w.Prad, 0.5f);
	EXPECT_EQ(w.i, 7);
	EXPECT_EQ(w.j, 9);
	float q[4];
	// The quaternion must match the world angles, not those relative to the aircraft.
	init_quaternion(w.psi_wrl, w.the_wrl, w.phi_wrl, q);
	for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(w.q[k], q[k]);
}

}  // namespace
