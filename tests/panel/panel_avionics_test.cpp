// GPS heads on a small database, annunciator lamps, the radio altimeter, the stormscope,
// barometric and DME displays, and the cabin, water, suction and synchroscope gauges.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "devices/HL_SOUND.h"
#include "framework/hl_atmo.h"
#include "panel/p_numbers.h"
#include "panel/p_radalt.h"
#include "panel/p_systems.h"
#include "panel/p_radios.h"
#include "platform/sys_sound.h"
#include "tests/panel/support/gauge_fixture.h"
#include "tests/panel/support/panel_unit.h"

namespace fs = std::filesystem;

namespace {

class Avionics : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		RADIO_reset_memory();
		RADALT_reset_memory();
		SYSTEMS_gauges_reset_memory();
		for (int& p : nav.power) p = 1;
		vec_apt.clear();
		vec_nav.clear();
		vec_fix.clear();
		// Airports 0 to 2; navaids: NDB "AB" far, VOR "VVV", VOR "AB" near, NDB "AB" near;
		// fixes "FIXAA", "AB" twice at equal distance.
		const char* apts[3][2] = {{"KAAA", "Alpha Field"}, {"KBBB", "Bravo Regional Airport Of Far"}, {"KCCC", "C"}};
		for (auto a : apts) {
			vec_apt_struct r{};
			std::strncpy(r.apt_id, a[0], sizeof(r.apt_id) - 1);
			r.apt_name = a[1];
			r.rwy.push_back(vec_rwy_struct{});
			vec_apt.push_back(r);
		}
		struct { int type; const char* id; float lat; } navs[] = {{2, "AB", 5}, {3, "VVV", 0}, {3, "AB", 1}, {2, "AB", 1}};
		for (auto n : navs) {
			vec_nav_struct r{};
			r.type = n.type;
			std::strncpy(r.nav_id, n.id, sizeof(r.nav_id) - 1);
			r.nav_name = std::string("Name ") + n.id;
			r.lat = n.lat;
			vec_nav.push_back(r);
		}
		struct { const char* id; float lat, lon; } fixes[] = {{"FIXAA", 0, 0}, {"AB", 2, 0}, {"AB", 0, 2}};
		for (auto f : fixes) {
			vec_fix_struct r{};
			std::strncpy(r.fix_name, f.id, sizeof(r.fix_name) - 1);
			r.lat = f.lat, r.lon = f.lon;
			vec_fix.push_back(r);
		}
		nav.gps_type = 1;
		size(4, 212, 20, 256, 32);  // the text strip: 53 cells of 4, two rows
	}
	void TearDown() override
	{
		vec_apt.clear();
		vec_nav.clear();
		vec_fix.clear();
		GaugeTest::TearDown();
	}
	template <class F>
	void click(int k, float x, float y, F f)
	{
		mouse(x, y);
		mnw.mouse_clicked = 1;
		draw(k, f);
		mnw.mouse_clicked = 0;
	}
	void gps(int command) { draw(232, [command] { update_GPS(command); }); }
	std::string id() const { return std::string(nav.nav_id[4]); }
	// The text of one line of the GPS head from x on (the strip has capitals only).
	std::string text_at(float x, float y) const
	{
		std::string s;
		for (const PANEL_quad& q : layer(4)) {
			float qx = q.x[0] - mnw.win_x, qy = q.y[0] - mnw.win_y;
			if (std::fabs(qy - y) > 0.5f || qx < x - 0.5f || qx > x + 4 * 30) continue;
			int cell = probe_cell(q, 53);
			for (int c = 0; c < 256; c++)
				if (TEXT_cell((char)c) == cell && (cell != 0 || c == ' ')) {
					s += (char)c;
					break;
				}
		}
		return s;
	}
};

// ---------------------------------------------------------------- GPS

TEST_F(Avionics, GpsNeedsPowerForEveryCommand)
{
	struct { int avionics; float volts; int power; } off[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
	for (auto o : off) {
		stg.avionics = o.avionics;
		flt[0].ENGN_bat_volt[0] = o.volts;
		nav.power[4] = o.power;
		for (int c : {0, 10, 11, 3, -3, 2, -1}) gps(c);
		EXPECT_EQ(nav.gps_type, 1);
		EXPECT_EQ(GPS_scroll_mode(), 0);
		EXPECT_TRUE(quads.empty());
	}
}

TEST_F(Avionics, GpsTypeCyclesAndListSteps)
{
	// +3: airport, fix, NDB, VOR, airport; -3 the other way; a plan destination stays.
	int forward[] = {11, 2, 3, 1}, backward[] = {3, 2, 11, 1};
	for (int t : forward) {
		gps(3);
		EXPECT_EQ(nav.gps_type, t);
	}
	for (int t : backward) {
		gps(-3);
		EXPECT_EQ(nav.gps_type, t);
	}
	nav.gps_type = 13;
	std::strcpy(nav.nav_id[4], "PLAN1");
	for (int c : {3, -3, -1, 1, 0}) gps(c);
	EXPECT_EQ(nav.gps_type, 13);
	EXPECT_EQ(id(), "PLAN1");
	// Codes outside the table do nothing.
	nav.gps_type = 1;
	nav.gps_use_index = 1;
	std::strcpy(nav.nav_id[4], "KBBB");
	for (int c : {4, -4, 7, 9, 14, -13, 99, -99}) gps(c);
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.gps_use_index, 1);
	EXPECT_EQ(GPS_scroll_mode(), 0);
	EXPECT_EQ(id(), "KBBB");
	// A type button restores the type's index and copies its identifier.
	nav.gps_vor_index = 2;
	gps(11);
	EXPECT_EQ(nav.gps_use_index, 2);
	EXPECT_EQ(id(), "AB");
	// VOR and NDB steps land on the first navaid of the type, whatever the step.
	gps(-1);
	EXPECT_EQ(nav.gps_use_index, 1);
	gps(0);
	EXPECT_EQ(id(), "VVV");
	nav.gps_type = 2;
	gps(1);
	EXPECT_EQ(nav.gps_use_index, 0);
	vec_nav.erase(vec_nav.begin());
	vec_nav.pop_back();
	gps(1);
	EXPECT_EQ(nav.gps_use_index, 2);  // none of the type: the list's size
	// Airports wrap: back from 0 to the last, and a held step of 7 around a list of 3.
	nav.gps_type = 1;
	nav.gps_use_index = 0;
	gps(1);
	EXPECT_EQ(nav.gps_use_index, 2);
	mnw.delay_dragging = 1;
	mnw.prd_FM = 0.035f;
	gps(-1);
	EXPECT_EQ(nav.gps_use_index, (2 + 7) % 3);
}

TEST_F(Avionics, GpsCharacterEntryAndLookup)
{
	nav.gps_type = 3;
	gps(2);
	EXPECT_EQ(GPS_scroll_mode(), 1);
	struct { const char* from; int pos, command; const char* want; } cases[] = {
	    {"Z", 1, -1, " "}, {" ", 1, 1, "Z"}, {"-", 1, -1, "0"}, {"-", 1, 1, "Z"},
	    {"AB", 3, -1, "AB1"}, {"AB", 3, 1, "AB "}, {"a", 1, -1, "1"},
	};
	for (auto c : cases) {
		std::memset(nav.nav_id[4], 0, sizeof(nav.nav_id[4]));
		std::strcpy(nav.nav_id[4], c.from);
		while (GPS_scroll_mode() != c.pos) gps(2);
		gps(c.command);
		EXPECT_EQ(id(), c.want) << c.from << " at " << c.pos;
	}
	// Cursor moves wrap within 0 to 4, or 1 to 5 for a fix.
	while (GPS_scroll_mode() != 0) gps(2);
	gps(-2);
	EXPECT_EQ(GPS_scroll_mode(), 4);
	gps(13);
	gps(2);
	EXPECT_EQ(GPS_scroll_mode(), 5);
	gps(2);
	EXPECT_EQ(GPS_scroll_mode(), 1);
	// The lookup, once a second: trimmed, nearest, the earlier on a tie; no match keeps the index.
	struct { int type; const char* text; float lat, lon; int want; } look[] = {
	    {3, "AB  ", 0, 0, 2}, {2, "AB", 0, 0, 3}, {2, "AB", 5, 0, 0}, {11, "AB", 1, 1, 1},
	    {11, "AB   ", 0, 0, 7}, {1, "KCCC", 0, 0, 2},
	};
	mnw.puff1 = 1;
	for (auto l : look) {
		nav.gps_type = l.type;
		nav.gps_use_index = 7;
		std::memset(nav.nav_id[4], 0, sizeof(nav.nav_id[4]));
		std::strcpy(nav.nav_id[4], l.text);
		flt[0].dob_lat = l.lat, flt[0].dob_lon = l.lon;
		gps(0);
		EXPECT_EQ(nav.gps_use_index, l.want) << l.type << " " << l.text;
	}
	EXPECT_EQ(nav.gps_apt_index, 2);
	// Off the once-a-second tick nothing is looked up.
	mnw.puff1 = 0;
	std::strcpy(nav.nav_id[4], "KAAA");
	gps(0);
	EXPECT_EQ(nav.gps_use_index, 2);
}

TEST_F(Avionics, GpsMouseRepeatAndOverlaps)
{
	// A knob region: one step on the press, none while merely held, every frame after 0.25 s.
	nav.gps_use_index = 0;
	click(232, 63, 22, [] { update_GPS(0); });
	EXPECT_EQ(nav.gps_use_index, 1);
	mnw.now_dragging = 1;
	draw(232, [] { update_GPS(0); });
	EXPECT_EQ(nav.gps_use_index, 1);
	mnw.delay_dragging = 1;
	mnw.prd_FM = 0.005f;
	for (int i = 0; i < 3; i++) draw(232, [] { update_GPS(0); });
	EXPECT_EQ(nav.gps_use_index, (1 + 3) % 3);
	mnw.now_dragging = mnw.delay_dragging = 0;
	// Neighbouring buttons overlap by one unit: the later type wins.
	click(232, 64, 4.5f, [] { update_GPS(0); });
	EXPECT_EQ(nav.gps_type, 3);
	// Cursor right and the back step overlap at a corner: the cursor moves first.
	std::strcpy(nav.nav_id[4], "VVV");
	click(232, 68, 35, [] { update_GPS(0); });
	EXPECT_EQ(GPS_scroll_mode(), 1);
	EXPECT_EQ(id(), "UVV");
}

TEST_F(Avionics, GpsFields)
{
	nav.gps_use_index = 1;
	env.mag_var = 0;
	nav.dme_dist_nm[4] = 10;
	flt[0].V_msc = 0;
	nav.gps_crnt_course_true = 359.9f;
	gps(0);
	float tx = -7, ty = -4, w = 4;
	EXPECT_EQ(text_at(tx - 65, ty + 18), "BRAVO REGIONAL AIRP");
	EXPECT_EQ(text_at(tx - 40, ty + 9).substr(0, 3), "359");
	EXPECT_EQ(text_at(tx + 10, ty), "600MIN");
	nav.gps_crnt_course_true = 360;
	nav.dme_dist_nm[4] = 12.37f;
	gps(0);
	EXPECT_EQ(text_at(tx - 40, ty + 9).substr(0, 3), "360");
	EXPECT_EQ(text_at(tx, ty + 9), "0012.3NM");
	EXPECT_EQ(text_at(tx - 40 + 5 * w, ty).substr(0, 2), "KT");
	// The type lamps: cell 1 at the current type's button.
	std::vector<PANEL_quad> lamps = layer(1);
	ASSERT_EQ(lamps.size(), 4u);
	EXPECT_EQ(probe_cell(lamps[0], 2), 1);
	EXPECT_EQ(probe_cell(lamps[1], 2), 0);
}

// ---------------------------------------------------------------- annunciators

TEST_F(Avionics, AnnunciatorLamps)
{
	stg.ann_code[0] = stg.ann_code[1] = stg.ann_code[4] = 1;
	stg.master_caution_working = stg.master_warning_working = 1;
	// The master caution flashes 0.4 s on, 0.4 s off; the others are steady.
	struct { float t; int caution; } flash[] = {{0.0f, 0}, {0.19f, 0}, {0.21f, 1}, {0.59f, 1}, {0.61f, 0}};
	for (auto f : flash) {
		mnw.totl_time = 100.0f + f.t;
		draw(355, [] { update_annunciator(0); });
		EXPECT_EQ(probe_cell(layer(1)[0], 2), f.caution) << f.t;
		draw(138, [] { update_annunciator(0); });
		EXPECT_EQ(probe_cell(layer(1)[0], 2), 1);
	}
	// A click acknowledges.
	click(138, 15, -15, [] { update_annunciator(0); });
	EXPECT_EQ(stg.master_warning_working, 0);
	EXPECT_EQ(stg.master_caution_working, 1);
	// The test button while held keeps the test going two flight-model periods.
	mouse(0, 0);
	mnw.now_dragging = 1;
	draw(368, [] { update_annunciator(0); });
	EXPECT_FLOAT_EQ(stg.annunciator_test_timeout, mnw.totl_time + 2 * mnw.prd_FM);
	EXPECT_EQ(probe_cell(layer(1)[0], 2), 1);
	mnw.now_dragging = 0;
	// Per-engine lamps: the engine's bit.
	struct { int code, en, lit; } eng[] = {{8, 3, 1}, {8, 2, 0}, {16, 4, 1}, {16, 3, 0}, {511, 7, 1}};
	for (auto e : eng) {
		stg.ann_code[10] = e.code;
		draw(360, [e] { update_annunciator(e.en); });
		EXPECT_EQ(probe_cell(layer(1)[0], 2), e.lit) << e.code << " engine " << e.en;
	}
	// No power: blank, and clicks do nothing.
	unpower();
	click(355, 0, 0, [] { update_annunciator(0); });
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(stg.master_caution_working, 1);
}

// ---------------------------------------------------------------- radio altimeter

class RadioAltimeter : public Avionics {
protected:
	fs::path root;
	void SetUp() override
	{
		Avionics::SetUp();
		root = fs::temp_directory_path() / ("vl_radalt_" + std::to_string(getpid()));
		fs::remove_all(root);
		fs::create_directories(root / "Resources/sounds/alert");
		write_click(root / "Resources/sounds/alert/mini.wav");
		HL_set_paths(root.string() + "/");
		mnw.sound_on = mnw.sound_avail = 1;
		mnw.vol_rat = 1.0f;
		ren.view_is_external = 0;
		std::snprintf(veh[0].path, sizeof(veh[0].path), "%s", (root.string() + "/Aircraft/T.acf").c_str());
		SYS_SoundUseLoopback(22050);
		ASSERT_EQ(SOUND_init(), 1);
		SOUND_fill_buffer(50, "alert:", "mini.wav");
		nav.radalt_bug_ft = 200;
	}
	void TearDown() override
	{
		SOUND_close();
		SYS_SoundUseLoopback(0);
		fs::remove_all(root);
		Avionics::TearDown();
	}
	static void write_click(const fs::path& p)
	{
		PNLU_write_wave(p, std::vector<short>(220, 1000));
	}
	// Callouts requested while flying through the heights (feet), one frame each.
	int fly(std::initializer_list<float> heights)
	{
		int calls = 0;
		for (float h : heights) {
			buffer_playing[50] = 0;
			chan_expiration[snd_to_cha(50)] = 0;
			flt[0].y_agl_mtr = h / con.mtrstoft;
			draw(334, [] { update_radalt(); });
			calls += buffer_playing[50];
		}
		return calls;
	}
};

TEST_F(RadioAltimeter, CalloutOncePerCrossing)
{
	EXPECT_EQ(fly({3000, 250, 199, 150, 100}), 1);
	EXPECT_EQ(fly({250, 190, 250, 190}), 2);
	nav.radalt_bug_ft = 0;
	EXPECT_EQ(fly({100, 0, 100, 0}), 0);
	// Unpowered the height is 0: returning power below the setting raises no callout.
	nav.radalt_bug_ft = 200;
	fly({300});
	stg.avionics = 0;
	fly({300});
	stg.avionics = 1;
	EXPECT_EQ(fly({150}), 0);
}

TEST_F(RadioAltimeter, LampFlashesUntilPressed)
{
	nav.radalt_bug_ft = 0;
	mnw.puff2 = 1;
	int lit = 0;
	for (int i = 0; i < 4; i++) {
		fly({1000});
		lit += (int)layer(1).size();
	}
	EXPECT_EQ(lit, 2);
	EXPECT_EQ(RADALT_flashing(), 1);
	click(334, -41, 42, [] { update_radalt(); });
	EXPECT_EQ(RADALT_flashing(), 0);
	lit = 0;
	for (int i = 0; i < 4; i++) {
		fly({1000});
		lit += (int)layer(1).size();
	}
	EXPECT_EQ(lit, 0);
	// Climbing through 2500 ft and back below re-arms the flash.
	fly({3000, 2000});
	EXPECT_EQ(RADALT_flashing(), 1);
}

TEST_F(RadioAltimeter, DialDrumsReadoutAndKnob)
{
	fly({500});
	EXPECT_NEAR(probe_angle(layer(2)[0]), 165.0f, 0.01f);
	EXPECT_FLOAT_EQ(RADALT_angle(2000), 239.0f);
	fly({9000});
	EXPECT_NEAR(probe_turn(probe_angle(layer(2)[0]), RADALT_angle(2500)), 0.0f, 0.01f);
	// Digital face: height digits vanish from 2500 ft; the setting stays.
	flt[0].y_agl_mtr = 2600 / con.mtrstoft;
	draw(336, [] { update_radalt(); });
	EXPECT_EQ(probe_text(layer(4)), "z200");
	flt[0].y_agl_mtr = 0;
	draw(336, [] { update_radalt(); });
	EXPECT_EQ(probe_text(layer(4)), "zzz0z200");
	// The knob: 10 ft a click within 0 to 2500; held, 100 ft/s below 500 ft and 500 ft/s above.
	struct { float from; float dx; int held; float want; } knob[] = {
	    {5, -3, 0, 0}, {2495, 3, 0, 2500}, {200, 3, 0, 210}, {499, 3, 1, 501}, {500, 3, 1, 510},
	};
	for (auto k : knob) {
		nav.radalt_bug_ft = k.from;
		mouse(43 + k.dx, -47 + k.dx);
		mnw.mouse_clicked = !k.held;
		mnw.delay_dragging = mnw.now_dragging = k.held;
		draw(334, [] { update_radalt(); });
		EXPECT_NEAR(nav.radalt_bug_ft, k.want, 1e-3f) << k.from;
	}
}

// ---------------------------------------------------------------- displays and gauges

TEST_F(Avionics, StormscopePlotsRememberedStrikes)
{
	con.mtrstonm = 0.001f;  // kilometres for miles: whole distances stay exact
	auto strike = [&](float x, float z) {
		atm.strike_xyz[0][0][0] = x;
		atm.strike_xyz[0][0][2] = z;
		atm.strike_stop_time = mnw.totl_time + 1;
		draw(332, [] { update_stormscope(); });
		atm.strike_stop_time = 0;
		draw(332, [] { update_stormscope(); });
	};
	// North of an aircraft heading east: left of the centre.
	flt[0].psi = 90;
	strike(0, -10000.0f);
	std::vector<PANEL_quad> dots = layer(1);
	ASSERT_EQ(dots.size(), 1u);
	EXPECT_NEAR((dots[0].x[0] + dots[0].x[2]) / 2 - mnw.win_x, -10.0f, 0.01f);
	EXPECT_NEAR((dots[0].y[0] + dots[0].y[1]) / 2 - mnw.win_y, 0.0f, 0.01f);
	EXPECT_EQ(layer(3).size(), 1u);
	// 44 nm is off the screen, 43.9 on it.
	strike(0, -44000.0f);
	EXPECT_EQ(layer(1).size(), 1u);
	strike(0, -43900.0f);
	EXPECT_EQ(layer(1).size(), 2u);
	// Thirty strikes are remembered: the 31st replaces the oldest.
	SYSTEMS_gauges_reset_memory();
	for (int i = 0; i < 31; i++) strike(0, -(1 + i) * 1000.0f);
	EXPECT_EQ(layer(1).size(), 30u);
	// Forgotten after two minutes.
	mnw.totl_time += 121;
	draw(332, [] { update_stormscope(); });
	EXPECT_TRUE(layer(1).empty());
}

TEST_F(Avionics, BaroAndDmeDisplays)
{
	nav.baro_setting_HG = 29.92f;
	con.hg_tomil = 33.8653f;
	struct { int metric; const char* want; } baro[] = {{0, "2992"}, {1, "1013"}};
	for (auto b : baro) {
		con.metric_press = b.metric;
		draw(141, [] { update_baro_pressdig(); });
		EXPECT_EQ(probe_text(layer(4)), b.want);
	}
	struct { float d; const char* want; } dme[] = {{0.5f, "zz0.5"}, {0, "zz0.0"}, {1234.5f, "234.5"}};
	stg.avionics = 0;
	for (auto d : dme) {
		nav.dme_dist_nm[1] = d.d;
		draw(547, [] { update_dme_dig_disp(); });
		EXPECT_EQ(probe_text(layer(4)), d.want) << d.d;
	}
}

TEST_F(Avionics, CabinSelectorsAndGauges)
{
	// The altitude selector: 50 ft a click, within 0 to 12,500 ft.
	struct { float from, dx; float want; } alt[] = {{1000, 3, 1050}, {1000, -3, 950}, {20, -3, 0}, {12480, 3, 12500}};
	for (auto a : alt) {
		stg.cabin_alt_set_ft = a.from;
		click(418, a.dx, -19 + a.dx, [] { update_cabin_press(); });
		EXPECT_FLOAT_EQ(stg.cabin_alt_set_ft, a.want);
	}
	// The rate selector moves only while held, 1000 ft/min a second, within 250 to 2500.
	stg.cabin_vvi_set_fpm = 1000;
	click(419, 3, 3, [] { update_cabin_press(); });
	EXPECT_FLOAT_EQ(stg.cabin_vvi_set_fpm, 1000);
	mnw.now_dragging = mnw.delay_dragging = 1;
	for (int i = 0; i < 100; i++) draw(419, [] { update_cabin_press(); });
	EXPECT_NEAR(stg.cabin_vvi_set_fpm, 2500, 1e-2f);
	EXPECT_NEAR(probe_angle(layer(2)[0]), 135.0f, 0.01f);
	mnw.now_dragging = mnw.delay_dragging = 0;
	// The highest altitude converges to the standard atmosphere's for the outside density.
	con.sl_r_met = 1.225f;
	veh[0].max_press_diff = 40000;
	stg.cabin_alt_set_ft = 8000;
	for (int i = 0; i < 2000; i++) draw(418, [] { update_cabin_press(); });
	float rho_in = find_standard_rho(env.planet, 8000 * con.fttomtrs);
	float rho_out = con.sl_r_met * (rho_in / con.sl_r_met * 101325 - 40000) / 101325;
	EXPECT_NEAR(find_standard_rho(env.planet, stg.max_allowable_alt_ft * con.fttomtrs), rho_out, 1e-4f);
	float low = stg.max_allowable_alt_ft;
	veh[0].max_press_diff = 50000;
	for (int i = 0; i < 2000; i++) draw(418, [] { update_cabin_press(); });
	EXPECT_GT(stg.max_allowable_alt_ft, low);
	// The combined gauge rests at 0 below 0 ft; the selected needle stops at 330.
	stg.cabin_alt_act_ft = -500;
	stg.cabin_alt_set_ft = 12500;
	draw(499, [] { update_cabin_press(); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 0.0f, 0.01f);
	EXPECT_NEAR(probe_turn(probe_angle(layer(2)[1]), 330.0f), 0.0f, 0.01f);
}

TEST_F(Avionics, WaterSuctionAndSynchroscope)
{
	struct { float jet, left; int lit; } water[] = {{100, 56, 6}, {100, 54, 5}, {0, 0, 0}, {100, 500, 10}};
	for (auto w : water) {
		veh[0].m_jettison = w.jet;
		flt[0].m_jettison = w.left;
		draw(449, [] { update_water_quan(); });
		EXPECT_EQ(layer(1).size(), 10u + w.lit) << w.left;
	}
	flt[0].vacuum = 1;
	draw(338, [] { update_suction(); });
	EXPECT_NEAR(probe_angle(layer(2)[0]), 45.0f, 0.01f);
	// Equal propeller speeds: the disc stands; a difference turns it that many degrees a frame.
	flt[0].POINT_tac_rad[0] = flt[0].POINT_tac_rad[1] = 200;
	for (int i = 0; i < 10; i++) draw(605, [] { update_engine_sync(); });
	EXPECT_FLOAT_EQ(SYNC_angle(), 0.0f);
	flt[0].POINT_tac_rad[1] = 203;
	for (int i = 0; i < 10; i++) draw(605, [] { update_engine_sync(); });
	EXPECT_FLOAT_EQ(SYNC_angle(), 30.0f);
	flt[0].POINT_tac_rad[1] = 150;
	draw(605, [] { update_engine_sync(); });
	EXPECT_FLOAT_EQ(SYNC_angle(), 340.0f);
}

}  // namespace
