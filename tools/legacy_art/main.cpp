// Writes the seven default legacy panel bitmaps into a folder: make_legacy_art <folder> [--marker].
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/common/png_write.h"
#include "tools/legacy_art/legacy_art.h"

// Draws and writes one bitmap at a time, stopping at the first failed write, so earlier pictures
// stay in the folder.
int main(int argc, char** argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: make_legacy_art <folder> [--marker]\n");
		return 2;
	}
	// Any other second argument is ignored and gives the normal art.
	int marker = argc > 2 && std::strcmp(argv[2], "--marker") == 0;
	for (int k = 0; k < LEGACY_count(); k++) {
		std::string path = std::string(argv[1]) + "/" + LEGACY_name(k) + ".png";
		int side = LEGACY_side(k);
		// The vector LEGACY_draw returns lives until this whole condition is evaluated, so its
		// data() pointer stays valid during the write.
		if (!TOOL_write_png(path, LEGACY_draw(k, marker).data(), side, side, 9)) {
			std::fprintf(stderr, "make_legacy_art: could not write %s\n", path.c_str());
			return 1;
		}
	}
	return 0;
}
