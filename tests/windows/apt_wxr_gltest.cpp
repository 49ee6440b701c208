// The airport, date and time, quick-flight and weather windows on a real OpenGL context: each
// frame is one call of the window's routine with a scripted mouse in mnw. Each window's picture
// is compared with its reviewed reference in tests/fixtures/windows (VL_WRITE_REFERENCES=1
// writes them). The airport and radar pictures come from the map and radar drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "flight/WORLD_WORK.h"
#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/gl_picture.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/support/rgb_png.h"
#include "tests/support/text_layout.h"
#include "windows/WIN_APT.h"
#include "windows/WIN_WXR.h"
#include "world/INITNAV.h"

extern int hooks_last_menu;  // the menu code the window handed to the program, tests/windows/support

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";
std::string closed_with;  // the reason of the last window switch

void record_closing(int, int, const std::string& reason) { closed_with = reason; }

vec_rwy_struct runway(float lat, float lon, float psi, float len_m, float width_m)
{
	vec_rwy_struct r{};
	r.lat = lat, r.lon = lon, r.psi_true = psi, r.len = len_m, r.width = width_m;
	std::memcpy(r.num_str, "18x", 3);
	return r;
}

vec_apt_struct airport(const char* id, const char* name, float h, std::vector<vec_rwy_struct> rwy)
{
	vec_apt_struct a{};
	a.apt_type = 1;
	std::strncpy(a.apt_id, id, 5);
	a.apt_name = name;
	a.h = h;
	a.rwy = rwy;
	return a;
}

class AirportWeatherWindow : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		KITGL_use_kit_texts();
		saved_app_path = app_path;
		// The installed interface pictures; pictures are looked up beside the program unless
		// named from its folder, which is the fresh one.
		ASSERT_TRUE(KITGL_open_screen("apt_wxr_gl", &tmp));
		CON_set_conversions();
		set_planet_specs(0);
	}
	static void TearDownTestSuite()
	{
		MACIBM_releasecontext();
		app_path = saved_app_path;
		std::filesystem::remove_all(tmp);
	}
	static std::string tmp, saved_app_path;

	std::vector<vec_apt_struct> saved_apt;
	atm_struct saved_atm;
	con_struct saved_con;
	flt_struct saved_flt;

	void SetUp() override
	{
		saved_apt = vec_apt, saved_atm = atm, saved_con = con, saved_flt = flt[0];
		shell_svc.window_closing = record_closing;
		closed_with.clear();
		hooks_last_menu = -1;
		mnw.win_x = mnw.win_y = 0;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.mx = mnw.my = -100;
		mnw.entry_field = -1;
		mnw.key_hit = 0;
		g_cs_input[0] = 0;
		standard_state();
	}
	void TearDown() override
	{
		mnw.mouse_clicked = mnw.now_dragging = 0;
		shell_svc.window_closing = nullptr;
		vec_apt = saved_apt, atm = saved_atm, con = saved_con, flt[0] = saved_flt;
		env.planet = 0;
		env.lat_sou = env.lon_wes = 0;
		std::memset(veh[0].author, 0, sizeof veh[0].author);
		std::memset(veh[0].descrip, 0, sizeof veh[0].descrip);
		std::memset(veh[0].path, 0, sizeof veh[0].path);
		std::memset(veh[0].ICAO, 0, sizeof veh[0].ICAO);
	}

	// Three airports (one without runways), a clock, a weather and an aircraft's texts, the
	// same for every picture.
	static void standard_state()
	{
		vec_apt = {airport("KALP", "Alpha Field", 304.8f, {runway(34.0f, -117.0f, 0, 3000, 45),
		                                                    runway(34.004f, -117.004f, 60, 1800, 30)}),
		           airport("KBRV", "Bravo Strip", 100.0f, {}),
		           airport("KSEC", "Second Field", 0.0f, {runway(35.0f, -118.0f, 90, 2000, 40)})};
		msc.loc_apt_wrl = 0;
		env.planet = 0;
		env.lat_sou = 34, env.lon_wes = -118;
		mnw.locl_time = 13 * 3600 + 30 * 60, mnw.zulu_time = 21 * 3600 + 30 * 60;
		mnw.locl_date_jan1 = 45, mnw.sys_offset_hours = 0, mnw.use_sys_time = 0, mnw.start_qfl = 1;
		mnw.real_time = 6.0f;
		flt[0].dob_lon = -117.0;
		atm.cld_type[0] = 4, atm.cld_type[1] = 1;
		atm.base_h_MSL[0] = 3000 * 0.3048f, atm.tops_h_MSL[0] = 8000 * 0.3048f;
		atm.base_h_MSL[1] = 20000 * 0.3048f, atm.tops_h_MSL[1] = 20000 * 0.3048f;
		atm.vis_rep = 10.0f * con.nmtomtrs;
		atm.rain_set = 0.3f, atm.tstm_set = 0.1f, atm.wind_tbl = 0.5f, atm.burst_prob = 0.2f;
		atm.rate_change = -0.3f;
		con.sl_T_cel = 15.0f, con.sl_P_pas = 101325.0f, con.metric_temp = 0, con.metric_press = 0;
		con.lcl_T_cel = 15.0f;
		const float alt_ft[3] = {2000, 9000, 20000};
		for (int i = 0; i < 3; i++) {
			atm.set_wind_alt_mtrs[i] = alt_ft[i] * 0.3048f;
			atm.set_wind_spd_kts[i] = 10.0f + 10.0f * i, atm.set_wind_dir_mag[i] = 270.0f;
			atm.set_shear_spd_kts[i] = 5.0f, atm.set_shear_dir[i] = 20.0f, atm.set_turb_inc[i] = 2.0f;
		}
		atm.therm_alt_ft = 5000, atm.therm_prt = 0.1f, atm.therm_vvi_fpm = 500;
		atm.download_wxd = 0, atm.use_wxd = 0, atm.wxd_check_minutes = 10, atm.wxd_max_vis_nm = 20;
		atm.wxd_percent_downloaded = 0;
		atm.rway_fric_code = 0, atm.rway_patchy = 0, atm.meteorite_code = 2, atm.plot_aurora = 1;
		atm.wave_height = 1.0f, atm.wave_length = 10.0f, atm.wave_speed = 3.0f, atm.wave_dir = 90;
		atm.wave_length_to_height = 10.0f;
		stg.wxrW_tab = 0;
		std::strcpy(veh[0].author, "A. Builder");
		std::strcpy(veh[0].descrip, "A small test aircraft");
		std::strcpy(veh[0].path, "Aircraft:Test:Test.acf");
		std::strcpy(veh[0].ICAO, "TST1");
	}

	// One frame of the open window, clicked (or dragged) at (x, y) when asked.
	void frame(int window, float x = -100, float y = -100, int click = 0, int drag = 0)
	{
		static const struct {
			int id;
			void (*draw)();
			float dx, dy;
		} windows[] = {{2, manage_apt, 631, 328}, {4, manage_wxr, 1002, 766}, {5, manage_tim, 572, 268},
		               {9, manage_qfl, 977, 766}};
		for (const auto& w : windows) {
			if (w.id != window) continue;
			mnw.top_win = window;
			mnw.win_x = mnw.win_y = 0;
			mnw.win_dx = w.dx, mnw.win_dy = w.dy;
			mnw.mx = x, mnw.my = y;
			mnw.mouse_clicked = click, mnw.now_dragging = drag;
			OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
			glClearColor(0, 0, 0, 1);
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
			w.draw();
			mnw.mouse_clicked = mnw.now_dragging = 0;
			mnw.key_hit = 0;
		}
	}
	// The back buffer's pixels of the rectangle, rows from the top.
	static rgb_picture pixels(int x, int y, int w, int h)
	{
		return GL_read_picture(x, y, w, h);
	}
	// A rectangle of the window (x1, y1)-(x2, y2), y upwards, painted black in a picture of the
	// window at half size.
	struct box {
		float x1, y1, x2, y2;
	};
	static void mask(rgb_picture* p, const box& b)
	{
		for (int y = (int)((mnw.win_dy - b.y2) / 2); y < (int)((mnw.win_dy - b.y1) / 2); y++)
			for (int x = (int)(b.x1 / 2); x < (int)(b.x2 / 2); x++)
				if (x >= 0 && y >= 0 && x < p->w && y < p->h) std::memset(&p->rgb[((size_t)y * p->w + x) * 3], 0, 3);
	}
	// The open window's picture at half size against its reference, the boxes that other parts
	// of the simulator draw into masked in both.
	static void compare_with_reference(const std::string& name, const std::vector<box>& masked)
	{
		rgb_picture full = pixels(0, 0, (int)mnw.win_dx, (int)mnw.win_dy);
		if (const char* keep = getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/" + name + ".png", full);
		rgb_picture got = half_size(full);
		std::string ref_path = std::string(kFixtures) + name + ".png";
		if (getenv("VL_WRITE_REFERENCES")) {
			ASSERT_TRUE(write_png(ref_path, got)) << ref_path;
			return;
		}
		rgb_picture ref;
		ASSERT_TRUE(read_png(ref_path, &ref)) << "no reference " << ref_path;
		for (const box& b : masked) mask(&ref, b), mask(&got, b);
		picture_difference d = compare_pictures(ref, got);
		EXPECT_TRUE(pictures_match(ref, got, false)) << name << ": " << d.share * 100 << " % differ, mean " << d.mean;
	}
};

std::string AirportWeatherWindow::tmp, AirportWeatherWindow::saved_app_path;

// ---------------------------------------------------------------- pictures

TEST_F(AirportWeatherWindow, EachWindowLooksAsReviewed)
{
	// The airport picture comes from the map drawing, the radar picture from the cloud drawing.
	const box airport = {331, 10, 621, 300}, airport_qfl = {667, 438, 957, 728}, radar = {666, 46, 982, 316};
	struct {
		const char* name;
		int window, tab;
		std::vector<box> masked;
	} cases[] = {{"airport", 2, 0, {airport}}, {"date_time", 5, 0, {}}, {"quick_flight", 9, 0, {airport_qfl}},
	             {"weather", 4, 0, {radar}}, {"weather_waves", 4, 1, {}}, {"weather_sky", 4, 2, {}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		standard_state();
		stg.wxrW_tab = c.tab;
		frame(c.window);
		frame(c.window);  // the first frame of the runway rule took the rain
		compare_with_reference(c.name, c.masked);
	}
}

// ---------------------------------------------------------------- airport

TEST_F(AirportWeatherWindow, AirportListChoosesAndItsButtonsClose)
{
	frame(2, 100, 170, 1);  // one row below the chosen one
	EXPECT_EQ(msc.loc_apt_wrl, 1);
	EXPECT_EQ(mnw.top_win, 2);

	struct {
		float x;
		const char* reason;
	} buttons[] = {{43, "cancel airport"}, {247, "select airport"}};
	for (const auto& b : buttons) {
		msc.loc_apt_wrl = 2;
		frame(2, b.x, 28, 1);
		EXPECT_EQ(mnw.top_win, 0) << b.reason;
		EXPECT_EQ(closed_with, b.reason);
		EXPECT_EQ(msc.loc_apt_wrl, 2) << b.reason << ": the choice stays";
	}

	// Typed search: the name box takes the text, the list moves to the first match.
	msc.loc_apt_wrl = 0;
	frame(2, 100, 180 - 128, 1);
	ASSERT_EQ(mnw.entry_field, 0);
	std::strcpy(g_cs_input, "sec");
	mnw.key_hit = 1;
	frame(2);
	EXPECT_EQ(msc.loc_apt_wrl, 2);
}

TEST_F(AirportWeatherWindow, AirportListEmptyOrWithoutRunwaysReadsNoRunway)
{
	struct {
		int airports, chosen;
		const char* proves;
	} cases[] = {{0, 0, "an empty list"}, {0, 5, "an empty list with a stored choice"},
	             {3, 1, "an airport without runways"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		if (!c.airports) vec_apt.clear();
		msc.loc_apt_wrl = c.chosen;
		mnw.map_pix_per_meter = 7.0f, mnw.map_zoom = 3.0f;
		for (int w : {2, 9, 4}) frame(w);
		EXPECT_EQ(mnw.map_pix_per_meter, 7.0f) << "no picture";
		EXPECT_EQ(mnw.map_zoom, 3.0f) << "no picture";
		if (!c.airports) {
			EXPECT_NEAR(atm.base_h_MSL[0], 3000 * 0.3048f, 1e-3f) << "elevation 0";
		}
		frame(2, 247, 28, 1);
		EXPECT_EQ(closed_with, "select airport");
	}
}

TEST_F(AirportWeatherWindow, AirportPictureFillsNinetyPercentAndRestoresTheMap)
{
	struct {
		int apt;
		float x1, y1, x2, y2;
		double long_side;  // the runways' extent along the tighter side, m
		const char* proves;
	} cases[] = {{2, 0, 0, 290, 290, 2000, "an east-west runway fills the width"},
	             {0, 100, 50, 400, 250, 0, "two runways in a wide box fill its height"}};
	for (const auto& c : cases) {
		env.lat_sou = 33, env.lon_wes = -119;
		mnw.map_zoom = 5;
		util_any_apt_plot(c.apt, c.x1, c.y1, c.x2, c.y2);
		EXPECT_EQ(env.lat_sou, 33.0f) << c.proves;
		EXPECT_EQ(env.lon_wes, -119.0f) << c.proves;
		EXPECT_EQ(mnw.map_zoom, 1.0f) << c.proves;
		EXPECT_EQ(mnw.map_x1_pix, (c.x1 + c.x2) * 0.5f) << c.proves;
		EXPECT_EQ(mnw.map_y1_pix, (c.y1 + c.y2) * 0.5f) << c.proves;
		if (c.long_side > 0) {
			EXPECT_NEAR(mnw.map_pix_per_meter, 0.9 * (c.x2 - c.x1) / c.long_side, 0.002) << c.proves;
		}
		EXPECT_GT(mnw.map_pix_per_meter, 0.0f) << c.proves;
		EXPECT_TRUE(std::isfinite(mnw.map_pix_per_meter)) << c.proves;
	}
	// A runway of no length or width: a finite scale, no division by zero.
	vec_apt[2].rwy[0].len = 0, vec_apt[2].rwy[0].width = 0;
	util_any_apt_plot(2, 0, 0, 290, 290);
	EXPECT_TRUE(std::isfinite(mnw.map_pix_per_meter));
}

// A long airport name (words and one unbroken run, each longer than the frame) against a short
// one: the name's line above the airport's picture changes and the list's row, nothing else:
// neither a wrapped line over the runways nor letters past the frame.
TEST_F(AirportWeatherWindow, ALongAirportNameKeepsToItsLine)
{
	std::string words;
	while (words.size() < 300) words += "Regional Aerodrome ";
	const struct {
		const char* what;
		std::string name;
	} cases[] = {{"words", words}, {"one unbroken run", std::string(300, 'W')}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		standard_state();
		frame(2), frame(2);
		const rgb_picture plain = pixels(0, 0, (int)mnw.win_dx, (int)mnw.win_dy);
		vec_apt[0].apt_name = c.name;
		frame(2), frame(2);
		const rgb_picture longer = pixels(0, 0, (int)mnw.win_dx, (int)mnw.win_dy);
		ASSERT_EQ(plain.rgb.size(), longer.rgb.size());
		const box held[] = {{331, 280, 621, 300}, {20, 70, 300, 290}};  // the name's line, the list
		int changed = 0, outside = 0;
		for (int r = 0; r < plain.h; r++)
			for (int x = 0; x < plain.w; x++) {
				const size_t at = ((size_t)r * plain.w + x) * 3;
				if (std::memcmp(&plain.rgb[at], &longer.rgb[at], 3) == 0) continue;
				changed++;
				const float y = mnw.win_dy - r - 0.5f;
				int in = 0;
				for (const box& b : held) in |= x + 0.5f >= b.x1 && x + 0.5f <= b.x2 && y >= b.y1 && y <= b.y2;
				if (!in) outside++;
			}
		EXPECT_GT(changed, 0);
		EXPECT_EQ(outside, 0) << "pixels changed outside the name's line and the list";
	}
}

// ---------------------------------------------------------------- date and time

TEST_F(AirportWeatherWindow, TimeSlidersSetTheClockAndTheComputerClockSpringsThemBack)
{
	frame(5, 36 + 250, 200, 0, 1);  // the time slider dragged to its middle
	EXPECT_NEAR(mnw.locl_time, 43200.0f, 200.0f);
	frame(5, 36 + 500, 80, 0, 1);  // the date slider to its top
	EXPECT_EQ(mnw.locl_date_jan1, 365);

	// 23:00 at 15 degrees west (zone -1) with an offset of 2 hours: 02:00 universal.
	mnw.locl_time = 23 * 3600, mnw.sys_offset_hours = 2, flt[0].dob_lon = -15.0;
	frame(5);
	EXPECT_FLOAT_EQ(mnw.zulu_time, 2 * 3600);

	// Stored values outside the day and the year are held; zulu stays in the day.
	mnw.locl_time = 90000, mnw.locl_date_jan1 = 4000, mnw.sys_offset_hours = 24, flt[0].dob_lon = -180;
	frame(5);
	EXPECT_EQ(mnw.locl_time, 86400.0f);
	EXPECT_EQ(mnw.locl_date_jan1, 365);
	EXPECT_GE(mnw.zulu_time, 0.0f);
	EXPECT_LE(mnw.zulu_time, 86400.0f);

	// Both boxes switch the computer clock; with it on, the clock update overrides the slider.
	mnw.use_sys_time = 0;
	frame(5, 430, 155 + 4, 1);
	EXPECT_EQ(mnw.use_sys_time, 1);
	frame(5, 430, 35 + 4, 1);
	EXPECT_EQ(mnw.use_sys_time, 0);
	mnw.use_sys_time = 1;
	std::time_t now = std::time(nullptr);
	const std::tm* t = std::localtime(&now);
	float clock = (float)(t->tm_sec + 60 * t->tm_min + 3600 * t->tm_hour);
	float dragged = clock < 43200 ? 80000.0f : 5000.0f;
	frame(5, 36 + 500 * dragged / 86400.0f, 200, 0, 1);
	EXPECT_NEAR(mnw.locl_time, dragged, 200.0f);
	WORLD_clock_and_date();
	EXPECT_NEAR(mnw.locl_time, clock, 120.0f) << "the slider springs back to the computer's clock";
	mnw.use_sys_time = 0;
}

// ---------------------------------------------------------------- quick flight

TEST_F(AirportWeatherWindow, QuickFlightPreviewLeavesTheAircraftExactlyWhereItWas)
{
	flt[0].dob_x = 1234.56789, flt[0].dob_y = 98.7654321, flt[0].dob_z = -4321.123;
	flt[0].the = 3.3f, flt[0].psi = 271.7f, flt[0].phi = -12.5f;
	for (float t : {0.0f, 6.0f, 11.9f, 3600.5f}) {
		mnw.real_time = t;
		frame(9);
		EXPECT_EQ(flt[0].dob_x, 1234.56789) << t;
		EXPECT_EQ(flt[0].dob_y, 98.7654321) << t;
		EXPECT_EQ(flt[0].dob_z, -4321.123) << t;
		EXPECT_EQ(flt[0].the, 3.3f) << t;
		EXPECT_EQ(flt[0].psi, 271.7f) << t;
		EXPECT_EQ(flt[0].phi, -12.5f) << t;
	}
}

TEST_F(AirportWeatherWindow, QuickFlightCaptionsAlternateAndItsButtonsAct)
{
	auto caption = [&](float t) {
		mnw.real_time = t;
		frame(9);
		return pixels(667 + 8, 428 - 28, 270, 20).rgb;
	};
	EXPECT_NE(caption(4.0f), caption(8.0f)) << "author, then description";
	EXPECT_EQ(caption(4.0f), caption(12.0f)) << "author again four seconds later";

	frame(9, (667 + 957) * 0.5f, 166 - 17, 1);
	EXPECT_EQ(hooks_last_menu, 300) << "the aircraft button opens the aircraft file";
	mnw.start_qfl = 0;
	frame(9, 447, 270 + 4, 1);
	EXPECT_EQ(mnw.start_qfl, 1);
	frame(9, 370 + 36 + 500, 200 - 120, 0, 1);  // the time slider, shifted
	EXPECT_EQ(mnw.locl_time, 86400.0f);
	frame(9, 336 + 247, 428 + 28, 1);
	EXPECT_EQ(closed_with, "select airport");
	EXPECT_EQ(mnw.top_win, 0);
}

// ---------------------------------------------------------------- weather

TEST_F(AirportWeatherWindow, WeatherFirstTabRules)
{
	// Wind layers from fields: a lowest layer at 500 ft shows 1,000 at once.
	atm.set_wind_alt_mtrs[0] = 500 * 0.3048f, atm.set_wind_alt_mtrs[1] = 1200 * 0.3048f;
	frame(4);
	EXPECT_NEAR(atm.set_wind_alt_mtrs[0] * con.mtrstoft, 1000, 0.01f);
	EXPECT_NEAR(atm.set_wind_alt_mtrs[1] * con.mtrstoft, 2000, 0.01f);
	EXPECT_NEAR(atm.set_wind_alt_mtrs[2] * con.mtrstoft, 20000, 0.01f);

	// A new windiness draws the layers half-way towards new winds: from 100 kt, whatever the
	// draws, speeds between 50 and 95 kt.
	for (int i = 0; i < 3; i++) atm.set_wind_spd_kts[i] = 100.0f;
	frame(4, 320, 140, 0, 1);
	EXPECT_EQ(atm.wind_tbl, 1.0f);
	for (int i = 0; i < 3; i++) {
		EXPECT_GE(atm.set_wind_spd_kts[i], 50.0f) << "layer " << i;
		EXPECT_LE(atm.set_wind_spd_kts[i], 95.0f) << "layer " << i;
	}
	float kept = atm.set_wind_spd_kts[0];
	frame(4);
	EXPECT_EQ(atm.set_wind_spd_kts[0], kept) << "an unchanged windiness keeps the winds";

	// The download box sets the report box and asks for a check at once.
	atm.wxd_next_check_time = 900;
	frame(4, 670, 440 + 4, 1);
	EXPECT_EQ(atm.download_wxd, 1);
	EXPECT_EQ(atm.use_wxd, 1);
	EXPECT_EQ(atm.wxd_next_check_time, 0.0f);
	frame(4, 670, 410 + 4, 1);
	EXPECT_EQ(atm.use_wxd, 0);
	EXPECT_EQ(atm.download_wxd, 0);

	// The runway condition follows the rain between frames of this tab.
	atm.rain_set = 0.3f, atm.rway_fric_code = 0;
	frame(4);
	atm.rain_set = 0.9f;
	frame(4);
	EXPECT_EQ(atm.rway_fric_code, 2);

	// Stored list values past their lists are held.
	atm.cld_type[0] = 9, atm.rway_fric_code = 7, atm.rway_patchy = 4;
	frame(4);
	EXPECT_EQ(atm.cld_type[0], 5);
	EXPECT_EQ(atm.rway_fric_code, 2);
	EXPECT_EQ(atm.rway_patchy, 1);
	stg.wxrW_tab = 2, atm.meteorite_code = 12;
	frame(4);
	EXPECT_EQ(atm.meteorite_code, 4);
	stg.wxrW_tab = 9;
	frame(4);
	EXPECT_EQ(stg.wxrW_tab, 0) << "a stored tab past the three shows the first";
}

// The runway's "patchy" list beside the runway condition list, as the window lays them out with
// the language's texts: its label and its box keep a space's gap from the runway list's box and
// meet no other control or text, inside the panel that holds both, and the label stands clear
// of its own box's outline. (Its label once lay on the runway list's box.)
TEST_F(AirportWeatherWindow, PatchyListStandsClearOfTheRunwayListAndOtherControls)
{
	ASSERT_TRUE(TL_read_font_ink(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	struct {
		float celsius;
		int condition;
		const char* proves;
	} cases[] = {{15, 1, "wet, of dry, wet and flooded"},
	             {15, 2, "flooded, the widest condition"},
	             {-5, 2, "ice, of dry, snow and ice"}};
	const float gap = 4;  // a space's advance
	auto apart = [&](const tl_box& a, const tl_box& b) {
		return a.x1 + gap < b.x0 || b.x1 + gap < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
	};
	auto inside = [](const tl_box& a, const tl_box& b) {
		return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1;
	};
	auto outer = [](const glr_frame& f) {
		return tl_box{f.box[0], f.box[1], f.box[0] + f.box[2] - 1, f.box[1] + f.box[3] - 1};
	};
	auto ink_box = [](const glr_text& t) {
		tl_box u{1e9f, 1e9f, -1e9f, -1e9f};
		for (const tl_box& g : TL_ink_of(t))
			u = {std::fmin(u.x0, g.x0), std::fmin(u.y0, g.y0), std::fmax(u.x1, g.x1), std::fmax(u.y1, g.y1)};
		return u;
	};
	std::string patchy_label;
	label0to12h(stl.text[183], &patchy_label, nullptr, nullptr);
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		standard_state();
		con.lcl_T_cel = c.celsius;
		frame(4);  // the runway rule takes the rain, which then holds still
		atm.rway_fric_code = c.condition, atm.rway_patchy = 0;
		GLR_text_record_start();
		frame(4);
		GLR_text_record_stop();
		ASSERT_EQ(atm.rway_fric_code, c.condition);
		const std::vector<glr_text>& texts = GLR_texts();
		const std::vector<glr_frame>& frames = GLR_frames();

		// The texts: the patchy list's label and the two lists' shown items.
		std::string conditions = stl.text[WXR_runway_choices()] + "-";
		for (int k = 0; k < c.condition; k++) conditions.erase(0, conditions.find('-') + 1);
		const std::string runway_item = conditions.substr(0, conditions.find('-'));
		const std::string patchy_item = stl.text[525].substr(0, stl.text[525].find('-'));
		int label = -1, runway_shown = -1, patchy_shown = -1;
		for (size_t i = 0; i < texts.size(); i++) {
			if (texts[i].text == patchy_label) label = (int)i;
			if (texts[i].text == runway_item) runway_shown = (int)i;
			if (texts[i].text == patchy_item) patchy_shown = (int)i;
		}
		ASSERT_GE(label, 0) << "the patchy list's label \"" << patchy_label << "\"";
		ASSERT_GE(runway_shown, 0) << runway_item;
		ASSERT_GE(patchy_shown, 0) << patchy_item;
		const tl_box label_ink = ink_box(texts[label]);

		// The boxes: each list's box is the one holding its shown item.
		int runway_box = -1, patchy_box = -1, panel = -1;
		for (size_t k = 0; k < frames.size(); k++) {
			if (frames[k].kind != GLR_FRAME_LIST) continue;
			if (inside(ink_box(texts[runway_shown]), outer(frames[k]))) runway_box = (int)k;
			if (inside(ink_box(texts[patchy_shown]), outer(frames[k]))) patchy_box = (int)k;
		}
		ASSERT_GE(runway_box, 0);
		ASSERT_GE(patchy_box, 0);
		ASSERT_NE(runway_box, patchy_box);
		const tl_box runway = outer(frames[runway_box]), patchy = outer(frames[patchy_box]);
		for (size_t k = 0; k < frames.size(); k++)
			if (frames[k].kind == GLR_FRAME_PANEL && inside(runway, outer(frames[k]))) panel = (int)k;
		ASSERT_GE(panel, 0) << "the panel holding the runway list";

		EXPECT_TRUE(apart(label_ink, runway)) << "the patchy label ends at " << label_ink.x1 << ", starts at "
		                                       << label_ink.x0 << "; the runway list's box spans " << runway.x0
		                                       << " to " << runway.x1;
		EXPECT_TRUE(apart(patchy, runway)) << "the patchy box starts at " << patchy.x0;
		EXPECT_LT(label_ink.x1 + 1, patchy.x0) << "the label stands a blank column before its own box's outline";
		// Inside the panel's border line.
		const glr_frame& p = frames[panel];
		const tl_box within = {p.box[0] + p.edge, p.box[1] + p.edge, p.box[0] + p.box[2] - 1 - p.edge,
		                       p.box[1] + p.box[3] - 1 - p.edge};
		EXPECT_TRUE(inside(label_ink, within));
		EXPECT_TRUE(inside(patchy, within)) << "the patchy box ends at " << patchy.x1 << ", the panel at " << within.x1;
		// No other control and no other text.
		for (size_t k = 0; k < frames.size(); k++) {
			if ((int)k == patchy_box || frames[k].kind == GLR_FRAME_PANEL) continue;
			EXPECT_TRUE(apart(label_ink, outer(frames[k]))) << "the label meets a control at " << frames[k].box[0];
			EXPECT_TRUE(apart(patchy, outer(frames[k]))) << "the box meets a control at " << frames[k].box[0];
		}
		for (size_t i = 0; i < texts.size(); i++) {
			if ((int)i == label || (int)i == patchy_shown) continue;
			const std::vector<tl_box> ink = TL_ink_of(texts[i]);
			if (ink.empty()) continue;
			EXPECT_TRUE(apart(label_ink, ink_box(texts[i]))) << "the label meets \"" << texts[i].text << "\"";
			EXPECT_TRUE(apart(patchy, ink_box(texts[i]))) << "the box meets \"" << texts[i].text << "\"";
		}
	}
}

TEST_F(AirportWeatherWindow, WeatherOnMarsAndItsButtons)
{
	env.planet = 1;
	atm.cld_type[0] = 3, atm.rain_set = 0.5f, atm.tstm_set = 0.5f, atm.use_wxd = 1;
	frame(4);
	EXPECT_EQ(atm.cld_type[0], 0);
	EXPECT_EQ(atm.rain_set, 0.0f);
	EXPECT_EQ(atm.use_wxd, 0);
	env.planet = 0;

	uint32_t saved = SYS_rand_state();
	SYS_rand_restore(12345);
	std::vector<int> seeds;
	for (int i = 0; i < 4; i++) {
		frame(4, (666 + 982) * 0.5f, 28, 1);
		seeds.push_back(atm.weather_seed);
		EXPECT_LE(atm.weather_seed, 127);
	}
	EXPECT_FALSE(seeds[0] == seeds[1] && seeds[1] == seeds[2] && seeds[2] == seeds[3]) << "a new seed each time";

	for (int i = 0; i < 20; i++) {
		SCOPED_TRACE(i);
		closed_with.clear();
		frame(4, 1002 * 0.5f, 28, 1);
		EXPECT_EQ(closed_with, "from randomize weather");
		EXPECT_EQ(mnw.top_win, 0);
		int thick = std::max(atm.cld_type[0], atm.cld_type[1]) >= 3;
		EXPECT_LE(atm.rain_set, thick ? 1.0f : 0.0f) << "rain only from a thick layer";
		EXPECT_LE(atm.tstm_set, thick ? 1.0f : 0.0f);
	}
	SYS_rand_restore(saved);
}

}  // namespace
