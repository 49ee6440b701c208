// The installed images the aircraft drawing samples: the flames and the light atlas have their
// content where the drawing's texture coordinates put it, the stock propeller disc is a ring
// about the centre, and the shipped paints never use the colour the loader keys out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/support/png_read.h"

namespace {

const std::string bitmaps = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";

// Mean alpha over a band of columns [s0, s1) (fractions of the width), all rows.
float band_alpha(const TT_image& im, float s0, float s1)
{
	double sum = 0;
	int n = 0;
	for (int y = 0; y < im.h; y++)
		for (int x = (int)(s0 * im.w); x < (int)(s1 * im.w); x++, n++) sum += im.at(x, y)[3];
	return n ? (float)(sum / n) : 0.0f;
}

TEST(AircraftArt, FlamesBurnFromTheNozzleToAFadingTip)
{
	for (const char* name : {"flame_burner_fast", "flame_burner_slow", "flame_rocket_liq", "flame_rocket_sol"}) {
		TT_image im;
		ASSERT_TRUE(TT_read_png(bitmaps + "world/fire/" + name + ".png", im)) << name;
		float disc = band_alpha(im, 0.0f, 0.1f), nozzle = band_alpha(im, 0.1f, 0.2f);
		float middle = band_alpha(im, 0.45f, 0.55f), tip = band_alpha(im, 0.95f, 1.0f);
		EXPECT_GT(disc, 100) << name << ": the disc seen at the nozzle is bright";
		EXPECT_GT(nozzle, middle) << name;
		EXPECT_GT(middle, tip) << name;
		EXPECT_LT(tip, 40) << name << ": the tip fades out";
		// Around the flame t meets itself at 0 and 1 (mirrored sampling): the two edge rows
		// differ little from their neighbours.
		float edge = 0;
		for (int x = 0; x < im.w; x++) edge += std::fabs((float)im.at(x, 0)[3] - (float)im.at(x, im.h - 1)[3]);
		EXPECT_LT(edge / im.w, 60) << name;
	}
}

TEST(AircraftArt, LightAtlasCellsHoldTheirSprites)
{
	TT_image im;
	ASSERT_TRUE(TT_read_png(bitmaps + "world/lites/lights.png", im));
	struct {
		const char* what;
		float s0, s1, t0, t1;
	} cells[] = {{"regular light", 0.0f, 0.25f, 0.0f, 0.5f},
	             {"strobe", 0.25f, 0.5f, 0.5f, 1.0f},
	             {"ground glow", 0.25f, 0.5f, 0.0f, 0.5f}};
	for (auto c : cells) {
		int cx = (int)((c.s0 + c.s1) / 2 * im.w), cy = (int)((c.t0 + c.t1) / 2 * im.h);
		EXPECT_GT(im.at(cx, cy)[3], 150) << c.what << ": bright in the middle";
		int x0 = (int)(c.s0 * im.w), x1 = (int)(c.s1 * im.w) - 1, y0 = (int)(c.t0 * im.h), y1 = (int)(c.t1 * im.h) - 1;
		for (int k : {im.at(x0, y0)[3], im.at(x1, y0)[3], im.at(x0, y1)[3], im.at(x1, y1)[3]})
			EXPECT_LT(k, 20) << c.what << ": dark at the corners of its cell";
	}
}

TEST(AircraftArt, PropellerDiscIsARingAboutTheCentre)
{
	TT_image im;
	ASSERT_TRUE(TT_read_png(bitmaps + "world/overlays/prop_disc.png", im));
	auto alpha_at = [&](float r, float a) {
		int x = (int)((0.5f + 0.5f * r * std::cos(a)) * (im.w - 1)), y = (int)((0.5f + 0.5f * r * std::sin(a)) * (im.h - 1));
		return (int)im.at(x, y)[3];
	};
	for (float a : {0.0f, 1.0f, 2.5f, 4.0f}) {
		EXPECT_LT(alpha_at(0.0f, a), 10) << "clear hub";
		EXPECT_GT(alpha_at(0.8f, a), 80) << "the ring";
		EXPECT_LT(alpha_at(0.99f, a), 15) << "fades to the rim";
		EXPECT_NEAR(alpha_at(0.8f, a), alpha_at(0.8f, a + 3.14159f), 6) << "centred";
	}
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++) {
			const unsigned char* p = im.at(x, y);
			ASSERT_NEAR(p[3], (p[0] + p[1] + p[2]) / 3.0, 1.0) << "alpha from brightness";
		}
}

// 24-bit bitmaps: the number of pixels that are exactly magenta.
long magenta_pixels(const std::string& path, int* w, int* h)
{
	std::ifstream f(path, std::ios::binary);
	std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
	if (d.size() < 54) return -1;
	*w = d[18] | d[19] << 8;
	*h = d[22] | d[23] << 8;
	size_t stride = ((size_t)*w * 3 + 3) & ~(size_t)3;
	long n = 0;
	for (int y = 0; y < *h; y++)
		for (int x = 0; x < *w; x++) {
			const unsigned char* p = &d[54 + stride * y + (size_t)x * 3];
			n += p[0] == 255 && p[1] == 0 && p[2] == 255;
		}
	return n;
}

TEST(AircraftArt, ShippedPaintsHaveTheirSizesAndNoMagenta)
{
	int paints = 0;
	for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(VL_INSTALL_DIR) + "/Aircraft")) {
		std::string name = e.path().filename().string();
		if (name.find("_paint") == std::string::npos || e.path().extension() != ".bmp") continue;
		int w = 0, h = 0;
		EXPECT_EQ(magenta_pixels(e.path().string(), &w, &h), 0) << name;
		EXPECT_EQ(w, 1024) << name;
		EXPECT_EQ(h, name.find("_paint2") != std::string::npos ? 256 : 1024) << name;
		paints++;
	}
	EXPECT_EQ(paints, 20) << "paint 1 and 2 and their night forms for each of the five aircraft";
}

}  // namespace
