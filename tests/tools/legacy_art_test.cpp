// The default legacy panel bitmaps: markers where the rectangles are, art inside them and
// magenta only outside, lit forms with the day forms' alpha, and the same bytes every run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "panel/old_atlas.h"
#include "tools/legacy_art/legacy_art.h"

namespace {

const unsigned char* texel(const std::vector<unsigned char>& px, int side, int s, int t)
{
	return &px[((size_t)t * side + s) * 4];
}

int bitmap_of(int atlas)
{
	static const int k[5] = {0, 2, 4, 5, 6};
	return k[atlas];
}

// Whether a later rectangle of the same atlas covers texel (s, t): the later one wins there.
bool covered_later(int i, int s, int t)
{
	const old_atlas_rect& r = *OLD_atlas_at(i);
	for (int j = i + 1; j < OLD_atlas_count(); j++) {
		const old_atlas_rect& o = *OLD_atlas_at(j);
		if (o.atlas == r.atlas && std::floor(o.s1) <= s && s < std::ceil(o.s2) && std::floor(o.t1) <= t && t < std::ceil(o.t2))
			return true;
	}
	return false;
}

}  // namespace

TEST(LegacyArt, MarkersSitAtEveryRectanglesCentre)
{
	std::vector<unsigned char> px[7];
	for (int k = 0; k < 7; k++) px[k] = LEGACY_draw(k, 1);
	int checked = 0, shared = 0;
	ASSERT_GT(OLD_atlas_count(), 900);
	for (int i = 0; i < OLD_atlas_count(); i++) {
		const old_atlas_rect& r = *OLD_atlas_at(i);
		int k = bitmap_of(r.atlas), side = LEGACY_side(k);
		int s = (int)std::floor((r.s1 + r.s2) / 2), t = (int)std::floor((r.t1 + r.t2) / 2);
		if (s >= side || t >= side) continue;
		if (covered_later(i, s, t)) {
			shared++;
			continue;
		}
		unsigned char m[3];
		LEGACY_marker(i, m);
		const unsigned char* p = texel(px[k], side, s, t);
		EXPECT_EQ(p[0], m[0]) << "rectangle " << i << " art " << r.art << " owner " << r.owner;
		EXPECT_EQ(p[1], m[1]) << "rectangle " << i;
		EXPECT_EQ(p[2], m[2]) << "rectangle " << i;
		EXPECT_EQ(p[3], 255) << "rectangle " << i;
		checked++;
	}
	EXPECT_GT(checked, 800);
	EXPECT_LT(shared, checked / 4) << "only the glyph grids under the faces and a few pairs share";
	// Outside every rectangle (a free texel; the mechanical horizon's bezel lies near the top):
	// magenta, see-through.
	const unsigned char* corner = texel(px[0], 512, 440, 140);
	EXPECT_EQ(corner[0], 255);
	EXPECT_EQ(corner[1], 0);
	EXPECT_EQ(corner[2], 255);
	EXPECT_EQ(corner[3], 0);
}

TEST(LegacyArt, NoMagentaInsideTheArt)
{
	for (int k = 0; k < 7; k++) {
		std::vector<unsigned char> px = LEGACY_draw(k, 0);
		int side = LEGACY_side(k);
		for (int i = 0; i < OLD_atlas_count(); i++) {
			const old_atlas_rect& r = *OLD_atlas_at(i);
			if (bitmap_of(r.atlas) != (k == 1 ? 0 : k == 3 ? 2 : k)) continue;
			int s = (int)std::floor((r.s1 + r.s2) / 2), t = (int)std::floor((r.t1 + r.t2) / 2);
			if (s >= side || t >= side) continue;
			const unsigned char* p = texel(px, side, s, t);
			EXPECT_FALSE(p[0] == 255 && p[1] == 0 && p[2] == 255) << "bitmap " << k << " rectangle " << i;
		}
	}
}

TEST(LegacyArt, LitFormsKeepTheDayAlphaAndEveryRunIsTheSame)
{
	for (int day : {0, 2}) {
		std::vector<unsigned char> a = LEGACY_draw(day, 0), lit = LEGACY_draw(day + 1, 0);
		ASSERT_EQ(a.size(), lit.size());
		size_t differ = 0;
		for (size_t i = 0; i + 3 < a.size(); i += 4) {
			ASSERT_EQ(a[i + 3], lit[i + 3]) << "bitmap " << day << " texel " << i / 4;
			differ += a[i] != lit[i] || a[i + 1] != lit[i + 1] || a[i + 2] != lit[i + 2];
		}
		EXPECT_GT(differ, 1000u) << "the lit art is lit";
	}
	for (int k = 0; k < 7; k++) {
		EXPECT_EQ(LEGACY_draw(k, 0), LEGACY_draw(k, 0)) << k;
		EXPECT_EQ(LEGACY_draw(k, 1), LEGACY_draw(k, 1)) << k;
	}
}

// The rectangles the sprites read are in the table: needles, the switch faces, the drum strip.
TEST(LegacyArt, TableHoldsWhatTheSpritesRead)
{
	struct {
		int atlas, art;
		float s1, s2, t1, t2;
	} cases[] = {
	    {OLD_AT_LINEAR, OLD_ART_NEEDLE, 88, 99, 0, 98},    {OLD_AT_LINEAR, OLD_ART_NEEDLE, 72, 88, 44, 80},
	    {OLD_AT_NEAREST, OLD_ART_HANDLE, 0, 30, 0, 30},    {OLD_AT_NEAREST, OLD_ART_HANDLE, 252, 274, 307, 329},
	    {OLD_AT_LINEAR, OLD_ART_DRUM, 246, 252, 266, 366}, {OLD_AT_BLEND, OLD_ART_GLASS, 176, 336, 0, 40},
	    {OLD_AT_LINEAR, OLD_ART_HANDLE, 187, 219, 202, 234},
	};
	for (const auto& c : cases) {
		bool found = false;
		for (int i = 0; i < OLD_atlas_count(); i++) {
			const old_atlas_rect& r = *OLD_atlas_at(i);
			found |= r.atlas == c.atlas && r.art == c.art && r.s1 == c.s1 && r.s2 == c.s2 && r.t1 == c.t1 && r.t2 == c.t2;
		}
		EXPECT_TRUE(found) << c.s1 << "," << c.t1;
	}
}
