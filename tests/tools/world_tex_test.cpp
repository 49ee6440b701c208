// The generated world data as the renderer reads it: every world texture at its path and size,
// the layouts of the sky and light colour bitmaps and what their colours must do, the star
// catalogues, the atlas cells that drawing code samples, and byte-identical regeneration.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/support/png_read.h"
#include "tools/world_tex/world_tex.h"

namespace fs = std::filesystem;

namespace {

const std::string bitmaps = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
const std::string resources = std::string(VL_INSTALL_DIR) + "/Resources/";

using image = TT_image;

bool read_png(const std::string& path, image& im)
{
	return TT_read_png(path, im);
}

image load(const std::string& rel)
{
	image im;
	EXPECT_TRUE(read_png(bitmaps + rel, im)) << rel;
	return im;
}

// A fresh folder under the temporary folder; the caller removes it.
fs::path scratch_dir(const std::string& stem)
{
	auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
	fs::path dir = fs::temp_directory_path() / (stem + std::to_string(tick));
	fs::create_directories(dir);
	return dir;
}

std::string slurp(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// ---- Presence and sizes ---------------------------------------------------------------------

struct expected_file {
	std::string path;
	int w, h;
};

std::vector<expected_file> expected_images()
{
	std::vector<expected_file> e = {
		{"earth1.png", 512, 512}, {"earth2.png", 512, 512}, {"mars1.png", 512, 512}, {"mars2.png", 512, 512},
		{"world/trees/tree_side.png", 256, 256},
		{"world/overlays/win_damage.png", 256, 256}, {"world/overlays/static.png", 256, 256},
		{"world/overlays/snow.png", 256, 256}, {"world/overlays/scratches.png", 256, 256},
		{"world/overlays/ice.png", 256, 256}, {"world/overlays/fence.png", 128, 128},
		{"world/overlays/wake.png", 128, 256},
		{"world/lites/sun_reflection.png", 256, 256}, {"world/lites/sun_glow.png", 256, 256},
		{"world/lites/lights.png", 256, 256}, {"world/lites/landing_light.png", 128, 128},
		{"world/clouds/cld_ocast_1.png", 256, 256},
		{"world/buildings/buildings.png", 512, 512}, {"world/buildings/buildings_LIT.png", 512, 512},
		{"world/buildings/deck.png", 256, 1024}, {"world/buildings/surfaces.png", 512, 512},
		{"world/roads/cars.png", 64, 256}, {"world/person.png", 64, 128},
		{"world/HITS1.png", 128, 128}, {"world/HITS2.png", 128, 128}, {"world/chute.png", 128, 128},
		{"world/fire/fire.png", 128, 1024},
		{"world/fire/flame_burner_fast.png", 128, 64}, {"world/fire/flame_burner_slow.png", 128, 64},
		{"world/fire/flame_rocket_liq.png", 128, 64}, {"world/fire/flame_rocket_sol.png", 128, 64},
		{"world/movie.png", 1024, 1024},
		{"world/roads/highway.png", 128, 256}, {"world/roads/highway_bridge.png", 128, 256},
		{"world/roads/trail.png", 128, 256}, {"world/roads/trail_bridge.png", 128, 256},
		{"world/roads/railroad.png", 128, 256}, {"world/roads/railroad_bridge.png", 128, 256},
		{"world/roads/riverbank.png", 128, 128},
	};
	char name[128];
	for (int n = 1; n <= 4; n++) {
		snprintf(name, sizeof name, "world/overlays/aurora_%d.png", n);
		e.push_back({name, 256, 128});
		snprintf(name, sizeof name, "world/balloons/balloon%d.png", n);
		e.push_back({name, 256, 256});
	}
	for (int n = 1; n <= 23; n++) {
		snprintf(name, sizeof name, "world/moon/moon%02d.png", n);
		e.push_back({name, 128, 128});
	}
	for (int n = 1; n <= 9; n++) {
		snprintf(name, sizeof name, "world/clouds/cld_cirrus_%d.png", n);
		e.push_back({name, 256, 256});
	}
	for (int n = 1; n <= 2; n++) {
		snprintf(name, sizeof name, "world/clouds/cld_stratus_%d.png", n);
		e.push_back({name, 256, 256});
		snprintf(name, sizeof name, "world/clouds/cld_puff_%d.png", n);
		e.push_back({name, 128, 128});
	}
	for (int p = 0; p <= 5; p++) {
		snprintf(name, sizeof name, "world/trees/tree1_%d_0.png", p);
		e.push_back({name, 512, 512});
	}
	const char* sea[7] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough", "6 Very Rough", "7 High"};
	for (int s = 0; s < 7; s++)
		for (int f = 1; f <= 16; f++) {
			snprintf(name, sizeof name, "terrain/water -90+90 -180+180/%s/sea%02d.png", sea[s], f);
			e.push_back({name, 256, 256});
		}
	for (const char* w : {"clean", "misty", "foggy", "hialt", "ocast"}) {
		e.push_back({std::string("skycolors/Earth/sky_colors_earth_") + w + ".png", 64, 256});
		e.push_back({std::string("skycolors/Earth/light_colors_earth_") + w + ".png", 64, 512});
	}
	for (const char* w : {"clean", "hialt"}) {
		e.push_back({std::string("skycolors/Mars/sky_colors_mars_") + w + ".png", 64, 256});
		e.push_back({std::string("skycolors/Mars/light_colors_mars_") + w + ".png", 64, 512});
	}
	return e;
}

TEST(WorldTexFiles, EveryImageAtItsPathAndSize)
{
	std::vector<expected_file> e = expected_images();
	// 4 planet halves, 23 moons, 112 sea frames, 14 sky and light bitmaps among them.
	EXPECT_EQ(e.size(), 215u);
	for (const expected_file& f : e) {
		image im;
		ASSERT_TRUE(read_png(bitmaps + f.path, im)) << "missing or unreadable: " << f.path;
		EXPECT_EQ(im.w, f.w) << f.path;
		EXPECT_EQ(im.h, f.h) << f.path;
		// The image loader takes nothing wider or taller than 1024.
		EXPECT_LE(im.w, 1024) << f.path;
		EXPECT_LE(im.h, 1024) << f.path;
	}
}

// Images whose filter makes pure magenta transparent carry alpha 0 exactly there.
TEST(WorldTexFiles, MagentaKeyedImagesAreClearOnlyWhereMagenta)
{
	std::vector<std::string> keyed = {"world/roads/highway.png", "world/roads/trail.png", "world/roads/railroad.png"};
	for (int p = 1; p <= 5; p++) keyed.push_back("world/trees/tree1_" + std::to_string(p) + "_0.png");
	for (const std::string& rel : keyed) {
		image im = load(rel);
		int clear = 0;
		for (int y = 0; y < im.h; y++)
			for (int x = 0; x < im.w; x++) {
				const unsigned char* p = im.at(x, y);
				bool magenta = p[0] == 255 && p[1] == 0 && p[2] == 255;
				ASSERT_EQ(p[3], magenta ? 0 : 255) << rel << " at " << x << "," << y;
				clear += magenta;
			}
		EXPECT_GT(clear, 0) << rel;
		EXPECT_LT(clear, im.w * im.h) << rel;
	}
}

// ---- Sky and light colour tables --------------------------------------------------------------

// Mean brightness of sky frame f, rows r0..r1, columns c0..c1 (inclusive).
float sky_mean(const image& s, int f, int r0, int r1, int c0, int c1)
{
	float sum = 0;
	int n = 0;
	for (int r = r0; r <= r1; r++)
		for (int c = c0; c <= c1; c++) sum += s.lum(c, f * 16 + r), n++;
	return sum / n;
}

struct sky_case {
	std::string path;
};

class SkyBitmap : public ::testing::TestWithParam<std::string> {};

TEST_P(SkyBitmap, DayBrighterThanNightAndBrightestUnderTheSun)
{
	image s = load(GetParam());
	ASSERT_EQ(s.w, 64);
	ASSERT_EQ(s.h, 256);
	// Frames 7 and 8 are full day; 0 and 15 the sun 10 degrees down.
	for (int day : {7, 8})
		for (int night : {0, 15}) EXPECT_GT(sky_mean(s, day, 0, 15, 0, 63), sky_mean(s, night, 0, 15, 0, 63) + 0.15f);
	// The morning brightens frame by frame, the afternoon darkens.
	for (int f = 0; f < 7; f++) EXPECT_LE(sky_mean(s, f, 0, 15, 0, 63), sky_mean(s, f + 1, 0, 15, 0, 63) + 0.01f) << f;
	for (int f = 8; f < 15; f++) EXPECT_GE(sky_mean(s, f, 0, 15, 0, 63) + 0.01f, sky_mean(s, f + 1, 0, 15, 0, 63)) << f;
	// Near the horizon the sun's column 32 is brighter than the opposite side, by day and at dusk.
	for (int f : {5, 7, 8, 10}) EXPECT_GT(sky_mean(s, f, 0, 3, 31, 32), sky_mean(s, f, 0, 3, 0, 1)) << f;
}

INSTANTIATE_TEST_SUITE_P(AllStates, SkyBitmap,
                         ::testing::Values("skycolors/Earth/sky_colors_earth_clean.png",
                                           "skycolors/Earth/sky_colors_earth_misty.png",
                                           "skycolors/Earth/sky_colors_earth_foggy.png",
                                           "skycolors/Earth/sky_colors_earth_hialt.png",
                                           "skycolors/Earth/sky_colors_earth_ocast.png",
                                           "skycolors/Mars/sky_colors_mars_clean.png",
                                           "skycolors/Mars/sky_colors_mars_hialt.png"));

// Contrast of a day frame: the spread between horizon and zenith, away from the sun.
float day_gradient(const image& s)
{
	return std::fabs(sky_mean(s, 7, 0, 1, 0, 7) - sky_mean(s, 7, 14, 15, 0, 7));
}

float channel(const image& s, int f, int r, int c, int ch)
{
	return s.at(c, f * 16 + r)[ch] / 255.0f;
}

TEST(SkyBitmapLooks, WeatherStatesAndPlanets)
{
	image clean = load("skycolors/Earth/sky_colors_earth_clean.png");
	image misty = load("skycolors/Earth/sky_colors_earth_misty.png");
	image foggy = load("skycolors/Earth/sky_colors_earth_foggy.png");
	image hialt = load("skycolors/Earth/sky_colors_earth_hialt.png");
	image ocast = load("skycolors/Earth/sky_colors_earth_ocast.png");
	// Haze washes the gradient out, fog most.
	EXPECT_LT(day_gradient(misty), day_gradient(clean));
	EXPECT_LT(day_gradient(foggy), day_gradient(misty));
	// The clear day sky is blue; at altitude the zenith is a darker blue.
	EXPECT_GT(channel(clean, 7, 15, 0, 2), channel(clean, 7, 15, 0, 0) + 0.2f);
	EXPECT_LT(sky_mean(hialt, 7, 15, 15, 0, 63), 0.5f * sky_mean(clean, 7, 15, 15, 0, 63));
	EXPECT_GT(channel(hialt, 7, 15, 0, 2), channel(hialt, 7, 15, 0, 0));
	// Overcast is grey: little difference between the channels.
	for (int r : {0, 8, 15})
		EXPECT_LT(std::fabs(channel(ocast, 7, r, 10, 2) - channel(ocast, 7, r, 10, 0)), 0.06f);
	// Sunrise colours the horizon under the sun red.
	EXPECT_GT(channel(clean, 5, 0, 32, 0), channel(clean, 5, 0, 32, 2) + 0.3f);
	// Mars: a butterscotch day sky and a bluish sunset around the sun.
	image mars = load("skycolors/Mars/sky_colors_mars_clean.png");
	EXPECT_GT(channel(mars, 7, 0, 0, 0), channel(mars, 7, 0, 0, 2) + 0.2f);
	EXPECT_GT(channel(mars, 7, 8, 0, 0), channel(mars, 7, 8, 0, 2) + 0.1f);
	EXPECT_GT(channel(mars, 5, 0, 32, 2), channel(mars, 5, 0, 32, 0) + 0.1f);
}

// Light row t, column c as 0..1 channels.
float light(const image& l, int t, int c, int ch)
{
	return l.at(c, t)[ch] / 255.0f;
}

float light_sum(const image& l, int t, int c)
{
	return light(l, t, c, 0) + light(l, t, c, 1) + light(l, t, c, 2);
}

class LightBitmap : public ::testing::TestWithParam<std::string> {};

TEST_P(LightBitmap, RowsFollowTheSun)
{
	image l = load(GetParam());
	ASSERT_EQ(l.h, 512);
	ASSERT_GE(l.w, 34);
	const int cols[7] = {3, 8, 13, 18, 23, 28, 33};
	// Ambient, directional, water and lit cloud are brighter at full day (rows 255 and 256) than
	// with the sun 10 degrees down (rows 0 and 511).
	for (int k : {0, 1, 4, 6})
		for (int day : {255, 256})
			for (int night : {0, 511}) EXPECT_GT(light_sum(l, day, cols[k]), light_sum(l, night, cols[k]) + 0.3f) << k;
	// The night lights (fully on below a panel-light mean of 0.4, off above 0.65) are off by day.
	float day_panel = (light_sum(l, 255, 3) + light_sum(l, 255, 8)) / 6;
	EXPECT_GT(day_panel, 0.65f);
	// Morning and afternoon mirror each other.
	for (int k = 0; k < 7; k++) EXPECT_NEAR(light_sum(l, 100, cols[k]), light_sum(l, 511 - 100 + 1, cols[k]), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(AllStates, LightBitmap,
                         ::testing::Values("skycolors/Earth/light_colors_earth_clean.png",
                                           "skycolors/Earth/light_colors_earth_misty.png",
                                           "skycolors/Earth/light_colors_earth_foggy.png",
                                           "skycolors/Earth/light_colors_earth_hialt.png",
                                           "skycolors/Earth/light_colors_earth_ocast.png",
                                           "skycolors/Mars/light_colors_mars_clean.png",
                                           "skycolors/Mars/light_colors_mars_hialt.png"));

TEST(LightBitmapLooks, LowSunRedTwilightBlueNightLightsOn)
{
	image l = load("skycolors/Earth/light_colors_earth_clean.png");
	// Row 160 is the sun at the horizon: a red sun and red direct light.
	EXPECT_GT(light(l, 160, 13, 0), light(l, 160, 13, 2) + 0.4f);
	EXPECT_GT(light(l, 160, 8, 0), light(l, 160, 8, 2) + 0.2f);
	// Row 96, the sun 4 degrees down: blue twilight.
	EXPECT_GT(light(l, 96, 3, 2), light(l, 96, 3, 0) + 0.1f);
	EXPECT_GT(light(l, 96, 8, 2), light(l, 96, 8, 0) + 0.1f);
	// At night the panel-light mean is low enough for every night light to be on.
	EXPECT_LT((light_sum(l, 0, 3) + light_sum(l, 0, 8)) / 6, 0.4f);
	// Overcast light is grey and dimmer than the clear day's.
	image o = load("skycolors/Earth/light_colors_earth_ocast.png");
	EXPECT_NEAR(light(o, 255, 3, 0), light(o, 255, 3, 2), 0.02f);
	EXPECT_LT(light_sum(o, 255, 8), light_sum(l, 255, 8));
	// Mars: butterscotch ambient light by day, a bluish sun low on the horizon.
	image m = load("skycolors/Mars/light_colors_mars_clean.png");
	EXPECT_GT(light(m, 255, 3, 0), light(m, 255, 3, 2) + 0.2f);
	EXPECT_GT(light(m, 160, 13, 2), light(m, 160, 13, 0));
}

// ---- Star catalogue ----------------------------------------------------------------------------

// A number as the catalogue reader takes it: blanks skipped, the run up to a blank or line end.
double read_number(const std::string& line, size_t& pos)
{
	while (pos < line.size() && line[pos] == ' ') pos++;
	size_t start = pos;
	while (pos < line.size() && line[pos] != ' ' && line[pos] != '\r' && line[pos] != '\n') pos++;
	return atof(line.substr(start, pos - start).c_str());
}

TEST(StarCatalogue, VersionOrderAndClosingRecord)
{
	for (const char* planet : {"Earth nav data", "Mars nav data"}) {
		std::string path = resources + planet + "/astro.dat";
		if (!fs::exists(path) && !fs::exists(VL_STAR_LIST)) GTEST_SKIP() << "no bright star list installed (xplanet)";
		std::ifstream f(path, std::ios::binary);
		ASSERT_TRUE(f) << path;
		std::string line;
		ASSERT_TRUE(std::getline(f, line));
		EXPECT_EQ(line[0], 'I');
		ASSERT_TRUE(std::getline(f, line));
		EXPECT_EQ(line.substr(0, 3), "740");
		std::vector<std::string> records;
		bool ended = false;
		while (std::getline(f, line)) {
			if (line == "99") {
				ended = true;
				break;
			}
			records.push_back(line);
		}
		EXPECT_TRUE(ended) << "no end line";
		EXPECT_FALSE(std::getline(f, line)) << "text after the end line";
		ASSERT_GT(records.size(), 9000u);
		double prev = -99;
		for (size_t i = 0; i + 1 < records.size(); i++) {
			size_t pos = 0;
			double ra = read_number(records[i], pos), dec = read_number(records[i], pos), mag = read_number(records[i], pos);
			ASSERT_GE(ra, 0) << records[i];
			ASSERT_LT(ra, 24) << records[i];
			ASSERT_LE(std::fabs(dec), 90) << records[i];
			ASSERT_GE(mag, prev) << "not brightest first at " << records[i];
			prev = mag;
		}
		size_t pos = 0;
		EXPECT_GT(read_number(records.back(), pos), 24.0) << "closing record";
		// The brightest star is Sirius, at magnitude -1.46.
		pos = 0;
		read_number(records[0], pos), read_number(records[0], pos);
		EXPECT_NEAR(read_number(records[0], pos), -1.46, 0.01);
	}
	EXPECT_EQ(slurp(resources + "Earth nav data/astro.dat"), slurp(resources + "Mars nav data/astro.dat"));
}

TEST(StarCatalogue, ConversionSortsSkipsAndCloses)
{
	fs::path dir = scratch_dir("vl_stars_");
	std::string src = (dir / "list").string();
	{
		std::ofstream o(src);
		o << "# comment\n\n"
		  << " 10.0  5.0  3.50 \"  1Alp Xyz\" 12 0 0\n"
		  << "-20.5 23.9 -0.50 \"          \" 7 0 0\n"
		  << "bad line\n"
		  << " 45.0 30.0  1.00 \"  2Bet Xyz\" 13 0 0\n"
		  << " 12.0  1.0  1.00 \"  3Gam Xyz\" 14 0 0\n";
	}
	std::vector<WT_star> stars;
	ASSERT_TRUE(WT_read_bright_stars(src, stars));
	ASSERT_EQ(stars.size(), 3u);  // the right ascension of 30 hours is refused
	EXPECT_FLOAT_EQ(stars[0].mag, -0.5f);
	EXPECT_EQ(stars[0].name, "HR 7");
	EXPECT_EQ(stars[1].name, "HR 14 3Gam Xyz");
	EXPECT_FLOAT_EQ(stars[2].mag, 3.5f);
	std::string text = WT_astro_text(stars);
	EXPECT_EQ(text.substr(0, 6), "I\n740 ");
	EXPECT_NE(text.find(" 23.9000  -20.5000  -0.50 HR 7\n"), std::string::npos) << text;
	EXPECT_NE(text.find(" 25.0000    0.0000   3.50 end of catalogue\n99\n"), std::string::npos) << text;
	EXPECT_FALSE(WT_read_bright_stars((dir / "absent").string(), stars));
	fs::remove_all(dir);
}

// ---- Atlases and pictures -------------------------------------------------------------------

// Mean brightness of the texture rectangle s0..s1, t0..t1.
float region(const image& im, float s0, float t0, float s1, float t1)
{
	float sum = 0;
	int n = 0;
	for (int y = (int)(t0 * im.h); y < (int)(t1 * im.h); y++)
		for (int x = (int)(s0 * im.w); x < (int)(s1 * im.w); x++) sum += im.lum(x, y), n++;
	return n ? sum / n : 0;
}

TEST(WorldTexAtlases, LightsCellsHoldTheirSprites)
{
	image l = load("world/lites/lights.png");
	struct cell {
		float s0, t0, s1, t1;
	};
	// Light sprite, ground splash, sun disc, glare: bright in the middle, dark at the corners.
	for (cell c : {cell{0, 0, 0.25f, 0.5f}, cell{0.25f, 0, 0.5f, 0.5f}, cell{0, 0.5f, 0.25f, 1}, cell{0.5f, 0, 1, 1}}) {
		float ms = (c.s0 + c.s1) / 2, mt = (c.t0 + c.t1) / 2, ds = (c.s1 - c.s0) / 10, dt = (c.t1 - c.t0) / 10;
		EXPECT_GT(region(l, ms - ds, mt - dt, ms + ds, mt + dt), 0.5f) << c.s0 << "," << c.t0;
		EXPECT_LT(region(l, c.s0, c.t0, c.s0 + ds, c.t0 + dt), 0.05f) << c.s0 << "," << c.t0;
		// Alpha follows brightness, as the loader's brightness-alpha filter would make it.
		const unsigned char* p = l.at((int)(ms * l.w), (int)(mt * l.h));
		EXPECT_NEAR(p[3], (p[0] + p[1] + p[2]) / 3, 1);
	}
	// The sun disc fills its cell: its edge is sharper than the light sprite's.
	EXPECT_GT(region(l, 0.1f, 0.5f + 0.2f, 0.15f, 0.5f + 0.3f), 0.9f);
}

TEST(WorldTexPictures, PathwayTilesAreGriddedLandAndWaterAndNoiseVaries)
{
	struct {
		const char* name;
		int green_over_blue;  // 1 land, 0 water
	} tiles[] = {{"world/HITS1.png", 1}, {"world/HITS2.png", 0}};
	for (auto t : tiles) {
		image im = load(t.name);
		ASSERT_GT(im.w, 8) << t.name;
		const unsigned char* in = im.at(im.w / 2, im.h / 2);
		EXPECT_EQ(in[1] > in[2], t.green_over_blue == 1) << t.name;
		// The border rows and columns are the grid: brighter than the inside, on every side.
		for (int k = 4; k < im.w; k += im.w / 4) {
			const unsigned char* a = im.at(0, k);
			const unsigned char* b = im.at(k, 0);
			const unsigned char* c = im.at(k, im.h / 2);
			EXPECT_GT(a[0] + a[1] + a[2], c[0] + c[1] + c[2] + 60) << t.name << " column " << k;
			EXPECT_GT(b[0] + b[1] + b[2], c[0] + c[1] + c[2] + 60) << t.name << " row " << k;
		}
	}
	image noise = load("world/overlays/static.png");
	int lo = 255, hi = 0;
	for (int y = 0; y < noise.h; y += 7)
		for (int x = 0; x < noise.w; x += 5) {
			int v = noise.at(x, y)[0];
			lo = std::min(lo, v), hi = std::max(hi, v);
		}
	EXPECT_GT(hi - lo, 100) << "picture noise varies from pixel to pixel";
}

TEST(WorldTexAtlases, SurfacesRegionsAndSignCells)
{
	image s = load("world/buildings/surfaces.png");
	// Sign cells 0-11 and 15 are runway-designator red, 12-14 distance-remaining black; the
	// glyph cells carry light strokes, the blank cell none.
	for (int c = 0; c < 16; c++) {
		float s0 = 0.5f + (c % 4) / 16.0f, t0 = (c / 4) / 8.0f;
		const unsigned char* corner = s.at((int)(s0 * s.w) + 1, (int)(t0 * s.h) + 1);
		bool distance = c >= 12 && c <= 14;
		if (distance) {
			EXPECT_LT(corner[0], 40) << c;
		} else {
			EXPECT_GT(corner[0], corner[1] + 100) << c;
		}
		int light = 0;
		for (int y = (int)(t0 * s.h); y < (int)((t0 + 0.125f) * s.h); y++)
			for (int x = (int)(s0 * s.w); x < (int)((s0 + 0.0625f) * s.w); x++) light += s.lum(x, y) > 0.85f;
		if (c == 15) {
			EXPECT_EQ(light, 0);
		} else {
			EXPECT_GT(light, 40) << c;
		}
	}
	// The windsock region has orange and white bands along s.
	const unsigned char* mouth = s.at((int)(0.76f * s.w), (int)(0.3f * s.h));
	EXPECT_GT(mouth[0], 200);
	EXPECT_LT(mouth[2], 80);
	// Tower lattice red and white, buoy red.
	EXPECT_GT(s.at(2, 10)[0], s.at(2, 10)[1] + 100);
	EXPECT_GT(s.at((int)(0.3f * s.w), 10)[0], s.at((int)(0.3f * s.w), 10)[1] + 100);
}

TEST(WorldTexAtlases, BuildingsLitTwinLightsOnlyWindows)
{
	image day = load("world/buildings/buildings.png"), night = load("world/buildings/buildings_LIT.png");
	int lit = 0, lit_on_dark_glass = 0;
	for (int y = 0; y < day.h / 2; y++)
		for (int x = 0; x < day.w; x++)
			if (night.lum(x, y) > 0.3f) {
				lit++;
				lit_on_dark_glass += day.lum(x, y) < 0.45f;
			}
	EXPECT_GT(lit, 2000);
	EXPECT_GT(lit_on_dark_glass, lit * 9 / 10);  // lit pixels are windows of the day picture
}

TEST(WorldTexAtlases, MovieFramesAndFireFrames)
{
	image m = load("world/movie.png");
	// 35 frames of 204 x 146 in 5 columns and 7 rows: each frame has sky above its hills.
	for (int f = 0; f < 35; f++) {
		int x0 = (f % 5) * 204, y0 = (f / 5) * 146;
		const unsigned char* sky = m.at(x0 + 10, y0 + 120);
		const unsigned char* ground = m.at(x0 + 10, y0 + 5);
		EXPECT_GT(sky[2], ground[2]) << f;
	}
	image fire = load("world/fire/fire.png");
	// Each of the 12 frames burns brightest near its bottom.
	for (int f = 0; f < 12; f++) {
		float lo = region(fire, 0.3f, f / 12.0f + 0.01f, 0.7f, f / 12.0f + 0.03f);
		float hi = region(fire, 0.3f, f / 12.0f + 0.075f, 0.7f, f / 12.0f + 0.082f);
		EXPECT_GT(lo, hi) << f;
	}
}

TEST(WorldTexPictures, EarthLandSeaIceAndMarsRust)
{
	image west = load("earth1.png"), east = load("earth2.png");
	// (latitude, longitude) to a pixel of the half that holds it.
	auto px = [&](float lat, float lon) {
		const image& h = lon < 0 ? west : east;
		int x = (int)((lon < 0 ? lon + 180 : lon) / 180 * h.w), y = (int)((lat + 90) / 180 * h.h);
		return h.at(x, y);
	};
	struct place {
		float lat, lon;
		int kind;  // 0 sea, 1 land, 2 ice
	};
	const place places[] = {
		{0, -30, 0},   {30, -40, 0},   {-30, 80, 0},  {10, -150, 0}, {40, 160, 0},    // oceans
		{-5, -60, 1},  {34.1f, -117.2f, 1}, {50, 10, 1},  {0, 25, 1},  {60, 100, 1}, {-25, 135, 1},  // land
		{-85, 0, 2},   {75, -40, 2},                                                    // Antarctica, Greenland
	};
	for (const place& p : places) {
		const unsigned char* c = px(p.lat, p.lon);
		if (p.kind == 0) {
			EXPECT_GT(c[2], c[0] + 40) << p.lat << "," << p.lon;
		} else if (p.kind == 1) {
			EXPECT_LT(c[2], c[1]) << p.lat << "," << p.lon;
		} else {
			EXPECT_GT(c[0] + c[1] + c[2], 3 * 200) << p.lat << "," << p.lon;
		}
	}
	for (const char* m : {"mars1.png", "mars2.png"}) {
		image h = load(m);
		int rust = 0;
		for (int y = h.h / 8; y < h.h * 7 / 8; y += 4)
			for (int x = 0; x < h.w; x += 4) rust += h.at(x, y)[0] > h.at(x, y)[2] + 25;
		EXPECT_GT(rust, (h.h * 3 / 4 / 4) * (h.w / 4) * 95 / 100) << m;
	}
}

float lit_share(const image& m, int x0, int x1)
{
	int lit = 0, n = 0;
	for (int y = 0; y < m.h; y++)
		for (int x = x0; x < x1; x++) lit += m.at(x, y)[3] > 60, n++;
	return (float)lit / n;
}

TEST(WorldTexPictures, MoonPhases)
{
	// Phase image 12 is the full moon, 23 the new moon; 13 to 22 wax lit from the right, 2 to 11
	// wane lit from the left.
	image full = load("world/moon/moon12.png"), none = load("world/moon/moon23.png");
	EXPECT_GT(lit_share(full, 0, full.w), 0.5f);
	EXPECT_LT(lit_share(none, 0, none.w), 0.02f);
	for (int k = 13; k <= 22; k++) {
		image m = load("world/moon/moon" + std::to_string(k) + ".png");
		EXPECT_GE(lit_share(m, m.w / 2, m.w) + 0.001f, lit_share(m, 0, m.w / 2)) << k;
	}
	for (int k = 2; k <= 11; k++) {
		char name[64];
		snprintf(name, sizeof name, "world/moon/moon%02d.png", k);
		image m = load(name);
		EXPECT_GE(lit_share(m, 0, m.w / 2) + 0.001f, lit_share(m, m.w / 2, m.w)) << k;
	}
	// Lit area grows towards full from both sides.
	float prev = 0;
	for (int k = 22; k >= 12; k--) {
		image m = load("world/moon/moon" + std::to_string(k) + ".png");
		float share = lit_share(m, 0, m.w);
		EXPECT_GE(share + 0.01f, prev) << k;
		prev = share;
	}
}

// Mean absolute difference of two images of equal size.
float image_diff(const image& a, const image& b)
{
	double sum = 0;
	for (size_t i = 0; i < a.px.size(); i += 4) sum += std::abs(a.px[i] - b.px[i]) + std::abs(a.px[i + 1] - b.px[i + 1]);
	return (float)(sum / (a.px.size() / 2));
}

TEST(WorldTexPictures, SeaLoopsTilesAndRoughens)
{
	const char* sea[7] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough", "6 Very Rough", "7 High"};
	float prev_foam = -1, prev_spread = -1;
	for (int s = 0; s < 7; s++) {
		std::string dir = std::string("terrain/water -90+90 -180+180/") + sea[s] + "/";
		image f1 = load(dir + "sea01.png"), f2 = load(dir + "sea02.png"), f16 = load(dir + "sea16.png");
		// The step from the last frame back to the first is like any other step.
		float step = image_diff(f1, f2), wrap = image_diff(f16, f1);
		EXPECT_LT(wrap, step * 1.5f + 1) << sea[s];
		EXPECT_GT(wrap, step * 0.5f) << sea[s];
		// The picture tiles: its right column continues into its left one.
		float seam = 0, inner = 0;
		for (int y = 0; y < f1.h; y++) {
			seam += std::fabs(f1.lum(f1.w - 1, y) - f1.lum(0, y));
			inner += std::fabs(f1.lum(f1.w / 2, y) - f1.lum(f1.w / 2 + 1, y));
		}
		EXPECT_LT(seam, inner * 1.5f + 1) << sea[s];
		// Foam and wave contrast grow with the state.
		int foam = 0;
		float lo = 1, hi = 0, sum = 0, sum2 = 0;
		for (int y = 0; y < f1.h; y++)
			for (int x = 0; x < f1.w; x++) {
				float v = f1.lum(x, y);
				foam += v > 0.9f;
				sum += v, sum2 += v * v;
				lo = std::fmin(lo, v), hi = std::fmax(hi, v);
			}
		float n = (float)(f1.w * f1.h), spread = std::sqrt(sum2 / n - (sum / n) * (sum / n));
		EXPECT_GE(foam / n + 0.002f, prev_foam) << sea[s];
		EXPECT_GT(spread, prev_spread) << sea[s];
		prev_foam = foam / n, prev_spread = spread;
	}
	EXPECT_GT(prev_foam, 0.03f);  // a high sea is streaked with foam
}

// ---- Regeneration ------------------------------------------------------------------------------

// Runs the generator into a scratch folder and compares every file with the installed one.
TEST(WorldTexGenerator, RegeneratesByteIdenticalFiles)
{
	fs::path dir = scratch_dir("vl_world_tex_");
	std::string gen = std::string("\"") + VL_WORLD_TEX_TOOL + "\"";
	std::string b = (dir / "Resources" / "bitmaps").string(), r = (dir / "Resources").string();
	ASSERT_EQ(std::system((gen + " sky \"" + b + "\"").c_str()), 0);
	ASSERT_EQ(std::system((gen + " images \"" + b + "\"").c_str()), 0);
	bool stars = fs::exists(VL_STAR_LIST);
	if (stars) {
		ASSERT_EQ(std::system((gen + " astro \"" + r + "\" \"" + VL_STAR_LIST + "\"").c_str()), 0);
	}
	int files = 0;
	for (const auto& e : fs::recursive_directory_iterator(dir)) {
		if (!e.is_regular_file()) continue;
		fs::path rel = fs::relative(e.path(), dir);
		std::string installed = slurp((fs::path(VL_INSTALL_DIR) / rel).string());
		EXPECT_TRUE(installed == slurp(e.path().string())) << rel.string() << " differs from the installed file";
		files++;
	}
	EXPECT_EQ(files, 216 + 128 + (stars ? 2 : 0));  // 128 runway images
	fs::remove_all(dir);
}

}  // namespace

namespace {

// The carrier's deck, hull and wake images drawn to the model: the deck through
// s = (x + 35) / 71, t = (160 - z) / 314.
TEST(WorldTexShips, DeckHullAndWakeFollowTheModel)
{
	image d = load("world/buildings/deck.png");
	auto deck_at = [&](float xm, float zm) {
		return d.at((int)((xm + 35) / 71 * d.w), (int)((160 - zm) / 314 * d.h));
	};
	// Yellow edge lines of the angled deck through their lights' ends and middles.
	const float edge[4][2] = {{-10.5f + (-24.5f) * 0.5f, 158.73f + (-204.73f) * 0.5f},
	                          {13 + (-31.39f) * 0.5f, 154.94f + (-225.94f) * 0.5f},
	                          {-35 + 24.5f * 0.1f, -46 + 204.73f * 0.1f},
	                          {13 + (-31.39f) * 0.1f, 154.94f + (-225.94f) * 0.1f}};
	for (auto& e : edge) {
		const unsigned char* p = deck_at(e[0], e[1]);
		EXPECT_GT(p[0], 180) << e[0] << " " << e[1];
		EXPECT_LT(p[2], 100) << e[0] << " " << e[1];
	}
	// The catapult track runs through the catapult spot; plain deck beside it.
	EXPECT_GT(deck_at(-12.5f, -55)[0], 100);
	EXPECT_LT(deck_at(-3.0f, -55)[0], 100);
	// Four dark wires cross the wire area's middle line.
	int wires = 0, dark = 0;
	for (float z = 130; z > 76; z -= 0.1f) {
		bool now = deck_at(-6, z)[0] < 40;
		if (now && !dark) wires++;
		dark = now;
	}
	EXPECT_EQ(wires, 4);

	image s = load("world/buildings/surfaces.png");
	// Hull region s 0.5-0.75, t 0.5-1: red below its middle row, grey above.
	for (float t : {0.55f, 0.7f}) {
		const unsigned char* p = s.at((int)(0.6f * s.w), (int)(t * s.h));
		EXPECT_GT(p[0], p[1] + 60) << t;
	}
	for (float t : {0.8f, 0.95f}) {
		const unsigned char* p = s.at((int)(0.6f * s.w), (int)(t * s.h));
		EXPECT_LT(std::abs(p[0] - p[1]), 20) << t;
	}

	// Wake: the centre track brightest in the middle of s 0-0.5, the side wave in s 0.5-1.
	image w = load("world/overlays/wake.png");
	auto col_lum = [&](float s0) {
		float sum = 0;
		for (int y = 0; y < w.h; y++) sum += w.lum((int)(s0 * w.w), y);
		return sum / w.h;
	};
	EXPECT_GT(col_lum(0.25f), 3 * col_lum(0.49f));
	EXPECT_GT(col_lum(0.75f), 3 * col_lum(0.55f));
	EXPECT_GT(col_lum(0.75f), 3 * col_lum(0.97f));
}

}  // namespace
