// The preferences the whole-simulator runs write: read back as the simulator reads them at its
// start, they hold the simulator's own settings wherever the record would otherwise carry the
// zero it starts from and a zero changes the flight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "tests/programs/support/sim_run.h"

namespace fs = std::filesystem;

TEST(SimRunPreferences, ReadBackTheyKeepTheSimulatorsOwnFailureRateFrameLimitAndView)
{
	char tmpl[] = "/tmp/vl_simrun_prefs_XXXXXX";
	ASSERT_NE(mkdtemp(tmpl), nullptr);
	const std::string dir = std::string(tmpl) + "/";
	ASSERT_EQ(SIMRUN_write_prefs(dir, 49000, nullptr), 1);
	// What the writer left in memory is cleared, so that only the file can give the values back.
	rel.real_MTBF_hours = 0.0f;
	mnw.prd_max = 0.0f;
	ren.FOV = 0.0f;
	ASSERT_EQ(PRF_sim_record(1, IO_READ, dir + "Resources/Preferences/Corvane 7 Volarin.prf"), 1);
	// With 0 hours some part of the aircraft fails at random every half minute or so: an engine
	// quits or separates, a propeller comes off, in the middle of a run's readings.
	EXPECT_FLOAT_EQ(rel.real_MTBF_hours, 1000.0f);
	EXPECT_FLOAT_EQ(mnw.prd_max, 1.0f);
	EXPECT_FLOAT_EQ(ren.FOV, 45.0f);
	fs::remove_all(tmpl);
}
