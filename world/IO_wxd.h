// Weather report reader: the METAR / SPECI line of the station nearest a position, taken from
// the file "metar.wxd" in the program folder and decoded into the caller's weather values.
#pragma once
#include <cstddef>

// Finds the report of the airport nearest (lat_des, lon_des) within one degree and decodes
// it. Returns the airport's index in vec_apt, or -1 (no file, no station): then no output is
// changed. Otherwise an output is written only when the report holds its group, except the
// cloud layers and the weather kind and strength, which are reset first. cld_* are arrays of
// two; units: seconds, metres, degrees C, degrees, knots, inches of mercury. The wind
// direction is the report's own, from true north; the simulator makes it magnetic where it
// takes a report (WXR_get_METAR), the briefing speaks it as reported.
int get_METAR(float lat_des, float lon_des, float* z_time, int* cld_type, float* cld_base,
              float* cld_tops, float* vis, int* obs_vis, int* obs_den, float* temp_SL,
              float* dewp_SL, float* wnd_dir_mag, float* wnd_spd_kts, float* wnd_gus,
              float* baro_inhg);

// How the report file stands: 0 no file, 1 it holds at least one report of an airport of the
// database, -1 a file with no report that can be read (damaged, or of stations not known).
int WXD_file_state();

// True when a downloaded body can stand as the report file: text without control bytes (tabs
// and line ends aside) holding at least one line of a report's shape.
bool WXD_reads_as_reports(const unsigned char* d, size_t n);

// True for the space character only.
bool is_space(char test);

// True when look_for stands somewhere in source_str.
bool find_str(const char* look_for, const char* source_str);
