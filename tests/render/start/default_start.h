// The simulator's default start drawn in process, for the reference pictures and the drawing
// benchmark. The simulator finds its installation beside its executable, so the calling
// program makes a private installation (the assembled one linked, the written folders copied),
// copies itself into it and runs the copy as a child, which starts the simulator there.
#pragma once
#include <string>
#include <vector>

#include "tests/support/private_install.h"

// Starts the simulator as the user's first start does (the default aircraft at "KSBD"), in a
// 1024 x 768 window (or w x h); the language is known, so that nothing waits for a choice, and
// the frame rate asked for is one a second, so that a loaded machine's slow frames neither thin
// the visibility nor put up the frame-rate notice.
void DS_start(int w = 1024, int h = 768);
// Sets the clock so that the given solar hour stands at the aircraft (12 noon, 0 midnight).
void DS_solar_time(float hour);
// Runs n frames of the simulator's frame work with the frame period dt (no buffer swap).
void DS_frames(int n, float dt);
// One whole frame of 1/60 s with its buffer swap, finished: the seconds it took (steady clock).
double DS_timed_frame();
// Reads the drawn frame (back buffer) as RGB rows from the top; sets w and h.
std::vector<unsigned char> DS_read_rgb(int* w, int* h);

struct vec_rwy_struct;
// The runway the aircraft stands on, once the world work has built its geometry; null until
// then (the region is built beside the frames, so the first frames may not have it yet).
const vec_rwy_struct* DS_start_runway();
// A place and heading of the user's aircraft.
struct DS_place {
	double x, y, z;
	float psi;
};
// The place 5 nm before the threshold of the runway the aircraft stands on, on a 3-degree slope
// (the end nearer the aircraft is the one it takes off from: it lands towards the other). Runs
// frames until the world work has built the runway's geometry; false when it never comes.
bool DS_final_of_start_runway(DS_place* at);
// Puts the user's aircraft at a place, level, with the attitude the camera follows.
void DS_put_aircraft(const DS_place& at);
