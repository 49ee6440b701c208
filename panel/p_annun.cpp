// Annunciator lamps (master caution, warning and accept with acknowledgement, single and
// per-engine lamps, lamp test) and the radio altimeter with its decision-height alerts. The
// world checks decide when a lamp should light; the panel draws, flashes and acknowledges.
#include <cmath>

#include "devices/HL_SOUND.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_radalt.h"

namespace {

// The code word of each lamp kind; -1 for the test button.
int code_index(int kind)
{
	switch (kind) {
	case 355: return 0;
	case 138: return 1;
	case 376: return 2;
	case 356: return 3;
	case 357: return 4;
	case 358: return 5;
	case 359: return 6;
	case 367: return 7;
	case 609: return 8;
	case 610: return 9;
	case 360: return 10;
	case 361: return 11;
	case 362: return 12;
	case 363: return 13;
	case 364: return 14;
	case 365: return 15;
	case 366: return 16;
	case 386: return 17;
	}
	return -1;
}

}  // namespace

void update_annunciator(int en)
{
	if (!(tot_volt_avail() > 0.1f)) return;
	int k = ins_type;
	int* ack = k == 355 ? &stg.master_caution_working
	         : k == 138 ? &stg.master_warning_working
	         : k == 376 ? &stg.master_accept__working : nullptr;
	if (ack && but_mouse_region(-15, -15, 15, 15, 0)) *ack = 0;
	int code = code_index(k);
	if (code < 0) {
		bool pressed = but_mouse_region(-10, -10, 10, 10, 1) != 0;
		plot_ins_overlay(0, 0, 0, pressed ? 1 : 0, 2, 0, 0, 1);
		if (pressed) stg.annunciator_test_timeout = mnw.totl_time + 2.0f * mnw.prd_FM;
		return;
	}
	int word = stg.ann_code[code];
	bool lit;
	if (code == 0) lit = word != 0 && intround(mnw.totl_time * 2.5f) % 2 != 0;
	else if (code >= 10) lit = get_ann_code_eng(word, en) != 0;
	else lit = word != 0;
	plot_ins_overlay(0, 0, 0, lit ? 1 : 0, 2, 1, 0, 1);
}

// ---------------------------------------------------------------- radio altimeter

namespace {

int below_dh = 1, below_2500 = 1, flash_2500 = 1, tog = 0;

// The decision-height knob centred at (x, y): 10 ft a click, 100 ft/s held below 500 ft and
// 500 ft/s from there on, within 0 to 2500 ft.
void dh_knob(float x, float y)
{
	float rate = nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f;
	float bug = std::isfinite(nav.radalt_bug_ft) ? nav.radalt_bug_ft : 0.0f;
	nav.radalt_bug_ft = fltlim(bug + but_scroll(0, x, y, 10, 10, rate, 1), 0.0f, 2500.0f);
}

void lamp_button(float x1, float y1)
{
	if (but_mouse_region(x1, y1, x1 + 20, y1 + 20, 0)) flash_2500 = 0;
}

}  // namespace

float RADALT_angle(float ft)
{
	return ft < 500.0f ? ft * 165.0f / 500.0f : 165.0f + (ft - 500.0f) * 74.0f / 1500.0f;
}

void update_radalt()
{
	bool powered = stg.avionics != 0 && tot_volt_avail() > 0.1f;
	float max_ft = ins_type == 335 ? 2600.0f : 2500.0f;
	float agl = flt[0].y_agl_mtr * con.mtrstoft;
	float y_agl_ft = powered && std::isfinite(agl) ? fltlim(agl, 0.0f, max_ft) : 0.0f;
	float bug = nav.radalt_bug_ft;
	if (powered) {
		if (y_agl_ft < bug && !below_dh) SOUND_play_buffer(50, 1.0f, 1.0f);
		if (y_agl_ft < 2500.0f && !below_2500) flash_2500 = 1;
	}
	below_dh = y_agl_ft < bug;
	below_2500 = y_agl_ft < 2500.0f;
	int dh_lit = 0;
	if (powered) {
		if (mnw.puff2 && mnw.prd_FM > 0.0f) tog = !tog;  // a redraw of the same moment keeps the phase
		if (flash_2500) dh_lit = tog;
		if (below_dh) dh_lit = 1;
	}
	if (ins_type == 334) {
		plot_ins_overlay(0, 0, RADALT_angle(y_agl_ft), 0, 2, 0, 1, 2);
		plot_ins_overlay(0, 0, RADALT_angle(fltlim(bug, 0, 2500)), 1, 2, 0, 1, 2);
		if (dh_lit) plot_ins_overlay(-41, 42, 0, 0, 1, 1, 0, 1);
		lamp_button(-51, 32);
		dh_knob(43, -47);
	} else if (ins_type == 335) {
		plot_solid_tape_vert(-2, 6, y_agl_ft, 0, 2);
		PANEL_clip(-19, -49, 20, 13);
		plot_solid_0_10_vert(-8, -42, bug, 3, 1, 2, 0);
		PANEL_clip_end();
		if (dh_lit) plot_ins_overlay(-2, 51, 0, 0, 2, 1, 0, 2);
		lamp_button(-12, 41);
		dh_knob(12, -46);
	} else if (powered) {
		if (y_agl_ft < 2500.0f) NUM_plot_value(y_agl_ft, -26, 0, 4, 0, 0, 4);
		NUM_plot_value(bug, 24, 0, 4, 0, 0, 4);
	}
}

void RADALT_reset_memory()
{
	below_dh = below_2500 = flash_2500 = 1;
	tog = 0;
}

int RADALT_flashing() { return flash_2500; }
