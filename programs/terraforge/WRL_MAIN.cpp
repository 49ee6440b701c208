// Terraforge's program around its modes: start-up, mode layout, the frame (tabs, overlay, map,
// tile chooser, cursor read-out), menu commands with their check marks, keys, the map
// projection and its pan and zoom.
#include "programs/terraforge/WRL_MAIN.h"

#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "render/hl_map.h"
#include "render/hl_world_render.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "world/INITNAV_tile.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

namespace terraforge {
// Runs the editor's frame and turns menu commands and keys into changes of shared state. The frame
// draws the map and then hands control to the handler of the current mode, chosen by
// stg.mainW_tab. Keys either pan and zoom directly or are passed on as menu codes, so a key and
// its menu item follow the same path. The projection reads the map rectangle, origin and scale in
// mnw, which setup_for_mode and WRL_pan_zoom write; the rectangle must be laid out before pixels
// are converted. Start-up loads the preferences first, because planet and mode come from them.
stg_struct stg;
}
using namespace terraforge;

// Framework key codes of the map's pan and zoom.
enum {
	K_UP = 0x7E00, K_DOWN = 0x7D00, K_LEFT = 0x7B00, K_RIGHT = 0x7C00,
	// The four fine pan codes must stay consecutive: WRL_pan_zoom recognises a fine pan by the
	// range K_FUP to K_FRIGHT.
	K_FUP = 50000, K_FLEFT = 50001, K_FDOWN = 50002, K_FRIGHT = 50003,
	K_ZIN = 0x7C01, K_ZOUT = 0x7C02, K_FZIN = 50004, K_FZOUT = 50005
};

// An index outside the table gives an empty label instead of a read past its end.
static string text(int n) { return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string(); }

// ---------------------------------------------------------------- projection

float ret_y_pix(float lat)
{
	// Despite its name, map_pix_per_meter holds pixels per degree of latitude, and map_os_z is the
	// latitude at the map's lower edge.
	return (lat - mnw.map_os_z) * mnw.map_pix_per_meter + mnw.map_y1_pix;
}

float ret_x_pix(float lon, float lat)
{
	// A degree of longitude narrows with the cosine of the latitude: at 60 degrees it is half as
	// wide as a degree of latitude. Longitude map_os_x falls on the left edge at every latitude,
	// so other meridians lean.
	return (lon - mnw.map_os_x) * mnw.map_pix_per_meter * cosf(lat * con.degtorad) + mnw.map_x1_pix;
}

float ret_lat(float y)
{
	return (y - mnw.map_y1_pix) / mnw.map_pix_per_meter + mnw.map_os_z;
}

float ret_lon(float x, float y)
{
	// The row's latitude has to be found first, since the width of a degree depends on it. The
	// scale must not be zero here or in ret_lat.
	return (x - mnw.map_x1_pix) / (cosf(ret_lat(y) * con.degtorad) * mnw.map_pix_per_meter) + mnw.map_os_x;
}

// The casts cut towards zero, so a negative value gives negative or zero parts: -118.5 becomes
// -118, -30, 0. For 33.51 the result is 33, 30, 36.
void WRL_dms(float value, int* d, int* m, int* s)
{
	*d = (int)value;
	*m = (int)((value - *d) * 60.0f);
	*s = intround(((value - *d) - *m / 60.0f) * 3600.0f);
}

// Map pixels per degree of latitude at the zoom: the whole tile fits the map at zoom 1.
static float map_scale(float zoom)
{
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
	// An empty tile gives scale 0, which callers test for before dividing. The negated comparison
	// also catches spans that are not numbers.
	if (!(W > 0.0f && D > 0.0f)) return 0.0f;
	// The smaller ratio makes both spans fit: a 1-by-1-degree tile on a map 768 wide and 650 high
	// gets 650 pixels per degree at zoom 1 and 1300 at zoom 2.
	return zoom * fltmin2(Hp / D, Wp / W);
}

// Applies the zoom first, then the pan, then the limits, so the limits hold whatever the code did.
// An unknown code only gets the limits applied.
void WRL_pan_zoom(int code)
{
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
	// Before a scale has been set, the one belonging to the present zoom stands in, so the centre
	// can still be computed.
	float p = mnw.map_pix_per_meter > 0.0f ? mnw.map_pix_per_meter : map_scale(mnw.map_zoom);
	float z0 = mnw.map_zoom;
	// The limits are tested before the step, so one step may pass them: 4999 still grows to about
	// 5499, and 1.0 may fall below 1, which is dealt with further down.
	if (code == K_ZIN && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
	if (code == K_FZIN && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.01f;
	if (code == K_ZOUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
	if (code == K_FZOUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.01f;
	if (mnw.map_zoom != z0 && p > 0.0f) {
		// The point at the middle of the map stays put while the scale changes. With 700 pixels of
		// width, origin -119 and scale 700, the centre is -118.5; at scale 770 the origin becomes
		// about -118.955.
		float cx = mnw.map_os_x + 0.5f * Wp / p, cz = mnw.map_os_z + 0.5f * Hp / p;
		float q = map_scale(mnw.map_zoom);
		if (q > 0.0f) {
			mnw.map_pix_per_meter = q;
			mnw.map_os_x = cx - 0.5f * Wp / q;
			mnw.map_os_z = cz - 0.5f * Hp / q;
		}
	}
	float zoom = mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f;
	float fine = (code >= K_FUP && code <= K_FRIGHT) ? 0.01f : 0.1f;
	// Dividing by the zoom keeps a pan about equally long on the screen. On a 1-degree tile at
	// zoom 4 a step is 0.025 degrees, or 0.0025 for a fine one.
	float step = fine * D / zoom;
	if (code == K_LEFT || code == K_FLEFT) mnw.map_os_x -= step;
	if (code == K_RIGHT || code == K_FRIGHT) mnw.map_os_x += step;
	if (code == K_UP || code == K_FUP) mnw.map_os_z += step;
	if (code == K_DOWN || code == K_FDOWN) mnw.map_os_z -= step;
	// Zooming out past 1 brings the origin back to the tile's south-west corner, wherever the map
	// had been panned.
	if (!(mnw.map_zoom >= 1.0f)) {
		mnw.map_zoom = 1.0f;
		mnw.map_os_x = env.lo_x;
		mnw.map_os_z = env.lo_z;
	}
	// The origin may stray one tile's span beyond either side: for a tile from -119 to -118 it
	// stays within -120 to -117.
	mnw.map_os_x = fltlim(mnw.map_os_x, env.lo_x - W, env.hi_x + W);
	mnw.map_os_z = fltlim(mnw.map_os_z, env.lo_z - D, env.hi_z + D);
}

// ---------------------------------------------------------------- modes

void setup_for_mode(int mode)
{
	// A mode outside 0 to 4 is held to the nearest valid one, which also covers a mode taken from
	// the preferences.
	terraforge::stg.mainW_tab = intlim(mode, 0, 4);
	mnw.map_x1_pix = (terraforge::stg.mainW_tab == 3 || terraforge::stg.mainW_tab == 4) ? 336.0f : 256.0f;
	// The terrain, objects and roads modes keep a strip under the map for the terrain mode's
	// brush sizes and the position readout, clear of the map's frame.
	const int tab = terraforge::stg.mainW_tab;
	mnw.map_y1_pix = tab == 3 ? 231.0f : (tab == 4 ? 25.0f : WRL_UNDER_MAP_Y1);
	// The map reaches to 15 units of the screen's right edge and 67 of its top, counted in the
	// interface units the screen shows (fewer than its pixels when it is drawn larger).
	mnw.map_x2_pix = std::floor(mnw.x2_pix + 0.01f) - 15.0f;
	// The added 0.01 absorbs rounding error: a height of 767.995 counts as 768 and puts the edge
	// at 701, not 700.
	mnw.map_y2_pix = std::floor(mnw.y2_pix + 0.01f) - 67.0f;
	MACIBM_startwind(0, "APPLICATION_handlemenu");
}

void WRL_defaults()
{
	env.planet = 0;
	env.lat_sou = 33.0f;
	env.lon_wes = -119.0f;
	terraforge::stg.units = 625;
	terraforge::stg.mainW_tab = 0;
	terraforge::stg.map_mode = 1;
	terraforge::stg.vec_mode = 7;
	terraforge::stg.obj_mode = 0;
	terraforge::stg.show_polynum = terraforge::stg.show_texname = terraforge::stg.show_tex = 1;
	terraforge::stg.tex_list_os = -97;
	// Negative values are built-in classes less 97, so -49 selects class 48; the list scroll of
	// -97 above starts at class 0.
	terraforge::stg.map_tex_app = -49;
	atm.wave_height = 999.0f;
	atm.wave_speed = 5.0f;
	atm.wave_dir = 45;
}

void WRL_start_values()
{
	WRL_defaults();
	MNW_read_general_prefs();
	// The preferences store the settings record whole, including these flags from the last run.
	// They are cleared after the read, since nothing has been edited yet and no overlay picture is
	// loaded.
	terraforge::stg.apt_dirty = terraforge::stg.nav_dirty = terraforge::stg.env_dirty = terraforge::stg.has_overlay = 0;
	int p = env.planet == 1 ? 1 : 0;
	// Must follow the preferences, because the grid size depends on the planet they name.
	terraforge::stg.map_i_elev = file_imax[p] / 2;
	terraforge::stg.map_j_elev = file_jmax[p] / 2;
	WRL_forget_point();
}

void WRL_connect_hooks()
{
	WRL_connect_map();
	BTN_map_zoom = WRL_pan_zoom;
	NAV_editor_load_tile = move_to_right_file;
	shell_svc.close_request = WRL_quit;
}

void WRL_startup()
{
	WRL_start_values();
	WRL_connect_hooks();
	set_planet_specs(env.planet);
	read_planet_nav();
	init_world_rendering(2);
	setup_for_mode(terraforge::stg.mainW_tab);
}

// ---------------------------------------------------------------- frame

static void overlay_buttons()
{
	// In the tab row, right of the tabs: at the window's foot they lay on the map's frame in
	// the modes whose map reaches down to y 25.
	if (BTN_action(868, 730, 0, 0, text(339))) terraforge::stg.has_overlay = 0;
	if (BTN_action(953, 730, 0, 0, text(340))) {
		char name[500], path[500];
		std::memset(name, 0, sizeof name);
		std::memset(path, 0, sizeof path);
		// Cancelling the dialog leaves the present overlay in place.
		if (!dialog_opensave(998, 16, name, path)) return;
		// Dropped before loading, so a picture that fails to load leaves no overlay rather than a
		// flag for a texture that is not there.
		terraforge::stg.has_overlay = 0;
		if (OGL_image_loads(path))
			terraforge::stg.has_overlay = OGL_texbmp(BMP_KIND_TEXTURE, 495, -109, path);
		else
			MACIBM_alert(0, "I could not load this picture:", path_for_user(path), "The map shows without it.", "", 16);
	}
}

static void tile_chooser()
{
	// The fields edit copies; env's corner is left for move_to_right_file to change, which has to
	// see the tile being left.
	float lat = env.lat_sou, lon = env.lon_wes;
	// The fields stand far enough in for their labels, drawn to their left, to fit in the
	// window; their ones digits are in one column.
	BTN_flt_range(80, 679, &lat, 2, 0, -90, 89, text(70));
	BTN_flt_range(70, 629, &lon, 3, 0, -180, 179, text(71));
	// The fields give the tile's south-west corner; half a degree more aims at its middle (33
	// gives 33.5), well away from the borders with neighbouring tiles. This runs each frame, and
	// an unchanged point does nothing.
	move_to_right_file(lat + 0.5f, lon + 0.5f);
	// The pad's disc pans a map whose z grows southwards; this map's latitude grows northwards.
	float zoom = mnw.map_zoom, os_z = mnw.map_os_z;
	BTN_pan_zoom(190, 671);
	// Mirrors the pad's vertical move about the old origin: 33.0 moved to 33.1 becomes 32.9. A
	// changed zoom is left alone, because its origin shift comes from keeping the centre.
	if (mnw.map_zoom == zoom && mnw.map_os_z != os_z) mnw.map_os_z = os_z + (os_z - mnw.map_os_z);
}

// The mouse's latitude and longitude, in the strip under the map right of the brush sizes:
// over the map the map's own labels ran into it.
static void readout()
{
	float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
	const float x = 440.0f;
	float rows[2] = {16.0f, 6.0f}, vals[2] = {lat, lon};
	for (int k = 0; k < 2; k++) {
		int d, m, s;
		WRL_dms(vals[k], &d, &m, &s);
		OGL_number(40, x, rows[k], (float)d, 3, 0, 101);
		OGL_number(40, x + 30.0f, rows[k], (float)m, 2, 0, 101);
		OGL_number(40, x + 54.0f, rows[k], (float)s, 2, 0, 101);
		OGL_number(40, x + 90.0f, rows[k], vals[k], 8, 5, 101);
	}
}

static void draw_overlay()
{
	// Share of the texture that the picture occupies, used as its far texture coordinate so that
	// any padding is not drawn; 1 when the texture's size is zero.
	float s1 = ren.tex_dx_tot[495] > 0 ? ren.tex_dx_vis[495] / ren.tex_dx_tot[495] : 1.0f;
	float t1 = ren.tex_dy_tot[495] > 0 ? ren.tex_dy_vis[495] / ren.tex_dy_tot[495] : 1.0f;
	float x1, y1, x2, y2;
	// In airports mode the picture is not tied to the tile: it starts at the map's left edge,
	// fills its height and keeps its own proportions.
	if (terraforge::stg.mainW_tab == 3) {
		x1 = mnw.map_x1_pix;
		y1 = mnw.map_y1_pix;
		y2 = mnw.map_y2_pix;
		float aspect = ren.tex_dy_vis[495] > 0 ? ren.tex_dx_vis[495] / ren.tex_dy_vis[495] : 1.0f;
		x2 = x1 + (y2 - y1) * aspect;
	} else {
		// Elsewhere the picture is stretched over the tile. Both sides use the width at the
		// southern edge, so it stays a rectangle although the projected tile tapers.
		x1 = ret_x_pix(env.lon_wes, env.lat_sou);
		x2 = ret_x_pix(env.lon_wes + 1.0f, env.lat_sou);
		y1 = ret_y_pix(env.lat_sou);
		y2 = ret_y_pix(env.lat_sou + 1.0f);
	}
	// Clips a picture that reaches beyond the map when zoomed, panned or wide; the clipping must
	// be ended afterwards or later drawing would be cut too.
	OGL_scissors(mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix - mnw.map_x1_pix, mnw.map_y2_pix - mnw.map_y1_pix);
	OGL_2dquad(495, 43, 0.5f, x1, y1, 0, 0, x1, y2, 0, t1, x2, y2, s1, t1, x2, y1, s1, 0, 1, 0);
	OGL_scissors_end();
}

void APPLICATION_update()
{
	OGL_plot_background();
	// While another window is on top only the background is drawn, and no tab, field or mode
	// handler runs.
	if (mnw.top_win != 0) return;
	BTN_fillwin(1, 1);
	BTN_frame2(15, mnw.map_x1_pix - 5, mnw.map_y1_pix - 5, mnw.map_x2_pix - mnw.map_x1_pix + 10,
	           mnw.map_y2_pix - mnw.map_y1_pix + 10, "");
	for (int i = 0; i < 5; i++) {
		// The tab widget gets a copy, so the mode changes only through setup_for_mode, which also
		// lays out the map rectangle for it.
		int tab = terraforge::stg.mainW_tab;
		if (BTN_tab(i, 0, &tab, text(100 + i))) setup_for_mode(i);
	}
	overlay_buttons();
	if (terraforge::stg.mainW_tab <= 2) init_world_rendering(4);
	plot_2d_map(1);
	// Comes before the mode handlers, so when the chooser changes the tile they already work on
	// the new one.
	if (terraforge::stg.mainW_tab <= 2) {
		tile_chooser();
		readout();
	}
	if (terraforge::stg.mainW_tab == 0) handle_env();
	if (terraforge::stg.mainW_tab == 1) handle_obs();
	if (terraforge::stg.mainW_tab == 2) handle_vec();
	if (terraforge::stg.mainW_tab == 3) handle_apt();
	if (terraforge::stg.mainW_tab == 4) handle_nav();
	// Drawn last, so the picture lies over the map and whatever the mode drew.
	if (terraforge::stg.has_overlay) draw_overlay();
}

// ---------------------------------------------------------------- menus

void WRL_pick_class()
{
	int p = env.planet == 1 ? 1 : 0;
	// The mouse's y and the corners' y are both negated; changing the sign of only one would break
	// the edge test.
	float mx = mnw.mx, my = -mnw.my;
	// The search does not stop at a hit, so where two cells both accept the point the later one
	// wins.
	for (int i = 0; i < file_imax[p]; i++)
		for (int j = 0; j < file_jmax[p]; j++) {
			const int ci[4] = {i, i, i + 1, i + 1}, cj[4] = {j, j + 1, j + 1, j};
			int inside = 1;
			for (int k = 0; k < 4 && inside; k++) {
				int n = (k + 1) % 4;
				inside = inside_cw_reg(plotxyz[ci[k]][cj[k]][0], -plotxyz[ci[k]][cj[k]][1], plotxyz[ci[n]][cj[n]][0],
				                       -plotxyz[ci[n]][cj[n]][1], mx, my, 0.0f);
			}
			if (!inside) continue;
			int c = landuse[i][j];
			// Codes from 1000 up are custom textures and small ones built-in classes: 1003 becomes
			// 3, and 15 becomes -82.
			terraforge::stg.tex_list_os = c > 97 ? c - 1000 : c - 97;
			terraforge::stg.tex_list_os = intlim(terraforge::stg.tex_list_os, -97, 499);
			terraforge::stg.map_tex_app = terraforge::stg.tex_list_os;
		}
}

void WRL_flatten_water()
{
	int p = env.planet == 1 ? 1 : 0;
	// The passes start at (0,0), (0,1), (1,0) and (1,1) and step by two, so no two cells of one
	// pass share a corner. A later pass can still lower a corner of a cell already done, which
	// makes the pass order part of the result.
	for (int k = 0; k < 4; k++)
		for (int i = k / 2; i < file_imax[p]; i += 2)
			for (int j = k % 2; j < file_jmax[p]; j += 2) {
				if (!poly_is_wet(i, j)) continue;
				// Corners at 12, 10, 11 and 10 all end at 10; no vertex is ever raised.
				float h = fltmin4(planexyz[i][j][1], planexyz[i][j + 1][1], planexyz[i + 1][j][1], planexyz[i + 1][j + 1][1]);
				planexyz[i][j][1] = fltmin2(planexyz[i][j][1], h);
				planexyz[i][j + 1][1] = fltmin2(planexyz[i][j + 1][1], h);
				planexyz[i + 1][j][1] = fltmin2(planexyz[i + 1][j][1], h);
				planexyz[i + 1][j + 1][1] = fltmin2(planexyz[i + 1][j + 1][1], h);
			}
	// Flattening changes the tile: it is saved like any other edit.
	terraforge::stg.env_dirty = 1;
}

static void switch_planet(int planet)
{
	// Asked before anything changes, so a cancelled question or failed save leaves the planet and
	// its lists as they were.
	if (!handle_save(0, terraforge::stg.env_dirty, 1)) return;
	nav_wrl = rwy_wrl = apt_wrl = 0;
	set_planet_specs(planet);
	read_planet_nav();
}

// The questions come one after another, so cancelling a later one keeps the program running but
// does not undo a save already made.
void WRL_quit()
{
	if (!handle_save(0, terraforge::stg.env_dirty, 1)) return;
	if (!handle_save(3, terraforge::stg.apt_dirty, 1)) return;
	if (!handle_save(4, terraforge::stg.nav_dirty, 1)) return;
	g_done = 1;
}

void APPLICATION_handlemenu(int code)
{
	switch (code) {
	case WRL_MENU_ABOUT: MACIBM_alert(0, "", "", "", "", 15); break;
	case WRL_MENU_EARTH: switch_planet(0); break;
	case WRL_MENU_MARS: switch_planet(1); break;
	case WRL_MENU_SAVE_TILE: WRL_save_tile_menu(); break;
	// The flag follows the outcome of the write: a failed one leaves the airports marked as
	// unsaved, so quitting asks again. Navaids work the same way.
	case WRL_MENU_SAVE_APT: terraforge::stg.apt_dirty = IO_apt(1, "") ? 0 : 1; break;
	case WRL_MENU_SAVE_NAV: terraforge::stg.nav_dirty = IO_nav(1) ? 0 : 1; break;
	case WRL_MENU_QUIT: WRL_quit(); break;
	case 600: WRL_pan_zoom(K_UP); break;
	case 601: WRL_pan_zoom(K_DOWN); break;
	case 602: WRL_pan_zoom(K_LEFT); break;
	case 603: WRL_pan_zoom(K_RIGHT); break;
	case 605: WRL_pan_zoom(K_FUP); break;
	case 606: WRL_pan_zoom(K_FDOWN); break;
	case 607: WRL_pan_zoom(K_FLEFT); break;
	case 608: WRL_pan_zoom(K_FRIGHT); break;
	case 610: WRL_pan_zoom(K_ZIN); break;
	case 611: WRL_pan_zoom(K_ZOUT); break;
	case 613: WRL_pan_zoom(K_FZIN); break;
	case 614: WRL_pan_zoom(K_FZOUT); break;
	case WRL_MENU_SHOW_TEX: terraforge::stg.show_tex = !terraforge::stg.show_tex; break;
	case WRL_MENU_POLYNUM: terraforge::stg.show_polynum = !terraforge::stg.show_polynum; break;
	case WRL_MENU_TEXNAME: terraforge::stg.show_texname = !terraforge::stg.show_texname; break;
	case WRL_MENU_PICK:
		// The mode is tested here rather than in the key handler, so menu and key obey the same
		// rule.
		if (terraforge::stg.mainW_tab == 0) WRL_pick_class();
		break;
	case WRL_MENU_NEXT_TOOL:
		// Cycling stays within 1 to 6, so tool 0 is not reached this way.
		if (terraforge::stg.mainW_tab == 0) terraforge::stg.map_mode = intwrap(terraforge::stg.map_mode + 1, 1, 6);
		break;
	case WRL_MENU_FLATTEN:
		if (terraforge::stg.mainW_tab == 0 || terraforge::stg.mainW_tab == 1) WRL_flatten_water();
		break;
	// The stored unit values equal the menu codes of the two items, 625 and 626.
	case WRL_MENU_FEET: terraforge::stg.units = 625; break;
	case WRL_MENU_METRES: terraforge::stg.units = 626; break;
	default: break;
	}
}

// Gives 1 for a checked item, 0 for an unchecked one, and -1 for a command that carries no check
// mark.
int APPLICATION_menu_check(int code)
{
	switch (code) {
	case WRL_MENU_SHOW_TEX: return terraforge::stg.show_tex ? 1 : 0;
	case WRL_MENU_POLYNUM: return terraforge::stg.show_polynum ? 1 : 0;
	case WRL_MENU_TEXNAME: return terraforge::stg.show_texname ? 1 : 0;
	case WRL_MENU_EARTH: return env.planet == 0;
	case WRL_MENU_MARS: return env.planet == 1;
	case WRL_MENU_FEET: return terraforge::stg.units == 625;
	case WRL_MENU_METRES: return terraforge::stg.units == 626;
	default: return -1;
	}
}

// ---------------------------------------------------------------- keys

void APPLICATION_handlekey(int kind, int key)
{
	if (kind == 3 || kind == 4) return;
	if (kind == 1) {
		// For this kind the whole key value is compared; the zoom codes are not in the list, as
		// zooming by key goes through the characters below.
		const int arrows[8] = {K_UP, K_DOWN, K_LEFT, K_RIGHT, K_FUP, K_FLEFT, K_FDOWN, K_FRIGHT};
		for (int a : arrows)
			if (key == a) WRL_pan_zoom(key);
	}
	if (kind != 0) return;
	// For kind 0 the character sits in the low byte; higher bits are ignored.
	const int c = key & 0xFF;
	// These four come before the mode test, so zooming works in every mode. The plain characters
	// take the coarse step, '+' and '_' the fine one.
	if (c == '=') WRL_pan_zoom(K_ZIN);
	if (c == '+') WRL_pan_zoom(K_FZIN);
	if (c == '-') WRL_pan_zoom(K_ZOUT);
	if (c == '_') WRL_pan_zoom(K_FZOUT);
	if (terraforge::stg.mainW_tab == 3 || terraforge::stg.mainW_tab == 4) return;  // letters belong to those modes' fields
	switch (c) {
	case 'T': case 't': APPLICATION_handlemenu(WRL_MENU_SHOW_TEX); break;
	case 'P': case 'p': APPLICATION_handlemenu(WRL_MENU_POLYNUM); break;
	case 'C': case 'c': APPLICATION_handlemenu(WRL_MENU_TEXNAME); break;
	case 'L': case 'l': APPLICATION_handlemenu(WRL_MENU_PICK); break;
	case 'E': case 'e': APPLICATION_handlemenu(WRL_MENU_NEXT_TOOL); break;
	case 'F': case 'f': APPLICATION_handlemenu(WRL_MENU_FLATTEN); break;
	default: break;
	}
}
