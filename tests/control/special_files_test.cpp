// Every reader of a file the user names (in the open dialog, by a stored name) given something
// that is no file: a named pipe, a folder, a device that gives bytes without end. Each refuses
// it as it refuses a file it cannot open, with its own notice where it has one, and none waits:
// the open of a named pipe used to hold the whole program until another program opened the
// pipe. Each case runs in a child process (tests/support/watched_child.h), so that a hang is a
// failure and not the end of the run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "control/INITGEN.h"
#include "control/LOGBOOK.h"
#include "control/SIM_MENU.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/hl_tapes.h"
#include "panel/p_fms.h"
#include "render/tex_specs.h"
#include "shell/hl_shell.h"
#include "tests/support/watched_child.h"

namespace {

namespace fs = std::filesystem;

// What the reader said: its notices' first lines, in order.
std::vector<std::string> notices;
struct fatal_alert {};
void keep_notice(int, const std::string lines[4], int type, const char*, int)
{
	notices.push_back(lines[0]);
	if (type == 17) throw fatal_alert{};
}

// The path the open dialog "chooses".
std::string chosen;
int choose(int, int, std::string* name, std::string* path)
{
	*path = chosen;
	*name = fs::path(chosen).filename().string();
	return 1;
}
int choose_buf(int, int, char* name, char* path)
{
	snprintf(path, 500, "%s", chosen.c_str());
	snprintf(name, 500, "%s", fs::path(chosen).filename().c_str());
	return 1;
}

// The reader's answer and notices, from a child process (hung and crashed children told).
std::string in_child(const std::function<std::string()>& call)
{
	return vl_test::run_watched([&] {
		std::string answer;
		try {
			answer = call();
		} catch (const fatal_alert&) {
			answer = "fatal";
		}
		for (const std::string& n : notices) answer += " | " + n;
		return answer;
	});
}

struct reader_case {
	const char* what;
	const char* name;  // the name the reader looks for, in the test folder
	std::function<std::string(const std::string& path)> read;
	const char* answer;  // the reader's answer, then its notices, for anything that is no file
};

class SpecialFiles : public ::testing::Test {
protected:
	fs::path dir;
	std::string saved_app, saved_key, saved_log, saved_bmp;
	SIM_menu_calls saved_calls;
	int (*saved_plan_dialog)(int, int, std::string*, std::string*);
	void SetUp() override
	{
		dir = fs::temp_directory_path() / ("vl_special_" + std::to_string(getpid()));
		fs::remove_all(dir);
		fs::create_directories(dir);
		saved_app = app_path, saved_key = key_path, saved_log = log_path, saved_bmp = bmp_path;
		app_path = dir.string() + "/";
		key_path = app_path;
		log_path = app_path;
		saved_calls = menu_calls;
		menu_calls.open_save = choose;
		menu_calls.open_save_buf = choose_buf;
		saved_plan_dialog = FMS_file_dialog;
		FMS_file_dialog = choose;
		notices.clear();
		ALERT_SetTestHook(keep_notice);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		menu_calls = saved_calls;
		FMS_file_dialog = saved_plan_dialog;
		app_path = saved_app, key_path = saved_key, log_path = saved_log, bmp_path = saved_bmp;
		std::error_code ec;
		fs::remove_all(dir, ec);
	}
};

std::string opened(int ok)
{
	return ok ? "read" : "refused";
}

TEST_F(SpecialFiles, EveryReaderRefusesAPipeAFolderOrADeviceWithoutWaiting)
{
	const reader_case cases[] = {
	    {"the file layer's open", "any.txt", [](const std::string& p) { return opened(inf_open(p, 0, 1, 0)); },
	     "refused"},
	    {"a mapped file", "any.dat",
	     [](const std::string& p) {
		     unsigned char* first = nullptr;
		     XMappedFile m(p.c_str(), &first);
		     return opened(first != nullptr);
	     },
	     "refused"},
	    {"File > Load Situation", "flight.sit",
	     [](const std::string& p) {
		     chosen = p;
		     SIM_handlemenu(303);
		     return std::string("asked");
	     },
	     "asked | This movie or situation is the wrong file format for this version of Volarin!"},
	    {"File > Load Replay", "flight.smo",
	     [](const std::string& p) {
		     chosen = p;
		     SIM_handlemenu(306);
		     return std::string("asked");
	     },
	     "asked | This movie or situation is the wrong file format for this version of Volarin!"},
	    {"an aircraft", "plane.acf",
	     [](const std::string& p) {
		     snprintf(veh[0].path, 500, "%s", p.c_str());
		     snprintf(veh[0].name, 500, "plane.acf");
		     return opened(IO_acf(0, 0, 0));
	     },
	     "refused"},
	    {"an airfoil", "wing.afl",
	     [](const std::string& p) {
		     auto foil = std::make_unique<airfoil_struct>();
		     return opened(IO_afl(0, foil.get(), 0, 0, p));
	     },
	     "refused"},  // as a missing airfoil: its callers tell it
	    {"a weapon", "bomb.wpn", [](const std::string& p) { return opened(IO_wpn(0, 0, 0, "bomb.wpn", p, 1)); },
	     "refused"},
	    {"Special > Open Text File", "notes.txt",
	     [](const std::string& p) {
		     chosen = p;
		     SIM_handlemenu(1809);
		     return std::string(stl.has_text_disp ? "shown" : "not shown");
	     },
	     "not shown | I could not open this file:"},
	    {"Special > Open Checklist", "checklist.txt",
	     [](const std::string& p) {
		     chosen = p;
		     SIM_handlemenu(1812);
		     return std::string(stl.has_checklist ? "shown" : "not shown");
	     },
	     "not shown | I could not open this file:"},
	    {"the key map", "Volarin.txt",
	     [](const std::string&) {
		     read_key_map();
		     return std::string("asked");
	     },
	     "asked | The key map could not be read:"},
	    {"a flight plan", "route.fms",
	     [](const std::string& p) {
		     chosen = p;
		     save_load_fms_plan(998);
		     return std::string("asked");
	     },
	     "asked | I could not deal with this flight plan file!"},
	    {"the logbook", "Pilot.txt",
	     [](const std::string&) {
		     snprintf(msc.log_pilot, sizeof msc.log_pilot, "Pilot.txt");
		     logbook_read();
		     return std::string(msc.log_index < 0 ? "empty" : "entries");
	     },
	     "empty | This logbook is not a file that can be read:"},
	    {"an aircraft's own sound", "sounds/plane engn1.wav",
	     [](const std::string&) {
		     snprintf(veh[0].path, 500, "%splane.acf", app_path.c_str());
		     snprintf(veh[0].name, 500, "plane.acf");
		     std::string path;
		     UTIL_try_path(0, "", "", &path);
		     return opened(inf_snd.is_open() && inf_snd.good());
	     },
	     "refused"},  // the shipped sound is taken, as when the aircraft has none of its own
	    {"an aircraft's own instrument spec file", "gauge.txt",
	     [](const std::string&) {
		     snprintf(veh[0].path, 500, "%splane.acf", app_path.c_str());
		     bmp_path = app_path + "none:";
		     init_cus_specs(0, "gauge.txt", 1);
		     return std::string("passed over");
	     },
	     "passed over"},  // as when the aircraft has none: the shipped one, here none, is taken
	    {"a terrain texture's spec file", "grass.ter",
	     [](const std::string& p) {
		     grab_tex_specs(p, 0);
		     return std::string("passed over");
	     },
	     "passed over"},
	    {"a recorder file's comment", "flight.fdr", [](const std::string& p) { return opensave_fdr_comment(p); },
	     "-Not an FDR file-"},
	};
	for (const reader_case& c : cases) {
		for (const auto& k : vl_test::kSpecialKinds) {
			SCOPED_TRACE(std::string(c.what) + ", " + k.what);
			const fs::path at = dir / c.name;
			ASSERT_TRUE(vl_test::make_special(at, k.kind));
			const std::string answer = in_child([&] { return c.read(at.string()); });
			EXPECT_NE(answer, "hung");
			EXPECT_NE(answer, "crashed");
			EXPECT_EQ(answer, c.answer);
		}
	}
}

}  // namespace
