// The star catalogue: the stars of the current planet in six brightness classes.
#pragma once
#include <vector>

#define STAR_RADIUS 1759.4f  // radius of the sphere on which the stars lie, m

// A parsed catalogue: the classes begun (in that order), the star points of each, and whether
// the last class was left open by a catalogue without its closing record.
struct star_catalogue {
	int begun[6];
	std::vector<float> xyz[6];
	int left_open;
	int stars;
};

// Reads the records of a catalogue from data[pos] to data[end] (after its header).
void STAR_parse(const unsigned char* data, int pos, int end, star_catalogue* cat);
// One number of a record: sign, digits and one point, ended by a blank or line end.
float STAR_number(const unsigned char* data, int* pos, int end);
// Compiles the points of one brightness class (x, y, z each) into display list `list`.
void STAR_compile_class(unsigned list, const std::vector<float>& xyz);
// Mode 1: reads "astro.dat" of env.planet and compiles ren.DL_stars.
void init_star_lists();
