// Navaid, fix and airway database files: each mapped read-only and scanned in place, one
// record a line, until the "99" end line or the end of the file.
#include "world/IO_navdb.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "world/IO_apt.h"
#include "world/TXT_MAP.h"

std::string NAV_planet_path(const char* name)
{
	if (env.planet == 0) return ear_path + name;
	if (env.planet == 1) return mar_path + name;
	return std::string();
}

// Maps the planet's file and checks its header; 1 with the position on the first data line.
static int NAV_map_check(XMappedFile** map, unsigned char** data, const char* name, int kind,
                         const char* version, int* pos, int* end)
{
	std::string stored = NAV_planet_path(name);
	std::string native = stored.empty() ? std::string() : SYS_ResolvePath(stored);
	*data = nullptr;
	*map = new XMappedFile(native.c_str(), data);
	return MAP_check_file(kind, *map, *data, pos, end, version);
}

int IO_fix(int mode)
{
	if (mode != 0) return 1;
	vec_fix.clear();
	XMappedFile* map;
	unsigned char* buf;
	int pos = 0, end = 0;
	if (!NAV_map_check(&map, &buf, "fix.dat", 0, "600", &pos, &end)) {
		delete map;
		return 0;
	}
	// About 25 bytes a line: reserving once keeps a world-sized list from growing in steps.
	vec_fix.reserve(end / 24 + 1);
	NAV_large_pages(vec_fix);
	while (TXT_MAP_continue(buf, pos, end)) {
		vec_fix.push_back(zero_fix);
		vec_fix_struct& fix = vec_fix.back();
		// A line without a name is read field by field: the number scan that ends at the line
		// end steps past it, and the name then comes from the next line.
		TXT_MAP_line ln;
		if (TXT_MAP_line_scan(buf, pos, end, &ln) && ln.n >= 3 && TXT_MAP_line_inside(&ln, pos, end)) {
			fix.lat = TXT_MAP_flt_at(buf, ln.tok[0], end, true);
			fix.lon = TXT_MAP_flt_at(buf, ln.tok[1], end, true);
			int s = ln.tok[2];
			TXT_MAP_copy_field(fix.fix_name, sizeof(fix.fix_name), buf, s, ln.eol - s);
			pos = TXT_MAP_line_next(buf, &ln, end);
			continue;
		}
		fix.lat = TXT_MAP_flt_scan(buf, &pos, end);
		fix.lon = TXT_MAP_flt_scan(buf, &pos, end);
		int s, n;
		TXT_MAP_span_scan_eoln(buf, &pos, end, &s, &n);
		TXT_MAP_copy_field(fix.fix_name, sizeof(fix.fix_name), buf, s, n);
	}
	delete map;
	return 1;
}

int IO_awy(int mode)
{
	if (mode != 0) return 1;
	vec_awy.clear();
	XMappedFile* map;
	unsigned char* buf;
	int pos = 0, end = 0;
	if (!NAV_map_check(&map, &buf, "awy.dat", 0, "640", &pos, &end)) {
		delete map;
		return 0;
	}
	vec_awy.reserve(end / 60 + 1);
	NAV_large_pages(vec_awy);
	while (TXT_MAP_continue(buf, pos, end)) {
		vec_awy.push_back(zero_awy);
		vec_awy_struct& awy = vec_awy.back();
		TXT_MAP_line ln;
		// A name after the numbers, and room around the line for the numbers' 16-byte looks.
		if (TXT_MAP_line_scan(buf, pos, end, &ln) && ln.n >= 10 && TXT_MAP_line_inside(&ln, pos, end)) {
			awy.lat[0] = TXT_MAP_flt_at(buf, ln.tok[1], end, true);
			awy.lon[0] = TXT_MAP_flt_at(buf, ln.tok[2], end, true);
			awy.lat[1] = TXT_MAP_flt_at(buf, ln.tok[4], end, true);
			awy.lon[1] = TXT_MAP_flt_at(buf, ln.tok[5], end, true);
			awy.lohi = (char)TXT_MAP_int_at(buf, ln.tok[6], end, true);
			int s = ln.tok[9];
			awy.awy_name.assign((const char*)buf + s, ln.eol - s);
			pos = TXT_MAP_line_next(buf, &ln, end);
			continue;
		}
		TXT_MAP_str_scan_space(buf, &pos, end, nullptr);
		awy.lat[0] = TXT_MAP_flt_scan(buf, &pos, end);
		awy.lon[0] = TXT_MAP_flt_scan(buf, &pos, end);
		TXT_MAP_str_scan_space(buf, &pos, end, nullptr);
		awy.lat[1] = TXT_MAP_flt_scan(buf, &pos, end);
		awy.lon[1] = TXT_MAP_flt_scan(buf, &pos, end);
		awy.lohi = (char)TXT_MAP_int_scan(buf, &pos, end);
		TXT_MAP_int_scan(buf, &pos, end);
		TXT_MAP_int_scan(buf, &pos, end);
		TXT_MAP_str_scan_eoln(buf, &pos, end, &awy.awy_name);
	}
	delete map;
	return 1;
}

// ------------------------------------------------------------------------- navaids

// Sets a name read from the file. A name no longer than the one the string holds (a reload
// of the same file) is copied over it and the string cut to it, without the general replace an
// assign takes; a name too long for the string's own room is built at its size and moved in:
// one allocation and one copy.
static inline __attribute__((always_inline)) void NAV_set_text(std::string* out, const unsigned char* text, int n)
{
	const size_t len = (size_t)n;
	if (len <= out->size()) {
		char* const d = out->data();
		// A name of a few words: two moves of 16, 8 or 4 bytes that overlap as the length asks,
		// without a library call.
		if (len >= 16 && len <= 32) {
			std::memcpy(d, text, 16);
			std::memcpy(d + len - 16, text + len - 16, 16);
		} else if (len >= 8 && len < 16) {
			std::memcpy(d, text, 8);
			std::memcpy(d + len - 8, text + len - 8, 8);
		} else if (len >= 4 && len < 8) {
			std::memcpy(d, text, 4);
			std::memcpy(d + len - 4, text + len - 4, 4);
		} else if (len) {
			std::memcpy(d, text, len);
		}
		out->resize(len);
	} else if (len <= out->capacity()) {
		out->assign((const char*)text, len);
	} else {
		*out = std::string((const char*)text, len);
	}
}

// Records are read into the list's earlier records first, and the list is cut to the records
// read at the end: a name then goes into the room its record's string already holds, so that
// a reload allocates for no name that fits where an earlier one was.
static size_t nav_used;

// The next record to fill, all zero but for the room its name keeps.
static vec_nav_struct& NAV_take_record()
{
	vec_nav_struct& nv = nav_used < vec_nav.size() ? vec_nav[nav_used] : vec_nav.emplace_back();
	nav_used++;
	nv = zero_nav;  // an empty name copied in keeps the string's room
	return nv;
}

// The ILS (localizer, glide slope, DME) of each of the two ships; the ship code moves
// records 0 to 5 with the ships every frame.
static void NAV_add_ship_navaids()
{
	static const int types[3] = {4, 6, 12};
	static const int frqs[2] = {10800, 10810};
	static const char* names[2] = {"USS Enterprise", "USS Halvern"};
	for (int s = 0; s < 2; s++)
		for (int t = 0; t < 3; t++) {
			vec_nav_struct& nv = NAV_take_record();
			nv.type = types[t];
			nv.frq = frqs[s];
			strcpy(nv.nav_id, "----");
			nv.nav_name = names[s];
			nv.sqr_range_deg = 1.0f;
			nav_hash.emplace(nv.frq, (int)nav_used - 1);
		}
}

static float NAV_wrap_heading(float psi)
{
	if (psi >= 0.0f && psi <= 360.0f) return psi;  // the common heading: no test on its own
	if (!(psi == psi)) return 0.0f;
	if (psi < -3600.0f || psi > 3600.0f) psi = std::fmod(psi, 360.0f);
	while (psi < 0.0f) psi += 360.0f;
	while (psi > 360.0f) psi -= 360.0f;
	return psi;
}

static int NAV_read()
{
	const int sim = app_kind == APP_VOLARIN;
	nav_used = 0;
	nav_hash.clear();
	if (sim && env.planet == 0) NAV_add_ship_navaids();

	XMappedFile* map;
	unsigned char* buf;
	int pos = 0, end = 0;
	int with_range = 1;
	if (!NAV_map_check(&map, &buf, "nav.dat", 23, "740", &pos, &end)) {
		with_range = 0;
		pos = end = 0;
		if (!MAP_check_file(23, map, buf, &pos, &end, "600")) {
			delete map;
			vec_nav.resize(nav_used);
			nav_hash.order();
			return 0;
		}
	}
	// Sized once: a navaid row takes at least 40 bytes in any real file, so neither the list
	// nor the frequency index grows while the file is read.
	vec_nav.reserve(nav_used + end / 40 + 1);
	NAV_large_pages(vec_nav);
	nav_hash.reserve(vec_nav.capacity());
	const int id_tok = with_range ? 7 : 6;
	// The count of records, the list's bounds and the unit factor are kept in locals: the
	// names are stored as bytes, which may alias any global, so globals would be read again
	// after every name. The row's numbers are likewise kept until the record is written.
	size_t used = nav_used;
	vec_nav_struct* recs = vec_nav.data();
	size_t have = vec_nav.size();
	const float ft_to_m = con.fttomtrs;
	while (TXT_MAP_continue(buf, pos, end)) {
		vec_nav_struct* at;
		if (used < have) {
			at = recs + used;
		} else {
			at = &vec_nav.emplace_back();  // value-initialised: the same all-zero record as zero_nav
			recs = vec_nav.data();
			have = vec_nav.size();
		}
		vec_nav_struct& nv = *at;
		const int wrl = (int)used++;
		int type, frq;
		float lat, lon, h, range, psi;
		TXT_MAP_line ln;
		// The tokens up to the id: the rest of the line after it is the name whole. The line
		// has room around it for the numbers' 16-byte looks.
		if (TXT_MAP_line_scan_first(buf, pos, end, &ln, id_tok + 1) && ln.n > id_tok &&
		    TXT_MAP_line_inside(&ln, pos, end)) {
			// Every field is set, so the record needs no clearing first.
			type = TXT_MAP_digit_at(buf, ln.tok[0], end, true);
			lat = TXT_MAP_flt_at(buf, ln.tok[1], end, true);
			lon = TXT_MAP_flt_at(buf, ln.tok[2], end, true);
			h = TXT_MAP_flt_at(buf, ln.tok[3], end, true);
			frq = TXT_MAP_int_at(buf, ln.tok[4], end, true);
			range = with_range ? TXT_MAP_flt_whole_at(buf, ln.tok[5], end, true) : 0.0f;  // written whole
			psi = TXT_MAP_flt_at(buf, ln.tok[id_tok - 1], end, true);
			// The name begins at the first byte after the id that is no blank: the next token,
			// or the line end.
			const int id_len = TXT_MAP_copy_short_token(nv.nav_id, sizeof(nv.nav_id), buf, ln.tok[id_tok], end);
			const int s = TXT_MAP_skip_blanks(buf, ln.tok[id_tok] + id_len, end);
			NAV_set_text(&nv.nav_name, buf + s, ln.eol - s);
			pos = TXT_MAP_line_next(buf, &ln, end);
		} else {
			nv = zero_nav;
			type = TXT_MAP_int_scan(buf, &pos, end);
			lat = TXT_MAP_flt_scan(buf, &pos, end);
			lon = TXT_MAP_flt_scan(buf, &pos, end);
			h = TXT_MAP_flt_scan(buf, &pos, end);
			frq = TXT_MAP_int_scan(buf, &pos, end);
			range = with_range ? TXT_MAP_flt_scan(buf, &pos, end) : 0.0f;
			psi = TXT_MAP_flt_scan(buf, &pos, end);
			int s, n;
			TXT_MAP_span_scan_space(buf, &pos, end, &s, &n);
			TXT_MAP_copy_field(nv.nav_id, sizeof(nv.nav_id), buf, s, n);
			TXT_MAP_str_scan_eoln(buf, &pos, end, &nv.nav_name);
		}
		if (type != 6) psi = NAV_wrap_heading(psi);
		if (sim) {
			float q = range / 40.0f;
			float sq = q * q;
			range = sq * 1.5f;
			if (type >= 7 && type <= 9) frq = 0;
			h *= ft_to_m;
		}
		nv.type = type;
		nv.lat = lat;
		nv.lon = lon;
		nv.h = h;
		nv.frq = frq;
		nv.sqr_range_deg = range;
		nv.psi_true = psi;
		nv.inreg = 0;
		nav_hash.emplace(frq, wrl);
	}
	if (used > nav_used) nav_wrl = (int)used - 1;
	nav_used = used;
	delete map;
	vec_nav.resize(nav_used);
	// Ordered here, on the reader's thread: lookups afterwards only read.
	nav_hash.order();
	return 1;
}

static void NAV_put(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void NAV_put(const char* fmt, ...)
{
	char line[256];
	va_list ap;
	va_start(ap, fmt);
	int n = vsnprintf(line, sizeof(line), fmt, ap);
	va_end(ap);
	if (n > 0) ouf.write(line, n < (int)sizeof(line) ? n : (int)sizeof(line) - 1);
}

// The readers take a navaid's ID as one word, ended by a blank or a line end, and the name as
// the rest of the line: an ID that is empty or holds a blank, a tab or a line end would read
// back as another navaid (the name's first word as its ID). 1, after the notice naming the
// first such navaid of the kinds the file holds and its ID field, when the list holds one.
static int NAV_id_refused()
{
	for (const vec_nav_struct& nv : vec_nav) {
		if (!((nv.type >= 2 && nv.type <= 9) || nv.type == 12)) continue;
		const std::string id(nv.nav_id, strnlen(nv.nav_id, sizeof nv.nav_id));
		if (!id.empty() && id.find_first_of(" \t\r\n") == std::string::npos) continue;
		const bool none = id.find_first_not_of(' ') == std::string::npos;
		MACIBM_alert(0,
		             none ? "This navaid has no ID, so the navaids cannot be saved:"
		                  : "This navaid's ID holds a blank, so the navaids cannot be saved:",
		             "Navaid: " + nv.nav_name + (none ? "" : ", ID: " + id),
		             "A navaid ID is one word: type it in the navaid's ID field without a blank.",
		             "Nothing was saved: the navaid file is as it was.", 16);
		return 1;
	}
	return 0;
}

static int NAV_write()
{
	if (NAV_id_refused()) return 0;
	std::string stored = NAV_planet_path("nav.dat");
	if (!ouf_open(stored, 23, 740)) return 0;
	std::sort(vec_nav.begin(), vec_nav.end(), sort_nav_aids());
	for (const vec_nav_struct& nv : vec_nav) {
		if (!((nv.type >= 2 && nv.type <= 9) || nv.type == 12)) continue;
		NAV_put("%d %11.6f %12.6f %8.1f %8d %5.0f %7.2f %4s ", nv.type, nv.lat, nv.lon, nv.h, nv.frq,
		        nv.sqr_range_deg, nv.psi_true, nv.nav_id);
		ouf << nv.nav_name << "\n";
	}
	ouf << "99\n";
	return ouf_close();
}

int IO_nav(int rw)
{
	if (rw == 0) return NAV_read();
	if (rw == 1) return NAV_write();
	return 1;
}
