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
};
