// Roads, power lines and vehicles on a real OpenGL context, seen straight down: a highway
// running onto a bridge leaves no gap at the cross-section where they meet, pylons carry their
// wires from arm end to arm end, and at night a vehicle beyond 1,852 m shows its lights alone. (A program of its own: the scenery drawing tests stand in for the
// vector pass.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/fx_draw.h"
#include "scenery/CARS.h"
#include "scenery/SCN_VECTORS.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/scenery/gl_support/scenery_gl.h"

namespace {

const int CI = 200, CJ = 200;

int fixed_cell(float, float, int* i, int* j)
{
	*i = CI, *j = CJ;
	return 1;
}

vec_lin_struct rec(float x, float flag, float len)
{
	vec_lin_struct r = zero_lin;
	r.data[0] = r.data[3] = x;
	r.data[5] = 18.0f;
	r.data[6] = 90.0f;
	r.data[7] = len;
	r.data[8] = flag;
	r.data[10] = 1.0f;
	return r;
}

vec_lin_struct pylon(float x, float psi, float flag, int k)
{
	vec_lin_struct r = zero_lin;
	r.data[0] = x;
	r.data[6] = psi;
	r.data[8] = flag;
	r.data[9] = (float)CI, r.data[10] = (float)CJ, r.data[11] = (float)k;
	return r;
}

class VectorsGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		ASSERT_NO_FATAL_FAILURE(SCNGL_open_context("vectors_gl", &tmp));
		ren.num_tex_units = 1;
		ren.shadow_final_tex = 0;
		ren.current_alpha = 1.0f;
		ren.i1_plot = ren.i2_plot = CI, ren.j1_plot = ren.j2_plot = CJ;
		ter_inrange[CI][CJ] = 1;
		buc[CI][CJ] = buc_struct{};
		VEC_set_cell_finder(fixed_cell);
		stg.drawvectors = 1, stg.drawcars = 0, stg.drawtlines = 0;
		flt[0].i = flt[0].j = 0;
		con.nmtomtrs = 1852.0f;
		con.degtorad = 0.017453292f;
		for (int k = 0; k < 3; k++) col_rgb[0][k] = col_rgb[15][k] = 1.0f;
	}
	void TearDown() override
	{
		VEC_set_cell_finder(nullptr);
		buc[CI][CJ] = buc_struct{};
		ter_inrange[CI][CJ] = 0;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// Straight down over 200 m by 150 m around the origin, black below, the view 500 m up.
	void Frame()
	{
		glDisable(GL_LIGHTING);
		SCNGL_top_view(0.0f);
		ren.view_xyz[0] = 0, ren.view_xyz[1] = 500, ren.view_xyz[2] = 0;
		ren.final_psi = 0, ren.final_the = -90;
		glColor4f(1, 1, 1, 1);
		plot_vectors1();
		glFinish();
	}
	// Brightness 0 to 765 of the pixel over world (x, z).
	static int At(float x, float z)
	{
		int px = (int)((x + 100) / 200 * 1024), py = (int)((-z + 75) / 150 * 768);
		unsigned char p[3];
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(px, py, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
		return p[0] + p[1] + p[2];
	}
};

TEST_F(VectorsGL, AHighwayRunsOntoItsBridgeWithoutASeam)
{
	buc[CI][CJ].vec_roads = {rec(-80, 1.0f, 1.0f), rec(-40, 1.0f, 1.0f), rec(0, 2.0f, 1.0f), rec(40, 2.0f, 1.0f),
	                         rec(80, -999.0f, 1.0f)};
	Frame();
	for (float x = -75; x <= 75; x += 0.25f) EXPECT_GT(At(x, 9), 0) << "a gap at x " << x;
	// Nothing beyond the strip's ends or across its edges.
	EXPECT_EQ(At(-90, 9), 0);
	EXPECT_EQ(At(90, 9), 0);
	EXPECT_EQ(At(0, -5), 0);
	EXPECT_EQ(At(0, 25), 0);
}

TEST_F(VectorsGL, PylonsCarryFourWiresFromArmEndToArmEnd)
{
	// Two pylons 150 m apart along x, their arms across the line (along z).
	buc[CI][CJ].vec_power = {pylon(-75, 90, 1.0f, 1), pylon(75, 90, -999.0f, 0)};
	Frame();
	// The pylons' arms, 44 m long, across z at each foot.
	EXPECT_GT(At(-75, 20), 0);
	EXPECT_GT(At(75, -20), 0);
	// Wires run at 22 and 15.4 m either side of the line; none along the line itself.
	int wires = 0;
	for (float z : {-22.0f, -15.4f, 15.4f, 22.0f}) {
		int seen = 0;
		for (float dz = -0.3f; dz <= 0.3f; dz += 0.1f) seen = std::max(seen, At(0, z + dz));
		wires += seen > 0;
	}
	EXPECT_EQ(wires, 4);
	EXPECT_EQ(At(0, 0), 0);
	EXPECT_EQ(At(0, 40), 0);
}

TEST_F(VectorsGL, AtNightOnlyTheLightsOfAVehicleBeyond1852MetresShow)
{
	// The sports car's model compiled as the start-up compiles it.
	ren.DL_vett0 = (int)glGenLists(1);
	glNewList((GLuint)ren.DL_vett0, GL_COMPILE);
	init_a_car_geo(0);
	glEndList();
	// Two cars side by side, nose north, counted at 1,000 m and at 2,500 m from the view.
	vec_any_car.clear();
	for (float x : {-40.0f, 40.0f}) {
		any_car_struct c = zero_any_car;
		c.xyzpsidissqr[0] = x;
		c.xyzpsidissqr[4] = x < 0 ? 1000.0f * 1000.0f : 2500.0f * 2500.0f;
		c.lites = 1;
		c.blinker = 1;
		vec_any_car.push_back(c);
	}
	ren.car_size = 2;
	ren.lite_rat_on = 1.0f;
	ren.zoom_act = 1.0f;
	stg.drawtexlites = 0;
	Frame();
	plot_cars();
	glFinish();
	auto lit_pixels = [](float x0) {
		int n = 0;
		for (float x = x0 - 4; x <= x0 + 4; x += 0.2f)
			for (float z = -6; z <= 6; z += 0.2f) n += At(x, z) > 0;
		return n;
	};
	int near = lit_pixels(-40), far = lit_pixels(40);
	EXPECT_GT(near, 200) << "the near car's body";
	EXPECT_GT(far, 0) << "the far car's lights";
	EXPECT_LT(far, 40) << "the far car shows more than its lights";
	glDeleteLists((GLuint)ren.DL_vett0, 1);
	vec_any_car.clear();
	ren.car_size = 0;
}

}  // namespace
