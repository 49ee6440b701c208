// One aircraft snapshot: the flight record's ring entry, the situation and replay files' record
// and the "SNAP" datagram payload. 260 bytes in memory and on the wire; files write its fields
// one by one (258 bytes, the fill is never written). Doubles sit on 4-byte boundaries so the
// record keeps its fixed offsets.
#pragma once

#include <cstddef>

#pragma pack(push, 4)
struct snap_struct {
	float lcl_tot_time[2];   // local time of day and total simulated time (the time stamp), s
	double lat_lon_ele[3];   // degrees, degrees, metres above sea level
	float pln_vel_angs[9];   // vx, vy, vz m/s; P, Q, R deg/s; pitch, true heading, roll deg
	float hi_defs[10];       // masses, speeds, heights and autopilot targets
	int radio_frqs[2];       // NAV x 1000 + ADF, per receiver
	unsigned int int_sit;    // thirty on/off states, bits 29 down to 0
	float boat_loc[4];       // carrier x, z and frigate x, z, local m
	char chr_dat[122];       // byte 0 the filled marker, byte 1 the slot, then quantised values
	char fill_[2];           // never written by the packer, read by nobody
};
#pragma pack(pop)

static_assert(sizeof(snap_struct) == 260, "snapshot is 260 bytes");
static_assert(offsetof(snap_struct, lcl_tot_time) == 0, "snapshot offset");
static_assert(offsetof(snap_struct, lat_lon_ele) == 8, "snapshot offset");
static_assert(offsetof(snap_struct, pln_vel_angs) == 32, "snapshot offset");
static_assert(offsetof(snap_struct, hi_defs) == 68, "snapshot offset");
static_assert(offsetof(snap_struct, radio_frqs) == 108, "snapshot offset");
static_assert(offsetof(snap_struct, int_sit) == 116, "snapshot offset");
static_assert(offsetof(snap_struct, boat_loc) == 120, "snapshot offset");
static_assert(offsetof(snap_struct, chr_dat) == 136, "snapshot offset");
static_assert(offsetof(snap_struct, fill_) == 258, "snapshot offset");
