// The plug-in graphics-state callback on a real context (Xvfb): each request leaves OpenGL in
// the state asked for, read back with glIsEnabled, and texture units follow the hardware's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "host/VLCallbacks.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

// Each test gets its own window, context and temporary folder. The helpers ask OpenGL itself, so a
// request that only updated the program's own variables would fail.
class GraphicsState : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("vlstate");
		app_path = tmp;
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		// Unit selection as the start-up probe finds it.
		glActiveTextureARB_ptr = (vl_ActiveTexture_fn)SYS_GLProcAddress("glActiveTextureARB");
	}
	void TearDown() override
	{
		// The pointer is a global that outlives the fixture, so it is cleared along with the
		// context it was looked up in.
		glActiveTextureARB_ptr = nullptr;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// One digit per capability in list order, then the depth write mask, which glIsEnabled does
	// not cover. The GL_TEXTURE_2D digit speaks only for the active unit.
	std::string state()
	{
		std::string s;
		for (GLenum cap : {GL_FOG, GL_TEXTURE_2D, GL_LIGHTING, GL_LIGHT0, GL_ALPHA_TEST, GL_BLEND,
		                   GL_DEPTH_TEST})
			s += glIsEnabled(cap) ? '1' : '0';
		GLboolean mask = GL_FALSE;
		glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
		return s + (mask ? '1' : '0');
	}
	// The GL_TEXTURE_2D switch is kept per unit, so unit u has to be selected before asking; unit
	// 0 is selected again afterwards.
	int unit_enabled(int u)
	{
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
		int on = glIsEnabled(GL_TEXTURE_2D);
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
		return on;
	}
};

}  // namespace

TEST_F(GraphicsState, EachRequestLeavesTheStateAskedFor)
{
	ASSERT_NE(glActiveTextureARB_ptr, nullptr);
	ren.num_tex_units = 4;
	// Seven arguments give eight digits because lit drives both lighting and light0. Rows share
	// one context, so each starts from the state the previous row left; the repeated first row
	// asks for no change.
	struct {
		int fog, tex, lit, alpha, blend, depth, mask;
		const char* want;  // fog tex lighting light0 alpha blend depth mask
	} cases[] = {
	    {0, 0, 0, 0, 0, 0, 0, "00000000"}, {0, 0, 0, 0, 0, 0, 0, "00000000"},
	    {1, 1, 1, 1, 1, 1, 1, "11111111"}, {0, 1, 0, 0, 1, 1, 0, "01000110"},
	    {0, 0, 0, 1, 0, 0, 1, "00001001"}, {1, 2, 0, 0, 0, 1, 1, "11000011"},
	};
	for (const auto& c : cases) {
		VLSetGraphicsState(c.fog, c.tex, c.lit, c.alpha, c.blend, c.depth, c.mask);
		EXPECT_EQ(state(), c.want) << c.fog << c.tex << c.lit << c.alpha << c.blend << c.depth << c.mask;
	}
}

TEST_F(GraphicsState, TextureUnitsFollowTheHardware)
{
	ASSERT_NE(glActiveTextureARB_ptr, nullptr);
	ren.num_tex_units = 2;
	VLSetGraphicsState(0, 0, 0, 0, 0, 0, 1);
	VLSetGraphicsState(0, 4, 0, 0, 0, 0, 1);
	EXPECT_EQ(num_texes, 2) << "4 asked of 2 units";
	EXPECT_TRUE(unit_enabled(0) && unit_enabled(1));
	// With four units, 3 is no longer cut down, so the drop to 1 has units 1 and 2 to turn off.
	ren.num_tex_units = 4;
	VLSetGraphicsState(0, 3, 0, 0, 0, 0, 1);
	VLSetGraphicsState(0, 1, 0, 0, 0, 0, 1);
	EXPECT_EQ(num_texes, 1);
	EXPECT_TRUE(unit_enabled(0));
	EXPECT_FALSE(unit_enabled(1) || unit_enabled(2)) << "3 to 1 turns units 1 and 2 off";
	GLint active = 0;
	glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
	EXPECT_EQ(active, (GLint)GL_TEXTURE0_ARB);
}
