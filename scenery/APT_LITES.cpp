// Airport lights: the beacon on its lattice tower, windsocks that swing and droop with the wind,
// and the runway, approach, taxiway, slope-indicator, strobe and flasher lights generated with
// each runway, drawn as sprites that grow with distance or as points.
#include "scenery/APT_LITES.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "graphics/HL_LITES.h"
#include "scenery/APT_DRAW.h"

namespace {

// One sprite or point to draw: size scales the quad's half-width with textured lights and is the
// GL point size otherwise; splash asks for a ground glow, drawn with textured lights alone.
struct lite {
	float r, g, b, a;
	float size;
	int splash;
};

// Call before a run of light_at and pair with light_finish. The negated view position stored here
// lets light_at get the offset from the viewer by adding the light's own coordinates.
void light_setup()
{
	util_point_lite_init(0);
	if (ren.tex_lites) {
		ren.x_matrix = -ren.view_xyz[0];
		ren.y_matrix = -ren.view_xyz[1];
		ren.z_matrix = -ren.view_xyz[2];
		ren.the_matrix = ren.psi_matrix = ren.phi_matrix = 0.0f;
		ren.matrix_is_tilted = 0;
	}
}

// In point mode a glBegin is still open at this point, so it is closed here and the point size put
// back to 1.
void light_finish()
{
	if (!ren.tex_lites) {
		glEnd();
		glPointSize(1.0f);
	}
}

void light_at(const lite& L, float x, float y, float z)
{
	OGL_setcolorRGBA(L.r, L.g, L.b, L.a, 1);
	if (!ren.tex_lites) {
		// glPointSize is not allowed between glBegin and glEnd, so a change of size closes the
		// batch and opens another; lights of equal size in a row share one.
		if (ren.size_prv != L.size) {
			ren.size_prv = L.size;
			glEnd();
			glPointSize(L.size);
			glBegin(GL_POINTS);
		}
		glVertex3f(x, y, z);
		return;
	}
	float dx = ren.x_matrix + x, dy = ren.y_matrix + y, dz = ren.z_matrix + z;
	float d2 = dx * dx + dy * dy + dz * dz;
	// d2 is the squared distance, so the half-width grows as distance to the power 0.7: at 1000 m,
	// size 1 gives about 126 times size_mult. The light still shrinks on screen, but more slowly
	// than a solid object.
	float w = d2 > 0.0f ? L.size * std::pow(d2, 0.35f) * ren.size_mult : 0.0f;
	glPushMatrix();
	glTranslatef(x, y, z);
	// The glow shows within about 387 m (the root of 150000). It is drawn before the rotations so
	// that it keeps the local axes, and without the depth test so that the ground cannot hide it.
	if (L.splash && d2 < 150000.0f) {
		glDisable(GL_DEPTH_TEST);
		glBegin(GL_QUADS);
		for (int c = 0; c < 4; c++) {
			glTexCoord2fv(sha_st[c]);
			glVertex3fv(sha_geo[c]);
		}
		glEnd();
		glEnable(GL_DEPTH_TEST);
	}
	// Undoes the view's heading and pitch so that the quad faces the viewer.
	glRotatef(-ren.final_psi, 0, 1, 0);
	glRotatef(-ren.final_the, -1, 0, 0);
	const float q[4][2] = {{-w, -w}, {-w, w}, {w, w}, {w, -w}};
	glBegin(GL_QUADS);
	for (int c = 0; c < 4; c++) {
		glTexCoord2fv(reg_st[c]);
		glVertex3f(q[c][0], q[c][1], 0.0f);
	}
	glEnd();
	glPopMatrix();
}

void beacon(const vec_apt_struct& a, int apt_index, int lites_on)
{
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, a.bcn_lat, a.bcn_lon, a.h);
	float x = (float)X, y = (float)Y, z = (float)Z;
	OGL_setstate(0, 0, 3, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	glBegin(GL_LINE_STRIP);
	int level = 0;
	for (float sy = y; sy < y + 20.0f; sy += 2.0f, level++) {
		// The tower narrows with height: the triangle's radius r1 is 2.5 m at the base and 1.15 m
		// at the level starting 18 m up. r2 and r3 are r1 times 0.5 and 0.866, which keeps the
		// triangle equilateral.
		float th = 0.5f - 0.015f * (sy - y);
		float r1 = 5.0f * th, r2 = 2.5f * th, r3 = 4.33f * th;
		OGL_setcolorINDEX(level == 0 ? 5 : (level % 2 ? 4 : 5), 1.0f);
		const float v[10][3] = {{x, sy + 2, z + r1},      {x - r3, sy, z - r2},     {x - r3, sy + 2, z - r2},
		                        {x + r3, sy, z - r2},      {x + r3, sy + 2, z - r2}, {x, sy, z + r1},
		                        {x, sy + 2, z + r1},       {x - r3, sy + 2, z - r2}, {x + r3, sy + 2, z - r2},
		                        {x, sy + 2, z + r1}};
		for (const float* p : v) glVertex3fv(p);
	}
	glEnd();
	if (!lites_on) return;
	float rgb[3], intens;
	// Adding the airport's index to the time shifts the phase, so that beacons of neighbouring
	// indices do not flash in step.
	BCN_color(a.bcn_typ, (float)apt_index + mnw.totl_time, mnw.puff2, rgb, &intens);
	lite L{rgb[0], rgb[1], rgb[2], flt_seedrand(0.35f, 1.0f, 0) * intens, 4.0f, 0};
	light_setup();
	light_at(L, x, y + 23.0f, z);
	light_finish();
}

void windsock(const vec_apt_struct& a, const vec_soc_struct& s)
{
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, s.lat, s.lon, a.h);
	glPushMatrix();
	// The origin moves to the top of the 5 m pole, the point about which the sock swings and
	// droops.
	glTranslatef((float)X, (float)Y + 5.0f, (float)Z);
	OGL_setstate(0, 0, 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_setcolorINDEX(8, 1.0f);
	glBegin(GL_LINES);
	OGL_3dline(0, -5, 0, 0, 0, 0);
	glEnd();
	OGL_setstate(0, 1, s.lit ? 3 : 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(193, 0);
	float windv = std::sqrt(atm.wind_X_msc * atm.wind_X_msc + atm.wind_Z_msc * atm.wind_Z_msc);
	// The swing in degrees grows with the wind: at 10 m/s it reaches 5 to either side.
	float osc = std::sin(2.0f * mnw.totl_time) * (windv * 0.5f);
	// The sock is modelled along +z, so this turn lays it along the wind vector; the droop then
	// tips it down about its own sideways axis. The order of the rotations matters.
	glRotatef(std::atan2(atm.wind_X_msc, atm.wind_Z_msc) * con.radtodeg + osc, 0, 1, 0);
	glRotatef(SOC_droop(windv) + osc, -1, 0, 0);
	glRotatef(osc, 0, 0, 1);
	// The sock is an open tube whose inside can be seen, so both faces are drawn.
	glDisable(GL_CULL_FACE);
	glBegin(GL_QUAD_STRIP);
	for (int d = 0; d <= 360; d += 45) {
		float sa = lookup_sin[d], ca = lookup_cos[d];
		glNormal3f(sa, ca, 0.0f);
		glTexCoord2f(0.75f, (float)d / 1440.0f + 0.25f);
		glVertex3f(0.8f * sa, 0.8f * ca, 0.5f);
		glTexCoord2f(1.0f, (float)d / 1440.0f + 0.25f);
		glVertex3f(0.3f * sa, 0.3f * ca, 3.5f);
	}
	glEnd();
	glEnable(GL_CULL_FACE);
	glPopMatrix();
}

void runway_lights(const vec_apt_struct& a, int lites_on)
{
	// Shifts all the lights towards the viewer, against the view direction, by a hundredth of the
	// view's height above local_y_vp (3 m at 300 m), which keeps them in front of the pavement in
	// depth.
	float off = (ren.view_xyz[1] - ren.local_y_vp) * 0.01f;
	float sp = std::sin(ren.final_psi * con.degtorad), cp = std::cos(ren.final_psi * con.degtorad);
	float st = std::sin(ren.final_the * con.degtorad), ct = std::cos(ren.final_the * con.degtorad);
	glPushMatrix();
	glTranslatef(-off * sp * ct, -off * st, off * cp * ct);
	light_setup();
	for (const vec_rwy_struct& r : a.rwy) {
		if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) continue;
		float d = ren.final_psi - r.psi_true;
		// Without the wrap, a view heading of 350 on a runway of 10 would differ by 340 and pick
		// the wrong end; wrapped it is -20, which gives end 0.
		d = fltwrap(d, -180.0f, 180.0f);
		int end_we_see = flt_abs(d) < 90.0f ? 0 : 1;
		float hdg = (r.psi_true + 180.0f * (float)end_we_see) * con.degtorad;
		const std::vector<vec_apt_lit_struct>& lits = vec_rwy_geo[r.geo_ind].vec_apt_lit;
		for (int j = 0; j < (int)lits.size(); j++) {
			const vec_apt_lit_struct& l = lits[j];
			int k, vis;
			LIT_decode(l.color, &k, &vis);
			if (vis != 2 && vis != end_we_see) continue;
			float x = l.xyz[0], y = l.xyz[1], z = l.xyz[2];
			float bright = flt_seedrand(0.35f, 1.0f, j);
			// Slope indicators come before the lites_on test, so they show by day too. Seen from
			// 100 m up at 2000 m the angle is 2.86 degrees: code 78 (2.9) is red, code 77 (2.6)
			// white.
			if (k >= 75 && k <= 84) {
				float dx = ren.view_xyz[0] - x, dz = ren.view_xyz[2] - z;
				float dxz = std::sqrt(dx * dx + dz * dz), dy = ren.view_xyz[1] - y;
				float e = std::atan2(dy, dxz) * con.radtodeg;
				int red = e < LIT_slope_angle(k);
				light_at({1.0f, red ? 0.0f : 1.0f, red ? 0.0f : 1.0f, bright, 2.0f, 1}, x, y, z);
				continue;
			}
			if (!lites_on) continue;
			if (k == 85) {
				// A single light stands for the whole row: each step moves it 50 m further along
				// the heading of the end in view, from 0 to 450 m.
				float n = (float)LIT_flasher_step(mnw.totl_time);
				light_at({1, 1, 1, bright, 3.0f, 1}, x + std::sin(hdg) * 50.0f * n, y, z - std::cos(hdg) * 50.0f * n);
			} else if (k == 86) {
				if (mnw.puff2) light_at({1, 1, 1, bright, 6.0f, 1}, x, y, z);
			} else if (k >= 0 && k < 94) {
				// Codes past the colour table (94 and up) are not lights the generator makes.
				light_at({col_rgb[k][0], col_rgb[k][1], col_rgb[k][2], bright * ren.apt_lite_rat, 1.0f,
				          k != 87 && k != 88},
				         x, y, z);
			}
		}
	}
	light_finish();
	glPopMatrix();
}

}  // namespace

// For example, 2085 gives code 85 seen from end 1, 1075 gives 75 from end 0, and a plain 85 is
// seen from both.
void LIT_decode(int code, int* k, int* end_vis)
{
	*k = code;
	*end_vis = 2;
	if (*k >= 2000) {
		*k -= 2000;
		*end_vis = 1;
	}
	if (*k >= 1000) {
		*k -= 1000;
		*end_vis = 0;
	}
}

float LIT_slope_angle(int k)
{
	static const float ang[10] = {2.5f, 3.5f, 2.6f, 2.9f, 3.1f, 3.4f, 17.0f, 19.0f, 21.0f, 23.0f};
	return intrange(k, 75, 84) ? ang[k - 75] : 0.0f;
}

// Ten steps a second, repeating each second: time 12.34 rounds to 123, which is step 3.
int LIT_flasher_step(float time) { return intround(10.0f * time) % 10; }

// Still air hangs the sock straight down at -90, 5 m/s gives -45, and from 10 m/s up it stands
// level.
float SOC_droop(float windv) { return fltlim(9.0f * windv - 90.0f, -90.0f, 0.0f); }

void BCN_color(int typ, float time, int puff2, float rgb[3], float* intensity)
{
	float s1 = std::sin(time), s2 = std::sin(2.0f * time);
	// Squares that keep their sign: the size gives a sharper flash than a plain sine, and the sign
	// of i1 splits each turn of 2 pi seconds into a white half and a coloured half.
	float i1 = s1 * flt_abs(s1), i2 = s2 * flt_abs(s2);
	auto set = [&](float r, float g, float b, float in) {
		rgb[0] = r;
		rgb[1] = g;
		rgb[2] = b;
		*intensity = in;
	};
	switch (typ) {
	case 2:
		if (i1 >= 0) set(1, 1, 1, flt_abs(i1));
		else set(1, 1, 0, flt_abs(i1));
		break;
	case 3:
		// White, then yellow, then green, as i2 changes sign midway through the negative half. At
		// time 4, i1 is -0.57 and i2 is 0.98, so yellow at 0.98.
		if (i1 >= 0) set(1, 1, 1, flt_abs(i1));
		else if (i2 > 0) set(1, 1, 0, flt_abs(i2));
		else set(0, 1, 0, flt_abs(i2));
		break;
	case 4:
		// i2 peaks twice while i1 is positive, giving two white flashes before the single green
		// one.
		if (i1 >= 0) set(1, 1, 1, i1 > 0 ? flt_abs(i2) : flt_abs(i1));
		else set(0, 1, 0, flt_abs(i1));
		break;
	case 5: set(1, 1, 1, puff2 ? 1.0f : 0.0f); break;
	default:
		if (i1 >= 0) set(1, 1, 1, flt_abs(i1));
		else set(0, 1, 0, flt_abs(i1));
	}
}

int APT_lites_on()
{
	if (ren.lite_rat_on > 0.0f) return 1;
	if (atm.vis_rep < 5.0f * con.nmtomtrs) return 1;
	// With no valid closest airport the height falls back to 0, so the cloud base is then measured
	// from sea level.
	float h = (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) ? vec_apt[msc.loc_apt_wrl].h : 0.0f;
	return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < h + 2000.0f * con.fttomtrs;
}

void APT_lites()
{
	int on = APT_lites_on();
	// apt_inrange holds 300 entries, hence the limit of 299; a maximum of -1 leaves the loop
	// empty.
	int max = intlim(apt_lcl_max, -1, 299);
	for (int l = 0; l <= max; l++) {
		int w = apt_lcl_to_wrl[l];
		if (w < 0 || w >= (int)vec_apt.size()) continue;
		const vec_apt_struct& a = vec_apt[w];
		if (a.apt_type == 20 || !apt_inrange[l]) continue;
		// A beacon position within 0.01 degrees of zero on both axes means that the airport has
		// none.
		if (flt_abs(a.bcn_lat) > 0.01f || flt_abs(a.bcn_lon) > 0.01f) beacon(a, w, on);
		for (const vec_soc_struct& s : a.soc) windsock(a, s);
		runway_lights(a, on);
	}
}
