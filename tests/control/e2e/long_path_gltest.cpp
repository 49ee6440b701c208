// File > Open Aircraft under the whole simulator, with an aircraft whose path does not fit the
// 500 characters of a path field: the open window is driven as a user does (a click on the
// folder in the list, Return on the one entry of each folder below it, Cancel). A folder whose
// path does not fit is not entered, a file whose own path does not fit is not taken; each is
// told with a notice. A file that fits but whose paints, panel pictures, instruments or sounds
// would not is refused with one notice. The flight goes on with the aircraft it had. The simulator runs in a
// copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/control/e2e/support/frame_script.h"
#include "tests/render/start/default_start.h"
#include "tests/support/folder_chain.h"
#include "tests/support/program_screen.h"

namespace fs = std::filesystem;

// No key hook: the test picks its menu items by code.
void APPLICATION_handlekey(int, int) {}

namespace {

struct seen {
	int type;
	std::string first;
};
std::vector<seen> alerts;
void record_alert(int, const string lines[4], int type, const char*, int) { alerts.push_back({type, lines[0]}); }

using namespace frame_script;

void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}

// A click on the listed entry named name: the list shows the entry at its middle (the one the
// window selects on listing) on the row at 180, the others 10 apart.
void click_entry(const std::string& name)
{
	int count = 0, at = -1;
	while (count < 1000 && !g_file[count].empty()) {
		if (g_file[count] == name) at = count;
		count++;
	}
	ASSERT_GE(at, 0) << name << " is not listed";
	ASSERT_LE(std::abs(at - count / 2), 10);
	click(120, 180.0f - 10.0f * (float)(at - count / 2));
}

void run_in_child()
{
	DS_start();
	DS_frames(5, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	const fs::path aircraft_folder = fs::path(app_path) / "Aircraft";
	const std::string flying = veh[0].path;
	std::string source_path = flying;
	set_dir_chars(&source_path);
	const fs::path source = source_path;
	ASSERT_TRUE(fs::exists(source)) << flying;

	// The first lines of the notices each case gives: each a "String too long!" of the open
	// window, or the one notice of an aircraft whose own files' paths would not fit.
	const struct {
		const char* what;
		std::vector<size_t> names;  // empty: made to folder_length
		size_t folder_length;
		const char* notice;         // the one notice, or null for notices of a path too long
	} cases[] = {
	    {"the folder does not fit", {200, 200, 100}, 0, nullptr},
	    {"only the file does not fit", {}, 496, nullptr},
	    {"the file just fits, its paints and panel pictures do not", {}, 490, ACF_ALERT_DERIVED},
	    {"its folder's files do not fit", {}, 440, ACF_ALERT_DERIVED},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(aircraft_folder, c.folder_length, c.names);
		const fs::path deep = chain.back() / "Ulong.acf";
		fs::copy_file(source, deep);
		if (c.notice) {
			ASSERT_LE(deep.string().size(), 499u);
		} else {
			ASSERT_GE(deep.string().size(), 500u);
		}
		const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
		const float vne = veh[0].Vne_kts;
		alerts.clear();
		const std::string first = chain.front().filename().string();
		script = {nullptr, [first] { click_entry(first); }};
		for (size_t k = 0; k <= chain.size(); k++)
			script.push_back([] {
				if (mnw.top_win == 998) key(SYS_VK_RETURN);
			});
		script.push_back([] {
			if (mnw.top_win == 998) click(45, 28);  // Cancel, when the window is still open
		});
		script_frame = 0;
		APPLICATION_handlemenu(300);
		EXPECT_EQ(g_done, 0);
		EXPECT_NE(mnw.top_win, 998);
		EXPECT_EQ(std::string(veh[0].path), flying);
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		EXPECT_EQ(flt[0].dob_lat, lat);
		EXPECT_EQ(flt[0].dob_lon, lon);
		ASSERT_FALSE(alerts.empty()) << "the open window was not driven into the long path";
		if (c.notice) EXPECT_EQ(alerts.size(), 1u) << alerts.back().first;
		for (const seen& a : alerts) {
			EXPECT_EQ(a.type, 16) << a.first;
			EXPECT_EQ(a.first, c.notice ? c.notice : "String too long!");
		}
		fs::remove_all(chain.front());
		DS_frames(3, 0.05f);  // the flight goes on
		EXPECT_EQ(g_done, 0);
	}
	DLG_SetFrameHook(nullptr);
}

// The shipped aircraft, each by its file below the program folder.
const struct shipped {
	const char* name;
	const char* acf;
} SHIPPED[] = {
    {"trainer", "Aircraft/General Aviation/172SP/172SP.acf"},
    {"airliner", "Aircraft/Reviv Azoro/B747-400/B747-400.acf"},
    {"tanker", "Aircraft/Reviv Azoro/KC-10/KC-10.acf"},
    {"carrier", "Aircraft/Reviv Azoro/B-52G/B-52G.acf"},
    {"orbiter", "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf"},
};

// What a load leaves of the aircraft's pictures: its two paints and their night paints as
// loaded, and the forward panel picture (a digest of its buffer).
struct pictures {
	float paint_dx[2], paint_dy[2];
	int night[2];
	uint64_t panel;
};
pictures loaded_pictures()
{
	pictures p{};
	for (int w = 0; w < 2; w++) p.paint_dx[w] = ren.tex_dx_tot[424 + 2 * w], p.paint_dy[w] = ren.tex_dy_tot[424 + 2 * w];
	p.night[0] = veh[0].has_litemap_tex_1;
	p.night[1] = veh[0].has_litemap_tex_2;
	uint64_t h = 1469598103934665603ull;
	for (size_t i = 0; cockpit_array[0] && i < 1024 * 1024 * 4; i++) h = (h ^ cockpit_array[0][i]) * 1099511628211ull;
	p.panel = h;
	return p;
}
// Forgets the pictures of the aircraft before, so that only what the next load finds counts.
void forget_pictures()
{
	for (int t = 424; t < 428; t++) ren.tex_dx_tot[t] = ren.tex_dy_tot[t] = 0.0f;
	if (cockpit_array[0]) std::memset(cockpit_array[0], 0, 1024 * 1024 * 4);
}

// File > Open Aircraft through the open window into the folders of chain (a click on the
// first, Return on the one entry of each below it and on the file), Cancel if it stays open.
void open_through_window(const std::vector<fs::path>& chain)
{
	const std::string first = chain.front().filename().string();
	script = {nullptr, [first] { click_entry(first); }};
	for (size_t k = 0; k <= chain.size(); k++)
		script.push_back([] {
			if (mnw.top_win == 998) key(SYS_VK_RETURN);
		});
	script.push_back([] {
		if (mnw.top_win == 998) click(45, 28);
	});
	script_frame = 0;
	APPLICATION_handlemenu(300);
}

// Places a copy of the folder of acf (all its files) in folders below the aircraft folder whose
// path with its separator is folder_length long; the copied aircraft file's path.
fs::path copy_aircraft(const fs::path& acf, size_t folder_length, const std::vector<size_t>& names,
                       std::vector<fs::path>* chain)
{
	*chain = TEST_folder_chain(fs::path(app_path) / "Aircraft", folder_length, names);
	for (const auto& e : fs::directory_iterator(acf.parent_path()))
		fs::copy(e.path(), chain->back() / e.path().filename(), fs::copy_options::recursive);
	return chain->back() / acf.filename();
}

// Each shipped aircraft at the longest path whose own files' paths all fit opens whole, as at
// a short path: every file it and its folder name is found and no notice is given (a path the
// reader did not count in would be a "String too long!" here). One character more, and it is
// refused with one notice, the aircraft that was flying kept.
void run_shipped_in_child()
{
	DS_start();
	DS_frames(5, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	for (const shipped& s : SHIPPED) {
		SCOPED_TRACE(s.name);
		std::string stored = app_path + s.acf;
		set_dir_chars(&stored);
		const fs::path acf = stored;
		ASSERT_TRUE(fs::exists(acf)) << stored;
		// The derived paths grow with the folder's: the folder's length that makes the longest 499.
		const size_t folder = acf.parent_path().string().size() + 1;
		const size_t beyond = ACF_longest_derived_path(acf.string()) - folder;

		// At a short path: what opening it whole gives.
		std::vector<fs::path> short_chain;
		const fs::path near = copy_aircraft(acf, 0, {3}, &short_chain);
		forget_pictures();
		alerts.clear();
		open_through_window(short_chain);
		ASSERT_TRUE(alerts.empty()) << alerts[0].first;
		ASSERT_TRUE(fs::equivalent(SYS_ResolvePath(veh[0].path), near)) << veh[0].path;
		const pictures whole = loaded_pictures();
		ASSERT_EQ(whole.night[0] + whole.night[1], 2);
		ASSERT_GT(whole.paint_dx[0], 16.0f);  // the paint, not the blank stand-in of a missing one
		ASSERT_GT(whole.paint_dx[1], 16.0f);
		fs::remove_all(short_chain.front());

		// At the longest path that fits: the same aircraft, the same pictures, no notice.
		std::vector<fs::path> chain;
		const fs::path fits = copy_aircraft(acf, 499 - beyond, {}, &chain);
		ASSERT_EQ(ACF_longest_derived_path(fits.string()), 499u);
		forget_pictures();
		alerts.clear();
		open_through_window(chain);
		EXPECT_EQ(g_done, 0);
		EXPECT_NE(mnw.top_win, 998);
		for (const seen& a : alerts) ADD_FAILURE() << "notice: " << a.first;
		ASSERT_TRUE(fs::equivalent(SYS_ResolvePath(veh[0].path), fits)) << veh[0].path;
		const pictures got = loaded_pictures();
		for (int w = 0; w < 2; w++) {
			EXPECT_EQ(got.paint_dx[w], whole.paint_dx[w]) << "paint " << w + 1;
			EXPECT_EQ(got.paint_dy[w], whole.paint_dy[w]) << "paint " << w + 1;
			EXPECT_EQ(got.night[w], 1) << "night paint " << w + 1;
		}
		EXPECT_EQ(got.panel, whole.panel) << "the panel picture";
		DS_frames(3, 0.05f);

		// One character longer: refused with one notice, the flight kept.
		std::vector<fs::path> over_chain;
		const fs::path over = copy_aircraft(acf, 500 - beyond, {}, &over_chain);
		ASSERT_EQ(ACF_longest_derived_path(over.string()), 500u);
		ASSERT_LE(over.string().size(), 499u);
		const std::string flying = veh[0].path;
		const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
		alerts.clear();
		open_through_window(over_chain);
		EXPECT_EQ(g_done, 0);
		EXPECT_NE(mnw.top_win, 998);
		ASSERT_EQ(alerts.size(), 1u) << alerts.back().first;
		EXPECT_EQ(alerts[0].first, ACF_ALERT_DERIVED);
		EXPECT_EQ(std::string(veh[0].path), flying);
		EXPECT_EQ(flt[0].dob_lat, lat);
		EXPECT_EQ(flt[0].dob_lon, lon);
		DS_frames(3, 0.05f);
		EXPECT_EQ(g_done, 0);
		fs::remove_all(over_chain.front());
		fs::remove_all(chain.front());
	}
	DLG_SetFrameHook(nullptr);
}

}  // namespace

TEST(OpenAircraft, EachShippedAircraftAtTheLongestPathThatFitsOpensWholeAndOneLongerIsRefused)
{
	if (DS_is_child()) {
		run_shipped_in_child();
		return;
	}
	std::string dir = DS_make_installation("fitpath");
	EXPECT_EQ(DS_run_test_copy(dir, "OpenAircraft.EachShippedAircraftAtTheLongestPathThatFitsOpensWholeAndOneLongerIsRefused"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

TEST(OpenAircraft, APathThatDoesNotFitIsToldAndTheFlightKeepsItsAircraft)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("longpath");
	EXPECT_EQ(DS_run_test_copy(dir, "OpenAircraft.APathThatDoesNotFitIsToldAndTheFlightKeepsItsAircraft"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
