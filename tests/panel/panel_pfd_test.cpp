// Primary flight display through the recording layer: power, the vertical speed law and
// readout, fixed-digit readouts, deviation labels, data boxes and the brightness it restores.
#include <cstring>
#include <string>
#include <vector>

#include "graphics/HL_GRAPH.h"
#include "panel/p_pfd.h"
#include "render/hl_instr_light.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

// One run of glyphs laid edge to edge; x and y are the first glyph's corner, band its row among
// the sheet's six.
struct text_line {
	std::string text;
	float x, y;  // from the slot centre
	int band;
};

class Pfd : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		PFD_reset_memory();
		// Scale is width / 314, so at this size the tests can write text positions and clicks
		// directly in design units.
		size(3, 314, 240, 512, 256);  // one instrument unit a design unit
		size(4, 530, 60, 1024, 64);   // text sheet: 53 cells of 10, six bands
		ren.ins_brt = 0.6f;
		env.mag_var = 0.0f;
		memset(&atm, 0, sizeof atm);
	}
	// Records one frame. The text helpers read what the latest frame left, so a test changes its
	// state first and then calls this.
	void pfd() { draw(611, [] { update_glass_PFD(); }); }
	// The texts drawn from the sheet, split where a glyph does not follow the last one.
	std::vector<text_line> texts() const
	{
		std::vector<text_line> out;
		// Far outside any slot, so the first quad always opens an entry and out.back() below is
		// valid.
		float last_x = 1e9f, last_y = 1e9f;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 53.0f);
			// Stays '?' when the quad's cell belongs to none of the listed characters, so an
			// unexpected glyph fails the string comparison.
			char found = '?';
			for (char c : std::string(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.:`|*"))
				if (TEXT_cell(c) == cell) found = c;
			// A glyph continues the run only if its left edge meets the previous right edge on the
			// same y. Two texts that abut therefore read as one string.
			if (std::fabs(q.x[0] - last_x) > 0.01f || std::fabs(q.y[0] - last_y) > 0.01f)
				out.push_back({"", q.x[0] - mnw.win_x, q.y[0] - mnw.win_y, probe_row(q, 6)});
			out.back().text += found;
			last_x = q.x[2], last_y = q.y[0];
		}
		return out;
	}
	// The first text drawn at (x, y), or "" when none.
	std::string text_at(float x, float y, int* band = nullptr) const
	{
		for (auto& t : texts())
			if (std::fabs(t.x - x) < 1.0f && std::fabs(t.y - y) < 1.0f) {
				if (band) *band = t.band;
				return t.text;
			}
		return "";
	}
	// Counts whole runs only; a label touching other text is not counted.
	int count_text(const std::string& s) const
	{
		int n = 0;
		for (auto& t : texts()) n += t.text == s;
		return n;
	}
};

TEST_F(Pfd, PowerGate)
{
	// Needs both avionics and a battery above 0.1 V: exactly 0.1 stays dark, 0.11 draws.
	struct { int avionics; float volts; bool drawn; } cases[] = {
	    {1, 1.0f, true}, {0, 1.0f, false}, {1, 0.1f, false}, {1, 0.11f, true}};
	for (auto c : cases) {
		stg.avionics = c.avionics;
		flt[0].ENGN_bat_volt[0] = c.volts;
		pfd();
		EXPECT_EQ(!quads.empty(), c.drawn) << c.avionics << " " << c.volts;
	}
}

TEST_F(Pfd, VerticalSpeedNeedleLaw)
{
	// Two slopes, then a stop: 25.2 degrees for the first 1000 fpm, 10.08 for the next 1000, so
	// 1500 gives 25.2 + 5.04 = 30.24, and 6000 stays at 35.28.
	struct { float fpm, deg; } cases[] = {
	    {0, 0}, {500, 12.6f}, {1000, 25.2f}, {2000, 35.28f}, {6000, 35.28f}, {-2000, -35.28f}, {-1500, -30.24f}};
	for (auto c : cases) EXPECT_NEAR(PFD_vs_angle(c.fpm), c.deg, 1e-3f) << c.fpm;
}

TEST_F(Pfd, VerticalSpeedReadoutOnlyBeyondTwoThousand)
{
	// The limit is tested on the unrounded rate and the text is rounded to tens: 2004 passes and
	// reads 2000, while -2000 itself shows nothing. Climbs use the upper place, descents the
	// lower.
	struct { float fpm; std::string upper, lower; } cases[] = {
	    {-2345, "", "2350"}, {2345, "2350", ""}, {1999, "", ""}, {-2000, "", ""}, {2004, "2000", ""}};
	for (auto c : cases) {
		flt[0].vvi_ind_fpm = c.fpm;
		pfd();
		EXPECT_EQ(text_at(110, 106), c.upper) << c.fpm;
		EXPECT_EQ(text_at(110, -4), c.lower) << c.fpm;
	}
}

TEST_F(Pfd, FixedDigitReadoutsTruncateAndWrapCourses)
{
	// Stored in metres per second; 99.9 kt must read 099, not round up to 100.
	flt[0].AV_msc = 99.9f / con.msctokts;
	nav.vvi_hold_fpm = -500.0f;
	pfd();
	EXPECT_EQ(text_at(-125, 5), "099");
	// A negative vertical-speed reference takes a minus sign left of its four places.
	bool seen = false;
	for (auto& t : texts()) seen |= t.text == "-0500";
	EXPECT_TRUE(seen);
	// North reads 360, never 0, and a NaN also falls back to 360.
	struct { float in, out; } cases[] = {{0, 360}, {360, 360}, {361, 1}, {-10, 350}, {NAN, 360}};
	for (auto c : cases) EXPECT_FLOAT_EQ(PFD_course_shown(c.in), c.out) << c.in;
}

TEST_F(Pfd, DeviationLabelsFollowTheFirstSource)
{
	struct { int code, type; int loc, ils; } cases[] = {
	    {2, 5, 1, 0}, {2, 4, 0, 2}, {4, 4, 0, 2}, {1, 4, 0, 0}, {2, 3, 0, 0}};
	for (auto c : cases) {
		nav.avi_src[0] = c.code;
		// Every receiver gets the type, so only the source code decides whether a label appears.
		for (int& t : nav.nav_type) t = c.type;
		pfd();
		EXPECT_EQ(count_text("LOC"), c.loc) << c.code << " " << c.type;
		EXPECT_EQ(count_text("ILS"), c.ils) << c.code << " " << c.type;
	}
}

TEST_F(Pfd, DataBoxLinesAndNoDmeTimeOnASmallScreen)
{
	nav.avi_src[0] = 2;
	nav.nav_type[0] = 3;
	strcpy(nav.nav_id[0], "ABC");
	nav.course_true[0] = 0.0f;
	nav.dme_dist_nm[0] = 12.37f;
	// Minutes: 75.5 is 1 h 15 min 30 s, the fourth line "1:15:30". It is still absent at 1.1 times
	// the design width and present at 400.
	nav.dme_time[0] = 75.5f;
	struct { float width; int lines; } cases[] = {{314, 3}, {314 * 1.1f, 3}, {400, 4}};
	for (auto c : cases) {
		size(3, c.width, 240, 512, 256);
		pfd();
		float s = c.width / 314.0f;
		std::vector<std::string> got;
		for (int i = 0; i < 5; i++) {
			std::string t = text_at(-110 * s, (-17 + 3 - 7.0f * i) * s);
			if (!t.empty()) got.push_back(t);
		}
		// Must stop the test here, since the lines below index got.
		ASSERT_EQ((int)got.size(), c.lines) << c.width;
		EXPECT_EQ(got[0], "ABC");
		EXPECT_EQ(got[1], "BRG 360`");
		EXPECT_EQ(got[2], "012.3 NM");
		if (c.lines == 4) EXPECT_EQ(got[3], "1:15:30");
	}
}

TEST_F(Pfd, DrawsInItsOwnBrightnessAndRestoresThePanels)
{
	set_lit_ins(0);
	float before[4];
	// Colour 42 at the panel's own light, sampled before the display draws so a leaked brightness
	// shows up afterwards.
	OGL_index_rgba(42, 1.0f, before);
	pfd();
	ASSERT_FALSE(quads.empty());
	EXPECT_NEAR(quads[0].rgba[0], 0.6f, 1e-4f);
	EXPECT_FLOAT_EQ(ren.ins_brt, 0.6f);
	float after[4];
	OGL_index_rgba(42, 1.0f, after);
	EXPECT_FLOAT_EQ(after[0], before[0]);
}

class PfdKeys : public Pfd {
protected:
	// One frame with a click (or a hold) at (x, y) from the slot centre.
	void press(float x, float y, bool hold = false)
	{
		mouse(x, y);
		(hold ? mnw.delay_dragging : mnw.mouse_clicked) = 1;
		pfd();
		// Clears the input and parks the mouse away from the keys, so a later plain pfd() does not
		// repeat the press.
		mnw.mouse_clicked = mnw.delay_dragging = 0;
		mouse(-1000, -1000);
	}
};

TEST_F(PfdKeys, SourceKeysCycleAndRowZeroNeverNone)
{
	// Row 0 runs 1 to 4 and the others 0 to 4. Row 0 holds its value to 1 before stepping, so 0
	// goes to 2.
	struct { int row, from, to; } cases[] = {
	    {0, 1, 2}, {0, 4, 1}, {0, 0, 2}, {1, 4, 0}, {1, 0, 1}, {2, 3, 4}, {2, 9, 0}};
	for (auto c : cases) {
		nav.avi_src[c.row] = c.from;
		press(-180, -17 - 26.0f * c.row);
		EXPECT_EQ(nav.avi_src[c.row], c.to) << c.row << " " << c.from;
		EXPECT_EQ(nav.avi_lft_hil, c.row);
	}
	nav.avi_hsi_mode = 3;
	press(-180, -95);
	EXPECT_EQ(nav.avi_hsi_mode, 0);
	EXPECT_EQ(nav.avi_lft_hil, 3);
}

TEST_F(PfdKeys, KnobsWrapAndHoldTheirLimits)
{
	// Right knob at (140, -142): the upper-right half adds, the lower-left half takes away.
	struct { int fn; float* field; float from; float dx; bool hold; float want; } cases[] = {
	    {0, &nav.hdg_hold_mag, 0, -5, false, 359},     {0, &nav.hdg_hold_mag, 360, 5, false, 1},
	    {0, &nav.hdg_hold_mag, 10, 5, true, 10.6f},    {1, &nav.alt_hold_ft_dial, 99900, 5, false, 99900},
	    {1, &nav.alt_hold_ft_dial, 0, -5, false, 0},   {2, &nav.vvi_hold_fpm, 9950, 5, false, 9999},
	    {2, &nav.vvi_hold_fpm, -9950, -5, false, -9999}, {3, &nav.baro_setting_HG, 35, 5, false, 35},
	    {3, &nav.baro_setting_HG, 0, -5, false, 0},    {3, &nav.baro_setting_HG, 29.92f, 5, false, 29.93f},
	    {0, &nav.hdg_hold_mag, 100, 0, false, 100},    // on the diagonal: nothing
	};
	for (auto c : cases) {
		mnw.totl_time += 1.0f;
		nav.avi_rgt_hil = c.fn;
		// This frame may act on the panel, so the field's starting value is set only after it.
		press(180, -17 - 26.0f * c.fn);  // the key renews the choice
		*c.field = c.from;
		press(140 + c.dx, -142 + c.dx, c.hold);
		EXPECT_NEAR(*c.field, c.want, 1e-3f) << c.fn << " " << c.from << " " << c.dx;
	}
	// The course of source 1's receiver wraps too.
	nav.avi_src[0] = 2;
	nav.OBS_mag[0] = 0;
	press(-140 - 5, -142 - 5);
	EXPECT_FLOAT_EQ(nav.OBS_mag[0], 359.0f);
}

TEST_F(PfdKeys, RangeKnobStepsOnClicksOnlyWithinItsSteps)
{
	press(-180, -95);  // left knob: range
	// The key that selects the range knob also advances this mode, so it is put back.
	nav.avi_hsi_mode = 0;
	// The step comes before the limit: 99 less one is 98, held to 6, not 5.
	struct { int from; float dx; bool hold; int want; } cases[] = {
	    {2, 5, false, 3}, {6, 5, false, 6}, {0, -5, false, 0}, {3, 5, true, 3}, {99, -5, false, 6}};
	for (auto c : cases) {
		nav.avi_map_range_sel = c.from;
		press(-140 + c.dx, -142 + c.dx, c.hold);
		EXPECT_EQ(nav.avi_map_range_sel, c.want) << c.from << " " << c.hold;
	}
}

TEST_F(PfdKeys, ChoicesLapseTenSecondsAfterTheirLastRenewal)
{
	mnw.totl_time = 100.0f;
	press(-180, -43);  // left row 1
	press(180, -69);   // right row 2
	// Turning the course does not renew the left choice; turning the right knob renews the right.
	struct { float t; bool turn_right; int lft, rgt; } steps[] = {
	    {105, true, 1, 2}, {109.9f, false, 1, 2}, {110.2f, false, 0, 2}, {114.9f, false, 0, 2}, {115.2f, false, 0, 0}};
	// Steps share state and run in time order. The left choice dates from 100 and lapses past 110;
	// the right, renewed at 105, lasts until past 115.
	for (auto s : steps) {
		mnw.totl_time = s.t;
		if (s.turn_right) press(140 + 5, -142 + 5);
		else pfd();
		EXPECT_EQ(nav.avi_lft_hil, s.lft) << s.t;
		EXPECT_EQ(nav.avi_rgt_hil, s.rgt) << s.t;
	}
}

TEST_F(PfdKeys, BrightnessKnobHeldWithinZeroToOneAndPanelKept)
{
	// Cases build on each other in steps of 0.1: 0.6 to 0.7, then nine clicks stop at 1, then
	// twenty down stop at 0.
	struct { float dx; int clicks; float want; } cases[] = {{5, 1, 0.7f}, {5, 9, 1.0f}, {-5, 20, 0.0f}};
	for (auto c : cases) {
		for (int i = 0; i < c.clicks; i++) press(180 + c.dx, 112 + c.dx);
		EXPECT_NEAR(PFD_brightness(), c.want, 1e-4f);
		EXPECT_FLOAT_EQ(ren.ins_brt, 0.6f);
	}
}

}  // namespace
