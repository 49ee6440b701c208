// Alerts: the fatal record in "Error.out", the end of the program, alerts on worker threads,
// nested alerts and the string-length guard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"

namespace {

// The fatal path runs in a child process with no display, so the message box falls back to
// the standard error stream and nothing waits for a user.
void no_display()
{
	unsetenv("DISPLAY");
	unsetenv("WAYLAND_DISPLAY");
}

class Alerts : public ::testing::Test {
protected:
	void SetUp() override
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		// The death-test child runs the test again from the start, so the log's name must not
		// depend on anything random; the working folder belongs to this build.
		const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
		log = (std::filesystem::current_path() / (std::string("io_alert_") + t->name() + ".out")).string();
	}
	void TearDown() override
	{
		std::error_code ec;
		std::filesystem::remove(log, ec);
		mnw.top_win = 0;
		IO_TestAlertsOff();
	}
	void open_log()
	{
		no_display();
		xer.close();
		xer.clear();
		xer.open(log, std::ios::out | std::ios::trunc);
	}
	std::string log;
};

TEST_F(Alerts, FatalAlertWritesItsRecordAndEndsWithStatusOne)
{
	EXPECT_EXIT(
	    {
		    open_log();
		    __MACIBM_alert(0, "Invalid land-use!", "A 'land_use.txt' file is corrupted!",
		                   "Re-install it or revert to backup of it!", "/x/land_use.txt", 17, "hl_mnw", 2828);
	    },
	    ::testing::ExitedWithCode(1), "Corvane Message");
	EXPECT_EQ(IO_ReadFile(log),
	          "file: hl_mnw, line: 2828\n"
	          "Invalid land-use!\n"
	          "A 'land_use.txt' file is corrupted!\n"
	          "Re-install it or revert to backup of it!\n"
	          "/x/land_use.txt\n");
}

TEST_F(Alerts, MessageBoxFallbackJoinsTheLinesWithBlankLines)
{
	EXPECT_EXIT(
	    {
		    open_log();
		    __MACIBM_alert(0, "one", "two", "three", "four", 17, "src/IO_UTILS.cpp", 5);
	    },
	    ::testing::ExitedWithCode(1), "one\n\ntwo\n\nthree\n\nfour");
	EXPECT_EQ(IO_ReadFile(log), "file: IO_UTILS, line: 5\none\ntwo\nthree\nfour\n");
}

TEST_F(Alerts, FatalAlertWhileAnAlertIsOpenStillEndsTheProgram)
{
	EXPECT_EXIT(
	    {
		    open_log();
		    mnw.top_win = 996;
		    __MACIBM_alert(0, "second", "", "", "", 16, "x", 1);  // a notice is dropped
		    __MACIBM_alert(0, "fatal", "", "", "", 17, "x", 2);
	    },
	    ::testing::ExitedWithCode(1), "");
	EXPECT_EQ(IO_ReadFile(log), "file: x, line: 2\nfatal\n\n\n\n");
}

int worker_alert(int)
{
	__MACIBM_alert(0, "from", "a", "worker", "", 16, "hl_world_fun", 77);
	return 0;
}

TEST_F(Alerts, WorkerAlertReportedOnTheMainThreadNamesItsOrigin)
{
	EXPECT_EXIT(
	    {
		    open_log();
		    THREAD_InitCount(2);
		    int id = THREAD_RunAsync(worker_alert, 0, 1);
		    try {
			    THREAD_IsDone(id, 60.0f);
		    } catch (const XException& e) {
			    e.ReportAndQuit();
		    }
		    std::exit(3);
	    },
	    ::testing::ExitedWithCode(1), "");
	EXPECT_EQ(IO_ReadFile(log), "file: hl_world_fun, line: 77\nfrom\na\nworker\n\n");
}

TEST_F(Alerts, NoticeWhileAnAlertIsOpenLeavesNoTrace)
{
	IO_TestAlertsOn();
	mnw.top_win = 996;
	__MACIBM_alert(0, "ignored", "", "", "", 16, "x", 1);
	EXPECT_TRUE(g_test_alerts.empty());
	mnw.top_win = 0;
	__MACIBM_alert(0, "shown", "", "", "", 16, "x", 1);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].lines[0], "shown");
}

TEST_F(Alerts, CreditsReplaceTheLinesAndNameTheVersion)
{
	IO_TestAlertsOn();
	__MACIBM_alert(0, "", "", "", "", 15, "x", 1);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	std::string all;
	for (auto& l : g_test_alerts[0].lines) all += l;
	EXPECT_NE(all.find("7.61"), std::string::npos);
}

TEST_F(Alerts, DefaultExceptionSaysNoException)
{
	XException e;
	EXPECT_STREQ(e.file_, "no exception");
	EXPECT_EQ(e.line_, 0);
	XException f("a", "b", "c", "d", "IO_UTILS", 128);
	XException g = f;
	EXPECT_EQ(g.c4_, "d");
	EXPECT_EQ(g.line_, 128);
}

TEST_F(Alerts, ChecklenGuardsFiveHundredCharacters)
{
	IO_TestAlertsOn();
	std::string s499(499, 'p'), s500(500, 'p');
	EXPECT_EQ(checklen(s499.c_str()), 499);
	EXPECT_TRUE(g_test_alerts.empty());
	// A notice, told once a run for the same text unless asked again; the caller goes on.
	EXPECT_EQ(checklen(s500.c_str()), 500);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].type, 16);
	EXPECT_EQ(g_test_alerts[0].lines[0], "String too long!");
	EXPECT_EQ(g_test_alerts[0].lines[2], "Here is the first part of the string, though:");
	EXPECT_EQ(g_test_alerts[0].lines[3], std::string(200, 'p') + "...");
	EXPECT_EQ(checklen(s500.c_str()), 500);
	EXPECT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(checklen(s500.c_str(), 1), 500);
	EXPECT_EQ(g_test_alerts.size(), 2u);
	EXPECT_EQ(is_a_dir_char(':'), 1);
	EXPECT_EQ(is_a_dir_char('\\'), 1);
	EXPECT_EQ(is_a_dir_char('.'), 0);
}

}  // namespace
