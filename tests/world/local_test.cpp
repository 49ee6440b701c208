// The local airport and navaid lists with their menus, the finishing task's objects, and the
// custom object list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "support/region_support.h"
#include "world/INITNAV.h"
#include "world/INITNAV_finish.h"
#include "world/INITNAV_local.h"
#include "world/INITNAV_obs.h"
#include "world/OBJ_BUILD.h"
#include "world/RWY_OBJ.h"

// The object builder, as the custom object list calls it: names and packages in call order.
static std::vector<std::string> g_built;

int build_obs(float, float, float, float, std::string name, int kind, int mode)
{
	// The scene path is read at the moment of the call, so each entry shows which package was in
	// force while that object was built.
	g_built.push_back(name + "|" + std::to_string(kind) + "|" + std::to_string(mode) + "|" +
	                  stl.custom_scene_path);
	return 0;
}

namespace {

// Shared ground for these tests: a region whose south-west corner is 34, -118. The tests take 36
// north and -115 east as its far edges, so it spans two by three one-degree tiles.
class LocalLists : public RegionTest {
protected:
	void SetUp() override
	{
		RegionTest::SetUp();
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		// The six ship navaids lead the list in the simulator.
		for (int k = 0; k < 6; k++) AddNav(4, 0.0f, 0.0f, "ship");
	}
	static void AddNav(int type, float lat, float lon, const char* name)
	{
		// Starting from zero_nav keeps every field that is not set here at its default. Because of
		// the ships, the first navaid a test adds has index 6 in vec_nav.
		vec_nav_struct n = zero_nav;
		n.type = type;
		n.lat = lat;
		n.lon = lon;
		n.nav_name = name;
		vec_nav.push_back(n);
	}
};

TEST_F(LocalLists, BoxEdgesBelongToTheRegion)
{
	AddNav(3, 36.0f, -116.5f, "North edge VOR");
	AddNav(2, 35.0f, -115.0f, "East edge NDB");
	AddNav(3, 36.01f, -116.5f, "Outside VOR");
	AddAirport("KIN", 1, 100.0f, "09", 35.0f, -117.0f, 90.0f, 1000.0f, 30.0f);
	// KOUT's first runway lies 0.1 degree south of the region. The runway added below, copied from
	// KIN, is inside, yet the airport must stay out: the first runway decides.
	AddAirport("KOUT", 1, 100.0f, "09", 33.9f, -117.0f, 90.0f, 1000.0f, 30.0f);
	vec_apt[1].rwy.push_back(vec_apt[0].rwy[0]);  // a second runway inside does not count
	// Both ends lie outside the box although the straight line between them crosses it, at about
	// 34.6 north on -117. The airway is still expected to be out of the region.
	vec_awy_struct crossing{};
	crossing.lat[0] = 33.0f;
	crossing.lon[0] = -119.0f;
	crossing.lat[1] = 37.0f;
	crossing.lon[1] = -114.0f;
	vec_awy.push_back(crossing);
	MP_make_airports_and_menus(1);
	// The lcl_max values are the last used index and not a count: 0 means one entry, and an empty
	// list gives -1.
	EXPECT_EQ(vor_lcl_max, 0);
	EXPECT_EQ(vec_nav[(size_t)vor_lcl_to_wrl[0]].nav_name, "North edge VOR");
	EXPECT_EQ(ndb_lcl_max, 0);
	EXPECT_EQ(MENU_item_name(12, 0), "North edge VOR");
	EXPECT_EQ(MENU_item_name(13, 0), "East edge NDB");
	// An item code is the menu number times 300 plus the item number: 13 * 300 + 0 = 3900, and
	// below 11 * 300 + 0 = 3300.
	EXPECT_EQ(mnw.item_code[13][0], 3900);
	EXPECT_EQ(apt_lcl_max, 0);
	EXPECT_EQ(vec_apt[1].inreg, 0);
	EXPECT_EQ(vec_awy[0].inreg, 0);
	EXPECT_EQ(MENU_item_name(7, 0), "Field KIN");
	EXPECT_EQ(mnw.item_code[11][0], 3300);
}

TEST_F(LocalLists, ThreeHundredAirportsAtMost)
{
	for (int k = 0; k < 301; k++) AddAirport("KA", 1, 0.0f, "09", 34.5f, -117.5f, 90.0f, 1000.0f, 30.0f);
	MP_make_airports_and_menus(1);
	EXPECT_EQ(apt_lcl_max, 299);
	// The 301st airport is still marked as in the region. It only gets no place in the local list
	// and no runway geometry, hence 300 entries there.
	EXPECT_EQ(vec_apt[300].inreg, 1);
	EXPECT_EQ(vec_rwy_geo.size(), 300u);
	EXPECT_EQ(vec_apt[299].rwy[0].geo_ind, 299);
	EXPECT_FALSE(MENU_item_name(7, 299).empty());
	EXPECT_FLOAT_EQ(msc.radio_busy_fac, (300.0f + 300 * 1000.0f) / 200000.0f > 1.0f ? 1.0f : 0.0f);
}

// The airport items of the Location menus: a name that fits stands whole; a longer one is cut
// within the 25 characters a menu column holds and ends in "..." so that it does not read as
// a whole name.
TEST_F(LocalLists, AirportItemsShowWhereALongNameWasCut)
{
	const struct {
		const char* name;
		const char* item;
	} cases[] = {
	    {"Chino", "Chino"},
	    {"Jack Northrop Field Hawth", "Jack Northrop Field Hawth"},  // 25: whole
	    {"Jack Northrop Field Hawthorne Muni", "Jack Northrop Field Ha..."},
	    {"Ontario International Airport", "Ontario International..."},  // no blank before the mark
	};
	for (const auto& c : cases) AddAirport("KA", 1, 0.0f, "09", 34.5f, -117.5f, 90.0f, 1000.0f, 30.0f);
	// The name is replaced after AddAirport, which gives each airport a name of the form "Field
	// KA". All of them are in the region, so the item number equals the index in vec_apt.
	for (size_t k = 0; k < std::size(cases); k++) vec_apt[k].apt_name = cases[k].name;
	MP_make_airports_and_menus(1);
	for (size_t k = 0; k < std::size(cases); k++)
		for (int m = 7; m <= 11; m++) {
			EXPECT_EQ(MENU_item_name(m, (int)k), cases[k].item) << "menu " << m;
			EXPECT_LE(MENU_item_name(m, (int)k).size(), 25u);
		}
}

TEST_F(LocalLists, RunwayItemsKeepTheirRecordNumbers)
{
	AddAirport("KAB", 1, 100.0f, "09", 34.5f, -117.5f, 90.0f, 1000.0f, 30.0f);
	vec_rwy_struct r = vec_apt[0].rwy[0];
	// Exactly three characters are copied, without a terminator. The records become 0 "09", 1
	// "xxx", 2 "18x" and 3 "H1x", all 1000 m long.
	memcpy(r.num_str, "xxx", 3);
	vec_apt[0].rwy.push_back(r);
	memcpy(r.num_str, "18x", 3);
	vec_apt[0].rwy.push_back(r);
	memcpy(r.num_str, "H1x", 3);
	vec_apt[0].rwy.push_back(r);
	vec_apt[0].sta.push_back({34.5f, -117.5f, 90.0f, "Ramp one"});
	MP_make_airports_and_menus(1);
	// Each listed airport has one menu in each of three blocks, starting at 320, 620 and 920. The
	// blocks lie 300 apart, which is just the room for the 300 airports of the limit.
	for (int base : {320, 620, 920}) {
		// A record k owns items 2k and 2k + 1, one for each runway end. Record 1 is "xxx" and
		// leaves items 2 and 3 blank rather than closing the gap, so record 2 keeps 4 and 5 and
		// the pad starts at 6.
		for (int item : {0, 1, 4, 5}) EXPECT_EQ(MENU_item_name(base, item).substr(0, 4), "RWY ") << item;
		EXPECT_TRUE(MENU_item_name(base, 2).empty());
		EXPECT_TRUE(MENU_item_name(base, 3).empty());
		EXPECT_NE(MENU_item_name(base, 0), MENU_item_name(base, 1));
		EXPECT_EQ(MENU_item_name(base, 6).substr(0, 4), "PAD ");
		EXPECT_EQ(mnw.item_code[base][5], base * 300 + 5);
	}
	EXPECT_EQ(MENU_item_name(20, 0), "Ramp one");
	EXPECT_EQ(mnw.menu_prnt[320], 9);  // hangs from menu 9
	EXPECT_EQ(vec_apt[0].rwy[2].geo_ind, 2);
	// One airport plus 3000 m of runway, over 200000. The four records would add up to 4000 m, so
	// one of them is left out of the sum.
	EXPECT_FLOAT_EQ(msc.radio_busy_fac, (1.0f + 3000.0f) / 200000.0f);
}

TEST_F(LocalLists, AFewerRegionLeavesNoStaleItems)
{
	for (int k = 0; k < 3; k++) AddAirport("KA", 1, 0.0f, "09", 34.5f, -117.5f, 90.0f, 1000.0f, 30.0f);
	AddNav(3, 34.5f, -117.0f, "VOR a");
	AddNav(3, 34.6f, -117.0f, "VOR b");
	MP_make_airports_and_menus(1);
	EXPECT_FALSE(MENU_item_name(7, 2).empty());
	vec_apt.resize(1);
	// Seven records are the six ships and "VOR a", so the second item of the VOR menu has to
	// disappear.
	vec_nav.resize(7);
	MP_make_airports_and_menus(1);
	EXPECT_EQ(apt_lcl_max, 0);
	for (int m = 7; m <= 11; m++) EXPECT_TRUE(MENU_item_name(m, 2).empty()) << m;
	EXPECT_TRUE(MENU_item_name(12, 1).empty());
	EXPECT_TRUE(MENU_item_name(320 + 2, 0).empty());
	// The runway menu of an airport that is gone is also unhooked: no parent, and its position set
	// to the off-screen mark.
	EXPECT_EQ(mnw.menu_prnt[320 + 2], -1);
	EXPECT_EQ(mnw.menux1[320 + 2], -9999.0f);
	vec_apt.clear();
	vec_nav.resize(6);
	MP_make_airports_and_menus(1);
	EXPECT_EQ(apt_lcl_max, -1);
	EXPECT_EQ(msc.radio_busy_fac, 0.0f);
	EXPECT_TRUE(MENU_item_name(7, 0).empty());
}

int Count(const char* name)
{
	int n = 0;
	// The comparison gives 0 or 1, which is added up. Only a whole match counts.
	for (const auto& o : obs_lis) n += o.basic_path == name;
	return n;
}

TEST_F(LocalLists, FinishingPlacesHangarsTowersAndNavaidObjects)
{
	LoadAt(34.0f, -118.0f);
	AddAirport("KBIG", 1, 0.0f, "36", 34.5f, -117.5f, 0.0f, 8000.0f, 150.0f);
	vec_apt[0].def_bld = 1;
	vec_apt[0].twr_vis = 1;
	vec_apt[0].twr_lat = 34.51f;
	vec_apt[0].twr_lon = -117.49f;
	vec_apt[0].twr_hgt = 30.0f;
	AddAirport("KNIL", 1, 0.0f, "09", 35.5f, -116.5f, 90.0f, 500.0f, 10.0f);
	vec_apt[1].twr_vis = 1;  // no tower position given
	for (int type : {7, 8, 9, 12, 2, 3, 4, 6}) AddNav(type, 34.7f, -117.2f, "n");
	// A navaid on the northern edge belongs to the local lists, as the first test shows, but must
	// get no object.
	AddNav(3, 36.0f, -117.0f, "edge");
	MP_make_airports_and_menus(1);
	obs_lis.clear();
	MP_finish_planet(1);
	// This stops the test when there are no hangars, since obs_lis[0] is read below. Only KBIG
	// asks for them through def_bld.
	ASSERT_EQ(Count("hangar"), 4);
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 34.5, -117.5, 0.0);
	// across 4.2 x 150 = 630 m, along 0.35 x 8000 = 2800 m, hangars 45 m apart.
	EXPECT_NEAR(obs_lis[0].x_cent, x + 630.0, 0.5);
	// With heading 0 the distance across goes into x and the distance along into z, so the first
	// hangar stands at z + 2755.
	EXPECT_NEAR(obs_lis[0].z_cent, z + 2800.0 - 45.0, 0.5);
	EXPECT_EQ(obs_lis[0].typ, 94);
	EXPECT_EQ(Count("Field KBIG"), 1);
	EXPECT_EQ(Count("Field KNIL"), 0);
	EXPECT_EQ(Count("NAVAID: MAR"), 3);
	EXPECT_EQ(Count("NAVAID: NDB"), 2);
	EXPECT_EQ(Count("NAVAID: VOR"), 1);  // the one on the edge gets none
	EXPECT_EQ(Count("NAVAID: ILS"), 1);
	EXPECT_EQ(Count("NAVAID: SLO"), 1);
	EXPECT_EQ(Count("ship"), 0);
	for (const auto& o : obs_lis)
		if (o.basic_path == "NAVAID: NDB") {
			EXPECT_EQ(o.typ, 9);
		}
	// An all-sea region offers no fire site; on Mars the fire is left alone.
	EXPECT_EQ(scn.fire_avail, 0);
	set_planet_specs(1);
	// 7 is just a mark that shows whether the call wrote to the field. The planet and the field
	// are shared state and are put back afterwards.
	scn.fire_avail = 7;
	MP_finish_planet(1);
	EXPECT_EQ(scn.fire_avail, 7);
	set_planet_specs(0);
	scn.fire_avail = 0;
}

TEST_F(LocalLists, NarrowRunwayStillGivesEightyMetresAcross)
{
	LoadAt(34.0f, -118.0f);
	// 4.2 x 10 m would put the hangars only 42 m from the centre line, so the minimum of 80 m
	// applies.
	AddAirport("KTHN", 1, 0.0f, "36", 34.5f, -117.5f, 0.0f, 1000.0f, 10.0f);
	vec_apt[0].def_bld = 1;
	MP_make_airports_and_menus(1);
	obs_lis.clear();
	MP_finish_planet(1);
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 34.5, -117.5, 0.0);
	ASSERT_FALSE(obs_lis.empty());
	EXPECT_NEAR(obs_lis[0].x_cent, x + 80.0, 0.5);
}

TEST_F(LocalLists, BoatsFindACoastOrStay)
{
	// Sea with small islands far apart: boats that left go to the water beside them.
	DSN_tile land;
	FlatTile(&land, 0, 34, -118, 0.0f, 15);
	// Each pair is the first corner of an island of two by two tile points. The tile has to be
	// saved before LoadAt, which reads it from the file.
	const int islands[][2] = {{62, 62}, {102, 62}, {62, 122}, {102, 122}, {132, 172}};
	for (auto& c : islands)
		for (int i = c[0]; i <= c[0] + 1; i++)
			for (int j = c[1]; j <= c[1] + 1; j++) DSN_tile_at(&land, i, j).landuse = 5;
	SaveTile(&land, "Resources/Earth nav data/");
	LoadAt(34.0f, -118.0f);
	// This far-off position marks a boat as having left. Whatever differs from it after the call
	// has been placed anew.
	for (int b = 0; b < 6; b++) env.boat_x[b] = env.boat_z[b] = -9.9e9f;
	MP_finish_planet(1);
	for (int b = 0; b < 6; b++) {
		EXPECT_NE(env.boat_x[b], -9.9e9f) << b;
		EXPECT_NEAR(env.boat_y[b], planexyz[75][100][1], 2000.0f) << b;
	}
	// Boats 0, 1, 3 and 4 must lie more than 10 km from one another, and a < b takes each pair
	// once. Boats 2 and 5 are not held to this.
	for (int a : {0, 1, 3, 4})
		for (int b : {0, 1, 3, 4})
			if (a < b) {
				EXPECT_GT(std::hypot(env.boat_x[a] - env.boat_x[b], env.boat_z[a] - env.boat_z[b]), 10000.0f);
			}
	// All land: nothing passes, the boats stay away.
	for (int r = 0; r < 2; r++)
		for (int c = 0; c < 3; c++) {
			// Six land tiles cover the whole region. The first one overwrites the sea tile saved
			// above.
			FlatTile(&land, 0, 34 + r, -118 + c, 10.0f, 5);
			SaveTile(&land, "Resources/Earth nav data/");
		}
	LoadAt(34.0f, -118.0f);
	for (int b = 0; b < 6; b++) env.boat_x[b] = env.boat_z[b] = -9.9e9f;
	MP_finish_planet(1);
	for (int b = 0; b < 6; b++) EXPECT_EQ(env.boat_x[b], -9.9e9f);
}

TEST_F(LocalLists, ObjectListBuildsInOrderWithItsOwnPackages)
{
	g_built.clear();
	stl.custom_scene_path = "before";
	// The last argument chooses the action: 0 empties the list, 1 adds an object and 2 builds them
	// all. Any other value, such as the 7 below, does nothing.
	MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
	MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
	EXPECT_TRUE(g_built.empty());
	EXPECT_EQ(stl.custom_scene_path, "before");
	stl.custom_scene_path = "pkg A:";
	MPSP_manage_obs_lis(1, 2, 3, 4, "first", 8, 1);
	stl.custom_scene_path = "";
	MPSP_manage_obs_lis(1, 2, 3, 4, "second", 2, 1);
	stl.custom_scene_path = "pkg B:";
	MPSP_manage_obs_lis(1, 2, 3, 4, "third", 106, 1);
	MPSP_manage_obs_lis(9, 9, 9, 9, "ignored", 3, 7);
	// A path set after the adding must not reach the builder, because each object carries the
	// package that was in force when it was added.
	stl.custom_scene_path = "elsewhere";
	MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);
	std::vector<std::string> expect = {"first|8|10|pkg A:", "second|2|10|", "third|106|10|pkg B:"};
	EXPECT_EQ(g_built, expect);
	// The build leaves the path at the last object's package and does not put "elsewhere" back. It
	// also keeps the list, which only action 0 empties.
	EXPECT_EQ(stl.custom_scene_path, "pkg B:");
	EXPECT_EQ(obs_lis.size(), 3u);
	MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
	EXPECT_TRUE(obs_lis.empty());
}

}  // namespace
