// Scene light, colours and fog.
#include "render/light.h"

#include <cmath>

#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"
#include "render/scene_vals.h"
#include "render/sky_colors.h"

// Works out the light of a render and passes it to OpenGL. The colour tables are blended by
// weather weights and the elevation of body 0, the result is adjusted for flashes, night vision
// and glare, and from it come the panel lighting, the terrain light maps, light 0 and the fog. The
// steps share their results through ren, rv and the manual lighting globals, so the blend must run
// before the brightness step, and light 0 is set after both.
static const float DEG = (float)(M_PI / 180.0);
// Height above an overcast layer's tops over which its weight fades to nothing.
static const float MARGIN = 182.88f;
// -1 means no earlier render to compare with, so the first one cannot count as a change of panel.
static int prev_lit_panel = -1;

void LGT_reset_state() { prev_lit_panel = -1; }

// Overcast takes its share first, then fog, mist and high altitude each take a part of what is
// left, and the clean state gets the rest, so the weights sum to 1. With oc = 0, fo = 0.5, mi =
// 0.5 and hi = 0 they are W2 = 0.5, W1 = 0.25, W3 = 0 and W0 = 0.25. Keep that sum when changing a
// term, or the blended colours brighten or darken.
void LGT_weights(float W[5])
{
	float hi = ramp(rv.d, 0.25f, 1.0f, 0.5f, 0.0f);
	float fo = ramp(rv.v, 5.0f, 1.0f, 10.0f, 0.0f);
	float mi = 0.0f, oc = 0.0f;
	for (int i = 0; i < 2; i++) {
		float b = atm.base_h_MSL[i], t = atm.tops_h_MSL[i];
		if (atm.cld_type[i] == 2) mi = ramp(ren.view_ele, t + 100.0f, 0.0f, b - 100.0f, 1.0f);
		if (atm.cld_type[i] == 5) oc = ramp(ren.view_ele, t + MARGIN, 0.0f, t, 1.0f);
	}
	W[4] = oc;
	W[2] = (1 - oc) * fo;
	W[1] = (1 - fo) * (1 - oc) * mi;
	W[3] = (1 - fo) * (1 - oc) * (1 - mi) * hi;
	W[0] = (1 - fo) * (1 - oc) * (1 - mi) * (1 - hi);
}

// Sums one colour channel over the five weather states and the two neighbouring time columns l,
// weighted by W and u.
static float blend_table(float (*T)[512][3], const float W[5], const int l[2], const float u[2], int c)
{
	float s = 0.0f;
	for (int w = 0; w < 5; w++)
		for (int k = 0; k < 2; k++) s += W[w] * u[k] * T[w][l[k]][c];
	return fltlim(s, 0.0f, 1.0f);
}

void LGT_blend_colors()
{
	float W[5];
	LGT_weights(W);
	float E0 = rv.body[0].E, w = rv.w, bm = rv.bm;
	int l[2], f[2];
	float u[2], g[2];
	get_time_pixels(&l[0], &l[1], &u[0], &u[1], E0);
	get_time_frames(&f[0], &f[1], &g[0], &g[1], E0);
	for (int c = 0; c < 3; c++) {
		float amb = 0.0f, dir = 0.0f;
		for (int s = 0; s < 5; s++)
			for (int k = 0; k < 2; k++) {
				float A = ren.raw_sun_amb[s][l[k]][c], B = ren.raw_sun_dir[s][l[k]][c];
				// With A = 0.4, w = 0.25 and bm = 0.5 the bracket is 0.15 + 0.1 = 0.25.
				amb += W[s] * u[k] * (A * (1 - w) * bm + A * w);
				dir += W[s] * u[k] * (A * (1 - w) * bm + B * w);
			}
		ren.lgt_amb[c] = fltlim(amb, 0.0f, 1.0f);
		ren.lgt_dir[c] = fltlim(dir, 0.0f, 1.0f);
		ren.sun_rgb[c] = blend_table(ren.raw_sun_rgb, W, l, u, c);
		ren.mon_rgb[c] = blend_table(ren.raw_mon_rgb, W, l, u, c);
		ren.wat_rgb[c] = blend_table(ren.raw_wat_rgb, W, l, u, c);
		ren.cld_drk[c] = blend_table(ren.raw_cld_drk, W, l, u, c);
		ren.cld_lgt[c] = blend_table(ren.raw_cld_lgt, W, l, u, c);
	}
	// Fog: the horizon row of the sky in the viewing direction.
	float rho = wrap180(ren.final_psi - rv.body[0].A);
	// Maps the bearing from body 0 to 64 columns: 0 degrees gives 32, 90 gives 48. At 179 degrees
	// x is about 63.8, so column 63 blends with column 64 wrapped to 0 and the fog has no seam
	// there.
	float x = (rho / 360.0f + 0.5f) * 64.0f;
	int c0 = intwrap((int)x, 0, 63), c1 = intwrap((int)(x + 1.0f), 0, 63);
	float fr = x - (float)(int)x;
	for (int c = 0; c < 3; c++) {
		float s = 0.0f;
		for (int st = 0; st < 5; st++)
			for (int k = 0; k < 2; k++)
				s += W[st] * g[k] * (ren.raw_sky_256[st][f[k]][c0][0][c] * (1 - fr) + ren.raw_sky_256[st][f[k]][c1][0][c] * fr);
		ren.fog_rgb[c] = fltlim(s / 255.0f, 0.0f, 1.0f);
	}
	// The same factor the ambient sum applies to its table: bm = 0.5 and w = 0.25 give 0.625. The
	// fog is dimmed here before the sky texture below mixes it in, so both keep one colour.
	float dim = 1.0f + (bm - 1.0f) * (1.0f - w);
	for (int c = 0; c < 3; c++) {
		ren.wat_rgb[c] *= dim, ren.cld_drk[c] *= dim, ren.cld_lgt[c] *= dim, ren.fog_rgb[c] *= dim;
	}
	// Sky texture: washed to the fog colour in thick haze, darkened in thin air from the top.
	float wfog = ramp(rv.v, 1.0f, 1.0f, 5.0f, 0.0f);
	float rz = ramp(rv.d0, 0.0f, 0.0f, 0.35f, 1.0f), rh = ramp(rv.d0, 0.0f, 0.0f, 0.15f, 1.0f);
	// The images that take part, each with its weight: an image of weight zero adds exactly
	// zero to every texel, so it is left out (mostly one sky state of the five, at two times).
	int terms = 0;
	// Room for five states at two times. In full haze wfog is 1, no image takes part and the sky
	// is the fog colour alone.
	float coef[10];
	const unsigned char (*src[10])[16][3];
	for (int st = 0; st < 5; st++)
		for (int k = 0; k < 2; k++) {
			float w_sk = W[st] * g[k] * (1 - wfog);
			if (w_sk == 0.0f) continue;
			coef[terms] = w_sk;
			src[terms++] = ren.raw_sky_256[st][f[k]];
		}
	for (int r = 0; r < 16; r++) {
		// Row 0, the horizon, gets rh and row 15 gets rz. At rv.d0 = 0.15 that is 1 against about
		// 0.43, so the top darkens first.
		float dark = rz + (rh - rz) * (float)(15 - r) / 15.0f;
		for (int col = 0; col < 64; col++)
			for (int c = 0; c < 3; c++) {
				float s = 0.0f;
				for (int n = 0; n < terms; n++) s += coef[n] * src[n][col][r][c];
				float v = fltlim((s + ren.fog_rgb[c] * wfog * 255.0f) * dark, 0.0f, 255.0f);
				ren.sky_256[r][col][c] = (unsigned char)v;
			}
	}
}

// Scales lgt_amb and lgt_dir in place, so each call needs a fresh LGT_blend_colors before it; a
// second call would dim them twice.
void LGT_brightness()
{
	float avg = (ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2] + ren.lgt_dir[0] + ren.lgt_dir[1] + ren.lgt_dir[2]) / 6.0f;
	float lightning = atm.strike_alpha > 0.0f ? ramp(atm.strike_distance, 0.0f, atm.strike_alpha * rv.d0, 40.0f, 0.0f) : 0.0f;
	float strobe = flt[0].str_inflash ? ramp(atm.vis_sky, con.nmtomtrs, 0.0f, 0.0f, rv.d0) : 0.0f;
	// A flash shows only in a dark scene: the second factor is 1 at avg = 0, 0.5 at 0.25 and 0
	// from 0.5 up.
	float f = fltlim(lightning + strobe, 0.0f, 1.0f) * fltlim(-2.0f * (avg - 0.5f), 0.0f, 1.0f);
	rv.flash = f;
	inc_colors(f, f, f, 0);
	if (ren.night_vision_on) inc_colors(-10.0f, 10.0f, -10.0f, 1);
	// Taken before the scaling at the end of this method, so the panel lighting does not include
	// that scaling or the glare.
	r_manual_lighting = (ren.lgt_amb[0] + ren.lgt_dir[0]) * 0.5f;
	g_manual_lighting = (ren.lgt_amb[1] + ren.lgt_dir[1]) * 0.5f;
	b_manual_lighting = (ren.lgt_amb[2] + ren.lgt_dir[2]) * 0.5f;
	float sum = r_manual_lighting + g_manual_lighting + b_manual_lighting;
	// Held during a flash, so that lightning or a strobe does not switch the night lights off. A
	// sum of 1.5 gives -4 * (0.495 - 0.65) = 0.62.
	if (f < 0.01f) ren.lite_rat_on = fltlim(-4.0f * (0.33f * sum - 0.65f), 0.0f, 1.0f);
	ren.cockpit_lite_on = ren.lite_rat_on > 0.25f && flt[0].fail_stat[43] != 6 && flt[0].fail_stat[44] != 6 &&
	                      tot_volt_avail() > 0.1f;
	int lit_panel = ren.cockpit_lite_on && ren.view_bmp_avail[8];
	// The panel textures are renewed only when the lit state flips, not on every render.
	if (prev_lit_panel >= 0 && lit_panel != prev_lit_panel) MACIBM_update_back_texes();
	prev_lit_panel = lit_panel;
	float g = fltlim(1.0f - ren.glare_rat, 0.0f, 1.0f);
	for (int c = 0; c < 3; c++) {
		// Moves light from ambient to direct as rv.d falls: the factors are 0.4 and 0.6 at 1, 0.2
		// and 0.8 at 0.5, 0 and 1 at 0. Full glare takes both to zero.
		ren.lgt_amb[c] *= fltlim(0.4f * rv.d, 0.0f, 0.4f) * g;
		ren.lgt_dir[c] *= fltlim(1.0f - 0.4f * rv.d, 0.6f, 1.0f) * g;
	}
}

// Finds where the beam meets the ground and the texture gradients of its spot. The lamp, or the
// midpoint of two, is turned into world axes and its height taken over the ground below it.
static void landing_light_spot()
{
	const veh_struct& v = veh[0];
	const flt_struct& a = flt[0];
	float lamp[3] = {v.lanlite1_xyz[0], v.lanlite1_xyz[1], v.lanlite1_xyz[2]};
	if (v.has_lanlite2)
		for (int k = 0; k < 3; k++) lamp[k] = 0.5f * (v.lanlite1_xyz[k] + v.lanlite2_xyz[k]);
	float o[3];
	any_to_wrl(lamp[0], lamp[1], lamp[2], &o[0], &o[1], &o[2], a.sin_psi, a.cos_psi, a.sin_the, a.cos_the,
	           a.sin_phi, a.cos_phi);
	ren.light_xyz[0] = (float)a.dob_x + o[0];
	ren.light_xyz[1] = (float)a.dob_y + o[1];
	ren.light_xyz[2] = (float)a.dob_z + o[2];
	float vx, vy, vz;
	int i = 0, j = 0;
	float hgt = ren.light_xyz[1] - find_local_y(ren.light_xyz[0], ren.light_xyz[2], &vx, &vy, &vz, &i, &j, 1);
	float tl = v.lan_lite_the_ref + v.lan_lite_the_off, pl = v.lan_lite_psi_ref + v.lan_lite_psi_off;
	float cphi = cosf(a.phi * DEG), sphi = sinf(a.phi * DEG);
	// Roll mixes the lamp's pitch and heading offsets: with wings level they add straight to the
	// aircraft's pitch and heading, at 90 degrees of roll they trade places.
	float tb = tl * cphi + a.the - pl * sphi;
	float pb = tl * sphi + pl * cphi + a.psi;
	if (v.lan_lite_steers) pb += a.tire_steer[intlim(v.steer_gear, 0, 72)] * cphi;
	// The beam's near edge and centre are held at least 1 degree below level; at or above level
	// the tangents below would give no ground point ahead.
	float tn = fltmin2(tb - v.lan_lite_width, -1.0f), tc = fltmin2(tb, -1.0f);
	// At a height of 3, with the centre 10 degrees down and a width of 5, dn is about 11.2 and dc
	// about 17.0.
	float dn = tanf((tn + 90.0f) * DEG) * hgt, dc = tanf((tc + 90.0f) * DEG) * hgt;
	float wl = sqrtf(hgt * hgt + dc * dc) * tanf(v.lan_lite_width * DEG);
	float cc = cosf((tc + 90.0f) * DEG);
	float ll = cc != 0.0f ? wl / cc : 0.0f;
	float sp = sinf(pb * DEG), cp = cosf(pb * DEG);
	// The spot's centre lies half its length beyond the near edge, along the beam's heading;
	// heading 0 points to negative z.
	ren.light_x_cen = ren.light_xyz[0] + sp * (ll / 2 + dn);
	ren.light_z_cen = ren.light_xyz[2] - cp * (ll / 2 + dn);
	float kk = fltlim(0.35f - 0.00722222f * tc, 0.35f, 1.0f);
	// A beam of no width or length gives no spot rather than an infinite gradient.
	ren.light_ds_dx = wl != 0.0f ? cp / wl * kk : 0.0f;
	ren.light_ds_dz = wl != 0.0f ? sp / wl * kk : 0.0f;
	// t rises by 1 over the length ll along the beam, while s runs across it.
	ren.light_dt_dx = ll != 0.0f ? sp / ll : 0.0f;
	ren.light_dt_dz = ll != 0.0f ? -cp / ll : 0.0f;
}

// The elevation of body 0 picks one band, so at most one of landing-light spot, reflection and
// cloud shadow is on. It reads the panel lighting and cloud colours, so the blend and brightness
// steps come first.
void LGT_light_maps()
{
	float E0 = rv.body[0].E, A0 = rv.body[0].A;
	int night = E0 < -2.0f, twilight = E0 >= -2.0f && E0 <= 5.0f, day = E0 > 5.0f;
	ren.plot_lan_litemap = ren.plot_sun_reflect = 0;
	ren.shadow_build_tex = ren.shadow_final_tex = 0;
	flt[0].lite_map = (flt[0].lan_lite || flt[0].tax_lite) && tot_volt_avail() > 0.1f;
	float sum = r_manual_lighting + g_manual_lighting + b_manual_lighting;
	if (night && flt[0].lite_map && sum < 0.65f) {
		ren.plot_lan_litemap = 1;
		landing_light_spot();
	}
	if (twilight && ren.sel_plot_shadows) {
		ren.plot_sun_reflect = 1;
		float L10 = 10.0f * con.nmtomtrs, L30 = 30.0f * con.nmtomtrs;
		if (L10 > 0.0f) {
			// s changes by 0.5 over 10 nautical miles across the bearing of body 0, t by 0.5 over
			// 30 along it.
			ren.reflect_ds_dx = 0.5f * cosf(A0 * DEG) / L10;
			ren.reflect_ds_dz = 0.5f * sinf(A0 * DEG) / L10;
			ren.reflect_dt_dx = 0.5f * sinf(A0 * DEG) / L30;
			ren.reflect_dt_dz = -0.5f * cosf(A0 * DEG) / L30;
		}
	}
	int any = atm.cld_type[0] != 0 || atm.cld_type[1] != 0, ocast = atm.cld_type[0] == 5 || atm.cld_type[1] == 5;
	if (day && ren.sel_plot_shadows && any && !ocast) {
		float lgt = ren.cld_lgt[0] + ren.cld_lgt[1] + ren.cld_lgt[2], drk = ren.cld_drk[0] + ren.cld_drk[1] + ren.cld_drk[2];
		float s = 0.33f * lgt - 0.33f * drk;
		// The contrast of lit and dark cloud sets the strength; the lower limit keeps the root off
		// negative values. The ramp starts at 0 at 5 degrees, so shadows fade in as day begins: s
		// = 0.25 at 10 degrees gives 0.5 * 0.5 = 0.25.
		ren.shadow_alpha = fltlim(sqrtf(fltmax2(s, 0.0f)) * ramp(E0, 5.0f, 0.0f, 15.0f, 1.0f), 0.0f, 1.0f);
		if (ren.shadow_alpha > 0.01f) {
			int p = intlim(atm.prim_layer, 0, 1);
			switch (atm.cld_type[p]) {
			case 4: case 3: ren.shadow_build_tex = 421, ren.shadow_final_tex = 422; break;
			case 2: ren.shadow_build_tex = 204, ren.shadow_final_tex = 423, ren.shadow_alpha *= 0.6f; break;
			case 1: ren.shadow_build_tex = 203, ren.shadow_final_tex = 423, ren.shadow_alpha *= 0.8f; break;
			// A primary layer without cloud leaves both textures at 0, and so no shadow is flagged
			// below, even if the other layer has cloud.
			default: break;
			}
			ren.shad_yc = 0.5f * (atm.base_h_MSL[p] + atm.tops_h_MSL[p]);
		}
	}
	ren.sha_or_lit_or_sun = ren.shadow_final_tex != 0 || ren.plot_sun_reflect || ren.plot_lan_litemap;
}

// Reads the panel lighting that LGT_brightness writes, while that method reads the glare_rat
// written here, so whichever runs first works with the other's last result.
void LGT_glare()
{
	float dthe = wrap180(ren.final_the - rv.lit.E), dpsi = wrap180(ren.final_psi - rv.lit.A);
	float off = sqrtf(dthe * dthe + dpsi * dpsi);
	float E0 = rv.body[0].E;
	// Glare falls off linearly with the angle between view and light: half at 10 degrees, none at
	// 20. Beyond that the product turns negative and the limit below holds it at 0.
	float g = 0.33f * (r_manual_lighting + g_manual_lighting + b_manual_lighting) * (1.0f - 0.05f * off) *
	          ramp(E0, 2.0f, 0.0f, 4.0f, 1.0f) * ramp(rv.v, 5.0f, 0.0f, 10.0f, 1.0f);
	ren.glare_rat = fltlim(g, 0.0f, 1.0f);
	if (ren.sunglasses_on) ren.glare_rat *= 0.5f;
	int p = intlim(atm.prim_layer, 0, 1);
	if (atm.cld_type[p] == 5 && ren.view_ele < atm.tops_h_MSL[p]) ren.glare_rat = 0.0f;
	if (ren.elum_renders > 0) ren.glare_rat = 0.0f;
}

// OpenGL transforms a light position by the matrix current at the call, so the rotations must come
// before GL_POSITION and the pop after it. The fourth component 0 makes the light directional.
void LGT_light0_and_fog()
{
	glPushMatrix();
	glRotatef(rv.lit.lat, 1, 0, 0);
	glRotatef(rv.lit.H, 0, 0, 1);
	glRotatef(rv.lit.D, 1, 0, 0);
	float amb[4] = {ren.lgt_amb[0], ren.lgt_amb[1], ren.lgt_amb[2], 1.0f};
	float dif[4] = {ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2], 1.0f};
	float pos[4] = {0.0f, 1.0f, 0.0f, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
	glPopMatrix();
	float fog[4] = {ren.fog_rgb[0], ren.fog_rgb[1], ren.fog_rgb[2], ren.fog_rgb[3]};
	glFogfv(GL_FOG_COLOR, fog);
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glFogf(GL_FOG_START, 0.1f * rv.E);
	glFogf(GL_FOG_END, rv.E);
#ifdef GL_FOG_DISTANCE_MODE_NV
	// Measures fog by distance from the eye instead of depth, so it does not shift on an object as
	// the view turns.
	if (dis_fog_avail) glFogi(GL_FOG_DISTANCE_MODE_NV, GL_EYE_RADIAL_NV);
#endif
}
