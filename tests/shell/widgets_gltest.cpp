// The widget kit and the modal dialogs in a real window (Xvfb): input pushed through the window
// system reaches each widget in the frame after it was given, and the widgets change the
// caller's variables within their limits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_menus.h"
#include "shell/hl_shell.h"
#include "graphics/HL_BTN.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "support/shell_hooks.h"
#include "tests/support/folder_chain.h"
#include "tests/support/gl_picture.h"

namespace fs = std::filesystem;

// Window pixels of an interface position in the open window.
static int px(float x)
{
	return (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale);
}
static int py(float y)
{
	return (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale);
}

static void move(float x, float y)
{
	SYS_InjectMouseMove(px(x), py(y));
}
static void press(float x, float y)
{
	move(x, y);
	SYS_InjectMouseButton(px(x), py(y), 1, 0);
}
static void release(float x, float y)
{
	SYS_InjectMouseButton(px(x), py(y), 0, 0);
}
static void click(float x, float y)
{
	press(x, y);
	release(x, y);
}
static void type(const char* keys)
{
	for (const char* k = keys; *k; k++) {
		int vk = (*k >= 'a' && *k <= 'z') ? *k - 'a' + 'A' : *k;
		SYS_InjectKey(vk, 1);
		SYS_InjectKey(vk, 0);
	}
}
// One pass of the frame loop: what was given since the last pass reaches the next widgets.
static void pass()
{
	MACIBM_event_proc();
}

struct raised_alert {
	string first;
	int type;
};
static void throw_alert(int, const string lines[4], int type, const char*, int)
{
	throw raised_alert{lines[0], type};
}

class Widgets : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, 1024, 768);
		MNW_reset_loop();
		app_kind = APP_TERRAFORGE;
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
			stl.menu_name[m].clear();
			MENU_clear_item_names(m);
		}
		hook_log = shell_hook_log();
		hook_log.draw_screen = 0;
		ASSERT_NE(SYS_CreateGLWindow("widgets test", 1024, 768, 32), nullptr);
		OGL_init_colors();
		g_OGL_inited = 1;
		g_done = 0;
		g_cs_input[0] = 0;
		active_popup_code = select_popup_code = popup_menu_select = 0;
		slider_grabbed = 0;
		MACIBM_startwind(0, "test");
		for (int i = 0; i < 200 && !have_done_first_update; i++) pass();
		ASSERT_EQ(have_done_first_update, 1);
		pass();
	}
	void TearDown() override
	{
		DLG_SetFrameHook(nullptr);
		ALERT_SetTestHook(nullptr);
		SYS_FlushEvents();
		g_OGL_inited = 0;
		g_done = 0;
		SYS_DestroyGLWindow();
	}
};

// ---------------------------------------------------------------- frames

// Lit pixels of a window row (or column) after drawing on black; the art draws in its
// colour where the atlas is not loaded.
static int lit_run(int fixed, int from, int to, int vertical)
{
	int lit = 0;
	unsigned char p[4];
	glReadBuffer(GL_BACK);
	for (int i = from; i < to; i++) {
		glReadPixels(vertical ? fixed : i, vertical ? i : fixed, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		if (p[0] > 128) lit++;
	}
	return lit;
}

TEST_F(Widgets, BarsAndTroughsHaveTheirRoundedLengths)
{
	OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
	struct row {
		int kind;
		float length;
		int pixels;
	} rows[] = {{9, 31, 36}, {2, 31, 32}, {7, 100, 100}, {10, 60, 64}, {0, 41, 42}};
	for (const row& r : rows) {
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		BTN_frame1(r.kind, 500, 300, r.length, 0);
		int y = r.kind == 0 ? 297 : 300;  // kind 0 stands 3 units lower
		EXPECT_EQ(lit_run(y, 300, 700, 0), r.pixels) << "kind " << r.kind;
	}
	glClear(GL_COLOR_BUFFER_BIT);
	BTN_frame0(6, 500, 300, 99);  // 8 + 2 x 50
	EXPECT_EQ(lit_run(500, 100, 500, 1), 108);
	EXPECT_EQ(lit_run(300, 400, 600, 0), 20);

	float xn = 0, yn = 0;
	BTN_subwin(30, 13, -1, -1, -1, -1, "", &xn, &yn);
	EXPECT_FLOAT_EQ(xn, mnw.win_dx);
	EXPECT_FLOAT_EQ(yn, mnw.win_dy - 28 - 30 + 10);
	BTN_subwin(0, 13, 40, 50, 100, 60, "Box", &xn, &yn);
	EXPECT_FLOAT_EQ(xn, 150);
	EXPECT_FLOAT_EQ(yn, 120);
}

TEST_F(Widgets, AShortenedBarTakesItsHeightAndABadHeightIsRefused)
{
	OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
	for (float h : {16.0f, 10.0f}) {
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		BTN_frame1_height(2, 500, 300, 31, h);
		EXPECT_EQ(lit_run(300, 300, 700, 0), 32) << "the length as the full bar's, height " << h;
		EXPECT_EQ(lit_run(500, 250, 350, 1), (int)h) << "height " << h;
	}
	ALERT_SetTestHook(throw_alert);
	for (float h : {4.0f, -16.0f, std::nanf("")}) {
		try {
			BTN_frame1_height(2, 500, 300, 31, h);
			ADD_FAILURE() << "no alert for height " << h;
		} catch (const raised_alert& a) {
			EXPECT_EQ(a.type, 17);
			EXPECT_EQ(a.first, "Bad BTN_frame1_height call!");
		}
	}
	ALERT_SetTestHook(nullptr);
}

// ---------------------------------------------------------------- buttons

TEST_F(Widgets, AClickOnAButtonCountsInItsFrameOnly)
{
	auto button = [] { return BTN_action(300, 300, 0, 1, "Go"); };
	click(300, 305);
	pass();
	EXPECT_EQ(button(), 1);
	pass();
	EXPECT_EQ(button(), 0);
	click(340, 300);  // beside it
	pass();
	EXPECT_EQ(button(), 0);
	mnw.menu_up = -1;
	click(300, 300);
	pass();
	mnw.menu_up = 2;  // an open menu takes the click
	EXPECT_EQ(button(), 0);
}

TEST_F(Widgets, CheckBoxesToggleAndRadioButtonsStoreTheirOption)
{
	int lights = 0, mode = 3;
	click(200, 204);
	pass();
	EXPECT_EQ(BTN_bool(200, 200, &lights, "Lights|on{ Turns the lights on", 0), 1);
	EXPECT_EQ(lights, 1);
	EXPECT_EQ(stl.help_message, "Turns the lights on");
	pass();
	EXPECT_EQ(BTN_bool(200, 200, &lights, "Lights", 0), 0);
	click(200, 200);
	pass();
	EXPECT_EQ(BTN_bool(200, 200, &lights, "Lights", 0), 1);
	EXPECT_EQ(lights, 0);

	char flag = 0;
	click(400, 204);
	pass();
	EXPECT_EQ(BTN_xchr(400, 200, &flag, "|Flag"), 1);
	EXPECT_EQ(flag, 1);

	click(300, 204);
	pass();
	EXPECT_EQ(BTN_is_int(300, 200, &mode, 3, "|Three"), 1);  // the chosen one stays chosen
	EXPECT_EQ(mode, 3);
	EXPECT_EQ(BTN_is_int(300, 150, &mode, 2, "|Two"), 0);
	click(300, 154);
	pass();
	EXPECT_EQ(BTN_is_int(300, 200, &mode, 3, "|Three"), 0);
	EXPECT_EQ(BTN_is_int(300, 150, &mode, 2, "|Two"), 1);
	EXPECT_EQ(mode, 2);
}

TEST_F(Widgets, ATabClickMakesItCurrent)
{
	int tab = 0;
	float cy = mnw.win_dy - 38.0f - 30.0f;
	click(88 * 2 + 62 - 45, cy);
	pass();
	EXPECT_EQ(BTN_tab(1, 1, &tab, "Fuel"), 0);
	EXPECT_EQ(BTN_tab(2, 1, &tab, "Engines"), 1);
	EXPECT_EQ(tab, 2);
}

TEST_F(Widgets, PictureButtonsAndSteppedCharacters)
{
	click(505, 300);
	pass();
	EXPECT_EQ(BTN_icon(500, 300, 92, 132, 92, 151, 9, 9, 0, 0, "{ Pick it"), 1);
	EXPECT_EQ(stl.help_message, "Pick it");
	mnw.menu_up = 4;
	stl.help_message.clear();
	EXPECT_EQ(BTN_icon(500, 300, 92, 132, 92, 151, 9, 9, 0, 1, "{ Pick it"), 0);
	EXPECT_EQ(stl.help_message, "");
	mnw.menu_up = -1;

	char tail[6] = "Z-a?Q";
	struct step {
		float x, y;
		const char* after;
	} steps[] = {
	    {105, 195, "--a?Q"},  // 'Z' below the middle: '-'
	    {115, 195, "- a?Q"},  // '-' below: the blank
	    {115, 210, "--a?Q"},  // the blank above: '-'
	    {125, 210, "--9?Q"},  // 'a' is taken as 'A' first
	    {135, 195, "--91Q"},  // outside the set: taken as '0'
	    {145, 203, "--91P"},  // at y + 3: above
	};
	for (const step& s : steps) {
		click(s.x, s.y);
		pass();
		BTN_chars(100, 200, tail, 5, "Tail|number");
		EXPECT_STREQ(tail, s.after) << s.x << "," << s.y;
	}
}

// ---------------------------------------------------------------- number fields

TEST_F(Widgets, NumberFieldsStepDigitsWithinTheirLimits)
{
	float v = 12.3f;
	auto field = [&] { return BTN_flt_range(100, 200, &v, 4, 1, 0, 500, "Alt|ft"); };
	click(105, 210);  // above column 0
	pass();
	EXPECT_EQ(field(), 1);
	EXPECT_NEAR(v, 112.3f, 1e-3);
	pass();
	EXPECT_EQ(field(), 0);
	EXPECT_NEAR(v, 112.3f, 1e-3);
	for (int i = 0; i < 4; i++) {
		click(105, 210);
		pass();
		field();
	}
	EXPECT_FLOAT_EQ(v, 500.0f);  // held at the upper limit
	click(135, 190);             // below column 3
	pass();
	field();
	EXPECT_NEAR(v, 499.9f, 1e-3);

	float w = -5.0f;
	pass();
	EXPECT_EQ(BTN_flt(300, 200, &w, 3, 1, 0, "Flow"), 0);
	EXPECT_FLOAT_EQ(w, 0.0f);
	w = 95.0f;
	click(305, 210);
	pass();
	BTN_flt(300, 200, &w, 3, 1, 0, "Flow");
	EXPECT_NEAR(w, 99.9f, 1e-4);
	w = -150.0f;
	BTN_flt(300, 200, &w, 3, 1, 1, "Flow");
	EXPECT_NEAR(w, -99.9f, 1e-4);

	int n = 7;
	pass();
	EXPECT_EQ(BTN_int_range(500, 200, &n, 2, 0, 5, "Seats"), 0);
	EXPECT_EQ(n, 5);
	click(515, 190);
	pass();
	EXPECT_EQ(BTN_int_range(500, 200, &n, 2, 0, 5, "Seats"), 1);
	EXPECT_EQ(n, 4);

	BTN_fltij(2, 3, &v, 3, 0, 0, "Grid");  // placed at (195, 175): a click there steps it
	v = 100.0f;
	click(196, 185);
	pass();
	EXPECT_EQ(BTN_fltij(2, 3, &v, 3, 0, 0, "Grid"), 1);
	EXPECT_FLOAT_EQ(v, 200.0f);
}

// ---------------------------------------------------------------- sliders

TEST_F(Widgets, DraggingAHorizontalSliderFollowsTheMouseWithinItsRange)
{
	float v = 0.0f;
	auto slider = [&] { return BTN_horz_slider(100, 400, 200, 1, 0, 50, &v, 41, "Flaps", "10"); };
	press(150, 400);
	pass();
	EXPECT_EQ(slider(), 1);
	EXPECT_FLOAT_EQ(v, 12.5f);
	move(250, 405);
	pass();
	EXPECT_EQ(slider(), 1);
	EXPECT_FLOAT_EQ(v, 37.5f);
	move(305, 400);  // past the end: held at hi
	pass();
	slider();
	EXPECT_FLOAT_EQ(v, 50.0f);
	move(200, 418);  // off the bar, but the grab band widened while held
	pass();
	EXPECT_EQ(slider(), 1);
	EXPECT_FLOAT_EQ(v, 25.0f);
	release(200, 418);
	pass();
	EXPECT_EQ(slider(), 0);
	EXPECT_EQ(slider_grabbed, 0);

	// A range narrower than 0.01 is widened and runs reversed from lo at the left.
	float r = 5.0f;
	press(100, 300);
	pass();
	BTN_horz_slider(100, 300, 200, 1, 5, 5, &r, 15, "", "");
	EXPECT_FLOAT_EQ(r, 5.01f);
	release(100, 300);
	pass();
}

TEST_F(Widgets, DraggingTheScrollBarSetsTheEntryAndItsArrowsStep)
{
	int v = 3;
	auto bar = [&] { return BTN_vert_slider(500, 200, 400, 0, 10, &v); };
	struct row {
		float my;
		int value;
	} rows[] = {{389, 0}, {211, 10}, {300, 5}, {395, 0}, {205, 10}};
	press(500, 389);
	for (const row& r : rows) {
		move(500, r.my);
		pass();
		EXPECT_EQ(bar(), 1);
		EXPECT_EQ(v, r.value) << r.my;
	}
	release(500, 300);
	pass();
	v = 5;
	click(500, 410);  // the up arrow
	pass();
	EXPECT_EQ(bar(), 0);
	EXPECT_EQ(v, 4);
	click(500, 190);  // the down arrow
	pass();
	bar();
	EXPECT_EQ(v, 5);
	v = 40;
	pass();
	bar();
	EXPECT_EQ(v, 10);
	int w = 7;
	EXPECT_EQ(BTN_vert_slider(600, 200, 400, 3, 3, &w), 0);  // no range: untouched
	EXPECT_EQ(w, 7);
}

TEST_F(Widgets, ThePanDiscMovesTheMapByTheClickOffset)
{
	env.lo_z = -50000.0f;
	env.hi_z = 50000.0f;
	mnw.map_zoom = 2.0f;
	mnw.map_os_x = mnw.map_os_z = 0.0f;
	click(520, 310);
	pass();
	BTN_pan_zoom(500, 300);
	EXPECT_FLOAT_EQ(mnw.map_os_x, 20.0f * 200.0f);
	EXPECT_FLOAT_EQ(mnw.map_os_z, -10.0f * 200.0f);
}

// ---------------------------------------------------------------- text fields

TEST_F(Widgets, TypingIntoAnActiveTextFieldKeepsWithinItsLength)
{
	MACIBM_startwind(600, "test");  // a window: fields take text only while active
	string text = "ab";
	auto field = [&] { return BTN_enterstring(100, 200, &text, 8, 5, "Name"); };
	type("zz");
	pass();
	EXPECT_EQ(field(), 0);
	EXPECT_EQ(text, "ab");  // not active: typing elsewhere does not reach it
	click(110, 203);
	pass();
	EXPECT_EQ(field(), 1);
	EXPECT_EQ(mnw.entry_field, 5);
	type("cdefghij");
	pass();
	EXPECT_EQ(field(), 0);
	EXPECT_EQ(text, "abcdefg");  // 8 characters long: 7 kept
	SYS_InjectKey(SYS_VK_BACK, 1);
	SYS_InjectKey(SYS_VK_BACK, 0);
	pass();
	field();
	EXPECT_EQ(text, "abcdef");
	click(500, 500);  // a click elsewhere ends the entry
	pass();
	type("x");
	pass();
	field();
	EXPECT_EQ(text, "abcdef");

	char buf[500] = "call";
	click(305, 203);
	pass();
	EXPECT_EQ(BTN_enterstring(300, 200, buf, 20, 7, "Call"), 1);
	type("sign");
	pass();
	BTN_enterstring(300, 200, buf, 20, 7, "Call");
	EXPECT_STREQ(buf, "callsign");
}

TEST_F(Widgets, WithNoWindowOpenAFieldFollowsTheTypedTextAtOnce)
{
	string text;
	type("abc");
	pass();
	BTN_enterstring(100, 200, &text, 10, 9, "");
	EXPECT_EQ(text, "abc");
}

// Pixels brighter than the black ground in a rectangle of window pixels.
static int lit_in(int x, int y, int w, int h)
{
	std::vector<unsigned char> p((size_t)(w * h * 4));
	glReadBuffer(GL_BACK);
	glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
	int lit = 0;
	for (size_t i = 0; i < p.size(); i += 4) lit += p[i] > 40;
	return lit;
}

TEST_F(Widgets, OnTheMainScreenOnlyTheFieldBeingEditedShowsACaretAndNoBar)
{
	OGL_assigncolor(40, 1.0f, 1.0f, 1.0f);
	const struct {
		int entry_field, typing_message;
		int caret_in[2];  // the field of id 3 (at 200), the one of id 4 (at 300)
	} rows[] = {{4, 0, {0, 1}}, {3, 0, {1, 0}}, {-1, 0, {0, 0}}};
	for (const auto& r : rows) {
		SCOPED_TRACE(r.entry_field);
		mnw.entry_field = r.entry_field;
		mnw.pulse_alpha = 1.0f;
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		string a, b;  // empty: the cell after their end is the field's first
		BTN_enterstring(100, 200, &a, 10, 3, "");
		BTN_enterstring(100, 300, &b, 10, 4, "");
		for (int k = 0; k < 2; k++) {
			const int y = 200 + 100 * k;
			const int lit = lit_in(100, y - 3, 9, 13);
			if (!r.caret_in[k]) {
				EXPECT_EQ(lit, 0) << "field " << k;
				continue;
			}
			// A block: a cell wide and taller than the letters, not a bar one column wide.
			EXPECT_GE(lit_in(100, y + 3, 9, 1), 5) << "field " << k;
			EXPECT_GE(lit_in(103, y - 3, 1, 13), 10) << "field " << k;
		}
	}
	// Over the flight view the chat line has no field id: while a message is typed it shows
	// its caret.
	mnw.entry_field = -1;
	mnw.typing_message = 1;
	glClear(GL_COLOR_BUFFER_BIT);
	string chat;
	BTN_enterstring(100, 200, &chat, 150, 1, "");
	mnw.typing_message = 0;
	EXPECT_GE(lit_in(100, 203, 9, 1), 5);
}

// ---------------------------------------------------------------- pop-up lists

TEST_F(Widgets, APopUpListChoosesAnItemAndReportsItOnce)
{
	int sel = 2;
	auto list = [&] { return BTN_textlist(200, 300, &sel, "Alpha-Beta-Gamma", "Mode|set"); };
	pass();
	EXPECT_EQ(list(), 0);
	click(205, 303);
	pass();
	EXPECT_EQ(list(), 0);
	EXPECT_EQ(active_popup_code, 200 + 1024 * 300);
	EXPECT_EQ(mnw.menu_up, MENU_POPUP);
	EXPECT_EQ(MENU_item_name(MENU_POPUP, 0), "Alpha");
	EXPECT_EQ(MENU_item_name(MENU_POPUP, 3), "");
	EXPECT_FLOAT_EQ(mnw.itemy1[MENU_POPUP][2], 300.0f);  // the selected item on the list's line
	pass();
	click(200, 330);  // item 0, two rows above
	pass();
	EXPECT_EQ(mnw.menu_up, -1);
	EXPECT_EQ(sel, 2);  // the choice waits for the list
	EXPECT_EQ(list(), 1);
	EXPECT_EQ(sel, 0);
	pass();
	EXPECT_EQ(list(), 0);
	EXPECT_EQ(mnw.menu_up, -1);

	int five = 5;
	BTN_textlist(600, 300, &five, "-x-", "");  // empty first and last items: three in all
	EXPECT_EQ(five, 2);
	EXPECT_EQ(BTN_textlist(100.5f, 200, &five, "a-b", ""), 0);
	active_popup_code = 100 + 1024 * 200;  // a list at the same place (whole units) is one list
	BTN_textlist(100, 200, &five, "a-b", "");
	EXPECT_EQ(mnw.menu_up, MENU_POPUP);
}

// An open list or menu lies over the screen and hides it: the solid panel it is drawn on reads
// the same over a white screen as over a black one, though the panel art's insides are a little
// translucent (made to lie on a window), as the plain panel shows.
TEST_F(Widgets, ASolidPanelHidesWhatIsUnderIt)
{
	std::vector<unsigned char> art((size_t)512 * 512 * 4);
	for (size_t i = 0; i < art.size(); i += 4) art[i] = 58, art[i + 1] = 66, art[i + 2] = 80, art[i + 3] = 235;
	glBindTexture(GL_TEXTURE_2D, 468);  // the interface atlas's number
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, art.data());
	OGL_reset_bind_cache();
	OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // as the programs draw
	glAlphaFunc(GL_GREATER, 0.0f);
	auto shown = [&](float under, bool solid) {
		glClearColor(under, under, under, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		if (solid) BTN_frame2_solid(17, 200, 300, 120, 60);
		else BTN_frame2(17, 200, 300, 120, 60, "");
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels(px(260), mnw.y_res_now - py(330), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return std::vector<int>{p[0], p[1], p[2]};
	};
	EXPECT_NE(shown(1.0f, false), shown(0.0f, false)) << "the plain panel lets the screen show through";
	std::vector<int> on_black = shown(0.0f, true), on_white = shown(1.0f, true);
	EXPECT_EQ(on_white, on_black);
	EXPECT_EQ(on_black, (std::vector<int>{58, 66, 80})) << "the panel's own colour";
	const GLuint atlas = 468;
	glDeleteTextures(1, &atlas);
	OGL_reset_bind_cache();
}

// ---------------------------------------------------------------- name list

// Thirty airports "field 00" (K000) to "Field 29" (K029), one a degree further north each.
static void fill_airports()
{
	vec_apt.clear();
	for (int i = 0; i < 30; i++) {
		vec_apt_struct a = zero_apt;
		char name[16], id[8];
		snprintf(name, sizeof name, "%s %02d", i % 2 ? "Field" : "field", i);
		snprintf(id, sizeof id, "K%03d", i);
		a.apt_name = name;
		strcpy(a.apt_id, id);
		vec_rwy_struct r = zero_rwy;
		r.lat = 40.0f + i;
		r.lon = -120.0f;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
	}
}

class NameList : public Widgets {
protected:
	void SetUp() override
	{
		Widgets::SetUp();
		fill_airports();
	}
	void TearDown() override
	{
		vec_apt.clear();
		Widgets::TearDown();
	}
	int current = 15, hover = 0;
	int list() { return BTN_big_name_list(994, 20, 400, &current, &hover, 0, 29, g_cs_input); }
};

TEST_F(NameList, HoverAndClickPickTheRowUnderTheMouse)
{
	move(100, 430);  // three rows above the middle
	pass();
	EXPECT_EQ(list(), 0);
	EXPECT_EQ(hover, 12);
	click(100, 430);
	pass();
	EXPECT_EQ(list(), 1);
	EXPECT_EQ(current, 12);
}

TEST_F(NameList, TheScrollBarMovesTheList)
{
	click(316, 280);  // the down arrow below the panel
	pass();
	list();
	EXPECT_EQ(current, 16);
	press(316, 499);  // dragged to the top
	pass();
	list();
	EXPECT_EQ(current, 0);
	move(316, 301);
	pass();
	list();
	EXPECT_EQ(current, 29);
	release(316, 301);
	pass();
	current = 99;
	hover = -4;
	list();
	EXPECT_EQ(current, 29);
	EXPECT_EQ(hover, 0);
}

TEST_F(NameList, SearchByNameIgnoresCaseAndByIdentifierKeepsFourCapitals)
{
	click(100, 272);  // the name search box
	pass();
	EXPECT_EQ(list(), 1);
	EXPECT_EQ(mnw.entry_field, 0);
	type("field 2");
	pass();
	list();
	EXPECT_EQ(current, 20);
	type("5");
	pass();
	list();
	EXPECT_EQ(current, 25);

	mnw.search_type = 1;
	click(265, 272);  // the identifier search box
	pass();
	EXPECT_EQ(list(), 1);
	EXPECT_EQ(mnw.entry_field, 1);
	EXPECT_STREQ(g_cs_input, "");
	type("k012x");
	pass();
	list();
	EXPECT_STREQ(g_cs_input, "K012");
	EXPECT_EQ(current, 12);
}

TEST_F(NameList, AnUnknownListTypeIsFatal)
{
	ALERT_SetTestHook(throw_alert);
	try {
		BTN_big_name_list(990, 20, 400, &current, &hover, 0, 29, g_cs_input);
		ADD_FAILURE() << "no alert";
	} catch (const raised_alert& a) {
		EXPECT_EQ(a.type, 17);
		EXPECT_EQ(a.first, "Bad big_name_list type!");
	}
}

// ---------------------------------------------------------------- dialogs

// A script of per-frame steps for a modal window; a dialog that outlives it is closed.
static std::vector<std::function<void()>> script;
static int script_frame;
static void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 400) g_done = 1;
}

class Dialog : public Widgets {
protected:
	fs::path app;
	void SetUp() override
	{
		Widgets::SetUp();
		// Named by the process too: runs of the same test side by side each have their own.
		app = fs::temp_directory_path() / (string("vl_dlg_") +
		                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() +
		                                   "_" + std::to_string(getpid()));
		fs::remove_all(app);
		fs::create_directories(app / "Aircraft" / "Sub");
		for (const char* f : {"Aircraft/Bravo.acf", "Aircraft/alpha.ACF", "Aircraft/notes.txt",
		                      "Aircraft/Sub/inner.acf"})
			std::ofstream(app / f) << "I\n";
		app_path = app.string() + "/";
		acf_path = app_path + "Aircraft:";
		stl.text[606] = "Cancel";
		script.clear();
		script_frame = 0;
		DLG_SetFrameHook(run_script);
		BTN_file_dialog = dialog_opensave;  // as the shell's start-up hands it to the widgets
	}
	void TearDown() override
	{
		Widgets::TearDown();
		BTN_file_dialog = nullptr;
		fs::remove_all(app);
	}
	string aircraft() const { return app.string() + "/Aircraft/"; }
};

TEST_F(Dialog, OpenListsSortedEntersAFolderAndReturnsThePickedFile)
{
	std::vector<string> first_listing;
	script = {[&] {
		          first_listing.assign(g_file, g_file + 3);
		          click(100, 180);  // the middle row: "Sub"
	          },
	          nullptr,
	          [&] {
		          EXPECT_EQ(wrk_path, aircraft() + "Sub/");
		          SYS_InjectKey(SYS_VK_RETURN, 1);
		          SYS_InjectKey(SYS_VK_RETURN, 0);
	          }};
	MACIBM_startwind(600, "test");
	string name = "", path = "";
	EXPECT_EQ(dialog_opensave(998, 4, &name, &path), 1);
	EXPECT_EQ(first_listing, (std::vector<string>{"Bravo.acf", "Sub", "alpha.ACF"}));
	EXPECT_EQ(name, "inner.acf");
	EXPECT_EQ(path, aircraft() + "Sub/inner.acf");
	EXPECT_EQ(mnw.top_win, 600);  // back to the window it was called from
}

// The loop's clock stepping 20 ms a pass, so that two presses a pass apart are a double-click
// however slowly the passes draw; a script step may move it on.
static double stepped_now;
static double stepped_clock()
{
	return stepped_now += 0.02;
}

class DialogPresses : public Dialog {
protected:
	void SetUp() override
	{
		stepped_now = 100.0;
		MNW_set_clock(stepped_clock);
		Dialog::SetUp();
	}
	void TearDown() override
	{
		Dialog::TearDown();
		MNW_set_clock(nullptr);
	}
};

// Two presses on "Sub", the middle row, whose listing then has another entry on that row:
// a double-click opens "Sub" and nothing under the pointer after the list changed, while a
// second press after the double-click time is a press of its own on the new listing.
TEST_F(DialogPresses, ADoubleClickOnAFolderOpensThatFolder)
{
	struct press_case {
		const char* what;
		int window;
		std::vector<const char*> in_sub;  // entries added to "Sub" (a '/' ends a folder)
		double gap;                       // seconds added between the two presses
		const char* folder;               // where the dialog lists at the end, below "Aircraft/"
		int returned;                     // what the dialog returns (Cancel gives 0)
		const char* picked;
	};
	const press_case cases[] = {
	    {"open, a folder under the pointer", 998, {"Aa.acf", "Deeper/"}, 0.0, "Sub/", 0, ""},
	    {"open, a file under the pointer", 998, {"zz.acf"}, 0.0, "Sub/", 0, ""},
	    {"save, a folder under the pointer", 999, {"Aa.acf", "Deeper/"}, 0.0, "Sub/", 0, ""},
	    {"open, presses 0.5 s apart", 998, {"Aa.acf", "Deeper/"}, 0.5, "Sub/Deeper/", 0, ""},
	    {"open, a file 0.5 s later", 998, {"zz.acf"}, 0.5, "Sub/", 1, "Sub/zz.acf"},
	};
	for (const press_case& c : cases) {
		SCOPED_TRACE(c.what);
		fs::remove_all(app / "Aircraft" / "Sub");
		fs::create_directories(app / "Aircraft" / "Sub");
		std::ofstream(app / "Aircraft" / "Sub" / "inner.acf") << "I\n";
		for (string e : c.in_sub) {
			if (e.back() == '/') fs::create_directories(app / "Aircraft" / "Sub" / e);
			else std::ofstream(app / "Aircraft" / "Sub" / e) << "I\n";
		}
		string listed;
		script = {[] { click(100, 180); },
		          [&] {
			          stepped_now += c.gap;
			          click(100, 180);
		          },
		          nullptr, nullptr,
		          [&] {
			          listed = wrk_path;
			          click(45, 28);
		          }};
		script_frame = 0;
		string name = "", path = "";
		EXPECT_EQ(dialog_opensave(c.window, 4, &name, &path), c.returned);
		if (c.returned) {
			EXPECT_EQ(path, aircraft() + c.picked);
		} else {
			EXPECT_EQ(listed, aircraft() + c.folder);
		}
		script.clear();
		MACIBM_startwind(0, "test");
	}
}

TEST_F(Dialog, SaveReturnsTheTypedNameCutToThirtyCharacters)
{
	script = {[] { type("cde"); },
	          [] {
		          SYS_InjectKey(SYS_VK_RETURN, 1);
		          SYS_InjectKey(SYS_VK_RETURN, 0);
	          }};
	char name[500] = "abcdefghijklmnopqrstuvwxyzab", path[500] = "";
	EXPECT_EQ(dialog_opensave(999, 4, name, path), 1);
	EXPECT_STREQ(name, "abcdefghijklmnopqrstuvwxyzabcd");
	EXPECT_EQ(string(path), aircraft() + "abcdefghijklmnopqrstuvwxyzabcd");
	EXPECT_EQ(mnw.top_win, 0);
}

TEST_F(Dialog, SaveIgnoresReturnWithoutAName)
{
	script = {[] {
		          SYS_InjectKey(SYS_VK_RETURN, 1);
		          SYS_InjectKey(SYS_VK_RETURN, 0);
	          },
	          nullptr, [] { click(45, 28); }};
	string name = "", path = "unchanged";
	EXPECT_EQ(dialog_opensave(999, 4, &name, &path), 0);
	EXPECT_EQ(path, "unchanged");
	EXPECT_EQ(script_frame, 4);
}

TEST_F(Dialog, TheFolderMenuGoesUpToTheProgramFolderAndCancelKeepsIt)
{
	script = {[] { click(mnw.win_dx / 2, 441); }, nullptr,
	          [] {
		          EXPECT_EQ(mnw.menu_up, MENU_POPUP);
		          EXPECT_EQ(MENU_item_name(MENU_POPUP, 0), "Corvane folder");
		          EXPECT_EQ(MENU_item_name(MENU_POPUP, 1), "Aircraft");
		          EXPECT_EQ(MENU_item_name(MENU_POPUP, 2), "Sub");
		          click(mnw.win_dx / 2, 456);  // "Corvane folder", one row above
	          },
	          nullptr,
	          [] {
		          EXPECT_EQ(g_file[0], "Aircraft");
		          click(45, 28);
	          }};
	string name, path;
	EXPECT_EQ(dialog_opensave(998, 4, &name, &path), 0);
	EXPECT_EQ(wrk_path, app.string() + "/");  // the next dialog of another kind starts here
	EXPECT_EQ(mnw.top_win, 0);
}

TEST_F(Dialog, TheFileFieldRunsTheDialogAndTakesThePick)
{
	script = {[] { click(100, 170); }};  // one row below the middle: "alpha.ACF"
	string name = "none", path;
	click(83, 403);  // the folder icon of the field
	pass();
	EXPECT_EQ(BTN_select_file(100, 400, &name, &path, 4, 998, "Plane"), 1);
	EXPECT_EQ(name, "alpha.ACF");
	EXPECT_EQ(path, aircraft() + "alpha.ACF");
}

TEST_F(Dialog, TheFileFieldCancelledKeepsItsFileAndReportsNoPick)
{
	script = {[] { click(45, 28); }};  // Cancel
	string name = "kept.acf", path = "kept path";
	click(83, 403);
	pass();
	EXPECT_EQ(BTN_select_file(100, 400, &name, &path, 4, 998, "Plane"), 0);
	EXPECT_EQ(name, "kept.acf");
	EXPECT_EQ(path, "kept path");
}

TEST_F(Dialog, ClosingTheProgramEndsTheDialog)
{
	script = {[] { SYS_InjectClose(); }};
	string name, path;
	EXPECT_EQ(dialog_opensave(998, 4, &name, &path), 0);
	EXPECT_EQ(g_done, 1);
	EXPECT_EQ(script_frame, 1);
}

TEST_F(Dialog, TheSaveQuestionAnswersWithItsButtons)
{
	stl.text[607] = "Save";
	stl.text[608] = "Discard";
	stl.text[609] = "Cancel";
	script = {[] { click(80, 25); }};
	MACIBM_startwind(600, "test");
	EXPECT_EQ(MACIBM_nuke_alert("Terrain file", 1), 2);
	EXPECT_EQ(mnw.top_win, 0);  // back to the main screen, whatever was open

	script = {[] { click(mnw.win_dx - 80, 25); }};
	script_frame = 0;
	EXPECT_EQ(MACIBM_nuke_alert("Terrain file", 1), 3);

	script = {[] { click(80, 60); }};
	script_frame = 0;
	EXPECT_EQ(MACIBM_nuke_alert("Airport file", 0), 1);

	script = {[] { click(mnw.win_dx - 80, 25); }, nullptr, [] { SYS_InjectClose(); }};
	script_frame = 0;
	EXPECT_EQ(MACIBM_nuke_alert("Airport file", 0), 3);  // no third button: closing answers
	EXPECT_EQ(script_frame, 3);
}

// ---------------------------------------------------------------- typed text in every field

// Presses the key that types c (Shift held where the character needs it); '\b' is Backspace
// and '\r' Return.
static void key_for(char c)
{
	static const char shifted_digits[] = ")!@#$%^&*(";
	static const struct {
		int vk;
		char plain, shifted;
	} punct[] = {{0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
	             {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
	             {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
	int vk = 0, shift = 0;
	if (c == '\b') vk = SYS_VK_BACK;
	else if (c == '\r') vk = SYS_VK_RETURN;
	else if (c == ' ' || (c >= '0' && c <= '9')) vk = c;
	else if (c >= 'a' && c <= 'z') vk = c - 'a' + 'A';
	else if (c >= 'A' && c <= 'Z') vk = c, shift = 1;
	else if (const char* d = std::strchr(shifted_digits, c)) vk = '0' + (int)(d - shifted_digits), shift = 1;
	for (const auto& p : punct) {
		if (c == p.plain) vk = p.vk;
		if (c == p.shifted) vk = p.vk, shift = 1;
	}
	ASSERT_NE(vk, 0) << "no key types " << c;
	if (shift) SYS_InjectKey(SYS_VK_SHIFT, 1);
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
	if (shift) SYS_InjectKey(SYS_VK_SHIFT, 0);
}

// The keys one a frame, or all of them before the next frame; then two frames more.
static void keys_at_pace(const string& keys, int one_frame, const std::function<void()>& frame)
{
	for (char c : keys) {
		key_for(c);
		if (!one_frame) frame();
	}
	frame();
	frame();
}

class TypedText : public Dialog {
protected:
	void SetUp() override
	{
		Dialog::SetUp();
		fill_airports();
	}
	void TearDown() override
	{
		mnw.typing_message = 0;
		vec_apt.clear();
		Dialog::TearDown();
	}
};

// One kind of text field: what it keeps, and a run that makes it active holding `start`, types
// the keys and gives back the text the field then holds.
struct field_kind {
	const char* name;
	int keeps;  // characters
	int capitals;  // the field shows letters as capitals
	std::function<string(const string& start, const string& keys, int one_frame)> run;
};

static std::vector<field_kind> field_kinds()
{
	auto in_window_field = [](int window) {
		return [window](const string& start, const string& keys, int one_frame) {
			MACIBM_startwind(window, "test");
			string text = start;
			auto frame = [&] {
				pass();
				BTN_enterstring(100, 200, &text, 6, 5, "Name");
			};
			click(110, 203);
			frame();
			EXPECT_EQ(mnw.entry_field, 5);
			keys_at_pace(keys, one_frame, frame);
			MACIBM_startwind(0, "test");
			return text;
		};
	};
	auto in_search_box = [](float x) {
		return [x](const string& start, const string& keys, int one_frame) {
			int current = 15, hover = 0;
			auto frame = [&] {
				pass();
				BTN_big_name_list(994, 20, 400, &current, &hover, 0, 29, g_cs_input);
			};
			click(x, 272);
			frame();
			std::snprintf(g_cs_input, sizeof g_cs_input, "%s", start.c_str());
			keys_at_pace(keys, one_frame, frame);
			mnw.entry_field = -1;
			return string(g_cs_input);
		};
	};
	return {
	    {"a field of a window", 5, 0, in_window_field(600)},
	    {"a field of the main screen", 5, 0, in_window_field(0)},
	    {"the chat line over the flight view", 149, 0,
	     [](const string& start, const string& keys, int one_frame) {
		     MACIBM_startwind(0, "test");
		     mnw.typing_message = 1;
		     std::snprintf(g_cs_input, sizeof g_cs_input, "%s", start.c_str());
		     string text;
		     auto frame = [&] {
			     pass();
			     BTN_enterstring(62, 100, &text, 150, 1, "");
		     };
		     frame();
		     keys_at_pace(keys, one_frame, frame);
		     mnw.typing_message = 0;
		     return text;
	     }},
	    {"the list's name search", 499, 0, in_search_box(100)},
	    {"the list's identifier search", 4, 1, in_search_box(265)},
	    // The logbook's new name is typed into this box too.
	    {"the save dialog's name", 30, 0,
	     [](const string& start, const string& keys, int one_frame) {
		     script.clear();
		     script_frame = 0;
		     if (one_frame) script.push_back([keys] { for (char c : keys) key_for(c); });
		     else
			     for (char c : keys) script.push_back([c] { key_for(c); });
		     string name = start, path;
		     return_hit = 0;  // the Return that closed the last run's dialog is a frame past
		     EXPECT_EQ(dialog_opensave(999, 4, &name, &path), 1);
		     return name;
	     }},
	};
}

TEST_F(TypedText, EveryPrintableCharacterReachesEveryKindOfField)
{
	string printable;
	for (char c = 0x20; c <= 0x7E; c++) printable += c;
	for (const field_kind& f : field_kinds())
		for (int one_frame = 0; one_frame <= 1; one_frame++)
			for (size_t at = 0; at < printable.size(); at += (size_t)f.keeps) {
				const string typed = printable.substr(at, (size_t)f.keeps);
				string expected = typed;
				if (f.capitals)
					for (char& c : expected) xchr_to_upper(&c);
				EXPECT_EQ(f.run("", typed + "\r", one_frame), expected)
				    << f.name << (one_frame ? ", all keys in one frame" : ", a frame after every key");
			}
}

TEST_F(TypedText, KeysPastAFullFieldTypeNothingWhateverTheFrameRate)
{
	// A field holding one character less than it keeps: the first key fills it, the others
	// type nothing, and two Backspaces then take the filling key and the last one held.
	for (const field_kind& f : field_kinds()) {
		string start;
		while ((int)start.size() < f.keeps - 1) start += "KEPT"[start.size() % 4];
		for (int one_frame = 0; one_frame <= 1; one_frame++)
			EXPECT_EQ(f.run(start, "abczabc\b\b\r", one_frame), start.substr(0, start.size() - 1))
			    << f.name << (one_frame ? ", all keys in one frame" : ", a frame after every key");
	}
}

// ---------------------------------------------------------------- a name typed into the open dialog

struct told_alert {
	string first, second;
	int window, type;
};
static std::vector<told_alert> told;
static void record_alert(int window, const string lines[4], int type, const char*, int)
{
	told.push_back({lines[0], lines[1], window, type});
}

// The open dialog over the aircraft folder (its middle row, which the box shows at first, is
// "alpha.ACF"; in "Sub" it is "zz.acf"): the keys, a frame after each, then Return; Cancel when the dialog is still open.
// The name box shows the selection until the user types, and Return then opens the typed name
// whatever the highlighted row: a name the folder does not list is a notice, and the dialog
// stays. The keys are the name's, never the program's key commands.
TEST_F(Dialog, ReturnOpensTheNameTypedIntoTheOpenDialog)
{
	std::ofstream(app / "Aircraft" / "h6-super.acf") << "I\n";
	std::ofstream(app / "Aircraft" / "Sub" / "zz.acf") << "I\n";
	const string erase(12, '\b');
	struct typed_case {
		const char* what;
		string keys;  // '\r' is Return
		int hover;    // the mouse goes over the list's top row after typing
		int returned;
		const char* picked;  // below "Aircraft/"
		const char* notice;  // the second line of the one notice, or none
	} cases[] = {
	    {"a name with a dash", erase + "h6-super.acf\r", 0, 1, "h6-super.acf", nullptr},
	    {"a name the mouse passes over", erase + "Bravo.acf\r", 1, 1, "Bravo.acf", nullptr},
	    {"the name in other letter case", erase + "ALPHA.acf\r", 0, 1, "alpha.ACF", nullptr},
	    {"the shown name edited", "b\r", 0, 0, "", "alpha.ACFb"},
	    {"a folder typed, then Return on the box", erase + "sub\r\r", 0, 1, "Sub/zz.acf", nullptr},
	    {"a name the folder does not list", erase + "h6-missing.acf\r", 0, 0, "", "h6-missing.acf"},
	    {"a file of another kind", erase + "notes.txt\r", 0, 0, "", "notes.txt"},
	    {"the box erased", erase + "\r", 0, 0, "", nullptr},
	    {"nothing typed: the shown row", "\r", 0, 1, "alpha.ACF", nullptr},
	};
	ALERT_SetTestHook(record_alert);
	for (const typed_case& c : cases) {
		SCOPED_TRACE(c.what);
		told.clear();
		hook_log.keys.clear();
		script.clear();
		script_frame = 0;
		script.push_back([] { move(160, 20); });  // off the list
		for (char k : c.keys) {
			if (k == '\r' && c.hover) script.push_back([] { move(100, 280); });
			script.push_back([k] { key_for(k); });
		}
		script.push_back(nullptr);
		script.push_back([] {
			if (mnw.top_win == 998) click(45, 28);
		});
		MACIBM_startwind(600, "test");
		return_hit = 0;  // the Return that closed the last case's dialog is a frame past
		string name = "proposed.acf", path = "kept";
		EXPECT_EQ(dialog_opensave(998, 4, &name, &path), c.returned);
		if (c.returned) {
			EXPECT_EQ(path, aircraft() + c.picked);
		} else {
			EXPECT_EQ(path, "kept");
		}
		if (c.notice) {
			ASSERT_EQ(told.size(), 1u);
			EXPECT_EQ(told[0].first, "There is no file of that name in this folder:");
			EXPECT_EQ(told[0].second, c.notice);
			EXPECT_EQ(told[0].window, 998);  // the dialog comes back after the notice
			EXPECT_EQ(told[0].type, 16);
		} else {
			EXPECT_TRUE(told.empty()) << told[0].first;
		}
		EXPECT_TRUE(hook_log.keys.empty()) << "a key reached the program: " << hook_log.keys[0].second;
		EXPECT_EQ(mnw.top_win, 600);
	}
}

// A choice in the dialog whose path would not fit the 500-character path fields (a folder to
// enter, a file to open, a name typed to save under): one notice, which gives the dialog back
// on the folder it listed, open for another choice (a notice going back to the window below
// closed the dialog with it); Cancel then keeps what the caller had.
TEST_F(Dialog, AChoiceWhosePathDoesNotFitIsToldAndTheDialogStays)
{
	struct long_case {
		const char* what;
		int window;
		size_t folder_length;  // the listed folder's path with its separator
		const char* entry;     // made in it: a folder when it ends in '/'
		const char* keys;      // after the listing: '\r' is Return
	} cases[] = {
	    {"a folder to enter", 998, 490, "deeper-than-fits/", "\r"},
	    {"a file to open", 998, 490, "longer-than-fits.acf", "\r"},
	    {"a name to save under", 999, 480, nullptr, "twenty-five-characters-x\r"},
	};
	ALERT_SetTestHook(record_alert);
	for (const long_case& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(app / "Aircraft", c.folder_length);
		const string listed = chain.back().string() + "/";
		ASSERT_EQ(listed.size(), c.folder_length);
		if (c.entry && c.entry[strlen(c.entry) - 1] == '/') fs::create_directory(listed + c.entry);
		else if (c.entry) std::ofstream(listed + c.entry) << "I\n";
		acf_path = listed;
		told.clear();
		script.clear();
		script_frame = 0;
		for (const char* k = c.keys; *k; k++) script.push_back([k] { key_for(*k); });
		script.push_back(nullptr);
		int open_after = 0;
		string listing;
		script.push_back([&] {
			open_after = mnw.top_win == c.window;
			listing = wrk_path;
			click(45, 28);  // Cancel
		});
		MACIBM_startwind(600, "test");
		return_hit = 0;
		string name = "kept", path = "kept";
		EXPECT_EQ(dialog_opensave(c.window, 4, &name, &path), 0);
		EXPECT_EQ(path, "kept");
		EXPECT_EQ(told.size(), 1u);
		if (!told.empty()) {
			EXPECT_EQ(told[0].first, "String too long!");
			EXPECT_EQ(told[0].window, c.window);  // the dialog comes back after the notice
		}
		EXPECT_EQ(open_after, 1);
		EXPECT_EQ(listing, listed);
		EXPECT_EQ(mnw.top_win, 600);
		fs::remove_all(chain.front());
	}
	acf_path = app_path + "Aircraft:";
}

// ---------------------------------------------------------------- long names stay in their boxes

// The open dialog listing `folder` (below the aircraft folder), with the drawn window read back
// on its third frame, and the window's place then; then Cancel.
static float shot_win_x, shot_win_y;
static rgb_picture open_dialog_picture(const string& folder)
{
	rgb_picture shot;
	acf_path = folder;
	MACIBM_startwind(0, "test");  // both pictures opened from the main screen
	pass();
	// The dialog draws its window only: what lies around it is cleared in both buffers, so
	// that whatever a name draws past the window shows.
	for (int b = 0; b < 2; b++) {
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		OGL_sbuf();
	}
	script.clear();
	script_frame = 0;
	script = {nullptr, nullptr, [&] {
		          shot = GL_read_picture(0, 0, mnw.x_res_now, mnw.y_res_now);
		          shot_win_x = mnw.win_x + mnw.x_off, shot_win_y = mnw.win_y;
		          click(45, 28);
	          }};
	string name, path;
	EXPECT_EQ(dialog_opensave(998, 4, &name, &path), 0);
	return shot;
}

// The same dialog over short names and over long ones (a trail deeper than its frame, folder
// names of 120 and 100 characters, a file name of 64): whatever changes lies inside the
// boxes that hold the names (the trail's frame, the list, the name box) or in the folder
// menu's row, whose box stays within the window.
TEST_F(Dialog, LongFolderAndFileNamesStayInsideTheirBoxes)
{
	auto make = [&](const std::vector<string>& levels, const string& file) {
		fs::path at = app / "Aircraft";
		for (const string& l : levels) at /= l;
		fs::create_directories(at);
		for (const string& f : {string("a.acf"), file, string("zz.acf")}) std::ofstream(at / f) << "I\n";
		return at.string() + "/";
	};
	std::vector<string> short_levels, long_levels;
	for (int i = 0; i < 3; i++) short_levels.push_back(string(1, (char)('p' + i)));
	for (int i = 0; i < 3; i++) short_levels.push_back(string(1, (char)('s' + i)));
	// Within the 500 characters of a path: the dialog lists it.
	long_levels = {string(120, 'L'), string(100, 'M')};
	for (int i = 0; i < 12; i++) long_levels.push_back(string(6, (char)('a' + i)));
	long_levels.push_back(string(40, 'W'));
	ALERT_SetTestHook(record_alert);
	told.clear();
	const string short_folder = make(short_levels, "m.acf");
	open_dialog_picture(short_folder);  // the screen as a dialog leaves it, before both pictures
	const rgb_picture plain = open_dialog_picture(short_folder);
	const rgb_picture longer = open_dialog_picture(make(long_levels, string(60, 'W') + ".acf"));
	EXPECT_TRUE(told.empty()) << told[0].first;
	if (getenv("VL_DLG_SHOTS")) write_png("/tmp/vl_dlg_plain.png", plain), write_png("/tmp/vl_dlg_long.png", longer);
	ASSERT_EQ(plain.rgb.size(), longer.rgb.size());
	struct box {
		const char* what;
		float x1, y1, x2, y2;
	} holders[] = {{"the trail's frame", 20, 300, 300, 420},
	               {"the list", 20, 70, 300, 290},
	               {"the name box", 20, 42, 300, 62},
	               {"the folder menu's row", 0, 425, mnw.win_dx, 455}};
	int changed = 0, outside = 0;
	string first_outside;
	for (int r = 0; r < plain.h; r++)
		for (int c = 0; c < plain.w; c++) {
			const size_t at = ((size_t)r * plain.w + c) * 3;
			if (std::memcmp(&plain.rgb[at], &longer.rgb[at], 3) == 0) continue;
			changed++;
			const float x = (c + 0.5f) / mnw.xy_scale - shot_win_x;
			const float y = (mnw.y_res_now - r - 0.5f) / mnw.xy_scale - shot_win_y;
			int held = 0;
			for (const box& b : holders) held |= x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
			if (!held && !outside++) first_outside = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
		}
	EXPECT_GT(changed, 0) << "the long names were not drawn";
	EXPECT_EQ(outside, 0) << "changed pixels outside the boxes, the first at " << first_outside;
}

// The bytes of a file, to show that a save not carried out left it as it was.
static string file_bytes(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A name typed into the save dialog that the folder already holds as a file (as typed, in
// other letter case, or once the program adds its kind's ending) is asked about first: OK
// gives the path back to be saved, Cancel gives the dialog back with the name for another
// and the file untouched. A new name, a folder's name, or a name a kind saves as typed whose
// ending-added twin is there, asks nothing.
TEST_F(Dialog, SavingOntoAFileOfTheFolderAsksFirstAndCancelKeepsTheFileAndTheDialog)
{
	fs::create_directories(app / "Aircraft" / "Folder.acf");
	std::ofstream(app / "Aircraft" / "Untitled.sit") << "I\n1 a situation\n";
	sit_path = log_path = acf_path;  // the kinds of their own folders list the same
	stl.text[602] = "OK";
	struct replace_case {
		const char* what;
		int kind;
		const char* typed;
		int answer;         // 1 OK, 2 Cancel (when asked)
		int asked;
		int returned;
		const char* saved;  // the path given back, below "Aircraft/"
	} cases[] = {
	    {"the name of a file, Cancel", 4, "Bravo.acf", 2, 1, 0, ""},
	    {"the name of a file, OK", 4, "Bravo.acf", 1, 1, 1, "Bravo.acf"},
	    {"in other letter case, Cancel", 4, "bRAVO.ACF", 2, 1, 0, ""},
	    {"without the ending the save adds", 4, "Bravo", 2, 1, 0, ""},
	    {"without the ending, OK", 4, "alpha", 1, 1, 1, "alpha"},
	    {"a weapon, saved as typed", 3, "notes.txt", 2, 1, 0, ""},
	    {"a weapon's name, another kind's file", 3, "Bravo", 2, 0, 1, "Bravo"},
	    {"a logbook's ending", 8, "notes", 2, 1, 0, ""},
	    {"a new name", 4, "Charlie", 2, 0, 1, "Charlie"},
	    {"a folder's name", 4, "Folder", 2, 0, 1, "Folder"},
	    {"a situation saved as typed", 6, "Untitled", 2, 0, 1, "Untitled"},
	    {"a situation's file", 6, "untitled.SIT", 2, 1, 0, ""},
	};
	const string bravo = file_bytes(app / "Aircraft" / "Bravo.acf");
	for (const replace_case& c : cases) {
		SCOPED_TRACE(c.what);
		int asked = 0, back_in_dialog = 0;
		string typed_after;
		script.clear();
		script_frame = 0;
		script.push_back([] { move(160, 20); });
		for (int i = 0; i < 40; i++) script.push_back([] { key_for('\b'); });
		for (const char* k = c.typed; *k; k++) script.push_back([k] { key_for(*k); });
		script.push_back([] { key_for('\r'); });
		script.push_back(nullptr);
		script.push_back([&] {
			asked = mnw.top_win == 997;
			if (asked) click(c.answer == 1 ? 80 : mnw.win_dx - 80, 25);
		});
		script.push_back(nullptr);
		script.push_back([&] {
			back_in_dialog = mnw.top_win == 999;
			typed_after = g_cs_input;
			if (mnw.top_win == 999) click(45, 28);
		});
		MACIBM_startwind(600, "test");
		return_hit = 0;
		string name = "proposed.acf", path = "kept";
		EXPECT_EQ(dialog_opensave(999, c.kind, &name, &path), c.returned);
		EXPECT_EQ(asked, c.asked);
		if (c.returned) {
			EXPECT_EQ(path, aircraft() + c.saved);
		} else {
			EXPECT_EQ(path, "kept");
			EXPECT_TRUE(back_in_dialog) << "Cancel closed the dialog";
			EXPECT_EQ(typed_after, c.typed);  // the name stays for another try
		}
		EXPECT_EQ(mnw.top_win, 600);
		EXPECT_EQ(file_bytes(app / "Aircraft" / "Bravo.acf"), bravo);
	}
}

// The question itself: its buttons answer, and a program closing while it waits answers
// Cancel, so that nothing is replaced by a question nobody saw.
TEST_F(Dialog, TheReplaceQuestionAnswersWithItsButtonsAndClosingKeepsTheFile)
{
	stl.text[602] = "OK";
	struct answer_case {
		const char* what;
		std::function<void()> step;
		int answer;
		int window_after;
	} cases[] = {
	    {"OK", [] { click(80, 25); }, 1, 999},
	    {"Cancel", [] { click(mnw.win_dx - 80, 25); }, 0, 999},
	    {"the program closing", [] { SYS_InjectClose(); }, 0, 999},
	};
	for (const answer_case& c : cases) {
		SCOPED_TRACE(c.what);
		g_done = 0;
		int window_asked = 0;
		script = {[&] {
			          window_asked = mnw.top_win;
			          c.step();
		          }};
		script_frame = 0;
		MACIBM_startwind(999, "test");
		EXPECT_EQ(MACIBM_replace_question("Bravo.acf", 999), c.answer);
		EXPECT_EQ(window_asked, 997);
		EXPECT_EQ(mnw.top_win, c.window_after);
		EXPECT_LE(script_frame, 3);
	}
	g_done = 0;
}
