// An overcast as the pilot set it, from its base to its top: its puffs stay inside the layer,
// and the cloud level that the data output reports (and icing and turbulence feel) is 1 inside
// it, from just above the base, and 0 once the view above its top has cleared. A thin overcast
// (the least thickness, 3,000 ft) with large puffs shows the fault best: the density cells of
// its puffs start a puff radius above the base and grow on far above the top.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "flight/WORLD_WEATHER.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_rand.h"
#include "render/cloud_field.h"
#include "render/hl_clouds.h"
#include "tests/render/support/render_support.h"

namespace {

const float kBase = 1000.0f, kTop = 1000.0f + 914.4f;

class OvercastAsSet : public ::testing::Test {
protected:
	uint32_t saved_rand = 0;
	void SetUp() override
	{
		saved_rand = SYS_rand_state();
		SYS_rand_restore(1);
		init_rand_rat();
		RT_reset_records();
		CLD_reset_applied();
		ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1.0f;
		atm.cld_type[0] = 5, atm.cld_type[1] = 0;
		atm.base_h_MSL[0] = kBase, atm.tops_h_MSL[0] = kTop;
		atm.weather_seed = 7;
		for (int c = 0; c < 3; c++) ren.cld_lgt[c] = 1.0f, ren.cld_drk[c] = 0.4f;
		cloud_update_vars();
		WORLD_weather_reset();
	}
	void TearDown() override
	{
		GLR_record_stop();
		memset(parcel_rho, 0, sizeof(parcel_rho));
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		atm = atm_struct{};
		WORLD_weather_reset();
		SYS_rand_restore(saved_rand);
	}
	// The cloud level after the weather of 30 s at height ele over the field's middle.
	static float level_at(float ele)
	{
		flt[0].dob_x = 0.5 * ren.all_bucs_dx;
		flt[0].dob_z = -0.5 * ren.all_bucs_dz;
		flt[0].dob_ele = ele;
		flt[0].y_agl_mtr = ele;
		atm.level_rat_amb = 0.5f;
		for (int i = 0; i < 600; i++) WORLD_weather_evolution();
		return atm.level_rat_amb;
	}
};

TEST_F(OvercastAsSet, PuffsStayBetweenBaseAndTop)
{
	int puffs = 0;
	for (int i = 0; i < 8; i++)
		for (int k = 0; k < 8; k++)
			for (const puff_struct& p : puff_buck[i][k].puff) {
				puffs++;
				EXPECT_GE(p.xyzr[1] - p.xyzr[3], kBase - 0.01f) << "puff " << puffs;
				EXPECT_LE(p.xyzr[1] + p.xyzr[3], kTop + 0.01f) << "puff " << puffs;
			}
	EXPECT_GT(puffs, 100) << "the overcast still has its puffs";
}

TEST_F(OvercastAsSet, LevelIsOneInsideAndZeroOnceTheViewHasCleared)
{
	struct {
		const char* where;
		float ele, lo, hi;
	} cases[] = {
	    {"400 m below the base", kBase - 400.0f, 0.0f, 0.01f},
	    {"just below the base, where the view greys", kBase - 91.44f, 0.45f, 0.55f},
	    {"30 m above the base", kBase + 30.0f, 0.99f, 1.0f},
	    {"mid-layer", 0.5f * (kBase + kTop), 0.99f, 1.0f},
	    {"30 m below the top", kTop - 30.0f, 0.99f, 1.0f},
	    {"376 m above the top", kTop + 376.0f, 0.0f, 0.01f},
	    {"2000 m above the top", kTop + 2000.0f, 0.0f, 0.01f},
	};
	for (const auto& c : cases) {
		float v = level_at(c.ele);
		EXPECT_GE(v, c.lo) << c.where;
		EXPECT_LE(v, c.hi) << c.where;
	}
}

}  // namespace
