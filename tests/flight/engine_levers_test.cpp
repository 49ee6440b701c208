// Engine levers and fuel flow: the setters' limits by propeller mode, the blade actuator's rate,
// the single power lever both ways, the fuel-flow law and the FADEC tests.
#include <gtest/gtest.h>

#include "flight/ENG_kind.h"
#include "flight/ENG_levers.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

class EngineLevers : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		veh_struct& v = veh[0];
		v.throt_max_FWD = 1.0f;
		v.throt_max_REV = 0.8f;
		v.min_pitch[0] = 12.0f;
		v.max_pitch[0] = 35.0f;
		v.feathered_pitch = 85.0f;
		flt[0].CONT_prop_mode[0] = 1;
	}
};

TEST_F(EngineLevers, ThrottleHeldToTheLimitOfItsMode)
{
	set_thro(0, 0.95f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.95f);
	set_thro(0, -0.3f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
	flt[0].CONT_prop_mode[0] = 3;
	set_thro(0, 0.95f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.8f);  // reverse: throt_max_REV, not FWD
	set_thro(8, 0.5f);                               // no such engine: nothing moves
	set_thro(-1, 0.5f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.8f);
}

TEST_F(EngineLevers, PropellerAndMixtureHeldToTheirRanges)
{
	veh[0].RSC_mingreen_PROP = 150.0f;
	veh[0].RSC_redline_PROP = 280.0f;
	set_prop(0, 100.0f);
	EXPECT_FLOAT_EQ(flt[0].CONT_prop_rsc[0], 150.0f);
	set_prop(0, 300.0f);
	EXPECT_FLOAT_EQ(flt[0].CONT_prop_rsc[0], 280.0f);
	set_mixt(0, 1.4f);
	EXPECT_FLOAT_EQ(flt[0].CONT_mixt[0], 1.0f);
	set_mixt(0, -0.1f);
	EXPECT_FLOAT_EQ(flt[0].CONT_mixt[0], 0.0f);
}

TEST_F(EngineLevers, PitchLimitsByMode)
{
	struct Case {
		int mode;
		float asked, got;
	} cases[] = {
	    {0, 20.0f, 85.0f},    // feathered: the feathered pitch whatever is asked
	    {1, 5.0f, 12.0f},     // normal: fine stop
	    {1, 50.0f, 35.0f},    // normal: coarse stop
	    {2, 25.0f, 0.0f},     // beta: flat
	    {3, -120.0f, -90.0f}, // reverse from -90
	    {3, 30.0f, 12.0f},    // up to the fine stop
	    {7, 30.0f, 0.0f},     // no such mode: flat
	};
	for (const Case& c : cases) {
		flt[0].CONT_prop_mode[0] = c.mode;
		set_ptch(0, c.asked);
		EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], c.got) << "mode " << c.mode << " asked " << c.asked;
	}
}

TEST_F(EngineLevers, ActuatedBladesMoveAtFortyFiveDegreesPerSecond)
{
	mnw.prd_FM = 0.05f;
	for (int kind : {0, 1, 2, 3, 4, 5, 6, 7}) {
		veh[0].prop_type[0] = kind;
		flt[0].POINT_pitch_deg_ref[0] = 12.0f;
		set_ptch(0, 32.0f);
		bool limited = kind == 1 || kind == 4 || kind == 7;
		float expect = limited ? 12.0f + 45.0f * 0.05f : 32.0f;
		EXPECT_NEAR(flt[0].POINT_pitch_deg_ref[0], expect, 1e-4f) << "propeller kind " << kind;
		if (!limited) continue;
		int steps = 1;
		while (flt[0].POINT_pitch_deg_ref[0] < 32.0f && steps < 100) {
			set_ptch(0, 32.0f);
			steps++;
		}
		EXPECT_EQ(steps, 9) << "20 degrees at 2.25 degrees per step";
		EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], 32.0f);
	}
}

// Lever position, expected mode and request, and whether the read-back gives the position.
struct LeverCase {
	int has_beta, has_reverse;
	float lever;
	int mode;
	float request;
	float read_back;
};

TEST_F(EngineLevers, SinglePowerLeverBothWays)
{
	const LeverCase cases[] = {
	    {1, 1, 0.25f, 2, 0.0f, 0.2f},   // beta at no throttle; reads back at the bottom of beta
	    {1, 1, 0.1f, 3, 0.4f, 0.1f},    // reverse at half of throt_max_REV
	    {1, 1, 0.0f, 3, 0.8f, 0.0f},    // full reverse
	    {1, 1, 0.65f, 1, 0.5f, 0.65f},  // forward at half of throt_max_FWD
	    {1, 1, 1.0f, 1, 1.0f, 1.0f},
	    {0, 1, 0.22f, 2, 0.0f, 0.2f},   // no beta design: beta up to 0.25
	    {0, 1, 0.625f, 1, 0.5f, 0.625f},
	    {1, 0, 0.0f, 1, 0.0f, 0.0f},    // no reverse: straight forward travel
	    {1, 0, 0.4f, 1, 0.4f, 0.4f},
	    {1, 0, 1.0f, 1, 1.0f, 1.0f},
	};
	for (const LeverCase& c : cases) {
		veh[0].beta_prop_EQ = c.has_beta;
		veh[0].rev_thrust_EQ = c.has_reverse;
		flt[0].CONT_prop_mode[0] = 1;
		float back = set_thro_prop(c.lever, 0, 1);
		EXPECT_EQ(flt[0].CONT_prop_mode[0], c.mode) << "lever " << c.lever;
		EXPECT_NEAR(flt[0].CONT_thro_ref[0], c.request, 1e-5f) << "lever " << c.lever;
		EXPECT_NEAR(back, c.read_back, 1e-5f) << "lever " << c.lever;
	}
}

TEST_F(EngineLevers, LeverReadBackWithoutDraggingChangesNothing)
{
	veh[0].beta_prop_EQ = veh[0].rev_thrust_EQ = 1;
	flt[0].CONT_prop_mode[0] = 1;
	flt[0].CONT_thro_ref[0] = 0.35f;
	EXPECT_NEAR(set_thro_prop(0.1f, 0, 0), 0.3f + 0.35f * 0.7f, 1e-5f);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.35f);
	veh[0].throt_max_FWD = 0.0f;  // no forward range: the middle of the forward travel
	EXPECT_NEAR(set_thro_prop(0.0f, 0, 0), 0.65f, 1e-5f);
}

class FuelBurn : public EngineLevers {
protected:
	void SetUp() override
	{
		EngineLevers::SetUp();
		veh_struct& v = veh[0];
		v.power_max = 120000.0f;
		v.thrust_max = 100000.0f;
		v.SFC[0] = 1e-6f;
		flt[0].ENGN_sigma[0] = 0.64f;
		flt[0].ENGN_burning_rat[0] = 1.0f;
		flt[0].CONT_thro_use[0] = 0.5f;
	}
};

TEST_F(FuelBurn, IdleShareFadesAsTheThrottleOpens)
{
	struct Case {
		int kind;
		float idle_k;   // idle share of power or thrust
		bool jet;
		bool root;      // altitude factor is the square root of sigma
	} cases[] = {{0, 0.1f, false, false}, {1, 0.1f, false, false}, {2, 0.2f, false, true},
	             {8, 0.18f, false, true}, {4, 0.2f, true, true},   {5, 0.2f, true, true}};
	for (const Case& c : cases) {
		veh[0].engn_type[0] = c.kind;
		float max = c.jet ? 100000.0f : 120000.0f;
		float idle = max * 1e-6f * c.idle_k * 0.64f;
		float mod = c.root ? 0.8f : 1.0f;
		float P = 0.6f * max;
		EXPECT_NEAR(fuelburn_kgpersec(P, 0), (P * 1e-6f - 0.5f * idle) * mod + idle, 1e-7f) << c.kind;
	}
}

TEST_F(FuelBurn, NegativeThrustBurnsTheIdleTermUnlessReversing)
{
	veh[0].engn_type[0] = 5;
	float idle = 100000.0f * 1e-6f * 0.2f * 0.64f;
	flt[0].CONT_prop_mode[0] = 1;
	EXPECT_NEAR(fuelburn_kgpersec(-30000.0f, 0), -0.5f * idle * 0.8f + idle, 1e-7f);
	flt[0].CONT_prop_mode[0] = 3;
	EXPECT_NEAR(fuelburn_kgpersec(-30000.0f, 0), fuelburn_kgpersec(30000.0f, 0), 1e-7f);
	EXPECT_GT(fuelburn_kgpersec(-30000.0f, 0), -0.5f * idle * 0.8f + idle);
}

TEST_F(FuelBurn, AfterburnerShareBurnsTwiceAndElectricBurnsNothing)
{
	veh[0].engn_type[0] = 4;
	veh[0].burner_inc = 50000.0f;
	float dry = fuelburn_kgpersec(80000.0f, 0);
	flt[0].ENGN_burner_on[0] = 1;
	EXPECT_NEAR(fuelburn_kgpersec(80000.0f, 0), dry * (2.0f / 3.0f * 0.5f * 2.0f + 2.0f / 3.0f), 1e-6f);
	veh[0].engn_type[0] = 3;
	for (float P : {-50000.0f, 0.0f, 120000.0f}) EXPECT_EQ(fuelburn_kgpersec(P, 0), 0.0f);
	veh[0].engn_type[0] = 6;  // rockets: no idle flow, no altitude factor
	EXPECT_NEAR(fuelburn_kgpersec(10000.0f, 0), 10000.0f * 1e-6f * (2.0f / 3.0f * 0.5f * 2.0f + 2.0f / 3.0f), 1e-7f);
}

TEST_F(EngineLevers, FadecPresenceAndRunning)
{
	veh_struct& v = veh[0];
	v.num_engines = 2;
	v.engn_type[0] = 2;
	v.engn_type[1] = 7;
	EXPECT_EQ(eng_has_fadec(0, 0), 0);  // no switch, no collective
	v.has_FADECswitch = 1;
	EXPECT_EQ(eng_has_fadec(0, 0), 1);
	EXPECT_EQ(eng_has_fadec(0, 1), 1);  // tip rockets turn the rotor
	EXPECT_EQ(eng_has_fadec(0, 2), 0);  // not fitted
	v.engn_type[1] = 5;
	EXPECT_EQ(eng_has_fadec(0, 1), 0);  // a jet
	v.has_FADECswitch = 0;
	v.has_collective = 1;
	EXPECT_EQ(eng_has_fadec(0, 0), 1);
	v.has_prerotate = 1;
	EXPECT_EQ(eng_has_fadec(0, 0), 0);
	v.has_FADECswitch = 1;
	v.hide_prop_at_90_vect = 1;
	flt[0].vert_disc_cant_vector[0] = 90.0f;
	EXPECT_EQ(eng_has_fadec(0, 0), 0);  // tilted out of sight
	flt[0].vert_disc_cant_vector[0] = 89.0f;
	EXPECT_EQ(eng_has_fadec(0, 0), 1);
	flt[0].fail_stat[62] = 6;
	EXPECT_EQ(eng_has_fadec(0, 0), 0);  // separated

	stg.fadec_on[0] = 1;
	EXPECT_EQ(fadec_is_running(0, 0), 1);
	flt[0].fail_stat[126] = 6;
	EXPECT_EQ(fadec_is_running(0, 0), 0);
	stg.fadec_on[1] = 0;
	EXPECT_EQ(fadec_is_running(0, 1), 0);
}

}  // namespace
