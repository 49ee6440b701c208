// The installed trainer on a flat runway, engine off: it settles on its gear at its resting
// height carrying its weight, rolls when pushed and stops under its brakes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/INITPLN.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const char* trainer_file = "Aircraft:General Aviation:172SP:172SP.acf";

struct InstalledTrainer : ::testing::Test {
	void SetUp() override
	{
		std::string folder = std::string(VL_INSTALL_DIR) + "/";
		std::string native = folder + trainer_file;
		for (char& c : native)
			if (c == ':') c = '/';
		if (!std::filesystem::exists(native)) GTEST_SKIP() << "the trainer is not installed";
		fh::reset_world();
		HL_set_paths(folder);
		// Read into slot 1 (no cockpit, sounds or report), then fly it as the user's aircraft.
		std::string path = folder + trainer_file;
		std::strncpy(veh[1].path, path.c_str(), sizeof veh[1].path - 1);
		load_plane(1);
		std::memcpy(&veh[0], &veh[1], sizeof(veh_struct));
		std::memset(&veh[1], 0, sizeof(veh_struct));
		std::memset(&flt[1], 0, sizeof(flt_struct));
		stg.numacf = 1;
		GEAR_reset_gains();
	}
	flt_struct& f = flt[0];
	float gear_up_force() const { return f.fnrml_gear_acf; }
};

TEST_F(InstalledTrainer, RestsOnItsGearRollsWhenPushedAndStopsUnderItsBrakes)
{
	const veh_struct& v = veh[0];
	ASSERT_GT(v.h_eqlbm, 0.1f);
	fh::place(0, 0, v.h_eqlbm + 0.05, 0, 0, v.the_eqlbm, 0, 0, 1);
	GRND_reset();
	fh::run_seconds(15.0f);
	float w = f.m_total * con.lcl_g;
	EXPECT_NEAR(f.fnrml_gear_acf, w, 0.02f * w);
	EXPECT_EQ(f.onground_all, 1);
	double y = f.dob_y;
	fh::run_seconds(3.0f);
	EXPECT_NEAR(f.dob_y, y, 0.005);
	EXPECT_NEAR(f.dob_y, v.h_eqlbm, 0.1);

	// Pushed northwards at 5 m/s: it rolls on, then the brakes stop it.
	f.vz = -5.0f;
	fh::run_seconds(2.0f);
	EXPECT_GT(f.V_msc, 3.5f);
	EXPECT_LT(f.dob_z, -7.0);
	f.parkbrake = 1.0f;
	fh::run_seconds(6.0f);
	EXPECT_LT(f.V_msc, 0.1f);
	EXPECT_NEAR(f.fnrml_gear_acf, w, 0.05f * w);
}

}  // namespace
