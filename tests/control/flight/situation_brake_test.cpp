// Situations of each installed aircraft loaded over a runway start, through the menu handler with
// the real reader and aircraft loader and flown on in the flight harness: a snapshot does not
// carry the parking brake, so the brake the runway start set must not stay on a flight taken in
// the air; an aircraft standing on the ground comes back braked, as a start on the ground is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "control/SIM_MENU.h"
#include "flight/SNAP.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

namespace fs = std::filesystem;

const char* const kShipped[] = {"Aircraft/General Aviation/172SP/172SP.acf",
                                "Aircraft/Reviv Azoro/B747-400/B747-400.acf",
                                "Aircraft/Reviv Azoro/KC-10/KC-10.acf", "Aircraft/Reviv Azoro/B-52G/B-52G.acf",
                                "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf"};

std::string chosen_;
int choose(int, int, std::string* name, std::string* path)
{
	*path = chosen_;
	*name = fs::path(chosen_).filename().string();
	return 1;
}

class SituationBrake : public ::testing::Test {
protected:
	void SetUp() override
	{
		kept_ = menu_calls;
		menu_calls.open_save = choose;
		dir_ = fs::temp_directory_path() / ("vl_situation_brake_" + std::to_string(getpid()));
		fs::create_directories(dir_);
		chosen_ = (dir_ / "flight.sit").string();
	}
	void TearDown() override
	{
		menu_calls = kept_;
		ia::unload_installed();
		zero_path();
		std::error_code ec;
		fs::remove_all(dir_, ec);
	}
	// Saved as the recorder's newest snapshot holds the aircraft.
	static void save()
	{
		snap_save(&pat.snap[pat.cntr_record], 0);
		SIM_handlemenu(302);
	}
	SIM_menu_calls kept_;
	fs::path dir_;
};

// Taken in the climb with the brake released, saved, and loaded after a runway start: the brake
// is off right after the load and stays off for the 18 s flown on.
TEST_F(SituationBrake, AirborneSituationAfterARunwayStartHasTheBrakeOff)
{
	int flown = 0;
	for (const char* rel : kShipped) {
		SCOPED_TRACE(rel);
		if (!ia::standing_installed(rel)) continue;
		flown++;
		const veh_struct& v = veh[0];
		const float speed = v.V_ref_ms > 0.0f ? v.V_ref_ms : 80.0f;
		fh::place(0, 0.0, 4000.0, 0.0, 0.0f, 2.0f, 0.0f, speed, 0);
		fh::engines_running();
		flt[0].parkbrake = 0.0f;
		fh::run_seconds(1.0f);
		ASSERT_EQ(flt[0].onground_any, 0);
		save();
		ASSERT_TRUE(fs::exists(chosen_));

		ASSERT_TRUE(ia::standing_installed(rel));  // the next session's runway start
		ASSERT_EQ(flt[0].parkbrake, 1.0f);
		SIM_handlemenu(303);
		EXPECT_TRUE(PRF_refusal().empty()) << PRF_refusal();
		EXPECT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
		EXPECT_GT(flt[0].dob_ele, 3000.0);
		EXPECT_EQ(flt[0].parkbrake, 0.0f) << "right after the load";
		fh::run_seconds(18.0f);
		EXPECT_EQ(flt[0].parkbrake, 0.0f) << "18 s later";
		EXPECT_TRUE(std::isfinite(flt[0].dob_ele));
		EXPECT_GT(flt[0].dob_ele, 300.0) << "still flying";
	}
	if (flown == 0) GTEST_SKIP() << "no aircraft installed";
}

// Taken standing on the runway, loaded into a flight with the brake released: braked again, as
// a start on the ground leaves the aircraft.
TEST_F(SituationBrake, StandingSituationComesBackBraked)
{
	if (!ia::standing_installed(kShipped[0])) GTEST_SKIP() << "trainer not installed";
	fh::run_seconds(0.5f);
	ASSERT_NE(flt[0].onground_any, 0);
	save();
	flt[0].parkbrake = 0.0f;
	SIM_handlemenu(303);
	EXPECT_TRUE(PRF_refusal().empty()) << PRF_refusal();
	EXPECT_EQ(flt[0].parkbrake, 1.0f);
}

}  // namespace
