// The ATC menu drawn over the view on a real OpenGL context, compared with its reviewed
// pictures in tests/fixtures/atc (VL_WRITE_REFERENCES=1 writes them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "support/atc_fixture.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/gl_picture.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/support/reference_picture.h"

namespace {

class MenuPicture : public AtcTest {
protected:
	std::string tmp;
	void SetUp() override
	{
		AtcTest::SetUp();
		KITGL_use_kit_texts();
		ASSERT_TRUE(KITGL_open_screen("atc_menu_gl", &tmp));
		mnw.y_off = 0;
		mnw.mx = mnw.my = -100;
		atc.menu_up = 1;
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
		AtcTest::TearDown();
	}
	// The overlay's menu pass over a plain view.
	void draw(float r, float g, float b)
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(r, g, b, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_pulse_colors(0.0f);  // the highlight grey of the frame driver, at its mid pulse
		plot_atc_options(0);
	}
	int brightness(int x, int y)
	{
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return p[0] + p[1] + p[2];
	}
	void compare(const char* name)
	{
		draw(0.3f, 0.45f, 0.6f);
		REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/atc/" + name + ".png",
		                   GL_read_picture(0, 0, 1024, 768));
	}
};

TEST_F(MenuPicture, MainPageOnTheGroundWithAPlanToPickUp)
{
	fpl.onfile = 1;
	mnw.mx = 10, mnw.my = 737 - 50 + 3;  // the mouse on row 5
	compare("menu_main");
}

TEST_F(MenuPicture, ListPageOfAirports)
{
	atc.menu_level = 3;
	for (int i = 0; i < 40; i++) {
		vec_apt.push_back(vec_apt[APT_TOWERED]);
		vec_apt.back().apt_name = "Field number " + std::to_string(i) + " of a long list of fields";
	}
	mnw.mx = 5 + 170 + 10, mnw.my = 737 - 30 + 3;  // the mouse on column 1, row 3
	compare("menu_airports");
}

// The menu's rows stand on its own solid box, whatever the view under them shows (the HUD, a
// runway inset); beside the box the view stays in sight.
TEST_F(MenuPicture, RowsStandOnASolidBoxAndTheViewShowsBesideIt)
{
	struct page {
		int level, entries;
		int beside[2];  // a point of the view right of the menu
	} pages[] = {{0, 0, {1000, 740}}, {3, 40, {1000, 600}}};
	for (const page& p : pages) {
		atc.menu_level = p.level;
		for (int i = 0; i < p.entries; i++) vec_apt.push_back(vec_apt[APT_TOWERED]);
		draw(1, 1, 1);
		for (int y : {746, 720, 700}) EXPECT_LT(brightness(3, y), 60) << "level " << p.level << ", left of row at y " << y;
		EXPECT_EQ(brightness(p.beside[0], p.beside[1]), 765) << "level " << p.level << ": the view beside the menu";
	}
}

}  // namespace
