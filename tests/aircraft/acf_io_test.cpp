// Aircraft files: a written aircraft reads back into another slot and writes the same bytes, a
// big-endian twin reads to the same values, only files inside the program folder are read, and
// damaged files (counts beyond their arrays, cut short) are refused without harm.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"
#include "framework/hl_user_path.h"
#include "tests/support/folder_chain.h"
#include "tests/support/full_disk.h"

namespace fs = std::filesystem;

static const int HEADER = 5;
static const size_t NAME_AT = HEADER + 4, NAME_END = HEADER + 1004;  // name and path fields

class AircraftFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		folder = acf_make_program_folder();
		acf_record_alerts();
	}
	void TearDown() override
	{
		app_kind = APP_VOLARIN;
		acf_build_cockpit = nullptr;
		acf_stop_alerts();
		std::error_code ec;
		fs::remove_all(folder, ec);
	}
	// Points slot p at a file of the program folder's aircraft folder.
	void aim(int p, const std::string& file)
	{
		std::string path = folder + "Aircraft/" + file;
		memset(veh[p].path, 0, 500);
		memset(veh[p].name, 0, 500);
		strcpy(veh[p].path, path.c_str());
		strcpy(veh[p].name, file.c_str());
	}
	std::string acf(const std::string& file) { return folder + "Aircraft/" + file; }
	// An aircraft file with one change made to its record, its bytes as they stand (the writer
	// itself refuses what the reader would refuse: such a file is a damaged or a foreign one).
	void write_with(const std::string& file, const std::function<void(veh_struct&)>& change)
	{
		acf_sound_design(1, folder, file);
		change(veh[1]);
		acf_write_record(1, acf(file));
		acf_alerts.clear();
	}
	std::string folder;
};

// A design with values in many fields of every kind, its derived values settled.
static void rich_design(int p, const std::string& folder, const std::string& file)
{
	acf_sound_design(p, folder, file);
	veh_struct& v = veh[p];
	strcpy(v.descrip, "A glider for the file tests");
	strcpy(v.ICAO, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789xyz");  // 39 characters
	strcpy(v.Rafl0[30], "a name in an absent part, 39 chars....");
	strcpy(v.wpn_name[23], "unused.wpn");
	v.Vso_kts = 41.5f;
	v.ins_type[7] = 250;
	v.ins_x[7] = 512.25f;
	v.body_Z[44][3][4] = -7.125f;
	v.in_downwash[9][10][2] = 1;
	v.is_hm = 1;
	v.rev_con[50] = 1;
	v.xchr_overflow[6] = 'q';
	v.pad_after_ICAO[1] = 0x5a;
	v.gear_steers[70] = 1;
	v.steer_gear = 67;
	ACF_autoset(p);
}

TEST_F(AircraftFile, WriteReadWriteGivesTheSameBytesButNameAndPath)
{
	rich_design(1, folder, "first.acf");
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	std::vector<unsigned char> first = acf_file_bytes(acf("first.acf"));
	ASSERT_EQ(first.size(), 647101u);
	EXPECT_EQ(first[0], 'i');
	EXPECT_EQ(first[1] | first[2] << 8 | first[3] << 16 | first[4] << 24, 740);

	memset(&veh[2], 0xee, sizeof(veh_struct));
	aim(2, "first.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	EXPECT_STREQ(veh[2].name, "first.acf");
	EXPECT_EQ(veh[2].cockpit_M, -1);
	EXPECT_EQ(veh[2].is_APL, 0);
	EXPECT_EQ(veh[2].a_xyz[3][2][1][0], 0.0f) << "the unstored tail starts empty";
	aim(2, "second.acf");
	ASSERT_EQ(IO_acf(1, 2, 0), 1);
	std::vector<unsigned char> second = acf_file_bytes(acf("second.acf"));
	ASSERT_EQ(second.size(), first.size());
	for (size_t i = 0; i < first.size(); i++)
		if (i < NAME_AT || i >= NAME_END) {
			ASSERT_EQ(first[i], second[i]) << "file byte " << i;
		}
}

// The file as a big-endian machine writes it: header letter 'a', version and every number of
// the record with their bytes reversed, texts and bytes as they are.
static std::vector<unsigned char> big_endian_twin(const std::vector<unsigned char>& le)
{
	std::vector<unsigned char> be = le;
	be[0] = 'a';
	std::swap(be[1], be[4]);
	std::swap(be[2], be[3]);
	be[HEADER] = 1;  // is_APL, little-endian 1 before the swap
	REC_reverse_words(be.data() + HEADER, veh_fields, veh_field_count);
	return be;
}

TEST_F(AircraftFile, BigEndianTwinReadsToTheSameValues)
{
	rich_design(1, folder, "le.acf");
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	acf_write_bytes(acf("be.acf"), big_endian_twin(acf_file_bytes(acf("le.acf"))));

	aim(2, "le.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	aim(3, "be.acf");
	ASSERT_EQ(IO_acf(0, 3, 0), 1);
	EXPECT_EQ(veh[3].is_APL, 1);
	EXPECT_STREQ(veh[3].ICAO, veh[1].ICAO) << "texts come back whole, last word included";
	EXPECT_STREQ(veh[3].Rafl0[30], veh[1].Rafl0[30]);
	EXPECT_EQ(veh[3].xchr_overflow[6], 'q');
	EXPECT_EQ(veh[3].rev_con[50], 1);
	EXPECT_EQ(veh[3].pad_after_ICAO[1], 0x5a);
	veh[3].is_APL = 0;
	memcpy(veh[3].name, veh[2].name, 500);  // the reading caller's own
	memcpy(veh[3].path, veh[2].path, 500);
	EXPECT_EQ(memcmp(&veh[2], &veh[3], VEH_STORED_BYTES), 0);
}

TEST_F(AircraftFile, BigEndianHeaderWithLittleEndianBodyIsTakenUnchanged)
{
	rich_design(1, folder, "mixed.acf");
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	std::vector<unsigned char> bytes = acf_file_bytes(acf("mixed.acf"));
	bytes[0] = 'a';
	std::swap(bytes[1], bytes[4]);
	std::swap(bytes[2], bytes[3]);
	acf_write_bytes(acf("mixed.acf"), bytes);
	aim(2, "mixed.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	EXPECT_EQ(veh[2].Vso_kts, 41.5f);
	EXPECT_STREQ(veh[2].tailnum, "N123AB");
}

TEST_F(AircraftFile, PathTestKeepsReadsInsideTheProgramFolder)
{
	std::string app = folder;
	std::string base = folder.substr(0, folder.size() - 1);  // without the last '/'
	std::string leaf = fs::path(base).filename().string();
	std::string upper = leaf;
	for (char& c : upper) c = (char)toupper((unsigned char)c);
	fs::create_directories(base + "2");              // a neighbour sharing the prefix
	fs::create_directories(folder + "Aircraft/sub");
	fs::create_symlink(fs::temp_directory_path(), folder + "Aircraft/out");

	struct {
		std::string path;
		int legal;
	} cases[] = {
	    {folder + "Aircraft/x.acf", 1},
	    {folder + "Aircraft:sub:x.acf", 1},
	    {folder + "AIRCRAFT/x.acf", 1},                         // letter case of an existing folder
	    {fs::path(base).parent_path().string() + "/" + upper + "/Aircraft/x.acf", 1},
	    {folder + "Aircraft/../../x.acf", 0},                   // climbs out
	    {folder + "Aircraft:..:..:x.acf", 0},
	    {base + "2/x.acf", 0},                                  // shares the text, not the folder
	    {folder + "Aircraft/out/x.acf", 0},                     // a link leading outside
	    {folder, 0},
	    {"", 0},
	    {"/etc/passwd", 0},
	};
	for (auto& c : cases) EXPECT_EQ(ACF_path_is_legal(app, c.path), c.legal) << c.path;

	// A folder that differs only in letter case is another folder on this system.
	fs::create_directories(fs::path(base).parent_path() / upper);
	EXPECT_EQ(ACF_path_is_legal(app, fs::path(base).parent_path().string() + "/" + upper + "/x.acf"), 0);
	fs::remove_all(fs::path(base).parent_path() / upper);
	fs::remove_all(base + "2");
}

TEST_F(AircraftFile, RefusedPathLeavesTheSlotAsItWas)
{
	acf_sound_design(1, folder, "keep.acf");
	strcpy(veh[1].path, "/tmp/elsewhere/keep.acf");
	static veh_struct before;
	memcpy(&before, &veh[1], sizeof(veh_struct));
	EXPECT_EQ(IO_acf(0, 1, 0), 0);
	EXPECT_EQ(memcmp(&before, &veh[1], sizeof(veh_struct)), 0);
	EXPECT_EQ(IO_acf(2, 1, 0), 0);
	EXPECT_EQ(memcmp(&before, &veh[1], sizeof(veh_struct)), 0);
}

TEST_F(AircraftFile, UnreadableFilesLeaveOnlyNameAndPath)
{
	std::vector<unsigned char> v699 = {'i', 0xbb, 0x02, 0, 0};  // version 699
	acf_write_bytes(acf("v699.acf"), v699);
	acf_write_bytes(acf("text.acf"), {'I', '\n', '7', '4', '0'});
	for (const char* file : {"v699.acf", "text.acf", "missing.acf"}) {
		acf_sound_design(2, folder, "x.acf");
		aim(2, file);
		EXPECT_EQ(IO_acf(0, 2, 0), 0) << file;
		EXPECT_STREQ(veh[2].name, file);
		EXPECT_EQ(veh[2].cockpit_M, -1);
		EXPECT_EQ(veh[2].tailnum[0], 0);
		EXPECT_EQ(veh[2].m_max, 0.0f);
	}
}

TEST_F(AircraftFile, CountsAndCodesBeyondTheirArraysAreRefused)
{
	struct bad {
		const char* what;
		std::function<void(veh_struct&)> change;
	} cases[] = {
	    {"num_engines", [](veh_struct& v) { v.num_engines = 1000000000; }},
	    {"num_engines<0", [](veh_struct& v) { v.num_engines = -1; }},
	    {"num_thrustpoints", [](veh_struct& v) { v.num_thrustpoints = 9; }},
	    {"els", [](veh_struct& v) { v.els[44] = 11; }},
	    {"flap_detents", [](veh_struct& v) { v.flap_detents = 8; }},
	    {"num_tanks", [](veh_struct& v) { v.num_tanks = 4; }},
	    {"steer_gear", [](veh_struct& v) { v.steer_gear = 73; }},
	    {"cockpit_type", [](veh_struct& v) { v.cockpit_type = 8; }},
	    {"flap_type", [](veh_struct& v) { v.flap_type = -3; }},
	    {"gear_type", [](veh_struct& v) { v.gear_type[70] = 9; }},
	    {"wpn_att_prt", [](veh_struct& v) { v.wpn_att_prt[5] = 12; }},
	    {"wpn_att_con", [](veh_struct& v) { v.wpn_att_con[0] = 18; }},
	    {"ins_type", [](veh_struct& v) { v.ins_type[299] = 613; }},
	    {"ins_type<-1", [](veh_struct& v) { v.ins_type[0] = -2; }},
	};
	for (const bad& c : cases) {
		write_with("bad.acf", c.change);
		acf_sound_design(2, folder, "x.acf");
		aim(2, "bad.acf");
		EXPECT_EQ(IO_acf(0, 2, 0), 0) << c.what;
		ASSERT_EQ(acf_alerts.size(), 1u) << c.what;
		EXPECT_EQ(acf_alerts[0].type, 16);
		EXPECT_NE(acf_alerts[0].lines[2].find(std::string(c.what).substr(0, 8)), std::string::npos)
		    << acf_alerts[0].lines[2];
		EXPECT_STREQ(veh[2].name, "bad.acf") << c.what;
		EXPECT_EQ(veh[2].tailnum[0], 0) << c.what << ": nothing of the file is kept";
		EXPECT_EQ(veh[2].cockpit_M, -1);
	}
	// The edges themselves are legal.
	write_with("edge.acf", [](veh_struct& v) {
		v.flap_detents = 7;
		v.flap_dn[7] = 40.0f;
		v.num_tanks = 3;
		v.els[44] = 10;
		v.ins_type[0] = 612;
		v.wpn_att_con[23] = 17;
		v.steer_gear = 72;
	});
	aim(2, "edge.acf");
	EXPECT_EQ(IO_acf(0, 2, 0), 1);
}

// A record the readers would refuse is not written: one notice names the field (or the paths
// that would not fit) and what to change, the file on disk stays byte for byte as it was, and a
// file that was not there is not made. Values at the ends of their limits are written and read.
TEST_F(AircraftFile, TheWriterRefusesWhatTheReadersWouldRefuseAndLeavesTheFile)
{
	// A folder whose path leaves the file's own path room but not its paints'.
	const std::vector<fs::path> chain = TEST_folder_chain(folder + "Aircraft", 480);
	const std::string deep = chain.back().string() + "/Deep.acf";
	ASSERT_LT(deep.size(), 500u);
	ASSERT_GE(ACF_longest_derived_path(deep), 500u);
	struct bad {
		const char* what;
		std::function<void(veh_struct&)> change;
		std::string path;   // where it is written: empty for the file that is there
		const char* named;  // in the notice's third line
	} cases[] = {
	    {"Vne no number", [](veh_struct& v) { v.Vne_kts = std::nanf(""); }, "", "Vne_kts is not a finite number."},
	    {"endless power", [](veh_struct& v) { v.power_max = INFINITY; }, "", "power_max is not a finite number."},
	    {"mean chord no number", [](veh_struct& v) { v.mac[9][3] = std::nanf(""); }, "",
	     "mac[93] is not a finite number."},
	    {"engines", [](veh_struct& v) { v.num_engines = 9; }, "", "num_engines is 9, outside 0 to 8."},
	    {"elements", [](veh_struct& v) { v.els[44] = 11; }, "", "els[44] is 11, outside 0 to 10."},
	    {"instrument kind", [](veh_struct& v) { v.ins_type[299] = 613; }, "", "ins_type[299] is 613, outside -1 to 612."},
	    {"gear kind", [](veh_struct& v) { v.gear_type[70] = -1; }, "", "gear_type[70] is -1, outside 0 to 8."},
	    {"paths that would not fit", [](veh_struct&) {}, deep, "characters, and 499 is the most that fits."},
	    {"no number at a path that would not fit", [](veh_struct& v) { v.Vne_kts = std::nanf(""); }, deep,
	     "characters, and 499 is the most that fits."},
	};
	app_kind = APP_CRAFTFORGE;
	for (const bad& c : cases) {
		SCOPED_TRACE(c.what);
		acf_sound_design(1, folder, "kept.acf");
		ASSERT_EQ(IO_acf(1, 1, 0), 1);
		const std::vector<unsigned char> before = acf_file_bytes(acf("kept.acf"));
		c.change(veh[1]);
		if (!c.path.empty()) {
			memset(veh[1].path, 0, 500);
			strcpy(veh[1].path, c.path.c_str());
		}
		const std::string path = veh[1].path;
		acf_alerts.clear();
		EXPECT_EQ(IO_acf(1, 1, 0), 0);
		ASSERT_EQ(acf_alerts.size(), 1u);
		EXPECT_EQ(acf_alerts[0].type, 16);
		EXPECT_EQ(acf_alerts[0].lines[0], ACF_ALERT_UNSAVED);
		EXPECT_EQ(acf_alerts[0].lines[1], path_for_user(path));
		EXPECT_NE(acf_alerts[0].lines[2].find(c.named), std::string::npos) << acf_alerts[0].lines[2];
		EXPECT_NE(acf_alerts[0].lines[3].find("save again"), std::string::npos) << acf_alerts[0].lines[3];
		if (c.path.empty()) {
			EXPECT_TRUE(acf_file_bytes(acf("kept.acf")) == before);
		} else {
			EXPECT_FALSE(fs::exists(c.path));
		}
	}
	// The ends of the limits are written, read with no notice, and written again the same.
	acf_sound_design(1, folder, "edges.acf");
	veh_struct& v = veh[1];
	v.flap_detents = 7;
	v.num_tanks = 3;
	v.steer_gear = 72;
	v.els[44] = 10;
	v.gear_type[72] = 8;
	v.ins_type[0] = 612;
	v.wpn_att_prt[23] = 11;
	v.wpn_att_con[23] = 17;
	v.Vso_kts = -FLT_MAX;
	v.Vne_kts = FLT_MAX;
	memset(v.author, 'a', sizeof v.author);  // texts that fill their fields are ended where the reader ends them
	memset(v.tailnum, 'N', sizeof v.tailnum);
	ACF_autoset(1);  // the derived values settled, as the editor has them
	acf_alerts.clear();
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	const std::vector<unsigned char> first = acf_file_bytes(acf("edges.acf"));
	aim(2, "edges.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	EXPECT_TRUE(acf_alerts.empty()) << acf_alerts[0].lines[0] << " / " << acf_alerts[0].lines[1];
	EXPECT_EQ(veh[2].Vne_kts, FLT_MAX);
	EXPECT_EQ(strlen(veh[2].author), strlen(veh[1].author));
	EXPECT_STREQ(veh[2].tailnum, veh[1].tailnum);
	ASSERT_EQ(IO_acf(1, 2, 0), 1);
	EXPECT_TRUE(acf_file_bytes(acf("edges.acf")) == first);
	fs::remove_all(chain.front());
}

TEST_F(AircraftFile, CutShortFilesAreRefused)
{
	rich_design(1, folder, "whole.acf");
	ASSERT_EQ(IO_acf(1, 1, 0), 1);
	std::vector<unsigned char> whole = acf_file_bytes(acf("whole.acf"));
	for (size_t keep : {(size_t)5, (size_t)7, (size_t)100000, whole.size() - 1}) {
		std::vector<unsigned char> cut(whole.begin(), whole.begin() + (long)keep);
		acf_write_bytes(acf("cut.acf"), cut);
		acf_sound_design(2, folder, "x.acf");
		aim(2, "cut.acf");
		acf_alerts.clear();
		EXPECT_EQ(IO_acf(0, 2, 0), 0) << keep;
		EXPECT_EQ(acf_alerts.size(), keep < 5 ? 0u : 1u) << keep << ": a header alone is no aircraft";
		EXPECT_EQ(veh[2].tailnum[0], 0) << keep;
		EXPECT_EQ(veh[2].Vso_kts, 0.0f) << keep;
	}
	// Bytes beyond the stored part are ignored.
	whole.push_back(0x77);
	acf_write_bytes(acf("long.acf"), whole);
	aim(2, "long.acf");
	EXPECT_EQ(IO_acf(0, 2, 0), 1);
}

TEST_F(AircraftFile, UnterminatedTextsAreEndedWithinTheirFields)
{
	write_with("texts.acf", [](veh_struct& v) {
		memset(v.author, 'a', 500);
		memset(v.descrip, 'd', 500);
		memset(v.ICAO, 'c', 40);
		memset(v.wpn_name, 'w', sizeof(v.wpn_name));
		memset(v.Tafl1, 't', sizeof(v.Tafl1));
		memset(v.tailnum, 'N', 40);
	});
	aim(2, "texts.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	EXPECT_EQ(strlen(veh[2].tailnum), 6u);
	EXPECT_EQ(strlen(veh[2].author), 112u);
	EXPECT_EQ(strlen(veh[2].ICAO), 39u);
	for (int w = 0; w < 24; w++) EXPECT_EQ(strlen(veh[2].wpn_name[w]), 499u);
	for (int i = 0; i < 73; i++) EXPECT_EQ(strlen(veh[2].Tafl1[i]), 39u);
}

TEST_F(AircraftFile, WriteThatCannotCreateItsFileIsAFailure)
{
	acf_sound_design(1, folder, "x.acf");
	std::string nowhere = folder + "no such folder/x.acf";
	strcpy(veh[1].path, nowhere.c_str());
	EXPECT_EQ(IO_acf(1, 1, 0), 0);
	EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(AircraftFile, WriteThatRunsOutOfRoomIsAFailure)
{
	acf_sound_design(1, folder, "x.acf");
	acf_alerts.clear();
	EXPECT_EQ(vl_test::with_disk_full_at(4096, [] { return IO_acf(1, 1, 0); }), 0);
	ASSERT_EQ(acf_alerts.size(), 1u);
	EXPECT_EQ(acf_alerts[0].lines[0], "I could not save this file:");
	EXPECT_EQ(acf_alerts[0].lines[1], acf("x.acf"));
	EXPECT_FALSE(fs::exists(acf("x.acf")));
}

// Four airfoil files with the given Reynolds numbers, for root and tip at both numbers.
static void write_airfoil(const std::string& path, int i, int j, float re)
{
	static airfoil_struct foil;
	memset(&foil, 0, sizeof(foil));
	foil.re_num[i][j] = re;
	ASSERT_EQ(IO_afl(1, &foil, i, j, path), AFL_VERSION);
}

TEST_F(AircraftFile, PresentFoilPartsGetAirfoilsAndSpreadReynoldsNumbers)
{
	write_airfoil(folder + "Airfoils/r0.afl", 0, 0, 0.5f);
	write_airfoil(folder + "Airfoils/r1.afl", 0, 1, 0.505f);
	write_airfoil(folder + "Airfoils/t0.afl", 1, 0, 0.5f);
	write_airfoil(folder + "Airfoils/t1.afl", 1, 1, 0.52f);
	write_with("wing.acf", [](veh_struct& v) {
		v.part_eq[9] = 1;
		v.els[9] = 2;
		v.Croot[9] = 5.0f;
		v.Ctip[9] = 4.0f;
		v.semilen_SEG[9] = 10.0f;
		strcpy(v.Rafl0[9], "r0.afl");
		strcpy(v.Rafl1[9], "r1.afl");
		strcpy(v.Tafl0[9], "t0.afl");
		strcpy(v.Tafl1[9], "t1.afl");
		strcpy(v.Rafl0[10], "no such airfoil.afl");  // absent part: never loaded
	});
	static std::string cockpit_path;
	acf_build_cockpit = [](string path) {
		cockpit_path = path;
		return 7;
	};
	aim(2, "wing.acf");
	ASSERT_EQ(IO_acf(0, 2, 0), 1);
	EXPECT_EQ(veh[2].afl[9].re_num[0][0], 0.0f);
	EXPECT_EQ(veh[2].afl[9].re_num[0][1], 99.9f);
	EXPECT_EQ(veh[2].afl[9].re_num[1][0], 0.5f);
	EXPECT_EQ(veh[2].afl[9].re_num[1][1], 0.52f);
	EXPECT_EQ(veh[2].cockpit_M, 7);
	EXPECT_EQ(cockpit_path, acf("wing_cockpit.obj"));
	EXPECT_FLOAT_EQ(veh[2].element_len[9], 5.0f);

	app_kind = APP_PREPDESK;  // the briefing tool loads no airfoils and no cockpit object
	aim(3, "wing.acf");
	ASSERT_EQ(IO_acf(0, 3, 0), 1);
	EXPECT_EQ(veh[3].afl[9].re_num[1][1], 0.0f);
	EXPECT_EQ(veh[3].cockpit_M, -1);
}
