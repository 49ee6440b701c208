// The legacy orbiter's horizontal situation display: the approach to the destination runway
// (heading-alignment circle, its two fixes, the final-approach point and the threshold) drawn
// heading-up with the 20, 40 and 60-second predictors; it keeps the distance to go, the passed
// fixes and the autopilot's heading hold.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "flight/env_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"

float OLD_dis_nm = 0.0f;
OLD_horz_memory OLD_horz{};

namespace {

struct pt {
	double x, z;  // metres from the craft, local x and z
};

// The destination: its position, the runway heading and half length the approach is laid on.
struct destination {
	double lat, lon, h;
	double psi_r, half_len;  // radians, metres
	bool along_course;       // no runway: the approach follows the present course to it
};

// Looks the destination up in its own list; false when the index names no entry (or an airport
// has no runway), in which case nothing may be written.
bool find_destination(destination* d)
{
	unsigned i = (unsigned)nav.gps_use_index;
	if (nav.gps_type == 1) {
		if (i >= vec_apt.size()) return false;
		const vec_apt_struct& a = vec_apt[i];
		if (a.rwy.empty()) return false;
		int r = 6;
		if (r > (int)a.rwy.size() - 1) r = (int)a.rwy.size() - 1;
		rwy_wrl = r;
		const vec_rwy_struct& R = a.rwy[r];
		*d = {R.lat, R.lon, a.h, con.degtorad * R.psi_true, R.len * 0.5, false};
		return true;
	}
	if (nav.gps_type == 11) {
		if (i >= vec_fix.size()) return false;
		*d = {vec_fix[i].lat, vec_fix[i].lon, 0.0, 0.0, 0.0, true};
		return true;
	}
	if (i >= vec_nav.size()) return false;
	*d = {vec_nav[i].lat, vec_nav[i].lon, vec_nav[i].h, 0.0, 0.0, true};
	return true;
}

// One smoothing step of the predicted displacement after t seconds at constant acceleration.
void predict(float* x3, float* z3, float t)
{
	const flt_struct& f = flt[0];
	float p = mnw.prd_FM;
	float tx = (f.ax * t * 0.5f + f.vx) * t, tz = (f.az * t * 0.5f + f.vz) * t;
	*x3 = p * tx + (1.0f - p) * *x3;
	*z3 = p * tz + (1.0f - p) * *z3;
}

// A point in the craft's heading-up frame: across (right) and ahead.
struct frame_pt {
	float a, f;
};
frame_pt heading_up(double x, double z)
{
	double sa = flt[0].sin_psi, ca = flt[0].cos_psi;
	return {(float)(x * ca + z * sa), (float)(x * sa - z * ca)};
}

double nm(const pt& p) { return con.mtrstonm * std::sqrt(p.x * p.x + p.z * p.z); }
double nm(const pt& a, const pt& b) { return nm(pt{b.x - a.x, b.z - a.z}); }

void marker(float k, frame_pt p, int passed, const char* label)
{
	float sx = p.a * k, sy = p.f * k - 100.0f;
	OLD_text(62, sx - 2, sy - 3, passed ? "x" : "o", 9999, 110);
	OLD_text(62, sx - 2, sy - 12, passed ? " " : label, 9999, 110);
}

}  // namespace

void OLD_update_orb_horz()
{
	OLD_text(50, -64, 130, "Horizontal Situation 1", 9999, 110);
	destination d;
	if (!find_destination(&d)) return;
	OLD_horz_memory& m = OLD_horz;
	predict(&m.x3_in20sec, &m.z3_in20sec, 20);
	predict(&m.x3_in40sec, &m.z3_in40sec, 40);
	predict(&m.x3_in60sec, &m.z3_in60sec, 60);

	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, d.lat, d.lon, d.h);
	X = (float)X, Z = (float)Z;
	const double N = con.nmtomtrs, r = 2.3 * N;
	pt T{X - flt[0].dob_x, Z - flt[0].dob_z};
	// Without a runway the approach ends on the point itself, laid along the course to it.
	if (d.along_course) d.psi_r = std::atan2(T.x, -T.z);
	const double s = std::sin(d.psi_r), c = std::cos(d.psi_r);
	T.x -= d.half_len * s, T.z += d.half_len * c;
	pt F{T.x - 7 * N * s, T.z + 7 * N * c};
	pt H{F.x - r * c, F.z - r * s};
	pt P1{H.x - r * c, H.z - r * s};
	pt P2{H.x - r * s, H.z + r * c};

	frame_pt t = heading_up(T.x, T.z), f = heading_up(F.x, F.z), h = heading_up(H.x, H.z);
	frame_pt p1 = heading_up(P1.x, P1.z), p2 = heading_up(P2.x, P2.z);
	frame_pt q20 = heading_up(m.x3_in20sec, m.z3_in20sec), q40 = heading_up(m.x3_in40sec, m.z3_in40sec);
	frame_pt q60 = heading_up(m.x3_in60sec, m.z3_in60sec);
	float rf = (float)r;
	float k1 = 110.0f / fltlim(fltmax2(fltmax2(t.a, f.a), h.a + rf), 1.0f, 9.9e9f);
	float k2 = 110.0f / fltlim(-fltmin2(fltmin2(t.a, f.a), h.a - rf), 1.0f, 9.9e9f);
	float k3 = 200.0f / fltlim(fltmax2(fltmax2(t.f, f.f), h.f + rf), 1.0f, 9.9e9f);
	float k4 = 200.0f / (float)(10 * N);
	float k = fltmin2(fltmin2(k1, k2), fltmin2(k3, k4));

	if (mnw.first_miss_cycle) m.has_HACfix1 = m.has_HACfix2 = m.has_finalapp = 0;
	if (nm(F) < 1) m.has_HACfix1 = m.has_HACfix2 = m.has_finalapp = 1;
	if (nm(P2) < 1) m.has_HACfix1 = m.has_HACfix2 = 1;
	if (nm(P1) < 1) m.has_HACfix1 = 1;

	double legs = 0;
	if (!m.has_finalapp) legs += nm(F, T);
	if (!m.has_HACfix2) legs += nm(P2, F);
	if (!m.has_HACfix1) legs += nm(P1, P2);
	const pt& Q = !m.has_HACfix1 ? P1 : !m.has_HACfix2 ? P2 : !m.has_finalapp ? F : T;
	OLD_dis_nm = (float)(nm(Q) + legs);
	// Kept within 0 to 360 so that the heading readouts show the figure the bearing means.
	nav.hdg_hold_mag = fltwrap((float)(con.radtodeg * std::atan2(Q.x, -Q.z)) + env.mag_var, 0.0f, 360.0f);

	OLD_clip(-115, -115, 230, 230);
	OLD_circle(62, h.a * k, h.f * k - 100.0f, rf * k);
	OLD_line(62, 1.0f, f.a * k, f.f * k - 100.0f, t.a * k, t.f * k - 100.0f);
	marker(k, p1, m.has_HACfix1, "1");
	marker(k, p2, m.has_HACfix2, "2");
	marker(k, f, m.has_finalapp, "3");
	char id[8];
	std::snprintf(id, sizeof id, "%.7s", nav.nav_id[4]);
	OLD_text(62, t.a * k - 2, t.f * k - 100.0f - 3, "o", 9999, 110);
	OLD_text(62, t.a * k - 11, t.f * k - 100.0f - 12, id, 9999, 110);
	OLD_plot_INS_needle(q20.a * k, q20.f * k - 100.0f, 0, 40);
	OLD_plot_INS_needle(q40.a * k, q40.f * k - 100.0f, 0, 40);
	OLD_plot_INS_needle(q60.a * k, q60.f * k - 100.0f, 0, 40);
	OLD_plot_INS_needle(0, -100, 0, 42);
	OLD_text(44, -66, -103, "G-Load:", 9999, 110);
	OLD_number(44, -24, -103, flt[0].g_nrml, 2, 1, 1, 110);
	OLD_clip_end();
}
