// The weather: wind layers, the wind at the aircraft and the weather download settings.
// Fields are added by the modules that fill them.
#pragma once

class HTTPClient;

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
	int cld_type[2];          // cloud layers: type, tops and bases above sea level
	float tops_h_MSL[2];
	float base_h_MSL[2];
	int download_wxd;         // weather reports are downloaded
	int use_wxd;              // the downloaded weather is used
	float wxd_check_minutes;  // minutes between downloads
	float wxd_max_vis_nm;     // visibility limit of downloaded weather
	float rain_set, tstm_set;
	float burst_prob;
	float vis_rep;
	float wave_height, wave_length, wave_speed;
	int wave_dir;
	float wave_length_to_height;
	int meteorite_code;
	int rway_fric_code;
	int rway_patchy;
	float therm_prt, therm_vvi_fpm;
	int plot_aurora;
	float rain_rat_amb, hail_rat_amb;  // rain and hail at the aircraft, 0..1

	// The air at the aircraft, kept by the weather step each frame.
	float wind_X_msc, wind_Y_msc, wind_Z_msc;  // steady wind, local frame, m/s
	float level_rat_amb;                       // cloud density around the aircraft, 0..1
	float therm_alt_ft;                        // thermal tops, ft above ground
	// ---- added by start20 ----
	unsigned char weather_seed;  // seed of the cloud geometry, 0 to 127

	// ---- added by lines17 ----
	float wind_dir_true;  // direction the wind blows from, true degrees 0..360
	float wind_spd_msc;   // horizontal wind speed, m/s

	// ---- added by render22 ----
	int prim_layer;                  // index of the primary cloud layer
	float vis_frmult;                // visibility multiplier that holds the frame rate
	float vis_ground, vis_sky;       // visibility near the ground and towards the sky, m
	float snow_rat_amb;              // snow at the aircraft, 0..1
	float strike_xyz[3][200][3];     // three lightning branches of 200 points, local m
	float strike_stop_time;          // when the current strike ends, s of mnw.totl_time
	float strike_distance;           // distance of the last strike, nm
	float strike_alpha;              // strength of the strike's flash this render, 0..1

	// ---- added by the weather download ----
	float wxd_next_check_time;          // mnw.real_time of the next check, s; 0 forces one
	HTTPClient* wxd_download_object;    // the running transfer, or none
	float wxd_percent_downloaded;       // 0 to 100
	int has_wxd;                        // a report was found for the aircraft
	float rate_change;                  // drift rate of the weather; 0 while a report applies
	float dewp_sea_C;                   // dew point at sea level, deg C
};
