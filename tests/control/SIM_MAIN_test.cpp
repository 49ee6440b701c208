// The start-up sequence: its order from the progress lines and the step calls, the conditional
// steps, the licence notice marker and the start window; the view items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/SIM_MAIN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

namespace {

// Recording functions take the place of the real start-up steps through the sim_calls table, and
// all but c_show append their name and arguments to this list. A test sets its conditions, runs
// the code and compares the list with the expected one, which checks order, arguments and
// omissions together. The fixture resets the shared globals first, so no test inherits another's
// state.
std::vector<std::string> calls;
int marker_present;
int alerts_seen;

void c_platform() { calls.push_back("platform"); }
void c_gen() { calls.push_back("gen"); }
void c_render(int m) { calls.push_back("render" + std::to_string(m)); }
void c_hardware() { calls.push_back("hardware"); }
void c_logbook() { calls.push_back("logbook"); }
void c_load(int p) { calls.push_back("load" + std::to_string(p)); }
void c_nav() { calls.push_back("nav"); }
void c_flight(int c, int k) { calls.push_back("flight" + std::to_string(c) + "/" + std::to_string(k)); }
void c_random(int p) { calls.push_back("random" + std::to_string(p)); }
void c_place(int p) { calls.push_back("place" + std::to_string(p)); }
void c_net() { calls.push_back("net"); }
void c_vessels() { calls.push_back("vessels"); }
// Mode 6 answers with marker_present, so a test decides whether the marker is found; other modes
// report 1.
int c_prefs(int type, int mode, std::string)
{
	calls.push_back("prefs" + std::to_string(type) + "/" + std::to_string(mode));
	return mode == 6 ? marker_present : 1;
}
void c_show(std::string) {}
void c_alert(int, const std::string[4], int, const char*, int) { alerts_seen++; }

class Startup : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved = sim_calls;
		// The entries are matched to the table by position, and several share one signature: two
		// swapped ones would still compile and record wrong names.
		sim_calls = {c_platform, c_gen,    c_render, c_hardware, c_logbook, c_load, c_nav,
		             c_flight,   c_random, c_place,  c_net,      c_vessels, c_prefs, c_show};
		calls.clear();
		// With the marker present, one aircraft, no ramp start and no peers, the conditional steps
		// stay out unless a test asks for them.
		marker_present = 1;
		alerts_seen = 0;
		ALERT_SetTestHook(c_alert);
		stg.numacf = 1;
		stg.start_ramp = 0;
		for (int& u : net.use_ip) u = 0;
		mnw.eq_FLradios = 0;
		mnw.start_qfl = 0;
		mnw.top_win = -1;
	}
	void TearDown() override
	{
		sim_calls = saved;
		ALERT_SetTestHook(nullptr);
	}
	SIM_startup_calls saved;
};

using V = std::vector<std::string>;

// Twelve calls give nine progress lines: the platform, vessels and prefs steps announce nothing.
TEST_F(Startup, StepsAndProgressLinesInOrder)
{
	init_sim();
	EXPECT_EQ(calls, (V{"platform", "gen", "render0", "render2", "render1", "hardware", "logbook",
	                    "load0", "nav", "flight608/601", "vessels", "prefs4/6"}));
	EXPECT_EQ(SIM_progress_lines,
	          (V{"Will init gen.", "Will init graphics world.", "Will init graphics world.",
	             "Will init graphics world.", "Will init hardware out.", "Will read logbook.",
	             "Will load your plane.", "Will read nav data.", "Will init flight 0."}));
	EXPECT_EQ(mnw.top_win, -1);  // the first frame turns the splash into no window
	EXPECT_EQ(alerts_seen, 0);
}

// With numacf at 3, aircraft 1 and 2 are each randomised and then placed; aircraft 0 is the one
// loaded. The ramp start turns flight608/601 into flight608/600.
TEST_F(Startup, RampOtherAircraftNetworkAndRadios)
{
	stg.start_ramp = 1;
	stg.numacf = 3;
	net.use_ip[4] = 1;
	mnw.eq_FLradios = 1;
	nav.Nfreq[0] = 10800;
	nav.NfreqSTDBY[0] = 10900;
	init_sim();
	EXPECT_EQ(calls, (V{"platform", "gen", "render0", "render2", "render1", "hardware", "logbook", "load0", "nav",
	                    "flight608/600", "random1", "place1", "random2", "place2", "net",
	                    "vessels", "prefs4/6"}));
	EXPECT_EQ(nav.Nfreq[0], 11170);
	EXPECT_EQ(nav.Nfreq[2], 210);
	EXPECT_EQ(nav.Cfreq[1], 12100);
	EXPECT_EQ(nav.NfreqSTDBY[0], 10900);  // standby left as it was
}

// alerts_seen is not cleared between the two calls, so a count still at 1 shows that the second
// raised no notice.
TEST_F(Startup, LicenceNoticeOnceThenMarker)
{
	marker_present = 0;
	SIM_licence_notice();
	EXPECT_EQ(alerts_seen, 1);
	EXPECT_EQ(calls, (V{"prefs4/6", "prefs4/7"}));
	calls.clear();
	marker_present = 1;
	SIM_licence_notice();
	EXPECT_EQ(alerts_seen, 1);
	EXPECT_EQ(calls, (V{"prefs4/6"}));
}

TEST_F(Startup, StartWindowRules)
{
	// The last row has both flags set and expects 9: start_qfl wins over the peer in slot 17.
	struct Case {
		int peer17, qfl, window;
	} cases[] = {{0, 0, -1}, {1, 0, 19}, {0, 1, 9}, {1, 1, 9}};
	for (const Case& c : cases) {
		mnw.top_win = -1;
		net.use_ip[17] = c.peer17;
		mnw.start_qfl = c.qfl;
		SIM_start_window();
		EXPECT_EQ(mnw.top_win, c.window) << c.peer17 << c.qfl;
	}
}

TEST(ViewItems, TypesAndActions)
{
	ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
	EXPECT_EQ(SIM_view_item(1499), 0);
	EXPECT_EQ(SIM_view_item(1540), 0);
	EXPECT_EQ(ren.view_menu_TYPE, -1);
	// The codes sit at the edges of the ranges, where an off-by-one would show: 1503 is an action,
	// 1504 a type.
	struct Case {
		int code, is_action;
	} cases[] = {{1500, 0}, {1501, 1}, {1503, 1}, {1504, 0}, {1526, 0},
	             {1527, 1}, {1537, 1}, {1538, 0}, {1539, 0}};
	for (const Case& c : cases) {
		ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
		EXPECT_EQ(SIM_view_item(c.code), 1);
		EXPECT_EQ(c.is_action ? ren.view_menu_ACTION : ren.view_menu_TYPE, c.code);
		// The other field must keep its -1, so a code stored in both fails.
		EXPECT_EQ(c.is_action ? ren.view_menu_TYPE : ren.view_menu_ACTION, -1);
	}
}

}  // namespace
