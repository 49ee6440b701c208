// The legacy orbiter's primary display drawn through its own routine with the kit recording; the
// recorded fills, lines, sprites, tape glyphs, texts and numbers are painted from the installed
// legacy atlas into one picture of the slot. The deceleration column's heading, unit and readout
// must each stand apart from every other ink of the display (the column, its ticks, the heading
// indicator's side bar, the other texts) and read as what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"
#include "panel/old_text.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tests/panel/support/legacy_recording.h"

namespace {

const std::string kAtlas = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/legacy custom panels/panel_test_nearest.png";
constexpr float kWinX = 300, kWinY = 200;  // the slot's centre in window units
constexpr int kHalf = 128;                  // the picture: the slot's centre +-128 units

struct ink_box {
	int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
	bool empty() const { return x1 < x0; }
};

// A picture of the slot in window pixels: pixel (0, 0) is window unit (kWinX - kHalf, kWinY - kHalf).
class Painter {
public:
	explicit Painter(const GR_image& atlas) : pic(GR_blank(2 * kHalf, 2 * kHalf)), atlas_(atlas) {}
	GR_image pic;
	void clip(float x0, float y0, float x1, float y1) { clip_ = {x0, y0, x1, y1}, clipped_ = true; }
	void unclip() { clipped_ = false; }
	// A solid box [x0, x1) x [y0, y1) in window units.
	void solid(float x0, float y0, float x1, float y1)
	{
		for (int py = 0; py < pic.h; py++)
			for (int px = 0; px < pic.w; px++) {
				float wx = wx_of(px), wy = wy_of(py);
				if (wx >= x0 && wx < x1 && wy >= y0 && wy < y1 && shown(wx, wy)) pic.px(px, py) = 1;
			}
	}
	// A quad cut from the legacy atlas, nearest-sampled as the atlas is drawn.
	void glyph(float x0, float y0, float w, float h, float s, float t, float ds, float dt)
	{
		for (int py = 0; py < pic.h; py++)
			for (int px = 0; px < pic.w; px++) {
				float wx = wx_of(px), wy = wy_of(py);
				if (wx < x0 || wx >= x0 + w || wy < y0 || wy >= y0 + h || !shown(wx, wy)) continue;
				float a = atlas_.at((int)std::floor(s + (wx - x0) / w * ds), (int)std::floor(t + (wy - y0) / h * dt));
				pic.px(px, py) = std::max(pic.at(px, py), a);
			}
	}
	// Where a run of glyphs put ink: the box of pixels of at least a quarter ink.
	static ink_box ink_of(const GR_image& p)
	{
		ink_box b;
		for (int y = 0; y < p.h; y++)
			for (int x = 0; x < p.w; x++)
				if (p.at(x, y) > 0.25f) b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
		return b;
	}

private:
	struct box {
		float x0, y0, x1, y1;
	};
	const GR_image& atlas_;
	box clip_{};
	bool clipped_ = false;
	static float wx_of(int px) { return kWinX - kHalf + (float)px + 0.5f; }
	static float wy_of(int py) { return kWinY - kHalf + (float)py + 0.5f; }
	bool shown(float wx, float wy) const
	{
		return !clipped_ || (wx >= clip_.x0 && wx < clip_.x1 && wy >= clip_.y0 && wy < clip_.y1);
	}
};

// The glyphs a recorded text or number was laid out as (the kit lays them out the same way
// when it draws); a number's digits, decimals and sign cell are read back from what it printed.
std::vector<old_glyph> glyphs_of(const OLD_rec& r)
{
	old_glyph g[64];
	int n = 0;
	if (r.kind == OLD_TEXT) {
		n = OLD_OGL_string_layout(r.x[0] - mnw.win_x, r.y[0] - mnw.win_y, r.text, 9999, r.font, g, 64);
	} else {
		std::string shown = r.text;
		int sign = !shown.empty() && (shown[0] == '-' || shown[0] == ' ');
		size_t point = shown.find('.');
		int digits = 0, decimals = 0;
		for (size_t i = 0; i < shown.size(); i++)
			if (shown[i] >= '0' && shown[i] <= '9') digits++, decimals += point != std::string::npos && i > point;
		n = OLD_OGL_number_layout(r.x[0] - mnw.win_x, r.y[0] - mnw.win_y, r.value, digits, decimals, sign, r.font, g, 64);
	}
	return std::vector<old_glyph>(g, g + std::min(n, 64));
}

class LegacyPrimary : public ::testing::Test {
protected:
	void SetUp() override
	{
		LEGACY_REC_powered_state();
		LEGACY_REC_start_window(kWinX, kWinY);
		ins_type = 188;
		flt[0].cos_psi = 1, flt[0].sin_psi = 0;
		flt[0].V_msc = 100, flt[0].alpha = 12.5f, flt[0].v_ind_kts = 250, flt[0].vvi_ind_fpm = -1200;
		flt[0].h_ind_ft = 45300, flt[0].Mach = 2.25f;
		OLD_space_reset();
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		OLD_space_reset();
	}
	// Paints every record into `all`; the text or number record `own` also alone into `mine`.
	// Without `sign`, a number's sign cell is left out: the sign is looked at by its shape.
	void paint(const GR_image& atlas, size_t own, GR_image* all, GR_image* mine, bool sign = true)
	{
		Painter every(atlas), alone(atlas);
		for (size_t i = 0; i < recs.size(); i++) {
			const OLD_rec& r = recs[i];
			switch (r.kind) {
			case OLD_FILL: every.solid(r.x[0], r.y[0], r.x[1], r.y[1]); break;
			case OLD_LINE:
				every.solid(std::min(r.x[0], r.x[1]), std::min(r.y[0], r.y[1]) - 0.5f, std::max(r.x[0], r.x[1]) + 1,
				            std::max(r.y[0], r.y[1]) + 0.5f);
				break;
			case OLD_FRAME:
				for (float e : {0.0f, 1.0f}) {
					every.solid(r.x[0], e ? r.y[1] - 1 : r.y[0], r.x[1], e ? r.y[1] : r.y[0] + 1);
					every.solid(e ? r.x[1] - 1 : r.x[0], r.y[0], e ? r.x[1] : r.x[0] + 1, r.y[1]);
				}
				break;
			case OLD_CLIP: every.clip(r.x[0], r.y[0], r.x[1], r.y[1]); break;
			case OLD_CLIP_END: every.unclip(); break;
			case OLD_QUAD: {
				float x0 = *std::min_element(r.x, r.x + 4), x1 = *std::max_element(r.x, r.x + 4);
				float y0 = *std::min_element(r.y, r.y + 4), y1 = *std::max_element(r.y, r.y + 4);
				float s0 = std::min(r.s[0], r.s[2]) * 512, s1 = std::max(r.s[0], r.s[2]) * 512;
				float t0 = std::min(r.t[0], r.t[1]) * 512, t1 = std::max(r.t[0], r.t[1]) * 512;
				// Glyphs of the nearest atlas are painted as drawn; any other sprite counts as ink
				// over its whole quad.
				if (r.tex == 470) every.glyph(x0, y0, x1 - x0, y1 - y0, s0, t0, s1 - s0, t1 - t0);
				else every.solid(x0, y0, x1, y1);
				break;
			}
			case OLD_TEXT:
			case OLD_NUMBER:
				for (const old_glyph& g : glyphs_of(r)) {
					if (!sign && r.kind == OLD_NUMBER && g.code == '-') continue;
					every.glyph(g.x, g.y, g.w, g.h, g.s, g.t, g.ds, g.dt);
					if (i == own) alone.glyph(g.x, g.y, g.w, g.h, g.s, g.t, g.ds, g.dt);
				}
				break;
			default: break;
			}
		}
		*all = every.pic, *mine = alone.pic;
	}
	std::vector<OLD_rec> recs;
};

// A number's shown characters: what the readout means.
std::string printed(const OLD_rec& r)
{
	std::string s;
	for (const char* p = r.text; *p; p++)
		if (*p != ' ') s += *p;
	return s;
}

TEST_F(LegacyPrimary, DecelerationTextsStandApartAndReadAsTheyShow)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(kAtlas, &atlas)) << kAtlas;
	// The frame of font 110 (the display's font) from the cell of its zero.
	float s, t, w, h;
	ASSERT_TRUE(OLD_glyph_cell(110, '0', &s, &t, &w, &h));
	GR_frame f;
	ASSERT_TRUE(GR_frame_of_zero(GR_crop(atlas, (int)s, (int)t, (int)w, (int)h), &f));
	struct {
		float g_axil;
		const char* readout;
	} cases[] = {{0.8f, "-25.7"}, {-0.25f, "08.0"}, {0.0f, "00.0"}};
	for (auto c : cases) {
		flt[0].g_axil = c.g_axil;
		recs.clear();
		OLD_update_orb_prim();
		ASSERT_FLOAT_EQ(mnw.win_x, kWinX);
		// The column's texts: its heading and unit by name, its readout the fifth of the six
		// numbers the display ends with.
		std::vector<size_t> texts, numbers;
		for (size_t i = 0; i < recs.size(); i++) {
			if (recs[i].kind == OLD_TEXT && (!std::strcmp(recs[i].text, "DEC") || !std::strcmp(recs[i].text, "f/s")))
				texts.push_back(i);
			if (recs[i].kind == OLD_NUMBER) numbers.push_back(i);
		}
		ASSERT_EQ(texts.size(), 2u);
		ASSERT_GE(numbers.size(), 6u);
		const size_t readout = numbers[numbers.size() - 2];
		ASSERT_EQ(printed(recs[readout]), c.readout) << "what the readout was laid out as";
		struct {
			size_t rec;
			std::string want;
		} checks[] = {{texts[0], "DEC"}, {texts[1], "F/S"}, {readout, c.readout}};
		for (const auto& k : checks) {
			GR_image all, mine;
			paint(atlas, k.rec, &all, &mine);
			ink_box b = Painter::ink_of(mine);
			ASSERT_FALSE(b.empty()) << k.want;
			// A space's width of blank columns each side and a blank row above and below: no other
			// ink of the display may stand there, nor on the text's own pixels.
			int foreign = 0;
			for (int y = b.y0 - 1; y <= b.y1 + 1; y++)
				for (int x = b.x0 - 3; x <= b.x1 + 3; x++)
					foreign += all.at(x, y) > 0.25f && mine.at(x, y) <= 0.25f;
			EXPECT_EQ(foreign, 0) << k.want << " at " << c.g_axil << " g: other ink within its margins, box x "
			                      << b.x0 - kHalf << ".." << b.x1 - kHalf << " y " << b.y0 - kHalf << ".."
			                      << b.y1 - kHalf << " from the slot centre";
			// The text as a person reads it off the whole picture, its margins included.
			std::string want = k.want;
			if (k.rec == readout) {
				// A minus: one row of ink three columns wide halfway up the digits, in the sign
				// cell left of them (the standard font's hyphen stands lower, so the reader
				// cannot be asked).
				int bar = 0, rows = 0;
				for (int y = b.y0; y <= b.y1; y++) {
					int run = 0;
					for (int x = b.x0; x <= b.x0 + 3; x++) run += mine.at(x, y) > 0.25f;
					rows += run > 0;
					bar += run >= 3 && y == b.y1 - 3;  // the digits' middle row, counted from their top: the point hangs below them
				}
				EXPECT_EQ(bar == 1 && rows == 1, want[0] == '-') << "the sign cell of " << want << "\n" << GR_art(mine);
				// The digits and the point, read off the whole picture without the sign cell.
				paint(atlas, k.rec, &all, &mine, false);
				want.erase(std::remove(want.begin(), want.end(), '-'), want.end());
				GR_image line = GR_crop(all, b.x0 - 3, b.y0 - 2, b.x1 - b.x0 + 7, b.y1 - b.y0 + 5);
				EXPECT_EQ(GR_read_number(line, f, "0123456789-"), want) << c.g_axil << " g\n" << GR_art(line);
				continue;
			}
			GR_image line = GR_crop(all, b.x0 - 3, b.y0 - 2, b.x1 - b.x0 + 7, b.y1 - b.y0 + 5);
			GR_frame lf = f;
			lf.base = 2;
			EXPECT_EQ(GR_read_line(line, lf, "ACDEFS/"), want) << c.g_axil << " g\n" << GR_art(line);
		}
	}
}

// Every legacy atlas font that holds a point: a number with one decimal reads with its point
// whichever digits stand beside it (their corners and sides meet the point's column differently).
TEST_F(LegacyPrimary, NumbersReadWithTheirPointInEveryAtlasFont)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(kAtlas, &atlas)) << kAtlas;
	const char* shown[] = {"0.1", "1.2", "2.3", "3.4", "4.5", "5.6", "6.7", "7.8", "8.9", "9.0", "22.2", "-20.0"};
	for (int font : {109, 110, 111, 112, 113, 114}) {
		float s, t, w, h;
		ASSERT_TRUE(OLD_glyph_cell(font, '0', &s, &t, &w, &h)) << font;
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(GR_crop(atlas, (int)s, (int)t, (int)w, (int)h), &f)) << font;
		for (const char* want : shown) {
			std::string digits = want;
			float value = std::stof(digits);
			digits.erase(std::remove(digits.begin(), digits.end(), '-'), digits.end());
			old_glyph g[16];
			int n = OLD_OGL_number_layout(-40, 0, value, (int)digits.size() - 1, 1, 0, font, g, 16);
			ASSERT_GT(n, 0);
			Painter p(atlas);
			for (int i = 0; i < n && i < 16; i++) p.glyph(g[i].x, g[i].y, g[i].w, g[i].h, g[i].s, g[i].t, g[i].ds, g[i].dt);
			ink_box b = Painter::ink_of(p.pic);
			ASSERT_FALSE(b.empty()) << font << " " << want;
			GR_image line = GR_crop(p.pic, b.x0 - 3, b.y0 - 2, b.x1 - b.x0 + 7, b.y1 - b.y0 + 5);
			EXPECT_EQ(GR_read_number(line, f, "0123456789-"), digits) << "font " << font << "\n" << GR_art(line);
		}
	}
}

}  // namespace
