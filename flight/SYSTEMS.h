// Systems of the user's aircraft, each frame of the world checks: airframe and carburettor ice,
// the electrical bus, transponder reply light, fuel dumping and transfer, hydraulics with the
// ram-air turbine, vacuum, cabin pressure and the annunciators with the master lights.
#pragma once

// The bus is powered: battery volts, or with the battery off the turbine generators' output,
// above 0.1 (held within 0 to 1). An electrical system failure leaves it dark.
int bus_powered();

// Ice build-up and melting, once a second.
void SYSTEMS_icing();

// Transponder, fuel, hydraulics, vacuum, cabin and annunciators, every frame.
void SYSTEMS_check();

// Forgets the autopilot-disconnect light and the hydraulic failure time (a new run, tests).
void SYSTEMS_reset();
