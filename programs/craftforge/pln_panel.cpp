// The panel layout editor of window 602.
#include "programs/craftforge/pln_panel.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "shell/hl_shell.h"

using std::string;

#define PNL_SLOTS 300
#define PNL_TEX 499          // the panel picture
#define PNL_INS_TEX 7942     // instrument kind k is texture 7942 + k
#define PNL_SNAP 5.0f        // snapping reach in window units
#define PNL_HUD_KIND 554     // drawn at the head-up display's centre
#define PNL_BOX_W 332.0f     // the chooser box's width right of its place
#define PNL_BOX_H 312.0f     // its height above its place, title strip included

static craftforge::stg_struct& cs = craftforge::stg;

// ================================================================ view

float panel_scroll_zoom = 1.0f;
// Scroll is held in window units, not panel units, so the same value moves the picture less far in
// panel terms as the zoom grows.
float panel_scroll_dx = 0.0f, panel_scroll_dy = 0.0f;
// The view's edges in window units. PANEL_update sets them from the window size at the start of a
// frame, and the mappings below read them, so they must be current before a position is converted.
float screen_l = 0.0f, screen_b = 0.0f, screen_r = 1024.0f, screen_t = 768.0f;

float SCREEN_WIDTH() { return screen_r - screen_l; }
float SCREEN_HEIGHT() { return screen_t - screen_b; }
float HSCREEN_WIDTH() { return 0.5f * SCREEN_WIDTH(); }
float HSCREEN_HEIGHT() { return 0.5f * SCREEN_HEIGHT(); }

// Scales about the middle of the view, then subtracts the scroll. With a view 1024 wide, zoom 2
// and no scroll, panel x 512 stays at 512 and panel x 0 lands at -512.
float PANEL_TO_SCREEN_X(float x)
{
	const float hw = HSCREEN_WIDTH();
	return (x - hw) * panel_scroll_zoom - panel_scroll_dx + screen_l + hw;
}

float PANEL_TO_SCREEN_Y(float y)
{
	const float hh = HSCREEN_HEIGHT();
	return (y - hh) * panel_scroll_zoom - panel_scroll_dy + screen_b + hh;
}

// The exact inverse of PANEL_TO_SCREEN_X. The two must be changed together, or clicks and drags no
// longer meet what is drawn.
float SCREEN_TO_PANEL_X(float x)
{
	const float hw = HSCREEN_WIDTH();
	return hw + (x - hw + panel_scroll_dx - screen_l) / panel_scroll_zoom;
}

float SCREEN_TO_PANEL_Y(float y)
{
	const float hh = HSCREEN_HEIGHT();
	return hh + (y - hh + panel_scroll_dy - screen_b) / panel_scroll_zoom;
}

// How far the visible panel picture rises above 768 units, 0 when it doesn't. Slot y values are
// stored without this amount: with a picture 1024 high it is 256, so a stored y of 0 is drawn 256
// units above the bottom and the part below has negative y.
float BIG_PANEL_CHANGE() { return std::max(ren.tex_dy_vis[PNL_TEX] - 768.0f, 0.0f); }

// Keeps the panel point under the mouse in place: the point is found with the old zoom, and the
// scroll then takes up the distance it moved. In an unscrolled view 1024 wide with the mouse at
// 768, going from zoom 1 to 2 would put that point at 1024, so the scroll grows by 256.
void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y)
{
	const float px = SCREEN_TO_PANEL_X(mouse_x), py = SCREEN_TO_PANEL_Y(mouse_y);
	float z = panel_scroll_zoom * inFactor;
	if (z < inMin) z = inMin;
	else if (z > inMax) z = inMax;
	panel_scroll_zoom = z;
	panel_scroll_dx += PANEL_TO_SCREEN_X(px) - mouse_x;
	panel_scroll_dy += PANEL_TO_SCREEN_Y(py) - mouse_y;
	do_panel_constrain();
}

// Pulls the scroll back so that no gap shows between the panel and the view's edges. Right comes
// before left and top before bottom, with the edge measured again in between, so when the panel is
// smaller than the view the left and bottom edges win.
void do_panel_constrain()
{
	const float r = PANEL_TO_SCREEN_X(1024.0f);
	if (r < screen_r) panel_scroll_dx -= screen_r - r;
	const float l = PANEL_TO_SCREEN_X(0.0f);
	if (l > screen_l) panel_scroll_dx += l - screen_l;
	const float t = PANEL_TO_SCREEN_Y(std::max(768.0f, ren.tex_dy_tot[PNL_TEX]));
	if (t < screen_t) panel_scroll_dy -= screen_t - t;
	const float b = PANEL_TO_SCREEN_Y(0.0f);
	if (b > screen_b) panel_scroll_dy += b - screen_b;
}

// A coordinate as a whole number toward zero, held within a million units (a position read
// from a file may be anything, and no conversion may overflow).
static int PNL_int(float v)
{
	// Only a NaN differs from itself; it becomes 0 because converting it to int is undefined.
	if (!(v == v)) return 0;
	return (int)std::fmax(-1.0e6f, std::fmin(1.0e6f, v));
}

// The kind of slot en when it holds a drawable kind, else -1.
static int PNL_kind(int en)
{
	if (en < 0 || en >= PNL_SLOTS) return -1;
	const int k = veh[0].ins_type[en];
	return k >= 0 && k < INS_KIND_MAX ? k : -1;
}

// Gives a slot's box in window units, or returns 0 and leaves the outputs untouched when the slot
// has no drawable kind. Drawing, picking, snapping and the marquee share this box, so they agree
// on where an instrument is.
int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2)
{
	const int k = PNL_kind(en);
	if (k < 0) return 0;
	const float w = ren.tex_dx_vis[PNL_INS_TEX + k], h = ren.tex_dy_vis[PNL_INS_TEX + k];
	const float s = veh[0].ins_size[en];
	const float px = veh[0].ins_x[en], py = BIG_PANEL_CHANGE() + veh[0].ins_y[en];
	// The stored position is the centre. The far edges are measured from the truncated near ones,
	// so the size doesn't flicker by a unit as the instrument moves: width 101 at x 200 gives
	// 149.5, cut to 149, and a right edge of 250.
	const float left = std::trunc(px - w * s * 0.5f), bottom = std::trunc(py - h * s * 0.5f);
	const float right = std::trunc(w * s + left), top = std::trunc(h * s + bottom);
	*x1 = PNL_int(PANEL_TO_SCREEN_X(left));
	*y1 = PNL_int(PANEL_TO_SCREEN_Y(bottom));
	*x2 = PNL_int(PANEL_TO_SCREEN_X(right));
	*y2 = PNL_int(PANEL_TO_SCREEN_Y(top));
	return 1;
}

// ================================================================ snapping

std::map<float, lock_line> gLockH, gLockV;
// The guides for the current best snap, refilled during a selection drag and emptied at the start
// of a frame.
lock_results xAligns, yAligns;

void LOCK_clear()
{
	gLockH.clear();
	gLockV.clear();
}

// Stores a still instrument's low edge, centre and high edge as types 1, 2 and 3, along with its
// extent on the other axis for drawing the guide. A map insert doesn't replace an existing key, so
// the first line at a coordinate stays.
void LOCK_add(float l, float b, float r, float t)
{
	const float cx = (l + r) * 0.5f, cy = (t + b) * 0.5f;
	gLockH.insert({l, {{b, t}, 1}});
	gLockH.insert({cx, {{b, t}, 2}});
	gLockH.insert({r, {{b, t}, 3}});
	gLockV.insert({b, {{l, r}, 1}});
	gLockV.insert({cy, {{l, r}, 2}});
	gLockV.insert({t, {{l, r}, 3}});
}

// A centre snaps to a centre and an edge to either edge, so two instruments can line up side by
// side as well as flush.
int LOCK_match(int t1, int t2)
{
	if (t1 == t2) return 1;
	if (t1 == 2 || t2 == 2) return 0;
	return 1;
}

// One axis of LOCK_align: the three moving lines against one map.
static void LOCK_align_axis(const std::map<float, lock_line>& lines, const float moving[3], float val,
                            float* off, lock_results& result, float* best)
{
	for (int k = 1; k <= 3; k++) {
		const float v = std::trunc(moving[k - 1]);
		// lower_bound makes the reach half open: a line exactly 5 units below the moving one is
		// considered, one exactly 5 above is not.
		const auto end = lines.lower_bound(v + PNL_SNAP);
		for (auto it = lines.lower_bound(v - PNL_SNAP); it != end; ++it) {
			if (!LOCK_match(it->second.second, k)) continue;
			const float d = std::fabs(it->first - v);
			if (d < *best) {
				*best = d;
				// A closer line makes the guides gathered so far obsolete. For a moving edge at
				// 103 and a still one at 100 the distance is 3 and the offset -3.
				result.clear();
				*off = it->first - v;
			}
			// Also true just after a new best was set, so the winner gets its guide here and
			// equally close lines add theirs.
			if (d == *best)
				result.push_back(pnl_lockresult(it->second.first.first, it->second.first.second, val,
				                                it->first, it->second.second));
		}
	}
}

void LOCK_align(float l, float b, float r, float t, float* dx, float* dy, lock_results& xResult,
                lock_results& yResult, float* bestH, float* bestV)
{
	// dx, dy, bestH and bestV carry over between calls. The caller sets the bests to a large
	// number once and then passes in one moving box after another, so the closest match of the
	// whole selection wins.
	const float cx = (l + r) * 0.5f, cy = (t + b) * 0.5f;
	const float xs[3] = {l, cx, r}, ys[3] = {b, cy, t};
	LOCK_align_axis(gLockH, xs, cy, dx, xResult, bestH);
	LOCK_align_axis(gLockV, ys, cx, dy, yResult, bestV);
}

// The guide starts at the moving instrument's centre and runs across the still one to its far
// side. For a still extent of 100 to 140, a centre at 50 gives 140 and a centre at 300 gives 100.
float LOCK_guide_end(const pnl_lockresult& r) { return r.val < r.min ? r.max : r.min; }

// Colour index of a guide by its line type: low edge green, centre light blue, high edge red.
static int LOCK_colour(int type) { return type == 1 ? 13 : type == 2 ? 16 : 1; }

void LOCK_draw_guides(const lock_results& xs, const lock_results& ys)
{
	for (const auto& r : xs) OGL_line(LOCK_colour(r.type), 0.7f, r.pos, r.val, r.pos, LOCK_guide_end(r));
	for (const auto& r : ys) OGL_line(LOCK_colour(r.type), 0.7f, r.val, r.pos, LOCK_guide_end(r), r.pos);
}

// ================================================================ slots

int allocate_instrument(int slot_type)
{
	// Type -1 marks a free slot. The lowest one is claimed at once by writing the type, but size
	// and position still hold old values, so the caller must set them.
	for (int s = 0; s < PNL_SLOTS; s++)
		if (veh[0].ins_type[s] == -1) {
			veh[0].ins_type[s] = slot_type;
			return s;
		}
	return -1;
}

// Uses the same -1 test as allocate_instrument, so a caller can check that a whole group fits
// before it claims the first slot.
int count_free_slots()
{
	int n = 0;
	for (int s = 0; s < PNL_SLOTS; s++) n += veh[0].ins_type[s] == -1;
	return n;
}

// Slot order is drawing order, so moving to a higher slot brings an instrument to the front. It
// works for a single selected slot; the neighbour may be empty, in which case the instrument
// simply moves there.
void move_inst_order(int spaces_to_move)
{
	if (glo_ins_sel.size() != 1) return;
	const int pos1 = *glo_ins_sel.begin(), pos2 = pos1 + spaces_to_move;
	if (pos1 < 0 || pos1 >= PNL_SLOTS || pos2 < 0 || pos2 >= PNL_SLOTS) return;
	UNDO_BeginCommand("Change instrument order.");
	veh_struct& v = veh[0];
	std::swap(v.ins_type[pos1], v.ins_type[pos2]);
	std::swap(v.ins_size[pos1], v.ins_size[pos2]);
	std::swap(v.ins_x[pos1], v.ins_x[pos2]);
	std::swap(v.ins_y[pos1], v.ins_y[pos2]);
	// The selection holds slot numbers, so it has to follow the instrument to its new slot.
	glo_ins_sel.erase(pos1);
	glo_ins_sel.insert(pos2);
	UNDO_CompleteCommand();
}

void PANEL_reset_layout()
{
	UNDO_BeginCommand("Reset default instruments.");
	set_default_instruments();
	UNDO_CompleteCommand();
}

// Copies the panel's fields alone, leaving the rest of veh[0] as it is. veh[1] must have been
// loaded beforehand, as PANEL_import_file does. The copying sits inside one undo step.
void PANEL_take_panel_of_veh1()
{
	UNDO_BeginCommand("Undo Import.");
	veh_struct& to = veh[0];
	const veh_struct& from = veh[1];
	to.has_HOOPS_HUD = from.has_HOOPS_HUD;
	to.asi_is_kts = from.asi_is_kts;
	to.cockpit_type = from.cockpit_type;
	to.yawstring_x = from.yawstring_x;
	to.yawstring_y = from.yawstring_y;
	to.HUD_ctr_x = from.HUD_ctr_x;
	to.HUD_ctr_y[0] = from.HUD_ctr_y[0];
	to.HUD_del_x = from.HUD_del_x;
	to.HUD_del_y = from.HUD_del_y;
	for (int s = 0; s < PNL_SLOTS; s++) {
		to.ins_type[s] = from.ins_type[s];
		to.ins_size[s] = from.ins_size[s];
		to.ins_x[s] = from.ins_x[s];
		to.ins_y[s] = from.ins_y[s];
	}
	for (int i = 0; i < 50; i++) {
		to.cus_rnd_use[i] = from.cus_rnd_use[i];
		to.cus_rnd_lo_val[i] = from.cus_rnd_lo_val[i];
		to.cus_rnd_hi_val[i] = from.cus_rnd_hi_val[i];
		to.cus_rnd_lo_ang[i] = from.cus_rnd_lo_ang[i];
		to.cus_rnd_hi_ang[i] = from.cus_rnd_hi_ang[i];
		to.cus_rnd_mirror[i] = from.cus_rnd_mirror[i];
		to.cus_rnd_label[i] = from.cus_rnd_label[i];
		to.cus_dig_use[i] = from.cus_dig_use[i];
		to.cus_dig_offset[i] = from.cus_dig_offset[i];
		to.cus_dig_scale[i] = from.cus_dig_scale[i];
		to.cus_dig_dig[i] = from.cus_dig_dig[i];
		to.cus_dig_dec[i] = from.cus_dig_dec[i];
		to.cus_non_lin[i] = from.cus_non_lin[i];
		to.cus_doub_val[i] = from.cus_doub_val[i];
	}
	MACIBM_startwind(602, "from APPLICATION_handlemenu");
	UNDO_CompleteCommand();
}

// ================================================================ modifiers

int has_shiftkey() { return SYS_ShiftDown() ? 1 : 0; }
int has_optionkey() { return SYS_AltDown() ? 1 : 0; }
int has_capslock() { return SYS_CapsLockOn() ? 1 : 0; }
// Answers 1 for any slot, so the tests on it in this editor currently hide nothing.
int is_showing(int, int) { return 1; }

// ================================================================ editor state

int ins_type_glo = 0;
// The cockpit picture root and the folder now listed. Both end in a separator, and going up stops
// at the root.
string ins_ref_path, ins_wrk_path;
int ins_list_sel = 0, ins_list_hil = 0;
// Drags of the selection, the marquee and the chooser box. A selection or marquee drag holds an
// undo step open until PNL_release completes it and clears all three flags.
int sel_dragging = 0, mar_dragging = 0, int_dragging = 0;

// The selection as it stood when the marquee began, from which a Shift marquee is worked out again
// in each frame.
static std::set<int> orig_sel;
// Indexed by slot number, so they must be taken again whenever the selection gains slots.
static int sel_osx[PNL_SLOTS], sel_osy[PNL_SLOTS];
// Window positions where the selection drag and the marquee started. The first serves the Shift
// axis lock, the second is the marquee's fixed corner.
static float sel_x, sel_y, mar_x, mar_y;
// Shift as it was at the click, so letting go of the key midway doesn't change how the marquee
// works.
static int mar_shift;
static int int_osx, int_osy;
static int clicked_instrument;  // this frame's click picked an instrument

static const char* const FULL_1 = "You have too many instruments on this panel to create a new one.";
static const char* const FULL_2 = "Delete an instrument before creating new ones.";

// The drag offsets of every selected slot from the mouse.
static void PNL_take_offsets()
{
	const float px = SCREEN_TO_PANEL_X(mnw.mx), py = SCREEN_TO_PANEL_Y(mnw.my);
	for (int s : glo_ins_sel) {
		// The mouse's panel y includes BIG_PANEL_CHANGE and the stored y doesn't, so the offset
		// absorbs the difference. With a change of 256, grabbing a slot with y 300 at its centre
		// gives 556 - 300 = 256, and subtracting that again during the drag restores a stored y.
		sel_osx[s] = PNL_int(px - veh[0].ins_x[s]);
		sel_osy[s] = PNL_int(py - veh[0].ins_y[s]);
	}
}

static int PNL_in(float x, float y, float x1, float y1, float x2, float y2)
{
	return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// The chooser's rectangles: the open box (preview strip included) and the title strip's handle.
static int PNL_in_chooser(float x, float y)
{
	const float ix = cs.interface_x, iy = cs.interface_y;
	if (PNL_in(x, y, ix + 9.0f, iy + 256.0f, ix + 341.0f, iy + 312.0f)) return 1;
	if (!cs.show_editor) return 0;
	// The preview sticks out to the left of the box by the picture's width, so the blocked area
	// depends on the chosen kind.
	const float w = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo];
	return PNL_in(x, y, ix - w, iy, ix + PNL_BOX_W, iy + 266.0f);
}

// The last slot whose box holds the point, or -1.
static int PNL_pick(float x, float y)
{
	// Later slots are drawn over earlier ones, so keeping the last hit picks the instrument seen
	// on top.
	int hit = -1, x1, y1, x2, y2;
	for (int s = 0; s < PNL_SLOTS; s++)
		if (calc_instrument_position(s, &x1, &y1, &x2, &y2) && PNL_in(x, y, x1, y1, x2, y2)) hit = s;
	return hit;
}

// Alt held at a click that starts a drag: the selection is replaced by copies of itself.
static void PNL_alt_copy()
{
	// Checked before anything is claimed, so a selection that doesn't fit is refused as a whole
	// instead of being half copied.
	if (count_free_slots() < (int)glo_ins_sel.size()) {
		__MACIBM_alert(602, FULL_1, FULL_2, "", "", 16, "pln_panel", __LINE__);
		return;
	}
	std::set<int> copies;
	veh_struct& v = veh[0];
	for (int s : glo_ins_sel) {
		const int c = allocate_instrument(v.ins_type[s]);
		if (c < 0) {
			__MACIBM_alert(0, "Preflighting slot count failed.", "", "", "", 17, "pln_panel", __LINE__);
			return;
		}
		v.ins_x[c] = v.ins_x[s];
		v.ins_y[c] = v.ins_y[s];
		v.ins_size[c] = v.ins_size[s];
		copies.insert(c);
	}
	// The originals stay where they are and the copies, starting at the same places, follow the
	// mouse. Their slots are new, so the offsets have to be taken again.
	glo_ins_sel = copies;
	PNL_take_offsets();
}

// Step 11: a click in the view.
static void PNL_click()
{
	clicked_instrument = 0;
	if (PNL_in_chooser(mnw.mx, mnw.my)) return;
	const int hit = PNL_pick(mnw.mx, mnw.my);
	const int shift = has_shiftkey();
	if (hit < 0) {
		// A click on empty panel opens a step that stays open until the mouse is released.
		UNDO_BeginCommand("Marquee Select");
		mar_x = mnw.mx;
		mar_y = mnw.my;
		orig_sel = glo_ins_sel;
		mar_shift = shift;
		mar_dragging = 1;
		if (!shift) {
			sel_dragging = 0;
			glo_ins_sel.clear();
		}
		return;
	}
	const int selected = glo_ins_sel.count(hit) > 0;
	int started = 0;
	// Shift on a selected instrument takes it out of the selection and starts no drag, so this
	// step is complete in itself.
	if (shift && selected) {
		UNDO_Command deselect("Deselect");
		glo_ins_sel.erase(hit);
		deselect.Commit();
	} else {
		// If a drag is already under way, its undo step is open and is kept; otherwise one is
		// opened here for PNL_release to complete.
		if (!sel_dragging) UNDO_BeginCommand(shift ? "Toggle Select" : "Select");
		// A plain click on an instrument that is already selected leaves the selection alone, so
		// that a whole group can be dragged by one member.
		if (shift) glo_ins_sel.insert(hit);
		else if (!selected) glo_ins_sel = {hit};
		sel_dragging = 1;
		sel_x = mnw.mx;
		sel_y = mnw.my;
		ins_type_glo = veh[0].ins_type[hit];
		clicked_instrument = 1;
		started = 1;
	}
	// Has to come after the selection is settled, since offsets are taken for the selected slots.
	PNL_take_offsets();
	if (started && has_optionkey()) PNL_alt_copy();
}

// Step 6: the selection follows the mouse, held to one axis with Shift, snapped unless Caps Lock.
static void PNL_drag_selection()
{
	const int snap = !has_capslock();
	int x1, y1, x2, y2;
	if (snap) {
		// The lines are rebuilt in each drag frame from the unselected instruments; a selected one
		// would otherwise snap to its own old place. They are in window units, so the snapping
		// reach looks the same at any zoom.
		LOCK_clear();
		for (int s = 0; s < PNL_SLOTS; s++)
			if (!glo_ins_sel.count(s) && calc_instrument_position(s, &x1, &y1, &x2, &y2))
				LOCK_add((float)x1, (float)y1, (float)x2, (float)y2);
	}
	float mx = mnw.mx, my = mnw.my;
	if (has_shiftkey()) {
		// The axis with the larger movement since the click stays free and the other is held at
		// its starting value. When both are equal, x is held.
		if (std::fabs(mnw.mx - sel_x) > std::fabs(mnw.my - sel_y)) my = sel_y;
		else mx = sel_x;
	}
	const float px = SCREEN_TO_PANEL_X(mx), py = SCREEN_TO_PANEL_Y(my);
	float dx = 0.0f, dy = 0.0f, bestH = 9999.0f, bestV = 9999.0f;
	veh_struct& v = veh[0];
	// All selected slots are placed and compared first, and the one best offset is applied
	// afterwards, so the group snaps as a unit and keeps its arrangement.
	for (int s : glo_ins_sel) {
		v.ins_x[s] = px - (float)sel_osx[s];
		v.ins_y[s] = py - (float)sel_osy[s];
		if (snap && calc_instrument_position(s, &x1, &y1, &x2, &y2))
			LOCK_align((float)x1, (float)y1, (float)x2, (float)y2, &dx, &dy, xAligns, yAligns, &bestH, &bestV);
	}
	for (int s : glo_ins_sel) {
		// The snap offset is in window units: 4 units at zoom 2 are 2 panel units.
		v.ins_x[s] += dx / panel_scroll_zoom;
		v.ins_y[s] += dy / panel_scroll_zoom;
	}
}

// Step 7: the marquee selects what its rectangle touches.
static void PNL_marquee()
{
	const float lx = std::min(mar_x, mnw.mx), hx = std::max(mar_x, mnw.mx);
	const float ly = std::min(mar_y, mnw.my), hy = std::max(mar_y, mnw.my);
	std::set<int> inside;
	int any = 0, x1, y1, x2, y2;
	for (int s = 0; s < PNL_SLOTS; s++) {
		if (!calc_instrument_position(s, &x1, &y1, &x2, &y2) || !is_showing(s, 0)) continue;
		any = 1;
		if (x1 <= hx && x2 >= lx && y1 <= hy && y2 >= ly) inside.insert(s);
	}
	// With nothing drawable on the panel the selection is left as it was.
	if (!any) return;
	if (!mar_shift) {
		glo_ins_sel = inside;
		return;
	}
	// Starting again from the saved selection lets an instrument return to its former state when
	// the rectangle leaves it. Saved slots 3 and 7 with 7 and 9 inside give 3 and 9.
	glo_ins_sel = orig_sel;
	for (int s : inside)
		if (!glo_ins_sel.erase(s)) glo_ins_sel.insert(s);
}

// Step 9: instruments dropped off the panel are removed; the pending steps are completed.
static void PNL_release()
{
	if (sel_dragging) {
		const float big = BIG_PANEL_CHANGE();
		// Goes through all slots, not just the dragged ones, so an instrument that was already off
		// the panel goes too.
		for (int s = 0; s < PNL_SLOTS; s++) {
			if (veh[0].ins_type[s] == -1) continue;
			const float x = veh[0].ins_x[s], y = veh[0].ins_y[s];
			// The centre decides. For a panel change of 256 the stored y may run from -255 to 767.
			// The removal comes before the step is completed, so it belongs to the same undo step
			// as the drag.
			if (x >= 1.0f && x <= 1023.0f && y >= 1.0f - big && y <= 1023.0f - big) continue;
			veh[0].ins_type[s] = -1;
			glo_ins_sel.erase(s);
		}
		UNDO_CompleteCommand();
	}
	if (mar_dragging) UNDO_CompleteCommand();
	int_dragging = sel_dragging = mar_dragging = 0;
}

// ================================================================ drawing

static void PNL_draw_panel()
{
	const float h = ren.tex_dy_vis[PNL_TEX];
	// The picture may fill just part of its texture, so the quad samples up to the visible share
	// of the height.
	const float v = ren.tex_dy_tot[PNL_TEX] > 0.0f ? h / ren.tex_dy_tot[PNL_TEX] : 0.0f;
	const float l = PANEL_TO_SCREEN_X(0.0f), r = PANEL_TO_SCREEN_X(1024.0f);
	const float b = PANEL_TO_SCREEN_Y(0.0f), t = PANEL_TO_SCREEN_Y(h);
	OGL_2dquad(PNL_TEX, 0, 1.0f, l, b, 0, 0, l, t, 0, v, r, t, 1, v, r, b, 1, 0, 1, 6);
}

// The visible part of a texture as a fraction of the whole, on one axis.
static float PNL_vis_ratio(float vis, float tot) { return tot > 0.0f ? vis / tot : 0.0f; }

void PANEL_labels(string out[PNL_SLOTS])
{
	// Instruments are numbered within their kind in slot order: kinds 5, 5 and 9 get the labels 1,
	// 2 and 1.
	std::map<int, int> type_counts;
	for (int s = 0; s < PNL_SLOTS; s++) {
		out[s].clear();
		if (!is_showing(s, 0) || PNL_kind(s) < 0) continue;
		char text[32];
		std::snprintf(text, sizeof text, "%1.0f", (float)(type_counts[veh[0].ins_type[s]]++ + 1));
		out[s] = text;
	}
}

static void PNL_draw_instruments()
{
	const int labels = has_optionkey();
	veh_struct& v = veh[0];
	int x1, y1, x2, y2;
	for (int s = 0; s < PNL_SLOTS; s++) {
		if (!is_showing(s, 0) || !calc_instrument_position(s, &x1, &y1, &x2, &y2)) continue;
		const int k = v.ins_type[s];
		// Drawing writes to veh[0] here: the slot's own position is replaced by the head-up
		// display's centre. A position outside these limits is left alone, so a drag to a negative
		// x or y can still reach the removal in PNL_release.
		if (k == PNL_HUD_KIND && v.ins_x[s] >= 0.0f && v.ins_x[s] <= (float)mnw.x_res_now &&
		    v.ins_y[s] >= 0.0f && v.ins_y[s] <= (float)mnw.y_res_now) {
			v.ins_x[s] = v.HUD_ctr_x;
			v.ins_y[s] = v.HUD_ctr_y[0];
		}
		const int t = PNL_INS_TEX + k;
		const float wv = PNL_vis_ratio(ren.tex_dx_vis[t], ren.tex_dx_tot[t]);
		const float hv = PNL_vis_ratio(ren.tex_dy_vis[t], ren.tex_dy_tot[t]);
		OGL_2dquad(t, glo_ins_sel.count(s) ? 69 : 0, 1.0f, x1, y1, 0, 0, x1, y2, 0, hv, x2, y2, wv, hv,
		           x2, y1, wv, 0, 1, 5);
	}
	if (!labels) return;
	std::vector<string> text(PNL_SLOTS);
	PANEL_labels(text.data());
	for (int s = 0; s < PNL_SLOTS; s++) {
		if (text[(size_t)s].empty()) continue;
		const float x = PANEL_TO_SCREEN_X(v.ins_x[s]), y = PANEL_TO_SCREEN_Y(BIG_PANEL_CHANGE() + v.ins_y[s]);
		OGL_grayrect(x - 2.0f, y - 3.0f, x + str_dx(text[(size_t)s]) + 2.0f, y + 11.0f, 0.5f);
		OGL_string(13, x, y, text[(size_t)s], 9999.0f, 100);
	}
}

static void PNL_draw_marquee()
{
	if (!mar_dragging) return;
	OGL_2dquad(0, 61, 0.5f, mar_x, mar_y, 0, 0, mar_x, mnw.my, 0, 0, mnw.mx, mnw.my, 0, 0, mnw.mx, mar_y,
	           0, 0, 0, 5);
}

// ================================================================ the chooser

// A stored path with every separator made ':' (text only: the comparisons ignore case, so the
// folders need not be looked up on disk, which would cost 613 look-ups a frame).
static string PNL_uniform(string p)
{
	for (char& c : p)
		if (c == '/' || c == '\\') c = ':';
	return p;
}

// Picture paths compared with uniform separators, without their extension, ignoring case.
static string PNL_path_key(const string& path)
{
	string p = PNL_uniform(path);
	// Cuts four characters without looking at them, so it expects an extension such as .png:
	// "Foo/Bar.PNG" becomes "foo:bar".
	if (p.size() >= 4) p.resize(p.size() - 4);
	for (char& c : p) c = (char)std::tolower((unsigned char)c);
	return p;
}

// Expects a path that begins with bmp_path and compares what follows it. The result is 0 for no
// match as well as for kind 0, and the highest kind wins when several share a picture.
int PANEL_kind_of_file(const string& full_path)
{
	if (full_path.size() < bmp_path.size()) return 0;
	const string key = PNL_path_key(full_path.substr(bmp_path.size()));
	int kind = 0;
	for (int k = 0; k < INS_KIND_MAX; k++)
		if (!ins_path[k].empty() && PNL_path_key(ins_path[k]) == key) kind = k;
	return kind;
}

void PANEL_folder_up()
{
	if (ins_wrk_path.size() <= ins_ref_path.size()) return;
	const string p = PNL_uniform(ins_wrk_path);
	const int low = (int)ins_ref_path.size() - 1;
	// Starts in front of the closing separator and stops at the root's own. With root "a:b:" and
	// folder "a:b:c:" the search finds index 3 and leaves "a:b:".
	for (int i = (int)p.size() - 2; i >= low && i >= 0; i--)
		if (p[(size_t)i] == ':') {
			ins_wrk_path = ins_wrk_path.substr(0, (size_t)i + 1);
			return;
		}
}

// Lists ins_wrk_path with the picture extensions hidden; the number of entries.
static int PNL_list_folder()
{
	// The listing works through shared globals: wrk_path names the folder, and g_file, g_path and
	// g_file_type are read afterwards. Only g_file is shortened here, because PNL_path_key removes
	// the extension from g_path itself.
	wrk_path = ins_wrk_path;
	const int n = opensave_getitems(19);
	for (int i = 0; i < n; i++) {
		string& f = g_file[i];
		if (f.size() < 4) continue;
		string ext = f.substr(f.size() - 4);
		for (char& c : ext) c = (char)std::tolower((unsigned char)c);
		if (ext == ".bmp" || ext == ".png") f.resize(f.size() - 4);
	}
	return n;
}

// Moves the chooser's list to the picture of a kind, changing folder and row only when the file is
// found. It overwrites the shared listing, which PNL_chooser fills again from ins_wrk_path before
// using it.
void PANEL_browse_to_kind(int kind)
{
	if (kind < 0 || kind >= INS_KIND_MAX || ins_path[kind].empty()) return;
	const string full = bmp_path + ins_path[kind];
	const size_t cut = full.find_last_of(":/\\");
	if (cut == string::npos) return;
	const string folder = full.substr(0, cut + 1);
	const string key = PNL_path_key(full);
	wrk_path = folder;
	const int n = opensave_getitems(19);
	for (int i = 0; i < n; i++)
		if (PNL_path_key(g_path[i]) == key) {
			ins_list_sel = ins_list_hil = i;
			ins_wrk_path = folder;
		}
}

// The preview's right edge is 10 units inside the box and its middle 133 above the bottom. For a
// box at 400, 50 and a picture of 200 by 100 it spans 210 to 410 and 133 to 233.
void PANEL_preview_box(int* x1, int* y1, int* x2, int* y2)
{
	const float w = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo], h = ren.tex_dy_vis[PNL_INS_TEX + ins_type_glo];
	*x1 = PNL_int(cs.interface_x + 10.0f - w);
	*y1 = PNL_int(cs.interface_y + 133.0f - h / 2.0f);
	*x2 = *x1 + PNL_int(w);
	*y2 = *y1 + PNL_int(h);
}

// Step 4: a click on the preview creates an instrument that follows the mouse.
static void PNL_create_from_preview()
{
	if (!mnw.mouse_clicked || sel_dragging || int_dragging || !cs.show_editor) return;
	int x1, y1, x2, y2;
	PANEL_preview_box(&x1, &y1, &x2, &y2);
	if (!PNL_in(mnw.mx, mnw.my, x1, y1, x2, y2)) return;
	const int s = allocate_instrument(ins_type_glo);
	if (s < 0) {
		__MACIBM_alert(602, FULL_1, FULL_2, "", "", 16, "pln_panel", __LINE__);
		return;
	}
	// The slot is taken before the snapshot; the step's undo empties it again.
	veh[0].ins_type[s] = -1;
	UNDO_BeginCommand("Create instrument.");
	veh[0].ins_type[s] = ins_type_glo;
	veh[0].ins_size[s] = 1.0f;
	veh[0].ins_x[s] = SCREEN_TO_PANEL_X(mnw.mx);
	// The mouse gives a height on the full picture, so the panel change is taken off before
	// storing.
	veh[0].ins_y[s] = SCREEN_TO_PANEL_Y(mnw.my) - BIG_PANEL_CHANGE();
	sel_osx[s] = 0;
	// The same offset PNL_take_offsets would find for a slot centred on the mouse; with 0 here a
	// tall panel's instrument would jump up at the first drag movement.
	sel_osy[s] = (int)BIG_PANEL_CHANGE();
	glo_ins_sel = {s};
	sel_x = mnw.mx;
	sel_y = mnw.my;
	// From here on it is an ordinary selection drag, and PNL_release completes the undo step
	// opened above.
	sel_dragging = 1;
}

#define PNL_TITLE_H 20.0f  // the window's title strip with its close boxes

// Step 8: the box stays inside the window.
static void PNL_hold_box()
{
	// The left limit is the preview's width, since the preview reaches that far left of the box.
	// In a window of 1024 by 768 the other limits are 692 and 456; if the window is too small for
	// both, the left and bottom limits win.
	const float w = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo];
	const float hx = (float)mnw.x_res_now - PNL_BOX_W, hy = (float)mnw.y_res_now - PNL_BOX_H;
	if (cs.interface_x < w) cs.interface_x = w;
	else if (cs.interface_x > hx) cs.interface_x = hx;
	if (cs.interface_y < 0.0f) cs.interface_y = 0.0f;
	else if (cs.interface_y > hy) cs.interface_y = hy;
}

// Exchanges colour entries 37 and 41 (the fields' text and box colours).
static void PNL_swap_field_colours()
{
	// Running it twice restores the colours, so calls must come in pairs around the fields, with
	// no return in between.
	for (int c = 0; c < 3; c++) std::swap(col_rgb[37][c], col_rgb[41][c]);
}

int PANEL_import_file()
{
	// The length is bounded by the array, so a name that fills it without a closing zero is not
	// read past its end.
	const string name(veh[1].name, strnlen(veh[1].name, sizeof veh[1].name));
	if (!IO_acf(0, 1, 0)) {
		__MACIBM_alert(602, "The panel of \"" + name + "\" could not be imported.",
		               "The file could not be read as an aircraft of this program's folder.",
		               "The panel was left as it was.", "", 16, "pln_panel", __LINE__);
		return 0;
	}
	PANEL_take_panel_of_veh1();
	return 1;
}

// The import button: the file is chosen with the aircraft dialog.
static void PNL_import()
{
	// The dialog is handed veh[1]'s name and path, so the panel being edited in veh[0] isn't the
	// target of the choice. A zero result imports nothing.
	if (dialog_opensave(998, CF_ACF_KIND, veh[1].name, veh[1].path)) PANEL_import_file();
}

// The single selected slot's fields, or the reset and import buttons.
static void PNL_fields_or_buttons(float ix, float iy)
{
	// With none or several selected there is no single slot to edit, so the reset and import
	// buttons take the fields' place.
	if (glo_ins_sel.size() == 1) {
		const int s = *glo_ins_sel.begin();
		const char* cmd = "Nudge or Resize Instrument";
		veh_struct& v = veh[0];
		// A unit right of a field would lie under the next field and its name, so the labels keep
		// the names (and the help) without the units; y stands 10 units further right than it did,
		// clear of the x field's digits.
		string size_label, x_label, y_label;
		label_part(stl.text[34], &size_label, 1, 0);
		label_part(stl.text[35], &x_label, 1, 0);
		label_part(stl.text[36], &y_label, 1, 0);
		PNL_swap_field_colours();
		if (BTN_flt_range_undo(ix + 59.0f, iy + 284.0f, &v.ins_size[s], 3, 2, 0.25f, 4.0f, size_label, cmd))
			UNDO_CompleteCommand();
		if (BTN_flt_undo(ix + 124.0f, iy + 284.0f, &v.ins_x[s], 4, 0, 1, x_label, cmd))
			UNDO_CompleteCommand();
		if (BTN_flt_undo(ix + 194.0f, iy + 284.0f, &v.ins_y[s], 4, 0, 1, y_label, cmd))
			UNDO_CompleteCommand();
		PNL_swap_field_colours();
		return;
	}
	if (BTN_action(ix + 150.0f, iy + 287.0f, 0, 1, stl.text[289])) PANEL_reset_layout();
	if (BTN_action(ix + 200.0f, iy + 287.0f, 0, 1, stl.text[320])) PNL_import();
}

// The three icons right of the title strip.
static void PNL_icons(float ix, float iy)
{
	if (BTN_icon(ix + 266.0f, iy + 287.0f, 477, 138, 477, 161, 9, 10, 0, cs.show_panel, stl.text[291]))
		cs.show_panel = !cs.show_panel;
	const float ux = ix + 286.0f, uy = iy + 287.0f;
	// Below the root the icon works; at the root, or with the editor minimized, a plain version is
	// drawn in the same place and its result is ignored.
	if (cs.show_editor && ins_wrk_path.size() > ins_ref_path.size()) {
		if (BTN_icon(ux, uy, 477, 92, 477, 115, 9, 10, 0, 0, stl.text[323])) {
			BTN_icon(ux, uy, 477, 92, 477, 115, 9, 10, 0, 1, stl.text[323]);
			OGL_sbuf();
			PANEL_folder_up();
		}
	} else {
		BTN_icon(ux, uy, 477, 69, 477, 69, 9, 10, 0, 0, stl.text[323]);
	}
	if (BTN_icon(ix + 306.0f, iy + 287.0f, 166, 143, 166, 166, 9, 10, 0, cs.show_editor, "{ Minimize editor"))
		cs.show_editor = !cs.show_editor;
}

// Step 16: the chooser box.
static void PNL_chooser()
{
	// The folder is listed anew in each frame, so a change of ins_wrk_path made further down shows
	// up in the next one.
	const int n = PNL_list_folder();
	float ix = cs.interface_x, iy = cs.interface_y;
	// The strip is drawn under the fields and buttons: our strip is opaque and would hide them.
	BTN_frame1(11, ix + 175.0f, iy + 284.0f, PNL_BOX_W, 0);
	PNL_fields_or_buttons(ix, iy);
	// Remembers where the strip was grabbed; PANEL_update moves the box by it from the next frame
	// on.
	if (mnw.mouse_clicked && PNL_in(mnw.mx, mnw.my, ix + 9.0f, iy + 256.0f, ix + 341.0f, iy + 312.0f)) {
		int_osx = PNL_int(mnw.mx - ix);
		int_osy = PNL_int(mnw.my - iy);
		int_dragging = 1;
		mar_dragging = 0;
	}
	PNL_icons(ix, iy);
	if (!cs.show_editor) return;
	const float w = ren.tex_dx_vis[PNL_INS_TEX + ins_type_glo];
	BTN_frame2(18, ix - w, iy, w + PNL_BOX_W, 266.0f, "");
	const int picked = n > 0 && BTN_big_name_list(995, ix + 20.0f, iy + 133.0f, &ins_list_sel, &ins_list_hil,
	                                              0, n - 1, g_cs_input);
	if (ins_list_sel >= 0 && ins_list_sel < n) {
		if (g_file_type[ins_list_sel] == 1) {
			// A folder opens when it is picked, not when it is merely selected, and the added
			// separator keeps the path in the form the other functions expect.
			if (picked) ins_wrk_path += g_file[ins_list_sel] + ":";
		} else {
			// The selected row sets the kind in each frame while the editor is open. A click on an
			// instrument therefore has to move the list too, or its kind would be overwritten
			// here.
			ins_type_glo = PANEL_kind_of_file(g_path[ins_list_sel]);
		}
	}
	int x1, y1, x2, y2;
	PANEL_preview_box(&x1, &y1, &x2, &y2);
	const int t = PNL_INS_TEX + ins_type_glo;
	const float wv = PNL_vis_ratio(ren.tex_dx_vis[t], ren.tex_dx_tot[t]);
	const float hv = PNL_vis_ratio(ren.tex_dy_vis[t], ren.tex_dy_tot[t]);
	OGL_2dquad(t, 0, 1.0f, x1, y1, 0, 0, x1, y2, 0, hv, x2, y2, wv, hv, x2, y1, wv, 0, 1, 5);
}

// ================================================================ frame

// Step 2: each wheel notch zooms by two about the mouse.
static void PNL_wheel()
{
	// Counts the notches down to 0 so they aren't applied again. Two notches up from zoom 1 give
	// 4, and the zoom is held between 1 and 8.
	for (; mnw.mouse_wheel > 0; mnw.mouse_wheel--) do_panel_zoom(1.0f, 2.0f, 8.0f, mnw.mx, mnw.my);
	for (; mnw.mouse_wheel < 0; mnw.mouse_wheel++) do_panel_zoom(1.0f, 0.5f, 8.0f, mnw.mx, mnw.my);
}

// Steps 15 and 17: the chooser's widgets do not see a drag of the panel.
static void PNL_hide_drag(int value)
{
	if (!sel_dragging && !mar_dragging) return;
	mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = value;
}

// Runs one frame in a fixed order: view and zoom first, as all mouse positions depend on them,
// then drags, release and new clicks, then drawing, and last the chooser on top. The drag flags
// set by a click take effect in the following frame, where the moving is done before the drawing.
void PANEL_update()
{
	screen_l = screen_b = 0.0f;
	screen_r = (float)mnw.x_res_now;
	screen_t = (float)mnw.y_res_now;
	// Emptied here because a frame without a selection drag doesn't refill them, and old guides
	// would stay on screen.
	xAligns.clear();
	yAligns.clear();
	clicked_instrument = 0;
	// The panel and its instruments stop under the window's title strip and close boxes.
	OGL_scissors(screen_l, screen_b, SCREEN_WIDTH(), SCREEN_HEIGHT() - PNL_TITLE_H);
	PNL_wheel();
	if (ins_ref_path.empty()) ins_ref_path = app_path + "resources:bitmaps:cockpit:";
	if (ins_wrk_path.empty()) ins_wrk_path = app_path + "resources:bitmaps:cockpit:";
	PNL_create_from_preview();
	if (int_dragging && mnw.now_dragging) {
		cs.interface_x = mnw.mx - (float)int_osx;
		cs.interface_y = mnw.my - (float)int_osy;
	}
	if (sel_dragging && mnw.now_dragging) PNL_drag_selection();
	if (mar_dragging && mnw.now_dragging) PNL_marquee();
	// After the chooser's drag, so a box pulled past the edge is brought back before it is drawn.
	PNL_hold_box();
	// A press and its release can reach one frame (a quick click): the release then follows
	// the click at the end of the frame, or the drag the click starts would never end.
	const int quick_click = mnw.mouse_clicked && mnw.mouse_lifted;
	if (mnw.mouse_lifted && !quick_click) PNL_release();
	if (cs.show_panel) PNL_draw_panel();
	if (mnw.mouse_clicked && PNL_in(mnw.mx, mnw.my, screen_l, screen_b, screen_r, screen_t)) PNL_click();
	PNL_draw_instruments();
	// Must come before PNL_chooser, which takes the kind from the list's selected row.
	if (clicked_instrument) PANEL_browse_to_kind(ins_type_glo);
	LOCK_draw_guides(xAligns, yAligns);
	PNL_draw_marquee();
	// The clipping ends before the chooser is drawn, so the box isn't cut off at the title strip.
	OGL_scissors_end();
	PNL_hide_drag(0);
	PNL_chooser();
	PNL_hide_drag(1);
	if (quick_click) PNL_release();
	BTN_zap_boxes(1);
}

// ================================================================ keys

#define PNL_KEY_UP 0x7E00
#define PNL_KEY_LEFT 0x7B00
#define PNL_KEY_DOWN 0x7D00
#define PNL_KEY_RIGHT 0x7C00

// Moves the selection in panel units, with positive y upward, as one undo step. It doesn't check
// the panel's edges; removal of instruments beyond them happens when a drag is released.
void nudge_insts(float dx, float dy)
{
	UNDO_BeginCommand("Nudge instruments.");
	for (int s : glo_ins_sel) {
		veh[0].ins_x[s] += dx;
		veh[0].ins_y[s] += dy;
	}
	UNDO_CompleteCommand();
}

// The arrow keys: one panel unit, ten with Shift.
static void PNL_arrow_key(int key)
{
	switch (key) {
	case PNL_KEY_UP: nudge_insts(0, 1); break;
	case PNL_KEY_LEFT: nudge_insts(-1, 0); break;
	case PNL_KEY_DOWN: nudge_insts(0, -1); break;
	case PNL_KEY_RIGHT: nudge_insts(1, 0); break;
	case 50000: nudge_insts(0, 10); break;
	case 50001: nudge_insts(-10, 0); break;
	case 50002: nudge_insts(0, -10); break;
	case 50003: nudge_insts(10, 0); break;
	default: break;
	}
}

// The selection and view keys (before the scroll limits are applied).
static void PNL_view_key(int key, char c)
{
	// Scroll steps grow with the zoom so a key press covers the same stretch of panel: at zoom 4 a
	// step of 10 becomes 40 window units, still 10 panel units.
	const float z = panel_scroll_zoom;
	if (key == 8 || key == 46) {
		UNDO_Command del("Delete Instruments");
		// Deleting just marks the slot free; its size and position stay behind until the slot is
		// used again.
		for (int s : glo_ins_sel) veh[0].ins_type[s] = -1;
		glo_ins_sel.clear();
		del.Commit();
	} else if (c == 'd' || c == 'D') {
		// Clearing the selection this way records no undo step, unlike selecting all.
		glo_ins_sel.clear();
	} else if (c == 'a' || c == 'A') {
		UNDO_Command all("Total Selection");
		for (int s = 0; s < PNL_SLOTS; s++)
			if (veh[0].ins_type[s] != -1 && is_showing(s, 0)) glo_ins_sel.insert(s);
		all.Commit();
	} else if (c == 'w') panel_scroll_dy += 10.0f * z;
	else if (c == 's') panel_scroll_dy -= 10.0f * z;
	else if (c == 'W') panel_scroll_dy += 20.0f * z;
	else if (c == 'S') panel_scroll_dy -= 20.0f * z;
	else if (c == 'e') panel_scroll_dx += 10.0f * z;
	else if (c == 'q') panel_scroll_dx -= 10.0f * z;
	else if (c == 'E') panel_scroll_dx += 20.0f * z;
	else if (c == 'Q') panel_scroll_dx -= 20.0f * z;
	else if (c == '-') do_panel_zoom(1.0f, 0.5f, 8.0f, mnw.mx, mnw.my);
	else if (c == '=') do_panel_zoom(1.0f, 2.0f, 8.0f, mnw.mx, mnw.my);
}

// Code 1 leads to the arrow keys and code 0 to character keys; other codes are ignored.
void PANEL_handlekey(int use_code, int int_key)
{
	if (use_code == 1) return PNL_arrow_key(int_key);
	if (use_code != 0) return;
	const char c = (char)(int_key & 0xFF);
	PNL_view_key(int_key, c);
	// The scroll keys above add their step without a limit, so the view is brought back within the
	// panel here.
	do_panel_constrain();
	if (c == 'z' || c == 'Z') UNDO_Undo();
	else if (c == 'y' || c == 'Y') UNDO_Redo();
	else if (c == '[') move_inst_order(-1);
	else if (c == ']') move_inst_order(1);
}
