// Wing element stage: the air each element meets (sweep, slipstream), the downwash it sheds
// for the next sub-step, and the dynamic-pressure centroids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/FLTWING.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

float entry_alpha(int i)
{
	if (i <= 160) return -180.0f + (float)i;
	if (i <= 560) return -20.0f + (float)(i - 160) / 10.0f;
	return 20.0f + (float)(i - 560);
}

struct WingStage : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	void SetUp() override
	{
		fh::reset_world();
		con.lcl_r_met = 1.225f;
		con.lcl_a = 340.0f;
	}
	// A straight part n of els elements of length len (m) from the root at (x, y, z), with the
	// section cl = 0.11 alpha.
	void part(int n, int els, float len, float x, float y, float z, float sweep = 0.0f)
	{
		v.part_eq[n] = 1;
		v.els[n] = els;
		v.element_len[n] = len;
		v.Xarm[n] = x;
		v.Yarm[n] = y;
		v.Zarm[n] = z;
		v.lat_sign[n] = 1.0f;
		v.sweep1[n] = v.sweep2[n] = v.sweepnow[n] = sweep;
		v.al_D_al0[n] = v.cl_D_cl0[n] = v.cm_D_cm0[n] = 1.0f;
		v.alpha_max[n] = 30.0f;
		std::strcpy(v.Rafl0[n], "S");
		std::strcpy(v.Rafl1[n], "S");
		std::strcpy(v.Tafl0[n], "S");
		std::strcpy(v.Tafl1[n], "S");
		for (int RT = 0; RT < 2; RT++) {
			v.afl[n].mach_div[RT] = 2.0f;
			for (int Re = 0; Re < 2; Re++) {
				v.afl[n].clM[RT][Re] = 0.11f;
				for (int i = 0; i < 721; i++) {
					v.afl[n].cl[RT][Re][i] = 0.11f * entry_alpha(i);
					v.afl[n].cd[RT][Re][i] = 0.01f;
				}
			}
		}
		for (int e = 0; e < els; e++) {
			v.s[n][e] = 1.0f;
			v.mac[n][e] = 1.0f;
		}
		f.Q_centroid_MULT[n][0] = 1.0f;
		f.CL_grndeffect[n] = 1.0f;
	}
	// Still air: one turbulence step in the calm weather of the reset clears what earlier
	// tests left in the air model.
	void fly(float speed)
	{
		fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, speed, 0);
		float wx, wy, wz;
		ret_wind_spds_wrl(0.0f, 1000.0f, 0.0f, &wx, &wy, &wz, 1);
	}
};

TEST_F(WingStage, SlipstreamBehindTheDisc)
{
	v.num_thrustpoints = 1;
	v.semilen_SEG[0] = 1.0f;
	f.POINT_XYZ[0][2] = -2.0f;  // disc 2 m ahead of the centre of gravity
	const struct {
		const char* what;
		float x, z, DV, v_el;
	} cases[] = {
	    {"on the axis", 0.0f, 0.0f, 10.0f, 10.0f},
	    {"at 90 % of the radius", 0.9f, 0.0f, 10.0f, 7.0f},
	    {"at half the radius", 0.5f, 0.0f, 10.0f, 10.0f},
	    {"outside the disc", 1.2f, 0.0f, 10.0f, 0.0f},
	    {"ahead of the disc", 0.0f, -4.0f, 10.0f, 0.0f},
	    {"engine stopped", 0.0f, 0.0f, 0.005f, 0.0f},
	};
	for (auto c : cases) {
		part(9, 1, 0.0f, c.x, 0.0f, c.z);
		fly(0.0f);
		f.POINT_DVinc[0] = c.DV;
		wing_element_stage();
		EXPECT_NEAR(f.v_el[9][0][0], c.v_el, 1e-3) << c.what;
	}
	// A lift fan blows no slipstream over the wing.
	v.prop_type[0] = 6;
	part(9, 1, 0.0f, 0.0f, 0.0f, 0.0f);
	f.POINT_DVinc[0] = 10.0f;
	wing_element_stage();
	EXPECT_NEAR(f.v_el[9][0][0], 0.0f, 1e-6);
}

TEST_F(WingStage, SwirlTurnsTheFlowWithTheSenseOfRotation)
{
	v.num_thrustpoints = 1;
	v.semilen_SEG[0] = 1.0f;
	f.POINT_XYZ[0][2] = -2.0f;
	float alpha[2];
	for (int k = 0; k < 2; k++) {
		v.prop_dir[0] = k == 0 ? 1.0f : -1.0f;
		part(9, 1, 0.0f, 0.5f, 0.0f, 0.0f);
		fly(0.0f);
		f.POINT_DVinc[0] = 10.0f;
		f.POINT_side_wash[0] = 2.0f;
		wing_element_stage();
		alpha[k] = f.alpha_el[9][0][0];
		EXPECT_NEAR(fabsf(alpha[k]), atan2f(1.0f, 10.0f) * 180.0f / (float)M_PI, 1e-3);
	}
	EXPECT_NEAR(alpha[0], -alpha[1], 1e-4);
}

TEST_F(WingStage, DeltaFacDecidesHowMuchSweepCounts)
{
	for (float df : {0.0f, 1.0f}) {
		part(9, 1, 1.0f, 0.0f, 0.0f, 0.0f, 30.0f);
		v.delta_fac[9] = df;
		fly(50.0f);
		wing_element_stage();
		float want = df == 1.0f ? 50.0f : 50.0f * cosf(30.0f * (float)M_PI / 180.0f);
		EXPECT_NEAR(f.v_el[9][0][0], want, 1e-3) << df;
	}
}

TEST_F(WingStage, ElementForcesReachTheTotals)
{
	part(9, 2, 1.0f, 0.0f, 0.0f, 0.0f);
	v.incidence[9][0] = v.incidence[9][1] = 4.0f;
	fly(40.0f);
	wing_element_stage();
	float q = 0.5f * 1.225f * 40.0f * 40.0f;
	float mf = 1.0f / sqrtf(1.0f - (40.0f / 340.0f) * (40.0f / 340.0f));
	EXPECT_NEAR(f.alpha_el[9][0][0], 4.0f, 1e-3);
	EXPECT_NEAR(f.nrml_force_path[9], 2.0f * q * 0.44f * mf, 1.0f);
	EXPECT_NEAR(f.fnrml_aero_acf, 2.0f * q * 0.44f * mf, 1.0f);
	EXPECT_NEAR(f.faxil_aero_acf, 2.0f * q * 0.01f, 0.1f);
	// Lift right of the centre of gravity rolls left.
	EXPECT_LT(f.L, 0.0f);
}

TEST_F(WingStage, DownwashReachesTheTailOnlyBelowMachOne)
{
	part(8, 2, 1.0f, 0.0f, 0.0f, 0.0f);
	v.incidence[8][0] = v.incidence[8][1] = 5.0f;
	v.spec_wash[8] = 2.0f;
	part(16, 2, 1.0f, 0.0f, 0.0f, 5.0f);
	v.in_downwash[16][8][0] = v.in_downwash[16][8][1] = 1;
	fly(40.0f);
	f.Mach = 0.5f;
	wing_element_stage();
	float mf = 1.0f / sqrtf(1.0f - (40.0f / 340.0f) * (40.0f / 340.0f));
	// Each element sheds cl spec_wash / els.
	float want = -0.55f * mf * 2.0f;
	EXPECT_NEAR(f.downwash_deg[16][0], want, 1e-3);
	EXPECT_NEAR(f.downwash_deg[16][1], want, 1e-3);
	EXPECT_EQ(f.downwash_deg[8][0], 0.0f);
	// The next sub-step's tail sees it.
	wing_element_stage();
	EXPECT_NEAR(f.alpha_el[16][0][0], want, 1e-3);

	f.Mach = 1.0f;
	wing_element_stage();
	EXPECT_EQ(f.downwash_deg[16][0], 0.0f);
	EXPECT_EQ(f.downwash_deg[16][1], 0.0f);
}

TEST_F(WingStage, AStalledSurfacesDownwashFlickers)
{
	part(8, 2, 1.0f, 0.0f, 0.0f, 0.0f);
	v.incidence[8][0] = v.incidence[8][1] = 5.0f;
	v.spec_wash[8] = 2.0f;
	part(16, 2, 1.0f, 0.0f, 0.0f, 5.0f);
	v.in_downwash[16][8][0] = 1;
	fly(40.0f);
	f.Mach = 0.5f;
	mnw.totl_time = (float)M_PI / 60.0f;  // |sin(10 t)| = 0.5
	wing_element_stage();
	float steady = f.downwash_deg[16][0];
	v.alpha_max[8] = 2.0f;  // the section's lift stays linear, only the flag changes
	wing_element_stage();
	EXPECT_EQ(f.stalled[8], 1);
	EXPECT_NEAR(f.downwash_deg[16][0], 0.5f * steady, 1e-4);
}

TEST_F(WingStage, PressureCentroids)
{
	part(9, 4, 1.0f, 0.0f, 0.0f, 0.0f);
	v.part_eq[44] = 1;  // a body: no elements
	fly(40.0f);
	f.Q_centroid_loc[44][0] = 0.7f;
	f.Q_centroid_MULT[44][0] = 0.3f;
	wing_element_stage();
	// Even loading: centred at mid-span, multiplier 1.
	EXPECT_NEAR(f.Q_centroid_loc[9][0], 0.5f, 1e-4);
	EXPECT_NEAR(f.Q_centroid_MULT[9][0], 1.0f, 1e-3);
	EXPECT_EQ(f.Q_centroid_loc[44][0], 0.0f);
	EXPECT_EQ(f.Q_centroid_MULT[44][0], 1.0f);
	// Loading only the tip element moves the centroid out, the multiplier down.
	v.s[9][0] = v.s[9][1] = v.s[9][2] = 0.0f;
	wing_element_stage();
	EXPECT_NEAR(f.Q_centroid_loc[9][0], 3.5f / 4.0f, 1e-4);
	EXPECT_NEAR(f.Q_centroid_MULT[9][0], sqrtf(1.0f - 2.0f * (0.875f - 0.5f)), 1e-3);
}

}  // namespace
