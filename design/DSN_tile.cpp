// Scenery tile writer.
#include "design/DSN_tile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "framework/hl_alert.h"
#include "framework/io_utils.h"

// Turns an in-memory tile into the bytes of a scenery file and puts them on disk. The grid steps
// given here size the vertex list, its row stride and the loops, so a tile must go through
// DSN_tile_init before its vertices are addressed. DSN_tile_save calls DSN_tile_encode, which
// checks the line points, repairs the vertex order in the caller's own tile and then appends
// header, vertices, objects, lines and texture names to one byte vector. The small put functions
// fix the byte layout. Findings travel back in DSN_tile_result, which the save turns into alerts.
int DSN_tile_imax(int planet) { return planet == 1 ? 64 : 150; }
int DSN_tile_jmax(int planet) { return planet == 1 ? 64 : 200; }

void DSN_tile_init(DSN_tile* t, int planet, int tile_lat, int tile_lon)
{
	// A planet value other than 1 becomes 0, so the stored field agrees with the grid size chosen
	// for it.
	t->planet = planet == 1 ? 1 : 0;
	t->tile_lat = tile_lat;
	t->tile_lon = tile_lon;
	int im = DSN_tile_imax(t->planet), jm = DSN_tile_jmax(t->planet);
	// Assigning replaces old vertices with default ones, so a reused tile keeps nothing of its
	// earlier terrain.
	t->vtx.assign((size_t)(im + 1) * (jm + 1), DSN_tile_vertex());
	for (int j = 0; j <= jm; j++)
		for (int i = 0; i <= im; i++) {
			DSN_tile_vertex& v = DSN_tile_at(t, i, j);
			v.lat = tile_lat + (double)j / jm;
			v.lon = tile_lon + (double)i / im;
		}
	t->obj.clear();
	for (auto& l : t->lines) l.clear();
	t->tex.clear();
}

DSN_tile_vertex& DSN_tile_at(DSN_tile* t, int i, int j)
{
	// Rows run west to east, one after another from the south; on Earth vertex (2, 1) is entry 1 *
	// 151 + 2 = 153. The caller keeps i and j within the grid, and the reference lasts only until
	// the vector is reassigned.
	return t->vtx[(size_t)j * (DSN_tile_imax(t->planet) + 1) + i];
}

// Nearest whole number, halves away from zero.
static int DSN_nearest(double v) { return (int)(v >= 0.0 ? v + 0.5 : v - 0.5); }

static int DSN_hold(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

int DSN_tile_loc_code(double lat, double lon, int tile_lat, int tile_lon)
{
	// In tile 34, latitude 34.5 gives 0.5 * 9999 = 4999.5, rounded to row 5000; a point a quarter
	// degree east of the corner gives column 2500, so the code is 50002500. Holding each part to
	// 9999 keeps a column from carrying into the row digits.
	int row = DSN_hold(DSN_nearest((lat - tile_lat) * 9999.0), 0, 9999);
	int col = DSN_hold(DSN_nearest((lon - tile_lon) * 9999.0), 0, 9999);
	return row * 10000 + col;
}

void DSN_tile_height_bytes(float ele, unsigned char out[2])
{
	// The offset of 10000 lets heights below sea level be stored unsigned. 350.7 m becomes 10350,
	// written as 40 and 110, since 40 * 256 + 110 = 10350; the fraction is dropped.
	double s = std::trunc((double)ele + 10000.0);
	int stored = s <= 0.0 ? 0 : (s >= 65025.0 ? 65025 : (int)s);
	out[0] = (unsigned char)(stored / 256);
	out[1] = (unsigned char)(stored % 256);
}

int DSN_tile_rotation(const float st[4][2])
{
	// Only the s coordinates of the south-west, north-west and south-east corners are compared,
	// with 0.05 as tolerance. The default square has s3 - s0 = 1 and so yields 4; the tests run in
	// order and the first match wins.
	float s0 = st[0][0], s1 = st[1][0], s3 = st[3][0];
	if (s3 - s0 > 0.05f) return 4;
	if (s0 - s1 > 0.05f) return 3;
	if (s0 - s3 > 0.05f) return 2;
	return 1;
}

int DSN_tile_state_code(const DSN_tile_vertex& v)
{
	int i_in = DSN_hold(v.i_in, 0, 21), j_in = DSN_hold(v.j_in, 0, 9);
	int polys = DSN_hold(v.tex_polys, 0, 9);
	// A texture placement takes the digits the shore-border id would use.
	int body = (i_in >= 1 || j_in >= 1 || polys >= 1) ? 0 : DSN_hold(v.ter_body_id, 0, 255);
	int landuse = DSN_hold(v.landuse, 0, 99999);
	// Each value has its own decimal digits. Body 12, rotation 4 and land use 15 without a texture
	// placement give 12400015; a body id above 9 spreads into the digits of j_in and i_in, which
	// are zero in that case.
	return j_in * 10000000 + i_in * 100000000 + (polys + body) * 1000000 +
	       DSN_tile_rotation(v.st) * 100000 + landuse;
}

int DSN_tile_check_order(DSN_tile* t, int* last_i, int* last_j)
{
	int im = DSN_tile_imax(t->planet), jm = DSN_tile_jmax(t->planet);
	int moved = 0;
	auto at = [&](int i, int j) -> DSN_tile_vertex& { return DSN_tile_at(t, i, j); };
	// The indices noted are those of the vertex being compared, while the one shifted is its
	// neighbour. Either pointer may be null.
	auto note = [&](int i, int j) {
		moved++;
		if (last_i) *last_i = i;
		if (last_j) *last_j = j;
	};
	for (int i = 0; i <= im; i++)
		for (int j = 0; j <= jm; j++) {
			DSN_tile_vertex& v = at(i, j);
			// The neighbour moves and v stays. With v at 10.5, a western neighbour at 10.4999 goes
			// to 10.4996. A gap of 0.0002 degree is about two location-code steps, enough to keep
			// the two codes apart.
			if (i > 0 && at(i - 1, j).lon >= v.lon - 0.0002) {
				at(i - 1, j).lon = v.lon - 0.0004;
				note(i, j);
			}
			if (i < im && at(i + 1, j).lon <= v.lon) {
				at(i + 1, j).lon = v.lon + 0.0002;
				note(i, j);
			}
			if (j > 0 && at(i, j - 1).lat >= v.lat - 0.0002) {
				at(i, j - 1).lat = v.lat - 0.0004;
				note(i, j);
			}
			if (j < jm && at(i, j + 1).lat <= v.lat) {
				at(i, j + 1).lat = v.lat + 0.0002;
				note(i, j);
			}
		}
	// Pinning comes after the pushes, which may have shifted border vertices, and is not counted
	// in the result.
	for (int j = 0; j <= jm; j++) {
		at(0, j).lon = t->tile_lon;
		at(im, j).lon = t->tile_lon + 1;
	}
	for (int i = 0; i <= im; i++) {
		at(i, 0).lat = t->tile_lat;
		at(i, jm).lat = t->tile_lat + 1;
	}
	return moved;
}

// ---- little-endian byte output ----

static void DSN_put_int(std::vector<unsigned char>* o, int32_t v)
{
	// Shifting an unsigned copy keeps negative codes well defined; 650 comes out as the bytes 138,
	// 2, 0, 0.
	uint32_t u = (uint32_t)v;
	for (int b = 0; b < 4; b++) o->push_back((unsigned char)(u >> (8 * b)));
}

static void DSN_put_flt(std::vector<unsigned char>* o, float f)
{
	int32_t v;
	memcpy(&v, &f, 4);
	DSN_put_int(o, v);
}

// A 150-byte name field: at most 149 characters, zero-filled.
static void DSN_put_name(std::vector<unsigned char>* o, const std::string& name)
{
	// Stopping at 149 leaves at least one zero byte to end the name.
	size_t n = name.size() < 149 ? name.size() : 149;
	size_t at = o->size();
	o->resize(at + 150, 0);
	memcpy(o->data() + at, name.data(), n);
}

static bool DSN_in_tile(const DSN_tile* t, float lat, float lon)
{
	return lat >= (float)t->tile_lat && lat <= (float)(t->tile_lat + 1) &&
	       lon >= (float)t->tile_lon && lon <= (float)(t->tile_lon + 1);
}

// Checks every line point before anything is written: a point with no chain mark or outside
// the tile stops the write.
static bool DSN_check_lines(const DSN_tile* t, DSN_tile_result* res)
{
	for (const auto& list : t->lines)
		for (const DSN_tile_point& p : list) {
			// Both proper marks, 1 and -999, are far from zero, so this catches a mark left at 0.
			if (std::fabs(p.mark) < 0.5f) {
				res->error = "Un-inited data to be output!";
				return false;
			}
			if (!DSN_in_tile(t, p.lat, p.lon)) {
				res->error = "Lat lon out of range for linear segment!";
				return false;
			}
		}
	return true;
}

// A coded line: the code 99 would read as the list's end and a chain end at code 0 would lose
// its mark (0 has no negative), so either moves one column east along the tile's south edge.
static void DSN_put_coded_list(const DSN_tile* t, const std::vector<DSN_tile_point>& list,
                               std::vector<unsigned char>* o, DSN_tile_result* res)
{
	for (const DSN_tile_point& p : list) {
		int code = DSN_tile_loc_code(p.lat, p.lon, t->tile_lat, t->tile_lon);
		bool last = p.mark < 0.0f;
		if (code == 99 || (last && code == 0)) {
			code += 1;
			res->points_moved++;
		}
		DSN_put_int(o, last ? -code : code);
	}
	DSN_put_int(o, 99);
}

static void DSN_put_taxi_list(const std::vector<DSN_tile_point>& list,
                              std::vector<unsigned char>* o)
{
	for (const DSN_tile_point& p : list) {
		DSN_put_flt(o, p.lat);
		DSN_put_flt(o, p.lon);
		o->push_back(p.mark < 0.0f ? 'e' : 'c');
	}
	// The end record has the same nine-byte shape as a point, and 99 cannot be a latitude.
	DSN_put_flt(o, 99.0f);
	DSN_put_flt(o, 99.0f);
	o->push_back('g');
}

int DSN_tile_encode(DSN_tile* t, std::vector<unsigned char>* out, DSN_tile_result* res)
{
	DSN_tile_result local;
	if (!res) res = &local;
	*res = DSN_tile_result();
	out->clear();
	int im = DSN_tile_imax(t->planet), jm = DSN_tile_jmax(t->planet);
	if (t->vtx.size() != (size_t)(im + 1) * (jm + 1)) {
		res->error = "Bad tile grid size!";
		return 0;
	}
	// The check precedes the reordering, so a tile refused for its lines keeps its vertices as
	// they were.
	if (!DSN_check_lines(t, res)) return 0;
	res->moved = DSN_tile_check_order(t, &res->last_i, &res->last_j);

	std::vector<unsigned char>& o = *out;
	// The sum only spares reallocations; the vector still grows beyond it when needed.
	o.reserve(5 + t->vtx.size() * 10 + t->obj.size() * 16 + 75000 + t->tex.size() * 150);
	o.push_back('i');
	DSN_put_int(&o, 650);

	// Vertices, j outer (south to north), i inner (west to east).
	for (int j = 0; j <= jm; j++)
		for (int i = 0; i <= im; i++) {
			const DSN_tile_vertex& v = DSN_tile_at(t, i, j);
			DSN_put_int(&o, DSN_tile_loc_code(v.lat, v.lon, t->tile_lat, t->tile_lon));
			unsigned char h[2];
			DSN_tile_height_bytes(v.ele, h);
			o.push_back(h[0]);
			o.push_back(h[1]);
			DSN_put_int(&o, DSN_tile_state_code(v));
		}

	// Objects of kinds 2 to 8; other kinds have no record.
	for (const DSN_tile_object& ob : t->obj) {
		if (ob.kind < 2 || ob.kind > 8) continue;
		if (ob.lat < t->tile_lat - 0.1f || ob.lat > t->tile_lat + 1.1f ||
		    ob.lon < t->tile_lon - 0.1f || ob.lon > t->tile_lon + 1.1f)
			res->objects_far++;
		DSN_put_int(&o, ob.kind);
		DSN_put_flt(&o, ob.lat);
		DSN_put_flt(&o, ob.lon);
		DSN_put_flt(&o, ob.value);
		if (ob.kind == 8) DSN_put_name(&o, ob.name);
	}
	// Object kinds written are 2 to 8, so 99 in the place of a kind can only mean the end.
	DSN_put_int(&o, 99);

	for (int k = 0; k < 6; k++) {
		if (k == DSN_TAXIS)
			DSN_put_taxi_list(t->lines[k], &o);
		else
			DSN_put_coded_list(t, t->lines[k], &o, res);
	}

	// Texture names: an entry no vertex uses is "Untitled"; entries up to the last one used.
	int n_tex = (int)t->tex.size() < 500 ? (int)t->tex.size() : 500;
	std::vector<char> used((size_t)n_tex, 0);
	for (const DSN_tile_vertex& v : t->vtx)
		if (v.landuse >= 1000 && v.landuse - 1000 < n_tex) used[(size_t)(v.landuse - 1000)] = 1;
	int last_used = -1;
	for (int n = 0; n < n_tex; n++)
		if (used[(size_t)n]) last_used = n;
	// A name is found by its position, so gaps must be filled: with names 0 and 2 in use out of
	// five, three fields are written, the middle one "Untitled". With none in use, nothing follows
	// the line lists.
	for (int n = 0; n <= last_used; n++) DSN_put_name(&o, used[(size_t)n] ? t->tex[(size_t)n] : "Untitled");
	return 1;
}

int DSN_tile_save(DSN_tile* t, const std::string& path)
{
	std::vector<unsigned char> bytes;
	DSN_tile_result res;
	if (!DSN_tile_encode(t, &bytes, &res)) {
		MACIBM_alert(0, res.error, "", "", "", 17);
		return 0;
	}
	// This notice does not stop the save; the bytes already hold the repaired order.
	if (res.moved)
		MACIBM_alert(0,
		             "Bad file! This file has nodes that are out of order! For example, a lower "
		             "index has a higher latitude or longitude!",
		             "i and j are:", "(" + std::to_string(res.last_i) + ")",
		             "(" + std::to_string(res.last_j) + ")", 16);
	if (res.objects_far)
		MACIBM_alert(0, "Object latitude and longitude out of the scenery file area!", "", "", "", 16);
	string sys = path;
	set_dir_chars(&sys);
	// Written beside and put in place only when whole: a save cut short keeps the tile as it was.
	std::ofstream f;
	if (!kept_open(f, sys)) {
		MACIBM_alert(0, "Could not save the file!",
		             "Could you be missing the folder that this ENV file must sit inside?", path, "",
		             16);
		return 0;
	}
	f.write((const char*)bytes.data(), (std::streamsize)bytes.size());
	return kept_close(f, sys, 1);
}
