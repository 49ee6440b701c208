// The simulator's menu commands: airport, navaid, random and special starts with their
// forwarding, codes out of the loaded lists, the planet switches, window and map items,
// situation and replay files, the text display and checklist, and the special functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "control/EVENT.h"
#include "control/SIM_MENU.h"
#include "flight/SNAP.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "net/HL_NET_LINK.h"
#include "tests/control/support/place_support.h"

namespace {

namespace fs = std::filesystem;

// Everything the handler asked of its services, in order.
std::vector<std::string> log_;
int open_result_ = 1;
std::string open_path_;  // the file the open and save window "chooses"
int draw_value_[4];
int draw_n_;

int rec_open(int window, int kind, std::string* name, std::string* path)
{
	log_.push_back("dialog " + std::to_string(window) + " " + std::to_string(kind));
	if (open_result_) {
		*path = open_path_;
		*name = fs::path(open_path_).filename().string();
	}
	return open_result_;
}
int rec_open_buf(int window, int kind, char* name, char* path)
{
	log_.push_back("dialog " + std::to_string(window) + " " + std::to_string(kind));
	if (open_result_) {
		snprintf(path, 500, "%s", open_path_.c_str());
		snprintf(name, 500, "%s", fs::path(open_path_).filename().c_str());
	}
	return open_result_;
}
void rec_load(int p) { log_.push_back("load " + std::to_string(p) + " " + veh[p].path); }
void rec_start(int c, int k) { log_.push_back("start " + std::to_string(c) + " " + std::to_string(k)); }
void rec_shift(double lat, double lon)
{
	char b[64];
	snprintf(b, sizeof b, "shift %.3f %.3f", lat, lon);
	log_.push_back(b);
}
void rec_send(const char* label, void* data, int bytes, int slot)
{
	log_.push_back("send " + std::string(label, 4) + " " + std::string((const char*)data, bytes) + " " +
	               std::to_string(slot));
}
void rec_planet(int p)
{
	env.planet = p;
	log_.push_back("planet " + std::to_string(p));
}
void rec_nav() { log_.push_back("nav " + std::string(msc.apt_id_str)); }
void rec_wind(int w, std::string) { log_.push_back("window " + std::to_string(w)); }
void rec_shot() { log_.push_back("screenshot"); }
void rec_movie() { log_.push_back("movie"); }
void rec_quit() { log_.push_back("quit"); }
int rec_draw() { return draw_value_[draw_n_++ % 4]; }
void dummy_window() {}

class MenuTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ps::reset();
		saved_ = menu_calls;
		menu_calls = {rec_open,  rec_open_buf, handle_prefs, rec_load,  rec_start, rec_shift, rec_send,
		              rec_planet, rec_nav,     rec_wind,     rec_shot,  rec_movie, rec_quit,  rec_draw};
		for (int w = 0; w < 25; w++) procs_[w] = EVENT_window_proc[w];
		log_.clear();
		open_result_ = 1;
		memset(net.use_ip, 0, sizeof net.use_ip);
		dir_ = fs::temp_directory_path() / ("vl_menu_test_" + std::to_string(getpid()));
		fs::create_directories(dir_);
		// Six airports of four runways and two start locations, local index = list index.
		for (int a = 0; a < 6; a++) {
			char id[8];
			snprintf(id, sizeof id, "A%03d", a);
			ps::add_airport(id, 0.01f * a, 0.0f, 90.0f, 1000.0f);
			vec_rwy_struct r = vec_apt[a].rwy[0];
			vec_apt[a].rwy.resize(4, r);
			vec_apt[a].sta.resize(2, zero_sta);
			apt_lcl_to_wrl[a] = a;
		}
		apt_lcl_max = 5;
		msc.loc_apt_wrl = 2;
		msc.lcl_rwy_ram = 1;
		msc.backwards = 1;
	}
	void TearDown() override
	{
		menu_calls = saved_;
		for (int w = 0; w < 25; w++) EVENT_window_proc[w] = procs_[w];
		std::error_code ec;
		fs::remove_all(dir_, ec);
	}
	std::vector<std::string> Log() const { return log_; }
	SIM_menu_calls saved_;
	void (*procs_[25])();
	fs::path dir_;
};

TEST_F(MenuTest, AirportStartCodesDecodeFamilyAirportRunwayAndEnd)
{
	struct {
		int code, kind, apt, rwy_ram, backwards;
	} cases[] = {
	    {6000, 600, 0, 0, 1},    // ramp start 0 of airport 0: the end is kept
	    {96001, 601, 0, 0, 1},   // takeoff, runway 0, other end
	    {186002, 602, 0, 1, 0},  // VFR final to runway 1, first end
	    {277507, 603, 5, 3, 1},  // menu 925 position 7: IFR final to runway 3 of airport 5
	};
	for (const auto& c : cases) {
		msc.backwards = 1;
		log_.clear();
		SIM_handlemenu(c.code);
		EXPECT_EQ(Log(), std::vector<std::string>{"start 608 " + std::to_string(c.kind)}) << c.code;
		EXPECT_EQ(msc.loc_apt_wrl, c.apt) << c.code;
		EXPECT_EQ(msc.lcl_rwy_ram, c.rwy_ram) << c.code;
		EXPECT_EQ(msc.backwards, c.backwards) << c.code;
	}
}

// Codes of a stale menu or of a "MENU" datagram from a station with another region.
TEST_F(MenuTest, StartCodesOutsideTheLoadedListsAreDroppedNotFatal)
{
	apt_lcl_to_wrl[4] = 99;  // a table entry pointing past the airport list
	vor_lcl_max = 0;
	vor_lcl_to_wrl[0] = 0;
	vec_nav.assign(1, zero_nav);
	ndb_lcl_max = -1;
	int codes[] = {6000 + 300 * 6,  // local airport 6 above apt_lcl_max
	               6002,            // start location 2 of 2
	               96008,           // runway 4 of 4
	               186000 + 300 * 4,  // table entry out of vec_apt
	               3601,            // VOR 1 above vor_lcl_max
	               3900};           // no NDB at all
	for (int code : codes) {
		EXPECT_NO_THROW(SIM_handlemenu(code)) << code;
		EXPECT_TRUE(log_.empty()) << code;
		EXPECT_TRUE(ps::alert_lines.empty()) << code;
		EXPECT_EQ(msc.loc_apt_wrl, 2);
		EXPECT_EQ(msc.lcl_rwy_ram, 1);
		EXPECT_EQ(msc.backwards, 1);
	}
}

TEST_F(MenuTest, SpecialStartsAreForwardedToTheInUseSlotsBeforeTheStart)
{
	net.use_ip[13] = net.use_ip[9] = net.use_ip[17] = 1;
	net.use_ip[14] = net.use_ip[3] = 1;  // not forwarding slots
	SIM_handlemenu(4205);
	EXPECT_EQ(Log(), (std::vector<std::string>{"send MENU 4205 17", "send MENU 4205 9", "send MENU 4205 13",
	                                           "start 4205 0"}));
	log_.clear();
	SIM_handlemenu(4806);  // forwarded, starts nothing
	EXPECT_EQ(Log(), (std::vector<std::string>{"send MENU 4806 17", "send MENU 4806 9", "send MENU 4806 13"}));
	for (int code : {4206, 4207}) {  // start without forwarding
		log_.clear();
		SIM_handlemenu(code);
		EXPECT_EQ(Log(), std::vector<std::string>{"start " + std::to_string(code) + " 0"});
	}
}

TEST_F(MenuTest, NavaidStartIsAThousandMetresOverTheNavaidHeadingNorth)
{
	vec_nav.assign(3, zero_nav);
	vec_nav[2].lat = 0.3f;
	vec_nav[2].lon = -0.2f;
	vec_nav[2].h = 450.0f;
	vor_lcl_max = ndb_lcl_max = 4;
	vor_lcl_to_wrl[4] = 2;
	ndb_lcl_to_wrl[1] = 2;
	veh[0].V_ref_ms = 40.0f;
	for (int code : {3604, 3901}) {
		log_.clear();
		stg.cus_psi = 123.0f;
		SIM_handlemenu(code);
		EXPECT_EQ(Log(), std::vector<std::string>{"start 1200 0"});
		EXPECT_EQ(nav_wrl, 2);
		EXPECT_FLOAT_EQ(stg.cus_lat, 0.3f);
		EXPECT_FLOAT_EQ(stg.cus_lon, -0.2f);
		EXPECT_FLOAT_EQ(stg.cus_alt, 1450.0f);
		EXPECT_EQ(stg.cus_psi, 0.0f);
		EXPECT_FLOAT_EQ(stg.cus_v, 60.0f);
	}
}

TEST_F(MenuTest, RandomStartStaysInsideTheRegionOnBothPlanets)
{
	veh[0].V_ref_ms = 50.0f;
	struct {
		int planet, draws[4];
		float lat, lon, alt, psi;
	} cases[] = {{0, {0, 0, 0, 0}, 10.0f, 20.0f, 2000.0f, 0.0f},
	             {0, {32767, 32767, 32767, 32767}, 12.0f, 23.0f, 4000.0f, 360.0f},
	             {1, {32767, 0, 16383, 32767}, 12.0f, 20.0f, 2000.0f + 2000.0f * 16383 / 32767.0f, 360.0f}};
	for (const auto& c : cases) {
		env.planet = c.planet;  // the region on Mars spans 5 by 6 degrees; the start still 2 by 3
		env.lat_sou = 10.0f;
		env.lon_wes = 20.0f;
		memcpy(draw_value_, c.draws, sizeof draw_value_);
		draw_n_ = 0;
		log_.clear();
		SIM_handlemenu(614);
		EXPECT_EQ(Log(), std::vector<std::string>{"start 1200 0"});
		EXPECT_FLOAT_EQ(stg.cus_lat, c.lat);
		EXPECT_FLOAT_EQ(stg.cus_lon, c.lon);
		EXPECT_NEAR(stg.cus_alt, c.alt, 1e-3);
		EXPECT_FLOAT_EQ(stg.cus_psi, c.psi);
		EXPECT_FLOAT_EQ(stg.cus_v, 75.0f);
	}
}

TEST_F(MenuTest, EarthToMarsAndBack)
{
	env.planet = 0;
	stg.numacf = 5;
	atm.cld_type[0] = atm.cld_type[1] = 3;
	atm.rain_set = atm.tstm_set = 0.5f;
	atm.use_wxd = 1;
	SIM_handlemenu(616);  // already on Earth: the notice alone
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{"You are already flying on Earth!"});
	EXPECT_TRUE(log_.empty());

	ps::alert_lines.clear();
	SIM_handlemenu(617);
	EXPECT_EQ(Log(), (std::vector<std::string>{"planet 1", "nav MAR1", "start 608 601"}));
	ASSERT_EQ(ps::alert_lines.size(), 1u);
	EXPECT_EQ(ps::alert_lines[0].rfind("I shall now switch to the Martian", 0), 0u);
	EXPECT_EQ(atm.cld_type[0], 0);
	EXPECT_EQ(atm.cld_type[1], 0);
	EXPECT_FLOAT_EQ(atm.vis_rep, 111120.0f);
	EXPECT_EQ(atm.rain_set, 0.0f);
	EXPECT_EQ(atm.tstm_set, 0.0f);
	EXPECT_EQ(atm.use_wxd, 0);
	EXPECT_EQ(stg.numacf, 1);  // alone without network peers

	ps::alert_lines.clear();
	log_.clear();
	SIM_handlemenu(617);
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{"You are already flying on Mars!"});
	EXPECT_TRUE(log_.empty());

	// Serving as another simulator's external view: no notice.
	ps::alert_lines.clear();
	net.use_ip[15] = 1;
	SIM_handlemenu(616);
	EXPECT_TRUE(ps::alert_lines.empty());
	EXPECT_EQ(Log(), (std::vector<std::string>{"planet 0", "nav KSBD", "start 608 601"}));
	EXPECT_FLOAT_EQ(atm.vis_rep, 23150.0f);
	EXPECT_STREQ(msc.apt_id_str, "KSBD");
}

TEST_F(MenuTest, WindowItemsOpenTheirWindowsOnlyOnceBuilt)
{
	struct {
		int code, window;
	} cases[] = {{900, 3},   {902, 4},   {903, 5},   {905, 6},   {906, 7},   {908, 8},   {909, 9},
	             {911, 10},  {912, 11},  {913, 12},  {914, 13},  {916, 14},  {917, 15},  {1200, 16},
	             {1201, 17}, {1202, 18}, {1203, 19}, {1205, 20}, {1800, 21}, {1821, 22}};
	for (const auto& c : cases) {
		EVENT_window_proc[c.window] = nullptr;
		log_.clear();
		SIM_handlemenu(c.code);
		EXPECT_TRUE(log_.empty()) << c.code;  // not built: opens nothing
		EVENT_window_proc[c.window] = dummy_window;
		SIM_handlemenu(c.code);
		EXPECT_EQ(Log(), std::vector<std::string>{"window " + std::to_string(c.window)}) << c.code;
	}
	EVENT_window_proc[2] = nullptr;  // the airport window
	log_.clear();
	SIM_handlemenu(608);
	EXPECT_TRUE(log_.empty());
	EVENT_window_proc[2] = dummy_window;
	SIM_handlemenu(608);
	EXPECT_EQ(Log(), std::vector<std::string>{"window 2"});
	for (int code : {901, 904, 907, 910, 915, 1204, 2400, 2700}) {
		log_.clear();
		SIM_handlemenu(code);
		EXPECT_TRUE(log_.empty()) << code;
	}
}

TEST_F(MenuTest, LocalAirportMapsReachTheLastLocalAirportOnly)
{
	EVENT_window_proc[23] = dummy_window;
	apt_lcl_max = 3;
	apt_lcl_to_wrl[3] = 5;
	SIM_handlemenu(2103);
	EXPECT_EQ(Log(), std::vector<std::string>{"window 23"});
	EXPECT_EQ(msc.plt_apt_wrl, 5);
	log_.clear();
	msc.plt_apt_wrl = -7;
	SIM_handlemenu(2104);
	apt_lcl_max = -1;
	SIM_handlemenu(2100);
	EXPECT_TRUE(log_.empty());
	EXPECT_EQ(msc.plt_apt_wrl, -7);
}

// ---------------------------------------------------------------- files

class SitmovTest : public MenuTest {
protected:
	void SetUp() override
	{
		MenuTest::SetUp();
		app_path = (dir_ / "app").string() + "/";
		snprintf(veh[0].path, 500, "%sAircraft:Test:T.acf", app_path.c_str());
		snprintf(veh[0].name, 500, "T.acf");
		memset(pat.snap, 0, sizeof pat.snap);
		pat.cntr_record = 0;
	}
	void TearDown() override
	{
		app_path = saved_app_;
		MenuTest::TearDown();
	}
	// A snapshot of the user's aircraft at a latitude and height, stamped with a total time.
	void Snap(int slot, double lat, double ele, float time)
	{
		flt[0].dob_lat = lat;
		flt[0].dob_lon = 0.0;
		flt[0].dob_ele = ele;
		mnw.totl_time = time;
		snap_save(&pat.snap[slot], 0);
	}
	std::string FileText(const fs::path& p)
	{
		std::ifstream in(p, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	}
	// The nested calls of the program's menu hook, without the plug-in events.
	std::vector<std::string> MenuCalls()
	{
		std::vector<std::string> m;
		for (const std::string& c : ps::calls)
			if (c.rfind("menu ", 0) == 0) m.push_back(c);
		return m;
	}
	std::string saved_app_ = app_path;
};

TEST_F(SitmovTest, SituationSavedRelativeAndLoadedFullAtItsOwnSnapshotAboveGround)
{
	std::string full = veh[0].path;
	Snap(0, 0.01, -40.0, 100.0f);  // the recording's newest slot, below the ground
	open_path_ = (dir_ / "one.sit").string();
	SIM_handlemenu(302);
	EXPECT_EQ(Log(), std::vector<std::string>{"dialog 999 6"});
	EXPECT_EQ(full, veh[0].path);
	std::string text = FileText(open_path_);
	EXPECT_NE(text.find("Aircraft:Test:T.acf"), std::string::npos);
	EXPECT_EQ(text.find(app_path), std::string::npos);

	// A recording in progress whose slots are older than the file's snapshot: the file's own
	// snapshot is restored, raised to the resting height above the ground.
	memset(pat.snap, 0, sizeof pat.snap);
	Snap(7, 0.02, 500.0, 50.0f);
	Snap(8, 0.03, 500.0, 60.0f);
	snprintf(veh[0].path, 500, "elsewhere");
	log_.clear();
	ps::calls.clear();
	net.use_ip[17] = 1;
	SIM_handlemenu(303);
	EXPECT_EQ(Log(), (std::vector<std::string>{"dialog 998 6", "send LSIT one.sit 17", "load 0 " + full,
	                                           "shift 0.010 0.000"}));
	EXPECT_EQ(full, veh[0].path);
	EXPECT_NEAR(flt[0].dob_lat, 0.01, 1e-6);
	EXPECT_NEAR(flt[0].dob_y, veh[0].h_eqlbm, 1e-3);
	EXPECT_EQ(MenuCalls(), std::vector<std::string>{"menu 1500"});
	EXPECT_EQ(pat.snap[7].chr_dat[0], 0) << "the recording left behind no longer competes";

	// Again with slot 17 idle: no LSIT.
	Snap(7, 0.02, 500.0, 50.0f);
	net.use_ip[17] = 0;
	log_.clear();
	SIM_handlemenu(303);
	EXPECT_NEAR(flt[0].dob_lat, 0.01, 1e-6);
	EXPECT_EQ(log_.size(), 3u);

	// A situation saved with no snapshot leaves the aircraft and the recording as they are.
	pat.cntr_record = -1;
	SIM_handlemenu(302);
	Snap(7, 0.02, 500.0, 50.0f);
	flt[0].dob_lat = 0.05;
	SIM_handlemenu(303);
	EXPECT_NEAR(flt[0].dob_lat, 0.05, 1e-6);
	EXPECT_EQ(pat.snap[7].chr_dat[0], 1);
}

// A stored aircraft path that makes the full path 500 characters or longer is refused with
// the format notice; the flight in progress and its recording stay.
TEST_F(SitmovTest, StoredPathTooLongForTheFullPathIsRefused)
{
	const std::string notice = "This movie or situation is the wrong file format for this version of Volarin!";
	const std::string current = veh[0].path;
	struct Case {
		size_t full;  // length of app_path + the stored path
		bool loads;
	} cases[] = {{499, true}, {500, false}, {app_path.size() + 499, false}};
	for (const Case& c : cases) {
		// Saved while the aircraft path lies outside the program folder: stored as it stands.
		std::string stored = "A:" + std::string(c.full - app_path.size() - 6, 'x') + ".acf";
		ASSERT_LT(stored.size(), 500u);
		snprintf(veh[0].path, 500, "%s", stored.c_str());
		Snap(0, 0.01, 100.0, 10.0f);
		open_path_ = (dir_ / "long.sit").string();
		SIM_handlemenu(302);

		snprintf(veh[0].path, 500, "%s", current.c_str());
		memset(pat.snap, 0, sizeof pat.snap);
		Snap(3, 0.04, 100.0, 20.0f);
		log_.clear();
		ps::alert_lines.clear();
		SIM_handlemenu(303);
		if (c.loads) {
			EXPECT_TRUE(ps::alert_lines.empty()) << c.full;
			EXPECT_EQ(std::string(veh[0].path), app_path + stored);
			EXPECT_NEAR(flt[0].dob_lat, 0.01, 1e-6);
			continue;
		}
		EXPECT_EQ(ps::alert_lines, std::vector<std::string>{notice}) << c.full;
		EXPECT_EQ(Log(), std::vector<std::string>{"dialog 998 6"}) << c.full;
		EXPECT_EQ(std::string(veh[0].path), current) << c.full;
		EXPECT_NEAR(flt[0].dob_lat, 0.04, 1e-6) << c.full;
		EXPECT_EQ(pat.snap[3].chr_dat[0], 1) << c.full;
	}
}

// The replay begins with the load itself, stopped at its start: no frame in between flies on
// or records. Loaded while a replay runs, it stays in replay.
TEST_F(SitmovTest, ReplayLoadStartsTheReplayAtOnce)
{
	Snap(0, 0.01, 100.0, 10.0f);
	open_path_ = (dir_ / "one.smo").string();
	SIM_handlemenu(305);
	EXPECT_EQ(Log(), std::vector<std::string>{"dialog 999 7"});
	for (int replaying : {0, 7}) {
		mnw.replay_mode = replaying;
		ps::calls.clear();
		SIM_handlemenu(306);
		EXPECT_EQ(MenuCalls(), (std::vector<std::string>{"menu 1500"}));
		EXPECT_EQ(mnw.replay_mode, 5);
		EXPECT_FLOAT_EQ(mnw.totl_time, 10.0f);
	}
	mnw.replay_mode = 0;
}

TEST_F(SitmovTest, UnreadableOrEscapingFilesAreRefusedWithTheFormatNotice)
{
	const std::string notice = "This movie or situation is the wrong file format for this version of Volarin!";
	open_path_ = (dir_ / "missing.sit").string();
	net.use_ip[17] = 1;
	SIM_handlemenu(303);
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{notice});
	EXPECT_EQ(Log(), std::vector<std::string>{"dialog 998 6"});

	// A path outside the program folder is saved as it stands and refused on loading, with
	// every field the file carries left as it was.
	for (const char* bad : {"..:..:etc:T.acf", "/etc/T.acf", "Aircraft:..:..:T.acf"}) {
		snprintf(veh[0].path, 500, "%s", bad);
		open_path_ = (dir_ / "bad.sit").string();
		SIM_handlemenu(302);
		EXPECT_STREQ(veh[0].path, bad);
		snprintf(veh[0].path, 500, "%sAircraft:Test:T.acf", app_path.c_str());
		atm.vis_rep = 1234.0f;
		log_.clear();
		ps::alert_lines.clear();
		SIM_handlemenu(303);
		EXPECT_EQ(ps::alert_lines, std::vector<std::string>{notice}) << bad;
		EXPECT_EQ(Log(), std::vector<std::string>{"dialog 998 6"}) << bad;
		EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft:Test:T.acf");
		EXPECT_EQ(atm.vis_rep, 1234.0f);
	}
	EXPECT_TRUE(MENU_path_stays_inside("Aircraft:a..b:T.acf"));
}

// A situation or replay holding a value that no flight can take is refused when read, with a
// notice naming the file: a snapshot off the earth (a latitude of 1000, a longitude of 500, a
// height past space), flown from, would end the program; a wind layer that is not a number
// makes every speed and place of the flight NaN. The flight in progress, its recording and its
// weather stay.
TEST_F(SitmovTest, AFileHoldingAValueNoFlightTakesIsRefusedWithANoticeNamingIt)
{
	struct Case {
		int save, open;  // the menu items: situation or replay
		double lat, lon, ele;
		float wind;  // the first wind layer's speed as the file holds it
	} cases[] = {{302, 303, 1000.0, 0.0, 100.0, 5.0f},      {302, 303, -90.5, 0.0, 100.0, 5.0f},
	             {302, 303, 0.01, 500.0, 100.0, 5.0f},      {302, 303, 0.01, 0.0, 1e30, 5.0f},
	             {305, 306, 1000.0, 0.0, 100.0, 5.0f},      {305, 306, 0.01, -1e300, 100.0, 5.0f},
	             {302, 303, 0.01, 0.0, 100.0, std::nanf("")}, {305, 306, 0.01, 0.0, 100.0, INFINITY},
	             {302, 303, 0.01, 0.0, 100.0, 3.0e38f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.lat) + " " + std::to_string(c.lon) + " " +
		             std::to_string(c.wind));
		memset(pat.snap, 0, sizeof pat.snap);
		Snap(0, 0.01, 100.0, 10.0f);
		Snap(1, 0.02, 100.0, 11.0f);
		// A situation keeps the newest snapshot (slot 0 here); of a replay, a later one is off.
		snap_struct& off = pat.snap[c.save == 302 ? 0 : 1];
		off.lat_lon_ele[0] = c.lat, off.lat_lon_ele[1] = c.lon, off.lat_lon_ele[2] = c.ele;
		const std::string name = c.save == 302 ? "off.sit" : "off.smo";
		open_path_ = (dir_ / name).string();
		SIM_handlemenu(c.save);
		{
			std::fstream f(open_path_, std::ios::in | std::ios::out | std::ios::binary);
			f.seekp(6458);
			f.write(reinterpret_cast<const char*>(&c.wind), 4);
		}

		memset(pat.snap, 0, sizeof pat.snap);
		Snap(3, 0.04, 100.0, 20.0f);
		atm.set_wind_spd_kts[0] = 12.0f;
		log_.clear();
		ps::alert_lines.clear();
		SIM_handlemenu(c.open);
		EXPECT_EQ(ps::alert_lines, std::vector<std::string>{"I cannot open the movie or situation \"" + name + "\":"});
		EXPECT_EQ(Log(), std::vector<std::string>{"dialog 998 " + std::to_string(c.open == 303 ? 6 : 7)});
		EXPECT_NEAR(flt[0].dob_lat, 0.04, 1e-6);
		EXPECT_EQ(pat.snap[3].chr_dat[0], 1);
		EXPECT_EQ(atm.set_wind_spd_kts[0], 12.0f);
	}
}

// A peer's request for a situation whose values the reader refuses waits on no alert (nobody
// may be at this screen to click it, and the link would stop): it is logged, and nothing of the
// file applies.
TEST_F(SitmovTest, APeersRequestForARefusedSituationIsLoggedNotShown)
{
	const std::string kept_sit_path = sit_path;
	// The situations folder in the program's own form, its parts after the folder ':'-separated.
	fs::create_directories(dir_ / "Output" / "situations");
	sit_path = dir_.string() + "/Output:situations:";
	Snap(0, 0.01, 100.0, 10.0f);
	open_path_ = (dir_ / "Output" / "situations" / "wind.sit").string();
	SIM_handlemenu(302);
	{
		const float nan = std::nanf("");
		std::fstream f(open_path_, std::ios::in | std::ios::out | std::ios::binary);
		f.seekp(6458);  // the first wind layer's speed
		f.write(reinterpret_cast<const char*>(&nan), 4);
	}
	atm.set_wind_spd_kts[0] = 12.0f;
	snprintf(msc.apt_id_str, 5, "LOWI");
	std::stringbuf log;
	std::ostream& err = xer;
	std::streambuf* kept_log = err.rdbuf(&log);
	ps::alert_lines.clear();
	log_.clear();
	const char name[] = "wind.sit";
	auto* kept_loader = NET_load_situation;
	NET_load_situation = MENU_load_peer_situation;  // as the simulator's start-up sets it
	NET_take_LSIT((unsigned char*)name, (int)sizeof name, 0, 0x0100007f);
	NET_load_situation = kept_loader;
	err.rdbuf(kept_log);
	sit_path = kept_sit_path;
	EXPECT_TRUE(ps::alert_lines.empty());
	EXPECT_TRUE(log_.empty()) << "no aircraft loaded";
	EXPECT_EQ(atm.set_wind_spd_kts[0], 12.0f);
	EXPECT_STREQ(msc.apt_id_str, "LOWI");
	EXPECT_NE(log.str().find("wind.sit: atm.set_wind_spd_kts[0] is not a number"), std::string::npos) << log.str();
	// The line names the file in one form, as the system names it.
	const std::string named = "Refused the file " + (dir_ / "Output" / "situations" / "wind.sit").string() + ": ";
	EXPECT_NE(log.str().find(named), std::string::npos) << log.str();
}

// A peer's LSIT loads the situation as the menu's open does: the flight starts from the file's
// snapshot, above the ground, with the region around it and not around the session's custom
// start point (the region went to 0, 0 and carried the aircraft into that frame); nothing is
// sent on to slot 17, nothing shown. A file whose aircraft lies outside the program folder is
// logged, and the flight and its recording stay.
TEST_F(SitmovTest, APeersSituationStartsTheFlightFromItsSnapshot)
{
	const std::string kept_sit_path = sit_path;
	sit_path = dir_.string() + "/";
	const std::string full = veh[0].path;
	Snap(0, 0.01, -40.0, 100.0f);
	open_path_ = (dir_ / "peer.sit").string();
	SIM_handlemenu(302);
	snprintf(veh[0].path, 500, "..:..:etc:T.acf");
	open_path_ = (dir_ / "outside.sit").string();
	SIM_handlemenu(302);
	snprintf(veh[0].path, 500, "%s", full.c_str());

	auto* kept_loader = NET_load_situation;
	NET_load_situation = MENU_load_peer_situation;
	std::stringbuf log;
	std::ostream& err = xer;
	std::streambuf* kept_log = err.rdbuf(&log);
	memset(pat.snap, 0, sizeof pat.snap);
	Snap(7, 0.02, 500.0, 50.0f);
	stg.cus_lat = stg.cus_lon = 0.0f;
	net.use_ip[17] = 1;
	log_.clear();
	ps::calls.clear();
	ps::alert_lines.clear();
	const char name[] = "peer.sit";
	NET_take_LSIT((unsigned char*)name, (int)sizeof name, 0, 0x0100007f);
	EXPECT_EQ(Log(), (std::vector<std::string>{"load 0 " + full, "shift 0.010 0.000"}));
	EXPECT_EQ(full, veh[0].path);
	EXPECT_NEAR(flt[0].dob_lat, 0.01, 1e-6);
	EXPECT_NEAR(flt[0].dob_y, veh[0].h_eqlbm, 1e-3);
	EXPECT_EQ(MenuCalls(), std::vector<std::string>{"menu 1500"});
	EXPECT_EQ(pat.snap[7].chr_dat[0], 0) << "the recording left behind no longer competes";

	Snap(7, 0.02, 500.0, 50.0f);
	log_.clear();
	const char bad[] = "outside.sit";
	NET_take_LSIT((unsigned char*)bad, (int)sizeof bad, 0, 0x0100007f);
	err.rdbuf(kept_log);
	NET_load_situation = kept_loader;
	sit_path = kept_sit_path;
	EXPECT_TRUE(log_.empty()) << log_[0];
	EXPECT_EQ(full, veh[0].path);
	EXPECT_NEAR(flt[0].dob_lat, 0.02, 1e-6);
	EXPECT_EQ(pat.snap[7].chr_dat[0], 1);
	EXPECT_TRUE(ps::alert_lines.empty()) << ps::alert_lines[0];
	EXPECT_NE(log.str().find("Refused a LSIT datagram from 127.0.0.1: the situation's aircraft or place cannot be flown"),
	          std::string::npos)
	    << log.str();
}

TEST_F(SitmovTest, OpenAircraftQuitAndCredits)
{
	open_result_ = 0;
	SIM_handlemenu(300);
	EXPECT_EQ(Log(), std::vector<std::string>{"dialog 998 4"});
	EXPECT_STREQ(veh[0].name, "T.acf");

	open_result_ = 1;
	open_path_ = app_path + "Aircraft:Other:O.acf";
	for (int ramp : {0, 1}) {
		stg.start_ramp = ramp;
		log_.clear();
		SIM_handlemenu(300);
		EXPECT_EQ(Log(), (std::vector<std::string>{"dialog 998 4", "load 0 " + open_path_,
		                                           ramp ? "start 608 600" : "start 608 601"}));
	}
	log_.clear();
	SIM_handlemenu(308);
	EXPECT_EQ(Log(), std::vector<std::string>{"quit"});
	SIM_handlemenu(0);
	EXPECT_EQ(ps::alert_lines.size(), 1u);  // the credits box
}

// ---------------------------------------------------------------- text display and checklist

class OverlayTest : public MenuTest {
protected:
	void Write(const std::string& text)
	{
		path_ = (dir_ / "text.txt").string();
		std::ofstream(path_, std::ios::binary) << text;
	}
	void LoadChecklist(const std::string& text)
	{
		Write(text);
		MENU_clear_overlay();
		MENU_load_overlay(path_, 1);
	}
	std::string path_;
};

TEST_F(OverlayTest, ChecklistEntriesSkipBlankLinesAndStopAtTheLastEntry)
{
	LoadChecklist("Fuel on\n\nMixture rich\n \t \nMaster on\n");
	EXPECT_EQ(stl.buff_checklist[0], "Fuel on");
	EXPECT_EQ(stl.buff_checklist[1], "Mixture rich");
	EXPECT_EQ(stl.buff_checklist[2], "Master on");
	EXPECT_EQ(stl.buff_checklist[3], "");
	EXPECT_EQ(msc.checklist_max, 3);
	EXPECT_EQ(stl.has_checklist, 1);
	EXPECT_EQ(stl.show_checklist, 1);
	EXPECT_EQ(stl.has_text_disp, 0);

	std::string many;
	for (int i = 1; i <= 250; i++) many += "  line " + std::to_string(i) + "\r\n";
	LoadChecklist(many);
	EXPECT_EQ(stl.buff_checklist[0], "line 1");
	EXPECT_EQ(stl.buff_checklist[198], "line 199");
	EXPECT_EQ(stl.buff_checklist[199], "");  // the empty read at the end replaced line 250
	EXPECT_EQ(msc.checklist_max, 199);

	LoadChecklist(std::string(600, 'a') + "\n" + std::string(600, 'b'));
	EXPECT_EQ(stl.buff_checklist[0], std::string(498, 'a'));
	EXPECT_EQ(stl.buff_checklist[1], std::string(498, 'b'));
	EXPECT_EQ(msc.checklist_max, 2);
}

TEST_F(OverlayTest, TextDisplayTakesTheFileUpToOneMebibyte)
{
	Write("abc\r\n");
	stl.has_checklist = 1;
	stl.buff_checklist[4] = "old";
	open_path_ = path_;
	SIM_handlemenu(1809);
	EXPECT_EQ(stl.buff_text_disp, "abc\n");
	EXPECT_EQ(stl.buff_checklist[4], "");
	EXPECT_EQ(stl.has_checklist, 0);
	EXPECT_EQ(stl.has_text_disp, 1);
	EXPECT_EQ(stl.show_text_disp, 1);

	Write(std::string((1 << 20) + 5000, 'x'));
	SIM_handlemenu(1809);
	EXPECT_EQ(stl.buff_text_disp.size(), (size_t)(1 << 20));

	// Cancel: both contents emptied, the switches kept.
	open_result_ = 0;
	SIM_handlemenu(1812);
	EXPECT_TRUE(stl.buff_text_disp.empty());
	EXPECT_EQ(stl.has_text_disp, 1);
	EXPECT_EQ(msc.checklist_max, 0);
}

TEST_F(MenuTest, SpecialFunctionsSwitchTheirFields)
{
	scn.vis_math_level = 4;
	SIM_handlemenu(1802);
	EXPECT_EQ(scn.vis_math_level, 5);
	SIM_handlemenu(1802);
	EXPECT_EQ(scn.vis_math_level, 0);

	msc.ai_flys = 1;
	nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 2;
	SIM_handlemenu(1815);  // off: every autopilot mode off
	EXPECT_EQ(msc.ai_flys, 0);
	for (int m : {nav.mode_thro, nav.mode_hdng, nav.mode_alt_, nav.mode_hnav, nav.mode_vnav}) EXPECT_EQ(m, 9);
	nav.mode_hdng = 2;
	SIM_handlemenu(1815);  // on: the modes stay
	EXPECT_EQ(msc.ai_flys, 1);
	EXPECT_EQ(nav.mode_hdng, 2);

	msc.show_hotspots = 7;  // any nonzero value switches off
	SIM_handlemenu(1807);
	EXPECT_EQ(msc.show_hotspots, 0);
	stl.show_checklist = 0;
	SIM_handlemenu(1813);
	EXPECT_EQ(stl.show_checklist, 1);

	mnw.cyc_out = 0;
	SIM_handlemenu(1803);
	SIM_handlemenu(1818);
	EXPECT_EQ(mnw.cyc_out, 1);
	EXPECT_EQ(msc.stab_ptch_test, 2);
	EXPECT_EQ(ps::alert_lines.size(), 2u);
	SIM_handlemenu(1805);
	SIM_handlemenu(1806);
	EXPECT_EQ(Log(), (std::vector<std::string>{"screenshot", "movie"}));
}

}  // namespace
