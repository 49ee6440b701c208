// A plan filed without a cruise altitude (a new flight's plan holds 0 ft): the controller
// clears with the initial altitude alone, never asks for a climb or descent to 0 ft, and gives
// the filed altitude once the pilot files one.
#include <gtest/gtest.h>

#include <string>

#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"

using std::string;

namespace {

const string us = "Trainer one seven two sierra papa ";

class AtcNoCruise : public AtcTest {
protected:
	void reset() override
	{
		AtcTest::reset();
		vec_apt[APT_UNTOWERED].atc_twr = 1;
		msc.loc_apt_wrl = APT_UNTOWERED;
		place(34.7, -117.2, 0, true);
		fpl.onfile = fpl.activated = 1;
		fpl.ifr = 1;
		fpl.cruise_alt = 0;
		atc.plan_apt_wrl = APT_TOWERED;
		atc.plan_phase = 0;
	}
	void check_in()
	{
		atc.waiting_new_frq = 0;
		handle_plan(1);
	}
	void seconds(int n)
	{
		for (int i = 0; i < n; i++) {
			mnw.totl_time += 1.0f;
			mnw.real_time += 1.0f;
			handle_plan(0);
		}
	}
};

TEST_F(AtcNoCruise, ClearancesNameOnlyTheInitialAltitude)
{
	struct Case {
		const char* what;
		bool tower;
		int cruise;
		string head;
	} cases[] = {
	    {"towered, none filed", true, 0, us + "cleared as filed maintain at or below 2000. Departure will be on "},
	    {"untowered, none filed", false, 0, us + "cleared as filed maintain at or below 2000. Contact center on "},
	    {"towered, 6000 filed", true, 6000, us + "cleared as filed maintain at or below 2000 expect 6000 10 minutes after departure. Departure will be on "},
	};
	for (const Case& c : cases) {
		reset();
		vec_apt[APT_UNTOWERED].atc_twr = c.tower;
		fpl.cruise_alt = c.cruise;
		handle_plan(0);
		ASSERT_EQ(spoken.size(), 1u) << c.what;
		EXPECT_EQ(spoken[0].substr(0, c.head.size()), c.head) << c.what << ": " << spoken[0];
		EXPECT_EQ(fpl.init_alt, 2000) << c.what;
	}
}

TEST_F(AtcNoCruise, DepartureAndCentreAskForNoAltitudeUntilOneIsFiled)
{
	atc.plan_phase = 4;
	place(34.7, -117.19, 1500, false);
	check_in();
	ASSERT_FALSE(spoken.empty());
	EXPECT_EQ(spoken.back(), us + "radar contact, proceed on course to Alpha Field.");
	// En route at 8000 ft, far from the destination: no reminder of a 0 ft plan.
	atc.plan_phase = 5;
	place(34.5, -116.5, 8000 * 0.3048, false);
	flt[0].Vh_fpm = 0;
	flt[0].AV_sig_kts = 120;
	for (int k = 0; k < 4; k++) {
		check_in();
		stl.verbal_timeout = 0;
		seconds(46);
	}
	for (const string& t : spoken) {
		EXPECT_EQ(t.find("flight plan calls for"), string::npos) << t;
		EXPECT_EQ(t.find("descend"), string::npos) << t;
		EXPECT_EQ(t.find(" 0 feet"), string::npos) << t;
	}
	// Filed now: the centre holds the pilot to it.
	fpl.cruise_alt = 10000;
	spoken.clear();
	check_in();
	stl.verbal_timeout = 0;
	seconds(46);
	bool reminded = false;
	for (const string& t : spoken) reminded |= t.find("your flight plan calls for 10000 feet") != string::npos;
	EXPECT_TRUE(reminded);
}

}  // namespace
