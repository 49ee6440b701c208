// The legacy gauges' dial model and scale laws, and the airspeed, altimeter and vertical-speed
// laws: plain functions of the aircraft record and their arguments, drawing nothing, so that a
// face printed from them and the needle drawn over it agree.
#pragma once

// A dial: values lo_val..hi_val onto positions lo_pos..hi_pos (degrees clockwise from up on a
// circular dial, heights above the centre in panel units on a tape).
struct old_dial {
	float lo_val, hi_val, lo_pos, hi_pos;
	int entry;       // the aircraft's custom dial entry, -1 for none
	int circular;    // 1 circular, 0 tape
	int en;          // engine whose parity mirrors the dial when the entry asks for it
	int flat;        // every value at the mean position (unusable custom values)
	int compressed;  // half rate above the knee
	float c_lo, c_knee, c_k;  // compressed law: low value, knee, position per unit below it
};

// Sets the dial from the kind's range and the aircraft's custom entry (positions of a tape
// entry scaled by s), then gives it the minimum span of one unit.
void OLD_dial_setup(old_dial* d, float lo_val, float hi_val, float lo_pos, float hi_pos, int entry,
                    int circular, int en, float s);
// Position of v, held within the dial, mirrored for an odd engine when the entry asks; never NaN.
float OLD_dial_pos(const old_dial* d, float v);
// As OLD_dial_pos with the parity of engine en deciding the mirroring.
float OLD_dial_pos_en(const old_dial* d, float v, int en);

// The scale worked out for a dial: visible values, span, tick steps, number divisor and first tick.
struct old_scale {
	float bottom, top, span;
	float minor, major, divisor;
	float first;
};
// Works out the scale and snaps the dial's low value to the major step; force_div1 keeps the
// numbers undivided (airspeed, Mach, N1, manifold pressure, EPR and torque).
void OLD_dial_scale(old_dial* d, int force_div1, float s, old_scale* out);
// One tick of the scale: value, position, major or not, and the number printed at a major tick
// (its one to three characters, a decimal point after the first when point is 1).
struct old_tick {
	float v, pos;
	int major;
	int digits, point;
	char text[4];
};
// Fills at most max ticks of the scale (never more than 500); returns their count. Stepping that
// cannot advance in single precision stops.
int OLD_dial_ticks(const old_dial* d, const old_scale* sc, old_tick* out, int max);

// The dial of a legacy gauge kind (engine kinds, 322, 323, 80-86, 440) for engine en: range,
// positions and custom entry as the kind gives them. 0 when the kind has no dial.
int OLD_gauge_dial(int kind, int en, int ec_type, float s, old_dial* d);
// Quantity of an engine kind (0 propeller RPM, 1 engine RPM, 2 N1, 3 manifold pressure, 4 EPR,
// 5 torque, 6 fuel flow, 7 ITT) and its style 0-3 (A-D); -1 for other kinds.
int OLD_eng_quantity(int kind, int* style);
// 1 for the kinds whose scale numbers are never divided.
int OLD_gauge_undivided(int kind);
// The drawn airspeed faces' range: (Vso - 20) and (Vne + 20) to whole tens, low 0 with vectored thrust.
void OLD_asi_range(float* lo, float* hi);
// The barber-pole speed, knots: Mmo at the local speed of sound, held within 0..Vne.
float OLD_asi_barber();

// Angles of the 100-ft, 1,000-ft and 10,000-ft altimeter needles at h feet.
void OLD_alt_needles(float h, float ang[3]);
// Needle angle of vertical speed kind (122-129, 172, 421) at v ft/min, 0 at level flight and
// positive in a climb (the needle sprite turns it by -90); 0 for other kinds.
float OLD_vvi_angle(int kind, float v);
