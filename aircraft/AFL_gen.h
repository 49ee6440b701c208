// Airfoil coefficient generation: turns an airfoil slot's characteristic values into its lift,
// drag and moment tables over the whole circle of angles of attack. Three shape functions give
// the coefficients from -20 to +20 degrees; flat-plate style blends carry them out to +-180.
#pragma once
#include "aircraft/afl_struct.h"

// The running program (app_kind) decides how bad airfoils are reported: the simulator stops
// with a fatal alert, the companion programs show a notice and go on.

// Lift coefficient of slot [i][j] at alpha degrees (meaningful from -20 to +20).
float ret_cl(float alpha, const airfoil_struct* foil, int i, int j);
// Drag coefficient of slot [i][j] at alpha degrees, drag bucket included.
float ret_cd(float alpha, const airfoil_struct* foil, int i, int j);
// Moment coefficient at alpha degrees from the record's shared moment points; 0 outside +-20.
float ret_cm(float alpha, const airfoil_struct* foil);
// Rewrites the three tables of slot [i][j]; a not-a-number result raises one alert per call
// (fatal in the simulator, a notice in the editors, which keep the tables as generated).
void gen_cl_cd_cm(airfoil_struct* foil, int i, int j);
// The general-aviation shape a new airfoil starts from: slot [i][j]'s Reynolds number, lift
// curve and angle limits, and the record's stall, drag-bucket and moment values. The slot's
// thickness and divergence Mach number and the linear range are the caller's.
void AFL_set_ga_shape(airfoil_struct* foil, int i, int j);
