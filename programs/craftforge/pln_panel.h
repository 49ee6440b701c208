// The panel layout editor of window 602: the panel picture zoomed and scrolled, the 300
// instrument slots of aircraft 0 picked, marquee-selected, dragged with snapping guides, copied
// with Alt, nudged and reordered by keys and dragged off to remove them; the instrument chooser
// that browses the instrument pictures, creates instruments, resets the layout and imports the
// panel of another aircraft. Every change is a snapshot undo step. Main thread only.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// ---- view: panel units (texels of the panel picture at zoom 1) and window units ---------------

extern float panel_scroll_zoom;  // 1 to 8
extern float panel_scroll_dx, panel_scroll_dy;  // scroll offsets in window units
extern float screen_l, screen_b, screen_r, screen_t;  // the view rectangle in window units

// View width and height and their halves.
float SCREEN_WIDTH();
float SCREEN_HEIGHT();
float HSCREEN_WIDTH();
float HSCREEN_HEIGHT();
// Panel units to window units and back; each pair is an exact inverse.
float PANEL_TO_SCREEN_X(float x);
float PANEL_TO_SCREEN_Y(float y);
float SCREEN_TO_PANEL_X(float x);
float SCREEN_TO_PANEL_Y(float y);
// How far the panel picture reaches above 768 units (0 for a low picture).
float BIG_PANEL_CHANGE();
// Zooms by inFactor (held within inMin and inMax) keeping the panel point under the window point.
void do_panel_zoom(float inMin, float inFactor, float inMax, float mouse_x, float mouse_y);
// Keeps the panel against the view's edges; the left and bottom edges win on a small panel.
void do_panel_constrain();
// The window box of slot en; 0 for an empty slot, whose outputs are left alone.
int calc_instrument_position(int en, int* x1, int* y1, int* x2, int* y2);

// ---- snapping to the other instruments (window units) ------------------------------------------

// A candidate line: the extent of the box that gave it along the line, and its type (1 low
// edge, 2 centre, 3 high edge).
typedef std::pair<std::pair<float, float>, int> lock_line;
// Vertical candidate lines keyed by x, horizontal ones keyed by y; the first line at a key stays.
extern std::map<float, lock_line> gLockH, gLockV;

// One snap found: the other box's extent along the line, the dragged box's centre across it,
// the line's coordinate and its type.
struct pnl_lockresult {
	float min, max, val, pos;
	int type;
	pnl_lockresult(float iMin, float iMax, float iVal, float iPos, int iType)
	    : min(iMin), max(iMax), val(iVal), pos(iPos), type(iType) {}
};
typedef std::vector<pnl_lockresult> lock_results;

// Empties both candidate maps.
void LOCK_clear();
// Adds the six lines of a box.
void LOCK_add(float l, float b, float r, float t);
// 1 when a moving line of type t2 may snap to a line of type t1 (centres only to centres).
int LOCK_match(int t1, int t2);
// Finds the nearest lines within 5 units of the box's lines; updates the offsets, the guides
// and the best distances when a line is at least as near as the best so far.
void LOCK_align(float l, float b, float r, float t, float* dx, float* dy, lock_results& xResult,
                lock_results& yResult, float* bestH, float* bestV);
// Draws the guides of one frame in the colour of each line's type.
void LOCK_draw_guides(const lock_results& xAligns, const lock_results& yAligns);
// The end point of a guide along its line (the far end when the centre lies below the box).
float LOCK_guide_end(const pnl_lockresult& r);

// ---- slots -------------------------------------------------------------------------------------

// The first empty slot, given kind slot_type; -1 (nothing changed) when all 300 are filled.
int allocate_instrument(int slot_type);
// The number of empty slots.
int count_free_slots();
// Moves the single selected instrument by spaces_to_move slots, as one undo step.
void move_inst_order(int spaces_to_move);
// The default layout of the aircraft's cockpit kind and first engine, as one undo step.
void PANEL_reset_layout();
// Copies the panel of aircraft 1 onto aircraft 0, as one undo step; the selection is kept.
void PANEL_take_panel_of_veh1();
// Reads the file that veh[1]'s name and path name into aircraft 1 and takes its panel; a file
// the reader refuses gets a notice naming it and changes nothing (0).
int PANEL_import_file();

// ---- modifier keys, frame and keys -------------------------------------------------------------

int has_shiftkey();
int has_optionkey();
int has_capslock();
// Every slot is shown (kept for the callers that ask).
int is_showing(int slot, int flag);
// The Alt-key labels of the 300 slots: the number of each instrument among those of its kind in
// slot order, from 1 ("" for an empty slot).
void PANEL_labels(std::string out[300]);
// One frame of window 602, after the window background.
void PANEL_update();
// One key while window 602 is open.
void PANEL_handlekey(int use_code, int int_key);
// Moves every selected instrument by (dx, dy) panel units, as one undo step.
void nudge_insts(float dx, float dy);

// ---- the chooser --------------------------------------------------------------------------------

extern int ins_type_glo;  // the kind the chooser shows
extern std::string ins_ref_path, ins_wrk_path;  // the top folder and the folder shown
extern int ins_list_sel, ins_list_hil;
// Drag state, for the tests.
extern int sel_dragging, mar_dragging, int_dragging;
// The kind whose picture path matches a listed file (its full path); 0 when none does.
int PANEL_kind_of_file(const std::string& full_path);
// Removes the last folder of ins_wrk_path; nothing at the top folder.
void PANEL_folder_up();
// Moves the browser to the picture of kind; it stays where it was when the picture is not listed.
void PANEL_browse_to_kind(int kind);
// The preview box of the chooser.
void PANEL_preview_box(int* x1, int* y1, int* x2, int* y2);
// The guides of the last frame, for the tests.
extern lock_results xAligns, yAligns;
