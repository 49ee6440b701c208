// The scenery drawing on a real OpenGL context (Xvfb, software renderer): the plug-in phases the
// hooks raise and what a suppressed phase leaves out, the pavement reporting the ground under the
// aircraft, airport lights seen from above (runway lights only at night, slope indicators
// always, red below their angle), and pavement rows seen edge-on left out without changing the
// rows that are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "plugins/VLPluginGlue.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "scenery/APT_DRAW.h"
#include "scenery/APT_LITES.h"
#include "scenery/APT_RWY.h"
#include "scenery/hl_scenery_hooks.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/scenery/gl_support/scenery_gl.h"

namespace {

std::vector<int> phases;
int phase_answer[19];
int cus_calls = 0;
int vector_passes = 0;

}  // namespace

// The plug-in manager's drawing entry, scripted: records and answers.
static int scripted_phase(int phase)
{
	phases.push_back(phase);
	return phase >= 0 && phase < 19 ? phase_answer[phase] : 1;
}
void plot_cus_spec() { cus_calls++; }
void plot_vectors1() { vector_passes++; }

namespace {

class SceneryGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		ASSERT_NO_FATAL_FAILURE(SCNGL_open_context("scenery_gl", &tmp));
		// The units the pavement stacks (skid marks, landing light, shadows) are real units,
		// as the simulator's start-up gives them.
		glMultiTexCoord2fARB_ptr = (vl_MultiTexCoord2f_fn)SYS_GLProcAddress("glMultiTexCoord2fARB");
		glMultiTexCoord2fvARB_ptr = (vl_MultiTexCoord2fv_fn)SYS_GLProcAddress("glMultiTexCoord2fvARB");
		glActiveTextureARB_ptr = (vl_ActiveTexture_fn)SYS_GLProcAddress("glActiveTextureARB");
		for (int& a : phase_answer) a = 1;
		vlp_entries.drawing = scripted_phase;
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
		RWY_forget_mean_images();  // the tests put their own pictures into the runway names
		APT_reset();
	}
	void TearDown() override
	{
		vlp_entries.drawing = nullptr;
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
		glMultiTexCoord2fARB_ptr = nullptr;
		glMultiTexCoord2fvARB_ptr = nullptr;
		glActiveTextureARB_ptr = nullptr;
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
		SCNGL_top_view(0.0f);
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

namespace {

// The camera 3 m above the ground looking along +x, in a 4:3 window.
void look_along_x_from_3m()
{
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glFrustum(-0.5, 0.5, -0.375, 0.375, 0.5, 20000);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glRotatef(90, 0, 1, 0);
	glTranslatef(0, -3, 0);
}

// A black window with a cleared depth buffer and the fog beyond anything the views show.
void clear_without_fog()
{
	glClearColor(0, 0, 0, 1);
	glDepthMask(GL_TRUE);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glFogf(GL_FOG_START, 50000.0f);
	glFogf(GL_FOG_END, 100000.0f);
}

// The 1024 x 768 window's pixels once drawing is done, rows from the bottom, RGB.
std::vector<unsigned char> window_rgb()
{
	glFinish();
	std::vector<unsigned char> px((size_t)1024 * 768 * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, px.data());
	return px;
}

}  // namespace

// Thickness in window pixels of quads in the top view (5.12 pixels a metre) and in a view from
// the ground.
TEST_F(SceneryGL, RowThicknessInTheWindow)
{
	top_view();
	RWY_window_read();
	struct {
		float q[4][3];
		float px;
	} cases[] = {
	    {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 51.2f},   // flat square
	    {{{0, 0, 0}, {40, 0, 0}, {40, 0, 2}, {0, 0, 2}}, 10.24f},    // long strip: its width
	    {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0.0f},     // upright: seen edge-on
	    {{{5, 0, 5}, {5, 0, 5}, {5, 0, 5}, {5, 0, 5}}, 0.0f},         // a point
	};
	for (auto& c : cases) EXPECT_NEAR(RWY_quad_thickness(c.q[0], c.q[1], c.q[2], c.q[3]), c.px, 0.01f) << c.px;
	// From 3 m above the ground looking along +x: a row reaching behind the eye always shows.
	look_along_x_from_3m();
	RWY_window_read();
	const float behind[4][3] = {{-10, 0, -30}, {-10, 0, 30}, {10, 0, 30}, {10, 0, -30}};
	EXPECT_GT(RWY_quad_thickness(behind[0], behind[1], behind[2], behind[3]), 1000.0f);
	EXPECT_EQ(RWY_row_shows(behind[0], behind[1], behind[2], behind[3]), 1);
	const float far_row[4][3] = {{3000, 0, -30}, {3000, 0, 30}, {3060, 0, 30}, {3060, 0, -30}};
	EXPECT_LT(RWY_quad_thickness(far_row[0], far_row[1], far_row[2], far_row[3]), RWY_THIN_PX);
	EXPECT_EQ(RWY_row_shows(far_row[0], far_row[1], far_row[2], far_row[3]), 0);
}

// A runway of nearly 5 km seen from 3 m above its first end: short and far rows project
// thinner than the limit and are left out; every pixel outside the window rows those rows
// project to is the same as with every row drawn (the strip restarts keep the texture mapping
// of the rows that show).
TEST_F(SceneryGL, EdgeOnRowsAreLeftOutAndTheRestDrawsAsBefore)
{
	// A checkered pavement with its mipmaps, so a shifted mapping would show.
	const int N = 64;
	std::vector<unsigned char> img((size_t)N * N * 3);
	for (int j = 0; j < N; j++)
		for (int i = 0; i < N; i++)
			for (int c = 0; c < 3; c++) img[((size_t)j * N + i) * 3 + c] = ((i / 8 + j / 8) % 2) ? 230 : 40 + 60 * c;
	glBindTexture(GL_TEXTURE_2D, 162);
	glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, N, N, 0, GL_RGB, GL_UNSIGNED_BYTE, img.data());
	glBindTexture(GL_TEXTURE_2D, 0);
	OGL_reset_bind_cache();

	// Rows of 60 m with a row of 2 cm after every second (as the short marking rows): from 60 m
	// on the short rows are too thin while the long rows beyond them still show, so the strip
	// restarts after each left-out row.
	std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[0].vec_rwy_pol;
	pol.clear();
	float x = 0.0f;
	for (int s = 0; s <= 120; s++) {
		vec_rwy_pol_struct p{};
		p.tex = 162;
		p.xyz[0][0] = p.xyz[1][0] = x;
		p.xyz[0][2] = -30.0f, p.xyz[1][2] = 30.0f;
		pol.push_back(p);
		x += s % 3 == 2 ? 0.02f : 60.0f;
	}
	vec_apt[0].rwy[0].len = 4800.0f, vec_apt[0].rwy[0].width = 60.0f;
	auto draw = [&](int cull) {
		glViewport(0, 0, 1024, 768);
		look_along_x_from_3m();
		clear_without_fog();
		RWY_set_thin_cull(cull);
		plot_runway_static(0, 0, 0, 1);
		RWY_set_thin_cull(1);
		return window_rgb();
	};
	std::vector<unsigned char> full = draw(0), culled = draw(1);

	// The window rows the left-out rows project to, and whether a row that shows follows one.
	RWY_window_read();
	int thin = 0, restarts = 0;
	std::vector<char> band(768, 0);
	double m[16], pr[16];
	glGetDoublev(GL_MODELVIEW_MATRIX, m);
	glGetDoublev(GL_PROJECTION_MATRIX, pr);
	for (size_t s = 0; s + 1 < pol.size(); s++) {
		const float* q[4] = {pol[s].xyz[0], pol[s].xyz[1], pol[s + 1].xyz[1], pol[s + 1].xyz[0]};
		if (RWY_row_shows(q[0], q[1], q[2], q[3])) {
			if (s > 0 && thin > 0) {
				const float* b[4] = {pol[s - 1].xyz[0], pol[s - 1].xyz[1], pol[s].xyz[1], pol[s].xyz[0]};
				restarts += !RWY_row_shows(b[0], b[1], b[2], b[3]);
			}
			continue;
		}
		thin++;
		double y_lo = 1e9, y_hi = -1e9;
		for (const float* v : q) {
			double e[4], c[4];
			for (int r = 0; r < 4; r++) e[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r];
			for (int r = 0; r < 4; r++) c[r] = pr[r] * e[0] + pr[4 + r] * e[1] + pr[8 + r] * e[2] + pr[12 + r] * e[3];
			double y = 384.0 * (c[1] / c[3] + 1.0);
			y_lo = std::min(y_lo, y), y_hi = std::max(y_hi, y);
		}
		for (int y = std::max(0, (int)std::floor(y_lo) - 1); y <= std::min(767, (int)std::ceil(y_hi) + 1); y++) band[y] = 1;
	}
	ASSERT_GT(thin, 10) << "the view must hold rows thinner than the limit";
	ASSERT_LT(thin, 110);
	ASSERT_GT(restarts, 5);

	int lit = 0, differ = 0, outside_band = 0;
	for (int y = 0; y < 768; y++)
		for (int x = 0; x < 1024; x++) {
			size_t k = ((size_t)y * 1024 + x) * 3;
			if (full[k] + full[k + 1] + full[k + 2] > 0) lit++;
			if (full[k] == culled[k] && full[k + 1] == culled[k + 1] && full[k + 2] == culled[k + 2]) continue;
			differ++;
			if (!band[y]) outside_band++;
		}
	EXPECT_GT(lit, 20000);
	EXPECT_EQ(outside_band, 0);
	EXPECT_LE(differ, 1024) << "at most about a window row at the horizon";
}

}  // namespace

namespace {

// A runway picture of 128 x 128 texels as the generated ones are drawn: speckled pavement, edge
// stripes, bars along the runway and a line across it, with its mipmaps and the filter the
// pavement images get (the largest anisotropy the driver offers).
void runway_picture(int id)
{
	const int N = 128;
	std::vector<unsigned char> img((size_t)N * N * 3);
	unsigned h = 12345u;
	for (int j = 0; j < N; j++)
		for (int i = 0; i < N; i++) {
			h = h * 1103515245u + 12345u;
			int g = 60 + (int)((h >> 16) % 30);
			if ((i >= 2 && i < 5) || (i >= N - 5 && i < N - 2)) g = 235;  // edge stripes
			if (j < 6 && i > 6 && i < N - 6) g = 235;                       // line across
			if (i > 20 && i < 40 && j > 10 && j < 110) g = 235;              // a bar along
			for (int c = 0; c < 3; c++) img[((size_t)j * N + i) * 3 + c] = (unsigned char)(c == 2 ? g * 9 / 10 : g);
		}
	glBindTexture(GL_TEXTURE_2D, id);
	glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
	GLfloat iso = 1.0f;
	glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
	glGetError();  // no anisotropic filtering: the rows still draw, without it
	if (iso >= 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, iso);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, N, N, 0, GL_RGB, GL_UNSIGNED_BYTE, img.data());
	glBindTexture(GL_TEXTURE_2D, 0);
	ren.tex_dx_tot[id] = ren.tex_dy_tot[id] = (float)N;
	OGL_reset_bind_cache();
}

// Looks along the runway from 3 m above its first end, rolled and turned by the degrees given.
void look_down_the_runway(float roll, float yaw)
{
	glViewport(0, 0, 1024, 768);
	look_along_x_from_3m();
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glRotatef(roll, 0, 0, 1);
	glRotatef(90 + yaw, 0, 1, 0);
	glTranslatef(0, -3, 0);
}

// The window's pixels of the runway (shoulders drawn or not) under full light from every side,
// so the pavement's pixels span the whole range, drawn with its texture steps shortened or full.
// The far rows are drawn with the image itself unless mean is 1 (the averaged image where the
// rows average their repeats).
std::vector<unsigned char> runway_with_steps(float roll, float yaw, int shorten, int shoulders, int mean = 0)
{
	look_down_the_runway(roll, yaw);
	clear_without_fog();
	const GLfloat white[4] = {1, 1, 1, 1};
	glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
	glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
	RWY_set_t_scale(shorten);
	RWY_set_mean_rows(mean);
	plot_runway_static(0, 0, 0, shoulders);
	RWY_set_t_scale(1);
	RWY_set_mean_rows(1);
	return window_rgb();
}

// A runway of 3 km by 60 m with its shoulders, in rows of 55 m of the pavement picture 162, drawn
// with the pavement layer alone; its cross-sections.
std::vector<vec_rwy_pol_struct>& long_runway_with_shoulders()
{
	std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[0].vec_rwy_pol;
	pol.clear();
	for (int s = 0; s <= 55; s++) {
		vec_rwy_pol_struct p{};
		p.tex = 162;
		p.xyz[0][0] = p.xyz[1][0] = 55.0f * (float)s;
		p.xyz[0][2] = -30.0f, p.xyz[1][2] = 30.0f;
		pol.push_back(p);
	}
	vec_rwy_struct& r = vec_apt[0].rwy[0];
	r.len = 3025.0f, r.width = 60.0f, r.shoulder = 1;
	ren.num_tex_units = 1;  // the pavement layer alone
	ren.plot_lan_litemap = 0;
	ren.shadow_final_tex = 0;
	return pol;
}

// Expects the shortened steps' picture within two levels of the full steps' one, everywhere, and
// enough of the window lit for that to say something.
void expect_within_two_levels(const std::vector<unsigned char>& full, const std::vector<unsigned char>& shortened,
                              const char* view)
{
	int lit = 0, worst = 0, off = 0;
	for (size_t k = 0; k < full.size(); k++) {
		lit += full[k] > 0;
		int d = std::abs((int)full[k] - (int)shortened[k]);
		worst = std::max(worst, d);
		off += d > 2;
	}
	EXPECT_GT(lit, 20000) << view;
	EXPECT_LE(worst, 2) << view;
	EXPECT_EQ(off, 0) << view;
}

}  // namespace

// A runway of 4.8 km in rows of 30 m (one repeat of its picture each), seen from 3 m above its
// first end: the far rows span many repeats within a pixel and are drawn with a shorter step.
// Seen level, every pixel stays within two levels of the drawing with the full steps. Slightly
// rolled or turned, the rows' texture steps reach into the window's x axis and set the level of
// detail, so the rows keep their full steps.
TEST_F(SceneryGL, FarRowsWithAShorterTextureStepKeepTheirPixels)
{
	runway_picture(162);
	std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[0].vec_rwy_pol;
	pol.clear();
	for (int s = 0; s <= 160; s++) {
		vec_rwy_pol_struct p{};
		p.tex = 162;
		p.xyz[0][0] = p.xyz[1][0] = 30.0f * (float)s;
		p.xyz[0][2] = -30.0f, p.xyz[1][2] = 30.0f;
		pol.push_back(p);
	}
	vec_apt[0].rwy[0].len = 4800.0f, vec_apt[0].rwy[0].width = 60.0f;
	ren.plot_lan_litemap = 0;
	ren.shadow_final_tex = 0;
	struct {
		const char* name;
		float roll, yaw;  // degrees
		int shortened;    // 1: rows must be drawn shortened in this view
	} views[] = {{"level", 0.0f, 0.0f, 1}, {"rolled 0.3 degrees", 0.3f, 0.0f, 0}, {"turned 20 degrees", 0.0f, 20.0f, 0}};
	for (auto& v : views) {
		std::vector<unsigned char> full = runway_with_steps(v.roll, v.yaw, 0, 0);
		std::vector<unsigned char> shortened = runway_with_steps(v.roll, v.yaw, 1, 0);

		// The rows the view draws with a shorter step (texture coordinates as the plan gives
		// them: s across, one repeat along each row).
		look_down_the_runway(v.roll, v.yaw);
		RWY_window_read();
		int short_rows = 0;
		for (size_t s = 0; s + 1 < pol.size(); s++) {
			const float* q[4] = {pol[s].xyz[1], pol[s].xyz[0], pol[s + 1].xyz[0], pol[s + 1].xyz[1]};
			const float st[4][2] = {{1, (float)s}, {0, (float)s}, {0, (float)s + 1}, {1, (float)s + 1}};
			if (RWY_row_shows(q[0], q[1], q[2], q[3]) && RWY_t_scale(q[0], q[1], q[2], q[3], st[0], st[1], st[2], st[3], 128, 128) < 1.0f)
				short_rows++;
		}
		if (v.shortened) EXPECT_GT(short_rows, 4) << v.name;
		else EXPECT_EQ(short_rows, 0) << v.name;
		expect_within_two_levels(full, shortened, v.name);
	}
}


namespace {

// A shoulder picture of n x n texels as the generated ones: speckled pavement crossed by
// diagonal yellow stripes (rising to the right on the left shoulder, to the left on the right
// one) and a line across, with its mipmaps and the pavement's filter.
void shoulder_picture(int id, int n, bool left)
{
	std::vector<unsigned char> img((size_t)n * n * 3);
	unsigned h = 777u;
	for (int j = 0; j < n; j++)
		for (int i = 0; i < n; i++) {
			h = h * 1103515245u + 12345u;
			int g = 70 + (int)((h >> 16) % 40);
			unsigned char rgb[3] = {(unsigned char)g, (unsigned char)g, (unsigned char)(g * 9 / 10)};
			int d = left ? i + j : i - j + 4 * n;
			if (d % (n / 4) < n / 24 + 1) rgb[0] = 242, rgb[1] = 199, rgb[2] = 25;
			if (j < n / 16 + 1) rgb[0] = rgb[1] = rgb[2] = 235;  // a line across
			for (int c = 0; c < 3; c++) img[((size_t)j * n + i) * 3 + c] = rgb[c];
		}
	glBindTexture(GL_TEXTURE_2D, id);
	glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	GLfloat iso = 1.0f;
	glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
	glGetError();
	if (iso >= 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, iso);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, n, n, 0, GL_RGB, GL_UNSIGNED_BYTE, img.data());
	glBindTexture(GL_TEXTURE_2D, 0);
	ren.tex_dx_tot[id] = ren.tex_dy_tot[id] = (float)n;
	OGL_reset_bind_cache();
}

}  // namespace

// A runway of 3 km by 60 m with its shoulders, in rows of 55 m, seen from 3 m above its first
// end. The shoulders' rows run nearly level in the window, so a far shoulder pixel sweeps across
// its picture as well as along it; their far rows are still drawn with a shorter step where the
// pixel keeps crossing many repeats per width it sweeps. Every pixel stays within two levels of
// the drawing with the full steps, for the pictures at the installed size and at full size,
// seen level, rolled or turned off the runway's line.
TEST_F(SceneryGL, FarShoulderRowsWithAShorterTextureStepKeepTheirPixels)
{
	std::vector<vec_rwy_pol_struct>& pol = long_runway_with_shoulders();
	struct {
		const char* name;
		int texels;
		float roll, yaw;  // degrees
	} views[] = {{"installed size, level", 32, 0.0f, 0.0f}, {"full size, level", 128, 0.0f, 0.0f},
	             {"installed size, rolled 0.3 degrees", 32, 0.3f, 0.0f}, {"installed size, turned 3 degrees", 32, 0.0f, 3.0f}};
	for (auto& v : views) {
		runway_picture(162);
		shoulder_picture(158, v.texels, true);
		shoulder_picture(160, v.texels, false);
		std::vector<unsigned char> full = runway_with_steps(v.roll, v.yaw, 0, 1);
		std::vector<unsigned char> shortened = runway_with_steps(v.roll, v.yaw, 1, 1);

		// The left shoulder's rows drawn with a shorter step: s across the shoulder, one repeat
		// along each row.
		look_down_the_runway(v.roll, v.yaw);
		RWY_window_read();
		int short_rows = 0;
		for (size_t s = 0; s + 1 < pol.size(); s++) {
			float a0[3] = {pol[s].xyz[0][0], 0, -30}, b0[3] = {pol[s].xyz[0][0], 0, -45};
			float a1[3] = {pol[s + 1].xyz[0][0], 0, -30}, b1[3] = {pol[s + 1].xyz[0][0], 0, -45};
			const float st[4][2] = {{0, (float)s}, {1, (float)s}, {1, (float)s + 1}, {0, (float)s + 1}};
			float n = (float)v.texels;
			if (RWY_row_shows(a0, b0, b1, a1) && RWY_t_scale(a0, b0, b1, a1, st[0], st[1], st[2], st[3], n, n) < 1.0f)
				short_rows++;
		}
		if (v.roll == 0.0f && v.yaw == 0.0f) {
			EXPECT_GT(short_rows, 3) << v.name;
		}
		expect_within_two_levels(full, shortened, v.name);
	}
}


// The 3 km runway with its shoulders, in rows of 55 m, seen from 3 m above its first end: the far
// rows, whose pixels each span two repeats of their pictures or more, are drawn with their
// pictures averaged along the rows. The picture stays that of the pictures themselves but for a
// few hundred channels of the far rows, for pictures filtered with and without levels, at the
// installed size and at full size, seen level, rolled or turned off the runway's line.
TEST_F(SceneryGL, FarRowsDrawnWithTheirAveragedPicturesKeepTheirPixels)
{
	std::vector<vec_rwy_pol_struct>& pol = long_runway_with_shoulders();
	struct {
		const char* name;
		int texels, levels;  // picture size; filtered through its levels or, as installed, not
		float roll, yaw;     // degrees
	} views[] = {{"installed, level", 32, 0, 0.0f, 0.0f},
	             {"installed, rolled 0.3 degrees", 32, 0, 0.3f, 0.0f},
	             {"installed, turned 3 degrees", 32, 0, 0.0f, 3.0f},
	             {"full size with levels, level", 128, 1, 0.0f, 0.0f},
	             {"installed size with levels, rolled 0.3 degrees", 32, 1, 0.3f, 0.0f}};
	for (auto& v : views) {
		runway_picture(162);
		shoulder_picture(158, v.texels, true);
		shoulder_picture(160, v.texels, false);
		for (int id : {162, 158, 160}) {
			glBindTexture(GL_TEXTURE_2D, id);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, v.levels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
		}
		glBindTexture(GL_TEXTURE_2D, 0);
		OGL_reset_bind_cache();
		RWY_forget_mean_images();
		std::vector<unsigned char> own = runway_with_steps(v.roll, v.yaw, 1, 1, 0);
		std::vector<unsigned char> mean = runway_with_steps(v.roll, v.yaw, 1, 1, 1);

		look_down_the_runway(v.roll, v.yaw);
		RWY_window_read();
		int mean_rows = 0;
		for (size_t s = 0; s + 1 < pol.size(); s++) {
			float a0[3] = {pol[s].xyz[0][0], 0, -30}, b0[3] = {pol[s].xyz[0][0], 0, -45};
			float a1[3] = {pol[s + 1].xyz[0][0], 0, -30}, b1[3] = {pol[s + 1].xyz[0][0], 0, -45};
			const float st[4][2] = {{0, (float)s}, {1, (float)s}, {1, (float)s + 1}, {0, (float)s + 1}};
			float n = (float)v.texels;
			mean_rows += RWY_row_shows(a0, b0, b1, a1) && RWY_row_averages(a0, b0, b1, a1, st[0], st[1], st[2], st[3], n, n);
		}
		EXPECT_GT(mean_rows, 3) << v.name;
		int lit = 0, worst = 0, over2 = 0, changed = 0;
		for (size_t k = 0; k < own.size(); k++) {
			lit += own[k] > 0;
			int d = std::abs((int)own[k] - (int)mean[k]);
			worst = std::max(worst, d);
			over2 += d > 2;
			changed += d > 0;
		}
		EXPECT_GT(lit, 20000) << v.name;
		EXPECT_GT(changed, 0) << v.name;  // the averaged pictures were drawn
		// The filters blur across the columns a little differently: a few hundred channels of
		// the far rows move, by at most an eighth of the range.
		EXPECT_LE(worst, 32) << v.name;
		EXPECT_LE(over2, 250) << v.name;
	}
}

// A runway picture averaged along its rows is one row of its column means with box-filtered
// levels, made anew when the picture is loaded again. A picture with see-through texels (the
// average would move its edges), one read texel by texel, and a name outside the runway
// pictures get none.
TEST_F(SceneryGL, RunwayPicturesAveragedAlongTheirRows)
{
	const int W = 8, H = 4;
	auto load = [&](int id, int filter, int bytes, int base, int see_through) {
		std::vector<unsigned char> img((size_t)W * H * bytes);
		for (int j = 0; j < H; j++)
			for (int i = 0; i < W; i++)
				for (int c = 0; c < bytes; c++)
					img[((size_t)j * W + i) * bytes + c] = (unsigned char)(c == 3 ? 255 : base + 20 * i + 4 * j + c);
		if (see_through) img[3] = 0;
		ren.tex_dx_tot[id] = (float)W, ren.tex_dy_tot[id] = (float)H;
		int type = bytes == 4 ? GL_RGBA : GL_RGB;
		OGL_load_tex("test", id, 0, filter, type, img.data());
		if (filter == -108 || filter == -111) OGL_mini_me("test", id, filter, type, img.data());
	};
	auto level = [&](unsigned name, int lv) {
		GLint w = 0;
		std::vector<unsigned char> px((size_t)W * 4);
		glBindTexture(GL_TEXTURE_2D, name);
		glGetTexLevelParameteriv(GL_TEXTURE_2D, lv, GL_TEXTURE_WIDTH, &w);
		px.resize((size_t)std::max(w, 1) * 4);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTexImage(GL_TEXTURE_2D, lv, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		glBindTexture(GL_TEXTURE_2D, 0);
		OGL_reset_bind_cache();
		px.resize((size_t)w * 4);
		return px;
	};
	for (int base : {10, 60}) {  // the second load must give the second picture's means
		load(158, -108, 3, base, 0);
		unsigned name = RWY_mean_image(158);
		ASSERT_NE(name, 0u) << base;
		EXPECT_EQ(RWY_mean_image(158), name);
		std::vector<unsigned char> row = level(name, 0);
		ASSERT_EQ(row.size(), (size_t)W * 4);
		// Column i: base + 20 i + c + the mean of 4 j over the rows (6).
		for (int i = 0; i < W; i++)
			for (int c = 0; c < 3; c++) EXPECT_EQ(row[(size_t)i * 4 + c], base + 20 * i + 6 + c) << base << " column " << i;
		std::vector<unsigned char> last = level(name, 3);
		ASSERT_EQ(last.size(), 4u);
		EXPECT_NEAR(last[0], base + 70 + 6, 1) << base;  // all columns
		EXPECT_EQ(last[3], 255);
	}
	load(160, -111, 4, 10, 1);
	EXPECT_EQ(RWY_mean_image(160), 0u);
	load(160, -111, 4, 10, 0);
	EXPECT_NE(RWY_mean_image(160), 0u);
	load(156, -107, 3, 10, 0);  // filtered without levels, as the runway pictures are installed
	EXPECT_NE(RWY_mean_image(156), 0u);
	glBindTexture(GL_TEXTURE_2D, 156);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);  // reads one texel: no average
	OGL_reset_bind_cache();
	RWY_forget_mean_images();
	EXPECT_EQ(RWY_mean_image(156), 0u);
	EXPECT_EQ(RWY_mean_image(49), 0u);
	EXPECT_EQ(RWY_mean_image(177), 0u);
}

// The runway's signs seen from beside the runway, from behind them and from above: drawn faces
// first and box sides after (two lighting switches in all), every pixel is the same as with each
// sign drawn whole in turn.
TEST_F(SceneryGL, SignsDrawnFacesFirstGiveTheSamePixels)
{
	// A sign picture of coloured cells, so a cell or face drawn wrong would show.
	const int N = 64;
	std::vector<unsigned char> img((size_t)N * N * 3);
	for (int j = 0; j < N; j++)
		for (int i = 0; i < N; i++)
			for (int c = 0; c < 3; c++) img[((size_t)j * N + i) * 3 + c] = (unsigned char)(((i / 4) * 37 + (j / 8) * 91 + c * 71) % 200 + 40);
	glBindTexture(GL_TEXTURE_2D, 193);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, N, N, 0, GL_RGB, GL_UNSIGNED_BYTE, img.data());
	glBindTexture(GL_TEXTURE_2D, 0);
	OGL_reset_bind_cache();
	vec_rwy_struct& r = vec_apt[0].rwy[0];
	r.dis_left = 1;
	r.blast = 0.0f;
	memcpy(r.num_str, "09L", 3);
	const GLfloat dir[4] = {0.3f, 1.0f, 0.5f, 0.0f}, grey[4] = {0.6f, 0.6f, 0.6f, 1.0f};
	glLightfv(GL_LIGHT0, GL_POSITION, dir);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, grey);
	glEnable(GL_LIGHT0);
	struct {
		const char* name;
		float turn, tilt, x, y, z;  // view heading and pitch (degrees), eye point
	} views[] = {{"beside the runway", 90, 0, -540, 2, -8},
	             {"behind the signs", 270, 0, 540, 2, -25},
	             {"from above", 90, 35, -560, 60, -18}};
	for (auto& v : views) {
		auto draw = [&](int two_passes) {
			glViewport(0, 0, 1024, 768);
			look_along_x_from_3m();
			glMatrixMode(GL_MODELVIEW);
			glLoadIdentity();
			glRotatef(v.tilt, 1, 0, 0);
			glRotatef(v.turn, 0, 1, 0);
			glTranslatef(-v.x, -v.y, -v.z);
			glLightfv(GL_LIGHT0, GL_POSITION, dir);
			clear_without_fog();
			ren.view_xyz[0] = v.x, ren.view_xyz[1] = v.y, ren.view_xyz[2] = v.z;
			flt[0].dob_x = v.x, flt[0].dob_y = v.y, flt[0].dob_z = v.z;
			APT_reset();
			APT_set_sign_passes(two_passes);
			plot_airports();
			APT_set_sign_passes(1);
			return window_rgb();
		};
		r.dis_left = 0;
		std::vector<unsigned char> bare = draw(1);
		r.dis_left = 1;
		std::vector<unsigned char> whole = draw(0), passes = draw(1);
		int sign_px = 0, differ = 0;
		for (size_t k = 0; k < whole.size(); k += 3) {
			sign_px += whole[k] != bare[k] || whole[k + 1] != bare[k + 1] || whole[k + 2] != bare[k + 2];
			differ += whole[k] != passes[k] || whole[k + 1] != passes[k + 1] || whole[k + 2] != passes[k + 2];
		}
		EXPECT_GT(sign_px, 100) << v.name << ": the signs must show";
		EXPECT_EQ(differ, 0) << v.name;
	}
	glDisable(GL_LIGHT0);
}

// The first pass of roads, railways, power lines and rivers: offered to plug-ins (phase 6) only
// while vectors are drawn; phase 7 follows whenever vectors or lines are on.
TEST_F(SceneryGL, VectorPassPhasesFollowTheVectorAndLineSwitches)
{
	struct Case {
		int vectors, lines, answer6;
		std::vector<int> phases;
		int passes;
	};
	const Case cases[] = {
	    {1, 0, 1, {6, 7, 4, 5, 8, 9}, 1}, {1, 1, 0, {6, 7, 4, 5, 8, 9}, 0},
	    {0, 1, 0, {7, 4, 5, 8, 9}, 1},    {0, 0, 1, {4, 5, 8, 9}, 0},
	};
	ren.ground_is_vis = 1;
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.vectors) + std::to_string(c.lines) + std::to_string(c.answer6));
		stg.drawvectors = c.vectors;
		stg.drawtlines = c.lines;
		phase_answer[6] = c.answer6;
		phases.clear();
		vector_passes = 0;
		APPLICATION_cover_terrain();
		EXPECT_EQ(phases, c.phases);
		EXPECT_EQ(vector_passes, c.passes);
	}
	stg.drawvectors = stg.drawtlines = 0;
}
