// The land-use table and the pre-flight texture check.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/hl_landuse.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"

namespace {

// Most tests build a land-use table as text, write it to a temporary folder, let LANDUSE_read
// parse it, and then look at the results in ren and stl or at the recorded alert. While alert
// capture is on, a fatal alert arrives as a TestAlert exception, so its text and line can be
// checked after the throw. bmp_path points at the same folder, so the texture check looks there
// for its images. The last two tests read the installed table and the kit's table instead.
struct Entry {
	std::string name;
	int code;
};

class LandUse : public ::testing::Test {
protected:
	void SetUp() override
	{
		IO_TestAlertsOn();
		dir = IO_TempDir("landuse");
		saved_bmp = bmp_path;
		bmp_path = dir;
	}
	void TearDown() override
	{
		bmp_path = saved_bmp;
		IO_TestAlertsOff();
	}
	// A table of 80 entries: the given ones, then repeats of the last name.
	std::string table(std::vector<Entry> e, const std::string& end = "\n")
	{
		// Seven heading lines come before the entries, and the version digit sits at index 2 of
		// the text. The list must hold at least one entry, because the padding copies the last
		// one.
		std::string s = "I\n3 version\nline 3\nline 4\nline 5\nline 6\nline 7\n";
		while (e.size() < 80) e.push_back(e.back());
		for (const Entry& x : e) s += "LU " + std::to_string(x.code) + "\t " + x.name + end;
		return s;
	}
	void read(const std::string& body)
	{
		IO_WriteFile(dir + "land_use.txt", body);
		LANDUSE_read(dir + "land_use.txt");
	}
	std::string dir, saved_bmp;
};

TEST_F(LandUse, SameNameSharesATextureAndLaterCodesOverride)
{
	read(table({{"water_deep-90+90 -180+180:", 14}, {"grass-90+90 -180+180:", 5}, {"rock-90+90 -180+180:", 5},
	            {"grass-90+90 -180+180:", 7}}, "\r\n"));
	// Water, grass and rock take textures 0, 1 and 2; the second grass and its padding copies add
	// none.
	EXPECT_EQ(ren.num_land_texes, 3);
	EXPECT_EQ(ren.tex_of_use[14], 0);
	EXPECT_EQ(ren.tex_of_use[5], 2);  // rock overrode grass for code 5
	EXPECT_EQ(ren.tex_of_use[7], 2);  // grass copies what code 5 held when it was read
	EXPECT_EQ(ren.tex_of_use[60], 0); // never named
	// Grass keeps its path at index 1 although no code points to that texture any more.
	EXPECT_EQ(stl.tex_path[1], "terrain:grass-90+90 -180+180:0_000");
	EXPECT_EQ(ren.tex_is_water[0], 1);
	EXPECT_EQ(ren.tex_is_water[1], 0);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(LandUse, FortyNineTexturesAreAcceptedNotFifty)
{
	std::vector<Entry> e;
	// The remainder keeps the codes within 0..13, clear of the water codes 14 and 15, so the
	// water-first rule cannot interfere with the count.
	for (int i = 0; i < 49; i++) e.push_back({"tex" + std::to_string(i), i % 14});
	read(table(e));
	EXPECT_EQ(ren.num_land_texes, 49);
	EXPECT_TRUE(g_test_alerts.empty());

	e.push_back({"tex49", 3});
	EXPECT_THROW(read(table(e)), TestAlert);
	EXPECT_EQ(g_test_alerts[0].lines[0], "Too many land-use textures!");
	EXPECT_EQ(g_test_alerts[0].lines[1], "Maximum allowable is 50!");
	EXPECT_EQ(g_test_alerts[0].line, 2853);
}

TEST_F(LandUse, WaterAfterLandIsRefused)
{
	EXPECT_THROW(read(table({{"grass", 5}, {"sea", 15}})), TestAlert);
	EXPECT_EQ(g_test_alerts[0].lines[2], "You must have your water land-use types declared FIRST!");
	EXPECT_EQ(g_test_alerts[0].line, 2852);
}

TEST_F(LandUse, CodesOutsideZeroToNinetySixAreRefused)
{
	// Code 96 is the highest one accepted; the 80 equal names share texture 0.
	read(table({{"grass", 96}}));
	EXPECT_EQ(ren.tex_of_use[96], 0);
	EXPECT_TRUE(g_test_alerts.empty());
	EXPECT_THROW(read(table({{"grass", 97}})), TestAlert);
	EXPECT_EQ(g_test_alerts[0].lines[0], "Invalid land-use!");
	g_test_alerts.clear();
	EXPECT_THROW(read(table({{"grass", -1}})), TestAlert);
}

TEST_F(LandUse, ShortOrMissingOrWrongVersionTableIsFatal)
{
	std::string t = table({{"grass", 5}});
	// Half the text ends long before the 80th entry, so the scan runs out of input.
	EXPECT_THROW(read(t.substr(0, t.size() / 2)), TestAlert);
	// Alerts pile up over the three failures in this test, so the newest is read from the back.
	EXPECT_EQ(g_test_alerts.back().lines[0], "File-scanning error!");

	EXPECT_THROW(LANDUSE_read(dir + "none.txt"), TestAlert);
	EXPECT_EQ(g_test_alerts.back().lines[0], "Could not open the land_use file!");
	EXPECT_EQ(g_test_alerts.back().line, 2815);

	std::string v2 = t;
	v2[2] = '2';
	EXPECT_THROW(read(v2), TestAlert);
	EXPECT_EQ(g_test_alerts.back().line, 861);
}

TEST_F(LandUse, PreflightCheckNeedsTheBordersOfLandTexturesOnly)
{
	read(table({{"sea:", 15}, {"grass:", 5}}));
	// The colon in "grass:" acts as a folder separator, so the images are looked up as
	// terrain/grass/0_000 plus a border suffix.
	std::filesystem::create_directories(dir + "terrain/grass");
	for (const char* c : {"_C1", "_C2", "_C3", "_C4"}) IO_WriteFile(dir + "terrain/grass/0_000" + std::string(c) + ".bmp", "BM");
	LANDUSE_check_textures(nullptr);  // sea has no images at all: water is not checked
	EXPECT_TRUE(g_test_alerts.empty());

	std::filesystem::remove(dir + "terrain/grass/0_000_C3.bmp");
	EXPECT_THROW(LANDUSE_check_textures(nullptr), TestAlert);
	EXPECT_EQ(g_test_alerts[0].lines[0], "Pre-flight texture-check: Could not open land-use texture!");
	EXPECT_EQ(g_test_alerts[0].lines[1], dir + "terrain/grass/0_000_C3.bmp");
	EXPECT_EQ(g_test_alerts[0].line, 2885);
}

TEST_F(LandUse, InstalledTableReadsAndPassesItsCheck)
{
	std::string kit = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	if (!std::filesystem::exists(kit + "terrain/land_use.txt")) GTEST_SKIP() << "installation not assembled";
	bmp_path = kit;
	LANDUSE_read(kit + "terrain:land_use.txt");
	EXPECT_GT(ren.num_land_texes, 1);
	LANDUSE_check_textures(nullptr);
	EXPECT_TRUE(g_test_alerts.empty());
}

}  // namespace

namespace {

TEST(KitLandUse, TableReadsWithWaterFirst)
{
	// There is no fixture here, so the capture is switched on and off by the test itself.
	IO_TestAlertsOn();
	LANDUSE_read(std::string(VL_SOURCE_DIR) + "/kit/Resources/bitmaps/terrain/land_use.txt");
	EXPECT_TRUE(g_test_alerts.empty());
	EXPECT_GT(ren.num_land_texes, 2);
	EXPECT_LE(ren.num_land_texes, 49);
	// The lookup takes two steps: code to texture number, then texture number to water flag.
	EXPECT_EQ(ren.tex_is_water[ren.tex_of_use[14]], 1);
	EXPECT_EQ(ren.tex_is_water[ren.tex_of_use[15]], 1);
	EXPECT_EQ(ren.tex_is_water[ren.tex_of_use[5]], 0);
	IO_TestAlertsOff();
}

}  // namespace
