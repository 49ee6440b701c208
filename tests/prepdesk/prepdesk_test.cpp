// Prepdesk without a display: the briefing composer (from a weather report, from the weather
// held, its edge cases and its word tables), the simulator's preferences as the weather
// source, the start-up without any weather, the aircraft's cruise speed, the briefing file and
// the notices for airports that cannot be briefed; and the shipped sample weather report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "platform/sys_rand.h"
#include "programs/prepdesk/PDK_MAIN.h"
#include "support/pd_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/old_acf_image.h"
#include "world/IO_apt.h"
#include "world/IO_wxd.h"

namespace pd = prepdesk;

class Prepdesk : public ::testing::Test {
protected:
	fs::path dir;
	uint32_t rand_kept = 0;
	void SetUp() override
	{
		rand_kept = SYS_rand_state();
		pd_record_alerts();
		dir = pd_make_install("main");
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		SYS_rand_restore(rand_kept);
		vec_apt.clear();
		APT_rebuild_hash();
		fs::remove_all(dir);
	}
	// Departure and destination chosen from two new airports.
	void choose(const char* dep_id, float dlat, float dlon, const char* arr_id, float alat, float alon,
	            float dep_h_ft = 0.0f)
	{
		pd::stg.dep_sel = pd_add_airport(dep_id, (std::string(dep_id) + " Field").c_str(), dlat, dlon, dep_h_ft);
		pd::stg.arr_sel = pd_add_airport(arr_id, (std::string(arr_id) + " Field").c_str(), alat, alon, 0.0f);
	}
	// The index of a table row that ends text at position end, or -1.
	static int row_ending(const std::string& text, size_t end, const char* const* rows, int n)
	{
		for (int i = 0; i < n; i++) {
			size_t len = std::strlen(rows[i]);
			if (end >= len && text.compare(end - len, len, rows[i]) == 0) return i;
		}
		return -1;
	}
	static int row_starting(const std::string& text, const char* const* rows, int n)
	{
		for (int i = 0; i < n; i++)
			if (text.rfind(rows[i], 0) == 0) return i;
		return -1;
	}
};

// An hhmm time as the request writes it: four digits.
static std::string hhmm(int t)
{
	char buf[8];
	std::snprintf(buf, sizeof buf, "%04d", t);
	return buf;
}

// ---------------------------------------------------------------- composer

TEST_F(Prepdesk, ExampleReportGivesTheExactParagraphsAndRequest)
{
	// 18:53 zulu, scattered at 2,500 ft, broken at 8,000 ft, 11 statute miles (9.6 nautical
	// miles, spoken as 10), 15 and 9 degrees, 280 at 12 gusting 20, 29.92.
	pd_write_weather(dir, "KAAA 151853Z 28012G20KT 11SM SCT025 BKN080 15/09 A2992\n");
	choose("KAAA", 34.0f, -117.0f, "KBBB", 40.0f, -100.0f);
	std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "N123AB");
	std::snprintf(veh[0].name, sizeof veh[0].name, "Trainer.acf");
	pd::stg.alt = 6500.9f;
	pd::stg.Vcruise = 120.0f;
	SYS_rand_restore(1);

	make_the_report();

	EXPECT_EQ(pd::req,
	          "Hello, this is N123AB, a Trainer, planning a flight from KAAA Field to KBBB Field. "
	          "Estimated time of departure will be 1923 zulu, estimating 7.6 hours enroute at 6500 feet, "
	          "and requesting a standard.");
	EXPECT_EQ(pd::dep,
	          "OK then, for your departure, at 1853 zulu, KAAA Field is reporting skies 2500 scattered, "
	          "8000 broken, visibility 10 miles. Lemme see here... Temperature 15 C, dewpoint 9 C. Let's see "
	          "what the wind is doing... "
	          "Wind 280 at 12 gust 20, barometric pressure 2992. ");
	// No station near the other two places: they are briefed as having no report, never with
	// the values the departure's report left.
	EXPECT_EQ(pd::enr, "On the way there we have, there is no weather report near the middle of your route. ");
	EXPECT_EQ(pd::arr, "For your destination, hmmm, there is no weather report near KBBB Field. ");
	EXPECT_EQ(pd::arr.find("zulu"), std::string::npos);

	// The next briefing's estimate follows the departure report again.
	make_the_report();
	EXPECT_NE(pd::req.find("Estimated time of departure will be 1923 zulu, "), std::string::npos) << pd::req;
}

TEST_F(Prepdesk, EveryOpenerAndFillerRowIsReachedAndFillersGoInPairs)
{
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f);
	std::set<int> dep_rows, enr_rows, arr_rows, filler_rows;
	SYS_rand_restore(7);
	for (int n = 0; n < 200; n++) {
		make_the_report();
		const int d = row_starting(pd::dep, pd_dep_openers, 6), e = row_starting(pd::enr, pd_enr_openers, 6),
		          a = row_starting(pd::arr, pd_arr_openers, 6);
		ASSERT_GE(d, 0) << pd::dep;
		ASSERT_GE(e, 0) << pd::enr;
		ASSERT_GE(a, 0) << pd::arr;
		dep_rows.insert(d);
		enr_rows.insert(e);
		arr_rows.insert(a);
		for (const std::string* p : {&pd::dep, &pd::enr, &pd::arr}) {
			const int t = row_ending(*p, p->find("Temperature "), pd_temp_fillers, 5);
			const int w = row_ending(*p, p->find("Wind calm, "), pd_wind_fillers, 5);
			ASSERT_GE(t, 0) << *p;
			ASSERT_EQ(w, t) << "the two fillers of a paragraph come from one row: " << *p;
			filler_rows.insert(t);
		}
	}
	EXPECT_EQ(dep_rows.size(), 6u);
	EXPECT_EQ(enr_rows.size(), 6u);
	EXPECT_EQ(arr_rows.size(), 6u);
	EXPECT_EQ(filler_rows.size(), 5u);
}

// One edge case: what is set up, then the text that must and must not show in the part read.
struct EdgeCase {
	const char* name;
	std::function<void()> setup;
	int part;  // 0 the request, 1 the departure paragraph
	const char* present;
	const char* absent;
};

static void held_weather(float vis_nm, float temp_c, float dir, float spd, float gust)
{
	atm.vis_rep = vis_nm * con.nmtomtrs;
	con.sl_T_cel = temp_c;
	atm.set_wind_dir_mag[0] = dir;
	atm.set_wind_spd_kts[0] = spd;
	atm.set_shear_spd_kts[0] = gust;
}

TEST_F(Prepdesk, EdgeCasesOfTheComposer)
{
	const EdgeCase cases[] = {
	    {"cruise speed 1 gives no time enroute", [] { pd::stg.Vcruise = 1.0f; }, 0,
	     " zulu, at 5000 feet, and requesting a standard.", "estimating"},
	    {"cruise speed 0.5 gives no time enroute", [] { pd::stg.Vcruise = 0.5f; }, 0, " zulu, at 5000 feet", "hours"},
	    // 237 nautical miles at 100 knots plus 0.6 hours: 2.97.
	    {"2.97 hours are 3.0", [] { pd::stg.Vcruise = 100.0f; vec_apt[1].rwy[0].lat = 34.0f + 3.95f; }, 0,
	     "estimating 3.0 hours enroute at 5000 feet", nullptr},
	    {"2.94 hours are 2.9", [] { pd::stg.Vcruise = 100.0f; vec_apt[1].rwy[0].lat = 34.0f + 3.9f; }, 0,
	     "estimating 2.9 hours enroute", nullptr},
	    {"a quarter mile", [] { held_weather(0.25f, 10, 0, 0, 0); }, 1, "visibility only one-quarter mile in haze. ", nullptr},
	    {"0.35 miles", [] { held_weather(0.35f, 10, 0, 0, 0); }, 1, "visibility about a half-mile in haze. ", nullptr},
	    {"1.2 miles", [] { held_weather(1.2f, 10, 0, 0, 0); }, 1, "visibility 1 miles in haze. ", nullptr},
	    {"6 miles in haze", [] { held_weather(6.0f, 10, 0, 0, 0); }, 1, "visibility 6 miles in haze. ", nullptr},
	    {"10 miles", [] { held_weather(10.0f, 10, 0, 0, 0); }, 1, "visibility 10 miles. ", "haze"},
	    {"no visibility, no precipitation", [] { held_weather(0.0f, 10, 0, 0, 0); pd::wxr_obsvis = 1; }, 1,
	     "visibility not reported. ", "rain"},
	    {"355 degrees are 360", [] { held_weather(10, 10, 355, 12, 0); }, 1, "Wind 360 at 12, ", nullptr},
	    {"4.9 knots", [] { held_weather(10, 10, 280, 4.9f, 0); }, 1, "Wind light and variable, ", nullptr},
	    {"1.9 knots", [] { held_weather(10, 10, 280, 1.9f, 0); }, 1, "Wind calm, ", nullptr},
	    {"no wind direction", [] { held_weather(10, 10, -1, 12, 0); }, 1, "barometric pressure not reported.", "Wind "},
	    {"rain at 0 degrees is snow",
	     [] { held_weather(10, 0.0f, 0, 0, 0); pd::wxr_obsvis = 1; pd::wxr_obsden = 2; }, 1,
	     "visibility 10 miles in moderate  snow. ", "rain"},
	    {"rain at 0.5 degrees",
	     [] { held_weather(10, 0.5f, 0, 0, 0); pd::wxr_obsvis = 1; pd::wxr_obsden = 3; }, 1,
	     "visibility 10 miles in heavy  rain. ", "snow"},
	    {"light rain has two blanks",
	     [] { held_weather(10, 5, 0, 0, 0); pd::wxr_obsvis = 1; pd::wxr_obsden = 1; }, 1, " in light  rain. ", nullptr},
	    {"severe thunderstorms",
	     [] { held_weather(3, 5, 0, 0, 0); pd::wxr_obsvis = 2; pd::wxr_obsden = 3; }, 1,
	     "visibility 3 miles in severe thunderstorms. ", nullptr},
	    {"gust increment 0", [] { held_weather(10, 10, 280, 12, 0); }, 1, "Wind 280 at 12, ", "gust"},
	    {"gust increment 8 on 12 knots", [] { held_weather(10, 10, 280, 12, 8); }, 1, "Wind 280 at 12 gust 20, ", nullptr},
	    {"pressure", [] { con.sl_P_pas = 29.92f * con.hg_topas; }, 1, "barometric pressure 2992. ", nullptr},
	    {"damaged values are held", [] { held_weather(10, 1e30f, 1e30f, 1e30f, 1e30f); con.sl_P_pas = 1e38f; }, 1,
	     "Temperature 2147483647 C", nullptr},
	};
	for (const EdgeCase& c : cases) {
		SCOPED_TRACE(c.name);
		PDK_reset();
		std::memset((void*)&atm, 0, sizeof atm);
		con.sl_T_cel = con.sl_P_pas = 0.0f;
		vec_apt.clear();
		choose("KAAA", 34.0f, -117.0f, "KBBB", 34.0f, -117.0f);
		c.setup();
		make_the_report();
		const std::string& text = c.part == 0 ? pd::req : pd::dep;
		EXPECT_NE(text.find(c.present), std::string::npos) << text;
		if (c.absent) EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
	}
}

TEST_F(Prepdesk, ReportAtMidnightGivesNoTimeAndKeepsTheEstimate)
{
	pd_write_weather(dir, "KAAA 150000Z 28012KT 10SM SCT025 15/09 A2992\n");
	choose("KAAA", 34.0f, -117.0f, "KBBB", 40.0f, -100.0f);
	for (int run = 0; run < 2; run++) {
		make_the_report();
		EXPECT_NE(pd::req.find("will be 0030 zulu, "), std::string::npos) << pd::req;
		EXPECT_EQ(pd::dep.find("zulu"), std::string::npos) << pd::dep;
		EXPECT_NE(pd::dep.find("KAAA Field is reporting skies 2500 scattered, "), std::string::npos) << pd::dep;
	}
}

// The request names who calls as far as it is known: the tail number, the aircraft's type with
// "a" or "an", both, or neither (no aircraft chosen at the start).
TEST_F(Prepdesk, GreetingNamesWhatIsKnownOfTheAircraft)
{
	pd_write_weather(dir, "KAAA 151853Z 28012KT 10SM SCT025 15/09 A2992\n");
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f);
	struct {
		const char *tail, *name;
		float Vcruise;  // 0: not loaded
		const char* greeting;
	} cases[] = {
	    {"N123AB", "Trainer.acf", 120.0f, "Hello, this is N123AB, a Trainer, planning a flight from KAAA Field"},
	    {"N123AB", "Electra.acf", 200.0f, "Hello, this is N123AB, an Electra, planning a flight from KAAA Field"},
	    {"", "Electra.acf", 0.0f, "Hello, this is an Electra planning a flight from KAAA Field"},
	    {"", "Trainer.acf", 0.0f, "Hello, this is a Trainer planning a flight from KAAA Field"},
	    {"N123AB", PDK_NO_AIRCRAFT, 0.0f, "Hello, this is N123AB, planning a flight from KAAA Field"},
	    {"", PDK_NO_AIRCRAFT, 0.0f, "Hello, I am planning a flight from KAAA Field to KBBB Field. "},
	    {"", "", 0.0f, "Hello, I am planning a flight from KAAA Field to KBBB Field. "},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.tail) + "|" + c.name);
		std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "%s", c.tail);
		std::snprintf(veh[0].name, sizeof veh[0].name, "%s", c.name);
		pd::stg.Vcruise = c.Vcruise;
		make_the_report();
		EXPECT_EQ(pd::req.rfind(c.greeting, 0), 0u) << pd::req;
	}
}

// The departure estimate is half an hour after the departure field's report, whatever was
// briefed before; a departure report without a time, or none near, takes the clock now. A
// report without a time speaks none, also after one that gave a time.
TEST_F(Prepdesk, DepartureFollowsTheDepartureReportElseTheClockNow)
{
	struct {
		const char* what;
		const char* reports;
		const char* departure;  // nullptr: half an hour after the clock now
	} cases[] = {
	    {"departure report", "KAAA 151853Z 28012KT 10SM 15/09 A2992\nKBBB 152240Z 28012KT 10SM 15/09 A2992\n", "1923"},
	    {"before midnight", "KAAA 152345Z 28012KT 10SM 15/09 A2992\n", "0015"},
	    {"at midnight", "KAAA 150000Z 28012KT 10SM 15/09 A2992\n", "0030"},
	    {"departure report without a time",
	     "KAAA 28012KT 10SM 15/09 A2992\nKBBB 152240Z 28012KT 10SM 15/09 A2992\n", nullptr},
	    {"no report near the departure", "KBBB 152240Z 28012KT 10SM 15/09 A2992\n", nullptr},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		PDK_reset();
		vec_apt.clear();
		choose("KAAA", 34.0f, -117.0f, "KBBB", 36.0f, -117.0f);
		pd_write_weather(dir, c.reports);
		// Twice: the second briefing follows the same clock, not the time the first one spoke last.
		for (int run = 0; run < 2; run++) {
			const int now = departure_hhmm(PDK_utc_hhmm_now());
			make_the_report();
			const int later = departure_hhmm(PDK_utc_hhmm_now());
			const std::string said = pd::req.substr(pd::req.find("will be ") + 8, 4);
			if (c.departure) {
				EXPECT_EQ(said, c.departure) << pd::req;
			} else {
				EXPECT_TRUE(said == hhmm(now) || said == hhmm(later)) << pd::req << " at " << now;
			}
		}
	}
	// A destination report without a time after a departure report with one.
	pd_write_weather(dir, "KAAA 151853Z 28012KT 10SM 15/09 A2992\nKBBB 28012KT 10SM 15/09 A2992\n");
	make_the_report();
	EXPECT_NE(pd::dep.find("at 1853 zulu, "), std::string::npos) << pd::dep;
	EXPECT_EQ(pd::arr.find("zulu"), std::string::npos) << pd::arr;
}

TEST_F(Prepdesk, NoStationWithinADegreeIsBriefedAsNoReport)
{
	pd_write_weather(dir, "KFAR 151853Z 28012G20KT 10SM SCT025 15/09 A2992\n");
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f);
	pd_add_airport("KFAR", "Far Away", 36.0f, -117.0f, 0.0f);
	make_the_report();
	const int o = row_starting(pd::dep, pd_dep_openers, 6);
	ASSERT_GE(o, 0) << pd::dep;
	// Neither clear skies nor a calm wind that no report gave.
	EXPECT_EQ(pd::dep.substr(std::strlen(pd_dep_openers[o])), "there is no weather report near KAAA Field. ");
}

// Briefings of airport pairs with and without reports near them, from low and high fields:
// each place is briefed from its own report, or as having none; without a report file, the
// simulator's weather is briefed with its bases above the departure field (elevation in feet).
TEST_F(Prepdesk, BriefingsOfAirportPairsWithAndWithoutReportsFromLowAndHighFields)
{
	struct Field {
		const char* id;
		const char* name;
		float lat, lon, h_ft;
	};
	const Field LAX{"KLAX", "Los Angeles Intl", 33.9425f, -118.4081f, 125},
	    SBA{"KSBA", "Santa Barbara Muni", 34.4262f, -119.8404f, 13},
	    BUR{"KBUR", "Bob Hope", 34.2007f, -118.3585f, 778},
	    SBD{"KSBD", "San Bernardino Intl", 34.0954f, -117.2350f, 1159},
	    LXV{"KLXV", "Lake County", 39.2203f, -106.3167f, 9934},
	    ASE{"KASE", "Aspen-Pitkin Co", 39.2232f, -106.8688f, 7820};
	const std::string lax = "KLAX 151853Z 25010KT 10SM FEW018 SCT250 17/11 A2994\n";
	const std::string bur = "KBUR 151853Z 18005KT 10SM SCT040 17/07 A2993\n";
	const std::string sbd = "KSBD 151853Z 28012G20KT 11SM SCT025 BKN080 15/09 A2992\n";
	const std::string lxv = "KLXV 151853Z 30015KT 10SM SCT025 M05/M12 A3012\n";
	struct Case {
		const char* what;
		Field dep, arr;
		std::string reports;  // none: no report file, the simulator's weather is held
		std::string dep_has, enr_has, arr_has;
	} cases[] = {
	    {"KLAX to KSBA: no report within a degree of Santa Barbara", LAX, SBA, lax,
	     "at 1853 zulu, Los Angeles Intl is reporting skies 1800 scattered, ",
	     "at 1853 zulu, Los Angeles Intl is reporting skies 1800 scattered, ",
	     "there is no weather report near Santa Barbara Muni. "},
	    {"KBUR to KSBD: each its own report", BUR, SBD, bur + sbd + lax,
	     "Bob Hope is reporting skies 4000 scattered, visibility 9 miles",
	     "is reporting skies ",
	     "San Bernardino Intl is reporting skies 2500 scattered, 8000 broken, visibility 10 miles. "},
	    {"KSBD to KLXV: a high field's report is above the field already", SBD, LXV, sbd + lxv,
	     "San Bernardino Intl is reporting skies 2500 scattered, 8000 broken, ",
	     "there is no weather report near the middle of your route. ",
	     "Lake County is reporting skies 2500 scattered, visibility 9 miles. "},
	    {"KLXV to KSBD, reports near neither", LXV, SBD, lax,
	     "there is no weather report near Lake County. ",
	     "there is no weather report near the middle of your route. ",
	     "there is no weather report near San Bernardino Intl. "},
	    {"no report file, from Burbank at 778 ft: 7,700 ft above it", BUR, SBD, "",
	     "Bob Hope is reporting skies 7700 scattered, 11700 overcast, visibility 10 miles. ",
	     "San Bernardino Intl is reporting skies 7700 scattered, ",
	     "San Bernardino Intl is reporting skies 7700 scattered, "},
	    {"no report file, from Lake County at 9,934 ft", LXV, ASE, "",
	     "Lake County is reporting skies 600 scattered, 4600 overcast, ",
	     "Aspen-Pitkin Co is reporting skies 600 scattered, ",
	     "Aspen-Pitkin Co is reporting skies 600 scattered, "},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		PDK_reset();
		std::memset((void*)&atm, 0, sizeof atm);
		con.sl_T_cel = con.sl_P_pas = 0.0f;
		vec_apt.clear();
		fs::remove(dir / "METAR.wxd");
		if (!c.reports.empty()) pd_write_weather(dir, c.reports);
		// The simulator's weather (a report file leaves it unread): bases 8,478 and 12,478 ft
		// above sea level, 7,700 and 11,700 ft above Burbank.
		atm.cld_type[0] = 3;
		atm.cld_type[1] = 5;
		atm.base_h_MSL[0] = 8478.0f * 0.3048f;
		atm.base_h_MSL[1] = 12478.0f * 0.3048f;
		atm.vis_rep = 10.0f * con.nmtomtrs;
		atm.set_wind_dir_mag[0] = 250.0f;
		atm.set_wind_spd_kts[0] = 15.0f;
		con.sl_T_cel = 15.0f;
		con.sl_P_pas = 101325.0f;
		if (std::string(c.what).find("Lake County at") != std::string::npos) {
			atm.base_h_MSL[0] = 10534.0f * 0.3048f;  // 600 ft above the field
			atm.base_h_MSL[1] = 14534.0f * 0.3048f;
		}
		pd::stg.dep_sel = pd_add_airport(c.dep.id, c.dep.name, c.dep.lat, c.dep.lon, c.dep.h_ft);
		pd::stg.arr_sel = pd_add_airport(c.arr.id, c.arr.name, c.arr.lat, c.arr.lon, c.arr.h_ft);
		for (const char* id : {"KLAX", "KBUR", "KSBD", "KLXV"}) {
			if (id == std::string(c.dep.id) || id == std::string(c.arr.id)) continue;
			const Field& f = id == std::string("KLAX") ? LAX : id == std::string("KBUR") ? BUR
			                 : id == std::string("KSBD") ? SBD : LXV;
			pd_add_airport(f.id, f.name, f.lat, f.lon, f.h_ft);
		}
		// The same briefing twice: the second repeats nothing of another place either.
		for (int run = 0; run < 2; run++) {
			SCOPED_TRACE(run);
			make_the_report();
			EXPECT_NE(pd::dep.find(c.dep_has), std::string::npos) << pd::dep;
			EXPECT_NE(pd::enr.find(c.enr_has), std::string::npos) << pd::enr;
			EXPECT_NE(pd::arr.find(c.arr_has), std::string::npos) << pd::arr;
			for (const std::string* p : {&pd::dep, &pd::enr, &pd::arr}) {
				if (p->find("no weather report near") == std::string::npos) continue;
				for (const char* value : {"reporting", "visibility", "Temperature", "dewpoint", "Wind", "barometric"})
					EXPECT_EQ(p->find(value), std::string::npos) << *p;
			}
		}
	}
}

TEST_F(Prepdesk, TimeOfDayAndRoundingHelpers)
{
	const struct { float sec; int h, m; } times[] = {{0, 0, 0}, {67980.9f, 18, 53}, {3599, 0, 59}, {86399, 23, 59}};
	for (const auto& t : times) {
		int h = -1, m = -1;
		sec_to_hrs_min(t.sec, &h, &m);
		EXPECT_EQ(h, t.h) << t.sec;
		EXPECT_EQ(m, t.m) << t.sec;
	}
	EXPECT_FLOAT_EQ(fltnear(355.0f, 10.0f), 360.0f);
	EXPECT_FLOAT_EQ(fltnear(-25.0f, 10.0f), -30.0f);
	EXPECT_FLOAT_EQ(fltnear(2449.0f, 100.0f), 2400.0f);
}

// ---------------------------------------------------------------- the simulator's preferences

// Weather values and fields on both sides of the metric pressure switch, as the simulator
// would save them.
static void set_sim_weather()
{
	std::snprintf(veh[0].name, sizeof veh[0].name, "Trainer.acf");
	std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:Trainer.acf", app_path.c_str());
	atm.cld_type[0] = 3;
	atm.cld_type[1] = 5;
	atm.base_h_MSL[0] = 1000.0f;
	atm.base_h_MSL[1] = 2000.0f;
	atm.vis_rep = 10.0f * con.nmtomtrs;
	atm.set_wind_dir_mag[0] = 250.0f;
	atm.set_wind_spd_kts[0] = 15.0f;
	atm.set_shear_spd_kts[0] = 5.0f;
	con.sl_T_cel = 15.0f;
	con.sl_P_pas = 101325.0f;
	con.metric_press = 1;
	stg.text_out = 7;     // the simulator's settings after the switch
	env.planet = 1;
}

static void clear_sim_weather()
{
	std::memset(veh[0].name, 0, sizeof veh[0].name);
	std::memset(veh[0].path, 0, sizeof veh[0].path);
	std::memset((void*)&atm, 0, sizeof atm);
	con.sl_T_cel = 0.0f;
	con.sl_P_pas = 0.0f;
	con.metric_press = 0;
	stg.text_out = 0;
	env.planet = 0;
}

TEST_F(Prepdesk, SimulatorPreferencesAreReadUpToTheMetricPressureSwitch)
{
	const std::string file = app_path + "sim.prf";
	set_sim_weather();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, file), 1);
	const float vis = atm.vis_rep;
	clear_sim_weather();

	ASSERT_EQ(handle_prefs(1, IO_READ, file), 1);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");
	EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft:Trainer.acf");
	EXPECT_EQ(atm.cld_type[0], 3);
	EXPECT_EQ(atm.cld_type[1], 5);
	EXPECT_FLOAT_EQ(atm.base_h_MSL[0], 1000.0f);
	EXPECT_FLOAT_EQ(atm.base_h_MSL[1], 2000.0f);
	EXPECT_FLOAT_EQ(atm.vis_rep, vis);
	EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[0], 250.0f);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 15.0f);
	EXPECT_FLOAT_EQ(atm.set_shear_spd_kts[0], 5.0f);
	EXPECT_FLOAT_EQ(con.sl_T_cel, 15.0f);
	EXPECT_FLOAT_EQ(con.sl_P_pas, 101325.0f);
	EXPECT_EQ(con.metric_press, 1);
	// Nothing after the switch is read.
	EXPECT_EQ(stg.text_out, 0);
	EXPECT_EQ(env.planet, 0);
	// Prepdesk never writes the simulator's file.
	EXPECT_EQ(handle_prefs(1, IO_WRITE, app_path + "other.prf"), 0);
	EXPECT_FALSE(fs::exists(dir / "other.prf"));
}

TEST_F(Prepdesk, SimulatorPreferencesOfAnotherVersionOrCutShortChangeNothing)
{
	const std::string file = app_path + "sim.prf";
	set_sim_weather();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, file), 1);
	const std::string whole = pd_read_all(dir / "sim.prf");
	ASSERT_EQ(whole.size(), (size_t)PRF_GENERAL_SIZE);
	std::string other = whole;
	other[1] = (char)0xF7;  // version 759
	const struct { const char* name; std::string bytes; } files[] = {
	    {"another version", other},
	    {"cut short after the switch", whole.substr(0, 6000)},
	    {"cut short in the weather", whole.substr(0, 5000)},
	    {"header alone", whole.substr(0, 5)},
	};
	for (const auto& f : files) {
		SCOPED_TRACE(f.name);
		std::ofstream(dir / "bad.prf", std::ios::binary) << f.bytes;
		clear_sim_weather();
		con.sl_T_cel = 21.0f;
		EXPECT_EQ(handle_prefs(1, IO_READ, app_path + "bad.prf"), 0);
		EXPECT_EQ(veh[0].name[0], 0);
		EXPECT_EQ(atm.cld_type[0], 0);
		EXPECT_FLOAT_EQ(con.sl_T_cel, 21.0f);
	}
}

TEST_F(Prepdesk, FallbackWeatherSpeaksOfBasesAboveTheDepartureField)
{
	const std::string file = app_path + "Resources:Preferences:Corvane 7 Volarin.prf";
	set_sim_weather();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, file), 1);
	clear_sim_weather();
	ASSERT_EQ(handle_prefs(1, IO_READ, gen_path), 1);
	// Departure field at 300 m (984 ft, as the airport file gives it): the bases of 1000 and
	// 2000 m stand 2297 and 5577 ft above it.
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f, 300.0f / 0.3048f);
	make_the_report();
	EXPECT_NE(pd::dep.find("KAAA Field is reporting skies 2300 scattered, 5600 overcast, visibility 10 miles. "),
	          std::string::npos) << pd::dep;
	EXPECT_NE(pd::dep.find("Temperature 15 C, dewpoint -5 C. "), std::string::npos) << pd::dep;
	EXPECT_NE(pd::dep.find("Wind 250 at 15 gust 20, barometric pressure 2992. "), std::string::npos) << pd::dep;
	// The destination paragraph is named after the destination; the stored bases stay.
	EXPECT_NE(pd::arr.find("KBBB Field is reporting skies 2300 scattered, "), std::string::npos) << pd::arr;
	EXPECT_FLOAT_EQ(atm.base_h_MSL[0], 1000.0f);
	EXPECT_FLOAT_EQ(atm.base_h_MSL[1], 2000.0f);
}

// ---------------------------------------------------------------- start-up

// The airport file of the test installation: two airports with runways.
static void write_airports(const fs::path& dir)
{
	std::ofstream(dir / "Resources" / "Earth nav data" / "apt.dat", std::ios::binary)
	    << "I\n715 Version\n\n"
	       "1 1159 1 0 KSBD San Bernardino Intl\n"
	       "10   34.095400  -117.235000 06x  71.600 10001    0.0000    0.0000  200   302302  2 1 3 0.25 1\n\n"
	       "1 477 1 0 KPSP Palm Springs Intl\n"
	       "10   33.829700  -116.506700 13R 140.000 10000    0.0000    0.0000  150   302302  2 1 3 0.25 1\n\n"
	       "99\n";
}

// Neither weather source: a notice, and Prepdesk goes on to brief with the start weather.
TEST_F(Prepdesk, StartUpWithoutAnyWeatherGivesANoticeAndStillBriefs)
{
	write_airports(dir);
	PDK_start_briefing();
	ASSERT_EQ(pd_alerts.size(), 1u);
	EXPECT_EQ(pd_alerts[0].type, 16);
	EXPECT_EQ(pd_alerts[0].lines[0], "I could not read a Volarin preferences file or a METAR.wxd weather file!");
	EXPECT_EQ(pd_alerts[0].lines[1], "In other words, I have no weather to give you a briefing with!");
	EXPECT_NE(pd_alerts[0].lines[2].find("METAR.wxd"), std::string::npos);
	EXPECT_NE(pd_alerts[0].lines[2].find("Start Volarin once"), std::string::npos);
	EXPECT_EQ(pd_alerts[0].lines[2].find("http"), std::string::npos);
	EXPECT_NE(pd_alerts[0].lines[3].find("standard day"), std::string::npos);
	pd::stg.arr_sel = 1;
	PDK_brief();
	EXPECT_NE(pd::req.find("San Bernardino Intl"), std::string::npos);
}

// The simulator's preferences there but unreadable (random bytes, a value refused) are told
// by name: the defaults are used. The file is the simulator's: Prepdesk leaves it where and as
// it is, for the simulator to set aside at its next start.
TEST_F(Prepdesk, DamagedSimulatorPreferencesAreToldByNameAndLeftToTheSimulator)
{
	write_airports(dir);
	const fs::path prefs = dir / "Resources" / "Preferences" / "Corvane 7 Volarin.prf";
	set_sim_weather();
	ASSERT_EQ(PRF_sim_record(1, IO_WRITE, gen_path), 1);
	std::string refused;
	{
		std::ifstream f(prefs, std::ios::binary);
		refused.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
	}
	const float radius = 1.0f;  // a planet of one metre
	ASSERT_GT(refused.size(), 6602u);
	std::memcpy(&refused[6598], &radius, 4);
	std::string random(refused.size(), 'x');
	for (size_t i = 1; i < random.size(); i++) random[i] = (char)(i * 7919 % 251);
	struct Case {
		const char* what;
		std::string bytes;
		const char* why;
	} cases[] = {{"random bytes", random, "it is damaged, cut short or of another version"},
	             {"a planet radius of 1 m", refused, "con.planet_rad"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::ofstream(prefs, std::ios::binary | std::ios::trunc) << c.bytes;
		clear_sim_weather();
		pd_alerts.clear();
		PDK_start_briefing();
		ASSERT_EQ(pd_alerts.size(), 1u);
		EXPECT_EQ(pd_alerts[0].type, 16);
		EXPECT_NE(pd_alerts[0].lines[0].find("\"Corvane 7 Volarin.prf\""), std::string::npos) << pd_alerts[0].lines[0];
		EXPECT_NE(pd_alerts[0].lines[0].find(c.why), std::string::npos) << pd_alerts[0].lines[0];
		EXPECT_EQ(pd_alerts[0].lines[1], "The defaults are used.");
		EXPECT_EQ(con.sl_T_cel, 0.0f);  // nothing of the file applied
		std::ifstream f(prefs, std::ios::binary);
		EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()) == c.bytes);
	}
	EXPECT_FALSE(fs::exists(dir / "Resources" / "Preferences" / "Corvane 7 Volarin (damaged).prf"));
}

TEST_F(Prepdesk, StartUpWithEitherWeatherSourceRaisesNoAlertAndBriefsWithoutAnAircraft)
{
	write_airports(dir);
	for (int source = 0; source < 2; source++) {
		SCOPED_TRACE(source ? "the simulator's preferences" : "the weather report file");
		pd_alerts.clear();
		fs::remove(dir / "METAR.wxd");
		fs::remove(dir / "Resources" / "Preferences" / "Corvane 7 Volarin.prf");
		if (source == 0) {
			pd_write_weather(dir, "KSBD 151853Z 28012G20KT 10SM SCT025 15/09 A2992\n");
		} else {
			set_sim_weather();
			ASSERT_EQ(PRF_sim_record(1, IO_WRITE, gen_path), 1);
			clear_sim_weather();
		}
		PDK_start_briefing();
		EXPECT_TRUE(pd_alerts.empty());
		ASSERT_EQ(vec_apt.size(), 2u);
		EXPECT_FLOAT_EQ(pd::stg.alt, 5000.0f);
		EXPECT_FLOAT_EQ(pd::stg.Vcruise, 0.0f);
		EXPECT_EQ(con.sl_T_cel, source ? 15.0f : 0.0f);  // the preferences are read only without the file
		pd::stg.arr_sel = 1;
		// Without the weather file the simulator's aircraft is named, though not loaded; with it
		// no aircraft is chosen. The departure follows KSBD's report, else the clock now.
		const int now = departure_hhmm(PDK_utc_hhmm_now());
		PDK_brief();
		const int later = departure_hhmm(PDK_utc_hhmm_now());
		const std::string head = std::string(source ? "Hello, this is a Trainer" : "Hello, I am") +
		                         " planning a flight from San Bernardino Intl to Palm Springs Intl. "
		                         "Estimated time of departure will be ";
		const std::string tail = " zulu, at 5000 feet, and requesting a standard.";
		if (source == 0) {
			EXPECT_EQ(pd::req, head + "1923" + tail);
		} else {
			EXPECT_TRUE(pd::req == head + hhmm(now) + tail || pd::req == head + hhmm(later) + tail) << pd::req;
		}
	}
}

// A weather file in which nothing reads as a report (random bytes, as a damaged copy leaves,
// plain text, reports of stations the database does not hold, or nothing at all) is told at the
// start, and every paragraph says the weather is not known; one readable report among noise is
// enough, and so is one on the last line with no line end after it.
TEST_F(Prepdesk, AWeatherFileWithNoReadableReportIsToldAndBriefsNoWeather)
{
	write_airports(dir);
	std::string noise(20000, 0);
	SYS_rand_restore(7);
	for (char& c : noise) c = (char)(SYS_rand() & 0xFF);
	const struct {
		const char* name;
		std::string body;
		bool readable;
	} cases[] = {
	    {"random bytes", noise, false},
	    {"plain text", "This file holds no weather at all.\nNot one report.\n", false},
	    {"unknown stations", "ZZZZ 151853Z 28012KT 10SM SCT025 15/09 A2992\n", false},
	    {"one report in noise", noise + "\nKSBD 151853Z 28012KT 10SM SCT025 15/09 A2992\n" + noise, true},
	    // An empty file is a file all the same: it keeps the simulator's weather out and is told.
	    {"empty", "", false},
	    {"one report without a line end", "KSBD 151853Z 28012KT 10SM SCT025 15/09 A2992", true},
	    {"two reports, the last without a line end",
	     "ZZZZ 151853Z 09005KT 10SM 15/09 A2992\r\nKSBD 151853Z 28012KT 10SM SCT025 15/09 A2992", true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		pd_alerts.clear();
		pd_write_weather(dir, c.body);
		PDK_start_briefing();
		pd::stg.arr_sel = 1;
		PDK_brief();
		if (c.readable) {
			EXPECT_TRUE(pd_alerts.empty());
			EXPECT_NE(pd::dep.find("Wind 280 at 12"), std::string::npos) << pd::dep;
			continue;
		}
		EXPECT_EQ(pd_alerts.size(), 1u);
		if (pd_alerts.size() != 1u) continue;
		EXPECT_EQ(pd_alerts[0].type, 16) << "a notice: Prepdesk goes on";
		EXPECT_EQ(pd_alerts[0].lines[1], "no weather reports could be read from METAR.wxd");
		for (const std::string* p : {&pd::dep, &pd::enr, &pd::arr}) {
			EXPECT_NE(p->find("the weather is not known"), std::string::npos) << *p;
			EXPECT_EQ(p->find("clear"), std::string::npos) << *p;
			EXPECT_EQ(p->find("Temperature"), std::string::npos) << *p;
			EXPECT_EQ(p->find("Wind"), std::string::npos) << *p;
		}
	}
}

TEST_F(Prepdesk, PathJoinRefusesTextsOf500Characters)
{
	char out[500];
	C_plus_C("abc:", "def", out);
	EXPECT_STREQ(out, "abc:def");
	EXPECT_TRUE(pd_alerts.empty());
	const std::string half(300, 'x');
	C_plus_C(half.c_str(), half.c_str(), out);
	ASSERT_EQ(pd_alerts.size(), 1u);
	EXPECT_EQ(pd_alerts[0].lines[0], "String too long!");
	EXPECT_EQ(pd_alerts[0].type, 16);  // a notice, and no cut path that names another file
	EXPECT_STREQ(out, "");
}

// ---------------------------------------------------------------- aircraft

// Writes an aircraft file of the given first engine type and never-exceed speed into the
// installation's aircraft folder, leaving the slot with its name and path only.
static void write_aircraft(const fs::path& dir, const char* file, int engine_type, float vno)
{
	std::memset((void*)&veh[0], 0, sizeof veh[0]);
	std::snprintf(veh[0].name, sizeof veh[0].name, "%s", file);
	std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:%s", app_path.c_str(), file);
	veh[0].num_engines = 1;
	veh[0].engn_type[0] = engine_type;
	veh[0].Vno_kts = vno;
	std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "N%d", engine_type);
	ASSERT_EQ(IO_acf(1, 0, 0), 1);
	(void)dir;
	char name[500], path[500];
	std::memcpy(name, veh[0].name, 500);
	std::memcpy(path, veh[0].path, 500);
	std::memset((void*)&veh[0], 0, sizeof veh[0]);
	std::memcpy(veh[0].name, name, 500);
	std::memcpy(veh[0].path, path, 500);
}

TEST_F(Prepdesk, CruiseSpeedFollowsTheFirstEngine)
{
	const struct { int type; float factor; } engines[] = {
	    {0, 0.825f}, {1, 0.825f}, {2, 1.125f}, {8, 1.125f}, {4, 1.5f}, {5, 1.5f}, {3, 0.75f}, {6, 0.75f}, {7, 0.75f}};
	for (const auto& en : engines) {
		SCOPED_TRACE(en.type);
		write_aircraft(dir, "Test.acf", en.type, 200.0f);
		pd::stg.Vcruise = -1.0f;
		ASSERT_EQ(prep_plane(), 1);
		EXPECT_NEAR(pd::stg.Vcruise, en.factor * 200.0f, 1e-3f);
	}
	// A failed load keeps the speed.
	std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:Missing.acf", app_path.c_str());
	EXPECT_EQ(prep_plane(), 0);
	EXPECT_NEAR(pd::stg.Vcruise, 0.75f * 200.0f, 1e-3f);
}

TEST_F(Prepdesk, AVersion626AircraftBriefsWithoutAlert)
{
	memset(&old, 0, sizeof(old));
	strcpy(old.tailnum, "N626");
	old.num_engines = 0;   // a glider: no engine design to check
	old.engn_type[0] = 3;  // the cruise estimate reads the first engine's kind all the same
	old.Vno_kts = 300.0f;
	old.Vne_kts = 350.0f;
	old.m_empty = 600.0f;
	old.m_max = 900.0f;
	old.h_eqlbm = 3.0f;
	old.part_eq[36] = 1;
	for (int s = 0; s < 200; s++) old.ins_type[s] = -1;
	std::vector<unsigned char> bytes = OLDIMG_file(626, 1);
	std::ofstream(dir / "Aircraft" / "Older.acf", std::ios::binary)
	    .write((const char*)bytes.data(), (std::streamsize)bytes.size());
	std::memset((void*)&veh[0], 0, sizeof veh[0]);
	std::snprintf(veh[0].name, sizeof veh[0].name, "Older.acf");
	std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:Older.acf", app_path.c_str());
	acf_old_reader = nullptr;  // as the program starts: the loader sets its own hook
	pd_alerts.clear();
	ASSERT_EQ(prep_plane(), 1);
	EXPECT_TRUE(pd_alerts.empty()) << pd_alerts[0].lines[0] << " " << pd_alerts[0].lines[2];
	EXPECT_STREQ(veh[0].tailnum, "N626");
	EXPECT_NEAR(pd::stg.Vcruise, 0.75f * 300.0f, 1e-3f);
}

TEST_F(Prepdesk, AnAircraftThatCannotBeLoadedIsToldOnceAndTheOneBeforeStays)
{
	write_aircraft(dir, "Jet.acf", 4, 300.0f);
	const std::string name = veh[0].name, path = veh[0].path;
	ASSERT_EQ(PDK_choose_plane("untitled.acf", ""), 1);
	EXPECT_FLOAT_EQ(pd::stg.Vcruise, 450.0f);
	std::ofstream(dir / "Aircraft" / "Broken.acf", std::ios::binary) << "not an aircraft";
	{
		std::ifstream in(dir / "Aircraft" / "Jet.acf", std::ios::binary);
		std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		std::ofstream(dir / "Aircraft" / "Short.acf", std::ios::binary) << whole.substr(0, whole.size() / 2);
	}
	// A file the reader refuses (an aircraft cut short) gets the reader's notice alone, which
	// says why; a file that is no aircraft, or not there, gets the briefing's own.
	const struct {
		const char* file;
		bool own_notice;
	} cases[] = {{"Short.acf", false}, {"Broken.acf", true}, {"Missing.acf", true}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.file);
		std::snprintf(veh[0].name, sizeof veh[0].name, "%s", c.file);
		std::snprintf(veh[0].path, sizeof veh[0].path, "%sAircraft:%s", app_path.c_str(), c.file);
		pd_alerts.clear();
		EXPECT_EQ(PDK_choose_plane(name, path), 0);
		ASSERT_EQ(pd_alerts.size(), 1u) << pd_alerts.back().lines[0];
		EXPECT_EQ(pd_alerts[0].lines[0] == "I could not load the aircraft \"" + std::string(c.file) + "\"!",
		          c.own_notice)
		    << pd_alerts[0].lines[0];
		EXPECT_STREQ(veh[0].name, "Jet.acf");
		EXPECT_STREQ(veh[0].tailnum, "N4");
		EXPECT_FLOAT_EQ(pd::stg.Vcruise, 450.0f);
	}
}

// ---------------------------------------------------------------- briefing file and notices

TEST_F(Prepdesk, MenuWriteComposesAndReplacesTheBriefingFile)
{
	pd_write_weather(dir, "KAAA 151853Z 28012G20KT 10SM SCT025 15/09 A2992\n");
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f);
	std::ofstream(dir / "Prepdesk.txt", std::ios::binary) << "an older briefing that is much longer than any new one\n";
	// First with no briefing on the screen (one is composed), then with that one on the screen
	// (written as it stands), then with another altitude chosen (a new one is composed).
	std::string first;
	for (int run = 0; run < 3; run++) {
		if (run == 2) pd::stg.alt = 9000.0f;
		pd_alerts.clear();
		APPLICATION_handlemenu(PDK_MENU_WRITE);
		ASSERT_EQ(pd_alerts.size(), 1u);
		EXPECT_EQ(pd_alerts[0].lines[0], "I will now create a file called 'Prepdesk.txt' with this briefing in it.");
		EXPECT_EQ(pd_alerts[0].type, 16);
		ASSERT_FALSE(pd::req.empty());
		const std::string all = pd::req + "\n\n" + pd::dep + "\n\n" + pd::enr + "\n\n" + pd::arr + "\n\n";
		EXPECT_EQ(pd_read_all(dir / "Prepdesk.txt"), all);
		if (run == 0) first = all;
		if (run == 1) {
			EXPECT_EQ(all, first) << "the briefing on the screen is the one written";
		}
	}
	EXPECT_NE(pd::req.find("1923 zulu"), std::string::npos) << "the third run is a new briefing";
	EXPECT_NE(pd::req.find("9000 feet"), std::string::npos);
}

TEST_F(Prepdesk, BriefingFileThatCannotBeWrittenGivesANoticeAndKeepsTheOlderOne)
{
	choose("KAAA", 34.0f, -117.0f, "KBBB", 34.5f, -117.5f);
	const std::string older = "an older briefing\n";
	const struct {
		const char* what;
		std::function<void()> setup;
		off_t room;  // what the disk takes, 0 for no limit
	} cases[] = {
	    {"a folder where the file would go", [&] { fs::create_directory(dir / "Prepdesk.txt"); }, 0},
	    {"a full disk", [&] { std::ofstream(dir / "Prepdesk.txt", std::ios::binary) << older; }, 64},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		fs::remove_all(dir / "Prepdesk.txt");
		c.setup();
		pd_alerts.clear();
		if (c.room) vl_test::with_disk_full_at(c.room, [] { APPLICATION_handlemenu(PDK_MENU_WRITE); return 0; });
		else APPLICATION_handlemenu(PDK_MENU_WRITE);
		ASSERT_EQ(pd_alerts.size(), 2u);
		EXPECT_EQ(pd_alerts[1].lines[0], "I could not write the briefing file!");
		EXPECT_EQ(pd_alerts[1].lines[1], (dir / "Prepdesk.txt").string());
		// A full disk is named as one; another cause is asked about.
		EXPECT_EQ(pd_alerts[1].lines[2].find("The disk is full"), c.room ? 0u : std::string::npos)
		    << pd_alerts[1].lines[2];
		EXPECT_FALSE(pd::req.empty()) << "the briefing stays on the screen";
		if (c.room) EXPECT_EQ(pd_read_all(dir / "Prepdesk.txt"), older);
		EXPECT_FALSE(fs::exists(dir / "Prepdesk.txt.part"));
	}
}

TEST_F(Prepdesk, AirportsThatCannotBeBriefedGiveANoticeAndComposeNothing)
{
	const struct { const char* name; std::function<void()> setup; const char* first_line; } cases[] = {
	    {"empty list", [] {}, "There are no airports to give a briefing for!"},
	    {"departure without runways",
	     [] {
		     pd::stg.dep_sel = pd_add_airport("KNOR", "No Runway", 34, -117, 0, 0);
		     pd::stg.arr_sel = pd_add_airport("KBBB", "B", 34, -117, 0);
	     },
	     "I cannot give a briefing for an airport without a runway:"},
	    {"destination without runways",
	     [] {
		     pd::stg.dep_sel = pd_add_airport("KAAA", "A", 34, -117, 0);
		     pd::stg.arr_sel = pd_add_airport("KNOR", "No Runway", 34, -117, 0, 0);
	     },
	     "I cannot give a briefing for an airport without a runway:"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		vec_apt.clear();
		PDK_reset();
		pd::req = "kept";
		c.setup();
		for (int via_menu = 0; via_menu < 2; via_menu++) {
			pd_alerts.clear();
			if (via_menu) APPLICATION_handlemenu(PDK_MENU_WRITE);
			else PDK_brief();
			ASSERT_EQ(pd_alerts.size(), 1u);
			EXPECT_EQ(pd_alerts[0].lines[0], c.first_line);
			EXPECT_EQ(pd_alerts[0].type, 16);
			EXPECT_EQ(pd::req, "kept");
			EXPECT_TRUE(pd::dep.empty());
			EXPECT_FALSE(fs::exists(dir / "Prepdesk.txt"));
		}
	}
}

// ---------------------------------------------------------------- the shipped sample

TEST_F(Prepdesk, ShippedSampleReportsAreReadForShippedAirports)
{
	const fs::path kit = fs::path(VL_SOURCE_DIR) / "kit";
	fs::copy_file(kit / "METAR.wxd", dir / "METAR.wxd");
	ASSERT_EQ(IO_apt(0, (kit / "Resources" / "Earth nav data" / "apt.dat").string()), 1);
	std::ifstream in(kit / "METAR.wxd");
	std::string line;
	int reports = 0;
	while (std::getline(in, line)) {
		if (line.size() < 5 || line[4] != ' ') continue;  // the date line of a download
		SCOPED_TRACE(line);
		const std::string id = line.substr(0, 4);
		auto hit = apt_hash.find(APT_key(id.c_str()));
		ASSERT_NE(hit, apt_hash.end()) << id << " is not a shipped airport";
		const vec_apt_struct& a = vec_apt[hit->second];
		ASSERT_FALSE(a.rwy.empty());
		float z = -1, base[2], tops[2], vis = -1, t = -99, d = -99, dir_ = -1, spd = -1, gus = -1, baro = -1;
		int kind[2], obs_vis, obs_den;
		EXPECT_EQ(get_METAR(a.rwy[0].lat, a.rwy[0].lon, &z, kind, base, tops, &vis, &obs_vis, &obs_den, &t, &d,
		                    &dir_, &spd, &gus, &baro),
		          hit->second);
		EXPECT_GT(z, 0.0f);
		EXPECT_GT(vis, 0.0f);
		EXPECT_GT(t, -99.0f);
		EXPECT_GE(spd, 0.0f);
		EXPECT_GT(baro, 28.0f);
		EXPECT_LT(baro, 31.0f);
		reports++;
	}
	EXPECT_GE(reports, 5);
}
