// A replay file loaded into a session that has been recording: whole frames of the frame
// driver (the recorder's tick, the flight or replay step, the view's commands) around the
// loads, at every phase of the recorder's 0.2 s tick, loaded many times over and while a
// replay already runs. The replay plays to its end and saves back byte for byte;
// leaving it, the session records again. A recorder file read in its window replays the same
// way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "control/SIM_MAIN.h"
#include "control/SIM_MENU.h"
#include "flight/INTEG_acf.h"
#include "flight/SNAP.h"
#include "flight/WORLD_WORK.h"
#include "framework/hl_alert.h"
#include "framework/hl_atmo.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "render/camera.h"
#include "shell/hl_shell.h"
#include "tests/flight/support/flight_harness.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 30.0f;  // the frame period: six frames to a recorder tick
constexpr int kTickFrames = 6;

std::string chosen_;  // the file the open and save window "chooses"
std::vector<std::string> alerts_;
int tick_at_ = -1;  // frames until the recorder's next tick
int frames_ = 0;

int choose(int, int, std::string* name, std::string* path)
{
	*path = chosen_;
	*name = fs::path(chosen_).filename().string();
	return 1;
}
void keep_alert(int, const std::string lines[4], int, const char*, int) { alerts_.push_back(lines[0]); }
void no_plane(int) {}
void no_shift(double, double) {}
void nothing() {}
void nothing_p(int) {}
int one_plane(int, int) { return 1; }
void no_mark(const char*) {}

// The world work of a frame as far as a replay meets it: the recorder's interval flag, the
// recorder, the air at the aircraft.
void world_all_cases()
{
	mnw.puff5 = tick_at_ == 0;
	tick_at_ = tick_at_ <= 0 ? kTickFrames - 1 : tick_at_ - 1;
	WORLD_record_path();
	ATMO_air_at_aircraft();
}
// The world checks of a flown frame, as far as the recording sees them: the clock runs.
void world_in_flight() { mnw.totl_time += mnw.prd_FM; }

class ReplayLoad : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::airliner_flying();
		alerts_.clear();
		ALERT_SetTestHook(keep_alert);
		kept_calls_ = menu_calls;
		menu_calls.open_save = choose;
		menu_calls.load_plane = no_plane;
		menu_calls.check_for_shift = no_shift;
		kept_frame_ = event_calls;
		event_calls = {nothing,         one_plane, nothing_p, nothing_p, world_all_cases, world_in_flight,
		               PLANE_math_in_flight, no_shift, nothing_p, WORLD_view_per_frame, update_with_net,
		               nothing,         no_mark};
		EVENT_reset();
		memset(net.use_ip, 0, sizeof net.use_ip);
		stg.numacf = 1;
		mnw.top_win = 0;
		mnw.paused = 0;
		mnw.replay_mode = 0;
		mnw.prd_FM = kFrame;
		ren.view_menu_ACTION = ren.view_menu_TYPE = -1;
		dir_ = fs::temp_directory_path() / ("vl_replay_load_test_" + std::to_string(getpid()));
		fs::create_directories(dir_);
		kept_app_ = app_path;
		app_path = (dir_ / "app").string() + "/";
		snprintf(veh[0].path, 500, "%sAircraft:Test:T.acf", app_path.c_str());
		snprintf(veh[0].name, 500, "T.acf");
		zero_path();
		tick_at_ = 0;
	}
	void TearDown() override
	{
		menu_calls = kept_calls_;
		event_calls = kept_frame_;
		app_path = kept_app_;
		mnw.replay_mode = 0;
		zero_path();
		ALERT_SetTestHook(nullptr);
		std::error_code ec;
		fs::remove_all(dir_, ec);
	}
	void frames(int n)
	{
		for (int i = 0; i < n; i++) {
			APPLICATION_update();
			frames_++;
		}
	}
	void menu(int item, const std::string& file)
	{
		chosen_ = (dir_ / file).string();
		SIM_handlemenu(item);
	}
	static std::string bytes(const fs::path& p)
	{
		std::ifstream in(p, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	}
	// The climb recorded over 20 s and saved: 100 snapshots in slots 1 to 100, stamped from
	// 184 s on. The session then starts afresh and records 8 s of its own, so that its
	// recording position lies inside the replay's slots.
	void record_replay()
	{
		mnw.totl_time = 184.0f;
		frames(20 * 30);
		ASSERT_EQ(pat.cntr_record, 100);
		menu(305, "climb.smo");
		ASSERT_TRUE(alerts_.empty()) << alerts_[0];
		first_ = pat.snap[1].lcl_tot_time[1];
		last_ = pat.snap[100].lcl_tot_time[1];
		zero_path();
		mnw.totl_time = 3.0f;
		frames(8 * 30);
		ASSERT_EQ(pat.cntr_record, 40);
	}
	// The replay loaded with the recorder's next tick `phase` frames after the load, played
	// from where the load leaves it: it runs to its last snapshot, and saved again it is the
	// file loaded.
	void load_and_play(int phase, const std::string& what)
	{
		SCOPED_TRACE(what);
		tick_at_ = phase;
		const int position = pat.cntr_record;
		menu(306, "climb.smo");
		ASSERT_TRUE(alerts_.empty()) << alerts_[0];
		frames(1);
		ASSERT_NE(mnw.replay_mode, 0) << "the loaded replay is not replaying";
		EXPECT_EQ(pat.cntr_record, position) << "the recorder wrote into the loaded replay";
		mnw.replay_mode = 7;  // play
		int n = 0;
		while (mnw.replay_mode == 7 && n++ < 40 * 30) frames(1);
		EXPECT_EQ(mnw.replay_mode, 5);
		EXPECT_FLOAT_EQ(mnw.totl_time, last_) << "the replay stopped short of its end";
		EXPECT_FLOAT_EQ(pat.lotime, first_);
		EXPECT_FLOAT_EQ(pat.hitime, last_);
		menu(305, "again.smo");
		// Byte for byte the file loaded: its snapshots, and its settings too, though playing
		// it has left the cockpit as its last snapshot set it.
		const std::string again = bytes(dir_ / "again.smo"), loaded = bytes(dir_ / "climb.smo");
		ASSERT_EQ(again.size(), loaded.size());
		EXPECT_TRUE(again.compare(PRF_GENERAL_SIZE, std::string::npos, loaded, PRF_GENERAL_SIZE) == 0)
		    << "snapshots saved back otherwise";
		EXPECT_TRUE(again.compare(0, PRF_GENERAL_SIZE, loaded, 0, PRF_GENERAL_SIZE) == 0)
		    << "settings saved back otherwise";
		EXPECT_EQ(pat.cntr_record, position);
	}
	// Leaving the replay: the session flies on from the replay's start and records again.
	void leave_and_fly(int ticks)
	{
		const int position = pat.cntr_record;
		APPLICATION_handlemenu(1534);
		frames(1);
		ASSERT_EQ(mnw.replay_mode, 0);
		tick_at_ = 0;
		frames(ticks * kTickFrames);
		EXPECT_EQ(pat.cntr_record, position + ticks) << "flying on after the replay records";
		EXPECT_NE(pat.snap[position + 1].chr_dat[0], 0);
		EXPECT_NEAR(pat.snap[position + ticks].lcl_tot_time[1], first_ + 0.2f * (ticks - 1), 1e-3f);
		// Saved now, the flight flown on is the session's own: its settings as they stand, not
		// those of the replay it began from.
		const float wind = atm.set_wind_spd_kts[0];
		atm.set_wind_spd_kts[0] = 10.0f;
		menu(305, "flown.smo");
		atm.set_wind_spd_kts[0] = 20.0f;
		menu(305, "flown2.smo");
		atm.set_wind_spd_kts[0] = wind;
		EXPECT_FALSE(bytes(dir_ / "flown.smo") == bytes(dir_ / "flown2.smo")) << "a flight flown on saved the replay's settings";
	}

	SIM_menu_calls kept_calls_;
	EVENT_frame_calls kept_frame_;
	std::string kept_app_;
	fs::path dir_;
	float first_ = 0.0f, last_ = 0.0f;
};

TEST_F(ReplayLoad, PlaysToItsEndAndSavesBackAtEveryPhaseOfTheRecordersTick)
{
	record_replay();
	// Twice over every phase, the session flying on between the loads, so that its recording
	// position moves through the replay's slots.
	for (int round = 0; round < 2; round++)
		for (int phase = 0; phase < kTickFrames; phase++) {
			load_and_play(phase, "round " + std::to_string(round) + ", tick " + std::to_string(phase) +
			                         " frames after the load");
			leave_and_fly(1 + phase % 2);
		}
}

// Loaded while a replay runs, the new replay starts stopped at its own start and runs to its
// end; leaving it flies on from that start, not from the flight before the first replay.
TEST_F(ReplayLoad, LoadedWhileReplayingStartsAgainAtTheLoadedStart)
{
	record_replay();
	load_and_play(0, "first load");
	mnw.replay_mode = 3;  // rewinding half way
	frames(10 * 30);
	ASSERT_NE(mnw.replay_mode, 0);
	load_and_play(0, "loaded while replaying");
	load_and_play(3, "and once more");
	mnw.totl_time = first_;
	frames(1);  // stopped at the start
	const double lat = flt[0].dob_lat, lon = flt[0].dob_lon, ele = flt[0].dob_ele;
	mnw.replay_mode = 9;
	frames(1);
	APPLICATION_handlemenu(1534);
	frames(1);
	EXPECT_EQ(mnw.replay_mode, 0);
	EXPECT_NEAR(flt[0].dob_lat, lat, 1e-5);
	EXPECT_NEAR(flt[0].dob_lon, lon, 1e-5);
	EXPECT_NEAR(flt[0].dob_ele, ele, 5.0);
}

// Leaving the flight data recorder window with a recording read, the replay begins from the
// recording's start; the recorder's tick in the next frame writes nothing into it.
TEST_F(ReplayLoad, RecorderFileReplaysWithoutTheSessionWritingIntoIt)
{
	mnw.top_win = 13;
	mnw.totl_time = 0.0f;
	for (int n = 0; n < 60; n++) {  // the recorder file's rows, from entry 0 on
		snap_save(&pat.snap[n], 0);
		mnw.totl_time += 0.2f;
	}
	pat.got_file = 1;
	pat.start_time_of_day = 43200.0f;
	const std::vector<snap_struct> read(pat.snap, pat.snap + 60);
	SIM_window_closing(13, 0, "from close box");
	mnw.top_win = 0;
	tick_at_ = 0;
	frames(1);
	ASSERT_NE(mnw.replay_mode, 0);
	mnw.replay_mode = 7;
	int n = 0;
	while (mnw.replay_mode == 7 && n++ < 20 * 30) frames(1);
	EXPECT_NEAR(mnw.totl_time, read.back().lcl_tot_time[1], 1e-4f) << "the replay stopped short of its end";
	EXPECT_EQ(pat.cntr_record, 0);
	EXPECT_EQ(memcmp(read.data(), pat.snap, sizeof(snap_struct) * read.size()), 0) << "the recording was written into";
	EXPECT_EQ(pat.snap[60].chr_dat[0], 0);
}

}  // namespace
