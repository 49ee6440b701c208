// Jets and rockets: jet thrust from N1 with its diverted shares, reverse, the induced velocity
// behind the jet, the force on the airframe; rocket thrust against density; the induced-velocity
// law of a disc.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/hl_atmo.h"
#include "flight/PROPEL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/cycle_log.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// Fixture for one jet with round inputs. do_a_jet reads the globals set here, so a test changes
// only what it varies; reset_world clears the state before each test.
class Jet : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		fh::make_airliner(&veh[0]);
		veh_struct& v = veh[0];
		v.thrust_max = 120000.0f;
		v.face_jet = 3.0f;
		v.throt_max_FWD = 1.0f;
		f.ENGN_sigma[0] = 0.8f;
		f.Qstatic = 5000.0f;
		f.V_msc = 60.0f;
		f.CONT_prop_mode[0] = 1;
		f.POINT_XYZ[0][0] = -5.7f;
		f.POINT_XYZ[0][1] = -2.0f;
		f.POINT_XYZ[0][2] = -3.0f;
		con.lcl_r_met = 1.2f;
		con.lcl_P_pas = 100000.0f;
		mnw.prd_FM = 0.02f;
	}
	void clear_totals()
	{
		f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
		f.L = f.M = f.N = 0.0f;
	}
	// Steps the jet once at this N1 in percent. The step also updates induced velocity, power and
	// the force totals, so repeated calls are not independent in those.
	float thrust_at(float n1)
	{
		f.ENGN_N1_[0] = n1;
		do_a_jet(0);
		return f.POINT_thrust[0];
	}
	flt_struct& f = flt[0];
	// Expected limits, derived from the SetUp values and to be changed with them: -0.3 x 3 x 5000
	// = -4500 N of ram drag at idle, 120000 x 0.8 = 96000 N at full.
	const float idle = -0.3f * 3.0f * 5000.0f;
	const float full = 120000.0f * 0.8f;
};

// Thrust runs from idle to full with the cube of N1 / 100. At 50 percent that is -4500 + 0.125 x
// 100500 = 8062.5 N.
TEST_F(Jet, IdleRamDragToTheCubeLawAtFull)
{
	struct Case {
		float n1, thrust;
	} cases[] = {{0.0f, idle},
	             {50.0f, idle + 0.125f * (full - idle)},
	             {80.0f, idle + 0.512f * (full - idle)},
	             {100.0f, full},
	             {130.0f, full},  // N1 beyond the throttle maximum counts as the maximum
	             {-20.0f, idle}};
	for (const Case& c : cases) EXPECT_NEAR(thrust_at(c.n1), c.thrust, 0.05f) << "N1 " << c.n1;
	veh[0].throt_max_FWD = 0.9f;
	EXPECT_NEAR(thrust_at(100.0f), idle + 0.729f * (full - idle), 0.05f);
	// Both readings are held at the 0.9 maximum, so they agree.
	EXPECT_NEAR(thrust_at(95.0f), thrust_at(90.0f), 1e-3f);
}

TEST_F(Jet, ReverseHalvesAndTurnsTheThrust)
{
	float fwd = thrust_at(100.0f);
	f.CONT_prop_mode[0] = 3;
	stg.pre_rotating = 1;
	f.pre_rot_total_power = 0.0f;
	// Pre-rotation diverts three quarters of the thrust, and reverse halves and negates the rest:
	// 96000 N becomes -12000 N.
	EXPECT_NEAR(thrust_at(100.0f), -0.5f * 0.25f * fwd, 0.05f);
	// The diverted power is taken from the forward value.
	float w = std::sqrt(full / (3.0f * 1.2f));
	// w is the momentum speed sqrt(T / (area x density)), about 163 m/s. Three quarters of the
	// thrust times w, times a further 0.75, gives about 8.8 MW.
	EXPECT_NEAR(f.pre_rot_total_power, full * 0.75f * w * 0.75f, 5.0f);
}

TEST_F(Jet, LiftFansCountEveryFanAndKeepTheAfterburner)
{
	veh_struct& v = veh[0];
	v.num_thrustpoints = 3;
	v.prop_type[1] = v.prop_type[2] = 6;
	v.lift_fan_rat = 0.2f;
	v.burner_inc = 30000.0f;
	f.ENGN_burner_on[0] = 1;
	f.vert_disc_cant_vector[0] = 90.0f;
	f.lift_fan_total_power = 0.0f;
	float burn = 30000.0f * 0.8f;
	// Two fans at 0.2 each take 0.4 of the dry thrust, while the 24000 N of afterburner is added
	// whole: 57600 + 24000 = 81600 N.
	EXPECT_NEAR(thrust_at(100.0f), (1.0f - 0.4f) * full + burn, 0.1f);
	float w = std::sqrt(full / (3.0f * 1.2f));
	EXPECT_NEAR(f.lift_fan_total_power, full * 0.4f * w * 0.75f, 10.0f);
	f.vert_disc_cant_vector[0] = 0.0f;  // not vectored: the fans take nothing
	EXPECT_NEAR(thrust_at(100.0f), full + burn, 0.1f);
	// Blown flaps take their share while engaged on a design that blows them.
	v.blown_flap_add_speed = 10.0f;
	v.blown_flap_throt_red = 0.1f;
	f.blown_flap_engage_rat = 0.5f;
	// Half engaged at a reduction of 0.1 costs 5 percent of the dry thrust only: 91200 + 24000 =
	// 115200 N.
	EXPECT_NEAR(thrust_at(100.0f), 0.95f * full + burn, 0.1f);
	v.blown_flap_add_speed = 0.0f;
	EXPECT_NEAR(thrust_at(100.0f), full + burn, 0.1f);
}

TEST_F(Jet, InducedVelocityStartsAtOneMetrePerSecondAndPowerUsesTheLastValue)
{
	f.V_msc = 0.0f;
	f.POINT_DVinc[0] = 0.0f;
	float T = thrust_at(100.0f);
	// With no airspeed and no induced velocity the flow counts as 1 m/s, which avoids a division
	// by zero: 0.02 x 96000 / 3.6 = 533 m/s after one step.
	EXPECT_NEAR(f.POINT_DVinc[0], 0.02f * T / (3.0f * 1.2f * 1.0f), 1e-3f);
	EXPECT_EQ(f.ENGN_power[0], 0.0f);  // from the induced velocity before this step
	float dv = f.POINT_DVinc[0];
	thrust_at(100.0f);
	EXPECT_NEAR(f.ENGN_power[0], T * dv, 1e-2f);
	EXPECT_NEAR(f.ENGN_EPR[0], T / 3.0f / 100000.0f + 1.0f, 1e-5f);
	con.lcl_r_met = 0.0f;  // no air: density taken as 0.001
	f.POINT_DVinc[0] = 0.0f;
	f.V_msc = 40.0f;
	thrust_at(100.0f);
	EXPECT_NEAR(f.POINT_DVinc[0], 0.02f * f.POINT_thrust[0] / (3.0f * 0.001f * 40.0f), 1.0f);
}

TEST_F(Jet, ForceAlongTheVectoredThrustLineAtTheThrustPoint)
{
	clear_totals();
	float T = thrust_at(100.0f);
	EXPECT_NEAR(f.faxil_prop_acf, -T, 0.05f);
	EXPECT_NEAR(f.force_XYZ[0][0][2], -T, 0.05f);
	EXPECT_NEAR(f.fside_prop_acf, 0.0f, 1e-3f);
	// An engine under the left wing pushing forward yaws the nose right.
	EXPECT_GT(f.N, 0.0f);
	// Zeroed again so that the checks below read the force of a single call.
	clear_totals();
	f.vert_disc_cant_cyclic[0] = 30.0f;
	f.side_disc_cant_cyclic[0] = 10.0f;
	T = thrust_at(100.0f);
	// s and c are the two cant angles in radians, not a sine and a cosine. The three components
	// below square and add up to T squared.
	float s = 10.0f * con.degtorad, c = 30.0f * con.degtorad;
	EXPECT_NEAR(f.fside_prop_acf, T * sinf(s), 0.1f);
	EXPECT_NEAR(f.fnrml_prop_acf, T * cosf(s) * sinf(c), 0.1f);
	EXPECT_NEAR(f.faxil_prop_acf, -T * cosf(s) * cosf(c), 0.1f);
}

TEST_F(Jet, OneCycleBlockOfTheJet)
{
	namespace fs = std::filesystem;
	// The process id keeps test runs going on at the same time out of each other's directory.
	fs::path dir = fs::temp_directory_path() / ("vl_jet_report_test_" + std::to_string(getpid()));
	fs::create_directories(dir);
	fs::path file = dir / "Volarin.out";
	CYCLOG_open(file);
	ASSERT_TRUE(cyc.is_open());
	veh[0].Xarm[1] = 5.7f;
	f.vert_disc_cant_cyclic[1] = 2.5f;
	f.ENGN_sigma[1] = 0.8f;
	f.ENGN_N1_[1] = 100.0f;
	mnw.cyc_out = 1;
	do_a_jet(1);
	mnw.cyc_out = 0;
	std::vector<std::string> lines = CYCLOG_lines(CYCLOG_close_and_read(file));
	fs::remove_all(dir);

	ASSERT_GE(lines.size(), 21u);
	EXPECT_EQ(lines[0], "");
	EXPECT_EQ(lines[1], CYCLOG_bar(100));
	// The bars of 3 and 83 and the 14 characters of the title make up the full width of 100.
	EXPECT_EQ(lines[2], CYCLOG_bar(3) + "JET ENGINE # 2" + CYCLOG_bar(83));
	EXPECT_EQ(lines[3], CYCLOG_bar(100));
	EXPECT_EQ(lines[4], "   longitudinal thrust vector=    2.5 deg (0=full aft)");
	EXPECT_EQ(lines[5], "   lateral      thrust vector=      0 deg (0=full aft)");
	EXPECT_EQ(lines[6], "   veh[0].thrust_max    =   1.2e+05");
	EXPECT_EQ(lines[7], "   flt[0].ENGN_sigma    =       0.8");
	EXPECT_EQ(lines[8], "   flt[0].ENGN_N1_      =     1e+02");
	EXPECT_EQ(lines[11], "   idle_thrust          =  -4.5e+03");
	EXPECT_EQ(lines[14], "   thrust               =   9.6e+04 N.");
	EXPECT_EQ(lines[15], "         x=    5.7 m.");
	// The 2.5 degree cant leaves about 95900 N along the axis, which still rounds to 9.6e+04 at
	// two digits.
	EXPECT_EQ(lines[18], "   f-axil=  -9.6e+04 N.");
	EXPECT_EQ(lines[20], "   f-side=         0 N.");
}

class Rocket : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		veh_struct& v = veh[0];
		v.num_engines = 1;
		v.engn_type[0] = 6;
		v.rock_max_sl = 800000.0f;
		v.rock_max_opt = 900000.0f;
		v.rock_max_vac = 1000000.0f;
		v.rock_h_opt = 8000.0f;
		flt[0].CONT_thro_use[0] = 1.0f;
		flt[0].ENGN_burning_fuel[0] = 1;
		rho_opt = find_standard_rho(0, 8000.0f);
	}
	float rho_opt = 0.0f;
};

// Two straight segments meet at the optimum density: vacuum to optimum thrust, then optimum to sea
// level. The second is extended for denser air, so going as far again past 1.225 loses another
// 100000 N.
TEST_F(Rocket, ThrustRunsLinearlyInDensity)
{
	// The optimum has to lie well between zero and sea-level density, or the cases would not fall
	// on the segments they are meant for.
	ASSERT_GT(rho_opt, 0.3f);
	ASSERT_LT(rho_opt, 0.7f);
	float mid = 0.5f * (rho_opt + 1.225f);
	struct Case {
		float rho, thrust;
	} cases[] = {{0.0f, 1000000.0f},
	             {0.5f * rho_opt, 950000.0f},
	             {rho_opt, 900000.0f},
	             {mid, 850000.0f},
	             {1.225f, 800000.0f},
	             {1.225f + (1.225f - rho_opt), 700000.0f}};  // on past sea level
	for (const Case& c : cases) {
		con.lcl_r_met = c.rho;
		EXPECT_NEAR(get_rocket_thrust(0), c.thrust, 5.0f) << "density " << c.rho;
	}
	con.lcl_r_met = 1.225f;
	flt[0].CONT_thro_use[0] = 0.4f;
	EXPECT_NEAR(get_rocket_thrust(0), 320000.0f, 2.0f);
}

TEST_F(Rocket, NoCombustionNoThrust)
{
	flt[0].ENGN_burning_fuel[0] = 0;
	for (float thr : {0.0f, 0.5f, 1.0f}) {
		flt[0].CONT_thro_use[0] = thr;
		for (float rho : {0.0f, 0.6f, 1.225f}) {
			con.lcl_r_met = rho;
			EXPECT_EQ(get_rocket_thrust(0), 0.0f);
		}
	}
}

TEST_F(Rocket, OptimumAtSeaLevelGivesTheMeanOfItsEqualSegment)
{
	veh[0].rock_h_opt = 0.0f;  // both densities of the upper segment are 1.225
	float opt = find_standard_rho(0, 0.0f);
	con.lcl_r_met = opt;
	EXPECT_NEAR(get_rocket_thrust(0), 900000.0f, 1.0f);  // on the lower segment's end
	// The mean, (900000 + 800000) / 2, is expected only when the segment has exactly zero length.
	// A density a rounding error away from 1.225 would leave a tiny segment to extrapolate from,
	// so the check is skipped then.
	if (opt == 1.225f) {
		con.lcl_r_met = 1.3f;
		EXPECT_NEAR(get_rocket_thrust(0), 850000.0f, 1.0f);
	}
}

class DiscInflow : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		mnw.prd_FM = 0.02f;
		con.lcl_r_met = 1.2f;
	}
};

// Each 0.02 s step keeps 0.98 of the old value and adds 0.02 of T / (area x density x flow speed).
// The flow speed is the magnitude of airspeed plus induced velocity, at least 1 m/s. For 5 and 20
// m/s the target is 1200 / 300 = 4, so the next value is 4.98.
TEST_F(DiscInflow, LagsTheMomentumValueByOneSecond)
{
	struct Case {
		float dv, t, s, vgeo, next;
	} cases[] = {
	    {0.0f, 1200.0f, 10.0f, 0.0f, 0.02f * 1200.0f / (10.0f * 1.2f * 1.0f)},    // at rest: 1 m/s
	    {0.0f, 1200.0f, 10.0f, 0.5f, 0.02f * 1200.0f / (10.0f * 1.2f * 1.0f)},
	    {0.0f, 1200.0f, 10.0f, -0.5f, 0.02f * 1200.0f / (10.0f * 1.2f * 1.0f)},  // -1 m/s, magnitude
	    {5.0f, 1200.0f, 10.0f, 20.0f, 0.98f * 5.0f + 0.02f * 1200.0f / (10.0f * 1.2f * 25.0f)},
	    {5.0f, -600.0f, 10.0f, -30.0f, 0.98f * 5.0f + 0.02f * -600.0f / (10.0f * 1.2f * 25.0f)},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(get_dv_total(c.dv, c.t, c.s, c.vgeo), c.next, 1e-4f) << c.t << " " << c.vgeo;
}

TEST_F(DiscInflow, SettlesOnMomentumTheoryAndGuardsDensityAndArea)
{
	// Static disc: v = T / (rho A v) gives v = sqrt(T / (rho A)).
	float dv = 0.0f;
	// 2000 steps are 40 s, or 40 time constants, ample to settle on sqrt(1200 / 12) = 10 m/s.
	for (int k = 0; k < 2000; k++) dv = get_dv_total(dv, 1200.0f, 10.0f, 0.0f);
	EXPECT_NEAR(dv, std::sqrt(1200.0f / (1.2f * 10.0f)), 0.01f);
	con.lcl_r_met = 0.0f;
	EXPECT_NEAR(get_dv_total(0.0f, 1.0f, 10.0f, 0.0f), 0.02f * 1.0f / (10.0f * 0.001f), 1e-4f);
	// A zero area returns the old value without even the decay, and nothing is divided by zero.
	EXPECT_EQ(get_dv_total(3.5f, 1200.0f, 0.0f, 10.0f), 3.5f);  // no area: unchanged
}

}  // namespace
