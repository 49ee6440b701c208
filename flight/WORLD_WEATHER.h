// The weather of every frame: drift towards better or worse, the wind at the aircraft with
// gusts and microbursts, the limits of clouds, visibility and wind layers, the cloud, rain,
// snow and hail around the aircraft, and the cloud field moving with the wind.
#pragma once

void WORLD_weather_evolution();

// Ends a running microburst and calms the gusts (a new flight, tests).
void WORLD_weather_reset();
