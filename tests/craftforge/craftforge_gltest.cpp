// Craftforge's windows in a real window (Xvfb): the question before unsaved work is lost, the
// modified flags, tab clicks emptying the undo stacks, point drags in the station and outline
// views with undo by key, an undo-aware field at its maximum, the Alt and Caps Lock state, and
// the aircraft view kept against its reviewed reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/ACF_paint.h"
#include "aircraft/ACF_parts.h"
#include "design/acf_design.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "aircraft/veh_struct.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BMPFILE.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_body.h"
#include "programs/craftforge/pln_gear.h"
#include "programs/craftforge/pln_stability.h"
#include "programs/craftforge/pln_weapons.h"
#include "programs/craftforge/pln_weight.h"
#include "tests/support/damaged_airfoil.h"
#include "programs/craftforge/pln_windows.h"
#include "shell/hl_shell.h"
#include "support/cf_support.h"
#include "tests/support/folder_chain.h"
#include "tests/support/frame_end.h"
#include "tests/support/full_disk.h"
#include "tests/support/program_screen.h"
#include "tests/support/reference_picture.h"

static craftforge::stg_struct& cs = craftforge::stg;

static void pass() { MACIBM_event_proc(); }
static void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}
static void press(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
}
static void release(float x, float y) { SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0); }
static void key(int vk)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
}

// The loop's clock: a tenth of a second a reading, so that clicks some frames apart are never
// taken for a double click, whatever the machine's speed.
static double fake_now;
static double fake_clock() { return fake_now += 0.1; }

// Per-frame steps for the modal windows (question, dialogs); a window outliving it is closed.
static std::vector<std::function<void()>> script;
static int script_frame;
static void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 400) g_done = 1;
}
static void answer(float x_from_left, float y, bool from_right = false)
{
	script = {[=] { click(from_right ? mnw.win_dx - x_from_left : x_from_left, y); }};
	script_frame = 0;
}
static void answer_save() { answer(80, 60); }
static void answer_discard() { answer(80, 25); }
static void answer_cancel() { answer(80, 25, true); }

// The whole window of the last frame as RGB rows, top first, as it stood before its swap.
static std::vector<unsigned char> frame_pixels() { return FE_frame().rgb; }

// With VL_CF_SHOT naming a folder, the last frame is written there as a PPM picture.
static void maybe_screenshot(const std::string& name)
{
	const char* to = std::getenv("VL_CF_SHOT");
	if (!to) return;
	const std::vector<unsigned char> p = frame_pixels();
	std::ofstream out(std::string(to) + "/" + name + ".ppm", std::ios::binary);
	out << "P6\n1024 768\n255\n";
	out.write((const char*)p.data(), (std::streamsize)p.size());
}

class CraftforgeScreen : public ::testing::Test {
protected:
	fs::path dir, trainer;
	void SetUp() override
	{
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		cf_record_alerts();
		dir = cf_make_install("gl");
		fs::create_directories(dir / "Resources" / "bitmaps");
		fs::copy(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "interface.png",
		         dir / "Resources" / "bitmaps" / "interface.png");
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Craftforge.txt",
		                              stl.text),
		          1);
		trainer = dir / "Aircraft" / "Trainer" / "Trainer.acf";
		fs::create_directories(trainer.parent_path());
		// The trainer with its paint, under a name of its own.
		for (const auto& e : fs::directory_iterator(cf_shipped_trainer().parent_path())) {
			std::string name = e.path().filename().string();
			if (name.rfind("172SP", 0) == 0) name = "Trainer" + name.substr(5);
			fs::copy_file(e.path(), trainer.parent_path() / name);
		}

		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, 1024, 768);
		MNW_reset_loop();
		fake_now = 100.0;
		MNW_set_clock(fake_clock);
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
		}
		ASSERT_NE(SYS_CreateGLWindow("craftforge test", 1024, 768, 32), nullptr);
		// A new context holds no texture bindings, whatever the last test left bound.
		OGL_reset_bind_cache();
		OGL_init_colors();
		// The interface atlas and its colours, as the shell's start-up loads them (after the
		// probe of the driver's texture limits, without which the atlas is loaded shrunk).
		OGL_probe_and_report();
		OGL_texbmp(BMP_KIND_TEXTURE, 468, -110, "interface.png");
		OGL_colors_from_interface(scratch_array);
		FE_keep_frames();
		g_OGL_inited = 1;
		g_done = 0;
		script.clear();
		script_frame = 0;
		DLG_SetFrameHook(run_script);

		std::memset((void*)&cs, 0, sizeof cs);
		UNDO_PurgeUndo();
		std::snprintf(veh[0].name, 500, "Trainer.acf");
		std::snprintf(veh[0].path, 500, "%s", trainer.c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		CF_start_editing();
		ASSERT_STREQ(veh[0].name, "Trainer.acf");
		MACIBM_startwind(0, "test");
		for (int i = 0; i < 200 && !have_done_first_update; i++) pass();
		ASSERT_EQ(have_done_first_update, 1);
		SYS_InjectMouseMove(5, 400);
		pass();
		cf_alerts.clear();
	}
	void TearDown() override
	{
		UNDO_PurgeUndo();
		FE_stop();
		MNW_set_clock(nullptr);
		DLG_SetFrameHook(nullptr);
		ALERT_SetTestHook(nullptr);
		SYS_FlushEvents();
		g_OGL_inited = 0;
		g_done = 0;
		SYS_DestroyGLWindow();
		fs::remove_all(dir);
	}
	static void open_window(int w)
	{
		APPLICATION_handlemenu(w);
		pass();
		pass();
	}
};

TEST_F(CraftforgeScreen, TheQuestionCancelsSavesOrDiscardsBeforeLosingWork)
{
	veh[0].Vne_kts += 11.0f;
	const float vne = veh[0].Vne_kts;
	cs.acf_mod = 1;

	answer_cancel();
	APPLICATION_handlemenu(CF_MENU_NEW);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");
	EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
	EXPECT_EQ(cs.acf_mod, 1);

	answer_cancel();
	APPLICATION_handlemenu(CF_MENU_QUIT);
	EXPECT_EQ(g_done, 0);  // the program goes on

	answer_save();
	APPLICATION_handlemenu(CF_MENU_NEW);
	EXPECT_STREQ(veh[0].name, "Untitled.acf");
	EXPECT_EQ(cs.acf_mod, 0);
	auto back = std::make_unique<veh_struct>();
	std::snprintf(veh[0].name, 500, "Trainer.acf");
	std::snprintf(veh[0].path, 500, "%s", trainer.c_str());
	ASSERT_EQ(read_acf(1, 0), 1);
	EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);

	cs.acf_mod = 1;
	answer_discard();
	APPLICATION_handlemenu(CF_MENU_QUIT);
	EXPECT_EQ(g_done, 1);
	g_done = 0;
	EXPECT_EQ(cf_alerts.size(), 0u);
}

TEST_F(CraftforgeScreen, AWeaponThatCannotBeWrittenStopsTheCommand)
{
	cs.wpn_mod = 1;
	std::snprintf(cs.weapn_name, 500, "no/such/folder.wpn");  // not a bare file name
	answer_save();
	APPLICATION_handlemenu(CF_MENU_NEW);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");  // not replaced
	EXPECT_EQ(cs.wpn_mod, 1);
}

// A weapon left without mass is not saved on the way to another command: one notice names the
// field, no file is written and the command waits, the weapon still marked modified.
TEST_F(CraftforgeScreen, AWeaponWithoutMassIsNotSavedAndStopsTheCommand)
{
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = 14;
	cs.wpn_mod = 1;
	std::snprintf(cs.weapn_name, 500, "massless.wpn");
	answer_save();
	cf_alerts.clear();
	APPLICATION_handlemenu(CF_MENU_NEW);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");  // not replaced
	EXPECT_EQ(cs.wpn_mod, 1);
	EXPECT_FALSE(fs::exists(wpn_path + "massless.wpn"));
	ASSERT_EQ(cf_alerts.size(), 1u);
	EXPECT_EQ(cf_alerts[0].lines[1], "Its total mass is 0.");
}

TEST_F(CraftforgeScreen, ANeverSavedAircraftIsSavedThroughTheDialog)
{
	APPLICATION_handlemenu(CF_MENU_NEW);
	cs.acf_mod = 1;
	int shown = 0;
	script = {nullptr, [&] { shown = mnw.top_win; click(45, 28); }};  // the dialog, cancelled
	script_frame = 0;
	APPLICATION_handlemenu(CF_MENU_SAVE);
	EXPECT_EQ(shown, 999);
	EXPECT_EQ(cs.acf_mod, 1);
	EXPECT_STREQ(veh[0].path, "Untitled.acf");
	EXPECT_FALSE(fs::exists(dir / "Untitled.acf"));
	EXPECT_FALSE(fs::exists(fs::current_path() / "Untitled.acf"));
}

TEST_F(CraftforgeScreen, ASaveAsCopyTakesThePaintAlongUnderItsNewName)
{
	const fs::path folder = trainer.parent_path();
	// A file the new name already has is the user's own and is kept.
	std::ofstream(folder / "TrainerN_paint2.bmp") << "mine";
	// A paint in its PNG form and the cockpit object go along as well.
	std::ofstream(folder / "Trainer_prop.png") << "png prop";
	std::ofstream(folder / "Trainer_cockpit.obj") << "cockpit";
	script = {nullptr, [&] {
		          wrk_path = folder.string() + "/";  // the dialog gone into the trainer's folder
		          std::snprintf(g_cs_input, sizeof g_cs_input, "TrainerN.acf");
		          key(SYS_VK_RETURN);
	          }};
	script_frame = 0;
	APPLICATION_handlemenu(CF_MENU_SAVE_AS);
	ASSERT_TRUE(fs::exists(folder / "TrainerN.acf"));
	ASSERT_EQ(fs::path(veh[0].path).filename(), "TrainerN.acf");
	// The names the simulator reads the copy's paint from now hold the original's paint.
	plane_tex_names copy;
	PTEX_names(0, &copy);
	for (const std::string* p : {&copy.paint1_path, &copy.paint1_pathLIT, &copy.paint2_pathLIT}) {
		const fs::path made(*p), original = folder / ("Trainer" + made.filename().string().substr(8));
		ASSERT_TRUE(fs::exists(made)) << *p;
		EXPECT_EQ(cf_read_all(made), cf_read_all(original)) << *p;
	}
	EXPECT_EQ(cf_read_all(folder / "TrainerN_paint2.bmp"), "mine");
	EXPECT_EQ(cf_read_all(folder / "TrainerN_prop.png"), "png prop");
	EXPECT_EQ(cf_read_all(folder / "TrainerN_cockpit.obj"), "cockpit");
	EXPECT_TRUE(fs::exists(folder / "Trainer_paint.bmp"));  // the original keeps its own
	EXPECT_EQ(cf_alerts.size(), 0u);
}

// File > Save As onto the name of an aircraft the folder already holds (with or without its
// ending, in other letter case): the save dialog asks first. Cancel gives the dialog back and,
// cancelled too, leaves that aircraft byte for byte and the editor on its own aircraft; OK
// replaces it with the aircraft edited, which then goes by that name.
TEST_F(CraftforgeScreen, SaveAsOntoAnAircraftOfTheFolderAsksAndCancelKeepsItByteForByte)
{
	const fs::path folder = trainer.parent_path(), other = folder / "Other.acf";
	fs::copy_file(trainer, other);
	const std::string kept = cf_read_all(other);
	veh[0].Vne_kts += 11.0f;
	cs.acf_mod = 1;
	const struct {
		const char* what;
		const char* typed;
		int ok;
	} cases[] = {
	    {"the name with its ending, Cancel", "Other.acf", 0},
	    {"the name without its ending, Cancel", "Other", 0},
	    {"in other letter case, Cancel", "OTHER.acf", 0},
	    {"the name, OK", "Other", 1},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		int asked = 0, back = 0;
		script = {nullptr,
		          [&] {
			          wrk_path = folder.string() + "/";
			          std::snprintf(g_cs_input, sizeof g_cs_input, "%s", c.typed);
			          key(SYS_VK_RETURN);
		          },
		          nullptr, nullptr,
		          [&] {
			          asked = mnw.top_win == 997;
			          if (asked) click(c.ok ? 80 : mnw.win_dx - 80, 25);
		          },
		          nullptr,
		          [&] {
			          back = mnw.top_win == 999;
			          if (back) click(45, 28);  // the dialog's Cancel
		          }};
		script_frame = 0;
		APPLICATION_handlemenu(CF_MENU_SAVE_AS);
		EXPECT_TRUE(asked);
		EXPECT_EQ(mnw.top_win, 0);
		if (c.ok) {
			EXPECT_EQ(fs::path(veh[0].path).filename(), "Other.acf");
			EXPECT_EQ(cs.acf_mod, 0);
			EXPECT_NE(cf_read_all(other), kept);
		} else {
			EXPECT_TRUE(back) << "Cancel closed the dialog";
			EXPECT_EQ(cf_read_all(other), kept);
			EXPECT_EQ(std::string(veh[0].path), trainer.string());
			EXPECT_EQ(cs.acf_mod, 1);
		}
	}
	EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
}

// A Save As the disk has room for only part of: whole or not at all. Whatever does not fit (a
// paint, a paint after others that fit, the aircraft file after its paints) leaves nothing
// under the new name, one notice naming a full disk, and the editor on the old name and file,
// which stay as they were. The file-size limit is real and SIGXFSZ as the program has it.
TEST_F(CraftforgeScreen, ASaveAsWithRoomForOnlyPartOfTheCopyLeavesNothingAndKeepsTheOldName)
{
	const fs::path folder = trainer.parent_path();
	const struct {
		const char* what;
		std::vector<std::string> drop;                           // the trainer's files taken away first
		std::vector<std::pair<std::string, size_t>> add;         // files of the trainer added first
		off_t room;                                              // the largest file that fits
	} cases[] = {
	    {"room for the aircraft and the small paints, not the large one", {}, {}, 1000000},
	    {"the paints fit, a large propeller after them does not",
	     {"Trainer_paint.bmp", "Trainer_paint_LIT.bmp"}, {{"Trainer_prop.bmp", 1500000}}, 1000000},
	    {"the paints fit, the aircraft after them does not",
	     {"Trainer_paint2.bmp", "Trainer_paint2_LIT.bmp", "Trainer_prop.bmp"}, {{"Trainer_cockpit.obj", 5000}}, 100000},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		for (const std::string& d : c.drop) fs::remove(folder / d);
		for (const auto& [name, size] : c.add) std::ofstream(folder / name, std::ios::binary) << std::string(size, 'f');
		std::vector<std::pair<fs::path, std::string>> before;
		for (const auto& e : fs::directory_iterator(folder)) before.push_back({e.path(), cf_read_all(e.path())});
		const std::string old_path = veh[0].path;
		cs.acf_mod = 1;
		script = {nullptr, [&] {
			          wrk_path = folder.string() + "/";
			          std::snprintf(g_cs_input, sizeof g_cs_input, "Half.acf");
			          key(SYS_VK_RETURN);
		          }};
		script_frame = 0;
		cf_alerts.clear();
		vl_test::with_disk_full_at(c.room, [] {
			APPLICATION_handlemenu(CF_MENU_SAVE_AS);
			return 0;
		});
		size_t same = 0;
		for (const auto& [path, bytes] : before) same += fs::exists(path) && cf_read_all(path) == bytes;
		EXPECT_EQ(same, before.size()) << "a file of the trainer changed";
		for (const auto& e : fs::directory_iterator(folder))
			EXPECT_EQ(e.path().filename().string().rfind("Half", 0), std::string::npos) << e.path();
		EXPECT_EQ((size_t)std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before.size());
		EXPECT_EQ(std::string(veh[0].path), old_path);
		EXPECT_STREQ(veh[0].name, "Trainer.acf");
		EXPECT_EQ(cs.acf_mod, 1);
		ASSERT_EQ(cf_alerts.size(), 1u);
		EXPECT_EQ(cf_alerts[0].type, 16);
		bool full = false;
		for (const std::string& l : cf_alerts[0].lines) full = full || l.find("disk is full") != std::string::npos;
		EXPECT_TRUE(full) << cf_alerts[0].lines[0] << " / " << cf_alerts[0].lines[2];
	}
}

// Save As applies the open's rule on the paths of the aircraft's own files: a name whose
// paints' paths would not fit (the typed path itself fitting, up to 499 characters) is one
// notice, nothing is written or copied, and the editor stays on the trainer with its edits;
// at the longest that fits it is saved, paints along, and opens again with no notice.
TEST_F(CraftforgeScreen, SaveAsIntoALongFolderAppliesTheOpensRule)
{
	const fs::path from = trainer.parent_path();
	// The save dialog takes names of up to 30 characters. The longest path of an aircraft's
	// files is its folder's length plus what its name adds.
	const std::string name20 = std::string(16, 'q') + ".acf";
	const size_t adds = ACF_longest_derived_path(std::string(299, 'f') + "/" + name20) - 300;
	const struct { const char* what; size_t folder_length; std::string name; int saved; } cases[] = {
	    {"the typed path at 499 characters", 469, std::string(26, 'p') + ".acf", 0},
	    {"one character beyond the longest that fits", 500 - adds, name20, 0},
	    {"the longest that fits", 499 - adds, name20, 1},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(from, c.folder_length);
		const std::string folder = chain.back().string() + "/";
		ASSERT_EQ(folder.size(), c.folder_length);
		ASSERT_LE(folder.size() + c.name.size(), 499u);
		ASSERT_EQ(ACF_longest_derived_path(folder + c.name) < 500, c.saved == 1);
		veh[0].Vne_kts += 11.0f;  // an edit
		cs.acf_mod = 1;
		const float vne = veh[0].Vne_kts;
		const std::string old_path = veh[0].path;
		script = {nullptr, [&] {
			          wrk_path = folder;
			          std::snprintf(g_cs_input, sizeof g_cs_input, "%s", c.name.c_str());
			          key(SYS_VK_RETURN);
		          }};
		script_frame = 0;
		cf_alerts.clear();
		APPLICATION_handlemenu(CF_MENU_SAVE_AS);
		const fs::path made = folder + c.name;
		if (!c.saved) {
			ASSERT_EQ(cf_alerts.size(), 1u) << (cf_alerts.empty() ? veh[0].path : cf_alerts.back().lines[0]);
			EXPECT_EQ(cf_alerts[0].type, 16);
			EXPECT_EQ(cf_alerts[0].lines[0], ACF_ALERT_UNSAVED);
			EXPECT_NE(cf_alerts[0].lines[2].find("499 is the most that fits"), std::string::npos) << cf_alerts[0].lines[2];
			EXPECT_TRUE(fs::is_empty(chain.back())) << "written or copied into the long folder";
			EXPECT_EQ(std::string(veh[0].path), old_path);
			EXPECT_STREQ(veh[0].name, "Trainer.acf");
			EXPECT_EQ(cs.acf_mod, 1);
			EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		} else {
			EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
			ASSERT_TRUE(fs::exists(made));
			EXPECT_EQ(std::string(veh[0].path), made.string());
			EXPECT_EQ(cs.acf_mod, 0);
			cf_alerts.clear();
			EXPECT_EQ(read_acf(1, 0), 1);
			EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
			EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
			// Back on the trainer for the next case.
			std::snprintf(veh[0].name, 500, "Trainer.acf");
			std::snprintf(veh[0].path, 500, "%s", trainer.c_str());
			ASSERT_EQ(read_acf(1, 0), 1);
		}
		fs::remove_all(chain.front());
	}
}

// Save As stores the aircraft's path below the installation, as the shipped files have it, so
// that the copy opens from the installation moved to another folder; a file that stores the
// machine's full path of a folder that is gone opens there too.
TEST_F(CraftforgeScreen, SaveAsStoresThePathBelowTheInstallationAndTheCopyOpensWhenMoved)
{
	const fs::path folder = trainer.parent_path();
	const std::string tail = veh[0].tailnum;
	ASSERT_FALSE(tail.empty());
	script = {nullptr, [&] {
		          wrk_path = folder.string() + "/";
		          std::snprintf(g_cs_input, sizeof g_cs_input, "Moved.acf");
		          key(SYS_VK_RETURN);
	          }};
	script_frame = 0;
	APPLICATION_handlemenu(CF_MENU_SAVE_AS);
	const fs::path copy = folder / "Moved.acf";
	ASSERT_TRUE(fs::exists(copy));
	const size_t header = 5, at = header + offsetof(veh_struct, path);
	std::string bytes = cf_read_all(copy);
	ASSERT_GE(bytes.size(), at + 500);
	EXPECT_EQ(std::string(bytes.c_str() + at), "Aircraft:Trainer:Moved.acf");
	EXPECT_EQ(std::string(veh[0].path), copy.string());  // the open aircraft keeps where it lies
	// A second copy as an older Craftforge wrote it: the full path of this machine's folder.
	std::memset(&bytes[at], 0, 500);
	std::memcpy(&bytes[at], copy.c_str(), copy.string().size());
	std::ofstream(folder / "Absolute.acf", std::ios::binary) << bytes;

	const fs::path moved = dir.string() + "_moved";
	fs::remove_all(moved);
	fs::rename(dir, moved);
	HL_set_paths(moved.string() + "/");
	for (const char* name : {"Moved.acf", "Absolute.acf"}) {
		SCOPED_TRACE(name);
		const fs::path p = moved / "Aircraft" / "Trainer" / name;
		std::snprintf(veh[0].name, 500, "%s", name);
		std::snprintf(veh[0].path, 500, "%s", p.c_str());
		cf_alerts.clear();
		EXPECT_EQ(read_acf(1, 0), 1);
		EXPECT_TRUE(cf_alerts.empty()) << cf_alerts[0].lines[0];
		EXPECT_EQ(std::string(veh[0].path), p.string());
		EXPECT_EQ(std::string(veh[0].tailnum), tail);
	}
	fs::rename(moved, dir);
	HL_set_paths(dir.string() + "/");
}

// Folder names' lengths for a chain below from, a 0 among them made the length that ends that
// folder's path (with its separator) at 450 characters: wherever the test's folder lies, the
// folders up to it fit the 500-character path fields and one of 100 more below it does not.
static std::vector<size_t> fitting_names(const fs::path& from, std::vector<size_t> names)
{
	size_t at = from.string().size() + 1;
	for (size_t& n : names) {
		if (n == 0) {
			EXPECT_LT(at + 1, 450u) << "the test's folder is too deep";
			n = at + 1 < 450 ? 450 - at - 1 : 1;
		}
		at += n + 1;
	}
	return names;
}

// An aircraft whose path does not fit 500 characters, opened from File > Open by the open
// window (Return on the one entry of each folder): a folder whose path does not fit is not
// entered, and a file whose own path does not fit is not taken; each is told with a notice,
// and the aircraft that was open stays open with its edits.
TEST_F(CraftforgeScreen, AnAircraftWhosePathDoesNotFitIsToldAndTheOpenOneKept)
{
	const fs::path from = trainer.parent_path();
	const struct {
		const char* what;
		std::vector<size_t> names;  // folder names' lengths (0: see fitting_names); empty: made to
		                            // a length
		size_t folder_length;       // the last folder's path length with its separator
	} cases[] = {
	    {"the folder does not fit", {200, 0, 100}, 0},
	    {"only the file does not fit", {}, 496},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(from, c.folder_length, fitting_names(from, c.names));
		const fs::path deep = chain.back() / "Ulong.acf";
		fs::copy_file(trainer, deep);
		ASSERT_GE(deep.string().size(), 500u);
		veh[0].Vne_kts += 11.0f;  // an edit, kept in the editor
		const float vne = veh[0].Vne_kts;
		const std::string path = veh[0].path;
		cf_alerts.clear();
		script.clear();
		for (size_t k = 0; k <= chain.size() + 1; k++)
			script.push_back([] {
				if (mnw.top_win == 998) key(SYS_VK_RETURN);
			});
		script.push_back([] {
			if (mnw.top_win == 998) click(45, 28);  // Cancel, when the window is still open
		});
		script_frame = 0;
		APPLICATION_handlemenu(CF_MENU_OPEN);
		EXPECT_EQ(g_done, 0);
		EXPECT_NE(mnw.top_win, 998);
		EXPECT_STREQ(veh[0].name, "Trainer.acf");
		EXPECT_EQ(std::string(veh[0].path), path);
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		ASSERT_FALSE(cf_alerts.empty());
		for (const cf_alert& a : cf_alerts) {
			EXPECT_EQ(a.type, 16) << a.lines[0];
			EXPECT_EQ(a.lines[0], "String too long!");
		}
		fs::remove_all(chain.front());
	}
}

// An aircraft whose own file's path fits but whose paints, panel pictures, instruments or
// sounds would not: one notice, nothing else looked for, and the aircraft that was open stays
// with its edits.
TEST_F(CraftforgeScreen, AnAircraftWhoseFilesPathsDoNotFitIsRefusedWithOneNotice)
{
	const fs::path from = trainer.parent_path();
	for (size_t folder_length : {490u, 440u}) {
		SCOPED_TRACE(folder_length);
		const std::vector<fs::path> chain = TEST_folder_chain(from, folder_length);
		const fs::path deep = chain.back() / "Ulong.acf";
		fs::copy_file(trainer, deep);
		ASSERT_LE(deep.string().size(), 499u);
		veh[0].Vne_kts += 11.0f;  // an edit, kept in the editor
		const float vne = veh[0].Vne_kts;
		std::snprintf(veh[0].name, 500, "%s", "Ulong.acf");
		std::snprintf(veh[0].path, 500, "%s", deep.c_str());
		cf_alerts.clear();
		EXPECT_EQ(read_acf(1, 0), 0);
		ASSERT_EQ(cf_alerts.size(), 1u) << cf_alerts.back().lines[0];
		EXPECT_EQ(cf_alerts[0].lines[0], ACF_ALERT_DERIVED);
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		fs::remove_all(chain.front());
	}
}

// Keys that type the name (small letters, digits, '.' and '-'), with the box erased first.
static void type_name(const std::string& name)
{
	for (int i = 0; i < 260; i++) key(SYS_VK_BACK);
	for (char c : name) key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c == '.' ? 0xBE : c == '-' ? 0xBD : c);
}

// The alerts shown by the real alert window (the shell's), counted on their way to it.
static std::vector<std::string> shown_alerts;
static int shown_alert(int window, const std::string& l1, const std::string& l2, const std::string& l3,
                       const std::string& l4, int kind)
{
	shown_alerts.push_back(l1);
	return MACIBM_alert_window(window, l1, l2, l3, l4, kind);
}

// File > Open with the names typed into the open window, Return after each, the notices in the
// real alert window, each closed by a Return that waits in the queue as it opens. A folder
// whose path does not fit is not entered, and a file whose path does not fit is not taken:
// one notice each, after which the open window is back on the folder it listed, for another
// name (it used to close with the notice); Cancel then keeps the open aircraft and its edits.
TEST_F(CraftforgeScreen, TheOpenWindowStaysAfterTheNoticeOfAPathThatDoesNotFit)
{
	const fs::path from = dir / "Aircraft";
	const struct {
		const char* what;
		std::vector<size_t> names;  // folder names' lengths (0: see fitting_names); empty: made to
		                            // a length
		size_t folder_length;       // the last folder's path length with its separator
		int typed_file;             // the file's name is typed in the last folder
	} cases[] = {
	    {"the folder does not fit", {200, 0, 100}, 0, 0},
	    {"only the file does not fit", {}, 496, 1},
	};
	ALERT_SetTestHook(nullptr);
	ALERT_window = shown_alert;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(from, c.folder_length, fitting_names(from, c.names));
		fs::copy_file(trainer, chain.back() / "long.acf");
		ASSERT_GE((chain.back() / "long.acf").string().size(), 500u);
		veh[0].Vne_kts += 11.0f;  // an edit, kept in the editor
		const float vne = veh[0].Vne_kts;
		const std::string path = veh[0].path;
		std::vector<std::string> names;
		for (const fs::path& f : chain) names.push_back(f.filename().string());
		if (c.typed_file) names.push_back("long.acf");
		// The last name is refused: the listing stays on the folder before it.
		const fs::path listed = names.size() > 1 ? chain[names.size() - 2] : from;
		shown_alerts.clear();
		script = {nullptr};
		for (const std::string& n : names)
			script.push_back([n] {
				type_name(n);
				key(SYS_VK_RETURN);
			});
		script.push_back([] { key(SYS_VK_RETURN); });  // waits for the notice
		int open_after = 0;
		std::string listing;
		script.push_back([&] {
			open_after = mnw.top_win == 998;
			listing = wrk_path;
		});
		script.push_back([] {
			if (mnw.top_win == 998) click(45, 28);  // Cancel
		});
		script_frame = 0;
		APPLICATION_handlemenu(CF_MENU_OPEN);
		EXPECT_EQ(g_done, 0);
		ASSERT_EQ(shown_alerts.size(), 1u);
		EXPECT_EQ(shown_alerts[0], "String too long!");
		EXPECT_EQ(open_after, 1) << "the open window closed with the notice";
		EXPECT_EQ(listing, listed.string() + "/");
		EXPECT_NE(mnw.top_win, 998);
		EXPECT_STREQ(veh[0].name, "Trainer.acf");
		EXPECT_EQ(std::string(veh[0].path), path);
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		int returns_left = 0;
		SYS_Message m;
		while (SYS_PeekMessage(&m))
			if (m.msg == SYS_MSG_KEYDOWN && m.wparam == SYS_VK_RETURN) returns_left++;
		EXPECT_EQ(returns_left, 0) << "the notice closed before anyone could see it";
		fs::remove_all(chain.front());
	}
}

// Each shipped aircraft copied whole below a folder whose path leaves its own files' paths just
// room to fit, opened by File > Open (its folders' names typed, Return on the file): it opens
// with no notice, so no path Craftforge names after it is longer than the reader counted. One
// character more, and it is refused with one notice, the aircraft that was open kept.
TEST_F(CraftforgeScreen, EachShippedAircraftAtTheLongestPathThatFitsOpensAndOneLongerIsRefused)
{
	const char* const shipped[] = {"General Aviation/172SP/172SP.acf", "Reviv Azoro/B747-400/B747-400.acf",
	                               "Reviv Azoro/KC-10/KC-10.acf", "Reviv Azoro/B-52G/B-52G.acf",
	                               "Space Ships/Space Shuttle/Shuttle Orbiter.acf"};
	for (const char* s : shipped) {
		SCOPED_TRACE(s);
		const fs::path acf = fs::path(VL_INSTALL_DIR) / "Aircraft" / s;
		ASSERT_TRUE(fs::exists(acf));
		const size_t beyond = ACF_longest_derived_path(acf.string()) - (acf.parent_path().string().size() + 1);
		for (size_t longest : {499u, 500u}) {
			SCOPED_TRACE(longest);
			const std::vector<fs::path> chain = TEST_folder_chain(dir / "Aircraft", longest - beyond);
			for (const auto& e : fs::directory_iterator(acf.parent_path()))
				fs::copy_file(e.path(), chain.back() / e.path().filename());
			const fs::path copy = chain.back() / acf.filename();
			ASSERT_EQ(ACF_longest_derived_path(copy.string()), longest);
			const std::string was = veh[0].path;
			cf_alerts.clear();
			script = {nullptr};
			for (const fs::path& f : chain)
				script.push_back([n = f.filename().string()] {
					type_name(n);
					key(SYS_VK_RETURN);
				});
			script.push_back([] { key(SYS_VK_RETURN); });  // on the one aircraft listed
			script.push_back([] {
				if (mnw.top_win == 998) click(45, 28);
			});
			script_frame = 0;
			APPLICATION_handlemenu(CF_MENU_OPEN);
			for (int i = 0; i < 3; i++) pass();
			EXPECT_EQ(g_done, 0);
			EXPECT_NE(mnw.top_win, 998);
			if (longest == 499) {
				for (const cf_alert& a : cf_alerts) ADD_FAILURE() << "notice: " << a.lines[0] << " " << a.lines[1];
				EXPECT_EQ(std::string(veh[0].path), copy.string());
				EXPECT_EQ(std::string(veh[0].name), acf.filename().string());
			} else {
				ASSERT_EQ(cf_alerts.size(), 1u) << cf_alerts.back().lines[0];
				EXPECT_EQ(cf_alerts[0].lines[0], ACF_ALERT_DERIVED);
				EXPECT_EQ(std::string(veh[0].path), was);
			}
			fs::remove_all(chain.front());
		}
	}
}

// Touch Up Paint Textures on an aircraft whose paint is 512 x 512 (a copy saved under a new
// name with a smaller paint): told with a notice naming the file; the paint is not written and
// the editor keeps the aircraft with its unsaved edits.
TEST_F(CraftforgeScreen, TouchUpOfAPaintNot1024SquareIsToldAndSkipped)
{
	const fs::path paint = trainer.parent_path() / "Trainer_paint.bmp";
	std::vector<unsigned char> small(512 * 512 * 3, 90);
	fs::remove(trainer.parent_path() / "Trainer_paint.png");
	ASSERT_EQ(BMP_write_rgb(paint.string(), small.data(), 512, 512), 1);
	const std::string before = cf_read_all(paint);
	veh[0].Vne_kts += 11.0f;
	const float vne = veh[0].Vne_kts;
	cs.acf_mod = 1;
	APPLICATION_handlemenu(1518);
	pass();
	EXPECT_EQ(g_done, 0);
	EXPECT_EQ(cf_read_all(paint), before);
	EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
	EXPECT_EQ(cs.acf_mod, 1);
	EXPECT_STREQ(veh[0].name, "Trainer.acf");
	int told = 0;
	for (const cf_alert& a : cf_alerts) {
		EXPECT_EQ(a.type, 16) << a.lines[0];
		if (a.lines[0] == "Aircraft-1 texture not 1024x1024!") {
			told++;
			EXPECT_NE(a.lines[2].find("Trainer_paint.bmp"), std::string::npos) << a.lines[2];
		}
	}
	EXPECT_EQ(told, 1);
}

// The description field typed into as a user does, every key queued before the next frame (a
// slow frame rate): each key is kept in order, '-' included; End, Home and Escape type
// nothing; Return confirms the field with all typed before it and leaves the window open.
TEST_F(CraftforgeScreen, EveryKeyTypedBetweenTwoSlowFramesReachesTheDescription)
{
	open_window(600);
	std::memset(veh[0].descrip, 0, sizeof veh[0].descrip);
	int texts[8];
	const float tabs = CF_window_tabs(600, texts) ? 34.0f : 0.0f;
	const float y = mnw.win_dy - 28.0f - tabs - 30.0f - 25.0f;  // the description's row
	click(300, y + 4);
	pass();
	ASSERT_EQ(mnw.entry_field, 1);
	auto type = [](const char* text) {
		for (const char* c = text; *c; c++) {
			const int upper = *c >= 'A' && *c <= 'Z';
			const int vk = *c == ' ' ? SYS_VK_SPACE : *c == ',' ? 0xBC : upper ? *c : (*c >= 'a' && *c <= 'z') ? *c - 32 : *c;
			if (upper) SYS_InjectKey(SYS_VK_SHIFT, 1);
			key(vk);
			if (upper) SYS_InjectKey(SYS_VK_SHIFT, 0);
		}
	};
	type("Four score, and Seven");
	key(0xBD);  // '-', typed as a character
	type("Fifty");
	key(0x23);  // End
	key(0x24);  // Home
	key(SYS_VK_ESCAPE);
	type(" years");
	key(SYS_VK_RETURN);  // confirmed in the same frame: what came before it is kept
	pass();
	EXPECT_EQ(mnw.top_win, 600);
	EXPECT_EQ(mnw.entry_field, -1);
	EXPECT_STREQ(veh[0].descrip, "Four score, and Seven-Fifty years");
}

TEST_F(CraftforgeScreen, TheBatchAsksAboutUnsavedWorkFirst)
{
	cs.acf_mod = 1;
	const std::string bytes = cf_read_all(trainer);
	batch_saved = -1;
	answer_cancel();
	batch_update();
	EXPECT_EQ(batch_saved, -1);  // nothing walked
	EXPECT_EQ(cf_read_all(trainer), bytes);
	EXPECT_EQ(cs.acf_mod, 1);
}

TEST_F(CraftforgeScreen, TheBatchStoresTheGearAsReadWhileTheShownFramesMoveIt)
{
	// The trainer's fixed gear and the airliner's retractable gear, both read down.
	const fs::path jet = dir / "Aircraft" / "Jet" / "B747-400.acf";
	fs::create_directories(jet.parent_path());
	fs::copy_file(cf_shipped_trainer().parent_path().parent_path().parent_path() / "Reviv Azoro" / "B747-400" /
	                  "B747-400.acf",
	              jet);
	struct {
		fs::path file;
		float before[6];
	} planes[] = {{trainer, {}}, {jet, {}}};
	auto read = [](const fs::path& p) {
		std::snprintf(veh[0].name, 500, "%s", p.filename().string().c_str());
		std::snprintf(veh[0].path, 500, "%s", p.string().c_str());
		return read_acf(1, 0);
	};
	for (auto& p : planes) {
		ASSERT_EQ(read(p.file), 1) << p.file;
		for (int g = 0; g < 6; g++) p.before[g] = veh[0].gear_deploy[67 + g];
		EXPECT_EQ(p.before[0], 1.0f) << p.file;
	}
	cs.acf_mod = 0;
	batch_update();
	ASSERT_EQ(batch_saved, 2);
	for (const auto& p : planes) {
		ASSERT_EQ(read(p.file), 1) << p.file;
		for (int g = 0; g < 6; g++) EXPECT_EQ(veh[0].gear_deploy[67 + g], p.before[g]) << p.file << " " << 67 + g;
	}
}

TEST_F(CraftforgeScreen, ClicksMarkTheAircraftOrTheWeaponModified)
{
	const struct { int window; int acf, wpn; } cases[] = {{0, 0, 0}, {600, 1, 0}, {611, 1, 0}, {908, 0, 1}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.window);
		MACIBM_startwind(c.window, "test");
		pass();
		cs.acf_mod = cs.wpn_mod = 0;
		click(500, 700);
		pass();
		EXPECT_EQ(cs.acf_mod, c.acf);
		EXPECT_EQ(cs.wpn_mod, c.wpn);
	}
}

TEST_F(CraftforgeScreen, ATabClickEmptiesTheUndoStacks)
{
	open_window(612);
	UNDO_BeginCommand("Edit point.");
	UNDO_CompleteCommand();
	UNDO_BeginCommand("Edit point.");
	UNDO_CompleteCommand();
	UNDO_Undo();
	ASSERT_EQ(UNDO_undo_count() + UNDO_redo_count(), 2);
	click(88 * 0 + 62, mnw.win_dy - 38);  // the tab already selected
	pass();
	EXPECT_EQ(UNDO_undo_count() + UNDO_redo_count(), 0);
	UNDO_BeginCommand("Edit point.");
	UNDO_CompleteCommand();
	click(88 * 2 + 62, mnw.win_dy - 38);
	pass();
	EXPECT_EQ(cs.bodyW_tab, 2);
	EXPECT_EQ(UNDO_undo_count(), 0);
	// A new window empties them too.
	UNDO_BeginCommand("Edit point.");
	UNDO_CompleteCommand();
	open_window(613);
	EXPECT_EQ(UNDO_undo_count(), 0);
}

TEST_F(CraftforgeScreen, AStationDragIsOneUndoStepAndZAndYUndoAndRedoIt)
{
	APPLICATION_handlemenu(CF_MENU_NEW);  // round default stations
	open_window(611);
	cs.body_edit_view = 0;
	pass();
	const float x0 = 37.0f + 80.0f, yr = 237.0f;  // station 1's box
	press(x0 + 60, yr);
	pass();
	SYS_InjectMouseMove(PROG_px(x0 + 40), PROG_py(yr + 20));
	pass();
	pass();
	release(x0 + 40, yr + 20);
	pass();
	const float moved = veh[0].body_X[44][1][4];
	EXPECT_NEAR(moved, (40.0f - 2.0f) / 35.0f, 0.03f);
	EXPECT_FLOAT_EQ(veh[0].body_X[44][1][13], -moved);  // the mirror
	EXPECT_EQ(UNDO_undo_count(), 1);
	key('Z');
	pass();
	EXPECT_FLOAT_EQ(veh[0].body_X[44][1][4], 2.0f);
	key('Y');
	pass();
	EXPECT_FLOAT_EQ(veh[0].body_X[44][1][4], moved);
	// A field stepped at its maximum still records one entry, which changes nothing.
	UNDO_PurgeUndo();
	for (int p = 0; p < 18; p++) veh[0].body_Z[44][2][p] = 999.99f;
	click(37.0f + 160.0f + 7.0f + 5.0f, yr + 98.0f + 10.0f);
	pass();
	EXPECT_FLOAT_EQ(veh[0].body_Z[44][2][0], 999.99f);
	EXPECT_EQ(UNDO_undo_count(), 1);
	UNDO_Undo();
	EXPECT_FLOAT_EQ(veh[0].body_Z[44][2][0], 999.99f);
}

TEST_F(CraftforgeScreen, AClickThatMovesNothingInTheOutlineViewsLeavesNoEntry)
{
	APPLICATION_handlemenu(CF_MENU_NEW);
	open_window(611);
	cs.body_edit_view = 1;
	pass();
	// Station 0, point 0 in the side strip: Z 0 at the left edge, Y 2 at the top.
	const float scale = std::fmin(984.0f / 19.0f, 94.0f / 2.0f);
	const float x = 20.0f, y = 346.0f + 2.0f * scale;
	const auto before = std::make_unique<veh_struct>(veh[0]);
	press(x, y);
	pass();
	release(x, y);
	pass();
	EXPECT_EQ(UNDO_undo_count(), 0);
	EXPECT_EQ(std::memcmp(veh[0].body_Y[44], before->body_Y[44], sizeof before->body_Y[44]), 0);
	// A drag in the top strip does leave one.
	const float yt = 553.0f + 0.0f * scale;
	press(20.0f + 5.0f * scale, yt + 2.0f * scale);
	pass();
	SYS_InjectMouseMove(PROG_px(20.0f + 5.0f * scale), PROG_py(yt + 1.0f * scale));
	pass();
	release(20.0f + 5.0f * scale, yt + 1.0f * scale);
	pass();
	EXPECT_EQ(UNDO_undo_count(), 1);
}

TEST_F(CraftforgeScreen, AltAndCapsLockFollowTheKeys)
{
	SYS_InjectKey(SYS_VK_MENU, 1);
	pass();
	EXPECT_EQ(SYS_AltDown(), 1);
	SYS_InjectKey(SYS_VK_MENU, 0);
	pass();
	EXPECT_EQ(SYS_AltDown(), 0);
	const int caps = SYS_CapsLockOn();
	key(SYS_VK_CAPITAL);
	pass();
	EXPECT_EQ(SYS_CapsLockOn(), caps ? 0 : 1);
	key(SYS_VK_CAPITAL);
	pass();
	EXPECT_EQ(SYS_CapsLockOn(), caps);
}

TEST_F(CraftforgeScreen, TheAircraftViewMatchesItsReviewedReference)
{
	flt[0].the = 0.0f;
	flt[0].psi = 250.0f;
	flt[0].phi = -30.0f;
	flt[0].dob_x = flt[0].dob_y = 0.0;
	flt[0].dob_z = -10.0;
	ren.zoom_act = 1.0f;
	SYS_InjectMouseMove(5, 400);
	for (int i = 0; i < 3; i++) pass();
	maybe_screenshot("aircraft_view");
	rgb_picture got;
	got.w = 1024, got.h = 768;
	got.rgb = frame_pixels();
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/craftforge/aircraft_view.png", half_size(got));
}

// The body windows' three tabs, one with a tracing picture, for review (VL_CF_SHOT).
TEST_F(CraftforgeScreen, BodyWindowsDrawTheirThreeTabs)
{
	for (int w : {611, 612, 613, 614}) {
		open_window(w);
		for (int view = 0; view < 3; view++) {
			cs.body_edit_view = view;
			if (w == 611 && view == 1) {
				// Pictures are chosen inside the installation folder.
				fs::copy_file(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "earth1.png", dir / "trace.png",
				              fs::copy_options::overwrite_existing);
				cs.has_t_pln_fuse_top = CF_load_picture(496, (dir / "trace.png").string());
				EXPECT_EQ(cs.has_t_pln_fuse_top, 1);
			}
			pass();
			pass();
			maybe_screenshot("body_" + std::to_string(w) + "_" + std::to_string(view));
		}
		cs.has_t_pln_fuse_top = 0;
	}
	EXPECT_TRUE(cf_alerts.empty()) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0] + " " + cf_alerts[0].lines[1]);
	// An unusable picture: a notice, the flag stays 0.
	std::ofstream(dir / "bad.png", std::ios::binary) << "not a picture";
	EXPECT_EQ(CF_load_picture(496, (dir / "bad.png").string()), 0);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_EQ(cf_alerts.back().type, 16);
}

// ---------------------------------------------------------------- parameter windows

// A window shows a field when it pulls the field's stray value into its range.
TEST_F(CraftforgeScreen, GeneralWindowShowsEngineAndGearSpeedsOnlyWhereTheyApply)
{
	const struct { int points, retract; bool vmca, vle; } cases[] = {
	    {0, 0, false, false}, {1, 1, false, true}, {2, 0, true, false}};
	open_window(600);
	for (auto& c : cases) {
		SCOPED_TRACE(c.points);
		veh[0].num_thrustpoints = c.points;
		veh[0].num_engines = c.points;
		veh[0].gear_retract = c.retract;
		veh[0].Vmca_kts = veh[0].Vyse_kts = veh[0].Vle_kts = 5000.0f;
		pass();
		EXPECT_EQ(veh[0].Vmca_kts, c.vmca ? 999.0f : 5000.0f);
		EXPECT_EQ(veh[0].Vyse_kts, c.vmca ? 999.0f : 5000.0f);
		EXPECT_EQ(veh[0].Vle_kts, c.vle ? 999.0f : 5000.0f);
	}
}

TEST_F(CraftforgeScreen, TheTwoWarningSchemesExcludeEachOther)
{
	open_window(600);
	const struct { int w1, w2; float x; int want1, want2; } cases[] = {
	    {1, 0, 420, 0, 1},  // turning the second on clears the first
	    {1, 1, 420, 0, 0},  // clicking an on box clears the other too
	    {0, 1, 220, 1, 0},
	};
	for (auto& c : cases) {
		veh[0].warn1_EQ = c.w1;
		veh[0].warn2_EQ = c.w2;
		click(c.x, 79);
		pass();
		EXPECT_EQ(veh[0].warn1_EQ, c.want1);
		EXPECT_EQ(veh[0].warn2_EQ, c.want2);
	}
}

TEST_F(CraftforgeScreen, LimitRowsHoldOnlyShownValuesAndLeaveTheUneditedRows)
{
	veh_struct& v = veh[0];
	for (int i = 0; i < 50; i++) {
		v.cus_rnd_use[i] = v.cus_dig_use[i] = i == 5;
		v.cus_rnd_lo_val[i] = v.cus_rnd_hi_val[i] = 123456.0f;
		v.cus_dig_dig[i] = 40;
	}
	open_window(601);
	for (int tab : {0, 1}) {
		cs.limsW_tab = tab;
		pass();
	}
	EXPECT_EQ(v.cus_rnd_lo_val[5], 999.0f);  // row 5 has three digits
	EXPECT_EQ(v.cus_rnd_hi_val[5], 999.0f);
	EXPECT_EQ(v.cus_dig_dig[5], 6);
	for (int i : {0, 4, 6, 25, 26, 49}) {
		SCOPED_TRACE(i);
		EXPECT_EQ(v.cus_rnd_lo_val[i], 123456.0f);
		EXPECT_EQ(v.cus_dig_dig[i], 40);
	}
	ASSERT_EQ(write_acf(0), 1);
	ASSERT_EQ(read_acf(1, 0), 1);
	EXPECT_EQ(veh[0].cus_rnd_lo_val[4], 123456.0f);
	EXPECT_EQ(veh[0].cus_rnd_lo_val[49], 123456.0f);
}

TEST_F(CraftforgeScreen, EngineColumnsFollowTheirPoints)
{
	veh_struct& v = veh[0];
	v.num_engines = 1;
	v.num_thrustpoints = 2;
	v.engn_type[0] = 4;  // a jet: no propeller
	v.prop_type[0] = 0;
	v.SFC[0] = v.SFC[1] = 1e6f;
	v.des_kts_acf[1] = 500.0f;
	v.des_kts_prp[1] = 100.0f;
	v.prop_dir[1] = 0.0f;
	v.Croot[1] = 10.0f;   // 120 inches, above the field
	v.Ctip[1] = 0.3f;     // untouched: kept exactly
	v.SFC[2] = 1e6f;      // no column beyond the thrust points
	cs.engnW_tab = 1;
	open_window(604);
	pass();
	EXPECT_EQ(v.prop_type[0], 8);
	EXPECT_FLOAT_EQ(v.SFC[0], 99.999f);
	EXPECT_EQ(v.SFC[1], 1e6f);  // a propeller driven through the others has no fuel use
	EXPECT_EQ(v.SFC[2], 1e6f);
	EXPECT_FLOAT_EQ(v.des_kts_prp[1], 550.0f);
	EXPECT_EQ(v.prop_dir[1], 1.0f);
	EXPECT_FLOAT_EQ(v.Croot[1], 8.325f);
	EXPECT_EQ(v.Ctip[1], 0.3f);
	v.des_kts_acf[1] = 100.0f;
	v.des_kts_prp[1] = 0.0f;
	v.prop_dir[1] = -0.5f;
	pass();
	EXPECT_EQ(v.des_kts_prp[1], 400.0f);
	EXPECT_EQ(v.prop_dir[1], -1.0f);
	// No thrust points: only the counts.
	v.num_thrustpoints = 0;
	v.num_engines = 0;
	v.des_kts_prp[0] = 0.0f;
	pass();
	EXPECT_EQ(v.des_kts_prp[0], 0.0f);
}

TEST_F(CraftforgeScreen, WingElementsShowWithThePartAndExcludeAileronsFromFlaps)
{
	veh_struct& v = veh[0];
	cs.wingW_tab = 0;  // part 9
	open_window(607);
	v.semilen_SEG[9] = 0.05f;
	pass();  // the part goes at the end of this frame
	v.els[9] = 50;
	pass();
	EXPECT_EQ(v.els[9], 50);  // no table
	v.semilen_SEG[9] = 0.06f;
	pass();
	pass();
	EXPECT_EQ(v.els[9], 10);
	v.els[9] = 2;
	v.flap[9][5] = 1;
	v.incidence[9][5] = 4.0f;
	const struct { int ail1, ail2, flap, row; int want_ail1, want_ail2, want_flap; } cases[] = {
	    {1, 1, 0, 7, 0, 0, 1},  // flap clears both ailerons
	    {0, 0, 1, 1, 0, 1, 0},  // aileron 2 clears the flap
	    {0, 0, 1, 0, 1, 0, 0},
	};
	for (auto& c : cases) {
		v.ail1[9][0] = c.ail1, v.ail2[9][0] = c.ail2, v.flap[9][0] = c.flap;
		click(123, 385 - 70 - 20 * c.row + 4);  // the check boxes of column 0
		pass();
		EXPECT_EQ(v.ail1[9][0], c.want_ail1);
		EXPECT_EQ(v.ail2[9][0], c.want_ail2);
		EXPECT_EQ(v.flap[9][0], c.want_flap);
	}
	EXPECT_EQ(v.flap[9][5], 1);  // hidden elements keep their flags
	EXPECT_EQ(v.incidence[9][5], 4.0f);
}

TEST_F(CraftforgeScreen, PylonsShowTheirOffsetFromEngineZero)
{
	veh_struct& v = veh[0];
	cs.pylnW_tab = 0;
	v.part_eq[28] = 0;
	v.Zarm[0] = 1500.0f;
	v.Zarm[28] = 2000.0f;  // 500 from engine 0: within the field, beyond it as a position
	open_window(609);
	pass();
	EXPECT_EQ(v.Zarm[28], 2000.0f);
	v.Zarm[28] = 3000.0f;
	pass();
	EXPECT_FLOAT_EQ(v.Zarm[28], 1500.0f + 999.99f);
}

TEST_F(CraftforgeScreen, ASecondGeometryValueShowsOnlyAfterItsBoxIsTurnedOn)
{
	veh_struct& v = veh[0];
	cs.foilW_tab = 1;  // row 0 is part 9
	ASSERT_NE(v.part_eq[9], 0);
	v.varsweep[9] = 1;
	v.sweep2[9] = 500.0f;
	open_window(900);
	pass();
	EXPECT_EQ(v.sweep2[9], 500.0f);
	const float y = mnw.win_dy - 28 - 34 - 66 + 10 + 4;
	click(800, y);  // off
	pass();
	click(800, y);  // on again
	pass();
	pass();
	EXPECT_EQ(v.varsweep[9], 1);
	EXPECT_EQ(v.sweep2[9], 90.0f);
}

TEST_F(CraftforgeScreen, AChosenAirfoilIsStoredOnlyWhereItCanBeFoundAgain)
{
	veh_struct& v = veh[0];
	const std::string foil = "general aviation 12 percent.afl";
	// The aircraft's own "airfoils" folder, where the reader looks first.
	fs::create_directories(trainer.parent_path() / "airfoils");
	fs::copy_file(dir / "Airfoils" / foil, trainer.parent_path() / "airfoils" / "own.afl");
	fs::copy_file(dir / "Airfoils" / foil, trainer.parent_path() / "loose.afl");
	const std::string acf_dir = trainer.parent_path().string() + "/";
	const struct { std::string name, path; int stored; } cases[] = {
	    {std::string(40, 'a'), afl_path + std::string(40, 'a'), 0},
	    {foil, "/nowhere/" + foil, 0},
	    {"loose.afl", acf_dir + "loose.afl", 0},  // beside the aircraft, not in its airfoils
	    {"own.afl", acf_dir + "airfoils/own.afl", 1},
	    {foil, afl_path + foil, 1},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.path);
		std::snprintf(v.Tafl0[9], 40, "old.afl");
		std::memset(v.afl[9].cl[1][0], 0, sizeof v.afl[9].cl[1][0]);
		cf_alerts.clear();
		EXPECT_EQ(CF_choose_foil(v.Tafl0[9], c.name, c.path, 9, 1), c.stored);
		EXPECT_EQ(cf_alerts.empty(), c.stored == 1);
		EXPECT_STREQ(v.Tafl0[9], c.stored ? c.name.c_str() : "old.afl");
		// The tip's first table is read at once.
		float most = 0.0f;
		for (float cl : v.afl[9].cl[1][0]) most = std::fmax(most, cl);
		EXPECT_EQ(most > 0.5f, c.stored == 1);
	}
	// A corrupt airfoil (negative drag) is told with the reader's notice and not stored: the
	// aircraft's reader would refuse the aircraft after the next save.
	auto rec = std::make_unique<airfoil_struct>();
	ASSERT_GT(IO_afl(0, rec.get(), 0, 0, (dir / "Airfoils" / foil).string()), 0);
	for (float& cd : rec->cd[0][0]) cd = -0.5f;
	ASSERT_TRUE(AFLF_write_as_is((dir / "Airfoils" / "bad.afl").string(), *rec, 0, 0));
	std::snprintf(v.Tafl0[9], 40, "old.afl");
	cf_alerts.clear();
	EXPECT_EQ(CF_choose_foil(v.Tafl0[9], "bad.afl", afl_path + "bad.afl", 9, 1), 0);
	EXPECT_STREQ(v.Tafl0[9], "old.afl");
	bool told = false;
	for (const auto& a : cf_alerts)
		for (const auto& l : a.lines) told |= l.find("It is corrupt!") != std::string::npos;
	EXPECT_TRUE(told);
}

TEST_F(CraftforgeScreen, FlapPresetsScaleWithTheMeanChord)
{
	veh_struct& v = veh[0];
	const struct { int kind; float root, tip, f; } cases[] = {
	    {4, 0.35f, 0.35f, 1.0f}, {4, 0.1f, 0.25f, 0.5f}, {4, 0.5f, 0.5f, 1.0f},
	    {0, 0.35f, 0.35f, 1.0f}, {4, 0.0f, 0.0f, 0.0f}};
	const float kinds[5][3] = {{0.83f, 0.14f, -0.25f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1.9f, 0.14f, -0.5f}};
	for (auto& c : cases) {
		v.flap_type = c.kind, v.flap_cratR = c.root, v.flap_cratT = c.tip;
		CF_flap_presets();
		EXPECT_NEAR(v.flap_cl, c.f * kinds[c.kind][0], 1e-5);
		EXPECT_NEAR(v.flap_cd, c.f * kinds[c.kind][1], 1e-5);
		EXPECT_NEAR(v.flap_cm, c.f * kinds[c.kind][2], 1e-5);
	}
}

TEST_F(CraftforgeScreen, FlapDetentsAndTheBlownFlapSpeed)
{
	veh_struct& v = veh[0];
	open_window(616);
	v.flap_detents = 3;
	const float dn[5] = {-50, -40, 10, 10.5f, 95};
	std::memcpy(v.flap_dn, dn, sizeof dn);
	v.blown_flap_add_speed = 777.0f;
	v.blown_flap_throt_red = 0.5f;
	v.blow_all_controls = 0;
	pass();
	EXPECT_EQ(v.flap_dn[0], -30.0f);
	EXPECT_EQ(v.flap_dn[1], -29.0f);
	EXPECT_EQ(v.flap_dn[2], 10.0f);
	EXPECT_EQ(v.flap_dn[3], 11.0f);
	EXPECT_EQ(v.flap_dn[4], 95.0f);  // beyond the detents: kept
	// The formula by hand over the trainer's flap elements.
	float span = 0;
	for (int p = 8; p <= 27; p++)
		if (v.part_eq[p])
			for (int e = 0; e < v.els[p]; e++)
				if (v.flap[p][e]) span += v.semilen_SEG[p] / v.els[p] * con.fttomtrs;
	ASSERT_GT(span, 0.0f);
	const float want = std::sqrt(v.thrust_max * con.lbstontn * v.num_engines * 0.5f / (1.225f * 0.05f * span * span)) *
	                   con.msctokts;
	EXPECT_NEAR(v.blown_flap_add_speed, std::fmin(want, 999.0f), 0.01f);
	const float flaps_only = v.blown_flap_add_speed;
	v.thrust_max = 100.0f;
	v.num_engines = 1;
	pass();
	const float low_thrust = v.blown_flap_add_speed;
	v.blow_all_controls = 1;
	pass();
	EXPECT_LT(v.blown_flap_add_speed, low_thrust);
	(void)flaps_only;
	// No blown element: 0, never infinity.
	v.blow_all_controls = 0;
	for (int p = 8; p <= 27; p++)
		for (int e = 0; e < 10; e++) v.flap[p][e] = 0;
	pass();
	EXPECT_EQ(v.blown_flap_add_speed, 0.0f);
	v.flap_detents = 1;
	v.flap_dn[2] = 3.0f;
	pass();
	EXPECT_EQ(v.flap_dn[2], 3.0f);
}

// Every window and tab on the shipped trainer keeps its stored values (VL_CF_SHOT: for review).
TEST_F(CraftforgeScreen, TheTrainerKeepsItsValuesInEveryWindow)
{
	const veh_struct before = veh[0];
	const struct { int window; int* tab; int tabs; } wins[] = {
	    {600, nullptr, 1}, {601, &cs.limsW_tab, 2}, {604, &cs.engnW_tab, 3}, {605, nullptr, 1},
	    {607, &cs.wingW_tab, 7}, {608, &cs.addiW_tab, 8}, {609, &cs.pylnW_tab, 2},
	    {900, &cs.foilW_tab, 3}, {616, nullptr, 1}, {902, nullptr, 1}, {905, &cs.astbW_tab, 2},
	    {620, nullptr, 1}, {903, nullptr, 1}, {618, &cs.gearW_tab, 2}, {907, &cs.wdefW_tab, 2},
	    {908, &cs.wbldW_tab, 4}};
	for (auto& w : wins)
		for (int t = 0; t < w.tabs; t++) {
			if (w.tab) *w.tab = t;
			open_window(w.window);
			pass();
			const std::string name = "window_" + std::to_string(w.window) + "_" + std::to_string(t);
			maybe_screenshot(name);
		}
	EXPECT_TRUE(cf_alerts.empty()) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0]);
	const veh_struct& after = veh[0];
	EXPECT_EQ(after.Vne_kts, before.Vne_kts);
	EXPECT_EQ(0, std::memcmp(after.cus_rnd_lo_val, before.cus_rnd_lo_val, sizeof before.cus_rnd_lo_val));
	EXPECT_EQ(0, std::memcmp(after.SFC, before.SFC, sizeof before.SFC));
	EXPECT_EQ(0, std::memcmp(after.Croot, before.Croot, sizeof before.Croot));
	EXPECT_EQ(0, std::memcmp(after.incidence, before.incidence, sizeof before.incidence));
	EXPECT_EQ(0, std::memcmp(after.flap_dn, before.flap_dn, sizeof before.flap_dn));
	EXPECT_EQ(after.flap_cl, before.flap_cl);
	EXPECT_EQ(after.des_kts_prp[0], before.des_kts_prp[0]);
}

// A choice made in the pop-up list of the field at (x, y), as the menu hands it over.
static void choose(float x, float y, int item)
{
	select_popup_code = (int)(x + 1024.0f * y);
	popup_menu_select = item;
	pass();
	active_popup_code = select_popup_code = popup_menu_select = 0;
}

TEST_F(CraftforgeScreen, ListChoicesSetTheirDerivedValues)
{
	veh_struct& v = veh[0];
	// A piston engine becomes a jet: its fuel use, then no propeller in the next frame.
	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	v.prop_type[0] = 1;
	cs.engnW_tab = 1;
	open_window(604);
	const struct { int type; float sfc; } engines[] = {{4, 0.85f}, {5, 0.55f}, {1, 0.40f}, {5, 0.55f}};
	for (auto& e : engines) {
		v.SFC[0] = 2.0f;
		choose(150, mnw.win_dy - 28 - 34 - 52, e.type);
		EXPECT_EQ(v.engn_type[0], e.type);
		EXPECT_FLOAT_EQ(v.SFC[0], e.sfc);
	}
	pass();
	EXPECT_EQ(v.prop_type[0], 8);
	// The flap kind sets the coefficients from the chords; an edit lasts until the next change.
	open_window(616);
	v.flap_type = 0;
	v.flap_cratR = v.flap_cratT = 0.35f;
	v.flap_cl = 9.0f;
	pass();
	EXPECT_EQ(v.flap_cl, 9.0f);
	choose(700, mnw.win_dy - 28 - 30, 4);
	EXPECT_FLOAT_EQ(v.flap_cl, 1.9f);
	EXPECT_FLOAT_EQ(v.flap_cd, 0.14f);
	EXPECT_FLOAT_EQ(v.flap_cm, -0.5f);
	// A cockpit kind change reloads the panel picture, from the stock ones.
	fs::copy(fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "cockpit", dir / "Resources" / "bitmaps" / "cockpit",
	         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
	open_window(600);
	ren.tex_dx_vis[499] = 0.0f;
	choose(930, 122, (v.cockpit_type + 1) % 8);
	EXPECT_GT(ren.tex_dx_vis[499], 0.0f);
}

// The windows and tabs of the parameter screens, each drawn for one frame.
struct cf_window {
	int window;
	int* tab;
	int tabs;
};
static const cf_window param_windows[] = {
    {600, nullptr, 1}, {601, &cs.limsW_tab, 2}, {604, &cs.engnW_tab, 3}, {605, nullptr, 1},
    {607, &cs.wingW_tab, 7}, {608, &cs.addiW_tab, 8}, {609, &cs.pylnW_tab, 2},
    {900, &cs.foilW_tab, 3}, {616, nullptr, 1}, {902, nullptr, 1}, {905, &cs.astbW_tab, 2},
    {620, nullptr, 1}, {903, nullptr, 1}, {618, &cs.gearW_tab, 2}, {907, &cs.wdefW_tab, 2},
    {908, &cs.wbldW_tab, 3}};

// Each window and tab of the parameter screens on the shipped trainer against its reviewed
// reference (VL_WRITE_REFERENCES=1 rewrites them, to be looked at before committing).
TEST_F(CraftforgeScreen, ParameterWindowsMatchTheirReviewedReferences)
{
	// The plan view of the wing windows follows the view angles and zoom.
	flt[0].the = 0.0f;
	flt[0].psi = 250.0f;
	flt[0].phi = -30.0f;
	flt[0].dob_x = flt[0].dob_y = 0.0;
	flt[0].dob_z = -10.0;
	ren.zoom_act = 1.0f;
	// A five-digit dial row with its halving field in each box, and a digital readout row.
	for (int i : {2, 23}) veh[0].cus_rnd_use[i] = veh[0].cus_non_lin[i] = 1;
	veh[0].cus_dig_use[13] = 1;
	// A door with its outline.
	veh[0].gear_door_typ[1] = 1;
	const float corners[4][2] = {{-1, -0.5f}, {-1, -3}, {1, -3}, {1, -0.5f}};
	for (int c = 0; c < 4; c++) veh[0].gear_door_geo[1][c][2] = corners[c][0], veh[0].gear_door_geo[1][c][1] = corners[c][1];
	// A named station moving with an aileron, and a missile in the builder.
	std::snprintf(veh[0].wpn_name[1], 500, "tank.wpn");
	veh[0].wpn_att_con[1] = 3;
	veh[0].wpn_att_prt[1] = 2;
	std::snprintf(cs.weapn_name, 500, "missile.wpn");
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = 19;
	// The builder's last tab is the body editor on the weapon, pictured with the parameter tabs.
	std::vector<cf_window> windows(std::begin(param_windows), std::end(param_windows));
	windows.push_back({908, &cs.wbldW_tab, 4});
	for (auto& w : windows)
		for (int t = w.window == 908 && w.tabs == 4 ? 3 : 0; t < w.tabs; t++) {
			SCOPED_TRACE(w.window * 10 + t);
			if (w.tab) *w.tab = t;
			open_window(w.window);
			pass();
			rgb_picture got;
			got.w = 1024, got.h = 768;
			got.rgb = frame_pixels();
			// VL_KEEP_PICTURES names a folder for the windows at full size, to be looked at 1:1.
			if (const char* keep = getenv("VL_KEEP_PICTURES"))
				write_png(std::string(keep) + "/window_" + std::to_string(w.window) + "_" + std::to_string(t) + ".png", got);
			REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/craftforge/window_" +
			                       std::to_string(w.window) + "_" + std::to_string(t) + ".png",
			                   half_size(got));
		}
	EXPECT_TRUE(cf_alerts.empty()) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0]);
}

// Each stored field that differs between two records, by name.
static std::vector<std::string> differing_fields(const veh_struct& a, const veh_struct& b)
{
	std::vector<std::string> out;
#define CF_CMP(name, off, kind, dims) \
	if (std::memcmp(&a.name, &b.name, sizeof a.name)) out.push_back(#name);
	VEH_STORED_FIELDS(CF_CMP)
#undef CF_CMP
	return out;
}

// Every shipped aircraft, shown in every window, ends as it does with no window open: the
// windows change nothing of what a designer stored, only what the recomputation derives.
TEST_F(CraftforgeScreen, ShippedAircraftKeepTheirValuesInEveryWindow)
{
	int frames = 0;
	for (auto& w : param_windows) frames += w.tabs;
	int checked = 0;
	for (const auto& e : fs::recursive_directory_iterator(fs::path(VL_INSTALL_DIR) / "Aircraft")) {
		if (e.path().extension() != ".acf") continue;
		SCOPED_TRACE(e.path().string());
		// A copy inside the test's installation folder, where the program reads aircraft.
		const fs::path copy = dir / "Aircraft" / ("shipped" + std::to_string(checked)) / e.path().filename();
		fs::create_directories(copy.parent_path());
		fs::copy_file(e.path(), copy, fs::copy_options::overwrite_existing);
		auto run = [&](bool windows) {
			std::snprintf(veh[0].path, 500, "%s", copy.c_str());
			cf_alerts.clear();
			EXPECT_EQ(read_acf(1, 0), 1) << (cf_alerts.empty() ? "" : cf_alerts[0].lines[0] + " " + cf_alerts[0].lines[1]);
			for (auto& w : param_windows)
				for (int t = 0; t < w.tabs; t++) {
					if (w.tab) *w.tab = t;
					mnw.top_win = windows ? w.window : 0;
					pass();
				}
			return std::make_unique<veh_struct>(veh[0]);
		};
		// Values the recomputation settles over frames may differ between two plain runs: only
		// fields that agree there are compared.
		const auto plain = run(false);
		const auto shown = run(true);
		const auto again = run(false);
		std::vector<std::string> unsettled = differing_fields(*plain, *again);
		// The gear's drawn state follows the drawing, not these windows (none edits the gear).
		for (const char* gear : {"gear_lonN", "gear_latN", "gear_ynodef", "gear_deploy"}) unsettled.push_back(gear);
		std::string names;
		for (const auto& n : differing_fields(*again, *shown))
			if (std::find(unsettled.begin(), unsettled.end(), n) == unsettled.end()) names += n + " ";
		EXPECT_EQ(names, "");
		checked++;
	}
	EXPECT_GE(checked, 1);
	EXPECT_GT(frames, 0);
}

// An aircraft whose values lie outside every field, opened in each window and saved, reads back
// with each value at its field's limit.
TEST_F(CraftforgeScreen, StrayValuesAreSavedAtTheirFieldLimits)
{
	veh_struct& v = veh[0];
	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	v.gear_retract = 1;
	const struct { float* f; float set, want; } floats[] = {
	    {&v.Vne_kts, 5000, 999},          {&v.Mmo, 500, 99.99f},           {&v.Gneg, -5, 0},
	    {&v.Vs_kts, NAN, 0},              {&v.pe_xyz[2], 1e5f, 999.9f},    {&v.HUD_ctr_y[4], 5000, 999},
	    {&v.stall_warn_aoa, -500, -99.9f},      {&v.trans_loss, 5, 0.99f},
	    {&v.des_rpm_prp[0], 1, 100},      {&v.exhaust_rat, 0.001f, 0.01f},      {&v.max_press_diff, 1e5f, 99.99f},
	    {&v.sweep1[9], 120, 90},          {&v.dihed1[9], -500, -180},      {&v.hstb_trim_up, 100, 90},
	    {&v.takeoff_trim, -5, -1},        {&v.flap_cratR, 2, 0.5f},        
	    {&v.starter_rat, 50, 9.99f},      {&v.rock_max_sl, 1e9f, 9999999.9f},
	    {&v.vect_rate, 500, 99},          {&v.delta3, -5, 0},              {&v.puff_LMN[1], 1e9f, 9999999},
	    {&v.AShi_G_k, 9e5f, 9.9999f},     {&v.ASlo_max_phidot, -3, 0},     {&v.ott_the_deg_per_kt, 50, 9.99f},
	    {&v.ott_phi_sec_to_tune, 0, 1},  {&v.m_empty, 0, 0.1f},           {&v.cgY, 1e5f, 999.99f},
	    {&v.jato_sfc, 500, 99.99f},       {&v.spo2_vmax, 20000, 9999},     {&v.chute_area, -4, 0}};
	const struct { int* i; int set, want; } ints[] = {{&v.lan_lite_steers, 9, 1}, {&v.cockpit_type, 20, 7},
	                                                 {&v.flap_type, 9, 5},       {&v.flap_detents, 12, 7},
	                                                 {&v.els[9], 0, 2},          {&v.con_smooth, -3, 0}};
	for (auto& c : floats) *c.f = c.set;
	for (auto& c : ints) *c.i = c.set;
	v.custom_autopilot = 1;
	for (auto& w : param_windows)
		for (int t = 0; t < w.tabs; t++) {
			if (w.tab) *w.tab = t;
			open_window(w.window);
		}
	ASSERT_EQ(write_acf(0), 1);
	ASSERT_EQ(read_acf(1, 0), 1);
	for (auto& c : floats) EXPECT_NEAR(*c.f, c.want, 1e-3f * std::fmax(1.0f, std::fabs(c.want))) << c.set;
	for (auto& c : ints) EXPECT_EQ(*c.i, c.want) << c.set;
}

// ---------------------------------------------------------------- vectoring and stability

// The upper arrow of digit k of a number field whose digits start at x.
static void step_up(float x, float y, int k) { click(x + 10.0f * k + 5.0f, y + 15.0f); }

TEST_F(CraftforgeScreen, CyclicDeflectionAndDiscTiltExcludeEachOther)
{
	veh_struct& v = veh[0];
	open_window(902);
	// The field stepped (by its tenths digit) and which pair it clears.
	const struct { float x, y; float* stepped; bool clears_discs; } cases[] = {
	    {170, 465, &v.cyclic_def_elev, true}, {170, 425, &v.cyclic_def_ailn, true},
	    {170, 375, &v.disc_tilt_elev, false}, {230, 375, &v.disc_tilt_ailn, false}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.y * 1000 + c.x);
		v.cyclic_def_elev = v.cyclic_def_ailn = 3.0f;
		v.disc_tilt_elev = v.disc_tilt_ailn = 2.0f;
		const float was = *c.stepped;
		step_up(c.x, c.y, 2);
		pass();
		EXPECT_FLOAT_EQ(*c.stepped, was + 0.1f);
		if (c.clears_discs) {
			EXPECT_EQ(v.disc_tilt_elev, 0.0f);
			EXPECT_EQ(v.disc_tilt_ailn, 0.0f);
			EXPECT_NE(v.cyclic_def_elev, 0.0f);
			EXPECT_NE(v.cyclic_def_ailn, 0.0f);
		} else {
			EXPECT_EQ(v.cyclic_def_elev, 0.0f);
			EXPECT_EQ(v.cyclic_def_ailn, 0.0f);
			EXPECT_NE(v.disc_tilt_elev, 0.0f);
			EXPECT_NE(v.disc_tilt_ailn, 0.0f);
		}
	}
}

// A low-speed band raised to its high-speed band drags that one a knot above it in the same
// frame; one raised short of it leaves it.
TEST_F(CraftforgeScreen, HighSpeedBandsStayAKnotAboveTheLowSpeedOnes)
{
	veh_struct& v = veh[0];
	cs.astbW_tab = 0;
	v.lo_speed_is_position = 0;
	open_window(905);
	const float t = mnw.win_dy - 28 - 34;
	const struct { float y; float* lo; float* hi; float hi_was, hi_want; } cases[] = {
	    {t - 75, &v.ASlo_the_V, &v.AShi_the_V, 105, 111},
	    {t - 125, &v.ASlo_psi_V, &v.AShi_psi_V, 105, 111},
	    {t - 175, &v.ASlo_phi_V, &v.AShi_phi_V, 105, 111},
	    {t - 75, &v.ASlo_the_V, &v.AShi_the_V, 120, 120}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.y * 1000 + c.hi_was);
		*c.lo = 100.0f;
		*c.hi = c.hi_was;
		pass();
		step_up(880, c.y, 2);  // the tens digit
		pass();
		EXPECT_EQ(*c.lo, 110.0f);
		EXPECT_EQ(*c.hi, c.hi_want);
	}
}

// While the custom constants are off their fields are hidden (the derived values give the
// default tuning); turned on, the fields show and hold the stored values within range.
TEST_F(CraftforgeScreen, AutopilotConstantsShowOnlyWhenCustom)
{
	veh_struct& v = veh[0];
	cs.astbW_tab = 1;
	v.custom_autopilot = 1;
	v.ott_asi_kts_off_for_full_def = 0.0f;  // outside 1 to 999
	v.ott_the_deg_per_kt = 50.0f;           // outside 0.01 to 9.99
	v.ott_the_sec_to_tune = 5000.0f;        // beyond three digits
	open_window(905);
	EXPECT_EQ(v.ott_asi_kts_off_for_full_def, 1.0f);
	EXPECT_FLOAT_EQ(v.ott_the_deg_per_kt, 9.99f);
	EXPECT_EQ(v.ott_the_sec_to_tune, 999.0f);
	v.ott_the_deg_per_kt = 2.5f;
	pass();
	EXPECT_EQ(v.ott_the_deg_per_kt, 2.5f);
}

// ---------------------------------------------------------------- weight and special controls

// A centre of gravity behind the aft limit or ahead of the forward one takes that limit along
// by the next frame; one between them moves neither.
TEST_F(CraftforgeScreen, CentreOfGravityLimitsFollowTheCentreOfGravity)
{
	veh_struct& v = veh[0];
	open_window(620);
	const struct { float cg, want_fwd, want_aft; } cases[] = {{12, 5, 12}, {3, 3, 10}, {7, 5, 10}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.cg);
		v.cgZ_fwd = 5.0f;
		v.cgZ_aft = 10.0f;
		v.cgZ = c.cg;
		pass();
		EXPECT_EQ(v.cgZ_fwd, c.want_fwd);
		EXPECT_EQ(v.cgZ_aft, c.want_aft);
	}
}

// Hidden rows keep their values (a stray value is not pulled into range); shown, they are.
TEST_F(CraftforgeScreen, WeightRowsShowWithTheirSwitchesAndHiddenOnesKeepTheirValues)
{
	veh_struct& v = veh[0];
	open_window(620);
	v.num_tanks = 0;
	v.tank_rat[0] = v.tank_rat[1] = 5.0f;  // outside 0 to 1
	v.manual_rad_gyr = 0;
	v.Jxx_unitmass = 1e6f;
	pass();
	EXPECT_EQ(v.tank_rat[0], 5.0f);
	EXPECT_EQ(v.Jxx_unitmass, 1e6f);
	v.num_tanks = 1;
	v.manual_rad_gyr = 1;
	pass();
	EXPECT_EQ(v.tank_rat[0], 1.0f);
	EXPECT_EQ(v.tank_rat[1], 5.0f);
	EXPECT_FLOAT_EQ(v.Jxx_unitmass, 999.99f);
}

// Each tank's block names its tank: the second and third both read "tank".
TEST_F(CraftforgeScreen, WeightTankBlocksAreNumbered)
{
	open_window(620);
	veh[0].num_tanks = 3;
	GLR_text_record_start();
	pass();
	GLR_text_record_stop();
	std::vector<std::string> tanks;
	for (const glr_text& t : GLR_texts())
		if (t.text == "tank" || t.text.rfind("tank ", 0) == 0) tanks.push_back(t.text);
	EXPECT_EQ(tanks, (std::vector<std::string>{"tank 1", "tank 2", "tank 3"}));
}

// The three jettison kinds exclude each other; the sling length shows only for a slung load.
TEST_F(CraftforgeScreen, JettisonKindsExcludeEachOther)
{
	veh_struct& v = veh[0];
	open_window(620);
	// The box clicked (off before, the other two on): it alone is on after.
	const struct { float y; int want_slung, want_water, want_acf; } cases[] = {
	    {217, 0, 1, 0}, {194, 0, 0, 1}, {240, 1, 0, 0}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.y);
		v.jett_is_slung = !c.want_slung;
		v.jett_is_water = !c.want_water;
		v.jett_is_acf = !c.want_acf;
		pass();
		click(40, c.y + 4);
		pass();
		EXPECT_EQ(v.jett_is_slung, c.want_slung);
		EXPECT_EQ(v.jett_is_water, c.want_water);
		EXPECT_EQ(v.jett_is_acf, c.want_acf);
	}
	v.jett_is_slung = 0;
	v.jett_is_water = 1;
	v.jett_len = 1e6f;
	pass();
	EXPECT_EQ(v.jett_len, 1e6f);
	v.jett_is_water = 0;
	v.jett_is_slung = 1;
	pass();
	EXPECT_FLOAT_EQ(v.jett_len, 999.99f);
}

// The rocket-assist fuel is worked out from the rocket's data and never stored: a click on its
// field changes nothing of the aircraft.
TEST_F(CraftforgeScreen, RocketAssistFuelIsShownOnly)
{
	veh_struct& v = veh[0];
	v.jato_thrust = 1000.0f;
	v.jato_dur = 30.0f;
	v.jato_sfc = 0.5f;
	EXPECT_FLOAT_EQ(CF_jato_fuel(), 1000.0f * 30.0f * 0.5f / 3600.0f);
	open_window(620);
	const veh_struct before = v;
	click(150 + 10 * 7 + 5, 345 + 15);  // the units digit of the rocket-assist fuel
	pass();
	EXPECT_EQ(0, std::memcmp(&before.jato_thrust, &v.jato_thrust, sizeof v.jato_thrust));
	EXPECT_EQ(v.jato_dur, before.jato_dur);
	EXPECT_EQ(v.jato_sfc, before.jato_sfc);
	EXPECT_EQ(v.m_fuel_tot, before.m_fuel_tot);
	EXPECT_EQ(v.m_jettison, before.m_jettison);
}

// ---------------------------------------------------------------- landing gear

// The skid preset's tubes as a table: station 6 point 0 at 1.18 L behind and r above; the end
// stations single points; point 9 closing the ring; no length when legs 0 and 2 share their
// node, and a curve of points without a radius.
TEST_F(CraftforgeScreen, TheSkidPresetBuildsTubesAlongTheLegs)
{
	veh_struct& v = veh[0];
	const struct { float z2, radius; } cases[] = {{10.0f, 0.3f}, {0.0f, 0.3f}, {10.0f, 0.0f}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.z2 * 10 + c.radius);
		for (int g = 67; g <= 69; g++) {
			v.part_eq[g] = 1;
			v.Zarm[g] = g == 69 ? v.Zarm[67] + c.z2 : v.Zarm[67];
			v.Xarm[g] = v.Xarm[67], v.Yarm[g] = v.Yarm[67], v.gear_leglen[g] = v.gear_leglen[67];
			v.gear_lonE[g] = v.gear_lonE[67], v.gear_latE[g] = v.gear_latE[67];
			v.tire_radius[g] = v.tire_radius[67];
		}
		v.tire_radius[61] = v.tire_radius[62] = c.radius;
		const float L = ret_gear_znodef(0, 69) - ret_gear_znodef(0, 67);
		EXPECT_NEAR(L, c.z2, 1e-3f);
		CF_skid_preset();
		for (int g = 0; g < 6; g++) EXPECT_EQ(v.gear_type[67 + g], g < 4 ? 1 : 0);
		for (int f = 0; f < 6; f++) EXPECT_EQ(v.part_eq[61 + f], f < 2 ? 1 : 0);
		for (int p : {61, 62}) {
			EXPECT_FLOAT_EQ(v.body_Z[p][6][0], 1.18f * L);
			EXPECT_FLOAT_EQ(v.body_Y[p][6][0], c.radius);
			EXPECT_NEAR(v.body_X[p][6][0], 0.0f, 1e-6f);
			EXPECT_FLOAT_EQ(v.body_Y[p][0][0], 0.048f * L);  // the curled-up front
			for (int s = 0; s < 8; s++) {
				EXPECT_EQ(v.body_X[p][s][9], v.body_X[p][s][0]);
				EXPECT_EQ(v.body_Y[p][s][9], v.body_Y[p][s][0]);
				for (int k = 0; k < 10; k++) {
					if (s == 0 || s == 7 || c.radius == 0.0f) {
						EXPECT_EQ(v.body_X[p][s][k], 0.0f) << s << " " << k;
					}
					EXPECT_FLOAT_EQ(v.body_Z[p][s][k], v.body_Z[p][s][0]);
				}
			}
		}
	}
}

// Without gear the ground attitude is offered instead of the gear settings; a leg without a
// type shows only its type list.
TEST_F(CraftforgeScreen, GearFieldsFollowTheGearAndTheLegTypes)
{
	veh_struct& v = veh[0];
	cs.gearW_tab = 0;
	open_window(618);
	// Gear settings are held to their ranges only while shown.
	for (int has_gear : {0, 1}) {
		SCOPED_TRACE(has_gear);
		v.has_gear = has_gear;
		v.brake_co = 50.0f;
		v.nw_side_k = 5000.0f;
		pass();
		EXPECT_EQ(v.brake_co, has_gear ? 9.99f : 50.0f);
		EXPECT_EQ(v.nw_side_k, has_gear ? 999.0f : 5000.0f);
	}
	v.gear_type[67] = 1;
	v.gear_type[68] = 0;
	v.tire_radius[67] = v.tire_radius[68] = 500.0f;
	pass();
	EXPECT_FLOAT_EQ(v.tire_radius[67], 99.99f);
	EXPECT_EQ(v.tire_radius[68], 500.0f);
}

// The unit column: the last existing leg.
TEST_F(CraftforgeScreen, TheLastExistingLegCarriesTheUnits)
{
	const struct { int present[6]; int last; } cases[] = {
	    {{0, 0, 0, 0, 0, 0}, 67}, {{1, 1, 1, 0, 0, 0}, 69}, {{1, 0, 0, 0, 0, 1}, 72}, {{0, 1, 0, 1, 0, 0}, 70}};
	for (auto& c : cases) {
		for (int g = 0; g < 6; g++) veh[0].part_eq[67 + g] = c.present[g];
		EXPECT_EQ(CF_gear_last_leg(), c.last);
	}
}

// A door corner dragged above the area's top and beyond 0.75 door sizes is held at the limits
// from the next frame; a release anywhere drops the selection.
TEST_F(CraftforgeScreen, ADoorCornerDragIsHeldAtItsLimits)
{
	veh_struct& v = veh[0];
	v.has_gear = 1;
	v.gear_door_size = 4.0f;
	v.gear_door_typ[0] = 1;
	for (int c = 0; c < 4; c++) {
		v.gear_door_geo[0][c][2] = c < 2 ? -1.0f : 1.0f;
		v.gear_door_geo[0][c][1] = (c == 0 || c == 3) ? -1.0f : -3.0f;
	}
	cs.gearW_tab = 1;
	open_window(618);
	const float top = mnw.win_dy - 28 - 34 - 228, mid = 26 + 80, s = 110.0f / 4.0f;
	press(mid - s, top - s);  // corner 0
	pass();
	EXPECT_EQ(c_sel, 0);
	EXPECT_EQ(b_sel, 0);
	SYS_InjectMouseMove(PROG_px(mid + 200), PROG_py(top + 60));
	pass();
	pass();
	EXPECT_GT(v.gear_door_geo[0][0][2], 3.0f) << "the corner follows the pointer";
	release(mid + 300, top + 100);  // far outside any door
	pass();
	EXPECT_EQ(c_sel, -9);
	EXPECT_EQ(b_sel, -9);
	pass();
	EXPECT_FLOAT_EQ(v.gear_door_geo[0][0][2], 3.0f);
	EXPECT_FLOAT_EQ(v.gear_door_geo[0][0][1], 0.0f);
	SYS_InjectMouseMove(PROG_px(mid - 100), PROG_py(top - 80));
	pass();
	EXPECT_FLOAT_EQ(v.gear_door_geo[0][0][2], 3.0f) << "no corner follows without a new click";
}

// ---------------------------------------------------------------- weapons

// A fixture weapon of a kind and added mass written through the weapon writer into the
// installation's "Weapons" folder (or folder), from the builder's slot, which is then reset.
static std::string write_weapon(const std::string& name, int kind, float mass, const std::string& folder = wpn_path)
{
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = kind;
	veh[0].wpn[CF_WPN_SLOT].added_mass = mass;
	const std::string path = folder + name;
	EXPECT_EQ(IO_wpn(1, 0, CF_WPN_SLOT, name, path, 1), 1);
	setup_base_wpn(CF_WPN_SLOT);
	return path;
}

// Station rows lie 45 units apart from the window top; the wing list stands at 865.
static float station_y(int row) { return mnw.win_dy - 28.0f - 34.0f - 45.0f - 45.0f * row; }

TEST_F(CraftforgeScreen, StationsMountClearAndKeepTheirWeaponsOnBadFiles)
{
	veh_struct& v = veh[0];
	fs::create_directories(dir / "Weapons");
	const std::string tank = write_weapon("tank.wpn", 23, 40.0f);
	fs::create_directories(dir / "elsewhere");
	const std::string away = write_weapon("away.wpn", 19, 5.0f, (dir / "elsewhere").string() + "/");
	{
		std::ofstream bad(dir / "Weapons" / "bad.wpn", std::ios::binary);
		bad << "not a weapon";
	}
	cs.wdefW_tab = 0;
	open_window(907);
	cf_alerts.clear();
	ASSERT_EQ(CF_load_weapon(3, "tank.wpn", tank), 1);
	EXPECT_EQ(v.wpn[3].type, 23);
	EXPECT_EQ(v.wpn[3].added_mass, 40.0f);
	EXPECT_STREQ(v.wpn_name[3], "tank.wpn");
	EXPECT_TRUE(cf_alerts.empty());
	// A file that cannot be read, or one no later read would find: a notice naming it, and the
	// station keeps its weapon.
	const struct { const char* name; std::string path; } bad[] = {
	    {"bad.wpn", wpn_path + "bad.wpn"}, {"none.wpn", wpn_path + "none.wpn"}, {"away.wpn", away}};
	for (auto& b : bad) {
		SCOPED_TRACE(b.name);
		cf_alerts.clear();
		EXPECT_EQ(CF_load_weapon(3, b.name, b.path), 0);
		ASSERT_FALSE(cf_alerts.empty());
		EXPECT_EQ(cf_alerts.back().lines[1], b.path);
		EXPECT_EQ(v.wpn[3].type, 23);
		EXPECT_EQ(v.wpn[3].added_mass, 40.0f);
		EXPECT_STREQ(v.wpn_name[3], "tank.wpn");
	}
	// Clearing keeps the angles and the attachment and zeroes the position and the kind.
	v.z_wpn_att[3] = 4.0f, v.x_wpn_att[3] = -2.0f, v.y_wpn_att[3] = -1.0f;
	v.psi_wpn_att[3] = 5.0f, v.the_wpn_att[3] = -3.0f, v.phi_wpn_att[3] = 2.0f;
	v.wpn_att_con[3] = 3, v.wpn_att_prt[3] = 2;
	click(775, station_y(3));
	pass();
	EXPECT_STREQ(v.wpn_name[3], "");
	EXPECT_EQ(v.z_wpn_att[3], 0.0f);
	EXPECT_EQ(v.x_wpn_att[3], 0.0f);
	EXPECT_EQ(v.y_wpn_att[3], 0.0f);
	EXPECT_EQ(v.wpn[3].type, 0);
	EXPECT_EQ(v.psi_wpn_att[3], 5.0f);
	EXPECT_EQ(v.the_wpn_att[3], -3.0f);
	EXPECT_EQ(v.phi_wpn_att[3], 2.0f);
	EXPECT_EQ(v.wpn_att_con[3], 3);
	EXPECT_EQ(v.wpn_att_prt[3], 2);
}

// The wing list answers only while the attachment is a control surface (1 to 11); the second
// tab holds stations 12 to 23.
TEST_F(CraftforgeScreen, TheWingListShowsOnlyForControlSurfaceAttachments)
{
	veh_struct& v = veh[0];
	const struct { int tab, row, con; bool listed; } cases[] = {
	    {0, 0, 0, false}, {0, 1, 1, true}, {0, 5, 11, true}, {0, 6, 12, false},
	    {1, 2, 17, false}, {1, 11, 6, true}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.con);
		cs.wdefW_tab = c.tab;
		const int j = 12 * c.tab + c.row;
		v.wpn_att_con[j] = c.con;
		v.wpn_att_prt[j] = 1;
		open_window(907);
		choose(865, station_y(c.row), 7);
		EXPECT_EQ(v.wpn_att_prt[j], c.listed ? 7 : 1);
		EXPECT_EQ(v.wpn_att_con[j], c.con);
	}
}

TEST_F(CraftforgeScreen, TheBuilderOffersItsKindsAndSplitsVerticalFins)
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	for (int k = 0; k <= 23; k++) {
		const bool offered = k == 1 || k == 2 || k == 3 || k == 4 || k == 8 || k == 9 || k == 10 || k == 14 ||
		                     k == 15 || (k >= 19 && k <= 23);
		EXPECT_EQ(CF_weapon_kind_offered(k), offered ? 1 : 0) << k;
	}
	const struct { float in, second; } fins[] = {{90.0f, -90.0f}, {89.6f, -89.6f}, {89.4f, 89.4f},
	                                             {90.5f, -90.5f}, {-90.0f, -90.0f}, {10.0f, 10.0f}};
	for (auto& f : fins) EXPECT_FLOAT_EQ(CF_fin_second_half(f.in), f.second) << f.in;
	// A dihedral stepped by its tenths digit in the window sets the second half.
	cs.wbldW_tab = 0;
	setup_base_wpn(CF_WPN_SLOT);
	w.type = 19;
	open_window(908);
	const struct { float was, now, second; } steps[] = {{89.5f, 89.6f, -89.6f}, {89.3f, 89.4f, 89.4f}};
	for (auto& s : steps) {
		SCOPED_TRACE(s.was);
		w.mis_fin_dihed[1][0] = s.was;
		w.mis_fin_dihed[1][1] = 7.0f;
		pass();
		step_up(440 + 145, 100, 2);
		pass();
		EXPECT_FLOAT_EQ(w.mis_fin_dihed[1][0], s.now);
		EXPECT_FLOAT_EQ(w.mis_fin_dihed[1][1], s.second);
	}
}

// Which fields a kind shows: a step on a hidden field changes nothing.
TEST_F(CraftforgeScreen, BuilderFieldsFollowTheWeaponKind)
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	cs.wbldW_tab = 0;
	open_window(908);
	const float t = mnw.win_dy - 28.0f - 34.0f;
	const struct { float x, y; float* field; bool shown_19, shown_23, shown_3; } fields[] = {
	    {440, t - 200, &w.cgZ, true, false, false},
	    {820, t - 160, &w.mis_drag_co, true, false, false},
	    {820, t - 40, &w.total_weapon_mass_max, true, true, false},  // a gun has its rate there
	    {820, t - 80, &w.fuel_warhead_mass_max, true, true, false},
	    {440, 310, &w.mis_fin_z[0], true, true, false},
	    {440, t - 40, &w.added_mass, true, true, true}};
	for (int kind : {19, 23, 3})
		for (auto& f : fields) {
			SCOPED_TRACE(kind * 100000 + f.x * 100 + f.y);
			setup_base_wpn(CF_WPN_SLOT);
			w.type = kind;
			pass();
			const float was = *f.field;
			step_up(f.x, f.y, 1);
			pass();
			const bool shown = kind == 19 ? f.shown_19 : kind == 23 ? f.shown_23 : f.shown_3;
			EXPECT_EQ(*f.field != was, shown);
		}
	// The warhead list answers only for missiles and bombs.
	for (int kind : {19, 23}) {
		setup_base_wpn(CF_WPN_SLOT);
		w.type = kind;
		pass();
		choose(820, t - 120, 2);
		EXPECT_EQ(w.warhead_type, kind == 19 ? 2 : 0);
	}
	// Every kind button sets its own offered kind.
	std::vector<int> got;
	for (int k = 0; k < 14; k++) {
		w.type = 0;
		const int group[14] = {0, 0, 1, 2, 3, 3, 3, 4, 4, 5, 5, 5, 5, 6};
		click(45, t - 140 - 27 * k - 14 * group[k] + 5);
		pass();
		got.push_back(w.type);
	}
	EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 8, 9, 10, 14, 15, 19, 20, 21, 22, 23}));
}

// Save needs a name; saving re-reads every station naming the weapon; opening a bad file keeps
// the builder's weapon.
TEST_F(CraftforgeScreen, TheBuilderSavesOnlyWithANameAndUpdatesItsStations)
{
	veh_struct& v = veh[0];
	fs::create_directories(dir / "Weapons");
	const std::string path = write_weapon("aam.wpn", 19, 10.0f);
	ASSERT_EQ(CF_load_weapon(2, "aam.wpn", path), 1);
	ASSERT_EQ(CF_load_weapon(15, "aam.wpn", path), 1);
	cs.wbldW_tab = 0;
	open_window(908);
	const float t = mnw.win_dy - 28.0f - 34.0f;
	// No name: the save button is absent, nothing is written.
	std::memset(cs.weapn_name, 0, 500);
	fs::remove(dir / "Weapons" / "aam.wpn");
	v.wpn[CF_WPN_SLOT].type = 19;
	v.wpn[CF_WPN_SLOT].added_mass = 77.0f;
	v.wpn[CF_WPN_SLOT].total_weapon_mass_max = 10.0f;  // a missile is saved only with its mass
	click(80, t - 105);
	pass();
	EXPECT_FALSE(fs::exists(dir / "Weapons" / "aam.wpn"));
	// Named: the save writes the file and both stations take the new design.
	std::snprintf(cs.weapn_name, 500, "aam.wpn");
	std::snprintf(cs.weapn_path, 500, "%s", path.c_str());
	cs.wpn_mod = 1;
	click(80, t - 105);
	pass();
	ASSERT_TRUE(fs::exists(dir / "Weapons" / "aam.wpn"));
	EXPECT_EQ(cs.wpn_mod, 0);
	EXPECT_EQ(v.wpn[2].added_mass, 77.0f);
	EXPECT_EQ(v.wpn[15].added_mass, 77.0f);
	// A bad file opened in the builder: a notice, and the builder keeps its weapon.
	{
		std::ofstream bad(dir / "Weapons" / "bad.wpn", std::ios::binary);
		bad << "x";
	}
	cf_alerts.clear();
	EXPECT_EQ(CF_load_weapon(CF_WPN_SLOT, "bad.wpn", wpn_path + "bad.wpn"), 0);
	ASSERT_FALSE(cf_alerts.empty());
	EXPECT_EQ(v.wpn[CF_WPN_SLOT].added_mass, 77.0f);
	EXPECT_EQ(v.wpn[CF_WPN_SLOT].type, 19);
}
