// Instruments draw a known value from their shipped glyph strips; the picture they make is put
// together from the recorded quads and read back with the standard font: what a person reads
// is what the instrument meant to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/HL_GRAPH.h"
#include "panel/p_clocks.h"
#include "panel/p_glass_hsi.h"
#include "panel/p_hud.h"
#include "panel/p_radios.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tests/glyphs/support/hud_layout.h"
#include "tests/panel/support/gauge_fixture.h"
#include "tools/aircraft/acf_panels.h"

namespace {

const std::string TEXT_CELLS = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
const std::string DIGIT_CELLS = "0123456789._-:  |";

// One run of glyphs drawn side by side: what the instrument meant (from the cells it chose)
// and the picture the quads make.
struct drawn_run {
	std::string meant;
	GR_image pic;
	float scale = 1;  // drawn pixels a strip pixel
	int rh = 12;      // strip rows of one glyph row, as the instrument reads the strip
};

// A drum file's columns (record r: left, right, bottom, top; at most thirteen, up to the first
// line that holds no four numbers) into drum slot k, as the spec loader reads them; false when
// the file holds none.
static bool read_drum_columns(const std::string& file, int k)
{
	std::ifstream in(file);
	std::vector<std::string> lines;
	for (std::string l; std::getline(in, l);) lines.push_back(l);
	int r = 0;
	for (; r < 13 && (size_t)r + 3 < lines.size(); r++) {
		std::istringstream rec(lines[(size_t)r + 3]);
		float c[4];
		if (!(rec >> c[0] >> c[1] >> c[2] >> c[3])) break;
		s_lft_scroll[k][r] = c[0], s_rgt_scroll[k][r] = c[1], t_bot_scroll[k][r] = c[2], t_top_scroll[k][r] = c[3];
	}
	return r > 0;
}

class Readouts : public GaugeTest {
protected:
	GR_image strip;
	// Gives layer `l` of the slot the size of the shipped picture, which becomes its strip.
	bool use(int l, const std::string& rel)
	{
		if (!GR_load(cockpit() + rel, &strip)) return false;
		size(l, (float)strip.w, (float)strip.h, (float)GR_texture_side(strip.w), (float)GR_texture_side(strip.h));
		return true;
	}
	// The quads of layer `l` grouped in runs: each quad starting where the last one ended.
	std::vector<drawn_run> runs(int l, const std::string& cells, int across) { return runs_of(layer(l), cells, across); }
	// A scissor box in window pixels.
	struct clip_box {
		float x0, y0, x1, y1;
	};
	// The quads of texture `tex` the recorded clips leave whole, and every one they leave any of,
	// with the box it was cut to (the clips are slot units about the slot origin, scale 1 here).
	void visible_quads(int tex, const std::vector<PANEL_clip_mark>& clips, std::vector<PANEL_quad>* whole,
	                   std::vector<std::pair<PANEL_quad, clip_box>>* shown) const
	{
		for (size_t i = 0; i < quads.size(); i++) {
			if (quads[i].tex != tex) continue;
			clip_box b = {-1e9f, -1e9f, 1e9f, 1e9f};
			for (const PANEL_clip_mark& m : clips)
				if (m.at <= i) b = m.end ? clip_box{-1e9f, -1e9f, 1e9f, 1e9f}
				                         : clip_box{mnw.win_x + m.x, mnw.win_y + m.y, mnw.win_x + m.x + m.dx,
				                                    mnw.win_y + m.y + m.dy};
			const PANEL_quad& q = quads[i];
			float x0 = std::min(q.x[0], q.x[2]), x1 = std::max(q.x[0], q.x[2]);
			float y0 = std::min(q.y[0], q.y[1]), y1 = std::max(q.y[0], q.y[1]);
			if (x1 <= b.x0 || x0 >= b.x1 || y1 <= b.y0 || y0 >= b.y1) continue;
			shown->push_back({q, b});
			if (x0 >= b.x0 && x1 <= b.x1 && y0 >= b.y0 && y1 <= b.y1) whole->push_back(q);
		}
	}
	std::vector<drawn_run> runs_of(const std::vector<PANEL_quad>& q, const std::string& cells, int across)
	{
		std::vector<drawn_run> out;
		std::vector<PANEL_quad> run;
		auto flush = [&]() {
			if (!run.empty()) out.push_back(picture(run, cells, across));
			run.clear();
		};
		for (const PANEL_quad& g : q) {
			if (!run.empty()) {
				const PANEL_quad& p = run.back();
				if (std::fabs(g.x[0] - p.x[2]) > 0.5f || std::fabs(g.y[0] - p.y[0]) > 0.5f) flush();
			}
			run.push_back(g);
		}
		flush();
		return out;
	}
	// The run's picture: each window pixel inside a quad shows the strip where the quad's
	// texture coordinates put it, blended between texels as the textures are drawn.
	drawn_run picture(const std::vector<PANEL_quad>& run, const std::string& cells, int across)
	{
		drawn_run r;
		float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
		for (const PANEL_quad& g : run) {
			x0 = std::min(x0, g.x[0]), x1 = std::max(x1, g.x[2]);
			y0 = std::min(y0, g.y[0]), y1 = std::max(y1, g.y[1]);
			int c = probe_cell(g, (float)across);
			r.meant += c >= 0 && c < (int)cells.size() ? cells[(size_t)c] : '?';
		}
		int W = (int)std::lround(x1 - x0) + 4, H = (int)std::lround(y1 - y0);
		r.pic = GR_blank(W, H);
		float tw = ren.tex_dx_tot[run[0].tex], th = ren.tex_dy_tot[run[0].tex];
		for (const PANEL_quad& g : run) {
			float gw = g.x[2] - g.x[0], gh = g.y[1] - g.y[0];
			r.rh = (int)std::lround((g.t[1] - g.t[0]) * th);
			r.scale = r.rh > 0 ? gh / (float)r.rh : 1;
			for (int y = 0; y < H; y++)
				for (int x = 0; x < W; x++) {
					float px = x0 - 2 + x + 0.5f, py = y0 + y + 0.5f;
					if (px < g.x[0] || px >= g.x[2] || py < g.y[0] || py >= g.y[1]) continue;
					float s = g.s[0] + (px - g.x[0]) / gw * (g.s[2] - g.s[0]);
					float t = g.t[0] + (py - g.y[0]) / gh * (g.t[1] - g.t[0]);
					r.pic.px(x, y) = std::max(r.pic.at(x, y), texel(s * tw - 0.5f, t * th - 0.5f));
				}
		}
		return r;
	}
	// Quads of the strip painted into a window box from (x0, y0), w x h pixels, as `picture` does.
	GR_image paint(const std::vector<PANEL_quad>& qs, float x0, float y0, int w, int h) const
	{
		GR_image pic = GR_blank(w, h);
		for (const PANEL_quad& g : qs) {
			float tw = ren.tex_dx_tot[g.tex], th = ren.tex_dy_tot[g.tex];
			float gw = g.x[2] - g.x[0], gh = g.y[1] - g.y[0];
			for (int y = 0; y < h; y++)
				for (int x = 0; x < w; x++) {
					float px = x0 + x + 0.5f, py = y0 + y + 0.5f;
					if (px < g.x[0] || px >= g.x[2] || py < g.y[0] || py >= g.y[1]) continue;
					float s = g.s[0] + (px - g.x[0]) / gw * (g.s[2] - g.s[0]);
					float t = g.t[0] + (py - g.y[0]) / gh * (g.t[1] - g.t[0]);
					pic.px(x, y) = std::max(pic.at(x, y), texel(s * tw - 0.5f, t * th - 0.5f));
				}
		}
		return pic;
	}
	// As `paint`, for quads turned about their anchor as a dial's ticks are: corner 0 is the
	// quad's origin, corner 3 lies along its texture's s and corner 1 along its t.
	GR_image paint_turned(const std::vector<PANEL_quad>& qs, float x0, float y0, int w, int h) const
	{
		GR_image pic = GR_blank(w, h);
		for (const PANEL_quad& g : qs) {
			float tw = ren.tex_dx_tot[g.tex], th = ren.tex_dy_tot[g.tex];
			float ax = g.x[3] - g.x[0], ay = g.y[3] - g.y[0], bx = g.x[1] - g.x[0], by = g.y[1] - g.y[0];
			float det = ax * by - ay * bx;
			if (std::fabs(det) < 1e-6f) continue;
			for (int y = 0; y < h; y++)
				for (int x = 0; x < w; x++) {
					float dx = x0 + x + 0.5f - g.x[0], dy = y0 + y + 0.5f - g.y[0];
					float a = (dx * by - dy * bx) / det, b = (ax * dy - ay * dx) / det;
					if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
					float s = g.s[0] + a * (g.s[3] - g.s[0]), t = g.t[0] + b * (g.t[1] - g.t[0]);
					pic.px(x, y) = std::max(pic.at(x, y), texel(s * tw - 0.5f, t * th - 0.5f));
				}
		}
		return pic;
	}
	float texel(float u, float v) const
	{
		int i = (int)std::floor(u), j = (int)std::floor(v);
		float fu = u - i, fv = v - j;
		return (1 - fv) * ((1 - fu) * strip.at(i, j) + fu * strip.at(i + 1, j)) +
		       fv * ((1 - fu) * strip.at(i, j + 1) + fu * strip.at(i + 1, j + 1));
	}
	// The frame of the strip's zero at the drawn size: cell `zero` of row 0, `cw` x `rh`.
	GR_frame frame(int zero, int cw, int rh, float scale) const
	{
		GR_frame f;
		GR_frame_of_zero(GR_scaled(GR_crop(strip, zero * cw, 0, cw, rh), scale), &f);
		return f;
	}
	// Every run reads as what it meant; the runs' texts, blanks dropped, joined by '/'.
	std::string read_runs(const std::vector<drawn_run>& rs, const GR_frame& f, const std::string& candidates,
	                      std::string* meant)
	{
		std::string read;
		meant->clear();
		for (const drawn_run& r : rs) {
			std::string m;
			for (char c : r.meant)
				if (c != ' ') m += c;
			if (m.empty() || m == "_") continue;  // nothing drawn, or the cursor mark alone
			*meant += (meant->empty() ? "" : "/") + m;
			read += (read.empty() ? "" : "/") + GR_read_line(r.pic, f, candidates);
		}
		return read;
	}
};

TEST_F(Readouts, DmeHeadShowsTheDistanceItWasGiven)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_TRUE(use(4, "radios/DME/DME_n12_GA-4.png"));
	RADIO_reset_memory();
	for (int& p : nav.power) p = 1;
	struct { float dist, speed; const char* want; } cases[] = {
	    {2.958f, 120, "2.9/120/0"}, {69.65f, 486, "69.6/486/0"}, {13.5f, 375, "13.5/375/0"},  // no time yet: 0 min
	};
	for (auto c : cases) {
		nav.has_dme[0] = 1, nav.dme_dist_nm[0] = c.dist, nav.dme_sped[0] = c.speed, nav.dme_time[0] = 0;
		nav.DME_mode = 0, nav.DME_01 = 0;
		draw(237, [] { update_NAV_COM_ADF(nav.DME_01, 0, 0, 0, 1, 0); });
		std::vector<drawn_run> rs = runs(4, DIGIT_CELLS, 16);
		ASSERT_FALSE(rs.empty());
		std::string meant, read = read_runs(rs, frame(0, strip.w / 16, rs[0].rh, rs[0].scale), "0123456789.-", &meant);
		EXPECT_EQ(meant, c.want);
		EXPECT_EQ(read, meant) << "distance " << c.dist;
	}
}

TEST_F(Readouts, GpsHeadShowsItsCourseDistanceSpeedAndTime)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_TRUE(use(4, "radios/GPS FMS/GPS_GA-4.png"));
	stg.avionics = 1;
	for (int& p : nav.power) p = 1;
	nav.gps_use_index = -1;
	struct { float dist, kts; } cases[] = {{1665.0f, 100.0f}, {789.6f, 354.0f}};
	for (auto c : cases) {
		nav.dme_dist_nm[4] = c.dist;
		flt[0].V_msc = c.kts / con.msctokts;
		draw(232, [] { update_GPS(0); });
		std::vector<drawn_run> rs = runs(4, TEXT_CELLS, 53);
		ASSERT_FALSE(rs.empty());
		std::string meant, read = read_runs(rs, frame(1, strip.w / 53, rs[0].rh, rs[0].scale),
		                                    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.-_|", &meant);
		EXPECT_NE(meant.find("MIN"), std::string::npos) << meant;
		EXPECT_EQ(read, meant) << "distance " << c.dist;
	}
}

// One HUD tape (555 speed, 556 altitude) drawn through the HUD's code at `value` with its
// installed pictures and spec-file scale, in the slot at (x, 384) of size `size`: the quads of
// its glyph strip the recorded clips leave whole, and every one they show any of.
struct hud_tape_case {
	int kind;
	const char* pic;
	float value;
	int tape;
	float x, size;
};

class HudTapes : public Readouts {
protected:
	void draw_tape(const hud_tape_case& c, std::vector<PANEL_quad>* whole,
	               std::vector<std::pair<PANEL_quad, clip_box>>* shown)
	{
		hud_in_view();
		std::string base = std::string(c.pic).substr(0, std::string(c.pic).size() - 6);
		ASSERT_NO_FATAL_FAILURE(read_tape_spec(base, c.tape));
		ASSERT_TRUE(use(4, c.pic)) << c.pic;
		GR_image tape;
		ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &tape));
		size(3, (float)tape.w, (float)tape.h, (float)GR_texture_side(tape.w), (float)GR_texture_side(tape.h));
		flt[0].v_ind_kts = c.value;
		veh[0].asi_is_kts = 1;
		flt[0].h_ind_ft = c.value;
		veh[0].ins_type[3] = c.kind;
		veh[0].ins_x[3] = c.x, veh[0].ins_y[3] = 384.0f, veh[0].ins_size[3] = c.size;
		// Deployed in one frame, then drawn.
		float p = mnw.prd_FM;
		mnw.prd_FM = 1.0f;
		std::vector<PANEL_clip_mark> clips;
		PANEL_clip_recorder = &clips;
		for (int i = 0; i < 2; i++) {
			quads.clear();
			clips.clear();
			mnw.totl_time += 1.0f;
			HUD_reg_plot(3);
		}
		PANEL_clip_recorder = nullptr;
		mnw.prd_FM = p;
		visible_quads(probe_tex(4), clips, whole, shown);
		clips_of_last_draw = clips;
	}
	std::vector<PANEL_clip_mark> clips_of_last_draw;
};

TEST_F(HudTapes, HudTapesShowTheirLabels)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	hud_tape_case cases[] = {
	    {555, "HUD/HUD_airspeed-4.png", 143.0f, 13, 512, 1},
	    {556, "HUD/HUD_altitude-4.png", 4480.0f, 12, 512, 1},
	};
	for (auto c : cases) {
		// What the scissors let through: labels cut by a window's edge are not whole labels to
		// read, but what shows of them must still keep out of the drum box.
		std::vector<PANEL_quad> whole;
		std::vector<std::pair<PANEL_quad, clip_box>> shown;
		ASSERT_NO_FATAL_FAILURE(draw_tape(c, &whole, &shown));
		ASSERT_FALSE(layer(3).empty()) << c.pic;
		const PANEL_quad& box = layer(3)[0];
		for (const auto& q : shown) {
			if (probe_cell(q.first, 16.0f) == 15) continue;  // the ticks pass behind the box
			float x0 = std::max(q.first.x[0], q.second.x0), x1 = std::min(q.first.x[2], q.second.x1);
			float y0 = std::max(q.first.y[0], q.second.y0), y1 = std::min(q.first.y[1], q.second.y1);
			bool in_box = x0 < box.x[2] && x1 > box.x[0] && y0 < box.y[1] && y1 > box.y[0];
			EXPECT_FALSE(in_box) << c.pic << ": a label's digit (" << x0 << ".." << x1 << ", " << y0 << ".." << y1
			                     << ") stands in the drum box over the drum's digits";
		}
		std::vector<drawn_run> rs = runs_of(whole, DIGIT_CELLS, 16);
		ASSERT_FALSE(rs.empty()) << c.pic;
		std::string meant, read = read_runs(rs, frame(0, strip.w / 16, rs[0].rh, rs[0].scale), "0123456789.-", &meant);
		EXPECT_FALSE(meant.empty()) << c.pic;
		EXPECT_EQ(read, meant) << c.pic;
	}
}

// The airliner shows its tapes at 0.7 of their strips' size, where a glyph's one-pixel strokes
// blur over two pixels: a stroke through the zero's middle became a bar, and "1500" read "1508".
// Every zero of every label keeps its hole open: the pixels about the centre of its ink stay
// dark, as the tape scrolls through the pixel grid.
TEST_F(HudTapes, LabelZerosStayOpenAtTheAirlinersSize)
{
	std::vector<hud_tape_case> cases;
	for (float v : {1200.0f, 1231.0f, 1267.0f, 4480.0f, 10515.0f})  // the reference view at 1,200 ft
		cases.push_back({556, "HUD/HUD_altitude-4.png", v, 12, 612, 0.7f});
	for (float v : {140.0f, 143.3f, 96.7f, 251.0f})
		cases.push_back({555, "HUD/HUD_airspeed-4.png", v, 13, 412, 0.7f});
	for (const hud_tape_case& c : cases) {
		std::vector<PANEL_quad> whole;
		std::vector<std::pair<PANEL_quad, clip_box>> shown;
		ASSERT_NO_FATAL_FAILURE(draw_tape(c, &whole, &shown));
		int zeros = 0;
		for (const PANEL_quad& q : whole) {
			if (probe_cell(q, 16.0f) != 0) continue;
			zeros++;
			float x0 = std::floor(q.x[0]) - 1, y0 = std::floor(q.y[0]) - 1;
			int w = (int)std::ceil(q.x[2] - x0) + 2, h = (int)std::ceil(q.y[1] - y0) + 2;
			GR_image z = paint({q}, x0, y0, w, h);
			// The ink's box and its centre.
			int bx0 = w, bx1 = -1, by0 = h, by1 = -1;
			for (int y = 0; y < h; y++)
				for (int x = 0; x < w; x++)
					if (z.at(x, y) >= 0.25f)
						bx0 = std::min(bx0, x), bx1 = std::max(bx1, x), by0 = std::min(by0, y), by1 = std::max(by1, y);
			ASSERT_GE(bx1, bx0) << c.pic << " at " << c.value << ": a zero without ink";
			float cx = 0.5f * (bx0 + bx1), cy = 0.5f * (by0 + by1);
			float middle = 0;
			for (int y = by0; y <= by1; y++)
				for (int x = bx0; x <= bx1; x++)
					if (std::fabs(x - cx) <= 0.5f && std::fabs(y - cy) <= 0.5f) middle = std::max(middle, z.at(x, y));
			EXPECT_LT(middle, 0.3f) << c.pic << " at " << c.value << ": the zero at window (" << q.x[0] << ", "
			                        << q.y[0] << ") has ink " << middle << " in its middle and reads as an eight";
		}
		EXPECT_GT(zeros, 0) << c.pic << " at " << c.value;
	}
}

// The altitude tape's ground marker stands where the ground is on the tape, AGL below the
// altitude, in whichever part of the tape shows that place, and nowhere else.
TEST_F(HudTapes, GroundMarkerStandsAtTheGroundsPlace)
{
	GR_image bugs;
	ASSERT_TRUE(GR_load(cockpit() + "HUD/HUD_altitude-2.png", &bugs));
	size(2, (float)bugs.w, (float)bugs.h, (float)GR_texture_side(bugs.w), (float)GR_texture_side(bugs.h));
	// On the ground (in the band the drum box leaves out), below the box, near the tape's foot, off it.
	for (float agl : {0.0f, 200.0f, 500.0f, 2000.0f}) {
		for (float size : {1.0f, 0.7f}) {
			flt[0].y_agl_mtr = agl / con.mtrstoft;
			nav.alt_hold_ft_dial = -1e6f;  // the altitude bug far off the tape
			std::vector<PANEL_quad> whole;
			std::vector<std::pair<PANEL_quad, clip_box>> shown;
			ASSERT_NO_FATAL_FAILURE(draw_tape({556, "HUD/HUD_altitude-4.png", 1200.0f, 12, 612, size}, &whole, &shown));
			// The marker quads of layer 2 (cell 3 of 6) with the part of them the scissors show.
			std::vector<std::pair<PANEL_quad, clip_box>> marks;
			whole.clear();
			visible_quads(probe_tex(2), clips_of_last_draw, &whole, &marks);
			float want = 384.0f - agl * scale_scroll[12] * size;  // the ground's place in the window
			float half = ren.tex_dx_tot[probe_tex(3)] * size, gap = 0.5f * ren.tex_dy_vis[probe_tex(3)] * size;
			bool on_tape = std::fabs(want - 384.0f) > gap && std::fabs(want - 384.0f) < half;
			int seen = 0;
			for (const auto& m : marks) {
				if (probe_cell(m.first, 6.0f) != 3) continue;
				float y = 0.5f * (m.first.y[0] + m.first.y[1]);
				EXPECT_NEAR(y, want, 0.5f) << "AGL " << agl << " ft, size " << size << ": a ground marker at window y " << y;
				seen++;
			}
			EXPECT_EQ(seen, on_tape ? 1 : 0) << "AGL " << agl << " ft, size " << size;
		}
	}
}

// The rolling drum of each tape stands inside the box drawn round it: every drum column
// between the box frame's inner edges, at the size of the test view and the airliner's.
TEST_F(HudTapes, DrumsStandInsideTheirBoxes)
{
	hud_tape_case cases[] = {
	    {555, "HUD/HUD_airspeed-4.png", 143.0f, 13, 512, 1},
	    {556, "HUD/HUD_altitude-4.png", 4480.0f, 12, 512, 1},
	    {555, "HUD/HUD_airspeed-4.png", 140.0f, 13, 412, 0.7f},
	    {556, "HUD/HUD_altitude-4.png", 1200.0f, 12, 612, 0.7f},
	};
	for (auto c : cases) {
		std::string base = std::string(c.pic).substr(0, std::string(c.pic).size() - 6);
		GR_image drum, box;
		ASSERT_TRUE(GR_load(cockpit() + base + "-1.png", &drum));
		ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &box));
		size(1, (float)drum.w, (float)drum.h, (float)GR_texture_side(drum.w), (float)GR_texture_side(drum.h));
		std::vector<PANEL_quad> whole;
		std::vector<std::pair<PANEL_quad, clip_box>> shown;
		ASSERT_NO_FATAL_FAILURE(draw_tape(c, &whole, &shown));
		ASSERT_FALSE(layer(3).empty()) << c.pic;
		ASSERT_FALSE(layer(1).empty()) << c.pic;
		// The frame's inner edges: the clear run between its two sides along the middle row.
		int mid = box.h / 2, left = 0, right = box.w - 1;
		while (left < box.w && box.at(left, mid) < 0.5f) left++;
		while (left < box.w && box.at(left, mid) >= 0.5f) left++;
		while (right >= 0 && box.at(right, mid) < 0.5f) right--;
		while (right >= 0 && box.at(right, mid) >= 0.5f) right--;
		ASSERT_LT(left, right) << c.pic << ": a box picture without two sides";
		const PANEL_quad& b = layer(3)[0];
		float px = (b.x[2] - b.x[0]) / (float)box.w;
		float in0 = b.x[0] + (float)left * px, in1 = b.x[0] + (float)(right + 1) * px;
		for (const PANEL_quad& q : layer(1)) {
			float x0 = std::min(q.x[0], q.x[2]), x1 = std::max(q.x[0], q.x[2]);
			EXPECT_TRUE(x0 >= in0 - 0.01f && x1 <= in1 + 0.01f)
			    << c.pic << " at size " << c.size << ": a drum column at " << x0 << ".." << x1
			    << " outside the box's window " << in0 << ".." << in1;
		}
	}
}

// The altitude drums count tens of feet (1,200 ft rolls "0120"): the box prints the units'
// zero after the last drum, so the readout reads as feet. It must stand right of the drums
// and read as a zero at full size and at the airliner's 0.7, where a slashed zero reads 8.
TEST_F(HudTapes, AltitudeBoxPrintsTheUnitsZeroAfterItsDrums)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image box;
	ASSERT_TRUE(GR_load(cockpit() + "HUD/HUD_altitude-3.png", &box));
	// The frame's inner window, as in the drum test: 3 px of frame on every side.
	const int x0 = 4, y0 = 3, w = 97 - 4, h = 17 - 3;
	GR_image inner = GR_crop(box, x0, y0, w, h);
	int first = -1;
	for (int x = 0; x < inner.w && first < 0; x++)
		for (int y = 0; y < inner.h; y++)
			if (inner.at(x, y) >= 0.5f) {
				first = x;
				break;
			}
	ASSERT_GE(first, 0) << "the altitude box prints no units digit";
	// The box picture is centred on the slot; the drums (four columns of 10 centred 40 left)
	// end 20 left of it, at picture column 64 - 20.
	EXPECT_GE(x0 + first, 64 - 20) << "the printed zero stands over the drums";
	for (float scale : {1.0f, 0.7f}) {
		GR_image glyph = GR_scaled(inner, scale);
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(glyph, &f)) << scale;
		EXPECT_EQ(GR_read_line(glyph, f, "0123456789"), "0") << "at size " << scale;
	}
}

// The heading scale on the horizon: every mark's tick is drawn where its label stands, so the
// tick's ink must keep a blank pixel between it and the label's digits ("-7" and a struck "1"
// otherwise), and each label reads as its heading.
TEST_F(Readouts, HudHeadingScaleTicksKeepClearOfTheirLabels)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	hud_in_view();
	mnw.x_off = 0.0f;
	mnw.look_down_deg_act = 0.0f;
	for (int l = 1; l <= 3; l++) {
		GR_image pic;
		ASSERT_TRUE(GR_load(cockpit() + "HUD/HUD_horizon-" + std::to_string(l) + ".png", &pic));
		size(l, (float)pic.w, (float)pic.h, (float)GR_texture_side(pic.w), (float)GR_texture_side(pic.h));
	}
	ASSERT_TRUE(use(4, "HUD/HUD_horizon-4.png"));
	veh[0].ins_type[3] = 554;
	veh[0].ins_x[3] = 512.0f, veh[0].ins_y[3] = 384.0f, veh[0].ins_size[3] = 1.0f;
	flt[0].fail_stat[2] = 0;
	for (float heading : {90.0f, 103.0f, 355.0f}) {
		for (int g = 0; g < 2; g++) flt[0].the_ind[g] = 0, flt[0].psi_ind_mag[g] = heading, flt[0].phi_ind[g] = 0;
		flt[0].cos_phi = 1, flt[0].sin_phi = 0;
		quads.clear();
		HUD_reg_plot(3);
		// The marks inside the symbology's clip window (layer 3, 240 wide about the slot origin).
		std::vector<PANEL_quad> labels, ticks, shown;
		for (const PANEL_quad& q : layer(4))
			if (q.x[2] > 512.0f - 120.0f && q.x[0] < 512.0f + 120.0f) shown.push_back(q);
		for (const PANEL_quad& q : shown) (probe_cell(q, 16.0f) == 15 ? ticks : labels).push_back(q);
		ASSERT_FALSE(labels.empty()) << heading;
		ASSERT_FALSE(ticks.empty()) << heading;
		float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
		for (const PANEL_quad& q : shown)
			x0 = std::min(x0, q.x[0]), x1 = std::max(x1, q.x[2]), y0 = std::min(y0, q.y[0]), y1 = std::max(y1, q.y[1]);
		int w = (int)std::lround(x1 - x0) + 2, h = (int)std::lround(y1 - y0) + 2;
		GR_image digits = paint(labels, x0 - 1, y0 - 1, w, h), marks = paint(ticks, x0 - 1, y0 - 1, w, h);
		int touching = 0, first_x = -1;
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++) {
				if (marks.at(x, y) < 0.25f) continue;
				bool near = false;
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) near = near || digits.at(x + dx, y + dy) >= 0.25f;
				if (near && first_x < 0) first_x = x;
				touching += near;
			}
		EXPECT_EQ(touching, 0) << "heading " << heading << ": tick pixels touching a label, first at window x "
		                       << x0 - 1 + first_x;
		std::vector<drawn_run> rs = runs_of(labels, DIGIT_CELLS, 16);
		ASSERT_FALSE(rs.empty());
		std::string meant, read = read_runs(rs, frame(0, strip.w / 16, rs[0].rh, rs[0].scale), "0123456789", &meant);
		EXPECT_EQ(read, meant) << "heading " << heading;
	}
}

// The systems display's engine dials: each dial's scale numerals and its rolling counter, drawn
// through the dial's code from the installed pictures. No numeral's ink may stand on the
// counter's window, and every numeral reads as the value it marks.
TEST_F(Readouts, EngineDialNumeralsKeepClearOfTheirCounters)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	// Their ticks also keep off the numerals (a tick after "100" reads as a point).
	struct { int kind; const char* dir, *name, *spec; float value; const char* want, *counter; bool ticks; } cases[] = {
	    {198, "ECAM/mode ENG/engine round/", "ECAM_rnd_n1", "ECAM_rnd_n1", 19.0f, "0/20/40/60/80/100", "019", true},
	    {205, "ECAM/mode ENG/engine round/", "ECAM_rnd_egt", "ECAM_rnd_EGT", 350.0f, "0/5/10/15", "0350", true},
	    {302, "engine/engine round dig/", "engine_dig_N1", "engine_dig_n1", 19.0f, "0/20/40/60/80/100", "019", true},
	    {540, "engine/engine round dig/", "engine_dig_EGT", "engine_dig_EGT", 350.0f, "0/5/10/15", "0350", true},
	};
	for (auto c : cases) {
		const std::string dir = c.dir;
		for (int l : {1, 3}) {
			GR_image pic;
			ASSERT_TRUE(GR_load(cockpit() + dir + c.name + "-" + std::to_string(l) + ".png", &pic)) << c.name;
			size(l, (float)pic.w, (float)pic.h, (float)GR_texture_side(pic.w), (float)GR_texture_side(pic.h));
		}
		ASSERT_TRUE(use(4, dir + c.name + "-4.png")) << c.name;
		std::ifstream in(cockpit() + dir + c.spec + ".txt");
		std::vector<std::string> lines;
		for (std::string l; std::getline(in, l);) lines.push_back(l);
		ASSERT_GE(lines.size(), 5u) << c.spec;
		std::istringstream(lines[3]) >> cus_dat_1[c.kind] >> cus_dat_2[c.kind];
		std::istringstream(lines[4]) >> cus_dat_3[c.kind] >> cus_dat_4[c.kind];
		veh[0].max_EGT = 1500.0f;
		flt[0].ENGN_N1_[0] = c.value;
		flt[0].ENGN_EGT[0] = c.value;
		nav.mode_ecam = 0;
		draw(c.kind, [] { update_eng_asi(0, 0); });
		ASSERT_FALSE(layer(3).empty()) << c.name << ": no counter window";
		const PANEL_quad& w = layer(3)[0];
		float wx0 = std::min(w.x[0], w.x[2]), wx1 = std::max(w.x[0], w.x[2]);
		float wy0 = std::min(w.y[0], w.y[1]), wy1 = std::max(w.y[0], w.y[1]);
		std::vector<PANEL_quad> numerals;
		for (const PANEL_quad& q : layer(4))
			if (probe_cell(q, 16.0f) != 15) numerals.push_back(q);
		ASSERT_FALSE(numerals.empty()) << c.name;
		for (const PANEL_quad& q : numerals) {
			float x0 = std::floor(std::min(q.x[0], q.x[2])), y0 = std::floor(std::min(q.y[0], q.y[1]));
			int pw = (int)std::ceil(std::fabs(q.x[2] - q.x[0])) + 2, ph = (int)std::ceil(std::fabs(q.y[1] - q.y[0])) + 2;
			GR_image g = paint({q}, x0, y0, pw, ph);
			for (int y = 0; y < ph; y++)
				for (int x = 0; x < pw; x++) {
					if (g.at(x, y) < 0.25f) continue;
					float px = x0 + x + 0.5f, py = y0 + y + 0.5f;
					bool on = px > wx0 && px < wx1 && py > wy0 && py < wy1;
					EXPECT_FALSE(on) << c.name << ": numeral ink at (" << px - mnw.win_x << ", " << py - mnw.win_y
					                 << ") on the counter's window " << wx0 - mnw.win_x << ".." << wx1 - mnw.win_x
					                 << " x " << wy0 - mnw.win_y << ".." << wy1 - mnw.win_y;
					if (on) goto next_numeral;
				}
		next_numeral:;
		}
		// Nor may a tick touch a numeral's ink (a struck "100" reads "10" and a mark).
		std::vector<PANEL_quad> ticks;
		for (const PANEL_quad& q : layer(4))
			if (probe_cell(q, 16.0f) == 15) ticks.push_back(q);
		float ox = mnw.win_x - 40, oy = mnw.win_y - 40;
		GR_image digits = paint(numerals, ox, oy, 80, 80), marks = paint_turned(ticks, ox, oy, 80, 80);
		for (int y = 0; y < 80; y++)
			for (int x = 0; x < 80; x++) {
				if (marks.at(x, y) < 0.25f) continue;
				bool near = false;
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) near = near || digits.at(x + dx, y + dy) >= 0.25f;
				EXPECT_FALSE(near && c.ticks) << c.name << ": tick ink at (" << x - 40 << ", " << y - 40 << ") touches a numeral";
			}
		std::vector<drawn_run> rs = runs_of(numerals, DIGIT_CELLS, 16);
		std::string meant, read = read_runs(rs, frame(0, strip.w / 16, rs[0].rh, rs[0].scale), "0123456789.", &meant);
		EXPECT_EQ(meant, c.want) << c.name;
		EXPECT_EQ(read, meant) << c.name;
		// The counter's drums, one run of columns, each showing its digit whole in the window.
		ASSERT_TRUE(use(1, dir + c.name + "-1.png"));
		std::vector<drawn_run> drums = runs(1, "", 14);
		ASSERT_EQ(drums.size(), 1u) << c.name;
		GR_frame f;
		int cw = strip.w / (int)std::string(c.counter).size();
		ASSERT_TRUE(GR_frame_of_zero(GR_scaled(GR_crop(strip, 0, 16, cw, 16), drums[0].scale), &f));
		f.base = 0.5f * (float)drums[0].pic.h - 4.0f * drums[0].scale;  // the glyph on row 4 of its cell
		EXPECT_EQ(GR_read_line(drums[0].pic, f, "0123456789"), c.counter) << c.name;
	}
}

// The scale of an engine dial drawn through `update_eng_asi` at `size` with its installed
// glyph strip and spec file: the box of each numeral's ink (pixels above a quarter ink, window
// pixels, y up) and the widest blank run of columns between the digits inside a numeral.
struct ink_box {
	int x0, y0, x1, y1;  // first and one past the last inked column and row
	std::string text;
	GR_image pic;  // its ink with a blank pixel round it
};

class DialScales : public Readouts {
protected:
	// Ranges like the shipped aircraft's engines: a piston trainer's 2,700 rpm redline and 30 in
	// of manifold pressure, a jet's pressure ratio and temperatures. (The fuel flow dials take
	// their range from the engines' thrust and burn, and are not among these.)
	static void shipped_engine_ranges()
	{
		veh_struct& v = veh[0];
		v.RSC_redline_ENGN = v.RSC_redline_PROP = 2700.0f / con.rsctorpm;
		v.MP_max = 29.92f;
		v.EPR_max = 1.6f;
		v.max_EGT = 1500.0f, v.max_ITT = 900.0f, v.max_CHT = 500.0f, v.max_OILP = 100.0f, v.max_OILT = 250.0f;
	}
	bool draw_dial(int kind, const std::string& dir, const std::string& pic, const std::string& spec, float sz,
	               std::vector<ink_box>* boxes, int* letter_gap)
	{
		if (!use(4, dir + pic + "-4.png")) return false;
		std::ifstream in(cockpit() + dir + spec + ".txt");
		std::vector<std::string> lines;
		for (std::string l; std::getline(in, l);) lines.push_back(l);
		if (lines.size() < 5) return false;
		std::istringstream(lines[3]) >> cus_dat_1[kind] >> cus_dat_2[kind];
		std::istringstream(lines[4]) >> cus_dat_3[kind] >> cus_dat_4[kind];
		ins_size = sz;
		nav.mode_ecam = 0;
		draw(kind, [] { update_eng_asi(0, 0); });
		ins_size = 1.0f;
		// The numerals' quads in drawn order, cut into numerals where a quad does not continue
		// the last one's line; a lone point belongs to the numeral before it.
		std::vector<std::vector<PANEL_quad>> nums;
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 16.0f);
			if (cell == 15) continue;
			bool joins = false;
			if (!nums.empty()) {
				const PANEL_quad& p = nums.back().back();
				joins = cell == 10 || (std::fabs(q.x[0] - p.x[2]) < 0.5f && std::fabs(q.y[0] - p.y[0]) < 0.5f);
			}
			if (!joins) nums.emplace_back();
			nums.back().push_back(q);
		}
		const int R = 96;
		float ox = mnw.win_x - R / 2, oy = mnw.win_y - R / 2;
		*letter_gap = 0;
		boxes->clear();
		for (const std::vector<PANEL_quad>& n : nums) {
			GR_image g = paint(n, ox, oy, R, R);
			ink_box b = {R, R, -1, -1, ""};
			for (const PANEL_quad& q : n) {
				int c = probe_cell(q, 16.0f);
				b.text += c <= 9 ? (char)('0' + c) : c == 10 ? '.' : '?';
			}
			std::vector<bool> col(R, false);
			for (int y = 0; y < R; y++)
				for (int x = 0; x < R; x++)
					if (g.at(x, y) > 0.25f) {
						b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
						b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y + 1);
						col[(size_t)x] = true;
					}
			if (b.x1 < 0) continue;
			b.pic = GR_crop(g, b.x0 - 1, b.y0 - 1, b.x1 - b.x0 + 2, b.y1 - b.y0 + 2);
			for (int x = b.x0, run = 0; x < b.x1; x++) {
				run = col[(size_t)x] ? 0 : run + 1;
				*letter_gap = std::max(*letter_gap, run);
			}
			b.x0 -= R / 2, b.x1 -= R / 2, b.y0 -= R / 2, b.y1 -= R / 2;
			boxes->push_back(b);
		}
		return true;
	}
};

// Two numerals of a dial must stand apart by a gap a reader takes for a word break, at the
// size the panels draw the dial: three blank pixels more than the gap between the digits of a
// numeral. At a narrower gap the N1 dial's "40" and "60" read as "4060".
TEST_F(DialScales, NeighbouringNumeralsStandApartAtThePanelsSize)
{
	const int WORD = 3;  // blank pixels a word break needs beyond the gap inside a numeral
	struct { int kind; const char* dir, *pic, *spec; } dials[] = {
	    // The systems display's engine page.
	    {196, "ECAM/mode ENG/engine round/", "ECAM_rnd_RPM_prop", "ECAM_rnd_RPM_prop"},
	    {197, "ECAM/mode ENG/engine round/", "ECAM_rnd_RPM_engine", "ECAM_rnd_RPM_engine"},
	    {198, "ECAM/mode ENG/engine round/", "ECAM_rnd_n1", "ECAM_rnd_n1"},
	    {199, "ECAM/mode ENG/engine round/", "ECAM_rnd_n2", "ECAM_rnd_n2"},
	    {200, "ECAM/mode ENG/engine round/", "ECAM_rnd_mp", "ECAM_rnd_mp"},
	    {201, "ECAM/mode ENG/engine round/", "ECAM_rnd_epr", "ECAM_rnd_epr"},
	    {202, "ECAM/mode ENG/engine round/", "ECAM_rnd_trq", "ECAM_rnd_trq"},
	    {204, "ECAM/mode ENG/engine round/", "ECAM_rnd_itt", "ECAM_rnd_itt"},
	    {205, "ECAM/mode ENG/engine round/", "ECAM_rnd_egt", "ECAM_rnd_EGT"},
	    // The engine dials with a counter.
	    {301, "engine/engine round dig/", "engine_dig_RPM_prop", "engine_dig_RPM_prop"},
	    {302, "engine/engine round dig/", "engine_dig_N1", "engine_dig_n1"},
	    {303, "engine/engine round dig/", "engine_dig_MP", "engine_dig_mp"},
	    {304, "engine/engine round dig/", "engine_dig_EPR", "engine_dig_epr"},
	    {305, "engine/engine round dig/", "engine_dig_TRQ", "engine_dig_trq"},
	    {307, "engine/engine round dig/", "engine_dig_ITT", "engine_dig_itt"},
	    {462, "engine/engine round dig/", "engine_dig_RPM_engine", "engine_dig_RPM_engine"},
	    {540, "engine/engine round dig/", "engine_dig_EGT", "engine_dig_EGT"},
	    {541, "engine/engine round dig/", "engine_dig_N2", "engine_dig_n2"},
	    {542, "engine/engine round dig/", "engine_dig_CHT", "engine_dig_CHT"},
	    // The engine dials without one, as the trainer and the airliner's engine columns use.
	    {294, "engine/engine round/", "engine_RPM_prop", "engine_RPM_prop"},
	    {295, "engine/engine round/", "engine_N1", "engine_n1"},
	    {296, "engine/engine round/", "engine_MP", "engine_mp"},
	    {297, "engine/engine round/", "engine_EPR", "engine_epr"},
	    {298, "engine/engine round/", "engine_TRQ", "engine_trq"},
	    {300, "engine/engine round/", "engine_ITT", "engine_itt"},
	    {310, "engine/engine round/", "engine_CHT", "engine_CHT"},
	    {461, "engine/engine round/", "engine_RPM_engine", "engine_RPM_engine"},
	    {538, "engine/engine round/", "engine_EGT", "engine_EGT"},
	    {539, "engine/engine round/", "engine_N2", "engine_n2"},
	    {598, "engine/engine round/", "engine_oilP", "engine_OILP"},
	    {599, "engine/engine round/", "engine_oilT", "engine_OILT"},
	};
	shipped_engine_ranges();
	for (const auto& d : dials)
		for (float sz : {0.7f, 0.9f, 1.0f}) {
			std::vector<ink_box> boxes;
			int letter = 0;
			ASSERT_TRUE(draw_dial(d.kind, d.dir, d.pic, d.spec, sz, &boxes, &letter)) << d.pic;
			// Below full size the digits keep their size and the numerals that would not stand
			// apart on the smaller circle are left out: two at least remain.
			ASSERT_GE(boxes.size(), sz < 1.0f ? 2u : 3u) << d.pic << " at size " << sz << ": the scale has too few numerals to test";
			int need = std::max(letter, 1) + WORD;
			for (size_t i = 0; i < boxes.size(); i++)
				for (size_t j = i + 1; j < boxes.size(); j++) {
					const ink_box &a = boxes[i], &b = boxes[j];
					// Blank pixels between the boxes: across or up, or the diagonal between corners.
					int across = std::max(b.x0 - a.x1, a.x0 - b.x1), up = std::max(b.y0 - a.y1, a.y0 - b.y1);
					float gap = across > 0 && up > 0 ? std::hypot((float)across, (float)up) : (float)std::max(across, up);
					EXPECT_GE(gap, (float)need)
					    << d.pic << " at size " << sz << ": \"" << a.text << "\" and \"" << b.text << "\" stand "
					    << gap << " px apart (digits inside a numeral " << letter << ")";
				}
		}
}

// Each numeral of an engine dial reads as its value at every size the panels draw the dial:
// scaled by nearest pixels below full size, the one-pixel strokes of the strip's digits lost a
// row or a column (the carrier's 45-pixel dials read "140" as "1H0" and "160" as "1E0").
TEST_F(DialScales, NumeralsReadAsTheirValuesAtThePanelsSizes)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	struct { int kind; const char* dir, *pic, *spec; } dials[] = {
	    {295, "engine/engine round/", "engine_N1", "engine_n1"},
	    {297, "engine/engine round/", "engine_EPR", "engine_epr"},
	    {538, "engine/engine round/", "engine_EGT", "engine_EGT"},
	    {539, "engine/engine round/", "engine_N2", "engine_n2"},
	    {294, "engine/engine round/", "engine_RPM_prop", "engine_RPM_prop"},
	    {598, "engine/engine round/", "engine_oilP", "engine_OILP"},
	    {599, "engine/engine round/", "engine_oilT", "engine_OILT"},
	    {302, "engine/engine round dig/", "engine_dig_N1", "engine_dig_n1"},
	};
	shipped_engine_ranges();
	for (const auto& d : dials)
		for (float sz : {0.7f, 0.9f, 1.0f}) {
			std::vector<ink_box> boxes;
			int letter = 0;
			ASSERT_TRUE(draw_dial(d.kind, d.dir, d.pic, d.spec, sz, &boxes, &letter)) << d.pic;
			ASSERT_GE(boxes.size(), sz < 1.0f ? 2u : 3u) << d.pic << " at size " << sz << ": the scale has too few numerals to read";
			for (const ink_box& b : boxes) {
				if (b.text.find('.') != std::string::npos) continue;  // the point stands below the digits
				GR_frame f;
				f.cap = 7.0f * std::max(sz, 1.0f), f.wid = 4.0f * std::max(sz, 1.0f), f.base = 1;
				EXPECT_EQ(GR_read_line(b.pic, f, "0123456789"), b.text) << d.pic << " at size " << sz << "\n" << GR_art(b.pic);
			}
		}
}

// The drum altimeter: its altitude drums (hundreds of feet) and its inch window, each a row of
// drum columns cut from the drum strip by the drum file's columns and the window's height.
TEST_F(Readouts, AltimeterDrumsShowTheAltitudeAndSettingTheyWereGiven)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string base = "standard six/altimeters/alt_GA_dig";
	ASSERT_TRUE(use(1, base + "-1.png"));
	GR_image window;
	ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &window));
	size(3, (float)window.w, (float)window.h, (float)GR_texture_side(window.w), (float)GR_texture_side(window.h));
	ASSERT_TRUE(read_drum_columns(cockpit() + base + ".txt", 1));
	struct { float feet, inches; const char* want; } cases[] = {
	    {4400, 29.92f, "044/2992"}, {12300, 30.00f, "123/3000"}, {900, 28.50f, "009/2850"}, {10000, 29.92f, "100/2992"},
	};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.feet;
		nav.baro_setting_HG = c.inches;
		con.metric_press = 0;
		draw(97, [] { update_altitude(); });
		std::vector<drawn_run> rs = runs(1, "", 14);
		ASSERT_EQ(rs.size(), 3u) << "the altitude drums, the millibar and the inch windows";
		// The zero of the strip's first column (cell 1 shows 0) in the drawn frame.
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(GR_scaled(GR_crop(strip, 0, 16, 14, 16), rs[0].scale), &f));
		// The window is centred on the drum cell, whose glyph stands on its row 4 of 16.
		f.base = 0.5f * (float)rs[0].pic.h - 4.0f * rs[0].scale;
		std::string read = GR_read_line(rs[0].pic, f, "0123456789") + "/" + GR_read_line(rs[2].pic, f, "0123456789");
		EXPECT_EQ(read, c.want) << c.feet << " ft at " << c.inches << " in";
	}
}


// The systems display's engine counters (the N1's three drums behind a window of 10) rest on
// whole digits and roll from one to the next showing both: an N1 of 35.3 % held "035." for as
// long as it stayed, the units drum a part glyph over a blank. Over one unit the units drum shows either one
// digit where a resting digit stands, read as the value's nearest whole, or the digit leaving and
// the one coming in; the whole counter reads the value.
TEST_F(Readouts, SystemsDisplayCountersRestOnWholeDigitsAndRollWithBothNeighbours)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string base = "ECAM/mode ENG/engine round/ECAM_rnd_n1";
	GR_image win;
	ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &win)) << base;
	size(3, (float)win.w, (float)win.h, (float)GR_texture_side(win.w), (float)GR_texture_side(win.h));
	ASSERT_TRUE(use(1, base + "-1.png")) << base;
	GR_frame f;  // the zero's: cell 1 of the first column, position 0
	ASSERT_TRUE(GR_frame_of_zero(GR_crop(strip, 0, 16, 7, 16), &f));
	// The units column's quads painted over the counter's window.
	auto draw_at = [&](float v, std::vector<PANEL_quad>* all) {
		draw(198, [&] { plot_solid_0_10_vert(0, -23, v, 3, 0, 1, 0); });
		*all = layer(1);
		std::vector<PANEL_quad> ones;
		float right = -1e9f;
		for (const PANEL_quad& q : *all) right = std::max(right, q.x[0]);
		for (const PANEL_quad& q : *all)
			if (q.x[0] == right) ones.push_back(q);
		return ones;
	};
	float wy = mnw.win_y - 23.0f - 6.0f;  // well round the window (10 high about -23)
	std::vector<PANEL_quad> all;
	std::vector<PANEL_quad> at_rest = draw_at(35.0f, &all);
	ASSERT_FALSE(at_rest.empty());
	float cx = at_rest[0].x[0];
	std::vector<std::pair<int, int>> rest = ink_row_runs(paint(at_rest, cx, wy, 8, 12));
	ASSERT_EQ(rest.size(), 1u);
	for (float v = 35.0f; v <= 36.0f; v += 0.05f) {
		std::vector<PANEL_quad> ones = draw_at(v, &all);
		GR_image col = paint(ones, cx, wy, 8, 12);
		std::vector<std::pair<int, int>> runs = ink_row_runs(col);
		ASSERT_FALSE(runs.empty()) << v << ": the units drum shows nothing";
		if (runs.size() == 1) {
			float off = 0.5f * (runs[0].first + runs[0].second) - 0.5f * (rest[0].first + rest[0].second);
			EXPECT_LE(std::fabs(off), 1.0f) << v << ": a lone digit " << off << " px off its place\n" << GR_art(col);
		}
		float fr = v - std::floor(v);
		if (fr < 0.44f || fr > 0.56f) {
			EXPECT_EQ(runs.size(), 1u) << v << ": not resting on a whole digit\n" << GR_art(col);
			float x0 = 1e9f;
			for (const PANEL_quad& q : all) x0 = std::min(x0, q.x[0]);
			GR_image whole = paint(all, x0 - 2.0f, wy, (int)std::ceil(cx - x0) + 12, 12);
			char want[8];
			std::snprintf(want, sizeof want, "%03ld", std::lround(v));
			EXPECT_EQ(GR_read_number(whole, f, "0123456789"), want) << v << "\n" << GR_art(whole);
		}
	}
}

// Every kind of drum counter, drawn from its shipped strip, drum file and window: at rest each
// column shows its digit whole where it stands, and the counter reads the value's nearest whole;
// while the value moves through a roll a column shows the part of the digit leaving and the part
// of the one coming in (two parts that make one glyph's height), or one whole digit near its
// place: never a part glyph alone over a blank. Held, any value reads as its nearest whole. The
// millibar drum at 1013.2 showed "101" and a low "3" with nothing coming in; an N1 of 35.47 held
// half of each digit for as long as it stayed.
TEST_F(Readouts, EveryDrumCounterRollsWithBothNeighboursAndHeldReadsWhole)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	struct drum_case {
		int kind;
		const char* pic;  // the strip is <pic>-1.png, the window <pic>-<window>.png
		int window, drum;  // the drum file's index, -1 for equal columns
		float x, y;        // the counter's place in its slot (an altimeter's picks its group)
		int digits;
		float whole;  // a value whose ones drum is below 9
	} cases[] = {
	    {98, "standard six/altimeters/alt_BC_dig", 3, 2, 0, 10, 3, 12},         // hundreds of feet
	    {98, "standard six/altimeters/alt_BC_dig", 3, 2, -18, -21, 4, 1013},    // millibars
	    {98, "standard six/altimeters/alt_BC_dig", 3, 2, 19, -21, 4, 2992},     // inches
	    {79, "standard six/airspeed/asi_preset_HM_dig", 3, -1, 0, -20, 3, 254},  // a dial's counter
	    {418, "pressurization/set_alt", 3, 14, 4, 20, 3, 35},
	    {286, "autopilot/autopilot select/ott_disp_SPD", 3, 6, 0, 0, 3, 250},
	    {170, "EFIS/EFIS elements primary/el_airspeed", 2, 11, -9, 0, 3, 142},
	    {171, "EFIS/EFIS elements primary/el_altitude", 2, 10, 6, 0, 4, 123},
	    {198, "ECAM/mode ENG/engine round/ECAM_rnd_n1", 3, -1, 0, -23, 3, 35},
	    {555, "HUD/HUD_airspeed", 3, 13, 24, 0, 3, 143},
	    {556, "HUD/HUD_altitude", 3, 12, -40, 0, 4, 123},
	};
	for (const drum_case& c : cases) {
		SCOPED_TRACE(std::to_string(c.kind) + " " + c.pic);
		ASSERT_TRUE(use(1, std::string(c.pic) + "-1.png"));
		GR_image win;
		ASSERT_TRUE(GR_load(cockpit() + c.pic + "-" + std::to_string(c.window) + ".png", &win));
		size(c.window, (float)win.w, (float)win.h, (float)GR_texture_side(win.w), (float)GR_texture_side(win.h));
		if (c.drum >= 0) ASSERT_TRUE(read_drum_columns(cockpit() + c.pic + ".txt", c.drum));
		int cell = strip.h / 14;
		// The digits' frame from the first column's zero (cell 1), and a box of a cell's height
		// about the counter's middle, as the cell holds its digit.
		int r0 = c.drum >= 0 && c.drum <= 5 ? (c.y > 5 ? 0 : c.x < 0 ? 4 : 8) : 0;
		float lft0 = c.drum >= 0 ? s_lft_scroll[c.drum][r0] : 0.0f;
		float colw = c.drum >= 0 ? s_rgt_scroll[c.drum][r0] - lft0 : (float)strip.w / c.digits;
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(GR_crop(strip, (int)lft0, cell, (int)colw, cell), &f));
		float box_y = std::round(mnw.win_y + c.y) - 0.5f * (float)cell;
		// Draws the counter at v (moving when `from` differs from it) and paints each column.
		auto draw_at = [&](float from, float v, std::string* reads) {
			draw(c.kind, [&] {
				plot_solid_0_10_vert(c.x, c.y, from, c.digits, -1, 1, 0);
				quads.clear();
				plot_solid_0_10_vert(c.x, c.y, v, c.digits, -1, 1, 0);
			});
			std::map<float, std::vector<PANEL_quad>> cols;
			for (const PANEL_quad& q : layer(1)) cols[q.x[0]].push_back(q);
			std::vector<GR_image> out;
			for (auto& col : cols)
				out.push_back(paint(col.second, col.first, box_y, (int)std::ceil(col.second[0].x[2] - col.first), cell));
			float x0 = cols.empty() ? 0.0f : cols.begin()->first;
			*reads = GR_read_number(paint(layer(1), x0 - 2.0f, box_y, (int)std::ceil(colw * c.digits) + 6, cell), f,
			                        "0123456789");
			return out;
		};
		auto text_of = [&](float v) {
			char t[16];
			std::snprintf(t, sizeof t, "%0*ld", c.digits, std::lround(v));
			return std::string(t);
		};
		std::string reads;
		mnw.totl_time += 1.0f;
		std::vector<GR_image> rest_cols = draw_at(c.whole, c.whole, &reads);
		ASSERT_EQ(rest_cols.size(), (size_t)c.digits);
		ASSERT_EQ(reads, text_of(c.whole));
		std::vector<std::pair<int, int>> rest = ink_row_runs(rest_cols.back());
		ASSERT_EQ(rest.size(), 1u) << GR_art(rest_cols.back());
		int glyph_h = rest[0].second - rest[0].first + 1;
		float base9 = c.whole - std::fmod(c.whole, 10.0f) + 9.0f;  // the carry into the tens
		for (float v : {c.whole + 0.2f, c.whole + 0.44f, c.whole + 0.47f, c.whole + 0.5f, c.whole + 0.53f,
		                c.whole + 0.56f, c.whole + 0.8f, base9 + 0.47f, base9 + 0.5f, base9 + 0.53f}) {
			float fr = v - std::floor(v);
			bool rolls = fr > 0.45f && fr < 0.55f;
			for (bool held : {false, true}) {
				if (held) mnw.totl_time += 1.0f;
				std::vector<GR_image> cols = draw_at(held ? v : v - 0.01f, v, &reads);
				ASSERT_EQ(cols.size(), (size_t)c.digits) << v;
				std::string at = std::to_string(v) + (held ? " held" : " moving");
				for (size_t i = 0; i < cols.size(); i++) {
					std::vector<std::pair<int, int>> runs = ink_row_runs(cols[i]);
					std::string why = at + ", column " + std::to_string(i) + "\n" + GR_art(cols[i]);
					ASSERT_FALSE(runs.empty()) << why << "the column shows nothing";
					ASSERT_LE(runs.size(), 2u) << why;
					if (!held && std::fabs(fr - 0.5f) < 0.01f && i + 1 == cols.size())
						EXPECT_EQ(runs.size(), 2u) << why << "half way through its roll the ones drum shows one digit";
					if (runs.size() == 2) {
						EXPECT_TRUE(rolls && !held) << why << "a column rolls outside the roll";
						int a = runs[0].second - runs[0].first + 1, b = runs[1].second - runs[1].first + 1;
						EXPECT_NEAR(a + b, glyph_h, 1) << why << "the two parts are not one glyph's height";
						continue;
					}
					int h = runs[0].second - runs[0].first + 1;
					float off = 0.5f * (runs[0].first + runs[0].second) - 0.5f * (rest[0].first + rest[0].second);
					EXPECT_NEAR(h, glyph_h, 1) << why << "a part glyph alone";
					EXPECT_LE(std::fabs(off), rolls && !held ? 3.0f : 1.0f) << why << "a digit " << off << " px off its place";
				}
				if (!rolls || held) EXPECT_EQ(reads, text_of(v)) << at;
			}
		}
	}
}

// The glide-slope scale and its needle, over the whole deflection, keep out of the altitude
// drum's box and off the altitude tape's labels: centred on the glide path, the needle stood
// across the drum's digits.
TEST_F(HudLayout, GlideSlopeStaysClearOfTheAltitudeDrumAndLabels)
{
	int alt, gs;
	ASSERT_NO_FATAL_FAILURE(load_kind(556, "HUD_altitude", &alt, 12));
	ASSERT_NO_FATAL_FAILURE(load_kind(560, "HUD_VNAV_glideslope", &gs));
	nav.HSIsel = 0;
	nav.nav_type[0] = 4;
	for (float feet : {1200.0f, 1480.0f, 4480.0f}) {
		flt[0].h_ind_ft = feet;
		clip_box drum = bounds(ink(alt, 3));
		std::vector<ink_px> labels = ink(alt, 4, 16, 15);
		ASSERT_FALSE(labels.empty());
		clip_box lab = bounds(labels);
		for (float dots : {-2.5f, -1.0f, -0.2f, 0.0f, 0.2f, 1.0f, 2.5f}) {
			nav.vdef_dots[0] = dots;
			std::vector<ink_px> scale = ink(gs, 1), needle = ink(gs, 2);
			ASSERT_FALSE(scale.empty());
			ASSERT_FALSE(needle.empty());
			clip_box sb = bounds(scale), nb = bounds(needle);
			EXPECT_EQ(inside(scale, drum) + inside(needle, drum), 0)
			    << dots << " dots: scale " << sb.x0 << ".." << sb.x1 << ", needle " << nb.x0 << ".." << nb.x1 << ", "
			    << nb.y0 << ".." << nb.y1 << " against the drum box " << drum.x0 << ".." << drum.x1 << ", " << drum.y0
			    << ".." << drum.y1;
			EXPECT_EQ(inside(scale, lab) + inside(needle, lab), 0)
			    << feet << " ft, " << dots << " dots: the glide slope on the labels " << lab.x0 << ".." << lab.x1;
		}
	}
}

// The speed trend arc stands in the speed tape's column: it is seen beyond the drum box,
// starting at its edge, and never inside it, whichever way and however far it points.
TEST_F(HudLayout, SpeedTrendStaysOutOfTheSpeedDrumBox)
{
	int spd, tr;
	ASSERT_NO_FATAL_FAILURE(load_kind(555, "HUD_airspeed", &spd, 13));
	ASSERT_NO_FATAL_FAILURE(load_kind(561, "HUD_asi_trend", &tr));
	for (float rate : {-12.0f, -8.0f, -1.6f, 1.6f, 8.0f, 12.0f}) {  // kt/s: the arc 5 x this long
		HSI_trend_reset();
		flt[0].v_ind_kts = 140.0f;
		ink(tr, 1);
		flt[0].v_ind_kts = 140.0f + rate;
		flt[0].h_ind_ft = 0;
		std::vector<ink_px> arc = ink(tr, 1);
		clip_box box = bounds(ink(spd, 3));
		EXPECT_EQ(inside(arc, box), 0) << rate << " kt/s: the trend arc inside the drum box " << box.x0 << ".."
		                               << box.x1 << ", " << box.y0 << ".." << box.y1;
		if (std::fabs(rate) >= 8.0f) {  // well beyond the box: still shown there
			EXPECT_GT((int)arc.size(), 20) << rate << " kt/s: no trend arc beyond the box";
		}
	}
}

// Neither tape's ticks nor labels scroll into a readout box standing in its column, above or
// below it (the vertical speed under the altitude tape's foot, the ground speed under the
// speed tape's), at altitudes and speeds that bring a label to the tape's ends.
TEST_F(HudLayout, TapesKeepClearOfTheReadoutBoxes)
{
	struct {
		int kind;
		const char* base;
		int tape;
		std::vector<float> values;
	} tapes[] = {
	    {556, "HUD_altitude", 12, {1200.0f, 1231.0f, 1267.0f, 1480.0f, 4480.0f, 10515.0f}},
	    {555, "HUD_airspeed", 13, {96.7f, 140.0f, 143.3f, 251.0f}},
	};
	const char* readouts[] = {"HUD_groundspeed", "HUD_machnumber", "HUD_baro", "HUD_radioalt", "HUD_vvi_dig",
	                          "HUD_wind", "HUD_mins"};
	for (int k = 562; k <= 568; k++) {
		int s;
		ASSERT_NO_FATAL_FAILURE(load_kind(k, readouts[k - 562], &s));
	}
	for (auto& t : tapes) {
		int s;
		ASSERT_NO_FATAL_FAILURE(load_kind(t.kind, t.base, &s, t.tape));
		for (float v : t.values) {
			flt[0].h_ind_ft = v;
			flt[0].v_ind_kts = v;
			std::vector<ink_px> marks = ink(s, 4);
			ASSERT_FALSE(marks.empty()) << t.base;
			for (int k = 562; k <= 568; k++) {
				clip_box box = bounds(ink(slot_of(k), 1));
				EXPECT_EQ(inside(marks, box), 0) << t.base << " at " << v << ": tape ink inside readout " << k << "'s box "
				                                 << box.x0 << ".." << box.x1 << ", " << box.y0 << ".." << box.y1;
			}
		}
	}
}

}  // namespace

namespace {

// The HUD's layout with each instrument loaded by its kind alone.
class HudClearance : public HudLayout {
protected:
	void load_kind(int kind, const char* base, int tape = -1)
	{
		int s = slot_of(kind);
		ASSERT_GE(s, 0) << kind;
		ASSERT_NO_FATAL_FAILURE(load(s, base, tape));
	}
};

// Lit, the three marker lamps stand clear of every fixed symbol of the combiner: the deviation
// scales and their needles over the whole deflection, both tapes with their boxes and labels,
// the readouts and the source annunciator. Inside a lamp's frame no other ink may show (a scale
// dot inside the outer marker's frame made its "O" read "8").
TEST_F(HudClearance, MarkerLampsStandClearOfTheScalesTapesAndReadouts)
{
	struct {
		int kind;
		const char* base;
		int tape;
	} others[] = {
	    {555, "HUD_airspeed", 13}, {556, "HUD_altitude", 12}, {558, "HUD_hsi_tape", -1}, {559, "HUD_LNAV_localizer", -1},
	    {560, "HUD_VNAV_glideslope", -1}, {562, "HUD_groundspeed", -1}, {563, "HUD_machnumber", -1},
	    {564, "HUD_baro", -1}, {565, "HUD_radioalt", -1}, {566, "HUD_vvi_dig", -1},
	    {567, "HUD_wind", -1}, {568, "HUD_mins", -1}, {572, "HUD_HSI_source_ann", -1},
	};
	for (auto& o : others) ASSERT_NO_FATAL_FAILURE(load_kind(o.kind, o.base, o.tape));
	const char* lamps[] = {"HUD_marker_O", "HUD_marker_M", "HUD_marker_I"};
	for (int i = 0; i < 3; i++) ASSERT_NO_FATAL_FAILURE(load_kind(569 + i, lamps[i]));
	ASSERT_NO_FATAL_FAILURE(load_kind(554, "HUD_horizon"));
	nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
	nav.HSIsel = 0;
	nav.nav_type[0] = 4;
	flt[0].y_agl_mtr = 300.0f;
	std::vector<clip_box> frames;
	for (int i = 0; i < 3; i++) {
		std::vector<ink_px> lamp = all_ink(569 + i);
		ASSERT_GT((int)lamp.size(), 40) << lamps[i] << " lit";
		frames.push_back(bounds(lamp));
	}
	// The pitch ladder, its heading scale and the frame's corners, from five degrees nose down
	// (the horizon below the lamps) to twenty up: no rung runs through a lamp.
	ren.FOV = 60.0f;
	ren.zoom_act = 1.0f;
	for (float pitch = -5.0f; pitch <= 20.0f; pitch += 0.75f) {
		flt[0].the_ind[1] = pitch;
		std::vector<ink_px> px = all_ink(554);
		ASSERT_GT((int)px.size(), 200) << "the ladder at " << pitch << " degrees";
		for (int i = 0; i < 3; i++)
			EXPECT_EQ(inside(px, frames[i]), 0) << lamps[i] << " (" << where(frames[i]) << ") holds ladder ink at "
			                                    << pitch << " degrees pitch";
	}
	for (float feet : {1200.0f, 1480.0f, 4480.0f}) {
		flt[0].h_ind_ft = feet;
		flt[0].v_ind_kts = feet / 10.0f;
		for (float dots : {-2.5f, -1.0f, 0.0f, 1.0f, 2.5f}) {
			nav.hdef_dots[0] = nav.vdef_dots[0] = dots;
			for (auto& o : others) {
				std::vector<ink_px> px = all_ink(o.kind);
				ASSERT_FALSE(px.empty()) << o.base;
				for (int i = 0; i < 3; i++)
					EXPECT_EQ(inside(px, frames[i]), 0) << lamps[i] << " (" << where(frames[i]) << ") holds ink of "
					                                    << o.base << " (" << where(bounds(px)) << ") at " << feet
					                                    << " ft, " << dots << " dots";
			}
		}
	}
}

// The source annunciator's text keeps clear of the localizer scale's dots and of its needle at
// any deflection: the left dot stood on the "S" of "ILS1", which read "IL61".
TEST_F(HudClearance, SourceAnnunciatorKeepsClearOfTheLocalizerScale)
{
	ASSERT_NO_FATAL_FAILURE(load_kind(559, "HUD_LNAV_localizer"));
	ASSERT_NO_FATAL_FAILURE(load_kind(572, "HUD_HSI_source_ann"));
	struct {
		int sel, type;
		const char* shows;
	} sources[] = {{0, 3, "NAV1"}, {1, 3, "NAV2"}, {0, 4, "ILS1"}, {1, 4, "ILS2"}, {2, 0, "GPS"}};
	for (auto src : sources) {
		nav.HSIsel = src.sel;
		nav.nav_type[0] = nav.nav_type[1] = src.type;
		std::vector<ink_px> text = ink(slot_of(572), 1);
		ASSERT_FALSE(text.empty()) << src.shows;
		clip_box tb = bounds(text);
		tb = {tb.x0 - 1, tb.y0 - 1, tb.x1 + 1, tb.y1 + 1};  // a pixel of dark round the letters
		for (float dots : {-2.5f, -2.0f, -1.0f, 0.0f, 2.5f}) {
			nav.hdef_dots[src.sel == 2 ? 4 : src.sel] = dots;
			std::vector<ink_px> scale = ink(slot_of(559), 1), needle = ink(slot_of(559), 2);
			ASSERT_FALSE(scale.empty()) << src.shows;
			EXPECT_EQ(inside(scale, tb), 0) << src.shows << " (" << where(tb) << "): scale dots on it, "
			                                << where(bounds(scale));
			EXPECT_EQ(inside(needle, tb), 0) << src.shows << " (" << where(tb) << "): the needle at " << dots
			                                 << " dots on it, " << where(bounds(needle));
		}
	}
}

// The speed trend, shaft and the curved mark at its end, stays off the speed tape's labels
// however far it points and wherever the labels have scrolled: its mark crossed the "40"
// above the drum box.
TEST_F(HudClearance, SpeedTrendKeepsOffTheTapeLabels)
{
	int spd = slot_of(555), tr = slot_of(561);
	ASSERT_GE(spd, 0);
	ASSERT_GE(tr, 0);
	ASSERT_NO_FATAL_FAILURE(load(spd, "HUD_airspeed", 13));
	ASSERT_NO_FATAL_FAILURE(load(tr, "HUD_asi_trend"));
	for (float speed : {17.0f, 43.0f, 96.7f, 140.0f, 143.3f}) {
		for (float rate : {-12.0f, -6.0f, -3.0f, 3.0f, 6.0f, 12.0f}) {
			HSI_trend_reset();
			flt[0].v_ind_kts = speed;
			ink(tr, 1);
			flt[0].v_ind_kts = speed + rate;
			std::vector<ink_px> arc = ink(tr, 1, 1, -1, 0.1f);  // the thin arc, however faint
			std::vector<ink_px> labels = ink(spd, 4, 16, 15, 0.1f);
			ASSERT_FALSE(labels.empty());
			clip_box lab = bounds(labels);
			lab = {lab.x0 - 1, lab.y0, lab.x1 + 1, lab.y1};  // a pixel of dark beside the digits
			EXPECT_EQ(inside(arc, lab), 0) << speed << " kt, " << rate << " kt/s: trend " << where(bounds(arc))
			                               << " on the labels' column " << where(lab);
			if (std::fabs(rate) >= 6.0f) {  // well beyond the box: still shown
				EXPECT_GT((int)arc.size(), 20) << speed << " kt, " << rate << " kt/s";
			}
		}
	}
}

// Each readout's digits, a negative value's dash included, stand inside their box, clear of its
// frame and label by a pixel: the wind's digits stood across the box's lower edge ("4" read as a
// bar under the arrow) and the vertical speed's dash lay on the box's left side. The wind arrow,
// turned to any direction, keeps off the box and the digits.
TEST_F(HudClearance, ReadoutDigitsStandInsideTheirBoxes)
{
	const char* bases[] = {"HUD_groundspeed", "HUD_machnumber", "HUD_baro", "HUD_radioalt", "HUD_vvi_dig",
	                       "HUD_wind", "HUD_mins"};
	for (int k = 562; k <= 568; k++) ASSERT_NO_FATAL_FAILURE(load_kind(k, bases[k - 562]));
	struct {
		int kind;
		float value;
	} cases[] = {
	    {562, 8888.0f}, {562, 7.0f}, {563, 0.888f}, {563, 1.25f}, {564, 29.92f}, {565, 1888.0f},
	    {566, 1888.0f}, {566, -1888.0f}, {566, -700.0f}, {567, 88.0f}, {567, 4.0f}, {568, 1888.0f},
	};
	// Any ink pixel of `a` on or beside one of `b`.
	auto touching = [](const std::vector<ink_px>& a, const std::vector<ink_px>& b) {
		int n = 0;
		for (const ink_px& p : a)
			for (const ink_px& q : b)
				if (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1) {
					n++;
					break;
				}
		return n;
	};
	// The boxes and labels keep a pixel of dark between each other and from the frame's corners
	// (the Mach box's top edge ran along the ground-speed box, and the frame's corner through the
	// altimeter setting's last digit).
	ASSERT_NO_FATAL_FAILURE(load_kind(554, "HUD_horizon"));
	std::vector<ink_px> frame = ink(slot_of(554), 3);
	ASSERT_FALSE(frame.empty());
	for (int a = 562; a <= 568; a++) {
		std::vector<ink_px> box = ink(slot_of(a), 1);
		EXPECT_EQ(touching(box, frame), 0) << a << "'s box " << where(bounds(box)) << " on the frame's corner";
		for (int b = a + 1; b <= 568; b++)
			EXPECT_EQ(touching(box, ink(slot_of(b), 1)), 0) << a << "'s box " << where(bounds(box)) << " on " << b
			                                                << "'s " << where(bounds(ink(slot_of(b), 1)));
	}
	for (auto c : cases) {
		flt[0].vx = c.value / con.msctokts, flt[0].vz = 0.0f;
		flt[0].Mach = c.value;
		nav.baro_setting_HG = c.value;
		flt[0].y_agl_mtr = c.value / con.mtrstoft;
		flt[0].vvi_ind_fpm = c.value;
		atm.wind_spd_msc = c.value / con.msctokts;
		nav.radalt_bug_ft = c.value;
		int s = slot_of(c.kind);
		std::vector<ink_px> box = ink(s, 1), digits = ink(s, 4);
		ASSERT_FALSE(box.empty()) << c.kind;
		ASSERT_FALSE(digits.empty()) << c.kind << " at " << c.value;
		clip_box fb = bounds(box), db = bounds(digits);
		EXPECT_EQ(touching(digits, box), 0) << c.kind << " at " << c.value << ": digits " << where(db)
		                                    << " touch the box or label " << where(fb);
		EXPECT_TRUE(db.y0 > fb.y0 && db.y1 < fb.y1)
		    << c.kind << " at " << c.value << ": digits " << where(db) << " outside the box " << where(fb);
		if (c.kind == 567) {
			flt[0].AV_msc = 60.0f;
			for (float dir = 0.0f; dir < 360.0f; dir += 15.0f) {
				atm.wind_dir_true = dir;
				std::vector<ink_px> arrow = ink(s, 2);
				ASSERT_FALSE(arrow.empty()) << dir;
				EXPECT_EQ(touching(arrow, box), 0) << "the wind arrow at " << dir << " degrees on the box";
				EXPECT_EQ(touching(arrow, ink(s, 4)), 0) << "the wind arrow at " << dir << " degrees on the digits";
			}
		}
	}
}

}  // namespace

namespace {

// Readouts drawn inside their windows: each digit's ink stands where the window behind it is
// black, or where the frame over it leaves it clear, at the size the shipped panels draw it.
class ReadoutWindows : public Readouts {
protected:
	// Ink pixels of the quads (as drawn from the loaded strip) over which `cover`, drawn centred
	// on the slot at size `s`, is not black: at or beyond the window's edge.
	int ink_off_black(const std::vector<PANEL_quad>& qs, const GR_image& cover, float s, std::string* where)
	{
		const int R = 160;
		float ox = mnw.win_x - R / 2, oy = mnw.win_y - R / 2;
		GR_image ink = paint(qs, ox, oy, R, R);
		int n = 0;
		for (int y = 0; y < R; y++)
			for (int x = 0; x < R; x++) {
				if (ink.at(x, y) < 0.25f) continue;
				float bx = (x - R / 2 + 0.5f) / s + cover.w * 0.5f, by = (y - R / 2 + 0.5f) / s + cover.h * 0.5f;
				if (cover.at((int)std::floor(bx), (int)std::floor(by)) >= 0.1f) {
					if (n++ == 0 && where)
						*where = "(" + std::to_string(x - R / 2) + ", " + std::to_string(y - R / 2) + ")";
				}
			}
		return n;
	}
};

// The transponder's four code digits stand inside its window at the trainer's size and at the
// airliner's: the fourth stood on the panel beside a window three digits wide.
TEST_F(ReadoutWindows, TransponderCodeStandsInsideItsWindow)
{
	struct { int kind; const char* pic; float size; } heads[] = {
	    {241, "radios/transponder/transponder_HM", 1.0f}, {240, "radios/transponder/transponder_BC", 0.7f},
	};
	for (auto h : heads) {
		GR_image base;
		ASSERT_TRUE(GR_load(cockpit() + h.pic + ".png", &base)) << h.pic;
		ASSERT_TRUE(use(4, std::string(h.pic) + "-4.png")) << h.pic;
		stg.avionics = 1;
		for (int& p : nav.power) p = 1;
		nav.transponder = 7531;
		stg.tran_mode = 2;
		ins_size = h.size;
		draw(h.kind, [] { update_XPNDR(0); });
		ins_size = 1.0f;
		std::vector<PANEL_quad> digits;
		for (const PANEL_quad& q : layer(4))
			if (probe_cell(q, 16.0f) <= 9 || probe_cell(q, 16.0f) == 14) digits.push_back(q);
		ASSERT_EQ(digits.size(), 4u) << h.pic;
		std::string where;
		EXPECT_EQ(ink_off_black(digits, base, h.size, &where), 0) << h.pic << ": digit ink off the window at " << where;
	}
}

// The DME heads at the sizes their panels draw them: each figure and the unit after it ("NM",
// "KT", "MIN") stand inside the head's black windows. On the airliner's head of three modes
// "MIN" stood half outside its window and "NM" beside it, on the plate; on the trainer's head
// of two rows "NM" stood on the plate right of its window and "MIN" across the window's edge.
TEST_F(ReadoutWindows, DmeUnitsStandInsideTheirWindows)
{
	struct head {
		int kind;
		const char* pic;
		float size;
		std::vector<int> modes;
		size_t units;  // the units each mode writes
	};
	const head heads[] = {
	    {454, "radios/DME/DME_all_GA", 0.7f, {0, 2}, 3},
	    {238, "radios/DME/DME_n12_BC", 1.0f, {0}, 2},
	};
	for (const head& h : heads) {
		GR_image base;
		ASSERT_TRUE(GR_load(cockpit() + h.pic + ".png", &base)) << h.pic;
		RADIO_reset_memory();
		for (int& p : nav.power) p = 1;
		stg.avionics = 1;
		auto update = [&h] {
			if (h.kind == 454) update_NAV_COM_ADF(0, 0, 0, 0, 1, 0);
			else update_NAV_COM_ADF(nav.DME_01, 0, 0, 0, 1, 1);
		};
		for (int mode : h.modes) {
			const std::string where = std::string(h.pic) + ", mode " + std::to_string(mode);
			nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 88.8f, nav.dme_sped[0] = 888, nav.dme_time[0] = 88;
			nav.DME_mode = mode, nav.DME_01 = 0;
			ins_size = h.size;
			ASSERT_TRUE(use(2, std::string(h.pic) + "-2.png"));
			draw(h.kind, update);
			std::vector<PANEL_quad> labels = layer(2);
			ASSERT_EQ(labels.size(), h.units) << where;
			std::string at;
			EXPECT_EQ(ink_off_black(labels, base, h.size, &at), 0) << where << ": a unit's ink off its window at " << at;
			ASSERT_TRUE(use(4, std::string(h.pic) + "-4.png"));
			draw(h.kind, update);
			ins_size = 1.0f;
			EXPECT_EQ(ink_off_black(layer(4), base, h.size, &at), 0) << where << ": a figure's ink off its window at " << at;
		}
	}
}

// Compass cards at the sizes their panels show them: the mechanical HSI at the airliners' (0.85)
// and the orbiter's (0.8), the glass full rose of the orbiter's primary display at 1. All twelve
// headings (N, 3, 6, E ... 33) read whole and upright however the card has turned, and nothing
// else is written but the glass rose's heading readout. Printed on the card, turned with it and
// scaled by nearest pixels, the numerals were fragments, W and E read as other letters, and those
// below the rose's middle read upside down ("6" as "9").
TEST_F(Readouts, CompassCardHeadingsReadUprightAtThePanelsSizes)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	struct { int kind; const char* pic; float size; bool glass; } cards[] = {
	    {117, "standard six/HSIs/HSI_12GPS_BC", 0.85f, false},
	    {118, "standard six/HSIs/HSI_12GPS_HM", 0.8f, false},
	    {169, "EFIS/EFIS elements primary/el_hsi_full_Circle", 1.0f, true}};
	const std::set<std::string> want = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
	for (const auto& h : cards)
		for (float heading : {0.0f, 163.0f, 243.0f, 317.5f}) {
			const std::string where = std::string(h.pic) + " at heading " + std::to_string((int)heading);
			ASSERT_TRUE(use(4, std::string(h.pic) + "-4.png")) << h.pic;
			stg.avionics = 0;  // the mechanical HSI unpowered: the card alone, without its read-outs
			flt[0].psi_ind_mag[1] = heading;
			ins_size = h.size;
			if (h.glass) draw(h.kind, [] { update_glass_HSI(); });
			else draw(h.kind, [] { update_HSI(); });
			ins_size = 1.0f;
			std::set<std::string> read;
			for (const drawn_run& r : runs(4, "", 16)) {
				GR_frame f;
				f.base = 2.0f * r.scale, f.cap = 7.0f * r.scale, f.wid = 5.0f * r.scale;
				std::string t = GR_read_line(r.pic, f, "0123456789NESW");
				if (h.glass && t == std::to_string((int)heading)) continue;  // the readout above the rose
				EXPECT_TRUE(want.count(t)) << where << ": a heading reads \"" << t << "\"\n" << GR_art(r.pic);
				read.insert(t);
			}
			EXPECT_EQ(read, want) << where;
		}
}

// The airliner's drum altimeter at its size: the millibar and the inch settings each read in a
// window of their own, their digits inside its frame and apart from the other's ("1012992" ran
// the two settings together, three digits outside the frames).
TEST_F(ReadoutWindows, AltimeterSettingsStandInTheirOwnWindows)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string base = "standard six/altimeters/alt_BC_dig";
	GR_image frames;
	ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &frames));
	size(3, (float)frames.w, (float)frames.h, (float)GR_texture_side(frames.w), (float)GR_texture_side(frames.h));
	ASSERT_TRUE(read_drum_columns(cockpit() + base + ".txt", 2));
	// Settings whose millibars stand near a whole number, so that no drum is between digits.
	struct { float inches; const char* want; } cases[] = {{29.53f, "1000/2953"}, {28.91f, "0979/2891"}, {30.18f, "1022/3018"}};
	// Read at full size; laid out at the airliner's size (0.85) and the orbiter's (0.8).
	for (auto c : cases)
		for (float sz : {1.0f, 0.85f, 0.8f}) {
		ASSERT_TRUE(use(1, base + "-1.png"));
		flt[0].h_ind_ft = 4400;
		nav.baro_setting_HG = c.inches;
		con.metric_press = 0;
		ins_size = sz;
		draw(98, [] { update_altitude(); });
		std::vector<drawn_run> rs = runs(1, "", 14);
		ASSERT_EQ(rs.size(), 3u) << "the altitude, millibar and inch drums";
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(GR_scaled(GR_crop(strip, 64, 16, 8, 16), rs[1].scale), &f));
		f.base = 0.5f * (float)rs[1].pic.h - 4.0f * rs[1].scale;
		if (sz == 1.0f)
			EXPECT_EQ(GR_read_line(rs[1].pic, f, "0123456789") + "/" + GR_read_line(rs[2].pic, f, "0123456789"), c.want)
			    << c.inches << " in\n" << GR_art(rs[1].pic) << "\n" << GR_art(rs[2].pic);
		// The drums' quads: the millibar columns left of the inch columns, a gap between them.
		std::vector<PANEL_quad> drums = layer(1);
		ASSERT_EQ(drums.size(), 11u);
		float mb_right = -1e9f, in_left = 1e9f;
		for (size_t i = 3; i < 7; i++) mb_right = std::max(mb_right, std::max(drums[i].x[0], drums[i].x[2]));
		for (size_t i = 7; i < 11; i++) in_left = std::min(in_left, std::min(drums[i].x[0], drums[i].x[2]));
		EXPECT_GE(in_left - mb_right, 2.0f) << c.inches << " in at size " << sz << ": the two settings' drums run together";
		// Each digit's ink where the frames leave the face clear.
		std::vector<PANEL_quad> pressure(drums.begin() + 3, drums.end());
		GR_image ink = paint(pressure, mnw.win_x - 80, mnw.win_y - 80, 160, 160);
		strip = frames;
		GR_image cover = paint(layer(3), mnw.win_x - 80, mnw.win_y - 80, 160, 160);
		ins_size = 1.0f;
		int off = 0;
		for (size_t i = 0; i < ink.v.size(); i++) off += ink.v[i] >= 0.25f && cover.v[i] >= 0.1f;
		EXPECT_EQ(off, 0) << c.inches << " in at size " << sz << ": setting digits' ink under the windows' frames";
	}
}

// The timer's two number pairs and the colon between them stand apart, and the pairs show their
// zeros: "8= 1" was read for 08:01.
TEST_F(ReadoutWindows, TimerShowsItsTwoPairsAndTheColonApart)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_TRUE(use(4, "clocks/timer_GA-4.png"));
	CLOCK_reset();
	mnw.locl_time = 8 * 3600.0f + 60.0f;  // 08:01
	draw(343, [] { update_timer(); });
	std::vector<PANEL_quad> q = layer(4);
	ASSERT_EQ(q.size(), 5u);
	GR_image pic = paint(q, mnw.win_x - 40, mnw.win_y - 20, 80, 40);
	// The inked columns, cut into glyphs where a column is blank.
	std::vector<std::pair<int, int>> glyphs;
	for (int x = 0, start = -1; x <= pic.w; x++) {
		bool ink = false;
		for (int y = 0; x < pic.w && y < pic.h; y++) ink = ink || pic.at(x, y) >= 0.25f;
		if (ink && start < 0) start = x;
		if (!ink && start >= 0) glyphs.push_back({start, x}), start = -1;
	}
	ASSERT_EQ(glyphs.size(), 5u) << "two digits, the colon, two digits:\n" << GR_art(pic);
	// Digits of a pair a column apart, as the strip's cells set them; the colon a word's gap
	// (three columns) from the digits on either side.
	for (size_t i = 1; i < glyphs.size(); i++)
		EXPECT_GE(glyphs[i].first - glyphs[i - 1].second, i == 2 || i == 3 ? 3 : 1)
		    << "glyphs " << i - 1 << " and " << i << " too close:\n" << GR_art(pic);
	auto glyph = [&](size_t i) { return GR_crop(pic, glyphs[i].first - 1, 0, glyphs[i].second - glyphs[i].first + 2, pic.h); };
	GR_frame f;
	ASSERT_TRUE(GR_frame_of_zero(glyph(0), &f));  // the hours' leading zero
	std::string read;
	for (size_t i : {0u, 1u, 3u, 4u}) read += GR_read(glyph(i), f, "0123456789");
	EXPECT_EQ(read, "0801");
}

}  // namespace

namespace {

// The inked columns of a picture, cut into glyphs where a column is blank.
std::vector<std::pair<int, int>> inked_runs(const GR_image& pic)
{
	std::vector<std::pair<int, int>> runs;
	for (int x = 0, start = -1; x <= pic.w; x++) {
		bool ink = false;
		for (int y = 0; x < pic.w && y < pic.h; y++) ink = ink || pic.at(x, y) >= 0.25f;
		if (ink && start < 0) start = x;
		if (!ink && start >= 0) runs.push_back({start, x}), start = -1;
	}
	return runs;
}

// The most ink at the middle of a glyph's inked box (columns x0 to x1 - 1): a zero's middle
// stays dark, as a stroke across it reads as an eight.
float middle_ink(const GR_image& ink, int x0, int x1)
{
	x1 -= 1;
	int y0 = ink.h, y1 = -1;
	for (int yy = 0; yy < ink.h; yy++)
		for (int xx = x0; xx <= x1; xx++)
			if (ink.at(xx, yy) >= 0.25f) y0 = std::min(y0, yy), y1 = std::max(y1, yy);
	float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1), middle = 0;
	for (int yy = y0; yy <= y1; yy++)
		for (int xx = x0; xx <= x1; xx++)
			if (std::fabs(xx - cx) <= 0.5f && std::fabs(yy - cy) <= 0.5f) middle = std::max(middle, ink.at(xx, yy));
	return middle;
}

}  // namespace

// The chronometer at the airliner's size (0.7) and the orbiter's (0.9): each row's two pairs
// and the colon stand apart, each zero is open (the slashed zeros of 3-pixel glyphs read "8"),
// the timer's seconds hand crosses neither row (at rest it points up, and stood over the
// colon), and at both sizes every digit, each of the ten among the cases, reads as what was
// meant (at 0.9 the bold standard 5 and 8 blurred into zeros).
TEST_F(ReadoutWindows, ChronometerRowsReadAtThePanelsSizes)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string pic = "clocks/chrono_HM";
	GR_image hand;
	ASSERT_TRUE(GR_load(cockpit() + pic + "-2.png", &hand));
	struct { float timer; const char* upper; const char* lower; } cases[] = {
	    {0.0f, "1005", "0000"}, {30.4f, "1005", "0030"}, {1209.0f, "1005", "2009"}, {2868.0f, "1005", "4748"},
	    {3876.0f, "1005", "6436"}};
	for (float sz : {0.7f, 0.9f})
		for (auto c : cases) {
			std::string at = " at size " + std::to_string(sz).substr(0, 3) + ", timer " + std::to_string((int)c.timer);
			ASSERT_TRUE(use(2, pic + "-2.png"));
			ASSERT_TRUE(use(4, pic + "-4.png"));
			CLOCK_reset();
			mnw.locl_time = 10 * 3600.0f + 5 * 60.0f;
			mnw.timr_time = c.timer;
			ins_size = sz;
			draw(342, [] { update_HM_chrono(); });
			ins_size = 1.0f;
			const int R = 120;
			float ox = mnw.win_x - R / 2, oy = mnw.win_y - R / 2;
			GR_image strip_hand = hand;
			std::swap(strip, strip_hand);
			GR_image needle = paint_turned(layer(2), ox, oy, R, R);
			std::swap(strip, strip_hand);
			GR_frame f;  // of the upper row's hours units, a zero
			for (int row = 0; row < 2; row++) {
				float y = row == 0 ? 15.0f : -18.0f;
				std::vector<PANEL_quad> q;
				for (const PANEL_quad& d : layer(4))
					if (std::fabs(d.y[0] + 6.0f * sz - (mnw.win_y + (float)std::lround(y * sz))) < 0.6f) q.push_back(d);
				ASSERT_EQ(q.size(), 5u) << at;
				GR_image ink = paint(q, ox, oy, R, R);
				std::string where = (row == 0 ? "upper row" : "lower row") + at;
				int under = 0;
				for (size_t i = 0; i < ink.v.size(); i++) under += ink.v[i] >= 0.25f && needle.v[i] >= 0.25f;
				EXPECT_EQ(under, 0) << where << ": the seconds hand crosses the digits";
				// The row from its quads' foot, where the strip's frame stands.
				ink = GR_crop(ink, 0, (int)std::lround(q[0].y[0] - oy), R, (int)std::ceil(16.0f * sz) + 1);
				std::vector<std::pair<int, int>> g = inked_runs(ink);
				ASSERT_EQ(g.size(), 5u) << where << ": two digits, the colon, two digits\n" << GR_art(ink);
				for (size_t i = 1; i < g.size(); i++)
					EXPECT_GE(g[i].first - g[i - 1].second, i == 2 || i == 3 ? 2 : 1)
					    << where << ": glyphs " << i - 1 << " and " << i << " too close\n" << GR_art(ink);
				auto glyph = [&](size_t i) { return GR_crop(ink, g[i].first - 1, 0, g[i].second - g[i].first + 2, ink.h); };
				if (row == 0) {
					ASSERT_TRUE(GR_frame_of_zero(glyph(1), &f)) << where;
				}
				std::string read;
				for (size_t i : {0u, 1u, 3u, 4u}) read += GR_read(glyph(i), f, "0123456789");
				EXPECT_EQ(read, row == 0 ? c.upper : c.lower) << where << "\n" << GR_art(ink);
				// Each zero's middle stays dark: a stroke across it reads as an eight.
				std::string want = row == 0 ? c.upper : c.lower;
				for (size_t k = 0; k < 4; k++) {
					if (want[k] != '0') continue;
					size_t i = k < 2 ? k : k + 1;
					float middle = middle_ink(ink, g[i].first, g[i].second);
					EXPECT_LT(middle, 0.3f) << where << ": zero " << k << " has ink " << middle << " in its middle\n" << GR_art(ink);
				}
			}
		}
}

// The trainer's altimeter (kind 94, at its size 1): each setting window shows, whole and inside
// its slit and in the scale's white, the label of its tape at the setting, alone; its
// neighbours only dim (labels every 5 mb and every inch left the windows empty between them,
// 1000 mb read "10", and three labels a pixel apart in one white let a neighbour read as the
// setting). The millibar window shows whole millibars.
TEST_F(ReadoutWindows, SettingWindowsShowTheLabelAtTheSetting)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string base = "standard six/altimeters/alt_GA";
	{  // the two tapes' rows, values and places, as the spec loader reads them
		std::ifstream in(cockpit() + base + ".txt");
		std::string l;
		for (int i = 0; i < 3; i++) std::getline(in, l);
		for (int j = 0; j < 2; j++)
			ASSERT_TRUE(in >> t_bot_tape[6][j] >> t_top_tape[6][j] >> v_bot_tape[6][j] >> v_top_tape[6][j] >> misc1_tape[6][j]);
	}
	GR_image frames, tape;
	ASSERT_TRUE(GR_load(cockpit() + base + "-3.png", &frames));
	size(3, (float)frames.w, (float)frames.h, (float)GR_texture_side(frames.w), (float)GR_texture_side(frames.h));
	ASSERT_TRUE(use(1, base + "-1.png"));
	tape = strip;
	struct { float inches; const char* mb; const char* in; } cases[] = {
	    {29.92f, "1013", "29.92"}, {30.00f, "1016", "30.00"}, {29.54f, "1000", "29.54"}, {28.90f, "979", "28.90"},
	    {29.93f, "1014", nullptr}};  // 1013.5 mb; the inches between two labels
	const int R = 160;
	OGL_init_colors();
	auto luminance = [](int index) {
		const float* c = col_rgb[index];
		return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
	};
	for (auto c : cases) {
		nav.baro_setting_HG = c.inches;
		flt[0].h_ind_ft = 1500;
		draw(94, [] { update_altitude(); });
		float ox = mnw.win_x - R / 2, oy = mnw.win_y - R / 2;
		strip = tape;
		std::vector<PANEL_quad> tapes = layer(1);
		ASSERT_EQ(tapes.size(), 4u) << "each window: its neighbours dim, then the setting's label";
		strip = frames;
		GR_image cover = paint(layer(3), ox, oy, R, R);
		strip = tape;
		for (int w = 0; w < 2; w++) {
			const PANEL_quad &dim = tapes[2 * w], &q = tapes[2 * w + 1];
			std::string where = std::to_string(c.inches).substr(0, 5) + " inHg, " + (w ? "inch" : "millibar") + " window";
			EXPECT_LT(luminance(dim.color), 0.5f * luminance(q.color)) << where << ": the neighbours are not dim";
			if (w == 1 && !c.in) {  // between two labels: the window shows the halves nearest the index
				EXPECT_GT(q.y[1] - q.y[0], 0.0f);
				continue;
			}
			GR_image ink = paint({q}, ox, oy, R, R);
			int x0 = (int)std::lround(dim.x[0] - ox), x1 = (int)std::lround(dim.x[2] - ox);
			int y0 = (int)std::lround(dim.y[0] - oy), y1 = (int)std::lround(dim.y[1] - oy);
			// Rows of bright ink the window shows, in runs: one run of the glyphs' full height,
			// nothing cut by the slit, and nothing else.
			std::vector<int> shown(R, 0), hidden(R, 0);
			for (int y = y0; y < y1; y++)
				for (int x = x0; x < x1; x++)
					if (ink.at(x, y) >= 0.25f) (cover.at(x, y) < 0.1f ? shown : hidden)[y]++;
			std::vector<std::pair<int, int>> runs;
			for (int y = y0; y < y1;) {
				if (!shown[y]) { y++; continue; }
				int e = y;
				while (e < y1 && shown[e]) e++;
				runs.push_back({y, e});
				y = e;
			}
			std::string art = GR_art(GR_crop(ink, x0, y0, x1 - x0, y1 - y0));
			ASSERT_EQ(runs.size(), 1u) << where << ": the bright rows hold more than the setting's label\n" << art;
			auto [best, end] = runs[0];
			bool cut = false;
			for (int k = best - 1; k <= end; k++) cut = cut || hidden[k] > 0;
			ASSERT_TRUE(end - best == 7 && !cut) << where << ": no whole label in the window\n" << art;
			GR_image line = GR_crop(ink, x0, best - 1, x1 - x0, 9);
			GR_frame f;
			f.base = 1, f.cap = 7, f.wid = 5;
			EXPECT_EQ(GR_read_number(line, f, "0123456789."), w ? c.in : c.mb) << where << "\n" << GR_art(line);
		}
	}
}

// The cabin altitude selector at the airliners' size (0.6): both drum rows (the selected cabin
// altitude and the highest altitude it can be held to, in hundreds of feet) read as their
// values, each zero open (in glyphs 3 pixels wide the slashed zero read "8").
TEST_F(ReadoutWindows, CabinSelectorDrumsReadAtThePanelsSize)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const std::string pic = "pressurization/set_alt";
	ASSERT_TRUE(read_drum_columns(cockpit() + pic + ".txt", 14));
	GR_image frames;
	ASSERT_TRUE(GR_load(cockpit() + pic + "-3.png", &frames));  // the windows' masks set the drums' height
	size(3, (float)frames.w, (float)frames.h, (float)GR_texture_side(frames.w), (float)GR_texture_side(frames.h));
	ASSERT_TRUE(use(1, pic + "-1.png"));
	struct { float cabin, most; const char* upper; const char* lower; } cases[] = {
	    {8000, 40500, "080", "405"}, {10000, 20700, "100", "207"}, {500, 39000, "005", "390"}};
	const float S = 0.6f;
	const int R = 80;
	GR_frame f;
	bool framed = false;
	for (const auto& c : cases) {
		stg.cabin_alt_set_ft = c.cabin, stg.max_allowable_alt_ft = c.most;
		mnw.prd_FM = 0.0f;  // the highest altitude stays where it was set
		ins_size = S;
		draw(418, [] { update_cabin_press(); });
		ins_size = 1.0f;
		mnw.prd_FM = 1.0f / 50.0f;
		float ox = mnw.win_x - R / 2, oy = mnw.win_y - R / 2;
		for (int row = 0; row < 2; row++) {
			float y = mnw.win_y + (row == 0 ? 20.0f : 2.0f) * S;
			std::vector<PANEL_quad> q;
			for (const PANEL_quad& d : layer(1))
				if (std::fabs(0.5f * (d.y[0] + d.y[1]) - y) < 4.0f) q.push_back(d);
			ASSERT_FALSE(q.empty()) << c.upper;
			GR_image ink = paint(q, ox, oy, R, R);
			float foot = 1e9f, head = -1e9f;  // the row's window, where the frame transfers between rows
			for (const PANEL_quad& d : q) foot = std::min(foot, std::min(d.y[0], d.y[1])), head = std::max(head, std::max(d.y[0], d.y[1]));
			ink = GR_crop(ink, 0, (int)std::floor(foot - oy), R, (int)std::ceil(head - foot) + 1);
			std::string where = std::string(row == 0 ? "cabin " : "highest ") + (row == 0 ? c.upper : c.lower);
			std::vector<std::pair<int, int>> g = inked_runs(ink);
			ASSERT_EQ(g.size(), 3u) << where << "\n" << GR_art(ink);
			auto glyph = [&](size_t i) { return GR_crop(ink, g[i].first - 1, 0, g[i].second - g[i].first + 2, ink.h); };
			if (!framed) {
				ASSERT_TRUE(GR_frame_of_zero(glyph(0), &f)) << where;  // the first case's leading zero
				framed = true;
			}
			std::string want = row == 0 ? c.upper : c.lower, read;
			for (size_t i = 0; i < 3; i++) read += GR_read(glyph(i), f, "0123456789");
			EXPECT_EQ(read, want) << where << "\n" << GR_art(ink);
			for (size_t i = 0; i < 3; i++) {
				if (want[i] != '0') continue;
				float middle = middle_ink(ink, g[i].first, g[i].second);
				EXPECT_LT(middle, 0.3f) << where << ": zero " << i << " has ink " << middle << " in its middle\n" << GR_art(ink);
			}
		}
	}
}
