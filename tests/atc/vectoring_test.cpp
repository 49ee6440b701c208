// Approach vectoring onto an ILS or localizer and the precision-radar talk-down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "atc/DO_ATC.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"

using std::string;

static const string us = "Trainer one seven two sierra papa ";

class VectorTest : public AtcTest {
protected:
	void reset() override
	{
		AtcTest::reset();
		fpl.cruise_alt = 20000;
		fpl.onfile = fpl.activated = 0;
	}
	// Puts the aircraft on the approach side of a navaid: range (nm) west of it, offset north
	// (nm), at an altitude (ft) above the navaid's ground, with the ground a height (ft) below.
	static void approach(int nav, double range_nm, double north_nm, double ft, double ground_ft = 0, float hdg = 90)
	{
		const vec_nav_struct& v = vec_nav[nav];
		double lat = v.lat + north_nm / 60.0;
		double lon = v.lon - range_nm / (60.0 * std::cos(v.lat * M_PI / 180.0));
		place(lat, lon, ft * 0.3048, false);
		flt[0].terrain_y_cg = (float)(flt[0].dob_y - (ft - ground_ft) * 0.3048);
		flt[0].psi = flt[0].psi_mag_act = hdg;
	}
	// The next transmission time has come.
	static void later() { mnw.totl_time += 41; mnw.real_time += 41; stl.verbal_timeout = 0; }
	static void repeat() { controller_respond(string(atc.command_string)); }
};

TEST_F(VectorTest, FirstAnswerNeverCapturesThenTheWindowDoes)
{
	approach(NAV_ILS, 8, 0, 3000);
	controller_respond("request ILSAlpha ILS 09L");
	ASSERT_EQ(spoken.size(), 1u);
	EXPECT_EQ(spoken[0].substr(0, us.size()), us);
	EXPECT_NE(spoken[0].find("maintain"), string::npos);
	EXPECT_NE(spoken[0].find(" vectors Alpha ILS 09L, if you would like another approach instead just tell me."), string::npos);
	EXPECT_EQ(atc.vectors_in_progress, 1);
	EXPECT_STREQ(atc.command_string, "request ILSAlpha ILS 09L");
	// Before the next transmission time nothing is said.
	mnw.totl_time += 19;
	repeat();
	EXPECT_EQ(spoken.size(), 1u);

	struct Case {
		const char* what;
		double range, north;
		float hdg;
		bool captured;
	} cases[] = {
		{"on course", 8, 0, 90, true},
		{"7 degrees off", 8, 8 * std::tan(7 * M_PI / 180), 90, true},
		{"9 degrees off", 8, 8 * std::tan(9 * M_PI / 180), 90, false},
		{"heading 44 off", 8, 0, 134, true},
		{"heading 46 off", 8, 0, 136, false},
		{"19 miles", 19, 0, 90, true},
		{"21 miles", 21, 0, 90, false},
	};
	for (const Case& c : cases) {
		reset();
		approach(NAV_ILS, c.range, c.north, 3000, 0, c.hdg);
		controller_respond("request ILSAlpha ILS 09L");
		later();
		spoken.clear();
		repeat();
		EXPECT_EQ(atc.vectors_in_progress, c.captured ? 0 : 1) << c.what;
		if (c.captured) {
			EXPECT_EQ(spoken, std::vector<string>{us + "intercept localizer altimeter 2992 cleared Alpha ILS 09L contact tower."}) << c.what;
			EXPECT_EQ(atc.plan_phase, 7) << c.what;
			EXPECT_EQ(atc.waiting_new_frq, 1) << c.what;
			EXPECT_EQ(fpl.onfile + fpl.activated, 2) << "the plan is active though none was filed: " << c.what;
			EXPECT_EQ(atc.plan_apt_wrl, APT_TOWERED) << c.what;
		}
	}
}

TEST_F(VectorTest, RadarTalkDownHeadingAndGlidePath)
{
	struct Case {
		const char* what;
		double range, north, glide;
		const char* want;
	} cases[] = {
		{"on the line, well below", 2.5, 0, 1.99, "heading is OK, well below glide path."},
		{"slightly below", 2.5, 0, 2.01, "heading is OK, slightly below glide path."},
		{"on", 2.5, 0, 2.71, "heading is OK, on glide path."},
		{"slightly above", 2.5, 0, 3.31, "heading is OK, slightly above glide path."},
		{"well above", 2.5, 0, 4.01, "heading is OK, well above glide path."},
		// Within 3 miles any offset captures; the heading doubles the offset back to the line.
		{"30 degrees south of the line", 2.5, -2.5 * std::tan(30 * M_PI / 180), 3.0, "turn left heading 0 3 0, on glide path."},
	};
	for (const Case& c : cases) {
		reset();
		const vec_nav_struct& gs = vec_nav[NAV_GS];
		approach(NAV_GS, c.range, c.north, 0);
		double d = std::hypot(c.range, c.north) * con.nmtomtrs;
		flt[0].dob_ele = gs.h + d * std::tan(c.glide * M_PI / 180);
		controller_respond("request PARAlpha Glide Slope 09L");
		EXPECT_NE(last().find(" vectors Alpha Gl, if you"), string::npos) << "the radar name is cut to 8: " << last();
		later();
		spoken.clear();
		repeat();
		EXPECT_EQ(spoken, std::vector<string>{us + c.want}) << c.what;
		EXPECT_EQ(atc.vectors_in_progress, 1) << c.what;
	}
	// Touchdown ends the talk-down in the landing roll, without a plan.
	reset();
	approach(NAV_GS, 0.5, 0, 0);
	controller_respond("request PARAlpha Glide Slope 09L");
	flt[0].onground_any = flt[0].onground_all = 1;
	later();
	spoken.clear();
	repeat();
	ASSERT_EQ(spoken.size(), 1u);
	EXPECT_TRUE(spoken[0] == us + "good job." || spoken[0] == us + "I have not done that in a while!") << spoken[0];
	EXPECT_EQ(atc.vectors_in_progress, 0);
	EXPECT_EQ(atc.plan_phase, 8);
	EXPECT_EQ(fpl.onfile, 0);
}

TEST_F(VectorTest, AltitudeBandsAndTheTerrainFloor)
{
	struct Case {
		double range, alt_ft, ground_ft;
		const char* want;
	} cases[] = {
		{101, 20000, 0, "maintain 20000 feet"},
		{99, 20000, 0, "maintain 15000 feet"},
		{59, 20000, 0, "maintain 11000 feet"},
		{29, 20000, 0, "maintain 7000 feet"},
		{14, 20000, 0, "maintain 5000 feet"},
		{14, 12000, 8000, "maintain 9500 feet"},
	};
	for (const Case& c : cases) {
		reset();
		approach(NAV_ILS, c.range, 5, c.alt_ft, c.ground_ft);
		controller_respond("request ILSAlpha ILS 09L");
		EXPECT_NE(last().find(c.want), string::npos) << c.range << " nm: " << last();
	}
}

TEST_F(VectorTest, RepeatsSayOnlyWhatChangedAndAQuietIntervalAtMostATrafficCall)
{
	approach(NAV_ILS, 25, 5, 7000);
	controller_respond("request ILSAlpha ILS 09L");
	ASSERT_NE(last().find("maintain 7000 feet"), string::npos) << last();
	// Nothing new: our text is dropped; at most another aircraft is called.
	for (int n = 0; n < 20; n++) {
		later();
		spoken.clear();
		repeat();
		ASSERT_LE(spoken.size(), 1u);
		if (!spoken.empty()) EXPECT_NE(spoken[0].substr(0, us.size()), us) << spoken[0];
	}
	// Above the altitude and not descending at 400 ft/min: the altitude is said again.
	struct Case {
		float ft, vh;
		bool said;
	} cases[] = {{7300, 0, true}, {7300, -400, false}, {6700, 399, true}, {6700, 400, false}, {7100, 0, false}};
	for (const Case& c : cases) {
		flt[0].dob_ele = c.ft * 0.3048;
		flt[0].Vh_fpm = c.vh;
		later();
		spoken.clear();
		repeat();
		bool ours = !spoken.empty() && spoken[0].substr(0, us.size()) == us;
		EXPECT_EQ(ours, c.said) << c.ft << " ft at " << c.vh << " ft/min";
		if (ours) EXPECT_EQ(spoken[0], us + (c.ft > 7000 ? "descend" : "climb") + " and maintain 7000 feet.");
	}
}

TEST_F(VectorTest, StoredRequestOutlivesItsRecordAndEndsWhenTheNameIsGone)
{
	// A navaid name longer than the record: the repeats still find it.
	string long_name = "Alpha ILS " + string(600, 'x');
	vec_nav[NAV_ILS].nav_name = long_name;
	approach(NAV_ILS, 8, 0, 3000);
	controller_respond("request ILS" + long_name);
	EXPECT_EQ(atc.vectors_in_progress, 1);
	later();
	spoken.clear();
	repeat();
	EXPECT_EQ(atc.plan_phase, 7) << "captured on the long name";

	// The lists changed: the stored name matches nothing and the vectoring ends silently.
	reset();
	approach(NAV_ILS, 25, 5, 7000);
	controller_respond("request ILSAlpha ILS 09L");
	vec_nav[NAV_ILS].nav_name = "Renamed";
	later();
	spoken.clear();
	repeat();
	EXPECT_TRUE(spoken.empty());
	EXPECT_EQ(atc.vectors_in_progress, 0);
}

TEST_F(VectorTest, TurnRadiusIsHeldBetweenOneAndAHalfAndFourMiles)
{
	// Abeam the intercept point, the heading to the turning circle depends on its radius:
	// equal below 100 knots and above 200, different in between.
	auto heading_at = [&](float kts) {
		reset();
		approach(NAV_ILS, 9, -6, 3000);
		flt[0].AV_sig_kts = kts;
		controller_respond("request ILSAlpha ILS 09L");
		return last().substr(0, last().find(" descend"));
	};
	EXPECT_EQ(heading_at(60), heading_at(100));
	EXPECT_EQ(heading_at(200), heading_at(300));
	EXPECT_NE(heading_at(100), heading_at(200));
}
