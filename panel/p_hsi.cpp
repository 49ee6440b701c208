// Horizontal situation indicators, mechanical and glass: compass card, course arrow, deviation
// bar, to/from flags, heading bug, glideslope pointers, cover, source lights, read-outs and
// knobs; the glass kinds add bearing pointers, a track pointer, a wind arrow, labels and an arc
// mode clipped to the face. The routine keeps no state between frames.
#include <cmath>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"

namespace {

const float DEG = 3.14159265358979f / 180.0f;

enum hsi_style { GA, BC, HM, GLASS };

struct hsi_kind {
	int kind;
	hsi_style style;
	int source;  // 0 NAV1, 1 NAV2, -1 chosen by the HSI source selector
	int cells;   // columns of layer 2
};

const hsi_kind kinds[] = {
    {110, GA, 0, 10}, {111, BC, 0, 10}, {112, HM, 0, 10}, {113, GA, 1, 10}, {114, BC, 1, 10},
    {115, HM, 1, 10}, {116, GA, -1, 10}, {117, BC, -1, 10}, {118, HM, -1, 10},
    {119, GLASS, -1, 13}, {120, GLASS, -1, 26}, {121, GLASS, -1, 27}, {583, GLASS, -1, 13},
};

const hsi_kind* kind_of(int k)
{
	for (const hsi_kind& h : kinds)
		if (h.kind == k) return &h;
	return nullptr;
}

int layer_tex(int layer) { return 7942 + 300 * (layer - 1) + ins_index; }

// One read-out: `places` digit places (the last `decimals` after a period), each from its own
// glyph row of a digit image of `rows` rows; rows lists the places' rows first to last, then
// the period's row, then the dash row.
struct readout {
	float x, y;
	int places, decimals;
	int rows_of_place[5];
	int period_row, dash_row;
	int rows;
};

void draw_readout(const readout& r, float value)
{
	int tex = layer_tex(4);
	float s = ins_size;
	float x = (float)intround(r.x * s + mnw.win_x), y = (float)intround(r.y * s + mnw.win_y);
	float w = ren.tex_dx_vis[tex] * inv_num_NUM * s;
	if (!std::isfinite(value)) value = 0.0f;  // a value that is no number shows lead-zero cells
	double scaled = std::fabs((double)value) * std::pow(10.0, r.decimals);
	long long n = (long long)std::fmin(scaled, 1e15);
	if (!PANEL_recorder) {
		OGL_setstate(0, 1, 0, 1, 0, 0);
		OGL_bind(tex, 0);
		OGL_setcolorINDEX(42, 1.0f);
		glBegin(GL_QUADS);
	}
	if (value < 0.0f) NUM_plot_dig_INLOOP(x - w, y, (int)NUM_dash, r.dash_row, tex, (float)r.rows);
	long long p10 = 1;
	for (int k = 1; k < r.places; k++) p10 *= 10;
	for (int i = 0; i < r.places; i++, p10 /= 10) {
		if (r.decimals > 0 && i == r.places - r.decimals) {
			NUM_plot_dig_INLOOP(x, y, (int)NUM_period, r.period_row, tex, (float)r.rows);
			x += w;
		}
		long long units = 1;
		for (int k = 0; k < r.decimals; k++) units *= 10;
		NUM_plot_dig_INLOOP(x, y, NUM_place_cell(n, p10, units), r.rows_of_place[i], tex, (float)r.rows);
		x += w;
	}
	if (!PANEL_recorder) glEnd();
}

// A label: a rectangle of the layer-2 image (texture pixels) drawn centred at (x, y).
struct label {
	int code;
	float u1, u2, v1, v2;
};

void draw_label(float x, float y, float u1, float u2, float v1, float v2)
{
	int tex = layer_tex(2);
	float s = ins_size;
	float tx = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float ty = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float cx = (float)intround(x * s + mnw.win_x), cy = (float)intround(y * s + mnw.win_y);
	float hw = (float)intround((float)intround((u2 - u1) * s) * 0.5f);
	float hh = (float)intround((float)intround((v2 - v1) * s) * 0.5f);
	float px[4] = {cx - hw, cx - hw, cx + hw, cx + hw}, py[4] = {cy - hh, cy + hh, cy + hh, cy - hh};
	float st[4] = {u1 / tx, u1 / tx, u2 / tx, u2 / tx}, tt[4] = {v1 / ty, v2 / ty, v2 / ty, v1 / ty};
	PANEL_quad_win(tex, 42, px, py, st, tt);
}

void label_from(const label* table, int n, int code, float x, float y)
{
	for (int i = 0; i < n; i++)
		if (table[i].code == code) return draw_label(x, y, table[i].u1, table[i].u2, table[i].v1, table[i].v2);
}

const label labels_119[] = {
    {0, 176, 184, 96, 128}, {1, 176, 184, 64, 96},  {2, 192, 200, 96, 128},
    {3, 184, 192, 96, 128}, {4, 184, 192, 64, 96},  {5, 200, 208, 96, 128},
    {6, 192, 200, 64, 96},  {10, 176, 208, 23, 33}, {11, 176, 208, 3, 13},
    {12, 176, 208, 13, 23}, {7, 176, 208, 53, 63},  {8, 176, 208, 33, 43},
    {9, 176, 208, 43, 53},
};
const label labels_120[] = {
    {4, 288, 312, 0, 12},    {1, 288, 312, 12, 24},   {5, 288, 312, 24, 36},
    {2, 288, 312, 36, 48},   {3, 288, 312, 48, 60},   {0, 288, 312, 60, 72},
    {8, 288, 300, 134, 162}, {9, 288, 300, 162, 188}, {7, 288, 300, 188, 216},
    {11, 300, 312, 134, 162}, {12, 300, 312, 162, 188}, {10, 300, 312, 188, 216},
};
struct placed_label {
	int code;
	float x, y, u1, u2, v1, v2;
};
const placed_label labels_121[] = {
    {4, 60, -58, 288, 324, 36, 54},  {1, 60, -58, 288, 324, 54, 72},
    {3, 60, -58, 288, 324, 72, 90},  {0, 60, -58, 288, 324, 90, 108},
    {12, -52, -58, 288, 324, 0, 18}, {9, -52, -48, 288, 324, 18, 36},
    {11, 56, 44, 288, 324, 36, 54},  {8, -56, 44, 288, 324, 54, 72},
    {10, 56, 44, 288, 324, 72, 90},  {7, -56, 44, 288, 324, 90, 108},
};

void label_121(int code)
{
	for (const placed_label& l : labels_121)
		if (l.code == code) return draw_label(l.x, l.y, l.u1, l.u2, l.v1, l.v2);
}

// Label code of a navaid type: VOR 0, localizer 1, NDB 2 (added to the family's first code);
// -1 for a type of no label.
int type_code(int type)
{
	if (type == 3) return 0;
	if (type == 4 || type == 5) return 1;
	if (type == 2) return 2;
	return -1;
}

int entry_type(int i) { return (i >= 0 && i < 6) ? nav.nav_type[i] : 0; }

// The entry a bearing pointer shows, -1 when it has none.
int pointer_entry(int p)
{
	int sel = p == 1 ? nav.EFIS_1_sel : nav.EFIS_2_sel;
	int e = sel == 2 ? (p == 1 ? 0 : 1) : (sel == 0 ? (p == 1 ? 2 : 3) : -1);
	if (e >= 0 && nav.nav_type[e] == 0) e = -1;
	return e;
}

struct frame_state {
	const hsi_kind* K;
	int src;        // radio entry of the source
	bool powered;
	bool arc;       // the kind is arc-capable
	int base;       // glass pointer cell base
	float cx, cy;   // card centre
	float heading, course, bug, track;
	float bar_x, bar_y;
};

// The glass kinds' pointers, wind arrow, read-outs and labels (inside the face clip).
void glass_items(const frame_state& f)
{
	int k = f.K->kind, b = f.base;
	float cells = (float)f.K->cells;
	int src = f.src;
	bool bar_ok = nav.HSIsel == 2 || nav.nav_type[src] != 0;
	plot_ins_overlay(f.cx, f.cy, f.course, b, cells, 1, 1, 2);
	if (bar_ok) plot_ins_overlay(f.bar_x, f.bar_y, f.course, b + 1, cells, 1, 1, 2);
	plot_ins_overlay(f.cx, f.cy, f.course + 90.0f, b + 2, cells, 1, 1, 2);
	if (k == 583 && nav.HSIsel != 2 && nav.nav_type[src] == 4) {
		float v = f.powered ? nav.vdef_dots[src] * cus_dat_8[k] : 0.0f;
		plot_ins_overlay(f.cx - v * sinf(f.course * DEG), f.cy - v * cosf(f.course * DEG),
		                 f.course + 90.0f, b + 1, cells, 1, 1, 2);
		plot_ins_overlay(f.cx, f.cy, f.course, b + 2, cells, 1, 1, 2);
	}
	if (bar_ok && nav.ntf[src] == 1) plot_ins_overlay(f.cx, f.cy, f.course, b + 3, cells, 1, 1, 2);
	if (bar_ok && nav.ntf[src] == 2) plot_ins_overlay(f.cx, f.cy, f.course, b + 4, cells, 1, 1, 2);
	plot_ins_overlay(f.cx, f.cy, f.bug, b + 8, cells, 1, 1, 2);
	if (k == 120 || k == 121) plot_ins_overlay(f.cx, f.cy, f.track, b + 11, cells, 1, 1, 2);
	int e1 = pointer_entry(1), e2 = pointer_entry(2);
	if (e1 >= 0) plot_ins_overlay(f.cx, f.cy, nav.rel_bearing[e1], b + 5, cells, 1, 1, 2);
	if (e2 >= 0) plot_ins_overlay(f.cx, f.cy, nav.rel_bearing[e2], b + 6, cells, 1, 1, 2);

	// Wind arrow (unlit, whatever the cell base).
	float w = fltlim(flt[0].AV_msc, 0.0f, 1.0f);
	float wind = w * (atm.wind_dir_true - flt[0].psi) + 180.0f;
	float wind_kt = atm.wind_spd_msc * con.msctokts;
	if (k == 119) plot_ins_overlay(-60, 50, wind, 7, cells, 0, 1, 2);
	if (k == 120) plot_ins_overlay(60, 44, wind, 7, cells, 0, 1, 2);
	if (k == 121) plot_ins_overlay(-60, -20, wind, 7, cells, 0, 1, 2);

	float course = fltwrap(nav.OBS_mag[src], 0.0f, 360.0f);
	float hdg1 = flt[0].psi_ind_mag[1];
	// Label codes: the source's and the pointers'.
	int src_code = -1;
	if (nav.HSIsel == 2) src_code = 6;
	else if (type_code(nav.nav_type[src]) >= 0) src_code = type_code(nav.nav_type[src]) + (src == 1 ? 3 : 0);
	int p1_code = e1 >= 0 && type_code(entry_type(e1)) >= 0 ? 7 + type_code(entry_type(e1)) : -1;
	int p2_code = e2 >= 0 && type_code(entry_type(e2)) >= 0 ? 10 + type_code(entry_type(e2)) : -1;

	if (k == 119) {
		draw_readout({-48, 59, 3, 0, {14, 13, 12}, 0, 12, 15}, course);
		draw_readout({-54, 51, 2, 0, {7, 6}, 0, 6, 15}, wind_kt);
		draw_readout({28, 59, 4, 1, {11, 10, 9, 8}, 8, 8, 15}, nav.dme_dist_nm[src]);
		draw_readout({38, 51, 3, 0, {5, 4, 3}, 0, 3, 15}, nav.dme_sped[src]);
		draw_readout({47, -45, 3, 0, {2, 1, 0}, 0, 0, 15}, nav.hdg_hold_mag);
	} else if (k == 120) {
		draw_readout({54, 56, 2, 0, {4, 3}, 0, 3, 9}, wind_kt);
		draw_readout({-65, 50, 3, 1, {7, 6, 5}, 5, 5, 9}, nav.dme_dist_nm[src]);
		draw_readout({48, -54, 3, 0, {2, 1, 0}, 0, 0, 9}, f.track);
	} else if (k == 121) {
		draw_readout({-65, -30, 2, 0, {1, 0}, 0, 0, 6}, wind_kt);
		draw_readout({-7, 58, 3, 0, {4, 3, 2}, 0, 2, 6}, hdg1);
		// The pointers' DME distances: the six-row image holds no rows 6 and 7, so they take
		// the rows of the wind read-out's digits.
		if (e1 >= 0) draw_readout({-65, 60, 3, 1, {1, 0, 0}, 0, 0, 6}, nav.dme_dist_nm[e1]);
		if (e2 >= 0) draw_readout({46, 60, 3, 1, {1, 0, 0}, 0, 0, 6}, nav.dme_dist_nm[e2]);
	} else {  // 583
		draw_readout({-7, 66, 3, 0, {17, 16, 15}, 0, 15, 18}, hdg1);
		if (nav.has_dme[src]) draw_readout({-60, 60, 3, 1, {5, 4, 3}, 3, 3, 18}, nav.dme_dist_nm[src]);
		draw_readout({-50, 50, 3, 0, {8, 7, 6}, 0, 6, 18}, course);
		if (nav.has_dme[src])
			draw_readout({35, 60, 3, 0, {11, 10, 9}, 0, 9, 18},
			             nav.HSIsel == 2 ? flt[0].V_msc * con.msctokts : nav.dme_sped[src]);
		draw_readout({45, 50, 3, 0, {14, 13, 12}, 0, 12, 18}, nav.hdg_hold_mag);
		if (e1 >= 0) {
			draw_readout({-65, -54, 3, 1, {2, 1, 0}, 0, 0, 18}, nav.dme_dist_nm[e1]);
			draw_readout({-59, -62, 3, 0, {2, 1, 0}, 0, 0, 18}, nav.rel_bearing[e1] + f.heading);
		}
		if (e2 >= 0) {
			draw_readout({46, -54, 3, 1, {2, 1, 0}, 0, 0, 18}, nav.dme_dist_nm[e2]);
			draw_readout({46, -62, 3, 0, {2, 1, 0}, 0, 0, 18}, nav.rel_bearing[e2] + f.heading);
		}
	}

	int n119 = (int)(sizeof labels_119 / sizeof labels_119[0]);
	int n120 = (int)(sizeof labels_120 / sizeof labels_120[0]);
	if (k == 119 || k == 583) {
		label_from(labels_119, n119, src_code, -65, k == 119 ? 0 : 30);
		label_from(labels_119, n119, p1_code, k == 119 ? -35 : -55, k == 119 ? -60 : -46);
		label_from(labels_119, n119, p2_code, k == 119 ? 35 : 55, k == 119 ? -60 : -46);
	} else if (k == 120) {
		if (src_code != 6) label_from(labels_120, n120, src_code, -55, -55);
		label_from(labels_120, n120, p1_code, -60, 20);
		label_from(labels_120, n120, p2_code, -60, -20);
	} else {
		if (src_code == 0 || src_code == 1 || src_code == 3 || src_code == 4) label_121(src_code);
		if (p1_code >= 0) label_121(p1_code);
		if (p2_code >= 0) label_121(p2_code);
		if (stg.HSI_is_arc && nav.HSIsel != 2 && nav.nav_type[src] == 3) {
			if (nav.ntf[src] == 1) draw_label(-30, 30, 288, 324, 198, 216);
			if (nav.ntf[src] == 2) draw_label(-30, 30, 288, 324, 180, 198);
		}
	}
}

void glideslope(const frame_state& f)
{
	int k = f.K->kind, src = f.src;
	bool glass = f.K->style == GLASS;
	float cells = (float)f.K->cells;
	int g = (int)cus_dat_5[k];
	float ph = cus_dat_6[k] - nav.vdef_dots[src] * cus_dat_8[k];
	bool has_gs = nav.nav_type[src] == 4;
	bool left = true, right = true, flag_on_gs = false;
	int ptr = 8, flag = 9;
	float off = (float)g;
	if (k == 110 || k == 113 || k == 116) off = (float)(g - 2);
	if (k == 111 || k == 114 || k == 117) right = false;
	if (glass) {
		left = false;
		ptr = f.base + 9;
		flag = f.base + 10;
		off = k == 120 ? (float)(g - 4) : (k == 121 ? (float)g : (float)(g + 8));
		flag_on_gs = k == 120 || k == 121;  // these show a scale with a glideslope
	}
	int lit = glass ? 1 : 0;
	if (has_gs) {
		if (left) plot_ins_overlay((float)-g, ph, 0, ptr, cells, lit, 1, 2);
		if (right) plot_ins_overlay((float)g, ph, 180, ptr, cells, lit, 1, 2);
	}
	if (has_gs == flag_on_gs) {
		if (left) plot_ins_overlay(-off, cus_dat_6[k], 0, flag, cells, lit, 1, 2);
		if (right) plot_ins_overlay(off, cus_dat_6[k], 0, flag, cells, lit, 1, 2);
	}
}

// The mechanical HSI's card headings, N, 3, 6, E ... 33, every 30 degrees at radius 37 of the
// turning card, each written upright on whole pixels at its strip's own size (digits from row 0
// of the digit strip, the letters from its last row): turned with the card and scaled by nearest
// pixels, the numerals fell into fragments and W and E read as other letters.
const int CARD_STRIP_ROWS = 7;

void card_headings(const frame_state& f)
{
	NUM_plot_headings(f.cx * ins_size + mnw.win_x, f.cy * ins_size + mnw.win_y, 37.0f * ins_size, f.heading,
	                  CARD_STRIP_ROWS, 0);
}

void mechanical_extras(const frame_state& f)
{
	int k = f.K->kind;
	hsi_style st = f.K->style;
	// Source lights.
	if (f.src == 0 || f.src == 1) {
		float x = 0, y = 0;
		if (k == 116) x = -54, y = 54;
		if (k == 117) x = -57, y = 42;
		if (k == 118) x = f.src == 0 ? 60.0f : -60.0f, y = 53;
		plot_ins_overlay(x, y, 0, f.src == 0 ? 6 : 7, 10, 0, 0, 2);
	}
	if (st != GA && f.powered) {
		float a = st == BC ? 39.0f : 49.0f, b = st == BC ? 65.0f : 77.0f;
		if (nav.has_dme[f.src])
			draw_readout({-a - 8, b, 3, 1, {2, 1, 0}, 0, 0, CARD_STRIP_ROWS}, fltlim(nav.dme_dist_nm[f.src], 0.0f, 99.0f));
		draw_readout({a - 8, b, 3, 0, {2, 1, 0}, 0, 0, CARD_STRIP_ROWS}, fltwrap(nav.OBS_mag[f.src], 0.0f, 360.0f));
	}
	float s = st == BC ? -1.0f : 1.0f;
	float h = st == GA ? -59.0f : (st == BC ? -57.0f : -67.0f);
	update_rhe(-55.0f * s, h, f.src == 0 ? 42 : 43);
	update_rhe(55.0f * s, h, 478);
}

}  // namespace

void update_HSI()
{
	const hsi_kind* K = kind_of(ins_type);
	if (!K) {
		std::string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad HSI type!", path, "", "", 17, "p_standard_8", 352);
		return;
	}
	frame_state f{};
	f.K = K;
	int k = K->kind;
	bool glass = K->style == GLASS;
	f.src = K->source >= 0 ? K->source : (nav.HSIsel == 2 ? 4 : (nav.HSIsel == 1 ? 1 : 0));
	f.powered = stg.avionics && tot_volt_avail() > 0.1f;
	if (glass && !f.powered) return;
	f.arc = k == 120 || k == 121;
	f.base = f.arc && stg.HSI_is_arc ? 12 : 0;
	f.cx = stg.HSI_is_arc ? cus_dat_3[k] : cus_dat_1[k];
	f.cy = stg.HSI_is_arc ? cus_dat_4[k] : cus_dat_2[k];
	int card_cell = f.arc ? (stg.HSI_is_arc ? 0 : 1) : 0, card_cells = f.arc ? 2 : 1;
	if (f.arc) {
		int t3 = layer_tex(3);
		float w = ren.tex_dx_vis[t3] * 0.5f, h = ren.tex_dy_vis[t3];
		PANEL_clip(-w * 0.5f, -h * 0.5f, w, h);
	}
	int lit = glass ? 1 : 0;
	f.heading = flt[0].psi_ind_mag[1];
	plot_ins_overlay(f.cx, f.cy, -f.heading, card_cell, (float)card_cells, lit, 1, 1);
	f.course = nav.OBS_mag[f.src] - f.heading;
	f.bug = nav.hdg_hold_mag - f.heading;
	float d = f.powered ? nav.hdef_dots[f.src] * cus_dat_7[k] : 0.0f;
	f.bar_x = f.cx + d * cosf(f.course * DEG);
	f.bar_y = f.cy - d * sinf(f.course * DEG);
	if (glass) {
		float trk = interp(0.0f, f.heading, 1.0f, flt[0].h_path + env.mag_var, flt[0].V_msc, 0);
		f.track = trk - f.heading;
		glass_items(f);
	} else {
		card_headings(f);
		plot_ins_overlay(f.cx, f.cy, f.course, 0, 5, 0, 1, 2);
		plot_ins_overlay(f.bar_x, f.bar_y, f.course, 2, 10, 0, 1, 2);
		if (nav.ntf[f.src] == 1) plot_ins_overlay(f.cx, f.cy, f.course, 3, 10, 0, 1, 2);
		if (nav.ntf[f.src] == 2) plot_ins_overlay(f.cx, f.cy, f.course, 4, 10, 0, 1, 2);
		plot_ins_overlay(f.cx, f.cy, f.bug, 5, 10, 0, 1, 2);
	}
	if (f.arc) PANEL_clip_end();
	if (glass) plot_ins_overlay(0, 0, 0, card_cell, (float)card_cells, 1, 1, 3);
	glideslope(f);
	if (glass) return;
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 1, 3);
	mechanical_extras(f);
}
