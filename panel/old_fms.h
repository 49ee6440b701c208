// The legacy flight-management unit (kinds 374 and 390): its page state, the plan pass it
// runs once a second, and the legacy pathway display's head-up styles and modes.
#pragma once

// Page state and plan-pass results, shared by every slot of both kinds.
struct OLD_fms_page {
	int entry_char;          // cursor in the text being typed
	int entry_alt;           // 0 typing the identifier, 1 the altitude
	float dis_to_go_nm;      // along the plan to the shown entry
	int ete_hrs, ete_min;    // time to go to the shown entry
	int old_fms_next_index;  // active entry seen by the last pass
};
// The unit's state (tests read and preset it).
OLD_fms_page& OLD_fms_state();
// Back to the start: identifier at position 0, nothing measured, no active entry seen.
void OLD_fms_reset();
// Measures the plan from the active entry, passes entries, couples the autopilot altitude and
// moves the page to the active entry.
void OLD_fms_plan_pass();

// The pathway display's normal head-up style in the box (x1, y1)-(x2, y2), slot units.
void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2, int is_HITS);
// The pathway display's 3-D head-up style: runway outlines and approach goalposts.
void OLD_plot_cool_hud(int is_HITS);
// Modes of the pathway display's two slot indices (5 pathway, 6 map).
extern int OLD_HITS_mode[2];
// Back to the start modes: the first slot index on the pathway, the second on the map.
void OLD_hits_reset();
