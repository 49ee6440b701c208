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

// One frame of the real-weather step: checks when due, polls the transfer every twentieth of
// a second, reads the report, drifts the shown weather towards it. Runs only while
// atm.use_wxd is on.
void WORLD_real_weather();

// Forgets the module's state, including which failures were logged, and drops a running
// transfer (tests, a new flight).
void WORLD_wxr_reset();
