// Airport lights: when they are on, the direction codes, slope-indicator angles, the flasher's
// step, beacon colours and pulses by kind, and the windsock's droop; and the balloons' weather.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_types.h"
#include "scenery/APT_LITES.h"
#include "scenery/hl_scenery_hooks.h"

namespace {

// Most tests here fill the globals a rule reads, call the rule once per table row and compare the
// result; the others pass plain arguments. There is no fixture to reset the globals, so values
// carry over between rows and tests, and each row therefore writes the inputs it varies. PI
// expresses the beacon times as phases of a cycle.
const float PI = 3.14159265f;

TEST(AirportLights, OnAtNightInPoorVisibilityAndUnderALowOvercast)
{
	con.nmtomtrs = 1852.0f;
	con.fttomtrs = 0.3048f;
	vec_apt.assign(1, vec_apt_struct{});
	// Cloud bases are stored in metres above sea level but judged from the airport's height: 1,500
	// ft above this field is 300 + 457.2 = 757.2 m.
	vec_apt[0].h = 300.0f;
	msc.loc_apt_wrl = 0;
	// Darkness, poor visibility or a low overcast is enough alone. The rows place the visibility
	// limit between 4 and 5.01 nautical miles and the base limit between 1,500 and 2,500 ft, and
	// cloud type 4 does not count as overcast.
	struct {
		float lite, vis_nm;
		int cloud;
		float base_ft_above;
		int on;
	} cases[] = {
		{0, 10, 0, 0, 0},    {0.1f, 10, 0, 0, 1}, {0, 4, 0, 0, 1},     {0, 10, 5, 1500, 1},
		{0, 10, 5, 2500, 0}, {0, 10, 4, 1500, 0}, {0, 5.01f, 0, 0, 0},
	};
	for (auto& c : cases) {
		ren.lite_rat_on = c.lite;
		atm.vis_rep = c.vis_nm * con.nmtomtrs;
		atm.cld_type[0] = c.cloud;
		atm.base_h_MSL[0] = 300.0f + c.base_ft_above * con.fttomtrs;
		EXPECT_EQ(APT_lites_on(), c.on) << c.lite << " " << c.vis_nm << " " << c.cloud << " " << c.base_ft_above;
	}
	vec_apt.clear();
}

TEST(AirportLights, DirectionCodesSlopeAnglesAndFlasherSteps)
{
	// The last three digits give k and the thousands digit less one gives the end, so 2086 is 86
	// at end 1. A code below 1000 names no end and yields 2.
	struct {
		int code, k, end;
	} codes[] = {{43, 43, 2}, {1075, 75, 0}, {2086, 86, 1}, {1000, 0, 0}, {2999, 999, 1}};
	for (auto& c : codes) {
		int k, end;
		LIT_decode(c.code, &k, &end);
		EXPECT_EQ(k, c.k) << c.code;
		EXPECT_EQ(end, c.end) << c.code;
	}
	const float angles[10] = {2.5f, 3.5f, 2.6f, 2.9f, 3.1f, 3.4f, 17, 19, 21, 23};
	for (int k = 75; k <= 84; k++) EXPECT_FLOAT_EQ(LIT_slope_angle(k), angles[k - 75]) << k;
	// The time goes to the nearest tenth of a second: 2.6 tenths gives step 3 and 9.4 gives step
	// 9, which neither truncating nor rounding up would satisfy together.
	EXPECT_EQ(LIT_flasher_step(0.26f), 3);  // 150 m out from its base light
	EXPECT_EQ(LIT_flasher_step(0.0f), 0);
	EXPECT_EQ(LIT_flasher_step(0.94f), 9);
	EXPECT_EQ(LIT_flasher_step(1.26f), 3);  // repeating every second
}

TEST(Beacon, ColoursAndPulsesByKind)
{
	// One cycle lasts 2 PI. Kind 4 fits two white pulses in the first half, so it peaks at PI / 4
	// and is dark at PI / 2. The colour is still reported when the intensity is 0.
	struct {
		int typ;
		float time;
		int puff2;
		float r, g, b, intensity;
	} cases[] = {
		{1, PI / 2, 0, 1, 1, 1, 1},       {1, 3 * PI / 2, 0, 0, 1, 0, 1},   // white, then green
		{2, 3 * PI / 2, 0, 1, 1, 0, 1},                                     // white and yellow
		{3, 5 * PI / 4, 0, 1, 1, 0, 1},   {3, 7 * PI / 4, 0, 0, 1, 0, 1},   // yellow, then green
		{4, PI / 4, 0, 1, 1, 1, 1},       {4, PI / 2, 0, 1, 1, 1, 0},       // two white pulses
		{4, 3 * PI / 2, 0, 0, 1, 0, 1},                                     // one green pulse
		{5, 1.0f, 1, 1, 1, 1, 1},         {5, 1.0f, 0, 1, 1, 1, 0},         // flashes in puff2 frames
	};
	for (auto& c : cases) {
		float rgb[3], in;
		BCN_color(c.typ, c.time, c.puff2, rgb, &in);
		EXPECT_FLOAT_EQ(rgb[0], c.r) << c.typ << " at " << c.time;
		EXPECT_FLOAT_EQ(rgb[1], c.g) << c.typ << " at " << c.time;
		EXPECT_FLOAT_EQ(rgb[2], c.b) << c.typ << " at " << c.time;
		// PI is rounded to a float, so a sine that should be zero comes out slightly off;
		// intensity gets a tolerance.
		EXPECT_NEAR(in, c.intensity, 1e-5f) << c.typ << " at " << c.time;
	}
}

TEST(Windsock, HangsAtCalmAndFliesFromTenMetresPerSecond)
{
	// The droop rises 9 degrees for each metre per second, so 5 gives -90 + 45 = -45, and it stops
	// at level: 25 still gives 0.
	struct {
		float v, droop;
	} cases[] = {{0, -90}, {5, -45}, {10, 0}, {25, 0}};
	for (auto& c : cases) EXPECT_FLOAT_EQ(SOC_droop(c.v), c.droop) << c.v;
}

TEST(Balloons, FlyInMildClearDaylightOnly)
{
	con.mtrstonm = 1.0f / 1852.0f;
	// Both temperature limits, 15 and 25, are included. Each row expecting 0 breaks exactly one
	// condition, so a failure points to the rule at fault.
	struct {
		int objects;
		float temp, lite, vis_nm;
		int fly;
	} cases[] = {{1, 15, 0, 10, 1}, {1, 25, 0, 10, 1}, {1, 14.9f, 0, 10, 0}, {1, 25.1f, 0, 10, 0},
	             {1, 20, 0.01f, 10, 0}, {1, 20, 0, 4.99f, 0}, {0, 20, 0, 10, 0}};
	for (auto& c : cases) {
		stg.drawobjects = c.objects;
		con.sl_T_cel = c.temp;
		ren.lite_rat_on = c.lite;
		atm.vis_rep = c.vis_nm * 1852.0f;
		EXPECT_EQ(SCN_balloons_fly(), c.fly) << c.temp << " " << c.lite << " " << c.vis_nm;
	}
}

}  // namespace
