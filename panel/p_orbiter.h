// The re-entry craft's displays: primary tapes, the horizontal approach layout and the
// vertical comparison of the entry with its nominal profile (update_orb_* in p_instruments.h).
#pragma once

// Remaining route distance to the target runway, nm, through the way-points not yet passed.
extern float dis_nm;
// Nominal energy height of the eight profile points, ft, filled at start-up.
extern float nomin_enr[8];
// Horizontal plot coordinate of a distance (nm) on the current page of the vertical display.
float TAEM_disX(float dis);

// What the horizontal display worked out on its last drawn frame (tests).
struct ORB_horz_state {
	int rwy;                     // runway entry used, -1 for a navaid target
	float p;                     // display units per metre
	float T[2], F[2], C[2], H1[2], H2[2];  // route points from the craft, local metres
	int has_HACfix1, has_HACfix2, has_finalapp;
};
const ORB_horz_state& ORB_horz();
// What the vertical display worked out on its last drawn frame (tests).
struct ORB_vert_state {
	int page;
	float alt_ft, vel_fs, enr_ft;
	float x_orbiter, y_orbiter, energy_ref, energy_rat;
	float alpha_des, decel_des;
	int roll_dir;
	float trail_x[6], trail_y[6];
	int craft_drawn;
};
const ORB_vert_state& ORB_vert();
// The desired angle of attack and deceleration (ft/s^2) at a relative velocity in ft/s.
float ORB_alpha_des(float vel_fs);
float ORB_decel_des(float vel_fs);
// Forgets predictors, passed way-points, trail and bank direction (tests and a new run).
void ORB_reset_memory();
