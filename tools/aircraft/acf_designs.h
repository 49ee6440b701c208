// The aircraft of the installation: their design inputs from public dimensions, weights and
// engine data, and the editor's steps that turn them into aircraft files.
#pragma once
#include <string>

// One shipped aircraft: where it is installed and the figures it is checked against.
struct acf_design {
	const char* stored_path;   // path below the program folder, ':'-separated
	void (*fill)();            // sets the design inputs of slot 0 after setup_base_acf
	float span_m;              // wing span
	float wing_area_m2;        // reference wing area
	float empty_kg;            // empty mass
};

extern const acf_design acf_designs[5];

// Builds design d in slot 0: a new aircraft, its inputs, then update_plane_specs until the
// resting height, pitch and blade sweeps move less than 0.001 per step. Returns the number of
// steps taken, or -1 when the search did not settle.
int ACFGEN_build(const acf_design& d);
// Writes slot 0 to folder + the design's path, storing the path relative to the program folder.
// Returns 1 when the whole file was written.
int ACFGEN_write(const acf_design& d, const std::string& folder);
// The largest change of resting height, pitch or any blade sweep that one more editor step
// makes to slot 0 (the slot is left as that step leaves it).
float ACFGEN_step_change();
// Sets the current sweep and dihedral sines and cosines of flt[0] to the design values.
void ACFGEN_design_angles();
