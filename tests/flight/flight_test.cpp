// An aircraft placed in flight moves under gravity and its own inertia frame after frame:
// the force build-up's own stages, the attitude and position integration, the sphere
// position, the air data and determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "flight/FLTCALC.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Flight : ::testing::Test {
	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
	}
	flt_struct& f = flt[0];
	// Mass the build-up will find for the placed trainer.
	float trainer_mass() const { return veh[0].m_empty + f.m_fixed + f.m_fuel[0] + f.m_fuel[1]; }
	// Holds the aircraft up with a normal force equal to its weight at the origin.
	void hover_thrust()
	{
		veh[0].puff_xyz[1] = trainer_mass() * con.lcl_g;
		f.rocket_mode = 384;
		f.rocket_timeout = 1e9f;
	}
};

TEST_F(Flight, FreeFallAcceleratesAtTheLocalGravity)
{
	fh::place(0, 0, 3000, 0, 0, 0, 0, 0, 0);
	fh::run_frame();
	float R = con.planet_rad + 3000.0f;
	EXPECT_NEAR(f.ay, -con.planet_mu / (R * R), 1e-5);
	EXPECT_NEAR(f.vy, -con.planet_mu / (R * R) * 0.05f, 1e-5);
	EXPECT_LT(f.dob_y, 3000.0);
	EXPECT_NEAR(f.g_total, 0.0f, 1e-6);
	fh::run_seconds(2.0f);
	EXPECT_NEAR(f.dob_y, 3000.0 - 0.5 * 9.79 * 2.05 * 2.05, 0.5);
}

TEST_F(Flight, WeightCarriedAtTheOriginKeepsItLevel)
{
	fh::place(0, 0, 0, 0, 0, 0, 0, 0, 0);
	hover_thrust();
	fh::run_seconds(1.0f);
	EXPECT_NEAR(f.m_total, trainer_mass(), 1e-2);
	EXPECT_NEAR(f.ay, 0.0f, 1e-4);
	EXPECT_NEAR(f.vy, 0.0f, 1e-4);
	EXPECT_NEAR(f.g_nrml, con.lcl_g / con.g, 1e-5);
	EXPECT_NEAR(f.g_total, con.lcl_g / con.g, 1e-4);  // held up, it feels its weight
	// Hovering straight up at 1 m/s: the path is atan(100) steep; standing still: level.
	EXPECT_NEAR(f.v_path, 0.0f, 0.05f);
	f.vy = 1.0f;
	fh::run_frame();
	EXPECT_NEAR(f.v_path, atanf(100.0f) * con.radtodeg, 0.01f);
}

TEST_F(Flight, PitchRateTurnsTheQuaternionInTwoHalfSteps)
{
	fh::place(0, 0, 5000, 0, 0, 0, 0, 0, 0);
	f.Q = 10.0f;
	f.Qrad = 10.0f * con.degtorad;
	mnw.prd_FM = 0.025f;  // one half step of a 0.05 s frame
	fh::run_frame();
	EXPECT_NEAR(f.the, 0.25f, 1e-4);
	mnw.prd_FM = 0.05f;
	fh::run_frame();
	EXPECT_NEAR(f.the, 0.75f, 1e-4);
	float n = sqrtf(f.q[0] * f.q[0] + f.q[1] * f.q[1] + f.q[2] * f.q[2] + f.q[3] * f.q[3]);
	EXPECT_NEAR(n, 1.0f, 1e-6);
}

TEST_F(Flight, SteadyRollTurnsAFullCircle)
{
	fh::place(0, 0, 5000, 0, 40, 0, 0, 0, 0);
	f.P = 36.0f;
	f.Prad = 36.0f * con.degtorad;
	for (int k = 0; k < 200; k++) {
		fh::run_frame();
		float n = f.q[0] * f.q[0] + f.q[1] * f.q[1] + f.q[2] * f.q[2] + f.q[3] * f.q[3];
		ASSERT_NEAR(n, 1.0f, 1e-5);
	}
	EXPECT_NEAR(fltwrap(f.phi, -180, 180), 0.0f, 0.05f);
	EXPECT_NEAR(f.psi, 40.0f, 0.05f);
	EXPECT_NEAR(f.the, 0.0f, 0.05f);
}

TEST_F(Flight, SpherePositionOfTheLocalFrame)
{
	// The reference point itself.
	fh::place(0, 0, 0, 0, 0, 0, 0, 0, 0);
	EXPECT_DOUBLE_EQ(f.dob_lat, 0.0);
	EXPECT_DOUBLE_EQ(f.dob_lon, 0.0);
	EXPECT_DOUBLE_EQ(f.dob_ele, 0.0);
	// 1000 m east on the equator: a flat frame over a round planet.
	f.dob_x = 1000.0;
	PLANE_sphere_position(0);
	double R = con.planet_rad, D = sqrt(R * R + 1e6);
	EXPECT_NEAR(f.dob_lon, asin(1000.0 / D) * 180.0 / 3.14159265358979, 1e-9);
	EXPECT_NEAR(f.dob_ele, D - R, 1e-6);
	EXPECT_FLOAT_EQ(f.dat_ele, (float)f.dob_ele);
	// A longitude past 180 comes back from -180.
	env.lon_wes = 177.5f;  // reference longitude 179
	f.dob_x = 2.0 * 111300.0;
	PLANE_sphere_position(0);
	EXPECT_NEAR(f.dob_lon, -179.0, 0.05);
	// Over the pole: the arcsine arguments stay within 1, the longitude finite.
	env.lat_sou = 88.0f;  // reference latitude 89
	env.lon_wes = -1.5f;
	for (double z : {-111000.0, -111400.0, -200000.0}) {
		f.dob_x = 0.0;
		f.dob_z = z;
		PLANE_sphere_position(0);
		EXPECT_TRUE(std::isfinite(f.dob_lat)) << z;
		EXPECT_TRUE(std::isfinite(f.dob_lon)) << z;
		EXPECT_LE(f.dob_lat, 90.0) << z;
	}
}

TEST_F(Flight, LocalVerticalSpeedAwayFromTheReferencePoint)
{
	// 100 km north, flying north level in the frame: climbing against the local vertical.
	fh::place(0, 0, 3000, -100000, 0, 0, 0, 100, 0);
	double dphi = f.dob_lat * 3.14159265358979 / 180.0;
	ASSERT_NEAR(f.dob_lat, 0.9, 0.01);
	fh::run_frame();
	float want = f.vy * cos(dphi) + (-f.vz) * sin(dphi);
	EXPECT_NEAR(f.Vh_fpm / con.msctofpm, want, 0.02f);
	EXPECT_GT(f.Vh_fpm, 0.0f);
	// At the reference point the local vertical speed is vy.
	fh::place(0, 0, 3000, 0, 0, 0, 0, 100, 0);
	fh::run_frame();
	EXPECT_NEAR(f.Vh_fpm / con.msctofpm, f.vy, 1e-4);
}

TEST_F(Flight, AirDataAndPathOfAnAircraftInFlight)
{
	fh::place(0, 0, 2000, 0, 90, 0, 0, 60, 0);
	fh::run_frame();
	EXPECT_NEAR(f.h_path, 90.0f, 0.01f);
	EXPECT_NEAR(f.AV_msc, f.V_msc, 1e-3);
	EXPECT_NEAR(f.Mach, 60.0f / con.lcl_a, 1e-3);
	EXPECT_NEAR(f.Qstatic, 0.5f * con.lcl_r_met * 3600.0f, 5.0f);
	EXPECT_NEAR(f.y_agl_mtr, f.dob_y - veh[0].h_eqlbm, 1e-3);
	EXPECT_GT(f.alpha, 0.0f);  // falling without lift: the air comes from below
	EXPECT_NEAR(f.vx_acf_axis, 0.0f, 1e-3);
	EXPECT_NEAR(f.vz_acf_axis, -60.0f, 0.1f);
	EXPECT_GT(mnw.dis_travelled, 2.9f);
}

TEST_F(Flight, FirstFrameStandsTheAircraftOnTheGround)
{
	fh::grid_spec g;
	g.y0 = 400.0f;
	fh::build_grid(g);
	fh::place(0, 0, 10, 0, 0, 0, 0, 0, 1);
	mnw.first_miss_cycle = 1;
	fh::run_frame();
	EXPECT_GE(f.dob_y, 400.0 + veh[0].h_eqlbm - 0.01);
	EXPECT_NEAR(f.terrain_y_cg, 400.0f, 1e-3);
}

TEST_F(Flight, CarriedAircraftFollowsAircraftOne)
{
	fh::make_airliner(&veh[1]);
	fh::place(1, 500, 4000, -800, 30, 5, 0, 120, 1);
	fh::place(0, 0, 0, 0, 0, 0, 0, 0, 0);
	veh[1].jett_xyz[1] = -2.0f;
	veh[0].jett_xyz[1] = 1.0f;
	stg.car_inprog = 1;
	f.P = 20.0f;
	fh::run_frame(2);
	const flt_struct& c = flt[1];
	EXPECT_EQ(f.vx, c.vx);
	EXPECT_EQ(f.vy, c.vy);
	EXPECT_EQ(f.vz, c.vz);
	EXPECT_EQ(f.P, 0.0f);
	EXPECT_EQ(f.Rdot, 0.0f);
	// Aircraft 1 is computer-flown traffic and moves on its own: the carried one takes its
	// attitude.
	EXPECT_NEAR(f.psi, c.psi, 1e-3);
	EXPECT_NEAR(f.the, c.the, 1e-3);
	EXPECT_NEAR(c.psi, 30.0f, 0.5f);
	EXPECT_NEAR(c.the, 5.0f, 0.5f);
	float wx, wy, wz;
	any_to_wrl(0, -3, 0, &wx, &wy, &wz, c.sin_psi, c.cos_psi, c.sin_the, c.cos_the, c.sin_phi, c.cos_phi);
	EXPECT_NEAR(f.dob_x, c.dob_x + wx, 1e-4);
	EXPECT_NEAR(f.dob_y, c.dob_y + wy, 1e-4);
	EXPECT_NEAR(f.dob_z, c.dob_z + wz, 1e-4);
}

TEST_F(Flight, ManoeuvringRocketsByCommandUntilTheirTimeout)
{
	veh[0].puff_xyz[0] = 100;
	veh[0].puff_xyz[1] = 200;
	veh[0].puff_xyz[2] = 300;
	struct {
		int mode;
		float axil, side, nrml;
	} cases[] = {{380, 300, 0, 0}, {381, -300, 0, 0}, {382, 0, 100, 0}, {383, 0, -100, 0},
	             {384, 0, 0, 200}, {385, 0, 0, -200}, {386, 0, 0, 0}};
	for (auto c : cases) {
		fh::place(0, 0, 5000, 0, 0, 0, 0, 0, 0);
		f.rocket_mode = c.mode;
		f.rocket_timeout = mnw.totl_time + 1.0f;
		set_vel_flight(0);
		EXPECT_EQ(f.faxil_prop_acf, c.axil) << c.mode;
		EXPECT_EQ(f.fside_prop_acf, c.side) << c.mode;
		EXPECT_EQ(f.fnrml_prop_acf, c.nrml) << c.mode;
		EXPECT_EQ(f.L, 0.0f);
		f.rocket_timeout = mnw.totl_time;  // at the timeout they stop
		set_vel_flight(0);
		EXPECT_EQ(f.faxil_prop_acf + f.fside_prop_acf + f.fnrml_prop_acf, 0.0f) << c.mode;
	}
}

TEST_F(Flight, JatoBurnsOutOnTheSubStepItsTimeRunsOut)
{
	fh::place(0, 0, 5000, 0, 0, 0, 0, 0, 0);
	veh[0].jato_thrust = 1000.0f;
	stg.jato_on = 1;
	f.jato_left = 0.03f;
	mnw.prd_FM = 0.025f;
	set_vel_flight(0);
	EXPECT_EQ(stg.jato_on, 1);
	EXPECT_FLOAT_EQ(f.faxil_prop_acf, -1000.0f);
	set_vel_flight(1);
	EXPECT_EQ(stg.jato_on, 0);
	EXPECT_FLOAT_EQ(f.faxil_prop_acf, -1000.0f);  // still pushing on that sub-step
	set_vel_flight(0);
	EXPECT_EQ(f.faxil_prop_acf, 0.0f);
}

TEST_F(Flight, WithoutEnginesTheBatteryStaysCharged)
{
	veh[0].num_engines = 0;
	fh::place(0, 0, 5000, 0, 0, 0, 0, 0, 0);
	f.ENGN_bat_volt[0] = 0.2f;
	set_vel_flight(0);
	EXPECT_EQ(f.ENGN_bat_volt[0], 1.0f);
}

TEST_F(Flight, ArtificialDampingIsLimitedToTenDegreesOfAttitude)
{
	fh::place(0, 0, 5000, 0, 0, 30, 0, 0, 0);
	mnw.damp_rat[0] = 1.0f;
	set_vel_flight(0);
	EXPECT_FLOAT_EQ(f.Qdot, -60.0f);  // 6 x 10 degrees, not 6 x 30
	mnw.damp_rat[0] = 0.0f;
	set_vel_flight(0);
	EXPECT_EQ(f.Qdot, 0.0f);
}

TEST_F(Flight, DegenerateRecordsLeaveTheirOutputsFinite)
{
	veh_struct& v = veh[0];
	std::memset(&v, 0, sizeof(veh_struct));  // no mass, no inertia, no wing
	fh::place(0, 0, 5000, 0, 0, 0, 0, 50, 0);
	f.m_fixed = f.m_fuel[0] = f.m_fuel[1] = 0.0f;
	f.L = 100.0f;
	fh::run_seconds(1.0f);
	const float* fl = reinterpret_cast<const float*>(&f);
	// Every float of the record is a number.
	size_t n = offsetof(flt_struct, dob_x) / sizeof(float);
	for (size_t k = 0; k < n; k++) ASSERT_TRUE(std::isfinite(fl[k])) << k;
	EXPECT_TRUE(std::isfinite(f.C_m));
	EXPECT_TRUE(std::isfinite(f.cl_overall));
	EXPECT_TRUE(std::isfinite(f.l_o_d));
	EXPECT_TRUE(std::isfinite(f.dob_y));
}

TEST_F(Flight, SixtySecondFlightsAreBitIdentical)
{
	std::vector<unsigned char> first;
	for (int run = 0; run < 2; run++) {
		fh::reset_world();
		fh::make_airliner(&veh[0]);
		fh::grid_spec g;
		g.shape = fh::GRID_WARPED;
		fh::build_grid(g);
		fh::place(0, 100, 3000, 200, 45, 2, 10, 140, 0);
		f.P = 3.0f;
		f.Q = -1.0f;
		f.R = 2.0f;
		f.FC_roll = 0.2f;
		f.flap_rqst = 0.5f;
		f.gear_handle = 1;
		fh::run_seconds(60.0f);
		const unsigned char* b = reinterpret_cast<const unsigned char*>(&flt[0]);
		std::vector<unsigned char> now(b, b + sizeof(flt_struct));
		if (run == 0) first = now;
		else EXPECT_TRUE(now == first);
	}
	EXPECT_LT(f.dob_y, 3000.0);  // it fell
	EXPECT_GT(f.flap_rat, 0.49f);
	EXPECT_EQ(veh[0].gear_deploy[67], 1.0f);
}

}  // namespace
