// Every atlas rectangle the widgets cut their art from lies inside one element that the
// interface-art generator draws, so no widget samples empty or foreign texels.
#include <gtest/gtest.h>

#include <string>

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
    {"folder icon", 57, 69, 34, 46},        {"aircraft icon", 57, 69, 48, 60},
    {"airfoil icon", 57, 69, 62, 74},       {"tile icon", 57, 69, 76, 88},
    {"weapon icon", 57, 69, 90, 102},       {"situation icon", 57, 69, 104, 116},
    {"replay icon", 57, 69, 118, 130},      {"flight plan icon", 57, 69, 132, 144},
    {"object icon", 57, 69, 146, 158},      {"list panel", 1, 69, 289, 357},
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

}  // namespace
