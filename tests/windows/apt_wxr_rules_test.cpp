// The airport, clock and weather windows' rules without drawing: the clock and calendar, the
// time zone and universal time, the cloud layers and rain, the visibility words, the wind
// layer order, the runway condition from the rain, the report switches, Mars and randomising.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "windows/WIN_APT.h"
#include "windows/WIN_WXR.h"

namespace {

// The edit and weather functions work on the globals atm, con and env, so each test that uses this
// fixture writes into them freely and the fixture puts atm and con back afterwards. A test that
// also changes another global has to save and restore it itself.
class WeatherRules : public ::testing::Test {
protected:
	atm_struct saved_atm;
	con_struct saved_con;
	void SetUp() override
	{
		// Both copies are taken before the conversion factors are set, so TearDown returns con
		// exactly as it was found. The factors must be set before layer(), top_ft() or base_ft()
		// run, since all three multiply by them.
		saved_atm = atm, saved_con = con;
		CON_set_conversions();
		env.planet = 0;
	}
	void TearDown() override { atm = saved_atm, con = saved_con, env.planet = 0; }
	// Cloud layer i of this type with its top and base in feet.
	void layer(int i, int type, float top_ft, float base_ft)
	{
		// The arguments are feet but atm keeps metres; the type is stored as given, without going
		// through APT_cloud_layer_edit.
		atm.cld_type[i] = type;
		atm.tops_h_MSL[i] = top_ft * con.fttomtrs;
		atm.base_h_MSL[i] = base_ft * con.fttomtrs;
	}
	float top_ft(int i) { return atm.tops_h_MSL[i] * con.mtrstoft; }
	float base_ft(int i) { return atm.base_h_MSL[i] * con.mtrstoft; }
};

// ---------------------------------------------------------------- clock and calendar

TEST(ClockRules, HourAndMinuteOfTheTimeOfDay)
{
	// The minutes are cut, not rounded: 7 h 5 min 59 s is 25,559 s and still reads 07:05. Both
	// ends of the day are held, and NAN needs its own row because it fails every ordinary
	// comparison.
	struct {
		float seconds;
		const char* text;
		const char* proves;
	} cases[] = {{0, "00:00", "midnight"},
	             {7 * 3600 + 5 * 60 + 59, "07:05", "seconds cut, leading zeros"},
	             {86400, "24:00", "the end of the day shows hour 24"},
	             {90000, "24:00", "a stored time past the day is held"},
	             {-50, "00:00", "a negative time is held"},
	             {NAN, "00:00", "a time that is not a number is held"}};
	for (const auto& c : cases) EXPECT_EQ(APT_clock_text(c.seconds), c.text) << c.proves;
}

TEST(ClockRules, MonthAndDayWithoutLeapYears)
{
	// Day of year and month count from 0, the day of the month from 1. Day 58 is 31 days of
	// January plus 27, so 28 February, and day 59 is already 1 March.
	struct {
		int day_of_year, month, day;
		const char* proves;
	} cases[] = {{0, 0, 1, "1 January"},          {30, 0, 31, "31 January"},
	             {31, 1, 1, "1 February"},        {58, 1, 28, "28 February"},
	             {59, 2, 1, "1 March: no 29 February"}, {364, 11, 31, "31 December"},
	             {365, 12, 1, "the slider's top: the thirteenth label (text 722), day 1"},
	             {900, 12, 1, "a stored day past the year is held"},
	             {-4, 0, 1, "a negative day is held"}};
	for (const auto& c : cases) {
		// Starting at -1, which no row expects, makes an output that was never written fail.
		int m = -1, d = -1;
		APT_month_day(c.day_of_year, &m, &d);
		EXPECT_EQ(m, c.month) << c.proves;
		EXPECT_EQ(d, c.day) << c.proves;
	}
}

TEST(ClockRules, ZoneRoundsHalvesAwayFromZeroAndZuluStaysInTheDay)
{
	// A zone is 15 degrees wide: -7.5 / 15 is -0.5 and goes to -1, while -7.4 stays in zone 0.
	// -117.3 / 15 is about -7.8, so -8.
	struct {
		double lon;
		int zone;
	} zones[] = {{-7.5, -1}, {7.5, 1}, {-7.4, 0}, {7.4, 0}, {-117.3, -8}, {180, 12}, {-180, -12}};
	for (const auto& z : zones) EXPECT_EQ(APT_zone(z.lon), z.zone) << z.lon;

	// Universal time is local time minus the zone plus the offset, brought back into one day. The
	// first row is 23 + 1 + 2 = 26 h, so 02:00. The third is 24 + 24 + 12 = 60 h and the fourth
	// -24 - 12 = -36 h; both need two days taken off or added to reach 12 h, so a single
	// correction would not do.
	struct {
		float locl, offset;
		double lon;
		float zulu;
		const char* proves;
	} cases[] = {{23 * 3600, 2, -15, 2 * 3600, "23:00, zone -1, offset 2 gives 02:00"},
	             {12 * 3600, 0, -7.5, 13 * 3600, "half a zone west counts a whole hour"},
	             {86400, 24, -180, 43200, "a day of offset and zone -12: two days over, still in the day"},
	             {0, -24, 180, 43200, "a day back and zone 12: two days under, still in the day"},
	             {3600, 0, NAN, 3600, "a longitude that is not a number gives zone 0"}};
	for (const auto& c : cases) {
		float z = APT_zulu(c.locl, c.offset, c.lon);
		EXPECT_FLOAT_EQ(z, c.zulu) << c.proves;
		EXPECT_GE(z, 0.0f) << c.proves;
		EXPECT_LE(z, 86400.0f) << c.proves;
	}
}

// ---------------------------------------------------------------- clouds and rain

TEST_F(WeatherRules, ANewTopPullsTheBaseAtTheLeastThickness)
{
	// For types 4 and 5 the base moves only when the new top comes closer than 3,000 ft: with the
	// top at 8,000 a base of 3,000 may stay, with the top at 5,000 it drops to 2,000. Type 1 has
	// no thickness, so its base goes up from 3,000 to the new top of 6,000.
	struct {
		int type;
		float top, base, new_top, new_base;
		const char* proves;
	} cases[] = {{4, 10000, 7000, 8000, 5000, "type 4 at 8,000 ft: base 5,000"},
	             {5, 9000, 3000, 8000, 3000, "type 5 from 9,000 to 8,000 keeps its base of 3,000"},
	             {5, 9000, 3000, 5000, 2000, "type 5 never thinner than 3,000 ft"},
	             {1, 9000, 3000, 6000, 6000, "a thin type puts its base at its top"}};
	for (const auto& c : cases) {
		layer(0, c.type, c.top, c.base);
		// After the layer come the top, the base, the base above the airport and the airport's
		// elevation, all in feet, then flags for a changed type, top and height above the airport.
		APT_cloud_layer_edit(0, c.new_top, c.base, c.base, 0, 0, 1, 0);
		EXPECT_NEAR(top_ft(0), c.new_top, 0.01f) << c.proves;
		EXPECT_NEAR(base_ft(0), c.new_base, 0.01f) << c.proves;
	}
}

TEST_F(WeatherRules, BaseAndHeightAboveTheAirportFields)
{
	layer(1, 4, 12000, 7000);
	APT_cloud_layer_edit(1, 12000, 6000, 5000, 1000, 0, 0, 0);
	EXPECT_NEAR(base_ft(1), 6000, 0.01f) << "the base field alone moves the base";
	EXPECT_NEAR(top_ft(1), 12000, 0.01f);
	// The base field still says 6,000 here; the last flag makes the height above the airport win,
	// 2,500 + 1,000 = 3,500.
	APT_cloud_layer_edit(1, 12000, 6000, 2500, 1000, 0, 0, 1);
	EXPECT_NEAR(base_ft(1), 3500, 0.01f) << "2,500 ft above an airport at 1,000 ft";

	// The stored metres are compared exactly, not within a tolerance. Writing back a value that
	// went from metres to feet and back could add a rounding error on each of the 1,000 passes.
	float top = atm.tops_h_MSL[1], base = atm.base_h_MSL[1];
	for (int f = 0; f < 1000; f++)
		APT_cloud_layer_edit(1, top_ft(1), base_ft(1), base_ft(1) - 1000, 1000, 0, 0, 0);
	EXPECT_EQ(atm.tops_h_MSL[1], top) << "untouched fields never creep";
	EXPECT_EQ(atm.base_h_MSL[1], base) << "untouched fields never creep";

	atm.cld_type[0] = 9;
	APT_cloud_layer_edit(0, top_ft(0), base_ft(0), 0, 0, 0, 0, 0);
	EXPECT_EQ(atm.cld_type[0], 5) << "a stored type past the list is held";
}

TEST_F(WeatherRules, TypesAndSlidersKeepRainAndStormsTogether)
{
	// Two rules meet here: rain and storms need a thick enough cloud in one of the layers, and
	// storms may not exceed rain. When they do, the slider that was moved keeps its value and the
	// other follows, so 0.3 and 0.7 become 0.7 and 0.7 if the storms moved.
	struct {
		int lower, upper;
		float rain, storms;
		int type_changed, rain_moved, storm_moved;
		float rain_after, storms_after;
		const char* proves;
	} cases[] = {
	    {2, 2, 0.5f, 0.3f, 1, 0, 0, 0, 0, "both layers type 2: no rain, no storms at once"},
	    {2, 4, 0.5f, 0.3f, 1, 0, 0, 0.5f, 0.3f, "a thick upper layer carries them"},
	    {4, 0, 0.3f, 0.7f, 0, 0, 1, 0.7f, 0.7f, "storms above the rain raise the rain"},
	    {4, 0, 0.2f, 0.6f, 0, 1, 0, 0.2f, 0.2f, "rain below the storms lowers the storms"},
	    {4, 0, 0.6f, 0.2f, 0, 1, 1, 0.6f, 0.2f, "storms below the rain stay"},
	};
	for (const auto& c : cases) {
		layer(0, c.lower, 3000, 0);
		layer(1, c.upper, 20000, 17000);
		atm.rain_set = c.rain, atm.tstm_set = c.storms;
		// With no change flagged, the edit and the rain call must both leave a mismatched pair
		// alone; otherwise the third row's storms of 0.7 would be cut to 0.3 before the storm call
		// sees them.
		APT_cloud_layer_edit(1, 20000, 17000, 17000, 0, c.type_changed, 0, 0);
		APT_rain_storm(c.rain_moved, 0);
		APT_rain_storm(0, c.storm_moved);
		EXPECT_FLOAT_EQ(atm.rain_set, c.rain_after) << c.proves;
		EXPECT_FLOAT_EQ(atm.tstm_set, c.storms_after) << c.proves;
	}
}

TEST(WeatherWords, VisibilityAndRatioTexts)
{
	// The text is cut to one decimal and drops a leading zero, so 1.99 reads 1.9 and keeps the
	// word below that of 2.0. A negative visibility is held at zero.
	struct {
		float nm;
		const char* text;
		int word;
	} vis[] = {{0.04f, ".0", 217}, {0.5f, ".5", 218}, {1.99f, "1.9", 219}, {2.0f, "2.0", 220},
	           {9.99f, "9.9", 223}, {12.34f, "12.3", 224}, {-3.0f, ".0", 217}};
	for (const auto& v : vis) {
		EXPECT_EQ(APT_vis_text(v.nm), v.text) << v.nm;
		EXPECT_EQ(APT_vis_word(v.nm), v.word) << v.nm;
	}
	// The second argument is the first text of a group of five, and the ratio adds 0 to 4 to it,
	// the highest ratios adding least. Exactly 0.8 already takes the second word.
	struct {
		float r;
		int rain, gusts;
	} ratios[] = {{0.9f, 225, 230}, {0.8f, 226, 231}, {0.5f, 227, 232}, {0.3f, 228, 233}, {0.2f, 229, 234}, {0, 229, 234}};
	for (const auto& r : ratios) {
		EXPECT_EQ(APT_ratio_word(r.r, 225), r.rain) << r.r;
		EXPECT_EQ(APT_ratio_word(r.r, 230), r.gusts) << r.r;
	}
	// The ends are not symmetric: +0.5 still takes the second word, but -0.5 already takes the
	// last.
	struct {
		float rate;
		int word;
	} change[] = {{0.6f, 235}, {0.5f, 236}, {0, 237}, {-0.1f, 238}, {-0.5f, 239}, {-1, 239}};
	for (const auto& c : change) EXPECT_EQ(APT_change_word(c.rate), c.word) << c.rate;
}

TEST_F(WeatherRules, AirportElevationOnlyFromAnAirportOfTheList)
{
	// The fixture does not cover the airport list or the chosen index, so both are kept here and
	// put back at the end.
	std::vector<vec_apt_struct> saved = vec_apt;
	vec_apt.clear();
	int saved_sel = msc.loc_apt_wrl;
	msc.loc_apt_wrl = 0;
	EXPECT_EQ(APT_airport_elev_ft(), 0.0f) << "an empty list reads no airport";
	vec_apt.resize(1);
	// Elevations are stored in metres; 304.8 m is 1,000 ft.
	vec_apt[0].h = 304.8f;
	EXPECT_NEAR(APT_airport_elev_ft(), 1000.0f, 0.01f);
	msc.loc_apt_wrl = 3;
	EXPECT_EQ(APT_airport_elev_ft(), 0.0f) << "a choice past the list reads nothing";
	vec_apt = saved;
	msc.loc_apt_wrl = saved_sel;
}

// ---------------------------------------------------------------- weather window

TEST(WindLayers, KeptAThousandFeetApartFromAThousandFeetUp)
{
	// The order is settled from the lowest layer up, each one raised to at least 1,000 ft above
	// the one below. For 3,000, 3,200 and 4,000 the second becomes 4,000, and only then is the
	// third found too low and raised to 5,000.
	struct {
		float in[3], out[3];
		const char* proves;
	} cases[] = {{{500, 5000, 9000}, {1000, 5000, 9000}, "a0 500 shows 1,000"},
	             {{3000, 3200, 4000}, {3000, 4000, 5000}, "a1 at a0 + 200 goes to a0 + 1,000 and pushes a2"},
	             {{3000, 3200, 9000}, {3000, 4000, 9000}, "a2 high enough stays"},
	             {{0, 0, 0}, {1000, 2000, 3000}, "all at the ground"},
	             {{NAN, NAN, NAN}, {1000, 2000, 3000}, "values that are not numbers"}};
	for (const auto& c : cases) {
		float a[3] = {c.in[0], c.in[1], c.in[2]};
		WXR_wind_alt_order(a);
		for (int i = 0; i < 3; i++) EXPECT_EQ(a[i], c.out[i]) << c.proves << ", layer " << i;
	}
}

TEST_F(WeatherRules, RunwayConditionFollowsTheRainAcrossItsThresholds)
{
	// The thresholds are 0.4 and 0.8. Rain resting exactly on one counts as crossing it in every
	// frame, which is why a steady 0.4 resets code 2 to 0. Rising rain only raises the code and
	// falling rain only lowers it; between thresholds the user's choice stands.
	struct {
		float old_rain, rain;
		int code_before, code_after;
		const char* proves;
	} cases[] = {{0.4f, 0.4f, 2, 0, "rain steady at 0.4: dry every frame"},
	             {0.8f, 0.8f, 0, 1, "rain steady at 0.8: wet every frame"},
	             {0.3f, 0.9f, 0, 2, "0.3 to 0.9 in one frame: flooded"},
	             {0.9f, 0.3f, 2, 0, "0.9 to 0.3 in one frame: dry"},
	             {0.5f, 0.6f, 2, 2, "no threshold crossed: the chosen code stays"},
	             {0.5f, 0.6f, 0, 0, "no threshold crossed: a dry choice stays"},
	             {0.2f, 0.5f, 2, 2, "crossing 0.4 upwards never lowers"},
	             {0.9f, 0.5f, 2, 1, "crossing 0.8 downwards"}};
	for (const auto& c : cases) {
		atm.rway_fric_code = c.code_before;
		// The new rain comes first and the previous rain second; swapping them turns a rise into a
		// fall.
		WXR_runway_condition(c.rain, c.old_rain);
		EXPECT_EQ(atm.rway_fric_code, c.code_after) << c.proves;
	}
	// Freezing point itself counts as frozen. Both texts offer three choices, so the stored code
	// fits either list.
	struct {
		float celsius;
		int text;
	} frost[] = {{0.0f, 185}, {-5.0f, 185}, {0.1f, 184}};
	for (const auto& f : frost) {
		con.lcl_T_cel = f.celsius;
		EXPECT_EQ(WXR_runway_choices(), f.text) << f.celsius;
	}
}

TEST_F(WeatherRules, ReportSwitchesAreCoupledAndAskForACheckAtOnce)
{
	// The first and third rows start from the same switches, 1 and 0, and differ only in which one
	// was clicked; the changed flags alone decide which switch gives way.
	struct {
		int download, use;  // after the click
		int download_changed, use_changed;
		int download_after, use_after;
		bool check_now;
		const char* proves;
	} cases[] = {{1, 0, 1, 0, 1, 1, true, "downloading sets using"},
	             {0, 1, 1, 0, 0, 1, true, "stopping the download keeps using and checks at once"},
	             {1, 0, 0, 1, 0, 0, false, "not using stops downloading"},
	             {0, 1, 0, 1, 0, 1, false, "using alone"}};
	for (const auto& c : cases) {
		atm.download_wxd = c.download, atm.use_wxd = c.use;
		// Any value but 0 would serve: 0 is what asks for a check, so 500 left in place shows that
		// none was asked for.
		atm.wxd_next_check_time = 500.0f;
		WXR_report_switches(c.download_changed, c.use_changed);
		EXPECT_EQ(atm.download_wxd, c.download_after) << c.proves;
		EXPECT_EQ(atm.use_wxd, c.use_after) << c.proves;
		EXPECT_EQ(atm.wxd_next_check_time == 0.0f, c.check_now) << c.proves;
	}
}

TEST_F(WeatherRules, MarsHasNoCloudsRainOrReports)
{
	// Planet 0 is the control: the same values must come through untouched, the two types still
	// adding up to 3 + 5 = 8.
	for (int planet = 0; planet < 2; planet++) {
		env.planet = planet;
		atm.cld_type[0] = 3, atm.cld_type[1] = 5, atm.rain_set = 0.5f, atm.tstm_set = 0.4f, atm.use_wxd = 1;
		WXR_mars();
		EXPECT_EQ(atm.cld_type[0] + atm.cld_type[1], planet ? 0 : 8) << planet;
		EXPECT_EQ(atm.rain_set, planet ? 0.0f : 0.5f) << planet;
		EXPECT_EQ(atm.tstm_set, planet ? 0.0f : 0.4f) << planet;
		EXPECT_EQ(atm.use_wxd, planet ? 0 : 1) << planet;
	}
}

// The randomising's ratios: the second draw sets the badness B, all others are `rest`.
float scripted_b, scripted_rest;
// Counts the draws of one run. It must be set to 0 before every WXR_randomise, or the badness
// lands on the wrong draw or on none.
int scripted_draw;
// The comparison sees the count before it is raised, so 1 means the second draw.
float scripted() { return scripted_draw++ == 1 ? scripted_b : scripted_rest; }

TEST_F(WeatherRules, RandomisingFollowsTheBadness)
{
	// With B 1 the visibility runs from halfway down its range at r 0, (46,300 + 100) / 2 = 23,200
	// m, to 100 m at r 1. A drawn 0 for the badness acts as 0.01, so those rows allow 1 % below
	// the greatest visibility rather than asking for it exactly.
	struct {
		float b_ratio, rest;
		int planet;
		int lower, upper;
		float vis_lo, vis_hi;
		const char* proves;
	} cases[] = {
	    {1, 0, 0, 2, 2, 23150 + 50 - 1, 23150 + 50 + 1, "B 1, r 0: type 2, half the visibility"},
	    {1, 1.0f / 3.0f, 0, 5, 5, 100, 46300, "B 1, r 1/3: type 5"},
	    {1, 0.2f, 0, 4, 4, 100, 46300, "B 1, r 0.2: type 4"},
	    {1, 1, 0, 5, 5, 100, 100, "B 1, r 1: type 5, 100 m"},
	    {0, 0, 0, 0, 0, 46300 * 0.99f, 46300, "B 0.01: clear and within 1 % of the greatest"},
	    {0, 1, 0, 0, 0, 46300 * 0.99f, 46300, "B 0.01, r 1: still clear"},
	    {0, 0.5f, 1, 0, 0, 111120 * 0.99f, 111120, "B 0.01 on Mars: its own greatest visibility"},
	};
	for (const auto& c : cases) {
		env.planet = c.planet;
		flt[0].terrain_y_cg = 100.0f;
		scripted_b = c.b_ratio, scripted_rest = c.rest, scripted_draw = 0;
		WXR_randomise(scripted);
		// The number of draws is fixed because the script picks the badness by position; an extra
		// draw ahead of it would shift it to another value.
		EXPECT_EQ(scripted_draw, 16) << c.proves;
		EXPECT_EQ(atm.cld_type[0], c.lower) << c.proves;
		EXPECT_EQ(atm.cld_type[1], c.upper) << c.proves;
		EXPECT_GE(atm.vis_rep, c.vis_lo) << c.proves;
		EXPECT_LE(atm.vis_rep, c.vis_hi) << c.proves;
		// Cloud heights stay between 50 ft above the terrain, 100 + 15.24 = 115.24 m, and 30,000
		// ft, which is 9,144 m.
		float L = 100.0f + 50.0f * con.fttomtrs, H = 30000.0f * con.fttomtrs;
		for (float h : {atm.base_h_MSL[0], atm.tops_h_MSL[0], atm.base_h_MSL[1], atm.tops_h_MSL[1]}) {
			EXPECT_GE(h, L) << c.proves;
			EXPECT_LE(h, H) << c.proves;
		}
		EXPECT_GE(con.sl_T_cel, -10.0f);
		EXPECT_LE(con.sl_T_cel, 30.0f);
		// The sea level pressure is compared in inches of mercury and rises with r from 29.8 to
		// 30.2.
		EXPECT_NEAR(con.sl_P_pas * con.pasto_hg, 29.8f + 0.4f * c.rest, 0.01f) << c.proves;
	}
	// B 1 with r 1 brings the lower base to three quarters of the way down, the upper top to the
	// ground; the signed square of the change rate.
	scripted_b = 1, scripted_rest = 1, scripted_draw = 0;
	// The terrain height of 100 and planet 1 from the loop's last row still apply to this run and
	// the next.
	WXR_randomise(scripted);
	float L = 100.0f + 50.0f * con.fttomtrs, H = 30000.0f * con.fttomtrs;
	// With L at 115.24 m and H at 9,144 m this is about 2,372 m.
	EXPECT_NEAR(atm.base_h_MSL[0], H + 0.75f * (L - H), 0.01f);
	EXPECT_NEAR(atm.tops_h_MSL[1], L, 0.01f);
	EXPECT_FLOAT_EQ(atm.rate_change, 1.0f);
	scripted_b = 1, scripted_rest = 0, scripted_draw = 0;
	WXR_randomise(scripted);
	// The ratio 0 to 1 is spread over -1 to 1 before squaring. A plain square would give +1 at
	// both ends, so this run shows that the sign is kept.
	EXPECT_FLOAT_EQ(atm.rate_change, -1.0f);
}

}  // namespace
