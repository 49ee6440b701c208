// Flights that must not spoil the next one: a light propeller or engine keeps finite, settling
// speeds; a flight after one that went non-finite starts clean; the same windy flight flown
// twice in one process is the same bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "flight/FLT_start.h"
#include "flight/PROPEL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"
#include "tests/flight/support/prop_support.h"

namespace {

// ---------------------------------------------------------------- light propellers and engines

struct LightShaft : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	// One piston engine turning blades of the given inertia at a standstill, a red line of
	// 280 rad/s, the engine's inertia as the aircraft build-up gives it times inertia_rat.
	void build(float prop_mi, float trq_max, float inertia_rat, int linked)
	{
		fh::reset_world();
		v.num_engines = v.num_thrustpoints = 1;
		v.engn_type[0] = 0;
		v.props_linked = linked;
		v.trq_max_eng = trq_max;
		v.RSC_idlespeed_ENGN = 70.0f;
		v.RSC_redline_ENGN = 280.0f;
		v.mi_engn_rpm[0] = 0.4f * trq_max / 280.0f;
		v.inertia_rat_prop = inertia_rat;
		ps::blade_spec b;
		b.inertia = prop_mi;
		ps::fit_blades(&v, 0, b);
		ps::hold_still();
		stg.clutch_trq_engag = 1;
		mnw.prd_FM = 0.025f;  // one sub-step of a 20 Hz frame
		ps::set_engine(0, 0.75f * trq_max, 200.0f);
		f.POINT_tac_rad[0] = 200.0f;
	}
};

// Ten seconds of sub-steps at three quarters of the maximum torque: every speed stays finite
// and within twice the red line, and over the last second the propeller has settled.
TEST_F(LightShaft, SpeedsStayFiniteAndSettle)
{
	const struct {
		const char* what;
		float prop_mi, trq_max, inertia_rat;
		int linked;
	} cases[] = {
	    {"ordinary blades", 2.0f, 400.0f, 1.0f, 0},
	    {"a tenth of the blade mass", 0.2f, 400.0f, 1.0f, 0},
	    {"big engine, light blades", 0.3f, 800.0f, 1.0f, 0},
	    {"light engine", 2.0f, 400.0f, 0.1f, 0},
	    {"light engine and blades, linked", 0.2f, 400.0f, 0.1f, 1},
	};
	for (const auto& c : cases) {
		build(c.prop_mi, c.trq_max, c.inertia_rat, c.linked);
		float lo = 1e30f, hi = -1e30f;
		for (int k = 0; k < 400; k++) {
			f.ENGN_TRQ_nm[0] = 0.75f * c.trq_max;
			ps::prop_sub_step();
			if (k >= 360) {
				lo = std::fmin(lo, f.POINT_tac_rad[0]);
				hi = std::fmax(hi, f.POINT_tac_rad[0]);
			}
		}
		for (float x : {f.POINT_tac_rad[0], f.ENGN_tacrad[0], f.POINT_drag_TRQ[0], f.L}) {
			EXPECT_TRUE(std::isfinite(x)) << c.what;
			EXPECT_LT(std::fabs(x), 1e5f) << c.what;
		}
		EXPECT_GT(lo, 0.0f) << c.what;
		EXPECT_LT(hi, 560.0f) << c.what;
		EXPECT_LT(hi - lo, 1.0f) << c.what;
	}
}

// The installed trainer with the lightest blades the design checks accept (a blade mass ratio
// of 0.1), at full throttle standing, climbing and diving, for ten seconds of frames: its
// propeller holds a steady speed over the last second instead of swinging.
TEST(LightBlades, TheLightestAcceptedBladesTurnSteadily)
{
	const struct {
		const char* what;
		float speed;
	} cases[] = {{"standing", 0.0f}, {"at 35 m/s", 35.0f}, {"at 60 m/s", 60.0f}};
	for (const auto& c : cases) {
		if (!ia::load_installed("Aircraft/General Aviation/172SP/172SP.acf")) GTEST_SKIP() << "trainer not installed";
		veh[0].rotor_mi_rat = 0.1f;
		INITPLN_build_propulsion(0);
		int standing = c.speed == 0.0f;
		fh::place(0, 0.0, standing ? veh[0].h_eqlbm : 1500.0, 0.0, 90.0f, 0.0f, 0.0f, c.speed, standing);
		flt[0].parkbrake = 1.0f;
		fh::engines_running();
		for (int e = 0; e < 8; e++) flt[0].CONT_thro_use[e] = flt[0].CONT_thro_ref[e] = 1.0f;
		fh::run_seconds(9.0f);
		float lo = 1e30f, hi = -1e30f;
		for (int k = 0; k < 20; k++) {
			fh::run_frame();
			lo = std::fmin(lo, flt[0].POINT_tac_rad[0]);
			hi = std::fmax(hi, flt[0].POINT_tac_rad[0]);
		}
		EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi)) << c.what;
		EXPECT_LT(hi - lo, 4.0f) << c.what;
		ia::unload_installed();
	}
}

// ---------------------------------------------------------------- one flight after another

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";

// The installed trainer placed in the air or rolling on the ground, engine running, with wind, turbulence, thermals and
// ridge lift about it, the flight model's memory made new as the flight start makes it, flown
// for the given seconds. False when the trainer is not installed.
bool windy_flight(float seconds, bool on_ground = false)
{
	if (!ia::load_installed(TRAINER)) return false;
	fh::build_grid(fh::grid_spec{fh::GRID_SLOPED, 0.0f, 0.05f, -0.03f});
	if (on_ground) fh::place(0, 0.0, veh[0].h_eqlbm, 0.0, 30.0f, 0.0f, 0.0f, 15.0f, 1);
	else fh::place(0, 0.0, 800.0, 0.0, 30.0f, 0.0f, 0.0f, 50.0f, 1);
	fh::engines_running();
	atm.wind_X_msc = 7.0f;
	atm.wind_Z_msc = -4.0f;
	atm.level_rat_amb = 0.4f;
	atm.now_turb_inc = 3.0f;
	atm.therm_prt = 1.0f;
	atm.therm_vvi_fpm = 400.0f;
	atm.therm_alt_ft = 8000.0f;
	FLT_reset_for_new_flight();
	fh::run_seconds(seconds);
	return true;
}

bool all_finite(const flt_struct& f)
{
	const float* x[] = {&f.vx, &f.vy, &f.vz, &f.Prad, &f.Qrad, &f.Rrad, &f.alpha, &f.beta,
	                    &f.L, &f.M, &f.N, &f.faxil_aero_acf, &f.fnrml_aero_acf};
	for (const float* p : x)
		if (!std::isfinite(*p)) return false;
	return std::isfinite(f.dob_x) && std::isfinite(f.dob_y) && std::isfinite(f.dob_z);
}

struct Restart : ::testing::Test {
	void TearDown() override { ia::unload_installed(); }
};

// A flight whose state went non-finite, as a diverging propeller leaves it, then the flight
// model's memory made new: the new flight, in the air or rolling on the ground, is finite from
// its first frame and flies exactly as the same flight did before anything went wrong (under
// ctest, in a fresh process).
TEST_F(Restart, AFlightAfterANonFiniteOneIsFiniteAndAsFresh)
{
	for (bool on_ground : {false, true}) {
		const char* where = on_ground ? "on the ground" : "in the air";
		if (!windy_flight(4.0f, on_ground)) GTEST_SKIP() << "trainer not installed";
		ASSERT_TRUE(all_finite(flt[0])) << where;
		flt_struct fresh = flt[0];

		windy_flight(1.0f, on_ground);
		flt[0].vx = flt[0].Qrad = NAN;
		fh::run_seconds(2.0f);
		ASSERT_FALSE(all_finite(flt[0])) << "the spoiled flight stays spoiled " << where;

		windy_flight(0.05f, on_ground);
		EXPECT_TRUE(all_finite(flt[0])) << "first frame " << where;
		fh::run_seconds(3.95f);
		EXPECT_TRUE(all_finite(flt[0])) << where;
		EXPECT_EQ(std::memcmp(&flt[0], &fresh, sizeof fresh), 0) << where;
	}
}

// The same windy flight twice in one process, the first flown longer: bit for bit the same.
TEST_F(Restart, TwoWindyFlightsInOneProcessAreEqual)
{
	if (!windy_flight(30.0f)) GTEST_SKIP() << "trainer not installed";
	windy_flight(6.0f);
	flt_struct first = flt[0];
	windy_flight(6.0f);
	EXPECT_EQ(std::memcmp(&flt[0], &first, sizeof first), 0);
	EXPECT_TRUE(all_finite(first));
	EXPECT_NE(first.dob_x, 0.0) << "the flight moved";
}

}  // namespace
