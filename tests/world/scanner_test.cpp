// The mapped-text scanners: numbers, tokens, rest of line, line ends and the end marker.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "world/TXT_MAP.h"

static const unsigned char* U(const char* s) { return (const unsigned char*)s; }

struct FltCase {
	const char* text;
	float value;
	int pos_after;
};

TEST(TxtMapScan, FloatTokensReadAsWritten)
{
	const FltCase cases[] = {
	    {"12.5 ", 12.5f, 5},   {"-0.75 ", -0.75f, 6}, {".5 ", 0.5f, 3},     {"7. ", 7.0f, 3},
	    {"+3 ", 3.0f, 3},      {"  42\r\n", 42.0f, 5}, {"\r\n", 0.0f, 1},    {"34.095400", 34.0954f, 10},
	    {"-117.235000 ", -117.235f, 12},             {"1-2 ", -12.0f, 4},   {"0.0000300 ", 0.00003f, 10},
	};
	for (const FltCase& c : cases) {
		int pos = 0;
		float v = TXT_MAP_flt_scan(U(c.text), &pos, (int)strlen(c.text));
		EXPECT_FLOAT_EQ(v, c.value) << c.text;
		EXPECT_EQ(pos, c.pos_after) << c.text;
	}
}

TEST(TxtMapScan, IntegerTokensTakeEveryByteAsDigit)
{
	struct { const char* text; int value; } cases[] = {
	    {"12 ", 12}, {"-7 ", -7}, {"+9 ", 9}, {"-+5 ", 5}, {"12a ", 169}, {"\n", 0}, {"302302\r", 302302},
	};
	for (auto& c : cases) {
		int pos = 0;
		EXPECT_EQ(TXT_MAP_int_scan(U(c.text), &pos, (int)strlen(c.text)), c.value) << c.text;
	}
	int pos = 3;
	EXPECT_EQ(TXT_MAP_int_scan(U("123"), &pos, 3), 0);  // at the end: 0, position kept
	EXPECT_EQ(pos, 3);
}

TEST(TxtMapScan, NumberEndingInCrLeavesTheLfForTheNextScan)
{
	const char* t = "5\r\n6";
	int pos = 0, end = (int)strlen(t);
	EXPECT_EQ(TXT_MAP_int_scan(U(t), &pos, end), 5);
	EXPECT_EQ(pos, 2);
	EXPECT_EQ(TXT_MAP_int_scan(U(t), &pos, end), 0);  // the LF is an empty token
	EXPECT_EQ(TXT_MAP_int_scan(U(t), &pos, end), 6);
}

TEST(TxtMapScan, TokenAndRestOfLine)
{
	const char* t = "  ABC DEF";
	int pos = 0, end = (int)strlen(t);
	std::string out = "keep";
	TXT_MAP_str_scan_space(U(t), &pos, end, &out);
	EXPECT_EQ(out, "ABC");
	EXPECT_EQ(pos, 5);

	const char* r = "  San Bernardino  Intl  \r\n\r\nnext";
	pos = 0;
	end = (int)strlen(r);
	TXT_MAP_str_scan_eoln(U(r), &pos, end, &out);
	EXPECT_EQ(out, "San Bernardino  Intl  ");
	EXPECT_EQ(std::string(r + pos), "next");

	// At the end nothing changes.
	pos = end;
	out = "same";
	TXT_MAP_str_scan_space(U(r), &pos, end, &out);
	TXT_MAP_str_scan_eoln(U(r), &pos, end, &out);
	EXPECT_EQ(out, "same");
}

TEST(TxtMapScan, EndMarkerNeedsALineEnd)
{
	struct { const char* text; int more; } cases[] = {
	    {"99\r", 0}, {"99\n", 0}, {"99.5 x\n", 1}, {"99", 1}, {"99 \n", 1}, {"", 0}, {"1 x\n", 1},
	};
	for (auto& c : cases)
		EXPECT_EQ(TXT_MAP_continue(U(c.text), 0, (int)strlen(c.text)), c.more) << c.text;
}

TEST(TxtMapScan, LineEndsAndFieldCopy)
{
	const unsigned char t[] = {'a', 0, 13, 10, 'b'};
	EXPECT_EQ(TXT_MAP_eoln(t, 0), 0);
	EXPECT_EQ(TXT_MAP_eoln(t, 1), 1);
	int pos = 1;
	TXT_MAP_finish_line(t, &pos, 5);
	EXPECT_EQ(pos, 4);

	char field[6];
	memset(field, 'z', sizeof(field));
	TXT_MAP_copy_field(field, sizeof(field), U("ABCDEFGHIJ"), 0, 10);
	EXPECT_STREQ(field, "ABCDE");  // cut, never past the field
	TXT_MAP_copy_field(field, sizeof(field), U("AB"), 0, 2);
	EXPECT_STREQ(field, "AB");
}

TEST(TxtMapScan, LongAndOddNumbersKeepTheirValue)
{
	struct { const char* text; double value; } cases[] = {
	    {"12345678901234567890123 ", 12345678901234567890123.0},  // past the exact integer
	    {"0.000000000000000000000000012 ", 1.2e-26},            // more than 22 decimals
	    {"1a ", 59.0},                                          // 'a' counts as 97 - 48
	    {"1a.5 ", 59.5},
	};
	for (auto& c : cases) {
		int pos = 0;
		EXPECT_FLOAT_EQ(TXT_MAP_flt_scan(U(c.text), &pos, (int)strlen(c.text)), (float)c.value) << c.text;
	}
}

// The rest-of-line scan finds the first line end byte wherever it lies among any other bytes
// (those with the high bit too), and the end of the buffer when there is none.
TEST(TxtMapScan, RestOfLineStopsAtTheFirstLineEndAmongAnyBytes)
{
	std::mt19937 rng(5);
	const unsigned char pick[] = {'a', ' ', 0, 10, 13, 1, 9, 11, 12, 14, 0x80, 0x8a, 0x8d, 0xff, 0xfe, '9'};
	for (int round = 0; round < 20000; round++) {
		int n = 1 + (int)(rng() % 40);
		std::vector<unsigned char> buf(n);
		for (unsigned char& c : buf) c = (rng() % 3) ? (unsigned char)('A' + rng() % 26) : pick[rng() % sizeof pick];
		int from = (int)(rng() % n);
		int start, len, pos = from;
		TXT_MAP_span_scan_eoln(buf.data(), &pos, n, &start, &len);
		int s = from;
		while (s < n && buf[s] == ' ') s++;
		int e = s;
		while (e < n && buf[e] != 0 && buf[e] != 10 && buf[e] != 13) e++;
		int after = e;
		while (after < n && (buf[after] == 0 || buf[after] == 10 || buf[after] == 13)) after++;
		ASSERT_EQ(start, s) << round;
		ASSERT_EQ(len, e - s) << round;
		ASSERT_EQ(pos, after) << round;
	}
}

// A whole line's token starts are where the field-by-field scans land, so a number read from
// a start has the value the scans give it, and the rest of the line after any token is what
// the rest-of-line scan reads. Lines of random tokens, blanks and line ends, at random places
// near the end of the data, against the scans and a plain model of when the line is in reach.
// Control bytes that end no line (tabs and the like) and bytes above 127 are token bytes: a
// line that holds them is scanned as any other.
static void whole_line_tokens_check(const char* pick_text, unsigned seed)
{
	std::mt19937 rng(seed);
	const std::string pick(pick_text);
	const unsigned char ends[] = {10, 13, 0};
	int taken = 0, left = 0;
	for (int round = 0; round < 20000; round++) {
		std::vector<unsigned char> buf;
		const int lead = (int)(rng() % 70);
		for (int i = 0; i < lead; i++) buf.push_back('x');  // the row before
		buf.push_back(10);
		const int pos = (int)buf.size();
		const int len = (int)(rng() % 300);
		for (int i = 0; i < len; i++) buf.push_back((unsigned char)pick[rng() % pick.size()]);
		buf.push_back(ends[rng() % 3]);
		if (rng() % 2) buf.push_back(10);
		const int tail = (int)(rng() % 200);
		for (int i = 0; i < tail; i++) buf.push_back('7');
		const int end = (int)buf.size();
		const unsigned char* b = buf.data();

		// The model: the first line end, and the 64-byte blocks read up to the one holding it.
		int e = pos;
		while (e < end && b[e] != 0 && b[e] != 10 && b[e] != 13) e++;
		const int blocks_end = pos + 64 * ((e - pos) / 64 + 1);
		const bool reach = e < end && e - pos < 256 && blocks_end <= end && b[e] != 0;

		TXT_MAP_line line;
		const int got = TXT_MAP_line_scan(b, pos, end, &line);
		ASSERT_EQ(got, reach ? 1 : 0) << "round " << round;
		if (!got) {
			left++;
			continue;
		}
		taken++;
		ASSERT_EQ(line.eol, e);
		int p = pos, k = 0;
		for (;; k++) {
			int rest_pos = p, rs, rn;
			TXT_MAP_span_scan_eoln(b, &rest_pos, end, &rs, &rn);
			if (k < TXT_MAP_LINE_TOKENS) {
				EXPECT_EQ(TXT_MAP_line_rest(&line, k), k < line.n ? line.tok[k] : rs);
			}
			int s, n;
			TXT_MAP_span_scan_space(b, &p, end, &s, &n);
			if (s >= e) break;
			ASSERT_LT(k, line.n) << "round " << round;
			if (k >= TXT_MAP_LINE_TOKENS) continue;
			ASSERT_EQ(line.tok[k], s) << "round " << round << " token " << k;
			EXPECT_EQ(TXT_MAP_token_len(b, s), n);
			// The number scans from the byte after the token before, as a reader calls them.
			int q = k == 0 ? pos : line.tok[k - 1] + TXT_MAP_token_len(b, line.tok[k - 1]) + 1;
			int qi = q;
			float seq = TXT_MAP_flt_scan(b, &q, end);
			float at = TXT_MAP_flt_at(b, line.tok[k], end);
			EXPECT_EQ(memcmp(&seq, &at, sizeof seq), 0) << "round " << round << " token " << k;
			const int qd = qi;
			EXPECT_EQ(TXT_MAP_int_scan(b, &qi, end), TXT_MAP_int_at(b, line.tok[k], end));
			qi = qd;
			EXPECT_EQ(TXT_MAP_int_scan(b, &qi, end), TXT_MAP_digit_at(b, line.tok[k], end));
			const float whole = TXT_MAP_flt_whole_at(b, line.tok[k], end);
			EXPECT_EQ(memcmp(&seq, &whole, sizeof seq), 0) << "round " << round << " token " << k;
		}
		EXPECT_EQ(k, line.n);
		int after = e;
		while (after < end && (b[after] == 0 || b[after] == 10 || b[after] == 13)) after++;
		EXPECT_EQ(TXT_MAP_line_next(b, &line, end), after);
	}
	// Both outcomes were met often.
	EXPECT_GT(taken, 2000);
	EXPECT_GT(left, 2000);
}

TEST(TxtMapScan, WholeLineTokensAreWhereTheScansLand)
{
	whole_line_tokens_check("0123456789012345678.-+ab  ", 11);
	whole_line_tokens_check("0123456789012345678.-+ab  \t\x01\x1f\x7f\xe9", 12);
}
