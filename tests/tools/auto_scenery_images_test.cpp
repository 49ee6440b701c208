// The generated images that the automatic scenery, the roads, the vehicles and the fires sample:
// where in each image the drawing code expects what.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/tools/support/png_read.h"

namespace {

const std::string bitmaps = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";

TT_image load(const std::string& rel)
{
	TT_image im;
	EXPECT_TRUE(TT_read_png(bitmaps + rel, im)) << rel;
	return im;
}

int alpha(const TT_image& im, int x, int y) { return im.at(x, y)[3]; }

// Mean of channel c (0 red ... 3 alpha, 4 brightness) over s0..s1, t0..t1, 0 to 1.
float mean(const TT_image& im, int c, float s0, float t0, float s1, float t1)
{
	float sum = 0;
	int n = 0;
	for (int y = (int)(t0 * im.h); y < (int)std::ceil(t1 * im.h) && y < im.h; y++)
		for (int x = (int)(s0 * im.w); x < (int)std::ceil(s1 * im.w) && x < im.w; x++, n++)
			sum += c == 4 ? im.lum(x, y) : im.at(x, y)[c] / 255.0f;
	return n ? sum / n : 0;
}

TEST(AutoSceneryImages, TreeAtlasStandsEachPictureOnItsCellsBottomRow)
{
	TT_image im = load("world/trees/tree_side.png");
	ASSERT_EQ(im.w, im.h);
	int cell = im.w / 8;
	// Pictures fill no more than 0.12 of each 0.125 cell: the top rows stay clear.
	int clear_from = (int)std::ceil(cell * 0.12f / 0.125f);
	for (int c = 0; c < 64; c++) {
		int x0 = (c % 8) * cell, y0 = (c / 8) * cell;
		int foot = 0, clear = 0, top = 0;
		for (int x = 0; x < cell; x++) {
			foot += alpha(im, x0 + x, y0) > 128;
			for (int y = 0; y < cell; y++) {
				clear += alpha(im, x0 + x, y0 + y) == 0;
				if (y >= clear_from) top += alpha(im, x0 + x, y0 + y) > 0;
			}
		}
		EXPECT_GT(foot, 0) << "cell " << c << " floats above its bottom row";
		EXPECT_EQ(top, 0) << "cell " << c << " reaches its neighbour above";
		EXPECT_GT(clear, cell * cell / 4) << "cell " << c << " has no clear background";
	}
}

TEST(AutoSceneryImages, ForestLayersThinUpwardsOverADarkGroundShadow)
{
	float cover[6];
	for (int p = 0; p < 6; p++) {
		TT_image im = load("world/trees/tree1_" + std::to_string(p) + "_0.png");
		ASSERT_GT(im.w, 0);
		int n = 0;
		float lum = 0;
		for (int y = 0; y < im.h; y++)
			for (int x = 0; x < im.w; x++)
				if (alpha(im, x, y) > 0) {
					n++;
					lum += im.lum(x, y);
				}
		cover[p] = (float)n / (im.w * im.h);
		if (p == 0) {
			EXPECT_GT(cover[0], 0.2f);
			EXPECT_LT(lum / n, 0.1f) << "the ground shadow is not dark";
		}
	}
	for (int p = 2; p < 6; p++) EXPECT_LT(cover[p], cover[p - 1]) << "layer " << p << " is not thinner than the one below";
	EXPECT_GT(cover[5], 0.0f);
}

TEST(AutoSceneryImages, CarAtlasBandsWheelsWindowsAndNose)
{
	TT_image im = load("world/roads/cars.png");
	ASSERT_EQ(im.h, 256);
	auto band = [](int c, float r0, float r1) { return std::pair<float, float>{(34 * c + r0) / 256, (34 * c + r1) / 256}; };
	float paint[7][3];
	for (int c = 0; c < 7; c++) {
		auto body = band(c, 11, 17);
		for (int k = 0; k < 3; k++) paint[c][k] = mean(im, k, 0.3f, body.first, 0.45f, body.second);
		// Wheels low: dark at the axles' columns of the bottom rows, against the body between them.
		auto low = band(c, 1, 6);
		float wheel = mean(im, 4, 0.15f, low.first, 0.22f, low.second);
		float between = mean(im, 4, 0.45f, low.first, 0.55f, low.second);
		EXPECT_LT(wheel, 0.12f) << "band " << c;
		EXPECT_LT(wheel, between) << "band " << c;
		// The nose at s 0: headlamps brighter than the tail's lamps at the same height.
		auto lamp = band(c, 12, 16);
		EXPECT_GT(mean(im, 4, 0.0f, lamp.first, 0.04f, lamp.second), 0.7f) << "band " << c;
		EXPECT_GT(mean(im, 0, 0.96f, lamp.first, 1.0f, lamp.second), mean(im, 1, 0.96f, lamp.first, 1.0f, lamp.second) + 0.3f)
		    << "band " << c << ": no red tail lamps";
	}
	// Windows high on the cars, police and fire engine: dark glass above the body colour.
	for (int c = 0; c < 6; c++) {
		auto glass = band(c, 24, 27), body = band(c, 11, 17);
		float g = mean(im, 4, 0.3f, glass.first, 0.6f, glass.second);
		EXPECT_LT(g, 0.25f) << "band " << c;
		EXPECT_NE(g, mean(im, 4, 0.3f, body.first, 0.6f, body.second)) << "band " << c;
	}
	// Four different car colours; the fire engine red, the tractor green.
	for (int a = 0; a < 4; a++)
		for (int b = a + 1; b < 4; b++)
			EXPECT_GT(std::fabs(paint[a][0] - paint[b][0]) + std::fabs(paint[a][1] - paint[b][1]) +
			              std::fabs(paint[a][2] - paint[b][2]),
			          0.2f)
			    << a << " " << b;
	EXPECT_GT(paint[5][0], 2 * paint[5][1]);
	EXPECT_GT(paint[6][1], paint[6][0]);
	// The police car's white doors.
	auto doors = band(4, 8, 17);
	EXPECT_GT(mean(im, 4, 0.35f, doors.first, 0.65f, doors.second), 0.7f);
}

// Stripes of white or yellow paint across a road image at height t.
int bright_lines(const TT_image& im, float t)
{
	int y = (int)(t * im.h), n = 0;
	bool in = false;
	for (int x = 0; x < im.w; x++) {
		const unsigned char* p = im.at(x, y);
		bool b = alpha(im, x, y) > 0 && p[0] > 170 && p[1] > 150;
		n += b && !in;
		in = b;
	}
	return n;
}

TEST(AutoSceneryImages, RoadsLanesBallastAndBridgeFaces)
{
	TT_image hwy = load("world/roads/highway.png");
	// Four lanes: two edge lines, a median and two dashed lane lines; one dash per repeat of
	// four widths, so the dashes show in half of t and not in the other.
	EXPECT_EQ(bright_lines(hwy, 0.25f), 5);
	EXPECT_EQ(bright_lines(hwy, 0.75f), 3);
	// The pattern runs on seamlessly from t 1 to t 0.
	int rows_differ = 0;
	for (int x = 0; x < hwy.w; x++)
		rows_differ += std::fabs(hwy.lum(x, 0) - hwy.lum(x, hwy.h - 1)) > 0.25f;
	EXPECT_LT(rows_differ, hwy.w / 10);
	TT_image trail = load("world/roads/trail.png");
	EXPECT_GT(mean(trail, 0, 0.1f, 0, 0.3f, 1), mean(trail, 2, 0.1f, 0, 0.3f, 1) + 0.1f) << "not dirt";
	TT_image rail = load("world/roads/railroad.png");
	// Rails bright on the ballast; sleepers as dark rows between them.
	EXPECT_GT(mean(rail, 4, 0.32f, 0, 0.34f, 1), mean(rail, 4, 0.1f, 0, 0.12f, 1) + 0.1f);
	int dark_rows = 0;
	for (int y = 0; y < rail.h; y++) dark_rows += rail.lum(rail.w / 2, y) < 0.33f;
	EXPECT_GT(dark_rows, rail.h / 5);
	EXPECT_LT(dark_rows, rail.h * 3 / 4);
	for (const char* name : {"highway_bridge", "trail_bridge", "railroad_bridge"}) {
		TT_image b = load(std::string("world/roads/") + name + ".png");
		// Opaque everywhere; the faces in s 0-0.25 and 0.75-1 alike, and unlike the deck.
		EXPECT_EQ(mean(b, 3, 0, 0, 1, 1), 1.0f) << name;
		float left = mean(b, 4, 0, 0, 0.24f, 1), right = mean(b, 4, 0.76f, 0, 1, 1), deck = mean(b, 4, 0.3f, 0, 0.7f, 1);
		EXPECT_NEAR(left, right, 0.05f) << name;
		EXPECT_GT(std::fabs(left - deck), 0.03f) << name;
	}
}

TEST(AutoSceneryImages, RiverBankWhiteInTheMiddleFadingToClearAtBothBanks)
{
	TT_image im = load("world/roads/riverbank.png");
	EXPECT_GT(mean(im, 4, 0, 0.4f, 1, 0.6f), 0.95f);
	EXPECT_GT(mean(im, 3, 0, 0.4f, 1, 0.6f), 0.95f);
	for (int x = 0; x < im.w; x++) {
		EXPECT_EQ(alpha(im, x, 0), 0) << x;
		EXPECT_EQ(alpha(im, x, im.h - 1), 0) << x;
	}
	// The fade rises steadily from each bank.
	EXPECT_LT(mean(im, 3, 0, 0.05f, 1, 0.1f), mean(im, 3, 0, 0.15f, 1, 0.2f));
	EXPECT_LT(mean(im, 3, 0, 0.9f, 1, 0.95f), mean(im, 3, 0, 0.8f, 1, 0.85f));
}

TEST(AutoSceneryImages, FireFramesStackTwelveInTAndClearAtEachTop)
{
	TT_image im = load("world/fire/fire.png");
	// Frame f spans t from f / 12 to (f + 1) / 12: flames at its foot, clear along its top row,
	// so that no frame bleeds into the next.
	for (int f = 0; f < 12; f++) {
		int y0 = (int)std::ceil(f * im.h / 12.0f), y1 = (int)std::floor((f + 1) * im.h / 12.0f) - 1;
		EXPECT_GT(mean(im, 3, 0.3f, (y0 + 2.0f) / im.h, 0.7f, (y0 + 6.0f) / im.h), 0.3f) << f;
		for (int x = 0; x < im.w; x++) EXPECT_LT(alpha(im, x, y1), 20) << f << " " << x;
	}
}

}  // namespace
