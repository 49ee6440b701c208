// One generated house of the installation drawn alone on a real OpenGL context with its day
// texture and its lit twin, by day and at night, against reviewed reference pictures
// (tests/fixtures/render, VL_WRITE_REFERENCES=1 writes new ones: look at them before
// committing); at night its windows are lit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "obj_fixture.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/support/reference_picture.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_DRAW.h"

namespace {

const int kSize = 160;
// The loader the simulator uses, kept before the fixture puts its recording one in.
int (*const real_loader)(int, int, const std::string&) = obj_tex_loader;

class HouseGL : public ObjTest {
protected:
	void SetUp() override
	{
		ObjTest::SetUp();
		HL_set_paths(std::string(VL_INSTALL_DIR) + "/");  // the generated files: read, never written
		ASSERT_NE(SYS_CreateGLWindow("house", kSize, kSize, 32), nullptr);
		g_OGL_inited = 1;
		OGL_probe_and_report();
		// The second texture unit's coordinates, as the simulator's start-up finds them: the
		// lit twin is laid over the day texture on that unit.
		glMultiTexCoord2fARB_ptr = (vl_MultiTexCoord2f_fn)SYS_GLProcAddress("glMultiTexCoord2fARB");
		glMultiTexCoord2fvARB_ptr = (vl_MultiTexCoord2fv_fn)SYS_GLProcAddress("glMultiTexCoord2fvARB");
		GLint units = 1;
		glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
		ren.num_tex_units = units < 4 ? units : 4;
		if (!glActiveTextureARB_ptr)
			glActiveTextureARB_ptr = (vl_ActiveTexture_fn)SYS_GLProcAddress("glActiveTextureARB");
		OGL_reset_bind_cache();
		OGL_init_colors();
		OBJ_forget_state();
		obj_tex_loader = real_loader;
		mnw.tex_res = 4;  // textures at their full size
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ren.zoom_act = 1.0f;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
		stg.drawtexlites = 0;
		ren.lite_rat_on = 1.0f;  // the town's lights all on
		veh[0].cockpit_M = -1;
	}
	void TearDown() override
	{
		obj_tex_loader = real_loader;
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
		ObjTest::TearDown();
	}
	// The house seen from the south-west and a little above, lit by a sun of brightness sun.
	rgb_picture Draw(int M, int nite, float sun)
	{
		glViewport(0, 0, kSize, kSize);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(-9, 9, -5, 13, -100, 100);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glRotatef(20, 1, 0, 0);
		glRotatef(35, 0, 1, 0);
		const float amb[4] = {0.4f * sun, 0.4f * sun, 0.4f * sun, 1}, dif[4] = {0.7f * sun, 0.7f * sun, 0.65f * sun, 1};
		const float dir[4] = {-0.5f, 0.8f, 0.4f, 0};
		glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
		glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
		glLightfv(GL_LIGHT0, GL_POSITION, dir);
		// The drawing turns fog on: here it starts far beyond the house.
		glFogf(GL_FOG_START, 1.0e5f);
		glFogf(GL_FOG_END, 2.0e5f);
		glClearColor(0.4f, 0.6f, 0.9f, 1);
		glClearDepth(1.0);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		// At night the lit twin on the second unit adds to the day texture, as the scenery's
		// object pass sets it.
		if (glActiveTextureARB_ptr) {
			glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
			glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, nite ? GL_ADD : GL_MODULATE);
			glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
		}
		plot_build_obj(M, 0, 0, 0, 0, 0, 0, 0, nite, 1, 0);
		glFinish();
		rgb_picture p;
		p.w = p.h = kSize;
		std::vector<unsigned char> up((size_t)kSize * kSize * 3);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, kSize, kSize, GL_RGB, GL_UNSIGNED_BYTE, up.data());
		p.rgb.resize(up.size());
		for (int y = 0; y < kSize; y++)
			std::copy(up.begin() + (size_t)y * kSize * 3, up.begin() + (size_t)(y + 1) * kSize * 3,
			          p.rgb.begin() + (size_t)(kSize - 1 - y) * kSize * 3);
		return p;
	}
	// Warm bright pixels: lit windows.
	static int LitWindows(const rgb_picture& p)
	{
		int n = 0;
		for (size_t k = 0; k + 2 < p.rgb.size(); k += 3) n += p.rgb[k] > 120 && p.rgb[k] > p.rgb[k + 2] + 40;
		return n;
	}
};

TEST_F(HouseGL, AHouseByDayAndAtNightWithItsWindowsLit)
{
	int M = build_obs(0, 0, 0, 0, aut_path + "custom objects:house.obj", 8, 11);
	ASSERT_GE(M, 0);
	ASSERT_GE(vec_mod[(size_t)M].tex1, 500) << "no day texture";
	ASSERT_GE(vec_mod[(size_t)M].tex2, 500) << "no lit texture";
	rgb_picture day = Draw(M, 0, 1.0f);
	rgb_picture night = Draw(M, 1, 0.05f);
	const std::string dir = std::string(VL_SOURCE_DIR) + "/tests/fixtures/render/";
	REF_expect_picture(dir + "house_noon.png", day);
	REF_expect_picture(dir + "house_night.png", night);
	// At night the lit twin shows windows where by day there is only dark glass.
	EXPECT_GT(LitWindows(night), 20);
	EXPECT_GT(LitWindows(night), LitWindows(Draw(M, 0, 0.05f)) + 20);
}

}  // namespace
