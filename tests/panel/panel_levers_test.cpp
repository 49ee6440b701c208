// Levers, sliders, the number lines of the engine pages, and the radio steppers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_levers.h"
#include "panel/p_radio.h"

namespace {

class PanelLevers : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&flt[0], 0, sizeof(flt_struct));
		memset(&stg, 0, sizeof(stg));
		mnw.win_x = 200.0f;
		mnw.win_y = 300.0f;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.cursor_type = 0;
		msc.show_hotspots = 0;
		ins_index = 5;
		ins_size = 1.0f;
		// Layer 1 of the slot: a 60 x 40 picture of six 10-pixel columns.
		int tex = 7942 + ins_index;
		ren.tex_dx_vis[tex] = 60.0f;
		ren.tex_dy_vis[tex] = 40.0f;
		ren.tex_dx_tot[tex] = 64.0f;
		ren.tex_dy_tot[tex] = 64.0f;
		for (int k : {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 458}) {
			cus_dat_1[k] = -60.0f;
			cus_dat_2[k] = 60.0f;
			cus_dat_3[k] = 50.0f;
			cus_dat_4[k] = -50.0f;
		}
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		ins_size = 1.0f;
	}
	void mouse(float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
	}
	// A twin with a single power lever that has beta and reverse.
	void twin()
	{
		veh[0].num_engines = 2;
		veh[0].throt_max_FWD = 1.0f;
		veh[0].throt_max_REV = 0.8f;
		veh[0].beta_prop_EQ = veh[0].rev_thrust_EQ = 1;
		flt[0].CONT_prop_mode[0] = flt[0].CONT_prop_mode[1] = 1;
	}
	std::vector<PANEL_quad> quads;
};

TEST_F(PanelLevers, SliderFollowsTheMouseWithinItsBox)
{
	struct {
		float size, dy;
		int drag, follow;
		float before, after;
		int cursor;
	} cases[] = {
	    {1, 75, 1, 0, 0.2f, 0.75f, 11},   // dragged inside the travel
	    {1, 105, 1, 0, 0.2f, 1.0f, 11},   // inside the 10-unit margin: held at the end
	    {1, 115, 1, 0, 0.2f, 0.2f, 0},    // beyond the margin: untouched, no cursor
	    {1, 75, 0, 0, 0.2f, 0.2f, 11},    // over it without a drag
	    {1, 75, 0, 1, 0.2f, 0.75f, 11},   // follow: no drag needed
	    {2, 150, 1, 0, 0.2f, 0.75f, 11},  // a slot of size 2
	    {2, -10, 1, 0, 0.2f, 0.0f, 11},
	    {2, 211, 1, 0, 0.2f, 0.2f, 0},
	};
	for (auto c : cases) {
		ins_size = c.size;
		mnw.now_dragging = c.drag;
		mnw.cursor_type = 0;
		mouse(0, c.dy);
		float v = c.before;
		plot_eng_slider(0, 1, 0, 100, 0, 15, c.follow, &v, 0, 1);
		EXPECT_FLOAT_EQ(v, c.after) << "size " << c.size << " dy " << c.dy;
		EXPECT_EQ(mnw.cursor_type, c.cursor) << "size " << c.size << " dy " << c.dy;
	}
	// A display-only slider takes nothing from the mouse, even straight over its axis.
	mnw.now_dragging = 1;
	mouse(0, 50);
	float v = 0.2f;
	plot_eng_slider(0, 1, 0, 100, 0, 0, 0, &v, 0, 1);
	EXPECT_FLOAT_EQ(v, 0.2f);
}

TEST_F(PanelLevers, SliderDrawsHandleAndFillBar)
{
	float v = 0.5f;
	mouse(500, 500);
	plot_eng_slider(0, 1, 0, 100, 0, 15, 0, &v, 0, 1);
	ASSERT_EQ(quads.size(), 1u);  // one cell: the handle only
	EXPECT_FLOAT_EQ((quads[0].y[0] + quads[0].y[1]) / 2, 350.0f);

	quads.clear();
	plot_eng_slider(0, 1, 0, 100, 0, 15, 0, &v, 1, 6);
	ASSERT_EQ(quads.size(), 2u);
	// Six cells: the bar's colour is column 1 + 3, one texel row at half the picture height.
	EXPECT_FLOAT_EQ(quads[0].s[0], 4.0f / 6.0f * 60.0f / 64.0f);
	EXPECT_FLOAT_EQ(quads[0].t[0], 20.0f / 64.0f);
	// From halfway between the travel's centre (50) and the handle (50) to the handle.
	EXPECT_FLOAT_EQ(quads[0].y[0], 350.0f);
	EXPECT_FLOAT_EQ(quads[0].x[0], 195.0f);

	// Equal ends: the handle sits in the middle and a drag sets the single value.
	quads.clear();
	mnw.now_dragging = 1;
	mouse(0, 20);
	v = 0.0f;
	plot_eng_slider(0, 0.4f, 0.4f, 100, 0, 15, 0, &v, 0, 1);
	EXPECT_FLOAT_EQ(v, 0.4f);
	EXPECT_FLOAT_EQ((quads[0].y[0] + quads[0].y[1]) / 2, 350.0f);
}

TEST_F(PanelLevers, ThrottleBySlotAndByGroupStrip)
{
	twin();
	ins_type = 48;
	stg.thro_x_ctr = 260.0f;  // the two lever slots stand at x 200 and 320
	auto both = [] {
		mnw.win_x = 200.0f;
		update_econs(0);
		mnw.win_x = 320.0f;
		update_econs(1);
	};
	mnw.now_dragging = 1;
	mnw.mx = 200.0f;
	mnw.my = 300.0f + 60.0f;  // top of the travel, on the first lever
	both();
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[1], 0.0f) << "a drag on one lever moves that engine only";
	EXPECT_EQ(mnw.cursor_type, 11);

	mnw.mx = 262.0f;  // in the strip between them: both to lever 0.65, half forward
	mnw.my = 300.0f - 60.0f + 120.0f * 0.65f;
	mnw.cursor_type = 0;
	both();
	EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.5f, 1e-4f);
	EXPECT_NEAR(flt[0].CONT_thro_ref[1], 0.5f, 1e-4f);
	EXPECT_EQ(mnw.cursor_type, 11);

	mnw.now_dragging = 0;  // over the strip without the button: nothing moves
	mnw.my = 300.0f + 60.0f;
	both();
	EXPECT_NEAR(flt[0].CONT_thro_ref[1], 0.5f, 1e-4f);
}

TEST_F(PanelLevers, QuickDragStopsAtIdleHeldDragEntersBeta)
{
	twin();
	ins_type = 47;
	mnw.now_dragging = 1;
	flt[0].CONT_thro_ref[0] = 0.5f;
	mouse(0, -60.0f + 120.0f * 0.25f);  // lever 0.25: beta
	update_econs(0);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 1);
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 0.0f);
	mnw.delay_dragging = 1;
	update_econs(0);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 2);
	mouse(0, -60.0f + 120.0f * 0.1f);
	update_econs(0);
	EXPECT_EQ(flt[0].CONT_prop_mode[0], 3);
	EXPECT_NEAR(flt[0].CONT_thro_ref[0], 0.4f, 1e-4f);
}

TEST_F(PanelLevers, AutomaticRpmLeverPlacesTheHandleFromThePropellerRequest)
{
	veh[0].num_engines = 1;
	veh[0].auto_rpm_EQ = 1;
	veh[0].prop_type[0] = 1;
	veh[0].auto_omega_idle = 100.0f;
	veh[0].auto_omega_open = 200.0f;
	veh[0].auto_omega_fire = 300.0f;
	ins_type = 47;
	mouse(500, 500);
	struct { float rsc, ratio; } cases[] = {{100, 0}, {150, 0.25f}, {200, 0.5f}, {250, 0.75f},
	                                        {300, 1}, {50, 0}, {400, 1}};
	for (auto c : cases) {
		quads.clear();
		flt[0].CONT_prop_rsc[0] = c.rsc;
		update_econs(0);
		ASSERT_EQ(quads.size(), 1u);
		float y = (quads[0].y[0] + quads[0].y[1]) / 2 - 300.0f;
		EXPECT_NEAR(y, -60.0f + 120.0f * c.ratio, 1e-3f) << c.rsc;
	}
	veh[0].auto_omega_open = veh[0].auto_omega_fire = veh[0].auto_omega_idle = 100.0f;
	quads.clear();
	update_econs(0);  // all speeds equal: a finite middle position
	float y = (quads[0].y[0] + quads[0].y[1]) / 2 - 300.0f;
	EXPECT_TRUE(y >= -60.0f && y <= 60.0f);
}

TEST_F(PanelLevers, LongThrottleKnobCells)
{
	struct { int engines; std::vector<int> cells; } cases[] = {{1, {1}}, {4, {0, 1, 1, 2}},
	                                                            {2, {0, 2}}, {0, {1}}};
	for (auto& c : cases)
		for (size_t en = 0; en < c.cells.size(); en++)
			EXPECT_EQ(ECONS_thro_cell((int)en, c.engines), c.cells[en]) << c.engines << " " << en;
}

TEST_F(PanelLevers, SpeedBrakeSnaps)
{
	ins_type = 56;
	mnw.now_dragging = 1;
	struct { int engines, armed; float lever, result; } cases[] = {
	    {1, 0, 0.3f, 0.5f},  {1, 1, -0.2f, 0.0f}, {1, 0, -0.5f, 0.0f}, {1, 1, -0.5f, -0.5f},
	    {1, 0, 0.8f, 1.0f},  {0, 0, 0.3f, 0.3f},  {0, 0, 0.77f, 0.77f},
	};
	for (auto c : cases) {
		veh[0].num_engines = c.engines;
		veh[0].sbrk_on_td_EQ = c.armed;
		// The slider maps -0.5 at the top (60) to 1 at the bottom (-60).
		mouse(0, 60.0f - 120.0f * (c.lever + 0.5f) / 1.5f);
		update_econs(0);
		EXPECT_NEAR(flt[0].sbrk_rqst, c.result, 1e-4f) << c.engines << " " << c.lever;
	}
}

TEST_F(PanelLevers, VectorHandlePrintsItsDiscLimits)
{
	ins_type = 59;
	int dig = 8842 + ins_index;
	ren.tex_dx_vis[dig] = 160.0f;
	ren.tex_dy_vis[dig] = 48.0f;
	ren.tex_dx_tot[dig] = 256.0f;
	ren.tex_dy_tot[dig] = 64.0f;
	veh[0].vect_min_disc = -15.0f;
	veh[0].vect_max_disc = 0.0f;
	mouse(500, 500);
	update_econs(0);
	// Digit cells: s of a cell = cell * 10 / 256. The first number: blank, 1, 5, then the minus.
	ASSERT_GE(quads.size(), 7u);
	auto cell = [](const PANEL_quad& q) { return (int)(q.s[0] * 256.0f / 10.0f + 0.5f); };
	EXPECT_EQ(cell(quads[0]), 14);
	EXPECT_EQ(cell(quads[1]), 1);
	EXPECT_EQ(cell(quads[2]), 5);
	EXPECT_EQ(cell(quads[3]), 12);
	EXPECT_FLOAT_EQ(quads[3].x[0], 200.0f - 22.0f - 10.0f);
	// A limit of 0 reads "0": two blank cells and the units digit.
	EXPECT_EQ(cell(quads[4]), 14);
	EXPECT_EQ(cell(quads[5]), 14);
	EXPECT_EQ(cell(quads[6]), 0);
}

TEST_F(PanelLevers, CollectiveOfTwoRotorsInTheirOwnRanges)
{
	ins_type = 60;
	veh[0].num_thrustpoints = 3;
	veh[0].prop_type[0] = 3;
	veh[0].prop_type[1] = 0;
	veh[0].prop_type[2] = 3;
	veh[0].min_pitch[0] = 0.0f;
	veh[0].max_pitch[0] = 10.0f;
	veh[0].min_pitch[2] = 4.0f;
	veh[0].max_pitch[2] = 16.0f;
	mnw.now_dragging = 1;
	mouse(0, 0);  // the middle of the travel
	update_econs(0);
	EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[0], 5.0f);
	EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[1], 0.0f);
	EXPECT_FLOAT_EQ(flt[0].POINT_pitch_deg_ref[2], 10.0f);
}

TEST_F(PanelLevers, OtherLeversAndEngineNumbersOutsideTheSlots)
{
	mnw.now_dragging = 1;
	mouse(0, 30);  // three quarters up the travel
	struct { int kind; float* field; float want; } cases[] = {
	    {51, &flt[0].CONT_mixt[0], 0.75f}, {53, &flt[0].CONT_heat[0], 0.25f},
	    {55, &flt[0].CONT_cowl[0], 0.25f}, {61, &flt[0].disp_rat, 0.75f},
	    {58, &flt[0].swdi_rqst, 0.25f},
	};
	for (auto c : cases) {
		ins_type = c.kind;
		update_econs(0);
		EXPECT_FLOAT_EQ(*c.field, c.want) << c.kind;
	}
	// A counter beyond the eight engine slots works engine 0, never past the arrays.
	ins_type = 51;
	flt[0].CONT_mixt[0] = 0.0f;
	update_econs(12);
	EXPECT_FLOAT_EQ(flt[0].CONT_mixt[0], 0.75f);
}

TEST(PanelEcamLine, DigitsAndDecimals)
{
	std::vector<PANEL_quad> quads;
	PANEL_recorder = &quads;
	ins_index = 0;
	ins_type = 200;
	ins_size = 1.0f;
	mnw.win_x = mnw.win_y = 0.0f;
	int tex = 8842;
	ren.tex_dx_vis[tex] = 318.0f;  // 53 cells of 6 pixels
	ren.tex_dy_vis[tex] = 8.0f;
	ren.tex_dx_tot[tex] = 318.0f;
	ren.tex_dy_tot[tex] = 8.0f;
	struct { float value; int digits, decimals; std::string shown; } cases[] = {
	    {1234.5f, 4, 1, "234.5"}, {1234.5f, 4, 0, "1234"}, {7, 3, 0, "007"}, {-12, 2, 0, "00"},
	    {3.14159f, 4, 3, "3.141"},
	};
	for (auto c : cases) {
		quads.clear();
		plot_CC_ecam(10, 20, "N1", c.value, c.digits, c.decimals);
		ASSERT_EQ(quads.size(), 2 + c.shown.size());
		std::string got;
		for (size_t i = 2; i < quads.size(); i++) {
			int cell = (int)(quads[i].s[0] * 53.0f + 0.5f);
			got += cell == 47 ? '.' : (char)('0' + cell - 1);
		}
		EXPECT_EQ(got, c.shown);
		// The number starts after the label, a blank cell and the unused digit places.
		EXPECT_FLOAT_EQ(quads[2].x[0], 10.0f + 12.0f + 6.0f + 6.0f * (4 - c.digits));
	}
	PANEL_recorder = nullptr;
}

TEST(RadioSteppers, BandsChannelsAndDigits)
{
	struct { void (*fn)(int*, int, int); int in, step, part, out; } cases[] = {
	    {NAVinc, 11750, 1, 1, 10850},  {NAVinc, 10850, -1, 1, 11750}, {NAVinc, 11000, 25, 1, 11500},
	    {COMinc, 13697, 1, 1, 11897},  {COMinc, 11800, -1, 1, 13600},
	    {NAVinc, 11097, 5, 2, 11000},  {NAVinc, 11000, -5, 2, 11097}, {NAVinc, 11000, 0, 2, 11002},
	    {NAVinc, 11033, 1, 2, 11035},  {NAVinc, 11033, -1, 2, 11030}, {NAVinc, 11002, 1, 2, 11005},
	    {NAVinc, 11005, 1, 2, 11007},  {NAVinc, 11007, 1, 2, 11010},  {NAVinc, 11020, 2, 3, 11020},
	    {COMinc, 12190, 7, 0, 12190},
	    {ADFinc, 1650, 1, 3, 651},     {ADFinc, 1650, 1, 0, 650},     {ADFinc, 390, 1, 2, 300},
	    {ADFinc, 5, -1, 1, 905},
	    {XPNinc, 7777, 1, 1, 777},     {XPNinc, 1200, -1, 4, 1207},   {XPNinc, 1200, 1, 2, 1300},
	    {XPNinc, 1200, 9, 5, 1200},
	};
	for (auto c : cases) {
		int v = c.in;
		c.fn(&v, c.step, c.part);
		EXPECT_EQ(v, c.out) << c.in << " step " << c.step << " part " << c.part;
	}
	// Stepping up from .00 runs through the grid and wraps in the same megahertz.
	int f = 11000;
	std::vector<int> seen;
	for (int i = 0; i < 41; i++) {
		NAVinc(&f, 1, 2);
		seen.push_back(f % 100);
	}
	EXPECT_EQ(seen[0], 2);
	EXPECT_EQ(seen[38], 97);
	EXPECT_EQ(seen[39], 0);
	EXPECT_EQ(f / 100, 110);
}

TEST(PlanTarget, EntryBecomesTheGpsDestination)
{
	memset(&nav, 0, sizeof(nav));
	strcpy(nav.fms_idstr[3], "KSBD");
	nav.fms_type[3] = 1;
	nav.fms_index[3] = 42;
	memcpy(nav.fms_idstr[4], "ABCDEF", 6);  // a full field without its end mark
	get_targ_for_index(3);
	EXPECT_STREQ(nav.nav_id[4], "KSBD");
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.gps_use_index, 42);
	get_targ_for_index(4);
	EXPECT_STREQ(nav.nav_id[4], "ABCDEF");
	nav.fms_type[7] = 11;
	nav.fms_index[7] = 9;
	get_targ_for_index(7);  // an empty entry clears the name but takes kind and index
	EXPECT_STREQ(nav.nav_id[4], "");
	EXPECT_EQ(nav.gps_type, 11);
	EXPECT_EQ(nav.gps_use_index, 9);
	get_targ_for_index(100);  // no such entry: nothing changes
	EXPECT_EQ(nav.gps_type, 11);
}

}  // namespace
