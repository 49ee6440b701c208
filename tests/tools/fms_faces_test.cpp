// The installed pictures of the flight management heads, the pathway and camera displays and
// the rotorcraft systems display: every key drawn on the box its routine clicks, the page's
// text on the screen, clear windows where the 3-D picture goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/tools/support/png_read.h"

namespace {

TT_image picture(int kind, int l)
{
	std::string p = TT_installed_layer(kind, l);
	TT_image im;
	EXPECT_TRUE(TT_read_png(p, im)) << p;
	return im;
}

// Pixel of slot point (x, y) in a picture centred on the slot.
const unsigned char* at(const TT_image& im, float x, float y)
{
	int px = (int)(im.w * 0.5f + x), py = (int)(im.h * 0.5f + y);
	static const unsigned char none[4] = {0, 0, 0, 0};
	if (px < 0 || py < 0 || px >= im.w || py >= im.h) return none;
	return im.at(px, py);
}

struct key_box {
	float x1, x2, y1, y2;
};

// The heads' key boxes as their routine tests them: side keys, the two function rows, the
// sign key and the 8 x 5 pad.
std::vector<key_box> keys(int kind)
{
	bool full = kind == 374;
	std::vector<key_box> k;
	const float side[3][2] = {{full ? 54.f : 41.f, full ? 64.f : 51.f}, {full ? 44.f : 31.f, full ? 54.f : 41.f},
	                          {full ? 34.f : 21.f, full ? 44.f : 31.f}};
	for (auto& y : side) k.push_back({-81, -71, y[0], y[1]}), k.push_back({71, 81, y[0], y[1]});
	const float fx374[5][2] = {{-65, -47}, {-42, -24}, {-19, -1}, {4, 22}, {27, 45}};
	const float fx390[5][2] = {{-62, -50}, {-39, -27}, {-16, -4}, {7, 19}, {30, 42}};
	const float fy374[2][2] = {{3, 21}, {-15, 3}}, fy390[2][2] = {{-4, 8}, {-16, -4}};
	for (int c = 0; c < 5; c++)
		for (int r = 0; r < 2; r++) {
			const float* x = full ? fx374[c] : fx390[c];
			const float* y = full ? fy374[r] : fy390[r];
			k.push_back({x[0], x[1], y[0], y[1]});
		}
	k.push_back(full ? key_box{52, 66, -14, 0} : key_box{55, 65, -16, -6});
	for (int c = 0; c < 8; c++)
		for (int r = 0; r < 5; r++) {
			float x = (full ? -60.f : -59.f) + 17.f * c, y = full ? -26.f - 15.f * r : -25.f - 10.f * r;
			float h = full ? 7.f : 5.f;
			k.push_back({x - h, x + h, y - h, y + h});
		}
	return k;
}

bool bezel_grey(const unsigned char* p) { return p[3] == 255 && p[0] > 70 && p[0] < 100 && p[0] == p[1] - 2; }

TEST(ComputerFaces, KeysStandOnTheirClickBoxesAndThePageOnTheScreen)
{
	for (int kind : {374, 390}) {
		TT_image base = picture(kind, 0);
		std::vector<key_box> k = keys(kind);
		ASSERT_EQ(k.size(), 6u + 10u + 1u + 40u);
		for (const key_box& b : k) {
			// Inside the box no bezel shows; just outside its corners the bezel does.
			int bezel_inside = 0;
			for (float y = b.y1 + 1; y < b.y2 - 1; y++)
				for (float x = b.x1 + 1; x < b.x2 - 1; x++) bezel_inside += bezel_grey(at(base, x, y));
			EXPECT_EQ(bezel_inside, 0) << kind << ": key at " << b.x1 << ", " << b.y1;
			EXPECT_TRUE(bezel_grey(at(base, b.x1 - 2, b.y1 - 2)) || bezel_grey(at(base, b.x2 + 2, b.y2 + 2)))
			    << kind << ": no edge about the key at " << b.x1 << ", " << b.y1;
		}
		// The page: 25 columns of 5 units from x = -60, rows T+25 to T+73, all on the black screen.
		TT_image strip = picture(kind, 4);
		EXPECT_EQ(strip.w, 53 * 5) << kind;
		EXPECT_EQ(strip.h % 2, 0) << kind << ": two bands";
		float T = kind == 374 ? 0.f : -19.f;
		int lit = 0;
		for (float y = T + 27; y < T + 25 + 40 + 8; y++)
			for (float x = -60; x < -60 + 25 * 5; x++) lit += at(base, x, y)[0] > 40;
		EXPECT_EQ(lit, 0) << kind << ": the screen does not hold the page";
		// Every character cell of band 0 carries a glyph, the blank cell 0 aside.
		for (int cell = 1; cell < 53; cell++) {
			bool any = false;
			for (int y = 0; y < strip.h / 2 && !any; y++)
				for (int x = 5 * cell; x < 5 * cell + 5 && !any; x++) any = strip.at(x, y)[3] > 0;
			EXPECT_TRUE(any) << kind << ": text cell " << cell << " is empty";
		}
	}
}

TEST(DisplayFrames, ClearWindowsWhereThePictureGoesAndTheSteeringBox)
{
	// kind, window half sizes, its centre's height
	struct { int kind; float dx, dy, yc; } cases[] = {{191, 83, 83, 0}, {589, 74, 64, 7}, {435, 74, 64, 7}};
	for (auto c : cases) {
		TT_image base = picture(c.kind, 0);
		EXPECT_EQ(at(base, -c.dx + 1, c.yc - c.dy + 1)[3], 0) << c.kind;
		EXPECT_EQ(at(base, c.dx - 1, c.yc + c.dy - 1)[3], 0) << c.kind;
		EXPECT_EQ(at(base, 0, c.yc)[3], 0) << c.kind;
		EXPECT_EQ(at(base, c.dx + 3, c.yc)[3], 255) << c.kind << ": no frame right of the window";
		EXPECT_EQ(at(base, 0, c.yc + c.dy + 3)[3], 255) << c.kind << ": no frame above the window";
	}
	// The weapon camera's steering box, 30 units square about (0, -62), below the picture.
	TT_image tv = picture(435, 0);
	EXPECT_GT(at(tv, -15, -70)[0], 200) << "box edge";
	EXPECT_GT(at(tv, 14.5f, -70)[0], 200) << "box edge";
	EXPECT_LT(at(tv, -10, -70)[0], 100) << "box inside";
	// The cameras' overlay: the picture's size, clear in the middle of each quarter.
	TT_image over = picture(589, 1);
	EXPECT_EQ(over.w, 148);
	EXPECT_EQ(over.h, 128);
	EXPECT_EQ(over.at(37, 32)[3], 0);
}

TEST(DisplayFrames, RotorcraftScreenHoldsItsRows)
{
	// Eight readout rows from y 40 down to -30 and 24 cells from x -70, on the black screen.
	TT_image base = picture(195, 0), strip = picture(195, 4);
	EXPECT_EQ(strip.w, 318);
	int lit = 0;
	for (float y = -30; y < 48; y++)
		for (float x = -70; x < -70 + 24 * 6; x++) lit += at(base, x, y)[0] > 40;
	EXPECT_EQ(lit, 0);
}

}  // namespace
