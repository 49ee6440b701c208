// Draws the eight default cockpit panel pictures: plain panel faces 1024 wide and 768 high,
// opaque below the glare shield and clear above it, where the outside view shows through.
// Each cockpit kind has its own face colour, glare-shield height and window frame.
// Usage: vl_make_panels <output folder>
#include "tools/common/png_write.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

static const int W = 1024, H = 768;

struct panel_style {
	const char* file;
	unsigned char face[3];   // colour of the panel face
	int top;                 // height of the glare shield's lower edge, pixels from the bottom
	int posts;               // window posts above the shield: 0, 1 (centre) or 2
};

static const panel_style styles[8] = {
    {"Panel_General.png", {92, 94, 98}, 500, 1},
    {"Panel_Airliner.png", {70, 78, 88}, 470, 2},
    {"Panel_Fighter.png", {46, 48, 52}, 490, 0},
    {"Panel_Glider.png", {150, 150, 146}, 380, 0},
    {"Panel_Helo.png", {58, 60, 62}, 420, 0},
    {"Panel_Autogyro.png", {110, 104, 92}, 360, 0},
    {"Panel_General_IFR.png", {52, 54, 58}, 500, 1},
    {"Panel_Autogyro_Twin.png", {110, 104, 92}, 400, 0},
};

static void put(std::vector<unsigned char>& img, int x, int y, int r, int g, int b, int a)
{
	if (x < 0 || x >= W || y < 0 || y >= H) return;
	unsigned char* p = &img[((size_t)y * W + x) * 4];
	p[0] = (unsigned char)r;
	p[1] = (unsigned char)g;
	p[2] = (unsigned char)b;
	p[3] = (unsigned char)a;
}

// The face, lit a little from above, a darker kick plate at the bottom, the glare shield as a
// shallow arch, and window posts that hold the screen.
static void draw(const panel_style& s, std::vector<unsigned char>& img)
{
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float dx = (float)(x - W / 2) / (float)(W / 2);
			int arch = s.top + (int)(18.0f * (1.0f - dx * dx));
			if (y < arch) {
				float shade = 0.85f + 0.15f * (float)y / (float)arch;
				if (y < 24) shade *= 0.7f;
				put(img, x, y, (int)(s.face[0] * shade), (int)(s.face[1] * shade), (int)(s.face[2] * shade), 255);
			} else if (y < arch + 22) {
				put(img, x, y, 24, 24, 26, 255);  // glare shield
			} else {
				put(img, x, y, 0, 0, 0, 0);  // the outside view
			}
		}
	for (int k = 0; k < s.posts; k++) {
		int cx = s.posts == 1 ? W / 2 : (k == 0 ? W / 2 - 190 : W / 2 + 190);
		for (int y = s.top + 18; y < H; y++) {
			int half = 9 + (y - s.top) / 40;
			for (int x = cx - half; x <= cx + half; x++) put(img, x, y, 30, 30, 32, 255);
		}
	}
}

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
		return 2;
	}
	std::string folder = argv[1];
	if (!folder.empty() && folder.back() != '/') folder += '/';
	std::vector<unsigned char> img((size_t)W * H * 4);
	for (const panel_style& s : styles) {
		draw(s, img);
		if (!TOOL_write_png(folder + s.file, img.data(), W, H)) {
			std::fprintf(stderr, "%s: could not be written\n", s.file);
			return 1;
		}
	}
	return 0;
}
