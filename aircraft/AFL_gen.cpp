// Airfoil coefficient generation. All values are 32-bit floats; the trigonometry of the
// blends is done in double and rounded once, so +-90 and +-180 degrees land on their exact
// flat-plate values.
#include "aircraft/AFL_gen.h"

#include <cmath>

#include "aircraft/IO_AFL.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"

static const float cl_rat = 0.5f;  // lift factor with the airflow from behind
static const float cd_rat = 4.0f;  // drag factor with the airflow from behind

// r raised to e: 0 at r = 0 for a positive e, not-a-number for a negative r and fractional e.
static float AFL_pow(float r, float e) { return std::pow(r, e); }

// Sine of an angle in degrees.
static float AFL_sind(float deg) { return (float)std::sin((double)deg * (M_PI / 180.0)); }

float ret_cl(float alpha, const airfoil_struct* foil, int i, int j)
{
	const float clM = foil->clM[i][j], clB = foil->clB[i][j];
	const float almin = foil->almin[i][j], almax = foil->almax[i][j];
	const float lin = foil->Llinrange;
	const float X = clM * lin + clB;  // lift at the end of the linear range

	if (-20.0f <= alpha && alpha <= almin)
		return (2.0f * clB - foil->Lstall + foil->Ldrop1) +
		       foil->Ldrop2 * AFL_pow((almin - alpha) / (almin + 20.0f), foil->Lpowstl);
	if (almin <= alpha && alpha <= -lin)
		return (clB - clM * lin) -
		       (foil->Lstall - X) * (1.0f - AFL_pow((almin - alpha) / (almin + lin), foil->Lpow));
	if (lin <= alpha && alpha <= almax)
		return X + (foil->Lstall - X) * (1.0f - AFL_pow((almax - alpha) / (almax - lin), foil->Lpow));
	if (almax <= alpha && alpha <= 20.0f)
		return (foil->Lstall - foil->Ldrop1) -
		       foil->Ldrop2 * AFL_pow((almax - alpha) / (almax - 20.0f), foil->Lpowstl);
	if (-lin <= alpha && alpha <= lin) return clM * alpha + clB;
	return 0.0f;
}

// The drag bucket's reduction at alpha; 0 when the bucket is switched off.
static float AFL_bucket(float alpha, const airfoil_struct* foil, int i, int j)
{
	const float clM = foil->clM[i][j], clB = foil->clB[i][j];
	if (!(foil->Bwidth > 0.0f && foil->Bdepth > 0.0f && foil->Bpower > 0.0f)) return 0.0f;
	const float W = 0.5f * foil->Bwidth / clM;  // half-width, degrees
	const float Wf = foil->Bwidth / clM;        // where the bucket closes
	const float ab = (foil->Bloc - clB) / clM;  // bucket centre, degrees
	const float d = std::fabs(alpha - ab);
	if (W <= d && d <= Wf) return 0.5f * foil->Bdepth * AFL_pow((Wf - d) / W, foil->Bpower);
	if (d < W)
		return 0.5f * foil->Bdepth * AFL_pow((W - d) / W, 1.0f / foil->Bpower) +
		       0.5f * foil->Bdepth;
	return 0.0f;
}

float ret_cd(float alpha, const airfoil_struct* foil, int i, int j)
{
	const float a0 = (foil->DminCL - foil->clB[i][j]) / foil->clM[i][j];  // minimum-drag angle
	float cd = foil->Dmin +
	           (foil->Dal10 - foil->Dmin) * AFL_pow(std::fabs((alpha - a0) / (10.0f - a0)), foil->Dpow);
	return cd - AFL_bucket(alpha, foil, i, j);
}

float ret_cm(float alpha, const airfoil_struct* foil)
{
	if (-20.0f <= alpha && alpha <= foil->cmal2)
		return interp(-20.0f, foil->cm1, foil->cmal2, foil->cm2, alpha, 0);
	if (foil->cmal2 <= alpha && alpha <= foil->cmal3)
		return interp(foil->cmal2, foil->cm2, foil->cmal3, foil->cm3, alpha, 0);
	if (foil->cmal3 <= alpha && alpha <= 20.0f)
		return interp(foil->cmal3, foil->cm3, 20.0f, foil->cm4, alpha, 0);
	return 0.0f;
}

// Edge values of a slot at +-20 degrees, where the shape functions meet the blends.
struct afl_edges {
	float CLp, CLn, CDp, CDn, CMp, CMn;
};

// Lift beyond +-20 degrees: blends into the flat plate (1.17 sin 2a) from 45 to 135 degrees
// and into half the mirrored airfoil's lift near +-180. Each piece overwrites the previous one
// at a shared end, where both agree.
static float AFL_lift_outside(float a, const airfoil_struct* foil, int i, int j, const afl_edges& e)
{
	float cl = 0.0f;
	if (-180.0f <= a && a <= -160.0f) cl = ret_cl(a + 180.0f, foil, i, j) * cl_rat;
	if (-160.0f <= a && a <= -135.0f) {
		float m = AFL_sind((a + 160.0f) * 90.0f / 25.0f);
		cl = m * (1.17f - cl_rat * e.CLp) + cl_rat * e.CLp;
	}
	if (-135.0f <= a && a <= -45.0f) cl = 1.17f * AFL_sind(2.0f * a);
	if (-45.0f <= a && a <= -20.0f) {
		float m = AFL_sind((a + 20.0f) * 90.0f / 25.0f);
		cl = e.CLn + m * (e.CLn + 1.17f);
	}
	if (20.0f <= a && a <= 45.0f) {
		float m = AFL_sind((a - 20.0f) * 90.0f / 25.0f);
		cl = e.CLp + m * (1.17f - e.CLp);
	}
	if (45.0f <= a && a <= 135.0f) cl = 1.17f * AFL_sind(2.0f * a);
	if (135.0f <= a && a <= 160.0f) {
		float m = AFL_sind((a - 160.0f) * 90.0f / 25.0f);
		cl = m * (cl_rat * e.CLn + 1.17f) + cl_rat * e.CLn;
	}
	if (160.0f <= a && a <= 180.0f) cl = ret_cl(a - 180.0f, foil, i, j) * cl_rat;
	return cl;
}

// Drag beyond +-20 degrees: rises to 1.28 at +-90; with the airflow from behind it is
// cd_rat times the mirrored airfoil's drag.
static float AFL_drag_outside(float a, const airfoil_struct* foil, int i, int j, const afl_edges& e)
{
	const float r = std::fabs(a) > 90.0f ? cd_rat : 1.0f;
	float o = a;  // folded angle, -90..90, keeping the side of the airflow
	if (a > 90.0f) o = 180.0f - a;
	if (a < -90.0f) o = -180.0f - a;
	const float aD = 1.28f * AFL_sind(std::fabs(o));
	float v = 0.0f;
	if (o < 0.0f) {
		float w = e.CDn * r, t = (o + 20.0f) / 70.0f;
		v = w + (1.28f - w) * t * t;
	} else if (o > 0.0f) {
		float w = e.CDp * r, t = (o - 20.0f) / 70.0f;
		v = w + (1.28f - w) * t * t;
	}
	if ((-180.0f <= a && a <= -160.0f) || (160.0f <= a && a <= 180.0f))
		return ret_cd(o, foil, i, j) * r;
	return v + (aD - v) * (std::fabs(o) - 20.0f) / 70.0f;
}

// Moment beyond +-20 degrees: from the edge value at 20 towards a quarter-chord arm on the
// drag force, reached at 45 degrees.
static float AFL_moment_outside(float a, float cd, const afl_edges& e)
{
	const float A = 0.25f * cd * AFL_sind(-a);
	if (a < 0.0f) return interp(20.0f, e.CMn, 45.0f, A, std::fabs(a), 0);
	return interp(20.0f, e.CMp, 45.0f, A, std::fabs(a), 0);
}

void gen_cl_cd_cm(airfoil_struct* foil, int i, int j)
{
	if (!foil || i < 0 || i > 1 || j < 0 || j > 1) return;
	for (int k = 0; k < AFL_TAB; k++) foil->cl[i][j][k] = foil->cd[i][j][k] = foil->cm[i][j][k] = 0.0f;

	afl_edges e;
	e.CLp = ret_cl(20.0f, foil, i, j);
	e.CLn = ret_cl(-20.0f, foil, i, j);
	e.CDp = ret_cd(20.0f, foil, i, j);
	e.CDn = ret_cd(-20.0f, foil, i, j);
	e.CMp = ret_cm(20.0f, foil);
	e.CMn = ret_cm(-20.0f, foil);

	int nan_found = 0;
	for (int k = 0; k < AFL_TAB; k++) {
		const float a = ret_alpha(k);
		float cl, cd, cm;
		if (-20.0f <= a && a <= 20.0f) {
			cl = ret_cl(a, foil, i, j);
			cd = ret_cd(a, foil, i, j);
			cm = ret_cm(a, foil);
		} else {
			cl = AFL_lift_outside(a, foil, i, j, e);
			cd = AFL_drag_outside(a, foil, i, j, e);
			cm = AFL_moment_outside(a, cd, e);
		}
		foil->cl[i][j][k] = cl;
		foil->cd[i][j][k] = cd;
		foil->cm[i][j][k] = cm;
		if (check_nan(cl) || check_nan(cd) || check_nan(cm)) nan_found = 1;
	}
	// A notice in every program: the parameters may come from a user's file, which the
	// simulator's loader then refuses with its aircraft.
	if (nan_found)
		MACIBM_alert(0, "I have generated a NAN value for this aifoil:",
		             "You have entered some parameter that has caused a div by zero!", "", "",
		             16);
}

void AFL_set_ga_shape(airfoil_struct* f, int i, int j)
{
	f->re_num[i][j] = 4.5f;
	f->clM[i][j] = 0.102f;
	f->clB[i][j] = 0.25f;
	f->almin[i][j] = -15.0f;
	f->almax[i][j] = 15.0f;
	f->Lpow = 1.4f;
	f->Lstall = 1.6f;
	f->Ldrop1 = 0.1f;
	f->Lpowstl = 1.4f;
	f->Ldrop2 = 0.8f;
	f->Dmin = 0.0065f;
	f->DminCL = 0.2f;
	f->Dal10 = 0.0114f;
	f->Dpow = 2.3f;
	f->Bloc = 0.0f;
	f->Bwidth = 0.0f;
	f->Bdepth = 0.0f;
	f->Bpower = 2.0f;
	f->cmal2 = -10.0f;
	f->cmal3 = 16.0f;
	f->cm1 = 0.05f;
	f->cm2 = -0.05f;
	f->cm3 = -0.025f;
	f->cm4 = -0.075f;
}
