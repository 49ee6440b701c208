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
		size(3, 314, 240, 512, 256);  // one instrument unit a design unit
		size(4, 530, 60, 1024, 64);   // text sheet: 53 cells of 10, six bands
		ren.ins_brt = 0.6f;
		env.mag_var = 0.0f;
		memset(&atm, 0, sizeof atm);
	}
	void pfd() { draw(611, [] { update_glass_PFD(); }); }
	// The texts drawn from the sheet, split where a glyph does not follow the last one.
	std::vector<text_line> texts() const
	{
		std::vector<text_line> out;
		float last_x = 1e9f, last_y = 1e9f;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 53.0f);
			char found = '?';
			for (char c : std::string(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.:`|*"))
				if (TEXT_cell(c) == cell) found = c;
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
	int count_text(const std::string& s) const
	{
		int n = 0;
		for (auto& t : texts()) n += t.text == s;
		return n;
	}
};

TEST_F(Pfd, PowerGate)
{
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
	struct { float fpm, deg; } cases[] = {
	    {0, 0}, {500, 12.6f}, {1000, 25.2f}, {2000, 35.28f}, {6000, 35.28f}, {-2000, -35.28f}, {-1500, -30.24f}};
	for (auto c : cases) EXPECT_NEAR(PFD_vs_angle(c.fpm), c.deg, 1e-3f) << c.fpm;
}

TEST_F(Pfd, VerticalSpeedReadoutOnlyBeyondTwoThousand)
{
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
	flt[0].AV_msc = 99.9f / con.msctokts;
	nav.vvi_hold_fpm = -500.0f;
	pfd();
	EXPECT_EQ(text_at(-125, 5), "099");
	// A negative vertical-speed reference takes a minus sign left of its four places.
	bool seen = false;
	for (auto& t : texts()) seen |= t.text == "-0500";
	EXPECT_TRUE(seen);
	struct { float in, out; } cases[] = {{0, 360}, {360, 360}, {361, 1}, {-10, 350}, {NAN, 360}};
	for (auto c : cases) EXPECT_FLOAT_EQ(PFD_course_shown(c.in), c.out) << c.in;
}

TEST_F(Pfd, DeviationLabelsFollowTheFirstSource)
{
	struct { int code, type; int loc, ils; } cases[] = {
	    {2, 5, 1, 0}, {2, 4, 0, 2}, {4, 4, 0, 2}, {1, 4, 0, 0}, {2, 3, 0, 0}};
	for (auto c : cases) {
		nav.avi_src[0] = c.code;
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
	OGL_index_rgba(42, 1.0f, before);
	pfd();
	ASSERT_FALSE(quads.empty());
	EXPECT_NEAR(quads[0].rgba[0], 0.6f, 1e-4f);
	EXPECT_FLOAT_EQ(ren.ins_brt, 0.6f);
	float after[4];
	OGL_index_rgba(42, 1.0f, after);
	EXPECT_FLOAT_EQ(after[0], before[0]);
}

}  // namespace
