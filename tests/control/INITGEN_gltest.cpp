// The start-up display lists on a real OpenGL context: thirteen distinct lists, and the balloon
// list draws its envelope, burner and basket where the geometry puts them, nothing above the
// crown or beside the envelope.
#include <gtest/gtest.h>

#include <set>

#include "control/INITGEN.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

namespace {

const int W = 120, H = 240;

// Whether anything was drawn at the point (x, y) metres of the balloon's side view.
bool drawn_at(float x, float y)
{
	// The view spans x -10..10 and y -20..20 across the window.
	int px = (int)((x + 10.0f) / 20.0f * W), py = (int)((y + 20.0f) / 40.0f * H);
	unsigned char c[4] = {0, 0, 0, 0};
	glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, c);
	return c[0] + c[1] + c[2] > 0;
}

TEST(StartupListsGL, BalloonDrawsItsPartsAndTheOtherListsExist)
{
	CON_set_conversions();
	ASSERT_NE(SYS_CreateGLWindow("display lists", W, H, 32), nullptr);
	OGL_reset_bind_cache();
	glBindTexture(GL_TEXTURE_2D, 0);
	glDisable(GL_TEXTURE_2D);
	glDisable(GL_LIGHTING);
	glEnable(GL_CULL_FACE);
	glColor3f(1, 1, 1);
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT);

	INITGEN_display_lists();
	std::set<int> ids = {ren.DL_balloon, ren.DL_vett0, ren.DL_vett1, ren.DL_vett2, ren.DL_vett3,
	                     ren.DL_vett4,   ren.DL_vett5, ren.DL_vett6, ren.DL_vett7, ren.DL_cop,
	                     ren.DL_fire,    ren.DL_tractor, ren.DL_boat};
	EXPECT_EQ(ids.size(), 13u);
	for (int id : ids) EXPECT_TRUE(glIsList((GLuint)id)) << id;

	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(-10, 10, -20, 20, -20, 20);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glViewport(0, 0, W, H);
	glCallList((GLuint)ren.DL_balloon);
	glFinish();

	struct Case {
		float x, y;
		bool drawn;
		const char* what;
	} cases[] = {
	    {0.0f, 0.0f, true, "envelope middle"},
	    {5.5f, 0.0f, true, "envelope near its widest"},
	    {0.0f, 6.0f, true, "just under the crown"},
	    {0.0f, 8.0f, false, "above the crown"},
	    {8.5f, 0.0f, false, "beside the envelope"},
	    {0.0f, -14.45f, true, "burner"},
	    {0.0f, -16.4f, true, "basket"},
	    {0.0f, -18.0f, false, "under the basket"},
	    {2.0f, -16.4f, false, "beside the basket"},
	};
	for (const Case& c : cases) EXPECT_EQ(drawn_at(c.x, c.y), c.drawn) << c.what;

	// The list leaves face culling on, as the scenery drawing expects.
	EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));

	for (int id : ids) glDeleteLists((GLuint)id, 1);
	SYS_DestroyGLWindow();
}

}  // namespace
