// The ATC menu over the view: the main page of what the pilot can say and the list pages of
// airports and navaids to pick from.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "atc/ATC_MENU.h"
#include "atc/DO_ATC.h"
#include "devices/HL_SPEECH.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "shell/hl_shell.h"

using std::string;

// Draws the ATC menu, follows the mouse over its rows and turns a pick into a plan change, a
// spoken line or a controller request. Drawing the main page rebuilds the shared stat and rows
// arrays, and a pick reads stat as the last drawing left it, so a layout has to come before a
// useful pick. Some main rows set atc.menu_level, which makes the next call show a list page;
// there the entries are rebuilt on each call and the selected cell gives the index. Rows run
// downwards from y2_text, 10 units apart.
static const float x1_text = 5, atc_size_x = 170, atc_size_y = 10;
static float y2_text = 0;
static bool y2_set = false;
static int stat[30];
static string rows[30];
static float omx = -9999, omy = -9999;

static string tail()
{
	// The array may be full to its last byte with no terminator, so its size bounds the length.
	return string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum));
}

static bool local_towered()
{
	int a = msc.loc_apt_wrl;
	// The local airport index can lie outside the database, negative included; that counts as
	// untowered instead of being used as a subscript.
	return a >= 0 && a < (int)vec_apt.size() && vec_apt[a].atc_twr;
}

static string checkin_text()
{
	string t = tail(), dest = ATC_apt_name(atc.plan_apt_wrl);
	// A hand-off sets the phase before the pilot answers, so the greeting names the station just
	// handed to: 4 departure, 5 centre, 6 approach, 7 tower, 9 ground.
	switch (atc.plan_phase) {
	case 4: return ATC_apt_name(msc.loc_apt_wrl) + " departure " + t + " with you.";
	case 5: return "Center, " + t + " with you.";
	case 6: return dest + " approach " + t + " with you inbound.";
	case 7: return dest + " tower " + t + " with you inbound.";
	case 9: return dest + " ground " + t + " clear active.";
	default: return t + " with you.";
	}
}

void ATC_menu_layout()
{
	string t = tail(), local = ATC_apt_name(msc.loc_apt_wrl);
	bool ground = flt[0].onground_all, air = !ground;
	bool ground_twr = ground && local_towered();
	for (int r = 0; r < 30; r++) {
		stat[r] = 0;
		rows[r].clear();
	}
	auto row = [](int r, const string& text, int state) {
		rows[r] = text;
		stat[r] = state;
	};
	row(0, "File flight plan", fpl.onfile ? 0 : 2);
	row(1, "Amend flight plan", fpl.onfile ? 1 : 0);
	row(2, "Get ATIS...", 1);
	row(3, "Get AWOS...", 1);
	row(5, t + " would like to pick up my flight plan.", fpl.onfile && !fpl.activated ? 2 : 0);
	row(6, t + " would like to close my flight plan.", fpl.onfile && fpl.activated ? 1 : 0);
	row(7, checkin_text(), atc.waiting_new_frq ? (fpl.onfile ? 2 : 1) : 0);
	row(8, t + " say again please.", stl.verbal_string.empty() ? 0 : 1);
	// Taxi and take-off need an aircraft on the ground at a towered field. They are highlighted
	// only in phase 3, when a filed flight has its clearance and has yet to leave.
	int taxi = ground_twr ? (fpl.onfile && atc.plan_phase == 3 ? 2 : 1) : 0;
	row(10, t + " request taxi to active " + local, taxi);
	row(11, t + " request take off " + local, taxi);
	row(12, t + " request vectors...", air);
	row(13, t + " request landing...", air);
	row(14, t + " request I L S...", air);
	row(15, t + " request localizer...", air);
	row(16, t + " request precision approach radar approach...", air);
	row(18, t + " Wind check please!", 1);
	row(19, t + " Altimeter setting please!", 1);
	row(20, t + " Going missed approach.", air);
	row(21, t + " DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!", air);
	row(23, t + " request vectors to carrier!", 1);
	row(24, t + " request vectors to frigate!", 1);
	row(25, t + " request vectors to tanker!", 1);
	row(26, t + " request you bring the lites up please!", 1);
	row(27, t + " request you bring the lites down please!", 1);
}

int ATC_menu_state(int r)
{
	return r >= 0 && r < 30 ? stat[r] : 0;
}

const string& ATC_menu_text(int r)
{
	// A static empty string gives the returned reference something lasting to point to when r is
	// out of range.
	static const string none;
	return r >= 0 && r < 30 ? rows[r] : none;
}

int use_apt(int index)
{
	if (index < 0 || index >= (int)vec_apt.size() || !vec_apt[index].inreg) return 0;
	bool twr = vec_apt[index].atc_twr;
	// Levels 1 and 2 split the airports into towered and untowered, 3 takes both, and 4 takes the
	// towered ones again.
	switch (atc.menu_level) {
	case 1: return twr;
	case 2: return !twr;
	case 3: return 1;
	case 4: return twr;
	default: return 0;
	}
}

std::vector<int> ATC_menu_entries()
{
	std::vector<int> out;
	if (atc.menu_level >= 1 && atc.menu_level <= 4) {
		for (size_t i = 0; i < vec_apt.size(); i++)
			if (use_apt((int)i)) out.push_back((int)i);
	} else if (atc.menu_level >= 5 && atc.menu_level <= 7) {
		// Levels 5, 6 and 7 list navaids of type 4, 5 and 6.
		int type = atc.menu_level - 1;
		for (size_t i = 0; i < vec_nav.size(); i++)
			if (vec_nav[i].inreg && vec_nav[i].type == type) out.push_back((int)i);
	}
	return out;
}

// What a list entry shows: its name cut to the column (8 characters on the radar page).
string ATC_menu_entry_label(int index)
{
	string name = atc.menu_level <= 4 ? ATC_apt_name(index)
	                                  : (index >= 0 && index < (int)vec_nav.size() ? vec_nav[index].nav_name : "");
	// 170 / 6 - 1 is 27.3, cut to 27 characters, so a long name stops short of the next column.
	return name.substr(0, atc.menu_level == 7 ? 8 : (size_t)(atc_size_x / 6 - 1));
}

static void close_menu()
{
	atc.menu_up = 0;
}

static void clear_plan_for_request(int level)
{
	atc.menu_level = level;
	// The filed plan is dropped as soon as the list page opens, before an entry is picked.
	fpl.activated = fpl.onfile = atc.vectors_in_progress = 0;
}

static void pick_main_row(int r)
{
	// A row that was hidden at the last layout only closes the menu, whatever its number.
	if (stat[r] == 0) {
		close_menu();
		return;
	}
	string local = ATC_apt_name(msc.loc_apt_wrl), t = tail();
	switch (r) {
	case 0: {
		close_menu();
		int a = msc.loc_apt_wrl;
		// Zeroing first removes what is left of a longer old identifier, since at most 4
		// characters are copied over it.
		std::memset(fpl.dep_id_str, 0, sizeof fpl.dep_id_str);
		if (a >= 0 && a < (int)vec_apt.size())
			std::memcpy(fpl.dep_id_str, vec_apt[a].apt_id, strnlen(vec_apt[a].apt_id, 4));
		MACIBM_startwind(24, "fram ATC");
		break;
	}
	case 1: close_menu(); MACIBM_startwind(24, "fram ATC"); break;
	case 2: atc.menu_level = 1; break;
	case 3: atc.menu_level = 2; break;
	case 5:
		close_menu();
		fpl.activated = 1;
		atc.plan_phase = 0;
		break;
	case 6:
		close_menu();
		fpl.onfile = fpl.activated = 0;
		atc.vectors_in_progress = 0;
		SPEECH_speakstring(t + " flight plan closed. Squawk 1 2 0 0. Good day.", 1);
		break;
	case 7:
		close_menu();
		// Cleared before handle_plan, because that call can hand the flight on at once and set the
		// flag again.
		atc.waiting_new_frq = 0;
		handle_plan(1);
		break;
	case 8: close_menu(); SPEECH_speakstring(stl.verbal_string, 1); break;
	case 10:
	case 11:
		close_menu();
		atc.vectors_in_progress = 0;
		controller_respond((r == 10 ? "request TAX" : "request TAK") + local);
		break;
	// Row 12 opens level 3 and row 16 level 7. The menu stays up, as the request is only sent once
	// an entry is picked.
	case 12: case 13: case 14: case 15: case 16: clear_plan_for_request(r - 9); break;
	case 18: close_menu(); controller_respond("WIN"); break;
	case 19: close_menu(); controller_respond("ALT"); break;
	case 20: close_menu(); controller_respond("MIS"); break;
	case 21: close_menu(); controller_respond("DEC"); break;
	case 23: close_menu(); controller_respond("CAR"); break;
	case 24: close_menu(); controller_respond("FRI"); break;
	case 25: close_menu(); controller_respond("TAN"); break;
	case 26: close_menu(); controller_respond("BRI"); break;
	case 27: close_menu(); controller_respond("DIM"); break;
	default: close_menu(); break;
	}
}

static void pick_list_entry(const std::vector<int>& entries)
{
	// This lowers menu_up only; menu_level keeps its value and still decides below what the entry
	// means.
	close_menu();
	// Entries fill columns of 30 from the top, so column 1, row 4 is entry 34. A cell past the
	// last entry does nothing more.
	size_t k = (size_t)(atc.sel_i * 30 + atc.sel_j);
	if (k >= entries.size()) return;
	int e = entries[k];
	static const char* const keys[8] = {"", "", "", "request VEC", "request LAN", "request ILS", "request LOC", "request PAR"};
	if (atc.menu_level <= 2) get_ATIS(e);
	else if (atc.menu_level <= 4) controller_respond(keys[atc.menu_level] + vec_apt[e].apt_name);
	else controller_respond(keys[atc.menu_level] + vec_nav[e].nav_name);
}

// The menu's own dark box, solid, from the left edge to width w and down to row `last`: the
// view, the panel and the HUD under it would stand across its rows.
static void backing(float w, int last)
{
	float x1 = 2.0f, x2 = std::min(3.0f + w + 2.0f, 1022.0f);
	// y falls from row to row: with last = 5 the box reaches from 10 above y2_text to 54 below it.
	float y1 = y2_text - 4.0f - atc_size_y * (float)last, y2 = y2_text + 10.0f;
	OGL_fillrect(15, 1.0f, x1, y1, x2 - x1, y2 - y1);
	GLR_frame_keep(GLR_FRAME_COVER, x1, y1, x2 - x1, y2 - y1, 0.0f);
}

void plot_atc_options(int select)
{
	if (!y2_set) {
		y2_text = mnw.y_off + 737;
		y2_set = true;
	}
	// The mouse takes over the selection only when it has moved, so a selection set elsewhere
	// stands while it rests. The far-off start values make the first call read the mouse.
	if (std::fabs(mnw.mx - omx) > 0.5f || std::fabs(mnw.my - omy) > 0.5f) {
		omx = mnw.mx;
		omy = mnw.my;
		atc.sel_i = (int)((mnw.mx - x1_text) / atc_size_x);
		// The 7 centres the hit area on the text: a mouse 30 below y2_text gives 37 / 10, row 3.
		atc.sel_j = (int)((y2_text - mnw.my + 7) / atc_size_y);
	}
	atc.sel_j = std::clamp(atc.sel_j, 0, 29);
	if (atc.menu_level == 0) {
		// The pick comes before the layout, so it is judged by the states that were on screen.
		if (select) {
			pick_main_row(atc.sel_j);
			return;
		}
		ATC_menu_layout();
		int last = 0;
		float w = 340.0f;
		for (int r = 0; r < 30; r++)
			if (stat[r] > 0) last = r, w = std::max(w, str_dx(rows[r]) + 2.0f);
		backing(w + 2.0f, std::max(last, atc.sel_j));  // the selection's frame stands on it too
		for (int r = 0; r < 30; r++)
			if (stat[r] > 0) OGL_string(stat[r] == 2 ? 69 : 40, x1_text, y2_text - atc_size_y * r, rows[r], 9999, 100);
		OGL_framerect(stat[atc.sel_j] == 2 ? 69 : 40, 1, 3, y2_text - 2 - atc_size_y * atc.sel_j, 340, atc_size_y);
		return;
	}
	atc.sel_i = std::clamp(atc.sel_i, 0, 5);
	std::vector<int> entries = ATC_menu_entries();
	if (select) {
		pick_list_entry(entries);
		return;
	}
	// Rounds up to whole columns: 30 entries need 1, 31 give 60 / 30 = 2. An empty list still gets
	// one column.
	int n = (int)entries.size(), cols = std::clamp((n + 29) / 30, 1, 6);
	backing(atc_size_x * (float)std::max(cols, atc.sel_i + 1), std::max(std::clamp(n, 1, 30) - 1, atc.sel_j));
	OGL_framerect(40, 1, 3 + atc_size_x * atc.sel_i, y2_text - 2 - atc_size_y * atc.sel_j, 168, atc_size_y);
	for (size_t k = 0; k < entries.size(); k++)
		OGL_string(40, x1_text + atc_size_x * (float)(k / 30), y2_text - atc_size_y * (float)(k % 30),
		           ATC_menu_entry_label(entries[k]), 9999, 100);
}
