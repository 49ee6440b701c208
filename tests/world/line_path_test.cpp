// The readers take a row from its whole line when every field lies on it, and field by field
// otherwise. Both must give the same records: each file is read once with its rows pushed out
// of the whole-line reach (more than 256 leading blanks, which the field scans skip) and once
// as written with room after it, and the lists compared field by field.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"
#include "world/TXT_MAP.h"

// A float by its bits, so that equal means the same value to the last bit.
static std::string bits(float v)
{
	unsigned int u;
	memcpy(&u, &v, sizeof u);
	char out[16];
	snprintf(out, sizeof out, "%08x ", u);
	return out;
}

static std::string dump_fix()
{
	std::string s;
	for (const vec_fix_struct& f : vec_fix) s += bits(f.lat) + bits(f.lon) + f.fix_name + "|\n";
	return s;
}

static std::string dump_nav()
{
	std::string s;
	for (const vec_nav_struct& n : vec_nav)
		s += std::to_string(n.type) + " " + bits(n.lat) + bits(n.lon) + bits(n.h) + std::to_string(n.frq) + " " +
		     bits(n.sqr_range_deg) + bits(n.psi_true) + n.nav_id + "|" + n.nav_name + "|\n";
	return s;
}

static std::string dump_awy()
{
	std::string s;
	for (const vec_awy_struct& a : vec_awy)
		s += bits(a.lat[0]) + bits(a.lon[0]) + bits(a.lat[1]) + bits(a.lon[1]) + std::to_string(a.lohi) + " " +
		     a.awy_name + "|\n";
	return s;
}

static std::string dump_apt()
{
	std::string s;
	for (const vec_apt_struct& a : vec_apt) {
		s += std::to_string(a.apt_type) + " " + a.apt_id + "|" + a.apt_name + "|" + bits(a.h) +
		     std::to_string(a.atc_twr) + std::to_string(a.def_bld) + " " + std::to_string(a.int_tower) + " " +
		     a.str_tower + "\n";
		for (const vec_rwy_struct& r : a.rwy)
			s += " rwy " + std::string(r.num_str, 3) + " " + bits(r.lat) + bits(r.lon) + bits(r.psi_true) +
			     bits(r.len) + bits(r.width) + bits(r.disp) + bits(r.blast) + std::to_string(r.code) + " " +
			     std::to_string(r.surf_tex) + " " + std::to_string(r.shoulder) + std::to_string(r.markings) +
			     bits(r.roughness) + std::to_string(r.dis_left) + "\n";
		for (const vec_sta_struct& t : a.sta)
			s += " sta " + bits(t.lat) + bits(t.lon) + bits(t.psi) + t.sta_name + "|\n";
	}
	return s;
}

// Every line of the body but empty ones and the end marker, pushed past the whole-line reach.
static std::string pushed(const std::string& body)
{
	std::string out, line;
	const std::string blanks(260, ' ');
	size_t i = 0;
	while (i < body.size()) {
		size_t e = i;
		while (e < body.size() && body[e] != '\n' && body[e] != '\r') e++;
		line = body.substr(i, e - i);
		if (!line.empty() && line.compare(0, 2, "99") != 0) out += blanks;
		out += line;
		while (e < body.size() && (body[e] == '\n' || body[e] == '\r')) out += body[e++];
		i = e;
	}
	return out;
}

struct PathCase {
	const char* file;    // below "Resources/Earth nav data/"
	const char* header;
	const char* body;    // rows, then the end marker
	std::function<int()> read;
	std::function<std::string()> dump;
};

class LinePathTest : public WorldTest {
protected:
	void Both(const PathCase& c)
	{
		const std::string rel = std::string("Resources/Earth nav data/") + c.file;
		const std::string as_written = std::string(c.header) + c.body;
		// The first row is in the whole-line reach when room follows.
		const std::string roomy = as_written + std::string(600, ' ') + "\n";
		TXT_MAP_line line;
		const int first = (int)strlen(c.header);
		ASSERT_EQ(TXT_MAP_line_scan((const unsigned char*)roomy.data(), first, (int)roomy.size(), &line), 1)
		    << c.body;
		// With room before it too, for the numbers' 16-byte looks.
		ASSERT_TRUE(TXT_MAP_line_inside(&line, first, (int)roomy.size())) << c.body;
		Write(rel, roomy);
		const int r_fast = c.read();
		const std::string fast = c.dump();
		Write(rel, std::string(c.header) + pushed(c.body));
		const int r_plain = c.read();
		const std::string plain = c.dump();
		EXPECT_EQ(r_fast, r_plain) << c.body;
		EXPECT_EQ(fast, plain) << c.body;
		EXPECT_FALSE(plain.empty()) << c.body;
	}
};

TEST_F(LinePathTest, FixesNavaidsAndAirwaysReadAlikeOnBothPaths)
{
	auto fix = [] { return IO_fix(0); };
	auto nav = [] { return IO_nav(0); };
	auto awy = [] { return IO_awy(0); };
	const PathCase cases[] = {
	    {"fix.dat", "I\n600 Version of the rows below\n",
	     "  34.500000 -117.250000 SADDE\n-5.0 10 AB CD \r\n99\n", fix, dump_fix},
	    {"fix.dat", "I\n600 Version of the rows below\n", "1e5 -.5 X\n+3.25 0.0000300 LONGNAME\r\n99\n", fix, dump_fix},
	    // No name: the number scan steps over the line end and the name is the next line.
	    {"fix.dat", "I\n600 Version of the rows below\n", "1.0 2.0\nNEXTNAME\n3 4 LAST\n99\n", fix, dump_fix},
	    {"fix.dat", "I\n600 Version of the rows below\n", "1.0 2.0   \r\n3 4 LAST\n99\n", fix, dump_fix},
	    {"nav.dat", "I\n740 Text of the rows below\n",
	     "3  34.0 -117.0  150.0  11220   50  -10.00 PDZTOOLONG Paradise VOR  \n"
	     "6  34.1 -117.1  100.0  10935   10 300072.00 ISBD KSBD 06 GS\r\n"
	     "2 34.3 -117.3 100.0 378 25 360.00 CPM\n"
	     "12 1.5 2.5 3 11000 40 -725.5 DME\n99\n",
	     nav, dump_nav},
	    // Ids of seven and eight bytes, blanks after the id up to the line end or before the
	    // name, tabs within the id and the name.
	    {"nav.dat", "I\n740 Text of the rows below\n",
	     "3 34.0 -117.0 150.0 11220 50 10.00 ABCDEFG     Name after blanks\n"
	     "3 34.0 -117.0 150.0 11220 50 10.00 ABCDEFGH Name\r\n"
	     "2 34.3 -117.3 100.0 378 25 360.00 CPM   \r\n"
	     "2 34.3 -117.3 100.0 378 25 360.00 C\tM\r\n"
	     "2 34.3 -117.3 100.0 378 25 360.00 CM \tName\twith tabs \n"
	     "2 34.3 -117.3 100.0 378 25 360.00 X\n99\n",
	     nav, dump_nav},
	    // Too few fields: the id and the name come from the next line.
	    {"nav.dat", "I\n740 Text of the rows below\n",
	     "3 34.0 -117.0 150.0 11220 50 10.0\nNEXT name\n4 1 2 3 4 5 6 ID N\n99\n", nav,
	     dump_nav},
	    {"nav.dat", "I\n600 Text of the rows below\n",
	     "3 34.0 -117.0 150.0 11220 -10.00 PDZ Paradise\n99\n", nav, dump_nav},
	    {"awy.dat", "I\n640 Version of the rows below\n",
	     "LAX 33.93 -118.43 SLI 33.78 -118.05 2 180 450 J9-J146 alt\nA 1 2 B 3 4 1 0 0 V1\n99\n", awy, dump_awy},
	    // No name: it is the next line.
	    {"awy.dat", "I\n640 Version of the rows below\n",
	     "A 1 2 B 3 4 1 0 0\nNEXT ONE\nC 5 6 D 7 8 2 0 0 J5\n99\n", awy, dump_awy},
	};
	for (const PathCase& c : cases) Both(c);
}

TEST_F(LinePathTest, AirportRowsReadAlikeOnBothPaths)
{
	auto apt = [] {
		try {
			return IO_apt(0, "");
		} catch (const WorldFatal&) {
			return -1;
		}
	};
	const PathCase cases[] = {
	    {"apt.dat", "I\n715 Version of the rows below\n",
	     "1 1234 1 0 KSBD San Bernardino Intl\n"
	     "10 34.095400 -117.235000 06x 64.010 10001 0.0000 0.0000 200 111111 1 2 3 0.25 1\n"
	     "10 34.1 -117.24 24L 244.0 8000 1000.0500 0.0000 150 302302 2 1 0 0.50 0\r\n"
	     "15 34.1 -117.2 -90.5 Ramp start\n"
	     "14 34.1 -117.2 50 1 Tower Viewpoint\n54 11800 Tower\n"
	     "1 50 0 1 KXYZ Other\n10 1 2 H1 0 100 0 0 50 0 1 0 0 0 0 extra tokens\n"
	     "99\n",
	     apt, dump_apt},
	    // Rows that end early: the next line's tokens are read as their fields.
	    {"apt.dat", "I\n715 Version of the rows below\n",
	     "1 1234 1 0 KSBD\nSan Bernardino\n10 34.0 -117.0 06 64 10001 0 0 200 111111 1 2 3 0.25\n1\n"
	     "15 34.1 -117.2 90\nGate name\n99\n",
	     apt, dump_apt},
	    {"apt.dat", "I\n701 Version of the rows below\n",
	     "1 100 0 0 KAAA Old\n10 34.0 -117.0 09 90 5000 0 0 100 4000000 1\n10 34.0 -117.0 xxx 90 500 0 0 50 0 0\n99\n",
	     apt, dump_apt},
	    {"apt.dat", "I\n600 Version of the rows below\n",
	     "1 100 0 0 KBBB Older\n10 34.0 -117.0 09 90 5000 0 0 100 1000000\n99\n", apt,
	     dump_apt},
	};
	for (const PathCase& c : cases) Both(c);
}
