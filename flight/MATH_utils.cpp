// Force and moment accumulators.
#include "flight/MATH_utils.h"

#include <cmath>
#include <cstring>
#include <iomanip>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// ---------------------------------------------------------------- axis forces

void FLT_attitude_trig(flt_struct& f)
{
	// The angles are in degrees. Call this again after any of them changes, or the stored sines
	// and cosines lag behind the attitude.
	float d2r = con.degtorad;
	f.sin_the = sinf(f.the * d2r);
	f.cos_the = cosf(f.the * d2r);
	f.sin_psi = sinf(f.psi * d2r);
	f.cos_psi = cosf(f.psi * d2r);
	f.sin_phi = sinf(f.phi * d2r);
	f.cos_phi = cosf(f.phi * d2r);
}

// The gear's and the propellers' forces go into their own accumulators, with the same
// moments about the centre of gravity.
static void add_axial(flt_struct& f, float& acc, float faxil, float X, float Y)
{
	acc += faxil;
	// An aft force above the centre of gravity lifts the nose; one out to the right swings it
	// right.
	f.M += faxil * Y;
	f.N += faxil * X;
}

static void add_side(flt_struct& f, float& acc, float fside, float Y, float Z)
{
	acc += fside;
	f.L += fside * Y;
	// Minus, because a push to the right behind the centre of gravity swings the nose left.
	f.N -= fside * Z;
}

static void add_normal(flt_struct& f, float& acc, float fnrml, float X, float Z)
{
	acc += fnrml;
	// Lift on the right wing rolls left, and lift behind the centre of gravity lowers the nose, so
	// both terms subtract.
	f.L -= fnrml * X;
	f.M -= fnrml * Z;
}

// In these six, w must be a valid index into flt. Gear and propeller forces stay apart, but their
// moments share L, M and N.
void addFagear(int w, float faxil, float X, float Y) { add_axial(flt[w], flt[w].faxil_gear_acf, faxil, X, Y); }
void addFsgear(int w, float fside, float Y, float Z) { add_side(flt[w], flt[w].fside_gear_acf, fside, Y, Z); }
void addFngear(int w, float fnrml, float X, float Z) { add_normal(flt[w], flt[w].fnrml_gear_acf, fnrml, X, Z); }
void addFaprop(int w, float faxil, float X, float Y) { add_axial(flt[w], flt[w].faxil_prop_acf, faxil, X, Y); }
void addFsprop(int w, float fside, float Y, float Z) { add_side(flt[w], flt[w].fside_prop_acf, fside, Y, Z); }
void addFnprop(int w, float fnrml, float X, float Z) { add_normal(flt[w], flt[w].fnrml_prop_acf, fnrml, X, Z); }

// ---------------------------------------------------------------- aerodynamic forces

void addFaero(float faxil_path, float fside_path, float fnrml_path, float X, float Y, float Z,
              int en, int el)
{
	flt_struct& f = flt[0];
	// Indices out of range only skip this record; the force still counts below. A second call for
	// the same element overwrites the first.
	if (en >= 0 && el >= 0 && en < 73 && el < 10) {
		f.force_XYZ[en][el][0] = fside_path;
		f.force_XYZ[en][el][1] = fnrml_path;
		f.force_XYZ[en][el][2] = faxil_path;
	}
	// Lift tilts forward with alpha: at 10 degrees, lift 1000 and drag 100 give about -75 axial (a
	// forward pull) and 1002 normal.
	float faxil_alph = faxil_path * f.cos_alph - fnrml_path * f.sin_alph;
	float fnrml_alph = fnrml_path * f.cos_alph + faxil_path * f.sin_alph;
	// The side force turns with the unturned axial force: kept as the model has always had it.
	float faxil_beta = faxil_alph * f.cos_beta - fside_path * f.sin_beta;
	float fside_beta = fside_path * f.cos_beta + faxil_path * f.sin_beta;

	f.faxil_aero_acf += faxil_beta;
	f.fside_aero_acf += fside_beta;
	f.fnrml_aero_acf += fnrml_alph;
	// Same arms and signs as add_axial, add_side and add_normal, summed in one step.
	f.L += fside_beta * Y - fnrml_alph * X;
	f.M += faxil_beta * Y - fnrml_alph * Z;
	f.N += faxil_beta * X - fside_beta * Z;
}

// Works only on its arguments and adds to the six sums, so the caller must give them starting
// values.
void addFaero_BOMB(float sin_alph, float cos_alph, float sin_beta, float cos_beta,
                   float faxil_path, float X, float fside_path, float Y, float fnrml_path, float Z,
                   float* faxil_aero, float* L, float* fside_aero, float* M, float* fnrml_aero,
                   float* N)
{
	float faxil_alph = faxil_path * cos_alph - fnrml_path * sin_alph;
	float fnrml_alph = fnrml_path * cos_alph + faxil_path * sin_alph;
	float faxil_beta = faxil_alph * cos_beta - fside_path * sin_beta;
	float fside_beta = fside_path * cos_beta + faxil_path * sin_beta;

	*faxil_aero += faxil_path;
	*fside_aero += fside_path;
	*fnrml_aero += fnrml_path;
	*L += fside_beta * Y - fnrml_alph * X;
	*M += faxil_beta * Y - fnrml_alph * Z;
	*N += faxil_beta * X - fside_beta * Z;
}

// ---------------------------------------------------------------- masses and rotation

// One report value: width 10, two significant digits.
static void cyc_num(float v)
{
	// With fixed or scientific format left on, the precision would count decimals; cleared, it
	// counts significant digits, so 1962 prints as 2e+03.
	cyc.unsetf(std::ios::floatfield);
	cyc << std::setw(10) << std::setprecision(2) << v;
}

void inc_mass_mi(float x, float y, float z, float m, const char* comment)
{
	flt_struct& f = flt[0];
	float g = con.g;
	f.m_total += m;
	// Point-mass inertia about each axis: 100 kg at (3, 0, 4) adds 1600, 2500 and 900. Removing it
	// takes the same position with -100.
	f.Jxx_total += m * (y * y + z * z);
	f.Jyy_total += m * (x * x + z * z);
	f.Jzz_total += m * (x * x + y * y);

	// The load pulls against the load factor, as a force of -m * g_axil * g would in add_axial;
	// the side and normal terms follow likewise.
	f.M -= m * y * f.g_axil * g;
	f.N -= m * x * f.g_axil * g;
	f.L -= m * y * f.g_side * g;
	f.N += m * z * f.g_side * g;
	// 100 kg placed 2 m right at a normal load factor of 1 adds about 1962 N m of right roll.
	f.L += m * x * f.g_nrml * g;
	f.M += m * z * f.g_nrml * g;

	if (mnw.cyc_out) {
		cyc << "I am adding mass or the " << comment << ", adding ";
		cyc_num(m);
		cyc << " kg, and changing the moments to:\n";
		cyc << "   L=";
		cyc_num(f.L);
		cyc << " N-m, pos right.\n   M=";
		cyc_num(f.M);
		cyc << " N-m, pos up.\n   N=";
		cyc_num(f.N);
		cyc << " N-m, pos right.\n";
		cyc.flush();
	}
}

// The air moves opposite to the point itself: in a right roll the right wing sinks, so the air
// there gains upward speed.
void inc_v(float* vx, float* vy, float* vz, float x, float y, float z)
{
	const flt_struct& f = flt[0];
	*vx += z * f.Rrad - y * f.Prad;
	*vy += x * f.Prad + z * f.Qrad;
	*vz -= y * f.Qrad + x * f.Rrad;
}
