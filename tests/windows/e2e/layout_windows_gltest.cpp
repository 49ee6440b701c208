// Every window of the simulator, each of its tabs, drawn once under the whole simulator with the
// text routines recording what they place: no two texts may cover each other and every text must
// lie inside its window. The glyphs are measured by their ink in the installed font sheet, so two
// labels whose cells merely touch pass, and a text clipped by a scissor box counts only where it
// shows. The places where a text is meant to lie over another are listed with their reason.
// The widgets also record the frames texts live in: no text may cross the edge of a panel, a
// push button, a check box or a slider's foot, nor lie under one drawn after it, and the map's
// distance scale may mark only distances on the map's picture.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// A window and the tab variable that picks its pages (null for a window of one page).
struct window_case {
	int window;
	int* tab;
	int tabs;
};

// Ink of a glyph inside its 8 x 11 cell of the font sheet: columns x0..x1, rows y0..y1 from the
// cell's foot (empty when x1 < x0).
struct ink_box {
	int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

struct box {
	float x0, y0, x1, y1;  // window pixels, inclusive edges
};

std::vector<ink_box> g_ink;  // by glyph index of fonts 100 to 102

// Reads the font sheet's alpha and finds the ink of each of its glyph cells.
bool read_font_ink(const std::string& sheet)
{
	png_image im{};
	im.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&im, sheet.c_str())) return false;
	im.format = PNG_FORMAT_GA;
	std::vector<unsigned char> ga(PNG_IMAGE_SIZE(im));
	if (!png_image_finish_read(&im, nullptr, ga.data(), 0, nullptr)) return false;
	int w = (int)im.width, h = (int)im.height;
	// The sheet is uploaded from its foot: texture row t is picture row h - 1 - t.
	auto alpha = [&](int s, int t) { return ga[((size_t)(h - 1 - t) * w + s) * 2 + 1]; };
	g_ink.assign(126, ink_box{});
	for (int i = 0; i < 126; i++) {
		int s0 = (i % 21) * 8, t0 = (i / 21) * 11;
		ink_box b;
		b.x0 = 99, b.y0 = 99;
		for (int t = 0; t < 11; t++)
			for (int s = 0; s < 8; s++)
				if (t0 + t < h && s0 + s < w && alpha(s0 + s, t0 + t) > 40) {
					b.x0 = std::min(b.x0, s), b.x1 = std::max(b.x1, s);
					b.y0 = std::min(b.y0, t), b.y1 = std::max(b.y1, t);
				}
		g_ink[i] = b.x1 < 0 ? ink_box{} : b;
	}
	return true;
}

// The ink boxes of a recorded text, cut to its scissor box; glyphs without ink are left out.
std::vector<box> ink_of(const glr_text& t)
{
	std::vector<box> out;
	for (size_t k = 0; k < t.codes.size(); k++) {
		const float* c = &t.cells[4 * k];
		box b;
		if (t.charset >= 100 && t.charset <= 102) {
			int i = OGL_glyph_index(t.codes[k]);
			if (i < 0 || i >= (int)g_ink.size() || g_ink[i].x1 < 0) continue;
			float sx = c[2] / 8.0f, sy = c[3] / 11.0f;
			b = {c[0] + g_ink[i].x0 * sx, c[1] + g_ink[i].y0 * sy, c[0] + (g_ink[i].x1 + 1) * sx - 1.0f,
			     c[1] + (g_ink[i].y1 + 1) * sy - 1.0f};
		} else {
			b = {c[0], c[1], c[0] + c[2] - 1.0f, c[1] + c[3] - 1.0f};
		}
		if (t.scissor) {
			b.x0 = std::max(b.x0, t.clip[0]), b.y0 = std::max(b.y0, t.clip[1]);
			b.x1 = std::min(b.x1, t.clip[0] + t.clip[2] - 1.0f);
			b.y1 = std::min(b.y1, t.clip[1] + t.clip[3] - 1.0f);
			if (b.x1 < b.x0 || b.y1 < b.y0) continue;
		}
		out.push_back(b);
	}
	return out;
}

// Two texts on one line need the gap of a space between their ink to read as two: letters of one
// word stand one or two empty columns apart, a space adds its 4-pixel advance, so a gap of three
// empty columns or less reads as one word ("useExternal"). Texts on lines of their own need no gap.
bool boxes_meet(const std::vector<box>& a, const std::vector<box>& b)
{
	const float gap = 4.0f;
	for (const box& p : a)
		for (const box& q : b)
			if (p.x0 <= q.x1 + gap && q.x0 <= p.x1 + gap && p.y0 <= q.y1 && q.y0 <= p.y1) return true;
	return false;
}

// A text drawn twice a pixel or two apart is a shadow under its label, not a collision.
bool is_shadow(const glr_text& a, const glr_text& b)
{
	if (a.text != b.text || a.cells.empty() || b.cells.empty()) return false;
	return std::abs(a.cells[0] - b.cells[0]) <= 2.0f && std::abs(a.cells[1] - b.cells[1]) <= 2.0f;
}

// Texts meant to lie over others, with the reason.
struct allowed_overlap {
	int window;
	const char* a;  // a text (the whole text), or "" for any text
	const char* b;
	int on_map;     // 1: only where both texts are drawn inside the map's clip box
	const char* why;
};
const allowed_overlap kAllowed[] = {
    // The map windows write each station's name and frequency at the station itself, inside the
    // map's clip box: where stations crowd at the chosen scale their labels cover each other, and
    // moving a label off its station would point at the wrong place. The pilot zooms in to part them.
    {16, "", "", 1, "station labels stand at their stations"},
    {19, "", "", 1, "station labels stand at their stations"},
    {23, "", "", 1, "station labels stand at their stations"},
    // The logbook writes a date as three two-digit numbers with dashes set letter to letter, so
    // that it reads as one word ("26-12-16").
    {20, "-", "", 0, "a date's dashes stand between its numbers"},
};

bool allowed(int window, const glr_text& ta, const glr_text& tb)
{
	const std::string &a = ta.text, &b = tb.text;
	for (const allowed_overlap& o : kAllowed) {
		if (o.window != window) continue;
		if (o.on_map && !(ta.scissor && tb.scissor)) continue;
		auto fits = [](const char* want, const std::string& got) { return !*want || got == want; };
		if ((fits(o.a, a) && fits(o.b, b)) || (fits(o.a, b) && fits(o.b, a))) return true;
	}
	return false;
}

std::vector<std::string> g_problems;

bool meets(const box& a, const box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool within(const box& a, const box& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

bool any_meets(const std::vector<box>& ink, const box& b)
{
	for (const box& g : ink)
		if (meets(g, b)) return true;
	return false;
}

bool all_within(const std::vector<box>& ink, const box& b)
{
	for (const box& g : ink)
		if (!within(g, b)) return false;
	return true;
}

// What a frame covers (inclusive edges) and what lies inside its border line.
box outer_of(const glr_frame& f) { return {f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f}; }
box inner_of(const glr_frame& f)
{
	box o = outer_of(f);
	return {o.x0 + f.edge, o.y0 + f.edge, o.x1 - f.edge, o.y1 - f.edge};
}

// A slider writes its value over its trough's top edge by design; a scale drawn under the
// trough must clear the border line at its foot, or the line strikes its numbers through.
void check_slider_foot(const char* where, const glr_frame& f, const std::vector<glr_text>& texts,
                       const std::vector<std::vector<box>>& ink)
{
	box o = outer_of(f);
	box foot{o.x0, o.y0, o.x1, o.y0 + f.edge - 1.0f};
	for (size_t i = 0; i < texts.size(); i++)
		if (any_meets(ink[i], foot))
			g_problems.push_back(std::string(where) + "\"" + texts[i].text + "\" is struck by a slider's foot");
}

// A panel or a push button is opaque: a text on it must lie wholly inside its border and be
// drawn after it; a text it was drawn over is hidden, and one across its border is cut by it.
void check_frames(const char* where, const std::vector<glr_text>& texts,
                  const std::vector<std::vector<box>>& ink)
{
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind == GLR_FRAME_SLIDER) {
			check_slider_foot(where, f, texts, ink);
			continue;
		}
		if (f.kind == GLR_FRAME_MAP || f.kind == GLR_FRAME_COVER) continue;
		const char* what = f.kind == GLR_FRAME_PANEL ? "panel" : "button";
		box o = outer_of(f), in = inner_of(f);
		for (size_t i = 0; i < texts.size(); i++) {
			if (ink[i].empty() || !any_meets(ink[i], o)) continue;
			std::string problem;
			if (i < f.texts_before) problem = "is covered by a " + std::string(what) + " drawn after it";
			else if (!all_within(ink[i], in)) problem = "crosses the edge of a " + std::string(what);
			if (problem.empty()) continue;
			char at[64];
			std::snprintf(at, sizeof at, " at (%.0f, %.0f)", f.box[0], f.box[1]);
			g_problems.push_back(std::string(where) + "\"" + texts[i].text + "\" " + problem + at);
		}
	}
}

// The map's distance scale marks distances on the map's picture: each number drawn in the
// map's clip after the map kept the band a row of numbers marks must stand in that band, or it
// marks a distance where no map is drawn.
void check_map_scale(const char* where, const std::vector<glr_text>& texts,
                     const std::vector<std::vector<box>>& ink)
{
	const std::vector<glr_frame>& frames = GLR_frames();
	for (size_t k = 0; k < frames.size(); k++) {
		const glr_frame& f = frames[k];
		if (f.kind != GLR_FRAME_MAP) continue;
		size_t end = k + 1 < frames.size() ? frames[k + 1].texts_before : texts.size();
		box band = outer_of(f);
		for (size_t i = f.texts_before; i < end; i++) {
			const glr_text& t = texts[i];
			if (!t.scissor || ink[i].empty()) continue;
			box clip{t.clip[0] - 1.0f, t.clip[1] - 1.0f, t.clip[0] + t.clip[2], t.clip[1] + t.clip[3]};
			if (!within(band, clip) || all_within(ink[i], band)) continue;
			g_problems.push_back(std::string(where) + "\"" + t.text + "\" marks a distance off the map's picture");
		}
	}
}

// A cover laid over the map hides the glyphs drawn before it under it: only what shows counts.
void hide_covered(const std::vector<glr_text>& texts, std::vector<std::vector<box>>& ink)
{
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind != GLR_FRAME_COVER) continue;
		box c = outer_of(f);
		for (size_t i = 0; i < f.texts_before && i < texts.size(); i++)
			ink[i].erase(std::remove_if(ink[i].begin(), ink[i].end(), [&](const box& g) { return meets(g, c); }),
			             ink[i].end());
	}
}

// Draws the open window once with the text recording on and lists what collides or leaves it.
void check_window(int window, int tab)
{
	GLR_text_record_start();
	EVENT_window_proc[window]();
	GLR_text_record_stop();
	const std::vector<glr_text>& texts = GLR_texts();
	char where[64];
	std::snprintf(where, sizeof where, "window %d tab %d: ", window, tab);
	std::vector<std::vector<box>> ink;
	for (const glr_text& t : texts) ink.push_back(ink_of(t));
	hide_covered(texts, ink);
	for (size_t i = 0; i < texts.size(); i++) {
		const glr_text& t = texts[i];
		for (const box& b : ink[i])
			if (b.x0 < t.win[0] || b.y0 < t.win[1] || b.x1 > t.win[0] + t.win[2] - 1.0f ||
			    b.y1 > t.win[1] + t.win[3] - 1.0f) {
				g_problems.push_back(std::string(where) + "\"" + t.text + "\" leaves the window");
				break;
			}
		for (size_t j = i + 1; j < texts.size(); j++) {
			if (ink[i].empty() || ink[j].empty() || is_shadow(t, texts[j])) continue;
			if (!boxes_meet(ink[i], ink[j])) continue;
			if (allowed(window, t, texts[j])) continue;
			g_problems.push_back(std::string(where) + "\"" + t.text + "\" over \"" + texts[j].text + "\"" +
			                     (t.scissor && texts[j].scissor ? " (both clipped)" : ""));
		}
	}
	check_frames(where, texts, ink);
	check_map_scale(where, texts, ink);
}

// The instructor's map lists the runways of its reference airport under the column's labels:
// type one so that the rows are drawn.
void type_reference_airport()
{
	msc.plt_apt_wrl = -1;
	click(40, mnw.map_y2_pix - 3);  // the reference field
	type_text("KSBD");
	for (int f = 0; f < 200 && msc.plt_apt_wrl < 0; f++) DS_frames(1, 0.05f), pass();
	ASSERT_GE(msc.plt_apt_wrl, 0) << "the typed reference airport found";
}

void run_in_child()
{
	DS_start();
	ASSERT_TRUE(read_font_ink(app_path + "Resources/bitmaps/interface.png"));
	only_injected_events();
	SYS_InjectExpose();  // the first paint: from here on each pass runs a frame
	pass(5);
	const window_case windows[] = {
	    {2, nullptr, 1},          {3, &stg.datW_tab, 4}, {4, &stg.wxrW_tab, 3}, {5, nullptr, 1},
	    {6, &stg.wgtW_tab, 2},    {7, &stg.relW_tab, 6}, {8, nullptr, 1},       {9, nullptr, 1},
	    {10, nullptr, 1},         {11, nullptr, 1},      {13, nullptr, 1},  {14, &stg.joyW_tab, 3}, {15, nullptr, 1},
	    {16, &stg.mapW_tab, 6},   {17, nullptr, 1},      {18, nullptr, 1},      {19, &stg.mapW_tab, 6},
	    {20, nullptr, 1},         {21, &stg.insW_tab, 5}, {22, nullptr, 1},     {23, nullptr, 1},  {24, nullptr, 1},
	};
	for (const window_case& w : windows) {
		if (!EVENT_window_proc[w.window]) continue;
		for (int t = 0; t < w.tabs; t++) {
			if (w.tab) *w.tab = t;
			MACIBM_startwind(w.window, "from the layout test");
			pass(2);  // the window's own first-frame work (a map centres after its first)
			if (w.window == 19 && t == 0) type_reference_airport();
			if (w.tab) *w.tab = t;
			check_window(w.window, t);
			if (getenv("VL_KEEP_PICTURES")) {
				char name[64];
				std::snprintf(name, sizeof name, "layout_%d_%d.png", w.window, t);
				write_png(app_path + name, frame_picture());
			}
		}
	}
	MACIBM_startwind(0, "from the layout test");
	std::string all;
	for (const std::string& p : g_problems) all += p + "\n";
	EXPECT_TRUE(g_problems.empty()) << g_problems.size() << " texts collide or leave their window:\n" << all;
}

}  // namespace

TEST(WindowLayouts, NoTextCoversAnotherOrLeavesItsWindow)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("window_layouts");
	int status = DS_run_test_copy(dir, "WindowLayouts.NoTextCoversAnotherOrLeavesItsWindow");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	if (const char* keep = getenv("VL_KEEP_PICTURES"))
		for (const auto& e : std::filesystem::directory_iterator(dir))
			if (e.path().filename().string().rfind("layout_", 0) == 0)
				std::filesystem::copy_file(e.path(), std::string(keep) + "/" + e.path().filename().string(),
				                           std::filesystem::copy_options::overwrite_existing);
	DS_remove_installation(dir);
}
