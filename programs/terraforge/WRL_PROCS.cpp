// The editor's operations around its data: the save question, the tile that holds a point,
// airport, runway and station records, runway light and surface codes, and the preferences.
#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_prf_program.h"
#include "framework/io_utils.h"
#include "render/hl_world_render.h"
#include "shell/hl_shell.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

using namespace terraforge;

// ---------------------------------------------------------------- save question

int (*WRL_ask)(string name, int with_cancel) = MACIBM_nuke_alert;

// Writes the tile. A tile whose file could not be read is shown as flat sea: saving it, over
// that file or into another package, puts sea where the scenery was, so the user is asked in
// those words first.
static int save_tile()
{
	if (!refused_path.empty()) {
		string file = refused_path;
		// Only the part after the last separator goes into the question; a path without one is
		// shown whole.
		const size_t cut = file.find_last_of(":/\\");
		if (cut != string::npos) file = file.substr(cut + 1);
		const string what = "the flat sea tile that will replace the area of the damaged file " + file +
		                    " (it was not read)";
		// Any answer but 1 writes nothing and returns 0, so the callers keep the tile marked as
		// changed.
		if (WRL_ask(what, 0) != 1) return 0;
	}
	return IO_env(1);
}

// Saves without the usual save question; only the one about a damaged file can appear. A refused
// or failed write leaves env_dirty at 1.
int WRL_save_tile_menu()
{
	const int ok = save_tile();
	terraforge::stg.env_dirty = ok ? 0 : 1;
	return ok;
}

// Returns 1 when the caller may go on and 0 when it must stop. Kind 0 is the tile, 3 the airports,
// 4 the navaids; each clears its own dirty flag only after a successful write.
int handle_save(int kind, int dirty, int allow_cancel)
{
	if (!dirty) return 1;
	const char* name = kind == 0 ? "Terrain file" : (kind == 3 ? "Airport file" : "Navaid file");
	const int answer = WRL_ask(name, allow_cancel ? 1 : 0);
	if (answer == 1) {
		if (kind == 0) {
			const int ok = save_tile();
			terraforge::stg.env_dirty = ok ? 0 : 1;
			// A failed write loses nothing: a quit or planet switch stops here.
			return ok ? 1 : 0;
		}
		if (kind == 3) {
			const int ok = IO_apt(1, "");
			terraforge::stg.apt_dirty = ok ? 0 : 1;
			return ok ? 1 : 0;
		}
		if (kind == 4) {
			const int ok = IO_nav(1);
			terraforge::stg.nav_dirty = ok ? 0 : 1;
			return ok ? 1 : 0;
		}
		return 1;
	}
	// Answer 2 goes on without writing and leaves the dirty flag as it was.
	if (answer == 2) return 1;
	return 0;
}

// ---------------------------------------------------------------- the tile of a point

static float o_lat, o_lon;
// Planet of the last point handled, kept with o_lat and o_lon so that move_to_right_file can tell
// a repeated request from a new one.
static int o_pla;

void WRL_forget_point()
{
	o_lat = o_lon = 0.0f;
	o_pla = 0;
}

// handle_apt calls this with the first runway's position whenever nothing is being dragged, so an
// unchanged point must cost nothing: the save question, the load and the map reset run only for a
// new one.
void move_to_right_file(float lat, float lon)
{
	// With 33.50 remembered, 33.51 is the same point and 33.53 a new one. The planet counts too,
	// since equal coordinates there mean another tile.
	const int same = std::fabs(lat - o_lat) <= 0.02f && std::fabs(lon - o_lon) <= 0.02f && env.planet == o_pla;
	if (!same) {
		o_lat = lat;
		o_lon = lon;
		o_pla = env.planet;
		// The question comes before the corner changes, while the edited tile in memory still goes
		// with its own lat_sou and lon_wes.
		if (!handle_save(0, terraforge::stg.env_dirty, 0)) {
			// The write failed: the edits stay in memory, on the tile they belong to, and the
			// question comes again only when another tile is asked for.
			o_lat = env.lat_sou + 0.5f;
			o_lon = env.lon_wes + 0.5f;
			return;
		}
		// Taking off half a degree before rounding gives the south-west corner, also for negative
		// values: 33.7 becomes 33.2 and then 33, -118.4 becomes -118.9 and then -119.
		env.lat_sou = (float)intround(lat - 0.5f);
		env.lon_wes = (float)intround(lon - 0.5f);
		terraforge::stg.tex_list_os = -97;
		IO_env(0);
		if (g_OGL_inited) init_world_rendering(4);
		if (terraforge::stg.mainW_tab == 3 || terraforge::stg.mainW_tab == 4) {
			// The point in the middle of the map at zoom 20: the offsets of that zoom's scale.
			mnw.map_zoom = 20.0f;
			float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
			// Pixels per degree of latitude, by the same rule as set_scale in the map code; the
			// small minimum keeps an empty extent from dividing by zero. An extent of 1 on a map
			// 800 pixels square gives 20 * 800 = 16000.
			float p = mnw.map_zoom * fltmin2(Hp / fltmax2(env.hi_z - env.lo_z, 1e-6f), Wp / fltmax2(env.hi_x - env.lo_x, 1e-6f));
			mnw.map_pix_per_meter = p;
			// A degree of longitude narrows with the cosine of the latitude, so at 60 degrees the
			// offset doubles. The 0.01 minimum keeps the division finite at the poles.
			mnw.map_os_x = lon - Wp * 0.5f / (p * fltmax2(cosf(lat * con.degtorad), 0.01f));
			// Half the map's height in degrees, taken off the point: 400 / 16000 puts the lower
			// edge 0.025 degrees south of it.
			mnw.map_os_z = lat - Hp * 0.5f / p;
		} else {
			mnw.map_zoom = 1.0f;
			mnw.map_os_x = env.lon_wes;
			mnw.map_os_z = env.lat_sou;
		}
	}
}

// ---------------------------------------------------------------- records

void adddel_apt(int add)
{
	if (add) {
		vec_apt.push_back(zero_apt);
		// The new record must be selected before adddel_rwy runs, because that adds its runway to
		// the selected airport.
		terraforge::stg.apt_index = (int)vec_apt.size() - 1;
		vec_apt_struct& a = vec_apt.back();
		std::snprintf(a.apt_id, sizeof a.apt_id, "%s", "0000");
		a.apt_name = "Untitled";
		a.apt_type = 1;
		adddel_rwy(1);
		return;
	}
	// The index is left alone after the erase and may then lie past the end; handle_apt limits it
	// before use.
	if (terraforge::stg.apt_index >= 0 && terraforge::stg.apt_index < (int)vec_apt.size())
		vec_apt.erase(vec_apt.begin() + terraforge::stg.apt_index);
}

// The pointer leads into vec_apt itself, so it must not be kept across adding or erasing an
// airport.
static vec_apt_struct* selected_apt()
{
	if (terraforge::stg.apt_index < 0 || terraforge::stg.apt_index >= (int)vec_apt.size()) return nullptr;
	return &vec_apt[(size_t)terraforge::stg.apt_index];
}

void adddel_rwy(int add)
{
	vec_apt_struct* a = selected_apt();
	if (!a) return;
	if (add) {
		a->rwy.push_back(zero_rwy);
		terraforge::stg.rwy_index = (int)a->rwy.size() - 1;
		vec_rwy_struct& r = a->rwy.back();
		// A further runway starts at the first one's position. For an airport's first runway this
		// copies the record onto itself and keeps the values of zero_rwy.
		r.lat = a->rwy[0].lat;
		r.lon = a->rwy[0].lon;
		// Three characters without a terminating zero. WRL_rwy_number compares all three with
		// "xxx", and the runway order puts a leading x behind the numbered runways.
		std::memcpy(r.num_str, "xxx", 3);
		r.len = 2000.0f;
		r.width = 100.0f;
		int k[2] = {1, 1};
		int b[2] = {1, 1};
		int c[2] = {1, 1};
		// Index 1 in all six places is stored as digit 2, which makes the code 222222.
		r.code = lgts_to_code(k, b, c);
		r.surf_tex = tex_with_code(1);
		r.shoulder = 0;
		r.markings = 0;
		r.roughness = 0.25f;
		r.dis_left = 0;
		return;
	}
	if (terraforge::stg.rwy_index >= 0 && terraforge::stg.rwy_index < (int)a->rwy.size()) a->rwy.erase(a->rwy.begin() + terraforge::stg.rwy_index);
}

void adddel_sta(int add)
{
	vec_apt_struct* a = selected_apt();
	if (!a) return;
	if (add) {
		a->sta.push_back(zero_sta);
		terraforge::stg.sta_index = (int)a->sta.size() - 1;
		// Without a runway to stand on, the station keeps the position from zero_sta.
		if (!a->rwy.empty()) {
			a->sta.back().lat = a->rwy[0].lat;
			a->sta.back().lon = a->rwy[0].lon;
		}
		return;
	}
	if (terraforge::stg.sta_index >= 0 && terraforge::stg.sta_index < (int)a->sta.size()) a->sta.erase(a->sta.begin() + terraforge::stg.sta_index);
}

// Packs three list indices for each runway end into six decimal digits, the first end in the
// thousands. A digit is the index plus one, and 0 stands for an index out of range. With a = {0,
// 3}, b = {2, 5}, c = {7, -1} the ends give 138 and 460, so the code is 138460.
int lgts_to_code(int* a, int* b, int* c)
{
	int code = 0;
	for (int e = 0; e < 2; e++) {
		const int f = e == 0 ? 1000 : 1;
		if (a[e] >= 0 && a[e] <= 3) code += f * 100 * (a[e] + 1);
		if (b[e] >= 0 && b[e] <= 5) code += f * 10 * (b[e] + 1);
		if (c[e] >= 0 && c[e] <= 7) code += f * (c[e] + 1);
	}
	return code;
}

// The place in this table plus one is the surface code, and handle_apt uses the place as the entry
// of its surface list, so reordering the table shifts both.
static const int surface_tex[13] = {162, 163, 164, 165, 166, 168, 169, 170, 171, 154, 155, 167, 177};

int tex_with_code(int code)
{
	return code >= 1 && code <= 13 ? surface_tex[code - 1] : 162;
}

// The reverse of tex_with_code: 154 stands tenth and gives 10. A texture not in the table gives 0.
int code_with_tex(int texture)
{
	for (int k = 0; k < 13; k++)
		if (surface_tex[k] == texture) return k + 1;
	return 0;
}

// ---------------------------------------------------------------- preferences

static int in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

void WRL_hold_settings()
{
	if (!in_range(terraforge::stg.mainW_tab, 0, 4)) terraforge::stg.mainW_tab = 0;
	if (!in_range(terraforge::stg.map_mode, 0, 6)) terraforge::stg.map_mode = 1;
	// 7 to 15 are the tools that WRL_line_click knows.
	if (!in_range(terraforge::stg.vec_mode, 7, 15)) terraforge::stg.vec_mode = 7;
	if (!in_range(terraforge::stg.obj_mode, -2, 8)) terraforge::stg.obj_mode = 0;
	if (terraforge::stg.units != 625 && terraforge::stg.units != 626) terraforge::stg.units = 625;
	if (!in_range(terraforge::stg.tex_list_os, -97, 499)) terraforge::stg.tex_list_os = -97;
	if (!in_range(terraforge::stg.map_tex_app, -97, 499)) terraforge::stg.map_tex_app = -49;
	// The elevation limits depend on the planet, so env.planet must be set before this function
	// runs.
	int p = env.planet == 1 ? 1 : 0;
	if (!in_range(terraforge::stg.map_i_elev, 0, file_imax[p])) terraforge::stg.map_i_elev = file_imax[p] / 2;
	if (!in_range(terraforge::stg.map_j_elev, 0, file_jmax[p])) terraforge::stg.map_j_elev = file_jmax[p] / 2;
	for (int* f : {&terraforge::stg.env_dirty, &terraforge::stg.nav_dirty, &terraforge::stg.apt_dirty, &terraforge::stg.has_overlay, &terraforge::stg.show_polynum,
	               &terraforge::stg.show_texname, &terraforge::stg.show_tex})
		*f = *f ? 1 : 0;
	// Only the lower end is held here; the upper one depends on lists that change, and is checked
	// where the index is used.
	for (int* f : {&terraforge::stg.ins_index, &terraforge::stg.nav_index, &terraforge::stg.apt_index, &terraforge::stg.rwy_index, &terraforge::stg.sta_index,
	               &terraforge::stg.vec_typ_sel, &terraforge::stg.vec_ind_sel})
		if (*f < 0) *f = 0;
	for (float* f : {&terraforge::stg.dx_use, &terraforge::stg.dx_tot, &terraforge::stg.dy_use, &terraforge::stg.dy_tot})
		if (!std::isfinite(*f)) *f = 0.0f;
}

// The tile corner is held on the planet's grid of whole degrees.
static void hold_corner(int* planet, float* lat, float* lon)
{
	if (*planet != 0 && *planet != 1) *planet = 0;
	// The corner is the south-west one, hence the limits 89 and 179: the tile reaches one degree
	// further. One bad value replaces both, as half a position is of no use.
	if (!(std::isfinite(*lat) && *lat >= -90.0f && *lat <= 89.0f) ||
	    !(std::isfinite(*lon) && *lon >= -180.0f && *lon <= 179.0f)) {
		*lat = 33.0f;
		*lon = -119.0f;
	}
	*lat = std::floor(*lat);
	*lon = std::floor(*lon);
}

// One routine serves reading and writing, so the order of the calls is the file's layout. Reading
// fills copies, and the live settings change only once everything has arrived.
int WRL_prefs_block(int mode)
{
	terraforge::stg_struct s = terraforge::stg;
	// The loop walks the struct as an array: the 23 settings from mainW_tab on must stay adjacent
	// ints in this order.
	int* ints = &s.mainW_tab;
	for (int k = 0; k < 23; k++) int_io(1, &ints[k], mode);
	for (float* f : {&s.dx_use, &s.dx_tot, &s.dy_use, &s.dy_tot}) flt_io(1, f, mode);
	int planet = env.planet;
	float lat = env.lat_sou, lon = env.lon_wes;
	int_io(1, &planet, mode);
	flt_io(1, &lat, mode);
	flt_io(1, &lon, mode);
	// Writing ends here, before the live settings are touched.
	if (mode == IO_WRITE) return ouf.good() ? 1 : 0;
	if (!inf[inf_use]) return 0;  // a short file changes nothing
	terraforge::stg = s;
	hold_corner(&planet, &lat, &lon);
	env.planet = planet;
	env.lat_sou = lat;
	env.lon_wes = lon;
	// Runs after env.planet is set, for the elevation limits.
	WRL_hold_settings();
	return 1;
}

int handle_prefs(int type, int mode, string path)
{
	return PRF_program_prefs(type, mode, path, WRL_prefs_block);
}
