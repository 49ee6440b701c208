// Writes the simulator's magnetic variation table as a C++ source for the flight library.
#include <cstdio>

#include "magvar_model.h"

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: vl_make_magvar OUTPUT.cpp\n");
		return 2;
	}
	static float t[37][73];
	magvar_table(t, MAGVAR_EPOCH);
	FILE* f = std::fopen(argv[1], "w");
	if (!f) {
		std::perror(argv[1]);
		return 1;
	}
	std::fprintf(f, "// Made by vl_make_magvar from the geomagnetic field of %.1f; do not edit.\n", MAGVAR_EPOCH);
	std::fprintf(f, "float raw_mag_var[37][73] = {\n");
	for (int row = 0; row < 37; row++) {
		std::fprintf(f, "    {");
		for (int col = 0; col < 73; col++) std::fprintf(f, "%s%.1ff", col ? ", " : "", t[row][col]);
		std::fprintf(f, "},\n");
	}
	std::fprintf(f, "};\n");
	return std::fclose(f) == 0 ? 0 : 1;
}
