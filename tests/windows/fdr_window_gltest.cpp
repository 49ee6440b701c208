// The flight data recorder window on a real OpenGL context, one call of its routine a frame with
// a scripted mouse: the table's rows and scrolling, the read-back block, the file button, and
// the window's picture against its reviewed reference (VL_WRITE_REFERENCES=1 writes it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "flight/SNAP.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"
#include "windows/FDR_READ.h"
#include "windows/WIN_FDR.h"

namespace {

int planes_loaded = 0;
void count_load_plane(int) { planes_loaded++; }
void no_sound(int, std::string, std::string) {}

class FdrWindow : public ::testing::Test {
protected:
	static void SetUpTestSuite() { KITGL_use_kit_texts(); }
	void SetUp() override
	{
		ASSERT_TRUE(WINGL_start("windows_fdr_gl", &dir));
		CON_set_conversions();
		fdr = fdr_readback_struct();
		fdr_x_os = 0.0f;
		fdr_f_cen = 0;
		zero_path();
		flt[0] = flt_struct{};
		// The region around the recorded positions, so that recalling them moves no region.
		env.lat_sou = 33.0f, env.lon_wes = -118.0f;
		saved = fdr_calls;
		fdr_calls = {count_load_plane, no_sound};
		planes_loaded = 0;
	}
	void TearDown() override
	{
		fdr_calls = saved;
		zero_path();
		mnw.mouse_clicked = mnw.now_dragging = 0;
		MACIBM_releasecontext();
	}
	// n snapshots whose latitudes tell them apart: 34 + i / 1000.
	static void store_snapshots(int n)
	{
		for (int i = 0; i < n; i++) {
			flt[0].dob_lat = 34.0 + i / 1000.0;
			flt[0].dob_lon = -117.2;
			flt[0].dob_ele = 400.0;
			mnw.totl_time = (float)i * 0.2f;
			snap_save(&pat.snap[i], 0);
		}
		fdr.f_max = n - 1;
		flt[0].dob_lat = 0.0;
	}
	// One frame of the window, clicked at (x, y) when asked; the picture drawn, rows from the top.
	static rgb_picture frame(float x = -100, float y = -100, int click = 0)
	{
		return WINGL_frame(manage_fdr, 1020, 750, x, y, click, 0);
	}
	std::string dir;
	fdr_calls_struct saved{};
};

TEST_F(FdrWindow, WithoutAFileOnlyTheLabelRowIsDrawn)
{
	rgb_picture p = frame();
	EXPECT_GT(WINGL_text_pixels(p, 20, 286, 980, 305), 500) << "the label row";
	EXPECT_EQ(WINGL_text_pixels(p, 20, 5, 980, 283), 0) << "no data rows";
	EXPECT_EQ(flt[0].dob_lat, 0.0) << "nothing recalled";

	store_snapshots(3);
	p = frame();
	EXPECT_GT(WINGL_text_pixels(p, 20, 255, 980, 283), 500) << "three data rows";
	EXPECT_EQ(WINGL_text_pixels(p, 20, 5, 980, 250), 0);
}

// Each drawn row recalls its snapshot: the live state after a frame is the last row drawn, so
// it tells which rows the table showed.
TEST_F(FdrWindow, RowsFollowTheVerticalSliderUnderTheLabelRow)
{
	store_snapshots(100);
	struct row_case {
		int f_cen;
		int last_row;  // 36 rows from f_cen
	} cases[] = {{0, 35}, {5, 40}, {90, 99}, {99, 99}};
	for (const row_case& c : cases) {
		SCOPED_TRACE(c.f_cen);
		fdr_f_cen = c.f_cen;
		rgb_picture p = frame();
		EXPECT_NEAR(flt[0].dob_lat, 34.0 + c.last_row / 1000.0, 1e-5);
		EXPECT_GT(WINGL_text_pixels(p, 20, 286, 980, 305), 500) << "the label row stays on top";
	}
	fdr_f_cen = 5;
	frame(1005, 15, 1);  // the slider's lower arrow: one snapshot on
	EXPECT_EQ(fdr_f_cen, 6);
	fdr_f_cen = 500;
	frame();
	EXPECT_EQ(fdr_f_cen, 99) << "held within the stored snapshots";
}

TEST_F(FdrWindow, ScrolledToTheEndTheLastEngineColumnsShow)
{
	rgb_picture start = frame();
	EXPECT_GT(WINGL_text_pixels(start, 830, 286, 980, 305), 100) << "columns fill the whole width";
	fdr_x_os = 3000.0f;
	rgb_picture end = frame();
	// The 95 columns end at 20 - 3000 + 95 x 40 = 820: the four propeller pitch columns last.
	EXPECT_GT(WINGL_text_pixels(end, 660, 286, 815, 305), 100);
	EXPECT_EQ(WINGL_text_pixels(end, 830, 286, 980, 305), 0);
	fdr_x_os = 9000.0f;
	frame();
	EXPECT_EQ(fdr_x_os, 3000.0f) << "held within 0 to 3000";
}

TEST_F(FdrWindow, ReadBackBlockEndsWithTheWindLineAt315)
{
	fdr.wind_str = "230 deg @ 17 kt";
	rgb_picture p = frame();
	EXPECT_GT(WINGL_text_pixels(p, 15, 315, 60, 323), 10) << "\"wind:\"";
	EXPECT_GT(WINGL_text_pixels(p, 100, 315, 180, 323), 10) << "its value";
	EXPECT_EQ(WINGL_text_pixels(p, 15, 306, 60, 313), 0) << "nothing between it and the label band";
	EXPECT_GT(WINGL_text_pixels(p, 15, 405, 90, 413), 10) << "\"file version:\" at 405";
}

TEST_F(FdrWindow, TheFileButtonReadsTheFileInItsFrame)
{
	std::string path = dir + "circuit.FDR";
	std::ofstream f(path, std::ios::binary);
	f << "A\n1 version\nTAIL,N1234,\nTIME,18:54:32,\nWIND,230,17,\n";
	for (int i = 0; i < 40; i++) {
		f << "DATA," << i * 0.2f << ",15," << -117.2 << "," << 34.0 + i / 1000.0;
		for (int c = 4; c < FDR_COLUMNS; c++) f << "," << c;
		f << "\n";
	}
	f.close();
	fdr.fdr_path = path;
	fdr.fdr_file = "circuit.FDR";
	// The dialog opens as the program's does (at the program folder) and the user picks the
	// file already named there: a cancelled dialog loads nothing.
	static int (*opened)(int, int, string*, string*) = nullptr;
	opened = BTN_file_dialog;
	BTN_file_dialog = [](int window, int kind, string* name, string* path) {
		if (opened) opened(window, kind, name, path);
		return 1;
	};
	frame(103, 465, 1);  // the folder icon of the file button, 20 units below the help
	BTN_file_dialog = opened;
	EXPECT_EQ(planes_loaded, 1);
	EXPECT_EQ(fdr.f_max, 39);
	EXPECT_EQ(fdr.tail_num, "N1234");
	EXPECT_EQ(fdr.wind_str, "230 deg @ 17 kt");
	EXPECT_EQ(pat.start_time_of_day, 68072.0f);
	EXPECT_NEAR(flt[0].dob_lat, 34.035, 1e-5) << "the rows drawn in the same frame";
	EXPECT_EQ(wrk_path, app_path) << "the dialog opens at the program folder";

	WINGL_expect_reference(frame(), "recorder");
}

}  // namespace
