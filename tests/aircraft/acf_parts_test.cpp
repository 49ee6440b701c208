// Part presence by kind: engine slots count up to the number of engines, thrust points up to
// their number, and in the simulator separated parts and discs tilted away are absent.
#include <gtest/gtest.h>

#include <cstring>

#include "aircraft/ACF_parts.h"
#include "framework/hl_types.h"

// Fills slot 1 of the shared veh and flt arrays, asks have_this_part about a slot, a part index
// and a kind, and compares the 0 or 1 it returns. Both records are zeroed before each case, so a
// case sets just the fields it depends on. TearDown restores app_kind because one case switches
// programs.
class PartPresence : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		memset(&veh[1], 0, sizeof(veh_struct));
		memset(&flt[1], 0, sizeof(flt_struct));
	}
	void TearDown() override { app_kind = APP_VOLARIN; }
	veh_struct& v = veh[1];
};

TEST_F(PartPresence, EngineOfAFourEngineJet)
{
	v.num_engines = v.num_thrustpoints = 4;
	for (int e = 0; e < 4; e++) v.engn_type[e] = 5;
	int want[10] = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0};
	for (int kind = 0; kind < 10; kind++) EXPECT_EQ(have_this_part(1, 2, kind), want[kind]) << kind;
}

TEST_F(PartPresence, ExtraThrustPointAndEngineKinds)
{
	v.num_engines = 2;
	v.num_thrustpoints = 4;
	v.engn_type[0] = 7;  // a tip rocket turns its disc
	v.engn_type[1] = 1;
	// Index 3 is past the two engines but within the four thrust points, so kinds 5 and 6 are
	// present there while 0, 1 and 4 are not.
	struct {
		int en, kind, want;
	} cases[] = {{3, 5, 1}, {3, 6, 1}, {3, 0, 0}, {3, 1, 0}, {3, 4, 0}, {4, 6, 0},
	             {0, 6, 1}, {0, 4, 1}, {0, 1, 0}, {1, 2, 1}, {1, 1, 1}, {2, 9, 0}};
	for (auto& c : cases) EXPECT_EQ(have_this_part(1, c.en, c.kind), c.want) << c.en << "/" << c.kind;
}

TEST_F(PartPresence, PartsFromEightUpAnswerByTheirFlag)
{
	v.part_eq[44] = 1;
	v.part_eq[20] = 1;
	EXPECT_EQ(have_this_part(1, 44, 9), 1);
	EXPECT_EQ(have_this_part(1, 45, 6), 0);
	// The part_eq flag stays 1, so the absence comes from the failure entry alone.
	flt[1].fail_stat[126 + 20] = 6;
	EXPECT_EQ(have_this_part(1, 20, 6), 0);
}

TEST_F(PartPresence, SimulatorDropsSeparatedEnginesAndTiltedDiscsEditorsDoNot)
{
	v.num_engines = v.num_thrustpoints = 2;
	v.part_eq[54] = 1;
	flt[1].fail_stat[62 + 1] = 6;
	v.hide_prop_at_90_vect = 1;
	// Only disc 0 is tilted: engine 0 is absent by its angle, engine 1 by its failure.
	flt[1].vert_disc_cant_vector[0] = 90.0f;
	EXPECT_EQ(have_this_part(1, 1, 0), 0);
	EXPECT_EQ(have_this_part(1, 54, 6), 0);  // the nacelle of engine 1
	for (int kind = 0; kind < 7; kind++) EXPECT_EQ(have_this_part(1, 0, kind), 0);
	app_kind = APP_CRAFTFORGE;
	EXPECT_EQ(have_this_part(1, 1, 0), 1);
	EXPECT_EQ(have_this_part(1, 54, 6), 1);
	EXPECT_EQ(have_this_part(1, 0, 0), 1);
}

TEST_F(PartPresence, OutOfRangeQuestionsAnswerAbsent)
{
	// part_eq has 73 entries, so 72 is the last index that may still answer present.
	v.part_eq[72] = 1;
	EXPECT_EQ(have_this_part(1, 73, 6), 0);
	EXPECT_EQ(have_this_part(1, -1, 6), 0);
	EXPECT_EQ(have_this_part(ACF_MAX, 72, 6), 0);
	EXPECT_EQ(have_this_part(1, 72, 6), 1);
}
