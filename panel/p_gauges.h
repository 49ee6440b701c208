// Engine, airspeed and small gauges: the value-to-angle rule with the designer's custom
// scales, the self-drawn scale, and the shared state of the fuel gauges.
#pragma once

// Needle angle (degrees clockwise from up) of val on the scale from (lo_val, lo_ang) to
// (hi_val, hi_ang) for custom index cus_sel (-1 none) and engine en: the custom compressed
// scale when set, the mirror on odd engines when set.
float val_to_ang(const int cus_sel, const float lo_val_ned, const float lo_ang_ned,
                 const float hi_val_ned, const float hi_ang_ned, const int en, const float val);
// The preset airspeed dials' needle angle for speed u on the current kind (ins_type).
float asi_to_ang(float u);

// One gauge of update_eng_asi: its range, angles (offsets on tapes), value and readout format.
struct GAUGE_desc {
	int cus_sel;                   // custom index, -1 none
	float lo_val_ned, hi_val_ned;  // value range
	float lo_ang_ned, hi_ang_ned;  // needle angles, or vertical offsets on tapes
	float value;                   // quantity shown
	int dig_use, dec_use;          // readout digit cells and decimals among them
	float dig_scale, dig_offset;
	float xc, yc;                  // needle pivot from the kind's spec file
};

// The designer's custom range, angles and readout replace the gauge's own (index >= 0).
void GAUGE_override(GAUGE_desc& g, int is_round);
// The self-drawn scale of the current slot (bands, ticks, numerals); may round the low end.
void GAUGE_draw_scale(GAUGE_desc& g, int en, int is_round, int is_asi, int is_mach, int is_vvi,
                      int lit_scale);
// The airspeed family's range (adaptive dials, Mach meter) and its needles and counters.
void ASI_fill(GAUGE_desc& g, float* v);
void ASI_draw(const GAUGE_desc& g, float v, int lit_all);

// The last fuel gauge drawn: custom index of its tank (18-21) and its fuel over capacity.
extern int crt_fuel_en;
extern float crt_fuel_rat;
// The digital thermometer's unit: Celsius when set, else Fahrenheit (for the run).
extern int metric_units;

// A digit readout from the slot's strip texture `tex` with `rows` rows: `cells` digit places
// (positions cells-1 .. 0) from x0, `dec` decimals, leading-zero cells, the sign one cell left.
// A value that is not a number shows leading-zero cells; one too large shows all nines.
void GAUGE_readout(float x0, float y0, float shown, int cells, int dec, int tex, int rows);

// The trim wheels' phases and the instruments' run-long memory back to their start values.
void GAUGE_reset_memory();
