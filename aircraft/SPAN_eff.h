// Span efficiency (Oswald factor) of a wing part from its planform, interpolated in a fixed
// table over aspect ratio, washout, mean quarter-chord sweep and taper ratio.
#pragma once

// Span-efficiency factor of a wing: aspect ratio, twist (washout, degrees), sweep of the line
// through the root and tip quarter-chord points (degrees), taper ratio (tip over root chord).
// Inputs beyond the table act as its nearest edge. Called once per part during the build-up.
float ret_e(float aspect_ratio, float twist, float sweep, float taper);
