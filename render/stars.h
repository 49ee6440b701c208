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
// The sky is cut into cells of 15 degrees of right ascension by 15 of declination; each class
// is compiled cell by cell (ren.DL_stars[k] + cell), so that a render passes over the cells
// that lie wholly outside its view.
#define STAR_CELLS_RA 24
#define STAR_CELLS_DEC 12
#define STAR_CELLS (STAR_CELLS_RA * STAR_CELLS_DEC)
// The cell of a star point (x, y, z as compiled).
int STAR_cell(const float* xyz);
// The direction of a cell's centre and the angle (radians) within which all its points lie.
void STAR_cell_cone(int cell, float u[3], float* half_angle);
// Compiles the points of one class into the display lists base + cell of their cells; counts
// (STAR_CELLS entries) gets the points of each.
void STAR_compile_cells(unsigned base, const std::vector<float>& xyz, int* counts);
// Points of class k in a cell as compiled by init_star_lists (0 outside the classes).
int STAR_cell_stars(int k, int cell);
// Mode 1: reads "astro.dat" of env.planet and compiles ren.DL_stars.
void init_star_lists();
