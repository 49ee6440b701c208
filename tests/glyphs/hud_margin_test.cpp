// The airliner's HUD keeps every readout's text and every lit lamp's letter clear of other ink:
// the moving symbols (horizon, ladder, heading scale, speed trend) are left out of a margin round
// the boxes and labels they would cross.
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "panel/p_glass_hsi.h"
#include "tests/glyphs/support/hud_layout.h"

namespace {

struct hud_part {
	int kind;
	const char* base;
	int tape;
};

// Every part of the airliner's HUD but the combiner glass.
const hud_part PARTS[] = {
    {554, "HUD_horizon", -1},        {555, "HUD_airspeed", 13},        {556, "HUD_altitude", 12},
    {558, "HUD_hsi_tape", -1},       {559, "HUD_LNAV_localizer", -1},  {560, "HUD_VNAV_glideslope", -1},
    {561, "HUD_asi_trend", -1},      {562, "HUD_groundspeed", -1},     {563, "HUD_machnumber", -1},
    {564, "HUD_baro", -1},           {565, "HUD_radioalt", -1},        {566, "HUD_vvi_dig", -1},
    {567, "HUD_wind", -1},           {568, "HUD_mins", -1},            {569, "HUD_marker_O", -1},
    {570, "HUD_marker_M", -1},       {571, "HUD_marker_I", -1},        {572, "HUD_HSI_source_ann", -1},
};

class HudMargin : public HudLayout {
protected:
	void SetUp() override
	{
		HudLayout::SetUp();
		for (const hud_part& p : PARTS) {
			int s;
			ASSERT_NO_FATAL_FAILURE(load_kind(p.kind, p.base, &s, p.tape));
		}
		// An ILS approach seen through a 60-degree view, every readout showing a value.
		ren.FOV = 60.0f;
		nav.HSIsel = 0;
		nav.nav_type[0] = 4;
		flt[0].v_ind_kts = 140.0f;
		flt[0].h_ind_ft = 1200.0f;
		flt[0].y_agl_mtr = 300.0f;
		flt[0].vx = 71.0f;
		flt[0].Mach = 0.21f;
		flt[0].vvi_ind_fpm = -700.0f;
		nav.radalt_bug_ft = 200.0f;
		for (int g = 0; g < 2; g++) flt[0].psi_ind_mag[g] = 95.0f, flt[0].the_ind[g] = 0.0f, flt[0].phi_ind[g] = 0.0f;
		flt[0].cos_phi = 1, flt[0].sin_phi = 0;
	}
	std::vector<ink_px> all_ink(int kind)
	{
		std::vector<ink_px> out;
		int s = slot_of(kind);
		for (int l = 1; l <= 4; l++) {
			std::vector<ink_px> px = ink(s, l);
			out.insert(out.end(), px.begin(), px.end());
		}
		return out;
	}
	static std::string where(const clip_box& b)
	{
		std::ostringstream o;
		o << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
		return o.str();
	}
	static std::string at(const std::vector<ink_px>& px, const clip_box& b)
	{
		for (const ink_px& p : px)
			if (p.x + 0.5f > b.x0 && p.x + 0.5f < b.x1 && p.y + 0.5f > b.y0 && p.y + 0.5f < b.y1) {
				std::ostringstream o;
				o << "first at " << p.x << "," << p.y;
				return o.str();
			}
		return "";
	}
	void pitch(float deg)
	{
		for (int g = 0; g < 2; g++) flt[0].the_ind[g] = deg;
	}
};

// The heading scale's labels ride the horizon across the tapes' columns: within a pixel of a
// label's digits no ink of any other part may stand (an altitude tick just before "11" read
// "-11"), at headings and pitches that bring labels to both tapes.
TEST_F(HudMargin, HeadingLabelsHaveNoForeignInkWithinAPixel)
{
	int hor = slot_of(554), shown = 0;
	for (float heading : {84.0f, 86.0f, 90.0f, 95.0f, 97.0f, 104.0f, 106.0f}) {
		for (float deg : {-4.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 4.0f, 5.0f}) {
			for (int g = 0; g < 2; g++) flt[0].psi_ind_mag[g] = heading;
			pitch(deg);
			std::vector<ink_px> labels = ink(hor, 4, 16, 15);  // the scale's digits, its ticks left out
			if (labels.empty()) continue;  // left out where they would cross a scale
			shown++;
			std::set<std::pair<int, int>> near;
			for (const ink_px& p : labels)
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) near.insert({p.x + dx, p.y + dy});
			for (const hud_part& part : PARTS) {
				if (part.kind == 554) continue;
				int n = 0, fx = 0, fy = 0;
				for (const ink_px& p : all_ink(part.kind))
					if (near.count({p.x, p.y}) && n++ == 0) fx = p.x, fy = p.y;
				EXPECT_EQ(n, 0) << part.base << " ink within a pixel of a heading label at heading " << heading
				                << ", pitch " << deg << ", first at " << fx << "," << fy;
			}
		}
	}
	// Only at 4 and 5 degrees nose up, where they would run along the localizer scale's row, are
	// all the labels left out.
	EXPECT_GE(shown, 7 * 6) << "the heading labels are hidden too often";
}

// Nose down, the horizon and its heading scale climb past the lamps' row and the readouts at
// the top; nose up they sink to the ones at the foot. No ladder, horizon, heading-scale or
// marker ink may show inside a lit lamp's frame, a readout's box, a drum box, the heading
// tape's frame or the source annunciator's text at any pitch in between.
TEST_F(HudMargin, HorizonAndLadderStayOutOfLampsAndReadouts)
{
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
	struct {
		int kind, layer;
	} boxes[] = {{569, 1}, {570, 1}, {571, 1}, {562, 1}, {563, 1}, {564, 1}, {565, 1},
	             {566, 1}, {567, 1}, {568, 1}, {555, 3}, {556, 3}, {558, 3}, {572, 1}};
	std::vector<clip_box> frames;
	for (auto b : boxes) {
		std::vector<ink_px> px = ink(slot_of(b.kind), b.layer);
		ASSERT_GT((int)px.size(), 20) << b.kind;
		frames.push_back(bounds(px));
	}
	for (float deg = -15.0f; deg <= 15.0f; deg += 0.5f) {
		pitch(deg);
		std::vector<ink_px> px = all_ink(554);
		ASSERT_GT((int)px.size(), 100) << deg;
		for (size_t i = 0; i < frames.size(); i++)
			EXPECT_EQ(inside(px, frames[i]), 0) << "symbology ink inside " << boxes[i].kind << " ("
			                                    << where(frames[i]) << ") at pitch " << deg << ", "
			                                    << at(px, frames[i]);
	}
}

// A strong deceleration draws the speed trend far down the tape's column, past the source
// annunciator: the arc stops short of the annunciator's text, clear of it, however strong.
TEST_F(HudMargin, SpeedTrendKeepsOffTheSourceAnnunciator)
{
	int tr = slot_of(561), ann = slot_of(572);
	struct {
		int sel, type;
		const char* shows;
	} sources[] = {{0, 3, "NAV1"}, {0, 4, "ILS1"}, {2, 0, "GPS"}};
	for (auto src : sources) {
		nav.HSIsel = src.sel;
		nav.nav_type[0] = src.type;
		std::vector<ink_px> text = ink(ann, 1);
		ASSERT_FALSE(text.empty()) << src.shows;
		clip_box tb = bounds(text);
		// Three pixels of dark round the free-standing letters, as a frame's margin would give:
		// from 6 kt/s the arc's end mark ran down one blank column beside "NAV1".
		tb = {tb.x0 - 3, tb.y0 - 3, tb.x1 + 3, tb.y1 + 3};
		for (float speed : {120.0f, 140.0f, 250.0f}) {
			for (float rate : {-3.0f, -4.5f, -6.0f, -8.0f, -10.0f, -12.0f}) {
				HSI_trend_reset();
				flt[0].v_ind_kts = speed;
				ink(tr, 1);
				flt[0].v_ind_kts = speed + rate;
				std::vector<ink_px> arc = ink(tr, 1, 1, -1, 0.1f);
				ASSERT_GT((int)arc.size(), 10) << speed << " kt, " << rate << " kt/s";
				EXPECT_EQ(inside(arc, tb), 0) << src.shows << " (" << where(tb) << ") crossed by the trend at " << speed
				                              << " kt, " << rate << " kt/s: " << where(bounds(arc)) << ", "
				                              << at(arc, tb);
			}
		}
	}
}

// A readout placed at no number (a damaged panel file) gives the boxes to keep clear of no
// place: the ladder and the trend still draw, the others' boxes still kept clear.
TEST_F(HudMargin, ABoxAtNoPlaceLeavesTheSymbolsDrawn)
{
	std::vector<ink_px> whole = all_ink(554);
	ASSERT_GT((int)whole.size(), 100);
	clip_box ra = bounds(all_ink(565));
	for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
		veh[0].ins_x[slot_of(563)] = bad;
		veh[0].ins_y[slot_of(568)] = bad;
		for (float deg : {0.0f, 9.0f}) {
			pitch(deg);
			std::vector<ink_px> px = all_ink(554);
			EXPECT_GT((int)px.size(), 100) << bad << ", pitch " << deg;
			EXPECT_EQ(inside(px, ra), 0) << bad << ", pitch " << deg << ": " << at(px, ra);
		}
		HSI_trend_reset();
		flt[0].v_ind_kts = 140.0f;
		ink(slot_of(561), 1);
		flt[0].v_ind_kts = 130.0f;
		EXPECT_GT((int)ink(slot_of(561), 1).size(), 10) << bad;
		// The symbology's own slot at no place: drawn without a fault, whatever lands on the screen.
		float x = veh[0].ins_x[slot_of(554)];
		veh[0].ins_x[slot_of(554)] = bad;
		all_ink(554);
		veh[0].ins_x[slot_of(554)] = x;
	}
}

}  // namespace
