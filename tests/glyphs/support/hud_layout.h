// The airliner's head-up display laid out as the aircraft generator places it and drawn through
// the HUD's own code, with the ink of every quad found in window pixels: shared by the tests that
// read the HUD's tapes and check what stands clear of what.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "panel/p_hud.h"
#include "tests/glyphs/support/glyph_reader.h"
#include "tests/panel/support/gauge_fixture.h"
#include "tools/aircraft/acf_panels.h"

namespace {

std::string cockpit() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/cockpit/"; }

// A HUD tape's ticks and labels from its shipped spec file (base is its path in the cockpit
// folder, without ".txt"): the drum's columns (left, right, bottom, top) are the records
// between the heading and the ticks, and the last four lines give the tick and label scale.
void read_tape_spec(const std::string& base, int tape)
{
	std::ifstream in(cockpit() + base + ".txt");
	std::vector<std::string> lines;
	for (std::string l; std::getline(in, l);) lines.push_back(l);
	ASSERT_GE(lines.size(), 7u) << base;
	size_t n = lines.size();
	for (size_t r = 0; r + 3 < n - 4 && r < 13; r++) {
		std::istringstream rec(lines[r + 3]);
		rec >> s_lft_scroll[tape][r] >> s_rgt_scroll[tape][r] >> t_bot_scroll[tape][r] >> t_top_scroll[tape][r];
	}
	sma_tic_scroll[tape] = std::stof(lines[n - 4]);
	big_tic_scroll[tape] = std::stoi(lines[n - 3]);
	num_mod_scroll[tape] = std::stoi(lines[n - 2]);
	scale_scroll[tape] = std::stof(lines[n - 1]);
}

// The HUD drawn in the middle of a 1024 x 768 view, seen straight through at size 1.
void hud_in_view()
{
	HUD_reset_memory();
	ren.view_type_act = 1524;
	ren.current_alpha = 1.0f;
	ren.FOV = 90.0f;
	ren.zoom_act = 1.0f;
	mnw.y_res_now = 768;
	mnw.xy_scale = 1.0f;
	veh[0].HUD_ctr_x = 512.0f;
	for (int v = 0; v < 9; v++) veh[0].HUD_ctr_y[v] = 384.0f;
	stg.HUD_on = 1;
}

// The runs of rows of a picture that hold ink (a quarter or more), as (first, last) rows up from
// its foot: a drum's window shows one run while it rests on a digit and two while one digit
// leaves and the next comes in.
inline std::vector<std::pair<int, int>> ink_row_runs(const GR_image& im)
{
	std::vector<std::pair<int, int>> runs;
	for (int y = 0; y < im.h; y++) {
		bool ink = false;
		for (int x = 0; x < im.w && !ink; x++) ink = im.at(x, y) >= 0.25f;
		if (!ink) continue;
		if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
		else runs.push_back({y, y});
	}
	return runs;
}

// The airliner's HUD as its panel lays it out, each slot drawn through the HUD with its shipped
// pictures; the ink of every quad is found in window pixels, as far as the scissors let it show.
class HudLayout : public GaugeTest {
protected:
	struct ink_px {
		int x, y;
	};
	// A box in window pixels.
	struct clip_box {
		float x0, y0, x1, y1;
	};
	std::map<int, GR_image> pics;  // picture of each texture
	void SetUp() override
	{
		GaugeTest::SetUp();
		veh[0].cockpit_type = 1;
		veh[0].num_engines = 4;
		ACFGEN_panel();
		hud_in_view();
		ACFGEN_panel();  // the panel's own HUD centre; the view puts it in the window's middle
		mnw.prd_FM = 0.1f;  // the trend filter takes the latest rate whole
		flt[0].V_msc = 60.0f;
		nav.alt_hold_ft_dial = -1e6f;  // bugs off the tapes
		flt[0].y_agl_mtr = 1e5f;
		veh[0].asi_is_kts = 1;
	}
	int slot_of(int kind) const
	{
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] == kind) return s;
		return -1;
	}
	// Gives each layer of the slot its shipped picture; a tape also gets its ticks and labels.
	void load(int slot, const std::string& base, int tape = -1)
	{
		for (int l = 1; l <= 4; l++) {
			GR_image im;
			if (!GR_load(cockpit() + "HUD/" + base + "-" + std::to_string(l) + ".png", &im)) continue;
			int t = 7942 + 300 * (l - 1) + slot;
			ren.tex_dx_vis[t] = (float)im.w, ren.tex_dy_vis[t] = (float)im.h;
			ren.tex_dx_tot[t] = (float)GR_texture_side(im.w), ren.tex_dy_tot[t] = (float)GR_texture_side(im.h);
			pics[t] = im;
		}
		if (tape >= 0) read_tape_spec("HUD/" + base, tape);
	}
	// Finds the slot of the instrument of this kind and loads its pictures (as load does);
	// fails when the panel has no such instrument.
	void load_kind(int kind, const std::string& base, int* slot, int tape = -1)
	{
		*slot = slot_of(kind);
		ASSERT_GE(*slot, 0) << kind;
		load(*slot, base, tape);
	}
	// An ink pixel of a drawn quad: where it stands in the window, which quad (in drawing order)
	// and which texel of the picture it shows, and whether the scissors let it through.
	struct ink_texel {
		int x, y;
		size_t quad;
		float u, v;
		bool shown;
		float a;  // the ink, 0 to 1
	};
	// Draws the slot once and gives every ink pixel of its layer `l` that the quads cover (with
	// `skip_cell` of `cells` left out), shown or cut away by the scissors.
	std::vector<ink_texel> ink_texels(int slot, int l, float cells = 1, int skip_cell = -1, float faint = 0.3f)
	{
		std::vector<PANEL_clip_mark> clips;
		quads.clear();
		PANEL_clip_recorder = &clips;
		mnw.totl_time += 1.0f;
		HUD_reg_plot(slot);
		PANEL_clip_recorder = nullptr;
		float k = veh[0].ins_size[slot];
		int tex = 7942 + 300 * (l - 1) + slot;
		std::vector<ink_texel> out;
		if (!pics.count(tex)) return out;
		const GR_image& im = pics[tex];
		float tw = ren.tex_dx_tot[tex], th = ren.tex_dy_tot[tex];
		for (size_t i = 0; i < quads.size(); i++) {
			const PANEL_quad& q = quads[i];
			if (q.tex != tex || (skip_cell >= 0 && probe_cell(q, cells) == skip_cell)) continue;
			clip_box b = {-1e9f, -1e9f, 1e9f, 1e9f};
			for (const PANEL_clip_mark& m : clips)
				if (m.at <= i)
					b = m.end ? clip_box{-1e9f, -1e9f, 1e9f, 1e9f}
					          : clip_box{mnw.win_x + m.x * k, mnw.win_y + m.y * k, mnw.win_x + (m.x + m.dx) * k,
					                     mnw.win_y + (m.y + m.dy) * k};
			// The quad is a parallelogram on its corners 0, 1 and 3, turned or not (the ladder's
			// rungs are drawn turned): each pixel's place along its two sides gives its texel.
			float ax = q.x[1] - q.x[0], ay = q.y[1] - q.y[0], bx = q.x[3] - q.x[0], by = q.y[3] - q.y[0];
			float det = ax * by - ay * bx;
			if (std::fabs(det) < 1e-6f) continue;
			float gx0 = std::min({q.x[0], q.x[1], q.x[2], q.x[3]}), gx1 = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
			float gy0 = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}), gy1 = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
			for (int y = (int)std::floor(gy0); y <= (int)std::ceil(gy1); y++)
				for (int x = (int)std::floor(gx0); x <= (int)std::ceil(gx1); x++) {
					float px = x + 0.5f, py = y + 0.5f;
					float dx = px - q.x[0], dy = py - q.y[0];
					float u1 = (dx * by - dy * bx) / det, u3 = (ax * dy - ay * dx) / det;
					if (u1 < 0 || u1 >= 1 || u3 < 0 || u3 >= 1) continue;
					bool shown = !(px < b.x0 || px >= b.x1 || py < b.y0 || py >= b.y1);
					float s = q.s[0] + u1 * (q.s[1] - q.s[0]) + u3 * (q.s[3] - q.s[0]);
					float t = q.t[0] + u1 * (q.t[1] - q.t[0]) + u3 * (q.t[3] - q.t[0]);
					float u = s * tw - 0.5f, v = t * th - 0.5f;
					int iu = (int)std::floor(u), iv = (int)std::floor(v);
					float fu = u - iu, fv = v - iv;
					float a = (1 - fv) * ((1 - fu) * im.at(iu, iv) + fu * im.at(iu + 1, iv)) +
					          fv * ((1 - fu) * im.at(iu, iv + 1) + fu * im.at(iu + 1, iv + 1));
					if (a >= faint) out.push_back({x, y, i, u + 0.5f, v + 0.5f, shown, a});
				}
		}
		return out;
	}
	// Draws the slot once and gives the ink pixels of its layer `l` (with `skip_cell` of `cells`
	// left out), each kept only where the slot's scissors let it through.
	std::vector<ink_px> ink(int slot, int l, float cells = 1, int skip_cell = -1, float faint = 0.3f)
	{
		std::vector<ink_px> out;
		for (const ink_texel& p : ink_texels(slot, l, cells, skip_cell, faint))
			if (p.shown) out.push_back({p.x, p.y});
		return out;
	}
	// The box round the ink.
	static clip_box bounds(const std::vector<ink_px>& px)
	{
		clip_box b = {1e9f, 1e9f, -1e9f, -1e9f};
		for (const ink_px& p : px)
			b = {std::min(b.x0, (float)p.x), std::min(b.y0, (float)p.y), std::max(b.x1, p.x + 1.0f),
			     std::max(b.y1, p.y + 1.0f)};
		return b;
	}
	static int inside(const std::vector<ink_px>& px, const clip_box& b)
	{
		int n = 0;
		for (const ink_px& p : px) n += p.x + 0.5f > b.x0 && p.x + 0.5f < b.x1 && p.y + 0.5f > b.y0 && p.y + 0.5f < b.y1;
		return n;
	}
	// Every ink pixel of the first slot of `kind` over all its layers, drawn once as things stand.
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
	// The shown ink of layer `l` of the slot, drawn once, as a picture of the window box round
	// it (rows up from its foot); `at` gets that box. Empty when nothing shows.
	GR_image ink_picture(int slot, int l, clip_box* at = nullptr)
	{
		std::vector<ink_texel> px = ink_texels(slot, l, 1, -1, 0.02f);
		std::vector<ink_px> shown;
		for (const ink_texel& p : px)
			if (p.shown) shown.push_back({p.x, p.y});
		if (shown.empty()) return GR_image();
		clip_box b = bounds(shown);
		if (at) *at = b;
		GR_image im = GR_blank((int)(b.x1 - b.x0), (int)(b.y1 - b.y0));
		for (const ink_texel& p : px)
			if (p.shown) {
				float& v = im.px(p.x - (int)b.x0, p.y - (int)b.y0);
				v = std::max(v, p.a);
			}
		return im;
	}
	// What the shown ink of layer `l` of the slot reads as, a number with its point and sign:
	// the glyphs are read against the standard font in the frame of the strip's zero, the
	// `zw` x `zh` cell at (zx, zy) of the layer's picture drawn at the slot's size.
	std::string read_ink(int slot, int l, int zx, int zy, int zw, int zh, std::string* art = nullptr)
	{
		GR_image im = ink_picture(slot, l);
		if (art) *art = im.w > 0 ? GR_art(im) : "(no ink)";
		if (im.w == 0) return "";
		int tex = 7942 + 300 * (l - 1) + slot;
		GR_frame f;
		if (!pics.count(tex) || !GR_frame_of_zero(GR_scaled(GR_crop(pics[tex], zx, zy, zw, zh), veh[0].ins_size[slot]), &f))
			return "?";
		return GR_read_number(im, f, "0123456789-");
	}
	static std::string where(const clip_box& b)
	{
		std::ostringstream o;
		o << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
		return o.str();
	}
};

}  // namespace
