// Turn coordinator, slip ball, turn needle and directional gyro. None keeps state: power and
// failures reach them through the indicated values of the flight model.
#include <cmath>

#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"

namespace {

// The ball rides an arc of radius r whose lowest point is at height y0; positive slip moves it
// left and, along the arc, slightly up.
void plot_ball(float slip_deg, float r, float y0, int cell, int cells)
{
	float s = slip_deg * 3.14159265358979f / 180.0f;
	plot_ins_overlay(-r * sinf(s), r - r * cosf(s) + y0, 0.0f, cell, (float)cells, 0, 1, 2);
}

}  // namespace

void update_slip()
{
	plot_ball(flt[0].slip_ind_deg, 200.0f, 0.0f, 0, 1);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

void update_turn()
{
	plot_ball(flt[0].slip_ind_deg, cus_dat_1[101], cus_dat_2[101], 1, 2);
	plot_ins_overlay(0, 0, flt[0].TR_roll_ind_deg + 90.0f, 0, 2, 0, 1, 2);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

void update_needle()
{
	plot_ball(flt[0].slip_ind_deg, cus_dat_1[102], cus_dat_2[102], 1, 2);
	plot_ins_overlay(0, 0, flt[0].TR_hdng_ind_deg, 0, 2, 0, 1, 2);
}

void update_DG()
{
	float hdg = flt[0].psi_ind_mag[0];  // every kind reads the vacuum-driven gyro
	plot_ins_overlay(0, 0, -hdg, 0, 1, 0, 1, 1);
	if (ins_type == 109) plot_ins_overlay(0, 0, nav.hdg_hold_mag - hdg, 0, 1, 0, 1, 2);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	if (ins_type == 109) update_rhe(-49, -54, 478);
	if (ins_type == 109 || ins_type == 479) update_rhe(49, -54, 519);
}
