// The database readers give the same values as before their fast paths: the shipped databases
// hash to the values recorded with the byte-at-a-time reader, and a table of number forms reads
// as the C library's conversion (double, then float) or, for forms it does not take, as the
// digit rule of the scanners (signs anywhere, the last wins; any other byte is a digit of its
// code minus 48).
#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"
#include "world/TXT_MAP.h"

// ------------------------------------------------------------------------- shipped data

// FNV-1a over a text dump of every field, floats by their bits.
struct NavHash {
	uint64_t h = 1469598103934665603ull;
	void bytes(const void* p, size_t n)
	{
		const unsigned char* b = (const unsigned char*)p;
		for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
	}
	void i(int v) { bytes(&v, sizeof v); }
	void f(float v) { bytes(&v, sizeof v); }
	void s(const std::string& v)
	{
		i((int)v.size());
		bytes(v.data(), v.size());
	}
	void c(const char* v, size_t dim) { bytes(v, dim); }
};

static uint64_t hash_lists()
{
	NavHash n;
	for (const vec_fix_struct& x : vec_fix) {
		n.f(x.lat), n.f(x.lon), n.c(x.fix_name, sizeof x.fix_name), n.i(x.inreg);
	}
	for (const vec_awy_struct& x : vec_awy) {
		n.f(x.lat[0]), n.f(x.lon[0]), n.f(x.lat[1]), n.f(x.lon[1]), n.s(x.awy_name), n.i(x.lohi);
	}
	for (const vec_nav_struct& x : vec_nav) {
		n.i(x.type), n.f(x.lat), n.f(x.lon), n.f(x.h), n.i(x.frq), n.f(x.sqr_range_deg);
		n.f(x.psi_true), n.c(x.nav_id, sizeof x.nav_id), n.s(x.nav_name), n.i(x.inreg);
	}
	for (const vec_apt_struct& a : vec_apt) {
		n.i(a.apt_type), n.c(a.apt_id, sizeof a.apt_id), n.s(a.apt_name), n.f(a.h), n.i(a.atc_twr);
		n.i(a.def_bld), n.i(a.twr_vis), n.f(a.twr_lat), n.f(a.twr_lon), n.f(a.twr_hgt);
		n.f(a.bcn_lat), n.f(a.bcn_lon), n.i(a.bcn_typ);
		n.i(a.int_AWOS), n.s(a.str_AWOS), n.i(a.int_unicom), n.s(a.str_unicom);
		n.i(a.int_clearance), n.s(a.str_clearance), n.i(a.int_ground), n.s(a.str_ground);
		n.i(a.int_tower), n.s(a.str_tower), n.i(a.int_approach), n.s(a.str_approach);
		n.i(a.int_departure), n.s(a.str_departure);
		for (const vec_rwy_struct& r : a.rwy) {
			n.f(r.lat), n.f(r.lon), n.c(r.num_str, 3), n.f(r.psi_true), n.f(r.len), n.f(r.width);
			n.f(r.disp), n.f(r.blast), n.i(r.code), n.i(r.surf_tex), n.i(r.shoulder), n.i(r.markings);
			n.f(r.roughness), n.i(r.dis_left);
		}
		for (const vec_sta_struct& s : a.sta) n.f(s.lat), n.f(s.lon), n.f(s.psi), n.s(s.sta_name);
		for (const vec_soc_struct& s : a.soc) n.f(s.lat), n.f(s.lon), n.i(s.lit);
	}
	return n.h;
}

static uint64_t hash_nav_pairs()
{
	uint64_t sum = 0;
	for (const auto& kv : nav_hash) sum += (uint64_t)(uint32_t)kv.first * 1000003u + (uint64_t)kv.second;
	return sum;
}

// Every list, and the frequency index as a sum of its pairs (its order is the library's).
static uint64_t hash_lists_ordered()
{
	return hash_lists() ^ hash_nav_pairs();
}

class NavDbValues : public WorldTest {};

TEST_F(NavDbValues, ShippedDatabasesReadAsRecorded)
{
	// Recorded with the byte-at-a-time reader on the shipped files (again when the runway lights
	// codes took the airport editor's form); the simulator's units and
	// the editor's file units, on both planets. Since the shipped files are written in the form
	// of the database writers (navaids by type, then name), the same values come in that order.
	struct Case {
		int kind, planet;
		uint64_t expect;
	};
	const Case cases[] = {
	    {APP_VOLARIN, 0, 0xefb14ad57a96f5edull},
	    {APP_VOLARIN, 1, 0xfc90ec7e29966cc2ull},
	    {APP_TERRAFORGE, 0, 0xa1637c7b2d9a3a3dull},
	    {APP_TERRAFORGE, 1, 0x8a2152270de1dc50ull},
	};
	HL_set_paths(std::string(VL_SOURCE_DIR) + "/kit/");
	for (const Case& c : cases) {
		app_kind = c.kind;
		env.planet = c.planet;
		ASSERT_EQ(IO_fix(0), 1);
		ASSERT_EQ(IO_awy(0), 1);
		ASSERT_EQ(IO_nav(0), 1);
		ASSERT_EQ(IO_apt(0, ""), 1);
		EXPECT_EQ(hash_lists_ordered(), c.expect)
		    << "kind " << c.kind << " planet " << c.planet << " got 0x" << std::hex << hash_lists_ordered();
	}
	EXPECT_EQ(g_alert_count, 0);
}

// ------------------------------------------------------------------------- number forms

struct FormCase {
	std::string text;
	float value;
};

// The C library's conversion: the nearest double, then the nearest float to it.
static float libc(const char* s)
{
	return (float)strtod(s, nullptr);
}

static std::vector<FormCase> number_forms()
{
	std::string zeros44(44, '0');
	return {
	    // plain forms
	    {"0", 0.0f},
	    {"12.5", 12.5f},
	    {"-0.75", -0.75f},
	    {".5", 0.5f},
	    {"-.25", -0.25f},
	    {"7.", 7.0f},
	    {"+3", 3.0f},
	    {"+.125", 0.125f},
	    {"-0", -0.0f},
	    {"00042.500", 42.5f},
	    {"34.095400", libc("34.095400")},
	    {"-117.235000", libc("-117.235000")},
	    {"0.1", libc("0.1")},
	    {"-179.999999", libc("-179.999999")},
	    {"300072.00", 300072.0f},
	    // 17 significant digits, and more than a 64-bit integer holds
	    {"0.12345678901234567", libc("0.12345678901234567")},
	    {"-179.99999999999999", libc("-179.99999999999999")},
	    {"12345678.901234567", libc("12345678.901234567")},
	    {"98765432109876543210.5", libc("98765432109876543210.5")},
	    {"0.000000000000000000000000123456789", libc("0.000000000000000000000000123456789")},
	    // float limits: the largest float, the smallest normal and the smallest subnormal
	    {"340282346638528859811704183484516925440", FLT_MAX},
	    {"-340282346638528859811704183484516925440.0", -FLT_MAX},
	    {"0.000000000000000000000000000000000000011754943508222875", FLT_MIN},
	    {"0." + zeros44 + "14012984643248171", libc(("0." + zeros44 + "14012984643248171").c_str())},
	    {"0." + zeros44 + "1", libc(("0." + zeros44 + "1").c_str())},
	    {"0." + zeros44 + "07", 0.0f},
	    // rounding through double first: 2^24 + 1 + 1e-9 is 2^24 + 1 in double, a tie in float
	    {"16777217.000000001", 16777216.0f},
	    {"16777219", 16777220.0f},
	    // signs anywhere, the last one wins
	    {"+-3", -3.0f},
	    {"-+3", 3.0f},
	    {"3-", -3.0f},
	    {"1-2", -12.0f},
	    {"--2.5", -2.5f},
	    // an exponent is no exponent: 'e' is the digit 53, 'E' the digit 21
	    {"1e5", 635.0f},
	    {"1E5", 315.0f},
	    {"2.5e-3", (float)(-3033.0 / 1000.0)},
	    {"1.5.3", 1.53f},
	    // sign-only and point-only tokens
	    {"-", -0.0f},
	    {".", 0.0f},
	};
}

TEST(NumberForms, FloatScanReadsEachForm)
{
	for (const FormCase& c : number_forms()) {
		std::string line = "  " + c.text + " 1\n";
		int pos = 0;
		float v = TXT_MAP_flt_scan((const unsigned char*)line.data(), &pos, (int)line.size());
		uint32_t got, want;
		memcpy(&got, &v, 4);
		memcpy(&want, &c.value, 4);
		EXPECT_EQ(got, want) << "'" << c.text << "' read " << v << ", not " << c.value;
		EXPECT_EQ(pos, (int)(2 + c.text.size() + 1)) << c.text;
	}
}

// Random plain decimals of 1 to 20 digits, with and without a point and a sign, and decimals
// that lie on or next to a point halfway between two floats: each reads as the C library's.
TEST(NumberForms, RandomDecimalsReadAsTheLibraryConverts)
{
	std::mt19937_64 rng(2024);
	std::vector<std::string> tokens;
	for (int k = 0; k < 200000; k++) {
		int n = 1 + (int)(rng() % 20);
		std::string t;
		for (int i = 0; i < n; i++) t += (char)('0' + rng() % 10);
		int point = (int)(rng() % (n + 2));
		if (point <= n && rng() % 4) t.insert(t.begin() + point, '.');
		if (rng() % 2) t.insert(t.begin(), '-');
		tokens.push_back(t);
	}
	// Floats' halfway points, printed exactly, and their neighbours a little above and below.
	for (int k = 0; k < 20000; k++) {
		float f = std::ldexp((float)(rng() % (1u << 24)) + (float)(1u << 23), (int)(rng() % 40) - 30);
		double half = (double)f + std::ldexp(1.0, std::ilogb(f) - 24);
		char buf[64];
		snprintf(buf, sizeof buf, "%.17g", half);
		tokens.push_back(buf);
		snprintf(buf, sizeof buf, "%.30f", half);
		tokens.push_back(buf);
		snprintf(buf, sizeof buf, "%.30f", std::nextafter(half, 0.0));
		tokens.push_back(buf);
	}
	int wrong = 0;
	for (const std::string& t : tokens) {
		if (t.find('e') != std::string::npos) continue;
		std::string line = t + " ";
		int pos = 0;
		float v = TXT_MAP_flt_scan((const unsigned char*)line.data(), &pos, (int)line.size());
		float want = libc(t.c_str());
		if (memcmp(&v, &want, 4) != 0 && ++wrong <= 10) ADD_FAILURE() << t << " read " << v << ", not " << want;
	}
	EXPECT_EQ(wrong, 0);
}

struct IntCase {
	const char* text;
	int value;
};

TEST(NumberForms, IntScanReadsEachForm)
{
	const IntCase cases[] = {
	    {"0", 0},           {"42", 42},         {"-42", -42},       {"+7", 7},
	    {"-+5", 5},         {"+-5", -25},       {"12a", 169},       {"007", 7},
	    {"2147483647", 2147483647},             {"-2147483648", (int)0x80000000u},
	    {"2147483648", (int)0x80000000u},       {"4294967296", 0},
	    {"302302", 302302}, {"1.5", 1 * 100 + (46 - 48) * 10 + 5},
	    {"-0", 0},          {"9999999", 9999999}, {"-9999999", -9999999}, {"12345678", 12345678},
	    {"-", 0},           {"7-", 7 * 10 + ('-' - 48)},
	};
	// Each token near the end of the data and with room after it, where eight bytes are read
	// at once: both ways give the same value and position.
	for (const char* after : {" 9\n", "                 9\n"}) {
		for (const IntCase& c : cases) {
			std::string line = std::string(" ") + c.text + after;
			int pos = 0;
			EXPECT_EQ(TXT_MAP_int_scan((const unsigned char*)line.data(), &pos, (int)line.size()), c.value)
			    << c.text << " with " << strlen(after) << " bytes after";
			EXPECT_EQ(pos, (int)(1 + strlen(c.text) + 1)) << c.text;
		}
	}
}

// The same forms through a reader: each as the latitude of a fix, the file ending without a
// line end after the last row.
TEST_F(NavDbValues, FixReaderReadsEachForm)
{
	std::vector<FormCase> forms = number_forms();
	std::string text = "I\n600 forms\n";
	for (const FormCase& c : forms) text += c.text + " 2 X\n";
	text += "1.25 -3.5 LAST";
	Write("Resources/Earth nav data/fix.dat", text);
	ASSERT_EQ(IO_fix(0), 1);
	ASSERT_EQ(vec_fix.size(), forms.size() + 1);
	for (size_t k = 0; k < forms.size(); k++) {
		float want = forms[k].value;
		EXPECT_EQ(memcmp(&vec_fix[k].lat, &want, 4), 0) << forms[k].text << " read " << vec_fix[k].lat;
		EXPECT_EQ(vec_fix[k].lon, 2.0f);
		EXPECT_STREQ(vec_fix[k].fix_name, "X");
	}
	EXPECT_EQ(vec_fix.back().lat, 1.25f);
	EXPECT_EQ(vec_fix.back().lon, -3.5f);
	EXPECT_STREQ(vec_fix.back().fix_name, "LAST");
}

// Number tokens of a whole line are read from their start alone, in one look at 16 bytes where
// the token is a plain decimal of at most 15 bytes: random plain decimals of 1 to 20 digits
// (sign, point anywhere), placed well inside the data and right at either end of it, read as the
// C library converts them and as the field-by-field scans read them; integer tokens as the
// integer scan reads them, wrapping included.
TEST(NumberForms, TokensReadFromTheirStartAsTheScansReadThem)
{
	std::mt19937_64 rng(77);
	int fast = 0;
	for (int k = 0; k < 100000; k++) {
		const int n = 1 + (int)(rng() % 20);
		std::string t;
		for (int i = 0; i < n; i++) t += (char)('0' + rng() % 10);
		const int point = (int)(rng() % (n + 2));
		if (point <= n && rng() % 4) t.insert(t.begin() + point, '.');
		if (rng() % 2) t.insert(t.begin(), '-');
		const char* ends[] = {" ", "\n", "\r\n", " 12 X\n"};
		// Before the token: nothing, a few bytes, or a whole earlier field; after it: the line
		// end alone (the token at the end of the data) or a long row.
		const int lead = (int)(rng() % 3) * 12;
		std::string text = std::string(lead, ' ') + t + ends[rng() % 4];
		if (rng() % 2) text += std::string(40, '7');
		const unsigned char* b = (const unsigned char*)text.data();
		const int end = (int)text.size();
		int q = 0;
		const float seq = TXT_MAP_flt_scan(b, &q, end);
		const float at = TXT_MAP_flt_at(b, lead, end);
		const float want = libc(t.c_str());
		ASSERT_EQ(memcmp(&at, &seq, 4), 0) << "'" << t << "' lead " << lead << " size " << end;
		ASSERT_EQ(memcmp(&at, &want, 4), 0) << "'" << t << "' read " << at << ", not " << want;
		q = 0;
		ASSERT_EQ(TXT_MAP_int_at(b, lead, end), TXT_MAP_int_scan(b, &q, end)) << "'" << t << "'";
		TXT_MAP_number num;
		fast += TXT_MAP_number_at(b, lead, end, &num);
	}
#if defined(__SSE2__)
	EXPECT_GT(fast, 10000);  // the one-look path was met often
#else
	(void)fast;
#endif
}

// ------------------------------------------------------------------------- navaid rows

// The row at pos read field after field, as the reader reads a row it cannot take whole (and as
// it read every row before rows were read from their token starts), in the editor's file units.
static vec_nav_struct nav_by_fields(const std::string& text, int pos, bool with_range)
{
	const unsigned char* b = (const unsigned char*)text.data();
	const int end = (int)text.size();
	vec_nav_struct nv{};
	nv.type = TXT_MAP_int_scan(b, &pos, end);
	nv.lat = TXT_MAP_flt_scan(b, &pos, end);
	nv.lon = TXT_MAP_flt_scan(b, &pos, end);
	nv.h = TXT_MAP_flt_scan(b, &pos, end);
	nv.frq = TXT_MAP_int_scan(b, &pos, end);
	if (with_range) nv.sqr_range_deg = TXT_MAP_flt_scan(b, &pos, end);
	nv.psi_true = TXT_MAP_flt_scan(b, &pos, end);
	int s, n;
	TXT_MAP_span_scan_space(b, &pos, end, &s, &n);
	TXT_MAP_copy_field(nv.nav_id, sizeof nv.nav_id, b, s, n);
	TXT_MAP_str_scan_eoln(b, &pos, end, &nv.nav_name);
	return nv;
}

// Damaged and odd navaid rows, each among whole rows and as the file's last row without a line
// end, read over a list of earlier records with other values (every field of a reused record is
// written): each record is the one the field-by-field scans give. The rows are glide slopes
// (type 6, whose heading is not wrapped) where the type field itself is not the damage.
TEST_F(NavDbValues, DamagedNavaidRowsReadAsFieldByField)
{
	const char* rows[] = {
	    "6  34.123456 -117.654321   1234.5    10950   25 300072.00 IKSB KSBD 24 GS",
	    "6 34.1 -117.2 1000 11100 40 90.5 ABCDEFGH NAME TOO LONG ID",           // id cut to 4
	    "6 34.12\t3456 -117.6 1000 11100 40 90 ID N",                           // tab inside a number
	    "6\t34.1 -117.6 1000 11100 40 90 ID N",                                 // tab as a separator
	    "6 34.1 -117.6 1000 11100 40 90 ID\tTAB NAME\t",                        // tabs in the name
	    "6 +34.5 34.5- --3 11100 +40 -.5 ID SIGNS",                             // signs anywhere
	    "6 3.4e1 1E5 2.5e-3 1e3 4e0 9e9 ID EXPONENTS",                          // no exponents
	    "6 34.1234567890123456789 -117.123456789012345 1 2 3 4 ID LONG",        // past 15 digits
	    "6 123456789.012345 -12345678901234 1.23456789012345 2 3 4 ID FIFTEEN", // 15 digits
	    "6 1234567890123456 -0.000000000000001 .5 7. - . ID EDGES",
	    "6 34.1 -117.6 1000 4294967296 40 90 ID WRAP",                          // frequency wraps
	    "6 34.1 -117.6 1000 -2147483649 40 90 ID WRAP",
	    "6 34.1 -117.6 1000 12a 40 90 ID LETTER",
	    "6 34.1 -117.6 1000 007 40 90 ID ZEROS",
	    "6 34.1 -117.6 1000 11.5 40 90 ID POINT",                               // a point in an integer
	    "6 34.\xb0 -117.6 \xff 11100 40 90 ID HIGH\xb0",                        // bytes above 127
	    "6 34.1 -117.6",                                                        // short rows
	    "6 34.1 -117.6 1000 11100 40 90",
	    "6 34.1 -117.6 1000 11100 40 90 ID",
	    "12a 34.1 -117.6 1000 11100 40 90 ID TYPE",                             // damaged type
	    "-6 34.1 -117.6 1000 11100 40 90 ID TYPE",
	    "6          34.100000         -117.600000            1000.0    11100   40    90.00 ID WIDE",
	};
	const char* ends[] = {"\n", "\r\n", "\r"};
	const std::string filler = "6  33.000000 -118.000000   1000.0    11000   10  90.00 FILL FILLER ROW\n";
	const std::string earlier =
	    "3  10.000000  20.000000   3000.0    11500  130  45.00 OLDX AN EARLIER NAVAID WITH A LONG NAME\n";
	app_kind = APP_TERRAFORGE;
	env.planet = 0;
	for (int with_range = 0; with_range < 2; with_range++) {
		const std::string head = with_range ? "I\n740 rows\n" : "I\n600 rows\n";
		for (const char* row : rows) {
			for (int last = 0; last < 2; last++) {
				for (const char* eol : ends) {
					// The row after one filler row; then more rows, or the end of the file.
					std::string text = head + filler;
					const int at = (int)text.size();
					text += row;
					if (!last) text += eol + filler + filler + "99\n";
					std::string old_text = "I\n740 old\n";
					for (int k = 0; k < 8; k++) old_text += earlier;
					old_text += "99\n";
					Write("Resources/Earth nav data/nav.dat", old_text);
					ASSERT_EQ(IO_nav(0), 1);
					for (vec_nav_struct& nv : vec_nav) nv.inreg = 1;
					Write("Resources/Earth nav data/nav.dat", text);
					ASSERT_EQ(IO_nav(0), 1);
					const std::string what = std::string("'") + row + "' range " + std::to_string(with_range) +
					                         " last " + std::to_string(last) + " end " + std::to_string(eol[0]);
					ASSERT_GE(vec_nav.size(), 2u) << what;
					const vec_nav_struct want = nav_by_fields(text, at, with_range);
					const vec_nav_struct& got = vec_nav[1];
					EXPECT_EQ(got.type, want.type) << what;
					EXPECT_EQ(memcmp(&got.lat, &want.lat, 4), 0) << what << " lat " << got.lat << " " << want.lat;
					EXPECT_EQ(memcmp(&got.lon, &want.lon, 4), 0) << what << " lon " << got.lon << " " << want.lon;
					EXPECT_EQ(memcmp(&got.h, &want.h, 4), 0) << what << " h " << got.h << " " << want.h;
					EXPECT_EQ(got.frq, want.frq) << what;
					EXPECT_EQ(memcmp(&got.sqr_range_deg, &want.sqr_range_deg, 4), 0) << what;
					if (want.type == 6) {
						EXPECT_EQ(memcmp(&got.psi_true, &want.psi_true, 4), 0) << what;
					}
					EXPECT_EQ(memcmp(got.nav_id, want.nav_id, sizeof want.nav_id), 0) << what << " id " << got.nav_id;
					EXPECT_EQ(got.nav_name, want.nav_name) << what;
					EXPECT_EQ(got.inreg, 0) << what;
				}
			}
		}
	}
	EXPECT_EQ(g_alert_count, 0);
}
