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
	// The overlay's menu pass: the dark panel, then the menu.
	void compare(const char* name)
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(0.3f, 0.45f, 0.6f, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_pulse_colors(0.0f);  // the highlight grey of the frame driver, at its mid pulse
		OGL_grayrect(2, 444, 1022, 747, 0.5f);
		plot_atc_options(0);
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

}  // namespace
