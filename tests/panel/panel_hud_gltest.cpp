// The installed airliner's head-up display in a real window (Xvfb, software renderer), drawn
// in the HUD view as the overlay's pass draws it: the picture against a reviewed reference,
// the horizon rung on the horizon's row at two pitches, the tapes' numerals against a bright
// sky, and the replay bar and the data rows laid over the HUD.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_hud.h"
#include "panel/p_inline.h"
#include "panel/p_numbers.h"
#include "render/hl_instr_light.h"
#include "render/hl_scene.h"
#include "render/overlay.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/contrast.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"
#include "windows/hl_data_out.h"

namespace {

const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

class HudScreen : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "hud test");
		if (IsSkipped() || HasFatalFailure()) return;
		HUD_reset_memory();
		ren.view_type_act = 1524;
		ren.hud_brt = 1.0f;
		ren.FOV = 90.0f;
		ren.zoom_act = 1.0f;
		mnw.x_off = 0.0f;
		mnw.look_down_deg_act = 0.0f;
		stg.avionics = stg.battery = 1;
		mnw.prd_FM = 0.05f;
	}
	// A steady approach: 140 kt at 1,200 ft, heading 090, on the localizer and a little high.
	void known_state(float pitch)
	{
		flt_struct& f = flt[0];
		f.v_ind_kts = 140.0f;
		f.h_ind_ft = 1200.0f;
		f.vvi_ind_fpm = -700.0f;
		f.y_agl_mtr = 366.0f;
		f.Mach = 0.21f;
		f.vx = 72.0f;
		f.AV_msc = 72.0f;
		f.cos_phi = 1.0f;
		for (int g = 0; g < 2; g++) {
			f.the_ind[g] = pitch;
			f.psi_ind_mag[g] = 90.0f;
			f.phi_ind[g] = 0.0f;
		}
		f.vz_acf_axis = -72.0f;
		nav.HSIsel = 0;
		nav.nav_type[0] = 4;
		nav.hdef_dots[0] = 0.5f;
		nav.vdef_dots[0] = -0.5f;
		nav.baro_setting_HG = 29.92f;
		nav.radalt_bug_ft = 200.0f;
		nav.OM_lit = 1;
	}
	// The overlay's HUD pass: combiners first, then every other element; over a black sky, or
	// the sky colour given.
	void frame(const float sky[3] = nullptr)
	{
		if (sky) glClearColor(sky[0], sky[1], sky[2], 1);
		else glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		mnw.totl_time += mnw.prd_FM;
		set_lit_ins(2);
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] == 553) HUD_reg_plot(s);
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] >= 554 && veh[0].ins_type[s] <= 572) HUD_reg_plot(s);
		mnw.win_x = mnw.win_y = 0;
		ins_size = 1.0f;
		glFinish();
	}
	rgb_picture grab()
	{
		std::vector<unsigned char> p((size_t)PANEL_W * PANEL_H * 4);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, PANEL_W, PANEL_H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		rgb_picture r;
		r.w = PANEL_W, r.h = PANEL_H;
		r.rgb.resize((size_t)PANEL_W * PANEL_H * 3);
		for (int y = 0; y < PANEL_H; y++)  // top row first, as the picture files keep them
			for (int x = 0; x < PANEL_W; x++)
				for (int c = 0; c < 3; c++)
					r.rgb[((size_t)y * PANEL_W + x) * 3 + c] = p[((size_t)(PANEL_H - 1 - y) * PANEL_W + x) * 4 + c];
		return r;
	}
	// Green pixels of window row y (from the bottom) near the centre column.
	static int green_in_row(const rgb_picture& p, int y)
	{
		int n = 0;
		int row = PANEL_H - 1 - y;
		for (int x = 512 - 110; x <= 512 + 110; x++) {
			const unsigned char* c = &p.rgb[((size_t)row * PANEL_W + x) * 3];
			n += c[1] > 150 && c[0] < 150;
		}
		return n;
	}
};

// The HUD's green ink: green well above red and blue (a bright sky is bluer than it is green).
bool hud_green(const unsigned char* c) { return c[1] > c[0] + 40 && c[1] > c[2] + 30; }

void keep_picture(const rgb_picture& p, const std::string& name)
{
	if (const char* dir = std::getenv("VL_KEEP_PICTURES")) write_png(std::string(dir) + "/" + name + ".png", p);
}

// A glyph of green ink in a picture (top row first): its pixels' mean luminance and the mean
// luminance of the pixels round it that are not ink, and its box.
struct ink_glyph {
	double ink = 0, ground = 0;
	int x0, y0, x1, y1;
};

// The glyph-sized pieces of green ink (5 to 12 rows, at most 12 columns: digits, not ticks or
// frame lines) inside the box x0..x1, y0..y1 (top row first).
std::vector<ink_glyph> glyphs_in(const rgb_picture& p, int x0, int y0, int x1, int y1)
{
	x0 = std::max(x0, 1), y0 = std::max(y0, 1), x1 = std::min(x1, p.w - 2), y1 = std::min(y1, p.h - 2);
	auto at = [&](int x, int y) { return &p.rgb[((size_t)y * p.w + x) * 3]; };
	std::vector<int> seen((size_t)p.w * p.h, 0);
	std::vector<ink_glyph> out;
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++) {
			if (seen[(size_t)y * p.w + x] || !hud_green(at(x, y))) continue;
			std::vector<std::pair<int, int>> todo = {{x, y}}, piece;
			seen[(size_t)y * p.w + x] = 1;
			while (!todo.empty()) {
				auto q = todo.back();
				todo.pop_back();
				piece.push_back(q);
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) {
						int u = q.first + dx, v = q.second + dy;
						if (u < x0 || u > x1 || v < y0 || v > y1 || seen[(size_t)v * p.w + u] || !hud_green(at(u, v))) continue;
						seen[(size_t)v * p.w + u] = 1;
						todo.push_back({u, v});
					}
			}
			ink_glyph g{0, 0, x, y, x, y};
			for (auto& q : piece)
				g.x0 = std::min(g.x0, q.first), g.x1 = std::max(g.x1, q.first), g.y0 = std::min(g.y0, q.second),
				g.y1 = std::max(g.y1, q.second);
			int h = g.y1 - g.y0 + 1, w = g.x1 - g.x0 + 1;
			if (h < 5 || h > 12 || w > 12) continue;
			int n = 0, m = 0;
			for (int v = g.y0 - 1; v <= g.y1 + 1; v++)
				for (int u = g.x0 - 1; u <= g.x1 + 1; u++) {
					if (hud_green(at(u, v))) g.ink += CONTRAST_luminance(at(u, v)), n++;
					else g.ground += CONTRAST_luminance(at(u, v)), m++;
				}
			if (n == 0 || m == 0) continue;
			g.ink /= n, g.ground /= m;
			out.push_back(g);
		}
	return out;
}

// The window box (top row first) of the label column of tape `kind` (555 speed: labels from 7
// units left of the slot's centre, four digits; 556 altitude: from 12 left, six digits) as the
// HUD view places it, `half` rows above and below its centre; false when there is no such slot.
bool tape_column(int kind, float half_rows, int* x0, int* y0, int* x1, int* y1)
{
	for (int s = 0; s < 300; s++) {
		if (veh[0].ins_type[s] != kind) continue;
		int var = HUD_ctr_variant(1524);
		float k = veh[0].ins_size[s] > 0.0f ? veh[0].ins_size[s] : 1.0f;
		float cx = veh[0].ins_x[s] + 512.0f - veh[0].HUD_ctr_x, cy = veh[0].ins_y[s] + 384.0f - veh[0].HUD_ctr_y[var];
		float cw = ren.tex_dx_vis[7942 + 900 + s] / 16.0f;  // a digit of layer 4's strip of slot s
		float lab = kind == 555 ? -7.0f : -12.0f, cells = kind == 555 ? 4.0f : 6.0f, hh = half_rows * k;
		*x0 = (int)(cx + (lab - cw) * k) - 2, *x1 = (int)(cx + (lab - cw + cells * cw) * k) + 2;
		*y0 = PANEL_H - 1 - (int)(cy + hh), *y1 = PANEL_H - 1 - (int)(cy - hh);
		return true;
	}
	return false;
}

// The speed and altitude tapes' numerals over a bright day sky: green on the sky's blue read
// at 1.2:1, so every numeral stands on a dark backing of its own, at 3:1 at least.
TEST_F(HudScreen, TapeNumeralsReadAgainstABrightSky)
{
	const float sky[3] = {0.55f, 0.72f, 0.95f};
	struct { float speed, altitude; } cases[] = {{140.0f, 1200.0f}, {283.0f, 2730.0f}};
	for (auto& c : cases) {
		known_state(10.0f);
		flt[0].v_ind_kts = c.speed;
		flt[0].h_ind_ft = c.altitude;
		for (int i = 0; i < 2; i++) frame(sky);
		rgb_picture shot = grab();
		keep_picture(shot, "hud_tapes_" + std::to_string((int)c.speed));
		for (int kind : {555, 556}) {
			int x0, y0, x1, y1;
			ASSERT_TRUE(tape_column(kind, 200.0f, &x0, &y0, &x1, &y1)) << kind;
			std::vector<ink_glyph> gs = glyphs_in(shot, x0, y0, x1, y1);
			EXPECT_GE(gs.size(), 6u) << kind << ": the tape's numerals";
			for (const ink_glyph& g : gs)
				EXPECT_GE(CONTRAST_ratio(g.ink, g.ground), 3.0)
				    << kind << " at " << c.speed << " kt: the glyph at " << g.x0 << "," << g.y0 << " (top row first)";
		}
	}
}

// The replay bar and the data rows drawn over the HUD in the forward view (its centre high on
// the panel, its readouts under the bar): the HUD's green must not read through their boxes
// ("fpm" over the speed box, the slider's line through a "5" that read "J"), and their text
// stands clear on its backing.
TEST_F(HudScreen, ReplayBarAndDataRowsStandClearOfTheHud)
{
	const float sky[3] = {0.55f, 0.72f, 0.95f};
	ASSERT_TRUE(OGL_texbmp(-100, 468, -110, "interface.png"));  // the overlay's font
	OGL_colors_from_interface(scratch_array);                    // and its text colour
	ren.view_type_act = 1500;
	mnw.look_up = 0.0f;
	stg.HUD_on = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;  // the HUD's supply
	mnw.prd_FM = 1.0f;  // the combiner deploys in one frame
	known_state(2.5f);
	frame(sky);
	frame(sky);
	const rgb_picture hud_alone = grab();
	const float sh = (float)PANEL_H;
	// The boxes the overlay lays: the rows' (eight down the left, from the top) and the bar's.
	struct box { float x0, y0, x1, y1; };
	std::vector<box> boxes = {{4, sh - 63, 1020, sh - 50}, {418, sh - 50, 606, sh - 25}};
	const int groups[] = {3, 4, 13, 17, 18, 20, 21, 25};
	const auto saved_hud = scn_calls.hud_slot;
	const auto saved_row = scn_calls.data_row;
	scn_calls.hud_slot = HUD_reg_plot;
	scn_calls.data_row = in_out_dat;
	struct { int replay; bool rows; } cases[] = {{5, false}, {0, true}};
	for (auto& c : cases) {
		for (int g : groups) mnw.Breal[g] = c.rows;
		mnw.replay_mode = c.replay;
		glClearColor(sky[0], sky[1], sky[2], 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		mnw.totl_time += 0.05f;
		WORLD_scene_2d_overlay();
		glFinish();
		rgb_picture shot = grab();
		keep_picture(shot, c.rows ? "hud_data_rows" : "hud_replay_bar");
		std::vector<box> in = c.rows ? std::vector<box>{} : boxes;
		if (c.rows)
			for (int r = 0; r < 8; r++) in.push_back({1, 725.0f - 38.0f * r - 12, 325, 725.0f - 38.0f * r + 19});
		int under = 0, through = 0, text = 0;
		double text_l = 0, rest_l = 0;
		int rest = 0;
		for (const box& b : in)
			for (int y = (int)b.y0 + 1; y < (int)b.y1 - 1; y++)
				for (int x = (int)b.x0 + 1; x < (int)b.x1 - 1; x++) {
					size_t i = ((size_t)(PANEL_H - 1 - y) * PANEL_W + x) * 3;
					under += hud_green(&hud_alone.rgb[i]);
					through += hud_green(&shot.rgb[i]);
					const unsigned char* q = &shot.rgb[i];
					if (CONTRAST_luminance(q) > 0.3 && !hud_green(q)) text_l += CONTRAST_luminance(q), text++;  // the text's colour
					else rest_l += CONTRAST_luminance(q), rest++;
				}
		ASSERT_GT(under, 50) << "the HUD's symbols lie under the boxes (replay " << c.replay << ")";
		EXPECT_EQ(through, 0) << "HUD green pixels read through the overlay's boxes (replay " << c.replay << ")";
		ASSERT_GT(text, 0);
		EXPECT_GE(CONTRAST_ratio(text_l / text, rest_l / rest), 4.5) << "the overlay's text on its backing";
	}
	for (int g : groups) mnw.Breal[g] = 0;
	mnw.replay_mode = 0;
	scn_calls.hud_slot = saved_hud;
	scn_calls.data_row = saved_row;
	ren.view_type_act = 1524;
}

// Paused in a roll at 151.5 kt (and at 2,735 ft), the speed and altitude drums stand on whole
// digits: the flight's clock no longer runs, so the value holds ("15" over half a 1 and half a
// 2 read "15÷").
TEST_F(HudScreen, DrumsPausedMidRollShowWholeDigits)
{
	known_state(2.5f);
	for (int i = 0; i < 3; i++) {  // flying: the speed and the altitude move
		flt[0].v_ind_kts += 0.4f, flt[0].h_ind_ft += 3.0f;
		frame();
	}
	mnw.paused = 1;
	flt[0].v_ind_kts = 151.5f, flt[0].h_ind_ft = 2735.0f;
	std::vector<PANEL_seen_glyph> seen;
	for (int i = 0; i < 3; i++) {
		mnw.totl_time -= mnw.prd_FM;  // the frame's clock stands: paused, it does not run
		seen.clear();
		PANEL_glyph_watch = &seen;
		frame();
		PANEL_glyph_watch = nullptr;
	}
	mnw.paused = 0;
	int drums = 0;
	std::string speed;
	for (const PANEL_seen_glyph& g : seen) {
		if (!g.drum) continue;
		drums++;
		EXPECT_NE(g.shows, '~') << "kind " << g.kind << ": a drum between digits";
		if (g.kind == 555) speed += g.shows;
	}
	EXPECT_GE(drums, 3);
	EXPECT_EQ(speed, "152");
}

TEST_F(HudScreen, HudViewMatchesTheReviewedPicture)
{
	known_state(2.5f);
	for (int i = 0; i < 3; i++) frame();
	// At the size the HUD is shown: at half size its tapes' digits could not be read.
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/hud_view.png", grab());
}

TEST_F(HudScreen, HorizonRungOnTheHorizonRow)
{
	// Nose up short of the readouts' row: at 10 degrees the horizon runs behind the ground speed,
	// radio altitude and vertical speed boxes, which it leaves gaps in, and the boxes' edges
	// make the longest rows there.
	for (float pitch : {0.0f, 8.0f}) {
		known_state(pitch);
		frame();
		rgb_picture shot = grab();
		// The horizon lies S tan(pitch) below the centre, S = 512 at 90 degrees and zoom 1.
		float cy = PANEL_H * 0.5f - 512.0f * std::tan(pitch * 3.14159265f / 180.0f);
		int best = -1, most = 0;
		for (int y = (int)cy - 20; y <= (int)cy + 20; y++)
			if (green_in_row(shot, y) > most) most = green_in_row(shot, y), best = y;
		EXPECT_GT(most, 100) << pitch;  // a long line: the horizon rung
		EXPECT_LE(std::fabs(best - cy), 2.0f) << pitch;
	}
}


// Below sea level (a field below the sea) the HUD's altitude tape labels read below zero with
// their minus sign, as the drums do; the picture is kept for review.
TEST_F(HudScreen, AltitudeBelowSeaLevelReadsWithItsSigns)
{
	known_state(2.5f);
	flt[0].h_ind_ft = -1210;
	for (int i = 0; i < 3; i++) frame();
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/hud_view_1210_below.png", grab());
}

}  // namespace
