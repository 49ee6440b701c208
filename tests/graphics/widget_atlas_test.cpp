// Every atlas rectangle the widgets cut their art from lies inside one element that the
// interface-art generator draws, so no widget samples empty or foreign texels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/HL_BTN.h"
#include "tools/interface_art/atlas_art.h"

namespace {

struct sampled {
	const char* what;
	int s_from, s_to, t_from, t_to;  // texel edges, as the widgets' texture coordinates
};

const sampled widget_rects[] = {
    {"tab current", 204, 302, 486, 512},    {"tab other", 204, 302, 459, 485},
    {"radio box", 83, 101, 123, 141},       {"radio mark", 83, 101, 142, 160},
    {"check box", 139, 157, 178, 196},      {"check mark", 139, 157, 197, 215},
    {"digit down", 83, 97, 178, 196},       {"digit up", 83, 97, 197, 215},
    {"scroll up", 83, 101, 266, 288},       {"scroll handle", 83, 101, 239, 265},
    {"scroll down", 83, 101, 216, 238},     {"slider handle", 262, 282, 267, 289},
    {"map disc", 178, 234, 161, 217},       {"zoom out", 210, 240, 106, 124},
    {"zoom in", 241, 271, 106, 124},        {"file field folder", 208, 234, 133, 159},
    {"scroll trough", 102, 122, 248, 288},  {"close box", 120, 138, 178, 196},
    {"close box pressed", 120, 138, 197, 215},
    {"action button", 304, 356, 486, 512},  {"action button pressed", 304, 356, 459, 485},
    {"slider trough", 240, 305, 242, 266},  {"slider fill", 289, 305, 219, 235},
    {"field box", 262, 313, 133, 159},      {"pop-up box", 357, 425, 487, 512},
    {"folder icon", 57, 69, 160, 172},        {"aircraft icon", 57, 69, 48, 60},
    {"airfoil icon", 57, 69, 62, 74},       {"tile icon", 57, 69, 76, 88},
    {"weapon icon", 57, 69, 90, 102},       {"situation icon", 57, 69, 104, 116},
    {"replay icon", 57, 69, 118, 130},      {"flight plan icon", 57, 69, 132, 144},
    {"object icon", 57, 69, 146, 158},      {"list panel", 1, 69, 289, 357},
    {"editor box closed", 157, 175, 133, 153}, {"editor box open", 157, 175, 156, 176},
    {"panel hidden", 468, 486, 128, 148},   {"panel shown", 468, 486, 151, 171},
    {"folder up", 468, 486, 82, 102},       {"folder up pressed", 468, 486, 105, 125},
    {"folder up greyed", 468, 486, 59, 79},
};

TEST(WidgetAtlas, EveryWidgetRectangleIsInsideOneDrawnElement)
{
	for (const sampled& w : widget_rects) {
		std::string found;
		for (int k = 0; k < ATLAS_count() && found.empty(); k++) {
			const atlas_rect* r = ATLAS_rect(k);
			if (w.s_from >= r->s0 && w.s_to <= r->s1 && w.t_from >= r->t0 && w.t_to <= r->t1)
				found = r->name;
		}
		EXPECT_FALSE(found.empty()) << w.what;
	}
}

// The map's symbols: each rectangle the map cuts a sprite from is one drawn element of its own.
TEST(WidgetAtlas, EveryMapSymbolHasItsOwnElementAndTheAtlasIsTheSameEveryTime)
{
	const sampled map_rects[] = {
	    {"fix", 378, 392, 220, 236},          {"airport dot", 378, 392, 238, 254},
	    {"NDB", 378, 392, 256, 272},          {"small VOR", 378, 392, 274, 290},
	    {"object", 396, 410, 220, 236},       {"glide slope", 396, 410, 238, 254},
	    {"marker", 396, 410, 256, 272},       {"object kind 5", 414, 428, 238, 254},
	    {"aircraft", 414, 428, 256, 272},     {"object kind 6", 432, 446, 220, 236},
	    {"object kind 8", 432, 446, 238, 254}, {"object kind 2", 432, 446, 256, 272},
	    {"fire", 450, 464, 220, 236},         {"platform", 450, 464, 238, 254},
	    {"sea structure", 450, 464, 256, 272}, {"DME", 450, 464, 274, 290},
	    {"compass rose", 306, 377, 219, 290}, {"carrier", 467, 482, 238, 289},
	    {"frigate", 485, 500, 238, 289}};
	for (const sampled& m : map_rects) {
		int found = 0;
		for (int k = 0; k < ATLAS_count(); k++) {
			const atlas_rect* r = ATLAS_rect(k);
			if (m.s_from == r->s0 && m.s_to == r->s1 && m.t_from == r->t0 && m.t_to == r->t1) {
				found++;
				EXPECT_FALSE(r->shared) << m.what;
			}
		}
		EXPECT_EQ(found, 1) << m.what;
	}
	std::vector<unsigned char> a((size_t)ATLAS_SIZE * ATLAS_SIZE * 4), b(a.size(), 7);
	ATLAS_draw(a.data());
	ATLAS_draw(b.data());
	EXPECT_TRUE(a == b);
}

// The file list's icons, where the list cuts them (s 57 to 69 from each kind's row): every texel
// of the whole atlas there is the icon's own, so no glyph cell or other element drawn over it
// turns the mark into something else (the folder's once showed the glyphs ':(').
TEST(WidgetAtlas, TheFileListIconsShowWholeInTheAtlas)
{
	std::vector<unsigned char> whole((size_t)ATLAS_SIZE * ATLAS_SIZE * 4), alone(whole.size());
	ATLAS_draw(whole.data());
	int icons = 0;
	for (int kind = 0; kind < 20; kind++) {
		const int row = BTN_file_icon_row(kind);
		if (row < 0) continue;
		icons++;
		SCOPED_TRACE("kind " + std::to_string(kind));
		int element = -1;
		for (int k = 0; k < ATLAS_count(); k++) {
			const atlas_rect* r = ATLAS_rect(k);
			if (r->s0 == 57 && r->s1 == 69 && r->t0 == row && r->t1 == row + 12) element = k;
		}
		ASSERT_GE(element, 0) << "an element drawn where the list cuts the icon";
		std::fill(alone.begin(), alone.end(), 0);
		ATLAS_draw_element(element, alone.data());
		int differ = 0, ink = 0;
		for (int t = row; t < row + 12; t++)
			for (int s = 57; s < 69; s++) {
				const size_t at = 4 * ((size_t)t * ATLAS_SIZE + s);
				if (alone[at + 3]) ink++;
				if (std::memcmp(&whole[at], &alone[at], 4) != 0) differ++;
			}
		EXPECT_GT(ink, 12);
		EXPECT_EQ(differ, 0) << "texels of the icon covered by another element";
	}
	EXPECT_EQ(icons, 9);
}

}  // namespace
