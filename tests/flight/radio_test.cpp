// Radio reception over a navaid list built by the test, in a region at 34 N 118 W.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "flight/FLT_start.h"
#include "flight/RADIOS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "world/INITNAV.h"

class Radios : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		keep_nav_ = vec_nav;
		vec_nav.clear();
		nav_hash.clear();
		nav = nav_struct{};
		set_planet_specs(0);
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		flt[0] = flt_struct{};
		veh[0].num_engines = 1;
		stg.battery = 1;
		stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 24.0f;
		mnw.prd_FM = 0.05f;
		mnw.first_miss_cycle = 0;
		RADIO_reset();
	}
	void TearDown() override
	{
		vec_nav = keep_nav_;
		nav_hash.clear();
		for (int i = 0; i < (int)vec_nav.size(); i++) nav_hash.emplace(vec_nav[i].frq, i);
		nav = nav_struct{};
		flt[0] = flt_struct{};
		stg.battery = stg.avionics = 0;
	}
	// A station; its range is 1 degree unless given.
	int station(int type, float lat, float lon, int frq, float psi_true, const char* id, float range_deg = 1.0f)
	{
		vec_nav_struct s{};
		s.type = type;
		s.lat = lat, s.lon = lon, s.h = 300.0f;
		s.frq = frq;
		s.sqr_range_deg = range_deg * range_deg;
		s.psi_true = psi_true;
		std::snprintf(s.nav_id, sizeof s.nav_id, "%s", id);
		s.nav_name = std::string(id) + " station";
		s.inreg = 1;
		vec_nav.push_back(s);
		nav_hash.emplace(frq, (int)vec_nav.size() - 1);
		return (int)vec_nav.size() - 1;
	}
	void place(double lat, double lon, double ele, float psi)
	{
		flt[0].dob_lat = lat, flt[0].dob_lon = lon, flt[0].dob_ele = ele;
		xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, lat, lon, ele);
		flt[0].psi = psi;
		flt[0].cos_phi = flt[0].cos_the = 1.0f;
	}
	void frames(int n)
	{
		for (int i = 0; i < n; i++) RADIO_reception();
	}
	std::vector<vec_nav_struct> keep_nav_;
};

TEST_F(Radios, TheLocaliserAheadIsUsedOfTwoOnOneFrequency)
{
	// Runway 09/27 at 34.5 N from 117.52 W to 117.48 W; both localisers on 110.30.
	for (int order = 0; order < 2; order++) {
		for (float heading : {90.0f, 270.0f}) {
			SetUp();
			if (order == 0) {
				station(4, 34.5f, -117.48f, 11030, 90.0f, "IEAS");
				station(4, 34.5f, -117.52f, 11030, 270.0f, "IWES");
			} else {
				station(4, 34.5f, -117.52f, 11030, 270.0f, "IWES");
				station(4, 34.5f, -117.48f, 11030, 90.0f, "IEAS");
			}
			nav.Nfreq[0] = 11030;
			place(34.5, heading == 90.0f ? -117.6 : -117.4, 600.0, heading);
			frames(1);
			EXPECT_EQ(nav.nav_type[0], 4) << order << " " << heading;
			EXPECT_STREQ(nav.nav_id[0], heading == 90.0f ? "IEAS" : "IWES") << order << " " << heading;
			EXPECT_NEAR(nav.course_true[0], heading + z_north_os(34.5f, heading == 90.0f ? -117.48f : -117.52f), 1e-3f);
			TearDown();
		}
	}
}

TEST_F(Radios, KindsOfStationOnAFrequency)
{
	struct Case {
		const char* what;
		std::vector<int> types;  // stations at 34.5 N 117.5 W
		int kind, dme;
	} cases[] = {
	    {"a glide slope alone", {6}, 4, 0},
	    {"VOR with DME", {3, 12}, 3, 1},
	    {"DME alone", {12}, 12, 0},
	    {"NDB on a NAV receiver", {2}, 0, 0},
	};
	for (const auto& c : cases) {
		SetUp();
		for (int t : c.types) station(t, 34.5f, -117.5f, 11500, t == 6 ? 300000.0f + 90.0f : 0.0f, "ABC");
		nav.Nfreq[0] = 11500;
		place(34.5, -117.6, 900.0, 90.0f);  // west of the stations, in front of a 090 glide slope
		frames(1);
		EXPECT_EQ(nav.nav_type[0], c.kind) << c.what;
		EXPECT_EQ(nav.has_dme[0], c.dme || c.kind == 12) << c.what;
		if (c.kind == 4) {
			EXPECT_FLOAT_EQ(nav.slope[0], 3.0f) << c.what;
		}
		TearDown();
	}
	// Behind the glide-slope antenna nothing is received.
	station(6, 34.5f, -117.5f, 11500, 300090.0f, "GS");
	nav.Nfreq[0] = 11500;
	place(34.5, -117.4, 900.0, 270.0f);
	frames(1);
	EXPECT_EQ(nav.nav_type[0], 0);
}

TEST_F(Radios, VorDeviationAndFlagsSettleWithTheirLag)
{
	station(3, 34.5f, -117.5f, 11500, 0.0f, "VOR");
	nav.Nfreq[0] = 11500;
	nav.OBS_mag[0] = 90.0f;
	// West of the VOR and 2 degrees of bearing north of the 090 course: the course is to the right.
	place(34.5 + 0.1 * std::tan(2.0 * M_PI / 180.0), -117.6, 900.0, 90.0f);
	frames(200);
	EXPECT_EQ(nav.ntf[0], 1);
	float hdef = std::atan2(nav.X_nav[0] - (float)flt[0].dob_x, -(nav.Z_nav[0] - (float)flt[0].dob_z)) * 180.0f / (float)M_PI -
	             nav.course_true[0];
	EXPECT_GT(nav.hdef_dots[0], 0.0f);
	EXPECT_NEAR(nav.hdef_dots[0], hdef / 5.0f * 2.5f, 0.02f);
	// Past the station the flag turns to "from"; without power the needle settles at 0.
	place(34.5, -117.4, 900.0, 90.0f);
	frames(1);
	EXPECT_EQ(nav.ntf[0], 2);
	stg.avionics = 0;
	frames(300);
	EXPECT_NEAR(nav.hdef_dots[0], 0.0f, 1e-3f);
}

TEST_F(Radios, DmeShowsTheSlantRangeLessItsBias)
{
	station(12, 34.5f, -117.5f, 11500, 0.5f, "DME");
	nav.Nfreq[5] = 11500;
	// Right over the station, 300 m above it: the bias is larger than the range.
	place(34.5, -117.5, 600.0, 0.0f);
	frames(400);
	EXPECT_EQ(nav.nav_type[5], 12);
	EXPECT_FLOAT_EQ(nav.dme_dist_nm[5], 0.0f);
	// 0.3 degrees north: slant range less 0.5 nm; standing still, the time holds at its limit.
	place(34.8, -117.5, 600.0, 0.0f);
	frames(400);
	float nm = 0.3f * 60.0f - 0.5f;
	EXPECT_NEAR(nav.dme_dist_nm[5], nm, 0.2f);
	EXPECT_LE(nav.dme_time[5], 999.0f);
	EXPECT_NEAR(nav.dme_sped[5], 0.0f, 0.5f);
}

// A flight whose position became no number leaves the lagged DME and GPS readings as they
// were, and the next flight's start forgets them: the lags never carry a reading that is no
// number into later flights, where the panel would draw it.
TEST_F(Radios, LaggedReadingsRefuseAPositionThatIsNoNumber)
{
	station(12, 34.5f, -117.5f, 11500, 0.5f, "DME");
	int dest = station(3, 34.6f, -117.5f, 11600, 0.0f, "VOR");
	nav.Nfreq[5] = 11500;
	nav.gps_type = 3;
	nav.gps_use_index = dest;
	place(34.8, -117.5, 600.0, 0.0f);
	frames(50);
	ASSERT_GT(nav.dme_dist_nm[5], 1.0f);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	flt[0].dob_x = flt[0].dob_y = flt[0].dob_z = nan;
	flt[0].dob_lat = flt[0].dob_lon = nan;
	frames(20);
	EXPECT_TRUE(std::isfinite(nav.dme_dist_nm[5]));
	EXPECT_TRUE(std::isfinite(nav.dme_sped[5]) && std::isfinite(nav.dme_time[5]));
	EXPECT_TRUE(std::isfinite(nav.hdef_dots[4])) << "the GPS course deviation";
	// The next flight, placed again: readings of its own within a few seconds.
	FLT_reset_for_new_flight();
	place(34.8, -117.5, 600.0, 0.0f);
	frames(400);
	EXPECT_NEAR(nav.dme_dist_nm[5], 0.3f * 60.0f - 0.5f, 0.2f);
	EXPECT_TRUE(std::isfinite(nav.hdef_dots[4]));
}

TEST_F(Radios, MarkersOnlyInTheAirAndInTheRegion)
{
	int inner = station(9, 34.5f, -117.5f, 0, 0.0f, "IM");
	struct Case {
		double dlat, dlon;
		int on_ground, inreg, over;
	} cases[] = {
	    {0.0015, 0.0015, 0, 1, 1}, {0.0025, 0.0, 0, 1, 0}, {0.0, 0.0, 1, 1, 0}, {0.0, 0.0, 0, 0, 0},
	};
	for (const auto& c : cases) {
		vec_nav[inner].inreg = (char)c.inreg;
		place(34.5 + c.dlat, -117.5 + c.dlon, 600.0, 0.0f);
		flt[0].onground_any = c.on_ground;
		frames(1);
		EXPECT_EQ(nav.ovr_IM, c.over) << c.dlat << " " << c.on_ground << " " << c.inreg;
	}
}

TEST_F(Radios, AdfNeedleRestsAcrossWithoutAStation)
{
	nav.Nfreq[2] = 350;
	place(34.5, -117.6, 600.0, 0.0f);
	frames(1);
	EXPECT_EQ(nav.nav_type[2], 0);
	EXPECT_FLOAT_EQ(nav.rel_bearing[2], 90.0f);
	station(2, 34.5f, -117.5f, 350, 0.0f, "NDB");
	frames(1);
	EXPECT_EQ(nav.nav_type[2], 2);
	EXPECT_NEAR(nav.rel_bearing[2], 90.0f, 1.5f) << "due east, nose north";
	flt[0].fail_stat[11] = 6;  // ADF1 failed: not searched
	frames(1);
	EXPECT_EQ(nav.nav_type[2], 0);
}

TEST_F(Radios, GpsDistanceBlendsFlatAndGreatCircle)
{
	int dest = station(3, 34.5f, -117.5f, 11500, 0.0f, "VOR");
	nav.gps_type = 3;
	nav.gps_use_index = dest;
	for (double nm : {5.0, 15.0, 40.0}) {
		place(34.5 - nm / 60.0, -117.5, 600.0, 0.0f);
		frames(1);
		double flat = std::hypot(nav.X_nav[4] - flt[0].dob_x, nav.Z_nav[4] - flt[0].dob_z) / 1852.0;
		double gc = nm;
		double mean = 0.5 * (flat + gc);
		double expected = mean <= 10 ? flat : mean >= 20 ? gc : flat + (gc - flat) * (mean - 10) / 10;
		EXPECT_NEAR(nav.dme_dist_nm[4], expected, 0.01) << nm;
		EXPECT_EQ(nav.nav_type[4], 22);
	}
	// An index outside its list gives no destination, never a read past the list.
	nav.gps_use_index = 99;
	EXPECT_NO_THROW(frames(1));
}
