// Moving maps through the recording layer: symbol placement, clipping and labels, the map's
// modes and ranges, traffic and its alert sound, the GPS target, the route, the GPS-style map's
// readouts, the heading digits, the weather call, the option buttons and the multi-function
// display.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "panel/p_map.h"
#include "panel/p_selectors.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

std::vector<int> sounds;
void record_sound(int slot, float, float) { sounds.push_back(slot); }

struct radar_call {
	float a[11];
};
std::vector<radar_call> radar_calls;
void record_radar(float x1, float y1, float x2, float y2, float ox, float oy, float fx, float fy, int c,
                  float al, float rot)
{
	radar_calls.push_back({{x1, y1, x2, y2, ox, oy, fx, fy, (float)c, al, rot}});
}

// What the map drew on its atlas: symbols with their kind and centre, labels as text.
struct seen_symbol {
	int col, row;  // standard atlas cell; GPS style: col is the cell, row -1
	float x, y;    // centre, pixels from the aircraft symbol
	std::string label;
};

class Map : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		size(1, 300, 200, 512, 256);  // frame, 3 cells: a box of +-50 by +-100
		size(2, 400, 200, 512, 256);  // rose, 2 cells
		size(3, 512, 288, 512, 512);  // pointers and atlas
		size(4, 800, 240, 1024, 256);  // bezel, 4 cells
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
		apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
		memset(&env, 0, sizeof env);
		memset(&flt[1], 0, sizeof(flt_struct) * (ACF_MAX - 1));
		stg.numacf = 1;
		con.planet_rad = 6378145.0f;  // the Earth
		con.planet_deg_mtrs = 60.0f * con.nmtomtrs;
		env.boat_x[0] = env.boat_x[1] = 1e7f;  // vessels far off the map
		MAP_reset_memory();
		sounds.clear();
		radar_calls.clear();
		MAP_play_sound = record_sound;
		MAP_radar_plot = record_radar;
		lines.clear();
	}
	void TearDown() override
	{
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
		apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
		GaugeTest::TearDown();
	}
	// Draws the map of kind k; the origin comes back to the slot afterwards.
	void map(int k)
	{
		float x = mnw.win_x, y = mnw.win_y;
		draw(k, [] { update_EFIS_map(); });
		ac_x = mnw.win_x, ac_y = mnw.win_y;
		mnw.win_x = x, mnw.win_y = y;
		lines.clear();
		for (const PANEL_quad& q : quads)
			if (q.tex == -1) lines.push_back(q);
	}
	// A VOR in the local list at (lat, lon).
	int vor(float lat, float lon, const char* id)
	{
		vec_nav_struct n{};
		n.type = 3, n.lat = lat, n.lon = lon;
		strncpy(n.nav_id, id, 4);
		vec_nav.push_back(n);
		vor_lcl_to_wrl[++vor_lcl_max] = (int)vec_nav.size() - 1;
		return (int)vec_nav.size() - 1;
	}
	// An aircraft at dx east, dz south and dh_ft above the user's.
	void traffic(int i, float dx, float dz, float dh_ft)
	{
		flt[i].dob_x = flt[0].dob_x + dx;
		flt[i].dob_z = flt[0].dob_z + dz;
		flt[i].dob_y = flt[0].dob_y + dh_ft / con.mtrstoft;
		if (stg.numacf < i + 1) stg.numacf = i + 1;
	}
	// The map's labels: each run of glyph cells side by side on one row, with its box in pixels
	// from the aircraft symbol.
	struct seen_label {
		std::string text;
		float x0, y0, x1, y1;
	};
	std::vector<seen_label> labels() const
	{
		std::vector<seen_label> r;
		bool gps = ins_type == 331;
		for (const PANEL_quad& q : layer(3)) {
			if (std::fabs(q.x[2] - q.x[0] - 4.0f) > 0.01f) continue;
			int cell = gps ? (int)std::lround(q.s[0] * 512 / 4) : (int)std::lround(q.t[0] * 512 / 4);
			char c = ' ';
			for (char ch : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-"))
				if (MAP_glyph_cell(ch) == cell) c = ch;
			float x = q.x[0] - ac_x, y = q.y[0] - ac_y, h = q.y[1] - q.y[0];
			if (!r.empty() && std::fabs(r.back().x1 - x) < 0.01f && std::fabs(r.back().y0 - y) < 0.01f) {
				r.back().text += c;
				r.back().x1 += 4.0f;
			} else {
				r.push_back({std::string(1, c), x, y, x + 4.0f, y + h});
			}
		}
		return r;
	}
	// The symbols, each with the label nearest to it (labels are placed after all symbols).
	std::vector<seen_symbol> symbols() const
	{
		std::vector<seen_symbol> r;
		bool gps = ins_type == 331;
		for (const PANEL_quad& q : layer(3)) {
			float w = q.x[2] - q.x[0];
			if (std::fabs(w - (gps ? 12.0f : 16.0f)) < 0.01f && std::fabs(q.y[1] - q.y[0] - (gps ? 24 : 16)) < 0.01f) {
				seen_symbol s;
				if (gps) s.col = (int)std::lround((q.s[0] * 512 - 212) / 12), s.row = -1;
				else s.col = (int)std::lround((q.s[0] * 512 - 392) / 16), s.row = (int)std::lround((q.t[0] * 512 - 144) / 16);
				s.x = (q.x[0] + q.x[2]) / 2 - ac_x, s.y = (q.y[0] + q.y[1]) / 2 - ac_y;
				r.push_back(s);
			}
		}
		for (const seen_label& l : labels()) {
			seen_symbol* near = nullptr;
			float best = 1e9f;
			for (seen_symbol& s : r) {
				float d = std::hypot(0.5f * (l.x0 + l.x1) - s.x, 0.5f * (l.y0 + l.y1) - s.y);
				if (d < best) best = d, near = &s;
			}
			if (near) near->label = l.text;
		}
		return r;
	}
	// Pointer quads of layer 3 (36 cells across the atlas image): their cells.
	std::vector<int> pointer_cells() const
	{
		std::vector<int> r;
		for (const PANEL_quad& q : layer(3)) {
			float w = std::hypot(q.x[3] - q.x[0], q.y[3] - q.y[0]);
			if (std::fabs(w - 512.0f / 36.0f) < 0.01f) r.push_back(probe_cell(q, 36));
		}
		return r;
	}
	float ac_x = 0, ac_y = 0;  // the aircraft symbol where the last map put it
	std::vector<PANEL_quad> lines;
};

TEST_F(Map, SymbolsTurnWithTheMapAndKeepToTheBoxEdgesIncluded)
{
	ins_type = 185;
	struct place_case {
		float x, z, up;
		bool drawn;
		float sx, sy;
	} cases[] = {
	    {1000, 0, 90, true, 0, 100},     // due east with the map turned to 90: straight up
	    {0, -1000, 0, true, 0, 100},     // due north, north up
	    {1000, 0, 0, true, 100, 0},      // due east, north up: on the right edge, drawn
	    {1000.5f, 0, 0, false, 0, 0},    // half a pixel beyond it
	    {0, 1500, 0, true, 0, -150},     // the bottom edge
	    {0, 1500.5f, 0, false, 0, 0},
	    {NAN, 0, 0, false, 0, 0},        // a position that is no number is never drawn
	};
	for (const place_case& c : cases) {
		quads.clear();
		ac_x = mnw.win_x, ac_y = mnw.win_y;
		HS_plot_ico(25, 0, c.x, c.z, -100, -150, 100, 100, 10, 0.1f, c.up);
		std::vector<seen_symbol> s = symbols();
		ASSERT_EQ(s.size(), c.drawn ? 1u : 0u) << c.x << " " << c.z << " " << c.up;
		if (!c.drawn) continue;
		EXPECT_NEAR(s[0].x, c.sx, 0.51f);
		EXPECT_NEAR(s[0].y, c.sy, 0.51f);
		EXPECT_EQ(s[0].col, 0);
		EXPECT_EQ(s[0].row, 7);
	}
}

TEST_F(Map, LabelsByKindAndRange)
{
	ins_type = 185;
	vec_apt.resize(1);
	strcpy(vec_apt[0].apt_id, "KSBD");
	vor(0, 0, "PDZ");
	vec_fix.resize(1);
	strcpy(vec_fix[0].fix_name, "ABCDE");
	struct label_case {
		int kind, index;
		float range;
		const char* label;
		int col, row;
	} cases[] = {
	    {1, 0, 640, "KSBD", 1, 8},  {2, 0, 40, "PDZ", 0, 5},  {2, 0, 80, "", 0, 5},
	    {3, 0, 40, "PDZ", 1, 6},    {3, 0, 80, "", 1, 6},     {11, 0, 20, "ABCDE", 3, 5},
	    {11, 0, 40, "", 3, 5},      {21, 250, 640, "2", 0, 2}, {22, -250, 10, "-2", 1, 2},
	    {23, 99, 10, "0", 2, 2},    {24, -100, 10, "-1", 3, 2}, {25, 0, 10, "", 0, 7},
	    {3, 7, 10, "", 1, 6},  // a record outside the list keeps its symbol and has no label
	};
	for (const label_case& c : cases) {
		quads.clear();
		ac_x = mnw.win_x, ac_y = mnw.win_y;
		HS_plot_ico(c.kind, c.index, 0, 0, -100, -100, 100, 100, c.range, 0.01f, 0);
		std::vector<seen_symbol> s = symbols();
		ASSERT_EQ(s.size(), 1u) << c.kind;
		EXPECT_EQ(s[0].label, c.label) << c.kind << " at " << c.range;
		EXPECT_EQ(s[0].col, c.col) << c.kind;
		EXPECT_EQ(s[0].row, c.row) << c.kind;
	}
	// Labels stand centred under the symbol, their lower edge 11 pixels below its centre.
	quads.clear();
	HS_plot_ico(1, 0, 0, 0, -100, -100, 100, 100, 10, 0.01f, 0);
	std::vector<PANEL_quad> q = layer(3);
	ASSERT_EQ(q.size(), 5u);
	EXPECT_FLOAT_EQ(q[1].x[0], mnw.win_x - 8);
	EXPECT_FLOAT_EQ(q[1].y[0], mnw.win_y - 11);
	EXPECT_FLOAT_EQ(q[4].x[2], mnw.win_x + 8);
}

// Crowded labels give way as on the map windows: none covers another or the aircraft symbol
// (its triangle reaches 6 pixels to each side and 8 up and down at size 1), and each still
// shows where a free place is left. Plan mode, north up, 10 pixels a mile.
TEST_F(Map, LabelsStandClearOfEachOtherAndOfTheAircraftSymbol)
{
	nav.map_mode = 4;
	nav.EFIS_vor = 1;
	nav.map_range_sel = 0;
	env.lat_sou = 33, env.lon_wes = -118;
	flt[0].dob_x = flt[0].dob_z = 0;
	struct station {
		float north_nm, east_nm;
		const char* id;
	};
	struct crowd_case {
		const char* proves;
		std::vector<station> stations;
	} cases[] = {
	    {"a station just above the aircraft: its label below would cover it", {{1.2f, 0, "PDZ"}}},
	    {"two stations side by side", {{3, 0, "KSBD"}, {3, 0.4f, "PDZ"}}},
	    {"a cluster around the aircraft", {{-1.5f, 0, "CNO"}, {-1.5f, 0.5f, "KONT"}, {1.5f, 0.5f, "POM"}, {0.2f, 1.2f, "ONT"}}},
	};
	for (const crowd_case& c : cases) {
		SCOPED_TRACE(c.proves);
		vec_nav.clear(), vor_lcl_max = -1;
		for (const station& st : c.stations)
			vor(34.0f + st.north_nm / 60.0f, -116.5f + st.east_nm / (60.0f * std::cos(34.0f * 0.0174533f)), st.id);
		map(185);
		std::vector<seen_label> l = labels();
		EXPECT_EQ(l.size(), c.stations.size()) << "room is left for every label";
		for (size_t i = 0; i < l.size(); i++) {
			bool on_aircraft = l[i].x0 < 6 && l[i].x1 > -6 && l[i].y0 < 8 && l[i].y1 > -8;
			EXPECT_FALSE(on_aircraft) << l[i].text << " at " << l[i].x0 << ", " << l[i].y0;
			for (size_t j = i + 1; j < l.size(); j++) {
				bool meet = l[i].x0 < l[j].x1 && l[j].x0 < l[i].x1 && l[i].y0 < l[j].y1 && l[j].y0 < l[i].y1;
				EXPECT_FALSE(meet) << l[i].text << " runs into " << l[j].text;
			}
		}
	}
}

TEST_F(Map, TextCellsCornersAndBothAtlasLayouts)
{
	ins_type = 185;
	HS_plot_str(10, 20, "ab?", 0);
	std::vector<PANEL_quad> q = layer(3);
	ASSERT_EQ(q.size(), 3u) << "one blank cell per character without a cell";
	for (int i = 0; i < 3; i++) {
		EXPECT_FLOAT_EQ(q[i].x[0], 10.0f + 4 * i);
		EXPECT_FLOAT_EQ(q[i].t[0], 0.0f);
	}
	quads.clear();
	HS_plot_str(10, 20, "", 0);
	EXPECT_TRUE(quads.empty());
	// Standard layout: the glyph column stored a quarter turn.
	HS_plot_str(10, 20, "A", 0);
	const PANEL_quad& a = quads.at(0);
	const float s_ll = 462 / 512.0f, s_ul = 456 / 512.0f, t_lo = 44 / 512.0f, t_hi = 48 / 512.0f;
	const float want_s[4] = {s_ll, s_ul, s_ul, s_ll}, want_t[4] = {t_lo, t_lo, t_hi, t_hi};
	for (int i = 0; i < 4; i++) {
		EXPECT_FLOAT_EQ(a.s[i], want_s[i]) << i;
		EXPECT_FLOAT_EQ(a.t[i], want_t[i]) << i;
	}
	EXPECT_FLOAT_EQ(a.y[1] - a.y[0], 6.0f);
	// GPS style: upright glyphs along the bottom of an atlas 32 high, 12 pixels tall.
	size(3, 512, 32, 512, 64);
	ins_type = 331;
	quads.clear();
	HS_plot_str(10, 20, "A", 0);
	const PANEL_quad& g = quads.at(0);
	const float gs[4] = {44 / 512.0f, 44 / 512.0f, 48 / 512.0f, 48 / 512.0f}, gt[4] = {0, 0.1875f, 0.1875f, 0};
	for (int i = 0; i < 4; i++) {
		EXPECT_FLOAT_EQ(g.s[i], gs[i]) << i;
		EXPECT_FLOAT_EQ(g.t[i], gt[i]) << i;
	}
	EXPECT_FLOAT_EQ(g.y[1] - g.y[0], 12.0f);
	// Its symbols: cells of 12 texels after the glyphs, 24 texels of the image high.
	quads.clear();
	HS_plot_ico(3, 0, 0, 0, -100, -100, 100, 100, 10, 1, 0);
	const PANEL_quad& v = quads.at(0);
	EXPECT_FLOAT_EQ(v.s[0], 248 / 512.0f);
	EXPECT_FLOAT_EQ(v.s[2], 260 / 512.0f);
	EXPECT_FLOAT_EQ(v.t[1], 24 / 64.0f);
	EXPECT_TRUE(alerts().empty());
	// Vessels have no picture there: the map's own alert.
	HS_plot_ico(25, 0, 0, 0, -100, -100, 100, 100, 10, 1, 0);
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad nav type for map!");
}

TEST_F(Map, RangesPlaceTheTopEdgeOneRangeAhead)
{
	cus_dat_1[185] = 0, cus_dat_2[185] = -60;  // aircraft symbol 60 units below the centre
	nav.map_mode = 0;
	stg.numacf = 2;
	const float want[8] = {10, 20, 40, 80, 160, 320, 640, 10};
	for (int sel = 0; sel < 8; sel++) {
		nav.map_range_sel = sel;
		EXPECT_EQ(MAP_range_nm(sel), want[sel]);
		nav.EFIS_tcas = 1;
		for (float f : {0.999f, 1.001f}) {
			traffic(1, 0, -want[sel] * con.nmtomtrs * f, 5000);
			map(185);
			std::vector<seen_symbol> s = symbols();
			int drawn = 0;
			for (const seen_symbol& x : s)
				if (x.row == 2) {
					drawn++;
					EXPECT_NEAR(x.y, 160.0f, 1.0f) << sel;
				}
			EXPECT_EQ(drawn, f < 1.0f ? 1 : 0) << "range " << sel << " at " << f;
		}
	}
	EXPECT_FLOAT_EQ(ac_y - mnw.win_y, 47.0f - 60.0f) << "origin moved up 47, then down by the offset";
}

TEST_F(Map, PlanModeIsNorthUpWithoutRosePointersOrBezel)
{
	nav.map_mode = 4;
	nav.EFIS_vor = 1;
	flt[0].psi = 90;
	nav.nav_type[0] = 1, nav.EFIS_1_sel = 2;
	env.lat_sou = 33, env.lon_wes = -118;
	vor(34.0f + 5.0f / 60.0f, -116.5f, "N");  // 5 minutes north of the region's centre
	flt[0].dob_z = 0, flt[0].dob_x = 0;
	nav.map_range_sel = 0;
	map(185);
	std::vector<seen_symbol> s = symbols();
	ASSERT_EQ(s.size(), 1u);
	EXPECT_NEAR(s[0].x, 0.0f, 0.51f) << "straight above whatever the heading";
	EXPECT_GT(s[0].y, 0.0f);
	EXPECT_TRUE(layer(2).empty());
	EXPECT_TRUE(layer(4).empty());
	EXPECT_TRUE(pointer_cells().empty());
	ASSERT_EQ(layer(1).size(), 1u);
	EXPECT_EQ(probe_cell(layer(1)[0], 3), 2) << "the plan frame";
}

TEST_F(Map, TrackModesBlendFromHeadingToTrack)
{
	nav.EFIS_tcas = 1;
	flt[0].psi = 0, flt[0].h_path = 40;
	traffic(1, 0, -15000, 5000);  // due north, far enough out for the angle to show
	nav.map_range_sel = 1;
	struct blend_case {
		int mode;
		float v, up;
	} cases[] = {{2, 1, 0}, {2, 2, 40}, {3, 1.5f, 20}, {3, 9, 40}, {0, 9, 0}, {1, 2, 0}};
	for (const blend_case& c : cases) {
		nav.map_mode = c.mode;
		flt[0].V_msc = c.v;
		map(185);
		std::vector<seen_symbol> s = symbols();
		ASSERT_EQ(s.size(), 1u);
		float ang = std::atan2(s[0].x, s[0].y) * 57.29578f;  // where north lies on the map
		EXPECT_NEAR(ang, -c.up, 1.0f) << c.mode << " at " << c.v;
		ASSERT_FALSE(layer(2).empty());
		EXPECT_NEAR(probe_turn(probe_angle(layer(2)[0]), -c.up), 0.0f, 0.1f) << "rose";
	}
}

TEST_F(Map, HsiStyleKeepsTheRouteOnlyInModeZero)
{
	nav.map_mode_is_HSI = 1;
	nav.EFIS_tcas = 1;
	traffic(1, 0, -1000, 5000);
	flt[0].dob_lat = 34, flt[0].dob_lon = -117;
	nav.fms_lat[0] = 34.05f, nav.fms_lon[0] = -117;
	struct hsi_case {
		int mode, lines, symbols, frame, rose;
	} cases[] = {{0, 1, 0, 1, 1}, {1, 0, 0, 1, 1}, {3, 0, 0, 1, 1}, {2, 1, 1, 0, 0}};
	for (const hsi_case& c : cases) {
		nav.map_mode = c.mode;
		map(185);
		EXPECT_EQ(lines.size(), (size_t)c.lines) << c.mode;
		EXPECT_EQ(symbols().size(), (size_t)c.symbols) << c.mode;
		EXPECT_EQ(probe_cell(layer(1).at(0), 3), c.frame) << c.mode;
		EXPECT_EQ(probe_cell(layer(2).at(0), 2), c.rose) << c.mode;
		for (int cell : pointer_cells()) EXPECT_EQ(cell >= 14, c.frame == 1) << c.mode << " cell " << cell;
	}
}

TEST_F(Map, TrafficAlertSoundsOnceWhenItBegins)
{
	nav.EFIS_tcas = 1;
	const float half_nm = 0.5f * con.nmtomtrs;
	traffic(1, 0, -half_nm, 80);
	map(185);
	std::vector<seen_symbol> s = symbols();
	ASSERT_EQ(s.size(), 1u);
	EXPECT_EQ(s[0].col, 1);  // proximate, above
	EXPECT_EQ(s[0].label, "0");
	EXPECT_EQ(sounds, std::vector<int>{70});
	map(185);
	map(186);  // a second map in the same alert
	EXPECT_EQ(sounds.size(), 1u) << "not while it lasts";
	traffic(1, 0, -half_nm, 300);
	map(185);
	EXPECT_EQ(sounds.size(), 1u);
	traffic(1, 0, -half_nm, 80);
	map(185);
	EXPECT_EQ(sounds.size(), 2u) << "again once it has ended";
	// On the ground: the same picture and no sound.
	MAP_reset_memory();
	flt[0].onground_any = 1;
	map(185);
	EXPECT_EQ(symbols().at(0).col, 1);
	EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Map, TrafficPicturesByHeightAndDistance)
{
	nav.EFIS_tcas = 1;
	nav.map_range_sel = 3;
	struct pic_case {
		float dh, nm;
		int col;
	} cases[] = {{0, 1, 3}, {0, 5, 2}, {600, 1, 0}, {-499, 3.9f, 3}, {-600, 1, 2}, {120, 2, 1}};
	for (const pic_case& c : cases) {
		traffic(1, 0, -c.nm * con.nmtomtrs, c.dh);
		map(185);
		std::vector<seen_symbol> s = symbols();
		ASSERT_EQ(s.size(), 1u) << c.dh;
		EXPECT_EQ(s[0].col, c.col) << c.dh << " ft at " << c.nm << " nm";
	}
	// The plug-in host's count is held within the aircraft records.
	stg.numacf = 50;
	for (int i = 1; i < ACF_MAX; i++) traffic(i, 100.0f * i, -1000, 2000);
	stg.numacf = 50;
	map(185);
	EXPECT_EQ(symbols().size(), (size_t)ACF_MAX - 1);
}

TEST_F(Map, GpsTargetVorInsideAndOutsideTheRegion)
{
	nav.EFIS_vor = 1;
	nav.gps_type = 3;
	env.lat_sou = 33, env.lon_wes = -118;
	int far = vor(34.02f, -116.5f, "OUT");  // not in the local list
	vor_lcl_max = -1;
	nav.gps_vor_index = nav.gps_use_index = far;
	map(185);
	EXPECT_EQ(symbols().size(), 1u);
	int in = vor(34.01f, -116.5f, "IN");
	nav.gps_vor_index = nav.gps_use_index = in;
	map(185);
	std::vector<seen_symbol> s = symbols();
	ASSERT_EQ(s.size(), 2u);
	EXPECT_FLOAT_EQ(s[0].x, s[1].x);
	EXPECT_FLOAT_EQ(s[0].y, s[1].y);
	nav.gps_use_index = 99;  // an index outside the list draws no target
	map(185);
	EXPECT_EQ(symbols().size(), 1u);
}

TEST_F(Map, RouteLegsStartAtTheLastFilledEntry)
{
	env.lat_sou = 33, env.lon_wes = -118;
	flt[0].dob_lat = 34, flt[0].dob_lon = -117;
	double ax, ay, az;
	xdob_xyz_with_latlonel(&ax, &ay, &az, 34, -117, 0);
	flt[0].dob_x = ax, flt[0].dob_z = az;
	for (int i = 0; i < 8; i++) nav.fms_lat[i] = 34.0f + 0.01f * (i + 1), nav.fms_lon[i] = -117;
	nav.map_range_sel = 0;
	struct route_case {
		int active, emptied;
		size_t legs;
		float first_from_y;  // pixels above the aircraft where the first leg starts
	} cases[] = {{0, -1, 8, 0}, {5, -1, 3, 5}, {6, 5, 2, 5}};
	for (const route_case& c : cases) {
		float keep = nav.fms_lat[5];
		if (c.emptied >= 0) nav.fms_lat[c.emptied] = nav.fms_lon[c.emptied] = 0;
		nav.fms_disp_index = c.active;
		map(185);
		ASSERT_EQ(lines.size(), c.legs) << c.active;
		float per_entry = 0.01f * con.planet_deg_mtrs * (100.0f / (10 * con.nmtomtrs));
		EXPECT_NEAR(lines[0].y[0] - ac_y, c.first_from_y * per_entry, 0.5f) << c.active;
		EXPECT_EQ(lines[0].color, 51);
		nav.fms_lat[5] = keep, nav.fms_lon[5] = -117;
	}
}

TEST_F(Map, GpsStyleReadoutsModesAndButtons)
{
	size(1, 40, 20, 64, 32);    // the mode button, 2 cells
	size(2, 80, 10, 128, 16);   // the label bar
	size(3, 512, 32, 512, 64);  // the GPS-style atlas
	size(4, 128, 36, 128, 64);  // digits, 3 rows
	struct readout_case {
		float dist, course, kts;
		const char* text;
	} cases[] = {
	    {0.5f, 0, 0, "zzz.5zzzzzz"},   // distance: only the period and 5; a course of 0 shows nothing
	    {12.34f, 90, 123, "z12.3z90123"},
	    {-3, 359.6f, 0, "-zz3.0359zzz"},
	};
	for (const readout_case& c : cases) {
		nav.arg_mode = 7;
		nav.dme_dist_nm[4] = c.dist, nav.gps_crnt_course_true = c.course;
		flt[0].V_msc = c.kts / con.msctokts + 0.001f;
		map(331);
		EXPECT_EQ(probe_text(layer(4)), c.text) << c.dist;
	}
	// Mode 8 puts the aircraft 25 units lower: the same 10 nm reach 73 units ahead, not 48.
	env.lat_sou = 33, env.lon_wes = -118;
	flt[0].dob_lat = 34, flt[0].dob_lon = -116.5;  // the region's centre, where x and z are 0
	for (int mode : {7, 8}) {
		nav.arg_mode = mode;
		map(331);
		EXPECT_FLOAT_EQ(ac_y - mnw.win_y, mode == 8 ? -30.0f : -5.0f);
		std::vector<seen_symbol> own = symbols();
		ASSERT_EQ(own.size(), 1u) << "the aircraft itself";
		EXPECT_EQ(own[0].col, 0);
	}
	// The three mode buttons; none reacts without power or with the map failed.
	mouse(42, 7);
	mnw.mouse_clicked = 1;
	nav.arg_mode = 7;
	map(331);
	EXPECT_EQ(nav.arg_mode, 8);
	std::vector<PANEL_quad> b = layer(1);
	ASSERT_EQ(b.size(), 3u);
	EXPECT_EQ(probe_cell(b[1], 2), 1);
	mouse(42, 24);
	flt[0].fail_stat[8] = 6;
	map(331);
	EXPECT_EQ(nav.arg_mode, 8);
	EXPECT_TRUE(quads.empty());
	flt[0].fail_stat[8] = 0;
	unpower();
	map(331);
	EXPECT_EQ(nav.arg_mode, 8);
	EXPECT_TRUE(quads.empty());
}

TEST_F(Map, HeadingDigitsFromTheAtlas)
{
	nav.map_mode = 0;
	struct digits_case {
		float psi, var;
		int d[3];
	} cases[] = {{0.4f, 0, {0, 0, 0}}, {360, 0, {3, 6, 0}}, {10, -20, {3, 5, 0}}, {123.9f, 0, {1, 2, 3}}};
	for (const digits_case& c : cases) {
		flt[0].psi = c.psi, env.mag_var = c.var;
		map(185);
		std::vector<PANEL_quad> q = layer(3);
		ASSERT_GE(q.size(), 3u);
		for (int i = 0; i < 3; i++) {
			const PANEL_quad& g = q[q.size() - 3 + i];
			EXPECT_FLOAT_EQ(g.s[0], (470.0f + 12 * i) / 512.0f);
			EXPECT_EQ((int)std::lround(g.t[0] * 512 - 226) / 6, c.d[i]) << c.psi << " digit " << i;
			EXPECT_FLOAT_EQ(g.x[0], std::round(ac_x - 9) + 6 * i);
			EXPECT_FLOAT_EQ(g.y[0], std::round(ac_y + 120 - 15));
		}
		ASSERT_EQ(layer(4).size(), 1u);
		EXPECT_EQ(probe_cell(layer(4)[0], 4), 1) << "the bezel of the heading-up modes";
	}
}

TEST_F(Map, WeatherCallAndFailures)
{
	nav.EFIS_wxr = 1;
	nav.map_mode = 2;
	flt[0].psi = 30, flt[0].h_path = 30;
	flt[0].dob_x = 100, flt[0].dob_z = 200;
	ren.cld_buc00_origin_x = -1000, ren.cld_buc00_origin_z = -2000;
	ren.all_bucs_dx = 5000, ren.all_bucs_dz = 6000;
	map(185);
	ASSERT_EQ(radar_calls.size(), 1u);
	float k = 100.0f / (10 * con.nmtomtrs);
	const float want[11] = {-50, -100, 50, 100, -1100 * k, 2200 * k, 3900 * k, 8200 * k, 42, 1, -30};
	for (int i = 0; i < 11; i++) EXPECT_NEAR(radar_calls[0].a[i], want[i], 1e-3f) << i;
	// The weather display and the multi-function display show it whatever the switch.
	nav.EFIS_wxr = 0;
	map(333);
	map(612);
	EXPECT_EQ(radar_calls.size(), 3u);
	map(185);
	EXPECT_EQ(radar_calls.size(), 3u);
	// A failed map or no power: nothing at all.
	nav.EFIS_wxr = 1;
	flt[0].fail_stat[8] = 6;
	map(185);
	EXPECT_TRUE(quads.empty());
	flt[0].fail_stat[8] = 0;
	stg.avionics = 0;
	map(185);
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(radar_calls.size(), 3u);
}

TEST_F(Map, CourseAndBearingPointers)
{
	nav.map_mode = 0;
	flt[0].psi = 10;
	nav.OBS_mag[0] = 40, nav.ntf[0] = 1, nav.nav_type[0] = 3, nav.hdef_dots[0] = 1;
	nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 0;
	nav.nav_type[3] = 2, nav.X_nav[3] = 1000, nav.Z_nav[3] = 0;  // ADF2 due east
	map(185);
	std::vector<int> want = {2, 3, 0, 1, 5, 8, 9, 10, 12};
	EXPECT_EQ(pointer_cells(), want);
	// A source selector out of range is no source: no course, the rest as before.
	nav.HSIsel = 7;
	nav.EFIS_1_sel = 99;
	map(185);
	EXPECT_EQ(pointer_cells(), (std::vector<int>{8, 9, 10, 12}));
}

TEST_F(Map, OptionButtonsToggleTheirSwitches)
{
	size(1, 40, 20, 64, 32);
	int* sw[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
	for (int i = 0; i < 6; i++) {
		mouse(-50.0f + 20 * i + 7, -1 - 7);  // the box's corner belongs to it
		mnw.mouse_clicked = 1;
		draw(192, [] { update_EFIS_mode(); });
		for (int j = 0; j < 6; j++) EXPECT_EQ(*sw[j], j == i ? 1 : 0) << i << " " << j;
		ASSERT_EQ(layer(1).size(), 6u);
		EXPECT_EQ(probe_cell(layer(1)[i], 2), 1);
		*sw[i] = 0;
	}
	mouse(-40, -1);  // between two boxes
	draw(192, [] { update_EFIS_mode(); });
	for (int j = 0; j < 6; j++) EXPECT_EQ(*sw[j], 0);
	// A switch another writer set to 2 shows lit and goes off; two slots share the switches.
	nav.EFIS_apt = 2;
	mnw.mouse_clicked = 0;
	draw(192, [] { update_EFIS_mode(); });
	EXPECT_EQ(probe_cell(layer(1)[2], 2), 1);
	mouse(-10, -1);
	mnw.mouse_clicked = 1;
	draw(192, [] { update_EFIS_mode(); });
	EXPECT_EQ(nav.EFIS_apt, 0);
	ins_index = 4;
	draw(192, [] { update_EFIS_mode(); });
	EXPECT_EQ(nav.EFIS_apt, 1);
	ins_index = 3;
	mnw.mouse_clicked = 0;
	draw(192, [] { update_EFIS_mode(); });
	EXPECT_EQ(probe_cell(layer(1)[2], 2), 1);
	// Without power nothing shows and nothing reacts.
	unpower();
	mnw.mouse_clicked = 1;
	draw(192, [] { update_EFIS_mode(); });
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(nav.EFIS_apt, 1);
}

TEST_F(Map, MultiFunctionDisplayDrawsTheMapOnlyWhenPowered)
{
	size(1, 300, 200, 512, 256);
	size(4, 400, 240, 512, 256);
	nav.EFIS_tcas = 0, nav.EFIS_apt = 0;
	traffic(1, 0, -1000, 5000);
	draw(612, [] { update_glass_MFD(); });
	EXPECT_EQ(symbols().size(), 1u) << "traffic whatever the switch";
	ASSERT_EQ(layer(1).size(), 1u);
	EXPECT_EQ(probe_cell(layer(1)[0], 1), 0);
	ASSERT_EQ(layer(4).size(), 1u);
	EXPECT_EQ(probe_cell(layer(4)[0], 2), 0);
	for (int off = 0; off < 2; off++) {
		if (off == 0) stg.avionics = 0;
		else stg.avionics = 1, unpower();
		draw(612, [] { update_glass_MFD(); });
		EXPECT_TRUE(quads.empty()) << off;
	}
}

// Each map selector of the panel, clicked, changes what the map draws.
TEST_F(Map, PanelSelectorsDriveTheMap)
{
	nav.EFIS_tcas = 1;
	nav.nav_type[0] = 3;
	traffic(1, 0, -15.0f * con.nmtomtrs, 5000);  // 15 nm ahead: beyond the 10 nm range only
	struct selector_case {
		int kind;
		float dx, dy;
		int* field;
		int before, after;
	} cases[] = {
	    {28, 6, 6, &nav.map_range_sel, 0, 1},        // range out
	    {488, 6, 6, &nav.map_mode, 3, 4},            // mode to plan
	    {415, 1, 1, &nav.map_mode_is_HSI, 0, 1},     // the HSI style's inner spot
	    {369, 0, 6, &nav.EFIS_1_sel, 1, 2},          // bearing pointer 1 to NAV1
	};
	for (const selector_case& c : cases) {
		nav.map_range_sel = 0, nav.map_mode = 0, nav.map_mode_is_HSI = 0, nav.EFIS_1_sel = 1;
		*c.field = c.before;
		map(185);
		std::vector<seen_symbol> s0 = symbols();
		std::vector<int> p0 = pointer_cells();
		int frame0 = probe_cell(layer(1).at(0), 3);
		mouse(c.dx, c.dy);
		mnw.mouse_clicked = 1;
		int val = 0, top = 0;
		draw(c.kind, [&] { SEL_update(c.kind, 0, &val, &top); });
		mnw.mouse_clicked = 0;
		ASSERT_EQ(*c.field, c.after) << c.kind;
		map(185);
		bool changed = symbols().size() != s0.size() || pointer_cells() != p0 || probe_cell(layer(1).at(0), 3) != frame0;
		EXPECT_TRUE(changed) << "kind " << c.kind << " left the map as it was";
	}
}

}  // namespace
