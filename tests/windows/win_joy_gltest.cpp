// The joystick and equipment window driven frame by frame with scripted mouse state (Xvfb):
// where each control sits, what a click or a joystick press changes, what each tab computes
// every frame, and that choices from language texts stay within their fields' ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devices/HL_JOY.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/gl_picture.h"
#include "tests/windows/support/english_texts.h"
#include "windows/WIN_JOY.h"

namespace {

std::string port_log;  // the serial port calls of the equipment tab, in order
void count_close(int) { port_log += "close "; }
void count_open() { port_log += "open "; }
int scripted_open = 0;
std::string scripted_why;
int count_state(std::string* why)
{
	port_log += "state ";
	if (why) *why = scripted_why;
	return scripted_open;
}

// The English texts as the program ships them, so the window draws its real labels.
void load_english_texts()
{
	for (const auto& [n, text] : WINTXT_english_records())
		if (n >= 0 && n < 1200) stl.text[n] = text;
}

class JoyWindow : public ::testing::Test {
protected:
	std::string tmp;
	joy_win_port_calls saved_port;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("joywin");
		app_path = tmp;
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		saved_port = joy_win_port;
		reset();
	}
	// The window's fields as a fresh case needs them.
	void reset()
	{
		GFXT_reset_alerts();
		load_english_texts();
		mnw.top_win = 14;
		mnw.win_x = mnw.win_y = 0;
		mnw.win_dx = 1024, mnw.win_dy = 768;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.puff1 = 0;
		mnw.prd_UI = 0.1f;
		mnw.eq_pfc_yoke = mnw.eq_pfc_pedals = mnw.eq_pfc_throt = 0;
		active_popup_code = select_popup_code = popup_menu_select = 0;
		for (int i = 0; i < JOY_AXES; i++) {
			mnw.joy_AXIS_use[i] = 0;
			mnw.joy_rev_axis[i] = 0;
			mnw.lo_raw_dat[i] = -100.0f, mnw.hi_raw_dat[i] = 100.0f;
			mnw.joy_raw_dat[i] = 0.0f;
		}
		for (int b = 0; b < JOY_BUTTONS; b++) {
			mnw.joy_BUTN_use[b] = 0;
			mnw.n_button_pressed[b] = mnw.o_button_pressed[b] = 0;
		}
		for (int c = 0; c < JOY_FUNCTIONS; c++) mnw.axis[c] = 0.0f;
		stg.joyW_tab = 0;
		joy_win_port = {count_close, count_open, count_state};
		port_log.clear();
	}
	void TearDown() override
	{
		joy_win_port = saved_port;
		mnw.top_win = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// One frame with the mouse at (x, y), clicked or not.
	void frame(float x = -100.0f, float y = -100.0f, int click = 0)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = click;
		manage_joy();
		mnw.mouse_clicked = 0;
	}
	void click(float x, float y) { frame(x, y, 1); }
	// One frame in which the pop-up list at (x, y) hands over the chosen item.
	void choose(float x, float y, int item)
	{
		active_popup_code = 0;
		select_popup_code = (int)(x + 1024.0f * y);
		popup_menu_select = item;
		frame();
	}
	// A new press of joystick button b in the frame, and its release after it.
	void press_button(int b)
	{
		mnw.n_button_pressed[b] = 128;
		frame();
		mnw.n_button_pressed[b] = 0;
	}
	float row_y(int axis) { return 768.0f - 110.0f - 28.0f * axis; }
};

TEST_F(JoyWindow, TheConsoleYokeHidesTheAxisRowsAndTheResetButton)
{
	struct {
		const char* behaviour;
		int yoke;
		int rows_and_reset_act;
	} cases[] = {{"joysticks: the rows and the reset button act", 0, 1},
	             {"console yoke: neither is there", 1, 0}};
	for (const auto& c : cases) {
		reset();
		mnw.eq_pfc_yoke = c.yoke;
		click(275.0f, row_y(5) + 4.0f);  // the reverse box of axis 5
		EXPECT_EQ(mnw.joy_rev_axis[5], c.rows_and_reset_act) << c.behaviour;
		click(188.0f, 768.0f - 78.0f);  // the reset button
		for (int i = 0; i < JOY_AXES; i++) {
			EXPECT_FLOAT_EQ(mnw.lo_raw_dat[i], c.rows_and_reset_act ? 9.9e9f : -100.0f) << c.behaviour;
			EXPECT_FLOAT_EQ(mnw.hi_raw_dat[i], c.rows_and_reset_act ? -9.9e9f : 100.0f) << c.behaviour;
		}
		const auto& alerts = GFXT_alerts();
		ASSERT_EQ(alerts.size(), (size_t)c.rows_and_reset_act) << c.behaviour;
		if (c.rows_and_reset_act) {
			EXPECT_EQ(alerts[0].type, 16);
			for (int k = 0; k < 4; k++) EXPECT_EQ(alerts[0].lines[k], stl.text[590 + k]);
		}
		// The button list is there either way.
		press_button(77);
		EXPECT_EQ(JOY_selected_button(), 77) << c.behaviour;
	}
}

TEST_F(JoyWindow, AFunctionChangeResetsOnlyItsAxisAndStaysWithinTheFunctions)
{
	std::string forty;
	for (int k = 0; k < 40; k++) forty += (k ? "-f" : "f") + std::to_string(k);
	struct {
		const char* behaviour;
		int axis, before;
		std::string items;  // empty: the shipped text
		int item;           // chosen item, -1 none
		int after, reset;
	} cases[] = {
	    {"a new function resets that axis", 4, 0, "", 2, 2, 1},
	    {"the same function again keeps the calibration", 4, 2, "", 2, 2, 0},
	    {"a text of forty choices: held at 26", 7, 1, forty, 35, 26, 1},
	    {"a text of three choices keeps a stored 20 while none is chosen", 9, 20, "a-b-c", -1, 20, 0},
	};
	for (const auto& c : cases) {
		reset();
		if (!c.items.empty()) stl.text[3] = c.items;
		mnw.joy_AXIS_use[c.axis] = c.before;
		frame();
		if (c.item >= 0) choose(50.0f, row_y(c.axis), c.item);
		frame();
		EXPECT_EQ(mnw.joy_AXIS_use[c.axis], c.after) << c.behaviour;
		for (int i = 0; i < JOY_AXES; i++) {
			int reset = i == c.axis && c.reset;
			EXPECT_FLOAT_EQ(mnw.lo_raw_dat[i], reset ? 9.9e9f : -100.0f) << c.behaviour << " axis " << i;
			EXPECT_FLOAT_EQ(mnw.hi_raw_dat[i], reset ? -9.9e9f : 100.0f) << c.behaviour << " axis " << i;
			if (i != c.axis) EXPECT_EQ(mnw.joy_AXIS_use[i], 0) << c.behaviour;
		}
	}
}

TEST_F(JoyWindow, NullZonesDecayWhileTheStickIsStillAndFollowItsNoiseUpToTwoTenths)
{
	struct {
		const char* behaviour;
		float axis[3];  // pitch, roll, yaw
		float before[3], after[3];
	} cases[] = {
	    {"still: each zone loses the frame fraction", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, {0.09f, 0.09f, 0.09f}},
	    {"full pitch deflection: held at 0.2", {1.0f, 0, 0}, {0.1f, 0.1f, 0.1f}, {0.2f, 0.09f, 0.09f}},
	    {"roll noise above the zone widens it", {0, -0.15f, 0}, {0.1f, 0.1f, 0.1f}, {0.09f, 0.15f, 0.09f}},
	    {"yaw noise inside the decayed zone leaves it", {0, 0, 0.05f}, {0.1f, 0.1f, 0.1f}, {0.09f, 0.09f, 0.09f}},
	    {"full left yaw: held at 0.2", {0, 0, -1.0f}, {0, 0, 0}, {0, 0, 0.2f}},
	};
	for (const auto& c : cases) {
		stg.joyW_tab = 1;
		for (int n = 0; n < 3; n++) mnw.axis[n + 1] = c.axis[n], mnw.joy_null_rat[n] = c.before[n];
		frame();
		for (int n = 0; n < 3; n++) EXPECT_NEAR(mnw.joy_null_rat[n], c.after[n], 1e-6f) << c.behaviour << " " << n;
	}
	// Other tabs learn nothing.
	stg.joyW_tab = 0;
	mnw.joy_null_rat[0] = 0.1f;
	mnw.axis[1] = 1.0f;
	frame();
	EXPECT_FLOAT_EQ(mnw.joy_null_rat[0], 0.1f);
}

TEST_F(JoyWindow, PedalFlagsFollowTheAxisFunctionsOrThePedalsOption)
{
	struct {
		const char* behaviour;
		int tab, yoke, pedals;
		std::vector<int> functions;  // on axes 0, 1, ...
		int before_no, before_wi, no, wi;
	} cases[] = {
	    {"no pedal axis clears both", 0, 0, 0, {1, 2}, 1, 1, 0, 0},
	    {"a yaw axis: pedals without brakes", 0, 0, 0, {1, 3}, 0, 0, 1, 0},
	    {"a toe brake axis: pedals with brakes", 0, 0, 0, {6}, 0, 0, 0, 1},
	    {"yaw and a toe brake: with brakes only", 0, 0, 0, {3, 7}, 0, 0, 0, 1},
	    {"console yoke: the flags are left alone", 0, 1, 0, {6}, 1, 0, 1, 0},
	    {"pedals option on the equipment tab: with brakes", 2, 0, 1, {}, 1, 0, 0, 1},
	    {"equipment tab without the option: left alone", 2, 0, 0, {}, 1, 0, 1, 0},
	};
	for (const auto& c : cases) {
		reset();
		stg.joyW_tab = c.tab;
		mnw.eq_pfc_yoke = c.yoke, mnw.eq_pfc_pedals = c.pedals;
		for (size_t i = 0; i < c.functions.size(); i++) mnw.joy_AXIS_use[i] = c.functions[i];
		mnw.eq_ped_nobrk = c.before_no, mnw.eq_ped_wibrk = c.before_wi;
		frame();
		EXPECT_EQ(mnw.eq_ped_nobrk, c.no) << c.behaviour;
		EXPECT_EQ(mnw.eq_ped_wibrk, c.wi) << c.behaviour;
	}
}

TEST_F(JoyWindow, AButtonIsChosenByItsClickOrByANewPressAndTakesTheClickedCommand)
{
	press_button(57);
	EXPECT_EQ(JOY_selected_button(), 57);
	// A button held since the last frame is no new press.
	mnw.n_button_pressed[3] = mnw.o_button_pressed[3] = 128;
	frame();
	mnw.n_button_pressed[3] = mnw.o_button_pressed[3] = 0;
	EXPECT_EQ(JOY_selected_button(), 57);
	// Button 85: third column, sixth row.
	click(350.0f + 80.0f, 768.0f - 80.0f - 17.0f * 5);
	EXPECT_EQ(JOY_selected_button(), 85);
	click(462.0f, 768.0f - 72.0f - 19.0f * 4 + 4.0f);  // command 3
	EXPECT_EQ(mnw.joy_BUTN_use[85], 3);
	EXPECT_EQ(mnw.joy_BUTN_use[57], 0);
}

TEST_F(JoyWindow, AButtonTakesOnlyTheClicksOnItsOwnBody)
{
	// Rows stand 17 apart: a click near a row's lower edge is that row's, one in the line between
	// two rows is neither's (a full-size button's click area reached into the next row's).
	const float row3 = 768.0f - 80.0f - 17.0f * 3;
	struct {
		float dy;
		int selected;
		const char* behaviour;
	} cases[] = {{0.0f, 3, "the middle of button 3"},
	             {-7.0f, 3, "the lower edge of button 3"},
	             {-8.5f, 57, "the line between buttons 3 and 4"},
	             {-17.0f, 4, "the middle of button 4"}};
	for (const auto& c : cases) {
		press_button(57);
		click(350.0f, row3 + c.dy);
		EXPECT_EQ(JOY_selected_button(), c.selected) << c.behaviour;
	}
}

TEST_F(JoyWindow, CommandsStandInColumnsOf37WithTheTwelveGaps)
{
	struct {
		const char* behaviour;
		int column, row;
		int command;  // -1: an empty slot
	} cases[] = {
	    {"command 0 first", 0, 0, 0},     {"the gap before 1", 0, 1, -1},
	    {"command 1 after it", 0, 2, 1},  {"command 23", 0, 24, 23},
	    {"the gap before 24", 0, 25, -1}, {"command 24", 0, 26, 24},
	    {"command 37 tops column 1", 1, 2, 37}, {"the gap before 38", 1, 3, -1},
	    {"command 38", 1, 4, 38},         {"command 118 in column 3, row 19", 3, 19, 118},
	};
	for (const auto& c : cases) {
		press_button(10);
		mnw.joy_BUTN_use[10] = 999;
		click(462.0f + 150.0f * c.column, 768.0f - 72.0f - 19.0f * c.row + 4.0f);
		EXPECT_EQ(mnw.joy_BUTN_use[10], c.command < 0 ? 999 : c.command) << c.behaviour;
	}
}

TEST_F(JoyWindow, TheConsolePortIsCycledOnlyInOnceASecondFramesOfTheEquipmentTab)
{
	struct {
		const char* behaviour;
		int tab, puff1;
		const char* calls;
	} cases[] = {
	    {"equipment tab, once-a-second frame: closed, opened, then its state shown", 2, 1,
	     "close open state "},
	    {"equipment tab, other frame: only the state shown", 2, 0, "state "},
	    {"axes tab: untouched", 0, 1, ""},
	    {"response tab: untouched", 1, 1, ""},
	};
	for (const auto& c : cases) {
		port_log.clear();
		stg.joyW_tab = c.tab;
		mnw.puff1 = c.puff1;
		frame();
		EXPECT_EQ(port_log, c.calls) << c.behaviour;
	}
	mnw.puff1 = 0;
}

TEST_F(JoyWindow, ThePortLineNamesTheChosenPortAndWhyItIsNotOpen)
{
	struct {
		const char* behaviour;
		int ser_com, open;
		const char* why;
		const char* line;
	} cases[] = {
	    {"COM1 open", 0, 1, "", "COM1 open"},
	    {"COM2 with the system's reason", 1, 0, "No such file or directory",
	     "COM2 not open: No such file or directory"},
	    {"no reason given", 0, 0, "", "COM1 not open: unknown reason"},
	    {"a damaged port number is shown as the port the console uses", 7, 1, "", "COM2 open"},
	};
	for (const auto& c : cases) {
		net.ser_com = c.ser_com;
		scripted_open = c.open;
		scripted_why = c.why;
		EXPECT_EQ(JOY_port_line(), c.line) << c.behaviour;
	}
	joy_win_port.port_state = nullptr;
	EXPECT_EQ(JOY_port_line(), "COM2") << "no state query: the port alone";
	net.ser_com = 0;
}

TEST_F(JoyWindow, StabilitySlidersShowAndSetOneMinusTheDamping)
{
	stg.joyW_tab = 1;
	mnw.damp_rat[0] = 0.9f;
	mnw.damp_rat[1] = 0.3f;
	mnw.now_dragging = 1;
	frame(660.0f + 300.0f * 0.25f, 640.0f);  // a quarter along the pitch stability slider
	mnw.now_dragging = 0;
	EXPECT_NEAR(mnw.damp_rat[0], 0.75f, 1e-5f);
	EXPECT_FLOAT_EQ(mnw.damp_rat[1], 0.3f);  // the roll slider was not dragged
}

TEST_F(JoyWindow, EquipmentListsHoldTheirFieldsWithinRangeWhateverTheTextOffers)
{
	struct {
		const char* behaviour;
		int text;
		std::string items;
		float x, y;
		int item;
		int* field;
		int want;
	} cases[] = {
	    {"port: the second choice", 167, "COM1-COM2", 380, 428, 1, &net.ser_com, 1},
	    {"port: a sixth choice held at 1", 167, "a-b-c-d-e-f", 380, 428, 5, &net.ser_com, 1},
	    {"quadrant: choice 4", 159, "", 250, 328, 4, &mnw.eq_pfc_throt, 4},
	    {"quadrant: a 16th choice held at 11", 159, "0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16", 250, 328, 15,
	     &mnw.eq_pfc_throt, 11},
	};
	for (const auto& c : cases) {
		reset();
		stg.joyW_tab = 2;
		if (!c.items.empty()) stl.text[c.text] = c.items;
		*c.field = 0;
		frame();
		choose(c.x, c.y, c.item);
		EXPECT_EQ(*c.field, c.want) << c.behaviour;
	}
	// A stored value the text does not offer is kept until the user chooses.
	stg.joyW_tab = 2;
	stl.text[159] = "one-two";
	mnw.eq_pfc_throt = 9;
	frame();
	frame();
	EXPECT_EQ(mnw.eq_pfc_throt, 9);
}

TEST_F(JoyWindow, ALevelBarFillsFromItsFootToTheLevelAndStaysInsideItsFrame)
{
	auto lit = [](int x, int y) {
		unsigned char p[4] = {};
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return p[0] + p[1] + p[2] > 0;
	};
	struct {
		const char* behaviour;
		float level;
		int filled_at_30, filled_at_80, drawn_above;
	} cases[] = {
	    {"half: the lower half", 0.5f, 1, 0, 0},
	    {"full", 1.0f, 1, 1, 0},
	    {"beyond the stop: no higher than full", 3.0f, 1, 1, 0},
	    {"below the stop: empty", -2.0f, 0, 0, 0},
	};
	for (int k = 0; k < 3; k++) col_rgb[40][k] = 1.0f;  // the atlas's colour, white here
	for (const auto& c : cases) {
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		util_cal_scale(2, 100.0f, 100.0f, 0.0f, c.level, "");
		glFinish();
		EXPECT_EQ(lit(100, 130), (bool)c.filled_at_30) << c.behaviour;
		EXPECT_EQ(lit(100, 180), (bool)c.filled_at_80) << c.behaviour;
		EXPECT_EQ(lit(100, 260), (bool)c.drawn_above) << c.behaviour;
	}
}

}  // namespace

// What a test reads of the recorded texts: each text with the left, bottom and right of its
// glyphs' cells in window pixels.
struct placed_text {
	std::string text;
	float x0, y0, x1;
};
static std::vector<placed_text> placed_texts()
{
	std::vector<placed_text> r;
	for (const glr_text& t : GLR_texts()) {
		if (t.cells.empty()) continue;
		float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f;
		for (size_t i = 0; i + 3 < t.cells.size(); i += 4) {
			x0 = std::min(x0, t.cells[i]);
			y0 = std::min(y0, t.cells[i + 1]);
			x1 = std::max(x1, t.cells[i] + t.cells[i + 2]);
		}
		r.push_back({t.text, x0, y0, x1});
	}
	return r;
}

// The level bars of the response tab stand 30 pixels apart from x = 226; each reads as what
// it shows, from its name and the engine's number under it: the levers of engines 1 to 4 and
// of all engines were five bars each of "thro", "prop" and "mixt".
TEST_F(JoyWindow, EveryLevelBarIsLabelledApart)
{
	stg.joyW_tab = 1;
	GLR_text_record_start();
	frame();
	GLR_text_record_stop();
	if (const char* keep = getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/joystick_response.png", GL_read_picture(0, 0, 1024, 768));
	std::map<int, std::vector<std::pair<float, std::string>>> lines;  // bar: its lines' y and text
	for (const placed_text& t : placed_texts()) {
		float cx = 0.5f * (t.x0 + t.x1);
		int bar = (int)std::lround((cx - 226.0f) / 30.0f);
		if (bar < 0 || bar > 20 || std::fabs(cx - 226.0f - 30.0f * bar) > 8.0f) continue;
		if (t.y0 > 284.0f || t.y0 < 240.0f) continue;  // under the bars' feet
		lines[bar].push_back({-t.y0, t.text});
	}
	std::map<int, std::string> bar_label;  // the lines from the top, joined
	for (auto& [bar, l] : lines) {
		std::sort(l.begin(), l.end());
		for (const auto& [y, text] : l) bar_label[bar] += (bar_label[bar].empty() ? "" : " ") + text;
	}
	EXPECT_EQ(bar_label.size(), 21u) << "every bar has a label";
	std::map<std::string, int> seen;
	for (const auto& [bar, label] : bar_label) seen[label]++;
	for (const auto& [label, n] : seen) EXPECT_EQ(n, 1) << "\"" << label << "\" under " << n << " bars";
	EXPECT_EQ(bar_label[1], "thro 1");
	EXPECT_EQ(bar_label[0], "thro");
}

// Every number field of the equipment tab says what it holds: the dome's pitch offset stood
// unlabelled between "dome heading" and "dome roll".
TEST_F(JoyWindow, TheDomeFieldsAreEachLabelled)
{
	stg.joyW_tab = 2;
	GLR_text_record_start();
	frame();
	GLR_text_record_stop();
	std::vector<placed_text> t = placed_texts();
	auto y_of = [&](const std::string& start) {
		for (const placed_text& p : t)
			if (p.text.rfind(start, 0) == 0) return p.y0;
		return -1.0f;
	};
	float heading = y_of("dome heading"), roll = y_of("dome roll");
	ASSERT_GT(heading, roll);
	int between = 0;
	for (const placed_text& p : t)
		if (p.y0 < heading - 10.0f && p.y0 > roll + 10.0f && p.x0 > 600.0f && p.x1 < 760.0f) between++;
	EXPECT_EQ(between, 1) << "one label beside the field between them";
}
