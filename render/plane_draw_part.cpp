// One part of an aircraft with its motion of this frame, and the two shapes drawn inside a
// part's frame: the engine flame and the hinged panels. Clockwise faces are the front ones;
// only blades and the mirrored side switch to the other winding while they are drawn.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "graphics/HL_GLREC.h"
#include "aircraft/ACF_geo.h"
#include "render/plane_draw.h"

// Draws a single part of an aircraft from the stations and section points held in veh, moved by
// this frame's angles and deflections in flt. plot_plane_part picks a drawer by part number inside
// a matrix push and pop, so a drawer may leave its turns on the matrix. Each drawer sets up the
// part's frame and passes stations to shared strip, cap and triangle helpers. draw_sbrk adds
// hinged panels while the wing element's frame is current. Code that changes the front face or the
// culling sets it back before returning, since later drawing relies on it.
#define PRESENT 6

// ---------------------------------------------------------------- flame

void draw_flame(int tex, int p, int en, float x, float y, float z, float vert, float side, float proprot,
                float len, float rad, float brt)
{
	OGL_bind(tex, 0);
	OGL_setstate(0, 1, 3, 5, 8, 11);
	// Brightness flickers once per call, while the length gets fresh jitter at every tail vertex.
	// A brt of 0.9 with a flicker of 1.2 gives 1.08, which is held to an alpha of 1.
	float flicker = flt_rand(0.8f, 1.2f);
	float c[4];
	OGL_rgba_color(1.0f, 1.0f, 1.0f, fltlim(brt * flicker, 0.0f, 1.0f), 1, c);
	GLR_Color4fv(c);
	// The tube is open and its far wall shows through the near one, so both faces must be drawn.
	// Culling comes back on at the end for whatever is drawn next.
	GLR_Cull(0);
	GLR_PushMatrix();
	GLR_Translatef(x, y, z);
	GLR_Rotatef(-vert, -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-side, 0.0f, 1.0f, 0.0f);
	// An en outside 0 to 7 has no entry in the engine arrays; the flame then just stays at x, y, z
	// without the blade's turns.
	if (en >= 0 && en < 8 && veh[p].engn_type[en] == 7) {
		// Rockets at the blade tips: out along the turning, coning, pitched blade.
		GLR_Rotatef(proprot, 0.0f, 0.0f, 1.0f);
		GLR_Rotatef(con.radtodeg * flt[p].POINT_cone_rad[en], 0.0f, 1.0f, 0.0f);
		GLR_Rotatef(veh[p].prop_dir[en] * (flt[p].POINT_pitch_deg_use[en] - 90.0f), 1.0f, 0.0f, 0.0f);
		GLR_Translatef(get_el_base_loc(p, en, (float)veh[p].els[en], 'X'), 0.0f, 0.0f);
	}
	// Around the flame t runs to 1 at 180 degrees and back, so both halves show one strip.
	GLR_Begin(GL_QUAD_STRIP);
	// A disc at the root, from rim to centre. The lookup tables are read by whole degrees up to
	// and including 360, so they need 361 entries.
	for (int r = 0; r <= 360; r += 30) {
		float t = (float)r / 180.0f;
		// At r = 210 t is 1.167 and becomes 0.833, the value that r = 150 has.
		if (t > 1.0f) t = 2.0f - t;
		GLR_TexCoord2f(0.1f, t);
		GLR_Vertex3f(rad * lookup_sin[r], rad * lookup_cos[r], 0.0f);
		GLR_TexCoord2f(0.0f, t);
		GLR_Vertex3f(0.0f, 0.0f, 0.0f);
	}
	GLR_End();
	GLR_Begin(GL_QUAD_STRIP);
	// The tube narrows from rad near the root to 0.4 rad at len; its s starts at 0.1, where the
	// disc's rim stopped.
	for (int r = 0; r <= 360; r += 30) {
		float t = (float)r / 180.0f;
		if (t > 1.0f) t = 2.0f - t;
		GLR_TexCoord2f(0.1f, t);
		GLR_Vertex3f(rad * lookup_sin[r], rad * lookup_cos[r], 0.1f);
		GLR_TexCoord2f(1.0f, t);
		float g = flt_rand(0.98f, 1.02f);
		GLR_Vertex3f(0.4f * rad * lookup_sin[r], 0.4f * rad * lookup_cos[r], len * g);
	}
	GLR_End();
	GLR_PopMatrix();
	GLR_Cull(1);
}

// ---------------------------------------------------------------- hinged panels

static int pt_index(int r)
{
	// Keeps a neighbour index such as 13 + 1 inside the 14 section points.
	return intlim(r, 0, 13);
}

// Turns a strip of skin about a hinge by ang and draws it so that it shows from both sides. fr_1
// is a fractional section point: 4.6 puts the hinge at 0.4 of point 4 plus 0.6 of point 5, on
// station s and on s + 1 alike. dir tells which way round the section the panel reaches.
void draw_sbrk(int p, int en, int s, float fr_1, int dir, float ang)
{
	// s ends at 18 because station s + 1 is read as well.
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 43 || s < 0 || s > 18 || (dir != 1 && dir != -1)) return;
	const veh_struct& v = veh[p];
	// Written as a negation so that a value that is not a number is refused before the cast to
	// int.
	if (!(fr_1 >= 0.0f) || fr_1 > 13.0f) return;
	const float(*a0)[3] = v.a_xyz[en][s];
	const float(*a1)[3] = v.a_xyz[en][s + 1];
	int r_1 = (int)fr_1;
	float rat_2 = fr_1 - (float)r_1, rat_1 = 1.0f - rat_2;
	// An element of no span still turns its panel about the hinge's direction.
	float el_len = v.els[en] != 0 ? v.semilen_SEG[en] / (float)v.els[en] : 0.0f;
	if (r_1 == 11) r_1 = 0;
	int h0 = pt_index(r_1), h1 = pt_index(r_1 + 1);
	float co[3], ca[3];
	for (int c = 0; c < 3; c++) {
		co[c] = rat_1 * a0[h0][c] + rat_2 * a0[h1][c];
		// The axis is the hinge line itself: the blended point on station s + 1 minus the one on
		// s.
		ca[c] = rat_1 * (a1[h0][c] - a0[h0][c]) + rat_2 * (a1[h1][c] - a0[h1][c]);
		if (el_len != 0.0f) ca[c] /= el_len;
	}
	GLR_PushMatrix();
	// Vertices meet these three calls from the last to the first: the hinge goes to the origin,
	// the turn is made, the hinge goes back. lat_sign reverses the angle for the mirrored side.
	GLR_Translatef(co[0], co[1], co[2]);
	GLR_Rotatef(ang * v.lat_sign[en], ca[0], ca[1], ca[2]);
	GLR_Translatef(-co[0], -co[1], -co[2]);
	// The hinge on the leading-edge segment pairs with point 11 for the panel itself.
	if (r_1 == 0) r_1 = 11;
	GLR_Begin(GL_TRIANGLE_STRIP);
	// The rows are hinge, free edge, hinge: from 4.6 with dir 1, r is 4, 5, 6 and the last row is
	// drawn at 4 again. The way back has the opposite winding, which keeps the panel visible from
	// behind while culling is on. The normal still follows r, so the return row gets a different
	// one.
	for (int r = r_1; r != r_1 + 3 * dir; r += dir) {
		int r_use = (r == r_1 + 2 * dir) ? r_1 : r;
		int u = pt_index(r_use), un = pt_index(r_use + dir);
		float xyz1[3], xyz2[3], st1[2], st2[2];
		for (int c = 0; c < 3; c++) {
			xyz1[c] = a1[u][c];
			xyz2[c] = a0[u][c];
			if (r_use == r_1) {
				xyz1[c] = rat_1 * a1[u][c] + rat_2 * a1[un][c];
				xyz2[c] = rat_1 * a0[u][c] + rat_2 * a0[un][c];
			}
		}
		for (int c = 0; c < 2; c++) {
			st1[c] = v.st[en][s + 1][u][c];
			st2[c] = v.st[en][s][u][c];
			if (r_use == r_1) {
				st1[c] = rat_1 * v.st[en][s + 1][u][c] + rat_2 * v.st[en][s + 1][un][c];
				st2[c] = rat_1 * v.st[en][s][u][c] + rat_2 * v.st[en][s][un][c];
			}
		}
		GLR_Normal3fv(v.n_xyz[en][s][pt_index(r)]);
		OGL_multi_stv(st1);
		GLR_Vertex3fv(xyz1);
		OGL_multi_stv(st2);
		GLR_Vertex3fv(xyz2);
	}
	GLR_End();
	GLR_PopMatrix();
}

// ---------------------------------------------------------------- propellers

static void draw_blade(int p, int e, int S)
{
	const veh_struct& v = veh[p];
	for (int j = 0; j <= S - 2; j++) {
		GLR_Begin(GL_TRIANGLE_STRIP);
		for (int k = 0; k < 14; k++) {
			GLR_Normal3fv(v.n_xyz[e][j + 1][k]);
			GLR_TexCoord2fv(v.st[e][j + 1][k]);
			GLR_Vertex3fv(v.a_xyz[e][j + 1][k]);
			GLR_Normal3fv(v.n_xyz[e][j][k]);
			GLR_TexCoord2fv(v.st[e][j][k]);
			GLR_Vertex3fv(v.a_xyz[e][j][k]);
		}
		GLR_End();
	}
	// Closes the tip at the last station. No normal is given, so the last one of the strips stays
	// current.
	GLR_Begin(GL_TRIANGLE_FAN);
	for (int k = 0; k <= 12; k++)
		if (k != 5 && k != 8) GLR_Vertex3fv(v.a_xyz[e][S - 1][k]);
	GLR_End();
}

// Places the hub, then draws the blades around it. The arm vectarmY, vectarmZ is swung by the
// nacelle's tilt, and the two turns after it undo that tilt in reverse order, so only the hub's
// position keeps it. The disc's own tilt and the spin start from there.
static void draw_propeller(int p, int e)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	int S = 2 * intlim(v.els[e], 0, 10);
	GLR_Translatef(v.Xarm[e], v.Yarm[e], v.Zarm[e]);
	GLR_Rotatef(-f.vert_nace_cant_vector[e], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-v.side_cant_init[e], 0.0f, 1.0f, 0.0f);
	GLR_Translatef(0.0f, v.vectarmY, v.vectarmZ);
	GLR_Rotatef(v.side_cant_init[e], 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(f.vert_nace_cant_vector[e], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-f.vert_disc_cant_cyclic[e], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-f.side_disc_cant_cyclic[e], 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(f.tire_rotation[e], 0.0f, 0.0f, 1.0f);
	// Above 15 rad/s the aircraft drawing shows a disc instead; a part without elements has
	// no blade to draw.
	if (!(f.POINT_tac_rad[e] <= 15.0f) || S < 2) return;
	// The editor's range of blades; a fractional count draws one more blade.
	float nb = fltlim((float)v.num_blades[e], 0.0f, 9.0f);
	GLR_FrontFace(0);
	for (int b = 0; (float)b < nb; b++) {
		GLR_PushMatrix();
		// The spacing uses the unrounded count: 2.5 puts blades at 0, 144 and 288 degrees.
		GLR_Rotatef((float)b * 360.0f / nb, 0.0f, 0.0f, 1.0f);
		GLR_Rotatef(con.radtodeg * f.POINT_cone_rad[e], 0.0f, 1.0f, 0.0f);
		// A pitch of 90 degrees leaves the blade as stored; prop_dir reverses the turn for a
		// propeller running the other way.
		GLR_Rotatef(v.prop_dir[e] * (f.POINT_pitch_deg_use[e] - 90.0f), 1.0f, 0.0f, 0.0f);
		draw_blade(p, e, S);
		GLR_PopMatrix();
	}
	GLR_FrontFace(1);
}

// ---------------------------------------------------------------- wings

// One strip between stations j and j + 1 over the given points; the normal of station j once
// per point.
static void foil_strip(int p, int part, int j, const int* pts, int n)
{
	const veh_struct& v = veh[p];
	GLR_Begin(GL_TRIANGLE_STRIP);
	for (int q = 0; q < n; q++) {
		int k = pts[q];
		GLR_Normal3fv(v.n_xyz[part][j][k]);
		OGL_multi_stv(v.st[part][j + 1][k]);
		GLR_Vertex3fv(v.a_xyz[part][j + 1][k]);
		OGL_multi_stv(v.st[part][j][k]);
		GLR_Vertex3fv(v.a_xyz[part][j][k]);
	}
	GLR_End();
}

// Closes one end of a movable surface with a single triangle. The order of k decides which way it
// faces, so the two ends pass the same points in opposite order.
static void foil_tri(int p, int part, int j, float nx, float ny, const int k[3])
{
	const veh_struct& v = veh[p];
	GLR_Begin(GL_TRIANGLES);
	GLR_Normal3f(nx, ny, 0.0f);
	for (int q = 0; q < 3; q++) {
		OGL_multi_stv(v.st[part][j][k[q]]);
		GLR_Vertex3fv(v.a_xyz[part][j][k[q]]);
	}
	GLR_End();
}

// A cap fan through the points of station j from `from` to `to`, leaving out skip_a and skip_b.
static void foil_cap(int p, int part, int j, int from, int to, int skip_a, int skip_b, int with_normal, float nx, float ny)
{
	const veh_struct& v = veh[p];
	GLR_Begin(GL_TRIANGLE_FAN);
	if (with_normal) GLR_Normal3f(nx, ny, 0.0f);
	int step = to >= from ? 1 : -1;
	// Both end points are included in either direction. Walking 12 to 0 or 0 to 12 gives opposite
	// windings, which lets the caps at the two ends of a part face opposite ways.
	for (int k = from; k != to + step; k += step) {
		if (k == skip_a || k == skip_b) continue;
		OGL_multi_stv(v.st[part][j][k]);
		GLR_Vertex3fv(v.a_xyz[part][j][k]);
	}
	GLR_End();
}

// Converts the ratio from control_crat into a distance back from point 5: 0.15 / 0.3 = 0.5 puts
// the hinge at 4.5. The limits keep the hinge strictly between points 4 and 5, so draw_sbrk blends
// those two.
static float crat_point(int p, int part, int c, int kind)
{
	return fltlim(control_crat(p, part, (float)c, kind) / 0.3f, 0.01f, 0.99f);
}

// Runs after the control surface's matrix has been popped, so panels follow the twist of their
// element but not the deflection of the surface.
static void wing_panels(int p, int part, int c, int j)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	if (v.yawb[part][c] && f.yawb_def[part] > 0.01f) {
		// One panel reaches from point 5 to 6, the other from 8 to 7; their opposite angles spread
		// them apart.
		draw_sbrk(p, part, j, 5.0f, 1, -f.yawb_def[part]);
		draw_sbrk(p, part, j, 8.0f, -1, f.yawb_def[part]);
	}
	if (v.sbrk[part][c] && f.sbrk_rat > 0.01f) {
		float ang = f.sbrk_rat * v.sbrk_up;
		if (part == 18 || part == 19) {
			draw_sbrk(p, part, j, 5.0f, 1, -ang);
			draw_sbrk(p, part, j, 8.0f, -1, ang);
		} else {
			draw_sbrk(p, part, j, 5.0f - crat_point(p, part, c, 8), 1, -ang);
		}
	}
	// A slat_rat of 0.25 turns the slat by 30 degrees. With 11.0 draw_sbrk hinges on point 0 and
	// draws the skin between points 11 and 12.
	if (v.slat[part][c] && f.slat_rat > 0.01f) draw_sbrk(p, part, j, 11.0f, 1, f.slat_rat * 120.0f);
	if (v.spo1[part][c]) draw_sbrk(p, part, j, 5.0f - crat_point(p, part, c, 2), 1, -f.spo1_def[part]);
	if (v.spo2[part][c]) draw_sbrk(p, part, j, 5.0f - crat_point(p, part, c, 3), 1, -f.spo2_def[part]);
}

// Each element c owns stations 2c and 2c + 1, so it can twist without dragging its neighbours'
// vertices along. The vertices already contain the arm, unlike those of propellers and bodies,
// hence the move to the arm and back around the turns.
static void draw_wing(int p, int part)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	int els = intlim(v.els[part], 0, 10), S = 2 * els;
	int flap_off = v.is_left[part] ? f.fail_stat[28] == 6 : f.fail_stat[29] == 6;
	float lat = v.lat_sign[part];
	float sd = lat * sinf(v.dihed1[part] * con.degtorad), cd = cosf(v.dihed1[part] * con.degtorad);
	GLR_Translatef(v.Xarm[part], v.Yarm[part], v.Zarm[part]);
	if (fabsf(f.foil_swe_inc[part]) > 0.01f) GLR_Rotatef(-f.foil_swe_inc[part] * lat, sd, cd, 0.0f);
	if (fabsf(f.foil_dih_inc[part]) > 0.01f) GLR_Rotatef(f.foil_dih_inc[part] * lat, 0.0f, 0.0f, 1.0f);
	GLR_Translatef(-v.Xarm[part], -v.Yarm[part], -v.Zarm[part]);
	if (lat > 0.0f) GLR_FrontFace(0);
	// whole passes over 5 and 8 and runs round the full section. cut goes straight from 5 to 8,
	// which closes the wing where the surface comes off, and surface is the loop 5, 6, 7, 8 that
	// moves.
	static const int whole[12] = {0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13};
	static const int cut[12] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};
	static const int surface[5] = {5, 6, 7, 8, 5};
	for (int c = 0; c < els; c++) {
		int j = 2 * c;
		GLR_PushMatrix();
		float inc = f.elem_inc_inc[part][c];
		if (fabsf(inc) > 0.01f) {
			// The twist turns about a line a quarter of Croot along z from the arm: Zarm 2 and
			// Croot 4 give 3.
			float zq = v.Zarm[part] + 0.25f * v.Croot[part];
			GLR_Translatef(v.Xarm[part], v.Yarm[part], zq);
			GLR_Rotatef(inc, cd, sd, 0.0f);
			GLR_Translatef(-v.Xarm[part], -v.Yarm[part], -zq);
		}
		float W = 0.0f;
		// The last flag that is set wins: an element with both ail1 and flap, at 10 and 20
		// degrees, gets W = -20.
		if (v.ail1[part][c]) W = f.ail1_def[part];
		if (v.ail2[part][c]) W = f.ail2_def[part];
		if (v.elev[part][c]) W = f.elev_def[part];
		if (v.rudd[part][c]) W = f.rudd_def[part];
		if (v.flap[part][c]) W = -f.flap_def[part];
		// A failed flap counts as separate even at zero deflection, so that the fixed strip is
		// drawn cut.
		int separate = fabsf(W) > 0.0f || (v.flap[part][c] && flap_off);
		int inner_end = separate && j == 0, outer_end = separate && j == S - 2;
		foil_strip(p, part, j, separate ? cut : whole, 12);
		// Cleared only after the cut strip is drawn; from here on it keeps the failed flap's
		// surface strips from being drawn.
		if (v.flap[part][c] && flap_off) separate = 0;
		GLR_PushMatrix();
		if (separate) {
			const float* co = v.co_xyz[part][j];
			const float* ca = v.ca_xyz[part][j];
			GLR_Translatef(co[0], co[1], co[2]);
			GLR_Rotatef(-W * lat, ca[0], ca[1], ca[2]);
			GLR_Translatef(-co[0], -co[1], -co[2]);
			foil_strip(p, part, j, surface, 5);
		}
		static const int in_tri[3] = {8, 7, 5}, out_tri[3] = {5, 7, 8};
		if (inner_end) foil_tri(p, part, j, -sd, cd, in_tri);
		if (outer_end) foil_tri(p, part, j + 1, sd, cd, out_tri);
		GLR_PopMatrix();
		// The deflected matrix is popped by now, so flap_type 5 shows the surface a second time in
		// its resting place.
		if (separate && v.flap[part][c] && v.flap_type == 5) foil_strip(p, part, j, surface, 5);
		wing_panels(p, part, c, j);
		// Beside a separate surface the cap leaves out 6 and 7 and ends at the face from 5 to 8.
		if (j == 0) foil_cap(p, part, 0, 12, 0, inner_end ? 6 : -1, inner_end ? 7 : -1, 1, -sd, cd);
		if (j == S - 2) foil_cap(p, part, j + 1, 0, 12, outer_end ? 6 : -1, outer_end ? 7 : -1, 1, sd, cd);
		GLR_PopMatrix();
	}
	if (lat > 0.0f) GLR_FrontFace(1);
}

static void draw_pylon(int p, int part)
{
	const veh_struct& v = veh[p];
	int S = 2 * intlim(v.els[part], 0, 10);
	// Without elements the outer cap would read station -1.
	if (S < 2) return;
	static const int all[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
	if (v.lat_sign[part] > 0.0f) GLR_FrontFace(0);
	for (int j = 0; j < S; j += 2) foil_strip(p, part, j, all, 14);
	foil_cap(p, part, 0, 12, 0, 5, 8, 0, 0.0f, 0.0f);
	foil_cap(p, part, S - 1, 0, 12, 5, 8, 0, 0.0f, 0.0f);
	if (v.lat_sign[part] > 0.0f) GLR_FrontFace(1);
}

// ---------------------------------------------------------------- bodies

// Strips between consecutive stations; reversed walks the points backwards (the inside).
static void body_strips(int p, int part, int S, int N, int reversed)
{
	const veh_struct& v = veh[p];
	// Fewer than two stations draw nothing. Walking backwards turns only the winding; the normals
	// stay those of the outside.
	for (int j = 0; j <= S - 2; j++) {
		GLR_Begin(GL_TRIANGLE_STRIP);
		for (int q = 0; q < N; q++) {
			int k = reversed ? N - 1 - q : q;
			GLR_Normal3fv(v.n_xyz[part][j + 1][k]);
			OGL_multi_stv(v.st[part][j + 1][k]);
			GLR_Vertex3fv(v.a_xyz[part][j + 1][k]);
			GLR_Normal3fv(v.n_xyz[part][j][k]);
			OGL_multi_stv(v.st[part][j][k]);
			GLR_Vertex3fv(v.a_xyz[part][j][k]);
		}
		GLR_End();
	}
}

// Vertices meet phi first, then the, then psi. Turns about different axes do not commute, so the
// order has to stay.
static void part_angles(int p, int part)
{
	const veh_struct& v = veh[p];
	GLR_Rotatef(v.part_psi[part], 0.0f, -1.0f, 0.0f);
	GLR_Rotatef(v.part_the[part], 1.0f, 0.0f, 0.0f);
	GLR_Rotatef(v.part_phi[part], 0.0f, 0.0f, -1.0f);
}

static void draw_body(int p, int part)
{
	const veh_struct& v = veh[p];
	GLR_Translatef(v.Xarm[part], v.Yarm[part], v.Zarm[part]);
	// Bodies 53 to 60 belong to engines 0 to 7 and take the same two tilts as the propeller's arm,
	// so the two swing together.
	if (part >= 53 && part <= 60) {
		int e = part - 53;
		GLR_Rotatef(flt[p].vert_nace_cant_vector[e], 1.0f, 0.0f, 0.0f);
		GLR_Rotatef(v.side_cant_init[e], 0.0f, -1.0f, 0.0f);
	}
	part_angles(p, part);
	int S = f_body_s_DIM(p, part, 0), N = f_body_r_DIM(part, 0);
	// The aircraft editor never shows the fuselage's inside.
	if (part == 44 && !plg.disable_twosided_fuselage && app_kind == APP_VOLARIN) {
		// Any view type but 1500 and 1520 counts as a side view, so each of the two flags governs
		// one group; an external view needs neither.
		int vt = ren.view_type_act, forward = vt == 1500 || vt == 1520;
		if (ren.view_is_external || (v.draw_in_geo_frnt_views && forward) || (v.draw_in_geo_side_views && !forward))
			body_strips(p, part, S, N, 1);
	}
	body_strips(p, part, S, N, 0);
}

// ---------------------------------------------------------------- landing gear

static void gear_leg(int p, int g, float dx, float dy, float dz)
{
	const veh_struct& v = veh[p];
	// The origin is at the wheel end, and these angles point +z back at the leg's upper end. For
	// dx 0, dy -3, dz -4 yaw is 0, pitch 36.9 degrees and L 5.
	float yaw = con.radtodeg * atan2f(-dx, -dz);
	float pitch = con.radtodeg * atan2f(-dy, sqrtf(dx * dx + dz * dz));
	float L = sqrtf(dx * dx + dy * dy + dz * dz);
	// Type 1 gets a leg as thick as the tyre radius; others get a fifth of it, at most
	// tire_swidth: 0.5 gives 0.1, held to 0.08 if that is the width.
	float r = v.tire_radius[g] * (v.gear_type[g] == 1 ? 1.0f : 0.2f);
	if (v.gear_type[g] != 1) r = fltmin2(r, v.tire_swidth[g]);
	GLR_Rotatef(yaw, 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(pitch, -1.0f, 0.0f, 0.0f);
	GLR_Begin(GL_QUAD_STRIP);
	for (int a = 0; a <= 360; a += 45) {
		float s = (float)a / 360.0f * 16.0f / 1024.0f, ca = lookup_cos[a], sa = lookup_sin[a];
		GLR_Normal3f(-ca, sa, 0.0f);
		OGL_multi_st(s, 0.1279296875f);
		GLR_Vertex3f(-r * ca, r * sa, L);
		OGL_multi_st(s, 0.2529296875f);
		GLR_Vertex3f(-r * ca, r * sa, 0.0f);
	}
	GLR_End();
	// Undone in reverse order because there is no push here; the wheel's own angles must start
	// from the unturned frame.
	GLR_Rotatef(-pitch, -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-yaw, 0.0f, 1.0f, 0.0f);
}

// Each skid follows the line through its front and rear contact points.
static void skid_pitch(int p, int front, int rear)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	float run = v.gear_znodef[rear] - v.gear_znodef[front];
	// Contact points at equal z would divide by zero, so the skid keeps its angle.
	if (run == 0.0f) return;
	float rise = v.gear_ynodef[front] + f.tire_vrt_def_veh[front] - v.gear_ynodef[rear] - f.tire_vrt_def_veh[rear];
	GLR_Rotatef(-con.radtodeg * atanf(rise / run), -1.0f, 0.0f, 0.0f);
}

// Tyre centres (x, z) in units of the tyre's half width w and side radius h, by gear type.
struct tyre_spot {
	float wx, hz;
};

// Copies the layout for a gear type and returns its number of tyres, at most 6, which out must
// have room for. Types outside 2 to 8 return 0, so draw_gear adds no tyres to them.
static int tyre_spots(int type, tyre_spot* out)
{
	static const tyre_spot t2[1] = {{0, 0}};
	static const tyre_spot t3[2] = {{-1.5f, 0}, {1.5f, 0}};
	static const tyre_spot t4[2] = {{0, -1.5f}, {0, 1.5f}};
	static const tyre_spot t5[4] = {{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}};
	static const tyre_spot t6[6] = {{-1.5f, -2.5f}, {1.5f, -2.5f}, {-1.5f, 0}, {1.5f, 0}, {-1.5f, 2.5f}, {1.5f, 2.5f}};
	static const tyre_spot t7[4] = {{-1.5f, 0}, {1.5f, 0}, {-4.5f, 0}, {4.5f, 0}};
	static const tyre_spot t8[6] = {{-1.5f, -2}, {2, -2}, {-2, 2}, {2, 2}, {-4.5f, 2}, {4.5f, 2}};
	const tyre_spot* src = nullptr;
	int n = 0;
	switch (type) {
	case 2: src = t2, n = 1; break;
	case 3: src = t3, n = 2; break;
	case 4: src = t4, n = 2; break;
	case 5: src = t5, n = 4; break;
	case 6: src = t6, n = 6; break;
	case 7: src = t7, n = 4; break;
	case 8: src = t8, n = 6; break;
	default: break;
	}
	for (int k = 0; k < n; k++) out[k] = src[k];
	return n;
}

// Draws the leg first, in the plain frame, and only then applies the gear's angles and steering,
// so fairing and tyres turn while the leg does not.
static void draw_gear(int p, int g)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	float dx = v.gear_xnodef[g] - v.Xarm[g];
	// The tyre's vertical deflection moves the wheel end, and the leg's length and angles follow
	// it.
	float dy = v.gear_ynodef[g] - v.Yarm[g] + f.tire_vrt_def_veh[g];
	float dz = v.gear_znodef[g] - v.Zarm[g];
	GLR_Translatef(v.Xarm[g] + dx, v.Yarm[g] + dy, v.Zarm[g] + dz);
	gear_leg(p, g, dx, dy, dz);
	if (v.is_skid_gear && g == 67) skid_pitch(p, 67, 69);
	if (v.is_skid_gear && g == 68) skid_pitch(p, 68, 70);
	GLR_Rotatef(v.gear_lonE[g] - v.gear_lonN[g], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(v.gear_latN[g] - v.gear_latE[g], 0.0f, 0.0f, 1.0f);
	GLR_Rotatef(v.gear_axiN[g], 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(f.tire_steer[g], 0.0f, -1.0f, 0.0f);
	// Gear 67 to 72 carries fairings 61 to 66.
	int fairing = g - 6;
	if (have_this_part(p, fairing, PRESENT)) {
		GLR_PushMatrix();
		part_angles(p, fairing);
		body_strips(p, fairing, f_body_s_DIM(p, fairing, 0), f_body_r_DIM(fairing, 0), 0);
		GLR_PopMatrix();
	}
	float w = v.tire_swidth[g], R = v.tire_radius[g], h = 0.8f * R;
	tyre_spot spots[6];
	int n = tyre_spots(v.gear_type[g], spots);
	for (int k = 0; k < n; k++) {
		// For type 5 with w 0.1 and R 0.5, h is 0.4 and the tyres stand at x = ±0.15, z = ±0.6.
		float x = spots[k].wx * w, z = spots[k].hz * h;
		GLR_Mark(v.gear_type[g], x, 0.0f, z);
		OGL_disc(x, 0.0f, z, w, 0.7f * w, h, R, 0.0f, f.tire_rotation[g]);
	}
}

// ---------------------------------------------------------------- the part

void plot_plane_part(int p, int part)
{
	if (p < 0 || p >= ACF_MAX || part < 0 || part > 72) return;
	if (part >= 61 && part <= 66) return;  // fairings come with their gear
	// Balances the early returns of the drawers too; without the pair, one part's turns would
	// carry over to the next.
	GLR_PushMatrix();
	if (part <= 7)
		draw_propeller(p, part);
	else if (part <= 27)
		draw_wing(p, part);
	else if (part <= 43)
		draw_pylon(p, part);
	else if (part <= 60)
		draw_body(p, part);
	else
		draw_gear(p, part);
	GLR_PopMatrix();
}
