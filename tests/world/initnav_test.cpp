// The whole database load: planet constants, the custom airport merge, the GPS index clamps,
// and the shipped Earth and Mars databases read in both planet settings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "world/INITNAV.h"
#include "world/REGION.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "render/hl_world_render.h"
#include "support/world_fixture.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"
#include "world/REGION.h"

class InitNavTest : public WorldTest {};

static std::string Airport(const char* id, const char* name, float lat)
{
	char row[200];
	snprintf(row, sizeof(row), "1 100 0 0 %s %s\n10 %.4f -117.0 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n", id,
	         name, lat);
	return row;
}

TEST_F(InitNavTest, PlanetConstants)
{
	set_planet_specs(1);
	EXPECT_EQ(env.planet, 1);
	EXPECT_FLOAT_EQ(con.planet_rad, 3396200.0f);
	EXPECT_FLOAT_EQ(con.planet_mu, 4.2845e13f);
	EXPECT_FLOAT_EQ(con.sl_T_cel, -60.0f);
	EXPECT_FLOAT_EQ(con.sl_P_pas, 920.0f);
	EXPECT_FLOAT_EQ(con.sl_r_met, 0.01505f);
	EXPECT_FLOAT_EQ(nav.baro_setting_HG, 0.3676f);
	EXPECT_FLOAT_EQ(con.planet_deg_mtrs, (float)(3396200.0 * 111120.0 / 6378145.0));
	EXPECT_NEAR(con.planet_deg_mtrs, 59168.57f, 0.01f);
	set_planet_specs(2);  // no constants for a third planet
	EXPECT_EQ(env.planet, 2);
	EXPECT_FLOAT_EQ(con.planet_rad, 3396200.0f);
	set_planet_specs(0);
	EXPECT_EQ(con.planet_deg_mtrs, 111120.0f);
	EXPECT_FLOAT_EQ(con.planet_mu, 3.986012e14f);
	EXPECT_FLOAT_EQ(con.sl_P_pas, 101325.0f);
	EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.92f);
}

TEST_F(InitNavTest, CustomAirportsMergeOverDefaults)
{
	Write("Resources/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + Airport("KDUP", "First dup", 31) +
	          Airport("KDUP", "Second dup", 32) + Airport("KEND", "End", 33) + "99\n");
	Write("Custom Scenery/A/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KXYZ", "From A", 40) + Airport("KNEW", "New one", 41) +
	          Airport("KNEW", "New twice", 42) + Airport("XXXX", "Deleted", 43) + "99\n");
	Write("Custom Scenery/B/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KXYZ", "From B", 50) + Airport("KDUP", "Dup from B", 51) + "99\n");
	Write("Custom Scenery/C/Mars nav data/apt.dat", "I\n715 v\n" + Airport("MMMM", "Mars only", 1) + "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	NAV_merge_custom_airports();

	std::vector<std::string> names;
	for (auto& a : vec_apt) names.push_back(a.apt_name);
	std::vector<std::string> expected = {"From A", "Dup from B", "Second dup", "End", "New one", "New twice"};
	EXPECT_EQ(names, expected);
	for (int a = 0; a < (int)vec_apt.size(); a++) {
		int first = a;
		for (int b = 0; b < a; b++)
			if (strcmp(vec_apt[b].apt_id, vec_apt[a].apt_id) == 0) { first = b; break; }
		EXPECT_EQ(apt_hash.at(APT_key(vec_apt[a].apt_id)), first) << vec_apt[a].apt_id;
	}
	EXPECT_EQ(g_path[0], cus_path + "A:");
	EXPECT_EQ(wrk_path, cus_path);
}

// One package with an airport without runways is left out with its notice; the packages
// around it merge as they would without it.
TEST_F(InitNavTest, ABrokenPackageIsLeftOutAndTheOthersMerge)
{
	Write("Resources/Earth nav data/apt.dat", "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + "99\n");
	Write("Custom Scenery/A/Earth nav data/apt.dat", "I\n715 v\n" + Airport("KXYZ", "From A", 40) + "99\n");
	Write("Custom Scenery/B/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KBAD", "Before", 50) + "1 100 0 0 KNOR No runway\n99\n");
	Write("Custom Scenery/C/Earth nav data/apt.dat", "I\n715 v\n" + Airport("KNEW", "From C", 60) + "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	g_alert_count = 0;
	NAV_merge_custom_airports();
	EXPECT_EQ(g_alert_count, 1);
	EXPECT_EQ(g_last_alert.type, 16);
	EXPECT_NE(g_last_alert.lines[1].find("B/Earth nav data/apt.dat"), std::string::npos) << g_last_alert.lines[1];
	std::vector<std::string> names;
	for (auto& a : vec_apt) names.push_back(a.apt_name);
	EXPECT_EQ(names, (std::vector<std::string>{"From A", "From C"}));
	EXPECT_EQ(apt_hash.count(APT_key("KBAD")), 0u);
	EXPECT_EQ(apt_hash.at(APT_key("KNEW")), 1);
}

TEST_F(InitNavTest, GpsIndicesStayInsideTheLists)
{
	vec_fix.assign(300, zero_fix);
	vec_apt.assign(10, zero_apt);
	vec_nav.clear();
	nav.gps_type = 11;
	nav.gps_use_index = 5000;
	nav.gps_fix_index = 5000;
	nav.gps_apt_index = -4;
	nav.gps_vor_index = 3;
	nav.gps_ndb_index = -1;
	NAV_clamp_gps_indices();
	EXPECT_EQ(nav.gps_fix_index, 299);
	EXPECT_EQ(nav.gps_use_index, 299);
	EXPECT_EQ(nav.gps_apt_index, 0);
	EXPECT_EQ(nav.gps_vor_index, -1);  // empty list
	EXPECT_EQ(nav.gps_ndb_index, 0);   // negative raised first
}

// The shipped databases under kit/, in both planet settings, through the whole load.
TEST_F(InitNavTest, ShippedDatabasesLoadOnBothPlanets)
{
	HL_set_paths(std::string(VL_SOURCE_DIR) + "/kit/");
	THREAD_InitCount(2);
	for (int planet : {0, 1, 0}) {
		set_planet_specs(planet);
		read_planet_nav();
		ASSERT_FALSE(vec_apt.empty());
		const char* start = planet == 0 ? "KSBD" : "MAR1";
		auto hit = apt_hash.find(APT_key(start));
		ASSERT_NE(hit, apt_hash.end()) << start;
		EXPECT_STREQ(vec_apt[hit->second].apt_id, start);
		EXPECT_FALSE(vec_fix.empty());
		EXPECT_FALSE(vec_awy.empty());
		for (const vec_apt_struct& a : vec_apt) {
			EXPECT_FALSE(a.rwy.empty()) << a.apt_id;
			EXPECT_FALSE(a.sta.empty()) << a.apt_id;
			// The runway starts stand 200 ft in from the ends of the first runway, measured
			// with this planet's degree: a wrong degree length puts them mid-runway.
			for (const vec_sta_struct& s : a.sta) {
				if (a.rwy.empty() || s.sta_name.compare(0, 7, "Runway ") != 0) continue;
				const vec_rwy_struct& r = a.rwy[0];
				double north = (s.lat - r.lat) * con.planet_deg_mtrs;
				double east = (s.lon - r.lon) * con.planet_deg_mtrs * cos(r.lat * M_PI / 180.0);
				EXPECT_NEAR(sqrt(north * north + east * east), r.len / 2.0 - 200.0 * 0.3048, 5.0)
				    << a.apt_id << " " << s.sta_name;
			}
		}
		if (planet == 0) {
			EXPECT_EQ(vec_nav[0].nav_name, "USS Enterprise");
			const vec_apt_struct& edw = vec_apt[apt_hash.at(APT_key("KEDW"))];
			EXPECT_GE(edw.rwy.size(), 7u);
			int ils = 0, vor = 0, ndb = 0, markers = 0;
			for (auto& n : vec_nav) {
				ils += n.type == 4;
				vor += n.type == 3;
				ndb += n.type == 2;
				markers += n.type >= 7 && n.type <= 9;
			}
			EXPECT_GT(ils, 10);
			EXPECT_GT(vor, 15);
			EXPECT_GT(ndb, 3);
			EXPECT_GT(markers, 10);
			EXPECT_EQ(g_alert_count, 0);
		} else {
			EXPECT_NE(vec_nav[0].nav_name, "USS Enterprise");
			EXPECT_EQ(apt_hash.count(APT_key("KSBD")), 0u);
		}
	}
	THREAD_Cleanup();
}

// A second listing with fewer folders leaves nothing of the first behind its count.
// A fatal alert of the airport reader leaves the load while the navaid reader may still run
// on its worker: the navaid list is complete when the alert arrives, and the pool takes the
// next load as usual.
TEST_F(InitNavTest, FatalAirportAlertLeavesNoReaderRunning)
{
	namespace fs = std::filesystem;
	const fs::path kit = fs::path(VL_SOURCE_DIR) / "kit" / "Resources" / "Earth nav data";
	const fs::path root = fs::temp_directory_path() / ("vl_initnav_fatal_" + std::to_string(::getpid()));
	const fs::path data = root / "Resources" / "Earth nav data";
	fs::create_directories(data);
	for (const char* f : {"nav.dat", "fix.dat", "awy.dat"}) fs::copy_file(kit / f, data / f);
	HL_set_paths(root.string() + "/");
	THREAD_InitCount(2);
	set_planet_specs(0);
	for (int round = 0; round < 2; round++) {
		EXPECT_THROW(read_planet_nav(), WorldFatal) << "round " << round;
		EXPECT_EQ(g_last_alert.lines[0], "I am unable to access the airport data file!");
		ASSERT_GT(vec_nav.size(), 6u);
		EXPECT_EQ(nav_hash.size(), vec_nav.size());
		EXPECT_FALSE(vec_fix.empty());
		EXPECT_FALSE(vec_awy.empty());
	}
	THREAD_Cleanup();
	std::error_code ec;
	fs::remove_all(root, ec);
}

// Without custom scenery the airports the file itself names "XXXX" still go, and only they
// (an id that merely begins so stays); the index then maps every id to its first airport.
TEST_F(InitNavTest, AirportsNamedXXXXGoAlsoWithoutCustomScenery)
{
	Write("Resources/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + Airport("XXXX", "Gone", 31) +
	          Airport("XXXXA", "Longer id", 32) + Airport("KEND", "End", 33) + Airport("XXXX", "Gone too", 34) +
	          "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	NAV_merge_custom_airports();
	std::vector<std::string> names;
	for (auto& a : vec_apt) names.push_back(a.apt_name);
	std::vector<std::string> expected = {"Default XYZ", "Longer id", "End"};
	EXPECT_EQ(names, expected);
	EXPECT_EQ(apt_hash.at(APT_key("XXXXA")), 1);
	EXPECT_EQ(apt_hash.at(APT_key("KEND")), 2);

	// A file without such an id keeps every airport in its place.
	Write("Resources/Earth nav data/apt.dat",
	      "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + Airport("KEND", "End", 33) + "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	NAV_merge_custom_airports();
	ASSERT_EQ(vec_apt.size(), 2u);
	EXPECT_EQ(vec_apt[1].apt_name, "End");
}

TEST_F(InitNavTest, CustomFolderListingClearsEntriesPastItsCount)
{
	Write("Resources/Earth nav data/apt.dat", "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + "99\n");
	for (const char* d : {"A", "B", "C"}) Write(std::string("Custom Scenery/") + d + "/readme.txt", "x");
	ASSERT_EQ(IO_apt(0, ""), 1);
	NAV_merge_custom_airports();
	ASSERT_EQ(g_path[2], cus_path + "C:");
	std::filesystem::remove_all(root_ + "Custom Scenery/B");
	std::filesystem::remove_all(root_ + "Custom Scenery/C");
	NAV_merge_custom_airports();
	EXPECT_EQ(g_path[0], cus_path + "A:");
	for (int d = 1; d < 1000; d++) {
		EXPECT_TRUE(g_path[d].empty()) << d << " " << g_path[d];
		EXPECT_TRUE(g_file[d].empty()) << d;
		EXPECT_EQ(g_file_type[d], 0) << d;
	}
}

// The later steps of the load, recorded here: the rendering set-up through the hook the
// simulator sets, the start airport through a strong definition in place of the world's own.
// The load calls them in its order, after the lists are complete.
static std::vector<std::string> g_steps;

static void record_rendering(int mode)
{
	g_steps.push_back("rendering " + std::to_string(mode) + " airports " + std::to_string(vec_apt.size()));
}

void get_basic_specs_with_apt_ID()
{
	g_steps.push_back("start airport");
}

static void record_tile(float lat, float lon)
{
	g_steps.push_back("tile " + std::to_string(lat) + " " + std::to_string(lon));
}

TEST_F(InitNavTest, LaterStepsRunInOrderThroughTheirOwnersDefinitions)
{
	Write("Resources/Earth nav data/apt.dat", "I\n715 v\n" + Airport("KXYZ", "Default XYZ", 30) + "99\n");
	THREAD_InitCount(2);
	g_steps.clear();
	// The region load shows itself through its rendering step (mode 4, with the ground seen).
	ren.ground_is_vis = 1;
	REGION_render_setup = record_rendering;
	read_planet_nav();
	ren.ground_is_vis = 0;
	std::vector<std::string> sim = {"rendering 3 airports 1", "start airport", "rendering 4 airports 1"};
	EXPECT_EQ(g_steps, sim);

	// Terraforge loads the tile half a degree inside the region corner instead.
	app_kind = APP_TERRAFORGE;
	env.lat_sou = 34.0f;
	env.lon_wes = -118.0f;
	NAV_editor_load_tile = record_tile;
	g_steps.clear();
	read_planet_nav();
	NAV_editor_load_tile = nullptr;
	REGION_render_setup = nullptr;
	std::vector<std::string> editor = {"tile " + std::to_string(34.5f) + " " + std::to_string(-117.5f)};
	EXPECT_EQ(g_steps, editor);
	THREAD_Cleanup();
}
