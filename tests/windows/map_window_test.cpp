// The map windows' rules: the placement speed cap, the aircraft labels, the placement text for
// the master machine, the approach profile's reference, the terrain view's frame and the globe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "shell/hl_shell.h"
#include "windows/WIN_MAP.h"
#include "windows/WIN_THR.h"
#include "windows/WIN_WRL.h"
#include "world/INITNAV.h"

namespace {

// Checks map, terrain and globe rules by calling their functions directly and comparing the
// results with worked values, with no window drawn. The fixture starts each test on planet 0 with
// zeroed region data and no airports, and add_airport fills the shared vec_apt list that the
// approach and globe tests then search by index. Inputs otherwise travel through globals such as
// env, veh, stg, msc and pat, which the fixture only partly resets, so several tests put back what
// they changed before they end.
class MapWindowRules : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&env, 0, sizeof env);
		CON_set_conversions();
		set_planet_specs(0);
		vec_apt.clear();
	}
	void TearDown() override
	{
		vec_apt.clear();
		set_planet_specs(0);
	}
	// An airport at (lat, lon) with one runway of heading psi, 3000 m long.
	static int add_airport(const char* id, float lat, float lon, float psi, int runways = 1)
	{
		vec_apt_struct a = zero_apt;
		// Five bytes take a four-letter id together with its terminating zero.
		strncpy(a.apt_id, id, 5);
		a.h = 300;
		for (int k = 0; k < runways; k++) {
			vec_rwy_struct r = zero_rwy;
			r.lat = lat, r.lon = lon, r.psi_true = psi, r.len = 3000, r.width = 45;
			// The runway number is three characters padded with a blank and copied without a
			// terminator.
			memcpy(r.num_str, "09 ", 3);
			a.rwy.push_back(r);
		}
		vec_apt.push_back(a);
		return (int)vec_apt.size() - 1;
	}
};

// ---------------------------------------------------------------- placement fields

TEST_F(MapWindowRules, SpeedCapIsTheOrbitalSpeedAndOneAndAHalfVneAsTrueAirspeed)
{
	veh[0].Vne_kts = 200;
	struct cap_case {
		float alt;
		bool by_vne;
	};
	// Vne of 200 kt gives a limit of 300 kt at sea-level density. At 10000 m the density ratio is
	// about 0.34, so the same limit is roughly 516 kt true. At 400000 m the air is so thin that
	// only the orbital speed is left to bind.
	for (const cap_case& c : {cap_case{0, true}, cap_case{10000, true}, cap_case{400000, false}}) {
		float v_orbit = sqrtf(con.planet_mu / (con.planet_rad + c.alt)) * con.msctokts;
		// The ratio is to sea-level density in kg per cubic metre. It is held at 1 below, so
		// denser air cannot pull the expected cap under 300 kt.
		float r = find_standard_rho(env.planet, c.alt) / 1.225f;
		float want = c.by_vne ? fminf(v_orbit, 300.0f / sqrtf(fminf(r, 1.0f))) : v_orbit;
		EXPECT_NEAR(MAPW_speed_cap(c.alt), want, want * 1e-5f) << c.alt;
	}
	EXPECT_NEAR(MAPW_speed_cap(0), 300.0f, 1.0f);
	EXPECT_GT(MAPW_speed_cap(10000), 400.0f);  // thinner air, higher true airspeed
	veh[0].Vne_kts = 0;
}

TEST_F(MapWindowRules, AircraftLabelUsesTheFormatOnlyWithOneIntegerConversion)
{
	struct label_case {
		const char* format;
		const char* want;
	};
	// A format is used only if it holds a single integer conversion of reasonable width; otherwise
	// its text is kept literally and the number follows after a space. An escaped percent sign
	// does not count as a conversion, while %s or %n would treat the integer as a pointer.
	const label_case cases[] = {{"|place aircraft %d{ help", "|place aircraft 3{ help"},
	                            {"%02i%%", "03%"},
	                            {"aircraft", "aircraft 3"},
	                            {"%d and %d", "%d and %d 3"},
	                            {"%s", "%s 3"},
	                            {"%n", "%n 3"},
	                            {"%f", "%f 3"},
	                            {"%99999d", "%99999d 3"}};
	for (const label_case& c : cases) EXPECT_EQ(MAPW_acf_label(c.format, 3), c.want) << c.format;
}

TEST_F(MapWindowRules, PlacementTextKeepsItsThirtyColumns)
{
	struct pmap_case {
		float lon, lat, psi, alt, v;
		int p;
		const char* want;
	};
	// The columns are longitude 7, latitude 7, heading 3, altitude 6, speed 5 and p 2. Both angles
	// are raised by 500 and written in ten-thousandths, so -117.5 becomes 382.5 and then 3825000.
	// Values too large fill their field with nines, negative headings, altitudes and speeds become
	// zeros, and NaN gives zeros, so no input can shift the later columns.
	const pmap_case cases[] = {
	    {-117.5f, 34.25f, 90, 1200, 80, 0, "382500053425000900012000008000"},
	    {180, -90, 360, 999999, 99999, 9, "680000041000003609999999999909"},
	    {0, 0, 0, 2.5e6f, 1e9f, 42, "500000050000000009999999999942"},
	    {0, 0, -10, -300, -5, -1, "500000050000000000000000000000"},
	    {NAN, 0, NAN, NAN, INFINITY, 0, "000000050000000000000009999900"}};
	for (const pmap_case& c : cases) {
		std::string t = MAPW_pmap_text(c.lon, c.lat, c.psi, c.alt, c.v, c.p);
		EXPECT_EQ(t.size(), 30u);
		EXPECT_EQ(t, c.want);
	}
}

// ---------------------------------------------------------------- approach profile

TEST_F(MapWindowRules, ProfileTakesTheRunwayEndNearestTheHeadingAndItsSide)
{
	int a = add_airport("KTST", 34.1f, -117.2f, 90);
	vec_apt[(size_t)a].rwy.push_back(vec_apt[(size_t)a].rwy[0]);
	memcpy(vec_apt[(size_t)a].rwy[1].num_str, "xxx", 3);  // a taxiway never counts
	// Heading 0 is only 10 degrees from the last case's 10, against 80 for the real runway, so
	// that case fails if the taxiway is considered.
	vec_apt[(size_t)a].rwy[1].psi_true = 0;
	double cx, cy, cz;
	xdob_xyz_with_latlonel(&cx, &cy, &cz, 34.1f, -117.2f, 300);
	// Half the 3000 m runway less 900 ft, about 1225.7 m: the touchdown lies 900 ft past the
	// landing threshold, measured from the centre.
	float d = 1500.0f - 900.0f * con.fttomtrs;
	struct profile_case {
		float psi, H, dx;
		float sign;
	};
	// Landing west the touchdown lies east of the centre, and the profile draws it at the left.
	const profile_case cases[] = {{270, 270, d, 1}, {250, 270, d, 1}, {90, 90, -d, -1}, {10, 90, -d, -1}};
	for (const profile_case& c : cases) {
		float H;
		double T[3];
		ASSERT_EQ(MAPW_touchdown(a, c.psi, &H, T), 1);
		// Wrapping first accepts any equivalent heading, such as -90 for 270.
		EXPECT_FLOAT_EQ(fltwrap(H, 0, 360), c.H) << c.psi;
		EXPECT_NEAR(T[0] - cx, c.dx, 0.05) << c.psi;
		EXPECT_NEAR(T[2] - cz, 0.0, 0.05) << c.psi;
		float sign;
		MAPW_profile_x0(H, &sign);
		EXPECT_EQ(sign, c.sign) << c.psi;
	}
	// Without a usable runway: the aircraft's heading and the local origin.
	int b = add_airport("KNON", 34, -117, 0, 0);
	float H;
	double T[3];
	EXPECT_EQ(MAPW_touchdown(b, 123, &H, T), 0);
	EXPECT_EQ(H, 123.0f);
	EXPECT_EQ(T[0], 0.0);
	EXPECT_EQ(MAPW_touchdown(-1, 5, &H, T), 0);
	EXPECT_EQ(MAPW_height_step(), 500);
}

// ---------------------------------------------------------------- terrain view

TEST_F(MapWindowRules, TerrainViewFrameAndWholeRegion)
{
	env.lo_x = -50000, env.hi_x = 50000, env.lo_z = -50000, env.hi_z = 50000;
	float d, near_plane, fog;
	// The diagonal of the 100 km square is 141421 m. The distance is 1.5 times that, the near
	// plane a ten-thousandth of the distance and the fog a fifth of it.
	THR_view(&d, &near_plane, &fog);
	EXPECT_NEAR(d, 212132.0f, 1.0f);
	EXPECT_NEAR(near_plane, 21.21f, 0.01f);
	EXPECT_NEAR(fog, 42426.0f, 1.0f);
	// No width is enough to give distance 0, although the region still has its depth.
	env.hi_x = env.lo_x;
	THR_view(&d, &near_plane, &fog);
	EXPECT_EQ(d, 0.0f);
	// Both ends are inclusive, so planet 0 spans 450 by 400 and planet 1 spans 384 by 320.
	const int want[2][4] = {{0, 449, 0, 399}, {0, 383, 0, 319}};
	for (int planet = 0; planet < 2; planet++) {
		int c[4];
		THR_whole_region(planet, c);
		for (int k = 0; k < 4; k++) EXPECT_EQ(c[k], want[planet][k]) << planet;
	}
}

// ---------------------------------------------------------------- globe

TEST_F(MapWindowRules, GlobeTurnsTheShortWayAndHoldsItsTilt)
{
	struct follow_case {
		float target_lon, target_lat, lon, lat, want_lon, want_lat;
	};
	// A tenth of a second covers the whole difference.
	const follow_case cases[] = {{-170, 0, 170, 0, -170, 0},   {170, 0, -170, 0, 170, 0},
	                             {10, 80, 0, 0, 10, 80},       {0, 200, 0, 85, 0, 90},
	                             {0, -200, 0, -85, 0, -90}};
	for (const follow_case& c : cases) {
		float lon = c.lon, lat = c.lat;
		WRL_follow(c.target_lon, c.target_lat, 0.1f, &lon, &lat);
		EXPECT_NEAR(lon, c.want_lon, 1e-3) << c.lon << " to " << c.target_lon;
		EXPECT_NEAR(lat, c.want_lat, 1e-3) << c.lat << " to " << c.target_lat;
	}
	// A slow frame stops at the target instead of swinging past it.
	float slow_lon = 10, slow_lat = 0;
	// Without the stop, half a second would cover five times the difference and carry the
	// longitude from 10 to 60.
	WRL_follow(20, 30, 0.5f, &slow_lon, &slow_lat);
	EXPECT_FLOAT_EQ(slow_lon, 20.0f);
	EXPECT_FLOAT_EQ(slow_lat, 30.0f);
	// Half a frame's worth goes half way: 170 to -170 passes 180, not 0.
	float lon = 170, lat = 0;
	WRL_follow(-170, 0, 0.05f, &lon, &lat);
	// The half-way point may come back as 180 or -180, which are the same meridian.
	EXPECT_NEAR(fabsf(lon), 180.0f, 1e-3);
}

TEST_F(MapWindowRules, GlobeMousePointIsAFlatMappingOfTheArea)
{
	float lat, lon;
	WRL_mouse_point(10, 10, 10, 10, 370, 190, 0, 0, &lat, &lon);
	EXPECT_FLOAT_EQ(lat, -90.0f);
	EXPECT_FLOAT_EQ(lon, -180.0f);
	// The middle of the area returns the given latitude 20, and longitude -90 less the given 30.
	// The full width and height each span 180 degrees.
	WRL_mouse_point(190, 100, 10, 10, 370, 190, 30, 20, &lat, &lon);
	EXPECT_FLOAT_EQ(lat, 20.0f);
	EXPECT_FLOAT_EQ(lon, -120.0f);
	WRL_mouse_point(5000, -5000, 10, 10, 10, 10, 0, 0, &lat, &lon);  // an area of no size
	EXPECT_FLOAT_EQ(lat, 0.0f);
	EXPECT_FLOAT_EQ(lon, -90.0f);
}

std::vector<std::string> closing_reasons;
void record_closing(int, int, const std::string& reason) { closing_reasons.push_back(reason); }

TEST_F(MapWindowRules, GlobeClickStartsAtANearAirportElseInTheAir)
{
	add_airport("KNOR", 60, 10, 0, 0);  // no runways: never chosen
	int klax = add_airport("KLAX", 33.94f, -118.4f, 250);
	veh[0].V_ref_ms = 50;
	void (*saved)(int, int, const std::string&) = shell_svc.window_closing;
	shell_svc.window_closing = record_closing;
	app_kind = APP_VOLARIN;
	struct click_case {
		int planet;
		float lat, lon;
		const char* reason;
	};
	// The offsets from KLAX are 1.5 and 2.0 degrees on planet 0, either side of its 1.80 radius,
	// and 3.8 and 4.0 on planet 1, either side of 3.91. They count as plain longitude degrees:
	// shrunk by the cosine of the latitude, 2.0 would be 1.66 and fall inside.
	const click_case cases[] = {{0, 33.94f, -116.9f, "select airport"},
	                            {0, 33.94f, -116.4f, "planet region"},
	                            {1, 33.94f, -114.6f, "select airport"},
	                            {1, 33.94f, -114.4f, "planet region"}};
	for (const click_case& c : cases) {
		env.planet = c.planet;
		closing_reasons.clear();
		msc.loc_apt_wrl = -1;
		// These values differ from those of an air start, so the checks below prove that the click
		// wrote them.
		stg.cus_alt = 0, stg.cus_psi = 123;
		WRL_click(c.lat, c.lon);
		ASSERT_EQ(closing_reasons.size(), 1u);
		EXPECT_EQ(closing_reasons[0], c.reason) << c.planet << " " << c.lon;
		// The nearest airport with a runway is recorded even when the click is too far away to
		// start there.
		EXPECT_EQ(msc.loc_apt_wrl, klax);
		if (std::string(c.reason) == "planet region") {
			EXPECT_FLOAT_EQ(stg.cus_lat, c.lat);
			EXPECT_FLOAT_EQ(stg.cus_lon, c.lon);
			// 9144 m is 30000 ft.
			EXPECT_NEAR(stg.cus_alt, 9144.0f, 0.1f);
			EXPECT_EQ(stg.cus_psi, 0.0f);
			EXPECT_GT(stg.cus_v, 0.0f);
		}
	}
	EXPECT_NEAR(WRL_airport_radius(0), 1.80f, 0.01f);
	EXPECT_NEAR(WRL_airport_radius(1), 3.91f, 0.01f);
	// With no airport at all a click starts in the air.
	vec_apt.clear();
	env.planet = 0;
	closing_reasons.clear();
	WRL_click(10, 10);
	ASSERT_EQ(closing_reasons.size(), 1u);
	EXPECT_EQ(closing_reasons[0], "planet region");
	shell_svc.window_closing = saved;
	mnw.top_win = 0;
}

TEST_F(MapWindowRules, GlobePathEndsAtTheFirstEmptySnapshot)
{
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 0;
	EXPECT_EQ(WRL_path_length(), 0);
	for (int i = 0; i < 40; i++) pat.snap[i].chr_dat[0] = 1;
	// Snapshots 18 to 39 stay filled, so a count of all filled ones would give 39 instead of 17.
	pat.snap[17].chr_dat[0] = 0;
	EXPECT_EQ(WRL_path_length(), 17);
	// With no empty snapshot left, the array's size has to end the search.
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 1;
	EXPECT_EQ(WRL_path_length(), PATH_SNAPS);
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 0;
}

}  // namespace
