// The instrument spec files, written by the tests into a default folder and an aircraft's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"

namespace fs = std::filesystem;

namespace {

// Writes instrument spec files into a temporary folder tree, loads them with init_tapes_specs and
// checks the global tables that result. Before each SpecFiles test, the fixture fills a default
// folder with valid tape and drum files and leaves the aircraft's folder empty. A test then adds,
// damages or deletes files and loads again. A hook collects the alerts in one shared vector: type
// 16 is expected for trouble with an aircraft's own file, type 17 for a default that is missing or
// broken. The last test reads no files and only measures the names in the spec tables.
struct seen_alert {
	int type;
	std::string lines[4];
};
std::vector<seen_alert> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	alerts.push_back({type, {lines[0], lines[1], lines[2], lines[3]}});
}

const char* HUD_SPEED = "cockpit:HUD:HUD_airspeed.txt";

class SpecFiles : public ::testing::Test {
protected:
	void SetUp() override
	{
		// mkdtemp overwrites the X characters in place, so this has to be a writable array, not a
		// pointer to a literal.
		char tmpl[] = "/tmp/vl_specs_XXXXXX";
		root = mkdtemp(tmpl);
		def = root + "/default/";
		own = root + "/My Plane/";
		fs::create_directories(def);
		fs::create_directories(own);
		saved_bmp = bmp_path;
		bmp_path = def;
		memset(&veh[0], 0, sizeof(veh_struct));
		// The path names the .acf file, not its folder. That file is never written, because these
		// loads need only the folder part.
		strcpy(veh[0].path, (own + "plane.acf").c_str());
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		write_defaults();
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		bmp_path = saved_bmp;
		fs::remove_all(root);
	}
	// Colons in a spec name become folder separators, and missing parent folders are created. An
	// existing file is replaced. Binary mode keeps CR and CRLF endings exactly as the test wrote
	// them.
	static void put(const std::string& folder, const std::string& name, const std::string& text)
	{
		std::string p = folder;
		for (char c : name) p += c == ':' ? '/' : c;
		fs::create_directories(fs::path(p).parent_path());
		std::ofstream(p, std::ios::binary) << text;
	}
	// Every tape and drum file, so that a load can finish.
	void write_defaults()
	{
		// The numbers of a record land in order: in file 1, 820 goes to t_top_tape and 400 to
		// v_top_tape. File 6 alone has two records with a fifth number, which goes to misc1_tape.
		for (int i = 0; i < 21; i++)
			put(def, SPEC_tape_files[i],
			    i == 6 ? "I\n750\nx\n20 820 950 1050 -30\n20 770 28 31 30\n" : "I\n750\nx\n20 820 0 400\n");
		for (int i = 0; i < 15; i++) {
			std::string t = "I\n750\nx\n";
			// Record r runs from 14r to 14r + 14, so a value tells which record it came from:
			// record 12 starts at 168.
			for (int r = 0; r < SPEC_drum_records(i); r++)
				t += std::to_string(14 * r) + " " + std::to_string(14 * r + 14) + " 0 224\n";
			// These four files end with four single numbers, read into sma_tic_scroll,
			// big_tic_scroll, num_mod_scroll and scale_scroll.
			if (i >= 10 && i <= 13) t += "5\n10\n20\n2\n";
			put(def, SPEC_drum_files[i], t);
		}
	}
	int count(int type)
	{
		int n = 0;
		for (auto& a : alerts) n += a.type == type;
		return n;
	}
	std::string root, def, own, saved_bmp;
};

TEST_F(SpecFiles, DefaultsFillTheTablesAndAMissingGaugeFileLeavesZeros)
{
	put(def, "cockpit:standard six:turn slip:needle.txt", "I\n750\nball\n55 -20\n");
	// No file is written for this entry, so the load itself must clear the 7 to zero.
	cus_dat_1[101] = 7.0f;  // left from an earlier aircraft
	init_tapes_specs();
	EXPECT_TRUE(alerts.empty());
	EXPECT_FLOAT_EQ(t_top_tape[1][0], 820.0f);
	EXPECT_FLOAT_EQ(v_top_tape[1][0], 400.0f);
	EXPECT_FLOAT_EQ(v_bot_tape[6][1], 28.0f);
	EXPECT_FLOAT_EQ(misc1_tape[6][1], 30.0f);
	EXPECT_FLOAT_EQ(t_top_tape[1][1], 0.0f);
	EXPECT_FLOAT_EQ(s_lft_scroll[0][12], 168.0f);
	EXPECT_FLOAT_EQ(s_rgt_scroll[7][2], 42.0f);
	EXPECT_FLOAT_EQ(s_rgt_scroll[7][3], 0.0f);  // beyond the file's records
	EXPECT_FLOAT_EQ(sma_tic_scroll[11], 5.0f);
	EXPECT_EQ(big_tic_scroll[11], 10);
	EXPECT_EQ(num_mod_scroll[11], 20);
	EXPECT_FLOAT_EQ(scale_scroll[11], 2.0f);
	EXPECT_FLOAT_EQ(cus_dat_1[102], 55.0f);
	EXPECT_FLOAT_EQ(cus_dat_2[102], -20.0f);
	EXPECT_FLOAT_EQ(cus_dat_1[101], 0.0f);
}

TEST_F(SpecFiles, FormatsTheReaderTakes)
{
	// Words after the numbers on a line are skipped, and exponents are accepted: -5e1 reads as
	// -50.
	struct { const char* text; float a, b, c, d; } cases[] = {
	    {"I\r\n750\r\nnotes\r\n-60 60\r\n50 -50\r\n", -60, 60, 50, -50},      // CRLF
	    {"A\n750\n1 2 3 4\n-60 60\n50 -50\n", -60, 60, 50, -50},              // "A"; line 3 free
	    {"I\n750 more words\nx\n-60 60 bottom and top\n50.5 -5e1 heights\n", -60, 60, 50.5f, -50},
	    {"I\r750\rx\r-60\r60\r1 2\r", -60, 60, 1, 2},  // CR alone; a record across lines
	};
	int i = 0;
	for (auto c : cases) {
		put(def, "cockpit:handles:han_sweep.txt", c.text);
		init_tapes_specs();
		EXPECT_FLOAT_EQ(cus_dat_1[58], c.a) << i;
		EXPECT_FLOAT_EQ(cus_dat_2[58], c.b) << i;
		EXPECT_FLOAT_EQ(cus_dat_3[58], c.c) << i;
		EXPECT_FLOAT_EQ(cus_dat_4[58], c.d) << i;
		i++;
	}
	// Alerts are not cleared between passes, so this one check covers all four loads.
	EXPECT_TRUE(alerts.empty());
	// A whole-number field written with decimals takes the whole part.
	put(def, "cockpit:EFIS:EFIS elements primary:el_airspeed.txt",
	    "I\n750\nx\n0 14 0 224\n14 28 0 224\n28 42 0 224\n5\n10.0\n20\n2\n");
	init_tapes_specs();
	EXPECT_EQ(big_tic_scroll[11], 10);
	// Had the reader stopped at the decimal point of 10.0, the leftover .0 would have landed here
	// instead of 20.
	EXPECT_EQ(num_mod_scroll[11], 20);
}

TEST_F(SpecFiles, TheAircraftsOwnFileOverridesForThatAircraftOnly)
{
	put(own, HUD_SPEED, "I\n750\nmine\n1 2 3 4\n5 6 7 8\n9 10 11 12\n7\n15\n30\n3\n");
	put(own, "cockpit:handles:han_thro_linear.txt", "I\n740\nold\n-10 10\n");
	put(def, "cockpit:handles:han_thro_linear.txt", "I\n750\nnew\n-70 70\n");
	init_tapes_specs();
	EXPECT_TRUE(alerts.empty());
	EXPECT_FLOAT_EQ(s_lft_scroll[13][2], 9.0f);
	EXPECT_FLOAT_EQ(sma_tic_scroll[13], 7.0f);
	EXPECT_FLOAT_EQ(cus_dat_1[48], -70.0f) << "another version: the default is taken silently";

	// This folder holds no spec files, so the second load must replace the 9 from the override
	// with the default's 28.
	strcpy(veh[0].path, (root + "/Other/plane.acf").c_str());
	init_tapes_specs();
	EXPECT_FLOAT_EQ(s_lft_scroll[13][2], 28.0f);
	EXPECT_FLOAT_EQ(sma_tic_scroll[13], 5.0f);
}

TEST_F(SpecFiles, ADamagedAircraftFileIsNamedAndTheDefaultUsed)
{
	put(def, "cockpit:standard six:HSIs:HSI_1_GA.txt", "I\n750\nx\n1 2\n3 4\n5 6\n7 8\n");
	struct { const char* name; const char* text; const char* line; } cases[] = {
	    {"cockpit:standard six:HSIs:HSI_1_GA.txt", "I\n750\nx\n1 2\n3 4\n", "line 6"},  // short
	    {"cockpit:standard six:HSIs:HSI_1_GA.txt", "I\n750\nx\n1 2\nnote\n3 4\n5 6\n7 8\n", "line 5"},
	    {"cockpit:standard six:HSIs:HSI_1_GA.txt", "I\n750\nx\n1 two\n3 4\n5 6\n7 8\n", "line 4"},
	    {"cockpit:standard six:HSIs:HSI_1_GA.txt", "I\nvers\nx\n1 2\n3 4\n5 6\n7 8\n", "line 2"},
	    {"cockpit:standard six:HSIs:HSI_1_GA.txt", "I\n750\nx\n1e99 2\n3 4\n5 6\n7 8\n", "line 4"},
	    {HUD_SPEED, "I\n750\nx\n1 2 3 4\n5 6 7 8\n9 10 11 12\n0\n15\n30\n3\n", "tick step"},
	};
	for (auto c : cases) {
		alerts.clear();
		// Clears the previous row's damaged file, which would otherwise raise a second alert in
		// the HUD row.
		fs::remove_all(own);
		put(own, c.name, c.text);
		init_tapes_specs();
		ASSERT_EQ(alerts.size(), 1u) << c.text;
		EXPECT_EQ(alerts[0].type, 16);
		EXPECT_NE(alerts[0].lines[1].find(own), std::string::npos);
		EXPECT_NE(alerts[0].lines[1].find(c.name), std::string::npos);
		EXPECT_NE(alerts[0].lines[2].find(c.line), std::string::npos) << alerts[0].lines[2];
		// The seventh number of the four-record default written above.
		EXPECT_FLOAT_EQ(cus_dat_7[110], 7.0f);
		EXPECT_FLOAT_EQ(sma_tic_scroll[13], 5.0f);
	}
}

TEST_F(SpecFiles, AnAircraftPathTooLongForTheFileGetsANotice)
{
	// Neither folder is created. The load must still finish from the defaults, with no type 17
	// alert.
	std::string deep = root + "/" + std::string(230, 'a') + "/" + std::string(230, 'b') + "/";
	strcpy(veh[0].path, (deep + "plane.acf").c_str());
	init_tapes_specs();
	EXPECT_GT(count(16), 0);
	EXPECT_EQ(count(17), 0);
	EXPECT_FLOAT_EQ(t_top_tape[1][0], 820.0f);
}

TEST_F(SpecFiles, AMissingOrBrokenDefaultIsAnInstallationFault)
{
	struct { const char* name; const char* text; } cases[] = {
	    {"cockpit:standard six:airspeed:ASI_linear.txt", nullptr},             // missing tape file
	    {"cockpit:pressurization:set_alt.txt", nullptr},                       // missing drum file
	    {"cockpit:pressurization:set_alt.txt", "I\n750\nx\n1 2 3 4\n"},        // short drum file
	    {"cockpit:standard six:turn slip:turn.txt", "I\n750\nx\n12 text\n"},   // broken gauge file
	};
	for (auto c : cases) {
		alerts.clear();
		// Restores the tape and drum files that an earlier row deleted or broke, so the single
		// type 17 alert belongs to this row.
		write_defaults();
		std::string p = def;
		for (const char* k = c.name; *k; k++) p += *k == ':' ? '/' : *k;
		if (c.text) put(def, c.name, c.text);
		else fs::remove(p);
		init_tapes_specs();
		ASSERT_EQ(count(17), 1) << c.name;
		EXPECT_EQ(alerts[0].lines[0], "File-scanning error!");
		EXPECT_EQ(alerts[0].lines[2], "file:");
		EXPECT_EQ(alerts[0].lines[3], c.name);
		// write_defaults does not rewrite gauge files, so a broken one has to be removed here.
		fs::remove(p);
	}
}

}  // namespace

// The aircraft reader refuses an aircraft whose folder leaves less than its room for the names
// looked for below it: every spec file's name keeps within that room, so a spec file of an
// aircraft that was taken always has a path that fits.
TEST(SpecFileNames, EachFitsTheRoomTheAircraftReaderKeepsBelowAnAircraftsFolder)
{
	std::vector<std::string> names(SPEC_tape_files, SPEC_tape_files + 21);
	names.insert(names.end(), SPEC_drum_files, SPEC_drum_files + 15);
	// Entries without a name are skipped, since a string cannot be built from a null pointer.
	for (const SPEC_gauge_file& g : SPEC_gauge_files)
		if (g.name) names.push_back(g.name);
	for (const std::string& n : names) EXPECT_LE(n.size(), (size_t)ACF_FOLDER_NAME_ROOM) << n;
	EXPECT_GE(ACF_folder_name_room("Trainer.acf"), (size_t)ACF_FOLDER_NAME_ROOM);
}
