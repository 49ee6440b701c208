// The scenery drawing on a real OpenGL context (Xvfb, software renderer): the plug-in phases the
// hooks raise and what a suppressed phase leaves out, the pavement reporting the ground under the
// aircraft, and airport lights seen from above (runway lights only at night, slope indicators
// always, red below their angle).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "scenery/APT_DRAW.h"
#include "scenery/APT_LITES.h"
#include "scenery/hl_scenery_hooks.h"
#include "tests/graphics/support/gfx_support.h"

namespace {

std::vector<int> phases;
int phase_answer[19];
int cus_calls = 0;

}  // namespace

int VLPDoDrawingHook(int phase)
{
	phases.push_back(phase);
	return phase >= 0 && phase < 19 ? phase_answer[phase] : 1;
}
void plot_cus_spec() { cus_calls++; }

namespace {

class SceneryGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("scenery_gl");
		mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
		mnw.col_res_now = 32;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_reset_bind_cache();
		for (int& a : phase_answer) a = 1;
		phases.clear();
		cus_calls = 0;
		con.planet_rad = 6378145.0f;
		con.degtorad = 0.017453292519943278f;
		con.radtodeg = 57.29577951308238f;
		con.nmtomtrs = 1852.0f;
		con.mtrstonm = 1.0f / 1852.0f;
		con.fttomtrs = 0.3048f;
		env.planet = 0;
		env.lat_sou = 33.0f, env.lon_wes = -118.0f;
		env.lo_x = env.lo_z = -100000, env.hi_x = env.hi_z = 100000;
		ren.ground_is_vis = 1;
		ren.zoom_act = 1.0f;
		ren.apt_lite_rat = 1.0f;
		ren.num_tex_units = 2;
		stg.drawobjects = 0;
		stg.drawtexlites = 0;
		atm.vis_rep = 30 * 1852.0f;
		atm.vis_ground = 50000;
		dis_fog_avail = 1;
		mnw.first_miss_cycle = 1;
		for (float& r : randrat) r = 0.9999f;  // every light at full brightness
		one_airport();
		APT_reset();
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// One airport at the region's origin: a runway 1000 m by 30 m along x, with its lights.
	void one_airport()
	{
		vec_apt.assign(1, vec_apt_struct{});
		vec_apt[0].apt_type = 1;
		vec_apt[0].inreg = 1;
		strcpy(vec_apt[0].apt_id, "TEST");
		vec_rwy_struct r{};
		memcpy(r.num_str, "09 ", 3);
		r.lat = 34.0f, r.lon = -116.5f;
		r.psi_true = 90.0f, r.len = 1000.0f, r.width = 30.0f, r.surf_tex = 162, r.roughness = 0.1f;
		vec_apt[0].rwy.push_back(r);
		vec_rwy_geo.assign(1, vec_rwy_geo_struct{});
		for (int s = 0; s < 2; s++) {
			vec_rwy_pol_struct p{};
			p.tex = 162;
			p.xyz[0][0] = p.xyz[1][0] = -500.0f + 1000.0f * (float)s;
			p.xyz[0][2] = -15.0f, p.xyz[1][2] = 15.0f;
			vec_rwy_geo[0].vec_rwy_pol.push_back(p);
		}
		apt_lcl_to_wrl[0] = 0;
		apt_lcl_max = 0;
		msc.loc_apt_wrl = 0, msc.loc_apt_lcl = 0;
		ren.x0_cone_ground = -10000, ren.z0_cone_ground = 10000;
		ren.x1_cone_ground = -10000, ren.z1_cone_ground = -10000;
		ren.x2_cone_ground = 10000, ren.z2_cone_ground = -10000;
		ren.x3_cone_ground = 10000, ren.z3_cone_ground = 10000;
	}
	// An orthographic view straight down over 200 m by 150 m around the origin.
	void top_view()
	{
		glViewport(0, 0, 1024, 768);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(-100, 100, -75, 75, -2000, 2000);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glRotatef(90, 1, 0, 0);
		// Fog as far away as the scene's fog would be for a clear day.
		glFogi(GL_FOG_MODE, GL_LINEAR);
		glFogf(GL_FOG_START, 50000.0f);
		glFogf(GL_FOG_END, 100000.0f);
		glClearColor(0, 0, 0, 1);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		ren.view_xyz[0] = 0, ren.view_xyz[1] = 500, ren.view_xyz[2] = 0;
		ren.local_y_vp = 0;
		ren.final_psi = 0, ren.final_the = -90;
	}
	// The brightest pixel around world (x, z) of the top view.
	void pixel_at(float x, float z, int rgb[3])
	{
		glFinish();
		int px = (int)((x + 100) / 200 * 1024), py = (int)((-z + 75) / 150 * 768);
		unsigned char buf[5 * 5 * 3];
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(px - 2, py - 2, 5, 5, GL_RGB, GL_UNSIGNED_BYTE, buf);
		rgb[0] = rgb[1] = rgb[2] = 0;
		for (int k = 0; k < 25; k++)
			if (buf[k * 3] + buf[k * 3 + 1] + buf[k * 3 + 2] > rgb[0] + rgb[1] + rgb[2])
				for (int c = 0; c < 3; c++) rgb[c] = buf[k * 3 + c];
	}
};

TEST_F(SceneryGL, HiddenGroundRaisesNoGroundPhasesAndSuppressedPhasesSkipTheirStages)
{
	ren.ground_is_vis = 0;
	APPLICATION_cover_terrain();
	EXPECT_TRUE(phases.empty());
	APPLICATION_fill_sky();
	EXPECT_EQ(phases, (std::vector<int>{10, 11}));

	ren.ground_is_vis = 1;
	phases.clear();
	phase_answer[8] = 0;
	APPLICATION_cover_terrain();
	EXPECT_EQ(phases, (std::vector<int>{4, 5, 8, 9}));
	EXPECT_EQ(cus_calls, 0);
	phase_answer[8] = 1;
	phases.clear();
	APPLICATION_cover_terrain();
	EXPECT_EQ(cus_calls, 1);

	// With the airport surfaces suppressed the sweep still publishes and phase 5 still comes.
	phases.clear();
	phase_answer[4] = 0;
	msc.loc_apt_wrl = -1;
	mnw.first_miss_cycle = 1;
	flt[0].dob_lat = 34.0, flt[0].dob_lon = -116.5;
	flt[0].dob_x = 0, flt[0].dob_y = 2, flt[0].dob_z = 0;
	env.over_obs = 0;
	plot_airports();
	EXPECT_EQ(phases, (std::vector<int>{4, 5}));
	EXPECT_EQ(msc.loc_apt_wrl, 0);
	EXPECT_EQ(env.over_obs, 0);  // nothing drawn, nothing reported

	phases.clear();
	phase_answer[10] = 0;
	plot_planes_ext();
	EXPECT_EQ(phases, (std::vector<int>{10, 11}));
}

TEST_F(SceneryGL, PavementReportsTheGroundUnderTheAircraft)
{
	top_view();
	struct {
		float x, z;
		int over;
	} cases[] = {{0, 0, 1}, {480, 10, 1}, {0, 20, 0}, {520, 0, 0}};
	for (auto& c : cases) {
		env.over_obs = 0;
		env.rwy_wrl_over = -999;
		env.surf_tex = 49;
		flt[0].dob_x = c.x, flt[0].dob_y = 2, flt[0].dob_z = c.z;
		plot_airports();
		EXPECT_EQ(env.over_obs, c.over) << c.x << "," << c.z;
		if (c.over) {
			EXPECT_NEAR(env.obj_y_top, 0.0f, 0.05f);
			EXPECT_EQ(env.surf_tex, 162);
			EXPECT_EQ(env.rwy_wrl_over, 0);
			EXPECT_FLOAT_EQ(env.roughness, 0.1f);
		} else {
			EXPECT_EQ(env.surf_tex, 49);
		}
	}
	// The pavement itself covers the runway and nothing beside it.
	int on[3], off[3];
	pixel_at(0, 0, on);
	pixel_at(0, 40, off);
	EXPECT_GT(on[0] + on[1] + on[2], 30);
	EXPECT_EQ(off[0] + off[1] + off[2], 0);
}

TEST_F(SceneryGL, RunwayLightsOnlyAtNightSlopeIndicatorsAlwaysRedBelowTheirAngle)
{
	vec_rwy_geo[0].vec_apt_lit = {{43, {-40, 1, 0}}, {75, {40, 1, 0}}};
	apt_inrange[0] = 1;
	for (int night = 0; night < 2; night++) {
		top_view();
		ren.lite_rat_on = (float)night;
		APT_lites();
		int edge[3], papi[3];
		pixel_at(-40, 0, edge);
		pixel_at(40, 0, papi);
		if (night) {
			EXPECT_GT(edge[0], 60);
		} else {
			EXPECT_EQ(edge[0] + edge[1] + edge[2], 0);
		}
		EXPECT_GT(papi[0], 60) << "night " << night;
		EXPECT_GT(papi[1], 60) << "seen from high above: white";
	}
	// From low on the approach the slope indicator turns red.
	top_view();
	ren.view_xyz[0] = 1040, ren.view_xyz[1] = 11, ren.view_xyz[2] = 0;
	ren.lite_rat_on = 0;
	APT_lites();
	int papi[3];
	pixel_at(40, 0, papi);
	EXPECT_GT(papi[0], 60);
	EXPECT_LT(papi[1], 20);
	// Lights seen only from the far end are hidden when looking along the runway heading.
	vec_rwy_geo[0].vec_apt_lit = {{2043, {-40, 1, 0}}};
	top_view();
	ren.final_psi = 90;  // looking along the runway's heading
	ren.lite_rat_on = 1;
	APT_lites();
	int far_only[3];
	pixel_at(-40, 0, far_only);
	EXPECT_EQ(far_only[0] + far_only[1] + far_only[2], 0);
	top_view();
	ren.final_psi = 270;  // turned round: now it shows
	APT_lites();
	pixel_at(-40, 0, far_only);
	EXPECT_GT(far_only[0], 60);
}

}  // namespace
