// Joysticks on virtual devices: numbering, calibration, null zone and curve, hats, a fifth
// device, unplugging; the mouse stick; and the button commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "devices/HL_JOY.h"
#include "framework/hl_types.h"
#include "platform/sys_joystick.h"
#include "support/devices_support.h"

// Every joystick and button test starts from the state set here, because the code under test keeps
// its results in globals that outlive a test. The device tests then attach virtual devices, call
// JOY_init to number them and JOY_get once per frame, and read the outcome from mnw. The curve,
// mouse and button tests attach nothing and call their functions directly. nav is not reset here,
// so tests that read it rely on its earlier value.
static void reset_controls()
{
	std::memset(&mnw, 0, sizeof(mnw));
	for (int i = 0; i < 24; i++) {
		// The extremes start inverted, low above high, so the first reading of an axis replaces
		// both of them whatever its value is.
		mnw.lo_raw_dat[i] = 9.9e9f;
		mnw.hi_raw_dat[i] = -9.9e9f;
	}
	// A setting of 1 gives the mildest curve, exponent 1.5, which the expected axis values below
	// rely on.
	for (int n = 0; n < 3; n++) mnw.joy_power_rat[n] = 1;
	mnw.top_win = 14;  // keep the mouse stick out unless a test wants it
	ren = ren_struct{};
	net = inet_struct{};
	flt[0] = flt_struct{};
	std::memset(&veh[0], 0, sizeof(veh[0]));
	stg = stg_struct{};
	DEV_calls().clear();
}

class JoyTest : public ::testing::Test {
protected:
	// Ids in the order of attaching, so ids[4] is the fifth device.
	std::vector<int> ids;

	void SetUp() override
	{
		// Closing comes first so that devices and numbering from an earlier test are gone before
		// the joystick layer starts again.
		JOY_close();
		reset_controls();
		ASSERT_EQ(SYS_JoyInit(), 1);
	}

	void TearDown() override { JOY_close(); }

	// Call this before JOY_init, which does the numbering and fills has_function from the devices
	// present at that moment.
	int attach(int axes, int buttons, int hats)
	{
		int id = SYS_JoyAttachVirtual(axes, buttons, hats);
		EXPECT_GE(id, 0);
		ids.push_back(id);
		return id;
	}
};

TEST_F(JoyTest, DevicesAreNumberedInOrderWithTwentyTwoButtonsEach)
{
	int a = attach(2, 10, 1);
	int b = attach(3, 4, 0);
	JOY_init();
	// Two of the first three axis flags must be set, whichever they are; entry 8 on the next line
	// stands for the hat.
	EXPECT_EQ(has_function[0][0] + has_function[0][1] + has_function[0][2], 2);
	EXPECT_EQ(has_function[0][8], 1);
	EXPECT_EQ(has_function[1][2], 1);

	SYS_JoySetVirtualButton(a, 9, 1);  // after 8 hat directions: button 8 + 9
	SYS_JoySetVirtualButton(b, 0, 1);  // device 1 begins after 8 + 22
	// Axes are packed without gaps, unlike buttons: device 0 has two, so axis 2 of device 1 lands
	// at 2 + 2 = 4. The raw maximum 32767 reads as 100.
	SYS_JoySetVirtualAxis(b, 2, 32767);
	JOY_get();
	EXPECT_EQ(mnw.n_button_pressed[17], 128);
	EXPECT_EQ(mnw.n_button_pressed[30], 128);
	int pressed = 0;
	// Counting over the whole table shows that no other button number was touched by the two
	// presses.
	for (int i = 0; i < 120; i++) pressed += mnw.n_button_pressed[i] != 0;
	EXPECT_EQ(pressed, 2);
	EXPECT_EQ(mnw.joy_raw_dat[4], 100);  // device 0 axes 0-1, device 1 axes 2-4
}

TEST_F(JoyTest, HatPressesExactlyOneOfItsEightButtons)
{
	int a = attach(2, 4, 1);
	JOY_init();
	for (int dir = 0; dir < 8; dir++) {
		// Hat angles are in hundredths of a degree, so 4500 is one step of 45 degrees and
		// direction 7 is 31500. A pressed hat direction reads 1, where an ordinary button reads
		// 128.
		SYS_JoySetVirtualHat(a, 0, dir * 4500);
		JOY_get();
		for (int k = 0; k < 8; k++) EXPECT_EQ(mnw.n_button_pressed[k], k == dir ? 1 : 0) << dir << " " << k;
	}
	// An angle of -1 is the centred hat, which must release all eight directions.
	SYS_JoySetVirtualHat(a, 0, -1);
	JOY_get();
	for (int k = 0; k < 8; k++) EXPECT_EQ(mnw.n_button_pressed[k], 0);
}

TEST_F(JoyTest, CalibrationNullZoneAndCurveShapeThePitchAxis)
{
	int a = attach(2, 2, 0);
	JOY_init();
	mnw.joy_AXIS_use[1] = 1;  // pitch
	mnw.joy_null_rat[0] = 0.1f;
	// The first reading sets both extremes to 100; the full swing the other way then widens the
	// range to -100..100.
	SYS_JoySetVirtualAxis(a, 1, 32767);
	JOY_get();
	EXPECT_EQ(mnw.assigned[1], 1);
	EXPECT_EQ(mnw.has_joy, 1);
	SYS_JoySetVirtualAxis(a, 1, -32768);  // full forward
	JOY_get();
	EXPECT_FLOAT_EQ(mnw.lo_raw_dat[1], -100);
	EXPECT_FLOAT_EQ(mnw.hi_raw_dat[1], 100);
	// Full deflection is -1. The null zone takes 0.1 off its size, and the curve gives 0.9 to the
	// power 1.5, about 0.8538, with the sign kept.
	EXPECT_NEAR(mnw.axis[1], -0.8538f, 1e-4);
	JOY_get();  // no movement: the function is free for keys and mouse this frame
	EXPECT_EQ(mnw.assigned[1], 0);
	EXPECT_NEAR(mnw.axis[1], -0.8538f, 1e-4);

	mnw.joy_rev_axis[1] = 1;
	// The value has to differ from the last one, since an axis that did not move is not read
	// again. Here -32000 scales to about -0.977, less 0.1 is 0.877, and the curve gives about
	// 0.82, positive once reversed.
	SYS_JoySetVirtualAxis(a, 1, -32000);
	JOY_get();
	EXPECT_GT(mnw.axis[1], 0.8f) << "reversed";
}

TEST_F(JoyTest, AxisWithEqualExtremesSitsInTheMiddle)
{
	int a = attach(2, 2, 0);
	JOY_init();
	mnw.joy_AXIS_use[0] = 4;  // throttle
	// After a single reading low and high are both that value, so the range is zero and there is
	// nothing to divide by; the axis must report its middle, 0.5.
	SYS_JoySetVirtualAxis(a, 0, 16000);
	JOY_get();
	EXPECT_EQ(mnw.assigned[4], 1);
	EXPECT_FLOAT_EQ(mnw.axis[4], 0.5f);
}

TEST_F(JoyTest, FifthDeviceTakesTheLastSlot)
{
	for (int i = 0; i < 4; i++) attach(2, 1, 0);
	// There are four slots. The different axis count makes this device recognisable among the
	// two-axis ones.
	attach(5, 1, 0);
	JOY_init();
	for (int d = 0; d < 3; d++) EXPECT_EQ(has_function[d][2], 0) << d;
	EXPECT_EQ(has_function[3][4], 1) << "the fifth device, with five axes, sits in slot 3";
	// The first three devices use raw axes 0 to 5, so axis 4 of the device in slot 3 is number 10.
	SYS_JoySetVirtualAxis(ids[4], 4, 32767);
	JOY_get();
	EXPECT_EQ(mnw.joy_raw_dat[2 + 2 + 2 + 4], 100);
}

TEST_F(JoyTest, UnpluggedDeviceReleasesItsButtonsAndTheOthersGoOn)
{
	int a = attach(2, 4, 0);
	int b = attach(2, 4, 0);
	JOY_init();
	mnw.eq_pfc_yoke = 1;  // button commands run
	mnw.joy_BUTN_use[0] = 100;   // device 0 button 0: fire
	mnw.joy_BUTN_use[22] = 70;   // device 1 button 0: parking brake
	SYS_JoySetVirtualButton(a, 0, 1);
	// Moves the axis off zero, so that holding still after the unplugging can be told from being
	// cleared.
	SYS_JoySetVirtualAxis(a, 0, 20000);
	JOY_get();
	EXPECT_EQ(mnw.fire_key_is_down, 1);
	float held_axis = mnw.joy_raw_dat[0];

	SYS_JoyDetachVirtual(a);
	// Pressed in the same frame as the unplugging: button 22 must still mean device 1, although
	// device 0 is gone.
	SYS_JoySetVirtualButton(b, 0, 1);
	JOY_get();
	EXPECT_EQ(mnw.fire_key_is_down, 0) << "the held trigger is let go";
	EXPECT_FLOAT_EQ(mnw.joy_raw_dat[0], held_axis) << "its axes hold still";
	EXPECT_FLOAT_EQ(flt[0].parkbrake, 1.0f) << "device 1 keeps its numbers";
	JOY_get();
	EXPECT_EQ(mnw.n_button_pressed[22], 128);
}

// ---------------------------------------------------------------------------------------------
// Curve and mouse stick without devices

TEST(JoyCurve, ExponentFollowsTheResponseSetting)
{
	reset_controls();
	// The wanted values follow an exponent of 4.5 - 3 x setting: 1 gives 1.5, 0.5 gives 3 and 0
	// gives 4.5. A setting of 1.3 is treated as 1, and a negative input keeps its sign.
	struct {
		float setting, x, want;
	} cases[] = {
	    {1.0f, 0.5f, std::pow(0.5f, 1.5f)}, {0.0f, 0.5f, std::pow(0.5f, 4.5f)},
	    {0.5f, -0.5f, -std::pow(0.5f, 3.0f)}, {1.3f, 0.5f, std::pow(0.5f, 1.5f)}, {0.7f, 0.0f, 0.0f},
	};
	for (auto& c : cases) {
		mnw.joy_power_rat[0] = c.setting;
		EXPECT_NEAR(JOY_curve(c.x, 0), c.want, 1e-6) << c.setting << " " << c.x;
	}
	mnw.joy_power_rat[0] = 1;
	mnw.joy_null_rat[0] = 0.2f;
	EXPECT_FLOAT_EQ(JOY_curve(0.1f, 0), 0.1f * std::sqrt(0.1f)) << "no null zone before a joystick moved";
	mnw.has_joy = 1;
	EXPECT_FLOAT_EQ(JOY_curve(0.1f, 0), 0.0f);
	mnw.top_win = 14;
	// Window 14 alone does not lift the null zone, as the check before this ran with it too; it
	// takes the tab as well.
	stg.joyW_tab = 1;
	EXPECT_FLOAT_EQ(JOY_curve(0.1f, 0), 0.1f * std::sqrt(0.1f)) << "not while the curve is being set";
}

TEST(JoyMouse, ClickNearTheCentreTogglesMouseStickOrMouseLook)
{
	JOY_close();
	reset_controls();
	mnw.top_win = 0;
	ren.view_type_act = 1500;
	veh[0].HUD_ctr_x = 512;
	veh[0].HUD_ctr_y[0] = 384;
	mnw.x_res_now = 1024;
	mnw.y_res_now = 768;
	JOY_get();  // first frame takes the reference height
	// A press counts in the frame after it, once the panel has had its turn at it.
	auto press = [] {
		mnw.mouse_clicked = 1;
		JOY_get();
		mnw.mouse_clicked = 0;
		JOY_get();
	};
	// The pointer is 50 right and 20 up of the centre. With 100 units for full deflection this
	// gives 0.5 on axis 2 and -0.2 on axis 1.
	mnw.mx = 562;
	mnw.my = 404;
	press();
	EXPECT_EQ(mnw.mouse_is_joy, 1);
	EXPECT_EQ(mnw.assigned[2], 1);
	EXPECT_FLOAT_EQ(mnw.axis[2], 0.5f);
	EXPECT_FLOAT_EQ(mnw.axis[1], -0.2f);
	mnw.mx = 700;  // a click farther than 100 units does not count
	press();
	EXPECT_EQ(mnw.mouse_is_joy, 1);

	// Once a joystick has been seen, the same click switches mouse look instead. It lies exactly
	// 100 units to the right and still counts; the view offset is 100 pixels of a 1024-pixel,
	// 360-degree width, about 35.2 degrees.
	mnw.has_joy = 1;
	mnw.mx = 612;
	press();
	EXPECT_EQ(mnw.mouse_is_joy, 0);
	EXPECT_EQ(ren.mouse_look, 1);
	EXPECT_FLOAT_EQ(ren.mouse_look_os_psi, 100 * 360.0f / 1024);
}

TEST(JoyMouse, APressThePanelTakesLeavesTheMouseStickAlone)
{
	JOY_close();
	reset_controls();
	mnw.top_win = 0;
	ren.view_type_act = 1500;
	veh[0].HUD_ctr_x = 512;
	veh[0].HUD_ctr_y[0] = 384;
	JOY_get();
	mnw.mx = 520, mnw.my = 390;  // on a panel button under the centre
	// The taken press goes first: it must leave the stick off, so that the free press after it can
	// be seen switching it on.
	for (int taken : {1, 0}) {
		SCOPED_TRACE(taken);
		mnw.mouse_clicked = 1;
		JOY_get();
		JOY_click_on_panel = taken;  // the panel, drawn after the read, took the press or not
		mnw.mouse_clicked = 0;
		JOY_get();
		EXPECT_EQ(mnw.mouse_is_joy, taken ? 0 : 1);
		// If the press were still pending, this extra frame would toggle the stick a second time.
		JOY_get();
		EXPECT_EQ(mnw.mouse_is_joy, taken ? 0 : 1) << "decided once";
	}
	mnw.mouse_is_joy = 0;
}

// ---------------------------------------------------------------------------------------------
// Button commands

class ButtonTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		reset_controls();
		// Held commands scale with this frame time, so ten calls stand for one second.
		mnw.prd_FM = 0.1f;
		veh[0].num_engines = 2;
	}
	// Joins the recorded calls in order with a space after each one, which is why expected strings
	// end in a space.
	std::string calls()
	{
		std::string s;
		for (auto& c : DEV_calls()) s += c + " ";
		return s;
	}
};

TEST_F(ButtonTest, ThrottleUpForOneSecondMovesEveryEngineFromEngineZero)
{
	flt[0].CONT_thro_ref[0] = 0.2f;
	flt[0].CONT_thro_ref[1] = 0.6f;
	JOY_press_always(13);
	EXPECT_NEAR(flt[0].CONT_thro_ref[1], flt[0].CONT_thro_ref[0], 1e-6) << "the other engine jumps to engine 0";
	for (int f = 1; f < 10; f++) JOY_press_always(13);
	// Engine 0 climbs 0.25 in the second, 0.025 a call, from 0.2 to 0.45. Engine 1 started at 0.6
	// but follows engine 0.
	EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.45f, 1e-5);
	EXPECT_NEAR(flt[0].CONT_thro_ref[1], 0.45f, 1e-5);
}

TEST_F(ButtonTest, RotorBrakeButtonHoldsParkingBrakeWhileUp)
{
	JOY_release_always(113);
	EXPECT_FLOAT_EQ(flt[0].parkbrake, 1);
	stg.pre_rotating = 1;
	JOY_press_one(113);
	EXPECT_FLOAT_EQ(flt[0].parkbrake, 0);
	EXPECT_EQ(stg.pre_rotating, 0);
}

TEST_F(ButtonTest, LookButtonShowsItsViewWhileHeld)
{
	JOY_press_one(39);
	JOY_release_one(39);
	EXPECT_EQ(calls(), "menu(1507,0) menu(1500,0) ");
}

TEST_F(ButtonTest, DisplayPageCyclesUnlessAWarningIsShown)
{
	int seen[6];
	for (int i = 0; i < 6; i++) {
		// The page is noted before each press, so six presses record 0 to 4 and the wrap to 0,
		// leaving page 1. The two backward presses then go to 0 and wrap to 4.
		seen[i] = nav.mode_ecam;
		JOY_press_one(104);
	}
	EXPECT_EQ(std::vector<int>(seen, seen + 6), (std::vector<int>{0, 1, 2, 3, 4, 0}));
	JOY_press_one(105);
	JOY_press_one(105);
	EXPECT_EQ(nav.mode_ecam, 4);
	stg.ecam_warning = 1;
	mnw.totl_time = 50;
	// With a warning up, the press leaves the page alone and silences the warning for 30 seconds,
	// 50 + 30 = 80.
	JOY_press_one(104);
	EXPECT_EQ(nav.mode_ecam, 4);
	EXPECT_FLOAT_EQ(stg.warning_suppress_timeout, 80);
}

TEST_F(ButtonTest, SingleFireOncePerPull)
{
	JOY_press_one(100);
	// Asking uses up the single shot, so the second call gets 0, while continuous fire lasts until
	// the release.
	EXPECT_EQ(in_single_fire(), 1);
	EXPECT_EQ(in_single_fire(), 0);
	EXPECT_EQ(in_contin_fire(), 1);
	JOY_release_one(100);
	EXPECT_EQ(in_contin_fire(), 0);
	EXPECT_EQ(in_single_fire(), 0);
}

TEST_F(ButtonTest, CommandsReachKeysMenusAndPanelSwitches)
{
	// Gives each key entry a recognisable code: entry 1 is 34, so "key(2,34)" shows that command
	// 22 looked up entry 1. The codes stay within 33 to 122 and repeat after 90 entries.
	for (int i = 0; i < 97; i++) mnw.key[i] = (char)(33 + i % 90);
	struct {
		int command;
		const char* call;
	} cases[] = {
	    {22, "key(2,34)"},     {45, "menu(1525,0)"},  {56, "menu(1528,0)"}, {57, "key(2,95)"},
	    {74, "key(2,42)"},     {83, "key(2,53)"},     {96, "dash(459,0)"},  {99, "dash(473,0)"},
	    {101, "dash(14,0)"},   {109, "menu(1531,0)"}, {115, "key(2,33)"},   {117, "key(2,13)"},
	    {118, "key(3,96)"},    {11, "dash(411,0) dash(411,1)"},             {38, "menu(1500,0)"},
	    {43, "menu(1502,0) key(1,32256)"},
	};
	for (auto& c : cases) {
		DEV_calls().clear();
		JOY_press_one(c.command);
		EXPECT_EQ(calls(), std::string(c.call) + " ") << c.command;
	}
	DEV_calls().clear();
	ren.view_type_act = 1519;  // external views pan with the arrows every frame
	JOY_press_one(41);
	JOY_press_always(41);
	EXPECT_EQ(calls(), "key(1,31488) ");
}

TEST_F(ButtonTest, FieldCommands)
{
	veh[0].min_trim_elev = 0.5f;
	veh[0].max_trim_elev = 1.0f;
	JOY_press_one(25);
	// Half the difference of the two trim limits: (1.0 - 0.5) / 2 = 0.25.
	EXPECT_FLOAT_EQ(flt[0].elev_trim, 0.25f);
	JOY_press_one(61);
	EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, 1);
	JOY_press_one(61);
	EXPECT_FLOAT_EQ(flt[0].sbrk_rqst, 0);
	JOY_press_one(1);
	JOY_press_one(1);
	JOY_press_one(1);
	// Four presses end at 3 on both engines, so the setting stops there instead of counting on.
	JOY_press_one(1);
	EXPECT_EQ(flt[0].CONT_ignition[0], 3);
	EXPECT_EQ(flt[0].CONT_ignition[1], 3);
	JOY_press_one(85);
	EXPECT_EQ(flt[0].lan_lite, 1);
	EXPECT_EQ(flt[0].tax_lite, 1);
	JOY_press_one(84);
	EXPECT_EQ(nav.mode_alt_, 9);
	JOY_release_one(84);
	EXPECT_EQ(nav.mode_alt_, 17);
	mnw.totl_time = 10;
	JOY_press_always(4);
	// Holding the starter keeps the end of the start 0.2 seconds ahead of the clock, for engine 1
	// alone.
	EXPECT_FLOAT_EQ(stg.start_time[1], 10.2f);
	EXPECT_FLOAT_EQ(stg.start_time[0], 0);
	JOY_press_one(116);
	EXPECT_EQ(rel.fail_key_hit, 1);
	for (int i = 0; i < 20; i++) JOY_press_always(35);
	EXPECT_FLOAT_EQ(mnw.YK_hdng, -0.6f);
	JOY_press_one(0);  // no command: nothing happens
	JOY_press_one(119);
}
