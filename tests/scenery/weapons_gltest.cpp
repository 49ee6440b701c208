// Weapons in the scene on a real OpenGL context (Xvfb, software renderer): the mark and smoke of
// the user's ended weapons only, sized by the warhead, and the bullet sprites of rounds in
// flight, seen straight down.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/scenery/gl_support/scenery_gl.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"

namespace {

class WeaponsGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		ASSERT_NO_FATAL_FAILURE(SCNGL_open_context("weapons_gl", &tmp));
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
		SCNGL_top_view(0.5f);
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

// The images the simulator loads for the mark and the bullet sprite, read from the installation
// under the numbers and alpha codes it uses, on the fixed drawing state it sets at start-up and
// in daylight: without its image the mark is a flat square and the sprite a hard-edged one.
class WeaponsLookGL : public WeaponsGL {
protected:
	void SetUp() override
	{
		WeaponsGL::SetUp();
		OGL_fixed_state();
		kept_app_path = app_path;
		app_path = tmp;  // the image names resolve under the installation's bitmaps
		ASSERT_EQ(OGL_texbmp(-100, 222, -112, "world:overlays:win_damage.bmp"), 1) << "the mark's image";
		ASSERT_EQ(OGL_texbmp(-100, 225, -110, "world:lites:lights.bmp"), 1) << "the sprite's image";
		OGL_reset_bind_cache();
		const GLfloat dir[4] = {0.3f, 1.0f, 0.2f, 0.0f}, dif[4] = {0.8f, 0.8f, 0.8f, 1},
		              amb[4] = {0.4f, 0.4f, 0.4f, 1};
		glLightfv(GL_LIGHT0, GL_POSITION, dir);
		glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
		glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	}
	void TearDown() override
	{
		app_path = kept_app_path;
		WeaponsGL::TearDown();
	}
	std::string kept_app_path;
	// The darkest and lightest grey of a square of side 2 h metres round (x, z).
	static void grey_range(float x, float z, float h, int* lo, int* hi)
	{
		int n = (int)(2 * h * 5.12f);
		std::vector<unsigned char> px((size_t)n * n * 3);
		glReadPixels((int)(512 + (x - h) * 5.12f), (int)(384 - (z + h) * 5.12f), n, n, GL_RGB, GL_UNSIGNED_BYTE,
		             px.data());
		*lo = 255, *hi = 0;
		for (unsigned char c : px) *lo = std::min(*lo, (int)c), *hi = std::max(*hi, (int)c);
	}
	static std::string reference(const char* name)
	{
		return std::string(VL_SOURCE_DIR) + "/tests/fixtures/scenery/" + name;
	}
};

TEST_F(WeaponsLookGL, TheBombMarkDarkensTheGroundAndTheTracerIsASoftDot)
{
	ended(0, 0, 0.0f, 1000.0f);
	vec_bro.assign(1, zero_bro);
	vec_bro[0].type = 3;
	vec_bro[0].x = -40.0f;
	top_view();
	plot_explosions();
	plot_weapons();
	glFinish();
	const int ground = grey_at(-80.0f, 60.0f);
	int lo = 0, hi = 0;
	grey_range(0.0f, 0.0f, 9.5f, &lo, &hi);
	EXPECT_LT(lo, ground / 4) << "burnt black where the mark is dense";
	EXPECT_LE(hi, ground + 1) << "never lighter than the ground";
	EXPECT_LT(grey_at(0.0f, 0.0f), ground / 4) << "densest at the point of impact";
	EXPECT_EQ(grey_at(8.5f, 8.5f), ground) << "the mark's image is clear at its corners";

	grey_range(-40.0f, 0.0f, 1.4f, &lo, &hi);
	// The image's colour fades with its alpha: blended over the ground by that alpha, its faint
	// rim would come out darker than the ground. A tracer is light and only brightens.
	EXPECT_GE(lo, ground) << "no dark rim round the tracer";
	EXPECT_GT(hi, ground + 60) << "a bright dot";
	EXPECT_EQ(grey_at(-41.3f, 1.3f), ground) << "the sprite's corners let the ground through";

	REF_expect_picture(reference("weapon_mark.png"), GL_read_picture(512 - 60, 384 - 60, 120, 120));
	REF_expect_picture(reference("weapon_tracer.png"),
	                   GL_read_picture((int)(512 - 40 * 5.12f) - 16, 384 - 16, 32, 32));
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
