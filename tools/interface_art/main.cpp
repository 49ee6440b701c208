// Writes the interface atlas "interface.png", the plain "blank.bmp" and the start picture
// "intro.bmp" into the given folder.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/HL_BMPFILE.h"
#include "tools/common/png_write.h"
#include "tools/interface_art/atlas_art.h"

// Takes three pictures in turn, drawing or filling each in memory before writing it. The first
// failed write ends the run with status 1 and leaves files already written in place; a wrong
// argument count gives 2.
int main(int argc, char** argv)
{
	if (argc != 2) {
		fprintf(stderr, "usage: %s <bitmap folder>\n", argv[0]);
		return 2;
	}
	std::string dir = argv[1];
	// An empty argument stays empty, so the names are then relative to the current folder.
	if (!dir.empty() && dir.back() != '/') dir += '/';

	std::vector<unsigned char> atlas((size_t)ATLAS_SIZE * ATLAS_SIZE * 4);
	ATLAS_draw(atlas.data());
	if (!TOOL_write_png(dir + "interface.png", atlas.data(), ATLAS_SIZE, ATLAS_SIZE)) return 1;

	std::vector<unsigned char> blank(16 * 16 * 3, 255);
	if (!BMP_write_rgb(dir + "blank.bmp", blank.data(), 16, 16)) return 1;

	std::vector<unsigned char> intro((size_t)1024 * 1024 * 3);
	ATLAS_draw_intro(intro.data());
	if (!BMP_write_rgb(dir + "intro.bmp", intro.data(), 1024, 1024)) return 1;
	return 0;
}
