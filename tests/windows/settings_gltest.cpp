// The sound, operation flags, rendering options and instructions windows on a real OpenGL
// context: each frame is one call of the window's routine with a scripted mouse in mnw.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "plugins/VLPluginGlue.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/windows/support/window_gl.h"
#include "windows/WIN_INS.h"
#include "windows/WIN_REN.h"
#include "windows/WIN_SND.h"
#include "windows/WIN_WRN.h"

// The plug-in host's event hook, recorded: the rendering window reports the aircraft count.
static std::vector<int> plugin_events;
// Keeps the event code alone and drops the other arguments, so the tests can compare the codes in
// the order they arrived.
static int record_event(int code, float, float, int32_t, int32_t)
{
	plugin_events.push_back(code);
	return 1;
}
// The comma expression installs the hook during static initialization, before any test runs; the 1
// it stores merely gives the assignment a declaration to live in. plugin_events is defined above
// it, so the vector exists by then.
static const int event_bound = (vlp_entries.event = record_event, 1);

namespace {

// One OpenGL context serves the whole suite, while the mouse and window place are reset around
// each test. The settings themselves are globals that nothing here restores, so a test must store
// the values it depends on.
class SettingsWindow : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		KITGL_use_kit_texts();
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_init_colors();
	}
	static void TearDownTestSuite() { MACIBM_releasecontext(); }
	void SetUp() override
	{
		// With the window at the screen's origin, the coordinates given to frame() are screen
		// coordinates too.
		mnw.win_x = mnw.win_y = 0;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		// Off the window, so no control lies under the mouse until a test puts it there.
		mnw.mx = mnw.my = -100;
	}
	void TearDown() override { mnw.mouse_clicked = mnw.now_dragging = 0; }
	// One frame of the window of this size, clicked (or dragged) at (x, y) when asked.
	void frame(void (*window)(), float dx, float dy, float x = -100, float y = -100, int click = 0,
	           int drag = 0)
	{
		WINGL_frame(window, dx, dy, x, y, click, drag);
	}
};

// ---------------------------------------------------------------- operation flags

struct flag_case {
	const char* name;
	int* flag;
	float y;  // the box's place in a window 768 high
};
// The pointers reach into the live settings, and the order matters to the restart test, which
// gives neighbours opposite values.
const flag_case flag_cases[] = {
    {"start at the ramp", &stg.start_ramp, 719},     {"engines running", &stg.start_running, 699},
    {"never-exceed speed", &stg.warn_oV, 659},       {"load factor", &stg.warn_oG, 639},
    {"flap speed", &stg.warn_oVfe, 619},             {"gear speed", &stg.warn_oVle, 599},
    {"reset on crash", &stg.reset_on_crash, 579},    {"warning text", &stg.warn_text, 539},
    {"frame rate warning", &stg.warn_frame, 519},    {"network log", &mnw.track_net, 479},
    {"frame timing log", &mnw.track_cpu, 459}};

TEST_F(SettingsWindow, FlagsOneClickFlipsOnlyItsOwnFlagAtItsPlace)
{
	for (const flag_case& c : flag_cases) {
		SCOPED_TRACE(c.name);
		// All flags start at 0, so a click that lands on the wrong box, or flips two, shows up in
		// the loop over every flag below.
		for (const flag_case& o : flag_cases) *o.flag = 0;
		frame(manage_wrn, 374, 768, 26, c.y + 4, 1);
		for (const flag_case& o : flag_cases) EXPECT_EQ(*o.flag, o.flag == c.flag ? 1 : 0) << o.name;
		// The second click at the same place must bring the flag back to 0, so the box toggles and
		// does not just set.
		frame(manage_wrn, 374, 768, 26, c.y + 4, 1);
		EXPECT_EQ(*c.flag, 0);
	}
}

TEST_F(SettingsWindow, FlagsAllElevenSurviveARestartThroughThePreferences)
{
	// The process number keeps test runs going on at the same time out of each other's directory.
	std::string dir = std::filesystem::temp_directory_path() / ("wrn_" + std::to_string(getpid()));
	std::filesystem::create_directories(dir);
	std::string path = dir + "/general.prf";
	for (int pattern = 0; pattern < 2; pattern++) {
		int i = 0;
		// Pattern 0 stores 0, 1, 0 and so on, pattern 1 the reverse. Each flag is thus carried
		// through with both values, and two neighbours swapped in the file would be noticed.
		for (const flag_case& c : flag_cases) *c.flag = (i++ + pattern) % 2;
		ASSERT_EQ(PRF_sim_prefs(1, 7, path), 1);
		// 7 occurs in neither pattern, so a flag that the second call fails to read back cannot
		// pass by keeping its old value.
		for (const flag_case& c : flag_cases) *c.flag = 7;
		ASSERT_EQ(PRF_sim_prefs(1, 6, path), 1);
		i = 0;
		for (const flag_case& c : flag_cases) EXPECT_EQ(*c.flag, (i++ + pattern) % 2) << c.name;
	}
	std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- sound

TEST_F(SettingsWindow, SoundBoxesSitAtTheirPlaces)
{
	struct {
		const char* name;
		int* flag;
		float x, y;
	} cases[] = {{"sound", &mnw.sound_on, 26, 265},          {"headset", &mnw.headset_on, 46, 245},
	             {"warnings", &stg.warn_bb, 26, 225},        {"chatter", &mnw.radio_chatter_on, 26, 205},
	             {"speech", &mnw.voice_on, 26, 185},         {"text out", &stg.text_out, 26, 165}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		for (const auto& o : cases) *o.flag = 0;
		frame(manage_snd, 620, 306, c.x, c.y + 4, 1);
		for (const auto& o : cases) EXPECT_EQ(*o.flag, o.flag == c.flag ? 1 : 0) << o.name;
	}
}

TEST_F(SettingsWindow, SoundVolumeNeverGoesBelowOneHundredth)
{
	// Cases with a drag test the slider, those without one test that merely showing the window
	// corrects a stored value. The left end at 320 gives 0.01 and not 0, and 400 gives about a
	// half; lo and hi leave room for rounding.
	struct {
		const char* name;
		float stored, drag_x;  // drag_x < 0: no drag
		float lo, hi;
	} cases[] = {{"dragged to the left end", 0.5f, 320, 0.01f, 0.0101f},
	             {"dragged past the left end", 0.5f, 312, 0.01f, 0.0101f},
	             {"stored as zero", 0.0f, -1, 0.01f, 0.0101f},
	             {"stored below zero", -3.0f, -1, 0.01f, 0.0101f},
	             {"dragged to the middle", 0.1f, 400, 0.49f, 0.52f},
	             {"stored above one", 4.0f, -1, 1.0f, 1.0f}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		mnw.vol_rat = c.stored;
		if (c.drag_x >= 0) frame(manage_snd, 620, 306, c.drag_x, 243, 0, 1);
		else frame(manage_snd, 620, 306);
		EXPECT_GE(mnw.vol_rat, c.lo);
		EXPECT_LE(mnw.vol_rat, c.hi);
	}
}

// ---------------------------------------------------------------- rendering

TEST_F(SettingsWindow, RenderingHoldsStoredValuesInTheirRangesWhenShown)
{
	// Each case stores one value, shows the window once without the mouse and checks what is left.
	// prd_max is a period, the inverse of the rate shown: 0.2 s would be 5 a second, below 12.5,
	// so it is held at 1 / 12.5 = 0.08. The lambdas must stay without captures to convert to
	// function pointers.
	struct {
		const char* name;
		void (*store)();
		bool (*holds)();
	} cases[] = {
	    {"a width of 800 shows 1024", [] { mnw.x_res_req = 800; }, [] { return mnw.x_res_req == 1024; }},
	    {"a height of 10000 shows 9999", [] { mnw.y_res_req = 10000; }, [] { return mnw.y_res_req == 9999; }},
	    {"depth 24 becomes 16", [] { mnw.col_res_req = 24; }, [] { return mnw.col_res_req == 16; }},
	    {"depth 32 stays", [] { mnw.col_res_req = 32; }, [] { return mnw.col_res_req == 32; }},
	    {"texture level 9 is held at 4", [] { mnw.tex_res = 9; }, [] { return mnw.tex_res == 4; }},
	    {"texture level -2 is held at 0", [] { mnw.tex_res = -2; }, [] { return mnw.tex_res == 0; }},
	    {"a rate below 12.5 gives 0.08", [] { mnw.prd_max = 0.2f; },
	     [] { return std::fabs(mnw.prd_max - 0.08f) < 1e-6f; }},
	    {"a period of 0 shows 99.9", [] { mnw.prd_max = 0.0f; },
	     [] { return std::fabs(mnw.prd_max - 1.0f / 99.9f) < 1e-6f; }},
	    {"a period in range stays", [] { mnw.prd_max = 0.05f; },
	     [] { return std::fabs(mnw.prd_max - 0.05f) < 1e-6f; }},
	    {"vectors off clears cars", [] { stg.drawvectors = 0, stg.drawcars = 1; },
	     [] { return stg.drawcars == 0; }},
	    {"eleven aircraft are held at ten", [] { stg.numacf = 11; }, [] { return stg.numacf == 10; }},
	    {"a field of view of 5 shows 15", [] { ren.FOV = 5; }, [] { return ren.FOV == 15.0f; }},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		// Values that are all in range are put back before store(), so nothing left by the
		// previous case can affect this one.
		mnw.x_res_req = 1024, mnw.y_res_req = 768, mnw.col_res_req = 32, mnw.tex_res = 3;
		mnw.prd_max = 0.05f, stg.drawvectors = 1, stg.drawcars = 1, stg.numacf = 1, ren.FOV = 60;
		c.store();
		frame(manage_ren, 840, 766);
		EXPECT_TRUE(c.holds());
	}
}

TEST_F(SettingsWindow, RenderingCarsNeedVectorsInTheClickFrame)
{
	stg.drawvectors = 1, stg.drawcars = 1;
	frame(manage_ren, 840, 766, 270, 580, 1);  // vectors off
	EXPECT_EQ(stg.drawvectors, 0);
	// The cars flag has to fall in the same frame as the vectors flag, with no further frame drawn
	// in between.
	EXPECT_EQ(stg.drawcars, 0);
	frame(manage_ren, 840, 766, 270, 550, 1);  // cars on: refused
	EXPECT_EQ(stg.drawcars, 0);
}

TEST_F(SettingsWindow, RenderingTheSameLanguageReloadsAndTheAircraftCountReachesThePlugins)
{
	mnw.lang = 0;
	// A marker in place of a real text: if it is gone after the click, the texts were loaded again
	// even though the language stayed 0.
	stl.text[121] = "gone";
	frame(manage_ren, 840, 766, 740, 601, 1);
	EXPECT_EQ(mnw.lang, 0);
	EXPECT_NE(stl.text[121], "gone");  // texts read again

	// The vector is shared by the whole suite, so events recorded by earlier tests must go first.
	plugin_events.clear();
	stg.numacf = 1;
	frame(manage_ren, 840, 766);
	EXPECT_TRUE(plugin_events.empty());  // showing the count is no change
	frame(manage_ren, 840, 766, 85, 556 + 15, 1);  // the up arrow of the units digit
	EXPECT_EQ(stg.numacf, 2);
	EXPECT_EQ(plugin_events, std::vector<int>{7});
}

TEST_F(SettingsWindow, RenderingMemorySumIsSixtyFourBit)
{
	for (int t = 0; t < 9142; t++) ren.tex_vram[t] = 0;
	mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.col_res_now = 32;
	// With every texture at 0 the screen alone is counted: 1024 x 768 x 4 bytes = 3145728.
	EXPECT_EQ(REN_vram_bytes(), 3145728);
	EXPECT_EQ(REN_report_line("%f", 1, (float)(REN_vram_bytes() / 1000000.0), 0), "3.145728");
	// One slot is negative and must add nothing. The other 9141 make 9141000000 bytes, and with
	// the screen 9144145728, more than 32 bits can hold.
	for (int t = 0; t < 9142; t++) ren.tex_vram[t] = t == 77 ? -5 : 1000000;
	EXPECT_EQ(REN_vram_bytes(), 3145728 + 9141LL * 1000000);  // over 2 GB; the free number ignored
	int c, p;
	// Both ends of the range count: 7000 to 7700 is 701 slots. The range 0 to 99 holds 100 slots,
	// but number 77 is negative, so 99 are left.
	REN_tex_count(7000, 7700, &c, &p);
	EXPECT_EQ(c, 701);
	EXPECT_EQ(p, 100);
	REN_tex_count(0, 99, &c, &p);
	EXPECT_EQ(c, 99);
	EXPECT_EQ(p, 100);
	// ren is global, so the made-up sizes are cleared before later tests draw with it.
	for (int t = 0; t < 9142; t++) ren.tex_vram[t] = 0;
}

TEST_F(SettingsWindow, RenderingReportFormatsFromTheLanguageFileAreCheckedFirst)
{
	// A format is used when its conversions are plain floats matching the number of values.
	// Otherwise its own text is drawn unchanged, followed by the values with six decimals, so "%f"
	// with two values gives "%f 3.145728 50.000000".
	struct {
		const char* name;
		std::string format;
		int values;
		std::string line;
	} cases[] = {
	    {"one float", "Used: %.1f MB", 1, "Used: 3.1 MB"},
	    {"two floats and a percent sign", "%.0f numbers, %.0f%%", 2, "3 numbers, 50%"},
	    {"a string conversion drawn plainly", "%s used", 1, "%s used 3.145728"},
	    {"a count conversion drawn plainly", "%n%f", 1, "%n%f 3.145728"},
	    {"a star width drawn plainly", "%*f", 1, "%*f 3.145728"},
	    {"an integer conversion drawn plainly", "%d of %f", 2, "%d of %f 3.145728 50.000000"},
	    {"too few conversions", "%f", 2, "%f 3.145728 50.000000"},
	    {"too many conversions", "%f %f", 1, "%f %f 3.145728"},
	    {"a huge width", "%99999f", 1, "%99999f 3.145728"},
	    {"a lone percent at the end", "used %", 1, "used % 3.145728"},
	};
	for (const auto& c : cases) {
		float b = c.values == 2 ? 50.0f : 0.0f;
		// The letters "tw" pick out the case "two floats and a percent sign", which needs 3 as its
		// first value. Renaming a case can therefore change its input.
		float a = c.values == 2 && c.name[0] == 't' && c.name[1] == 'w' ? 3.0f : 3.145728f;
		EXPECT_EQ(REN_report_line(c.format, c.values, a, b), c.line) << c.name;
	}
	// Long lines end at 499 characters, whichever way they are made.
	EXPECT_EQ(REN_report_line(std::string(600, 'a') + "%f", 1, 1, 0).size(), 499u);
	// This format is refused, so the limit must also hold for the line made from its plain text
	// and the number.
	EXPECT_EQ(REN_report_line(std::string(600, 'a') + "%s", 1, 1, 0).size(), 499u);
	// A short format can still make a long line: 1 with 999 decimals takes 1001 characters. Had it
	// been refused, the line would be far shorter than 499.
	EXPECT_EQ(REN_report_line("%.999f", 1, 1, 0).size(), 499u);
}

// ---------------------------------------------------------------- instructions

// The pixels of the paragraphs' area.
std::vector<unsigned char> paragraph_pixels()
{
	// Four bytes a pixel make rows of 3200 bytes, a multiple of OpenGL's default row alignment of
	// 4, so no padding is added and the buffer fits exactly.
	std::vector<unsigned char> p(800 * 120 * 4);
	glReadBuffer(GL_BACK);
	// OpenGL counts rows from the bottom, so this reads rows 484 to 603.
	glReadPixels(20, 674 - 190, 800, 120, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	return p;
}

TEST_F(SettingsWindow, InstructionsATabClickChangesAllFourParagraphsInThatFrame)
{
	// For each tab the steady picture is taken first, then another tab is shown, then tab k is
	// clicked. The click frame must already equal the steady picture, so a paragraph still drawn
	// from the old tab would fail.
	for (int k = 0; k < 5; k++) {
		SCOPED_TRACE(k);
		stg.insW_tab = k;
		frame(manage_ins, 835, 674);
		std::vector<unsigned char> steady = paragraph_pixels();
		stg.insW_tab = (k + 1) % 5;
		frame(manage_ins, 835, 674);
		EXPECT_NE(paragraph_pixels(), steady);  // the tabs show different texts
		// The tabs are 88 apart, so the clicks fall at x 62, 150, 238, 326 and 414.
		frame(manage_ins, 835, 674, 88.0f * k + 62.0f, 674 - 38.0f, 1);
		EXPECT_EQ(stg.insW_tab, k);
		EXPECT_EQ(paragraph_pixels(), steady);
	}
	stg.insW_tab = 9;  // from another build's preferences
	frame(manage_ins, 835, 674);
	EXPECT_EQ(stg.insW_tab, 0);
}

}  // namespace
