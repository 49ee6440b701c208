// Usage: vl_make_world_tex sky <bitmap folder>
//        vl_make_world_tex astro <resources folder> <bright star list>
//        vl_make_world_tex images <bitmap folder>
#include <cstdio>
#include <cstring>

#include "tools/world_tex/world_tex.h"

// Runs the generator named by the first argument and turns its result into the exit status: 0 for
// success, 1 for a failed generator, 2 when the mode is unknown or lacks arguments.
int main(int argc, char** argv)
{
	if (argc >= 3 && !strcmp(argv[1], "sky")) return WT_make_sky_colors(argv[2]) ? 0 : 1;
	if (argc >= 4 && !strcmp(argv[1], "astro")) return WT_make_astro(argv[2], argv[3]) ? 0 : 1;
	if (argc >= 3 && !strcmp(argv[1], "images")) {
		std::string b = argv[2];
		// The chain stops at the first failure, leaving pictures already written in place.
		bool ok = WT_make_planets(b) && WT_make_moon(b) && WT_make_lites(b) && WT_make_clouds(b) &&
		          WT_make_overlays(b) && WT_make_sea(b) && WT_make_trees(b) && WT_make_objects(b) &&
		          WT_make_prop_disc(b) && WT_make_runways(b);
		return ok ? 0 : 1;
	}
	fprintf(stderr, "usage: %s sky|images <bitmap folder> | astro <resources folder> <star list>\n", argv[0]);
	return 2;
}
