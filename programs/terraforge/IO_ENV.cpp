// The editor's tile file: reading a tile (checked whole by the simulator's own checks before
// anything of it is taken), writing it through the shared tile writer, and the vertex order
// repair both use.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "design/DSN_tile.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/hl_user_path.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_files.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "world/INITNAV_tile.h"

namespace terraforge {
// All grids are indexed [i][j]: i counts columns eastward, j counts rows northward, both from the
// south-west corner.
float planelat[WRL_IDIM][WRL_JDIM], planelon[WRL_IDIM][WRL_JDIM];
int tex_polys[WRL_IDIM][WRL_JDIM], i_in[WRL_IDIM][WRL_JDIM], j_in[WRL_IDIM][WRL_JDIM];
// Slot n belongs to the vertices whose landuse is 1000 + n; "Untitled" marks a slot without a
// texture.
string texpath[WRL_TEX_SLOTS];
// Path of the tile file that failed its check, empty otherwise. A new read or a successful save
// clears it; a failed save keeps it.
string refused_path;
}  // namespace terraforge
using namespace terraforge;

#define END_GROUP 99
#define LINE_END -999.0f

// The tile being read: its mapped bytes and the read position.
static const unsigned char* rd_data;
// The scans advance rd_pos, so the read_ functions must run in file order, each starting where the
// one before stopped.
static int rd_pos, rd_len;

// The highest index, not a count: loops over the grid run up to and including it.
static int imax_now() { return file_imax[env.planet == 1 ? 1 : 0]; }
static int jmax_now() { return file_jmax[env.planet == 1 ? 1 : 0]; }

static const char* nav_folder(int planet) { return planet == 1 ? "Mars nav data:" : "Earth nav data:"; }

int lat_lon_to_code(float lat, float lon, float lat_sou, float lon_wes)
{
	return DSN_tile_loc_code(lat, lon, (int)lat_sou, (int)lon_wes);
}

// Unpacks a vertex state by its decimal digits: i, j, polys, rotation, then five digits of
// landuse. 123405012 gives i 1, j 2, polys 3, rotation 4 and landuse 5012. A negative state reads
// as 0.
void code_to_state(unsigned short* lu, float st[4][2], int* polys, int* ii, int* jj, char* body,
                   int state)
{
	int c = state < 0 ? 0 : state;
	*ii = c / 100000000;
	c -= *ii * 100000000;
	*jj = c / 10000000;
	c -= *jj * 10000000;
	*polys = c / 1000000;
	c -= *polys * 1000000;
	*body = (char)(unsigned char)(100 * *ii + 10 * *jj + *polys);
	int rot = c / 100000;
	c -= rot * 100000;
	// Needs i, j and polys before they are cleared below. With any other rotation st keeps what it
	// held, which is why the flat tile is laid down before a file is read.
	if (rot >= 1 && rot <= 4) TILE_corner_st(rot, *ii, *jj, *polys, st);
	*lu = (unsigned short)(c & 0xFFFF);
	// The first three digits have two meanings: below landuse 1000 they are the body id, from 1000
	// on the place in the texture. 123400015 thus gives landuse 15, body 123 and i, j, polys 0.
	if (*lu < 1000) *ii = *jj = *polys = 0;
	else *body = 0;
}

// Makes one level only, so callers create the parent first. With the error code an existing folder
// or a failure passes silently instead of throwing.
void make_dir(string path)
{
	set_dir_chars(&path);
	std::error_code ec;
	std::filesystem::create_directory(path, ec);
}

void str_scan_to_LEN(string* s, int len)
{
	*s = TILE_name(rd_data, rd_pos, rd_len);
	if ((int)s->size() > len) s->resize((size_t)len);
	// The position moves by the whole field, however short the name is, so that the next record is
	// read from its start.
	rd_pos += len;
}

// ---------------------------------------------------------------- order repair

// The tile in the writer's form, and back.
static void to_dsn(DSN_tile* t)
{
	// Fills in the vertices only; fill_dsn adds objects, lines and textures when the tile is to be
	// saved.
	DSN_tile_init(t, env.planet, (int)env.lat_sou, (int)env.lon_wes);
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++) {
			DSN_tile_vertex& v = DSN_tile_at(t, i, j);
			v.lat = planelat[i][j];
			v.lon = planelon[i][j];
			v.ele = planexyz[i][j][1];
			v.landuse = landuse[i][j];
			v.i_in = i_in[i][j];
			v.j_in = j_in[i][j];
			v.tex_polys = tex_polys[i][j];
			v.ter_body_id = (unsigned char)ter_body_id[i][j];
			memcpy(v.st, planest[i][j], sizeof v.st);
		}
}

static void positions_from_dsn(DSN_tile* t)
{
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++) {
			planelat[i][j] = (float)DSN_tile_at(t, i, j).lat;
			planelon[i][j] = (float)DSN_tile_at(t, i, j).lon;
		}
}

static void order_notice(int last_i, int last_j)
{
	MACIBM_alert(0,
	             "Bad file! This file has nodes that are out of order! For example, a lower index "
	             "has a higher latitude or longitude!",
	             "i and j are:", "(" + std::to_string(last_i) + ")", "(" + std::to_string(last_j) + ")",
	             16);
}

// Takes the grid through the writer's form so that reading and saving share one order repair. Only
// latitudes and longitudes come back; the notice appears only when a vertex was moved.
void check_env()
{
	DSN_tile t;
	to_dsn(&t);
	int li = 0, lj = 0;
	int moved = DSN_tile_check_order(&t, &li, &lj);
	positions_from_dsn(&t);
	if (moved) order_notice(li, lj);
}

// ---------------------------------------------------------------- the flat tile

void WRL_flat_tile()
{
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++) {
			// The division is done in float: row 0 lies on the south edge and the last row exactly
			// one degree north of it.
			planelat[i][j] = env.lat_sou + (float)j / jmax_now();
			planelon[i][j] = env.lon_wes + (float)i / imax_now();
			planexyz[i][j][0] = planexyz[i][j][1] = planexyz[i][j][2] = 0.0f;
			landuse[i][j] = 15;
			ter_body_id[i][j] = 0;
			const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
			memcpy(planest[i][j], st, sizeof st);
			tex_polys[i][j] = i_in[i][j] = j_in[i][j] = 0;
		}
}

// ---------------------------------------------------------------- reading

static buc_struct& tile_cell() { return buc[0][0]; }

// The order is that of the groups in the file and of the writer's lines array, so k means the same
// list in all three; it must be 0 to 5.
static std::vector<vec_lin_struct>* line_list(int k)
{
	buc_struct& b = tile_cell();
	std::vector<vec_lin_struct>* lists[6] = {&b.vec_roads, &b.vec_trail, &b.vec_rails,
	                                         &b.vec_power, &b.vec_taxis, &b.vec_river};
	return lists[k];
}

// Objects hold their model as an index into vec_mod, so the two lists are emptied together.
static void clear_tile_lists()
{
	vec_mod.clear();
	tile_cell().vec_ins.clear();
	for (int k = 0; k < 6; k++) line_list(k)->clear();
}

// Whole-degree box around the tile: navaids flagged, local airports listed.
static void mark_nearby()
{
	int lat_lo = (int)(env.lat_sou - 0.1f), lon_lo = (int)(env.lon_wes - 0.1f);
	int lat_hi = (int)(env.lat_sou + 1.1f), lon_hi = (int)(env.lon_wes + 1.1f);
	auto in_box = [&](float lat, float lon) {
		return lat >= lat_lo && lat <= lat_hi && lon >= lon_lo && lon <= lon_hi;
	};
	for (vec_nav_struct& n : vec_nav) n.inreg = in_box(n.lat, n.lon);
	apt_lcl_max = -1;
	// apt_lcl_max is the last used index, -1 when there is none, so the limit of 299 allows 300
	// airports. One without a runway has no position to test and is passed over.
	for (int a = 0; a < (int)vec_apt.size() && apt_lcl_max < 299; a++)
		if (!vec_apt[(size_t)a].rwy.empty() &&
		    in_box(vec_apt[(size_t)a].rwy[0].lat, vec_apt[(size_t)a].rwy[0].lon))
			apt_lcl_to_wrl[++apt_lcl_max] = a;
}

// The model of an object kind (its path), added when new.
static int model_of(const string& path, int type)
{
	// Objects of the same type and path share one entry. Entries are only appended until the next
	// clear, so an index handed out stays valid.
	for (int m = 0; m < (int)vec_mod.size(); m++)
		if (vec_mod[(size_t)m].mod_type == type && vec_mod[(size_t)m].path == path) return m;
	vec_mod_struct m = zero_mod;
	m.path = path;
	m.mod_type = type;
	vec_mod.push_back(m);
	return (int)vec_mod.size() - 1;
}

// Places an object at its latitude and longitude: the editor keeps the position, the kind's
// path and the fourth value (height or heading) as written; no model is built.
void WRL_place_object(int type, float lat, float lon, float value, const string& name)
{
	// A built-in kind has no file, so its number serves as the path: type 2 gets "2". Type 8 gets
	// the full path made from its name, which fill_dsn turns back into a name on saving.
	string path = std::to_string(type);
	if (type == 8) {
		string n = name;
		rel_abs_custom_file_path(5, &n, &path, 1);
	}
	vec_ins_struct o = zero_ins;
	o.mod = model_of(path, type);
	// Longitude goes into element 0 and latitude into element 2; fill_dsn reads them back in the
	// same places.
	o.xyzpsi[0] = lon;
	o.xyzpsi[1] = 0.0f;
	o.xyzpsi[2] = lat;
	o.xyzpsi[3] = value;
	tile_cell().vec_ins.push_back(o);
}

static void read_vertices()
{
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++) {
			int code = BIN_MAP_int_scan(rd_data, &rd_pos, rd_len);
			code_to_lat_lon(code, &planelat[i][j], &planelon[i][j], env.lat_sou, env.lon_wes);
			// The elevation is two bytes, high one first, stored with 10000 added: 40 and 0 give
			// 10240 - 10000 = 240. The unsigned casts keep bytes above 127 from turning negative,
			// and separate statements fix the order of the two reads.
			int hi = (unsigned char)BIN_MAP_chr_scan(rd_data, &rd_pos, rd_len);
			int lo = (unsigned char)BIN_MAP_chr_scan(rd_data, &rd_pos, rd_len);
			planexyz[i][j][0] = planexyz[i][j][2] = 0.0f;
			planexyz[i][j][1] = (float)(hi * 256 + lo - 10000);
			int state = BIN_MAP_int_scan(rd_data, &rd_pos, rd_len);
			code_to_state(&landuse[i][j], planest[i][j], &tex_polys[i][j], &i_in[i][j], &j_in[i][j],
			              &ter_body_id[i][j], state);
		}
}

static void read_objects()
{
	// Ends only at the end code, so it relies on the check read_tile makes before anything is
	// read.
	for (;;) {
		int type = BIN_MAP_int_scan(rd_data, &rd_pos, rd_len);
		if (type == END_GROUP) break;
		float lat = BIN_MAP_flt_scan(rd_data, &rd_pos, rd_len);
		float lon = BIN_MAP_flt_scan(rd_data, &rd_pos, rd_len);
		float value = BIN_MAP_flt_scan(rd_data, &rd_pos, rd_len);
		string name;
		if (type == 8) str_scan_to_LEN(&name, 150);
		// Other types are dropped only here, after their values have been read, so that the
		// position stays on the next record.
		if (type == 2 || type == 3 || (type >= 5 && type <= 8)) WRL_place_object(type, lat, lon, value, name);
	}
}

static void add_point(int k, float lat, float lon, float mark)
{
	vec_lin_struct p = zero_lin;
	p.data[0] = lat;
	p.data[1] = lon;
	// The chain flag: LINE_END on the last point of a chain, 1 on the points before it.
	p.data[8] = mark;
	line_list(k)->push_back(p);
}

static void read_lines(int lists)
{
	for (int k = 0; k < lists && rd_pos < rd_len; k++)
		for (;;) {
			if (rd_pos >= rd_len) break;
			if (k == DSN_TAXIS) {
				float lat = BIN_MAP_flt_scan(rd_data, &rd_pos, rd_len);
				float lon = BIN_MAP_flt_scan(rd_data, &rd_pos, rd_len);
				char c = BIN_MAP_chr_scan(rd_data, &rd_pos, rd_len);
				// The closing 'g' also comes after two floats, which are read and thrown away; 'e'
				// is a real point that ends its chain.
				if (c == 'g') break;
				add_point(k, lat, lon, c == 'e' ? LINE_END : 1.0f);
			} else {
				int code = BIN_MAP_int_scan(rd_data, &rd_pos, rd_len);
				if (code == END_GROUP) break;
				float lat, lon;
				// The sign is the flag and the magnitude the position: a negative code is the last
				// point of its chain.
				code_to_lat_lon(code < 0 ? -code : code, &lat, &lon, env.lat_sou, env.lon_wes);
				add_point(k, lat, lon, code < 0 ? LINE_END : 1.0f);
			}
		}
}

int WRL_custom_texture(int id, int filter, const string& path)
{
	// Tiles come from other users: an image the loader would refuse must not end the program,
	// so it is looked at whole before the load.
	string file;
	int bytes = 0;
	// The tests run left to right and stop at the first failure, so the load is tried only on an
	// image that passed. Otherwise the id gets blank.bmp and the result is 0.
	if (OGL_texbmp_file(path, BMP_KIND_TEXTURE, filter, &file, &bytes) && OGL_image_loads(path) &&
	    OGL_texbmp(BMP_KIND_TEXTURE, id, filter, path))
		return 1;
	MACIBM_alert(0, "I could not load this custom texture:", path_for_user(path), "It shows as blank.bmp.", "", 16);
	OGL_texbmp(BMP_KIND_TEXTURE, id, filter, "blank.bmp");
	return 0;
}

// Loads custom texture n of the tile being read from the custom scenery folder.
static void load_custom_texture(int n, const string& name)
{
	if (!g_OGL_inited) return;  // nothing to upload to (tests without a display)
	string path, nm = name;
	rel_abs_custom_file_path(18, &nm, &path, 1);
	// The texture id equals the landuse number of the vertices that use the slot.
	WRL_custom_texture(1000 + n, -109, path);
}

static void read_textures()
{
	for (int n = 0; n < WRL_TEX_SLOTS; n++) {
		texpath[n] = "Untitled";
		// A file may end before all slots are filled; those left over stay "Untitled".
		if (rd_len - rd_pos < 150) continue;
		str_scan_to_LEN(&texpath[n], 150);
		if (texpath[n] != "Untitled") load_custom_texture(n, texpath[n]);
	}
}

// Finds the tile's file: each custom package in name order (versions 650, 631, 61), then the
// default folder. Returns the version, 0 when none; f holds the mapped file.
static int find_tile(XMappedFile* f, string* path, int* pos, int* len)
{
	string name;
	return_latlon_str_ENV((int)env.lat_sou, (int)env.lon_wes, &name);
	static const char* const versions[3] = {"650", "631", "61"};
	auto try_path = [&](const string& p) {
		string sys = p;
		set_dir_chars(&sys);
		for (const char* v : versions) {
			// One mapping is tested against each version in turn. On a match f stays mapped to
			// this file, and pos and len are those the check set.
			unsigned char* first = f->retry(sys.c_str());
			if (first && MAP_check_file(17, f, first, pos, len, v) == 1) {
				*path = p;
				return atoi(v);
			}
		}
		return 0;
	};
	std::vector<string> pkgs;
	std::error_code ec;
	std::filesystem::directory_iterator it(SYS_ResolvePath(cus_path), ec), done;
	// A missing or unreadable custom folder sets ec, which ends the loop without an exception and
	// leaves the default folder to try.
	for (; !ec && it != done; it.increment(ec)) {
		string n = it->path().filename().string();
		std::error_code ec2;
		if (!n.empty() && n[0] != '.' && it->is_directory(ec2)) pkgs.push_back(n);
	}
	// The library gives directory entries in no fixed order; sorting makes the same package win
	// each time when several hold this tile.
	std::sort(pkgs.begin(), pkgs.end());
	for (const string& pkg : pkgs) {
		int v = try_path(cus_path + pkg + ":" + nav_folder(env.planet) + name);
		if (v) {
			// Remembered so that a save goes back into the package the tile came from. A tile from
			// the default folder leaves it empty and is saved to "New Custom Scenery".
			stl.custom_scene_path = cus_path + pkg + ":";
			return v;
		}
	}
	return try_path((env.planet == 1 ? mar_path : ear_path) + name);
}

static void show_whole_tile()
{
	env.lo_x = env.lon_wes;
	env.hi_x = env.lon_wes + 1.0f;
	env.lo_z = env.lat_sou;
	env.hi_z = env.lat_sou + 1.0f;
	mnw.map_zoom = 1.0f;
	mnw.map_os_x = env.lon_wes;
	mnw.map_os_z = env.lat_sou;
	terraforge::stg.map_tex_app = -49;
	terraforge::stg.vec_typ_sel = 0;
	terraforge::stg.vec_ind_sel = 0;
	terraforge::stg.env_dirty = 0;
}

static int read_tile()
{
	clear_tile_lists();
	mark_nearby();
	stl.custom_scene_path.clear();
	refused_path.clear();
	for (int n = 0; n < WRL_TEX_SLOTS; n++) texpath[n] = "Untitled";
	XMappedFile f(nullptr, nullptr);
	string path;
	int pos = 0, len = 0;
	int version = find_tile(&f, &path, &pos, &len);
	// Laid down before any file data: it is the result when no file is found or the file is
	// refused, and it supplies the texture corners that a state without a rotation leaves alone.
	WRL_flat_tile();
	if (version) {
		// Must come before the check, which already reads the mapped bytes.
		TILE_set_reversed(f.mRevBin);
		TILE_shape s{(int)env.lat_sou, (int)env.lon_wes, version, (imax_now() + 1) * (jmax_now() + 1), 1};
		string why = TILE_check(f.begin(), pos, len, s);
		if (!why.empty()) {
			// A damaged tile is shown flat; saving asks before replacing its file.
			MACIBM_alert(0, why, "This scenery file was not read; its tile shows flat.", "The file is", path_for_user(path), 16);
			refused_path = path;
			// find_tile has set this to the refused file's package. With version 0 the reading
			// steps below are skipped and the flat tile stays.
			stl.custom_scene_path.clear();
			version = 0;
		}
	}
	if (version) {
		rd_data = f.begin();
		rd_pos = pos;
		rd_len = len;
		read_vertices();
	}
	// Can run between two reading steps because it works on the grid alone and leaves the read
	// position untouched.
	check_env();
	if (version) {
		read_objects();
		// Older versions have fewer groups: 61 stops before the taxi lines, 631 before the rivers.
		read_lines(version == 61 ? 4 : (version == 631 ? 5 : 6));
		read_textures();
		// The mapping belongs to the local f, so the pointer must not outlive this call.
		rd_data = nullptr;
		TILE_set_reversed(0);
	}
	show_whole_tile();
	return version ? 1 : 0;
}

// ---------------------------------------------------------------- writing

string WRL_tile_save_path(int create_folders)
{
	string name;
	return_latlon_str_ENV((int)env.lat_sou, (int)env.lon_wes, &name);
	// The name has the form folder/file; the two parts are joined again with the colon that these
	// paths use.
	string folder = name.substr(0, name.find('/'));
	string file = name.substr(name.find('/') + 1);
	if (!stl.custom_scene_path.empty()) return stl.custom_scene_path + nav_folder(env.planet) + folder + ":" + file;
	string pkg = cus_path + "New Custom Scenery:";
	string nav = pkg + (env.planet == 1 ? "Mars nav data:" : "Earth nav data:");
	if (create_folders) {
		// Set on the first save of a tile without a package, so that later calls return above with
		// the same place. Without create_folders the path is only worked out and nothing changes.
		stl.custom_scene_path = pkg;
		make_dir(cus_path);  // an installation may have no custom scenery folder yet
		make_dir(pkg);
		make_dir(nav);
		make_dir(nav + folder + ":");
	}
	return nav + folder + ":" + file;
}

// A line point off the tile moves to its edge, one without chain flag gets the end flag, with a
// notice each, so that the writer never meets them.
static void hold_line_points()
{
	int off = 0, unflagged = 0;
	for (int k = 0; k < 6; k++)
		for (vec_lin_struct& p : *line_list(k)) {
			float lat = fltlim(p.data[0], env.lat_sou, env.lat_sou + 1.0f);
			float lon = fltlim(p.data[1], env.lon_wes, env.lon_wes + 1.0f);
			// The comparisons of a value with itself catch NaN, which then becomes the tile's
			// south or west edge. A point off in both directions counts once.
			if (lat != p.data[0] || lon != p.data[1] || p.data[0] != p.data[0] || p.data[1] != p.data[1]) {
				off++;
				p.data[0] = lat == lat ? lat : env.lat_sou;
				p.data[1] = lon == lon ? lon : env.lon_wes;
			}
			// Written as a negation so that NaN counts as unflagged too. A mark of 0 becomes
			// LINE_END, while 1 and -999 stay.
			if (!(std::fabs(p.data[8]) >= 0.5f)) {
				unflagged++;
				p.data[8] = LINE_END;
			}
		}
	if (off)
		MACIBM_alert(0, "Some line points lay off the tile:", "they were moved to its edge.",
		             "(" + std::to_string(off) + ")", "", 16);
	if (unflagged)
		MACIBM_alert(0, "Some line points had no chain flag:", "they now end their chains.",
		             "(" + std::to_string(unflagged) + ")", "", 16);
}

static void fill_dsn(DSN_tile* t)
{
	to_dsn(t);
	for (const vec_ins_struct& o : tile_cell().vec_ins) {
		// An object whose model index is out of range, or whose type is not 2 to 8, is left out of
		// the file but stays in the editor's list.
		if (o.mod < 0 || o.mod >= (int)vec_mod.size()) continue;
		const vec_mod_struct& m = vec_mod[(size_t)o.mod];
		if (m.mod_type < 2 || m.mod_type > 8) continue;
		DSN_tile_object ob;
		ob.kind = m.mod_type;
		ob.lat = o.xyzpsi[2];
		ob.lon = o.xyzpsi[0];
		ob.value = o.xyzpsi[3];
		if (ob.kind == 8) {
			string path = m.path;
			rel_abs_custom_file_path(5, &ob.name, &path, 0);
		}
		t->obj.push_back(ob);
	}
	for (int k = 0; k < 6; k++)
		for (const vec_lin_struct& p : *line_list(k)) {
			DSN_tile_point q;
			q.lat = p.data[0];
			q.lon = p.data[1];
			q.mark = p.data[8];
			t->lines[k].push_back(q);
		}
	// A slot no vertex uses is "Untitled" in memory too.
	std::vector<char> used(WRL_TEX_SLOTS, 0);
	// Landuse 1003, for example, marks slot 3 as used.
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++)
			if (landuse[i][j] >= 1000 && landuse[i][j] < 1000 + WRL_TEX_SLOTS) used[landuse[i][j] - 1000] = 1;
	for (int n = 0; n < WRL_TEX_SLOTS; n++) {
		if (!used[(size_t)n]) texpath[n] = "Untitled";
		// Unused slots are written as well, since a texture is found by its place in the list.
		t->tex.push_back(texpath[n]);
	}
}

static int write_tile()
{
	// Comes first because it changes the line lists that fill_dsn copies.
	hold_line_points();
	DSN_tile t;
	fill_dsn(&t);
	string path = WRL_tile_save_path(1);
	int ok = DSN_tile_save(&t, path);
	// The writer's repair of the vertex order is the tile's too; patched vertices carry no body.
	positions_from_dsn(&t);
	// Mirrors code_to_state: a state has one set of digits for either a texture place or a body
	// id, so memory matches what a new read would give.
	for (int j = 0; j <= jmax_now(); j++)
		for (int i = 0; i <= imax_now(); i++)
			if (i_in[i][j] > 0 || j_in[i][j] > 0 || tex_polys[i][j] > 0) ter_body_id[i][j] = 0;
	if (ok) refused_path.clear();
	return ok;
}

// Mode 0 reads the tile at the corner held in env, 1 writes it; other modes do nothing and return
// 0. A read also returns 0 when the tile shows flat.
int IO_env(int mode)
{
	if (mode == 0) return read_tile();
	if (mode == 1) return write_tile();
	return 0;
}
