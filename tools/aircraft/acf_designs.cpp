// The five aircraft of the installation, designed from public dimensions, weights and engine
// data of their types. Inputs are given in metres, kilograms and newtons and stored in the
// aircraft file's feet, pounds and pounds of thrust. The reference point is the nose, y up
// from the fuselage centre line, z aft.
#include "tools/aircraft/acf_designs.h"
#include "tools/aircraft/acf_panels.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "design/acf_design.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"

static const float FT = 3.28084f;   // feet per metre
static const float LB = 2.20462f;   // pounds per kilogram
static const float LBF = 0.224809f; // pounds of thrust per newton

static float ft(float m) { return m * FT; }

static void put_text(char* field, size_t size, const char* text)
{
	memset(field, 0, size);
	strncpy(field, text, size - 1);
}

static void set_foils(int en, const char* root, const char* tip)
{
	veh_struct& v = veh[0];
	put_text(v.Rafl0[en], 40, root);
	put_text(v.Rafl1[en], 40, root);
	put_text(v.Tafl0[en], 40, tip);
	put_text(v.Tafl1[en], 40, tip);
}

// A foil part from its reference point (quarter chord of the root), its length along the
// reference line, chords, quarter-chord sweep, dihedral and incidence, all in metres and degrees.
static void foil(int en, float x, float y, float z, float len, float croot, float ctip, float sweep,
                 float dihed, float inc, int els, const char* afl_root, const char* afl_tip)
{
	veh_struct& v = veh[0];
	v.part_eq[en] = 1;
	v.Xarm[en] = ft(x);
	v.Yarm[en] = ft(y);
	v.Zarm[en] = ft(z);
	v.semilen_SEG[en] = ft(len);
	v.Croot[en] = ft(croot);
	v.Ctip[en] = ft(ctip);
	v.sweep1[en] = v.sweep2[en] = sweep;
	v.dihed1[en] = v.dihed2[en] = dihed;
	v.els[en] = els;
	for (int e = 0; e < 10; e++) v.incidence[en][e] = inc;
	set_foils(en, afl_root, afl_tip);
}

// The right wing (part en) of a trapezoidal wing from the centre line: span, reference area,
// taper ratio, quarter-chord sweep and dihedral. The area counts the span across the sweep,
// as the element areas do.
static void wing(int en, float y, float z_root, float span, float area, float taper, float sweep,
                 float dihed, float inc, int els, const char* afl_root, const char* afl_tip)
{
	float cs = cosf(sweep * con.degtorad), cd = cosf(dihed * con.degtorad);
	float len = span / 2.0f / (cs * cd);
	float mean = area / (2.0f * len * cs);
	float croot = 2.0f * mean / (1.0f + taper);
	foil(en, 0.0f, y, z_root, len, croot, croot * taper, sweep, dihed, inc, els, afl_root, afl_tip);
}

// Sets one control-surface flag on elements from..to (inclusive) of part en.
static void flag(int32_t (veh_struct::*f)[73][10], int en, int from, int to)
{
	for (int e = from; e <= to; e++) (veh[0].*f)[en][e] = 1;
}

// A round body: stations at z (m, from the part's arm) with radius r and centre height yc.
static void round_body(int en, int stations, int points, const float* z, const float* r, const float* yc)
{
	veh_struct& v = veh[0];
	for (int s = 0; s < stations; s++)
		for (int i = 0; i < points; i++) {
			float k = (float)(i < points / 2 ? i : i - 1);
			float a = k / (float)(points - 2) * 2.0f * con.pi;
			v.body_X[en][s][i] = ft(sinf(a) * r[s]);
			v.body_Y[en][s][i] = ft(cosf(a) * r[s] + yc[s]);
			v.body_Z[en][s][i] = ft(z[s]);
		}
}

// Fuselage of length L and radius R with a rounded nose of length `nose` and a tail cone of
// length `tail` closing to tail_r and rising by tail_up.
static void fuselage(float L, float R, float nose, float tail, float tail_r, float tail_up)
{
	float z[20], r[20], yc[20];
	for (int s = 0; s < 20; s++) {
		float t = (float)s / 19.0f;
		z[s] = t * L;
		r[s] = R;
		yc[s] = 0.0f;
		if (z[s] < nose) r[s] = R * sqrtf(fmaxf(0.0f, 1.0f - sqr(1.0f - z[s] / nose)));
		if (z[s] > L - tail) {
			float f = (z[s] - (L - tail)) / tail;
			r[s] = R + (tail_r - R) * f;
			yc[s] = tail_up * f;
		}
	}
	veh[0].part_eq[44] = 1;
	veh[0].Xarm[44] = veh[0].Yarm[44] = veh[0].Zarm[44] = 0.0f;
	round_body(44, 20, 18, z, r, yc);
}

// Nacelle of engine k: a cylinder of length L and radius R centred on the engine's point.
static void nacelle(int k, float L, float R)
{
	float z[12], r[12], yc[12];
	for (int s = 0; s < 12; s++) {
		z[s] = -L / 2.0f + L * (float)s / 11.0f;
		r[s] = (s == 0 || s == 11) ? R * 0.85f : R;
		yc[s] = 0.0f;
	}
	veh[0].part_eq[53 + k] = 1;
	round_body(53 + k, 12, 18, z, r, yc);
}

// The first pylon set: the pylon of engine 0 as designed, switched on for every engine; the
// editor's steps copy it to the others and place each at its engine.
static void pylons(float x, float y, float z, float len, float chord)
{
	veh_struct& v = veh[0];
	foil(28, x, y, z, len, chord, chord, 0.0f, 90.0f, 0.0f, 1, "symmetric 12 percent.afl",
	     "symmetric 12 percent.afl");
	for (int k = 1; k < v.num_thrustpoints; k++) {
		v.part_eq[28 + k] = 1;
		v.semilen_SEG[28 + k] = v.semilen_SEG[28];
	}
}

// Engine k's thrust point.
static void engine_at(int k, float x, float y, float z)
{
	veh[0].Xarm[k] = ft(x);
	veh[0].Yarm[k] = ft(y);
	veh[0].Zarm[k] = ft(z);
	veh[0].prop_dir[k] = 1.0f;
}

// Landing-gear leg g (67 to 72) hanging straight down from (x, y, z) with its leg length and
// tyre radius; a retractable leg folds forward.
static void leg(int g, float x, float y, float z, float leglen, float tire, int type, int steers)
{
	veh_struct& v = veh[0];
	v.gear_type[g] = type;
	v.Xarm[g] = ft(x);
	v.Yarm[g] = ft(y);
	v.Zarm[g] = ft(z);
	v.gear_leglen[g] = ft(leglen);
	v.tire_radius[g] = ft(tire);
	v.tire_swidth[g] = ft(tire * 0.6f);
	v.gear_latE[g] = v.gear_lonE[g] = v.gear_axiE[g] = 0.0f;
	v.gear_latR[g] = v.gear_axiR[g] = 0.0f;
	v.gear_lonR[g] = v.gear_retract ? 90.0f : 0.0f;
	v.gear_cyctim[g] = v.gear_retract ? 8.0f : 1.0f;
	v.gear_steers[g] = steers;
	if (steers) v.steer_gear = g;
}

static void masses(float empty_kg, float max_kg, float fuel_kg, float cg_y, float cg_z)
{
	veh_struct& v = veh[0];
	v.m_empty = empty_kg * LB;
	v.m_max = max_kg * LB;
	v.m_fuel_tot = fuel_kg * LB;
	v.cgY = ft(cg_y);
	v.cgZ = ft(cg_z);
	v.cgZ_fwd = ft(cg_z - 1.0f);
	v.cgZ_aft = ft(cg_z + 1.0f);
}

// Fuel tanks: wing tanks at +-x and, with three, a centre tank.
static void tanks(int n, float x, float y, float z, float centre_share)
{
	veh_struct& v = veh[0];
	v.num_tanks = n;
	float side = n == 3 ? (1.0f - centre_share) / 2.0f : 1.0f / (float)n;
	for (int k = 0; k < n; k++) {
		v.tank_rat[k] = side;
		v.tank_X[k] = ft(k == 0 ? -x : (k == 1 && n == 3 ? 0.0f : x));
		v.tank_Y[k] = ft(y);
		v.tank_Z[k] = ft(z);
	}
	if (n == 3) v.tank_rat[1] = centre_share;
}

// Radii of gyration (m) about the roll, pitch and yaw axes, given by hand: the build-up's
// spread of the empty mass over the whole shell puts it too far out for a light aircraft, whose
// engine, seats and occupants sit close to the centre of gravity.
static void gyration(float roll, float pitch, float yaw)
{
	veh_struct& v = veh[0];
	v.manual_rad_gyr = 1;
	v.Jzz_unitmass = ft(roll);
	v.Jxx_unitmass = ft(pitch);
	v.Jyy_unitmass = ft(yaw);
}

static void speeds(float vso, float vs, float vfe, float vle, float vno, float vne, float mmo)
{
	veh_struct& v = veh[0];
	v.Vso_kts = vso;
	v.Vs_kts = vs;
	v.Vfe_kts = vfe;
	v.Vle_kts = vle;
	v.Vno_kts = vno;
	v.Vne_kts = vne;
	v.Mmo = mmo;
	v.Gpos = 2.5f;
	v.Gneg = 1.0f;  // the negative load limit, stored as a positive number
}

static void controls(float ail, float elev, float rudd, float crat)
{
	veh_struct& v = veh[0];
	v.ail1_up = ail;
	v.ail1_dn = ail * 0.75f;
	v.elev_up = elev;
	v.elev_dn = elev * 0.6f;
	v.rudd_lr = rudd;
	v.ail1_cratR = v.ail1_cratT = crat;
	v.elev_cratR = v.elev_cratT = 0.3f;
	v.rudd_cratR = v.rudd_cratT = 0.3f;
	v.flap_cratR = v.flap_cratT = 0.3f;
	v.spo1_cratR = v.spo1_cratT = 0.15f;
	v.sbrk_cratR = v.sbrk_cratT = 0.2f;
	v.min_trim_elev = v.max_trim_elev = 0.5f;
	v.min_trim_ailn = v.max_trim_ailn = v.min_trim_rudd = v.max_trim_rudd = 0.25f;
}

static void flaps(float d1, float d2, float d3, int type, float cl, float cd, float cm)
{
	veh_struct& v = veh[0];
	v.flap_detents = 3;
	v.flap_dn[0] = 0.0f;
	v.flap_dn[1] = d1;
	v.flap_dn[2] = d2;
	v.flap_dn[3] = d3;
	v.flap_type = type;
	v.flap_cl = cl;
	v.flap_cd = cd;
	v.flap_cm = cm;
	v.flap_deftime = 10.0f;
}

static void jets(int n, int kind, float thrust_n, float fan_diameter_m, float sfc)
{
	veh_struct& v = veh[0];
	v.num_engines = v.num_thrustpoints = n;
	for (int k = 0; k < n; k++) {
		v.engn_type[k] = kind;
		v.prop_type[k] = 8;
		v.SFC[k] = sfc;
	}
	v.thrust_max = thrust_n * LBF;
	v.face_jet = sqr(ft(fan_diameter_m)) * con.pi / 4.0f;
	v.crit_alt_jet = 0.0f;
	v.idle_rat[0] = 0.5f;
	v.idle_rat[1] = 1.0f;
	v.spool_time_jet = 5.0f;
	v.throt_time_jet = 3.0f;
}

static void identity(const char* tail, const char* icao, const char* descrip, int cockpit)
{
	veh_struct& v = veh[0];
	put_text(v.tailnum, sizeof(v.tailnum), tail);
	put_text(v.ICAO, sizeof(v.ICAO), icao);
	put_text(v.author, sizeof(v.author), "Volarin");
	put_text(v.descrip, sizeof(v.descrip), descrip);
	v.cockpit_type = cockpit;
	v.cockpit_xyz[0] = v.cockpit_xyz[1] = v.cockpit_xyz[2] = 0.0f;
	v.fuse_cd = 0.08f;
	v.has_navlites = 1;
}

// Stores the autopilot tuning with the aircraft (custom_autopilot set): the loader's default
// set, which a design then changes where its type needs it. Every value must be set, since the
// stored values replace the whole default set.
static void autopilot_tuning()
{
	ACF_default_autopilot_tuning(veh[0]);
	veh[0].custom_autopilot = 1;
}

// ---------------------------------------------------------------- the aircraft

#define SUPERCRIT "supercritical 11 percent.afl"
#define GA12 "general aviation 12 percent.afl"
#define TRAINER_WING "trainer wing 12 percent.afl"
#define SYM12 "symmetric 12 percent.afl"
#define THIN "thin symmetric.afl"
#define PROP "propeller blade.afl"

// The stabiliser (part 17) of four elements on the thin section, elevators over its whole span;
// with trims set, the whole stabiliser carries the pitch trim's incidence as well.
static void stabiliser(float x, float y, float z, float len, float croot, float ctip, float sweep,
                       float dihed, float inc, int trims)
{
	foil(17, x, y, z, len, croot, ctip, sweep, dihed, inc, 4, THIN, THIN);
	flag(&veh_struct::elev, 17, 0, 3);
	if (trims) flag(&veh_struct::inc_trim, 17, 0, 3);
}

// The fin (part 18) of four elements on the thin section, standing upright, the rudder over its
// whole height.
static void fin(float x, float y, float z, float len, float croot, float ctip, float sweep)
{
	foil(18, x, y, z, len, croot, ctip, sweep, 90.0f, 0.0f, 4, THIN, THIN);
	flag(&veh_struct::rudd, 18, 0, 3);
}

// An airliner's eight-element wing (part 9): inboard flaps, slats outboard of the root, the
// spoilers and speed brakes in the middle, ailerons from element ail_from to the tip.
static void airliner_surfaces(int ail_from)
{
	flag(&veh_struct::flap, 9, 0, 4);
	flag(&veh_struct::ail1, 9, ail_from, 7);
	flag(&veh_struct::slat, 9, 1, 7);
	flag(&veh_struct::spo1, 9, 2, 5);
	flag(&veh_struct::sbrk, 9, 2, 5);
}

// An airliner's landing aids: reversers to 60 % throttle, brakes and speed brakes out at
// touch-down, spoilers and speed brakes to 45 degrees, 8-degree slats; roll_to_spoilers is
// the share of the roll command the spoilers take.
static void airliner_landing(float roll_to_spoilers)
{
	veh_struct& v = veh[0];
	v.rev_thrust_EQ = 1;
	v.throt_max_REV = 0.6f;
	v.fbrk_on_td_EQ = 1;
	v.sbrk_on_td_EQ = 1;
	v.sbrk_up = 45.0f;
	v.spo1_up = 45.0f;
	v.roll_to_eng_spo1 = roll_to_spoilers;
	v.slat_inc = 8.0f;
}

// The nose wheel's steering: its full deflection at low and at high speed (degrees) and the
// rate at which the steering is cut off.
static void steering(float low_deg, float high_deg, float cutoff_omega)
{
	veh_struct& v = veh[0];
	v.nw_steerdeg1 = low_deg;
	v.nw_steerdeg2 = high_deg;
	v.nw_cutoff_omega = cutoff_omega;
}

// Four-engine wide-body airliner of the 747-400 class: 64.4 m span, 525 m2, 37.5 degrees of
// sweep, 396.9 t maximum, about 180 t empty, four high-bypass engines of 282 kN (the type's
// strongest engine option: at maximum weight it holds Mach 0.80 at 31,000 ft). The
// wing is set 3 degrees to the fuselage at the root, twisted 2 degrees nose-down to the tip,
// near the type's setting: at a mid-cruise weight it cruises with the fuselage level, lifting
// with the wing, and the tail carries little load. Set at 4.5 degrees without twist, the
// fuselage cruised 2 to 3 degrees nose-down, pushing down, and the stabiliser pushed down too,
// costing a tenth of the lift-to-drag ratio.
static void fill_airliner()
{
	veh_struct& v = veh[0];
	identity("N744VL", "B744", "Four-engine wide-body airliner, 747-400 class.", 1);
	fuselage(70.6f, 3.25f, 6.0f, 16.0f, 0.8f, 1.6f);
	wing(9, -1.0f, 24.0f, 64.4f, 525.0f, 0.30f, 37.5f, 7.0f, 3.0f, 8, SUPERCRIT, SUPERCRIT);
	for (int e = 0; e < 8; e++) v.incidence[9][e] = 3.0f - 2.0f * ((float)e + 0.5f) / 8.0f;
	airliner_surfaces(5);
	// The stabiliser is set 2 degrees leading edge up, so that the neutral trim balances the
	// cruise at a mid-cruise weight: a start with the trim neutral keeps the nose wheel on the
	// runway through the take-off speeds until the pilot pulls.
	stabiliser(0.0f, 1.0f, 64.0f, 12.3f, 8.0f, 2.6f, 32.0f, 7.0f, 2.0f, 1);
	// Fin of about 77 m2 standing about 10.6 m above the fuselage.
	fin(0.0f, 2.5f, 60.5f, 15.0f, 11.0f, 3.6f, 45.0f);

	jets(4, 5, 282000.0f, 2.36f, 0.36f);
	float tan_s = tanf(37.5f * con.degtorad) / cosf(7.0f * con.degtorad);
	const float ex[4] = {-21.0f, -12.0f, 12.0f, 21.0f};
	for (int k = 0; k < 4; k++) {
		engine_at(k, ex[k], -2.6f + fabsf(ex[k]) * 0.12f, 24.0f + fabsf(ex[k]) * tan_s - 5.0f);
		nacelle(k, 6.5f, 1.3f);
	}
	pylons(ex[0], -2.6f + 21.0f * 0.12f + 1.2f, 24.0f + 21.0f * tan_s - 5.5f, 1.2f, 5.0f);
	airliner_landing(0.05f);

	v.gear_retract = 1;
	leg(67, 0.0f, -2.5f, 8.0f, 1.9f, 0.45f, 3, 1);
	leg(68, -5.5f, -1.9f, 35.5f, 2.5f, 0.62f, 5, 0);
	leg(69, 5.5f, -1.9f, 35.5f, 2.5f, 0.62f, 5, 0);
	leg(70, -1.8f, -2.6f, 38.0f, 1.8f, 0.62f, 5, 0);
	leg(71, 1.8f, -2.6f, 38.0f, 1.8f, 0.62f, 5, 0);
	steering(70.0f, 7.0f, 30.0f);

	masses(180000.0f, 396900.0f, 173000.0f, 0.0f, 33.6f);
	tanks(3, 9.0f, -1.0f, 33.0f, 0.3f);
	// The stall speed with landing flaps is the type's at the flight start's load (288 t, near
	// its 285.8 t maximum landing weight): its reference speed there, 1.3 times it, is about
	// 157 kt, the type's with flaps 30, where the body flies 3.5 to 4 degrees nose up on a
	// 3-degree path. At 112 kt (the stall speed of a 210 t load) the starts on a final flew
	// 11 kt slower than their load allows, 9 degrees nose up at 12 degrees angle of attack,
	// beyond the stall warning's 10.
	speeds(121.0f, 140.0f, 250.0f, 270.0f, 340.0f, 365.0f, 0.92f);
	controls(20.0f, 25.0f, 25.0f, 0.25f);
	// The whole stabiliser trims (its elements carry the trim incidence), so the pitch trim
	// acts only through its travel: about 12 degrees leading edge down for nose-up trim and
	// 3 degrees leading edge up for nose-down trim.
	v.hstb_trim_up = 12.0f;
	v.hstb_trim_dn = 3.0f;
	// Yaw dampers that also coordinate turns: rudder against sideslip (full pedal asks for
	// 10 degrees of it) with a little yaw-rate damping, from 100 kt up.
	v.ASlo_psi_V = 60.0f;
	v.AShi_psi_V = 100.0f;
	v.AShi_max_beta = 10.0f;
	v.AShi_beta_k = 0.18f;
	v.AShi_betadot_k = 0.02f;
	// The heavy aircraft answers its elevator slowly: the pitch channel looks 20 s ahead on the
	// pitch rate (5 s by default), so that a climb commanded by altitude hold does not
	// overshoot its vertical-speed limit.
	autopilot_tuning();
	v.ott_the_sec_into_future = 20.0f;
	flaps(10.0f, 20.0f, 30.0f, 3, 1.6f, 0.1f, -0.46f);
}

// Single-engine four-seat trainer and tow plane of the 172S class: 11.0 m span, 16.2 m2,
// 1,157 kg maximum, 754 kg empty, 180 hp, a 1.93 m fixed-pitch propeller, fixed tricycle
// gear with a steering nose wheel, flaps 0 to 30 degrees and a tow hook.
static void fill_trainer()
{
	veh_struct& v = veh[0];
	identity("N172VL", "C172", "Four-seat high-wing trainer and tow plane, 172S class.", 0);
	fuselage(8.28f, 0.60f, 1.2f, 4.0f, 0.15f, 0.35f);
	// The type's wing has 1.7 degrees of dihedral and sits on top of the cabin; it carries 10
	// degrees here, an effective dihedral for what the element model leaves out. Measured at
	// 100 kt and 75 % power, per radian, against this class's published derivatives:
	//   roll due to sideslip  -0.023 at 1.7 degrees, -0.082 at 7.8, -0.103 at 10 (class -0.09)
	//   yaw due to sideslip   +0.11 (class +0.06)      yaw damping          -0.16 (class -0.09)
	//   roll due to yaw rate  +0.057 at 1.7, +0.094 at 10 (class +0.08)
	// The spiral mode is stable while (roll due to sideslip)(yaw damping) exceeds (yaw due to
	// sideslip)(roll due to yaw rate); the first is 0.58 times the second at 1.7 degrees, 1.67
	// times at 10, and 1.85 times in the class.
	// The model's fuselage pushes sideways at its side area's centroid, aft of the centre of
	// gravity, so it adds weathercock stability where a real fuselage takes some away; and it
	// has no cross-flow round the cabin under a high wing, which gives the class about half its
	// roll due to sideslip. Neither is in the data: a fin of 0.3 to 1 times this area, a fin 0.5 m
	// further forward or a centre of gravity 0.3 m lower leave the ratio between 0.56 and 0.72.
	// Released from 10 degrees of bank at 75 % power the trainer steepens to 20 and 47 degrees
	// in a minute at 1.7 degrees of dihedral, 18 at 7; released level at 74 kt it holds within
	// 10 degrees only from 10 degrees of dihedral (19 at 9, 11 at 9.5).
	wing(9, 0.75f, 2.45f, 11.0f, 16.2f, 0.69f, 0.0f, 10.0f, 1.5f, 6, TRAINER_WING, TRAINER_WING);
	// Washout: 1.5 degrees of incidence at the root, -1.5 at the tip (element centres between).
	for (int e = 0; e < 6; e++) v.incidence[9][e] = 1.5f - 3.0f * ((float)e + 0.5f) / 6.0f;
	flag(&veh_struct::flap, 9, 0, 2);
	flag(&veh_struct::ail1, 9, 3, 5);
	stabiliser(0.0f, 0.1f, 7.3f, 1.7f, 1.15f, 0.8f, 5.0f, 0.0f, -2.0f, 0);
	fin(0.0f, 0.45f, 7.4f, 1.5f, 1.35f, 0.75f, 35.0f);
	// The fin stands in the propeller's slipstream, whose swirl is strongest near its edge; an
	// element is either in the slipstream or out of it, so with four elements a few centimetres
	// of the slipstream's path moved a quarter of the fin in or out and stepped the yaw moment
	// by about 180 N m. Ten elements make the step a tenth of the fin.
	v.els[18] = 10;
	flag(&veh_struct::rudd, 18, 0, 9);

	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	v.prop_type[0] = 0;
	engine_at(0, 0.0f, 0.0f, 0.0f);
	// The engine's thrust line turns 3.3 degrees to the right, against the propeller's pull to
	// the left (its swirl on the fin, the descending blade's larger share at an angle of
	// attack) that grows with power: at 74 kt the released trainer holds its bank within about
	// 4 degrees at full and at 75 % power (3.1 degrees left it 12 degrees left at full power,
	// 3.5 degrees 7 degrees right at 75 %). The swirl shrinks as the propeller's efficiency
	// grows; at 0.65 efficient it took 3.9 degrees.
	v.side_cant_init[0] = 3.3f;
	v.power_max = 180.0f;
	v.MP_max = 29.92f;
	v.RSC_idlespeed_ENGN = 650.0f;
	v.RSC_mingreen_ENGN = 2100.0f;
	v.RSC_maxgreen_ENGN = 2700.0f;
	v.RSC_redline_ENGN = 2700.0f;
	v.SFC[0] = 0.45f;
	v.num_blades[0] = 2.0f;
	// The type's two-blade propeller of 75 inches.
	v.semilen_SEG[0] = ft(1.905f / 2.0f);
	// The blade narrows from 0.15 m near the hub to 0.08 m at the tip, on one cambered section
	// throughout. Its pitch is the helix of 152 kt at the rated 2,700 rpm (68 in), coarser than
	// the published 60 inches: the element model's cambered section still lifts 4 degrees below
	// its chord line, and on the published pitch it turned about 2,930 rpm in level flight at
	// full throttle. Full throttle turns it about 2,370 rpm held on the ground, 2,600 in the
	// climb at 74 kt and 2,800 in level flight at 131 kt; it is about 0.8 efficient in cruise.
	// (Wider blades of 0.19 to 0.10 m on a finer pitch turned slower in the climb and faster at
	// top speed.)
	v.Croot[0] = ft(0.15f);
	v.Ctip[0] = ft(0.08f);
	set_foils(0, PROP, PROP);
	v.des_rpm_prp[0] = 2700.0f;
	v.des_kts_acf[0] = 152.0f;
	v.des_kts_prp[0] = 600.0f;
	v.trans_loss = 0.0f;
	v.has_mixture = 1;

	v.gear_retract = 0;
	leg(67, 0.0f, -0.45f, 0.75f, 0.73f, 0.19f, 2, 1);
	leg(68, -1.25f, -0.45f, 2.90f, 0.72f, 0.22f, 2, 0);
	leg(69, 1.25f, -0.45f, 2.90f, 0.72f, 0.22f, 2, 0);
	steering(10.0f, 10.0f, 20.0f);
	// The nose tyre yields sideways as a tyre does, about 45 lb (200 N) a degree of slip at
	// the nose wheel's share of the weight, rather than holding its full grip at any slip.
	// With the full grip, a pull backwards at the nose wheel (the catapult's shuttle once the
	// aircraft has run past it) swung the trainer round as soon as its drag was the type's.
	v.nw_side_k = 45.0f;
	v.tow_hook_Y = ft(-0.2f);
	v.tow_hook_Z = ft(7.9f);

	// Engine, occupants and cabin sit low, fuel and wing high: the centre of gravity is near
	// the cabin's centre line, some 1.45 m above the ground. The fuel lies in the inner wing
	// bays, between the cabin and the strut fittings.
	masses(754.0f, 1157.0f, 145.0f, 0.1f, 2.55f);
	tanks(2, 1.5f, 0.85f, 2.6f, 0.0f);
	// The type's moments of inertia (about 1,290, 1,820 and 2,670 kg m2 at maximum weight).
	gyration(0.92f, 1.30f, 1.52f);
	speeds(48.0f, 53.0f, 85.0f, 163.0f, 129.0f, 163.0f, 0.0f);
	controls(20.0f, 28.0f, 24.0f, 0.25f);
	flaps(10.0f, 20.0f, 30.0f, 1, 1.0f, 0.08f, -0.35f);
	v.Gpos = 3.8f;
	v.Gneg = 1.52f;  // stored positive, as the editor enters it
	// The cabin's drag on its frontal area: the box cabin with its windshield and the cowling
	// with the engine's cooling air. The cabin sits in the slipstream, which at climb power
	// blows over it almost twice as hard as the free air, so the drag of the gear, struts and
	// fittings, which stand mostly outside the propeller's disc, is carried by the wing's own
	// section rather than here.
	v.fuse_cd = 0.05f;
	// At the type's small pitch inertia the pitch channel's full-ratio tuning moves the elevator
	// from stop to stop every frame; a third of it holds the attitude smoothly. Its integrators
	// then take 5 s rather than 10 to find the attitude of a new flight path, so that the climb
	// to a new altitude does not overshoot its vertical-speed limit.
	autopilot_tuning();
	v.ott_the_ratio = 0.35f;
	v.ott_the_sec_to_tune = 5.0f;
}

// Three-engine tanker of the KC-10A class: 50.4 m span, 367.7 m2, three high-bypass engines
// of 233.5 kN, 109 t empty, 267.6 t maximum, a refuelling boom under the tail.
static void fill_tanker()
{
	veh_struct& v = veh[0];
	identity("N10VL", "DC10", "Three-engine tanker, KC-10A class.", 1);
	fuselage(55.4f, 3.0f, 5.0f, 13.0f, 0.9f, 1.2f);
	wing(9, -1.2f, 19.0f, 50.4f, 367.7f, 0.28f, 35.0f, 5.5f, 2.0f, 8, SUPERCRIT, SUPERCRIT);
	airliner_surfaces(6);
	stabiliser(0.0f, 1.0f, 50.5f, 10.5f, 7.0f, 2.4f, 35.0f, 5.0f, 0.0f, 1);
	fin(0.0f, 6.0f, 50.0f, 8.0f, 7.5f, 3.2f, 45.0f);

	jets(3, 5, 233500.0f, 2.19f, 0.37f);
	float tan_s = tanf(35.0f * con.degtorad) / cosf(5.5f * con.degtorad);
	engine_at(0, -8.6f, -2.3f, 19.0f + 8.6f * tan_s - 5.0f);
	engine_at(1, 8.6f, -2.3f, 19.0f + 8.6f * tan_s - 5.0f);
	engine_at(2, 0.0f, 4.6f, 45.5f);
	for (int k = 0; k < 3; k++) nacelle(k, 6.0f, 1.25f);
	pylons(-8.6f, -2.3f + 1.2f, 19.0f + 8.6f * tan_s - 5.5f, 1.0f, 4.5f);
	veh[0].part_eq[30] = 0;  // the tail engine sits in the fin
	airliner_landing(0.3f);
	v.has_refuel = 1;
	v.refuel_xyz[0] = 0.0f;
	v.refuel_xyz[1] = ft(-2.5f);
	v.refuel_xyz[2] = ft(53.0f);

	v.gear_retract = 1;
	leg(67, 0.0f, -2.2f, 4.0f, 1.9f, 0.50f, 3, 1);
	leg(68, -5.4f, -1.6f, 28.5f, 2.5f, 0.60f, 5, 0);
	leg(69, 5.4f, -1.6f, 28.5f, 2.5f, 0.60f, 5, 0);
	leg(70, 0.0f, -2.4f, 28.5f, 1.7f, 0.60f, 3, 0);
	steering(70.0f, 7.0f, 30.0f);

	masses(109000.0f, 267600.0f, 161000.0f, 0.0f, 25.6f);
	tanks(3, 7.5f, -1.0f, 25.5f, 0.4f);
	speeds(115.0f, 140.0f, 240.0f, 260.0f, 330.0f, 375.0f, 0.88f);
	controls(20.0f, 25.0f, 25.0f, 0.25f);
	// The whole stabiliser trims: about 12 degrees leading edge down for nose-up trim and
	// 2 degrees leading edge up for nose-down trim.
	v.hstb_trim_up = 12.0f;
	v.hstb_trim_dn = 2.0f;
	flaps(15.0f, 25.0f, 35.0f, 3, 1.6f, 0.1f, -0.46f);
}

// Eight-engine carrier of the B-52 class: 56.4 m span, 371.6 m2, 221.4 t maximum, eight
// low-bypass engines in four paired pods, bicycle gear with wing-tip outriggers and a carry
// point under the right wing.
static void fill_carrier()
{
	veh_struct& v = veh[0];
	identity("N52VL", "B52", "Eight-engine carrier aircraft, B-52 class.", 1);
	fuselage(48.5f, 1.7f, 4.0f, 14.0f, 0.5f, 1.0f);
	wing(9, 1.0f, 19.0f, 56.4f, 371.6f, 0.35f, 35.0f, -1.0f, 6.0f, 8, SUPERCRIT, SUPERCRIT);
	flag(&veh_struct::flap, 9, 0, 4);
	flag(&veh_struct::spo1, 9, 2, 6);
	flag(&veh_struct::ail1, 9, 6, 7);
	stabiliser(0.0f, 1.0f, 44.5f, 9.0f, 6.0f, 2.4f, 35.0f, 0.0f, 0.0f, 1);
	fin(0.0f, 1.5f, 42.0f, 8.5f, 8.0f, 3.0f, 40.0f);

	jets(8, 4, 75600.0f, 1.35f, 0.56f);
	float tan_s = tanf(35.0f * con.degtorad) / cosf(1.0f * con.degtorad);
	const float ex[8] = {-19.5f, -18.0f, -12.5f, -11.0f, 11.0f, 12.5f, 18.0f, 19.5f};
	for (int k = 0; k < 8; k++) {
		engine_at(k, ex[k], -1.2f, 19.0f + fabsf(ex[k]) * tan_s - 5.0f);
		nacelle(k, 5.5f, 0.75f);
	}
	pylons(ex[0], -0.5f, 19.0f + 19.5f * tan_s - 5.5f, 1.0f, 4.0f);
	v.spo1_up = 60.0f;
	v.roll_to_eng_spo1 = 0.1f;
	v.sbrk_up = 60.0f;
	v.jett_is_acf = 1;
	v.jett_xyz[0] = ft(8.0f);
	v.jett_xyz[1] = ft(-1.5f);
	v.jett_xyz[2] = ft(22.0f);
	v.chute_area = ft(ft(13.0f));
	v.chute_Z = ft(46.0f);

	v.gear_retract = 1;
	leg(67, -1.3f, -1.2f, 13.5f, 2.0f, 0.56f, 3, 1);
	leg(68, 1.3f, -1.2f, 13.5f, 2.0f, 0.56f, 3, 1);
	leg(69, -1.3f, -1.2f, 28.5f, 2.0f, 0.56f, 3, 0);
	leg(70, 1.3f, -1.2f, 28.5f, 2.0f, 0.56f, 3, 0);
	steering(20.0f, 5.0f, 30.0f);

	masses(83250.0f, 221400.0f, 140000.0f, 0.0f, 24.8f);
	tanks(3, 10.0f, 0.5f, 24.5f, 0.5f);
	speeds(120.0f, 140.0f, 220.0f, 250.0f, 350.0f, 390.0f, 0.84f);
	controls(15.0f, 20.0f, 25.0f, 0.15f);
	// The whole stabiliser trims: about 9 degrees leading edge down for nose-up trim and
	// 4 degrees leading edge up for nose-down trim.
	v.hstb_trim_up = 9.0f;
	v.hstb_trim_dn = 4.0f;
	flaps(15.0f, 25.0f, 35.0f, 0, 0.83f, 0.14f, -0.25f);
}

// Winged orbiter of the Space Shuttle orbiter class: 37.2 m long, 23.8 m span, 249.9 m2,
// about 100 t at landing; elevons, a split-rudder speed brake, a drag chute, two manoeuvring
// rockets and a carry point on its back.
static void fill_orbiter()
{
	veh_struct& v = veh[0];
	identity("OV104", "SHUT", "Winged orbiter, Space Shuttle orbiter class.", 2);
	fuselage(37.2f, 2.6f, 5.0f, 5.0f, 2.0f, 0.5f);
	wing(9, -1.6f, 26.0f, 23.8f, 249.9f, 0.14f, 40.0f, 3.5f, 3.0f, 6, SYM12, SYM12);
	flag(&veh_struct::ail1, 9, 3, 5);
	flag(&veh_struct::elev, 9, 3, 5);
	fin(0.0f, 2.8f, 32.0f, 8.0f, 6.5f, 2.0f, 45.0f);
	flag(&veh_struct::sbrk, 18, 0, 3);
	v.sbrk_up = 60.0f;
	v.chute_area = ft(ft(120.0f));
	v.chute_Y = ft(3.0f);
	v.chute_Z = ft(37.0f);

	v.num_engines = v.num_thrustpoints = 2;
	for (int k = 0; k < 2; k++) {
		v.engn_type[k] = 6;
		v.prop_type[k] = 8;  // rockets turn no propeller
		v.SFC[k] = 1.15f;
		engine_at(k, k == 0 ? -2.2f : 2.2f, 1.8f, 36.0f);
		nacelle(k, 6.0f, 1.0f);
	}
	v.rock_max_sl = 26700.0f * LBF * 0.8f;
	v.rock_max_opt = 26700.0f * LBF * 0.9f;
	v.rock_max_vac = 26700.0f * LBF;
	v.rock_h_opt = 60000.0f;
	v.face_rocket = ft(ft(0.8f));
	v.jett_xyz[0] = 0.0f;
	v.jett_xyz[1] = ft(2.4f);
	v.jett_xyz[2] = ft(20.0f);

	v.gear_retract = 1;
	leg(67, 0.0f, -2.0f, 5.5f, 1.5f, 0.45f, 3, 1);
	leg(68, -3.5f, -1.8f, 26.2f, 1.9f, 0.56f, 3, 0);
	leg(69, 3.5f, -1.8f, 26.2f, 1.9f, 0.56f, 3, 0);
	steering(10.0f, 5.0f, 40.0f);
	v.fbrk_on_td_EQ = 1;

	masses(78000.0f, 100000.0f, 10000.0f, 0.0f, 24.2f);
	tanks(2, 2.2f, 1.8f, 33.0f, 0.0f);
	speeds(180.0f, 190.0f, 300.0f, 300.0f, 400.0f, 500.0f, 27.0f);
	controls(15.0f, 30.0f, 25.0f, 0.2f);
	v.flapEQ = 0;
	v.flap_detents = 0;
}

const acf_design acf_designs[5] = {
    {"Aircraft:Reviv Azoro:B747-400:B747-400.acf", fill_airliner, 64.4f, 525.0f, 180000.0f},
    {"Aircraft:General Aviation:172SP:172SP.acf", fill_trainer, 11.0f, 16.2f, 754.0f},
    {"Aircraft:Reviv Azoro:KC-10:KC-10.acf", fill_tanker, 50.4f, 367.7f, 109000.0f},
    {"Aircraft:Reviv Azoro:B-52G:B-52G.acf", fill_carrier, 56.4f, 371.6f, 83250.0f},
    {"Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf", fill_orbiter, 23.8f, 249.9f, 78000.0f},
};

// ---------------------------------------------------------------- the editor's steps

void ACFGEN_design_angles()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	for (int i = 0; i <= 72; i++) {
		f.sin_act_sweep[i] = sinf(v.sweep1[i] * con.degtorad);
		f.cos_act_sweep[i] = cosf(v.sweep1[i] * con.degtorad);
		f.sin_act_dihed[i] = sinf(v.dihed1[i] * con.degtorad);
		f.cos_act_dihed[i] = cosf(v.dihed1[i] * con.degtorad);
	}
}

float ACFGEN_step_change()
{
	const veh_struct& v = veh[0];
	float h = v.h_eqlbm, the = v.the_eqlbm, sweep[8][10];
	memcpy(sweep, v.bladesweep, sizeof(sweep));
	ACFGEN_design_angles();
	update_plane_specs();
	ACFGEN_design_angles();
	float change = fmaxf(fabsf(v.h_eqlbm - h), fabsf(v.the_eqlbm - the));
	for (int i = 0; i < 8; i++)
		for (int e = 0; e < 10; e++) change = fmaxf(change, fabsf(v.bladesweep[i][e] - sweep[i][e]));
	return change;
}

// Each high-speed stability band starts at least a knot above the low-speed band of its axis,
// as the editor's stability window holds them: a shipped file keeps its values when shown there.
static void stability_bands()
{
	veh_struct& v = veh[0];
	v.AShi_the_V = fmaxf(v.AShi_the_V, v.ASlo_the_V + 1.0f);
	v.AShi_psi_V = fmaxf(v.AShi_psi_V, v.ASlo_psi_V + 1.0f);
	v.AShi_phi_V = fmaxf(v.AShi_phi_V, v.ASlo_phi_V + 1.0f);
}

int ACFGEN_build(const acf_design& d)
{
	setup_base_acf();
	d.fill();
	stability_bands();
	set_default_instruments();
	ACFGEN_panel();
	mnw.prd_FM = 0.05f;
	for (int step = 1; step <= 100000; step++)
		if (ACFGEN_step_change() < 0.001f && step > 20) return step;
	return -1;
}

int ACFGEN_write(const acf_design& d, const std::string& folder)
{
	veh_struct& v = veh[0];
	string stored = d.stored_path;
	string path = folder + stored;
	string name = stored.substr(stored.rfind(':') + 1);
	put_text(v.path, sizeof(v.path), path.c_str());
	put_text(v.name, sizeof(v.name), name.c_str());
	if (!IO_acf(1, 0, 0)) return 0;
	// The stored path is the one below the program folder, so that the file does not depend
	// on where it was generated; the reader takes the path it was opened with anyway.
	char field[500] = {};
	strncpy(field, stored.c_str(), sizeof(field) - 1);
	std::fstream f(SYS_ResolvePath(path), std::ios::in | std::ios::out | std::ios::binary);
	if (!f) return 0;
	const long header = 5;
	f.seekp(header + (long)offsetof(veh_struct, path));
	f.write(field, sizeof(field));
	return f.good() ? 1 : 0;
}
