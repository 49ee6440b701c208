// Snapshot undo and the program's two hooks that decide what a snapshot holds.
#include "programs/craftforge/hl_undo.h"

#include <algorithm>
#include <cmath>

#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/pln_body.h"

// Holds one pending snapshot and two stacks. Beginning a command copies the open window's data
// into the pending slot; completing it pushes that copy onto the undo stack, and aborting it
// writes the copy back. Undo and redo move an entry from one stack to the other, with the current
// state stored in its place. Both hooks choose between panel slots and body points by mnw.top_win,
// so a snapshot has to be written back under the window it was taken in. The number fields at the
// end begin a command just before a click changes their value and leave its completion to the
// caller.
std::set<int> glo_ins_sel;

static std::vector<xundo_t> sUndo, sRedo;
// The single pending command: commands do not nest, since a second begin overwrites this snapshot.
static xundo_t sCommand;
static bool sCommandInProgress;

void UNDO_BeginCommand(const char* name)
{
	// A null name becomes an empty one. The snapshot is taken here, so the caller must begin
	// before it changes anything.
	sCommand.cmd = name ? name : "";
	APPLICATION_saveundo(&sCommand);
	sCommandInProgress = true;
}

void UNDO_CompleteCommand()
{
	// With no command in progress nothing is pushed, yet the redo stack is still emptied.
	if (sCommandInProgress) sUndo.push_back(sCommand);
	sCommandInProgress = false;
	sRedo.clear();
	// Drops the oldest entries, which stand at the front: 41 entries lose one.
	if (sUndo.size() > UNDO_MAX) sUndo.erase(sUndo.begin(), sUndo.end() - UNDO_MAX);
}

void UNDO_AbortCommand()
{
	if (sCommandInProgress) APPLICATION_restoreundo(&sCommand);
	sCommandInProgress = false;
}

// Moves the newest entry of from to to: the current state goes on to, the entry is written back.
static void UNDO_swap(std::vector<xundo_t>* from, std::vector<xundo_t>* to)
{
	if (from->empty()) return;
	xundo_t now;
	// The current state takes over the entry's name, so the same step can be swapped back later.
	now.cmd = from->back().cmd;
	APPLICATION_saveundo(&now);
	to->push_back(now);
	// Copied out first, because pop_back destroys the element that back() refers to.
	xundo_t back = from->back();
	from->pop_back();
	APPLICATION_restoreundo(&back);
}

void UNDO_Undo() { UNDO_swap(&sUndo, &sRedo); }
void UNDO_Redo() { UNDO_swap(&sRedo, &sUndo); }

void UNDO_PurgeUndo()
{
	// The frame calls this when a window tab changes. Restoring compares only sizes, and parts 45
	// and 53 both have 12 * 18 = 216 points, so their snapshots would pass for each other.
	sUndo.clear();
	sRedo.clear();
}

int UNDO_undo_count() { return (int)sUndo.size(); }
int UNDO_redo_count() { return (int)sRedo.size(); }
int UNDO_in_progress() { return sCommandInProgress ? 1 : 0; }
std::string UNDO_last_name() { return sUndo.empty() ? std::string() : sUndo.back().cmd; }

UNDO_Command::UNDO_Command(const char* name) : mCommited(false)
{
	UNDO_BeginCommand(name);
}

UNDO_Command::~UNDO_Command()
{
	// Leaving the scope without Commit, by an early return too, writes the snapshot back.
	if (mCommited) UNDO_CompleteCommand();
	else UNDO_AbortCommand();
}

// ---------------------------------------------------------------- the program's hooks

int get_edit_body(int* stations, int* points)
{
	const craftforge::stg_struct& s = craftforge::stg;
	int part = -1, st = 0, pt = 0;
	// Parts and counts have to match the BODY_update calls in APPLICATION_update; in window 614,
	// tab 2 gives part 63.
	switch (mnw.top_win) {
	case 611: part = 44, st = 20, pt = 18; break;
	case 612: part = 45 + s.bodyW_tab, st = 12, pt = 18; break;
	case 613: part = 53 + s.naceW_tab, st = 12, pt = 18; break;
	case 614: part = 61 + s.fairW_tab, st = 8, pt = 10; break;
	case 908:
		if (s.wbldW_tab == 3) part = CF_WPN_SLOT, st = 12, pt = 18;
		break;
	default: break;
	}
	if (part < 0) return -1;
	*stations = st;
	*points = pt;
	return part;
}

void APPLICATION_saveundo(xundo_t* u)
{
	// A reused snapshot must not keep old arrays, since restoring judges its kind by their sizes.
	u->ins_type.clear();
	u->ins_size.clear();
	u->ins_x.clear();
	u->ins_y.clear();
	u->body_X.clear();
	u->body_Y.clear();
	u->body_Z.clear();
	u->body_l.clear();
	veh_struct& v = veh[0];
	if (mnw.top_win == 602) {
		u->ins_type.assign(v.ins_type, v.ins_type + 300);
		u->ins_size.assign(v.ins_size, v.ins_size + 300);
		u->ins_x.assign(v.ins_x, v.ins_x + 300);
		u->ins_y.assign(v.ins_y, v.ins_y + 300);
		u->selection = glo_ins_sel;
	}
	int S = 0, R = 0;
	const int part = get_edit_body(&S, &R);
	if (part < 0) return;
	const size_t n = (size_t)(S * R);
	u->body_X.resize(n);
	u->body_Y.resize(n);
	u->body_Z.resize(n);
	u->body_l.resize(n);
	for (int s = 0; s < S; s++)
		for (int p = 0; p < R; p++) {
			// Station 2, point 5 of an 18-point part lands at 2 * 18 + 5 = 41.
			const size_t i = (size_t)(s * R + p);
			u->body_X[i] = v.body_X[part][s][p];
			u->body_Y[i] = v.body_Y[part][s][p];
			u->body_Z[i] = v.body_Z[part][s][p];
			u->body_l[i] = *BODY_lock(part, s, p);
		}
}

// The fatal alert of a snapshot that does not fit the open window.
static void UNDO_mismatch(const char* line2, const char* member, int line)
{
	__MACIBM_alert(0, "Internal undo problem in CF", line2, member, "", 17, "pln_panel", line);
}

void APPLICATION_restoreundo(xundo_t* u)
{
	veh_struct& v = veh[0];
	if (mnw.top_win == 602) {
		const char* panel = "Expected last cmd to be a panel command, but it is not.";
		// All four sizes are checked before the first copy, so a mismatch leaves the panel as it
		// was.
		if (u->ins_type.size() != 300) return UNDO_mismatch(panel, "ins_type", 302);
		if (u->ins_size.size() != 300) return UNDO_mismatch(panel, "ins_size", 303);
		if (u->ins_x.size() != 300) return UNDO_mismatch(panel, "ins_x   ", 304);
		if (u->ins_y.size() != 300) return UNDO_mismatch(panel, "ins_y   ", 305);
		std::copy(u->ins_type.begin(), u->ins_type.end(), v.ins_type);
		std::copy(u->ins_size.begin(), u->ins_size.end(), v.ins_size);
		std::copy(u->ins_x.begin(), u->ins_x.end(), v.ins_x);
		std::copy(u->ins_y.begin(), u->ins_y.end(), v.ins_y);
		glo_ins_sel = u->selection;
	}
	int S = 0, R = 0;
	const int part = get_edit_body(&S, &R);
	if (part < 0) return;
	const size_t n = (size_t)(S * R);
	const char* body = "Expected last cmd to be a body cmd, but it was not.";
	// Here too nothing is written until every array fits.
	if (u->body_X.size() != n) return UNDO_mismatch(body, "body_X", 325);
	if (u->body_Y.size() != n) return UNDO_mismatch(body, "body_Y", 326);
	if (u->body_Z.size() != n) return UNDO_mismatch(body, "body_Z", 327);
	if (u->body_l.size() != n) return UNDO_mismatch(body, "body_l", 328);
	for (int s = 0; s < S; s++)
		for (int p = 0; p < R; p++) {
			const size_t i = (size_t)(s * R + p);
			v.body_X[part][s][p] = u->body_X[i];
			v.body_Y[part][s][p] = u->body_Y[i];
			v.body_Z[part][s][p] = u->body_Z[i];
			*BODY_lock(part, s, p) = u->body_l[i];
		}
}

// ---------------------------------------------------------------- number fields with undo

int BTN_flt_range_undo(float x, float y, float* value, int digits, int decimals, float min,
                       float max, std::string label, const char* undo_name)
{
	// The same hit test as the field's own: a click that steps a column begins the command
	// before the value changes.
	if (undo_name && mnw.menu_up == -1 && mnw.mouse_clicked && mnw.mx >= x &&
	    mnw.mx <= x + 10.0f * (float)digits && mnw.my >= y - 18.0f && mnw.my <= y + 24.0f) {
		// The click is tried on a copy, so the snapshot still holds the old value; BTN_flt_range
		// below makes the real change.
		float probe = *value;
		if (BTN_flt_click(x, y, &probe, digits, decimals, mnw.mx, mnw.my))
			UNDO_BeginCommand(undo_name);
	}
	return BTN_flt_range(x, y, value, digits, decimals, min, max, label);
}

int BTN_flt_undo(float x, float y, float* value, int digits, int decimals, int negative,
                 std::string label, const char* undo_name)
{
	// The largest value the digits can show: 5 digits with 2 decimals give 1000 - 0.01 = 999.99.
	const float mx = std::pow(10.0f, (float)(digits - decimals)) - std::pow(10.0f, (float)-decimals);
	return BTN_flt_range_undo(x, y, value, digits, decimals, negative ? -mx : 0.0f, mx, label,
	                          undo_name);
}
