// How well the widgets' texts read, measured on the drawn pixels of a window on a real OpenGL
// context with the installed interface sheet: the window's title, the labels of the tabs not
// shown, a pop-up button's choice, and a help bubble over a bright control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/support/contrast.h"
#include "tests/windows/support/window_gl.h"

namespace {

int g_tab = 0, g_choice = 0;

void draw_window()
{
	BTN_fillwin(1, 1);
	BTN_tab(0, 0, &g_tab, "General");
	BTN_tab(1, 0, &g_tab, "Engines 1");
	BTN_tab(2, 0, &g_tab, "Structure");
	BTN_textlist(300, 400, &g_choice, "always working-clear-failed", "oil pump 1|");
	BTN_action(300, 300, 0, 0, "repair all");
}

class WidgetContrast : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		ASSERT_TRUE(WINGL_start("widget_contrast_gl", &tmp));
		ren.current_alpha = 1.0f;
		mnw.top_win = 7;
		stl.win_name = "Equipment Failures";
		g_tab = 0, g_choice = 0;
	}
	void TearDown() override
	{
		mnw.top_win = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
};

// The box of a recorded text's glyph cells, picture rows from the top; false when not drawn.
bool text_box(const std::string& text, int h, int box[4])
{
	for (const glr_text& t : GLR_texts()) {
		if (t.text != text || t.cells.empty()) continue;
		float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
		for (size_t i = 0; i + 3 < t.cells.size(); i += 4) {
			x0 = std::min(x0, t.cells[i]), y0 = std::min(y0, t.cells[i + 1]);
			x1 = std::max(x1, t.cells[i] + t.cells[i + 2]), y1 = std::max(y1, t.cells[i + 1] + t.cells[i + 3]);
		}
		box[0] = (int)x0, box[1] = h - (int)y1, box[2] = (int)x1 - 1, box[3] = h - 1 - (int)y0;
		return true;
	}
	return false;
}

}  // namespace

// Titles, the other tabs' labels and a pop-up button's text read at least 3 : 1 on what they
// stand on; they were 2.65, 1.8 and 2.0.
TEST_F(WidgetContrast, TitlesTabsAndPopUpTextsReadAtThreeToOne)
{
	GLR_text_record_start();
	rgb_picture p = WINGL_frame(draw_window, 1009, 756, -100, -100, 0, 0);
	GLR_text_record_stop();
	if (const char* keep = getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/widget_contrast.png", p);
	for (const char* text : {"Equipment Failures", "Engines 1", "Structure", "always working", "General", "repair all"}) {
		SCOPED_TRACE(text);
		int b[4];
		ASSERT_TRUE(text_box(text, p.h, b));
		EXPECT_GE(CONTRAST_of_text(p, b[0], b[1], b[2], b[3]), 3.0);
	}
}

// A help bubble hides what lies under it: its text stood on a see-through panel. Drawn over a
// red and over a blue picture, the bubble's pixels are the same.
int g_under = 51;
void draw_bubble()
{
	OGL_fillrect(g_under, 1.0f, 0, 0, 1024, 768);
	stl.help_message = "The share of the fuel held in this tank.";
	mnw.real_time = 10.0f, mnw.m_move_time = 0.0f;
	MNW_draw_help_bubble();
}

TEST_F(WidgetContrast, HelpBubbleIsOpaque)
{
	float X, Y, w, h;
	MNW_help_bubble("The share of the fuel held in this tank.", 400, 400, 0, 0, &X, &Y, &w, &h);
	g_under = 51;
	rgb_picture red = WINGL_frame(draw_bubble, 1024, 768, 400, 400, 0, 0);
	g_under = 53;
	rgb_picture blue = WINGL_frame(draw_bubble, 1024, 768, 400, 400, 0, 0);
	int differ = 0, inside = 0;
	for (int y = (int)Y; y < (int)(Y + h); y++)
		for (int x = (int)X; x < (int)(X + w); x++, inside++)
			differ += !std::equal(red.at(x, 767 - y), red.at(x, 767 - y) + 3, blue.at(x, 767 - y));
	EXPECT_GT(inside, 100);
	EXPECT_EQ(differ, 0) << "pixels of the bubble show what lies under it";
	stl.help_message.clear();
}
