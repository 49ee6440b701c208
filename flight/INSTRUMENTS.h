// Indicated values of the user's aircraft's flight instruments, once per motion sub-step.
#pragma once

// Airspeed, altimeter, turn needles, slip ball, vertical speed, blocked ports, compass,
// gyro power and directional-gyro drift over the sub-step dt; then both gyro sets.
void update_instruments(float dt);
