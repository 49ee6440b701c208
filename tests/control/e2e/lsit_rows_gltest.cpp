// The data rows while a situation loads, under the whole simulator: a copy of this program
// inside a private installation, started at "KSBD" on the test's clock, sends its rows of
// attitude, flow angles and place to a peer socket of the test and writes them to "Data.out".
// Each shipped aircraft, parked on the runway and on a 10 nm final, saves its flight as a
// situation with the simulator's own writer; another flight runs when the situation is loaded,
// by the peer's "LSIT" and through the menu, and every row sent and written after the load is
// read back. The rows stay finite and sane: the attitude the situation's, the height above the
// ground never below the gear's few feet of give, nothing jumping from row to row. Before, the
// peer's load re-centred the region on the session's custom start point (0, 0) and carried the
// aircraft into that frame (a height above the ground of -28,727,260 ft, then a tumble), and
// the first step of a loaded flight found its ground on the runway the flight before stood on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "devices/HL_NET_WIRE.h"
#include "flight/SNAP.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "tests/support/peer_rows.h"

namespace fs = std::filesystem;

namespace {

const float kDt = 0.05f;
const uint32_t kLoopback = 0x0100007Fu;

// The world is drawn once in 20 frames: the rows need no picture.
int frame_count = 0;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (frame_count++ % 20 == 0) draw_world();
}

std::vector<std::string> alerts;
void record_alert(int, const std::string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

using row = vl_test::peer_row;

int peer = -1;

// Every "DATA" datagram waiting at the peer, its rows in host order.
void read_rows(std::vector<row>* out) { vl_test::read_peer_rows(peer, out); }

// Frames of the loop on the test's clock, each taking the datagrams waiting at the simulator's
// socket first, as the window system's notices and the frame's start do; the rows sent
// meanwhile are collected.
void seconds(float s, std::vector<row>* rows = nullptr)
{
	for (int n = (int)(s / kDt + 0.5f); n > 0; n--) {
		mnw.real_time += kDt;
		MNW_interval_flags();
		for (int k = 0; k < 8; k++) net_interrupt(1);
		NET_listen();
		DS_frames(1, kDt);
		std::vector<row> got;
		read_rows(&got);
		if (rows) rows->insert(rows->end(), got.begin(), got.end());
	}
}

// The rows "Data.out" got after its first bytes: a line of the three groups' numbers
// (attitude six, flow angles five, place seven) read as the rows of groups 16, 17 and 18.
std::vector<row> file_rows(std::uintmax_t from)
{
	std::ifstream f("Data.out");
	f.seekg((std::streamoff)from);
	std::vector<row> rows;
	for (std::string line; std::getline(f, line);) {
		std::vector<float> cells;
		std::istringstream in(line);
		for (std::string cell; std::getline(in, cell, '|');) {
			char* end = nullptr;
			float v = std::strtof(cell.c_str(), &end);
			if (end != cell.c_str()) cells.push_back(v);
		}
		if (cells.size() != 18) continue;
		row r16{16, {}}, r17{17, {}}, r18{18, {}};
		std::copy(cells.begin(), cells.begin() + 6, r16.v);
		std::copy(cells.begin() + 6, cells.begin() + 11, r17.v);
		std::copy(cells.begin() + 11, cells.end(), r18.v);
		rows.insert(rows.end(), {r16, r17, r18});
	}
	return rows;
}

void fly_aircraft(const char* rel)
{
	C_to_C((app_path + rel).c_str(), veh[0].path);
	load_plane(0);
}

// The flight saved as a situation by the simulator's writer: the aircraft named below the
// program folder, as the menu's save names it.
void save_situation(const std::string& name)
{
	snap_save(&pat.snap[pat.cntr_record], 0);
	const std::string full = veh[0].path;
	ASSERT_EQ(full.rfind(app_path, 0), 0u) << full;
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", full.substr(app_path.size()).c_str());
	int ok = handle_prefs(2, IO_WRITE, sit_path + name);
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", full.c_str());
	ASSERT_TRUE(ok);
}

// The file the open window chooses: the situation named last.
std::string chosen;
int choose_file(int, int, std::string* name, std::string* path)
{
	*name = chosen;
	*path = sit_path + chosen;
	return 1;
}

void send_lsit(const std::string& name)
{
	std::string lsit = std::string("LSIT") + '\0' + name;
	int port = NET_bound_port();
	ASSERT_EQ(SYS_UdpSend(peer, kLoopback, port, (const unsigned char*)lsit.data(), (int)lsit.size() + 1),
	          (int)lsit.size() + 1);
}

float angle_apart(float a, float b)
{
	float d = std::fmod(std::fabs(a - b), 360.0f);
	return d > 180.0f ? 360.0f - d : d;
}

// The rows of one load checked against the flight before it: every value finite, the height
// above the ground from a few feet below (the gear's give) up, the attitude the flight's own
// in the first half second and changing from row to row no faster than a flight turns.
void expect_sane_rows(const std::vector<row>& rows, float the, float phi, float agl_ft, int at_least = 50)
{
	int attitude = 0, place = 0;
	float last_the = the, last_phi = phi, last_agl = agl_ft;
	for (const row& r : rows) {
		for (int j = 0; j < 8; j++) ASSERT_TRUE(std::isfinite(r.v[j])) << "group " << r.group << " column " << j + 1;
		if (r.group == 16) {
			if (attitude++ < 10) {
				EXPECT_LT(angle_apart(r.v[0], the), 5.0f) << "pitch " << r.v[0] << " against " << the;
				EXPECT_LT(angle_apart(r.v[1], phi), 5.0f) << "bank " << r.v[1] << " against " << phi;
			}
			EXPECT_LT(angle_apart(r.v[0], last_the), 3.0f) << "pitch " << last_the << " then " << r.v[0];
			EXPECT_LT(angle_apart(r.v[1], last_phi), 3.0f) << "bank " << last_phi << " then " << r.v[1];
			last_the = r.v[0], last_phi = r.v[1];
		}
		if (r.group == 18) {
			place++;
			EXPECT_GE(r.v[3], -10.0f) << "height above the ground";
			EXPECT_LT(std::fabs(r.v[3] - last_agl), 100.0f) << "height above the ground " << last_agl << " then " << r.v[3];
			last_agl = r.v[3];
		}
	}
	EXPECT_GE(attitude, at_least) << "rows of the attitude read";
	EXPECT_GE(place, at_least) << "rows of the place read";
}

const struct {
	const char* what;
	const char* path;
} kShipped[] = {
    {"airliner", "Aircraft:Reviv Azoro:B747-400:B747-400.acf"},
    {"trainer", "Aircraft:General Aviation:172SP:172SP.acf"},
    {"tanker", "Aircraft:Reviv Azoro:KC-10:KC-10.acf"},
    {"bomber", "Aircraft:Reviv Azoro:B-52G:B-52G.acf"},
    {"orbiter", "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf"},
};

void run_in_child()
{
	peer = SYS_UdpOpen(kLoopback, 0, 1 << 20);
	ASSERT_GE(peer, 0);
	DS_start();
	for (int k = 0; k < 3; k++) atm.set_wind_spd_kts[k] = atm.set_shear_spd_kts[k] = atm.set_turb_inc[k] = 0.0f;
	atm.therm_prt = atm.burst_prob = atm.wind_tbl = 0.0f;
	DS_frames(2, kDt);
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	ALERT_SetTestHook(record_alert);
	menu_calls.open_save = choose_file;

	// Rows of the attitude, the flow angles and the place, 50 a second to the peer.
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], sizeof net.their_ip_str[20], "127.0.0.1");
	std::snprintf(net.their_port_str[20], sizeof net.their_port_str[20], "%d", SYS_UdpLocalPort(peer));
	net.data_rate = 50.0f;
	for (int g : {16, 17, 18}) mnw.Binet[g] = mnw.Bdisk[g] = 1;
	NET_set_test_port(0);
	NET_re_init();
	ASSERT_GT(NET_bound_port(), 0);

	// Every shipped aircraft, parked on the runway and on a 10 nm final, saved as a situation;
	// another flight (the next aircraft, in the air where this one stood and standing where
	// it flew) runs when the situation is loaded, by the peer's LSIT and through the menu.
	const int n = (int)(sizeof kShipped / sizeof kShipped[0]);
	for (int i = 0; i < n; i++) {
		for (int flying = 0; flying <= 1; flying++) {
			for (int by_peer = 1; by_peer >= 0; by_peer--) {
				const auto& a = kShipped[i];
				SCOPED_TRACE(std::string(a.what) + (flying ? " on a 10 nm final" : " parked") +
				             (by_peer ? ", the peer's LSIT" : ", the menu's open"));
				fly_aircraft(a.path);
				init_flt_0(608, flying ? 603 : 601);
				seconds(flying ? 2.0f : 10.0f);
				const std::string name = std::string(a.what) + (flying ? "_final.sit" : "_parked.sit");
				save_situation(name);
				const float the = flt[0].the, phi = flt[0].phi, agl = flt[0].y_agl_mtr * con.mtrstoft;

				fly_aircraft(kShipped[(i + 1) % n].path);
				init_flt_0(608, flying ? 601 : 603);
				seconds(1.0f);
				dat.flush();
				const std::uintmax_t written = fs::file_size("Data.out");
				std::vector<row> rows;
				read_rows(&rows);
				rows.clear();
				alerts.clear();
				if (by_peer) {
					send_lsit(name);
				} else {
					chosen = name;
					APPLICATION_handlemenu(303);
				}
				seconds(3.0f, &rows);
				EXPECT_NE(std::string(veh[0].path).find(fs::path(a.path).stem().string()), std::string::npos)
				    << "the situation's aircraft";
				expect_sane_rows(rows, the, phi, agl);
				dat.flush();
				expect_sane_rows(file_rows(written), the, phi, agl, 5);
				for (const std::string& s : alerts) ADD_FAILURE() << "notice: " << s;
				fs::remove(sit_path + name);
			}
		}
	}
	event_calls.world_scene_all_cases = draw_world;
	ALERT_SetTestHook(nullptr);
	SYS_UdpClose(peer);
}

}  // namespace

TEST(LsitRows, RowsStaySaneWhileAPeersSituationLoads)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("lsit_rows");
	EXPECT_EQ(DS_run_test_copy(dir, "LsitRows.RowsStaySaneWhileAPeersSituationLoads"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
