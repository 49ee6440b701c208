// Object models on a real OpenGL context: every level compiled into its day and night lists,
// the instance drawn where it stands, nothing beyond its last level, lights only at night.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "obj_fixture.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_DRAW.h"

namespace {

const int kSize = 100;  // window pixels; the view spans 100 m, so one pixel per metre

class ObjGL : public ObjTest {
protected:
	void SetUp() override
	{
		ObjTest::SetUp();
		ASSERT_NE(SYS_CreateGLWindow("objects", kSize, kSize, 32), nullptr);
		g_OGL_inited = 1;
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		OGL_init_colors();
		OBJ_forget_state();
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ren.zoom_act = 1.0f;
		ren.deg_per_mtr_x = ren.deg_per_mtr_z = 0.0f;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
		ren.lite_rat_on = 1.0f;
		stg.drawtexlites = 0;
		veh[0].cockpit_M = -1;
		for (int& v : ren.tex_vram) v = 0;
	}
	void TearDown() override
	{
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
		ObjTest::TearDown();
	}
	// A side view from +z: x from -50 to 50 m, y from -10 to 90 m, blue background.
	void Frame()
	{
		glViewport(0, 0, kSize, kSize);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(-50, 50, -10, 90, -1000, 1000);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glClearColor(0, 0, 1, 1);
		glClearDepth(1.0);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		glFogf(GL_FOG_DENSITY, 0.0f);
		glDisable(GL_CULL_FACE);
	}
	// 1 when the pixel at model (x, y) metres is not the background.
	static int Drawn(float x, float y)
	{
		unsigned char p[4];
		glReadPixels((int)(x + 50), (int)(y + 10), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return !(p[0] == 0 && p[1] == 0 && p[2] == 255);
	}
};

TEST_F(ObjGL, EveryLevelGetsBothListsAndTheStateIsKnownAfter)
{
	std::string path = WriteObj("Objects/two.obj",
	                            "I\n700\n\ntwo\nATTR_LOD 0 100\ntri\n0 0 0 0 0\n1 0 0 0 0\n0 1 0 0 0\n"
	                            "ATTR_LOD 100 1000\nquad_hard\n0 0 0 0 0\n0 0 1 0 0\n1 0 1 0 0\n1 0 0 0 0\nend\n");
	int M = build_obs(0, 0, 0, 0, path, 8, 12);
	ASSERT_GE(M, 0);
	ASSERT_EQ(vec_mod[(size_t)M].vec_lod.size(), 2u);
	for (const vec_lod_struct& l : vec_mod[(size_t)M].vec_lod) {
		EXPECT_TRUE(glIsList((GLuint)l.dl_day));
		EXPECT_TRUE(glIsList((GLuint)l.dl_nit));
		EXPECT_NE(l.dl_day, l.dl_nit);
	}
	EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
	EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
	EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
	EXPECT_FALSE(glIsEnabled(GL_BLEND));
	GLint unit = 0;
	glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
	EXPECT_EQ(unit, GL_TEXTURE0);
	// The first level's triangle went to the lists; only the hard quad stays for each frame.
	EXPECT_TRUE(vec_mod[(size_t)M].vec_lod[0].vec_act.empty());
	EXPECT_EQ(vec_mod[(size_t)M].vec_lod[1].vec_act.size(), 6u);
}

TEST_F(ObjGL, AnInstanceCoversItsBoxAndNothingBeyondItsLastLevel)
{
	// A block 40 m high: 24 m square.
	int M = build_obs(0, 0, 0, 40.0f, "block", 2, 12);
	ASSERT_GE(M, 0);
	Frame();
	GLint depth_before = 0;
	glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_before);
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
	EXPECT_TRUE(Drawn(0, 20));
	EXPECT_TRUE(Drawn(-10, 2));
	EXPECT_TRUE(Drawn(10, 38));
	EXPECT_FALSE(Drawn(-14, 20));
	EXPECT_FALSE(Drawn(14, 20));
	EXPECT_FALSE(Drawn(0, 43));
	// Turned by 45 degrees the box shows its diagonal, 34 m across.
	Frame();
	plot_build_obj(M, 0, 0, 0, 0, 45, 0, 0, 0, 1, 0);
	EXPECT_TRUE(Drawn(-15, 20));
	EXPECT_TRUE(Drawn(15, 20));
	EXPECT_FALSE(Drawn(-19, 20));

	// Beyond 10 km the only level ends: nothing is drawn and the matrix stack is as it was.
	Frame();
	ren.view_xyz[2] = 10001.0f;
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
	EXPECT_FALSE(Drawn(0, 20));
	GLint depth_after = 0;
	glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_after);
	EXPECT_EQ(depth_after, depth_before);
	// The user's own cockpit object is always at distance 0.
	veh[0].cockpit_M = M;
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
	EXPECT_TRUE(Drawn(0, 20));
}

TEST_F(ObjGL, LightsShowOnlyAtNightAndWhenTheirModelIsOn)
{
	std::string path = WriteObj("Objects/lamp.obj", "I\n700\n\nlamp\nlight\n0 30 0 10 10 10\nend\n");
	int M = build_obs(0, 0, 0, 0, path, 8, 12);
	ASSERT_GE(M, 0);
	Frame();
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
	EXPECT_FALSE(Drawn(0, 30));
	Frame();
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
	EXPECT_TRUE(Drawn(0, 30));
	// While the share of lights that are on stays below the model's own value, it stays dark.
	Frame();
	ren.lite_rat_on = -1.0f;
	plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
	EXPECT_FALSE(Drawn(0, 30));
}

TEST_F(ObjGL, DrawingAHardQuadReportsTheGroundUnderTheAircraft)
{
	std::string path = WriteObj("Objects/deck.obj",
	                            "I\n700\n\ndeck\nquad_hard\n-10 5 10 0 0\n-10 5 -10 0 0\n10 5 -10 0 0\n10 5 10 0 0\nend\n");
	int M = build_obs(0, 0, 0, 0, path, 8, 12);
	ASSERT_GE(M, 0);
	Frame();
	env.over_obs = 0;
	flt[0].dob_x = 1003.0;
	flt[0].dob_z = 2004.0;
	plot_build_obj(M, 0, 1000, 100, 2000, 0, 0, 0, 0, 1, 0);
	EXPECT_EQ(env.over_obs, 0);  // not asked to check
	plot_build_obj(M, 0, 1000, 100, 2000, 0, 0, 0, 0, 1, 1);
	EXPECT_EQ(env.over_obs, 1);
	EXPECT_FLOAT_EQ(env.obj_y_top, 105.0f);
}

TEST_F(ObjGL, ANetworkObjectOfTheFirstModelIsDrawn)
{
	// The first model built is model 0, a model like any other.
	int M = build_obs(0, 0, 0, 40.0f, "block", 2, 12);
	ASSERT_EQ(M, 0);
	ren.lite_rat_on = 0.0f;
	// An emptied table places no object, not even model 0 at the origin.
	NET_clear_objects();
	Frame();
	plot_OBJ7();
	EXPECT_FALSE(Drawn(0, 20));
	arr_obj7[5].model_index = M;
	Frame();
	plot_OBJ7();
	EXPECT_TRUE(Drawn(0, 20));
	NET_clear_objects();
}

// A small textured level goes out from the copy of its display commands, not from its list,
// and gives the very pixels and leaves the very state its list does; when what its list was
// compiled under has changed since (the colour its state changes set, the textures in use) or
// it colours its vertices by the lighting of the moment, it goes from its list.
TEST_F(ObjGL, SmallLevelsSentWithoutTheirListsGiveTheListsPicture)
{
	struct copy_case {
		const char* what;
		const char* body;                  // object file after its texture line
		std::function<void()> after_build;  // changes made once the lists are compiled
		int direct;                         // whether the copy is sent
	};
	const char* quads = "quad\n-20 0 0 0 0\n20 0 0 1 0\n20 40 0 1 1\n-20 40 0 0 1\n"
	                    "tri\n-30 50 0 0 0\n30 50 0 1 0\n0 80 0 0.5 1\nend\n";
	const copy_case cases[] = {
	    {"as compiled", quads, [] {}, 1},
	    {"night vision on since the compile", quads, [] { ren.night_vision_on = 1; }, 0},
	    {"day texture gone since the compile", quads, [] { ren.tex_vram[500] = 0; }, 0},
	    {"vertices coloured by the lighting", "line\n-20 10 0 10 0 0\n20 10 0 0 10 0\nend\n", [] {}, 0},
	};
	for (const copy_case& c : cases) {
		SCOPED_TRACE(c.what);
		vec_mod.clear();
		tex_ind = 0;
		ren.night_vision_on = 0;
		ren.tex_vram[500] = ren.tex_vram[501] = 1;
		// Distinct texels, sampled nearest.
		const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
		for (GLuint t : {500u, 501u}) {
			glBindTexture(GL_TEXTURE_2D, t);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
		}
		OGL_reset_bind_cache();
		std::string path = WriteObj("Objects/box.obj", std::string("I\n700\n\nbox\n") + c.body);
		int M = build_obs(0, 0, 0, 0, path, 8, 12);
		ASSERT_GE(M, 0);
		ASSERT_EQ(vec_mod[(size_t)M].tex1, 500);
		c.after_build();
		std::vector<unsigned char> pixels[2];
		std::vector<float> state[2];
		for (int direct = 0; direct <= 1; direct++) {
			OBJ_set_direct(direct);
			OBJ_direct_sent();
			Frame();
			plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
			EXPECT_EQ(OBJ_direct_sent(), direct && c.direct) << "direct " << direct;
			pixels[direct].resize(kSize * kSize * 4);
			glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels[direct].data());
			float colour[4];
			glGetFloatv(GL_CURRENT_COLOR, colour);
			state[direct].assign(colour, colour + 4);
			for (GLenum e : {GL_TEXTURE_2D, GL_LIGHTING, GL_BLEND, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_FOG})
				state[direct].push_back(glIsEnabled(e) ? 1.0f : 0.0f);
			state[direct].push_back((float)num_texes);
		}
		OBJ_set_direct(1);
		long drawn = 0;
		for (size_t i = 0; i < pixels[0].size(); i += 4) drawn += Drawn((float)(i / 4 % kSize) - 50, (float)(i / 4 / kSize) - 10);
		EXPECT_GT(drawn, 0);
		EXPECT_TRUE(pixels[0] == pixels[1]);
		EXPECT_EQ(state[0], state[1]);
	}
	ren.night_vision_on = 0;
}

}  // namespace
