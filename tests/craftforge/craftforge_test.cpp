// Craftforge without a display: the preferences record, the first start, the menu and key
// tables, aircraft files and the batch re-save, snapshot undo, the body editor's rules, body
// volumes and smoothing, and the checks of the assembled installation.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "aircraft/ACF_geo.h"
#include "aircraft/ACF_parts.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "aircraft/INITPLN.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_body.h"
#include "programs/craftforge/pln_stability.h"
#include "programs/craftforge/pln_weapons.h"
#include "programs/craftforge/pln_windows.h"
#include "tests/support/damaged_airfoil.h"
#include "shell/hl_shell.h"
#include "support/cf_support.h"
#include "tests/support/old_acf_image.h"

static craftforge::stg_struct& cs = craftforge::stg;

class Craftforge : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		g_OGL_inited = 0;
		g_done = 0;
		mnw.top_win = 0;
		cf_record_alerts();
		dir = cf_make_install("main");
		std::memset((void*)&cs, 0, sizeof cs);
		cs.fuse_zoom = 1.0f;
		UNDO_PurgeUndo();
		CF_new_aircraft();
	}
	void TearDown() override
	{
		UNDO_PurgeUndo();
		ALERT_SetTestHook(nullptr);
		fs::remove_all(dir);
	}
	// The shipped trainer copied to a path below the fixture's "Aircraft" folder.
	fs::path trainer_at(const fs::path& rel)
	{
		fs::path p = dir / "Aircraft" / rel;
		fs::create_directories(p.parent_path());
		fs::copy_file(cf_shipped_trainer(), p, fs::copy_options::overwrite_existing);
		return p;
	}
	static void name_aircraft(const fs::path& p)
	{
		std::snprintf(veh[0].name, 500, "%s", p.filename().c_str());
		std::snprintf(veh[0].path, 500, "%s", p.c_str());
	}
	int alerts_of(int type) const
	{
		int n = 0;
		for (auto& a : cf_alerts) n += a.type == type;
		return n;
	}
};

// ---------------------------------------------------------------- preferences

TEST_F(Craftforge, PreferencesHoldTheRecordNamePathAndViewAtTheirOffsets)
{
	cs.acf_mod = 1;
	cs.fuse_zoom = 7.5f;
	cs.body_edit_view = 2;
	cs.body_locked[45][3][4] = 1;
	cs.wbldW_tab = 3;
	std::snprintf(cs.weapn_name, 500, "bomb.wpn");
	std::snprintf(veh[0].name, 500, "Trainer.acf");
	std::snprintf(veh[0].path, 500, "/x/Aircraft/Trainer.acfs");
	flt[0].dob_x = 1.5;
	flt[0].dob_y = -2.25;
	flt[0].dob_z = -30.0;
	flt[0].the = 5.0f;
	flt[0].psi = 120.0f;
	flt[0].phi = -45.0f;
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
	const std::string b = cf_read_all(dir / "Resources" / "Preferences" / "Corvane 7 Craftforge.prf");
	ASSERT_EQ(b.size(), (size_t)CF_PRF_BYTES);
	auto i32 = [&](size_t at) { int32_t v; std::memcpy(&v, b.data() + at, 4); return v; };
	auto f32 = [&](size_t at) { float v; std::memcpy(&v, b.data() + at, 4); return v; };
	auto f64 = [&](size_t at) { double v; std::memcpy(&v, b.data() + at, 8); return v; };
	EXPECT_EQ(b[0], 'i');
	EXPECT_EQ(i32(1), 760);
	EXPECT_EQ(b.substr(5, 9), std::string("bomb.wpn") + '\0');
	EXPECT_EQ(i32(5 + 1000), 1);
	EXPECT_FLOAT_EQ(f32(5 + 1044), 7.5f);
	EXPECT_EQ(i32(5 + 1064), 2);
	EXPECT_EQ(b[5 + 1080 + 45 * 216 + 3 * 18 + 4], 1);
	EXPECT_EQ(i32(5 + 16896), 3);
	EXPECT_EQ(b.substr(CF_PRF_NAME_AT, 12), std::string("Trainer.acf") + '\0');
	EXPECT_EQ(b.substr(CF_PRF_PATH_AT, 25), std::string("/x/Aircraft/Trainer.acfs") + '\0');
	EXPECT_DOUBLE_EQ(f64(CF_PRF_DOB_AT), 1.5);
	EXPECT_DOUBLE_EQ(f64(CF_PRF_DOB_AT + 8), -2.25);
	EXPECT_DOUBLE_EQ(f64(CF_PRF_DOB_AT + 16), -30.0);
	EXPECT_FLOAT_EQ(f32(CF_PRF_ANG_AT), 5.0f);
	EXPECT_FLOAT_EQ(f32(CF_PRF_ANG_AT + 4), 120.0f);
	EXPECT_FLOAT_EQ(f32(CF_PRF_ANG_AT + 8), -45.0f);

	// Read back over other values: everything returns.
	const craftforge::stg_struct written = cs;
	std::memset((void*)&cs, 0, sizeof cs);
	std::memset(veh[0].name, 0, 500);
	flt[0].dob_z = 0.0;
	flt[0].psi = 0.0f;
	ASSERT_EQ(handle_prefs(1, IO_READ, gen_path), 1);
	EXPECT_EQ(std::memcmp(&cs, &written, sizeof cs), 0);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");
	EXPECT_DOUBLE_EQ(flt[0].dob_z, -30.0);
	EXPECT_FLOAT_EQ(flt[0].psi, 120.0f);
}

TEST_F(Craftforge, PreferencesOutOfLimitsAreHeldAndAShortFileChangesNothing)
{
	struct bad_case {
		const char* what;
		void (*spoil)(craftforge::stg_struct*);
		bool (*held)(const craftforge::stg_struct&);
	};
	const bad_case cases[] = {
	    {"tab past its window", [](craftforge::stg_struct* s) { s->bodyW_tab = 99; },
	     [](const craftforge::stg_struct& s) { return s.bodyW_tab == 7; }},
	    {"negative tab", [](craftforge::stg_struct* s) { s->fairW_tab = -4; },
	     [](const craftforge::stg_struct& s) { return s.fairW_tab == 0; }},
	    {"weapon builder tab", [](craftforge::stg_struct* s) { s->wbldW_tab = 4; },
	     [](const craftforge::stg_struct& s) { return s.wbldW_tab == 3; }},
	    {"body view", [](craftforge::stg_struct* s) { s->body_edit_view = 3; },
	     [](const craftforge::stg_struct& s) { return s.body_edit_view == 2; }},
	    {"zoom below 1", [](craftforge::stg_struct* s) { s->fuse_zoom = 0.0f; },
	     [](const craftforge::stg_struct& s) { return s.fuse_zoom == 1.0f; }},
	    {"zoom above 100", [](craftforge::stg_struct* s) { s->fuse_zoom = 1e9f; },
	     [](const craftforge::stg_struct& s) { return s.fuse_zoom == 100.0f; }},
	    {"zoom not a number", [](craftforge::stg_struct* s) { s->fuse_zoom = std::nanf(""); },
	     [](const craftforge::stg_struct& s) { return s.fuse_zoom == 1.0f; }},
	    {"offset infinite", [](craftforge::stg_struct* s) { s->fuse_osx = INFINITY; },
	     [](const craftforge::stg_struct& s) { return s.fuse_osx == 0.0f; }},
	    // Ended, and cut to what a path in the weapons folder can hold.
	    {"unterminated weapon name", [](craftforge::stg_struct* s) { std::memset(s->weapn_name, 'A', 500); },
	     [](const craftforge::stg_struct& s) { return wpn_path.size() + std::strlen(s.weapn_name) == 499; }},
	};
	for (const bad_case& c : cases) {
		SCOPED_TRACE(c.what);
		std::memset((void*)&cs, 0, sizeof cs);
		cs.fuse_zoom = 1.0f;
		c.spoil(&cs);
		std::string body;
		CF_prefs_encode(&body);
		ASSERT_EQ(CF_prefs_decode(body.data(), body.size()), 1);
		EXPECT_TRUE(c.held(cs));
	}

	// A name without its terminator and a view that is not a number.
	std::string body;
	CF_prefs_encode(&body);
	std::memset(&body[CF_PRF_NAME_AT - CF_PRF_REC_AT], 'N', 500);
	const double nan = std::nan("");
	std::memcpy(&body[CF_PRF_DOB_AT - CF_PRF_REC_AT + 16], &nan, 8);
	ASSERT_EQ(CF_prefs_decode(body.data(), body.size()), 1);
	EXPECT_EQ(std::strlen(veh[0].name), 499u);
	EXPECT_TRUE(std::isfinite(flt[0].dob_z));

	// Cut short by one byte: refused, nothing changed.
	cs.fuse_zoom = 3.0f;
	std::memset(cs.body_locked, 0, sizeof cs.body_locked);
	std::string cut = body;
	reinterpret_cast<craftforge::stg_struct*>(&cut[0])->fuse_zoom = 9.0f;
	cut.resize(cut.size() - 1);
	EXPECT_EQ(CF_prefs_decode(cut.data(), cut.size()), 0);
	EXPECT_FLOAT_EQ(cs.fuse_zoom, 3.0f);
	{
		std::ofstream f(dir / "Resources" / "Preferences" / "Corvane 7 Craftforge.prf", std::ios::binary);
		f << 'i' << std::string("\xf8\x02\0\0", 4) << cut;
	}
	EXPECT_EQ(handle_prefs(1, IO_READ, gen_path), 0);
	EXPECT_FLOAT_EQ(cs.fuse_zoom, 3.0f);
}

// Preferences written at the quit read back at the next start as they were, with no notice,
// and the next quit writes the same bytes: views and tabs at their range ends, zeros, names
// with blanks and in any case, the longest aircraft path.
TEST_F(Craftforge, PreferencesReadBackAndWriteTheSameBytes)
{
	struct Case {
		const char* what;
		void (*set)();
	} cases[] = {
	    {"zeros", [] { cs.fuse_zoom = 1.0f; }},
	    {"range ends",
	     [] {
		     cs.limsW_tab = 1, cs.engnW_tab = 2, cs.wingW_tab = 6, cs.addiW_tab = 7, cs.bodyW_tab = 7;
		     cs.wbldW_tab = 3, cs.body_edit_view = 2;
		     cs.fuse_zoom = 100.0f;
		     cs.fuse_osx = -1e6f, cs.fuse_osy = 1e6f, cs.rotate = -1e6f, cs.rotate_max = 1e6f;
		     cs.acf_mod = cs.wpn_mod = 1;
		     const std::string path = "Aircraft:" + std::string(477, 'Z') + ":Long Name.ACF";  // 499
		     std::snprintf(veh[0].path, 500, "%s", path.c_str());
		     std::snprintf(veh[0].name, 500, "%s", "Long Name.ACF");
		     flt[0].dob_x = -1e9, flt[0].dob_y = 0.5, flt[0].dob_z = 1e9;
		     flt[0].the = -90.0f, flt[0].psi = 359.99f, flt[0].phi = 180.0f;
	     }},
	    {"blanks and mixed case",
	     [] {
		     cs.fuse_zoom = 1.5f;
		     std::snprintf(veh[0].name, 500, "%s", " My Plane .Acf");
		     std::snprintf(veh[0].path, 500, "%s", "Aircraft:My Folder: My Plane .Acf");
		     std::snprintf(cs.weapn_name, 500, "%s", "Big Bomb.WPN");
		     std::snprintf(cs.weapn_path, 500, "%s", (wpn_path + "Big Bomb.WPN").c_str());
	     }},
	};
	const std::string first = gen_path, second = gen_path + " again";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::memset((void*)&cs, 0, sizeof cs);
		std::memset(veh[0].name, 0, 500);
		std::memset(veh[0].path, 0, 500);
		flt[0].dob_x = flt[0].dob_y = flt[0].dob_z = 0.0;
		flt[0].the = flt[0].psi = flt[0].phi = 0.0f;
		c.set();
		ASSERT_EQ(handle_prefs(1, IO_WRITE, first), 1);
		const std::string name = veh[0].name, path = veh[0].path, weapon = cs.weapn_name;
		const float zoom = cs.fuse_zoom;
		std::memset((void*)&cs, 0x01, sizeof cs);  // what the next start must not keep
		ASSERT_EQ(handle_prefs(1, IO_READ, first), 1);
		EXPECT_EQ(std::string(veh[0].name), name);
		EXPECT_EQ(std::string(veh[0].path), path);
		EXPECT_EQ(std::string(cs.weapn_name), weapon);
		EXPECT_EQ(cs.fuse_zoom, zoom);
		ASSERT_EQ(handle_prefs(1, IO_WRITE, second), 1);
		std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
		const std::string x((std::istreambuf_iterator<char>(a)), {}), y((std::istreambuf_iterator<char>(b)), {});
		EXPECT_TRUE(x == y) << "the second file differs from the first";
		std::remove(second.c_str());
	}
	EXPECT_TRUE(cf_alerts.empty());
}

// The weapon builder writes only what the simulator takes without a word: for every kind it
// offers, a weapon whose mass field is left at 0 is refused with one notice naming that field,
// and one the builder lets through reads in the simulator with no notice.
TEST_F(Craftforge, TheWeaponBuilderWritesOnlyWhatTheSimulatorFlies)
{
	const std::string file = (dir / "kind.wpn").string();
	int offered = 0;
	for (int kind = 0; kind <= 23; kind++) {
		if (!CF_weapon_kind_offered(kind)) continue;
		offered++;
		for (float mass : {0.0f, 1.0f}) {
			SCOPED_TRACE("kind " + std::to_string(kind) + ", mass " + std::to_string(mass));
			app_kind = APP_CRAFTFORGE;
			setup_base_wpn(CF_WPN_SLOT);
			veh[0].wpn[CF_WPN_SLOT].type = kind;
			veh[0].wpn[CF_WPN_SLOT].total_weapon_mass_max = mass;
			cf_alerts.clear();
			const int writable = CF_weapon_writable();
			if (writable) {
				EXPECT_TRUE(cf_alerts.empty());
			} else {
				ASSERT_EQ(cf_alerts.size(), 1u);
				EXPECT_NE(cf_alerts[0].lines[1].find("mass"), std::string::npos) << cf_alerts[0].lines[1];
				EXPECT_NE(cf_alerts[0].lines[2].find("above 0"), std::string::npos) << cf_alerts[0].lines[2];
			}
			// What the simulator says of the same weapon.
			ASSERT_EQ(IO_wpn(1, 0, CF_WPN_SLOT, "kind.wpn", file, 1), 1);
			app_kind = APP_VOLARIN;
			acf_body_integrals = get_MI_S_body;
			cf_alerts.clear();
			ASSERT_EQ(IO_wpn(0, 0, 5, "kind.wpn", file, 1), 1);
			acf_body_integrals = nullptr;
			EXPECT_EQ(writable, cf_alerts.empty() ? 1 : 0)
			    << (cf_alerts.empty() ? std::string("refused, though the simulator flies it") : cf_alerts[0].lines[0]);
			if (mass > 0.0f) EXPECT_EQ(writable, 1);
			app_kind = APP_CRAFTFORGE;
		}
	}
	EXPECT_EQ(offered, 14);
	std::remove(file.c_str());
}

// ---------------------------------------------------------------- first start

TEST_F(Craftforge, AFirstStartShowsANewUntitledAircraftWithTheViewDefaults)
{
	std::memset((void*)&cs, 0x01, sizeof cs);  // left-overs a first start must not keep
	cs.fuse_zoom = 42.0f;
	CF_start_editing();
	EXPECT_STREQ(veh[0].name, "Untitled.acf");
	EXPECT_FLOAT_EQ(cs.fuse_zoom, 1.0f);
	EXPECT_FLOAT_EQ(cs.fuse_osx, 0.0f);
	EXPECT_FLOAT_EQ(cs.fuse_osy, 0.0f);
	EXPECT_EQ(cs.has_t_pln_fuse_top + cs.has_t_pln_fuse_lft + cs.has_t_pln_totl_any + cs.wpn_mod, 0);
	EXPECT_EQ(cs.acf_mod, 0);
	const std::string t = veh[0].tailnum;
	ASSERT_EQ(t.size(), 6u) << t;
	EXPECT_EQ(t[0], 'N');
	for (int i = 1; i <= 3; i++) EXPECT_TRUE(std::isdigit((unsigned char)t[i])) << t;
	for (int i = 4; i <= 5; i++) EXPECT_TRUE(std::isupper((unsigned char)t[i])) << t;
	// The fuselage: 20 stations of 18 points on circles of radius 2, one foot apart.
	for (int s = 0; s < 20; s++)
		for (int p = 0; p < 18; p++) {
			EXPECT_NEAR(std::hypot(veh[0].body_X[44][s][p], veh[0].body_Y[44][s][p]), 2.0f, 1e-5f);
			EXPECT_FLOAT_EQ(veh[0].body_Z[44][s][p], (float)s);
		}
	EXPECT_EQ(alerts_of(17), 0);
}

TEST_F(Craftforge, AFirstStartClearsTheLocksThatAPreviousRecordCarried)
{
	// The locks belong to the preferences: without a file they start clear even when the
	// record held some.
	std::memset(cs.body_locked, 1, sizeof cs.body_locked);
	fs::remove(dir / "Resources" / "Preferences" / "Corvane 7 Craftforge.prf");
	std::memset((void*)&cs, 0, sizeof cs);
	CF_start_editing();
	for (size_t i = 0; i < sizeof cs.body_locked; i++)
		ASSERT_EQ((&cs.body_locked[0][0][0])[i], 0) << i;
}

// ---------------------------------------------------------------- menu and key tables

TEST_F(Craftforge, ZoomIsHeldOnlyInTheBodyWindowsAndPanMovesTheirOffsets)
{
	for (int w : {611, 612, 613, 614, 908}) {
		SCOPED_TRACE(w);
		mnw.top_win = w;
		cs.fuse_zoom = 1.0f;
		for (int i = 0; i < 200; i++) APPLICATION_handlemenu(1221);
		EXPECT_FLOAT_EQ(cs.fuse_zoom, 100.0f);
		for (int i = 0; i < 200; i++) APPLICATION_handlemenu(1225);
		EXPECT_GT(cs.fuse_zoom, 1.0f);  // fine steps: far from the floor yet
		for (int i = 0; i < 200; i++) APPLICATION_handlemenu(1222);
		EXPECT_FLOAT_EQ(cs.fuse_zoom, 1.0f);
	}
	mnw.top_win = 0;
	ren.zoom_act = 1.0f;
	for (int i = 0; i < 200; i++) APPLICATION_handlemenu(1221);
	EXPECT_GT(ren.zoom_act, 1000.0f);

	struct pan { int code; float dx, dy; double vx, vy; };
	const pan pans[] = {{1211, -10, 0, 0.01, 0},   {1212, 10, 0, -0.01, 0},  {1213, 0, 10, 0, -0.01},
	                    {1214, 0, -10, 0, 0.01},   {1216, -1, 0, 0.001, 0},  {1217, 1, 0, -0.001, 0},
	                    {1218, 0, 1, 0, -0.001},   {1219, 0, -1, 0, 0.001}};
	for (const pan& p : pans) {
		SCOPED_TRACE(p.code);
		mnw.top_win = 612;
		cs.fuse_osx = cs.fuse_osy = 0.0f;
		flt[0].dob_x = flt[0].dob_y = 0.0;
		flt[0].dob_z = -100.0;
		APPLICATION_handlemenu(p.code);
		EXPECT_FLOAT_EQ(cs.fuse_osx, p.dx);
		EXPECT_FLOAT_EQ(cs.fuse_osy, p.dy);
		EXPECT_EQ(flt[0].dob_x, 0.0);
		mnw.top_win = 0;
		APPLICATION_handlemenu(p.code);
		EXPECT_NEAR(flt[0].dob_x, -100.0 * p.vx, 1e-9);
		EXPECT_NEAR(flt[0].dob_y, -100.0 * p.vy, 1e-9);
	}
}

TEST_F(Craftforge, TheSpinStopsAtOneOrTwoTurnsAndAQuarter)
{
	for (int code : {1227, 1228}) {
		SCOPED_TRACE(code);
		APPLICATION_handlemenu(code);
		EXPECT_EQ(cs.rotate_code, code);
		mnw.prd_FM = 0.05f;  // 3 degrees a frame
		int frames = 0;
		while (cs.rotate < cs.rotate_max && frames < 10000) {
			CF_spin_step();
			frames++;
		}
		EXPECT_FLOAT_EQ(cs.rotate_max, code == 1227 ? 405.0f : 765.0f);
		EXPECT_EQ(frames, code == 1227 ? 135 : 255);
		const float psi = flt[0].psi;
		CF_spin_step();  // stopped: the view stays
		EXPECT_FLOAT_EQ(flt[0].psi, psi);
		EXPECT_GE(flt[0].phi, 0.0f);
		EXPECT_LT(flt[0].phi, 360.0f);
	}
}

TEST_F(Craftforge, KeysReachTheirCommandsAndUndoOnlyInsideWindows)
{
	mnw.top_win = 0;
	flt[0].psi = 100.0f;
	APPLICATION_handlekey(0, 'a');
	EXPECT_FLOAT_EQ(flt[0].psi, 110.0f);
	APPLICATION_handlekey(0, 'D');
	EXPECT_FLOAT_EQ(flt[0].psi, 100.0f);
	cs.draw_wire = 0;
	APPLICATION_handlekey(0, ' ');
	EXPECT_EQ(cs.draw_wire, 1);
	mnw.top_win = 999;  // typing a file name
	APPLICATION_handlekey(0, ' ');
	EXPECT_EQ(cs.draw_wire, 1);

	// F1 smooths the fuselage: one undo entry in the fuselage window.
	mnw.top_win = 611;
	veh[0].body_X[44][5][4] += 0.5f;
	const float moved = veh[0].body_X[44][5][4];
	APPLICATION_handlekey(4, 50);
	EXPECT_NE(veh[0].body_X[44][5][4], moved);
	EXPECT_EQ(UNDO_undo_count(), 1);
	mnw.top_win = 0;  // the aircraft view: "z" is not undo
	APPLICATION_handlekey(0, 'z');
	EXPECT_EQ(UNDO_undo_count(), 1);
	mnw.top_win = 611;
	APPLICATION_handlekey(0, 'z');
	EXPECT_FLOAT_EQ(veh[0].body_X[44][5][4], moved);
	EXPECT_EQ(UNDO_redo_count(), 1);
	APPLICATION_handlekey(0, 'Y');
	EXPECT_NE(veh[0].body_X[44][5][4], moved);
	mnw.top_win = 602;  // the panel editor takes every key
	cs.fuse_osx = 0.0f;
	APPLICATION_handlekey(1, 0x7B00);
	EXPECT_FLOAT_EQ(cs.fuse_osx, 0.0f);
}

TEST_F(Craftforge, BodySmoothingByMenuTouchesOnlyTheShownPartOfItsWindow)
{
	auto snapshot = [] { return std::make_unique<veh_struct>(veh[0]); };
	auto changed = [](const veh_struct& before, int part) {
		return std::memcmp(before.body_X[part], veh[0].body_X[part], sizeof before.body_X[part]) != 0;
	};
	for (int q = 44; q <= 66; q++) veh[0].body_X[q][4][3] += 0.7f;  // off the circle

	mnw.top_win = 612;
	cs.bodyW_tab = 2;
	auto before = snapshot();
	APPLICATION_handlemenu(1502);
	for (int q = 44; q <= 66; q++) EXPECT_EQ(changed(*before, q), q == 47) << q;

	mnw.top_win = 611;
	before = snapshot();
	APPLICATION_handlemenu(1502);
	for (int q = 44; q <= 66; q++) EXPECT_FALSE(changed(*before, q)) << q;

	mnw.top_win = 0;
	before = snapshot();
	APPLICATION_handlemenu(1501);
	for (int q = 44; q <= 66; q++) EXPECT_EQ(changed(*before, q), q >= 53 && q <= 60) << q;
}

// ---------------------------------------------------------------- files

TEST(CraftforgeFiles, SavePathsGetTheExtensionUnlessTheyEndInItsTwoCases)
{
	const struct { const char* in; const char* out; } cases[] = {
	    {"/a/Plane", "/a/Plane.acf"},       {"/a/Plane.acf", "/a/Plane.acf"},
	    {"/a/Plane.ACF", "/a/Plane.ACF"},   {"/a/Plane.Acf", "/a/Plane.Acf.acf"},
	    {"a", "a.acf"},                     {"", ".acf"},
	    {".acf", ".acf"},                   {"/a/Plane.wpn", "/a/Plane.wpn.acf"},
	};
	for (auto& c : cases) EXPECT_EQ(CF_acf_save_path(c.in), c.out) << c.in;
}

TEST_F(Craftforge, TheTrainerOpensAndSavesToAFileTheSimulatorReadsBack)
{
	const fs::path p = trainer_at("Trainer/Trainer.acf");
	name_aircraft(p);
	cs.acf_mod = 1;
	ASSERT_EQ(read_acf(1, 0), 1);
	EXPECT_EQ(cs.acf_mod, 0);
	EXPECT_EQ(alerts_of(16) + alerts_of(17), 0) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0]);
	veh[0].body_Y[44][6][3] += 0.25f;
	const float y = veh[0].body_Y[44][6][3];
	APPLICATION_handlemenu(CF_MENU_SAVE);
	EXPECT_EQ(cs.acf_mod, 0);
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
	name_aircraft(p);
	ASSERT_EQ(IO_acf(0, 0, 0), 1);
	EXPECT_FLOAT_EQ(veh[0].body_Y[44][6][3], y);
	EXPECT_EQ(alerts_of(16) + alerts_of(17), 0);
}

TEST_F(Craftforge, AVersion626TrainerOpensWithoutAlert)
{
	const fs::path p = trainer_at("Trainer.acf");
	name_aircraft(p);
	ASSERT_EQ(read_acf(1, 0), 1);
	const std::string tail = veh[0].tailnum;
	const float vne = veh[0].Vne_kts, area = veh[0].s[8][0];
	OLDIMG_from_record(0);
	const fs::path older = dir / "Aircraft" / "Older.acf";
	std::vector<unsigned char> bytes = OLDIMG_file(626, 0);
	std::ofstream(older, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
	acf_old_reader = nullptr;  // as the editor starts: the reader sets its own hook
	cf_alerts.clear();
	name_aircraft(older);
	ASSERT_EQ(read_acf(1, 0), 1);
	EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0] << " " << cf_alerts[0].lines[2];
	EXPECT_EQ(std::string(veh[0].tailnum), tail);
	EXPECT_EQ(veh[0].Vne_kts, vne);
	EXPECT_EQ(veh[0].s[8][0], area);
	EXPECT_STREQ(veh[0].name, "Older.acf");
}

TEST_F(Craftforge, APathWithNoRoomForTheExtensionIsANoticeAndNothingIsWritten)
{
	const fs::path p = trainer_at("Trainer.acf");
	name_aircraft(p);
	ASSERT_EQ(read_acf(1, 0), 1);
	std::string longer = (dir / "Aircraft").string() + "/";
	longer += std::string(497 - longer.size(), 'x');
	std::snprintf(veh[0].path, 500, "%s", longer.c_str());
	cs.acf_mod = 1;
	APPLICATION_handlemenu(CF_MENU_SAVE);
	EXPECT_EQ(cs.acf_mod, 1);
	EXPECT_EQ(alerts_of(17), 0);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_EQ(cf_alerts.back().lines[0], "I could not save this airplane!");
	EXPECT_EQ(std::string(veh[0].path), longer);  // the aircraft keeps its name and path
	int files = 0;
	for (const auto& e : fs::directory_iterator(dir / "Aircraft")) files += e.is_regular_file();
	EXPECT_EQ(files, 1);  // the trainer alone
}

// A failed open keeps the aircraft that was open, with one notice: the reader's, which says
// why, for a file it refused; Craftforge's own for a file that is not there.
TEST_F(Craftforge, AFailedOpenKeepsTheAircraftThatWasOpen)
{
	const fs::path p = trainer_at("Trainer.acf");
	name_aircraft(p);
	ASSERT_EQ(read_acf(1, 0), 1);
	cs.acf_mod = 1;
	const float vne = veh[0].Vne_kts;
	const fs::path bad = dir / "Aircraft" / "Broken.acf", cut = dir / "Aircraft" / "Cut.acf";
	std::ofstream(bad, std::ios::binary) << "I\n740 version\nnot an aircraft";
	const std::string whole = cf_read_all(p);
	std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
	const struct { fs::path file; const char* first_line; } cases[] = {
	    {cut, ACF_ALERT_SHORT},
	    {bad, "I could not open this airplane!"},  // no aircraft file at all
	    {dir / "Aircraft" / "Gone.acf", "I could not open this airplane!"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.file.string());
		cf_alerts.clear();
		name_aircraft(c.file);
		EXPECT_EQ(read_acf(1, 0), 0);
		ASSERT_EQ(cf_alerts.size(), 1u) << cf_alerts.back().lines[0];
		EXPECT_EQ(cf_alerts[0].lines[0], c.first_line);
		const std::string all = cf_alerts[0].lines[1] + cf_alerts[0].lines[2];
		EXPECT_NE(all.find("Aircraft/" + c.file.filename().string()), std::string::npos) << all;
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		EXPECT_EQ(cs.acf_mod, 1);
	}
	// Without the notice (start-up) a new aircraft takes its place.
	name_aircraft(bad);
	EXPECT_EQ(read_acf(0, 0), 0);
	EXPECT_STREQ(veh[0].name, "Untitled.acf");
}

// An aircraft whose own airfoil file is damaged is refused, not opened with the airfoil folder's
// file of the same name: one notice names the airfoil file and the aircraft's file with their
// folders, and the aircraft that was open stays.
TEST_F(Craftforge, AnAircraftWithADamagedAirfoilOfItsOwnIsRefusedWithOneNotice)
{
	const fs::path trainer = trainer_at("Trainer.acf");
	name_aircraft(trainer);
	ASSERT_EQ(read_acf(1, 0), 1);
	const float vne = veh[0].Vne_kts;
	std::string foil;
	for (int en = 0; en <= 43 && foil.empty(); en++)
		if (have_this_part(0, en, 6)) foil = std::string(veh[0].Rafl0[en], strnlen(veh[0].Rafl0[en], 40));
	ASSERT_FALSE(foil.empty());
	const std::string shipped = cf_read_all(dir / "Airfoils" / foil);
	ASSERT_FALSE(shipped.empty());
	std::string noise(900, '\0');
	unsigned x = 99;
	for (char& ch : noise) ch = (char)((x = x * 1103515245u + 12345u) >> 16);
	std::string nan_re = shipped;
	size_t at = 0;
	for (int line = 0; line < 3; line++) at = nan_re.find('\n', at) + 1;
	nan_re.replace(at, nan_re.find(' ', at) - at, "nan");  // the Reynolds number
	const struct { const char* what; std::string bytes; const char* first_line; } cases[] = {
	    {"random bytes", noise, "I could not open this airfoil!"},
	    {"Reynolds number nan", nan_re, "I have found a NAN value for this aifoil:"},
	};
	const fs::path mine = trainer_at("Mine/Mine.acf");
	fs::create_directories(mine.parent_path() / "airfoils");
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		std::ofstream(mine.parent_path() / "airfoils" / foil, std::ios::binary) << c.bytes;
		cf_alerts.clear();
		name_aircraft(mine);
		EXPECT_EQ(read_acf(1, 0), 0);
		ASSERT_EQ(cf_alerts.size(), 1u) << cf_alerts.back().lines[0];
		EXPECT_EQ(cf_alerts[0].type, 16);
		EXPECT_EQ(cf_alerts[0].lines[0], c.first_line);
		EXPECT_EQ(cf_alerts[0].lines[1], "Aircraft/Mine/airfoils/" + foil);
		EXPECT_EQ(cf_alerts[0].lines[2], "It is damaged, so this aircraft is not loaded:");
		EXPECT_EQ(cf_alerts[0].lines[3], "Aircraft/Mine/Mine.acf");
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);  // the open aircraft's record, not an empty one
	}
	// Without the damaged file the aircraft opens with the airfoil folder's.
	fs::remove(mine.parent_path() / "airfoils" / foil);
	cf_alerts.clear();
	name_aircraft(mine);
	EXPECT_EQ(read_acf(1, 0), 1);
	EXPECT_TRUE(cf_alerts.empty());
}

TEST_F(Craftforge, AnAircraftsOwnInstrumentImageReplacesTheDefaultUntilTheNextOpens)
{
	static std::vector<std::pair<int, std::string>> loads;
	loads.clear();
	OGL_upload_hook = [](const std::string& path, int index, int, int) { loads.push_back({index, path}); };
	const int kind = 42;
	const fs::path own = trainer_at("Mine/Mine.acf");
	// Its own picture of the kind, beside the file.
	std::string rel = ins_path[kind];
	for (char& c : rel) if (c == ':') c = '/';
	fs::create_directories((own.parent_path() / rel).parent_path());
	fs::create_directories((dir / "Resources" / "bitmaps" / rel).parent_path());
	for (const fs::path& img : {own.parent_path() / rel, dir / "Resources" / "bitmaps" / rel})
		fs::copy_file(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / rel, img);
	name_aircraft(own);
	ASSERT_EQ(read_acf(1, 0), 1);
	std::string last;
	for (auto& l : loads) if (l.first == 7942 + kind) last = l.second;
	EXPECT_NE(last.find("Mine/"), std::string::npos) << last;

	// The next aircraft uses the kind on its panel, without an image of its own.
	const fs::path other = trainer_at("Other/Other.acf");
	name_aircraft(other);
	ASSERT_EQ(read_acf(1, 0), 1);
	veh[0].ins_type[0] = kind;
	loads.clear();
	CF_load_instrument_images();
	last.clear();
	for (auto& l : loads) if (l.first == 7942 + kind) last = l.second;
	EXPECT_NE(last.find("bitmaps"), std::string::npos) << last;
	EXPECT_EQ(last.find("Mine/"), std::string::npos) << last;
	OGL_upload_hook = nullptr;
}

TEST_F(Craftforge, TheBatchResavesNestedAircraftInOrderAndSkipsWhatItCannotUse)
{
	// Re-saved files come back with their gear state cleared: that marks each visit.
	auto plant = [&](const fs::path& rel) {
		const fs::path p = trainer_at(rel);
		name_aircraft(p);
		EXPECT_EQ(IO_acf(0, 0, 0), 1);
		veh[0].gearstatdef[67] = 1.0f;
		EXPECT_EQ(IO_acf(1, 0, 0), 1);
		return p;
	};
	const fs::path a = plant("A first.acf"), b = plant("B folder/B deep/b.acf"), c = plant("C last.acf");
	const fs::path bad = dir / "Aircraft" / "B folder" / "broken.acf";
	std::ofstream(bad, std::ios::binary) << "I\n740 version\ncut short";
	const std::string bad_bytes = cf_read_all(bad);
	// A new aircraft has no never-exceed speed: it fails the design check.
	CF_new_aircraft();
	const fs::path failing = dir / "Aircraft" / "B folder" / "failing.acf";
	name_aircraft(failing);
	veh[0].gearstatdef[67] = 1.0f;
	ASSERT_EQ(IO_acf(1, 0, 0), 1);
	const std::string failing_bytes = cf_read_all(failing);
	cf_alerts.clear();

	batch_update();
	// Listing order, depth first: "A first", then "B folder" (its sub-folder, then its files),
	// then "C last", which stays open.
	EXPECT_STREQ(veh[0].name, "C last.acf");
	EXPECT_EQ(cs.acf_mod, 0);

	for (const fs::path& p : {a, b, c}) {
		SCOPED_TRACE(p.string());
		name_aircraft(p);
		ASSERT_EQ(IO_acf(0, 0, 0), 1);
		EXPECT_EQ(veh[0].gearstatdef[67], 0.0f);
	}
	EXPECT_EQ(cf_read_all(bad), bad_bytes);
	EXPECT_EQ(cf_read_all(failing), failing_bytes);
	EXPECT_EQ(batch_saved, 3);
	EXPECT_EQ(batch_skipped, 2);
	EXPECT_EQ(alerts_of(17), 0);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_EQ(cf_alerts.back().lines[1], "3 re-saved.");
	// The unreadable file was told of first, once, the count last.
	ASSERT_EQ(cf_alerts.size(), 3u);  // the unreadable file, the failing design, the count
	EXPECT_EQ(cf_alerts.front().lines[0], "I could not open this airplane!");
	EXPECT_EQ(cf_alerts.front().lines[2].find("broken.acf") != std::string::npos, true);
}

// ---------------------------------------------------------------- undo

class CraftforgeUndo : public Craftforge {
protected:
	void SetUp() override
	{
		Craftforge::SetUp();
		mnw.top_win = 611;
	}
	static float& pt() { return veh[0].body_X[44][3][2]; }
	static void edit(float to)
	{
		UNDO_BeginCommand("Edit point.");
		pt() = to;
		UNDO_CompleteCommand();
	}
};

TEST_F(CraftforgeUndo, StacksKeepTheNewestFortyAndANewEditDropsRedo)
{
	for (int i = 1; i <= 41; i++) edit((float)i);
	EXPECT_EQ(UNDO_undo_count(), 40);
	for (int i = 0; i < 45; i++) UNDO_Undo();
	EXPECT_FLOAT_EQ(pt(), 1.0f);  // the first edit can no longer be undone
	EXPECT_EQ(UNDO_redo_count(), 40);
	UNDO_Redo();
	EXPECT_FLOAT_EQ(pt(), 2.0f);
	edit(77.0f);
	EXPECT_EQ(UNDO_redo_count(), 0);
	UNDO_Redo();
	EXPECT_FLOAT_EQ(pt(), 77.0f);
}

TEST_F(CraftforgeUndo, UndoThenRedoRestoresPointsLocksAndThePanelSelectionExactly)
{
	// Body window: points and locks.
	*BODY_lock(44, 3, 2) = 0;
	UNDO_BeginCommand("Edit point.");
	pt() = 1.25f;
	veh[0].body_Z[44][19][17] = -3.5f;
	*BODY_lock(44, 3, 2) = 1;
	UNDO_CompleteCommand();
	const auto after = std::make_unique<veh_struct>(veh[0]);
	const craftforge::stg_struct locks = cs;
	UNDO_Undo();
	EXPECT_EQ(*BODY_lock(44, 3, 2), 0);
	UNDO_Redo();
	EXPECT_EQ(std::memcmp(&veh[0], after.get(), VEH_STORED_BYTES), 0);
	EXPECT_EQ(std::memcmp(&cs, &locks, sizeof cs), 0);

	// Panel window: slots and the selection.
	UNDO_PurgeUndo();
	mnw.top_win = 602;
	glo_ins_sel = {3, 9};
	UNDO_BeginCommand("Move.");
	veh[0].ins_x[3] = 400.0f;
	glo_ins_sel = {3};
	UNDO_CompleteCommand();
	UNDO_Undo();
	EXPECT_EQ(glo_ins_sel, (std::set<int>{3, 9}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[3], after->ins_x[3]);
	UNDO_Redo();
	EXPECT_EQ(glo_ins_sel, (std::set<int>{3}));
	EXPECT_FLOAT_EQ(veh[0].ins_x[3], 400.0f);
	glo_ins_sel.clear();
}

TEST_F(CraftforgeUndo, ACommandNotCommittedPutsEverythingBack)
{
	const float before = pt();
	{
		UNDO_Command cmd("Edit point.");
		pt() = 9.0f;
	}
	EXPECT_FLOAT_EQ(pt(), before);
	EXPECT_EQ(UNDO_undo_count(), 0);
	{
		UNDO_Command cmd("Edit point.");
		pt() = 9.0f;
		cmd.Commit();
	}
	EXPECT_EQ(UNDO_undo_count(), 1);
	// Undo in the fuselage window restores the fuselage only.
	veh[0].body_X[45][0][2] = 5.0f;
	UNDO_Undo();
	EXPECT_FLOAT_EQ(pt(), before);
	EXPECT_FLOAT_EQ(veh[0].body_X[45][0][2], 5.0f);
}

TEST_F(CraftforgeUndo, ASnapshotOfAnotherWindowIsAFatalMismatch)
{
	const struct { int taken_in, undone_in; const char* member; } cases[] = {
	    {611, 612, "body_X"}, {614, 611, "body_X"}, {600, 602, "ins_type"}, {611, 602, "ins_type"}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.member);
		UNDO_PurgeUndo();
		cf_alerts.clear();
		mnw.top_win = c.taken_in;
		UNDO_BeginCommand("Edit.");
		UNDO_CompleteCommand();
		mnw.top_win = c.undone_in;
		UNDO_Undo();
		ASSERT_EQ(cf_alerts.size(), 1u);
		EXPECT_EQ(cf_alerts[0].type, 17);
		EXPECT_EQ(cf_alerts[0].lines[0], "Internal undo problem in CF");
		EXPECT_EQ(cf_alerts[0].lines[2], c.member);
	}
}

// ---------------------------------------------------------------- stations

class CraftforgeBody : public CraftforgeUndo {};

TEST_F(CraftforgeBody, StationDragsKeepTheOutlineInItsBox)
{
	veh_struct& v = veh[0];
	// Point 3 dragged left of the box's edge: X 0 at the end of the frame.
	BODY_station_drag(44, 5, 3, 20, 18, -1.5f, 0.5f);
	BODY_mirror_station(44, 5, 18);
	BODY_hold_points(44, 20, 18);
	EXPECT_FLOAT_EQ(v.body_X[44][5][3], 0.0f);
	EXPECT_FLOAT_EQ(v.body_X[44][5][14], 0.0f);
	// The top point dragged below the bottom point: their heights change places.
	const float bottom = v.body_Y[44][6][8];
	BODY_station_drag(44, 6, 0, 20, 18, 0.0f, bottom - 1.0f);
	EXPECT_FLOAT_EQ(v.body_Y[44][6][0], bottom);
	EXPECT_FLOAT_EQ(v.body_Y[44][6][8], bottom - 1.0f);
	// The first and the last station collapse onto the centre line at the mouse height.
	for (int s : {0, 19}) {
		BODY_station_drag(44, s, 4, 20, 18, 1.0f, 0.75f);
		BODY_mirror_station(44, s, 18);
		for (int p = 0; p < 18; p++) {
			EXPECT_FLOAT_EQ(v.body_X[44][s][p], 0.0f) << s << " " << p;
			EXPECT_FLOAT_EQ(v.body_Y[44][s][p], 0.75f) << s << " " << p;
		}
	}
	// Larger than the radius: held at it.
	BODY_station_drag(44, 7, 4, 20, 18, 50.0f, -50.0f);
	BODY_hold_points(44, 20, 18);
	EXPECT_FLOAT_EQ(v.body_X[44][7][4], v.body_r[44]);
	EXPECT_FLOAT_EQ(v.body_Y[44][7][4], -v.body_r[44]);
	// The nearest right-half point; a tie keeps the lower index.
	EXPECT_EQ(BODY_nearest_point(44, 8, 18, 0.0f, 5.0f), 0);
	EXPECT_EQ(BODY_nearest_point(44, 8, 18, 3.0f, 0.0f), 4);
}

TEST_F(CraftforgeBody, ZLocksPasteAndCopiesFollowTheirRules)
{
	veh_struct& v = veh[0];
	BODY_set_station_z(44, 4, 18, v.body_Z[44][4][0] + 1.0f);
	for (int p = 0; p < 18; p++) EXPECT_FLOAT_EQ(v.body_Z[44][4][p], 5.0f);
	// Fuselage station 13 shares its lock bytes with part 45's station 1.
	*BODY_lock(44, 13, 2) = 1;
	EXPECT_EQ(*BODY_lock(45, 1, 2), 1);
	// Past the record: a spare byte, never memory after it.
	EXPECT_EQ(*BODY_lock(72, 19, 17), 0);

	copied = -1;
	EXPECT_EQ(BODY_paste(53, 3, 12, 18), 0);
	copied = 7;  // copied in the fuselage, pasted in a nacelle: the nacelle's own station 7
	v.body_X[53][7][4] = 1.5f;
	v.body_X[44][7][4] = 0.3f;
	EXPECT_EQ(BODY_paste(53, 3, 12, 18), 1);
	EXPECT_FLOAT_EQ(v.body_X[53][3][4], 1.5f);
	EXPECT_FLOAT_EQ(v.body_Z[53][3][4], 3.0f);  // moved to the target station's place
	copied = 14;  // a station the nacelle does not have
	EXPECT_EQ(BODY_paste(53, 3, 12, 18), 0);
	copied = -1;
}

TEST_F(CraftforgeBody, OutlineDragsKeepTheCentrePointsAndTheMirror)
{
	veh_struct& v = veh[0];
	// Point 0 in the side strip: its Y and Z change, X stays 0.
	BODY_outline_drag(44, 1, 2, 5, 0, 18, 6.5f, 1.75f);
	EXPECT_FLOAT_EQ(v.body_X[44][5][0], 0.0f);
	EXPECT_FLOAT_EQ(v.body_Y[44][5][0], 1.75f);
	EXPECT_FLOAT_EQ(v.body_Z[44][5][0], 6.5f);
	EXPECT_FLOAT_EQ(v.body_Y[44][5][17], 1.75f);
	// The top strip moves the point and its mirror with opposite X, the bottom strip negated.
	*BODY_lock(44, 6, 3) = 1;
	BODY_outline_drag(44, 1, 1, 6, 3, 18, 6.0f, 1.2f);
	EXPECT_FLOAT_EQ(v.body_X[44][6][3], 1.2f);
	EXPECT_FLOAT_EQ(v.body_X[44][6][14], -1.2f);
	EXPECT_EQ(*BODY_lock(44, 6, 14), 1);
	BODY_outline_drag(44, 1, 3, 6, 3, 18, 6.0f, 1.2f);
	EXPECT_FLOAT_EQ(v.body_X[44][6][3], -1.2f);
	// Every Z at or above 0: the strip starts at 0.
	float zmin, zmax, rmax;
	BODY_extents(44, 20, 18, &zmin, &zmax, &rmax);
	EXPECT_FLOAT_EQ(zmin, 0.0f);
	EXPECT_FLOAT_EQ(zmax, 19.0f);
	EXPECT_FLOAT_EQ(rmax, 2.0f);
}

TEST_F(CraftforgeBody, ResettingAllStationsIsOneUndoStep)
{
	veh_struct& v = veh[0];
	for (int s = 0; s < 20; s++)
		for (int p = 0; p < 18; p++) v.body_Z[44][s][p] = (float)s + 0.01f * (float)p;
	const auto before = std::make_unique<veh_struct>(v);
	BODY_reset_station_z(44, -1, 20, 18);
	for (int s = 0; s < 20; s++)
		for (int p = 0; p < 18; p++) ASSERT_FLOAT_EQ(v.body_Z[44][s][p], (float)s);
	EXPECT_EQ(UNDO_undo_count(), 1);
	UNDO_Undo();
	EXPECT_EQ(std::memcmp(v.body_Z[44], before->body_Z[44], sizeof v.body_Z[44]), 0);
	// One station alone.
	BODY_reset_station_z(44, 4, 20, 18);
	EXPECT_FLOAT_EQ(v.body_Z[44][4][9], 4.0f);
	EXPECT_FLOAT_EQ(v.body_Z[44][5][9], 5.09f);
}

TEST_F(CraftforgeBody, CopyBodyTakesRadiusAndPointsButNotLocks)
{
	mnw.top_win = 612;
	cs.bodyW_tab = 2;
	veh[0].body_r[46] = 3.5f;
	veh[0].body_Y[46][2][5] = 1.25f;
	*BODY_lock(47, 2, 5) = 1;
	copy_body(46, 47);
	EXPECT_FLOAT_EQ(veh[0].body_r[47], 3.5f);
	EXPECT_FLOAT_EQ(veh[0].body_Y[47][2][5], 1.25f);
	EXPECT_EQ(*BODY_lock(47, 2, 5), 1);
	EXPECT_EQ(UNDO_undo_count(), 1);
	UNDO_Undo();
	EXPECT_NE(veh[0].body_Y[47][2][5], 1.25f);
}

TEST(CraftforgeVolume, CylindersAndConesFollowTheTrapezoidRule)
{
	const float polygon = 8.0f * std::sin(2.0f * 3.14159265f / 16.0f);  // 16-gon of radius 1
	const struct { const char* what; float r0, r1, len; float expect; } cases[] = {
	    {"cylinder", 2.0f, 2.0f, 19.0f, polygon * 4.0f * 19.0f},
	    {"cone", 0.0f, 3.0f, 11.0f, 0.0f},  // the rule alone
	    {"flat", 2.0f, 2.0f, 0.0f, 0.0f},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.what);
		cf_ellipse_part(44, 20, 18, 1.0f, 1.0f, 0.0f, 0.0f, c.len / 19.0f);
		for (int s = 0; s < 20; s++) {
			const float r = c.r0 + (c.r1 - c.r0) * (float)s / 19.0f;
			for (int p = 0; p < 18; p++) {
				veh[0].body_X[44][s][p] *= r;
				veh[0].body_Y[44][s][p] *= r;
			}
		}
		// Trapezoid over the stations: exact for the cylinder, half the sum of end areas per
		// segment for the cone.
		float want = 0.0f;
		for (int s = 0; s < 19; s++) {
			const float ra = c.r0 + (c.r1 - c.r0) * (float)s / 19.0f;
			const float rb = c.r0 + (c.r1 - c.r0) * (float)(s + 1) / 19.0f;
			want += c.len / 19.0f * polygon * (ra * ra + rb * rb) * 0.5f;
		}
		EXPECT_NEAR(BODY_volume(44, 20, 18), want, want * 1e-4f + 1e-4f);
		if (c.r0 == c.r1) {
			EXPECT_NEAR(BODY_volume(44, 20, 18), c.expect, c.expect * 1e-4f + 1e-4f);
		}
	}
}

// ---------------------------------------------------------------- smoothing

class CraftforgeSmooth : public CraftforgeUndo {};

TEST_F(CraftforgeSmooth, EllipsesLocksAndStraightTapersStayPut)
{
	veh_struct& v = veh[0];
	// Elliptical stations on a straight taper: unchanged, with or without the passes along.
	for (int along : {0, 1}) {
		SCOPED_TRACE(along);
		cf_ellipse_part(44, 20, 18, 1.5f, 1.0f, 0.0f, 0.0f, 1.0f);
		const auto before = std::make_unique<veh_struct>(v);
		smoothit_main(44, along, 0);
		for (int s = 0; s < 20; s++)
			for (int p = 0; p < 18; p++) {
				ASSERT_NEAR(v.body_X[44][s][p], before->body_X[44][s][p], 1e-4f) << s << " " << p;
				ASSERT_NEAR(v.body_Y[44][s][p], before->body_Y[44][s][p], 1e-4f) << s << " " << p;
				ASSERT_NEAR(v.body_Z[44][s][p], before->body_Z[44][s][p], 1e-4f) << s << " " << p;
			}
	}
	// A locked point keeps X, Y and Z while its neighbours move.
	v.body_X[44][5][3] += 0.6f;
	v.body_X[44][5][4] += 0.6f;
	v.body_Z[44][5][3] += 0.3f;
	*BODY_lock(44, 5, 3) = 1;
	const float x3 = v.body_X[44][5][3], y3 = v.body_Y[44][5][3], z3 = v.body_Z[44][5][3];
	const float x4 = v.body_X[44][5][4];
	smoothit_main(44, 1, 0);
	EXPECT_FLOAT_EQ(v.body_X[44][5][3], x3);
	EXPECT_FLOAT_EQ(v.body_Y[44][5][3], y3);
	EXPECT_FLOAT_EQ(v.body_Z[44][5][3], z3);
	EXPECT_NE(v.body_X[44][5][4], x4);
	EXPECT_EQ(UNDO_undo_count(), 3);  // one entry a run
	EXPECT_FLOAT_EQ(smoothit_ret_ave_rad(44, 1, 18), 0.01f);  // no inner station: held
}

TEST_F(CraftforgeSmooth, StationsWithoutRisingZAreNotPulledAlong)
{
	veh_struct& v = veh[0];
	cf_ellipse_part(45, 12, 18, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
	for (int p = 0; p < 18; p++) v.body_Z[45][6][p] = v.body_Z[45][5][p];  // not rising
	v.body_Y[45][5][4] += 0.5f;  // off the line between its neighbours
	const float y = v.body_Y[45][5][4];
	mnw.top_win = 612;
	cs.bodyW_tab = 0;
	// Station 5 sees Z4 < Z5 == Z6: skipped along the body; only the ellipse step moves it.
	veh_struct copy = v;
	smoothit_main(45, 0, 0);
	const float without = v.body_Y[45][5][4];
	v = copy;
	smoothit_main(45, 1, 0);
	EXPECT_NE(without, y);
	EXPECT_NEAR(v.body_Y[45][5][4], without, 0.05f);
}

TEST_F(CraftforgeSmooth, RepeatedSmoothingConvergesTowardTheEllipse)
{
	veh_struct& v = veh[0];
	cf_ellipse_part(44, 20, 18, 1.5f, 1.0f, 0.2f, 0.0f, 1.0f);
	for (int s = 0; s < 20; s++)
		for (int p = 1; p < 8; p++) v.body_X[44][s][p] *= 1.0f + 0.1f * (float)(p % 3);
	auto off = [&] {
		float e = 0.0f;
		// From the ellipse through the side point, whose width the smoothing keeps.
		const float w = v.body_X[44][10][4];
		for (int p = 1; p < 8; p++) e += std::fabs(v.body_X[44][10][p] - w * std::sin((float)p / 16.0f * 6.2831853f));
		return e;
	};
	float last = off();
	for (int i = 0; i < 30; i++) {
		smoothit_main(44, 0, 0);
		const float now = off();
		ASSERT_LE(now, last + 1e-6f) << i;
		last = now;
	}
	EXPECT_LT(last, 0.02f);
	// The weapon body smooths slot 24 with its own counts.
	cf_ellipse_part(CF_WPN_SLOT, 12, 18, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
	v.body_X[CF_WPN_SLOT][4][3] += 0.5f;
	const float before = v.body_X[CF_WPN_SLOT][4][3];
	APPLICATION_handlemenu(1504);
	EXPECT_LT(v.body_X[CF_WPN_SLOT][4][3], before);
}

// ---------------------------------------------------------------- the assembled installation

TEST(CraftforgeInstallation, TheStartChecksPassOnTheAssembledFolder)
{
	app_kind = APP_CRAFTFORGE;
	cf_record_alerts();
	HL_set_paths(std::string(VL_INSTALL_DIR) + "/");
	// Every instrument kind has its own image, and each loads.
	std::set<std::string> seen;
	for (int k = 0; k < INS_KIND_MAX; k++) {
		EXPECT_TRUE(seen.insert(ins_path[k]).second) << "kind " << k << " " << ins_path[k];
		EXPECT_GT(OGL_image_probe(bmp_path + ins_path[k]), 0) << ins_path[k];
	}
	CF_check_instruments(0);
	num_bmps_found = 0;
	std::string cockpit = bmp_path + "cockpit:";
	handle_ins_level(&cockpit);
	EXPECT_GT(num_bmps_found, 100);
	EXPECT_LT(num_bmps_found, CF_INS_FILES_MAX);
	for (int i = 0; i < num_bmps_found; i++)
		EXPECT_EQ(ins_file_found[i].find("-panels-"), std::string::npos) << ins_file_found[i];
	// A new aircraft's airfoils are installed.
	for (const char* foil : {DESIGN_AFL_PROP, DESIGN_AFL_WING, DESIGN_AFL_TAIL})
		EXPECT_TRUE(fs::exists(fs::path(VL_INSTALL_DIR) / "Airfoils" / foil)) << foil;
	EXPECT_GT(OGL_image_probe(bmp_path + "world:lites:lights.bmp"), 0);
	EXPECT_TRUE(cf_alerts.empty()) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0] + " " + cf_alerts[0].lines[1]);
	ALERT_SetTestHook(nullptr);
}

TEST(CraftforgeInstallation, EveryTextTheScreensUseIsInTheLanguageFile)
{
	std::set<int> have;
	std::ifstream in(fs::path(VL_SOURCE_DIR) / "kit" / "Resources" / "text" / "english" / "Craftforge.txt");
	std::string line;
	while (std::getline(in, line)) {
		int i = -1;
		if (std::sscanf(line.c_str(), "%d", &i) == 1 && !line.empty() && std::isdigit((unsigned char)line[0]))
			have.insert(i);
	}
	std::vector<int> used = {120, 121, 123, 124, 300, 310, 311, 312, 313, 314, 315, 316, 333, 334,
	                         349, 356, 357, 360, 361, 363, 412, 413, 414, 415, 416, 417, 423, 457,
	                         460, 463, 466, 501, 502, 504, 532, 533, 534, 535, 607, 608, 609, 610, 611};
	for (int i = 301; i <= 308; i++) used.push_back(i);
	for (int i = 700; i <= 748; i++) used.push_back(i);
	for (int i : used) EXPECT_TRUE(have.count(i)) << "text " << i;
	// The window tab table names only texts that are there.
	for (int w = 600; w <= 908; w++) {
		int texts[8];
		CF_window_tabs(w, texts);
		for (int t : texts)
			if (t != -1) {
				EXPECT_TRUE(have.count(t)) << w << " " << t;
			}
	}
}

// The parameter windows' choice lists hold every code of their fields and nothing a list
// refuses; every text they draw is there, and no label piece reaches the 500-character limit.
TEST(CraftforgeInstallation, ParameterWindowTextsFitTheirFields)
{
	std::map<int, std::string> text;
	std::ifstream in(fs::path(VL_SOURCE_DIR) / "kit" / "Resources" / "text" / "english" / "Craftforge.txt");
	std::string line;
	while (std::getline(in, line)) {
		if (line.empty() || !std::isdigit((unsigned char)line[0])) continue;
		const size_t sp = line.find(' ');
		text[std::stoi(line.substr(0, sp))] = sp == std::string::npos ? "" : line.substr(sp + 1);
	}
	const struct { int text, codes; } lists[] = {{24, 2}, {25, 2}, {26, 8}, {86, 9}, {87, 2},
	                                             {99, 2}, {144, 4}, {145, 6}, {294, 8}};
	for (auto& l : lists) {
		SCOPED_TRACE(l.text);
		ASSERT_TRUE(text.count(l.text));
		EXPECT_EQ(std::count(text[l.text].begin(), text[l.text].end(), '-') + 1, l.codes);
		EXPECT_EQ(text[l.text].find('|'), std::string::npos);
	}
	const int used[] = {
	    11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 37,
	    38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
	    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87,
	    88, 89, 90, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
	    110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 126, 127, 128, 129, 130, 131, 132, 133, 134,
	    135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153,
	    154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 212, 213, 214, 215, 240, 284, 285,
	    286, 287, 288, 292, 293, 294, 296, 297, 298, 321, 322, 324, 327, 328, 335, 336, 337, 338, 339,
	    340, 345, 346, 347, 348, 358, 372, 373, 377, 384, 385, 391, 392, 394, 395, 396, 397, 398, 399,
	    400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 418, 419, 420, 421, 422, 433, 438,
	    439, 440, 441, 442, 443, 444, 461, 467, 468, 469, 470, 471, 472, 473, 474, 475, 476, 477, 478,
	    479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 511, 512, 513, 514, 515,
	    516, 517, 518, 519, 520, 521, 526, 527, 529, 530, 536, 537, 576, 578, 579, 580, 581, 582, 583,
	    647};
	for (int i : used) {
		SCOPED_TRACE(i);
		ASSERT_TRUE(text.count(i));
		// Each piece and the longest position label built from it stay below 500 characters.
		EXPECT_LT(text[i].size(), 500u);
		EXPECT_LT(std::strlen(xyz_name(text[i], 'x')), 499u);
	}
}

// The engine columns' labels: each row group names itself in the first column that shows it,
// and only the last thrust point carries the units. Engine types per column; -1 a thrust point
// without an engine (a propeller only); 'name' gives, per column, the groups named there as
// four flags (every column, fuel use, propeller, clutch and gear ratio).
TEST(CraftforgeColumns, EngineRowsAreNamedWhereFirstShownAndUnitsGoLast)
{
	const struct {
		const char* what;
		int points;
		int types[4];       // engine type per column, -1 no engine
		int prop_types[4];  // 6 has no clutch and gear-ratio rows
		const char* name[4];
	} cases[] = {
	    {"two pistons", 2, {0, 0}, {0, 0}, {"1111", "0000"}},
	    {"a jet before a piston", 2, {4, 0}, {0, 0}, {"1100", "0011"}},
	    {"an electric motor has no fuel use", 2, {3, 0}, {0, 0}, {"1011", "0100"}},
	    {"rotor without gear rows, then a geared one", 3, {0, 0, 0}, {6, 6, 0}, {"1110", "0000", "0001"}},
	    {"a point past the engines: a propeller without fuel use", 2, {5, -1}, {0, 0}, {"1100", "0011"}},
	    {"rockets: type 7 turns a disc, type 6 does not", 3, {6, 7, 4}, {0, 0, 0}, {"1100", "0011", "0000"}},
	    {"one point is first and last", 1, {1}, {0}, {"1111"}},
	};
	app_kind = APP_CRAFTFORGE;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		std::memset((void*)&veh[0], 0, sizeof(veh_struct));
		veh[0].num_thrustpoints = c.points;
		for (int i = 0; i < c.points; i++) {
			if (c.types[i] >= 0) veh[0].num_engines = i + 1, veh[0].engn_type[i] = c.types[i];
			veh[0].prop_type[i] = c.prop_types[i];
		}
		int named[4] = {0, 0, 0, 0};
		for (int i = 0; i < c.points; i++) {
			int name[4];
			const int unit = CF_engine_labels(i, named, name);
			std::string got;
			for (int g = 0; g < 4; g++) got += name[g] ? '1' : '0';
			EXPECT_EQ(got, c.name[i]) << "column " << i;
			EXPECT_EQ(unit, i == c.points - 1) << "column " << i;
		}
	}
}

// The stability summary: whole numbers cut toward zero, gains as percentages, every stored
// value shown whatever the mode, and values beyond an int held at its ends.
TEST(CraftforgeStability, TheSummaryReadsTheStoredValuesAsWholeNumbers)
{
	app_kind = APP_CRAFTFORGE;
	ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Craftforge.txt", stl.text), 1);
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
	veh_struct& v = veh[0];
	v.lo_speed_is_position = 1;  // the pitch-rate limit is hidden, and still summarised
	v.ASlo_the_V = 120.9f;
	v.ASlo_max_thedot = 15.7f;
	v.ASlo_thedot_k = 0.12345f;
	EXPECT_EQ(CF_stability_line(0), "Low-speed system: works up to 120 knots, limits pitch rate to 15 degrees per "
	                                "second, with a gain of 12 percent.");
	v.AShi_the_V = 250.5f;
	v.AShi_max_alpha = -7.9f;
	v.AShi_alpha_k = 1.0f;
	v.AShi_alphadot_k = 0.005f;
	EXPECT_EQ(CF_stability_line(1), "High-speed system: works from 250 knots, limits angle of attack to -7 degrees, "
	                                "gain 100 percent, rate gain 0 percent.");
	v.AShi_max_G = 1e30f;   // a crafted file
	v.AShi_G_k = -1e30f;
	v.AShi_Gdot_k = NAN;
	EXPECT_EQ(CF_stability_line(2), "Load limiter: works from 250 knots, limits load factor to 2147483647 g, gain "
	                                "-2147483648 percent, rate gain 0 percent.");
	const struct { float value; int want; } numbers[] = {
	    {0.0f, 0}, {2.99f, 2}, {-2.99f, -2}, {2147483520.0f, 2147483520}, {3e9f, INT_MAX}, {-3e9f, INT_MIN},
	    {INFINITY, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
	for (auto& n : numbers) EXPECT_EQ(CF_summary_number(n.value), n.want) << n.value;
}

// ---------------------------------------------------------------- refused aircraft files

// A file of another version, or with values that are no numbers, is refused with a notice that
// says why: the aircraft that was open stays, and neither Open nor the batch re-save writes the
// damaged file.
TEST_F(Craftforge, RefusedFilesKeepTheOpenAircraftAndAreNeverWritten)
{
	const fs::path trainer = trainer_at("Trainer.acf");
	name_aircraft(trainer);
	ASSERT_EQ(read_acf(1, 0), 1);
	const float vne = veh[0].Vne_kts;
	ASSERT_TRUE(std::isfinite(vne));
	const std::string good = cf_read_all(trainer);
	auto with_word = [&](size_t at, const void* v) {
		std::string b = good;
		std::memcpy(&b[at], v, 4);
		return b;
	};
	const size_t header = 5;
	const int32_t v650 = 650;
	const float nan = std::nanf(""), inf = INFINITY;
	const struct {
		const char* file;
		std::string bytes;
		const char* first_line;
		const char* named;
	} cases[] = {
	    {"Version 650.acf", with_word(1, &v650), ACF_ALERT_VERSION, "650"},
	    {"No Vne.acf", with_word(header + offsetof(veh_struct, Vne_kts), &nan), ACF_ALERT_LIMITS, "Vne_kts"},
	    {"Endless power.acf", with_word(header + offsetof(veh_struct, power_max), &inf), ACF_ALERT_LIMITS,
	     "power_max"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.file);
		const fs::path bad = dir / "Aircraft" / "Bad" / c.file;
		fs::create_directories(bad.parent_path());
		std::ofstream(bad, std::ios::binary) << c.bytes;
		cf_alerts.clear();
		name_aircraft(bad);
		EXPECT_EQ(read_acf(1, 0), 0);
		ASSERT_EQ(cf_alerts.size(), 1u) << cf_alerts.back().lines[0];  // the reader's alone
		EXPECT_EQ(cf_alerts[0].type, 16);
		EXPECT_EQ(cf_alerts[0].lines[0], c.first_line);
		const std::string all = cf_alerts[0].lines[1] + cf_alerts[0].lines[2];
		EXPECT_NE(all.find(c.named), std::string::npos) << all;
		// The path as the user finds it, and advice Craftforge itself can follow.
		EXPECT_EQ(cf_alerts[0].lines[1].find(':'), std::string::npos) << cf_alerts[0].lines[1];
		EXPECT_NE(cf_alerts[0].lines[1].find(std::string("Aircraft/Bad/") + c.file), std::string::npos)
		    << cf_alerts[0].lines[1];
		EXPECT_EQ(cf_alerts[0].lines[3].find("in Craftforge"), std::string::npos) << cf_alerts[0].lines[3];
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		EXPECT_EQ(cf_read_all(bad), c.bytes);
	}
	cf_alerts.clear();
	batch_update();
	EXPECT_EQ(batch_saved, 1);
	EXPECT_EQ(batch_skipped, 3);
	EXPECT_EQ(alerts_of(17), 0);
	for (const auto& c : cases) EXPECT_EQ(cf_read_all(dir / "Aircraft" / "Bad" / c.file), c.bytes) << c.file;
}

// A weapon name that fills the preferences' field cannot be opened from any folder: it is cut
// to what fits the weapons folder, and Craftforge starts.
TEST_F(Craftforge, ALongWeaponNameInThePreferencesStartsNormally)
{
	const fs::path trainer = trainer_at("Trainer.acf");
	name_aircraft(trainer);
	std::memset(cs.weapn_name, 'w', 499);
	cs.weapn_name[499] = 0;
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
	std::memset((void*)&cs, 0, sizeof cs);
	cf_alerts.clear();
	CF_start_editing();
	EXPECT_EQ(alerts_of(17), 0);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");
	const size_t kept = std::strlen(cs.weapn_name);
	EXPECT_GT(kept, 0u);
	EXPECT_LT(wpn_path.size() + kept, 500u);
	EXPECT_EQ(std::string(cs.weapn_name), std::string(kept, 'w'));
}

// ---------------------------------------------------------------- files that open again

// Reads the file at p into slot 1 as the simulator does. 1 when read; the alerts it raised are
// left in cf_alerts.
static int sim_reads(const fs::path& p)
{
	const int program = app_kind;
	app_kind = APP_VOLARIN;
	std::memset((void*)&veh[1], 0, sizeof(veh_struct));
	std::snprintf(veh[1].name, 500, "%s", p.filename().c_str());
	std::snprintf(veh[1].path, 500, "%s", p.c_str());
	const int read = IO_acf(0, 1, 0);
	app_kind = program;
	return read;
}

// The only notice a reader may raise on a file Craftforge wrote is the design check of the
// aircraft now in slot p, which Craftforge showed on its save as well ("you must fix this
// before you can fly"): never one that refuses the file.
static void expect_only_the_design_notice(int p, const char* reader)
{
	SCOPED_TRACE(reader);
	std::string c1, c2, c3;
	const int failed = ACF_check_design(p, &c1, &c2, &c3);
	ASSERT_LE(cf_alerts.size(), failed ? 1u : 0u) << cf_alerts.back().lines[0] << " / " << cf_alerts.back().lines[2];
	if (!cf_alerts.empty()) EXPECT_EQ(cf_alerts[0].lines[0], c1);
}

// Saved from Craftforge as a user would (after the editor's frames), an aircraft opens again in
// Craftforge and in the simulator with no notice that refuses it, and saved again from what
// Craftforge read it is the same file byte for byte: every shipped aircraft, a new aircraft
// saved before anything was entered, and values at the ends of their fields and zeros.
TEST_F(Craftforge, WhatCraftforgeSavesOpensAgainAndSavesTheSameBytes)
{
	const char* const shipped[] = {"General Aviation/172SP/172SP.acf", "Reviv Azoro/B747-400/B747-400.acf",
	                               "Reviv Azoro/KC-10/KC-10.acf", "Reviv Azoro/B-52G/B-52G.acf",
	                               "Space Ships/Space Shuttle/Shuttle Orbiter.acf"};
	struct edge {
		const char* what;
		const char* from;  // a shipped aircraft, or nullptr for File > New Aircraft
		std::function<void(veh_struct&)> edit;
	};
	std::vector<edge> cases;
	for (const char* s : shipped) cases.push_back({s, s, nullptr});
	const char* trainer = shipped[0];
	const std::vector<edge> edits = {
	    {"a new aircraft, nothing entered", nullptr, nullptr},
	    {"a new aircraft with one thrust point", nullptr, [](veh_struct& v) { v.num_thrustpoints = 1; }},
	    {"a new aircraft with eight engines on eight points", nullptr,
	     [](veh_struct& v) { v.num_engines = v.num_thrustpoints = 8; }},
	    {"horizontal stabiliser chords 0", trainer, [](veh_struct& v) { v.Croot[17] = v.Ctip[17] = 0.0f; }},
	    {"wing chords 0", trainer, [](veh_struct& v) { v.Croot[9] = v.Ctip[9] = 0.0f; }},
	    {"root chord 0, tip chord kept", trainer, [](veh_struct& v) { v.Croot[19] = 0.0f; }},
	    {"propeller chords 0", trainer, [](veh_struct& v) { v.Croot[0] = v.Ctip[0] = 0.0f; }},
	    {"no thrust points", trainer, [](veh_struct& v) { v.num_thrustpoints = 0; }},
	    {"eight engines", trainer, [](veh_struct& v) { v.num_engines = v.num_thrustpoints = 8; }},
	    {"propeller design point 0", trainer,
	     [](veh_struct& v) { v.des_rpm_prp[0] = v.des_kts_prp[0] = v.des_kts_acf[0] = 0.0f; }},
	    {"elements at both ends", trainer, [](veh_struct& v) { v.els[9] = 2, v.els[17] = 10; }},
	    {"semi-span 0", trainer, [](veh_struct& v) { v.semilen_SEG[9] = 0.0f; }},
	    {"sweep and dihedral at their ends", trainer,
	     [](veh_struct& v) { v.sweep1[9] = 90.0f, v.dihed1[9] = -180.0f, v.sweep1[17] = -90.0f, v.dihed1[18] = 180.0f; }},
	    {"weights 0", trainer, [](veh_struct& v) { v.m_max = v.m_empty = 0.0f; }},
	    {"tyres 0", trainer, [](veh_struct& v) { for (int g = 67; g <= 72; g++) v.tire_radius[g] = 0.0f; }},
	    {"detents and tanks at their ends", trainer, [](veh_struct& v) { v.flap_detents = 7, v.num_tanks = 3; }},
	};
	cases.insert(cases.end(), edits.begin(), edits.end());
	int n = 0;
	// One case at a time, so that a case that fails does not hide the others.
	auto round_trip = [&](const edge& c) {
		SCOPED_TRACE(c.what);
		// Each aircraft in a folder of its own, with the files beside it.
		const fs::path folder = dir / "Aircraft" / ("case " + std::to_string(n++));
		fs::create_directories(folder);
		fs::path file = folder / "Untitled.acf";
		if (c.from) {
			const fs::path acf = fs::path(VL_INSTALL_DIR) / "Aircraft" / c.from;
			for (const auto& e : fs::directory_iterator(acf.parent_path()))
				fs::copy(e.path(), folder / e.path().filename(), fs::copy_options::recursive);
			file = folder / acf.filename();
			name_aircraft(file);
			ASSERT_EQ(read_acf(1, 0), 1);
		} else {
			APPLICATION_handlemenu(CF_MENU_NEW);
			name_aircraft(file);
		}
		if (c.edit) c.edit(veh[0]);
		for (int frame = 0; frame < 5; frame++) update_plane_specs();  // the editor's frames
		cf_alerts.clear();
		ASSERT_EQ(write_acf(0), 1) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[2]);
		expect_only_the_design_notice(0, "Craftforge's save");
		const std::string first = cf_read_all(file);

		cf_alerts.clear();
		sim_reads(file);
		expect_only_the_design_notice(1, "the simulator");
		for (const cf_alert& a : cf_alerts)
			for (const char* refusal : {ACF_ALERT_LIMITS, ACF_ALERT_SHORT, ACF_ALERT_VERSION, ACF_ALERT_DERIVED})
				EXPECT_NE(a.lines[0], refusal) << a.lines[2];

		cf_alerts.clear();
		name_aircraft(file);
		ASSERT_EQ(read_acf(1, 0), 1) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[2]);
		expect_only_the_design_notice(0, "Craftforge's open");
		cf_alerts.clear();
		ASSERT_EQ(write_acf(0), 1);
		const std::string second = cf_read_all(file);
		ASSERT_EQ(second.size(), first.size());
		size_t differ = 0, at = 0;
		for (size_t i = 0; i < first.size(); i++)
			if (first[i] != second[i] && differ++ == 0) at = i;
		EXPECT_EQ(differ, 0u) << "first at file byte " << at;
	};
	for (const edge& c : cases) round_trip(c);
}

// Re-save All whose last file is refused: the editor stays on the aircraft it had before that
// file (the last one re-saved, or the one open before the batch), under that aircraft's own
// name and path, so that File > Save writes it to its own file and never over the refused one.
TEST_F(Craftforge, AfterReSaveAllTheEditorsAircraftNameAndPathAgree)
{
	const std::string good = cf_read_all(cf_shipped_trainer());
	std::string refused = good;
	const float nan = std::nanf("");
	std::memcpy(&refused[5 + offsetof(veh_struct, Vne_kts)], &nan, 4);
	const struct {
		const char* what;
		std::vector<std::string> good_files;  // below "Aircraft", before the refused one
		const char* open_before;              // the aircraft open before the batch
		const char* stays;                    // the one open after it
	} cases[] = {
	    {"an aircraft re-saved before the refused one", {"A good.acf"}, "Other/Open.acf", "A good.acf"},
	    {"two re-saved before it", {"A good.acf", "B good.acf"}, "Other/Open.acf", "B good.acf"},
	    {"none re-saved before it", {}, "Other/Open.acf", "Open.acf"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		fs::remove_all(dir / "Aircraft");
		fs::remove_all(dir / "Other");
		fs::create_directories(dir / "Aircraft");
		for (const std::string& f : c.good_files) trainer_at(f);
		const fs::path bad = dir / "Aircraft" / "Z refused.acf";
		std::ofstream(bad, std::ios::binary) << refused;
		const fs::path open = dir / c.open_before;
		fs::create_directories(open.parent_path());
		fs::copy_file(cf_shipped_trainer(), open);
		name_aircraft(open);
		ASSERT_EQ(read_acf(1, 0), 1);
		veh[0].tailnum[1] = '7';  // marks the aircraft that was open before the batch
		ASSERT_EQ(write_acf(0), 1);
		cf_alerts.clear();

		batch_update();
		EXPECT_EQ(batch_skipped, 1);
		EXPECT_STREQ(veh[0].name, c.stays);
		const fs::path stays = std::string(c.stays) == "Open.acf" ? open : dir / "Aircraft" / c.stays;
		std::string path = veh[0].path;  // the walk names folders in the stored form
		std::replace(path.begin() + (long)dir.string().size(), path.end(), ':', '/');
		EXPECT_EQ(path, stays.string());
		const std::string stays_bytes = cf_read_all(stays);
		EXPECT_EQ(veh[0].tailnum[1] == '7', stays == open) << veh[0].tailnum;

		APPLICATION_handlemenu(CF_MENU_SAVE);
		EXPECT_TRUE(cf_read_all(bad) == refused) << "the refused file was written over";
		EXPECT_TRUE(cf_read_all(stays) == stays_bytes) << "the aircraft open is not the one its file holds";
	}
}

// An airfoil that the aircraft's reader refuses, chosen in any of a part's four choosers, is
// told with the reader's notice and not taken: the slot keeps the name and the tables it had,
// so that the next Save makes an aircraft that opens again. A sound one is taken.
TEST_F(Craftforge, ARefusedAirfoilIsNotTakenIntoItsSlot)
{
	const fs::path trainer = trainer_at("Trainer/Trainer.acf");
	name_aircraft(trainer);
	ASSERT_EQ(read_acf(1, 0), 1);
	veh_struct& v = veh[0];
	const int part = 9;  // the right wing
	ASSERT_TRUE(have_this_part(0, part, 6));
	const std::string foil(v.Rafl0[part], strnlen(v.Rafl0[part], 40));
	const fs::path folder = dir / "Airfoils";
	// Negative drag: a file that reads whole, whose drag the reader then refuses.
	auto rec = std::make_unique<airfoil_struct>();
	ASSERT_GT(IO_afl(0, rec.get(), 0, 0, (folder / foil).string()), 0);
	for (float& cd : rec->cd[0][0]) cd -= 0.5f;
	ASSERT_TRUE(AFLF_write_as_is((folder / "negative drag.afl").string(), *rec, 0, 0));
	std::string noise(900, '\0');
	unsigned x = 7;
	for (char& ch : noise) ch = (char)((x = x * 1103515245u + 12345u) >> 16);
	std::ofstream(folder / "random bytes.afl", std::ios::binary) << noise;
	std::string nan_re = cf_read_all(folder / foil);
	size_t at = 0;
	for (int line = 0; line < 3; line++) at = nan_re.find('\n', at) + 1;
	nan_re.replace(at, nan_re.find(' ', at) - at, "nan");  // the Reynolds number
	std::ofstream(folder / "nan reynolds.afl", std::ios::binary) << nan_re;
	fs::copy_file(folder / foil, folder / "sound copy.afl");

	const struct { const char* file; const char* notice; } foils[] = {
	    {"negative drag.afl", "I have found a NEGATIVE DRAG for this aifoil:"},
	    {"random bytes.afl", "I could not open this airfoil!"},
	    {"nan reynolds.afl", "I have found a NAN value for this aifoil:"},
	    {"sound copy.afl", nullptr},
	};
	const struct { const char* what; char (veh_struct::*field)[73][40]; int side, table; } choosers[] = {
	    {"root, first", &veh_struct::Rafl0, 0, 0}, {"root, second", &veh_struct::Rafl1, 0, 1},
	    {"tip, first", &veh_struct::Tafl0, 1, 0},  {"tip, second", &veh_struct::Tafl1, 1, 1},
	};
	for (const auto& ch : choosers)
		for (const auto& f : foils) {
			SCOPED_TRACE(std::string(ch.what) + ": " + f.file);
			name_aircraft(trainer);
			ASSERT_EQ(read_acf(1, 0), 1);
			char* field = (v.*ch.field)[part];
			const std::string was(field, strnlen(field, 40));
			auto tables = std::make_unique<airfoil_struct>(v.afl[part]);
			cf_alerts.clear();
			const int taken = CF_choose_foil(field, f.file, afl_path + f.file, part, ch.side, ch.table);
			EXPECT_EQ(taken, f.notice ? 0 : 1);
			if (f.notice) {
				ASSERT_EQ(cf_alerts.size(), 1u);
				EXPECT_EQ(cf_alerts[0].type, 16);
				EXPECT_EQ(cf_alerts[0].lines[0], f.notice);
				EXPECT_EQ(std::string(field), was);
				EXPECT_EQ(std::memcmp(tables.get(), &v.afl[part], sizeof(airfoil_struct)), 0)
				    << "the slot's tables changed";
			} else {
				EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
				EXPECT_EQ(std::string(field), f.file);
			}
			// Saved and opened again in Craftforge and in the simulator, with no notice.
			ASSERT_EQ(write_acf(0), 1);
			cf_alerts.clear();
			name_aircraft(trainer);
			EXPECT_EQ(read_acf(1, 0), 1);
			EXPECT_EQ(sim_reads(trainer), 1);
			EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
			fs::copy_file(cf_shipped_trainer(), trainer, fs::copy_options::overwrite_existing);
		}
}
