// The weather window (window 4). Its first tab holds the shared weather section of the airport
// windows and the rest of the weather; the weather update of every frame reads the fields,
// downloads the reports while asked to and puts the cloud layers in order.
#include "windows/WIN_WXR.h"

#include <cmath>
#include <string>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_rand.h"
#include "render/hl_radar.h"
#include "shell/hl_shell.h"
#include "windows/WIN_APT.h"
#include "world/WXR_layers.h"

static const float sx1 = 666, sx2 = 982, sy1 = 46, sy2 = 316;  // the radar picture
static int rain_seen = 0;   // old_rain holds a value once the first tab was shown
static float old_rain = 0;  // the rain of the previous frame the first tab was shown

// ---------------------------------------------------------------- rules

void WXR_wind_alt_order(float a[3])
{
	if (!(a[0] >= 1000.0f)) a[0] = 1000.0f;
	if (!(a[0] + 1000.0f <= a[1])) a[1] = a[0] + 1000.0f;
	if (!(a[1] + 1000.0f <= a[2])) a[2] = a[1] + 1000.0f;
}

void WXR_runway_condition(float r, float o)
{
	int& code = atm.rway_fric_code;
	if (r >= 0.4f && o <= 0.4f) code = intmax2(code, 1);
	if (r >= 0.8f && o <= 0.8f) code = intmax2(code, 2);
	if (r <= 0.8f && o >= 0.8f) code = code < 1 ? code : 1;
	if (r <= 0.4f && o >= 0.4f) code = 0;
}

int WXR_runway_choices() { return con.lcl_T_cel > 0.0f ? 184 : 185; }

void WXR_report_switches(int download_changed, int use_changed)
{
	if (download_changed) {
		if (atm.download_wxd) atm.use_wxd = 1;
		atm.wxd_next_check_time = 0.0f;
	}
	if (use_changed && !atm.use_wxd) atm.download_wxd = 0;
}

void WXR_randomise(float (*r01)())
{
	float A = r01();
	float A2 = A * A;
	float B = 0.01f + 0.99f * r01();
	float t = 2.0f * r01() - 1.0f;
	atm.rate_change = t * std::fabs(t);
	atm.rain_set = B * (0.5f + r01());
	atm.tstm_set = B * (0.5f + r01());
	atm.burst_prob = A2 * (0.5f + r01());
	atm.wind_tbl = A2 * (0.5f + r01());
	assign_wind_tbl(1.0f);

	// Bad weather brings the clouds down towards the ground.
	float H = 30000.0f * con.fttomtrs;
	float L = flt[0].terrain_y_cg + 50.0f * con.fttomtrs;
	float* heights[4] = {&atm.base_h_MSL[0], &atm.tops_h_MSL[0], &atm.base_h_MSL[1], &atm.tops_h_MSL[1]};
	const float offset[4] = {0.5f, 0.75f, 1.0f, 1.25f};
	for (int k = 0; k < 4; k++) {
		float x = B * (offset[k] + 0.25f * r01());
		float h = H + x * (L - H);
		*heights[k] = fltmax2(L, fltmin2(h, H));
	}
	for (int i = 0; i < 2; i++) atm.cld_type[i] = intlim((int)(5.0f * B * (0.5f + 1.5f * r01())), 0, 5);

	float M = max_vis_ter_mtrs[intlim(env.planet, 0, 1)];
	atm.vis_rep = fltlim(M + B * (0.5f + 0.5f * r01()) * (100.0f - M), 100.0f, M);
	con.sl_T_cel = 40.0f * r01() - 10.0f;
	con.sl_P_pas = (29.8f + 0.4f * r01()) * con.hg_topas;
}

void WXR_mars()
{
	if (env.planet != 1) return;
	atm.cld_type[0] = atm.cld_type[1] = 0;
	atm.rain_set = atm.tstm_set = 0.0f;
	atm.use_wxd = 0;
}

static float generator_ratio() { return flt_rand(0.0f, 1.0f); }

// ---------------------------------------------------------------- first tab

static void tab0_frames()
{
	BTN_subwin(34, 13, 346, -1, 300, -1, "", nullptr, nullptr);
	float y = -1;
	BTN_subwin(34, 13, 656, -1, -1, 316, "", nullptr, &y);
	BTN_subwin(34, 13, 656, y, -1, 130, "", nullptr, &y);
	BTN_subwin(34, 13, 656, y, -1, 80, "", nullptr, &y);
	BTN_subwin(34, 13, 656, y, -1, -1, "", nullptr, nullptr);
}

static void report_download()
{
	int d = BTN_bool(670, 440, &atm.download_wxd, stl.text[96], 0);
	int u = BTN_bool(670, 410, &atm.use_wxd, stl.text[99], 0);
	WXR_report_switches(d, u);
	BTN_flt_range(780, 365, &atm.wxd_check_minutes, 2, 0, 5, 60, stl.text[97]);
	BTN_flt_range(930, 365, &atm.wxd_max_vis_nm, 2, 0, 5, 25, stl.text[98]);
	BTN_display_number(940, 440, atm.wxd_percent_downloaded, 3, 0,
	                   "download|% { This is what percentage of the file is downloaded from the net right "
	                   "now. Of course this resets to 0 every time the file is re-downloaded.");
}

static void wind_layers()
{
	float a[3], shown[3];
	for (int i = 0; i < 3; i++) a[i] = shown[i] = atm.set_wind_alt_mtrs[i] * con.mtrstoft;
	BTN_flt(490, 675, &a[2], 5, 0, 0, stl.text[172]);
	BTN_flt(490, 625, &a[1], 5, 0, 0, stl.text[173]);
	BTN_flt(490, 575, &a[0], 5, 0, 0, stl.text[174]);
	WXR_wind_alt_order(a);
	for (int i = 0; i < 3; i++)
		if (a[i] != shown[i]) atm.set_wind_alt_mtrs[i] = a[i] * con.fttomtrs;

	// The layers' sliders stand 34 apart: each writes its value above its trough, clear of the
	// trough of the layer above.
	const float base[3] = {582, 616, 650};
	const int fill[3] = {44, 47, 59};
	struct row {
		float* field;
		int text;
		float hi;
	} rows[5] = {{atm.set_wind_spd_kts, 175, 200}, {atm.set_wind_dir_mag, 176, 360},
	             {atm.set_shear_spd_kts, 177, 50}, {atm.set_shear_dir, 178, 180},
	             {atm.set_turb_inc, 179, 9}};
	for (int i = 0; i < 3; i++)
		for (int k = 1; k <= 5; k++) {
			const row& r = rows[k - 1];
			// One label for the three layers' sliders of a kind, on the middle one. They start at
			// 430 so that the longest unit ("deg mag") ends inside the middle panel.
			BTN_horz_slider(430, base[i] - 104.0f * k, 160, 1, 0, r.hi, &r.field[i], fill[i],
			                i == 1 ? stl.text[r.text] : "", std::to_string((int)r.field[i]));
		}
}

static void thermals()
{
	BTN_flt(770, 675, &atm.therm_alt_ft, 5, 0, 0, stl.text[180]);
	BTN_horz_slider(745, 632, 200, 1, 0, 0.5f, &atm.therm_prt, 44, stl.text[181],
	                std::to_string((int)(100.0f * atm.therm_prt)));
	BTN_horz_slider(745, 592, 200, 1, 0, 1500, &atm.therm_vvi_fpm, 44, stl.text[182],
	                std::to_string((int)atm.therm_vvi_fpm));
}

// The widest item of a pop-up list's items (separated by '-'), as the list sizes its box.
static float widest_item(const std::string& items)
{
	float w = 0.0f;
	size_t from = 0;
	for (;;) {
		const size_t to = items.find('-', from);
		const float d = (float)(int)str_dx(items.substr(from, to == std::string::npos ? std::string::npos : to - from));
		if (d > w) w = d;
		if (to == std::string::npos) return w;
		from = to + 1;
	}
}

static void runway()
{
	if (!rain_seen) old_rain = atm.rain_set, rain_seen = 1;
	WXR_runway_condition(atm.rain_set, old_rain);
	old_rain = atm.rain_set;
	// The lists offer what the language texts hold; the fields keep the codes the runway knows.
	atm.rway_fric_code = intlim(atm.rway_fric_code, 0, 2);
	const std::string& conditions = stl.text[WXR_runway_choices()];
	BTN_textlist(800, 520, &atm.rway_fric_code, conditions, stl.text[186]);
	atm.rway_fric_code = intlim(atm.rway_fric_code, 0, 2);
	if (atm.rway_fric_code == 0) return;
	atm.rway_patchy = intlim(atm.rway_patchy, 0, 1);
	// The second list's label starts a gap to the right of the first list's box (a list's box
	// spans its x + 10 give or take half its widest item and 16, that length rounded up to
	// even; its label ends 2 short of the box's left end), so that the label never lies on the
	// runway list whatever the language.
	std::string label;
	label0to12h(stl.text[183], &label, nullptr, nullptr);
	auto half_box = [](float widest) { return std::floor((widest + 28.0f) * 0.5f + 0.5f) + 2.0f; };
	const float runway_right = 810.0f + half_box(widest_item(conditions));
	const float x = std::fmax(885.0f, runway_right + 8.0f + str_dx(label) + 2.0f + half_box(widest_item(stl.text[525])) - 10.0f);
	BTN_textlist(x, 520, &atm.rway_patchy, stl.text[525], stl.text[183]);
	atm.rway_patchy = intlim(atm.rway_patchy, 0, 1);
}

static void radar_and_buttons()
{
	BTN_frame2(15, sx1, sy1, sx2 - sx1, sy2 - sy1, stl.text[347]);
	radar_tex_plot(sx1 + 5, sy1 + 5, sx2 - 5, sy2 - 5, sx1 + 5, sy1 + 5, sx2 - 5, sy2 - 5, 43, 1, 0);
	if (BTN_action((sx1 + sx2) * 0.5f, 28, 0, 0, stl.text[348]))
		atm.weather_seed = (unsigned char)(128.0 * SYS_rand() / 32768.0);
	if (BTN_action(mnw.win_dx * 0.5f, 28, 0, 0, stl.text[349])) {
		WXR_randomise(generator_ratio);
		limit_cloud_typ_rat(1);
		MACIBM_startwind(0, "from randomize weather");
	}
}

static void tab0()
{
	tab0_frames();
	util_atm_apt_tim(4);
	WXR_mars();
	report_download();
	wind_layers();
	thermals();
	runway();
	radar_and_buttons();
	WXR_mars();  // randomised weather too
}

// ---------------------------------------------------------------- other tabs

static void tab1_waves()
{
	float h = atm.wave_height * con.mtrstoft, shown = h;
	BTN_flt_range(130, 315, &shown, 3, 1, 0, 20, stl.text[187]);
	if (shown != h) atm.wave_height = shown * con.fttomtrs;
	BTN_display_number(132, 265, atm.wave_length * con.mtrstoft, 3, 0, stl.text[4]);
	BTN_display_number(132, 215, atm.wave_speed * con.msctokts, 3, 0, stl.text[5]);
	float dir = (float)atm.wave_dir;
	BTN_flt_range(130, 165, &dir, 3, 0, 0, 360, stl.text[188]);
	atm.wave_dir = (int)dir;
	BTN_flt_range(130, 65, &atm.wave_length_to_height, 3, 1, 7, 20, "wave length to height ratio");
}

static void tab2_sky()
{
	BTN_bool(100, 615, &atm.plot_aurora,
	         "|Aurora Borealis visible { Check this to see the Aurora Borealis at night in the Northerly "
	         "direction",
	         0);
	// The sky knows five meteorite settings whatever the language list offers.
	atm.meteorite_code = intlim(atm.meteorite_code, 0, 4);
	BTN_textlist(100, 565, &atm.meteorite_code, stl.text[170], stl.text[171]);
	atm.meteorite_code = intlim(atm.meteorite_code, 0, 4);
}

void manage_wxr()
{
	BTN_fillwin(1, 1);
	BTN_tab(0, 0, &stg.wxrW_tab, stl.text[397]);
	BTN_tab(1, 0, &stg.wxrW_tab, stl.text[398]);
	BTN_tab(2, 0, &stg.wxrW_tab, stl.text[526]);
	// A tab outside the three (stored by another build) shows the first.
	if (stg.wxrW_tab < 0 || stg.wxrW_tab > 2) stg.wxrW_tab = 0;
	if (stg.wxrW_tab == 0) tab0();
	else if (stg.wxrW_tab == 1) tab1_waves();
	else tab2_sky();
}
