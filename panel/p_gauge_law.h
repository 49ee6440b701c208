// The laws of the round gauges that both the panel and the picture generator use: value to
// needle angle (straight and compressed scales), the preset airspeed curves and the scale
// step table. Plain arithmetic on their arguments, no global state.
#pragma once

// Needle angle on the straight line from (lo_val, lo_ang) to (hi_val, hi_ang), held within the
// two angles; equal values, or anything not a number, give the mean angle.
float GAUGE_line_ang(float lo_val, float lo_ang, float hi_val, float hi_ang, float val);
// Needle angle on a scale from L to H whose values beyond +-D run at half the angle per unit
// (a_lo at L, a_hi at H). A degenerate band (H = L, not a number) gives the mean angle.
float GAUGE_compressed_ang(float L, float H, float D, float a_lo, float a_hi, float val);
// The preset airspeed dials' curve: the angle of speed u on kind 74-79 or 527, held within
// 0..360. Returns false (angle untouched) for any other kind.
bool GAUGE_preset_asi_ang(int kind, float u, float* angle);
// The tick spacing, major-tick spacing and label divisor for an effective scale range.
void GAUGE_step(float range, float* step, float* modnum, float* units);
// The twin fuel gauge's needle for one tank (left needle 0: 135 empty to 45 full; right
// needle 1: -135 empty to -45 full); a tank without capacity, or no number, reads mid-scale.
float GAUGE_twin_fuel_ang(int right, float fuel, float capacity);
