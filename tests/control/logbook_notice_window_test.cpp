// A logbook notice raised while the logbook window is open returns to it: the scanning error,
// the file not read whole and the too-many-entries notice leave the window the user is in.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control/LOGBOOK.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

struct notice {
	int back_to;
	std::string first;
};
std::vector<notice> notices;
void record(int back_to, const std::string lines[4], int, const char*, int) { notices.push_back({back_to, lines[0]}); }
int fixed_today() { return 40315; }

class LogbookNotices : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = vl_test::make_temp_folder("vl_control_logbook_notices");
		log_path = dir.string() + "/";
		C_to_C("Pilot.txt", msc.log_pilot);
		notices.clear();
		ALERT_SetTestHook(record);
		saved_today = LOGBOOK_today;
		LOGBOOK_today = fixed_today;
		vec_apt.clear();
		msc.log_index = -1;
		saved_window = mnw.top_win;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		LOGBOOK_today = saved_today;
		mnw.top_win = saved_window;
		fs::remove_all(dir);
	}
	fs::path dir;
	int (*saved_today)() = nullptr;
	int saved_window = 0;
};

}  // namespace

TEST_F(LogbookNotices, EachNoticeReturnsToTheOpenWindow)
{
	const std::string one = "2 1 A B 0 1.0 0 0 0 T X\n";
	std::string many = "I\n1 version\n";
	for (int i = 0; i < 5001; i++) many += one;
	many += "99\n";
	struct {
		const char* what;
		std::string text;
		const char* first;  // the first line of the read's notice
	} cases[] = {
	    {"a bad line", "I\n1 version\n" + one + "2 1 A B zero 0 0 0 0 T X\n99\n", "File-scanning error!"},
	    {"too many entries", many, "Too many logbook entries! (Volarin allows 5000)."},
	};
	// The logbook window (20), the main screen, the start-up before any window, and the file
	// chooser (its notice cannot return to a chooser that has closed).
	const struct {
		int open, back_to;
	} windows[] = {{20, 20}, {0, 0}, {-1, 0}, {998, 0}};
	for (const auto& c : cases)
		for (const auto& w : windows) {
			SCOPED_TRACE(std::string(c.what) + " in window " + std::to_string(w.open));
			std::ofstream(dir / "Pilot.txt", std::ios::binary) << c.text;
			C_to_C("Pilot.txt", msc.log_pilot);
			mnw.top_win = w.open;
			notices.clear();
			logbook_read();
			ASSERT_EQ(notices.size(), 1u);
			EXPECT_EQ(notices[0].first, c.first);
			EXPECT_EQ(notices[0].back_to, w.back_to);
			// Saving it (from the window's buttons) goes beside the file, with a notice too.
			notices.clear();
			logbook_write();
			ASSERT_GE(notices.size(), 1u);
			EXPECT_EQ(notices.back().first, "This logbook file was not read whole, so it is left as it was:");
			EXPECT_EQ(notices.back().back_to, w.back_to);
			fs::remove_all(dir);
			fs::create_directories(dir);
		}
}
