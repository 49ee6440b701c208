// The value-to-angle rule with custom scales, the scale step table and the preset airspeed
// curves: the laws every needle, band, tick and numeral of the engine and airspeed gauges use.
#include <cmath>
#include <limits>

#include "panel/p_gauge_law.h"
#include "tests/panel/support/gauge_fixture.h"

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

class GaugeLaw : public GaugeTest {
protected:
	void custom(int c, float lo, float hi, float a_lo, float a_hi, int non_lin, float D, int mirror)
	{
		veh[0].cus_rnd_use[c] = 1;
		veh[0].cus_rnd_lo_val[c] = lo;
		veh[0].cus_rnd_hi_val[c] = hi;
		veh[0].cus_rnd_lo_ang[c] = a_lo;
		veh[0].cus_rnd_hi_ang[c] = a_hi;
		veh[0].cus_non_lin[c] = non_lin;
		veh[0].cus_doub_val[c] = D;
		veh[0].cus_rnd_mirror[c] = mirror;
	}
};

TEST_F(GaugeLaw, StraightScaleHeldAtItsEnds)
{
	struct {
		float lo, a_lo, hi, a_hi, val, want;
	} cases[] = {
	    {0, -135, 100, 135, 50, 0},     {0, -135, 100, 135, 100, 135},
	    {0, -135, 100, 135, 150, 135},  {0, -135, 100, 135, -20, -135},
	    {0, 200, 10, 320, 5, 260},      {0, 160, 10, 40, 2.5f, 130},   // a scale turning backwards
	    {50, -135, 50, 135, 7, 0},      {50, -135, 50, 135, 900, 0},   // equal ends: mean angle
	    {0, -135, 100, 135, NaN, 0},    {NaN, -135, 100, 135, 30, 0},  // not a number: mean
	};
	for (auto c : cases)
		EXPECT_NEAR(val_to_ang(-1, c.lo, c.a_lo, c.hi, c.a_hi, 0, c.val), c.want, 1e-3f)
		    << c.lo << ".." << c.hi << " at " << c.val;
}

TEST_F(GaugeLaw, CompressedScaleSpendsTwoThirdsOnTheFullRateBand)
{
	custom(0, 0, 400, 0, 330, 1, 200, 0);     // airspeed: 0..200 two thirds, 200..400 one third
	custom(2, -2000, 2000, 0, 360, 1, 1000, 0);  // vertical speed: +-1000 two thirds
	custom(3, 0, 400, 0, 300, 1, 0, 0);       // D = 0: uniform
	custom(4, 0, 100, 0, 300, 1, 500, 0);     // D beyond both ends: the straight line
	struct {
		int c;
		float val, want;
	} cases[] = {
	    {0, 100, 110}, {0, 200, 220}, {0, 300, 275}, {0, 400, 330}, {0, 500, 330}, {0, -10, 0},
	    {2, -2000, 0}, {2, -1000, 60}, {2, 0, 180}, {2, 1000, 300}, {2, 1500, 330},
	    {3, 100, 75}, {3, 200, 150}, {3, 400, 300},
	    {4, 25, 75}, {4, 90, 270},
	};
	for (auto c : cases) {
		const veh_struct& v = veh[0];
		float a = val_to_ang(c.c, v.cus_rnd_lo_val[c.c], v.cus_rnd_lo_ang[c.c], v.cus_rnd_hi_val[c.c],
		                     v.cus_rnd_hi_ang[c.c], 0, c.val);
		EXPECT_NEAR(a, c.want, 0.01f) << "custom " << c.c << " at " << c.val;
	}
	// The compressed setting without the custom range: the gauge's own straight scale.
	veh[0].cus_rnd_use[0] = 0;
	EXPECT_NEAR(val_to_ang(0, 0, 0, 100, 300, 0, 50), 150, 1e-3f);
}

TEST_F(GaugeLaw, DegenerateCompressedSettingsGiveTheMeanAngle)
{
	struct {
		float L, H, D;
	} cases[] = {
	    {100, 100, 50},  // equal ends
	    {0, 400, NaN},   // compression value not a number
	    {NaN, 400, 200}, // low end not a number
	    {30, 200, 20},   // low end above the band: an inverted full-rate band
	    {0, 400, -50},   // negative band
	};
	for (auto c : cases) {
		custom(7, c.L, c.H, 20, 300, 1, c.D, 0);
		for (float val : {0.0f, 150.0f, 1000.0f}) {
			float a = val_to_ang(7, c.L, 20, c.H, 300, 0, val);
			EXPECT_FLOAT_EQ(a, 160.0f) << c.L << ".." << c.H << " D " << c.D << " at " << val;
		}
	}
}

TEST_F(GaugeLaw, MirrorTurnsOddEnginesOnlyAndNeedsAnIndex)
{
	custom(5, 0, 100, -135, 135, 0, 0, 1);
	struct {
		int c, en;
		float val, want;
	} cases[] = {
	    {5, 0, 0, -135}, {5, 0, 100, 135}, {5, 1, 0, 495}, {5, 1, 100, 225}, {5, 3, 50, 360},
	    {5, 2, 100, 135}, {-1, 1, 100, 135},
	};
	for (auto c : cases)
		EXPECT_NEAR(val_to_ang(c.c, 0, -135, 100, 135, c.en, c.val), c.want, 1e-3f)
		    << "index " << c.c << " engine " << c.en << " at " << c.val;
}

TEST_F(GaugeLaw, StepTableRows)
{
	struct {
		float range, step, modnum, units;
	} cases[] = {
	    {5e7f, 2e6f, 1e7f, 1e5f}, {4e7f, 2e6f, 1e7f, 1e5f}, {3582, 100, 500, 100}, {2000, 100, 500, 100},
	    {1999, 50, 200, 100}, {150, 5, 20, 10}, {100, 5, 20, 10}, {20, 1, 5, 1}, {8, 0.5f, 2, 1},
	    {0.8f, 0.05f, 0.2f, 0.1f}, {0.79f, 0.02f, 0.1f, 0.1f}, {-5, 0.02f, 0.1f, 0.1f},
	};
	for (auto c : cases) {
		float step, modnum, units;
		GAUGE_step(c.range, &step, &modnum, &units);
		EXPECT_FLOAT_EQ(step, c.step) << c.range;
		EXPECT_FLOAT_EQ(modnum, c.modnum) << c.range;
		EXPECT_FLOAT_EQ(units, c.units) << c.range;
	}
}

TEST_F(GaugeLaw, PresetAirspeedCurves)
{
	struct {
		int kind;
		float kts, want;
	} cases[] = {
	    {74, 40, 30},   {74, 120, 206}, {74, 200, 320}, {74, 250, 360}, {74, -20, 0},
	    {75, 300, 336}, {76, 400, 330}, {77, 400, 330}, {78, 450, 334}, {527, 450, 334},
	    {78, 0, 0},     {79, 0, 0},     {527, -5, 0},   {74, NaN, 0},
	};
	for (auto c : cases) {
		ins_type = c.kind;
		EXPECT_NEAR(asi_to_ang(c.kts), c.want, 0.05f) << "kind " << c.kind << " at " << c.kts;
	}
	EXPECT_TRUE(alerts().empty());
	// The curve serves the preset dials only: another kind is a dispatch fault.
	ins_type = 80;
	asi_to_ang(100);
	ASSERT_EQ(alerts().size(), 1u);
	EXPECT_EQ(alerts()[0], "Bad asi_to_ang ins_type!");
}

}  // namespace
