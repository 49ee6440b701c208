// Force and moment accumulators of the flight model.
// Aircraft axes: x right, y up, z aft; axial force positive aft, side positive right, normal
// positive up; L roll (right wing down), M pitch (nose up), N yaw (nose right), about the
// centre of gravity. Arms X, Y, Z in metres from the centre of gravity.
#pragma once

#include <cmath>
#include <string>

// Gear and contact forces of aircraft w, with their moments about the two arms given.
struct flt_struct;
// Sets the sines and cosines of the aircraft's pitch, heading and roll from its angles.
void FLT_attitude_trig(flt_struct& f);

void addFagear(int w, float faxil, float X, float Y);
void addFsgear(int w, float fside, float Y, float Z);
void addFngear(int w, float fnrml, float X, float Z);
// Propulsive forces of aircraft w, with their moments.
void addFaprop(int w, float faxil, float X, float Y);
void addFsprop(int w, float fside, float Y, float Z);
void addFnprop(int w, float fnrml, float X, float Z);
// The angle of (x, y) in radians as atan2f gives it, from a short polynomial good to a few
// parts in ten million: the blade samples of every disc take forty in a sub-step. Zeros,
// infinities and NaN go to the library.
inline float atan2_near(float y, float x)
{
	if (!(x != 0.0f && std::isfinite(x) && std::isfinite(y))) return atan2f(y, x);
	float t = fabsf(y / x), a = 0.0f;
	// Reduced to within tan(pi/8) of zero: past tan(3pi/8) by the complement, between by pi/4.
	if (t > 2.414213562373095f) {
		a = 1.5707963267948966f;
		t = -1.0f / t;
	} else if (t > 0.4142135623730950f) {
		a = 0.7853981633974483f;
		t = (t - 1.0f) / (t + 1.0f);
	}
	float z = t * t;
	a += (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z - 3.33329491539e-1f) * z * t + t;
	if (x < 0.0f) a = 3.141592653589793f - a;
	return copysignf(a, y);
}

// Only the moments of a propulsive force, into the caller's sums (blade sums). Inline: every
// blade sample of every disc takes nine of them.
inline void addFaprop_MOMENT_ONLY(float faxil, float X, float Y, float* M, float* N)
{
	*M += faxil * Y;
	*N += faxil * X;
}
inline void addFsprop_MOMENT_ONLY(float fside, float Y, float Z, float* L, float* N)
{
	*L += fside * Y;
	*N -= fside * Z;
}
inline void addFnprop_MOMENT_ONLY(float fnrml, float X, float Z, float* L, float* M)
{
	*L -= fnrml * X;
	*M -= fnrml * Z;
}

// An aerodynamic force of aircraft 0 given in flight-path axes (drag along the wind, side
// right, lift up) at (X, Y, Z); with en and el both >= 0 it is kept per wing element.
void addFaero(float faxil_path, float fside_path, float fnrml_path, float X, float Y, float Z,
              int en, int el);
// The same turning with the caller's angles (a weapon in flight): the force sums receive the
// unturned path forces, the moment sums the moments of the turned ones.
void addFaero_BOMB(float sin_alph, float cos_alph, float sin_beta, float cos_beta,
                   float faxil_path, float X, float fside_path, float Y, float fnrml_path, float Z,
                   float* faxil_aero, float* L, float* fside_aero, float* M, float* fnrml_aero,
                   float* N);

// Adds a point mass m (negative removes one) at (x, y, z) to aircraft 0's mass and inertia,
// with the moments of its load from the previous sub-step's load factors.
void inc_mass_mi(float x, float y, float z, float m, const char* comment);
// Adds to an air velocity at (x, y, z) the part that aircraft 0's rotation causes there.
void inc_v(float* vx, float* vy, float* vz, float x, float y, float z);
