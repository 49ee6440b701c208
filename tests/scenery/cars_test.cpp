// Vehicle models and the car list's drawing, read back through the recording layer: the lofted
// shape of each model, the body range and the night lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "render/fx_draw.h"
#include "scenery/CARS.h"

namespace {

std::vector<std::vector<glr_item>> batches()
{
	std::vector<std::vector<glr_item>> out;
	int cur = -1;
	for (const glr_item& it : GLR_items()) {
		if (it.kind != GLR_VERTEX) continue;
		if (it.batch != cur) out.emplace_back();
		cur = it.batch;
		out.back().push_back(it);
	}
	return out;
}

TEST(CarModels, EachModelIsABodyLoopAndATopOverFortyPointsWithinItsSize)
{
	struct model_case {
		int type;
		float width, height, length;
		int band;  // -1: the whole texture
	} cases[] = {{0, 1.86944f, 1.21158f, 4.56438f, 0}, {3, 1.86944f, 1.21158f, 4.56438f, 3},
	             {5, 1.86944f, 1.21158f, 4.56438f, 1}, {8, 1.86944f, 1.21158f, 4.56438f, 4},
	             {9, 2.4f, 2.5f, 11.0f, 5},            {10, 2.4f, 2.5f, 5.0f, 6},
	             {11, 2.0f, 1.5f, 8.0f, -1}};
	for (const model_case& c : cases) {
		GLR_record_start();
		init_a_car_geo(c.type);
		GLR_record_stop();
		auto b = batches();
		ASSERT_EQ(b.size(), 2u) << c.type;
		ASSERT_EQ(b[0].size(), 42u) << c.type;
		ASSERT_EQ(b[1].size(), 20u) << c.type;
		EXPECT_EQ(b[0][0].prim, GL_QUAD_STRIP);
		float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f}, tlo = 1e9f, thi = -1e9f;
		for (const auto& batch : b)
			for (const glr_item& v : batch) {
				for (int a = 0; a < 3; a++) {
					lo[a] = std::min(lo[a], v.at[a]);
					hi[a] = std::max(hi[a], v.at[a]);
				}
				tlo = std::min(tlo, v.st[0][1]);
				thi = std::max(thi, v.st[0][1]);
			}
		EXPECT_NEAR(hi[0] - lo[0], c.width, 1e-3f) << c.type;
		EXPECT_NEAR(hi[1], c.height, 1e-3f) << c.type;
		EXPECT_NEAR(lo[1], 0.0f, 1e-3f) << c.type;
		EXPECT_NEAR(lo[2], -c.length / 2, 1e-3f) << c.type;
		EXPECT_NEAR(hi[2], c.length / 2, 1e-3f) << c.type;
		float t1 = c.band < 0 ? 0.0f : 34.0f * c.band / 256.0f, t2 = c.band < 0 ? 1.0f : (34.0f * c.band + 33) / 256.0f;
		EXPECT_GE(tlo, t1 - 1e-5f) << c.type;
		EXPECT_LE(thi, t2 + 1e-5f) << c.type;
		// The body runs down the +x side nose first: a high and a low point at the nose, the
		// loop closing where it began; the top spans the -x side to the +x side.
		EXPECT_GE(b[0][0].at[0], 0.0f);
		EXPECT_LE(b[0][0].at[2], b[0][2].at[2]);
		EXPECT_GE(b[0][0].at[1], b[0][1].at[1]);
		EXPECT_FLOAT_EQ(b[0][40].at[2], b[0][0].at[2]);
		EXPECT_FLOAT_EQ(b[0][41].at[1], b[0][1].at[1]);
		EXPECT_LE(b[1][2].at[0], 0.0f);
		EXPECT_GE(b[1][3].at[0], 0.0f);
		EXPECT_NEAR(b[0][0].n[0], 1.0f, 1e-6f);
		EXPECT_NEAR(b[0][20].n[0], -1.0f, 1e-6f);
	}
	GLR_record_start();
	init_a_car_geo(12);
	init_a_car_geo(-1);
	GLR_record_stop();
	EXPECT_TRUE(GLR_items().empty());
}

class CarList : public ::testing::Test {
protected:
	void SetUp() override
	{
		vec_any_car.clear();
		ren.car_size = 0;
		ren.lite_rat_on = 1.0f;
		ren.final_psi = 0.0f;
		ren.current_alpha = 1.0f;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
		stg.drawtexlites = 0;
		mnw.puff2 = mnw.puff5 = mnw.puff10 = mnw.puff20 = 0;
		mnw.prd_FM = 0.05f;
	}
	void TearDown() override
	{
		vec_any_car.clear();
		ren.car_size = 0;
	}
	void Add(int type, float x, float z, float psi, int lites = 1, int brakes = 0, int blinker = 1)
	{
		any_car_struct c = zero_any_car;
		c.type = type;
		c.xyzpsidissqr[0] = x;
		c.xyzpsidissqr[2] = z;
		c.xyzpsidissqr[3] = psi;
		c.xyzpsidissqr[4] = x * x + z * z;
		c.lites = (char)lites;
		c.brakes = (char)brakes;
		c.blinker = (char)blinker;
		vec_any_car.push_back(c);
		ren.car_size = (int)vec_any_car.size();
	}
	// The lights of one frame.
	std::vector<glr_item> Lights()
	{
		FX_frame_begin();
		GLR_record_start();
		plot_cars();
		GLR_record_stop();
		std::vector<glr_item> out;
		for (const glr_item& v : GLR_items())
			if (v.kind == GLR_VERTEX && v.prim == GL_POINTS) out.push_back(v);
		return out;
	}
	// Brings the blinker timer to on or off, probing it with a braking car blinking to -0.8 m.
	void SetBlink(int on)
	{
		std::vector<any_car_struct> keep = vec_any_car;
		float psi = ren.final_psi;
		vec_any_car.clear();
		ren.final_psi = 0.0f;
		Add(0, 0.0f, -100.0f, 0.0f, 1, 1, 0);
		std::vector<glr_item> l = Lights();
		int now = l.size() == 2u && (l[0].rgba[3] == 0.0f || l[1].rgba[3] == 0.0f);
		if (now != on) {
			mnw.puff2 = 1;
			Lights();
			mnw.puff2 = 0;
		}
		vec_any_car = keep;
		ren.car_size = (int)keep.size();
		ren.final_psi = psi;
	}
	int Bodies()
	{
		int n = 0;
		for (const glr_item& v : GLR_items()) n += v.kind == GLR_MARK;
		return n;
	}
};

TEST_F(CarList, BodiesStopAt1852MetresAndLightsShowOnlyAtNight)
{
	Add(0, 1851.0f, 0.0f, 0.0f);
	Add(1, 1852.0f, 0.0f, 0.0f);
	Add(2, 0.0f, 5000.0f, 0.0f);
	Add(3, 0.0f, 10.0f, 0.0f, 0);
	Lights();
	EXPECT_EQ(Bodies(), 2);
	EXPECT_EQ(Lights().size(), 6u);
	ren.lite_rat_on = 0.3f;
	EXPECT_TRUE(Lights().empty());
	EXPECT_EQ(Bodies(), 2);
}

TEST_F(CarList, HeadlightsFaceTheCameraAndTailLightsShowHalfOrBraking)
{
	struct face_case {
		float psi, final_psi;
		int brakes, blinker, blink_on;
		float r, g;           // colour of the lights
		float ratio_minus;    // alpha of the -0.8 m light over the steady alpha
		float ratio_plus;     // alpha of the +0.8 m light
	} cases[] = {
	    {180, 0, 0, 1, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 0, 1, 0, 0.5f, 0.5f},  {90, 0, 1, 1, 0, 1, 0, 1, 1},
	    {0, 0, 0, 0, 1, 1, 0, 0, 0.5f}, {0, 0, 1, 2, 1, 1, 0, 1, 0},        {0, 0, 0, 1, 1, 1, 0, 0.5f, 0.5f},
	    {350, 170, 0, 1, 0, 1, 1, 1, 1}};
	for (const face_case& c : cases) {
		vec_any_car.clear();
		Add(0, 0.0f, -100.0f, c.psi, 1, c.brakes, c.blinker);
		ren.final_psi = c.final_psi;
		SetBlink(c.blink_on);
		std::vector<glr_item> l = Lights();
		ASSERT_EQ(l.size(), 2u);
		float steady = flt_seedrand(0.35f, 1.0f, 0);
		for (const glr_item& v : l) {
			EXPECT_FLOAT_EQ(v.rgba[0], c.r) << c.psi;
			EXPECT_FLOAT_EQ(v.rgba[1], c.g) << c.psi;
			// The light's side in the vehicle's axes: lateral offset along its right.
			float psi = c.psi * 0.017453292f;
			float a = v.at[0] * cosf(psi) + (v.at[2] + 100.0f) * sinf(psi);
			float want = a < 0 ? c.ratio_minus : c.ratio_plus;
			EXPECT_NEAR(v.rgba[3], want * steady, 1e-5f) << c.psi << " " << a;
		}
	}
}

TEST_F(CarList, EmergencyBeaconsSwapAndHeadlightsAlternate)
{
	Add(9, 0.0f, -50.0f, 180.0f);
	Add(8, 20.0f, -50.0f, 180.0f);
	Add(10, 40.0f, -50.0f, 180.0f);
	Add(0, 60.0f, -50.0f, 180.0f);
	auto count = [](const std::vector<glr_item>& l, float r, float g, float b, float x_lo, float x_hi) {
		int n = 0;
		for (const glr_item& v : l)
			n += v.rgba[0] == r && v.rgba[1] == g && v.rgba[2] == b && v.at[0] > x_lo && v.at[0] < x_hi;
		return n;
	};
	std::vector<glr_item> a = Lights();
	mnw.puff5 = mnw.puff10 = 1;
	std::vector<glr_item> b = Lights();
	mnw.puff5 = mnw.puff10 = 0;
	for (const auto* l : {&a, &b}) {
		EXPECT_EQ(count(*l, 1, 0.2f, 0.2f, -5, 5), 2);          // fire engine: two red beacons
		EXPECT_EQ(count(*l, 0.5f, 0.5f, 1, 15, 25), 1);         // police: one blue light
		EXPECT_EQ(count(*l, 1, 1, 1, -5, 5), 1);                // one headlight at a time
		EXPECT_EQ(count(*l, 1, 1, 1, 35, 45), 1);
		EXPECT_EQ(count(*l, 1, 1, 1, 55, 65), 2);               // an ordinary car: both
	}
	// Beacons on opposite corners, swapping; the police light jumping sides.
	auto beacon_x = [](const std::vector<glr_item>& l, float r, float x0) {
		// Red beacons are (1, 0.2, 0.2), the police light (0.5, 0.5, 1).
		std::vector<float> xs;
		for (const glr_item& v : l)
			if (v.rgba[0] == r && (v.rgba[1] == 0.2f || v.rgba[1] == 0.5f) && fabsf(v.at[0] - x0) < 5)
				xs.push_back(v.at[0] - x0);
		return xs;
	};
	auto fa = beacon_x(a, 1.0f, 0.0f), fb = beacon_x(b, 1.0f, 0.0f);
	ASSERT_EQ(fa.size(), 2u);
	ASSERT_EQ(fb.size(), 2u);
	EXPECT_LT(fa[0] * fa[1], 0.0f);
	EXPECT_LT(fb[0] * fb[1], 0.0f);
	auto pa = beacon_x(a, 0.5f, 20.0f), pb = beacon_x(b, 0.5f, 20.0f);
	ASSERT_EQ(pa.size(), 1u);
	ASSERT_EQ(pb.size(), 1u);
	EXPECT_LT(pa[0] * pb[0], 0.0f);
	// Two renders in one frame advance the timers once.
	mnw.puff5 = 1;
	std::vector<glr_item> c = Lights();
	GLR_record_start();
	plot_cars();
	GLR_record_stop();
	mnw.puff5 = 0;
	auto pc = beacon_x(c, 0.5f, 20.0f);
	std::vector<glr_item> d;
	for (const glr_item& v : GLR_items())
		if (v.kind == GLR_VERTEX && v.prim == GL_POINTS) d.push_back(v);
	auto pd = beacon_x(d, 0.5f, 20.0f);
	ASSERT_EQ(pc.size(), 1u);
	ASSERT_EQ(pd.size(), 1u);
	EXPECT_FLOAT_EQ(pc[0], pd[0]);
}

}  // namespace
