// The logbook file across whole runs of the simulator, in a copy of this program inside a
// private installation. The pilot's logbook has its extension in capitals ("PILOT.TXT", a
// file the logbook window lists and opens by that name): each run starts as the user's start
// does (the preferences name the logbook, the start reads it), flies, and ends with the Quit
// command, which writes the logbook, and the general preferences written as the program's end
// writes them. Every run reads what the run before it wrote, so the flights add up. Before,
// every Quit wrote "PILOT.txt" and every start read "PILOT.TXT" again: each run's flights but
// the last were lost, with no notice. A tail number with a blank read back split, and the
// fields after it moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/INITFLT.h"
#include "control/LOGBOOK.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

namespace {

const char* const kOneEntry = "I\n1 version\n2  40315    KAAA    KBBB   1   1.0   0.0   0.0   0.0  N1  Trainer\n99\n";

const char* const kTails[3] = {"N12 AB", "      ", "-"};

std::string read_all(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

std::vector<std::string> notices;
void record_notice(int, const std::string lines[4], int, const char*, int) { notices.push_back(lines[0]); }

// One run: the number of this run is kept in a file of the installation.
int run()
{
	const fs::path count = fs::path(SYS_ProgramFolder()) / "runs";
	int n = 0;
	std::ifstream(count) >> n;
	std::ofstream(count) << ++n;
	DS_start();
	ALERT_SetTestHook(record_notice);
	DS_frames(2, 0.05f);
	if (n == 1) {
		// The first run opens the logbook as the window's open button does: the logbook in use
		// is written, the chosen one read.
		EXPECT_STREQ(msc.log_pilot, "Volarin Pilot.txt");
		EXPECT_EQ(logbook_write(), 1);
		C_to_C("PILOT.TXT", msc.log_pilot);
		logbook_read();
	}
	EXPECT_EQ(msc.log_index + 1, n == 1 ? 1 : n + 1) << "run " << n << " reads the flights of every run before it";
	// Each run's aircraft has a tail number of its own, as Craftforge's tail field steps them
	// (blanks, digits, letters, "-"): the runs after it read it back as it was.
	for (int k = 1; k < n; k++) EXPECT_STREQ(msc.log_tail[k], kTails[k - 1]) << "run " << k << "'s tail, read in run " << n;
	C_to_C(kTails[n - 1], veh[0].tailnum);
	init_flt_0(608, 601);
	EXPECT_STREQ(msc.log_tail[msc.log_index], kTails[n - 1]);
	// An hour flown, without flying it: the logbook keeps the entry of any flight this long.
	msc.log_flit_time[msc.log_index] = 1.0f;
	APPLICATION_handlemenu(308);  // Quit
	EXPECT_EQ(g_done, 1);
	handle_prefs(1, IO_WRITE, gen_path);  // as the program's end writes them
	for (const std::string& t : notices) ADD_FAILURE() << "notice: " << t;
	ALERT_SetTestHook(nullptr);
	return ::testing::Test::HasFailure() ? 1 : 0;
}

}  // namespace

TEST(LogbookFile, ANameInCapitalsKeepsEveryRunsFlights)
{
	if (DS_is_child()) {
		EXPECT_EQ(run(), 0);
		return;
	}
	const std::string dir = DS_make_installation("logbook_file");
	const fs::path logbooks = fs::path(dir) / "Output" / "logbooks";
	fs::create_directories(logbooks);
	std::ofstream(logbooks / "PILOT.TXT", std::ios::binary) << kOneEntry;
	for (int n = 1; n <= 3; n++)
		EXPECT_EQ(DS_run_test_copy(dir, "LogbookFile.ANameInCapitalsKeepsEveryRunsFlights"), 0) << "run " << n;
	std::vector<std::string> names;
	for (const auto& e : fs::directory_iterator(logbooks)) names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{"PILOT.txt", "Volarin Pilot.txt"}))
	    << "one logbook of that name, under the name the runs read";
	const std::string text = read_all(logbooks / "PILOT.txt");
	size_t entries = 0;
	for (size_t at = text.find("\n2 "); at != std::string::npos; at = text.find("\n2 ", at + 1)) entries++;
	EXPECT_EQ(entries, 4u) << "the entry of the file and one of each run:\n" << text;
	DS_remove_installation(dir);
}
