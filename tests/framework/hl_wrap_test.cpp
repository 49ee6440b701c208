// The wraps with one end left out: the results of the plain stepping loops they replace for
// ordinary values, a result in range for any finite value however far, and values that are no
// number or infinite handed back for the caller to refuse.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "framework/hl_wrap.h"

namespace {

// What the loops gave: up while below lo, down while at or above hi.
float stepped_below(float x, float lo, float hi)
{
	while (x < lo) x += hi - lo;
	while (x >= hi) x -= hi - lo;
	return x;
}

}  // namespace

TEST(HelperWrapsBelow, OrdinaryValuesAsTheStepsGaveThem)
{
	const float xs[] = {0.0f, 359.99f, 360.0f, 720.0f, -0.001f, -360.0f, 1234.5f, -7000.25f, 6.2831855f, 3.0f};
	for (float x : xs) {
		EXPECT_EQ(fltwrap_below(x, 0.0f, 360.0f), stepped_below(x, 0.0f, 360.0f)) << x;
		EXPECT_EQ(fltwrap_below(x, 0.0f, 3.0f), stepped_below(x, 0.0f, 3.0f)) << x;
	}
	EXPECT_EQ(fltwrap_below(360.0f, 0.0f, 360.0f), 0.0f);
	EXPECT_EQ(dobwrap_below(360.0, 0.0, 360.0), 0.0);
	EXPECT_EQ(dobwrap_below(-90.0, 0.0, 360.0), 270.0);
}

TEST(HelperWrapsBelow, EndInRangeForAnyFiniteValue)
{
	const float far[] = {1e30f, -1e30f, FLT_MAX, -FLT_MAX, 1e10f, -16777217.0f};
	for (float x : far) {
		for (float hi : {360.0f, 3.0f, 6.2831855f}) {
			float w = fltwrap_below(x, 0.0f, hi);
			EXPECT_TRUE(w >= 0.0f && w < hi) << x << " in 0.." << hi << " gave " << w;
		}
		double d = dobwrap_below((double)x * 1e200, 0.0, 360.0);
		EXPECT_TRUE(d >= 0.0 && d < 360.0) << x;
		float f = fltwrap(x, -1000.0f, 1000.0f);
		EXPECT_TRUE(f >= -1000.0f && f <= 1000.0f) << x;
	}
	const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
	EXPECT_TRUE(std::isnan(fltwrap_below(nan, 0.0f, 360.0f)));
	EXPECT_EQ(fltwrap_below(-inf, 0.0f, 360.0f), -inf);
	EXPECT_TRUE(std::isnan(dobwrap_below(std::nan(""), 0.0, 360.0)));
}
