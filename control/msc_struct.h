// Logbook and airport selection state. Fields are added by the modules that fill them.
#pragma once

struct msc_struct {
	int unused_;
	char apt_id_str[5];  // id of the selected start airport ("KSBD" on Earth, "MAR1" on Mars)
	int loc_apt_wrl;     // index in vec_apt of the start airport
	char log_pilot[40];  // the pilot's logbook file name
	int lcl_rwy_ram;     // runway or start-location index at the start airport
	int backwards;       // 1: start from the runway's other end
	int show_hotspots;   // show the clickable cockpit spots
	int plt_apt_wrl;     // index in vec_apt of the airport the airport window shows
	int ai_flys;         // the computer flies the user's aircraft
	int ai_views;        // the computer picks the views
	float crash_damp_timeout;  // mnw.totl_time until which motion is damped after a crash
	int stab_ptch_test;        // stability tests: 2 requested, 1 offset applied, 0 off
	int stab_hdng_test;
	// ---- added by start20 ----
	// The pilot's logbook, in parallel columns; entries 0 to log_index are in use.
	int log_index;                 // current (last) entry, -1 when empty, at most 4999
	int log_date[5000];            // (year - 2000) * 10000 + month * 100 + day
	char log_tail[5000][7];        // tail number, at most 6 characters
	char log_acft[5000][40];       // aircraft file name without its extension
	char log_depa[5000][5];        // departure airport id
	char log_dest[5000][5];        // destination airport id
	int log_numb_land[5000];       // landings
	float log_flit_time[5000];     // flight time, hours
	float log_nigt_time[5000];     // night time, hours
	float log_inst_time[5000];     // instrument time, hours
	float log_xcnt_time[5000];     // cross-country time, hours
	// ---- added by region21 ----
	float radio_busy_fac;  // 0 to 1: how busy the region's background radio is

	// ---- added by render22 ----
	int checklist_now, checklist_max;  // current and last checklist line

	// ---- added by wld29 ----
	// Airport, runway and landing direction of the computer-flown traffic (the airport nearest
	// the user's aircraft, chosen by the airport drawing); indices outside the lists leave the
	// traffic cruising.
	int ai_apt_wrl_use;  // index in vec_apt
	int ai_rwy_wrl_use;  // index in that airport's runway list
	int ai_directn_use;  // +1 lands on the runway's heading, -1 on the reciprocal
	// ---- added by scn24 ----
	int loc_apt_lcl;     // local index of the closest airport (with loc_apt_wrl)
};
