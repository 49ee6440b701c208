// The standard instruments through the kit's recording layer: where each overlay cell lands,
// how far it is turned, and the lags they share across the slots of one panel pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"

namespace {

std::vector<std::string> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0] + "|" + lines[1]);
}

// One recorded overlay, read back: layer, cell, centre (slot units) and clockwise angle.
struct drawn {
	int layer, cell;
	float x, y, ang;
	int color;
};

class Standard : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&flt[0], 0, sizeof(flt_struct));
		memset(&stg, 0, sizeof(stg));
		memset(&nav, 0, sizeof(nav));
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1;
		mnw.win_x = 200.0f;
		mnw.win_y = 300.0f;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.mx = mnw.my = -1000.0f;  // far from every knob
		mnw.prd_FM = 0.1f;
		msc.show_hotspots = 0;
		net.getting_FD = 0;
		ins_index = 5;
		ins_size = 1.0f;
		// Every layer image 100 x 100 in a 128 x 128 texture.
		for (int L = 0; L < 4; L++) {
			int t = 7942 + 300 * L + ins_index;
			ren.tex_dx_vis[t] = ren.tex_dy_vis[t] = 100.0f;
			ren.tex_dx_tot[t] = ren.tex_dy_tot[t] = 128.0f;
		}
		float* specs[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
		for (float* a : specs) memset(a, 0, sizeof(float) * INS_KIND_MAX);
		memset(v_bot_tape, 0, sizeof v_bot_tape);
		memset(v_top_tape, 0, sizeof v_top_tape);
		memset(t_bot_tape, 0, sizeof t_bot_tape);
		memset(t_top_tape, 0, sizeof t_top_tape);
		CON_set_conversions();
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
		PANEL_clip_recorder = &clips;
		ADI_reset();
		RMI_reset();
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		PANEL_clip_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
		ins_size = 1.0f;
		mnw.win_x = mnw.win_y = 0.0f;
	}
	// Powered avionics: battery on with a full battery.
	void power()
	{
		stg.avionics = 1;
		stg.battery = 1;
		veh[0].num_engines = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
	}
	drawn read(const PANEL_quad& q) const
	{
		drawn d{};
		d.layer = (q.tex - 7942 - ins_index) / 300 + 1;
		float ds = q.s[2] - q.s[0];
		d.cell = ds > 0.0f ? (int)std::lround(q.s[0] / ds) : 0;
		d.x = (q.x[0] + q.x[1] + q.x[2] + q.x[3]) / 4.0f - mnw.win_x;
		d.y = (q.y[0] + q.y[1] + q.y[2] + q.y[3]) / 4.0f - mnw.win_y;
		d.ang = std::atan2(q.x[1] - q.x[0], q.y[1] - q.y[0]) * 180.0f / 3.14159265f;
		d.color = q.color;
		return d;
	}
	// The overlays of a layer, in drawing order.
	std::vector<drawn> layer(int L) const
	{
		std::vector<drawn> out;
		for (const PANEL_quad& q : quads)
			if (q.tex >= 7942 && (q.tex - 7942) % 300 == ins_index && read(q).layer == L) out.push_back(read(q));
		return out;
	}
	// The first overlay of a layer and cell; fails the test when there is none.
	drawn find(int L, int cell) const
	{
		for (const drawn& d : layer(L))
			if (d.cell == cell) return d;
		ADD_FAILURE() << "no cell " << cell << " in layer " << L;
		return drawn{};
	}
	bool has(int L, int cell) const
	{
		for (const drawn& d : layer(L))
			if (d.cell == cell) return true;
		return false;
	}
	// One slot call as the panel loop makes it.
	void draw(int kind, void (*routine)())
	{
		ins_type = kind;
		quads.clear();
		clips.clear();
		routine();
	}
	std::vector<PANEL_quad> quads;
	std::vector<PANEL_clip_mark> clips;
};

float wrap_pm180(float a)
{
	while (a > 180.0f) a -= 360.0f;
	while (a < -180.0f) a += 360.0f;
	return a;
}

#define EXPECT_ANGLE(a, b) EXPECT_NEAR(wrap_pm180((a) - (b)), 0.0f, 0.05f)

// ---- HSI -------------------------------------------------------------------------------

TEST_F(Standard, HsiCardArrowBugAndTheBarAtRightAnglesToTheCourse)
{
	power();
	cus_dat_7[110] = 10.0f;
	nav.hdef_dots[0] = 2.0f;
	nav.ntf[0] = 1;
	struct { float hdg, course, bug, bar_x, bar_y; } cases[] = {
	    {0, 0, 30, 20, 0},      // arrow up: the bar 20 units right of the centre
	    {0, 90, 0, 0, -20},     // arrow right: the bar 20 units below
	    {90, 120, 120, 17.32f, -10},
	};
	for (auto c : cases) {
		flt[0].psi_ind_mag[1] = c.hdg;
		nav.OBS_mag[0] = c.course;
		nav.hdg_hold_mag = c.bug;
		draw(110, update_HSI);
		EXPECT_ANGLE(find(1, 0).ang, -c.hdg);
		EXPECT_ANGLE(find(2, 0).ang, c.course - c.hdg);  // the arrow
		drawn bar = find(2, 2);
		EXPECT_NEAR(bar.x, c.bar_x, 0.01f) << c.course;
		EXPECT_NEAR(bar.y, c.bar_y, 0.01f) << c.course;
		EXPECT_ANGLE(find(2, 5).ang, c.bug - c.hdg);
		EXPECT_TRUE(has(2, 3));   // TO
		EXPECT_FALSE(has(2, 4));  // no FROM
	}
	// Without power the bar centres; the glideslope pointer still follows the receiver.
	stg.avionics = 0;
	nav.nav_type[0] = 4;
	cus_dat_5[110] = 70.0f;
	cus_dat_8[110] = 20.0f;
	nav.vdef_dots[0] = 1.0f;
	nav.OBS_mag[0] = 0;
	flt[0].psi_ind_mag[1] = 0;
	draw(110, update_HSI);
	EXPECT_NEAR(find(2, 2).x, 0.0f, 0.01f);
	EXPECT_NEAR(find(2, 8).y, -20.0f, 0.01f);
}

TEST_F(Standard, HsiSourcesLightsAndReadouts)
{
	power();
	// Kind 116 on GPS reads entry 4 and shows no source light; on NAV2 cell 7 at (-54, 54).
	nav.HSIsel = 2;
	nav.OBS_mag[4] = 45.0f;
	draw(116, update_HSI);
	EXPECT_ANGLE(find(2, 0).ang, 45.0f);
	EXPECT_FALSE(has(2, 6));
	EXPECT_FALSE(has(2, 7));
	// Its course knob (lower left on GA kinds) still turns the NAV2 course.
	nav.OBS_mag[1] = 10.0f;
	mnw.mx = mnw.win_x - 52.0f;
	mnw.my = mnw.win_y - 56.0f;
	mnw.mouse_clicked = 1;
	draw(116, update_HSI);
	EXPECT_FLOAT_EQ(nav.OBS_mag[1], 11.0f);
	EXPECT_FLOAT_EQ(nav.OBS_mag[4], 45.0f);
	mnw.mouse_clicked = 0;
	nav.HSIsel = 1;
	draw(116, update_HSI);
	EXPECT_NEAR(find(2, 7).x, -54.0f, 0.51f);
	EXPECT_NEAR(find(2, 7).y, 54.0f, 0.51f);

	// Read-outs of a BC kind: DME held to 99.0, 0.5 with a lead-zero cell before its units
	// digit; the course 360 stays.
	struct { float dme; std::vector<int> cells; } cases[] = {
	    {123.0f, {9, 9, 10, 0}},
	    {0.5f, {14, 0, 10, 5}},
	};
	for (auto& c : cases) {
		nav.has_dme[0] = 1;
		nav.dme_dist_nm[0] = c.dme;
		nav.OBS_mag[0] = 360.0f;
		draw(111, update_HSI);
		std::vector<int> digits;
		for (const PANEL_quad& q : quads)
			if (q.tex == 8842 + ins_index) digits.push_back((int)std::lround(q.s[0] * 128.0f / (100.0f / 16.0f)));
		// The card's twelve headings (18 cells) come first, the read-outs after them.
		ASSERT_EQ(digits.size(), 18u + 7u) << c.dme;
		digits.erase(digits.begin(), digits.begin() + 18);
		EXPECT_EQ(std::vector<int>(digits.begin(), digits.begin() + 4), c.cells) << c.dme;
		EXPECT_EQ(std::vector<int>(digits.begin() + 4, digits.end()), (std::vector<int>{3, 6, 0}));
	}
	// Without power the read-outs go: the strip draws the card's headings only.
	stg.avionics = 0;
	draw(111, update_HSI);
	size_t cells = 0;
	for (const PANEL_quad& q : quads) cells += q.tex == 8842 + ins_index;
	EXPECT_EQ(cells, 18u);
}

TEST_F(Standard, HsiBadKindRaisesTheAlertNamingIt)
{
	draw(105, update_HSI);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0].substr(0, 14), "Bad HSI type!|");
	EXPECT_TRUE(quads.empty());
}

TEST_F(Standard, GlassHsiArcModeClipsToTheFaceWithItsOwnCells)
{
	power();
	stg.HSI_is_arc = 1;
	cus_dat_3[120] = 0.0f;
	cus_dat_4[120] = -40.0f;
	nav.nav_type[0] = 3;
	draw(120, update_HSI);
	ASSERT_EQ(clips.size(), 2u);
	// One cell of the two-cell cover across, the cover's height up, centred on the slot.
	EXPECT_FLOAT_EQ(clips[0].dx, 50.0f);
	EXPECT_FLOAT_EQ(clips[0].dy, 100.0f);
	EXPECT_FLOAT_EQ(clips[0].x, -25.0f);
	EXPECT_TRUE(clips[1].end);
	EXPECT_EQ(clips[0].at, 0u);  // the card is the first thing clipped
	drawn card = read(quads[0]);
	EXPECT_EQ(card.layer, 1);
	EXPECT_EQ(card.cell, 0);  // the arc card
	EXPECT_NEAR(card.y, -40.0f, 0.01f);
	// Everything up to the cover is inside the clip; pointers use the arc set (12 and up).
	size_t cover = clips[1].at;
	ASSERT_LT(cover, quads.size());
	drawn cov = read(quads[cover]);
	EXPECT_EQ(cov.layer, 3);
	EXPECT_EQ(cov.cell, 0);
	for (size_t i = 1; i < cover; i++) {
		drawn d = read(quads[i]);
		if (d.layer == 2 && d.cell != 7) {  // all but the wind arrow, which keeps its cell
			EXPECT_GE(d.cell, 12) << i;
		}
	}
	// Full mode: card and cover cell 1, pointers from cell 0.
	stg.HSI_is_arc = 0;
	draw(120, update_HSI);
	EXPECT_EQ(read(quads[0]).cell, 1);
	EXPECT_TRUE(has(2, 0));
	// Without avionics power nothing at all.
	stg.avionics = 0;
	draw(120, update_HSI);
	EXPECT_TRUE(quads.empty());
}

// The labels drawn from the layer-2 image, as texture pixel rectangles (u1, u2, v1, v2).
std::vector<std::vector<int>> label_rects(const std::vector<PANEL_quad>& q, int tex)
{
	std::vector<std::vector<int>> out;
	for (const PANEL_quad& p : q)
		if (p.tex == tex && p.color == 42 && std::fabs(p.x[0] - p.x[1]) < 1e-3f && std::fabs(p.y[0] - p.y[3]) < 1e-3f &&
		    std::fabs(p.s[0] * 512.0f - std::lround(p.s[0] * 512.0f)) < 1e-2f && p.s[0] * 512.0f >= 170.0f)
			out.push_back({(int)std::lround(p.s[0] * 512.0f), (int)std::lround(p.s[2] * 512.0f),
			               (int)std::lround(p.t[0] * 256.0f), (int)std::lround(p.t[1] * 256.0f)});
	return out;
}

TEST_F(Standard, GlassHsiPointersLabelsAndWindReadout)
{
	power();
	// A layer-2 image of 13 cells of 16 pixels and labels right of them, in a 512 x 256 texture.
	int t2 = 8242 + ins_index;
	ren.tex_dx_vis[t2] = 208.0f;
	ren.tex_dy_vis[t2] = 128.0f;
	ren.tex_dx_tot[t2] = 512.0f;
	ren.tex_dy_tot[t2] = 256.0f;
	nav.EFIS_1_sel = 0;     // pointer 1 on ADF1
	nav.nav_type[2] = 2;    // an NDB
	nav.rel_bearing[2] = 75.0f;
	nav.nav_type[0] = 0;    // the NAV1 source tuned to nothing
	atm.wind_spd_msc = 123.0f / con.msctokts;
	draw(119, update_HSI);
	// Pointer 1 follows ADF1; the pointer-1 label is code 9 at (-35, -60).
	bool pointer = false;
	for (const PANEL_quad& q : quads) {
		drawn d = read(q);
		if (q.tex == t2 && std::fabs(q.s[0] * 512.0f - 5 * 16.0f) < 0.01f) {
			pointer = true;
			EXPECT_ANGLE(d.ang, 75.0f);
		}
	}
	EXPECT_TRUE(pointer);
	auto rects = label_rects(quads, t2);
	ASSERT_EQ(rects.size(), 1u);
	EXPECT_EQ(rects[0], (std::vector<int>{176, 208, 43, 53}));
	// No deviation bar and no flags with a source of type 0; the course arrow still shows.
	for (const PANEL_quad& q : quads)
		if (q.tex == t2) {
			int cell = (int)std::lround(q.s[0] * 512.0f / 16.0f);
			EXPECT_NE(cell, 1);
			EXPECT_NE(cell, 3);
		}
	// The wind speed of 123 knots in two places reads 23.
	std::vector<int> wind;
	for (const PANEL_quad& q : quads) {
		float row = q.t[0] * 128.0f / (100.0f / 15.0f);  // glyph row of 15
		if (q.tex == 8842 + ins_index && (std::fabs(row - 6.0f) < 0.01f || std::fabs(row - 7.0f) < 0.01f))
			wind.push_back((int)std::lround(q.s[0] * 128.0f / (100.0f / 16.0f)));
	}
	EXPECT_EQ(wind, (std::vector<int>{2, 3}));

	// Kind 120 with the GPS source shows no source label, but a VOR source does.
	nav.HSIsel = 2;
	nav.EFIS_1_sel = 1;
	draw(120, update_HSI);
	EXPECT_TRUE(label_rects(quads, t2).empty());
	nav.HSIsel = 0;
	nav.nav_type[0] = 3;
	draw(120, update_HSI);
	ASSERT_EQ(label_rects(quads, t2).size(), 1u);
	EXPECT_EQ(label_rects(quads, t2)[0], (std::vector<int>{288, 312, 60, 72}));
}

TEST_F(Standard, GlassTrackPointerFollowsThePathAboveOneMetrePerSecond)
{
	power();
	flt[0].psi_ind_mag[1] = 100.0f;
	flt[0].h_path = 110.0f;
	env.mag_var = 0.0f;
	int t2 = 8242 + ins_index;
	for (float v : {0.0f, 5.0f}) {
		flt[0].V_msc = v;
		draw(121, update_HSI);
		drawn trk{};
		for (const PANEL_quad& q : quads)
			if (q.tex == t2 && std::lround(q.s[0] / (q.s[2] - q.s[0])) == 11) trk = read(q);
		EXPECT_ANGLE(trk.ang, v == 0.0f ? 0.0f : 10.0f);
	}
}

// ---- Attitude ----------------------------------------------------------------------------

TEST_F(Standard, HorizonSlidesByPitchAndTurnsWithRoll)
{
	// k = 2 pixels per degree from the kind's tape.
	v_bot_tape[7][0] = -90;
	v_top_tape[7][0] = 90;
	t_bot_tape[7][0] = 0;
	t_top_tape[7][0] = 360;
	flt[0].the_ind[0] = 10.0f;
	struct { float phi, x, y, ang; } cases[] = {{0, 0, -20, 0}, {90, 20, 0, -90}};
	for (auto c : cases) {
		flt[0].phi_ind[0] = c.phi;
		draw(520, update_art_horiz);
		drawn card = find(1, 0);
		EXPECT_NEAR(card.x, c.x, 0.01f);
		EXPECT_NEAR(card.y, c.y, 0.01f);
		EXPECT_ANGLE(card.ang, c.ang);
		EXPECT_ANGLE(find(3, 0).ang, -c.phi);
	}
	// The clip spans the bezel layer less a pixel each side; the bezel is drawn after it.
	ASSERT_EQ(clips.size(), 2u);
	EXPECT_FLOAT_EQ(clips[0].dx, 98.0f);
	EXPECT_EQ(read(quads.back()).layer, 4);
}

TEST_F(Standard, FlightDirectorParksWithTheLagOncePerPass)
{
	v_bot_tape[12][0] = -90;
	v_top_tape[12][0] = 90;
	t_bot_tape[12][0] = 0;
	t_top_tape[12][0] = 360;
	veh[0].has_DC_fd = 1;
	nav.mode_fdir = 0;
	mnw.prd_FM = 0.1f;
	// Two horizons in one pass move the bars once.
	PANEL_pass++;
	draw(448, update_art_horiz);
	draw(448, update_art_horiz);
	float r, p;
	ADI_fd_bars(&r, &p);
	EXPECT_NEAR(r, -30.0f * 0.05f, 1e-4f);
	EXPECT_NEAR(p, -30.0f * 0.05f, 1e-4f);
	for (int i = 0; i < 400; i++) {
		PANEL_pass++;
		draw(448, update_art_horiz);
	}
	drawn roll = find(2, 3), pitch = find(2, 4);
	EXPECT_NEAR(roll.x, -60.0f, 0.1f);  // -30 x k, to the left
	EXPECT_NEAR(pitch.y, -60.0f, 0.1f);  // below
	// Engaged: the bars show the command relative to the attitude, held to its limits.
	nav.mode_fdir = 1;
	nav.mode_hdng = 1;
	nav.mode_alt_ = 1;
	nav.fd_roll = 100.0f;
	nav.fd_ptch = 5.0f;
	for (int i = 0; i < 400; i++) {
		PANEL_pass++;
		draw(448, update_art_horiz);
	}
	ADI_fd_bars(&r, &p);
	EXPECT_NEAR(r, 45.0f, 0.05f);
	EXPECT_NEAR(p, 5.0f, 0.05f);
}

TEST_F(Standard, GyroFlagSwingsInWithAOneSecondLag)
{
	flt[0].gyro_force[0] = 1.0f;
	for (int i = 0; i < 100; i++) {
		PANEL_pass++;
		draw(521, update_art_horiz);
	}
	EXPECT_NEAR(ADI_flag_angle(0), -45.0f, 0.01f);
	flt[0].gyro_force[0] = 0.2f;
	mnw.prd_FM = 0.01f;
	for (int i = 0; i < 100; i++) {  // one second
		PANEL_pass++;
		draw(521, update_art_horiz);
	}
	// 90 degrees to go, e^-1 of it left after a second (the step is explicit: 0.99^100).
	EXPECT_NEAR(ADI_flag_angle(0), 45.0f - 90.0f * std::pow(0.99f, 100.0f), 0.01f);
	drawn flag = find(2, 5);
	EXPECT_NEAR(flag.ang, ADI_flag_angle(0), 0.05f);
	EXPECT_NEAR(flag.y, -24.5f, 0.01f);  // pivot below the centre: hh = 49
}

TEST_F(Standard, PoweredHorizonsNeedAvionicsAndShowFailures)
{
	draw(91, update_art_horiz);
	EXPECT_TRUE(quads.empty());
	power();
	draw(91, update_art_horiz);
	EXPECT_FALSE(quads.empty());
	EXPECT_EQ(read(quads[0]).color, 42);  // lit
	flt[0].fail_stat[2] = 6;
	draw(91, update_art_horiz);
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_EQ(read(quads[0]).cell, 5);
	flt[0].fail_stat[7] = 6;
	draw(91, update_art_horiz);
	EXPECT_TRUE(quads.empty());
	draw(95, update_art_horiz);
	EXPECT_EQ(alerts.size(), 1u);
}

// ---- Altimeter ---------------------------------------------------------------------------

TEST_F(Standard, AltimeterNeedlesAndCustomDial)
{
	flt[0].h_ind_ft = 12345.0f;
	draw(96, update_altitude);
	ASSERT_EQ(layer(2).size(), 3u);
	EXPECT_ANGLE(find(2, 0).ang, 124.2f);   // 4444.2 degrees: the long needle
	EXPECT_ANGLE(find(2, 1).ang, 84.42f);   // 444.42
	EXPECT_ANGLE(find(2, 2).ang, 44.442f);
	EXPECT_EQ(read(quads.back()).cell, 0);  // the long needle on top
	float a[3];
	veh[0].cus_rnd_use[3] = 1;
	veh[0].cus_rnd_hi_val[3] = 1000.0f;
	veh[0].cus_rnd_lo_ang[3] = 90.0f;
	veh[0].cus_rnd_hi_ang[3] = 450.0f;
	ALT_needle_angles(12345.0f, a);
	EXPECT_NEAR(a[0], 4444.2f + 90.0f, 0.05f);
	// Equal values at both marks give the mean angle, never a division by zero.
	veh[0].cus_rnd_hi_val[3] = 0.0f;
	ALT_needle_angles(12345.0f, a);
	EXPECT_FLOAT_EQ(a[0], 270.0f);
	EXPECT_FLOAT_EQ(a[2], 270.0f);
}

// Below sea level (an altimeter setting at its knob's low end reads some -28,700 ft) the
// altitude drums roll the magnitude: a minus sign, the dash of the drums' 5 x 7 font (three
// pixels of their white), stands on the drums' row two pixels left of the window's frame (2
// units left of the drums), once the drums read one or more below zero. Above, none.
TEST_F(Standard, AltimeterDrumsBelowSeaLevelShowTheirSign)
{
	// Drum columns of 14 in cells of 16, as the shipped drum files give them; put back after.
	struct kept_drums {
		float l[6][13], r[6][13], b[6][13], t[6][13];
		kept_drums()
		{
			std::memcpy(l, s_lft_scroll, sizeof l), std::memcpy(r, s_rgt_scroll, sizeof r);
			std::memcpy(b, t_bot_scroll, sizeof b), std::memcpy(t, t_top_scroll, sizeof t);
			for (int d = 0; d < 6; d++)
				for (int i = 0; i < 13; i++)
					s_lft_scroll[d][i] = 14.0f * (i % 4), s_rgt_scroll[d][i] = 14.0f * (i % 4 + 1), t_bot_scroll[d][i] = 0,
					t_top_scroll[d][i] = 224;
		}
		~kept_drums()
		{
			std::memcpy(s_lft_scroll, l, sizeof l), std::memcpy(s_rgt_scroll, r, sizeof r);
			std::memcpy(t_bot_scroll, b, sizeof b), std::memcpy(t_top_scroll, t, sizeof t);
		}
	} kept;
	struct {
		int kind;
		float ft, drum_y;
		bool sign;
	} cases[] = {
	    {97, -28740, 19, true}, {97, -60, 19, true},    {97, -40, 19, false}, {97, 28740, 19, false},
	    {98, -4500, 20, true},  {99, -28740, 18, true}, {99, -6, 18, true},   {99, -4, 18, false},
	    {526, -1210, 12, true}, {100, -28740, 0, true}, {100, 1210, 0, false}, {137, -28740, 19, true},
	    {96, -28740, 0, false},  // no drums: the needles alone
	};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft;
		draw(c.kind, update_altitude);
		std::vector<PANEL_quad> signs;
		float drums_left = 1e9f;
		for (const PANEL_quad& q : quads) {
			if (q.tex == 0 && q.color == 0) signs.push_back(q);
			bool on_row = std::fabs(0.5f * (q.y[0] + q.y[1]) - (mnw.win_y + c.drum_y)) < 8.0f;  // not the pressure drums
			if (q.tex == 7942 + ins_index && on_row) drums_left = std::fmin(drums_left, q.x[0]);
		}
		ASSERT_EQ(signs.size(), c.sign ? 1u : 0u) << c.kind << " at " << c.ft << " ft";
		if (!c.sign) continue;
		const PANEL_quad& d = signs[0];
		EXPECT_FLOAT_EQ(d.x[2] - d.x[0], 3.0f) << c.kind;
		EXPECT_FLOAT_EQ(d.y[1] - d.y[0], 1.0f) << c.kind;
		EXPECT_FLOAT_EQ(d.x[2], drums_left - 2.0f - 2.0f) << c.kind << " at " << c.ft << " ft: the sign off its place";
		EXPECT_NEAR(d.y[0], mnw.win_y + c.drum_y, 0.5f) << c.kind << ": the sign off the drums' row";
	}
}

TEST_F(Standard, BaroKnobClickAndHoldWithinLimits)
{
	nav.baro_setting_HG = 29.92f;
	ins_type = 97;
	// Lower-left half of the right knob at (50, -55).
	mnw.mx = mnw.win_x + 45.0f;
	mnw.my = mnw.win_y - 60.0f;
	mnw.mouse_clicked = 1;
	draw(97, update_altitude);
	EXPECT_NEAR(nav.baro_setting_HG, 29.915f, 1e-4f);
	EXPECT_EQ(mnw.cursor_type, 2);
	mnw.mouse_clicked = 0;
	mnw.delay_dragging = 1;
	mnw.prd_FM = 0.1f;
	for (int i = 0; i < 20; i++) draw(97, update_altitude);  // two seconds
	EXPECT_NEAR(nav.baro_setting_HG, 29.815f, 1e-3f);
	nav.baro_setting_HG = 0.001f;
	draw(97, update_altitude);
	EXPECT_FLOAT_EQ(nav.baro_setting_HG, 0.0f);
}

// ---- Vertical speed ----------------------------------------------------------------------

TEST_F(Standard, VerticalSpeedLawsByKind)
{
	struct { int kind; float fpm, ang; } cases[] = {
	    {122, 1000, 80},     {122, -3000, -160},  {123, 500, 35},      {123, 2000, 110},
	    {123, 3000, 150},    {126, 3500, 60.0f + 110.0f * std::pow(0.5f, 0.65f)},
	    {126, -9999, -170},  {172, 0, 0},         {172, 500, 24.8f},   {172, 1000, 40.0f},
	    {172, 2000, 57.2f},  {172, 90000, 63},    {172, -90000, -63},
	};
	for (auto c : cases) EXPECT_NEAR(VVI_dial_angle(c.kind, c.fpm), c.ang, 0.1f) << c.kind << " " << c.fpm;
	// Drawn: the needle and the target turned by -90, the hub on top.
	flt[0].vvi_ind_fpm = 1000.0f;
	nav.vvi_hold_fpm = -9999.0f;
	draw(122, update_VVI);
	ASSERT_EQ(quads.size(), 3u);
	EXPECT_ANGLE(read(quads[0]).ang, -10.0f);
	EXPECT_ANGLE(read(quads[1]).ang, -250.0f);
	EXPECT_EQ(read(quads[2]).cell, 1);
	// The element: a custom non-linear dial with equal values gives the mean angle.
	veh[0].cus_rnd_use[2] = 1;
	veh[0].cus_non_lin[2] = 1;
	veh[0].cus_rnd_lo_ang[2] = -90.0f;
	veh[0].cus_rnd_hi_ang[2] = 90.0f;
	EXPECT_FLOAT_EQ(VVI_dial_angle(172, 500.0f), 0.0f);
	draw(135, update_VVI);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Bad VVI type!|");
}

TEST_F(Standard, VerticalSpeedElementSlidesOrTurnsItsMarker)
{
	nav.vvi_hold_fpm = 1000.0f;
	cus_dat_1[172] = 40;
	cus_dat_3[172] = 10;  // separate: the marker slides on x = 10
	draw(172, update_VVI);
	EXPECT_EQ(clips.size(), 2u);
	drawn m = find(2, 1);
	EXPECT_NEAR(m.x, 10.0f, 0.01f);
	EXPECT_NEAR(m.y, 30.0f * std::tan(40.0f * 3.14159265f / 180.0f), 0.05f);
	EXPECT_ANGLE(m.ang, 0.0f);
	cus_dat_3[172] = 40;  // same point: it turns about the pivot, no clip
	draw(172, update_VVI);
	EXPECT_TRUE(clips.empty());
	EXPECT_ANGLE(find(2, 1).ang, 40.0f - 90.0f);
}

TEST_F(Standard, VerticalSpeedKnobStepsAndStops)
{
	nav.vvi_hold_fpm = 0.0f;
	mnw.mx = mnw.win_x + 55.0f;  // upper-right half of the knob at (50, -53)
	mnw.my = mnw.win_y - 48.0f;
	mnw.mouse_clicked = 1;
	draw(124, update_VVI);
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 100.0f);
	EXPECT_EQ(mnw.cursor_type, 5);
	mnw.mouse_clicked = 0;
	mnw.delay_dragging = 1;
	mnw.prd_FM = 0.1f;
	for (int i = 0; i < 10; i++) draw(124, update_VVI);
	EXPECT_NEAR(nav.vvi_hold_fpm, 1100.0f, 0.5f);
	nav.vvi_hold_fpm = 9890.0f;
	draw(124, update_VVI);
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 9900.0f);
	draw(122, update_VVI);  // no knob on kind 122
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 9900.0f);
}

// ---- Turn, slip and directional gyro -----------------------------------------------------

TEST_F(Standard, SlipBallRidesItsArcAndTurnSymbolTurns)
{
	flt[0].slip_ind_deg = 90.0f;
	draw(103, update_slip);
	EXPECT_NEAR(find(2, 0).x, -200.0f, 0.01f);
	EXPECT_NEAR(find(2, 0).y, 200.0f, 0.01f);
	flt[0].slip_ind_deg = 0.0f;
	cus_dat_1[101] = 60.0f;
	cus_dat_2[101] = -25.0f;
	draw(101, update_turn);
	EXPECT_NEAR(find(2, 1).y, -25.0f, 0.01f);
	EXPECT_ANGLE(find(2, 0).ang, 90.0f);
}

TEST_F(Standard, DirectionalGyroCardAndBug)
{
	flt[0].psi_ind_mag[0] = 90.0f;
	flt[0].psi_ind_mag[1] = 0.0f;  // the electric gyro is not read
	nav.hdg_hold_mag = 120.0f;
	draw(109, update_DG);
	EXPECT_ANGLE(find(1, 0).ang, -90.0f);
	EXPECT_ANGLE(find(2, 0).ang, 30.0f);
	draw(479, update_DG);
	EXPECT_TRUE(layer(2).empty());
	// The bug knob, lower-left half at 0, gives 359.
	nav.hdg_hold_mag = 0.0f;
	mnw.mx = mnw.win_x - 52.0f;
	mnw.my = mnw.win_y - 57.0f;
	mnw.mouse_clicked = 1;
	draw(109, update_DG);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 359.0f);
}

// ---- VOR and RMI -------------------------------------------------------------------------

TEST_F(Standard, VorBarsAndWipers)
{
	nav.hdef_dots[1] = 1.5f;
	nav.vdef_dots[1] = -1.0f;
	nav.OBS_mag[1] = 30.0f;
	nav.ntf[1] = 2;
	nav.nav_type[1] = 4;
	draw(132, [] { update_VOR(1); });
	EXPECT_NEAR(find(2, 0).x, 18.0f, 0.01f);   // 12 units a dot
	EXPECT_NEAR(find(2, 1).y, 12.0f, 0.01f);
	EXPECT_ANGLE(find(2, 1).ang, 90.0f);
	EXPECT_TRUE(has(2, 3));                    // FROM
	EXPECT_FALSE(has(2, 4));                   // a localizer has its glideslope
	EXPECT_ANGLE(find(1, 0).ang, -30.0f);
	// Wipers: 15 degrees a dot about their pivots; no signal shows the warning flag.
	nav.ntf[1] = 0;
	nav.nav_type[1] = 3;
	cus_dat_1[483] = 0;
	cus_dat_2[483] = 80;
	cus_dat_3[483] = -80;
	cus_dat_4[483] = 0;
	draw(483, [] { update_VOR(1); });
	EXPECT_ANGLE(find(2, 1).ang, -22.5f);
	EXPECT_NEAR(find(2, 1).y, 80.0f, 0.01f);
	EXPECT_ANGLE(find(2, 0).ang, -15.0f - 90.0f);
	EXPECT_TRUE(has(2, 5));
	EXPECT_TRUE(has(2, 4));   // a VOR has no glideslope
	draw(545, [] { update_VOR(1); });
	EXPECT_FALSE(has(2, 0));  // the localizer wiper kinds have no vertical wiper
	EXPECT_NEAR(find(2, 5).x, 17.0f, 0.51f);
}

TEST_F(Standard, RmiNeedleLagsAtMostFortyFiveDegreesASecond)
{
	nav.power[2] = 1;
	nav.rel_bearing[2] = 180.0f;
	mnw.prd_FM = 0.01f;
	std::vector<float> at;
	for (int i = 1; i <= 500; i++) {
		PANEL_pass++;
		draw(133, update_RMI_ADF);
		if (i % 100 == 0) at.push_back(RMI_needle(2));
	}
	EXPECT_NEAR(at[0], 45.0f, 0.01f);   // one second at the rate limit
	EXPECT_NEAR(at[1], 90.0f, 0.01f);
	EXPECT_NEAR(at[2], 135.0f, 0.01f);
	EXPECT_GT(at[4], 170.0f);
	EXPECT_LT(at[4], 180.0f);
	EXPECT_ANGLE(find(2, 0).ang, RMI_needle(2));
	// From 350 to 10 it goes through north, never the long way round.
	RMI_reset();
	nav.rel_bearing[2] = 350.0f;
	for (int i = 0; i < 2000; i++) {
		PANEL_pass++;
		draw(133, update_RMI_ADF);
	}
	EXPECT_NEAR(RMI_needle(2), 350.0f, 0.01f);
	nav.rel_bearing[2] = 10.0f;
	for (int i = 0; i < 2000; i++) {
		PANEL_pass++;
		draw(133, update_RMI_ADF);
		float d = RMI_needle(2);
		ASSERT_TRUE(d >= 349.9f || d <= 10.01f) << d;
	}
	EXPECT_NEAR(RMI_needle(2), 10.0f, 0.01f);
}

TEST_F(Standard, RmiNeedlesMoveOncePerPassAndOnlyWhenTheyQualify)
{
	nav.power[2] = 1;
	nav.rel_bearing[2] = 90.0f;
	mnw.prd_FM = 0.1f;
	PANEL_pass++;
	draw(133, update_RMI_ADF);
	draw(148, update_RMI_ADF);  // a second indicator of ADF1 in the same pass
	EXPECT_NEAR(RMI_needle(2), 4.5f, 1e-4f);
	// A NAV needle needs a powered VOR; without a station it keeps its last place.
	nav.power[0] = 1;
	nav.nav_type[0] = 0;
	PANEL_pass++;
	draw(151, update_RMI_ADF);
	EXPECT_FLOAT_EQ(RMI_needle(0), 0.0f);
	EXPECT_FLOAT_EQ(nav.rel_bearing[0], -90.0f);
	nav.nav_type[0] = 3;
	PANEL_pass++;
	draw(151, update_RMI_ADF);
	EXPECT_NEAR(RMI_needle(0), 360.0f - 4.5f, 1e-3f);
}

TEST_F(Standard, RmiSlavedCardAndSourceButtons)
{
	power();
	stg.inverter[0] = 1;
	flt[0].psi_ind_mag[1] = 200.0f;
	draw(154, update_RMI_ADF);
	EXPECT_FLOAT_EQ(nav.card_psi_mag[0], 200.0f);
	EXPECT_ANGLE(find(1, 0).ang, -200.0f);
	flt[0].fail_stat[50] = 6;  // the only inverter failed: the card stays
	flt[0].psi_ind_mag[1] = 250.0f;
	draw(154, update_RMI_ADF);
	EXPECT_FLOAT_EQ(nav.card_psi_mag[0], 200.0f);
	// A click on the left button puts the left needle on ADF1.
	mnw.mx = mnw.win_x - 55.0f;
	mnw.my = mnw.win_y - 58.0f;
	mnw.mouse_clicked = 1;
	draw(154, update_RMI_ADF);
	EXPECT_EQ(nav.RMI_L_adf, 1);
	EXPECT_EQ(mnw.cursor_type, 10);
	EXPECT_NEAR(find(4, 1).x, -55.0f, 0.51f);
}

}  // namespace
