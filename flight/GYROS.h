// Gyro instruments of the user's aircraft: set 0 vacuum-driven, set 1 electric; each an
// attitude indicator and a directional gyro that follow the true attitude as their spin allows.
#pragma once

// Spin, tumble and readings of gyro set gyro_sys (0 vacuum, 1 electric) for one sub-step.
void manage_gyro(int gyro_sys);
// Electrical power ratio that drives the electric set: the bus's power when it is above 0.1
// and an inverter is on and working, else 0.
float GYRO_electric_drive();
