// The legacy panel's space displays: the planet map, the orbiter's primary and horizontal
// situation displays and the entry trajectory and vertical situation display (their routines
// are declared with the loop in panel/old_panel.h). The values they share, the state they keep
// between frames and its reset for tests. Main thread, inside the panel stage.
#pragma once

// Distance to go along the approach, nm: written by the horizontal situation display only.
extern float OLD_dis_nm;
// The craft's height over the destination airport, speed and energy height (ft, ft/s, ft).
extern float OLD_alt_ft, OLD_vel_fs, OLD_enr_ft;
// Page of the entry display, 0 to 6, chosen from the distance to go at each drawing.
extern int OLD_EFIS_mode;

// Horizontal position of the distance dis (nm) on the current page: the near end at -47, the
// far end at 91; left of the near end mirrored, so it stays finite and left of -47.
float OLD_TAEM_disX(float dis);
// Vertical position of q on page p of table T: T[p+1] at -78, T[p] at 78, extrapolated.
float OLD_entry_y(const float* T, int p, float q);
// The four range texts of page p (0 to 6) into 500-character buffers: near and far distance,
// low and high value of the page's quantity.
void OLD_entry_labels(int p, char* dislo, char* dishi, char* enrlo, char* enrhi);
// Nominal angle of attack (deg) and deceleration (ft/s^2) at a speed in ft/s.
float OLD_alpha_des(float vel_fs);
float OLD_decel_des(float vel_fs);

// What the horizontal situation display keeps between frames.
struct OLD_horz_memory {
	float x3_in20sec, z3_in20sec, x3_in40sec, z3_in40sec, x3_in60sec, z3_in60sec;  // metres
	int has_HACfix1, has_HACfix2, has_finalapp;
};
extern OLD_horz_memory OLD_horz;
// What the entry display keeps between frames.
struct OLD_vert_memory {
	int old_mode;                    // page of the last trail reset, 999 before any
	float last_time;                 // time of the last trail sample, s
	float orb_path_x[6], orb_path_y[6];
	int orb_index;                   // trail entry written next
	float x_predictor, o_energy_offset;
	int roll_dir;                    // 0 left, 2 right
};
extern OLD_vert_memory OLD_vert;
// Values of the entry display's last drawing, for tests.
struct OLD_vert_drawing {
	float x_orbiter, y_orbiter, energy_ref_pix, energy_ref, energy_rat;
	float roll_amp, del_roll, enr_pix, alpha_des, decel_des;
};
extern OLD_vert_drawing OLD_vert_last;

// An outline circle of colour col, centre (x, y) and radius r, unscaled interface units. While
// the kit records it is kept as an OLD_CALL named "framecircle": centre in x[0], y[0] (window
// units), radius in value.
void OLD_circle(int col, float x, float y, float r);

// Puts the space displays' shared values and memories back to their start-up state.
void OLD_space_reset();
