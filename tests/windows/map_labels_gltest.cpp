// The map's labels on a real OpenGL context: a station's label box laid over a red symbol and a
// red line crossing it hides them in every tab, and its text reads on the box.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "framework/stg_struct.h"
#include "render/hl_map.h"
#include "render/ren_struct.h"
#include "tests/support/contrast.h"
#include "tests/windows/support/window_gl.h"
#include "world/navdb_struct.h"

namespace {

// The station, and the box its label takes by preference: below and right of it.
const float SX = 300, SY = 400;
const float BX = SX + 58.5f - 33.0f, BY = SY - 40.0f - 10.5f;
int g_colour = 66;

void draw_station_over_symbols()
{
	MAP_labels_begin({0, 0, 1024, 768}, SX, SY);
	// A red symbol and a red line where the label goes, drawn before it as the map draws them.
	plot_icon(BX + 20, BY + 10, 51, 97, 0);
	MAP_line(51, 1.0f, BX - 10, BY + 6, BX + 80, BY + 16);
	plot_nav(SX, SY, g_colour, 3, 0);
	MAP_labels_end();
}

class MapLabels : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		ASSERT_TRUE(WINGL_start("map_labels_gl", &tmp));
		ren.current_alpha = 1.0f;
		mnw.top_win = 16;
		env.mag_var = 0;
		vec_nav.assign(1, vec_nav_struct{});
		vec_nav[0].type = 3, vec_nav[0].frq = 11190, vec_nav[0].nav_name = "Pomona";
		std::snprintf(vec_nav[0].nav_id, sizeof vec_nav[0].nav_id, "%s", "IONT");
	}
	void TearDown() override
	{
		vec_nav.clear();
		mnw.top_win = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
};

}  // namespace

// Labels stand on an opaque box drawn after the symbols: "IONT 111.90" read "IQNT 111:90"
// where a symbol and a range ring showed through.
TEST_F(MapLabels, ALabelHidesTheSymbolsUnderItAndReadsOnItsBox)
{
	for (int tab = 0; tab < 6; tab++) {
		SCOPED_TRACE(tab);
		stg.mapW_tab = tab;
		int apt, obj;
		MAP_tab_colours(tab, &apt, &g_colour, &obj);
		rgb_picture p = WINGL_frame(draw_station_over_symbols, 1024, 768, -100, -100, 0, 0);
		int red = 0;
		for (int y = (int)BY + 1; y < (int)BY + 21; y++)
			for (int x = (int)BX + 1; x < (int)BX + 66; x++) {
				const unsigned char* c = p.at(x, 767 - y);
				red += c[0] > c[1] + 40 && c[0] > c[2] + 40;
			}
		EXPECT_EQ(red, 0) << "red pixels of the symbol or the line inside the label box";
		EXPECT_GE(CONTRAST_of_text(p, (int)BX + 2, 767 - (int)BY - 19, (int)BX + 64, 767 - (int)BY - 2), 3.0);
		if (const char* keep = getenv("VL_KEEP_PICTURES"))
			write_png(std::string(keep) + "/map_label_tab" + std::to_string(tab) + ".png", p);
	}
}
