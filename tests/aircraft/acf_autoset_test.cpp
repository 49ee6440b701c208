// Automatic aircraft settings: derived flags and runs recomputed, codes clamped, unset values
// defaulted, the simulator's panel scan, and a second run changing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"

// Runs ACF_autoset on hand-filled aircraft and checks what it derives, clamps, defaults or leaves
// alone. Before each test the fixture clears slots 0 and 1 of the shared veh and flt arrays; a
// test then writes raw fields, calls ACF_autoset with the slot number and reads the results back
// from the same struct. Most tests work on slot 1 through v, while slot 0 is the user's own
// aircraft, whose instrument panel also feeds the shared stg settings. The fixture does not reset
// stg, so a test that relies on an old value there has to set it first.
class Autoset : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		for (int p : {0, 1}) {
			memset(&veh[p], 0, sizeof(veh_struct));
			memset(&flt[p], 0, sizeof(flt_struct));
			// Zero is not the empty mark: after the memset the 300 instrument slots are set to -1,
			// the value an unused slot is expected to keep.
			for (int s = 0; s < 300; s++) veh[p].ins_type[s] = -1;
		}
	}
	void TearDown() override { app_kind = APP_VOLARIN; }
	veh_struct& v = veh[1];
};

// A run is stored as its first covered element and one past its last, so elements 2 to 5 give 2
// and 6. A part without covered elements ends with 10 and 0, a start above the end, which makes
// the run empty.
TEST_F(Autoset, ControlSurfaceRunsSpanTheCoveredElements)
{
	v.part_eq[9] = v.part_eq[10] = v.part_eq[11] = 1;
	v.els[9] = v.els[10] = v.els[11] = 8;
	for (int e = 2; e <= 5; e++) v.ail1[10][e] = 1;
	// Elements 2 and 3 stay unmarked, yet the expected run is 1 to 5: a run spans the gaps between
	// its outermost elements.
	v.flap[11][1] = v.flap[11][4] = 1;
	v.spo2[40][3] = 1;  // an absent part keeps the reset run
	ACF_autoset(1);
	EXPECT_EQ(v.ail1_elR[9], 10.0f);
	EXPECT_EQ(v.ail1_elT[9], 0.0f);
	EXPECT_EQ(v.ail1_elR[10], 2.0f);
	EXPECT_EQ(v.ail1_elT[10], 6.0f);
	EXPECT_EQ(v.flap_elR[11], 1.0f);
	EXPECT_EQ(v.flap_elT[11], 5.0f);
	EXPECT_EQ(v.spo2_elR[40], 10.0f);
	EXPECT_EQ(v.spo2_elT[40], 0.0f);
	EXPECT_EQ(v.flapEQ, 1);
}

TEST_F(Autoset, ElementAreasAndChordsAndPartsWithoutElements)
{
	v.part_eq[9] = v.part_eq[12] = 1;
	v.els[9] = 2;
	v.Croot[9] = 6.0f;
	v.Ctip[9] = 2.0f;
	v.semilen_SEG[9] = 10.0f;
	v.sweep1[9] = 60.0f;
	// With zero elements, dividing the length 4.0 by the count would give infinity, so the old
	// element_len of 1.5 has to survive.
	v.els[12] = 0;
	v.semilen_SEG[12] = 4.0f;
	v.element_len[12] = 1.5f;
	v.ail1[12][0] = 1;
	// Bodies and gear have no elements: their element length stays as it was, finite.
	v.part_eq[44] = v.part_eq[67] = 1;
	v.semilen_SEG[44] = 30.0f;
	v.element_len[44] = 0.0f;
	v.element_len[67] = 2.0f;
	ACF_autoset(1);
	EXPECT_FLOAT_EQ(v.element_len[9], 5.0f);
	EXPECT_NEAR(v.s[9][0], 0.5 * 10 * (6 + 4) / 2 / 2, 1e-4);  // cos 60 x length x mean chord
	EXPECT_NEAR(v.s[9][1], 0.5 * 10 * (4 + 2) / 2 / 2, 1e-4);
	// Mean chord of a tapered panel, 2/3 x (a + b - ab / (a + b)). The inner element runs from
	// chord 6 to 4, halfway to the tip's 2, giving 2/3 x (10 - 2.4), about 5.07.
	EXPECT_NEAR(v.mac[9][0], 2.0 / 3.0 * (6 + 4 - 24.0 / 10), 1e-5);
	EXPECT_EQ(v.s[12][0], 0.0f);
	EXPECT_EQ(v.ail1_elR[12], 10.0f);
	EXPECT_EQ(v.ail1_elT[12], 0.0f);
	EXPECT_EQ(v.element_len[12], 1.5f);
	EXPECT_EQ(v.element_len[44], 0.0f);
	EXPECT_EQ(v.element_len[67], 2.0f);
	for (int i = 0; i <= 72; i++) EXPECT_TRUE(std::isfinite(v.element_len[i])) << i;
}

// The rule depends on the slot. In 2, 3 and 30 the arm decides, and -0.01 is still too small to
// count as left. Slots 8, 9, 16 and 18 come out against the sign of their arm, 21 and 22 keep the
// stored side, and 44 and 70 are not left despite a negative arm.
TEST_F(Autoset, SidesOfPresentParts)
{
	struct {
		int slot;
		float xarm;
		int stored_left, want_left;
	} cases[] = {
	    {2, -0.01f, 1, 0}, {3, -0.02f, 0, 1}, {8, 5.0f, 0, 1},  {9, -5.0f, 1, 0},
	    {16, 5.0f, 0, 1},  {18, -3.0f, 1, 0}, {21, 3.0f, 1, 1}, {22, -3.0f, 0, 0},
	    {30, -1.0f, 0, 1}, {44, -1.0f, 1, 0}, {70, -2.0f, 1, 0},
	};
	v.num_engines = v.num_thrustpoints = 8;
	for (int e = 0; e < 8; e++) v.engn_type[e] = 0;
	for (auto& c : cases) {
		v.part_eq[c.slot] = 1;
		v.Xarm[c.slot] = c.xarm;
		v.is_left[c.slot] = c.stored_left;
	}
	v.is_left[50] = 1;  // absent: kept, and so is its side sign
	// A derived sign is -1 or 1, so a surviving 7 proves that the absent part was skipped and not
	// recomputed to the same value.
	v.lat_sign[50] = 7.0f;
	ACF_autoset(1);
	for (auto& c : cases) {
		EXPECT_EQ(v.is_left[c.slot], c.want_left) << c.slot;
		EXPECT_EQ(v.lat_sign[c.slot], c.want_left ? -1.0f : 1.0f) << c.slot;
	}
	EXPECT_EQ(v.is_left[50], 1);
	EXPECT_EQ(v.lat_sign[50], 7.0f);
}

TEST_F(Autoset, PropellerKindsRotorsAndGear)
{
	v.num_engines = 3;
	v.num_thrustpoints = 4;
	v.engn_type[0] = 5;  // a jet
	v.engn_type[1] = 0;
	v.engn_type[2] = 0;
	v.prop_type[0] = 2;
	// For an engine that is not a jet, codes are pulled into 0 to 7: 9 becomes 7 and -2 becomes 0.
	v.prop_type[1] = 9;
	v.prop_type[2] = -2;
	// Kind 3 brings the collective, and collective_en takes its index. Index 3 lies beyond the
	// three engines, so the search has to go by thrust points.
	v.prop_type[3] = 3;
	v.has_tailrotor = 1;
	v.part_eq[69] = 1;
	ACF_autoset(1);
	EXPECT_EQ(v.prop_type[0], 8);
	EXPECT_EQ(v.prop_type[1], 7);
	EXPECT_EQ(v.prop_type[2], 0);
	EXPECT_EQ(v.has_collective, 1);
	EXPECT_EQ(v.collective_en, 3);
	EXPECT_EQ(v.has_tailrotor, 1) << "never cleared";
	EXPECT_EQ(v.has_gear, 1);
	EXPECT_EQ(v.ott_the_ratio, 0.25f);

	// In the simulator a failed jet is no jet: its stored 8 is clamped to 7.
	flt[1].fail_stat[62] = 6;
	// Removes the only kind 3. The collective fields and ott_the_ratio must fall back, which shows
	// they are recomputed on each run, unlike has_tailrotor.
	v.prop_type[3] = 0;
	ACF_autoset(1);
	EXPECT_EQ(v.prop_type[0], 7);
	EXPECT_EQ(v.has_collective, 0);
	EXPECT_EQ(v.collective_en, 0);
	EXPECT_EQ(v.ott_the_ratio, 1.0f);
}

TEST_F(Autoset, RotorsAtTwoThrustPointsTheHighestWins)
{
	v.num_engines = v.num_thrustpoints = 2;
	v.prop_type[0] = v.prop_type[1] = 3;
	ACF_autoset(1);
	EXPECT_EQ(v.has_collective, 1);
	EXPECT_EQ(v.collective_en, 1);
}

TEST_F(Autoset, TrimLimitsDefaultOnlyWhenAllAreUnset)
{
	ACF_autoset(1);
	EXPECT_EQ(v.min_trim_elev, 0.5f);
	EXPECT_EQ(v.max_trim_elev, 0.5f);
	EXPECT_EQ(v.min_trim_ailn, 0.25f);
	EXPECT_EQ(v.max_trim_rudd, 0.25f);

	memset(&v, 0, sizeof(v));
	v.max_trim_ailn = 0.01f;
	ACF_autoset(1);
	// One limit in use switches the defaults off for all of them: 0.01 is kept and the zero ones
	// are only raised to the floor of 0.001.
	EXPECT_EQ(v.max_trim_ailn, 0.01f);
	EXPECT_EQ(v.min_trim_elev, 0.001f);
	EXPECT_EQ(v.max_trim_rudd, 0.001f);

	memset(&v, 0, sizeof(v));
	v.min_trim_rudd = 0.005f;  // the float nearest 0.005 lies below it
	ACF_autoset(1);
	// 0.005f is about 0.00499999989, so it still counts as unset and the default of 0.25
	// overwrites it.
	EXPECT_EQ(v.min_trim_rudd, 0.25f);
	EXPECT_EQ(v.elev_trim_speedrat, 1.0f);
}

// The first two cases hold the same propeller kinds in opposite order and expect 2500 and 400, so
// the later index decides. Kind 8 with engine kind 4 matches nothing and leaves both speeds at 0.
TEST_F(Autoset, SoundReferenceSpeedsFromTheLastMatchingKind)
{
	struct {
		int kinds[2];
		int engine_kind;
		float want_prp, want_eng;
	} cases[] = {{{3, 0}, 0, 2500.0f, 2500.0f},
	             {{0, 3}, 2, 400.0f, 1900.0f},
	             {{6, 6}, 3, 100.0f, 2500.0f},
	             {{8, 8}, 4, 0.0f, 0.0f}};
	for (auto& c : cases) {
		memset(&v, 0, sizeof(v));
		v.num_engines = v.num_thrustpoints = 2;
		v.engn_type[0] = v.engn_type[1] = c.engine_kind;
		v.prop_type[0] = c.kinds[0];
		v.prop_type[1] = c.kinds[1];
		v.Vne_kts = 222.0f;
		ACF_autoset(1);
		EXPECT_EQ(v.snd_rpm_prp, c.want_prp) << c.kinds[0] << "," << c.kinds[1];
		EXPECT_EQ(v.snd_rpm_eng, c.want_eng) << c.engine_kind;
		EXPECT_EQ(v.snd_kias, 222.0f);
		EXPECT_EQ(v.snd_n1, 100.0f);
	}
}

// Each speed is raised to at least one above the one before it, in the order idle, open, fire:
// 100, then 50 becomes 101, then the unset 0 becomes 102.
TEST_F(Autoset, GovernorSpeedsEndAtLeastOneApart)
{
	v.auto_rpm_EQ = 1;
	v.auto_omega_idle = 100.0f;
	v.auto_omega_open = 50.0f;
	ACF_autoset(1);
	EXPECT_EQ(v.auto_omega_open, 101.0f);
	EXPECT_EQ(v.auto_omega_fire, 102.0f);
}

TEST_F(Autoset, FuselageStationsBehindTheDesignBecomeAChainOfCopies)
{
	for (int j = 0; j < 18; j++) {
		v.body_X[44][11][j] = (float)j;
		v.body_Y[44][11][j] = 2.0f;
		v.body_Z[44][11][j] = 30.0f;
	}
	// The later checks read points 0, 3 and 17 of each station, so this point does not disturb
	// them.
	v.body_Z[44][12][5] = NAN;
	ACF_autoset(1);
	float z = 30.0f;
	for (int i = 12; i < 20; i++) {
		// The sum is made in double and rounded to float at every station. The exact comparison
		// below holds only if this loop rounds in the same way; eight steps end near 30.008.
		z = (float)((double)z + 0.001);
		EXPECT_EQ(v.body_Z[44][i][0], z) << i;
		EXPECT_EQ(v.body_X[44][i][17], 17.0f);
		EXPECT_EQ(v.body_Y[44][i][3], 2.0f);
	}
	EXPECT_NEAR(v.body_Z[44][19][0], 30.008f, 1e-5);
	EXPECT_TRUE(std::isnan(v.body_Z[44][12][5])) << "a value that is not a number stays";
}

TEST_F(Autoset, TextsLimitsHudAndDefaults)
{
	strcpy(v.tailnum, "N1234567");
	std::string long_text(200, 'd');
	strcpy(v.descrip, long_text.c_str());
	// Forty letters without a terminator among them. The expected length of 39 means that the last
	// of these bytes is turned into the terminator.
	memset(v.ICAO, 'I', 40);
	v.HUD_ctr_y_OLD = 400.0f;
	v.vect_min_disc = -10.0f;
	v.vect_max_disc = 95.0f;
	// On either side of the shortest accepted cycle time: 0.05 is replaced by 1, while 0.1 is
	// kept.
	v.gear_cyctim[67] = 0.05f;
	v.gear_cyctim[70] = 0.1f;
	ACF_autoset(1);
	EXPECT_STREQ(v.tailnum, "N12345");
	EXPECT_EQ(strlen(v.descrip), 112u);
	EXPECT_EQ(strlen(v.ICAO), 39u);
	EXPECT_EQ(v.HUD_ctr_y[0], 400.0f);
	for (int k = 1; k <= 7; k++) EXPECT_EQ(v.HUD_ctr_y[k], 555.0f);
	EXPECT_EQ(v.HUD_ctr_y[8], 400.0f);
	EXPECT_EQ(v.HUD_ctr_y_OLD, 0.0f);
	EXPECT_EQ(v.ail1_vmax, 9999.0f);
	EXPECT_EQ(v.spo2_vmax, 9999.0f);
	EXPECT_EQ(v.vect_min_nace, -10.0f);
	EXPECT_EQ(v.vect_max_nace, 95.0f);
	EXPECT_EQ(v.throt_time_prop, 1.0f);
	EXPECT_EQ(v.fuel_intro_time_jet, 10.0f);
	EXPECT_EQ(v.max_EGT, 1450.0f);
	EXPECT_EQ(v.flap_deftime, 1.0f);
	EXPECT_EQ(v.gear_cyctim[67], 1.0f);
	EXPECT_EQ(v.gear_cyctim[70], 0.1f);
	EXPECT_EQ(v.ott_asi_ratio, 0.04f);

	memset(&v, 0, sizeof(v));
	v.HUD_ctr_y_OLD = 400.0f;
	// A centre that is already set blocks the move from the old field: index 8 copies this 300,
	// index 1 stays 0 and HUD_ctr_y_OLD is not cleared.
	v.HUD_ctr_y[0] = 300.0f;
	v.custom_autopilot = 1;
	v.ott_asi_ratio = 3.0f;
	ACF_autoset(1);
	EXPECT_EQ(v.HUD_ctr_y[8], 300.0f);
	EXPECT_EQ(v.HUD_ctr_y[1], 0.0f);
	EXPECT_EQ(v.HUD_ctr_y_OLD, 400.0f);
	EXPECT_EQ(v.ott_asi_ratio, 3.0f);
}

TEST_F(Autoset, StabilitySpeedsFlyingStabAndReversedControls)
{
	v.ASloV_old_all = 40.0f;
	v.AShiV_old_all = 120.0f;
	v.els[16] = 3;
	v.inc_trim[16][2] = 1;
	v.cgZ = 10.0f;
	// Counting the chord back from Zarm, slot 8 spans 2 to 6, wholly ahead of cgZ at 10, while
	// slot 9 spans 9 to 13 across it and is not reversed.
	v.Zarm[8] = 2.0f;  // a canard: its root reference lies ahead of the centre of gravity
	v.Croot[8] = 4.0f;
	v.Zarm[9] = 9.0f;
	v.Croot[9] = 4.0f;
	ACF_autoset(1);
	EXPECT_EQ(v.ASlo_psi_V, 40.0f);
	EXPECT_EQ(v.AShi_phi_V, 120.0f);
	EXPECT_EQ(v.is_flying_stab, 1);
	EXPECT_EQ(v.rev_con[8], 1);
	EXPECT_EQ(v.rev_con[9], 0);

	memset(&v, 0, sizeof(v));
	v.ASloV_old_all = 40.0f;
	v.AShi_the_V = 5.0f;
	ACF_autoset(1);
	EXPECT_EQ(v.ASlo_psi_V, 0.0f) << "one speed given: none changes";
}

TEST_F(Autoset, SimulatorPanelScanForTheUsersAircraft)
{
	veh_struct& u = veh[0];
	u.ins_type[3] = 47;
	u.ins_x[3] = 100.0f;
	u.ins_type[4] = 48;
	u.ins_x[4] = 200.0f;
	u.ins_type[5] = 29;
	u.ins_type[6] = 417;
	u.ins_type[7] = 213;
	u.ins_type[10] = 188;
	u.ins_x[10] = 400.0f;
	u.ins_y[10] = 300.0f;
	// Both switches start at the opposite of what is expected, so the scan has to write a 1 as
	// well as a 0.
	stg.battery_EQ = 0;
	stg.generator_EQ = 1;
	ACF_autoset(0);
	// Midway between the two throttle instruments at 100 and 200.
	EXPECT_EQ(stg.thro_x_ctr, 150.0f);
	EXPECT_EQ(stg.prop_x_ctr, 0.0f);
	EXPECT_EQ(stg.battery_EQ, 1);
	EXPECT_EQ(stg.generator_EQ, 0);
	EXPECT_EQ(u.has_press_controls, 1);
	EXPECT_EQ(u.beaconEQ, 1);
	EXPECT_EQ(u.ins_type[297], 180);
	// The companions are placed relative to the display at 400, 300: this one 60 to the left and
	// 10 lower in y, the next one 70 lower.
	EXPECT_EQ(u.ins_x[297], 340.0f);
	EXPECT_EQ(u.ins_y[297], 290.0f);
	EXPECT_EQ(u.ins_type[298], 169);
	EXPECT_EQ(u.ins_y[298], 230.0f);
	EXPECT_EQ(u.ins_type[299], 166);
	EXPECT_EQ(u.ins_size[299], 1.0f);
	EXPECT_EQ(u.has_hsi, 1);

	// The display in the last slot replaces itself; its HSI companion lands behind the scan.
	memset(&u, 0, sizeof(u));
	for (int s = 0; s < 300; s++) u.ins_type[s] = -1;
	u.ins_type[299] = 188;
	ACF_autoset(0);
	EXPECT_EQ(u.ins_type[299], 166);
	EXPECT_EQ(u.ins_type[298], 169);
	EXPECT_EQ(u.has_hsi, 0);
}

TEST_F(Autoset, OtherAircraftAndOtherProgramsLeaveTheSettingsAlone)
{
	v.ins_type[0] = 47;
	v.ins_x[0] = 100.0f;
	v.ins_type[1] = 417;
	v.has_hsi = 1;
	// A marker value: the instrument at 100 would replace it if slot 1 were scanned into stg.
	stg.thro_x_ctr = 12.0f;
	stg.battery_EQ = 1;
	ACF_autoset(1);
	EXPECT_EQ(stg.thro_x_ctr, 12.0f);
	EXPECT_EQ(stg.battery_EQ, 1);
	EXPECT_EQ(v.has_press_controls, 0);
	EXPECT_EQ(v.has_hsi, 1);

	// Slot 0 is used now, so only the program differs from the simulator case. The panel still
	// yields has_press_controls, but stg is left alone.
	app_kind = APP_CRAFTFORGE;
	veh[0].ins_type[0] = 47;
	veh[0].ins_type[1] = 417;
	veh[0].ins_type[2] = 188;
	ACF_autoset(0);
	EXPECT_EQ(stg.thro_x_ctr, 12.0f);
	EXPECT_EQ(veh[0].has_press_controls, 1);
	EXPECT_EQ(veh[0].ins_type[299], -1) << "the editor adds no companions";
}

TEST_F(Autoset, SecondRunChangesNothing)
{
	v.num_engines = v.num_thrustpoints = 2;
	v.engn_type[1] = 4;
	// The inputs are ones the first run has to alter: a code out of range, unset governor speeds,
	// an old HUD centre and empty stations behind station 5.
	v.prop_type[0] = 12;
	v.part_eq[9] = v.part_eq[44] = v.part_eq[68] = 1;
	v.els[9] = 4;
	v.Croot[9] = 5.0f;
	v.semilen_SEG[9] = 12.0f;
	v.ail2[9][3] = 1;
	v.ail2_flaps = 0.5f;
	v.auto_rpm_EQ = 1;
	v.HUD_ctr_y_OLD = 300.0f;
	for (int j = 0; j < 18; j++) v.body_Z[44][5][j] = 20.0f;
	ACF_autoset(1);
	// The body coordinate arrays make the struct large, so the copy is static and stays off the
	// stack.
	static veh_struct once;
	memcpy(&once, &v, sizeof(v));
	ACF_autoset(1);
	// Compares raw bytes, so even a last-bit drift in a recomputed float fails.
	EXPECT_EQ(memcmp(&once, &v, sizeof(v)), 0);
}
