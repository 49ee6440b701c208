// String and text helpers: digits and signs, number texts, the identifier character code,
// decimals to show, runway designators and labels, scenery tile paths and the look-up of
// database records by identifier.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

TEST(TextChars, DigitsAndSigns)
{
	// A number that is not a single digit, such as 10 or -1, comes back as '0', so the caller
	// cannot tell it from a real zero.
	struct { int d; char c; } to_chr[] = {{0, '0'}, {9, '9'}, {5, '5'}, {10, '0'}, {-1, '0'}};
	for (auto& t : to_chr) EXPECT_EQ(int_to_chr(t.d), t.c) << t.d;

	// A sign gives 1 or -1. A character that is neither digit nor sign gives 0, the same result as
	// '0'.
	struct { char c; int v; } to_int[] = {{'0', 0}, {'7', 7}, {'9', 9}, {'+', 1}, {'-', -1}, {' ', 0}, {'a', 0}};
	for (auto& t : to_int) EXPECT_EQ(chr_to_int(t.c), t.v) << t.c;

	// The empty string counts as an integer, so a true result does not promise that a digit is
	// there.
	struct { const char* s; bool is; } ints[] = {{"", true}, {"12a", false}, {"-3", true}, {"+42", true}, {"1 2", false}, {"007", true}};
	for (auto& t : ints) EXPECT_EQ(str_is_int(t.s), t.is) << '"' << t.s << '"';
}

TEST(TextChars, CaseChangesOnlyLetters)
{
	// The characters '@', '[', '`' and '{' sit directly beside the two letter ranges in ASCII, so
	// a range check that is off by one changes one of them.
	const char in[] = "aZ09 -{@`[";
	const char lower[] = "az09 -{@`[";
	const char upper[] = "AZ09 -{@`[";
	for (size_t i = 0; i < strlen(in); i++) {
		char l = in[i], u = in[i];
		xchr_to_lower(&l);
		xchr_to_upper(&u);
		EXPECT_EQ(l, lower[i]) << in[i];
		EXPECT_EQ(u, upper[i]) << in[i];
	}
}

TEST(NumberText, PadsToTheMinimumDigitsAtMostTen)
{
	// The minimum counts digits without the sign: -5 with 3 gives "-005". It is capped at ten, so
	// 12 pads 7 to ten digits, and a negative minimum adds no padding. INT_MIN is listed because
	// its magnitude does not fit in an int.
	struct { int v, digits; const char* want; } cases[] = {
	    {5, 3, "005"},           {-5, 3, "-005"},       {123, 2, "123"},        {0, 0, "0"},
	    {7, 12, "0000000007"},   {-7, 12, "-0000000007"}, {INT_MAX, 1, "2147483647"},
	    {INT_MIN, 1, "-2147483648"}, {42, -3, "42"},       {-1, 1, "-1"},
	};
	for (auto& c : cases) {
		// Twelve bytes hold the longest result exactly: a sign, ten digits and the terminator. The
		// 'X' fill keeps a missing terminator from passing by chance.
		char buf[12];
		memset(buf, 'X', sizeof buf);
		int_to_str(c.v, buf, c.digits);
		EXPECT_STREQ(buf, c.want) << c.v << " with " << c.digits;
	}
}

TEST(IdentifierCode, TableAndFallbacks)
{
	// Code 0 is the blank, 1 to 10 are the digits, 11 to 36 the capitals and 37 the hyphen. Codes
	// on either side of that range fall back to '0'.
	struct { int code; char c; } cases[] = {
	    {0, ' '}, {1, '0'}, {10, '9'}, {11, 'A'}, {36, 'Z'}, {37, '-'}, {38, '0'}, {-1, '0'},
	};
	for (auto& t : cases) EXPECT_EQ(code_to_char(t.code), t.c) << t.code;
	EXPECT_EQ(char_to_code('0'), 1);
	// Characters outside the table, lower-case letters included, get code 1, which is the code of
	// '0'.
	EXPECT_EQ(char_to_code('a'), 1);
	EXPECT_EQ(char_to_code('?'), 1);
	for (int code = 0; code <= 37; code++) EXPECT_EQ(char_to_code(code_to_char(code)), code) << code;
}

TEST(DecimalsNeeded, FewerForLargerMagnitudes)
{
	// The sign is ignored, and passing each threshold drops one decimal: 12.5 lies between 9.9 and
	// 99.9 and needs 3, while 100 needs 2.
	struct { float x; int want; } cases[] = {
	    {0, 4},     {12.5f, 3},  {-12, 3},   {100, 2},  {1000, 1},  {10000, 0},
	    {9.91f, 3}, {-10000, 0}, {99.8f, 3},
	    // The float nearest each threshold is compared as it is, in double precision:
	    // 9.9f lies just below 9.9, while 99.9f, 999.9f and 9999.9f lie just above theirs.
	    {9.9f, 4},  {99.9f, 2},  {999.9f, 1}, {9999.9f, 0},
	};
	for (auto& c : cases) EXPECT_EQ(dec_needed(c.x), c.want) << c.x;
}

// A small database of runway ends; the lists are put back after each test.
class NavText : public ::testing::Test {
protected:
	void SetUp() override
	{
		saved_apt = vec_apt;
		saved_fix = vec_fix;
		saved_nav = vec_nav;
		// The runway test switches app_kind to get both text styles, so it must be restored along
		// with the lists.
		saved_kind = app_kind;
		vec_apt.clear();
		vec_fix.clear();
		vec_nav.clear();
	}
	void TearDown() override
	{
		vec_apt = saved_apt;
		vec_fix = saved_fix;
		vec_nav = saved_nav;
		app_kind = saved_kind;
	}
	// Appends an airport whose runway ends all share one position, and returns its index in
	// vec_apt.
	static int add_airport(const char* id, std::initializer_list<const char*> ends, float lat = 0, float lon = 0)
	{
		vec_apt_struct a = zero_apt;
		strncpy(a.apt_id, id, sizeof a.apt_id);
		for (const char* e : ends) {
			vec_rwy_struct r = zero_rwy;
			// At most three characters are copied, without a terminator; a shorter number leaves
			// the rest of the field as zero_rwy has it.
			memcpy(r.num_str, e, strnlen(e, 3));
			r.lat = lat;
			r.lon = lon;
			a.rwy.push_back(r);
		}
		vec_apt.push_back(a);
		return (int)vec_apt.size() - 1;
	}
	std::vector<vec_apt_struct> saved_apt;
	std::vector<vec_fix_struct> saved_fix;
	std::vector<vec_nav_struct> saved_nav;
	int saved_kind;
};

TEST_F(NavText, RunwayEndsOfBothStyles)
{
	// The other end is 18 away, with L and R swapped: 27L gives 09R, and 04C gives 22C. An unknown
	// suffix such as W is dropped there. N1 and a lone 9, which are not two digits, both give 17.
	// An H end gets North and South instead, and an x end is its own opposite.
	struct { const char* num; const char* sim_this; const char* sim_other; const char* tf_this; const char* tf_other; } cases[] = {
	    {"27L", "2 7 L", "0 9 R", "27L", "09R"},
	    {"09x", "0 9 x", "2 7 x", "09x", "27x"},
	    {"36x", "3 6 x", "1 8 x", "36x", "18x"},
	    {"04C", "0 4 C", "2 2 C", "04C", "22C"},
	    {"18R", "1 8 R", "3 6 L", "18R", "36L"},
	    {"00x", "0 0 x", "1 8 x", "00x", "18x"},
	    {"N1x", "N 1 x", "1 7 x", "N1x", "17x"},
	    {"27W", "2 7 W", "0 9 ", "27W", "09"},
	    {"H1x", "H 1 to North", "H 1 to South", "H1to North", "H1to South"},
	    {"x1x", "x 1 x", "x 1 x", "x1x", "x1x"},
	    {"9", "9 ", "1 7 ", "9", "17"},
	};
	// Case i becomes runway i of this one airport, so the loop below uses one index for both.
	int apt = add_airport("KTST", {});
	for (auto& c : cases) {
		vec_rwy_struct r = zero_rwy;
		memcpy(r.num_str, c.num, strnlen(c.num, 3));
		vec_apt[apt].rwy.push_back(r);
	}
	for (int i = 0; i < (int)std::size(cases); i++) {
		string a = "old", b = "old";
		app_kind = APP_VOLARIN;
		get_rway_strings(apt, i, &a, &b);
		EXPECT_EQ(a, cases[i].sim_this) << cases[i].num;
		EXPECT_EQ(b, cases[i].sim_other) << cases[i].num;
		app_kind = APP_TERRAFORGE;
		get_rway_strings(apt, i, &a, &b);
		EXPECT_EQ(a, cases[i].tf_this) << cases[i].num;
		EXPECT_EQ(b, cases[i].tf_other) << cases[i].num;
	}
}

TEST_F(NavText, RunwayEndsOfAMissingRunwayAreEmpty)
{
	add_airport("KTST", {"27L"});
	// The old text must be cleared even when there is no runway to describe.
	string a = "old", b = "old";
	get_rway_strings(0, 1, &a, &b);
	EXPECT_EQ(a, "");
	EXPECT_EQ(b, "");
	get_rway_strings(1, 0, &a, &b);
	get_rway_strings(-1, 0, &a, &b);
	EXPECT_EQ(a, "");
}

TEST(RunwayLabel, PadOrRunwayAndALastXShownBlank)
{
	// A leading H selects PAD. The last x turns into a blank instead of being removed, so the
	// length stays, and the label is added after the text already in the string.
	struct { const char* id; const char* before; const char* want; } cases[] = {
	    {"2 7 L", "", "RWY 2 7 L"},
	    {"0 9 x", "", "RWY 0 9  "},
	    {"H 1 to North", "", "PAD H 1 to North"},
	    {"27x", "Cleared ", "Cleared RWY 27 "},
	    {"", "", "RWY "},
	};
	for (auto& c : cases) {
		string out = c.before;
		rway_to_cs(c.id, &out);
		EXPECT_EQ(out, c.want) << '"' << c.id << '"';
	}
}

TEST(TilePath, TenDegreeFolderAndTileName)
{
	// The folder rounds down to tens, not towards zero: -34 goes to -40 and -11 to -20, while -10
	// stays.
	struct { int lat, lon; const char* want; } cases[] = {
	    {41, -79, "+40-080/+41-079.env"},  {-34, 151, "-40+150/-34+151.env"},
	    {0, 0, "+00+000/+00+000.env"},     {-1, -1, "-10-010/-01-001.env"},
	    {89, 179, "+80+170/+89+179.env"},  {-90, -180, "-90-180/-90-180.env"},
	    {9, 10, "+00+010/+09+010.env"},    {-10, -11, "-10-020/-10-011.env"},
	};
	for (auto& c : cases) {
		string out = "something longer than the path";
		return_latlon_str_ENV(c.lat, c.lon, &out);
		EXPECT_EQ(out, c.want) << c.lat << " " << c.lon;
	}
	// Values no tile has still give the fixed 19-character layout.
	string out;
	return_latlon_str_ENV(1000, -5000, &out);
	EXPECT_EQ(out.size(), 19u);
}

TEST_F(NavText, LookUpFindsTheNearestRecordOfItsKind)
{
	add_airport("KSEA", {"16L"}, 47.4f, -122.3f);
	add_airport("KSEA", {"09x"}, 10.0f, 10.0f);
	add_airport("KSEA", {}, 11.0f, 11.0f);  // no runway: no position, never found
	add_airport("AB", {"09x"}, 0, 0);

	vec_fix_struct f = zero_fix;
	strcpy(f.fix_name, "ALPHA");
	f.lat = 5;
	f.lon = 5;
	vec_fix.push_back(f);

	vec_nav_struct n = zero_nav;
	// The look-up compares this type with the kind asked for, so records sharing an id stay apart.
	n.type = 3;
	strcpy(n.nav_id, "SEA");
	n.lat = 47;
	n.lon = -122;
	vec_nav.push_back(n);
	n.type = 2;  // an NDB of the same id further away, found only as kind 2
	n.lat = 40;
	vec_nav.push_back(n);
	n.type = 3;  // same distance as the first: the first wins
	n.lat = 47;
	n.lon = -122;
	vec_nav.push_back(n);

	// Trailing blanks in the id are ignored, but case and length count: "ksea" and "ALPH" find
	// nothing. From 12, 12 the second KSEA is nearest, yet from 2000, 2000 none is found, so a
	// matching id alone is not enough. Kind 13 succeeds with index 0 even for an id no record has.
	struct { const char* id; int kind; float lat, lon; bool found; int index; } cases[] = {
	    {"KSEA", 1, 47, -122, true, 0},   {"KSEA", 1, 11, 11, true, 1},  {"KSEA", 1, 12, 12, true, 1},
	    {"ksea", 1, 47, -122, false, -7}, {"AB  ", 1, 0, 0, true, 3},     {"ALPHA", 11, 0, 0, true, 0},
	    {"ALPH", 11, 0, 0, false, -7},    {"SEA ", 3, 47, -122, true, 0}, {"SEA", 2, 47, -122, true, 1},
	    {"SEA", 4, 47, -122, false, -7},  {"ZZZZ", 13, 0, 0, true, 0},     {"KSEA", 1, 2000, 2000, false, -7},
	};
	for (auto& c : cases) {
		// No record has index -7, so finding it afterwards shows that a failed look-up left the
		// caller's index untouched.
		int index = -7;
		EXPECT_EQ(get_index_from_id(c.id, c.kind, &index, c.lat, c.lon), c.found) << c.id << " kind " << c.kind;
		EXPECT_EQ(index, c.index) << c.id << " kind " << c.kind;
	}
}

}  // namespace
