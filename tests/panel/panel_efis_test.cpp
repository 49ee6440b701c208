// Glass display elements through the recording layer: the power gate and lamp colour, the
// readout table, deviation pointers, gear and flap pictures, wind arrow, DME and waypoint lines.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/HL_GRAPH.h"
#include "panel/p_efis.h"
#include "panel/p_glass_hsi.h"
#include "render/hl_instr_light.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

class Efis : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		EFIS_reset_memory();
		env.mag_var = 0.0f;
		memset(&atm, 0, sizeof atm);
		ren.ins_brt = 0.5f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.9f;
	}
	void el(int k) { draw(k, [] { update_EFIS_element(); }); }
	std::string digits() const { return probe_text(layer(4)); }
	// The text-strip characters drawn on layer 4, decoded back from their cells.
	std::string text() const
	{
		std::string s;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 53.0f);
			char found = ' ';
			for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.:"))
				if (TEXT_cell(c) == cell) found = c;
			s += found;
		}
		return s;
	}
	static float colour42()
	{
		float c[4];
		OGL_index_rgba(42, 1.0f, c);
		return c[0];
	}
};

TEST_F(Efis, GateNeedsAvionicsPowerAboveATenthAndNoDisplayFailure)
{
	struct { int avionics; float volts; int fail7; bool drawn; } cases[] = {
	    {1, 1.0f, 0, true}, {0, 1.0f, 0, false}, {1, 0.1f, 0, false},
	    {1, 0.11f, 0, true}, {1, 1.0f, 6, false}, {1, 1.0f, 5, true},
	};
	for (auto c : cases) {
		stg.avionics = c.avionics;
		flt[0].ENGN_bat_volt[0] = c.volts;
		flt[0].fail_stat[7] = (char)c.fail7;
		el(179);
		EXPECT_EQ(!quads.empty(), c.drawn) << c.avionics << " " << c.volts << " " << c.fail7;
	}
}

TEST_F(Efis, DrawsInTheLampColourAndRestoresTheNormalOneOnEveryPath)
{
	set_lit_ins(1);
	float lamp = colour42();
	set_lit_ins(0);
	float normal = colour42();
	ASSERT_NE(lamp, normal);
	for (int k : {179, 185}) {
		OGL_assigncolor(42, 0.1f, 0.1f, 0.1f);
		el(k);
		for (const PANEL_quad& q : quads) EXPECT_FLOAT_EQ(q.rgba[0], lamp) << k;
		EXPECT_FLOAT_EQ(colour42(), normal) << k;
	}
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad efis type!");
}

TEST_F(Efis, ReadoutsRoundAndShowTheirPlaces)
{
	struct { int kind; float fpm, mach, lo, hi; std::string want; } cases[] = {
	    {181, -500, 0, 0, 0, "-zz500"},   {181, 1234, 0, 0, 0, "z1230"},
	    {181, 1235, 0, 0, 0, "z1240"},    {590, -1250, 0, -1000, 0, "-z1300"},
	    {590, -900, 0, -1000, 0, ""},     {591, 1250, 0, 0, 1000, "z1300"},
	    {591, 900, 0, 0, 1000, ""},       {180, 0, 0.8f, 0, 0, "z0.800"},
	};
	for (auto c : cases) {
		flt[0].vvi_ind_fpm = c.fpm;
		flt[0].Mach = c.mach;
		veh[0].cus_rnd_lo_val[2] = c.lo;
		veh[0].cus_rnd_hi_val[2] = c.hi;
		el(c.kind);
		EXPECT_EQ(digits(), c.want) << c.kind << " " << c.fpm;
		EXPECT_EQ(layer(1).size(), 1u) << c.kind << " shows its face in any case";
	}
}

TEST_F(Efis, AirspeedInMilesPerHourWhenTheAircraftIsNotInKnots)
{
	flt[0].v_ind_kts = 100.0f;
	veh[0].asi_is_kts = 1;
	EXPECT_FLOAT_EQ(EFIS_shown_airspeed(), 100.0f);
	veh[0].asi_is_kts = 0;
	EXPECT_NEAR(EFIS_shown_airspeed(), 115.08f, 0.01f);
}

TEST_F(Efis, DmeLinesFollowTheSelectorAndShowDashesWithoutDme)
{
	strcpy(nav.nav_id[0], "ABC");
	strcpy(nav.nav_id[2], "NDB");
	strcpy(nav.nav_id[1], "XYZ");
	nav.dme_dist_nm[0] = 5.37f;
	nav.dme_dist_nm[1] = 12.45f;
	struct { int kind, sel, nav_type0, dme; std::string want; int row; } cases[] = {
	    {176, 2, 3, 1, "ABC005.3", 0}, {176, 2, 2, 1, "ABC005.3", 2}, {176, 2, 3, 0, "ABC---", 0},
	    {176, 0, 3, 1, "NDB---", 1},   {176, 1, 3, 1, "", -1},         {176, 99, 3, 1, "", -1},
	    {177, 2, 3, 1, "XYZ012.4", 2},
	};
	for (auto c : cases) {
		nav.EFIS_1_sel = nav.EFIS_2_sel = c.sel;
		nav.nav_type[0] = c.nav_type0;
		nav.has_dme[0] = nav.has_dme[1] = c.dme;
		el(c.kind);
		EXPECT_EQ(text(), c.want) << c.kind << " sel " << c.sel;
		if (c.row >= 0) {
			ASSERT_EQ(layer(1).size(), 1u);
			EXPECT_EQ(probe_cell(layer(1)[0], 3), c.row);
			EXPECT_EQ(probe_row(layer(4)[0], 3), c.row);
		}
	}
}

TEST_F(Efis, ArrivalTimeWrapsPastMidnightAndHoldsAtZeroSpeed)
{
	struct { float zulu, dist, kts; int h, m; } cases[] = {
	    {23 * 3600 + 50 * 60, 10, 30, 0, 10}, {3600, 60, 120, 1, 30},
	    // No speed, or no distance, holds the time to go at 999 h: 15 h later in the day.
	    {0, 5, 0, 15, 0},
	    {0, NAN, 100, 15, 0},
	};
	for (auto c : cases) {
		mnw.zulu_time = c.zulu;
		nav.dme_dist_nm[4] = c.dist;
		flt[0].V_msc = c.kts / con.msctokts;
		int h = -1, m = -1;
		EFIS_arrival(&h, &m);
		EXPECT_EQ(h, c.h) << c.zulu << " " << c.dist;
		EXPECT_EQ(m, c.m) << c.zulu << " " << c.dist;
	}
}

TEST_F(Efis, GearPictureWhileMovingAndTenSecondsAfter)
{
	float* g = &veh[0].gear_deploy[67];
	struct { float t, pos; int cell; } steps[] = {
	    {100, 1.0f, -1}, {101, 0.5f, 1}, {105, 1.0f, 0}, {110.9f, 1.0f, 0}, {111.1f, 1.0f, -1},
	    {120, 0.0f, -1},
	};
	for (auto s : steps) {
		mnw.totl_time = s.t;
		g[0] = g[1] = g[2] = s.pos;
		el(184);
		if (s.cell < 0) EXPECT_TRUE(quads.empty()) << s.t;
		else {
			ASSERT_EQ(layer(1).size(), 1u) << s.t;
			EXPECT_EQ(probe_cell(layer(1)[0], 3), s.cell) << s.t;
		}
	}
}

TEST_F(Efis, FlapBarHandleAndAngleRows)
{
	veh[0].flap_detents = 3;
	veh[0].flap_dn[3] = 40.0f;
	struct { float rat, rqst; int detents; int handle, row; std::string want; } cases[] = {
	    {0.5f, 0.5f, 3, 2, 1, "20"}, {0.5f, 1.0f, 3, 1, 3, "20"}, {0.5f, 0.5f, 999, 2, 1, "z0"},
	};
	for (auto c : cases) {
		flt[0].flap_rat = c.rat;
		flt[0].flap_rqst = c.rqst;
		veh[0].flap_detents = c.detents;
		el(183);
		std::vector<PANEL_quad> l2 = layer(2);
		ASSERT_EQ(l2.size(), 2u);
		// The bar runs from the top (h/2 = 20) down by flap_rat of the height (40).
		EXPECT_FLOAT_EQ(l2[0].y[0] - mnw.win_y, 0.0f);
		EXPECT_FLOAT_EQ(l2[0].y[1] - mnw.win_y, 20.0f);
		EXPECT_EQ(probe_cell(l2[1], 3), c.handle);
		EXPECT_EQ(digits(), c.want);
		EXPECT_EQ(probe_row(layer(4)[0], 4), c.row);
	}
}

TEST_F(Efis, DeviationPointersFollowTheSourceUnsnapped)
{
	nav.hdef_dots[0] = 0.333f;
	nav.vdef_dots[0] = -0.333f;
	nav.vdef_dots[4] = 1.0f;
	struct { int kind, sel, type; bool drawn; } cases[] = {
	    {173, 0, 3, true}, {173, 0, 0, false}, {173, 2, 0, true}, {173, 7, 3, false},
	    {173, -1, 3, false}, {174, 0, 4, true}, {174, 0, 3, false}, {174, 2, 4, false},
	};
	for (auto c : cases) {
		nav.HSIsel = c.sel;
		for (int& t : nav.nav_type) t = c.type;
		el(c.kind);
		EXPECT_EQ(!quads.empty(), c.drawn) << c.kind << " " << c.sel << " " << c.type;
		if (c.drawn && c.sel == 0) {
			const PANEL_quad& p = layer(2).at(0);
			float cx = (p.x[0] + p.x[2]) / 2 - mnw.win_x, cy = (p.y[0] + p.y[2]) / 2 - mnw.win_y;
			EXPECT_NEAR(c.kind == 173 ? cx : cy, 4.995f, 1e-3f) << c.kind;
		}
	}
}

TEST_F(Efis, WindArrowPointsAftAtRestAndFollowsTheWindOnceMoving)
{
	atm.wind_dir_true = 90.0f;
	flt[0].psi = 0.0f;
	struct { float av, want; } cases[] = {{0.0f, 180.0f}, {0.5f, 225.0f}, {2.0f, 270.0f}};
	for (int k : {588, 175})
		for (auto c : cases) {
			flt[0].AV_msc = c.av;
			el(k);
			ASSERT_EQ(layer(2).size(), 1u);
			EXPECT_NEAR(probe_turn(probe_angle(layer(2)[0]), c.want), 0.0f, 0.01f) << k << " " << c.av;
		}
}

// Below sea level (an altimeter setting at its knob's low end reads some -28,700 ft) the
// altitude tape's drums roll the magnitude: a minus sign, the dash of the tape's glyph strip,
// stands on the drums' row left of the drum box's notch (8 pixels left of the drums in the
// shipped picture) and clear of the ticks. Above, and within ten feet below, none.
TEST_F(Efis, AltitudeTapeBelowSeaLevelShowsItsSign)
{
	// The shipped altitude tape: the drum strip of four columns of 8, the box cells, the backdrop
	// and the glyph strip of six rows of 6 x 12 cells.
	size(1, 32, 224, 32, 256);
	size(2, 432, 20, 512, 32);
	size(3, 64, 128, 64, 128);
	size(4, 96, 72, 128, 128);
	// The drum file's numbers, as the aircraft's tape specs give them; put back after the test.
	struct kept_specs {
		float l[13], r[13], b[13], t[13], step, scale;
		int big, mod;
		kept_specs()
		{
			std::memcpy(l, s_lft_scroll[10], sizeof l), std::memcpy(r, s_rgt_scroll[10], sizeof r);
			std::memcpy(b, t_bot_scroll[10], sizeof b), std::memcpy(t, t_top_scroll[10], sizeof t);
			step = sma_tic_scroll[10], scale = scale_scroll[10], big = big_tic_scroll[10], mod = num_mod_scroll[10];
		}
		~kept_specs()
		{
			std::memcpy(s_lft_scroll[10], l, sizeof l), std::memcpy(s_rgt_scroll[10], r, sizeof r);
			std::memcpy(t_bot_scroll[10], b, sizeof b), std::memcpy(t_top_scroll[10], t, sizeof t);
			sma_tic_scroll[10] = step, scale_scroll[10] = scale, big_tic_scroll[10] = big, num_mod_scroll[10] = mod;
		}
	} kept;
	for (int i = 0; i < 4; i++)
		s_lft_scroll[10][i] = 8.0f * i, s_rgt_scroll[10][i] = 8.0f * (i + 1), t_bot_scroll[10][i] = 0, t_top_scroll[10][i] = 224;
	sma_tic_scroll[10] = 100, big_tic_scroll[10] = 5, num_mod_scroll[10] = 200, scale_scroll[10] = 0.2f;
	struct {
		float ft;
		bool sign;
	} cases[] = {{-28740, true}, {-4500, true}, {-15, true}, {-2, false}, {0, false}, {28740, false}};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft;
		el(171);
		std::vector<PANEL_quad> dashes, ticks;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 16.0f);
			// The drums' sign stands on their row; the labels below zero carry their own.
			if (cell == 12 && std::fabs(0.5f * (q.y[0] + q.y[1]) - mnw.win_y) < 3.0f) dashes.push_back(q);
			if (cell == 15) ticks.push_back(q);
		}
		ASSERT_EQ(dashes.size(), c.sign ? 1u : 0u) << c.ft << " ft";
		if (!c.sign) continue;
		const PANEL_quad& d = dashes[0];
		const std::vector<PANEL_quad> drums = layer(1);
		ASSERT_FALSE(drums.empty());
		ASSERT_FALSE(ticks.empty());
		float drums_left = drums[0].x[0];
		for (const PANEL_quad& q : drums) drums_left = std::fmin(drums_left, q.x[0]);
		// The cell's two right columns are blank: its ink ends a pixel before the notch's tip.
		EXPECT_LE(d.x[2] - 2.0f, drums_left - 8.0f - 1.0f) << c.ft << " ft: the sign runs into the box";
		for (const PANEL_quad& t : ticks) EXPECT_GE(d.x[0], t.x[2]) << c.ft << " ft: the sign over the ticks";
		EXPECT_NEAR(0.5f * (d.y[0] + d.y[1]), mnw.win_y, 0.5f) << c.ft << " ft: the sign off the drums' row";
		EXPECT_GE(d.x[0], mnw.win_x - 32.0f) << c.ft << " ft: the sign outside the tape";
	}
}

}  // namespace

namespace {

class GlassHsi : public Efis {
protected:
	void SetUp() override
	{
		Efis::SetUp();
		HSI_trend_reset();
		size(1, 430, 100, 512, 128);  // tape: one image pixel a degree
	}
	// Centre of a quad, from the slot's centre as drawn before the origin moves.
	static void centre(const PANEL_quad& q, float ox, float oy, float* x, float* y)
	{
		*x = (q.x[0] + q.x[2]) / 2 - ox;
		*y = (q.y[0] + q.y[2]) / 2 - oy;
	}
};

TEST_F(GlassHsi, TrackBlendsFromHeadingBelowOneMetrePerSecond)
{
	flt[0].psi_ind_mag[1] = 100.0f;
	flt[0].h_path = 110.0f;
	env.mag_var = 10.0f;
	struct { float v, want; } cases[] = {{0.0f, 100.0f}, {0.5f, 110.0f}, {1.0f, 120.0f}, {30.0f, 120.0f}};
	for (auto c : cases) {
		flt[0].V_msc = c.v;
		EXPECT_FLOAT_EQ(HSI_track_shown(), c.want) << c.v;
	}
}

TEST_F(GlassHsi, TapeWrapsMarkersAndDropsThoseOffTheTape)
{
	// Course 200 right wraps to 160 left; a bug 40 right lies beyond the 32-pixel half-width.
	flt[0].psi_ind_mag[1] = 10.0f;
	nav.OBS_mag[0] = 210.0f;
	nav.hdg_hold_mag = 42.0f;
	size(3, 64, 48, 64, 64);
	size(1, 430 * 0.1f, 100, 64, 128);  // 0.1 image pixels a degree
	el(167);
	std::vector<PANEL_quad> l2 = layer(2);
	ASSERT_EQ(l2.size(), 3u);  // track, bug at 3.2, course at -16
	float x, y;
	centre(l2[2], mnw.win_x, mnw.win_y, &x, &y);
	EXPECT_EQ(probe_cell(l2[2], 3), 2);
	EXPECT_NEAR(x, -16.0f, 0.6f);
	// At 2 pixels a degree the bug 30 left (-60) and the course (-320) are off; the track stays.
	nav.hdg_hold_mag = 10.0f + 330.0f;
	size(1, 430 * 2.0f, 100, 1024, 128);
	el(167);
	ASSERT_EQ(layer(2).size(), 1u);
	EXPECT_EQ(probe_cell(layer(2)[0], 3), 0);
}

TEST_F(GlassHsi, ArcClipsAndMovesTheRoseCentre)
{
	std::vector<PANEL_clip_mark> clips;
	PANEL_clip_recorder = &clips;
	cus_dat_1[168] = 5.0f;
	cus_dat_2[168] = -30.0f;
	float ox = mnw.win_x, oy = mnw.win_y;
	el(168);
	PANEL_clip_recorder = nullptr;
	ASSERT_EQ(clips.size(), 2u);
	EXPECT_FLOAT_EQ(clips[0].dx, 64.0f);
	EXPECT_TRUE(clips[1].end);
	float x, y;
	centre(layer(1).at(0), ox, oy, &x, &y);  // the card turns about the moved centre
	EXPECT_NEAR(x, 5.0f, 0.01f);
	EXPECT_NEAR(y, -30.0f, 0.01f);
	centre(layer(3).at(0), ox, oy, &x, &y);  // the frame stays on the slot
	EXPECT_NEAR(y, 0.0f, 0.01f);
	mnw.win_x = ox, mnw.win_y = oy;
}

TEST_F(GlassHsi, GpsSourceUsesItsOwnCellsAndAnUnknownSourceHidesTheBar)
{
	for (int& t : nav.nav_type) t = 3;
	struct { int sel; int arrow; int bar; } cases[] = {{0, 0, 1}, {2, 5, 6}, {9, 0, -1}, {-3, 0, -1}};
	for (auto c : cases) {
		nav.HSIsel = c.sel;
		el(169);
		std::vector<PANEL_quad> l2 = layer(2);
		ASSERT_EQ(l2.size(), c.bar < 0 ? 4u : 5u) << c.sel;
		EXPECT_EQ(probe_cell(l2[3], 9), c.arrow) << c.sel;
		if (c.bar >= 0) EXPECT_EQ(probe_cell(l2[4], 9), c.bar) << c.sel;
	}
}

TEST_F(GlassHsi, TrendIsLimitedHiddenWhenShortAndFilteredOnceAFrame)
{
	mnw.prd_FM = 0.1f;  // filter factor 1: the trend is the raw acceleration
	flt[0].V_msc = 50.0f;
	struct { float t, kts, want; bool drawn; } steps[] = {
	    {1.0f, 20.0f, 60.0f, true},    // 20 kt/s would reach 100 in 5 s
	    {2.0f, 21.0f, 5.0f, false},    // 5 units is not drawn
	    {3.0f, 19.0f, -10.0f, true},
	};
	for (auto s : steps) {
		mnw.totl_time = s.t;
		flt[0].v_ind_kts = s.kts;
		el(445);
		EXPECT_EQ(!quads.empty(), s.drawn) << s.t;
		// The head-up trend drawn later in the same frame shows the same length.
		EXPECT_FLOAT_EQ(HSI_trend_length(), s.want) << s.t;
		if (s.drawn) {
			float lo = 1e9f, hi = -1e9f;
			for (const PANEL_quad& q : layer(1))
				for (float y : q.y) lo = fminf(lo, y - mnw.win_y), hi = fmaxf(hi, y - mnw.win_y);
			EXPECT_NEAR(s.want > 0 ? hi : lo, s.want + (s.want > 0 ? 50.0f : -50.0f), 0.01f);
		}
	}
}

}  // namespace
