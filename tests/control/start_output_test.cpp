// The data output right after a flight start made while a window is open (the instructor's map
// starts flights and stays open, and no flight step runs under it): the position, altitude and
// Mach number it reports are those of the new flight, not the cleared zeros.
#include <gtest/gtest.h>

#include <cmath>

#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "tests/control/support/place_support.h"
#include "windows/DATA_IO.h"

namespace {

class StartOutput : public ::testing::Test {
protected:
	void SetUp() override
	{
		ps::reset();
		apt_ = ps::add_airport("KTST", 0.2f, 0.3f, 90.0f, 2000.0f, 300.0f);
		msc.loc_apt_wrl = apt_;
		msc.lcl_rwy_ram = 0;
		msc.backwards = 0;
		veh[0].V_ref_ms = 70.0f;
		stg.cus_lat = -0.25f, stg.cus_lon = 0.15f, stg.cus_alt = 1500.0f;
		stg.cus_psi = 45.0f, stg.cus_v = 90.0f;
	}
	void TearDown() override { mnw.top_win = 0; }
	int apt_;
};

TEST_F(StartOutput, PositionAltitudeAndMachOfTheNewFlightWhileTheMapIsOpen)
{
	struct {
		const char* what;
		int command, kind;
		bool flying;
	} cases[] = {{"long final", 608, 603, true}, {"short final", 608, 602, true},
	             {"custom point", 1200, 0, true}, {"runway", 608, 601, false}};
	for (const auto& c : cases) {
		// The last flight's values, then the start from the instructor's map.
		mnw.top_win = 0;
		init_flt_0(608, 601);
		mnw.top_win = 19;
		init_flt_0(c.command, c.kind);
		ASSERT_GT(std::fabs(flt[0].dob_lat), 0.1) << c.what;
		EXPECT_NEAR(DATA_output_value(18, 1), flt[0].dob_lat, 1e-4) << c.what;
		EXPECT_NEAR(DATA_output_value(18, 2), flt[0].dob_lon, 1e-4) << c.what;
		EXPECT_NEAR(DATA_output_value(18, 3), flt[0].dob_ele * con.mtrstoft, 0.5) << c.what;
		EXPECT_NEAR(DATA_output_value(20, 1), flt[0].dob_lat, 1e-4) << c.what;
		EXPECT_NEAR(DATA_output_value(21, 1), flt[0].dob_lon, 1e-4) << c.what;
		EXPECT_NEAR(DATA_output_value(22, 1), flt[0].dob_ele * con.mtrstoft, 0.5) << c.what;
		float mach = flt[0].V_msc / con.lcl_a;
		EXPECT_NEAR(DATA_output_value(3, 1), mach, 0.002f) << c.what;
		EXPECT_EQ(DATA_output_value(3, 1) > 0.05f, c.flying) << c.what;
	}
}

}  // namespace
