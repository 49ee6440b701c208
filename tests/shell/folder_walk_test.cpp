// The folder walk the companion programs re-save their files with: order, depth, a visit that
// leaves its folder, and the program's end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "shell/hl_shell.h"

namespace fs = std::filesystem;
using std::string;

namespace {

std::vector<string> visited;
string stop_at, done_at;  // the visit leaves its folder at stop_at, ends the program at done_at

int visit(const string& name, const string& path)
{
	visited.push_back(name);
	EXPECT_EQ(path.substr(path.size() - name.size()), name);
	if (name == done_at) g_done = 1;
	return name == stop_at ? 0 : 1;
}

class FolderWalk : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		dir = fs::temp_directory_path() /
		      (string("vl_walk_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
		       std::to_string(getpid()));
		fs::remove_all(dir);
		// a.acf, b/c.acf, b/d/e.acf, b/g.acf, f.acf; the text file is not of the kind.
		fs::create_directories(dir / "b" / "d");
		for (const char* f : {"a.acf", "b/c.acf", "b/d/e.acf", "b/g.acf", "f.acf", "notes.txt"})
			std::ofstream(dir / f) << "I\n";
		visited.clear();
		g_done = 0;
	}
	void TearDown() override
	{
		g_done = 0;
		fs::remove_all(dir);
	}
};

TEST_F(FolderWalk, VisitsTheFilesOfTheKindInListingOrderWithinItsLimits)
{
	struct Case {
		const char* what;
		int max_depth, until_done;
		const char *stop, *done;
		std::vector<string> expect;
	} cases[] = {
	    {"the whole tree", 32, 1, "", "", {"a.acf", "c.acf", "e.acf", "g.acf", "f.acf"}},
	    {"one level down", 1, 1, "", "", {"a.acf", "c.acf", "g.acf", "f.acf"}},
	    {"the folder alone", 0, 1, "", "", {"a.acf", "f.acf"}},
	    {"a visit leaves its folder", 32, 1, "c.acf", "", {"a.acf", "c.acf", "f.acf"}},
	    {"the program ends", 32, 1, "", "c.acf", {"a.acf", "c.acf"}},
	    {"the program's end not heeded", 32, 0, "", "c.acf", {"a.acf", "c.acf", "e.acf", "g.acf", "f.acf"}},
	};
	const string top = dir.string() + "/";
	for (const Case& c : cases) {
		visited.clear();
		g_done = 0;
		stop_at = c.stop;
		done_at = c.done;
		opensave_walk(top, 4, c.max_depth, c.until_done, visit);
		EXPECT_EQ(visited, c.expect) << c.what;
	}
	g_done = 0;
	stop_at = done_at = "";
	opensave_walk(top, 4, 32, 1, visit);
	EXPECT_EQ(wrk_path, top);  // the last folder listed is the top one, for its last file
}

}  // namespace
