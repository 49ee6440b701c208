// The shell in a real window (Xvfb): events pushed through the window system reach the menus,
// the alert window and the program hooks; Quit and a fatal alert end the program as they must.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_menus.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "support/shell_hooks.h"
#include "framework/io_utils.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folders.h"

static void add_menus()
{
	for (int m = 0; m < MENU_MAX; m++) {
		mnw.menu_prnt[m] = -1;
		mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
	}
	stl.menu_name[0] = "File";
	mnw.menux1[0] = 0, mnw.menuy1[0] = 748, mnw.menux2[0] = 60, mnw.menuy2[0] = 768;
	stl.menu_name[1] = "View";
	mnw.menux1[1] = 60, mnw.menuy1[1] = 748, mnw.menux2[1] = 120, mnw.menuy2[1] = 768;
	MENU_set_item_name(0, 0, "Quit[Ctrl-Q]");
	mnw.item_code[0][0] = 308;
	mnw.itemx1[0][0] = 0, mnw.itemx2[0][0] = 150, mnw.itemy1[0][0] = 728, mnw.itemy2[0][0] = 748;
	MENU_set_item_name(1, 0, "Forward view");
	mnw.item_code[1][0] = 1500;
	mnw.itemx1[1][0] = 60, mnw.itemx2[1][0] = 210, mnw.itemy1[1][0] = 728, mnw.itemy2[1][0] = 748;
}

// A window of 1024 by 768 with the shell on it, past its first paint.
static void open_shell()
{
	std::memset((void*)&mnw, 0, sizeof(mnw));
	MNW_set_startup_values(&mnw);
	MNW_set_geometry(&mnw, 1024, 768);
	MNW_reset_loop();
	app_kind = APP_CRAFTFORGE;
	add_menus();
	hook_log = shell_hook_log();
	ASSERT_NE(SYS_CreateGLWindow("shell test", 1024, 768, 32), nullptr);
	OGL_init_colors();
	OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);    // the frames' colour
	OGL_assigncolor(28, 0.2f, 0.3f, 0.4f);   // the main screen's
	g_OGL_inited = 1;
	g_done = 0;
	ALERT_window = MACIBM_alert_window;  // as the shell's start-up hands it over
	MACIBM_startwind(0, "test");
	for (int i = 0; i < 200 && !have_done_first_update; i++) MACIBM_event_proc();
	ASSERT_EQ(have_done_first_update, 1);
	ASSERT_EQ(have_created_ibm_win, 1);
}

// Window pixels of an interface position (scale 1, no offsets at 1024 by 768).
static void click_at(float x, float y)
{
	SYS_InjectMouseMove((int)x, (int)(768 - y));
	SYS_InjectMouseButton((int)x, (int)(768 - y), 1, 0);
	SYS_InjectMouseButton((int)x, (int)(768 - y), 0, 0);
	MACIBM_event_proc();
}

static void move_to(float x, float y)
{
	SYS_InjectMouseMove((int)x, (int)(768 - y));
	MACIBM_event_proc();
}

static unsigned top_strip_pixel()
{
	unsigned char p[4] = {0, 0, 0, 0};
	glReadBuffer(GL_BACK);
	glReadPixels(700, 760, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
	return p[0] | (p[1] << 8) | (p[2] << 16);
}

class ShellWindow : public ::testing::Test {
protected:
	// Each test works in a folder of its own: the preferences and the alert record it looks for
	// are written to the working folder, and the processes of a parallel run share the build's.
	// A death test's child runs the test again from the start in a new process: it finds the
	// folder in its environment and works in it too, without making or removing it.
	void SetUp() override
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		home = std::filesystem::current_path();
		if (const char* dir = std::getenv("VL_SHELL_TEST_FOLDER")) {
			std::filesystem::current_path(dir);
		} else {
			const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
			std::filesystem::path made = vl_test::make_temp_folder(std::string("vl_shell_") + info->name());
			setenv("VL_SHELL_TEST_FOLDER", made.c_str(), 1);
			std::filesystem::current_path(made);
		}
		open_shell();
	}
	void TearDown() override
	{
		SYS_FlushEvents();
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
		std::filesystem::current_path(home);
		unsetenv("VL_SHELL_TEST_FOLDER");
	}
	std::filesystem::path home;
};

TEST_F(ShellWindow, TheMenuBarShowsWhenTheMouseIsInTheTopStrip)
{
	move_to(700, 400);
	move_to(700, 400);
	unsigned away = top_strip_pixel();
	move_to(700, 760);
	move_to(700, 760);
	unsigned over = top_strip_pixel();
	EXPECT_NE(away, over);
}

TEST_F(ShellWindow, AClickOpensAMenuMovingAlongTheBarSwitchesAndAnItemReachesTheProgram)
{
	click_at(30, 758);
	EXPECT_EQ(mnw.menu_up, 0);
	move_to(90, 758);  // along the bar: the next menu opens without a click
	EXPECT_EQ(mnw.menu_up, 1);
	click_at(100, 735);
	ASSERT_EQ(hook_log.menus.size(), 1u);
	EXPECT_EQ(hook_log.menus[0], 1500);
	EXPECT_EQ(mnw.menu_up, -1);
}

// The window system exposes a window again whenever something passed over it; only its first
// paint re-opens the program's window, so an open menu and a field being typed in survive.
TEST_F(ShellWindow, LaterExposesKeepTheOpenMenuAndTheFieldBeingTyped)
{
	click_at(30, 758);
	ASSERT_EQ(mnw.menu_up, 0);
	mnw.entry_field = 3;
	SYS_InjectExpose();
	SYS_InjectExpose();
	MACIBM_event_proc();
	MACIBM_event_proc();
	EXPECT_EQ(mnw.menu_up, 0);
	EXPECT_EQ(mnw.entry_field, 3);
}

TEST_F(ShellWindow, KeysReachTheProgramWithShiftState)
{
	SYS_InjectKey(SYS_VK_SHIFT, 1);
	SYS_InjectKey(SYS_VK_F1, 1);
	SYS_InjectKey(SYS_VK_F1, 0);
	SYS_InjectKey(SYS_VK_SHIFT, 0);
	SYS_InjectKey('K', 1);
	SYS_InjectKey('K', 0);
	MACIBM_event_proc();
	// Shift itself reaches the program too, as a key of its own.
	ASSERT_EQ(hook_log.keys.size(), 3u);
	EXPECT_EQ(hook_log.keys[1], std::make_pair(4, 62));
	EXPECT_EQ(hook_log.keys[2], std::make_pair(0, (int)'k'));
}

TEST_F(ShellWindow, ReturnAcceptsAnAlertAndTheProgramUpdateWaitsMeanwhile)
{
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
	int updates = hook_log.updates;
	EXPECT_EQ(MACIBM_alert_window(0, "Note", "two", "three", "four", 16), 1);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(hook_log.updates, updates);
}

static void run_until_done()
{
	for (int i = 0; i < 2000 && !g_done; i++) MACIBM_event_proc();
}

TEST_F(ShellWindow, QuitFromTheMenuEndsTheLoopAndWritesThePreferences)
{
	std::filesystem::remove("prefs_written_0");
	std::filesystem::remove("prefs_written_1");
	EXPECT_EXIT(
	    {
		    open_shell();
		    click_at(30, 758);
		    click_at(30, 735);
		    run_until_done();
		    MACIBM_finishup(g_done ? 1 : 0);
		    std::exit(g_done ? 0 : 3);
	    },
	    ::testing::ExitedWithCode(0), "");
	EXPECT_TRUE(std::filesystem::exists("prefs_written_0"));
	EXPECT_TRUE(std::filesystem::exists("prefs_written_1"));
}

TEST_F(ShellWindow, AFatalAlertWritesItsRecordAndEndsWithoutWritingPreferences)
{
	std::filesystem::remove("prefs_written_0");
	std::filesystem::remove("Error.out");
	EXPECT_EXIT(
	    {
		    open_shell();
		    xer.open("Error.out", std::ios::out | std::ios::trunc);
		    SYS_InjectKey(SYS_VK_RETURN, 1);
		    SYS_InjectKey(SYS_VK_RETURN, 0);
		    MACIBM_alert(0, "It broke!", "second", "third", "fourth", 17);
		    std::exit(5);  // a fatal alert never returns
	    },
	    ::testing::ExitedWithCode(1), "");
	EXPECT_FALSE(std::filesystem::exists("prefs_written_0"));
	std::ifstream in("Error.out");
	std::stringstream all;
	all << in.rdbuf();
	EXPECT_NE(all.str().find("file: shell_gltest, line: "), std::string::npos);
	EXPECT_NE(all.str().find("It broke!\nsecond\nthird\nfourth\n"), std::string::npos);
}

// A save that fails on a full disk while the program ends (the preferences at quit): the
// ending program takes its notice at once, before anyone can read it, so the error log keeps
// the notice with the file's name.
TEST_F(ShellWindow, ASaveThatFailsWhileTheProgramEndsIsNamedInTheLog)
{
	std::filesystem::remove("Error.out");
	const std::string path = (std::filesystem::current_path() / "ending.prf").string();
	EXPECT_EXIT(
	    {
		    open_shell();
		    xer.open("Error.out", std::ios::out | std::ios::trunc);
		    g_done = 1;
		    const int saved = vl_test::with_disk_full_at(800, [&] {
			    if (!ouf_open(path, 21, 760)) return 0;
			    const std::string block(2000, 'x');
			    ouf.write(block.data(), (std::streamsize)block.size());
			    return ouf_close();
		    });
		    xer.flush();
		    std::exit(saved == 0 && mnw.top_win == 0 ? 0 : 4);
	    },
	    ::testing::ExitedWithCode(0), "");
	std::ifstream in("Error.out");
	std::stringstream all;
	all << in.rdbuf();
	EXPECT_NE(all.str().find("taken as accepted by the program's end, perhaps unseen: I could not save this file: / " + path + " / "),
	          std::string::npos)
	    << all.str();
	EXPECT_FALSE(std::filesystem::exists(path));
}
