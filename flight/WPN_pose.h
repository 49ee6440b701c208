// Weapons of the aircraft in the flight model: their forces and flight, where one that still
// hangs on its aircraft is, and the frame conversions it uses.
#pragma once

// Extra pitch, heading and roll (degrees) that the moving part of slot en of aircraft p adds.
float wpn_att_the(int p, int en);
float wpn_att_psi(int p, int en);
float wpn_att_phi(int p, int en);
// The single attitude equal to set 1 turned by set 2, then by set 3 (degrees).
void get_euler_from_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2, float the3,
                           float* the, float phi1, float phi2, float phi3, float* phi);
// A vector from the axes of weapon en of aircraft p into aircraft axes.
void att_to_veh(float x_att, float y_att, float z_att, float* x_veh, float* y_veh, float* z_veh, int p, int en);
// A vector from the axes of aircraft w into world axes.
void veh_to_wrl(float x_lcl, float y_lcl, float z_lcl, float* x_psi, float* y_psi, float* z_psi, int w);

// Once per sub-step of the user's aircraft: fires, flies the released weapons and adds the
// forces of the carried ones to the aerodynamic totals of aircraft 0.
void force_weapons();
// Moves aircraft p's released weapons over the frame period.
void integ_weapons(int p);
// The ripple release interval (s) of a fire-rate selector setting; 0 for an unknown one.
float WPN_ripple_interval(int fire_rate);
// The cycle-report lines of one carried weapon's path forces (N), then the force totals.
void WPN_cycle_lines(float faxil, float fside, float fnrml);
// Places weapon station w of aircraft p, still on its mount, at the aircraft's position and
// attitude.
void attach_weapon(int p, int w);
