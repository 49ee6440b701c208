// The aircraft drawing read back through the recording layer: flames, hinged panels, parts
// with their moving surfaces, propellers and gear, the drawing modes, the lights, the force
// arrows and the preview's placement. No display is needed: the calls are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "graphics/HL_GLREC.h"
#include "aircraft/ACF_geo.h"
#include "render/plane_draw.h"
#include "tests/render/support/plane_support.h"
#include "tests/render/support/render_support.h"

namespace {

// Adds 1 for each recorded BEGIN item of the given primitive, so the result is the number of
// batches opened, whatever number of vertices they hold.
int count_batches(int prim)
{
	int n = 0;
	for (const glr_item& it : GLR_items()) n += it.kind == GLR_BEGIN && it.prim == prim;
	return n;
}

int count_vertices(int prim)
{
	int n = 0;
	for (const glr_item& it : GLR_items()) n += it.kind == GLR_VERTEX && it.prim == prim;
	return n;
}

TEST(PlaneMath, LargestOfThreeAndLength)
{
	EXPECT_EQ(fltmax3(1, 1, 1), 1.0f);
	EXPECT_EQ(fltmax3(2, 5, 3), 5.0f);
	// NaN compares false with everything, so a maximum built from comparisons keeps or drops it
	// depending on their order. This case pins that a NaN in the first place is dropped.
	EXPECT_EQ(fltmax3(NAN, 2, 1), 2.0f);
	EXPECT_EQ(pythag(3.0f, 4.0f, 12.0f), 13.0f);
	EXPECT_EQ(pythag(0.0f, 0.0f, 0.0f), 0.0f);
}

// Holds one cleared aircraft in slot P. A test shapes it through v and f, calls build() where it
// needs geometry, starts a recording, draws, and reads the recorded items back. The counts rely on
// GLR_record_start beginning with an empty recording, which is why it is called again before a
// second drawing.
class PlaneDraw : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		app_kind = APP_VOLARIN;
		mnw.tex_res = 0;
		PS_clear_aircraft(P);
		num_texes = 1;
		ren.zoom_act = 1.0f;
		ren.current_alpha = 1.0f;
		OGL_init_colors();
	}
	void TearDown() override { GLR_record_stop(); }
	// The three zeros ask for no textures, no new paint templates and no touch-up, so this builds
	// geometry alone. Parts have to be set up first; a field changed after the call affects the
	// drawing but not the stored points and normals.
	void build() { load_plane_geo(0, 0, 0, P); }
	static const int P = 1;
	// References to the global array elements, so what a test writes here is what the drawing code
	// reads. An assignment such as veh[0] = v copies the whole aircraft into another slot.
	veh_struct& v = veh[P];
	flt_struct& f = flt[P];
};

// ---------------------------------------------------------------- flame

TEST_F(PlaneDraw, FlameDiscAndConeAlongTheCantedAxis)
{
	GLR_record_start();
	draw_flame(211, P, -1, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 5.0f, 0.5f, 1.0f);
	std::vector<glr_item> vx = GLR_vertices();
	// Two strips of 26 vertices: the disc at 0 to 25 and the cone at 26 to 51. Each is 13 pairs
	// set 30 degrees apart, so the last pair closes the ring at 360 degrees.
	ASSERT_EQ(vx.size(), 52u);
	for (int k = 0; k < 26; k += 2) {
		EXPECT_FLOAT_EQ(vx[k].st[0][0], 0.1f);       // nozzle ring
		EXPECT_FLOAT_EQ(vx[k + 1].st[0][0], 0.0f);   // disc centre
		EXPECT_NEAR(vx[k + 1].at[0], 1.0f, 1e-5f);
		EXPECT_NEAR(vx[k + 1].at[2], 3.0f, 1e-5f);
		EXPECT_NEAR(hypotf(vx[k].at[0] - 1.0f, vx[k].at[1] - 2.0f), 0.5f, 1e-5f);
	}
	for (int k = 26; k < 52; k += 2) {
		EXPECT_NEAR(vx[k].at[2], 3.1f, 1e-5f);  // the cone's wide ring 0.1 m on
		EXPECT_FLOAT_EQ(vx[k + 1].st[0][0], 1.0f);
		// The flame's length may vary by 2 percent either way, so the far ring is checked against
		// a range: with a length of 5 from z = 3 it lies between 7.9 and 8.1.
		EXPECT_GE(vx[k + 1].at[2], 3.0f + 5.0f * 0.98f - 1e-4f);
		EXPECT_LE(vx[k + 1].at[2], 3.0f + 5.0f * 1.02f + 1e-4f);
		EXPECT_NEAR(hypotf(vx[k + 1].at[0] - 1.0f, vx[k + 1].at[1] - 2.0f), 0.2f, 1e-5f);
	}
	// Around the flame t is mirrored about 180 degrees: 240 degrees reads as 120.
	EXPECT_NEAR(vx[16].st[0][1], 120.0f / 180.0f, 1e-6f);
	// Vertices come in pairs, so index 16 is pair 8 at 240 degrees and index 8 is pair 4 at 120
	// degrees. Both must give t = 0.667.
	EXPECT_NEAR(vx[8].st[0][1], 120.0f / 180.0f, 1e-6f);
	// Canted down 90 degrees: the flame points along -y.
	GLR_record_start();
	draw_flame(211, P, -1, 0, 0, 0, 90.0f, 0.0f, 0.0f, 5.0f, 0.5f, 1.0f);
	vx = GLR_vertices();
	// Vertex 27 is the first point of the cone's far ring. Divided by the length of 5 it should be
	// near -1, and the tolerance of 0.03 leaves room for the 2 percent variation in length.
	EXPECT_NEAR(vx[27].at[1] / 5.0f, -1.0f, 0.03f);
}

TEST_F(PlaneDraw, TipRocketFlameSitsAtTheBladeTip)
{
	PS_wing(P, 2, 2, 4.0f, 0.3f);
	// Kind 7 moves the flame out to the end of the blade: a blade 4 long at blade angle 0 puts the
	// disc centre at x = 4. The flame is 2 long and may shrink to 1.96, hence the limit of 1.9
	// below.
	v.engn_type[2] = 7;
	v.prop_dir[2] = 1.0f;
	f.POINT_pitch_deg_use[2] = 90.0f;
	GLR_record_start();
	draw_flame(210, P, 2, 0, 0, 0, 0, 0, 0.0f, 2.0f, 0.1f, 1.0f);
	std::vector<glr_item> vx = GLR_vertices();
	EXPECT_NEAR(vx[1].at[0], 4.0f, 1e-4f);  // the disc centre at (d, 0, 0)
	EXPECT_NEAR(vx[1].at[2], 0.0f, 1e-4f);
	EXPECT_GT(vx[27].at[2], 1.9f);  // still along +z
	// Another engine kind ignores the blade angle.
	v.engn_type[2] = 6;
	GLR_record_start();
	draw_flame(210, P, 2, 0, 0, 0, 0, 0, 90.0f, 2.0f, 0.1f, 1.0f);
	EXPECT_NEAR(GLR_vertices()[1].at[0], 0.0f, 1e-5f);
}

// ---------------------------------------------------------------- hinged panels

TEST_F(PlaneDraw, PanelHingesAndWindsBothWays)
{
	PS_wing(P, 9, 2, 4.0f, 2.0f);
	build();
	// Each row gives the chord position and direction passed to draw_sbrk, then the chord points
	// expected for the hinge and the far edge, then the three normals. With direction -1 the
	// indices count down: from 8 the far edge is 7 and the last normal is 6.
	struct {
		float fr;
		int dir, hinge, far, n0, n1, n2;
	} cases[] = {{5.0f, 1, 5, 6, 5, 6, 7}, {8.0f, -1, 8, 7, 8, 7, 6}, {11.0f, 1, 11, 12, 11, 12, 13}};
	for (auto c : cases) {
		GLR_record_start();
		draw_sbrk(P, 9, 0, c.fr, c.dir, 0.0f);
		std::vector<glr_item> vx = GLR_vertices();
		ASSERT_EQ(vx.size(), 6u);
		const float* hinge1 = v.a_xyz[9][1][c.hinge];
		const float* far0 = v.a_xyz[9][0][c.far];
		for (int k = 0; k < 3; k++) {
			EXPECT_FLOAT_EQ(vx[0].at[k], hinge1[k]) << c.fr;
			EXPECT_FLOAT_EQ(vx[4].at[k], hinge1[k]) << "back to the hinge " << c.fr;
			EXPECT_FLOAT_EQ(vx[3].at[k], far0[k]) << c.fr;
		}
		// The normals are compared byte for byte, 12 bytes being three floats, because they should
		// be copied from the built geometry and not recalculated. Vertices 0, 2 and 4 each start a
		// new pair.
		EXPECT_EQ(memcmp(vx[0].n, v.n_xyz[9][0][c.n0], 12), 0) << c.fr;
		EXPECT_EQ(memcmp(vx[2].n, v.n_xyz[9][0][c.n1], 12), 0) << c.fr;
		EXPECT_EQ(memcmp(vx[4].n, v.n_xyz[9][0][c.n2], 12), 0) << c.fr;
	}
	// Opened: the far edge leaves the wing, the other way on a left part.
	GLR_record_start();
	draw_sbrk(P, 9, 0, 5.0f, 1, -30.0f);
	float up_right = GLR_vertices()[3].at[1];
	// The sign is flipped after the build, so both drawings use the same stored points and differ
	// only in the direction of the hinge rotation. That lets one base height serve for both
	// comparisons.
	v.lat_sign[9] = -1.0f;
	GLR_record_start();
	draw_sbrk(P, 9, 0, 5.0f, 1, -30.0f);
	float up_left = GLR_vertices()[3].at[1];
	float base = v.a_xyz[9][0][6][1];
	EXPECT_GT(up_right - base, 0.1f);
	EXPECT_LT(up_left - base, -0.1f);
}

TEST_F(PlaneDraw, PanelOfAnElementlessPartStaysFinite)
{
	PS_wing(P, 9, 1, 4.0f, 2.0f);
	build();
	// Cleared after build(), so that the points exist while the element count and the length are
	// zero. A division by either one would show up here as an infinite or NaN coordinate.
	v.els[9] = 0;
	v.semilen_SEG[9] = 0.0f;
	GLR_record_start();
	draw_sbrk(P, 9, 0, 5.0f, 1, 20.0f);
	for (const glr_item& it : GLR_vertices())
		for (int k = 0; k < 3; k++) EXPECT_TRUE(std::isfinite(it.at[k]));
}

// ---------------------------------------------------------------- propellers

class Propeller : public PlaneDraw {
protected:
	void SetUp() override
	{
		// The base fixture has to run first, because it clears the aircraft and would wipe out the
		// propeller set up below. Part 0 becomes a blade 1 long, and engine 0 gets two of them.
		PlaneDraw::SetUp();
		PS_wing(P, 0, 2, 1.0f, 0.2f);
		v.num_engines = 1;
		v.num_blades[0] = 2;
		v.prop_dir[0] = 1.0f;
		f.POINT_pitch_deg_use[0] = 90.0f;
		build();
	}
	// Angles (degrees about z) of each blade's tip fan, from its first point.
	std::vector<float> blade_angles()
	{
		std::vector<float> a;
		const std::vector<glr_item>& items = GLR_items();
		// Stopping one short keeps items[k + 1] inside the list. The item after a BEGIN is taken
		// as the fan's first vertex, and its x and y give the blade's angle.
		for (size_t k = 0; k + 1 < items.size(); k++)
			if (items[k].kind == GLR_BEGIN && items[k].prim == GL_TRIANGLE_FAN)
				a.push_back(fltwrap(atan2f(items[k + 1].at[1], items[k + 1].at[0]) / con.degtorad, 0.0f, 360.0f));
		return a;
	}
};

TEST_F(Propeller, BladesUpTo15RadPerSecond)
{
	struct {
		float rate;
		int fans;
	} cases[] = {{0.0f, 2}, {15.0f, 2}, {15.01f, 0}, {NAN, 0}};
	// The limit itself still draws blades: 15 gives one fan for each of the two blades, 15.01
	// gives none. A NaN rate must also give none, which holds as long as the blades are drawn on a
	// passed comparison and not skipped on one.
	for (auto c : cases) {
		f.POINT_tac_rad[0] = c.rate;
		GLR_record_start();
		plot_plane_part(P, 0);
		EXPECT_EQ(count_batches(GL_TRIANGLE_FAN), c.fans) << c.rate;
		for (const glr_item& it : GLR_vertices()) EXPECT_EQ(it.front_cw, 0) << "blades wind the other way";
	}
}

TEST_F(Propeller, FractionalBladeCountDrawsOneMore)
{
	// The spacing comes from the fractional count, 360 / 2.5 = 144 degrees, while the number drawn
	// is rounded up to 3. The blades therefore stand at 0, 144 and 288 degrees from the first,
	// with a smaller gap of 72 at the end.
	v.num_blades[0] = 2.5f;
	GLR_record_start();
	plot_plane_part(P, 0);
	std::vector<float> a = blade_angles();
	ASSERT_EQ(a.size(), 3u);
	EXPECT_NEAR(fltwrap(a[1] - a[0], 0, 360), 144.0f, 0.01f);
	EXPECT_NEAR(fltwrap(a[2] - a[0], 0, 360), 288.0f, 0.01f);
	v.num_blades[0] = 40.0f;  // beyond the editor's range: held to 9
	GLR_record_start();
	plot_plane_part(P, 0);
	EXPECT_EQ(blade_angles().size(), 9u);
	v.els[0] = 0;  // no elements: nothing
	GLR_record_start();
	plot_plane_part(P, 0);
	EXPECT_TRUE(GLR_vertices().empty());
}

// ---------------------------------------------------------------- wings

class Wing : public PlaneDraw {
protected:
	void SetUp() override
	{
		PlaneDraw::SetUp();
		PS_wing(P, 8, 1, 4.0f, 2.0f);  // left wing 1, one element carrying a flap
		PS_wing(P, 9, 1, 4.0f, 2.0f);
		v.is_left[8] = 1;
		v.lat_sign[8] = -1.0f;
		for (int en : {8, 9}) {
			v.flap[en][0] = 1;
			// The flap runs from element position 0 to 1, the whole of the single element, and
			// takes 0.3 of the chord at root and tip. Without both the flag and this span the wing
			// would have nothing to cut out.
			v.flap_elR[en] = 0, v.flap_elT[en] = 1;
		}
		v.flap_cratR = v.flap_cratT = 0.3f;
		build();
	}
	// Triangle strips of five points: the hinged surface.
	int surfaces()
	{
		int n = 0;
		const std::vector<glr_item>& items = GLR_items();
		for (size_t k = 0; k < items.size(); k++) {
			if (items[k].kind != GLR_BEGIN || items[k].prim != GL_TRIANGLE_STRIP) continue;
			int verts = 0;
			for (size_t m = k + 1; m < items.size() && items[m].kind == GLR_VERTEX; m++) verts++;
			// Five chord points at two span stations make ten vertices. The exact count is what
			// tells a hinged surface from the wing's other strips, so a change in the number of
			// points per surface has to be followed here.
			n += verts == 10;
		}
		return n;
	}
};

TEST_F(Wing, AnyDeflectionCutsTheSurfaceOut)
{
	struct {
		float def;
		int surfaces, strip_points;
	} cases[] = {{0.0f, 0, 12}, {1e-6f, 1, 12}, {20.0f, 1, 12}};
	// The deflection of 1e-6 shows that there is no dead band: anything other than zero separates
	// the surface and adds the two triangle batches that close its ends.
	for (auto c : cases) {
		f.flap_def[9] = c.def;
		GLR_record_start();
		plot_plane_part(P, 9);
		EXPECT_EQ(surfaces(), c.surfaces) << c.def;
		EXPECT_EQ(count_batches(GL_TRIANGLES), c.surfaces ? 2 : 0) << "end faces " << c.def;
	}
}

TEST_F(Wing, LostLeftFlapLeavesTheCutOutOnTheLeftOnly)
{
	// State 6 at index 28 marks the left flap as lost. Both deflections are zero, so the cut-out
	// on part 8 can come only from the failure, and part 9 shows that the failure does not reach
	// the other side.
	f.fail_stat[28] = 6;
	f.flap_def[8] = f.flap_def[9] = 0.0f;
	GLR_record_start();
	plot_plane_part(P, 8);
	EXPECT_EQ(surfaces(), 0) << "no flap";
	EXPECT_EQ(count_batches(GL_TRIANGLES), 2) << "end faces stay";
	GLR_record_start();
	plot_plane_part(P, 9);
	EXPECT_EQ(count_batches(GL_TRIANGLES), 0) << "right wing whole";
}

TEST_F(Wing, SplitFlapShowsAFixedAndADeflectedCopy)
{
	f.flap_def[9] = 20.0f;
	// Type 5 draws the hinged surface twice at the same station, once in place and once deflected,
	// so one flap counts as two surfaces.
	v.flap_type = 5;
	GLR_record_start();
	plot_plane_part(P, 9);
	EXPECT_EQ(surfaces(), 2);
}

TEST_F(Wing, SpoilersDrawAtZeroOtherPanelsOnlyWhenOut)
{
	v.spo1[9][0] = 1;
	v.sbrk[9][0] = 1;
	v.slat[9][0] = 1;
	GLR_record_start();
	plot_plane_part(P, 9);
	// A panel on one element is a strip of six vertices, as in the draw_sbrk test above. With both
	// ratios still at zero the spoiler is the one such strip; at 0.5 the speed brake and the slat
	// add theirs, giving three.
	int six_strips = 0;
	const std::vector<glr_item>& items = GLR_items();
	for (size_t k = 0; k < items.size(); k++) {
		if (items[k].kind != GLR_BEGIN) continue;
		int verts = 0;
		for (size_t m = k + 1; m < items.size() && items[m].kind == GLR_VERTEX; m++) verts++;
		six_strips += verts == 6 && items[k].prim == GL_TRIANGLE_STRIP;
	}
	EXPECT_EQ(six_strips, 1) << "the spoiler alone";
	f.sbrk_rat = 0.5f;
	f.slat_rat = 0.5f;
	GLR_record_start();
	plot_plane_part(P, 9);
	six_strips = 0;
	for (size_t k = 0; k < GLR_items().size(); k++) {
		const glr_item& it = GLR_items()[k];
		if (it.kind != GLR_BEGIN) continue;
		int verts = 0;
		for (size_t m = k + 1; m < GLR_items().size() && GLR_items()[m].kind == GLR_VERTEX; m++) verts++;
		six_strips += verts == 6;
	}
	EXPECT_EQ(six_strips, 3);
}

TEST_F(Wing, MirroredSideWindsCounterClockwise)
{
	GLR_record_start();
	plot_plane_part(P, 9);
	for (const glr_item& it : GLR_vertices()) EXPECT_EQ(it.front_cw, 0);
	// Mirroring a shape reverses the order in which its corners run, so the front-face setting has
	// to change with it. Left part 8 must be recorded with the clockwise flag set and right part 9
	// without it.
	GLR_record_start();
	plot_plane_part(P, 8);
	for (const glr_item& it : GLR_vertices()) EXPECT_EQ(it.front_cw, 1);
}

// ---------------------------------------------------------------- gear

TEST_F(PlaneDraw, TyreCentresByGearType)
{
	v.part_eq[67] = 1;
	v.tire_swidth[67] = 0.1f;
	v.tire_radius[67] = 0.5f;
	v.gear_ynodef[67] = -1.0f;
	// Half the spacing units of the tyres: w equals the section width, and h is 0.8 of the radius
	// of 0.5. Type 5, for example, expects its tyres at x = 0.15 either side and z = 0.6 fore and
	// aft.
	const float w = 0.1f, h = 0.4f;
	std::map<int, std::vector<std::pair<float, float>>> want = {
	    {0, {}},
	    {1, {}},
	    {2, {{0, 0}}},
	    {3, {{-1.5f * w, 0}, {1.5f * w, 0}}},
	    {4, {{0, -1.5f * h}, {0, 1.5f * h}}},
	    {5, {{-1.5f * w, -1.5f * h}, {1.5f * w, -1.5f * h}, {-1.5f * w, 1.5f * h}, {1.5f * w, 1.5f * h}}},
	    {6, {{-1.5f * w, -2.5f * h}, {1.5f * w, -2.5f * h}, {-1.5f * w, 0}, {1.5f * w, 0}, {-1.5f * w, 2.5f * h}, {1.5f * w, 2.5f * h}}},
	    {7, {{-1.5f * w, 0}, {1.5f * w, 0}, {-4.5f * w, 0}, {4.5f * w, 0}}},
	    {8, {{-1.5f * w, -2 * h}, {2 * w, -2 * h}, {-2 * w, 2 * h}, {2 * w, 2 * h}, {-4.5f * w, 2 * h}, {4.5f * w, 2 * h}}},
	};
	for (auto& [type, spots] : want) {
		v.gear_type[67] = type;
		GLR_record_start();
		plot_plane_part(P, 67);
		// Each tyre leaves one mark in the recording. Its xyz is the offset from the wheel node
		// and its at is the transformed position. The marks are compared by index, so the drawing
		// order counts as well as the places.
		std::vector<glr_item> marks;
		for (const glr_item& it : GLR_items())
			if (it.kind == GLR_MARK) marks.push_back(it);
		ASSERT_EQ(marks.size(), spots.size()) << type;
		for (size_t k = 0; k < spots.size(); k++) {
			EXPECT_NEAR(marks[k].xyz[0], spots[k].first, 1e-6f) << type << " " << k;
			EXPECT_NEAR(marks[k].xyz[2], spots[k].second, 1e-6f) << type << " " << k;
			EXPECT_NEAR(marks[k].at[1], -1.0f, 1e-5f) << "at the wheel node";
		}
		// The leg: radius 0.2 R held to the tyre half width, full R for a skid.
		float r = type == 1 ? 0.5f : 0.1f;
		std::vector<glr_item> vx = GLR_vertices();
		// The leg is the same 18 vertices for every gear type in the table, including types 0 and
		// 1, which have no tyres.
		ASSERT_EQ(vx.size(), 18u);
		EXPECT_NEAR(hypotf(vx[1].at[0], vx[1].at[2]), r, 1e-5f) << type;
	}
}

// ---------------------------------------------------------------- the aircraft

class Aircraft : public PlaneDraw {
protected:
	void SetUp() override
	{
		// Adds two wings 5 long, an upright fin at z = 6 and a body, which together give the
		// lights, the shadow and the arrows something to work from. build() comes last so that the
		// geometry includes them.
		PlaneDraw::SetUp();
		PS_wing(P, 8, 1, 5.0f, 2.0f, 0.0f, 0.0f);
		PS_wing(P, 9, 1, 5.0f, 2.0f, 0.0f, 0.0f);
		v.lat_sign[8] = -1.0f;
		v.is_left[8] = 1;
		PS_wing(P, 18, 1, 2.0f, 1.5f, 0.0f, 6.0f);
		upright(18);
		v.part_eq[44] = 1;
		PS_body(P, 44, 0.8f, -2.0f);
		v.has_navlites = 1;
		f.nav_lite = f.bea_lite = 1;
		// The user's aircraft has power.
		stg.battery = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		flt[0].fail_stat[44] = 0;
		build();
	}
	void upright(int en)
	{
		// Stands a surface on end by setting the angle together with its sine and cosine, since
		// the latter are separate fields. It is called after PS_wing and before build(), so the
		// points are built with the fin upright.
		v.dihed1[en] = 90.0f;
		f.sin_act_dihed[en] = 1.0f;
		f.cos_act_dihed[en] = 0.0f;
	}
};

TEST_F(Aircraft, ModesDrawWhatTheyPromise)
{
	// Mode 0 gives the light sprites alone, 1 and 2 give the aircraft with sprites and shadow, and
	// 3 gives the aircraft by itself.
	struct {
		int mode;
		bool strips, sprites, shadow;
	} cases[] = {{0, false, true, false}, {1, true, true, true}, {2, true, true, true}, {3, true, false, false}};
	for (auto c : cases) {
		GLR_record_start();
		plot_plane_3D(P, c.mode);
		EXPECT_EQ(count_batches(GL_TRIANGLE_STRIP) > 0, c.strips) << c.mode;
		// The shadow quad is the only quad drawn with the shadow's corner (1, 1).
		bool shadow = false, sprite = false;
		for (const glr_item& it : GLR_vertices()) {
			if (it.prim != GL_QUADS) continue;
			shadow |= it.st[0][0] == 1.0f && it.st[0][1] == 1.0f;
			sprite |= it.st[0][0] == 0.25f && it.st[0][1] == 0.5f;
		}
		EXPECT_EQ(shadow, c.shadow) << c.mode;
		EXPECT_EQ(sprite, c.sprites) << c.mode;
	}
}

TEST_F(Aircraft, ShadowLiesUnderTheAircraftAtItsExtent)
{
	f.dob_x = 100.0, f.dob_y = 50.0, f.dob_z = 20.0;
	GLR_record_start();
	plot_plane_3D(P, 1);
	int quads = 0;
	for (const glr_item& it : GLR_vertices()) {
		// One corner of the shadow quad has texture coordinates (1, 1), so counting that corner
		// counts the quads. It must lie at x = 100 + size_x and z = 20 - size_z, and lower than
		// the aircraft's own height of 50.
		if (it.prim != GL_QUADS || !(it.st[0][0] == 1.0f && it.st[0][1] == 1.0f)) continue;
		quads++;
		EXPECT_NEAR(it.at[0], 100.0f + v.size_x, 1e-3f);
		EXPECT_NEAR(it.at[2], 20.0f - v.size_z, 1e-3f);
		EXPECT_LT(it.at[1], 50.0f);
	}
	EXPECT_EQ(quads, 1);
}

TEST_F(Aircraft, NavigationLightsRedLeftGreenRightRedFin)
{
	GLR_record_start();
	plot_plane_3D(P, 0);
	std::vector<glr_item> vx = GLR_vertices();
	// Sprite quads: the first corner of each quad tells its colour and position.
	std::vector<glr_item> firsts;
	// In mode 0 this aircraft records nothing but sprites, so every fourth vertex starts a new
	// quad. The drawing order is left tip, right tip, fin, and the checks below depend on it.
	for (size_t k = 0; k < vx.size(); k += 4)
		if (vx[k].prim == GL_QUADS) firsts.push_back(vx[k]);
	ASSERT_EQ(firsts.size(), 3u);
	EXPECT_EQ(firsts[0].rgba[0] > 0 && firsts[0].rgba[1] == 0, true) << "left tip red";
	EXPECT_LT(firsts[0].at[0], -4.0f);
	EXPECT_EQ(firsts[1].rgba[1] > 0 && firsts[1].rgba[0] == 0, true) << "right tip green";
	EXPECT_GT(firsts[1].at[0], 4.0f);
	EXPECT_EQ(firsts[2].rgba[0] > 0 && firsts[2].rgba[1] == 0, true) << "fin beacon red";
	EXPECT_GT(firsts[2].at[1], 1.5f);
	// A strobe flash turns both tips white and larger.
	f.str_inflash = 1;
	GLR_record_start();
	plot_plane_3D(P, 0);
	vx = GLR_vertices();
	EXPECT_EQ(vx[0].rgba[1], vx[0].rgba[0]);
	EXPECT_FLOAT_EQ(vx[0].st[0][0], 0.25f) << "the strobe's cell of the atlas";
}

TEST_F(Aircraft, TipLightsOnTheWidestWing)
{
	PS_wing(P, 10, 1, 8.0f, 1.0f);  // wing 2, farther out
	PS_wing(P, 11, 1, 8.0f, 1.0f);
	v.lat_sign[10] = -1.0f;
	// Wing 3 comes after wing 2 but reaches less far, so neither the first wing nor the last one
	// is the right answer. The green light has to be found at the tip of the wing 8 long.
	PS_wing(P, 12, 1, 3.0f, 1.0f);  // wing 3 inboard of wing 2
	PS_wing(P, 13, 1, 3.0f, 1.0f);
	v.lat_sign[12] = -1.0f;
	build();
	GLR_record_start();
	plot_plane_3D(P, 0);
	std::vector<glr_item> vx = GLR_vertices();
	float right = 0.0f;
	for (size_t k = 0; k < vx.size(); k += 4)
		if (vx[k].rgba[1] > 0 && vx[k].rgba[0] == 0) right = vx[k].at[0];
	EXPECT_GT(right, 7.9f);
}

TEST_F(Aircraft, TwoFinsOfEqualHeightBothCarryABeacon)
{
	PS_wing(P, 19, 1, 2.0f, 1.5f, 0.0f, 6.0f);
	upright(19);
	build();
	GLR_record_start();
	plot_plane_3D(P, 0);
	// Two tip lights and two fin beacons, four vertices each. With equal heights neither fin is
	// the single highest one, and the tie must not drop a beacon.
	EXPECT_EQ(count_vertices(GL_QUADS), 4 * 4);
}

TEST_F(Aircraft, BeaconsBlinkOutOfPhaseAcrossAircraft)
{
	v.has_fuserb1 = 1;
	mnw.totl_time = 0.3f;
	veh[0] = v;
	flt[0] = f;
	// Copying f over flt[0] has replaced the voltage set in SetUp, so the user's power has to be
	// given again or aircraft 0 would show no lights.
	flt[0].ENGN_bat_volt[0] = 1.0f;
	auto beacon_alpha = [](int p) {
		GLR_record_start();
		plot_plane_3D(p, 0);
		for (const glr_item& it : GLR_vertices())
			if (it.rgba[0] > 0 && it.rgba[1] == 0 && it.st[0][0] <= 0.25f) return it.rgba[3];
		// No matching vertex gives -1, which cannot equal the expected alpha, since that is never
		// below zero.
		return -1.0f;
	};
	float a0 = beacon_alpha(0), a1 = beacon_alpha(1);
	float fa = flt_seedrand(0.35f, 1.0f, 0);
	EXPECT_NEAR(a0, (0.5f + 0.5f * sinf(4.0f * 0.3f)) * fa, 1e-4f);
	// Aircraft 1 runs 1.5 seconds ahead of aircraft 0. At time 0.3 the sines are taken of 1.2 and
	// 7.2, giving 0.966 and 0.897 before the random factor, which is the same for both.
	EXPECT_NEAR(a1, (0.5f + 0.5f * sinf(4.0f * (0.3f + 1.5f))) * fa, 1e-4f);
}

TEST_F(Aircraft, UserPowerDarkensTheUserOnly)
{
	veh[0] = v;
	flt[0] = f;
	flt[0].ENGN_bat_volt[0] = 0.05f;
	GLR_record_start();
	plot_plane_3D(0, 0);
	EXPECT_EQ(count_vertices(GL_QUADS), 0);
	GLR_record_start();
	plot_plane_3D(P, 0);
	EXPECT_GT(count_vertices(GL_QUADS), 0) << "another aircraft has its own power";
}

TEST_F(Aircraft, ForceArrowsByLevelForTheUserOnly)
{
	veh[0] = v;
	flt[0] = f;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	veh[0].num_thrustpoints = 1;
	flt[0].force_XYZ[0][0][2] = -100.0f;
	flt[0].force_XYZ[9][0][1] = 50.0f;
	scn.vis_scale = 0.01f;
	struct {
		int level, lines;
	} cases[] = {{0, 0}, {1, 1}, {2, 1 + 3 * 3}, {3, 1 + 3 * 3}};
	for (auto c : cases) {
		scn.vis_math_level = c.level;
		GLR_record_start();
		plot_plane_3D(0, 0);
		EXPECT_EQ(count_batches(GL_LINES), c.lines) << c.level;
		GLR_record_start();
		plot_plane_3D(P, 0);
		EXPECT_EQ(count_batches(GL_LINES), 0) << "other aircraft " << c.level;
	}
	scn.vis_math_level = 1;
	GLR_record_start();
	plot_plane_3D(0, 0);
	std::vector<glr_item> vx = GLR_vertices();
	ASSERT_GE(vx.size(), 2u);
	EXPECT_NEAR(vx[vx.size() - 1].xyz[2] - vx[vx.size() - 2].xyz[2], -1.0f, 1e-5f);
	// The level is a global that outlives the test, so it is put back to keep arrows out of later
	// recordings.
	scn.vis_math_level = 0;
}

TEST_F(Aircraft, NegativeRootsDrawFiniteFlames)
{
	PS_wing(P, 0, 1, 1.0f, 0.2f);
	v.num_blades[0] = 2;
	build();
	v.num_thrustpoints = 1;
	v.engn_type[0] = 7;
	f.POINT_tac_rad[0] = 20.0f;
	// A square root of the negative area or the negative throttle would be NaN and would spread
	// into the vertices. The rate of 20 is above the blade limit of 15, so the propeller's blades
	// are not drawn.
	v.face_rocket = -4.0f;
	f.CONT_thro_use[0] = -1.0f;
	f.ENGN_burning_fuel[0] = 1;
	v.num_engines = 1;
	GLR_record_start();
	plot_plane_3D(P, 1);
	// One flame is a disc and a cone, two strips. More than two therefore means that more than one
	// blade has a flame.
	EXPECT_GT(count_batches(GL_QUAD_STRIP), 2) << "a flame per blade";
	for (const glr_item& it : GLR_vertices())
		for (int k = 0; k < 3; k++) ASSERT_TRUE(std::isfinite(it.at[k]));
}

TEST_F(Aircraft, PreviewHoldsTheAircraftInItsBox)
{
	v.size_tot = 10.0f;
	v.gear_retract = 1;
	v.part_eq[67] = 1;
	v.gear_deploy[67] = 0.0f;
	f.dob_x = 1000.0;
	f.dob_y = -1000.0;
	// Nothing is recorded, because the result is read from the position written back to the
	// aircraft. With a total size of 10 the distance becomes -2 sizes, and the far-off x and y are
	// held to 3 sizes either way.
	plot_plane_2D(100, 100, 300, 200, P);
	EXPECT_DOUBLE_EQ(f.dob_z, -20.0);
	EXPECT_DOUBLE_EQ(f.dob_x, 30.0);
	EXPECT_DOUBLE_EQ(f.dob_y, -30.0);
}

}  // namespace
