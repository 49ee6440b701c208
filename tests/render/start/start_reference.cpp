/*
 * Halves the picture a run wrote, then either stores it as the reference or compares it in turn by
 * size, by pixels and, if asked, by lights.
 */
#include "tests/render/start/start_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/rgb_png.h"

void STARTREF_expect_picture(const std::string& dir, const char* name, bool ran, bool night_lights)
{
	rgb_picture full;
	if (!ran || !read_png(dir + name + ".png", &full)) {
		ADD_FAILURE() << "no picture " << name;
		return;
	}
	rgb_picture got = half_size(full);
	std::string ref_path = std::string(VL_SOURCE_DIR "/tests/fixtures/render/") + name + ".png";
	// This comes after the check of the run, so a failed run cannot replace a reference.
	if (getenv("VL_WRITE_REFERENCES")) {
		EXPECT_TRUE(write_png(ref_path, got)) << ref_path;
		return;
	}
	rgb_picture ref;
	// The ASSERT lines return from here, so pictures of unequal size never reach the comparison.
	ASSERT_TRUE(read_png(ref_path, &ref)) << "no reference " << ref_path;
	ASSERT_EQ(ref.w, got.w);
	ASSERT_EQ(ref.h, got.h);
	picture_difference diff = compare_pictures(ref, got);
	EXPECT_LE(diff.share, 0.01) << name << ": " << diff.share * 100 << " % of the pixels differ";
	EXPECT_LT(diff.mean, 3.0) << name << ": mean difference " << diff.mean;
	if (night_lights) {
		EXPECT_LE(worst_light_share(ref, got), 0.25) << "the lights at night";
	}
}
