// The atlas regions that the object builder, the default objects, the airports and the airport
// lights sample, and the runway images: each region holds what is drawn from it, and each runway
// picture carries its marks where the pavement drawing puts them.
#include <gtest/gtest.h>

#include <cstdlib>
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

struct box {
	float s0, t0, s1, t1;
};

// Share of the region's pixels for which the test holds.
template <class F> float share(const TT_image& im, box b, F test)
{
	int n = 0;
	double hit = 0;  // a test may give a value (a mean) as well as a yes or no
	for (int y = (int)(b.t0 * im.h); y < (int)(b.t1 * im.h); y++)
		for (int x = (int)(b.s0 * im.w); x < (int)(b.s1 * im.w); x++, n++) hit += test(im.at(x, y), im.lum(x, y));
	return n ? (float)(hit / n) : 0.0f;
}

bool white(const unsigned char* p, float l) { return l > 0.85f && p[2] > 200; }
bool yellow(const unsigned char* p, float) { return p[0] > 200 && p[1] > 150 && p[2] < 80; }

TEST(AtlasRegions, BuildingWallsHaveWindowRowsLitAtNightAndRoofsTheirHelipad)
{
	TT_image day = load("world/buildings/buildings.png"), night = load("world/buildings/buildings_LIT.png");
	ASSERT_EQ(day.w, 512);
	// The wall regions of the box types: tower body, upper floors, glass tower, apartments,
	// brick block, offices, industrial.
	const box walls[] = {{0, 0, 0.25f, 0.39f},     {0, 0.39f, 0.25f, 0.48f},   {0.25f, 0, 0.5f, 0.5f},
	                     {0.5f, 0, 0.625f, 0.5f},  {0.625f, 0, 0.75f, 0.5f},   {0.75f, 0, 0.875f, 0.5f},
	                     {0.875f, 0, 1.0f, 0.5f}};
	for (box w : walls) {
		// Windows darker than the wall around them, in rows: both shades take a real share.
		float mean = share(day, w, [](const unsigned char*, float l) { return l; });
		float dark = share(day, w, [&](const unsigned char*, float l) { return l < mean - 0.05f; });
		EXPECT_GT(dark, 0.05f) << w.s0 << "," << w.t0;
		EXPECT_LT(dark, 0.9f) << w.s0 << "," << w.t0;
		EXPECT_GT(share(night, w, [](const unsigned char*, float l) { return l > 0.3f; }), 0.01f) << w.s0 << "," << w.t0;
	}
	// The parapet is plain wall, dark at night.
	EXPECT_EQ(share(night, {0, 0.48f, 0.25f, 0.5f}, [](const unsigned char*, float l) { return l > 0.3f; }), 0.0f);
	// Tall roof (also the rooftop helipad building's): a yellow ring with a white H inside.
	EXPECT_GT(share(day, {0, 0.5f, 0.5f, 1}, yellow), 0.03f);
	EXPECT_GT(share(day, {0.2f, 0.67f, 0.3f, 0.83f}, white), 0.3f);
	// Low roof: gravel without the helipad.
	EXPECT_EQ(share(day, {0.5f, 0.5f, 1, 1}, yellow), 0.0f);
}

TEST(AtlasRegions, SurfacesOfTowersHangarsShelterBuoysSignsAndWindsocks)
{
	TT_image s = load("world/buildings/surfaces.png");
	auto red = [](const unsigned char* p, float) { return p[0] > 150 && p[1] < 80; };
	auto grey = [](const unsigned char* p, float l) {
		return l > 0.4f && l < 0.8f && std::abs(p[0] - p[2]) < 20;
	};
	// Lattice towers and shelters: red and white bands.
	EXPECT_GT(share(s, {0, 0, 0.25f, 0.5f}, red), 0.05f);
	EXPECT_GT(share(s, {0, 0, 0.25f, 0.5f}, [](const unsigned char*, float l) { return l > 0.8f; }), 0.05f);
	// Hangar and cooling-tower concrete and corrugated metal: grey.
	EXPECT_GT(share(s, {0, 0.5f, 0.25f, 1}, grey), 0.9f);
	// Buoys: red with a white band (the sections sample s 0.25 to 0.5, t 0 to 0.5).
	EXPECT_GT(share(s, {0.25f, 0, 0.5f, 0.5f}, red), 0.5f);
	EXPECT_GT(share(s, {0.25f, 0.3f, 0.5f, 0.38f}, [](const unsigned char*, float l) { return l > 0.8f; }), 0.5f);
	// Sign boxes: dark backs and frames.
	EXPECT_GT(share(s, {0.75f, 0, 1, 0.25f}, [](const unsigned char*, float l) { return l < 0.2f; }), 0.95f);
	// Windsock cone (s 0.75 to 1, t 0.25 to 0.5): orange and white bands along s.
	EXPECT_GT(share(s, {0.75f, 0.25f, 1, 0.5f}, [](const unsigned char* p, float) { return p[0] > 200 && p[2] < 80; }),
	          0.3f);
	EXPECT_GT(share(s, {0.75f, 0.25f, 1, 0.5f}, [](const unsigned char*, float l) { return l > 0.8f; }), 0.2f);
}

TEST(RunwayImages, EveryStripInBothPavementsWithItsMarks)
{
	for (const char* pave : {"asphalt", "concrete"}) {
		std::string d = std::string("runways/") + pave + "/";
		struct mark {
			std::string name;
			box where;     // where the paint must be
			float min;     // least share of paint there
		} marks[] = {
			{"rway_thr0.png", {0.05f, 0, 0.95f, 0.1f}, 0.5f},            // transverse bar at the end
			{"rway_thr1.png", {0.1f, 0.2f, 0.45f, 0.8f}, 0.4f},          // longitudinal bars
			{"rway_thr2.png", {0.1f, 0.2f, 0.45f, 0.8f}, 0.4f},
			{"rway_line.png", {0.49f, 0.3f, 0.51f, 0.7f}, 0.9f},         // centre-line dash
			{"rway_fdmk.png", {0.2f, 0.2f, 0.3f, 0.8f}, 0.9f},           // aiming-point blocks
			{"rway_tdz1.png", {0.13f, 0.25f, 0.17f, 0.75f}, 0.9f},       // touchdown bars
			{"rway_tdz3.png", {0.29f, 0.25f, 0.33f, 0.75f}, 0.9f},
			{"numbers/rway_27.png", {0.1f, 0.1f, 0.9f, 0.9f}, 0.15f},    // two painted digits
			{"numbers/rway_9.png", {0.35f, 0.1f, 0.65f, 0.9f}, 0.2f},
			{"numbers/rway_L.png", {0.35f, 0.1f, 0.65f, 0.9f}, 0.15f},
			{"numbers/rway_semi.png", {0.49f, 0.1f, 0.51f, 0.4f}, 0.9f},
			{"rway_dis1.png", {0.49f, 0.2f, 0.51f, 0.8f}, 0.9f},         // arrow shafts
			{"rway_dis3.png", {0.05f, 0.96f, 0.95f, 1}, 0.9f},           // threshold line past the heads
		};
		for (const mark& m : marks) {
			TT_image im = load(d + m.name);
			ASSERT_EQ(im.w, 128) << d + m.name;
			EXPECT_GE(share(im, m.where, white), m.min) << d + m.name;
		}
		// Plain strips carry no paint; the space has only the edge stripes.
		for (const char* plain : {"rway_pave.png", "rway_turn.png"})
			EXPECT_EQ(share(load(d + plain), {0, 0, 1, 1}, white), 0.0f) << d + plain;
		EXPECT_EQ(share(load(d + "numbers/rway_space.png"), {0.1f, 0, 0.9f, 1}, white), 0.0f);
		for (int n = 1; n <= 36; n++)
			EXPECT_GT(share(load(d + "numbers/rway_" + std::to_string(n) + ".png"), {0.1f, 0.1f, 0.9f, 0.9f}, white),
			          0.05f)
			    << n;
		EXPECT_GT(share(load(d + "rway_blas.png"), {0.1f, 0, 0.9f, 1}, yellow), 0.1f);
		EXPECT_GT(share(load(d + "rway_Lat_L_Blast.png"), {0, 0, 1, 1}, yellow), 0.05f);
		EXPECT_GT(share(load(d + "rway_Lat_R_Blast.png"), {0, 0, 1, 1}, yellow), 0.05f);
		EXPECT_GT(share(load(d + "helipad.png"), {0.35f, 0.3f, 0.65f, 0.7f}, white), 0.15f);
	}
	// Concrete is the lighter pavement.
	EXPECT_GT(share(load("runways/concrete/rway_pave.png"), {0, 0, 1, 1}, [](const unsigned char*, float l) { return l; }),
	          share(load("runways/asphalt/rway_pave.png"), {0, 0, 1, 1}, [](const unsigned char*, float l) { return l; }) + 0.2f);
}

TEST(RunwayImages, UnpavedStripsShowTheGroundThroughTheirEdges)
{
	auto clear = [](const unsigned char* p, float) { return p[3] == 0; };
	for (const char* g : {"grass", "dirt", "grav", "lakebed"})
		for (const char* n : {"rway_line.png", "rway_thr1.png"}) {
			TT_image im = load(std::string("runways/") + g + "/" + n);
			EXPECT_GT(share(im, {0, 0, 0.02f, 1}, clear), 0.9f) << g << n;
			EXPECT_EQ(share(im, {0.2f, 0.2f, 0.8f, 0.8f}, clear), 0.0f) << g << n;
		}
	EXPECT_GT(share(load("runways/grass/rway_thr1.png"), {0, 0, 1, 0.2f}, white), 0.03f);
	for (const char* g : {"grass", "dirt"}) {
		TT_image h = load(std::string("runways/") + g + "/helipad.png");
		EXPECT_GT(share(h, {0, 0, 0.05f, 0.05f}, clear), 0.9f) << g;  // outside the pad
		EXPECT_GT(share(h, {0.35f, 0.3f, 0.65f, 0.7f}, white), 0.15f) << g;
	}
}

TEST(RunwayImages, SkidMarksDarkenOnlyTheWheelTracksAndTheTaxiLineIsYellow)
{
	TT_image k = load("runways/skids.png");
	auto dark = [](const unsigned char*, float l) { return l < 0.8f; };
	EXPECT_EQ(share(k, {0, 0, 0.25f, 1}, dark), 0.0f);
	EXPECT_EQ(share(k, {0.75f, 0, 1, 1}, dark), 0.0f);
	EXPECT_GT(share(k, {0.35f, 0, 0.45f, 1}, dark), 0.05f);
	EXPECT_GT(share(k, {0.55f, 0, 0.65f, 1}, dark), 0.05f);
	// Alpha follows brightness, as the loader's filter makes it.
	const unsigned char* p = k.at(51, 64);
	EXPECT_NEAR(p[3], (p[0] + p[1] + p[2]) / 3, 1);
	EXPECT_GT(share(load("runways/taxiline.png"), {0.45f, 0, 0.55f, 1}, yellow), 0.95f);
}

}  // namespace
