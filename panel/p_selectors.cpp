// Rotary selectors, fuel tank selectors, weapon-arming and fire-rate selectors, the map-mode
// button and the ignition keys. One click moves a selector one position, the half of the
// knob under the mouse giving the direction; holding the button does not repeat.
#include "panel/p_selectors.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_mouse.h"

namespace {

int sel = 0;  // the position shared by every weapon-arming selector

// The step of one call: +-1 on a click in the knob's increasing or decreasing half, else 0.
int selector_delta(bool vertical)
{
	if (!in_ins_box(-12, -12, 12, 12)) return 0;
	int step = mnw.mouse_clicked ? 1 : 0;
	float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
	float d = vertical ? dy : dx + dy;
	if (d < 0.0f) {
		mnw.cursor_type = vertical ? 6 : 4;
		return -step;
	}
	if (d > 0.0f) {
		mnw.cursor_type = vertical ? 7 : 5;
		return step;
	}
	return 0;
}

struct rotary {
	int kind;
	int* field;
	int val_max;
};

bool rotary_row(int k, rotary* r)
{
	switch (k) {
	case 5: *r = {k, &stg.auto_brake_lvl, 5}; return true;
	case 24: *r = {k, &nav.HSIsel, 1}; return true;
	case 25: *r = {k, &nav.HSIsel, 2}; return true;
	case 26: *r = {k, &nav.RMIsel, 1}; return true;
	case 27: *r = {k, &nav.RMIsel, 2}; return true;
	case 37: case 403: *r = {k, &nav.mode_fdir, 2}; return true;
	case 369: *r = {k, &nav.EFIS_1_sel, 2}; return true;
	case 370: *r = {k, &nav.EFIS_2_sel, 2}; return true;
	case 438: *r = {k, &stg.fire_mode, 3}; return true;
	case 6: *r = {k, &stg.feather_mode, 2}; return true;
	case 398: *r = {k, &stg.fuel_tank_xfr, 3}; return true;
	case 416: *r = {k, &stg.bleed_air_on, 1}; return true;
	case 28: *r = {k, &nav.map_range_sel, 6}; return true;
	case 488: *r = {k, &nav.map_mode, 4}; return true;
	}
	return false;
}

// Weapon classes armed at each position of a weapon selector: bits gun 1, rockets 2,
// missiles 4, bombs 8; position 0 arms nothing.
struct weapon_row {
	int val_max;
	int pos[5];
};
const weapon_row weapon_rows[12] = {
    {1, {0, 15}},          {2, {0, 1, 2}},       {2, {0, 1, 4}},    {2, {0, 1, 8}},
    {2, {0, 2, 4}},        {2, {0, 2, 8}},       {2, {0, 4, 8}},    {3, {0, 1, 2, 4}},
    {3, {0, 1, 2, 8}},     {3, {0, 1, 4, 8}},    {3, {0, 2, 4, 8}}, {4, {0, 1, 2, 4, 8}},
};

void weapon_selector(int k, int delta, int* val, int* val_max)
{
	const weapon_row& w = weapon_rows[k - 422];
	sel = intlim(sel + delta, 0, w.val_max);
	int bits = w.pos[sel];
	stg.gun_armed = (bits & 1) != 0;
	stg.roc_armed = (bits & 2) != 0;
	stg.mis_armed = (bits & 4) != 0;
	stg.bom_armed = (bits & 8) != 0;
	*val = sel;
	*val_max = w.val_max;
}

void fire_rate(int delta, int* val, int* val_max)
{
	static const int rate[4] = {1, 2, 5, 10};
	int pos = stg.fire_rate;  // a value outside the table is taken as a position
	for (int i = 0; i < 4; i++)
		if (stg.fire_rate == rate[i]) pos = i;
	pos = intlim(pos + delta, 0, 3);
	stg.fire_rate = rate[pos];
	*val = pos;
	*val_max = 3;
}

// Kind 394 runs its positions 0, 1, 4 (all tanks), 2.
int tank_394(int v, int delta)
{
	if (delta > 0) {
		if (v == 0) return 1;
		if (v == 1) return 4;
		if (v == 4 || v == 2) return 2;  // the last position stays where it is
	} else {
		if (v == 2) return 4;
		if (v == 4) return 1;
		if (v == 1 || v == 0) return 0;
	}
	return intlim(v + delta, 0, 3);
}

void tank_selector(int k, int delta, int* val, int* val_max)
{
	int& v = stg.fuel_tank_sel;
	switch (k) {
	case 38:
		if (delta) v = delta > 0 ? 4 : 0;
		*val = v == 4 ? 1 : v;
		*val_max = 1;
		return;
	case 394:
		if (delta) v = tank_394(v, delta);
		*val = v == 1 ? 1 : (v == 4 ? 2 : (v == 2 ? 3 : v));
		*val_max = 3;
		return;
	}
	int top = k == 393 ? 2 : (k == 395 ? 3 : 4);
	if (delta) v = intlim(v + delta, 0, top);
	*val = v;
	*val_max = top;
}

// Kind 415: the inner spot toggles the map's HSI style, the ring around it steps the mode.
void map_mode_button(int* val, int* val_max)
{
	int r = (int)but_scroll(0, 0, 0, 5, 2, 2, 0);
	if (r == 0) {
		int shape = mnw.cursor_type;
		r = (int)but_scroll(0, 0, 0, 15, 1, 1, 0);
		if (r == 0 && (shape == 2 || shape == 3)) mnw.cursor_type = shape;
	}
	if (r == 1) {
		nav.map_mode = intwrap(nav.map_mode + 1, 0, 4);
		if (nav.map_mode == 3) nav.map_mode = 4;
	} else if (r == -1) {
		nav.map_mode = intwrap(nav.map_mode - 1, 0, 4);
		if (nav.map_mode == 3) nav.map_mode = 2;
	} else if (r == 2 || r == -2) {
		nav.map_mode_is_HSI = nav.map_mode_is_HSI == 0 ? 1 : 0;
	}
	*val = intlim(nav.map_mode, 0, 3);
	*val_max = 3;
}

// Ignition keys: positions 0-3 by click; held past the drag delay the starter turns.
void ignition_key(int en, int delta, int* val, int* val_max)
{
	int e = intlim(en, 0, 7);
	int& ign = flt[0].CONT_ignition[e];
	if (delta != 0 && !mnw.delay_dragging) ign = intlim(ign + delta, 0, 3);
	if (but_mouse_region(-12, -12, 12, 12, 1) && mnw.delay_dragging)
		stg.start_time[e] = mnw.totl_time + 2.0f * mnw.prd_FM;
	// A turbine's key has only off (0) and on (3).
	if (veh[0].engn_type[e] != 0 && veh[0].engn_type[e] != 1) {
		if (ign == 1) ign = 3;
		if (ign == 2) ign = 0;
	}
	*val = ign + (stg.start_time[e] > mnw.totl_time ? 1 : 0);
	*val_max = 4;
}

}  // namespace

int SEL_is_selector(int k)
{
	switch (k) {
	case 5: case 6: case 24: case 25: case 26: case 27: case 28: case 34: case 35: case 37:
	case 38: case 369: case 370: case 393: case 394: case 395: case 396: case 398: case 403:
	case 415: case 416: case 438: case 439: case 488:
		return 1;
	}
	return k >= 422 && k <= 433;
}

void SEL_update(int k, int en, int* val, int* val_max)
{
	if (k == 415) return map_mode_button(val, val_max);
	int delta = selector_delta(k == 369 || k == 370);
	if (k == 34 || k == 35) return ignition_key(en, delta, val, val_max);
	if (k >= 422 && k <= 433) return weapon_selector(k, delta, val, val_max);
	if (k == 439) return fire_rate(delta, val, val_max);
	if (k == 38 || (k >= 393 && k <= 396)) return tank_selector(k, delta, val, val_max);
	rotary r;
	if (!rotary_row(k, &r)) return;
	*r.field = intlim(*r.field + delta, 0, r.val_max);
	*val = *r.field;
	*val_max = r.val_max;
	if (k == 398 && veh[0].num_tanks == 2 && *r.field == 2) *val = 3;
}

void SEL_reset() { sel = 0; }
