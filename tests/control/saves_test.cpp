// Saves of the files a user keeps, on a full disk: the file on disk stays byte for byte as it
// was, nothing is left beside it, the save answers failure and a notice names the file; with
// room again the same save writes the whole file. The disk is made full by a file-size limit.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_paint.h"
#include "aircraft/IO_AFL.h"
#include "control/LOGBOOK.h"
#include "design/DSN_tile.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "panel/p_fms.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/size_limit_child.h"
#include "tests/support/temp_folders.h"
#include "world/IO_apt.h"

namespace fs = std::filesystem;

namespace {

struct notice {
	int type;
	std::string lines[4];
	bool names(const std::string& file) const
	{
		for (const std::string& l : lines)
			if (l == file) return true;
		return false;
	}
};
std::vector<notice> notices;
void record(int, const std::string lines[4], int type, const char*, int)
{
	notice n{type, {lines[0], lines[1], lines[2], lines[3]}};
	notices.push_back(n);
}

std::string bytes_of(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Files left in the folder beside the kept ones.
std::vector<std::string> leftovers(const fs::path& dir, const std::vector<std::string>& kept)
{
	std::vector<std::string> extra;
	for (const auto& e : fs::recursive_directory_iterator(dir)) {
		if (!e.is_regular_file()) continue;
		bool is_kept = false;
		for (const std::string& k : kept) is_kept = is_kept || fs::equivalent(e.path(), k);
		if (!is_kept) extra.push_back(e.path().string());
	}
	return extra;
}

int today() { return 40315; }

std::string g_plan_path;
int plan_dialog(int, int, std::string*, std::string* path)
{
	*path = g_plan_path;
	return 1;
}

class Saves : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = vl_test::make_temp_folder("vl_control_saves");
		folder = dir.string() + "/";
		notices.clear();
		ALERT_SetTestHook(record);
		saved_today = LOGBOOK_today;
		LOGBOOK_today = today;
		saved_dialog = FMS_file_dialog;
		FMS_file_dialog = plan_dialog;
		saved_kind = app_kind;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		LOGBOOK_today = saved_today;
		FMS_file_dialog = saved_dialog;
		app_kind = saved_kind;
		vec_apt.clear();
		msc.log_index = -1;
		ouf.close();
		ouf.clear();
		fs::remove_all(dir);
	}
	fs::path dir;
	std::string folder;
	int (*saved_today)() = nullptr;
	int (*saved_dialog)(int, int, std::string*, std::string*) = nullptr;
	int saved_kind = 0;
};

// A kept file and its save: set(0) and set(1) put two different contents in memory, save()
// writes them and answers 1 when the file holds them whole.
struct writer {
	const char* what;
	std::string file;
	std::function<void(int)> set;
	std::function<int()> save;
	size_t whole_size;  // the size a whole file has, or 0 when it is not fixed
	bool tells = true;  // false: the writer answers, and its caller names the file
};

// Every kept file the programs save: the aircraft (Craftforge's Save), the weapon, the airfoil
// (Wingshaper), the scenery tile, airports and navaids (Terraforge), the situation and the
// replay (the simulator's saves), the preferences, the logbook, the flight plan and a paint.
std::vector<writer> kept_writers(const std::string& folder)
{
	static airfoil_struct foil;
	static DSN_tile tile;
	return {
	    {"aircraft", folder + "Glider.acf",
	     [folder](int v) {
		     acf_sound_design(1, folder, "Glider.acf");
		     std::snprintf(veh[1].path, sizeof veh[1].path, "%sGlider.acf", folder.c_str());
		     veh[1].Vne_kts = v ? 200.0f : 180.0f;
	     },
	     [] {
		     app_kind = APP_CRAFTFORGE;  // the editor writes, whatever its checks say
		     return IO_acf(1, 1, 0);
	     },
	     647101},
	    {"weapon", folder + "bomb.wpn", [folder](int v) { veh[1].body_r[0] = v ? 0.4f : 0.3f; },
	     [folder] { return IO_wpn(1, 1, 0, "bomb.wpn", folder + "bomb.wpn", 1); }, 0},
	    {"airfoil", folder + "foil.afl",
	     [folder](int v) {
		     memset(&foil, 0, sizeof foil);
		     foil.re_num[0][0] = v ? 2.0e6f : 1.0e6f;
		     for (int k = 0; k < 100; k++) foil.cl[0][0][k] = v ? 0.5f : 0.25f;
	     },
	     [folder] { return IO_afl(1, &foil, 0, 0, folder + "foil.afl") == AFL_VERSION; }, 0},
	    {"scenery tile", folder + "+34-118.env",
	     [folder](int v) {
		     DSN_tile_init(&tile, 0, 34, -118);
		     DSN_tile_at(&tile, 3, 3).landuse = v ? 1002 : 1001;
	     },
	     [folder] { return DSN_tile_save(&tile, folder + "+34-118.env"); }, 0},
	    {"situation", folder + "Flight.sit", [](int v) { mnw.zulu_time = v ? 7200.0f : 3600.0f; },
	     [folder] { return PRF_sim_prefs(2, IO_WRITE, folder + "Flight.sit"); }, 0},
	    {"replay", folder + "Flight.smo", [](int v) { mnw.zulu_time = v ? 7200.0f : 3600.0f; },
	     [folder] { return PRF_sim_prefs(3, IO_WRITE, folder + "Flight.smo"); }, 0},
	    {"preferences", folder + "Resolution.prf", [](int v) { mnw.x_res_req = v ? 1280 : 1024; },
	     [folder] { return PRF_resolution(IO_WRITE, folder + "Resolution.prf"); }, 0},
	    {"logbook", folder + "Pilot.txt",
	     [folder](int v) {
		     log_path = folder;
		     C_to_C("Pilot.txt", msc.log_pilot);
		     msc.log_index = 199;
		     for (int c = 0; c <= msc.log_index; c++) {
			     msc.log_date[c] = 40101 + c;
			     msc.log_flit_time[c] = v ? 2.5f : 1.5f;
		     }
	     },
	     [] { return logbook_write(); }, 0},
	    {"flight plan", folder + "Route.fms",
	     [folder](int v) {
		     g_plan_path = folder + "Route.fms";
		     for (int i = 0; i < 100; i++) nav.fms_lat[i] = v ? 34.5f : 33.5f;
	     },
	     [] {
		     size_t before = notices.size();
		     save_load_fms_plan(999);  // answers nothing: a failure is its notice
		     return notices.size() == before ? 1 : 0;
	     },
	     0},
	    {"airports", folder + "apt.dat",
	     [](int v) {
		     vec_apt.clear();
		     vec_apt_struct a{};
		     a.apt_type = 1;
		     std::strcpy(a.apt_id, "KAAA");
		     for (int k = 0; k < 40; k++) {
			     a.apt_name = (v ? "Second " : "First ") + std::to_string(k);
			     vec_apt.push_back(a);
		     }
	     },
	     [folder] { return IO_apt(1, folder + "apt.dat"); }, 0},
	    {"paint", folder + "paint.png",
	     [](int v) {
		     OGL_init_scratch();
		     for (int k = 0; k < 64 * 64 * 3; k++) scratch_array[k] = (unsigned char)(v ? k * 7 : k * 13);
	     },
	     [folder] { return OGL_make_png(folder + "paint.png", 64, 64); }, 0, false},
	};
}

// The writer's file saved twice with its first values, as the file a failed save must leave:
// a first save may settle values in memory (limits, derived fields).
void save_settled(const writer& w, std::string* kept)
{
	w.set(0);
	ASSERT_EQ(w.save(), 1);
	w.set(0);
	ASSERT_EQ(w.save(), 1);
	*kept = bytes_of(w.file);
	ASSERT_GT(kept->size(), 8u);
}

TEST_F(Saves, ACutShortSaveLeavesEveryKeptFileAsItWasAndTellsItsName)
{
	const std::vector<writer> writers = kept_writers(folder);
	std::vector<std::string> files;
	for (const writer& w : writers) files.push_back(w.file);

	for (const writer& w : writers) {
		SCOPED_TRACE(w.what);
		std::string kept;
		ASSERT_NO_FATAL_FAILURE(save_settled(w, &kept));
		if (w.whole_size) EXPECT_EQ(kept.size(), w.whole_size);

		// Room for half the file: the new one cannot be written whole.
		w.set(1);
		notices.clear();
		const int saved = vl_test::with_disk_full_at((off_t)kept.size() / 2, w.save);
		EXPECT_EQ(saved, 0);
		const std::string after = bytes_of(w.file);
		EXPECT_TRUE(after == kept) << "the file on disk was changed: " << after.size() << " bytes, "
		                           << kept.size() << " before";
		if (w.tells) {
			bool named = false;
			for (const notice& n : notices) named = named || (n.type == 16 && n.names(w.file));
			EXPECT_TRUE(named) << notices.size() << " notices, none naming " << w.file;
		}
		EXPECT_EQ(leftovers(dir, files), std::vector<std::string>{});

		// With room again the same save writes the whole file.
		notices.clear();
		ASSERT_EQ(w.save(), 1);
		EXPECT_FALSE(bytes_of(w.file) == kept);
		w.set(0);
		ASSERT_EQ(w.save(), 1);
		EXPECT_TRUE(bytes_of(w.file) == kept);
		EXPECT_TRUE(notices.empty()) << notices.size() << " notices, the first: " << notices[0].lines[0];
		EXPECT_EQ(leftovers(dir, files), std::vector<std::string>{});
	}
}

// The logbook on a full disk, written when another logbook is opened or made and at Quit: a
// logbook read whole stays as it was; one not read whole gets no file beside it, and no notice
// says it was saved there until a file beside holds it whole.
TEST_F(Saves, TheLogbookOnAFullDiskIsToldByNameAndNeverSaidSaved)
{
	log_path = folder;
	C_to_C("Pilot.txt", msc.log_pilot);
	const std::string file = folder + "Pilot.txt", beside = folder + "Pilot (2).txt";
	std::string entries = "I\n1 version\n";
	for (int c = 0; c < 300; c++) entries += "2 " + std::to_string(40101 + c) + "  KAAA  KBBB   1   1.5   0.0   0.0   0.0  N123AB  Glider\n";
	const struct {
		const char* what;
		std::string text;
		bool whole;
	} cases[] = {
	    {"read whole", entries + "99\n", true},
	    {"not read whole", entries + "2 40500 broken\n99\n", false},
	};
	auto said_saved = [] {
		for (const notice& n : notices)
			for (const std::string& l : n.lines)
				if (l.find("is saved beside it") != std::string::npos) return true;
		return false;
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		C_to_C("Pilot.txt", msc.log_pilot);
		fs::remove(beside);
		{
			std::ofstream(file, std::ios::binary) << c.text;
		}
		logbook_read();
		logbook_entry();  // this run's flight
		msc.log_flit_time[msc.log_index] = 1.2f;
		notices.clear();
		EXPECT_EQ(vl_test::with_disk_full_at(4096, [] { return logbook_write(); }), 0);
		EXPECT_TRUE(bytes_of(file) == c.text) << bytes_of(file).size() << " bytes";
		EXPECT_FALSE(fs::exists(beside));
		EXPECT_FALSE(said_saved());
		const std::string target = c.whole ? file : beside;
		bool named = false;
		for (const notice& n : notices) named = named || (n.type == 16 && n.names(target));
		EXPECT_TRUE(named) << notices.size() << " notices, none naming " << target;
		EXPECT_STREQ(msc.log_pilot, "Pilot.txt");
		EXPECT_EQ(leftovers(dir, {file}), std::vector<std::string>{});

		// With room the same write keeps the whole logbook, beside a file not read whole.
		notices.clear();
		EXPECT_EQ(logbook_write(), 1);
		const std::string written = bytes_of(target);
		EXPECT_EQ(written.substr(written.size() - 3), "99\n");
		EXPECT_NE(written.find(LOGBOOK_line(msc.log_index)), std::string::npos);
		EXPECT_EQ(said_saved(), target == beside);
	}
}

// Save As copies the files named after the aircraft to its new name: a copy the disk has no
// room for is one notice naming a full disk, and the copies made before it are taken back, so
// that nothing is left under the new name (a paint cut short would load broken, a copy without
// its paint would fly unpainted).
TEST_F(Saves, ACopyUnderTheNewNameCutShortLeavesNoFile)
{
	const std::string paint(20000, 'p');
	std::ofstream(folder + "Old_paint2.bmp", std::ios::binary) << "small paint";
	std::ofstream(folder + "Old_prop.bmp", std::ios::binary) << paint;
	std::ofstream(folder + "Old_cockpit.obj", std::ios::binary) << "cockpit";
	// A file the new name already has is the user's and stays as it is.
	std::ofstream(folder + "New_HSI_rose.bmp", std::ios::binary) << "mine";
	const std::vector<std::string> before = {folder + "Old_paint2.bmp", folder + "Old_prop.bmp",
	                                         folder + "Old_cockpit.obj", folder + "New_HSI_rose.bmp"};
	std::vector<std::string> made = {"stale"};
	EXPECT_EQ(vl_test::with_disk_full_at(4096, [&] {
		          return ACF_copy_own_files(folder + "Old.acf", folder + "New.acf", &made);
	          }),
	          0);
	EXPECT_EQ(made, std::vector<std::string>{});
	EXPECT_EQ(leftovers(dir, before), std::vector<std::string>{});
	EXPECT_EQ(bytes_of(folder + "New_HSI_rose.bmp"), "mine");
	ASSERT_EQ(notices.size(), 1u);
	EXPECT_EQ(notices[0].type, 16);
	EXPECT_EQ(notices[0].lines[1], folder + "New.acf");
	EXPECT_NE(notices[0].lines[2].find("disk is full"), std::string::npos) << notices[0].lines[2];

	// With room every file goes along, and the caller learns which were written.
	notices.clear();
	EXPECT_EQ(ACF_copy_own_files(folder + "Old.acf", folder + "New.acf", &made), 1);
	EXPECT_EQ(made, (std::vector<std::string>{folder + "New_paint2.bmp", folder + "New_prop.bmp",
	                                          folder + "New_cockpit.obj"}));
	EXPECT_EQ(bytes_of(folder + "New_prop.bmp"), paint);
	EXPECT_EQ(bytes_of(folder + "New_HSI_rose.bmp"), "mine");
	EXPECT_TRUE(notices.empty());
}

// Under a real file-size limit (ulimit -f) with SIGXFSZ as the system sets it, in a child
// process as a program started so: each kept file's save fails and the child lives on (the
// signal's default would end it mid-save, with the unsaved work), with one notice naming the
// file and a full disk; the file is byte for byte as it was; the remains of an earlier save
// ended by force beside it are gone, and the next save with room writes the whole file.
TEST_F(Saves, UnderARealFileSizeLimitTheSaveFailsToldAndTheProgramLivesOn)
{
	// The limit is real, and the signal at its default ends a process that writes past it.
	const vl_test::limited_run bare = vl_test::run_under_size_limit(4096, [&] {
		std::ofstream(folder + "bare.bin", std::ios::binary) << std::string(100000, 'x');
		return std::string("lived");
	});
	EXPECT_FALSE(bare.alive);
	EXPECT_EQ(bare.signal, SIGXFSZ);
	fs::remove(folder + "bare.bin");

	const std::vector<writer> writers = kept_writers(folder);
	std::vector<std::string> files;
	for (const writer& w : writers) files.push_back(w.file);
	for (const writer& w : writers) {
		SCOPED_TRACE(w.what);
		std::string kept;
		ASSERT_NO_FATAL_FAILURE(save_settled(w, &kept));
		// What a save killed by the signal left beside.
		const std::string part = w.file + ".part";
		std::ofstream(part, std::ios::binary) << kept.substr(0, kept.size() / 3);

		w.set(1);
		const vl_test::limited_run run = vl_test::run_under_size_limit((off_t)kept.size() / 2, [&] {
			notices.clear();
			const int saved = w.save();
			int named = 0, full = 0;
			for (const notice& n : notices) {
				named += n.type == 16 && n.names(w.file);
				for (const std::string& l : n.lines) full += l.find("disk is full") != std::string::npos;
			}
			return "saved " + std::to_string(saved) + ", notices " + std::to_string(notices.size()) +
			       ", naming the file " + std::to_string(named) + ", full disk " + std::to_string(full);
		});
		EXPECT_TRUE(run.alive) << "ended by signal " << run.signal;
		if (w.tells) EXPECT_EQ(run.answer, "saved 0, notices 1, naming the file 1, full disk 1");
		else EXPECT_EQ(run.answer.substr(0, 19), "saved 0, notices 0,") << run.answer;
		EXPECT_TRUE(bytes_of(w.file) == kept) << "the file on disk was changed";
		EXPECT_FALSE(fs::exists(part));
		EXPECT_EQ(leftovers(dir, files), std::vector<std::string>{});

		// A killed save's remains beside go with the next save that has room.
		std::ofstream(part, std::ios::binary) << kept.substr(0, kept.size() / 3);
		notices.clear();
		ASSERT_EQ(w.save(), 1);
		EXPECT_FALSE(bytes_of(w.file) == kept);
		EXPECT_FALSE(fs::exists(part));
		EXPECT_TRUE(notices.empty());
	}
}

}  // namespace
