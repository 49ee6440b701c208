// The shipped navigation files under kit/ read as our own work, through the program's own
// readers: each version line is the version number and our own description, and every navaid
// is named in plain words after its place and kind, in no naming pattern of another data set.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "support/world_fixture.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"
#include "world/TXT_MAP.h"

class KitNavData : public WorldTest {
protected:
	// The second line of a database file of the planet, read with the mapped-text scanners.
	static std::string VersionLine(const char* name)
	{
		std::string path = NAV_planet_path(name);
		set_dir_chars(&path);
		unsigned char* data = nullptr;
		XMappedFile map(path.c_str(), &data);
		if (!data) return "(missing " + path + ")";
		int pos = 0, end = (int)map.size();
		std::string line;
		TXT_MAP_str_scan_eoln(data, &pos, end, &line);
		TXT_MAP_str_scan_eoln(data, &pos, end, &line);
		return line;
	}
};

// Texts other data sets use for their headers and navaids.
static const char* const foreign_patterns[] = {"Version", "ILS-cat", "DME-ILS", "VORTAC", "VOR-DME",
                                               "VOR/DME", "NDB-DME", " GS", " OM", " MM", " IM",
                                               "LOC-", "-ILS"};

static void expect_own_words(const std::string& text, const std::string& where)
{
	for (const char* p : foreign_patterns) EXPECT_EQ(text.find(p), std::string::npos) << where << ": " << text;
}

// The plain word each navaid kind ends its name with.
static std::string kind_word(int type)
{
	switch (type) {
	case 2: return " beacon";
	case 3: return " VOR";
	case 4: case 5: return " localizer";
	case 6: return " glide slope";
	case 7: return " outer marker";
	case 8: return " middle marker";
	case 9: return " inner marker";
	case 12: return " DME";
	default: return "?";
	}
}

TEST_F(KitNavData, ShippedFilesReadAsOurOwnWork)
{
	HL_set_paths(std::string(VL_SOURCE_DIR) + "/kit/");
	app_kind = APP_TERRAFORGE;  // the files' own values, no ship navaids
	struct File {
		const char* name;
		const char* version;
	};
	const File files[] = {{"apt.dat", "715"}, {"nav.dat", "740"}, {"fix.dat", "600"}, {"awy.dat", "640"}};
	for (int planet : {0, 1}) {
		env.planet = planet;
		const std::string where = planet ? "Mars " : "Earth ";
		for (const File& f : files) {
			std::string line = VersionLine(f.name);
			// The version number, one blank and a description that names the program.
			EXPECT_EQ(line.compare(0, 4, std::string(f.version) + " "), 0) << where << f.name << ": " << line;
			EXPECT_NE(line.find("Volarin"), std::string::npos) << where << f.name << ": " << line;
			expect_own_words(line, where + f.name);
		}

		ASSERT_EQ(IO_apt(0, ""), 1) << where;
		ASSERT_EQ(IO_nav(0), 1) << where;
		ASSERT_FALSE(vec_nav.empty()) << where;
		expect_own_words(copyright_nav, where + "nav.dat header");
		expect_own_words(copyright_apt, where + "apt.dat header");
		std::set<std::string> airports;
		for (const vec_apt_struct& a : vec_apt) airports.insert(a.apt_id);
		for (const vec_nav_struct& n : vec_nav) {
			const std::string& name = n.nav_name;
			expect_own_words(name, where + "navaid " + n.nav_id);
			// Named after its place in ordinary case, then its kind in plain words.
			const std::string word = kind_word(n.type);
			ASSERT_GT(name.size(), word.size()) << where << name;
			EXPECT_EQ(name.compare(name.size() - word.size(), word.size(), word), 0)
			    << where << "type " << n.type << ": " << name;
			// The parts of an instrument landing system name their airport and runway; every
			// other navaid its place, not in capitals throughout.
			std::string airport = name.substr(0, name.find(' '));
			if (n.type >= 4 && n.type <= 9 && n.type != 5) {
				EXPECT_TRUE(airports.count(airport)) << where << name;
			}
			if (!airports.count(airport)) {
				bool lower = false;
				for (char c : name) lower |= std::islower((unsigned char)c) != 0;
				EXPECT_TRUE(lower) << where << name;
			}
		}
	}
	EXPECT_EQ(g_alert_count, 0);
}
