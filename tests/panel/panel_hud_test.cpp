// Head-up display through the recording layer: the deploy ratio and visibility gates, the slot
// origin per view, the combiner, readouts, needles, lamps and the conformal symbology; and the
// synthetic-vision window, runway outlines and hoops as line lists.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "flight/env_struct.h"
#include "panel/p_hud.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

float mid_x(const PANEL_quad& q) { return 0.25f * (q.x[0] + q.x[1] + q.x[2] + q.x[3]); }
float mid_y(const PANEL_quad& q) { return 0.25f * (q.y[0] + q.y[1] + q.y[2] + q.y[3]); }

class Hud : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		HUD_reset_memory();
		memset(&atm, 0, sizeof atm);
		ren.view_type_act = 1524;
		ren.cockpit_lite_on = 0;
		ren.current_alpha = 1.0f;
		ren.FOV = 90.0f;
		ren.zoom_act = 1.0f;
		mnw.x_off = 0.0f;
		mnw.look_up = 0.0f;
		mnw.look_down_deg_act = 0.0f;
		mnw.y_res_now = 768;
		mnw.xy_scale = 1.0f;
		veh[0].HUD_ctr_x = 512.0f;
		for (int v = 0; v < 9; v++) veh[0].HUD_ctr_y[v] = 384.0f;
		clip_marks.clear();
		PANEL_clip_recorder = &clip_marks;
	}
	void TearDown() override
	{
		PANEL_clip_recorder = nullptr;
		GaugeTest::TearDown();
	}
	// Slot 3 of kind k at the HUD centre, drawn once in a new frame.
	void hud(int k)
	{
		veh[0].ins_type[3] = k;
		veh[0].ins_x[3] = 512.0f;
		veh[0].ins_y[3] = 384.0f;
		veh[0].ins_size[3] = 1.0f;
		quads.clear();
		mnw.totl_time += 1.0f;
		HUD_reg_plot(3);
	}
	// Deploys the combiner fully (one frame whose period covers the whole way).
	void deploy()
	{
		stg.HUD_on = 1;
		float p = mnw.prd_FM;
		mnw.prd_FM = 1.0f;
		hud(569);
		mnw.prd_FM = p;
	}
	std::string digits() const { return probe_text(layer(4)); }
	std::vector<PANEL_clip_mark> clip_marks;
};

TEST_F(Hud, DeployRatioMovesOncePerFrameHoweverManySlots)
{
	for (int slots : {1, 5}) {
		HUD_reset_memory();
		stg.HUD_on = 1;
		ren.view_type_act = 1500;
		for (int s = 0; s < slots; s++) veh[0].ins_type[s] = 569;
		for (int frame = 0; frame < 50; frame++) {
			mnw.totl_time += mnw.prd_FM;
			for (int s = 0; s < slots; s++) HUD_reg_plot(s);
		}
		// Fifty frames of a fiftieth of a second: one time constant, whatever the slot count.
		EXPECT_NEAR(HUD_deploy_ratio(), 1.0f - std::pow(0.98f, 50.0f), 1e-4f) << slots << " slots";
	}
}

TEST_F(Hud, VisibilityGates)
{
	struct {
		int view, kind, on, avionics;
		float volts;
		bool deployed, drawn;
	} cases[] = {
	    {1500, 569, 1, 1, 1.0f, true, true},    {1500, 569, 1, 1, 1.0f, false, false},
	    {1500, 569, 1, 1, 0.1f, true, false},   {1500, 569, 1, 1, 0.11f, true, true},
	    {1500, 569, 1, 0, 1.0f, true, false},   {1505, 569, 1, 1, 1.0f, true, false},
	    {1524, 569, 0, 0, 0.0f, false, true},   {1500, 553, 0, 0, 0.0f, false, true},
	    {1524, 553, 1, 1, 1.0f, true, false},
	};
	nav.OM_lit = 1;
	for (auto c : cases) {
		HUD_reset_memory();
		ren.view_type_act = c.view;
		if (c.deployed) deploy();
		stg.HUD_on = c.on;
		stg.avionics = c.avionics;
		flt[0].ENGN_bat_volt[0] = c.volts;
		hud(c.kind);
		EXPECT_EQ(!quads.empty(), c.drawn) << c.view << " kind " << c.kind << " volts " << c.volts;
		stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
	}
}

TEST_F(Hud, PictureVariantPerView)
{
	struct { int view, lights, lit_bmp, variant; } cases[] = {
	    {1500, 0, 1, 0}, {1500, 1, 0, 0}, {1500, 1, 1, 8}, {1520, 1, 1, 8}, {1506, 0, 0, 1}, {1513, 0, 0, 1},
	    {1508, 0, 0, 2}, {1510, 0, 0, 3}, {1511, 0, 0, 4}, {1509, 0, 0, 5}, {1507, 0, 0, 6}, {1505, 0, 0, 7},
	    {1512, 0, 0, 7}, {1524, 1, 1, 0},
	};
	for (auto c : cases) {
		ren.cockpit_lite_on = c.lights;
		ren.view_bmp_avail[8] = c.lit_bmp;
		EXPECT_EQ(HUD_ctr_variant(c.view), c.variant) << c.view;
	}
}

TEST_F(Hud, OriginPerView)
{
	veh[0].HUD_ctr_x = 500.0f;
	for (int v = 0; v < 9; v++) veh[0].HUD_ctr_y[v] = 400.0f + 10.0f * v;
	veh[0].ins_type[7] = 569;
	veh[0].ins_x[7] = 300.0f;
	veh[0].ins_y[7] = 200.0f;
	veh[0].ins_size[7] = 1.0f;
	mnw.look_up = 5.0f;
	ren.view_bmp_avail[8] = 1;
	struct { int view, lights; float x, y; } cases[] = {
	    // Panel views keep the slot where the layout puts it, scrolled with the panel.
	    {1500, 0, 300, 195}, {1500, 1, 300, 195}, {1511, 0, 300, 195},
	    // The HUD view puts the HUD centre (variant 0) on the middle of the screen.
	    {1524, 1, 312, 200 + 384 - 400},
	};
	for (auto c : cases) {
		ren.view_type_act = c.view;
		ren.cockpit_lite_on = c.lights;
		HUD_reg_plot(7);
		EXPECT_FLOAT_EQ(mnw.win_x, c.x) << c.view;
		EXPECT_FLOAT_EQ(mnw.win_y, c.y) << c.view;
		EXPECT_EQ(ins_index, 7);
		EXPECT_EQ(ins_type, 569);
	}
	// In the HUD view the lit panel's centre is not used: a different lit centre moves nothing.
	veh[0].HUD_ctr_y[8] = 999.0f;
	ren.view_type_act = 1524;
	HUD_reg_plot(7);
	EXPECT_FLOAT_EQ(mnw.win_y, 184.0f);
}

TEST_F(Hud, CombinerSqueezedBelowItsTopEdge)
{
	ren.view_type_act = 1500;
	struct { int on; float period, ratio; } cases[] = {{0, 0.5f, 0.0f}, {1, 0.5f, 0.5f}, {1, 1.0f, 1.0f}};
	for (auto c : cases) {
		HUD_reset_memory();
		stg.HUD_on = c.on;
		mnw.prd_FM = c.period;
		hud(553);
		ASSERT_EQ(quads.size(), 1u) << c.ratio;
		const PANEL_quad& q = quads[0];
		// Layer 1 is 60 x 40 in a 64 x 64 texture.
		EXPECT_FLOAT_EQ(q.y[1], 384.0f + 20.0f);
		EXPECT_FLOAT_EQ(q.y[0], 384.0f + (0.5f - c.ratio) * 40.0f) << c.ratio;
		EXPECT_FLOAT_EQ(q.x[0], 512.0f - 30.0f);
		EXPECT_FLOAT_EQ(q.x[2], 512.0f + 30.0f);
		EXPECT_FLOAT_EQ(q.t[1], 40.0f / 64.0f);
		EXPECT_FLOAT_EQ(q.t[0], 0.0f);
		EXPECT_FLOAT_EQ(q.s[2], 60.0f / 64.0f);
		EXPECT_EQ(q.tex, probe_tex(1));
	}
}

TEST_F(Hud, Readouts)
{
	struct {
		int kind;
		float value;
		const char* shown;
	} cases[] = {
	    {566, -700.0f, "-z700"}, {566, 0.0f, "zzz0"}, {566, -0.4f, "zzz0"}, {562, 12345.4f, "2345"}, {563, 0.85f, "zz.850"},
	    {565, 2499.5f, "2499"},  {565, 2501.0f, ""},   {568, 200.0f, "z200"}, {567, 7.9f, "z7"},
	    // Right of the Mach point every place is shown: blanked, 0.05 read as ".5" and 0.007 as ".7".
	    {563, 0.05f, "zz.050"},  {563, 0.0072f, "zz.007"}, {563, 0.0f, "zz.000"}, {563, 1.25f, "z1.250"},
	};
	for (auto c : cases) {
		flt[0].vvi_ind_fpm = c.value;
		flt[0].vx = c.value / con.msctokts;
		flt[0].vz = 0.0f;
		flt[0].Mach = c.value;
		flt[0].y_agl_mtr = c.value / con.mtrstoft;
		nav.radalt_bug_ft = c.value;
		atm.wind_spd_msc = c.value / con.msctokts;
		hud(c.kind);
		EXPECT_EQ(digits(), c.shown) << c.kind << " " << c.value;
		// The background is always there.
		ASSERT_FALSE(layer(1).empty());
	}
	// Each place comes from the row of its weight; the dash from row 0, one glyph left.
	flt[0].vvi_ind_fpm = -700.0f;
	hud(566);
	std::vector<PANEL_quad> g = layer(4);
	ASSERT_EQ(g.size(), 5u);
	int rows[5] = {0, 3, 2, 1, 0};
	for (int i = 0; i < 5; i++) EXPECT_EQ(probe_row(g[i], 4.0f), rows[i]) << i;
	EXPECT_FLOAT_EQ(g[1].x[0] - g[0].x[0], 8.0f);
	EXPECT_FLOAT_EQ(g[1].x[0], 512.0f - 14.0f);
}

// Below sea level (an altimeter setting at its knob's low end reads some -28,700 ft) the
// altitude drums roll the magnitude: a minus sign, the dash of the tape's strip, stands left of
// the drum box on the drums' row and on the box's dark backing. Above, and within ten feet
// below, none.
TEST_F(Hud, AltitudeBelowSeaLevelShowsItsSign)
{
	// The shipped altitude tape's pictures: the drum strip, the box, the glyph strip.
	size(1, 40, 224, 64, 256);
	size(3, 128, 20, 128, 32);
	size(4, 128, 60, 128, 64);
	struct {
		float ft;
		bool sign;
	} cases[] = {{-28740, true}, {-4500, true}, {-15, true}, {-2, false}, {0, false}, {28740, false}};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft;
		hud(556);
		std::vector<PANEL_quad> dashes;
		for (const PANEL_quad& q : layer(4))
			if (probe_cell(q, 16.0f) == 12) dashes.push_back(q);
		ASSERT_EQ(dashes.size(), c.sign ? 1u : 0u) << c.ft << " ft";
		if (!c.sign) continue;
		const PANEL_quad& d = dashes[0];
		ASSERT_FALSE(layer(3).empty());
		float frame_left = layer(3)[0].x[0] + 1.0f;  // the box picture's first ink column
		EXPECT_LE(d.x[2], frame_left - 1.0f) << c.ft << " ft: the sign runs into the box";
		EXPECT_NEAR(mid_y(d), 384.0f, 1.0f) << c.ft << " ft: the sign off the drums' row";
		for (const PANEL_quad& q : layer(1)) EXPECT_GE(std::fmin(q.x[0], q.x[2]), d.x[2]) << "a drum left of the sign";
		bool backed = false;
		for (const PANEL_quad& q : quads)
			if (q.tex == 0 && q.color == 15 && q.x[0] <= d.x[0] && q.x[2] >= d.x[2] && q.y[0] <= d.y[0] && q.y[1] >= d.y[1])
				backed = true;
		EXPECT_TRUE(backed) << c.ft << " ft: the sign has no dark backing";
	}
}

TEST_F(Hud, DeviationNeedles)
{
	struct {
		int sel, type0;
		bool lateral, vertical;
	} cases[] = {
	    {2, 0, true, false}, {0, 4, true, true}, {0, 5, true, false}, {0, 0, false, false},
	    {1, 0, false, false}, {7, 4, false, false}, {-3, 4, false, false},
	};
	for (auto c : cases) {
		nav.HSIsel = c.sel;
		nav.nav_type[0] = c.type0;
		nav.hdef_dots[0] = 1.0f;
		nav.hdef_dots[4] = 2.5f;
		nav.vdef_dots[0] = -2.5f;
		hud(559);
		EXPECT_EQ(!quads.empty(), c.lateral) << c.sel << " " << c.type0;
		if (c.lateral) {
			std::vector<PANEL_quad> n = layer(2);
			ASSERT_EQ(n.size(), 1u);
			float dots = c.sel == 2 ? 2.5f : 1.0f;
			EXPECT_NEAR(mid_x(n[0]) - 512.0f, dots * 60.0f * 0.52f / 2.5f, 1e-3f);
		}
		hud(560);
		EXPECT_EQ(!quads.empty(), c.vertical) << c.sel << " " << c.type0;
		if (c.vertical) EXPECT_NEAR(mid_y(layer(2)[0]) - 384.0f, 40.0f * 0.52f, 1e-3f);
	}
}

TEST_F(Hud, WindArrowFadesInWithAirspeed)
{
	atm.wind_dir_true = 120.0f;
	flt[0].psi = 30.0f;
	for (float v : {0.0f, 0.5f, 1.0f, 80.0f}) {
		flt[0].AV_msc = v;
		hud(567);
		std::vector<PANEL_quad> a = layer(2);
		ASSERT_EQ(a.size(), 1u);
		EXPECT_NEAR(probe_angle(a[0]), 90.0f * std::fmin(v, 1.0f), 1e-3f) << v;
	}
}

TEST_F(Hud, AnnunciatorCells)
{
	struct { int sel, t0, t1, cell; } cases[] = {
	    {0, 3, 0, 0}, {1, 0, 5, 1}, {0, 4, 0, 2}, {1, 0, 4, 3}, {2, 4, 4, 4}, {5, 4, 4, -1},
	};
	for (auto c : cases) {
		nav.HSIsel = c.sel;
		nav.nav_type[0] = c.t0;
		nav.nav_type[1] = c.t1;
		hud(572);
		if (c.cell < 0) {
			EXPECT_TRUE(quads.empty());
			continue;
		}
		ASSERT_EQ(quads.size(), 1u) << c.sel;
		EXPECT_EQ(probe_cell(quads[0], 5.0f), c.cell) << c.sel;
	}
}

TEST_F(Hud, MarkerLampsAndBadKind)
{
	int lit[3] = {0, 1, 0};
	nav.OM_lit = lit[0], nav.MM_lit = lit[1], nav.IM_lit = lit[2];
	for (int k = 569; k <= 571; k++) {
		hud(k);
		EXPECT_EQ(quads.size(), (size_t)lit[k - 569]) << k;
	}
	EXPECT_TRUE(alerts().empty());
	hud(573);
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad HUD element type!");
}

// ---------------------------------------------------------------- symbology

class HudSymbols : public Hud {
protected:
	void SetUp() override
	{
		Hud::SetUp();
		size(1, 250, 4, 256, 4);     // 25 rungs of 10
		size(2, 90, 10, 128, 16);    // 9 symbols of 10
		size(3, 300, 200, 512, 256); // frame and clip
		size(4, 64, 16, 64, 16);     // two-row digit strip, glyphs of 4
		flt[0].cos_phi = 1.0f;
		nav.HSIsel = 0;
	}
	void symbols() { hud(554); }
	// Quads of a layer-2 cell.
	std::vector<PANEL_quad> symbol(int cell) const
	{
		std::vector<PANEL_quad> r;
		for (auto& q : layer(2))
			if (probe_cell(q, 9.0f) == cell) r.push_back(q);
		return r;
	}
	// The heading labels, in order, as two glyph texts ('z' a blank tens).
	std::vector<std::string> labels(std::vector<float>* tick_x = nullptr) const
	{
		std::vector<std::string> out;
		std::vector<PANEL_quad> g = layer(4);
		for (size_t i = 0; i < g.size(); i++) {
			if (probe_cell(g[i], 16.0f) == 15) {
				if (tick_x) tick_x->push_back(g[i].x[0]);
				continue;
			}
			out.push_back(probe_text({g[i], g[i + 1]}));
			i++;
		}
		return out;
	}
};

TEST_F(HudSymbols, ProjectionScale)
{
	struct { float fov, zoom, x_off, S; } cases[] = {
	    {90, 1, 0, 512}, {45, 1, 0, 1024}, {90, 2, 0, 1024}, {90, 1, 128, 640}, {0, 1, 0, 512 * 90.0f}};
	for (auto c : cases) {
		ren.FOV = c.fov, ren.zoom_act = c.zoom, mnw.x_off = c.x_off;
		EXPECT_NEAR(HUD_proj_scale(), c.S, 1e-2f) << c.fov;
		EXPECT_TRUE(std::isfinite(HUD_proj_scale()));
	}
}

TEST_F(HudSymbols, LadderRungs)
{
	symbols();
	std::vector<PANEL_quad> r = layer(1);
	ASSERT_EQ(r.size(), 25u);
	for (int i = 0; i < 25; i++) {
		EXPECT_EQ(probe_cell(r[i], 25.0f), i);
		EXPECT_NEAR(mid_y(r[i]) - 384.0f, 512.0f * std::tan((60.0f - 5.0f * i) * 0.0174532925f), 0.02f) << i;
		EXPECT_NEAR(mid_x(r[i]), 512.0f, 1e-3f);
		EXPECT_NEAR(probe_angle(r[i]), 90.0f, 1e-3f);
	}
	// Pitched up 10 degrees, the horizon rung moves down by S tan 10.
	flt[0].the_ind[1] = 10.0f;
	symbols();
	EXPECT_NEAR(mid_y(layer(1)[12]) - 384.0f, -512.0f * std::tan(10.0f * 0.0174532925f), 0.02f);
	// Everything but the failure flag is clipped to the frame.
	ASSERT_GE(clip_marks.size(), 2u);
	EXPECT_FLOAT_EQ(clip_marks[0].x, -150.0f);
	EXPECT_FLOAT_EQ(clip_marks[0].dy, 200.0f);
	EXPECT_TRUE(clip_marks.back().end);
}

TEST_F(HudSymbols, HeadingLabels)
{
	std::vector<float> ticks;
	symbols();
	std::vector<std::string> l = labels(&ticks);
	ASSERT_EQ(l.size(), 36u);
	ASSERT_EQ(ticks.size(), 72u);
	EXPECT_EQ(l[0], "z1");   // 010: a blank tens glyph
	EXPECT_EQ(l[8], "z9");
	EXPECT_EQ(l[9], "10");
	EXPECT_EQ(l[35], "36");  // 360, never 00
	// The tick of 360 lies on the view heading; that of 180 sits at the 89-degree limit.
	EXPECT_NEAR(ticks[71], 512.0f - 1.0f, 1e-2f);
	EXPECT_NEAR(ticks[35], 512.0f - 1.0f + 0.5f * 512.0f * std::tan(89.0f * 0.0174532925f), 0.5f);
	// Marks near the heading are half as wide per degree as the ladder.
	EXPECT_NEAR(ticks[0] - ticks[71], 0.5f * 512.0f * std::tan(5.0f * 0.0174532925f), 0.02f);
}

TEST_F(HudSymbols, RollTurnsLadderAndMarksNotTheBoresight)
{
	flt[0].phi_ind[1] = 30.0f;
	symbols();
	EXPECT_NEAR(probe_angle(layer(1)[12]), 60.0f, 1e-2f);
	EXPECT_NEAR(probe_angle(layer(1)[0]), 60.0f, 1e-2f);
	// The rung of 60 degrees lies along the rolled vertical: up and to the left.
	EXPECT_LT(mid_x(layer(1)[0]), 512.0f - 100.0f);
	std::vector<PANEL_quad> g = layer(4);
	ASSERT_FALSE(g.empty());
	EXPECT_NEAR(probe_angle(g[0]), -30.0f, 1e-2f);
	EXPECT_NEAR(probe_angle(symbol(0)[0]), 90.0f, 1e-2f);  // boresight stays upright
	EXPECT_NEAR(probe_angle(symbol(1)[0]), 90.0f, 1e-2f);  // flight path marker
	EXPECT_NEAR(probe_angle(symbol(5)[0]), -30.0f, 1e-2f); // sideslip reference
	EXPECT_NEAR(probe_angle(symbol(7)[0]), 60.0f, 1e-2f);  // pitch limit
}

TEST_F(HudSymbols, MarkersAtRestAndBackwards)
{
	mnw.look_down_deg_act = 5.0f;
	symbols();
	PANEL_quad bore = symbol(0)[0], fpm = symbol(1)[0];
	EXPECT_NEAR(mid_y(bore) - 384.0f, -512.0f * std::tan(5.0f * 0.0174532925f), 1e-2f);
	EXPECT_NEAR(mid_x(fpm), mid_x(bore), 1e-3f);
	EXPECT_NEAR(mid_y(fpm), mid_y(bore), 1e-3f);
	// Moving backwards at 10 m/s with 9 m/s sideways: the reverse marker 45 degrees to the left.
	flt[0].vz_acf_axis = 10.0f;
	flt[0].vx_acf_axis = 9.0f;
	symbols();
	EXPECT_NEAR(mid_x(symbol(2)[0]) - 512.0f, -512.0f, 1e-2f);
	EXPECT_GT(mid_x(symbol(1)[0]) - 512.0f, 10000.0f);  // the flight path marker is far outside
}

TEST_F(HudSymbols, DeviationSideslipAndPitchLimit)
{
	nav.nav_type[0] = 4;
	nav.hdef_dots[0] = 1.5f;
	nav.vdef_dots[0] = 1.0f;
	cus_dat_1[554] = 20.0f;
	cus_dat_2[554] = -60.0f;
	flt[0].slip_ind_deg = 2.0f;
	veh[0].stall_warn_aoa = 15.0f;
	flt[0].alpha = 4.0f;
	flt[0].AV_msc = 50.0f;
	symbols();
	EXPECT_NEAR(mid_x(symbol(3)[0]) - 512.0f, 15.0f, 1e-3f);
	EXPECT_NEAR(mid_y(symbol(4)[0]) - 384.0f, -10.0f, 1e-3f);
	EXPECT_NEAR(mid_x(symbol(5)[0]) - 512.0f, 20.0f, 1e-3f);
	EXPECT_NEAR(mid_x(symbol(6)[0]) - 512.0f, 20.0f - 512.0f * std::tan(2.0f * 0.0174532925f), 1e-2f);
	EXPECT_NEAR(mid_y(symbol(7)[0]) - 384.0f, 512.0f * std::tan(11.0f * 0.0174532925f), 1e-2f);
	// GPS selected: the lateral mark follows the GPS entry, the vertical one goes.
	nav.HSIsel = 2;
	nav.hdef_dots[4] = -1.0f;
	symbols();
	EXPECT_NEAR(mid_x(symbol(3)[0]) - 512.0f, -10.0f, 1e-3f);
	EXPECT_TRUE(symbol(4).empty());
}

TEST_F(HudSymbols, FailureFlagAlone)
{
	flt[0].fail_stat[2] = 6;
	symbols();
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_EQ(quads[0].tex, probe_tex(2));
	EXPECT_EQ(probe_cell(quads[0], 9.0f), 8);
	EXPECT_NEAR(probe_angle(quads[0]), 0.0f, 1e-3f);
	EXPECT_TRUE(clip_marks.empty());
}

// ---------------------------------------------------------------- synthetic vision

class HudVision : public Hud {
protected:
	void SetUp() override
	{
		Hud::SetUp();
		saved_env = env;
		env.planet = 0;
		env.lo_x = -50000.0f, env.hi_x = 50000.0f;  // 450 cells: 10 nm is 83 of them
		env.lo_z = -50000.0f, env.hi_z = 50000.0f;  // 400 cells: 74
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
		ren.hud_brt = 1.0f;
		ren.night_vision_on = 0;
		ren.ic_plot = ren.jc_plot = 0;
		ins_size = 1.0f;
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_rwy_geo.clear();
		apt_lcl_max = -1;
		env = saved_env;
		Hud::TearDown();
	}
	// A runway heading north whose first (south) end lies at (x, z), 3000 m long, 45 m wide.
	void runway(float x, float z, const char* num = "36 ")
	{
		vec_rwy_geo_struct g;
		vec_rwy_pol_struct s{};
		s.xyz[0][0] = x, s.xyz[1][0] = x + 45.0f;
		s.xyz[0][2] = s.xyz[1][2] = z;
		g.vec_rwy_pol.push_back(s);
		s.xyz[0][2] = s.xyz[1][2] = z - 3000.0f;
		g.vec_rwy_pol.push_back(s);
		vec_rwy_geo.push_back(g);
		vec_apt_struct a{};
		vec_rwy_struct r{};
		memcpy(r.num_str, num, 3);
		r.psi_true = 0.0f;
		r.geo_ind = 0;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
		apt_lcl_to_wrl[0] = 0;
		apt_lcl_max = 0;
	}
	// The aircraft and camera at (x, z), heading north.
	void at(float x, float z)
	{
		flt[0].dob_x = x, flt[0].dob_z = z, flt[0].psi = 0.0f;
		ren.view_xyz[0] = x, ren.view_xyz[1] = 0.0f, ren.view_xyz[2] = z;
	}
	std::vector<HUD_line> lines_of(float green) const
	{
		std::vector<HUD_line> r;
		for (auto& l : batch.lines)
			if (std::fabs(l.rgba[1] - green) < 1e-6f) r.push_back(l);
		return r;
	}
	HUD_hoops_batch batch;
	env_struct saved_env;
};

TEST_F(HudVision, ViewWindowBySector)
{
	const float R = 18520.0f;
	struct {
		float heading;
		int i, j;
		int ilo, jlo, ihi, jhi;
		float xlo, zlo, xhi, zhi;
	} cases[] = {
	    {45.0f, 200, 200, 198, 126, 283, 274, 1000, 2000 - R, 1000 + R, 2000 + R},     // east
	    {315.0f, 200, 200, 117, 198, 283, 274, 1000 - R, 2000 - R, 1000 + R, 2000},    // north
	    {359.9f, 200, 200, 117, 198, 283, 274, 1000 - R, 2000 - R, 1000 + R, 2000},
	    {-10.0f, 200, 200, 117, 198, 283, 274, 1000 - R, 2000 - R, 1000 + R, 2000},
	    {NAN, 200, 200, 117, 198, 283, 274, 1000 - R, 2000 - R, 1000 + R, 2000},
	    {180.0f, 200, 200, 117, 126, 283, 202, 1000 - R, 2000, 1000 + R, 2000 + R},    // south
	    {270.0f, 1, 200, 0, 126, 3, 274, 1000 - R, 2000 - R, 1000, 2000 + R},          // west edge
	    {90.0f, 440, 395, 438, 321, 450, 400, 1000, 2000 - R, 1000 + R, 2000 + R},     // north-east corner
	};
	for (auto c : cases) {
		int ilo, jlo, ihi, jhi;
		float xlo, zlo, xhi, zhi;
		HUD_view_dims(c.i, c.j, 1000, 2000, &ilo, &jlo, &ihi, &jhi, &xlo, &zlo, &xhi, &zhi, c.heading, R);
		EXPECT_EQ(ilo, c.ilo) << c.heading;
		EXPECT_EQ(jlo, c.jlo) << c.heading;
		EXPECT_EQ(ihi, c.ihi) << c.heading;
		EXPECT_EQ(jhi, c.jhi) << c.heading;
		EXPECT_FLOAT_EQ(xlo, c.xlo) << c.heading;
		EXPECT_FLOAT_EQ(zlo, c.zlo) << c.heading;
		EXPECT_FLOAT_EQ(xhi, c.xhi) << c.heading;
		EXPECT_FLOAT_EQ(zhi, c.zhi) << c.heading;
	}
}

TEST_F(HudVision, RunwayEndsAgainstTheWidenedWindow)
{
	// Heading north from x = 0: the window reaches x = 18520, widened to 20520 (included).
	struct { float x; const char* num; size_t outlines; } cases[] = {
	    {20520.0f, "36 ", 4}, {20521.0f, "36 ", 0}, {-20520.0f - 45.0f, "36 ", 4}, {0.0f, "xxx", 0}};
	for (auto c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		runway(c.x, 5000.0f, c.num);
		at(0.0f, 20000.0f);
		HUD_HOOPS_lines(&batch);
		EXPECT_EQ(lines_of(1.0f).size(), c.outlines) << c.x << " " << c.num;
	}
	// A runway without stations is skipped.
	vec_rwy_geo[0].vec_rwy_pol.clear();
	HUD_HOOPS_lines(&batch);
	EXPECT_TRUE(lines_of(1.0f).empty());
}

TEST_F(HudVision, HoopsBeforeTheThreshold)
{
	const float nm = con.nmtomtrs;
	runway(0.0f, 0.0f);
	at(0.0f, 5.9f * nm);  // 5.9 nm south of the first end; the far end lies beyond 6 nm
	HUD_HOOPS_lines(&batch);
	std::vector<HUD_line> h = lines_of(0.75f);
	ASSERT_EQ(h.size(), 45u);  // 15 hoops of two posts and a bar
	for (int k = 0; k < 15; k++) {
		float d = (0.1f + 0.2f * k) * nm;
		const HUD_line& bar = h[3 * k + 2];
		float half = std::fmax(0.01f * d, 10.0f);
		EXPECT_NEAR(bar.b[0] - bar.a[0], 4.0f * half, 0.01f) << k;
		EXPECT_NEAR(bar.a[2], d, 0.5f) << k;  // on the extended centreline, south
		EXPECT_NEAR(bar.a[1], 0.05f * d - half, 0.05f) << k;        // a 5 % slope, bar at the foot
		EXPECT_NEAR(bar.rgba[3], std::fmax(0.5f - (0.1f + 0.2f * k) / 6.0f, 0.0f), 1e-5f) << k;
	}
	EXPECT_NEAR(h[44].rgba[3], 0.5f - 2.9f / 6.0f, 1e-5f);  // about 0.017
	EXPECT_NEAR(h[2 * 3 + 2].b[0] - h[2 * 3 + 2].a[0], 40.0f, 1e-3f);  // 0.5 nm: still 10 m
	// 6 nm from the end: no hoops at all, the outline still there.
	at(0.0f, 6.0f * nm);
	HUD_HOOPS_lines(&batch);
	EXPECT_TRUE(lines_of(0.75f).empty());
	EXPECT_EQ(lines_of(1.0f).size(), 4u);
}

TEST_F(HudVision, ClippedToTheHudOnlyInTheForwardView)
{
	veh[0].HUD_ctr_x = 500.0f;
	veh[0].HUD_ctr_y[0] = 400.0f;
	veh[0].HUD_del_x = 100.0f;
	veh[0].HUD_del_y = 80.0f;
	mnw.look_up = 10.0f;
	ren.view_type_act = 1500;
	HUD_HOOPS_lines(&batch);
	ASSERT_TRUE(batch.clipped);
	EXPECT_FLOAT_EQ(batch.clip[0], 400.0f);
	EXPECT_FLOAT_EQ(batch.clip[1], 310.0f);
	EXPECT_FLOAT_EQ(batch.clip[2], 200.0f);
	EXPECT_FLOAT_EQ(batch.clip[3], 160.0f);
	ren.view_type_act = 1524;
	HUD_HOOPS_lines(&batch);
	EXPECT_FALSE(batch.clipped);
}

TEST_F(HudVision, TerrainGridNearAndFar)
{
	at(0.0f, 0.0f);
	ren.ic_plot = 225, ren.jc_plot = 200;
	HUD_HOOPS_lines(&batch);
	// North: 2 x 83 columns by 74 + 2 rows of cells, two lines each.
	EXPECT_EQ(lines_of(0.5f).size() + lines_of(0.25f).size(), 2u * 166u * 76u);
	EXPECT_EQ(lines_of(0.5f).size(), 2u * 39u * 22u);
}

}  // namespace
