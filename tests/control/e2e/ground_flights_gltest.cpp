// The aircraft on the ground as a pilot meets it: the whole simulator, in a copy of this program
// inside a private installation, started at "KSBD" on the test's clock.
// - Every shipped aircraft parked on the runway with its brake set, in a 25 kt wind 80 degrees
//   off its nose, steady and gusting to 35 kt: it stands where and as it stood. Before, the
//   trainer turned from 71 to 157 degrees in 75 s while its place hardly moved.
// - The airliner flown into the hills north of the Pomona VOR at 276 kt (Location > Start at
//   VOR): a crash, restarted as a crash is, no landing in the logbook and no point of the
//   aircraft resting under the ground. Before, it sank 10 ft into the hillside with 1.2 million
//   lb on each main gear, rested 5 ft under the ground sliding backwards, and the logbook
//   credited a landing at Brackett Field. (In this test's flight the airliner meets the foot of
//   the rise at 4,500,000 lb on its gear, bounces, and strikes the slope again; that strike,
//   closing on the ground at 20 m/s while climbing at 10, is the crash.)
// - A crash while a network peer drives the flight restarts as a crash does, without a notice
//   that waits for a click; the user's own crash keeps its notices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "flight/WORLD_CHECKS.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "world/GROUND_Y.h"

namespace {

const float kDt = 0.05f;

// The world drawn once in 20 frames: the flights need no picture.
int frame_count = 0;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (frame_count++ % 20 == 0) draw_world();
}

void frames(int n)
{
	for (; n > 0; n--) {
		mnw.real_time += kDt;
		MNW_interval_flags();
		DS_frames(1, kDt);
	}
}
void seconds(float s) { frames((int)(s / kDt + 0.5f)); }

const struct {
	const char* what;
	const char* path;
} kShipped[] = {
    {"trainer", "Aircraft:General Aviation:172SP:172SP.acf"},
    {"airliner", "Aircraft:Reviv Azoro:B747-400:B747-400.acf"},
    {"tanker", "Aircraft:Reviv Azoro:KC-10:KC-10.acf"},
    {"bomber", "Aircraft:Reviv Azoro:B-52G:B-52G.acf"},
    {"orbiter", "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf"},
};

void fly_aircraft(const char* rel)
{
	C_to_C((app_path + rel).c_str(), veh[0].path);
	load_plane(0);
}

std::vector<std::string> alerts;
void record_alert(int, const std::string lines[4], int, const char*, int)
{
	alerts.push_back(lines[0] + " / " + lines[1]);
}

// The weather window's three wind layers: one wind, from `from_mag`, at `kts` gusting `gust`.
void set_wind(float kts, float gust, float from_mag)
{
	for (int k = 0; k < 3; k++) {
		atm.set_wind_spd_kts[k] = kts;
		atm.set_shear_spd_kts[k] = gust - kts;
		atm.set_wind_dir_mag[k] = fltwrap(from_mag, 0.0f, 360.0f);
		atm.set_turb_inc[k] = 0.0f;
	}
	atm.therm_prt = atm.burst_prob = atm.wind_tbl = 0.0f;
}

void begin()
{
	DS_start();
	set_wind(0.0f, 0.0f, 0.0f);
	DS_frames(2, kDt);
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	ALERT_SetTestHook(record_alert);
}

int end()
{
	event_calls.world_scene_all_cases = draw_world;
	ALERT_SetTestHook(nullptr);
	return ::testing::Test::HasFailure() ? 1 : 0;
}

// Each shipped aircraft started on the runway (braked, as a start leaves it) in each wind.
int parked()
{
	begin();
	const struct {
		const char* what;
		float kts, gust, off_nose;
	} winds[] = {
	    {"25 kt, 80 degrees right of the nose", 25.0f, 25.0f, 80.0f},
	    {"25 kt gusting 35, 80 degrees left of the nose", 25.0f, 35.0f, -80.0f},
	};
	for (const auto& a : kShipped) {
		for (const auto& w : winds) {
			fly_aircraft(a.path);
			init_flt_0(608, 601);
			set_wind(0.0f, 0.0f, 0.0f);
			seconds(5.0f);
			const flt_struct& f = flt[0];
			EXPECT_GT(f.parkbrake, 0.99f) << a.what << ": a start on the runway sets the brake";
			const float psi0 = f.psi;
			const double lat0 = f.dob_lat, lon0 = f.dob_lon;
			set_wind(w.kts, w.gust, psi0 + env.mag_var + w.off_nose);
			float worst = 0.0f;
			for (int k = 0; k < (int)(75.0f / kDt); k++) {
				frames(1);
				worst = std::fmax(worst, std::fabs(fltwrap(f.psi - psi0, -180.0f, 180.0f)));
			}
			std::printf("%s, %s: heading %.2f -> %.2f (worst %.2f), place moved %.2e, %.2e degrees\n", a.what, w.what,
			            psi0, f.psi, worst, f.dob_lat - lat0, f.dob_lon - lon0);
			EXPECT_LT(worst, 2.0f) << a.what << ", " << w.what << ": heading " << psi0 << " -> " << f.psi;
			EXPECT_LT(std::fabs(f.dob_lat - lat0), 1e-5) << a.what << ", " << w.what;
			EXPECT_LT(std::fabs(f.dob_lon - lon0), 1e-5) << a.what << ", " << w.what;
			EXPECT_TRUE(f.onground_any) << a.what << ", " << w.what;
			EXPECT_EQ(WORLD_crash_restart_pending(), 0) << a.what << ", " << w.what;
		}
	}
	for (const std::string& a : alerts) ADD_FAILURE() << "notice: " << a;
	return end();
}

// Location > Start at VOR, the Pomona VOR: the airliner 1000 m over it, heading north.
bool start_at_pomona()
{
	for (int k = 0; k <= vor_lcl_max && k < 300; k++) {
		int wrl = vor_lcl_to_wrl[k];
		if (wrl >= 0 && wrl < (int)vec_nav.size() && std::string(vec_nav[wrl].nav_id) == "POM") {
			APPLICATION_handlemenu(3600 + k);
			return true;
		}
	}
	return false;
}

// The terrain height under local (x, z).
float ground_at(double x, double z)
{
	float vx, vy, vz;
	int i = flt[0].i, j = flt[0].j;
	return find_local_y((float)x, (float)z, &vx, &vy, &vz, &i, &j, 0);
}

// The deepest point of the aircraft under the ground, m (0 when none is under it): the lowest
// of its gear, wing-tip and body points against the ground under each.
float deepest_under_ground()
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float deepest = 0.0f;
	auto probe = [&](float x, float y, float z) {
		float wx, wy, wz;
		any_to_wrl(x, y, z, &wx, &wy, &wz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
		double px = f.dob_x + wx, py = f.dob_y + wy, pz = f.dob_z + wz;
		deepest = std::fmax(deepest, ground_at(px, pz) - (float)py);
	};
	for (int n = 44; n <= 60; n++) {
		if (!v.part_eq[n]) continue;
		for (int st = 0; st < 20; st++)
			for (int r = 0; r < 18; r++)
				probe(v.Xarm[n] + v.body_X[n][st][r], v.Yarm[n] + v.body_Y[n][st][r], v.Zarm[n] + v.body_Z[n][st][r]);
	}
	return deepest;
}

// Location > Start at VOR, the Pomona VOR, then the airliner flown north at 276 kt, gear down,
// descending 500 ft a minute, some 100 ft over the foot of the first steep rise of the hills.
int rising_ground()
{
	begin();
	stg.reset_on_crash = 1;
	fly_aircraft(kShipped[1].path);
	init_flt_0(608, 601);
	seconds(2.0f);
	if (!start_at_pomona()) {
		ADD_FAILURE() << "no Pomona VOR in the menu's list";
		return end();
	}
	seconds(12.0f);  // flown from the VOR a while: what comes is the touchdown of a flight
	flt_struct& f = flt[0];
	const int entry = msc.log_index;
	const std::string departed = msc.log_depa[entry];
	// North is -z: the first kilometre that rises 100 m or more.
	double x = f.dob_x, z = f.dob_z, foot = 0.0;
	for (double d = 0.0; d < 30000.0 && foot == 0.0; d += 50.0)
		if (ground_at(x, z - d - 1000.0) - ground_at(x, z - d) > 100.0f) foot = d;
	if (foot == 0.0) {
		ADD_FAILURE() << "no rising ground north of the VOR";
		return end();
	}
	// Some 3 s before the foot, 100 ft over the ground there, descending onto the rise.
	const float kts = 276.0f, speed = kts * con.ktstomsc, sink = 500.0f * 0.3048f / 60.0f;
	const double z0 = z - foot + 400.0;
	const double y0 = ground_at(x, z0) + veh[0].h_eqlbm + 100.0f * 0.3048f;
	f.dob_x = x;
	f.dob_z = z0;
	f.dob_y = y0;
	f.psi = 0.0f;
	f.the = 0.0f;
	f.phi = 0.0f;
	f.vx = 0.0f;
	f.vy = -sink;
	f.vz = -speed;
	f.Prad = f.Qrad = f.Rrad = 0.0f;
	f.gear_handle = 1;
	INITFLT_quaternion_from_angles();
	std::printf("the hills rise %.0f m north of the VOR; the airliner at %.0f m, %.0f m over the ground\n", foot,
	            f.dob_y, f.dob_y - ground_at(x, z0));
	bool crashed = false;
	float deepest = 0.0f;
	for (int k = 0; k < 60 * 20 && !crashed; k++) {
		frames(1);
		crashed = WORLD_crash_restart_pending();
		float under = deepest_under_ground();
		deepest = std::fmax(deepest, under);
		if (f.onground_any)
			std::printf("t %.2f agl %.1f ft vy %.1f V %.0f kt pitch %.1f gear %.0f klb, %.2f m under the ground;"
			            " %d landings\n",
			            mnw.miss_time, f.y_agl_mtr / 0.3048f, f.vy, f.V_msc / con.ktstomsc, f.the,
			            f.fnrml_gear_acf / 4.448f / 1000.0f, under, msc.log_numb_land[entry]);
	}
	EXPECT_TRUE(crashed) << "flown into the hillside";
	EXPECT_EQ(msc.log_numb_land[entry], 0) << "a crash is no landing";
	// The restart after the crash: a new flight whose entry departs from its start airport.
	for (int k = 0; k < 20000 && WORLD_crash_restart_pending(); k++) frames(1);  // 4 s on the wall clock
	EXPECT_EQ(WORLD_crash_restart_pending(), 0);
	seconds(2.0f);
	std::printf("after the restart: entry %d from %s (the crashed flight's from %s, %d landings)\n", msc.log_index,
	            msc.log_depa[msc.log_index], departed.c_str(), msc.log_numb_land[entry]);
	EXPECT_EQ(msc.log_numb_land[entry], 0) << "a crash is no landing";
	EXPECT_TRUE(f.onground_all) << "the restart stands on the runway";
	EXPECT_LT(deepest_under_ground(), 0.05f) << "no point of the aircraft under the ground";
	for (const std::string& a : alerts) std::printf("notice: %s\n", a.c_str());
	return end();
}

// The trainer, overstressed (a cause notice to show), flown into the runway at 25 m/s.
void crash_the_trainer()
{
	flt_struct& f = flt[0];
	seconds(6.0f);  // crashes count from the flight's fifth second
	f.over_g = 1;
	f.dob_y += 30.0;
	f.vy = -25.0f;
	for (int k = 0; k < 200 && !WORLD_crash_restart_pending(); k++) frames(1);
}

// The same crash with nobody at the screen: without a peer the restart shows its cause notice
// (the hook takes it as a user would click it away); with a peer that drives the flight, the
// restart shows no notice that waits, the frames keep coming, and "Error.out" tells the crash
// and its notice. Before, the notice waited for a click and the flight stood still under it.
int peer_crash()
{
	begin();
	stg.reset_on_crash = 1;
	// The log in the installation, where the test reads it.
	const std::string log = app_path + "Error.out";
	if (xer.is_open()) xer.close();
	xer.open(log, std::ios::out | std::ios::trunc);
	const struct {
		const char* what;
		int peer_slot;     // -1 none
		bool heard;        // a datagram came a moment ago, with no slot set up
		bool notice_waits;
	} cases[] = {
	    {"no peer", -1, false, true},
	    {"the data output to a peer", 20, false, false},
	    {"a multiplayer peer", 0, false, false},
	    {"a datagram heard a moment ago", -1, true, false},
	};
	for (const auto& c : cases) {
		fly_aircraft(kShipped[0].path);
		for (int i = 0; i < 40; i++) net.use_ip[i] = 0;
		for (int i = 0; i < 40; i++) net.con_time[i] = -9999.0f;
		init_flt_0(608, 601);
		if (c.peer_slot >= 0) {
			net.use_ip[c.peer_slot] = 1;
			std::snprintf(net.their_ip_str[c.peer_slot], 16, "127.0.0.1");
			std::snprintf(net.their_port_str[c.peer_slot], 6, "%d", 49321);
			update_ip_with_str(c.peer_slot);
			NET_re_init();  // as a start with a peer set up does
		}
		alerts.clear();
		crash_the_trainer();
		EXPECT_EQ(WORLD_crash_restart_pending(), 1) << c.what << ": a crash";
		if (c.heard) net.con_time[3] = mnw.real_time;
		// Nobody clicks: the frames go on until the restart (4 s on the wall clock), and after it.
		int n = 0;
		for (; n < 40000 && WORLD_crash_restart_pending(); n++) {
			if (c.heard) net.con_time[3] = mnw.real_time;  // the peer keeps sending
			frames(1);
		}
		EXPECT_EQ(WORLD_crash_restart_pending(), 0) << c.what << ": restarted after " << n << " frames";
		const float t0 = mnw.miss_time;
		seconds(2.0f);
		EXPECT_NEAR(mnw.miss_time - t0, 2.0f, 0.1f) << c.what << ": the restarted flight runs";
		EXPECT_TRUE(flt[0].onground_any) << c.what << ": restarted on the runway";
		EXPECT_FALSE(flt[0].over_g) << c.what << ": the restart loads the aircraft afresh";
		if (c.notice_waits) {
			EXPECT_EQ(alerts.size(), 1u) << c.what;
			EXPECT_EQ(alerts.empty() ? "" : alerts[0].substr(0, 32), "You busted the airframe G-limit.") << c.what;
		} else {
			EXPECT_TRUE(alerts.empty()) << c.what << ": " << (alerts.empty() ? "" : alerts[0]);
		}
	}
	for (int i = 0; i < 40; i++) net.use_ip[i] = 0;
	xer.flush();
	std::ifstream in(log);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	size_t told = 0;
	for (size_t at = text.find("crashed while a network peer drives it"); at != std::string::npos;
	     at = text.find("crashed while a network peer drives it", at + 1))
		told++;
	EXPECT_EQ(told, 3u) << text;
	EXPECT_NE(text.find("Crash notice, not waited for: You busted the airframe G-limit."), std::string::npos) << text;
	return end();
}

}  // namespace

#define CHILD_TEST(Name, body)                                                                        \
	TEST(GroundFlights, Name)                                                                         \
	{                                                                                                 \
		if (DS_is_child()) {                                                                          \
			EXPECT_EQ(body(), 0);                                                                     \
			return;                                                                                   \
		}                                                                                             \
		std::string dir = DS_make_installation("ground_flights");                                     \
		EXPECT_EQ(DS_run_test_copy(dir, "GroundFlights." #Name), 0) << "the simulator's run in " << dir; \
		DS_remove_installation(dir);                                                                  \
	}

CHILD_TEST(ParkedAircraftHoldInACrosswind, parked)
CHILD_TEST(AirlinerIntoRisingGroundCrashes, rising_ground)
CHILD_TEST(APeersFlightRestartsAfterACrashWithoutWaiting, peer_crash)
