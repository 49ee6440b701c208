// The installed trainer without engine: released aloft it settles into its steady glide, and
// elevator, aileron and rudder turn it the right way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";

// Alerts raised while loading, kept instead of shown.
std::vector<std::string> alerts;
void keep_alert(int, const std::string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

struct TrainerGlide : ::testing::Test {
	flt_struct& f = flt[0];

	void SetUp() override
	{
		std::string folder = std::string(VL_INSTALL_DIR) + "/";
		if (!std::filesystem::exists(folder + TRAINER)) GTEST_SKIP() << "trainer not installed";
		fh::reset_world();
		alerts.clear();
		ALERT_SetTestHook(keep_alert);
		SYS_SoundUseLoopback(22050);
		sound_ok = SOUND_init();
		app_kind = APP_VOLARIN;
		HL_set_paths(folder);
		std::string path = folder + TRAINER;
		std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
		load_plane(0);
		ASSERT_TRUE(alerts.empty()) << alerts[0];
		ASSERT_GT(veh[0].els[8], 0) << "the trainer has no wing";
		fh::place(0, 0.0, 1500.0, 0.0, 0.0f, 0.0f, 0.0f, 38.0f, 1);
		// Engine off: no fuel to the engine, no throttle.
		for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
		// The airframe alone: without its thrust point the propeller neither windmills nor
		// couples the lightly damped pitch oscillation into yaw through its spin.
		veh[0].num_thrustpoints = 0;
	}
	void TearDown() override
	{
		if (sound_ok) SOUND_close();
		ALERT_SetTestHook(nullptr);
	}
	bool sound_ok = false;
	// Flight-path angle of the aircraft (deg, negative descending).
	float path_angle() const
	{
		float h = sqrtf(f.vx * f.vx + f.vz * f.vz);
		return atan2f(f.vy, h) * 180.0f / (float)M_PI;
	}
};

// Without the body, propeller and gear-drag forces the long-period pitch oscillation of the
// glide hardly damps, so the glide is judged over whole cycles: the mean flight-path angle is
// the one the mean lift-to-drag ratio gives, and the wings stay level meanwhile.
TEST_F(TrainerGlide, GlidesAtItsLiftToDragAngle)
{
	fh::run_seconds(20.0f);
	double sum_path = 0.0, sum_lod = 0.0;
	int n = 0;
	float max_bank = 0.0f;
	for (int k = 0; k < 360; k++) {
		fh::run_seconds(0.5f);
		ASSERT_TRUE(std::isfinite(f.l_o_d));
		sum_path += path_angle();
		sum_lod += f.l_o_d;
		n++;
		max_bank = fmaxf(max_bank, fabsf(f.phi));
	}
	float lod = (float)(sum_lod / n);
	EXPECT_GT(lod, 5.0f);
	float want = -atanf(1.0f / lod) * 180.0f / (float)M_PI;
	EXPECT_NEAR((float)(sum_path / n), want, 0.5f) << "l/d " << lod;
	EXPECT_LT(max_bank, 1.0f);
	EXPECT_GT(f.V_msc, 25.0f);
	EXPECT_LT(f.V_msc, 50.0f);
}

TEST_F(TrainerGlide, ControlsTurnItTheRightWay)
{
	fh::run_seconds(60.0f);
	const struct {
		const char* what;
		float ptch, roll, hdng;
		float* rate;
	} cases[] = {
	    {"elevator back pitches up", 0.5f, 0.0f, 0.0f, &f.Q},
	    {"right aileron rolls right", 0.0f, 0.5f, 0.0f, &f.P},
	    {"right rudder yaws right", 0.0f, 0.0f, 0.5f, &f.R},
	};
	for (auto c : cases) {
		float before = *c.rate;
		f.FC_ptch = c.ptch;
		f.FC_roll = c.roll;
		f.FC_hdng = c.hdng;
		fh::run_seconds(0.5f);
		EXPECT_GT(*c.rate - before, 1.0f) << c.what << ": " << before << " -> " << *c.rate;
		f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
		fh::run_seconds(20.0f);
	}
}

}  // namespace
