/*
 * Pins the numbers and layouts that the rest of the program shares: unit conversions, sine and
 * cosine tables, window geometry, folder paths, image blocks, grid dimensions and instrument image
 * paths. All of these are globals except the window record, which the two window tests create for
 * themselves. Tests of computed globals call the matching set-up function first, so they don't
 * rely on an earlier test having run it. The others read the globals just as static
 * initialisation, or code run before them in the same process, left them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "framework/hl_types.h"

// The stated figures carry eight significant digits; a conversion is right when it rounds
// to the stated figure at that precision.
static void expect_figure(float got, double stated, const char* name)
{
	// The error is relative so that one bound serves figures from 0.000126 to 7936; for 3.2808399
	// it allows about 6.6e-7. The stated figure is the divisor, so a row must not state zero.
	double rel = std::fabs((double)got - stated) / std::fabs(stated);
	EXPECT_LT(rel, 2.0e-7) << name << " = " << got << ", stated " << stated;
}

TEST(Constants, UnitConversionsMatchTheirStatedFigures)
{
	CON_set_conversions();
	struct Row {
		float got;
		double stated;
		const char* name;
	} rows[] = {
	    {con.kgstolbs, 2.204622, "kgstolbs"},     {con.mtrstoft, 3.2808399, "mtrstoft"},
	    {con.watttohp, 0.0013410219, "watttohp"}, {con.radtodeg, 57.295776, "radtodeg"},
	    {con.degtorad, 0.017453294, "degtorad"},  {con.fpstokts, 0.59248382, "fpstokts"},
	    {con.ktstomsc, 0.51444447, "ktstomsc"},   {con.msctokts, 1.9438444, "msctokts"},
	    {con.rpmtorsc, 0.10471977, "rpmtorsc"},   {con.rsctorpm, 9.5492954, "rsctorpm"},
	    {con.fpmtomsc, 0.00508, "fpmtomsc"},      {con.msctofpm, 196.85039, "msctofpm"},
	    {con.mtrstonm, 0.00053995679, "mtrstonm"}, {con.sftosmtr, 0.09290304, "sftosmtr"},
	    {con.smtrtosf, 10.76391, "smtrtosf"},     {con.lbstontn, 4.4444261, "lbstontn"},
	    {con.ntntolbs, 0.22500093, "ntntolbs"},   {con.ftlbtonm, 1.3546611, "ftlbtonm"},
	    {con.nmtoftlb, 0.73819202, "nmtoftlb"},   {con.endtomed, 514.93903, "endtomed"},
	    {con.medtoend, 0.0019419775, "medtoend"}, {con.enptomep, 47.839405, "enptomep"},
	    {con.meptoenp, 0.020903271, "meptoenp"},  {con.enItomtI, 0.042140123, "enItomtI"},
	    {con.mtltoenl, 23.730354, "mtltoenl"},    {con.sm_to_nm, 0.86897624, "sm_to_nm"},
	    {con.hg_topas, 3386.5308, "hg_topas"},    {con.hg_tomil, 33.865307, "hg_tomil"},
	    {con.lbhtokgs, 0.00012599792, "lbhtokgs"}, {con.kgstolbh, 7936.6392, "kgstolbh"},
	};
	for (const Row& r : rows) expect_figure(r.got, r.stated, r.name);
}

TEST(Constants, NauticalMileIsExactAndForceUsesTheRecordsOwnGravity)
{
	CON_set_conversions();
	// 1852 is a whole number that a float holds exactly, so no tolerance is needed.
	EXPECT_EQ(con.nmtomtrs, 1852.0f);
	// Exact equality ties the two fields together: changing g or lbstokgs without lbstontn fails
	// here, and the next line pins the product itself.
	EXPECT_EQ(con.lbstontn, con.lbstokgs * con.g);  // 4.4444261, not the standard 4.4482
	EXPECT_NEAR(con.lbstontn, 4.4444261f, 1e-6f);
}

TEST(Constants, WholeDegreeTablesHoldSineAndCosine)
{
	CON_set_conversions();
	// The degree is the index, and 360 is read too, so each table needs at least 361 entries.
	const int deg[] = {0, 30, 90, 180, 270, 360};
	for (int d : deg) {
		EXPECT_NEAR(lookup_sin[d], std::sin(d * M_PI / 180.0), 1e-6) << d;
		EXPECT_NEAR(lookup_cos[d], std::cos(d * M_PI / 180.0), 1e-6) << d;
	}
}

TEST(MainWindow, GeometryFollowsTheDisplaySize)
{
	// The expected scale is the smaller of w/1024 and h/768, but not below 1. For 1280x800 that is
	// 800/768; 1280 divided by it gives 1228.8 units, and half of the 204.8 left over 1024 is the
	// x offset, 102.4. The vertical remainder is not halved: 1024x1024 gives the full 256. Under
	// the minimum size the offsets turn negative, as in (800 - 1024) / 2 = -112.
	struct Case {
		int w, h;
		float scale, x_off, y_off;
	} cases[] = {
	    {1024, 768, 1.0f, 0.0f, 0.0f},
	    {1280, 800, 800.0f / 768.0f, 102.4f, 0.0f},
	    {800, 600, 1.0f, -112.0f, -168.0f},
	    {2048, 1536, 2.0f, 0.0f, 0.0f},
	    {1024, 1024, 1.0f, 0.0f, 256.0f},
	};
	for (const Case& c : cases) {
		mnw_struct* m = new mnw_struct();
		MNW_set_geometry(m, c.w, c.h);
		EXPECT_FLOAT_EQ(m->xy_scale, c.scale) << c.w << "x" << c.h;
		EXPECT_NEAR(m->x_off, c.x_off, 1e-3f) << c.w << "x" << c.h;
		EXPECT_NEAR(m->y_off, c.y_off, 1e-3f) << c.w << "x" << c.h;
		// The offset widens both sides: 1280x800 runs from -102.4 to 1126.4, which is 1228.8
		// units, the full display width at that scale.
		EXPECT_FLOAT_EQ(m->x1_pix, -c.x_off);
		EXPECT_FLOAT_EQ(m->x2_pix, c.x_off + 1024.0f);
		EXPECT_FLOAT_EQ(m->y2_pix, c.y_off + 768.0f);
		// Reached even after a failed check, because EXPECT macros carry on; an ASSERT above would
		// return early and leak the record.
		delete m;
	}
}

TEST(MainWindow, FreshStartAsksForTheDefaultDisplayAndTheLanguage)
{
	mnw_struct* m = new mnw_struct();
	MNW_set_startup_values(m);
	EXPECT_EQ(m->x_res_req, 1024);
	EXPECT_EQ(m->y_res_req, 768);
	EXPECT_EQ(m->col_res_req, 32);
	EXPECT_EQ(m->lang, -1);
	EXPECT_FLOAT_EQ(m->prd_FM, 0.02f);
	EXPECT_FLOAT_EQ(m->prd_UI, 0.02f);
	EXPECT_FLOAT_EQ(m->vol_rat, 1.0f);
	delete m;
}

TEST(GlobalState, StartValuesBeforeStartUp)
{
	for (int u = 0; u < 4; u++) EXPECT_EQ(o_tex[u], -1) << u;  // first bind is never skipped
	EXPECT_EQ(num_texes, 1);
	EXPECT_FLOAT_EQ(r_manual_lighting, 1.0f);
	EXPECT_EQ(rad_col[1][1], 229);
	EXPECT_FLOAT_EQ(io_dx, 280.0f);
	EXPECT_FLOAT_EQ(io_cx, 160.0f);
	EXPECT_FLOAT_EQ(io_dy, 220.0f);
	EXPECT_FLOAT_EQ(io_cy, 0.0f);
	EXPECT_FLOAT_EQ(map_border_dx, 134.0f);
	EXPECT_FLOAT_EQ(map_border_dy, 82.0f);
	EXPECT_FLOAT_EQ(max_dis_traff, 46300.0f);
	EXPECT_FLOAT_EQ(sqr_max_dis_lite, 46300.0f * 46300.0f);
}

TEST(GlobalState, FolderPathsHangOffTheProgramFolder)
{
	// The folder is passed with its closing slash because the rest of each path follows it
	// directly. Beyond that point the separators are colons, and the folder entries keep a
	// trailing one.
	HL_set_paths("/opt/vl/");
	EXPECT_EQ(gen_path, "/opt/vl/Resources:Preferences:Corvane 7 Volarin.prf");
	EXPECT_EQ(res_path, "/opt/vl/Resources:Preferences:Corvane 7 Resolution.prf");
	EXPECT_EQ(ear_path, "/opt/vl/Resources:Earth nav data:");
	EXPECT_EQ(key_path, "/opt/vl/Instructions:keys:");
	EXPECT_EQ(wrk_path, "/opt/vl/");
}

// The nine panel background images get blocks of their own at start-up: aligned for the
// image copies, one whole 1024 x 1024 RGBA image each, none overlapping another.
TEST(GlobalState, CockpitImageBlocksAreAlignedDistinctAndWhole)
{
	HL_init_image_blocks();
	const uintptr_t image = 1024u * 1024u * 4u;
	for (int k = 0; k < 9; k++) {
		// Must stop the test on null, since the marks below are written through this pointer.
		ASSERT_NE(cockpit_array[k], nullptr) << k;
		EXPECT_EQ((uintptr_t)cockpit_array[k] % 16u, 0u) << k;
		// Marks the first and last byte with values unique to the block, 0 to 8 and 100 to 108, so
		// a write landing in another block shows up later.
		cockpit_array[k][0] = (unsigned char)k;
		cockpit_array[k][image - 1] = (unsigned char)(k + 100);
		for (int o = 0; o < k; o++) {
			uintptr_t a = (uintptr_t)cockpit_array[k], b = (uintptr_t)cockpit_array[o];
			// The addresses are unsigned, so the smaller is taken from the larger to keep the
			// difference from wrapping.
			EXPECT_GE(a > b ? a - b : b - a, image) << k << " and " << o;
		}
	}
	// A separate pass, because a mark can only be seen as overwritten once all nine blocks have
	// been written.
	for (int k = 0; k < 9; k++) {
		EXPECT_EQ(cockpit_array[k][0], (unsigned char)k);
		EXPECT_EQ(cockpit_array[k][image - 1], (unsigned char)(k + 100));
	}
	unsigned char* first = cockpit_array[0];
	HL_init_image_blocks();  // a second start-up keeps the same blocks
	EXPECT_EQ(cockpit_array[0], first);
}

// The instrument scale is a ratio: 1.5 must stay 1.5.
TEST(GlobalState, InstrumentScaleIsAFloat)
{
	// The extra parentheses keep the macro from splitting its argument at the template's comma.
	EXPECT_TRUE((std::is_same_v<decltype(ins_size), float>));
}

// The region grids are [i][j]: i along x over 451 vertices, j along z over 401, so the
// loader's limits (450 by 400 cells) index them in that order.
TEST(GlobalState, RegionGridsRunIAlongXThenJAlongZ)
{
	EXPECT_EQ(REGION_IDIM, 451);
	EXPECT_EQ(REGION_JDIM, 401);
	EXPECT_EQ((std::extent_v<decltype(landuse), 0>), (size_t)REGION_IDIM);
	EXPECT_EQ((std::extent_v<decltype(landuse), 1>), (size_t)REGION_JDIM);
	EXPECT_EQ((std::extent_v<decltype(buc), 0>), (size_t)REGION_IDIM);
	EXPECT_EQ((std::extent_v<decltype(planexyz), 1>), (size_t)REGION_JDIM);
	// 450 cells in a row have 451 vertices, hence the limit plus one.
	EXPECT_EQ(regn_imax[0] + 1, REGION_IDIM);
	EXPECT_EQ(regn_jmax[0] + 1, REGION_JDIM);
}

// Every template copied when a list element starts is empty.
TEST(GlobalState, TemplateRecordsAreEmpty)
{
	EXPECT_EQ(zero_rwy_pol.tex, 0);
	for (int s = 0; s < 2; s++)
		for (int a = 0; a < 3; a++) EXPECT_EQ(zero_rwy_pol.xyz[s][a], 0.0f);
	EXPECT_EQ(zero_apt_lit.color, 0);
	for (float v : zero_apt_lit.xyz) EXPECT_EQ(v, 0.0f);
	for (float v : zero_lin.data) EXPECT_EQ(v, 0.0f);
	EXPECT_EQ(zero_act.act, 0);
	for (float v : zero_act.dat) EXPECT_EQ(v, 0.0f);
	EXPECT_EQ(zero_lod.dl_day, 0);
	EXPECT_EQ(zero_lod.dl_nit, 0);
	EXPECT_TRUE(zero_lod.vec_act.empty());
	EXPECT_EQ(zero_ins.mod, 0);
	for (float v : zero_ins.xyzpsi) EXPECT_EQ(v, 0.0f);
	EXPECT_TRUE(zero_rwy_geo.vec_rwy_pol.empty());
	EXPECT_TRUE(zero_rwy_geo.vec_apt_lit.empty());
	EXPECT_TRUE(zero_mod.vec_lod.empty());
	EXPECT_TRUE(buc[0][0].vec_roads.empty());
	// The opposite corner, [450][400], is the last element of the grid.
	EXPECT_TRUE(buc[REGION_IDIM - 1][REGION_JDIM - 1].vec_ins.empty());
}

TEST(InstrumentImages, EveryKindHasAPathOfTheStatedForm)
{
	struct Spot {
		int kind;
		const char* path;
	} spots[] = {
	    {0, "cockpit:supplement:tailnum.png"},
	    {20, "cockpit:buttons:landing gear:but_gear_handle_GA.png"},
	    {23, "cockpit:buttons:landing gear:but_gear_light_HM.png"},
	    {74, "cockpit:standard six:airspeed:asi_preset_GA_200.png"},
	    {195, "cockpit:ECAM:ECAM_Korrin.png"},
	    {583, "cockpit:standard six:HSIs:HSI_glass_Sandel.png"},
	    {612, "cockpit:EFIS:glass displays:MFD.png"},
	};
	// Exact paths at scattered kinds catch an entry added or dropped in the table, which would
	// shift those after it.
	for (const Spot& s : spots) EXPECT_EQ(ins_path[s.kind], s.path) << s.kind;
	for (int k = 0; k < INS_KIND_MAX; k++) {
		const string& p = ins_path[k];
		// Searching back from position 0 can match only at the start, so this is a prefix test; an
		// empty path fails here.
		ASSERT_EQ(p.rfind("cockpit:", 0), 0u) << k;
		// The prefix takes 8 characters and the ending 4, so more than 12 means there is a name
		// between them.
		ASSERT_GT(p.size(), 12u) << k;
		ASSERT_EQ(p.substr(p.size() - 4), ".png") << k;
	}
}
