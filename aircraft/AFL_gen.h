// Airfoil coefficient generation: turns an airfoil slot's characteristic values into its lift,
// drag and moment tables over the whole circle of angles of attack. Three shape functions give
// the coefficients from -20 to +20 degrees; flat-plate style blends carry them out to +-180.
#pragma once
#include "aircraft/afl_struct.h"

// Which program's rules apply to the airfoil alerts: the simulator stops on a bad airfoil,
// the editors show a notice and go on (the aircraft editor also stays silent when a file is
// missing, keeping the slot as it was).
#define AFL_IN_SIMULATOR 0
#define AFL_IN_AIRCRAFT_EDITOR 1
#define AFL_IN_AIRFOIL_EDITOR 2

// Sets which program's alert rules apply; each program calls it once at start-up.
void AFL_set_program(int program);
// The program whose alert rules apply (AFL_IN_SIMULATOR until set).
int AFL_program();

// Lift coefficient of slot [i][j] at alpha degrees (meaningful from -20 to +20).
float ret_cl(float alpha, const airfoil_struct* foil, int i, int j);
// Drag coefficient of slot [i][j] at alpha degrees, drag bucket included.
float ret_cd(float alpha, const airfoil_struct* foil, int i, int j);
// Moment coefficient at alpha degrees from the record's shared moment points; 0 outside +-20.
float ret_cm(float alpha, const airfoil_struct* foil);
// Rewrites the three tables of slot [i][j]; a not-a-number result raises one alert per call.
void gen_cl_cd_cm(airfoil_struct* foil, int i, int j);
