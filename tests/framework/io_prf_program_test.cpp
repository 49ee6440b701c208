// The preferences routine of the companion programs: which types reach the program's record,
// what a read answers, and a write the disk does not take whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "framework/io_prf.h"
#include "framework/io_prf_program.h"
#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"
#include "tests/support/full_disk.h"

namespace {

// A record of one number; counts its calls and answers reads with record_answer.
int record_value, record_reads, record_writes, record_answer;

int test_record(int mode)
{
	if (mode == IO_READ) record_reads++;
	if (mode == IO_WRITE) record_writes++;
	int_io(1, &record_value, mode);
	return mode == IO_READ ? record_answer : 1;
}

class ProgramPrefs : public ::testing::Test {
protected:
	std::string dir, path;
	void SetUp() override
	{
		IO_TestAlertsOn();
		dir = IO_TempDir("program_prefs");
		path = dir + "Program.prf";
		record_value = record_reads = record_writes = 0;
		record_answer = 1;
	}
	void TearDown() override
	{
		inf[inf_use].close();
		inf[inf_use].clear();
		ouf.close();
		ouf.clear();
		IO_TestAlertsOff();
	}
};

TEST_F(ProgramPrefs, TheProgramsOwnTypesRoundTripTheRecordAndAReadAnswersWhatTheRecordAnswers)
{
	for (int type = 1; type <= 3; type++) {
		SCOPED_TRACE(type);
		record_value = 1234 + type;
		ASSERT_EQ(PRF_program_prefs(type, IO_WRITE, path, test_record), 1);
		record_value = 0;
		record_answer = 1;
		EXPECT_EQ(PRF_program_prefs(type, IO_READ, path, test_record), 1);
		EXPECT_EQ(record_value, 1234 + type);
		record_answer = 0;  // a record cut short: the routine says nothing was taken
		EXPECT_EQ(PRF_program_prefs(type, IO_READ, path, test_record), 0);
		// The general file (type 1) is then told and set aside; the others stay.
		EXPECT_EQ(g_test_alerts.size(), 1u);
		EXPECT_EQ(std::filesystem::exists(path), type != 1);
	}
	EXPECT_EQ(record_writes, 3);
	EXPECT_EQ(record_reads, 6);
}

// The program's general preferences that are there but do not read get the simulator's
// treatment: a notice naming the file and saying that the defaults are used, the file set
// aside as "(damaged)", "(damaged 2)" ... and never over an earlier one, so that the quit
// writes a fresh file that the next start reads. A missing file is the defaults, without a word.
TEST_F(ProgramPrefs, DamagedGeneralPreferencesAreNamedAndSetAside)
{
	namespace fs = std::filesystem;
	record_value = 77;
	ASSERT_EQ(PRF_program_prefs(1, IO_WRITE, path, test_record), 1);
	const std::string whole = IO_ReadFile(path);
	std::mt19937 rng(7);
	std::string random(whole.size(), 0);
	for (char& c : random) c = (char)(rng() & 0xFF);
	random[0] = 'x';
	std::string other_version = whole;
	other_version[1] = (char)0xf9;  // 761
	struct Case {
		const char* what;
		std::string bytes;
		int answer;  // the record's answer, when it is reached
		const char* kept_as;
	} cases[] = {
	    {"random bytes", random, 1, "Program (damaged).prf"},
	    {"another version", other_version, 1, "Program (damaged 2).prf"},
	    {"the header alone", whole.substr(0, 5), 0, "Program (damaged 3).prf"},
	    {"a record the program refuses", whole, 0, "Program (damaged 4).prf"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		IO_WriteFile(path, c.bytes);
		record_answer = c.answer;
		record_value = 5;
		g_test_alerts.clear();
		EXPECT_EQ(PRF_program_prefs(1, IO_READ, path, test_record), 0);
		ASSERT_EQ(g_test_alerts.size(), 1u);
		EXPECT_EQ(g_test_alerts[0].type, 16);
		EXPECT_NE(g_test_alerts[0].lines[0].find("\"Program.prf\""), std::string::npos) << g_test_alerts[0].lines[0];
		EXPECT_EQ(g_test_alerts[0].lines[1], "The defaults are used.");
		EXPECT_NE(g_test_alerts[0].lines[2].find(c.kept_as), std::string::npos) << g_test_alerts[0].lines[2];
		EXPECT_FALSE(fs::exists(path));
		EXPECT_EQ(IO_ReadFile(dir + c.kept_as), c.bytes);
	}

	// No file: the defaults, no notice; the quit's fresh file reads at the next start.
	g_test_alerts.clear();
	record_answer = 1;
	EXPECT_EQ(PRF_program_prefs(1, IO_READ, path, test_record), 0);
	EXPECT_TRUE(g_test_alerts.empty());
	record_value = 88;
	ASSERT_EQ(PRF_program_prefs(1, IO_WRITE, path, test_record), 1);
	record_value = 0;
	EXPECT_EQ(PRF_program_prefs(1, IO_READ, path, test_record), 1);
	EXPECT_EQ(record_value, 88);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(ProgramPrefs, OtherTypesModesAndFilesNeverReachTheRecord)
{
	ASSERT_EQ(PRF_program_prefs(1, IO_WRITE, path, test_record), 1);
	record_writes = 0;
	// A file of another kind, as another program's preferences would be.
	const std::string other = dir + "Other.prf";
	ASSERT_EQ(ouf_open(other, 20, PRF_VERSION), 1);
	ASSERT_EQ(ouf_close(), 1);
	struct Case {
		const char* what;
		int type, mode;
		std::string file;
	} cases[] = {
	    {"type below the program's", -1, IO_READ, path},
	    {"type above the marker", 5, IO_READ, path},
	    {"type above the marker, write", 5, IO_WRITE, path},
	    {"neither read nor write", 1, 0, path},
	    {"no file", 1, IO_READ, dir + "Missing.prf"},
	    {"another kind of file", 1, IO_READ, other},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(PRF_program_prefs(c.type, c.mode, c.file, test_record), 0) << c.what;
		EXPECT_EQ(record_reads + record_writes, 0) << c.what;
	}
	// The marker is its own file, whatever the program keeps.
	EXPECT_EQ(PRF_program_prefs(4, IO_WRITE, dir + "Marker.prf", test_record), 1);
	EXPECT_EQ(PRF_program_prefs(4, IO_READ, dir + "Marker.prf", test_record), 1);
	EXPECT_EQ(record_reads + record_writes, 0);
}

TEST_F(ProgramPrefs, AWriteTheDiskDoesNotTakeWholeIsAFailureWithANoticeAndKeepsTheFile)
{
	record_value = 1234;
	ASSERT_EQ(PRF_program_prefs(2, IO_WRITE, path, test_record), 1);
	const std::string kept = IO_ReadFile(path);
	record_value = 5678;
	// Room for the header alone: the record does not fit.
	EXPECT_EQ(vl_test::with_disk_full_at(6, [&] { return PRF_program_prefs(2, IO_WRITE, path, test_record); }), 0);
	EXPECT_EQ(record_writes, 2);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].type, 16);
	EXPECT_EQ(g_test_alerts[0].lines[1], path);
	EXPECT_EQ(IO_ReadFile(path), kept);
	EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

}  // namespace
