// The head-up display elements: the combiner's deploy animation and visibility gates, the
// placement of the slots for each view, and the tapes, needles, readouts and lamps it shows.
#include "panel/p_hud.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_hud_symbols.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"
#include "render/overlay.h"

namespace {

float deploy_rat = 0.0f;
float deploy_time = -1e30f;  // mnw.totl_time of the frame the ratio last moved in

float w_of(int layer) { return ren.tex_dx_vis[NUM_layer_tex(layer)]; }
float h_of(int layer) { return ren.tex_dy_vis[NUM_layer_tex(layer)]; }

bool panel_view(int v) { return (v >= 1500 && v <= 1513) || v == 1520; }

// Once per frame, however many HUD slots the aircraft has: each frame covers the frame
// period's share of the way to the switch's target.
void advance_deploy()
{
	if (mnw.totl_time == deploy_time) return;
	deploy_time = mnw.totl_time;
	float p = fltlim(std::isfinite(mnw.prd_FM) ? mnw.prd_FM : 0.0f, 0.0f, 1.0f);
	float target = stg.HUD_on ? 1.0f : 0.0f;
	deploy_rat = fltlim(p * target + (1.0f - p) * deploy_rat, 0.0f, 1.0f);
}

bool supply_ok() { return stg.avionics && tot_volt_avail() > 0.1f; }

bool visible(int kind)
{
	int v = ren.view_type_act;
	if (kind == 553) return v == 1500;
	if (v == 1524) return true;
	return v == 1500 && deploy_rat > 0.999f && supply_ok() && stg.HUD_on;
}

void place(int slot)
{
	ins_index = slot;
	ins_type = veh[0].ins_type[slot];
	ins_size = veh[0].ins_size[slot];
	int v = ren.view_type_act;
	int var = HUD_ctr_variant(v);
	float cx, cy;
	if (panel_view(v)) {
		cx = veh[0].HUD_ctr_x;
		cy = veh[0].HUD_ctr_y[var] - mnw.look_up;
	} else {
		cx = 512.0f;
		cy = mnw.xy_scale > 0.0f ? (float)mnw.y_res_now * 0.5f / mnw.xy_scale : (float)mnw.y_res_now * 0.5f;
	}
	mnw.win_x = veh[0].ins_x[slot] + cx - veh[0].HUD_ctr_x;
	mnw.win_y = veh[0].ins_y[slot] + cy - veh[0].HUD_ctr_y[var];
}

void background(int layer, int cell = 0, int cells = 1) { plot_ins_overlay(0, 0, 0, cell, (float)cells, 1, 0, layer); }

// The combiner glass, squeezed into the deployed height below its fixed top edge.
void combiner()
{
	int tex = NUM_layer_tex(1);
	float W = ren.tex_dx_vis[tex], H = ren.tex_dy_vis[tex], k = ins_size;
	float tw = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float th = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float l = mnw.win_x - 0.5f * W * k, r = mnw.win_x + 0.5f * W * k;
	float top = mnw.win_y + 0.5f * H * k, bot = mnw.win_y + (0.5f - deploy_rat) * H * k;
	float x[4] = {l, l, r, r}, y[4] = {bot, top, top, bot};
	float s[4] = {0, 0, W / tw, W / tw}, t[4] = {0, H / th, H / th, 0};
	PANEL_quad_win(tex, 0, x, y, s, t);
}

// The course source, or -1 when nav.HSIsel (which situations and datagrams set) is none.
int source() { return nav.HSIsel >= 0 && nav.HSIsel <= 2 ? nav.HSIsel : -1; }

struct readout_form {
	int kind, decimals;
	float X, Y;
	int rows;
	int top;  // weight of the leftmost position (10^top)
};

const readout_form FORMS[] = {
    {562, 0, -10, -4, 4, 3}, {563, 3, -20, 1, 5, 4}, {564, 0, -16, -1, 4, 3}, {565, 0, -16, 0, 4, 3},
    {566, 0, -14, -1, 4, 3}, {567, 0, -5, -8, 2, 1}, {568, 0, -12, -4, 4, 3},
};

// A window box in pixels.
struct win_box {
	float x0, y0, x1, y1;
};

// Runs `measure` with the first slot of `kind` placed as it stands in this view, then places
// the slot being drawn again (placing a slot moves the drawing position). False when the panel
// has no such slot.
template <class F>
bool at_first_slot(int kind, F measure)
{
	int self = ins_index, found = -1;
	for (int s = 0; s < 300 && found < 0; s++)
		if (veh[0].ins_type[s] == kind) found = s;
	if (found < 0) return false;
	place(found);
	measure();
	place(self);
	return true;
}

// The window box of layer `layer`'s picture of the first slot of `kind`, as it stands in this
// view.
bool box_of(int kind, int layer, win_box* b)
{
	return at_first_slot(kind, [&] {
		float hw = 0.5f * w_of(layer) * ins_size, hh = 0.5f * h_of(layer) * ins_size;
		*b = {mnw.win_x - hw, mnw.win_y - hh, mnw.win_x + hw, mnw.win_y + hh};
	});
}

// The window box of the marks a tape (555 speed, 556 altitude) scrolls: the column of its ticks
// and labels, over the tape's length. False when the panel has no such tape.
bool marks_of(int kind, win_box* b);

// Where the ink of a picture stands within it, across: from `left` to `right` picture pixels.
struct ink_span {
	int kind, layer;
	float left, right;
};
// The tapes' drum boxes: the speed box from the tick column over the drums, the altitude box
// from over its drums to the labels' end.
const ink_span DRUM_INK[] = {{555, 3, 12, 98}, {556, 3, 1, 100}};

// The altitude drums roll the magnitude: below zero a minus sign stands left of the drum box,
// one glyph cell of the tape's strip and a pixel apart.
const float SIGN_GAP = 1.0f;

// The box round the ink of layer `layer` of the first slot of `kind`. A readout's picture holds
// its caption (two letters at most, 15 pixels) and the frame round its digits (3 pixels out
// from the digits, 7 rows above and below their origin; the vertical speed's frame also holds
// its sign), far inside the picture's size.
bool ink_of(int kind, int layer, win_box* b)
{
	float k = 1.0f, cx = 0.0f, cy = 0.0f, cw = 0.0f;
	if (!at_first_slot(kind, [&] {
		    k = ins_size > 0.0f ? ins_size : 1.0f, cx = mnw.win_x, cy = mnw.win_y, cw = w_of(4) / 16.0f;
		    float hw = 0.5f * w_of(layer) * k, hh = 0.5f * h_of(layer) * k;
		    *b = {cx - hw, cy - hh, cx + hw, cy + hh};
	    }))
		return false;
	float pic_left = b->x0;
	if (kind >= 562 && kind <= 568 && layer == 1) {
		const readout_form& f = FORMS[kind - 562];
		float places = (float)(f.top + 1 + (kind == 563 ? 1 : 0)), sign = kind == 566 ? cw : 0.0f;
		b->x0 = cx + (f.X - sign - 3.0f - 15.0f) * k;
		b->x1 = cx + (f.X + 3.0f + places * cw) * k;
		b->y0 = cy + (f.Y - 7.0f) * k;
		b->y1 = cy + (f.Y + 7.0f) * k;
	}
	for (const ink_span& i : DRUM_INK)
		if (i.kind == kind && i.layer == layer) b->x0 = pic_left + i.left * k, b->x1 = pic_left + i.right * k;
	if (kind == 556 && layer == 3 && TAPE_altitude_below_zero()) b->x0 -= (cw + SIGN_GAP) * k;
	return true;
}

// A dark backing under the box round the ink of layer `layer` of the slot being drawn (a pixel
// beyond it each way), drawn before the box and its digits: the HUD's green over the green of
// the horizon line, the ground or the synthetic terrain's wireframe, its digits were lost.
void backing(int layer)
{
	const float DARK = 0.9f;
	win_box b;
	if (!ink_of(ins_type, layer, &b)) return;
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	float x0 = std::floor(b.x0) - 1.0f, y0 = std::floor(b.y0) - 1.0f, x1 = std::ceil(b.x1) + 1.0f, y1 = std::ceil(b.y1) + 1.0f;
	if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return;
	PANEL_fill(15, DARK, (x0 - mnw.win_x) / k, (y0 - mnw.win_y) / k, (x1 - x0) / k, (y1 - y0) / k);
}

// The boxes moving symbols keep clear of, a pixel of margin round each, as they stand in this
// view: every readout box with its caption, each lit marker lamp, the source annunciator's
// text, the speed tape's drum box and the heading tape's frame; with `tapes`, also the altitude
// drum box and both tapes' scrolling marks (the ladder and its heading scale stay out of the
// tapes' columns).
std::vector<win_box> keep_clear(bool tapes)
{
	std::vector<win_box> out;
	auto add = [&](win_box b) { out.push_back({b.x0 - 1.0f, b.y0 - 1.0f, b.x1 + 1.0f, b.y1 + 1.0f}); };
	win_box b;
	for (int kind = 562; kind <= 568; kind++)
		if (ink_of(kind, 1, &b)) add(b);
	const int lit[3] = {nav.OM_lit, nav.MM_lit, nav.IM_lit};
	for (int i = 0; i < 3; i++)
		if (lit[i] && box_of(569 + i, 1, &b)) add(b);
	if (source() >= 0 && box_of(572, 1, &b)) {  // one of its five cells, side by side
		float c = 0.5f * (b.x0 + b.x1), hw = 0.1f * (b.x1 - b.x0);
		add({c - hw, b.y0, c + hw, b.y1});
	}
	if (ink_of(555, 3, &b)) add(b);
	if (box_of(558, 3, &b)) add(b);  // the heading tape's frame
	if (tapes) {
		if (ink_of(556, 3, &b)) add(b);
		for (int kind : {555, 556})
			if (marks_of(kind, &b)) add(b);
	}
	return out;
}

// The parts of `area` (slot units about the slot's origin) that no box of `keep` (window
// pixels) covers, as boxes in slot units: bands between the boxes' top and bottom edges, each
// cut into the runs between the boxes that cross it; bands that match are joined.
std::vector<HUD_rect> open_parts(const HUD_rect& area, const std::vector<win_box>& keep)
{
	// Every edge on a whole window pixel: the scissors drop a clip's fractions, which would leave
	// a row or column undrawn between neighbouring parts.
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	auto sx = [&](float w) { return (w - mnw.win_x) / k; };
	auto sy = [&](float w) { return (w - mnw.win_y) / k; };
	HUD_rect a = {sx(std::round(mnw.win_x + area.x0 * k)), sy(std::round(mnw.win_y + area.y0 * k)),
	              sx(std::round(mnw.win_x + area.x1 * k)), sy(std::round(mnw.win_y + area.y1 * k))};
	// A place that is no number (a slot or view gone wrong) leaves nothing to sort by: the area
	// is drawn whole, as without boxes.
	if (!(std::isfinite(a.x0) && std::isfinite(a.y0) && std::isfinite(a.x1) && std::isfinite(a.y1))) return {area};
	std::vector<HUD_rect> boxes;
	for (const win_box& w : keep) {
		if (!(std::isfinite(w.x0) && std::isfinite(w.y0) && std::isfinite(w.x1) && std::isfinite(w.y1))) continue;
		HUD_rect r = {sx(std::floor(w.x0)), sy(std::floor(w.y0)), sx(std::ceil(w.x1)), sy(std::ceil(w.y1))};
		r = {fltmax2(r.x0, a.x0), fltmax2(r.y0, a.y0), fltmin2(r.x1, a.x1), fltmin2(r.y1, a.y1)};
		if (r.x1 > r.x0 && r.y1 > r.y0) boxes.push_back(r);
	}
	std::vector<float> ys = {a.y0, a.y1};
	for (const HUD_rect& r : boxes) ys.push_back(r.y0), ys.push_back(r.y1);
	std::sort(ys.begin(), ys.end());
	ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
	std::vector<HUD_rect> out, last;
	for (size_t i = 0; i + 1 < ys.size(); i++) {
		float y0 = ys[i], y1 = ys[i + 1], mid = 0.5f * (y0 + y1);
		std::vector<std::pair<float, float>> cut;
		for (const HUD_rect& r : boxes)
			if (r.y0 < mid && r.y1 > mid) cut.push_back({r.x0, r.x1});
		std::sort(cut.begin(), cut.end());
		std::vector<HUD_rect> band;
		float x = a.x0;
		for (const auto& c : cut) {
			if (c.first > x) band.push_back({x, y0, c.first, y1});
			x = fltmax2(x, c.second);
		}
		if (x < a.x1) band.push_back({x, y0, a.x1, y1});
		bool same = band.size() == last.size();
		for (size_t j = 0; same && j < band.size(); j++) same = band[j].x0 == last[j].x0 && band[j].x1 == last[j].x1;
		if (same && !band.empty()) {  // the band below runs on: make it taller
			for (size_t j = 0; j < band.size(); j++) out[out.size() - band.size() + j].y1 = y1;
		} else {
			out.insert(out.end(), band.begin(), band.end());
		}
		last = band;
	}
	return out;
}

// How far the tape may run from its centre downwards (side -1) or upwards (side 1), in slot
// units: a readout box standing in the tape's column within its reach cuts the tape short a
// pixel before the box, so no label scrolls over the readout's digits.
float tape_reach(float half, float side)
{
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	float x0 = mnw.win_x - 0.5f * w_of(3) * k, x1 = mnw.win_x + 0.5f * w_of(3) * k;
	float reach = half;
	for (int kind = 562; kind <= 568; kind++) {
		win_box b;
		if (!box_of(kind, 1, &b) || b.x1 <= x0 || b.x0 >= x1) continue;
		float edge = side > 0.0f ? b.y0 - mnw.win_y : mnw.win_y - b.y1;  // centre to the box's near side
		float r = edge / k - 1.0f;
		if (r > 0.0f && r < reach) reach = r;
	}
	return reach;
}

// The clear tape in two parts, above and below the drum box: the HUD is see-through, so a
// label scrolling under the box would stand over the drum's digits. Each part is the tape's own
// call with its window moved off the centre: moving the centre and the value together keeps every
// mark where it was, so only the band of the box (`gap` either side of the centre) is left out.
// `below` and `above` are the tape's reach from its centre each way.
// The altitude tape places its ground marker by the height above ground below the value it is
// given, so that height moves with the value too: the marker stays at the ground's place.
void tape_around_box(float lab, float tic, float below, float above, float value, int cells, int t, float gap,
                     int mode, int rows)
{
	float scale = scale_scroll[t];
	float half = fltmax2(below, above);
	if (!(scale > 0.0f)) {  // no scale to move the value by: one window about the centre
		below = above = half;
		gap = 0.0f;
	}
	if (!(gap < half)) gap = 0.0f;
	float& agl = flt[0].y_agl_mtr;
	const float kept_agl = agl;
	for (float side : {1.0f, -1.0f}) {
		float end = side > 0.0f ? above : below;
		float ctr = 0.5f * (above - below), h = 0.5f * (above + below);
		if (gap > 0.0f) ctr = side * 0.5f * (end + gap), h = 0.5f * (end - gap);
		if (h > 0.0f) {
			float shift = scale > 0.0f ? ctr / scale : 0.0f;
			if (con.mtrstoft > 0.0f) agl = kept_agl + shift / con.mtrstoft;
			plot_clear_tape(lab, tic, ctr, h, value + shift, cells, sma_tic_scroll[t], big_tic_scroll[t],
			                num_mod_scroll[t], scale, mode, rows);
			agl = kept_agl;
		}
		if (gap <= 0.0f) break;
	}
}

// Where a tape's marks stand in slot units: label and tick columns, label digits, glyph rows.
struct tape_form {
	float lab, tic;
	int cells, t, mode, rows;
};
const tape_form SPEED_TAPE = {-7, 5, 4, 13, 1, 3}, ALTITUDE_TAPE = {-12, -19, 6, 12, 2, 5};

// The tape's reach below and above its centre, in slot units.
void tape_ends(float* below, float* above)
{
	float half = ren.tex_dx_tot[NUM_layer_tex(3)];
	*below = tape_reach(half, -1.0f), *above = tape_reach(half, 1.0f);
}

bool marks_of(int kind, win_box* b)
{
	return at_first_slot(kind, [&] {
		const tape_form& f = kind == 555 ? SPEED_TAPE : ALTITUDE_TAPE;
		float k = ins_size > 0.0f ? ins_size : 1.0f, cw = w_of(4) / 16.0f, below, above;
		tape_ends(&below, &above);
		float x0 = fltmin2(f.tic, f.lab - cw), x1 = fltmax2(f.tic + cw, f.lab + (float)(f.cells - 1) * cw);
		*b = {mnw.win_x + x0 * k, mnw.win_y - below * k, mnw.win_x + x1 * k, mnw.win_y + above * k};
	});
}

void tape(bool speed)
{
	backing(3);
	background(3);
	float below, above;
	tape_ends(&below, &above);
	float u = h_of(1) / 28.0f, gap = 0.5f * h_of(3);
	const tape_form& f = speed ? SPEED_TAPE : ALTITUDE_TAPE;
	float v = speed ? flt[0].v_ind_kts * (veh[0].asi_is_kts ? 1.0f : con.nm_to_sm) : flt[0].h_ind_ft;
	tape_around_box(f.lab, f.tic, below, above, v, f.cells, f.t, gap, f.mode, f.rows);
	PANEL_clip(-1024.0f, -u, 2048.0f, 2.0f * u);
	if (speed) plot_solid_0_10_vert(24, 0, v, 3, -1, -1, 1);
	else plot_solid_0_10_vert(-40, 0, v * 0.1f, 4, -1, -1, 1);
	PANEL_clip_end();
	if (!speed && TAPE_altitude_below_zero()) {
		// Left of the box's frame (its first ink column, DRUM_INK), on the drums' row.
		float cw = w_of(4) / 16.0f, left = -0.5f * w_of(3) + DRUM_INK[1].left;
		TAPE_drum_sign(left - SIGN_GAP - cw, (float)f.rows);
	}
}

// The speed trend arc stands in the speed tape's column: it is drawn only where no box it must
// keep clear of stands (the drum box, so it starts at the box's edge; the readouts, the lit
// lamps and the source annunciator, which a long arc would otherwise run through).
void trend()
{
	float k = ins_size > 0.0f ? ins_size : 1.0f, hw = 0.5f * w_of(1) * k;
	std::vector<win_box> keep;
	for (const win_box& b : keep_clear(false))
		if (b.x1 > mnw.win_x - hw && b.x0 < mnw.win_x + hw) keep.push_back(b);
	if (keep.empty()) {
		update_glass_ASI_trend();
		return;
	}
	for (const HUD_rect& r : open_parts({-1024.0f, -1024.0f, 1024.0f, 1024.0f}, keep)) {
		PANEL_clip(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
		update_glass_ASI_trend();
	}
	PANEL_clip_end();
}

// Where the deviation scale `kind` (559 localizer, 560 glide slope) and its needle can stand,
// while it shows: the scale's picture widened to the needle's, lengthened by half the needle.
bool deviation_of(int kind, win_box* b)
{
	int sel = source();
	if (sel < 0 || (kind == 559 && sel != 2 && nav.nav_type[sel] == 0) ||
	    (kind == 560 && (sel == 2 || nav.nav_type[sel] != 4)))
		return false;
	return at_first_slot(kind, [&] {
		float k = ins_size > 0.0f ? ins_size : 1.0f;
		float hw = 0.5f * fltmax2(w_of(1), w_of(2)) * k, hh = 0.5f * fltmax2(h_of(1), h_of(2)) * k;
		if (kind == 559) hw += 0.5f * w_of(2) * k;
		else hh += 0.5f * h_of(2) * k;
		*b = {mnw.win_x - hw, mnw.win_y - hh, mnw.win_x + hw, mnw.win_y + hh};
	});
}

// The ladder, its heading scale and the markers, left out of every box they must keep clear of.
// The heading scale's marks are shown whole or not at all: a mark that would touch a box, or
// the deviation scales it would cross, is left out (a label cut at a box's edge misreads).
void symbology()
{
	int t3 = NUM_layer_tex(3);
	float hw = std::trunc(0.5f * ren.tex_dx_vis[t3]), hh = std::trunc(0.5f * ren.tex_dy_vis[t3]);
	std::vector<win_box> keep = keep_clear(true);
	std::vector<HUD_rect> open = open_parts({-hw, -hh, hw, hh}, keep);
	if (open.empty()) open.push_back({0.0f, 0.0f, 0.0f, 0.0f});  // all covered: nothing shows
	win_box b;
	for (int kind : {559, 560})
		if (deviation_of(kind, &b)) keep.push_back({b.x0 - 1.0f, b.y0 - 1.0f, b.x1 + 1.0f, b.y1 + 1.0f});
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	std::vector<HUD_rect> shut;
	for (const win_box& w : keep)
		shut.push_back({(w.x0 - mnw.win_x) / k, (w.y0 - mnw.win_y) / k, (w.x1 - mnw.win_x) / k, (w.y1 - mnw.win_y) / k});
	HUD_symbology(open.data(), (int)open.size(), shut.data(), (int)shut.size());
}

void needle(bool lateral)
{
	int sel = source();
	if (sel < 0) return;
	if (lateral) {
		if (sel != 2 && nav.nav_type[sel] == 0) return;
		int r = sel == 2 ? 4 : sel;
		background(1);
		plot_ins_overlay(nav.hdef_dots[r] * w_of(1) * 0.52f / 2.5f, 0, 0, 0, 1, 1, 1, 2);
	} else {
		if (sel == 2 || nav.nav_type[sel] != 4) return;
		background(1);
		plot_ins_overlay(0, -nav.vdef_dots[sel] * h_of(1) * 0.52f / 2.5f, 0, 0, 1, 1, 1, 2);
	}
}

float readout_value(int kind)
{
	switch (kind) {
	case 562: return std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts;
	case 563: return flt[0].Mach;
	case 564: return nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
	case 565: return flt[0].y_agl_mtr * con.mtrstoft;
	case 566: return flt[0].vvi_ind_fpm;
	case 567: return atm.wind_spd_msc * con.msctokts;
	}
	return nav.radalt_bug_ft;
}

void readout(const readout_form& f)
{
	backing(1);
	background(1, f.kind == 564 ? (con.metric_press ? 1 : 0) : 0, f.kind == 564 ? 2 : 1);
	float value = readout_value(f.kind);
	if (f.kind == 565 && !(value < 2500.0f)) return;
	if (!std::isfinite(value)) value = 0.0f;
	float k = ins_size;
	float x0 = (float)intround(f.X * k + mnw.win_x), y0 = (float)intround(f.Y * k + mnw.win_y);
	int tex = NUM_layer_tex(4);
	float w = w_of(4) * inv_num_NUM * k;
	// Held far below the long-long range; digits above the leftmost position are not shown.
	long long n = (long long)std::trunc(fltmin2(std::fabs(value) * std::pow(10.0f, (float)f.decimals), 1e15f));
	PANEL_digits_begin(tex, 42);
	// The sign only before a number that shows: a lone dash beside blank places (-0.4 ft/min)
	// reads as a reading of its own.
	if (value < 0.0f && n > 0) NUM_plot_dig_INLOOP(x0 - w, y0, (int)NUM_dash, 0, tex, (float)f.rows);
	float x = x0;
	long long pw = 1;
	for (int p = 0; p < f.top; p++) pw *= 10;
	for (int p = f.top; p >= 0; p--, pw /= 10) {
		int d = (int)((n / pw) % 10);
		int cell = d;
		// Leading zeros are left blank, but never the units place (0 reads "0", not an empty
		// box) nor right of the Mach point: blanked there, Mach 0.05 would read ".5".
		bool after_point = f.kind == 563 && p < 3;
		if (!after_point && p >= 1 && d == 0 && n < pw * 10) cell = (int)NUM_lead_zero;
		NUM_plot_dig_INLOOP(x, y0, cell, p, tex, (float)f.rows);
		x += w;
		if (f.kind == 563 && p == 3) {
			NUM_plot_dig_INLOOP(x, y0, (int)NUM_period, 0, tex, (float)f.rows);
			x += w;
		}
	}
	PANEL_digits_end();
}

void wind_arrow()
{
	float ang = (atm.wind_dir_true - flt[0].psi) * fltlim(flt[0].AV_msc, 0.0f, 1.0f);
	plot_ins_overlay(0, 8, ang, 0, 1, 1, 1, 2);
}

// The heading tape's strip holds a label every 30 degrees below its ticks; scrolled behind the
// frame, a label cut at the frame's edge misreads ("9" half hidden reads "5", "12" shows "1").
// The ticks are drawn across the whole window, each label only when it stands whole inside the
// frame's clear window a pixel off its 3-pixel bezel, else not at all. The frame's lubber line
// points down at the ticks and stops above the labels' band, where it struck through the label
// of the heading flown ("E" read "E|").
void heading_tape()
{
	const float BEZEL = 4.0f, LABEL_TOP = 19.0f, LABEL_FOOT = 1.0f, LUBBER = 2.0f;  // bezel and a pixel
	float Wp = w_of(1), Hp = h_of(1), hdg = flt[0].psi_ind_mag[1];
	float hw = std::trunc(0.5f * w_of(3)), hh = std::trunc(0.5f * Hp);
	float fh = 0.5f * fltmax2(h_of(3), Hp) + 1.0f, L = -hw - 1.0f, R = hw + 1.0f;
	// Clip edges on whole window pixels, so that parts side by side leave no row between them.
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	auto px = [&](float x) { return (std::round(mnw.win_x + x * k) - mnw.win_x) / k; };
	auto py = [&](float y) { return (std::round(mnw.win_y + y * k) - mnw.win_y) / k; };
	float top = py(-hh + LABEL_TOP), foot = py(-hh + LABEL_FOOT), bot = py(-fh), up = py(fh);
	float lub0 = px(-LUBBER), lub1 = px(LUBBER);
	// The frame and the ticks above the labels' band; below it the frame's sides and foot.
	PANEL_clip(L, top, R - L, up - top);
	update_glass_HSI();
	const HUD_rect below[3] = {{L, bot, R, foot}, {L, foot, lub0, top}, {lub1, foot, R, top}};
	for (const HUD_rect& r : below) {
		// As the tape draws it above, lit and then unlit over it: over the bright sky a frame
		// drawn once is fainter.
		PANEL_clip(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
		background(3);
		plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	}
	PANEL_clip_end();
	if (!std::isfinite(hdg) || !(Wp > 0.0f)) return;
	// Where the heading stands on the strip, as the strip is scrolled.
	float s = fltlim(Wp + (hdg - 395.0f) * Wp / 430.0f, 0.0f, Wp);
	for (int h = -30; h <= 390; h += 30) {
		int v = ((h % 360) + 360) % 360 / 10;
		int chars = (v == 0 || v == 9 || v == 18 || v == 27 || v < 10) ? 1 : 2;  // N, E, S, W or digits
		float at = std::round(Wp + (float)(h - 395) * Wp / 430.0f) - s;
		float x0 = at - 6.0f * (float)chars, x1 = at + 6.0f * (float)chars;  // 12 pixels a letter
		if (x0 < -hw + BEZEL || x1 > hw - BEZEL) continue;
		PANEL_clip(x0 - 1.0f, bot, x1 - x0 + 2.0f, top - bot);
		plot_solid_tape_horz(0, 0, hdg, -1, 1, 1);
	}
	PANEL_clip_end();
}

void annunciator()
{
	int sel = source();
	const int* t = nav.nav_type;
	if (sel == 0 && t[0] != 4) plot_ins_overlay(0, 0, 0, 0, 5, 1, 0, 1);
	if (sel == 1 && t[1] != 4) plot_ins_overlay(0, 0, 0, 1, 5, 1, 0, 1);
	if (sel == 0 && t[0] == 4) plot_ins_overlay(0, 0, 0, 2, 5, 1, 0, 1);
	if (sel == 1 && t[1] == 4) plot_ins_overlay(0, 0, 0, 3, 5, 1, 0, 1);
	if (sel == 2) plot_ins_overlay(0, 0, 0, 4, 5, 1, 0, 1);
}

void draw_kind(int kind)
{
	if (kind >= 562 && kind <= 568) {
		readout(FORMS[kind - 562]);
		if (kind == 567) wind_arrow();
		return;
	}
	switch (kind) {
	case 553: combiner(); return;
	case 554: symbology(); return;
	case 555: tape(true); return;
	case 556: tape(false); return;
	case 557: update_glass_HSI(); return;
	case 558: heading_tape(); return;
	case 559: needle(true); return;
	case 560: needle(false); return;
	case 561: trend(); return;
	case 569: if (nav.OM_lit) background(1); return;
	case 570: if (nav.MM_lit) background(1); return;
	case 571: if (nav.IM_lit) background(1); return;
	case 572: annunciator(); return;
	}
	MACIBM_alert(0, "Bad HUD element type!", "", "", "", 17);
}

}  // namespace

float HUD_deploy_ratio() { return deploy_rat; }

void HUD_reset_memory()
{
	deploy_rat = 0.0f;
	deploy_time = -1e30f;
}

void HUD_reg_plot(int slot)
{
	advance_deploy();
	if (slot < 0 || slot >= 300) return;
	int kind = veh[0].ins_type[slot];
	bool show = visible(kind);
	place(slot);
	if (!show) return;
	if (kind != 553) OVL_hud_on_screen = 1;  // the combiner's glass alone carries no symbols
	draw_kind(kind);
}
