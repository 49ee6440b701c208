// Control-surface and flap increments of a wing element, and the flap lift ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTWING.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const float CRAT = 0.25f;  // chord share of every surface in these cases

struct ControlIncrement : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	float al = 0, cl = 0, cd = 0, cm = 0;

	void SetUp() override
	{
		fh::reset_world();
		for (int n : {8, 9, 18, 20}) {
			v.part_eq[n] = 1;
			v.els[n] = 4;
			v.Croot[n] = v.Ctip[n] = 1.0f;
			v.al_D_al0[n] = 0.8f;
			v.is_left[n] = n == 8;
			for (int RT = 0; RT < 2; RT++)
				for (int Re = 0; Re < 2; Re++) v.afl[n].clM[RT][Re] = 0.1f;
			v.afl[n].t_rat[0] = 0.12f;
			v.ail1_elT[n] = v.ail2_elT[n] = v.spo1_elT[n] = v.spo2_elT[n] = 4.0f;
			v.yawb_elT[n] = v.elev_elT[n] = v.rudd_elT[n] = v.flap_elT[n] = v.sbrk_elT[n] = 4.0f;
		}
		v.ail1_cratR = v.ail1_cratT = v.ail2_cratR = v.ail2_cratT = CRAT;
		v.spo1_cratR = v.spo1_cratT = v.spo2_cratR = v.spo2_cratT = CRAT;
		v.yawb_cratR = v.yawb_cratT = v.elev_cratR = v.elev_cratT = CRAT;
		v.rudd_cratR = v.rudd_cratT = v.flap_cratR = v.flap_cratT = CRAT;
		v.sbrk_cratR = v.sbrk_cratT = CRAT;
		v.con_smooth = 2;
		v.flap_cl = 1.0f;
		v.flap_cd = 0.08f;
		v.flap_cm = -0.1f;
		v.flap_detents = 2;
		v.flap_dn[1] = 15.0f;
		v.flap_dn[2] = 30.0f;
	}
	void run(int en, int type, float def, int is_end = 0)
	{
		al = cl = cd = cm = 0.0f;
		set_con_eff(en, 1, type, def, &al, &cl, &cd, &cm, "TEST", is_end);
	}
};

TEST_F(ControlIncrement, ZeroDeflectionAddsNothing)
{
	f.fail_stat[29] = 6;  // even a failed-off flap
	for (int type = 0; type <= 8; type++) {
		run(9, type, 0.0f);
		EXPECT_EQ(al, 0.0f) << type;
		EXPECT_EQ(cl, 0.0f) << type;
		EXPECT_EQ(cd, 0.0f) << type;
		EXPECT_EQ(cm, 0.0f) << type;
	}
}

TEST_F(ControlIncrement, SurfaceIncrements)
{
	const float slope = 0.1f * 0.8f;  // lift slope times al_D_al0
	const float c09 = powf(CRAT, 0.9f);
	// Elevator, 10 degrees, smoothing class 2.
	run(9, 5, 10.0f);
	EXPECT_NEAR(al, -10.0f * c09, 1e-5);
	EXPECT_NEAR(cl, al * 0.9f * slope * 0.8f, 1e-6);
	EXPECT_NEAR(cd, 100.0f * CRAT * 0.000015f, 1e-8);
	EXPECT_NEAR(cm, -0.5f * cl, 1e-6);
	// Smoothing class 5 acts as 2, class 0 as 0.7 and 3 as 1.5.
	float al2 = al;
	for (auto c : {std::pair<int, float>{5, 1.0f}, {0, 0.7f}, {3, 1.5f}, {1, 0.85f}}) {
		v.con_smooth = c.first;
		run(9, 5, 10.0f);
		EXPECT_NEAR(al, al2 * c.second, 1e-5) << c.first;
	}
	v.con_smooth = 2;
	// An aileron squares al_D_al0, in the slope and once more.
	run(9, 0, 10.0f, 1);
	EXPECT_NEAR(cl, al * 0.9f * (0.1f * 0.64f) * 0.64f, 1e-6);
	// A spoiler halves the angle and lift; its drag grows with the sine.
	run(9, 2, 40.0f);
	EXPECT_NEAR(al, -40.0f * c09 * 0.5f, 1e-5);
	EXPECT_NEAR(cd, 1.23f * CRAT * sinf(40.0f * (float)M_PI / 180.0f), 1e-6);
	EXPECT_NEAR(cm, al * 0.9f * slope * 0.8f * -1.0f, 1e-6);  // cm of the unhalved lift
}

TEST_F(ControlIncrement, SpeedbrakeOnTheFinDragsOnlyElsewhereAlsoLifts)
{
	run(18, 8, 60.0f);
	EXPECT_EQ(al, 0.0f);
	EXPECT_EQ(cl, 0.0f);
	EXPECT_EQ(cm, 0.0f);
	EXPECT_NEAR(cd, 2.0f * 1.23f * CRAT * sinf(60.0f * (float)M_PI / 180.0f), 1e-6);
	run(20, 8, 60.0f);
	EXPECT_NE(al, 0.0f);
	EXPECT_NE(cl, 0.0f);
	EXPECT_NE(cm, 0.0f);
	EXPECT_NEAR(cd, 1.23f * CRAT * sinf(60.0f * (float)M_PI / 180.0f), 1e-6);
	// The drag rudder drags on any part.
	run(9, 4, -30.0f, 1);
	EXPECT_EQ(cl, 0.0f);
	EXPECT_NEAR(cd, 2.0f * 1.23f * CRAT * 0.5f, 1e-6);
}

TEST_F(ControlIncrement, FullFlapsGiveTheirLiftIncrement)
{
	const float slope = 0.1f * 0.8f;
	run(9, 7, 30.0f);
	EXPECT_NEAR(al, 30.0f * CRAT * CRAT, 1e-5);
	EXPECT_NEAR(cl + al * slope, 1.0f * 0.8f, 1e-5);
	EXPECT_NEAR(cd, 0.08f, 1e-6);
	EXPECT_NEAR(cm, -0.1f * 0.8f, 1e-6);
	// Half way: the ratio of the lift ratios.
	run(9, 7, 15.0f);
	EXPECT_NEAR(cl + al * slope, 0.8f * flap_cl_rat(15.0f) / flap_cl_rat(30.0f), 1e-5);
	// A flapped aircraft without a full deflection: the flap gives its full increments.
	v.flap_dn[2] = 0.0f;
	run(9, 7, 15.0f);
	EXPECT_NEAR(cl + al * slope, 0.8f, 1e-5);
	EXPECT_NEAR(cd, 0.08f, 1e-6);
	EXPECT_TRUE(std::isfinite(cm));
}

TEST_F(ControlIncrement, FlapLiftRatio)
{
	const struct {
		float def, rat;
	} cases[] = {{0, 0}, {10, 0.35f}, {20, 0.7f}, {30, 0.74f}, {45, 0.8f}, {90, 1.0f},
	             {100, 1.0f}, {-10, -0.35f}};
	for (auto c : cases) EXPECT_NEAR(flap_cl_rat(c.def), c.rat, 1e-5) << c.def;
}

TEST_F(ControlIncrement, AFailedRightFlapLeavesTheLeftWorking)
{
	f.fail_stat[29] = 6;
	f.alpha_el[9][1][0] = 5.0f;
	run(9, 7, 2.0f);
	EXPECT_EQ(al, 0.0f);
	EXPECT_NEAR(cl, -0.2f * CRAT * 5.0f, 1e-6);
	EXPECT_NEAR(cd, 0.12f, 1e-6);
	EXPECT_NEAR(cm, -cl * (0.75f - 0.5f * CRAT), 1e-6);
	run(8, 7, 2.0f);
	EXPECT_NEAR(al, 2.0f * CRAT * CRAT, 1e-6);
	EXPECT_GT(cl, 0.0f);
}

}  // namespace
