// Symbols of the flat map: sprites from the interface atlas, navaids with their label boxes,
// the flight path's line strip and airports as a dot or runway outlines with their names.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/hl_map.h"
#include "world/RWY_CORNERS.h"

#define ATLAS_TEX 468       // the interface atlas
#define ACF_TOP_TEX 180     // aircraft 0's top-view texture; aircraft p uses 180 + p
#define ATLAS_TEXELS 512.0f

void MAP_colour(int index, float alpha)
{
	float c[4];
	OGL_index_rgba(index, alpha, c);
	GLR_Color4fv(c);
}

void MAP_line(int colour, float alpha, float x1, float y1, float x2, float y2)
{
	OGL_setstate(1, 0, 3, alpha < 0.99f ? 5 : 4, 9, 11);
	MAP_colour(colour, alpha);
	float ox = mnw.win_x + 0.5f, oy = mnw.win_y + 0.5f;
	GLR_Begin(GL_LINES);
	GLR_Vertex3f(x1 + ox, y1 + oy, 0.0f);
	GLR_Vertex3f(x2 + ox, y2 + oy, 0.0f);
	GLR_End();
}

int MAP_label_ground_colour(int text_colour)
{
	float c[4];
	OGL_index_rgba(text_colour, 1.0f, c);
	return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2] < 0.5f ? 43 : 66;
}

void MAP_label_ground(int text_colour, const map_box& b)
{
	OGL_fillrect(MAP_label_ground_colour(text_colour), 1.0f, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

map_box MAP_text_box(float x, float y, float w)
{
	return {x - 1.0f, y - 2.0f, x + w + 1.0f, y + 10.0f};
}

// Most sprites sit in a grid of 18-texel pitch, 14 by 16 texels each.
static void grid_cell(int c, int r, float rect[4])
{
	rect[0] = 378.0f + 18.0f * c;
	rect[1] = 392.0f + 18.0f * c;
	rect[2] = 220.0f + 18.0f * r;
	rect[3] = 236.0f + 18.0f * r;
}

static void own_rect(float s0, float s1, float t0, float t1, float rect[4])
{
	rect[0] = s0, rect[1] = s1, rect[2] = t0, rect[3] = t1;
}

int MAP_icon_rect(int kind, float rect[4])
{
	switch (kind) {
	case 2: grid_cell(3, 2, rect); return 1;
	case 3: grid_cell(1, 0, rect); return 1;
	case 5: grid_cell(2, 1, rect); return 1;
	case 6: grid_cell(3, 0, rect); return 1;
	case 8: grid_cell(3, 1, rect); return 1;
	case 97: grid_cell(0, 0, rect); return 1;
	case 98: grid_cell(0, 1, rect); return 1;
	case 99: grid_cell(2, 2, rect); return 1;
	case 100: own_rect(485, 500, 238, 289, rect); return 1;
	case 101: own_rect(467, 482, 238, 289, rect); return 1;
	case 102: grid_cell(4, 2, rect); return 1;
	case 103: grid_cell(4, 1, rect); return 1;
	case 104: grid_cell(4, 0, rect); return 1;
	default: return 0;
	}
}

int MAP_nav_rect(int type, int window, float psi_true, float rect[4], float* rot)
{
	*rot = 0.0f;
	switch (type) {
	case 2: grid_cell(0, 2, rect); return 1;
	case 3:
		if (window == 23) {
			grid_cell(0, 3, rect);
		} else {
			own_rect(306, 377, 219, 290, rect);
			*rot = -env.mag_var;
		}
		return 1;
	case 4:
	case 5: return 0;
	case 6: grid_cell(1, 1, rect); return 1;
	case 7:
	case 8:
	case 9:
		grid_cell(1, 2, rect);
		*rot = psi_true;
		return 1;
	case 12: grid_cell(4, 3, rect); return 1;
	default: return -1;
	}
}

void MAP_sprite_corners(float x, float y, float w, float h, float deg, float out[4][2])
{
	const float dx[4] = {-w, -w, w, w}, dy[4] = {-h, h, h, -h};
	float c = cosf(deg * con.degtorad), s = sinf(deg * con.degtorad);
	for (int k = 0; k < 4; k++) {
		out[k][0] = x + dx[k] * c + dy[k] * s;
		out[k][1] = y - dx[k] * s + dy[k] * c;
	}
}

void MAP_aircraft_half(int p, float* w, float* h)
{
	float sx = veh[p].size_x, sz = veh[p].size_z;
	// An aircraft without sizes yet keeps the plain square.
	if (!(sx > 0.0f) || !(sz > 0.0f)) sx = sz = 1.0f;
	*w = 15.0f * sqrtf(sx / sz);
	*h = 15.0f * sqrtf(sz / sx);
}

// One sprite: the rectangle's texels at 1/512, turned clockwise by deg about (x, y).
static void sprite(int tex, float x, float y, int colour, const float r[4], float w, float h,
                   float deg)
{
	float c[4][2];
	MAP_sprite_corners(x, y, w, h, deg, c);
	float s0 = r[0] / ATLAS_TEXELS, s1 = r[1] / ATLAS_TEXELS;
	float t0 = r[2] / ATLAS_TEXELS, t1 = r[3] / ATLAS_TEXELS;
	OGL_2dquad(tex, colour, 1.0f, c[0][0], c[0][1], s0, t0, c[1][0], c[1][1], s0, t1, c[2][0],
	           c[2][1], s1, t1, c[3][0], c[3][1], s1, t0, 1, 5);
}

static void range_rings(float x, float y)
{
	float R = 20.0f * con.nmtomtrs * mnw.map_pix_per_meter;
	OGL_framecircle(61, x, y, R);
	OGL_framecircle(61, x, y, R * 0.5f);
	for (int a = 0; a < 360; a += 30)
		MAP_line(61, 1.0f, x, y, x + R * lookup_sin[a], y - R * lookup_cos[a]);
	// The legends after the spokes, each on a ground of its own: a spoke through "10 nm" read
	// as a figure of it.
	const float w = str_dx("20 nm");
	for (float r : {R, R * 0.5f}) {
		const float lx = std::floor(x + 3), ly = std::floor(y + r + 2);
		MAP_label_ground(61, {lx - 2, ly - 2, lx + w + 1, ly + 9});
		OGL_string(61, lx, ly, r == R ? "20 nm" : "10 nm", 9999, 100);
		MAP_label_keep_clear({lx - 2, ly - 2, lx + w + 1, ly + 9});
	}
}

void plot_icon(float x, float y, int colour, int kind, int p)
{
	float r[4];
	if (!MAP_icon_rect(kind, r)) {
		__MACIBM_alert(0, "Bad plot_icon type!", "", "", "", 17, "1_terrain", 551);
		return;
	}
	if (kind != 99) {
		sprite(ATLAS_TEX, x, y, colour, r, (r[1] - r[0]) * 0.5f, (r[3] - r[2]) * 0.5f, 0.0f);
		return;
	}
	p = intlim(p, 0, ACF_MAX - 1);
	float w, h;
	MAP_aircraft_half(p, &w, &h);
	const float whole[4] = {0, ATLAS_TEXELS, 0, ATLAS_TEXELS};
	sprite(ACF_TOP_TEX + p, x, y, colour, whole, w, h, flt[p].psi);
	if (p != 0) return;
	// No label may cover the own aircraft, however it is turned.
	float e = std::ceil(std::sqrt(w * w + h * h));
	MAP_label_keep_clear({x - e, y - e, x + e, y + e});
	if (MAP_labels_holding()) {
		float x0 = fltmax2(x - e, mnw.map_x1_pix), y0 = fltmax2(y - e, mnw.map_y1_pix);
		float x1 = fltmin2(x + e, mnw.map_x2_pix), y1 = fltmin2(y + e, mnw.map_y2_pix);
		if (x1 > x0 && y1 > y0) GLR_frame_keep(GLR_FRAME_SYMBOL, x0, y0, x1 - x0, y1 - y0, 0.0f);
	}
	if (mnw.top_win == 19) range_rings(x, y);
}

void MAP_feather(float x, float y, float heading, int window, float pts[3][2])
{
	float k = window == 23 ? 1.0f : 0.0f;
	float a = mnw.map_zoom * (25.0f + 30.0f * k), b = mnw.map_zoom * (30.0f + 30.0f * k);
	const float turn[3] = {0.0f, -4.0f, 4.0f};
	const float len[3] = {a, b, b};
	for (int n = 0; n < 3; n++) {
		float t = (heading + turn[n]) * con.degtorad;
		pts[n][0] = x + len[n] * sinf(t);
		pts[n][1] = y + len[n] * cosf(t);
	}
}

float MAP_nav_freq(int type, int frq)
{
	return type == 2 ? (float)frq : (float)frq / 100.0f;
}

static int nav_rank(int type)
{
	if (type == 3) return MAP_RANK_VOR;
	if (type == 2) return MAP_RANK_NDB;
	if (type == 4 || type == 5) return MAP_RANK_LOCALIZER;
	return MAP_RANK_STATION;
}

// The label box (66 by 23) beside its station, on a diagonal from it: below and right by
// preference, else in one of the other three corners. The frequency's last digit and its point
// (under the baseline) stand a blank column and row clear of the box's lines, which at 63 by 20
// ran into them, and the name's descenders a blank row above the frequency's figures (at 21
// tall the "g" of "Los Angeles" sat on the "1" of "113.60").
static void nav_label(float x, float y, int colour, int type, const vec_nav_struct& n)
{
	int w23 = mnw.top_win == 23, loc = type == 4 || type == 5;
	if (!(type == 2 || type == 3 || type == 12 || (w23 && loc))) return;
	float r = 8.0f, u = type == 2 ? 20.0f : 40.0f;
	if (w23) r = loc ? 0.0f : 8.0f, u = 30.0f;
	static const float side[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
	std::vector<map_box> places;
	for (const auto& sd : side) {
		float cx = x + sd[0] * (u + 18.5f), cy = y + sd[1] * u;
		places.push_back({cx - 33.0f, cy - 11.5f, cx + 33.0f, cy + 11.5f});
	}
	std::string name = n.nav_name.substr(0, 10), id = n.nav_id;
	float freq = MAP_nav_freq(type, n.frq);
	MAP_label_hold(nav_rank(type), x, y, places, [=](int k) {
		float sx = side[k][0], sy = side[k][1];
		if (w23) MAP_line(colour, 1.0f, x + sx * r, y + sy * r, x + sx * u, y + sy * u);
		// On whole pixels, so that the ground and the frame's lines cover the same ones.
		float bx = std::floor(x + sx * (u + 18.5f) - 32.5f), by = std::floor(y + sy * u - 11.0f);
		MAP_label_ground(colour, {bx, by, bx + 66, by + 23});
		OGL_framerect(colour, 1.0f, bx, by, 66, 23);
		OGL_string(colour, bx + 2, by + 14, name, 9999, 100);
		OGL_string(colour, bx + 2, by + 3, id, 9999, 100);
		if (type == 2) OGL_number(colour, bx + 32, by + 3, freq, 3, 0, 101);
		else OGL_number(colour, bx + 32, by + 3, freq, 5, 2, 101);
	});
}

void plot_nav(float x, float y, int colour, int type, int nav)
{
	const vec_nav_struct& n = vec_nav[(size_t)nav];
	float r[4], rot;
	int kind = MAP_nav_rect(type, mnw.top_win, n.psi_true, r, &rot);
	if (kind < 0) {
		__MACIBM_alert(0, "Bad plot_nav type!", "", "", "", 17, "1_terrain", 449);
		return;
	}
	if (kind > 0) {
		sprite(ATLAS_TEX, x, y, colour, r, (r[1] - r[0]) * 0.5f, (r[3] - r[2]) * 0.5f, rot);
	} else {
		float f[3][2];
		MAP_feather(x, y, n.psi_true + 180.0f + z_north_os(n.lat, n.lon), mnw.top_win, f);
		MAP_line(colour, 1.0f, x, y, f[0][0], f[0][1]);
		MAP_line(colour, 1.0f, x, y, f[1][0], f[1][1]);
		MAP_line(colour, 1.0f, x, y, f[2][0], f[2][1]);
		MAP_line(colour, 1.0f, f[0][0], f[0][1], f[1][0], f[1][1]);
		MAP_line(colour, 1.0f, f[0][0], f[0][1], f[2][0], f[2][1]);
	}
	nav_label(x, y, colour, type, n);
}

static int slot_filled(int slot)
{
	return pat.snap[slot].chr_dat[0] != 0;
}

void plot_path(int slot, float x, float y)
{
	slot = intlim(slot, 0, PATH_SNAPS - 1);
	int prev = slot == 0 ? PATH_SNAPS - 1 : slot - 1;
	int a = slot_filled(slot), b = slot_filled(prev);
	if (a && b) {
		MAP_colour(slot % 3 == 0 ? 74 : 73, 1.0f);
		GLR_Vertex3f(mnw.win_x + x, mnw.win_y + y, 0.0f);
	} else if (a != b) {
		GLR_End();
		GLR_Begin(GL_LINE_STRIP);
	}
}

void plot_build_apt(float x, float y, int colour, int airport, int draw, int label)
{
	// An airport without runways has nothing to outline or to place its name by.
	if (airport < 0 || airport >= (int)vec_apt.size() || vec_apt[(size_t)airport].rwy.empty()) return;
	plot_rwy_anchor_reset(y - 12.0f, x, 1.0f);
	const vec_apt_struct& a = vec_apt[(size_t)airport];
	if (draw && mnw.map_zoom < 15.0f) {
		plot_icon(x, y, colour, 98, 0);
	} else {
		if (draw) {
			OGL_setstate(1, 0, 3, 4, 9, 11);
			OGL_setcolorINDEX(colour, 1.0f);
			GLR_Begin(GL_QUADS);
		}
		float lat[4], lon[4], ele[4];
		for (rwy_wrl = 0; rwy_wrl < (int)a.rwy.size(); rwy_wrl++)
			plot_build_rwy(airport, rwy_wrl, lat, lon, ele, draw);
		if (draw) GLR_End();
	}
	if (label && mnw.map_zoom > 4.0f) {
		float ymin, xsum, vrts;
		plot_rwy_anchor(&ymin, &xsum, &vrts);
		// The name on one line, centred under the airport, else a line lower, above it, or
		// beside it on the right or the left.
		std::string name = a.apt_name;
		float w = str_dx(name), cx = xsum / vrts, x0 = cx - 0.5f * w, up = y + (y - ymin), side = y - ymin;
		std::vector<float> tx, ty;
		for (float t : {ymin - 10.0f, ymin - 20.0f, up}) tx.push_back(x0), ty.push_back(t);
		tx.push_back(x + side), ty.push_back(y - 5.0f);
		tx.push_back(x - side - w), ty.push_back(y - 5.0f);
		std::vector<map_box> places;
		for (size_t k = 0; k < tx.size(); k++) places.push_back(MAP_text_box(tx[k], ty[k], w));
		MAP_label_hold(MAP_RANK_AIRPORT, x, y, places, [=](int k) {
			MAP_label_ground(colour, places[(size_t)k]);
			OGL_string(colour, tx[(size_t)k], ty[(size_t)k], name, 9999, 100);
		});
	}
}
