// Systems display through the recording layer: page buttons, the FUEL lines and their limits,
// the FCON bars, the hydraulic pump rules and the FAIL columns.
#include <string>

#include "panel/p_ecam.h"
#include "windows/WIN_WGT.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

class Ecam : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		veh[0].num_tanks = 1;
		rel.RAT_on = 0;
		rel.hyd_rat = 0.0f;
	}
	void page(int k, int p)
	{
		nav.mode_ecam = p;
		draw(k, [] { update_ECAM_display(); });
	}
	// The text lines drawn on the strip, each with its row, in drawing order.
	std::vector<std::pair<std::string, int>> lines() const
	{
		std::vector<std::pair<std::string, int>> out;
		float last_x = 1e9f, last_y = 1e9f;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 53.0f);
			char found = '?';  // '#' has no cell on the strip: it draws blank, as a space does
			for (char c : std::string(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:.-"))
				if (TEXT_cell(c) == cell) found = c;
			bool next = std::fabs(q.x[0] - last_x) > 0.01f || std::fabs(q.y[0] - last_y) > 0.01f;
			if (next || out.empty()) out.push_back({"", probe_row(q, 3)});
			out.back().first += found;
			last_x = q.x[2], last_y = q.y[0];
		}
		return out;
	}
	std::vector<std::string> labels() const
	{
		std::vector<std::string> r;
		for (auto& l : lines()) {
			std::string s = l.first;
			while (!s.empty() && s.back() == ' ') s.pop_back();
			r.push_back(s);
		}
		return r;
	}
};

TEST_F(Ecam, PageClickSelectsThePageOnEveryDisplay)
{
	mouse(0, -3);
	mnw.mouse_clicked = 1;
	draw(208, [] { update_ECAM_mode(); });
	mnw.mouse_clicked = 0;
	EXPECT_EQ(nav.mode_ecam, 2);
	EXPECT_EQ(mnw.cursor_type, 10);
	for (int k = 206; k <= 210; k++) {
		draw(k, [] { update_ECAM_mode(); });
		EXPECT_EQ(probe_cell(layer(1).at(0), 2), k == 208 ? 1 : 0) << k;
	}
	// The display's own row of buttons: the one under the mouse selects its page.
	mouse(26, -72);
	mnw.mouse_clicked = 1;
	page(194, 2);
	EXPECT_EQ(nav.mode_ecam, 3);
	std::vector<PANEL_quad> b = layer(2);
	ASSERT_EQ(b.size(), 5u);
	for (int p = 0; p < 5; p++) EXPECT_EQ(probe_cell(b[p], 2), p == 3 ? 1 : 0) << p;
	unpower();
	mouse(-58, -72);
	page(194, 3);
	EXPECT_EQ(nav.mode_ecam, 3) << "no power, no click";
	EXPECT_TRUE(quads.empty());
}

TEST_F(Ecam, PagesOutOfRangeDrawNothing)
{
	veh[0].num_engines = 2;
	for (int p : {0, 5, -1, 1000}) {
		page(193, p);
		EXPECT_TRUE(quads.empty()) << p;
		page(195, p == 0 ? 5 : p);
		EXPECT_TRUE(quads.empty()) << "rotorcraft " << p;
	}
}

TEST_F(Ecam, FuelLinesFollowTheTanksAndEngines)
{
	using L = std::vector<std::string>;
	struct { int tanks, engines; L want; } cases[] = {
	    {1, 1, {"FUEL 1:", "", "FF  1:", "", "ENDURANCE:", "", "RANGE:", "", "WEIGHT:", ""}},
	    {2, 1, {"FUEL 1:", "", "FUEL 2:", "", "FUEL TOT:", "", "FF  1:", "", "ENDURANCE:", "", "RANGE:", "", "WEIGHT:", ""}},
	    {3, 2, {"FUEL 1:", "", "FUEL 2:", "", "FUEL 3:", "", "FUEL TOT:", "", "FF  1:", "", "FF  2:", "", "ENDURANCE:", "", "RANGE:", "", "WEIGHT:", ""}},
	    {99, 0, {}},
	};
	for (auto c : cases) {
		veh[0].num_tanks = c.tanks;
		veh[0].num_engines = c.engines;
		page(193, 1);
		L got;
		for (auto& s : labels()) got.push_back(s.substr(0, s.find(':') == std::string::npos ? 0 : s.find(':') + 1));
		EXPECT_EQ(got, c.want) << c.tanks << " tanks, " << c.engines << " engines";
	}
}

TEST_F(Ecam, FuelValuesTooLargeShowAllNines)
{
	struct { float v; int digits, dec; std::string want; } cases[] = {
	    {1234.5f, 6, 0, "001234"}, {2500000.0f, 6, 0, "999999"}, {12.34f, 2, 1, "12.3"},
	    {4.0e9f, 2, 1, "99.9"},     {NAN, 5, 0, "00000"},
	};
	for (auto c : cases) EXPECT_EQ(ECAM_value_text(c.v, c.digits, c.dec), c.want) << c.v;
	// Stopped engines: the endurance of the fuel against 0.00001 kg/s is all nines.
	veh[0].num_engines = 1;
	flt[0].m_fuel[0] = 1000.0f;
	page(193, 1);
	auto l = lines();
	bool seen = false;
	for (size_t i = 0; i + 1 < l.size(); i++)
		if (l[i].first.rfind("ENDURANCE", 0) == 0) {
			seen = true;
			EXPECT_EQ(l[i + 1].first, "99.9");
		}
	EXPECT_TRUE(seen);
}

// The same fuel gives the same endurance on the fuel page and in the weight window: both are
// the fuel on board over the flow the engines burn now. The window once showed a planning
// estimate at a fixed share of rated power instead (7.9 h against the page's 10.4 h).
TEST_F(Ecam, TheWeightWindowShowsTheFuelPagesEndurance)
{
	// A turbofan twin of the airliner's kind, at cruise flows of its engines.
	veh[0].num_engines = 2, veh[0].num_tanks = 3;
	veh[0].engn_type[0] = veh[0].engn_type[1] = 4;
	veh[0].SFC[0] = veh[0].SFC[1] = 1.7e-5f, veh[0].thrust_max = 120000.0f;
	const struct {
		const char* what;
		float fuel[3], ff[2];  // kg, kg/s
	} cases[] = {
	    {"both engines at cruise", {4000, 8000, 4000}, {0.35f, 0.35f}},
	    {"one engine at idle", {4000, 8000, 4000}, {0.35f, 0.08f}},
	    {"little fuel left", {120, 300, 0}, {0.5f, 0.5f}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		for (int t = 0; t < 3; t++) flt[0].m_fuel[t] = c.fuel[t];
		for (int e = 0; e < 2; e++) flt[0].ENGN_FF_kgs[e] = c.ff[e];
		page(193, 1);
		std::string shown;
		auto l = lines();
		for (size_t i = 0; i + 1 < l.size(); i++)
			if (l[i].first.rfind("ENDURANCE", 0) == 0) shown = l[i + 1].first;
		ASSERT_FALSE(shown.empty());
		// The page cuts to its tenths; the window's figure lies within that tenth.
		const float page_hours = std::stof(shown), window_hours = WGT_endurance_hours();
		EXPECT_GE(window_hours, page_hours - 0.001f) << "the fuel page shows " << shown;
		EXPECT_LT(window_hours, page_hours + 0.1f) << "the fuel page shows " << shown;
	}
}

TEST_F(Ecam, FlapBarsYellowWhileMovingGreenSettled)
{
	veh[0].flapEQ = 1;
	struct { float rat, rqst; int col; } cases[] = {{0.5f, 1.0f, 52}, {0.5f, 0.505f, 44}, {0.0f, 0.5f, -1}};
	for (auto c : cases) {
		flt[0].flap_rat = c.rat;
		flt[0].flap_rqst = c.rqst;
		page(193, 2);
		std::vector<PANEL_quad> fills = probe_of(quads, 0);
		if (c.col < 0) {
			EXPECT_TRUE(fills.empty());
			continue;
		}
		ASSERT_EQ(fills.size(), 2u);
		for (auto& q : fills) EXPECT_EQ(q.color, c.col) << c.rat << " " << c.rqst;
	}
}

TEST_F(Ecam, PumpRules)
{
	struct { int engines, type; float n1a, n1b; bool p1, p2; } cases[] = {
	    {1, 0, 20, 0, true, true},  {1, 0, 5, 50, false, false}, {2, 0, 20, 5, true, false},
	    {2, 0, 5, 20, false, true}, {0, 0, 0, 0, true, true},    {2, 6, 0, 0, true, true},
	    {2, 7, 0, 0, true, true},
	};
	for (auto c : cases) {
		veh[0].num_engines = c.engines;
		veh[0].engn_type[0] = c.type;
		flt[0].ENGN_N1_[0] = c.n1a;
		flt[0].ENGN_N1_[1] = c.n1b;
		page(193, 3);
		auto l = lines();
		ASSERT_EQ(l.size(), 3u);
		EXPECT_EQ(l[0].second, c.p1 ? 1 : 2) << c.engines << " " << c.type;
		EXPECT_EQ(l[1].second, c.p2 ? 1 : 2) << c.engines << " " << c.type;
		EXPECT_EQ(l[2].second, 1);
	}
}

TEST_F(Ecam, FailColumnsOfATwin)
{
	veh[0].num_engines = 2;
	flt[0].fail_stat[18] = 6;
	flt[0].fail_stat[79] = 6;
	page(193, 4);
	auto l = lines();
	ASSERT_EQ(l.size(), 18u);
	const char* right[6] = {"ENGINE  1", "ENGINE  2", "OIL PRES  1", "OIL PRES  2", "REVERSE  1", "REVERSE  2"};
	for (int i = 0; i < 6; i++) {
		EXPECT_EQ(l[12 + i].first, right[i]);
		EXPECT_EQ(l[12 + i].second, i == 5 ? 2 : 1) << right[i];
	}
	EXPECT_EQ(l[0].first, "AILERONS");
	EXPECT_EQ(l[0].second, 2);
	EXPECT_EQ(l[1].second, 1);
	// One under the other: each line 10 units below the last, from 48.
	std::vector<PANEL_quad> t = layer(4);
	EXPECT_FLOAT_EQ(t.back().y[0] - mnw.win_y, 48.0f - 50.0f);
}

// ---- the rotorcraft display ----

class Rotor : public Ecam {
protected:
	void SetUp() override
	{
		Ecam::SetUp();
		size(4, 106, 48, 128, 64);  // 53 cells of 2
		flt[0].gear_handle = 1;
		flt[0].POINT_tac_rad[1] = 300.0f * con.rpmtorsc;
		stl.verbal_string = "";
		stl.verbal_timeout = 0.0f;
		stg.warning_suppress_timeout = 0.0f;
		stg.master_caution_timeout = 0.0f;
		mnw.puff05 = 0;
	}
	void flap(float deg)
	{
		flt[0].cyclic_elev_blad_alph[1] = deg * 0.6f;
		flt[0].cyclic_ailn_blad_alph[1] = deg * 0.8f;
	}
	std::string shown()
	{
		page(195, nav.mode_ecam);
		std::string s;
		for (auto& l : lines()) s += l.first;
		return s;
	}
};

TEST_F(Rotor, FirstWarningOfTheTableWins)
{
	struct {
		float pitch, rpm, flapping, kts;
		int gear, want;
	} cases[] = {
	    {8, 200, 7.5f, 100, 1, 1},  // collective high despite the flapping
	    {0, 300, 6.5f, 100, 1, 3},  {0, 300, 7.5f, 100, 1, 2}, {0, 40, 7.5f, 100, 1, 0},
	    {8, 300, 0, 100, 1, 0},     {0, 300, 0, 60, 0, 4},      {0, 300, 0, 90, 0, 0},
	    {0, 300, 0, 140, 1, 5},     {0, 300, 0, 140, 0, 0},     {0, 300, 0, 60, 1, 0},
	};
	const char* texts[6] = {"", "COLLECTIVE HIGH", "FLAPPING CRITICAL", "FLAPPING WARNING", "GEAR UP", "GEAR DOWN"};
	for (auto c : cases) {
		flt[0].POINT_pitch_deg_use[1] = c.pitch;
		flt[0].POINT_tac_rad[1] = c.rpm * con.rpmtorsc;
		flap(c.flapping);
		flt[0].v_ind_kts = c.kts;
		flt[0].gear_handle = c.gear;
		std::string s = shown();
		EXPECT_EQ(stg.ecam_warning, c.want) << c.pitch << " " << c.rpm << " " << c.flapping << " " << c.kts;
		if (c.want) {
			EXPECT_EQ(s, texts[c.want]) << "the warning line alone";
			EXPECT_FLOAT_EQ(stg.master_caution_timeout, mnw.totl_time + 0.1f);
		} else {
			EXPECT_NE(s.find("ENGINE RPM"), std::string::npos) << "the page instead";
		}
	}
}

TEST_F(Rotor, WarningSpokenEveryTwoSecondsAndSilencedByAPageCommand)
{
	flt[0].v_ind_kts = 60.0f;
	flt[0].gear_handle = 0;
	shown();
	EXPECT_EQ(stl.verbal_string, "") << "not in a frame without the 2-second flag";
	mnw.puff05 = 1;
	shown();
	EXPECT_EQ(stl.verbal_string, "Gear Up");
	EXPECT_EQ(stl.verbal_timeout, 0.0f) << "spoken, not put on screen";
	// A page command during the warning: silent for 30 s, the page shown.
	stl.verbal_string = "";
	stg.warning_suppress_timeout = mnw.totl_time + 30.0f;
	nav.mode_ecam = 2;
	std::string s = shown();
	EXPECT_EQ(stg.ecam_warning, 0);
	EXPECT_EQ(stl.verbal_string, "");
	EXPECT_NE(s.find("ROTOR  RPM"), std::string::npos);
	mnw.totl_time += 30.5f;
	shown();
	EXPECT_EQ(stg.ecam_warning, 4);
	// Without power nothing is evaluated: the last warning stays.
	unpower();
	flt[0].v_ind_kts = 0.0f;
	shown();
	EXPECT_EQ(stg.ecam_warning, 4);
	EXPECT_TRUE(quads.empty());
}

TEST_F(Rotor, MuWithAStoppedRotor)
{
	nav.mode_ecam = 1;
	flt[0].POINT_tac_rad[1] = 0.0f;
	flt[0].POINT_pitch_deg_use[1] = 0.0f;
	flt[0].V_msc = 0.05f;
	veh[0].semilen_SEG[1] = 5.0f;
	std::string s = shown();
	EXPECT_NE(s.find("MU                0.500"), std::string::npos) << s;
}

}  // namespace
