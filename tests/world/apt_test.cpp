// Airport file: every version read, the rules of the rows, the fatal alerts, the writer's
// canonical layout, and the identifier keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"

// Drives the airport reader and writer through files on disk: a test lays down rows with Write,
// calls IO_apt and checks the global list vec_apt and the index apt_hash that the read filled. The
// first argument of IO_apt picks the job: 0 reads a database afresh, 1 writes the list out, 2 adds
// a custom package to the list already held. A fault in the main database throws WorldFatal, while
// a fault in a package returns 0, raises one notice and leaves the list as it was. The global
// app_kind decides the units at read time, metres for the simulator and feet for the editors, so a
// test that needs the editors sets it before reading.
static const char* kApt = "Resources/Earth nav data/apt.dat";

// Puts a carriage return before each newline, so "99\n" becomes "99\r\n". The input must have bare
// newlines, since an existing "\r\n" would come out with two carriage returns.
static std::string crlf(std::string s)
{
	std::string out;
	for (char c : s) {
		if (c == '\n') out += '\r';
		out += c;
	}
	return out;
}

class AptTest : public WorldTest {};

// The first character lands in the lowest byte: 'A' is 0x41 and '1' is 0x31, so "A1" gives 0x3141
// with the upper bytes zero. A fifth character takes no part, so identifiers that share their
// first four characters share a key.
TEST_F(AptTest, HashKeyIsLittleEndianOfFourBytes)
{
	EXPECT_EQ((unsigned)APT_key("ABCD"), 0x44434241u);
	EXPECT_EQ((unsigned)APT_key("A1"), 0x3141u);
	EXPECT_EQ(APT_key("ABCDE"), APT_key("ABCD"));
}

// One airport carries a row of each kind checked here, with values chosen to fall outside their
// ranges. The fields after the width in a 715 runway row are code, surface, shoulder, markings,
// roughness and the left distance flag, which is how 7, -1 and 1.50 reach the held values below.
TEST_F(AptTest, Version715ReadsEveryRowAndConvertsFeet)
{
	Write(kApt,
	      "I\n715 Our airports\n\n"
	      "1  1000 1 1 KXYZ -Test Field \n"
	      "10  34.000000 -117.000000 06x  72.000  5000  150.0300    0.0000  100   302302  1 7 -1 1.50 1\n"
	      "10  34.010000 -117.010000 xxx   0.000   100    0.0000    0.0000   50        0 14 0 0 0.25 0\n"
	      "10  34.020000 -117.020000 xxx   0.000   100    0.0000    0.0000   50        0  0 0 0 0.25 0\n"
	      "15  34.001 -117.001 -10 Ramp A\n"
	      "15  34.002 -117.002 725 Ramp B\n"
	      "15  34.003 -117.003 360 Ramp C\n"
	      "19  34.004 -117.004 1 Windsock\n"
	      "14  34.005 -117.005 100 1 Tower Viewpoint\n"
	      "18  34.006 -117.006 2 Rotating Beacon\n"
	      "54 12010 Tower\n"
	      "54 12020 Tower two\n"
	      "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(vec_apt.size(), 1u);
	const vec_apt_struct& a = vec_apt[0];
	EXPECT_EQ(a.apt_type, 1);
	EXPECT_STREQ(a.apt_id, "KXYZ");
	EXPECT_EQ(a.apt_name, " Test Field ");  // the leading '-' becomes a blank, trailing kept
	// Elevation is converted as it is read: 1000 feet become 304.8 metres.
	EXPECT_FLOAT_EQ(a.h, 1000.0f * 0.3048f);
	EXPECT_EQ(a.atc_twr, 1);
	EXPECT_EQ(a.def_bld, 1);
	ASSERT_EQ(a.rwy.size(), 3u);
	const vec_rwy_struct& r = a.rwy[0];
	// The designator is compared by a length of exactly three characters, so the check does not
	// lean on a terminating zero in num_str.
	EXPECT_EQ(std::string(r.num_str, 3), "06x");
	EXPECT_FLOAT_EQ(r.len, 5000.0f * 0.3048f);
	EXPECT_FLOAT_EQ(r.width, 100.0f * 0.3048f);
	// Unlike length and width, this value is not multiplied by 0.3048; it stays as the row gives
	// it.
	EXPECT_NEAR(r.disp, 150.03f, 1e-4);
	EXPECT_EQ(r.code, 302302);
	// Surface code 1 of the row is stored as 162, so the number held in memory is not the number
	// in the file.
	EXPECT_EQ(r.surf_tex, 162);
	EXPECT_EQ(r.shoulder, 2);   // 7 held to 0..2
	EXPECT_EQ(r.markings, 0);   // -1 held to 0..3
	// The row says 1.50, which is held to the top of the range.
	EXPECT_FLOAT_EQ(r.roughness, 1.0f);
	EXPECT_EQ(r.dis_left, 1);
	EXPECT_EQ(a.rwy[1].surf_tex, 162);  // code 14 is no surface: asphalt
	EXPECT_EQ(a.rwy[2].surf_tex, 162);  // and so is 0
	ASSERT_EQ(a.sta.size(), 3u);        // the file's locations, no "Default"
	// Headings are wrapped by full turns: -10 becomes 350 and 725 becomes 5 after two turns are
	// taken off. An exact 360 stays 360 and does not turn into 0.
	EXPECT_FLOAT_EQ(a.sta[0].psi, 350.0f);
	EXPECT_FLOAT_EQ(a.sta[1].psi, 5.0f);
	EXPECT_FLOAT_EQ(a.sta[2].psi, 360.0f);
	EXPECT_EQ(a.sta[0].sta_name, "Ramp A");
	ASSERT_EQ(a.soc.size(), 1u);
	EXPECT_EQ(a.soc[0].lit, 1);
	EXPECT_FLOAT_EQ(a.twr_hgt, 100.0f * 0.3048f);
	EXPECT_EQ(a.twr_vis, 1);
	EXPECT_EQ(a.bcn_typ, 2);
	EXPECT_EQ(a.int_tower, 12020);  // the last row of a kind wins
	EXPECT_EQ(a.str_tower, "Tower two");
	// The hash holds the position in vec_apt, not the airport itself, so anything that reorders
	// the list must rebuild it.
	EXPECT_EQ(apt_hash.at(APT_key("KXYZ")), 0);
}

// One runway row in the layout of its version, with the values the reader must hold afterwards.
// Fields that an old version lacks are expected at the reader's defaults.
struct VersionCase {
	const char* name;
	const char* text;
	int surf_tex, code, markings, shoulder, dis_left;
	float roughness;
};

// Each text is read three times: as it stands, with carriage returns, and cut off before the end
// marker. All three must give the same runway.
TEST_F(AptTest, EveryVersionReadsItsRunwayRow)
{
	// In 600 and 701 the surface sits in the millions of the code: 2020020 splits into surface 2,
	// stored as 163, and code 20020. With no millions, as in 20020, the stored surface is 0, where
	// a 715 row with surface 0 gets 162. From 702 on the surface has its own field, and its
	// mapping is not a plain offset: 3 gives 164 but 12 gives 167. Markings default to 3 in 600
	// and to 0 in 701, roughness to 0.5 in both. The shoulder of 9 in the 701 row is held to 2.
	const VersionCase cases[] = {
	    {"600 folds the surface into the code",
	     "I\n600 old\n1 100 0 0 AAAA Old\n10 34.0 -117.0 09x 90.0 3000 0.0 0.0 75 2020020\n99\n",
	     163, 20020, 3, 0, 1, 0.5f},
	    {"600 without a surface",
	     "I\n600 old\n1 100 0 0 AAAA Old\n10 34.0 -117.0 xxx 90.0 3000 0.0 0.0 75 20020\n99\n", 0,
	     20020, 3, 0, 0, 0.5f},
	    {"701 adds the shoulder",
	     "I\n701 old\n1 100 0 0 AAAA Old\n10 34.0 -117.0 09x 90.0 3000 0.0 0.0 75 3020020 9\n99\n",
	     164, 20020, 0, 2, 1, 0.5f},
	    {"702 fourteen fields",
	     "I\n702 v\n1 100 0 0 AAAA Old\n10 34.0 -117.0 09x 90.0 3000 0.0 0.0 75 20020 3 1 2 0.3 0\n99\n",
	     164, 20020, 2, 1, 0, 0.3f},
	    {"703 read as 702",
	     "I\n703 v\n1 100 0 0 AAAA Old\n10 34.0 -117.0 09x 90.0 3000 0.0 0.0 75 20020 12 1 2 0.3 1\n99\n",
	     167, 20020, 2, 1, 1, 0.3f},
	};
	for (const VersionCase& c : cases) {
		for (int variant = 0; variant < 3; variant++) {
			std::string text = c.text;
			if (variant == 1) text = crlf(text);
			// The last three characters are "99" and its newline, so the text now ends right after
			// the runway row. The end of the file must then close the last airport just as the
			// marker does.
			if (variant == 2) text = text.substr(0, text.size() - 3);  // no end marker
			Write(kApt, text);
			ASSERT_EQ(IO_apt(0, ""), 1) << c.name << " variant " << variant;
			// A count of one on every pass also shows that mode 0 replaces the list; airports left
			// over from the previous variant would raise it.
			ASSERT_EQ(vec_apt.size(), 1u) << c.name;
			ASSERT_EQ(vec_apt[0].rwy.size(), 1u) << c.name << " variant " << variant;
			const vec_rwy_struct& r = vec_apt[0].rwy[0];
			EXPECT_EQ(r.surf_tex, c.surf_tex) << c.name;
			EXPECT_EQ(r.code, c.code) << c.name;
			EXPECT_EQ(r.markings, c.markings) << c.name;
			EXPECT_EQ(r.shoulder, c.shoulder) << c.name;
			EXPECT_EQ(r.dis_left, c.dis_left) << c.name;
			EXPECT_FLOAT_EQ(r.roughness, c.roughness) << c.name;
			// None of these texts has a row 15, so the reader supplies one start place, set at the
			// first runway.
			ASSERT_EQ(vec_apt[0].sta.size(), 1u);
			EXPECT_EQ(vec_apt[0].sta[0].sta_name, "Default");
			EXPECT_FLOAT_EQ(vec_apt[0].sta[0].lat, 34.0f);
		}
	}
}

// The tower row here has the same shape as in 715, with a 1 after the height, yet in a 702 file
// that 1 must not set twr_vis. The frequency row after it is still read, so the extra field does
// not put the reader out of step.
TEST_F(AptTest, TowerRowOf702HasNoVisibilityFlag)
{
	Write(kApt, "I\n702 v\n1 100 0 0 AAAA A\n10 34.0 -117.0 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "14 34.1 -117.1 50 1 Tower\n54 11800 Twr\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	EXPECT_EQ(vec_apt[0].twr_vis, 0);
	EXPECT_EQ(vec_apt[0].int_tower, 11800);
}

TEST_F(AptTest, HeaderOnlyAndBlankLinesAndUnknownRows)
{
	Write(kApt, "I\n715 v\n99\n");
	EXPECT_EQ(IO_apt(0, ""), 1);
	EXPECT_TRUE(vec_apt.empty());

	// The first line may be "A" as well as "I". Blank lines and the unknown row 77 are passed over
	// without closing the airport, so AAAA still gets the runway that follows them.
	Write(kApt, "A\n715 v\n\n\n1 0 0 0 AAAA A\n\n77 5 5\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "99 \n1 0 0 0 BBBB B\n10 35 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(vec_apt.size(), 2u);  // "99 " with a blank is no end marker
	EXPECT_STREQ(vec_apt[1].apt_id, "BBBB");
}

// A repeated identifier does not drop an airport: all three stay in the list, and only the lookup
// prefers the first, index 0 here. The long identifier is stored as five characters but is found
// by its first four.
TEST_F(AptTest, DuplicateIdsKeepTheFirstInTheHash)
{
	Write(kApt, "I\n715 v\n1 0 0 0 DUPL One\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "1 0 0 0 DUPL Two\n10 35 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "1 0 0 0 ABCDEFGH Long\n10 36 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(vec_apt.size(), 3u);
	EXPECT_EQ(apt_hash.at(APT_key("DUPL")), 0);
	EXPECT_STREQ(vec_apt[2].apt_id, "ABCDE");  // cut to the field
	EXPECT_EQ(apt_hash.at(APT_key("ABCD")), 2);
}

// A broken airport and the alert text it must raise. The main database reports that text as the
// first alert line, while a custom package carries it inside the third, so the two tests that use
// this type look in different places.
struct FatalCase {
	const char* name;
	std::string body;
	const char* line1;
};

// The same faults in the main database end the read by an exception. The missing runway is tried
// twice because it must be noticed both when another airport follows and when the end marker comes
// next.
TEST_F(AptTest, BrokenAirportsStopWithTheirAlert)
{
	const FatalCase cases[] = {
	    {"no runway", "1 0 0 0 AAAA Empty\n1 0 0 0 BBBB B\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n",
	     "Airport found with no runways!"},
	    {"last without runway", "1 0 0 0 AAAA Empty\n", "Airport found with no runways!"},
	    {"duplicate", "1 0 0 0 AAAA A\n10 34 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	                  "10 34 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n",
	     "Oops!"},
	    {"width", "1 0 0 0 AAAA A\n10 34 -117 09L 90 3000 0 0 0.5 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway width  of less than 1 foot!"},
	    {"length", "1 0 0 0 AAAA A\n10 34 -117 09L 90 0 0 0 75 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway length of less than 1 foot!"},
	};
	for (const FatalCase& c : cases) {
		Write(kApt, std::string("I\n715 v\n") + c.body + "99\n");
		try {
			IO_apt(0, "");
			// Reached only if IO_apt returned normally, which would otherwise let a missing alert
			// pass unseen.
			ADD_FAILURE() << c.name << ": no fatal alert";
		} catch (const WorldFatal& f) {
			EXPECT_EQ(f.alert.lines[0], c.line1) << c.name;
			EXPECT_EQ(f.alert.file, "IO_ENV") << c.name;
		}
	}
}

// The check for duplicates depends on version and designator. Two 09L rows pass in a 701 file
// though they stop a 715 file, and rows named xxx may repeat in 715 too, both being kept.
TEST_F(AptTest, DuplicateRunwaysPassInOlderFilesAndTaxiwaysAlways)
{
	Write(kApt, "I\n701 v\n1 0 0 0 AAAA A\n10 34 -117 09L 90 3000 0 0 75 0 0\n10 34 -117 09L 90 3000 0 0 75 0 0\n99\n");
	EXPECT_EQ(IO_apt(0, ""), 1);
	Write(kApt, "I\n715 v\n1 0 0 0 AAAA A\n10 34 -117 xxx 90 3000 0 0 75 0 1 0 0 0.25 0\n"
	            "10 34 -117 xxx 90 3000 0 0 75 0 1 0 0 0.25 0\n99\n");
	EXPECT_EQ(IO_apt(0, ""), 1);
	EXPECT_EQ(vec_apt[0].rwy.size(), 2u);
}

// Nothing has been written when the first read runs, so it meets a missing main file. The two
// reads after it meet a file that exists but has a version not accepted, 800, or a blank before
// the "I" on the first line.
TEST_F(AptTest, MissingOrForeignMainFileIsFatalCustomFileIsSkipped)
{
	try {
		IO_apt(0, "");
		ADD_FAILURE() << "no fatal alert";
	} catch (const WorldFatal& f) {
		EXPECT_EQ(f.alert.lines[0], "I am unable to access the airport data file!");
		EXPECT_NE(f.alert.lines[2].find("apt.dat"), std::string::npos);
	}
	Write(kApt, "I\n800 v\n99\n");
	EXPECT_THROW(IO_apt(0, ""), WorldFatal);
	Write(kApt, " I\n715 v\n99\n");
	EXPECT_THROW(IO_apt(0, ""), WorldFatal);

	Write(kApt, "I\n715 v\n1 0 0 0 AAAA A\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	// No Pack was written here, so the path leads nowhere. The result is 0 without an exception,
	// and the airport from the main read is still there. A mode that IO_apt does not know, 5
	// below, gives 0 as well.
	EXPECT_EQ(IO_apt(2, root_ + "Custom Scenery:None:Earth nav data:apt.dat"), 0);
	EXPECT_EQ(vec_apt.size(), 1u);
	EXPECT_EQ(IO_apt(5, ""), 0);
}

// The width of 0 in the package's runway row is the fault. That row is the fourth line of its
// file, counting from the "I", and the notice must say so.
TEST_F(AptTest, MalformedCustomFileNamesFileAndLine)
{
	Write(kApt, "I\n715 v\n1 0 0 0 AAAA A\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	Write("Custom Scenery/Pack/Earth nav data/apt.dat",
	      "I\n715 v\n1 0 0 0 CCCC Custom\n10 34 -117 09x 90 3000 0 0 0 0 1 0 0 0.25 1\n99\n");
	// Cleared after the main read, so the count covers the package alone.
	g_alert_count = 0;
	EXPECT_EQ(IO_apt(2, root_ + "Custom Scenery:Pack:Earth nav data:apt.dat"), 0);
	EXPECT_EQ(g_alert_count, 1);
	EXPECT_EQ(g_last_alert.type, 16) << "a notice: the package is left out";
	EXPECT_NE(g_last_alert.lines[1].find("Pack/Earth nav data/apt.dat"), std::string::npos) << g_last_alert.lines[1];
	EXPECT_NE(g_last_alert.lines[3].find("line 4"), std::string::npos) << g_last_alert.lines[3];
}

// A package a user installed with a broken airport (no runway, duplicate runways, a runway
// under a foot) is left out whole with a notice naming its file; the airports read before it
// stay, with their index, and the start goes on.
TEST_F(AptTest, ABrokenCustomPackageIsLeftOutWithANotice)
{
	// The second case puts a good airport, DDDD, before the empty one, so it fails if the reader
	// keeps what it had read of the package before the fault. Forty 9s are about 1e40, beyond the
	// largest float of about 3.4e38; such a length or width is refused as out of range, also with
	// a minus sign, and is not reported as less than a foot.
	const FatalCase cases[] = {
	    {"no runway", "1 0 0 0 CCCC Empty\n1 0 0 0 DDDD D\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n",
	     "Airport found with no runways!"},
	    {"last without runway", "1 0 0 0 DDDD D\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n1 0 0 0 CCCC Empty\n",
	     "Airport found with no runways!"},
	    {"duplicate", "1 0 0 0 CCCC C\n10 34 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	                  "10 34 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n",
	     "Oops!"},
	    {"width", "1 0 0 0 CCCC C\n10 34 -117 09L 90 3000 0 0 0.5 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway width  of less than 1 foot!"},
	    {"length", "1 0 0 0 CCCC C\n10 34 -117 09L 90 0.2 0 0 75 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway length of less than 1 foot!"},
	    {"overflowing length", "1 0 0 0 CCCC C\n10 34 -117 09L 90 " + std::string(40, '9') + " 0 0 75 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway length that is out of range!"},
	    {"overflowing width", "1 0 0 0 CCCC C\n10 34 -117 09L 90 3000 0 0 -" + std::string(40, '9') + " 0 1 0 0 0.25 1\n",
	     "The apt data file has a runway width that is out of range!"},
	};
	for (const FatalCase& c : cases) {
		SCOPED_TRACE(c.name);
		// The main database is read again for each case, so every package meets the same list of
		// one airport.
		Write(kApt, "I\n715 v\n1 0 0 0 AAAA A\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
		ASSERT_EQ(IO_apt(0, ""), 1);
		Write("Custom Scenery/Pack/Earth nav data/apt.dat", std::string("I\n715 v\n") + c.body + "99\n");
		g_alert_count = 0;
		EXPECT_EQ(IO_apt(2, root_ + "Custom Scenery:Pack:Earth nav data:apt.dat"), 0);
		EXPECT_EQ(g_alert_count, 1);
		EXPECT_EQ(g_last_alert.type, 16);
		EXPECT_NE(g_last_alert.lines[1].find("Pack/Earth nav data/apt.dat"), std::string::npos);
		EXPECT_NE(g_last_alert.lines[2].find(c.line1), std::string::npos) << g_last_alert.lines[2];
		ASSERT_EQ(vec_apt.size(), 1u);
		EXPECT_STREQ(vec_apt[0].apt_id, "AAAA");
		// Both counts must be zero: a key left behind would hold an index past the end of the
		// restored list.
		EXPECT_EQ(apt_hash.count(APT_key("CCCC")) + apt_hash.count(APT_key("DDDD")), 0u);
		EXPECT_EQ(apt_hash.at(APT_key("AAAA")), 0);
	}
}

// Numbers of runways, start places, towers, beacons and windsocks are held to their ranges as
// they are read: a heading of forty 9s (infinite in a float) or 1e30, a place off the earth,
// a length or width past any runway, an elevation past any field.
TEST_F(AptTest, RunwayAndPlaceNumbersAreHeldAtRead)
{
	const std::string nines(40, '9');
	// The length and width of 1e30 fit in a float, so they are cut to their limits, unlike the
	// forty 9s that make a package fail. Tower, beacon, windsock and start place lie off the earth
	// here and are held to its range, whereas a runway out there is refused; that is why the
	// runways keep plain coordinates.
	Write(kApt, "I\n715 v\n1 " + nines + " 1 0 AAAA A\n"
	            "10 34 -117 09L " + nines + " 1e30 nan inf 1e30 0 1 0 0 0.25 1\n"
	            "10 34 -117 18x -1e30 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "10 34 -117 27x -90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "14 95 200 " + nines + " 1 Tower\n18 -95 -200 1 Beacon\n19 nan inf 0 Windsock\n"
	            "15 1e30 -1e30 " + nines + " Ramp\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	const vec_apt_struct& a = vec_apt[0];
	ASSERT_EQ(a.rwy.size(), 3u);
	for (const vec_rwy_struct& r : a.rwy) {
		// Written as two comparisons that must both hold, so a NaN fails as well, since every
		// ordered comparison with NaN is false.
		EXPECT_TRUE(r.lat >= -90.0f && r.lat <= 90.0f) << r.lat;
		EXPECT_TRUE(r.lon >= -180.0f && r.lon <= 180.0f) << r.lon;
		EXPECT_TRUE(r.psi_true >= 0.0f && r.psi_true <= 360.0f) << r.psi_true;
		// The limit is 100000 feet, or 30480 metres, and the extra metre leaves room for float
		// rounding. The width below is limited to 10000 feet in the same way.
		EXPECT_TRUE(std::isfinite(r.len) && r.len <= 100000.0f * 0.3048f + 1.0f) << r.len;
		EXPECT_TRUE(std::isfinite(r.width) && r.width <= 10000.0f * 0.3048f + 1.0f) << r.width;
		EXPECT_TRUE(std::isfinite(r.disp) && std::isfinite(r.blast));
	}
	// -90 plus a full turn is 270. Cutting at the lower end would have given 0 and turned the
	// runway to the north.
	EXPECT_EQ(a.rwy[2].psi_true, 270.0f) << "a heading is wrapped, not cut";
	EXPECT_TRUE(std::isfinite(a.h) && a.h <= 100000.0f * 0.3048f + 1.0f);
	EXPECT_TRUE(std::fabs(a.twr_lat) <= 90.0f && std::fabs(a.twr_lon) <= 180.0f && std::isfinite(a.twr_hgt));
	EXPECT_TRUE(std::fabs(a.bcn_lat) <= 90.0f && std::fabs(a.bcn_lon) <= 180.0f);
	ASSERT_EQ(a.soc.size(), 1u);
	EXPECT_TRUE(std::fabs(a.soc[0].lat) <= 90.0f && std::fabs(a.soc[0].lon) <= 180.0f);
	ASSERT_FALSE(a.sta.empty());
	EXPECT_TRUE(std::fabs(a.sta[0].lat) <= 90.0f && std::fabs(a.sta[0].lon) <= 180.0f);
	EXPECT_TRUE(a.sta[0].psi >= 0.0f && a.sta[0].psi <= 360.0f);
}

// The name of 2000 characters is below the cut of 4096 bytes and is kept whole, while the
// designator keeps three characters. The rest of the designator must be consumed with it; left in
// the stream, it would be taken for the heading.
TEST_F(AptTest, LongDesignatorsAndNamesAreCutOrKeptWhole)
{
	std::string long_name(2000, 'N');
	Write(kApt, "I\n715 v\n1 0 0 0 AAAA " + long_name + "\n10 34 -117 09LXXXXXXXXX 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	EXPECT_EQ(vec_apt[0].apt_name, long_name);
	EXPECT_EQ(std::string(vec_apt[0].rwy[0].num_str, 3), "09L");
	EXPECT_FLOAT_EQ(vec_apt[0].rwy[0].psi_true, 90.0f);  // the fields after it stay in step
}

// A name (or any text a row ends with) of more than 4096 bytes, one unbroken run of a
// megabyte here, keeps its first 4096; the rows after it are read as ever.
TEST_F(AptTest, ANameOfAMegabyteIsCutTo4096Bytes)
{
	// 1 << 20 is 1048576 bytes, 256 times what is kept. The run is used for the airport name, the
	// start place and the tower, so each reader of trailing text must drop the surplus up to the
	// newline, or the remainder would be read as rows.
	const std::string run(1 << 20, 'N');
	Write(kApt, "I\n715 v\n1 0 0 0 AAAA " + run + "\n10 34 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	            "15 34 -117 0 " + run + "\n54 12010 " + run + "\n1 0 0 0 BBBB Next\n"
	            "10 35 -117 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(vec_apt.size(), 2u);
	const vec_apt_struct& a = vec_apt[0];
	EXPECT_EQ(a.apt_name, run.substr(0, 4096));
	ASSERT_EQ(a.sta.size(), 1u);
	EXPECT_EQ(a.sta[0].sta_name.size(), 4096u);
	EXPECT_EQ(a.str_tower.size(), 4096u);
	EXPECT_EQ(a.int_tower, 12010);
	EXPECT_EQ(vec_apt[1].apt_name, "Next");
	EXPECT_FLOAT_EQ(vec_apt[1].rwy[0].lat, 35.0f);
}

// A runway placed off the earth, by a word that is no number ("nan", "inf": read by the digit
// rule as thousands), a number too large for a float or a latitude or longitude past its
// range, leaves its package out with the notice that names the file and the runway's line.
TEST_F(AptTest, ARunwayOffTheEarthLeavesItsPackageOutWithANotice)
{
	const std::string nines(40, '9');
	// The values just outside, 90.5 and 180.01, show that a small excess is refused and not pulled
	// back to the edge. The words are tried with a minus sign and in mixed case too.
	const struct {
		const char* lat;
		std::string lon;
	} cases[] = {{"nan", "-117"}, {"34", "NaN"}, {"inf", "-117"}, {"34", "-inf"}, {"34", "-" + nines},
	             {"90.5", "-117"}, {"-91", "-117"}, {"34", "180.01"}, {"34", "-200"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.lat) + " " + c.lon);
		Write(kApt, "I\n715 v\n1 0 0 0 AAAA A\n10 34 -117 09x 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
		ASSERT_EQ(IO_apt(0, ""), 1);
		Write("Custom Scenery/Pack/Earth nav data/apt.dat",
		      std::string("I\n715 v\n1 0 0 0 CCCC C\n10 ") + c.lat + " " + c.lon +
		          " 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
		g_alert_count = 0;
		EXPECT_EQ(IO_apt(2, root_ + "Custom Scenery:Pack:Earth nav data:apt.dat"), 0);
		EXPECT_EQ(g_alert_count, 1);
		EXPECT_EQ(g_last_alert.type, 16);
		EXPECT_NE(g_last_alert.lines[1].find("Pack/Earth nav data/apt.dat"), std::string::npos);
		EXPECT_NE(g_last_alert.lines[2].find("The apt data file has a runway latitude or longitude that is out of range!"),
		          std::string::npos) << g_last_alert.lines[2];
		EXPECT_NE(g_last_alert.lines[3].find("line 4"), std::string::npos) << g_last_alert.lines[3];
		EXPECT_EQ(vec_apt.size(), 1u);
		EXPECT_EQ(apt_hash.count(APT_key("CCCC")), 0u);
	}
	// The edges of the globe are on it.
	Write("Custom Scenery/Pack/Earth nav data/apt.dat",
	      "I\n715 v\n1 0 0 0 CCCC C\n10 -90 180 09L 90 3000 0 0 75 0 1 0 0 0.25 1\n"
	      "10 90 -180 27R 270 3000 0 0 75 0 1 0 0 0.25 1\n99\n");
	// The list still holds AAAA from the last pass of the loop, and the refused package left
	// nothing behind, so this one lands at index 1. A package that is taken returns 1.
	EXPECT_EQ(IO_apt(2, root_ + "Custom Scenery:Pack:Earth nav data:apt.dat"), 1);
	ASSERT_EQ(vec_apt.size(), 2u);
	// Longitude -180 is kept as given and not folded onto 180, though both name the same meridian.
	EXPECT_EQ(vec_apt[1].rwy[1].lon, -180.0f);
}

// The second call finds the start place added by the first and adds no other, so finish_apt may be
// run again on a finished list. The new place takes its position from the first runway.
TEST_F(AptTest, FinishAptAddsDefaultOnlyWhenNoneAndOnlyOnce)
{
	finish_apt();  // empty list: nothing
	EXPECT_TRUE(vec_apt.empty());
	vec_apt.push_back(zero_apt);
	vec_apt[0].rwy.push_back(zero_rwy);
	vec_apt[0].rwy[0].lat = 12.0f;
	vec_apt[0].rwy[0].lon = 34.0f;
	finish_apt();
	finish_apt();
	ASSERT_EQ(vec_apt[0].sta.size(), 1u);
	EXPECT_EQ(vec_apt[0].sta[0].sta_name, "Default");
	EXPECT_FLOAT_EQ(vec_apt[0].sta[0].lon, 34.0f);
	EXPECT_EQ(apt_wrl, 0);
}

// The editors keep the file's units, so their read, write and read again is canonical.
TEST_F(AptTest, WriterLayoutIsCanonicalForTheEditors)
{
	app_kind = APP_TERRAFORGE;
	copyright_apt = "";
	Write(kApt,
	      "I\n715 Kept header text\n"
	      "1 433.4 1 0 KABC Field One\n"
	      "14 0.005 -117.5 50 1 Tower\n"
	      "18 34.5 -117.5 1 Beacon\n"
	      "19 34.4 -117.4 0 Windsock\n"
	      "10 34.1 -117.1 09L 163.02 5000 150.03 0 100 302302 2 1 3 0.25 1\n"
	      "15 34.2 -117.2 90 Ramp\n"
	      "52 0 never\n"
	      "56 12345 Departure\n"
	      "17 50 0 0 H1 Helipad\n"
	      "10 34.3 -117.3 H1x 0 60 0 0 60 0 6 0 0 0.25 0\n"
	      "99\n");
	ASSERT_EQ(IO_apt(0, ""), 1);
	EXPECT_FALSE(vec_apt[1].sta.size());  // editors add no default start-up location
	ASSERT_EQ(IO_apt(1, root_ + "Resources:Earth nav data:out.dat"), 1);
	std::string first = Read("Resources/Earth nav data/out.dat");
	// The elevation 433.4 is written as 433. Coordinates are floats printed to six decimals, so
	// 34.1 comes out as 34.099998. The beacon's text is replaced by the writer's own wording. The
	// tower at latitude 0.005 and the row 52 with frequency 0 have no line in the output. The
	// heliport, type 17, starts an airport just as type 1 does, with a blank line before each.
	const char* expected =
	    "I\n715 Kept header text\n"
	    "\n 1    433 1 0 KABC Field One\n"
	    "10   34.099998  -117.099998 09L 163.020  5000  150.0300    0.0000  100   302302  2 1 3 0.25 1\n"
	    "15   34.200001  -117.199997  90.00 Ramp\n"
	    "19   34.400002  -117.400002 0 Windsock\n"
	    "18   34.500000  -117.500000 1 Rotating Beacon\n"
	    "56 12345 Departure\n"
	    "\n17     50 0 0  H1 Helipad\n"
	    "10   34.299999  -117.300003 H1x   0.000    60    0.0000    0.0000   60        0  6 0 0 0.25 0\n"
	    "99\n";
	EXPECT_EQ(first, expected);

	// Reads the writer's own output, so the rounding already done must survive another pass:
	// 34.099998 has to give the same float and print the same way.
	ASSERT_EQ(IO_apt(0, root_ + "Resources:Earth nav data:out.dat"), 1);
	ASSERT_EQ(IO_apt(1, root_ + "Resources:Earth nav data:again.dat"), 1);
	EXPECT_EQ(Read("Resources/Earth nav data/again.dat"), first);
}

TEST_F(AptTest, EmptyDatabaseWritesHeaderAndEndMarker)
{
	copyright_apt = "x";
	ASSERT_EQ(IO_apt(1, root_ + "Resources:Earth nav data:empty.dat"), 1);
	EXPECT_EQ(Read("Resources/Earth nav data/empty.dat"), "I\n715 x\n99\n");
}

TEST_F(AptTest, SimulatorReadsWhatItsWriterWrites)
{
	// The simulator holds metres; written back and read again, the values come back in feet
	// converted once more, so the file of the writer is compared through the editors' reader.
	Write(kApt, "I\n715 v\n1 1159 1 0 KSBD San Bernardino\n10 34.0954 -117.235 06x 71.6 10001 0 0 200 302302 2 1 3 0.25 1\n99\n");
	app_kind = APP_TERRAFORGE;
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(IO_apt(1, root_ + "Resources:Earth nav data:w.dat"), 1);
	// The switch has to come between the write and this read. The editors held 1159 and 10001 feet
	// and wrote them unchanged, so the simulator's read converts them exactly once.
	app_kind = APP_VOLARIN;
	ASSERT_EQ(IO_apt(0, root_ + "Resources:Earth nav data:w.dat"), 1);
	EXPECT_FLOAT_EQ(vec_apt[0].h, 1159.0f * 0.3048f);
	EXPECT_FLOAT_EQ(vec_apt[0].rwy[0].len, 10001.0f * 0.3048f);
	EXPECT_EQ(vec_apt[0].rwy[0].surf_tex, 163);
}
