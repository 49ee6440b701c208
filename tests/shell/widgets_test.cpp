// The widget kit and the open/save dialog's listing without a display: label splitting, the
// label line rule, digit-field arithmetic, the two-value format, the misuse alerts raised
// before anything is drawn, and the folder listing with its filters and sorting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/hl_alert.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"

namespace fs = std::filesystem;

struct raised_alert {
	string lines[4];
	int type;
};

static void throw_alert(int, const string lines[4], int type, const char*, int)
{
	throw raised_alert{{lines[0], lines[1], lines[2], lines[3]}, type};
}

// Runs f and returns the alert it raised (type -1 when none).
template <typename F> static raised_alert alert_of(F f)
{
	ALERT_SetTestHook(throw_alert);
	raised_alert got{{}, -1};
	try {
		f();
	} catch (const raised_alert& a) {
		got = a;
	}
	ALERT_SetTestHook(nullptr);
	return got;
}

// ---------------------------------------------------------------- labels

TEST(WidgetLabels, SplitIntoLeftRightAndHelp)
{
	struct row {
		const char* label;
		const char* left;
		const char* right;
		const char* help;
	} rows[] = {
	    {"Speed|kts{ The speed", "Speed", "kts", "The speed"},
	    {"Flaps", "Flaps", "", ""},
	    {"A{ B", "A", "", "B"},
	    {"|after", "", "after", ""},
	    {"", "", "", ""},
	    {"a|b|c{xhelp", "a|b", "c", "help"},  // the last '|' and '{' count
	    {"L|R{", "L", "R", ""},               // a brace at the end: no help, no overrun
	};
	for (const row& r : rows) {
		string left = "x", right = "x", help = "x";
		label0to12h(r.label, &left, &right, &help);
		EXPECT_EQ(left, r.left) << r.label;
		EXPECT_EQ(right, r.right) << r.label;
		EXPECT_EQ(help, r.help) << r.label;
	}
}

TEST(WidgetLabels, LongLabelsBreakAtTheSeparatorNearestTheMiddle)
{
	// 22 characters, blanks at 7 and 15: both 4 from the middle, the first wins.
	string text = "Maximum payload wanted";
	ASSERT_EQ(text.size(), 22u);
	ASSERT_EQ(text[7], ' ');
	ASSERT_EQ(text[15], ' ');
	string l1, l2;
	EXPECT_EQ(BTN_label_lines(text, 0, &l1, &l2), 1);
	EXPECT_EQ(l1, "Maximum");
	EXPECT_EQ(l2, "payload wanted");

	EXPECT_EQ(BTN_label_lines("-" + text, 0, &l1, &l2), 0);  // a leading '-': one line
	EXPECT_EQ(l1, text);
	EXPECT_EQ(BTN_label_lines(text, 1, &l1, &l2), 0);  // type 1 never breaks
	EXPECT_EQ(l1, text);
	EXPECT_EQ(BTN_label_lines("Short label", 2, &l1, &l2), 0);  // 12 characters or fewer
	EXPECT_EQ(BTN_label_lines("Elevator/trim-wheel", 2, &l1, &l2), 1);
	EXPECT_EQ(l1, "Elevator");
	EXPECT_EQ(l2, "trim-wheel");
	// A separator only at the very start or end gives no break.
	EXPECT_EQ(BTN_label_lines("Extralongwords ", 0, &l1, &l2), 0);
	EXPECT_EQ(l1, "Extralongwords ");
}

// A two-line label breaks at the separator nearest the middle that parts no number: never
// between a sign and its digits, inside a pair of figures or between a number and its unit.
TEST(WidgetLabels, ALabelBreakKeepsANumberWithItsSignAndUnit)
{
	const struct {
		const char* text;
		const char* l1;
		const char* l2;
	} cases[] = {
	    {"ranges -12345 up", "ranges", "-12345 up"},      // not "ranges " / "12345 up", the sign lost
	    {"trim -15 deg now", "trim", "-15 deg now"},      // not "trim -15" / "deg now"
	    {"speed 250 kts max", "speed", "250 kts max"},
	    {"stall 15 deg up", "stall", "15 deg up"},
	    {"wind 270/15 kt gusts", "wind 270/15 kt", "gusts"},
	    {"flaps at 30 deg down", "flaps at", "30 deg down"},
	    {"speed at 10 deg of attack", "speed at 10 deg", "of attack"},
	};
	for (const auto& c : cases) {
		string l1, l2;
		EXPECT_EQ(BTN_label_lines(c.text, 0, &l1, &l2), 1) << c.text;
		EXPECT_EQ(l1, c.l1) << c.text;
		EXPECT_EQ(l2, c.l2) << c.text;
	}
}

// ---------------------------------------------------------------- number fields

TEST(DigitFields, LargestValueFollowsDigitsAndDecimals)
{
	struct row {
		int digits, decimals;
		float max;
	} rows[] = {{1, 0, 9.0f}, {2, 0, 99.0f}, {3, 1, 99.9f}, {4, 1, 999.9f}, {5, 2, 999.99f},
	            {4, 0, 9999.0f}, {3, 3, 0.999f}, {10, 0, 9999999999.0f}};
	for (const row& r : rows)
		EXPECT_FLOAT_EQ(BTN_flt_max(r.digits, r.decimals), r.max) << r.digits << "/" << r.decimals;
}

TEST(DigitFields, AClickStepsTheDigitOfItsColumn)
{
	struct row {
		float mx, my;
		float result;
		int hit;
	} rows[] = {
	    {105, 110, 112.3f, 1},  // above the middle of column 0: the hundreds go up
	    {135, 95, 12.2f, 1},    // below the middle of column 3: the tenths go down
	    {125, 103, 13.3f, 1},   // exactly at y + 3 counts as above
	    {115, 99, 2.3f, 1},     // column 1: tens
	    {110, 110, 122.3f, 1},  // on a column border both neighbours step
	    {145, 110, 12.3f, 0},   // right of the field
	};
	for (const row& r : rows) {
		float v = 12.3f;
		EXPECT_EQ(BTN_flt_click(100, 100, &v, 4, 1, r.mx, r.my), r.hit) << r.mx;
		EXPECT_NEAR(v, r.result, 1e-4) << r.mx << "," << r.my;
	}
}

TEST(DigitFields, TwoValueFormat)
{
	string out;
	stl_sprint(&out, "%.1f lb at %.2f ft", 1250.0f, 3.25f);
	EXPECT_EQ(out, "1250.0 lb at 3.25 ft");
	// The formats are the program's own texts: what does not fit is cut, never an alert.
	raised_alert a = alert_of([&] { stl_sprint(&out, "%0600.1f %f", 1.0f, 2.0f); });
	EXPECT_EQ(a.type, -1);
	EXPECT_EQ(out, std::string(499, '0'));  // the first 499 characters
	const std::string long_format = std::string(520, 'x') + "%f";
	a = alert_of([&] { stl_sprint(&out, long_format, 1.0f, 2.0f); });
	EXPECT_EQ(a.type, -1);
	EXPECT_EQ(out, std::string(499, 'x'));
}

// ---------------------------------------------------------------- misuse alerts

TEST(WidgetMisuse, BadFramesAndPopUpTextsAreFatal)
{
	raised_alert a = alert_of([] { BTN_frame0(5, 10, 10, 40); });
	EXPECT_EQ(a.type, 17);
	EXPECT_EQ(a.lines[0], "Bad BTN_frame0 call!");
	a = alert_of([] { BTN_frame0(6, 10.5f, 10, 40); });
	EXPECT_EQ(a.lines[0], "BTN_frame0 non-int x_center!");
	a = alert_of([] { BTN_frame0(6, 10, 10.5f, 40); });
	EXPECT_EQ(a.lines[0], "BTN_frame0 non-int y_center!");

	int sel = 0;
	a = alert_of([&] { BTN_textlist(100, 100, &sel, "one-t|wo", "Pick"); });
	EXPECT_EQ(a.type, 17);
	EXPECT_EQ(a.lines[0], "Found | char in text string!");
	EXPECT_EQ(a.lines[1], "one-t|wo");
	EXPECT_EQ(a.lines[3], "Pick");

	string many = "0";
	for (int i = 1; i <= 100; i++) many += "-" + std::to_string(i);  // 101 items
	a = alert_of([&] { BTN_textlist(100, 100, &sel, many, "L"); });
	EXPECT_EQ(a.lines[0], "BTN_text_list overflow!");
}

// ---------------------------------------------------------------- folder listing

class FolderListing : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		dir = fs::temp_directory_path() /
		      (string("vl_list_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
		       std::to_string(getpid()));
		fs::remove_all(dir);
		fs::create_directories(dir);
		wrk_path = dir.string() + "/";
	}
	void TearDown() override { fs::remove_all(dir); }
	void touch(const string& name) { std::ofstream(dir / name) << "I\n"; }
	std::vector<string> listed(int kind)
	{
		int n = opensave_getitems(kind);
		return std::vector<string>(g_file, g_file + n);
	}
};

TEST_F(FolderListing, AircraftKindShowsAircraftAndFoldersSortedByBytes)
{
	touch("Bravo.acf");
	touch("alpha.ACF");
	touch("notes.txt");
	touch(".hidden.acf");
	fs::create_directory(dir / "Sub");
	EXPECT_EQ(listed(4), (std::vector<string>{"Bravo.acf", "Sub", "alpha.ACF"}));
	EXPECT_EQ(g_file_type[0], 4);
	EXPECT_EQ(g_file_type[1], 1);
	EXPECT_EQ(g_path[1], wrk_path + "Sub/");
	EXPECT_EQ(g_path[2], wrk_path + "alpha.ACF");
	EXPECT_EQ(listed(0), (std::vector<string>{"Bravo.acf", "Sub", "alpha.ACF", "notes.txt"}));
	EXPECT_EQ(g_file[4], "");  // the longer list before left nothing behind
}

TEST_F(FolderListing, KindsFromExtensionsAndImageLayerFilters)
{
	const char* names[] = {"a.afl", "b.wpn", "c.obj", "d.sit", "e.smo", "f.log", "g.fms", "h.gam",
	                       "i.tra", "j.car", "k.spa", "l.reg", "m.wav", "n.bmp", "o.png", "p.env",
	                       "q.fdr"};
	const int kinds[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 17, 20};
	for (int i = 0; i < 17; i++) EXPECT_EQ(opensave_kind_of_name(names[i]), kinds[i]) << names[i];
	EXPECT_EQ(opensave_kind_of_name("acf"), 0);

	touch("gauge-2.png");
	touch("gauge_2.png");
	touch("grass_c3.bmp");
	touch("grass.bmp");
	touch("plane.acf");
	bmp_path = dir.string() + ":";
	EXPECT_EQ(listed(19), (std::vector<string>{"gauge_2.png", "grass.bmp", "grass_c3.bmp"}));
	EXPECT_EQ(listed(18), (std::vector<string>{"gauge-2.png", "gauge_2.png", "grass.bmp"}));
}

TEST_F(FolderListing, TheInstrumentKindHidesThePanelsFolder)
{
	fs::create_directories(dir / "cockpit" / "-PANELS-");
	std::ofstream(dir / "cockpit" / "-PANELS-" / "Panel.png") << "x";
	std::ofstream(dir / "cockpit" / "dial.png") << "x";
	bmp_path = dir.string() + ":";
	// The folder as the system names it, and as the chooser stores it (':' between folders).
	for (const string& folder : {(dir / "cockpit").string() + "/", dir.string() + ":cockpit:"}) {
		SCOPED_TRACE(folder);
		wrk_path = folder;
		EXPECT_EQ(listed(19), (std::vector<string>{"dial.png"}));
		EXPECT_EQ(listed(0), (std::vector<string>{"-PANELS-", "dial.png"}));
	}
}

TEST_F(FolderListing, AFolderNamedLikeAFileStaysAFolder)
{
	fs::create_directory(dir / "old.acf");
	EXPECT_EQ(listed(4), (std::vector<string>{"old.acf"}));
	EXPECT_EQ(g_file_type[0], 1);
}

TEST_F(FolderListing, AHugeFolderListsItsFirstThousandNamesInOrder)
{
	for (int i = 1500; i > 0; i--) {
		char name[32];
		snprintf(name, sizeof name, "f%05d.sit", i);
		touch(name);
	}
	std::vector<string> got = listed(6);
	ASSERT_EQ(got.size(), 1000u);
	EXPECT_EQ(got.front(), "f00001.sit");
	EXPECT_EQ(got.back(), "f01000.sit");
}

TEST_F(FolderListing, AFolderThatCannotBeReadListsNothing)
{
	wrk_path = dir.string() + "/missing/";
	EXPECT_EQ(opensave_getitems(0), 0);
	touch("plain");
	wrk_path = (dir / "plain").string() + "/";  // a file, not a folder
	EXPECT_EQ(opensave_getitems(0), 0);
}

TEST_F(FolderListing, AWorkingPathWithoutSeparatorIsFatal)
{
	wrk_path = dir.string();
	raised_alert a = alert_of([] { opensave_getitems(0); });
	EXPECT_EQ(a.type, 17);
	EXPECT_EQ(a.lines[0], "Working path does not appear to be a directory!");
	EXPECT_EQ(a.lines[2], "I need to end all paths with the directory indicator!");
}

TEST_F(FolderListing, RecorderCommentsComeFromTheirKeywordLine)
{
	std::ofstream(dir / "a.fdr") << "I\n1 version\nACFT Aircraft:x.acf\ncomm  Evening flight, gusty\n";
	std::ofstream(dir / "b.fdr") << "I\r\n1 version\r\nDATA 1,2,3\r\n";
	std::ofstream(dir / "c.fdr") << "not a recorder file\n";
	std::ofstream(dir / "d.fdr") << "I\n1 version\nCOMM\n";
	EXPECT_EQ(opensave_fdr_comment((dir / "a.fdr").string()), "Evening flight");
	EXPECT_EQ(opensave_fdr_comment((dir / "b.fdr").string()), "");
	EXPECT_EQ(opensave_fdr_comment((dir / "c.fdr").string()), "-Not an FDR file-");
	EXPECT_EQ(opensave_fdr_comment((dir / "d.fdr").string()), "");
	EXPECT_EQ(opensave_fdr_comment((dir / "missing.fdr").string()), "-Not an FDR file-");
}

// Recorder files come with every kind of line end; the comment is found in each.
TEST_F(FolderListing, RecorderCommentsAreFoundWhateverTheLineEnds)
{
	const struct {
		const char* body;
		const char* comment;
	} cases[] = {
	    {"I\n1 version\nACFT Aircraft:x.acf\nCOMM Morning, calm\n", "Morning"},
	    {"I\r\n1 version\r\nACFT Aircraft:x.acf\r\nCOMM Morning, calm\r\n", "Morning"},
	    {"I\r1 version\rACFT Aircraft:x.acf\rCOMM Morning, calm\r", "Morning"},
	    {"I\r1 version\rDATA 1,2,3\rDATA 4,5,6\r", ""},
	    {"I\r1 version\rCOMM\rDATA 4,5,6\r", ""},
	    {"I\n1 version\nCOMM Last line without an end", "Last line without an end"},
	};
	for (const auto& c : cases) {
		std::ofstream(dir / "e.fdr", std::ios::binary) << c.body;
		string got = "(alert)";
		raised_alert a = alert_of([&] { got = opensave_fdr_comment((dir / "e.fdr").string()); });
		EXPECT_EQ(a.type, -1) << c.body;
		EXPECT_EQ(got, c.comment) << c.body;
	}
}
