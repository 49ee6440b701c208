// Propulsion build-up: boost pressure up to the critical altitude, propeller and rotor discs cut
// into rings for the propwash, blade masses and inertias, engine masses and their inertia sums.
#include <cmath>

#include "aircraft/INITPLN.h"
#include "aircraft/INITPLN_report.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_atmo.h"
#include "framework/hl_types.h"

// Sizes the discs, blades and engines of one aircraft slot, storing the results in veh and
// returning the engine sums to the caller. INITPLN_build_propulsion drives the rest: it clamps the
// counts, then runs build_rings and build_blades for the thrust points whose part exists, and
// engine_mass for the engines. Element stations from get_el_base_loc serve as radii, 0 being the
// innermost. Report text goes to cyc for slot 0 alone, while the stored values are worked out for
// any slot.
static int els_of(int p, int n)
{
	int e = veh[p].els[n];
	return e < 0 ? 0 : (e > 10 ? 10 : e);
}

static float radius(int p, int e, float x) { return get_el_base_loc(p, e, x, 'X'); }

static void build_rings(int p, int e)
{
	veh_struct& v = veh[p];
	string name = INITPLN_part_name(e);
	if (p == 0) cyc << "The " << name << " DISC AREA is broken down into rings for propwash distribution as follows:\n";
	int els = els_of(p, e);
	for (int k = 0; k < els; k++) {
		float r0 = radius(p, e, (float)k), r1 = radius(p, e, (float)(k + 1));
		// The area between two circles: radii of 1.0 and 1.5 m give pi * (2.25 - 1.0), about 3.93
		// square metres. Squaring makes the sign of the X station irrelevant.
		v.ringarea[e][k] = con.pi * r1 * r1 - con.pi * r0 * r0;
		if (p == 0)
			cyc << "   element number " << REP_num((float)(k + 1), 2, 0) << " (lat arm="
			    << REP_num(radius(p, e, (float)k + 0.5f), 7, 2) << " mtrs):   ring area="
			    << REP_num(v.ringarea[e][k], 8, 3) << " square meters.\n";
	}
	float R = radius(p, e, (float)els);
	v.discarea[e] = con.pi * R * R;
	if (p == 0)
		cyc << "                                         TOTAL DISC AREA=" << REP_num(v.discarea[e], 8, 3)
		    << " square meters.\n\n";
}

// Blades taken as solid at a fill of 0.6 and a density of 2700 kg/m^3, scaled by the designer.
static void build_blades(int p, int e)
{
	veh_struct& v = veh[p];
	string name = INITPLN_part_name(e);
	const airfoil_struct& a = v.afl[e];
	float semi = v.semilen_SEG[e], cr = v.Croot[e], ct = v.Ctip[e];
	// Semi-span times mean chord times mean thickness, where thickness is the ratio times the
	// local chord.
	v.prop_mass[e] = semi * (cr + ct) * 0.5f * (a.t_rat[0] * cr + a.t_rat[1] * ct) * 0.5f * 0.6f *
	                 v.num_blades[e] * v.rotor_mi_rat * 2700.0f;
	// 0.707 squared is about one half, so the inertia is close to half of mass times semi-span
	// squared.
	float arm = 0.707f * semi;
	v.mi_prop_rpm[e] = v.prop_mass[e] * arm * arm;
	if (p == 0)
		cyc << "Before any tip weights, the " << name << " weighs " << REP_num(v.prop_mass[e], 10, 2)
		    << " kg, and the MI is " << REP_num(v.mi_prop_rpm[e], 10, 2) << " kg*m*m.\n";
	// Doubles the inertia but not prop_mass, and comes after the first report line, which
	// therefore shows the undoubled figure.
	if (v.prop_type[e] == 6) v.mi_prop_rpm[e] *= 2.0f;
	if (v.prop_type[e] == 3 || v.prop_type[e] == 7) {
		float tip = 0.85f * semi;
		// tip_weight counts once per blade; it enters the inertia here and is not added to
		// prop_mass.
		v.mi_prop_rpm[e] += v.tip_weight * v.num_blades[e] * tip * tip;
		if (p == 0)
			cyc << "The mass of " << name << "            tip weights is " << REP_num(v.tip_weight * v.num_blades[e], 10, 2)
			    << " kg total (all blades) centered at location " << REP_num(tip, 10, 2) << " m.\n";
	}
	if (p == 0)
		cyc << "The SEMI-SPAN  of the blades is " << REP_num(semi, 7, 2)
		    << " m, and the moment of inertia in rotation about the HUB (for RPM change) is "
		    << REP_num(v.mi_prop_rpm[e], 10, 2) << " kg*m*m.\n\n\n";
}

// Engine mass per unit of power or thrust by engine kind; a manifold pressure that is not
// positive leaves the piston engine at its sea-level weight.
static float engine_mass(const veh_struct& v, int e)
{
	// Converts to kilograms up front, so the factors in the switch are pounds per horsepower or
	// per pound of thrust.
	float per_hp = con.watttohp * v.power_max * con.lbstokgs;
	float per_lb = con.ntntolbs * v.thrust_max * con.lbstokgs;
	switch (v.engn_type[e]) {
	case 0:
	case 1: {
		// Higher manifold pressure means a lighter engine for its power: 59.84 gives 0.5 to the
		// power 1.5, about 0.35.
		float mp = v.MP_max > 0.0f ? powf(29.92f / v.MP_max, 1.5f) : 1.0f;
		return per_hp * 1.75f * mp;
	}
	case 3: return per_hp * 1.75f;
	case 2:
	case 8: return per_hp * 0.5f;
	case 4:
	case 5: return per_lb * 0.18f;
	case 6:
	case 7: return per_lb * 0.01f;
	default: return 0.0f;
	}
}

acf_engine_sums INITPLN_build_propulsion(int p)
{
	veh_struct& v = veh[p];
	// Boost makes up the share of density lost at the critical altitude: a density of 0.9 gives (1
	// - 0.735) * 101325, about 26,900 Pa.
	v.max_boost_pas_prop = (1.0f - find_standard_rho(0, v.crit_alt_prop) / 1.225f) * 101325.0f;
	v.max_boost_pas_jet = (1.0f - find_standard_rho(0, v.crit_alt_jet) / 1.225f) * 101325.0f;

	int discs = v.num_thrustpoints < 0 ? 0 : (v.num_thrustpoints > 8 ? 8 : v.num_thrustpoints);
	for (int e = 0; e < discs; e++) {
		if (!have_this_part(p, e, 6)) continue;
		build_rings(p, e);
		build_blades(p, e);
	}

	acf_engine_sums s = {0.0f, 0.0f, 0.0f, 0.0f};
	int engines = v.num_engines < 0 ? 0 : (v.num_engines > 8 ? 8 : v.num_engines);
	// The floor of 1 keeps the division by redline below defined when the redline is zero or
	// negative.
	float redline = v.RSC_redline_ENGN > 1.0f ? v.RSC_redline_ENGN : 1.0f;
	for (int e = 0; e < engines; e++) {
		float m = engine_mass(v, e);
		v.engn_mass[e] = m;
		v.mi_engn_rpm[e] = v.trq_max_eng / redline * 0.4f;
		s.me += m;
		if (s.me < 0.0f) s.me = 0.0f;
		if (s.me > 0.5f * v.m_empty) s.me = 0.5f * v.m_empty;
		float X = v.Xarm[e], Y = v.Yarm[e], Z = v.Zarm[e];
		// Point-mass moments: each sum takes the squared distance from one axis, without the
		// engine's own inertia about its centre.
		s.Ip += (Y * Y + Z * Z) * m;
		s.Iy += (X * X + Z * Z) * m;
		s.Ir += (X * X + Y * Y) * m;
	}
	return s;
}
