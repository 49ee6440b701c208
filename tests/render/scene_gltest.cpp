// The scene drawn on a real OpenGL context (Xvfb, software renderer) with known colour tables:
// the sky band's rows, the haze below the horizon, the sun disc where the sun stands, the fog
// ramp over flat ground, stars by night and none by day, sunglasses and the g-load tint.
#include <gtest/gtest.h>

#include "plugins/VLPluginGlue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/camera.h"
#include "render/hl_scene.h"
#include "render/light.h"
#include "render/overlay.h"
#include "render/scene_vals.h"
#include "render/sky.h"
#include "render/stars.h"
#include "render/tex_set.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"

namespace {

// What the plug-in stand-in below draws at the terrain's phase (nothing when empty).
std::function<void()> ground_draw;

struct pixel {
	int r, g, b;
};

class Scene : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		RT_reset_records();
		tmp = GFXT_reset_drawing_state("render_gl");
		app_path = tmp;
		bmp_path = tmp;
		ear_path = tmp;
		if (!xer.is_open()) xer.open(tmp + "Error.out", std::ios::trunc);
		mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
		mnw.x_off = 0, mnw.y_off = 0;
		mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
		mnw.col_res_now = 32;
		mnw.prd_FM = 0.05f;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		CAM_reset_state();
		LGT_reset_state();
		OVL_reset_state();
		ren.view_type_act = 1525;  // forward view without a panel picture
		ren.view_menu_TYPE = ren.view_menu_ACTION = -1;
		atm.vis_rep = 30.0f * con.nmtomtrs;  // the sun's glow is gone from 25 nm on
		memset(ren.DL_stars, 0, sizeof(ren.DL_stars));
		fill_tables(row_colour, 0.5f, 0.8f);
		make_lights_texture();
		TEX_make_sky_texture();
		set_time(171, 12.0f);
	}
	void TearDown() override
	{
		ground_draw = nullptr;
		MACIBM_releasecontext();
	}

	static void row_colour(int r, unsigned char* c) { c[0] = (unsigned char)(r * 16), c[1] = 100, c[2] = 200; }
	static void black(int, unsigned char* c) { c[0] = c[1] = c[2] = 0; }

	void fill_tables(void (*sky)(int, unsigned char*), float amb, float dir)
	{
		for (int w = 0; w < 5; w++) {
			for (int f = 0; f < 16; f++)
				for (int c = 0; c < 64; c++)
					for (int r = 0; r < 16; r++) sky(r, ren.raw_sky_256[w][f][c][r]);
			for (int t = 0; t < 512; t++)
				for (int ch = 0; ch < 3; ch++) {
					ren.raw_sun_amb[w][t][ch] = amb;
					ren.raw_sun_dir[w][t][ch] = dir;
					ren.raw_sun_rgb[w][t][ch] = ch == 0 ? 1.0f : ch == 1 ? 0.9f : 0.1f;
					ren.raw_mon_rgb[w][t][ch] = 0.0f;
					ren.raw_wat_rgb[w][t][ch] = ren.raw_cld_drk[w][t][ch] = ren.raw_cld_lgt[w][t][ch] = 0.5f;
				}
		}
	}
	// The sun disc in the left quarter, nothing (black, so transparent) elsewhere.
	void make_lights_texture()
	{
		std::vector<unsigned char> rgb(64 * 64 * 3, 0);
		for (int y = 32; y < 64; y++)
			for (int x = 0; x < 16; x++) rgb[(y * 64 + x) * 3] = rgb[(y * 64 + x) * 3 + 1] = rgb[(y * 64 + x) * 3 + 2] = 255;
		std::filesystem::create_directories(tmp + "world/lites");
		GFXT_write_bytes(tmp + "world/lites/lights.bmp", GFXT_bmp_bytes(64, 64, rgb));
		ASSERT_EQ(OGL_texbmp(-100, 225, -110, "world:lites:lights.bmp"), 1);
	}
	void set_time(int day, float solar_hour)
	{
		mnw.locl_date_jan1 = day;
		mnw.zulu_time = (solar_hour - (float)flt[0].dob_lon / 15.0f) * 3600.0f;
		mnw.locl_time = solar_hour * 3600.0f;
	}
	void frame()
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(1, 0, 1, 1);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		WORLD_scene_all_cases();
		glFinish();
	}
	pixel at(int x, int y)
	{
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return {p[0], p[1], p[2]};
	}
	// Writes the back buffer as a PPM picture when VL_RENDER_DUMP names a folder (looking at a
	// failing case).
	void dump(const char* name)
	{
		const char* d = getenv("VL_RENDER_DUMP");
		if (!d) return;
		std::vector<unsigned char> p((size_t)1024 * 768 * 4);
		glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		std::ofstream f(std::string(d) + "/" + name + ".ppm", std::ios::binary);
		f << "P6 1024 768 255\n";
		for (int y = 767; y >= 0; y--)
			for (int x = 0; x < 1024; x++) f.write((const char*)&p[((size_t)y * 1024 + x) * 4], 3);
	}
	int bright_pixels(int y0, int y1)
	{
		std::vector<unsigned char> p((size_t)1024 * (y1 - y0) * 4);
		glReadPixels(0, y0, 1024, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		int n = 0;
		for (size_t i = 0; i < p.size(); i += 4)
			if (p[i] > 128 && p[i + 1] > 128 && p[i + 2] > 128) n++;
		return n;
	}
};

TEST_F(Scene, SkyBandRowsAboveTheHorizonAndHazeBelow)
{
	frame();
	dump("band");
	pixel low = at(512, 400), high = at(512, 760), mid = at(512, 600), below = at(512, 300);
	EXPECT_LE(low.r, 30) << "just above the horizon: the lowest rows";
	EXPECT_NEAR(high.r, 158, 30) << "20 degrees up: about row 10";
	EXPECT_GT(mid.r, low.r);
	EXPECT_GT(high.r, mid.r);
	EXPECT_NEAR(high.g, 100, 2);
	EXPECT_NEAR(high.b, 200, 2);
	// Below the horizon the haze band in the fog colour: the horizon row of the sky.
	EXPECT_NEAR(below.r, 0, 3);
	EXPECT_NEAR(below.g, 100, 3);
	EXPECT_NEAR(below.b, 200, 3);
	pixel corner = at(2, 2);
	EXPECT_FALSE(corner.r == 255 && corner.g == 0 && corner.b == 255) << "the bands cover the view";
}

// The sky texture is uploaded only when its colours change: a change shows in the next frame.
TEST_F(Scene, SkyBandFollowsAChangeOfItsColours)
{
	frame();
	pixel before = at(512, 760);
	fill_tables(black, 0.5f, 0.8f);
	frame();
	pixel after = at(512, 760);
	EXPECT_GT(before.b, 150);
	EXPECT_LT(after.r + after.g + after.b, 10) << "the black sky of the new tables";
	fill_tables(row_colour, 0.5f, 0.8f);
	frame();
	EXPECT_EQ(at(512, 760).b, before.b) << "and back";
}

// The haze below the horizon goes over the ground that lies beyond it and leaves the ground in
// front of it, whatever depth the previous frame left in the buffer.
TEST_F(Scene, HazeBelowTheHorizonLeavesOnlyTheNearerGround)
{
	struct Case {
		const char* what;
		float at;     // the ground's distance ahead, in haze radii (0: no ground)
		float stale;  // the depth the last frame left
		bool ground;  // the ground's colour shows
	} cases[] = {
	    {"ground halfway to the haze", 0.5f, 1.0f, true},
	    {"the same over a near depth left behind", 0.5f, 0.0f, true},
	    {"ground beyond the haze", 1.02f, 1.0f, false},
	    {"no ground", 0.0f, 0.0f, false},
	};
	for (const Case& c : cases) {
		// An upright green wall across the view, wholly below the horizon.
		ground_draw = [&] {
			if (c.at == 0.0f) return;
			float d = c.at * rv.Rs, x = ren.view_xyz[0], y = ren.view_xyz[1], z = ren.view_xyz[2] - d;
			OGL_setstate(1, 0, 3, 4, 8, 10);
			glColor4f(0, 1, 0, 1);
			glBegin(GL_QUADS);
			glVertex3f(x - 0.5f * d, y - 0.5f * d, z);
			glVertex3f(x - 0.5f * d, y - 0.05f * d, z);
			glVertex3f(x + 0.5f * d, y - 0.05f * d, z);
			glVertex3f(x + 0.5f * d, y - 0.5f * d, z);
			glEnd();
		};
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(1, 0, 1, 1);
		glClearDepth(c.stale);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		glClearDepth(1.0);
		WORLD_scene_all_cases();
		glFinish();
		pixel p = at(512, 300);
		if (c.ground) {
			EXPECT_EQ(p.r, 0) << c.what;
			EXPECT_EQ(p.g, 255) << c.what;
			EXPECT_EQ(p.b, 0) << c.what;
		} else {
			EXPECT_NEAR(p.r, 0, 3) << c.what << ": the haze's colour";
			EXPECT_NEAR(p.g, 100, 3) << c.what;
			EXPECT_NEAR(p.b, 200, 3) << c.what;
		}
	}
}

// The sky stands beyond everything the world draws and leaves the depth buffer as cleared: what
// the world draws anywhere in front of the far plane shows over it, even beyond the sky's own
// radius, and a pixel with nothing of the world keeps the far plane's depth.
TEST_F(Scene, SkyHidesNothingTheWorldDraws)
{
	for (float dist : {0.5f, 1.02f}) {  // the wall's distance ahead, in sky radii
		// An upright green wall ahead, wholly above the horizon.
		ground_draw = [&] {
			float d = dist * rv.Rs, x = ren.view_xyz[0], y = ren.view_xyz[1], z = ren.view_xyz[2] - d;
			OGL_setstate(1, 0, 3, 4, 8, 10);
			glColor4f(0, 1, 0, 1);
			glBegin(GL_QUADS);
			glVertex3f(x - 0.2f * d, y + 0.02f * d, z);
			glVertex3f(x - 0.2f * d, y + 0.3f * d, z);
			glVertex3f(x + 0.2f * d, y + 0.3f * d, z);
			glVertex3f(x + 0.2f * d, y + 0.02f * d, z);
			glEnd();
		};
		frame();
		pixel p = at(512, 500);
		EXPECT_EQ(p.r, 0) << dist;
		EXPECT_EQ(p.g, 255) << dist;
		EXPECT_EQ(p.b, 0) << dist;
		float depth = 0.0f;
		glReadPixels(900, 500, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
		EXPECT_EQ(depth, 1.0f) << "a pixel of the sky beside the wall";
		EXPECT_EQ(at(900, 500).g, 100) << "and the sky drawn there";
	}
}

TEST_F(Scene, SunDiscAtItsProjectedPixel)
{
	set_time(171, 15.0f);
	rv.d = 1.0f;
	SKY_place_bodies();
	flt[0].psi = rv.body[0].A;
	flt[0].the = rv.body[0].E;
	frame();
	dump("sun");
	// Beside the control cross at the centre: the sun's yellow, under the glare's white tint.
	pixel c = at(520, 392), away = at(512 + 200, 384);
	EXPECT_GT(c.g, away.g + 40) << "the sun's colour at the screen centre";
	EXPECT_LT(c.b, away.b - 60);
	EXPECT_GT(c.r, 180);
	flt[0].psi = rv.body[0].A + 180.0f;  // looking away: no sun
	frame();
	EXPECT_LT(at(520, 392).g, away.g + 10);
}

// The sun's glow over a sky brighter than the glow's own fainter parts: it may only brighten
// the sky, from its core out to its rim (a glow blended over the sky by its own alpha would
// leave a grey ring there).
TEST_F(Scene, SunGlowOnlyBrightensTheSky)
{
	auto glow_image = [&](bool lit) {
		std::vector<unsigned char> rgb(64 * 64 * 3, 0);
		for (int y = 0; y < 64; y++)
			for (int x = 0; x < 64; x++) {
				float r = std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f) / 32.0f;
				unsigned char k = lit ? (unsigned char)(255.0f * std::max(0.0f, 1.0f - r)) : 0;
				for (int c = 0; c < 3; c++) rgb[(y * 64 + x) * 3 + c] = k;
			}
		GFXT_write_bytes(tmp + "world/lites/sun_glow.bmp", GFXT_bmp_bytes(64, 64, rgb));
		ASSERT_EQ(OGL_texbmp(-100, 226, -112, "world:lites:sun_glow.bmp"), 1);
	};
	atm.vis_rep = 5.0f * con.nmtomtrs;  // the strongest glow
	set_time(171, 15.0f);
	SKY_place_bodies();
	flt[0].psi = rv.body[0].A;
	flt[0].the = rv.body[0].E;
	auto row = [&] {
		std::vector<unsigned char> p(1024 * 4);
		glReadPixels(0, 384, 1024, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		return p;
	};
	glow_image(false);
	frame();
	std::vector<unsigned char> plain = row();
	glow_image(true);
	frame();
	dump("glow");
	std::vector<unsigned char> glow = row();
	// Beyond the sun disc, out to the glow's rim (7 sun radii, about 290 pixels).
	int brighter = 0;
	for (int x = 512 + 80; x < 512 + 300; x++)
		for (int c = 0; c < 3; c++) {
			int a = plain[x * 4 + c], b = glow[x * 4 + c];
			EXPECT_GE(b, a - 1) << "pixel " << x << " channel " << c;
			if (b > a + 10) brighter++;
		}
	EXPECT_GT(brighter, 100) << "the glow shows";
}

// A known world point drawn through the scene's projection lands where the camera's own
// geometry puts it: heading clockwise from north, pitch up, roll to the right, the pilot's eye
// offset turned with the aircraft, the field of view's FOV/90 frustum and the zoom.
TEST_F(Scene, WorldPointOnItsExpectedPixel)
{
	const float DEG = (float)(M_PI / 180.0);
	const float k = 45.0f / 90.0f;  // frustum half-width at unit distance for a 45 degree field
	struct Case {
		const char* what;
		float psi, the, phi, zoom;
		float eye[3];     // pilot's eye in the aircraft's axes (x right, y up, z back)
		float point[3];   // the point relative to the aircraft, world axes (x east, y up, z south)
		float px, py;     // expected pixel
	} cases[] = {
	    {"straight ahead, north", 0, 0, 0, 1, {0, 0, 0}, {0, 0, -1000}, 512, 384},
	    {"10 degrees right of the nose", 30, 0, 0, 1, {0, 0, 0},
	     {1000 * std::sin(40 * DEG), 0, -1000 * std::cos(40 * DEG)}, 512 + 512 * std::tan(10 * DEG) / k, 384},
	    {"5 degrees above a nose 10 up", 0, 10, 0, 1, {0, 0, 0},
	     {0, 1000 * std::sin(15 * DEG), -1000 * std::cos(15 * DEG)}, 512, 384 + 384 * std::tan(5 * DEG) / (0.75f * k)},
	    {"above the nose, rolled 30 right", 0, 0, 30, 1, {0, 0, 0},
	     {0, 1000 * std::sin(8 * DEG), -1000 * std::cos(8 * DEG)},
	     512 - 512 * std::tan(8 * DEG) * std::sin(30 * DEG) / k, 384 + 384 * std::tan(8 * DEG) * std::cos(30 * DEG) / (0.75f * k)},
	    {"zoomed twice", 0, 0, 0, 2, {0, 0, 0},
	     {1000 * std::sin(5 * DEG), 0, -1000 * std::cos(5 * DEG)}, 512 + 2 * 512 * std::tan(5 * DEG) / k, 384},
	    {"eye 20 m right, heading east: the eye sits south", 90, 0, 0, 1, {20, 0, 0}, {1000, 0, 20}, 512, 384},
	    {"eye 15 m up, looking west", 270, 0, 0, 1, {0, 15, 0}, {-1000, 15, 0}, 512, 384},
	};
	flt[0].dob_x = 1200, flt[0].dob_y = 800, flt[0].dob_z = -3000;
	for (const Case& c : cases) {
		flt[0].psi = c.psi, flt[0].the = c.the, flt[0].phi = c.phi;
		ren.zoom_req = ren.zoom_act = c.zoom;
		for (int i = 0; i < 3; i++) veh[0].pe_xyz[i] = c.eye[i];
		SCN_prepare_render();
		SCN_projection();
		glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
		OGL_setstate(1, 0, 3, 4, 9, 11);  // no fog, no depth test
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		glPointSize(5.0f);
		glColor4f(0, 1, 0, 1);
		glBegin(GL_POINTS);
		glVertex3f((float)flt[0].dob_x + c.point[0], (float)flt[0].dob_y + c.point[1], (float)flt[0].dob_z + c.point[2]);
		glEnd();
		glFinish();
		// The centre of the green spot.
		std::vector<unsigned char> p((size_t)1024 * 768 * 4);
		glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		double sx = 0, sy = 0;
		int n = 0;
		for (int y = 0; y < 768; y++)
			for (int x = 0; x < 1024; x++)
				if (p[((size_t)y * 1024 + x) * 4 + 1] > 128) sx += x + 0.5, sy += y + 0.5, n++;
		ASSERT_GT(n, 0) << c.what;
		EXPECT_NEAR(sx / n, c.px, 1.5) << c.what;
		EXPECT_NEAR(sy / n, c.py, 1.5) << c.what;
	}
}

TEST_F(Scene, FogRampOnFlatGround)
{
	flt[0].dob_y = 100.0;
	flt[0].the = -10.0f;
	atm.vis_rep = 5.0f * con.nmtomtrs;  // the fog ends 9.3 km away
	SCN_prepare_render();
	ASSERT_NEAR(rv.E, atm.vis_rep, 1.0f);
	SCN_projection();
	glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
	LGT_light0_and_fog();
	OGL_setstate(0, 0, 3, 4, 8, 10);
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	OGL_setcolorINDEX(43, 1.0f);
	// Fog is worked out at the vertices: the ground is a grid of 300 m cells, as a mesh would be.
	const float step = 300.0f, s = 30000.0f;
	glBegin(GL_QUADS);  // clockwise seen from above: the front face
	for (float x = -s; x < s; x += step)
		for (float z = -s; z < s; z += step) {
			glVertex3f(x, 0, z);
			glVertex3f(x + step, 0, z);
			glVertex3f(x + step, 0, z + step);
			glVertex3f(x, 0, z + step);
		}
	glEnd();
	glFinish();
	dump("fog");
	pixel nearby = at(512, 5), mid = at(512, 500);
	EXPECT_GT(nearby.r, 240) << "close ground has no fog";
	// Find the last ground row below the horizon (10 degrees above the centre row).
	int hy = 384 + (int)(std::tan(10.0 * M_PI / 180.0) / 0.375 * 384.0) - 8;
	pixel far = at(512, hy);
	EXPECT_LT(far.r, 40) << "far ground takes the fog colour (the horizon row)";
	EXPECT_NEAR(far.g, 100, 25);
	EXPECT_NEAR(far.b, 200, 40);
	EXPECT_LE(far.r, mid.r);
	EXPECT_LE(mid.r, nearby.r);
}

TEST_F(Scene, StarsAtNightAndNoneByDay)
{
	std::ofstream f(tmp + "astro.dat");
	f << "I\n740 test stars\n";
	for (int ra = 0; ra < 24; ra++)
		for (int dec = -80; dec <= 80; dec += 10) f << ra << " " << dec << " 0.5 star\n";
	f << "25 0 9 end\n99\n";
	f.close();
	init_star_lists();
	ASSERT_NE(ren.DL_stars[0], 0);
	fill_tables(black, 0.01f, 0.01f);
	flt[0].the = 45.0f;
	set_time(171, 0.0f);
	frame();
	dump("night");
	int night = bright_pixels(400, 768);
	EXPECT_GT(night, 10);
	fill_tables(black, 0.6f, 0.8f);
	set_time(171, 12.0f);
	flt[0].psi = 0.0f;  // looking north, away from the sun
	frame();
	EXPECT_EQ(bright_pixels(400, 768), 0);
}

// A layer that SKY_alpha_shows leaves out changes no pixel on this renderer, whatever the
// colours on either side; half a step more does. Over black and white halves, a colour with
// full and empty channels is blended at each alpha.
TEST_F(Scene, LayerTooFaintToShowChangesNoPixel)
{
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	glDisable(GL_TEXTURE_2D);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_LIGHTING);
	glDisable(GL_FOG);
	glDisable(GL_CULL_FACE);
	GLint bits = 0;
	glGetIntegerv(GL_RED_BITS, &bits);
	ASSERT_EQ(bits, 8);
	struct {
		float alpha;
		int changes;
	} cases[] = {{0.49f / 255.0f, 0}, {0.3f / 255.0f, 0}, {0.6f / 255.0f, 1}, {1.0f / 255.0f, 1}, {0.1f, 1}};
	for (const auto& c : cases) {
		ASSERT_EQ(SKY_alpha_shows(c.alpha, bits), c.changes);
		glDisable(GL_BLEND);
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		glColor3f(1, 1, 1);
		glRectf(512, 0, 1024, 768);
		glEnable(GL_BLEND);
		glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
		glColor4f(1.0f, 0.0f, 0.5f, c.alpha);
		glRectf(0, 0, 1024, 768);
		glFinish();
		pixel l = at(100, 300), r = at(900, 300);
		if (c.alpha > 0.05f) ASSERT_TRUE(l.r > 0 && r.g < 255) << "the layer is drawn";
		int moved = l.r != 0 || l.g != 0 || l.b != 0 || r.r != 255 || r.g != 255 || r.b != 255;
		EXPECT_EQ(moved, c.changes) << c.alpha * 255.0f << " of 255: left " << l.r << " " << l.g << " " << l.b
		                            << ", right " << r.r << " " << r.g << " " << r.b;
	}
	glDisable(GL_BLEND);
}

// By night with stars all round and the aurora up, looking down past the horizon: the sky's
// layers clipped under the opaque haze give the very frame they give unclipped.
TEST_F(Scene, SkyClippedUnderTheHazeKeepsEveryPixel)
{
	std::ofstream f(tmp + "astro.dat");
	f << "I\n740 test stars\n";
	for (int ra = 0; ra < 24; ra++)
		for (int dec = -80; dec <= 80; dec += 5) f << ra << " " << dec << " 0.5 star\n";
	f << "25 0 9 end\n99\n";
	f.close();
	init_star_lists();
	fill_tables(black, 0.01f, 0.01f);
	atm.plot_aurora = 1;
	set_time(171, 0.0f);
	mnw.prd_FM = 0.0f;  // the aurora's sheets hold still from frame to frame
	struct {
		float the, psi;
	} views[] = {{-10.0f, 0.0f}, {-25.0f, 150.0f}, {5.0f, 300.0f}};
	for (const auto& v : views) {
		flt[0].the = v.the, flt[0].psi = v.psi;
		std::vector<unsigned char> pic[2];
		for (int clip = 1; clip >= 0; clip--) {
			SCN_set_haze_clip(clip);
			frame();
			pic[clip].assign((size_t)1024 * 768 * 4, 0);
			glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pic[clip].data());
		}
		SCN_set_haze_clip(1);
		size_t differ = 0;
		for (size_t i = 0; i < pic[0].size(); i++) differ += pic[0][i] != pic[1][i];
		EXPECT_EQ(differ, 0u) << "pitch " << v.the << ", heading " << v.psi;
		EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0)) << "the clip ends with the sky";
	}
	ren.current_alpha = 0.4f;
	EXPECT_EQ(SKY_clip_under_haze(1), 0) << "a see-through haze covers nothing";
	ren.current_alpha = 1.0f;
	EXPECT_EQ(SKY_clip_under_haze(1), 1);
	SKY_clip_under_haze(0);
	atm.plot_aurora = 0;
}

// Stars in every direction, many on the borders of the sky cells, of both point sizes: the
// frame drawn passing over the cells outside the view is the frame drawn with them all, looking
// level, up, down past the horizon, banked and zoomed in, and cells are really passed over.
TEST_F(Scene, StarCellsOutsideTheViewChangeNoPixel)
{
	std::ofstream f(tmp + "astro.dat");
	f << "I\n740 test stars\n";
	for (int m = 0; m < 2; m++)  // the two-pixel class first (brightest first), then one pixel
		for (int ra = 0; ra < 48; ra++)
			for (int dec = -85; dec <= 85; dec += 5) f << 0.5f * (float)ra + 0.013f * (float)m << " " << dec << (m ? " 2.0 s\n" : " 0.5 b\n");
	f << "25 0 9 end\n99\n";
	f.close();
	init_star_lists();
	fill_tables(black, 0.01f, 0.01f);
	set_time(171, 0.0f);
	mnw.prd_FM = 0.0f;
	struct {
		float the, psi, phi, zoom;
	} views[] = {{0.0f, 0.0f, 0.0f, 1.0f}, {60.0f, 90.0f, 0.0f, 1.0f}, {-20.0f, 200.0f, 0.0f, 1.0f},
	             {10.0f, 300.0f, 50.0f, 1.0f}, {30.0f, 45.0f, -20.0f, 4.0f}, {89.0f, 0.0f, 0.0f, 1.0f}};
	for (const auto& v : views) {
		flt[0].the = v.the, flt[0].psi = v.psi, flt[0].phi = v.phi;
		ren.zoom_req = ren.zoom_act = v.zoom;
		std::vector<unsigned char> pic[2];
		int cells[2] = {};
		for (int cull = 1; cull >= 0; cull--) {
			SKY_set_star_cull(cull);
			frame();
			cells[cull] = SKY_star_cells_drawn();
			pic[cull].assign((size_t)1024 * 768 * 4, 0);
			glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pic[cull].data());
		}
		SKY_set_star_cull(1);
		size_t differ = 0;
		for (size_t i = 0; i < pic[0].size(); i++) differ += pic[0][i] != pic[1][i];
		EXPECT_EQ(differ, 0u) << "pitch " << v.the << ", heading " << v.psi << ", bank " << v.phi;
		EXPECT_GT(cells[1], 0) << "pitch " << v.the << ": the stars in view are drawn";
		EXPECT_LT(cells[1], cells[0] / 2) << "pitch " << v.the << ": most cells lie outside the view";
	}
	flt[0].phi = 0.0f;
	ren.zoom_req = ren.zoom_act = 1.0f;
}

// The star lists hold their points' begin and end; drawn so, a class gives the very pixels it
// gave as bare points called between a begin and an end outside the list, at both sizes.
TEST_F(Scene, StarListsDrawTheSamePixelsAsBarePoints)
{
	std::vector<float> xyz;
	for (int n = 0; n < 400; n++) {
		float az = 0.37f * (float)n, el = 0.8f * sinf(0.11f * (float)n);
		xyz.insert(xyz.end(), {STAR_RADIUS * cosf(el) * sinf(az), STAR_RADIUS * sinf(el), -STAR_RADIUS * cosf(el) * cosf(az)});
	}
	GLuint batched = glGenLists(1), bare = glGenLists(1);
	STAR_compile_class(batched, xyz);
	glNewList(bare, GL_COMPILE);
	for (size_t i = 0; i + 2 < xyz.size(); i += 3) glVertex3fv(&xyz[i]);
	glEndList();
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glFrustum(-1.0, 1.0, -0.75, 0.75, 1.0, 4000.0);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glDisable(GL_TEXTURE_2D);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_LIGHTING);
	glDisable(GL_FOG);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	std::vector<unsigned char> pic[2];
	for (float size : {2.0f, 1.0f})
		for (int way = 0; way < 2; way++) {
			glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
			glClear(GL_COLOR_BUFFER_BIT);
			glPointSize(size);
			glColor4f(0.8f, 1.0f, 0.8f, 0.7f);
			if (way == 0) {
				glCallList(batched);
			} else {
				glBegin(GL_POINTS);
				glCallList(bare);
				glEnd();
			}
			glFinish();
			pic[way].assign((size_t)1024 * 768 * 4, 0);
			glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pic[way].data());
			if (way == 1) {
				int lit = 0;
				for (size_t i = 0; i < pic[1].size(); i += 4) lit += pic[1][i + 1] > 150;
				EXPECT_GT(lit, 50) << "points drawn at size " << size;
				EXPECT_TRUE(pic[0] == pic[1]) << "size " << size;
			}
		}
	glPointSize(1.0f);
	glDisable(GL_BLEND);
	glDeleteLists(batched, 1);
	glDeleteLists(bare, 1);
}

TEST_F(Scene, SunglassesDarkenByAFifthAndGLoadBlacksOut)
{
	frame();
	pixel plain = at(512, 760);
	ren.sunglasses_on = 1;
	frame();
	pixel dark = at(512, 760);
	EXPECT_NEAR(dark.r, plain.r * 0.8, 3);
	EXPECT_NEAR(dark.b, plain.b * 0.8, 3);
	ren.sunglasses_on = 0;
	stg.draw_g_load = 1;
	flt[0].g_nrml = 12.0f;
	mnw.prd_FM = 1.0f;
	frame();
	pixel out = at(512, 760);
	EXPECT_LT(out.r + out.g + out.b, 10);
	stg.draw_g_load = 0;
	flt[0].g_nrml = 1.0f;
}

}  // namespace

// ---------------------------------------------------------------- the driver's stage order

namespace {

// Recorders standing in for the stages of later subsystems and the plug-in host.
std::vector<int> phases;
int phase_answer[19];
int terrain_calls = 0, rain_calls = 0, panel_calls = 0, cloud_calls = 0, cover_calls = 0;
float panel_alpha = 0.0f;
// The panel-lighting factors the panel stage and the overlay's last phase were drawn with.
float panel_light[3], overlay_light[3];
int windshield_w = -1;

}  // namespace

// The plug-in manager's drawing entry, bound by the driver's tests: records and answers.
int scripted_phase(int phase)
{
	phases.push_back(phase);
	if (phase == 18) overlay_light[0] = r_manual_lighting, overlay_light[1] = g_manual_lighting, overlay_light[2] = b_manual_lighting;
	return phase >= 0 && phase < 19 ? phase_answer[phase] : 1;
}
void terrain_grid_2d_3d(float[REGION_IDIM][REGION_JDIM][3], int, int, int)
{
	terrain_calls++;
	if (ground_draw) ground_draw();  // the terrain stage: no region is loaded
}
void OGL_rain() { rain_calls++; }
void APPLICATION_update_panel()
{
	panel_calls++;
	panel_alpha = ren.current_alpha;
	panel_light[0] = r_manual_lighting, panel_light[1] = g_manual_lighting, panel_light[2] = b_manual_lighting;
}
void cloud_update_vars() { cloud_calls++; }
void APPLICATION_cover_terrain() { cover_calls++; }
void OGL_windshield_effects(int w, float, float) { windshield_w = w; }

namespace {

class Driver : public Scene {
protected:
	void SetUp() override
	{
		Scene::SetUp();
		for (int& a : phase_answer) a = 1;
		// The stages above the rendering, as the simulator connects them: here the counters.
		scn_calls.cover_terrain = APPLICATION_cover_terrain;
		scn_calls.panel = APPLICATION_update_panel;
		vlp_entries.drawing = scripted_phase;
		reset();
	}
	void TearDown() override
	{
		vlp_entries.drawing = nullptr;
		Scene::TearDown();
	}
	void reset()
	{
		phases.clear();
		terrain_calls = rain_calls = panel_calls = cloud_calls = cover_calls = 0;
		windshield_w = -1;
	}
	int count(int phase) { return (int)std::count(phases.begin(), phases.end(), phase); }
	void view(int v)
	{
		ren.view_type_act = v;
		ren.view_is_external = CAM_is_external(v);
	}
};

TEST_F(Driver, RendersPerFrameEachRunEveryStage)
{
	ren.elum_renders = 3;
	frame();
	EXPECT_EQ(cloud_calls, 3);
	for (int p : {1, 2, 3, 12, 18}) EXPECT_EQ(count(p), 3) << p;
	reset();
	ren.elum_renders = -2;
	frame();
	EXPECT_EQ(cloud_calls, 1) << "no renders asked for still draws one";
	EXPECT_EQ(count(1), 1);
}

TEST_F(Driver, APlugInTakingTheTerrainLeavesTheLaterStages)
{
	frame();
	EXPECT_EQ(terrain_calls, 1);
	reset();
	phase_answer[2] = 0;
	frame();
	EXPECT_EQ(terrain_calls, 0);
	EXPECT_EQ(count(3), 1);
	EXPECT_EQ(cover_calls, 1);
	EXPECT_EQ(count(12), 1);
}

// A plug-in answering 0 to a phase that guards a stage leaves out that stage alone; the phase
// after it is still raised. The ground's stages (4, 6, 8, 10) are the scenery's, tested there.
TEST_F(Driver, APhaseAnsweredZeroSuppressesExactlyItsStage)
{
	static int rows_drawn;
	rows_drawn = 0;
	auto saved_row = scn_calls.data_row;
	scn_calls.data_row = [](int, int, int) { rows_drawn++; };
	mnw.Breal[5] = 1;
	view(1500);  // the forward view with its background and panel
	struct {
		int phase;
		const char* stage;
	} cases[] = {{0, "none"}, {2, "terrain"}, {13, "background"}, {15, "panel"}, {17, "data rows"}};
	auto stage_counts = [&] { return std::vector<int>{terrain_calls, panel_calls, rows_drawn, cover_calls}; };
	reset();
	rows_drawn = 0;
	frame();
	const std::vector<int> all = stage_counts();
	ASSERT_EQ(all, (std::vector<int>{1, 1, 2, 1})) << "every stage drawn once without a refusal";
	for (const auto& c : cases) {
		for (int& a : phase_answer) a = 1;
		if (c.phase) phase_answer[c.phase] = 0;
		reset();
		rows_drawn = 0;
		frame();
		std::vector<int> want = all;
		if (c.phase == 2) want[0] = 0;
		if (c.phase == 15) want[1] = 0;
		if (c.phase == 17) want[2] = 0;
		EXPECT_EQ(stage_counts(), want) << c.stage;
		for (int p = 1; p <= 18; p++)
			if (p != 4 && p != 5 && (p < 6 || p > 11)) EXPECT_EQ(count(p), 1) << c.stage << ": phase " << p;
	}
	mnw.Breal[5] = 0;
	scn_calls.data_row = saved_row;
}

TEST_F(Driver, BackgroundAndPanelStagesByView)
{
	struct c { int view, bg, panel, w; } cases[] = {
	    {1520, 1, 1, 0}, {1500, 1, 1, 1}, {1505, 1, 0, 0}, {1511, 1, 0, 0}, {1512, 0, 0, 0}, {1524, 0, 0, 1}, {1525, 0, 0, 1}};
	for (auto& k : cases) {
		reset();
		view(k.view);
		frame();
		EXPECT_EQ(count(13), k.bg) << k.view;
		EXPECT_EQ(count(14), k.bg) << k.view;
		EXPECT_EQ(count(15), k.panel) << k.view;
		EXPECT_EQ(count(16), k.panel) << k.view;
		EXPECT_EQ(panel_calls, k.panel) << k.view;
		EXPECT_EQ(windshield_w, k.w) << k.view;
	}
}

// At night the cockpit's red flood light falls on the panel alone: the overlay is drawn in the
// scene's own light, and what the frame draws after the scene (windows, menus) takes the same
// light as by day, not a dark red.
TEST_F(Driver, TheFloodLightsThePanelAloneWindowsKeepTheirDayColours)
{
	view(1500);
	ren.view_bmp_avail[8] = 0;  // no lit panel picture: the red flood
	ren.pan_brt = 1.0f;
	stg.battery = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	fill_tables(row_colour, 0.5f, 0.8f);
	frame();
	ASSERT_EQ(ren.cockpit_lite_on, 0) << "by day the cockpit light is off";
	const float day[3] = {r_manual_lighting, g_manual_lighting, b_manual_lighting};

	fill_tables(black, 0.02f, 0.02f);  // a dark night
	frame();
	ASSERT_EQ(ren.cockpit_lite_on, 1) << "at night the cockpit light is on";
	EXPECT_FLOAT_EQ(panel_light[0], 1.0f);  // full red, green and blue 0.4 of the brightness
	EXPECT_FLOAT_EQ(panel_light[1], 0.4f);
	EXPECT_FLOAT_EQ(panel_light[2], 0.4f);
	const float night[3] = {r_manual_lighting, g_manual_lighting, b_manual_lighting};
	for (int c = 0; c < 3; c++) {
		EXPECT_FLOAT_EQ(overlay_light[c], 0.02f) << "channel " << c << ": the overlay in the scene's light";
		EXPECT_FLOAT_EQ(night[c], day[c]) << "channel " << c << ": windows and menus as by day";
		EXPECT_FLOAT_EQ(day[c], SCN_INTERFACE_LIGHT) << "channel " << c;
	}
	stg.battery = 0;
	flt[0].ENGN_bat_volt[0] = 0.0f;
	ren.pan_brt = 0.0f;
}

TEST_F(Driver, SeeThroughPanelAndRainOrSnow)
{
	view(1500);
	ren.trans_panel = 1;
	frame();
	EXPECT_EQ(panel_alpha, 0.4f);
	EXPECT_EQ(ren.current_alpha, 1.0f);
	EXPECT_EQ(rain_calls, 0);
	atm.snow_rat_amb = 0.5f;
	frame();
	EXPECT_EQ(rain_calls, 1);
}

}  // namespace
