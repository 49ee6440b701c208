// Object models: building one from an object file and drawing it.
#pragma once
#include <string>

// Loads the object file path into a new model and returns its model index (0 or below: none).
int build_obs(float x, float y, float z, float psi, std::string path, int kind, int mode);
// Draws model at local (x, y, z) with heading, pitch and roll in degrees.
void plot_build_obj(int model, int index, float x, float y, float z, float psi, float the,
                    float phi, int lit, int a, int b);
