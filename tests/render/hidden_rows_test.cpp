// The window rows that the cockpit background hides: measured on its picture, carried through
// its look-up offset and the 2-D window's scale to whole window rows, never one too many.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "graphics/HL_DISPLAY.h"
#include "render/hl_scene.h"

namespace {

// A 1024 x 1024 picture opaque in its first `rows` rows from the foot, transparent above.
std::vector<unsigned char> picture(int rows)
{
	std::vector<unsigned char> p((size_t)1024 * 1024 * 4, 0);
	for (int r = 0; r < rows; r++)
		for (int c = 0; c < 1024; c++) p[((size_t)r * 1024 + c) * 4 + 3] = 255;
	return p;
}

}  // namespace

TEST(HiddenRows, OpaqueFootOfThePicture)
{
	EXPECT_EQ(MACIBM_opaque_foot_rows(nullptr), 0);
	EXPECT_EQ(MACIBM_opaque_foot_rows(picture(0).data()), 0);
	EXPECT_EQ(MACIBM_opaque_foot_rows(picture(1024).data()), 1024);
	// One texel short of opaque, at either end of a row, ends the foot there.
	for (int c : {0, 1023}) {
		auto p = picture(300);
		p[((size_t)120 * 1024 + c) * 4 + 3] = 254;
		EXPECT_EQ(MACIBM_opaque_foot_rows(p.data()), 120) << "column " << c;
	}
}

TEST(HiddenRows, WindowRowsFromTheOpaqueFoot)
{
	const struct {
		int rows;
		float lo, hi, y1, y2;
		int y_res, want;
	} cases[] = {
	    {300, 0, 0, 0, 768, 768, 299},        // the row at the edge samples a clear texel: kept
	    {300, 100, 100, 0, 768, 768, 199},    // looked up: the picture stands lower
	    {300, 0, 100, 0, 768, 768, 199},      // moving: the lower of its two places
	    {300, 0, 0, 0, 768, 1536, 598},       // two window rows per unit
	    {1024, 0, 0, 0, 768, 768, 768},       // opaque above the window's top
	    {300, -10, 0, 0, 768, 768, 0},        // foot above the window's foot: rows uncovered
	    {0, 0, 0, 0, 768, 768, 0},            // nothing opaque
	    {300, 400, 400, 0, 768, 768, 0},      // looked up past the opaque rows
	    {300, 0, 0, 0, 0, 768, 0},            // an empty window
	    {300, NAN, 0, 0, 768, 768, 0},
	};
	for (const auto& c : cases)
		EXPECT_EQ(SCN_rows_hidden(c.rows, c.lo, c.hi, c.y1, c.y2, c.y_res), c.want)
		    << c.rows << " rows, offset " << c.lo << " to " << c.hi << ", window " << c.y1 << " to " << c.y2
		    << " over " << c.y_res;
}

// The rectangles round the texels with alpha: the opaque foot, bands of rows with the same
// runs (two window posts, a full-width glare shield between), a lone faint texel; each a texel
// wider on every side. A clear picture has none; one with too many bands is drawn whole.
TEST(HiddenRows, RectanglesRoundTheTexelsWithAlpha)
{
	auto p = picture(100);
	auto set = [&](int c, int r, unsigned char a) { p[((size_t)r * 1024 + c) * 4 + 3] = a; };
	for (int r = 100; r < 700; r++)
		for (int c : {100, 101, 102, 900, 901, 902}) set(c, r, 255);
	for (int r = 300; r < 310; r++)
		for (int c = 0; c < 1024; c++) set(c, r, 255);
	set(500, 900, 1);
	auto rects = MACIBM_cover_rects(p.data());
	std::vector<std::tuple<int, int, int, int>> got, want = {
	    {0, 0, 1024, 101},   {99, 99, 104, 301},   {899, 99, 904, 301}, {0, 299, 1024, 311},
	    {99, 309, 104, 701}, {899, 309, 904, 701}, {499, 899, 502, 902}};
	for (const back_rect& b : rects) got.emplace_back(b.c0, b.r0, b.c1, b.r1);
	EXPECT_EQ(got, want);

	EXPECT_TRUE(MACIBM_cover_rects(picture(0).data()).empty());
	EXPECT_TRUE(MACIBM_cover_rects(nullptr).empty());
	auto stripes = picture(0);
	for (int r = 0; r < 1024; r += 8) stripes[((size_t)r * 1024 + r) * 4 + 3] = 255;
	auto whole = MACIBM_cover_rects(stripes.data());
	ASSERT_EQ(whole.size(), 1u);
	EXPECT_EQ(std::make_tuple(whole[0].c0, whole[0].r0, whole[0].c1, whole[0].r1), std::make_tuple(0, 0, 1024, 1024));
}

// The opaque boxes: the largest rectangles of fully opaque texels first, never a texel short of
// opaque inside one, a box standing on the foot reaching down through it; pieces too small to
// pay are left out, and a picture opaque all over needs none beyond its foot.
TEST(HiddenRows, OpaqueBoxesOfThePicture)
{
	auto p = picture(100);
	auto set = [&](int c0, int r0, int c1, int r1, unsigned char a) {
		for (int r = r0; r < r1; r++)
			for (int c = c0; c < c1; c++) p[((size_t)r * 1024 + c) * 4 + 3] = a;
	};
	set(200, 100, 824, 160, 255);  // a band above the foot
	set(40, 100, 90, 700, 255);    // a post at each side, one with a faint texel
	set(930, 100, 990, 700, 255);
	set(960, 400, 961, 401, 254);
	set(500, 800, 504, 900, 255);  // too narrow to pay
	auto boxes = MACIBM_opaque_boxes(p.data());
	std::vector<std::tuple<int, int, int, int>> got, want = {
	    {200, 0, 824, 160}, {40, 0, 90, 700}, {930, 0, 990, 400}, {930, 401, 990, 700}};
	for (const back_rect& b : boxes) got.emplace_back(b.c0, b.r0, b.c1, b.r1);
	EXPECT_EQ(got, want);
	for (const back_rect& b : boxes)
		for (int r = b.r0; r < b.r1; r++)
			for (int c = b.c0; c < b.c1; c++)
				ASSERT_EQ(p[((size_t)r * 1024 + c) * 4 + 3], 255) << "texel " << c << ", " << r;

	EXPECT_TRUE(MACIBM_opaque_boxes(picture(1024).data()).empty());
	EXPECT_TRUE(MACIBM_opaque_boxes(picture(0).data()).empty());
	EXPECT_TRUE(MACIBM_opaque_boxes(nullptr).empty());
}

// Window pixels of a box of opaque texels: every pixel's filter footprint (half a texel about
// its centre) inside the box for both look-up offsets, carried through the window's scale.
TEST(HiddenRows, WindowPixelsOfAnOpaqueBox)
{
	const back_rect box = {100, 200, 300, 500};
	const struct {
		float lo, hi, x1, y1, x2, y2;
		int x_res, y_res;
		bool any;
		int x0, y0, x1p, y1p;
	} cases[] = {
	    {0, 0, 0, 0, 1024, 768, 1024, 768, true, 100, 200, 299, 499},      // texel-exact
	    {50, 50, 0, 0, 1024, 768, 1024, 768, true, 100, 150, 299, 449},    // looked up
	    {0, 50, 0, 0, 1024, 768, 1024, 768, true, 100, 200, 299, 449},     // moving: both places
	    {0, 0, 0, 0, 1024, 768, 2048, 1536, true, 201, 401, 599, 999},     // two pixels a texel
	    {0, 0, 512, 0, 1024, 768, 1024, 768, false, 0, 0, 0, 0},           // left of the window
	    {0, 400, 0, 0, 1024, 768, 1024, 768, false, 0, 0, 0, 0},           // looked past it
	    {0, 0, 0, 0, 0, 768, 1024, 768, false, 0, 0, 0, 0},                // an empty window
	    {NAN, 0, 0, 0, 1024, 768, 1024, 768, false, 0, 0, 0, 0},
	};
	for (const auto& c : cases) {
		int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
		bool any = SCN_pixels_hidden(box, c.lo, c.hi, c.x1, c.y1, c.x2, c.y2, c.x_res, c.y_res, &x0, &y0, &x1, &y1);
		EXPECT_EQ(any, c.any) << "offsets " << c.lo << " to " << c.hi << ", window from " << c.x1;
		if (any && c.any) {
			EXPECT_EQ(std::make_tuple(x0, y0, x1, y1), std::make_tuple(c.x0, c.y0, c.x1p, c.y1p))
			    << "offsets " << c.lo << " to " << c.hi << ", window from " << c.x1 << " over " << c.x_res;
		}
	}
}
