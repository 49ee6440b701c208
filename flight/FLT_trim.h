// Trim of the user's aircraft on a straight, steady flight path: the pitch attitude, elevator
// trim and throttle with which it holds its speed along the path hands-off.
#pragma once

// Trims flt[0] for flight along a path descending (negative) or climbing at path_deg through the
// air, at its present speed taken as its speed through the air, at its heading and place, wings
// level (the steady wind then adds to its velocity): finds the attitude, flt[0].elev_trim
// and the throttles by running the flight model with the aircraft held where it is, then leaves
// it there on that path with those settings. Flap, gear and engine settings stay as they are;
// a throttle that cannot hold the speed ends at its stop. Returns 1 when the residual forces and
// pitching moment came within their bounds.
int FLT_trim_on_path(float path_deg);
