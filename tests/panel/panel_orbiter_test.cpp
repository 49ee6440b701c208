// The re-entry craft's displays through the recording layer: the primary readouts, the
// horizontal route, its way-point sequencing and outputs, and the vertical pages, trail, bank
// command and cues against the nominal profile.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "flight/env_struct.h"
#include "framework/hl_math_fun.h"
#include "panel/p_orbiter.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

struct text_run {
	std::string text;
	float x, y;  // from the slot centre
};

class Orbiter : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		ORB_reset_memory();
		saved_env = env;
		vec_apt.clear();
		vec_nav.clear();
		size(3, 530, 48, 1024, 64);  // kind 188's text strip: 53 cells of 10, four rows
		size(4, 64, 12, 64, 16);     // digit strip, glyphs of 4 (kinds 189 and 190: the text strip)
		mnw.first_miss_cycle = 0;
		env.mag_var = 0.0f;
		env.lat_sou = 33.0f, env.lon_wes = -118.0f;
		flt[0].cos_psi = 1.0f;
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_nav.clear();
		env = saved_env;
		GaugeTest::TearDown();
	}
	// Texts of a text-strip layer, split where a glyph does not follow the last one.
	std::vector<text_run> texts(int l) const
	{
		std::vector<text_run> out;
		float last_x = 1e9f, last_y = 1e9f;
		for (const PANEL_quad& q : layer(l)) {
			int cell = probe_cell(q, 53.0f);
			char found = '?';
			for (char c : std::string(" 0123456789abcdefghijklmnopqrstuvwxyz%()-_+=|:<.>,/`*"))
				if (TEXT_cell(c) == cell) found = c;
			if (std::fabs(q.x[0] - last_x) > 0.01f || std::fabs(q.y[0] - last_y) > 0.01f)
				out.push_back({"", q.x[0] - mnw.win_x, q.y[0] - mnw.win_y});
			out.back().text += found;
			last_x = q.x[2], last_y = q.y[0];
		}
		return out;
	}
	// The first text at (x, y) of layer 4, or "".
	std::string text_at(float x, float y) const
	{
		for (auto& t : texts(4))
			if (std::fabs(t.x - x) < 0.51f && std::fabs(t.y - y) < 0.51f) return t.text;
		return "";
	}
	// Where a text is, or false.
	bool find(const std::string& s, float* x, float* y) const
	{
		for (auto& t : texts(4))
			if (t.text == s) {
				*x = t.x, *y = t.y;
				return true;
			}
		return false;
	}
	int count(const std::string& s) const
	{
		int n = 0;
		for (auto& t : texts(4)) n += t.text == s;
		return n;
	}
	env_struct saved_env;
};

// ---------------------------------------------------------------- primary display

class OrbPrim : public Orbiter {
protected:
	// Readout glyphs per tape, by where they lie: tape origins and the readout's left edge.
	std::string readout(int tape)
	{
		static const float ox[5] = {-100, -70, 70, 100, -100}, oy[5] = {70, 70, 70, 70, -70};
		std::vector<PANEL_quad> mine;
		for (const PANEL_quad& q : layer(4)) {
			float x = q.x[0] - mnw.win_x, y = q.y[0] - mnw.win_y;
			if (probe_cell(q, 16.0f) == 15) continue;  // a tick of the tape's scale
			int best = -1;
			for (int i = 0; i < 5; i++)
				if (std::fabs(y - (oy[i] + 56 - 6)) < 1.0f && x >= ox[i] - 13.5f && (best < 0 || ox[i] > ox[best])) best = i;
			if (best == tape) mine.push_back(q);
		}
		return probe_text(mine);
	}
	void prim() { draw(188, [] { update_orb_prim(); }); }
};

TEST_F(OrbPrim, Readouts)
{
	struct {
		float alpha, v, fpm, kts, ft, decel;
		const char *a, *kias, *vert, *alt, *dec;
	} cases[] = {
	    {10, 0.0f, -1800, 1234, 400000, 0.05f, "z0.0", "234", "-z30", "400", "z0.0"},
	    {10, 0.5f, 0, 250, 1000, 19.99f, "z5.0", "250", "zz0", "zz1", "19.9"},
	    {-10, 8.0f, 600, 0, 0, -3.0f, "-10.0", "zz0", "z10", "zz0", "-z3.0"},
	};
	for (auto c : cases) {
		flt[0].alpha = c.alpha;
		flt[0].V_msc = c.v;
		flt[0].vvi_ind_fpm = c.fpm;
		flt[0].v_ind_kts = c.kts;
		flt[0].h_ind_ft = c.ft;
		flt[0].g_axil = -c.decel / (con.g * con.mtrstoft);
		prim();
		EXPECT_EQ(readout(0), c.a) << c.alpha << " at " << c.v;
		EXPECT_EQ(readout(1), c.kias) << c.kts;
		EXPECT_EQ(readout(2), c.vert) << c.fpm;
		EXPECT_EQ(readout(3), c.alt) << c.ft;
		EXPECT_EQ(readout(4), c.dec) << c.decel;
	}
	// Labels and units from layer 3, the origin back where it was.
	EXPECT_EQ(mnw.win_x, 400.0f);
	EXPECT_EQ(mnw.win_y, 300.0f);
	std::vector<text_run> t = texts(3);
	ASSERT_EQ(t.size(), 10u);
	EXPECT_EQ(t[0].text, "alph");
	EXPECT_FLOAT_EQ(t[0].x, -112.0f);
	EXPECT_FLOAT_EQ(t[0].y, 130.0f);
	EXPECT_EQ(t[7].text, "k-ft");
	EXPECT_EQ(t[9].text, "ftss");
	EXPECT_FLOAT_EQ(t[9].y, -134.0f);
}

TEST_F(OrbPrim, Unpowered)
{
	unpower();
	prim();
	EXPECT_TRUE(quads.empty());
}

// ---------------------------------------------------------------- horizontal display

class OrbHorz : public Orbiter {
protected:
	void SetUp() override
	{
		Orbiter::SetUp();
		size(4, 530, 12, 1024, 16);  // text strip: 53 cells of 10, one row
	}
	// An airport at the region's corner whose runways all point north, 3000 m long; runway k
	// lies k/100 of a degree east of the first.
	void airport(int runways)
	{
		vec_apt_struct a{};
		a.h = 10.0f;
		for (int k = 0; k < runways; k++) {
			vec_rwy_struct r{};
			r.lat = 34.0f, r.lon = -117.0f + 0.01f * k;
			r.psi_true = 0.0f;
			r.len = 3000.0f;
			a.rwy.push_back(r);
		}
		vec_apt.push_back(a);
		nav.gps_type = 1;
		nav.gps_use_index = 0;
	}
	// Local x, z of a target.
	void local(double lat, double lon, double ele, double* x, double* z)
	{
		double y;
		xdob_xyz_with_latlonel(x, &y, z, lat, lon, ele);
	}
	// The craft at (dx, dz) metres from the threshold of runway r.
	void from_threshold(int r, double dx, double dz)
	{
		double x, z;
		local(34.0, -117.0 + 0.01 * r, 10.0, &x, &z);
		flt[0].dob_x = x + dx;
		flt[0].dob_z = z + 1500.0 + dz;
	}
	void horz() { draw(189, [] { update_orb_horz(); }); }
	const float nm = 1852.0f;
};

TEST_F(OrbHorz, RunwayEntryUsed)
{
	struct { int runways, used; } cases[] = {{1, 0}, {3, 2}, {7, 6}, {10, 6}};
	for (auto c : cases) {
		vec_apt.clear();
		airport(c.runways);
		from_threshold(c.used, 0.0, 20.0 * nm);
		horz();
		EXPECT_EQ(ORB_horz().rwy, c.used) << c.runways;
		// The threshold of that runway lies 20 nm straight ahead.
		EXPECT_NEAR(ORB_horz().T[0], 0.0f, 1.0f) << c.runways;
		EXPECT_NEAR(ORB_horz().T[1], -20.0f * nm, 1.0f) << c.runways;
	}
}

TEST_F(OrbHorz, ScaleFitsTheRoute)
{
	airport(1);
	// Far south of everything: the distance ahead sets the scale; the threshold 250 units up.
	from_threshold(0, 0.0, 100.0 * nm);
	horz();
	EXPECT_NEAR(ORB_horz().p, 250.0f / (100.0f * nm), 1e-7f);
	float x, y;
	ASSERT_TRUE(find("o", &x, &y));
	// The last "o" is the threshold's, at (x - 2, y - 3) of its position.
	std::vector<text_run> os;
	for (auto& t : texts(4))
		if (t.text == "o") os.push_back(t);
	ASSERT_EQ(os.size(), 4u);
	EXPECT_NEAR(os[3].y, 250.0f - 115.0f - 3.0f, 0.51f);
	// At the centre of the turning circle everything lies within 10 nm: 25 units per nm.
	from_threshold(0, -2.3 * nm, 7.0 * nm);
	horz();
	EXPECT_NEAR(ORB_horz().p, 25.0f / nm, 1e-7f);
}

TEST_F(OrbHorz, WayPointsAndOutputs)
{
	airport(1);
	env.mag_var = 3.0f;
	// At the circle's centre: next is way-point 1, 2.3 nm to the west.
	from_threshold(0, -2.3 * nm, 7.0 * nm);
	horz();
	EXPECT_NEAR(dis_nm, 2.3f + 7.0f + 2.0f * 2.3f * std::sqrt(2.0f), 0.01f);
	EXPECT_NEAR(nav.OBS_mag[4], -90.0f + 3.0f, 0.01f);
	EXPECT_EQ(nav.hdg_hold_mag, nav.OBS_mag[4]);
	EXPECT_EQ(count("x"), 0);
	EXPECT_EQ(text_at(-2.3f * 25.0f - 2.0f, -115.0f - 12.0f), "1");
	// Passing within 1 nm of the final-approach point first marks all three at once.
	from_threshold(0, 0.5 * nm, 7.0 * nm);
	horz();
	const ORB_horz_state& h = ORB_horz();
	EXPECT_EQ(h.has_HACfix1 + h.has_HACfix2 + h.has_finalapp, 3);
	EXPECT_EQ(count("x"), 3);
	EXPECT_NEAR(dis_nm, std::sqrt(7.0f * 7.0f + 0.25f), 0.01f);  // straight to the threshold
	EXPECT_NEAR(nav.OBS_mag[4], std::atan2(-0.5f, 7.0f) * 57.2958f + 3.0f, 0.01f);
	// Flown away again, the flags stay; a new flight clears them.
	from_threshold(0, 0.0, 30.0 * nm);
	horz();
	EXPECT_EQ(count("x"), 3);
	mnw.first_miss_cycle = 1;
	horz();
	EXPECT_EQ(count("x"), 0);
	EXPECT_EQ(count("o"), 4);
	EXPECT_EQ(h.has_HACfix1 + h.has_HACfix2 + h.has_finalapp, 0);
}

TEST_F(OrbHorz, LoadFactorText)
{
	airport(1);
	from_threshold(0, 0.0, 20.0 * nm);
	struct { float g; const char* shown; } cases[] = {{1.25f, "1.2"}, {12.3f, "2.3"}, {-0.5f, "0.0"}, {NAN, "0.0"}};
	for (auto c : cases) {
		flt[0].g_nrml = c.g;
		horz();
		EXPECT_EQ(text_at(6, -133), c.shown) << c.g;
	}
	EXPECT_EQ(text_at(-30, -133), "g-load:");
}

TEST_F(OrbHorz, NavaidTargetAndAirportWithoutRunways)
{
	// No airport at all: a navaid target uses its own place and course, no runway length.
	vec_nav_struct n{};
	n.type = 3;
	n.lat = 34.0f, n.lon = -117.0f, n.h = 300.0f;
	n.psi_true = 90.0f;
	vec_nav.push_back(n);
	nav.gps_type = 3;
	nav.gps_use_index = 0;
	double x, z;
	local(34.0, -117.0, 300.0, &x, &z);
	flt[0].dob_x = x - 20.0 * nm, flt[0].dob_z = z;
	horz();
	EXPECT_EQ(ORB_horz().rwy, -1);
	EXPECT_NEAR(ORB_horz().T[0], 20.0f * nm, 1.0f);
	EXPECT_NEAR(ORB_horz().T[1], 0.0f, 1.0f);
	EXPECT_NEAR(ORB_horz().F[0], 13.0f * nm, 1.0f);  // landing east: final approach to the west
	// An index past the navaids, and an airport without runways: nothing drawn, nothing changed.
	dis_nm = 42.0f;
	nav.gps_use_index = 1;
	horz();
	EXPECT_TRUE(quads.empty());
	vec_apt.push_back(vec_apt_struct{});
	nav.gps_type = 1;
	nav.gps_use_index = 0;
	horz();
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(dis_nm, 42.0f);
}

// ---------------------------------------------------------------- vertical display

class OrbVert : public Orbiter {
protected:
	void SetUp() override
	{
		Orbiter::SetUp();
		size(4, 265, 12, 512, 16);  // text strip of glyphs 5 wide, so the page buttons part
		vec_apt_struct a{};
		a.h = 100.0f;
		vec_apt.push_back(a);
		nav.gps_type = 1;
		nav.gps_use_index = 0;
		nav.gps_crnt_course_true = 90.0f;
	}
	void vert(float dis)
	{
		dis_nm = dis;
		draw(190, [] { update_orb_vert(); });
	}
};

TEST_F(OrbVert, PageByDistance)
{
	struct { float dis; int page; const char* button_lit; } cases[] = {
	    {6000, 0, "et1"}, {1100, 0, "et1"}, {1099.9f, 1, "et2"}, {591, 1, "et2"}, {590, 2, "et3"},
	    {200, 3, "et4"}, {100, 4, "et5"}, {30, 5, "vs1"}, {15.9f, 6, "vs2"}, {1, 6, "vs2"}};
	for (auto c : cases) {
		vert(c.dis);
		EXPECT_EQ(ORB_vert().page, c.page) << c.dis;
		// The lit button is the filled box in colour 50.
		int lit = -1;
		std::vector<PANEL_quad> fills = probe_of(quads, 0);
		for (size_t k = 0; k < fills.size(); k++)
			if (fills[k].color == 50) lit = (int)k;
		EXPECT_EQ(lit, c.page) << c.dis;
		EXPECT_EQ(text_at(-96.0f + 30.0f * c.page, -113), c.button_lit);
	}
}

TEST_F(OrbVert, DistanceAxis)
{
	vert(5000);  // page 0
	struct { float dis, x; } cases[] = {{1100, -47}, {5053, 91}, {2088.25f, 22}};
	for (auto c : cases) EXPECT_NEAR(TAEM_disX(c.dis), c.x, 1e-3f) << c.dis;
	// Below the last table point the craft stays at the near end of the last page.
	vert(1);
	EXPECT_FLOAT_EQ(ORB_vert().x_orbiter, -47.0f);
	EXPECT_TRUE(std::isfinite(ORB_vert().y_orbiter));
	for (const PANEL_quad& q : quads)
		for (int k = 0; k < 4; k++) ASSERT_TRUE(std::isfinite(q.x[k]));
	EXPECT_EQ(text_at(-64, -3), "4nm");
	EXPECT_EQ(text_at(111 - 6 * 4, -3), "16nm");
	EXPECT_EQ(text_at(22 - 3 * 6, -98), "5800ft");
}

TEST_F(OrbVert, CraftBlinksOutsideTheFrame)
{
	struct { float dis, time; bool drawn; } cases[] = {
	    {7000, 100.0f, true}, {7000, 100.5f, false}, {7000, 101.2f, true}, {2000, 100.5f, true}};
	flt[0].V_msc = 21000.0f / con.mtrstoft;  // on the nominal velocity band
	for (auto c : cases) {
		mnw.totl_time = c.time;
		vert(c.dis);
		EXPECT_EQ(ORB_vert().craft_drawn, c.drawn) << c.dis << " " << c.time;
		std::vector<PANEL_quad> craft;
		for (const PANEL_quad& q : layer(1))
			if (probe_cell(q, 3.0f) == 0) craft.push_back(q);
		ASSERT_EQ(craft.size(), c.drawn ? 1u : 0u);
		if (c.drawn && c.dis > 6282)
			EXPECT_NEAR(0.25f * (craft[0].x[0] + craft[0].x[1] + craft[0].x[2] + craft[0].x[3]) - 400.0f, 111.0f, 0.01f);
	}
}

TEST_F(OrbVert, GuidanceTables)
{
	EXPECT_NEAR(ORB_alpha_des(12000), 37.7f, 0.05f);
	EXPECT_FLOAT_EQ(ORB_alpha_des(14000), 40.0f);
	EXPECT_NEAR(ORB_alpha_des(13999), 40.2f, 0.05f);
	struct { float v, d; } decel[] = {{1000, 20.5f}, {2500, 20.5f}, {10500, 33}, {14999, 33},
	                                  {22000, 11}, {25000, 5.5f}, {26000, 5}, {40000, 5}};
	for (auto c : decel) EXPECT_NEAR(ORB_decel_des(c.v), c.d, 1e-3f) << c.v;
}

TEST_F(OrbVert, BankDirectionHysteresis)
{
	struct { float course; int dir; const char* side; } steps[] = {
	    {91, 0, "right"}, {93, 2, "right"}, {90, 2, "left"}, {88, 2, "left"}, {87.9f, 0, "left"}, {91, 0, "right"}};
	for (auto s : steps) {
		nav.gps_crnt_course_true = s.course;
		vert(2000);
		EXPECT_EQ(ORB_vert().roll_dir, s.dir) << s.course;
		EXPECT_EQ(text_at(0, 45), s.side) << s.course;
	}
}

TEST_F(OrbVert, DynamicPressureAndBearing)
{
	flt[0].Qstatic = 123.45f / con.meptoenp;
	nav.gps_crnt_course_true = 57.0f;
	vert(2000);
	EXPECT_EQ(text_at(-36, 55), "0123.4");
	EXPECT_EQ(text_at(-18, 45), "33");
}

TEST_F(OrbVert, TrailRestartsOnAPageChange)
{
	flt[0].V_msc = 20000.0f / con.mtrstoft;
	mnw.totl_time = 100.0f;
	vert(3000);
	const ORB_vert_state& v = ORB_vert();
	float x0 = v.x_orbiter;
	for (int k = 0; k < 6; k++) EXPECT_FLOAT_EQ(v.trail_x[k], x0);
	// Thirty seconds on, one sample moves to the craft's new place.
	mnw.totl_time = 131.0f;
	vert(2000);
	int moved = 0;
	for (int k = 0; k < 6; k++) moved += v.trail_x[k] != x0;
	EXPECT_EQ(moved, 1);
	// A new page: all six back on the craft at once.
	mnw.totl_time = 132.0f;
	vert(1000);
	for (int k = 0; k < 6; k++) EXPECT_FLOAT_EQ(v.trail_x[k], v.x_orbiter);
	int trail = 0;
	for (const PANEL_quad& q : layer(1)) trail += probe_cell(q, 3.0f) == 2;
	EXPECT_EQ(trail, 6);
}

TEST_F(OrbVert, EnergyCaretOnTheAltitudePages)
{
	struct { double y; float caret; } cases[] = {{1e6, -16.0f}, {-1e6, -96.0f}};
	for (auto c : cases) {
		flt[0].dob_y = c.y;
		vert(30);
		float x, y;
		ASSERT_TRUE(find(">", &x, &y));
		EXPECT_FLOAT_EQ(x, 76.0f);
		EXPECT_FLOAT_EQ(y, c.caret);
		EXPECT_EQ(count("v"), 0);  // no bank command on these pages
	}
}

TEST_F(OrbVert, BankCaretAndAngleOfAttackPointers)
{
	// Far above the nominal velocity: the full command of 80 degrees, left at bearing 90.
	flt[0].V_msc = 26000.0f / con.mtrstoft;
	flt[0].phi = -80.0f;
	vert(3000);
	float x, y;
	ASSERT_TRUE(find("v", &x, &y));
	EXPECT_NEAR(x, -23.0f, 0.51f);  // bank equal to the command
	flt[0].phi = 0.0f;
	vert(3000);
	ASSERT_TRUE(find("v", &x, &y));
	EXPECT_NEAR(x, -60.0f * 40.0f / 60.0f - 23.0f, 0.51f);  // held at 60 degrees of difference
	EXPECT_EQ(text_at(-109, 50 * 3.5f - 95 - 6), "50 - 50");
	EXPECT_EQ(text_at(-103, -95 - 6), "0 - 0");
}

TEST_F(OrbVert, NavaidTargetUsesItsOwnElevation)
{
	vec_apt.clear();
	vec_nav_struct n{};
	n.h = 1000.0f;
	vec_nav.push_back(n);
	nav.gps_type = 3;
	nav.gps_use_index = 0;
	flt[0].dob_y = 1100.0;
	vert(2000);
	EXPECT_NEAR(ORB_vert().alt_ft, 100.0f * con.mtrstoft, 0.01f);
	// An index past the list draws nothing.
	nav.gps_use_index = 3;
	vert(2000);
	EXPECT_TRUE(quads.empty());
}

}  // namespace
