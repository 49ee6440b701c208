// Custom texture spec files: the records and their fields, the loops of road rules, reading a
// file twice, and the refusal of faulty files (a notice naming the file, no rules).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "render/tex_specs.h"
#include "tests/support/temp_folders.h"

namespace {

// Holds its own copies of the four lines, so a test can still check them after the alert call has
// returned.
struct seen_alert {
	int type;
	std::string lines[4];
};
// Kept outside the fixture because the hook is a plain function with no access to the fixture
// object. It outlives each test, so SetUp must empty it.
std::vector<seen_alert> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	alerts.push_back({type, {lines[0], lines[1], lines[2], lines[3]}});
}

class TexSpecs : public ::testing::Test {
protected:
	std::filesystem::path dir;
	void SetUp() override
	{
		// Emptied before the hook and init_tex_specs, so a notice raised during set-up stays in
		// the list and fails the tests that expect none.
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		dir = vl_test::make_temp_folder("vl_tex_specs");
		init_tex_specs();
	}
	// Unhooks record_alert so that alerts raised after this test no longer reach the list.
	void TearDown() override { ALERT_SetTestHook(nullptr); }
	// Writes the body after the header lines and reads it into texture 5.
	std::string read(const std::string& body, const std::string& header = "A\n1 version\n")
	{
		std::string path = (dir / "0_000.txt").string();
		// The unnamed stream closes at the end of this statement, so the whole file is on disk
		// before grab_tex_specs opens it. Binary mode keeps the \r and \r\n endings as the tests
		// wrote them.
		std::ofstream(path, std::ios::binary | std::ios::trunc) << header << body;
		grab_tex_specs(path, 5);
		return path;
	}
	// The kinds used here are 0 obj, 1 tre, 2 for, 3 lit, 4 car and 5 for both roa and ret. The
	// reference points into the global table, so it shows whatever the latest read left there.
	static std::vector<ag_obj_struct>& list(int kind) { return ag[5][kind].obj; }
	size_t rules()
	{
		size_t n = 0;
		for (int k = 0; k < AG_KINDS; k++) n += list(k).size();
		return n;
	}
};

TEST_F(TexSpecs, RecordsFillTheirLists)
{
	// One body mixes upper and lower case keywords, words after the last field, and lines ended by
	// \n, \r\n and a lone \r.
	read("TRE 0.5 0.25 0.1 0.75 12 big oak\n"
	     "com a comment line\n"
	     "for 0 1 0 1 3\n"
	     "lit 0.5 0.5 0 1 6 10 5 0\r\n"
	     "car 0.2 0.3 0.1 0.5 270\r"
	     "tree 0.4 0.4 0 1 2\n"  // misspelt: the word and its numbers are stray words
	     "com\n"
	     "tre 0.9 0.5 0.1 1 1\n");
	EXPECT_TRUE(alerts.empty());
	ASSERT_EQ(list(1).size(), 2u);
	EXPECT_FLOAT_EQ(list(1)[0].rat_x, 0.5f);
	EXPECT_FLOAT_EQ(list(1)[0].rat_z, 0.25f);
	EXPECT_FLOAT_EQ(list(1)[0].ran_xz, 0.1f);
	EXPECT_FLOAT_EQ(list(1)[0].chance, 0.75f);
	EXPECT_EQ(list(1)[0].tre_type, 12);
	EXPECT_EQ(list(1)[1].tre_type, 1);  // 0.9 + 0.1 reaches the edge exactly: accepted
	ASSERT_EQ(list(2).size(), 1u);
	EXPECT_EQ(list(2)[0].tre_type, 3);
	ASSERT_EQ(list(3).size(), 1u);
	EXPECT_FLOAT_EQ(list(3)[0].y, 6.0f);
	// Colours run to 10 in the file and to 1 in the rule: 10, 5, 0 becomes 1, 0.5, 0. The height 6
	// is kept as it is.
	EXPECT_FLOAT_EQ(list(3)[0].r, 1.0f);
	EXPECT_FLOAT_EQ(list(3)[0].g, 0.5f);
	EXPECT_FLOAT_EQ(list(3)[0].b, 0.0f);
	ASSERT_EQ(list(4).size(), 1u);
	EXPECT_FLOAT_EQ(list(4)[0].psi, 270.0f);
}

TEST_F(TexSpecs, EndStopsAndALastLineNeedsNoLineEnd)
{
	read("tre 0.5 0.5 0 1 1\nend\ntre 0.5 0.5 0 1 2\n");
	EXPECT_EQ(list(1).size(), 1u);
	// Expecting two rules, not three, also shows that this read replaced the one rule of the read
	// before.
	read("tre 0.5 0.5 0 1 1\ntre 0.5 0.5 0 1 2");
	EXPECT_TRUE(alerts.empty());
	ASSERT_EQ(list(1).size(), 2u);
	EXPECT_EQ(list(1)[1].tre_type, 2);
}

TEST_F(TexSpecs, RoadLinesMakeClosedLoops)
{
	read("roa 0.1 0.1 0 1\nroa 0.9 0.1 0 1\nret 0.9 0.9 0 1\n"
	     "roa 0.2 0.2 0 1\nroa 0.8 0.2 0 1\nret 0.8 0.8 0 1\n");
	EXPECT_TRUE(alerts.empty());
	ASSERT_EQ(list(5).size(), 6u);
	// Indices count through the whole list, not within a loop: the first ret (2) leads back to 0
	// and the second (5) back to 3.
	const int next[6] = {1, 2, 0, 4, 5, 3};
	for (int n = 0; n < 6; n++) {
		EXPECT_EQ(list(5)[(size_t)n].nex_road, next[n]) << "rule " << n;
		EXPECT_EQ(list(5)[(size_t)n].act_road, n);
		// Only the range of the ratio is checked, not its value.
		EXPECT_GE(list(5)[(size_t)n].act_ratio, 0.1f);
		EXPECT_LE(list(5)[(size_t)n].act_ratio, 0.9f);
	}
}

TEST_F(TexSpecs, ReadingTwiceGivesTheSameRules)
{
	std::string body = "tre 0.5 0.5 0 1 1\nroa 0.1 0.1 0 1\nret 0.9 0.9 0 1\n";
	read(body);
	size_t first = rules();
	read(body);
	EXPECT_EQ(rules(), first);
	// The fixed count, one tree and two road rules, keeps the comparison above from passing on two
	// empty reads.
	EXPECT_EQ(first, 3u);
}

TEST_F(TexSpecs, NoFileOrNoHeaderMeansNoRules)
{
	// Fills the lists first, so the missing file has to clear a rule rather than merely add none.
	read("tre 0.5 0.5 0 1 1\n");
	grab_tex_specs((dir / "missing.txt").string(), 5);
	EXPECT_EQ(rules(), 0u);
	read("tre 0.5 0.5 0 1 1\n", "X\n1 version\n");
	EXPECT_EQ(rules(), 0u);
	EXPECT_TRUE(alerts.empty());
}

TEST_F(TexSpecs, FaultyFilesAreRefusedWithANotice)
{
	// first_line is compared character for character, so the odd wording and double space must
	// match the loader's text.
	struct row {
		const char* what;
		std::string header, body, first_line;
	} rows[] = {
	    {"ratio", "A\n1\n", "tre 1.2 0.5 0 1 1\n", "Out of range x/z ratio in custom texture spec file!"},
	    {"spread", "A\n1\n", "tre 0.5 0.5 -0.1 1 1\n", "Out of range ran disp  in custom texture spec file!"},
	    {"chance", "A\n1\n", "tre 0.5 0.5 0 2 1\n", "Out of range ran chanc in custom texture spec file!"},
	    {"offset", "A\n1\n", "tre 0.95 0.5 0.1 1 1\n",
	     "After the random offset is added, out of range x/z ratio in custom texture spec file!"},
	    {"comma", "A\n1\n", "tre 0.5,0.5 0 1 1\n", "File-scanning error!"},
	    {"word", "A\n1\n", "lit 0.5 0.5 0 1 six 10 10 10\n", "File-scanning error!"},
	    {"short line", "A\n1\n", "car 0.5 0.5 0\ncar 0.5 0.5 0 1 90\n", "File-scanning error!"},
	    {"version", "A\n2\n", "tre 0.5 0.5 0 1 1\n", "This custom texture spec file is of another version!"},
	    {"open loop", "A\n1\n", "roa 0.1 0.1 0 1\nret 0.9 0.1 0 1\nroa 0.5 0.5 0 1\n",
	     "A road loop of a custom texture spec file is not closed!"},
	    {"same point", "A\n1\n", "roa 0.1 0.1 0 1\nroa 0.1 0.1 0 1\nret 0.9 0.1 0 1\n",
	     "Two road rules of a custom texture spec file lie at the same point!"},
	    {"ran alone", "A\n1\n", "tre 0.5 0.5 0 1 1\nran shed\n",
	     "A \"ran\" line of a custom texture spec file has no \"obj\" line before it!"},
	    {"leaves folder", "A\n1\n", "obj 0.5 0.5 0 1 0 ../../secret\n",
	     "An object name of a custom texture spec file leaves its folder!"},
	};
	for (const row& r : rows) {
		alerts.clear();
		// A good rule precedes each faulty line, so a count of zero shows that rules already read
		// are dropped too.
		std::string path = read("tre 0.5 0.5 0 1 1\n" + r.body, r.header);
		SCOPED_TRACE(r.what);
		EXPECT_EQ(rules(), 0u);
		// Guards the indexing below; a failure here ends the whole test, leaving later rows unrun.
		ASSERT_EQ(alerts.size(), 1u);
		EXPECT_EQ(alerts[0].type, 16);  // a notice: the region load goes on
		EXPECT_EQ(alerts[0].lines[0], r.first_line);
		EXPECT_EQ(alerts[0].lines[3], path);
	}
}

TEST_F(TexSpecs, MissingObjectsAreLeftOut)
{
	// No object model exists yet, so the object rule is dropped and its "ran" lines with it,
	// while the rest of the file is read.
	read("obj 0.5 0.5 0 1 90 shed \nran barn\ntre 0.5 0.5 0 1 4\n");
	EXPECT_EQ(list(0).size(), 0u);
	EXPECT_EQ(list(1).size(), 1u);
	// One notice for two names: the "ran" line after a dropped object is neither looked up nor
	// reported as lacking its "obj" line.
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0].lines[0], "Auto-Gen object not found!");
	// The name keeps its trailing blank.
	EXPECT_EQ(alerts[0].lines[1], aut_path + "custom objects:shed .obj");
}

}  // namespace
