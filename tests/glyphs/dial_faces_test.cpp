// The numerals printed on the shipped dial faces read as numbers of their scale at the size the
// shipped panels show them. The panel lays each face into its picture scaled by nearest pixels
// (pixel i of the shown face takes pixel (int)(i * (1 / size)) of the full one), so the test
// scales the shipped picture the same way, finds the marks that stand inside the tick ring,
// joins those that stand a pixel or two apart into numerals, and reads each with the standard
// font. The clock's 12 read "13" and its 1 "L"; the airliner's "300" read "3E0", its cabin
// altimeter's numerals were fragments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/glyphs/support/glyph_reader.h"

namespace {

std::string cockpit() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/cockpit/"; }

// The face as the panel shows it at `size`: the white marks only (the bezel and the black
// face carry no ink).
GR_image shown(const GR_image& full, float size)
{
	int w = (int)((float)full.w * size), h = (int)((float)full.h * size);
	float is = 1.0f / size;
	GR_image out = GR_blank(w, h);
	for (int j = 0; j < h; j++)
		for (int i = 0; i < w; i++) {
			float v = full.at((int)((float)i * is), (int)((float)j * is));
			out.px(i, j) = v > 0.6f ? 1.0f : 0.0f;
		}
	return out;
}

struct box {
	int x0, y0, x1, y1;  // inclusive
};

// Blank pixels between two boxes (0 when they touch or overlap).
int gap(const box& a, const box& b)
{
	int across = std::max(b.x0 - a.x1, a.x0 - b.x1) - 1, up = std::max(b.y0 - a.y1, a.y0 - b.y1) - 1;
	return std::max(0, std::max(across, up));
}

struct dial_case {
	const char* pic;
	float size;        // as the shipped panel sets the slot
	float tick_ring;   // full-picture radius inside which only numerals stand
	int numeral_gap;   // most blank columns between the digits of one numeral at this size
	std::vector<int> scale;  // the numbers the face may print
	int at_least;      // numerals that must be printed
};

}  // namespace

TEST(DialFaces, ShippedFaceNumeralsReadAsTheirScaleAtThePanelsSize)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	auto steps = [](int step, int hi) {
		std::vector<int> v;
		for (int u = step; u <= hi; u += step) v.push_back(u);
		return v;
	};
	std::vector<dial_case> cases = {
	    // The trainer's clock (0.7) and airspeed (1.0); the airliners' airspeed (0.85); the
	    // orbiter's airspeed with its counter (0.8).
	    {"clocks/clock_GA.png", 0.7f, 50.0f, 3, steps(1, 12), 12},
	    {"standard six/airspeed/asi_preset_GA_200.png", 1.0f, 39.0f, 3, steps(20, 200), 6},
	    {"standard six/airspeed/asi_preset_BC.png", 0.85f, 39.0f, 3, steps(50, 400), 5},
	    {"standard six/airspeed/asi_preset_HM_dig.png", 0.8f, 39.0f, 3, steps(50, 450), 3},
	    // The airliners' radio altimeter (0.8), in hundreds of feet: "20" stood behind a tick.
	    {"standard six/altimeters/radioalt_round.png", 0.8f, 48.5f, 3, {0, 1, 2, 3, 4, 5, 10, 15, 20, 25}, 8},
	    // The airliners' cabin altimeter (hundreds of feet), rate selector and rate gauge
	    // (thousands of feet a minute) at 0.6: the altimeter's numerals were fragments.
	    {"pressurization/cabin_alt.png", 0.6f, 25.0f, 0, {0, 2, 4, 6, 8}, 5},
	    {"pressurization/set_vvi.png", 0.6f, 24.0f, 0, {1, 2}, 2},
	    {"pressurization/cabin_vvi.png", 0.6f, 25.0f, 0, {0, 2}, 2},
	};
	for (const dial_case& c : cases) {
		GR_image full;
		ASSERT_TRUE(GR_load(cockpit() + c.pic, &full)) << c.pic;
		GR_image pic = shown(full, c.size);
		float cx = pic.w * 0.5f, cy = pic.h * 0.5f, ring = c.tick_ring * c.size;
		// Marks inside the tick ring are numerals' strokes; the others are ticks.
		std::vector<box> strokes, ticks;
		for (const GR_patch& p : GR_patches(pic)) {
			box b = {p.x0, p.y0, p.x1, p.y1};
			float mx = 0.5f * (p.x0 + p.x1 + 1), my = 0.5f * (p.y0 + p.y1 + 1);
			bool hub = std::hypot(mx - cx, my - cy) < 4.0f * c.size + 2.0f;  // the needles' hub, if any
			if (hub) continue;
			(std::hypot(mx - cx, my - cy) < ring ? strokes : ticks).push_back(b);
		}
		// Strokes a digit's gap apart, on overlapping rows, make one numeral.
		std::vector<box> numerals;
		std::vector<bool> used(strokes.size(), false);
		for (size_t i = 0; i < strokes.size(); i++) {
			if (used[i]) continue;
			box n = strokes[i];
			used[i] = true;
			for (bool grew = true; grew;) {
				grew = false;
				for (size_t k = 0; k < strokes.size(); k++) {
					const box& s = strokes[k];
					bool rows = s.y0 <= n.y1 && n.y0 <= s.y1;
					if (used[k] || !rows || std::max(s.x0 - n.x1, n.x0 - s.x1) - 1 > c.numeral_gap) continue;
					n = {std::min(n.x0, s.x0), std::min(n.y0, s.y0), std::max(n.x1, s.x1), std::max(n.y1, s.y1)};
					used[k] = grew = true;
				}
			}
			numerals.push_back(n);
		}
		std::set<std::string> scale;
		for (int v : c.scale) scale.insert(std::to_string(v));
		std::set<std::string> read_set;
		for (const box& n : numerals) {
			GR_image g = GR_crop(pic, n.x0 - 1, n.y0 - 1, n.x1 - n.x0 + 3, n.y1 - n.y0 + 3);
			GR_frame f;
			f.base = 1, f.cap = (float)(n.y1 - n.y0 + 1), f.wid = f.cap * 5.0f / 7.0f;
			std::string read = GR_read_line(g, f, "0123456789");
			EXPECT_TRUE(scale.count(read)) << c.pic << " at " << c.size << ": a numeral reads \"" << read
			                               << "\", not a number of the scale\n" << GR_art(g);
			read_set.insert(read);
			for (const box& t : ticks)
				EXPECT_GE(gap(n, t), 1) << c.pic << " at " << c.size << ": the numeral \"" << read
				                        << "\" touches a tick\n" << GR_art(GR_crop(pic, n.x0 - 4, n.y0 - 4, n.x1 - n.x0 + 9, n.y1 - n.y0 + 9));
			for (const box& m : numerals)
				if (&m != &n)
					EXPECT_GE(gap(n, m), c.numeral_gap + 2) << c.pic << " at " << c.size << ": \"" << read
					                                        << "\" stands against another numeral";
		}
		EXPECT_GE((int)read_set.size(), c.at_least) << c.pic << " at " << c.size << ": too few numerals read";
	}
}

// The outside-air thermometers' numerals, at the trainer's size (0.6): the marks taller than
// a tick and above the legend's row, joined into numerals, read "0" and "40", each zero open
// (the slashed zero's stroke across its middle read as a 9 there).
TEST(DialFaces, ThermometerNumeralsReadAtThePanelsSize)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	for (const char* pic : {"supplement/thermo_linear_C.png", "supplement/thermo_linear_F.png"}) {
		GR_image full;
		ASSERT_TRUE(GR_load(cockpit() + pic, &full)) << pic;
		GR_image shown_pic = shown(full, 0.6f);
		std::vector<GR_patch> patches = GR_patches(shown_pic);
		ASSERT_FALSE(patches.empty()) << pic;
		int legend = shown_pic.h;  // the legend's foot: the lowest ink
		for (const GR_patch& p : patches) legend = std::min(legend, p.y0);
		std::vector<box> marks;
		for (const GR_patch& p : patches)
			if (p.y0 > legend + 3 && p.y1 - p.y0 >= 6) marks.push_back({p.x0, p.y0, p.x1, p.y1});
		std::sort(marks.begin(), marks.end(), [](const box& a, const box& b) { return a.x0 < b.x0; });
		// Marks two blank columns apart or less, on overlapping rows, make one numeral.
		std::vector<box> numerals;
		for (const box& m : marks) {
			if (!numerals.empty()) {
				box& n = numerals.back();
				if (m.y0 <= n.y1 && n.y0 <= m.y1 && m.x0 - n.x1 - 1 <= 2) {
					n = {std::min(n.x0, m.x0), std::min(n.y0, m.y0), std::max(n.x1, m.x1), std::max(n.y1, m.y1)};
					continue;
				}
			}
			numerals.push_back(m);
		}
		std::string read;
		for (const box& n : numerals) {
			GR_image g = GR_crop(shown_pic, n.x0 - 1, n.y0 - 1, n.x1 - n.x0 + 3, n.y1 - n.y0 + 3);
			GR_frame f;
			f.base = 1, f.cap = (float)(n.y1 - n.y0 + 1), f.wid = f.cap * 4.0f / 7.0f;
			read += (read.empty() ? "" : " ") + GR_read_line(g, f, "0123456789");
			// Each zero's middle is blank: the slashed zero's stroke there read as a 9.
			for (int x = n.x0, start = -1; x <= n.x1 + 1; x++) {
				bool ink = false;
				for (int y = n.y0; x <= n.x1 && y <= n.y1; y++) ink = ink || shown_pic.at(x, y) > 0.5f;
				if (ink && start < 0) start = x;
				if (ink || start < 0) continue;
				GR_image one = GR_crop(shown_pic, start - 1, n.y0 - 1, x - start + 2, n.y1 - n.y0 + 3);
				if (GR_read(one, f, "0123456789") == '0') {
					// The middle column(s), clear of the top and bottom strokes.
					float cx = 0.5f * (start + x - 1), middle = 0;
					for (int yy = n.y0 + 2; yy <= n.y1 - 2; yy++)
						for (int xx = start; xx < x; xx++)
							if (std::fabs(xx - cx) <= 0.5f) middle = std::max(middle, shown_pic.at(xx, yy));
					EXPECT_LT(middle, 0.5f) << pic << ": a zero with ink in its middle\n" << GR_art(one);
				}
				start = -1;
			}
		}
		EXPECT_EQ(read, "0 40") << pic << "\n" << GR_art(shown_pic);
	}
}
