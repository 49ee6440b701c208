// Prepdesk's screen in a real window (Xvfb): typing goes to the airport list clicked last and
// each list keeps its own search text; the Brief button composes the briefing, drawn inside its
// two frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/prepdesk/PDK_MAIN.h"
#include "shell/hl_shell.h"
#include "support/pd_support.h"
#include "tests/support/app_window_gl.h"
#include "tests/support/live_screen.h"
#include "tests/support/number_reader.h"
#include "tests/support/program_screen.h"
#include "world/IO_apt.h"

namespace pd = prepdesk;

static void pass()
{
	MACIBM_event_proc();
}
static void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
	pass();
	pass();
}
static void type(const char* keys)
{
	for (const char* k = keys; *k; k++) {
		SYS_InjectKey(*k, 1);
		SYS_InjectKey(*k, 0);
		pass();
	}
	pass();
}

class PrepdeskScreen : public ::testing::Test {
protected:
	fs::path dir;
	int ksbd = -1, kpsp = -1;
	void SetUp() override
	{
		pd_record_alerts();
		dir = pd_make_install("gl");
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Prepdesk.txt",
		                              stl.text),
		          1);
		// A few airports of the shipped region and the shipped sample weather.
		ASSERT_EQ(IO_apt(0, std::string(VL_SOURCE_DIR) + "/kit/Resources/Earth nav data/apt.dat"), 1);
		fs::copy_file(fs::path(VL_SOURCE_DIR) / "kit" / "METAR.wxd", dir / "METAR.wxd");
		fs::copy_file(fs::path(VL_SOURCE_DIR) / "kit" / "Resources" / "Earth nav data" / "apt.dat",
		              dir / "Resources" / "Earth nav data" / "apt.dat");
		for (int i = 0; i < (int)vec_apt.size(); i++) {
			if (!std::strcmp(vec_apt[i].apt_id, "KSBD")) ksbd = i;
			if (!std::strcmp(vec_apt[i].apt_id, "KPSP")) kpsp = i;
		}
		ASSERT_GE(ksbd, 0);
		ASSERT_GE(kpsp, 0);

		ASSERT_TRUE(APPWIN_open("prepdesk test"));
		ASSERT_TRUE(APPWIN_load_interface());  // the texts in their real glyphs
		g_cs_input[0] = 0;
		PDK_start_briefing();
		ASSERT_TRUE(APPWIN_show_first_frame());
		pass();
	}
	// The window opened again at w x h, its first frame drawn.
	void reopen(int w, int h)
	{
		APPWIN_close();
		pd_record_alerts();
		ASSERT_TRUE(APPWIN_open("prepdesk test", w, h));
		ASSERT_TRUE(APPWIN_load_interface());
		ASSERT_TRUE(APPWIN_show_first_frame());
		pass();
	}
	void TearDown() override
	{
		LIVE_stop();
		DLG_SetFrameHook(nullptr);
		APPWIN_close();
		vec_apt.clear();
		APT_rebuild_hash();
		fs::remove_all(dir);
	}
};

TEST_F(PrepdeskScreen, EachAirportListKeepsItsOwnSearchText)
{
	// The departure list's identifier box, then a search.
	click(10 + 260, 565 - 128);
	type("KPSP");
	EXPECT_STREQ(pd::dep_str_entry, "KPSP");
	EXPECT_EQ(pd::stg.dep_sel, kpsp);
	EXPECT_EQ(pd::stg.arr_sel, 0);

	// The destination list's box: typing now goes there only.
	click(350 + 260, 565 - 128);
	EXPECT_EQ(pd::e, 1);
	type("KSBD");
	EXPECT_STREQ(pd::arr_str_entry, "KSBD");
	EXPECT_EQ(pd::stg.arr_sel, ksbd);
	EXPECT_STREQ(pd::dep_str_entry, "KPSP");
	EXPECT_EQ(pd::stg.dep_sel, kpsp);

	// A click on the departure list's row gives it the keyboard with its own text back.
	click(100, 565);
	EXPECT_EQ(pd::e, 0);
	EXPECT_STREQ(g_cs_input, "KPSP");
	EXPECT_STREQ(pd::arr_str_entry, "KSBD");
	EXPECT_EQ(pd::stg.dep_sel, kpsp);
	EXPECT_TRUE(pd_alerts.empty());
}

TEST_F(PrepdeskScreen, SignsTypedIntoEitherListsSearchAreCharacters)
{
	// '-' and '=' are the zoom keys elsewhere; typed into a search they belong to the text,
	// the departure list's as the destination list's.
	const struct {
		float x;
		const char* text;
	} lists[] = {{10, pd::dep_str_entry}, {350, pd::arr_str_entry}};
	for (const auto& l : lists) {
		click(l.x + 100, 565 - 128);  // the name search box
		for (int vk : {(int)'A', 0xBD, (int)'B', 0xBB, (int)'C'}) {
			SYS_InjectKey(vk, 1);
			SYS_InjectKey(vk, 0);
			pass();
		}
		pass();
		EXPECT_STREQ(l.text, "a-b=c") << "the list at " << l.x;
	}
	EXPECT_TRUE(pd_alerts.empty());
}

// Pixels in a colour of the table inside a window rectangle (interface units).
static int count_colour(int index, float x, float y, float w, float h)
{
	std::vector<unsigned char> p((size_t)(w * h * 4));
	glReadBuffer(GL_BACK);
	glReadPixels((int)x, (int)y, (int)w, (int)h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	float c[4];
	OGL_index_rgba(index, 1.0f, c);
	int n = 0;
	for (size_t i = 0; i + 3 < p.size(); i += 4)
		if (std::abs(p[i] - (int)(c[0] * 255.0f + 0.5f)) <= 2 && std::abs(p[i + 1] - (int)(c[1] * 255.0f + 0.5f)) <= 2 &&
		    std::abs(p[i + 2] - (int)(c[2] * 255.0f + 0.5f)) <= 2)
			n++;
	return n;
}

TEST_F(PrepdeskScreen, BriefButtonComposesTheBriefingDrawnInsideItsFrames)
{
	pd::stg.dep_sel = ksbd;
	pd::stg.arr_sel = kpsp;
	pass();
	const int before = count_colour(40, 10, 10, 1004, 410);
	click(830, 550);
	EXPECT_EQ(pd::req.rfind("Hello, I am planning a flight from San Bernardino Intl to Palm Springs Intl. "
	                        "Estimated time of departure will be 1923 zulu, ", 0), 0u)
	    << pd::req;
	EXPECT_NE(pd::dep.find("San Bernardino Intl is reporting skies 2500 scattered, 8000 broken"), std::string::npos);
	EXPECT_NE(pd::arr.find("Palm Springs Intl is reporting clear skies"), std::string::npos);
	pass();
	// The text colour shows in each paragraph's band of the frames, and nowhere else below the
	// lists.
	EXPECT_EQ(before, 0);
	EXPECT_GT(count_colour(40, 10, 380, 1004, 30), 200);  // request
	EXPECT_GT(count_colour(40, 10, 270, 1004, 30), 200);  // departure
	EXPECT_GT(count_colour(40, 10, 170, 1004, 30), 200);  // enroute
	EXPECT_GT(count_colour(40, 10, 70, 1004, 30), 200);   // destination
	EXPECT_EQ(count_colour(40, 10, 0, 1004, 10), 0);
	EXPECT_EQ(count_colour(40, 830, 10, 194, 410), 0) << "nothing runs past the wrap width";
	EXPECT_TRUE(pd_alerts.empty());
}

// The briefing as the screen draws it and as the file holds it, without blanks and line breaks
// (the screen wraps a paragraph over several lines).
static std::string packed(const std::string& s)
{
	std::string out;
	for (char c : s)
		if (c != ' ' && c != '\n') out += c;
	return out;
}
static std::string drawn_briefing()
{
	GLR_text_record_start();
	pass();
	GLR_text_record_stop();
	std::string all;
	for (const glr_text& t : GLR_texts()) all += t.text;
	return packed(all);
}

// The file holds the briefing the user reads: after the Brief button, the menu command writes
// what the screen shows (once it composed a new one, with new fillers). A briefing composed by
// the menu command for a changed choice shows on the screen as well.
TEST_F(PrepdeskScreen, TheBriefingFileHoldsTheBriefingOnTheScreen)
{
	pd::stg.dep_sel = ksbd;
	pd::stg.arr_sel = kpsp;
	pass();
	click(830, 550);
	for (int step = 0; step < 2; step++) {
		SCOPED_TRACE(step == 0 ? "after the Brief button" : "after a new altitude");
		if (step == 1) pd::stg.alt = 9000.0f;
		const std::string before = drawn_briefing();
		APPLICATION_handlemenu(PDK_MENU_WRITE);
		const std::string file = packed(pd_read_all(dir / PDK_BRIEF_FILE));
		ASSERT_GT(file.size(), 200u);
		const std::string after = drawn_briefing();
		EXPECT_NE(after.find(file), std::string::npos) << "the screen shows what the file holds:\n" << file;
		if (step == 0) {
			EXPECT_NE(before.find(file), std::string::npos) << "the file holds the briefing the user read";
			EXPECT_EQ(before, after) << "the briefing on the screen stays";
		} else {
			EXPECT_NE(after.find("9000feet"), std::string::npos);
		}
	}
}

// Per-frame steps for the program's windows (the file dialog); a window outliving them closes.
static std::vector<void (*)()> g_steps;
static int g_step;
static void press_at(float x, float y)  // queued only: a window's own loop takes it
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}
static void run_steps(int)
{
	if (g_step < (int)g_steps.size() && g_steps[g_step]) g_steps[g_step]();
	if (++g_step > 300) g_done = 1;
}

// Every frame of the screen and of its windows as a person reads it at 1x (the briefing at
// 1024 x 768 and, drawn 1.25 times larger, at 1280 x 1024): the altitude field,
// the briefing's times ("1923 zulu"), cloud bases and altitudes in feet, hours enroute,
// temperatures, winds and pressures read back from the pixels before each swap as printed,
// point and sign included; no text over another or across a frame's edge. The windows: the
// notice before the briefing file is written, the credits and the aircraft's file dialog.
TEST_F(PrepdeskScreen, EveryNumberOfTheScreenAndItsWindowsReadsAsPrinted)
{
	ASSERT_TRUE(LIVE_read_fonts(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	pd::stg.dep_sel = ksbd;
	pd::stg.arr_sel = kpsp;
	pass();
	const float altitudes[] = {5000.0f, 500.0f, 12500.0f, 99999.0f};
	for (const int size : {1024, 1280}) {
		if (size == 1280) reopen(1280, 1024);
		for (float alt : altitudes) {
			const std::string where = std::string(size == 1280 ? "at 1280 x 1024, " : "") + "the briefing at " +
			                          std::to_string((int)alt) + " feet: ";
			SCOPED_TRACE(where);
			pd::stg.alt = alt;
			LIVE_start(where);
			click(830, 550);  // Brief
			ASSERT_NE(pd::req.find(std::to_string((int)alt) + " feet"), std::string::npos) << pd::req;
			LIVE_keep_next("prepdesk_" + std::to_string((int)alt) + (size == 1280 ? "_1280" : ""));
			pass();
			LIVE_stop();
			EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
			// The altitude field and, in the briefing, at least the departure time, the altitude,
			// the hours enroute and each paragraph's temperature, dewpoint and pressure.
			if (NR_ready()) {
				EXPECT_GE(LIVE_numbers_read(), 4 * 12) << "the briefing's numbers were read";
			}
		}
	}

	// The notice before the briefing file is written, answered with Return.
	ALERT_SetTestHook(nullptr);
	ALERT_window = MACIBM_alert_window;
	LIVE_start("the notice before the briefing file: ");
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
	APPLICATION_handlemenu(PDK_MENU_WRITE);
	LIVE_stop();
	EXPECT_GT(LIVE_frames_read(), 0);
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
	EXPECT_TRUE(fs::exists(dir / PDK_BRIEF_FILE));

	// The credits box, answered with Return.
	LIVE_start("the credits: ");
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
	APPLICATION_handlemenu(PDK_MENU_CREDITS);
	LIVE_stop();
	EXPECT_GT(LIVE_frames_read(), 0);
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
	pd_record_alerts();

	// The aircraft's file dialog from the folder icon, cancelled.
	BTN_file_dialog = dialog_opensave;
	// Its frames are read from its first: the frame that opened it was drawn in part only.
	g_steps = {[] { LIVE_start("the aircraft's file dialog: "); }, [] { LIVE_keep_next("prepdesk_aircraft_dialog"); },
	           nullptr, [] {
		           LIVE_stop();
		           press_at(45, 28);  // Cancel
	           }};
	g_step = 0;
	DLG_SetFrameHook(run_steps);
	click(700 - 17, 650 + 3);
	LIVE_stop();
	EXPECT_GE(LIVE_frames_read(), 3);
	EXPECT_GT(g_step, 2) << "the dialog opened";
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_report();
	// Cancelled, the dialog leaves the aircraft as it was, with no alert.
	EXPECT_STREQ(veh[0].name, "untitled.acf");
	EXPECT_TRUE(pd_alerts.empty()) << pd_alerts[0].lines[0];
	BTN_file_dialog = nullptr;
}

// Each airport list carries its caption over its frame, in line with its names: "departure
// airport" over the left list, "destination airport" over the right one.
TEST_F(PrepdeskScreen, EachAirportListHasItsCaption)
{
	GLR_text_record_start();
	pass();
	GLR_text_record_stop();
	const struct {
		const char* caption;
		float list_x;
	} lists[] = {{"departure airport", 10.0f}, {"destination airport", 350.0f}};
	for (const auto& l : lists) {
		const glr_text* found = nullptr;
		for (const glr_text& t : GLR_texts())
			if (t.text == l.caption) found = &t;
		ASSERT_NE(found, nullptr) << l.caption;
		// Over the list's frame (its top at 675), under the aircraft's and altitude's fields.
		EXPECT_NEAR(found->cells[0], l.list_x + 20.0f, 1.0f) << l.caption;
		EXPECT_GT(found->cells[1], 675.0f) << l.caption;
		EXPECT_LT(found->cells[1] + found->cells[3], 700.0f) << l.caption;
	}
}
