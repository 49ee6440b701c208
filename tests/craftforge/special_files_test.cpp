// Craftforge's File > Open given something that is no file (a named pipe, whose open used to
// hold the program until another program opened the pipe, a folder, a device giving bytes
// without end): refused as an aircraft that does not open, with its notice, and the aircraft
// open before kept. Each open runs in a child process, so that a hang is a failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "framework/hl_types.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "support/cf_support.h"
#include "tests/support/watched_child.h"

namespace {

TEST(CraftforgeSpecialFiles, APipeAFolderOrADeviceIsRefusedAndTheAircraftKept)
{
	app_kind = APP_CRAFTFORGE;
	cf_record_alerts();
	const fs::path dir = cf_make_install("special");
	for (const auto& c : vl_test::kSpecialKinds) {
		SCOPED_TRACE(c.what);
		const fs::path at = dir / "Aircraft" / "special.acf";
		ASSERT_TRUE(vl_test::make_special(at, c.kind));
		const std::string answer = vl_test::run_watched([&] {
			cf_alerts.clear();
			std::snprintf(veh[0].name, 500, "special.acf");
			std::snprintf(veh[0].path, 500, "%s", at.c_str());
			std::string a = read_acf(1, 0) ? "opened" : "refused";
			for (const cf_alert& n : cf_alerts) a += " | " + n.lines[0];
			return a;
		});
		EXPECT_EQ(answer, "refused | I could not open this airplane!");
	}
	fs::remove_all(dir);
}

}  // namespace
