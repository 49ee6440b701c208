// Weapons in the scene on a real OpenGL context (Xvfb, software renderer): the mark and smoke of
// the user's ended weapons only, sized by the warhead, and the bullet sprites of rounds in
// flight, seen straight down.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "scenery/WPN.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

class WeaponsGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("weapons_gl");
		mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
		mnw.col_res_now = 32;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_reset_bind_cache();
		env.lo_x = env.lo_z = -100000, env.hi_x = env.hi_z = 100000;
		ren.current_alpha = 1.0f;
		ren.final_psi = 0.0f, ren.final_the = -90.0f;  // looking straight down
		stg.numacf = 2;
		for (int p = 0; p < 2; p++)
			for (int s = 0; s < 25; s++) veh[p].wpn[s].type = 0;
		vec_bro.clear();
		vec_puf.clear();
	}
	void TearDown() override
	{
		for (int p = 0; p < 2; p++)
			for (int s = 0; s < 25; s++) veh[p].wpn[s].type = 0;
		vec_bro.clear();
		vec_puf.clear();
		mnw.puff1 = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// An orthographic view straight down over 200 m by 150 m around the origin, on grey.
	static void top_view()
	{
		glViewport(0, 0, 1024, 768);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(-100, 100, -75, 75, -2000, 2000);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glRotatef(90, 1, 0, 0);
		glFogi(GL_FOG_MODE, GL_LINEAR);
		glFogf(GL_FOG_START, 50000.0f);
		glFogf(GL_FOG_END, 100000.0f);
		glClearColor(0.5f, 0.5f, 0.5f, 1);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	}
	// The grey level of the window at local (x, z) on the ground.
	static int grey_at(float x, float z)
	{
		unsigned char px[3];
		glReadPixels((int)(512 + x * 5.12f), (int)(384 - z * 5.12f), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
		return px[1];
	}
	static void ended(int p, int s, float x, float warhead)
	{
		wpn_struct& w = veh[p].wpn[s];
		w.type = 15;
		w.free_flyer = 1;
		w.action_mode = 2;
		w.x = x, w.y = 0.0f, w.z = 0.0f;
		w.fuel_warhead_mass_max = warhead;
	}
};

TEST_F(WeaponsGL, OnlyTheUsersEndedWeaponsLeaveAMarkAndSmoke)
{
	EXPECT_NEAR(WPN_mark_radius(1000.0f), 9.77f, 0.01f);
	EXPECT_EQ(WPN_mark_radius(0.0f), 0.0f);
	EXPECT_EQ(WPN_mark_radius(-5.0f), 0.0f) << "a negative warhead leaves no mark, not NaN";

	ended(0, 0, 0.0f, 1000.0f);   // the user's bomb: a mark about 9.8 m across each way
	ended(0, 1, -50.0f, 0.0f);    // the user's empty warhead: no mark, but smoke
	ended(1, 0, 50.0f, 1000.0f);  // another aircraft's bomb: nothing
	top_view();
	mnw.puff1 = 1;
	plot_explosions();
	glFinish();
	const int ground = grey_at(-80.0f, 60.0f);
	EXPECT_NE(grey_at(0.0f, 0.0f), ground) << "the mark under the user's bomb";
	EXPECT_NE(grey_at(9.0f, 9.0f), ground) << "the mark reaches r = 9.77 m";
	EXPECT_EQ(grey_at(11.0f, 0.0f), ground) << "and no further";
	EXPECT_EQ(grey_at(-50.0f, 0.0f), ground) << "no mark for an empty warhead";
	EXPECT_EQ(grey_at(50.0f, 0.0f), ground) << "no mark for another aircraft's weapon";

	std::vector<float> puff_x;
	for (const vec_puf_struct& p : vec_puf)
		if (p.in_play) puff_x.push_back(p.s_x);
	EXPECT_EQ(puff_x, (std::vector<float>{0.0f, -50.0f})) << "one puff a second from each of the user's";

	vec_puf.clear();
	mnw.puff1 = 0;
	plot_explosions();
	EXPECT_TRUE(vec_puf.empty()) << "smoke only on the one-second beat";
}

TEST_F(WeaponsGL, RoundsInFlightAreSpritesThreeMetresWide)
{
	vec_bro.assign(2, zero_bro);
	vec_bro[0].type = 3;
	vec_bro[0].x = -40.0f;
	vec_bro[1].type = 0;  // a free record is not drawn
	vec_bro[1].x = 40.0f;
	top_view();
	plot_weapons();
	glFinish();
	const int ground = grey_at(-80.0f, 60.0f);
	EXPECT_NE(grey_at(-40.0f, 0.0f), ground);
	EXPECT_NE(grey_at(-41.2f, 1.2f), ground) << "half a side of 1.5 m";
	EXPECT_EQ(grey_at(-42.0f, 0.0f), ground);
	EXPECT_EQ(grey_at(40.0f, 0.0f), ground);
}

}  // namespace
