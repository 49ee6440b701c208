// The airliner's small glass data elements (speeds and wind, DME lines, waypoint, the speed and
// wind readouts) drawn through the panel code with their installed pictures, painted into one
// picture of the slot and read back: every value reads as the value drawn, each named value
// has its own name as the nearest name (and that name has it as its nearest value, sharing
// its columns or its rows), the wind's figures have a wind mark nearer than a speed's name,
// and no two inks (names, marks, values, the wind arrow) touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "panel/p_instruments.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

std::string supplement() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/cockpit/EFIS/EFIS elements supplement/"; }

const int HALF_W = 90, HALF_H = 60;  // the painted picture: the slot's centre +-these units

// A box of ink in picture pixels, ends exclusive.
struct box {
	int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
	bool empty() const { return x1 <= x0; }
	void add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1); }
	bool shares_columns(const box& o) const { return x0 < o.x1 && o.x0 < x1; }
	bool shares_rows(const box& o) const { return y0 < o.y1 && o.y0 < y1; }
};

// The blank distance between two boxes.
float gap(const box& a, const box& b)
{
	float dx = (float)std::max(0, std::max(a.x0 - b.x1, b.x0 - a.x1));
	float dy = (float)std::max(0, std::max(a.y0 - b.y1, b.y0 - a.y1));
	return std::hypot(dx, dy);
}

// One thing a person sees: a label word, a value or the arrow, with its ink.
struct item {
	std::string text;  // as read
	std::string what;  // "label" (a name), "mark" (a degree sign), "value" or "arrow"
	int order = 0;     // values: the order they were drawn in
	GR_image ink;      // the whole picture's size, this item's ink alone
	box b;
	GR_image glyphs;   // values: the run's glyphs from the quads' foot, in the strip's frame
	GR_frame frame;
};

box ink_box(const GR_image& im)
{
	box b;
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++)
			if (im.at(x, y) > 0.25f) b.add(x, y);
	return b;
}

// Whether some ink of `a` lies within one pixel of ink of `b` (touching or overlapping).
bool touch(const GR_image& a, const GR_image& b)
{
	for (int y = 0; y < a.h; y++)
		for (int x = 0; x < a.w; x++) {
			if (a.at(x, y) <= 0.25f) continue;
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++)
					if (b.at(x + dx, y + dy) > 0.25f) return true;
		}
	return false;
}

// A label word read against the standard font: its frame is its own ink's rows, the letters as
// wide as the label font's zero.
std::string read_word(const GR_image& pic, const box& b)
{
	GR_image w = GR_crop(pic, b.x0 - 3, b.y0 - 2, b.x1 - b.x0 + 6, b.y1 - b.y0 + 4);
	GR_frame f;
	f.base = 2, f.cap = (float)(b.y1 - b.y0), f.wid = 5;
	return GR_read_line(w, f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

class GlassData : public GaugeTest {
protected:
	// The air, the place and the clock these tests set are given back for the tests after them.
	void SetUp() override
	{
		GaugeTest::SetUp();
		kept_atm = atm, kept_env = env, kept_zulu = mnw.zulu_time;
	}
	void TearDown() override
	{
		atm = kept_atm, env = kept_env, mnw.zulu_time = kept_zulu;
		GaugeTest::TearDown();
	}
	atm_struct kept_atm{};
	env_struct kept_env{};
	float kept_zulu = 0;
	std::map<int, GR_image> pics;
	// Gives layer `l` of the slot the element's installed picture (its ink brought to 0..1, so a
	// grey label reads as plainly as a lit digit).
	bool use(int l, const std::string& file)
	{
		GR_image im;
		if (!GR_load(supplement() + file, &im)) return false;
		float top = 0;
		for (float v : im.v) top = std::max(top, v);
		if (top > 0)
			for (float& v : im.v) v /= top;
		pics[l] = im;
		size(l, (float)im.w, (float)im.h, (float)GR_texture_side(im.w), (float)GR_texture_side(im.h));
		return true;
	}
	float texel(int l, float u, float v) const
	{
		const GR_image& im = pics.at(l);
		int i = (int)std::floor(u), j = (int)std::floor(v);
		float fu = u - i, fv = v - j;
		return (1 - fv) * ((1 - fu) * im.at(i, j) + fu * im.at(i + 1, j)) + fv * ((1 - fu) * im.at(i, j + 1) + fu * im.at(i + 1, j + 1));
	}
	// The quads painted as the textures draw them (turned quads too): pixel (0, 0) of the
	// picture is window unit (win_x - HALF_W, win_y - HALF_H).
	GR_image paint(int l, const std::vector<PANEL_quad>& qs) const
	{
		GR_image pic = GR_blank(2 * HALF_W, 2 * HALF_H);
		for (const PANEL_quad& q : qs) {
			float tw = ren.tex_dx_tot[q.tex], th = ren.tex_dy_tot[q.tex];
			float ux = q.x[3] - q.x[0], uy = q.y[3] - q.y[0], vx = q.x[1] - q.x[0], vy = q.y[1] - q.y[0];
			float det = ux * vy - uy * vx;
			if (std::fabs(det) < 1e-6f) continue;
			for (int y = 0; y < pic.h; y++)
				for (int x = 0; x < pic.w; x++) {
					float dx = mnw.win_x - HALF_W + x + 0.5f - q.x[0], dy = mnw.win_y - HALF_H + y + 0.5f - q.y[0];
					float a = (dx * vy - dy * vx) / det, b = (ux * dy - uy * dx) / det;
					if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
					float s = q.s[0] + a * (q.s[3] - q.s[0]) + b * (q.s[1] - q.s[0]);
					float t = q.t[0] + a * (q.t[3] - q.t[0]) + b * (q.t[1] - q.t[0]);
					pic.px(x, y) = std::max(pic.at(x, y), texel(l, s * tw - 0.5f, t * th - 0.5f));
				}
		}
		return pic;
	}
	// Everything drawn for element `k`: the label picture split in words, each value (a run of
	// glyph quads, each one starting where the last ended) and the arrow. `zero` gives the
	// glyph strip's zero as (cells across, cell, rows).
	// `places` splits the digit quads into the values drawn, in order (figures drawn side by
	// side run on from one value into the next); without it a value is a run of quads.
	std::vector<item> see(int k, int cells, int zero, int rows, const std::vector<int>& places = {})
	{
		draw(k, [] { update_EFIS_element(); });
		std::vector<item> out;
		// Values.
		const GR_image& strip = pics.at(4);
		GR_frame f;
		int cw = strip.w / cells, rh = strip.h / rows;
		EXPECT_TRUE(GR_frame_of_zero(GR_crop(strip, zero * cw, 0, cw, rh), &f));
		std::vector<std::vector<PANEL_quad>> runs;
		size_t place = 0, left = 0;
		for (const PANEL_quad& q : layer(4)) {
			bool next = places.empty() ? runs.empty() || std::fabs(q.x[0] - runs.back().back().x[3]) > 0.5f ||
			                                 std::fabs(q.y[0] - runs.back().back().y[0]) > 0.5f
			                           : left == 0;
			if (next) {
				runs.push_back({});
				if (!places.empty()) left = place < places.size() ? (size_t)places[place++] : 1u << 20;
			}
			runs.back().push_back(q);
			if (left > 0) left--;
		}
		for (size_t r = 0; r < runs.size(); r++) {
			item v;
			v.what = "value", v.order = (int)r;
			v.ink = paint(4, runs[r]);
			v.b = ink_box(v.ink);
			// Read from the quads' foot, where the strip's frame stands.
			int foot = (int)std::lround(runs[r][0].y[0] - (mnw.win_y - HALF_H));
			if (!v.b.empty()) v.glyphs = GR_crop(v.ink, v.b.x0 - 3, foot, v.b.x1 - v.b.x0 + 6, rh), v.frame = f;
			out.push_back(v);
		}
		// Label words: inked pieces side by side on shared rows, at most 3 blank columns apart.
		GR_image labels = paint(1, layer(1));
		std::vector<int> mark((size_t)labels.w * labels.h, -1);
		std::vector<box> parts;
		for (int y = 0; y < labels.h; y++)
			for (int x = 0; x < labels.w; x++) {
				if (labels.at(x, y) <= 0.25f || mark[(size_t)y * labels.w + x] >= 0) continue;
				box b;
				std::vector<std::pair<int, int>> todo = {{x, y}};
				mark[(size_t)y * labels.w + x] = (int)parts.size();
				while (!todo.empty()) {
					auto [px, py] = todo.back();
					todo.pop_back();
					b.add(px, py);
					for (int dy = -1; dy <= 1; dy++)
						for (int dx = -1; dx <= 1; dx++) {
							int nx = px + dx, ny = py + dy;
							if (labels.at(nx, ny) <= 0.25f || mark[(size_t)ny * labels.w + nx] >= 0) continue;
							mark[(size_t)ny * labels.w + nx] = (int)parts.size();
							todo.push_back({nx, ny});
						}
				}
				parts.push_back(b);
			}
		std::vector<box> words;
		std::vector<std::vector<int>> members;
		for (size_t p = 0; p < parts.size(); p++) {
			bool joined = false;
			for (size_t w = 0; w < words.size() && !joined; w++) {
				const box& a = words[w];
				const box& b = parts[p];
				if (a.shares_rows(b) && std::max(a.x0 - b.x1, b.x0 - a.x1) <= 3) {
					words[w].add(b.x0, b.y0), words[w].add(b.x1 - 1, b.y1 - 1), members[w].push_back((int)p);
					joined = true;
				}
			}
			if (!joined) words.push_back(parts[p]), members.push_back({(int)p});
		}
		for (size_t w = 0; w < words.size(); w++) {
			item l;
			l.what = "label", l.b = words[w];
			l.ink = GR_blank(labels.w, labels.h);
			for (int y = 0; y < labels.h; y++)
				for (int x = 0; x < labels.w; x++)
					for (int m : members[w])
						if (mark[(size_t)y * labels.w + x] == m) l.ink.px(x, y) = labels.at(x, y);
			// Ink lower than the shortest letters is a mark (a degree sign), not a name.
			if (l.b.y1 - l.b.y0 < 5) l.what = "mark";
			else l.text = read_word(l.ink, l.b);
			out.push_back(l);
		}
		if (pics.count(2)) {
			item a;
			a.what = "arrow", a.ink = paint(2, layer(2)), a.b = ink_box(a.ink);
			if (!a.b.empty()) out.push_back(a);
		}
		return out;
	}
};

// The item of a kind in `what` (names separated by '|') nearest `from`.
const item* nearest(const std::vector<item>& items, const item& from, const std::string& what)
{
	const item* best = nullptr;
	for (const item& i : items)
		if (("|" + what + "|").find("|" + i.what + "|") != std::string::npos && &i != &from && !i.b.empty() && (!best || gap(i.b, from.b) < gap(best->b, from.b))) best = &i;
	return best;
}

std::string describe(const std::vector<item>& items)
{
	std::string s;
	for (const item& i : items)
		s += "  " + i.what + " \"" + i.text + "\" at x " + std::to_string(i.b.x0 - HALF_W) + ".." + std::to_string(i.b.x1 - HALF_W) +
		     ", y " + std::to_string(i.b.y0 - HALF_H) + ".." + std::to_string(i.b.y1 - HALF_H) + "\n";
	return s;
}

// A named value: the label word that names it and the value's place in the drawing order;
// `aligned` when the label stands above, below or beside the value (sharing its columns or rows).
struct named {
	const char* label;
	int value;
	bool aligned = true;
};

// What a person reads off the element: the values in their drawing order, each named one with
// its label, the wind's values with no speed's label nearer than a mark of their own, and no
// two inks touching.
void check_reading(std::vector<item>& items, const std::vector<std::string>& want, const std::vector<named>& names,
                   const std::vector<int>& wind, const std::string& what)
{
	std::vector<const item*> values;
	for (item& i : items)
		if (i.what == "value") {
			// Each value is read among the characters it could be taken for: figures among
			// figures, an identifier among letters and figures.
			size_t n = values.size();
			bool letters = n < want.size() && std::any_of(want[n].begin(), want[n].end(), [](char c) { return std::isalpha((unsigned char)c); });
			if (!i.b.empty()) i.text = GR_read_line(i.glyphs, i.frame, letters ? "ABCDEFGHIJKLMNPQRSTUVWXYZ0123456789" : "0123456789.-");
			values.push_back(&i);
		}
	std::string all = what + "\n" + describe(items);
	// Values run together read as one: the count tells, and the inks' check below says where.
	EXPECT_EQ(values.size(), want.size()) << "values drawn apart: " << all;
	for (size_t v = 0; v < want.size() && v < values.size(); v++) EXPECT_EQ(values[v]->text, want[v]) << "value " << v << " of " << all;
	for (const named& n : names) {
		const item* label = nullptr;
		for (const item& i : items)
			if (i.what == "label" && i.text == n.label) label = &i;
		if (!label) {
			ADD_FAILURE() << "no label reads \"" << n.label << "\": " << all;
			continue;
		}
		if ((size_t)n.value >= values.size()) continue;
		const item& value = *values[(size_t)n.value];
		if (value.b.empty()) continue;  // a blank value: nothing to read with the label
		EXPECT_TRUE(!n.aligned || label->b.shares_columns(value.b) || label->b.shares_rows(value.b))
		    << "\"" << n.label << "\" stands neither above, below nor beside its value \"" << value.text << "\": " << all;
		const item* near_value = nearest(items, *label, "value");
		EXPECT_EQ(near_value, &value) << "the value nearest \"" << n.label << "\" reads \"" << (near_value ? near_value->text : "")
		                              << "\", not its own \"" << value.text << "\": " << all;
		const item* near_label = nearest(items, value, "label");
		EXPECT_EQ(near_label, label) << "the label nearest \"" << value.text << "\" reads \"" << (near_label ? near_label->text : "")
		                             << "\", not \"" << n.label << "\": " << all;
	}
	for (int w : wind) {
		if ((size_t)w >= values.size()) continue;
		const item& value = *values[(size_t)w];
		if (value.b.empty()) continue;
		const item* near_label = nearest(items, value, "label|mark");
		if (!near_label) {
			ADD_FAILURE() << "the wind's \"" << value.text << "\" has no mark: " << all;
			continue;
		}
		for (const named& n : names)
			EXPECT_NE(near_label->text, n.label) << "the wind's \"" << value.text << "\" reads as the " << n.label << ": " << all;
	}
	for (size_t a = 0; a < items.size(); a++)
		for (size_t b = a + 1; b < items.size(); b++) {
			if (items[a].b.empty() || items[b].b.empty()) continue;
			EXPECT_FALSE(touch(items[a].ink, items[b].ink)) << items[a].what << " \"" << items[a].text << "\" touches "
			                                                << items[b].what << " \"" << items[b].text << "\": " << all;
		}
}

void set_speeds(float gs, float tas, float wind_dir, float wind_kt)
{
	// A little over each figure, so the truncated readouts show the figure itself.
	flt[0].vx = (gs + 0.4f) / con.msctokts, flt[0].vz = 0;
	flt[0].AV_msc = (tas + 0.4f) / con.msctokts;
	atm.wind_dir_true = wind_dir + 0.4f, env.mag_var = 0;
	atm.wind_spd_msc = (wind_kt + 0.4f) / con.msctokts;
	flt[0].psi = 0;
}

TEST_F(GlassData, SpeedsAndWindStandWithTheirLabels)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_TRUE(use(1, "el_TAS_GS_wind-1.png"));
	ASSERT_TRUE(use(2, "el_TAS_GS_wind-2.png"));
	ASSERT_TRUE(use(4, "el_TAS_GS_wind-4.png"));
	// The values are drawn ground speed, true airspeed, wind direction, wind speed; the arrow
	// turns with the wind, so every side of its turn is tried.
	struct { float gs, tas, dir, wind; std::vector<std::string> want; } cases[] = {
	    {139, 152, 270, 15, {"139", "152", "270", "15"}},
	    {0, 4, 39, 5, {"0", "4", "39", "5"}},  // at rest in a light wind: the leading zeros blank, the units shown
	    {461, 480, 90, 85, {"461", "480", "90", "85"}},
	    {1139, 1152, 270, 15, {"1139", "1152", "270", "15"}},  // all four places lit
	    {139, 152, 180, 15, {"139", "152", "180", "15"}},
	    {139, 152, 0, 15, {"139", "152", "0", "15"}},
	    {139, 152, 135, 15, {"139", "152", "135", "15"}},
	    {139, 152, 315, 15, {"139", "152", "315", "15"}},
	};
	for (const auto& c : cases) {
		set_speeds(c.gs, c.tas, c.dir, c.wind);
		std::vector<item> items = see(175, 16, 0, 9, {4, 4, 3, 2});
		check_reading(items, c.want, {{"GS", 0}, {"TAS", 1}}, {2, 3},
		              "GS " + std::to_string((int)c.gs) + " TAS " + std::to_string((int)c.tas) + " wind " +
		                  std::to_string((int)c.dir) + "/" + std::to_string((int)c.wind));
	}
}

// The station lines, the waypoint line and the stacked speeds and wind readouts, each at a
// known state: every value reads as drawn and stands with its name.
struct element_case {
	int kind;
	const char* pic;  // the installed pictures' name
	void (*set)();
	std::vector<std::string> want;
	std::vector<named> names;
	std::vector<int> wind;
	int cells, zero, rows;  // the glyph strip: cells across, the zero's cell, rows
	std::vector<int> places = {};
};

TEST_F(GlassData, StationWaypointAndReadoutLinesStandWithTheirLabels)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const element_case cases[] = {
	    {176, "el_DME_voradf1",
	     [] {
		     nav.EFIS_1_sel = 2, nav.nav_type[0] = 3, nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 5.37f;
		     std::strcpy(nav.nav_id[0], "PDZ");
	     },
	     {"PDZ", "005.3"}, {{"VOR1", 0}}, {}, 53, 1, 3},
	    // No station tuned: the name stands with the dashes of the missing distance.
	    {176, "el_DME_voradf1", [] { nav.EFIS_1_sel = 2, nav.nav_type[0] = 0, nav.has_dme[0] = 0, nav.nav_id[0][0] = 0; }, {"---"}, {{"DME1", 0, false}}, {}, 53, 1, 3},
	    {177, "el_DME_voradf2",
	     [] {
		     nav.EFIS_2_sel = 0, nav.has_dme[3] = 0;
		     std::strcpy(nav.nav_id[3], "RAL");
	     },
	     {"RAL", "---"}, {{"ADF2", 0}}, {}, 53, 1, 3},
	    // Arrival at 07:00 (the minutes drawn on from the hours: one time), 83.5 nm on.
	    {178, "el_DME_waypoint",
	     [] {
		     std::strcpy(nav.nav_id[4], "KSBD"), nav.dme_dist_nm[4] = 83.5f;
		     flt[0].V_msc = 167.0f / con.msctokts;
		     mnw.zulu_time = 6.5f * 3600 + 30;
	     },
	     {"KSBD", "0700", "083.5"}, {{"WPT", 0}}, {}, 53, 1, 3},
	    {587, "el_TAS_GS", [] { set_speeds(139, 152, 270, 15); }, {"152", "139"}, {{"TAS", 0}, {"GS", 1}}, {}, 16, 0, 9, {4, 4}},
	    {587, "el_TAS_GS", [] { set_speeds(1139, 1152, 270, 15); }, {"1152", "1139"}, {{"TAS", 0}, {"GS", 1}}, {}, 16, 0, 9, {4, 4}},
	    {588, "el_wind", [] { set_speeds(139, 152, 270, 15); }, {"270", "15"}, {}, {0, 1}, 16, 0, 9, {3, 2}},
	    {588, "el_wind", [] { set_speeds(0, 4, 39, 5); }, {"39", "5"}, {}, {0, 1}, 16, 0, 9, {3, 2}},
	    {588, "el_wind", [] { set_speeds(139, 152, 90, 85); }, {"90", "85"}, {}, {0, 1}, 16, 0, 9, {3, 2}},
	    {588, "el_wind", [] { set_speeds(139, 152, 135, 15); }, {"135", "15"}, {}, {0, 1}, 16, 0, 9, {3, 2}},
	    {588, "el_wind", [] { set_speeds(139, 152, 345, 15); }, {"345", "15"}, {}, {0, 1}, 16, 0, 9, {3, 2}},
	};
	for (const element_case& c : cases) {
		pics.clear();
		std::string pic = c.pic;
		ASSERT_TRUE(use(1, pic + "-1.png")) << pic;
		ASSERT_TRUE(use(4, pic + "-4.png")) << pic;
		if (c.kind == 588) {
			ASSERT_TRUE(use(2, pic + "-2.png")) << pic;
		}
		c.set();
		std::vector<item> items = see(c.kind, c.cells, c.zero, c.rows, c.places);
		check_reading(items, c.want, c.names, c.wind, pic + " " + std::to_string(c.kind));  // each case reports
	}
}

// The flap element at the airliner's size (0.6): the angle beside the bar reads as the angle,
// settled and moving (in glyphs 3 pixels wide the figures blurred past reading).
TEST_F(GlassData, FlapAngleReadsAtTheAirlinersSize)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_TRUE(use(1, "el_flap-1.png"));
	ASSERT_TRUE(use(2, "el_flap-2.png"));
	ASSERT_TRUE(use(4, "el_flap-4.png"));
	const float S = 0.6f;
	int rh = pics.at(4).h / 4;
	veh[0].flap_detents = 1, veh[0].flap_dn[1] = 40.0f;
	// The first case's zero gives the frame the figures are read in, as drawn.
	struct { float rat, rqst; const char* want; } cases[] = {
	    {0.25f, 0.25f, "10"}, {0.5f, 1.0f, "20"}, {0.75f, 0.75f, "30"}, {1.0f, 1.0f, "40"}, {0.125f, 0.5f, "5"}, {0.7f, 0.7f, "28"}};
	GR_frame f;
	for (const auto& c : cases) {
		flt[0].flap_rat = c.rat, flt[0].flap_rqst = c.rqst;
		ins_size = S;
		draw(183, [] { update_EFIS_element(); });
		ins_size = 1.0f;
		std::vector<PANEL_quad> q = layer(4);
		ASSERT_FALSE(q.empty()) << c.want;
		GR_image ink = paint(4, q);
		box b = ink_box(ink);
		ASSERT_FALSE(b.empty()) << c.want;
		int foot = (int)std::lround(q[0].y[0] - (mnw.win_y - HALF_H));
		GR_image line = GR_crop(ink, b.x0 - 3, foot, b.x1 - b.x0 + 6, (int)std::ceil(rh * S));
		// The glyphs: runs of columns with ink, each read on its own.
		std::vector<GR_image> glyphs;
		for (int x = 0, start = -1; x <= line.w; x++) {
			bool inked = x < line.w && !ink_box(GR_crop(line, x, 0, 1, line.h)).empty();
			if (inked && start < 0) start = x;
			if (!inked && start >= 0) glyphs.push_back(GR_crop(line, start - 1, 0, x - start + 2, line.h)), start = -1;
		}
		ASSERT_FALSE(glyphs.empty()) << c.want;
		if (&c == &cases[0]) {
			ASSERT_TRUE(GR_frame_of_zero(glyphs.back(), &f));
		}
		std::string read;
		for (const GR_image& g : glyphs) read += GR_read(g, f, "0123456789");
		EXPECT_EQ(read, c.want) << "flaps at " << c.rat << (c.rat != c.rqst ? ", moving" : "") << "\n" << GR_art(line);
	}
}

}  // namespace
