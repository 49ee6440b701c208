// Scenarios of the installed default aircraft at maximum weight in a standard atmosphere: the
// trainer flown hands-off after trimming, its moments of inertia, its published climb, cruise
// and stall figures, the autopilot holding altitude, heading and speed, the computer pilot's
// flight, and repeatability.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/TOUCHDOWN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";
const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";
const char* TANKER = "Aircraft/Reviv Azoro/KC-10/KC-10.acf";
const char* BOMBER = "Aircraft/Reviv Azoro/B-52G/B-52G.acf";

// Running statistics of one quantity over a window of the flight.
struct stat {
	double sum = 0.0;
	float lo = 1e30f, hi = -1e30f;
	int n = 0;
	void add(float x)
	{
		sum += x;
		lo = fminf(lo, x);
		hi = fmaxf(hi, x);
		n++;
	}
	float mean() const { return n ? (float)(sum / n) : 0.0f; }
	float spread() const { return fmaxf(hi - mean(), mean() - lo); }
};

struct Scenario : ::testing::Test {
	flt_struct& f = flt[0];
	veh_struct& v = veh[0];

	bool load(const char* rel)
	{
		if (!ia::load_installed(rel)) return false;
		EXPECT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
		return true;
	}
	void TearDown() override
	{
		ctl::leave_at_rest();
		stg.art_stab_on = stg.yaw_damper_on = 0;
		ia::unload_installed();
	}
	// In flight at the height (ft) and true airspeed (kt), heading north, engines running at
	// maximum weight with full tanks, systems on and the autopilot at rest.
	void fly_at(float ft, float kts_true, int gear_down)
	{
		fh::place(0, 0.0, ft * con.fttomtrs, 0.0, 0.0f, 0.0f, 0.0f, kts_true * con.ktstomsc, gear_down);
		float fuel = 0.0f;
		for (int t = 0; t < 3; t++) {
			f.m_fuel[t] = t < v.num_tanks ? v.m_fuel_tot * v.tank_rat[t] : 0.0f;
			fuel += f.m_fuel[t];
		}
		f.m_fixed = fmaxf(0.0f, v.m_max - v.m_empty - fuel);
		fh::engines_running();
		ctl::systems_on();
		stg.art_stab_on = stg.yaw_damper_on = 1;  // as a running start in the air leaves them
		ctl::axes_clear();
		ctl::autopilot_at_rest();
		fh::run_frame();
	}
	// 1 when the propeller of the running trainer pushes (the propeller model is in the build).
	bool props_push() const { return f.POINT_thrust[0] != 0.0f || f.faxil_prop_acf != 0.0f; }
	void throttles(float t)
	{
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = t;
	}
	float alt_ft() const { return (float)f.dob_ele * con.mtrstoft; }
	float bank() const { return fltwrap(f.phi, -180.0f, 180.0f); }
	// Engages the modes on one frame, then sets the targets (engagement without a selector
	// takes the present values).
	void engage(int thro, int hdng, int alt)
	{
		nav.mode_fdir = 2;
		nav.mode_thro = thro;
		nav.mode_hdng = hdng;
		nav.mode_alt_ = alt;
		fh::run_frame();
	}
	void altitude_hold_from_500_below(float target_ft, float kts_true);
	void disconnect()
	{
		nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		nav.mode_fdir = 0;
	}
};

// Trimmed at 74 kt by speed-on-pitch with the wings held level, then hands-off for 240 s: the
// last 60 s steady in speed, climb rate and bank; at full throttle and at 75 % power. The
// propeller pulls the nose left with power and rolls the aircraft against its turning; the
// right-turned thrust line and the spiral stability of the wing's effective dihedral keep the
// released trainer within a few degrees of level at both powers.
TEST_F(Scenario, TrainerTrimmedHandsOffHoldsSteady)
{
	const struct {
		const char* what;
		float thro;
	} cases[] = {{"full throttle climb", 1.0f}, {"cruise power", 0.75f}};
	for (auto c : cases) {
		if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
		fly_at(2000.0f, 74.0f, 1);
		if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
		throttles(c.thro);
		engage(9, 12, 13);
		nav.asi_hold_kts_mac = 74.0f;
		for (int k = 0; k < 180 * 20; k++) {
			throttles(c.thro);
			fh::run_frame();
		}
		disconnect();
		stat kias, vvi, phi;
		for (int k = 0; k < 240 * 20; k++) {
			fh::run_frame();
			if (k >= 180 * 20) {
				kias.add(AP_kias());
				vvi.add(f.Vh_fpm);
				phi.add(bank());
			}
		}
		EXPECT_LT(kias.spread(), 3.0f) << c.what << ": mean " << kias.mean();
		EXPECT_LT(vvi.spread(), 100.0f) << c.what << ": mean " << vvi.mean();
		EXPECT_LT(fmaxf(fabsf(phi.lo), fabsf(phi.hi)), 10.0f) << c.what;
	}
}

// The spiral mode at cruise power: trimmed at 75 % power and 100 kt, rolled to 10 degrees of
// bank to either side with the aileron and released, the trainer holds its bank within a few
// degrees for a minute, as the type does. A spirally divergent trainer (the element model's wing
// with only the type's geometric dihedral) steepened from 10 to 20 and 47 degrees here.
TEST_F(Scenario, TrainerReleasedInABankAtCruisePowerHoldsIt)
{
	const struct {
		const char* what;
		float aileron;
	} cases[] = {{"rolled right", 0.3f}, {"rolled left", -0.3f}};
	for (auto c : cases) {
		if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
		fly_at(2000.0f, 100.0f, 1);
		if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
		throttles(0.75f);
		engage(9, 12, 13);
		nav.asi_hold_kts_mac = 100.0f;
		for (int k = 0; k < 180 * 20; k++) {
			throttles(0.75f);
			fh::run_frame();
		}
		disconnect();
		for (int k = 0; k < 10 * 20 && fabsf(bank()) < 10.0f; k++) {
			mnw.YK_roll = c.aileron;
			fh::run_frame();
		}
		mnw.YK_roll = 0.0f;
		float released = bank();
		ASSERT_GT(fabsf(released), 9.0f) << c.what;
		stat phi;
		for (int k = 0; k < 60 * 20; k++) {
			fh::run_frame();
			phi.add(bank());
		}
		float steepest = fmaxf(fabsf(phi.lo), fabsf(phi.hi));
		EXPECT_LT(steepest, fabsf(released) + 5.0f) << c.what << ": released at " << released << ", after a minute "
		                                           << bank() << " degrees";
	}
}

// The trainer's lateral derivatives at 100 kt and 4,000 ft, gliding at idle and at 75 % power:
// the rolling and yawing moments of one frame flown in 3 degrees of sideslip either way and at
// a yaw rate of 0.1 rad/s either way, per radian and per unit of yaw rate times span over twice
// the speed. The spiral mode is stable while the roll due to sideslip times the yaw damping
// exceeds the yaw due to sideslip times the roll due to yaw rate; this class has 1.85 times.
// With the type's geometric dihedral alone the model has 0.58 times, and diverges.
TEST_F(Scenario, TrainerLateralDerivativesMakeTheSpiralModeStable)
{
	const float S = 16.2f, b = 11.0f, kts = 100.0f, ft = 4000.0f;
	const struct {
		const char* what;
		float thro;
	} cases[] = {{"idle", 0.0f}, {"75 % power", 0.75f}};
	for (auto c : cases) {
		if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
		fly_at(ft, kts, 1);
		if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
		stg.art_stab_on = stg.yaw_damper_on = 0;
		const float V = kts * con.ktstomsc;
		// Held in level flight at 3 degrees of pitch while the engine settles, then one frame
		// in the given sideslip (degrees, wind from the right positive) and yaw rate (rad/s).
		auto moments = [&](float beta, float r, float* L, float* N) {
			for (int k = 0; k < 100; k++) {
				throttles(c.thro);
				fh::place(0, 0.0, ft * con.fttomtrs, 0.0, 0.0f, 3.0f, 0.0f, V, 1);
				fh::run_frame();
			}
			fh::place(0, 0.0, ft * con.fttomtrs, 0.0, 0.0f, 3.0f, 0.0f, V, 1);
			f.vx = V * sinf(beta * con.degtorad);
			f.vz = -V * cosf(beta * con.degtorad);
			f.Rrad = r;
			f.R = r * con.radtodeg;
			fh::run_frame();
			*L = f.L;
			*N = f.N;
		};
		float L1, N1, L2, N2;
		moments(3.0f, 0.0f, &L1, &N1);
		moments(-3.0f, 0.0f, &L2, &N2);
		const float qSb = f.Qstatic * S * b, dbeta = 6.0f * con.degtorad, dr = 2.0f * 0.1f * b / (2.0f * V);
		float clb = (L1 - L2) / dbeta / qSb, cnb = (N1 - N2) / dbeta / qSb;
		moments(0.0f, 0.1f, &L1, &N1);
		moments(0.0f, -0.1f, &L2, &N2);
		float clr = (L1 - L2) / dr / qSb, cnr = (N1 - N2) / dr / qSb;
		SCOPED_TRACE(testing::Message() << c.what << ": roll due to sideslip " << clb << ", yaw due to sideslip "
		                                << cnb << ", roll due to yaw rate " << clr << ", yaw damping " << cnr);
		EXPECT_LT(clb, -0.07f);
		EXPECT_GT(cnb, 0.04f);
		EXPECT_GT(clr, 0.0f);
		EXPECT_LT(cnr, -0.07f);
		EXPECT_GT(clb * cnr, 1.3f * cnb * clr) << "spiral mode";
	}
}

// At maximum weight with full tanks the trainer's moments of inertia are the type's published
// ones within 10 %: 948, 1,346 and 1,967 slug ft2 about the roll, pitch and yaw axes. Spread
// over the whole shell, as the build-up does without hand-set radii of gyration, they came
// out about three times as large.
TEST_F(Scenario, TrainerMomentsOfInertiaAreTheTypes)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fly_at(2000.0f, 100.0f, 1);
	ASSERT_NEAR(f.m_total, v.m_max, 0.01f * v.m_max) << "at maximum weight";
	const float slugft2 = 1.35582f;  // kg m2 per slug ft2
	const struct {
		const char* axis;
		float have, want;
	} cases[] = {{"roll", f.Jzz_total, 948.0f * slugft2},
	             {"pitch", f.Jxx_total, 1346.0f * slugft2},
	             {"yaw", f.Jyy_total, 1967.0f * slugft2}};
	for (auto c : cases) EXPECT_NEAR(c.have, c.want, 0.1f * c.want) << c.axis;
}

// Best climb at sea level, full throttle at 74 kt: 730 ft/min within 5 %. The height is put
// back to 300 ft after every frame, so that the climb is flown in sea-level air throughout
// rather than averaged over the thinner air above.
TEST_F(Scenario, TrainerBestClimbIsItsPublishedRate)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fly_at(300.0f, 74.0f, 1);
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	const double held_y = f.dob_y;
	throttles(1.0f);
	engage(9, 12, 13);
	nav.asi_hold_kts_mac = 74.0f;
	stat vvi, kias, alt;
	for (int k = 0; k < 150 * 20; k++) {
		throttles(1.0f);
		fh::run_frame();
		f.dob_y = held_y;
		// The speed-on-pitch law settles a few knots off its target: the pilot moves the bug.
		if (k < 90 * 20 && k % (10 * 20) == 10 * 20 - 1) nav.asi_hold_kts_mac += 74.0f - AP_kias();
		if (k >= 120 * 20) {
			vvi.add(f.Vh_fpm);
			kias.add(AP_kias());
			alt.add(alt_ft());
		}
	}
	EXPECT_LT(alt.hi, 350.0f) << "flown near sea level";
	EXPECT_NEAR(kias.mean(), 74.0f, 3.0f);
	EXPECT_NEAR(vvi.mean(), 730.0f, 36.5f) << "climb at " << kias.mean() << " kt";
}

// Level flight at 1,000 ft under altitude hold, the throttle opened as far as the 2,700 rpm red
// line lets it, as the pilot of a fixed-pitch aircraft flies it (full throttle in level flight
// near sea level turns the propeller past the red line): the type's 126 kt true within 5 %.
TEST_F(Scenario, TrainerTopSpeedIsItsPublishedSpeedAtTheRedLine)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fly_at(1000.0f, 120.0f, 1);
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	engage(9, 12, 15);
	nav.alt_hold_ft_use = 1000.0f;
	stat tas, rpm, thro;
	float t = 1.0f;
	for (int k = 0; k < 400 * 20; k++) {
		float now = f.ENGN_tacrad[0] * con.rsctorpm;
		t = fltlim(t + fltlim((2700.0f - now) * 0.00002f, -0.002f, 0.002f), 0.0f, 1.0f);
		throttles(t);
		fh::run_frame();
		if (k >= 340 * 20) {
			tas.add(f.AV_msc * con.msctokts);
			rpm.add(now);
			thro.add(t);
		}
	}
	EXPECT_NEAR(rpm.mean(), 2700.0f, 30.0f) << "held at the red line";
	EXPECT_GT(thro.mean(), 0.8f) << "the throttle nearly open";
	EXPECT_NEAR(tas.mean(), 126.0f, 6.3f) << "at " << alt_ft() << " ft";
}

// Best glide, flaps up, the speed-on-pitch law holding 67 kt: the glide ratio, ground distance
// over height lost. The type's published 9 : 1 is the glide after an engine failure: here the
// mixture is cut and the engine stops. At idle the engine still drives the propeller a little,
// so that glide is flatter, never steeper. With the wing section's drag not rising with lift
// as a wing with struts and wheels beside it does, the trainer glided 9.6 : 1.
TEST_F(Scenario, TrainerGlidesAtItsPublishedRatio)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fly_at(6000.0f, 67.0f, 1);
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	auto glide = [&](bool cut) {
		fly_at(6000.0f, 67.0f, 1);
		throttles(0.0f);
		engage(9, 12, 13);
		nav.asi_hold_kts_mac = 67.0f;
		stat vvi, kias, horizontal;
		for (int k = 0; k < 150 * 20; k++) {
			throttles(0.0f);
			if (cut) f.CONT_mixt[0] = 0.0f;
			fh::run_frame();
			if (k < 90 * 20 && k % (10 * 20) == 10 * 20 - 1) nav.asi_hold_kts_mac += 67.0f - AP_kias();
			if (k >= 120 * 20) {
				vvi.add(f.Vh_fpm);
				kias.add(AP_kias());
				horizontal.add(sqrtf(f.vx * f.vx + f.vz * f.vz) * con.mtrstoft * 60.0f);
			}
		}
		EXPECT_EQ(f.ENGN_burning_fuel[0], cut ? 0 : 1);
		EXPECT_NEAR(kias.mean(), 67.0f, 3.0f);
		EXPECT_LT(vvi.mean(), 0.0f) << "descending";
		return horizontal.mean() / fmaxf(-vvi.mean(), 1.0f);
	};
	float failed = glide(true);
	EXPECT_NEAR(failed, 9.0f, 0.45f) << "engine failed";
	float idle = glide(false);
	EXPECT_GE(idle, failed) << "at idle";
}

// 75 % of rated power at 8,000 ft under altitude hold: 124 kt true within 5 %.
TEST_F(Scenario, TrainerCruiseAt8000FeetIsItsPublishedSpeed)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fly_at(8000.0f, 115.0f, 1);
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	engage(9, 12, 15);
	nav.alt_hold_ft_use = 8000.0f;
	stat tas, power;
	for (int k = 0; k < 300 * 20; k++) {
		// The throttle that gives 75 % of the rated power.
		float p = f.ENGN_power[0] / fmaxf(v.power_max, 1.0f);
		float t = f.CONT_thro_ref[0] + fltlim(0.75f - p, -0.01f, 0.01f);
		throttles(fltlim(t, 0.0f, 1.0f));
		fh::run_frame();
		if (k >= 240 * 20) {
			tas.add(f.AV_msc * con.msctokts);
			power.add(p);
		}
	}
	EXPECT_NEAR(power.mean(), 0.75f, 0.03f);
	EXPECT_NEAR(tas.mean(), 124.0f, 6.2f) << "at " << alt_ft() << " ft";
}

// The fixed-pitch propeller holds the engine within its speeds at full throttle: 2,300 to
// 2,450 rpm on the runway held by the brakes, and about the 2,700 rpm red line (2,600 to 2,800)
// only in level flight near sea level at the type's full-throttle speed, 125 kt.
TEST_F(Scenario, TrainerPropellerTurnsWithinItsPublishedSpeeds)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fh::place(0, 0, v.h_eqlbm + 0.05, 0, 0, v.the_eqlbm, 0, 0, 1);
	fh::engines_running();
	f.parkbrake = 1.0f;
	fh::run_seconds(3.0f);
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	stat rpm;
	for (int k = 0; k < 20 * 20; k++) {
		throttles(1.0f);
		fh::run_frame();
		if (k >= 15 * 20) rpm.add(f.ENGN_tacrad[0] * con.rsctorpm);
	}
	EXPECT_GT(rpm.mean(), 2300.0f) << "static";
	EXPECT_LT(rpm.mean(), 2450.0f) << "static";
	EXPECT_LT(f.AV_msc, 1.0f) << "held by the brakes";

	// Level at 1,000 ft and 125 kt true: the engine and propeller settle at full throttle while
	// the position, speed and attitude are put back after every frame.
	fly_at(1000.0f, 125.0f, 1);
	const flt_struct keep = f;
	stat level_rpm;
	for (int k = 0; k < 30 * 20; k++) {
		throttles(1.0f);
		fh::run_frame();
		f.dob_x = keep.dob_x;
		f.dob_y = keep.dob_y;
		f.dob_z = keep.dob_z;
		f.vx = keep.vx;
		f.vy = keep.vy;
		f.vz = keep.vz;
		f.P = keep.P;
		f.Q = keep.Q;
		f.R = keep.R;
		f.psi = keep.psi;
		f.the = keep.the;
		f.phi = keep.phi;
		for (int c = 0; c < 4; c++) f.q[c] = keep.q[c];
		if (k >= 20 * 20) level_rpm.add(f.ENGN_tacrad[0] * con.rsctorpm);
	}
	EXPECT_GT(level_rpm.mean(), 2600.0f) << "level at 125 kt";
	EXPECT_LT(level_rpm.mean(), 2800.0f) << "level at 125 kt";
}

// The stall as a pilot finds it: at idle, wings held level, the nose raised half a degree a
// second until the nose drops against the pull, the wing's stall flag sets or the elevator
// holds the lowest speed it can. The lowest indicated speed on the way: 53 kt flaps up and
// 48 kt with 30 degrees of flap, each within 5 %.
TEST_F(Scenario, TrainerStallsAtItsPublishedSpeeds)
{
	const struct {
		const char* what;
		float flap, kias;
	} cases[] = {{"flaps up", 0.0f, 53.0f}, {"flaps 30", 1.0f, 48.0f}};
	for (auto c : cases) {
		if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
		fly_at(5000.0f, 75.0f, 1);
		f.flap_rqst = f.flap_rat = c.flap;
		disconnect();
		stg.art_stab_on = stg.yaw_damper_on = 0;
		net.getting_flightcons = 1;  // the stick set here, as from outside
		float lowest = 1e30f, highest_pitch = -90.0f;
		for (int k = 0; k < 150 * 20; k++) {
			throttles(0.0f);
			float t = (float)k / 20.0f;
			float pitch = t < 10.0f ? 3.0f : 3.0f + 0.5f * (t - 10.0f);
			f.FC_ptch = fltlim(0.08f * (pitch - f.the) - 0.03f * f.Q, -1.0f, 1.0f);
			f.FC_roll = fltlim(-0.05f * f.phi - 0.02f * f.P, -1.0f, 1.0f);
			f.FC_hdng = 0.0f;
			fh::run_frame();
			if (t < 10.0f) continue;  // settling from the placement
			lowest = fminf(lowest, AP_kias());
			highest_pitch = fmaxf(highest_pitch, f.the);
			int stalled = 0;
			for (int n = 8; n <= 15; n++) stalled |= f.stalled[n];
			if (stalled || f.the < highest_pitch - 5.0f) break;
		}
		net.getting_flightcons = 0;
		EXPECT_NEAR(lowest, c.kias, 0.05f * c.kias) << c.what;
		ctl::leave_at_rest();
	}
}

// Altitude hold from 500 ft below its target, trimmed level there first (the aircraft is
// placed untrimmed): the climb never faster than the law's limit plus 100 ft/min, within 50 ft
// after 120 s and staying there.
void Scenario::altitude_hold_from_500_below(float target_ft, float kts_true)
{
	fly_at(target_ft - 500.0f, kts_true, 0);
	engage(10, 12, 15);
	nav.alt_hold_ft_use = target_ft - 500.0f;
	nav.asi_hold_kts_mac = AP_kias();
	fh::run_seconds(120.0f);
	nav.alt_hold_ft_use = target_ft;
	float limit = fmaxf(fabsf(nav.vvi_hold_fpm), 500.0f) + 100.0f;
	float max_vvi = 0.0f, worst_after = 0.0f;
	for (int k = 0; k < 240 * 20; k++) {
		fh::run_frame();
		max_vvi = fmaxf(max_vvi, f.Vh_fpm);
		if (k >= 120 * 20) worst_after = fmaxf(worst_after, fabsf(alt_ft() - target_ft));
	}
	EXPECT_LE(max_vvi, limit);
	EXPECT_LE(worst_after, 50.0f);
}

TEST_F(Scenario, AltitudeHoldClimbsAtItsLimitAndSettles)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	altitude_hold_from_500_below(3000.0f, 90.0f);
}

// The airliner at maximum weight and high speed cruises nose-down (about -2 deg at 380 kt
// true): its climb to the new altitude stays within the limit only with the flight-path
// integrator held during the climb, and its pitch channel's own tuning (20 s of pitch-rate
// prediction) keeps the attitude from overshooting.
TEST_F(Scenario, AirlinerAltitudeHoldClimbsAtItsLimitAndSettles)
{
	if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	altitude_hold_from_500_below(10000.0f, 380.0f);
}

// Heading hold turning 90 degrees: bank within the standard-rate limit plus 3 degrees, on the
// heading within 2 degrees 30 s after a standard-rate turn would have ended.
TEST_F(Scenario, HeadingHoldTurnsAtStandardRateAndRollsOut)
{
	if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	fly_at(3000.0f, 200.0f, 0);
	f.flap_rqst = f.flap_rat = 0.5f;
	engage(10, 11, 15);
	nav.alt_hold_ft_use = 3000.0f;
	nav.asi_hold_kts_mac = AP_kias();
	float target = fltwrap(AP_psi_ind_mag(0) + 90.0f, 0.0f, 360.0f);
	nav.hdg_hold_mag = target;
	float max_bank = 0.0f;
	float limit = atanf(f.V_msc * 3.0f * con.degtorad / con.g) * con.radtodeg + 3.0f;
	for (int k = 0; k < 60 * 20; k++) {
		fh::run_frame();
		max_bank = fmaxf(max_bank, fabsf(bank()));
		limit = fmaxf(limit, atanf(f.V_msc * 3.0f * con.degtorad / con.g) * con.radtodeg + 3.0f);
	}
	EXPECT_LE(max_bank, limit);
	EXPECT_NEAR(fltwrap(AP_psi_ind_mag(0) - target, -180.0f, 180.0f), 0.0f, 2.0f);
}

// The airliner's autothrottle at cruise: speed within 5 kt after 300 s, altitude within 50 ft.
// At maximum weight the type starts its cruise at about 31,000 ft, near its thrust-limited
// ceiling (35,000 ft is reached only after some hours' fuel has burnt): Mach 0.80 there
// leaves the autothrottle room.
TEST_F(Scenario, AirlinerAutothrottleHoldsSpeedAtItsInitialCruiseLevel)
{
	if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	const float level = 31000.0f;
	fly_at(level, 470.0f, 0);
	throttles(0.8f);
	engage(10, 12, 15);
	nav.alt_hold_ft_use = level;
	float target = AP_kias();
	nav.km_is_mach = 0;
	nav.asi_hold_kts_mac = target;
	fh::run_seconds(300.0f);
	float want = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
	stat kias, alt;
	for (int k = 0; k < 60 * 20; k++) {
		fh::run_frame();
		kias.add(AP_kias());
		alt.add(alt_ft());
	}
	EXPECT_NEAR(kias.lo, want, 5.0f);
	EXPECT_NEAR(kias.hi, want, 5.0f);
	EXPECT_NEAR(alt.lo, level, 50.0f);
	EXPECT_NEAR(alt.hi, level, 50.0f);
}

// The airliner in cruise at 35,000 ft and Mach 0.85 at a mid-cruise weight of 300 t (fuel
// burnt from the maximum): the lift-to-drag ratio of its aerodynamic forces, the type's about
// 17 within 10 %.
TEST_F(Scenario, AirlinerCruisesAtItsPublishedLiftToDragRatio)
{
	if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	const float level = 35000.0f, mach = 0.85f;
	fly_at(level, mach * 576.4f, 0);
	float fuel = 300000.0f - v.m_empty;
	for (int t = 0; t < 3; t++) f.m_fuel[t] = t < v.num_tanks ? fuel * v.tank_rat[t] : 0.0f;
	f.m_fixed = 0.0f;
	throttles(0.8f);
	engage(10, 12, 15);
	nav.alt_hold_ft_use = level;
	nav.km_is_mach = 0;
	nav.asi_hold_kts_mac = AP_kias();
	fh::run_seconds(240.0f);
	stat ratio, machs, alt;
	for (int k = 0; k < 60 * 20; k++) {
		fh::run_frame();
		float a = f.alpha * con.degtorad;
		float lift = f.fnrml_aero_acf * cosf(a) - f.faxil_aero_acf * sinf(a);
		float drag = f.fnrml_aero_acf * sinf(a) + f.faxil_aero_acf * cosf(a);
		ratio.add(lift / drag);
		machs.add(f.Mach);
		alt.add(alt_ft());
	}
	EXPECT_NEAR(machs.mean(), mach, 0.02f);
	EXPECT_NEAR(alt.mean(), level, 100.0f);
	EXPECT_NEAR(ratio.mean(), 17.0f, 1.7f) << ratio.mean() << " at CL " << f.m_total * con.g /
	    (0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc * 525.0f);
}

// A new user's first take-off: the airliner at rest on the runway as a ground start leaves it
// (flaps up, trim neutral, at the start's load), full throttle, stick and pedals untouched for
// 60 s, through the take-off roll and past the speeds of a lift-off. A transport rotates only
// when the pilot pulls: the wheels stay on the runway below the rotation speed, 160 kt at this
// weight, and the nose stays below 20 degrees throughout.
TEST_F(Scenario, AirlinerLeftAloneOnItsTakeOffRollStaysDown)
{
	if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	fh::place(0, 0.0, v.h_eqlbm * con.fttomtrs + 0.05, 0.0, 0.0f, v.the_eqlbm, 0.0f, 0.0f, 1);
	fh::engines_running();
	ctl::systems_on();
	ctl::axes_clear();
	ctl::autopilot_at_rest();
	fh::run_seconds(3.0f);
	float highest_pitch = -90.0f, liftoff_kias = 0.0f;
	for (int k = 0; k < 60 * 20; k++) {
		throttles(1.0f);
		fh::run_frame();
		highest_pitch = fmaxf(highest_pitch, f.the);
		int on_ground = f.fnrml_gear_acf != 0.0f || f.faxil_gear_acf != 0.0f;
		if (!on_ground && liftoff_kias == 0.0f) liftoff_kias = AP_kias();
	}
	EXPECT_GT(AP_kias(), 160.0f) << "it gathered speed";
	if (liftoff_kias > 0.0f) EXPECT_GE(liftoff_kias, 160.0f) << "lifted off by itself";
	EXPECT_LT(highest_pitch, 20.0f);
}

// The tanker and the bomber trim with their whole stabiliser, so the elevator command leaves
// the trim out: at a cruise speed under altitude hold and autothrottle, the autopilot's trim
// follow-up moves the pitch load onto the stabiliser (the trim short of its stops, the
// elevator near neutral), and released hands-off each stays nearly level.
TEST_F(Scenario, HeavyAircraftTrimTheirStabiliserToLevelFlight)
{
	const struct {
		const char* path;
		float ft, kts_true;
	} cases[] = {{TANKER, 15000.0f, 320.0f}, {BOMBER, 15000.0f, 320.0f}};
	for (auto c : cases) {
		if (!load(c.path)) GTEST_SKIP() << c.path << " not installed";
		fly_at(c.ft, c.kts_true, 0);
		engage(10, 12, 15);
		nav.alt_hold_ft_use = c.ft;
		nav.asi_hold_kts_mac = AP_kias();
		fh::run_seconds(180.0f);
		EXPECT_GT(fabsf(f.elev_trim), 0.01f) << c.path;
		EXPECT_GT(f.elev_trim, -v.min_trim_elev + 0.01f) << c.path << ": at its nose-down stop";
		EXPECT_LT(f.elev_trim, v.max_trim_elev - 0.01f) << c.path << ": at its nose-up stop";
		EXPECT_LT(fabsf(f.FC_ptch), 0.05f) << c.path << ": the elevator holds the pitch";
		EXPECT_NEAR(alt_ft(), c.ft, 50.0f) << c.path;
		disconnect();
		stat vvi;
		for (int k = 0; k < 30 * 20; k++) {
			fh::run_frame();
			vvi.add(f.Vh_fpm);
		}
		EXPECT_LT(fmaxf(fabsf(vvi.lo), fabsf(vvi.hi)), 300.0f) << c.path << " released";
		ctl::leave_at_rest();
	}
}

// The computer pilot takes the trainer off the runway and flies 5 minutes without a restart.
// Its 10 deg pitch hold lifts the nose wheel at about 20 kt and the trainer leaves the ground
// near 49 kt; altitude hold then asks at least 500 ft/min, which holds it slow and nose-high
// (41 to 45 kt, 18 deg angle of attack) for about a minute before it gathers speed and climbs
// at 76 kt.
TEST_F(Scenario, ComputerPilotFliesTheTrainerFiveMinutes)
{
	if (!load(TRAINER)) GTEST_SKIP() << "trainer not installed";
	fh::place(0, 0.0, v.h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 1);
	fh::engines_running();
	ctl::systems_on();
	ctl::axes_clear();
	ctl::autopilot_at_rest();
	fh::run_frame();
	if (!props_push()) GTEST_SKIP() << "no propeller forces in this build";
	msc.ai_flys = 1;
	float max_agl = 0.0f;
	for (int k = 0; k < 300 * 20; k++) {
		fh::run_frame();
		ASSERT_TRUE(std::isfinite(f.dob_y));
		max_agl = fmaxf(max_agl, f.y_agl_mtr);
		for (int i = 0; i < 170; i++) ASSERT_NE(f.fail_stat[i], 6) << "restart for failure " << i;
	}
	EXPECT_GT(max_agl, 100.0f) << "it took off";
	EXPECT_GT(f.y_agl_mtr, 50.0f) << "still flying";
}

TEST_F(Scenario, TwoRunsAreBitIdentical)
{
	std::vector<unsigned char> first;
	for (int run = 0; run < 2; run++) {
		if (!load(AIRLINER)) GTEST_SKIP() << "airliner not installed";
		fly_at(10000.0f, 280.0f, 0);
		engage(10, 11, 15);
		nav.hdg_hold_mag = 45.0f;
		nav.alt_hold_ft_use = 10500.0f;
		fh::run_seconds(60.0f);
		const unsigned char* b = reinterpret_cast<const unsigned char*>(&flt[0]);
		std::vector<unsigned char> now(b, b + sizeof(flt_struct));
		if (run == 0) first = now;
		else EXPECT_TRUE(now == first);
		ctl::leave_at_rest();
	}
}

}  // namespace

