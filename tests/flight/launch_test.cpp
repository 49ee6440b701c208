// Launches in whole frames with the installed trainer: towed behind a tug it follows the tug's
// line through a turn; shot from the carrier's catapult it reaches flying speed along the
// deck, held on the track to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";

struct Launch : ::testing::Test {
	flt_struct& f = flt[0];

	void SetUp() override
	{
		if (!ia::load_installed(TRAINER)) GTEST_SKIP() << "trainer not installed";
		ASSERT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
	}
	void TearDown() override
	{
		stg.tow_inprog = stg.cat_inprog = stg.cat_waiting = 0;
		env.over_carr = 0;
		ia::unload_installed();
	}
	// Engine off: no fuel, no throttle.
	void engine_off()
	{
		for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
	}
};

// The tug (aircraft 1), flown here along a path: level at its height, at `speed` m/s, turning
// at `rate` degrees per second.
struct tug_path {
	double x, y, z;
	float psi, speed;
	void place_tug() const
	{
		flt_struct& t = flt[1];
		t.dob_x = x;
		t.dob_y = y;
		t.dob_z = z;
		t.psi = psi;
		t.the = t.phi = 0.0f;
		float r = psi * con.degtorad;
		t.sin_psi = sinf(r);
		t.cos_psi = cosf(r);
		t.sin_the = t.sin_phi = 0.0f;
		t.cos_the = t.cos_phi = 1.0f;
		t.vx = speed * sinf(r);
		t.vy = 0.0f;
		t.vz = -speed * cosf(r);
		t.V_msc = speed;
	}
	void advance(float dt, float rate)
	{
		psi += rate * dt;
		float r = psi * con.degtorad;
		x += speed * sinf(r) * dt;
		z -= speed * cosf(r) * dt;
		place_tug();
	}
};

// The glider pilot's hands: bank towards the tug, hold the tug's height.
void fly_behind(double tx, double ty, double tz)
{
	flt_struct& f = flt[0];
	float bearing = (float)(atan2(tx - f.dob_x, -(tz - f.dob_z)) * 180.0 / M_PI);
	float err = bearing - f.psi;
	while (err > 180.0f) err -= 360.0f;
	while (err < -180.0f) err += 360.0f;
	float bank = fltlim(err, -25.0f, 25.0f);
	f.FC_roll = fltlim(0.05f * (bank - f.phi) - 0.02f * f.P, -1.0f, 1.0f);
	float the = fltlim(0.5f * (float)(ty - f.dob_y), -8.0f, 8.0f) + 4.0f;
	f.FC_ptch = fltlim(0.05f * (the - f.the) - 0.03f * f.Q, -1.0f, 1.0f);
}

// Towed with a nose hook behind a tug that flies straight, then turns through 60 degrees: the
// line stays taut near its length, the glider keeps the tug's height and ends up behind it,
// heading where the tug heads.
TEST_F(Launch, TowedGliderFollowsTheTugsLine)
{
	engine_off();
	veh[0].tow_hook_Y = -0.3f;
	veh[0].tow_hook_Z = -2.2f;
	const float speed = 42.0f;
	fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, speed, 1);
	tug_path tug = {0.0, 1003.0, -57.0, 0.0f, speed};
	tug.place_tug();
	for (int k = 0; k < 3; k++) {
		env.tow_line[0][k] = k == 1 ? 1000.0f - 0.3f : (k == 2 ? -2.2f : 0.0f);
		env.tow_line[1][k] = k == 1 ? 1003.0f : (k == 2 ? -57.0f : 0.0f);
	}
	stg.tow_inprog = 1;
	// The pilot's hands below set the surface commands as from outside: the control step
	// leaves them alone.
	net.getting_flightcons = 1;

	float dt = mnw.prd_FM;
	float min_len = 1e9f, max_len = 0.0f, max_dy = 0.0f;
	int frames = (int)lroundf(100.0f / dt);
	for (int k = 0; k < frames; k++) {
		float t = k * dt;
		tug.advance(dt, t > 30.0f && t <= 70.0f ? 1.5f : 0.0f);
		fly_behind(tug.x, tug.y, tug.z);
		fh::run_frame();
		ASSERT_TRUE(std::isfinite(f.dob_x) && std::isfinite(f.dob_y) && std::isfinite(f.dob_z));
		double dx = tug.x - f.dob_x, dy = tug.y - f.dob_y, dz = tug.z - f.dob_z;
		float len = (float)sqrt(dx * dx + dy * dy + dz * dz);
		if (t > 5.0f) {
			min_len = fminf(min_len, len);
			max_len = fmaxf(max_len, len);
			max_dy = fmaxf(max_dy, (float)fabs(dy));
		}
	}
	EXPECT_GT(min_len, 35.0f) << "it never overruns the tug";
	EXPECT_LT(max_len, 80.0f) << "the line holds it near its 55 m";
	EXPECT_LT(max_dy, 30.0f) << "it keeps the tug's height";
	// Behind the tug, along the tug's new course (60 degrees right), heading the same way.
	double bx = tug.x - f.dob_x, bz = tug.z - f.dob_z;
	float bearing = (float)(atan2(bx, -bz) * 180.0 / M_PI);
	EXPECT_NEAR(bearing, 60.0f, 15.0f);
	float heading = f.psi > 180.0f ? f.psi - 360.0f : f.psi;
	EXPECT_NEAR(heading, 60.0f, 15.0f);
	EXPECT_GT(f.AV_msc, 30.0f);
	net.getting_flightcons = 0;
}

// The carrier steams north at 15 m/s; the trainer waits on the catapult with its nose wheel
// at the shuttle, then is shot along the 92 m track. Along the whole stroke the nose wheel
// stays on the deck and on the track; at the end it has flying speed.
TEST_F(Launch, CatapultReachesFlyingSpeedOnTheTrack)
{
	engine_off();
	const veh_struct& v = veh[0];
	ASSERT_GT(v.Vso_kts, 10.0f);
	const float ship_v = 15.0f, deck = 21.0f;
	env.over_carr = 1;
	env.boat_x[0] = env.boat_y[0] = env.boat_z[0] = 0.0f;
	env.boat_psi[0] = env.boat_the[0] = env.boat_phi[0] = 0.0f;
	// Nose wheel's contact point on the track's start (-12.5, 21, -60).
	float r = v.tire_radius[67];
	fh::place(0, -12.5 - v.gear_xnodef[67], deck + v.h_eqlbm, -60.0 - v.gear_znodef[67], 0.0f,
	          v.the_eqlbm, 0.0f, ship_v, 1);
	GRND_reset();
	float dt = mnw.prd_FM;
	auto frame = [&]() {
		env.boat_z[0] -= ship_v * dt;  // the ship moves under the aircraft as its deck does
		fh::run_frame();
	};
	// Nose-wheel contact point in world axes and relative to the ship.
	auto hook = [&](float* x, float* y, float* z) {
		float hx, hy, hz;
		any_to_wrl(v.gear_xnodef[67], v.gear_ynodef[67] - r, v.gear_znodef[67], &hx, &hy, &hz,
		           f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
		*x = (float)f.dob_x + hx - env.boat_x[0];
		*y = (float)f.dob_y + hy - env.boat_y[0];
		*z = (float)f.dob_z + hz - env.boat_z[0];
	};

	stg.cat_waiting = 1;
	for (int k = 0; k < (int)lroundf(3.0f / dt); k++) frame();
	float x, y, z;
	hook(&x, &y, &z);
	EXPECT_NEAR(x, -12.5f, 0.5f) << "waiting at the shuttle";
	EXPECT_NEAR(z, -60.0f, 1.5f);

	// The launch: the shuttle runs the track in 2 L / (1.5 Vso) and holds at its end; the run
	// is followed until the nose wheel passes the end of the track.
	stg.cat_waiting = 0;
	stg.cat_inprog = 1;
	stg.cat_start_time = mnw.totl_time;
	float stroke = sqrtf(3.4f * 3.4f + 92.0f * 92.0f);
	float T = 2.0f * stroke / (1.5f * v.Vso_kts * con.ktstomsc);
	float tx = 3.4f / stroke, tz = -92.0f / stroke;
	float max_lift = 0.0f, max_off = 0.0f, max_cg = 0.0f, max_av = 0.0f;
	int n = (int)((T + 3.0f) / dt);
	int k = 0;
	for (; k < n; k++) {
		frame();
		hook(&x, &y, &z);
		ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
		if (z <= -152.0f) break;
		max_lift = fmaxf(max_lift, y - deck);
		max_cg = fmaxf(max_cg, (float)(f.dob_y - env.boat_y[0]) - deck - v.h_eqlbm);
		max_av = fmaxf(max_av, f.AV_msc);
		// Sideways from the track line.
		max_off = fmaxf(max_off, fabsf((x + 12.5f) * tz - (z + 60.0f) * tx));
	}
	ASSERT_LT(k, n) << "the nose wheel reaches the end of the track";
	float flying = 1.1f * v.Vso_kts * con.ktstomsc;
	EXPECT_GT(f.AV_msc, flying) << "flying speed at the end of the track";
	EXPECT_GT(max_av, 1.5f * v.Vso_kts * con.ktstomsc) << "the stroke's speed on the way";
	EXPECT_LT(max_off, 1.0f) << "the nose wheel stays on the track";
	// The pull at the nose wheel, below the centre of gravity, rotates the nose up and the
	// wing lifts the main wheels near the stroke's top speed; the shuttle's hold-down, which
	// only pulls down, keeps the nose wheel within about half a metre of the track until its
	// end (0.47 m at most, the centre of gravity 0.44 m above its resting height).
	EXPECT_LT(max_lift, 0.6f) << "held down to the track";
	EXPECT_LT(max_cg, 0.6f) << "the aircraft does not climb away before the end";
}

}  // namespace
