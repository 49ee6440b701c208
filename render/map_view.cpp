// The flat map of the map windows: the scenery region seen from straight above in one of six
// styles (the map tab), with what lies on it. Everything is drawn in immediate mode into the
// map rectangle; only the part of the region grid that falls inside it is projected and drawn.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/hl_map.h"
#include "render/hl_radar.h"
#include "render/hl_terrain.h"

// Draws one map picture in a fixed order, since later steps rely on state set earlier. plot_2d_map
// first works out mnw.map_pix_per_meter, which map_x and map_y read for every position.
// MAP_project then fills plotxyz and narrows the grid window that the terrain, object and line
// passes walk. Symbols follow according to tab and zoom, while names are handed to the label
// keeper between MAP_labels_begin and MAP_labels_end. The distance scale comes last, still inside
// the clip. When a scenery editor has set MAP_editor.project, editor_map draws a shorter picture
// instead.
#define LIN_BREAK -999.0f  // a line list's mark after the last point of a chain

static int imin2(int a, int b) { return a < b ? a : b; }

// ---- the map frame ----------------------------------------------------------------------

static float map_x(double x) { return ((float)x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix; }
// World z falls as screen y rises, hence the subtraction. With map_os_z 1000, map_y1_pix 50 and
// 0.01 pixels per metre, z = -4000 gives 50 + 5000 * 0.01 = 100.
static float map_y(double z) { return mnw.map_y1_pix - ((float)z - mnw.map_os_z) * mnw.map_pix_per_meter; }

static void map_point_ll(double lat, double lon, double ele, float* x, float* y)
{
	// The height takes part in the conversion to world coordinates, but Y is then dropped because
	// the map looks straight down.
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, ele);
	*x = map_x(X);
	*y = map_y(Z);
}

static int in_map_rect(float x, float y)
{
	return flt_box(x, y, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
}

// ---- the rules --------------------------------------------------------------------------

void MAP_switches(int tab, float zoom, int* navaids, int* lines, int* objects)
{
	*navaids = tab == 0 || tab == 1 || (tab == 2 && zoom > 1.5f);
	*lines = tab == 2 || tab == 4;
	*objects = zoom > 4.0f && tab != 0 && tab != 1 && tab != 3;
}

void MAP_tab_colours(int tab, int* apt, int* nav, int* obj)
{
	static const int table[6][3] = {{59, 66, 66}, {59, 66, 66}, {60, 59, 64},
	                                {61, 61, 61}, {43, 55, 49}, {66, 66, 66}};
	// An unknown tab must not index the table, so all three colours fall back to 46.
	if (tab < 0 || tab > 5) {
		*apt = *nav = *obj = 46;
		return;
	}
	*apt = table[tab][0], *nav = table[tab][1], *obj = table[tab][2];
}

int MAP_scale_step(float zoom)
{
	// Steps shrink as the map is enlarged: zoom 1 gives 10, zoom 3 gives 3.33 cut to 3, and zoom
	// 20 gives 0.5, cut to 0 and raised to 1. The step is never 0, which would keep map_scale's
	// loops from advancing. A zoom of 0 or less takes 10 without dividing.
	float k = zoom > 0.0f ? 10.0f / zoom : 10.0f;
	return intlim((int)fltlim(k, 0.0f, 10.0f), 1, 10);
}

void MAP_tint_rgb(float e, float rgb[3])
{
	// Upper limits of the first five bands in feet, while e is in metres, so each limit is
	// converted as it is compared.
	static const float steps[5] = {1000, 2000, 3000, 5000, 7000};
	static const int tints[6][3] = {{212, 226, 175}, {188, 205, 154}, {239, 232, 174},
	                                {241, 222, 136}, {233, 198, 102}, {223, 175, 72}};
	// A height exactly on a limit belongs to the band above. A height of 2500 ft passes the first
	// two limits and stops at k = 2; at 7000 ft or more k reaches 5, the last tint.
	int k = 0;
	while (k < 5 && !(e < steps[k] * con.fttomtrs)) k++;
	for (int c = 0; c < 3; c++) rgb[c] = tints[k][c] / 255.0f;
}

int MAP_cell_water(int i, int j)
{
	int imax = regn_imax[env.planet], jmax = regn_jmax[env.planet];
	for (int a = 0; a < 2; a++)
		for (int b = 0; b < 2; b++) {
			// One corner with land use 14 or 15 makes the whole cell water. Indices are clamped,
			// so a cell on the region's far edge reads its edge corners twice instead of running
			// off the grid.
			int u = landuse[intlim(i + a, 0, imax)][intlim(j + b, 0, jmax)];
			if (u == 14 || u == 15) return 1;
		}
	return 0;
}

// Gives the colour index of a cell for the plain tabs: 49 for dry, 56 for water with a dry
// neighbour, 44 for water with water all round.
int MAP_cell_index(int i, int j, int i1, int j1, int i2, int j2)
{
	if (!MAP_cell_water(i, j)) return 49;
	// Neighbours are clipped to the drawn window: with i1 = 3, cell i = 3 looks at columns 3 and 4
	// only. The cell itself is visited too, harmlessly, as it is already known to be water.
	for (int a = intmax2(i - 1, i1); a <= intlim(i + 1, i1, i2 + 1); a++)
		for (int b = intmax2(j - 1, j1); b <= intlim(j + 1, j1, j2 + 1); b++)
			if (!MAP_cell_water(a, b)) return 56;
	return 44;
}

// ---- projection -------------------------------------------------------------------------

void MAP_project(int* i1, int* j1, int* i2, int* j2, float* lo, float* hi)
{
	int imax = regn_imax[env.planet], jmax = regn_jmax[env.planet];
	// plotxyz holds window coordinates, so the rectangle's edges get the same win_x and win_y
	// offset before they are compared with the points.
	float X1 = mnw.map_x1_pix + mnw.win_x, X2 = mnw.map_x2_pix + mnw.win_x;
	float Y1 = mnw.map_y1_pix + mnw.win_y, Y2 = mnw.map_y2_pix + mnw.win_y;
	*i1 = 0, *i2 = imax - 1, *j1 = 0, *j2 = jmax - 1;
	*lo = 9999.0f, *hi = -9999.0f;
	// The bounds are read anew at every step: the window narrows while it is projected.
	for (int i = 0; i <= *i2 + 1 && i <= imax; i++)
		for (int j = *j1; j <= *j2 + 1 && j <= jmax; j++) {
			const float* v = planexyz[i][j];
			float x = map_x(v[0]) + mnw.win_x, y = map_y(v[2]) + mnw.win_y;
			// Only the points walked here are written; entries outside the final window may hold
			// values of an earlier picture, so drawing must stay within i1 to i2 + 1 and j1 to j2
			// + 1.
			plotxyz[i][j][0] = x, plotxyz[i][j][1] = y, plotxyz[i][j][2] = 0.0f;
			*lo = fltmin2(*lo, v[1]);
			*hi = fltmax2(*hi, v[1]);
			// The low bounds keep one point outside the rectangle, so that a cell cut by the edge
			// is still drawn. If column 6 is the last one left of the edge, i1 ends at 5.
			if (x < X1 && *i1 < i - 1) *i1 = intlim(i - 1, 0, imax);
			if (y < Y1 && *j1 < j - 1) *j1 = intlim(j - 1, 0, jmax);
			// The high bounds keep a margin as well. If column 10 is the first past the right
			// edge, i2 drops to 12 and the loop still projects column 13, the far corner of cell
			// 12.
			if (x > X2 && *i2 > i + 2) *i2 = intlim(i + 2, 0, imax);
			if (y > Y2 && *j2 > j + 2) *j2 = intlim(j + 2, 0, jmax);
		}
	*lo -= 1.0f;
	*hi += 1.0f;
}

// ---- terrain ----------------------------------------------------------------------------

struct map_window {
	// Inclusive cell indices. Cell i2 has its far corners at i2 + 1, so the points reach one
	// further than the cells.
	int i1, j1, i2, j2;
	// Lowest and highest grid y that MAP_project met, widened by 1 each way. Level ground
	// therefore still has a span of 2 for cell_colour to divide by.
	float lo, hi;
};

// Height above the planet's sphere of the mean of the cell's corners.
static float cell_elevation(int i, int j, int i2, int j2)
{
	int ia = imin2(i + 1, i2 + 1), jb = imin2(j + 1, j2 + 1);
	double x = 0, y = 0, z = 0;
	const int ci[4] = {i, i, ia, ia}, cj[4] = {j, jb, jb, j};
	// The corners are averaged as world points and converted once, so the height comes from a
	// single conversion of the centre rather than four.
	for (int k = 0; k < 4; k++) {
		x += planexyz[ci[k]][cj[k]][0];
		y += planexyz[ci[k]][cj[k]][1];
		z += planexyz[ci[k]][cj[k]][2];
	}
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, x * 0.25, y * 0.25, z * 0.25);
	return (float)ele;
}

static void cell_rgb_colour(float r, float g, float b)
{
	if (ren.night_vision_on) {
		// Night vision shows brightness in green alone, the sum of the three parts held to 1: a
		// grey of 0.1 becomes green 0.3, and a grey of 0.7 full green.
		float v = fltlim(r + g + b, 0.0f, 1.0f);
		r = 0.0f, g = v, b = 0.0f;
	}
	const float c[4] = {r, g, b, ren.current_alpha};
	GLR_Color4fv(c);
}

// Sets the colour for the next quad. Tabs 0 and 1 use palette indices from MAP_cell_index; tabs 2,
// 3 and 5 mix their own colour and pass through the night vision step.
static void cell_colour(int tab, int i, int j, const map_window& w)
{
	if (tab == 0 || tab == 1) {
		MAP_colour(MAP_cell_index(i, j, w.i1, w.j1, w.i2, w.j2), 1.0f);
		return;
	}
	// Other tabs set nothing here and keep the colour flat_terrain chose before its loop.
	if (tab != 2 && tab != 3 && tab != 5) return;
	int wet = MAP_cell_water(i, j);
	float rgb[3];
	if (tab == 2) {
		if (wet) rgb[0] = 170 / 255.0f, rgb[1] = 205 / 255.0f, rgb[2] = 220 / 255.0f;
		else MAP_tint_rgb(cell_elevation(i, j, w.i2, w.j2), rgb);
	} else if (tab == 3) {
		rgb[0] = rgb[1] = rgb[2] = wet ? 0.1f : 0.7f;
	} else if (wet) {
		rgb[0] = rgb[1] = rgb[2] = 0.5f;
	} else {
		float e = cell_elevation(i, j, w.i2, w.j2);
		// The position between lowest and highest picks the colour: with lo 99 and hi 301, a cell
		// at 200 lies at 101 / 202 = 0.5. The limit catches heights outside that range.
		OGL_spectrum_color(fltlim((e - w.lo) / (w.hi - w.lo), 0.0f, 1.0f), rgb);
	}
	cell_rgb_colour(rgb[0], rgb[1], rgb[2]);
}

static void flat_terrain(int tab, const map_window& w)
{
	OGL_setstate(1, 0, 2, 4, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	GLR_Begin(GL_QUADS);
	for (int j = w.j1; j <= w.j2; j++)
		for (int i = w.i1; i <= w.i2; i++) {
			cell_colour(tab, i, j, w);
			int ia = imin2(i + 1, w.i2 + 1), jb = imin2(j + 1, w.j2 + 1);
			// The corners run round the cell, not row by row; otherwise the quad would cross
			// itself.
			const int ci[4] = {i, i, ia, ia}, cj[4] = {j, jb, jb, j};
			for (int k = 0; k < 4; k++) {
				GLR_Normal3fv(planenrml[ci[k]][cj[k]]);
				GLR_Vertex3f(plotxyz[ci[k]][cj[k]][0], plotxyz[ci[k]][cj[k]][1], 0.0f);
			}
		}
	GLR_End();
}

static void textured_terrain(int borders, const map_window& w)
{
	// The terrain drawer gets its window through the shared plot bounds in ren, so the previous
	// bounds are saved and put back for whoever uses them next.
	int keep[4] = {ren.i1_plot, ren.j1_plot, ren.i2_plot, ren.j2_plot};
	ren.i1_plot = w.i1, ren.j1_plot = w.j1, ren.i2_plot = w.i2, ren.j2_plot = w.j2;
	terrain_grid_2d_3d(plotxyz, 2, 1, borders);
	ren.i1_plot = keep[0], ren.j1_plot = keep[1], ren.i2_plot = keep[2], ren.j2_plot = keep[3];
}

static void map_light()
{
	const float amb[4] = {0.5f, 0.5f, 0.5f, 1.0f}, dif[4] = {0.5f, 0.5f, 0.5f, 1.0f};
	// The fourth component 0 makes this a directional light. OpenGL transforms the position by the
	// modelview matrix in force at this call, so the matrix must be set up beforehand.
	const float pos[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
}

// ---- what lies on the terrain -----------------------------------------------------------

static void map_airports(int apt_col)
{
	// apt_lcl, apt_wrl and rwy_wrl are shared globals, not locals, and this loop leaves them
	// changed. Local slots stop at 300 whatever apt_lcl_max says.
	for (apt_lcl = 0; apt_lcl <= apt_lcl_max && apt_lcl < 300; apt_lcl++) {
		apt_wrl = apt_lcl_to_wrl[apt_lcl];
		rwy_wrl = 0;
		if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
		const vec_apt_struct& a = vec_apt[(size_t)apt_wrl];
		if (a.rwy.empty()) continue;  // nothing to place it by
		float x, y;
		map_point_ll(a.rwy[0].lat, a.rwy[0].lon, a.h, &x, &y);
		plot_build_apt(x, y, a.atc_twr ? 64 : apt_col, apt_wrl, 1, 1);
		// The lines below are drawn only for the airport in msc.plt_apt_wrl, and only while window
		// 23 or 19 is on top.
		if (apt_wrl != msc.plt_apt_wrl || (mnw.top_win != 23 && mnw.top_win != 19)) continue;
		float d = 10.0f * con.nmtomtrs * mnw.map_pix_per_meter;
		for (const vec_rwy_struct& r : a.rwy) {
			if (r.num_str[0] == 'x') continue;  // taxiway records
			float px, py;
			map_point_ll(r.lat, r.lon, a.h, &px, &py);
			// The runway's direction is turned into a screen offset of 10 nautical miles. A
			// heading of 90 degrees gives s = d and c = 0, a level line reaching 10 miles to each
			// side of the runway's point.
			float s = sinf(r.psi_true * con.degtorad) * d, c = cosf(r.psi_true * con.degtorad) * d;
			MAP_line(apt_col, 0.5f, px + s, py + c, px - s, py - c);
		}
	}
}

static void map_navaids(int nav_col)
{
	int w23 = mnw.top_win == 23;
	// nav_wrl is a shared global as well and ends at the size of vec_nav.
	for (nav_wrl = 0; nav_wrl < (int)vec_nav.size(); nav_wrl++) {
		const vec_nav_struct& n = vec_nav[(size_t)nav_wrl];
		if (!n.inreg) continue;
		// Types 2, 3 and 12 are shown whenever this pass runs; types 4 to 9 join them only while
		// window 23 is on top.
		int shown = n.type == 2 || n.type == 3 || n.type == 12 || (w23 && n.type >= 4 && n.type <= 9);
		if (!shown) continue;
		float x, y;
		map_point_ll(n.lat, n.lon, n.h, &x, &y);
		plot_nav(x, y, nav_col, n.type, nav_wrl);
	}
}

static void map_objects(int obj_col, const map_window& w)
{
	for (int i = w.i1; i < w.i2; i++)
		for (int j = w.j1; j < w.j2; j++)
			for (const vec_ins_struct& o : buc[i][j].vec_ins) {
				// An object may carry a model index that is not in the list; it is skipped before
				// vec_mod is read.
				if (o.mod < 0 || o.mod >= (int)vec_mod.size()) continue;
				int t = vec_mod[(size_t)o.mod].mod_type;
				if (t != 2 && t != 3) continue;
				float x = map_x(o.xyzpsi[0]), y = map_y(o.xyzpsi[2]);
				// The window includes cells reaching past the rectangle, so each object is tested
				// by its own position.
				if (in_map_rect(x, y)) plot_icon(x, y, obj_col, 3, 0);
			}
}

static void line_list(const std::vector<vec_lin_struct>& l)
{
	GLR_Begin(GL_LINE_STRIP);
	for (const vec_lin_struct& e : l) {
		// An entry holds two points, at data 0 to 2 and data 3 to 5, and the line runs midway
		// between them: x of 100 and 110 gives 105.
		float x = map_x(0.5 * (e.data[0] + e.data[3])), y = map_y(0.5 * (e.data[2] + e.data[5]));
		GLR_Vertex3f(x + mnw.win_x, y + mnw.win_y, 0.0f);
		// The mark belongs to the last point of a chain, so the strip is cut after that point is
		// sent. A mark on the final entry leaves an empty strip, which draws nothing.
		if (e.data[8] == LIN_BREAK) {
			GLR_End();
			GLR_Begin(GL_LINE_STRIP);
		}
	}
	GLR_End();
}

static void map_lines(const map_window& w)
{
	OGL_setstate(1, 0, 3, 5, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	// Lines grow stronger with zoom: 0.5 at zoom 1, 0.75 at 2.5 and full strength from 4 on.
	float a = fltlim((mnw.map_zoom - 1.0f) / 6.0f + 0.5f, 0.5f, 1.0f);
	for (int i = w.i1; i < w.i2; i++)
		for (int j = w.j1; j < w.j2; j++) {
			const buc_struct& b = buc[i][j];
			const std::vector<vec_lin_struct>* lists[6] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
			                                               &b.vec_power, &b.vec_taxis, &b.vec_river};
			// Colours go with lists by position, so both arrays must keep the same order.
			const int cols[6] = {43, 54, 66, 52, 58, 53};
			for (int k = 0; k < 6; k++) {
				if (lists[k]->empty()) continue;
				MAP_colour(cols[k], a);
				line_list(*lists[k]);
			}
		}
}

static void map_airways(int tab)
{
	for (const vec_awy_struct& s : vec_awy) {
		// Tab 0 shows airways with lohi 1 and tab 1 those with lohi 2; on other tabs nothing
		// passes.
		if (!s.inreg || !((tab == 0 && s.lohi == 1) || (tab == 1 && s.lohi == 2))) continue;
		float x1, y1, x2, y2;
		map_point_ll(s.lat[0], s.lon[0], 0, &x1, &y1);
		map_point_ll(s.lat[1], s.lon[1], 0, &x2, &y2);
		x1 = truncf(x1), y1 = truncf(y1), x2 = truncf(x2), y2 = truncf(y2);
		MAP_line(64, 0.2f, x1, y1, x2, y2);
		if (!(mnw.map_zoom > 2.0f)) continue;
		// G is half the name's width at 6 units a letter. A name of five letters gives 15, so its
		// ground is 32 wide with one unit spare at each side.
		float mx = 0.5f * (x1 + x2), my = 0.5f * (y1 + y2), G = 3.0f * s.awy_name.size();
		std::string name = s.awy_name;
		// The drawing is handed over as a function, so it captures copies; references to this
		// iteration's variables would dangle if it ran after the iteration ended.
		MAP_label_hold(MAP_RANK_AIRWAY, mx, my, {{mx - G - 1, my - 4, mx + G + 1, my + 5}}, [=](int) {
			OGL_fillrect(64, 1.0f, mx - G - 1, my - 4, 2 * G + 2, 9);
			OGL_string(43, mx - G, my - 3, name, 9999, 100);
		});
	}
}

static void map_fixes(int nav_col)
{
	for (const vec_fix_struct& f : vec_fix) {
		if (!f.inreg) continue;
		float x, y;
		map_point_ll(f.lat, f.lon, 0, &x, &y);
		x = truncf(x), y = truncf(y);
		plot_icon(x, y, nav_col, 97, 0);
		std::string name = f.fix_name;
		float w = str_dx(name);
		// Below or above the symbol, clear of its sprite (16 units tall): the label's ground
		// would hide the part it covered.
		const float ty[2] = {y - 18, y + 10};
		std::vector<map_box> places;
		for (float t : ty) places.push_back(MAP_text_box(x - 14, t, w));
		// The label keeper passes back the index of the place it chose, so places and ty must stay
		// in the same order.
		MAP_label_hold(MAP_RANK_FIX, x, y, places, [=](int k) {
			MAP_label_ground(nav_col, places[(size_t)k]);
			OGL_string(nav_col, x - 14, ty[k], name, 9999, 100);
		});
	}
}

static void map_ships_and_fire()
{
	// Slots and icon kinds are paired by position; slot 2 is left out.
	const int slots[4] = {0, 1, 3, 4}, kinds[4] = {101, 100, 102, 103};
	for (int k = 0; k < 4; k++) {
		float bx = env.boat_x[slots[k]], bz = env.boat_z[slots[k]];
		if (ret_xz_inreg(bx, bz)) plot_icon(map_x(bx), map_y(bz), 43, kinds[k], 0);
	}
	// The fire icon needs a fire to be available, a sea level temperature above freezing and no
	// rain set.
	if (scn.fire_avail && con.sl_T_cel > 0.0f && atm.rain_set == 0.0f)
		plot_icon(map_x(scn.firexyz[0][0]), map_y(scn.firexyz[0][2]), 43, 104, 0);
}

static void map_scissors()
{
	OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix,
	             mnw.map_y2_pix - mnw.map_y1_pix);
}

static void map_radar()
{
	float ox = ren.cld_buc00_origin_x, oz = ren.cld_buc00_origin_z;
	// The second corner subtracts all_bucs_dz because smaller z lies higher on the map.
	radar_tex_plot(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix, map_x(ox), map_y(oz),
	               map_x(ox + ren.all_bucs_dx), map_y(oz - ren.all_bucs_dz), 43, 0.5f, 0.0f);
	map_scissors();  // the radar picture ends the clip
}

static void map_path()
{
	OGL_setstate(0, 0, 3, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	glLineWidth(2);
	GLR_Begin(GL_LINE_STRIP);
	for (int i = 0; i < PATH_SNAPS; i++) {
		const double* p = pat.snap[i].lat_lon_ele;
		float x, y;
		map_point_ll(p[0], p[1], p[2], &x, &y);
		// This runs between GLR_Begin and GLR_End, so plot_path may only do what is allowed inside
		// an open line strip.
		plot_path(i, x, y);
	}
	GLR_End();
	// Line width is lasting OpenGL state, so it goes back to 1 for later drawing.
	glLineWidth(1);
}

static void map_aircraft()
{
	for (int p = 0; p < stg.numacf && p < ACF_MAX; p++) {
		// Aircraft 0 is tested first and keeps colour 70 even when it is also the one being
		// placed.
		int col = p == 0 ? 70 : (p == stg.cus_acf_to_place ? 71 : 52);
		plot_icon(map_x(flt[p].dob_x), map_y(flt[p].dob_z), col, 99, p);
	}
}

// The map's picture: the part of the rectangle the region's grid covers, taken inside the
// projected corners (the grid's edges lean a little on the sphere).
struct picture_box {
	float x0, y0, x1, y1;
};
static picture_box map_picture()
{
	int I = regn_imax[env.planet], J = regn_jmax[env.planet];
	float w0 = map_x(planexyz[0][0][0]), w1 = map_x(planexyz[0][J][0]);
	float e0 = map_x(planexyz[I][0][0]), e1 = map_x(planexyz[I][J][0]);
	float s0 = map_y(planexyz[0][0][2]), s1 = map_y(planexyz[I][0][2]);
	float n0 = map_y(planexyz[0][J][2]), n1 = map_y(planexyz[I][J][2]);
	// Both corners of a side are swapped together, so the pairs stay whole when the grid runs the
	// other way.
	if (w0 > e0) std::swap(w0, e0), std::swap(w1, e1);
	if (s0 > n0) std::swap(s0, n0), std::swap(s1, n1);
	// The inner of each pair of corners counts: left corners at 40 and 44 with the rectangle
	// starting at 30 give 44.
	return {fltmax2(fltmax2(w0, w1), mnw.map_x1_pix), fltmax2(fltmax2(s0, s1), mnw.map_y1_pix),
	        fltmin2(fltmin2(e0, e1), mnw.map_x2_pix), fltmin2(fltmin2(n0, n1), mnw.map_y2_pix)};
}

// A scale number on an opaque light ground the width of the digits it shows: the map under it
// is black sea in some tabs, and where the region ends the window's dark slate shows through.
static void scale_number(float x, float y, int n)
{
	ogl_glyph g[4];
	int count = OGL_number_layout(x, y, (float)n, 3, 0, 6, g, 4);
	float x0 = 1e9f, x1 = -1e9f;
	// Blank cells are passed over so that the ground covers digits only. The layout is in window
	// coordinates, so win_x is taken off again; each cell is 6 wide.
	for (int i = 0; i < count && i < 4; i++) {
		if (g[i].code == ' ') continue;
		x0 = fltmin2(x0, g[i].x - mnw.win_x);
		x1 = fltmax2(x1, g[i].x - mnw.win_x + 6.0f);
	}
	// If no digit was found, x1 is still below x0 and no ground is laid.
	if (x1 > x0) MAP_label_ground(66, {x0 - 1.0f, y - 2.0f, x1 + 1.0f, y + 9.0f});
	OGL_number(66, x, y, (float)n, 3, 0, 101);
}

// Ticks and numbers stand only along the picture: where the region ends before the map's
// rectangle does (the instructor's narrower map at the whole region), a number past it would
// mark a distance on nothing. The band each row of numbers marks is kept for the layout tests.
static void map_scale()
{
	float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
	picture_box p = map_picture();
	MAP_line(66, 1.0f, x1 + 5, y1 + 5, x2, y1 + 5);
	MAP_line(66, 1.0f, x1 + 5, y1 + 5, x1 + 5, y2);
	int k = MAP_scale_step(mnw.map_zoom);
	// Pixels per nautical mile. With u = 4 and the map starting at 30, the tick for 10 miles
	// stands at 70.
	float u = con.nmtomtrs * mnw.map_pix_per_meter;
	GLR_frame_keep(GLR_FRAME_MAP, p.x0, y1, p.x1 - p.x0, y2 - y1, 0.0f);
	for (int n = k; n < 180; n += k) {
		float X = n * u + x1;
		if (X - 6 < p.x0 || X + 12 > p.x1) continue;  // the number's three cells on the picture
		MAP_line(66, 1.0f, X, y1 + 5, X, y1 + 10);
		scale_number(X - 6, y1 + 12, n);
	}
	GLR_frame_keep(GLR_FRAME_MAP, x1, p.y0, x2 - x1, p.y1 - p.y0, 0.0f);
	for (int n = k; n < 120; n += k) {
		float Y = n * u + y1;
		if (Y - 5 < p.y0 || Y + 6 > p.y1) continue;
		MAP_line(66, 1.0f, x1 + 5, Y, x1 + 10, Y);
		scale_number(x1 + 12, Y - 3, n);
	}
}

// ---- the scenery editor's tile ----------------------------------------------------------

map_editor_calls MAP_editor;

static void editor_map(int borders)
{
	ren.shadow_build_tex = ren.shadow_final_tex = 0;
	ren.plot_lan_litemap = ren.plot_sun_reflect = ren.sha_or_lit_or_sun = 0;
	map_window w{0, 0, 0, 0, 0.0f, 0.0f};
	MAP_editor.project(&w.i2, &w.j2);
	// A negative bound means there is nothing to draw. Leaving here, before the clip is set, keeps
	// map_scissors and OGL_scissors_end paired.
	if (w.i2 < 0 || w.j2 < 0) return;
	map_scissors();
	map_light();
	if (MAP_editor.textured && MAP_editor.textured()) textured_terrain(borders, w);
	else flat_terrain(0, w);
	if (MAP_editor.draw_over) {
		float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
		MAP_labels_begin({x1 + 1, y1 + 1, x2 - 1, y2 - 1}, 0.5f * (x1 + x2), 0.5f * (y1 + y2));
		MAP_editor.draw_over();
		MAP_labels_end();
	}
	OGL_scissors_end();
}

// ---- the whole view ---------------------------------------------------------------------

void plot_2d_map(int borders)
{
	if (MAP_editor.project) {
		editor_map(borders);
		return;
	}
	int tab = stg.mapW_tab;
	int navaids, lines, objects, apt_col, nav_col, obj_col;
	MAP_switches(tab, mnw.map_zoom, &navaids, &lines, &objects);
	MAP_tab_colours(tab, &apt_col, &nav_col, &obj_col);
	ren.shadow_build_tex = ren.shadow_final_tex = 0;
	ren.plot_lan_litemap = ren.plot_sun_reflect = ren.sha_or_lit_or_sun = 0;

	// At zoom 1 the whole region fits, the tighter side deciding. A 600 by 400 rectangle over 100
	// by 100 km gives 0.006 and 0.004 pixels per metre, and 0.004 is taken so that both axes share
	// one scale.
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float sx = W > 0.0f ? (mnw.map_x2_pix - mnw.map_x1_pix) / W : 0.0f;
	float sz = D > 0.0f ? (mnw.map_y2_pix - mnw.map_y1_pix) / D : 0.0f;
	mnw.map_pix_per_meter = mnw.map_zoom * fltmin2(sx, sz);
	// A region of no extent has nothing to lay flat.
	if (!(mnw.map_pix_per_meter > 0.0f)) return;

	map_window w;
	MAP_project(&w.i1, &w.j1, &w.i2, &w.j2, &w.lo, &w.hi);
	map_scissors();
	map_light();
	// The labels stand clear of the distance scale along the bottom and left edges.
	MAP_labels_begin({mnw.map_x1_pix + 32, mnw.map_y1_pix + 23, mnw.map_x2_pix - 1, mnw.map_y2_pix - 1},
	                 map_x(flt[0].dob_x), map_y(flt[0].dob_z));
	// The airport's map lays its frequencies over the top right corner: no label goes under them.
	if (mnw.top_win == 23)
		MAP_label_keep_clear({mnw.map_x2_pix - MAP_FREQ_BOX_W, mnw.map_y2_pix - MAP_FREQ_BOX_H, mnw.map_x2_pix, mnw.map_y2_pix});
	if (tab == 4) textured_terrain(borders, w);
	else flat_terrain(tab, w);
	map_airports(apt_col);
	if (navaids) map_navaids(nav_col);
	if (objects) map_objects(obj_col, w);
	if (lines) map_lines(w);
	map_airways(tab);
	if (navaids && mnw.map_zoom > 5.0f) map_fixes(nav_col);
	map_ships_and_fire();
	if (tab == 3) map_radar();
	map_path();
	map_aircraft();
	// Closed before the scale is drawn and while the clip still holds, so labels drawn at this
	// point cannot spill outside the map.
	MAP_labels_end();
	map_scale();
	OGL_scissors_end();
}
