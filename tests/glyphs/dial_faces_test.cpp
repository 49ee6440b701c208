// The numerals printed on the shipped dial faces read as numbers of their scale at the size the
// shipped panels show them. The panel lays each face into its picture scaled by nearest pixels
// (pixel i of the shown face takes pixel (int)(i * (1 / size)) of the full one), so the test
// scales the shipped picture the same way, finds the marks that stand inside the tick ring,
// joins those that stand a pixel or two apart into numerals, and reads each with the standard
// font. The clock's 12 read "13" and its 1 "L"; the airliner's "300" read "3E0", its cabin
// altimeter's numerals were fragments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tools/aircraft/acf_panels.h"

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
	int kind;
	float tick_ring;   // full-picture radius inside which only numerals and legends stand
	int numeral_gap;   // most blank columns between the characters of one numeral
	std::vector<std::string> scale;  // the numbers and legends the face may print
	int at_least;      // of them that must be printed
};

std::vector<std::string> steps(int step, int hi)
{
	std::vector<std::string> v;
	for (int u = step; u <= hi; u += step) v.push_back(std::to_string(u));
	return v;
}

std::vector<std::string> with(std::vector<std::string> v, const std::vector<std::string>& more)
{
	v.insert(v.end(), more.begin(), more.end());
	return v;
}

// Every size at which a shipped panel shows each kind: the trainer, the airliner with four
// engines, the tanker with three, the carrier with eight, the orbiter with two rockets.
std::map<int, std::set<float>> shipped_sizes()
{
	std::map<int, std::set<float>> out;
	struct panel {
		int cockpit, engines, engine_type;
	};
	for (const panel& p : {panel{0, 1, 0}, panel{1, 4, 5}, panel{1, 3, 5}, panel{1, 8, 4}, panel{2, 2, 6}}) {
		veh_struct& v = veh[0];
		v.cockpit_type = p.cockpit;
		v.num_engines = p.engines;
		for (int e = 0; e < 8; e++) v.engn_type[e] = p.engine_type;
		for (int s = 0; s < 300; s++) v.ins_type[s] = -1;
		ACFGEN_panel();
		for (int s = 0; s < 300; s++)
			if (v.ins_type[s] >= 0) out[v.ins_type[s]].insert(v.ins_size[s]);
	}
	return out;
}

std::string picture_of(int kind)
{
	std::string p = ins_path[kind].substr(std::string("cockpit:").size());
	for (char& ch : p)
		if (ch == ':') ch = '/';
	return p;
}

}  // namespace

// Every face whose numerals are printed on its picture, at every size a shipped panel shows it.
TEST(DialFaces, ShippedFaceNumeralsReadAsTheirScaleAtThePanelsSize)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::vector<dial_case> cases = {
	    // The clock (hours); the airspeed dials of the trainer, the big jets and the orbiter.
	    {340, 50.0f, 3, steps(1, 12), 12},
	    {74, 39.0f, 3, steps(20, 200), 6},
	    {76, 39.0f, 3, steps(50, 400), 5},
	    {79, 39.0f, 3, steps(50, 450), 3},
	    // The radio altimeter, in hundreds of feet: "20" stood behind a tick.
	    {334, 48.5f, 3, {"0", "1", "2", "3", "4", "5", "10", "15", "20", "25"}, 8},
	    // The cabin altimeter (hundreds of feet), rate selector and rate gauge (thousands of
	    // feet a minute): the altimeter's numerals were fragments.
	    {420, 25.0f, 0, {"0", "2", "4", "6", "8"}, 5},
	    {419, 24.0f, 0, {"1", "2"}, 2},
	    {421, 25.0f, 0, {"0", "2"}, 2},
	    // The altimeters (hundreds of feet): on the big jets' and the orbiter's the 3 read "=",
	    // the 6 "F", the 7 "/" and the 9 "s".
	    {94, 49.0f, 3, with(steps(1, 9), {"0", "ALT"}), 11},
	    {98, 51.0f, 3, with(steps(1, 9), {"0"}), 10},
	    {97, 51.0f, 3, with(steps(1, 9), {"0"}), 10},
	    // The vertical speed dials (thousands of feet a minute): the orbiter's 1 read ":", its
	    // lower 5 and 3 were hooks and "UP" and "DN" read "L" and a stroke.
	    {122, 49.0f, 3, {"0", ".5", "1", "2", "UP", "DN"}, 6},
	    {126, 49.0f, 3, {"0", ".5", "1", "2", "3", "4", "5", "6", "UP", "DN"}, 8},
	    {129, 49.0f, 3, {"0", ".5", "1", "2", "3", "4", "5", "6", "UP", "DN"}, 8},
	    // The orbiter's G-meter and angle-of-attack dial: the 8 read "0", the 10 "1C", the 30
	    // "D3" and "AOA" three strokes.
	    {329, 50.0f, 3, {"-4", "-2", "0", "2", "4", "6", "8", "10", "G"}, 9},
	    {378, 46.0f, 3, {"-10", "0", "10", "20", "30", "AOA"}, 6},
	};
	const veh_struct saved = veh[0];
	const std::map<int, std::set<float>> shown_at = shipped_sizes();
	veh[0] = saved;
	int faces = 0;
	for (const dial_case& c : cases) {
		GR_image full;
		const std::string pic = picture_of(c.kind);
		ASSERT_TRUE(GR_load(cockpit() + pic, &full)) << pic;
		auto sizes = shown_at.find(c.kind);
		ASSERT_TRUE(sizes != shown_at.end()) << pic << " is on no shipped panel";
		std::string letters;
		for (const std::string& t : c.scale)
			for (char ch : t)
				if (!std::isdigit((unsigned char)ch) && letters.find(ch) == std::string::npos) letters += ch;
		const std::set<std::string> scale(c.scale.begin(), c.scale.end());
		for (float size : sizes->second) {
			faces++;
			const std::string where = pic + " at " + std::to_string(size).substr(0, 4);
			GR_image shown_pic = shown(full, size);
			float cx = shown_pic.w * 0.5f, cy = shown_pic.h * 0.5f, ring = c.tick_ring * size;
			// Marks inside the tick ring are numerals' strokes; the others are ticks.
			std::vector<box> strokes, ticks;
			for (const GR_patch& p : GR_patches(shown_pic)) {
				box b = {p.x0, p.y0, p.x1, p.y1};
				float mx = 0.5f * (p.x0 + p.x1 + 1), my = 0.5f * (p.y0 + p.y1 + 1);
				bool hub = std::hypot(mx - cx, my - cy) < 4.0f * size + 2.0f;  // the needles' hub, if any
				if (hub) continue;
				(std::hypot(mx - cx, my - cy) < ring ? strokes : ticks).push_back(b);
			}
			// Strokes a character's gap apart, on overlapping rows, make one numeral; a point
			// (a stroke of two rows or less) joins the numeral whose foot it stands on.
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
			std::set<std::string> read_set;
			for (const box& n : numerals) {
				GR_image g = GR_crop(shown_pic, n.x0 - 1, n.y0 - 1, n.x1 - n.x0 + 3, n.y1 - n.y0 + 3);
				GR_frame f;
				f.base = 1, f.cap = (float)(n.y1 - n.y0 + 1), f.wid = f.cap * 5.0f / 7.0f;
				std::string read = GR_read_line(g, f, "0123456789" + letters);
				EXPECT_TRUE(scale.count(read)) << where << ": a numeral reads \"" << read
				                               << "\", not a number or legend of the face\n" << GR_art(g);
				read_set.insert(read);
				for (const box& t : ticks)
					EXPECT_GE(gap(n, t), 1) << where << ": the numeral \"" << read << "\" touches a tick\n"
					                        << GR_art(GR_crop(shown_pic, n.x0 - 4, n.y0 - 4, n.x1 - n.x0 + 9, n.y1 - n.y0 + 9));
				for (const box& m : numerals)
					if (&m != &n)
						EXPECT_GE(gap(n, m), c.numeral_gap + 2) << where << ": \"" << read << "\" stands against another numeral";
			}
			std::string all;
			for (const std::string& r : read_set) all += " \"" + r + "\"";
			EXPECT_GE((int)read_set.size(), c.at_least) << where << ": too few numerals read:" << all;
		}
	}
	EXPECT_GE(faces, (int)cases.size());
}

// The outside-air thermometers' numerals, at the trainer's size (0.6): the marks taller than
// a tick and above the legend's row, joined into numerals, read "0" and "60", each zero open
// (the slashed zero's stroke across its middle read as a 9 there), two digits' width apart at
// least (the neighbouring "0" and "40", 5 pixels apart, read as one readout "040").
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
		EXPECT_EQ(read, "0 60") << pic << "\n" << GR_art(shown_pic);
		for (size_t i = 1; i < numerals.size(); i++) {
			const int digit = (int)std::lround((numerals[i].y1 - numerals[i].y0 + 1) * 4.0f / 7.0f);
			EXPECT_GE(numerals[i].x0 - numerals[i - 1].x1 - 1, 2 * digit)
			    << pic << ": two numerals stand too close to read apart\n" << GR_art(shown_pic);
		}
	}
}
