// The flight data recorder and logbook windows under the whole simulator. Each opens from its
// menu item by clicks through the window system's queue; the file choosers are answered by
// clicks and keys given frame by frame. The shipped sample recording picked in the recorder
// window fills its table, and closing the window gives way to the replay of the circuit, whose
// texts are spoken (into memory) and whose marks stand on the replay bar. The logbook window
// opens a second logbook and starts a new one, and after Quit both files hold their entries.
// Each window's picture is compared with its reviewed reference in tests/fixtures/windows
// (VL_WRITE_REFERENCES=1 writes them). The simulator runs in a copy of this program inside a
// private installation, as the default-start pictures do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "flight/SNAP.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_events.h"
#include "platform/sys_files.h"
#include "platform/sys_speech.h"
#include "render/overlay.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"
#include "windows/FDR_READ.h"

namespace fs = std::filesystem;

// The simulator's own hooks: every menu code goes to its handler.
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";
const char* kPictures[] = {"recorder_sim", "logbook_sim"};

void key(int vk) { key_tap(vk); }
// Small letters, digits and the signs . - _ = +, with Shift held for _ and +.
void type(const char* text)
{
	for (const char* k = text; *k; k++) {
		const int shift = *k == '_' || *k == '+';
		if (shift) key_event(SYS_VK_SHIFT, 1);
		if (*k == '.') key(0xBE);
		else if (*k == '-' || *k == '_') key(0xBD);
		else if (*k == '=' || *k == '+') key(0xBB);
		else key((*k >= 'a' && *k <= 'z') ? *k - 'a' + 'A' : *k);
		if (shift) key_event(SYS_VK_SHIFT, 0);
	}
}

// Steps given to the file chooser, one per frame; a chooser outliving them is closed.
std::vector<std::function<void()>> script;
int script_frame;
void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 300) g_done = 1;
}

// Picks the entry of this name in the chooser's listing of the kind: Return when it is the
// selected middle entry, else a click on its row (the middle row at y 180, 10 units a row).
void pick_entry(int kind, const std::string& name)
{
	int n = opensave_getitems(kind);
	int idx = -1;
	for (int i = 0; i < n; i++)
		if (g_file[i] == name) idx = i;
	ASSERT_GE(idx, 0) << name << " listed";
	if (idx == n / 2) key(SYS_VK_RETURN);
	else press(100, 180.0f - 10.0f * (float)(idx - n / 2));
}

std::string file_text(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

// The top of the drawn frame, where the replay bar and its marks stand.
std::vector<unsigned char> replay_bar()
{
	DS_frames(1, 0.05f);
	int w, h;
	std::vector<unsigned char> rgb = DS_read_rgb(&w, &h);
	rgb.resize((size_t)w * 110 * 3);
	return rgb;
}

// The DATA lines of a recorder file: each line's 95 values.
std::vector<std::vector<double>> data_rows(const std::string& path)
{
	std::vector<std::vector<double>> rows;
	std::istringstream in(file_text(path));
	std::string line;
	while (std::getline(in, line)) {
		if (line.rfind("DATA,", 0) != 0) continue;
		std::vector<double> v;
		std::istringstream cells(line.substr(5));
		std::string cell;
		while (std::getline(cells, cell, ',') && v.size() < 95) v.push_back(std::atof(cell.c_str()));
		rows.push_back(v);
	}
	return rows;
}

// The stored snapshots give back the file's engine values (EGT, fuel flow, torque, propeller
// setting of engine 1) within half a byte's step of the recorded aircraft's limits, all through
// the flight:
// the snapshots are packed with the recorded aircraft's scales, not the one loaded before.
void engine_columns_follow_the_file()
{
	std::vector<std::vector<double>> rows = data_rows(app_path + "Instructions/KSBD circuit.FDR");
	ASSERT_EQ((int)rows.size(), fdr.f_max + 1);
	// One byte's step of each column's scale, in the file's unit: the recorded trainer's engine
	// limits plus one (the fuel flow's in kilograms a second, which makes its step coarse).
	const veh_struct& v = veh[0];
	const struct {
		int column;
		double step;
	} cols[] = {
	    {75, (v.max_EGT + 1.0) / 255.0},
	    {79, (v.SFC[0] * v.power_max + 1.0) / 255.0 * con.kgstolbh},
	    {83, (v.trq_max_eng + 1.0) / 255.0 * con.nmtoftlb},
	    {87, (v.RSC_redline_PROP + 1.0) / 255.0 * con.rsctorpm},
	};
	for (int i : {0, 600, 1200, 1500, fdr.f_max}) {
		snap_recall(pat.snap[i], pat.snap[i], 0.0f);
		for (const auto& c : cols) {
			double want = rows[(size_t)i][(size_t)c.column];
			EXPECT_NEAR(FDR_column_value(c.column), want, 0.6 * c.step + 0.01)
			    << FDR_columns()[c.column].label << " at instant " << i;
		}
	}
}

void recorder_window()
{
	ASSERT_EQ(std::string(veh[0].path).find("172SP.acf"), std::string::npos) << "another aircraft before the read";
	choose_menu_item(914);
	pass();
	ASSERT_EQ(mnw.top_win, 13) << "opened by its menu item";
	script = {nullptr, [] { pick_entry(20, "Instructions"); }, nullptr, nullptr,
	          [] { pick_entry(20, "KSBD circuit.FDR"); }};
	script_frame = 0;
	click(120 - 17, 462 + 3);  // the file button's folder icon, 20 units below the help
	pass();
	ASSERT_EQ(mnw.top_win, 13) << "back from the chooser";
	EXPECT_EQ(fdr.fdr_file, "KSBD circuit.FDR");
	EXPECT_EQ(fdr.f_max, 1799) << "the table filled";
	EXPECT_EQ(fdr.tail_num, "N172SP");
	EXPECT_STREQ(veh[0].tailnum, "N172SP");
	EXPECT_NE(std::string(veh[0].path).find("172SP.acf"), std::string::npos);
	keep_picture("recorder_sim");
	engine_columns_follow_the_file();

	// Closed, the window gives way to the replay; playing it speaks the first call-out.
	SYS_SpeechInit(1);
	mnw.voice_avail = mnw.voice_on = 1;
	SYS_SpeechTakeSamples();
	close_window();
	EXPECT_EQ(mnw.top_win, 0);
	ASSERT_NE(mnw.replay_mode, 0) << "replaying";
	float sh = (float)mnw.y_res_now / mnw.xy_scale;
	int play_x = -1;
	for (int x = 0; x < 1024 && play_x < 0; x++)
		if (OVL_transport_at((float)x, sh - 35.0f, sh) == 7) play_x = x;
	ASSERT_GE(play_x, 0);
	click((float)play_x, sh - 35.0f);
	EXPECT_EQ(mnw.replay_mode, 7) << "playing at the recorded pace";
	DS_frames(60, 0.05f);
	EXPECT_NEAR(mnw.totl_time, 3.0f, 0.5f);
	EXPECT_EQ(stl.verbal_string, "Cleared for take-off runway zero six");
	EXPECT_GT(SYS_SpeechTakeSamples().size(), (size_t)SYS_SpeechRate() / 2) << "spoken";
	EXPECT_NEAR(flt[0].dob_lat, 34.0911, 0.0005) << "on runway 06";

	std::vector<unsigned char> with = replay_bar();
	std::vector<mark_struct> marks;
	marks.swap(pat.mark);
	std::vector<unsigned char> without = replay_bar();
	marks.swap(pat.mark);
	EXPECT_NE(with, without) << "the marks stand on the replay bar";
	mnw.replay_mode = 0;
	pass(2);
}

void logbook_window()
{
	std::string logs = SYS_ResolvePath(log_path);
	{
		std::ofstream f(logs + "Second.txt", std::ios::binary);
		f << "I\n1 version\n2  40315    KSBD    KONT   1   1.5   0.0   0.0   1.5  N1  Trainer\n"
		  << "2  40316    KONT    KSBD   2   1.4   0.2   0.0   1.4  N1  Trainer\n99\n";
	}
	const std::string first = msc.log_pilot;
	choose_menu_item(1205);
	pass();
	ASSERT_EQ(mnw.top_win, 20) << "opened by its menu item";
	script = {nullptr, [] { pick_entry(8, "Second.txt"); }};
	script_frame = 0;
	click(80, 600);  // open
	pass();
	ASSERT_EQ(mnw.top_win, 20);
	EXPECT_STREQ(msc.log_pilot, "Second.txt");
	EXPECT_EQ(msc.log_index, 1);
	EXPECT_NE(file_text(logs + first).find("\n2 "), std::string::npos) << "the first logbook saved";
	keep_picture("logbook_sim");

	script = {nullptr,
	          [] {
		          for (int i = 0; i < 12; i++) key(SYS_VK_BACK);
	          },
	          [] { type("third-log_2+b=c.txt"); }, [] { key(SYS_VK_RETURN); }};  // signs and all
	script_frame = 0;
	click(202, 600);  // new
	pass();
	EXPECT_STREQ(msc.log_pilot, "third-log_2+b=c.txt");
	EXPECT_EQ(msc.log_index, 0);
	close_window();
	EXPECT_EQ(mnw.top_win, 0);

	APPLICATION_handlemenu(308);  // Quit writes the logbook
	EXPECT_EQ(g_done, 1);
	std::string second = file_text(logs + "Second.txt"), third = file_text(logs + "third-log_2+b=c.txt");
	EXPECT_NE(second.find("KONT    KSBD"), std::string::npos) << second;
	EXPECT_NE(second.find("KSBD    KONT"), std::string::npos) << second;
	EXPECT_NE(third.find("\n2 "), std::string::npos) << third;
	EXPECT_NE(third.find("\n99\n"), std::string::npos) << third;
}

void run_in_child()
{
	DS_start();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	DLG_SetFrameHook(run_script);
	recorder_window();
	logbook_window();
	DLG_SetFrameHook(nullptr);
}

}  // namespace

TEST(RecorderAndLogbookWindows, SampleReplaysAndLogbooksOpenStartAndSave)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("recorder_logbook");
	int status = DS_run_test_copy(dir, "RecorderAndLogbookWindows.SampleReplaysAndLogbooksOpenStartAndSave");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
	DS_remove_installation(dir);
}
