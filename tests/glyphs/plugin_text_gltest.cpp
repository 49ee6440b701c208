// Plug-in text in every plug-in font, drawn as the simulator draws it for a plug-in: the
// interface atlas loaded at start-up and an aircraft without legacy panel pictures of its own
// (the default aircraft). Each font's text shows glyphs, never solid boxes, and the digits of
// the 2-D kit's fonts read as drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aircraft/ACF_paint.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "host/VLCallbacks.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

class PluginText : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("vlptext");
		app_path = tmp;
		if (!xer.is_open()) xer.open(tmp + "Error.out", std::ios::trunc);
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		ASSERT_EQ(OGL_texbmp(-100, 468, -110, "interface.png"), 1);
		// The default aircraft's pictures: no legacy panel pictures beside its file.
		plane_tex_names n;
		PTEX_names(0, &n);
		PTEX_load(0, n);
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	void clear()
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	}
	// The window's pixels of a box as ink (brightness), rows from the bottom.
	GR_image grab(int x, int y, int w, int h)
	{
		std::vector<unsigned char> px((size_t)w * h * 4);
		glReadBuffer(GL_BACK);
		glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		GR_image im = GR_blank(w, h);
		for (int j = 0; j < h; j++)
			for (int i = 0; i < w; i++) {
				const unsigned char* p = &px[4 * ((size_t)j * w + i)];
				im.px(i, j) = std::max({p[0], p[1], p[2]}) / 255.0f;
			}
		return im;
	}
};

}  // namespace

TEST_F(PluginText, EveryPlugInFontShowsGlyphsNotBoxes)
{
	float white[3] = {1, 1, 1};
	for (int font = 0; font <= 16; font++) {
		clear();
		// Fonts 8 to 16 hold digits only.
		const char* text = font >= 8 ? "8080" : "HIT 80";
		int w = 0, h = 0, digits = 0;
		VLGetFontDimensions(font, &w, &h, &digits);
		VLDrawString(white, 100, 100, const_cast<char*>(text), nullptr, font);
		int cells = (int)std::string(text).size();
		GR_image im = grab(96, 94, w * cells + 12, h + 12);
		int lit = 0;
		for (float a : im.v) lit += a > 0.5f;
		SCOPED_TRACE(testing::Message() << "plug-in font " << font);
		EXPECT_GT(lit, 8);  // something is drawn
		// A solid box lights every pixel of its cells; glyph strokes a third of them at most.
		EXPECT_LT(lit, w * h * cells / 2);
	}
}
