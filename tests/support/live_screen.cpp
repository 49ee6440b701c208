/*
 * Checks the texts of each frame just before its buffer swap. LIVE_start installs read_frame as
 * the before-swap hook and starts the text recorder; each swap then turns the recorded texts into
 * ink boxes, runs the layout, frame and number checks on them and starts a new record. Findings
 * gather in file-wide state until the next LIVE_start, so they can still be read after LIVE_stop.
 */
#include "tests/support/live_screen.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_window.h"
#include "tests/support/number_reader.h"
#include "tests/support/rgb_png.h"

namespace {

std::string g_where;
tl_allowed g_allowed;
std::vector<std::string> g_problems;
std::set<std::string> g_seen;
int g_frames = 0, g_numbers = 0;
std::string g_keep;

// Keeps the first of identical messages, in order of finding, so a fault that stays on screen for
// many frames is listed once.
void add(const std::string& p)
{
	if (g_seen.insert(p).second) g_problems.push_back(p);
}

// Edges are included: boxes that share just a border pixel column or row meet.
bool meets(const tl_box& a, const tl_box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// A panel or a push button is opaque: a text on it lies wholly inside its border line and is
// drawn after it, or it is hidden or cut by it.
void check_frames(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink)
{
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind != GLR_FRAME_PANEL && f.kind != GLR_FRAME_BUTTON) continue;
		const char* what = f.kind == GLR_FRAME_PANEL ? "panel" : "button";
		// Boxes hold their last pixel, hence the - 1: x 10 with width 100 spans 10 to 109, and an
		// edge of 2 leaves 12 to 107 inside.
		const tl_box o{f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f};
		const tl_box in{o.x0 + f.edge, o.y0 + f.edge, o.x1 - f.edge, o.y1 - f.edge};
		for (size_t i = 0; i < texts.size() && i < ink.size(); i++) {
			bool on = false, inside = true;
			for (const tl_box& b : ink[i]) {
				on = on || meets(b, o);
				inside = inside && b.x0 >= in.x0 && b.x1 <= in.x1 && b.y0 >= in.y0 && b.y1 <= in.y1;
			}
			// A text without ink boxes never sets on and is passed over here.
			if (!on) continue;
			std::string problem;
			// Texts recorded before the frame have an index below texts_before, so the frame was
			// drawn over them.
			if (i < f.texts_before) problem = std::string("is covered by a ") + what + " drawn after it";
			else if (!inside) problem = std::string("crosses the edge of a ") + what;
			if (problem.empty()) continue;
			char at[64];
			std::snprintf(at, sizeof at, " at (%.0f, %.0f)", f.box[0], f.box[1]);
			add(g_where + "\"" + texts[i].text + "\" " + problem + at);
		}
	}
}

void read_frame()
{
	GLR_text_record_stop();
	const std::vector<glr_text>& texts = GLR_texts();
	std::vector<std::vector<tl_box>> ink;
	for (const glr_text& t : texts) ink.push_back(TL_ink_of(t));
	for (const std::string& p : TL_problems(texts, ink, g_where, g_allowed)) add(p);
	check_frames(texts, ink);
	int read = 0;
	for (const std::string& p : NR_number_problems(texts, ink, g_where, &read)) add(p);
	g_numbers += read;
	std::vector<glr_text> words;
	std::vector<std::vector<tl_box>> word_ink;
	// Numbers standing within longer texts get a second pass as words of their own.
	NR_number_words(texts, &words, &word_ink);
	for (const std::string& p : NR_number_problems(words, word_ink, g_where, &read)) add(p);
	g_numbers += read;
	g_frames++;
	if (!g_keep.empty()) {
		if (const char* dir = std::getenv("VL_KEEP_PICTURES"))
			write_png(std::string(dir) + "/" + g_keep + ".png", TL_frame_picture(mnw.x_res_now, mnw.y_res_now));
		// The name is dropped even when VL_KEEP_PICTURES is unset, so a request covers one frame.
		g_keep.clear();
	}
	GLR_text_record_start();
}

}  // namespace

bool LIVE_read_fonts(const std::string& sheet)
{
	return TL_read_font_ink(sheet) && NR_read_font(sheet);
}

void LIVE_start(const std::string& where, const tl_allowed& allowed)
{
	g_where = where;
	g_allowed = allowed;
	g_problems.clear();
	g_seen.clear();
	g_frames = g_numbers = 0;
	SYS_SetBeforeSwap(read_frame);
	GLR_text_record_start();
}

void LIVE_where(const std::string& where) { g_where = where; }

void LIVE_stop()
{
	SYS_SetBeforeSwap(nullptr);
	GLR_text_record_stop();
}

const std::vector<std::string>& LIVE_problems() { return g_problems; }

std::string LIVE_report()
{
	std::string all;
	for (const std::string& p : g_problems) all += p + "\n";
	return all;
}

int LIVE_frames_read() { return g_frames; }
int LIVE_numbers_read() { return g_numbers; }

void LIVE_keep_next(const std::string& name) { g_keep = name; }
