// Weather report reader: station choice and the decoding rules, with the reports of the
// reader's documentation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"
#include "world/IO_wxd.h"

// The thirteen outputs, filled with marks that no report gives.
struct Wx {
	float z_time = -1, cld_base[2] = {-1, -1}, cld_tops[2] = {-1, -1}, vis = -1, temp = -99,
	      dewp = -99, dir = -1, spd = -1, gus = -1, baro = -1;
	int cld_type[2] = {-1, -1}, obs_vis = -1, obs_den = -1;
	int Get(float lat, float lon)
	{
		return get_METAR(lat, lon, &z_time, cld_type, cld_base, cld_tops, &vis, &obs_vis, &obs_den, &temp,
		                 &dewp, &dir, &spd, &gus, &baro);
	}
};

class MetarTest : public WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		AddAirport("ABCD", 34.0f, -117.0f, 100.0f);
		AddAirport("EFGH", 35.0f, -118.0f, 25.0f);
		AddAirport("NEAR", 34.2f, -117.2f, 0.0f);
		AddAirport("NORW", 0.0f, 0.0f, 0.0f);
		vec_apt.back().rwy.clear();  // an airport without runways is no station
		APT_rebuild_hash();
	}
	void AddAirport(const char* id, float lat, float lon, float h)
	{
		vec_apt.push_back(zero_apt);
		snprintf(vec_apt.back().apt_id, sizeof(vec_apt.back().apt_id), "%s", id);
		vec_apt.back().h = h;
		vec_apt.back().rwy.push_back(zero_rwy);
		vec_apt.back().rwy[0].lat = lat;
		vec_apt.back().rwy[0].lon = lon;
	}
	Wx Decode(const std::string& report, int expected_index = 0)
	{
		Write("metar.wxd", report + "\n");
		Wx w;
		EXPECT_EQ(w.Get(34.0f, -117.0f), expected_index) << report;
		return w;
	}
};

TEST_F(MetarTest, NoFileOrNoStationChangesNothing)
{
	Wx w;
	EXPECT_EQ(w.Get(34.0f, -117.0f), -1);
	EXPECT_EQ(w.cld_type[0], -1);
	EXPECT_EQ(w.obs_vis, -1);
	EXPECT_FLOAT_EQ(w.baro, -1);

	Write("metar.wxd", "ABCD 121651Z 27015KT\n"   // exactly one degree north of 33
	                   " ABCD 121651Z 27015KT\n"  // a continuation line
	                   "ABC 121651Z 27015KT\n"
	                   "ZZZZ 121651Z 27015KT\n"
	                   "NORW 121651Z 27015KT\n"
	                   "ABCD 1\n");               // shorter than 11 characters
	EXPECT_EQ(w.Get(33.0f, -117.0f), -1);
	EXPECT_FLOAT_EQ(w.dir, -1);
}

// A folder where the report file should be is no report: nothing is read and nothing thrown.
TEST_F(MetarTest, AFolderInPlaceOfTheFileIsNoReport)
{
	std::filesystem::create_directories(root_ + "metar.wxd");
	Wx w;
	EXPECT_EQ(w.Get(34.0f, -117.0f), -1);
	EXPECT_FLOAT_EQ(w.baro, -1);
}

TEST_F(MetarTest, NearestStationAndFirstReportWin)
{
	Write("metar.wxd", "METAR NEAR 121651Z 09005KT\n"
	                   "SPECI ABCD 121651Z 18010KT\n"
	                   "METAR ABCD 121651Z 27015KT\n"
	                   "ABCD 121651Z 36020KT");  // last line without a line end is not seen
	Wx w;
	EXPECT_EQ(w.Get(34.01f, -117.01f), 0);
	EXPECT_FLOAT_EQ(w.dir, 180.0f);
	EXPECT_EQ(w.Get(34.15f, -117.15f), 2);
	EXPECT_FLOAT_EQ(w.dir, 90.0f);
}

TEST_F(MetarTest, FullReportOfAStationAt100m)
{
	Wx w = Decode("ABCD 121651Z 27015G25KT 10SM FEW030 BKN250 22/14 A2992 RMK AO2 SN Q0999");
	EXPECT_FLOAT_EQ(w.z_time, 60660.0f);
	EXPECT_FLOAT_EQ(w.dir, 270.0f);
	EXPECT_FLOAT_EQ(w.spd, 15.0f);
	EXPECT_FLOAT_EQ(w.gus, 10.0f);
	EXPECT_NEAR(w.vis, 16093.44f, 0.01f);
	EXPECT_EQ(w.cld_type[0], 3);
	EXPECT_NEAR(w.cld_base[0], 1014.4f, 0.01f);
	EXPECT_NEAR(w.cld_tops[0], 4014.4f, 0.01f);
	EXPECT_EQ(w.cld_type[1], 4);
	EXPECT_NEAR(w.cld_base[1], 3048.0f, 0.01f);
	EXPECT_NEAR(w.cld_tops[1], 6048.0f, 0.01f);
	EXPECT_NEAR(w.temp, 22.0f + 328.08f * 0.002f, 0.001f);
	EXPECT_FLOAT_EQ(w.dewp, 14.0f);
	EXPECT_NEAR(w.baro, 29.92f, 1e-4);  // the Q group after RMK is not decoded
	EXPECT_EQ(w.obs_vis, 0);            // nor the SN after it
}

TEST_F(MetarTest, MetricReport)
{
	Write("metar.wxd", "EFGH 121650Z 24008KT 9999 SCT025 15/09 Q1013\n");
	Wx w;
	ASSERT_EQ(w.Get(35.0f, -118.0f), 1);
	EXPECT_FLOAT_EQ(w.vis, 9999.0f);
	EXPECT_EQ(w.cld_type[0], 3);
	EXPECT_NEAR(w.cld_base[0], 787.0f, 0.01f);
	EXPECT_NEAR(w.cld_tops[0], 3787.0f, 0.01f);
	EXPECT_EQ(w.cld_type[1], 0);
	EXPECT_FLOAT_EQ(w.cld_base[1], 3048.0f);
	EXPECT_NEAR(w.baro, 29.913f, 0.001f);
	EXPECT_FLOAT_EQ(w.dewp, 9.0f);
}

struct GroupCase {
	const char* groups;
	float dir, spd, gus, vis;
};

TEST_F(MetarTest, WindAndVisibilityGroups)
{
	const GroupCase cases[] = {
	    {"24008KT 240V300 9999", 240, 8, 0, 27780.0f},
	    {"00000KT", 0, 0, 0, -1},
	    {"270100KT", -1, -1, -1, -1},
	    {"270100G120KT", 270, 100, 20, -1},
	    {"27010KT 1/2SM", 270, 10, 0, 804.672f},
	    {"27010KT P6SM", 270, 10, 0, 9656.064f},
	    {"27010KT 0800", 270, 10, 0, 800.0f},
	    {"27010KT 1/0SM", 270, 10, 0, -1},  // a fraction over zero gives no visibility
	    {"27010KT 0/0SM", 270, 10, 0, -1},
	};
	for (const GroupCase& c : cases) {
		Wx w = Decode(std::string("ABCD 121651Z ") + c.groups);
		EXPECT_FLOAT_EQ(w.dir, c.dir) << c.groups;
		EXPECT_FLOAT_EQ(w.spd, c.spd) << c.groups;
		EXPECT_FLOAT_EQ(w.gus, c.gus) << c.groups;
		EXPECT_NEAR(w.vis, c.vis, 0.01f) << c.groups;
	}
	Wx v = Decode("ABCD 121651Z VRB03KT");
	EXPECT_GE(v.dir, 0.0f);
	EXPECT_LE(v.dir, 360.0f);
	EXPECT_FLOAT_EQ(v.spd, 3.0f);
	EXPECT_FLOAT_EQ(v.gus, 0.0f);
}

// A report's groups as a pilot reads them: a whole number before a fraction is one visibility,
// the 'M' and 'P' of a fraction stand before the value itself, metres and "9999" as written;
// the wind with its gust; the cloud layers in hundreds of feet above the station (at 100 m).
struct ReadCase {
	const char* groups;
	float vis_sm;  // statute miles, or -1 for the metres below
	float vis_m;
	float dir, spd, gus;
	int cld0;
	float base0_ft;  // above the station
};

TEST_F(MetarTest, VisibilityWindAndCloudGroupsReadAsReported)
{
	const ReadCase cases[] = {
	    {"24025G35KT 1 1/2SM -RA BR OVC007 M02/M04 A2955", 1.5f, 0, 240, 25, 10, 5, 700},
	    {"24025G35KT 2 1/2SM BR BKN015", 2.5f, 0, 240, 25, 10, 4, 1500},
	    {"27010KT 1/4SM FG VV001", 0.25f, 0, 270, 10, 0, 0, 0},
	    {"27010KT M1/4SM FG OVC002", 0.25f, 0, 270, 10, 0, 5, 200},
	    {"27010KT 3/16SM FG OVC001", 0.1875f, 0, 270, 10, 0, 5, 100},
	    {"27010KT 1 3/4SM BR SCT010", 1.75f, 0, 270, 10, 0, 3, 1000},
	    {"27010KT 10SM FEW250", 10.0f, 0, 270, 10, 0, 3, 10000.0f - 100.0f / 0.3048f},
	    {"27010KT P6SM SCT040", 6.0f, 0, 270, 10, 0, 3, 4000},
	    {"VRB03KT 3/4SM", 0.75f, 0, -2, 3, 0, 0, 0},
	    {"24008KT 9999 SCT025", -1, 9999.0f, 240, 8, 0, 3, 2500},
	    {"24008KT 0800 FG OVC002", -1, 800.0f, 240, 8, 0, 5, 200},
	    {"24008KT 240V300 9999", -1, 27780.0f, 240, 8, 0, 0, 0},
	};
	for (const ReadCase& c : cases) {
		SCOPED_TRACE(c.groups);
		Wx w = Decode(std::string("ABCD 191200Z ") + c.groups);
		const float want_m = c.vis_sm >= 0 ? c.vis_sm * 1609.344f : c.vis_m;
		EXPECT_NEAR(w.vis, want_m, 0.01f);
		if (c.dir == -2) {
			EXPECT_GE(w.dir, 0.0f);
			EXPECT_LE(w.dir, 360.0f);
		} else {
			EXPECT_FLOAT_EQ(w.dir, c.dir);
		}
		EXPECT_FLOAT_EQ(w.spd, c.spd);
		EXPECT_FLOAT_EQ(w.gus, c.gus);
		EXPECT_EQ(w.cld_type[0], c.cld0);
		if (c.cld0) EXPECT_NEAR(w.cld_base[0], 100.0f + c.base0_ft * 0.3048f, 0.01f);
	}
	// The precipitation after a visibility of two groups is still read as the weather.
	Wx w = Decode("ABCD 191200Z 24025G35KT 1 1/2SM -RA BR OVC007 M02/M04 A2955");
	EXPECT_EQ(w.obs_vis, 1);
	EXPECT_EQ(w.obs_den, 3);
	EXPECT_NEAR(w.temp, -2.0f + 100.0f / 0.3048f * 0.002f, 0.001f);
	EXPECT_FLOAT_EQ(w.dewp, -4.0f);
	EXPECT_NEAR(w.baro, 29.55f, 1e-4);
}

struct WeatherCase {
	const char* groups;
	int kind, strength;
};

TEST_F(MetarTest, WeatherAndCloudGroups)
{
	const WeatherCase cases[] = {
	    {"27010KT 10SM -RA", 1, 3}, {"27010KT 10SM TSRA", 2, 3}, {"27010KT SN 10SM", 1, 3},
	    {"27010KT 10SM FEW010 -RA", 0, 0}, {"27010KT 10SM -DZ", 1, 1}, {"27010KT 10SM BR", 0, 0},
	};
	for (const WeatherCase& c : cases) {
		Wx w = Decode(std::string("ABCD 121651Z ") + c.groups);
		EXPECT_EQ(w.obs_vis, c.kind) << c.groups;
		EXPECT_EQ(w.obs_den, c.strength) << c.groups;
	}
	Wx w = Decode("ABCD 121651Z BKN015CB VV001 SKC CLR NSC CAVOK FEW010 SCT020 OVC030");
	EXPECT_EQ(w.cld_type[0], 3);
	EXPECT_EQ(w.cld_type[1], 3);  // the third layer is passed over
	EXPECT_NEAR(w.cld_base[1], 100.0f + 2000.0f * 0.3048f, 0.01f);
}

TEST_F(MetarTest, TemperatureShapes)
{
	Wx w = Decode("ABCD 121651Z M05/M10");
	EXPECT_NEAR(w.temp, -5.0f + 100.0f / 0.3048f * 0.002f, 0.001f);
	EXPECT_FLOAT_EQ(w.dewp, -10.0f);
	w = Decode("ABCD 121651Z 15/");
	EXPECT_FLOAT_EQ(w.temp, -99.0f);
	w = Decode("ABCD 121651Z 05/M02");
	EXPECT_FLOAT_EQ(w.dewp, -2.0f);
	w = Decode("ABCD 121651Z 105/02");
	EXPECT_FLOAT_EQ(w.temp, -99.0f);
}

TEST_F(MetarTest, LongLinesAndManyGroupsAreReadSafely)
{
	std::string huge = "ABCD 121651Z 27015KT " + std::string(100000, 'X');
	Write("metar.wxd", huge + "\nEFGH 121651Z 18010KT\n");
	Wx w;
	EXPECT_EQ(w.Get(34.5f, -117.5f), 1);  // the over-long line of the nearer station is passed over
	EXPECT_FLOAT_EQ(w.dir, 180.0f);

	std::string many = "ABCD 121651Z";
	for (int g = 0; g < 60; g++) many += " FG";
	many += " 27015KT";
	Wx m = Decode(many);
	EXPECT_FLOAT_EQ(m.dir, -1.0f);  // groups after the fortieth are not decoded
	EXPECT_FLOAT_EQ(m.z_time, 60660.0f);
}

TEST_F(MetarTest, HelpersMatchOnlyTheSpaceAndWholeSubstrings)
{
	EXPECT_TRUE(is_space(' '));
	EXPECT_FALSE(is_space('\t'));
	EXPECT_TRUE(find_str("RA", "-RA"));
	EXPECT_FALSE(find_str("RAIN", "RA"));
	EXPECT_TRUE(find_str("", "x"));
}
