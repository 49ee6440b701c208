// Wingshaper's File > Open given something that is no file (a named pipe, whose open used to
// hold the program until another program opened the pipe, a folder, a device giving bytes
// without end): refused with the notice of an airfoil that does not open, the airfoil open
// before kept. Each open runs in a child process, so that a hang is a failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "aircraft/IO_AFL.h"
#include "framework/hl_types.h"
#include "programs/wingshaper/AFL_MAIN.h"
#include "support/ws_support.h"
#include "tests/support/watched_child.h"

namespace {

TEST(WingshaperSpecialFiles, APipeAFolderOrADeviceIsRefusedWithTheNoticeAndTheAirfoilKept)
{
	app_kind = APP_WINGSHAPER;
	ws_record_alerts();
	const fs::path dir = ws_make_install("special");
	std::snprintf(wingshaper::stg.C_file, 500, "kept.afl");
	for (const auto& c : vl_test::kSpecialKinds) {
		SCOPED_TRACE(c.what);
		const fs::path at = dir / "Airfoils" / "special.afl";
		ASSERT_TRUE(vl_test::make_special(at, c.kind));
		const std::string answer = vl_test::run_watched([&] {
			ws_alerts.clear();
			std::string a = AFL_open_path("special.afl", at.string()) ? "opened" : "refused";
			a += std::string(" as ") + wingshaper::stg.C_file;
			for (const ws_alert& n : ws_alerts) a += " | " + n.lines[0];
			return a;
		});
		EXPECT_EQ(answer, "refused as kept.afl | I could not open this airfoil!");
	}
	fs::remove_all(dir);
}

}  // namespace
