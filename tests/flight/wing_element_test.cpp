// Wing element model: the airfoil table lookup and its index bands, the Reynolds and span
// blends, compressibility, the supersonic branch, induced drag, slats and the stall flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "flight/FLTWING.h"
#include "framework/hl_types.h"
#include "tests/flight/support/cycle_log.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const int N = 9;  // the right wing

// Angle of attack (deg) of entry i of a 721-entry table.
float entry_alpha(int i)
{
	if (i <= 160) return -180.0f + (float)i;
	if (i <= 560) return -20.0f + (float)(i - 160) / 10.0f;
	return 20.0f + (float)(i - 560);
}

// The synthetic section: cl = 0.11 alpha, cd = 0.006 + 0.01 cl^2.
float syn_cl(float a) { return 0.11f * a; }
float syn_cd(float a) { return 0.006f + 0.01f * syn_cl(a) * syn_cl(a); }

struct WingElement : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	void SetUp() override
	{
		fh::reset_world();
		con.lcl_r_met = 1.225f;
		con.lcl_a = 340.0f;
		v.part_eq[N] = 1;
		v.els[N] = 4;
		for (int e = 0; e < 4; e++) {
			v.s[N][e] = 2.0f;
			v.mac[N][e] = 1.0f;
		}
		v.al_D_al0[N] = v.cl_D_cl0[N] = v.cm_D_cm0[N] = 1.0f;
		v.alpha_max[N] = 15.0f;
		f.Q_centroid_MULT[N][0] = 1.0f;
		f.CL_grndeffect[N] = 1.0f;
		for (int RT = 0; RT < 2; RT++) {
			v.afl[N].mach_div[RT] = 2.0f;
			v.afl[N].t_rat[RT] = 0.12f;
			for (int Re = 0; Re < 2; Re++) {
				v.afl[N].re_num[RT][Re] = 1.0f;
				v.afl[N].clM[RT][Re] = 0.11f;
			}
		}
		names("A", "A", "A", "A");
		for (int RT = 0; RT < 2; RT++)
			for (int Re = 0; Re < 2; Re++) table(RT, Re, syn_cl, syn_cd, [](float) { return 0.0f; });
	}
	void names(const char* r0, const char* r1, const char* t0, const char* t1)
	{
		std::strcpy(v.Rafl0[N], r0);
		std::strcpy(v.Rafl1[N], r1);
		std::strcpy(v.Tafl0[N], t0);
		std::strcpy(v.Tafl1[N], t1);
	}
	void table(int RT, int Re, std::function<float(float)> cl, std::function<float(float)> cd,
	           std::function<float(float)> cm)
	{
		for (int i = 0; i < 721; i++) {
			float a = entry_alpha(i);
			v.afl[N].cl[RT][Re][i] = cl(a);
			v.afl[N].cd[RT][Re][i] = cd(a);
			v.afl[N].cm[RT][Re][i] = cm(a);
		}
	}
	// Coefficients of element el at alpha (deg) and speed (m/s) through the subsonic chain.
	void sub(float alpha, float V, float Mach, float* cl, float* cd, float* cm, int el = 1)
	{
		f.alpha_el[N][el][0] = alpha;
		f.v_el[N][el][0] = V;
		Fco_subsonic(0.12f, 2.0f, Mach, 0, 0, 0, cl, cd, cm, N, el, 0);
	}
};

TEST_F(WingElement, ForceIsDynamicPressureTimesAreaTimesCoefficient)
{
	f.alpha_el[N][1][0] = 5.0f;
	f.v_el[N][1][0] = 30.0f;
	float lift, drag, momt;
	float cl = F_el_force(0, 0, 0, &lift, &drag, &momt, N, 1, 0);
	float mf = 1.0f / sqrtf(1.0f - (30.0f / 340.0f) * (30.0f / 340.0f));
	float q = 0.5f * 1.225f * 30.0f * 30.0f * 2.0f;
	EXPECT_NEAR(cl, 0.55f * mf, 1e-4);
	EXPECT_NEAR(lift, q * 0.55f * mf, q * 1e-4);
	EXPECT_NEAR(drag, q * syn_cd(5.0f), q * 1e-4);  // no aspect ratio: no induced drag
	EXPECT_NEAR(momt, 0.0f, 1e-3);
	EXPECT_EQ(f.stalled[N], 0);
}

TEST_F(WingElement, LookupBandsPickTheirEntries)
{
	// The tables hold their own index, so the result is the fractional index looked up.
	table(0, 0, [](float a) {
		for (int i = 0; i < 721; i++)
			if (entry_alpha(i) == a) return (float)i;
		return -1.0f;
	}, [](float) { return 0.0f; }, [](float) { return 0.0f; });
	const struct {
		float r, index;
	} cases[] = {{20.0f, 560.0f}, {-20.0f, 160.0f}, {185.0f, 719.0f}, {-185.0f, 0.0f},
	             {0.0f, 360.0f}, {2.55f, 385.5f}, {-100.0f, 80.0f}, {100.0f, 640.0f}};
	for (auto c : cases) {
		float cl, cd, cm;
		subsonic_co_lookup(c.r, &cl, &cd, &cm, N, 0, 0, 1, 0);
		EXPECT_NEAR(cl, c.index, 1e-3) << "alpha " << c.r;
	}
}

TEST_F(WingElement, EqualNamesSkipTheirLookups)
{
	// The tip and second-Reynolds tables differ, but their names repeat the root's: unused.
	table(1, 0, [](float a) { return 9.0f * a; }, syn_cd, syn_cd);
	table(0, 1, [](float a) { return 7.0f * a; }, syn_cd, syn_cd);
	table(1, 1, [](float a) { return 5.0f * a; }, syn_cd, syn_cd);
	float cl, cd, cm;
	sub(4.0f, 20.0f, 0.0f, &cl, &cd, &cm);
	EXPECT_NEAR(cl, 0.44f, 1e-4);
	// A different tip name brings the tip table in, blended along the span (element 1 of 4).
	names("A", "A", "B", "B");
	sub(4.0f, 20.0f, 0.0f, &cl, &cd, &cm);
	EXPECT_NEAR(cl, 0.44f + (36.0f - 0.44f) * 1.5f / 4.0f, 1e-3);
}

TEST_F(WingElement, ReynoldsAndSpanBlends)
{
	names("A", "B", "A", "B");
	table(0, 1, [](float a) { return 0.22f * a; }, syn_cd, syn_cd);
	table(1, 1, [](float a) { return 0.22f * a; }, syn_cd, syn_cd);
	float cl, cd, cm;
	// Equal Reynolds numbers: the mean, at any element speed.
	for (float V : {1.0f, 30.0f, 200.0f}) {
		sub(2.0f, V, 0.0f, &cl, &cd, &cm);
		EXPECT_NEAR(cl, 0.33f, 1e-4) << V;
	}
	// Pairs 1 and 3 million: an element at 2 million takes the middle, beyond them the ends.
	for (int RT = 0; RT < 2; RT++) {
		v.afl[N].re_num[RT][0] = 1.0f;
		v.afl[N].re_num[RT][1] = 3.0f;
	}
	float V2 = 2.0e6f * con.planet_mu_air / (1.225f * 1.0f);
	sub(2.0f, V2, 0.0f, &cl, &cd, &cm);
	EXPECT_NEAR(cl, 0.33f, 2e-3);
	sub(2.0f, 0.1f, 0.0f, &cl, &cd, &cm);
	EXPECT_NEAR(cl, 0.22f, 1e-4);
	sub(2.0f, V2 * 5.0f, 0.0f, &cl, &cd, &cm);
	EXPECT_NEAR(cl, 0.44f, 1e-3);

	// No elements: the mean of root and tip.
	names("A", "A", "B", "B");
	table(1, 0, [](float a) { return 0.33f * a; }, syn_cd, syn_cd);
	v.els[N] = 0;
	sub(2.0f, 20.0f, 0.0f, &cl, &cd, &cm, 0);
	EXPECT_NEAR(cl, 0.44f, 1e-4);
}

TEST_F(WingElement, CompressibilityIsHeldAtMach085)
{
	float cl85, cd85, cm85, cl90, cd90, cm90;
	table(0, 0, syn_cl, syn_cd, [](float) { return -0.05f; });
	v.afl[N].mach_div[0] = v.afl[N].mach_div[1] = 0.7f;
	f.alpha_el[N][1][0] = 3.0f;
	f.v_el[N][1][0] = 30.0f;
	Fco_subsonic(0.12f, 0.7f, 0.85f, 0, 0, 0, &cl85, &cd85, &cm85, N, 1, 0);
	Fco_subsonic(0.12f, 0.7f, 0.9f, 0, 0, 0, &cl90, &cd90, &cm90, N, 1, 0);
	EXPECT_FLOAT_EQ(cl90, cl85);
	EXPECT_FLOAT_EQ(cd90, cd85);
	EXPECT_FLOAT_EQ(cm90, cm85);
	EXPECT_NEAR(cl90, 0.33f * 1.898f, 1e-3);
	EXPECT_NEAR(cm90, -0.05f * 1.898f, 1e-4);
	// Drag divergence at 0.85 against 0.7 - 0.2 |cl|.
	float Md = 0.7f - 0.2f * cl90;
	EXPECT_NEAR(cd90, syn_cd(3.0f) + 2.5f * (0.85f - Md) * (0.85f - Md), 1e-4);
}

TEST_F(WingElement, MachOneTakesTheSupersonicBranchAtMach11)
{
	f.alpha_el[N][1][0] = 4.0f;
	f.v_el[N][1][0] = 340.0f;
	float lift, drag, momt;
	float cl = F_el_force(0.1f, 0.01f, 0.02f, &lift, &drag, &momt, N, 1, 0);
	// Four panels at 4 -/+ atan(0.12).
	float ang = atanf(0.12f) * 180.0f / (float)M_PI;
	float exp_cl = 0.0f, exp_cd = 0.0f;
	for (float d : {4.0f - ang, 4.0f + ang, 4.0f + ang, 4.0f - ang}) {
		float r = d * (float)M_PI / 180.0f;
		float Cp = 2.0f * r / sqrtf(1.1f * 1.1f - 1.0f);
		exp_cl += 0.5f * Cp * cosf(r);
		exp_cd += 0.5f * Cp * sinf(r);
	}
	EXPECT_NEAR(cl, exp_cl + 0.1f, 1e-4);
	float q = 0.5f * 1.225f * 340.0f * 340.0f * 2.0f;
	EXPECT_NEAR(drag / q, exp_cd + 0.0046f + 0.01f, 1e-5);
	EXPECT_NEAR(momt / q, -0.24f * exp_cl + 0.02f, 1e-5);
	// Mach 3.5 is held at 3.
	float c1, d1, m1, c2, d2, m2;
	Fco_supersonic(0.12f, 3.5f, 0, 0, 0, &c1, &d1, &m1, N, 1, 0);
	Fco_supersonic(0.12f, 3.0f, 0, 0, 0, &c2, &d2, &m2, N, 1, 0);
	EXPECT_FLOAT_EQ(c1, c2);
}

TEST_F(WingElement, NegativeTableDragIsReturnedAsZero)
{
	table(0, 0, syn_cl, [](float) { return -0.02f; }, syn_cd);
	float cl, cd, cm;
	subsonic_co_lookup(3.0f, &cl, &cd, &cm, N, 0, 0, 1, 0);
	EXPECT_EQ(cd, 0.0f);
	sub(3.0f, 20.0f, 0.0f, &cl, &cd, &cm);
	EXPECT_EQ(cd, 0.0f);
}

TEST_F(WingElement, CentroidFactorScalesLiftButInducedDragTakesAtLeastHalf)
{
	v.AR[N] = 8.0f;
	v.e[N] = 0.8f;
	f.CD_grndeffect[N] = 1.0f;
	f.Q_centroid_MULT[N][0] = 0.2f;
	float cl, cd, cm;
	sub(5.0f, 20.0f, 0.0f, &cl, &cd, &cm);
	// The looked-up angle is reduced by the factor too.
	float cl_look = 0.11f * 5.0f * 0.2f;
	float mf = 1.0f;
	float cdi = cl_look * cl_look / ((float)M_PI * 0.8f * 8.0f * 0.5f);
	EXPECT_NEAR(cl, cl_look * mf * 0.2f, 1e-5);
	EXPECT_NEAR(cd, syn_cd(1.0f) + cdi, 1e-5);
	// Without an aspect ratio or span efficiency there is no induced drag.
	for (float ar_e : {0.0f, 1.0f}) {
		v.AR[N] = ar_e == 0.0f ? 0.0f : 8.0f;
		v.e[N] = ar_e == 0.0f ? 0.8f : 0.0f;
		sub(5.0f, 20.0f, 0.0f, &cl, &cd, &cm);
		EXPECT_NEAR(cd, syn_cd(1.0f), 1e-6);
		EXPECT_TRUE(std::isfinite(cl));
	}
}

TEST_F(WingElement, SideslipShortensTheAspectRatio)
{
	v.AR[N] = 8.0f;
	v.e[N] = 1.0f;
	f.CD_grndeffect[N] = 1.0f;
	float cl, cd0, cd90, cm;
	sub(5.0f, 20.0f, 0.0f, &cl, &cd0, &cm);
	f.beta = 90.0f;  // flow along the span: aspect ratio 1/8
	sub(5.0f, 20.0f, 0.0f, &cl, &cd90, &cm);
	EXPECT_NEAR((cd90 - syn_cd(5.0f)) / (cd0 - syn_cd(5.0f)), 64.0f, 0.1f);
}

TEST_F(WingElement, SlatsStretchTheCurveAtEqualSlope)
{
	// A section that stalls at 15 degrees.
	auto stall_cl = [](float a) { return a <= 15.0f ? 0.11f * a : 1.65f - 0.05f * (a - 15.0f); };
	table(0, 0, stall_cl, syn_cd, syn_cd);
	v.slat_effect[N] = 1.5f;
	f.slat_rat = 1.0f;
	float plain[2], slat[2], cd, cm;
	for (int k = 0; k < 2; k++) {
		float a = k == 0 ? 5.0f : 20.0f;
		v.slat[N][1] = 0;
		subsonic_co_lookup(a, &plain[k], &cd, &cm, N, 0, 0, 1, 0);
		int plain_stall = f.stalled[N];
		v.slat[N][1] = 1;
		subsonic_co_lookup(a, &slat[k], &cd, &cm, N, 0, 0, 1, 0);
		if (k == 1) {
			EXPECT_EQ(plain_stall, 1);
			EXPECT_EQ(f.stalled[N], 0);  // stall moved out to 22.5 degrees
		}
	}
	EXPECT_NEAR(slat[0], plain[0], 1e-4);
	EXPECT_NEAR(slat[1], 0.11f * 20.0f / 1.5f * 1.5f, 1e-3);
	EXPECT_LT(plain[1], 1.65f);
}

TEST_F(WingElement, OnlyThePositiveSideStallsAndAFlatCurveHasZeroLiftAtZero)
{
	float cl, cd, cm;
	subsonic_co_lookup(-60.0f, &cl, &cd, &cm, N, 0, 0, 1, 0);
	EXPECT_EQ(f.stalled[N], 0);
	subsonic_co_lookup(16.0f, &cl, &cd, &cm, N, 0, 0, 1, 0);
	EXPECT_EQ(f.stalled[N], 1);
	// A zero slope with lift at zero angle: the reduction pivots about 0, never dividing by 0.
	v.afl[N].clM[0][0] = 0.0f;
	v.afl[N].clB[0][0] = 0.3f;
	v.al_D_al0[N] = 0.5f;
	subsonic_co_lookup(8.0f, &cl, &cd, &cm, N, 0, 0, 1, 0);
	EXPECT_NEAR(cl, 0.11f * 4.0f, 1e-4);
}

TEST_F(WingElement, IceCutsLiftAndRaisesDrag)
{
	float cl0, cd0, cl1, cd1, cm;
	sub(5.0f, 20.0f, 0.0f, &cl0, &cd0, &cm);
	f.frame_ice = 0.5f;
	sub(5.0f, 20.0f, 0.0f, &cl1, &cd1, &cm);
	EXPECT_NEAR(cl1, cl0 / 1.25f, 1e-5);
	EXPECT_NEAR(cd1, cd0 * 3.0f, 1e-5);
}

// The element's lines of the one-cycle report: the coefficient line below Mach 1 only, the
// force block always, nothing with the report off.
TEST_F(WingElement, ReportLines)
{
	std::string path = (std::filesystem::temp_directory_path() /
	                    ("wing_report_" + std::to_string(getpid()) + ".out")).string();
	auto report = [&](float V, int on) {
		CYCLOG_open(path);
		mnw.cyc_out = on;
		f.alpha_el[N][1][0] = 3.0f;
		f.v_el[N][1][0] = V;
		float lift, drag, momt;
		F_el_force(0, 0, 0, &lift, &drag, &momt, N, 1, 0);
		mnw.cyc_out = 0;
		return CYCLOG_close_and_read(path);
	};
	std::string sub = report(50.0f, 1);
	EXPECT_NE(sub.find("   FINAL LOCAL-VELOCITY COEFFICIENTS: cl="), std::string::npos) << sub;
	EXPECT_NE(sub.find("   force=coeff*S*V*V*rho/2\n   lift="), std::string::npos) << sub;
	EXPECT_NE(sub.find(" N-m.\n\n"), std::string::npos) << sub;
	std::string sup = report(400.0f, 1);
	EXPECT_EQ(sup.find("FINAL LOCAL-VELOCITY"), std::string::npos) << sup;
	EXPECT_EQ(sup.rfind("   force=coeff*S*V*V*rho/2\n", 0), 0u) << sup;
	EXPECT_TRUE(report(50.0f, 0).empty());
	std::filesystem::remove(path);
}

}  // namespace
