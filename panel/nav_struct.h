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
	// ---- added by start20 ----
	int marker_aud;  // marker beacon audio on
	int audio_sel;   // audio panel selection: 10, 11 the COM radios, else a receiver index
};
