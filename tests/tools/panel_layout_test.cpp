// The shipped panels as the aircraft generator lays them out: every slot's picture lies on the
// panel and no two slots overlap, so that each control can be reached and each face seen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/tools/support/png_read.h"
#include "tools/aircraft/acf_panels.h"

namespace {

struct box {
	float x1, y1, x2, y2;
	int kind;
};

// The slot's picture as it stands on the panel: its base picture's size times the slot size.
bool slot_box(int s, box* b)
{
	TT_image im;
	if (!TT_read_png(TT_installed_layer(veh[0].ins_type[s], 0), im)) return false;
	float hw = im.w * 0.5f * veh[0].ins_size[s], hh = im.h * 0.5f * veh[0].ins_size[s];
	*b = {veh[0].ins_x[s] - hw, veh[0].ins_y[s] - hh, veh[0].ins_x[s] + hw, veh[0].ins_y[s] + hh,
	      veh[0].ins_type[s]};
	return true;
}

TEST(ShippedPanels, SlotsLieOnThePanelWithoutOverlapping)
{
	struct { int cockpit, engines; const char* name; } panels[] = {
	    {0, 1, "trainer"}, {1, 2, "twin airliner"}, {1, 4, "airliner"}, {1, 8, "eight-engine airliner"},
	};
	for (auto p : panels) {
		std::memset((void*)&veh[0], 0, sizeof(veh_struct));
		veh[0].cockpit_type = p.cockpit;
		veh[0].num_engines = p.engines;
		ACFGEN_panel();
		std::vector<box> boxes;
		for (int s = 0; s < 300; s++) {
			if (veh[0].ins_type[s] < 0) continue;
			box b;
			ASSERT_TRUE(slot_box(s, &b)) << p.name << " kind " << veh[0].ins_type[s];
			// On the panel picture; the compass may stand on the glare shield.
			EXPECT_TRUE(b.x1 >= 0 && b.x2 <= 1024 && b.y1 >= 0 && b.y2 <= 768) << p.name << " kind " << b.kind;
			boxes.push_back(b);
		}
		for (size_t i = 0; i < boxes.size(); i++)
			for (size_t j = i + 1; j < boxes.size(); j++) {
				const box &a = boxes[i], &b = boxes[j];
				// The head-up display's elements lie one over another by design, over the view.
				if (a.kind >= 553 && a.kind <= 572 && b.kind >= 553 && b.kind <= 572) continue;
				// The engine page's gauges stand over the systems display's screen by design.
				auto page = [](int k) { return (k >= 196 && k <= 205) || (k >= 573 && k <= 582); };
				auto display = [](int k) { return k == 193 || k == 194; };
				if ((page(a.kind) && display(b.kind)) || (page(b.kind) && display(a.kind))) continue;
				bool overlap = a.x1 < b.x2 - 0.5f && b.x1 < a.x2 - 0.5f && a.y1 < b.y2 - 0.5f && b.y1 < a.y2 - 0.5f;
				EXPECT_FALSE(overlap) << p.name << ": kinds " << a.kind << " and " << b.kind << " overlap";
			}
	}
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
}

// The airliners' glass displays as a pilot reads them at 1024 x 768, where a panel unit is a
// pixel: the systems display, the map and its option buttons are drawn pixel for pixel (their
// text and legends are 4 to 6 pixels a character and blur into noise when shrunk); the engine
// page's gauges are as large as the engine columns' (their numbers and counters readable) and
// stand inside the display's screen, above its page buttons and clear of each other; the map's
// screen is large enough to hold its labels apart; the course-source knob names its positions.
TEST(ShippedPanels, GlassDisplaysAreDrawnLargeEnoughToRead)
{
	for (int engines : {2, 3, 4}) {
		std::memset((void*)&veh[0], 0, sizeof(veh_struct));
		veh[0].cockpit_type = 1;
		veh[0].num_engines = engines;
		ACFGEN_panel();
		std::string name = std::to_string(engines) + "-engine airliner";
		box display{}, knob{};
		std::vector<box> gauges;
		int maps = 0;
		for (int s = 0; s < 300; s++) {
			int k = veh[0].ins_type[s];
			float size = veh[0].ins_size[s];
			box b;
			if (k < 0 || !slot_box(s, &b)) continue;
			if (k == 194) {
				display = b;
				EXPECT_GE(size, 1.0f) << name << ": systems display";
			}
			if (k == 192) EXPECT_GE(size, 1.0f) << name << ": map option buttons";
			if (k == 25) knob = b;
			if (k >= 196 && k <= 205) {
				gauges.push_back(b);
				EXPECT_GE(size, 0.85f) << name << ": engine page gauge";
			}
			if ((k >= 185 && k <= 187) || (k >= 371 && k <= 373)) {
				maps++;
				EXPECT_EQ(size, 1.0f) << name << ": the map's origin moves by whole pixels";
				TT_image frame;
				ASSERT_TRUE(TT_read_png(TT_installed_layer(k, 1), frame));
				EXPECT_GE(frame.w / 3, 120) << name << ": map box width in pixels";
				EXPECT_GE(frame.h, 120) << name << ": map box height in pixels";
			}
		}
		EXPECT_EQ(maps, 1) << name;
		ASSERT_GT(display.x2, display.x1) << name << ": no systems display";
		EXPECT_EQ((int)gauges.size(), 2 * engines) << name;
		for (size_t i = 0; i < gauges.size(); i++) {
			const box& g = gauges[i];
			// The screen: the picture less its 4-unit bezel; the buttons' tops 62 below the centre.
			EXPECT_TRUE(g.x1 >= display.x1 + 4 && g.x2 <= display.x2 - 4 && g.y2 <= display.y2 - 4 &&
			            g.y1 >= (display.y1 + display.y2) * 0.5f - 62)
			    << name << ": engine page gauge at " << g.x1 << ".." << g.x2 << " x " << g.y1 << ".." << g.y2;
			for (size_t j = i + 1; j < gauges.size(); j++) {
				const box& h = gauges[j];
				EXPECT_FALSE(g.x1 < h.x2 - 0.5f && h.x1 < g.x2 - 0.5f && g.y1 < h.y2 - 0.5f && h.y1 < g.y2 - 0.5f)
				    << name << ": engine page gauges overlap";
			}
		}
		// The knob's legend: ink on the picture left of, above and right of the knob's own cell.
		ASSERT_GT(knob.x2, knob.x1) << name << ": no course-source knob";
		TT_image pic;
		ASSERT_TRUE(TT_read_png(TT_installed_layer(25, 0), pic));
		int cx = pic.w / 2, cy = pic.h / 2, left = 0, above = 0, right = 0;
		for (int y = 0; y < pic.h; y++)
			for (int x = 0; x < pic.w; x++) {
				if (pic.lum(x, y) < 0.7f) continue;
				if (x < cx - 16) left++;
				else if (x >= cx + 16) right++;
				else if (y >= cy + 14) above++;
			}
		EXPECT_GT(left, 10) << name << ": no legend left of the course-source knob";
		EXPECT_GT(above, 10) << name << ": no legend above the course-source knob";
		EXPECT_GT(right, 10) << name << ": no legend right of the course-source knob";
	}
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
}

}  // namespace
