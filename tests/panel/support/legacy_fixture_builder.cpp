#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_space.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <memory>
#include <system_error>
#include <type_traits>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "panel/old_atlas.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "tests/panel/support/legacy_fixture_fms.h"
#include "tests/panel/support/legacy_fixture_radio.h"
#include "tests/support/old_acf_image.h"
#include "tests/support/weapon_file.h"
#include "tools/common/png_write.h"
#include "tools/legacy_art/legacy_art.h"
#include "tools/panels/instrument_art.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768;

const char* const kDefaults[3] = {"Aircraft/General Aviation/172SP/172SP.acf",
                                  "Aircraft/Reviv Azoro/B747-400/B747-400.acf",
                                  "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf"};

// ---------------------------------------------------------------- measuring the panel's drawing

// The panel state a measurement may touch, put back afterwards: the user's aircraft's flight,
// navigation and settings records whole, the layout, and the window's origin and clocks.
using flt_record = std::remove_reference_t<decltype(flt[0])>;
using nav_record = std::remove_reference_t<decltype(nav)>;
using stg_record = std::remove_reference_t<decltype(stg)>;
static_assert(std::is_trivially_copyable_v<flt_record> && std::is_trivially_copyable_v<nav_record> &&
              std::is_trivially_copyable_v<stg_record>);
struct kept_state {
	std::unique_ptr<flt_record> f = std::make_unique<flt_record>();
	std::unique_ptr<nav_record> n = std::make_unique<nav_record>();
	std::unique_ptr<stg_record> g = std::make_unique<stg_record>();
	int type[300];
	float x[300], y[300], size[300];
	float locl_time, totl_time, win_x, win_y, look_up;
	int date;
};

void keep_state(kept_state* k)
{
	std::memcpy((void*)k->f.get(), (const void*)&flt[0], sizeof(flt_record));
	std::memcpy((void*)k->n.get(), (const void*)&nav, sizeof(nav_record));
	std::memcpy((void*)k->g.get(), (const void*)&stg, sizeof(stg_record));
	std::memcpy(k->type, veh[0].ins_type, sizeof k->type);
	std::memcpy(k->x, veh[0].ins_x, sizeof k->x);
	std::memcpy(k->y, veh[0].ins_y, sizeof k->y);
	std::memcpy(k->size, veh[0].ins_size, sizeof k->size);
	k->locl_time = mnw.locl_time, k->totl_time = mnw.totl_time, k->date = mnw.locl_date_jan1;
	k->win_x = mnw.win_x, k->win_y = mnw.win_y, k->look_up = mnw.look_up;
}

void put_back(const kept_state& k)
{
	std::memcpy((void*)&flt[0], (const void*)k.f.get(), sizeof(flt_record));
	std::memcpy((void*)&nav, (const void*)k.n.get(), sizeof(nav_record));
	std::memcpy((void*)&stg, (const void*)k.g.get(), sizeof(stg_record));
	std::memcpy(veh[0].ins_type, k.type, sizeof k.type);
	std::memcpy(veh[0].ins_x, k.x, sizeof k.x);
	std::memcpy(veh[0].ins_y, k.y, sizeof k.y);
	std::memcpy(veh[0].ins_size, k.size, sizeof k.size);
	mnw.locl_time = k.locl_time, mnw.totl_time = k.totl_time, mnw.locl_date_jan1 = k.date;
	mnw.win_x = k.win_x, mnw.win_y = k.win_y, mnw.look_up = k.look_up;
}

// The values a dial's needle shows.
void set_roll(float v) { flt[0].TR_roll_ind_deg = v; }
void set_vacuum(float v) { flt[0].vacuum = v; }
void set_g(float v) { flt[0].g_nrml = v; }
void set_hours(float v) { mnw.locl_time = v * 3600.0f; }
void set_airspeed(float v) { flt[0].v_ind_kts = v; }
void set_altitude(float v) { flt[0].h_ind_ft = v; }
void set_climb(float v) { flt[0].vvi_ind_fpm = v; }

// The needle faces the pictures print: this fixture's, and those later layouts add.
std::vector<legacy_fixture_dial>& dials()
{
	static std::vector<legacy_fixture_dial> d = {
	    {101, set_roll, -15, 15, 15, 15, 0, 0, 0, 1, 0},
	    {329, set_g, -4, 10, 1, 2, 2, 1, 0, 0, 0},
	    {338, set_vacuum, 0, 1, 0.1f, 0.5f, 1, 10, 0, 0, 0},
	    {340, set_hours, 0, 11.9f, 0.2f, 1, 3, 1, 12, 0, 0},
	    {341, set_hours, 0, 11.9f, 0.2f, 1, 3, 1, 12, 0, 0},
	    {342, set_hours, 0, 11.9f, 0.2f, 1, 3, 1, 12, 0, 0},
	    // The trainer's fixed-scale airspeed face; the altimeter's by its hundreds needle, drawn
	    // after the thousands and ten-thousands ones; the vertical speed in thousands a minute.
	    // The tachometer draws its scale itself.
	    {74, set_airspeed, 40, 160, 5, 10, 20, 1, 0, 0, 1},
	    {95, set_altitude, 0, 980, 20, 100, 100, 0.01f, 0, 0, -1},
	    {123, set_climb, -2000, 2000, 100, 500, 1000, 0.001f, 0, 0, 0},
	};
	return d;
}
const legacy_fixture_dial* dial_of(int kind)
{
	for (const legacy_fixture_dial& d : dials())
		if (d.kind == kind) return &d;
	return nullptr;
}

// The calls the panel makes for one slot of this kind at the origin, size 1, with set applied.
std::vector<OLD_rec> record_slot(int kind, void (*set)(float), float v)
{
	kept_state k;
	keep_state(&k);
	std::memset(veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
	veh[0].ins_type[0] = kind, veh[0].ins_x[0] = 0, veh[0].ins_y[0] = 0, veh[0].ins_size[0] = 1;
	mnw.win_x = mnw.win_y = 0, mnw.look_up = 0;
	if (set) set(v);
	std::vector<OLD_rec> rec;
	std::vector<OLD_rec>* was = OLD_recorder;
	OLD_recorder = &rec;
	OLD_ins_loop();
	OLD_recorder = was;
	put_back(k);
	return rec;
}

// The n-th quad drawn (0 the first), or the last for n = -1.
const OLD_rec* nth_quad(const std::vector<OLD_rec>& rec, int n)
{
	const OLD_rec* last = nullptr;
	int i = 0;
	for (const OLD_rec& r : rec)
		if (r.kind == OLD_QUAD) {
			if (i++ == n) return &r;
			last = &r;
		}
	return n < 0 ? last : nullptr;
}

// The needle's reach from its hub at the origin to its tip, and its angle.
bool needle_of(const OLD_rec& q, float* angle, float* reach)
{
	float bx = (q.x[0] + q.x[3]) * 0.5f, by = (q.y[0] + q.y[3]) * 0.5f;
	float tx = (q.x[1] + q.x[2]) * 0.5f, ty = (q.y[1] + q.y[2]) * 0.5f;
	if (tx == bx && ty == by) return false;
	*angle = std::atan2(tx - bx, ty - by) * 180.0f / (float)M_PI;
	*reach = std::hypot(tx, ty);
	return true;
}

// The box (slot units, size 1) of everything drawn: quads and lines; a clip bounds it.
struct extent {
	float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
	bool empty() const { return x1 > x2; }
	void add(float x, float y) { x1 = std::fmin(x1, x), y1 = std::fmin(y1, y), x2 = std::fmax(x2, x), y2 = std::fmax(y2, y); }
};
extent extent_of(const std::vector<OLD_rec>& rec)
{
	extent e, clip;
	for (const OLD_rec& r : rec) {
		if (r.kind == OLD_QUAD)
			for (int i = 0; i < 4; i++) e.add(r.x[i], r.y[i]);
		if (r.kind == OLD_LINE) e.add(r.x[0], r.y[0]), e.add(r.x[1], r.y[1]);
		if (r.kind == OLD_CLIP) clip.add(r.x[0], r.y[0]), clip.add(r.x[1], r.y[1]);
	}
	if (clip.empty() || e.empty()) return e;
	// A clipped scale fills its window's height; its width is what it draws, with a margin.
	e.x1 = std::fmax(e.x1 - 3, clip.x1), e.x2 = std::fmin(e.x2 + 3, clip.x2);
	e.y1 = clip.y1, e.y2 = clip.y2;
	return e;
}

// ---------------------------------------------------------------- printing the pictures

struct palette {
	unsigned char panel[4], face[4], bezel[4], mark[4], text[4], lamp[4], red[4], tube[4];
};
const palette kDay = {{74, 78, 84, 255},    {22, 22, 24, 255}, {44, 45, 50, 255},  {236, 236, 230, 255},
                      {228, 228, 222, 255}, {30, 70, 36, 255}, {200, 40, 30, 255}, {196, 204, 190, 255}};
const palette kLit = {{14, 14, 16, 255},    {6, 6, 7, 255},    {22, 22, 24, 255},  {235, 160, 80, 255},
                      {220, 140, 64, 255},  {16, 40, 20, 255}, {200, 60, 40, 255}, {96, 70, 44, 255}};

const char* placard_of(int kind)
{
	static const struct {
		int kind;
		const char* text;
	} names[] = {{1, "LAND"},     {3, "PITOT"},   {19, "BRAKE"},  {20, "GEAR"},   {29, "BAT"},
	             {30, "AVION"},   {31, "GEN"},    {33, "PUMP"},   {34, "MAGS"},   {36, "START"},
	             {101, "TURN"},   {213, "MKR"},   {214, "MKR"},   {329, "G"},     {330, "G"},
	             {338, "SUCTION"}, {339, "STALL"}, {340, "CLOCK"}, {341, "CLOCK"}, {342, "DATE"},
	             {354, "HOURS"},  {387, "NAV"},   {388, "BCN"},   {394, "FUEL"},  {436, "STRB"},
	             {445, "TREND"},  {456, "TAXI"},  {188, "PRIMARY"}, {189, "HORIZONTAL SITUATION"},
	             {190, "ENTRY TRAJECTORY"}, {477, "PLANET"}};
	for (const auto& n : names)
		if (n.kind == kind) return n.text;
	return nullptr;
}

void disc(ART_canvas& c, float cx, float cy, float r_in, float r_out, const unsigned char col[4])
{
	int x1 = (int)std::floor(cx - r_out - 1), x2 = (int)std::ceil(cx + r_out + 1);
	int y1 = (int)std::floor(cy - r_out - 1), y2 = (int)std::ceil(cy + r_out + 1);
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++) {
			float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
			if (d >= r_in && d <= r_out) c.put(x, y, col);
		}
}

void box(ART_canvas& c, float x1, float y1, float x2, float y2, const unsigned char col[4])
{
	c.rect((int)std::lround(x1), (int)std::lround(y1), (int)std::lround(x2), (int)std::lround(y2), col);
}

// A framed window: bezel band of width 3 around a face.
void framed(ART_canvas& c, const palette& p, float x1, float y1, float x2, float y2)
{
	box(c, x1 - 3, y1 - 3, x2 + 3, y2 + 3, p.bezel);
	box(c, x1, y1, x2, y2, p.face);
}

// A number printed with the 5 x 7 glyphs, centred.
std::string number_text(float v)
{
	char t[16];
	std::snprintf(t, sizeof t, "%g", std::round(v * 10.0f) / 10.0f);
	return t;
}

// A needle face at (cx, cy), size s: bezel, face, ticks and numbers where the needle points.
// Returns the face's outer radius.
float print_dial(ART_canvas& c, const palette& p, const legacy_fixture_dial& d, float cx, float cy, float s)
{
	float reach = 0;
	if (!std::isfinite(LEGACY_needle_angle(d.kind, d.lo, &reach))) return 0;
	float R = (reach + 6) * s;
	disc(c, cx, cy, 0, R + 4 * s, p.bezel);
	disc(c, cx, cy, 0, R, p.face);
	int n = (int)std::lround((d.hi - d.lo) / d.step);
	for (int i = 0; i <= n; i++) {
		float v = d.lo + d.step * (float)i;
		float a = LEGACY_needle_angle(d.kind, v);
		if (!std::isfinite(a)) continue;
		bool major = std::fabs(std::remainder(v - d.lo, d.major)) < 1e-3f;
		float r1 = (major ? reach - 5 : reach - 2) * s, r2 = (reach + 2) * s;
		ART_radial(c, cx, cy, a, r1, r2, major ? 1.0f * s : 0.6f * s, p.mark);
		if (d.both_ends) ART_radial(c, cx, cy, a + 180, r1, r2, 1.0f * s, p.mark);
		if (d.label > 0 && std::fabs(std::remainder(v - d.lo, d.label)) < 1e-3f) {
			float shown = v * d.scale;
			if (std::fabs(shown) < 1e-3f && d.zero_as) shown = (float)d.zero_as;
			float rl = (reach - 12) * s, r = a * (float)M_PI / 180.0f;
			ART_centred(c, cx + rl * std::sin(r), cy + rl * std::cos(r), number_text(shown), p.text);
		}
	}
	return R + 4 * s;
}

// The pictures below return how far under the slot's centre they reach (size applied), where
// the placard goes.

// The ball's tube: light, so that the dark ball shows, with dark reference lines either side
// of the ball at rest.
float print_ball(ART_canvas& c, const palette& p, int k, float cx, float cy, float s)
{
	extent e = extent_of(record_slot(k, nullptr, 0));
	if (e.empty()) return 0;
	float hy = (e.y2 - e.y1) * 0.5f + 1, my = (e.y1 + e.y2) * 0.5f;
	framed(c, p, cx + (e.x1 - 26) * s, cy + (my - hy) * s, cx + (e.x2 + 26) * s, cy + (my + hy) * s);
	box(c, cx + (e.x1 - 25) * s, cy + (my - hy + 1) * s, cx + (e.x2 + 25) * s, cy + (my + hy - 1) * s, p.tube);
	for (float x : {e.x1 - 1.5f, e.x2 + 1.5f})
		box(c, cx + x * s - 0.5f * s, cy + (my - hy) * s, cx + x * s + 0.5f * s, cy + (my + hy) * s, p.face);
	return (my - hy - 3) * s;
}

// The marker lamps, each in a square bezel where the panel draws it lit.
float print_marker_lamps(ART_canvas& c, const palette& p, int k, float cx, float cy, float s)
{
	kept_state ks;
	keep_state(&ks);
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
	std::vector<OLD_rec> rec = record_slot(k, nullptr, 0);
	put_back(ks);
	float low = 0;
	for (const OLD_rec& r : rec) {
		if (r.kind != OLD_QUAD) continue;
		float mx = (r.x[0] + r.x[2]) * 0.5f, my = (r.y[0] + r.y[2]) * 0.5f;
		float hx = std::fabs(r.x[2] - r.x[0]) * 0.5f, hy = std::fabs(r.y[1] - r.y[0]) * 0.5f;
		box(c, cx + (mx - hx - 2) * s, cy + (my - hy - 2) * s, cx + (mx + hx + 2) * s, cy + (my + hy + 2) * s, p.bezel);
		box(c, cx + (mx - hx) * s, cy + (my - hy) * s, cx + (mx + hx) * s, cy + (my + hy) * s, p.lamp);
		low = std::fmin(low, my - hy - 2);
	}
	return low * s;
}

// A framed window around what the panel draws there (compass card, tape, drums); the compass
// gets its lubber line above.
float print_window(ART_canvas& c, const palette& p, int k, float cx, float cy, float s)
{
	extent e = extent_of(record_slot(k, nullptr, 0));
	if (e.empty()) return 0;
	framed(c, p, cx + e.x1 * s, cy + e.y1 * s, cx + e.x2 * s, cy + e.y2 * s);
	float mid = cx + (e.x1 + e.x2) * 0.5f * s;
	if (k >= 106 && k <= 108) box(c, mid - 1, cy + (e.y2 + 3) * s, mid + 1, cy + (e.y2 + 8) * s, p.red);
	return (e.y1 - 3) * s;
}

// A plate under a switch, selector, key or lamp sprite.
float print_plate(ART_canvas& c, const palette& p, const old_handle& h, float cx, float cy, float s)
{
	float pad = h.ds >= 12 ? -1.0f : 2.0f;  // wide faces sit side by side
	float ds = (h.ds + pad) * s, dt = (h.dt + 1) * s, y = cy + h.shift;
	box(c, cx - ds - 1, y - dt - 1, cx + ds + 1, y + dt + 1, p.bezel);
	box(c, cx - ds, y - dt, cx + ds, y + dt, p.face);
	return -(h.dt + 3) * s + h.shift;
}

// Whether another key of the head lies over (dir 1) or under (dir -1) this one, close enough
// for a legend there to run into it.
bool key_beside(const legacy_face_part* parts, int n, const legacy_face_part& k, int dir)
{
	for (int i = 0; i < n; i++) {
		const legacy_face_part& o = parts[i];
		if (&o == &k || o.kind != k.kind || o.shape != FACE_KEY) continue;
		float dy = (o.y - k.y) * (float)dir;
		if (dy > 0 && dy <= o.w + k.w + 10 && std::fabs(o.x - k.x) < 3 * (o.w + k.w)) return true;
	}
	return false;
}

// The distance to the nearest other key of the head in the key's row (slot units).
float key_pitch(const legacy_face_part* parts, int n, const legacy_face_part& k)
{
	float pitch = 1e9f;
	for (int i = 0; i < n; i++) {
		const legacy_face_part& o = parts[i];
		if (&o == &k || o.kind != k.kind || o.shape != FACE_KEY || std::fabs(o.y - k.y) > 0.5f) continue;
		pitch = std::fmin(pitch, std::fabs(o.x - k.x));
	}
	return pitch;
}

// A radio head's face as its parts list it: bezel, windows, keys, knobs, knob pairs and lever
// slots, each legended. Returns how far under the slot's centre it reaches; 1 when the kind has
// no face (the caller then prints nothing more).
float print_radio(ART_canvas& c, const palette& p, const legacy_fixture_slot& sl)
{
	int n = 0;
	const legacy_face_part* parts = LEGACY_FIX_radio_faces(&n);
	float s = sl.size, low = 1;
	for (int i = 0; i < n; i++) {
		const legacy_face_part& f = parts[i];
		if (f.kind != sl.kind) continue;
		float x = sl.x + f.x * s, y = sl.y + f.y * s, w = f.w * s, h = f.h * s;
		std::string legend = f.legend ? f.legend : "";
		switch (f.shape) {
		case FACE_BEZEL:
			box(c, x - 2 * s, y - 2 * s, x + w + 2 * s, y + h + 2 * s, p.mark);
			box(c, x - 1 * s, y - 1 * s, x + w + 1 * s, y + h + 1 * s, p.bezel);
			low = std::fmin(low, y - 2 * s - sl.y);
			break;
		case FACE_WINDOW:
			framed(c, p, x, y, x + w, y + h);
			if (!legend.empty()) ART_centred(c, x + w * 0.5f, y + h + 5 * s, legend, p.text);
			break;
		case FACE_KEY: {
			box(c, x - w, y - w, x + w, y + w, p.mark);
			box(c, x - w + s, y - w + s, x + w - s, y + w - s, p.face);
			float tw = 6.0f * (float)legend.size();
			// A legend over or under a key wider than the keys' pitch would run into its
			// neighbour's: it is set in the narrow glyphs (five units a character).
			auto centred = [&](float lx, float ly) {
				if (tw + 2 <= key_pitch(parts, n, f) * s) return ART_centred(c, lx, ly, legend, p.text);
				float nw = 5.0f * (float)legend.size() - 1.0f;
				for (size_t i = 0; i < legend.size(); i++)
					ART_narrow_char(c, (int)std::lround(lx - nw * 0.5f) + 5 * (int)i, (int)std::lround(ly - 3.5f), legend[i], p.text);
			};
			if (tw <= 2 * w - 2) ART_centred(c, x, y, legend, p.text);
			else if (!key_beside(parts, n, f, 1)) centred(x, y + w + 5 * s);
			else if (!key_beside(parts, n, f, -1)) centred(x, y - w - 5 * s);
			else ART_centred(c, x - w - tw * 0.5f - 2 * s, y, legend, p.text);
			break;
		}
		case FACE_KNOB:
		case FACE_KNOB_PAIR: {
			disc(c, x, y, 0, w, p.mark);
			disc(c, x, y, 0, w - s, p.bezel);
			if (f.shape == FACE_KNOB_PAIR) {
				disc(c, x, y, 5 * s, 5 * s + 1, p.mark);
				ART_radial(c, x, y, 0, 6 * s, w - 2 * s, 0.6f * s, p.mark);
			} else {
				ART_radial(c, x, y, 0, w * 0.3f, w - 2 * s, 0.6f * s, p.mark);
			}
			// One word under the knob; a mode knob's row of positions under the head's bezel
			// (there is no room beside it), kept within the bezel's right edge.
			if (legend.empty()) break;
			if (legend.find(' ') == std::string::npos) {
				ART_centred(c, x, y - w - 5 * s, legend, p.text);
				break;
			}
			float bottom = y - w - 5 * s, right = 1e9f;
			for (int b = 0; b < n; b++)
				if (parts[b].kind == f.kind && parts[b].shape == FACE_BEZEL)
					bottom = sl.y + (parts[b].y - 8) * s, right = sl.x + (parts[b].x + parts[b].w) * s;
			float half = 3.0f * (float)legend.size();
			ART_centred(c, std::fmin(x, right - half), bottom, legend, p.text);
			low = std::fmin(low, bottom - 4 * s - sl.y);
			break;
		}
		case FACE_SLOT: {
			framed(c, p, x, y, x + w, y + h);
			std::vector<std::string> words;  // one legend word a stop
			for (size_t at = 0; at < legend.size();) {
				size_t end = legend.find(' ', at);
				if (end == std::string::npos) end = legend.size();
				if (end > at) words.push_back(legend.substr(at, end - at));
				at = end + 1;
			}
			int stops = f.positions > 0 ? f.positions : 1;
			for (int k = 0; k < stops; k++) {
				float sx = stops > 1 ? x + w * (float)k / (float)(stops - 1) : x + w * 0.5f;
				box(c, sx - 0.5f * s, y, sx + 0.5f * s, y + h, p.mark);
				if (k < (int)words.size()) ART_centred(c, sx, y + h + 5 * s, words[k], p.text);
			}
			break;
		}
		default: break;
		}
	}
	return low;
}

float print_slot(ART_canvas& c, const palette& p, const legacy_fixture_slot& sl)
{
	float radio = print_radio(c, p, sl);
	if (radio <= 0) return radio;
	int k = sl.kind;
	float s = sl.size, cx = sl.x, cy = sl.y;
	if (const legacy_fixture_dial* d = dial_of(k)) return -print_dial(c, p, *d, cx, cy, s);
	if (k >= 103 && k <= 105) return print_ball(c, p, k, cx, cy, s);
	if (k == 213 || k == 214) return print_marker_lamps(c, p, k, cx, cy, s);
	if ((k >= 106 && k <= 108) || k == 330 || k == 354) return print_window(c, p, k, cx, cy, s);
	if (float low; LEGACY_FIX_fms_print(c, k, cx, cy, s, p.bezel, p.face, p.text, &low)) return low;
	switch (k) {
	case 0:  // the tail number's plate
		box(c, cx - 22 * s, cy - 9 * s, cx + 70 * s, cy + 11 * s, p.bezel);
		box(c, cx - 20 * s, cy - 7 * s, cx + 68 * s, cy + 9 * s, p.face);
		return -9 * s;
	case 36:  // the starter: a button of its own, drawn by the picture only
		disc(c, cx, cy, 0, 10 * s, p.bezel);
		disc(c, cx, cy, 0, 7 * s, p.red);
		return -10 * s;
	case 445:  // the trend line's window
		framed(c, p, cx - 6 * s, cy - 64 * s, cx + 6 * s, cy + 64 * s);
		box(c, cx - 6 * s, cy - 0.5f * s, cx + 6 * s, cy + 0.5f * s, p.mark);
		return -67 * s;
	default: break;
	}
	float x1, y1, x2, y2;
	if (LEGACY_FIX_space_screen(k, &x1, &y1, &x2, &y2)) {  // a dark screen in a bezel
		framed(c, p, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s);
		return (y1 - 3) * s;
	}
	old_handle h;
	if (OLD_handle_rect(k, 0, &h)) return print_plate(c, p, h, cx, cy, s);
	return 0;
}

// A file the build may write: never through a link into the assembled installation.
bool claim(legacy_fixture_built* out, const std::string& path, std::string* why)
{
	out->files.push_back(path);
	if (!fs::is_symlink(path)) return true;
	out->files.pop_back();
	*why = path + " is a link into the installation";
	return false;
}

bool write_bytes(const std::string& path, const std::vector<unsigned char>& b)
{
	std::ofstream out(path, std::ios::binary);
	out.write((const char*)b.data(), (std::streamsize)b.size());
	return (bool)out;
}

}  // namespace

void LEGACY_add_dials(const legacy_fixture_dial* d, int n)
{
	for (int i = 0; i < n; i++)
		if (!dial_of(d[i].kind) && d[i].set && d[i].step > 0 && d[i].hi >= d[i].lo) dials().push_back(d[i]);
}

namespace {

// A 500 lb bomb of kind type, 8 ft long, hung at its top over its centre of gravity, with a
// horizontal and a vertical fin pair near its tail that its steering deflects.
wpn_struct bomb_design(int type)
{
	wpn_struct b{};
	b.type = type;
	b.free_flyer = 1;
	b.cgZ = 4.0f;
	b.y_wpn_att = 0.6f, b.z_wpn_att = 4.0f;
	b.total_weapon_mass_max = 500.0f;
	b.fuel_warhead_mass_max = 450.0f;
	b.mis_drag_co = 0.2f;
	for (int f = 0; f < 2; f++) {
		b.mis_fin_z[f] = 7.0f;
		b.mis_fin_cr[f] = b.mis_fin_ct[f] = 1.0f;
		b.mis_fin_semilen[f] = 1.0f;
		b.mis_fin_steer[f] = 20.0f;
		b.mis_fin_dihed[f][0] = b.mis_fin_dihed[f][1] = f == 0 ? 0.0f : 90.0f;
	}
	return b;
}

// Hangs the request's bombs on aircraft record p: their file names and stations (feet).
bool hang_weapons(const legacy_fixture_request& req, int p, std::string* why)
{
	veh_struct& v = veh[p];
	for (int k = 0; k < req.weapon_count; k++) {
		const legacy_fixture_weapon& w = req.weapons[k];
		if (w.slot < 0 || w.slot > 23 || !w.file || std::strlen(w.file) >= sizeof v.wpn_name[0])
			return *why = "a weapon outside the aircraft's 24 slots or without a file name", false;
		std::memset(v.wpn_name[w.slot], 0, sizeof v.wpn_name[w.slot]);
		std::memcpy(v.wpn_name[w.slot], w.file, std::strlen(w.file));
		v.x_wpn_att[w.slot] = 0.0f, v.y_wpn_att[w.slot] = -2.5f, v.z_wpn_att[w.slot] = v.cgZ;
		v.psi_wpn_att[w.slot] = v.the_wpn_att[w.slot] = v.phi_wpn_att[w.slot] = 0.0f;
		v.wpn_att_con[w.slot] = v.wpn_att_prt[w.slot] = 0;
	}
	return true;
}

// Writes the bombs' files in the "weapons" folder of the aircraft's folder.
bool write_weapons(const legacy_fixture_request& req, const std::string& folder, legacy_fixture_built* out,
                   std::string* why)
{
	if (req.weapon_count <= 0) return true;
	std::string dir = folder + "weapons";
	if (fs::is_symlink(dir)) return *why = dir + " is a link into the installation", false;
	std::error_code ec;
	if (!fs::exists(dir) && fs::create_directories(dir, ec)) out->files.push_back(dir);  // made here
	for (int k = 0; k < req.weapon_count; k++) {
		std::string path = dir + "/" + req.weapons[k].file;
		if (std::find(out->files.begin(), out->files.end(), path) != out->files.end()) continue;
		if (!claim(out, path, why)) return false;
		if (!WPNF_write(path, bomb_design(req.weapons[k].type), 0.6f, 8.0f)) return *why = "could not write " + path, false;
	}
	return true;
}

}  // namespace

const char* LEGACY_default_aircraft(int which) { return which >= 0 && which < 3 ? kDefaults[which] : nullptr; }

float LEGACY_needle_angle(int kind, float v, float* reach)
{
	const legacy_fixture_dial* d = dial_of(kind);
	if (!d) return NAN;
	std::vector<OLD_rec> rec = record_slot(kind, d->set, v);
	const OLD_rec* q = nth_quad(rec, d->needle);
	float a = 0, r = 0;
	if (!q || !needle_of(*q, &a, &r)) return NAN;
	if (reach) *reach = r;
	return a;
}

std::vector<unsigned char> LEGACY_panel_picture(const legacy_fixture_slot* slots, int count, int lit)
{
	const palette& p = lit ? kLit : kDay;
	ART_canvas c(kW, kH);
	c.rect(0, 0, kW, kH, p.panel);
	for (int i = 0; i < count; i++) {
		float low = print_slot(c, p, slots[i]);
		const char* name = placard_of(slots[i].kind);
		if (name) ART_centred(c, slots[i].x, slots[i].y + low - 8, name, p.text);
	}
	return c.px;
}

std::string LEGACY_make_installation(const char* tag)
{
	fs::path src = VL_INSTALL_DIR;
	fs::path dst = fs::temp_directory_path() / (std::string("vl_") + tag + "_" + std::to_string(getpid()) + "_" +
	                                            std::to_string(std::random_device{}() % 100000));
	std::error_code ec;
	fs::remove_all(dst, ec);
	fs::create_directories(dst / "Aircraft");
	for (const auto& e : fs::directory_iterator(src))
		if (e.path().filename() != "Aircraft") fs::create_symlink(e.path(), dst / e.path().filename(), ec);
	// Each default aircraft's folder made afresh: its file copied (an aircraft is read only from
	// inside the program folder, and a link would lead out of it), its pictures linked.
	for (const char* a : kDefaults) {
		fs::path from = (src / a).parent_path(), to = (dst / a).parent_path();
		if (!fs::exists(from)) continue;
		fs::create_directories(to);
		for (const auto& e : fs::directory_iterator(from)) {
			fs::path t = to / e.path().filename();
			if (e.path().extension() == ".acf") fs::copy_file(e.path(), t, ec);
			else fs::create_symlink(e.path(), t, ec);
		}
	}
	return dst.string() + "/";
}

void LEGACY_remove_installation(const std::string& dir)
{
	std::error_code ec;
	if (!dir.empty()) fs::remove_all(dir, ec);
}

int LEGACY_build(const legacy_fixture_request& req, const std::string& dir, legacy_fixture_built* out,
                 std::string* why)
{
	*out = legacy_fixture_built();
	const char* from = LEGACY_default_aircraft(req.aircraft);
	if (!from) return *why = "no such default aircraft", 0;
	fs::path src = fs::path(dir) / from;
	if (!fs::exists(src)) return *why = src.string() + " is not installed", 0;
	std::string folder = src.parent_path().string() + "/";
	std::string stem = folder + req.stem;
	out->acf = (fs::path(from).parent_path() / (std::string(req.stem) + ".acf")).string();
	out->acf_path = stem + ".acf";

	// The default aircraft's record, read as the aircraft editor reads it.
	std::string saved_app = app_path;
	int saved_kind = app_kind;
	HL_set_paths(dir);
	app_kind = APP_PREPDESK;
	std::memset((void*)&veh[1], 0, sizeof(veh_struct));
	std::snprintf(veh[1].path, sizeof veh[1].path, "%s", src.string().c_str());
	std::snprintf(veh[1].name, sizeof veh[1].name, "%s", src.filename().string().c_str());
	int read = IO_acf(0, 1, 1);
	app_kind = saved_kind;
	if (read != 1) {
		HL_set_paths(saved_app);
		return *why = "could not read " + src.string(), 0;
	}
	LEGACY_FIX_apply(1, req.slots, req.count, req.tail);
	if (!hang_weapons(req, 1, why)) return HL_set_paths(saved_app), 0;
	if (!claim(out, out->acf_path, why)) return HL_set_paths(saved_app), 0;
	int saved = 0;
	if (req.version == 626) {
		OLDIMG_from_record(1);
		saved = write_bytes(out->acf_path, OLDIMG_file(626, 0));
	} else {
		std::snprintf(veh[1].path, sizeof veh[1].path, "%s", out->acf_path.c_str());
		saved = IO_acf(1, 1, 1) == 1;
	}
	HL_set_paths(saved_app);
	if (!saved) return *why = "could not write " + out->acf_path, 0;

	// Its own legacy bitmaps, under the names the loader looks for beside the aircraft.
	for (int k = 0; k < LEGACY_count(); k++) {
		std::string name = LEGACY_name(k);  // "panel_<what>"
		std::string path = stem + "_" + name.substr(6) + ".png";
		int side = LEGACY_side(k);
		if (!claim(out, path, why)) return 0;
		if (!TOOL_write_png(path, LEGACY_draw(k, 0).data(), side, side, 6)) return *why = "could not write " + path, 0;
	}
	if (!write_weapons(req, folder, out, why)) return 0;
	// Its day and lit panel pictures.
	for (int lit = 0; lit < 2; lit++) {
		std::string path = stem + (lit ? "_panel_LIT.png" : "_panel.png");
		if (!claim(out, path, why)) return 0;
		if (!TOOL_write_png(path, LEGACY_panel_picture(req.slots, req.count, lit).data(), kW, kH, 6))
			return *why = "could not write " + path, 0;
	}
	return 1;
}

void LEGACY_remove(const legacy_fixture_built& built)
{
	std::error_code ec;
	// Last written first: a folder made for files goes after them.
	for (auto f = built.files.rbegin(); f != built.files.rend(); ++f) fs::remove(*f, ec);
}
