// Numeric and geometry helpers: bounds of clamps and wraps, rounding, interpolation, edge
// sides, the world/body rotations, quaternions, region coordinates and random ratios.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

namespace {

// The tests feed the helpers tables of inputs with worked answers, or run a conversion and its
// inverse and compare the result with the start. The angle rotations, quaternion angles and region
// conversions depend on con and env, so their tests use the MathFun fixture, which sets both and
// restores them. Tests that disturb other shared state, the weapon slots of veh[1] or the random
// generator, save it first and hand it back at the end. NaN and Inf serve the cases where ordinary
// comparisons and stepping break down.
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// The conversions read con and env; each test starts from an Earth region with its corner
// at 40 N 80 W and the constants set here, and puts the records back afterwards.
class MathFun : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved_con = con;
		saved_env = env;
		con.degtorad = 0.017453294f;
		con.radtodeg = 57.295776f;
		con.planet_rad = 6378145.0f;
		set_region(0, 40.0f, -80.0f);
	}
	void TearDown() override
	{
		con = saved_con;
		env = saved_env;
	}
	// The arguments give the south-west corner. For planet 0 the region's centre, which is the
	// local origin, lies 1 degree north and 1.5 degrees east of it, so 40 N 80 W gives 41 N 78.5
	// W.
	static void set_region(int planet, float lat_sou, float lon_wes)
	{
		env.planet = planet;
		env.lat_sou = lat_sou;
		env.lon_wes = lon_wes;
	}
	con_struct saved_con;
	env_struct saved_env;
};

TEST(HelperClamps, HoldAndTestAtTheirBounds)
{
	EXPECT_EQ(intlim(-1, 0, 10), 0);
	EXPECT_EQ(intlim(11, 0, 10), 10);
	EXPECT_EQ(intlim(10, 0, 10), 10);
	EXPECT_EQ(fltlim(-0.5f, 0, 1), 0.0f);
	EXPECT_EQ(fltlim(1.5f, 0, 1), 1.0f);
	EXPECT_EQ(fltlim(0.25f, 0, 1), 0.25f);
	EXPECT_EQ(intrange(0, 0, 5), 1);
	EXPECT_EQ(intrange(5, 0, 5), 1);
	EXPECT_EQ(intrange(6, 0, 5), 0);
	EXPECT_EQ(fltrange(5, 0, 5), 1);
	EXPECT_EQ(fltrange(5.0001f, 0, 5), 0);
	// Comparisons with NaN are false, so a range test has to ask whether the value is inside;
	// asking whether it is outside would let NaN through.
	EXPECT_EQ(fltrange(NaN, 0, 5), 0);

	struct { float x, y; int in; } box[] = {
	    {0, 0, 1}, {10, 0, 1}, {0, 5, 1}, {10, 5, 1}, {5, 2, 1},
	    {-0.001f, 2, 0}, {10.001f, 2, 0}, {5, -0.001f, 0}, {5, 5.001f, 0}, {NaN, 2, 0},
	};
	for (auto& c : box) EXPECT_EQ(flt_box(c.x, c.y, 0, 0, 10, 5), c.in) << c.x << "," << c.y;
}

TEST(HelperClamps, MinimumMaximumAndArithmetic)
{
	EXPECT_EQ(intmax2(-3, 2), 2);
	EXPECT_EQ(fltmax2(1, 2), 2.0f);
	EXPECT_EQ(fltmin2(1, 2), 1.0f);
	EXPECT_EQ(fltmax4(3, -1, 7, 2), 7.0f);
	EXPECT_EQ(fltmin4(3, -1, 7, 2), -1.0f);
	EXPECT_EQ(flt_abs(-2.5f), 2.5f);
	EXPECT_EQ(sqr(-3), 9.0f);
	EXPECT_EQ(pythag(3, 4), 5.0f);
}

TEST(HelperWraps, FloatAndDoubleStayInclusiveAtBothBounds)
{
	// Both bounds are kept as they are, so 360 stays 360 and does not become 0. Otherwise whole
	// spans are added or removed: -725 + 3 * 360 = 355. A range of no width, 5..5, leaves the
	// value alone.
	struct { float x, lo, hi, want; } cases[] = {
	    {370, 0, 360, 10},    {-10, 0, 360, 350},   {360, 0, 360, 360}, {0, 0, 360, 0},
	    {-180, -180, 180, -180}, {190, -180, 180, -170}, {725, 0, 360, 5},  {7, 5, 5, 7},
	    {-725, 0, 360, 355},
	};
	for (auto& c : cases) {
		EXPECT_FLOAT_EQ(fltwrap(c.x, c.lo, c.hi), c.want) << c.x << " in " << c.lo << ".." << c.hi;
		EXPECT_DOUBLE_EQ(dobwrap(c.x, c.lo, c.hi), c.want) << c.x << " in " << c.lo << ".." << c.hi;
	}
}

TEST(HelperWraps, EndEvenForValuesTheStepsCannotMove)
{
	// A step of 360 is below the spacing of floats this large: plain stepping never ends.
	float w = fltwrap(-1e10f, 0, 360);
	// Floats near 1e10 lie 1024 apart, so adding 360 rounds back to the same number. The exact
	// angle has no meaning at that size, and only the range is checked.
	EXPECT_GE(w, 0.0f);
	EXPECT_LE(w, 360.0f);
	double d = dobwrap(1e300, -180, 180);
	EXPECT_GE(d, -180.0);
	EXPECT_LE(d, 180.0);
	// Values and ranges that have no wrap come back unchanged.
	EXPECT_EQ(fltwrap(Inf, 0, 360), Inf);
	EXPECT_TRUE(std::isnan(fltwrap(NaN, 0, 360)));
	// A lower bound above the upper one is no range, so the value is returned as given.
	EXPECT_EQ(fltwrap(500, 360, 0), 500.0f);
	EXPECT_EQ(dobwrap(-5, 10, -10), -5.0);
}

TEST(HelperWraps, IntegerStepsByTheCountOfValues)
{
	// The period is hi - lo + 1, unlike the float form: 0..11 holds 12 values, so 12 becomes 0 and
	// -13 becomes -13 + 24 = 11. The count for INT_MIN..INT_MAX is 2^32, which does not fit an
	// int, so that case guards against overflow in the helper's arithmetic.
	struct { int x, lo, hi, want; } cases[] = {
	    {12, 0, 11, 0},  {-1, 0, 11, 11}, {11, 0, 11, 11}, {0, 0, 11, 0},   {25, 0, 11, 1},
	    {-13, 0, 11, 11}, {5, 1, 0, 5},   {7, 3, 3, 3},     {INT_MAX, 0, 9, 7}, {INT_MIN, 0, 9, 2},
	    {INT_MIN, INT_MIN, INT_MAX, INT_MIN}, {-20, 5, 2, -20},
	};
	for (auto& c : cases) EXPECT_EQ(intwrap(c.x, c.lo, c.hi), c.want) << c.x << " in " << c.lo << ".." << c.hi;
}

TEST(HelperRounding, HalvesGoAwayFromZero)
{
	// Converting a float outside the int range, or NaN, is undefined in C++, so the helper must
	// deal with these before the cast: large values stop at the int limits and NaN gives 0.
	struct { float x; int want; } cases[] = {
	    {2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-0.5f, -1}, {-0.49f, 0}, {0.5f, 1}, {0, 0},
	    {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NaN, 0},
	};
	for (auto& c : cases) EXPECT_EQ(intround(c.x), c.want) << c.x;
}

TEST(HelperInterp, EndsHoldUnlessExtrapolating)
{
	// The line from (0,10) to (2,20) climbs 5 per unit: at x = 5 it gives 10 + 25 = 35 when
	// extrapolating and holds at 20 when not. Equal x values would divide by zero, so the mean of
	// the two y values, 15, is returned.
	struct { float x1, y1, x2, y2, x; int ext; float want; } cases[] = {
	    {0, 10, 2, 20, 1, 0, 15},  {0, 10, 2, 20, 5, 0, 20},  {0, 10, 2, 20, 5, 1, 35},
	    {1, 10, 1, 20, 5, 0, 15},  {1, 10, 1, 20, 5, 1, 15},  {0, 20, 2, 10, -5, 0, 20},
	    {0, 20, 2, 10, 5, 0, 10},  {0, 10, 2, 20, -4, 0, 10}, {0, 10, 2, 20, -4, 1, -10},
	    {0, 10, 2, 20, 0, 0, 10},  {0, 10, 2, 20, 2, 0, 20},
	};
	for (auto& c : cases)
		EXPECT_FLOAT_EQ(interp(c.x1, c.y1, c.x2, c.y2, c.x, c.ext), c.want)
		    << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") at " << c.x << " ext " << c.ext;
}

TEST(EdgeSide, AcceptsTheLeftOfTheEdgeWidenedByTheMargin)
{
	// For the diagonal, the edge's x at the point's y decides: at y = 5 the edge is at x = 5, so a
	// point at x = 2 lies to its left. An edge of zero length has no side and accepts nothing,
	// even with a margin of 100.
	struct { float x1, y1, x2, y2, px, py, margin; int want; } cases[] = {
	    {0, 0, 0, 10, -1, 5, 0, 1},  // upward: left is west
	    {0, 0, 0, 10, 1, 5, 0, 0},
	    {0, 0, 0, 10, 1, 5, 2, 1},
	    {0, 0, 0, 10, 0, 5, 0, 0},   // on the edge, strictly outside
	    {0, 0, 0, 10, 0, 5, 0.1f, 1},
	    {0, 10, 0, 0, 1, 5, 0, 1},   // downward: left is east
	    {0, 10, 0, 0, -1, 5, 0, 0},
	    {0, 0, 10, 0, 5, 1, 0, 1},   // rightward: left is north
	    {0, 0, 10, 0, 5, -1, 0, 0},
	    {10, 0, 0, 0, 5, -1, 0, 1},  // leftward: left is south
	    {10, 0, 0, 0, 5, 1, 0, 0},
	    {0, 0, 10, 10, 2, 5, 0, 1},  // a diagonal is judged along y
	    {0, 0, 10, 10, 5, 2, 0, 0},
	    {3, 3, 3, 3, 3, 3, 100, 0},  // degenerate
	};
	for (auto& c : cases)
		EXPECT_EQ(inside_cw_reg(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.margin), c.want)
		    << "(" << c.x1 << "," << c.y1 << ")->(" << c.x2 << "," << c.y2 << ") point (" << c.px << ","
		    << c.py << ") margin " << c.margin;
}

TEST(EdgeSide, ARegionContainsWhatEveryEdgeAccepts)
{
	// Corners listed counter-clockwise in x-right/y-up keep the interior on every edge's left.
	const float sq[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
	// The first corner is repeated as the fifth, so edge i to i + 1 also closes the square. With a
	// margin of 0 a point on an edge is refused, so the probes stay off the border.
	auto inside = [&](float px, float py) {
		for (int i = 0; i < 4; i++)
			if (!inside_cw_reg(sq[i][0], sq[i][1], sq[i + 1][0], sq[i + 1][1], px, py, 0)) return 0;
		return 1;
	};
	EXPECT_EQ(inside(5, 5), 1);
	EXPECT_EQ(inside(0.5f, 9.5f), 1);
	EXPECT_EQ(inside(-1, 5), 0);
	EXPECT_EQ(inside(5, 11), 0);
}

TEST(WeaponSlots, OnlySlotsZeroToTwentyThreeOfRealAircraftCount)
{
	veh_struct saved = veh[1];
	// With all slots filled, a refusal below can come only from the index checks or from the one
	// slot emptied on purpose.
	for (auto& w : veh[1].wpn) w.type = 4;
	EXPECT_EQ(wpn_can_exist(1, -1), 0);
	EXPECT_EQ(wpn_can_exist(1, 24), 0);
	EXPECT_EQ(wpn_can_exist(1, 0), 1);
	EXPECT_EQ(wpn_can_exist(1, 23), 1);
	veh[1].wpn[7].type = 0;
	EXPECT_EQ(wpn_can_exist(1, 7), 0);
	EXPECT_EQ(wpn_can_exist(-1, 0), 0);
	EXPECT_EQ(wpn_can_exist(ACF_MAX, 0), 0);
	veh[1] = saved;
}

TEST_F(MathFun, BodyAxesRoundTripAndHeadingEastLooksForward)
{
	// Heading, pitch and roll in degrees, with one attitude almost vertical and one with a
	// negative heading.
	const float att[][3] = {{0, 0, 0}, {90, 0, 0}, {30, 10, -20}, {250, -60, 170}, {-45, 89, 45}};
	const float vec[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, -7, 2.5f}};
	for (auto& a : att) {
		float sp = sinf(a[0] * con.degtorad), cp = cosf(a[0] * con.degtorad);
		float st = sinf(a[1] * con.degtorad), ct = cosf(a[1] * con.degtorad);
		float sf = sinf(a[2] * con.degtorad), cf = cosf(a[2] * con.degtorad);
		for (auto& v : vec) {
			float bx, by, bz, wx, wy, wz;
			wrl_to_any(v[0], v[1], v[2], &bx, &by, &bz, sp, cp, st, ct, sf, cf);
			// A rotation keeps the length of a vector. This catches errors that the round trip
			// could hide by cancelling them out.
			EXPECT_NEAR(pythag(pythag(bx, by), bz), pythag(pythag(v[0], v[1]), v[2]), 1e-4f);
			any_to_wrl(bx, by, bz, &wx, &wy, &wz, sp, cp, st, ct, sf, cf);
			EXPECT_NEAR(wx, v[0], 1e-4f);
			EXPECT_NEAR(wy, v[1], 1e-4f);
			EXPECT_NEAR(wz, v[2], 1e-4f);
		}
	}
	// Heading east, a world vector to the east lies along the body's forward axis (-z).
	float bx, by, bz;
	// Heading 90 with level wings and nose gives sine 1 and cosine 0 for heading, and sine 0 and
	// cosine 1 for pitch and roll.
	wrl_to_any(1, 0, 0, &bx, &by, &bz, 1, 0, 0, 1, 0, 1);
	EXPECT_NEAR(bx, 0, 1e-6f);
	EXPECT_NEAR(by, 0, 1e-6f);
	EXPECT_NEAR(bz, -1, 1e-6f);
}

TEST_F(MathFun, PlaneRotationTurnsCounterClockwise)
{
	EXPECT_NEAR(rx3d(1, 0, 90), 0, 1e-6f);
	EXPECT_NEAR(rz3d(1, 0, 90), 1, 1e-6f);
	EXPECT_NEAR(rx3d(2, 3, 180), -2, 1e-5f);
	EXPECT_NEAR(rz3d(2, 3, 180), -3, 1e-5f);
}

TEST(Quaternions, ProductExampleAndOutputMayBeAnInput)
{
	float a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8}, out[4];
	mul_quat(a, b, out);
	// The scalar part comes first: 1*5 - 2*6 - 3*7 - 4*8 = -60.
	EXPECT_FLOAT_EQ(out[0], -60);
	EXPECT_FLOAT_EQ(out[1], 12);
	EXPECT_FLOAT_EQ(out[2], 30);
	EXPECT_FLOAT_EQ(out[3], 24);
	// The product must be complete before anything is stored: writing -60 into a[0] early would
	// spoil the other three sums, which still need the old value.
	mul_quat(a, b, a);
	for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(a[i], out[i]);
}

// Roll is reported within -180..180, where both ends name the same attitude.
static float angle_gap(float a, float b)
{
	// A gap of 360, as between 180 and -180, wraps to 0, so the two names of one attitude compare
	// equal.
	return flt_abs(fltwrap(a - b, -180, 180));
}

TEST_F(MathFun, QuaternionsRoundTripTheirAngles)
{
	float q[4];
	init_quaternion(0, 0, 0, q);
	EXPECT_FLOAT_EQ(q[0], 1);
	EXPECT_FLOAT_EQ(q[1], 0);
	EXPECT_FLOAT_EQ(q[2], 0);
	EXPECT_FLOAT_EQ(q[3], 0);

	// A pitch of 100 goes past the vertical, and the same attitude reads as the opposite heading,
	// 150, with pitch 80 and roll 180. Angles are therefore compared with the expected reading and
	// not with the input.
	struct { float psi, the, phi, w_psi, w_the, w_phi; } cases[] = {
	    {30, 10, -20, 30, 10, -20},   {-30, 100, 0, 150, 80, 180}, {0, 0, 0, 0, 0, 0},
	    {359, -45, 179, 359, -45, 179}, {720 + 45, 0, 0, 45, 0, 0},   {90, 0, 90, 90, 0, 90},
	    {200, 60, -120, 200, 60, -120},
	};
	for (auto& c : cases) {
		init_quaternion(c.psi, c.the, c.phi, q);
		EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0f, 1e-5f);
		float psi, the, phi;
		quat_to_euler(q, &psi, &the, &phi);
		EXPECT_LT(angle_gap(psi, c.w_psi), 2e-3f) << c.psi << " " << c.the << " " << c.phi << " heading " << psi;
		EXPECT_NEAR(the, c.w_the, 2e-3f) << c.psi << " " << c.the << " " << c.phi;
		EXPECT_LT(angle_gap(phi, c.w_phi), 2e-3f) << c.psi << " " << c.the << " " << c.phi << " roll " << phi;
		EXPECT_GE(psi, 0.0f);
		EXPECT_LE(psi, 360.0f);
		EXPECT_GE(phi, -180.0f);
		EXPECT_LE(phi, 180.0f);
	}
}

TEST_F(MathFun, ScaledQuaternionKeepsHeadingAndRollAndIsRescaled)
{
	float q[4], q2[4];
	init_quaternion(30, 10, -20, q);
	for (int i = 0; i < 4; i++) q2[i] = 2 * q[i];
	float psi, the, phi, psi2, the2, phi2;
	quat_to_euler(q, &psi, &the, &phi);
	quat_to_euler(q2, &psi2, &the2, &phi2);
	EXPECT_NEAR(psi2, psi, 1e-3f);
	EXPECT_NEAR(phi2, phi, 1e-3f);
	EXPECT_GT(flt_abs(the2 - the), 1.0f);  // the pitch reads the unscaled components
	// quat_to_euler writes the unit-length quaternion back into its argument, so callers must
	// expect the array they pass to change.
	EXPECT_NEAR(q2[0] * q2[0] + q2[1] * q2[1] + q2[2] * q2[2] + q2[3] * q2[3], 1.0f, 1e-6f);
	for (int i = 0; i < 4; i++) EXPECT_NEAR(q2[i], q[i], 1e-6f);
}

TEST_F(MathFun, ZeroQuaternionGivesLevelNorthAndStaysZero)
{
	float q[4] = {0, 0, 0, 0}, psi, the, phi;
	quat_to_euler(q, &psi, &the, &phi);
	EXPECT_EQ(psi, 0.0f);
	EXPECT_EQ(the, 0.0f);
	EXPECT_EQ(phi, 0.0f);
	// A length of zero cannot be scaled to one; dividing by it would fill the array with NaN.
	for (float v : q) EXPECT_EQ(v, 0.0f);
}

TEST_F(MathFun, RegionCentreIsTheOriginAndNorthIsMinusZ)
{
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 41.0, -78.5, 1000.0);
	EXPECT_NEAR(x, 0, 1e-6);
	EXPECT_NEAR(y, 1000, 1e-6);
	EXPECT_NEAR(z, 0, 1e-6);

	const double R = con.planet_rad, pi = 3.14159265358979;
	xdob_xyz_with_latlonel(&x, &y, &z, 42.0, -78.5, 0.0);
	EXPECT_NEAR(x, 0, 1e-6);
	// One degree of arc is about 111.3 km, and north is negative z. The sine of the angle gives a
	// distance about 6 m shorter, well within the tolerance.
	EXPECT_NEAR(z, -R * pi / 180, 30.0);  // the chord is a touch shorter than the arc
	// Local y is measured from the plane touching the region's centre, so sea level one degree
	// away lies about 971 m below zero.
	EXPECT_NEAR(y, -R * (1 - cos(pi / 180)), 1.0);

	xdob_xyz_with_latlonel(&x, &y, &z, 41.0, -77.5, 0.0);  // one degree east
	// Meridians draw together towards the pole: 111.3 km * cos 41 is about 84 km.
	EXPECT_NEAR(x, R * pi / 180 * cos(41 * pi / 180), 100.0);
	EXPECT_GT(x, 0);
}

TEST_F(MathFun, LatLonToLocalAndBackRoundTrips)
{
	// The cases cover regions that reach over the 180th meridian, both hemispheres, heights below
	// zero, a second planet and, in the last one, a point 88.5 degrees of longitude from the
	// region's centre.
	struct { int planet; float lat_sou, lon_wes; double lat, lon, ele; } cases[] = {
	    {0, 40, -80, 41, -78.5, 0},          {0, 40, -80, 40.1, -79.9, 3500},
	    {0, 40, -80, 42.3, -76.1, -50},      {0, 9, 176.5, 10.5, 179.5, 120},
	    {0, 9, 176.5, 10.5, -179.5, 120},    {0, 9, 176.5, 9.2, -178.0, 0},
	    {0, -35, 150, -34, 151, 20},         {1, -10, -20, -7.5, -17.0, 2000},
	    {1, -10, -20, -9.0, -15.0, -1000},   {0, 40, -80, 41, 10, 0},
	};
	for (auto& c : cases) {
		set_region(c.planet, c.lat_sou, c.lon_wes);
		double x, y, z, lat, lon, ele;
		xdob_xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
		xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
		EXPECT_NEAR(lat, c.lat, 1e-5) << c.lat << " " << c.lon;
		EXPECT_NEAR(lon, c.lon, 1e-5) << c.lat << " " << c.lon;
		EXPECT_NEAR(ele, c.ele, 1e-3) << c.lat << " " << c.lon;
	}
}

// The grid form gives every point exactly the per-point conversion's value, on both planets
// and across the 180th meridian (where the longitude turn is taken off per column).
TEST_F(MathFun, GridMatchesThePointConversionBitForBit)
{
	struct { int planet; float lat_sou, lon_wes; } cases[] = {{0, 40, -80}, {0, 9, 176.5f}, {1, -10, -20}, {0, -89, 10}};
	for (auto& c : cases) {
		set_region(c.planet, c.lat_sou, c.lon_wes);
		const int nj = 7, ni = 9, row = 8;  // a row longer than the latitudes, as in the region grids
		double lat[nj], lon[ni];
		for (int j = 0; j < nj; j++) lat[j] = c.lat_sou + (double)j / 3.0;
		for (int i = 0; i < ni; i++) lon[i] = c.lon_wes + (double)i / 2.0;
		float out[ni * row][3];
		// The fill value marks slots the grid must not touch: with 7 latitudes in a row of 8, the
		// last slot of each longitude has to keep its -1.
		for (auto& o : out) o[0] = o[1] = o[2] = -1.0f;
		xdob_xyz_grid(lat, nj, lon, ni, out, row);
		for (int i = 0; i < ni; i++) {
			for (int j = 0; j < nj; j++) {
				double x, y, z;
				xdob_xyz_with_latlonel(&x, &y, &z, lat[j], lon[i], 0.0);
				// Latitude runs fastest: each longitude owns one stretch of row entries, so the
				// stride is row and not nj.
				const float* o = out[i * row + j];
				// The grid stores floats, so the point's doubles are narrowed first; after that
				// the match must be exact.
				EXPECT_EQ(o[0], (float)x) << c.lat_sou << " " << c.lon_wes << " i " << i << " j " << j;
				EXPECT_EQ(o[1], (float)y) << c.lat_sou << " " << c.lon_wes << " i " << i << " j " << j;
				EXPECT_EQ(o[2], (float)z) << c.lat_sou << " " << c.lon_wes << " i " << i << " j " << j;
			}
			EXPECT_EQ(out[i * row + nj][0], -1.0f) << "the grid wrote past its latitudes";
		}
	}
}

TEST_F(MathFun, PointsEitherSideOfTheDateLineAreNeighbours)
{
	set_region(0, 9, 176.5);  // centre 10 N 178 E
	double xw, yw, zw, xe, ye, ze;
	xdob_xyz_with_latlonel(&xw, &yw, &zw, 10.0, 179.5, 0);
	xdob_xyz_with_latlonel(&xe, &ye, &ze, 10.0, -179.5, 0);
	// The points are one degree apart, 111.3 km * cos 10 = 109.6 km, although their longitudes
	// differ by 359 as numbers.
	EXPECT_NEAR(xe - xw, 109.6e3, 1.5e3);
	EXPECT_NEAR(ze, zw, 1000);  // both a little south of the parallel's tangent

	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, xe, ye, ze);
	// The longitude comes back as -179.5 and not as 180.5, so callers get it folded into
	// -180..180.
	EXPECT_NEAR(lon, -179.5, 1e-5);
}

TEST_F(MathFun, PolesConvertWithoutNaN)
{
	set_region(0, 88, 10);
	for (double pole : {90.0, -90.0}) {
		// At a pole every longitude names the same point, so the one that comes back need not
		// match the input and is checked only for its range. 11.5 is the region centre's own
		// longitude.
		for (double lon : {0.0, 11.5, 170.0, -100.0}) {
			double x, y, z, lat, back_lon, ele;
			xdob_xyz_with_latlonel(&x, &y, &z, pole, lon, 500);
			ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
			xdob_latlonel_with_xyz(&lat, &back_lon, &ele, x, y, z);
			ASSERT_TRUE(std::isfinite(lat) && std::isfinite(back_lon) && std::isfinite(ele)) << pole << " " << lon;
			EXPECT_NEAR(lat, pole, 1e-4);
			EXPECT_NEAR(ele, 500, 1e-3);
			EXPECT_GE(back_lon, -180.0);
			EXPECT_LE(back_lon, 180.0);
		}
	}
	// The planet's centre has no direction: the region centre comes back, not a NaN.
	double lat, lon, ele;
	// The local origin lies on the surface, so the planet's centre is one radius straight down.
	xdob_latlonel_with_xyz(&lat, &lon, &ele, 0, -con.planet_rad, 0);
	EXPECT_TRUE(std::isfinite(lat) && std::isfinite(lon));
}

TEST_F(MathFun, AnUnknownPlanetUsesEarthsRegionTable)
{
	double x0, y0, z0, x1, y1, z1;
	set_region(0, 40, -80);
	xdob_xyz_with_latlonel(&x0, &y0, &z0, 41, -78, 0);
	set_region(7, 40, -80);
	xdob_xyz_with_latlonel(&x1, &y1, &z1, 41, -78, 0);
	EXPECT_EQ(x0, x1);
	EXPECT_EQ(z0, z1);
}

TEST(RandomRatios, TableIsTheSameOnEveryFillAndWithinRange)
{
	uint32_t saved = SYS_rand_state();
	SYS_rand_restore(1);
	init_rand_rat();
	// A copy is needed because the second fill overwrites the table.
	std::vector<float> first(randrat, randrat + 10000);
	// The fill draws from the shared generator, so it repeats only when the generator starts from
	// the same state.
	SYS_rand_restore(1);
	init_rand_rat();
	for (int i = 0; i < 10000; i++) {
		ASSERT_EQ(randrat[i], first[i]);
		ASSERT_GE(randrat[i], 0.0f);
		ASSERT_LE(randrat[i], 0.9999f);
	}
	// The first entry comes from the generator's first value, 41.
	EXPECT_FLOAT_EQ(randrat[0], 41.0f * 0.9999f / 32767.0f);
	SYS_rand_restore(saved);
}

TEST(RandomRatios, SeededValuesRepeatEveryTenThousandSeeds)
{
	uint32_t saved = SYS_rand_state();
	init_rand_rat();
	for (int s : {0, 1, 4321, 9999, 123456}) {
		EXPECT_EQ(flt_seedrand(-3, 5, s), flt_seedrand(-3, 5, s + 10000)) << s;
		// The seed picks a table entry by its remainder, and the ratio is stretched over the
		// range: seed 123456 uses entry 3456, and -3..5 is 8 wide.
		EXPECT_EQ(flt_seedrand(-3, 5, s), -3 + 8 * randrat[s % 10000]) << s;
	}
	EXPECT_EQ(flt_seedrand(0, 1, -1), flt_seedrand(0, 1, 9999));  // folded, never outside the table
	// In C++ the remainder of a negative number is negative: INT_MIN % 10000 is -3648, and adding
	// 10000 gives entry 6352.
	EXPECT_EQ(flt_seedrand(0, 1, INT_MIN), flt_seedrand(0, 1, INT_MIN % 10000 + 10000));
	SYS_rand_restore(saved);
}

TEST(RandomRatios, DrawsSpanTheRangeFromTheGenerator)
{
	uint32_t saved = SYS_rand_state();
	SYS_rand_restore(1);
	// The order of these draws matters, as each uses up one generator value: from state 1 the
	// first is 41 and the second 18467, which gives about 5.64 on 0..10.
	EXPECT_FLOAT_EQ(flt_rand(-1, 1), -1 + 41.0f * 2 / 32767.0f);
	EXPECT_FLOAT_EQ(flt_rand(0, 10), 18467.0f * 10 / 32767.0f);
	for (int i = 0; i < 10000; i++) {
		float r = flt_rand(2, 3);
		ASSERT_GE(r, 2.0f);
		ASSERT_LE(r, 3.0f);
	}
	SYS_rand_restore(saved);
}

}  // namespace
