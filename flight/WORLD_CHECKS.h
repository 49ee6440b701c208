// The world checks of a flight (WORLD_math_in_flight, declared in INTEG_acf.h) and their state.
#pragma once

// Forgets the run's touchdown, trip, slow-frame and crash state (tests).
void WORLD_checks_reset();

// 1 while a crash waits for its restart of the flight.
int WORLD_crash_restart_pending();
