// Downwash: which wing elements fly in the air bent down by a wing ahead, how strong that
// downwash is per unit of lift coefficient, and the mean chords, foil centroid and static
// margin that the report quotes.
#include <cmath>

#include "aircraft/INITPLN.h"
#include "aircraft/INITPLN_report.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_types.h"

static int els_of(int p, int n)
{
	int e = veh[p].els[n];
	return e < 0 ? 0 : (e > 10 ? 10 : e);
}

static float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Element e of wing w lies in the downwash of wing j when j is ahead on the same side, at a
// like dihedral, and e lies within j's span.
static void mark_downwash(int p)
{
	veh_struct& v = veh[p];
	for (int w = 8; w <= 27; w++) {
		if (!(fabsf(v.dihed1[w]) < 45.0f) || !have_this_part(p, w, 6)) continue;
		for (int j = 8; j <= 27; j++) {
			if (j == w || !(fabsf(v.dihed1[j]) < 45.0f) || !have_this_part(p, j, 6)) continue;
			if (!(v.Zarm[j] < v.Zarm[w])) continue;
			if (!(fabsf(v.dihednow[j] - v.dihednow[w]) < 45.0f)) continue;
			if (v.lat_sign[j] != v.lat_sign[w]) continue;
			float r0 = fabsf(get_el_base_loc(p, j, 0.0f, 'X'));
			float r1 = fabsf(get_el_base_loc(p, j, (float)els_of(p, j), 'X'));
			for (int e = 0; e < els_of(p, w); e++) {
				float rw = fabsf(get_el_base_loc(p, w, (float)e + 0.5f, 'X'));
				if (r0 <= rw && rw <= r1) v.in_downwash[w][j][e] = 1;
			}
		}
	}
}

// The six marks of element e of wing w for the washers first_washer, +2, ..., +10; blanks past
// the row's element count.
static void report_marks(int p, int w, int e, int first_washer, int els)
{
	static const char* mark[6] = {"W1", "W2", "W3", "W4", "HS", "VS"};
	const veh_struct& v = veh[p];
	if (e >= els) {
		cyc << "            ";
		return;
	}
	for (int k = 0; k < 6; k++) cyc << (v.in_downwash[w][first_washer + 2 * k][e] ? mark[k] : "--");
}

static void report_table(int p)
{
	cyc << "DOWNWASH SITUATION:  W1=wing 1\n";
	cyc << "                     W2=wing 2\n";
	cyc << "                     W3=wing 3\n";
	cyc << "                     HS=horiz stab (additional 'misc' wings not shown, though they are calculated)\n\n";
	for (int w = 8; w <= 26; w += 2) {
		if (!have_this_part(p, w, 6)) continue;
		cyc << INITPLN_part_name(w) << ": ";
		for (int e = 9; e >= 0; e--) {
			cyc << " ";
			report_marks(p, w, e, 8, els_of(p, w));
		}
		cyc << " " << "FUSE";
		for (int e = 0; e <= 9; e++) {
			cyc << " ";
			report_marks(p, w + 1, e, 9, els_of(p, w));
		}
		cyc << " " << "\n";
	}
	cyc << "\n";
}

// Downwash angle behind washer j per unit of lift coefficient, from its separation from the
// washee w in semi-spans, its aspect ratio and its taper.
static void specific_downwash(int p, int w, int j)
{
	veh_struct& v = veh[p];
	float semi = v.semilen_JND[j];
	float sv = semi != 0.0f ? fabsf(v.Yarm[w] - v.Yarm[j]) / semi : 0.0f;
	float sl = semi != 0.0f ? fabsf(v.Zarm[w] - v.Zarm[j]) / semi : 0.0f;
	float fl = clampf(5.1f - (sl - 0.6f), 4.1f, 5.1f);
	float fv = clampf(-5.3333330154418945f * sv, -3.2f, 0.0f);
	float fa = clampf(2.0f - 0.6666666865348816f * (v.AR[j] - 6.0f), -2.0f, 2.0f);
	float ft = clampf(-1.1f - 2.2f * (v.TR[j] - 1.0f), -1.1f, 1.1f);
	v.spec_wash[j] = fl + fv + fa + ft;
	string nj = INITPLN_part_name(j), nw = INITPLN_part_name(w);
	if (fabsf(v.Zarm[w] - v.Zarm[j]) < fabsf(v.Croot[w] + v.Croot[j])) {
		v.spec_wash[j] *= 0.5f;
		cyc << "The root chord of the " << nj << " and the " << nw << " overlap,\n";
		cyc << "so the downwash is halved from the " << nj << " onto the " << nw << ".\n\n";
	}
	cyc << "Based on the " << nj << " AR of " << REP_num(v.AR[j], 7, 4) << ",\n";
	cyc << "                         TR of " << REP_num(v.TR[j], 7, 4) << ",\n";
	cyc << "                         long-separation of " << REP_num(sl, 7, 4) << " semi-spans, (z washer="
	    << REP_num(v.Zarm[j], 7, 2) << ", z washee=" << REP_num(v.Zarm[w], 7, 2)
	    << ", semilen washer=" << REP_num(semi, 7, 2) << ")\n";
	cyc << "                     and vert-separation of " << REP_num(sv, 7, 4) << " semi-spans, (y washer="
	    << REP_num(v.Yarm[j], 7, 2) << ", y washee=" << REP_num(v.Yarm[w], 7, 2)
	    << ", semilen washer=" << REP_num(semi, 7, 2) << ")\n";
	cyc << "the downwash of the " << nj << " on the " << nw << " will be " << REP_num(v.spec_wash[j], 7, 2)
	    << " deg per coefficient of lift\n";
	cyc << "TIMES THE COSINE of the " << nj << " sweep.\n\n";
}

static void all_specific_downwash(int p)
{
	const veh_struct& v = veh[p];
	for (int w = 8; w <= 27; w++)
		for (int j = 8; j <= 27; j++) {
			int any = 0;
			for (int e = 0; e < els_of(p, w); e++) any |= v.in_downwash[w][j][e] != 0;
			if (any) specific_downwash(p, w, j);
		}
}

// The user's aircraft's two static margins from its last build-up (the report quotes them).
static float margin_quarter_chord, margin_delta;

void INITPLN_static_margins(float* quarter_chord, float* delta)
{
	*quarter_chord = margin_quarter_chord;
	*delta = margin_delta;
}

// Mean chords per part, the area centroid of the wings and the margin it gives over the mean
// chord; an aircraft without wing elements has a mean chord and margin of 0.
static void foil_centroid(int p)
{
	veh_struct& v = veh[p];
	float Sa = 0.0f, Sb = 0.0f, C = 0.0f, S = 0.0f;
	int N = 0;
	for (int n = 0; n <= 27; n++) {
		if (!have_this_part(p, n, 6)) continue;
		int els = els_of(p, n);
		v.average_MAC[n] = 0.0f;
		for (int e = 0; e < els; e++) {
			v.average_MAC[n] += v.mac[n][e] / (float)els;
			if (n < 8) continue;
			float z = get_el_base_loc(p, n, (float)e, 'Z');
			Sa += v.s[n][e] * z;
			Sb += (v.delta_fac[n] * 0.25f * v.mac[n][e] + z) * v.s[n][e];
			C += v.mac[n][e];
			S += v.s[n][e];
			N++;
		}
	}
	v.average_MAC_acf = N > 0 ? C / (float)N : 0.0f;
	if (p != 0) return;
	float ca = S != 0.0f ? Sa / S : 0.0f, cb = S != 0.0f ? Sb / S : 0.0f;
	float ma = v.average_MAC_acf != 0.0f ? ca / v.average_MAC_acf : 0.0f;
	float mb = v.average_MAC_acf != 0.0f ? cb / v.average_MAC_acf : 0.0f;
	margin_quarter_chord = ma;
	margin_delta = mb;
	cyc << "\nThe centroid of all foils is at       " << REP_num(ca, 7, 2)
	    << " m (positive aft from CG) when the 25% chord is assumed to be the element location.\n";
	cyc << "The centroid of all foils is at       " << REP_num(cb, 7, 2)
	    << " m (positive aft from CG) when the wing is looked at partially as a delta-wing based on taper ratio.\n";
	cyc << "The average chord of all foils is     " << REP_num(v.average_MAC_acf, 7, 2) << " m.\n";
	cyc << "So you could say the static margin is " << REP_num(ma, 7, 2)
	    << " (positive stable) when the 25% chord is assumed to be the element location.\n";
	cyc << "So you could say the static margin is " << REP_num(mb, 7, 2)
	    << " (positive stable) when the wing is looked at partially as a delta-wing based on taper ratio.\n\n";
}

void INITPLN_build_downwash(int p)
{
	mark_downwash(p);
	if (p == 0) {
		report_table(p);
		all_specific_downwash(p);
	}
	foil_centroid(p);
}
