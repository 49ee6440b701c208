// Requests about a field whose runway came from a damaged airport file: a heading of forty 9s
// (infinite in a float), 1e30 or no number. The reader holds the heading, and the controller's
// angle arithmetic ends for any value it is handed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"
#include "world/IO_apt.h"

namespace fs = std::filesystem;

namespace {

// The runway of a one-airport file whose heading field is the text given, as the reader keeps it.
vec_rwy_struct runway_read(const std::string& heading)
{
	fs::path file = fs::temp_directory_path() / ("vl_atc_apt_" + std::to_string(getpid()) + ".dat");
	std::ofstream(file, std::ios::binary) << "I\n715 v\n1 0 0 0 KBBB Bravo Strip\n10 34.7 -117.2 09L " << heading
	                                      << " 3000 0 0 75 0 1 0 0 0.25 1\n99\n";
	std::vector<vec_apt_struct> fixture = vec_apt;
	int saved_kind = app_kind;
	app_kind = APP_VOLARIN;
	EXPECT_EQ(IO_apt(0, file.string()), 1);
	app_kind = saved_kind;
	vec_rwy_struct r = vec_apt.empty() || vec_apt[0].rwy.empty() ? vec_rwy_struct{} : vec_apt[0].rwy[0];
	vec_apt = fixture;
	APT_rebuild_hash();
	fs::remove(file);
	return r;
}

}  // namespace

TEST_F(AtcTest, ARunwayHeadingOutOfRangeStillGetsAnAnswer)
{
	const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
	struct Case {
		const char* name;
		vec_rwy_struct runway;
	} cases[] = {
	    {"forty 9s, read", runway_read(std::string(40, '9'))},
	    {"1e30, read", runway_read("1e30")},
	    {"minus forty 9s, read", runway_read("-" + std::string(40, '9'))},
	    {"infinite, handed over", {}},
	    {"no number, handed over", {}},
	    {"largest float, handed over", {}},
	};
	cases[3].runway = cases[0].runway, cases[3].runway.psi_true = inf;
	cases[4].runway = cases[0].runway, cases[4].runway.psi_true = nan;
	cases[5].runway = cases[0].runway, cases[5].runway.psi_true = -std::numeric_limits<float>::max();
	for (int k = 0; k < 3; k++) {
		EXPECT_TRUE(cases[k].runway.psi_true >= 0.0f && cases[k].runway.psi_true <= 360.0f)
		    << cases[k].name << ": " << cases[k].runway.psi_true;
		EXPECT_GT(cases[k].runway.len, 0.0f) << cases[k].name;
	}
	atm.set_wind_dir_mag[0] = 270;
	atm.set_wind_spd_kts[0] = 12;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		vec_apt[APT_UNTOWERED].rwy.assign(1, c.runway);
		vec_nav.clear();  // no localizer: the wind picks the runway, through the angle sums
		for (const char* request : {"request TAXBravo Strip", "request LANBravo Strip", "request TAKBravo Strip",
		                            "request VECBravo Strip"}) {
			spoken.clear();
			place(34.6, -117.2, 1500, false);
			controller_respond(request);
			ASSERT_EQ(spoken.size(), 1u) << request;
			EXPECT_NE(spoken[0].find("Trainer"), std::string::npos) << request << ": " << spoken[0];
		}
	}
	// A length and a field elevation no file holds, handed over: every request still answers.
	vec_rwy_struct far = cases[0].runway;
	far.len = 1e30f;
	vec_apt[APT_UNTOWERED].rwy.assign(1, far);
	vec_apt[APT_UNTOWERED].h = -1e30f;
	for (const char* request : {"request TAXBravo Strip", "request LANBravo Strip", "request VECBravo Strip"}) {
		spoken.clear();
		place(34.6, -117.2, 1500, false);
		controller_respond(request);
		ASSERT_EQ(spoken.size(), 1u) << request;
	}
}
