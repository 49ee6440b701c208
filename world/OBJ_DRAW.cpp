// Compiling and drawing object models, and their per-frame commands.
#include "world/OBJ_DRAW.h"

#include <cmath>
#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "world/PUFFS.h"
#include "graphics/HL_LITES.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"

// Whether the model's day texture, and its night texture on unit 1, take part in this call.
static int use_tex1, use_tex2;
// The last state code acted on by OBJ_setstate.
static int current_state;
// The film corner the next movie vertex takes; it runs on across quads and frames.
static int corner = -1;


void OBJ_setstate(int new_state)
{
	if (new_state == current_state) return;
	if (new_state == 0) OGL_setstate(0, 0, 3, 7, 8, 10);
	else if (new_state == 2 || !use_tex1) OGL_setstate(0, 0, 2, 7, 8, 10);
	else if (!use_tex2) OGL_setstate(0, 1, 2, 7, 8, 10);
	else OGL_setstate(0, 2, 2, 7, 8, 10);
	current_state = new_state;
}

void OBJ_forget_state() { current_state = 0; }

static const vec_act_struct& entry(int M, int L, int C)
{
	return vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act[(size_t)C];
}

int cmd_is_DIS(int M, int L, int C)
{
	switch (entry(M, L, C).act) {
	case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 13: case 15: case 17:
	case 19: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
	case 30: case 31: case 32: case 33: case 35:
		return 1;
	default: return 0;
	}
}

int cmd_is_ACT(int M, int L, int C)
{
	int a = entry(M, L, C).act;
	switch (a) {
	case 1: case 5: case 6: case 7: case 8: case 14: case 16: case 18: case 20: return 1;
	case OBJ_normal: return C >= 1 && entry(M, L, C - 1).act == OBJ_quad_hard;
	case OBJ_vertex:
		for (int k = 2; k <= 5; k++)
			if (C >= k && entry(M, L, C - k).act == OBJ_quad_hard) return 1;
		return 0;
	default: return 0;
	}
}

// ------------------------------------------------------------------ blink rules and film

int OBJ_light_colour(const float rgb[3], float x, float z, float time, float out[3])
{
	float r = rgb[0], g = rgb[1], b = rgb[2];
	out[0] = r, out[1] = g, out[2] = b;
	if (r < 0.0f) {  // flashing, phased by z
		long n = std::lround((double)z + 10.0 * time);
		out[0] = -r, out[1] = -g, out[2] = -b;
		return n % 10 == 0;
	}
	if (r <= 1.0f) return 1;
	if (std::fabs(r - 9.9f) < 0.01f) {  // pulsing red, phased by x
		out[0] = 0.5f + 0.5f * std::sin(4.0f * (time + x));
		out[1] = out[2] = 0.0f;
		return 1;
	}
	if (std::fabs(r - 9.8f) < 0.01f) {  // strobe, phased by x
		long n = std::lround((double)x + 10.0 * time);
		out[0] = out[1] = out[2] = 1.0f;
		return n % 10 == 0;
	}
	if (std::fabs(r - 9.7f) < 0.01f) {  // traffic light: 4 s green, 2 s yellow, 4 s red
		long k = (long)std::trunc((double)time + x) % 10;
		if (k < 4) out[0] = 0.0f, out[1] = 1.0f, out[2] = 0.0f;
		else if (k < 6) out[0] = 1.0f, out[1] = 1.0f, out[2] = 0.0f;
		else out[0] = 1.0f, out[1] = 0.0f, out[2] = 0.0f;
	}
	return 1;
}

int OBJ_film_frame(float time)
{
	long k = std::lround(3.0 * time) % 40;
	if (k < 0) return 0;
	return k > 34 ? 34 : (int)k;
}

// ------------------------------------------------------------------ compile and draw

static void closing_reset()
{
	const float amb[4] = {0.2f, 0.2f, 0.2f, 1.0f}, dif[4] = {0.8f, 0.8f, 0.8f, 1.0f};
	const float zero[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	glMaterialfv(GL_FRONT, GL_AMBIENT, amb);
	glMaterialfv(GL_FRONT, GL_DIFFUSE, dif);
	glMaterialfv(GL_FRONT, GL_SPECULAR, zero);
	glMaterialfv(GL_FRONT, GL_EMISSION, zero);
	glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
	glShadeModel(GL_SMOOTH);
	glEnable(GL_CULL_FACE);
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_TRUE);
}

// The state every compile and every draw starts from; binds only when drawing.
static void shared_preparation(const vec_mod_struct& m, int nite, int bind)
{
	auto loaded = [](int id) { return id >= 0 && id <= TEX_ID_MAX && ren.tex_vram[id] > 0; };
	use_tex1 = loaded(m.tex1);
	use_tex2 = loaded(m.tex2) && nite && add_env_avail;
	OBJ_setstate(0);
	if (use_tex1) {
		OGL_setstate(0, 1, 2, 5, 8, 10);
		if (bind) OGL_bind(m.tex1, 0);
	}
	if (use_tex2) {
		OGL_setstate(0, 2, 2, 5, 8, 10);
		if (bind) OGL_bind(m.tex2, 1);
	}
}

static void material(GLenum what, const float* d)
{
	const float c[4] = {d[0], d[1], d[2], 1.0f};
	glMaterialfv(GL_FRONT, what, c);
}

static void tex_coord(float s, float t)
{
	if (!use_tex2 || num_texes == 1) {
		glTexCoord2f(s, t);
		return;
	}
	if (num_texes < 2 || num_texes > 4 || !glMultiTexCoord2fARB_ptr) return;
	for (int u = 0; u < num_texes; u++) glMultiTexCoord2fARB_ptr(GL_TEXTURE0_ARB + u, s, t);
}

static void begin_primitive(int code, GLenum mode)
{
	OBJ_setstate(code);
	glBegin(mode);
}

// One entry of the display pass.
static void display_entry(const vec_act_struct& a)
{
	const float* d = a.dat;
	switch (a.act) {
	case 2: begin_primitive(2, GL_LINES); break;
	case 3: begin_primitive(3, GL_TRIANGLES); break;
	case 4: begin_primitive(4, GL_QUADS); break;
	case 5: begin_primitive(5, GL_QUADS); break;
	case 9: begin_primitive(9, GL_POLYGON); break;
	case 10: begin_primitive(10, GL_QUAD_STRIP); break;
	case 11: begin_primitive(11, GL_TRIANGLE_STRIP); break;
	case 12: begin_primitive(12, GL_TRIANGLE_FAN); break;
	case 13: glNormal3fv(d); break;
	case 15:
		OGL_setcolorRGBA(d[3], d[4], d[5], 0.5f, 0);
		glVertex3fv(d);
		break;
	case 17:
		tex_coord(d[3], d[4]);
		glVertex3fv(d);
		break;
	case 19: case 21: glEnd(); break;
	case 22: glShadeModel(GL_FLAT); break;
	case 23: glShadeModel(GL_SMOOTH); break;
	case 24: material(GL_AMBIENT, d); break;
	case 25: material(GL_DIFFUSE, d); break;
	case 26: material(GL_SPECULAR, d); break;
	case 27: material(GL_EMISSION, d); break;
	case 28: glMaterialf(GL_FRONT, GL_SHININESS, d[0]); break;
	case 29: glDisable(GL_DEPTH_TEST); glDepthMask(GL_FALSE); break;
	case 30: glEnable(GL_DEPTH_TEST); glDepthMask(GL_TRUE); break;
	case 31: glDisable(GL_CULL_FACE); break;
	case 32: glEnable(GL_CULL_FACE); break;
	case 33:
		OGL_poly_offset((int)d[0]);
		glDepthMask(d[0] > 0.0f ? GL_FALSE : GL_TRUE);
		break;
	case 35: closing_reset(); break;
	default: break;
	}
}

// ------------------------------------------------------------------ small levels sent directly
//
// The software renderer takes tens of microseconds to start any display list, many times what
// the few quads of a small level cost sent directly. A small level keeps a copy of its display
// commands and sends them in place of its list, right after the state every draw starts from
// (shared_preparation), as the list was compiled: they then give what the list gives, as long
// as the textures in use and the colour the state changes set are those it was compiled under
// (the list keeps the colour of its compile). A level that colours its vertices (by the
// lighting of the moment), changes state or opens a primitive within a primitive, or leaves
// one open stays with its list.

static int direct_on = 1;
static int direct_sent;         // levels sent directly since it was last read
const size_t direct_max = 256;  // display commands of a level sent directly, at most

void OBJ_set_direct(int on) { direct_on = on; }

int OBJ_direct_sent()
{
	int n = direct_sent;
	direct_sent = 0;
	return n;
}

static int begins_primitive(int act) { return (act >= 2 && act <= 5) || (act >= 9 && act <= 12); }

static int direct_commands_ok(const std::vector<vec_act_struct>& dis)
{
	if (dis.size() > direct_max) return 0;
	int open = 0;
	for (const vec_act_struct& a : dis) {
		if (begins_primitive(a.act)) {
			if (open) return 0;
			open = 1;
			continue;
		}
		switch (a.act) {
		case OBJ_normal:
		case OBJ_vertex: break;
		case OBJ_line_vertex: return 0;
		case OBJ_end_line:
		case OBJ_end_poly:
			if (!open) return 0;
			open = 0;
			break;
		default:
			if (open) return 0;
			break;
		}
	}
	return !open;
}

static int textures_in_use() { return 1 + (use_tex1 ? 1 : 0) + (use_tex2 ? 2 : 0); }

// Sends the level's copy in place of its list; 0 when it must go from the list.
static int send_direct(const vec_lod_struct& l, int nite)
{
	int slot = nite ? 1 : 0;
	if (!direct_on || l.dis_use[slot] == 0 || l.dis_use[slot] != textures_in_use()) return 0;
	float c[4];
	OGL_index_rgba(43, 1.0f, c);
	if (std::memcmp(c, l.dis_rgba[slot], sizeof c) != 0) return 0;
	// The list leaves what the code knows of the state as it found it.
	int state = current_state, texes = num_texes;
	for (const vec_act_struct& a : l.vec_dis) display_entry(a);
	current_state = state, num_texes = texes;
	direct_sent++;
	return 1;
}

static void compile_level(int M, int L, int nite)
{
	const vec_mod_struct& m = vec_mod[(size_t)M];
	shared_preparation(m, nite, 0);
	GLuint id = glGenLists(1);
	vec_lod_struct& l = vec_mod[(size_t)M].vec_lod[(size_t)L];
	if (nite) l.dl_nit = (int)id;
	else l.dl_day = (int)id;
	std::vector<vec_act_struct> dis;
	glNewList(id, GL_COMPILE);
	for (int C = 0; C < (int)l.vec_act.size(); C++)
		if (cmd_is_DIS(M, L, C)) {
			display_entry(l.vec_act[(size_t)C]);
			dis.push_back(l.vec_act[(size_t)C]);
		}
	glEndList();
	int slot = nite ? 1 : 0;
	l.dis_use[slot] = 0;
	// Without the day texture the state the list starts from is not set whole (see OBJ_setstate).
	if (use_tex1 && direct_commands_ok(dis)) {
		l.dis_use[slot] = textures_in_use();
		OGL_index_rgba(43, 1.0f, l.dis_rgba[slot]);
		l.vec_dis.swap(dis);
	}
	if (l.dis_use[0] == 0 && l.dis_use[1] == 0) std::vector<vec_act_struct>().swap(l.vec_dis);
	if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
}

// ------------------------------------------------------------------ per-frame pass

static void light_begin() { util_point_lite_init(0); }

static void light_point(int M, int C, const float* d, float x, float z)
{
	float rgb[3];
	if (!OBJ_light_colour(d + 3, x, z, mnw.totl_time, rgb)) return;
	if (flt_seedrand(0.0f, 1.0f, M) > ren.lite_rat_on) return;
	OGL_setcolorRGBA(rgb[0], rgb[1], rgb[2], flt_seedrand(0.35f, 1.0f, M + C), 1);
	if (ren.tex_lites) {
		float dx = ren.x_matrix + d[0], dy = ren.y_matrix + d[1], dz = ren.z_matrix + d[2];
		float h = 2.0f * ren.size_mult * std::pow(dx * dx + dy * dy + dz * dz, 0.35f);
		glPushMatrix();
		glTranslatef(d[0], d[1], d[2]);
		if (ren.matrix_is_tilted) {
			glRotatef(ren.phi_matrix, 0, 0, 1);
			glRotatef(ren.the_matrix, -1, 0, 0);
			glRotatef(ren.psi_matrix, 0, 1, 0);
		}
		glRotatef(-ren.final_psi, 0, 1, 0);
		glRotatef(-ren.final_the, -1, 0, 0);
		glBegin(GL_QUADS);
		const float cx[4] = {-h, -h, h, h}, cy[4] = {-h, h, h, -h};
		for (int k = 0; k < 4; k++) {
			glTexCoord2f(reg_st[k][0], reg_st[k][1]);
			glVertex3f(cx[k], cy[k], 0.0f);
		}
		glEnd();
		glPopMatrix();
		return;
	}
	if (ren.size_prv != 2.0f) {
		ren.size_prv = 2.0f;
		glEnd();
		glPointSize(2.0f);
		glBegin(GL_POINTS);
	}
	glVertex3f(d[0], d[1], d[2]);
}

static void movie_vertex(const float* d, int nite)
{
	if (!nite || !glMultiTexCoord2fARB_ptr) {
		glTexCoord2f(d[3], d[4]);
		glVertex3fv(d);
		return;
	}
	int frame = OBJ_film_frame(mnw.totl_time);
	float s0 = (float)(frame % 5) * 204.0f / 1024.0f, t0 = (float)(frame / 5) * 146.0f / 1024.0f;
	float s1 = s0 + 0.19921875f, t1 = t0 + 0.142578125f;
	corner = (corner + 1) % 4;
	const float s[4] = {s1, s1, s0, s0}, t[4] = {t1, t0, t0, t1};
	glMultiTexCoord2fARB_ptr(GL_TEXTURE0_ARB, d[3], d[4]);
	glMultiTexCoord2fARB_ptr(GL_TEXTURE1_ARB, s[corner], t[corner]);
	glVertex3fv(d);
}

static void per_frame_pass(int M, int L, float x, float y, float z, float psi, int nite,
                           int check_elev)
{
	const std::vector<vec_act_struct>& v = vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act;
	if (nite && ren.tex_lites) {
		ren.x_matrix = x - ren.view_xyz[0];
		ren.y_matrix = y - ren.view_xyz[1];
		ren.z_matrix = z - ren.view_xyz[2];
		ren.the_matrix = 0.0f;
		ren.phi_matrix = 0.0f;
		ren.psi_matrix = psi;
		ren.matrix_is_tilted = psi != 0.0f;
	}
	for (int C = 0; C < (int)v.size(); C++) {
		const float* d = v[(size_t)C].dat;
		switch (v[(size_t)C].act) {
		case OBJ_light: if (nite) light_begin(); break;
		case OBJ_light_vertex: if (nite) light_point(M, C, d, x, z); break;
		case OBJ_end_light:
			if (nite && !ren.tex_lites) {
				glEnd();
				glPointSize(1.0f);
			}
			break;
		case OBJ_quad_movie:
			if (nite) {
				OGL_setstate(0, 2, 2, 6, 8, 10);
				OGL_bind(363, 1);
			} else {
				OGL_setstate(0, 1, 2, 6, 8, 10);
			}
			glBegin(GL_QUADS);
			break;
		case OBJ_movie_vertex: movie_vertex(d, nite); break;
		case OBJ_end_movie: glEnd(); break;
		case OBJ_smoke_black:
		case OBJ_smoke_white:
			if (mnw.puff05) poly_puff(M, L, C, x, y, z, psi);
			break;
		case OBJ_quad_hard:
			if (check_elev) poly_hard(M, L, C, x, y, z, psi);
			break;
		default: break;
		}
	}
}

void plot_build_obj(int M, int L, float x, float y, float z, float psi, float the, float phi,
                    int nite, int DL_type, int check_elev)
{
	if (M < 0 || M >= (int)vec_mod.size()) return;
	const vec_mod_struct& m = vec_mod[(size_t)M];
	if (DL_type == 0) {
		if (L >= 0 && L < (int)m.vec_lod.size()) compile_level(M, L, nite);
		return;
	}
	// The level whose range holds the viewer's distance; the last such level wins.
	float dx = x - ren.view_xyz[0], dy = y - ren.view_xyz[1], dz = z - ren.view_xyz[2];
	float dis_sqr = M == veh[0].cockpit_M ? 0.0f : dx * dx + dy * dy + dz * dz;
	int lod = -1;
	for (int k = 0; k < (int)m.vec_lod.size(); k++)
		if (m.vec_lod[(size_t)k].dis_near_sqr <= dis_sqr && dis_sqr <= m.vec_lod[(size_t)k].dis_far_sqr)
			lod = k;
	if (lod < 0) return;

	glPushMatrix();
	glTranslatef(x, y, z);
	// Stand the model upright on the curved planet at its distance from the local origin.
	glRotatef(x * ren.deg_per_mtr_x, 0, 0, -1);
	glRotatef(z * ren.deg_per_mtr_z, 1, 0, 0);
	glRotatef(psi, 0, -1, 0);
	glRotatef(the, 1, 0, 0);
	glRotatef(phi, 0, 0, -1);
	shared_preparation(m, nite, 1);
	const vec_lod_struct& l = m.vec_lod[(size_t)lod];
	if (!send_direct(l, nite)) glCallList((GLuint)(nite ? l.dl_nit : l.dl_day));
	if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
	per_frame_pass(M, lod, x, y, z, psi, nite, check_elev);
	glPopMatrix();
	closing_reset();
}

// ------------------------------------------------------------------ smoke and hard quads

void poly_puff(int M, int L, int C, float x, float y, float z, float psi)
{
	const vec_act_struct& a = entry(M, L, C);
	float xo = a.dat[0], yo = a.dat[1], zo = a.dat[2], size = a.dat[3];
	int kind = a.act == OBJ_smoke_black ? 14 : 11;
	float p = psi * con.degtorad, c = std::cos(p), s = std::sin(p);
	spawn_puff(x + xo * c - zo * s, y + yo, z + zo * c + xo * s, 0.0f, size, 0.0f, size, kind, 1.0f);
}

void poly_hard(int M, int L, int C, float x, float y, float z, float psi)
{
	if (net.getting_terrain) return;
	const std::vector<vec_act_struct>& v = vec_mod[(size_t)M].vec_lod[(size_t)L].vec_act;
	if (C < 0 || C + 5 >= (int)v.size()) return;
	const float* P[4];
	for (int k = 0; k < 4; k++) {
		if (v[(size_t)C + 2 + (size_t)k].act != OBJ_vertex) return;
		P[k] = v[(size_t)C + 2 + (size_t)k].dat;
	}
	// The aircraft in the instance's own frame: the heading turned back.
	float dx = (float)flt[0].dob_x - x, dz = (float)flt[0].dob_z - z;
	float p = psi * con.degtorad, c = std::cos(p), s = std::sin(p);
	float px = dx * c + dz * s, pz = -dx * s + dz * c;
	for (int k = 0; k < 4; k++) {
		const float* a = P[k];
		const float* b = P[(k + 1) % 4];
		if (!inside_cw_reg(a[0], a[2], b[0], b[2], px, pz, 0.0f)) return;
	}
	env.over_obs = 1;
	env.obj_y_top = y + P[0][1];
	env.surf_tex = 156;
}
