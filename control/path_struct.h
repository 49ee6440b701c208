// The flight record: a ring of snapshots of the user's aircraft, five a second, with what a
// loaded flight data recorder file adds (warnings, spoken texts, markers, intervals). It holds
// lists, so it is cleared field by field (zero_path), never by memset.
#pragma once

#include <string>
#include <vector>

#include "control/snap_struct.h"

#define PATH_SNAPS 6000  // snapshots in the flight-path ring

struct warn_struct {
	float time;      // total simulated time, s
	int warn_index;  // number n of the warning in its file; its sound is in slot 121 + n
};
struct text_struct {
	float time;
	std::string text_str;  // the text to speak
};
struct mark_struct {
	float time;
	std::string mark_str;  // the marker's label
};
struct evnt_struct {
	float time1, time2;  // start and end of the highlighted interval
};

struct path_struct {
	int got_file;             // 1 while a flight data recorder file is loaded
	float start_time_of_day;  // local time of day at the start of a loaded recording, s
	int cntr_record;          // slot of the newest snapshot, 0 to 5999
	float lotime, hitime;     // earliest and latest time stamp among the filled snapshots
	snap_struct snap[PATH_SNAPS];  // the ring of snapshots
	float xyz[PATH_SNAPS][2][3];   // drawn path points: the aircraft and the sea-level point under it
	float psi[PATH_SNAPS];         // heading of the segment to the next snapshot, degrees
	float the[PATH_SNAPS];         // climb angle of that segment, degrees
	std::vector<warn_struct> warn;  // warnings of a loaded recorder file
	std::vector<text_struct> text;  // spoken texts of a loaded recorder file
	std::vector<mark_struct> mark;  // markers on the replay time bar
	std::vector<evnt_struct> evnt;  // highlighted intervals of the 3-D path display
};
