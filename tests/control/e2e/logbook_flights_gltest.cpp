// The logbook of whole flights: the whole simulator, in a copy of this program inside a private
// installation, started at "KSBD" on the test's clock, with steady air. What was not flown
// counts no landing: every shipped aircraft parked on the runway for over a minute, a situation
// loaded in flight (of another aircraft, which the entry then names), a replay played and left,
// an approach start. Real landings count: the airliner's hands-off approach to the start
// airport lands once and logs no cross-country time, and two such short flights keep an entry
// each. Before, the cleared ground state of every start and the ground state a snapshot brings
// were taken for touchdowns: the parked airliner, tanker, bomber and orbiter each logged a
// landing (the trainer only escaped as a bounce of the run's first start), so did the end of
// the replay; the loaded situation was logged with the trainer; the landing at the start
// airport got the airborne time of the flights before as cross-country time; and the second
// short landed flight took over the first one's entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "control/snap_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

namespace {

const float kDt = 0.05f;

// The world is drawn once in 20 frames: the flights need no picture, and the software renderer
// of a build machine is slow over the airport (the airport sweep that names the current
// airport runs with the drawing, often enough for these flights).
int frame_count = 0;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (frame_count++ % 20 == 0) draw_world();
}

// Frames of the loop on the test's clock, the interval flags with them (the recorder takes a
// snapshot every 0.2 s by them).
void seconds(float s)
{
	for (int n = (int)(s / kDt + 0.5f); n > 0; n--) {
		mnw.real_time += kDt;
		MNW_interval_flags();
		DS_frames(1, kDt);
	}
}

const char* const kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";
const char* const kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const struct {
	const char* what;
	const char* path;
} kShipped[] = {
    {"trainer", kTrainer},
    {"airliner", kAirliner},
    {"tanker", "Aircraft:Reviv Azoro:KC-10:KC-10.acf"},
    {"bomber", "Aircraft:Reviv Azoro:B-52G:B-52G.acf"},
    {"orbiter", "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf"},
};

void fly_aircraft(const char* rel)
{
	C_to_C((app_path + rel).c_str(), veh[0].path);
	load_plane(0);
}

// The file the open and save windows choose: a name in the situations or movies folder.
std::string chosen;
int choose_file(int, int, std::string* name, std::string* path)
{
	*name = fs::path(chosen).filename().string();
	*path = chosen;
	return 1;
}

std::vector<std::string> alerts;
void record_alert(int, const std::string lines[4], int, const char*, int)
{
	alerts.push_back(lines[0] + " / " + lines[1] + " / " + lines[2]);
}

int entry() { return msc.log_index; }
int landings() { return msc.log_numb_land[msc.log_index]; }

int run()
{
	DS_start();
	for (int k = 0; k < 3; k++) atm.set_wind_spd_kts[k] = atm.set_shear_spd_kts[k] = atm.set_turb_inc[k] = 0.0f;
	atm.therm_prt = atm.burst_prob = atm.wind_tbl = 0.0f;
	DS_frames(2, kDt);
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	menu_calls.open_save = choose_file;
	ALERT_SetTestHook(record_alert);
	const int start_airport = msc.loc_apt_wrl;
	const std::string start_id = vec_apt[start_airport].apt_id;
	const fs::path situations = fs::path(app_path) / "Output" / "situations";
	const fs::path movies = fs::path(app_path) / "Output" / "movies";
	fs::create_directories(situations);
	fs::create_directories(movies);

	// Every shipped aircraft parked on the runway for longer than a bounce lasts.
	for (const auto& a : kShipped) {
		fly_aircraft(a.path);
		init_flt_0(608, 601);
		seconds(65.0f);
		EXPECT_EQ(landings(), 0) << a.what << " parked on the runway";
		EXPECT_TRUE(flt[0].onground_any) << a.what;
	}

	// A situation of the airliner on the 10 nm final, and a replay of the trainer standing.
	fly_aircraft(kAirliner);
	init_flt_0(608, 603);
	seconds(2.0f);
	chosen = (situations / "inflight.sit").string();
	APPLICATION_handlemenu(302);
	fly_aircraft(kTrainer);
	init_flt_0(608, 601);
	seconds(20.0f);
	// Stamped as recorded a quarter of an hour later, as a replay of another session may be:
	// its clock lies past the bounce window of any landing this run counted.
	for (snap_struct& snap : pat.snap)
		if (snap.chr_dat[0] != 0) snap.lcl_tot_time[1] += 900.0f;
	chosen = (movies / "standing.smo").string();
	APPLICATION_handlemenu(305);
	EXPECT_TRUE(fs::exists(situations / "inflight.sit"));
	EXPECT_TRUE(fs::exists(movies / "standing.smo"));

	// On the runway with the trainer, the situation loaded: the entry is of the loaded flight.
	init_flt_0(608, 601);
	seconds(65.0f);
	const int before = entry();
	chosen = (situations / "inflight.sit").string();
	APPLICATION_handlemenu(303);
	EXPECT_FALSE(flt[0].onground_any) << "the situation is in flight";
	seconds(15.0f);
	EXPECT_EQ(landings(), 0) << "loading a situation in flight";
	EXPECT_EQ(entry(), before) << "the short flight before it is taken over";
	EXPECT_STREQ(msc.log_acft[entry()], "B747-400") << "the situation's aircraft";
	EXPECT_STRNE(msc.log_depa[entry()], "") << "an airport near the loaded place";

	// The replay loaded in flight, played forward and left: it stands on the runway. The view
	// takes the replay command in its next drawn frame.
	chosen = (movies / "standing.smo").string();
	APPLICATION_handlemenu(306);
	for (int k = 0; k < 100 && mnw.replay_mode == 0; k++) seconds(kDt);
	EXPECT_NE(mnw.replay_mode, 0);
	mnw.replay_mode = 7;
	seconds(5.0f);
	APPLICATION_handlemenu(1534);
	for (int k = 0; k < 100 && mnw.replay_mode != 0; k++) seconds(kDt);
	EXPECT_EQ(mnw.replay_mode, 0);
	seconds(65.0f);
	EXPECT_TRUE(flt[0].onground_any) << "the replay left the aircraft on the runway";
	EXPECT_EQ(landings(), 0) << "playing a replay";
	EXPECT_STREQ(msc.log_acft[entry()], "172SP") << "the replay's aircraft";

	// Two approaches of the airliner to the start airport, each flown hands-off to a landing.
	fly_aircraft(kAirliner);
	int first = -1;
	for (int flight = 0; flight < 2; flight++) {
		msc.loc_apt_wrl = start_airport;
		init_flt_0(608, 602);
		if (flight == 0) first = entry();
		seconds(5.0f);
		EXPECT_EQ(landings(), 0) << "an approach start";
		float flown = 0.0f;
		while (!flt[0].onground_any && flown < 150.0f) {
			seconds(1.0f);
			flown += 1.0f;
		}
		EXPECT_TRUE(flt[0].onground_any) << "flight " << flight << " landed within 150 s";
		seconds(30.0f);  // the landing roll, bounces and all
		std::printf("flight %d: entry %d, %d landings, %.3f h, %.3f h cross-country, at %s\n", flight, entry(),
		            landings(), msc.log_flit_time[entry()], msc.log_xcnt_time[entry()], msc.log_dest[entry()]);
		EXPECT_EQ(landings(), 1) << "flight " << flight;
		EXPECT_EQ(msc.log_xcnt_time[entry()], 0.0f) << "flight " << flight << " landed at the start airport";
		EXPECT_EQ(msc.log_dest[entry()], start_id) << "flight " << flight;
		EXPECT_LT(msc.log_flit_time[entry()], 0.05f) << "flight " << flight << " is a short one";
	}
	EXPECT_EQ(entry(), first + 1) << "two short landed flights keep an entry each";
	EXPECT_EQ(msc.log_numb_land[first], 1);
	// A start after them leaves both.
	init_flt_0(608, 601);
	EXPECT_EQ(entry(), first + 2);

	for (const std::string& a : alerts) ADD_FAILURE() << "notice: " << a;
	event_calls.world_scene_all_cases = draw_world;
	ALERT_SetTestHook(nullptr);
	return ::testing::Test::HasFailure() ? 1 : 0;
}

}  // namespace

TEST(LogbookFlights, OnlyFlownLandingsCount)
{
	if (DS_is_child()) {
		EXPECT_EQ(run(), 0);
		return;
	}
	std::string dir = DS_make_installation("logbook_flights");
	EXPECT_EQ(DS_run_test_copy(dir, "LogbookFlights.OnlyFlownLandingsCount"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
