// The file layer: header check, field primitives, text scanners and mapped files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "tests/framework/support/io_test_support.h"

namespace {

// Shifts rather than a memory copy keep the result the same on a host of either byte order. For
// 760 (0x2F8) the bytes are F8 02 00 00.
std::string le32(uint32_t v)
{
	std::string s(4, 0);
	for (int i = 0; i < 4; i++) s[i] = (char)(v >> (8 * i));
	return s;
}

// The mirror of le32: the highest byte goes first, so 760 becomes 00 00 02 F8. Paired with the
// letter "a" it builds headers whose numbers have to be reversed on reading.
std::string be32(uint32_t v)
{
	std::string s(4, 0);
	for (int i = 0; i < 4; i++) s[i] = (char)(v >> (8 * (3 - i)));
	return s;
}

// The readers and writers under test work on global streams and flags, so the fixture resets them
// on both sides of a test. Without that, an open file or a byte order left at 1 by one test would
// change what the next one reads.
class FileLayer : public ::testing::Test {
protected:
	void SetUp() override
	{
		IO_TestAlertsOn();
		dir = IO_TempDir("utils");
		inf_use = 0;
		rev_inf_bin = 0;
	}
	void TearDown() override
	{
		// Clearing comes after closing because closing a standard stream that has no file open
		// sets its fail bit. The end-of-file and error states left by tests that read past the end
		// go at the same time.
		for (auto& f : inf) {
			f.close();
			f.clear();
		}
		ouf.close();
		ouf.clear();
		inf_use = 0;
		rev_inf_bin = 0;
		IO_TestAlertsOff();
	}
	// The name is joined to dir with nothing between them, so dir has to end in a separator. Loops
	// reuse one name and rely on the new bytes replacing the old.
	std::string file(const std::string& name, const std::string& bytes)
	{
		IO_WriteFile(dir + name, bytes);
		return dir + name;
	}
	std::string dir;
};

// The bytes are a std::string because le32 and be32 put zero bytes in the header; a plain C string
// would end at the first of them. The kind and version go to inf_open, and expect is its return
// value.
struct HeaderCase {
	const char* what;
	std::string bytes;
	int kind;
	int version;
	int expect;
};

// Refusal with the fatal flag at 0 has to be silent, so the alert list is checked after every row
// as well as the return value.
TEST_F(FileLayer, HeaderAcceptAndRefuseTable)
{
	// Kind 21 rows are binary, a letter and four version bytes, and kind 0 rows are text. In the
	// truncated rows substr counts version bytes only: substr(0, 2) plus the letter makes the
	// 3-byte file. The row without a final line end shows that the end of the file may close the
	// version line.
	const HeaderCase cases[] = {
	    {"binary little-endian", "i" + le32(760), 21, 760, 1},
	    {"binary big-endian", "a" + be32(760), 21, 760, 1},
	    {"binary wrong version", "i" + le32(700), 21, 760, 0},
	    {"binary wrong letter", "I" + le32(760), 21, 760, 0},
	    {"binary empty", "", 21, 760, 0},
	    {"text I", "I\n760 version\n", 0, 760, 1},
	    {"text A", "A\n760 version\n", 0, 760, 1},
	    {"text CRLF", "I\r\n760 version\r\n", 0, 760, 1},
	    {"text CR", "I\r760 version\r", 0, 760, 1},
	    {"text lower-case letter", "i\n760 version\n", 0, 760, 0},
	    {"text blank before the letter", " I\n760 version\n", 0, 760, 0},
	    {"text byte-order mark", "\xEF\xBB\xBFI\n760 version\n", 0, 760, 0},
	    {"text wrong version", "I\n650 version\n", 0, 760, 0},
	    {"text empty", "", 0, 760, 0},
	    {"binary reset header read as text", "i" + le32((uint32_t)-999), 0, 760, 0},
	    {"header-only text file without final line end", "I\n1 version", 0, 1, 1},
	    {"binary of the letter alone", "i", 21, 760, 0},
	    {"binary of 3 bytes", "i" + le32(760).substr(0, 2), 21, 760, 0},
	    {"binary of 4 bytes", "i" + le32(760).substr(0, 3), 21, 760, 0},
	    {"text version not a number", "I\nversion\n", 0, 760, 0},
	    {"text version line missing", "I\n", 0, 760, 0},
	};
	for (const HeaderCase& c : cases) {
		std::string p = file("h.dat", c.bytes);
		EXPECT_EQ(inf_open(p, c.kind, c.version, 0), c.expect) << c.what;
		EXPECT_TRUE(g_test_alerts.empty()) << c.what;
	}
	// A missing file returns 0 without an alert even though the fatal flag is set; the flag
	// matters for a file that opens but has the wrong version.
	EXPECT_EQ(inf_open(dir + "missing.dat", 0, 760, 1), 0);
	EXPECT_TRUE(g_test_alerts.empty());
}

// The order of the three opens carries the test: the big-endian file sets the flag to 1, the text
// file must leave it there, and the little-endian file must bring it back to 0.
TEST_F(FileLayer, ByteOrderLetterSetsTheReversalOnlyForBinaryFiles)
{
	ASSERT_EQ(inf_open(file("a.dat", "a" + be32(760)), 21, 760, 0), 1);
	EXPECT_EQ(rev_inf_bin, 1);
	ASSERT_EQ(inf_open(file("t.txt", "A\n760 version\n"), 0, 760, 0), 1);
	EXPECT_EQ(rev_inf_bin, 1);  // a text letter means nothing for the byte order
	ASSERT_EQ(inf_open(file("i.dat", "i" + le32(760)), 21, 760, 0), 1);
	EXPECT_EQ(rev_inf_bin, 0);
}

// Callers can probe one file with several versions, so a refused open must not stop the next from
// starting at the top. On success the words after the number are kept in stl_s and reading
// continues on the following line, which is why flt_scan gets 1.5.
TEST_F(FileLayer, OlderVersionsAreTriedInTurn)
{
	std::string p = file("old.afl", "I\n650 some words\n1.5\n");
	EXPECT_EQ(inf_open(p, 2, 700, 0), 0);
	ASSERT_EQ(inf_open(p, 2, 650, 0), 1);
	EXPECT_EQ(stl_s, "some words");
	EXPECT_FLOAT_EQ(flt_scan(p), 1.5f);
}

// With version 0 just the letter line is consumed, including both characters of its CR LF end. The
// next scan therefore starts on the version line and returns 3.
TEST_F(FileLayer, VersionZeroLeavesTheVersionLineToTheCaller)
{
	ASSERT_EQ(inf_open(file("fdr.fdr", "A\r\n3 anything\r\n"), 20, 0, 0), 1);
	EXPECT_EQ(int_scan("fdr"), 3);
}

// In the test setup an alert is both thrown as a TestAlert and recorded in g_test_alerts, so the
// throw is caught first and the text checked afterwards. The file name and number are part of the
// expected alert and are compared exactly.
TEST_F(FileLayer, WrongVersionWithFatalFlagRaisesTheWrongVersionAlert)
{
	std::string p = file("w.txt", "I\n650 version\n");
	EXPECT_THROW(inf_open(p, 0, 760, 1), TestAlert);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	const TestAlert& a = g_test_alerts[0];
	EXPECT_EQ(a.lines[0], "The following file is the wrong version for this version of Volarin:");
	EXPECT_EQ(a.lines[1], p);
	EXPECT_EQ(a.lines[2], "Throw that file away.");
	EXPECT_EQ(a.file, "IO_UTILS");
	EXPECT_EQ(a.line, 861);
}

// A version that cannot be read is a wrong version: refused quietly, or with the fatal flag
// the wrong-version alert; never the scanning error that would end the program on any file.
TEST_F(FileLayer, UnreadableVersionIsTreatedAsAWrongOne)
{
	const std::string shorts[] = {"i", "i" + le32(760).substr(0, 2), "i" + le32(760).substr(0, 3)};
	for (const std::string& bytes : shorts) {
		// Emptied on each pass, otherwise the second file would find two alerts and the size check
		// would fail.
		g_test_alerts.clear();
		std::string p = file("short.dat", bytes);
		EXPECT_THROW(inf_open(p, 21, 760, 1), TestAlert) << bytes.size();
		ASSERT_EQ(g_test_alerts.size(), 1u);
		EXPECT_EQ(g_test_alerts[0].lines[0], "The following file is the wrong version for this version of Volarin:");
		EXPECT_EQ(g_test_alerts[0].line, 861);
	}
	g_test_alerts.clear();
	EXPECT_THROW(inf_open(file("nover.txt", "I\nversion\n"), 0, 760, 1), TestAlert);
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].line, 861);
}

// The limit matches the one in CToCGuardsTheFixedBuffer: 499 characters and the terminator fill
// 500 bytes, so 500 characters are one too many. The notice is recorded but not thrown, and the
// caller gets 0.
TEST_F(FileLayer, PathOfFiveHundredCharactersIsRefusedBeforeOpening)
{
	std::string longp(500, 'x');
	EXPECT_EQ(inf_open(longp, 0, 1, 0), 0);  // told with a notice, nothing opened
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].type, 16);
	EXPECT_EQ(g_test_alerts[0].lines[0], "String too long!");
	EXPECT_EQ(g_test_alerts[0].file, "hl_string");
	EXPECT_EQ(g_test_alerts[0].line, 29);
}

TEST_F(FileLayer, OufOpenWritesTheHeaderAndALowerCaseExtension)
{
	ASSERT_EQ(ouf_open(dir + "Flight.SIT", 21, 760), 1);
	ASSERT_EQ(ouf_close(), 1);
	EXPECT_EQ(IO_ReadFile(dir + "Flight.sit"), "i" + le32(760));

	ASSERT_EQ(ouf_open(dir + "res.prf", 0, 760), 1);
	ASSERT_EQ(ouf_close(), 1);
	EXPECT_EQ(IO_ReadFile(dir + "res.prf"), "I\n760 version\n");

	copyright_apt = "Airport data generated for this installation";
	ASSERT_EQ(ouf_open(dir + "apt.dat", 22, 715), 1);
	ASSERT_EQ(ouf_close(), 1);
	EXPECT_EQ(IO_ReadFile(dir + "apt.dat"), "I\n715 Airport data generated for this installation\n");
}

// A save that cannot begin is one notice naming the file in this system's terms, and leaves
// nothing: a missing folder, a folder or a device where the file would go.
TEST_F(FileLayer, ASaveThatCannotBeginIsANoticeNamingTheFile)
{
	// A folder with the exact name of the wanted file makes the second case fail although its
	// parent folder exists.
	std::filesystem::create_directory(dir + "a folder.txt");
	// The stored form may use ':' between folders, while the notice must show the path with '/'.
	// The first case is where the two differ.
	const struct {
		const char* what;
		std::string stored, native;
	} cases[] = {
	    {"missing folder", dir + "no_such_folder:x.txt", dir + "no_such_folder/x.txt"},
	    {"a folder in the file's place", dir + "a folder.txt", dir + "a folder.txt"},
	    {"a device", "/dev/null", "/dev/null"},
	};
	for (const auto& c : cases) {
		g_test_alerts.clear();
		EXPECT_EQ(ouf_open(c.stored, 0, 1), 0) << c.what;
		ASSERT_EQ(g_test_alerts.size(), 1u) << c.what;
		EXPECT_EQ(g_test_alerts[0].type, 16) << c.what;
		EXPECT_EQ(g_test_alerts[0].lines[1], c.native) << c.what;
		for (const std::string& l : g_test_alerts[0].lines) {
			EXPECT_EQ(l.find("Windows"), std::string::npos) << c.what << ": " << l;
			EXPECT_EQ(l.find("CD"), std::string::npos) << c.what << ": " << l;
		}
		EXPECT_NE(g_test_alerts[0].lines[2].find("disk full"), std::string::npos) << c.what;
		// A refused save must not leave its ".part" file beside the target either.
		EXPECT_FALSE(std::filesystem::exists(c.native + ".part")) << c.what;
	}
	EXPECT_EQ(ouf_close(), 0);  // nothing was begun
}

TEST_F(FileLayer, StoredPathsAreResolvedCaseInsensitively)
{
	IO_WriteFile(dir + "Table.TXT", "I\n3 version\n");
	std::string stored = dir + "TABLE.txt";
	// Builds a stored path with ':' separators. The loop also changes the leading slash, so it is
	// put back afterwards to keep the path absolute: "/a/b/TABLE.txt" becomes "/a:b:TABLE.txt".
	for (char& c : stored)
		if (c == '/') c = ':';
	stored[0] = '/';
	EXPECT_EQ(inf_open(stored, 0, 3, 0), 1);
	// set_dir_chars edits its string in place, so it works on a copy. The result takes the
	// spelling found on disk, "Table.TXT", not the one asked for.
	std::string p = stored;
	set_dir_chars(&p);
	EXPECT_EQ(p, dir + "Table.TXT");
}

// Kind 4 swaps the last four characters for ".ACF". A name of just four characters is left alone,
// since nothing would remain before the extension, and so is the name given with kind 21.
TEST_F(FileLayer, SetExtReplacesTheLastFourCharacters)
{
	std::string p = "Resources:my_plane.txt";
	set_ext(&p, 4);
	EXPECT_EQ(p, "Resources:my_plane.ACF");
	std::string s = ".txt";
	set_ext(&s, 4);
	EXPECT_EQ(s, ".txt");
	std::string n = "name.prf";
	set_ext(&n, 21);
	EXPECT_EQ(n, "name.prf");
}

// ---- field primitives ----

struct Values {
	// The zero defaults differ from every value in sample(), so a field that was not read shows up
	// in the comparisons, and a dropped field can be recognised by its zero.
	int i = 0;
	unsigned int u = 0;
	float f = 0;
	double d = 0;
	char c = 0;
	char s[16] = {};
};

// One function serves both directions because the fields carry no names or tags in the file:
// reading works only in the order and with the widths used for writing. The 16 has to agree with
// the size of Values::s.
void transfer(Values* v, int mode, int apply = 1)
{
	int_io(apply, &v->i, mode);
	uin_io(apply, &v->u, mode);
	flt_io(apply, &v->f, mode);
	dob_io(apply, &v->d, mode);
	chr_io(apply, &v->c, mode);
	str_io(apply, v->s, mode, 16);
}

Values sample()
{
	Values v;
	v.i = -1234;
	v.u = 65535;
	v.f = 0.02f;
	v.d = -999.0;
	v.c = 'x';
	strcpy(v.s, "word");
	return v;
}

TEST_F(FileLayer, TextPrimitivesWriteColumnsAndReadThemBack)
{
	Values out = sample();
	ASSERT_EQ(ouf_open(dir + "cols.txt", 0, 1), 1);
	transfer(&out, IO_WRITE);
	ASSERT_EQ(ouf_close(), 1);
	// The integers take 6 columns here and the reals 12, leading blanks included. Nothing
	// separates "-999.000000" from the "x" or the "x" from "word", so on reading the number has to
	// stop at the first character that cannot belong to it.
	EXPECT_EQ(IO_ReadFile(dir + "cols.txt"), "I\n1 version\n" " -1234 65535    0.020000 -999.000000xword");

	Values in;
	ASSERT_EQ(inf_open(dir + "cols.txt", 0, 1, 0), 1);
	transfer(&in, IO_READ);
	EXPECT_EQ(in.i, out.i);
	EXPECT_EQ(in.u, out.u);
	EXPECT_FLOAT_EQ(in.f, out.f);
	EXPECT_DOUBLE_EQ(in.d, out.d);
	EXPECT_EQ(in.c, 'x');
	EXPECT_STREQ(in.s, "word");
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(FileLayer, BinaryPrimitivesAreLittleEndianFieldByField)
{
	Values out = sample();
	memset(out.s + 5, 'Z', sizeof(out.s) - 5);  // stale bytes after the text are never written
	ASSERT_EQ(ouf_open(dir + "bin.dat", 21, 760), 1);
	transfer(&out, IO_WRITE);
	ASSERT_EQ(ouf_close(), 1);
	std::string b = IO_ReadFile(dir + "bin.dat");
	// The header takes 5 bytes, then the fields follow without padding: the int at 5, the unsigned
	// at 9, the float at 13, the double at 17, the character at 25 and the text at 26 in its full
	// 16 bytes.
	ASSERT_EQ(b.size(), 5u + 4 + 4 + 4 + 8 + 1 + 16);
	EXPECT_EQ(b.substr(5, 4), le32((uint32_t)-1234));
	EXPECT_EQ(b.substr(9, 4), le32(65535));
	uint32_t fbits;
	memcpy(&fbits, &out.f, 4);
	EXPECT_EQ(b.substr(13, 4), le32(fbits));
	EXPECT_EQ(b[25], 'x');
	EXPECT_EQ(b.substr(26), std::string("word") + std::string(12, '\0'));

	Values in;
	ASSERT_EQ(inf_open(dir + "bin.dat", 21, 760, 0), 1);
	transfer(&in, IO_READ);
	EXPECT_EQ(in.i, out.i);
	EXPECT_EQ(in.u, out.u);
	EXPECT_EQ(in.f, out.f);
	EXPECT_EQ(in.d, out.d);
	EXPECT_EQ(in.c, 'x');
	EXPECT_STREQ(in.s, "word");
}

// A dropped field must still move the file position by its full width. The trailing 77 lies 37
// bytes after the header and is read correctly only if all six fields were passed over.
TEST_F(FileLayer, ApplyFlagZeroReadsAndDropsTheField)
{
	Values out = sample();
	ASSERT_EQ(ouf_open(dir + "bin.dat", 21, 760), 1);
	transfer(&out, IO_WRITE);
	int last = 77;
	int_io(1, &last, IO_WRITE);
	ASSERT_EQ(ouf_close(), 1);

	Values in;
	int tail = 0;
	ASSERT_EQ(inf_open(dir + "bin.dat", 21, 760, 0), 1);
	transfer(&in, IO_READ, 0);
	int_io(1, &tail, IO_READ);
	EXPECT_EQ(in.i, 0);
	EXPECT_STREQ(in.s, "");
	EXPECT_EQ(tail, 77);
}

// Two bytes remain where the int needs four. Binary reading past the end is quiet and keeps the
// old value, so callers can preset defaults; a bad number in a text file raises an alert instead.
TEST_F(FileLayer, BinaryFieldsPastTheEndLeaveTheTargetAlone)
{
	ASSERT_EQ(inf_open(file("short.dat", "i" + le32(760) + "\x01\x02"), 21, 760, 0), 1);
	int v = 42;
	char s[8] = "keep";
	int_io(1, &v, IO_READ);
	str_io(1, s, IO_READ, 8);
	EXPECT_EQ(v, 42);
	EXPECT_STREQ(s, "keep");
	EXPECT_TRUE(g_test_alerts.empty());
}

TEST_F(FileLayer, UnterminatedBinaryTextNeverOverrunsItsField)
{
	ASSERT_EQ(inf_open(file("s.dat", "i" + le32(760) + "ABCDE"), 21, 760, 0), 1);
	// The width passed below is 5, so the sixth byte is a guard. All five file bytes are consumed,
	// but the last place goes to the terminator and "E" is lost.
	char s[6] = {0, 0, 0, 0, 0, 'G'};
	str_io(1, s, IO_READ, 5);
	EXPECT_STREQ(s, "ABCD");
	EXPECT_EQ(s[5], 'G');
}

TEST_F(FileLayer, BigEndianNumbersAreReversedByTheScanners)
{
	float f = -2.5f;
	double d = 1234.5678;
	uint32_t fb;
	uint64_t db;
	memcpy(&fb, &f, 4);
	memcpy(&db, &d, 8);
	std::string dbe(8, 0);
	for (int i = 0; i < 8; i++) dbe[i] = (char)(db >> (8 * (7 - i)));
	// 3000000000 does not fit a signed int, so it shows that uin_scan keeps the full unsigned
	// range. The floating values are reversed as raw bit patterns.
	std::string p = file("big.dat", "a" + be32(760) + be32((uint32_t)-7) + be32(3000000000u) + be32(fb) + dbe + "q");
	ASSERT_EQ(inf_open(p, 21, 760, 0), 1);
	EXPECT_EQ(int_scan(p), -7);
	EXPECT_EQ(uin_scan(p), 3000000000u);
	EXPECT_EQ(flt_scan(p), -2.5f);
	EXPECT_EQ(dob_scan(p), 1234.5678);
	EXPECT_EQ(chr_scan(p), 'q');

	// The field primitives always take little-endian bytes.
	ASSERT_EQ(inf_open(p, 21, 760, 0), 1);
	int v = 0;
	int_io(1, &v, IO_READ);
	EXPECT_EQ(v, (int)0xF9FFFFFF);
}

// The length limits what is stored, not what is consumed. Width 3 keeps "WO" and the terminator,
// yet the next read gives "next" and not "RD", so later fields stay in step.
TEST_F(FileLayer, TextFieldsOfLimitedLengthReadWholeWords)
{
	std::string p = file("w.txt", "I\n1 version\n  WORD,next  WORD,next\n");
	ASSERT_EQ(inf_open(p, 0, 1, 0), 1);
	char s5[5], s3[3], rest[16];
	str_io(1, s5, IO_READ, 5);
	str_io(1, rest, IO_READ, 16);
	str_io(1, s3, IO_READ, 3);
	EXPECT_STREQ(s5, "WORD");
	EXPECT_STREQ(rest, "next");
	EXPECT_STREQ(s3, "WO");
	str_io(1, rest, IO_READ, 16);
	EXPECT_STREQ(rest, "next");
}

// The failed read leaves b at 5 and throws. The field primitives take no file name, so the alert
// carries the name "io" in its place.
TEST_F(FileLayer, NumberWhereNoneIsIsAScanningErrorNamingIo)
{
	ASSERT_EQ(inf_open(file("bad.txt", "I\n760 version\n  1024 abc\n"), 0, 760, 0), 1);
	int a = 0, b = 5;
	int_io(1, &a, IO_READ);
	EXPECT_THROW(int_io(1, &b, IO_READ), TestAlert);
	EXPECT_EQ(a, 1024);
	EXPECT_EQ(b, 5);
	EXPECT_EQ(g_test_alerts[0].lines[0], "File-scanning error!");
	EXPECT_EQ(g_test_alerts[0].lines[2], "file:");
	EXPECT_EQ(g_test_alerts[0].lines[3], "io");
	EXPECT_EQ(g_test_alerts[0].file, "hl_string");
	EXPECT_EQ(g_test_alerts[0].line, 434);
}

// ---- scanners ----

TEST_F(FileLayer, StrScanSplitsAtCommasAndLineEnds)
{
	// The return value tells a comma (1) from the end of a line or of the file (0). CR LF counts
	// as one end, otherwise the third call would return an empty string instead of "last line".
	ASSERT_EQ(inf_open(file("c.txt", "I\n1 version\n  abc, def\r\nlast line"), 0, 1, 0), 1);
	char buf[500];
	EXPECT_EQ(str_scan(buf, 500, 1), 1);
	EXPECT_STREQ(buf, "abc");
	EXPECT_EQ(str_scan(buf, 500, 1), 0);
	EXPECT_STREQ(buf, "def");
	EXPECT_EQ(str_scan(buf, 500, 0), 0);
	EXPECT_STREQ(buf, "last line");
}

TEST_F(FileLayer, StrScanKeepsWithinItsBuffer)
{
	std::string longline(2000, 'k');
	ASSERT_EQ(inf_open(file("l.txt", "I\n1 version\n" + longline + "\nnext\n"), 0, 1, 0), 1);
	// One byte longer than the limit given to str_scan, so that buf[10] can reveal a write past
	// it. The limit includes the terminator, leaving 9 characters; the rest of the 2000 is
	// discarded, and the second call starts on the next line.
	char buf[11];
	memset(buf, 'G', sizeof(buf));
	str_scan(buf, 10, 0);
	EXPECT_EQ(strlen(buf), 9u);
	EXPECT_EQ(buf[10], 'G');
	str_scan(buf, 10, 0);
	EXPECT_STREQ(buf, "next");
}

TEST_F(FileLayer, LineEndsOfEveryKindEndALine)
{
	for (const char* end : {"\n", "\r\n", "\r"}) {
		std::string e = end;
		ASSERT_EQ(inf_open(file("e.txt", "I" + e + "1 version" + e + "skip me" + e + "one two" + e + "3" + e), 0, 1, 0), 1);
		// Drops the "skip me" line. If CR LF were taken as two ends, this call would use up an
		// empty line and the word read next would be "skip".
		lin_scan("e");
		char w[20];
		wrd_scan(w, 20, 0);
		EXPECT_STREQ(w, "one");
		str_scan(w, 20, 0);
		EXPECT_STREQ(w, "two");
		EXPECT_EQ(int_scan("e"), 3) << (int)e.size();
	}
}

TEST_F(FileLayer, WrdScanFixedSkipsSeparatorsInsideTheWord)
{
	ASSERT_EQ(inf_open(file("f.txt", "I\n1 version\nCO MMrest"), 0, 1, 0), 1);
	// In fixed mode the count is of letters alone, so 4 needs a buffer of 5. The blank inside "CO
	// MM" is skipped without being counted, and reading stops right after the fourth letter,
	// leaving "r" for chr_scan.
	char w[5];
	EXPECT_EQ(wrd_scan(w, 4, 1), 1);
	EXPECT_STREQ(w, "COMM");
	EXPECT_EQ(chr_scan("f"), 'r');
}

// The name passed to lin_scan is more than a label: with "prefs", running out of lines closes the
// file quietly, while another name such as "land_use.txt" raises the scanning alert.
TEST_F(FileLayer, LinScanAtTheEndIsAnErrorExceptForPrefs)
{
	std::string p = file("end.txt", "I\n1 version\nlast");
	ASSERT_EQ(inf_open(p, 0, 1, 0), 1);
	EXPECT_THROW(lin_scan("land_use.txt"), TestAlert);
	EXPECT_EQ(g_test_alerts[0].lines[3], "land_use.txt");

	g_test_alerts.clear();
	ASSERT_EQ(inf_open(p, 0, 1, 0), 1);
	lin_scan("prefs");
	EXPECT_TRUE(g_test_alerts.empty());
	EXPECT_FALSE(inf[0].is_open());
}

TEST_F(FileLayer, CharacterClasses)
{
	// '/' and ':' are the characters directly before '0' and after '9' in ASCII, so they catch a
	// range check that is off by one at either end.
	EXPECT_EQ(chr_is_int('/'), 0);
	EXPECT_EQ(chr_is_int(':'), 0);
	EXPECT_EQ(chr_is_int('0'), 1);
	EXPECT_EQ(chr_is_int('9'), 1);
	EXPECT_EQ(eowd(','), 1);
	EXPECT_EQ(eoln(' '), 0);
}

TEST_F(FileLayer, CToCGuardsTheFixedBuffer)
{
	char dst[500] = "old";
	std::string s499(499, 'a'), s500(500, 'b');
	EXPECT_EQ(C_to_C(s499.c_str(), dst), 1);
	EXPECT_EQ(std::string(dst), s499);
	EXPECT_EQ(C_to_C(s500.c_str(), dst), 0);  // told with a notice, nothing copied
	ASSERT_EQ(g_test_alerts.size(), 1u);
	EXPECT_EQ(g_test_alerts[0].type, 16);
	EXPECT_EQ(g_test_alerts[0].lines[0], "String too long!");
	EXPECT_EQ(std::string(dst), s499);
	// A null source leaves the old text in place, while an empty one is a real copy and clears it.
	C_to_C(nullptr, dst);
	EXPECT_EQ(std::string(dst), s499);
	C_to_C("", dst);
	EXPECT_STREQ(dst, "");
}

// ---- mapped files ----

TEST_F(FileLayer, MappedTextHeaderKeepsTheNavaidCopyright)
{
	std::string p = file("nav.dat", "I\n740   Navaid data of this installation\r\nbody");
	unsigned char* data = nullptr;
	XMappedFile m(p.c_str(), &data);
	ASSERT_NE(data, nullptr);
	int pos = -1, size = -1;
	EXPECT_EQ(MAP_check_file(23, &m, data, &pos, &size, "740"), 1);
	EXPECT_EQ(copyright_nav, "Navaid data of this installation");
	EXPECT_EQ(size, (int)m.size());
	EXPECT_EQ(std::string((char*)data + pos, 4), "body");

	XMappedFile m2(file("nav2.dat", "A\n7401 x\n").c_str(), &data);
	// The version is compared as text but not as a plain prefix: "740" accepts a file that says
	// "7401", while "74" is refused for the same file.
	EXPECT_EQ(MAP_check_file(0, &m2, data, &pos, &size, "740"), 1);
	EXPECT_EQ(MAP_check_file(0, &m2, data, &pos, &size, "600"), 0);
	EXPECT_EQ(MAP_check_file(0, &m2, data, &pos, &size, "74"), 0);
}

TEST_F(FileLayer, MappedBinaryHeaderHonoursTheByteOrder)
{
	std::string p = file("tile.env", "a" + be32(650) + "xyz");
	unsigned char* data = nullptr;
	XMappedFile m(p.c_str(), &data);
	int pos, size;
	// The version is given as text even for a binary header, where it has to match the number 650
	// held in bytes 1 to 4. The body then starts at 5, and the byte order is noted both in the
	// mapped file and in the global flag.
	EXPECT_EQ(MAP_check_file(17, &m, data, &pos, &size, "650"), 1);
	EXPECT_EQ(pos, 5);
	EXPECT_EQ(m.mRevBin, 1);
	EXPECT_EQ(rev_inf_bin, 1);
	EXPECT_EQ(MAP_check_file(17, &m, data, &pos, &size, "631"), 0);
	// Kind 16 is accepted although the bytes do not contain the given text, and pos is 0, so the
	// caller reads from the very first byte.
	EXPECT_EQ(MAP_check_file(16, &m, data, &pos, &size, "NOT Corvane"), 1);
	EXPECT_EQ(pos, 0);

	// Two bytes are fewer than the five of a binary header, so the check has to refuse by size
	// before reading the version.
	XMappedFile tiny(file("tiny.env", "i\x01").c_str(), &data);
	EXPECT_EQ(MAP_check_file(17, &tiny, data, &pos, &size, "650"), 0);
}

TEST_F(FileLayer, MappingAMissingOrEmptyFileGivesNothing)
{
	// A non-null start value proves that the constructor itself sets the pointer to null on
	// failure.
	unsigned char* data = (unsigned char*)1;
	XMappedFile missing((dir + "none.dat").c_str(), &data);
	EXPECT_EQ(data, nullptr);
	EXPECT_FALSE(missing.ok());

	XMappedFile empty(file("empty.dat", "").c_str(), &data);
	EXPECT_EQ(data, nullptr);
	int pos = 9, size = 9;
	EXPECT_EQ(MAP_check_file(0, &empty, data, &pos, &size, "740"), 0);
	EXPECT_EQ(size, 0);

	// An object may be made without a path and given its file later through retry, which returns
	// the new start address, the same as begin().
	XMappedFile later(nullptr, &data);
	unsigned char* first = later.retry(file("later.dat", "I\n1\n").c_str());
	EXPECT_EQ(first, later.begin());
	EXPECT_EQ(later.size(), 4u);
	EXPECT_TRUE(g_test_alerts.empty());
}

// Files of 8 MB and more are read into a copy rather than mapped: every size around that
// bound, and around a large page past it, gives the whole file byte for byte, and a retry
// releases the copy before the next file.
TEST_F(FileLayer, LargeFilesReadWholeAroundTheCopyBound)
{
	// The sizes sit one byte below, at and above 8 MB (8388608), then one byte short of a further
	// 2 MB and 4095 bytes past it, where rounding to a page or a large page would go wrong.
	const size_t mb2 = (size_t)2 << 20, bound = (size_t)8 << 20;
	const size_t sizes[] = {bound - 1, bound, bound + 1, bound + mb2 - 1, bound + mb2 + 4095};
	for (size_t n : sizes) {
		std::string text(n, 'a');
		// The step of 4093 is slightly less than a 4096-byte page, so the marks drift through the
		// pages. A block that was skipped, repeated or shifted then fails the comparison, which a
		// file of equal bytes would not show.
		for (size_t i = 0; i < n; i += 4093) text[i] = (char)('A' + (i / 4093) % 26);
		// A distinct last byte exposes a copy that stops short of the end.
		text[n - 1] = 'Z';
		std::string p = file("large.dat", text);
		unsigned char* data = nullptr;
		XMappedFile m(p.c_str(), &data);
		ASSERT_NE(data, nullptr) << n;
		ASSERT_EQ(m.size(), n);
		EXPECT_EQ(memcmp(data, text.data(), n), 0) << n;
		unsigned char* again = m.retry(file("small.dat", "I\n1\n").c_str());
		ASSERT_NE(again, nullptr);
		EXPECT_EQ(m.size(), 4u);
	}
	EXPECT_TRUE(g_test_alerts.empty());
}

}  // namespace
