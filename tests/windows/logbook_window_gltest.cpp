// The logbook window on a real OpenGL context, one call of its routine a frame with a scripted
// mouse and a scripted file chooser: the rows and the scroll bar, the totals, the date split,
// the open and new buttons with the files they read and write, the names they refuse, and the
// window's picture against its reviewed reference (VL_WRITE_REFERENCES=1 writes it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/LOGBOOK.h"
#include "control/LOGBOOK_WIN.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_DISPLAY.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"

namespace fs = std::filesystem;

namespace {

int fixed_today() { return 40315; }

// The chooser's scripted answer and the calls it saw.
struct chooser_script {
	int result = 0;
	std::string path;  // the chosen file, under the logbook folder unless a test says otherwise
	std::vector<int> windows, kinds;
} chooser;
int scripted_chooser(int window, int kind, std::string* name, std::string* path)
{
	chooser.windows.push_back(window);
	chooser.kinds.push_back(kind);
	if (!chooser.result) return 0;
	*path = chooser.path;
	*name = fs::path(chooser.path).filename().string();
	return 1;
}

class LogbookWindow : public ::testing::Test {
protected:
	static void SetUpTestSuite() { KITGL_use_kit_texts(); }
	void SetUp() override
	{
		ASSERT_TRUE(WINGL_start("windows_log_gl", &dir));
		log_path = dir + "logbooks/";
		fs::create_directories(log_path);
		saved_today = LOGBOOK_today;
		LOGBOOK_today = fixed_today;
		saved_chooser = LOGBOOK_dialog;
		LOGBOOK_dialog = scripted_chooser;
		chooser = chooser_script();
		LOGBOOK_center_index = 0;
		vec_apt.clear();
		vec_apt.resize(1);
		std::strcpy(vec_apt[0].apt_id, "KSBD");
		msc.loc_apt_wrl = 0;
		std::strcpy(veh[0].tailnum, "N172SP");
		std::strcpy(veh[0].name, "172SP.acf");
		C_to_C("Pilot.txt", msc.log_pilot);
		logbook_read();  // no file: empty
		GFXT_reset_alerts();
	}
	void TearDown() override
	{
		LOGBOOK_today = saved_today;
		LOGBOOK_dialog = saved_chooser;
		vec_apt.clear();
		mnw.mouse_clicked = mnw.now_dragging = 0;
		MACIBM_releasecontext();
	}
	// A logbook file of n entries: entry e flown for (e + 1) / 10 hours on 15 March 2004.
	void write_logbook(const std::string& name, int n)
	{
		fs::create_directories(fs::path(log_path + name).parent_path());
		std::ofstream f(log_path + name, std::ios::binary);
		f << "I\n1 version\n";
		for (int e = 0; e < n; e++)
			f << "2  40315    KSBD    KONT   1   " << (e + 1) / 10.0 << "   0.0   0.0   0.0  N" << e << "  Trainer\n";
		f << "99\n";
	}
	static std::string file_text(const std::string& path)
	{
		std::ifstream f(path, std::ios::binary);
		std::stringstream s;
		s << f.rdbuf();
		return s.str();
	}
	// One frame; clicked or dragged at (x, y) when asked. The picture is read only from frames
	// without a click (a button's press swaps the buffers).
	static rgb_picture frame(float x = -100, float y = -100, int click = 0, int drag = 0)
	{
		return WINGL_frame(manage_log, 831, 636, x, y, click, drag);
	}
	// The pixels of a box, to compare two frames.
	static std::vector<unsigned char> box(const rgb_picture& p, int x1, int y1, int x2, int y2)
	{
		std::vector<unsigned char> b;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) b.insert(b.end(), p.at(x, 767 - y), p.at(x, 767 - y) + 3);
		return b;
	}
	static int row_pixels(const rgb_picture& p, int d)
	{
		return WINGL_text_pixels(p, 50, 540 - 10 * d, 800, 547 - 10 * d);
	}
	static std::vector<unsigned char> totals(const rgb_picture& p) { return box(p, 470, 16, 800, 27); }
	void open(const std::string& name)
	{
		chooser.result = 1;
		chooser.path = log_path + name;
		frame(80, 600, 1);
	}
	void start_new(const std::string& name)
	{
		chooser.result = 1;
		chooser.path = log_path + name;
		frame(202, 600, 1);
	}
	std::string dir;
	int (*saved_today)() = nullptr;
	int (*saved_chooser)(int, int, std::string*, std::string*) = nullptr;
};

TEST_F(LogbookWindow, EmptyLogbookNoRowsZeroTotalsInertBar)
{
	LOGBOOK_center_index = 3;
	rgb_picture p = frame();
	for (int d = 0; d < 52; d++) EXPECT_EQ(row_pixels(p, d), 0) << "row " << d;
	EXPECT_GT(WINGL_text_pixels(p, 470, 18, 800, 28), 50) << "the totals are drawn";
	frame(816, 10, 1);  // the bar's lower arrow
	frame(816, 300, 0, 1);
	EXPECT_EQ(LOGBOOK_center_index, 3) << "the bar is inert";
}

TEST_F(LogbookWindow, HundredEntriesScrollToTheLastTotalsCoverAll)
{
	write_logbook("Pilot.txt", 100);
	logbook_read();
	ASSERT_EQ(msc.log_index, 99);
	rgb_picture top = frame();
	for (int d = 0; d < 52; d++) EXPECT_GT(row_pixels(top, d), 0) << "row " << d;
	EXPECT_EQ(WINGL_text_pixels(top, 50, 20, 800, 28) > 0, true) << "the totals line";

	frame(816, 31, 0, 1);  // the thumb dragged to the bottom end
	EXPECT_EQ(LOGBOOK_center_index, 99);
	rgb_picture bottom = frame();
	EXPECT_GT(row_pixels(bottom, 0), 0) << "entry 99 at the top";
	for (int d = 1; d < 52; d++) EXPECT_EQ(row_pixels(bottom, d), 0) << "row " << d;
	EXPECT_EQ(totals(bottom), totals(top)) << "the totals cover every entry, shown or not";

	frame(816, 592, 1);  // the upper arrow: one entry back
	EXPECT_EQ(LOGBOOK_center_index, 98);
}

// The bar keeps its place over an open; a shorter logbook holds it within its entries.
TEST_F(LogbookWindow, OpenedLogbooksKeepOrHoldTheScrollPlace)
{
	write_logbook("Pilot.txt", 100);
	write_logbook("One.txt", 1);
	write_logbook("Forty.txt", 40);
	logbook_read();
	LOGBOOK_center_index = 80;
	open("One.txt");
	ASSERT_EQ(msc.log_index, 0);
	rgb_picture one = frame();
	EXPECT_EQ(LOGBOOK_center_index, 80);
	for (int d = 0; d < 52; d++) EXPECT_EQ(row_pixels(one, d), 0) << "row " << d;
	LOGBOOK_center_index = 0;
	rgb_picture shown = frame();
	EXPECT_GT(row_pixels(shown, 0), 0);
	EXPECT_EQ(totals(one), totals(shown)) << "the totals show the single entry";

	LOGBOOK_center_index = 80;
	open("Forty.txt");
	rgb_picture forty = frame();
	EXPECT_EQ(LOGBOOK_center_index, 39);
	EXPECT_GT(row_pixels(forty, 0), 0);
	EXPECT_EQ(row_pixels(forty, 1), 0);
	EXPECT_EQ(chooser.windows, (std::vector<int>{998, 998}));
	EXPECT_EQ(chooser.kinds, (std::vector<int>{8, 8}));
}

// The date 40315 is split into 4, 3 and 15: a change of one part changes only its own field.
TEST_F(LogbookWindow, DateSplitIntoYearMonthDay)
{
	write_logbook("Pilot.txt", 1);
	logbook_read();
	rgb_picture base = frame();
	struct split_case {
		int date;
		bool year, month, day;  // which fields differ from 40315's
	} cases[] = {{40316, false, false, true}, {40415, false, true, false}, {50315, true, false, false},
	             {40315, false, false, false}};
	for (const split_case& c : cases) {
		SCOPED_TRACE(c.date);
		msc.log_date[0] = c.date;
		rgb_picture p = frame();
		EXPECT_EQ(box(p, 52, 540, 63, 548) != box(base, 52, 540, 63, 548), c.year);
		EXPECT_EQ(box(p, 70, 540, 81, 548) != box(base, 70, 540, 81, 548), c.month);
		EXPECT_EQ(box(p, 88, 540, 103, 548) != box(base, 88, 540, 103, 548), c.day);
	}
}

TEST_F(LogbookWindow, ReopeningTheOpenLogbookRoundsItsTimes)
{
	logbook_entry();
	msc.log_flit_time[0] = 0.46f;
	msc.log_nigt_time[0] = 0.04f;
	open("Pilot.txt");
	ASSERT_EQ(msc.log_index, 0);
	EXPECT_FLOAT_EQ(msc.log_flit_time[0], 0.5f);
	EXPECT_FLOAT_EQ(msc.log_nigt_time[0], 0.0f);
}

TEST_F(LogbookWindow, APickInASubFolderIsReadFromThatFolder)
{
	write_logbook("old/Other.txt", 3);
	write_logbook("Other.txt", 7);
	logbook_entry();
	open("old/Other.txt");
	EXPECT_STREQ(msc.log_pilot, "old:Other.txt");
	EXPECT_EQ(msc.log_index, 2);
	EXPECT_NE(file_text(log_path + "Pilot.txt").find("N172SP"), std::string::npos) << "the open logbook saved first";
	msc.log_flit_time[2] = 1.0f;
	logbook_write();
	EXPECT_NE(file_text(log_path + "old/Other.txt").find("1.0"), std::string::npos) << "written back there";
}

TEST_F(LogbookWindow, NewSavesTheOpenLogbookAndRefusesBadNames)
{
	write_logbook("Pilot.txt", 2);
	write_logbook("Taken.txt", 1);
	logbook_read();
	logbook_entry();  // this run's flight, not yet in the file
	ASSERT_EQ(msc.log_index, 2);
	std::strcpy(msc.log_acft[2], "ThisRun");

	struct refused_case {
		const char* name;
		const char* why;
	} refused[] = {{"Taken.txt", "there already"},
	               {"A name of forty characters is too long.txt", "39 characters"},
	               {"../Outside.txt", "logbook folder"}};
	for (const refused_case& c : refused) {
		SCOPED_TRACE(c.name);
		GFXT_reset_alerts();
		start_new(c.name);
		ASSERT_EQ(GFXT_alerts().size(), 1u);
		EXPECT_EQ(GFXT_alerts()[0].type, 16);
		EXPECT_NE(GFXT_alerts()[0].lines[2].find(c.why), std::string::npos) << GFXT_alerts()[0].lines[2];
		EXPECT_STREQ(msc.log_pilot, "Pilot.txt");
		EXPECT_EQ(msc.log_index, 2);
	}
	EXPECT_EQ(file_text(log_path + "Taken.txt").find("ThisRun"), std::string::npos) << "left as it was";

	start_new("Fresh.txt");
	EXPECT_STREQ(msc.log_pilot, "Fresh.txt");
	EXPECT_EQ(msc.log_index, 0);
	EXPECT_EQ(msc.log_date[0], 40315);
	EXPECT_EQ(msc.log_flit_time[0], 0.0f);
	EXPECT_NE(file_text(log_path + "Pilot.txt").find("ThisRun"), std::string::npos) << "the previous logbook kept";
	EXPECT_FALSE(fs::exists(log_path + "Fresh.txt")) << "written at the next write";
	logbook_write();
	EXPECT_NE(file_text(log_path + "Fresh.txt").find("N172SP"), std::string::npos);
	EXPECT_EQ(chooser.windows.back(), 999);

	GFXT_reset_alerts();
	chooser.result = 1;
	chooser.path = dir + "Elsewhere.txt";
	frame(80, 600, 1);  // an open outside the logbook folder
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_STREQ(msc.log_pilot, "Fresh.txt");
	chooser.result = 0;
	frame(80, 600, 1);  // cancelled
	EXPECT_STREQ(msc.log_pilot, "Fresh.txt");
	EXPECT_EQ(GFXT_alerts().size(), 1u);
}

TEST_F(LogbookWindow, TheLogbookChooserListsTextLogbooks)
{
	for (const char* n : {"Pilot.txt", "Old.LOG", "plane.acf"}) std::ofstream(log_path + n) << "I\n";
	fs::create_directories(log_path + "old");
	wrk_path = log_path;
	int n = opensave_getitems(8);
	std::vector<std::string> listed(g_file, g_file + n);
	EXPECT_EQ(listed, (std::vector<std::string>{"Old.LOG", "Pilot.txt", "old"}));
}

TEST_F(LogbookWindow, PictureMatchesItsReference)
{
	write_logbook("Pilot.txt", 60);
	logbook_read();
	msc.log_nigt_time[3] = 1.2f;
	msc.log_numb_land[5] = 12;
	LOGBOOK_center_index = 2;
	WINGL_expect_reference(frame(), "logbook");
}

}  // namespace
