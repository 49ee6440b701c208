// Wraps into a range with one end left out, built on the stepping wraps of hl_math_fun.h: they
// end for any finite value (a far value is first brought near by a remainder), and a value that
// is no number or infinite comes back unchanged.
#pragma once
#include "framework/hl_math_fun.h"

// x moved into lo..hi with hi itself left out (360 gives 0 in 0..360).
inline float fltwrap_below(float x, float lo, float hi)
{
	x = fltwrap(x, lo, hi);
	return x >= hi ? x - (hi - lo) : x;
}
// The same on doubles.
inline double dobwrap_below(double x, double lo, double hi)
{
	x = dobwrap(x, lo, hi);
	return x >= hi ? x - (hi - lo) : x;
}
