// The moving parts of an aircraft, frame by frame.
#pragma once

// Brings aircraft p's moving parts up to date with its controls, advancing every time-based
// ramp by one mnw.prd_FM: gear and doors, vectoring and cant, used throttles, afterburners,
// wing geometry, element incidence, powered ratios, surface deflections, rotor blade pitch,
// and the attitude and wing sines and cosines.
void update_def_angles(int p);
