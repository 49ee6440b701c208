// Pathway display and cameras, worked out without drawing: the followed weapon and its
// steering, distances and colours, the terrain strips by land and water, and the runways.
#include <cstring>

#include "framework/hl_math_fun.h"
#include "panel/p_hits.h"
#include "render/hl_scene.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

class Hits : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		memset(landuse, 0, sizeof(landuse));
		env.planet = 0;
		env.lo_x = env.lo_z = 0.0f;
		env.hi_x = env.hi_z = 450.0f * 200.0f;  // cells of 200 m
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		ren.ins_brt = 1.0f;
		atm.vis_sky = 20.0f * con.nmtomtrs;
		stg.bom_armed = 1;
		flt[0].i = 200;
		flt[0].j = 200;
		apt_lcl_max = -1;
		vec_apt.clear();
		vec_rwy_geo.clear();
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
		GaugeTest::TearDown();
	}
	HITS_frame build(int k)
	{
		ins_type = k;
		HITS_frame f;
		HITS_build(&f);
		return f;
	}
	void weapon(int slot, int type, int free_flyer, int action_mode)
	{
		veh[0].wpn[slot].type = type;
		veh[0].wpn[slot].free_flyer = free_flyer;
		veh[0].wpn[slot].action_mode = action_mode;
	}
};

TEST_F(Hits, FlyingWeaponWinsOverACarriedOne)
{
	EXPECT_FALSE(build(435).drawn) << "no guided weapon";
	weapon(3, 14, 0, 0);
	EXPECT_EQ(HITS_followed_weapon(), 3);
	weapon(1, 21, 1, 1);
	EXPECT_EQ(HITS_followed_weapon(), 1);
	weapon(5, 7, 1, 1);  // not a guided kind
	EXPECT_EQ(build(435).weapon, 1);
	stg.bom_armed = 0;
	EXPECT_FALSE(build(435).drawn);
}

TEST_F(Hits, DragInTheBoxSteers)
{
	struct {
		float x, y;
		float rudd, elev;
	} cases[] = {{9, -71, 1, 1}, {15, -62, 1, 0}, {-4.5f, -57.5f, -0.5f, -0.5f}, {16, -62, 0.25f, 0.25f},
	             {0, -78, 0.25f, 0.25f}};
	for (auto c : cases) {
		veh[0].wpn[2].rudd_rat = veh[0].wpn[2].elev_rat = 0.25f;
		mouse(c.x * 2, c.y * 2);
		ins_size = 2.0f;
		mnw.now_dragging = 1;
		HITS_steer(2);
		EXPECT_FLOAT_EQ(veh[0].wpn[2].rudd_rat, c.rudd) << c.x << " " << c.y;
		EXPECT_FLOAT_EQ(veh[0].wpn[2].elev_rat, c.elev) << c.x << " " << c.y;
	}
	mnw.now_dragging = 0;
	mouse(0, -124);
	HITS_steer(2);
	EXPECT_FLOAT_EQ(veh[0].wpn[2].rudd_rat, 0.25f) << "no drag, no change";
}

TEST_F(Hits, VisibilityAndFog)
{
	weapon(0, 14, 0, 0);
	float nm = con.nmtomtrs;
	struct {
		int kind;
		float vis_nm, fog_start_nm, fog_end_nm;
	} cases[] = {{191, 20, 3.5f, 7}, {589, 20, 3.5f, 7}, {435, 20, 3.5f, 7},
	             {191, 2, 3.5f, 7},  {589, 2, 1, 2},     {435, 2, 1, 2}};
	for (auto c : cases) {
		atm.vis_sky = c.vis_nm * nm;
		HITS_frame f = build(c.kind);
		EXPECT_NEAR(f.fog_start, c.fog_start_nm * nm, 1) << c.kind << " " << c.vis_nm;
		EXPECT_NEAR(f.fog_end, c.fog_end_nm * nm, 1) << c.kind << " " << c.vis_nm;
		EXPECT_NEAR(f.clip, 2 * c.fog_end_nm * nm, 2);
	}
	for (float v : {0.0f, 0.2f, -5.0f}) {
		atm.vis_sky = v;
		HITS_frame f = build(589);
		EXPECT_GT(f.clip, 1.0f) << v << ": the far plane stays beyond the near one";
	}
}

TEST_F(Hits, NightPictureIsGreenWithItsNoiseColour)
{
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.4f;
	HITS_frame f = build(589);
	EXPECT_TRUE(f.is_nitevis);
	EXPECT_EQ(f.noise_col, 44);
	EXPECT_EQ(f.sky[0], 0.0f);
	EXPECT_EQ(f.sky[1], 1.0f);
	EXPECT_EQ(f.light[2], 0.0f);
	f = build(191);
	EXPECT_FALSE(f.is_nitevis) << "the pathway display has no night picture";
}

// The pathway display's sky, terrain and runways take the scene's light: by day as bright as the
// instruments, by night dark (it showed a daylit runway under a blue sky at 23:00).
TEST_F(Hits, PathwayPictureTakesTheScenesLight)
{
	struct { float light; float sky_blue; } cases[] = {{1.0f, 1.0f}, {0.6f, 0.6f}, {0.08f, 0.08f}, {1.4f, 1.0f}};
	for (auto& c : cases) {
		r_manual_lighting = g_manual_lighting = b_manual_lighting = c.light;
		HITS_frame f = build(191);
		EXPECT_FALSE(f.is_nitevis);
		EXPECT_NEAR(f.sky[2], c.sky_blue, 0.02f) << c.light;
		EXPECT_NEAR(f.sky[0], 0.7f * c.sky_blue, 0.02f) << c.light;
		for (int k = 0; k < 3; k++) EXPECT_NEAR(f.light[k], c.sky_blue, 0.02f) << c.light;
	}
	// At night under the cockpit's flood, the panel drawn in its red: the world outside stays dark.
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.05f;
	ren.cockpit_lite_on = 1;
	ren.pan_brt = 0.75f;
	SCN_flood_panel_light();
	ASSERT_GT(r_manual_lighting, 0.5f);
	HITS_frame f = build(191);
	EXPECT_NEAR(f.sky[2], 0.05f, 0.01f);
	EXPECT_NEAR(f.light[0], 0.05f, 0.01f);
	// The light set again after the panel is the scene's own, whatever the flood was.
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	ren.cockpit_lite_on = 0;
	EXPECT_NEAR(build(191).sky[2], 1.0f, 0.02f);
}

TEST_F(Hits, CellWithOneWaterCornerOnlyInTheWaterPass)
{
	flt[0].psi = 0.0f;
	HITS_frame f = build(191);
	ASSERT_LT(f.i1, f.i2);
	int ci = f.i1 + 1, cj = f.j1;
	landuse[ci + 1][cj + 1] = 15;
	f = build(191);
	auto emits = [&](int t, int i, int j) {
		for (auto& s : f.strips[t])
			if (s.j == j)
				for (int v : s.i)
					if (v == i) return true;
		return false;
	};
	EXPECT_TRUE(emits(1, ci, cj));
	EXPECT_FALSE(emits(1, ci - 1, cj)) << "the water strip opens at the water cell";
	EXPECT_TRUE(emits(0, ci - 1, cj));
	// The land strip closes after emitting the water cell's first column: it emits ci but no more.
	int land_after = 0;
	for (auto& s : f.strips[0])
		if (s.j == cj)
			for (int v : s.i) land_after += v > ci;
	EXPECT_GT(land_after, 0) << "a new land strip follows";
}

TEST_F(Hits, LastGridColumnCountsAsLand)
{
	flt[0].i = regn_imax[0];
	flt[0].psi = 90.0f;
	for (int j = 0; j < REGION_JDIM; j++) landuse[REGION_IDIM - 1][j] = 15;
	HITS_frame f = build(191);
	EXPECT_EQ(f.i2, regn_imax[0]);
	// The last column's cell has no far corners: it is land, whatever its own corners hold.
	int land_rows = 0;
	for (auto& s : f.strips[0]) land_rows += !s.i.empty() && s.i.back() == regn_imax[0];
	EXPECT_EQ(land_rows, f.j2 - f.j1);
	for (auto& s : f.strips[1]) EXPECT_LT(s.i.front(), regn_imax[0]) << "no water strip opens there";
}

TEST_F(Hits, RunwayRepeatsAndWindow)
{
	struct {
		float len, width, repeats;
	} cases[] = {{3000, 45, 66}, {30, 45, 1}};
	for (auto c : cases) {
		vec_apt.assign(1, vec_apt_struct{});
		vec_rwy_struct r{};
		memcpy(r.num_str, "09 ", 3);
		r.len = c.len;
		r.width = c.width;
		r.surf_tex = 162;
		r.geo_ind = 0;
		vec_apt[0].rwy.push_back(r);
		vec_rwy_geo.assign(1, vec_rwy_geo_struct{});
		vec_rwy_pol_struct p{};
		float x = ren.view_xyz[0] = (float)flt[0].dob_x;
		p.xyz[0][0] = x - 20, p.xyz[1][0] = x + 20;
		p.xyz[0][2] = p.xyz[1][2] = -1000;
		vec_rwy_geo[0].vec_rwy_pol = {p, p};
		vec_rwy_geo[0].vec_rwy_pol[1].xyz[0][2] = vec_rwy_geo[0].vec_rwy_pol[1].xyz[1][2] = -1000 - c.len;
		apt_lcl_max = 0;
		apt_lcl_to_wrl[0] = 0;
		HITS_frame f = build(191);
		ASSERT_EQ(f.runways.size(), 1u) << c.len;
		EXPECT_EQ(f.runways[0].repeats, c.repeats);
		memcpy(vec_apt[0].rwy[0].num_str, "xxx", 3);
		EXPECT_TRUE(build(191).runways.empty()) << "an 'x' runway is skipped";
	}
}

TEST_F(Hits, UnpoweredDrawsNothing)
{
	unpower();
	for (int k : {191, 435, 589}) EXPECT_FALSE(build(k).drawn) << k;
}

}  // namespace
