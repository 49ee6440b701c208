// Body areas, centroids and the aircraft's moments of inertia: the empty mass that is not engine
// is spread over the craft's surface (bodies in full, flying surfaces at half weight), engines
// count as point masses.
#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/INITPLN_report.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

// Stations and points of a part's outline grid.
static void body_grid(int p, int en, int is_wpn, int* m, int* n)
{
	*m = *n = 0;
	// Tested first, because for a weapon en is a slot number and would otherwise be read as a part
	// number.
	if (is_wpn) {
		*m = 12, *n = 18;
	} else if (en <= 43) {
		int els = veh[p].els[en];
		// The clamp bounds the grid at 20 stations: 7 elements give 14, and a count of 25 is
		// treated as 10. Part numbers above 66 match no branch and keep an empty 0 by 0 grid.
		els = els < 0 ? 0 : (els > 10 ? 10 : els);
		*m = 2 * els, *n = 14;
	} else if (en == 44) {
		*m = 20, *n = 18;
	} else if (en <= 60) {
		*m = 12, *n = 18;
	} else if (en <= 66) {
		*m = 8, *n = 10;
	}
}

struct vec3 {
	float x, y, z;
};

// Centroids arrive measured from the CG, so subtracting the reference point gives the offset
// within the body. The lateral offset prints as zero, since get_MI_S_body sets cx to xref.
static void report_body(int en, float xref, float yref, float zref, float Sf, float Ss, float St, float cx,
                        float cy, float cz)
{
	string name = INITPLN_part_name(en);
	cyc << "The frontal area of the " << name << " is " << REP_num(Sf, 8, 3) << " square meters.\n";
	cyc << "The side    area of the " << name << " is " << REP_num(Ss, 8, 3) << " square meters.\n";
	cyc << "The top     area of the " << name << " is " << REP_num(St, 8, 3) << " square meters.\n";
	const char* tail = " meters from the reference point of this body.\n";
	cyc << "The lateral      centroid of the " << name << " is at " << REP_num(cx, 7, 2)
	    << " meters from the CG, which is " << REP_num(cx - xref, 7, 2) << tail;
	cyc << "The vertical     centroid of the " << name << " is at " << REP_num(cy, 7, 2)
	    << " meters from the CG, which is " << REP_num(cy - yref, 7, 2) << tail;
	cyc << "The longitudinal centroid of the " << name << " is at " << REP_num(cz, 7, 2)
	    << " meters from the CG, which is " << REP_num(cz - zref, 7, 2) << " meters from the reference point of this body.\n\n";
}

// Works in two passes over the same half outline: projected areas first, then the triangulated
// shell for centroid and inertia sums. Sums are area-weighted, not masses; INITPLN_build_inertia
// scales them to kilograms afterwards.
void get_MI_S_body(int p, int en, int is_wpn, float xref, float yref, float zref, float* Sf, float* Ss,
                   float* St, float* cx, float* cy, float* cz, float* Sw, float* Ip, float* Iy, float* Ir)
{
	// On a rejected index the outputs stay as the caller left them, centroid included.
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 72 || (is_wpn && en > 24)) return;
	const veh_struct& v = veh[p];
	const auto& X = v.body_X[en];
	const auto& Y = v.body_Y[en];
	const auto& Z = v.body_Z[en];
	int m, n;
	body_grid(p, en, is_wpn, &m, &n);
	// Points 0 to h - 1 run down one side of the body; 18 points give h = 9 and so 8 strips per
	// station.
	int h = n / 2;

	// Cross-sections, side and top projections, station by station (the half outline doubled).
	for (int i = 1; i < m; i++) {
		float A = 0.0f;
		for (int j = 1; j < h; j++) {
			// Trapezoid strip, positive while Y falls with j. Half-width 1 from Y = 1 down to Y =
			// -1 gives 1 * 2 * 2 = 4, the full 2 by 2 section.
			A += (X[i][j - 1] + X[i][j]) * 0.5f * (Y[i][j - 1] - Y[i][j]) * 2.0f;
			float dza = (Z[i - 1][j] + Z[i - 1][j - 1]) / 2.0f;
			float dzb = (Z[i][j] + Z[i][j - 1]) / 2.0f;
			// The drop in Y down the half outline is already the full height, so nothing is
			// doubled here: heights 2 and 4 at stations 3 apart give 9. Strips with a negative
			// product are left out, whereas the top projection takes absolute values.
			float side = ((Y[i - 1][j - 1] - Y[i - 1][j]) + (Y[i][j - 1] - Y[i][j])) * 0.5f * (dzb - dza);
			if (side > 0.0f) *Ss += side;
			*St += fabsf(((X[i - 1][j] - X[i - 1][j - 1]) + (X[i][j] - X[i][j - 1])) * 0.5f * (dzb - dza));
		}
		// Keeps a larger incoming value, so the caller must zero Sf before the call.
		if (A > *Sf) *Sf = A;
	}

	// The shell: two triangles per quadrilateral, all first triangles before all second ones.
	float area = 0.0f, sum_y = 0.0f, sum_z = 0.0f;
	// The loop order fixes the order of the float additions, and with it the rounding of the sums.
	for (int tri = 0; tri < 2; tri++)
		for (int i = 0; i + 1 < m; i++)
			for (int j = 0; j + 1 < h; j++) {
				vec3 a = {X[i][j], Y[i][j], Z[i][j]};
				// Both triangles share the diagonal from a to c; the first takes the next point on
				// the same station, the second the same point on the next station.
				vec3 b = tri == 0 ? vec3{X[i][j + 1], Y[i][j + 1], Z[i][j + 1]}
				                  : vec3{X[i + 1][j], Y[i + 1][j], Z[i + 1][j]};
				vec3 c = {X[i + 1][j + 1], Y[i + 1][j + 1], Z[i + 1][j + 1]};
				vec3 ab = {b.x - a.x, b.y - a.y, b.z - a.z}, ac = {c.x - a.x, c.y - a.y, c.z - a.z};
				vec3 cr = {ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
				// Half the cross product is the triangle's area, and the factor 2 adds its mirror
				// twin: legs of 3 and 4 give 6, counted as 12.
				float t = sqrtf(cr.x * cr.x + cr.y * cr.y + cr.z * cr.z) / 2.0f * 2.0f;
				float tx = (a.x + b.x + c.x) / 3.0f + xref;
				float ty = (a.y + b.y + c.y) / 3.0f + yref;
				float tz = (a.z + b.z + c.z) / 3.0f + zref;
				*Sw += t;
				// Kept apart from Sw, which carries on over all parts and would spoil this body's
				// centroid.
				area += t;
				sum_y += ty * t;
				sum_z += tz * t;
				*Ip += (ty * ty + tz * tz) * t;
				*Iy += (tx * tx + tz * tz) * t;
				*Ir += (tx * tx + ty * ty) * t;
			}

	// The centroid lies in the mirror plane; a body without surface keeps its reference point.
	*cx = xref;
	*cy = area > 0.0f ? sum_y / area : yref;
	*cz = area > 0.0f ? sum_z / area : zref;

	if (p != 0 || is_wpn) return;
	report_body(en, xref, yref, zref, *Sf, *Ss, *St, *cx, *cy, *cz);
	// The aircraft file is the user's: the body is told, and flies without frontal drag as it
	// does on every other aircraft slot.
	if (*Sf < 0.0001f)
		__MACIBM_alert(0, "I have found a body with no frontal area!. This is bad news for the math engine!",
		               "This is the body with no frontal area, which you must give some area or remove from the plane in Craftforge:",
		               string(v.name, strnlen(v.name, sizeof v.name)), INITPLN_part_name(en), 16, "INITPLN", 901);
}

// A radius of gyration from a moment sum and a mass; 0 where it has no meaning.
static float gyration(float I, float m)
{
	// Written as a negated test so that a NaN mass also gives 0.
	if (!(m > 0.0f)) return 0.0f;
	float r = I / m;
	return r > 0.0f ? sqrtf(r) : 0.0f;
}

static void report_computed(int p, const acf_engine_sums& eng, float ms, float Ip, float Iy, float Ir)
{
	if (p != 0) return;
	const veh_struct& v = veh[p];
	// Percentages are of m_max, not of the empty mass: with m_max 2000, 300 kg of engines print as
	// 15%.
	float pct = v.m_max != 0.0f ? 100.0f / v.m_max : 0.0f;
	if (eng.me > 0.0f) {
		const char* tail = " m, based on all engine powers/thrusts and locations.\n";
		cyc << "Engines have mass " << REP_num(eng.me, 3, 2) << " kg (" << REP_num(eng.me * pct, 4, 2) << "% of total):\n";
		cyc << "   The radius of gyration of the engines in roll is  " << REP_num(gyration(eng.Ir, eng.me), 7, 2) << tail;
		cyc << "   The radius of gyration of the engines in pitch is " << REP_num(gyration(eng.Ip, eng.me), 7, 2) << tail;
		cyc << "   The radius of gyration of the engines in yaw is   " << REP_num(gyration(eng.Iy, eng.me), 7, 2) << tail << "\n";
	}
	const char* tail = " m, based on mass-distribution across the shell of the craft with a 50% weighting on all of the flying surfaces.\n";
	cyc << "Remainder of the craft has mass " << REP_num(ms, 3, 2) << " (" << REP_num(ms * pct, 4, 2) << "% of total):\n";
	cyc << "   The radius of gyration of the shell   in roll is  " << REP_num(gyration(Ir, ms), 7, 2) << tail;
	cyc << "   The radius of gyration of the shell   in pitch is " << REP_num(gyration(Ip, ms), 7, 2) << tail;
	cyc << "   The radius of gyration of the shell   in yaw is   " << REP_num(gyration(Iy, ms), 7, 2) << tail << "\n";
	// Only the heading; INITPLN_build_inertia prints the three lines that belong under it.
	cyc << "Final combined results:\n";
}

void INITPLN_build_inertia(int p, const acf_engine_sums& eng)
{
	veh_struct& v = veh[p];
	float Sw = 0.0f, Ip = 0.0f, Iy = 0.0f, Ir = 0.0f;
	for (int n = 8; n <= 43; n++) {
		if (!have_this_part(p, n, 6)) continue;
		int els = v.els[n] < 0 ? 0 : (v.els[n] > 10 ? 10 : v.els[n]);
		for (int e = 0; e < els; e++) {
			float X = get_el_base_loc(p, n, (float)e + 0.75f, 'X');
			float Y = get_el_base_loc(p, n, (float)e + 0.75f, 'Y');
			float Z = get_el_base_loc(p, n, (float)e + 0.75f, 'Z');
			// An element of 4 square meters at X = 3, Y = 0, Z = 1 weighs in as 2, adding 2 to Ip,
			// 20 to Iy and 18 to Ir.
			float h = 0.5f * v.s[n][e];
			Sw += h;
			Ip += (Y * Y + Z * Z) * h;
			Iy += (X * X + Z * Z) * h;
			Ir += (X * X + Y * Y) * h;
		}
	}
	for (int n = 44; n <= 66; n++) {
		if (!have_this_part(p, n, 6)) continue;
		// The call below raises or adds to these three, so values left from before would otherwise
		// be counted in.
		v.s[n][0] = v.s[n][1] = v.s[n][2] = 0.0f;
		get_MI_S_body(p, n, 0, v.Xarm[n], v.Yarm[n], v.Zarm[n], &v.s[n][0], &v.s[n][1], &v.s[n][2],
		              &v.X_body_aero[n], &v.Y_body_aero[n], &v.Z_body_aero[n], &Sw, &Ip, &Iy, &Ir);
	}

	// Without any surface there is no shell to carry the remaining mass.
	float ms = v.m_empty - eng.me;
	// Mass per weighted square meter: 1000 kg empty with 200 kg of engines over Sw = 40 gives k =
	// 20.
	float k = Sw != 0.0f ? ms / Sw : 0.0f;
	Ip *= k;
	Iy *= k;
	Ir *= k;

	if (v.manual_rad_gyr == 0) {
		float inv = v.m_empty != 0.0f ? 1.0f / v.m_empty : 0.0f;
		// X is the pitch axis, Y yaw and Z roll. The engine sums already contain mass, so they
		// join the shell only after it was scaled by k.
		v.Jxx_unitmass = (eng.Ip + Ip) * inv;
		v.Jyy_unitmass = (eng.Iy + Iy) * inv;
		v.Jzz_unitmass = (eng.Ir + Ir) * inv;
		report_computed(p, eng, ms, Ip, Iy, Ir);
	} else {
		// In manual mode the fields come in as radii in feet and leave as squared meters: 10 ft
		// becomes 3.048 m, then about 9.29. Running this twice on the same data would convert the
		// results again.
		float kx = con.fttomtrs * v.Jxx_unitmass, ky = con.fttomtrs * v.Jyy_unitmass, kz = con.fttomtrs * v.Jzz_unitmass;
		v.Jxx_unitmass = kx * kx;
		v.Jyy_unitmass = ky * ky;
		v.Jzz_unitmass = kz * kz;
		if (p == 0) cyc << "As specified in the manual radius of gyration in the Weight and Balance screen in Craftforge:\n";
	}
	if (p == 0) {
		// With unit mass, gyration reduces to a square root, so a stored 9 prints as 3 m in both
		// modes.
		cyc << "   The radius of gyration in roll is  " << REP_num(gyration(v.Jzz_unitmass, 1.0f), 7, 2) << " m.\n";
		cyc << "   The radius of gyration in pitch is " << REP_num(gyration(v.Jxx_unitmass, 1.0f), 7, 2) << " m.\n";
		cyc << "   The radius of gyration in yaw is   " << REP_num(gyration(v.Jyy_unitmass, 1.0f), 7, 2) << " m.\n\n";
	}
}
