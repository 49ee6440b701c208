// The editor's map: the tile projected with the editor's projection for the map view of
// render/, and what the editor draws over the terrain (vertex labels, the selected vertex with
// its elevation, objects and lines).
#include <algorithm>
#include <cstdio>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "render/hl_map.h"
#include "world/RWY_CORNERS.h"

using namespace terraforge;

#define LABEL_MIN_GAP 36.0f  // vertex spacing in pixels from which labels fit between vertices
#define RUNWAY_ZOOM 15.0f    // from this zoom airports show their runways, below it a symbol
#define APT_COLOUR 61
#define NAV_COLOUR 66

static int planet() { return env.planet == 1 ? 1 : 0; }

// Map pixels per degree of latitude: the whole tile fits the map at zoom 1.
static void set_scale()
{
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
	if (W > 0.0f && D > 0.0f) mnw.map_pix_per_meter = mnw.map_zoom * fltmin2(Hp / D, Wp / W);
}

void WRL_project_tile()
{
	set_scale();
	for (int i = 0; i <= file_imax[planet()]; i++)
		for (int j = 0; j <= file_jmax[planet()]; j++) {
			plotxyz[i][j][0] = ret_x_pix(planelon[i][j], planelat[i][j]) + mnw.win_x;
			plotxyz[i][j][1] = ret_y_pix(planelat[i][j]) + mnw.win_y;
			plotxyz[i][j][2] = 0.0f;
		}
}

static void project(int* i_last, int* j_last)
{
	WRL_project_tile();
	*i_last = file_imax[planet()] - 1;
	*j_last = file_jmax[planet()] - 1;
}

static int textured() { return terraforge::stg.show_tex ? 1 : 0; }

static void vertex_labels()
{
	if (!terraforge::stg.show_polynum && !terraforge::stg.show_texname) return;
	float gap = mnw.map_pix_per_meter / (float)file_jmax[planet()];
	if (gap < LABEL_MIN_GAP) return;
	for (int i = 0; i <= file_imax[planet()]; i++)
		for (int j = 0; j <= file_jmax[planet()]; j++) {
			float x = plotxyz[i][j][0] - mnw.win_x, y = plotxyz[i][j][1] - mnw.win_y;
			if (!flt_box(x, y, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix)) continue;
			char s[40];
			std::snprintf(s, sizeof s, "%d,%d", i, j);
			const string point = terraforge::stg.show_polynum ? s : "";
			std::snprintf(s, sizeof s, "%d", (int)landuse[i][j]);
			const string use = terraforge::stg.show_texname ? s : "";
			// The point's label gives way to the stations' and airports' labels, which were drawn
			// over it and ran into its figures, and is left out where the map's edge cuts it.
			const float w = std::max(str_dx(point), str_dx(use));
			const map_box b{x + 1, y - 11, x + 3 + w, y + 12};
			MAP_label_hold(MAP_RANK_GRID, x, y, {b}, [=](int) {
				MAP_label_ground(43, b);
				if (!point.empty()) OGL_string(43, x + 2, y + 2, point, 9999, 100);
				if (!use.empty()) OGL_string(46, x + 2, y - 9, use, 9999, 100);
			});
		}
}

static void selected_vertex()
{
	int i = intlim(terraforge::stg.map_i_elev, 0, file_imax[planet()]), j = intlim(terraforge::stg.map_j_elev, 0, file_jmax[planet()]);
	float x = plotxyz[i][j][0] - mnw.win_x, y = plotxyz[i][j][1] - mnw.win_y;
	OGL_framerect(64, 1.0f, x - 3, y - 3, 6, 6);
	char s[40];
	float e = WRL_ele_shown(planexyz[i][j][1]);
	std::snprintf(s, sizeof s, "%d %s", intround(e), terraforge::stg.units == 626 ? "m" : "ft");
	const map_box b = MAP_text_box(x + 5, y + 5, str_dx(s));
	MAP_label_ground(64, b);
	OGL_string(64, x + 5, y + 5, s, 9999, 100);
	// The points' labels, placed after it, give way to it.
	MAP_label_keep_clear({x - 3, y - 3, b.x1, b.y1});
}

static void tile_objects()
{
	for (const vec_ins_struct& o : buc[0][0].vec_ins) {
		if (o.mod < 0 || o.mod >= (int)vec_mod.size()) continue;
		float x = ret_x_pix(o.xyzpsi[0], o.xyzpsi[2]), y = ret_y_pix(o.xyzpsi[2]);
		plot_icon(x, y, 49, vec_mod[(size_t)o.mod].mod_type, -1);
	}
}

static void tile_lines()
{
	const buc_struct& b = buc[0][0];
	const std::vector<vec_lin_struct>* lists[6] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
	                                               &b.vec_power, &b.vec_taxis, &b.vec_river};
	const int cols[6] = {43, 54, 66, 52, 58, 53};
	for (int k = 0; k < 6; k++) {
		const std::vector<vec_lin_struct>& l = *lists[k];
		for (size_t n = 0; n + 1 < l.size(); n++) {
			if (l[n].data[8] < 0.0f) continue;  // the chain ends here
			MAP_line(cols[k], 1.0f, ret_x_pix(l[n].data[1], l[n].data[0]), ret_y_pix(l[n].data[0]),
			         ret_x_pix(l[n + 1].data[1], l[n + 1].data[0]), ret_y_pix(l[n + 1].data[0]));
		}
	}
}

// The local airports: a symbol, or zoomed in their runways as outlines.
static void tile_airports()
{
	for (int k = 0; k <= apt_lcl_max && k < 300; k++) {
		int a = apt_lcl_to_wrl[k];
		if (a < 0 || a >= (int)vec_apt.size() || vec_apt[(size_t)a].rwy.empty()) continue;
		const vec_apt_struct& apt = vec_apt[(size_t)a];
		if (mnw.map_zoom < RUNWAY_ZOOM) {
			plot_icon(ret_x_pix(apt.rwy[0].lon, apt.rwy[0].lat), ret_y_pix(apt.rwy[0].lat), APT_COLOUR, 98, 0);
			continue;
		}
		WRL_drag_airport(a);
		for (int r = 0; r < (int)apt.rwy.size(); r++) {
			float lat[4], lon[4], ele[4];
			plot_build_rwy(a, r, lat, lon, ele, 0);
			const int order[5] = {0, 1, 3, 2, 0};
			for (int n = 0; n < 4; n++)
				MAP_line(APT_COLOUR, 1.0f, ret_x_pix(lon[order[n]], lat[order[n]]), ret_y_pix(lat[order[n]]),
				         ret_x_pix(lon[order[n + 1]], lat[order[n + 1]]), ret_y_pix(lat[order[n + 1]]));
		}
	}
}

static void tile_navaids()
{
	for (int n = 0; n < (int)vec_nav.size(); n++) {
		const vec_nav_struct& v = vec_nav[(size_t)n];
		if (v.inreg) plot_nav(ret_x_pix(v.lon, v.lat), ret_y_pix(v.lat), NAV_COLOUR, v.type, n);
	}
}

static void draw_over()
{
	tile_airports();
	tile_navaids();
	tile_lines();
	tile_objects();
	vertex_labels();
	if (terraforge::stg.mainW_tab == 0) selected_vertex();
}

void WRL_connect_map()
{
	MAP_editor.project = project;
	MAP_editor.textured = textured;
	MAP_editor.draw_over = draw_over;
}
