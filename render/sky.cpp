// The sky bodies, lightning and the drawing of everything beyond the world.
#include "render/sky.h"

#include <cmath>

#include "devices/HL_SOUND.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "framework/hl_world_fun.h"
#include "render/scene_vals.h"
#include "render/stars.h"
#include "render/tex_set.h"
#include "render/view_volume.h"

static const float DEG = (float)(M_PI / 180.0);
static const float D = DIS_TO_SUN;

static float r01() { return (float)SYS_rand() / 32767.0f; }
static int planet() { return env.planet == 1 ? 1 : 0; }

void SKY_az_el(float lat, float H, float Dl, float* az, float* el)
{
	float a = cosf(Dl * DEG) * cosf(H * DEG), bz = sinf(Dl * DEG);
	float e = bz * cosf(lat * DEG) + a * sinf(lat * DEG);
	float f = a * cosf(lat * DEG) - bz * sinf(lat * DEG);
	float g = -cosf(Dl * DEG) * sinf(H * DEG);
	*az = wrap360(atan2f(g, -e) / DEG);
	*el = atan2f(f, sqrtf(e * e + g * g)) / DEG;
}

void SKY_place_bodies()
{
	rv.T = fltwrap((float)flt[0].dob_lon / 360.0f * 24.0f + mnw.zulu_time / 3600.0f, 0.0f, 24.0f);
	int day = mnw.locl_date_jan1;
	int na = intwrap(day - 262, 0, 359);
	float Dl = 23.5f * sinf((float)na * DEG);
	int nb = intwrap(day - 80, 0, 359);
	rv.S = (float)nb * 24.0f / 365.0f + rv.T;
	float cyc = (float)day / 29.5306f;
	rv.p = cyc - floorf(cyc);
	rv.moon_tex = (int)fltlim(228.0f + (rv.p - 1.0f) * -22.0f, 228.0f, 250.0f);
	rv.bm = 1.0f - fabsf(rv.p - 0.5f);
	float lat = (float)flt[0].dob_lat;
	float H[2] = {wrap180((rv.T - 12.0f) / 24.0f * 360.0f), wrap180((rv.T + (rv.p - 0.5f) * 24.0f) / 24.0f * 360.0f)};
	for (int b = 0; b < 2; b++) {
		body_pos& B = rv.body[b];
		B.lat = lat, B.H = H[b], B.D = Dl;
		SKY_az_el(lat, B.H, B.D, &B.A, &B.E);
	}
	const body_pos &s = rv.body[0], &m = rv.body[1];
	float w0 = fltlim(1.0f + 0.2f * (s.E + 10.0f), 0.0f, 1.0f);
	rv.w = fltlim(w0 + (1.0f - w0) * (1.0f - rv.d), w0, 1.0f);
	float w = rv.w;
	rv.lit.lat = m.lat * (1 - w) + s.lat * w;
	rv.lit.H = m.H * (1 - w) + s.H * w;
	rv.lit.D = m.D * (1 - w) + s.D * w;
	rv.lit.A = m.A * (1 - w) + s.A * w;
	rv.lit.E = m.E * (1 - w) + s.E * w;
	ren.sin_azi_any = sinf(rv.lit.H * DEG), ren.cos_azi_any = cosf(rv.lit.H * DEG);
	ren.sin_dec_any = sinf(rv.lit.D * DEG), ren.cos_dec_any = cosf(rv.lit.D * DEG);
	ren.lgt_dx_by_dy = sinf(s.A * DEG) * cosf(s.E * DEG);
	ren.lgt_dz_by_dy = -cosf(s.A * DEG) * cosf(s.E * DEG);
}

int SKY_thunder(float distance_nm)
{
	float kt = distance_nm > 0.0f ? 5.0f / distance_nm : 1.0f;
	if (!(kt > 0.3f)) return 0;
	SOUND_play_buffer(29, fltmin2(kt, 1.0f), fltmin2(kt, 1.0f));
	return 1;
}

// Cell index of a coordinate over a field of 256 cells across span, wrapped.
static int wrapped_cell(float offset, float span)
{
	if (span == 0.0f) return 0;
	float f = offset / span * 255.0f;
	if (!std::isfinite(f)) return 0;
	return intwrap((int)fmodf(f, 256.0f), 0, 255);
}

// Cloud density cell of a world point (the bucket field wraps across, holds in height).
static float density_at(float x, float y, float z)
{
	int i = wrapped_cell(x - ren.cld_buc00_origin_x, ren.all_bucs_dx);
	int k = wrapped_cell(z - ren.cld_buc00_origin_z, -ren.all_bucs_dz);
	int j = (int)fltlim(ramp(y, 0.0f, 0.0f, ren.all_bucs_dh, 63.0f), 0.0f, 63.0f);
	return parcel_rho[i][j][k];
}

static void build_strike(float x, float y, float z)
{
	for (int b = 0; b < 3; b++) {
		float* p0 = atm.strike_xyz[b][0];
		if (b == 0) p0[0] = x, p0[1] = y, p0[2] = z;
		else for (int c = 0; c < 3; c++) p0[c] = atm.strike_xyz[b - 1][133][c];
		double lat, lon, ele, X, Y, Z;
		xdob_latlonel_with_xyz(&lat, &lon, &ele, p0[0], p0[1], p0[2]);
		xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, p0[1]);
		float vx, vy, vz;
		int i = 0, j = 0;
		float yg = find_local_y(p0[0], p0[2], &vx, &vy, &vz, &i, &j, 0);
		float q = ((float)Y - yg) / 200.0f;
		for (int n = 1; n < 200; n++) {
			float* pp = atm.strike_xyz[b][n - 1];
			float* pn = atm.strike_xyz[b][n];
			pn[0] = pp[0] + q * (r01() - 0.5f);
			pn[1] = pp[1] - q * (r01() + 0.5f);
			pn[2] = pp[2] + q * (r01() - 0.5f);
		}
	}
}

void SKY_lightning()
{
	if (mnw.puff1 && atm.tstm_set > 0.0f && con.sl_T_cel > 0.0f && mnw.totl_time > atm.strike_stop_time) {
		float dist = 0.01f + 39.99f * r01();
		float beta = 2.0f * (float)M_PI * r01();
		float x = ren.view_xyz[0] + dist * sinf(beta) * con.nmtomtrs;
		float z = ren.view_xyz[2] - dist * cosf(beta) * con.nmtomtrs;
		float y = atm.base_h_MSL[intlim(atm.prim_layer, 0, 1)] + ren.act_puf_rad;
		if (density_at(x, y, z) > 0.2f) {
			atm.strike_distance = dist;
			build_strike(x, y, z);
			atm.strike_stop_time = mnw.totl_time + 0.2f + 0.2f * r01();
			SKY_thunder(dist);
		}
	}
	if (mnw.totl_time < atm.strike_stop_time)
		atm.strike_alpha = ramp(mnw.totl_time, atm.strike_stop_time - 0.2f, 1.0f, atm.strike_stop_time, 0.0f);
	else
		atm.strike_alpha = 0.0f;
}

// ---------------------------------------------------------------- drawing

void SKY_strengths(float* aS, float* aA, float* a0, float* a1)
{
	float sa = fltlim(ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2], 0.0f, 1.0f);
	float v7 = fltlim(rv.v / 7.0f, 0.0f, 1.0f), v5 = fltlim(rv.v / 5.0f, 0.0f, 1.0f);
	*aS = v7 * (1.0f - 2.0f * sa);
	*aA = v7 * (1.0f - 6.0f * sa);
	*a0 = v5;
	*a1 = env.planet == 1 ? 0.0f : v5 * (1.0f - 0.4f * sa);
	if (ren.night_vision_on) *aS = *a1 = 1.0f;
}

static int exceeds_ambient(float a) { return a > ren.lgt_amb[0] || a > ren.lgt_amb[1] || a > ren.lgt_amb[2]; }

int SKY_alpha_shows(float alpha, int channel_bits)
{
	if (channel_bits < 1 || channel_bits > 16) channel_bits = 8;
	// Blended by this alpha, a colour moves a pixel by at most alpha times the channel's range:
	// under half a step it rounds back to the pixel's own value.
	return alpha * (float)((1 << channel_bits) - 1) >= 0.5f;
}

// Bits of a colour channel of the buffer drawn into (8 when the context does not say).
static int channel_bits()
{
	GLint bits = 0;
	glGetIntegerv(GL_RED_BITS, &bits);
	return bits > 0 ? (int)bits : 8;
}

void SKY_corrected_view(float* psi, float* the, float* phi)
{
	float hp = ren.basic_phi * 0.5f * DEG, ht = ren.basic_the * 0.5f * DEG, hs = ren.basic_psi * 0.5f * DEG;
	float qv[4] = {cosf(hp) * cosf(ht) * cosf(hs) + sinf(hp) * sinf(ht) * sinf(hs),
	               sinf(hp) * cosf(ht) * cosf(hs) - cosf(hp) * sinf(ht) * sinf(hs),
	               cosf(hp) * sinf(ht) * cosf(hs) + sinf(hp) * cosf(ht) * sinf(hs),
	               cosf(hp) * cosf(ht) * sinf(hs) - sinf(hp) * sinf(ht) * cosf(hs)};
	int p = planet();
	float lat_c = env.lat_sou + lat_secs_os[p], lon_c = env.lon_wes + lon_secs_os[p];
	float qs[4];
	axis_shift_to_quat(lat_c - (float)flt[0].dob_lat, lon_c - (float)flt[0].dob_lon, qs);
	qs[1] = -qs[1], qs[2] = -qs[2], qs[3] = -qs[3];
	float q[4];
	mul_quat(qs, qv, q);
	quat_to_euler(q, psi, the, phi);
}

// Turns the drawing frame from the base view to the curvature-corrected view.
static void apply_corrected_view()
{
	float psi, the, phi;
	SKY_corrected_view(&psi, &the, &phi);
	glRotatef(-ren.basic_psi, 0, 1, 0);
	glRotatef(-ren.basic_the, -1, 0, 0);
	glRotatef(-ren.basic_phi, 0, 0, 1);
	glRotatef(phi, 0, 0, 1);
	glRotatef(the, -1, 0, 0);
	glRotatef(psi, 0, 1, 0);
}

// A vertex of the bands, turned about the vertical by the view heading.
static void band_vertex(float x, float y, float z)
{
	glVertex3f(x * ren.cos_final_psi - z * ren.sin_final_psi, y, x * ren.sin_final_psi + z * ren.cos_final_psi);
}

static float horizon_dip()
{
	float R = con.planet_rad;
	float e = fltmax2(ren.view_ele, 0.0f);
	if (!(R > 0.0f)) return 0.0f;
	return fltlim(acosf(fltlim(R / (R + e), -1.0f, 1.0f)) / DEG, 0.0f, 45.0f);
}

void SKY_draw_band()
{
	float rho = wrap180(ren.final_psi - rv.body[0].A);
	float sR = (rho + ren.FOV) / 360.0f + 0.5f, sL = (rho - ren.FOV) / 360.0f + 0.5f;
	float wf = 2.0f * tanf(ren.FOV * 0.5f * DEG);
	float dh = horizon_dip(), Rs = rv.Rs;
	TEX_refresh_sky_texture();
	glBegin(GL_QUAD_STRIP);
	for (int a = 0; a <= 180; a += 30) {
		float y = Rs * sinf(((float)a - dh) * DEG), z = -Rs * cosf(((float)a - dh) * DEG), xw = Rs * wf;
		float t = fltlim((float)a / 30.0f, 0.0625f, 0.9375f);
		glTexCoord2f(sR, t);
		band_vertex(xw, y, z);
		glTexCoord2f(sL, t);
		band_vertex(-xw, y, z);
	}
	glEnd();
}

static int star_cull = 1, star_cells_drawn = 0;

void SKY_set_star_cull(int on) { star_cull = on; }

int SKY_star_cells_drawn() { return star_cells_drawn; }

// The planes, in the drawing frame, that bound what reaches the window: the view's four sides
// and the clip under the haze when it is set. A point is kept where a x + b y + c z + d >= 0.
static int view_planes(float planes[5][4])
{
	double m[16];
	VV_clip_matrix(m);
	int n = VV_clip_planes(m, 2, planes);
	if (glIsEnabled(GL_CLIP_PLANE0)) {
		float mv[16];
		glGetFloatv(GL_MODELVIEW_MATRIX, mv);
		GLdouble e[4];
		glGetClipPlane(GL_CLIP_PLANE0, e);  // in eye coordinates
		for (int c = 0; c < 4; c++) {
			double t = 0.0;
			for (int k = 0; k < 4; k++) t += e[k] * mv[c * 4 + k];
			planes[n][c] = (float)t;
		}
		n++;
	}
	return n;
}

// Whether a cell of stars (points at distance r within half radians of direction u) may have a
// point on the kept side of every plane. A degree more is allowed: a point of two pixels whose
// centre is just outside the window would still touch it.
static int cell_may_show(const float planes[5][4], int n, const float u[3], float half, float r)
{
	const float grace = 1.0f * DEG;
	for (int p = 0; p < n; p++) {
		const float* q = planes[p];
		float len = sqrtf(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
		if (!(len > 0.0f)) continue;
		float c = fltlim((q[0] * u[0] + q[1] * u[1] + q[2] * u[2]) / len, -1.0f, 1.0f);
		float nearest = fltmax2(acosf(c) - half - grace, 0.0f);  // angle from the plane's normal
		if (r * len * cosf(nearest) + q[3] < 0.0f) return 0;
	}
	return 1;
}

void SKY_draw_stars()
{
	float aS, aA, a0, a1;
	SKY_strengths(&aS, &aA, &a0, &a1);
	if (!exceeds_ambient(aS)) return;
	float k = rv.d < 1.0f ? 0.6f * sqrtf(1.0f - rv.d) : -0.6f * sqrtf(rv.d - 1.0f);
	static const float m[6] = {1.0f, 1.0f, 0.7f, 0.4f, 0.1f, -0.2f};
	glPushMatrix();
	apply_corrected_view();
	glRotatef((float)flt[0].dob_lat, 1, 0, 0);
	glRotatef(rv.S * 360.0f / 24.0f, 0, 0, 1);
	float g = ren.night_vision_on ? 0.0f : 1.0f;
	// Cells wholly outside the view are passed over: their points would all be clipped, but
	// each would cost its way through the pipeline first.
	float planes[5][4];
	int np = star_cull ? view_planes(planes) : 0;
	static float cone_u[STAR_CELLS][3], cone_half[STAR_CELLS];
	static int cones_known = 0;
	if (!cones_known) {
		for (int cell = 0; cell < STAR_CELLS; cell++) STAR_cell_cone(cell, cone_u[cell], &cone_half[cell]);
		cones_known = 1;
	}
	int shows[STAR_CELLS];
	for (int cell = 0; cell < STAR_CELLS; cell++)
		shows[cell] = cell_may_show(planes, np, cone_u[cell], cone_half[cell], STAR_RADIUS);
	star_cells_drawn = 0;
	// The brightest class as points of two pixels, the others of one; each list holds its
	// points' begin and end.
	for (int c = 0; c < 6; c++) {
		float a = aS * fltlim(k + m[c], 0.0f, 1.0f) * ren.current_alpha;
		if (!(a > 0.0f) || !ren.DL_stars[c]) continue;
		glPointSize(c == 0 ? 2.0f : 1.0f);
		glColor4f(g, 1.0f, g, a);
		for (int cell = 0; cell < STAR_CELLS; cell++)
			if (shows[cell] && STAR_cell_stars(c, cell) > 0) {
				glCallList((GLuint)(ren.DL_stars[c] + cell));
				star_cells_drawn++;
			}
	}
	glPointSize(1.0f);
	glPopMatrix();
}

static struct {
	float sx, sy, dx, dy, burn = 99.0f;
} shoot;

void SKY_draw_shooting_star()
{
	float P = 300.0f;
	switch (atm.meteorite_code) {
	case 1: P = 600.0f; break;
	case 2: P = 300.0f; break;
	case 3: P = 150.0f; break;
	case 4: P = 30.0f; break;
	default: break;
	}
	if (mnw.puff01 && r01() * P < 10.0f) {
		shoot.sx = mnw.x1_pix + r01() * (mnw.x2_pix - mnw.x1_pix);
		shoot.dx = -16.0f + 32.0f * r01();
		shoot.sy = mnw.y1_pix + r01() * (mnw.y2_pix - mnw.y1_pix);
		shoot.dy = -16.0f + 12.0f * r01();
		shoot.burn = 0.0f;
	}
	if (!(shoot.burn < 2.0f)) return;
	shoot.sx += shoot.dx, shoot.sy += shoot.dy;
	shoot.burn += mnw.prd_FM;
	float c[3] = {1, 1, 1};
	if (fabsf(shoot.burn - 1.0f) < 1.0f) c[0] = r_manual_lighting, c[1] = g_manual_lighting, c[2] = b_manual_lighting;
	if (ren.night_vision_on) c[1] = fltlim(c[0] + c[1] + c[2], 0.0f, 1.0f), c[0] = c[2] = 0.0f;
	glColor4f(c[0], c[1], c[2], ren.current_alpha);
	glBegin(GL_LINES);
	glVertex3f(shoot.sx, shoot.sy, 0.0f);
	glVertex3f(shoot.sx + shoot.dx, shoot.sy + shoot.dy, 0.0f);
	glEnd();
}

// Depth-test code of the sky's own quads (9: none; 8: against what the world drew first).
static int quad_depth = 9;

void SKY_set_depth_test(int on) { quad_depth = on ? 8 : 9; }

// A textured, blended quad in the plane z = 0 of the drawing frame (the 2-D quad of the
// graphics layer, with the depth test the sky is drawn with).
static void sky_quad(int tex, int col, float alp, const float xy[4][2], const float st[4][2])
{
	OGL_setstate(1, 1, 3, 5, quad_depth, 11);
	if (tex > 0) OGL_bind(tex, 0);
	OGL_setcolorINDEX(col, alp);
	float ox = mnw.win_x, oy = mnw.win_y;
	glBegin(GL_QUADS);
	for (int k = 0; k < 4; k++) {
		glTexCoord2f(st[k][0], st[k][1]);
		glVertex2f(xy[k][0] + ox, xy[k][1] + oy);
	}
	glEnd();
}

static float sm_dx[2] = {0, 0}, sm_dy[2] = {0, 0};

static void disc(int tex, int col, float a, float hw, float hh, float s0, float s1, float t0, float t1)
{
	const float xy[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
	const float st[4][2] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
	sky_quad(tex, col, a, xy, st);
}

void SKY_draw_sun_moon()
{
	float aS, aA, a[2];
	SKY_strengths(&aS, &aA, &a[0], &a[1]);
	if (sm_dx[0] == 0.0f) sm_dx[0] = sm_dy[0] = 0.04f * D, sm_dx[1] = sm_dy[1] = 0.02f * D;
	for (int b = 0; b < 2; b++) {
		if (!(a[b] > 0.01f)) continue;
		const body_pos& B = rv.body[b];
		glPushMatrix();
		apply_corrected_view();
		glRotatef((float)flt[0].dob_lat, 1, 0, 0);
		glRotatef(B.H, 0, 0, 1);
		glRotatef(B.D, 1, 0, 0);
		glTranslatef(0.0f, D, 0.0f);
		glRotatef(-B.D, 1, 0, 0);
		glRotatef(-B.H, 0, 0, 1);
		glRotatef(-(float)flt[0].dob_lat, 1, 0, 0);
		glRotatef(-ren.final_psi, 0, 1, 0);
		glRotatef(ren.final_the, 1, 0, 0);
		const float* c = b == 0 ? ren.sun_rgb : ren.mon_rgb;
		OGL_assigncolor(92, c[0], c[1], c[2]);
		float sz = fltlim(1.0f - 0.1f * (B.E - 5.0f), 1.0f, 1.5f);
		float hw = sm_dx[b] * sz, hh = sm_dy[b] * sz;
		if (b == 1) {
			disc(rv.moon_tex, 92, a[b], hw, hh, 0.0f, 1.0f, 0.0f, 1.0f);
		} else {
			// The sun's images take their alpha from their brightness: their colour is already
			// weighed by their alpha. Blended by that alpha once more, their fainter rims would
			// pull the sky below both their own colour and the sky's, a grey ring round the sun.
			// The disc goes over the sky with its colour as it stands (weighed by its strength),
			// so its rim runs from the sun's colour to the sky's; the glow and the glare are
			// light added to the sky, which can only brighten it.
			OGL_assigncolor(92, c[0] * a[b], c[1] * a[b], c[2] * a[b]);
			glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
			disc(225, 92, a[b], hw, hh, 0.0f, 0.25f, 0.5f, 1.0f);
			glBlendFunc(GL_SRC_ALPHA, GL_ONE);
			float E0 = rv.body[0].E, v = rv.v;
			float g_hi = ramp(E0, 2.0f, 0.0f, 4.0f, 1.0f);
			float g = v < 5.0f ? g_hi * fltlim(0.2f * v, 0.0f, 1.0f)
			                   : g_hi * ramp(v, max_vis_ter_nm[planet()], 0.0f, 5.0f, 1.0f);
			if (g > 0.0f) disc(226, 43, g, 7.0f * sm_dx[0], 7.0f * sm_dy[0], 0.0f, 1.0f, 0.0f, 1.0f);
			if (ren.glare_rat > 0.01f)
				disc(225, 43, ren.glare_rat, 5.0f * sm_dx[0], 5.0f * sm_dy[0], 0.5f, 1.0f, 0.0f, 1.0f);
			glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
		}
		glPopMatrix();
	}
}

static struct aurora_sheet {
	float v[4], rate[4], acc[4];  // width, height, split, strength
	int started;
} sheets[4];

void SKY_draw_aurora()
{
	float aS, aA, a0, a1;
	SKY_strengths(&aS, &aA, &a0, &a1);
	if (!atm.plot_aurora || !exceeds_ambient(aA)) return;
	float dt = mnw.prd_FM;
	int bits = channel_bits();
	glPushMatrix();
	glTranslatef(0.0f, 0.4f * D, -0.7f * D);
	const float rest[4] = {D, 0.5f * D, 0.5f, 0.5f};
	const float kick[4] = {0.008f * D, 0.004f * D, 0.015f, 0.015f};
	for (int k = 0; k < 4; k++) {
		aurora_sheet& s = sheets[k];
		if (!s.started) {
			s.v[0] = D, s.v[1] = 0.5f * D, s.v[2] = 0.5f, s.v[3] = (k % 2 == 0) ? 1.0f : 0.0f;
			s.started = 1;
		}
		for (int n = 0; n < 4; n++) {
			if (r01() < dt) s.acc[n] = kick[n] * (2.0f * r01() - 1.0f);
			s.rate[n] -= (s.v[n] - rest[n]) * 0.01f;
			s.rate[n] += dt * s.acc[n];
			s.v[n] += dt * s.rate[n];
		}
		s.v[2] = fltlim(s.v[2], 0.0f, 1.0f);
		s.v[3] = fltlim(s.v[3], 0.0f, 1.0f);
		float dx = s.v[0], dy = s.v[1], cx = s.v[2];
		float shape = ramp(cx, 0.8f, 1.0f, 1.0f, 0.0f) * ramp(cx, 0.2f, 1.0f, 0.0f, 0.0f) *
		              ramp(dy / (0.5f * D), 1.5f, 1.0f, 2.0f, 0.0f) *
		              (dx != 0.0f ? ramp(dy / dx, 1.5f, 1.0f, 3.0f, 0.0f) : 0.0f) *
		              (dy != 0.0f ? ramp(dx / dy, 2.5f, 1.0f, 5.0f, 0.0f) : 0.0f);
		float al = shape * s.v[3] * aA * 0.4f;
		// A sheet too faint to change a pixel is not drawn: it would cost its whole (large)
		// area in fill for nothing. A sheet's strength starts near nil and grows.
		if (!SKY_alpha_shows(al * ren.current_alpha, bits)) continue;
		float xs = -dx + 2.0f * dx * cx;
		const float y0 = -0.5f * D;
		const float left[4][2] = {{-dx, y0}, {-dx, dy}, {xs, dy}, {xs, y0}};
		const float left_st[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}};
		sky_quad(212 + k, 43, al, left, left_st);
		const float right[4][2] = {{xs, y0}, {xs, dy}, {dx, dy}, {dx, y0}};
		const float right_st[4][2] = {{0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
		sky_quad(212 + k, 43, al, right, right_st);
	}
	glPopMatrix();
}

// The haze band as last computed: its quad-strip rows from straight down behind the view to
// just above the horizon, and the drawing frame they were computed in.
static struct {
	float xyz[9][2][3];
	float rgba[9][4];
	float modelview[16];
	int rows;
	int below_held;  // the opaque rows below the horizon wait for SKY_draw_haze_below
} haze;

static void haze_rows(int first, int last)
{
	glBegin(GL_QUAD_STRIP);
	for (int r = first; r <= last; r++) {
		glColor4fv(haze.rgba[r]);
		glVertex3fv(haze.xyz[r][0]);
		glVertex3fv(haze.xyz[r][1]);
	}
	glEnd();
}

int SKY_clip_under_haze(int on)
{
	if (!on) {
		glDisable(GL_CLIP_PLANE0);
		return 0;
	}
	// The haze below the horizon covers whatever the sky drew there, unless it lets some through.
	if (!(ren.current_alpha > 0.99f)) return 0;
	// The plane through the eye and the haze's upper opaque edge (at the dip below the level),
	// lowered by a degree so that no pixel on the edge loses a fragment it keeps.
	float e = (horizon_dip() + 1.0f) * DEG;
	float ny = cosf(e), nz = -sinf(e);  // before the turn by the view heading, as the band
	const float c = ren.cos_final_psi, s = ren.sin_final_psi;
	const GLdouble plane[4] = {-nz * s, ny, nz * c, 0.0};
	glClipPlane(GL_CLIP_PLANE0, plane);
	glEnable(GL_CLIP_PLANE0);
	return 1;
}

void SKY_draw_haze(int hold_below)
{
	float k = ramp(rv.d0, 0.0f, 0.0f, 0.15f, 1.0f);
	OGL_assigncolor(92, ren.fog_rgb[0] * k, ren.fog_rgb[1] * k, ren.fog_rgb[2] * k);
	float out[4];
	OGL_index_rgba(92, 1.0f, out);
	float dh = horizon_dip(), R = 0.99f * rv.Rs, wf = 2.0f * tanf(ren.FOV * 0.5f * DEG);
	int n = 0;
	for (int a = -180; a <= 30; a += 30, n++) {
		float e = a <= 0 ? (float)a : 1.0f;
		float al = (e <= 0.0f ? 1.0f : 0.0f) * ren.current_alpha;
		float y = R * sinf((e - dh) * DEG), z = -R * cosf((e - dh) * DEG), xw = R * wf;
		const float c = ren.cos_final_psi, s = ren.sin_final_psi;
		// The band turned about the vertical by the view heading (as the sky band).
		float* p = haze.xyz[n][0];
		p[0] = xw * c - z * s, p[1] = y, p[2] = xw * s + z * c;
		p = haze.xyz[n][1];
		p[0] = -xw * c - z * s, p[1] = y, p[2] = -xw * s + z * c;
		float* q = haze.rgba[n];
		q[0] = out[0], q[1] = out[1], q[2] = out[2], q[3] = al > 0.99f ? 1.0f : al;
	}
	haze.rows = n;
	// Below the horizon the haze is opaque (rows 0 to n - 2): drawn after the ground with the
	// depth test, it fills only what the ground leaves open, with the very same pixels.
	haze.below_held = hold_below && haze.rgba[n - 2][3] == 1.0f;
	if (!haze.below_held) {
		haze_rows(0, n - 1);
		return;
	}
	glGetFloatv(GL_MODELVIEW_MATRIX, haze.modelview);
	haze_rows(n - 2, n - 1);
}

void SKY_draw_haze_below()
{
	if (!haze.below_held) return;
	haze.below_held = 0;
	OGL_setstate(1, 0, 3, 5, 8, 10);
	// Where the ground stands nearer than the haze its pixels stay; elsewhere the haze goes over
	// whatever the ground drew behind it, as it would have hidden it had it come first.
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glLoadMatrixf(haze.modelview);
	glDepthFunc(GL_LESS);
	haze_rows(0, haze.rows - 2);
	glDepthFunc(GL_LEQUAL);
	glPopMatrix();
}
