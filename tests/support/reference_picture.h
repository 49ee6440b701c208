// A drawn picture against its reviewed reference file: with VL_WRITE_REFERENCES set the
// picture becomes the reference (to be looked at before committing), otherwise it must match.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/rgb_png.h"

inline void REF_expect_picture(const std::string& ref_path, const rgb_picture& got)
{
	if (getenv("VL_WRITE_REFERENCES")) {
		ASSERT_TRUE(write_png(ref_path, got)) << ref_path;
		std::printf("wrote %s\n", ref_path.c_str());
		return;
	}
	rgb_picture ref;
	ASSERT_TRUE(read_png(ref_path, &ref)) << "no reference " << ref_path << " (VL_WRITE_REFERENCES=1 makes it)";
	picture_difference d = compare_pictures(ref, got);
	std::printf("%s: %.3f %% of the pixels differ, mean difference %.3f\n", ref_path.c_str(), d.share * 100, d.mean);
	EXPECT_TRUE(pictures_match(ref, got, false)) << ref_path << ": " << d.share * 100 << " % differ, mean " << d.mean;
}
