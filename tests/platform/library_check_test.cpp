// The check of libraries that came from outside: loaded first in a child process, the outcome
// kept in a text file for later starts.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sys_dll.h"

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

class LibraryCheck : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = fs::path(::testing::TempDir()) / ("vl_libcheck_" + std::to_string(getpid()));
		fs::remove_all(dir);
		fs::create_directories(dir);
		lib = (dir / "probe.so").string();
		checks = (dir / "library checks.txt").string();
		fs::copy_file(VL_PROBE_LIB, lib);
		setenv("VL_PROBE_PARENT", std::to_string(getpid()).c_str(), 1);
		// Children that end by a fault leave no core file.
		struct rlimit none = {0, 0};
		getrlimit(RLIMIT_CORE, &core);
		setrlimit(RLIMIT_CORE, &none);
	}
	void TearDown() override
	{
		unsetenv("VL_PROBE_PARENT");
		unsetenv("VL_PROBE_END");
		setrlimit(RLIMIT_CORE, &core);
		fs::remove_all(dir);
	}
	// One start's load: whether it loaded, how many checks in a child it ran, and the reason.
	struct load {
		bool loaded;
		int checks_run;
		std::string err;
	};
	load start() const
	{
		const int before = SYS_LibraryChecksRun();
		std::string err;
		void* h = SYS_LoadLibraryChecked(lib.c_str(), checks, &err);
		load l{h != nullptr, SYS_LibraryChecksRun() - before, err};
		SYS_UnloadLibrary(h);
		return l;
	}
	fs::path dir;
	std::string lib, checks;
	struct rlimit core {};
};

}  // namespace

// A child that does not come back whole by what the load did (a fault of its own, a trap,
// any other signal it raised on itself, or the loader's exit) refuses the library at this
// start and, kept, at the next one without a child. A child ended from outside (Ctrl-C
// reaching the process group, SIGTERM from another process, the out-of-memory killer's
// SIGKILL) tells nothing: the library loads, nothing is kept, and the next start checks
// again. A SIGKILL the child sends itself cannot be told from one sent from outside.
TEST_F(LibraryCheck, OnlyAChildsOwnEndRefusesTheLibrary)
{
	const struct {
		const char* end;  // nullptr: the load goes well
		bool refused;
	} cases[] = {
	    {nullptr, false},        {"signal 11", true},     {"signal 7", true},      {"signal 4", true},
	    {"signal 8", true},      {"signal 6", true},      {"exit 127", true},      {"signal 2", true},
	    {"signal 15", true},     {"signal 9", false},     {"signal 1", true},      {"signal 3", true},
	    {"signal 5", true},      {"trap", true},          {"signal 10", true},     {"outside 2", false},
	    {"outside 15", false},   {"outside 9", false},    {"outside 1", false},    {"outside 3", false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.end ? c.end : "loads");
		fs::remove(checks);
		if (c.end) setenv("VL_PROBE_END", c.end, 1);
		else unsetenv("VL_PROBE_END");
		const bool outside = c.end && !c.refused;
		for (int run = 0; run < 2; run++) {
			SCOPED_TRACE(run ? "second start" : "first start");
			load l = start();
			EXPECT_EQ(l.loaded, !c.refused) << l.err;
			EXPECT_EQ(l.checks_run, run == 0 || outside ? 1 : 0);
			if (c.refused && c.end[0] == 's') {
				EXPECT_NE(l.err.find("signal " + std::string(c.end + 7) + ")"), std::string::npos) << l.err;
			}
			if (c.refused && c.end[0] == 't') {
				EXPECT_NE(l.err.find("signal 5)"), std::string::npos) << l.err;
			}
		}
		if (outside) {
			EXPECT_EQ(read_all(checks).find(lib), std::string::npos) << "nothing is kept";
		}
	}
}

// A library whose load never returns in the check child is refused when the wait runs out
// (shortened here from its 30 s), and the outcome is kept: the next start refuses it at once.
TEST_F(LibraryCheck, ALoadThatNeverReturnsIsRefusedAndKept)
{
	const int wait = SYS_SetLibraryCheckWait(200);
	setenv("VL_PROBE_END", "hang", 1);
	load first = start();
	EXPECT_FALSE(first.loaded);
	EXPECT_EQ(first.checks_run, 1);
	EXPECT_NE(first.err.find("never finished loading"), std::string::npos) << first.err;
	EXPECT_NE(read_all(checks).find(lib), std::string::npos);
	load second = start();
	EXPECT_FALSE(second.loaded);
	EXPECT_EQ(second.checks_run, 0);
	EXPECT_EQ(second.err, first.err);
	SYS_SetLibraryCheckWait(wait);
}

// A library checked once and then changed in place, its size and modification time kept (a
// restore that keeps times, or zeros left by a crash), is not the library that was checked.
TEST_F(LibraryCheck, AFileChangedInPlaceWithItsTimeKeptIsCheckedAgain)
{
	load first = start();
	ASSERT_TRUE(first.loaded) << first.err;
	ASSERT_EQ(first.checks_run, 1);
	ASSERT_EQ(start().checks_run, 0);

	const auto when = fs::last_write_time(lib);
	const auto size = fs::file_size(lib);
	std::string bytes = read_all(lib);
	const size_t at = bytes.find("probe library mark 0");
	ASSERT_NE(at, std::string::npos);
	bytes[at + 19] = '1';
	// Put in place by a rename, so that no page this process may still map is written over.
	std::ofstream(lib + ".new", std::ios::binary) << bytes;
	fs::last_write_time(lib + ".new", when);
	fs::rename(lib + ".new", lib);
	ASSERT_EQ(fs::file_size(lib), size);
	ASSERT_EQ(fs::last_write_time(lib), when);

	// The changed file crashes its check: refused, never loaded here.
	setenv("VL_PROBE_END", "signal 11", 1);
	load changed = start();
	EXPECT_EQ(changed.checks_run, 1);
	EXPECT_FALSE(changed.loaded);
	EXPECT_EQ(start().checks_run, 0) << "the new outcome is kept";
}

// A line of the checks file longer than any record (a path the system could open) is dropped
// as it is read, and is not written back; the records around it stay.
TEST_F(LibraryCheck, OverLongLinesOfTheChecksFileAreDropped)
{
	const std::string other = (dir / "other.so").string();
	const std::string kept_record = "5 6 7 0 0 00000000000000aa " + other + "\n";
	const std::string long_path = "/" + std::string(2000000, 'x');
	std::ofstream(checks, std::ios::binary) << "1 2 3 0 0 0000000000000001 " << long_path << "\n"
	                                        << std::string(3000000, '7') << "\n"
	                                        << kept_record << "1 2 3 1 11 0000000000000002 " << long_path;
	load l = start();
	ASSERT_TRUE(l.loaded) << l.err;
	EXPECT_EQ(l.checks_run, 1);
	const std::string after = read_all(checks);
	EXPECT_LT(after.size(), 2000u);
	EXPECT_NE(after.find(kept_record), std::string::npos) << after;
	EXPECT_NE(after.find(" " + lib + "\n"), std::string::npos) << after;
	EXPECT_EQ(start().checks_run, 0);
}
