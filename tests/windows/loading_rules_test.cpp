// Rules of the weight, failures and special aircraft windows that run without drawing: the
// fuel endurance by engine kind, the value a picked failure mode lifts its slot to, and the
// aircraft paths the special starts keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/stg_struct.h"
#include "tests/windows/support/english_texts.h"
#include "windows/WIN_ACF.h"
#include "windows/WIN_REL.h"
#include "windows/WIN_WGT.h"

namespace {

// ---------------------------------------------------------------- endurance

struct engine {
	// Codes 0 and 8 burn by power, 4 and 5 by thrust, 6 and 7 as rockets and 3 not at all; the
	// rows also try -1 and 9, which match no kind.
	int code;
	// Fuel flow per second for each unit of power or thrust, hence the factor 3600 in the expected
	// hourly flows.
	float sfc;
};

struct endurance_case {
	const char* proves;
	std::vector<engine> engines;
	float power, thrust, burner, rocket;
	float fuel;  // kg on board, spread over the three tanks
	float hours;
};

float expected(float fuel, float burn) { return fuel / burn; }

TEST(WeightEndurance, FuelFlowByEngineKind)
{
	// Full-power flows: piston and turbine 0.65 of the power, jets 0.35 x 0.75 of the thrust
	// (three times with an afterburner), rockets their optimum thrust, electric motors none.
	const float prop = 2e-7f * 100000.0f * 0.65f * 3600.0f;
	// Comes to 189 kg an hour, so 900 kg lasts about 4.76 hours, or 1.59 with the threefold flow
	// of an afterburner.
	const float jet = 1e-5f * 20000.0f * 0.35f * 0.75f * 3600.0f;
	const float rocket = 1e-4f * 5000.0f * 3600.0f;
	// In the negligible row the flow is 1e-12 x 65000 x 3600, about 0.00023 kg an hour. Plain
	// division would show nearly four million hours, so the result has to be capped.
	const endurance_case cases[] = {
	    {"only electric engines (code 3) burn nothing", {{3, 1.0f}, {3, 1.0f}}, 1e5f, 2e4f, 1, 5e3f, 900, 999.9f},
	    {"an unknown engine code burns nothing", {{9, 1.0f}, {-1, 1.0f}}, 1e5f, 2e4f, 1, 5e3f, 900, 999.9f},
	    {"a negligible flow shows 999.9", {{0, 1e-12f}}, 1e5f, 2e4f, 1, 5e3f, 900, 999.9f},
	    {"a piston engine", {{0, 2e-7f}}, 1e5f, 2e4f, 1, 5e3f, 900, expected(900, prop)},
	    {"a turbine of code 8 burns as a piston", {{8, 2e-7f}}, 1e5f, 2e4f, 1, 5e3f, 900, expected(900, prop)},
	    {"burner_inc exactly 1 gives k = 1", {{4, 1e-5f}}, 1e5f, 2e4f, 1.0f, 5e3f, 900, expected(900, jet)},
	    {"burner_inc above 1 gives k = 3", {{5, 1e-5f}}, 1e5f, 2e4f, 1.01f, 5e3f, 900, expected(900, 3 * jet)},
	    {"a rocket", {{6, 1e-4f}}, 1e5f, 2e4f, 1, 5e3f, 900, expected(900, rocket)},
	    {"two engines add up", {{0, 2e-7f}, {7, 1e-4f}}, 1e5f, 2e4f, 1, 5e3f, 900, expected(900, prop + rocket)},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		// The vehicle is a global shared by the rows and tests, so it is zeroed to keep engines of
		// an earlier row out of the sum.
		std::memset(&veh[0], 0, sizeof veh[0]);
		veh[0].num_engines = (int)c.engines.size();
		for (size_t e = 0; e < c.engines.size(); e++) {
			veh[0].engn_type[e] = c.engines[e].code;
			veh[0].SFC[e] = c.engines[e].sfc;
		}
		veh[0].power_max = c.power, veh[0].thrust_max = c.thrust;
		veh[0].burner_inc = c.burner, veh[0].rock_max_opt = c.rocket;
		// Unequal shares of 450, 225 and 225 kg show that all three tanks count towards the
		// endurance.
		flt[0].m_fuel[0] = c.fuel * 0.5f, flt[0].m_fuel[1] = c.fuel * 0.25f, flt[0].m_fuel[2] = c.fuel * 0.25f;
		// The tolerance is relative, since the expected hours run from about 0.5 to 999.9.
		EXPECT_NEAR(util_hours_fuel(), c.hours, c.hours * 1e-5f);
	}
}

TEST(WeightEndurance, EngineCountFromADamagedFileStaysWithinTheEightEngines)
{
	std::memset(&veh[0], 0, sizeof veh[0]);
	veh[0].num_engines = 1000000;  // would read far past the engine arrays
	// All eight real slots are electric, so any flow picked up from beyond them would pull the
	// result below 999.9.
	for (int e = 0; e < 8; e++) veh[0].engn_type[e] = 3;
	flt[0].m_fuel[0] = 100;
	EXPECT_FLOAT_EQ(util_hours_fuel(), 999.9f);
}

// A float sum at 2^36 moves only when at least half a step, 4096, is added, which 3600 is not. The
// seven together make 25200, about three steps, and that is what a wider sum would keep.
TEST(WeightEndurance, SumIsRoundedToSinglePrecisionAfterEachEngine)
{
	// Floats near 2^36 lie 8192 apart: seven rockets of 3600 added one at a time are each lost,
	// while a sum kept in doubles would come out three steps higher.
	std::memset(&veh[0], 0, sizeof veh[0]);
	veh[0].num_engines = 8;
	veh[0].rock_max_opt = 1.0f;
	for (int e = 0; e < 8; e++) veh[0].engn_type[e] = 6;
	// The large engine has to come first: were the small flows added before it, they would reach
	// 25200 together and survive the rounding.
	for (int e = 0; e < 8; e++) veh[0].SFC[e] = e == 0 ? 68719476736.0f / 3600.0f : 1.0f;
	float sum = 0.0f;
	// Repeats the engine order and the rounding after each addition, so the fuel equals one hour's
	// burn to the last bit. The cast drops any extra precision the expression may carry.
	for (int e = 0; e < 8; e++) sum = (float)(sum + veh[0].SFC[e] * 1.0f * 3600.0f);
	flt[0].m_fuel[0] = sum, flt[0].m_fuel[1] = flt[0].m_fuel[2] = 0;
	// Exact comparison is meant here: a sum kept in doubles would give about 0.9999996.
	EXPECT_EQ(util_hours_fuel(), 1.0f);
}

// Converting a float outside the int range, or a NaN, to int is undefined in C++, so such values
// have to be caught before the cast.
TEST(WeightSliders, ValueTextsAreCutTowardZeroAndHeld)
{
	struct {
		const char* proves;
		float value;
		int text;
	} cases[] = {{"positive fractions drop", 12.9f, 12}, {"negative fractions rise", -12.9f, -12},
	             {"a huge value stays an int", 1e20f, 2147483647}, {"a NaN shows 0", NAN, 0},
	             {"a huge negative value stays an int", -1e20f, -2147483647 - 1}};
	for (const auto& c : cases) EXPECT_EQ(WGT_cut(c.value), c.text) << c.proves;
}

// Colour 44 is the normal state, 52 marks a cg aft of the reference and 51 a broken limit. The
// limit takes precedence: 0.6 is aft of the reference too, yet gives 51.
TEST(WeightSliders, ColoursOverTheMaximumAndOutsideTheLimits)
{
	struct {
		const char* proves;
		float total, max, cg;
		int weight_colour, cg_colour;
	} cases[] = {{"within all limits, cg forward of the reference", 900, 1000, -0.1f, 44, 44},
	             {"above the maximum mass", 1001, 1000, 0, 51, 44},
	             {"cg aft of the reference", 900, 1000, 0.1f, 44, 52},
	             {"cg aft of the aft limit", 900, 1000, 0.6f, 44, 51},
	             {"cg forward of the forward limit", 900, 1000, -0.6f, 44, 51}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		veh[0].m_max = c.max, veh[0].cgZ_fwd = -0.5f, veh[0].cgZ_aft = 0.5f;
		flt[0].m_total = c.total, flt[0].cgz_ref_to_default = c.cg;
		EXPECT_EQ(WGT_weight_colour(), c.weight_colour);
		EXPECT_EQ(WGT_cg_colour(), c.cg_colour);
	}
}

// ---------------------------------------------------------------- failures

TEST(FailurePick, AModeLiftsItsValueAboveThePresentState)
{
	CON_set_conversions();
	flt[0].v_ind_kts = 120.0f;
	// The altitude is stored in metres, 1524 here, while the floor for mode 4 is in feet: 5000 +
	// 100 = 5100.
	flt[0].dob_ele = 5000.0 * con.fttomtrs;
	struct {
		const char* proves;
		int mode;
		float floor;
	} cases[] = {{"mean time: one minute", 1, 1},  {"after a time: one minute", 2, 1},
	             {"speed: 10 knots above", 3, 130}, {"altitude: 100 feet above", 4, 5100},
	             {"working: no value", 0, 0},       {"on the key: no value", 5, 0},
	             {"failed: no value", 6, 0}};
	for (const auto& c : cases) EXPECT_NEAR(REL_pick_floor(c.mode), c.floor, 0.01f) << c.proves;
}

// ---------------------------------------------------------------- special aircraft

std::vector<std::string> notices;
void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	// The type goes last so that the test can read it from the end of the string, whatever the
	// length of the lines before it.
	notices.push_back(lines[0] + "|" + lines[2] + "|" + std::to_string(type));
}

// The name starts after the last ':', '/' or backslash, even when a path mixes them. A separator
// at the very first position does not count.
TEST(SpecialAircraft, ShownNames)
{
	struct {
		const char* proves;
		std::string path, shown;
	} cases[] = {{"no separator shows the whole path", "Tanker.acf", "Tanker.acf"},
	             {"stored ':' form", "/opt/vl/Aircraft:Heavy:KC-10.acf", "KC-10.acf"},
	             {"system form", "/opt/vl/Aircraft/Heavy/KC-10.acf", "KC-10.acf"},
	             {"backslashes", "C:\\vl\\KC-10.acf", "KC-10.acf"},
	             {"a separator only in front shows the whole path", ":KC-10.acf", ":KC-10.acf"},
	             {"empty", "", ""}};
	for (const auto& c : cases) EXPECT_EQ(ACF_shown_name(c.path), c.shown) << c.proves;
}

TEST(SpecialAircraft, ChosenPathsAreStoredBelowTheProgramFolderOrRefusedWithANotice)
{
	// The program folder is a global that other tests use too, so it is put back at the end along
	// with the alert hook.
	std::string saved = app_path;
	app_path = "/tmp/";  // a folder that is there, so the conversion of stored paths finds it
	notices.clear();
	ALERT_SetTestHook(record_alert);
	struct {
		const char* proves;
		std::string chosen;
		int stored;
		std::string field;  // the field after the choice
		const char* why;
	} cases[] = {
	    {"below the program folder: ':' form", "/tmp/Aircraft/Heavy/KC-10.acf", 1, "/tmp/Aircraft:Heavy:KC-10.acf", ""},
	    {"already in the stored form", "/tmp/Aircraft:Heavy:KC-10.acf", 1, "/tmp/Aircraft:Heavy:KC-10.acf", ""},
	    {"outside the program folder", "/elsewhere/KC-10.acf", 0, "old", "It lies outside the program folder."},
	    {"the program folder itself", "/tmp/", 0, "old", "It names no file."},
	    {"500 characters", "/tmp/" + std::string(491, 'a') + ".acf", 0, "old", "Its path is too long."},
	    {"499 characters fit", "/tmp/" + std::string(490, 'a') + ".acf", 1, "/tmp/" + std::string(490, 'a') + ".acf", ""},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.proves);
		notices.clear();
		// The 500 bytes include the closing zero, so 499 characters is the longest path that fits:
		// 5 for the folder, 490 letters and 4 for the extension.
		char field[500];
		// A known earlier value shows that a refused choice leaves the field untouched.
		std::strcpy(field, "old");
		EXPECT_EQ(ACF_store_path(c.chosen, field), c.stored);
		EXPECT_EQ(std::string(field), c.field);
		if (c.stored) EXPECT_TRUE(notices.empty());
		else {
			ASSERT_EQ(notices.size(), 1u);
			EXPECT_NE(notices[0].find(c.why), std::string::npos) << notices[0];
			EXPECT_EQ(notices[0].find("String too long!"), std::string::npos);
			EXPECT_EQ(notices[0].substr(notices[0].size() - 3), "|16") << "a notice, not a fatal alert";
		}
	}
	ALERT_SetTestHook(nullptr);
	app_path = saved;
}

// ---------------------------------------------------------------- shipped texts

TEST(LoadingTexts, EveryTextTheWindowsReadIsInTheEnglishFileAndTheModeListHasSevenModes)
{
	std::vector<int> read = {532, 543, 339, 340, 341, 11, 342, 343, 344, 345, 346, 189,  // weight
	                         613, 614, 615, 616, 617,                                    // weapons
	                         544, 976, 977, 893, 894, 895, 190, 283, 89, 90, 91, 92, 93, // failures
	                         334, 335, 584, 338, 336, 337, 520, 523,                     // engines
	                         618, 619, 691, 692, 693, 694, 695, 696, 697, 698, 699};     // special
	// Here s is a failure slot and the sum its label's text number. The numbers do not run on with
	// the slots: slot 8 reads text 300, slot 9 text 980 and slot 17 text 301. Engine slots use the
	// kind names in the engines row above.
	for (int s = 0; s <= 8; s++) read.push_back(292 + s);
	for (int s = 9; s <= 16; s++) read.push_back(971 + s);
	for (int s = 17; s <= 49; s++) read.push_back(284 + s);
	for (int s = 134; s <= 169; s++) read.push_back(694 + s);
	auto texts = WINTXT_english_records();
	for (int n : read) EXPECT_FALSE(texts[n].empty()) << "text " << n;
	const std::string& modes = texts[93];
	// The entries are separated by '-', so six of them make seven modes; a hyphen inside a mode's
	// name would add a false entry.
	EXPECT_EQ(std::count(modes.begin(), modes.end(), '-'), 6) << "modes 0 to 6";
	EXPECT_EQ(modes.find('|'), std::string::npos);
}

}  // namespace
