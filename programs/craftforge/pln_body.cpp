// The body editor: the station view, the top and side and the front and back views, body and
// station copies, the volume read-out and smoothing of one body part of aircraft 0 (or of the
// weapon builder's weapon body). Every change is one undo command.
#include "programs/craftforge/pln_body.h"

#include <cmath>
#include <string>

#include "aircraft/ACF_geo.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "shell/hl_shell.h"

// Draws one body part as stations of points and turns clicks and drags into changes of its
// coordinates in veh[0]. BODY_update runs once a frame and picks either the station boxes or the
// outline panels. Both views map body coordinates to the screen by a scale and the shared view
// offset, and invert that mapping for the mouse. A click begins an undo command, dragging edits
// the points directly, and the release completes or aborts the command, so the selection and the
// edit flags live in globals between frames. The first half of a station's points mirrors the
// second with X negated, and the editing code keeps the halves in step.
static craftforge::stg_struct& cs = craftforge::stg;

// One body radius spans this width at zoom 1. A box shows only the half with positive X, from the
// centre line outwards, while Y runs a radius both up and down.
static float edit_dxy = 70.0f;  // width of a station box; the box is twice as high
static float y_ref = 237.0f;    // centre line of the station boxes
// State kept between frames: s_os is the first station shown, copied the station number on the
// clipboard (-1 for none), and v_sel, s_sel and r_sel the panel, station and point picked in the
// outline views.
int s_os = 0, copied = -1, did_start_in_station = 0, did_edit = 0, v_sel = 0, s_sel = 0, r_sel = 0;
// The selected point of each station, indexed by station; 20 is the largest station count, that of
// part 44.
int r_use[20];

#define LOCK_BYTES (73 * 12 * 18)

char* BODY_lock(int q, int s, int p)
{
	// The fuselage's later stations share the next part's bytes, as the record lays them out;
	// an index past the record reaches a spare byte instead of memory after it.
	static char spare;
	// One part takes 12 * 18 = 216 bytes. Part 44, station 12, point 0 gives 44 * 216 + 216 =
	// 9720, which is also part 45, station 0.
	const long i = (long)q * 216 + (long)s * 18 + p;
	if (q < 0 || s < 0 || p < 0 || p >= 18 || i >= LOCK_BYTES) {
		// Cleared at each such call, so a node outside the record reads as unlocked and a lock
		// written to it does not last.
		spare = 0;
		return &spare;
	}
	return &cs.body_locked[0][0][0] + i;
}

void flt_switch(float* a, float* b)
{
	const float t = *a;
	*a = *b;
	*b = t;
}

static float fhold(float v, float lo, float hi)
{
	if (!(v >= lo)) return lo;  // a value that is not a number goes to the low edge
	return v > hi ? hi : v;
}

// ---------------------------------------------------------------- geometry rules

float BODY_volume(int part, int stations, int points)
{
	const veh_struct& v = veh[0];
	// Half the section's area, from the trapezoids between neighbouring points and the centre
	// line. The half is taken here so that adding two stations gives their mean area: sections of
	// area 4 return 2 each, and 10 apart they make 10 * (2 + 2) = 40.
	auto area = [&](int t) {
		float a = 0.0f;
		for (int p = 0; p + 1 < points; p++)
			a += std::fabs((v.body_X[part][t][p] + v.body_X[part][t][p + 1]) * 0.5f *
			               (v.body_Y[part][t][p + 1] - v.body_Y[part][t][p])) * 0.5f;
		return a;
	};
	float vol = 0.0f;
	// The length between stations is taken from point 0 alone; a station whose Z lies before its
	// predecessor's subtracts volume.
	for (int s = 0; s + 1 < stations; s++)
		vol += (v.body_Z[part][s + 1][0] - v.body_Z[part][s][0]) * (area(s) + area(s + 1));
	return vol;
}

void BODY_hold_points(int part, int stations, int points)
{
	veh_struct& v = veh[0];
	const float r = v.body_r[part];
	for (int s = 0; s < stations; s++)
		for (int p = 0; p < points; p++) {
			float& x = v.body_X[part][s][p];
			// The first half of the points stays at X from 0 to r and the second at -r to 0, so
			// neither side crosses the centre line.
			x = p < points / 2 ? fhold(x, 0.0f, r) : fhold(x, -r, 0.0f);
			v.body_Y[part][s][p] = fhold(v.body_Y[part][s][p], -r, r);
		}
}

void BODY_mirror_station(int part, int s, int points)
{
	veh_struct& v = veh[0];
	for (int p = 0; p < points / 2; p++) {
		// With 18 points, 0 pairs with 17 and 8 with 9. The first half is the master: whatever the
		// second half held is overwritten, locks included.
		const int m = points - 1 - p;
		v.body_X[part][s][m] = -v.body_X[part][s][p];
		v.body_Y[part][s][m] = v.body_Y[part][s][p];
		v.body_Z[part][s][m] = v.body_Z[part][s][p];
		*BODY_lock(part, s, m) = *BODY_lock(part, s, p);
	}
	// The first half starts and ends on the centre line, at points 0 and 8 of 18.
	v.body_X[part][s][0] = 0.0f;
	v.body_X[part][s][points / 2 - 1] = 0.0f;
}

int BODY_nearest_point(int part, int s, int points, float mx, float my)
{
	const veh_struct& v = veh[0];
	int best = -1;
	float best_d = 9999.0f;
	// Only the first half is searched, as the other follows by mirroring. Of two equally near
	// points the lower number wins; -1 comes back when no distance is below 9999.
	for (int p = 0; p < points / 2; p++) {
		const float d = std::hypot(v.body_X[part][s][p] - mx, v.body_Y[part][s][p] - my);
		if (d < best_d) best_d = d, best = p;
	}
	return best;
}

void BODY_station_drag(int part, int s, int r, int stations, int points, float mx, float my)
{
	veh_struct& v = veh[0];
	if (r < 0 || r >= points / 2) return;
	// The mouse position goes in unlimited; BODY_hold_points brings it within the radius at the
	// end of the station view.
	v.body_X[part][s][r] = mx;
	v.body_Y[part][s][r] = my;
	// Point 0 has to stay above the half's last point. Dragging one past the other exchanges their
	// heights, so the section does not turn upside down.
	if (v.body_Y[part][s][0] < v.body_Y[part][s][points / 2 - 1])
		flt_switch(&v.body_Y[part][s][0], &v.body_Y[part][s][points / 2 - 1]);
	// The first and last stations close the body: their whole half collapses to one point on the
	// centre line at the mouse height.
	if (s == 0 || s == stations - 1)
		for (int p = 0; p < points / 2; p++) {
			v.body_X[part][s][p] = 0.0f;
			v.body_Y[part][s][p] = my;
		}
}

void BODY_set_station_z(int part, int s, int points, float z)
{
	veh_struct& v = veh[0];
	// Each point moves by the same amount, so offsets within the station survive: with point 0 at
	// 4, a new value of 5.5 adds 1.5 to them all.
	const float dz = z - v.body_Z[part][s][0];
	for (int p = 0; p < points; p++) v.body_Z[part][s][p] += dz;
}

void BODY_reset_station_z(int part, int s, int stations, int points)
{
	// A negative s stands for all stations. Point 0 keeps its Z and the other points take it over,
	// which makes the station flat.
	UNDO_Command cmd(s < 0 ? "Reset all stations." : "Reset one station offsets.");
	veh_struct& v = veh[0];
	for (int t = 0; t < stations; t++) {
		if (s >= 0 && t != s) continue;
		for (int p = 1; p < points; p++) v.body_Z[part][t][p] = v.body_Z[part][t][0];
	}
	cmd.Commit();
}

int BODY_paste(int part, int s, int stations, int points)
{
	// The clipboard holds a station number, not its points, so a paste reads that station of the
	// part now open. Station 15 copied in the fuselage is refused in a part of 12 stations.
	if (copied == -1 || copied >= stations) return 0;
	copy_station(part, copied, s, points);
	return 1;
}

void copy_body(int from, int to)
{
	// The snapshot covers the part the open window edits, so undo works on the target only when
	// that is the open part, as it is for the copy buttons.
	UNDO_Command cmd("Copy body.");
	veh_struct& v = veh[0];
	v.body_r[to] = v.body_r[from];
	// The counts are those of the source; the loop limits of 20 and 18 keep the indices in range.
	// Node locks are not copied.
	const int S = f_body_s_DIM(0, from, 0), R = f_body_r_DIM(from, 0);
	for (int s = 0; s < S && s < 20; s++)
		for (int p = 0; p < R && p < 18; p++) {
			v.body_X[to][s][p] = v.body_X[from][s][p];
			v.body_Y[to][s][p] = v.body_Y[from][s][p];
			v.body_Z[to][s][p] = v.body_Z[from][s][p];
		}
	cmd.Commit();
}

void copy_station(int part, int from, int to, int points)
{
	UNDO_Command cmd("Copy station");
	veh_struct& v = veh[0];
	// Mean Z of source and target. The shape is shifted by their difference, so the target stays
	// where it was along the body: means of 3 and 7 add 4 to each copied Z.
	float zf = 0.0f, zt = 0.0f;
	for (int p = 0; p < points; p++) {
		zf += v.body_Z[part][from][p];
		zt += v.body_Z[part][to][p];
	}
	zf /= (float)points;
	zt /= (float)points;
	for (int p = 0; p < points; p++) {
		v.body_X[part][to][p] = v.body_X[part][from][p];
		v.body_Y[part][to][p] = v.body_Y[part][from][p];
		v.body_Z[part][to][p] = v.body_Z[part][from][p] + (zt - zf);
	}
	cmd.Commit();
}

void BODY_extents(int part, int stations, int points, float* zmin, float* zmax, float* rmax)
{
	const veh_struct& v = veh[0];
	*zmin = 0.0f, *zmax = 0.0f, *rmax = 0.0f;
	// The extents start from zero, so the range takes in Z = 0 even when the body does not:
	// stations from 2 to 10 give 0 to 10.
	for (int s = 0; s < stations; s++)
		for (int p = 0; p < points; p++) {
			const float z = v.body_Z[part][s][p];
			if (z < *zmin) *zmin = z;
			if (z > *zmax) *zmax = z;
			*rmax = std::fmax(*rmax, std::fmax(std::fabs(v.body_X[part][s][p]), std::fabs(v.body_Y[part][s][p])));
		}
}

void BODY_outline_drag(int part, int tab, int panel, int s, int r, int points, float h, float vv)
{
	veh_struct& v = veh[0];
	float& X = v.body_X[part][s][r];
	float& Y = v.body_Y[part][s][r];
	float& Z = v.body_Z[part][s][r];
	// The inverse of the choice of axes in BODY_screen; the two have to change together. Panel 3
	// shows X negated, so the mouse height is negated back.
	if (tab == 1) {
		Z = h;
		if (panel == 1) X = vv;
		if (panel == 2) Y = vv;
		if (panel == 3) X = -vv;
	} else {
		X = h;
		Y = vv;
	}
	const int n = points;
	// Both ends of each half lie on the centre line: points 0, 8, 9 and 17 of 18.
	if (r == 0 || r == n / 2 - 1 || r == n / 2 || r == n - 1) X = 0.0f;
	// Either half may be dragged here, so the partner is written at once: point 13 of 18 sets
	// point 4.
	const int m = n - 1 - r;
	v.body_X[part][s][m] = -X;
	v.body_Y[part][s][m] = Y;
	v.body_Z[part][s][m] = Z;
	*BODY_lock(part, s, m) = *BODY_lock(part, s, r);
}

// ---------------------------------------------------------------- smoothing

float smoothit_ret_y_center(int part, int station, int points)
{
	float y = 0.0f;
	for (int p = 0; p < points; p++) y += veh[0].body_Y[part][station][p];
	return points > 0 ? y / (float)points : 0.0f;
}

float smoothit_ret_ave_rad(int part, int stations, int points)
{
	const veh_struct& v = veh[0];
	double sum = 0.0;
	int n = 0;
	// The end stations are left out, as they may be drawn together to a point and would pull the
	// mean down.
	for (int s = 1; s <= stations - 2; s++) {
		const float yc = smoothit_ret_y_center(part, s, points);
		for (int p = 0; p < points; p++, n++)
			sum += std::sqrt(v.body_X[part][s][p] * v.body_X[part][s][p] +
			                 (v.body_Y[part][s][p] - yc) * (v.body_Y[part][s][p] - yc));
	}
	const float r = n ? (float)(sum / n) : 0.0f;
	// The floor of 0.01 lets smoothit_main divide by the result, even for a body without size.
	return fhold(r, 0.01f, 9.9e9f);
}

// Pushes a value out of the band lo..hi to its nearer edge.
static float smooth_fallout(float v, float lo, float hi)
{
	if (v <= lo || v >= hi) return v;
	return (v - lo < hi - v) ? lo : hi;
}

static float smooth_angle(int p, int n)
{
	// The two halves meet at the bottom, so their adjoining points share an angle. Of 18 points, 8
	// and 9 both get 8/16 of a turn, point 4 a quarter, and 0 and 17 the top.
	const float k = (float)(p < n / 2 ? p : p - 1);
	return k / (float)(n - 2) * 2.0f * 3.14159265358979f;
}

void smoothit_main(int part, int along, int weapon)
{
	veh_struct& v = veh[0];
	const int S = weapon ? 12 : f_body_s_DIM(0, part, 0);
	const int n = weapon ? 18 : f_body_r_DIM(part, 0);
	// Smoothing along the body needs a station with two neighbours, and the angles divide by n -
	// 2.
	if (part < 0 || part > 72 || S < 3 || n < 4) return;
	UNDO_Command cmd("Smooth body.");
	auto locked = [&](int s, int p) { return *BODY_lock(part, s, p) != 0; };
	// Taken before anything moves, to undo the change of size that smoothing along the body
	// brings.
	const float r0 = smoothit_ret_ave_rad(part, S, n);

	if (along)
		for (int s = 1; s <= S - 2; s++)
			for (int p = 0; p < n; p++) {
				if (locked(s, p)) continue;
				// Worked in place: station s - 1 has already been moved in this pass, so a change
				// travels towards later stations.
				const float Z0 = v.body_Z[part][s - 1][p], Z1 = v.body_Z[part][s][p],
				            Z2 = v.body_Z[part][s + 1][p];
				// Interpolation needs stations in strictly rising Z; other points are left alone.
				if (!(Z0 < Z1 && Z1 < Z2)) continue;
				const float d = smooth_fallout(Z2 - Z0, -0.0001f, 0.0001f);
				// The neighbours' values are interpolated at this point's Z. With Z at 0, 2 and 10
				// and neighbours at X 1 and 6 the target is (2 * 6 + 8 * 1) / 10 = 2, and a tenth
				// of the way there takes X from 3 to 2.9.
				const float Xt = ((Z1 - Z0) * v.body_X[part][s + 1][p] + (Z2 - Z1) * v.body_X[part][s - 1][p]) / d;
				const float Yt = ((Z1 - Z0) * v.body_Y[part][s + 1][p] + (Z2 - Z1) * v.body_Y[part][s - 1][p]) / d;
				v.body_X[part][s][p] += 0.1f * (Xt - v.body_X[part][s][p]);
				v.body_Y[part][s][p] += 0.1f * (Yt - v.body_Y[part][s][p]);
			}

	for (int s = 0; s < S; s++) {
		const float yc = smoothit_ret_y_center(part, s, n);
		// Half width from the point a quarter turn round (4 of 18) and half height from top and
		// bottom (0 and 8). Both are read before the loop changes those points.
		const float w = v.body_X[part][s][(n - 2) / 4];
		const float h = (v.body_Y[part][s][0] - v.body_Y[part][s][(n - 2) / 2]) / 2.0f;
		for (int p = 0; p < n; p++) {
			if (locked(s, p)) continue;
			const float a = smooth_angle(p, n);
			// Moves each point a fifth of the way to the ellipse of that width and height. End
			// stations take part here, unlike in the pass above.
			v.body_X[part][s][p] = 0.8f * v.body_X[part][s][p] + 0.2f * w * std::sin(a);
			v.body_Y[part][s][p] = 0.8f * v.body_Y[part][s][p] + 0.2f * (yc + h * std::cos(a));
		}
	}

	if (along) {
		// Scales the sections about their centre height by the old mean radius over the new, so
		// that repeated smoothing does not shrink the body. With r0 at 2 and r1 at 1.9 the points
		// move out by about 5 percent. Locked points stay put.
		const float r1 = smoothit_ret_ave_rad(part, S, n);
		for (int s = 0; s < S; s++) {
			const float yc = smoothit_ret_y_center(part, s, n);
			for (int p = 0; p < n; p++) {
				if (locked(s, p)) continue;
				v.body_Y[part][s][p] = yc + (v.body_Y[part][s][p] - yc) * r0 / r1;
				v.body_X[part][s][p] = v.body_X[part][s][p] * r0 / r1;
			}
		}
	}

	// Points 0 and m are anchors and keep their Z; the others move a fifth of the way to an even
	// run between them. With z0 at 0, zm at 9 and m at 9, point 3 aims for 3, so a Z of 8 becomes
	// 7.
	const int m = n / 2;
	for (int s = 0; s < S; s++) {
		const float z0 = v.body_Z[part][s][0], zm = v.body_Z[part][s][m];
		for (int p = 0; p < n; p++) {
			if (p == 0 || p == m || locked(s, p)) continue;
			const float zt = p < m ? z0 + (zm - z0) * (float)p / (float)m
			                       : zm + (z0 - zm) * (float)(p - m) / (float)(n - m);
			v.body_Z[part][s][p] = 0.8f * v.body_Z[part][s][p] + 0.2f * zt;
		}
	}

	// Only the radius is held here, on either side of the centre line. Locked points are exempt
	// from this too.
	const float r = v.body_r[part];
	for (int s = 0; s < S; s++)
		for (int p = 0; p < n; p++) {
			if (locked(s, p)) continue;
			v.body_X[part][s][p] = fhold(v.body_X[part][s][p], -r, r);
			v.body_Y[part][s][p] = fhold(v.body_Y[part][s][p], -r, r);
		}
	cmd.Commit();
}

// ---------------------------------------------------------------- drawing

static string txt(int i) { return stl.text[i]; }

static void BODY_square(float x, float y, int filled)
{
	// A filled square marks a locked node.
	if (filled) OGL_fillrect(38, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
	else OGL_framerect(38, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
}

static int mouse_in(float x1, float y1, float x2, float y2)
{
	return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

// The station fields, arrows, copy buttons, drag and drawing of the station in slot k.
static void BODY_station(int part, int s, int k, int stations, int points)
{
	veh_struct& v = veh[0];
	// Slots are 80 apart with boxes 70 wide: slot 3 starts at 277.
	const float x0 = 37.0f + 80.0f * (float)k;
	// Screen units per unit of body length: radius 3.5 at zoom 1 gives 20. BODY_update keeps the
	// radius at 0.1 or more, so the division holds.
	const float scale = edit_dxy / v.body_r[part] * cs.fuse_zoom;
	int& r = r_use[s];
	// A part with fewer points may follow: point 8 of an 18-point part does not exist in the half
	// of a 10-point one.
	if (r < 0 || r >= points / 2) r = 0;

	// The field began the command before the click changed the value; a return of 1 completes it.
	if (BTN_flt_undo(x0 + 7.0f, y_ref - 137.0f, &v.body_X[part][s][r], 5, 2, 1, xyz_name(txt(535), 'x'), "Edit X"))
		UNDO_CompleteCommand();
	if (BTN_flt_undo(x0 + 7.0f, y_ref - 179.0f, &v.body_Y[part][s][r], 5, 2, 1, xyz_name(txt(535), 'y'), "Edit Y"))
		UNDO_CompleteCommand();
	// The field edits a copy of point 0's Z, so that BODY_set_station_z can work out the
	// difference and shift the whole station.
	float z = v.body_Z[part][s][0];
	if (BTN_flt_undo(x0 + 7.0f, y_ref + 98.0f, &z, 5, 2, 1, xyz_name(txt(535), 'z'), "Edit Z")) {
		BODY_set_station_z(part, s, points, z);
		UNDO_CompleteCommand();
	}

	// Neighbour arrows: copy this station onto the one before or after.
	if (s > 0) OGL_string(38, x0 + 12.0f, y_ref - 86.0f, "<", 9999.0f, 100);
	if (s < stations - 1) OGL_string(38, x0 + 52.0f, y_ref - 86.0f, ">", 9999.0f, 100);
	if (mnw.mouse_clicked && mouse_in(x0 + 5.0f, y_ref - 92.0f, x0 + 65.0f, y_ref - 72.0f)) {
		int to = mnw.mx < x0 + 45.0f ? s - 1 : s + 1;
		// At the first and last station the limit turns a missing neighbour into the station
		// itself.
		to = to < 0 ? 0 : (to > stations - 1 ? stations - 1 : to);
		copy_station(part, s, to, points);
	}
	// Station clipboard: copy (left) and paste (right).
	OGL_string(38, x0 + 8.0f, y_ref - 106.0f, "C", 9999.0f, 100);
	OGL_string(38, x0 + 52.0f, y_ref - 106.0f, "P", 9999.0f, 100);
	if (mnw.mouse_clicked && mouse_in(x0 + 5.0f, y_ref - 112.0f, x0 + 65.0f, y_ref - 92.0f)) {
		// Copying notes just the number; the points are read at the paste.
		if (mnw.mx < x0 + 45.0f) copied = s;
		else BODY_paste(part, s, stations, points);
	}

	// Dragging inside the box.
	const int inside = mouse_in(x0, y_ref - 70.0f, x0 + 70.0f, y_ref + 70.0f);
	// The mouse in body coordinates, undoing the drawing's scale and offset: at mx 74, x0 37,
	// scale 20 and no offset, X is (74 - 37 - 2) / 20 = 1.75.
	const float mx_b = (mnw.mx - x0 - cs.fuse_osx - 2.0f) / scale;
	const float my_b = (mnw.my - y_ref - cs.fuse_osy + 2.0f) / scale;
	if (mnw.mouse_clicked && inside) {
		// The snapshot precedes both the lock change and the drag, so undo takes back either. The
		// command stays open over the following frames until BODY_station_view sees the release.
		UNDO_BeginCommand("Edit point.");
		did_start_in_station = 1;
		did_edit = 1;
		const int near = BODY_nearest_point(part, s, points, mx_b, my_b);
		if (near >= 0) r = near;
		if (mnw.mouse_double_clicked) {
			char* l = BODY_lock(part, s, r);
			*l = *l ? 0 : 1;
		}
	}
	// A double click changes only the lock, hence no move in that frame.
	if (mnw.now_dragging && inside && did_start_in_station && !mnw.mouse_double_clicked)
		BODY_station_drag(part, s, r, stations, points, mx_b, my_b);

	// After the fields and the drag, which write the first half only, and before the drawing, so
	// the other half follows within the same frame.
	BODY_mirror_station(part, s, points);

	OGL_framerect(38, 0.5f, x0, y_ref - 70.0f, 70.0f, 140.0f);
	// Clipping takes the window's own position added, unlike the drawing calls; zoomed or shifted
	// points are cut at the box.
	OGL_scissors(x0 + mnw.win_x, y_ref - 70.0f + mnw.win_y, 70.0f, 140.0f);
	float px = 0.0f, py = 0.0f;
	for (int p = 0; p < points / 2; p++) {
		const float x = std::round(v.body_X[part][s][p] * scale) + x0 + cs.fuse_osx;
		const float y = std::round(v.body_Y[part][s][p] * scale) + y_ref + cs.fuse_osy;
		if (p > 0) OGL_line(38, 1.0f, px, py, x, y);
		BODY_square(x, y, *BODY_lock(part, s, p));
		px = x, py = y;
	}
	OGL_scissors_end();
}

// The body volume, read-only, in the box of a number field, its digits in the field's 10-unit
// cells like the fields around it: in the 6-unit cells of the small digits the thousands comma
// lands on the digit before it, and 218 read "000Q218".
static void BODY_volume_readout(float x, float y, float volume)
{
	const int digits = 6;
	BTN_util_draw_boxed_button(x + 5.0f * digits - 1.0f, y + 3.0f, 10.0f * digits + 15.0f, 0.0f, 0);
	BTN_util_draw_label(x - 12.0f, y, 0, "body volume");
	BTN_util_draw_label(x + 10.0f * digits + 12.0f, y, 2, "(ft^3)");
	OGL_number(38, x + 4.0f, y, volume, digits, 0, 102);
}

static void BODY_station_view(int part, int stations, int points)
{
	veh_struct& v = veh[0];
	const int w908 = mnw.top_win == 908;
	float xn = 0, yn = 0;
	// Room for the tab bar, and for a second row where the window has tabs of its own.
	const float gap = mnw.top_win == 611 ? 34.0f : 64.0f;
	BTN_subwin(gap, 13, 10.0f, 10.0f, mnw.win_dx - 20.0f, 410.0f, txt(w908 ? 466 : 414), &xn, &yn);
	BTN_subwin(gap, 13, 10.0f, 430.0f, 480.0f, -1.0f, txt(412), &xn, &yn);
	BTN_subwin(gap, 13, 500.0f, 430.0f, -1.0f, -1.0f, txt(413), &xn, &yn);
	if (!w908) {
		const int text = part == 44 ? 120 : (part >= 45 && part <= 52 ? 123 : 121);
		if (part <= 60) BTN_bool(255.0f, 638.0f, &v.part_eq[part], txt(text), 0);
		// A switched-off part shows no more than the frames and its switch. Parts above 60 have no
		// switch and go on.
		if (!v.part_eq[part] && part <= 60) return;
	}
	OGL_string(38, 275.0f, 396.0f,
	           "(Double-click on a node to 'LOCK' it, preventing smoothing operations from moving that node)",
	           9999.0f, 100);
	if (BTN_action(mnw.win_dx * 0.5f, 18.0f, 0, 0, txt(300))) {
		cs.fuse_osx = cs.fuse_osy = 0.0f;
		cs.fuse_zoom = 1.0f;
	}
	BODY_volume_readout(310.0f, 519.0f, BODY_volume(part, stations, points));

	if (part == 44) BTN_flt(100.0f, 469.0f, &v.fuse_cd, 4, 3, 0, "drag coefficient|");
	BTN_flt_range(100.0f, 519.0f, &v.body_r[part], 4, 2, 0.1f, 999.9f, txt(124));
	const int win = mnw.top_win;
	if (win != 613 && win != 614 && !w908) {
		BTN_flt(690.0f, 569.0f, &v.Zarm[part], 5, 2, 1, xyz_name(txt(532), 'z'));
		BTN_flt(690.0f, 519.0f, &v.Xarm[part], 5, 2, 1, xyz_name(txt(533), 'x'));
		BTN_flt(690.0f, 469.0f, &v.Yarm[part], 5, 2, 1, xyz_name(txt(534), 'y'));
	}
	if (!w908) {
		BTN_flt(880.0f, 569.0f, &v.part_psi[part], 5, 2, 1, "heading offset|(deg)");
		BTN_flt(880.0f, 519.0f, &v.part_the[part], 5, 2, 1, "pitch offsett|(deg)");
		BTN_flt(880.0f, 469.0f, &v.part_phi[part], 5, 2, 1, "roll offset|(deg)");
	}
	// Copy-from buttons of the part's family.
	int first = -1, count = 0;
	// The sources offered are the parts of the same family, so a copy meets the same layout of
	// stations and points.
	if (part >= 45 && part <= 52) first = 45, count = 8;
	if (part >= 53 && part <= 60) first = 53, count = 8;
	if (part >= 61 && part <= 66) first = 61, count = 6;
	if (!w908)
		for (int i = 0; i < count; i++)
			if (BTN_action(530.0f, 599.0f - 20.0f * (float)i, 0, 0, txt(301 + i))) {
				// The switch is copied separately, as copy_body takes over only the radius and
				// points.
				copy_body(first + i, part);
				v.part_eq[part] = v.part_eq[first + i];
			}

	if (part == 44 && !w908) {
		OGL_string(38, 24.0f, y_ref - 4.0f, "<", 9999.0f, 100);
		OGL_string(38, mnw.win_dx - 32.0f, y_ref - 4.0f, ">", 9999.0f, 100);
		if (mnw.mouse_clicked && std::fabs(mnw.my - y_ref) <= 10.0f) {
			if (std::fabs(mnw.mx - 28.0f) <= 10.0f) s_os--;
			if (std::fabs(mnw.mx - (mnw.win_dx - 28.0f)) <= 10.0f) s_os++;
		}
	}
	// Twelve stations fit across: the 20 of part 44 scroll by at most 8, and shorter parts stay at
	// 0.
	const int max_os = stations - 12 > 0 ? stations - 12 : 0;
	s_os = s_os < 0 ? 0 : (s_os > max_os ? max_os : s_os);
	if (part != 44) s_os = 0;

	for (int k = 0; k < 12; k++)
		if (s_os + k < stations) BODY_station(part, s_os + k, k, stations, points);
	// Comes after the stations, so the last frame's drag is in before the command closes.
	if (mnw.mouse_lifted && did_start_in_station) {
		did_start_in_station = 0;
		if (did_edit) UNDO_CompleteCommand();
		else UNDO_AbortCommand();
	}
	// Runs each frame, so a drag beyond the radius or a reduced radius brings the points back
	// within it.
	BODY_hold_points(part, stations, points);
}

// One panel of the outline views. Their frames end 16 units above the window's foot, so that
// the frame's lower edge clears the tracing-picture buttons at y 18. A frame's art reaches 14
// units below and 3 above its box: the three strips of the top and side views are 208 apart
// with a height of 85 so that no frame runs across the title of the one below it.
struct body_panel {
	// tab is the value of body_edit_view that shows the panel; panel is its number within that
	// tab.
	int tab, panel;
	// h is half the height: the first strip, centred at 562 with h 85, runs from 477 to 647.
	float centre, h, left, right;
	int title;
};
static const body_panel panels[5] = {
    {1, 1, 562, 85, 20, 1004, 415}, {1, 2, 354, 85, 20, 1004, 416}, {1, 3, 146, 85, 20, 1004, 417},
    {2, 1, 354, 293, 20, 497, 361}, {2, 2, 354, 293, 527, 1004, 363}};

static int BODY_shows(const body_panel& b, int s, int p, int stations, int n)
{
	if (b.tab == 1) {
		// With 18 points the upper view takes 0 to 3 and 14 to 17, the side view 9 to 17 and the
		// lower view 4 to 13.
		if (b.panel == 1) return p < n / 4 || p > 3 * n / 4;
		if (b.panel == 2) return p >= n / 2;
		return p >= n / 4 && p <= 3 * n / 4;
	}
	// The middle station belongs to both views: 6 of 12.
	return b.panel == 1 ? s <= stations / 2 : s >= stations / 2;
}

static float BODY_scale(const body_panel& b, float zmin, float zmax, float rmax)
{
	// A body without extent counts as 1, to keep the divisions defined.
	const float rm = rmax > 0.0f ? rmax : 1.0f;
	if (b.tab == 2) return b.h / rm * cs.fuse_zoom;
	const float dz = zmax - zmin > 0.0f ? zmax - zmin : 1.0f;
	// The tighter of length and radius decides, so the whole body fits at zoom 1: 984 wide for a
	// length of 50 allows 19.7, 85 high for a radius of 5 allows 17, and 17 is used.
	return std::fmin((b.right - b.left) / dz, b.h / rm) * cs.fuse_zoom;
}

static void BODY_screen(const body_panel& b, int part, int s, int p, float zmin, float scale,
                        float* x, float* y)
{
	const veh_struct& v = veh[0];
	const float X = v.body_X[part][s][p], Y = v.body_Y[part][s][p], Z = v.body_Z[part][s][p];
	float vert = Y;
	// Z runs to the right from zmin in the strips, while the vertical axis is X, Y or X negated.
	if (b.tab == 1) vert = b.panel == 1 ? X : (b.panel == 2 ? Y : -X);
	*x = (b.tab == 1 ? (Z - zmin) : X) * scale + b.left + cs.fuse_osx;
	*y = b.centre + vert * scale + cs.fuse_osy;
}

// A tracing picture behind a strip, at half opacity, the panel's full height.
static void BODY_trace(int tex, const body_panel& b)
{
	const float dx = ren.tex_dx_vis[tex], dy = ren.tex_dy_vis[tex];
	if (dx <= 0.0f || dy <= 0.0f) return;
	// The width follows the picture's proportions: 400 by 100 at h 85 becomes 680 by 170.
	const float hgt = b.h * 2.0f, wid = hgt * dx / dy;
	// The picture may fill only part of its texture, so the coordinates stop at the visible share.
	const float s2 = dx / std::fmax(ren.tex_dx_tot[tex], 1.0f), t2 = dy / std::fmax(ren.tex_dy_tot[tex], 1.0f);
	const float x1 = b.left, y1 = b.centre - b.h;
	OGL_2dquad(tex, 38, 0.5f, x1, y1, 0, 0, x1, y1 + hgt, 0, t2, x1 + wid, y1 + hgt, s2, t2,
	           x1 + wid, y1, s2, 0, 1, 5);
	// The outline over it is drawn untextured: texturing is switched off here, since the lines'
	// state change can leave it on, tinting them with the picture's corner.
	glDisable(GL_TEXTURE_2D);
}

static void BODY_outline_view(int part, int stations, int points)
{
	const int tab = cs.body_edit_view;
	if (mnw.mouse_clicked) {
		// Begun before the buttons are handled. A reset button's own command replaces this one and
		// finishes it, so the release finds nothing in progress.
		UNDO_BeginCommand("Edit vertex.");
		did_edit = 0;
	}
	// The picked station may come from a longer part; station 0 stands in for it.
	if (BTN_action(680.0f, mnw.win_dy - 92.0f, 0, 0, txt(310)))
		BODY_reset_station_z(part, s_sel < stations ? s_sel : 0, stations, points);
	if (BTN_action(885.0f, mnw.win_dy - 92.0f, 0, 0, txt(311))) BODY_reset_station_z(part, -1, stations, points);
	string name, path;
	if (BTN_action(120.0f, 18.0f, 0, 0, txt(312)) && dialog_opensave(998, CF_IMG_KIND, &name, &path))
		cs.has_t_pln_fuse_top = CF_load_picture(496, path);
	if (BTN_action(308.0f, 18.0f, 0, 0, txt(333))) cs.has_t_pln_fuse_top = 0;
	if (BTN_action(520.0f, 18.0f, 0, 0, txt(313)) && dialog_opensave(998, CF_IMG_KIND, &name, &path))
		cs.has_t_pln_fuse_lft = CF_load_picture(497, path);
	if (BTN_action(714.0f, 18.0f, 0, 0, txt(334))) cs.has_t_pln_fuse_lft = 0;

	float zmin, zmax, rmax;
	BODY_extents(part, stations, points, &zmin, &zmax, &rmax);
	const int n = points;
	// Shared by the panels of the tab, so the click picks the nearest node among all of them.
	float best = 1e30f;
	for (int k = 0; k < 5; k++) {
		const body_panel& b = panels[k];
		if (b.tab != tab) continue;
		BTN_frame2(15, b.left - 10.0f, b.centre - b.h - 10.0f, b.right - b.left + 20.0f,
		           (b.h + 10.0f) * 2.0f, txt(b.title));
		const float scale = BODY_scale(b, zmin, zmax, rmax);
		OGL_scissors(b.left + mnw.win_x, b.centre - b.h + mnw.win_y, b.right - b.left, b.h * 2.0f);
		if (tab == 1 && b.panel != 2 && cs.has_t_pln_fuse_top) BODY_trace(496, b);
		if (tab == 1 && b.panel == 2 && cs.has_t_pln_fuse_lft) BODY_trace(497, b);
		for (int s = 0; s < stations; s++)
			for (int p = 0; p < n; p++) {
				if (!BODY_shows(b, s, p, stations, n)) continue;
				float x, y, x2, y2;
				BODY_screen(b, part, s, p, zmin, scale, &x, &y);
				// The remainder joins the last point back to point 0, closing the ring.
				BODY_screen(b, part, s, (p + 1) % n, zmin, scale, &x2, &y2);
				OGL_line(38, 0.6f, x, y, x2, y2);
				// The last station has no successor, so its line ends where it starts.
				BODY_screen(b, part, s + 1 < stations ? s + 1 : s, p, zmin, scale, &x2, &y2);
				OGL_line(38, 0.6f, x, y, x2, y2);
				BODY_square(x, y, *BODY_lock(part, s, p));
				if (mnw.mouse_clicked) {
					const float d = std::hypot(x - mnw.mx, y - mnw.my);
					if (d < best) best = d, v_sel = b.panel, s_sel = s, r_sel = p;
				}
			}
		OGL_scissors_end();
	}
	// A second pass, since the pick is final only after each panel has been drawn. A change made
	// here shows in the next frame.
	for (int k = 0; k < 5; k++) {
		const body_panel& b = panels[k];
		if (b.tab != tab || b.panel != v_sel) continue;
		if (!mnw.now_dragging || !mouse_in(b.left, b.centre - b.h, b.right, b.centre + b.h)) break;
		// A pick kept from a part with more stations or points would index beyond this one.
		if (s_sel >= stations || r_sel >= n) break;
		if (mnw.mouse_double_clicked) {
			// The partner node gets the same lock, as smoothing tests each node on its own.
			char* l = BODY_lock(part, s_sel, r_sel);
			*l = *l ? 0 : 1;
			*BODY_lock(part, s_sel, n - 1 - r_sel) = *l;
			did_edit = 1;  // a lock is an edit: the release keeps it
			break;
		}
		const float scale = BODY_scale(b, zmin, zmax, rmax);
		float h = (mnw.mx - b.left - cs.fuse_osx) / scale;
		// The inverse of BODY_screen, held within the body's present extents: dragging an outline
		// reshapes the body but does not lengthen it or widen it past rmax.
		h = tab == 1 ? fhold(h + zmin, zmin, zmax) : fhold(h, -rmax, rmax);
		const float vv = fhold((mnw.my - b.centre - cs.fuse_osy) / scale, -rmax, rmax);
		// The click itself moves nothing: an unmoved click leaves no undo entry.
		if (!mnw.mouse_clicked) {
			const veh_struct& v = veh[0];
			// Comparing before and after tells a real move from a held mouse; did_edit then
			// decides between completing and aborting.
			const float before[3] = {v.body_X[part][s_sel][r_sel], v.body_Y[part][s_sel][r_sel],
			                         v.body_Z[part][s_sel][r_sel]};
			BODY_outline_drag(part, tab, b.panel, s_sel, r_sel, n, h, vv);
			if (before[0] != v.body_X[part][s_sel][r_sel] || before[1] != v.body_Y[part][s_sel][r_sel] ||
			    before[2] != v.body_Z[part][s_sel][r_sel])
				did_edit = 1;
		}
	}
	// Checked because a button's command has already ended by the release; completing again would
	// empty the redo stack for nothing.
	if (mnw.mouse_lifted && UNDO_in_progress()) {
		if (did_edit) UNDO_CompleteCommand();
		else UNDO_AbortCommand();
	}
}

void BODY_update(int part, int stations, int points)
{
	static const int tabs[3] = {356, 357, 360};
	// Below the window's own tabs where it has them.
	const int row = mnw.top_win == 611 ? 0 : 1;
	for (int i = 0; i < 3; i++) BTN_tab(i, row, &cs.body_edit_view, txt(tabs[i]));
	// The stored tab comes from the settings, so it is held in range before it selects a view.
	if (cs.body_edit_view < 0 || cs.body_edit_view > 2) cs.body_edit_view = 0;
	// The station view divides by this radius.
	if (veh[0].body_r[part] < 0.1f) veh[0].body_r[part] = 0.1f;
	if (cs.body_edit_view == 0) BODY_station_view(part, stations, points);
	else BODY_outline_view(part, stations, points);
}
