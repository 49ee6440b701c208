// The recorded flight path. Fields are added by the modules that fill them.
#pragma once

#include "devices/net_struct.h"

#define PATH_SNAPS 6000  // snapshots in the flight-path ring

struct path_struct {
	int unused_;
	int got_file;             // 1 while a flight data recorder file is loaded
	float start_time_of_day;  // local time of day at the start of a loaded recording, s
	int cntr_record;          // slot of the newest snapshot, 0 to 5999
	float lotime, hitime;     // earliest and latest time stamp among the filled snapshots
	snap_struct snap[PATH_SNAPS];  // the ring of snapshots
};
