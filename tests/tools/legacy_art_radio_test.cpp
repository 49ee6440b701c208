// The radio heads' art in the default legacy bitmaps: the reply lamp is amber although later
// lamp states cover its texels, every sprite a radio head draws has a rectangle, and the
// meaningless states of the radio kinds never hide another sprite's art.
#include <gtest/gtest.h>

#include <vector>

#include "panel/old_atlas.h"
#include "tools/legacy_art/legacy_art.h"

namespace {

const unsigned char* texel(const std::vector<unsigned char>& px, int s, int t) { return &px[((size_t)t * 512 + s) * 4]; }

bool in_table(int kind, int state)
{
	old_handle h;
	if (!OLD_handle_rect(kind, state, &h)) return false;
	for (int i = 0; i < OLD_atlas_count(); i++) {
		const old_atlas_rect& r = *OLD_atlas_at(i);
		if (r.art == OLD_ART_HANDLE && r.s1 == h.s - h.ds && r.s2 == h.s + h.ds && r.t1 == h.t - h.dt && r.t2 == h.t + h.dt)
			return true;
	}
	return false;
}

}  // namespace

TEST(LegacyRadioArt, ReplyLampIsAmberByDayAndLitByNight)
{
	std::vector<unsigned char> day = LEGACY_draw(0, 0), lit = LEGACY_draw(1, 0);
	for (int s = 161; s <= 166; s++) {
		const unsigned char* p = texel(day, s, 329);
		EXPECT_GT(p[0], 200) << s;
		EXPECT_GT(p[1], 120) << s << ": amber, not a red gear lamp";
		EXPECT_LT(p[2], 80) << s;
		EXPECT_EQ(p[3], 255);
		EXPECT_EQ(texel(lit, s, 329)[3], 255);
	}
	EXPECT_EQ(texel(day, 160, 325)[3], 0) << "a round lamp: its corners see through";
}

TEST(LegacyRadioArt, EverySpriteTheHeadsDrawHasItsRectangle)
{
	struct {
		int kind, first, last;
	} cases[] = {{211, 0, 7}, {212, 0, 7},  {231, 0, 5},   {231, 10, 15}, {474, 0, 5},  {232, 0, 3}, {233, 0, 3},
	             {234, 0, 3}, {235, 0, 4},  {236, 1, 4},   {237, 0, 4},   {238, 1, 4},  {454, 0, 4}, {239, 0, 4},
	             {240, 0, 4}, {241, 0, 4},  {475, 0, 4}};
	for (const auto& c : cases)
		for (int st = c.first; st <= c.last; st++) EXPECT_TRUE(in_table(c.kind, st)) << c.kind << " state " << st;
}

TEST(LegacyRadioArt, LaterUnusedStatesKeepEarlierSprites)
{
	// The concentric-knob transponder's mode knob at state 2 (centre 344, 337) lies under unused
	// states of the keypad heads' knob, drawn later; its pointer (white) must survive them.
	std::vector<unsigned char> day = LEGACY_draw(0, 0);
	int white = 0;
	for (int t = 328; t < 346; t++)
		for (int s = 335; s < 353; s++) {
			const unsigned char* p = texel(day, s, t);
			white += p[0] > 200 && p[1] > 200 && p[2] > 200;
		}
	EXPECT_GT(white, 4);
}
