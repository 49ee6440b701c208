// Wing elements of the user's aircraft: the element force model on the airfoil tables, the
// increments of the control surfaces and flaps, and the wing element stage of the sub-step.
#include "flight/FLTWING.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>

#include "aircraft/ACF_parts.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "aircraft/ACF_geo.h"

#define FAIL_DONE 6

namespace {

// Element count of a part, held within the ten slots of the element arrays.
inline int part_els(int en) { return (int)fltlim((float)veh[0].els[en], 0.0f, 10.0f); }

// Root value r and tip value t of part en blended at element el; the mean without elements.
inline float span_blend(float r, float t, int en, int el)
{
	int els = veh[0].els[en];
	if (els == 0) return 0.5f * (r + t);
	// Equal ends blend to r: the increment is a zero and r, not itself a zero, stays as it is.
	if (r == t && r != 0.0f && std::isfinite(r)) return r;
	return r + (t - r) * ((float)el + 0.5f) / (float)els;
}

// Value at Reynolds number re between the value a at re0 and b at re1; the mean when the two
// airfoils were taken at the same Reynolds number.
inline float re_blend(float a, float b, float re0, float re1, float re)
{
	if (re1 == re0) return 0.5f * (a + b);
	// Equal values blend to a where the increment is a zero (finite factors): a, not itself a
	// zero, stays as it is.
	if (a == b && a != 0.0f && std::isfinite(a) && std::isfinite(re - re0) && std::isfinite(re1 - re0))
		return a;
	return a + (b - a) * (re - re0) / (re1 - re0);
}

// Holds the Reynolds number within the pair: below the first it is the first, else above the
// second it is the second.
inline float re_hold(float re, float re0, float re1)
{
	if (re < re0) return re0;
	if (re > re1) return re1;
	return re;
}

// Power of a magnitude with its sign restored.
inline float signed_pow(float x, float p) { return x < 0.0f ? -powf(-x, p) : powf(x, p); }

// The last results of a function of one value, by the value's bits: the control surfaces'
// chord shares and deflections come back alike step after step, and their powers and sines
// need not be taken again.
struct value_memo {
	uint32_t key[64];
	float val[64];
	bool used[64] = {};
};

template <class F>
float remembered(value_memo& m, float x, F fn)
{
	uint32_t b;
	std::memcpy(&b, &x, sizeof b);
	unsigned slot = (b ^ (b >> 9) ^ (b >> 18)) & 63u;
	if (m.used[slot] && m.key[slot] == b) return m.val[slot];
	float r = fn(x);
	m.key[slot] = b;
	m.val[slot] = r;
	m.used[slot] = true;
	return r;
}

value_memo crat_pow_memo, def_sin_memo;

// Sine and cosine of an angle in radians, kept for the last angle: the elements of a part
// mostly share their incidence and so their angle of attack.
void remembered_sin_cos(float rad, float* s, float* c)
{
	static uint32_t last_bits;
	static float last_s, last_c;
	static bool have = false;
	uint32_t b;
	std::memcpy(&b, &rad, sizeof b);
	if (!have || b != last_bits) {
		last_s = sinf(rad);
		last_c = cosf(rad);
		last_bits = b;
		have = true;
	}
	*s = last_s;
	*c = last_c;
}

// Same airfoil file name (compared as text, within the 40-character field).
inline bool same_name(const char* a, const char* b) { return strncmp(a, b, 40) == 0; }

// Fractional index into the 721-entry tables for a looked-up angle r (deg).
float table_index(float r)
{
	if (r != r) r = 0.0f;  // an angle that is no number looks up zero, never outside the table
	if (r < -20.0f) return fltlim(r + 180.0f, 0.0f, 160.0f);
	if (r < 20.0f) return fltlim(160.0f + (r + 20.0f) * 10.0f, 160.0f, 560.0f);
	return fltlim(560.0f + (r - 20.0f), 560.0f, 719.0f);
}

// Downwash each lifting part sheds in this sub-step (deg), spread in the next.
float downwash_from[73];

// What the element model takes of a part that cannot change while one stage runs through its
// elements: which airfoils repeat the one before them, and the aspect ratio the sideslip leaves.
struct part_consts {
	unsigned pass = 0;
	bool tip0_is_root0 = false, root1_is_root0 = false, tip1_is_tip0 = false;
	// One airfoil throughout, between two distinct finite Reynolds numbers at root and tip:
	// a lookup that is a nonzero number is then every blend's result.
	bool one_section = false;
	float ar_eff = 0.0f;
	float al_zero_l[2][2] = {};  // zero-lift angle of each airfoil (root/tip, Reynolds)
};
part_consts consts_memo[73];
unsigned consts_pass = 0;  // pass the memo belongs to; 0 outside a pass
bool in_pass = false;

// A flat lift curve has no zero-lift angle of its own: take 0.
float zero_lift_angle(const airfoil_struct& a, int RT, int Re)
{
	if (a.clM[RT][Re] != 0.0f) return -a.clB[RT][Re] / a.clM[RT][Re];
	return 0.0f;
}

part_consts consts_now(int en)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	part_consts c;
	c.tip0_is_root0 = same_name(v.Tafl0[en], v.Rafl0[en]);
	c.root1_is_root0 = same_name(v.Rafl1[en], v.Rafl0[en]);
	c.tip1_is_tip0 = same_name(v.Tafl1[en], v.Tafl0[en]);
	const airfoil_struct& af = v.afl[en];
	c.one_section = c.tip0_is_root0 && c.root1_is_root0 && c.tip1_is_tip0;
	for (int RT = 0; RT < 2; RT++) {
		float re0 = af.re_num[RT][0], re1 = af.re_num[RT][1];
		c.one_section = c.one_section && re1 != re0 && std::isfinite(re0) && std::isfinite(re1) &&
		                std::isfinite(re1 - re0);
	}
	// Aspect ratio seen by the flow: full without sideslip, its reciprocal along the span.
	float A = v.AR[en];
	float ar_eff = A;
	if (en >= 8 && en <= 43 && A > 0.0f) {
		float cs = fabsf(cosf(f.beta * cosf(v.dihednow[en] * con.degtorad) * con.degtorad));
		ar_eff = 1.0f / A + (A - 1.0f / A) * cs;
		ar_eff = fltlim(ar_eff, fltmin2(A, 1.0f / A), fltmax2(A, 1.0f / A));
	}
	c.ar_eff = ar_eff;
	const airfoil_struct& a = v.afl[en];
	for (int RT = 0; RT < 2; RT++)
		for (int Re = 0; Re < 2; Re++) c.al_zero_l[RT][Re] = zero_lift_angle(a, RT, Re);
	return c;
}

// The part's constants when they are not at hand: taken into the memo inside a pass, else
// each time.
[[gnu::noinline]] const part_consts& take_part_consts(int en)
{
	static part_consts now;
	if (!in_pass) {
		now = consts_now(en);
		return now;
	}
	part_consts& m = consts_memo[en];
	m = consts_now(en);
	m.pass = consts_pass;
	return m;
}

// The part's constants: taken once per pass inside one, else each time.
inline const part_consts& part_consts_of(int en)
{
	const part_consts& m = consts_memo[en];
	if (in_pass && m.pass == consts_pass) return m;
	return take_part_consts(en);
}

}  // namespace

void FLTWING_begin_parts()
{
	if (++consts_pass == 0) {
		for (part_consts& m : consts_memo) m.pass = 0;
		consts_pass = 1;
	}
	in_pass = true;
}

void FLTWING_end_parts() { in_pass = false; }

// ---------------------------------------------------------------- element coefficients

namespace {

// One lookup with the zero-lift angle of the airfoil at hand.
void co_lookup(float alpha, float al_zero_l, float* cl, float* cd, float* cm, int en, int RT, int Re,
               int el, int bld)
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	const airfoil_struct& a = v.afl[en];

	float slat_effect = 1.0f;
	if (v.slat[en][el]) slat_effect = 1.0f + (v.slat_effect[en] - 1.0f) * f.slat_rat;
	// A slat multiplier of zero would divide by zero below: such a slat does nothing.
	if (slat_effect == 0.0f) slat_effect = 1.0f;

	float reduced = (alpha - al_zero_l) * v.al_D_al0[en] * f.Q_centroid_MULT[en][bld];
	if (slat_effect != 1.0f) reduced /= slat_effect;  // (a quotient by 1 is the value itself)
	float reduced_alpha = al_zero_l + reduced;

	// Past 20 degrees the reduction fades out, gone at 90. Below 20 degrees the fade's factor
	// is negative and the limits bring the angle back to the reduced one exactly.
	float r = reduced_alpha;
	if (!(fabsf(alpha) < 20.0f && std::isfinite(reduced_alpha))) {
		r = reduced_alpha + (alpha - reduced_alpha) * (fabsf(alpha) - 20.0f) / 70.0f;
		r = fltlim(r, fltmin2(reduced_alpha, alpha), fltmax2(reduced_alpha, alpha));
	}

	float fltind = table_index(r);
	int LO_index = (int)fltind;
	int HI_index = LO_index + 1;
	float LO_ratio = (float)HI_index - fltind;
	float HI_ratio = 1.0f - LO_ratio;
	*cl = a.cl[RT][Re][LO_index] * LO_ratio + a.cl[RT][Re][HI_index] * HI_ratio;
	*cd = a.cd[RT][Re][LO_index] * LO_ratio + a.cd[RT][Re][HI_index] * HI_ratio;
	*cm = a.cm[RT][Re][LO_index] * LO_ratio + a.cm[RT][Re][HI_index] * HI_ratio;
	if (*cd < 0.0f) *cd = 0.0f;
	if (v.slat[en][el]) *cl *= slat_effect;

	// Only the positive side stalls.
	f.stalled[en] = (v.alpha_max[en] * slat_effect < r) ? 1 : 0;
}

}  // namespace

void subsonic_co_lookup(float alpha, float* cl, float* cd, float* cm, int en, int RT, int Re,
                        int el, int bld)
{
	float al_zero_l = in_pass ? part_consts_of(en).al_zero_l[RT][Re] : zero_lift_angle(veh[0].afl[en], RT, Re);
	co_lookup(alpha, al_zero_l, cl, cd, cm, en, RT, Re, el, bld);
}

namespace {

// With one airfoil throughout, whether every Reynolds blend of the lookup co gives co itself
// without the Reynolds number: each coefficient a nonzero number and the Reynolds number
// (from the element's speed vel and chord) a number too.
inline bool settled_blends(const float (&co)[3], float vel, float chord)
{
	float mu = con.planet_mu_air;
	bool re_is_number = mu == 0.0f || (std::isfinite(con.lcl_r_met) && std::isfinite(vel) &&
	                                   std::isfinite(chord) && std::isfinite(mu));
	for (int k = 0; k < 3; k++)
		if (!(co[k] != 0.0f && std::isfinite(co[k]))) return false;
	return re_is_number;
}

// The other airfoils of the part looked up (those that repeat the one before them copied),
// then the Reynolds blend at root and tip into RT_co.
void blended_lookups(float alpha, const float (&azl)[2][2], const part_consts& pc, float (&c)[2][2][3],
                     float (&RT_co)[2][3], int en, int el, int bld)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	const airfoil_struct& a = v.afl[en];
	if (!pc.tip0_is_root0)
		co_lookup(alpha, azl[1][0], &c[1][0][0], &c[1][0][1], &c[1][0][2], en, 1, 0, el, bld);
	else
		for (int k = 0; k < 3; k++) c[1][0][k] = c[0][0][k];
	if (!pc.root1_is_root0)
		co_lookup(alpha, azl[0][1], &c[0][1][0], &c[0][1][1], &c[0][1][2], en, 0, 1, el, bld);
	else
		for (int k = 0; k < 3; k++) c[0][1][k] = c[0][0][k];
	if (!pc.tip1_is_tip0)
		co_lookup(alpha, azl[1][1], &c[1][1][0], &c[1][1][1], &c[1][1][2], en, 1, 1, el, bld);
	else
		for (int k = 0; k < 3; k++) c[1][1][k] = c[1][0][k];

	// Reynolds blend at root and tip, then along the span. The Reynolds number is taken only
	// when a blend needs it: equal values blend to themselves whatever (finite) number it is.
	float mu = con.planet_mu_air, vel = f.v_el[en][el][bld], chord = v.mac[en][el];
	bool re_is_number = mu == 0.0f || (std::isfinite(con.lcl_r_met) && std::isfinite(vel) &&
	                                   std::isfinite(chord) && std::isfinite(mu));
	float Re_meg = 0.0f;
	bool have_re = false;
	for (int RT = 0; RT < 2; RT++) {
		float re0 = a.re_num[RT][0], re1 = a.re_num[RT][1];
		bool span_finite = std::isfinite(re0) && std::isfinite(re1) && std::isfinite(re1 - re0);
		for (int k = 0; k < 3; k++) {
			float lo = c[RT][0][k], hi = c[RT][1][k];
			if (re1 != re0 && lo == hi && lo != 0.0f && std::isfinite(lo) && re_is_number && span_finite) {
				RT_co[RT][k] = lo;
				continue;
			}
			if (!have_re && re1 != re0) {
				if (mu != 0.0f) Re_meg = (float)(con.lcl_r_met * vel * chord / mu / 1000000.0f);
				have_re = true;
			}
			RT_co[RT][k] = re_blend(lo, hi, re0, re1, re_hold(Re_meg, re0, re1));
		}
	}
}

}  // namespace

void Fco_subsonic(float trat, float drag_div, float Mach, float modcl, float modcd, float modcm,
                  float* cl, float* cd, float* cm, int en, int el, int bld)
{
	(void)trat;
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	const airfoil_struct& a = v.afl[en];
	Mach = fltlim(Mach, 0.0f, 0.85f);
	// The compressibility factor and the induced drag's divisor first: they wait on nothing
	// but take long.
	float machfac = (float)(1.0 / sqrt(1.0 - (double)Mach * Mach));

	// Lookups, skipping airfoils that repeat the one before them.
	float alpha = f.alpha_el[en][el][bld];
	const part_consts& pc = part_consts_of(en);
	float Q = fltlim(f.Q_centroid_MULT[en][bld], 0.5f, 2.0f);
	float den = con.pi * v.e[en] * pc.ar_eff * Q;
	// The zero-lift angles: the part's own inside a pass, else of the airfoils at hand.
	float azl[2][2];
	for (int RT = 0; RT < 2; RT++)
		for (int Re = 0; Re < 2; Re++) azl[RT][Re] = in_pass ? pc.al_zero_l[RT][Re] : zero_lift_angle(a, RT, Re);
	float c[2][2][3];
	co_lookup(alpha, azl[0][0], &c[0][0][0], &c[0][0][1], &c[0][0][2], en, 0, 0, el, bld);
	float RT_co[2][3];
	if (pc.one_section && settled_blends(c[0][0], f.v_el[en][el][bld], v.mac[en][el])) {
		for (int k = 0; k < 3; k++) RT_co[0][k] = RT_co[1][k] = c[0][0][k];
	} else {
		blended_lookups(alpha, azl, pc, c, RT_co, en, el, bld);
	}
	// Worked on in locals: through the pointers every step would wait on a store.
	float l = span_blend(RT_co[0][0], RT_co[1][0], en, el) + modcl;
	float d = span_blend(RT_co[0][1], RT_co[1][1], en, el) + modcd;
	float m = span_blend(RT_co[0][2], RT_co[1][2], en, el) + modcm;
	if (d < 0.0f) d = 0.0f;

	// Ground effect lifts only a lifting element.
	if (l > 0.0f) l *= f.CL_grndeffect[en];

	l *= machfac;
	m *= machfac;

	// Induced drag; a part without aspect ratio or span efficiency induces none.
	if (den > 0.0f) d += (l * l / den) * f.CD_grndeffect[en];

	l *= v.cl_D_cl0[en] * f.Q_centroid_MULT[en][bld];
	m *= v.cm_D_cm0[en] * f.Q_centroid_MULT[en][bld];

	float Md = drag_div - 0.2f * fabsf(l);
	if (Mach > Md) d += 2.5f * (Mach - Md) * (Mach - Md);

	m -= 0.25f * v.delta_fac[en] * l;

	float ice = (en <= 7) ? f.prop_ice : f.frame_ice;
	if (ice > 0.0f) {
		l /= (1.0f + 0.5f * ice);
		d *= (1.0f + 4.0f * ice);
	}

	if (mnw.cyc_out) {
		cyc << "   FINAL LOCAL-VELOCITY COEFFICIENTS: cl=" << std::setw(10) << std::setprecision(5)
		    << l << ", cd=" << std::setw(10) << std::setprecision(5) << d
		    << ", cm=" << std::setw(10) << std::setprecision(5) << m << ".\n";
	}
	if (d < 0.0f) d = 0.0f;
	*cl = l;
	*cd = d;
	*cm = m;
}

void Fco_supersonic(float trat, float Mach, float modcl, float modcd, float modcm, float* cl,
                    float* cd, float* cm, int en, int el, int bld)
{
	Mach = fltlim(Mach, 1.1f, 3.0f);
	float ang = (float)atan(trat) * con.radtodeg;
	float alpha = flt[0].alpha_el[en][el][bld];
	float root = sqrtf(Mach * Mach - 1.0f);
	const float panel[4] = {alpha - ang, alpha + ang, alpha + ang, alpha - ang};
	*cl = *cd = 0.0f;
	for (float p : panel) {
		float d = p * con.degtorad;
		float Cp = 2.0f * d / root;
		*cl += 0.5f * Cp * cosf(d);
		*cd += 0.5f * Cp * sinf(d);
	}
	*cd += 0.0046f;
	*cm = -0.24f * *cl;
	if (en > 7) {
		*cl += modcl;
		*cd += modcd;
		*cm += modcm;
	}
}

float F_el_force(float modcl, float modcd, float modcm, float* lift, float* drag, float* momt,
                 int en, int el, int bld)
{
	float dl = flt[0].del_dir[en][el][bld] * con.degtorad;
	return F_el_force_turned(modcl, modcd, modcm, cosf(dl), sinf(dl), lift, drag, momt, en, el, bld);
}

float F_el_force_turned(float modcl, float modcd, float modcm, float cos_dl, float sin_dl,
                        float* lift, float* drag, float* momt, int en, int el, int bld)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	const airfoil_struct& a = v.afl[en];
	float vel = f.v_el[en][el][bld];

	// No speed of sound (an unset atmosphere) is taken as incompressible flow.
	float mach_el = con.lcl_a > 0.0f ? vel / con.lcl_a : 0.0f;
	// The thickness ratio only shapes the supersonic panels; the subsonic model ignores it.
	float cl = 0.0f, cd = 0.0f, cm = 0.0f;
	if (mach_el < 1.0f) {
		float drag_div = span_blend(a.mach_div[0], a.mach_div[1], en, el);
		Fco_subsonic(0.0f, drag_div, mach_el, modcl, modcd, modcm, &cl, &cd, &cm, en, el, bld);
	} else {
		float trat = span_blend(a.t_rat[0], a.t_rat[1], en, el);
		Fco_supersonic(trat, mach_el, modcl, modcd, modcm, &cl, &cd, &cm, en, el, bld);
	}

	float cn = cl * cos_dl + cd * sin_dl;
	float ca = cd * cos_dl - cl * sin_dl;
	float svvrhoD2 = (float)(0.5f * con.lcl_r_met * vel * vel * v.s[en][el]);
	*lift = cn * svvrhoD2;
	*drag = ca * svvrhoD2;
	*momt = cm * svvrhoD2 * v.mac[en][el];

	if (mnw.cyc_out) {
		auto mid = [&]() {
			cyc << "* " << std::setw(8) << std::setprecision(3) << v.s[en][el] << "* sqr("
			    << std::setw(7) << std::setprecision(2) << vel << ") * " << std::setw(7)
			    << std::setprecision(4) << con.lcl_r_met;
		};
		cyc << "   force=coeff*S*V*V*rho/2\n";
		cyc << "   lift=" << std::setw(10) << std::setprecision(5) << cn;
		mid();
		cyc << " / 2          =" << std::setw(10) << std::setprecision(2) << *lift << " N.\n";
		cyc << "   drag=" << std::setw(10) << std::setprecision(5) << ca;
		mid();
		cyc << " / 2          =" << std::setw(10) << std::setprecision(2) << *drag << " N.\n";
		cyc << "   momt=" << std::setw(10) << std::setprecision(5) << cm;
		mid();
		cyc << " / 2 * " << std::setw(7) << std::setprecision(2) << v.mac[en][el] << "="
		    << std::setw(10) << std::setprecision(2) << *momt << " N-m.\n\n";
	}
	return cl;
}

// ---------------------------------------------------------------- control increments

float flap_cl_rat(float def_deg)
{
	if (def_deg < 20.0f) return 0.035f * def_deg;
	if (def_deg < 45.0f) return fltlim(0.7f + 0.004f * (def_deg - 20.0f), 0.7f, 0.8f);
	return fltlim(0.8f + (0.2f / 45.0f) * (def_deg - 45.0f), 0.8f, 1.0f);
}

void set_con_eff(int en, int el, int con_type, float def, float* al_inc_tot, float* cl_inc_tot,
                 float* cd_inc_tot, float* cm_inc_tot, const char* label, int is_end)
{
	(void)label;
	if (def == 0.0f) return;
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	const airfoil_struct& a = v.afl[en];

	float crat = control_crat(0, en, (float)el, con_type);
	float con_mult = 1.0f;
	switch (v.con_smooth) {
	case 0: con_mult = 0.7f; break;
	case 1: con_mult = 0.85f; break;
	case 2: con_mult = 1.0f; break;
	case 3: con_mult = 1.5f; break;
	default: con_mult = 1.0f; break;
	}
	float al_D_al0 = v.al_D_al0[en];
	if (is_end) al_D_al0 *= al_D_al0;
	float lift_slope = 0.25f * (a.clM[0][0] + a.clM[0][1] + a.clM[1][0] + a.clM[1][1]) * al_D_al0;

	float al_inc = 0.0f, cl_inc = 0.0f, cd_inc = 0.0f, cm_inc = 0.0f;
	float sin_def = remembered(def_sin_memo, fabsf(def) * con.degtorad, [](float x) { return sinf(x); });
	bool fin_brake = con_type == 8 && (en == 18 || en == 19);
	if (fin_brake || con_type == 4) {
		cd_inc = 2.0f * 1.23f * crat * sin_def;
	} else if (con_type <= 3 || con_type == 5 || con_type == 6 || con_type == 8) {
		al_inc = -def * remembered(crat_pow_memo, crat, [](float x) { return signed_pow(x, 0.9f); }) * con_mult;
		cl_inc = al_inc * 0.9f * lift_slope * al_D_al0;
		cd_inc = def * def * crat * 0.000015f;
		cm_inc = -0.5f * cl_inc;
		if (con_type == 2 || con_type == 3 || con_type == 8) {
			al_inc *= 0.5f;
			cl_inc *= 0.5f;
			cd_inc = 1.23f * crat * sin_def;
		}
	} else if (con_type == 7) {
		al_inc = def * crat * fabsf(crat);
		// The full deflection: the entry of the last detent, within the eight entries.
		int full_i = (int)fltlim((float)v.flap_detents, 0.0f, 7.0f);
		float full = v.flap_dn[full_i];
		float full_rat = flap_cl_rat(full);
		float full_sin = sinf(fabsf(full) * con.degtorad);
		// Without a full deflection to measure against, the flap gives its full increments.
		float R = full_rat != 0.0f ? flap_cl_rat(def) / full_rat : 1.0f;
		cl_inc = R * v.flap_cl * al_D_al0 - al_inc * lift_slope;
		cd_inc = full_sin != 0.0f ? v.flap_cd * sin_def / full_sin : v.flap_cd;
		cm_inc = v.flap_cm * R * al_D_al0;
		bool off = v.is_left[en] ? f.fail_stat[28] == FAIL_DONE : f.fail_stat[29] == FAIL_DONE;
		if (off) {
			al_inc = 0.0f;
			cl_inc = -0.2f * crat * f.alpha_el[en][el][0];
			cd_inc = a.t_rat[0];
			cm_inc = -cl_inc * (0.75f - 0.5f * crat);
		}
	}
	*al_inc_tot += al_inc;
	*cl_inc_tot += cl_inc;
	*cd_inc_tot += cd_inc;
	*cm_inc_tot += cm_inc;
}

// ---------------------------------------------------------------- wing element stage

namespace {

struct vec3 {
	float x, y, z;
};
inline vec3 cross(vec3 a, vec3 b)
{
	return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float len3(vec3 a) { return sqrtf(a.x * a.x + a.y * a.y + a.z * a.z); }

// A turning disc whose slipstream the wing elements may meet, with the trig of its cant that
// every element would otherwise take again.
struct wash_source {
	int k;
	float D, sin_s, cos_s, sin_vc, cos_vc;
	vec3 was;      // the air through the disc, in the aircraft's axes
	float was_len;
};
wash_source wash[8];
int num_wash;

// The discs with a slipstream this sub-step: not a tail rotor or lift fan, and moving air.
void find_wash_sources()
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	num_wash = 0;
	int nk = (int)fltlim((float)v.num_thrustpoints, 0.0f, 8.0f);
	for (int k = 0; k < nk; k++) {
		if (!have_this_part(0, k, 5)) continue;
		if (v.prop_type[k] == 5 || v.prop_type[k] == 6) continue;  // tail rotor, lift fan
		float D = f.POINT_DVinc[k];
		if (fabsf(D) < 0.01f) continue;
		float s = f.side_disc_cant_cyclic[k] * con.degtorad;
		float vc = f.vert_disc_cant_cyclic[k] * con.degtorad;
		wash_source& ws = wash[num_wash++];
		ws = {k, D, sinf(s), cosf(s), sinf(vc), cosf(vc), {}, 0.0f};
		vec3 inc = {-D * ws.sin_s, -D * ws.cos_s * ws.sin_vc, D * ws.cos_s * ws.cos_vc};
		ws.was = {f.vx_air_on_acf + inc.x, f.vy_air_on_acf + inc.y, f.vz_air_on_acf + inc.z};
		ws.was_len = len3(ws.was);
	}
}

// Slipstream and swirl of every turning disc ahead of element e of part n at (x, y, z),
// added to the element's in-plane axial and normal air speeds.
void add_slipstream(int n, float x, float y, float z, float* axilv, float* normv)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	for (int w_i = 0; w_i < num_wash; w_i++) {
		const wash_source& ws = wash[w_i];
		int k = ws.k;
		float D = ws.D;
		vec3 geo = {x - f.POINT_XYZ[k][0], y - f.POINT_XYZ[k][1], z - f.POINT_XYZ[k][2]};
		const vec3& was = ws.was;
		float was_len = ws.was_len;
		// An element ahead of the disc is out of its slipstream (asked first: it is cheap).
		bool use_y = fabsf(geo.z) <= fabsf(geo.y);
		float g = use_y ? geo.y : geo.z, w = use_y ? was.y : was.z;
		bool behind = (g >= 0.0f) == (w >= 0.0f);
		if (!behind) continue;
		// No flow through the disc has no axis to follow.
		if (was_len <= 0.0f) continue;
		vec3 cr = cross(geo, was);
		float wash_rad_mtr = v.semilen_SEG[k];
		// Clearly beside the slipstream (by a margin far above rounding): out, without the root.
		double cr2 = (double)cr.x * cr.x + (double)cr.y * cr.y + (double)cr.z * cr.z;
		double lim = (double)wash_rad_mtr * was_len;
		if (cr2 > 1e-30 && cr2 > lim * lim * 1.0002) continue;
		float side_dis_mtr = len3(cr) / was_len;
		if (!(side_dis_mtr < wash_rad_mtr)) continue;
		float geo_len = len3(geo);

		float prop_wash_rat = fltlim(1.0f - 2.0f * (side_dis_mtr / wash_rad_mtr - 0.75f), 0.0f, 1.0f);
		float spir_wash_rat = side_dis_mtr / wash_rad_mtr;
		// Where the element sits on the axis: the distance along the slipstream to it.
		float along = 0.0f;
		if (geo_len > 0.0f) {
			float s_rat = fltlim(side_dis_mtr / geo_len, -1.0f, 1.0f);
			along = geo_len * sqrtf(1.0f - s_rat * s_rat) / was_len;  // the cosine of the angle off the axis
		}
		vec3 rel = {geo.x - was.x * along, geo.y - was.y * along, geo.z - was.z * along};
		if (v.prop_dir[k] < 0.0f) spir_wash_rat = -spir_wash_rat;
		float dih = fabsf(v.dihednow[n]);
		if (dih < 45.0f) {
			if (rel.x * f.cos_act_dihed[n] > 0.0f) spir_wash_rat = -spir_wash_rat;
		} else if (dih <= 135.0f) {
			if (rel.y * f.sin_act_dihed[n] > 0.0f) spir_wash_rat = -spir_wash_rat;
		} else {
			if (rel.x * f.cos_act_dihed[n] > 0.0f) spir_wash_rat = -spir_wash_rat;
		}
		*axilv += prop_wash_rat * D * ws.cos_s * ws.cos_vc;
		*normv += spir_wash_rat * f.POINT_side_wash[k];
	}
}

// The nine control surfaces of element e of part n, in their fixed order, into the four sums.
void control_increments(int n, int e, float* al, float* cl, float* cd, float* cm)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	if (v.spo1[n][e]) set_con_eff(n, e, 2, f.spo1_def[n], al, cl, cd, cm, "SPOILER #1", 0);
	if (v.spo2[n][e]) set_con_eff(n, e, 3, f.spo2_def[n], al, cl, cd, cm, "SPOILER #2", 0);
	if (v.sbrk[n][e]) set_con_eff(n, e, 8, f.sbrk_rat * v.sbrk_up, al, cl, cd, cm, "SPEEDBRAKE", 0);
	if (v.yawb[n][e]) set_con_eff(n, e, 4, f.yawb_def[n], al, cl, cd, cm, "DRAG-RUDDER", 1);
	if (v.ail1[n][e]) set_con_eff(n, e, 0, f.ail1_def[n], al, cl, cd, cm, "AILERON #1", 1);
	if (v.ail2[n][e]) set_con_eff(n, e, 1, f.ail2_def[n], al, cl, cd, cm, "AILERON #2", 1);
	if (v.elev[n][e]) set_con_eff(n, e, 5, f.elev_def[n], al, cl, cd, cm, "ELEVATOR", 0);
	if (v.rudd[n][e]) set_con_eff(n, e, 6, f.rudd_def[n], al, cl, cd, cm, "RUDDER", 0);
	if (v.flap[n][e]) set_con_eff(n, e, 7, f.flap_def[n], al, cl, cd, cm, "FLAPS", 0);
}

// The air an element meets, before the rotation's share: its angles to the aircraft's axes
// (deg) and its speed in the element's plane.
struct element_air {
	float a, b, Vinplane;
};

// 2. Air at the element at (x, y, z) of part n and the speed in its plane.
element_air air_at(int n, float x, float y, float z)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	float wx = 0.0f, wy = 0.0f, wz = 0.0f;
	ret_wind_spds_acf(x, y, z, &wx, &wy, &wz, 0);
	element_air r;
	r.a = atan2f(wy, wz) * con.radtodeg;
	r.b = atan2f(wx, fabsf(wz)) * con.radtodeg;
	float sw = r.b * (v.is_left[n] ? -1.0f : 1.0f) * f.cos_act_dihed[n] + v.sweepnow[n];
	float V = sqrtf(wx * wx + wy * wy + wz * wz);
	float c = cosf(sw * con.degtorad);
	float fac = fltlim(c + v.delta_fac[n] * (1.0f - c), fltmin2(c, 1.0f), fltmax2(c, 1.0f));
	r.Vinplane = V * fac;
	return r;
}

// One element: local air, angle of attack, control increments, force into the totals, and
// its share of the part's downwash. In uniform air the part's air is given: it is the same
// at every element.
void wing_element(int n, int e, const element_air* part_air)
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	// 1. Centre of the element at the current sweep and dihedral.
	float r = ((float)e + 0.5f) * v.element_len[n];
	float x = r * f.cos_act_sweep[n] * f.cos_act_dihed[n] * v.lat_sign[n] + v.Xarm[n];
	float y = r * f.cos_act_sweep[n] * f.sin_act_dihed[n] + v.Yarm[n];
	float z = r * f.sin_act_sweep[n] + v.Zarm[n];

	// 2.
	element_air air = part_air ? *part_air : air_at(n, x, y, z);
	float a = air.a, b = air.b, Vinplane = air.Vinplane;

	// 3. Geometric angle of attack.
	float alpha = v.incidence[n][e] + v.incnow[n] + a * f.cos_act_dihed[n] -
	              b * f.sin_act_dihed[n] * v.lat_sign[n];
	f.del_dir[n][e][0] = -alpha;

	// 4. Rotation.
	float vx_inc = 0.0f, vy_inc = 0.0f, vz_inc = 0.0f;
	inc_v(&vx_inc, &vy_inc, &vz_inc, x, y, z);
	float sa, ca;
	remembered_sin_cos(alpha * con.degtorad, &sa, &ca);
	float axilv = Vinplane * ca + vz_inc;
	float normv = Vinplane * sa + vy_inc * f.cos_act_dihed[n] -
	              vx_inc * f.sin_act_dihed[n] * v.lat_sign[n];

	// 5, 6. Slipstream and swirl; blown flaps.
	add_slipstream(n, x, y, z, &axilv, &normv);
	bool blown_surface = v.flap[n][e] || (v.blow_all_controls && (v.ail1[n][e] || v.ail2[n][e] ||
	                                                               v.elev[n][e] || v.rudd[n][e]));
	if (v.blown_flap_add_speed > 0.0f && f.blown_flap_engage_rat > 0.0f &&
	    f.CONT_prop_mode[0] != 3 && blown_surface)
		axilv += v.blown_flap_add_speed * f.blown_flap_engage_rat * f.CONT_thro_use[0];

	// 7. Speed and angle of attack at the element.
	f.v_el[n][e][0] = sqrtf(axilv * axilv + normv * normv);
	f.alpha_el[n][e][0] = atan2f(normv, axilv) * con.radtodeg + f.downwash_deg[n][e];
	f.del_dir[n][e][0] += f.alpha_el[n][e][0];
	f.alpha_el[n][e][0] += f.elem_inc_inc[n][e];
	if (mnw.cyc_out) cyc_element_head(n, e, x, y, z);

	// 8. Control surfaces.
	float mod_al = 0.0f, mod_cl = 0.0f, mod_cd = 0.0f, mod_cm = 0.0f;
	control_increments(n, e, &mod_al, &mod_cl, &mod_cd, &mod_cm);
	f.alpha_el[n][e][0] += mod_al;

	// 9, 10. Force, turned into the plane of the element.
	float lift = 0.0f, drag = 0.0f, momt = 0.0f;
	float subcl = F_el_force(mod_cl, mod_cd, mod_cm, &lift, &drag, &momt, n, e, 0);
	f.nrml_force_path[n] += lift;
	f.axil_force_path[n] += drag;
	float fside_path = -lift * f.sin_act_dihed[n] * v.lat_sign[n];
	float fnrml_path = lift * f.cos_act_dihed[n];
	addFaero(drag, fside_path, fnrml_path, x, y, z, n, e);
	f.M += momt * f.cos_act_dihed[n];
	f.N -= momt * f.sin_act_dihed[n] * v.lat_sign[n];
	if (mnw.cyc_out) cyc_element_forces(n, drag, lift, drag, fside_path, fnrml_path);

	// 11. Downwash shed; a stalled surface's wake flickers.
	float w = f.stalled[n] ? fabsf(sinf(10.0f * mnw.totl_time)) : 1.0f;
	downwash_from[n] += subcl * v.spec_wash[n] / (float)v.els[n] * w;
}

// 12. Downwash of every lifting part on the surfaces in its wake, for the next sub-step; none
// above the speed of sound.
void spread_downwash()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	// Parts that shed nothing add nothing: a zero term (its dihedral factor a number) leaves
	// the sum as it is, the sum starting at +0 and so never being -0.
	int shed[20], num_shed = 0;
	for (int q = 8; q <= 27; q++)
		if (downwash_from[q] != 0.0f || !std::isfinite(v.dihednow[q])) shed[num_shed++] = q;
	for (int n = 8; n <= 27; n++) {
		int els = part_els(n);
		// The dihedral factor of each shedding part, taken once for all elements of n.
		float dih_cos[28];
		bool have_cos[28] = {};
		bool all_terms = !std::isfinite(v.dihednow[n]);
		for (int e = 0; e < els; e++) {
			f.downwash_deg[n][e] = 0.0f;
			if (!(f.Mach < 1.0f)) continue;
			int nq = all_terms ? 20 : num_shed;
			for (int k = 0; k < nq; k++) {
				int q = all_terms ? 8 + k : shed[k];
				if (!v.in_downwash[n][q][e]) continue;
				if (!have_cos[q]) {
					dih_cos[q] = cosf((v.dihednow[q] - v.dihednow[n]) * con.degtorad);
					have_cos[q] = true;
				}
				f.downwash_deg[n][e] -= downwash_from[q] * dih_cos[q];
			}
		}
	}
}

// 13. Where along the span the dynamic pressure of each part is centred, and the multiplier
// the element model takes from it; a part without elements has its centroid at the root.
void pressure_centroids()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	for (int n = 0; n < 73; n++) {
		int type = n <= 7 ? 6 : 0;
		if (!have_this_part(0, n, type)) continue;
		int nk = n <= 7 ? 4 : 1;
		int els = part_els(n);
		for (int k = 0; k < nk; k++) {
			float S0 = 0.0f, S1 = 0.0f;
			for (int e = 0; e < els; e++) {
				float vv = f.v_el[n][e][k] + 0.001f;
				float q = v.s[n][e] * vv * vv;
				S0 += q;
				S1 += ((float)e + 0.5f) * q;
			}
			float loc = 0.0f;
			if (els > 0 && S0 != 0.0f) loc = fltlim(S1 / ((float)els * S0), 0.0f, 1.0f);
			float mult = 1.0f;
			if (els > 0 && S0 != 0.0f) mult = sqrtf(fltlim(1.0f - 2.0f * (loc - 0.5f), 0.0f, 1.0f));
			f.Q_centroid_loc[n][k] = loc;
			f.Q_centroid_MULT[n][k] = mult;
		}
	}
}

}  // namespace

void wing_element_stage()
{
	for (float& d : downwash_from) d = 0.0f;
	find_wash_sources();
	bool uniform = wind_is_uniform();
	FLTWING_begin_parts();
	for (int n = 8; n <= 43; n++) {
		if (!have_this_part(0, n, 6)) continue;
		int els = part_els(n);
		element_air part_air{};
		if (uniform && els > 0) part_air = air_at(n, 0.0f, 0.0f, 0.0f);
		for (int e = 0; e < els; e++) wing_element(n, e, uniform ? &part_air : nullptr);
	}
	FLTWING_end_parts();
	spread_downwash();
	pressure_centroids();
}
