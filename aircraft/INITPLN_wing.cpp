// Wing and blade geometry: element placement, joining of touching wing segments, span
// efficiency, the finite-wing corrections of the airfoil data and the slat effect.
#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/INITPLN_report.h"
#include "aircraft/ACF_parts.h"
#include "aircraft/SPAN_eff.h"
#include "framework/hl_types.h"

// Turns the stored geometry and airfoil data of the foil parts into the finite-wing factors kept
// in veh. INITPLN_build_foils makes two sweeps over parts 0 to 43: first_pass sets the starting
// values, then second_pass builds an outline, lets join_wings extend it, and derives aspect ratio,
// taper, efficiency and the lift, angle and moment factors from it. INITPLN_build_slats reads the
// alpha_max that second_pass leaves behind, so it belongs after the foils. The downwash code also
// uses the joined semi-length, AR, TR and delta_fac from here.
static int els_of(int p, int n)
{
	int e = veh[p].els[n];
	return e < 0 ? 0 : (e > 10 ? 10 : e);
}

struct point3 {
	float x, y, z;
};

// Position at station el along the part: callers here pass 0 for the root and the element count
// for the tip.
static point3 loc(int p, int n, float el)
{
	return {get_el_base_loc(p, n, el, 'X'), get_el_base_loc(p, n, el, 'Y'), get_el_base_loc(p, n, el, 'Z')};
}

// A box test with strict comparisons, so a tolerance of 0, as from a zero chord, never matches.
static int near_on_each_axis(const point3& a, const point3& b, float tol)
{
	return fabsf(a.x - b.x) < tol && fabsf(a.y - b.y) < tol && fabsf(a.z - b.z) < tol;
}

static float dist(const point3& a, const point3& b)
{
	float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
	return sqrtf(dx * dx + dy * dy + dz * dz);
}

// asin in degrees of a ratio; a zero length gives 0.
static float asin_deg(float num, float den)
{
	if (den == 0.0f) return 0.0f;
	float r = num / den;
	// Rounding can push the ratio just past 1, where asinf would return NaN.
	r = r < -1.0f ? -1.0f : (r > 1.0f ? 1.0f : r);
	return asinf(r) * con.radtodeg;
}

static float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The outline of a part after joining: root and tip quarter-chord points, chords, incidences.
struct wing_outline {
	point3 R, T;
	float Cr, Ct, ir, it;
};

static void first_pass(int p, int n)
{
	veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	int els = els_of(p, n);
	v.element_len[n] = els > 0 ? v.semilen_SEG[n] / (float)els : 0.0f;
	const airfoil_struct& a = v.afl[n];
	// Plain mean of the root and tip stall angles at low and high Reynolds number: 16, 17, 14 and
	// 15 give 15.5 degrees. Setting it afresh here matters, because second_pass divides it in
	// place and a repeated build would otherwise stretch it again.
	v.alpha_max[n] = (a.almax[0][0] + a.almax[0][1] + a.almax[1][0] + a.almax[1][1]) * 0.25f;
	v.sweepnow[n] = v.sweep1[n];
	v.dihednow[n] = v.dihed1[n];
	f.sin_act_dihed[n] = sinf(v.dihednow[n] * con.degtorad);
	f.cos_act_dihed[n] = cosf(v.dihednow[n] * con.degtorad);
	f.sin_act_sweep[n] = sinf(v.sweepnow[n] * con.degtorad);
	f.cos_act_sweep[n] = cosf(v.sweepnow[n] * con.degtorad);
}

static void report_elements(int p, int n)
{
	if (p != 0) return;
	const veh_struct& v = veh[p];
	const airfoil_struct& a = v.afl[n];
	string name = INITPLN_part_name(n);
	// The length is bounded at 40 so that a name filling its field without a terminating zero is
	// not read past its end.
	auto txt = [](const char* s) { return string(s, strnlen(s, 40)); };
	cyc << "Finite-Wing & Element Build-Up for " << name << ":\n";
	const char* label[4] = {"   root lo Re: alphamax=", "   root hi Re: alphamax=", "   tip  lo Re: alphamax=",
	                        "   tip  hi Re: alphamax="};
	const char* file[4] = {v.Rafl0[n], v.Rafl1[n], v.Tafl0[n], v.Tafl1[n]};
	for (int k = 0; k < 4; k++) {
		// Splits k into end and Reynolds index, matching the order of label and file: k = 2 gives
		// i = 1, j = 0, the tip at low Re.
		int i = k / 2, j = k % 2;
		cyc << label[k] << REP_num(a.almax[i][j], 7, 2) << " deg, trat=" << REP_num(a.t_rat[i], 7, 4)
		    << ", Re=" << REP_num(a.re_num[i][j], 7, 4) << " meg for " << txt(file[k]) << ".\n";
	}
	for (int e = 0; e < els_of(p, n); e++)
		cyc << "   Element #" << REP_num((float)(e + 1), 2, 0) << ": S=" << REP_num(v.s[n][e], 8, 3)
		    << " sqr mtrs, MAC=" << REP_num(v.mac[n][e], 7, 2) << " mtrs, incidence="
		    << REP_num(v.incidence[n][e], 7, 2) << " deg.\n";
}

static void report_join(int p, int n, int j)
{
	if (p == 0)
		cyc << "   NOTE! I AM JOINING " << INITPLN_part_name(n) << " TO " << INITPLN_part_name(j)
		    << " TO FORM ONE CONTINUOUS WING!\n";
}

// Segments whose ends touch (within a tenth of the chord on each axis) form one wing; the
// search repeats so that chains of three or more segments join up.
static void join_wings(int p, int n, wing_outline* w)
{
	const veh_struct& v = veh[p];
	int present = 0;
	for (int j = 8; j <= 27; j++) present += have_this_part(p, j, 6) ? 1 : 0;
	// One pass can miss a link because j runs upward. If part 12 starts at the tip of 10, and 10
	// at the tip of 8, the first pass goes by 8 before it takes 10, and the second takes 8. The
	// number of present wings bounds the repeats.
	for (int pass = 0; pass < present; pass++)
		for (int j = 8; j <= 27; j++) {
			if (j == n || !have_this_part(p, j, 6)) continue;
			int els_j = els_of(p, j);
			point3 root_j = loc(p, j, 0.0f), tip_j = loc(p, j, (float)els_j);
			// Part j continues the wing inward, so its root end replaces ours. The tolerance
			// follows the current end chord, which changes as the outline grows.
			if (near_on_each_axis(tip_j, w->R, 0.1f * w->Cr)) {
				w->R = root_j;
				w->Cr = v.Croot[j];
				w->ir = v.incidence[j][0];
				report_join(p, n, j);
			}
			// The same outward: j's tip becomes the new tip, with the incidence of its last
			// element, or of index 0 when it has no elements.
			if (near_on_each_axis(root_j, w->T, 0.1f * w->Ct)) {
				w->T = tip_j;
				w->Ct = v.Ctip[j];
				w->it = v.incidence[j][els_j > 0 ? els_j - 1 : 0];
				report_join(p, n, j);
			}
		}
}

// Stacked wings of like span and dihedral interfere: the biplane efficiency replaces the
// table value (the last qualifying partner decides).
static void biplane(int p, int n)
{
	veh_struct& v = veh[p];
	for (int j = 8; j <= 27; j++) {
		if (j == n || !have_this_part(p, j, 6)) continue;
		float ctn = v.Ctip[n], ctj = v.Ctip[j];
		float dX = fabsf(v.Xarm[n] - v.Xarm[j]), dY = fabsf(v.Yarm[n] - v.Yarm[j]), dZ = fabsf(v.Zarm[n] - v.Zarm[j]);
		float dS = fabsf(v.semilen_SEG[n] - v.semilen_SEG[j]);
		if (!(fabsf(v.dihed1[n]) < 45.0f && fabsf(v.dihed1[j]) < 45.0f)) continue;
		if (!(fabsf(v.dihed1[n] - v.dihed1[j]) < 10.0f)) continue;
		// The limits must hold against the tip chords of both wings, so a wing with a zero tip
		// chord never pairs.
		if (!(dX < ctn && dX < ctj)) continue;
		if (!(dS < 2.0f * ctn && dS < 2.0f * ctj)) continue;
		if (!(dY > 0.1f * ctn && dY > 0.1f * ctj)) continue;
		if (!(dY < 2.0f * ctn && dY < 2.0f * ctj)) continue;
		// The vertical gap must exceed the sideways and fore-and-aft offsets, which leaves out
		// wings that are more beside or behind each other than stacked.
		if (!(dX < dY && dZ < dY)) continue;
		float span = v.semilen_SEG[n] + v.semilen_SEG[j];
		// The sum of the two semi-spans equals the mean full span, so g is gap over span.
		float g = span != 0.0f ? dY / span : 0.0f;
		float r = v.semilen_SEG[j] != 0.0f ? v.semilen_SEG[n] / v.semilen_SEG[j] : 1.0f;
		// Folds the span ratio to shorter over longer, so the result does not depend on which wing
		// is n.
		if (r > 1.0f) r = 1.0f / r;
		// Interference weakens as the gap grows. Two equal 5 m semi-spans with a 1.5 m gap have g
		// = 0.15 and sigma of about 0.554, hence e = 2 / 3.109, about 0.64.
		float sigma = 0.9962f - 4.896f * g + 17.98f * g * g - 37.8f * g * g * g + 31.0f * g * g * g * g;
		float e = 2.0f * r * r / (1.0f + 2.0f * sigma * r + r * r);
		v.e[n] = e < 0.5f ? 0.5f : e;
		if (p == 0)
			cyc << "   Applying biplane interference factor to Oswalds Efficiency! between "
			    << INITPLN_part_name(n) << " and " << INITPLN_part_name(j) << "\n";
	}
}

// Takes the sweeps, washout and Ls as arguments because they are not kept in veh. The stall angle
// it prints is the stretched one, so the call comes last in second_pass.
static void report_finite_wing(int p, int n, const wing_outline& w, float Sl, float Sq, float wash, float Ls)
{
	if (p != 0) return;
	const veh_struct& v = veh[p];
	const char* joined = ".      (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
	const char* mtrs = " mtrs. (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
	cyc << "   After any wing-joining, our semi-length        is " << REP_num(v.semilen_JND[n], 8, 2) << mtrs;
	cyc << "   After any wing-joining, our root chord         is " << REP_num(w.Cr, 8, 2) << mtrs;
	cyc << "   After any wing-joining, our tip chord          is " << REP_num(w.Ct, 8, 2) << mtrs;
	cyc << "   After any wing-joining, our leading-edge sweep is " << REP_num(Sl, 8, 2)
	    << " deg.  (for purposes of                        Delta-Wing factor determination only)\n";
	cyc << "   After any wing-joining, our mean aero    sweep is " << REP_num(Sq, 8, 2)
	    << " deg.  (for purposes of Oswalds Efficiency                       determination only)\n";
	cyc << "   After any wing-joining, our aspect ratio       is " << REP_num(v.AR[n], 8, 2) << joined;
	cyc << "   After any wing-joining, our taper ratio        is " << REP_num(v.TR[n], 8, 2) << joined;
	cyc << "   After any wing-joining, our washout            is " << REP_num(wash, 8, 2) << joined;
	cyc << "   Oswalds efficiency is therefore " << REP_num(v.e[n], 7, 4) << ", for lift-slope reduction to "
	    << REP_num(100.0f * Ls, 4, 2) << "% of the 2-D value.\n";
	cyc << "   We will accomplish this by:\n";
	cyc << "      using coefficient data at an angle of attack that is " << REP_num(100.0f * v.al_D_al0[n], 4, 2)
	    << "% of actual (stall alpha=" << REP_num(v.alpha_max[n], 7, 2) << " deg),\n";
	cyc << "      and reducing airfoil lift coefficients to            " << REP_num(100.0f * v.cl_D_cl0[n], 4, 2)
	    << "% of their 2-D value.\n";
	cyc << "      Based on AR and sweep, cm change is to               " << REP_num(100.0f * v.cm_D_cm0[n], 4, 2)
	    << "% of the 2-D value.\n";
	cyc << "      Based on AR and TR, aerodynamic center is moved      " << REP_num(100.0f * v.delta_fac[n], 4, 2)
	    << "% of the way from the the 25% chord to the 50% chord.\n\n";
}

static void second_pass(int p, int n)
{
	veh_struct& v = veh[p];
	int els = els_of(p, n);
	report_elements(p, n);

	wing_outline w;
	w.R = loc(p, n, 0.0f);
	w.T = loc(p, n, (float)els);
	w.Cr = v.Croot[n];
	w.Ct = v.Ctip[n];
	w.ir = v.incidence[n][0];
	w.it = v.incidence[n][els > 0 ? els - 1 : 0];
	if (n >= 8 && n <= 27) join_wings(p, n, &w);
	// A near-horizontal wing is measured from the aircraft's centre line.
	if (fabsf(v.dihed1[n]) < 45.0f) w.R.x = 0.0f;

	// Measured after the root moved to the centre line: a root at x = 0.5 and a tip at x = 5,
	// otherwise level, give 5 m and not 4.5.
	v.semilen_JND[n] = dist(w.T, w.R);
	float Sq = asin_deg(w.T.z - w.R.z, v.semilen_JND[n]);
	// Z grows aft, so a quarter chord is subtracted to step from the quarter-chord point to the
	// leading edge.
	point3 le_r = {w.R.x, w.R.y, w.R.z - 0.25f * w.Cr}, le_t = {w.T.x, w.T.y, w.T.z - 0.25f * w.Ct};
	float Sl = asin_deg(le_t.z - le_r.z, dist(le_t, le_r));

	// A zero root chord counts as untapered; zero chords give the smallest aspect ratio.
	v.TR[n] = w.Cr != 0.0f ? w.Ct / w.Cr : 1.0f;
	float mean_chord = (w.Cr + w.Ct) / 2.0f;
	v.AR[n] = mean_chord != 0.0f ? 2.0f * v.semilen_JND[n] / mean_chord : 0.0f;
	// The negated comparison also catches a NaN, which a plain "less than" would let through.
	if (!(v.AR[n] >= 0.5f)) v.AR[n] = 0.5f;

	// Falls from 1 at an aspect ratio of 0.5 to 0 at 10.
	float fa = clamp01((v.AR[n] - 0.5f) * (-0.10526315867900848f) + 1.0f);
	// Amounts to sweep / 65, held between 0 and 1, so an unswept or forward-swept leading edge
	// gives 0.
	float fs = clamp01((Sl - 65.0f) * 0.015384615398943424f + 1.0f);
	float ft = clamp01(1.0f - v.TR[n]);
	// Any factor at 0 cancels the delta-wing shift. AR 2, 52 degrees and taper 0.25 give 0.8 *
	// 0.75 * 0.842, about 0.51; foil_centroid then moves the element's centre aft by that share of
	// a quarter chord.
	v.delta_fac[n] = fs * ft * fa;

	float wash = n >= 8 ? w.ir - w.it : 0.0f;
	v.e[n] = ret_e(v.AR[n], wash, Sq, v.TR[n]);
	// Must follow ret_e, whose value it overwrites when a partner qualifies.
	if (n >= 8 && n <= 27) biplane(p, n);
	// Comes after delta_fac, which therefore keeps the unducted aspect ratio; the raised AR stays
	// stored and enters the lift and moment factors below.
	if (n <= 7 && v.is_ducted[n]) {
		v.e[n] = 1.0f;
		v.AR[n] *= 10.0f;
	}

	// With no aspect ratio or efficiency the airfoil data are used as they are.
	float eAR = v.e[n] * v.AR[n];
	float Ls = 1.0f;
	v.cl_D_cl0[n] = v.al_D_al0[n] = v.cm_D_cm0[n] = 1.0f;
	if (eAR != 0.0f && std::isfinite(eAR)) {
		// 18 / pi is a lift slope of 0.1 per degree expressed per radian. With e * AR = 6, Ls is 1
		// / (1 + 5.73 / 18.85), about 0.767.
		Ls = 1.0f / ((18.0f / con.pi) / (con.pi * eAR) + 1.0f);
		// Solves 2c * c - c = Ls, which splits the slope loss so that the angle factor is 2c - 1
		// and the product of both is Ls. For Ls = 0.767 the lift factor is about 0.918 and the
		// angle factor about 0.836.
		v.cl_D_cl0[n] = (sqrtf(8.0f * Ls + 1.0f) + 1.0f) / 4.0f;
		v.al_D_al0[n] = Ls / v.cl_D_cl0[n];
		float cq = cosf(Sq * con.degtorad);
		v.cm_D_cm0[n] = v.AR[n] * cq * cq / (2.0f * cq + v.AR[n]);
	}
	// The airfoil data are read at a reduced angle, so the wing stalls later: 15 degrees over
	// 0.836 becomes about 17.9.
	v.alpha_max[n] = v.alpha_max[n] / v.al_D_al0[n];
	report_finite_wing(p, n, w, Sl, Sq, wash, Ls);
}

void INITPLN_build_foils(int p)
{
	for (int n = 0; n <= 43; n++)
		if (have_this_part(p, n, 6)) first_pass(p, n);
	for (int n = 0; n <= 43; n++)
		if (have_this_part(p, n, 6)) second_pass(p, n);
}

void INITPLN_build_slats(int p)
{
	veh_struct& v = veh[p];
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(p, n, 6)) continue;
		int any = 0;
		for (int e = 0; e < els_of(p, n); e++) any |= v.slat[n][e] != 0;
		// A zero stall angle cannot be stretched: the data stay as they are.
		if (!any || v.alpha_max[n] == 0.0f) {
			v.slat_effect[n] = 1.0f;
			continue;
		}
		// Stretches the stall angle by slat_inc: 16 degrees with an increment of 8 gives 1.5. One
		// slatted element is enough to set the factor for the whole part.
		v.slat_effect[n] = (v.slat_inc + v.alpha_max[n]) / v.alpha_max[n];
		if (p == 0)
			cyc << "For " << INITPLN_part_name(n) << ":\n"
			    << "Full slat deployment will cause coefficient data to spread out alpha-wise to "
			    << REP_num(100.0f * v.slat_effect[n], 4, 2) << "% of original.\n"
			    << "Full slat deployment will also change the lift coefficient by the same amount (keeping the lift SLOPE the same).\n\n";
	}
}
