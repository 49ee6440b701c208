// Test helpers for the aircraft build-up: a generated airfoil file and a small fixed aircraft
// (fuselage, wing, tail, fin, one piston engine with its propeller, tricycle gear) in file units.
#pragma once
#include <string>

// Writes a plain 12-percent section as folder + "Airfoils/" + name.
void initpln_write_airfoil(const std::string& folder, const std::string& name);

// Fills slot p with the fixed trainer, path folder + "Aircraft/" + file, airfoils "test.afl".
void initpln_trainer(int p, const std::string& folder, const std::string& file);

// Display names of the parts the trainer uses (interface texts 820 + part).
void initpln_part_names();

// Clears slot p's aircraft and flight records.
void initpln_clear(int p);
