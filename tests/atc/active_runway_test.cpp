// The runway into the wind: which end is active with and without an ILS, and every call that
// names a runway (the broadcast, taxi, take-off, landing on request and on a filed flight)
// naming the same end. The weather a report gives is the one spoken and the one flown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "atc/DO_ATC.h"
#include "flight/MAGVAR.h"
#include "flight/WORLD_WXR.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"
#include "tests/support/loop_http_server.h"
#include "world/IO_apt.h"

using std::string;

static const string us = "Trainer one seven two sierra papa ";

// Alpha Field as a field of one runway 06/24, 10,001 ft, true course 070 of the 06 end, with
// the variation of the region (13.5 degrees east); an ILS serves 06, and 24 as well when asked.
static void one_runway_field(bool ils_06, bool ils_24)
{
	vec_apt_struct& a = vec_apt[APT_TOWERED];
	a.rwy.resize(1);
	vec_rwy_struct& r = a.rwy[0];
	std::memcpy(r.num_str, "06 ", 3);
	r.psi_true = 70.0f;
	r.len = 10001.0f * 0.3048f;
	env.mag_var = -13.5f;
	vec_nav.clear();
	auto ils = [](const char* name, float lat, float lon, float psi) {
		vec_nav_struct n{};
		n.type = 4;
		n.lat = lat;
		n.lon = lon;
		n.psi_true = psi;
		n.h = 304.8f;
		n.nav_name = name;
		n.inreg = 1;
		vec_nav.push_back(n);
	};
	if (ils_06) ils("Alpha ILS 06", 34.505f, -117.48f, 70.0f);
	if (ils_24) ils("Alpha ILS 24", 34.495f, -117.52f, 250.0f);
}

// Every call of the controllers that names Alpha Field's active runway, each from its own
// words: what follows "runway " up to the end of the runway's name.
static std::vector<string> runways_named()
{
	std::vector<string> named;
	auto last = [] { return spoken.empty() ? string() : spoken.back(); };
	auto runway_in = [](const string& t, const string& after) {
		size_t p = t.find(after);
		if (p == string::npos) return string("(none in: ") + t + ")";
		p += after.size();
		size_t e = t.find_first_of(".", p);
		string r = t.substr(p, e - p);
		size_t name = r.find(" Alpha Field");
		return name == string::npos ? r : r.substr(0, name);
	};
	spoken.clear();
	get_ATIS(APT_TOWERED);
	named.push_back(runway_in(last(), "Arriving and departing runway "));
	controller_respond("request TAXAlpha Field");
	named.push_back(runway_in(last(), "taxi runway "));
	controller_respond("request TAKAlpha Field");
	named.push_back(runway_in(last(), "cleared for take off runway "));
	controller_respond("request LANAlpha Field");
	named.push_back(runway_in(last(), "cleared to land runway "));
	// The filed flight's tower at its check-in.
	fpl.onfile = fpl.activated = 1;
	atc.plan_apt_wrl = APT_TOWERED;
	atc.plan_phase = 7;
	atc.waiting_new_frq = 0;
	handle_plan(1);
	named.push_back(runway_in(last(), "cleared to land runway "));
	return named;
}

TEST_F(AtcTest, TheActiveRunwayIsIntoTheWindAndAnILSEndOnlyWithinTenKnotsOfTailwind)
{
	struct Case {
		const char* what;
		float wind_mag, kts;
		bool ils_06, ils_24;
		const char* want;  // the end as spoken
		int ils_found;
	} cases[] = {
	    {"25 kt from 240: 24 kt behind the only ILS", 240, 25, true, false, "2 4", 0},
	    {"10 kt from 240: within the ILS's tailwind", 240, 10, true, false, "0 6", 1},
	    {"11 kt from 240: beyond it", 240, 11, true, false, "2 4", 0},
	    {"25 kt across from the north-west", 330, 25, true, false, "0 6", 1},
	    {"25 kt across from the south-east", 150, 25, true, false, "0 6", 1},
	    {"25 kt down the ILS", 60, 25, true, false, "0 6", 1},
	    {"calm", 240, 0, true, false, "0 6", 1},
	    {"an ILS at each end: the one into the wind", 240, 25, true, true, "2 4", 1},
	    {"no ILS, 25 kt from 240", 240, 25, false, false, "2 4", 0},
	    {"no ILS, 25 kt from 060", 60, 25, false, false, "0 6", 0},
	    {"no ILS, 5 kt from 240: the first end", 240, 5, false, false, "0 6", 0},
	    {"no ILS, 6 kt from 240", 240, 6, false, false, "2 4", 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		reset();
		one_runway_field(c.ils_06, c.ils_24);
		atm.set_wind_dir_mag[0] = c.wind_mag;
		atm.set_wind_spd_kts[0] = c.kts;
		atm.set_shear_spd_kts[0] = 0;
		int idx = -1, dir = 0, ils = -1, nav = -1;
		get_active_rway(APT_TOWERED, &idx, &dir, &ils, &nav, 1);
		EXPECT_EQ(idx, 0);
		EXPECT_EQ(dir, std::string(c.want) == "0 6" ? 1 : -1);
		EXPECT_EQ(ils, c.ils_found);
		for (const string& r : runways_named()) EXPECT_EQ(r, c.want);
	}
}

// The weather of a report near Alpha Field, read with real weather on and the download
// failing: what the broadcast and the tower say is the weather flown, and the report is read
// as written (a mile and a half, 240 true at 25 gusting 35).
class AtcWeatherSourceTest : public AtcTest {
protected:
	std::string folder, saved_app;
	void SetUp() override
	{
		AtcTest::SetUp();
		folder = (std::filesystem::temp_directory_path() / ("vl_atc_src_" + std::to_string(getpid()))).string() + "/";
		std::filesystem::create_directories(folder + "Resources/settings");
		saved_app = app_path;
		app_path = folder;
		APT_rebuild_hash();
		WORLD_wxr_reset();
	}
	void TearDown() override
	{
		WORLD_wxr_reset();
		app_path = saved_app;
		std::filesystem::remove_all(folder);
		AtcTest::TearDown();
	}
};

TEST_F(AtcWeatherSourceTest, TheBroadcastTheTowerAndTheAirShareTheReport)
{
	std::ofstream(folder + "METAR.wxd") << "KAAA 191200Z 24025G35KT 1 1/2SM -RA BR OVC007 M02/M04 A2955\n";
	std::ofstream(folder + "Resources/settings/weather server.txt")
	    << "host 127.0.0.1\nport " << vl_test::closed_port() << "\npath /METAR.wxd\n";
	env.mag_var = mag_var_at(34.5f, -117.5f, 0);
	// Calm at 29.92 set by hand; real weather on, downloading on.
	atm.set_wind_spd_kts[0] = 0;
	con.sl_P_pas = 29.92f / con.pasto_hg;
	atm.use_wxd = atm.download_wxd = 1;
	atm.wxd_check_minutes = 10;
	atm.wxd_max_vis_nm = 20;
	mnw.puff20 = 1;
	mnw.prd_FM = 0.05f;
	for (int i = 0; i < 200; i++) {
		mnw.real_time += 0.05f;
		WORLD_real_weather();
		if (i > 0 && !atm.wxd_download_object) break;
		usleep(300);
	}
	ASSERT_EQ(atm.wxd_download_object, nullptr) << "the refused download ended";

	// The air: the report's wind, magnetic here.
	const float mag = 240.0f + mag_var_at(34.5f, -117.5f, 0);
	EXPECT_NEAR(atm.set_wind_dir_mag[0], mag, 1e-3f);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 25.0f);
	EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[0], 10.0f);
	EXPECT_NEAR(con.sl_P_pas * con.pasto_hg, 29.55f, 1e-3f);

	string wind;
	app_wind_string(&wind, (int)mag, 25, 0, 10);
	ASSERT_EQ(wind, "Wind shear alert. Wind 2 3 0 at 25 gust 35");

	spoken.clear();
	get_ATIS(APT_TOWERED);
	const string atis = last();
	// Minus 2 at the field: the rain is spoken as snow.
	EXPECT_NE(atis.find("Sky conditions 700 overcast visibility 1, snow. Temperature -2 dewpoint -4. "),
	          string::npos) << atis;
	EXPECT_EQ(atis.find("R V R"), string::npos) << atis;
	EXPECT_NE(atis.find(wind + ", altimeter 2955. "), string::npos) << atis;
	// 240 at 25 is 22 kt behind the ILS of 09L: the runway into the wind.
	EXPECT_NE(atis.find("Arriving and departing runway 2 7 right."), string::npos) << atis;

	controller_respond("WIN");
	EXPECT_EQ(last(), us + wind + ".");
	controller_respond("ALT");
	EXPECT_EQ(last(), us + "altimeter 2955.");
	controller_respond("request LANAlpha Field");
	EXPECT_EQ(last(), us + wind + ", cleared to land runway 2 7 right Alpha Field.");
}
