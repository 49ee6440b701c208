// The flight path in the 3-D world and the person figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "render/hl_path3d.h"
#include "tests/render/support/render_support.h"

namespace {

class Path : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		clear();
	}
	void TearDown() override
	{
		GLR_record_stop();
		clear();
	}
	static void clear()
	{
		for (auto& s : pat.snap) s.chr_dat[0] = 0;
		pat.evnt.clear();
	}
	// Slot i in use at time t, flying north from KSBD at 1000 m.
	static void snap(int i, float t)
	{
		pat.snap[i].chr_dat[0] = 1;
		pat.snap[i].lcl_tot_time[1] = t;
		pat.snap[i].lat_lon_ele[0] = RT_KSBD_LAT + 0.001 * t;
		pat.snap[i].lat_lon_ele[1] = RT_KSBD_LON;
		pat.snap[i].lat_lon_ele[2] = 1000.0;
	}
	struct counts { int strips, strip_vertices, lines, quad_strips; };
	static counts draw()
	{
		GLR_record_start();
		plot_flight_path_3d();
		GLR_record_stop();
		counts c{0, 0, 0, 0};
		int prim = 0;
		for (const glr_item& it : GLR_items()) {
			if (it.kind == GLR_BEGIN) {
				prim = it.prim;
				if (prim == GL_LINE_STRIP) c.strips++;
				if (prim == GL_QUAD_STRIP) c.quad_strips++;
			}
			if (it.kind == GLR_VERTEX && prim == GL_LINE_STRIP) c.strip_vertices++;
			if (it.kind == GLR_VERTEX && prim == GL_LINES) c.lines++;
		}
		c.lines /= 2;
		return c;
	}
};

TEST_F(Path, ModesDrawLineDropsOrWall)
{
	for (int i = 0; i < 10; i++) snap(i, 0.2f * (i + 1));  // two seconds
	struct c { int mode, strips, drops, walls; } cases[] = {
	    {0, 0, 0, 0}, {4, 0, 0, 0}, {1, 1, 0, 0}, {5, 1, 0, 0},
	    {2, 1, 2, 0}, {6, 1, 2, 0}, {3, 1, 0, 1}, {7, 1, 0, 1}};
	for (auto& k : cases) {
		ren.show_path = k.mode;
		counts n = draw();
		EXPECT_EQ(n.strips, k.strips) << k.mode;
		if (k.strips) EXPECT_EQ(n.strip_vertices, 10) << k.mode;
		EXPECT_EQ(n.lines, k.drops) << k.mode;
		EXPECT_EQ(n.quad_strips, k.walls) << k.mode;
	}
}

TEST_F(Path, DropLinesOnceASecondAndNoneForTheOlderPartAfterTheRingWrapped)
{
	ren.show_path = 2;
	// The ring wrapped: slots 0 to 9 hold the newest second and a half, 20 to 29 the oldest;
	// slot 10 after the newest is empty, so the line does not join newest and oldest.
	for (int i = 0; i < 10; i++) snap(i, 100.0f + 0.2f * i);
	for (int i = 20; i < 30; i++) snap(i, 10.0f + 0.2f * (i - 20));
	counts n = draw();
	EXPECT_EQ(n.strips, 2);
	// 100.0, 101.2 in the low slots; the high slots' times lie below the mark.
	EXPECT_EQ(n.lines, 2);
}

TEST_F(Path, EventTubesNeedThreeSlotsInUse)
{
	ren.show_path = 1;
	snap(0, 1.0f), snap(1, 1.2f);
	pat.evnt.push_back({0.0f, 5.0f});
	EXPECT_EQ(draw().quad_strips, 0) << "the third slot is empty";
	snap(2, 1.4f);
	counts n = draw();
	EXPECT_EQ(n.quad_strips, 1);
	pat.evnt[0] = {1.1f, 5.0f};
	EXPECT_EQ(draw().quad_strips, 0) << "slot 0 lies outside the window";
}

TEST_F(Path, WallOpacityAlongAndAcrossThePath)
{
	struct c { float view, path, alpha; } cases[] = {
	    {0, 0, 0.64f}, {0, 180, 0.64f}, {90, 0, 0.04f}, {-90, 0, 0.04f}, {350, 10, 0.8f - 0.6f / 90.0f * 20.0f},
	    {45, 0, 0.25f}};
	for (auto& k : cases) {
		float a = PATH_wall_alpha(k.view, k.path);
		if (k.view == 350) EXPECT_NEAR(a, k.alpha * k.alpha, 1e-5f);
		else EXPECT_NEAR(a, k.alpha, 1e-5f) << k.view << " " << k.path;
	}
	// Drawn: the wall's opacity also carries the global alpha.
	ren.show_path = 3, ren.final_psi = 90.0f, ren.current_alpha = 0.5f;
	snap(0, 1.0f), snap(1, 1.2f);
	GLR_record_start();
	plot_flight_path_3d();
	GLR_record_stop();
	int prim = 0;
	for (const glr_item& it : GLR_items()) {
		if (it.kind == GLR_BEGIN) prim = it.prim;
		if (it.kind == GLR_VERTEX && prim == GL_QUAD_STRIP) EXPECT_NEAR(it.rgba[3], 0.04f * 0.5f, 1e-3f);  // north in the region frame is a little off true north
	}
}

TEST_F(Path, TheWavingArmSwingsBetween15And75Degrees)
{
	float lo = 1e9f, hi = -1e9f;
	for (int n = 0; n < 400; n++) {
		mnw.totl_time = n * 0.01f;
		GLR_record_start();
		OGL_person(0, 0, 0, 0, 1.0f);
		GLR_record_stop();
		for (const glr_item& it : GLR_items())
			if (it.kind == GLR_MARK && it.prim == 4) {
				// Rolled by -roll about z from its shoulder (0.2, 1.55): the angle from hanging straight up.
				float ang = std::atan2(it.at[0] - 0.2f, it.at[1] - 1.55f) * 180.0f / (float)M_PI;
				lo = std::fmin(lo, ang), hi = std::fmax(hi, ang);
			}
	}
	EXPECT_NEAR(lo, 15.0f, 0.5f);
	EXPECT_NEAR(hi, 75.0f, 0.5f);
	// The figure stands where it is put, turned by its heading.
	GLR_record_start();
	OGL_person(10, 20, 30, 90, 0.0f);
	GLR_record_stop();
	for (const glr_item& it : GLR_items())
		if (it.kind == GLR_MARK && it.prim == 0) {
			EXPECT_NEAR(it.at[1], 20.0f + 1.9f, 1e-4f) << "the top of the head";
			EXPECT_NEAR(it.at[0], 10.0f, 0.06f);
		}
}

}  // namespace
