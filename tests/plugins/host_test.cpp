// Loading, binding, start and shutdown of the plug-in manager library, on temporary
// installation folders holding the scripted test manager in its variants.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "host/VLPHost.h"
#include "platform/sys_dll.h"
#include "plugins/VLPluginGlue.h"
#include "tests/plugins/support/error_output.h"

namespace fs = std::filesystem;

namespace {

// A temporary installation folder; removed with everything in it.
struct Install {
	fs::path root;
	explicit Install(const std::string& leaf = "inst")
	{
		root = fs::path(::testing::TempDir()) / ("vlhost_" + std::to_string(::getpid()) + "_" + leaf);
		fs::remove_all(root);
		fs::create_directories(root / "Resources" / "plugins");
	}
	~Install() { fs::remove_all(root); }
	std::string folder() const { return root.string() + "/"; }
	void put_manager(const std::string& variant) const
	{
		fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_" + variant + ".so",
		              root / "Resources" / "plugins" / "VLHM.so");
	}
	void put_widgets() const
	{
		fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_widgets.so",
		              root / "Resources" / "plugins" / "VLWidgets.so");
	}
	void put_text_as_manager() const
	{
		std::ofstream(root / "Resources" / "plugins" / "VLHM.so") << "not a library\n";
	}
};

template <class F> F manager_fn(const char* name)
{
	return reinterpret_cast<F>(dlsym(VLHOST_manager_handle(), name));
}

std::string manager_log()
{
	auto f = manager_fn<const char* (*)()>("vlhm_test_log");
	return f ? f() : "";
}

struct raised_alert {
	std::string line0;
	int type;
};
void throw_alert(int, const string lines[4], int type, const char*, int)
{
	throw raised_alert{lines[0], type};
}

class PluginHost : public ::testing::Test {
protected:
	std::string errfile;
	void SetUp() override
	{
		std::memset(&mnw, 0, sizeof(mnw));
		mnw.menu_up = -1;
		VLP_install_host(VLHOST_start, VLHOST_shutdown);
		errfile = ::testing::TempDir() + "vlhost_error_" + std::to_string(::getpid()) + ".out";
		xer.open(errfile);
	}
	void TearDown() override
	{
		VLPShutdownPlugins();
		VLP_install_host(nullptr, nullptr);
		xer.close();
		fs::remove(errfile);
		ALERT_SetTestHook(nullptr);
	}
	std::string error_out() { return PLUGT_error_out(errfile); }
	void start(const std::string& folder)
	{
		std::string f = folder;
		VLPInitializePlugins(f.data());
	}
};

}  // namespace

// Each fixture: what gets bound, whether the manager is started with the table, the widget
// library, and the one "Error.out" line for a damaged file or missing entry points.
TEST_F(PluginHost, LoadingByFixture)
{
	struct Case {
		const char* name;
		const char* variant;  // "" none, "text" a file that is no library
		int widgets;
		int loaded, started, draws, keys;
		const char* error;  // part of the one "Error.out" line, "" for none
	};
	const Case cases[] = {
	    {"none", "", 1, 0, 0, 0, 0, ""},
	    {"text", "text", 1, 0, 0, 0, 0, "could not be loaded"},
	    {"full", "full", 1, 1, 1, 1, 1, ""},
	    {"drawing", "drawing", 1, 1, 0, 1, 0, "lacks the entry points: VLHMInitializePlugins"},
	    {"noinit", "noinit", 1, 1, 0, 1, 1, "lacks the entry points: VLHMInitializePlugins\n"},
	    {"noregister", "noregister", 1, 1, 1, 1, 1,
	     "lacks the entry points: VLHMRegisterDataAccessor\n"},
	    {"nowidgets", "full", 0, 1, 1, 1, 1, ""},
	};
	int ever_started = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		xer.close();
		xer.open(errfile);
		plg.disable_draw_cockpit_object = 5;
		plg.disable_twosided_fuselage = 6;
		std::memset(gBuildInfoStringSim, 0, sizeof(gBuildInfoStringSim));
		{
			Install inst(c.name);
			std::string v = c.variant;
			if (v == "text") inst.put_text_as_manager();
			else if (!v.empty()) inst.put_manager(v);
			if (c.widgets) inst.put_widgets();
			start(inst.folder());

			EXPECT_EQ(plg.disable_draw_cockpit_object, 0);
			EXPECT_EQ(plg.disable_twosided_fuselage, 0);
			EXPECT_EQ(std::strlen(gBuildInfoStringSim), 20u) << gBuildInfoStringSim;
			EXPECT_EQ(VLHOST_manager_handle() != nullptr, c.loaded);
			EXPECT_EQ(VLHOST_widget_handle() != nullptr, c.loaded && c.widgets);
			EXPECT_EQ(VLPDrawsStages(), c.draws);
			std::string log = manager_log();
			EXPECT_EQ(log.find("init 2 416") != std::string::npos, c.started) << log;
			ever_started |= c.started;
			if (!ever_started) {  // nothing is handed out before a manager is started
				static const VLHMHooks zero{};
				EXPECT_EQ(std::memcmp(VLHOST_table(), &zero, sizeof(zero)), 0);
			}
			if (c.started) {
				auto folder = manager_fn<const char* (*)()>("vlhm_test_folder");
				EXPECT_EQ(std::string(folder()), inst.folder());
				auto table = manager_fn<VLHMHooks* (*)()>("vlhm_test_table");
				ASSERT_NE(table(), nullptr);
				EXPECT_EQ(table(), VLHOST_table());
			}
			EXPECT_EQ(VLPKeyPressHook(256, 65, 1) == 1 && log.find("key") == std::string::npos,
			          true);
			if (c.keys) EXPECT_NE(manager_log().find("key 256 65 1"), std::string::npos);
			std::string err = error_out();
			if (*c.error) {
				EXPECT_NE(err.find(c.error), std::string::npos) << err;
				EXPECT_NE(err.find(inst.folder() + "Resources/plugins/VLHM.so"), std::string::npos);
				EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
			} else {
				EXPECT_EQ(err, "");
			}
			VLPShutdownPlugins();
			EXPECT_EQ(VLHOST_manager_handle(), nullptr);
			EXPECT_EQ(VLPDrawsStages(), 0);
		}
	}
}

// The table handed over: version 2, its real size, no slot null, slot 15 the drawing call.
TEST_F(PluginHost, TableHandedToTheManager)
{
	Install inst;
	inst.put_manager("full");
	start(inst.folder());
	auto table = manager_fn<VLHMHooks* (*)()>("vlhm_test_table")();
	ASSERT_NE(table, nullptr);
	EXPECT_EQ(table->version, 2);
	EXPECT_EQ(table->structSize, 416);
	void* slots[52];
	std::memcpy(slots, table, sizeof(slots));
	for (int n = 1; n <= 51; n++) EXPECT_NE(slots[n], nullptr) << "slot " << n;
	EXPECT_EQ(slots[15], reinterpret_cast<void*>(table->VLHMDrawPlane_f));
	// A call that finds nothing answers "nothing" and writes nothing.
	int type = 7;
	table->VLHMGetNavAidInfo_f(-2, &type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
	                           nullptr, nullptr);
	EXPECT_EQ(type, 7);
	EXPECT_EQ(table->VLHMFindNavAid_f(nullptr, nullptr, nullptr, nullptr, nullptr, 1), -1);
}

// Shutdown calls the manager once, then nothing reaches the unloaded library.
TEST_F(PluginHost, ShutdownTwiceAndHooksAfterShutdown)
{
	Install inst;
	inst.put_manager("full");
	start(inst.folder());
	std::string log = manager_log();
	EXPECT_EQ(log.find("shutdown"), std::string::npos);
	VLPShutdownPlugins();
	VLPShutdownPlugins();
	EXPECT_EQ(VLHOST_manager_handle(), nullptr);
	EXPECT_EQ(VLPDoDrawingHook(2), 1);
	EXPECT_EQ(VLPKeyPressHook(256, 65, 1), 1);
	EXPECT_EQ(VLPGetNumberPlanesToHandle(6, 0), 6);
}

// The manager is asked through the hooks with the answers it gives.
TEST_F(PluginHost, HooksReachTheLoadedManager)
{
	Install inst;
	inst.put_manager("full");
	start(inst.folder());
	auto set = manager_fn<void (*)(const char*, int)>("vlhm_test_set_answer");
	set("draw", 0);
	set("planes", 3);
	set("menu", 0);
	EXPECT_EQ(VLPDoDrawingHook(2), 0);
	EXPECT_EQ(VLPGetNumberPlanesToHandle(6, 1), 3);
	EXPECT_EQ(VLPHandleMenu(1500), 0);
	std::string log = manager_log();
	for (const char* want : {"draw 2 0 0", "planes 6 1 0", "menu 1500 0 0"})
		EXPECT_NE(log.find(want), std::string::npos) << want << "\n" << log;
}

// A path one folder deep with exactly n characters including the trailing separator.
static fs::path folder_of_length(const fs::path& base, size_t n)
{
	std::string s = base.string() + "/";
	fs::path p = base;
	while (s.size() < n) {
		size_t take = std::min<size_t>(200, n - s.size() - 1);
		if (n - s.size() - 1 - take == 1) take--;  // never leave a one-character gap
		std::string part(take == 0 ? 1 : take, 'd');
		p /= part;
		s = p.string() + "/";
	}
	return p;
}

static std::vector<raised_alert> path_alerts;
static void record_path_alert(int, const string lines[4], int type, const char*, int)
{
	path_alerts.push_back({lines[0], type});
}

// 475 characters make the manager path 500 long: told with a notice, and the simulator goes on
// without a manager. 470 to 474 pass it, and the widget library's path, built only once the
// manager has loaded, is told the same way: the manager runs without it.
TEST_F(PluginHost, PathLengthThresholds)
{
	ALERT_SetTestHook(record_path_alert);
	struct Case { size_t len; int with_manager; int told; };
	const Case cases[] = {{475, 0, 1}, {474, 0, 0}, {474, 1, 1}, {470, 1, 1}, {469, 1, 0}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.len);
		fs::path base = fs::path(::testing::TempDir()) / ("vlhost_deep_" + std::to_string(::getpid()));
		fs::remove_all(base);
		fs::path dir = folder_of_length(base, c.len);
		std::string folder = dir.string() + "/";
		ASSERT_EQ(folder.size(), c.len);
		if (c.with_manager) {
			fs::create_directories(dir / "Resources" / "plugins");
			fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_full.so",
			              dir / "Resources" / "plugins" / "VLHM.so");
		}
		path_alerts.clear();
		start(folder);
		ASSERT_EQ(path_alerts.size(), (size_t)c.told);
		if (c.told) {
			EXPECT_EQ(path_alerts[0].line0, "String too long!");
			EXPECT_EQ(path_alerts[0].type, 16);
		}
		EXPECT_EQ(VLHOST_manager_handle() != nullptr, c.with_manager == 1);
		VLPShutdownPlugins();
		fs::remove_all(base);
	}
}

// A manager library cut short (a copy that ended early) is refused before the loader maps it:
// one "Error.out" line, no manager, and the hooks answer as without one. Mapped whole, a cut
// library ends the process with a bus error when the loader touches a page past its end.
TEST_F(PluginHost, ACutManagerLibraryIsRefusedWithOneLine)
{
	std::ifstream in(std::string(VLHM_TEST_DIR) + "/vlhm_full.so", std::ios::binary);
	std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_GT(whole.size(), 20000u);
	const size_t cuts[] = {10, 63, 64, 1000, 2000, 4096, 8192, whole.size() / 2, whole.size() - 4096,
	                       whole.size() - 1};
	for (size_t cut : cuts) {
		SCOPED_TRACE(cut);
		xer.close();
		xer.open(errfile);
		{
			Install inst("cut" + std::to_string(cut));
			std::ofstream(inst.root / "Resources" / "plugins" / "VLHM.so", std::ios::binary) << whole.substr(0, cut);
			start(inst.folder());
			EXPECT_EQ(VLHOST_manager_handle(), nullptr);
			EXPECT_EQ(VLPDrawsStages(), 0);
			EXPECT_EQ(VLPKeyPressHook(256, 65, 1), 1) << "the key goes on to the simulator";
			std::string err = error_out();
			EXPECT_NE(err.find(inst.folder() + "Resources/plugins/VLHM.so could not be loaded"), std::string::npos)
			    << err;
			EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
			VLPShutdownPlugins();
		}
	}
	// The whole library still loads.
	Install inst("whole");
	inst.put_manager("full");
	start(inst.folder());
	EXPECT_NE(VLHOST_manager_handle(), nullptr);
}

// A manager of the right size whose tail is zeros (an interrupted copy) passes every header
// check and crashes the system's loader: it is loaded first in a child process and refused with
// one "Error.out" line; the outcome is kept, so the next start refuses it without a child. A
// good library is checked once too, and loads.
TEST_F(PluginHost, AZeroTailedManagerIsRefusedAndTheSecondStartRunsNoCheck)
{
	std::ifstream in(std::string(VLHM_TEST_DIR) + "/vlhm_full.so", std::ios::binary);
	std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_GT(whole.size(), 16000u);
	for (size_t from : {1000u, 8000u, 15000u}) {
		SCOPED_TRACE(from);
		Install inst("zeros" + std::to_string(from));
		std::string torn = whole;
		std::fill(torn.begin() + (long)from, torn.end(), '\0');
		std::ofstream(inst.root / "Resources" / "plugins" / "VLHM.so", std::ios::binary) << torn;
		for (int run = 0; run < 2; run++) {
			SCOPED_TRACE(run ? "second start" : "first start");
			xer.close();
			xer.open(errfile);
			const int checks = SYS_LibraryChecksRun();
			start(inst.folder());
			EXPECT_EQ(SYS_LibraryChecksRun() - checks, run ? 0 : 1);
			EXPECT_EQ(VLHOST_manager_handle(), nullptr);
			EXPECT_EQ(VLPKeyPressHook(256, 65, 1), 1) << "the key goes on to the simulator";
			std::string err = error_out();
			EXPECT_NE(err.find("Resources/plugins/VLHM.so could not be loaded"), std::string::npos) << err;
			EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
			VLPShutdownPlugins();
		}
	}
	Install inst("checked whole");
	inst.put_manager("full");
	for (int run = 0; run < 2; run++) {
		const int checks = SYS_LibraryChecksRun();
		start(inst.folder());
		EXPECT_EQ(SYS_LibraryChecksRun() - checks, run ? 0 : 1);
		EXPECT_NE(VLHOST_manager_handle(), nullptr);
		VLPShutdownPlugins();
	}
	// A good manager checked once (by an earlier start: a process of its own here, for a
	// library this process has loaded is never let go), then replaced by a zero-tailed copy of
	// its size with its time restored (a restore that keeps times): checked again and refused,
	// never loaded in the process.
	{
		Install kept("restored");
		kept.put_manager("full");
		const fs::path manager = kept.root / "Resources" / "plugins" / "VLHM.so";
		pid_t pid = fork();
		ASSERT_GE(pid, 0);
		if (pid == 0) {
			start(kept.folder());
			_exit(VLHOST_manager_handle() != nullptr ? 0 : 1);
		}
		int status = 0;
		waitpid(pid, &status, 0);
		ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the good manager loads at its first start";
		const auto when = fs::last_write_time(manager);
		{
			std::string torn = whole;
			std::fill(torn.begin() + 8000, torn.end(), '\0');
			std::ofstream(kept.root / "torn.so", std::ios::binary) << torn;
		}
		fs::last_write_time(kept.root / "torn.so", when);
		fs::rename(kept.root / "torn.so", manager);
		ASSERT_EQ(fs::file_size(manager), whole.size());
		for (int run = 0; run < 2; run++) {
			SCOPED_TRACE(run ? "second start on the torn copy" : "first start on the torn copy");
			xer.close();
			xer.open(errfile);
			const int checks = SYS_LibraryChecksRun();
			start(kept.folder());
			EXPECT_EQ(SYS_LibraryChecksRun() - checks, run ? 0 : 1);
			EXPECT_EQ(VLHOST_manager_handle(), nullptr);
			std::string err = error_out();
			EXPECT_NE(err.find("Resources/plugins/VLHM.so could not be loaded"), std::string::npos) << err;
			VLPShutdownPlugins();
		}
	}
	// A new copy at another time is checked again.
	fs::last_write_time(inst.root / "Resources" / "plugins" / "VLHM.so",
	                    fs::last_write_time(inst.root / "Resources" / "plugins" / "VLHM.so") + std::chrono::seconds(5));
	const int checks = SYS_LibraryChecksRun();
	start(inst.folder());
	EXPECT_EQ(SYS_LibraryChecksRun() - checks, 1);
	VLPShutdownPlugins();
}
