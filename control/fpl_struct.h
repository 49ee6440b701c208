// The filed flight plan. Fields are added by the modules that fill them.
#pragma once

struct fpl_struct {
	int onfile;     // a flight plan is on file
	int activated;  // and activated
	// ---- added by place20 ----
	int ifr, mr;                        // instrument rules; the pilot is addressed as "Sir"
	char dep_id_str[5], arr_id_str[5];  // departure and destination identifiers
	// ---- added by atc52 ----
	int vfr, mrs;    // visual rules; the pilot is addressed as "Madam"
	int init_alt;    // initial altitude of the clearance, feet
	int cruise_alt;  // cruise altitude, feet
};
