// The flight data recorder file reader: keywords, fields and line ends, the time and date
// texts, the timed lists, the DATA columns and the snapshot limit, and what bad files give.
// Each case writes a small file into a private program folder.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flight/SNAP.h"
#include "framework/hl_alert.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "tests/support/temp_folders.h"
#include "windows/FDR_READ.h"

namespace fs = std::filesystem;

namespace {

// Feeds small recorder files, built as strings, to FDR_read and checks the global state it leaves
// behind. The fixture puts recording functions in place of the aircraft loader, the sound loader
// and the alert hook, so a case can count loads and search the text of a notice. DATA lines and
// their expected values come from one formula, column_value, so a test can work out what a column
// must hold from the first value and the column number. The globals carry over from one read to
// the next inside a test, so looped cases reset by hand what they are about to check.
struct seen_notice {
	int type;
	std::string lines[4];
};
std::vector<seen_notice> notices;
void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	notices.push_back({type, {lines[0], lines[1], lines[2], lines[3]}});
}
int planes_loaded = 0;
void record_load_plane(int) { planes_loaded++; }
std::vector<std::pair<int, std::string>> sounds;
void record_sound(int slot, std::string, std::string name) { sounds.push_back({slot, name}); }

// A 22050 Hz PCM WAVE file of a few samples.
std::string wave_bytes()
{
	// Writes v as n bytes, lowest first, as WAVE headers need: 22050 is 0x5622, so le(22050, 4)
	// gives 22 56 00 00. The shift binds tighter than the mask.
	auto le = [](uint32_t v, int n) {
		std::string s;
		for (int i = 0; i < n; i++) s += (char)(v >> (8 * i) & 0xFF);
		return s;
	};
	std::string data(200, '\x10');
	// The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
	// header make 36, plus 200 bytes of data. One channel of 16 bits gives 2 bytes a sample, hence
	// 44100 bytes a second.
	return "RIFF" + le(36 + (uint32_t)data.size(), 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
	       le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le((uint32_t)data.size(), 4) + data;
}

// The value column c of data_line holds: first + c, brought into the column's range by whole
// spans of it (the flag columns 0 or 1 from their number).
float column_value(float first, int c)
{
	const fdr_column& k = FDR_columns()[c];
	if (k.i && k.hi == 1) return (float)(c % 2);
	float v = first + (float)c;
	// With a range of -90 to 90, a value of 103 becomes -90 + fmod(103, 180) = 13. This needs v to
	// be zero or more when it is wrapped: fmod keeps the sign, so -200 would give -110, still
	// outside. Integer columns other than the flags are left unwrapped.
	if (!k.i && (v < k.lo || v > k.hi)) v = (float)(k.lo + std::fmod((double)v, k.hi - k.lo));
	return v;
}

// A DATA line whose column c holds column_value(first, c).
std::string data_line(float first, const char* end = "\n")
{
	std::string s = "DATA,";
	for (int c = 0; c < FDR_COLUMNS; c++) {
		float v = column_value(first, c);
		// The last column is followed by the line end and no comma, so its field has to be closed
		// by the line end itself.
		s += std::to_string(v) + (c + 1 < FDR_COLUMNS ? "," : end);
	}
	return s;
}

// Prepares the folder, the globals and the hooks before each test and puts the hooks back
// afterwards. Tests go through read(), which may be called several times in one test; SetUp does
// not run again between those calls.
class FdrRead : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = vl_test::make_temp_folder("vl_windows_fdr_read");
		// The slash at the end matters: names from a file are joined straight onto app_path, as
		// the check on veh[0].path at the end of the bad-line test shows.
		app_path = dir.string() + "/";
		fs::create_directories(dir / "Resources" / "sounds");
		std::ofstream(dir / "Resources" / "sounds" / "horn.wav", std::ios::binary) << wave_bytes();
		// Has the RIFF and WAVE marks but no format chunk, so a check of the marks alone would let
		// it through.
		std::ofstream(dir / "Resources" / "sounds" / "bad.wav", std::ios::binary) << "RIFF....WAVEjunk";
		// The same valid sound as horn.wav, so only its place outside a sounds folder can be the
		// reason for refusing it.
		std::ofstream(dir / "notsound.wav", std::ios::binary) << wave_bytes();
		fs::create_directories(dir / "Aircraft");
		std::ofstream(dir / "Aircraft" / "t.acf") << "x";
		CON_set_conversions();
		// Set after CON_set_conversions so that these exact factors are the ones in force; the
		// fuel flow and pressure checks use the same numbers.
		con.hg_topas = 3386.389f, con.pasto_hg = 1.0f / 3386.389f;
		con.lbhtokgs = 0.45359237f / 3600.0f, con.kgstolbh = 3600.0f / 0.45359237f;
		fdr = fdr_readback_struct();
		zero_path();
		pat.got_file = 0;
		// Known old values, so that a case can tell an aircraft path or tail number that was left
		// alone from one that was set.
		std::strcpy(veh[0].path, "before");
		std::strcpy(veh[0].tailnum, "OLD");
		notices.clear();
		sounds.clear();
		planes_loaded = 0;
		ALERT_SetTestHook(record_alert);
		// The real functions must be saved before the next line replaces them, or TearDown would
		// put the recording ones back.
		saved = fdr_calls;
		fdr_calls = {record_load_plane, record_sound};
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		fdr_calls = saved;
		zero_path();
	}
	// Writes the file (with the two header lines unless asked otherwise) and reads it.
	void read(const std::string& body, const std::string& head = "I\n1 version\n")
	{
		std::string path = (dir / "t.FDR").string();
		// The stream is a temporary, so the file is flushed and closed at the end of this
		// statement, before FDR_read opens it. Binary mode keeps the line ends exactly as the test
		// wrote them.
		std::ofstream(path, std::ios::binary) << head << body;
		fdr.fdr_path = path;
		FDR_read(path);
	}
	fs::path dir;
	fdr_calls_struct saved{};
};

// ---------------------------------------------------------------- keywords and line ends

TEST_F(FdrRead, KeywordsInAnyCaseSpacedIndentedOthersSkipped)
{
	// The fourth case breaks the keyword with spaces and even a comma, and it must still count as
	// TAIL with N1 as its field.
	const char* cases[] = {
	    "TAIL,N1,\n",
	    "tail,N1,\n",
	    "   TaIl,N1,\n",
	    "T A,I L,N1,\n",
	    "\n\nTAIL,N1,\n\n",
	    "TAIL,N1,\r\nCOMM a comment, with a comma\r\n",
	    "COMM a comment, with a comma\nTAIL,N1,\n",
	    "WXYZ,1,2,3\nTAIL,N1,\n",
	};
	for (const char* c : cases) {
		SCOPED_TRACE(c);
		// Without this, the N1 left by the case before would hide a read that missed the line.
		fdr.tail_num.clear();
		read(c);
		EXPECT_EQ(fdr.tail_num, "N1");
		EXPECT_STREQ(veh[0].tailnum, "N1");
		EXPECT_TRUE(notices.empty());
	}
}

// A line whose last field ends at its line end keeps the next line; the end of the file
// there ends the read without an alert.
TEST_F(FdrRead, LastFieldAtTheLineEndKeepsTheNextLine)
{
	// None of these lines has a comma after its last field. A reader that closed the field at the
	// line end and then skipped to the next line end would lose the DATA line.
	struct line_case {
		const char* first;  // the line before a DATA line and a TAIL line
	} cases[] = {{"COMM\n"}, {"TAIL,N0\n"}, {"PRES,29.92\n"}, {"WIND,230,17\r\n"}, {"MARK,10,Downwind\n"},
	             {"EVNT,10,5\n"}, {"TIME,18:54:32\n"}};
	for (const line_case& c : cases) {
		SCOPED_TRACE(c.first);
		read(std::string(c.first) + data_line(1) + "TAIL,N9\n");
		// f_max is the index of the last stored snapshot, so 0 means one is stored and -1 means
		// none.
		EXPECT_EQ(fdr.f_max, 0) << "the DATA line is stored";
		EXPECT_EQ(fdr.tail_num, "N9");
	}
	read("TAIL,N7");  // the file ends in the field
	EXPECT_EQ(fdr.tail_num, "N7");
	// Each read loads the aircraft once, with or without an ACFT line: seven cases and the read of
	// the unfinished TAIL line make eight.
	EXPECT_EQ(planes_loaded, (int)std::size(cases) + 1);
	EXPECT_TRUE(notices.empty());
}

// ---------------------------------------------------------------- times and dates

TEST_F(FdrRead, TimeAndDateTextsByCharacterPosition)
{
	// 18:54:32 is 64800 + 3240 + 32 = 68072 seconds. In 18:5 the digit stands in the tens place of
	// the minutes, so it means 50 minutes and gives 67800. An empty TIME field gives 0, while a
	// file with no TIME line gives noon, 43200. Days count from 0 on 1 January.
	struct time_case {
		const char* line;
		float start;
		int day;
	} cases[] = {
	    {"TIME,18:54:32,\n", 68072, -1}, {"TIME,18:5,\n", 67800, -1}, {"TIME,,\n", 0, -1},
	    {"DATE,03/05/02,\n", 43200, 64}, {"DATE,13/10/02,\n", 43200, 364}, {"DATE,01/01/99,\n", 43200, 0},
	    {"COMM no time\n", 43200, -1},
	};
	for (const time_case& c : cases) {
		SCOPED_TRACE(c.line);
		// Neither preset is a result any case expects from a line that sets it: -1 shows that no
		// date was read, and the 1 must be overwritten even when the file has no TIME line.
		mnw.locl_date_jan1 = -1;
		pat.start_time_of_day = 1;
		read(c.line);
		EXPECT_EQ(pat.start_time_of_day, c.start);
		EXPECT_EQ(mnw.locl_date_jan1, c.day);
	}
}

TEST_F(FdrRead, TimeValuesAndTheTimedLists)
{
	struct parse_case {
		const char* text;
		float value;
	} parses[] = {{"10", 10}, {"12.5", 12.5f}, {"-3", -3}, {"1.5s", 0.15f}, {"+2", 2}, {"x", 0}};
	// A letter after the decimal point moves the value down a place: 1.5s gives 0.15, while 12.5
	// stays 12.5. Text with no digits gives 0.
	for (const parse_case& p : parses) EXPECT_FLOAT_EQ(FDR_time_parse(p.text), p.value) << p.text;

	read("TEXT,1.5s,Gear down,\nMARK,20,Downwind,\nEVNT,10,5,\nWARN,30,Resources/sounds/horn.wav,\n");
	ASSERT_EQ(pat.text.size(), 1u);
	EXPECT_FLOAT_EQ(pat.text[0].time, 0.15f);
	EXPECT_EQ(pat.text[0].text_str, "Gear down");
	ASSERT_EQ(pat.mark.size(), 1u);
	EXPECT_EQ(pat.mark[0].mark_str, "Downwind");
	ASSERT_EQ(pat.evnt.size(), 1u);
	EXPECT_EQ(pat.evnt[0].time1, 10.0f);
	// The second EVNT field is a length and not an end time: 10 + 5 = 15.
	EXPECT_EQ(pat.evnt[0].time2, 15.0f);
	ASSERT_EQ(pat.warn.size(), 1u);
	EXPECT_EQ(pat.warn[0].time, 30.0f);
	EXPECT_EQ(pat.warn[0].warn_index, 121);
	EXPECT_EQ(pat.got_file, 1);
}

// Warning sounds take slots 121 to 220, one hundred in all. The next would be 221, so it is held
// at 220; the warning is still listed and its sound still loaded, into the slot the hundredth
// already uses.
TEST_F(FdrRead, The101stWarningSharesSlot220)
{
	std::string body;
	for (int k = 0; k < 101; k++) body += "WARN," + std::to_string(k) + ",Resources/sounds/horn.wav,\n";
	read(body);
	ASSERT_EQ(pat.warn.size(), 101u);
	EXPECT_EQ(pat.warn[0].warn_index, 121);
	EXPECT_EQ(pat.warn[99].warn_index, 220);
	EXPECT_EQ(pat.warn[100].warn_index, 220);
	ASSERT_EQ(sounds.size(), 101u);
	EXPECT_EQ(sounds[100].first, 220);
	EXPECT_EQ(sounds[100].second, "Resources/sounds/horn.wav");
}

// ---------------------------------------------------------------- DATA lines

TEST_F(FdrRead, DataColumnsReachTheirTargetsAndReadBack)
{
	read("TIME,01:00:00,\n" + data_line(100));
	ASSERT_EQ(fdr.f_max, 0);
	EXPECT_EQ(mnw.totl_time, 100.0f);
	// The start time from the TIME line, 3600 s, plus the elapsed time in column 0, 100 s.
	EXPECT_EQ(mnw.locl_time, 3600.0f + 100.0f);
	// Column 4 holds 100 + 4 = 104 feet and is kept in metres.
	EXPECT_NEAR(flt[0].dob_ele, 104.0 * 0.3048, 1e-4);
	EXPECT_EQ(nav.Nfreq[0], 125);
	EXPECT_EQ(nav.has_dme[0], 1);
	EXPECT_EQ(nav.nav_type[1], 4);
	// Column 79 holds 179 pounds an hour and is kept in kilograms a second.
	EXPECT_NEAR(flt[0].ENGN_FF_kgs[0], 179.0f * 0.45359237f / 3600.0f, 1e-6);
	// Reads each column back from the live state, in the file's units. The tolerance leaves room
	// for float rounding in the conversions there and back.
	for (int c = 0; c < FDR_COLUMNS; c++) {
		EXPECT_NEAR(FDR_column_value(c), column_value(100, c), 0.01f) << FDR_columns()[c].label;
	}
	// A nonzero first character marks a filled snapshot; the header-only test expects 0 here once
	// the record is cleared.
	EXPECT_NE(pat.snap[0].chr_dat[0], 0);
}

TEST_F(FdrRead, SixThousandAndOneLinesStoreSixThousand)
{
	std::string body;
	// Runs to 6000 inclusive, which makes 6001 lines with elapsed times of 0 to 6000.
	for (int k = 0; k <= 6000; k++) body += data_line((float)k);
	read(body);
	EXPECT_EQ(fdr.f_max, 5999);
	EXPECT_EQ(mnw.totl_time, 6000.0f) << "the last line still sets the live state";
	EXPECT_EQ(pat.snap[5999].lcl_tot_time[1], 5999.0f);
}

TEST_F(FdrRead, AShortDataLineContinuesOnTheNext)
{
	std::string line = data_line(5);
	size_t cut = 0;
	// Stops at the fourth comma, the one after column 2, so the first part ends with the value 7
	// and the next line opens with column 3, 5 + 3 = 8. The line break takes the place of that
	// comma.
	for (int k = 0; k < 4; k++) cut = line.find(',', cut + 1);
	read(line.substr(0, cut) + "\n" + line.substr(cut + 1));
	EXPECT_EQ(fdr.f_max, 0);
	EXPECT_NEAR(flt[0].dob_lat, 8.0, 1e-9);
	// Column 94 holds 5 + 94 = 99, which shows that no column was shifted or lost at the break.
	EXPECT_EQ(flt[0].POINT_pitch_deg_ref[3], 99.0f);
}

TEST_F(FdrRead, AHeaderOnlyFileClearsTheRecordAndReloadsTheAircraft)
{
	read(data_line(1) + "TEXT,1,a,\n");
	ASSERT_EQ(fdr.f_max, 0);
	read("");
	EXPECT_EQ(fdr.f_max, -1);
	EXPECT_TRUE(pat.text.empty());
	EXPECT_EQ(pat.snap[0].chr_dat[0], 0);
	EXPECT_EQ(pat.start_time_of_day, 43200.0f);
	EXPECT_EQ(planes_loaded, 2);
	EXPECT_STREQ(veh[0].tailnum, "OLD") << "no TAIL line: the aircraft's own";
}

// ---------------------------------------------------------------- numbers

TEST_F(FdrRead, NumbersAreDecimalOnlyAndIntegersHeld)
{
	// One token goes into three kinds of column. A number is read as far as it makes sense, so
	// 2.5abc gives 2.5, cut to 2 for the integer and held to 1 for the flag. 1e12 is held at each
	// column's own limit: 150, INT_MAX and 1. Tokens that are not finite decimal numbers give 0
	// and do not reach a limit.
	struct number_case {
		const char* token;
		float temp;   // the temperature column as read
		int nav1;     // an integer code column
		int stall;    // a 0/1 column
	} cases[] = {
	    {"nan", 0, 0, 0},        {"inf", 0, 0, 0},          {"-infinity", 0, 0, 0},
	    {"0x1A", 0, 0, 0},       {"1e999", 0, 0, 0},        {"2.5abc", 2.5f, 2, 1},
	    {"-7", -7, -7, 0},       {"1e12", 150, INT_MAX, 1}, {"-1e12", -150, INT_MIN, 0},
	    {".5", 0.5f, 0, 0},      {"abc", 0, 0, 0},
	};
	for (const number_case& c : cases) {
		SCOPED_TRACE(c.token);
		std::string line = "DATA";
		for (int col = 0; col < FDR_COLUMNS; col++) {
			// Column 1 is the temperature, 25 the integer code and 16 the flag; the others are 0,
			// so the line is stored whatever the token.
			bool ours = col == 1 || col == 25 || col == 16;
			line += std::string(",") + (ours ? c.token : "0");
		}
		read(line + "\n");
		EXPECT_EQ(con.lcl_T_cel, c.temp);
		EXPECT_EQ(nav.Nfreq[0], c.nav1);
		EXPECT_EQ(flt[0].stall_warning, c.stall);
	}
}

// Results beyond the float range are 0 as well: a sum, a product or a long run of digits.
TEST_F(FdrRead, OverflowingResultsGiveZero)
{
	// 400 nines are beyond even a double. 3e38 still fits a float, whose limit is about 3.4e38,
	// but the end time 3e38 + 3e38 does not, so time1 is kept while time2 becomes 0.
	std::string digits(400, '9'), big = "3" + std::string(38, '0');
	read("EVNT," + big + "," + big + ",\nMARK," + digits + ",long,\nTEXT,1." + digits + ",short,\n");
	ASSERT_EQ(pat.evnt.size(), 1u);
	EXPECT_EQ(pat.evnt[0].time1, 3e38f);
	EXPECT_EQ(pat.evnt[0].time2, 0.0f);
	ASSERT_EQ(pat.mark.size(), 1u);
	EXPECT_EQ(pat.mark[0].time, 0.0f);
	ASSERT_EQ(pat.text.size(), 1u);
	EXPECT_EQ(pat.text[0].time, 0.0f);
}

// ---------------------------------------------------------------- bad files

TEST_F(FdrRead, BadLinesGiveANoticeNamingTheFileAndLineAndAreSkipped)
{
	// 9 + 495 + 4 = 508 characters, past the limit of 500 that the notice must mention.
	std::string long_name = "Aircraft/" + std::string(495, 'a') + ".acf";
	// The sound that leaves the folder still ends in sounds/horn.wav, so looking only at the last
	// folder's name would accept it.
	struct bad_case {
		const char* name;
		std::string line;  // the file's third line
		const char* why;
	} cases[] = {
	    {"missing sound", "WARN,1,Resources/sounds/none.wav,", "missing"},
	    {"not a sound", "WARN,1,Resources/sounds/bad.wav,", "22050"},
	    {"outside a sounds folder", "WARN,1,notsound.wav,", "sounds folder"},
	    {"sound leaving the folder", "WARN,1,Resources/sounds/../../../x/sounds/horn.wav,", "leaves"},
	    {"absolute sound", "WARN,1,/tmp/sounds/horn.wav,", "leaves"},
	    {"aircraft leaving the folder", "ACFT,../Aircraft/t.acf,", "leaves"},
	    {"missing aircraft", "ACFT,Aircraft/none.acf,", "missing"},
	    {"aircraft of 500 characters", "ACFT," + long_name + ",", "500"},
	};
	for (const bad_case& c : cases) {
		SCOPED_TRACE(c.name);
		notices.clear();
		sounds.clear();
		std::strcpy(veh[0].path, "before");
		read("COMM\n" + c.line + "\nTAIL,N5,\n");
		ASSERT_EQ(notices.size(), 1u);
		EXPECT_EQ(notices[0].type, 16) << "a notice, never a fatal alert";
		EXPECT_EQ(notices[0].lines[1], fdr.fdr_path);
		EXPECT_NE(notices[0].lines[2].find("line 4:"), std::string::npos) << notices[0].lines[2];
		EXPECT_NE(notices[0].lines[2].find(c.why), std::string::npos) << notices[0].lines[2];
		EXPECT_TRUE(pat.warn.empty());
		EXPECT_TRUE(sounds.empty());
		EXPECT_STREQ(veh[0].path, "before");
		EXPECT_EQ(fdr.tail_num, "N5") << "the read goes on";
	}
	read("ACFT,Aircraft/t.acf,\n");
	EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft/t.acf");
}

TEST_F(FdrRead, AWrongVersionChangesNothing)
{
	read("TEXT,1,kept,\n" + data_line(1));
	ASSERT_EQ(fdr.f_max, 0);
	// A version other than 1, a version that is not a number, and one too large for a 32-bit int.
	const char* heads[] = {"I\n2 version\n", "A\nx\n", "I\n99999999999\n"};
	for (const char* h : heads) {
		SCOPED_TRACE(h);
		notices.clear();
		read("TEXT,1,gone,\n", h);
		ASSERT_EQ(notices.size(), 1u);
		EXPECT_EQ(notices[0].type, 16);
		EXPECT_EQ(notices[0].lines[1], fdr.fdr_path);
		EXPECT_NE(notices[0].lines[2].find("line 2"), std::string::npos);
		EXPECT_EQ(fdr.f_max, 0);
		ASSERT_EQ(pat.text.size(), 1u);
		EXPECT_EQ(pat.text[0].text_str, "kept");
	}
	// Only the first, accepted file loaded an aircraft; a refused header must stop the read before
	// that.
	EXPECT_EQ(planes_loaded, 1);
	read("TEXT,1,gone,\n", "X\n1\n");  // no text header: nothing, and no notice
	EXPECT_EQ(pat.text[0].text_str, "kept");
	FDR_read((dir / "none.FDR").string());
	EXPECT_EQ(pat.text[0].text_str, "kept");
	// The one notice is left from the last refused header; the unknown first letter and the
	// missing file added none.
	EXPECT_EQ(notices.size(), 1u);
}

TEST_F(FdrRead, AFileEndingInsideADataLineKeepsTheLinesBefore)
{
	std::string line = data_line(3);
	read(data_line(1) + line.substr(0, line.size() / 2));
	EXPECT_EQ(fdr.f_max, 0);
	ASSERT_EQ(notices.size(), 1u);
	EXPECT_NE(notices[0].lines[2].find("line 4:"), std::string::npos) << notices[0].lines[2];
}

}  // namespace

// ---------------------------------------------------------------- values out of range

namespace {

// A DATA line of in-range values with column c replaced by the token.
std::string data_line_with(int c, const std::string& token)
{
	std::string s = "DATA";
	for (int k = 0; k < FDR_COLUMNS; k++) s += "," + (k == c ? token : std::to_string(column_value(1, k)));
	return s + "\n";
}

// Every value a later step of the flight may use: positions on the earth, the rest finite.
void expect_state_usable()
{
	// Written as comparisons inside EXPECT_TRUE so that NaN fails too, since it compares false
	// with everything.
	EXPECT_TRUE(flt[0].dob_lat >= -90.0 && flt[0].dob_lat <= 90.0) << flt[0].dob_lat;
	EXPECT_TRUE(flt[0].dob_lon >= -180.0 && flt[0].dob_lon <= 180.0) << flt[0].dob_lon;
	for (int c = 0; c < FDR_COLUMNS; c++) EXPECT_TRUE(std::isfinite(FDR_column_value(c))) << FDR_columns()[c].label;
	EXPECT_GT(con.sl_T_cel, -273.15f);
	EXPECT_GT(con.sl_P_pas, 0.0f);
	EXPECT_LE(atm.set_wind_spd_kts[0], 200.0f);
	EXPECT_TRUE(atm.set_wind_dir_mag[0] >= 0.0f && atm.set_wind_dir_mag[0] <= 360.0f);
	EXPECT_TRUE(pat.start_time_of_day >= 0.0f && pat.start_time_of_day <= 86400.0f);
}

}  // namespace

// A line that cannot be held is refused with the notice naming the file and the line; what it
// would have set stays, and the lines after it are read.
TEST_F(FdrRead, LinesOutOfRangeAreRefusedByLine)
{
	// With every column out of range, the notice names the longitude, column 2, which comes before
	// the latitude in column 3.
	std::string all_huge = "DATA";
	for (int k = 0; k < FDR_COLUMNS; k++) all_huge += ",1e38";
	struct bad_case {
		std::string line;  // the file's fourth line
		const char* why;
	} cases[] = {
	    {data_line_with(3, "90.5"), "lat degre"},  {data_line_with(3, "-90.001"), "lat degre"},
	    {data_line_with(2, "500"), "lon degre"},   {data_line_with(2, "-180.5"), "lon degre"},
	    {data_line_with(3, "3e38"), "lat degre"},  {all_huge + "\n", "lon degre"},
	    {"WIND,370,1e30,\n", "wind speed"},        {"WIND,10,-5,\n", "wind speed"},
	    {"WIND,10,201,\n", "wind speed"},          {"TEMP,-10000,\n", "temperature"},
	    {"TEMP,3e38,\n", "temperature"},           {"PRES,0,\n", "pressure"},
	    {"PRES,-29.92,\n", "pressure"},            {"PRES,3e38,\n", "pressure"},
	    {"TIME,-1:00:00,\n", "time"},              {"TIME,99:99:99,\n", "time"},
	};
	for (const bad_case& c : cases) {
		SCOPED_TRACE(c.line.substr(0, 40));
		notices.clear();
		read("PRES,29.92,\nTEMP,59,\nWIND,230,17,\nTIME,10:00:00,\n" + data_line(1) + c.line + "TAIL,N5,\n" +
		     data_line(2));
		ASSERT_EQ(notices.size(), 1u);
		EXPECT_EQ(notices[0].type, 16) << "a notice, never a fatal alert";
		EXPECT_EQ(notices[0].lines[1], fdr.fdr_path);
		EXPECT_NE(notices[0].lines[2].find("line 8:"), std::string::npos) << notices[0].lines[2];
		EXPECT_NE(notices[0].lines[2].find(c.why), std::string::npos) << notices[0].lines[2];
		EXPECT_EQ(fdr.tail_num, "N5") << "the read goes on";
		EXPECT_EQ(fdr.f_max, 1) << "the lines around it are stored";
		EXPECT_NEAR(con.sl_P_pas, 29.92f * con.hg_topas, 0.5f);
		// 59 degrees Fahrenheit is (59 - 32) x 5 / 9 = 15 Celsius.
		EXPECT_NEAR(con.sl_T_cel, 15.0f, 0.01f);
		EXPECT_EQ(atm.set_wind_spd_kts[0], 17.0f);
		EXPECT_EQ(pat.start_time_of_day, 36000.0f);
		expect_state_usable();
	}
}

// Values outside what an aircraft can show are held at the edge of their range, finite extremes
// included; a wind direction is brought into the compass.
TEST_F(FdrRead, ValuesOutOfRangeAreHeld)
{
	// Unlike a position, which refuses its whole line, these columns are moved to the nearest
	// limit: the line is stored and there is no notice.
	struct held_case {
		int column;
		const char* token;
		float want;  // the column as read back
	} cases[] = {
	    {6, "1e30", 1.0f},      {6, "-3e38", -1.0f},  {17, "50", 1.0f},    {1, "-10000", -150.0f},
	    {4, "1e38", 200000.0f}, {0, "-5", 0.0f},      {11, "1e30", 720.0f}, {54, "-1", 0.0f},
	    {12, "3.4e38", 100000.0f}, {62, "1e20", 1.5f},
	};
	for (const held_case& c : cases) {
		SCOPED_TRACE(std::string(FDR_columns()[c.column].label) + " " + c.token);
		notices.clear();
		read("PRES,29.92,\nTEMP,59,\nWIND,230,17,\n" + data_line_with(c.column, c.token));
		EXPECT_TRUE(notices.empty());
		EXPECT_EQ(fdr.f_max, 0);
		// The tolerance grows with the value, about 0.2 for 200000, and the added constant keeps
		// it above zero when the wanted value is 0.
		EXPECT_NEAR(FDR_column_value(c.column), c.want, std::fabs(c.want) * 1e-6f + 1e-6f);
		expect_state_usable();
	}
	read("WIND,-90,20,\n");
	// -90 + 360 = 270.
	EXPECT_EQ(atm.set_wind_dir_mag[2], 270.0f);
	read("WIND,1e30,20,\n");
	EXPECT_TRUE(atm.set_wind_dir_mag[0] >= 0.0f && atm.set_wind_dir_mag[0] <= 360.0f);
	EXPECT_TRUE(notices.empty());
}

// A warning sound path that names a folder is refused as missing; nothing is thrown.
TEST_F(FdrRead, AWarningNamingAFolderIsRefused)
{
	// The folder lies inside sounds and does exist, so a test for existence alone would accept it;
	// the path must name a file.
	fs::create_directories(dir / "Resources" / "sounds" / "alert");
	read("WARN, 1, Resources/sounds/alert\nTAIL,N5,\n");
	ASSERT_EQ(notices.size(), 1u);
	EXPECT_NE(notices[0].lines[2].find("missing"), std::string::npos) << notices[0].lines[2];
	EXPECT_TRUE(pat.warn.empty());
	EXPECT_EQ(fdr.tail_num, "N5");
	FDR_read(dir.string());  // the recorder file itself a folder: nothing happens
	EXPECT_EQ(fdr.tail_num, "N5");
}
