// The world checks of a flight (WORLD_math_in_flight, declared in INTEG_acf.h) and their state.
#pragma once

// Forgets the run's touchdown, trip, slow-frame and crash state (tests).
void WORLD_checks_reset();

// The user's aircraft was placed, not flown there: a flight start, a situation or replay put
// in, the end of a replay. Its ground state is taken anew once the flight has settled, so
// neither the cleared state of a start nor a snapshot's counts as a touchdown, and the
// landing, bounce and trip memory of the flight before is forgotten.
void WORLD_flight_placed();

// 1 while a crash waits for its restart of the flight.
int WORLD_crash_restart_pending();
