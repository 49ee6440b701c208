// Pathway display and cameras: the frame is worked out first, then drawn in its own viewport,
// and the panel's 2-D projection is put back.
#include "panel/p_hits.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "flight/ELEC_bus.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_hud.h"
#include "panel/p_inline.h"
#include "panel/p_mouse.h"
#include "render/hl_scene.h"

namespace {

const float steer_x = 0.0f, steer_y = -62.0f;  // centre of the weapon camera's steering box

bool is_guided(int t) { return t == 14 || t == 21; }

// Land-use classes of water.
bool wet(int i, int j) { return landuse[i][j] == 14 || landuse[i][j] == 15; }

// A cell is water when any corner is; the last grid column has no far corners and is land.
int cell_class(int i, int j)
{
	int p = env.planet == 1 ? 1 : 0;
	if (i < 0 || j < 0 || i + 1 > regn_imax[p] || j + 1 > regn_jmax[p]) return 0;
	if (i + 1 >= REGION_IDIM || j + 1 >= REGION_JDIM) return 0;
	return (wet(i, j) || wet(i, j + 1) || wet(i + 1, j + 1) || wet(i + 1, j)) ? 1 : 0;
}

void build_strips(HITS_frame* f)
{
	for (int t = 0; t < 2; t++) {
		f->strips[t].clear();
		for (int j = f->j1; j < f->j2; j++) {
			bool open = false;
			for (int i = f->i1; i <= f->i2; i++) {
				int c = cell_class(i, j);
				if (c != t && !open) continue;
				if (!open) f->strips[t].push_back({j, {}});
				open = true;
				f->strips[t].back().i.push_back(i);
				if (c != t) open = false;
			}
		}
	}
}

void build_runways(HITS_frame* f)
{
	f->runways.clear();
	for (int l = 0; l <= apt_lcl_max && l < 300; l++) {
		int w = apt_lcl_to_wrl[l];
		if (w < 0 || w >= (int)vec_apt.size()) continue;
		const vec_apt_struct& a = vec_apt[w];
		for (int r = (int)a.rwy.size() - 1; r >= 0; r--) {
			const vec_rwy_struct& rw = a.rwy[r];
			if (rw.num_str[0] == 'x' || rw.surf_tex == 177) continue;
			if (rw.geo_ind < 0 || rw.geo_ind >= (int)vec_rwy_geo.size()) continue;
			const auto& pol = vec_rwy_geo[rw.geo_ind].vec_rwy_pol;
			if (pol.empty()) continue;
			const auto &P0 = pol.front(), &Pn = pol.back();
			float cx = (P0.xyz[0][0] + Pn.xyz[1][0]) / 2, cz = (P0.xyz[0][2] + Pn.xyz[1][2]) / 2;
			float semilen = 0.55f * rw.len;
			if (cx < f->x1 - semilen || cx > f->x2 + semilen || cz < f->z1 - semilen || cz > f->z2 + semilen)
				continue;
			HITS_runway q;
			const float* c[4] = {P0.xyz[0], Pn.xyz[0], Pn.xyz[1], P0.xyz[1]};
			for (int k = 0; k < 4; k++)
				for (int n = 0; n < 3; n++) q.p[k][n] = c[k][n];
			float rep = rw.width > 0 ? std::floor(rw.len / rw.width) : 1.0f;
			q.repeats = std::isfinite(rep) && rep >= 1.0f ? rep : 1.0f;
			f->runways.push_back(q);
		}
	}
}

}  // namespace

int HITS_followed_weapon()
{
	int bomb_en = -1;
	for (int w = 0; w < 24; w++) {
		const auto& p = veh[0].wpn[w];
		if (wpn_can_exist(0, w) && is_guided(p.type) && !(p.free_flyer && p.action_mode)) bomb_en = w;
	}
	for (int w = 0; w < 24; w++) {
		const auto& p = veh[0].wpn[w];
		if (wpn_can_exist(0, w) && is_guided(p.type) && p.free_flyer && p.action_mode == 1) bomb_en = w;
	}
	return bomb_en;
}

void HITS_steer(int w)
{
	if (w < 0 || w > 23 || !mnw.now_dragging || ins_size <= 0.0f) return;
	float mx = (mnw.mx - mnw.win_x) / ins_size, my = (mnw.my - mnw.win_y) / ins_size;
	if (mx < steer_x - 15 || mx > steer_x + 15 || my < steer_y - 15 || my > steer_y + 15) return;
	veh[0].wpn[w].rudd_rat = fltlim((mx - steer_x) / 9.0f, -1.0f, 1.0f);
	veh[0].wpn[w].elev_rat = -fltlim((my - steer_y) / 9.0f, -1.0f, 1.0f);
}

void HITS_extent(float* dx, float* dy, float* yc)
{
	int camera = ins_type == 435 || ins_type == 589;
	*dx = camera ? 74.0f : 83.0f;
	*dy = camera ? 64.0f : 83.0f;
	*yc = camera ? 7.0f : 0.0f;
}

void HITS_build(HITS_frame* f)
{
	f->drawn = 0;
	f->weapon = -1;
	if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
	// The scene's own light, not the cockpit's flood: the picture is of the world outside, and
	// by night it showed a daylit runway under a blue sky.
	float scene = (SCN_scene_light(0) + SCN_scene_light(1) + SCN_scene_light(2)) / 3.0f;
	if (!std::isfinite(scene)) scene = 1.0f;
	const float day_lite = 0.99f * scene;
	f->is_camera = ins_type == 435 || ins_type == 589;
	f->is_nitevis = f->is_camera && day_lite < 0.5f;
	if (ins_type == 435) {
		if (!stg.bom_armed) return;
		f->weapon = HITS_followed_weapon();
		if (f->weapon < 0) return;
	}
	f->drawn = 1;
	HITS_extent(&f->dx, &f->dy, &f->yc);
	// At least 10 m, so that the far plane stays beyond the near one.
	float vis = f->is_camera ? fltlim(atm.vis_sky, 10.0f, 7.0f * con.nmtomtrs) : 7.0f * con.nmtomtrs;
	if (!std::isfinite(vis)) vis = 7.0f * con.nmtomtrs;
	f->vis = vis;
	f->fog_start = 0.5f * vis, f->fog_end = vis;
	f->bak1 = 1.5f * vis, f->bak2 = 0.6f * vis, f->clip = 2.0f * vis;
	float brt = ren.ins_brt * (f->is_camera ? day_lite : fltlim(scene, 0.0f, 1.0f));
	f->sky[0] = 0.7f * brt, f->sky[1] = 0.8f * brt, f->sky[2] = brt;
	f->light[0] = f->light[1] = f->light[2] = brt, f->light[3] = 1.0f;
	if (f->is_nitevis) {
		f->sky[0] = f->sky[2] = 0.0f, f->sky[1] = ren.ins_brt;
		f->light[0] = f->light[2] = 0.0f, f->light[1] = ren.ins_brt;
	}
	f->noise_col = f->is_nitevis ? 44 : 43;
	int gi, gj;
	double gx, gz;
	if (f->weapon >= 0) {
		const auto& w = veh[0].wpn[f->weapon];
		gi = w.i, gj = w.j, gx = w.x, gz = w.z;
		f->eye[0] = w.x, f->eye[1] = w.y, f->eye[2] = w.z;
		f->phi = w.phi_wrl, f->the = w.the_wrl, f->psi = w.psi_wrl;
	} else {
		gi = flt[0].i, gj = flt[0].j, gx = flt[0].dob_x, gz = flt[0].dob_z;
		for (int n = 0; n < 3; n++) f->eye[n] = ren.view_xyz[n];
		f->phi = flt[0].phi, f->the = flt[0].the, f->psi = flt[0].psi;
	}
	gx = std::isfinite(gx) ? std::fmax(std::fmin(gx, 1e9), -1e9) : 0.0;
	gz = std::isfinite(gz) ? std::fmax(std::fmin(gz, 1e9), -1e9) : 0.0;
	HUD_view_dims(gi, gj, (int)gx, (int)gz, &f->i1, &f->j1, &f->i2, &f->j2, &f->x1, &f->z1, &f->x2, &f->z2,
	              f->psi, 1.1f * vis);
	build_strips(f);
	build_runways(f);
}

namespace {

void draw_backdrop(const HITS_frame& f)
{
	OGL_setstate(1, 0, 3, 0, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	if (ren.night_vision_on)
		glColor4f(0.0f, fltlim(f.sky[0] + f.sky[1] + f.sky[2], 0.0f, 1.0f), 0.0f, ren.current_alpha);
	else
		glColor4f(f.sky[0], f.sky[1], f.sky[2], ren.current_alpha);
	glDepthFunc(GL_ALWAYS);
	float b1 = f.bak1, b2 = f.bak2;
	const float yz[9][2] = {{-b2, b1}, {-b1, b2}, {-b1, -b2}, {-b2, -b1}, {0, -b1},
	                        {b2, -b1}, {b1, -b2}, {b1, b2},   {b2, b1}};
	glBegin(GL_QUAD_STRIP);
	for (auto& p : yz) {
		glVertex3f(2 * b1, p[0], p[1]);
		glVertex3f(-2 * b1, p[0], p[1]);
	}
	glEnd();
	glDepthFunc(GL_LEQUAL);
}

void draw_terrain(const HITS_frame& f)
{
	OGL_setstate(0, 1, 2, 0, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	float fog[4] = {f.sky[0], f.sky[1], f.sky[2], 1.0f};
	glFogfv(GL_FOG_COLOR, fog);
	glFogf(GL_FOG_START, f.fog_start);
	glFogf(GL_FOG_END, f.fog_end);
	static const float sinlat = std::sin(30.0f * 0.0174532925f), coslat = std::cos(30.0f * 0.0174532925f);
	static const float sindir = sinlat * coslat, cosdir = coslat * coslat;
	float pos[4] = {sindir, cosdir, sinlat, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, f.light);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, f.light);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
	const int tex[2] = {196, 197};
	for (int t = 0; t < 2; t++) {
		OGL_bind(tex[t], 0);
		for (const auto& s : f.strips[t]) {
			glBegin(GL_TRIANGLE_STRIP);
			for (int i : s.i) {
				glNormal3fv(planenrml[i][s.j]);
				glTexCoord2f((float)i, 0.0f);
				glVertex3fv(planexyz[i][s.j]);
				glNormal3fv(planenrml[i][s.j + 1]);
				glTexCoord2f((float)i, 1.0f);
				glVertex3fv(planexyz[i][s.j + 1]);
			}
			glEnd();
		}
	}
}

void draw_runways(const HITS_frame& f)
{
	OGL_setstate(1, 1, 2, 0, 9, 11);
	// Unlit, so in the picture's light by hand: a runway in the day's full colour stood out of
	// the night around it.
	float c[4];
	OGL_index_rgba(43, 1.0f, c);
	glColor4f(c[0] * f.light[0], c[1] * f.light[1], c[2] * f.light[2], c[3] > 0.99f ? 1.0f : c[3]);
	OGL_bind(163, 0);
	glBegin(GL_QUADS);
	for (const HITS_runway& r : f.runways) OGL_3dquad_st(r.p[0], r.p[1], r.p[2], r.p[3], 0, 0, 1, r.repeats);
	glEnd();
}

void draw_camera_overlay(const HITS_frame& f)
{
	float r1 = rand() / 32767.0f, r2 = rand() / 32767.0f, r3 = rand() / 32767.0f, r4 = rand() / 32767.0f;
	float s1 = r1, s2 = s1 + 1 + r2, t1 = r3, t2 = t1 + 1 + r4;
	float k = ins_size, dx = f.dx * k, lo = (f.yc - f.dy) * k, hi = (f.yc + f.dy) * k;
	OGL_2dquad(223, f.noise_col, 0.2f, -dx, lo, s1, t1, -dx, hi, s1, t2, dx, hi, s2, t2, dx, lo, s2, t1, 1, 5);
	plot_ins_overlay(0, f.yc, 0, 0, 1, 0, 0, 1);
}

}  // namespace

namespace {

// The display's last picture, kept once two frames in a row would draw the same one, and put
// back in its place for as long as nothing it is drawn from changes: standing still, the
// terrain, runways and sky of the view are drawn once rather than every frame. A picture that
// changes every frame is never read back, so a moving view costs no more than before.
struct hits_still {
	std::vector<unsigned char> key, last_key;
	std::vector<unsigned char> rgba;
	GLint vp[4];
	int kept;
};

template <class T>
void key_add(std::vector<unsigned char>* key, const T* v, size_t n)
{
	const unsigned char* b = reinterpret_cast<const unsigned char*>(v);
	key->insert(key->end(), b, b + n * sizeof(T));
}

// Everything the display's picture is drawn from: the frame, the drawing state it reads, the
// viewport, and the terrain points its strips use.
void hits_key(const HITS_frame& f, const GLint vp[4], std::vector<unsigned char>* key)
{
	key->clear();
	int ints[] = {f.drawn, f.is_camera, f.is_nitevis, f.weapon, f.i1, f.j1, f.i2, f.j2, f.noise_col,
	              ren.night_vision_on, vp[0], vp[1], vp[2], vp[3]};
	float floats[] = {f.dx, f.dy, f.yc, f.vis, f.fog_start, f.fog_end, f.bak1, f.bak2, f.clip,
	                  f.sky[0], f.sky[1], f.sky[2], f.light[0], f.light[1], f.light[2], f.light[3],
	                  f.x1, f.z1, f.x2, f.z2, ren.current_alpha};
	// The eye and attitude to 2 cm and 0.01 degree, far below a pixel of the small display:
	// an aircraft standing with its engines running shakes by less, and draws the same picture.
	double view[] = {std::round(f.eye[0] / 0.02), std::round(f.eye[1] / 0.02), std::round(f.eye[2] / 0.02),
	                 std::round(f.phi / 0.01), std::round(f.the / 0.01), std::round(f.psi / 0.01)};
	key_add(key, view, sizeof view / sizeof view[0]);
	key_add(key, ints, sizeof ints / sizeof ints[0]);
	key_add(key, floats, sizeof floats / sizeof floats[0]);
	for (int t = 0; t < 2; t++)
		for (const auto& st : f.strips[t]) {
			key_add(key, &st.j, 1);
			for (int i : st.i) {
				key_add(key, &i, 1);
				key_add(key, planexyz[i][st.j], 3), key_add(key, planexyz[i][st.j + 1], 3);
				key_add(key, planenrml[i][st.j], 3), key_add(key, planenrml[i][st.j + 1], 3);
			}
		}
	key_add(key, f.runways.data(), f.runways.size());
}

// Puts the kept picture back over the viewport: plain pixels, no texture, blending or depth.
void hits_put_back(const hits_still& h)
{
	OGL_setstate(1, 0, 3, 4, 9, 11);
	// The viewport is the display's: its lower-left corner is (-1, -1) under unit matrices.
	glMatrixMode(GL_PROJECTION);
	glPushMatrix();
	glLoadIdentity();
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glLoadIdentity();
	glRasterPos2f(-1.0f, -1.0f);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glDrawPixels(h.vp[2], h.vp[3], GL_RGBA, GL_UNSIGNED_BYTE, h.rgba.data());
	glPopMatrix();
	glMatrixMode(GL_PROJECTION);
	glPopMatrix();
	glMatrixMode(GL_MODELVIEW);
}

void hits_keep(hits_still* h, const GLint vp[4])
{
	for (int k = 0; k < 4; k++) h->vp[k] = vp[k];
	h->rgba.resize((size_t)vp[2] * (size_t)vp[3] * 4);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(vp[0], vp[1], vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, h->rgba.data());
	h->kept = 1;
}

// One kept picture per display slot.
hits_still hits_kept[300];

}  // namespace

void update_HITS()
{
	static HITS_frame f;
	HITS_build(&f);
	if (!f.drawn) return;
	if (f.weapon >= 0) HITS_steer(f.weapon);
	float k = ins_size;
	OGL_viewport(3, -1, -1, 1, 1, mnw.win_x - f.dx * k, mnw.win_y + (f.yc - f.dy) * k, mnw.win_x + f.dx * k,
	             mnw.win_y + (f.yc + f.dy) * k, 1.0f, f.clip, 1.0f);
	GLint vp[4] = {0, 0, 0, 0};
	glGetIntegerv(GL_VIEWPORT, vp);
	hits_still& h = hits_kept[intlim(ins_index, 0, 299)];
	h.key.swap(h.last_key);
	hits_key(f, vp, &h.key);
	int same = h.key == h.last_key && vp[2] > 0 && vp[3] > 0;
	if (!same) h.kept = 0;
	if (h.kept) {
		hits_put_back(h);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		if (f.is_camera) draw_camera_overlay(f);
		return;
	}
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	// The backdrop's band and the terrain strips are seen from either side: no face culling
	// inside the display, the panel's setting put back after it.
	GLboolean culled = glIsEnabled(GL_CULL_FACE);
	glDisable(GL_CULL_FACE);
	glRotatef(f.phi, 0, 0, 1);
	glRotatef(f.the, -1, 0, 0);
	draw_backdrop(f);
	glRotatef(f.psi, 0, 1, 0);
	glTranslatef(-f.eye[0], -f.eye[1], -f.eye[2]);
	draw_terrain(f);
	draw_runways(f);
	glPopMatrix();
	if (culled) glEnable(GL_CULL_FACE);
	if (same) hits_keep(&h, vp);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	if (f.is_camera) draw_camera_overlay(f);
}
