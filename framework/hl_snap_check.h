// The one check of a snapshot's values, wherever a snapshot comes from: a situation or replay
// file, or a peer's "SNAP" datagram. A snapshot that fails it is never applied: a NaN or a place
// off the globe breaks the whole flight within a frame.
#pragma once

#include "control/snap_struct.h"

// Longest total simulated time a snapshot may carry, s (a float clock no longer advances by a
// frame's step far beyond it).
constexpr float SNAP_MAX_TOTAL_TIME = 1.0e6f;

// Lowest elevation a snapshot may carry, m: places below sea level (shores of inland seas, a
// recording that dipped under the ground) are flown from.
constexpr double SNAP_MIN_ELEVATION = -2.0e4;

// 1 when every value of the snapshot is finite and within what a flight may hold: times of day
// 0..86400 s, total time 0..SNAP_MAX_TOTAL_TIME, latitude -90..90, longitude -180..180 (compared
// as they stand, never truncated first), elevation SNAP_MIN_ELEVATION..9,999,999 m, speeds,
// turn rates, angles, loads (0..4.5e6 kg), indicated speed (within 5000 kt), height above the
// ground and settings within their limits. Else 0, with what failed in *why when why is given.
int SNAP_values_sane(const snap_struct& s, const char** why = nullptr);
