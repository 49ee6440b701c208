// Airport database file "apt.dat" (text kind 22): versions 715, 703, 702, 701 and 600 are
// read, 715 is written. The file is mapped and scanned in place; only ids, designators and
// names are copied out.
#include "world/IO_apt.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <vector>

#include "framework/io_utils.h"
#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "world/IO_navdb.h"
#include "world/TXT_MAP.h"

// File surface codes 1 to 13 and the runway textures that stand for them.
static const int apt_surf_tex[14] = {0, 162, 163, 164, 165, 166, 168, 169,
                                     170, 171, 154, 155, 167, 177};

int APT_surf_tex_of_code(int code)
{
	return (code >= 1 && code <= 13) ? apt_surf_tex[code] : 0;
}

int APT_code_of_surf_tex(int surf_tex)
{
	for (int c = 1; c <= 13; c++)
		if (apt_surf_tex[c] == surf_tex) return c;
	return 0;
}

int APT_key(const char* apt_id)
{
	unsigned int key = 0;
	for (int b = 0; b < 4 && apt_id[b]; b++) key |= (unsigned int)(unsigned char)apt_id[b] << (8 * b);
	return (int)key;
}

void APT_rebuild_hash()
{
	apt_hash.clear();
	apt_hash.reserve(vec_apt.size());
	for (int a = 0; a < (int)vec_apt.size(); a++) apt_hash.emplace(APT_key(vec_apt[a].apt_id), a);
}

// ------------------------------------------------------------------------- reading

// One pass over a mapped airport file, or over one part of it: a large file is read in two
// parts at once, the second on a worker, each into its own list (see IO_apt). A reader
// touches no shared record while it runs: its airports go to its own list, its alert is
// held, and the ids enter apt_hash once the parts are joined.
struct apt_reader {
	const unsigned char* buf;
	int pos, end;
	int version;      // 715, 703 (read as 702), 702, 701 or 600
	int sim;          // 1: the simulator's units and completions; 0: the editors' file units
	const std::string* path;
	std::vector<vec_apt_struct>* out;  // the list the airports go to
	int first_new;    // index of this reader's first airport in *out
	int used;         // index after this reader's last airport; the records of an earlier
	                  // load at and after it are filled before the list grows
	int row_pos;      // where the row being read begins, for alerts
	int start;        // where the part begins
	int grow_upto;    // the list is sized for the airports up to here
	int split;        // the first part stops at a row that begins here (INT32_MAX: read to the end)
	int met_split;    // 1 when the first part stopped at the split, in step with the second part
	// The first part while the second may still be taken: where it stands, shared with the
	// worker that takes the second part (see apt_claim_row); null once the split is known.
	std::atomic<long long>* claim;
	long long claim_seen;  // the value the first part stored there last
	// The ids of a second part's airports as apt_hash keys, in order, for the join; null for a
	// reader that fills vec_apt, whose ids enter apt_hash as they are read.
	std::vector<int>* keys;
	int last_rwy;     // the list index the last runway row took; -1 before any
	vec_apt_struct scratch;  // takes the rows that stand before this file's first airport
	// The runways, start-up locations and windsocks of the airport being read: gathered here
	// and copied into the airport once it ends, so that each of its lists is allocated once
	// at its final size (the lists here keep their storage from airport to airport).
	std::vector<vec_rwy_struct> rwy;
	std::vector<vec_sta_struct> sta;
	std::vector<vec_soc_struct> soc;
	int failed;       // 1 when a fatal alert stopped the reading; its lines wait in alert
	std::string alert[4];
	int alert_line;
};

static __attribute__((always_inline)) inline int apt_int(apt_reader* r) { return TXT_MAP_int_scan(r->buf, &r->pos, r->end); }
static float apt_flt(apt_reader* r) { return TXT_MAP_flt_scan(r->buf, &r->pos, r->end); }
// A text of a row (a name, a frequency's name) is held to this many bytes as it is read: a
// longer one is cut, so that no list, label or layout meets a name of megabytes.
static const int APT_TEXT_MOST = 4096;

static void apt_keep_text(const unsigned char* buf, int start, int len, std::string* out)
{
	if (out) out->assign((const char*)buf + start, len < APT_TEXT_MOST ? len : APT_TEXT_MOST);
}

static void apt_rest(apt_reader* r, std::string* out)
{
	if (r->pos >= r->end) return;
	int start, len;
	TXT_MAP_span_scan_eoln(r->buf, &r->pos, r->end, &start, &len);
	apt_keep_text(r->buf, start, len, out);
}

// The fields of one row in file order: from the token starts of its line when the line holds
// every field the row reads (line not null), else field by field from the reader's position.
// On the line, the last field is read by the field scan from its start, so the reader's
// position ends where reading field by field would leave it.
struct apt_fields {
	apt_reader* r;
	const TXT_MAP_line* line;
	int k;     // the next token of the line
	int last;  // the token read last
};

static apt_fields apt_fields_of(apt_reader* r, const TXT_MAP_line* line, int count)
{
	apt_fields f;
	f.r = r;
	f.line = line && line->n >= count ? line : nullptr;
	f.k = 1;  // after the row code
	f.last = count - 1;
	return f;
}

static __attribute__((always_inline)) inline int apt_next_token(apt_fields* f)
{
	return f->line->tok[f->k++];
}

static __attribute__((always_inline)) inline int apt_field_int(apt_fields* f)
{
	if (!f->line) return apt_int(f->r);
	if (f->k == f->last) {
		f->r->pos = f->line->tok[f->k++];
		return apt_int(f->r);
	}
	return TXT_MAP_int_at(f->r->buf, apt_next_token(f), f->r->end);
}

static __attribute__((always_inline)) inline float apt_field_flt(apt_fields* f)
{
	if (!f->line) return apt_flt(f->r);
	if (f->k == f->last) {
		f->r->pos = f->line->tok[f->k++];
		return apt_flt(f->r);
	}
	return TXT_MAP_flt_at(f->r->buf, apt_next_token(f), f->r->end);
}

// A token field (up to a blank or line end): where it starts and how long it is.
static __attribute__((always_inline)) inline void apt_field_span(apt_fields* f, int* s, int* n)
{
	if (!f->line) {
		TXT_MAP_span_scan_space(f->r->buf, &f->r->pos, f->r->end, s, n);
		return;
	}
	*s = apt_next_token(f);
	*n = TXT_MAP_token_len(f->r->buf, *s);
}

// The rest of the line after the fields read (the line read as a whole holds a token before it).
static void apt_field_rest(apt_fields* f, std::string* out)
{
	if (!f->line) {
		apt_rest(f->r, out);
		return;
	}
	int s = TXT_MAP_line_rest(f->line, f->k);
	apt_keep_text(f->r->buf, s, f->line->eol - s, out);
	f->r->pos = TXT_MAP_line_next(f->r->buf, f->line, f->r->end);
}

static int apt_clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
static float apt_clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// A number of the file held within lo..hi, so that no later step meets an angle, a distance or
// a position it cannot use; a value that is not finite gives `none`.
static float apt_hold(float v, float lo, float hi, float none) { return std::isfinite(v) ? apt_clampf(v, lo, hi) : none; }
static float apt_lat(float v) { return apt_hold(v, -90.0f, 90.0f, 0.0f); }
static float apt_lon(float v) { return apt_hold(v, -180.0f, 180.0f, 0.0f); }
static float apt_wrap_360(float psi);

// Where the reader stands, for alerts about a file of a custom scenery folder.
static std::string apt_where(apt_reader* r)
{
	int line = 1;
	int stop = r->row_pos < r->end ? r->row_pos : r->end;
	for (int i = 0; i < stop; i++)
		if (r->buf[i] == 10 || (r->buf[i] == 13 && (i + 1 >= r->end || r->buf[i + 1] != 10))) line++;
	return "(file " + *r->path + ", line " + std::to_string(line) + ")";
}

// Holds a fatal alert until the reading ends (the reader may run on a worker); always 0.
static int apt_fatal(apt_reader* r, const char* c1, const char* c2, const char* c3,
                     const std::string& c4, int line)
{
	r->failed = 1;
	r->alert[0] = c1;
	r->alert[1] = c2;
	r->alert[2] = c3;
	r->alert[3] = c4 + " " + apt_where(r);
	r->alert_line = line;
	return 0;
}

// The airport this reader began last.
static vec_apt_struct& apt_last(apt_reader* r)
{
	return (*r->out)[r->used - 1];
}

// The refusal of an airport that ends without a runway, at its end or at the next airport.
static int apt_refuse_runwayless(apt_reader* r)
{
	return apt_fatal(r, "Airport found with no runways!", "Intolerable!", "It is:", apt_last(r).apt_name,
	                 __LINE__);
}

// 1 when this reader has begun an airport.
static int apt_has_airport(apt_reader* r)
{
	return r->used > r->first_new;
}

// The airport that rows refer to: this reader's last one, or the scratch record before it has one.
static vec_apt_struct* apt_current(apt_reader* r)
{
	if (apt_has_airport(r)) return &apt_last(r);
	return &r->scratch;
}

// Gives an airport its "Default" start-up location at its first runway when its file named none.
static void apt_add_default_start(vec_apt_struct& apt)
{
	if (!apt.sta.empty() || apt.rwy.empty()) return;  // an airport without runways has no place
	apt.sta.push_back(zero_sta);
	vec_sta_struct& sta = apt.sta.back();
	sta.lat = apt.rwy[0].lat;
	sta.lon = apt.rwy[0].lon;
	sta.psi = 0.0f;
	sta.sta_name = "Default";
}

void finish_apt()
{
	if (vec_apt.empty()) return;
	apt_wrl = (int)vec_apt.size() - 1;
	apt_add_default_start(vec_apt[apt_wrl]);
}

// Hands the gathered lists to the airport being read; a list gathered empty leaves the
// airport's list as it is.
static void apt_close(apt_reader* r)
{
	vec_apt_struct& apt = apt_last(r);
	if (!r->rwy.empty()) apt.rwy.assign(r->rwy.begin(), r->rwy.end());
	if (!r->sta.empty())
		apt.sta.assign(std::make_move_iterator(r->sta.begin()), std::make_move_iterator(r->sta.end()));
	if (!r->soc.empty()) apt.soc.assign(r->soc.begin(), r->soc.end());
	r->rwy.clear();
	r->sta.clear();
	r->soc.clear();
}

// Makes room for more airports in the reader's list when it is full: as many as the bytes
// still to read hold at the rate of the bytes read so far (an eighth more), or half the list
// again when that guess is short, so that a world-sized list is moved about once. The guess
// allows no more than one airport per 64 bytes still to read, so that a file of tiny
// airports at its start reserves no more than its size calls for.
static void apt_grow(apt_reader* r, int upto)
{
	std::vector<vec_apt_struct>& out = *r->out;
	size_t have = out.size() - (size_t)r->first_new;
	size_t want = out.size() + 64;
	if (have >= 64 && r->pos > r->start && upto > r->pos) {
		double per_byte = (double)have / (double)(r->pos - r->start);
		size_t left = (size_t)(upto - r->pos);
		size_t guess = out.size() + std::min((size_t)(per_byte * (double)left * 1.125), left / 64) + 64;
		want = std::max(guess, out.size() + out.size() / 2 + 1);
	}
	out.reserve(want);
	NAV_large_pages(out);
}

// Reads the airport row after its code; returns 0 when a fatal alert stopped the reading.
static int apt_read_airport(apt_reader* r, int row_code, const TXT_MAP_line* line)
{
	if (apt_has_airport(r)) {
		apt_close(r);
		if (apt_last(r).rwy.empty()) return apt_refuse_runwayless(r);
		if (r->sim) apt_add_default_start(apt_last(r));
	}
	if (r->used < (int)r->out->size()) {
		// A record of the earlier load: cleared, its strings and lists keep their room.
		(*r->out)[r->used] = zero_apt;
	} else {
		if (r->out->size() == r->out->capacity()) apt_grow(r, r->grow_upto);
		r->out->emplace_back();  // value-initialised: the same all-zero record as zero_apt
	}
	r->used++;
	vec_apt_struct& apt = apt_last(r);
	apt.apt_type = row_code;
	apt_fields f = apt_fields_of(r, line, 5);  // code, elevation, tower, buildings, id; the name
	f.last = 5;  // past the fields: the id is no number, and the name's read sets the position
	float h_ft = apt_hold(apt_field_flt(&f), -60000.0f, 100000.0f, 0.0f);
	apt.atc_twr = (char)apt_field_int(&f);
	apt.def_bld = (char)apt_field_int(&f);
	int s, n;
	apt_field_span(&f, &s, &n);
	TXT_MAP_copy_field(apt.apt_id, sizeof(apt.apt_id), r->buf, s, n);
	// Entered while the record is at hand: the first airport of an id keeps it, as airports
	// enter in file order (a second part's after the first part's, at the join).
	if (r->keys)
		r->keys->push_back(APT_key(apt.apt_id));
	else
		apt_hash.emplace(APT_key(apt.apt_id), r->used - 1);
	apt_field_rest(&f, &apt.apt_name);
	if (r->sim) {
		if (!apt.apt_name.empty() && apt.apt_name[0] == '-') apt.apt_name[0] = ' ';
		apt.h = h_ft * con.fttomtrs;
		apt.twr_lat = apt.twr_lon = 0.0f;
	} else
		apt.h = h_ft;
	return 1;
}

// Reads the runway row after its code; returns 0 when a fatal alert stopped the reading.
static int apt_read_runway(apt_reader* r, const TXT_MAP_line* line)
{
	vec_apt_struct* apt = apt_current(r);
	r->rwy.push_back(zero_rwy);
	r->last_rwy = (int)r->rwy.size() - 1;
	vec_rwy_struct& rw = r->rwy.back();
	// The row code and the fields of the version: 9 up to the lights code, then the shoulder
	// (701) or surface, shoulder, markings, roughness and signs (702 on).
	apt_fields f = apt_fields_of(r, line, r->version >= 702 ? 15 : (r->version == 701 ? 11 : 10));
	const float lat_read = apt_field_flt(&f), lon_read = apt_field_flt(&f);
	rw.lat = apt_lat(lat_read);
	rw.lon = apt_lon(lon_read);
	int s, n;
	apt_field_span(&f, &s, &n);
	if (n > 3) n = 3;  // the designator field holds three characters
	memset(rw.num_str, 0, sizeof(rw.num_str));
	if (n > 0) memcpy(rw.num_str, r->buf + s, n);
	rw.psi_true = apt_wrap_360(apt_field_flt(&f));
	// A length or width that overflows a float (forty 9s) has no value to hold: it is refused
	// as out of range, not taken for a runway under a foot.
	float len_read = apt_field_flt(&f);
	rw.len = apt_hold(len_read, 0.0f, 100000.0f, 0.0f);
	rw.disp = apt_hold(apt_field_flt(&f), -100000.0f, 100000.0f, 0.0f);
	rw.blast = apt_hold(apt_field_flt(&f), -100000.0f, 100000.0f, 0.0f);
	float width_read = apt_field_flt(&f);
	rw.width = apt_hold(width_read, 0.0f, 10000.0f, 0.0f);
	rw.code = apt_field_int(&f);
	if (r->version == 701) rw.shoulder = apt_clamp(apt_field_int(&f), 0, 2);
	if (r->version >= 702) {
		int surf = APT_surf_tex_of_code(apt_field_int(&f));
		rw.surf_tex = surf ? surf : 162;
		rw.shoulder = apt_clamp(apt_field_int(&f), 0, 2);
		rw.markings = apt_clamp(apt_field_int(&f), 0, 3);
		rw.roughness = apt_clampf(apt_field_flt(&f), 0.0f, 1.0f);
		rw.dis_left = (char)apt_clamp(apt_field_int(&f), 0, 1);
		if (rw.num_str[0] != 'x') {
			for (int k = 0; k + 1 < (int)r->rwy.size(); k++) {
				const char* other = r->rwy[k].num_str;
				if (other[0] != 'x' && memcmp(other, rw.num_str, 3) == 0)
					return apt_fatal(r, "Oops!", "I found duplicate runways at the following airport:",
					                 apt->apt_name.c_str(), "You better delete the dup runways!", __LINE__);
			}
		}
	} else {
		// Older files fold the surface into the millions of the lights code.
		int m = rw.code / 1000000;
		if (m >= 1 && m <= 13) {
			rw.surf_tex = APT_surf_tex_of_code(m);
			rw.code -= m * 1000000;
		}
		rw.markings = rw.surf_tex <= 163 ? 3 : 0;
		rw.roughness = 0.5f;
		rw.dis_left = rw.num_str[0] == 'x' ? 0 : 1;
	}
	if (r->sim) {
		// A runway placed off the earth (a word such as "nan" reads as a large number) would
		// start a flight at a pole or at the meridian.
		if (!(std::fabs(lat_read) <= 90.0f) || !(std::fabs(lon_read) <= 180.0f))
			return apt_fatal(r, "The apt data file has a runway latitude or longitude that is out of range!",
			                 "NOT ACCEPTABLE!", "Fix this airport!", apt->apt_name, __LINE__);
		if (!std::isfinite(width_read))
			return apt_fatal(r, "The apt data file has a runway width that is out of range!", "NOT ACCEPTABLE!",
			                 "Fix this airport!", apt->apt_name, __LINE__);
		if (!std::isfinite(len_read))
			return apt_fatal(r, "The apt data file has a runway length that is out of range!", "NOT ACCEPTABLE!",
			                 "Fix this airport!", apt->apt_name, __LINE__);
		if (rw.width < 1.0f)
			return apt_fatal(r, "The apt data file has a runway width  of less than 1 foot!", "NOT ACCEPTABLE!",
			                 "Fix this airport!", apt->apt_name, __LINE__);
		if (rw.len < 1.0f)
			return apt_fatal(r, "The apt data file has a runway length of less than 1 foot!", "NOT ACCEPTABLE!",
			                 "Fix this airport!", apt->apt_name, __LINE__);
		rw.len *= con.fttomtrs;
		rw.width *= con.fttomtrs;
	}
	return 1;
}

// Brings a heading into 0..360, 360 itself kept; far values are first brought near.
static float apt_wrap_360(float psi)
{
	if (!std::isfinite(psi)) return 0.0f;
	if (psi < -3600.0f || psi > 3600.0f) psi = std::fmod(psi, 360.0f);
	while (psi < 0.0f) psi += 360.0f;
	while (psi > 360.0f) psi -= 360.0f;
	return psi;
}

// 1 when the line at p begins an airport row: 1, 16, 17 or 20 and a blank.
static int apt_is_airport_line(const unsigned char* buf, int p, int end)
{
	if (p + 2 >= end) return 0;
	unsigned char c0 = buf[p], c1 = buf[p + 1], c2 = buf[p + 2];
	if (c0 == '1' && c1 == ' ') return 1;
	if (c2 != ' ') return 0;
	return (c0 == '1' && (c1 == '6' || c1 == '7')) || (c0 == '2' && c1 == '0');
}

// Where the second part begins is settled while the first part is read: the worker that takes
// the second part splits what the first part has not read yet (see apt_take_rest). The two
// agree through one shared word: the first part stores the start of each airport row it comes
// to, and the worker swaps the last such start for the split (a start past it) in one step,
// or finds the first part done. Whichever comes first wins; a first part that finds the word
// changed knows the split, and has read no airport row past the start it stored last.
static const long long apt_claim_split = 1ll << 40;  // added to the split the worker took
static const long long apt_claim_done = 1ll << 41;   // the first part read all it will read

// The first part at the start of an airport row: stores it, or learns the split.
static void apt_claim_row(apt_reader* r)
{
	long long seen = r->claim_seen;
	if (r->claim->compare_exchange_strong(seen, (long long)r->pos, std::memory_order_acq_rel)) {
		r->claim_seen = r->pos;
		return;
	}
	r->split = (int)(seen - apt_claim_split);
	r->claim = nullptr;
}

// The first part has ended: a worker that comes later takes nothing. A split taken before
// that the first part never came to leaves met_split 0, and the second part is dropped.
static void apt_claim_end(apt_reader* r)
{
	if (!r->claim) return;
	long long seen = r->claim_seen;
	r->claim->compare_exchange_strong(seen, apt_claim_done, std::memory_order_acq_rel);
	r->claim = nullptr;
}

// The row loop of apt_read_rows; 0 when a fatal alert stopped it. A first part stops at the
// first row that begins at or past its split: exactly there it is in step with
// the second part, which began reading there; a row running across it means the file is
// taken apart differently than the split assumed, and this part reads on to the end.
static int apt_read_row_loop(apt_reader* r)
{
	while (TXT_MAP_continue(r->buf, r->pos, r->end)) {
		if (r->claim && apt_is_airport_line(r->buf, r->pos, r->end)) apt_claim_row(r);
		if (r->pos >= r->split) {
			if (r->pos == r->split) {
				r->met_split = 1;
				break;
			}
			r->split = INT32_MAX;
		}
		r->row_pos = r->pos;
		TXT_MAP_line line;
		const TXT_MAP_line* whole = TXT_MAP_line_scan(r->buf, r->pos, r->end, &line) ? &line : nullptr;
		// The code is the line's first token, where the field scan would find it after the blanks.
		int row = whole && line.n > 0 ? TXT_MAP_int_token(r->buf, line.tok[0], &r->pos, r->end) : apt_int(r);
		vec_apt_struct* apt = apt_current(r);
		switch (row) {
		case 1: case 16: case 17: case 20:
			if (!apt_read_airport(r, row, whole)) return 0;
			break;
		case 10:
			if (!apt_read_runway(r, whole)) return 0;
			break;
		case 14:
			apt->twr_lat = apt_lat(apt_flt(r));
			apt->twr_lon = apt_lon(apt_flt(r));
			apt->twr_hgt = apt_hold(apt_flt(r), -2000.0f, 10000.0f, 0.0f);
			if (r->sim) apt->twr_hgt *= con.fttomtrs;
			if (r->version == 715) apt->twr_vis = (char)apt_int(r);
			apt_rest(r, nullptr);
			break;
		case 18:
			apt->bcn_lat = apt_lat(apt_flt(r));
			apt->bcn_lon = apt_lon(apt_flt(r));
			apt->bcn_typ = apt_int(r);
			apt_rest(r, nullptr);
			break;
		case 19: {
			r->soc.push_back(zero_soc);
			vec_soc_struct& soc = r->soc.back();
			soc.lat = apt_lat(apt_flt(r));
			soc.lon = apt_lon(apt_flt(r));
			soc.lit = (char)apt_int(r);
			apt_rest(r, nullptr);
			break;
		}
		case 15: {
			r->sta.push_back(zero_sta);
			vec_sta_struct& sta = r->sta.back();
			apt_fields f = apt_fields_of(r, whole, 5);  // code, position, heading; the name
			f.last = 5;  // past the fields: the name's read sets the position
			sta.lat = apt_lat(apt_field_flt(&f));
			sta.lon = apt_lon(apt_field_flt(&f));
			sta.psi = apt_wrap_360(apt_field_flt(&f));
			apt_field_rest(&f, &sta.sta_name);
			break;
		}
		case 50: apt->int_AWOS = apt_int(r); apt_rest(r, &apt->str_AWOS); break;
		case 51: apt->int_unicom = apt_int(r); apt_rest(r, &apt->str_unicom); break;
		case 52: apt->int_clearance = apt_int(r); apt_rest(r, &apt->str_clearance); break;
		case 53: apt->int_ground = apt_int(r); apt_rest(r, &apt->str_ground); break;
		case 54: apt->int_tower = apt_int(r); apt_rest(r, &apt->str_tower); break;
		case 55: apt->int_approach = apt_int(r); apt_rest(r, &apt->str_approach); break;
		case 56: apt->int_departure = apt_int(r); apt_rest(r, &apt->str_departure); break;
		default: break;  // an unknown code starts nothing: the next token is the next code
		}
		if (apt == &r->scratch) {
			r->scratch = zero_apt;
			r->rwy.clear();
			r->sta.clear();
			r->soc.clear();
		}
	}
	return 1;
}

// Reads the rows of the part; returns 0 when a fatal alert stopped the reading. The airport
// being read keeps the rows read up to a fatal alert.
static int apt_read_rows(apt_reader* r)
{
	if (!apt_read_row_loop(r)) {
		if (apt_has_airport(r)) apt_close(r);
		return 0;
	}
	// The last airport is finished like the others, and refused like them when it has no
	// runway; at the split the next row, an airport row, is where the reading stands.
	if (r->met_split) r->row_pos = r->pos;
	if (!apt_has_airport(r)) return 1;
	apt_close(r);
	if (apt_last(r).rwy.empty()) return apt_refuse_runwayless(r);
	if (r->sim) apt_add_default_start(apt_last(r));
	return 1;
}

// A large file is read in two parts at once; a smaller one is not worth the hand-over.
static const int apt_split_min_bytes = 64 * 1024;

// Where the second part of a file begins: the first airport row at or after the middle of the
// data, or INT32_MAX when there is none (or the file is small).
static int apt_split_point(const unsigned char* buf, int pos, int end)
{
	if (end - pos < apt_split_min_bytes) return INT32_MAX;
	int p = pos + (end - pos) / 2;
	while (p < end) {
		const unsigned char* eol = (const unsigned char*)memchr(buf + p, 10, end - p);
		if (!eol) break;
		p = (int)(eol - buf) + 1;
		if (apt_is_airport_line(buf, p, end)) return p;
	}
	return INT32_MAX;
}

int APT_second_part(const unsigned char* buf, int pos, int end)
{
	int split = apt_split_point(buf, pos, end);
	return split == INT32_MAX ? -1 : split;
}

// The second part is read by the worker it was handed to when that worker begins before the
// first part is read to its end; else (on a busy machine a worker may wait long for a
// processor) the main thread has read on to the end itself and takes the part away. The
// ticket holds the part's number times two plus one while it is open; taking it clears the
// low bit, so a late worker call finds it taken and returns without touching the part.
static std::atomic<int> apt_part_ticket{0};
static int apt_part_number;
static apt_reader* apt_second_part;
static std::atomic<long long> apt_claim;
static int apt_first_start, apt_first_split;  // where the first part began; the middle split

// 1 when the caller took part number n and is to read it (or to drop it).
static int apt_take_part(int n)
{
	int open = n * 2 + 1;
	return apt_part_ticket.compare_exchange_strong(open, n * 2, std::memory_order_acq_rel);
}

// The worker's split of the rows the first part has not read: the middle split of the whole
// file while the first part has read less than an eighth of the way to it (a worker that
// begins at once, as on an idle machine, splits the file in halves), else the first airport
// row after the middle of what is left, so that both parts end about together however late
// the worker begins. 0 when it takes nothing: too little is left, or the first part is done.
static int apt_take_rest(apt_reader* second)
{
	long long seen = apt_claim.load(std::memory_order_acquire);
	for (;;) {
		if (seen >= apt_claim_split) return 0;
		const int at = (int)seen;
		int split = apt_first_split;
		if (at - apt_first_start > (apt_first_split - apt_first_start) / 8)
			split = apt_split_point(second->buf, at, second->end);
		if (split == INT32_MAX) return 0;
		if (apt_claim.compare_exchange_strong(seen, apt_claim_split + split, std::memory_order_acq_rel)) {
			second->pos = second->row_pos = second->start = split;
			return 1;
		}
	}
}

// Reads the part its caller took.
static int apt_read_taken_part()
{
	if (!apt_take_rest(apt_second_part)) return 0;
	return apt_read_rows(apt_second_part);
}

static int apt_read_part(int n)
{
	if (!apt_take_part(n)) return 0;
	return apt_read_taken_part();
}

// The second part offered to the caller's own worker calls instead of a call of its own (see
// APT_offer_second_part): the number of the part on offer (0 none), the number of the part a
// taker last read to its end, and what the taker's reading threw.
static bool apt_offer_only;
static std::atomic<int> apt_offered{0};
static std::atomic<int> apt_part_done{0};
static std::exception_ptr apt_part_error;

void APT_offer_second_part(int on) { apt_offer_only = on != 0; }

int APT_read_offered_part()
{
	const int n = apt_offered.load(std::memory_order_acquire);
	if (n == 0 || !apt_take_part(n)) return 0;
	int read = 0;
	try {
		read = apt_read_taken_part();
	} catch (...) {
		apt_part_error = std::current_exception();
	}
	apt_part_done.store(n, std::memory_order_release);
	apt_part_done.notify_all();
	return read;
}

// Waits until the part a worker call took from the offer is read; throws what its reading threw.
static void apt_wait_offered(int n)
{
	int seen;
	while ((seen = apt_part_done.load(std::memory_order_acquire)) != n) apt_part_done.wait(seen, std::memory_order_acquire);
	if (apt_part_error) {
		std::exception_ptr e = apt_part_error;
		apt_part_error = nullptr;
		std::rethrow_exception(e);
	}
}

// After the first part: takes the second part back when no worker began it (0), or waits until
// the worker that began it is done (1). The worker's reading is bounded work on mapped bytes:
// it always ends.
static int apt_settle_part(int part, int call)
{
	apt_offered.store(0, std::memory_order_release);
	if (apt_take_part(part)) {
		// The worker's call, whenever it runs, finds the part taken.
		if (call >= 0) THREAD_Cleanup(call);
		return 0;
	}
	if (call < 0) {
		apt_wait_offered(part);
		return 1;
	}
	try {
		while (!THREAD_IsDone(call, 1.0f)) {}
	} catch (...) {
		THREAD_Cleanup(call);
		throw;
	}
	THREAD_Cleanup(call);
	return 1;
}

// Takes the n airports the second part read onto the end of vec_apt.
static void apt_join(std::vector<vec_apt_struct>* second, int n)
{
	vec_apt.reserve(vec_apt.size() + n);
	NAV_large_pages(vec_apt);
	for (int k = 0; k < n; k++) vec_apt.push_back(std::move((*second)[k]));
	second->clear();
}

// Hands the records of an earlier load from `from` on (all of them when the second part
// begins at the start of the rows) to the second part's list, moved, so that both parts fill
// records of their own; the records moved out of vec_apt are then dropped (empty, they free
// nothing).
static void apt_share_records(std::vector<vec_apt_struct>* second, int from)
{
	if (from >= (int)vec_apt.size()) return;
	second->reserve(vec_apt.size() - from);
	for (size_t a = (size_t)from; a < vec_apt.size(); a++) second->push_back(std::move(vec_apt[a]));
	vec_apt.erase(vec_apt.begin() + from, vec_apt.end());
}

// Reads the file's rows into vec_apt, in two parts at once when the file is large and the
// worker pool runs; the result is the same as one pass would give, alerts included. The
// airports go to vec_apt from first_new on, into the records of an earlier load first; the list
// ends at the last airport read, also when a fatal alert stopped the reading.
static int apt_read_file(apt_reader* r, int first_new)
{
	r->out = &vec_apt;
	r->first_new = first_new;
	r->used = first_new;
	r->start = r->pos;
	r->grow_upto = r->end;  // the second part's airports join this list
	r->met_split = 0;
	r->last_rwy = -1;
	r->failed = 0;
	r->claim = nullptr;
	r->claim_seen = 0;
	r->keys = nullptr;
	// The middle split: the records of an earlier load are shared out by it, and a worker
	// that begins early takes it (see apt_take_rest).
	const int middle = THREAD_IsInited() && THREAD_IsMainThread() ? apt_split_point(r->buf, r->pos, r->end) : INT32_MAX;
	r->split = INT32_MAX;

	std::vector<vec_apt_struct> second_list;
	std::vector<int> second_keys;
	apt_reader second;
	int call = -1, part = 0;
	const bool has_part = middle != INT32_MAX;
	if (has_part) {
		second.buf = r->buf;
		second.pos = middle;
		second.end = r->end;
		second.version = r->version;
		second.sim = r->sim;
		second.path = r->path;
		second.out = &second_list;
		second.first_new = 0;
		second.used = 0;
		// The earlier records are shared out in the proportion of the bytes each part would read
		// at the middle split. A part offered to calls busy with other files first is taken
		// late and reads the last few airports: the records all stay with the first part, so
		// that none is dropped from one part while the other allocates anew.
		const int old = (int)vec_apt.size() - first_new;
		if (old > 0 && !apt_offer_only)
			apt_share_records(&second_list,
			                  first_new + (int)((double)old * (middle - r->pos) / (double)(r->end - r->pos)));
		second.row_pos = middle;
		second.start = middle;
		second.grow_upto = r->end;
		second.split = INT32_MAX;
		second.met_split = 0;
		second.claim = nullptr;
		second.claim_seen = 0;
		second.keys = &second_keys;
		second.last_rwy = -1;
		second.failed = 0;
		apt_second_part = &second;
		apt_first_start = r->pos;
		apt_first_split = middle;
		r->claim = &apt_claim;
		r->claim_seen = r->pos;
		apt_claim.store(r->pos, std::memory_order_release);
		part = apt_part_number = (apt_part_number + 1) & 0x3fffffff;
		apt_part_ticket.store(part * 2 + 1, std::memory_order_release);
		if (apt_offer_only)
			apt_offered.store(part, std::memory_order_release);
		else
			call = THREAD_RunAsync(apt_read_part, part, 1);
	}

	int ok;
	try {
		ok = apt_read_rows(r);
		apt_claim_end(r);
	} catch (...) {
		apt_claim_end(r);
		if (has_part) {
			// What the second part threw is dropped: the first part's throw goes on.
			try {
				apt_settle_part(part, call);
			} catch (...) {
			}
		}
		vec_apt.erase(vec_apt.begin() + r->used, vec_apt.end());
		throw;
	}
	vec_apt.erase(vec_apt.begin() + r->used, vec_apt.end());
	if (has_part) {
		// Without a worker the first part read on to the end, and met_split is 0.
		apt_settle_part(part, call);
		if (ok && r->met_split) {
			const int base = (int)vec_apt.size();
			apt_join(&second_list, second.used);
			for (int k = 0; k < (int)second_keys.size(); k++) apt_hash.emplace(second_keys[(size_t)k], base + k);
			if (second.last_rwy >= 0) r->last_rwy = second.last_rwy;
			if (second.failed) {
				r->failed = 1;
				for (int k = 0; k < 4; k++) r->alert[k] = second.alert[k];
				r->alert_line = second.alert_line;
				ok = 0;
			}
		}
	}
	return ok;
}

static int apt_write(const std::string& stored);

int IO_apt(int type, std::string path)
{
	if (path.empty()) path = NAV_planet_path("apt.dat");
	std::string native = path.empty() ? std::string() : SYS_ResolvePath(path);
	if (type == 1) return apt_write(path);
	if (type != 0 && type != 2) return 0;
	// A new database replaces the list; its records are filled anew (see apt_read_file).
	const int first_new = type == 0 ? 0 : (int)vec_apt.size();
	if (type == 0) apt_hash.clear();

	unsigned char* data = nullptr;
	XMappedFile map(native.c_str(), &data);
	static const char* versions[5] = {"715", "703", "702", "701", "600"};
	static const int version_num[5] = {715, 702, 702, 701, 600};
	apt_reader r;
	r.buf = data;
	r.pos = r.end = 0;
	r.version = 0;
	for (int v = 0; v < 5 && !r.version; v++) {
		if (MAP_check_file(22, &map, data, &r.pos, &r.end, versions[v])) r.version = version_num[v];
	}
	if (!r.version) {
		if (type == 0) vec_apt.clear();
		if (type == 0)
			__MACIBM_alert(0, "I am unable to access the airport data file!",
			               "The path I am looking at is as follows:", native, "", 17, "IO_ENV", __LINE__);
		return 0;
	}
	r.sim = app_kind == APP_VOLARIN;
	r.path = &native;
	r.row_pos = r.pos;
	r.scratch = zero_apt;
	// The ids enter apt_hash as they are read: sized once for an airport per 256 bytes (about
	// the shortest airport with a runway), so that the index is not laid anew while it fills.
	apt_hash.reserve((size_t)first_new + (size_t)(r.end - r.pos) / 256 + 1);
	const int apt_wrl_before = apt_wrl, rwy_wrl_before = rwy_wrl;
	int ok = apt_read_file(&r, first_new);
	if (!ok && type == 2) {
		// One bad airport of a package a user installed must not stop every start: the
		// package's airports are left out and the rest of the world is read.
		vec_apt.erase(vec_apt.begin() + first_new, vec_apt.end());
		APT_rebuild_hash();
		apt_wrl = apt_wrl_before, rwy_wrl = rwy_wrl_before;
		__MACIBM_alert(0, "This custom scenery airport file cannot be used; its airports are left out:", native,
		               r.alert[0] + " " + r.alert[1], r.alert[2] + " " + r.alert[3], 16, "IO_ENV", r.alert_line);
		return 0;
	}

	// The shared records as one pass leaves them: every id read (the first airport of an id
	// keeps it), the last airport and the last runway row as the current ones.
	if ((int)vec_apt.size() > first_new || (r.sim && !vec_apt.empty())) apt_wrl = (int)vec_apt.size() - 1;
	// A file without airports still finishes the last airport before it.
	if (ok && r.sim && (int)vec_apt.size() == first_new && !vec_apt.empty()) apt_add_default_start(vec_apt.back());
	if (r.last_rwy >= 0) rwy_wrl = r.last_rwy;
	if (!ok) {
		__MACIBM_alert(0, r.alert[0], r.alert[1], r.alert[2], r.alert[3], 17, "IO_ENV", r.alert_line);
		return 0;
	}
	return 1;
}

// ------------------------------------------------------------------------- writing

static void apt_put(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
static void apt_put(const char* fmt, ...)
{
	char line[512];
	va_list ap;
	va_start(ap, fmt);
	int n = vsnprintf(line, sizeof(line), fmt, ap);
	va_end(ap);
	if (n > 0) ouf.write(line, n < (int)sizeof(line) ? n : (int)sizeof(line) - 1);
}

// The designator as text: up to three characters, stopping at a zero byte.
static std::string apt_designator(const char* num_str)
{
	int n = 0;
	while (n < 3 && num_str[n]) n++;
	return std::string(num_str, n);
}

static void apt_write_airport(const vec_apt_struct& apt)
{
	apt_put("\n%2d %6.0f %d %d %3s ", apt.apt_type, apt.h, apt.atc_twr ? 1 : 0, apt.def_bld ? 1 : 0,
	        apt.apt_id);
	ouf << apt.apt_name << "\n";
	for (rwy_wrl = 0; rwy_wrl < (int)apt.rwy.size(); rwy_wrl++) {
		const vec_rwy_struct& rw = apt.rwy[rwy_wrl];
		apt_put("10 %11.6f %12.6f %3s %7.3f %5.0f %9.4f %9.4f %4.0f %8d %2d %1d %1d %3.2f %1d\n", rw.lat,
		        rw.lon, apt_designator(rw.num_str).c_str(), rw.psi_true, rw.len, rw.disp, rw.blast,
		        rw.width, rw.code, APT_code_of_surf_tex(rw.surf_tex), rw.shoulder, rw.markings,
		        rw.roughness, rw.dis_left ? 1 : 0);
	}
	for (const vec_sta_struct& sta : apt.sta) {
		apt_put("15 %11.6f %12.6f %6.2f ", sta.lat, sta.lon, sta.psi);
		ouf << sta.sta_name << "\n";
	}
	for (const vec_soc_struct& soc : apt.soc)
		apt_put("19 %11.6f %12.6f %1d Windsock\n", soc.lat, soc.lon, soc.lit ? 1 : 0);
	if (fabsf(apt.twr_lat) > 0.01f && fabsf(apt.twr_lon) > 0.01f)
		apt_put("14 %11.6f %12.6f %3.0f %1d Tower Viewpoint\n", apt.twr_lat, apt.twr_lon, apt.twr_hgt,
		        apt.twr_vis ? 1 : 0);
	if (fabsf(apt.bcn_lat) > 0.01f && fabsf(apt.bcn_lon) > 0.01f)
		apt_put("18 %11.6f %12.6f %1d Rotating Beacon\n", apt.bcn_lat, apt.bcn_lon, apt.bcn_typ);
	const int freq[7] = {apt.int_AWOS,  apt.int_unicom,   apt.int_clearance, apt.int_ground,
	                     apt.int_tower, apt.int_approach, apt.int_departure};
	const std::string* name[7] = {&apt.str_AWOS,  &apt.str_unicom,   &apt.str_clearance, &apt.str_ground,
	                              &apt.str_tower, &apt.str_approach, &apt.str_departure};
	for (int f = 0; f < 7; f++) {
		if (freq[f] <= 0) continue;
		apt_put("%2d %5d ", 50 + f, freq[f]);
		ouf << *name[f] << "\n";
	}
}

// The readers take an airport's ID as one word, ended by a blank or a line end, and the
// name as the rest of the line: an ID that is empty or holds a blank, a tab or a line end
// would read back as another airport ("KS X San Bernardino Intl" as "KS", named "X San
// Bernardino Intl"). 1, after the notice naming the first such airport and its ID field,
// when the list holds one.
static int apt_id_refused()
{
	for (const vec_apt_struct& apt : vec_apt) {
		const std::string id(apt.apt_id, strnlen(apt.apt_id, sizeof apt.apt_id));
		if (!id.empty() && id.find_first_of(" \t\r\n") == std::string::npos) continue;
		const bool none = id.find_first_not_of(' ') == std::string::npos;
		MACIBM_alert(0,
		             none ? "This airport has no ID, so the airports cannot be saved:"
		                  : "This airport's ID holds a blank, so the airports cannot be saved:",
		             "Airport: " + apt.apt_name + (none ? "" : ", ID: " + id),
		             "An airport ID is one word: type it in the airport's ID field without a blank.",
		             "Nothing was saved: the airport file is as it was.", 16);
		return 1;
	}
	return 0;
}

static int apt_write(const std::string& stored)
{
	if (apt_id_refused()) return 0;
	if (!ouf_open(stored, 22, 715)) return 0;
	for (apt_wrl = 0; apt_wrl < (int)vec_apt.size(); apt_wrl++) apt_write_airport(vec_apt[apt_wrl]);
	ouf << "99\n";
	return ouf_close();
}
