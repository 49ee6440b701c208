// The joystick and equipment window's texts in the shipped English language file: every label
// it reads is there, and each list offers exactly the choices its field holds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/windows/support/english_texts.h"

namespace {

TEST(JoyWindowTexts, EveryLabelTheWindowReadsIsInTheEnglishFile)
{
	std::vector<int> wanted = {3,   6,   12,  13,  117, 150, 151, 152, 153, 155, 156, 157, 159, 160,
	                           161, 162, 163, 164, 165, 166, 167, 168, 198, 279, 280, 354, 374, 375,
	                           376, 572, 589, 590, 591, 592, 593, 612, 621, 622, 623, 624, 625};
	for (int a = 0; a <= 118; a++) wanted.push_back(1000 + a);  // the button commands
	auto texts = WINTXT_english_records();
	for (int n : wanted) {
		auto it = texts.find(n);
		ASSERT_NE(it, texts.end()) << "text " << n;
		EXPECT_FALSE(it->second.empty()) << "text " << n;
	}
}

TEST(JoyWindowTexts, EachListOffersTheChoicesItsFieldHolds)
{
	struct {
		const char* field;
		int text, choices;
	} cases[] = {{"axis function 0-26", 3, 27}, {"throttle quadrant 0-11", 159, 12}, {"serial port 0-1", 167, 2}};
	auto texts = WINTXT_english_records();
	for (const auto& c : cases) {
		const std::string& t = texts[c.text];
		int n = t.empty() ? 0 : 1;
		for (char ch : t) n += ch == '-';
		EXPECT_EQ(n, c.choices) << c.field;
		EXPECT_EQ(t.find('|'), std::string::npos) << c.field;  // a list text holds no label
	}
}

}  // namespace
