// The vessels drawn by the whole simulator: the carrier approach by day and at night (deck
// lights, landing aid) and the two platform approaches at night, each brought in to a few
// hundred metres along its approach path, compared with reviewed reference pictures in
// tests/fixtures/render at half size with the tolerance of the reference helper.
//
// New references, after a reviewed change of the vessels: run this test with
// VL_WRITE_REFERENCES=1; it writes the pictures and passes. Look at them before committing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/render/";

// The approach start of a vessel slot, then the aircraft moved along its approach line to
// `near` metres from the vessel, at the same glide angle.
void approach(int command, int slot, float near)
{
	init_flt_0(command, 0);
	double dx = flt[0].dob_x - env.boat_x[slot], dz = flt[0].dob_z - env.boat_z[slot];
	double d = std::sqrt(dx * dx + dz * dz);
	if (d < 1.0) return;
	double k = near / d;
	double deck_y = flt[0].dob_y - d * std::sin(3.5 * 0.017453292);
	flt[0].dob_x = env.boat_x[slot] + dx * k;
	flt[0].dob_z = env.boat_z[slot] + dz * k;
	flt[0].dob_y = deck_y + near * std::sin(3.5 * 0.017453292);
}

void shoot(const char* name, float hour)
{
	DS_solar_time(hour);
	DS_frames(5, 0.02f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	ASSERT_TRUE(write_png(std::string("ships_") + name + ".png", p));
}

void draw_in_child()
{
	DS_start();
	approach(4801, 0, 700.0f);
	shoot("carrier_day", 12.0f);
	approach(4801, 0, 700.0f);
	shoot("carrier_night", 0.0f);
	approach(4803, 3, 700.0f);
	shoot("crane_platform_night", 0.0f);
	approach(4804, 4, 500.0f);
	shoot("three_legged_platform_night", 0.0f);
}

}  // namespace

TEST(ShipsStart, CarrierAndPlatformApproachesMatchTheirReferences)
{
	if (DS_is_child()) {
		draw_in_child();
		return;
	}
	std::string dir = DS_make_installation("ships_start");
	int status = DS_run_test_copy(dir, "ShipsStart.CarrierAndPlatformApproachesMatchTheirReferences");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	for (const char* name : {"carrier_day", "carrier_night", "crane_platform_night", "three_legged_platform_night"}) {
		rgb_picture p;
		if (status == 0 && read_png(dir + "ships_" + name + ".png", &p)) {
			std::string ref_path = std::string(kFixtures) + "ships_" + name + ".png";
			REF_expect_picture(ref_path, half_size(p));
			// A few lights among many pixels: compared where they are, so that missing ones fail.
			rgb_picture ref;
			if (std::string(name).find("night") != std::string::npos && read_png(ref_path, &ref))
				EXPECT_LE(worst_light_share(ref, half_size(p)), 0.25) << name << ": the lights";
		} else
			ADD_FAILURE() << "no picture " << name;
	}
	if (!getenv("VL_KEEP_E2E")) DS_remove_installation(dir);
}
