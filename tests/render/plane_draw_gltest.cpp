// The shipped aircraft drawn on a real OpenGL context (Xvfb, software renderer): each one from
// outside at noon against its reviewed reference picture, both wings lit alike, a deflected
// aileron, the shadow on the ground, the night lights and lit windows, and the preview that
// keeps to its rectangle.
//
// The pictures are compared at half size: a pixel differs when a channel is more than 24
// levels off; a picture matches when at most 1 % of its pixels differ and the mean difference
// stays under 3 levels. New references after a reviewed change of the aircraft's look: run
// with VL_WRITE_REFERENCES=1 (it writes tests/fixtures/render/aircraft_*.png) and look at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "world/GROUND_Y.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/plane_draw.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"
#include "tests/support/rgb_png.h"

namespace {

// Pictures read from OpenGL hold their rows from the bottom; the reference files from the top.
using picture = rgb_picture;

picture grab()
{
	picture p;
	p.w = 1024, p.h = 768;
	p.rgb.resize((size_t)p.w * p.h * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, p.w, p.h, GL_RGB, GL_UNSIGNED_BYTE, p.rgb.data());
	return p;
}

// Half size, rows turned to run from the top.
picture half_flipped(const picture& p)
{
	picture h = half_size(p), o = h;
	for (int y = 0; y < h.h; y++)
		std::copy(h.at(0, y), h.at(0, y) + 3 * h.w, o.rgb.begin() + (size_t)(h.h - 1 - y) * h.w * 3);
	return o;
}

void compare_with_reference(const std::string& name, const picture& full)
{
	std::string ref_path = std::string(VL_SOURCE_DIR) + "/tests/fixtures/render/aircraft_" + name + ".png";
	picture got = half_flipped(full);
	if (getenv("VL_WRITE_REFERENCES")) {
		ASSERT_TRUE(write_png(ref_path, got)) << ref_path;
		return;
	}
	picture ref;
	ASSERT_TRUE(read_png(ref_path, &ref)) << "no reference " << ref_path << " (VL_WRITE_REFERENCES=1 makes it)";
	ASSERT_EQ(ref.w, got.w);
	ASSERT_EQ(ref.h, got.h);
	picture_difference diff = compare_pictures(ref, got);
	double share = diff.share, mean = diff.mean;
	EXPECT_LE(share, 0.01) << name;
	EXPECT_LT(mean, 3.0) << name;
}

const float SKY[3] = {0.55f, 0.7f, 0.9f};

class PlaneGL : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		tmp = GFXT_reset_drawing_state("acf_gl");
		saved_app = app_path;
		HL_set_paths(std::string(VL_INSTALL_DIR) + "/");  // read only: the installed aircraft
		GFXT_fill_gamma();
		app_kind = APP_VOLARIN;
		mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
		mnw.x_off = mnw.y_off = 0;
		mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
		mnw.tex_res = 4;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		OGL_texbmp(-100, 225, -110, "world:lites:lights.bmp");
		INITPLN_default_paths();
		paths = {veh[0].path, stg.acf_path_tow, stg.acf_path_ref_airforce, stg.acf_path_carry, stg.acf_path_shuttle};
		names = {"airliner", "trainer", "tanker", "carrier", "orbiter"};
		ren.view_is_external = 1;
		ren.zoom_act = 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		HL_set_paths(saved_app);
		std::error_code ec;
		std::filesystem::remove_all(tmp, ec);
	}
	bool load(int k)
	{
		std::string file = paths[(size_t)k];
		for (char& c : file)
			if (c == ':') c = '/';
		if (!std::filesystem::exists(file)) return false;
		strcpy(veh[P].path, paths[(size_t)k].c_str());
		load_plane(P);
		return true;
	}
	// The aircraft at heading psi above the ground; the camera elev degrees above, dist away,
	// looking along -z at the aircraft; the sun from above and in front.
	void scene(float psi, float elev, float dist, float height, float sun_dir[3], float amb, float dif, const float bg[3])
	{
		flt_struct& f = flt[P];
		f.dob_x = f.dob_z = 0.0;
		float vx, vy, vz;
		int i = 0, j = 0;
		gy = find_local_y(0, 0, &vx, &vy, &vz, &i, &j, 0);
		f.dob_y = gy + height;
		f.psi = psi, f.the = 0, f.phi = 0;
		f.sin_psi = sinf(psi * con.degtorad), f.cos_psi = cosf(psi * con.degtorad);
		f.sin_the = f.sin_phi = 0, f.cos_the = f.cos_phi = 1;
		glViewport(0, 0, 1024, 768);
		glDisable(GL_SCISSOR_TEST);
		glDepthMask(GL_TRUE);
		glClearColor(bg[0], bg[1], bg[2], 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		float t = 0.5f * tanf(40.0f * con.degtorad / 2.0f) * 2.0f;
		glFrustum(-t * 1024 / 768, t * 1024 / 768, -t, t, 1.0f, 20000.0f);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glTranslatef(0, 0, -dist);
		glRotatef(elev, 1, 0, 0);
		glTranslatef(0, (float)-f.dob_y, 0);
		ren.final_psi = 0, ren.final_the = -elev;
		ren.view_xyz[0] = 0;
		ren.view_xyz[1] = (float)f.dob_y + dist * sinf(elev * con.degtorad);
		ren.view_xyz[2] = dist * cosf(elev * con.degtorad);
		const float a[4] = {amb, amb, amb, 1}, d[4] = {dif, dif, dif, 1}, pos[4] = {sun_dir[0], sun_dir[1], sun_dir[2], 0};
		glLightfv(GL_LIGHT0, GL_AMBIENT, a);
		glLightfv(GL_LIGHT0, GL_DIFFUSE, d);
		glLightfv(GL_LIGHT0, GL_POSITION, pos);
		glFogi(GL_FOG_MODE, GL_LINEAR);
		glFogf(GL_FOG_START, 100000.0f);
		glFogf(GL_FOG_END, 200000.0f);
		// The ground: a flat grey field, lit.
		OGL_setstate(0, 0, 2, 4, 8, 10);
		OGL_setcolorRGBA(0.45f, 0.5f, 0.4f, 1, 1);
		glBegin(GL_QUADS);
		glNormal3f(0, 1, 0);
		glVertex3f(-5000, gy, 5000);
		glVertex3f(-5000, gy, -5000);
		glVertex3f(5000, gy, -5000);
		glVertex3f(5000, gy, 5000);
		glEnd();
	}
	void noon(float psi, float elev, float dist, float height)
	{
		float sun[3] = {0.3f, 1.0f, 0.6f};
		scene(psi, elev, dist, height, sun, 0.45f, 0.65f, SKY);
	}
	static int brightness(const unsigned char* p) { return p[0] + p[1] + p[2]; }
	static const int P = 1;
	std::string tmp, saved_app;
	std::vector<std::string> paths, names;
	float gy = 0.0f;
};

TEST_F(PlaneGL, EachShippedAircraftFromOutsideAtNoon)
{
	int drawn = 0;
	for (int k = 0; k < 5; k++) {
		if (!load(k)) continue;
		noon(210.0f, 15.0f, 2.3f * veh[P].size_tot, 0.15f * veh[P].size_tot);
		plot_plane_3D(P, 1);
		picture p = grab();
		// The aircraft covers a good part of the view, in more than the sky's and ground's colours.
		int covered = 0;
		for (int y = 0; y < p.h; y += 4)
			for (int x = 0; x < p.w; x += 4) {
				const unsigned char* c = p.at(x, y);
				bool sky = std::abs(c[0] - 140) < 4 && std::abs(c[1] - 179) < 4 && std::abs(c[2] - 230) < 4;
				covered += !sky;
			}
		EXPECT_GT(covered, 2000) << names[(size_t)k];
		compare_with_reference(names[(size_t)k], p);
		drawn++;
	}
	EXPECT_EQ(drawn, 5) << "the installation has all five aircraft";
}

TEST_F(PlaneGL, BothWingsLitAlikeHeadOn)
{
	ASSERT_TRUE(load(1));
	float sun[3] = {0.0f, 1.0f, 1.0f};
	scene(180.0f, 5.0f, 14.0f, 3.0f, sun, 0.4f, 0.6f, SKY);
	plot_plane_3D(P, 1);
	picture p = grab();
	long diff = 0, pairs = 0;
	for (int y = 0; y < p.h; y += 2)
		for (int x = 0; x < 480; x += 2) {
			const unsigned char *l = p.at(x, y), *r = p.at(1023 - x, y);
			// Only pixels of the aircraft on both sides (the sky and ground are alike anyway).
			if (std::abs(brightness(l) - brightness(r)) > 200) continue;
			diff += std::abs(brightness(l) - brightness(r));
			pairs++;
		}
	ASSERT_GT(pairs, 0);
	EXPECT_LT((double)diff / (double)pairs, 12.0) << "the mirrored wing is lit like the other";
}

TEST_F(PlaneGL, DeflectedAileronChangesThePixelsOverIt)
{
	ASSERT_TRUE(load(1));
	noon(150.0f, 25.0f, 16.0f, 3.0f);
	plot_plane_3D(P, 1);
	picture still = grab();
	flt[P].ail1_def[8] = -20.0f;
	flt[P].ail1_def[9] = 20.0f;
	noon(150.0f, 25.0f, 16.0f, 3.0f);
	plot_plane_3D(P, 1);
	picture moved = grab();
	long changed = 0;
	for (size_t k = 0; k < still.rgb.size(); k += 3) changed += std::abs(still.rgb[k] - moved.rgb[k]) > 20;
	EXPECT_GT(changed, 300);
	EXPECT_LT(changed, 100000) << "only the surfaces move";
}

TEST_F(PlaneGL, ShadowDarkensTheGroundBeneath)
{
	ASSERT_TRUE(load(1));
	// High above its shadow, seen steeply from the front: the shadow shows clear of the aircraft.
	noon(180.0f, 50.0f, 60.0f, 25.0f);
	GLdouble mv[16], pr[16];
	GLint vp[4];
	glGetDoublev(GL_MODELVIEW_MATRIX, mv);
	glGetDoublev(GL_PROJECTION_MATRIX, pr);
	glGetIntegerv(GL_VIEWPORT, vp);
	picture ground = grab();
	plot_plane_3D(P, 1);
	picture with = grab();
	// Where the point under the aircraft lands on the screen.
	double in[4] = {0, gy, 0, 1}, eye[4], clip[4];
	for (int r = 0; r < 4; r++) eye[r] = mv[r] * in[0] + mv[4 + r] * in[1] + mv[8 + r] * in[2] + mv[12 + r] * in[3];
	for (int r = 0; r < 4; r++) clip[r] = pr[r] * eye[0] + pr[4 + r] * eye[1] + pr[8 + r] * eye[2] + pr[12 + r] * eye[3];
	int sx = (int)(vp[0] + vp[2] * (clip[0] / clip[3] + 1) / 2), sy = (int)(vp[1] + vp[3] * (clip[1] / clip[3] + 1) / 2);
	ASSERT_TRUE(sx > 0 && sx < 1024 && sy > 0 && sy < 768);
	EXPECT_LT(brightness(with.at(sx, sy)), brightness(ground.at(sx, sy)) - 30) << "shadow at " << sx << "," << sy;
	// Far to the side the ground is unchanged.
	EXPECT_EQ(brightness(with.at(20, sy)), brightness(ground.at(20, sy)));
}

TEST_F(PlaneGL, NightLightsAndLitWindows)
{
	ASSERT_TRUE(load(1));
	flt_struct& f = flt[P];
	f.nav_lite = 1;
	ren.lite_rat_on = 1.0f;
	const float night[3] = {0.01f, 0.01f, 0.03f};
	float moon[3] = {0.0f, 1.0f, 0.0f};
	// From behind and above: the left tip on the left of the picture.
	scene(0.0f, 12.0f, 16.0f, 3.0f, moon, 0.05f, 0.05f, night);
	plot_plane_3D(P, 1);
	picture p = grab();
	long red_left = 0, green_right = 0, red_right = 0, green_left = 0, white = 0;
	for (int y = 0; y < p.h; y++)
		for (int x = 0; x < p.w; x++) {
			const unsigned char* c = p.at(x, y);
			// The lights are dim sprites (a fixed factor of the run scales their alpha).
			bool red = c[0] > 20 && c[0] > 2 * c[1] + 8 && c[0] > 2 * c[2] + 8;
			bool green = c[1] > 20 && c[1] > 2 * c[0] + 8 && c[1] > 2 * c[2] + 8;
			(x < 512 ? red_left : red_right) += red;
			(x < 512 ? green_left : green_right) += green;
			white += c[0] > 200 && c[1] > 200 && c[2] > 200;
		}
	EXPECT_GT(red_left, 3);
	EXPECT_GT(green_right, 3);
	EXPECT_EQ(red_right, 0);
	EXPECT_EQ(green_left, 0);
	EXPECT_GT(white, 5) << "the fin's lit emblem";
	// The night forms make the windows glow: warm pixels appear that the day paint lacks.
	auto warm = [](const picture& q) {
		long n = 0;
		for (size_t k = 0; k < q.rgb.size(); k += 3) n += q.rgb[k] > 90 && q.rgb[k + 1] > 60 && q.rgb[k + 2] < q.rgb[k] - 30;
		return n;
	};
	f.nav_lite = 0;
	scene(90.0f, 5.0f, 12.0f, 3.0f, moon, 0.05f, 0.05f, night);
	plot_plane_3D(P, 1);
	long lit = warm(grab());
	ren.lite_rat_on = 0.0f;
	scene(90.0f, 5.0f, 12.0f, 3.0f, moon, 0.05f, 0.05f, night);
	plot_plane_3D(P, 1);
	long dark = warm(grab());
	EXPECT_GT(veh[P].has_litemap_tex_1, 0);
	EXPECT_GT(lit, dark + 20);
}

TEST_F(PlaneGL, PreviewChangesNoPixelOutsideItsRectangle)
{
	ASSERT_TRUE(load(0));
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	glClearColor(0.2f, 0.3f, 0.4f, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	picture before = grab();
	flt[P].psi = 30.0f;
	flt[P].sin_psi = 0.5f, flt[P].cos_psi = sqrtf(0.75f);
	flt[P].cos_the = flt[P].cos_phi = 1.0f;
	plot_plane_2D(300, 200, 700, 450, P);
	picture after = grab();
	long outside = 0, inside = 0;
	for (int y = 0; y < 768; y++)
		for (int x = 0; x < 1024; x++) {
			bool in = x >= 300 && x < 700 && y >= 200 && y < 450;
			bool same = memcmp(before.at(x, y), after.at(x, y), 3) == 0;
			(in ? inside : outside) += !same;
		}
	EXPECT_EQ(outside, 0);
	EXPECT_GT(inside, 1000);
	EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace
