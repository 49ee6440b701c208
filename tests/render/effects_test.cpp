// Rain and snow past the eye, and the hail cracks, glare, ice and yaw string on the windshield.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "render/hl_effects.h"
#include "tests/flight/support/sound_loop.h"
#include "tests/render/support/render_support.h"

namespace {

// Weather drawing is checked by recording the vertices that the drawing calls emit and comparing
// their positions, colours and texture coordinates with worked values. The lattice, the weather
// rates and the random state are globals, so SetUp seeds the generator with 1 and resets the
// lattice and its offsets, and TearDown puts the saved generator state back. The drawing helpers
// open a new frame before they record, because the lattice moves once a frame. Windshield builds
// on the same setup and adds an empty list of cracks.
class Rain : public ::testing::Test {
protected:
	uint32_t saved_rand = 0;
	void SetUp() override
	{
		saved_rand = SYS_rand_state();
		SYS_rand_restore(1);
		RT_reset_records();
		RAIN_init_lattice();
		RAIN_set_offsets(0, 0, 0);
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		ren.cos_final_psi = ren.cos_final_the = 1.0f;  // looking north, level
		// The view box holds only the eye's own cell.
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = ren.xyz_hi_cone_sky[a] = ren.view_xyz[a];
	}
	void TearDown() override
	{
		GLR_record_stop();
		SYS_rand_restore(saved_rand);
	}
	std::vector<glr_item> rain_points()
	{
		FX_frame_begin();
		GLR_record_start();
		OGL_rain();
		GLR_record_stop();
		return GLR_vertices();
	}
};

TEST_F(Rain, EqualRatesGiveSnow)
{
	// Rain stronger than snow is drawn at grey 0.75; a tie (0.3 and 0.3) or more snow than rain
	// gives white, 1.0.
	struct c { float rain, snow, grey; } cases[] = {{0.5f, 0.2f, 0.75f}, {0.3f, 0.3f, 1.0f}, {0.0f, 0.5f, 1.0f}};
	for (auto& k : cases) {
		atm.rain_rat_amb = k.rain, atm.snow_rat_amb = k.snow;
		auto v = rain_points();
		ASSERT_FALSE(v.empty());
		EXPECT_FLOAT_EQ(v[0].rgba[0], k.grey) << k.rain << " " << k.snow;
	}
	atm.rain_rat_amb = 0.005f, atm.snow_rat_amb = 0.005f;
	EXPECT_TRUE(rain_points().empty()) << "0.01 or less draws nothing";
}

TEST_F(Rain, PointsOnlyWithin20mAheadAtOpacityFallingWithDistance)
{
	atm.rain_rat_amb = 1.0f;
	float(*lat)[3] = RAIN_lattice();
	// The test writes into the lattice that OGL_rain draws from, so its points are kept here and
	// put back at the end.
	std::vector<float> keep(2000 * 3);
	for (int n = 0; n < 2000; n++)
		for (int c = 0; c < 3; c++) keep[n * 3 + c] = lat[n][c];
	// North is -z: depth ahead is -z.
	struct c { float z; bool drawn; float alpha; } cases[] = {
	    {-10.0f, true, 0.5f}, {-5.0f, true, 0.75f}, {-19.9f, true, 0.005f}, {0.0f, false, 0}, {5.0f, false, 0}};
	for (int n = 0; n < 2000; n++) lat[n][0] = 0, lat[n][1] = 0, lat[n][2] = 5.0f;  // behind the eye
	// Opacity falls in a straight line to nothing at 20 m, 1 - depth / 20: 10 m gives 0.5, 5 m
	// gives 0.75 and 19.9 m gives 0.005. A point at the eye or behind it is left out.
	for (int i = 0; i < 5; i++) lat[i][2] = cases[i].z;
	auto v = rain_points();
	EXPECT_EQ(v.size(), 3u);
	for (const glr_item& it : v)
		for (auto& k : cases)
			if (std::fabs(it.xyz[2] - k.z) < 1e-3f) {
				EXPECT_TRUE(k.drawn) << k.z;
				EXPECT_NEAR(it.rgba[3], k.alpha, 1e-4f) << k.z;
			}
	// The far edge: 20 m ahead is not drawn (move the lattice's offset instead of the points).
	RAIN_set_offsets(0, 0, 10.0f);  // every point 10 m further north
	// 10 m ahead plus the 10 m offset puts this point on the 20 m limit itself, which the strict
	// comparison below rejects.
	lat[0][2] = -10.0f;
	auto far = rain_points();
	for (const glr_item& it : far) EXPECT_GT(it.xyz[2], -20.0f);
	for (int n = 0; n < 2000; n++)
		for (int c = 0; c < 3; c++) lat[n][c] = keep[n * 3 + c];
}

TEST_F(Rain, TheLatticeMovesOnceAFrameAndItsOffsetWraps)
{
	atm.rain_rat_amb = 1.0f;
	flt[0].vx = 100.0f;  // 5 m a frame through the air
	FX_frame_begin();
	OGL_rain();
	OGL_rain();  // a second render of the same frame
	float x, y, z;
	RAIN_offsets(&x, &y, &z);
	// Two renders but one FX_frame_begin, so the offset is 5 m and not 10 m.
	EXPECT_NEAR(x, 5.0f, 1e-4f);
	FX_frame_begin();
	OGL_rain();
	FX_frame_begin();
	OGL_rain();
	RAIN_offsets(&x, &y, &z);
	EXPECT_NEAR(x, -5.0f, 1e-4f) << "15 m wraps to -5 m";
	// Without a restart the NaN would stay in the offset through every later addition, even after
	// the speed was good again.
	flt[0].vx = NAN;
	FX_frame_begin();
	OGL_rain();
	RAIN_offsets(&x, &y, &z);
	EXPECT_EQ(x, 0.0f) << "an offset that is not finite starts again";
}

class Windshield : public Rain {
protected:
	void SetUp() override
	{
		Rain::SetUp();
		flt[0].v_ind_kts = 150.0f;
		// The cracks outlive a test, so they are cleared by one draw with this flag up. It must go
		// down again afterwards, or each later draw would clear them too.
		mnw.first_miss_cycle = 1;
		OGL_windshield_effects(1, 0.0f, 0.0f);  // a new flight: no cracks
		mnw.first_miss_cycle = 0;
	}
	std::vector<glr_item> draw(int in_cockpit, float hail, float ice)
	{
		FX_frame_begin();
		GLR_record_start();
		OGL_windshield_effects(in_cockpit, hail, ice);
		GLR_record_stop();
		return GLR_vertices();
	}
};

TEST_F(Windshield, HailCracksOneFrameInTenAtHail2AndFrame005s)
{
	int cracked = 0;
	const int frames = 3000;
	for (int f = 0; f < frames; f++) {
		mnw.first_miss_cycle = 1;  // clear before each frame, so each frame is one trial
		draw(1, 2.0f, 0.0f);
		cracked += WSH_crack_count();
	}
	// About 300 of the 3000 frames should crack. The standard deviation of the share is near
	// 0.0055, so 0.02 leaves more than three of them.
	EXPECT_NEAR((float)cracked / frames, 0.1f, 0.02f);
	mnw.first_miss_cycle = 0;
	struct c { float hail, kts; } none[] = {{0.5f, 150.0f}, {2.0f, 100.0f}};
	for (auto& k : none) {
		mnw.first_miss_cycle = 1;
		draw(1, 0, 0);
		mnw.first_miss_cycle = 0;
		flt[0].v_ind_kts = k.kts;
		// At one crack in ten frames, 200 frames without any would be all but impossible, so a
		// zero count shows that weak hail or low speed rules cracks out.
		for (int f = 0; f < 200; f++) draw(1, k.hail, 0.0f);
		EXPECT_EQ(WSH_crack_count(), 0) << k.hail << " " << k.kts;
	}
}

TEST_F(Windshield, TheFiftyFirstCrackIsNeitherAddedNorHeard)
{
	ASSERT_TRUE(sl::open(45, 45));
	for (int f = 0; f < 50; f++) {
		draw(1, 1e6f, 0.0f);  // certain to crack
		// One sound for each new crack, checked frame by frame while the list fills to its limit
		// of 50.
		ASSERT_EQ(sl::heard(45, 45).size(), 1u) << f;
	}
	EXPECT_EQ(WSH_crack_count(), 50);
	auto v = draw(1, 1e6f, 0.0f);
	EXPECT_EQ(WSH_crack_count(), 50);
	EXPECT_TRUE(sl::heard(45, 45).empty());
	EXPECT_EQ(v.size(), 50u * 4u) << "every crack is drawn";
	sl::close();
	// Other views draw nothing and keep the cracks; a new flight clears them.
	EXPECT_TRUE(draw(0, 1e6f, 1.0f).empty());
	EXPECT_EQ(WSH_crack_count(), 50);
	mnw.first_miss_cycle = 1;
	// The new flight clears the cracks even when the view is not the cockpit.
	draw(0, 0.0f, 0.0f);
	EXPECT_EQ(WSH_crack_count(), 0);
}

TEST_F(Windshield, IceOpacityIsTheRootOfTheIce)
{
	struct c { float ice, alpha; } cases[] = {{0.25f, 0.5f}, {1.0f, 1.0f}, {4.0f, 1.0f}};
	for (auto& k : cases) {
		auto v = draw(1, 0.0f, k.ice);
		ASSERT_EQ(v.size(), 4u);
		// The root of 0.25 is 0.5; the root of 4 would be 2 and is held at 1.
		EXPECT_NEAR(v[0].rgba[3], k.alpha, 1e-5f) << k.ice;
		EXPECT_FLOAT_EQ(v[2].st[0][0], 3.0f);
		// Three repeats across and 2.25 up keep the texture's proportions on a 1024 by 768 window.
		EXPECT_FLOAT_EQ(v[2].st[0][1], 3.0f * 768.0f / 1024.0f);
	}
	EXPECT_TRUE(draw(1, 0.0f, 0.0f).empty());
	EXPECT_TRUE(draw(1, 0.0f, NAN).empty());
}

TEST_F(Windshield, WithNoSideslipTheYawStringPointsStraightUp)
{
	ren.view_type_act = 1500;
	flt[0].V_msc = 30.0f;
	flt[0].sin_beta = 0.0f, flt[0].cos_beta = 1.0f;
	veh[0].yawstring_x = 512.0f, veh[0].yawstring_y = 600.0f;
	auto v = draw(1, 0.0f, 0.0f);
	ASSERT_EQ(v.size(), 2u);
	EXPECT_FLOAT_EQ(v[0].at[0], 512.0f);
	EXPECT_FLOAT_EQ(v[0].at[1], 600.0f);
	EXPECT_FLOAT_EQ(v[1].at[0], 512.0f);
	// The string is 50 units long and y grows upward, so its free end stands at 600 + 50.
	EXPECT_FLOAT_EQ(v[1].at[1], 650.0f);
	ren.view_type_act = 1524;
	EXPECT_TRUE(draw(1, 0.0f, 0.0f).empty()) << "only in the forward panel view";
}

}  // namespace
