// Wingshaper without a display: the batch re-save of older airfoil files, airfoil files opened
// by name (damaged ones included), the default airfoil, the preferences record, the start-up
// and the plot's placement rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <memory>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/wingshaper/AFL_MAIN.h"
#include "support/ws_support.h"
#include "tests/support/full_disk.h"

// Drives the airfoil editor without a display, through its menu commands and file functions, and
// checks what they leave in memory, on disk and in the recorded alerts. The fixture tests each get
// their own installation folder and share global state: the settings record, the edited airfoil
// from AFL_foil(), app_kind and ws_alerts. The save tests extend that fixture with a round trip in
// which a saved file must open in both programs and save back to the same bytes. The label and
// plot tests at the end call plain functions and need no installation.
static wingshaper::stg_struct& ws = wingshaper::stg;  // Wingshaper's settings record

class Wingshaper : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_WINGSHAPER;
		g_OGL_inited = 0;
		g_done = 0;
		ws_record_alerts();
		dir = ws_make_install("main");
		// The New command keeps the linear range and the other slots, so the whole record is
		// zeroed before the defaults go in. Without this, values an earlier test left there could
		// carry over.
		std::memset((void*)AFL_foil(), 0, sizeof(airfoil_struct));
		reset_to_default();
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		fs::remove_all(dir);
	}
	// Zeroed before use, so a value found in it after a load was put there by that load.
	static std::unique_ptr<airfoil_struct> fresh()
	{
		auto f = std::make_unique<airfoil_struct>();
		std::memset((void*)f.get(), 0, sizeof(airfoil_struct));
		return f;
	}
	// The version line of a file ("700 version").
	static std::string version_line(const fs::path& p)
	{
		std::string all = ws_read_all(p);
		size_t a = all.find('\n');
		// Takes the text between the first two line ends. For "I\n700 version\n" the ends are at 1
		// and 13, so 13 - 1 - 1 = 11 characters are returned from position 2.
		return all.substr(a + 1, all.find('\n', a + 1) - a - 1);
	}
	// Counts alerts of type 17; the notices these tests expect carry type 16.
	int fatal_alerts() const
	{
		int n = 0;
		for (auto& a : ws_alerts) n += a.type == 17;
		return n;
	}
};

// ---------------------------------------------------------------- batch re-save

TEST_F(Wingshaper, BatchResavesOlderFilesAtAnyDepthAndLeavesCurrentOnesUntouched)
{
	auto src = fresh();
	ws_set_section(src.get());
	// The tables are generated from the section's values, so this has to follow ws_set_section.
	// The later comparisons use src's tables as the reference.
	gen_cl_cd_cm(src.get(), 0, 0);
	fs::create_directories(dir / "Aircraft" / "Glider" / "airfoils" / "tips");
	const fs::path old363 = dir / "Airfoils" / "old 363.afl";
	const fs::path old650 = dir / "Aircraft" / "Glider" / "airfoils" / "tips" / "tip.AFL";
	const fs::path old613 = dir / "Aircraft" / "Glider" / "airfoils" / "root.afl";
	const fs::path current = dir / "Airfoils" / "current.afl";
	ws_write_old(old363, src.get(), 363);
	ws_write_old(old650, src.get(), 650);
	ws_write_old(old613, src.get(), 613);
	// A first argument of 1 writes and 0 reads; both give back the version number, 700 for the
	// current format.
	ASSERT_EQ(IO_afl(1, src.get(), 0, 0, current.string()), 700);
	const std::string current_bytes = ws_read_all(current);
	// Equal bytes alone would not show that the batch left the file alone, since rewriting a
	// current file could produce the same text. The modification time covers that case.
	const auto current_time = fs::last_write_time(current);

	// The editor holds unsaved work of its own; the batch must give it back.
	AFL_foil()->clB[0][0] = 0.42f;
	gen_cl_cd_cm(AFL_foil(), 0, 0);
	ws.airfoil_mod = 1;
	std::snprintf(ws.C_file, 500, "Mine.afl");
	std::snprintf(ws.C_path, 500, "%s", (dir / "Mine.afl").c_str());
	// A copy of the whole record, tables and other slots included, because the memcmp after the
	// batch compares every byte and not just the value edited here.
	auto mine = std::make_unique<airfoil_struct>(*AFL_foil());

	APPLICATION_handlemenu(AFL_MENU_BATCH);

	ASSERT_FALSE(ws_alerts.empty());
	// Searching backwards from position 0 can only match at the start, so a result of 0 means the
	// line begins with this text.
	EXPECT_EQ(ws_alerts[0].lines[0].rfind("OK I shall now re-save every PREVIOUS-VERSION", 0), 0u);
	EXPECT_EQ(ws_alerts[0].type, 16);
	EXPECT_EQ(ws_alerts.size(), 1u);

	// Saved files get a lower-case extension: the re-saved file takes the place of the old one.
	EXPECT_FALSE(fs::exists(old650));
	// tip.AFL and tip.afl are two names only on a case-sensitive file system, which this check and
	// the twin files in the next test depend on.
	const fs::path new650 = dir / "Aircraft" / "Glider" / "airfoils" / "tips" / "tip.afl";
	for (const fs::path& p : {old363, new650, old613}) {
		SCOPED_TRACE(p.filename().string());
		EXPECT_EQ(version_line(p), "700 version");
		auto back = fresh();
		EXPECT_EQ(IO_afl(0, back.get(), 0, 0, p.string()), 700);
		EXPECT_FLOAT_EQ(back->clB[0][0], 0.3f);
		EXPECT_FLOAT_EQ(back->Bwidth, 0.4f);
		EXPECT_FLOAT_EQ(back->almax[0][0], 16.0f);
		EXPECT_FLOAT_EQ(back->Llinrange, 10.0f);
		// The written tables are the ones generated from the file's values.
		EXPECT_NEAR(back->cl[0][0][360], 0.3f, 1e-5f);
		// Entries step by 0.1 degree from 160 (-20 degrees) to 560 (+20) and by 1 degree outside
		// them. Entry 720 is thus 180 degrees and entry 600 is 20 + 40 = 60 degrees, both beyond
		// the fine middle part. The tolerance allows for values that have passed through text.
		EXPECT_NEAR(back->cd[0][0][720], src->cd[0][0][720], 2e-5f);
		EXPECT_NEAR(back->cl[0][0][600], src->cl[0][0][600], 2e-5f);
	}
	auto b363 = fresh();
	IO_afl(0, b363.get(), 0, 0, old363.string());
	EXPECT_FLOAT_EQ(b363->mach_div[0], 0.75f);  // the oldest files carry none
	// The 613 file gives 0.7 where the 363 file gives 0.75, so the fill-in value must not replace
	// what a later format supplies.
	auto b613 = fresh();
	IO_afl(0, b613.get(), 0, 0, old613.string());
	EXPECT_FLOAT_EQ(b613->mach_div[0], 0.7f);

	EXPECT_EQ(ws_read_all(current), current_bytes);
	EXPECT_EQ(fs::last_write_time(current), current_time);

	EXPECT_EQ(0, std::memcmp(AFL_foil(), mine.get(), sizeof(airfoil_struct)));
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_STREQ(ws.C_file, "Mine.afl");
	EXPECT_EQ(std::string(ws.C_path), (dir / "Mine.afl").string());
}

TEST_F(Wingshaper, BatchSkipsDamagedAndForeignFilesWithANoticeAndGoesOn)
{
	auto src = fresh();
	ws_set_section(src.get());
	gen_cl_cd_cm(src.get(), 0, 0);
	const fs::path broken = dir / "Airfoils" / "a broken.afl";
	const fs::path foreign = dir / "Airfoils" / "b foreign.afl";
	const fs::path old = dir / "Airfoils" / "c old.afl";
	// Has an old version and the right device code, so it is taken for an airfoil to update and
	// fails only when its numbers run out. The temporary stream closes at the end of the
	// statement, so the bytes are on disk before the batch looks.
	std::ofstream(broken, std::ios::binary) << "I\n650 version\n1234 device type code\n0.1 0.2\n";
	std::ofstream(foreign, std::ios::binary) << "not an airfoil\n";
	// An old header under the wrong extension. Were the batch to go by content, this file would
	// fail to read and add a third alert to the two expected below.
	std::ofstream(dir / "Airfoils" / "notes.txt") << "I\n363 version\n";
	ws_write_old(old, src.get(), 641);
	const std::string broken_bytes = ws_read_all(broken);
	// Two files whose names differ only in the case of the extension: saving the old one would
	// overwrite the other, so it is left as it is.
	const fs::path twin_old = dir / "Airfoils" / "d twin.AFL", twin = dir / "Airfoils" / "d twin.afl";
	ws_write_old(twin_old, src.get(), 363);
	ASSERT_EQ(IO_afl(1, src.get(), 0, 0, twin.string()), 700);
	const std::string twin_old_bytes = ws_read_all(twin_old), twin_bytes = ws_read_all(twin);

	batch_update();

	EXPECT_EQ(fatal_alerts(), 0);
	// The foreign file, the text file and the twin pair are passed over without a word; of the
	// skipped files only the one that breaks off while being read earns a notice.
	ASSERT_EQ(ws_alerts.size(), 2u);  // the batch's own notice, then the damaged file
	EXPECT_EQ(ws_alerts[1].lines[0], "File-scanning error!");
	EXPECT_EQ(ws_alerts[1].type, 16);
	EXPECT_EQ(ws_read_all(broken), broken_bytes);
	EXPECT_EQ(ws_read_all(foreign), "not an airfoil\n");
	EXPECT_EQ(version_line(old), "700 version");
	EXPECT_EQ(ws_read_all(twin_old), twin_old_bytes);
	EXPECT_EQ(ws_read_all(twin), twin_bytes);
}

TEST_F(Wingshaper, TheSimulatorReadsWhatWingshaperWrites)
{
	ws_set_section(AFL_foil());
	gen_cl_cd_cm(AFL_foil(), 0, 0);
	fs::create_directories(dir / "Aircraft" / "Glider" / "airfoils");
	// The stored path separates folders with colons, while the check after the save looks for the
	// file under the ordinary folders of dir, so the save has to translate the path.
	std::snprintf(ws.C_path, 500, "%s", (app_path + "Aircraft:Glider:airfoils:wing.afl").c_str());
	APPLICATION_handlemenu(AFL_MENU_SAVE);
	EXPECT_EQ(ws.airfoil_mod, 0);
	ASSERT_TRUE(fs::exists(dir / "Aircraft" / "Glider" / "airfoils" / "wing.afl"));

	// From here the code runs as the simulator. Nothing switches it back in this test; SetUp sets
	// app_kind again for the next one.
	app_kind = APP_VOLARIN;
	auto part = fresh();
	// The loader gets a bare file name and the aircraft's own path, so it must find the airfoils
	// folder beside the .acf. The data goes into slot 1, which is why part is read at [1] and
	// compared with the editor's [0].
	AFL_load_slot(part.get(), "wing.afl", app_path + "Aircraft:Glider:Glider.acf", "Glider.acf",
	              "Wing 1", 1, 0, 1);
	EXPECT_TRUE(ws_alerts.empty());
	EXPECT_FLOAT_EQ(part->clB[1][0], 0.3f);
	EXPECT_FLOAT_EQ(part->t_rat[1], 0.15f);
	for (int k : {0, 160, 360, 500, 720}) {
		EXPECT_NEAR(part->cl[1][0][k], AFL_foil()->cl[0][0][k], 1e-5f) << k;
		EXPECT_NEAR(part->cd[1][0][k], AFL_foil()->cd[0][0][k], 1e-5f) << k;
		EXPECT_NEAR(part->cm[1][0][k], AFL_foil()->cm[0][0][k], 1e-5f) << k;
	}
}

// ---------------------------------------------------------------- opening files

TEST_F(Wingshaper, OpeningAFileNamesItAndClearsTheChangeFlag)
{
	auto src = fresh();
	ws_set_section(src.get());
	gen_cl_cd_cm(src.get(), 0, 0);
	const fs::path p = dir / "Airfoils" / "laminar.afl";
	ASSERT_EQ(IO_afl(1, src.get(), 0, 0, p.string()), 700);
	// Set beforehand so that the zero checked below can only come from the opening.
	ws.airfoil_mod = 1;
	EXPECT_EQ(AFL_open_path("laminar.afl", p.string()), 1);
	EXPECT_STREQ(ws.C_file, "laminar.afl");
	EXPECT_EQ(std::string(ws.C_path), p.string());
	EXPECT_EQ(ws.airfoil_mod, 0);
	EXPECT_FLOAT_EQ(AFL_foil()->Bdepth, 0.002f);
	EXPECT_TRUE(ws_alerts.empty());
}

TEST_F(Wingshaper, AMalformedOrMissingFileIsANoticeAndTheEditorKeepsItsAirfoil)
{
	auto src = fresh();
	ws_set_section(src.get());
	gen_cl_cd_cm(src.get(), 0, 0);
	const fs::path good = dir / "good.afl";
	ASSERT_EQ(IO_afl(1, src.get(), 0, 0, good.string()), 700);
	std::string text = ws_read_all(good);
	// The file with the first number of its parameter line (the Reynolds number) made word.
	auto reynolds = [&](const std::string& word) {
		std::string t = text;
		size_t at = 0;
		// Passing three line ends skips the "I" line, the version and the device code, which
		// leaves at on the first character of the parameter row. The text up to the next blank is
		// then replaced.
		for (int line = 0; line < 3; line++) at = t.find('\n', at) + 1;
		return t.replace(at, t.find(' ', at) - at, word);
	};

	// The expected alert depends on how far the reading gets. No file or an unaccepted version
	// cannot be opened, a wrong device code is not a valid airfoil, and numbers that stop short or
	// do not parse are a scanning error. The value 1e39 is beyond the largest float, about 3.4e38,
	// and has to be reported just like a written nan.
	struct {
		const char* name;
		std::string bytes;  // empty: no file
		const char* alert;
	} cases[] = {
	    {"truncated.afl", text.substr(0, text.size() / 2), "File-scanning error!"},
	    {"params cut.afl", text.substr(0, text.find("alpha") - 40), "File-scanning error!"},
	    {"marker.afl", "I\n700 version\n4321 device type code\n",
	     "This does not appear to be a valid Airfoil for Wingshaper!"},
	    {"words.afl", "I\n700 version\n1234 device type code\n1 2 three\n", "File-scanning error!"},
	    {"header only.afl", "I\n700 version\n", "File-scanning error!"},
	    {"version 500.afl", "I\n500 version\n1234 device type code\n", "I could not open this airfoil!"},
	    {"empty.afl", "\n", "I could not open this airfoil!"},
	    {"missing.afl", "", "I could not open this airfoil!"},
	    {"nan reynolds.afl", reynolds("nan"), "I have found a NAN value for this aifoil:"},
	    {"huge reynolds.afl", reynolds("1e39"), "I have found a NAN value for this aifoil:"},
	};
	ws.airfoil_mod = 1;
	std::snprintf(ws.C_file, 500, "Mine.afl");
	std::snprintf(ws.C_path, 500, "%s", (dir / "Mine.afl").c_str());
	auto before = std::make_unique<airfoil_struct>(*AFL_foil());
	for (auto& c : cases) {
		SCOPED_TRACE(c.name);
		ws_alerts.clear();
		const fs::path p = dir / c.name;
		// An empty string stands for no file at all, so the empty.afl case holds a single line end
		// to get a file made.
		if (!c.bytes.empty()) std::ofstream(p, std::ios::binary) << c.bytes;
		EXPECT_EQ(AFL_open_path(c.name, p.string()), 0);
		ASSERT_EQ(ws_alerts.size(), 1u);
		EXPECT_EQ(ws_alerts[0].lines[0], c.alert);
		EXPECT_EQ(ws_alerts[0].type, 16);
		// A file can fail after many of its numbers have been read, so this compares the whole
		// record: no part of a failed reading may reach the edited airfoil.
		EXPECT_EQ(0, std::memcmp(AFL_foil(), before.get(), sizeof(airfoil_struct)));
		EXPECT_STREQ(ws.C_file, "Mine.afl");
		EXPECT_EQ(ws.airfoil_mod, 1);
	}
}

// ---------------------------------------------------------------- default airfoil, menus

TEST_F(Wingshaper, NewAirfoilTakesTheDefaultsButKeepsTheLinearRange)
{
	ws_set_section(AFL_foil());
	AFL_foil()->Llinrange = 7.0f;
	AFL_foil()->clB[1][1] = 0.9f;  // other slots are never touched
	ws.airfoil_mod = 0;
	APPLICATION_handlemenu(AFL_MENU_NEW);
	const airfoil_struct* f = AFL_foil();
	EXPECT_FLOAT_EQ(f->Llinrange, 7.0f);
	EXPECT_FLOAT_EQ(f->clB[0][0], 0.25f);
	EXPECT_FLOAT_EQ(f->Dal10, 0.0114f);
	EXPECT_FLOAT_EQ(f->cmal3, 16.0f);
	EXPECT_FLOAT_EQ(f->clB[1][1], 0.9f);
	EXPECT_NEAR(f->cl[0][0][360], 0.25f, 1e-6f);  // tables regenerated
	// Entry 410 is 50 steps of 0.1 degree above zero, or 5 degrees, which lies inside the linear
	// range of 7 kept from before. Lift there is 0.25 + 0.102 * 5 = 0.76, so this checks the
	// default slope as well as the value at zero.
	EXPECT_NEAR(f->cl[0][0][360 + 50], 0.25f + 0.102f * 5.0f, 1e-5f);
	EXPECT_STREQ(ws.C_file, "Untitled.afl");
	EXPECT_STREQ(ws.C_path, "");
	EXPECT_EQ(ws.airfoil_mod, 0);
}

TEST_F(Wingshaper, FullRangeTogglesThePlotOnlyAndQuitWithoutChangesEndsAtOnce)
{
	// Set so that the check after both toggles shows that changing the plot's range does not touch
	// the change flag.
	ws.airfoil_mod = 1;
	APPLICATION_handlemenu(AFL_MENU_FULL_RANGE);
	EXPECT_EQ(ws.full_range, 1);
	EXPECT_EQ(APPLICATION_menu_check(AFL_MENU_FULL_RANGE), 1);
	APPLICATION_handlemenu(AFL_MENU_FULL_RANGE);
	EXPECT_EQ(ws.full_range, 0);
	EXPECT_EQ(ws.airfoil_mod, 1);
	// A command that carries no check mark answers -1, as distinct from the 1 that Full Range
	// gives while it is on.
	EXPECT_EQ(APPLICATION_menu_check(AFL_MENU_SAVE), -1);

	ws.airfoil_mod = 0;
	APPLICATION_handlemenu(AFL_MENU_QUIT);
	EXPECT_EQ(g_done, 1);
	g_done = 0;
}

// ---------------------------------------------------------------- preferences, start-up

TEST_F(Wingshaper, PreferencesHoldTheWholeSettingsRecordInItsStoredLayout)
{
	ws.full_range = 1;
	ws.airfoil_mod = 1;
	std::snprintf(ws.C_file, 500, "wing.afl");
	std::snprintf(ws.C_path, 500, "%s", "x:Airfoils:wing.afl");
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);

	const std::string bytes = ws_read_all(dir / "Resources" / "Preferences" / "Corvane 7 Wingshaper.prf");
	// The file is a five-byte head, the letter and a four-byte length, followed by the record: the
	// two flags at bytes 5 and 9, the file name at 13 and the path at 513. Changing the order or
	// size of these fields makes stored preferences unreadable.
	ASSERT_EQ(bytes.size(), 5u + AFL_PRF_BYTES);
	EXPECT_EQ(bytes[0], 'i');
	// The length is stored low byte first: 0xf8 is 248 and 0x02 counts 2 * 256 = 512, which add up
	// to 760.
	EXPECT_EQ(bytes.substr(1, 4), std::string("\xf8\x02\x00\x00", 4));  // 760
	EXPECT_EQ(bytes.substr(5, 8), std::string("\x01\0\0\0\x01\0\0\0", 8));
	// The explicit length of 9 brings the terminating zero into the comparison; without it the
	// string would end at the zero and leave it unchecked.
	EXPECT_EQ(bytes.substr(13, 9), std::string("wing.afl\0", 9));
	EXPECT_EQ(bytes.substr(513, 19), std::string("x:Airfoils:wing.afl"));

	// The record is emptied so that the values checked below can only have come from the file.
	ws.full_range = 0;
	ws.airfoil_mod = 0;
	ws.C_file[0] = ws.C_path[0] = 0;
	ASSERT_EQ(handle_prefs(1, IO_READ, gen_path), 1);
	EXPECT_EQ(ws.full_range, 1);
	EXPECT_EQ(ws.airfoil_mod, 1);
	EXPECT_STREQ(ws.C_file, "wing.afl");
	EXPECT_STREQ(ws.C_path, "x:Airfoils:wing.afl");
}

// Preferences written at the quit read back at the next start as they were and the next quit
// writes the same bytes: both flags either way, names with blanks and in any case, the
// longest name and path.
TEST_F(Wingshaper, PreferencesReadBackAndWriteTheSameBytes)
{
	const fs::path p = dir / "Resources" / "Preferences" / "Corvane 7 Wingshaper.prf";
	// 2 + 493 + 4 = 499 characters, the most a 500-byte field holds with its terminating zero. The
	// file name drops the "x:" and has 497.
	const std::string longest = "x:" + std::string(493, 'W') + ".AFL";  // 499
	struct Case {
		const char* what;
		int full_range, modified;
		std::string file, path;
	} cases[] = {
	    {"off, empty", 0, 0, "", ""},
	    {"on, blanks and capitals", 1, 1, " My Wing .AFL", "x:Air Foils: My Wing .AFL"},
	    {"longest", 1, 0, longest.substr(2), longest},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::memset((void*)&ws, 0, sizeof ws);
		ws.full_range = c.full_range;
		ws.airfoil_mod = c.modified;
		std::snprintf(ws.C_file, 500, "%s", c.file.c_str());
		std::snprintf(ws.C_path, 500, "%s", c.path.c_str());
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		const std::string first = ws_read_all(p);
		// Fills flags and texts with nonzero bytes, so a field the reading misses shows up. Since
		// the second file must equal the first in every byte, whatever follows each text's
		// terminating zero must not leak into it either.
		std::memset((void*)&ws, 0x01, sizeof ws);  // what the next start must not keep
		ASSERT_EQ(handle_prefs(1, IO_READ, gen_path), 1);
		EXPECT_EQ(ws.full_range, c.full_range);
		EXPECT_EQ(ws.airfoil_mod, c.modified);
		EXPECT_EQ(std::string(ws.C_file), c.file);
		EXPECT_EQ(std::string(ws.C_path), c.path);
		ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
		EXPECT_TRUE(ws_read_all(p) == first) << "the second file differs from the first";
	}
}

TEST_F(Wingshaper, ShortOrOddPreferencesChangeNothingOrAreHeldInRange)
{
	const fs::path p = dir / "Resources" / "Preferences" / "Corvane 7 Wingshaper.prf";
	std::snprintf(ws.C_file, 500, "keep.afl");
	ws.full_range = 1;
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
	std::string bytes = ws_read_all(p);

	// The name takes bytes 13 to 512, so 600 bytes hold both flags, the whole name and the first
	// 87 bytes of the path. Even the complete fields must not be taken from a short file: the flag
	// stays 0 and the name stays other.afl.
	std::ofstream(p, std::ios::binary) << bytes.substr(0, 600);  // cut inside C_file
	ws.full_range = 0;
	std::snprintf(ws.C_file, 500, "other.afl");
	handle_prefs(1, IO_READ, gen_path);
	EXPECT_EQ(ws.full_range, 0);
	EXPECT_STREQ(ws.C_file, "other.afl");

	// Flags out of range, texts without their terminating zero.
	std::string odd = bytes;
	// Bytes 5 and 9 are the low bytes of the two flags, so they now read as 7 and as a value with
	// 0xff in it. Both must come back as 1.
	odd[5] = 7;
	odd[9] = (char)0xff;
	for (size_t i = 13; i < 13 + 500; i++) odd[i] = 'A';
	std::ofstream(p, std::ios::binary) << odd;
	ASSERT_EQ(handle_prefs(1, IO_READ, gen_path), 1);
	EXPECT_EQ(ws.full_range, 1);
	EXPECT_EQ(ws.airfoil_mod, 1);
	// All 500 bytes of the name were 'A'. The reading has to end the text itself in the last byte,
	// which leaves 499 characters.
	EXPECT_EQ(std::strlen(ws.C_file), 499u);
}

TEST_F(Wingshaper, APreferencesWriteThatRunsOutOfRoomIsAFailureWithANoticeAndKeepsTheFile)
{
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
	const fs::path file = dir / "Resources" / "Preferences" / "Corvane 7 Wingshaper.prf";
	const std::string kept = ws_read_all(file);
	// Changes what would be written, so that a file replaced in spite of the failure would differ
	// from the kept bytes.
	ws.full_range = !ws.full_range;
	EXPECT_EQ(vl_test::with_disk_full_at(16, [] { return handle_prefs(1, IO_WRITE, gen_path); }), 0);
	ASSERT_EQ(ws_alerts.size(), 1u);
	EXPECT_EQ(ws_alerts[0].lines[0], "I could not save this file:");
	EXPECT_EQ(ws_alerts[0].lines[1], file.string());
	EXPECT_EQ(ws_alerts[0].type, 16);
	EXPECT_EQ(fatal_alerts(), 0);
	EXPECT_TRUE(ws_read_all(file) == kept);
}

TEST_F(Wingshaper, StartUpOpensTheLastAirfoilOrStartsUntitledWhenItIsGone)
{
	auto src = fresh();
	ws_set_section(src.get());
	gen_cl_cd_cm(src.get(), 0, 0);
	const fs::path p = dir / "Airfoils" / "last.afl";
	ASSERT_EQ(IO_afl(1, src.get(), 0, 0, p.string()), 700);

	ws.airfoil_mod = 1;
	std::snprintf(ws.C_file, 500, "last.afl");
	std::snprintf(ws.C_path, 500, "%s", (app_path + "Airfoils:last.afl").c_str());
	ASSERT_EQ(handle_prefs(1, IO_WRITE, gen_path), 1);
	// With the path cleared in memory, the start-up can find last.afl only through the preferences
	// just written.
	std::memset(ws.C_path, 0, 500);
	AFL_start_editing();
	EXPECT_STREQ(ws.C_file, "last.afl");
	EXPECT_EQ(ws.airfoil_mod, 1);  // the flag of the last run is kept
	EXPECT_FLOAT_EQ(AFL_foil()->clB[0][0], 0.3f);

	// The preferences on disk still name this file, so the second start looks for an airfoil that
	// no longer exists.
	fs::remove(p);
	AFL_start_editing();
	EXPECT_STREQ(ws.C_file, "Untitled.afl");
	EXPECT_STREQ(ws.C_path, "");
	EXPECT_EQ(ws.airfoil_mod, 0);
	EXPECT_FLOAT_EQ(AFL_foil()->clB[0][0], 0.25f);
	EXPECT_TRUE(ws_alerts.empty());  // a missing last airfoil is silent
}

// ---------------------------------------------------------------- saves that open again

// The shipped airfoils, made by the tool that makes the installation's, in the test's own folder.
static std::vector<fs::path> ws_shipped_airfoils(const fs::path& folder)
{
	fs::create_directories(folder);
	// Both paths are quoted because either may contain blanks. The result is checked with EXPECT
	// since ASSERT cannot be used in a function that returns a value; if the tool fails, the
	// caller's check on the number of files stops the test.
	const std::string make = std::string("\"") + VL_MAKE_AIRFOILS + "\" \"" + folder.string() + "\"";
	EXPECT_EQ(std::system(make.c_str()), 0);
	std::vector<fs::path> files;
	for (const auto& e : fs::directory_iterator(folder))
		if (e.path().extension() == ".afl") files.push_back(e.path());
	// Directory iteration has no fixed order; sorting makes each run visit the airfoils in the
	// same sequence.
	std::sort(files.begin(), files.end());
	return files;
}

// A field of the screen as the user steps it: held within the field's limits, then within the
// screen's own bounds, and the tables regenerated, as a click on one of its digits does.
struct ws_field {
	const char* label;
	float* (*value)(airfoil_struct*);
	float min, max;
};
// The refused-save test finds its fields here by exact label, and a step whose label matches
// nothing is skipped silently, so a label changed here must be changed there too.
static const ws_field ws_fields[] = {
    {"Reynolds number", [](airfoil_struct* f) { return &f->re_num[0][0]; }, 0.0f, 99.9f},
    {"thickness", [](airfoil_struct* f) { return &f->t_rat[0]; }, 0.0f, 9.999f},
    {"critical Mach", [](airfoil_struct* f) { return &f->mach_div[0]; }, 0.0f, 9.999f},
    {"Cl at zero", [](airfoil_struct* f) { return &f->clB[0][0]; }, -9.9999f, 9.9999f},
    {"Cl per deg", [](airfoil_struct* f) { return &f->clM[0][0]; }, 0.0f, 9.9999f},
    {"linear range", [](airfoil_struct* f) { return &f->Llinrange; }, 0.0f, 99.999f},
    {"curvature", [](airfoil_struct* f) { return &f->Lpow; }, 0.0f, 9.9999f},
    {"max Cl", [](airfoil_struct* f) { return &f->Lstall; }, 0.0f, 9.9999f},
    {"stall drop", [](airfoil_struct* f) { return &f->Ldrop1; }, 0.0f, 9.9999f},
    {"drop curve", [](airfoil_struct* f) { return &f->Lpowstl; }, 0.0f, 9.9999f},
    {"deep drop", [](airfoil_struct* f) { return &f->Ldrop2; }, 0.0f, 9.9999f},
    {"min Cd", [](airfoil_struct* f) { return &f->Dmin; }, 0.0f, 9.9999f},
    {"Cl at min Cd", [](airfoil_struct* f) { return &f->DminCL; }, -9.9999f, 9.9999f},
    {"Cd at 10 deg", [](airfoil_struct* f) { return &f->Dal10; }, 0.0f, 9.9999f},
    {"drag curve", [](airfoil_struct* f) { return &f->Dpow; }, 0.0f, 9.9999f},
    {"bucket Cl", [](airfoil_struct* f) { return &f->Bloc; }, -9.9999f, 9.9999f},
    {"bucket width", [](airfoil_struct* f) { return &f->Bwidth; }, 0.0f, 9.9999f},
    {"bucket depth", [](airfoil_struct* f) { return &f->Bdepth; }, 0.0f, 9.9999f},
    {"bucket curve", [](airfoil_struct* f) { return &f->Bpower; }, 0.0f, 9.9999f},
    {"break 1 deg", [](airfoil_struct* f) { return &f->cmal2; }, -99.999f, 99.999f},
    {"break 2 deg", [](airfoil_struct* f) { return &f->cmal3; }, -99.999f, 99.999f},
    {"Cm at -20", [](airfoil_struct* f) { return &f->cm1; }, -9.9999f, 9.9999f},
    {"Cm break 1", [](airfoil_struct* f) { return &f->cm2; }, -9.9999f, 9.9999f},
    {"Cm break 2", [](airfoil_struct* f) { return &f->cm3; }, -9.9999f, 9.9999f},
    {"Cm at +20", [](airfoil_struct* f) { return &f->cm4; }, -9.9999f, 9.9999f},
    {"negative stall", [](airfoil_struct* f) { return &f->almin[0][0]; }, -19.999f, -10.001f},
    {"positive stall", [](airfoil_struct* f) { return &f->almax[0][0]; }, 10.001f, 19.999f},
};

static void ws_step(airfoil_struct* f, const ws_field& field, float v)
{
	*field.value(f) = std::fmin(std::fmax(v, field.min), field.max);
	// Holding one field can move others: a linear range of 19 pushes both stall angles out to 20
	// degrees. The tables therefore come last, once all the values are final.
	AFL_hold_limits(f);
	gen_cl_cd_cm(f, 0, 0);
	ws.airfoil_mod = 1;
}

static const char* const ws_refused = "I have not saved this airfoil: it would not open again!";

class WingshaperSave : public Wingshaper {
protected:
	// Saves the edited airfoil over the file at p, which holds kept. Either the save is refused
	// with one notice and the file stays byte for byte, or the file opens again in Wingshaper and
	// in the aircraft loader with no notice, and saving what was read gives the same bytes.
	// Returns the notice's text when refused, else empty.
	std::string save_and_reopen(const fs::path& p, const std::string& kept)
	{
		std::snprintf(ws.C_file, 500, "%s", p.filename().c_str());
		std::snprintf(ws.C_path, 500, "%s", p.c_str());
		ws_alerts.clear();
		APPLICATION_handlemenu(AFL_MENU_SAVE);
		// Both conditions are needed to call it a refusal, since saving an unchanged airfoil also
		// leaves the same bytes but raises no alert. A caller that passes an empty kept rules this
		// branch out, so for it any notice is a failure.
		if (ws_read_all(p) == kept && !ws_alerts.empty()) {
			EXPECT_EQ(ws_alerts.size(), 1u);
			EXPECT_EQ(ws_alerts[0].lines[0], ws_refused);
			EXPECT_EQ(ws_alerts[0].type, 16);
			EXPECT_EQ(ws.airfoil_mod, 1);
			return ws_alerts[0].lines[1] + "|" + ws_alerts[0].lines[2] + "|" + ws_alerts[0].lines[3];
		}
		// The message is built only when the check fails, so the first alert is read only when
		// there is one.
		EXPECT_TRUE(ws_alerts.empty()) << ws_alerts[0].lines[0] << " " << ws_alerts[0].lines[1];
		EXPECT_EQ(ws.airfoil_mod, 0);
		const std::string first = ws_read_all(p);

		// The simulator's loader, as it reads the airfoil for an aircraft.
		app_kind = APP_VOLARIN;
		auto part = fresh();
		// With an empty aircraft path the loader is to find the file through afl_path, so that
		// points at the file's own folder for this one call. It and app_kind are put back before
		// Wingshaper opens the file again.
		const std::string saved_afl_path = afl_path;
		afl_path = p.parent_path().string() + "/";
		EXPECT_EQ(AFL_load_slot(part.get(), p.filename().string(), "", "", "Wing 1", 0, 0, 1), 1);
		afl_path = saved_afl_path;
		app_kind = APP_WINGSHAPER;
		EXPECT_TRUE(ws_alerts.empty()) << ws_alerts[0].lines[0];

		// Wingshaper opens it and saves it again.
		ws_alerts.clear();
		EXPECT_EQ(AFL_open_path(p.filename().string(), p.string()), 1);
		APPLICATION_handlemenu(AFL_MENU_SAVE);
		EXPECT_TRUE(ws_alerts.empty()) << ws_alerts[0].lines[0];
		EXPECT_TRUE(ws_read_all(p) == first);
		return "";
	}
};

// Each saves what the fields allow but the readers refuse: the save names the field to change.
TEST_F(WingshaperSave, ATableTheReadersWouldRefuseIsNotSavedAndTheFileOnDiskStays)
{
	// Steps run in order, each followed by the limits and new tables. In the last case lift at 10
	// degrees is 0 + 0.1 * 10 = 1.0, exactly the lift given for minimum drag, so the lowest drag
	// falls at 10 degrees. In the bucket case a depth of 0.05 is set against a minimum drag of
	// only 0.006.
	struct {
		const char* what;
		std::vector<std::pair<const char*, float>> steps;
		const char* field;  // named in the notice
	} cases[] = {
	    {"lift slope stepped to zero", {{"Cl per deg", 0.0f}}, "Cl per deg"},
	    {"bucket deeper than the minimum drag",
	     {{"min Cd", 0.006f}, {"bucket width", 0.3f}, {"bucket depth", 0.05f}}, "bucket depth"},
	    {"drag at 10 degrees far below the minimum", {{"min Cd", 0.5f}, {"Cd at 10 deg", 0.0f}}, "Cd at 10 deg"},
	    {"linear range that leaves no stall", {{"linear range", 19.0f}}, "linear range"},
	    {"lowest drag at 10 degrees", {{"Cl at zero", 0.0f}, {"Cl per deg", 0.1f}, {"Cl at min Cd", 1.0f}},
	     "Cl at min Cd"},
	};
	const fs::path p = dir / "Airfoils" / "mine.afl";
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		reset_to_default();
		ASSERT_EQ(IO_afl(1, AFL_foil(), 0, 0, p.string()), 700);
		const std::string kept = ws_read_all(p);
		ASSERT_TRUE(AFL_open_path("mine.afl", p.string()));
		for (const auto& [label, v] : c.steps)
			for (const auto& f : ws_fields)
				if (std::string(f.label) == label) ws_step(AFL_foil(), f, v);
		const std::string told = save_and_reopen(p, kept);
		ASSERT_FALSE(told.empty()) << "saved";
		EXPECT_NE(told.find(c.field), std::string::npos) << told;
		EXPECT_NE(told.find("mine.afl"), std::string::npos) << told;
		EXPECT_TRUE(ws_read_all(p) == kept);

	}
}

// Every shipped airfoil and the default one, with every field at the ends of its range and at
// zero: a save either opens again everywhere as saved, or is refused with one notice.
TEST_F(WingshaperSave, EveryFieldAtItsRangeEndsAndZeroSavesWhatOpensAgainOrIsRefused)
{
	std::vector<fs::path> bases = ws_shipped_airfoils(dir / "shipped");
	ASSERT_GE(bases.size(), 4u);
	reset_to_default();
	// Written after the folder was listed, so the default airfoil is not yet among the bases and
	// is added by hand.
	ASSERT_EQ(IO_afl(1, AFL_foil(), 0, 0, (dir / "shipped" / "default.afl").string()), 700);
	bases.push_back(dir / "shipped" / "default.afl");

	const fs::path p = dir / "Airfoils" / "edited.afl";
	int saved = 0, refused = 0;
	for (const auto& base : bases) {
		SCOPED_TRACE(base.filename().string());
		// The shipped file itself opens and saves back byte for byte.
		fs::copy_file(base, p, fs::copy_options::overwrite_existing);
		ws_alerts.clear();
		ASSERT_EQ(AFL_open_path(p.filename().string(), p.string()), 1);
		// The empty kept text matches no airfoil file, so a refusal is not accepted here: a
		// shipped airfoil has to save.
		ASSERT_TRUE(save_and_reopen(p, "").empty());
		EXPECT_TRUE(ws_read_all(p) == ws_read_all(base));

		for (const auto& field : ws_fields) {
			std::vector<float> values = {field.min, field.max};
			// Zero is added only when it lies strictly inside the range. Where the range starts at
			// zero it is already the minimum, and the stall angles, such as 10.001 to 19.999,
			// cannot reach it.
			if (field.min < 0.0f && field.max > 0.0f) values.push_back(0.0f);
			for (float v : values) {
				SCOPED_TRACE(std::string(field.label) + " " + std::to_string(v));
				// A save that went through has overwritten p, so each value starts again from the
				// untouched base and edits do not pile up.
				fs::copy_file(base, p, fs::copy_options::overwrite_existing);
				const std::string kept = ws_read_all(p);
				ASSERT_EQ(AFL_open_path(p.filename().string(), p.string()), 1);
				ws_step(AFL_foil(), field, v);
				const std::string told = save_and_reopen(p, kept);
				if (told.empty()) saved++;
				else refused++;
			}
		}
	}
	// If either count stayed at zero, one of the two outcomes would have gone untested while every
	// single check still passed.
	EXPECT_GT(saved, 0);
	EXPECT_GT(refused, 0);  // the lift slope at zero, at least
}

// ---------------------------------------------------------------- field labels

// Five-digit fields stand 75 units apart with their front label centred above them: a label
// that wrapped onto two lines, or had a tail part beside the box, would run into its
// neighbours and the field above.
TEST(WingshaperLabels, EveryFiveDigitFieldLabelFitsOnOneLineAboveItsField)
{
	std::vector<std::string> texts(STL_TEXT_MAX);
	ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Wingshaper.txt",
	                              texts.data()),
	          1);
	for (int n = 3; n <= 26; n++) {
		SCOPED_TRACE(texts[n]);
		std::string left, right, help, l1, l2;
		label0to12h(texts[n], &left, &right, &help);
		EXPECT_FALSE(left.empty());
		EXPECT_EQ(right, "");
		EXPECT_EQ(BTN_label_lines(left, 0, &l1, &l2), 0);
		// With fields 75 units apart, a limit of 70 leaves at least 5 units between neighbouring
		// labels.
		EXPECT_LE(str_dx(l1), 70.0f);
		EXPECT_FALSE(help.empty());
	}
}

// ---------------------------------------------------------------- plot rules

TEST(WingshaperPlot, ReadOutEdgesGiveTheEndAnglesAndEntriesOfEachRange)
{
	// The plot runs from x 370 to 1004, so its middle, 687, is 0 degrees in both ranges. The
	// normal range covers entries 160 to 560 and the full one 0 to 720. The last two cases lie
	// outside the plot and must give the nearest edge's entry and angle.
	struct {
		float x;
		int full;
		int entry;
		float angle;
	} cases[] = {
	    {370.0f, 0, 160, -20.0f},   {1004.0f, 0, 560, 20.0f},   {687.0f, 0, 360, 0.0f},
	    {370.0f, 1, 0, -180.0f},    {1004.0f, 1, 720, 180.0f},  {687.0f, 1, 360, 0.0f},
	    {300.0f, 0, 160, -20.0f},   {1100.0f, 1, 720, 180.0f},
	};
	for (auto& c : cases) {
		SCOPED_TRACE(c.x);
		EXPECT_EQ(AFL_scan_entry(c.x, c.full), c.entry);
		EXPECT_NEAR(AFL_scan_angle(c.x, c.full), c.angle, 1e-3f);
	}
	// Between two entries the one at or left of the line is taken, never rounded up.
	const float x = AFL_entry_x(400, 0) + 0.9f * (AFL_entry_x(401, 0) - AFL_entry_x(400, 0));
	EXPECT_EQ(AFL_scan_entry(x, 0), 400);
}

TEST(WingshaperPlot, FullRangePlacementIsLinearInAngle)
{
	// Entry 160 is -20 degrees, 160 of the 360 degrees from the left: 370 + 634 * 160 / 360 =
	// 651.78. The other edge, +20 degrees, is at 370 + 634 * 200 / 360 = 722.22.
	EXPECT_NEAR(screen_x_n160, 651.78f, 0.01f);
	EXPECT_NEAR(screen_x_p160, 722.22f, 0.01f);
	// The entries sit on both sides of 160 and 560, where the table's step changes between 1 and
	// 0.1 degree. Placement by entry number instead of angle would fail here.
	for (int i : {0, 80, 159, 160, 300, 360, 559, 560, 561, 700, 720}) {
		const float expect = screen_x1 + (ret_alpha(i) + 180.0f) / 360.0f * (screen_x2 - screen_x1);
		EXPECT_NEAR(AFL_entry_x(i, 1), expect, 0.01f) << i;
	}
	EXPECT_FLOAT_EQ(AFL_entry_x(160, 0), screen_x1);
	EXPECT_FLOAT_EQ(AFL_entry_x(560, 0), screen_x2);
	EXPECT_LT(AFL_entry_x(100, 0), screen_x1);  // outside the normal range: left out when drawn
	EXPECT_FLOAT_EQ(AFL_value_y(-1.0f), screen_y1);
	EXPECT_FLOAT_EQ(AFL_value_y(1.0f), screen_y2);
}

TEST(WingshaperPlot, StallAnglesAndDragMinimumsAreHeldWithinTheirBounds)
{
	// A stall angle is kept at least 1 degree beyond the linear range and at most 20 degrees from
	// zero. A range of 12 moves 12.5 out to 13; a range of 25 would ask for 26, but the 20-degree
	// cap wins. The negative side mirrors this.
	struct {
		float linrange, almin, almax, want_min, want_max;
	} cases[] = {
	    {10.0f, -15.0f, 15.0f, -15.0f, 15.0f},  {12.0f, -12.5f, 12.5f, -13.0f, 13.0f},
	    {10.0f, -25.0f, 25.0f, -20.0f, 20.0f},  {25.0f, -15.0f, 15.0f, -20.0f, 20.0f},
	    {0.0f, -0.5f, 0.5f, -1.0f, 1.0f},
	};
	for (auto& c : cases) {
		airfoil_struct* f = new airfoil_struct();
		f->Llinrange = c.linrange;
		f->almin[0][0] = c.almin;
		f->almax[0][0] = c.almax;
		f->Dmin = 0.0f;
		f->Dal10 = 0.0001f;
		AFL_hold_limits(f);
		EXPECT_FLOAT_EQ(f->almin[0][0], c.want_min) << c.linrange;
		EXPECT_FLOAT_EQ(f->almax[0][0], c.want_max) << c.linrange;
		// Both drag values are lifted off their starting points: Dmin from 0 to 0.0001 and Dal10
		// from 0.0001 to 0.0002.
		EXPECT_FLOAT_EQ(f->Dmin, 0.0001f);
		EXPECT_FLOAT_EQ(f->Dal10, 0.0002f);
		delete f;
	}
}
