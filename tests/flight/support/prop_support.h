// Propellers and rotors for the propeller tests: a blade built in code on a simple airfoil,
// the shaft records set as an engine would leave them, one propeller sub-step run alone, and
// the installed trainer loaded with its own propeller.
#pragma once

struct veh_struct;

namespace ps {

// A disc of blades radius r (m) long in els elements of chord c (m), with a helix of the given
// advance per turn (m) built into the incidence, on a section with cl 0.1/deg up to a stall at
// 14 deg; rings and disc area, blade mass (kg) and inertia about the hub as given.
struct blade_spec {
	float radius = 1.0f;
	int els = 5;
	float chord = 0.15f;
	float blades = 2.0f;
	float advance = 1.0f;
	float mass = 10.0f;
	float inertia = 2.0f;
};
void fit_blades(veh_struct* v, int en, const blade_spec& b);

// Aircraft 0 held still in the air at 1000 m (level, heading north), air at sea level, the
// ground flat at 0 m; the per-part multipliers the element model reads set to 1.
void hold_still();

// Engine e as the engine step leaves it: shaft torque (N m) and speed (rad/s).
void set_engine(int e, float trq_nm, float tacrad);

// One propeller sub-step alone: the propulsive totals and moments cleared, then do_all_props.
void prop_sub_step();

// Loads the installed aircraft at the path below the installation folder ("Aircraft/...");
// false when it is not installed. Alerts raised while loading are counted in *alerts.
bool load_installed(const char* rel_path, int* alerts);
// Closes what load_installed opened.
void unload_installed();

}  // namespace ps
