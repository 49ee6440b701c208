/*
 * Turns a frame's drawing records back into what was drawn, and sets the global window and mouse
 * state such a frame starts from. Texts and numbers are plain filters; needles and handles are
 * recognised by comparing each quad's atlas rectangle with those the kit gives for a type or
 * state. Positions are taken relative to mnw.win_x and mnw.win_y as they stand at the call, so a
 * test reads them before LEGACY_REC_stop zeroes the origin.
 */
#include "tests/panel/support/legacy_recording.h"

#include <cmath>
#include <cstring>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_atlas.h"

std::vector<OLD_rec> LEGACY_REC_of(const std::vector<OLD_rec>& recs, int kind)
{
	std::vector<OLD_rec> r;
	for (const auto& q : recs)
		if (q.kind == kind) r.push_back(q);
	return r;
}

std::vector<std::string> LEGACY_REC_texts(const std::vector<OLD_rec>& recs)
{
	std::vector<std::string> t;
	for (const auto& q : recs)
		if (q.kind == OLD_TEXT) t.push_back(q.text);
	return t;
}

std::vector<float> LEGACY_REC_numbers(const std::vector<OLD_rec>& recs)
{
	std::vector<float> v;
	for (const auto& q : recs)
		if (q.kind == OLD_NUMBER) v.push_back(q.value);
	return v;
}

// Whether quad q cuts needle rectangle r from the atlas (texels of a 512 atlas).
static bool cuts_needle(const OLD_rec& q, const old_needle& r)
{
	return !(std::fabs(q.s[0] * 512 - r.s1) > 0.01f || std::fabs(q.s[2] * 512 - r.s2) > 0.01f ||
	         std::fabs(q.t[0] * 512 - r.t1) > 0.01f || std::fabs(q.t[1] * 512 - r.t2) > 0.01f);
}

std::vector<legacy_needle> LEGACY_REC_needles(const std::vector<OLD_rec>& recs, int lo, int hi)
{
	std::vector<legacy_needle> out;
	for (const auto& q : recs) {
		if (q.kind != OLD_QUAD) continue;
		for (int n = lo; n <= hi; n++) {
			old_needle r;
			if (!OLD_needle_rect(n, &r) || !cuts_needle(q, r)) continue;
			// The tail is the middle of the quad's first edge, the tip of the other; the hub
			// lies the needle's ratio of the way from tail to tip.
			float tx = (q.x[0] + q.x[3]) / 2, ty = (q.y[0] + q.y[3]) / 2;
			float px = (q.x[1] + q.x[2]) / 2, py = (q.y[1] + q.y[2]) / 2;
			// With the tail at y 100, the tip at 200 and a ratio of 0.25, the hub comes out at y
			// 125.
			float hx = tx + (px - tx) * r.rat, hy = ty + (py - ty) * r.rat;
			// The x difference goes first, which makes the angle start at up and grow clockwise: a
			// tip straight right of the tail gives 90, straight left gives -90.
			float a = std::atan2(px - tx, py - ty) * 180.0f / (float)M_PI;
			out.push_back({n, (hx - mnw.win_x) / ins_size, (hy - mnw.win_y) / ins_size, a});
			break;
		}
	}
	return out;
}

// The filter runs after decoding, so a type whose rectangle also belongs to a lower type is found
// only when lo starts above that one.
std::vector<legacy_needle> LEGACY_REC_needles_of(const std::vector<OLD_rec>& recs, int type, int lo, int hi)
{
	std::vector<legacy_needle> r;
	for (const legacy_needle& n : LEGACY_REC_needles(recs, lo, hi))
		if (n.type == type) r.push_back(n);
	return r;
}

std::vector<legacy_handle> LEGACY_REC_handles(const std::vector<OLD_rec>& recs, int k)
{
	std::vector<legacy_handle> out;
	for (const auto& q : recs) {
		if (q.kind != OLD_QUAD) continue;
		for (int st = 0; st <= 11; st++) {
			old_handle h;
			if (!OLD_handle_rect(k, st, &h)) continue;
			if (std::fabs(q.s[0] * 512 - (h.s - h.ds)) < 0.01f && std::fabs(q.t[0] * 512 - (h.t - h.dt)) < 0.01f &&
			    std::fabs(q.t[1] * 512 - (h.t + h.dt)) < 0.01f && q.color == h.col) {
				// Unlike the needles' hubs, these stay in window units and are not divided by
				// ins_size.
				out.push_back({st, (q.x[0] + q.x[2]) / 2 - mnw.win_x, (q.y[0] + q.y[2]) / 2 - mnw.win_y,
				               q.x[2] - q.x[0]});
				break;
			}
		}
	}
	return out;
}

void LEGACY_REC_powered_state()
{
	OGL_init_colors();
	CON_set_conversions();
	std::memset(&flt[0], 0, sizeof(flt_struct));
	std::memset(&nav, 0, sizeof(nav));
	std::memset(&stg, 0, sizeof(stg));
	// Set after the clearing of stg, which would switch both off again.
	stg.battery = stg.avionics = 1;
}

void LEGACY_REC_start_window(float win_x, float win_y)
{
	mnw.win_x = win_x, mnw.win_y = win_y, mnw.look_up = 0;
	mnw.mx = mnw.my = -5000;
	mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
	mnw.menu_up = -1, mnw.cursor_type = 0;
	mnw.prd_FM = 0.05f, mnw.totl_time = 100;
	mnw.tex_res = 1;
	ren.cockpit_lite_on = 0, ren.trans_panel = 0;
	msc.show_hotspots = 0;
	ins_type = 1, ins_size = 1.0f, ins_index = 0;
}

void LEGACY_REC_stop()
{
	OLD_recorder = nullptr;
	ins_size = 1.0f;
	mnw.win_x = mnw.win_y = 0;
}

void LEGACY_REC_press(float x, float y, bool held)
{
	// The inverse of the needles' conversion: x 10 at size 2 from an origin of 200 puts the mouse
	// at 220.
	mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size;
	mnw.mouse_clicked = held ? 0 : 1;
	mnw.now_dragging = 1;
	mnw.delay_dragging = held ? 1 : 0;
}

void LEGACY_REC_release()
{
	mnw.mx = mnw.my = -5000;
	mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
}
