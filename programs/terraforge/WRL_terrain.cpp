// The terrain and land-use mode: seven tools on the tile's vertex grid (body number, move,
// elevation, copy elevation, regularise, orient and paint), ten brush sizes and the list of
// built-in land classes and custom textures.
#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_user_path.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"

using namespace terraforge;

// Draws the controls of the terrain tools and applies map presses to the tile in memory.
// handle_env runs buttons, fields and list first, so that a press handed to WRL_map_press acts on
// the tool, texture and brush size just chosen. Tools 0 and 2 edit the held vertex through a
// field, 1, 3 and 4 change vertices directly, and 5 and 6 go through WRL_brush to change cells.
// Vertices run from 0 to imax_now() and jmax_now() inclusive, cells stop one short of that. A drag
// spans many calls, so its starting values are kept in the statics below.
int tex_app_size = 1;
// Metres, read from the vertex at the first call of a tool 3 drag and written to the vertices of
// the later calls.
static float elev_ref;
// The anchor of a tool 4 drag: these indexes and the position below are set together and must
// describe the same vertex.
static int i_ref, j_ref;
static float lat_ref, lon_ref;

#define BRUSH_FAR 533.0f  // how far out the corners beyond the grid's last row or column lie

// The index is the land-use code stored in the tile, so an entry must keep its place: the
// "-unused-" ones hold the numbering, and "Sea_Water" has to stay at 15.
static const char* const class_names[97] = {
	"Mars_(yes_the_planet)", "General_Urban_from_USGS", "Low_Sparse_Grassland", "Coniferous_Forest",
	"Deciduous_Conifer_Forest", "Deciduous_Broadleaf_Forests", "Evergreen_Broadleaf_Forests",
	"Tall_Grasses_and_Shrubs", "Bare_Desert", "Upland_Tundra", "Irrigated_Grassland", "Semi_Desert",
	"Glacier_Ice", "Wooded_Wet_Swamp", "Inland_Water", "Sea_Water", "Shrub_Evergreen",
	"Shrub_Deciduous", "-unused-", "Evergreen_Forest_and_Fields", "Cool_Rain_Forest",
	"Conifer_Boreal_Forest", "Cool_Conifer_Forest", "Cool_Mixed_Forest", "Mixed_Forest",
	"Cool_Broadleaf_Forest", "Deciduous_Broadleaf_Forest", "Conifer_Forest",
	"Montane_Tropical_Forests", "Seasonal_Tropical_Forest", "Cool_Crops_and_Towns", "Crops_and_Town",
	"Dry_Tropical_Woods", "Tropical_Rainforest", "Tropical_Degraded_Forest",
	"Corn_and_Beans_Cropland", "Rice_Paddy_and_Field", "Hot_Irrigated_Cropland",
	"Cool_Irrigated_Cropland", "-unused-", "Cool_Grasses_and_Shrubs", "Hot_Mild_Grasses_and_Shrubs",
	"Cold_Grassland", "Savanna_Woods", "Mire_Bog_Fen", "Marsh_Wetland", "Mediterranean_Scrub",
	"Dry_Woody_Scrub", "-unused-", "-unused-", "Sand_Desert", "Semi_Desert_Shrubs",
	"Semi_Desert_Sage", "Barren_Tundra", "Cool_Southern_Hem_Forest", "Cool_Fields_and_Woods",
	"Forest_and_Field", "Cool_Forest_and_Field", "Fields_and_Woody_Savanna",
	"Succulent_and_Thorn_Scrub", "Small_Leaf_Mixed_Woods", "Deciduous_Mixed_Boreal_Forest",
	"Narrow_Conifers", "Wooded_Tundra", "Heath_Scrub", "-unused-", "-unused-", "-unused-", "-unused-",
	"Polar_and_Alpine_Desert", "-unused-", "-unused-", "Mangrove", "-unused-", "-unused-", "-unused-",
	"Crop_and_Water_Mixtures", "-unused-", "Southern_Hem_Mixed_Forest", "Wet_Sclerophylic_Forest",
	"Urban_Outlay", "Urban_Residential", "Urban_Commercial", "Urban_Industrial", "Airport_Premisis",
	"HITS_EFIS_land  (do not use)", "HITS_EFIS_water (do not use)", "-unused-", "-unused-",
	"Moist_Eucalyptus", "Rain_Green_Tropical_Forest", "Woody_Savanna", "Broadleaf_Crops",
	"Grass_Crops", "Crops_Grass_Shrubs", "Evergreen_Tree_Crop", "Deciduous_Tree_Crop"};

// Custom textures have codes from 1000 up and so get the empty name here.
const char* WRL_class_name(int code) { return code >= 0 && code < 97 ? class_names[code] : ""; }

// The last vertex index in i, not a count: loops over vertices run with <=, loops over cells with
// <.
static int imax_now() { return file_imax[env.planet == 1 ? 1 : 0]; }
static int jmax_now() { return file_jmax[env.planet == 1 ? 1 : 0]; }

// The grid holds metres whatever the units; 626 shows them as they are, any other value shows
// feet. WRL_ele_metres is the way back and must test the same unit.
float WRL_ele_shown(float metres) { return terraforge::stg.units == 626 ? metres : metres * con.mtrstoft; }
float WRL_ele_metres(float shown) { return terraforge::stg.units == 626 ? shown : shown * con.fttomtrs; }

// 1 when (x, y) lies inside the quadrilateral of four corners, taken in order.
static int inside_quad(const float q[4][2], float x, float y)
{
	for (int k = 0; k < 4; k++) {
		int n = (k + 1) % 4;
		// A single failed edge rejects the point; the last edge runs from corner 3 back to corner
		// 0.
		if (!inside_cw_reg(q[k][0], q[k][1], q[n][0], q[n][1], x, y, 0.0f)) return 0;
	}
	return 1;
}

// The screen quadrilateral of cell (i, j) in the hit test's plane (y negated); corners beyond
// the grid lie far out, so that the last row and column of vertices can anchor the brush.
static void cell_quad(int i, int j, float q[4][2])
{
	// Corners go (i, j), (i, j+1), (i+1, j+1), (i+1, j). As y is negated, a corner beyond the last
	// j lies at y minus BRUSH_FAR, not plus.
	float x = plotxyz[i][j][0], y = -plotxyz[i][j][1];
	int last_i = i >= imax_now(), last_j = j >= jmax_now();
	q[0][0] = x, q[0][1] = y;
	if (last_j) q[1][0] = x, q[1][1] = y - BRUSH_FAR;
	else q[1][0] = plotxyz[i][j + 1][0], q[1][1] = -plotxyz[i][j + 1][1];
	if (last_i || last_j) q[2][0] = x + BRUSH_FAR, q[2][1] = y - BRUSH_FAR;
	else q[2][0] = plotxyz[i + 1][j + 1][0], q[2][1] = -plotxyz[i + 1][j + 1][1];
	if (last_i) q[3][0] = x + BRUSH_FAR, q[3][1] = y;
	else q[3][0] = plotxyz[i + 1][j][0], q[3][1] = -plotxyz[i + 1][j][1];
}

void WRL_nearest_vertex(float lat, float lon, int tool, int* vi, int* vj)
{
	// Regularising sets both coordinates of a vertex, so it leaves out the border ones, which have
	// to stay on the tile's edge.
	int lo = tool == 4 ? 1 : 0;
	int hi_i = tool == 4 ? imax_now() - 1 : imax_now(), hi_j = tool == 4 ? jmax_now() - 1 : jmax_now();
	float best = 9999.0f;
	for (int i = lo; i <= hi_i; i++)
		for (int j = lo; j <= hi_j; j++) {
			// Degrees of longitude and latitude simply add up: a vertex 0.03 east and 0.01 north
			// counts as 0.04. On a tie the first one found stays.
			float d = std::fabs(lon - planelon[i][j]) + std::fabs(lat - planelat[i][j]);
			if (d < best) {
				best = d;
				*vi = i;
				*vj = j;
			}
		}
}

// The orientation (1 to 4) of a cell's texture corners.
static int orientation(const float st[4][2])
{
	// Reads the turn back from the s values of three corners, as set_orientation writes them: when
	// corner 3 is right of corner 0 it is 4. The 0.05 lies under the narrowest cell, 0.1 wide with
	// the 10x10 brush.
	float s0 = st[0][0], s1 = st[1][0], s3 = st[3][0];
	if (s3 - s0 > 0.05f) return 4;
	if (s0 - s1 > 0.05f) return 3;
	if (s0 - s3 > 0.05f) return 2;
	return 1;
}

// Writes the corners of orientation o for the cell's patch place.
static void set_orientation(int a, int b, int o, float d)
{
	// Turning a patch moves each cell to another part of the texture as well as turning its
	// corners. With p = 1, d = 0.5, I = 1 and J = 0, (s0, t0) is (0.5, 0) for 4, (0.5, 0.5) for 3,
	// (0, 0.5) for 2 and (0, 0) for 1.
	int p = tex_polys[a][b], I = i_in[a][b], J = j_in[a][b];
	float s0, t0;
	if (o == 4) s0 = I * d, t0 = J * d;
	else if (o == 3) s0 = (p - J) * d, t0 = I * d;
	else if (o == 2) s0 = (p - I) * d, t0 = (p - J) * d;
	else s0 = J * d, t0 = (p - I) * d;
	float s1 = s0 + d, t1 = t0 + d;
	float c[4][4][2] = {{{s0, t1}, {s1, t1}, {s1, t0}, {s0, t0}},
	                    {{s1, t1}, {s1, t0}, {s0, t0}, {s0, t1}},
	                    {{s1, t0}, {s0, t0}, {s0, t1}, {s1, t1}},
	                    {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}}};
	// The rows of c start at orientation 1, hence o - 1.
	std::memcpy(planest[a][b], c[o - 1], sizeof c[0]);
}

// The brush of tool 5 (orient) or 6 (paint) anchored at (i, j), on cell (a, b).
static void brush_cell(int tool, int i, int j, int a, int b, int clicked)
{
	float d = 1.0f / (float)tex_app_size;
	// Plain cells carry a built-in class and show the whole texture each; the others share one
	// custom texture across the patch.
	int plain = tool == 6 ? terraforge::stg.map_tex_app < 0 : landuse[a][b] < 97;
	i_in[a][b] = plain ? 0 : a - i;
	j_in[a][b] = plain ? 0 : b - j;
	if (tool == 6) {
		// With a 4x4 brush d is 0.25, so the cell two steps from the anchor in i takes s from 0.5
		// to 0.75.
		float s0 = plain ? 0.0f : i_in[a][b] * d, t0 = plain ? 0.0f : j_in[a][b] * d;
		float s1 = plain ? 1.0f : (i_in[a][b] + 1) * d, t1 = plain ? 1.0f : (j_in[a][b] + 1) * d;
		// Holds the patch width less one; handle_env adds the one again to recover the brush size.
		tex_polys[a][b] = plain ? 0 : tex_app_size - 1;
		// The list numbers classes from -97 to -1, which gives codes 0 to 96; custom texture 3
		// becomes 1003.
		int code = plain ? terraforge::stg.map_tex_app + 97 : terraforge::stg.map_tex_app + 1000;
		landuse[a][b] = (unsigned short)code;
		// This corner order is orientation 4, so the first turn of a freshly painted cell goes to
		// 3.
		const float c[4][2] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
		std::memcpy(planest[a][b], c, sizeof c);
		// Painting either water class, 14 or 15, switches the texture display off; any other code
		// switches it on.
		terraforge::stg.show_tex = (code == 14 || code == 15) ? 0 : 1;
		return;
	}
	// Without this a held button would turn the patch again on every call of the drag.
	if (!clicked) return;
	// The turns run 4, 3, 2, 1 and back to 4; entry 0 is only there because orientations count
	// from 1.
	static const int next[5] = {0, 4, 1, 2, 3};
	set_orientation(a, b, next[orientation(planest[a][b])], d);
}

void WRL_brush(int tool, float mx, float my, int clicked)
{
	int e = tool == 5 ? -1 : 0;
	// Only anchors within two steps of the held vertex are tested, at most 5 by 5, cut to the
	// grid.
	int i1 = intlim(terraforge::stg.map_i_elev - 2, 0, imax_now() + e), i2 = intlim(terraforge::stg.map_i_elev + 2, 0, imax_now() + e);
	int j1 = intlim(terraforge::stg.map_j_elev - 2, 0, jmax_now() + e), j2 = intlim(terraforge::stg.map_j_elev + 2, 0, jmax_now() + e);
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++) {
			float q[4][2];
			cell_quad(i, j, q);
			if (!inside_quad(q, mx, -my)) continue;
			// The patch is cut at the end of the grid: painting 10x10 from three cells before the
			// end covers three cells in that direction.
			int a_end = intlim(i + tex_app_size, 0, imax_now() + e);
			int b_end = intlim(j + tex_app_size, 0, jmax_now() + e);
			for (int a = i; a < a_end; a++)
				for (int b = j; b < b_end; b++) brush_cell(tool, i, j, a, b, clicked);
		}
}

void WRL_map_press(float mx, float my, int clicked, int first)
{
	terraforge::stg.env_dirty = 1;
	float lat = ret_lat(my), lon = ret_lon(mx, my);
	int tool = terraforge::stg.map_mode;
	// Tools 3 and 4 look for the vertex again on every call, to sweep over many. The others keep
	// the one taken at the first click, so a vertex being moved is not swapped for a neighbour it
	// passes.
	if (tool == 3 || tool == 4 || (clicked && first)) WRL_nearest_vertex(lat, lon, tool, &terraforge::stg.map_i_elev, &terraforge::stg.map_j_elev);
	int i = intlim(terraforge::stg.map_i_elev, 0, imax_now()), j = intlim(terraforge::stg.map_j_elev, 0, jmax_now());
	if (tool == 1) {
		planelat[i][j] = lat;
		planelon[i][j] = lon;
		// Border vertices slide along their edge only, and a corner is held in both directions, so
		// the tile still fills its whole degree.
		if (i == 0) planelon[i][j] = env.lon_wes;
		if (i == imax_now()) planelon[i][j] = env.lon_wes + 1.0f;
		if (j == 0) planelat[i][j] = env.lat_sou;
		if (j == jmax_now()) planelat[i][j] = env.lat_sou + 1.0f;
	}
	if (tool == 3) {
		// The first call only reads the elevation; the vertex pressed first is the source and
		// stays as it is.
		if (first) elev_ref = planexyz[i][j][1];
		else planexyz[i][j][1] = elev_ref;
	}
	if (tool == 4) {
		if (first) {
			i_ref = i, j_ref = j, lat_ref = planelat[i][j], lon_ref = planelon[i][j];
		} else {
			// Puts the vertex at an even spacing from the anchor: with jmax_now() at 100, three
			// steps north of it means 0.03 degrees north. The cast keeps the division from being
			// one of integers.
			planelat[i][j] = lat_ref + (float)(j - j_ref) / jmax_now();
			planelon[i][j] = lon_ref + (float)(i - i_ref) / imax_now();
		}
	}
	if (tool == 5 || tool == 6) WRL_brush(tool, mx, my, clicked);
}

// Custom texture k from the file dialog: stored relative to the custom scenery folder, loaded
// as texture 1000 + k. A file outside that folder cannot be found again by the tile's users.
static void choose_custom_texture(int k)
{
	char name[500], path[500];
	std::memset(name, 0, sizeof name);
	std::memset(path, 0, sizeof path);
	if (!dialog_opensave(998, 18, name, path)) return;
	string p = path, base = stl.custom_scene_path.empty() ? cus_path : stl.custom_scene_path + "custom terrain textures:";
	if (p.compare(0, base.size(), base) != 0) {
		MACIBM_alert(0, "This texture is not inside the custom scenery folder:", path_for_user(p),
		             "Textures must be in it for the tile to find them.", "", 16);
		// Leaving here, or on a cancelled dialog, keeps the entry's old texture and the current
		// selection.
		return;
	}
	string rel;
	rel_abs_custom_file_path(18, &rel, &p, 0);
	texpath[k] = rel;
	WRL_custom_texture(1000 + k, -111, p);
	terraforge::stg.map_tex_app = k;
}

static void class_list()
{
	BTN_frame2(16, 42, 48, 178, 384, "");
	BTN_vert_slider(236, 48, 48 + 432, -97, 499, &terraforge::stg.tex_list_os);
	terraforge::stg.tex_list_os = intlim(terraforge::stg.tex_list_os, -97, 499);
	for (int r = 0; r < 19; r++) {
		int k = terraforge::stg.tex_list_os + r;
		// Entries end at 499, so a list scrolled to its end shows fewer than 19 rows.
		if (k > 499) break;
		float y = 416.0f - 20.0f * r;
		// Built before the click is handled, so a newly chosen file shows its name from the next
		// drawing on.
		string row = k < 0 ? WRL_class_name(k + 97) : std::to_string(k) + ":" + texpath[k];
		// Pressing the text of a custom row asks for its file; the button to its left only selects
		// the row.
		if (k >= 0 && mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, 52, y - 5, 220, y + 10)) choose_custom_texture(k);
		BTN_is_int(26, y, &terraforge::stg.map_tex_app, k, stl.text[68]);
		OGL_string(38, 52, y, row, 9999, 100);
	}
}

static void tool_fields()
{
	int i = intlim(terraforge::stg.map_i_elev, 0, imax_now()), j = intlim(terraforge::stg.map_j_elev, 0, jmax_now());
	if (terraforge::stg.map_mode == 0) {
		float body = (float)(unsigned char)ter_body_id[i][j];
		BTN_fltij(1.8f, 10.9f, &body, 1, 0, 0, stl.text[69]);
		// Stored whether or not it was edited, so a value outside 0 to 9 is brought into range as
		// soon as its vertex is shown.
		ter_body_id[i][j] = (char)intlim((int)body, 0, 9);
	}
	if (terraforge::stg.map_mode == 2) {
		float shown = WRL_ele_shown(planexyz[i][j][1]);
		// In feet the value is stored only when the field answers nonzero, as converting there and
		// back could shift the elevation slightly just by showing it. In metres nothing is
		// converted, so storing is harmless.
		if (BTN_fltij(1.8f, 10.9f, &shown, 5, 0, 1, stl.text[terraforge::stg.units == 626 ? 16 : 17]) || terraforge::stg.units == 626)
			planexyz[i][j][1] = WRL_ele_metres(shown);
	}
}

void handle_env()
{
	const float tool_y[7] = {590, 570, 550, 520, 500, 470, 450};
	// The loop index is the tool number that the rest of the code compares map_mode with.
	for (int n = 0; n < 7; n++) BTN_is_int(26, tool_y[n], &terraforge::stg.map_mode, n, stl.text[9 + n]);
	const float size_x[10] = {26, 66, 106, 146, 186, 226, 266, 306, 346, 392};
	for (int n = 1; n <= 10; n++) {
		string label = std::to_string(n) + "x" + std::to_string(n);
		if (BTN_action(size_x[n - 1], 10, tex_app_size == n, 0, label)) tex_app_size = n;
	}
	tool_fields();
	class_list();
	int in_map = flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
	if (terraforge::stg.map_mode == 5 && in_map) {
		for (int i = 0; i < imax_now(); i++)
			for (int j = 0; j < jmax_now(); j++) {
				float q[4][2];
				cell_quad(i, j, q);
				// Orienting takes the brush size from the patch under the mouse, overriding the
				// size buttons: a stored 3 gives a 4x4 brush. It must come before the press below,
				// since brush_cell derives the texture step from that size.
				if (inside_quad(q, mnw.mx, -mnw.my)) tex_app_size = intlim(tex_polys[i][j] + 1, 1, 10);
			}
	}
	if (mnw.now_dragging && mnw.menu_up == -1 && in_map)
		WRL_map_press(mnw.mx, mnw.my, mnw.mouse_clicked, !mnw.delay_dragging);
}
