// Real weather: the report file of METAR lines beside the program, downloaded again at an
// interval without ever holding a frame, and the report nearest the aircraft applied to the
// weather record.
#pragma once
#include <string>

// Where the report comes from: "Resources:settings:weather server.txt" of the program folder,
// lines "host NAME", "port N" and "path /P"; missing lines keep the defaults (localhost, 80,
// "/METAR.wxd").
struct wxr_server {
	std::string host = "localhost";
	int port = 80;
	std::string path = "/METAR.wxd";
};
wxr_server WORLD_wxr_server();

// A transfer that moves no byte for this many seconds of mnw.real_time is dropped, as is one
// still running when the next check is due.
#define WXR_STALL_SECONDS 30.0f  // the failure log line names the 30 seconds

// The report nearest (lat, lon) as get_METAR reads it (same outputs, same result), with its
// wind direction made magnetic by the variation at the reporting station: a report gives the
// wind from true north, the simulator's weather record and its controllers speak magnetic.
// A report without a wind group leaves the direction passed in as it is (already magnetic).
int WXR_get_METAR(float lat, float lon, float* z_time, int* cld_type, float* cld_base, float* cld_tops,
                  float* vis, int* obs_vis, int* obs_den, float* temp_SL, float* dewp_SL, float* wnd_dir_mag,
                  float* wnd_spd_kts, float* wnd_gus, float* baro_inhg);

// One frame of the real-weather step: checks when due, polls the transfer every twentieth of
// a second, reads the report, drifts the shown weather towards it. Runs only while
// atm.use_wxd is on. Every due check reads the report file there, with downloading on too,
// and a download that ends well reads it again: the weather flown is always the file's, the
// one the controllers' broadcasts read, also while a download runs or after one failed.
void WORLD_real_weather();

// Forgets the module's state, including which failures were logged, and drops a running
// transfer (tests, a new flight).
void WORLD_wxr_reset();
