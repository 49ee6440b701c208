// Reliability settings: mean time between failures and the failure triggers.
// Fields are added by the modules that fill them.
#pragma once

struct rel_struct {
	float real_MTBF_hours;  // mean time between failures for failure slots of code 0, hours
	int fail_key_hit;       // set by the failure key or button, cleared by the failure clock
	// ---- added by ctl19 ----
	float hyd_rat;          // hydraulic pressure ratio 0..1
	// ---- added by the systems checks ----
	int RAT_on;             // the ram-air turbine is out
};
