// Radios and avionics state. Fields are added by the modules that fill them.
#pragma once

struct nav_struct {
	int unused_;
	float baro_setting_HG;  // barometer setting, inches of mercury
	// GPS list in use: gps_type 1 airport, 2 NDB, 3 VOR, 11 fix; the index in use for that type
	// and the last index chosen in each list. The database load keeps them inside the lists.
	int gps_type, gps_use_index;
	int gps_apt_index, gps_vor_index, gps_ndb_index, gps_fix_index;
	int mode_thro, mode_hdng, mode_alt_, mode_hnav, mode_vnav;  // autopilot modes
	int mode_ecam;  // glass display page 0 to 4
	int loc_is_back;
	float asi_hold_kts_mac, hdg_hold_mag, vvi_hold_fpm;  // autopilot targets
	float alt_hold_ft_dial, alt_hold_ft_use, syn_hold_deg;
	int Nfreq[6], NfreqSTDBY[6];  // navigation radios, active and standby
	int Cfreq[6], CfreqSTDBY[6];  // communication radios, active and standby
	float OBS_mag[6];
	int transponder;
	int km_is_mach;
	int otto_ah_vac_ele, otto_dg_vac_ele;  // autopilot follows the electric (1) or vacuum (0) gyros
	// ---- added by snap20 ----
	int has_dme[6];          // the station tuned on the receiver has DME
	float dme_dist_nm[6];    // DME distance, nautical miles
	float hdef_dots[6];      // course deviation, dots
	float vdef_dots[6];      // glide-slope deviation, dots
	int ntf[6];              // to/from flag
	int nav_type[6];         // kind of the tuned station
	int ovr_OM, ovr_MM, ovr_IM;  // over the outer, middle, inner marker
	int mode_fdir;           // flight director mode
	float fd_ptch, fd_roll;  // flight director commands, degrees
	float radalt_bug_ft;     // radio-altimeter decision height setting
	// ---- added by place20 ----
	int hdg_roll_mode;       // heading-select roll limit setting
	int DME_01, DME_mode;    // DME receiver selection and display mode
	int EFIS_1_sel, EFIS_2_sel;  // EFIS source selectors
	int RMI_L_adf, RMI_R_adf;    // RMI needles on ADF (1) or VOR (0)
	int power[6];            // receivers switched on
	float auto_test_timeout, auto_disc_timeout;
	int avi_lft_hil, avi_rgt_hil;  // primary flight display highlights
	int avi_src[3];          // primary flight display sources
	int avi_hsi_mode, avi_map_range_sel;
	int arg_mode;            // map display kind
	int map_mode, map_mode_is_HSI, map_range_sel;
	int EFIS_wxr, EFIS_tcas, EFIS_apt, EFIS_fix, EFIS_vor, EFIS_ndb;  // map layers shown
	int marker_audio_working, gear_audio_working;
	int audio_sel;           // audio panel selection
	int fms_type[100];       // FMS plan entries
	char fms_idstr[100][150];  // identifier, or a point's 14-character coordinate text
	char fms_altstr[100][6];
	float fms_lat[100], fms_lon[100];
	int fms_disp_index;
	// ---- added by start20 ----
	int marker_aud;  // marker beacon audio on
	// ---- added by net28 ----
	int HSIsel, RMIsel;          // HSI and RMI source: 0 NAV1, 1 NAV2, 2 GPS
	int OM_lit, MM_lit, IM_lit;  // outer, middle and inner marker lamps
	int avi_alt_hil;             // avionics altitude highlight
	float course_true[6];        // course to the tuned station, degrees true
	float dme_sped[6];           // DME ground speed, knots
	float dme_time[6];           // DME time to station, minutes
	float rel_bearing[6];        // relative bearing to the station, degrees
	// ---- added by ctl19 ----
	float slope[6];          // glide-slope angle of each receiver, degrees
	// ---- added by panel26 ----
	float card_psi_mag[6];   // compass-card setting of each receiver (2, 3: the ADFs), degrees
	float ah_adjust;         // attitude-indicator adjustment knob, -5 to 5
	int fms_index[100];      // database index of each plan entry's navaid, fix or airport
	// ---- added by pi69 ----
	int fms_next_index;      // the plan entry flown to (the GPS destination's entry)
	// ---- added by the radio reception ----
	float dme_offset[6];         // DME range bias of the received station, nm
	char nav_id[6][500];         // identifier of the received station
	float X_nav[6], Y_nav[6], Z_nav[6];  // station position, local m
	float X_gls[6], Y_gls[6], Z_gls[6];  // glide-slope antenna position, local m
	float h_gs[6];               // glide-slope antenna elevation, m
	float X_dme[6], Y_dme[6], Z_dme[6];  // DME position, local m
	float gps_crnt_course_true;  // true course to the GPS destination, 0 to 360
};
