// The pilot's logbook: the entry at each flight start, the file line byte for byte, reading
// back, the 5000-entry limit and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "control/LOGBOOK.h"
#include "control/LOGBOOK_WIN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "tests/support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> alerts;
std::vector<std::string> alert_ends;  // the last two lines of each
void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	alerts.push_back(std::to_string(type) + ":" + lines[0]);
	alert_ends.push_back(lines[2] + "|" + lines[3]);
}
int fixed_today() { return 40315; }

class Logbook : public ::testing::Test {
protected:
	void SetUp() override
	{
		dir = vl_test::make_temp_folder("vl_control_logbook");
		log_path = dir.string() + "/";
		C_to_C("Test Pilot.txt", msc.log_pilot);
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		saved_today = LOGBOOK_today;
		LOGBOOK_today = fixed_today;
		vec_apt.clear();
		vec_apt.resize(2);
		std::strcpy(vec_apt[0].apt_id, "KAAA");
		std::strcpy(vec_apt[1].apt_id, "KBBB");
		msc.loc_apt_wrl = 0;
		std::strcpy(veh[0].tailnum, "N123ABCD");
		std::strcpy(veh[0].name, "Trainer.acf");
		msc.log_index = -1;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		LOGBOOK_today = saved_today;
		vec_apt.clear();
	}
	std::string file() const
	{
		std::ifstream f(dir / "Test Pilot.txt", std::ios::binary);
		std::stringstream s;
		s << f.rdbuf();
		return s.str();
	}
	void write_file(const std::string& text) const
	{
		std::ofstream(dir / "Test Pilot.txt", std::ios::binary) << text;
	}
	fs::path dir;
	int (*saved_today)() = nullptr;
};

TEST_F(Logbook, NoFileFirstFlightQuitWritesFourLines)
{
	logbook_read();
	EXPECT_EQ(msc.log_index, -1);
	logbook_entry();
	EXPECT_EQ(msc.log_index, 0);
	EXPECT_STREQ(msc.log_tail[0], "N123AB");
	EXPECT_STREQ(msc.log_acft[0], "Trainer");
	EXPECT_STREQ(msc.log_depa[0], "KAAA");
	EXPECT_STREQ(msc.log_dest[0], "KAAA");
	logbook_write();
	EXPECT_EQ(file(), "I\n1 version\n2  40315    KAAA    KAAA   0   0.0   0.0   0.0   0.0  N123AB  Trainer\n99\n");
}

// Preferences without a logbook name: the flight goes into the default logbook.
TEST_F(Logbook, EmptyNameWritesTheDefaultLogbook)
{
	msc.log_pilot[0] = 0;
	logbook_read();
	logbook_entry();
	logbook_write();
	std::ifstream in(dir / "Volarin Pilot.txt", std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	EXPECT_EQ(s.str().substr(0, 12), "I\n1 version\n");
	EXPECT_NE(s.str().find("KAAA"), std::string::npos);
}

// The example line of the file format, byte for byte.
TEST_F(Logbook, EntryLineByteExact)
{
	logbook_entry();
	std::strcpy(msc.log_dest[0], "KBBB");
	msc.log_numb_land[0] = 2;
	msc.log_flit_time[0] = 1.5f;
	msc.log_inst_time[0] = 0.3f;
	msc.log_xcnt_time[0] = 1.2f;
	EXPECT_EQ(LOGBOOK_line(0), "2  40315    KAAA    KBBB   2   1.5   0.0   0.3   1.2  N123AB  Trainer");
	msc.log_date[0] = 105;
	msc.log_flit_time[0] = 0.06f;
	EXPECT_EQ(LOGBOOK_line(0).substr(0, 9), "2    105 ");
	EXPECT_NE(LOGBOOK_line(0).find("   0.1   "), std::string::npos);
	msc.log_date[0] = -5;
	EXPECT_EQ(LOGBOOK_line(0).substr(0, 9), "2      0 ");
}

// A short flight is replaced by the next start; a longer one keeps its entry.
TEST_F(Logbook, ReuseUpToFiveHundredthsOfAnHour)
{
	logbook_entry();
	msc.log_flit_time[0] = 0.05f;
	msc.loc_apt_wrl = 1;
	logbook_entry();
	EXPECT_EQ(msc.log_index, 0);
	EXPECT_STREQ(msc.log_depa[0], "KBBB");
	EXPECT_EQ(msc.log_flit_time[0], 0.0f);
	msc.log_flit_time[0] = 0.06f;
	logbook_entry();
	EXPECT_EQ(msc.log_index, 1);
	EXPECT_STREQ(msc.log_depa[0], "KBBB");
}

// A flight with a landing is a flight however short: the next start, in this run or after the
// logbook was written and read again, opens a new entry instead of taking it over.
TEST_F(Logbook, ALandedFlightKeepsItsEntry)
{
	struct Case {
		const char* what;
		float hours;
		int landings;
		bool kept;
	} cases[] = {
	    {"short, no landing", 0.03f, 0, false},
	    {"short, one landing", 0.03f, 1, true},
	    {"no time, two landings", 0.0f, 2, true},
	    {"long, no landing", 0.06f, 0, true},
	};
	for (bool through_file : {false, true})
		for (const Case& c : cases) {
			fs::remove(dir / "Test Pilot.txt");
			msc.log_index = -1;
			logbook_entry();
			msc.log_flit_time[0] = c.hours;
			msc.log_numb_land[0] = c.landings;
			if (through_file) {
				logbook_write();
				logbook_read();
			}
			logbook_entry();
			EXPECT_EQ(msc.log_index, c.kept ? 1 : 0) << c.what << (through_file ? ", read back" : "");
			EXPECT_EQ(msc.log_numb_land[0], c.kept ? c.landings : 0) << c.what;
			EXPECT_EQ(msc.log_numb_land[msc.log_index], 0) << c.what;
		}
}

// A loaded situation or replay starts the entry of its own flight: the aircraft it loaded and
// the airport nearest to where it put the aircraft, as the airport sweep judges it (seaplane
// bases, helipads and airports without a runway left out).
TEST_F(Logbook, ALoadedFlightIsLoggedWithItsAircraftAndAirport)
{
	vec_apt.resize(5);
	const struct {
		const char* id;
		int type;
		float lat, lon;
		bool runway;
	} airports[] = {{"KAAA", 1, 34.0f, -117.0f, true},
	                {"KBBB", 1, 35.0f, -118.0f, true},
	                {"SEA1", 16, 35.0f, -118.01f, true},
	                {"HEL1", 17, 35.01f, -118.0f, true},
	                {"NONE", 1, 35.0f, -118.0f, false}};
	for (int a = 0; a < 5; a++) {
		std::strcpy(vec_apt[a].apt_id, airports[a].id);
		vec_apt[a].apt_type = airports[a].type;
		vec_apt[a].rwy.clear();
		if (airports[a].runway) {
			vec_apt[a].rwy.resize(1);
			vec_apt[a].rwy[0].lat = airports[a].lat;
			vec_apt[a].rwy[0].lon = airports[a].lon;
		}
	}
	msc.loc_apt_wrl = 0;  // the airport of the flight before
	logbook_entry();
	msc.log_flit_time[0] = 1.0f;
	std::strcpy(veh[0].name, "B747-400.acf");
	flt[0].dob_lat = 35.02;
	flt[0].dob_lon = -118.02;
	logbook_entry_of_loaded_flight();
	ASSERT_EQ(msc.log_index, 1);
	EXPECT_STREQ(msc.log_acft[1], "B747-400");
	EXPECT_STREQ(msc.log_depa[1], "KBBB");
	EXPECT_STREQ(msc.log_dest[1], "KBBB");
	EXPECT_STREQ(msc.log_acft[0], "Trainer") << "the flight before keeps its entry";
	EXPECT_EQ(msc.loc_apt_wrl, 0) << "the current airport is the sweep's to move";
	// Without an airport list the entry names none.
	vec_apt.clear();
	logbook_entry_of_loaded_flight();
	EXPECT_STREQ(msc.log_depa[1], "");
}

TEST_F(Logbook, WriteThenReadBack)
{
	logbook_entry();
	msc.log_flit_time[0] = 1.5f;
	msc.log_numb_land[0] = 3;
	logbook_entry();
	// Empty texts are written as "-" and read back empty, the fields after them in place.
	msc.log_tail[1][0] = 0;
	msc.log_depa[1][0] = 0;
	msc.log_xcnt_time[1] = 0.7f;
	logbook_write();
	EXPECT_NE(file().find("2  40315       -    KAAA"), std::string::npos);
	msc.log_index = -1;
	std::memset(msc.log_acft, 0, sizeof msc.log_acft);
	logbook_read();
	ASSERT_EQ(msc.log_index, 1);
	EXPECT_EQ(msc.log_numb_land[0], 3);
	EXPECT_FLOAT_EQ(msc.log_flit_time[0], 1.5f);
	EXPECT_STREQ(msc.log_acft[0], "Trainer");
	EXPECT_STREQ(msc.log_tail[1], "");
	EXPECT_STREQ(msc.log_depa[1], "");
	EXPECT_STREQ(msc.log_dest[1], "KAAA");
	EXPECT_FLOAT_EQ(msc.log_xcnt_time[1], 0.7f);
	EXPECT_TRUE(alerts.empty());
}

// Every value an entry can be given reads back as written: tails as Craftforge's tail field
// steps them (blanks, digits, letters, "-"), airport IDs as airport files hold them, aircraft
// file names with blanks, commas, tabs, '%' and blanks before them, empty texts, and the
// range ends of the numbers. Read back and written again: the same values, no notice, and the
// second file byte for byte the first.
TEST_F(Logbook, EveryEntryReadsBackAsWritten)
{
	const struct Entry {
		const char *tail, *acft, *depa, *dest;
		int date, land;
		float flit, nigt, inst, xcnt;
	} entries[] = {
	    {"N12 AB", "Cessna 172SP", "KSBD", "KLAX", 40315, 2, 1.5f, 0.0f, 0.3f, 1.2f},
	    {"      ", "Trainer", "KAAA", "KAAA", 105, 0, 0.1f, 0.1f, 0.1f, 0.1f},
	    {" ", "Trainer", "KAAA", "KBBB", 0, 99, 0.0f, 0.0f, 0.0f, 0.0f},
	    {"-", "-", "-", "----", 999999, 99999, 100000.0f, 100000.0f, 100000.0f, 100000.0f},
	    {"------", "Big Jet 2", "00AK", "K1G4", 261231, 1, 9999.9f, 12.3f, 0.0f, 4.5f},
	    {"", "", "", "", 40315, 0, 0.0f, 0.0f, 0.0f, 0.0f},
	    {"N-1 Z", "  Leading blanks", "K,1", "%41", 40316, 3, 2.0f, 1.0f, 0.5f, 0.0f},
	    {"ABCDEF", "50% scale, Cub %41 and more", "A B", "a", 40317, 4, 0.2f, 0.0f, 0.0f, 0.2f},
	    {" N1 ", "Tab\there, then the end", "KSFO", "KOAK", 40318, 5, 3.0f, 0.0f, 3.0f, 3.0f},
	    {"9", "An aircraft name of 39 characters long.", "KAAA", "KBBB", 40319, 6, 0.5f, 0.5f, 0.5f, 0.5f},
	    {"A   ", "\tTabbed", "KAAA", "KBBB", 40320, 7, 0.6f, 0.0f, 0.0f, 0.0f},
	};
	const int n = (int)std::size(entries);
	msc.log_index = n - 1;
	for (int c = 0; c < n; c++) {
		const Entry& e = entries[c];
		C_to_C(e.tail, msc.log_tail[c]);
		C_to_C(e.acft, msc.log_acft[c]);
		C_to_C(e.depa, msc.log_depa[c]);
		C_to_C(e.dest, msc.log_dest[c]);
		msc.log_date[c] = e.date;
		msc.log_numb_land[c] = e.land;
		msc.log_flit_time[c] = e.flit;
		msc.log_nigt_time[c] = e.nigt;
		msc.log_inst_time[c] = e.inst;
		msc.log_xcnt_time[c] = e.xcnt;
	}
	ASSERT_EQ(logbook_write(), 1);
	const std::string first = file();
	// The plain entry keeps the line it always had.
	EXPECT_NE(first.find("2  40315    KSBD    KLAX   2   1.5   0.0   0.3   1.2  N12%20AB  Cessna 172SP\n"),
	          std::string::npos)
	    << first;
	std::memset(&msc.log_tail, 'x', sizeof msc.log_tail);
	std::memset(&msc.log_acft, 'x', sizeof msc.log_acft);
	std::memset(&msc.log_date, 0, sizeof msc.log_date);
	msc.log_index = -1;
	logbook_read();
	ASSERT_EQ(msc.log_index, n - 1) << first;
	for (int c = 0; c < n; c++) {
		const Entry& e = entries[c];
		SCOPED_TRACE(std::string("tail \"") + e.tail + "\", aircraft \"" + e.acft + "\"");
		EXPECT_STREQ(msc.log_tail[c], e.tail);
		EXPECT_STREQ(msc.log_acft[c], e.acft);
		EXPECT_STREQ(msc.log_depa[c], e.depa);
		EXPECT_STREQ(msc.log_dest[c], e.dest);
		EXPECT_EQ(msc.log_date[c], e.date);
		EXPECT_EQ(msc.log_numb_land[c], e.land);
		EXPECT_EQ(msc.log_flit_time[c], e.flit);
		EXPECT_EQ(msc.log_nigt_time[c], e.nigt);
		EXPECT_EQ(msc.log_inst_time[c], e.inst);
		EXPECT_EQ(msc.log_xcnt_time[c], e.xcnt);
	}
	EXPECT_TRUE(alerts.empty()) << (alerts.empty() ? "" : alerts[0]);
	ASSERT_EQ(logbook_write(), 1);
	EXPECT_EQ(file(), first) << "written again, byte for byte";
	EXPECT_TRUE(alerts.empty());
}

// A logbook whose name has its extension in capitals, as the window lists and opens it: the
// first Quit writes it under its name with a lower-case extension (as every save names its
// file), the logbook takes that name, and the file read is gone; every later start reads the
// file Quit wrote, so each run's flights add up in it. A name already in that form, or a new
// logbook, is written where it is read.
TEST_F(Logbook, ANameInCapitalsKeepsEveryRunsFlights)
{
	const struct {
		const char *name, *written;
		bool there;
	} cases[] = {
	    {"PILOT.TXT", "PILOT.txt", true}, {"Pilot.Txt", "Pilot.txt", true}, {"pilot.txt", "pilot.txt", true},
	    {"sub:Club.TXT", "sub:Club.txt", true}, {"NEW.TXT", "NEW.txt", false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		fs::remove_all(dir);
		fs::create_directories(dir / "sub");
		C_to_C(c.name, msc.log_pilot);
		std::string file_name = c.name, written = c.written;
		for (std::string* n : {&file_name, &written})
			for (char& ch : *n)
				if (ch == ':') ch = '/';
		if (c.there) std::ofstream(dir / file_name, std::ios::binary) << "I\n1 version\n2 1 A B 0 1.0 0 0 0 T X\n99\n";
		const int before = c.there ? 1 : 0;
		for (int run = 1; run <= 3; run++) {
			logbook_read();
			ASSERT_EQ(msc.log_index + 1, before + run - 1) << "run " << run << " reads every earlier run's flights";
			logbook_entry();
			msc.log_flit_time[msc.log_index] = 1.0f;
			ASSERT_EQ(logbook_write(), 1);
			EXPECT_STREQ(msc.log_pilot, c.written) << "run " << run;
		}
		logbook_read();
		EXPECT_EQ(msc.log_index + 1, before + 3);
		std::vector<std::string> names;
		for (const auto& e : fs::recursive_directory_iterator(dir))
			if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
		EXPECT_EQ(names, std::vector<std::string>{written}) << "one logbook of that name";
		EXPECT_TRUE(alerts.empty());
	}
	// A file of the lower-case name that was not read is another logbook: it is left as it is,
	// and this run's logbook goes beside it, with the notice.
	fs::remove_all(dir);
	fs::create_directories(dir);
	C_to_C("TWIN.TXT", msc.log_pilot);
	const std::string other = "I\n1 version\n2 7 C D 0 2.0 0 0 0 T Y\n99\n";
	std::ofstream(dir / "TWIN.TXT", std::ios::binary) << "I\n1 version\n2 1 A B 0 1.0 0 0 0 T X\n99\n";
	std::ofstream(dir / "TWIN.txt", std::ios::binary) << other;
	logbook_read();
	logbook_entry();
	alerts.clear();
	ASSERT_EQ(logbook_write(), 1);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "16:This logbook file was not read whole, so it is left as it was:");
	std::ifstream twin(dir / "TWIN.txt", std::ios::binary);
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(twin), {}), other);
	EXPECT_STREQ(msc.log_pilot, "TWIN (2).txt");
	logbook_read();
	EXPECT_EQ(msc.log_index, 1) << "the entry read and this run's";
}

TEST_F(Logbook, AircraftNameWithBlanksAndCrLf)
{
	write_file("I\r\n1 version\r\n2  40315    KAAA    KBBB   1   0.5   0.0   0.0   0.0  N1  Big Jet 2\r\n99\r\n");
	logbook_read();
	ASSERT_EQ(msc.log_index, 0);
	EXPECT_STREQ(msc.log_acft[0], "Big Jet 2");
	EXPECT_STREQ(msc.log_dest[0], "KBBB");
}

TEST_F(Logbook, OtherCodeStopsTheRead)
{
	write_file("I\n1 version\n2 1 A B 0 0 0 0 0 T X\n3\n2 1 C D 0 0 0 0 0 T Y\n99\n");
	logbook_read();
	EXPECT_EQ(msc.log_index, 0);
	EXPECT_TRUE(alerts.empty());
}

// A damaged file is a notice naming it; what was read before stays.
TEST_F(Logbook, DamagedFilesAreNotices)
{
	struct Case {
		const char* text;
		int entries;
	} cases[] = {
	    {"I\n2 version\n2 1 A B 0 0 0 0 0 T X\n99\n", 0},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B zero 0 0 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n", 1},
	    // Numbers that scan but that no entry can hold: each stops the read like text would.
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B 0 nan 0 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B 0 1.5 inf 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B 0 1e38 0 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B 0 1 0 0 -2 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 -99999999 A B 0 1 0 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1000000 A B 0 1 0 0 0 T X\n99\n", 1},
	    {"I\n1 version\n2 1 A B 0 0 0 0 0 T X\n2 1 A B -1 1 0 0 0 T X\n99\n", 1},
	};
	for (const Case& c : cases) {
		alerts.clear();
		write_file(c.text);
		logbook_read();
		EXPECT_EQ(msc.log_index + 1, c.entries) << c.text;
		ASSERT_EQ(alerts.size(), 1u) << c.text;
		EXPECT_EQ(alerts[0][0], '1');  // kind 16, a notice
	}
	// Not a logbook at all: empty, no message.
	alerts.clear();
	write_file("hello");
	logbook_read();
	EXPECT_EQ(msc.log_index, -1);
	EXPECT_TRUE(alerts.empty());
}

// Quit over a file that was not read whole leaves it as it stands and writes the logbook
// beside it, naming the new file; the logbook name follows it, so later writes go there.
TEST_F(Logbook, QuitNeverWritesOverAFileNotReadWhole)
{
	const std::string one = "2 1 A B 0 1.0 0 0 0 T X\n";
	struct Case {
		const char* what;
		std::string text;
		int entries;  // read before the flight's entry
	} cases[] = {
	    {"another version", "I\n2 version\n" + one + "99\n", 0},
	    {"a bad line", "I\n1 version\n" + one + "2 1 A B zero 0 0 0 0 T X\n" + one + "99\n", 1},
	    {"not a logbook", "hello, world\n", 0},
	    {"another line code", "I\n1 version\n" + one + "3\n" + one + "99\n", 1},
	    {"no end line", "I\n1 version\n" + one, 1},
	    {"a time past any total", "I\n1 version\n" + one + "2 1 A B 0 1e38 0 0 0 T X\n" + one + "99\n", 1},
	};
	for (const Case& c : cases) {
		fs::remove_all(dir);
		fs::create_directories(dir);
		C_to_C("Test Pilot.txt", msc.log_pilot);
		write_file(c.text);
		std::ofstream(dir / "Test Pilot (2).txt") << "taken";
		logbook_read();
		logbook_entry();
		msc.log_flit_time[msc.log_index] = 0.5f;
		alerts.clear();
		alert_ends.clear();
		logbook_write();
		EXPECT_EQ(file(), c.text) << c.what;
		std::ifstream taken(dir / "Test Pilot (2).txt");
		EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "taken") << c.what;
		ASSERT_EQ(alerts.size(), 1u) << c.what;
		EXPECT_EQ(alerts[0], "16:This logbook file was not read whole, so it is left as it was:") << c.what;
		EXPECT_STREQ(msc.log_pilot, "Test Pilot (3).txt") << c.what;
		// The notice names the file that later runs go on logging to, not only this run.
		EXPECT_EQ(alert_ends[0], "This run's logbook is saved beside it, and this is the logbook in use from now on:|" +
		                             log_path + "Test Pilot (3).txt")
		    << c.what;
		// The new file holds what was read and this run's flight.
		logbook_read();
		EXPECT_EQ(msc.log_index + 1, c.entries + 1) << c.what;
		EXPECT_STREQ(msc.log_depa[msc.log_index], "KAAA") << c.what;
		// It was read whole: the next write replaces it without a word.
		alerts.clear();
		logbook_entry();
		logbook_write();
		EXPECT_TRUE(alerts.empty()) << c.what;
		EXPECT_STREQ(msc.log_pilot, "Test Pilot (3).txt") << c.what;
	}
}

// A file read whole, or an empty one, is written over in place with the flight added.
TEST_F(Logbook, QuitWritesOverAFileReadWhole)
{
	struct Case {
		std::string text;
		int entries;
	} cases[] = {{"I\n1 version\n2 1 A B 0 1.0 0 0 0 T X\n99\n", 1}, {"", 0}};
	for (const Case& c : cases) {
		write_file(c.text);
		logbook_read();
		logbook_entry();
		alerts.clear();
		logbook_write();
		EXPECT_TRUE(alerts.empty()) << c.text;
		EXPECT_STREQ(msc.log_pilot, "Test Pilot.txt");
		logbook_read();
		EXPECT_EQ(msc.log_index + 1, c.entries + 1) << c.text;
		EXPECT_STREQ(msc.log_depa[msc.log_index], "KAAA") << c.text;
	}
}

TEST_F(Logbook, FiveThousandAndOneLines)
{
	std::string text = "I\n1 version\n";
	for (int i = 0; i < 5001; i++) text += "2 " + std::to_string(i) + " A B 0 1.0 0 0 0 T X\n";
	text += "99\n";
	write_file(text);
	logbook_read();
	EXPECT_EQ(msc.log_index, 4999);
	EXPECT_EQ(msc.log_date[4999], 5000);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "16:Too many logbook entries! (Volarin allows 5000).");
	logbook_entry();
	EXPECT_EQ(msc.log_index, 4999);
	EXPECT_EQ(msc.log_date[4999], 40315);
	ASSERT_EQ(alerts.size(), 2u);
	EXPECT_EQ(alerts[1], "16:Too many logbook entries! (Volarin allows 5000.)");
	// A line was read over, so the file is not whole in memory: Quit leaves it as it stands.
	logbook_write();
	EXPECT_EQ(file(), text);
	EXPECT_STREQ(msc.log_pilot, "Test Pilot (2).txt");
}

TEST_F(Logbook, ClearKeepsTheNameAndStartsEntryZero)
{
	logbook_entry();
	msc.log_flit_time[0] = 2.0f;
	logbook_entry();
	logbook_clear();
	EXPECT_EQ(msc.log_index, 0);
	EXPECT_STREQ(msc.log_pilot, "Test Pilot.txt");
	EXPECT_EQ(msc.log_date[0], 40315);
	EXPECT_EQ(msc.log_flit_time[0], 0.0f);
	EXPECT_EQ(msc.log_date[1], 0);
}

// Without an airport list there is no current airport: the fields stay empty.
TEST_F(Logbook, NoAirportAndShortNames)
{
	vec_apt.clear();
	std::strcpy(veh[0].name, "abc");
	logbook_entry();
	EXPECT_STREQ(msc.log_depa[0], "");
	EXPECT_STREQ(msc.log_acft[0], "abc");
}

}  // namespace

// The save dialog keeps 30 typed characters: a long new name loses its ".txt", which the new
// logbook gets back so that the chooser lists it.
TEST(LogbookNewName, KeepsTheTextExtension)
{
	const struct {
		const char* typed;
		const char* path;
	} cases[] = {
	    {"/logs/A very long pilot name for a logbook", "/logs/A very long pilot name for a logbook.txt"},
	    {"/logs/Flights of the summer season.t", "/logs/Flights of the summer season.t.txt"},
	    {"/logs/Short.txt", "/logs/Short.txt"},
	    {"/logs/Upper.TXT", "/logs/Upper.TXT"},
	    {"/logs/sub:Club.txt", "/logs/sub:Club.txt"},
	    {"/logs/txt", "/logs/txt.txt"},
	};
	for (const auto& c : cases) EXPECT_EQ(LOGBOOK_new_path(c.typed), c.path) << c.typed;
}
