// Menu files and the layout of the menu tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"

namespace {

class Menus : public ::testing::Test {
protected:
	void SetUp() override
	{
		IO_TestAlertsOn();
		saved_men = men_path;
		saved_lang = mnw.lang;
		mnw.lang = 0;
		mnw.y_off = 0;
		dir = IO_TempDir("menus");
		std::filesystem::create_directories(dir + "english");
		men_path = dir;
	}
	void TearDown() override
	{
		men_path = saved_men;
		mnw.lang = saved_lang;
		for (int m = 0; m < 4; m++) {
			stl.menu_name[m].clear();
			MENU_clear_item_names(m);
		}
		IO_TestAlertsOff();
	}
	void write_menus(const std::string& body)
	{
		IO_WriteFile(dir + "english/Test.txt", "I\n1 version\n" + body);
	}
	std::string dir, saved_men;
	int saved_lang;
};

TEST_F(Menus, FileMenuWithASeparator)
{
	write_menus("0 File\n100 Open\n0 -\n101 Quit\n\n0 View\n1500 Forward\n\n");
	MACIBM_read_menus("Test.txt");
	EXPECT_EQ(stl.menu_name[0], "File");
	EXPECT_EQ(mnw.menu_prnt[0], -1);
	EXPECT_EQ(MENU_item_name(0, 1), "-");
	EXPECT_EQ(mnw.item_code[0][0], 100);
	EXPECT_EQ(mnw.item_code[0][2], 101);
	EXPECT_FLOAT_EQ(mnw.menuy1[0], 750.0f);
	EXPECT_FLOAT_EQ(mnw.menux1[0], 10.0f);
	// 12-unit item, 2-unit separator, 12-unit item; 7 * 4 + 25 = 53 units wide.
	EXPECT_FLOAT_EQ(mnw.itemy2[0][0], 750.0f);
	EXPECT_FLOAT_EQ(mnw.itemy1[0][0], 738.0f);
	EXPECT_FLOAT_EQ(mnw.itemy1[0][1], 736.0f);
	EXPECT_FLOAT_EQ(mnw.itemy1[0][2], 724.0f);
	EXPECT_FLOAT_EQ(mnw.itemx2[0][2] - mnw.itemx1[0][2], 53.0f);
	// The second title stands right of the first.
	EXPECT_FLOAT_EQ(mnw.menux1[1], mnw.menux2[0]);
	EXPECT_EQ(mnw.item_code[1][0], 1500);
	EXPECT_FLOAT_EQ(mnw.menux1[2], -9999.0f);
	EXPECT_FLOAT_EQ(mnw.itemx1[0][3], -9999.0f);
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(Menus, SubMenuOpensLevelWithItsParentItem)
{
	write_menus("0 File\n100 Open\n101 Recent\n\n1 Recent files\n200 one\n201 two\n\n");
	MACIBM_read_menus("Test.txt");
	EXPECT_EQ(mnw.menu_prnt[1], 0);
	EXPECT_FLOAT_EQ(mnw.menuy1[1], mnw.itemy1[0][1]);
	EXPECT_FLOAT_EQ(mnw.itemy1[1][0], mnw.itemy1[0][1]);
	EXPECT_FLOAT_EQ(mnw.itemy2[1][0], mnw.itemy2[0][1]);
	EXPECT_FLOAT_EQ(mnw.itemy1[1][1], mnw.itemy1[0][1] - 12.0f);
}

TEST_F(Menus, SixtyFirstItemStartsASecondColumn)
{
	MACIBM_create_menu(0, 0, "Airports");
	for (int j = 0; j < 61; j++) MACIBM_append_menu(0, j, 5000 + j, "KSBD", 1);
	float w = 4 * 7 + 25;
	EXPECT_FLOAT_EQ(mnw.itemx1[0][60], mnw.itemx1[0][0] + w);
	EXPECT_FLOAT_EQ(mnw.itemy2[0][60], mnw.itemy2[0][0]);
	EXPECT_FLOAT_EQ(mnw.itemy1[0][59], 750.0f - 60 * 12.0f);
}

TEST_F(Menus, MenuIsKeptOnTheScreen)
{
	MACIBM_create_menu(0, 0, std::string(45, 'T'));  // a long title pushes the next one right
	EXPECT_EQ(stl.menu_name[0].size(), 40u);
	MACIBM_create_menu(1, 0, "Right");
	MACIBM_append_menu(1, 0, 1, std::string(39, 'n'), 0);
	EXPECT_LE(mnw.itemx2[1][0] + 5.0f, 1024.0f + 0.001f);
	// On an 800 by 600 display the interface sits 168 units lower: a long menu is moved up.
	mnw.y_off = -168.0f;
	MACIBM_create_menu(2, 0, "Long");
	for (int j = 0; j < 59; j++) MACIBM_append_menu(2, j, j, "x", 0);
	EXPECT_FLOAT_EQ(mnw.itemy1[2][58], 5.0f);
	EXPECT_GT(mnw.itemy2[2][0], 750.0f - 168.0f);  // moved up as a whole
	EXPECT_FLOAT_EQ(mnw.itemy2[2][0] - mnw.itemy1[2][58], 59 * 12.0f);
}

TEST_F(Menus, BadIndexesAndLongNamesAreFatal)
{
	EXPECT_THROW(MACIBM_append_menu(1520, 0, 1, "x", 0), TestAlert);
	EXPECT_THROW(MACIBM_append_menu(0, 300, 1, "x", 0), TestAlert);
	EXPECT_THROW(MACIBM_append_menu(0, 0, 1, std::string(40, 'n'), 0), TestAlert);
	EXPECT_EQ(g_test_alerts[2].lines[0], "Menu name too long in append_menu!");
	EXPECT_EQ(g_test_alerts[2].lines[3], std::string(40, 'n'));
	EXPECT_THROW(MACIBM_read_menus("Missing.txt"), TestAlert);
	EXPECT_EQ(g_test_alerts[3].lines[0], "Cannot open file!");
}

TEST_F(Menus, ItemNamesReadBackAndItemsOutsideTheTableAreLeftAlone)
{
	const struct {
		int menu, item;
		const char* name;  // set, then read back (empty: the slot is free)
		const char* read;
	} cases[] = {
	    {2, 5, "Open", "Open"},     {2, 0, "-", "-"},         {2, 5, "", ""},
	    {3, ITEM_MAX - 1, "Last", "Last"},
	    {-1, 0, "Below", ""},       {MENU_MAX, 0, "Above", ""}, {1, -1, "Before", ""},
	    {1, ITEM_MAX, "After", ""},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::to_string(c.menu) + "/" + std::to_string(c.item) + " " + c.name);
		MENU_set_item_name(c.menu, c.item, c.name);
		EXPECT_EQ(MENU_item_name(c.menu, c.item), c.read);
	}
	EXPECT_EQ(MENU_item_name(2, 0), "-");      // freeing item 5 kept the others
	EXPECT_EQ(MENU_item_name(3, 0), "");       // unnamed items below a named one
	EXPECT_TRUE(MENU_item_name(1, 0).empty());  // nothing out of the table landed in menu 1
	// Reading the items of a menu never named gives it no names to hold.
	for (int j = 0; j < ITEM_MAX; j++) EXPECT_TRUE(MENU_item_name(1, j).empty());
	EXPECT_TRUE(stl.item_name[1].empty());
	MENU_clear_item_names(2);
	EXPECT_EQ(MENU_item_name(2, 0), "");
}

TEST_F(Menus, NumberTokens)
{
	EXPECT_EQ(MENU_token_value("601"), 601);
	EXPECT_EQ(MENU_token_value("0"), 0);
	EXPECT_EQ(MENU_token_value("-"), -1);
	EXPECT_EQ(MENU_token_value("+5"), 15);
	EXPECT_EQ(MENU_token_value("12a"), -1);
	EXPECT_EQ(MENU_token_value("1234567890"), -1);
	EXPECT_EQ(MENU_token_value(""), -1);
}

TEST_F(Menus, KoreanTextsBecomeGlyphPairs)
{
	std::string k = MENU_korean_text("128 5 1234");
	ASSERT_EQ(k.size(), 8u);
	EXPECT_EQ((int)(unsigned char)k[0], 128 / 127 + 1);
	EXPECT_EQ((int)(unsigned char)k[1], 128 % 127 + 1);
	EXPECT_EQ((int)(unsigned char)k[3], 6);
	EXPECT_EQ((int)(unsigned char)k[5], 123 % 127 + 1);  // a fourth character starts a group
	EXPECT_EQ((int)(unsigned char)k[7], 5);

	std::filesystem::create_directories(dir + "korean");
	IO_WriteFile(dir + "korean/Test.txt", "I\n1 version\n0 100 200\n100 300\n0 -\n\n");
	mnw.lang = 5;
	MACIBM_read_menus("Test.txt");
	EXPECT_EQ(stl.menu_name[0].size(), 4u);
	EXPECT_EQ(MENU_item_name(0, 1), "-");
	EXPECT_EQ(mnw.is_korean[0][0], 1);
	EXPECT_FLOAT_EQ(mnw.itemy1[0][0], 750.0f - 14.0f);
}

}  // namespace

namespace {

// The installed English menu files of the five programs read without a fault, and the
// simulator's region menus 7 to 13 hang from the Location menu.
TEST(KitMenus, EveryProgramsMenuFileReads)
{
	IO_TestAlertsOn();
	std::string saved = men_path;
	int saved_lang = mnw.lang;
	mnw.lang = 0;
	mnw.y_off = 0;
	men_path = std::string(VL_SOURCE_DIR) + "/kit/Resources/menus/";
	for (const char* name : {"Craftforge.txt", "Terraforge.txt", "Prepdesk.txt", "Wingshaper.txt", "Volarin.txt"}) {
		MACIBM_read_menus(name);
		EXPECT_TRUE(g_test_alerts.empty()) << name;
		EXPECT_EQ(mnw.item_code[0][0], 0) << name;  // the credits box
		for (int m = 0; m < 20; m++)
			for (int j = 0; j < ITEM_MAX; j++)
				if (mnw.itemx1[m][j] != -9999.0f) {
					EXPECT_GE(mnw.itemx1[m][j], 0.0f) << name << " " << m << " " << j;
					EXPECT_LE(mnw.itemx2[m][j], 1019.0f) << name << " " << m << " " << j;
				}
	}
	for (int m = 7; m <= 13; m++) EXPECT_EQ(mnw.menu_prnt[m], 2) << m;
	EXPECT_FLOAT_EQ(mnw.menuy1[8], mnw.itemy1[2][1]);
	int found_quit = 0, found_view = 0;
	for (int m = 0; m < 20; m++)
		for (int j = 0; j < ITEM_MAX; j++) {
			found_quit += mnw.item_code[m][j] == 308 && !MENU_item_name(m, j).empty();
			found_view += mnw.item_code[m][j] == 1539 && !MENU_item_name(m, j).empty();
		}
	EXPECT_EQ(found_quit, 1);
	EXPECT_EQ(found_view, 1);
	men_path = saved;
	mnw.lang = saved_lang;
	IO_TestAlertsOff();
}

// The view codes the camera applies as a selection, and those it carries out as an action
// (codes 1502, 1503, 1529, 1536 and 1537 do nothing; 1504, 1526 and 1538 are ignored).
const std::set<int> kCameraViews = {1500, 1505, 1506, 1507, 1508, 1509, 1510, 1511, 1512, 1513, 1514,
                                    1515, 1516, 1517, 1518, 1519, 1520, 1521, 1522, 1523, 1524, 1525, 1539};
const std::set<int> kCameraActions = {1501, 1527, 1528, 1530, 1531, 1532, 1533, 1534, 1535};

// The simulator's View menu offers every view the camera applies, each once, and only
// actions the camera carries out.
TEST(KitMenus, TheViewMenuOffersEveryViewTheCameraApplies)
{
	IO_TestAlertsOn();
	std::string saved = men_path;
	int saved_lang = mnw.lang;
	mnw.lang = 0;
	mnw.y_off = 0;
	men_path = std::string(VL_SOURCE_DIR) + "/kit/Resources/menus/";
	MACIBM_read_menus("Volarin.txt");
	int view = -1;
	for (int m = 0; m < MENU_MAX; m++)
		if (stl.menu_name[m] == "View" && mnw.menu_prnt[m] < 0) view = m;
	ASSERT_GE(view, 0);
	std::multiset<int> views;
	for (int j = 0; j < ITEM_MAX; j++) {
		int code = mnw.item_code[view][j];
		if (code == 0 || MENU_item_name(view, j).empty()) continue;
		if (kCameraViews.count(code)) views.insert(code);
		else EXPECT_TRUE(kCameraActions.count(code)) << "item " << j << " code " << code;
	}
	EXPECT_EQ(std::set<int>(views.begin(), views.end()), kCameraViews);
	EXPECT_EQ(views.size(), kCameraViews.size());  // each view once
	men_path = saved;
	mnw.lang = saved_lang;
	IO_TestAlertsOff();
}

}  // namespace

TEST(MenuLanguage, MissingLanguageFilesFallBackToEnglish)
{
	char tmpl[] = "/tmp/vl_lang_XXXXXX";
	std::string root = mkdtemp(tmpl);
	std::filesystem::create_directories(root + "/english");
	std::filesystem::create_directories(root + "/german");
	std::ofstream(root + "/english/Volarin.txt") << "I\n1 version\n";
	std::ofstream(root + "/english/Only.txt") << "I\n1 version\n";
	std::ofstream(root + "/german/Volarin.txt") << "I\n1 version\n";
	std::string base = root + ":";
	EXPECT_EQ(MENU_lang_path(base, 2, "Volarin.txt"), base + "german:Volarin.txt");
	EXPECT_EQ(MENU_lang_path(base, 2, "Only.txt"), base + "english:Only.txt");
	EXPECT_EQ(MENU_lang_path(base, 1, "Volarin.txt"), base + "english:Volarin.txt");
	EXPECT_EQ(MENU_lang_path(base, 0, "Gone.txt"), base + "english:Gone.txt");
	std::filesystem::remove_all(root);
}
