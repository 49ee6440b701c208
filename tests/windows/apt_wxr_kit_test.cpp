// The shipped English texts of the airport, date and time, quick-flight and weather windows:
// every text they read is there, and each list offers the choices its field keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/windows/support/english_texts.h"

namespace {

TEST(AirportWeatherKit, EveryTextTheWindowsReadIsInTheEnglishFile)
{
	std::vector<int> read = {4, 5, 94, 95, 169, 170, 171, 246, 247, 248, 249, 347, 348, 349,
	                         397, 398, 404, 405, 525, 526, 582, 629, 351, 357, 358, 362};
	for (int i = 96; i <= 112; i++)  // report switches, cloud fields, units
		if (i != 100) read.push_back(i);
	for (int i = 172; i <= 188; i++) read.push_back(i);  // winds, thermals, runway, waves
	for (int i = 217; i <= 245; i++) read.push_back(i);  // weather words and slider labels
	for (int i = 710; i <= 722; i++) read.push_back(i);  // the month scale
	std::map<int, std::string> t = WINTXT_english_texts();
	for (int i : read) EXPECT_FALSE(t[i].empty()) << "text " << i;
}

TEST(AirportWeatherKit, EachListOffersTheChoicesItsFieldKeeps)
{
	struct {
		int text, choices;
		const char* field;
	} cases[] = {{101, 6, "cloud type 0-5"},       {184, 3, "runway condition 0-2 above freezing"},
	             {185, 3, "runway condition 0-2 frozen"}, {525, 2, "patchiness 0-1"},
	             {170, 5, "meteorites 0-4"}};
	std::map<int, std::string> t = WINTXT_english_texts();
	for (const auto& c : cases) {
		const std::string& s = t[c.text];
		EXPECT_EQ(1 + (int)std::count(s.begin(), s.end(), '-'), c.choices) << c.field;
		EXPECT_EQ(s.find('|'), std::string::npos) << c.field << ": a list text holds no label";
	}
}

}  // namespace
