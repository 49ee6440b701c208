// The shipped panels as the aircraft generator lays them out: every slot's picture lies on the
// panel and no two slots overlap, so that each control can be reached and each face seen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

}  // namespace
