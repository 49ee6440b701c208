// Engine wash particles and the forest fire, with the library generator put back after each
// test: the particle ring, its links and fading, the pause, the fire line's layout and wind
// swing, its animation frames and its culling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "scenery/WASH.h"
#include "world/PUFFS.h"

namespace {

// Fixture for the particle rings, one per engine, kept in global arrays. Spawn adds a particle and
// Frame advances and draws them; both ends of a test mark the slots dead so that no particle
// carries over.
class Wash : public ::testing::Test {
protected:
	void SetUp() override
	{
		seed_ = SYS_rand_state();
		memset(scn.cont_inited, 0, sizeof scn.cont_inited);
		memset(scn.cont_index, 0, sizeof scn.cont_index);
		// Two engines, although the arrays are filled for eight: particles of engine 2 and above
		// can be spawned but are not processed.
		veh[0].num_engines = 2;
		for (int e = 0; e < 8; e++) {
			veh[0].engn_type[e] = 4;
			veh[0].Xarm[e] = 0.0f;
		}
		flt[0].terrain_y_cg = -1000.0f;
		env.lo_x = env.lo_z = -100000.0f;
		env.hi_x = env.hi_z = 100000.0f;
		// In still air and with zero launch speeds the particles stay put, so a test that sets a
		// wind knows the whole displacement.
		atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
		mnw.paused = 0;
		mnw.prd_FM = 0.05f;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		FX_frame_begin();
	}
	void TearDown() override
	{
		memset(scn.cont_inited, 0, sizeof scn.cont_inited);
		SYS_rand_restore(seed_);
	}
	void Spawn(int e, float x, float agemax = 10.0f)
	{
		spawn_vis_wash(x, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, agemax, e);
	}
	// One frame: moves and draws; returns the sections drawn (closed line strips).
	std::vector<glr_item> Frame()
	{
		// Beginning a frame is what lets the particles age and move; plotting again without it
		// only redraws them.
		FX_frame_begin();
		GLR_record_start();
		plot_vis_wash();
		GLR_record_stop();
		std::vector<glr_item> strips;
		// Each section between two linked particles opens its own line strip, so counting the
		// begins counts the links.
		for (const glr_item& v : GLR_items())
			if (v.kind == GLR_BEGIN && v.prim == GL_LINE_STRIP) strips.push_back(v);
		return strips;
	}
	uint32_t seed_ = 0;
};

TEST_F(Wash, TheRingWrapsAndTheNewestParticleIsNotLinked)
{
	// The ring has 1,000 slots, so the last spawn, at x 1000, overwrites slot 0 and clears slot 1
	// ahead of it. The live slots are then 2 to 999 and 0, linked in that order across the wrap:
	// 997 sections up to slot 999 and one more from 999 to 0.
	for (int k = 0; k < 1001; k++) Spawn(0, (float)k);
	EXPECT_EQ(scn.cont_index[0], 1);
	EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][0], 1000.0f);
	EXPECT_EQ(scn.cont_inited[0][1], 0);
	// 999 live particles after the newest's successor was cleared; the newest has no live
	// successor, so 998 sections are drawn.
	EXPECT_EQ(Frame().size(), 998u);
	memset(scn.cont_inited, 0, sizeof scn.cont_inited);
	memset(scn.cont_index, 0, sizeof scn.cont_index);
	Spawn(1, 0);
	Spawn(1, 1);
	Spawn(1, 2);
	EXPECT_EQ(Frame().size(), 2u);
	// Nothing for a life under 0.01 s, an engine out of range or a point that is no number.
	Spawn(0, 5, 0.005f);
	Spawn(8, 5);
	Spawn(-1, 5);
	Spawn(0, NAN);
	// Engine 0's ring was emptied above, so an index still at 0 shows that a refused spawn uses up
	// no slot.
	EXPECT_EQ(scn.cont_index[0], 0);
	EXPECT_EQ(scn.cont_inited[0][0], 0);
}

TEST_F(Wash, ParticlesFadeInOverTheFirstFourPercentAndOutAfter)
{
	// The alpha climbs to 0.25 at 4 percent of the life, so 2 percent gives 0.125. After that it
	// falls as 0.26 - a / 4, which at half the life gives 0.135.
	struct fade_case {
		float a, alpha;
	} cases[] = {{0.0f, 0.0f}, {0.02f, 0.125f}, {0.04f, 0.25f}, {0.5f, 0.135f}, {0.9f, 0.035f}};
	for (const fade_case& c : cases) {
		memset(scn.cont_inited, 0, sizeof scn.cont_inited);
		memset(scn.cont_index, 0, sizeof scn.cont_index);
		// A life of 9.99 s must behave as 10 s: an age of 5 s has to give 0.5 within 1e-4, and 5 /
		// 9.99 = 0.5005 would miss that.
		Spawn(0, 0, 9.99f);
		Spawn(0, 1, 9.99f);
		scn.cont_age[0][0] = c.a * 10.0f;
		// Paused, so that drawing does not add a time step to the age just set.
		mnw.paused = 1;
		Frame();
		const glr_item* first = nullptr;
		for (const glr_item& v : GLR_items())
			if (v.kind == GLR_VERTEX) {
				first = &v;
				break;
			}
		ASSERT_NE(first, nullptr);
		EXPECT_NEAR(first->rgba[3], c.alpha, 1e-4f) << c.a;
		EXPECT_NEAR(first->rgba[1], 1.0f - c.a, 1e-4f) << c.a;
	}
}

TEST_F(Wash, PausedParticlesNeitherAgeNorMoveAndAFrameMovesThemOnce)
{
	Spawn(0, 0);
	Spawn(0, 10);
	atm.wind_X_msc = 10.0f;
	mnw.paused = 1;
	Frame();
	EXPECT_EQ(scn.cont_age[0][0], 0.0f);
	EXPECT_EQ(scn.cont_xyz[0][0][0], 0.0f);
	mnw.paused = 0;
	Frame();
	// This second plot falls in the same frame, so the age stays at one step of 0.05 s and the
	// drift at 10 m/s * 0.05 s = 0.5 m.
	GLR_record_start();
	plot_vis_wash();
	GLR_record_stop();
	EXPECT_FLOAT_EQ(scn.cont_age[0][0], 0.05f);
	EXPECT_FLOAT_EQ(scn.cont_xyz[0][0][0], 0.5f);
	// An engine the aircraft does not have is left alone.
	Spawn(2, 0);
	Frame();
	EXPECT_EQ(scn.cont_age[2][0], 0.0f);
	// A particle drifting out of the region ends.
	env.hi_x = 5.0f;
	// The second particle was spawned at x 10 and has drifted further downwind, so it lies past
	// the new limit of 5.
	Frame();
	EXPECT_EQ(scn.cont_inited[0][1], 0);
}

// ---------------------------------------------------------------- fires

float flat_ground(float, float, int* i, int* j)
{
	*i = *j = 0;
	// A height other than zero shows that the fires take their y from this function and not from
	// cleared memory.
	return 7.0f;
}

// Fixture for the line of ten fires. The tests set the position of slot 0 alone, and plot_fires
// lays out the other nine from it and from the wind direction before drawing.
class Fires : public ::testing::Test {
protected:
	void SetUp() override
	{
		seed_ = SYS_rand_state();
		WASH_set_fire_ground(flat_ground);
		for (int f = 0; f < 10; f++) scn.fire_on[f] = 1;
		scn.firexyz[0][0] = 1000.0f;
		scn.firexyz[0][2] = 2000.0f;
		atm.set_wind_dir_mag[0] = 0.0f;
		// The four corners form a square reaching 10 km each way from the viewer at the origin;
		// fires at x 1000 fall inside it and those at x 20000 outside.
		ren.x0_cone_ground = -10000, ren.z0_cone_ground = 10000;
		ren.x1_cone_ground = -10000, ren.z1_cone_ground = -10000;
		ren.x2_cone_ground = 10000, ren.z2_cone_ground = -10000;
		ren.x3_cone_ground = 10000, ren.z3_cone_ground = 10000;
		env.lo_x = env.lo_z = -100000, env.hi_x = env.hi_z = 100000;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0;
		ren.final_psi = 0.0f;
		atm.vis_ground = 50000;
		dis_fog_avail = 1;
		mnw.totl_time = 0.0f;
		mnw.puff10 = 0;
	}
	void TearDown() override
	{
		WASH_set_fire_ground(nullptr);
		SYS_rand_restore(seed_);
	}
	// The sprites drawn: the first vertex of each.
	std::vector<glr_item> Sprites()
	{
		GLR_record_start();
		plot_fires();
		GLR_record_stop();
		std::vector<glr_item> out;
		// One corner stands for each sprite, the one with s 0 and height 0, so the count is the
		// number of fires and its t tells which picture is shown.
		for (const glr_item& v : GLR_items())
			if (v.kind == GLR_VERTEX && v.prim == GL_QUADS && v.st[0][0] == 0.0f && v.xyz[1] == 0.0f) out.push_back(v);
		return out;
	}
	uint32_t seed_ = 0;
};

TEST_F(Fires, TheLineSwingsWithTheWindAboutSlotZeroAndSlotNineStandsAtTheAnchor)
{
	Sprites();
	float across[10], along[10];
	for (int f = 0; f < 10; f++) {
		along[f] = scn.firexyz[f][0] - 1000.0f;  // wind from the north: the line runs east
		across[f] = scn.firexyz[f][2] - 2000.0f;
		EXPECT_FLOAT_EQ(scn.firexyz[f][1], 7.0f);
	}
	EXPECT_FLOAT_EQ(scn.firexyz[9][0], 1000.0f);
	EXPECT_FLOAT_EQ(scn.firexyz[9][2], 2000.0f);
	// Spacing along the line before a scatter of up to 40 m on each axis. The steps are 50 m apart
	// from a 100 m gap between slots 1 and 2; slot 9 has no entry because it sits on the anchor.
	const float base[9] = {0, 50, 150, 200, 250, 300, 350, 400, 450};
	for (int f = 1; f < 9; f++) {
		EXPECT_NEAR(along[f], base[f], 40.001f) << f;
		EXPECT_LE(std::fabs(across[f]), 40.001f) << f;
	}
	atm.set_wind_dir_mag[0] = 90.0f;  // from the east: the line runs south
	// The offsets must trade axes and keep their values, which also requires the scatter to be the
	// same from one call to the next.
	Sprites();
	for (int f = 0; f < 10; f++) {
		EXPECT_NEAR(scn.firexyz[f][2] - 2000.0f, along[f], 1e-2f) << f;
		EXPECT_NEAR(scn.firexyz[f][0] - 1000.0f, across[f], 1e-2f) << f;
	}
}

TEST_F(Fires, FramesRunTenASecondThroughTwelveStackedPictures)
{
	// The third case runs 1.2 s, exactly 12 pictures, and so comes back to where it began; 0.05 s
	// is too short to reach the next picture.
	struct time_case {
		float t0, t1;
		int step;
	} cases[] = {{0.0f, 0.1f, 1}, {0.0f, 0.05f, 0}, {0.35f, 1.55f, 0}, {0.0f, 0.55f, 5}};
	for (const time_case& c : cases) {
		mnw.totl_time = c.t0;
		auto a = Sprites();
		mnw.totl_time = c.t1;
		auto b = Sprites();
		ASSERT_EQ(a.size(), 10u);
		ASSERT_EQ(b.size(), 10u);
		for (size_t f = 0; f < 10; f++) {
			int fa = (int)std::lround(a[f].st[0][1] * 12.0f), fb = (int)std::lround(b[f].st[0][1] * 12.0f);
			// The remainder is made non-negative because the pictures wrap: going from 10 to 3
			// gives -7, which becomes 5 steps.
			EXPECT_EQ(((fb - fa) % 12 + 12) % 12, c.step) << c.t0 << " " << c.t1;
		}
	}
}

TEST_F(Fires, CullingUsesTheFogDistanceOrElseAllFourEdges)
{
	// The anchor at x 1000, z 2000 is about 2,236 m away, so a visibility of 500 m hides the line
	// when distance fog is available and makes no difference when it is not. The last case is some
	// 20 km off, within the 50 km visibility, and must still be hidden.
	struct cull_case {
		int fog;
		float vis, x;
		size_t shown;
	} cases[] = {{1, 50000, 1000, 10}, {1, 500, 1000, 0}, {0, 500, 1000, 10}, {0, 500, 20000, 0}, {1, 50000, 20000, 0}};
	for (const cull_case& c : cases) {
		dis_fog_avail = c.fog;
		atm.vis_ground = c.vis;
		// Moving slot 0 carries the whole line with it, as the other slots are placed from it.
		scn.firexyz[0][0] = c.x;
		EXPECT_EQ(Sprites().size(), c.shown) << c.fog << " " << c.vis << " " << c.x;
	}
	dis_fog_avail = 1;
	atm.vis_ground = 50000;
	scn.firexyz[0][0] = 1000;
	scn.fire_on[3] = 0;
	EXPECT_EQ(Sprites().size(), 9u);
}

}  // namespace
