// Prepdesk's start with something under the weather report's name that is no file: a named
// pipe (whose open used to hold the start until another program opened the pipe), a folder or
// a device. It is taken as no weather file: the briefing starts, with the notice that there is
// no weather. Each start runs in a child process, so that a hang is a failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/hl_alert.h"
#include "programs/prepdesk/PDK_MAIN.h"
#include "support/pd_support.h"
#include "tests/support/watched_child.h"

namespace {

class PrepdeskWeatherFile : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		pd_record_alerts();
		dir = pd_make_install("kind");
		std::ofstream(dir / "Resources" / "Earth nav data" / "apt.dat", std::ios::binary)
		    << "I\n715 Version\n\n"
		       "1 1159 1 0 KSBD San Bernardino Intl\n"
		       "10   34.095400  -117.235000 06x  71.600 10001    0.0000    0.0000  200   302302  2 1 3 0.25 1\n\n"
		       "99\n";
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		fs::remove_all(dir);
	}
};

TEST_F(PrepdeskWeatherFile, APipeAFolderOrADeviceIsNoWeatherFileAndTheStartGoesOn)
{
	for (const auto& c : vl_test::kSpecialKinds) {
		SCOPED_TRACE(c.what);
		const fs::path at = dir / "METAR.wxd";
		ASSERT_TRUE(vl_test::make_special(at, c.kind));
		const std::string answer = vl_test::run_watched([] {
			pd_alerts.clear();
			PDK_start_briefing();
			std::string a = "started";
			for (const pd_alert& n : pd_alerts) a += " | " + n.lines[0];
			return a;
		});
		EXPECT_EQ(answer, "started | I could not read a Volarin preferences file or a METAR.wxd weather file!");
	}
}

}  // namespace
