// The installed pictures of the two glass attitude elements (the plain one and the one with
// course and glideslope bars), read as their drawing reads them: the card it slides by pitch and
// turns by bank, seven cells (the last the slip brick) and a frame drawn last over the whole
// element, which also sets the element's clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/hl_types.h"
#include "tests/tools/support/png_read.h"

namespace {

const int PLAIN = 166, WITH_DEVIATION = 484;
const int KINDS[] = {PLAIN, WITH_DEVIATION};

TT_image layer(int kind, int l)
{
	std::string p = TT_installed_layer(kind, l);
	TT_image im;
	EXPECT_TRUE(TT_read_png(p, im)) << p;
	return im;
}

bool clear(const unsigned char* p) { return p[3] == 0; }
bool sky(const unsigned char* p) { return p[3] == 255 && p[2] > p[0] + 60; }
bool ground(const unsigned char* p) { return p[3] == 255 && p[0] > p[2] + 40; }

TEST(GlassAttitude, TheFrameIsClearInsideAnOutlineAndCoversTheCard)
{
	for (int kind : KINDS) {
		SCOPED_TRACE(kind);
		TT_image f = layer(kind, 4), card = layer(kind, 1);
		ASSERT_GE(f.w, 96);
		ASSERT_GE(f.h, 96);
		// Inside the outline the card shows through everywhere but the fixed roll pointer.
		int covered = 0;
		for (int y = 4; y < f.h - 4; y++)
			for (int x = 4; x < f.w - 4; x++) covered += !clear(f.at(x, y));
		EXPECT_LT(covered, f.w * f.h / 50) << "the frame hides the card";
		for (int i = 0; i < f.w; i++) {
			EXPECT_FALSE(clear(f.at(i, 0)));
			EXPECT_FALSE(clear(f.at(i, f.h - 1)));
		}
		// Banked 45 degrees, the card still reaches the window's corners.
		EXPECT_GE(card.w * card.w, f.w * f.w + f.h * f.h);
	}
}

TEST(GlassAttitude, TheCardIsSkyOverGroundWithALadderAtFivePixelsADegree)
{
	for (int kind : KINDS) {
		SCOPED_TRACE(kind);
		TT_image c = layer(kind, 1);
		ASSERT_GE(c.h, 2 * 90 * 5);
		int mid = c.h / 2, edge = 2;
		const struct { int row; bool upper; } rows[] = {{mid + 40, true}, {mid + 300, true}, {mid - 40, false}, {mid - 300, false}};
		for (auto r : rows) {
			EXPECT_TRUE(r.upper ? sky(c.at(edge, r.row)) : ground(c.at(edge, r.row))) << "row " << r.row;
			EXPECT_TRUE(r.upper ? sky(c.at(c.w - 1 - edge, r.row)) : ground(c.at(c.w - 1 - edge, r.row))) << "row " << r.row;
		}
		// The ten-degree rungs cross the middle column, 50 rows apart; the sky between them is plain.
		for (int p : {-20, -10, 10, 20}) {
			const unsigned char* rung = c.at(c.w / 2, mid + 5 * p);
			EXPECT_TRUE(rung[0] > 200 && rung[1] > 200 && rung[2] > 200) << "no rung at " << p << " degrees";
		}
		EXPECT_TRUE(sky(c.at(c.w / 2, mid + 5 * 12)));
	}
}

TEST(GlassAttitude, SevenCellsTheLastASlipBrick)
{
	for (int kind : KINDS) {
		SCOPED_TRACE(kind);
		TT_image c = layer(kind, 2);
		ASSERT_EQ(c.w % 7, 0) << "seven equal cells";
		int cell = c.w / 7, ink[7] = {0};
		for (int y = 0; y < c.h; y++)
			for (int x = 0; x < c.w; x++) ink[x / cell] += !clear(c.at(x, y));
		EXPECT_GT(ink[0], 0) << "no aircraft symbol";
		EXPECT_GT(ink[6], 0) << "no slip brick";
		// The course bar stands upright and the glideslope bar lies flat.
		auto extent = [&](int k, int* w, int* h) {
			int x0 = cell, x1 = -1, y0 = c.h, y1 = -1;
			for (int y = 0; y < c.h; y++)
				for (int x = 0; x < cell; x++)
					if (!clear(c.at(k * cell + x, y))) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
			*w = x1 - x0 + 1, *h = y1 - y0 + 1;
		};
		int w, h;
		extent(3, &w, &h);
		EXPECT_GT(h, 4 * w) << "the course bar";
		extent(4, &w, &h);
		EXPECT_GT(w, 4 * h) << "the glideslope bar";
	}
}

}  // namespace
