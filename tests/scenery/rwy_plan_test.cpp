// Runway pavement: the skid-mark step and fade, the strip plan with its mirror flip at
// mid-runway, and the fence's fading and its edges at the border of the grid.
#include <gtest/gtest.h>

#include <vector>

#include "framework/hl_types.h"
#include "scenery/APT_RWY.h"

namespace {

std::vector<vec_rwy_pol_struct> runway(const std::vector<int>& tex)
{
	std::vector<vec_rwy_pol_struct> pol;
	for (size_t s = 0; s < tex.size(); s++) {
		vec_rwy_pol_struct p{};
		p.tex = tex[s];
		p.xyz[0][0] = -15, p.xyz[1][0] = 15;
		p.xyz[0][2] = p.xyz[1][2] = -30.0f * (float)s;
		pol.push_back(p);
	}
	return pol;
}

TEST(SkidStart, StepAndFadeByLengthAndFarHalfPads)
{
	float dt;
	int fade;
	RWY_skid_start(runway(std::vector<int>(41, 162)), &dt, &fade);
	EXPECT_FLOAT_EQ(dt, 0.1f);
	EXPECT_EQ(fade, 28);
	// Blast-pad and displaced-threshold strips of the far half (from the middle on) move the
	// fade one cross-section earlier each; those of the near half do not count.
	std::vector<int> t(41, 162);
	t[5] = 50, t[20] = 52, t[38] = 56, t[39] = 50, t[40] = 58;
	RWY_skid_start(runway(t), &dt, &fade);
	EXPECT_EQ(fade, 25);
	RWY_skid_start(runway(std::vector<int>(200, 162)), &dt, &fade);
	EXPECT_FLOAT_EQ(dt, 0.025f);  // 4/199 is smaller
	EXPECT_EQ(fade, 157);
}

// The strips the plan begins, in order, and the across coordinate of each vertex of side R.
struct plan_summary {
	std::vector<int> strips;
	std::vector<float> right_s, t;
};

plan_summary summarise(const std::vector<rwy_emit>& plan)
{
	plan_summary p;
	for (const rwy_emit& e : plan) {
		if (e.begin) p.strips.push_back(e.tex);
		else if (e.side == 1) p.right_s.push_back(e.st[0]), p.t.push_back(e.st[1]);
	}
	return p;
}

TEST(StripPlan, MirroredFromTheFirstChangePastTheMiddle)
{
	// 11 cross-sections, middle 5: changes at 1 (near half), 7 and 9 (far half).
	std::vector<int> tex = {60, 162, 162, 162, 162, 162, 162, 80, 80, 58, 58};
	plan_summary p = summarise(RWY_plan(runway(tex), 1, 0));
	EXPECT_EQ(p.strips, (std::vector<int>{60, 162, 80, 58}));
	// Every change closes the running strip with one more pair: 11 pairs plus 3 closing pairs.
	ASSERT_EQ(p.right_s.size(), 14u);
	// Before the flip R is at s 1; the pair that closes the strip at 7 still is; after it R is at 0.
	for (size_t k = 0; k < 9; k++) EXPECT_EQ(p.right_s[k], 1.0f) << k;
	for (size_t k = 9; k < 14; k++) EXPECT_EQ(p.right_s[k], 0.0f) << k;
	// The texture runs backwards from the flip: t falls along the far half.
	EXPECT_LT(p.t.back(), p.t[9]);
}

TEST(StripPlan, AFarHalfOfOneTextureIsNotMirrored)
{
	std::vector<int> tex(11, 162);
	tex[0] = 60;
	plan_summary p = summarise(RWY_plan(runway(tex), 1, 0));
	EXPECT_EQ(p.strips, (std::vector<int>{60, 162}));
	for (float s : p.right_s) EXPECT_EQ(s, 1.0f);
}

TEST(StripPlan, SkidCoordinatesOnlyInTheSkidZoneAndNeverUnpaved)
{
	std::vector<int> tex = {58, 162, 162, 162, 162, 162, 162, 162, 162, 162, 58};
	const std::vector<rwy_emit>& plan = RWY_plan(runway(tex), 1, 0);
	int inside = 0;
	for (const rwy_emit& e : plan) {
		if (e.begin) continue;
		if (e.s == 0) EXPECT_EQ(e.skid[1], 0.0f);  // threshold 0 lies outside the zone
		if (e.s >= 2 && e.s <= 9) {
			EXPECT_EQ(e.skid[0], e.side == 1 ? 1.0f : 0.0f);
			inside += e.skid[1] != 0.0f;
		}
	}
	EXPECT_GT(inside, 0);
	// Unpaved: no skid marks, yet the far half is still mirrored.
	std::vector<int> grass = {172, 164, 164, 164, 164, 164, 164, 164, 172};
	plan_summary p = summarise(RWY_plan(runway(grass), 0, 1));
	EXPECT_EQ(p.right_s.back(), 0.0f);
	for (const rwy_emit& e : RWY_plan(runway(grass), 0, 1)) EXPECT_EQ(e.skid[1], 0.0f);
}

TEST(Pavement, UnpavedSurfaces)
{
	for (int t : {164, 165, 166, 167, 170, 171}) EXPECT_TRUE(RWY_unpaved(t)) << t;
	for (int t : {154, 155, 162, 163, 168, 169, 177}) EXPECT_FALSE(RWY_unpaved(t)) << t;
}

TEST(Fence, FadesWithDistanceAndClosesAtTheGridBorder)
{
	EXPECT_FLOAT_EQ(FNC_alpha(0.0f), 1.0f);
	EXPECT_NEAR(FNC_alpha(1250.0f), 0.5f, 1e-6f);
	EXPECT_FLOAT_EQ(FNC_alpha(2600.0f), 0.0f);
	is_apt[0][0] = is_apt[1][0] = is_apt[0][1] = 1;
	EXPECT_TRUE(FNC_edge(0, 0, 3));   // no row before the first: fenced
	EXPECT_TRUE(FNC_edge(0, 0, 2));   // no column before the first: fenced
	EXPECT_FALSE(FNC_edge(0, 0, 0));  // the airport goes on
	EXPECT_FALSE(FNC_edge(0, 0, 1));
	is_apt[0][0] = is_apt[1][0] = is_apt[0][1] = 0;
}

}  // namespace
