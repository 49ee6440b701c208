// Air traffic control state. Fields are added by the modules that fill them.
#pragma once

struct atc_struct {
	char command_string[500];  // the pilot's current request
	int vectors_in_progress;   // the controller is guiding the flight
	// ---- added by place20 ----
	char callsign_for_us[500];  // the first word of the user's call sign
	// ---- added by render22 ----
	int menu_up;  // the ATC menu is open over the world view
	// ---- added by nav14 ----
	int plan_apt_wrl;           // the filed plan's destination airport in vec_apt
	// ---- added by key30 ----
	int menu_level;  // level of the open ATC menu, 0 the top
	int sel_i;       // column of the highlighted ATC option
	int sel_j;       // row of the highlighted ATC option
	// ---- added by atc52 ----
	int plan_rwy_wrl;     // destination runway picked in the filing window
	int plan_rwy_dir;     // and its end, 0 or 1
	int plan_phase;       // phase of the filed flight: 0, 3 to 9
	int waiting_new_frq;  // handed off: the controller waits for the pilot's check-in
	int car_in_groove;    // the landing signal officer has cleared this carrier approach
	float carr_dxyz[3];   // eye point minus the carrier's deck reference, local metres
};
