// The legends of the flight management computer's function keys, read off the shipped picture
// of the airliner's head as a person reads them: each key's word reads as itself, its N as a
// capital (not "n") and its V as a V (not "U"), and it stands inside the key's face.
#include <gtest/gtest.h>

#include <string>

#include "tests/glyphs/support/glyph_reader.h"

namespace {

// The head's picture is 176 x 196 with its centre at (88, 98); the function keys' boxes in
// slot units about that centre, y up (the routine's click boxes; the faces stand a pixel wider
// on each side).
const float kFnX[5][2] = {{-65, -47}, {-42, -24}, {-19, -1}, {4, 22}, {27, 45}};
const float kFnY[2][2] = {{3, 21}, {-15, 3}};
const char* const kOneLine[2][5] = {{nullptr, "PREV", "NEXT", nullptr, "ACT"}, {"APT", "VOR", "NDB", "FIX", "L/L"}};

TEST(FmsLegends, EachFunctionKeyReadsAsItsWord)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image pic;
	ASSERT_TRUE(GR_load(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/cockpit/radios/GPS FMS/FMS.png", &pic));
	ASSERT_EQ(pic.w, 176);
	ASSERT_EQ(pic.h, 196);
	for (int row = 0; row < 2; row++)
		for (int k = 0; k < 5; k++) {
			const char* word = kOneLine[row][k];
			if (!word) continue;
			SCOPED_TRACE(word);
			// The face's inside: the legend's white only (the face and its edge are grey).
			const int x0 = (int)(88 + kFnX[k][0]), x1 = (int)(88 + kFnX[k][1]);
			const int y0 = (int)(98 + kFnY[row][0]) + 1, y1 = (int)(98 + kFnY[row][1]) - 1;
			GR_image key = GR_crop(pic, x0, y0, x1 - x0, y1 - y0);
			int top = -1, foot = -1;
			for (int y = 0; y < key.h; y++)
				for (int x = 0; x < key.w; x++) {
					float& v = key.px(x, y);
					v = v > 0.7f ? 1.0f : 0.0f;
					if (v > 0.0f) {
						if (foot < 0) foot = y;
						top = y;
					}
				}
			ASSERT_GE(foot, 0) << "the legend has ink";
			// No legend white on the face's edge lines just outside the box.
			for (int y = y0; y < y1; y++)
				for (int x : {x0 - 1, x1}) EXPECT_LT(pic.at(x, y), 0.7f) << "white on the key's edge at " << x;
			GR_frame f;
			f.base = (float)foot, f.cap = (float)(top - foot + 1), f.wid = 4.0f, f.proportional = true;
			const std::string read = GR_read_line(key, f, "ABCDEFGHIJKLMNOPQRSTUVWXYZnu/");
			EXPECT_EQ(read, word) << GR_art(key);
		}
}

}  // namespace
