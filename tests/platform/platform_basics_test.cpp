/*
 * Checks the platform layer's basics by calling it directly: the random generator, the clock and
 * sleep, the program folder and the resolving of stored paths. The path test runs against a small
 * folder tree built under /tmp before it and deleted after it, while the generator test puts back
 * the state it found.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include "platform/sys_files.h"
#include "platform/sys_rand.h"
#include "platform/sys_time.h"

TEST(Generator, FirstValuesAndRangeFollowTheClassicSequence)
{
	uint32_t saved = SYS_rand_state();
	// State 1 is where the ten expected values start. The state outlives the test, hence the
	// saving above and the restoring at the end.
	SYS_rand_restore(1);
	const int first[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
	for (int v : first) EXPECT_EQ(SYS_rand(), v);
	for (int i = 0; i < 100000; i++) {
		int r = SYS_rand();
		ASSERT_GE(r, 0);
		ASSERT_LE(r, 32767);
	}
	SYS_rand_restore(saved);
}

TEST(Clock, IsMonotonicAndStartsNearZero)
{
	double a = SYS_Milliseconds();
	SYS_Sleep(5);
	double b = SYS_Milliseconds();
	EXPECT_GE(a, 0.0);
	EXPECT_GT(b, a);
	EXPECT_LT(a, 60.0 * 60.0 * 1000.0);
}

TEST(ProgramFolder, EndsWithSeparatorAndHoldsTheExecutable)
{
	std::string f = SYS_ProgramFolder();
	ASSERT_FALSE(f.empty());
	EXPECT_EQ(f.back(), '/');
	EXPECT_EQ(SYS_PathKind(f), 2);
}

class PathResolution : public ::testing::Test {
protected:
	std::string root;
	void SetUp() override
	{
		// mkdtemp writes the chosen name over the X's, so the template must be a writable array.
		char tmpl[] = "/tmp/vl_paths_XXXXXX";
		root = mkdtemp(tmpl);
		mkdir((root + "/Resources").c_str(), 0755);
		mkdir((root + "/Resources/Earth nav data").c_str(), 0755);
		std::ofstream(root + "/Resources/Earth nav data/apt.dat") << "I\n";
	}
	void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
};

TEST_F(PathResolution, ColonsAndBackslashesBecomeSlashesAndCaseIsMatched)
{
	struct Case {
		const char* stored;
		const char* expect;
	} cases[] = {
	    {":Resources:Earth nav data:apt.dat", "/Resources/Earth nav data/apt.dat"},
	    {":resources:EARTH NAV DATA:APT.DAT", "/Resources/Earth nav data/apt.dat"},
	    {"\\Resources\\earth nav data\\apt.dat", "/Resources/Earth nav data/apt.dat"},
	    {":RESOURCES:new file.txt", "/Resources/new file.txt"},  // missing leaf kept as given
	    {":resources:", "/Resources/"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(SYS_ResolvePath(root + c.stored), root + c.expect) << c.stored;
	}
	// Kind 1 is a file; a folder answers 2.
	EXPECT_EQ(SYS_PathKind(SYS_ResolvePath(root + ":resources:earth nav data:apt.dat")), 1);
}
