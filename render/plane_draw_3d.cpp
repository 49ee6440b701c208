// The whole aircraft for one frame: shadow, cockpit object, airframe, gear doors, lights,
// take-off rocket flame, propeller discs, engine flames and, for the user's aircraft, the
// visible-force arrows.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/ENG_kind.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_LITES.h"
#include "render/plane_draw.h"
#include "world/OBJ_BUILD.h"

// Draws one aircraft from its shape in veh[p] and its motion in flt[p]. plot_plane_3D draws the
// shadow first, while the frame is still the caller's, then enters the aircraft's frame for
// cockpit object, airframe, lights, flames and discs, and last the force arrows. The mode and
// app_kind decide which of these stages run. The helpers share OpenGL state such as culling,
// polygon mode, offset and specular strength, so a stage that changes one of these puts it back
// for the next.
#define PRESENT 6

// ---------------------------------------------------------------- aircraft lights

static float pulse(float t)
{
	// Swings between 0 and 1; t shifts the phase.
	return 0.5f + 0.5f * sinf(4.0f * (mnw.totl_time + t));
}

// rat is a fraction of the part's span: 1 is the tip and 1.01 lies just outside it.
static float tip_at(int p, int part, char axis, float rat)
{
	return get_el_base_loc(p, part, rat * (float)veh[p].els[part], axis);
}

// Wing tips carrying the navigation lights: the right wing m and the left wing m - 1.
static int right_tip_wing(int p)
{
	// Steps outwards through the odd parts 11, 13 and 15, taking one if it and the part before it
	// exist and its tip reaches further out. With 11 beyond 9 and no 13 or 15, the result is 11,
	// and the left light goes on 10.
	int m = 9;
	for (int k = 11; k <= 15; k += 2)
		if (have_this_part(p, k, PRESENT) && have_this_part(p, k - 2, PRESENT) &&
		    tip_at(p, k, 'X', 1.0f) > tip_at(p, k - 2, 'X', 1.0f))
			m = k;
	return m;
}

static void fin_lights(int p, int* f1, int* f2)
{
	*f1 = *f2 = 18;
	if (!have_this_part(p, 18, PRESENT) || !have_this_part(p, 19, PRESENT)) return;
	float y18 = tip_at(p, 18, 'Y', 1.0f), y19 = tip_at(p, 19, 'Y', 1.0f);
	if (y19 > y18) *f1 = *f2 = 19;
	// Fins of equal height, within 0.01, both carry a beacon; otherwise the higher one does.
	if (fabsf(y19 - y18) < 0.01f) {
		*f1 = 19;
		*f2 = 18;
	}
}

static void aircraft_lights(int p)
{
	// The user's battery powers the user's aircraft only: other aircraft keep their lights.
	// The aircraft editor shows the lights unpowered and at full strength.
	int sim = app_kind == APP_VOLARIN;
	if (sim && p == 0 && !(tot_volt_avail() > 0.1f)) return;
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	util_point_lite_init(1);
	// The light positions below are in aircraft axes, so the aircraft's place and attitude are
	// handed over before the first draw.
	util_point_lite_setref((float)f.dob_x, (float)f.dob_y, (float)f.dob_z, f.the, f.psi, f.phi);
	// One random factor per call, so all lights of an aircraft flicker together.
	float fa = sim ? flt_seedrand(0.35f, 1.0f, 0) : 1.0f;
	// Offsets the beacon phase by aircraft number so that they do not pulse in unison.
	float bea = pulse(1.5f * (float)p);
	if (f.lan_lite && v.has_lanlite1) util_point_lite_draw(v.lanlite1_xyz[0], v.lanlite1_xyz[1], v.lanlite1_xyz[2], 1, 1, 1, fa, 4, 108);
	if (f.lan_lite && v.has_lanlite2) util_point_lite_draw(v.lanlite2_xyz[0], v.lanlite2_xyz[1], v.lanlite2_xyz[2], 1, 1, 1, fa, 4, 108);
	if (f.tax_lite && v.has_taxilite) util_point_lite_draw(v.lanlite3_xyz[0], v.lanlite3_xyz[1], v.lanlite3_xyz[2], 1, 1, 1, fa, 4, 108);
	if (f.bea_lite && v.has_fuserb1) util_point_lite_draw(v.fuserb1_xyz[0], v.fuserb1_xyz[1], v.fuserb1_xyz[2], 1, 0, 0, bea * fa, 2, 107);
	if (f.bea_lite && v.has_fuserb2) util_point_lite_draw(v.fuserb2_xyz[0], v.fuserb2_xyz[1], v.fuserb2_xyz[2], 1, 0, 0, bea * fa, 2, 107);
	if (f.nav_lite && v.has_taillite) util_point_lite_draw(v.taillite_xyz[0], v.taillite_xyz[1], v.taillite_xyz[2], 1, 1, 1, fa, 1.5f, 107);
	if (v.has_navlites) {
		int m = right_tip_wing(p), f1, f2;
		fin_lights(p, &f1, &f2);
		for (int part = 8; part <= 19; part++) {
			if (!have_this_part(p, part, PRESENT)) continue;
			float x = tip_at(p, part, 'X', 1.01f), y = tip_at(p, part, 'Y', 1.01f), z = tip_at(p, part, 'Z', 1.01f);
			int tip = part == m || part == m - 1;
			// The strobe is tested first and so replaces the red and green tip lights during a
			// flash; it needs the navigation light switch on as well.
			if (tip && f.nav_lite && f.str_inflash)
				util_point_lite_draw(x, y, z, 1, 1, 1, fa, 4, 108);
			else if (part == m - 1 && f.nav_lite)
				util_point_lite_draw(x, y, z, 1, 0, 0, fa, 1.5f, 107);
			else if (part == m && f.nav_lite)
				util_point_lite_draw(x, y, z, 0, 1, 0, fa, 1.5f, 107);
			else if ((part == f1 || part == f2) && f.bea_lite)
				util_point_lite_draw(x, y, z, 1, 0, 0, f.bea_alpha * fa, 2.5f, 107);
		}
	}
	util_point_lite_close();
}

// ---------------------------------------------------------------- force arrows

static void set_index_colour(int index)
{
	float c[4];
	OGL_index_rgba(index, 1.0f, c);
	GLR_Color4fv(c);
}

static void line(float x1, float y1, float z1, float x2, float y2, float z2)
{
	GLR_Begin(GL_LINES);
	GLR_Vertex3f(x1, y1, z1);
	GLR_Vertex3f(x2, y2, z2);
	GLR_End();
}

// Parts below 8 get a single arrow in the current frame, with a dot at its foot for a velocity.
// Parts 8 to 72 get three lines in axes turned by the element's angle of attack: fy upwards, then
// fz and fx from its tip. Scale, element count and angle come from aircraft 0, so this serves the
// user's aircraft alone.
void draw_force(float x, float y, float z, float fx, float fy, float fz, int en, int el, char is_velocity)
{
	if (en < 8) {
		if (is_velocity) {
			set_index_colour(49);
			glPointSize(3.0f);
			GLR_Begin(GL_POINTS);
			GLR_Vertex3f(x, y, z);
			GLR_End();
			glPointSize(1.0f);
		}
		float S = scn.vis_scale;
		set_index_colour(is_velocity ? 49 : 44);
		line(x, y, z, x + fx * S, y + fy * S, z + fz * S);
		return;
	}
	if (en > 72 || el < 0 || el > 9) return;
	// Scales by the element count, since more elements each carry a smaller share: 8 elements
	// double the length per unit of force compared with 4.
	float m = (float)veh[0].els[en] * scn.vis_scale / 4.0f;
	GLR_PushMatrix();
	GLR_Translatef(x, y, z);
	GLR_Rotatef(flt[0].alpha_el[en][el][0], -1.0f, 0.0f, 0.0f);
	set_index_colour(44);
	line(0, 0, 0, 0, fy * m, 0);
	set_index_colour(51);
	line(0, fy * m, 0, 0, fy * m, fz * m);
	set_index_colour(58);
	line(0, fy * m, 0, fx * m, fy * m, 0);
	GLR_PopMatrix();
}

static void blade_arrows(int i)
{
	const flt_struct& f = flt[0];
	float s_sig = sinf(f.side_disc_cant_cyclic[i] * con.degtorad), c_sig = cosf(f.side_disc_cant_cyclic[i] * con.degtorad);
	float s_nu = sinf(f.vert_disc_cant_cyclic[i] * con.degtorad), c_nu = cosf(f.vert_disc_cant_cyclic[i] * con.degtorad);
	// Applies the disc's sideways cant and then its vertical cant. The second step needs z1 from
	// the first, so the order matters.
	auto tilt = [&](float v[3]) {
		float x1 = v[0] * c_sig - v[2] * s_sig, z1 = v[0] * s_sig + v[2] * c_sig;
		float y2 = v[1] * c_nu - z1 * s_nu, z2 = v[1] * s_nu + z1 * c_nu;
		v[0] = x1;
		v[1] = y2;
		v[2] = z2;
	};
	int els = intlim(veh[0].els[i], 0, 10);
	for (int j = 0; j < 4; j++)
		for (int k = 0; k < els; k++) {
			float R = get_el_base_loc(0, i, (float)k + 0.5f, 'X');
			float vv = f.v_el[i][k][j], d = f.del_dir[i][k][j] * con.degtorad;
			float sv = vv * sinf(d), cv = vv * cosf(d);
			// Four blade positions a quarter turn apart: top, right, bottom, left. The matching
			// row of vel splits the element's speed into a part along the direction of rotation,
			// sv, and a part along the disc axis, cv. At the top the blade moves towards +x, on
			// the right towards -y.
			float pos[4][3] = {{0, R, 0}, {R, 0, 0}, {0, -R, 0}, {-R, 0, 0}};
			float vel[4][3] = {{sv, 0, cv}, {0, -sv, cv}, {-sv, 0, cv}, {0, sv, cv}};
			tilt(pos[j]);
			tilt(vel[j]);
			draw_force(pos[j][0], pos[j][1], pos[j][2], 3.0f * vel[j][0], 3.0f * vel[j][1], 3.0f * vel[j][2], i, k, 1);
		}
}

static void force_pass()
{
	OGL_setstate(0, 0, 3, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	// Levels add up: 1 shows thrust, 2 adds the surfaces 8 to 27, and 4 adds the blade velocities.
	int level = scn.vis_math_level;
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	if (level >= 1)
		for (int i = 0; i < intlim(v.num_thrustpoints, 0, 8); i++) {
			GLR_PushMatrix();
			// blade_arrows works relative to the hub, so it has to run inside this translation.
			GLR_Translatef(f.POINT_XYZ[i][0], f.POINT_XYZ[i][1], f.POINT_XYZ[i][2]);
			draw_force(0, 0, 0, f.force_XYZ[i][0][0], f.force_XYZ[i][0][1], f.force_XYZ[i][0][2], i, 0, 0);
			if (level >= 4 && have_this_part(0, i, PRESENT)) blade_arrows(i);
			GLR_PopMatrix();
		}
	if (level >= 2)
		for (int i = 8; i <= 27; i++) {
			if (!have_this_part(0, i, PRESENT)) continue;
			for (int j = 0; j < intlim(v.els[i], 0, 10); j++) {
				float el = (float)j + 0.5f;
				draw_force(get_el_base_loc(0, i, el, 'X'), get_el_base_loc(0, i, el, 'Y'), get_el_base_loc(0, i, el, 'Z'),
				           f.force_XYZ[i][j][0], f.force_XYZ[i][j][1], f.force_XYZ[i][j][2], i, j, 0);
			}
		}
}

// ---------------------------------------------------------------- the aircraft

static float manual_sum()
{
	return r_manual_lighting + g_manual_lighting + b_manual_lighting;
}

// Square root of a value that should not be negative; a negative one counts as none.
static float root0(float x)
{
	return x > 0.0f ? sqrtf(x) : 0.0f;
}

static void draw_shadow(int p, int mode)
{
	const flt_struct& fc = flt[p];
	// Writable because find_local_y is given the addresses of f.i and f.j.
	flt_struct& f = flt[p];
	float vx, vy, vz;
	float gy = find_local_y((float)fc.dob_x, (float)fc.dob_z, &vx, &vy, &vz, &f.i, &f.j, 1);
	OGL_setstate(0, 1, 3, 5, 8, 11);
	OGL_bind(180 + p, 0);
	// The shadow fades with the light: a light sum of 3 gives 0.6, darkness gives 0.
	float a = fltlim(manual_sum() * 0.2f, 0.0f, 0.75f);
	float c[4];
	OGL_index_rgba(15, a, c);
	GLR_Color4fv(c);
	OGL_poly_offset(3);
	GLR_PushMatrix();
	// In mode 2 the caller has already placed the aircraft's frame. The inverse turns, in reverse
	// order, followed by the opposite shift lead back to world axes, which the placement below
	// expects.
	if (mode == 2) {
		GLR_Rotatef(fc.phi, 0.0f, 0.0f, 1.0f);
		GLR_Rotatef(fc.the, -1.0f, 0.0f, 0.0f);
		GLR_Rotatef(fc.psi, 0.0f, 1.0f, 0.0f);
		GLR_Translatef((float)-fc.dob_x, (float)-fc.dob_y, (float)-fc.dob_z);
	}
	GLR_Translatef((float)fc.dob_x, gy, (float)fc.dob_z);
	GLR_Rotatef(-fc.psi, 0.0f, 1.0f, 0.0f);
	// Bank narrows the shadow and pitch shortens it: at 60 degrees of bank it is half as wide.
	float X = fabsf(fc.cos_phi) * veh[p].size_x, Z = fabsf(fc.cos_the) * veh[p].size_z;
	GLR_Begin(GL_QUADS);
	GLR_Normal3f(0.0f, 1.0f, 0.0f);
	GLR_TexCoord2f(0, 0);
	GLR_Vertex3f(-X, 0, Z);
	GLR_TexCoord2f(0, 1);
	GLR_Vertex3f(-X, 0, -Z);
	GLR_TexCoord2f(1, 1);
	GLR_Vertex3f(X, 0, -Z);
	GLR_TexCoord2f(1, 0);
	GLR_Vertex3f(X, 0, Z);
	GLR_End();
	GLR_PopMatrix();
	OGL_poly_offset(0);
}

static void cockpit_object(int p, int night)
{
	const veh_struct& v = veh[p];
	if (v.cockpit_M < 0 || plg.disable_draw_cockpit_object) return;
	// At night the second texture unit adds its texture instead of multiplying, so lit areas glow
	// on dark surfaces. Unit 0 is made active again each time because later texture calls act on
	// the active unit.
	if (night && glActiveTextureARB_ptr) {
		glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}
	plot_build_obj(v.cockpit_M, 0, v.cockpit_xyz[0], v.cockpit_xyz[1], v.cockpit_xyz[2], 0, 0, 0, night, 1, p != 0);
	if (night && glActiveTextureARB_ptr) {
		glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}
}

static void unit1_env(int mode_add)
{
	// The function pointer is null where multitexturing is unavailable, and the call is then
	// skipped.
	if (!glActiveTextureARB_ptr) return;
	glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode_add ? GL_ADD : GL_MODULATE);
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
}

static void gear_doors(int p)
{
	const veh_struct& v = veh[p];
	// In the simulator the user's aircraft is drawn without gear doors once over_vle is set.
	if (p == 0 && flt[0].over_vle && app_kind == APP_VOLARIN) return;
	for (int d = 0; d < 10; d++) {
		if (v.gear_door_typ[d] == 0) continue;
		GLR_PushMatrix();
		GLR_Translatef(v.gear_door_loc[d][0], v.gear_door_loc[d][1], v.gear_door_loc[d][2]);
		// Lines the hinge up with z first, so the next rotation swings the door about it.
		GLR_Rotatef(-v.gear_door_axi_rot[d], 0.0f, 1.0f, 0.0f);
		GLR_Rotatef(v.gear_door_ang_now[d], 0.0f, 0.0f, 1.0f);
		GLR_Begin(GL_QUADS);
		const float* c[4] = {v.gear_door_geo[d][0], v.gear_door_geo[d][1], v.gear_door_geo[d][2], v.gear_door_geo[d][3]};
		for (int face = 0; face < 2; face++) {
			const float* q[4] = {c[0], c[1], c[2], c[3]};
			// Reversed corners turn the second face the other way, with its own normal, so the
			// door shows from both sides.
			if (face == 1) q[0] = c[3], q[1] = c[2], q[2] = c[1], q[3] = c[0];
			float n[3];
			OGL_quad_normal(q[0], q[1], q[2], n);
			GLR_Normal3fv(n);
			const float s1 = 0.0f, s2 = 0.015625f, t1 = 0.3828125f, t2 = 0.5078125f;
			const float st[4][2] = {{s1, t1}, {s1, t2}, {s2, t2}, {s2, t1}};
			for (int k = 0; k < 4; k++) {
				GLR_TexCoord2fv(st[k]);
				GLR_Vertex3fv(q[k]);
			}
		}
		GLR_End();
		GLR_PopMatrix();
	}
}

static void airframe(int p, int mode, int night1, int night2)
{
	const veh_struct& v = veh[p];
	// Night maps need the additive texture mode, and wireframe never uses them.
	int maps = (night1 || night2) && add_env_avail && mode != 3;
	// Specular strength is carried over to later drawing, so it goes back to 0 at the end.
	if (v.is_glossy && mode != 3) OGL_setspec(manual_sum() * 0.5f);
	if (mode == 3) {
		OGL_setstate(0, 0, 3, 4, 8, 10);
		OGL_setcolorINDEX(40, 1.0f);
		glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
	} else {
		OGL_setstate(0, 1, 2, 5, 8, 10);
	}
	if (maps) {
		OGL_setstate(0, 2, 2, 4, 8, 10);
		unit1_env(1);
	}
	if (mode != 3) {
		// Parts are grouped by texture to avoid rebinding for each one. Parts 20 to 27 and 47 to
		// 52 use 426 + 4 * p, the rest 424 + 4 * p, each with its night map one number higher: for
		// p 2, 434 with 435 and 432 with 433.
		OGL_bind(426 + 4 * p, 0);
		if (night2 && add_env_avail) OGL_bind(427 + 4 * p, 1);
	}
	for (int part = 20; part <= 27; part++)
		if (have_this_part(p, part, PRESENT)) plot_plane_part(p, part);
	for (int part = 47; part <= 52; part++)
		if (have_this_part(p, part, PRESENT)) plot_plane_part(p, part);
	if (mode != 3) {
		OGL_bind(424 + 4 * p, 0);
		if (night1 && add_env_avail) OGL_bind(425 + 4 * p, 1);
	}
	for (int part = 8; part <= 72; part++) {
		// Leaves out the two groups drawn above, and parts 61 to 66, which are not drawn here.
		if ((part >= 20 && part <= 27) || (part >= 47 && part <= 52) || (part >= 61 && part <= 66)) continue;
		if (have_this_part(p, part, PRESENT)) plot_plane_part(p, part);
	}
	for (int part = 0; part <= 7; part++)
		if (have_this_part(p, part, PRESENT)) plot_plane_part(p, part);
	gear_doors(p);
	if (maps) OGL_setstate(0, 1, 2, 4, 8, 10);
	if (v.is_glossy && mode != 3) OGL_setspec(0.0f);
	if (mode == 3) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// The tip distance of the swept blade from the hub.
static float disc_radius(int p, int i)
{
	const veh_struct& v = veh[p];
	// A adds up the sideways reach of the elements and B the outward reach. Two elements of length
	// 1 swept 0 and 60 degrees give A 0.866 and B 1.5, so the radius is 1.73 rather than 2.
	float A = 0.0f, B = 0.0f;
	int els = intlim(v.els[i], 0, 10);
	for (int k = 0; k < els; k++) {
		float w = fltlim((float)(els - k), 0.0f, 1.0f);
		A += w * v.element_len[i] * sinf(v.bladesweep[i][k] * con.degtorad);
		B += w * v.element_len[i] * cosf(v.bladesweep[i][k] * con.degtorad);
	}
	return sqrtf(A * A + B * B);
}

static void prop_disc(int p, int i)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	// From inside the user's own aircraft the disc is half as opaque, to keep the view ahead
	// clear.
	float alpha = (p == 0 && !ren.view_is_external) ? 0.5f : 1.0f;
	OGL_setstate(0, 1, 3, 5, 8, 11);
	float c[4];
	OGL_index_rgba(0, alpha, c);
	GLR_Color4fv(c);
	OGL_bind(218, 0);
	GLR_PushMatrix();
	GLR_Cull(0);
	GLR_Translatef(v.Xarm[i], v.Yarm[i], v.Zarm[i]);
	GLR_Rotatef(-f.vert_nace_cant_vector[i], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-v.side_cant_init[i], 0.0f, 1.0f, 0.0f);
	// The nacelle cant is applied just for this step along the vector arm and undone afterwards.
	// It moves the hub, while the disc's tilt comes from its own cant angles.
	GLR_Translatef(0.0f, v.vectarmY, v.vectarmZ);
	GLR_Rotatef(v.side_cant_init[i], 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(f.vert_nace_cant_vector[i], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-f.vert_disc_cant_cyclic[i], -1.0f, 0.0f, 0.0f);
	GLR_Rotatef(-f.side_disc_cant_cyclic[i], 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(f.tire_rotation[i], 0.0f, 0.0f, 1.0f);
	// Coning pulls the rim in and towards -z: R 10 with a cone of 0.1 rad gives r 9.95 and z -1.0.
	float R = disc_radius(p, i), r = R * cosf(f.POINT_cone_rad[i]), z = -R * sinf(f.POINT_cone_rad[i]);
	GLR_Begin(GL_TRIANGLE_FAN);
	GLR_TexCoord2f(0.5f, 0.5f);
	GLR_Vertex3f(0.0f, 0.0f, 0.0f);
	for (int a = 0; a <= 360; a += 10) {
		GLR_TexCoord2f(0.5f + 0.5f * lookup_sin[a], 0.5f + 0.5f * lookup_cos[a]);
		GLR_Vertex3f(r * lookup_sin[a], r * lookup_cos[a], z);
	}
	GLR_End();
	GLR_Cull(1);
	GLR_PopMatrix();
}

static void engine_flame(int p, int i)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	int type = v.engn_type[i], rocket = type == 6 || type == 7;
	float rho = root0(rocket ? v.face_rocket : v.face_jet) / con.pi;
	float thro = f.CONT_thro_use[i];
	// Rocket flames grow in proportion to throttle; others go from half to full length with the
	// burner ratio.
	float L = rocket ? 30.0f * rho * thro : 15.0f * rho * (0.5f + 0.5f * f.ENGN_burner_rat[i]);
	// A rocket at throttle 0.25 has brightness 0.5. A full burner flame has 0.8 in darkness and
	// 0.2 at a light sum of 3, so it stands out at night.
	float A = rocket ? root0(thro) : f.ENGN_burner_rat[i] * (0.8f - 0.2f * manual_sum());
	int tex = 0;
	if (rocket)
		tex = 210;
	else if (type == 4 || type == 5)
		tex = v.max_mach_eff < 2.0f ? 209 : 208;
	if (type != 7) {
		draw_flame(tex, p, i, f.POINT_XYZ[i][0], f.POINT_XYZ[i][1], f.POINT_XYZ[i][2], f.vert_disc_cant_cyclic[i],
		           f.side_disc_cant_cyclic[i], 0.0f, L, rho, A);
		return;
	}
	float nb = fltlim((float)v.num_blades[i], 0.0f, 9.0f);
	// Without blades there is no flame, and the step 360 / nb would divide by zero.
	if (nb <= 0.0f) return;
	for (float a = 0.0f; a < 360.0f; a += 360.0f / nb) {
		// One flame per blade, turning with the rotor. Above 15 rad/s each gets a random angle as
		// well, which spreads the flames around the circle like a blur.
		float jump = f.POINT_tac_rad[i] > 15.0f ? (float)SYS_rand() * 360.0f / 32767.0f : 0.0f;
		draw_flame(tex, p, i, f.POINT_XYZ[i][0], f.POINT_XYZ[i][1], f.POINT_XYZ[i][2], f.vert_disc_cant_cyclic[i],
		           f.side_disc_cant_cyclic[i], a + f.tire_rotation[i] + jump, L, rho, A);
	}
}

static void thrust_points(int p)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	for (int i = 0; i < intlim(v.num_thrustpoints, 0, 8); i++) {
		// The disc appears above the same speed at which tip flames start to scatter.
		if (have_this_part(p, i, PRESENT) && f.POINT_tac_rad[i] > 15.0f) prop_disc(p, i);
		if (have_this_part(p, i, 5) && f.ENGN_burning_fuel[i] &&
		    (f.ENGN_burner_rat[i] > 0.0f || v.engn_type[i] == 6 || v.engn_type[i] == 7))
			engine_flame(p, i);
	}
}

void plot_plane_3D(int p, int mode)
{
	if (p < 0 || p >= ACF_MAX || mode < 0 || mode > 3) return;
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	int night = ren.lite_rat_on > 0.25f;
	int night1 = night && v.has_litemap_tex_1 && mode != 3;
	int night2 = night && v.has_litemap_tex_2 && mode != 3;
	int full = mode == 1 || mode == 2;
	// The aircraft editor draws no shadow, flames, discs or force arrows.
	int sim = app_kind == APP_VOLARIN;
	// Comes before the push below because the shadow lies in world axes.
	if (full && sim) draw_shadow(p, mode);
	// In mode 2 the caller's frame is used as it is; the pop at the end has the same condition to
	// keep the stack balanced.
	if (mode != 2) {
		GLR_PushMatrix();
		GLR_Translatef((float)f.dob_x, (float)f.dob_y, (float)f.dob_z);
		GLR_Rotatef(-f.psi, 0.0f, 1.0f, 0.0f);
		GLR_Rotatef(-f.the, -1.0f, 0.0f, 0.0f);
		GLR_Rotatef(-f.phi, 0.0f, 0.0f, 1.0f);
	}
	if (full) cockpit_object(p, night);
	if (mode != 0) airframe(p, mode, night1, night2);
	if (mode != 3) aircraft_lights(p);
	if (full && sim && p == 0 && stg.jato_on) {
		// Length and radius follow the root of the thrust: 10000 gives a flame 1.0 long with
		// radius 0.1. Engine -1 marks it as belonging to no engine.
		float s = root0(v.jato_thrust);
		draw_flame(211, p, -1, 0.0f, v.jato_Y, v.jato_Z, v.jato_theta, 0.0f, 0.0f, 0.01f * s, 0.001f * s, 1.0f);
	}
	if (full && sim) thrust_points(p);
	// Does not depend on mode; scn.vis_math_level decides which arrows appear. It runs before the
	// pop because the arrows are in aircraft axes.
	if (p == 0 && sim) force_pass();
	if (mode != 2) GLR_PopMatrix();
}
