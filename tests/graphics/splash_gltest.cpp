// The start-up splash on a real OpenGL context: where the driver shows a part of the back
// buffer without a swap, a frame after the first draws only the band along the foot again; the
// back buffer must then hold exactly the frame a full drawing gives, and anything the frame
// depends on outside the band brings the full drawing back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/text_layout.h"

namespace {

class SplashGL : public ::testing::Test {
protected:
	int saved_kind = APP_VOLARIN;
	void SetUp() override
	{
		saved_kind = app_kind;
		app_kind = APP_VOLARIN;
		app_path = GFXT_reset_drawing_state("splash_gl");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		ASSERT_EQ(OGL_texbmp(-100, 468, -110, "interface.png"), 1);
		OGL_colors_from_interface(scratch_array);
		stl.text[385] = "MMMMMMMMMM";
		stl.text[406] = "WWWWWWWWWW";
		stl.text[407] = "HHHHHHHHHH";
		plot_init_lights = 1;
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		app_kind = saved_kind;
		plot_init_lights = 0;
		stl.text[385] = stl.text[406] = stl.text[407] = "";
	}
	// The whole back buffer (the software renderer's front buffer reads black under Xvfb).
	static std::vector<unsigned char> back_buffer()
	{
		std::vector<unsigned char> px(1024 * 768 * 4);
		glReadBuffer(GL_BACK);
		glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		return px;
	}
	// Past 100 frames the progress bar stays full: frames with the same line are alike.
	static void fill_the_bar()
	{
		for (int i = 0; i < 101; i++) MACIBM_showinit("");
	}
};

// The band drawn on the last frame gives the same pixels as the frame drawn in full, on the
// start-up screen and over a window (whose fill is the whole window's), as the progress line
// and a text in the box change, growing past the box or shrinking back into it.
TEST_F(SplashGL, FrameDrawnInTheBandEqualsTheFrameDrawnInFull)
{
	const std::string wide(70, 'W'), narrow = "NNNNNNNN";
	struct change {
		std::string kept, now;
	};
	const change texts[] = {{"MMMMMMMMMM", narrow}, {wide, narrow}, {narrow, wide}};
	for (int top : {-1, 2}) {
		for (const change& c : texts) {
			SCOPED_TRACE(std::to_string(top) + " " + c.kept + " -> " + c.now);
			mnw.top_win = top;
			stl.text[385] = c.kept;
			fill_the_bar();
			stl.text[385] = c.now;
			int band0 = MACIBM_splash_band_frames();
			MACIBM_showinit("Will read nav data.");
			std::vector<unsigned char> in_band = back_buffer();
			if (SYS_CanShowBackRect()) EXPECT_EQ(MACIBM_splash_band_frames(), band0 + 1);
			// A swap leaves the back buffer undefined: the next frame is drawn in full.
			SYS_SwapBuffers();
			int band1 = MACIBM_splash_band_frames();
			MACIBM_showinit("Will read nav data.");
			EXPECT_EQ(MACIBM_splash_band_frames(), band1);
			EXPECT_TRUE(in_band == back_buffer());
		}
	}
	EXPECT_TRUE(GFXT_alerts().empty());
}

// What the frame shows outside the band changes between two frames: the second is drawn in
// full, so the top of the window shows the new colour and not the kept one.
TEST_F(SplashGL, ChangeOutsideTheBandDrawsTheFrameInFull)
{
	mnw.top_win = 2;  // the window's area filled with interface colour 28
	MACIBM_showinit("one");
	MACIBM_showinit("two");
	float kept[3] = {col_rgb[28][0], col_rgb[28][1], col_rgb[28][2]};
	col_rgb[28][0] = 1.0f, col_rgb[28][1] = 0.0f, col_rgb[28][2] = 0.0f;
	int band0 = MACIBM_splash_band_frames();
	MACIBM_showinit("three");
	EXPECT_EQ(MACIBM_splash_band_frames(), band0);
	unsigned char top[4] = {0, 0, 0, 0};
	glReadBuffer(GL_BACK);
	glReadPixels(900, 740, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, top);
	EXPECT_EQ(top[0], 255);
	EXPECT_EQ(top[1], 0);
	EXPECT_EQ(top[2], 0);
	for (int c = 0; c < 3; c++) col_rgb[28][c] = kept[c];
	// With the colour back, the next frame draws in full again, then the band alone.
	MACIBM_showinit("four");
	MACIBM_showinit("five");
	if (SYS_CanShowBackRect()) EXPECT_EQ(MACIBM_splash_band_frames(), band0 + 1);
}

// The texts of the splash stay inside its box and clear of each other, the loading line too:
// wrapped at the box's width it goes down a line at a time, and a long one (a bitmap's path)
// once ran past the box's foot. Such a line is cut where its last line still fits and ends in
// "..." to show it.
TEST_F(SplashGL, EveryTextStaysInsideTheBoxAndClearOfTheOthers)
{
	ASSERT_TRUE(TL_read_font_ink(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	stl.text[385] = "Loading the aircraft and the scenery...";
	stl.text[406] = "Hold the mouse over any control to see what it does.";
	stl.text[407] = "The settings windows are in the menus at the top of the screen.";
	const std::string path = "Loading bitmap Resources/bitmaps/cockpit/radios/GPS FMS/FMS_small-2.png.";
	const std::string lines[] = {"Will init sound.", path, path + " " + path + " " + path + " " + path};
	// The box's inside: its frame spans x 10 to 320 and y 31 to 237, its border 3 units.
	const tl_box inside = {13, 34, 317, 234};
	for (const std::string& line : lines) {
		SCOPED_TRACE(line);
		mnw.top_win = -1;
		mnw.win_dx = 1024, mnw.win_dy = 768;  // the texts' window: the screen
		SYS_SwapBuffers();  // the frame is drawn in full, each text once
		GLR_text_record_start();
		MACIBM_showinit(line);
		GLR_text_record_stop();
		const std::vector<glr_text>& texts = GLR_texts();
		ASSERT_EQ(texts.size(), 5u);
		const std::string shown = texts.back().text;
		if (line.size() < 100) {
			EXPECT_EQ(shown, line) << "a line that fits is whole";
		} else {
			EXPECT_EQ(shown.substr(shown.size() - 3), "...") << "a cut line shows it was cut";
		}
		for (const glr_text& t : texts)
			for (const tl_box& g : TL_ink_of(t))
				EXPECT_TRUE(g.x0 >= inside.x0 && g.x1 <= inside.x1 && g.y0 >= inside.y0 && g.y1 <= inside.y1)
				    << "\"" << t.text << "\" has ink at (" << g.x0 << ", " << g.y0 << ") to (" << g.x1 << ", " << g.y1 << ")";
		std::string all;
		for (const std::string& p : TL_problems(texts, "", nullptr)) all += p + "\n";
		EXPECT_TRUE(all.empty()) << all;
	}
}

}  // namespace
