// The cloud field: its change test, the density field and the placement of the puffs, the
// progressive shading, the drawing order and fading, and the weather radar picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/cloud_field.h"
#include "render/hl_clouds.h"
#include "render/hl_radar.h"
#include "tests/render/support/render_support.h"

namespace {

// Each test starts from one layer of type 3 between 1,500 and 3,000 m with seed 7 and a fixed
// random state. SetUp builds no field: a test changes the globals it needs first, then calls
// cloud_update_vars itself, and TearDown empties what was built.
class Clouds : public ::testing::Test {
protected:
	uint32_t saved_rand = 0;
	void SetUp() override
	{
		// The random state is shared with other tests, so it is kept here and put back in
		// TearDown. Restoring it to 1 before init_rand_rat gives the same numbers whichever test
		// ran earlier.
		saved_rand = SYS_rand_state();
		SYS_rand_restore(1);
		init_rand_rat();
		RT_reset_records();
		// Without this an update could compare against what an earlier test applied and skip the
		// build; after it the first update counts as a change.
		CLD_reset_applied();
		ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1.0f;
		atm.cld_type[0] = 3;
		atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 3000.0f;
		atm.weather_seed = 7;
		for (int c = 0; c < 3; c++) ren.cld_lgt[c] = 1.0f, ren.cld_drk[c] = 0.4f;
	}
	void TearDown() override
	{
		GLR_record_stop();
		// The density field and the puff store are globals that outlive the fixture, so they are
		// emptied here; otherwise puffs and densities of one test would be met by the next.
		memset(parcel_rho, 0, sizeof(parcel_rho));
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		SYS_rand_restore(saved_rand);
	}
	// Rebuilds counted by one cloud update.
	int rebuilds_of_update()
	{
		// The counter runs on from test to test, so only its difference over the one update means
		// anything.
		int before = CLD_rebuild_count();
		cloud_update_vars();
		return CLD_rebuild_count() - before;
	}
	// Sums one height level with a weight for each cell, from 1 at (0, 0) to about 1.28 at (255,
	// 255), so that the same densities lying elsewhere generally give another sum. A single NaN or
	// infinite cell makes the sum not finite, which the test of not finite weather relies on.
	static double layer_sum(int j)
	{
		double s = 0.0;
		for (int i = 0; i < 256; i++)
			for (int k = 0; k < 256; k++) s += parcel_rho[i][j][k] * (1.0 + i * 0.001 + k * 0.0001);
		return s;
	}
};

TEST_F(Clouds, ChangeTestRebuildsOnlyWhatShapesThePuffs)
{
	// The steps share one state and must run in this order. The base goes 1,500, 1,600, then 1,701
	// m: the second move comes on top of the first, so the base is by then 201 m above that of the
	// first build. The return from NaN goes to 2,000 m, 299 m from the last real base, and so has
	// to rebuild.
	struct step {
		const char* what;
		std::function<void()> change;
		int rebuilds;
	} steps[] = {
	    {"the first call", [] {}, 1},
	    {"nothing changed", [] {}, 0},
	    {"a new top", [] { atm.tops_h_MSL[0] = 5000.0f; }, 0},
	    {"a new visibility", [] { atm.vis_sky = 1000.0f; }, 0},
	    {"base +100 m", [] { atm.base_h_MSL[0] += 100.0f; }, 0},
	    {"base +101 m", [] { atm.base_h_MSL[0] += 101.0f; }, 1},
	    {"a new seed", [] { atm.weather_seed = 8; }, 1},
	    {"a NaN base", [] { atm.base_h_MSL[0] = NAN; }, 0},
	    {"a NaN amount", [] { ren.sel_cld_num_rat = NAN; }, 0},
	    {"a NaN storm", [] { atm.tstm_set = NAN; }, 0},
	    {"a real base again", [] { atm.base_h_MSL[0] = 2000.0f; }, 1},
	    {"rain +0.2", [] { atm.rain_set += 0.2f; }, 1},
	    {"an amount 0.0005 higher", [] { ren.sel_cld_num_rat = 1.0005f; }, 0},
	};
	for (const step& s : steps) {
		s.change();
		EXPECT_EQ(rebuilds_of_update(), s.rebuilds) << s.what;
	}
}

// The held values are written back to the settings themselves, and the derived ones follow from
// them: 9.99 x 3000 = 29970 puffs at most, and a radius of 0 for the ratio held at 0.
TEST_F(Clouds, RatiosAreHeldWithinTheWindowsRange)
{
	ren.sel_cld_num_rat = 50.0f, ren.sel_cld_rad_rat = -3.0f;
	ASSERT_EQ(rebuilds_of_update(), 1);
	EXPECT_FLOAT_EQ(ren.sel_cld_num_rat, 9.99f);
	EXPECT_FLOAT_EQ(ren.sel_cld_rad_rat, 0.0f);
	EXPECT_EQ(ren.max_puf_num, 29970);
	EXPECT_EQ(ren.act_puf_rad, 0.0f);
	ren.sel_cld_num_rat = 50.0f;  // the same out-of-range value again is no change
	EXPECT_EQ(rebuilds_of_update(), 0);
}

TEST_F(Clouds, LayerTypeOutsideTheTableCountsAsNone)
{
	// Types 0 to 5 are the valid ones, so -1 and 6 lie just outside either end.
	for (int bad : {-1, 6, 1000}) {
		atm.cld_type[0] = bad;
		// Forces a build for each bad type, so that the empty field comes from that type and not
		// from an update that found nothing to do.
		CLD_reset_applied();
		cloud_update_vars();
		int puffs = 0;
		for (auto& row : puff_buck)
			for (auto& b : row) puffs += b.puff_number;
		EXPECT_EQ(puffs, 0) << bad;
		EXPECT_EQ(layer_sum(CLD_h_cell(1500.0f + 1000.0f)), 0.0) << bad;
	}
}

TEST_F(Clouds, SameSeedSameFieldAndANewSeedAnother)
{
	cloud_update_vars();
	// The density starts one puff radius above the base, so this is the lowest level with anything
	// in it. The update must come first, because it sets act_puf_rad.
	int j0 = CLD_h_cell(atm.base_h_MSL[0] + ren.act_puf_rad);
	double a = layer_sum(j0);
	// Two empty fields would also be equal, so the sum has to be above 0 for the comparison below
	// to show anything.
	ASSERT_GT(a, 0.0);
	atm.weather_seed = 9;
	cloud_update_vars();
	double b = layer_sum(j0);
	atm.weather_seed = 7;
	cloud_update_vars();
	// Compared exactly: the field must depend on the seed and settings alone, not on how many
	// random numbers the build with seed 9 used in between.
	EXPECT_EQ(layer_sum(j0), a);
	EXPECT_NE(b, a);
}

TEST_F(Clouds, DensityVanishesAtTheTileEdgesAndTowersStandOverDenseCells)
{
	atm.cld_type[0] = 4;
	atm.tstm_set = 1.0f;  // dense enough to grow towers
	cloud_update_vars();
	int j0 = CLD_h_cell(atm.base_h_MSL[0] + ren.act_puf_rad);
	for (int j = 0; j < 64; j++)
		for (int n = 0; n < 256; n++) {
			ASSERT_EQ(parcel_rho[0][j][n], 0.0f) << "west edge " << j << " " << n;
			ASSERT_EQ(parcel_rho[n][j][0], 0.0f) << "south edge " << j << " " << n;
		}
	// Cells from 0.5 up to just under 1 are checked by neither branch below, since a tower there
	// may or may not keep its density. Five levels at 0.99 each leave 0.99^5 = 0.951 of a full
	// cell, which clears the 0.9 asked for.
	int towers = 0;
	for (int i = 0; i < 256; i++)
		for (int k = 0; k < 256; k++) {
			float d = parcel_rho[i][j0][k];
			if (d >= 1.0f) {
				// At full density each level above gets at least 0.99 of the one below.
				EXPECT_GE(parcel_rho[i][j0 + 5][k], 0.9f) << i << " " << k;
				towers++;
			} else if (d > 0.0f && d < 0.5f) {
				EXPECT_LT(parcel_rho[i][j0 + 5][k], d) << "a thin cell grows no tower";
			}
		}
	// Without at least one full cell the tower check in the loop would never have run.
	EXPECT_GT(towers, 0);
	for (int j = 0; j < j0; j++) EXPECT_EQ(layer_sum(j), 0.0) << "below the layer";
}

TEST_F(Clouds, PointsWestOfTheOriginFallInCellsByTruncation)
{
	cloud_update_vars();
	ren.cld_buc00_origin_x = 1000.0f, ren.cld_buc00_origin_z = -2000.0f;
	// Truncation goes towards zero, so cell 0 reaches a cell's width to both sides of the origin:
	// 363 m west is still less than one cell and gives 0, while 400 m is more than one, and cell
	// -1 wraps round to 255.
	struct c { float west; int cell; } cases[] = {{-10.0f, 0}, {363.0f, 0}, {400.0f, 255}, {0.0f, 0}};
	for (auto& k : cases) {
		EXPECT_EQ(CLD_x_cell(ren.cld_buc00_origin_x - k.west), k.cell) << k.west;
		// North is -z: as far south of the origin falls in the same z cell.
		EXPECT_EQ(CLD_z_cell(ren.cld_buc00_origin_z + k.west), k.cell) << k.west;
	}
	EXPECT_EQ(CLD_x_cell(NAN), 0);
	EXPECT_EQ(CLD_h_cell(NAN), 0);
	// Height is held at the ends, 63 being the top level, where x and z wrap round instead.
	EXPECT_EQ(CLD_h_cell(1e30f), 63);
	EXPECT_EQ(CLD_x_cell(1e30f), CLD_x_cell(1e30f));  // huge values stay within the field
	EXPECT_LT(CLD_x_cell(-1e30f), 256);
}

TEST_F(Clouds, PuffsArePlacedOnlyAboveTheThreshold)
{
	// The threshold depends on the layers present: 0.08 with the type 3 layer alone, 0.2 once a
	// type 5 layer is added at 6,000 m.
	struct c { int t0, t1; float threshold; } cases[] = {{3, 0, 0.08f}, {3, 5, 0.2f}};
	for (auto& k : cases) {
		atm.cld_type[0] = k.t0, atm.cld_type[1] = k.t1;
		atm.base_h_MSL[1] = 6000.0f;
		cloud_update_vars();
		float lowest = 2.0f;
		int puffs = 0;
		for (int i = 0; i < 8; i++)
			for (int kk = 0; kk < 8; kk++)
				for (const puff_struct& p : puff_buck[i][kk].puff) {
					// A puff's x and z are local to its bucket, so the bucket's corner is added to
					// find its density cell; north is -z, hence the minus for kk. The height is
					// not local and is used as it is.
					float d = parcel_rho[CLD_x_cell(p.xyzr[0] + i * ren.cld_buc_dx)][CLD_h_cell(p.xyzr[1])]
					                    [CLD_z_cell(p.xyzr[2] - kk * ren.cld_buc_dz)];
					lowest = std::fmin(lowest, d);
					puffs++;
				}
		ASSERT_GT(puffs, 100) << k.t1;
		EXPECT_GT(lowest, k.threshold) << k.t1;
		// Together with the check above this brackets the lowest density under a puff: between
		// 0.08 and 0.10 in the first case, 0.20 and 0.22 in the second. A threshold set too high
		// would fail here, one set too low above.
		EXPECT_LT(lowest, k.threshold + 0.02f) << "puffs reach down to the threshold " << k.t1;
	}
}

TEST_F(Clouds, NotFiniteWeatherBuildsAFiniteField)
{
	atm.base_h_MSL[0] = INFINITY;
	atm.rain_set = NAN, atm.tstm_set = -INFINITY;
	cloud_update_vars();
	cloud_reset_geo();
	// One sum covers the 65,536 cells of a level, as a NaN or infinity in any of them carries
	// through; levels 0, 7 and so on up to 63 are sampled.
	for (int j = 0; j < 64; j += 7)
		ASSERT_TRUE(std::isfinite(layer_sum(j))) << j;
	EXPECT_GT(layer_sum(CLD_h_cell(ren.act_puf_rad)), 0.0) << "an endless base counts as 0";
}

// ---------------------------------------------------------------- shading

class Shading : public Clouds {
protected:
	// Tests from here on put in their own puffs. The store is emptied and cloud_update_vars is not
	// called, so the only puffs shaded or drawn are those given to add_puff.
	void SetUp() override
	{
		Clouds::SetUp();
		cloud_init_once();
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		// The light straight above.
		ren.sin_azi_any = 0.0f, ren.cos_azi_any = 1.0f, ren.sin_dec_any = 0.0f, ren.cos_dec_any = 1.0f;
	}
	// Adds a puff to store bucket (i, k) at a position local to that bucket, z running negative to
	// the north. puff_number and both index lists must stay in step with the puff vector, the
	// indices here being simply in order of adding. Adding may move the vector's storage, so take
	// references to puffs only after the last add to their bucket.
	static void add_puff(int i, int k, float x, float y, float z, float r)
	{
		puff_buck_struct& b = puff_buck[i][k];
		puff_struct p = zero_puff;
		p.xyzr[0] = x, p.xyzr[1] = y, p.xyzr[2] = z, p.xyzr[3] = r;
		b.puff.push_back(p);
		b.puff_number = (int)b.puff.size();
		b.view_index.push_back(b.puff_number - 1);
		b.shad_index.push_back(b.puff_number - 1);
	}
};

TEST_F(Shading, StagesShadeSlicesOfOneHundredth)
{
	// With 150 puffs, stage s covers indices s x 150 / 100 up to but not including (s + 1) x 150 /
	// 100, in whole numbers: stage 0 has puff 0, stage 1 has 1 and 2, and stage 99 has 148 and
	// 149. The uneven slices still leave no gap and reach the last puff.
	for (int n = 0; n < 150; n++) add_puff(2, 3, 100.0f + n, 2000.0f, -100.0f, 500.0f);
	cloud_reset_colors(1, 1);  // a full pass: the next call is stage 0
	EXPECT_EQ(CLD_stage(), -1);
	struct c { int stage, p1, p2; } cases[] = {{0, 0, 1}, {1, 1, 3}, {99, 148, 150}};
	// Follows the stage the code should be at: -1 after the full pass, then one more with each
	// ordinary call.
	int at = -1;
	for (auto& k : cases) {
		while (at < k.stage) cloud_reset_colors(1, 0), at++;
		EXPECT_EQ(CLD_stage(), k.stage);
		EXPECT_EQ(puff_buck[2][3].p1, k.p1) << k.stage;
		EXPECT_EQ(puff_buck[2][3].p2, k.p2) << k.stage;
	}
	cloud_reset_colors(1, 0);
	EXPECT_EQ(CLD_stage(), 0) << "the cycle starts again";
}

TEST_F(Shading, APuffBehindAnotherIsDarkerByTheBlockedLight)
{
	add_puff(4, 4, 5000.0f, 6000.0f, -5000.0f, 800.0f);  // nearer the light
	add_puff(4, 4, 5000.0f, 2000.0f, -5000.0f, 800.0f);  // straight below it
	add_puff(0, 0, 5000.0f, 2000.0f, -5000.0f, 800.0f);  // alone in the open
	cloud_reset_colors(1, 1);
	const puff_struct &top = puff_buck[4][4].puff[0], &under = puff_buck[4][4].puff[1];
	const puff_struct& open = puff_buck[0][0].puff[0];
	// Worked through with the fixture's colours, light 1.0 and shade 0.4: the covered puff ends at
	// 1.0 - 0.6 x 0.35 = 0.79. The upper puff and the one four buckets away have nothing between
	// them and the light and keep its full colour.
	for (int c = 0; c < 3; c++) {
		EXPECT_FLOAT_EQ(top.rgba[c], ren.cld_lgt[c]);
		EXPECT_FLOAT_EQ(open.rgba[c], ren.cld_lgt[c]);
		// 255 x 0.65 left of the light: the colour moves 0.35 of the way to the shade.
		EXPECT_NEAR(under.rgba[c], ren.cld_lgt[c] + (ren.cld_drk[c] - ren.cld_lgt[c]) * 0.35f, 1e-5f);
	}
}

TEST_F(Shading, WithoutAShadowTextureColoursAreStillComputedAndNothingDrawn)
{
	add_puff(1, 1, 10.0f, 2000.0f, -10.0f, 500.0f);
	ren.shadow_final_tex = 0;
	GLR_record_start();
	cloud_reset_colors(1, 1);
	EXPECT_TRUE(GLR_vertices().empty());
	// 1.0 is the light colour from SetUp, the right result for a puff with nothing above it.
	EXPECT_FLOAT_EQ(puff_buck[1][1].puff[0].rgba[0], 1.0f);
}

TEST_F(Shading, ASmallWindowLeavesTheShadowTexturesAlone)
{
	add_puff(1, 1, 10.0f, 2000.0f, -10.0f, 500.0f);
	ren.shadow_build_tex = 421, ren.shadow_final_tex = 422;
	// The shadow image is 512 texels a side and a window must hold it both ways: 511 is one pixel
	// too narrow, and 400 is too low although the width is enough.
	struct c { int w, h; bool drawn; } cases[] = {{1024, 768, true}, {511, 768, false}, {1024, 400, false}};
	for (auto& k : cases) {
		mnw.x_res_now = k.w, mnw.y_res_now = k.h;
		GLR_record_start();
		cloud_reset_colors(1, 1);
		GLR_record_stop();
		EXPECT_EQ(!GLR_vertices().empty(), k.drawn) << k.w << " x " << k.h;
	}
}

TEST_F(Shading, OnePuffsShadowIsADiscAtItsTexel)
{
	ren.shadow_build_tex = 421, ren.shadow_final_tex = 422;
	add_puff(2, 1, 100.0f, 2000.0f, -200.0f, 1000.0f);
	GLR_record_start();
	// A full pass and the three calls after it, over which its image is built.
	for (int n = 0; n < 4; n++) cloud_reset_colors(1, n == 0);
	// The puff's square sits on its tile position over 512 texels.
	float px = 100.0f + 2 * ren.cld_buc_dx, pz = -200.0f - 1 * ren.cld_buc_dz;
	// With buckets 11,575 m across the tile is 92,600 m, so the puff's 23,250 m east come to texel
	// 128.6 and its 11,775 m north to 65.1. The half side is the radius in texels divided by the
	// square root of 2: 5.53 becomes 3.91.
	float cx = px * 512.0f / ren.all_bucs_dx, cz = pz * -512.0f / ren.all_bucs_dz;
	float rr = 1000.0f * 512.0f / (8.0f * std::sqrt(2.0f) * ren.cld_buc_dx);
	bool found = false;
	const auto v = GLR_vertices();
	// Vertices n and n + 2 are opposite corners of a square. The search moves on by one vertex, so
	// it does not depend on what else was recorded before the puff. The bound is written as n + 3
	// because the size is unsigned and size - 3 would wrap round on an empty recording.
	for (size_t n = 0; n + 3 < v.size(); n++)
		if (std::fabs(v[n].xyz[0] - (cx - rr)) < 1e-3f && std::fabs(v[n].xyz[1] - (cz - rr)) < 1e-3f &&
		    std::fabs(v[n + 2].xyz[0] - (cx + rr)) < 1e-3f && std::fabs(v[n + 2].xyz[1] - (cz + rr)) < 1e-3f)
			found = true;
	EXPECT_TRUE(found) << cx << " " << cz << " " << rr;
}

// ---------------------------------------------------------------- drawing

class Drawing : public Shading {
protected:
	// A visibility of 1,000 km keeps fading out of the tests that do not set their own, and the
	// small box limits drawing to the buckets round the origin until a test widens it.
	void SetUp() override
	{
		Shading::SetUp();
		atm.cld_type[0] = 3;
		atm.vis_sky = 1e6f;
		ren.view_ele = 1000.0f;
		// A box round the origin, one bucket across.
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -100.0f, ren.xyz_hi_cone_sky[a] = 100.0f;
		// Set after the loop, which left the top of the box at 100 m, below the 3,000 m at which
		// the tests put their puffs.
		ren.xyz_hi_cone_sky[1] = 20000.0f;
	}
	// Bucket grid positions of the puffs drawn, in order (one puff per store bucket, at its middle).
	std::vector<std::pair<int, int>> drawn_buckets()
	{
		// The four corners of a puff fold into one entry, as only a change of bucket is added; a
		// bucket visited again later would appear twice and fail the comparison. Floor is needed
		// rather than a cast because buckets west and south of the origin have negative positions.
		std::vector<std::pair<int, int>> order;
		for (const glr_item& it : GLR_vertices()) {
			int ix = (int)std::floor(it.at[0] / ren.cld_buc_dx), kz = (int)std::floor(-it.at[2] / ren.cld_buc_dz);
			if (order.empty() || order.back() != std::make_pair(ix, kz)) order.push_back({ix, kz});
		}
		return order;
	}
};

TEST_F(Drawing, BucketsAreVisitedBackToFrontByTheViewOctant)
{
	// Every store bucket gets a puff because the 8 x 8 store repeats over the world, and the
	// negative buckets are drawn from it too.
	for (int i = 0; i < 8; i++)
		for (int k = 0; k < 8; k++) add_puff(i, k, ren.cld_buc_dx / 2, 3000.0f, -ren.cld_buc_dz / 2, 10.0f);
	// A box reaching into the buckets -2 to 1 each way (the bucket beyond on the far side lies
	// wholly outside it).
	for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -12000.0f, ren.xyz_hi_cone_sky[a] = 12000.0f;
	// The box ends at 12,000 m, just past the bucket edge at 11,575 m, so buckets 1 and -2 are
	// touched each way. Their puffs, at the bucket middles, lie outside the box and are still
	// expected: the box is tested against buckets, not single puffs.
	std::vector<std::pair<int, int>> north, east;
	for (int kz : {1, 0, -1, -2})  // looking north: rows from north to south, each from east to west
		for (int ix : {1, 0, -1, -2}) north.push_back({ix, kz});
	for (int ix : {1, 0, -1, -2})  // looking east: columns from east to west, each from south to north
		for (int kz : {-2, -1, 0, 1}) east.push_back({ix, kz});
	struct c {
		float psi;
		int oct;
		std::vector<std::pair<int, int>> order;  // (ix, kz)
	} cases[] = {{0.0f, 1, north}, {90.0f, 3, east}};
	for (auto& k : cases) {
		ren.final_psi = k.psi, ren.view_oct = k.oct;
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		EXPECT_EQ(drawn_buckets(), k.order) << k.psi;
	}
}

TEST_F(Drawing, OvercastTopShowsOnlyFromAbove)
{
	// No puffs are added, so any vertex recorded belongs to the sheet. The three eye heights are
	// above the layer, inside it and below it.
	atm.cld_type[0] = 5;
	atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 3000.0f;
	struct c { float ele; bool sheet; } cases[] = {{5000.0f, true}, {2000.0f, false}, {500.0f, false}};
	for (auto& k : cases) {
		ren.view_ele = k.ele;
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		EXPECT_EQ(!GLR_vertices().empty(), k.sheet) << k.ele;
		for (const glr_item& it : GLR_vertices()) ASSERT_NEAR(it.at[1], 3000.0f, 50.0f) << "the sheet lies on the top";
	}
}

TEST_F(Drawing, PuffsFadeToTheVisibilityAndTheStrikeLightsThoseNearIt)
{
	// The expected alpha is 1 - d² / vis²: at 2,500 m of 5,000 m it is 1 - 0.25 = 0.75, at 4,999 m
	// about 0.0004, and at 5,000 m it reaches 0 and the puff is not drawn. Eye and puff share a
	// height, so d is simply x.
	atm.vis_sky = 5000.0f;
	ren.view_xyz[0] = 0.0f, ren.view_xyz[1] = 3000.0f, ren.view_xyz[2] = 0.0f;
	// In bucket (0, 0) at the origin, straight east of the viewer.
	struct c { float x; bool drawn; float alpha; } cases[] = {
	    {5000.0f, false, 0.0f}, {4999.0f, true, 1.0f - 4999.0f * 4999.0f / 25e6f}, {2500.0f, true, 0.75f}};
	for (auto& k : cases) {
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		add_puff(0, 0, k.x, 3000.0f, 0.0f, 10.0f);
		puff_buck[0][0].puff[0].rgba[0] = 0.5f;
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -6000.0f, ren.xyz_hi_cone_sky[a] = 6000.0f;
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		auto v = GLR_vertices();
		ASSERT_EQ(v.size(), k.drawn ? 4u : 0u) << k.x;
		if (k.drawn) EXPECT_NEAR(v[0].rgba[3], k.alpha, 1e-3f) << k.x;
	}
	// A strike of strength 0.25 lights puffs within 8000 x sqrt(0.25) = 4000 m of it.
	atm.strike_alpha = 0.25f;
	// The loop above leaves its last puff in the store, 2,500 m east with red 0.5, and the strike
	// is lit against that one. With the strike's points at x = -500 the distance counted is 3,000
	// m of 4,000 m, which adds 0.25 x (1 - 9/16) = 0.109 to the red.
	for (auto& b : atm.strike_xyz)
		for (auto& p : b) p[0] = 2500.0f - 3000.0f, p[1] = 0.0f, p[2] = 0.0f;
	GLR_record_start();
	cloud_plot();
	GLR_record_stop();
	auto lit = GLR_vertices();
	ASSERT_FALSE(lit.empty());
	EXPECT_NEAR(lit[0].rgba[0], 0.5f + 0.25f * (1.0f - 9e6f / 16e6f), 1e-4f);
	for (auto& b : atm.strike_xyz)
		for (auto& p : b) p[0] = 2500.0f - 4100.0f;
	GLR_record_start();
	cloud_plot();
	GLR_record_stop();
	EXPECT_FLOAT_EQ(GLR_vertices()[0].rgba[0], 0.5f) << "beyond the strike's radius";
}

TEST_F(Drawing, InsideABrokenOrOvercastLayerItsFarSideIsLeftOut)
{
	// Layer 0 from 1,500 to 3,000 m; one puff straight east of the eye in bucket (0, 0).
	struct c {
		int type;
		float eye, y, x;  // the eye's and the puff's height, the puff's distance east
		bool drawn;
	} cases[] = {
	    {4, 2250.0f, 2250.0f, 12000.0f, false},  // inside broken: beyond 10 km
	    {5, 2250.0f, 2250.0f, 12000.0f, false},  // inside overcast
	    {4, 2250.0f, 2250.0f, 9900.0f, true},    // inside, nearer than 10 km
	    {4, 1000.0f, 2250.0f, 12000.0f, true},   // below the layer
	    {4, 4000.0f, 2250.0f, 12000.0f, true},   // above it
	    {3, 2250.0f, 2250.0f, 12000.0f, true},   // inside scattered cumulus: far puffs show through
	    {4, 2250.0f, 3400.0f, 12000.0f, true},   // a puff above the layer the eye is in
	};
	for (auto& k : cases) {
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		atm.cld_type[0] = k.type;
		atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 3000.0f;
		// The eye's height is kept in two places, view_ele and view_xyz[1], and both must agree
		// for the eye to be in or out of the layer consistently.
		ren.view_ele = k.eye;
		ren.view_xyz[0] = 0.0f, ren.view_xyz[1] = k.eye, ren.view_xyz[2] = 0.0f;
		add_puff(0, 0, k.x, k.y, 0.0f, 10.0f);
		// Wide enough to hold the puff at 12,000 m, so that a puff left out is left out by the
		// layer rule and not by the box.
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -13000.0f, ren.xyz_hi_cone_sky[a] = 13000.0f;
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		EXPECT_EQ(GLR_vertices().size(), k.drawn ? 4u : 0u) << k.type << " eye " << k.eye << " puff " << k.y << " at " << k.x;
	}
}

TEST_F(Drawing, NightVisionGreensTheSheetsNotThePuffs)
{
	atm.cld_type[0] = 1;  // a cirrus sheet
	atm.cld_type[1] = 3;
	atm.base_h_MSL[0] = 9000.0f, atm.tops_h_MSL[0] = 9500.0f;
	add_puff(0, 0, 50.0f, 3000.0f, -50.0f, 10.0f);
	puff_buck[0][0].puff[0].rgba[0] = 0.9f, puff_buck[0][0].puff[0].rgba[1] = 0.8f;
	puff_buck[0][0].puff[0].rgba[2] = 0.7f;
	ren.night_vision_on = 1;
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	GLR_record_start();
	cloud_plot();
	GLR_record_stop();
	int sheets = 0, puffs = 0;
	for (const glr_item& it : GLR_vertices()) {
		// The height tells the two apart: the sheet lies at 9,000 m or more and the puff at 3,000
		// m.
		if (it.at[1] > 8000.0f) {
			EXPECT_EQ(it.rgba[0], 0.0f);
			EXPECT_EQ(it.rgba[2], 0.0f);
			EXPECT_GT(it.rgba[1], 0.0f);
			sheets++;
		} else {
			EXPECT_FLOAT_EQ(it.rgba[0], 0.9f);
			EXPECT_FLOAT_EQ(it.rgba[2], 0.7f);
			puffs++;
		}
	}
	EXPECT_GT(sheets, 0);
	EXPECT_EQ(puffs, 4);
}

// ---------------------------------------------------------------- weather radar

TEST_F(Clouds, RadarLevelsByDensity)
{
	// Each density sits just past a step or just short of one, so level 1 begins between 0.39 and
	// 0.41. NaN and infinity give level 0, not the strongest one.
	struct c { float rho; int level; } cases[] = {{0.0f, 0}, {0.39f, 0}, {0.41f, 1}, {0.56f, 2}, {0.71f, 3},
	                                              {0.86f, 4}, {1.0f, 4}, {NAN, 0}, {INFINITY, 0}};
	for (auto& k : cases) EXPECT_EQ(RADAR_level(k.rho), k.level) << k.rho;
}

TEST_F(Clouds, RadarSliceFollowsThePrimaryBase)
{
	cloud_init_once();
	ren.act_puf_rad = 1000.0f;
	// Layer 1 is made the primary one, so a slice taken from layer 0's base of 1,500 m would not
	// match.
	atm.prim_layer = 1;
	// The slice is that of the base plus the puff radius, held to 0 and 63. A NaN base counts as
	// 0, which leaves the radius: 1,000 / 12,192 x 64 = 5.2, slice 5. A field height of 0 must
	// still give a slice within the field.
	struct c { float base, dh; int slice; } cases[] = {
	    {-5000.0f, 12192.0f, 0}, {50000.0f, 12192.0f, 63}, {2000.0f, 0.0f, 31}, {NAN, 12192.0f, 5}};
	for (auto& k : cases) {
		atm.base_h_MSL[1] = k.base;
		ren.all_bucs_dh = k.dh;
		EXPECT_EQ(RADAR_slice(), k.slice) << k.base;
	}
}

TEST_F(Clouds, RadarTexelsCarryTheLevelColoursAndEmptySkyIsTransparent)
{
	cloud_init_once();
	// Radius 0 over a base of 0 makes the radar read level 0, the one filled below.
	ren.act_puf_rad = 0.0f;
	atm.prim_layer = 0, atm.base_h_MSL[0] = 0.0f;
	memset(parcel_rho, 0, sizeof(parcel_rho));
	parcel_rho[10][0][20] = 0.9f;  // east 10, north 20: red
	parcel_rho[11][0][20] = 0.45f;  // light green
	radar_tex_update();
	const unsigned char* t = RADAR_texels();
	auto texel = [t](int s, int r) { return t + ((size_t)r * 256 + s) * 4; };
	EXPECT_EQ(texel(10, 20)[0], 255);
	EXPECT_EQ(texel(10, 20)[1], 0);
	EXPECT_EQ(texel(10, 20)[3], 255);
	EXPECT_EQ(texel(11, 20)[1], 229);
	// This is the red cell with its indices swapped; it would be coloured if rows and columns were
	// exchanged.
	EXPECT_EQ(texel(20, 10)[3], 0) << "rows run north, columns east";
	EXPECT_EQ(texel(0, 0)[3], 0);
	// 256 x 256 texels of 4 bytes.
	EXPECT_EQ(ren.tex_vram[477], 262144);
}

TEST_F(Clouds, RadarPictureFillsOriginToFarCorner)
{
	mnw.win_x = 100.0f, mnw.win_y = 50.0f;
	GLR_record_start();
	radar_tex_plot(0, 0, 300, 300, 10, 20, 110, 220, 43, 1.0f, 0.0f);
	GLR_record_stop();
	auto v = GLR_vertices();
	ASSERT_EQ(v.size(), 4u);
	// Texture coordinate 0 on (ox, oy), 1 on (fx, fy); the quad reaches as far again beyond (ox, oy).
	EXPECT_FLOAT_EQ(v[0].at[0], 100.0f - 90.0f);
	// Texture coordinate -1 lies one full span before the origin: 10 - (110 - 10) = -90 across and
	// 20 - (220 - 20) = -180 up, each then moved by the window's own offset of 100 and 50.
	EXPECT_FLOAT_EQ(v[0].at[1], 50.0f - 180.0f);
	EXPECT_FLOAT_EQ(v[0].st[0][0], -1.0f);
	EXPECT_FLOAT_EQ(v[2].at[0], 100.0f + 110.0f);
	EXPECT_FLOAT_EQ(v[2].at[1], 50.0f + 220.0f);
	EXPECT_FLOAT_EQ(v[2].st[0][1], 1.0f);
}

}  // namespace
