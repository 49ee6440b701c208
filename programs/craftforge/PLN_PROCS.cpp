// Craftforge's frame: the modified flags, the window frame and its tabs, the dispatch to the
// windows, the recomputation that ends every frame, the label helpers and the aircraft view.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/ACF_geo.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "flight/DEF_angles.h"
#include "framework/hl_alert.h"
#include "framework/hl_user_path.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_body.h"
#include "programs/craftforge/pln_panel.h"
#include "programs/craftforge/pln_windows.h"
#include "render/plane_draw.h"
#include "shell/hl_shell.h"

static craftforge::stg_struct& cs = craftforge::stg;

// ---------------------------------------------------------------- labels

// The three parts of a label: name before the last '|', unit up to the last '{', help after.
static void label_split(const string& label, string* name, string* unit, string* help)
{
	const size_t bar = label.rfind('|');
	const size_t brace = label.rfind('{');
	const size_t name_end = bar == string::npos ? (brace == string::npos ? label.size() : brace) : bar;
	*name = label.substr(0, name_end);
	*unit = "";
	*help = "";
	if (bar != string::npos)
		*unit = label.substr(bar + 1, (brace != string::npos && brace > bar ? brace : label.size()) - bar - 1);
	if (brace != string::npos && brace + 2 <= label.size()) *help = label.substr(brace + 2);
	// The unit ends before the blank that leads into " { ".
	while (!unit->empty() && unit->back() == ' ') unit->pop_back();
	if (bar == string::npos)
		while (!name->empty() && name->back() == ' ') name->pop_back();
}

void label_part(string label, string* out, int keep_name, int keep_unit)
{
	string name, unit, help;
	label_split(label, &name, &unit, &help);
	*out = (keep_name ? name : "") + "|" + (keep_unit ? unit : "") + " { " + help;
}

char* xyz_name(string label, char axis)
{
	// Its own buffer, not the shared text buffer: a field's label stays whole while the next
	// label is built.
	static char buf[500];
	string name, unit, help;
	label_split(label, &name, &unit, &help);
	string s = name + "|" + unit + " { ";
	if (axis == 'x') s += "This is how far to the side of the reference point the ";
	if (axis == 'y') s += "This is how far above the reference point the ";
	if (axis == 'z') s += "This is how far behind the reference point the ";
	s += help;
	s += " is. The reference point may be any point on the aircraft, but you have to use the SAME "
	     "reference point for ALL the data you enter on the aircraft. The nose of the aircraft is a "
	     "typical reference point.";
	std::snprintf(buf, sizeof buf, "%s", s.c_str());  // cut at the buffer's end
	return buf;
}

// ---------------------------------------------------------------- frame

int* CF_window_tabs(int window, int texts[8])
{
	for (int i = 0; i < 8; i++) texts[i] = -1;
	struct row { int window; int* tab; int texts[8]; };
	const row rows[] = {
	    {601, &cs.limsW_tab, {700, 701, -1}},
	    {604, &cs.engnW_tab, {702, 703, 704, -1}},
	    {607, &cs.wingW_tab, {705, 706, 707, 708, 709, 710, 711, -1}},
	    {608, &cs.addiW_tab, {712, 713, 714, 715, 716, 717, 718, 719}},
	    {609, &cs.pylnW_tab, {720, 721, -1}},
	    {612, &cs.bodyW_tab, {722, 723, 724, 725, 726, 727, 728, 729}},
	    {613, &cs.naceW_tab, {730, 731, 732, 733, 734, 735, 736, 737}},
	    {614, &cs.fairW_tab, {423, 457, 460, 463, 501, 502, -1}},
	    {618, &cs.gearW_tab, {738, 739, -1}},
	    {900, &cs.foilW_tab, {740, 741, 742, -1}},
	    {905, &cs.astbW_tab, {349, 504, -1}},
	    {907, &cs.wdefW_tab, {743, 744, -1}},
	    {908, &cs.wbldW_tab, {745, 746, 747, 748, -1}},
	};
	for (const row& r : rows) {
		if (r.window != window) continue;
		for (int i = 0; i < 8 && r.texts[i] != -1; i++) texts[i] = r.texts[i];
		return r.tab;
	}
	return nullptr;
}

void CF_mark_modified()
{
	if (!mnw.mouse_clicked || mnw.top_win == 0) return;
	if (mnw.top_win == 908) cs.wpn_mod = 1;
	else cs.acf_mod = 1;
}

void CF_recompute()
{
	flt[0].swdi_rat = 0.0f;
	update_def_angles(0);
	load_plane_geo(0, 0, 0, 0);
	update_plane_specs();
}

void CF_spin_step()
{
	if (cs.rotate >= cs.rotate_max) return;
	cs.rotate += mnw.prd_FM * 60.0f;
	auto wrap = [](float a) {
		a = std::fmod(a, 360.0f);
		return a < 0.0f ? a + 360.0f : a;
	};
	flt[0].the = 0.0f;
	flt[0].psi = wrap(270.0f - cs.rotate);
	flt[0].phi = wrap(-cs.rotate);
}

// The backdrop picture at half opacity across the full width, centred at height 375.
static void CF_backdrop()
{
	const int t = 498;
	const float dx = ren.tex_dx_vis[t], dy = ren.tex_dy_vis[t];
	if (dx <= 0.0f || dy <= 0.0f) return;
	const float h = 1024.0f * dy / dx;
	const float s2 = dx / std::fmax(ren.tex_dx_tot[t], 1.0f), t2 = dy / std::fmax(ren.tex_dy_tot[t], 1.0f);
	const float y1 = 375.0f - h * 0.5f, y2 = 375.0f + h * 0.5f;
	OGL_2dquad(t, 38, 0.5f, 0, y1, 0, 0, 0, y2, 0, t2, 1024, y2, s2, t2, 1024, y1, s2, 0, 1, 5);
	glDisable(GL_TEXTURE_2D);  // as after a tracing picture: the aircraft sets its own
}

// A text cut from its front until it fits the width, led by spaced dots (three points set
// letter to letter read as a bar in this font): a long path keeps its end, the aircraft's
// folder and file name.
static string CF_fit_end(const string& text, float width)
{
	if (str_dx(text) <= width) return text;
	const string lead = ". . . ";
	size_t from = 0;
	while (from < text.size() && str_dx(lead + text.substr(from)) > width) from++;
	return lead + text.substr(from);
}

static void CF_aircraft_view()
{
	const float x1 = 10.0f, y1 = 30.0f, x2 = mnw.win_dx - 10.0f, y2 = mnw.win_dy - 30.0f;
	// The frame's art reaches 14 units below the box it is given: raised by that much, its
	// lower edge stands at y1 and the status line and picture buttons below it stay clear.
	BTN_frame2(15, x1, y1 + 14.0f, x2 - x1, y2 - y1 - 14.0f, "");
	string line;
	stl_sprint(&line, stl.text[314], veh[0].the_eqlbm, veh[0].h_eqlbm);
	OGL_string(38, 20.0f, 12.0f, line, 9999.0f, 100);
	// The path ends a space before the picture buttons to its right.
	const float path_end = mnw.win_dx - 260.0f - str_dx(stl.text[315]) * 0.5f - 20.0f;
	OGL_string(38, 420.0f, 12.0f,
	           CF_fit_end(path_for_user(string(veh[0].path, strnlen(veh[0].path, 500))), path_end - 420.0f), 9999.0f,
	           100);
	if (BTN_action(mnw.win_dx - 260.0f, 15.0f, 0, 0, stl.text[315])) cs.has_t_pln_totl_any = 0;
	if (BTN_action(mnw.win_dx - 110.0f, 15.0f, 0, 0, stl.text[316])) {
		string name, path;
		if (dialog_opensave(998, CF_IMG_KIND, &name, &path)) cs.has_t_pln_totl_any = CF_load_picture(498, path);
	}
	CF_spin_step();
	if (cs.has_t_pln_totl_any) CF_backdrop();
	plot_plane_2D(x1, y1, x2, y2, 0);
}

void APPLICATION_update()
{
	CF_mark_modified();
	const int win = mnw.top_win;
	int texts[8];
	int* tab = CF_window_tabs(win, texts);
	OGL_plot_background();
	BTN_fillwin(1, tab && win != 602 ? 1 : 19);
	if (tab) {
		// Each window's tab within its own tabs.
		int last = 0;
		while (last < 7 && texts[last + 1] != -1) last++;
		if (*tab < 0 || *tab > last) *tab = 0;
		for (int i = 0; i < 8; i++)
			if (texts[i] != -1 && BTN_tab(i, 0, tab, stl.text[texts[i]])) UNDO_PurgeUndo();
	}
	// The windows that stack their number fields 30 apart draw them tight (their arrows would
	// meet); the others keep plain fields.
	BTN_tight_fields(win == 601 || win == 604 || win == 616 || win == 618 || win == 620 || win == 905 || win == 908);
	switch (win) {
	case 611: BODY_update(44, 20, 18); break;
	case 612: BODY_update(45 + cs.bodyW_tab, 12, 18); break;
	case 613: BODY_update(53 + cs.naceW_tab, 12, 18); break;
	case 614: BODY_update(61 + cs.fairW_tab, 8, 10); break;
	case 602: PANEL_update(); break;
	case 908:
		if (cs.wbldW_tab == 3) BODY_update(CF_WPN_SLOT, 12, 18);
		else CF_param_window(win);
		break;
	default: CF_param_window(win); break;
	}
	BTN_tight_fields(0);
	CF_recompute();
	if (win == 0) CF_aircraft_view();
}
