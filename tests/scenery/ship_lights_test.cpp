// Vessel and platform night lights through the recording layer: how many there are, that each
// model's lights come on together at one threshold, where the point size changes, the glow
// squares under near glow lights, and the carrier's masthead lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "scenery/SHIP.h"
#include "scenery/SHIP_MODELS.h"

namespace {

const float DEG = 0.017453292f;

// The GL_POINTS batches of the recording, empty ones left out: their sizes in vertices.
std::vector<int> point_batches()
{
	std::vector<int> sizes;
	int n = 0, points = 0;
	for (auto& it : GLR_items()) {
		if (it.kind == GLR_BEGIN) n = 0, points = it.prim == GL_POINTS;
		if (it.kind == GLR_VERTEX) n++;
		if (it.kind == GLR_END && points && n > 0) sizes.push_back(n);
	}
	return sizes;
}

// Sprite quads and glow quads of a textured light batch: a glow quad is drawn before its
// light's sprite and lies flat (all its corners at one height in the light's frame).
void count_quads(int* sprites, int* glows)
{
	*sprites = *glows = 0;
	std::vector<glr_item> q;
	for (auto& it : GLR_items()) {
		if (it.kind == GLR_BEGIN) q.clear();
		if (it.kind == GLR_VERTEX) q.push_back(it);
		if (it.kind != GLR_END || q.size() != 4 || q[0].prim != GL_QUADS) continue;
		int flat = q[0].xyz[1] == q[1].xyz[1] && q[1].xyz[1] == q[2].xyz[1] && q[0].xyz[2] != q[2].xyz[2];
		(flat ? *glows : *sprites) += 1;
	}
}

class ShipLights : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int i = 0; i <= 360; i++) {
			lookup_sin[i] = sinf(i * DEG);
			lookup_cos[i] = cosf(i * DEG);
		}
		memcpy(saved_rand_, randrat, sizeof randrat);
		for (int i = 0; i < 10000; i++) randrat[i] = 0.05f + 0.9f * (float)((i * 7919) % 10000) / 10000.0f;
		saved_tex_ = stg.drawtexlites;
		ren.DL_carr = ren.DL_frig = ren.DL_opla = ren.DL_orig = 0;
		ren.zoom_act = 1.0f;
		memset(ren.view_xyz, 0, sizeof ren.view_xyz);
		for (int k = 0; k < 6; k++)
			env.boat_x[k] = env.boat_y[k] = env.boat_z[k] = env.boat_psi[k] = env.boat_the[k] = env.boat_phi[k] = 0;
		memset(atc.carr_dxyz, 0, sizeof atc.carr_dxyz);
		atc.carr_dxyz[0] = 1000;
		atc.carr_dxyz[1] = 70;
		build_a_carr();  // the carrier's light table
		SHIP_crane_tips();
		build_a_orig();  // the crane platform's boxes, which carry its corner lights
	}
	void TearDown() override
	{
		stg.drawtexlites = saved_tex_;
		ren.lite_rat_on = 0.0f;
		memcpy(randrat, saved_rand_, sizeof randrat);
	}
	int saved_tex_ = 0;
	float saved_rand_[10000];
};

TEST_F(ShipLights, EachModelsLightsComeOnTogetherAtOneThreshold)
{
	stg.drawtexlites = 0;  // plain points: one vertex a light
	float threshold = flt_seedrand(0, 1, 0);
	struct {
		const char* what;
		void (*draw)();
		int off, on;  // lights below and at the threshold
	} models[] = {
	    {"carrier", [] { draw_a_carr(0, 0); }, 7, 70},  // the landing aid stays lit by day
	    {"frigate", [] { draw_a_frig(0, 0); }, 0, 40},
	    {"three-legged platform", [] { draw_a_opla(0, 0, 0); }, 0, 34},
	    {"crane platform", [] { draw_a_orig(0, 0, 0); }, 0, 353},
	};
	for (auto& m : models)
		for (float lite : {0.0f, threshold - 0.001f, threshold, 1.0f}) {
			ren.lite_rat_on = lite;
			GLR_record_start();
			m.draw();
			GLR_record_stop();
			int n = 0;
			for (int b : point_batches()) n += b;
			EXPECT_EQ(n, lite < threshold ? m.off : m.on) << m.what << " at " << lite;
		}
}

TEST_F(ShipLights, PointSizesChangeOnlyBetweenGroupsOfLights)
{
	stg.drawtexlites = 0;
	ren.lite_rat_on = 1.0f;
	struct {
		const char* what;
		void (*draw)();
		std::vector<int> batches;
	} models[] = {
	    // helideck ring of size 1, corners of size 2, tower lights of size 1
	    {"three-legged platform", [] { draw_a_opla(0, 0, 0); }, {18, 4, 12}},
	    {"crane platform", [] { draw_a_orig(0, 0, 0); }, {353}},
	    // deck lights of size 1, the ball of size 3, the datum row of size 2
	    {"carrier", [] { draw_a_carr(0, 0); }, {63, 1, 6}},
	    {"frigate", [] { draw_a_frig(0, 0); }, {36, 4}},
	};
	for (auto& m : models) {
		GLR_record_start();
		m.draw();
		GLR_record_stop();
		EXPECT_EQ(point_batches(), m.batches) << m.what;
	}
}

TEST_F(ShipLights, GlowSquaresOnlyWithin387Metres)
{
	stg.drawtexlites = 1;
	ren.lite_rat_on = 1.0f;
	// The viewer straight out along +z from the helideck or helipad centre, at eye height.
	struct {
		const char* what;
		void (*draw)();
		float y, z;  // the glow lights' height and ring centre
		int glow_lights, all;
	} models[] = {
	    {"frigate", [] { draw_a_frig(0, 0); }, 8, 55, 40, 40},
	    {"three-legged platform", [] { draw_a_opla(0, 0, 0); }, 61, 65, 22, 34},
	    {"crane platform", [] { draw_a_orig(0, 0, 0); }, 98, 90, 18, 353},
	};
	for (auto& m : models)
		for (float d : {300.0f, 360.0f, 410.0f, 450.0f}) {
			ren.view_xyz[0] = 0;
			ren.view_xyz[1] = m.y;
			ren.view_xyz[2] = m.z + d;
			GLR_record_start();
			m.draw();
			GLR_record_stop();
			int sprites, glows;
			count_quads(&sprites, &glows);
			EXPECT_EQ(sprites, m.all) << m.what << " at " << d;
			// Every glow light lies within 16 m of the ring's centre.
			EXPECT_EQ(glows, d + 16 < 387 ? m.glow_lights : (d - 16 > 388 ? 0 : -1)) << m.what << " at " << d;
		}
}

TEST_F(ShipLights, CarrierDeckLightsAreSpritesWithoutGlow)
{
	stg.drawtexlites = 1;
	ren.lite_rat_on = 1.0f;
	ren.view_xyz[1] = 21;
	ren.view_xyz[2] = 100;  // on the deck
	GLR_record_start();
	draw_a_carr(0, 0);
	GLR_record_stop();
	int sprites, glows;
	count_quads(&sprites, &glows);
	EXPECT_EQ(sprites, 70);
	EXPECT_EQ(glows, 0);
}

TEST(CarrierModel, MastheadLinesAboveTheIsland)
{
	GLR_record_start();
	build_a_carr();
	GLR_record_stop();
	std::vector<glr_item> lines;
	for (auto& it : GLR_items())
		if (it.kind == GLR_VERTEX && it.prim == GL_LINES) lines.push_back(it);
	const float want[11][6] = {
	    {28, 51, 11, 28, 60, 11}, {25, 55, 11, 31, 55, 11}, {28, 55, 8, 28, 55, 14},
	    {18, 51, 11, 38, 51, 11}, {20, 50, 11, 36, 50, 11}, {28, 46, 11, 24, 50, 11},
	    {28, 46, 11, 32, 50, 11}, {28, 45, 1, 28, 45, 21},  {28, 44, 3, 28, 44, 19},
	    {28, 40, 11, 28, 44, 7},  {28, 40, 11, 28, 44, 15},
	};
	ASSERT_EQ(lines.size(), 22u);
	for (int l = 0; l < 11; l++)
		for (int e = 0; e < 2; e++) {
			const glr_item& v = lines[2 * l + e];
			for (int c = 0; c < 3; c++) EXPECT_FLOAT_EQ(v.xyz[c], want[l][3 * e + c]) << l << " " << e;
			EXPECT_FLOAT_EQ(v.n[1], 1.0f);
		}
}

}  // namespace
