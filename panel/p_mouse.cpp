// Panel hot spots and the rheostat and adjustment knobs.
#include "panel/p_mouse.h"

#include "devices/HL_JOY.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_instruments.h"

namespace {

// Outlines a hot spot when the hot spots are shown.
void outline(float x1, float y1, float x2, float y2)
{
	if (!msc.show_hotspots) return;
	OGL_framerect(52, 0.5f, x1 * ins_size, y1 * ins_size, (x2 - x1) * ins_size,
	              (y2 - y1) * ins_size);
}

// The mouse relative to a slot-relative point.
void mouse_from(float x, float y, float* dx, float* dy)
{
	*dx = mnw.mx - (x * ins_size + mnw.win_x);
	*dy = mnw.my - (y * ins_size + mnw.win_y);
}

float wrap360(float v)
{
	v = fltwrap(v, 0.0f, 360.0f);
	return v;
}

// One knob's behaviour: step is the change per click, rate the change per second while held. With
// wrap set, lo and hi go unused because the field wraps at 360. A sign of -1 makes the increasing
// half lower the field.
struct knob {
	float* field;
	float step, rate, lo, hi;
	int wrap, sign;
};

// The knob table row of a knob code; false for a code in no row.
bool knob_row(int code, knob* k)
{
	switch (code) {
	case 39: case 248: case 249: *k = {&ren.pan_brt, 0.1f, 0.3f, 0.1f, 1.0f, 0, 1}; return true;
	case 40: case 250: case 274: *k = {&ren.hud_brt, 0.1f, 0.3f, 0.1f, 1.0f, 0, 1}; return true;
	case 500: case 501: case 502: *k = {&ren.ins_brt, 0.1f, 0.3f, 0.1f, 1.0f, 0, 1}; return true;
	case 41: case 513: case 514:
		*k = {&nav.baro_setting_HG, 0.01f, 0.1f, 0.0f, 35.0f, 0, 1};
		return true;
	case 42: case 503: case 506: *k = {&nav.OBS_mag[0], 1, 30, 0, 360, 1, 1}; return true;
	case 43: case 504: case 507: *k = {&nav.OBS_mag[1], 1, 30, 0, 360, 1, 1}; return true;
	// This knob follows the HSI source: HSIsel 2 turns OBS_mag[4], 1 turns OBS_mag[1], and other
	// values turn OBS_mag[0].
	case 375: case 505: case 508:
		*k = {&nav.OBS_mag[nav.HSIsel == 2 ? 4 : (nav.HSIsel == 1 ? 1 : 0)], 1, 30, 0, 360, 1, 1};
		return true;
	case 44: case 509: case 511: *k = {&nav.card_psi_mag[2], 1, 30, 0, 360, 1, -1}; return true;
	case 45: case 510: case 512: *k = {&nav.card_psi_mag[3], 1, 30, 0, 360, 1, -1}; return true;
	// The held rate depends on the present bug height: 100 ft per second below 500 ft, 500 from
	// there up. The row is rebuilt on each call, so the rate changes during one long hold.
	case 46: case 515: case 516:
		*k = {&nav.radalt_bug_ft, 10, nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f, 0, 2500, 0, 1};
		return true;
	case 517: case 518: *k = {&nav.ah_adjust, 1, 10, -5, 5, 0, 1}; return true;
	case 519: *k = {&flt[0].dg_drift[0], 1, 30, 0, 360, 1, -1}; return true;
	case 478: *k = {&nav.hdg_hold_mag, 1, 30, 0, 360, 1, 1}; return true;
	}
	return false;
}

}  // namespace

// The outline comes before the menu test, so hot spots stay visible under an open menu while the
// mouse test answers 0.
int in_ins_box(float x1, float y1, float x2, float y2)
{
	outline(x1, y1, x2, y2);
	if (mnw.menu_up != -1) return 0;
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	int in = x1 * ins_size <= mx && mx <= x2 * ins_size && y1 * ins_size <= my && my <= y2 * ins_size;
	if (in && mnw.mouse_clicked) JOY_click_on_panel = 1;  // the press is this control's
	return in;
}

int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag)
{
	if (!in_ins_box(x1, y1, x2, y2)) return 0;
	mnw.cursor_type = (ins_type >= 47 && ins_type <= 64) ? 11 : 10;
	return constant_drag ? (mnw.now_dragging != 0) : (mnw.mouse_clicked != 0);
}

// Only returns the change; the caller must add it to its own value and limit it. The cursor is set
// as a side effect while the mouse hovers, even when the step is zero.
float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going)
{
	if (!in_ins_box(x - s, y - s, x + s, y + s)) return 0.0f;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = rate1;
	// Holding replaces the click's step instead of adding to it. Scaling by the frame time keeps
	// the speed independent of frame rate: 30 per second at 0.02 s gives 0.6 a frame.
	if (mnw.delay_dragging && keep_going) step = rate2 * mnw.prd_FM;
	float dx, dy;
	mouse_from(x, y, &dx, &dy);
	switch (but_typ) {
	case 0:
		// The box is split along a diagonal: dx + dy below zero decreases, above zero increases,
		// exactly zero does nothing. With dx = 3 and dy = -5, 5 > 3, so the step is negative.
		if (-dy > dx) {
			mnw.cursor_type = s <= 10.0f ? 2 : 4;
			return -step;
		}
		if (-dy < dx) {
			mnw.cursor_type = s <= 10.0f ? 3 : 5;
			return step;
		}
		return 0.0f;
	case 1:
		if (dy < 0.0f) return mnw.cursor_type = 6, -step;
		if (dy > 0.0f) return mnw.cursor_type = 7, step;
		return 0.0f;
	case 2:
		if (dx < 0.0f) return mnw.cursor_type = 8, -step;
		if (dx > 0.0f) return mnw.cursor_type = 9, step;
		return 0.0f;
	}
	return 0.0f;
}

// Must run every frame for its knob, as the range is enforced even with the mouse elsewhere.
void update_rhe(float x, float y, int lcl_type)
{
	knob k;
	if (!knob_row(lcl_type, &k)) {
		string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad update_rhe type!", "", "", path, 17, "p_update", __LINE__);
		return;
	}
	float change = 0.0f;
	if (in_ins_box(x - 10, y - 10, x + 10, y + 10)) {
		float step = 0.0f;
		if (mnw.mouse_clicked) step = k.step;
		if (mnw.delay_dragging) step = k.rate * mnw.prd_FM;
		float dx, dy;
		mouse_from(x, y, &dx, &dy);
		if (-dy > dx) {
			mnw.cursor_type = 2;
			change = -step;
		} else if (-dy < dx) {
			mnw.cursor_type = 3;
			change = step;
		}
	}
	*k.field += change * k.sign;
	// Degrees wrap into 0..360 (exactly 360 stays); the others are held in range every frame.
	*k.field = k.wrap ? wrap360(*k.field) : fltlim(*k.field, k.lo, k.hi);
}
