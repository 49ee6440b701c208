// Aircraft design checks: each check's failing and passing edge, only the first problem
// reported, the alert kind and fourth line per program, and the simulator's gyro choice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"

// Breaks a sound aircraft design one field at a time and checks which problem is reported first.
// Each test starts with both aircraft slots holding a design that passes, and with alerts going to
// the acf_alerts list. ACF_check_design yields only the number of the first failed check, 0 for
// none; ACF_check adds the alert, and either returns that number or, for a fatal alert, throws
// acf_fatal. The recording started in SetUp has to be stopped in TearDown, and app_kind put back,
// because both outlive a test.
class DesignCheck : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		memset(&flt[1], 0, sizeof(flt_struct));
		acf_sound_design(1, "/vl/", "test.acf");
		acf_sound_design(0, "/vl/", "test.acf");
		acf_record_alerts();
	}
	void TearDown() override
	{
		acf_stop_alerts();
		app_kind = APP_VOLARIN;
	}
	// Asks ACF_check_design directly and drops the three message lines, so the table tests depend
	// on the check number alone.
	int first_failure()
	{
		string c1, c2, c3;
		return ACF_check_design(1, &c1, &c2, &c3);
	}
	veh_struct& v = veh[1];
};

// A present wing part with elements.
static void wing(veh_struct& v, int slot)
{
	v.part_eq[slot] = 1;
	// Four elements are numbered 0 to 3. The table relies on this: an aileron mark at 3 counts,
	// while one at 4 lies beyond the part and is ignored.
	v.els[slot] = 4;
	v.Croot[slot] = 5.0f;
}

// A working engine of the given kind on a design that has all the engine values.
static void engine(veh_struct& v, int kind)
{
	// Without an engine most of these values are not looked at, which is why the plain sound
	// design passes as a glider. With one, every value below has to be good so that a case fails
	// only through the field it changes.
	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = kind;
	// Type 1 is checked as variable pitch, so the two pitches below must differ. Cases that set
	// type 0 make it fixed pitch, where the same 10 and 30 are the error.
	v.prop_type[0] = 1;
	v.min_pitch[0] = 10.0f;
	v.max_pitch[0] = 30.0f;
	v.throt_max_FWD = 1.0f;
	v.MP_max = 29.92f;
	v.RSC_idlespeed_ENGN = 600.0f;
	v.RSC_redline_ENGN = 2700.0f;
	v.RSC_mingreen_ENGN = 2000.0f;
	// Check 13 looks at this value too: an engine of kind 3 fails with 0.5 here although the
	// redline stays at 2700. Check 14 compares idle with the redline instead, so an idle of 2700,
	// above this 2600, passes.
	v.RSC_maxgreen_ENGN = 2600.0f;
	v.power_max = 180.0f;
	v.thrust_max = 3000.0f;
	v.face_jet = 2.0f;
	v.rock_max_sl = v.rock_max_opt = v.rock_max_vac = 1000.0f;
}

// Most checks have a row on each side of their limit. Fuel shares adding up to 0.996 or 1.004 pass
// and 0.99 fails; reverse throttle may exceed forward by 0.004 but not by 0.006. Rows with two
// faults fix the order: an empty weight of 0.004 with a maximum of 0.005 gives 5, and 0.02 with
// 0.005 gives 6 before the comparison in check 7 is reached. The rows with NAN matter because
// every ordered comparison with it is false, so a check written the wrong way round would let it
// through.
TEST_F(DesignCheck, EachCheckAtItsEdge)
{
	struct edge {
		const char* what;
		// The lambda's own parameter v hides the fixture's member of that name, so a change
		// reaches only the aircraft passed in.
		std::function<void(veh_struct&)> change;
		int want;
	} cases[] = {
	    {"sound design", [](veh_struct&) {}, 0},
	    {"no tail number", [](veh_struct& v) { v.tailnum[0] = 0; }, 1},
	    {"blank tail number", [](veh_struct& v) { strcpy(v.tailnum, "   "); }, 1},
	    {"tab is a character", [](veh_struct& v) { strcpy(v.tailnum, " \t"); }, 0},
	    {"variable pitch, no range",
	     [](veh_struct& v) { engine(v, 0); v.max_pitch[0] = 10.009f; }, 2},
	    {"variable pitch, range 0.01",
	     [](veh_struct& v) { engine(v, 0); v.max_pitch[0] = 10.02f; }, 0},
	    {"fixed pitch, pitches differ",
	     [](veh_struct& v) { engine(v, 0); v.prop_type[0] = 0; }, 3},
	    {"fixed pitch, nearly equal",
	     [](veh_struct& v) { engine(v, 0); v.prop_type[0] = 0; v.max_pitch[0] = 10.005f; }, 0},
	    {"kind 5 has no pitch check",
	     [](veh_struct& v) { engine(v, 0); v.prop_type[0] = 5; v.max_pitch[0] = 10.0f; }, 0},
	    {"a jet has no pitch check",
	     [](veh_struct& v) { engine(v, 4); v.max_pitch[0] = 10.0f; }, 0},
	    {"blade mass ratio 0.01", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = 0.01f; }, 29},
	    {"blade mass ratio 0.099", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = 0.099f; }, 29},
	    {"blade mass ratio negative", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = -1.0f; }, 29},
	    {"blade mass ratio not a number", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = NAN; }, 29},
	    {"blade mass ratio 0.1", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = 0.1f; }, 0},
	    {"weightless blades keep their speed", [](veh_struct& v) { engine(v, 0); v.rotor_mi_rat = 0.0f; }, 0},
	    {"no blades, no blade mass check", [](veh_struct& v) { v.rotor_mi_rat = 0.01f; }, 0},
	    {"Vne zero", [](veh_struct& v) { v.Vne_kts = 0.0f; }, 4},
	    {"Vne negative", [](veh_struct& v) { v.Vne_kts = -5.0f; }, 0},
	    {"Vne not a number", [](veh_struct& v) { v.Vne_kts = std::nanf(""); }, 4},
	    {"empty weight zero", [](veh_struct& v) { v.m_empty = 0.0f; }, 5},
	    {"maximum weight zero", [](veh_struct& v) { v.m_max = 0.0f; v.m_empty = 0.5f; }, 6},
	    {"empty weight small", [](veh_struct& v) { v.m_max = 0.005f; v.m_empty = 0.004f; }, 5},
	    {"maximum weight small", [](veh_struct& v) { v.m_max = 0.005f; v.m_empty = 0.02f; }, 6},
	    {"maximum weight under empty", [](veh_struct& v) { v.m_max = 500.0f; }, 7},
	    {"jet without inlet", [](veh_struct& v) { engine(v, 5); v.face_jet = 0.0f; }, 8},
	    {"reverse throttle zero",
	     [](veh_struct& v) { engine(v, 0); v.rev_thrust_EQ = 1; v.throt_max_REV = 0.0f; }, 9},
	    {"forward throttle 0.004", [](veh_struct& v) { engine(v, 0); v.throt_max_FWD = 0.004f; }, 10},
	    {"glider needs no throttle", [](veh_struct& v) { v.throt_max_FWD = 0.0f; }, 0},
	    {"reverse over forward",
	     [](veh_struct& v) { engine(v, 0); v.rev_thrust_EQ = 1; v.throt_max_REV = 1.006f; }, 11},
	    {"reverse just over forward",
	     [](veh_struct& v) { engine(v, 0); v.rev_thrust_EQ = 1; v.throt_max_REV = 1.004f; }, 0},
	    {"no manifold pressure", [](veh_struct& v) { engine(v, 1); v.MP_max = 0.0f; }, 12},
	    {"turboprop needs none", [](veh_struct& v) { engine(v, 2); v.MP_max = 0.0f; }, 0},
	    {"idle zero", [](veh_struct& v) { engine(v, 0); v.RSC_idlespeed_ENGN = 0.0f; }, 13},
	    {"electric idle zero", [](veh_struct& v) { engine(v, 3); v.RSC_idlespeed_ENGN = 0.0f; }, 0},
	    {"electric redline zero", [](veh_struct& v) { engine(v, 3); v.RSC_maxgreen_ENGN = 0.5f; }, 13},
	    {"idle over redline", [](veh_struct& v) { engine(v, 0); v.RSC_idlespeed_ENGN = 2800.0f; }, 14},
	    {"idle at redline", [](veh_struct& v) { engine(v, 0); v.RSC_idlespeed_ENGN = 2700.0f; }, 0},
	    {"no power", [](veh_struct& v) { engine(v, 8); v.power_max = 0.0f; }, 15},
	    {"no thrust", [](veh_struct& v) { engine(v, 4); v.thrust_max = 0.0f; }, 16},
	    {"rocket without vacuum thrust", [](veh_struct& v) { engine(v, 6); v.rock_max_vac = 0.0f; }, 17},
	    {"aileron 1 never works",
	     [](veh_struct& v) { wing(v, 9); v.ail1[9][3] = 1; v.ail1_vmax = 0.0f; v.ail2_vmax = v.spo1_vmax = v.spo2_vmax = 100; }, 18},
	    {"aileron 2 never works",
	     [](veh_struct& v) { wing(v, 9); v.ail2[9][0] = 1; v.ail1_vmax = 100; }, 19},
	    {"spoiler 1 never works", [](veh_struct& v) { wing(v, 20); v.spo1[20][1] = 1; }, 20},
	    {"spoiler 2 never works", [](veh_struct& v) { wing(v, 27); v.spo2[27][1] = 1; }, 21},
	    {"absent part's aileron", [](veh_struct& v) { v.ail1[9][3] = 1; }, 0},
	    {"aileron beyond the elements", [](veh_struct& v) { wing(v, 9); v.ail1[9][4] = 1; }, 0},
	    {"flap and aileron together",
	     [](veh_struct& v) { wing(v, 9); v.ail1[9][2] = v.flap[9][2] = 1; v.ail1_vmax = 100; }, 22},
	    {"full flap zero",
	     [](veh_struct& v) { v.flapEQ = 1; v.flap_detents = 2; v.flap_dn[1] = 20.0f; }, 23},
	    {"no detents, no flap check", [](veh_struct& v) { v.flapEQ = 1; }, 0},
	    {"tyre of no size", [](veh_struct& v) { v.part_eq[68] = 1; v.tire_radius[68] = 0.0005f; }, 24},
	    {"absent leg's tyre", [](veh_struct& v) { v.tire_radius[68] = 0.0f; }, 0},
	    {"centre of gravity underground", [](veh_struct& v) { v.h_eqlbm = 0.0f; }, 25},
	    {"pylon without chord", [](veh_struct& v) { v.part_eq[40] = 1; }, 26},
	    {"HOOPS HUD of no size",
	     [](veh_struct& v) { v.has_HOOPS_HUD = 1; v.HUD_del_x = 100.0f; v.HUD_del_y = 0.5f; }, 27},
	    {"fuel shares 0.996", [](veh_struct& v) { v.m_fuel_tot = 50; v.num_tanks = 2; v.tank_rat[0] = 0.5f; v.tank_rat[1] = 0.496f; }, 0},
	    {"fuel shares 1.004", [](veh_struct& v) { v.m_fuel_tot = 50; v.num_tanks = 1; v.tank_rat[0] = 1.004f; }, 0},
	    {"fuel shares 0.99", [](veh_struct& v) { v.m_fuel_tot = 50; v.num_tanks = 2; v.tank_rat[0] = 0.5f; v.tank_rat[1] = 0.49f; }, 28},
	    {"no fuel, shares not looked at", [](veh_struct& v) { v.num_tanks = 1; }, 0},
	    {"a share that is not a number", [](veh_struct& v) { v.m_fuel_tot = 50; v.num_tanks = 1; v.tank_rat[0] = NAN; }, 28},
	    {"tail number before weight",
	     [](veh_struct& v) { v.tailnum[0] = 0; v.m_empty = 0.0f; }, 1},
	};
	for (const edge& c : cases) {
		// Changes stay in the aircraft, so the design is rebuilt for each row. Otherwise a fault
		// left by an earlier row with a lower number would hide the one under test.
		acf_sound_design(1, "/vl/", "test.acf");
		c.change(v);
		EXPECT_EQ(first_failure(), c.want) << c.what;
	}
}

TEST_F(DesignCheck, CountsBeyondTheirArraysAreHeldWithin)
{
	// The expected 10 shows that an oversized count still means the aircraft has engines: with
	// none, the throttle is not checked.
	v.num_engines = 1000;
	// A count needs a lower bound as well as an upper one.
	v.num_thrustpoints = -4;
	v.flapEQ = 1;
	v.flap_detents = 50;
	// With two detents the table sets only flap_dn[1] and still fails for zero full flap, so the
	// entry at the detent count is the one that matters. A count of 50 held to 7 would meet this
	// 30.
	v.flap_dn[7] = 30.0f;
	v.num_tanks = 99;
	wing(v, 9);
	// Has to come after wing(), which sets the count to 4.
	v.els[9] = 400;
	EXPECT_EQ(first_failure(), 10);  // the engines' throttle check, without running off the arrays
}

// Type 16 is a notice after which ACF_check returns; type 17 ends in acf_fatal. Only the two
// programs other than the simulator turn fatal, and only in a batch. The fourth line depends on
// the program and not on the batch flag, and is empty for APP_PREPDESK.
TEST_F(DesignCheck, AlertKindAndFourthLinePerProgram)
{
	struct {
		int program, is_batch, type;
		const char* fourth;
	} cases[] = {
	    // The simulator refuses the aircraft with a notice and flies on with the one it had.
	    {APP_VOLARIN, 0, 16, "Fix this problem in Craftforge. The plane in question is: /vl/Aircraft/test.acf"},
	    {APP_VOLARIN, 1, 16, "Fix this problem in Craftforge. The plane in question is: /vl/Aircraft/test.acf"},
	    {APP_CRAFTFORGE, 0, 16,
	     "I CAN READ AND WRITE THE FILE, but you must fix this before you can fly this aircraft in "
	     "Volarin! /vl/Aircraft/test.acf"},
	    {APP_CRAFTFORGE, 1, 17,
	     "I CAN READ AND WRITE THE FILE, but you must fix this before you can fly this aircraft in "
	     "Volarin! /vl/Aircraft/test.acf"},
	    {APP_PREPDESK, 0, 16, ""},
	    {APP_PREPDESK, 1, 17, ""},
	};
	for (auto& c : cases) {
		app_kind = c.program;
		EXPECT_EQ(ACF_check_alert_type(c.is_batch), c.type);
		// The list keeps growing across cases, and the size check below counts the alerts of one
		// case only.
		acf_alerts.clear();
		// Two faults at once, checks 4 and 5. A single alert with the Vne text shows that checking
		// stops at the lower number.
		v.Vne_kts = 0.0f;
		v.m_empty = 0.0f;
		if (c.type == 17)
			EXPECT_THROW(ACF_check(1, c.is_batch), acf_fatal);
		else
			EXPECT_EQ(ACF_check(1, c.is_batch), 4);
		// Also reached after the throw, so a fatal alert must have been recorded before ACF_check
		// was left.
		ASSERT_EQ(acf_alerts.size(), 1u) << "one alert, for the first problem only";
		EXPECT_EQ(acf_alerts[0].type, c.type);
		EXPECT_EQ(acf_alerts[0].lines[0], "You entered a Vne of zero!");
		// The Vne message has no third line. Its place is still filled with an empty string, which
		// keeps the program's line at index 3.
		EXPECT_EQ(acf_alerts[0].lines[2], "");
		EXPECT_EQ(acf_alerts[0].lines[3], c.fourth);
	}
}

TEST_F(DesignCheck, SimulatorPicksTheAutopilotGyrosForTheUsersAircraftOnly)
{
	veh[0].ins_type[4] = 528;
	// 5 is neither of the values the choice produces, 0 and 1, so a 5 that remains means the gyros
	// were not touched.
	nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 5;
	ACF_check(1, 0);
	EXPECT_EQ(nav.otto_ah_vac_ele, 5);
	ACF_check(0, 0);
	EXPECT_TRUE(acf_alerts.empty());
	EXPECT_EQ(nav.otto_ah_vac_ele, 1);
	EXPECT_EQ(nav.otto_dg_vac_ele, 0);
	// The 528 in slot 4 is still there, so type 90 outweighs it and turns the 1 back into 0.
	veh[0].ins_type[9] = 90;
	ACF_check(0, 0);
	EXPECT_EQ(nav.otto_ah_vac_ele, 0);

	nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 5;
	veh[0].m_max = 0.0f;  // a failed check leaves the choice as it was
	EXPECT_EQ(ACF_check(0, 0), 6);
	EXPECT_EQ(nav.otto_dg_vac_ele, 5);
	app_kind = APP_CRAFTFORGE;
	// The weight is put back so that check 6 no longer fails. What keeps the gyros at 5 now is the
	// program, since only the simulator makes the choice.
	veh[0].m_max = 2000.0f;
	ACF_check(0, 0);
	EXPECT_EQ(nav.otto_dg_vac_ele, 5);
}
