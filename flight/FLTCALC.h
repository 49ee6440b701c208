// The force and moment build-up of one sub-step of the user's aircraft.
#pragma once

// One sub-step (i 0 the first of the frame, 1 the second) over mnw.prd_FM: sums the forces and
// moments of every part, computes mass and inertia, and integrates the world velocities and
// body rates of flt[0]. Position and attitude are left to the motion step.
void set_vel_flight(int i);
