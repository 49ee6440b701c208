// Smoke, dust and spray puffs: the request that adds them and the pass that advances and draws
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "render/hl_puffs.h"
#include "tests/render/support/render_support.h"
#include "world/PUFFS.h"

namespace {

// Checks puffs by spawning them into the shared vector vec_puf, running frames through plot_puffs
// and reading the same slots back. Each test starts with an empty vector, a fixed random seed, no
// fires and a wide view box, so puff 0 is the first one spawned. Drawing is checked by counting
// the vertices recorded between GLR_record_start and GLR_record_stop, four to a puff. The expected
// numbers take a frame as 0.05 s.
class Puffs : public ::testing::Test {
protected:
	uint32_t saved_rand = 0;
	void SetUp() override
	{
		// The generator's state is shared with other tests, so it is kept here and put back in
		// TearDown; the fixed seed makes the scatter repeat from run to run.
		saved_rand = SYS_rand_state();
		SYS_rand_restore(1);
		RT_reset_records();
		vec_puf.clear();
		memset(&scn, 0, sizeof(scn));
		// A view box that holds everything near the origin, looking north.
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -1e5f, ren.xyz_hi_cone_sky[a] = 1e5f;
		ren.cos_final_psi = ren.cos_final_the = 1.0f;
		atm.wind_X_msc = 10.0f;  // a wind above the breeze, so motion is easy to follow
	}
	void TearDown() override
	{
		GLR_record_stop();
		vec_puf.clear();
		SYS_rand_restore(saved_rand);
	}
	// One frame drawn renders times.
	static void frame(int renders = 1)
	{
		// Called once per frame, not once per render: the renders that follow must share a single
		// advance of the puffs.
		FX_frame_begin();
		for (int r = 0; r < renders; r++) plot_puffs();
	}
	// A live puff set up by hand (no random scatter).
	static vec_puf_struct& puff(int kind, float x, float y, float z)
	{
		// back() is the new puff only if no dead slot was free, as spawn_puff fills those first.
		// The returned reference lasts until the vector is cleared or grows, so tests read
		// vec_puf[0] afresh after a clear.
		spawn_puff(x, y, z, 0, 0, 0, 1.0f, kind, 1.0f);
		vec_puf_struct& p = vec_puf.back();
		p.s_x = x, p.s_y = y, p.s_z = z;
		p.s_vx = p.s_vy = p.s_vz = 0.0f;
		p.s_size = 1.0f, p.s_dsize = 0.0f, p.s_alpha = 1.0f, p.s_miny = -1000.0f;
		return p;
	}
};

TEST_F(Puffs, SpawnReusesTheLowestFreeSlotAndAppendsWhenAllAreLive)
{
	for (int n = 0; n < 3; n++) spawn_puff(0, 100, 0, 1, 2, 3, 5.0f, 14, 1.0f);
	ASSERT_EQ(vec_puf.size(), 3u);
	// Frees slots 0 and 2 around a live one: the next three spawns must land in 0, then 2, then a
	// new slot 3.
	vec_puf[0].in_play = vec_puf[2].in_play = 0;
	spawn_puff(7, 100, 0, 0, 0, 0, 5.0f, 11, 1.0f);
	EXPECT_EQ(vec_puf.size(), 3u);
	EXPECT_EQ(vec_puf[0].s_x, 7.0f);
	EXPECT_EQ(vec_puf[0].s_color, 11);
	spawn_puff(8, 100, 0, 0, 0, 0, 5.0f, 11, 1.0f);
	spawn_puff(9, 100, 0, 0, 0, 0, 5.0f, 11, 1.0f);
	EXPECT_EQ(vec_puf[2].s_x, 8.0f);
	ASSERT_EQ(vec_puf.size(), 4u);
	EXPECT_EQ(vec_puf[3].s_x, 9.0f);
	// The scatter: each velocity within 10 % twice over, size 0.5 to 1.5 times, alpha 0.5 to 2 times.
	const vec_puf_struct& p = vec_puf[1];
	// Two 10 % scatters can reach 1.1 * 1.1 = 1.21 times the speed, hence the 0.21.
	EXPECT_NEAR(p.s_vy, 2.0f, 2.0f * 0.21f);
	EXPECT_GE(p.s_size, 2.5f);
	EXPECT_LE(p.s_size, 7.5f);
	EXPECT_GE(p.s_alpha, 0.5f);
	EXPECT_LE(p.s_alpha, 2.0f);
}

TEST_F(Puffs, RefusedSpawns)
{
	// Each row spoils a different argument, with both NaN and infinity among them.
	struct c { float x, vy, size, alpha; } bad[] = {
	    {NAN, 0, 1, 1}, {0, INFINITY, 1, 1}, {0, 0, NAN, 1}, {0, 0, 1, -INFINITY}};
	for (auto& k : bad) spawn_puff(k.x, 0, 0, 0, k.vy, 0, k.size, 14, k.alpha);
	EXPECT_TRUE(vec_puf.empty()) << "a puff that is not finite would never fade";
	vec_puf.assign(100000, zero_puf);
	// Without this the zeroed slots would count as free and the spawn below would reuse one
	// instead of meeting the limit.
	for (auto& p : vec_puf) p.in_play = 1;
	spawn_puff(0, 0, 0, 0, 0, 0, 1, 14, 1);
	EXPECT_EQ(vec_puf.size(), 100000u) << "at most 100,000 live puffs";
	vec_puf[500].in_play = 0;
	spawn_puff(0, 0, 0, 0, 0, 0, 1, 14, 1);
	EXPECT_EQ(vec_puf[500].in_play, 1) << "a freed slot is still reused";
}

TEST_F(Puffs, APuffBelowItsFloorIsLiftedAndPushedSideways)
{
	vec_puf_struct& p = puff(7, 0, 10, 0);
	// The puff starts at height 10, below its floor of 20, and falls at 4 m/s.
	p.s_miny = 20.0f, p.s_size = 2.0f, p.s_vy = -4.0f, p.s_dsize = 0.5f;
	atm.wind_X_msc = 10.0f;
	frame();
	const vec_puf_struct& q = vec_puf[0];
	// Compared with the size after the frame, since the puff grows in the same step that lifts it.
	EXPECT_FLOAT_EQ(q.s_y, 20.0f + q.s_size);
	// The fall became a push of the same strength in some whole-degree direction.
	float push = std::hypot(q.s_vx, q.s_vz);
	// The direction is random, so only the length is checked: 4 m/s, damped by 1 - 2 * 0.05 = 0.9,
	// leaves 3.6.
	EXPECT_NEAR(push, 4.0f * 0.9f, 1e-4f);
	// Nothing of the fall is left; the 0.05 comes from the growth rate alone.
	EXPECT_FLOAT_EQ(q.s_vy, 2.0f * mnw.prd_FM * 0.5f);
}

TEST_F(Puffs, WashTurnsToSprayAtTheFloorAndIsDrawnOnlyThen)
{
	struct c { int kind, becomes; } cases[] = {{18, 22}, {23, 27}};
	for (auto& k : cases) {
		vec_puf.clear();
		vec_puf_struct& p = puff(k.kind, 0, 50, 0);
		p.s_miny = 0.0f;
		GLR_record_start();
		frame();
		GLR_record_stop();
		EXPECT_TRUE(GLR_vertices().empty()) << k.kind << " is not drawn in the air";
		EXPECT_EQ(vec_puf[0].s_color, k.kind);
		vec_puf[0].s_y = -5.0f;
		// Read after the first frame, so the difference below is one frame's fade: 0.005 + 0.025 =
		// 0.03.
		float alpha = vec_puf[0].s_alpha;
		GLR_record_start();
		frame();
		GLR_record_stop();
		EXPECT_EQ(vec_puf[0].s_color, k.becomes);
		EXPECT_EQ(GLR_vertices().size(), 4u);
		EXPECT_NEAR(vec_puf[0].s_alpha, alpha - 0.1f * 0.05f - 0.5f * 0.05f, 1e-5f) << "spray fades faster";
	}
}

TEST_F(Puffs, WaterPutsOutFiresWithin100m)
{
	// 99 and 101 bracket the limit; the puff moves only 0.1 m sideways and 0.25 m down in the
	// frame, too little to carry either across it.
	struct c { float dx; int still_on; } fires[] = {{50.0f, 0}, {99.0f, 0}, {101.0f, 1}, {400.0f, 1}};
	for (int i = 0; i < 4; i++) {
		scn.firexyz[i][0] = fires[i].dx, scn.firexyz[i][1] = 100.0f;
		scn.fire_on[i] = 1;
	}
	// A fire already out and well within reach must stay out.
	scn.fire_on[4] = 0, scn.firexyz[4][0] = 10.0f, scn.firexyz[4][1] = 100.0f;
	atm.wind_X_msc = 0.0f, atm.set_wind_dir_mag[0] = 0.0f;  // the breeze: 2 m/s along z
	puff(3, 0, 100, 0);
	frame();
	for (int i = 0; i < 4; i++) EXPECT_EQ(scn.fire_on[i], fires[i].still_on) << fires[i].dx;
	EXPECT_EQ(scn.fire_on[4], 0);
	EXPECT_NEAR(vec_puf[0].s_y, 100.0f - 5.0f * 0.05f, 1e-4f) << "water falls 5 m/s";
}

TEST_F(Puffs, WithoutWindSmokeDriftsInA2msBreeze)
{
	struct c { float wx, wz, dir, mag_var, ex, ez; } cases[] = {
	    {0, 0, 0, 0, 0, 2},          // from the north: drifts south (+z)
	    {0, 0, 90, 0, -2, 0},        // from the east: drifts west
	    {0, 0, 100, 10, -2, 0},      // the set direction is magnetic
	    {1, 1, 270, 0, 2, 0},        // a wind below 2 m/s is replaced
	    {3, 0, 0, 0, 3, 0},          // a real wind drifts it as it is
	};
	for (auto& k : cases) {
		vec_puf.clear();
		atm.wind_X_msc = k.wx, atm.wind_Z_msc = k.wz;
		atm.set_wind_dir_mag[0] = k.dir, env.mag_var = k.mag_var;
		puff(11, 0, 100, 0);
		frame();
		// The puff has no speed of its own, so distance over the frame time is the drift speed
		// alone.
		EXPECT_NEAR(vec_puf[0].s_x / 0.05f, k.ex, 1e-3f) << k.dir;
		EXPECT_NEAR(vec_puf[0].s_z / 0.05f, k.ez, 1e-3f) << k.dir;
	}
}

TEST_F(Puffs, CulledPuffsStillMoveButDoNotSpin)
{
	vec_puf_struct& p = puff(19, 0, 100, 0);
	p.s_vx = 10.0f;
	ren.xyz_lo_cone_sky[0] = 1000.0f;  // the puff lies west of the box
	float rot = p.s_rot;
	GLR_record_start();
	frame();
	GLR_record_stop();
	EXPECT_TRUE(GLR_vertices().empty());
	EXPECT_GT(vec_puf[0].s_x, 0.0f);
	EXPECT_EQ(vec_puf[0].s_rot, rot);
	ren.xyz_lo_cone_sky[0] = -1e5f;
	GLR_record_start();
	frame();
	GLR_record_stop();
	EXPECT_EQ(GLR_vertices().size(), 4u);
	EXPECT_GT(vec_puf[0].s_rot, rot);
}

TEST_F(Puffs, ReverseExhaustIsDampedTwiceAsFast)
{
	for (int kind = 19; kind <= 27; kind++) {
		// These two kinds are left out; the wash test above covers 23 and the spray that 18 turns
		// into, 22.
		if (kind == 22 || kind == 23) continue;
		vec_puf.clear();
		vec_puf_struct& p = puff(kind, 0, 100, 0);
		p.s_vx = 10.0f;
		frame();
		// From 10 m/s, kinds 24 to 26 keep 8 after one frame and the others 9.
		float k = (kind >= 24 && kind <= 26) ? 1.0f - 4.0f * 0.05f : 1.0f - 2.0f * 0.05f;
		EXPECT_NEAR(vec_puf[0].s_vx, 10.0f * k, 1e-4f) << kind;
	}
}

TEST_F(Puffs, SeveralRendersAFrameAdvanceOnce)
{
	vec_puf_struct& p = puff(19, 0, 100, 0);
	p.s_vx = 10.0f;
	GLR_record_start();
	frame(3);
	GLR_record_stop();
	// Wind and own speed add up to 20 m/s, giving 1.0 m; the move uses the speed before damping.
	// Advancing in all three renders would give about 2.86 m.
	EXPECT_NEAR(vec_puf[0].s_x, (10.0f + 10.0f) * 0.05f, 1e-4f);
	EXPECT_EQ(GLR_vertices().size(), 12u) << "drawn in every render";
	frame(1);
	// The own speed is now 9, so the second frame adds 0.95 m.
	EXPECT_NEAR(vec_puf[0].s_x, (10.0f + 10.0f) * 0.05f + (10.0f + 9.0f) * 0.05f, 1e-4f);
}

TEST_F(Puffs, FadedPuffsFreeTheirSlots)
{
	vec_puf_struct& p = puff(19, 0, 100, 0);
	p.s_alpha = 0.004f;
	frame();
	// The faded puff stays in the vector with only its flag cleared, which keeps the other indices
	// valid and lets spawn_puff reuse the slot.
	EXPECT_EQ(vec_puf[0].in_play, 0);
}

}  // namespace
