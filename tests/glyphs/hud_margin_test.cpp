// The airliner's HUD keeps every readout's text and every lit lamp's letter clear of other ink:
// the moving symbols (horizon, ladder, heading scale, speed trend) are left out of a margin round
// the boxes and labels they would cross.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <algorithm>
#include <map>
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

namespace {

// The ink of one drawn quad: pixels the scissors let through and pixels they cut away.
struct quad_ink {
	int shown = 0, cut = 0;
};

template <class texel>
std::map<size_t, quad_ink> by_quad(const std::vector<texel>& px)
{
	std::map<size_t, quad_ink> out;
	for (const auto& p : px) (p.shown ? out[p.quad].shown : out[p.quad].cut)++;
	return out;
}

// A piece of ink: its lower left pixel, width and height.
struct patch {
	int x, y, w, h;
};

// The pieces of ink, touching pixels (diagonals too) joined.
std::vector<patch> patches(const std::vector<std::pair<int, int>>& px)
{
	std::set<std::pair<int, int>> left(px.begin(), px.end());
	std::vector<patch> out;
	while (!left.empty()) {
		std::vector<std::pair<int, int>> stack = {*left.begin()};
		left.erase(left.begin());
		int x0 = stack[0].first, x1 = x0, y0 = stack[0].second, y1 = y0;
		while (!stack.empty()) {
			auto p = stack.back();
			stack.pop_back();
			x0 = std::min(x0, p.first), x1 = std::max(x1, p.first), y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++) {
					auto it = left.find({p.first + dx, p.second + dy});
					if (it == left.end()) continue;
					stack.push_back(*it);
					left.erase(it);
				}
		}
		out.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
	}
	return out;
}

}  // namespace

// The heading tape scrolls a strip with a label every 30 degrees behind its frame: a label cut
// at the frame's edge misread ("9" half hidden read "5", "12" showed "1"). At every heading
// each label shows whole, inside the frame's clear window, or not at all; one always shows.
TEST_F(HudMargin, HeadingTapeLabelsShowWholeOrNotAtAll)
{
	int slot = slot_of(558);
	const GR_image& strip = pics[7942 + slot];
	ASSERT_GT(strip.w, 100);
	float k = veh[0].ins_size[slot];
	clip_box frame = bounds(ink(slot, 3));
	float inner0 = frame.x0 + 3.0f * k - 0.5f, inner1 = frame.x1 - 3.0f * k + 0.5f;
	const int ROWS = 19;  // the labels' rows, below the ticks
	// The frame of the labels' font at the drawn size, from the zero of "30".
	GR_frame zero;
	float c30 = std::round(strip.w + (30.0f - 395.0f) * strip.w / 430.0f);
	ASSERT_TRUE(GR_frame_of_zero(GR_scaled(GR_crop(strip, (int)c30, 0, 12, ROWS), k), &zero));
	int read = 0, misreads = 0;
	std::string misread;
	for (int heading = 0; heading < 360; heading += 7) {
		for (int g = 0; g < 2; g++) flt[0].psi_ind_mag[g] = (float)heading;
		// The frame's ink, its lubber line with it, a pixel round each.
		std::set<std::pair<int, int>> frame_near;
		for (const ink_px& p : ink(slot, 3))
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++) frame_near.insert({p.x + dx, p.y + dy});
		std::vector<ink_texel> px = ink_texels(slot, 1);
		int whole = 0;
		for (int h = -30; h <= 390; h += 30) {
			int v = ((h % 360) + 360) % 360 / 10;
			float c = std::round(strip.w + (h - 395.0f) * strip.w / 430.0f), half = v < 10 || v % 9 == 0 ? 6.0f : 12.0f;
			// The label's ink in the picture (the strip's rows below the ticks) and as drawn.
			float lo = 1e9f, hi = -1e9f;
			for (int y = 0; y < ROWS; y++)
				for (int x = (int)(c - half) - 1; x <= (int)(c + half) + 1; x++)
					if (strip.at(x, y) >= 0.3f) lo = std::min(lo, x + 0.5f), hi = std::max(hi, x + 0.5f);
			ASSERT_LT(lo, hi) << "no label at " << h;
			float slo = 1e9f, shi = -1e9f;
			// The strip may be drawn in parts, each under its own scissors: a pixel is cut when
			// no part shows it.
			int shown = 0, cut = 0, outside = 0;
			std::set<std::pair<int, int>> seen;
			for (const ink_texel& p : px) {
				if (p.v >= ROWS || p.u < lo - 1.0f || p.u > hi + 1.0f || !p.shown) continue;
				shown++;
				seen.insert({p.x, p.y});
				slo = std::min(slo, p.u), shi = std::max(shi, p.u);
				outside += p.x < inner0 || p.x + 1 > inner1 || frame_near.count({p.x, p.y});
			}
			for (const ink_texel& p : px)
				if (!(p.v >= ROWS || p.u < lo - 1.0f || p.u > hi + 1.0f || p.shown)) cut += !seen.count({p.x, p.y});
			if (shown == 0) continue;
			whole++;
			if (GR_font_ready()) {  // the label as drawn reads as its own heading
				int x0 = 1 << 30, y0 = 1 << 30, x1 = -x0, y1 = -y0;
				for (const ink_texel& p : px)
					if (p.shown && p.v < ROWS && p.u >= lo - 1.0f && p.u <= hi + 1.0f)
						x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
				GR_image pic = GR_blank(x1 - x0 + 5, y1 - y0 + 5);
				for (const ink_texel& p : px)
					if (p.shown && p.v < ROWS && p.u >= lo - 1.0f && p.u <= hi + 1.0f)
						pic.px(p.x - x0 + 2, p.y - y0 + 2) = std::max(pic.at(p.x - x0 + 2, p.y - y0 + 2), p.a);
				std::string meant = v == 0 ? "N" : v == 9 ? "E" : v == 18 ? "S" : v == 27 ? "W" : std::to_string(v);
				read++;
				std::string got = GR_read_line(pic, zero, "0123456789NESW");
				if (got != meant) misread += " " + meant + " as " + got + " at " + std::to_string(heading) + ";";
				misreads += got != meant;
			}
			EXPECT_EQ(cut, 0) << "label " << h << " cut by the scissors at heading " << heading;
			EXPECT_TRUE(slo <= lo + 1.5f && shi >= hi - 1.5f)
			    << "label " << h << " cut at the strip's end at heading " << heading << ": texels " << slo << ".." << shi
			    << " of " << lo << ".." << hi;
			EXPECT_EQ(outside, 0) << "label " << h << " on or beside the frame's ink at heading " << heading;
		}
		EXPECT_GE(whole, 1) << "no label at heading " << heading;
	}
	// Drawn at 0.7 of the strip, a label's strokes fall on the pixel grid differently at each
	// heading: at two of the 66 labels shown the reader takes the "6" for "8" (or none), where a
	// person still reads "6". Letters of the standard size misread at one label in two ("30"
	// read "W", "12" read "E3").
	EXPECT_LE(misreads * 20, read) << read << " labels read, misread:" << misread;
}

// The speed and altitude tapes are cut short before the readouts in their column and around
// their drum boxes: a label cut at such an end misread ("60" read "6U" under the wind box,
// "4000" half hidden under the altitude box). As the tapes scroll, every label digit shows
// whole or not at all.
TEST_F(HudMargin, TapeLabelsAtTheCutEndsShowWholeOrNotAtAll)
{
	struct {
		int kind;
		float from, to, step;
	} tapes[] = {{555, 40.0f, 80.0f, 0.5f}, {555, 120.0f, 160.0f, 0.5f}, {556, 3800.0f, 4200.0f, 5.0f},
	             {556, 1000.0f, 1400.0f, 5.0f}};
	for (auto t : tapes) {
		int slot = slot_of(t.kind), labels = 0;
		for (float v = t.from; v <= t.to; v += t.step) {
			flt[0].v_ind_kts = v;
			flt[0].h_ind_ft = v;
			std::vector<ink_texel> px = ink_texels(slot, 4, 16, 15);  // the labels, ticks left out
			for (const auto& q : by_quad(px)) {
				labels += q.second.shown > 0;
				EXPECT_TRUE(q.second.shown == 0 || q.second.cut == 0)
				    << t.kind << " at " << v << ": a label digit shows " << q.second.shown << " ink pixels, "
				    << q.second.cut << " cut away";
			}
		}
		EXPECT_GT(labels, 0) << t.kind;
	}
}

// Dashed rungs below the horizon are cut at the edges of the boxes they keep clear of: a piece
// of a dash left there, a pixel or two long, read as a decimal point beside ".210" at -9 degrees.
// No piece of a rung's dashes or lines is shorter than 3 pixels both ways. The bends at the
// rungs' ends still leave a 2-pixel piece where 1-pixel bands of the open area meet at a few
// pitches: those are counted apart and held to the few known.
TEST_F(HudMargin, LadderLeavesNoStubsAtTheBoxEdges)
{
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
	int slot = slot_of(554);
	float k = veh[0].ins_size[slot];
	int bends = 0;
	for (float deg = -15.0f; deg <= 0.0f; deg += 0.25f) {
		pitch(deg);
		std::vector<std::pair<int, int>> px;
		for (const ink_px& p : ink(slot, 1)) px.push_back({p.x, p.y});
		std::sort(px.begin(), px.end());
		px.erase(std::unique(px.begin(), px.end()), px.end());
		// The rungs' middle, from the ladder's quads (upright at no roll).
		float mid = 0;
		for (const PANEL_quad& q : quads)
			if (q.tex == 7942 + slot) mid = 0.25f * (q.x[0] + q.x[1] + q.x[2] + q.x[3]);
		for (const patch& p : patches(px)) {
			if (std::max(p.w, p.h) >= 3) continue;
			float x = p.x + 0.5f * p.w;
			if (std::fabs(std::fabs(x - mid) - 60.0f * k) <= 2.0f) {
				bends++;
				continue;
			}
			ADD_FAILURE() << "a " << p.w << " x " << p.h << " piece of the ladder at " << p.x << "," << p.y
			              << ", pitch " << deg;
		}
	}
	EXPECT_LE(bends, 5) << "pieces of the rungs' end bends";
}

// The speed tape's bug and limit markers are filled blocks: one standing over a label's first
// digit made "120" read "■20". The markers keep off the labels' digits, at every place along
// the tape, and still show.
TEST_F(HudMargin, SpeedMarkersKeepOffTheTapeLabels)
{
	int slot = slot_of(555);
	for (float speed : {120.0f, 140.0f, 163.0f}) {
		flt[0].v_ind_kts = speed;
		for (float at = speed - 30.0f; at <= speed + 30.0f; at += 2.5f) {
			nav.asi_hold_kts_mac = at;
			nav.km_is_mach = 0;
			veh[0].Vso_kts = at - 4.0f;
			veh[0].Vne_kts = at + 4.0f;
			std::set<std::pair<int, int>> digits;
			for (const ink_px& p : ink(slot, 4, 16, 15))
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) digits.insert({p.x + dx, p.y + dy});
			std::vector<ink_px> marks = ink(slot, 2);
			int over = 0;
			for (const ink_px& p : marks) over += digits.count({p.x, p.y}) > 0;
			EXPECT_EQ(over, 0) << "markers over the labels at " << speed << " kt, bug at " << at;
			EXPECT_GT((int)marks.size(), 0) << speed << ", " << at;
		}
	}
}

namespace {

// A moment of flight the HUD is read at: what the instruments give it.
struct hud_moment {
	const char* name;
	float kts, feet, agl_ft, gs_kts, mach, fpm, wind_kts, pitch;
	bool ils;  // an ILS selected and received
};
// On the ground at the start, in a climb (radio altitude beyond its readout's reach) and on an
// ILS final. No value lies where a drum is rolling (the middle tenth between two digits).
const hud_moment MOMENTS[] = {
    {"at rest on the ground", 0.0f, 36.0f, 0.0f, 0.0f, 0.0f, 0.0f, 4.4f, 0.0f, false},
    {"climbing", 181.8f, 3482.0f, 3100.0f, 193.4f, 0.297f, 1850.0f, 23.4f, 10.0f, false},
    {"on a final", 138.3f, 1203.0f, 984.2f, 131.6f, 0.212f, -712.0f, 12.4f, -2.5f, true},
};

class HudReadback : public HudMargin {
protected:
	void fly(const hud_moment& m)
	{
		flt[0].v_ind_kts = m.kts;
		flt[0].h_ind_ft = m.feet;
		flt[0].y_agl_mtr = m.agl_ft / con.mtrstoft;
		flt[0].vx = m.gs_kts / con.msctokts, flt[0].vz = 0.0f;
		flt[0].Mach = m.mach;
		flt[0].vvi_ind_fpm = m.fpm;
		atm.wind_spd_msc = m.wind_kts / con.msctokts;
		nav.baro_setting_HG = 29.92f;
		nav.radalt_bug_ft = 200.0f;
		nav.HSIsel = 0;
		nav.nav_type[0] = m.ils ? 4 : 0;
		nav.vdef_dots[0] = nav.hdef_dots[0] = 0.3f;
		pitch(m.pitch);
	}
	// The text a readout means for `value`: the whole part of |value| x 10^decimals in its
	// places, no leading zeros (but after the Mach point and in the units place, so 0 reads "0"),
	// a dash before a negative that shows.
	static std::string meant(int kind, float value)
	{
		static const int decimals[7] = {0, 3, 0, 0, 0, 0, 0}, places[7] = {4, 5, 4, 4, 4, 2, 4};
		int i = kind - 562;
		if (kind == 565 && !(value < 2500.0f)) return "";
		long long n = (long long)std::trunc(std::fabs(value) * std::pow(10.0f, (float)decimals[i]));
		long long top = 1;
		for (int p = 0; p < places[i]; p++) top *= 10;
		n %= top;
		if (kind == 563) {
			char frac[8];
			std::snprintf(frac, sizeof frac, "%03lld", n % 1000);
			return (n >= 1000 ? std::to_string(n / 1000) : "") + "." + frac;
		}
		if (n == 0) return "0";
		return (value < 0.0f ? "-" : "") + std::to_string(n);
	}
	// The digits a counter of `digits` drums rests on for `value`: the nearest whole number.
	static std::string drums(float value, int digits)
	{
		char buf[16];
		std::snprintf(buf, sizeof buf, "%0*ld", digits, std::lround(value));
		return buf;
	}
};

// The HUD read as a person reads it, at rest, climbing and on a final: every readout's digits
// and both tapes' drums, taken from the window pixels their quads cover and read against the
// standard font, are the number the instrument was given, point and sign included.
TEST_F(HudReadback, EveryNumberReadsAsItsValueAtRestClimbingAndOnAFinal)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	for (const hud_moment& m : MOMENTS) {
		fly(m);
		const float values[7] = {m.gs_kts, m.mach, 2992.0f, m.agl_ft, m.fpm, m.wind_kts, 200.0f};
		for (int kind = 562; kind <= 568; kind++) {
			std::string art, want = meant(kind, values[kind - 562]);
			std::string read = read_ink(slot_of(kind), 4, 0, 0, 8, 12, &art);
			EXPECT_EQ(read, want) << m.name << ": readout " << kind << " drawn as\n" << art;
		}
		// The drums: the speed's three columns of 14, the altitude's four of 10 counting tens of
		// feet, read at their strip's size (as the tapes' labels are: drawn at the airliner's 0.7
		// the standard font's reading of glyphs 5 pixels wide is not to be trusted).
		std::string art;
		for (int kind : {555, 556}) {
			int s = slot_of(kind);
			float size = veh[0].ins_size[s];
			veh[0].ins_size[s] = 1.0f;
			std::string read = read_ink(s, 1, 0, 16, kind == 555 ? 14 : 10, 16, &art);
			veh[0].ins_size[s] = size;
			EXPECT_EQ(read, kind == 555 ? drums(m.kts, 3) : drums(m.feet * 0.1f, 4))
			    << m.name << ": the drums of " << kind << "\n" << art;
		}
	}
}

// Nothing else lies across a readout's box or a tape's drum box at those moments: no other
// part's text, tick, scale, needle or symbol, and none of the tape's own labels, ticks or bugs.
TEST_F(HudReadback, NoOtherInkCrossesTheBoxesAtRestClimbingAndOnAFinal)
{
	for (const hud_moment& m : MOMENTS) {
		fly(m);
		std::vector<std::pair<int, clip_box>> boxes;
		for (int kind = 562; kind <= 568; kind++) boxes.push_back({kind, bounds(ink(slot_of(kind), 1))});
		for (int kind : {555, 556}) boxes.push_back({kind, bounds(ink(slot_of(kind), 3))});
		for (const hud_part& p : PARTS) {
			int s = slot_of(p.kind);
			for (int l = 1; l <= 4; l++) {
				std::vector<ink_px> px = ink(s, l);
				for (const auto& b : boxes) {
					// A box's own picture and digits, and a tape's drum, stand in it by design.
					if (p.kind == b.first && (p.kind >= 562 || l == 1 || l == 3)) continue;
					EXPECT_EQ(inside(px, b.second), 0) << m.name << ": layer " << l << " of " << p.base << " ("
					                                   << at(px, b.second) << ") in the box of " << b.first << " "
					                                   << where(b.second);
				}
			}
		}
	}
}

// Each readout and each drum box is drawn over a dark backing of its own that covers its frame,
// caption and digits, laid down before them: over the green horizon, the ground or the synthetic
// terrain's wireframe the green digits were lost.
TEST_F(HudReadback, ReadoutsAndDrumBoxesStandOnADarkBacking)
{
	fly(MOMENTS[2]);
	struct {
		int kind, box_layer;
	} parts[] = {{562, 1}, {563, 1}, {564, 1}, {565, 1}, {566, 1}, {567, 1}, {568, 1}, {555, 3}, {556, 3}};
	for (auto p : parts) {
		int s = slot_of(p.kind);
		std::vector<ink_px> own;
		for (int l : {p.box_layer, p.kind >= 562 ? 4 : 1}) {
			std::vector<ink_px> px = ink(s, l);
			own.insert(own.end(), px.begin(), px.end());
		}
		ASSERT_FALSE(own.empty()) << p.kind;
		clip_box need = bounds(own);
		quads.clear();
		mnw.totl_time += 1.0f;
		HUD_reg_plot(s);
		int first_ink = -1, backing = -1;
		for (size_t i = 0; i < quads.size(); i++) {
			const PANEL_quad& q = quads[i];
			if (q.tex != 0) {
				if (first_ink < 0) first_ink = (int)i;
				continue;
			}
			bool dark = q.rgba[0] + q.rgba[1] + q.rgba[2] < 0.05f && q.rgba[3] >= 0.6f;
			float x0 = std::min(q.x[0], q.x[2]), x1 = std::max(q.x[0], q.x[2]);
			float y0 = std::min(q.y[0], q.y[1]), y1 = std::max(q.y[0], q.y[1]);
			if (dark && x0 <= need.x0 && x1 >= need.x1 && y0 <= need.y0 && y1 >= need.y1 && backing < 0) backing = (int)i;
		}
		ASSERT_GE(backing, 0) << p.kind << ": no dark backing under " << where(need);
		EXPECT_LT(backing, first_ink) << p.kind << ": the backing is laid over the box's ink";
	}
}

// The drums of the HUD's tapes rest on whole digits and roll from one to the next showing both:
// over a knot the speed's units drum either shows one digit where a resting digit stands, or the
// digit leaving and the one coming in. A digit left half a cell off its place with no neighbour
// read as a raised figure ("14³").
TEST_F(HudReadback, SpeedDrumRestsOnWholeDigitsAndRollsWithBothNeighbours)
{
	int s = slot_of(555);
	auto ones = [&](float kts, std::string* art) {
		flt[0].v_ind_kts = kts;
		GR_image im = ink_picture(s, 1);
		// The last of the three columns (14 picture pixels apart, a glyph of 5 in each).
		int cw = (int)std::lround(11.0f * veh[0].ins_size[s]);
		GR_image col = GR_crop(im, std::max(0, im.w - cw), 0, std::min(cw, im.w), im.h);
		if (art) *art = GR_art(col);
		return col;
	};
	clip_box rest_box;
	flt[0].v_ind_kts = 143.0f;
	ink_picture(s, 1, &rest_box);
	std::vector<std::pair<int, int>> rest = ink_row_runs(ones(143.0f, nullptr));
	ASSERT_EQ(rest.size(), 1u);
	for (float kts = 143.0f; kts <= 144.0f; kts += 0.05f) {
		std::string art;
		clip_box b;
		flt[0].v_ind_kts = kts;
		ink_picture(s, 1, &b);
		std::vector<std::pair<int, int>> runs = ink_row_runs(ones(kts, &art));
		ASSERT_FALSE(runs.empty()) << kts << " kt: the units drum shows nothing";
		if (runs.size() == 1) {
			// One digit: where a resting digit stands.
			float off = (float)(runs[0].first + runs[0].second) * 0.5f + b.y0 - (rest[0].first + rest[0].second) * 0.5f - rest_box.y0;
			EXPECT_LE(std::fabs(off), 1.0f) << kts << " kt: a lone digit " << off << " px off its place\n" << art;
		}
		float f = kts - std::floor(kts);
		if (f < 0.44f || f > 0.56f) EXPECT_EQ(runs.size(), 1u) << kts << " kt: not resting on a whole digit\n" << art;
	}
}

}  // namespace
