// The aircraft build-up: turns an aircraft file into the aircraft the flight model flies. Reads
// the file, converts it to SI units about the centre of gravity, derives the wing, blade,
// engine, body, mass, inertia and downwash values, loads weapons and fuel, builds the drawable
// geometry and, for the user's aircraft, the panel pictures, instrument images and sound slots,
// writing the build-up report to the log "Volarin.out". Main thread only.
#pragma once
#include <string>
#include <vector>

using std::string;

// Engine masses and their inertia sums, handed from the engine build-up to the inertia step.
struct acf_engine_sums {
	float me;          // engine mass counted in the total (held within 0 and m_empty / 2), kg
	float Ip, Iy, Ir;  // sums of mass times squared distance about pitch, yaw and roll, kg m^2
};

// One sound slot to fill for the user's aircraft.
struct acf_sound_slot {
	int slot;
	string folder, file;
};

// Loads aircraft slot p (0 the user's, 1 to 9 others) from the file veh[p].path names; falls back
// to the default aircraft, and ends the program when neither can be read.
void load_plane(int p);
// Points the aircraft file reader's hooks at the body integrals and the geometry rebuild.
void INITPLN_init_hooks();
// The aircraft paths of the general initialisation: default aircraft, special-start aircraft.
void INITPLN_default_paths();

// ---- Steps of the load, in order (each works on veh[p] / flt[p] as read from the file) ----

// Report header: separators, the aircraft path, axes and control-sign conventions (p 0 only).
void INITPLN_report_header(int p);
// Designer's units (ft, lb, hp, kt, rpm) to SI, angles into -180..180, per-second fuel flow.
void INITPLN_convert_units(int p);
// Reference speed, vectoring rate, jet pressure ratio, idle ratio, displaced-volume height.
void INITPLN_derived_values(int p);
// Moves every location so that the centre of gravity is the origin; limits, tyre contact.
void INITPLN_recenter(int p);
void INITPLN_cg_limits_and_tyres(int p);
// Element geometry, wing joining, span efficiency and finite-wing lift corrections.
void INITPLN_build_foils(int p);
// Boost pressures, propeller and rotor discs, blade masses and inertia, engine masses.
acf_engine_sums INITPLN_build_propulsion(int p);
// Body areas and centroids, the shell mass spread and the moments of inertia per unit mass.
void INITPLN_build_inertia(int p, const acf_engine_sums& eng);
// How far full slats stretch the airfoil data in angle of attack, per wing part.
void INITPLN_build_slats(int p);
// Downwash marks, specific downwash (p 0), mean chords, foil centroid and static margin.
void INITPLN_build_downwash(int p);
// The user's aircraft's static margins from its last build-up, as fractions of the mean chord
// (positive stable): with the quarter chord as each element's place, and with the delta-wing
// view of tapered wings.
void INITPLN_static_margins(float* quarter_chord, float* delta);
// Weapon slots: empty names clear the slot, others are read from their files.
void INITPLN_load_weapons(int p);
// Starting fuel per tank, jettisonable load and fixed payload.
void INITPLN_fuel_and_fixed_mass(int p);
// User's aircraft: panel pictures of the nine views, look-up ranges, instrument images, specs,
// visual scale and sound slots.
void INITPLN_panel_and_sounds();
// The sound slots of the user's aircraft in load order: engine, starter and propeller sounds
// by kind, then the fixed slots.
std::vector<acf_sound_slot> INITPLN_sound_slots();

// ---- Body integrals and part names used by the build-up and the weapon reader ----

// Areas, centroid and shell inertia sums of a body outline (aircraft part, or weapon slot when
// is_wpn): raises *Sf to the largest section, adds to *Ss, *St, *Sw, *Ip, *Iy, *Ir.
void get_MI_S_body(int p, int en, int is_wpn, float xref, float yref, float zref, float* Sf,
                   float* Ss, float* St, float* cx, float* cy, float* cz, float* Sw, float* Ip,
                   float* Iy, float* Ir);
// The display name of part n (interface text 820 + n).
string INITPLN_part_name(int n);
