// The comparison of drawn pictures with their references, on the night references themselves:
// a picture whose lights are out, or moved, must not match, however few pixels they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/rgb_png.h"

namespace {

// The picture with each light replaced by the dark around it.
rgb_picture lights_out(const rgb_picture& p)
{
	rgb_picture o = p;
	for (int y = 0; y < p.h; y++)
		for (int x = 0; x < p.w; x++)
			if (is_light(p, x, y))
				for (int c = 0; c < 3; c++) o.rgb[((size_t)y * p.w + x) * 3 + c] = p.at(x + 2, y + 2)[c] / 2;
	return o;
}

// The lights moved 6 pixels to the right, the dark left where they were.
rgb_picture lights_moved(const rgb_picture& p)
{
	rgb_picture o = lights_out(p);
	for (int y = 0; y < p.h; y++)
		for (int x = 0; x + 6 < p.w; x++)
			if (is_light(p, x, y))
				for (int c = 0; c < 3; c++) o.rgb[((size_t)y * p.w + x + 6) * 3 + c] = p.at(x, y)[c];
	return o;
}

rgb_picture brighter(const rgb_picture& p)
{
	rgb_picture o = p;
	for (unsigned char& v : o.rgb) v = (unsigned char)std::min(255, v + 2);
	return o;
}

TEST(PictureMatch, NightPicturesMatchOnlyWithTheirLights)
{
	const struct {
		const char* what;
		rgb_picture (*change)(const rgb_picture&);
		bool match;
	} cases[] = {
	    {"unchanged", [](const rgb_picture& p) { return p; }, true},
	    {"two levels brighter", brighter, true},
	    {"lights out", lights_out, false},
	    {"lights moved", lights_moved, false},
	};
	for (const char* name : {"default_start_night", "ksbd_night"}) {
		rgb_picture ref;
		ASSERT_TRUE(read_png(std::string(VL_SOURCE_DIR "/tests/fixtures/render/") + name + ".png", &ref)) << name;
		for (const auto& c : cases) {
			SCOPED_TRACE(std::string(name) + ", " + c.what);
			EXPECT_EQ(pictures_match(ref, c.change(ref), true), c.match);
		}
	}
}

}  // namespace
