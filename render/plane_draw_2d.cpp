// Weapons in 3-D with their parachutes, and the aircraft with its weapons as a lit preview inside a window
// rectangle; with the two small numeric helpers of the aircraft build.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "graphics/HL_GLREC.h"
#include "flight/DEF_angles.h"
#include "render/plane_draw.h"
#include "flight/WPN_pose.h"

// Draws weapons and parachutes in the caller's frame and builds the aircraft preview from them.
// plot_plane_2D sets up its own projection, viewport, light and fog, draws the aircraft through
// plot_plane_3D, then attaches and draws each loaded weapon. plot_weapon takes the body from the
// vertex tables in veh, adds the fins, and passes a weapon that has left its mount to plot_chute
// if it has a chute area. The preview writes to the aircraft's own veh and flt records, so its
// gear and position changes outlast the call.
float fltmax3(const float a, const float b, const float c)
{
	float m = a > b ? a : b;
	return c > m ? c : m;
}

float pythag(const float a, const float b, const float c)
{
	// Squares of large floats would overflow a float: 1e30 squared is 1e60.
	long double s = (long double)a * a + (long double)b * b + (long double)c * c;
	return (float)sqrtl(s);
}

// ---------------------------------------------------------------- weapons

static void fin_vertex(float s, float t, float x, float z)
{
	GLR_TexCoord2f(s, t);
	GLR_Vertex3f(x, 0.0f, z);
}

static void weapon_fins(const wpn_struct& w)
{
	for (int i = 0; i < 4; i++) {
		float cr = w.mis_fin_cr[i], ct = w.mis_fin_ct[i], semi = w.mis_fin_semilen[i];
		// Skips fins with almost no span, or with both chords almost zero; the negated tests also
		// skip values that are not numbers.
		if (!(semi > 0.01f) || !(cr > 0.01f || ct > 0.01f)) continue;
		float ss = sinf(w.mis_fin_sweep[i] * con.degtorad), cs = cosf(w.mis_fin_sweep[i] * con.degtorad);
		float z = w.mis_fin_z[i];
		// Chords are laid a quarter ahead of and three quarters behind the reference line, and
		// sweep moves the tip back. With z 1, cr 0.4, ct 0.2, semi 0.5 and sweep 30 degrees, the
		// root runs from 0.9 to 1.3, the tip from 1.2 to 1.4, and b is 0.433.
		float zRL = z - 0.25f * cr, zRT = z + 0.75f * cr;
		float zTL = z - 0.25f * ct + semi * ss, zTT = z + 0.75f * ct + semi * ss, b = semi * cs;
		// Each fin pair has its own texture strip, 42/512 further along than the one before.
		float s0 = (float)i * 42.0f / 512.0f, sA = s0 + 0.5137f, sB = s0 + 0.5898f;
		GLR_Rotatef(-w.mis_fin_dihed[i][0], 0.0f, 0.0f, 1.0f);
		GLR_Begin(GL_QUADS);
		// Each fin is drawn twice with opposite winding and normal, so both sides show and are lit
		// with culling on.
		GLR_Normal3f(0, 1, 0);
		fin_vertex(sB, 0, -b, zTT);
		fin_vertex(sA, 0, -b, zTL);
		fin_vertex(sA, 0.5f, 0, zRL);
		fin_vertex(sB, 0.5f, 0, zRT);
		GLR_Normal3f(0, -1, 0);
		fin_vertex(sA, 1, -b, zTL);
		fin_vertex(sB, 1, -b, zTT);
		fin_vertex(sB, 0.5f, 0, zRT);
		fin_vertex(sA, 0.5f, 0, zRL);
		GLR_End();
		// Undoes the left fin's dihedral before the right one's is applied, or the angles would
		// add up from fin to fin.
		GLR_Rotatef(w.mis_fin_dihed[i][0], 0.0f, 0.0f, 1.0f);
		GLR_Rotatef(w.mis_fin_dihed[i][1], 0.0f, 0.0f, 1.0f);
		GLR_Begin(GL_QUADS);
		GLR_Normal3f(0, 1, 0);
		fin_vertex(sB, 0.5f, 0, zRT);
		fin_vertex(sA, 0.5f, 0, zRL);
		fin_vertex(sA, 1, b, zTL);
		fin_vertex(sB, 1, b, zTT);
		GLR_Normal3f(0, -1, 0);
		fin_vertex(sA, 0.5f, 0, zRL);
		fin_vertex(sB, 0.5f, 0, zRT);
		fin_vertex(sB, 0, b, zTT);
		fin_vertex(sA, 0, b, zTL);
		GLR_End();
		GLR_Rotatef(-w.mis_fin_dihed[i][1], 0.0f, 0.0f, 1.0f);
	}
}

void plot_weapon(int p, int w)
{
	if (p < 0 || p >= ACF_MAX || w < 0 || w > 24) return;
	const veh_struct& v = veh[p];
	const wpn_struct& wp = v.wpn[w];
	if (num_texes >= 1) OGL_bind(7701 + 24 * p + w, 0);
	GLR_PushMatrix();
	GLR_Translatef(wp.x, wp.y, wp.z);
	GLR_Rotatef(-wp.psi_wrl, 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(-wp.the_wrl, -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-wp.phi_wrl, 0.0f, 0.0f, 1.0f);
	int row = w;
	for (int i = 0; i <= 10; i++) {
		GLR_Begin(GL_TRIANGLE_STRIP);
		for (int j = 0; j < 18; j++) {
			// Ring i + 1 comes before ring i, which fixes the winding; the tables need rings 0 to
			// 11.
			for (int s = i + 1; s >= i; s--) {
				GLR_Normal3fv(v.wpn_n_xyz[w][s][j]);
				GLR_TexCoord2fv(v.wpn_st[w][s][j]);
				GLR_Vertex3f(v.body_X[row][s][j], v.body_Y[row][s][j], v.body_Z[row][s][j]);
			}
		}
		GLR_End();
	}
	weapon_fins(wp);
	GLR_PopMatrix();
	// A slot counts as mounted unless its weapon cannot exist or is both a free flyer and in
	// action. The chute is drawn after the matrix is popped because its position and vector are
	// not in the weapon's own axes.
	int on_mount = wpn_can_exist(p, w) && !(wp.free_flyer && wp.action_mode);
	if (!on_mount && wp.mis_drag_chute_S > 0.0f) {
		float xyz[3] = {wp.x, wp.y, wp.z}, vec[3] = {wp.chute_vector_wrl[0], wp.chute_vector_wrl[1], wp.chute_vector_wrl[2]};
		plot_chute(xyz, vec, wp.mis_drag_chute_S, 1.0f);
	}
}

// ---------------------------------------------------------------- the preview

void plot_plane_2D(float x1, float y1, float x2, float y2, int p)
{
	if (p < 0 || p >= ACF_MAX || !(x2 > x1) || !(y2 > y1)) return;
	veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	// Shows retractable gear fully down and tyres unloaded. This has to precede update_def_angles
	// so that it works from these values.
	for (int i = 67; i <= 72; i++) {
		if (!have_this_part(p, i, 5)) continue;
		if (v.gear_retract) v.gear_deploy[i] = 1.0f;
		f.tire_vrt_def_veh[i] = 0.0f;
	}
	update_def_angles(p);
	float zoom = ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f;
	// At zoom 1 the aircraft sits 2 * size_tot away, inside the depth range of 4 * h either side
	// of zero. The projection is parallel, so size on screen comes from h, not from this distance.
	f.dob_z = -2.0f * v.size_tot / zoom;
	float h = v.size_tot / zoom;
	// A window of 400 by 200 gives 0.5, so the vertical range is half the horizontal one and
	// shapes keep their proportions.
	float aspect = (y2 - y1) / (x2 - x1);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(-h, h, -h * aspect, h * aspect, -4.0f * h, 4.0f * h);
	glViewport((int)((mnw.x_off + x1) * mnw.xy_scale + mnw.win_x), (int)(y1 * mnw.xy_scale + mnw.win_y),
	           (int)((x2 - x1) * mnw.xy_scale), (int)((y2 - y1) * mnw.xy_scale));
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	// glClear leaves the depth buffer untouched while depth writes are off.
	glDepthMask(GL_TRUE);
	glClear(GL_DEPTH_BUFFER_BIT);
	const float amb[4] = {0.3f, 0.3f, 0.3f, 1.0f}, dif[4] = {0.4f, 0.4f, 0.4f, 1.0f}, pos[4] = {0, 0, 1, 0};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	// Set while the modelview matrix is identity and with a fourth component of 0, so the light
	// shines from the viewer's direction whatever the aircraft's attitude.
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
	const float fog[4] = {0, 0, 0, 1};
	glFogfv(GL_FOG_COLOR, fog);
	glFogf(GL_FOG_START, 10.0f);
	glFogf(GL_FOG_END, 100000.0f);
	OGL_scissors(x1, y1, x2 - x1, y2 - y1);
	// Keeps a moved aircraft within reach: at zoom 1 the limits are 3 * size_tot either way, at
	// zoom 2 they are 2 * size_tot.
	float lim_lo = (float)f.dob_z - v.size_tot, lim_hi = v.size_tot - (float)f.dob_z;
	f.dob_x = fltlim((float)f.dob_x, lim_lo, lim_hi);
	f.dob_y = fltlim((float)f.dob_y, lim_lo, lim_hi);
	GLR_PushMatrix();
	// Turns the negated centre of gravity through roll, pitch and heading, in the order
	// plot_plane_3D uses. Shifting by the result makes the aircraft turn about that point instead
	// of its origin.
	float a = -v.cgY, b = -v.cgZ;
	float u = a * f.sin_phi, vv = a * f.cos_phi, w = b * f.cos_the + vv * f.sin_the;
	GLR_Translatef(u * f.cos_psi - w * f.sin_psi, vv * f.cos_the - b * f.sin_the, w * f.cos_psi + u * f.sin_psi);
	plot_plane_3D(p, 1);
	OGL_setstate(0, 1, 2, 5, 8, 10);
	for (int wi = 0; wi <= 23; wi++) {
		if (!wpn_can_exist(p, wi)) continue;
		// Must come before plot_weapon, which draws the slot at the pose its record holds.
		attach_weapon(p, wi);
		plot_weapon(p, wi);
	}
	GLR_PopMatrix();
	OGL_scissors_end();
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
}

// Rings of the canopy from the apex, and degrees between the points of a ring.
static const int CHUTE_DMAX = 4, CHUTE_DR = 20;

void plot_chute(const float chute_xyz[3], const float chute_vec[3], float S, float rat)
{
	float rad = std::sqrt(S / 3.14159265f);
	// The line pays out over the first half of rat and the canopy opens over the second. With S
	// 12.57 the radius is 2: rat 0.25 gives a line of 4 and no canopy, rat 0.75 the full line of 8
	// and a canopy radius of 1.
	float len = 4.0f * rad * fltlim(2.0f * rat, 0.0f, 1.0f);
	float R = rad * fltlim(2.0f * rat - 1.0f, 0.0f, 1.0f);
	float T[3] = {chute_xyz[0] + len * chute_vec[0], chute_xyz[1] + len * chute_vec[1], chute_xyz[2] + len * chute_vec[2]};
	float vx = chute_vec[0], vy = chute_vec[1], vz = chute_vec[2];
	// These angles turn local +z onto chute_vec, so the canopy below can be built along z.
	float psi = std::atan2(-vx, vz) * con.radtodeg, the = std::atan2(-vy, std::sqrt(vx * vx + vz * vz)) * con.radtodeg;
	glPushMatrix();
	glTranslatef(T[0], T[1], T[2]);
	glRotatef(-psi, 0, 1, 0);
	glRotatef(-the, -1, 0, 0);
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(198, 0);
	glDisable(GL_CULL_FACE);
	for (int d = 0; d <= CHUTE_DMAX; d++) {
		// Five bands of 15 degrees run from 15 to 90 degrees off the axis, forming a half sphere
		// whose rim lies 0.5 * len beyond the end of the line.
		int a1 = 15 * (d + 1), a2 = 15 * (d + 2);
		float r1 = R * lookup_sin[a1], l1 = R * lookup_cos[a1] + 0.5f * len;
		float r2 = R * lookup_sin[a2], l2 = R * lookup_cos[a2] + 0.5f * len;
		glBegin(GL_QUAD_STRIP);
		for (int l = 0; l <= 360; l += CHUTE_DR) {
			glTexCoord2f(0.0f, (float)l / 90.0f);
			glNormal3f(lookup_sin[a1] * lookup_sin[l], lookup_sin[a1] * lookup_cos[l], lookup_cos[a1]);
			glVertex3f(r1 * lookup_sin[l], r1 * lookup_cos[l], l1);
			glTexCoord2f(1.0f, (float)l / 90.0f);
			glNormal3f(lookup_sin[a2] * lookup_sin[l], lookup_sin[a2] * lookup_cos[l], lookup_cos[a2]);
			glVertex3f(r2 * lookup_sin[l], r2 * lookup_cos[l], l2);
		}
		glEnd();
		// The first band starts at 15 degrees, so a fan closes the hole at the apex.
		if (d == 0) {
			glBegin(GL_TRIANGLE_FAN);
			glTexCoord2f(0.5f, 0.5f);
			glNormal3f(0, 0, 1);
			glVertex3f(0, 0, l1);
			glNormal3f(lookup_sin[a1] * lookup_sin[0], lookup_sin[a1] * lookup_cos[0], lookup_cos[a1]);
			for (int l = 0; l <= 360; l += CHUTE_DR) {
				glTexCoord2f(0.5f + 0.5f * lookup_sin[l], 0.5f + 0.5f * lookup_cos[l]);
				glVertex3f(r1 * lookup_sin[l], r1 * lookup_cos[l], l1);
			}
			glEnd();
		}
	}
	glEnable(GL_CULL_FACE);
	OGL_setstate(0, 0, 3, 5, 8, 10);
	OGL_setcolorINDEX(4, 0.6f);
	glBegin(GL_LINES);
	// Shroud lines from the end of the main line to the canopy rim.
	for (int l = 0; l <= 360; l += CHUTE_DR) OGL_3dline(0, 0, 0, R * lookup_cos[l], R * lookup_sin[l], 0.5f * len);
	glEnd();
	glPopMatrix();
	glBegin(GL_LINES);
	// Drawn after the pop because both ends are in the caller's frame.
	OGL_3dline(chute_xyz[0], chute_xyz[1], chute_xyz[2], T[0], T[1], T[2]);
	glEnd();
}
