// Planet constants under the whole simulator: a situation or a replay holding a planet of one
// metre, a gravity constant of 1e22 or a sea level at absolute zero, loaded from the menu or by
// a peer's LSIT, leaves the planet of the session, and the parked aircraft stays parked on it;
// preferences holding such a planet are refused whole. A good situation loaded afterwards
// always brings its flight back. The simulator runs in a copy of this program inside a private
// installation, as the situation menu's test does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "flight/SNAP.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "net/HL_NET_LINK.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/control/e2e/support/frame_script.h"
#include "tests/render/start/default_start.h"

namespace fs = std::filesystem;

void APPLICATION_handlekey(int, int) {}

namespace {

std::vector<std::string> alerts;
void record_alert(int, const string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

using namespace frame_script;

std::string bytes_of(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
void write(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary | std::ios::trunc) << b; }

// Saves the flight through the save window under a typed name ("Untitled.sit" erased first).
void save_as(int item, const char* name)
{
	script = {[] {
		          for (int i = 0; i < 12; i++) key(SYS_VK_BACK);
	          },
	          [name] { type(name); }, [] { key(SYS_VK_RETURN); }};
	script_frame = 0;
	APPLICATION_handlemenu(item);
}

// Opens the one file of the folder through the open window.
void open_only_file(int item)
{
	script = {nullptr, [] { key(SYS_VK_RETURN); }};
	script_frame = 0;
	APPLICATION_handlemenu(item);
}

struct planet {
	float P, T, rho, rad, mu_air, rho_water, mu;
};
planet planet_now() { return {con.sl_P_pas, con.sl_T_cel, con.sl_r_met, con.planet_rad, con.planet_mu_air, con.planet_rho_water, con.planet_mu}; }
void expect_planet(const planet& p)
{
	EXPECT_EQ(con.sl_P_pas, p.P);
	EXPECT_EQ(con.sl_T_cel, p.T);
	EXPECT_EQ(con.sl_r_met, p.rho);
	EXPECT_EQ(con.planet_rad, p.rad);
	EXPECT_EQ(con.planet_mu_air, p.mu_air);
	EXPECT_EQ(con.planet_rho_water, p.rho_water);
	EXPECT_EQ(con.planet_mu, p.mu);
}

// The parked aircraft after 12 s: where it was, at rest, every number finite.
void expect_parked_at(double lat, double lon, double ele)
{
	DS_frames(240, 0.05f);
	const flt_struct& f = flt[0];
	ASSERT_TRUE(std::isfinite(f.dob_lat) && std::isfinite(f.dob_lon) && std::isfinite(f.dob_ele));
	EXPECT_NEAR(f.dob_lat, lat, 1e-3);
	EXPECT_NEAR(f.dob_lon, lon, 1e-3);
	EXPECT_NEAR(f.dob_ele, ele, 10.0);
	EXPECT_LT(f.V_msc, 5.0f);
	EXPECT_TRUE(std::isfinite(con.lcl_P_pas) && con.lcl_P_pas > 50000.0f) << con.lcl_P_pas;
	EXPECT_TRUE(std::isfinite(con.lcl_g) && con.lcl_g > 9.0f && con.lcl_g < 10.5f) << con.lcl_g;
}

void run_in_child()
{
	DS_start();
	DS_frames(40, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	const fs::path folder = fs::path(app_path) / "Output" / "situations";
	fs::remove_all(folder);
	fs::create_directories(folder);

	// The parked flight, saved as a situation and as a replay.
	snap_save(&pat.snap[pat.cntr_record], 0);
	const double lat = flt[0].dob_lat, lon = flt[0].dob_lon, ele = flt[0].dob_ele;
	const planet earth = planet_now();
	save_as(302, "good.sit");
	// The replay written as its save does: the aircraft's path below the program folder.
	const std::string full = veh[0].path;
	std::snprintf(veh[0].path, 500, "%s", full.substr(app_path.size()).c_str());
	ASSERT_EQ(PRF_sim_prefs(3, IO_WRITE, (folder / "good.smo").string()), 1);
	std::snprintf(veh[0].path, 500, "%s", full.c_str());
	const std::string good = bytes_of(folder / "good.sit"), replay = bytes_of(folder / "good.smo");
	ASSERT_EQ(good.size(), (size_t)PRF_GENERAL_SIZE + PRF_SNAP_SIZE);
	ASSERT_GT(replay.size(), (size_t)PRF_GENERAL_SIZE);
	fs::remove(folder / "good.smo");

	// Each constant beyond what a flight can take, in the file's planet group.
	struct Case {
		const char* what;
		size_t off;
		float value;
	} cases[] = {
	    {"a planet radius of 1 m", 6598, 1.0f},          {"a planet radius of 97 m", 6598, 97.0f},
	    {"a gravity constant of 1e22", 6610, 1.0e22f},    {"a sea level at -273.1 C", 6590, -273.1f},
	    {"a sea-level pressure of 1e8 Pa", 6586, 1.0e8f}, {"a sea-level density of 1e4", 6594, 1.0e4f},
	};
	int n = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::string bad = good;
		std::memcpy(&bad[c.off], &c.value, 4);
		// Through the menu, and as a peer's LSIT, in turn.
		fs::remove(folder / "good.sit");
		write(folder / "bad.sit", bad);
		alerts.clear();
		const bool by_peer = n++ % 2 == 1;
		if (!by_peer) {
			open_only_file(303);
		} else {
			char name[] = "bad.sit";
			NET_take_LSIT((unsigned char*)name, (int)sizeof name, 0, 0);
		}
		EXPECT_TRUE(alerts.empty()) << alerts[0];
		expect_planet(earth);
		// A peer's LSIT starts the flight from the situation's snapshot as the menu does.
		expect_parked_at(lat, lon, ele);

		// The good situation afterwards: its flight whole again.
		fs::remove(folder / "bad.sit");
		write(folder / "good.sit", good);
		flt[0].dob_x += 3000.0;
		flt[0].dob_y += 500.0;
		open_only_file(303);
		expect_planet(earth);
		expect_parked_at(lat, lon, ele);
	}

	// A replay holding a planet of one metre plays on this session's planet.
	{
		std::string bad = replay;
		const float one = 1.0f;
		std::memcpy(&bad[6598], &one, 4);
		fs::remove(folder / "good.sit");
		write(folder / "bad.smo", bad);
		open_only_file(306);
		expect_planet(earth);
		DS_frames(60, 0.05f);
		EXPECT_TRUE(std::isfinite(flt[0].dob_ele) && std::fabs(flt[0].dob_ele - ele) < 50.0) << flt[0].dob_ele;
		if (mnw.replay_mode) APPLICATION_handlemenu(1534);
		fs::remove(folder / "bad.smo");
	}

	// Preferences holding a planet of 97 m (one flipped bit of the Earth's radius) are refused
	// whole and set aside; the flight flies on this session's planet.
	{
		const std::string prefs = (fs::path(app_path) / "Resources" / "Preferences" / "planet test.prf").string();
		ASSERT_EQ(PRF_sim_record(1, IO_WRITE, prefs), 1);
		std::string bad = bytes_of(prefs);
		const float radius = 97.0f;
		std::memcpy(&bad[6598], &radius, 4);
		write(prefs, bad);
		alerts.clear();
		EXPECT_EQ(PRF_sim_prefs(1, IO_READ, prefs), 0);
		ASSERT_EQ(alerts.size(), 1u);
		EXPECT_NE(alerts[0].find("con.planet_rad"), std::string::npos) << alerts[0];
		expect_planet(earth);
		EXPECT_FALSE(fs::exists(prefs));
		fs::remove(fs::path(app_path) / "Resources" / "Preferences" / "planet test (damaged).prf");
	}
	DLG_SetFrameHook(nullptr);
	fs::remove_all(folder);
}

}  // namespace

TEST(PlanetConstants, NoFileBringsAPlanetTheFlightCannotFlyOn)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("planet");
	EXPECT_EQ(DS_run_test_copy(dir, "PlanetConstants.NoFileBringsAPlanetTheFlightCannotFlyOn"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
