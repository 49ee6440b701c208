// The airfoil record: four airfoil slots per aircraft part (root and tip section, each at two
// Reynolds numbers), with each slot's characteristic values and its lift, drag and moment
// tables over the whole circle of angles of attack. Index [i][j]: section i (0 root, 1 tip),
// Reynolds number j (0 first, 1 second). All fields are 32-bit floats, so the record is the
// same memory image on every machine (it sits inside the aircraft record).
#pragma once
#include <cstddef>

#define AFL_TAB 721  // table entries: -180..-21 by 1, -20.0..+20.0 by 0.1, +21..+180 by 1

struct airfoil_struct {
	float re_num[2][2];    // Reynolds number of slot [i][j], millions
	float t_rat[2];        // thickness ratio of section i
	float mach_div[2];     // drag-divergence Mach number of section i
	float clM[2][2];       // lift-curve slope of the linear range, per degree
	float clB[2][2];       // lift coefficient at zero angle of attack
	float almin[2][2];     // angle of the negative stall, degrees
	float almax[2][2];     // angle of the positive stall, degrees
	float cl[2][2][AFL_TAB];  // lift coefficient table of slot [i][j]
	float cd[2][2][AFL_TAB];  // drag coefficient table of slot [i][j]
	float cm[2][2][AFL_TAB];  // pitching-moment coefficient table of slot [i][j]

	// Shape values, one set per record: each file read overwrites them all.
	float Llinrange;  // half-width of the linear lift range, degrees
	float Lpow;       // exponent of the lift curve between linear range and stall
	float Lstall;     // maximum lift coefficient, at almax
	float Ldrop1;     // lift drop immediately past the stall
	float Lpowstl;    // exponent of the post-stall lift curve
	float Ldrop2;     // further lift drop from the stall out to 20 degrees
	float Dmin;       // minimum drag coefficient
	float DminCL;     // lift coefficient of minimum drag
	float Dal10;      // drag 10 degrees away from the minimum-drag angle
	float Dpow;       // exponent of the drag curve
	float Bloc;       // lift coefficient at the centre of the drag bucket
	float Bwidth;     // width of the drag bucket, a lift-coefficient span
	float Bdepth;     // depth of the drag bucket, a drag coefficient
	float Bpower;     // shape exponent of the drag bucket
	float cmal2;      // angle of the first break of the moment curve, degrees
	float cmal3;      // angle of the second break of the moment curve, degrees
	float cm1;        // moment coefficient at -20 degrees
	float cm2;        // moment coefficient at cmal2
	float cm3;        // moment coefficient at cmal3
	float cm4;        // moment coefficient at +20 degrees
};

// The record is part of the aircraft record's memory image: pin its layout.
static_assert(offsetof(airfoil_struct, re_num) == 0);
static_assert(offsetof(airfoil_struct, t_rat) == 16);
static_assert(offsetof(airfoil_struct, mach_div) == 24);
static_assert(offsetof(airfoil_struct, clM) == 32);
static_assert(offsetof(airfoil_struct, clB) == 48);
static_assert(offsetof(airfoil_struct, almin) == 64);
static_assert(offsetof(airfoil_struct, almax) == 80);
static_assert(offsetof(airfoil_struct, cl) == 96);
static_assert(offsetof(airfoil_struct, cd) == 96 + 4 * 4 * AFL_TAB);
static_assert(offsetof(airfoil_struct, cm) == 96 + 2 * 4 * 4 * AFL_TAB);
static_assert(offsetof(airfoil_struct, Llinrange) == 96 + 3 * 4 * 4 * AFL_TAB);
static_assert(offsetof(airfoil_struct, cm4) == 96 + 3 * 4 * 4 * AFL_TAB + 19 * 4);
static_assert(sizeof(airfoil_struct) == 96 + 3 * 4 * 4 * AFL_TAB + 20 * 4);
