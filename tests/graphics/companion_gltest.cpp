// What the companion programs draw differently, on a real OpenGL context: the splash shows the
// banner alone, the end-of-frame colour is plain opaque white, and the background texture is
// always the scratch image with the centre look of view 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

const int every_kind[] = {APP_VOLARIN, APP_CRAFTFORGE, APP_TERRAFORGE, APP_PREPDESK,
                          APP_WINGSHAPER};

class CompanionGL : public ::testing::Test {
protected:
	int saved_kind = APP_VOLARIN;
	void SetUp() override
	{
		saved_kind = app_kind;
		app_path = GFXT_reset_drawing_state("companion_gl");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		app_kind = saved_kind;
		plot_init_lights = 0;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
	}
	// The splash region holding the three lines of the simulator (x 20 to 300, y 100 to 200).
	// The software renderer keeps the back buffer over the swap (its front buffer reads black
	// under Xvfb), so the frame just drawn is read from there.
	std::vector<unsigned char> splash_lines()
	{
		std::vector<unsigned char> px(280 * 100 * 4);
		glReadBuffer(GL_BACK);
		glReadPixels(20, 100, 280, 100, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		return px;
	}
};

TEST_F(CompanionGL, SplashShowsTheSimulatorsLinesOnlyInTheSimulator)
{
	ASSERT_EQ(OGL_texbmp(-100, 468, -110, "interface.png"), 1);
	plot_init_lights = 1;
	for (int kind : every_kind) {
		SCOPED_TRACE(kind);
		app_kind = kind;
		stl.text[385] = stl.text[406] = stl.text[407] = "";
		MACIBM_showinit("Loading");
		std::vector<unsigned char> without = splash_lines();
		stl.text[385] = "MMMMMMMMMM";
		stl.text[406] = "WWWWWWWWWW";
		stl.text[407] = "HHHHHHHHHH";
		MACIBM_showinit("Loading");
		std::vector<unsigned char> with = splash_lines();
		EXPECT_EQ(without != with, kind == APP_VOLARIN);
	}
	stl.text[385] = stl.text[406] = stl.text[407] = "";
	EXPECT_TRUE(GFXT_alerts().empty());
}

TEST_F(CompanionGL, EndOfFrameColourIsPlainWhiteInTheCompanions)
{
	for (int kind : every_kind) {
		SCOPED_TRACE(kind);
		app_kind = kind;
		ren.current_alpha = 0.5f;
		ren.night_vision_on = 1;
		OGL_sbuf();
		float c[4];
		glGetFloatv(GL_CURRENT_COLOR, c);
		const float sim[4] = {0, 1, 0, 0.5f}, white[4] = {1, 1, 1, 1};
		const float* want = kind == APP_VOLARIN ? sim : white;
		for (int k = 0; k < 4; k++) EXPECT_NEAR(c[k], want[k], 1e-3f) << "component " << k;
	}
}

TEST_F(CompanionGL, BackgroundTextureIsTheScratchImageWithViewZeroInTheCompanions)
{
	std::vector<unsigned char> cockpit(1024 * 1024 * 4);
	for (size_t p = 0; p < cockpit.size(); p += 4) cockpit[p] = 200, cockpit[p + 3] = 255;
	unsigned char* saved[9];
	for (int k = 0; k < 9; k++) saved[k] = cockpit_array[k], cockpit_array[k] = cockpit.data();
	for (int k = 0; k < 9; k++) mnw.look_up_CTR[k] = 10.0f * k;
	ren.view_type_act = 1508;  // cockpit image 2
	for (int kind : every_kind) {
		SCOPED_TRACE(kind);
		app_kind = kind;
		OGL_init_scratch();
		for (size_t p = 0; p < 1024 * 1024 * 4; p += 4)
			scratch_array[p] = 0, scratch_array[p + 1] = 0, scratch_array[p + 2] = 150,
			scratch_array[p + 3] = 255;
		mnw.top_win = 0;
		mnw.look_up = -1;
		MACIBM_update_back_texes();
		EXPECT_EQ(mnw.look_up_mode, 1);
		EXPECT_EQ(mnw.look_up, kind == APP_VOLARIN ? 20.0f : 0.0f);
		std::vector<unsigned char> tex(1024 * 1024 * 4);
		glBindTexture(GL_TEXTURE_2D, 480);
		glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.data());
		if (kind == APP_VOLARIN) {
			EXPECT_EQ(tex[0], 200);
			EXPECT_EQ(tex[2], 0);
		} else {
			EXPECT_EQ(tex[0], 0);
			EXPECT_EQ(tex[2], 150);
		}
	}
	for (int k = 0; k < 9; k++) cockpit_array[k] = saved[k];
	ren.view_type_act = 0;
}

}  // namespace
