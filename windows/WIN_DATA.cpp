// The data and network window (window 3): the data table page, the graph page and the two
// network pages, drawn and run once per frame while the window is open.
#include "windows/WIN_DATA.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/HL_NET.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "windows/DATA_IO.h"
#include "windows/WIN_LABEL.h"

using std::string;

// Marks a ring entry that holds no sample; has_value tests for it, so each loop over grf_data must
// ask has_value before using an entry as a measurement.
#define NO_SAMPLE -999.0f
// Entries per curve in grf_data and in grf_time, which share one index. Index arithmetic wraps
// with % RING, so entry 1799 is followed by entry 0.
#define RING 1800

// The show switches are all 0 here, which would hide every curve; manage_dat runs DATA_graph_reset
// before the first drawing to turn them on.
dat_graph_state DATA_graph = {0, 0, 0, 0, 0, 5.0f, 0, 0, 0, 0, 1.0f, {}};
float (*DATA_clock)() = time_sec;

// Set by DATA_graph_reset, so that manage_dat resets the graph once and the curves switched off by
// the user stay off when the window is opened again.
static int graph_shown_set;

// d_t has to be nonzero before anything is drawn, because graph_x divides by it.
void DATA_graph_reset()
{
	DATA_graph = dat_graph_state{};
	DATA_graph.d_t = 5.0f;
	DATA_graph.zoom = 1.0f;
	for (auto& slot : DATA_graph.show)
		for (int& s : slot) s = 1;
	graph_shown_set = 1;
}

static float held_f(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The tolerance replaces an exact float comparison; a real value within 0.01 of -999 counts as
// empty too.
static int has_value(float v) { return std::fabs(v - NO_SAMPLE) >= 0.01f; }

// ---------------------------------------------------------------- data table page

int DATA_group_place(int g, float* x, float* y)
{
	// Each column's first group, x, and the groups that stand below an empty line.
	static const int first[4] = {0, 30, 63, 95};
	static const float column_x[4] = {60, 300, 540, 780};
	static const int spaced[4][7] = {{2, 4, 7, 10, 13, 18, 23},
	                                 {37, 45, 55, 57, 61, -1, -1},
	                                 {70, 76, 82, 86, -1, -1, -1},
	                                 {99, 101, 105, 108, -1, -1, -1}};
	// A group out of range leaves x and y unset. table_page can ignore the result only because its
	// loop stays within 0..112.
	if (g < 0 || g > 112) return 0;
	int c = g >= 95 ? 3 : g >= 63 ? 2 : g >= 30 ? 1 : 0;
	// Each spaced group at or before g pushes it one line further down; the -1 entries are
	// padding. Group 40 is row 10 of the second column, one more for the gap at 37, so y = 680 -
	// 18 * 11 = 482.
	int row = g - first[c];
	for (int s : spaced[c])
		if (s >= 0 && s <= g) row++;
	*x = column_x[c];
	*y = 680.0f - 18.0f * (float)row;
	return 1;
}

// Clears at most one flag per call, the one with the lowest index whatever the order of the
// clicks. With a limit of 5 and flags 3, 8, 20, 21, 22 and 40 set, 3 goes out. The array must have
// 200 entries.
int DATA_hold_limit(int* flags, int limit)
{
	int set = 0, lowest = -1;
	for (int i = 0; i < 200; i++) {
		if (!flags[i]) continue;
		if (lowest < 0) lowest = i;
		set++;
	}
	if (set <= limit) return 0;
	flags[lowest] = 0;
	return 1;
}

static void table_page()
{
	OGL_string(37, 380, mnw.win_dy - 40, stl.text[255], 9999, 100);
	for (int g = 0; g <= 112; g++) {
		float c, y;
		DATA_group_place(g, &c, &y);
		BTN_bool(c, y, &mnw.Binet[g], stl.text[533], 0);
		BTN_bool(c + 18, y, &mnw.Bdisk[g], stl.text[534], 0);
		BTN_bool(c + 36, y, &mnw.Bgraf[g], stl.text[535], 0);
		BTN_bool(c + 54, y, &mnw.Breal[g], stl.text[536], 0);
		if (g >= 100) OGL_number(37, c - 30, y, (float)g, 3, 0, 101);
		else OGL_number(37, c - 24, y, (float)g, 2, 0, 101);
		// Packs the position into one integer as x * 1000 + y: group 0 gives 128 * 1000 + 680 =
		// 128680. This holds while y stays within 0..999; the layout uses 14 to 680.
		in_out_dat(8, g, (int)(c + 68) * 1000 + (int)y);
	}
	// One flag per frame is enough: only one click comes in a frame.
	DATA_hold_limit(mnw.Bgraf, 5);
	DATA_hold_limit(mnw.Breal, 16);
	BTN_bool(780, 86, &mnw.Psumm[0], WIN_one_line(stl.text[113]), 0);
	BTN_bool(780, 68, &mnw.Psumm[1], WIN_one_line(stl.text[114]), 0);
	BTN_bool(780, 50, &mnw.Psumm[2], WIN_one_line(stl.text[115]), 0);
}

// ---------------------------------------------------------------- graph page

void DATA_graph_extent(float* t_min, float* t_max, float scale[5])
{
	*t_min = 9.9e9f;
	*t_max = 0.0f;
	// One scale serves all eight curves of a group, hidden ones included, so switching a curve off
	// does not rescale the others. Starting at 1 keeps graph_y from dividing by zero. With no
	// samples at all, t_min stays above t_max, which graph_page tests for.
	for (int k = 0; k < 5; k++) {
		scale[k] = 1.0f;
		for (int j = 0; j < 8; j++)
			for (int s = 0; s < RING; s++) {
				float v = grf_data[k][j][s];
				if (!has_value(v)) continue;
				if (grf_time[s] < *t_min) *t_min = grf_time[s];
				if (grf_time[s] > *t_max) *t_max = grf_time[s];
				if (std::fabs(v) > scale[k]) scale[k] = std::fabs(v);
			}
	}
}

int DATA_cursor_sample(float t)
{
	// Walks the ring from the entry after cntr round to cntr itself and keeps the last interval
	// that contains t. With times 10.0, 10.1 and 10.2, t = 10.15 gives the entry at 10.1. The
	// result is -1 when no interval contains t, as before the first sample.
	int b = -1;
	int newest = cntr >= 0 && cntr < RING ? cntr : 0;
	for (int i = 1; i <= RING; i++) {
		int s = (newest + i) % RING;
		if (grf_time[s] <= t && t <= grf_time[(s + 1) % RING]) b = s;
	}
	return b;
}

static float graph_x(float t)
{
	// t counts from the graph's left edge, not from the start of the recording. In a window 1024
	// wide, 2.5 s of a 5 s span lands at 512; times outside the span stick to the nearer edge.
	const dat_graph_state& g = DATA_graph;
	return held_f(g.x_lo + (g.x_hi - g.x_lo) * t / g.d_t, g.x_lo, g.x_hi);
}

static float graph_y(float v, float scale)
{
	// Maps -scale..scale onto the graph's height less 2 at either end, with zero at y_c. A zoom
	// above 1 can carry the result outside the graph, so graph_curves draws under scissors.
	const dat_graph_state& g = DATA_graph;
	return (g.y_lo + 2) + ((g.y_hi - 2) - (g.y_lo + 2)) * (v / scale * g.zoom + 1) / 2;
}

// Indexed by the curve's number within its group, both for the line and for its legend value, so
// that the two match.
static const int curve_colour[8] = {53, 58, 44, 43, 65, 45, 48, 63};

// The mouse beside the graph scrolls 10 s of graph time per second; over it, it sets the cursor.
static void graph_mouse()
{
	dat_graph_state& g = DATA_graph;
	if (mnw.my < g.y_lo || mnw.my > g.y_hi) return;
	float now = DATA_clock();
	// The first call, or a return after a second or more above or below the graph, gives a dt of
	// at least 1 and does not scroll; otherwise the whole pause would be added as one jump. A
	// frame of 0.05 s moves the graph by 0.5 s.
	float dt = g.last_time_set ? now - g.last_time : 9999.0f;
	g.last_time = now;
	g.last_time_set = 1;
	g.rel_time = held_f((mnw.mx - g.x_lo) / (g.x_hi - g.x_lo) * g.d_t, 0.0f, g.d_t);
	if (mnw.mx < g.x_lo && dt < 1.0f) g.left_time -= 10.0f * dt;
	if (mnw.mx > g.x_hi && dt < 1.0f) g.left_time += 10.0f * dt;
}

static void graph_time_scale()
{
	dat_graph_state& g = DATA_graph;
	BTN_frame1(9, graph_x(g.d_t / 2), 133, g.x_hi - g.x_lo + 20, 0);
	BTN_frame1(9, graph_x(g.d_t / 2), 118, g.x_hi - g.x_lo + 20, 0);
	// The marks leave out both ends: a span of 5 s gets 1, 2, 3 and 4.
	for (int s = 1; (float)s <= g.d_t - 1; s++)
		OGL_number(38, graph_x((float)s) - 15, 130, g.left_time + (float)s, 5, 0, 101);
	// The cursor's time stays on its scale bar even when the cursor lies beyond the graph's ends.
	float cx = std::min(std::max(graph_x(g.rel_time), g.x_lo + 15.0f), g.x_hi - 15.0f);
	OGL_number(38, cx - 15, 115, g.left_time + g.rel_time, 5, 1, 101);
}

static void graph_curves(const float scale[5])
{
	const dat_graph_state& g = DATA_graph;
	OGL_scissors(g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo);
	float t0 = g.left_time, t1 = g.left_time + g.d_t;
	for (int k = 0; k < 5; k++)
		for (int j = 0; j < 8; j++) {
			if (!g.show[k][j]) continue;
			for (int s = 0; s < RING; s++) {
				float v = grf_data[k][j][s];
				if (!has_value(v)) continue;
				int n = (s + 1) % RING;
				float ts = grf_time[s], tn = grf_time[n];
				// Both ends must lie in the shown span, so a segment crossing its edge is left
				// out. The test tn <= ts drops the ring's seam, where the newest entry is followed
				// by the oldest.
				if (ts < t0 || ts > t1 || tn < t0 || tn > t1 || tn <= ts) continue;
				OGL_line(curve_colour[j], 1.0f, graph_x(ts - t0), graph_y(v, scale[k]),
				         graph_x(tn - t0), graph_y(grf_data[k][j][n], scale[k]));
			}
		}
	OGL_scissors_end();
}

static void graph_legend(int b)
{
	dat_graph_state& gs = DATA_graph;
	// k counts the set flags in ascending order and picks grf_data[k]: with groups 3, 8 and 20
	// chosen, 8 is k = 1 and its box starts from x = 231. Stopping at 5 keeps k inside the
	// five-entry arrays.
	int k = 0;
	for (int g = 0; g < 200 && k < 5; g++) {
		if (!mnw.Bgraf[g]) continue;
		float x = 56.0f + 175.0f * (float)k;
		BTN_frame2(15, x - 8, 10, 128, 92, "");
		in_out_dat(5, g, (int)x);
		// With no sample under the cursor (b = -1) the frame and the group's labels are still
		// drawn, but no values or switches.
		for (int j = 0; b >= 0 && j < 8; j++) {
			float v = grf_data[k][j][b];
			if (!has_value(v)) continue;
			float yj = 85.0f - 10.0f * (float)j;
			// Switches alternate between the two sides, so those on one side stand 20 apart
			// although the values are 10 apart.
			BTN_bool(j % 2 == 0 ? x - 20 : x + 135, yj - 2, &gs.show[k][j], "", 0);
			OGL_number(curve_colour[j], x + 42, yj, v, 5, dec_needed(v), 101);
		}
		k++;
	}
}

static void graph_page()
{
	// The edges must be set first, since the mouse, scale and curve functions all read them from
	// DATA_graph.
	dat_graph_state& g = DATA_graph;
	g.x_lo = 10;
	g.x_hi = mnw.win_dx - 10;
	g.y_lo = 152;
	g.y_hi = mnw.win_dy - 62;
	g.y_c = (g.y_lo + g.y_hi) / 2;
	BTN_subwin(0, 15, g.x_lo, g.y_lo, g.x_hi - g.x_lo, g.y_hi - g.y_lo, "", nullptr, nullptr);

	float t_min, t_max, scale[5];
	DATA_graph_extent(&t_min, &t_max, scale);
	// Nothing graphed yet: the start field and the time marks give the times a user can use,
	// 0 to the span, rather than the extent's empty mark.
	if (t_min > t_max) t_min = t_max = 0.0f;
	graph_mouse();
	// The latest start that still fills the span: samples from 0 to 60 s with a 5 s span give 55.
	// A recording shorter than the span gives t_min, which pins the graph to its start.
	float last_left = std::fmax(t_min, t_max - g.d_t);
	g.left_time = held_f(g.left_time, t_min, last_left);
	BTN_flt_range(975, 80, &g.zoom, 3, 0, 1, 999, stl.text[281]);
	// 20 left of the zoom field's edge, so that its unit stays inside the window.
	BTN_flt_range(935, 30, &g.left_time, 5, 0, t_min, last_left, stl.text[282]);

	graph_time_scale();
	// Looked up after the mouse and the start field have both had their say on left_time, so that
	// the legend's values belong to the cursor line drawn in this frame.
	int b = DATA_cursor_sample(g.left_time + g.rel_time);
	OGL_line(40, 1.0f, g.x_lo, g.y_c, g.x_hi, g.y_c);
	OGL_line(40, 0.5f, graph_x(g.rel_time), g.y_lo, graph_x(g.rel_time), g.y_hi);
	graph_curves(scale);
	graph_legend(b);
}

// ---------------------------------------------------------------- network pages

void DATA_role_exclusion(int slot)
{
	// Slots 14 to 17 exclude one another as well as 9 to 13 and 18. Ticking 15 clears 9 to 14 and
	// 16 to 18; slots 0 to 8, 19 and 20 are unaffected by any choice.
	if ((slot >= 9 && slot <= 13) || slot == 18) {
		for (int m = 14; m <= 17; m++) net.use_ip[m] = 0;
	} else if (slot >= 14 && slot <= 17) {
		for (int i = 9; i <= 13; i++) net.use_ip[i] = 0;
		net.use_ip[18] = 0;
		for (int m = 14; m <= 17; m++)
			if (m != slot) net.use_ip[m] = 0;
	}
}

void DATA_clean_address(char* text)
{
	for (int k = 0; k < 16; k++) {
		char c = text[k];
		if (c != 0 && c != '.' && (c < '0' || c > '9')) text[k] = '.';
	}
	text[15] = 0;
}

void DATA_clean_port(char* text)
{
	// Packs the digits to the front in place, which works because n never passes k; "4a9b0"
	// becomes "490". The remainder is zeroed so that no old characters stay behind.
	int n = 0;
	for (int k = 0; k < 6 && text[k] != 0; k++)
		if (text[k] >= '0' && text[k] <= '9') text[n++] = text[k];
	for (int k = n; k < 6; k++) text[k] = 0;
}

static string role_of_slot(int slot)
{
	static const char* const masters[4] = {"external view", "external cockpit",
	                                       "external anything", "external IOS"};
	if (slot <= 8) return "a multiplayer in your multiplayer airplane " + std::to_string(slot + 1);
	if (slot <= 13) return "someone talking to an external monitor " + std::to_string(slot - 8);
	if (slot <= 17) return string("someone talking to a master machine, is ") + masters[slot - 14];
	if (slot == 18) return "someone talking to an IOS";
	if (slot == 19) return "someone talking to a motion platform";
	return "someone talking to a data output sender";
}

int DATA_reception_line(int slot, string* line)
{
	if (slot < 0 || slot > 20) return 0;
	// Slots 0 to 8 stand for aircraft 1 to 9, whose reception data is kept in flt; the other slots
	// keep theirs in net.
	float heard = slot <= 8 ? flt[slot + 1].last_time_rcvd : net.con_time[slot];
	int from = slot <= 8 ? flt[slot + 1].ip_from_int : net.con_ip_int[slot];
	float age = mnw.real_time - heard;
	// A time of 0 counts as nothing heard, and a line disappears once it is 30 s old. The negated
	// comparisons also reject a NaN. On 0 the caller's string is unchanged.
	if (!(heard > 0.0f) || !(age < 30.0f)) return 0;
	char address[32] = {};
	ip_int_to_str(from, address);
	char seconds[32];
	std::snprintf(seconds, sizeof seconds, " %4.1f", age);
	*line = "Got a transmission from " + role_of_slot(slot) + " from IP address " + address + " " +
	        seconds + " seconds ago.";
	return 1;
}

int DATA_own_port_line(int slot, string* line)
{
	if (!NET_slot_is_ourselves(slot)) return 0;
	*line = "This row names this machine and the simulator's own port " +
	        std::to_string(NET_listening_port()) +
	        ": what it sends comes back to this simulator and is not applied.";
	return 1;
}

// The role text and the second line of peer slot slot.
static void role_texts(int slot, string* role, string* second)
{
	*second = "";
	if (slot <= 8) *role = stl.text[266];
	else if (slot <= 12) *role = stl.text[267 + slot - 9];
	else *role = stl.text[271 + slot - 13];
	if (slot == 8) *second = stl.text[700];
	if (slot >= 13) *second = stl.text[701 + slot - 13];
}

static void peer_row(int i, float y)
{
	string role, second;
	role_texts(i, &role, &second);
	util_inet_string(y, role, second);
	// A row that is off hides its fields but keeps its texts, so they return when it is ticked
	// again. Adding 40 keeps the port fields' numbers apart from the address fields' 0 to 20.
	if (net.use_ip[i]) {
		BTN_enterstring(20, y, net.their_ip_str[i], 16, i, "");
		BTN_enterstring(130, y, net.their_port_str[i], 6, i + 40, "");
	}
	if (BTN_bool(185, y, &net.use_ip[i], stl.text[709], 0)) {
		DATA_role_exclusion(i);
		// Preferences of earlier versions hold a netmask as every unused slot's address; a row
		// ticked on with it starts empty, as a new one does.
		if (net.use_ip[i] && std::strcmp(net.their_ip_str[i], "255.255.255.0") == 0)
			net.their_ip_str[i][0] = 0;
	}
	// Runs on every frame after the entry fields, so the texts are already filtered when
	// network_page calls NET_re_init.
	DATA_clean_address(net.their_ip_str[i]);
	DATA_clean_port(net.their_port_str[i]);
	string own;
	// Under the role's lines, in red: the row's own notice that its datagrams come back here.
	if (DATA_own_port_line(i, &own)) OGL_string(51, 225, second.empty() ? y - 10 : y - 20, own, 900, 100);
}

static void network_page(int tab)
{
	float t = 0;
	BTN_subwin(34, 15, 200, 10, -1, 612, "", nullptr, &t);
	BTN_subwin(34, 15, -1, t, -1, -1, "", nullptr, nullptr);
	OGL_string(44, 20, 680, stl.text[256], 900, 100);
	OGL_string(44, 20, 670, stl.text[257], 900, 100);
	OGL_string(44, 20, 660, stl.text[258], 900, 100);
	char own[32] = {};
	ip_int_to_str(net.our_ip_int, own);
	OGL_string(43, 290, 660, own, 900, 100);

	int first = tab == 2 ? 0 : 9, last = tab == 2 ? 8 : 20;
	float y = 600;
	for (int i = first; i <= last; i++) {
		// Slots from 13 on carry a second line, so the rows after 13 are 40 apart: slot 13 stands
		// at 520 and slot 20 at 240.
		if (i > first) y -= i >= 14 ? 40 : 20;
		peer_row(i, y);
	}
	if (tab == 2) {
		BTN_bool(185, 50, &net.auto_set_mp, "auto-set multiplayer IP addresses|", 0);
		static const float digit_x[4] = {14, 60, 106, 152};
		for (int k = 0; net.auto_set_mp && k < 4; k++)
			BTN_int_range(digit_x[k], 20, &net.mp_dig[k], 3, 0, 255, "");
	} else if (net.use_ip[19] || net.use_ip[20]) {
		BTN_flt_range(100, 50, &net.data_rate, 2, 0, 1, 50, stl.text[116]);
	}
	for (int i = first; i <= last; i++) {
		string line;
		if (DATA_reception_line(i, &line))
			OGL_string(52, 215, 140 - 10 * (float)(i - first), line, 900, 100);
	}
	// Edited addresses, ports and slot switches take effect at once.
	NET_re_init();
	// Evaluated after the rows, so unticking the last of slots 14 to 17 takes update_type from 2
	// back to 0 in the same frame.
	int master = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
	if (!master && flt[0].update_type == 2) flt[0].update_type = 0;
}

// ---------------------------------------------------------------- the window

void manage_dat()
{
	if (!graph_shown_set) DATA_graph_reset();
	BTN_fillwin(1, 1);
	static const int tab_text[4] = {8, 372, 373, 263};
	// The tabs come before the switch, so that a click on one already decides which page is drawn
	// in this frame.
	for (int t = 0; t < 4; t++) BTN_tab(t, 0, &stg.datW_tab, stl.text[tab_text[t]]);
	switch (stg.datW_tab) {
	case 0: table_page(); break;
	case 1: graph_page(); break;
	case 2:
	case 3: network_page(stg.datW_tab); break;
	default: break;  // a tab number from elsewhere that no page has: nothing more to draw
	}
}
