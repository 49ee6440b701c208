// The shell without a display: frame periods on a fake clock, interval flags, mouse timing,
// help bubble, wheel, key table and key dispatch, menu clicks, window switching, language files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>

#include <unistd.h>

#include "framework/hl_alert.h"
#include "framework/hl_menus.h"
#include "shell/hl_shell.h"
#include "platform/sys_events.h"
#include "support/shell_hooks.h"

static double fake_now;
static double fake_clock() { return fake_now; }

class Shell : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, 1024, 768);
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
			stl.menu_name[m].clear();
			MENU_clear_item_names(m);
		}
		MNW_reset_loop();
		fake_now = 100.0;
		MNW_set_clock(fake_clock);
		app_kind = APP_VOLARIN;
		g_OGL_inited = 0;
		g_cs_input[0] = 0;
		hook_log = shell_hook_log();
	}
	void TearDown() override { MNW_set_clock(nullptr); }

	// One clock step of dt seconds.
	void frame(double dt)
	{
		fake_now += dt;
		MNW_frame_clock();
	}
};

// ---------------------------------------------------------------- periods

TEST_F(Shell, FirstCountedPassDropsThePeriodByTheFourthRootOfOneHalf)
{
	mnw.prd_FM = 0.02f;
	MNW_frame_clock();  // real_time 0, last_time_FM 0: the ratio is held at 0.5
	EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 0.5f);
	EXPECT_NEAR(mnw.prd_FM, 0.02 * std::pow(0.5, 0.25), 1e-7);
}

// A program whose period is not set yet, on a clock that has not moved between the start and
// the first pass: no time against no period is no ratio; the period starts at its floor and
// stays a number, or the whole flight model goes with it.
TEST_F(Shell, AFirstPassWithNoPeriodAndNoTimeGivesThePeriodItsFloor)
{
	mnw.prd_FM = 0.0f;
	MNW_frame_clock();
	EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 0.5f);
	EXPECT_FLOAT_EQ(mnw.prd_FM, 0.001f);
	for (int i = 0; i < 20; i++) frame(0.02);
	EXPECT_TRUE(std::isfinite(mnw.prd_FM));
	EXPECT_GT(mnw.prd_FM, 0.001f);
}

TEST_F(Shell, FramesOfExactlyThePeriodKeepIt)
{
	mnw.prd_FM = 0.02f;
	MNW_frame_clock();
	float p = mnw.prd_FM;
	for (int i = 0; i < 50; i++) frame(p);
	EXPECT_NEAR(mnw.prd_FM, p, p * 1e-4);
	EXPECT_NEAR(mnw.rt_rat_FM, 1.0f, 1e-3);
}

TEST_F(Shell, SlowFramesRaiseThePeriodByAtMostTheRatioBoundAndNeverAboveItsCap)
{
	mnw.prd_FM = 0.02f;
	MNW_frame_clock();
	float p = mnw.prd_FM;
	for (int i = 0; i < 10; i++) frame(2.0 * p);  // ten frames of twice the period
	EXPECT_FLOAT_EQ(mnw.rt_rat_FM, 1.5f);
	EXPECT_NEAR(mnw.prd_FM, p * std::pow(1.5, 0.25), 1e-6);
	for (int i = 0; i < 400; i++) frame(1.0);
	EXPECT_FLOAT_EQ(mnw.prd_FM, 0.08f);
}

// The frames drawn in the last second of wall time, which the user is shown beside the flight
// model's rate: that rate stays at 12.5 or more however slow the frames are.
TEST_F(Shell, FramesDrawnInTheLastSecondFollowTheClockNotThePeriod)
{
	const struct {
		const char* what;
		double dt;
		int frames;
		float shown;
	} cases[] = {
	    {"16 frames a second", 0.0625, 40, 16.0f},
	    {"a frame every 0.25 s: four in the last second", 0.25, 10, 4.0f},
	    {"a frame every 2 s: half a frame a second", 2.0, 4, 0.5f},
	    {"a frame every 3.2 s", 3.2, 4, 1.0f / 3.2f},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		MNW_reset_loop();
		mnw.top_win = 0;
		EXPECT_EQ(MNW_drawn_per_second(), 0.0f);
		for (int i = 0; i < c.frames; i++) frame(c.dt);
		EXPECT_NEAR(MNW_drawn_per_second(), c.shown, 0.01f);
		EXPECT_GE(1.0f / mnw.prd_FM, 12.4f) << "the flight model's rate cannot show it";
	}
}

TEST_F(Shell, FastFramesNeverTakeThePeriodBelowItsFloor)
{
	mnw.prd_FM = 0.002f;
	for (int i = 0; i < 400; i++) frame(0.00001);
	EXPECT_FLOAT_EQ(mnw.prd_FM, 0.001f);
}

TEST_F(Shell, FlightModelAndInterfacePeriodsAreKeptApart)
{
	mnw.prd_FM = 0.02f;
	mnw.prd_UI = 0.02f;
	mnw.top_win = 5;  // a window is open: only the interface period moves
	for (int i = 0; i < 30; i++) frame(0.05);
	EXPECT_FLOAT_EQ(mnw.prd_FM, 0.02f);
	EXPECT_NE(mnw.prd_UI, 0.02f);
	float ui = mnw.prd_UI;
	mnw.top_win = 0;  // closed: only the flight-model period moves
	for (int i = 0; i < 30; i++) frame(0.05);
	EXPECT_FLOAT_EQ(mnw.prd_UI, ui);
	EXPECT_NE(mnw.prd_FM, 0.02f);
}

TEST_F(Shell, TimeSpentInAWindowIsNotCountedAsAFrameTime)
{
	mnw.prd_FM = 0.02f;
	for (int i = 0; i < 10; i++) frame(0.02);
	mnw.top_win = 7;
	frame(60.0);  // a minute in a setting window
	mnw.top_win = 0;
	float before = mnw.prd_FM;
	for (int i = 0; i < 10; i++) frame(before);
	// Had the minute counted, the ratio would sit at its upper bound and the period rise.
	EXPECT_LT(mnw.rt_rat_FM, 1.5f);
	EXPECT_LE(mnw.prd_FM, before);
}

TEST_F(Shell, FrameRateCheckSetsTheFlagOnlyForQuickFrames)
{
	for (int i = 0; i < 8; i++) frame(0.01);
	EXPECT_EQ(mnw.framerateOK, 1);
	SetUp();
	for (int i = 0; i < 8; i++) frame(0.5);
	EXPECT_EQ(mnw.framerateOK, 0);
}

// ---------------------------------------------------------------- interval flags

TEST_F(Shell, IntervalFlagsFireOncePerPeriodAndAtMostOncePerPass)
{
	int fired1 = 0, fired40 = 0, fired01 = 0;
	for (int i = 1; i <= 400; i++) {  // 20 s in frames of 0.05 s
		mnw.real_time = 0.05f * i;
		MNW_interval_flags();
		fired1 += mnw.puff1;
		fired40 += mnw.puff40;  // period 0.025 s: shorter than a frame
		fired01 += mnw.puff01;
	}
	EXPECT_NEAR(fired1, 19, 1);
	EXPECT_EQ(fired01, 1);       // after 10 s, then again only after 20 s have passed
	EXPECT_LE(fired40, 400);
	EXPECT_GE(fired40, 390);
}

// ---------------------------------------------------------------- mouse

TEST_F(Shell, DoubleClickNeedsTheSecondPressWithinAQuarterSecond)
{
	struct { float gap; int dbl; } cases[] = {{0.1f, 1}, {0.24f, 1}, {0.25f, 0}, {0.6f, 0}};
	for (auto c : cases) {
		SetUp();
		mnw.real_time = 10.0f;
		mnw.mouse_clicked = 1;
		MNW_mouse_timing();
		mnw.mouse_clicked = 0;
		mnw.real_time = 10.0f + c.gap;
		mnw.mouse_clicked = 1;
		MNW_mouse_timing();
		EXPECT_EQ(mnw.mouse_double_clicked, c.dbl) << "gap " << c.gap;
		EXPECT_EQ(mnw.now_dragging, 1);
		EXPECT_EQ(mnw.entry_field, -1);
	}
}

TEST_F(Shell, HelpBubbleHeightFollowsTheTextLengthWithinItsBounds)
{
	struct { int len; float h; } cases[] = {{0, 60}, {49, 60}, {250, 70}, {999, 200}, {1000, 200}};
	for (auto c : cases) {
		float X, Y, w, h;
		MNW_help_bubble(std::string(c.len, 'x'), 500, 300, 0, 0, &X, &Y, &w, &h);
		EXPECT_EQ(w, 400.0f);
		EXPECT_EQ(h, c.h) << c.len;
	}
	float X, Y, w, h;
	MNW_help_bubble("x", 100, 760, 0, 0, &X, &Y, &w, &h);  // near the top left: pushed inside
	EXPECT_EQ(X, 10.0f);
	EXPECT_EQ(Y, 748.0f - 60.0f);
}

TEST_F(Shell, WheelStepsAreTruncatedTowardsZero)
{
	EXPECT_EQ(MNW_wheel_steps(120), 1);
	EXPECT_EQ(MNW_wheel_steps(-60), 0);
	EXPECT_EQ(MNW_wheel_steps(60), 0);
	EXPECT_EQ(MNW_wheel_steps(-240), -2);
	// Through the window procedure: the delta travels in the high word.
	IBM_handlewin(nullptr, SYS_MSG_MOUSEWHEEL, (intptr_t)((-240) & 0xFFFF) << 16, 0);
	IBM_handlewin(nullptr, SYS_MSG_MOUSEWHEEL, (intptr_t)(120 & 0xFFFF) << 16, 0);
	EXPECT_EQ(mnw.mouse_wheel, -1);
}

TEST_F(Shell, MouseMessagesGiveInterfaceUnitsFromTheBottomLeft)
{
	MNW_set_geometry(&mnw, 1280, 1024);  // scale 1.25, y_off 51.2
	IBM_handlewin(nullptr, SYS_MSG_MOUSEMOVE, 0, (intptr_t)(125 | (1024 - 250) << 16));
	EXPECT_FLOAT_EQ(mnw.mx, 100.0f);
	EXPECT_FLOAT_EQ(mnw.my, 200.0f);
	// A drag past the left or top edge gives negative pixels: they stay beyond that edge.
	intptr_t packed = (intptr_t)((-25 & 0xFFFF) | ((-50 & 0xFFFF) << 16));
	IBM_handlewin(nullptr, SYS_MSG_MOUSEMOVE, 0, packed);
	EXPECT_FLOAT_EQ(mnw.mx, -20.0f);
	EXPECT_FLOAT_EQ(mnw.my, 859.2f);
}

TEST_F(Shell, WindowCloseRequestEndsTheProgramAsQuitDoes)
{
	g_done = 0;
	IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
	EXPECT_EQ(g_done, 1);
	g_done = 0;
}

// A program's close request that counts its calls and, the first time, is closed again while
// it asks.
static int close_calls;
static void close_asking_again()
{
	if (++close_calls == 1) IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
}

TEST_F(Shell, WindowCloseRequestGoesToTheProgramOnce)
{
	g_done = 0;
	close_calls = 0;
	shell_svc.close_request = close_asking_again;
	IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
	EXPECT_EQ(close_calls, 1);  // the close while it asked was the same request
	EXPECT_EQ(g_done, 0);       // the program decides
	IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
	EXPECT_EQ(close_calls, 2);
	shell_svc.close_request = nullptr;
}

// ---------------------------------------------------------------- key table

TEST(KeyTable, VirtualKeysMapToCodesCharactersAndCommands)
{
	struct {
		unsigned vk;
		int shift, ctrl, lang;
		int code, chr, kind, fcmd;
	} cases[] = {
	    {'A', 0, 0, 0, -9999, 'a', 0, -1},      {'A', 1, 0, 0, -9999, 'A', 0, -1},
	    {'A', 0, 1, 0, -9999, 'a', 3, -1},      {'1', 1, 0, 0, -9999, '!', 0, -1},
	    {'0', 1, 0, 0, -9999, ')', 0, -1},      {'5', 0, 0, 0, -9999, '5', 0, -1},
	    {0xBD, 0, 0, 0, -9999, '-', 0, -1},     {0xBD, 1, 0, 0, -9999, '_', 0, -1},
	    {0xBB, 0, 0, 0, -9999, '=', 0, -1},     {0xBF, 1, 0, 0, -9999, '?', 0, -1},
	    {0xC0, 1, 0, 0, -9999, '~', 0, -1},     {0xDC, 1, 0, 0, -9999, '|', 0, -1},
	    {0xDC, 0, 0, 0, -9999, '\\', 0, -1},    {0x36, 0, 0, 1, -9999, '-', 0, -1},
	    {0x36, 1, 0, 1, -9999, '_', 0, -1},     {0x25, 0, 0, 0, 0x7B00, '%', 1, -1},
	    {0x26, 1, 0, 0, 50000, '&', 1, -1},     {0x25, 1, 0, 0, 50001, '%', 1, -1},
	    {0x28, 1, 0, 0, 50002, '(', 1, -1},     {0x27, 1, 0, 0, 50003, '\'', 1, -1},
	    {0x61, 0, 1, 0, 0x5300, '1', 1, -1},    {0x68, 0, 0, 0, 0x5B00, '8', 1, -1},
	    {0x67, 0, 0, 0, -9999, '7', 0, -1},     {0x60, 1, 0, 0, -9999, '0', 0, -1},
	    {0x6B, 0, 0, 0, -9999, '+', 0, -1},     {0x6E, 0, 1, 0, -9999, '.', 3, -1},
	    {0x09, 0, 0, 0, 0x3000, 0x09, 1, -1},   {0x0D, 0, 0, 0, 0x2400, 0x0D, 0, -1},
	    {0x08, 0, 0, 0, 29999, 0x08, 0, -1},    {0x2E, 0, 1, 0, 29999, '.', 3, -1},
	    {0x10, 0, 0, 0, -999, 0x10, 0, -1},     {0x70, 0, 0, 0, -9999, 'p', 0, 50},
	    {0x70, 1, 0, 0, -9999, 'p', 0, 62},     {0x78, 0, 0, 0, -9999, 'x', 0, 58},
	    {0x2D, 0, 0, 0, -9999, '-', 0, 59},     {0x2D, 1, 0, 0, -9999, '-', 0, 71},
	    {0x7A, 0, 0, 0, -9999, 'z', 0, 60},     {0x7B, 1, 0, 0, -9999, '{', 0, 73},
	};
	for (auto c : cases) {
		MNW_key k = MACIBM_keymap(c.vk, c.shift, c.ctrl, c.lang);
		SCOPED_TRACE(testing::Message() << "vk " << std::hex << c.vk << " shift " << c.shift);
		EXPECT_EQ(k.code, c.code);
		EXPECT_EQ(k.fkey_cmd, c.fcmd);
		if (c.fcmd < 0) {
			EXPECT_EQ(k.chr, c.chr);
			EXPECT_EQ(k.kind, c.kind);
		}
	}
}

TEST_F(Shell, FunctionKeysGoToTheProgramAsCommandsAndTypedTextIsCollected)
{
	mnw.top_win = 0;
	MACIBM_handlekey(0x70);
	MACIBM_handlekey('H');
	MACIBM_handlekey('I');
	MACIBM_handlekey(0x08);  // backspace removes the last character
	MACIBM_handlekey('O');
	MACIBM_handlekey(0x11);  // Control types nothing
	ASSERT_GE(hook_log.keys.size(), 4u);
	EXPECT_EQ(hook_log.keys[0], std::make_pair(4, 50));
	EXPECT_EQ(hook_log.keys[1], std::make_pair(0, (int)'h'));
	EXPECT_STREQ(g_cs_input, "ho");
}

TEST_F(Shell, TypingInTheSaveDialogOrATextFieldNeverReachesTheProgram)
{
	mnw.top_win = 999;
	MACIBM_handlekey('A');
	mnw.top_win = 0;
	mnw.entry_field = 2;
	MACIBM_handlekey('B');
	EXPECT_TRUE(hook_log.keys.empty());
	EXPECT_STREQ(g_cs_input, "ab");
	MACIBM_handlekey(0xBB);  // '=' and '-' are typed into an active field like any character
	MACIBM_handlekey(0xBD);
	EXPECT_EQ(mnw.entry_field, 2);
	EXPECT_STREQ(g_cs_input, "ab=-");
	EXPECT_TRUE(hook_log.keys.empty());
	MACIBM_handlekey(0x09);  // Tab ends text entry, is not collected and is the program's key
	EXPECT_EQ(mnw.entry_field, -1);
	EXPECT_STREQ(g_cs_input, "ab=-");
	// With no field active '=' is the program's key (zoom) and types nothing.
	MACIBM_handlekey(0xBB);
	ASSERT_EQ(hook_log.keys.size(), 2u);
	EXPECT_EQ(hook_log.keys[0], std::make_pair(1, 0x3000));
	EXPECT_EQ(hook_log.keys[1], std::make_pair(0, (int)'='));
	EXPECT_STREQ(g_cs_input, "ab=-");
}

TEST_F(Shell, TypedTextStopsAt499Characters)
{
	mnw.entry_field = 0;
	for (int i = 0; i < 600; i++) MACIBM_handlekey('Q');
	EXPECT_EQ(std::strlen(g_cs_input), 499u);
}

TEST_F(Shell, ReturnClosesASettingWindowLikeItsCloseBox)
{
	MACIBM_startwind(5, "test");
	ASSERT_EQ(mnw.top_win, 5);
	MACIBM_handlekey(0x0D);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(return_hit, 1);
}

TEST_F(Shell, ReturnInATextFieldConfirmsTheFieldAndLeavesTheWindowOpen)
{
	return_hit = 0;  // a new frame
	MACIBM_startwind(5, "test");
	mnw.entry_field = 20;  // an address field of the network page
	MACIBM_handlekey('1');
	MACIBM_handlekey(0x0D);
	// Keys typed after it in the same (slow) frame reach neither the program nor the close box.
	mnw.entry_field = 20;
	MACIBM_handlekey('2');
	EXPECT_EQ(mnw.top_win, 5);
	mnw.entry_field = -1;
	g_cs_input[0] = '1', g_cs_input[1] = 0;
	EXPECT_EQ(mnw.top_win, 5);
	EXPECT_EQ(mnw.entry_field, -1);
	EXPECT_STREQ(g_cs_input, "1");
	EXPECT_TRUE(hook_log.keys.empty());  // neither the digit nor Return reached the program
	// With the field confirmed, a second Return closes the window as its close box does.
	MACIBM_handlekey(0x0D);
	EXPECT_EQ(mnw.top_win, 0);
}

TEST_F(Shell, KeysWithoutACharacterTypeNothingInATextField)
{
	const struct {
		unsigned vk;
		const char* name;
	} keys[] = {{0x23, "End"},  {0x24, "Home"},        {0x21, "Page Up"}, {0x22, "Page Down"},
	            {0x13, "Pause"}, {0x14, "Caps Lock"},  {0x1B, "Escape"},  {0x2C, "Print Screen"},
	            {0x90, "Num Lock"}, {0x91, "Scroll Lock"}, {0x6C, "keypad separator"}};
	mnw.top_win = 5;
	for (auto k : keys) {
		mnw.entry_field = 0;
		std::strcpy(g_cs_input, "ab");
		MACIBM_handlekey(k.vk);
		EXPECT_STREQ(g_cs_input, "ab") << k.name;
	}
	// The keys that do type still do, the keypad's and the punctuation keys' included.
	mnw.entry_field = 0;
	g_cs_input[0] = 0;
	for (unsigned vk : {0x41u, 0x20u, 0x67u, 0x6Eu, 0xBEu, 0xDEu, 0x39u}) MACIBM_handlekey(vk);
	EXPECT_STREQ(g_cs_input, "a 7..'9");
}

// ---------------------------------------------------------------- menu clicks

class Menus : public Shell {
protected:
	void SetUp() override
	{
		Shell::SetUp();
		// Menu 0 "File" in the bar with an item, a separator and an item of no height;
		// menu 1 "View" beside it.
		stl.menu_name[0] = "File";
		mnw.menux1[0] = 0, mnw.menuy1[0] = 748, mnw.menux2[0] = 60, mnw.menuy2[0] = 768;
		stl.menu_name[1] = "View";
		mnw.menux1[1] = 60, mnw.menuy1[1] = 748, mnw.menux2[1] = 120, mnw.menuy2[1] = 768;
		set_item(0, 0, "Open", 300, 728);
		set_item(0, 1, "-", 0, 718);
		set_item(0, 2, "=hidden", 999, 708);
		set_item(1, 0, "Panel", 1500, 728);
	}
	void set_item(int m, int i, const char* name, int code, float y1)
	{
		MENU_set_item_name(m, i, name);
		mnw.item_code[m][i] = code;
		float x1 = mnw.menux1[m];
		mnw.itemx1[m][i] = x1, mnw.itemx2[m][i] = x1 + 150;
		mnw.itemy1[m][i] = y1, mnw.itemy2[m][i] = y1 + 20;
	}
	void click(float x, float y)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = 1;
		MACIBM_handleclick(0);
	}
};

TEST_F(Menus, AClickOnATitleOpensItAndASecondClickClosesIt)
{
	click(30, 758);
	EXPECT_EQ(mnw.menu_up, 0);
	EXPECT_EQ(mnw.mouse_clicked, 0);
	click(30, 758);
	EXPECT_EQ(mnw.menu_up, -1);
}

TEST_F(Menus, ChoosingAnItemHandsItsCodeToTheProgramAndClosesTheMenu)
{
	click(30, 758);
	click(50, 735);
	ASSERT_EQ(hook_log.menus.size(), 1u);
	EXPECT_EQ(hook_log.menus[0], 300);
	EXPECT_EQ(mnw.menu_up, -1);
	EXPECT_EQ(mnw.mouse_clicked, 0);
}

TEST_F(Menus, SeparatorsAndItemsOfNoHeightCannotBeChosen)
{
	for (float y : {725.0f, 712.0f}) {  // the separator, then the item of no height
		click(30, 758);
		click(50, y);
		EXPECT_TRUE(hook_log.menus.empty());
		EXPECT_EQ(mnw.menu_up, -1);
		EXPECT_EQ(mnw.mouse_clicked, 1);  // the click stays marked for the frame
	}
}

TEST_F(Menus, CompanionProgramsHandEveryItemStraightToTheProgram)
{
	app_kind = APP_CRAFTFORGE;
	click(90, 758);
	click(100, 735);
	ASSERT_EQ(hook_log.menus.size(), 1u);
	EXPECT_EQ(hook_log.menus[0], 1500);
}

// ---------------------------------------------------------------- window switching

TEST_F(Shell, OpeningAWindowTakesItsTableSizeCentresItAndEndsEntryAndMenus)
{
	stl.text[351] = "Weight and Balance";
	mnw.entry_field = 3;
	mnw.menu_up = 2;
	MACIBM_startwind(2, "test");
	EXPECT_EQ(mnw.win_dx, 631.0f);
	EXPECT_EQ(mnw.win_dy, 328.0f);
	EXPECT_EQ(mnw.win_x, 197.0f);  // 196.5 rounds away from zero
	EXPECT_EQ(mnw.win_y, 220.0f);
	EXPECT_EQ(stl.win_name, "Weight and Balance");
	EXPECT_EQ(mnw.entry_field, -1);
	EXPECT_EQ(mnw.menu_up, -1);
}

// Every window of the simulator carries its own title, never the one of the window open
// before it: the planet window had none and kept the last window's.
TEST_F(Shell, EverySimulatorWindowHasItsOwnTitle)
{
	for (int k = 350; k < 372; k++) stl.text[k] = "title " + std::to_string(k);
	for (int w = 2; w <= 24; w++) {
		if (w == 23) continue;  // the airport's map is titled by its airport
		SCOPED_TRACE(w);
		stl.win_name = "the window before";
		MACIBM_startwind(w, "test");
		EXPECT_NE(stl.win_name, "the window before");
		EXPECT_FALSE(stl.win_name.empty());
	}
	MACIBM_startwind(22, "test");
	EXPECT_EQ(stl.win_name, "Planet Environment");
	MACIBM_startwind(0, "test");
}

TEST_F(Shell, AWindowWithoutARowTakesTheDisplaySizeAndIsNeverOffTheLeftEdge)
{
	MNW_set_geometry(&mnw, 1280, 1024);
	MACIBM_startwind(0, "test");
	EXPECT_EQ(mnw.win_dx, 1280.0f);
	EXPECT_EQ(mnw.win_x, 0.0f);
	EXPECT_EQ(mnw.win_y, 0.0f);
}

// A companion program's own screen is the interface area the display shows, in whole units:
// drawn larger than 1:1 it is fewer units than pixels, with room beside the 1024 units it
// starts left of 0. Its windows of a fixed size keep their size.
TEST_F(Shell, ACompanionScreenIsTheInterfaceAreaTheDisplayShows)
{
	const struct {
		int w, h;
		float x, y, dx, dy;
	} cases[] = {
	    {1024, 768, 0, 0, 1024, 768},       // 1:1
	    {1280, 1024, 0, 0, 1024, 819},      // 1.25 times, 51.2 units more height
	    {1280, 800, -102, 0, 1228, 768},    // 1.04 times, 102.4 units each side
	    {1600, 900, -170, 0, 1364, 768},    // 1.17 times, 170.7 units each side
	};
	for (int kind : {APP_WINGSHAPER, APP_PREPDESK, APP_TERRAFORGE}) {
		app_kind = kind;
		for (const auto& c : cases) {
			SCOPED_TRACE(std::to_string(kind) + ": " + std::to_string(c.w) + " x " + std::to_string(c.h));
			MNW_set_geometry(&mnw, c.w, c.h);
			MACIBM_startwind(0, "test");
			EXPECT_EQ(mnw.win_x, c.x);
			EXPECT_EQ(mnw.win_y, c.y);
			EXPECT_EQ(mnw.win_dx, c.dx);
			EXPECT_EQ(mnw.win_dy, c.dy);
			MACIBM_startwind(996, "test");
			EXPECT_EQ(mnw.win_dx, 400.0f);
			EXPECT_EQ(mnw.win_dy, 220.0f);
		}
	}
	// The panel editor's window takes the display's size in the same way.
	app_kind = APP_CRAFTFORGE;
	MNW_set_geometry(&mnw, 1280, 1024);
	MACIBM_startwind(602, "test");
	EXPECT_EQ(mnw.win_dx, 1024.0f);
	EXPECT_EQ(mnw.win_dy, 819.0f);
}

TEST_F(Shell, CompanionProgramsHaveOnlyTheDialogRows)
{
	app_kind = APP_WINGSHAPER;
	MACIBM_startwind(2, "test");
	EXPECT_EQ(mnw.win_dx, 1024.0f);
	MACIBM_startwind(996, "test");
	EXPECT_EQ(mnw.win_dx, 400.0f);
	EXPECT_EQ(mnw.win_dy, 220.0f);
}

// ---------------------------------------------------------------- language files

namespace {

struct seen_alert {
	std::string lines[4];
	int type;
	std::string file;
	int line;
};
std::vector<seen_alert> lang_alerts;

void record_alert(int, const std::string lines[4], int type, const char* file, int line)
{
	lang_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type, file ? file : "", line});
	if (type == 17) throw lang_alerts.back();
}

// Language files written to a folder of their own; alerts recorded, fatal ones thrown.
class LanguageFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = (std::filesystem::temp_directory_path() / ("vl_langfile_" + std::to_string(::getpid()))).string();
		std::filesystem::create_directories(dir);
		lang_alerts.clear();
		ALERT_SetTestHook(record_alert);
		texts.assign(STL_TEXT_MAX, "");
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		inf[0].close();
		inf[0].clear();
		std::filesystem::remove_all(dir);
	}
	std::string write(const std::string& body)
	{
		std::string p = dir + "/Test.txt";
		std::ofstream(p, std::ios::binary) << body;
		return p;
	}
	// Reads; the number of alerts raised (a fatal one ends the read).
	int read(const std::string& body, int* result = nullptr)
	{
		int r = -1;
		try {
			r = MNW_read_lang_texts(write(body), texts.data());
		} catch (const seen_alert&) {
		}
		if (result) *result = r;
		return (int)lang_alerts.size();
	}
	std::string dir;
	std::vector<std::string> texts;
};

}  // namespace

TEST_F(LanguageFile, RecordsInAnyOrderTheLastOfTwiceGivenWinsOthersKeepTheirText)
{
	texts[7] = "kept";
	int r = 0;
	EXPECT_EQ(read("I\r\n1 version\r\n5   Second\r\n2 First text\r\n5 Again\n\n1199 Last\r-1\n", &r), 0);
	EXPECT_EQ(r, 1);
	EXPECT_EQ(texts[2], "First text");
	EXPECT_EQ(texts[5], "Again");
	EXPECT_EQ(texts[1199], "Last");
	EXPECT_EQ(texts[7], "kept");
}

// Each damaged file ends in the alert that names it, with the lines the user sees.
TEST_F(LanguageFile, BadFilesRaiseTheirFatalAlerts)
{
	std::string path = dir + "/Test.txt";
	const struct {
		const char* what;
		const char* body;
		std::string lines[4];
		const char* file;
		int line;
	} cases[] = {
	    {"not a text file", "X\n1 version\n-1\n", {"Could not open text file!", path, "", ""}, nullptr, 0},
	    {"empty", "", {"Could not open text file!", path, "", ""}, nullptr, 0},
	    {"wrong version", "A\n2 version\n-1\n",
	     {"The following file is the wrong version for this version of Volarin:", path, "Throw that file away.",
	      "You may have to re-install Volarin from the CD into a new folder, and throw away this folder, if you "
	      "cannot update or delete this file."},
	     "IO_UTILS", 861},
	    {"version not a number", "I\nversion\n-1\n",
	     {"The following file is the wrong version for this version of Volarin:", path, "Throw that file away.",
	      "You may have to re-install Volarin from the CD into a new folder, and throw away this folder, if you "
	      "cannot update or delete this file."},
	     "IO_UTILS", 861},
	    {"index too large", "I\n1 version\n1200 too far\n-1\n", {"Too many text strings!", "", "", path}, nullptr, 0},
	    {"no closing index", "I\n1 version\n3 no end\n", {"File-scanning error!", "", "file:", path}, "hl_string", 434},
	    {"words where an index stands", "I\n1 version\nwords\n-1\n", {"File-scanning error!", "", "file:", path},
	     "hl_string", 434},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		lang_alerts.clear();
		int r = 0;
		ASSERT_EQ(read(c.body, &r), 1);
		EXPECT_EQ(r, -1);  // the alert is fatal
		const seen_alert& a = lang_alerts[0];
		EXPECT_EQ(a.type, 17);
		for (int i = 0; i < 4; i++) EXPECT_EQ(a.lines[i], c.lines[i]) << i;
		if (c.file) {
			EXPECT_EQ(a.file, c.file);
			EXPECT_EQ(a.line, c.line);
		}
	}
	lang_alerts.clear();
	int r = -1;
	try {
		r = MNW_read_lang_texts(dir + "/Missing.txt", texts.data());
	} catch (const seen_alert&) {
	}
	EXPECT_EQ(r, -1);
	ASSERT_EQ(lang_alerts.size(), 1u);
	EXPECT_EQ(lang_alerts[0].lines[0], "Could not open text file!");
	EXPECT_EQ(lang_alerts[0].lines[1], dir + "/Missing.txt");
}

TEST_F(LanguageFile, TextsAreCutAt499Characters)
{
	EXPECT_EQ(read("I\n1 version\n4 " + std::string(800, 'w') + "\n5 next\n-1\n"), 0);
	EXPECT_EQ(texts[4].size(), 499u);
	EXPECT_EQ(texts[5], "next");
}

TEST_F(LanguageFile, FoldersFollowTheLanguageIndex)
{
	EXPECT_STREQ(MNW_lang_folder(0), "english:");
	EXPECT_STREQ(MNW_lang_folder(6), "portugese:");
	EXPECT_STREQ(MNW_lang_folder(42), "english:");
}

TEST_F(LanguageFile, ALanguageShippedWithoutItsMenusRunsInEnglish)
{
	namespace fs = std::filesystem;
	fs::path root = fs::temp_directory_path() / ("vl_lang_" + std::to_string(::getpid()));
	fs::path kit = fs::path(VL_SOURCE_DIR) / "kit" / "Resources";
	fs::create_directories(root / "menus" / "english");
	fs::create_directories(root / "text" / "english");
	fs::copy_file(kit / "menus" / "english" / "Wingshaper.txt", root / "menus" / "english" / "Wingshaper.txt");
	fs::copy_file(kit / "text" / "english" / "Wingshaper.txt", root / "text" / "english" / "Wingshaper.txt");
	int kind = app_kind;
	app_kind = APP_WINGSHAPER;
	men_path = root.string() + "/menus:";
	txt_path = root.string() + "/text:";
	for (int lang : {5, 2}) {  // Korean (glyph-list menus) and German
		mnw.lang = lang;
		stl.text[600].clear();
		MACIBM_setupforlang(0);
		EXPECT_EQ(mnw.lang, 0) << lang;
		EXPECT_FALSE(stl.text[600].empty()) << lang;
	}
	app_kind = kind;
	fs::remove_all(root);
}

// ---------------------------------------------------------------- program folder

// The program folder goes into fixed 500-character buffers (the plug-in start among them): a
// folder of 500 characters or more leaves no file of the program to find, and ends the start
// with its own fatal alert, never cut silently.
class ProgramFolder : public LanguageFile {};

TEST_F(ProgramFolder, AProgramFolderOf500CharactersIsTooLong)
{
	int kind = app_kind;
	app_kind = APP_VOLARIN;
	std::string ok = "/" + std::string(497, 'f') + "/";
	MNW_set_paths(ok);
	EXPECT_EQ(app_path, ok);
	EXPECT_EQ(gen_path, ok + "Resources:Preferences:Corvane 7 Volarin.prf");
	EXPECT_TRUE(lang_alerts.empty());

	std::string longer = "/" + std::string(498, 'f') + "/";
	EXPECT_THROW(MNW_set_paths(longer), seen_alert);
	ASSERT_EQ(lang_alerts.size(), 1u);
	EXPECT_EQ(lang_alerts[0].lines[0], "The path of this program's folder is too long!");
	EXPECT_EQ(lang_alerts[0].lines[1], longer.substr(0, 200) + "...");
	EXPECT_EQ(lang_alerts[0].type, 17);
	app_kind = kind;
}

// ---------------------------------------------------------------- start-up failures

// Without a display the window cannot be made: the start-up ends with the graphics alert, and
// its record names the shell's start-up and the line the alert is known by. The companion
// program writes it to its own error log; the simulator's logs, there from an earlier flight,
// stay as they were.
TEST(StartUp, AFailedDisplayEndsWithTheGraphicsRecord)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	namespace fs = std::filesystem;
	// One folder for the test and its death-test child, which runs the test again in a new
	// process and finds the folder in the environment it inherits; the process id keeps runs
	// of the suite that share the machine apart.
	const char* inherited = getenv("VL_STARTUP_DISPLAY_TMP");
	fs::path tmp = inherited ? fs::path(inherited)
	                         : fs::temp_directory_path() /
	                               ("vl_startup_display_" + std::to_string(getpid()));
	setenv("VL_STARTUP_DISPLAY_TMP", tmp.c_str(), 1);
	fs::create_directories(tmp);
	const std::string sim_log = "OpenGL Situation: an earlier flight\n";
	if (!inherited)
		for (const char* log : {"Error.out", "Data.out"}) std::ofstream(tmp / log, std::ios::binary) << sim_log;
	EXPECT_EXIT(
	    {
		    if (chdir(tmp.c_str()) != 0) std::_Exit(7);
		    unsetenv("DISPLAY");
		    unsetenv("WAYLAND_DISPLAY");
		    setenv("SDL_VIDEODRIVER", "x11", 1);
		    app_kind = APP_CRAFTFORGE;
		    MACIBM_init();
		    std::_Exit(5);  // start-up must not succeed
	    },
	    ::testing::ExitedWithCode(1), "");
	std::ifstream in(tmp / "Craftforge Error.out");
	std::stringstream all;
	all << in.rdbuf();
	EXPECT_NE(all.str().find("file: hl_mnw, line: 2621\nI could not set up the graphics for Volarin!"),
	          std::string::npos)
	    << all.str();
	for (const char* log : {"Error.out", "Data.out"}) {
		std::ifstream kept(tmp / log, std::ios::binary);
		std::stringstream text;
		text << kept.rdbuf();
		EXPECT_EQ(text.str(), sim_log) << log;
	}
	unsetenv("VL_STARTUP_DISPLAY_TMP");
	fs::remove_all(tmp);
}
