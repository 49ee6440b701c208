// Span-efficiency table and its interpolation.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/SPAN_eff.h"

namespace {

// Element n of a fixed row's e belongs to tapers[n], so the two orders must stay in step. The
// spacing is uneven: 0.1 up to 0.5, then 0.2 and 0.3.
const float tapers[8] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f, 1};

struct fixed_row {
	float ar, twist, sweep;
	float e[8];
};

// The rows every wing build-up relies on, stored exactly.
const fixed_row fixed_rows[] = {
    {1, 0, -40, {0.941f, 0.973f, 0.979f, 0.981f, 0.982f, 0.983f, 0.983f, 0.984f}},
    {1, 0, 0, {0.972f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f}},
    {5, 0, 0, {0.911f, 0.968f, 0.984f, 0.991f, 0.994f, 0.994f, 0.993f, 0.986f}},
    {5, 0, 70, {0.930f, 0.990f, 0.983f, 0.959f, 0.932f, 0.904f, 0.852f, 0.787f}},
    {10, 0, 0, {0.864f, 0.947f, 0.978f, 0.991f, 0.996f, 0.995f, 0.986f, 0.964f}},
    {10, 5, 25, {0.820f, 0.902f, 0.943f, 0.968f, 0.983f, 0.992f, 1.000f, 0.996f}},
    {25, 0, 0, {0.805f, 0.908f, 0.958f, 0.978f, 0.982f, 0.975f, 0.947f, 0.893f}},
    {60, 0, 0, {0.766f, 0.878f, 0.935f, 0.954f, 0.951f, 0.934f, 0.882f, 0.801f}},
    {60, 5, -40, {0.505f, 0.582f, 0.650f, 0.710f, 0.762f, 0.804f, 0.866f, 0.909f}},
    {60, 5, 70, {0.641f, 0.732f, 0.800f, 0.844f, 0.867f, 0.874f, 0.856f, 0.801f}},
};

// EXPECT_EQ leaves no room for rounding: at a breakpoint the interpolation must hand back the
// stored float itself, so ret_e(5, 0, 0, 0.3f) has to be exactly 0.991f.
TEST(SpanEfficiency, FixedRowsAreReturnedExactlyAtTheirBreakpoints)
{
	for (const auto& r : fixed_rows)
		for (int n = 0; n < 8; n++)
			EXPECT_EQ(ret_e(r.ar, r.twist, r.sweep, tapers[n]), r.e[n])
			    << "AR " << r.ar << " twist " << r.twist << " sweep " << r.sweep << " taper " << tapers[n];
}

TEST(SpanEfficiency, EveryTableValueHasThreeDecimalsWithinItsRange)
{
	// These give 720 combinations with the tapers. Twist 2 and sweeps -25 and 40 occur in no fixed
	// row, so here they are held to range and form, not to exact values.
	const float ars[5] = {1, 5, 10, 25, 60}, twists[3] = {0, 2, 5}, sweeps[6] = {-40, -25, 0, 25, 40, 70};
	for (float a : ars)
		for (float t : twists)
			for (float s : sweeps)
				for (float r : tapers) {
					float e = ret_e(a, t, s, r);
					EXPECT_GE(e, 0.505f);
					EXPECT_LE(e, 1.0f);
					// Scaled by 1000, a three-decimal value is whole but for float rounding;
					// 0.9835 would give 983.5 and miss by 0.5.
					EXPECT_NEAR(e * 1000.0f, std::round(e * 1000.0f), 1e-3) << a << " " << t << " " << s << " " << r;
				}
}

TEST(SpanEfficiency, InterpolatesBetweenBreakpoints)
{
	// 7.5 is midway between aspect ratios 5 and 10, hence (0.911 + 0.864) / 2 = 0.8875.
	EXPECT_FLOAT_EQ(ret_e(7.5f, 0, 0, 0), 0.8875f);
	EXPECT_FLOAT_EQ(ret_e(5, 0, 0, 0.25f), (0.984f + 0.991f) * 0.5f);
	// Halfway in sweep between two fixed rows of aspect ratio 1.
	EXPECT_FLOAT_EQ(ret_e(1, 0, -20, 0.3f), ret_e(1, 0, -25, 0.3f) + (0.983f - ret_e(1, 0, -25, 0.3f)) * 0.2f);
	// The result stays within the sixteen corner values.
	float e = ret_e(40, 3.5f, 55, 0.6f);
	EXPECT_GE(e, 0.505f);
	EXPECT_LE(e, 1.0f);
}

TEST(SpanEfficiency, InputsBeyondTheTableActAsItsEdges)
{
	struct { float a, t, s, r, a2, t2, s2, r2; } cases[] = {
	    {5, 0, 0, 1.5f, 5, 0, 0, 1},       // taper above 1
	    {5, 0, 0, -0.2f, 5, 0, 0, 0},      // negative taper
	    {0.5f, 0, 0, 0.3f, 1, 0, 0, 0.3f},  // aspect ratio below 1
	    {100, 0, 0, 0.3f, 60, 0, 0, 0.3f},  // aspect ratio above 60
	    {10, -3, 0, 0.4f, 10, 0, 0, 0.4f},  // tip at a higher incidence than the root
	    {10, 9, 25, 0.4f, 10, 5, 25, 0.4f},
	    {5, 0, -60, 0.4f, 5, 0, -40, 0.4f},
	    {5, 0, 85, 0.4f, 5, 0, 70, 0.4f},
	};
	// Both sides come from ret_e, so this proves only that an outside input equals its edge; the
	// literals below tie the edges to stored values.
	for (auto c : cases)
		EXPECT_EQ(ret_e(c.a, c.t, c.s, c.r), ret_e(c.a2, c.t2, c.s2, c.r2))
		    << c.a << " " << c.t << " " << c.s << " " << c.r;
	EXPECT_FLOAT_EQ(ret_e(0.5f, 0, 0, 0.3f), 0.983f);
	EXPECT_FLOAT_EQ(ret_e(100, 0, 0, 0.3f), 0.954f);
	EXPECT_FLOAT_EQ(ret_e(1, 0, -40, 0), 0.941f);
	EXPECT_FLOAT_EQ(ret_e(60, 5, 70, 1), 0.801f);
}

// Comparisons with NaN are false, so a clamp or breakpoint search could turn a NaN into an
// ordinary table value; it has to come through instead.
TEST(SpanEfficiency, NotANumberInputGivesNotANumber)
{
	EXPECT_TRUE(std::isnan(ret_e(NAN, 0, 0, 0.3f)));
	EXPECT_TRUE(std::isnan(ret_e(5, 0, NAN, 0.3f)));
}

}  // namespace
