// Plug-in host state. Fields are added by the modules that fill them.
#pragma once

struct plug_struct {
	int unused_;
	// ---- added by acf25 ----
	int disable_draw_cockpit_object;  // non-zero: the aircraft drawing leaves the cockpit object out
	int disable_twosided_fuselage;    // non-zero: the fuselage's inside is never drawn
};
