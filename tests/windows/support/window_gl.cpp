/*
 * Sets the shared mouse and window state in mnw, runs one draw routine on a cleared frame, and
 * reads the pixels back to be counted or compared. WINGL_start must succeed first, since drawing
 * needs its context.
 */
#include "tests/windows/support/window_gl.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/support/gl_picture.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/support/reference_picture.h"

bool WINGL_start(const char* folder, std::string* dir)
{
	if (!KITGL_open_screen(folder, dir)) return false;
	mnw.win_x = mnw.win_y = 0;
	mnw.menu_up = -1;
	mnw.mouse_clicked = mnw.now_dragging = 0;
	mnw.mx = mnw.my = -100;
	return true;
}

rgb_picture WINGL_frame(void (*draw)(), float dx, float dy, float x, float y, int click, int drag)
{
	mnw.win_dx = dx, mnw.win_dy = dy;
	mnw.mx = x, mnw.my = y;
	mnw.mouse_clicked = click, mnw.now_dragging = drag;
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	draw();
	// The press lasts one frame; the window size and mouse position stay set for later code.
	mnw.mouse_clicked = mnw.now_dragging = 0;
	return GL_read_picture(0, 0, 1024, 768);
}

int WINGL_text_pixels(const rgb_picture& p, int x1, int y1, int x2, int y2)
{
	int n = 0;
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++) {
			// Window y counts up from the bottom, picture rows down from the top: y 0 is row 767.
			const unsigned char* c = p.at(x, 767 - y);
			n += c[0] > 150 || c[1] > 150 || c[2] > 150;
		}
	return n;
}

void WINGL_expect_reference(const rgb_picture& p, const std::string& name)
{
	// Written before the comparison, so the full-size picture is kept even when that fails.
	if (const char* keep = getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/" + name + ".png", p);
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/windows/" + name + ".png", half_size(p));
}
