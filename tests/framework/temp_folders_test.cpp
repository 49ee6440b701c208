// The tests' temporary folders leave nothing behind in the system's temporary folder: each goes
// when the process that made it ends, and a forked child never takes its parent's.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/framework/support/io_test_support.h"

namespace fs = std::filesystem;

// Runs `body` in a forked child that then ends as a test process does (std::exit runs the
// static destructors); returns what the child wrote into its pipe.
template <class F>
static std::string in_child(F body)
{
	int p[2];
	if (pipe(p) != 0) return "";
	pid_t pid = fork();
	if (pid == 0) {
		close(p[0]);
		std::string out = body();
		if (write(p[1], out.data(), out.size()) < 0) std::_Exit(3);
		close(p[1]);
		std::exit(0);
	}
	close(p[1]);
	std::string out;
	char buf[512];
	ssize_t n;
	while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, (size_t)n);
	close(p[0]);
	int status = 0;
	waitpid(pid, &status, 0);
	return out;
}

TEST(TempFolders, AFolderAndItsFilesGoWhenTheProcessThatMadeThemEnds)
{
	std::string dir = in_child([] {
		std::string d = IO_TempDir("gone");
		fs::create_directories(d + "inner");
		IO_WriteFile(d + "inner/file.txt", "bytes");
		return d;
	});
	ASSERT_FALSE(dir.empty());
	EXPECT_FALSE(fs::exists(dir)) << dir << " was left behind";
}

TEST(TempFolders, AForkedChildLeavesItsParentsFolders)
{
	std::string dir = IO_TempDir("kept");
	in_child([] { return std::string("ended"); });
	EXPECT_TRUE(fs::exists(dir));
}
