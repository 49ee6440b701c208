// The equipment failures window (window 7). It only edits the failure records of the user's
// aircraft: the per-frame failure check turns armed slots into failures, and the aircraft's
// systems read the failed ones. The open tab lives in stg.relW_tab for the run.
#include "windows/WIN_REL.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

#define FAIL_SLOTS 170
#define FAIL_MODE_MAX 6  // 0 working ... 6 failed

float REL_pick_floor(int mode)
{
	switch (mode) {
	case 1:
	case 2: return 1.0f;
	case 3: return flt[0].v_ind_kts + 10.0f;
	case 4: return (float)(flt[0].dob_ele * con.mtrstoft) + 100.0f;
	default: return 0.0f;
	}
}

void util_set_fail_sit(int slot, float x, float y, const std::string& label)
{
	if (slot < 0 || slot >= FAIL_SLOTS) return;
	flt_struct& f = flt[0];
	// The list's length comes from the language text; the mode stays one the check knows.
	int mode = intlim(f.fail_stat[slot], 0, FAIL_MODE_MAX);
	int picked = BTN_textlist(x, y, &mode, stl.text[93], label);
	mode = intlim(mode, 0, FAIL_MODE_MAX);
	f.fail_stat[slot] = (char)mode;
	if (mode < 1 || mode > 4) return;
	// Only the frame of the pick lifts the value, so that the slot does not fail at once;
	// afterwards the digits may lower it again.
	float lower = picked ? REL_pick_floor(mode) : 0.0f;
	BTN_flt_range(x + 85, y, &f.fail_tm_v[slot], 5, 0, lower, 99999, stl.text[88 + mode]);
}

// One tab's block of consecutive slots in one column, from row `first_row` on.
static void slot_column(int first, int last, float column, int first_row, int text_base)
{
	for (int s = first; s <= last; s++)
		util_set_fail_sit(s, column, mnw.win_dy - 90.0f - 40.0f * (float)(first_row + s - first),
		                  stl.text[text_base + s]);
}

// The rows of one engine failure kind: slot base + e for each engine e, each label numbered
// with its engine ("oil pump 1", "oil pump 2"): four rows of one text could not be told apart.
static void engine_rows(int base, float column, int first_row, int text)
{
	int engines = intlim(veh[0].num_engines, 0, 8);
	for (int e = 0; e < engines; e++)
		util_set_fail_sit(base + e, column, mnw.win_dy - 90.0f - 40.0f * (float)(first_row + e),
		                  BTN_numbered_label(stl.text[text], e + 1));
}

static void rel_tab_slots(int tab)
{
	switch (tab) {
	case 1:
		slot_column(0, 8, 160, 0, 292);
		slot_column(9, 16, 480, 0, 971);
		break;
	case 2: {
		slot_column(17, 31, 160, 0, 284);
		slot_column(32, 41, 480, 0, 284);
		slot_column(42, 49, 800, 0, 284);
		static const char* fixed[4] = {"inverter #1", "inverter #2", "pitot-tube blockage",
		                               "static-port blockage"};
		for (int k = 0; k < 4; k++)
			util_set_fail_sit(50 + k, 800, mnw.win_dy - 90.0f - 40.0f * (float)(8 + k), fixed[k]);
		break;
	}
	case 3:
		engine_rows(54, 160, 0, 334);
		engine_rows(62, 160, 8, 335);
		engine_rows(70, 480, 0, 584);
		engine_rows(78, 480, 8, 338);
		break;
	case 4:
		engine_rows(102, 160, 0, 336);
		engine_rows(110, 160, 8, 337);
		engine_rows(118, 480, 0, 520);
		engine_rows(126, 480, 8, 523);
		break;
	case 5:
		slot_column(134, 145, 160, 0, 694);
		slot_column(146, 153, 480, 0, 694);
		slot_column(154, 169, 800, 0, 694);
		break;
	default: break;
	}
}

void manage_rel()
{
	flt_struct& f = flt[0];
	BTN_fillwin(1, 1);
	static const int tab_text[6] = {544, 976, 977, 893, 894, 895};
	for (int k = 0; k < 6; k++) BTN_tab(k, 0, &stg.relW_tab, stl.text[tab_text[k]]);
	// A tab stored by another build shows the first.
	if (stg.relW_tab < 0 || stg.relW_tab > 5) stg.relW_tab = 0;
	if (stg.relW_tab == 0)
		BTN_flt(mnw.win_dx * 0.5f - 100.0f, mnw.win_dy * 0.5f, &rel.real_MTBF_hours, 5, 0, 0,
		        stl.text[190]);
	if (BTN_action(918, mnw.win_dy - 35.0f, 0, 1, stl.text[283])) {
		// The values stay, so that re-arming a slot finds its last value.
		for (int s = 0; s < FAIL_SLOTS; s++) f.fail_stat[s] = 0;
		f.over_g = f.over_vne = f.over_vfe = f.over_vle = 0;
	}
	rel_tab_slots(stg.relW_tab);
	// The gear deflections start from rest when the window closes.
	for (int g = 67; g <= 72; g++) f.tire_drag_dis[g] = 0.0f;
}
