// Radios and avionics state. Fields are added by the modules that fill them.
#pragma once

struct nav_struct {
	int unused_;
	float baro_setting_HG;  // barometer setting, inches of mercury
	// GPS list in use: gps_type 1 airport, 2 NDB, 3 VOR, 11 fix; the index in use for that type
	// and the last index chosen in each list. The database load keeps them inside the lists.
	int gps_type, gps_use_index;
	int gps_apt_index, gps_vor_index, gps_ndb_index, gps_fix_index;
};
