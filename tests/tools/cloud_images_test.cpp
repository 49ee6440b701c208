// The generated images the cloud, puff, windshield and figure drawing sample hold what that
// drawing reads: the pattern in the flat layers' alpha, seamless edges, an opaque overcast top,
// puffs that fade out inside their square, the crack star, sparse scratches, frost thickest at
// the edges and the figure's body parts where the boxes take them.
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

float alpha(const TT_image& im, int x, int y) { return im.at(x, y)[3] / 255.0f; }

// Mean alpha step across the wrap (last column to first, or top row to bottom) and between
// neighbours inside the picture in the same direction (dx 1: along rows, 0: along columns).
void wrap_and_inner_steps(const TT_image& im, int dx, float* wrap, float* inner)
{
	int dy = 1 - dx;
	double e = 0, in = 0;
	int ne = 0, ni = 0;
	int across = dx ? im.h : im.w, along = dx ? im.w : im.h;
	for (int n = 0; n < across; n++) {
		int x0 = dx ? 0 : n, y0 = dx ? n : 0;
		int x1 = dx ? im.w - 1 : n, y1 = dx ? n : im.h - 1;
		e += std::fabs(alpha(im, x1, y1) - alpha(im, x0, y0)), ne++;
		for (int m = 0; m + 1 < along; m++) {
			int x = dx ? m : n, y = dx ? n : m;
			in += std::fabs(alpha(im, x + dx, y + dy) - alpha(im, x, y)), ni++;
		}
	}
	*wrap = (float)(e / ne), *inner = (float)(in / ni);
}

TEST(CloudImages, FlatLayersCarryTheirPatternInAlphaAndTileSeamlessly)
{
	std::vector<std::string> sheets;
	for (int n = 1; n <= 9; n++) sheets.push_back("world/clouds/cld_cirrus_" + std::to_string(n) + ".png");
	for (int n = 1; n <= 2; n++) sheets.push_back("world/clouds/cld_stratus_" + std::to_string(n) + ".png");
	for (const std::string& rel : sheets) {
		TT_image im = load(rel);
		ASSERT_EQ(im.w, 256) << rel;
		int clear = 0, dense = 0;
		for (int y = 0; y < im.h; y++)
			for (int x = 0; x < im.w; x++) {
				float a = alpha(im, x, y);
				clear += a < 0.05f, dense += a > 0.4f;
			}
		int all = im.w * im.h;
		EXPECT_GT(clear, all / 10) << rel << ": gaps between the clouds";
		EXPECT_GT(dense, all / 20) << rel << ": clouds";
		for (int dx : {1, 0}) {
			float wrap, inner;
			wrap_and_inner_steps(im, dx, &wrap, &inner);
			EXPECT_LT(wrap, 2.0f * inner + 0.01f) << rel << ": a seam where the sheet repeats " << (dx ? "across" : "up");
		}
	}
}

TEST(CloudImages, OvercastTopIsOpaqueAndLumpy)
{
	TT_image im = load("world/clouds/cld_ocast_1.png");
	double sum = 0, sq = 0;
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++) {
			ASSERT_EQ(im.at(x, y)[3], 255) << x << " " << y;
			float l = im.lum(x, y);
			sum += l, sq += l * l;
		}
	double n = im.w * im.h, mean = sum / n, sd = std::sqrt(sq / n - mean * mean);
	EXPECT_GT(mean, 0.6);
	EXPECT_GT(sd, 0.04) << "a flat grey top shows no relief";
}

TEST(CloudImages, PuffsAreSoftWhiteAndFadeOutInsideTheirSquare)
{
	for (int n = 1; n <= 2; n++) {
		std::string rel = "world/clouds/cld_puff_" + std::to_string(n) + ".png";
		TT_image im = load(rel);
		float half = im.w / 2.0f, peak = 0.0f;
		for (int y = 0; y < im.h; y++)
			for (int x = 0; x < im.w; x++) {
				float u = (x + 0.5f) / half - 1, v = (y + 0.5f) / half - 1, r = std::sqrt(u * u + v * v);
				float a = alpha(im, x, y);
				peak = std::fmax(peak, a);
				if (r >= 0.85f) ASSERT_EQ(a, 0.0f) << rel << " at r " << r;
				if (a > 0.1f) ASSERT_GT(im.lum(x, y), 0.8f) << rel << ": white where it shows";
			}
		EXPECT_GT(peak, 0.9f) << rel;
		EXPECT_GT(alpha(im, im.w / 2, im.h / 2), 0.5f) << rel << ": dense in the middle";
	}
}

TEST(CloudImages, WindshieldCracksScratchesAndFrost)
{
	// The crack star: rays leaving the centre in many directions, clear corners.
	TT_image crack = load("world/overlays/win_damage.png");
	int rays = 0;
	bool on = false;
	for (int k = 0; k < 720; k++) {
		float a = k * (float)M_PI / 360.0f;
		int x = (int)(128 + 50 * std::cos(a)), y = (int)(128 + 50 * std::sin(a));
		bool hit = alpha(crack, x, y) > 0.3f;
		if (hit && !on) rays++;
		on = hit;
	}
	EXPECT_GE(rays, 8);
	EXPECT_EQ(alpha(crack, 2, 2), 0.0f);
	EXPECT_EQ(alpha(crack, 253, 253), 0.0f);
	// Scratches: sparse hairlines.
	TT_image scr = load("world/overlays/scratches.png");
	int lit = 0;
	for (int y = 0; y < scr.h; y++)
		for (int x = 0; x < scr.w; x++) lit += alpha(scr, x, y) > 0.1f;
	EXPECT_GT(lit, 100);
	EXPECT_LT(lit, scr.w * scr.h / 20);
	// Frost: thickest along the edges.
	TT_image ice = load("world/overlays/ice.png");
	double edge = 0, mid = 0;
	int ne = 0, nm = 0;
	for (int y = 0; y < ice.h; y++)
		for (int x = 0; x < ice.w; x++) {
			int d = std::min(std::min(x, y), std::min(ice.w - 1 - x, ice.h - 1 - y));
			if (d < 20) edge += alpha(ice, x, y), ne++;
			if (d > 96) mid += alpha(ice, x, y), nm++;
		}
	EXPECT_GT(edge / ne, 1.5 * (mid / nm) + 0.05);
}

TEST(CloudImages, PersonHasItsBodyPartsWhereTheBoxesSampleThem)
{
	TT_image im = load("world/person.png");
	auto px = [&im](float s, float t) { return im.at((int)(s * im.w), (int)(t * im.h)); };
	auto blue = [](const unsigned char* p) { return p[2] > p[0] + 40 && p[2] > p[1] + 20; };
	auto skin = [](const unsigned char* p) { return p[0] > p[2] + 40 && p[0] > 150; };
	for (float t : {0.37f, 0.5f, 0.7f}) EXPECT_TRUE(blue(px(0.4f, t))) << "shirt at t " << t;
	for (float t : {0.05f, 0.2f, 0.33f}) {
		const unsigned char* p = px(0.4f, t);
		EXPECT_FALSE(blue(p)) << "trousers at t " << t;
		EXPECT_LT(p[0], 120) << "trousers at t " << t;
	}
	EXPECT_TRUE(skin(px(0.3f, 0.85f))) << "face";
	EXPECT_TRUE(skin(px(0.3f, 0.77f))) << "neck";
	EXPECT_FALSE(skin(px(0.3f, 0.98f))) << "hair";
	EXPECT_TRUE(blue(px(0.85f, 0.6f))) << "sleeve";
	EXPECT_TRUE(skin(px(0.85f, 0.37f))) << "hand";
}

}  // namespace
