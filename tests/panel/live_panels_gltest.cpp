// Every shipped aircraft's panel drawn live at 1024 x 768, by day and at night under the cockpit's
// flood light, its readouts read back from the window as a person reads them at 1x: each run of
// cells of an instrument's digit or text strip and each drum counter is cut out of the back
// buffer (before the swap) with a blank ring round its ink, read with the glyph reader against
// its own strip's zero at the size it is drawn, and compared with the characters the instrument
// chose. The ring must be the readout's ground (a readout standing across its window's edge, a
// needle or another text crossing it, shows there), and no two readouts' ink may meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"
#include "platform/sys_gl.h"
#include "render/hl_scene.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/contrast.h"
#include "tests/support/number_reader.h"
#include "tests/support/rgb_png.h"
#include "tests/support/text_layout.h"

#if VL_NUMBER_READER
namespace {

struct shipped {
	const char* name;
	const char* path;
};

const shipped SHIPPED[] = {
    {"trainer", "Aircraft/General Aviation/172SP/172SP.acf"},
    {"airliner", "Aircraft/Reviv Azoro/B747-400/B747-400.acf"},
    {"tanker", "Aircraft/Reviv Azoro/KC-10/KC-10.acf"},
    {"carrier", "Aircraft/Reviv Azoro/B-52G/B-52G.acf"},
    {"orbiter", "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf"},
};

// Glyphs under this many pixels of cap height, or narrower than this many columns, are too small
// for the reader at 1x: below them the standard font itself no longer tells 8 from 0 or 4 from 9.
const float SMALLEST_CAP = 6.0f, NARROWEST = 4.0f;

// One readout as drawn: a run of cells side by side from one strip of one slot.
struct readout {
	std::vector<PANEL_seen_glyph> cells;
	std::string shows;  // the characters chosen, blanks at either end dropped
	int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the window pixels its ink covers (inclusive)
	GR_frame frame;
};

class LivePanels : public InstalledPanelWindow, public ::testing::WithParamInterface<shipped> {
protected:
	void SetUp() override
	{
		if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
		open_with(GetParam().path, "live panels");
		if (IsSkipped() || HasFatalFailure()) return;
		NR_read_font(bmp_path + "interface.png");
		TL_read_font_ink(bmp_path + "interface.png");
		ren.ins_brt = ren.pan_brt = ren.hud_brt = 0.75f;  // the simulator's start
		PWIN_powered_avionics();
		in_flight();
	}
	void TearDown() override
	{
		PANEL_glyph_watch = nullptr;
		ren.cockpit_lite_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		InstalledPanelWindow::TearDown();
	}
	// A climbing turn with every readout holding a value of several places, the altimeters'
	// needles clear of their counters' windows (at 12,750 ft the ten-thousands pointer stands
	// right of the top window, the thousands needle at three o'clock, the hundreds at nine).
	static void in_flight()
	{
		flt_struct& f = flt[0];
		f.v_ind_kts = 140.0f;
		mnw.timr_time = 15.0f;  // the chronometer's sweep hand at three o'clock, between its windows
		f.h_ind_ft = 12750.0f;
		f.vvi_ind_fpm = 1250.0f;
		f.y_agl_mtr = 830.0f;
		f.Mach = 0.31f;
		for (int g = 0; g < 2; g++) f.psi_ind_mag[g] = 243.0f, f.the_ind[g] = 4.0f, f.phi_ind[g] = 12.0f;
		nav.hdg_hold_mag = 250.0f;
		nav.baro_setting_HG = 29.92f;
		nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 6000.0f;
		nav.vvi_hold_fpm = 1200.0f;
		atm.wind_dir_true = 270.0f, atm.wind_spd_msc = 10.0f;  // a wind of two places (19 kt), whatever ran before
		f.ENGN_tacrad[0] = 2350.0f * 3.14159265f / 30.0f;
		// Radio heads tuned as a flight would have them (every place of the head shows a digit).
		nav.Nfreq[0] = 11170, nav.NfreqSTDBY[0] = 10935, nav.Nfreq[1] = 11390, nav.NfreqSTDBY[1] = 11685;
		nav.Cfreq[0] = 12180, nav.CfreqSTDBY[0] = 13265, nav.Cfreq[1] = 12395, nav.CfreqSTDBY[1] = 11810;
	}
	// Day: the sky's full light. Night: a dark sky, the cockpit's flood light on the panel.
	static void light(bool night)
	{
		const float sky = night ? 0.04f : 1.0f;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = sky;
		ren.cockpit_lite_on = night ? 1 : 0;
		MACIBM_update_back_texes();
		SCN_flood_panel_light();
	}
	// The strip's picture as loaded: alpha times the brightest channel, rows from the bottom.
	const GR_image& strip(int tex)
	{
		auto it = strips.find(tex);
		if (it != strips.end()) return it->second;
		GR_image& im = strips[tex];
		const int w = (int)ren.tex_dx_tot[tex], h = (int)ren.tex_dy_tot[tex];
		if (w <= 0 || h <= 0) return im;
		std::vector<unsigned char> px((size_t)w * h * 4);
		OGL_bind(tex, 0);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		OGL_reset_bind_cache();
		im = GR_blank(w, h);
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++) {
				const unsigned char* p = &px[4 * ((size_t)y * w + x)];
				im.px(x, y) = p[3] / 255.0f * std::max({p[0], p[1], p[2]}) / 255.0f;
			}
		return im;
	}
	// The cells kept while one frame was drawn, put together in readouts: cells of one strip of
	// one slot on one line, each starting where the last ended (a drum's columns a little apart),
	// cut at blank cells, ticks and cursor marks; runs without a digit are labels, left out.
	std::vector<readout> readouts(const std::vector<PANEL_seen_glyph>& seen)
	{
		std::vector<readout> out;
		std::vector<PANEL_seen_glyph> run;
		auto flush = [&]() {
			std::string s;
			for (const auto& g : run) s += g.shows;
			if (!run.empty() && s.find_first_of("0123456789~") != std::string::npos) {
				readout r;
				r.cells = run;
				r.shows = s;
				out.push_back(r);
			}
			run.clear();
		};
		for (const PANEL_seen_glyph& g : seen) {
			const bool gap = g.shows == ' ' || g.shows == '|' || g.shows == '_';
			if (!run.empty()) {
				const PANEL_seen_glyph& p = run.back();
				const float w = p.x1 - p.x0, step = g.x0 - p.x1;
				const bool joins = g.slot == p.slot && g.tex == p.tex && g.drum == p.drum &&
				                   std::fabs(g.y0 - p.y0) < 0.5f && step > -0.5f && step < (g.drum ? w : 0.5f);
				if (!joins) flush();
			}
			if (gap) flush();
			else run.push_back(g);
		}
		flush();
		for (readout& r : out) measure(&r);
		return out;
	}
	// The window pixels the readout's ink covers, and its strip's zero at the drawn size.
	void measure(readout* r)
	{
		const PANEL_seen_glyph& first = r->cells[0];
		const GR_image& im = strip(first.tex);
		const float scale = (first.x1 - first.x0) / std::max(first.u1 - first.u0, 1e-3f);
		const int zu = (int)std::lround(first.zu0), zv = (int)std::lround(first.zv0);
		const int zw = (int)std::lround(first.zu1 - first.zu0), zh = (int)std::lround(first.zv1 - first.zv0);
		GR_frame_of_zero(GR_scaled(GR_crop(im, zu, zv, zw, zh), scale), &r->frame);
		float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
		for (const PANEL_seen_glyph& g : r->cells) {
			const float sx = (g.x1 - g.x0) / std::max(g.u1 - g.u0, 1e-3f), sy = (g.y1 - g.y0) / std::max(g.v1 - g.v0, 1e-3f);
			for (int v = (int)std::floor(g.v0); v < (int)std::ceil(g.v1); v++)
				for (int u = (int)std::floor(g.u0); u < (int)std::ceil(g.u1); u++) {
					if (im.at(u, v) <= 0.25f) continue;
					const float lx = g.x0 + (std::max((float)u, g.u0) - g.u0) * sx;
					const float rx = g.x0 + (std::min((float)u + 1, g.u1) - g.u0) * sx;
					const float by = g.y0 + (std::max((float)v, g.v0) - g.v0) * sy;
					const float ty = g.y0 + (std::min((float)v + 1, g.v1) - g.v0) * sy;
					x0 = std::min(x0, lx), x1 = std::max(x1, rx), y0 = std::min(y0, by), y1 = std::max(y1, ty);
				}
		}
		if (x1 < x0) return;  // no ink at all
		r->x0 = (int)std::floor(x0 + 0.01f), r->x1 = (int)std::ceil(x1 - 0.01f) - 1;
		r->y0 = (int)std::floor(y0 + 0.01f), r->y1 = (int)std::ceil(y1 - 0.01f) - 1;
	}
	static std::string trimmed(const std::string& s)
	{
		const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
		return a == std::string::npos ? "" : s.substr(a, b - a + 1);
	}
	static std::string named(const readout& r)
	{
		const int kind = r.cells[0].kind;
		std::string path = kind >= 0 && kind < INS_KIND_MAX ? ins_path[kind] : "";
		char at[96];
		std::snprintf(at, sizeof at, "slot %d (kind %d, %s) at (%d, %d)", r.cells[0].slot, kind, path.c_str(), r.x0, r.y0);
		return at;
	}
	// The panel drawn in one light, its readouts read back; the findings and notes of that light.
	void read_panel(bool night, std::vector<std::string>* problems, std::vector<std::string>* small, int* read)
	{
		const std::string where = std::string(GetParam().name) + (night ? " at night: " : " by day: ");
		light(night);
		for (int i = 0; i < 20; i++) {
			mnw.totl_time += mnw.prd_FM;
			PWIN_frame();  // the lags and drums settle on the still values
		}
		std::vector<PANEL_seen_glyph> seen;
		mnw.totl_time += mnw.prd_FM;
		PANEL_glyph_watch = &seen;
		GLR_text_record_start();
		PWIN_frame();
		GLR_text_record_stop();
		PANEL_glyph_watch = nullptr;
		std::vector<unsigned char> px = PWIN_grab_window();
		if (const char* dir = std::getenv("VL_PANEL_SHOT")) {
			rgb_picture p = PWIN_grab(0, 0, PANEL_W, PANEL_H);
			write_png(std::string(dir) + "/" + GetParam().name + (night ? "_night" : "_day") + ".png", p);
		}
		std::vector<readout> rs = readouts(seen);
		for (size_t i = 0; i < rs.size(); i++) {
			const readout& r = rs[i];
			if (r.x1 < r.x0) continue;
			const std::string printed = trimmed(r.shows);
			if (r.shows.find('~') != std::string::npos) {
				problems->push_back(where + named(r) + " stands between digits at rest: \"" + r.shows + "\"");
				continue;
			}
			if (r.frame.cap < SMALLEST_CAP || r.frame.wid < NARROWEST) {
				char size[64];
				std::snprintf(size, sizeof size, "%.0f x %.0f", r.frame.wid, r.frame.cap);
				small->push_back(where + named(r) + " \"" + printed + "\": its zero " + size + " px");
				continue;
			}
			const int x0 = r.x0 - 1, x1 = r.x1 + 1, y0 = r.y0 - 1, y1 = r.y1 + 1;  // a blank ring of a pixel
			if (x0 < 0 || y0 < 0 || x1 >= PANEL_W || y1 >= PANEL_H) continue;  // off the window: not shown
			std::string candidates = "0123456789-";
			if (printed.find(':') != std::string::npos) candidates += ":";
			if (printed.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
				candidates += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
			GR_image pic;
			float ground = 1.0f;
			const std::string seen_as = NR_read_box(px, PANEL_W, x0, y0, x1, y1, r.frame, candidates, &pic, &ground);
			++*read;
			if (seen_as != printed)
				problems->push_back(where + named(r) + " shows \"" + printed + "\" but reads \"" + seen_as + "\"\n" +
				                    GR_art(pic));
			else if (ground < 0.9f)
				problems->push_back(where + named(r) + " \"" + printed + "\" does not stand clear in its window: " +
				                    std::to_string((int)std::lround(100 * (1 - ground))) +
				                    "% of the ring round its ink is not its ground\n" + GR_art(pic));
			for (size_t j = i + 1; j < rs.size(); j++) {
				const readout& o = rs[j];
				if (o.x1 < o.x0) continue;
				if (o.x0 <= r.x1 && r.x0 <= o.x1 && o.y0 <= r.y1 && r.y0 <= o.y1)
					problems->push_back(where + named(r) + " \"" + printed + "\" and " + named(o) + " \"" +
					                    trimmed(o.shows) + "\" cross");
			}
		}
		// Numbers the panel prints in the interface's number fonts.
		int texts = 0;
		for (const std::string& p : NR_number_problems(GLR_texts(), where, &texts)) problems->push_back(p);
		*read += texts;
	}
	std::map<int, GR_image> strips;
};

TEST_P(LivePanels, EveryShippedPanelReadsAsItsValuesByDayAndAtNight)
{
	std::vector<std::string> problems, small;
	int read_day = 0, read_night = 0;
	read_panel(false, &problems, &small, &read_day);
	read_panel(true, &problems, &small, &read_night);
	std::string all;
	for (const std::string& p : problems) all += p + "\n";
	EXPECT_TRUE(problems.empty()) << problems.size() << " findings:\n" << all;
	EXPECT_GT(read_day, 0) << "no readout read by day";
	EXPECT_EQ(read_night, read_day) << "the same readouts show by day and at night";
	std::string notes;
	for (const std::string& s : small) notes += s + "\n";
	if (!small.empty()) RecordProperty("not_read", notes);
	std::printf("%s: %d readouts read by day, %d at night; too small to read:\n%s", GetParam().name, read_day,
	            read_night, notes.c_str());
}

// A legend of a shipped panel: its box in the 1024 x 768 window, x and y from the top left.
struct legend {
	const char* aircraft;
	const char* text;
	int x, y, w, h;
};
const legend LEGENDS[] = {
    {"airliner", "NAV2", 276, 518, 24, 10},    {"airliner", "FUEL", 952, 542, 28, 12},
    {"airliner", "flap UP", 858, 495, 20, 12}, {"airliner", "flap DN", 858, 575, 20, 12},
    {"airliner", "FLT PLAN", 834, 62, 54, 12}, {"airliner", "VOR", 120, 508, 18, 10},
    {"trainer", "flap UP", 659, 611, 15, 12},
    {"trainer", "flap DN", 659, 691, 15, 12},
    {"trainer", "NAV2", 786, 510, 26, 11},     {"trainer", "ADF1", 711, 602, 25, 10},
};

// Under the night flood the panel's legends keep 3:1 to their ground, in the flood's red
// ("NAV2", "FUEL LB" and the flap lever's "UP" and "DN" fell to 2.0:1, the computer's title to
// 1.3:1, the trainer's radio legends to 2.1:1): the legend's brightest tenth of pixels by day against its darker half, at night.
TEST_P(LivePanels, LegendsKeepTheirContrastUnderTheNightFlood)
{
	if (std::none_of(std::begin(LEGENDS), std::end(LEGENDS), [](const legend& l) { return GetParam().name == std::string(l.aircraft); }))
		GTEST_SKIP() << "no legends measured on this panel";
	auto draw = [&](bool night) {
		light(night);
		for (int i = 0; i < 3; i++) {
			mnw.totl_time += mnw.prd_FM;
			PWIN_frame();
		}
		if (const char* dir = std::getenv("VL_KEEP_PICTURES"))
			write_png(std::string(dir) + "/" + GetParam().name + (night ? "_flood" : "_daylight") + ".png",
			          PWIN_grab(0, 0, PANEL_W, PANEL_H));
		return PWIN_grab_window();  // rows from the bottom
	};
	const std::vector<unsigned char> day = draw(false), night = draw(true);
	int measured = 0;
	for (const legend& l : LEGENDS) {
		if (std::string(l.aircraft) != GetParam().name) continue;
		measured++;
		std::vector<std::pair<double, size_t>> lum;
		for (int y = l.y; y < l.y + l.h; y++)
			for (int x = l.x; x < l.x + l.w; x++) {
				size_t i = ((size_t)(PANEL_H - 1 - y) * PANEL_W + x) * 4;
				lum.push_back({CONTRAST_luminance(&day[i]), i});
			}
		std::sort(lum.begin(), lum.end());
		const size_t half = lum.size() / 2, tenth = lum.size() / 10;
		double ink_d = 0, ink_n = 0, ground_d = 0, ground_n = 0;
		for (size_t k = lum.size() - tenth; k < lum.size(); k++)
			ink_d += lum[k].first, ink_n += CONTRAST_luminance(&night[lum[k].second]);
		for (size_t k = 0; k < half; k++) ground_d += lum[k].first, ground_n += CONTRAST_luminance(&night[lum[k].second]);
		ink_d /= (double)tenth, ink_n /= (double)tenth, ground_d /= (double)half, ground_n /= (double)half;
		const unsigned char* red = &night[lum.back().second];
		EXPECT_GE(CONTRAST_ratio(ink_d, ground_d), 4.5) << l.aircraft << " " << l.text << " by day";
		EXPECT_GE(CONTRAST_ratio(ink_n, ground_n), 3.0) << l.aircraft << " " << l.text << " at night";
		EXPECT_GT(red[0], 2 * std::max(red[1], red[2])) << l.aircraft << " " << l.text << ": in the flood's red";
		std::printf("%s %s: %.1f:1 by day, %.1f:1 at night\n", l.aircraft, l.text, CONTRAST_ratio(ink_d, ground_d),
		            CONTRAST_ratio(ink_n, ground_n));
	}
	EXPECT_GT(measured, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LivePanels, ::testing::ValuesIn(SHIPPED),
                         [](const ::testing::TestParamInfo<shipped>& i) { return std::string(i.param.name); });

}  // namespace
#endif
