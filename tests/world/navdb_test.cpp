// Fix, airway and navaid files: reading every version, the simulator's conversions, the ship
// navaids, and the navaid writer's order and layout.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"
#include "tests/support/full_disk.h"

class NavDbTest : public WorldTest {};

TEST_F(NavDbTest, FixesReadNamesWholeAndCut)
{
	Write("Resources/Earth nav data/fix.dat",
	      "I\n6001 Version\n 34.5 -117.25 SADDE\r\n\r\n-5.0 10 AB CD \r\n1.0 2.0 TOOLONGNAME\r\n3 4 LAST");
	ASSERT_EQ(IO_fix(0), 1);
	ASSERT_EQ(vec_fix.size(), 4u);
	EXPECT_FLOAT_EQ(vec_fix[0].lat, 34.5f);
	EXPECT_FLOAT_EQ(vec_fix[0].lon, -117.25f);
	EXPECT_STREQ(vec_fix[0].fix_name, "SADDE");
	EXPECT_STREQ(vec_fix[1].fix_name, "AB CD");  // blanks kept, cut to five characters
	EXPECT_STREQ(vec_fix[2].fix_name, "TOOLO");
	EXPECT_STREQ(vec_fix[3].fix_name, "LAST");   // no line end, no end marker
	EXPECT_EQ(vec_fix[3].inreg, 0);

	EXPECT_EQ(IO_fix(1), 1);
	EXPECT_EQ(vec_fix.size(), 4u);

	Write("Resources/Earth nav data/fix.dat", "I\n600 Version\n99\n");
	EXPECT_EQ(IO_fix(0), 1);
	EXPECT_TRUE(vec_fix.empty());
	Write("Resources/Earth nav data/fix.dat", "I\n640 Version\n1 2 X\n99\n");
	EXPECT_EQ(IO_fix(0), 0);
	EXPECT_TRUE(vec_fix.empty());
}

TEST_F(NavDbTest, AirwaysKeepTheirWholeName)
{
	Write("Resources/Earth nav data/awy.dat",
	      "I\n640 Version\nLAX 33.93 -118.43 SLI 33.78 -118.05 2 180 450 J9-J146 alt\n"
	      "A 1 2 B 3 4 1 0 0 V1\n99\n");
	ASSERT_EQ(IO_awy(0), 1);
	ASSERT_EQ(vec_awy.size(), 2u);
	EXPECT_FLOAT_EQ(vec_awy[0].lat[1], 33.78f);
	EXPECT_FLOAT_EQ(vec_awy[0].lon[1], -118.05f);
	EXPECT_EQ(vec_awy[0].lohi, 2);
	EXPECT_EQ(vec_awy[0].awy_name, "J9-J146 alt");
	EXPECT_EQ(vec_awy[1].awy_name, "V1");
	EXPECT_EQ(IO_awy(3), 1);
	EXPECT_EQ(vec_awy.size(), 2u);
	env.planet = 1;  // Mars has no airway file here
	EXPECT_EQ(IO_awy(0), 0);
	EXPECT_TRUE(vec_awy.empty());
}

static const char* kNav740 =
    "I\n740 Kept navaid text\n"
    "3  34.0 -117.0  150.0  11220   50  -10.00 PDZTOOLONG Paradise VOR  \n"
    "\n"
    "6  34.1 -117.1  100.0  10935   10 300072.00 ISBD KSBD 06 GS\r\n"
    "7  34.2 -117.2  100.0  7500     0  725.00 ---- OM\r"
    "2  34.3 -117.3  100.0    378   25  360.00 CPM\n"
    "99\n";

TEST_F(NavDbTest, SimulatorConvertsAndPutsShipsFirstOnEarth)
{
	Write("Resources/Earth nav data/nav.dat", kNav740);
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(vec_nav.size(), 10u);
	EXPECT_EQ(vec_nav[0].nav_name, "USS Enterprise");
	EXPECT_EQ(vec_nav[5].frq, 10810);
	EXPECT_STREQ(vec_nav[5].nav_id, "----");
	const vec_nav_struct& vor = vec_nav[6];
	EXPECT_STREQ(vor.nav_id, "PDZT");
	EXPECT_EQ(vor.nav_name, "Paradise VOR  ");
	EXPECT_FLOAT_EQ(vor.psi_true, 350.0f);
	EXPECT_FLOAT_EQ(vor.h, 150.0f * 0.3048f);
	EXPECT_FLOAT_EQ(vor.sqr_range_deg, 2.34375f);
	EXPECT_FLOAT_EQ(vec_nav[7].psi_true, 300072.0f);  // glide slopes keep the packed value
	EXPECT_EQ(vec_nav[8].frq, 0);                     // markers hash under 0
	EXPECT_FLOAT_EQ(vec_nav[8].psi_true, 5.0f);
	EXPECT_FLOAT_EQ(vec_nav[9].psi_true, 360.0f);
	EXPECT_EQ(vec_nav[9].nav_name, "");
	EXPECT_EQ(nav_wrl, 9);
	EXPECT_EQ(nav_hash.count(10800), 3u);
	EXPECT_EQ(nav_hash.count(0), 1u);
	EXPECT_EQ(nav_hash.find(11220)->second, 6);
	EXPECT_EQ(copyright_nav, "Kept navaid text");
}

TEST_F(NavDbTest, MissingFileKeepsShipsOnEarthAndNothingOnMars)
{
	EXPECT_EQ(IO_nav(0), 0);
	EXPECT_EQ(vec_nav.size(), 6u);
	EXPECT_EQ(nav_hash.count(10810), 3u);
	env.planet = 1;
	Write("Resources/Mars nav data/nav.dat", "I\n740 v\n99\n");
	EXPECT_EQ(IO_nav(0), 1);
	EXPECT_TRUE(vec_nav.empty());
	EXPECT_EQ(IO_nav(4), 1);
}

TEST_F(NavDbTest, Version600HasNoRange)
{
	Write("Resources/Earth nav data/nav.dat", "I\n600 v\n3 34 -117 100 11220 15 PDZ PARADISE\n99\n");
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(vec_nav.size(), 7u);
	EXPECT_FLOAT_EQ(vec_nav[6].sqr_range_deg, 0.0f);
	EXPECT_FLOAT_EQ(vec_nav[6].psi_true, 15.0f);
	EXPECT_EQ(vec_nav[6].nav_name, "PARADISE");
}

// A reload fills the records of the load before: nothing of an earlier record may stay behind,
// neither a field the new row leaves out nor a mark the region set, and the list and the
// frequency index hold the new rows only.
TEST_F(NavDbTest, ReloadKeepsNothingOfTheEarlierRecords)
{
	Write("Resources/Earth nav data/nav.dat", kNav740);
	ASSERT_EQ(IO_nav(0), 1);
	for (vec_nav_struct& nv : vec_nav) nv.inreg = 1;
	Write("Resources/Earth nav data/nav.dat",
	      "I\n600 v\n2 35 -118 10 256 20 XY A RATHER LONG BEACON NAME HERE\n99\n");
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(vec_nav.size(), 7u);
	EXPECT_EQ(vec_nav[0].nav_name, "USS Enterprise");
	EXPECT_EQ(vec_nav[0].inreg, 0);
	const vec_nav_struct& ndb = vec_nav[6];
	EXPECT_EQ(ndb.type, 2);
	EXPECT_EQ(ndb.frq, 256);
	EXPECT_FLOAT_EQ(ndb.sqr_range_deg, 0.0f);  // no range field in this version
	EXPECT_FLOAT_EQ(ndb.psi_true, 20.0f);
	EXPECT_STREQ(ndb.nav_id, "XY");
	EXPECT_EQ(ndb.nav_name, "A RATHER LONG BEACON NAME HERE");
	EXPECT_EQ(ndb.inreg, 0);
	EXPECT_EQ(nav_wrl, 6);
	EXPECT_EQ(nav_hash.size(), 7u);
	EXPECT_EQ(nav_hash.count(11220), 0u);
	EXPECT_EQ(nav_hash.find(256)->second, 6);

	// Back to the longer file: the names that were longer than the room left behind read whole.
	Write("Resources/Earth nav data/nav.dat", kNav740);
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(vec_nav.size(), 10u);
	EXPECT_EQ(vec_nav[6].nav_name, "Paradise VOR  ");
	EXPECT_EQ(vec_nav[9].nav_name, "");
	EXPECT_EQ(nav_hash.size(), 10u);
}

TEST_F(NavDbTest, EditorReadsFileUnitsAndWritesSortedRows)
{
	app_kind = APP_TERRAFORGE;
	Write("Resources/Earth nav data/nav.dat",
	      "I\n740 Kept\n"
	      "3 34.0 -117.0 150 11220 12.25 15 PDZ ZULU\n"
	      "3 34.0 -117.0 150 11220 50 15 ABC ALPHA\n"
	      "13 34.0 -117.0 150 11220 50 15 XX NOT WRITTEN\n"
	      "2 34.0 -117.0 150 378 25 0 CPM COMPTON\n"
	      "7 34.2 -117.2 100 7500 0 90 ---- OM\n"
	      "99\n");
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(vec_nav.size(), 5u);  // no ship navaids in the editor
	EXPECT_FLOAT_EQ(vec_nav[0].sqr_range_deg, 12.25f);
	EXPECT_FLOAT_EQ(vec_nav[0].h, 150.0f);
	EXPECT_EQ(vec_nav[4].frq, 7500);
	ASSERT_EQ(IO_nav(1), 1);
	EXPECT_EQ(Read("Resources/Earth nav data/nav.dat"),
	          "I\n740 Kept\n"
	          "2   34.000000  -117.000000    150.0      378    25    0.00  CPM COMPTON\n"
	          "3   34.000000  -117.000000    150.0    11220    50   15.00  ABC ALPHA\n"
	          "3   34.000000  -117.000000    150.0    11220    12   15.00  PDZ ZULU\n"
	          "7   34.200001  -117.199997    100.0     7500     0   90.00 ---- OM\n"
	          "99\n");
}

// Damaged files: every reader either reads something or refuses the file with its alert, and
// never reads outside the file (run under the sanitizers to see it).
TEST_F(NavDbTest, DamagedFilesAreReadWithinTheirBounds)
{
	const std::string good[4][2] = {
	    {"Resources/Earth nav data/apt.dat",
	     "I\n715 v\n1 100 1 0 KAAA Name\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n15 34 -117 9 R\n"
	     "14 34 -117 50 1 T\n18 34 -117 1 B\n19 34 -117 1 W\n54 12000 Twr\n99\n"},
	    {"Resources/Earth nav data/nav.dat", "I\n740 v\n3 34.0 -117.0 150 11220 50 15 PDZ PARADISE\n99\n"},
	    {"Resources/Earth nav data/fix.dat", "I\n600 v\n34.5 -117.25 SADDE\n99\n"},
	    {"Resources/Earth nav data/awy.dat", "I\n640 v\nA 1 2 B 3 4 1 0 0 V1\n99\n"},
	};
	std::mt19937 rng(11);
	for (int round = 0; round < 300; round++) {
		for (int f = 0; f < 4; f++) {
			std::string text = good[f][1];
			int cut = (int)(rng() % (text.size() + 1));
			if (round % 3 == 0) text = text.substr(0, cut);  // truncated anywhere
			for (int k = 0; k < 4 && round % 3 != 0; k++)    // a few bytes replaced
				text[rng() % text.size()] = "\0\r\n 9-+.xA"[rng() % 10];
			Write(good[f][0], text);
		}
		int apt_read = 0;
		try {
			apt_read = IO_apt(0, "");
		} catch (const WorldFatal&) {
		}
		IO_nav(0);
		IO_fix(0);
		IO_awy(0);
		for (const vec_fix_struct& fx : vec_fix) EXPECT_LT(strlen(fx.fix_name), sizeof(fx.fix_name));
		for (const vec_nav_struct& nv : vec_nav) EXPECT_LT(strlen(nv.nav_id), sizeof(nv.nav_id));
		for (const vec_apt_struct& a : vec_apt) {
			EXPECT_LT(strlen(a.apt_id), sizeof(a.apt_id));
			if (apt_read) { EXPECT_FALSE(a.rwy.empty()); }  // a complete read leaves no runway-less airport
		}
	}
}

// The airport and navaid writers on a full disk, onto a device and into a folder that does not
// exist: each returns 0 after the file layer's notice naming the file.
TEST_F(NavDbTest, WritersReportAFailedWrite)
{
	if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device on this system";
	app_kind = APP_TERRAFORGE;
	Write("Resources/Earth nav data/nav.dat", "I\n740 Kept\n3 34.0 -117.0 150 11220 50 15 PDZ Paradise\n99\n");
	Write("Resources/Earth nav data/apt.dat",
	      "I\n715 v\n1 100 1 0 KAAA Name\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(IO_apt(0, ""), 1);
	struct Case {
		const char* what;
		std::function<int()> write;
	};
	const std::string nav_file = root_ + "Resources/Earth nav data/nav.dat";
	const Case cases[] = {
	    {"airports on a full disk", [&] { return vl_test::with_disk_full_at(16, [&] { return IO_apt(1, root_ + "apt2.dat"); }); }},
	    {"navaids on a full disk", [] { return vl_test::with_disk_full_at(16, [] { return IO_nav(1); }); }},
	    {"airports to a device", [] { return IO_apt(1, "/dev/full"); }},
	    {"navaids to a device", [&] {
		     std::filesystem::remove(nav_file);
		     std::filesystem::create_symlink("/dev/full", nav_file);
		     return IO_nav(1);
	     }},
	    {"airports into a missing folder", [&] { return IO_apt(1, root_ + "Nowhere:apt.dat"); }},
	    {"navaids into a missing folder", [&] {
		     std::filesystem::remove(nav_file);
		     std::filesystem::remove_all(root_ + "Resources/Earth nav data");
		     return IO_nav(1);
	     }},
	};
	for (const Case& c : cases) {
		g_alert_count = 0;
		g_last_alert = WorldAlert{};
		EXPECT_EQ(c.write(), 0) << c.what;
		EXPECT_EQ(g_alert_count, 1) << c.what;
		EXPECT_EQ(g_last_alert.type, 16) << c.what;
		EXPECT_EQ(g_last_alert.lines[0], "I could not save this file:") << c.what;
	}
}
