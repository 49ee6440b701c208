// The weather: wind layers, the wind at the aircraft and the weather download settings.
// Fields are added by the modules that fill them.
#pragma once

struct atm_struct {
	float wind_tbl;  // 0 to 1, how windy the weather is
	float set_wind_alt_mtrs[3];
	float set_wind_spd_kts[3];
	float set_wind_dir_mag[3];
	float set_shear_spd_kts[3];
	float set_shear_dir[3];
	float set_turb_inc[3];
	float now_wind_spd_kts;
	float now_wind_dir_mag;
	float now_shear_spd_kts;
	float now_shear_dir_deg;
	float now_turb_inc;
};
