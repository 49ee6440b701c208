// Attitude indicators: the flat horizons (card slid by pitch and turned by roll), the two
// sphere kinds rendered in a small perspective view, the flight-director bars with their lag,
// the miniature aircraft, the gyro-off flag and the pitch-adjust knob.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_hold.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"

namespace {

const float nearDIM = 1.0f, clipDIM = 7.0f;  // near plane and eye distance of the sphere view
const float DEG = 3.14159265358979f / 180.0f;

struct ah_kind {
	int kind, gyro, tape;
	bool flag, knob, power;
	int cells;
};

const ah_kind kinds[] = {
    {520, 0, 7, false, false, false, 6},  {90, 0, 8, true, true, false, 6},
    {521, 0, 9, true, false, false, 6},   {460, 0, 10, true, true, false, 6},
    {522, 1, 11, true, false, false, 6},  {448, 1, 12, false, true, false, 6},
    {91, 1, 13, false, false, true, 6},   {92, 1, 14, false, false, true, 6},
    {93, 1, 15, false, false, true, 6},   {523, 1, 16, false, false, false, 6},
    {524, 1, 17, false, true, false, 6},  {166, 1, 18, false, false, true, 7},
    {484, 1, 19, false, false, true, 7},  {532, 1, 20, false, false, false, 6},
    {477, 1, 0, false, false, false, 6},
};

// Lagged flight-director bars and gyro-off flag angles, shared by every horizon of the panel.
float phi_fd = 0.0f, the_fd = 0.0f;
float angle[2] = {0.0f, 0.0f};
int fd_pass = -1, flag_pass[2] = {-1, -1};  // the panel pass whose step each has made

const ah_kind* kind_of(int k)
{
	for (const ah_kind& a : kinds)
		if (a.kind == k) return &a;
	return nullptr;
}

// Image pixels per degree of pitch from the kind's tape; a tape of no value span gives none.
float pitch_scale(int tape)
{
	float dv = v_top_tape[tape][0] - v_bot_tape[tape][0];
	if (dv == 0.0f || !std::isfinite(dv)) return 0.0f;
	return (t_top_tape[tape][0] - t_bot_tape[tape][0]) / dv;
}

// The flight director's commanded roll and pitch relative to the indicated attitude, parked
// out of view while the director is off.
void fd_command(float phi, float the, float* r, float* p)
{
	bool ext = net.getting_FD != 0;
	bool roll_on = (nav.mode_fdir > 0 && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || ext;
	bool ptch_on = (nav.mode_fdir > 0 && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || ext;
	*r = roll_on ? fltlim(nav.fd_roll - phi, -45.0f, 45.0f) : 0.0f;
	*p = ptch_on ? fltlim(nav.fd_ptch - the, -20.0f, 20.0f) : 0.0f;
	if (nav.mode_fdir == 0) {
		if (veh[0].has_DC_fd) *r = -30.0f;
		*p = -30.0f;
	}
}

// One lag step of the bars (time constant 2 s), once per panel pass.
void step_fd(float r, float p)
{
	if (fd_pass == PANEL_pass) return;
	fd_pass = PANEL_pass;
	float h = 0.5f * mnw.prd_FM;
	phi_fd = h * r + (1.0f - h) * phi_fd;
	the_fd = h * p + (1.0f - h) * the_fd;
}

// One step of gyro g's flag towards shown (+45) or hidden (-45), once per panel pass.
void step_flag(int g)
{
	if (flag_pass[g] == PANEL_pass) return;
	flag_pass[g] = PANEL_pass;
	float target = flt[0].gyro_force[g] < 0.25f ? 45.0f : -45.0f;
	angle[g] += (target - angle[g]) * mnw.prd_FM;
}

// The textured unit sphere of the ball and the globe (skipped while the kit records).
void draw_sphere(int kind, float hw, float hh)
{
	if (PANEL_recorder) return;
	int tex = 7942 + ins_index;
	PANEL_hold_flush();  // held quads go under the state this ball saves and restores
	glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_VIEWPORT_BIT |
	             GL_TRANSFORM_BIT);
	// The panel primitives' state: fog off (the ball stands 7 units off in its own view, where
	// the world's fog would hide it), texturing, no lighting, blending, no depth test or writes.
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(tex, 0);
	float a = ren.current_alpha > 0.99f ? 1.0f : ren.current_alpha;
	OGL_setcolorINDEX(42, a);  // the lit-lamp colour, whatever the kind's own lighting
	float L = mnw.win_x - hw * ins_size, R = mnw.win_x + hw * ins_size;
	float B = mnw.win_y - hh * ins_size, T = mnw.win_y + hh * ins_size;
	OGL_viewport(3, -1, -1, 1, 1, L, B, R, T, nearDIM, clipDIM, 10.0f);
	glTranslatef(0.0f, 0.0f, -clipDIM);
	if (kind == 477) {
		glRotatef((float)flt[0].dob_lat, 1, 0, 0);
		glRotatef(180.0f - (float)flt[0].dob_lon, 0, 1, 0);
	} else {
		glRotatef(flt[0].phi, 0, 0, 1);
		glRotatef(flt[0].the, 1, 0, 0);
		glRotatef(180.0f - flt[0].psi_ind_mag[1], 0, 1, 0);
	}
	float u = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 1.0f;
	float v = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 1.0f;
	for (int c = 0; c < 180; c += 20) {
		glBegin(GL_QUAD_STRIP);
		for (int l = 0; l <= 360; l += 20) {
			for (int cc = c; cc <= c + 20; cc += 20) {
				float sl = sinf(l * DEG), cl = cosf(l * DEG), sc = sinf(cc * DEG), ccs = cosf(cc * DEG);
				glTexCoord2f(l / 360.0f * u, cc / 180.0f * v);
				glVertex3f(sl * sc, -ccs, cl * sc);
			}
		}
		glEnd();
	}
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	glPopAttrib();
	OGL_reset_bind_cache();
}

// The aircraft's top-view shadow over the globe, turned by the heading.
void globe_aircraft()
{
	float c[4];
	OGL_index_rgba(10, 1.0f, c);
	if (PANEL_recorder) return;
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(180, 0);
	glColor4f(c[0], c[1], c[2], c[3]);  // the panel colour carries the manual lighting once
	// Turned clockwise by the heading: the picture's top, the nose, points along it.
	float a = flt[0].psi_ind_mag[1] * DEG, ca = cosf(a), sa = sinf(a);
	static const float cx[4] = {-10, -10, 10, 10}, cy[4] = {-10, 10, 10, -10}, s[4] = {0, 0, 1, 1},
	                   t[4] = {0, 1, 1, 0};
	glBegin(GL_QUADS);
	for (int i = 0; i < 4; i++) {
		glTexCoord2f(s[i], t[i]);
		glVertex2f(mnw.win_x + (cx[i] * ca + cy[i] * sa) * ins_size, mnw.win_y + (-cx[i] * sa + cy[i] * ca) * ins_size);
	}
	glEnd();
}

}  // namespace

void update_art_horiz()
{
	const ah_kind* K = kind_of(ins_type);
	if (!K) {
		std::string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad AH type!", "", "", path, 17, "p_standard_8", 42);
		return;
	}
	int g = K->gyro, cells = K->cells, lit = K->power ? 1 : 0;
	if (K->power) {
		if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
		if (flt[0].fail_stat[7] == 6) return;
		if (flt[0].fail_stat[2] == 6) return plot_ins_overlay(0, 0, 0, 5, (float)cells, 1, 0, 2);
	}
	float k = pitch_scale(K->tape);
	int t4 = 8842 + ins_index;
	float hw = (float)(int)(ren.tex_dx_vis[t4] * 0.5f - 1.0f);
	float hh = (float)(int)(ren.tex_dy_vis[t4] * 0.5f - 1.0f);
	PANEL_clip(-hw, -hh, 2.0f * hw, 2.0f * hh);
	float the = flt[0].the_ind[g], phi = flt[0].phi_ind[g];
	bool sphere = K->kind == 477 || K->kind == 532;
	if (sphere) {
		draw_sphere(K->kind, hw, hh);
		plot_ins_overlay(0, 0, -flt[0].phi_ind[1], 0, 1, lit, 1, 3);
	} else {
		float sp = sinf(phi * DEG), cp = cosf(phi * DEG);
		plot_ins_overlay(the * k * sp, -the * k * cp, -phi, 0, 1, lit, 1, 1);
		plot_ins_overlay(0, 0, -phi, 0, 1, lit, 1, 3);
		if (cells == 7) {
			float s = flt[0].slip_ind_deg;
			plot_ins_overlay(-s * k * cp, -s * k * sp, -phi, 6, 7, lit, 1, 2);
		}
	}
	if (K->kind == 477) {
		globe_aircraft();
	} else {
		if (K->kind == 484) {
			int i = nav.HSIsel >= 0 && nav.HSIsel < 6 ? nav.HSIsel : 0;
			if (i == 2 || nav.nav_type[i] != 0)
				plot_ins_overlay(hw * nav.hdef_dots[i] * 0.5f / 2.5f, 0, 0, 3, 7, 1, 1, 2);
			if (i != 2 && nav.nav_type[i] == 4)
				plot_ins_overlay(0, -hh * nav.vdef_dots[i] * 0.5f / 2.5f, 0, 4, 7, 1, 1, 2);
		} else {
			float r, p;
			fd_command(phi, the, &r, &p);
			step_fd(r, p);
			if (veh[0].has_SC_fd) plot_ins_overlay(0, the_fd * k, phi_fd, 2, (float)cells, lit, 1, 2);
			if (veh[0].has_DC_fd) {
				plot_ins_overlay(phi_fd * k, 0, 0, 3, (float)cells, lit, 1, 2);
				plot_ins_overlay(0, the_fd * k, 0, 4, (float)cells, lit, 1, 2);
			}
		}
		plot_ins_overlay(0, nav.ah_adjust, 0, veh[0].has_SC_fd ? 1 : 0, (float)cells, lit, 0, 2);
		if (K->flag) {
			step_flag(g);
			plot_ins_overlay(0, -hh * 0.5f, angle[g], 5, (float)cells, lit, 1, 2);
		}
	}
	PANEL_clip_end();
	// The round horizons' bezel takes the panel's light as every bezel does (drawn in the lit
	// colour it stood out at night in its day grey, its edge lit along the HSI's course digits
	// below it); the glass elements' frame is part of their lit display.
	plot_ins_overlay(0, 0, 0, 0, 1, K->cells == 7 ? lit : 0, 0, 4);
	if (K->knob) {
		if (K->kind == 524) update_rhe(hw, -1.05f * hh, 517);
		else update_rhe(0.8f * hw, -0.8f * hh, 517);
	}
}

void ADI_fd_bars(float* roll, float* pitch)
{
	*roll = phi_fd;
	*pitch = the_fd;
}

float ADI_flag_angle(int g) { return (g == 0 || g == 1) ? angle[g] : 0.0f; }

void ADI_reset()
{
	phi_fd = the_fd = 0.0f;
	angle[0] = angle[1] = 0.0f;
	fd_pass = flag_pass[0] = flag_pass[1] = -1;
}
