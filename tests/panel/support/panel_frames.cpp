// Working a panel drawn in a real window (see panel_frames.h).
#include "tests/panel/support/panel_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/reference_picture.h"
#include "tools/common/png_write.h"

void PWIN_frame()
{
	// Cleared before the pump, so these flags tell only of events that arrive in this frame.
	mnw.mouse_clicked = mnw.mouse_lifted = 0;
	MACIBM_pump_messages();
	mnw.real_time += 1.0f / 30.0f;
	MNW_mouse_timing();
	// Reset before drawing, so whatever cursor is set afterwards was chosen by this frame.
	mnw.cursor_type = 0;
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	OGL_plot_background();
	APPLICATION_update_panel();
	glFinish();
}

void PWIN_powered_avionics()
{
	stg.battery = stg.avionics = 1;
	// By reference, so the records themselves are switched on and not copies.
	for (int& p : nav.power) p = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	mnw.prd_FM = 0.05f;
	mnw.totl_time = 100.0f;
}

int PWIN_slot_of(std::initializer_list<int> kinds)
{
	// Slots are the outer loop, so the lowest slot wins whatever the order of kinds: for {5, 9},
	// slot 3 holding 9 beats slot 8 holding 5.
	for (int s = 0; s < 300; s++)
		for (int k : kinds)
			if (veh[0].ins_type[s] == k) return s;
	return -1;
}

int PWIN_slot_of(int kind) { return PWIN_slot_of({kind}); }

void PWIN_click(int slot, float dx, float dy)
{
	// An offset of 10 on a slot of size 1.5 moves the point 15 pixels; the slot must be a real
	// index, not the -1 of a failed search.
	float x = veh[0].ins_x[slot] + dx * veh[0].ins_size[slot];
	float y = veh[0].ins_y[slot] + dy * veh[0].ins_size[slot];
	int X = (int)std::lround(x), Y = (int)std::lround(PANEL_H - y);  // the window system counts rows from the top
	SYS_InjectMouseMove(X, Y);
	SYS_InjectMouseButton(X, Y, 1, 0);
	PWIN_frame();
	// The release goes in after a frame has been drawn, so the panel sees the button down before
	// it sees it let go.
	SYS_InjectMouseButton(X, Y, 0, 0);
	PWIN_frame();
}

std::vector<unsigned char> PWIN_grab_window()
{
	std::vector<unsigned char> p((size_t)PANEL_W * PANEL_H * 4);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, PANEL_W, PANEL_H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	return p;
}

rgb_picture PWIN_grab(int x, int y, int w, int h)
{
	std::vector<unsigned char> p((size_t)w * h * 4);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	rgb_picture r;
	r.w = w, r.h = h, r.rgb.resize((size_t)w * h * 3);
	// OpenGL hands over the bottom row first, so with h 4 picture row 0 is taken from buffer row
	// 3; alpha is dropped.
	for (int row = 0; row < h; row++)
		for (int col = 0; col < w; col++)
			for (int c = 0; c < 3; c++)
				r.rgb[((size_t)row * w + col) * 3 + c] = p[((size_t)(h - 1 - row) * w + col) * 4 + c];
	return r;
}

rgb_picture PWIN_grab_slot(int kind, int hw, int hh)
{
	int s = PWIN_slot_of(kind);
	int x = (int)std::lround(veh[0].ins_x[s]) - hw, y = (int)std::lround(veh[0].ins_y[s]) - hh;
	return PWIN_grab(x, y, 2 * hw, 2 * hh);
}

void PWIN_expect_reviewed(const std::string& name, const rgb_picture& p)
{
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/" + name + ".png", p);
}

// The region's block means, RGB, rows from the bottom as the references keep them.
static std::vector<unsigned char> PWIN_block_means(const std::vector<unsigned char>& shot, const PWIN_region& r, int block)
{
	// Whole blocks only: a region 100 wide with blocks of 8 gives 12, and the last 4 columns are
	// left out.
	int rw = r.w / block, rh = r.h / block;
	std::vector<unsigned char> small((size_t)rw * rh * 3);
	for (int by = 0; by < rh; by++)
		for (int bx = 0; bx < rw; bx++)
			for (int c = 0; c < 3; c++) {
				int sum = 0;
				// Rows are stepped by PANEL_W, so shot has to be the whole window and r has to lie
				// inside it.
				for (int y = 0; y < block; y++)
					for (int x = 0; x < block; x++)
						sum += shot[((size_t)(r.y + by * block + y) * PANEL_W + r.x + bx * block + x) * 4 + c];
				small[((size_t)by * rw + bx) * 3 + c] = (unsigned char)(sum / (block * block));
			}
	return small;
}

void PWIN_expect_blocks(const std::string& name, const std::vector<unsigned char>& shot, const PWIN_region& r,
                        int block, int max_far)
{
	int rw = r.w / block, rh = r.h / block;
	std::vector<unsigned char> small = PWIN_block_means(shot, r, block);
	// Written before the reference is opened, so a first reference can be made while none exists.
	if (const char* to = std::getenv("VL_PANEL_SHOT")) {
		TOOL_write_png(std::string(to) + "/" + name + ".png", shot.data(), PANEL_W, PANEL_H);
		std::ofstream out(std::string(to) + "/" + name + ".ppm", std::ios::binary);
		out << "P6\n" << rw << " " << rh << "\n255\n";
		out.write((const char*)small.data(), (std::streamsize)small.size());
	}
	std::string ref = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/" + name + ".ppm";
	std::ifstream in(ref, std::ios::binary);
	ASSERT_TRUE(in.good()) << ref;
	std::string magic;
	int w = 0, h = 0, maxv = 0;
	in >> magic >> w >> h >> maxv;
	// Takes just the one newline after 255; skipping whitespace instead could swallow leading
	// pixel bytes of value 10 or 32.
	in.get();
	ASSERT_EQ(magic, "P6");
	ASSERT_EQ(w, rw);
	ASSERT_EQ(h, rh);
	std::vector<unsigned char> want(small.size());
	in.read((char*)want.data(), (std::streamsize)want.size());
	ASSERT_EQ(in.gcount(), (std::streamsize)want.size());
	// Software rendering may differ by a little at edges: a small mean difference, and few
	// blocks far off (a missing instrument or a moved one changes whole blocks).
	double total = 0.0;
	int far_off = 0;
	// The loop runs over colour values, not blocks: a block far off in red, green and blue adds 3
	// to far_off.
	for (size_t i = 0; i < want.size(); i++) {
		int d = std::abs((int)want[i] - (int)small[i]);
		total += d;
		far_off += d > 48;
	}
	EXPECT_LT(total / (double)want.size(), 3.0) << name;
	EXPECT_LT(far_off, max_far) << name;
}
