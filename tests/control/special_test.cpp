// The special starts on a synthetic region: ship approaches, open water, nearest strips,
// refuelling and drop fuel, the forest fire, the shuttle re-entry, the tow while peers fly and
// the formation partner's height.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "control/INITFLT.h"
#include "control/INITFLT_special.h"
#include "framework/hl_types.h"
#include "world/GROUND_Y.h"
#include "tests/control/support/place_support.h"

namespace {

std::vector<std::string> shifts_;
void rec_shift(double lat, double lon)
{
	char b[64];
	snprintf(b, sizeof b, "%.2f %.2f", lat, lon);
	shifts_.push_back(b);
}

class SpecialTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ps::reset();
		fh::make_trainer(&veh[1]);
		apt_ = ps::add_airport("KTST", 0.0f, 0.0f, 90.0f, 500.0f);
		msc.loc_apt_wrl = apt_;
		msc.lcl_rwy_ram = 0;
		msc.backwards = 0;
		memset(net.use_ip, 0, sizeof net.use_ip);
		saved_shift_ = SPECIAL_shift;
		SPECIAL_shift = rec_shift;
		shifts_.clear();
		veh[0].V_ref_ms = 60.0f;
	}
	void TearDown() override { SPECIAL_shift = saved_shift_; }
	// A start through the hooks of step 10 alone; returns the command it continues as.
	int PlaceUser(int command)
	{
		int kind = 0;
		SPECIAL_place_user(&command, &kind);
		if (command == 608) {
			EXPECT_EQ(kind, 601);
		}
		return command;
	}
	int apt_;
	void (*saved_shift_)(double, double);
};

TEST_F(SpecialTest, CarrierApproachNinetySecondsOutOnTheAngledDeck)
{
	env.boat_x[0] = 1000.0f;
	env.boat_z[0] = -2000.0f;
	env.boat_psi[0] = 90.0f;
	init_flt_0(4801, 0);
	EXPECT_EQ(stg.drawboats, 1);
	EXPECT_NEAR(std::hypot(flt[0].dob_x - 1000.0, flt[0].dob_z + 2000.0), 5400.0, 0.5);
	EXPECT_NEAR(flt[0].dob_x, 1000.0 - 5400.0 * std::sin(82.0 * M_PI / 180.0), 0.5);
	EXPECT_NEAR(flt[0].psi, 82.0f, 1e-4);
	EXPECT_NEAR(flt[0].dob_y, 5400.0 * std::sin(3.5 * M_PI / 180.0) + 21.0, 0.05);
	EXPECT_FLOAT_EQ(flt[0].V_msc, 60.0f);
	EXPECT_FLOAT_EQ(flt[0].flap_rat, 0.5f);
	EXPECT_TRUE(ps::alert_lines.empty());

	// Outside the loaded region: notice S and a runway start at the chosen airport.
	env.boat_x[0] = 1.0e7f;
	init_flt_0(4801, 0);
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{"I can't find one in the area!"});
	EXPECT_EQ(env.over_obs, 1);
	EXPECT_NEAR(flt[0].dob_x, -240.0, 0.05);
	EXPECT_EQ(flt[0].flap_rat, 0.0f);
}

TEST_F(SpecialTest, PlatformApproachesEndAboveEachPlatformsOwnHelideck)
{
	// Slot 3 is the crane platform with its helideck at 97 m, slot 4 the three-legged one at 60 m.
	struct {
		int command, slot;
		float deck;
	} cases[] = {{4803, 3, 97.0f}, {4804, 4, 60.0f}};
	for (auto& c : cases) {
		env.boat_x[c.slot] = 1500.0f;
		env.boat_z[c.slot] = -1500.0f;
		float vx, vy, vz;
		int i = 0, j = 0;
		float ground = find_local_y(1500.0f, -1500.0f, &vx, &vy, &vz, &i, &j, 0);
		init_flt_0(c.command, 0);
		EXPECT_NEAR(flt[0].dob_y, ground + 5400.0 * std::sin(3.5 * M_PI / 180.0) + c.deck, 0.05)
		    << c.command;
		EXPECT_NEAR(std::hypot(flt[0].dob_x - 1500.0, flt[0].dob_z + 1500.0), 5400.0, 0.5) << c.command;
		env.boat_x[c.slot] = -9.9e9f;
	}
}

TEST_F(SpecialTest, OpenWaterTakesTheLastWetBlockInScanOrder)
{
	// Two wet patches; the scan keeps 178 vertices from the east and west edges and 118 from
	// the north and south ones.
	auto wet = [](int i0, int i1, int j0, int j1) {
		for (int i = i0; i <= i1; i++)
			for (int j = j0; j <= j1; j++) landuse[i][j] = 14;
	};
	wet(200, 207, 150, 157);  // holds the candidate (203, 153)
	wet(260, 267, 245, 252);  // holds the candidate (263, 248)
	EXPECT_EQ(PlaceUser(4205), 4205);
	EXPECT_EQ(flt[0].dob_x, planexyz[263][248][0]);
	EXPECT_EQ(flt[0].dob_z, planexyz[263][248][2]);
	EXPECT_FLOAT_EQ(flt[0].V_msc, 0.1f);

	fh::reset_world(0);  // dry again
	EXPECT_EQ(PlaceUser(4205), 608);
	EXPECT_EQ(ps::alert_lines.back(), "I can't find any signifigant amount of coastline in this area!");
}

TEST_F(SpecialTest, NearestStripByDegreesFirstOfEqualsAndNoneLeavesTheChoice)
{
	auto strip = [](const char* id, float lat, int surf, const char* num) {
		int a = ps::add_airport(id, lat, 0.0f, 0.0f, 800.0f);
		vec_apt[a].rwy[0].surf_tex = surf;
		memcpy(vec_apt[a].rwy[0].num_str, num, 3);
		return a;
	};
	strip("ASPH", 0.05f, 162, "09 ");
	strip("XGRS", 0.02f, 164, "xxx");  // not a runway for starts
	int first = strip("GRS1", 0.3f, 164, "18 ");
	strip("GRS2", -0.3f, 164, "36 ");  // as far: the first in list order stays
	flt[0].dob_lat = flt[0].dob_lon = 0.0;  // the position before the start
	int command = 4200, kind = 0;
	SPECIAL_nearest_runway(&command, &kind);
	EXPECT_EQ(command, 608);
	EXPECT_EQ(kind, 601);
	EXPECT_EQ(msc.loc_apt_wrl, first);
	EXPECT_EQ(msc.lcl_rwy_ram, 0);
	EXPECT_EQ(shifts_, std::vector<std::string>{"0.30 0.00"});

	msc.loc_apt_wrl = apt_;
	shifts_.clear();
	command = 4202;  // gravel: none in the list
	SPECIAL_nearest_runway(&command, &kind);
	EXPECT_EQ(command, 608);
	EXPECT_EQ(msc.loc_apt_wrl, apt_);
	EXPECT_TRUE(shifts_.empty());
	EXPECT_TRUE(ps::alert_lines.empty());
}

TEST_F(SpecialTest, RefuellingAndDropFuelSharesCappedByEachTank)
{
	veh[0].num_tanks = 3;
	veh[0].m_fuel_tot = 1000.0f;
	veh[0].tank_rat[0] = 0.5f;
	veh[0].tank_rat[1] = veh[0].tank_rat[2] = 0.25f;
	flt[1].psi = 100.0f;  // 10 degrees off the tail line: along 90
	flt[1].dob_x = 1000.0;
	flt[1].dob_y = 3000.0;
	flt[1].dob_z = -500.0;
	flt[1].the = 2.0f;
	flt[1].V_msc = 150.0f;
	struct {
		int command;
		float fuel[3];
	} cases[] = {{4501, {50.0f, 50.0f, 50.0f}}, {4502, {50.0f, 50.0f, 50.0f}},
	             {4503, {1000.0f / 3.0f, 250.0f, 250.0f}}};
	for (const auto& c : cases) {
		EXPECT_EQ(PlaceUser(c.command), c.command);
		for (int t = 0; t < 3; t++) EXPECT_NEAR(flt[0].m_fuel[t], c.fuel[t], 1e-2) << c.command << " " << t;
		EXPECT_EQ(flt[0].dob_y, 3000.0);
	}
	EXPECT_EQ(flt[0].psi, 0.0f);  // the drop hangs level under the carrier aircraft
	PlaceUser(4501);
	EXPECT_NEAR(flt[0].dob_x, 1000.0 - 0.2 * con.nmtomtrs, 0.01);
	EXPECT_NEAR(flt[0].dob_z, -500.0, 0.01);
	EXPECT_EQ(flt[0].psi, 100.0f);
	EXPECT_EQ(flt[0].the, 2.0f);
	EXPECT_EQ(flt[0].V_msc, 150.0f);
}

TEST_F(SpecialTest, ForestFireNeedsAFireFrostFreeAndDry)
{
	scn.fire_avail = 1;
	scn.firexyz[0][0] = 100.0f;
	scn.firexyz[0][1] = 50.0f;
	scn.firexyz[0][2] = 200.0f;
	con.sl_T_cel = 15.0f;
	atm.rain_set = 0.0f;
	atm.set_wind_dir_mag[0] = 350.0f;
	veh[0].m_jettison = 0.0f;
	const char* F1 = "I can't find any forest fires in the area!";
	const char* F2 = "I could not help but notice that you are going after a forest fire with no water to drop on it.";

	EXPECT_EQ(PlaceUser(4805), 4805);
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{F2});  // no water: goes on
	double d = 60.0 * 120.0;
	EXPECT_NEAR(flt[0].dob_x, 100.0 + d * std::sin(110.0 * M_PI / 180.0), 0.05);
	EXPECT_NEAR(flt[0].dob_y, 50.0 + d * std::sin(10.0 * M_PI / 180.0), 0.05);
	EXPECT_NEAR(flt[0].dob_z, 200.0 - d * std::cos(110.0 * M_PI / 180.0), 0.05);
	EXPECT_FLOAT_EQ(flt[0].psi, 260.0f);
	for (int k = 0; k < 3; k++) {
		EXPECT_GE(atm.set_wind_spd_kts[k], 15.0f);
		EXPECT_LE(atm.set_wind_spd_kts[k], 20.0f);
	}
	veh[0].m_jettison = 500.0f;
	ps::alert_lines.clear();
	PlaceUser(4805);
	EXPECT_TRUE(ps::alert_lines.empty());

	struct {
		int avail;
		float temp, rain;
	} no_fire[] = {{0, 15.0f, 0.0f}, {1, 0.0f, 0.0f}, {1, 15.0f, 0.001f}};
	for (const auto& c : no_fire) {
		scn.fire_avail = c.avail;
		con.sl_T_cel = c.temp;
		atm.rain_set = c.rain;
		ps::alert_lines.clear();
		EXPECT_EQ(PlaceUser(4805), 608);
		EXPECT_EQ(ps::alert_lines, std::vector<std::string>{F1});
	}
}

TEST_F(SpecialTest, ReentryFindsTheRunwayByNumberAndRecentresTheRegion)
{
	int kedw = ps::add_airport("KEDW", 34.9f, -117.88f, 52.4f, 4579.0f);
	vec_apt[kedw].rwy.insert(vec_apt[kedw].rwy.begin(), vec_apt[kedw].rwy[0]);
	memcpy(vec_apt[kedw].rwy[0].num_str, "17x", 3);
	memcpy(vec_apt[kedw].rwy[1].num_str, "04R", 3);
	strcpy(nav.nav_id[4], "PDZ  ");  // the GPS line of the plan flown before
	EXPECT_EQ(PlaceUser(4807), 4807);
	EXPECT_EQ(msc.loc_apt_wrl, kedw);
	EXPECT_EQ(msc.lcl_rwy_ram, 1);
	EXPECT_EQ(nav.gps_apt_index, kedw);
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.gps_use_index, kedw);
	EXPECT_STREQ(nav.nav_id[4], "KEDW") << "the GPS line names the airport flown to";
	EXPECT_EQ(nav.HSIsel, 2);
	EXPECT_EQ(ps::alert_lines,
	          std::vector<std::string>{"This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!"});
	// 5340 nm due west: 5340 arc minutes of longitude at the runway's latitude, wrapped.
	double lon = -117.88 - 5340.0 / (60.0 * std::cos(34.9 * M_PI / 180.0)) + 360.0;
	char want[64];
	snprintf(want, sizeof want, "%.2f %.2f", 34.9, lon);
	EXPECT_EQ(shifts_, std::vector<std::string>{want});
	EXPECT_NEAR(flt[0].vy, -561.7 * 0.3048, 1e-3);
	EXPECT_EQ(flt[0].m_fixed, 1000.0f);
	EXPECT_EQ(flt[0].m_jettison, 0.0f);
	EXPECT_EQ(flt[0].psi, 52.0f);
	EXPECT_NEAR(flt[0].V_msc, 25750.0 * 0.3048, 1.0);

	// Without a runway 04/22, or without the airport: a notice and a runway start.
	memcpy(vec_apt[kedw].rwy[1].num_str, "05x", 3);
	msc.loc_apt_wrl = apt_;
	ps::alert_lines.clear();
	EXPECT_EQ(PlaceUser(4810), 608);
	EXPECT_EQ(msc.loc_apt_wrl, apt_);
	strcpy(vec_apt[kedw].apt_id, "KXXX");
	EXPECT_EQ(PlaceUser(4808), 608);
	EXPECT_EQ(ps::alert_lines.size(), 2u);
}

TEST_F(SpecialTest, TowPlaneOnlyWithoutNetworkPeers)
{
	snprintf(stg.acf_path_tow, 500, "tow.acf");
	// A peer flying: nothing loaded or placed, no notice, the glider waits on the runway.
	net.use_ip[2] = 1;
	flt[3].ip_from_int = 5;
	flt[3].last_time_rcvd = mnw.real_time;
	flt[1].dob_x = 777.0;
	EXPECT_EQ(SPECIAL_aircraft_to_load(4206), -1);
	SPECIAL_start_states(4206);
	SPECIAL_tow_plane(608);
	EXPECT_EQ(stg.tow_waiting, 1);
	EXPECT_EQ(flt[1].dob_x, 777.0);
	EXPECT_TRUE(ps::alert_lines.empty());

	net.use_ip[2] = 0;
	EXPECT_EQ(SPECIAL_aircraft_to_load(4206), 1);
	EXPECT_STREQ(veh[1].path, "tow.acf");
	EXPECT_EQ(ps::alert_lines, std::vector<std::string>{"You will now be towed aloft by another plane."});
	flt[0].psi = 90.0f;
	flt[0].dob_x = flt[0].dob_z = 0.0;
	SPECIAL_tow_plane(608);
	EXPECT_NEAR(flt[1].dob_x, 55.0, 1e-3);
	EXPECT_NEAR(flt[1].dob_z, 0.0, 1e-3);
	EXPECT_EQ(flt[1].flap_rat, 0.5f);
}

TEST_F(SpecialTest, FormationPartnerHeightByItsEngines)
{
	struct {
		int engines, type;
		float lo, hi;
	} cases[] = {{0, 0, 4000.0f, 8000.0f},  // no engines and engine type 0: both additions
	             {1, 0, 2000.0f, 4000.0f},
	             {1, 2, 4000.0f, 8000.0f},
	             {1, 4, 8000.0f, 12000.0f}};
	for (const auto& c : cases)
		for (int n = 0; n < 20; n++) {
			flt[0].terrain_y_cg = 100.0f;
			veh[1].V_ref_ms = 30.0f;
			veh[1].num_engines = c.engines;
			veh[1].engn_type[0] = c.type;
			SPECIAL_place_companion(4500);
			EXPECT_GE(flt[1].dob_y, 100.0f + c.lo) << c.type;
			EXPECT_LE(flt[1].dob_y, 100.0f + c.hi) << c.type;
			EXPECT_GT(flt[1].V_msc, 2.0f * veh[1].V_ref_ms);
		}
}

}  // namespace
