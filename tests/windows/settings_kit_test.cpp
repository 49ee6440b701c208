// The shipped English texts of the sound, operation flags, rendering options and instructions
// windows: every text they read is there, the lists and report formats fit the fields, and the
// instructions name menus, windows and keys the program has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/windows/support/english_texts.h"
#include "windows/WIN_REN.h"

namespace {

std::string kit_file(const std::string& rel)
{
	std::ifstream f(std::string(VL_SOURCE_DIR) + "/kit/" + rel);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

TEST(SettingsKit, EveryTextTheWindowsReadIsInTheEnglishFile)
{
	std::map<int, std::string> t = WINTXT_english_texts();
	std::vector<int> read = {191, 192, 193, 194, 195, 196, 628, 284, 285, 287,              // sound
	                         515, 197, 202, 203, 204, 205, 511, 516, 206, 514, 998,         // flags
	                         400, 401, 402, 539, 121, 122, 118, 119, 120, 123, 214, 124, 135,
	                         136, 133, 131, 127, 134, 132, 540, 627, 130, 128, 129, 541, 542,
	                         137, 138, 139, 141, 583, 140, 142, 537, 538, 143, 144, 126, 145,
	                         146, 147, 148,                                                 // rendering
	                         352, 355, 361, 371};                                           // titles
	for (int i = 896; i <= 920; i++) read.push_back(i);                                     // instructions
	for (int i : read) EXPECT_FALSE(t[i].empty()) << "text " << i;
}

TEST(SettingsKit, ListsAndReportFormatsFitTheirFields)
{
	std::map<int, std::string> t = WINTXT_english_texts();
	auto items = [](const std::string& s) { return 1 + (int)std::count(s.begin(), s.end(), '-'); };
	EXPECT_EQ(items(t[118]), 5) << "one choice per texture level the image loader knows";
	EXPECT_EQ(items(t[123]), 2) << "16 and 32 bits";
	// A format the window refuses is drawn as its own text followed by the numbers.
	EXPECT_NE(REN_report_line(t[145], 1, 3.0f, 0).rfind(t[145], 0), 0u) << t[145];
	for (int i = 146; i <= 148; i++)
		EXPECT_NE(REN_report_line(t[i], 2, 3.0f, 4.0f).rfind(t[i], 0), 0u) << t[i];
}

TEST(SettingsKit, InstructionsNameWhatTheProgramHas)
{
	std::map<int, std::string> t = WINTXT_english_texts();
	std::string menus = kit_file("Resources/menus/english/Volarin.txt");
	std::string keys = kit_file("Instructions/keys/Volarin.txt");
	struct {
		int text;
		const char* says;      // what the paragraph tells the user
		const std::string* in; // the shipped file that must offer it
		const char* offered;
	} cases[] = {
	    {901, "Joystick and Equipment window", &menus, "916 Joystick and Equipment"},
	    {903, "keys file of the Instructions folder", &keys, "flaps down"},
	    {903, "gear", &keys, "landing gear"},
	    {904, "pause key", &keys, "pause the simulation"},
	    {905, "View menu", &menus, "0 View"},
	    {905, "keys of the keys file", &keys, "next view"},
	    {907, "tower", &menus, "1515 Tower"},
	    {907, "runway", &menus, "1516 Runway"},
	    {907, "chase", &menus, "1518 Chase"},
	    {908, "zoom keys", &keys, "zoom in"},
	    {913, "Data Input and Output window", &menus, "900 Data Input and Output"},
	    {917, "File menu", &menus, "0 File"},
	    {917, "Aircraft are opened", &menus, "Open Aircraft"},
	    {917, "situations", &menus, "Load Situation"},
	    {917, "replays", &menus, "Load Replay"},
	};
	for (const auto& c : cases) {
		EXPECT_NE(t[c.text].find(c.says), std::string::npos) << c.text << ": " << c.says;
		EXPECT_NE(c.in->find(c.offered), std::string::npos) << c.text << ": " << c.offered;
	}
}

}  // namespace
