// Writes the default scenery of the Earth and Mars into the installation.
//   vl_make_scenery <Earth apt.dat> <Mars apt.dat> <installation folder>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/scenery/scen_write.h"

int main(int argc, char** argv)
{
	if (argc != 4) {
		fprintf(stderr, "usage: vl_make_scenery <Earth apt.dat> <Mars apt.dat> <installation>\n");
		return 2;
	}
	const char* planet_dir[2] = {"/Resources/Earth nav data", "/Resources/Mars nav data"};
	for (int planet = 0; planet < 2; planet++) {
		std::vector<SCN_airport> apts;
		std::string why;
		if (!SCN_read_airports(argv[1 + planet], planet, &apts, &why)) {
			fprintf(stderr, "vl_make_scenery: %s\n", why.c_str());
			return 1;
		}
		int n = SCN_write_tiles(planet, apts, std::string(argv[3]) + planet_dir[planet], {}, &why);
		if (n < 0) {
			fprintf(stderr, "vl_make_scenery: %s\n", why.c_str());
			return 1;
		}
		printf("vl_make_scenery: %d tiles of planet %d\n", n, planet);
	}
	return 0;
}
