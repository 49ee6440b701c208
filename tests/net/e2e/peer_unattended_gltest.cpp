// The whole simulator with a configured peer and nobody at its screen: a copy of this program
// in a private installation, started at "KSBD" with the default airliner on the test's clock,
// sends its rows of the aircraft's place to the test's peer socket, and the peer sends one
// datagram after another that used to stop the flight or put the aircraft where it cannot be:
// damaged aircraft and object files named by VEHN and OBJN, every menu command of the menu
// table that opens a window, the terrain plane at the ends of its heights, VEHA and VEH1 below
// the ground, the user's own place in the every-aircraft groups. After each, with nobody
// clicking, no window waits (the alert window is watched and never opens), the clock runs on,
// the rows keep coming, the airliner stands where it stood, and one line of "Error.out" names
// what was refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "devices/HL_NET.h"
#include "devices/HL_NET_WIRE.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "net/HL_NET_LINK.h"
#include "platform/sys_files.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "tests/support/peer_rows.h"
#include "windows/DATA_IO.h"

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

// The alert window watched: every alert that would have opened it is kept, and taken as
// accepted at once, so that a fault shows as a kept alert, not as a run that never ends.
std::vector<std::string> windows_opened;
int watched_window(int, const std::string& l1, const std::string& l2, const std::string&, const std::string&, int kind)
{
	windows_opened.push_back(l1 + " / " + l2);
	return kind != 17;
}

using row = vl_test::peer_row;

int peer = -1;

// Every "DATA" datagram waiting at the peer, its rows in host order.
void read_rows(std::vector<row>* out) { vl_test::read_peer_rows(peer, out); }

// Frames of the loop on the test's clock, each taking the datagrams waiting at the simulator's
// socket first; send, when given, goes out before each of the first send_frames frames.
void seconds(float s, std::vector<row>* rows, const std::vector<unsigned char>* send = nullptr, int send_frames = 0)
{
	for (int n = (int)(s / kDt + 0.5f), k = 0; n > 0; n--, k++) {
		if (send && k < send_frames)
			SYS_UdpSend(peer, kLoopback, NET_bound_port(), send->data(), (int)send->size());
		mnw.real_time += kDt;
		MNW_interval_flags();
		for (int i = 0; i < 8; i++) net_interrupt(1);
		NET_listen();
		DS_frames(1, kDt);
		read_rows(rows);
	}
}

std::vector<unsigned char> datagram(const char* label, int index, const std::vector<unsigned char>& payload)
{
	std::vector<unsigned char> d(label, label + 4);
	d.push_back((unsigned char)index);
	d.insert(d.end(), payload.begin(), payload.end());
	return d;
}

template <typename R> std::vector<unsigned char> record(const char* label, const R& r)
{
	const int n = NET_record_size(label);
	std::vector<unsigned char> b(n + 8, 0);
	NET_put_record(label, &r, b.data());
	rev_bytes(b.data(), n, label);
	b.resize(n);
	return datagram(label, 20, b);
}

std::vector<unsigned char> data_row(int group, const float v[8])
{
	std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 0};
	auto be = [&d](uint32_t x) {
		for (int s = 24; s >= 0; s -= 8) d.push_back((unsigned char)(x >> s));
	};
	be((uint32_t)group);
	for (int j = 0; j < 8; j++) {
		uint32_t bits;
		std::memcpy(&bits, &v[j], 4);
		be(bits);
	}
	return d;
}

std::string log_since(std::uintmax_t from)
{
	xer.flush();
	std::ifstream f("Error.out");
	f.seekg((std::streamoff)from);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

std::uintmax_t log_size()
{
	xer.flush();
	std::error_code ec;
	std::uintmax_t n = fs::file_size("Error.out", ec);
	return ec ? 0 : n;
}

// The airliner as it stands before a case: its place as its rows report it.
struct standing {
	float lat, lon, agl_ft, time;
};

standing now_standing(const std::vector<row>& rows)
{
	standing s{0, 0, 0, mnw.totl_time};
	for (const row& r : rows)
		if (r.group == 18) s = {r.v[0], r.v[1], r.v[3], mnw.totl_time};
	return s;
}

// After a case: no window opened, no setting window stands open, the clock ran on, the rows
// kept coming and the airliner stands where it stood, on its gear; the log names the refusal.
void expect_flight_went_on(const standing& before, std::uintmax_t log_from, const std::string& line, float s = 3.0f)
{
	std::vector<row> rows;
	seconds(s, &rows);
	for (const std::string& w : windows_opened) ADD_FAILURE() << "a window waits for a click: " << w;
	windows_opened.clear();
	EXPECT_EQ(mnw.top_win, 0) << "a window stands open";
	if (mnw.top_win != 0) MACIBM_startwind(0, "closed by the test");
	EXPECT_GT(mnw.totl_time, before.time + 0.8f * s) << "the clock runs on";
	int place_rows = 0;
	for (const row& r : rows)
		if (r.group == 18) {
			place_rows++;
			for (int j = 0; j < 8; j++) ASSERT_TRUE(std::isfinite(r.v[j]));
			EXPECT_NEAR(r.v[0], before.lat, 2e-4) << "latitude";
			EXPECT_NEAR(r.v[1], before.lon, 2e-4) << "longitude";
			EXPECT_GT(r.v[3], -3.0f) << "the height above the ground";
			EXPECT_LT(r.v[3], before.agl_ft + 3.0f) << "the height above the ground";
		}
	EXPECT_GE(place_rows, (int)(s * 10)) << "the rows keep coming";
	const std::string log = log_since(log_from);
	EXPECT_NE(log.find(line), std::string::npos) << "the line \"" << line << "\" in:\n" << log;
}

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
	auto shown = ALERT_window;
	ALERT_window = watched_window;

	// The peer: the data receiver's slot, rows of the place and of every aircraft's place.
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], sizeof net.their_ip_str[20], "127.0.0.1");
	std::snprintf(net.their_port_str[20], sizeof net.their_port_str[20], "%d", SYS_UdpLocalPort(peer));
	net.data_rate = 20.0f;
	for (int g : {18, 20, 21, 22}) mnw.Binet[g] = 1;
	NET_set_test_port(0);
	NET_re_init();
	ASSERT_GT(NET_bound_port(), 0);
	std::vector<row> rows;
	seconds(10.0f, &rows);  // standing on the runway
	ASSERT_TRUE(windows_opened.empty()) << windows_opened[0];
	const std::string flown = veh[0].path;

	// Files a peer names: the airliner's file cut short, an empty one, a damaged object file.
	std::ifstream in(SYS_ResolvePath(flown), std::ios::binary);
	const std::string acf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_GT(acf.size(), 1000u);
	fs::create_directories("Aircraft/Peer");
	std::ofstream("Aircraft/Peer/cut short.acf", std::ios::binary) << acf.substr(0, acf.size() / 2);
	std::ofstream("Aircraft/Peer/empty.acf", std::ios::binary) << "";
	std::ofstream("Aircraft/Peer/damaged.obj", std::ios::binary) << "I\n700\n\nmast\nspline_soft\n0 0 0 0 0\nend\n";

	auto step_clock = [] { mnw.real_time += 61.0f; };  // one refusal line a minute per kind
	struct file_case {
		const char* what;
		std::vector<unsigned char> bytes;
		const char* line;
	};
	vehN_struct cut{}, empty{};
	std::snprintf(cut.path, sizeof cut.path, "Aircraft:Peer:cut short.acf");
	std::snprintf(empty.path, sizeof empty.path, "Aircraft:Peer:empty.acf");
	objN_struct obj{};
	obj.index = 3;
	std::snprintf(obj.path, sizeof obj.path, "Aircraft:Peer:damaged.obj");
	const file_case files[] = {
	    {"VEHN of the airliner cut short", record("VEHN", cut),
	     "Refused a VEHN datagram from 127.0.0.1: the aircraft file Aircraft:Peer:cut short.acf was not read"},
	    {"VEHN of an empty file", record("VEHN", empty),
	     "Refused a VEHN datagram from 127.0.0.1: the file Aircraft:Peer:empty.acf is no aircraft file"},
	    {"OBJN of a damaged object", record("OBJN", obj),
	     "Refused a OBJN datagram from 127.0.0.1: the object file Aircraft:Peer:damaged.obj was not read: Bad polygon type"},
	};
	for (const file_case& c : files) {
		SCOPED_TRACE(c.what);
		step_clock();
		const standing before = now_standing(rows);
		const std::uintmax_t from = log_size();
		SYS_UdpSend(peer, kLoopback, NET_bound_port(), c.bytes.data(), (int)c.bytes.size());
		expect_flight_went_on(before, from, c.line);
		EXPECT_EQ(std::string(veh[0].path), flown) << "the airliner flown stays";
		rows.clear();
		seconds(0.5f, &rows);
	}

	// Every command of the menu table that opens a window, and a local airport's map.
	std::vector<int> commands;
	for (int code : {0, 300, 302, 303, 305, 306, 608, 1809, 1812, 2100}) commands.push_back(code);
	for (int code = 0; code < 2400; code++)
		if (EVENT_window_of_item(code) > 0) commands.push_back(code);
	for (int code : commands) {
		SCOPED_TRACE("menu command " + std::to_string(code));
		step_clock();
		const standing before = now_standing(rows);
		const std::uintmax_t from = log_size();
		const std::string text = std::to_string(code);
		const std::vector<unsigned char> d = datagram("MENU", 20, std::vector<unsigned char>(text.begin(), text.end()));
		SYS_UdpSend(peer, kLoopback, NET_bound_port(), d.data(), (int)d.size());
		expect_flight_went_on(before, from,
		                      "Refused a MENU datagram from 127.0.0.1: command " + text + " opens a window", 1.0f);
		rows.clear();
		seconds(0.2f, &rows);
	}

	// The terrain plane taken over at the ends of its heights, under the airliner, sent with
	// every frame for a second; then given back.
	for (float y : {1.0e6f, -2.0e4f}) {
		SCOPED_TRACE("the terrain plane at " + std::to_string(y) + " m");
		step_clock();
		DATA_forget_refusals();
		const standing before = now_standing(rows);
		const std::uintmax_t from = log_size();
		const float plane[8] = {(float)flt[0].dob_x, y, (float)flt[0].dob_z, 0.0f, 0.0f, -999, -999, -999};
		const std::vector<unsigned char> d = data_row(111, plane);
		std::vector<row> during;
		seconds(1.0f, &during, &d, 20);
		expect_flight_went_on(before, from, "Held the received terrain plane of data group 111", 4.0f);
		const float off[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
		const std::vector<unsigned char> release = data_row(111, off);
		rows.clear();
		seconds(1.0f, &rows, &release, 1);
		EXPECT_EQ(net.getting_terrain, 0);
	}

	// Places below the ground: VEHA at -20,000 m, VEH1 5 m into the runway.
	{
		vehA_struct a{};
		a.num_p = 1;
		a.lat_lon_ele[0][0] = flt[0].dob_lat;
		a.lat_lon_ele[0][1] = flt[0].dob_lon;
		a.lat_lon_ele[0][2] = -20000.0;
		a.psi_the_phi[0][0] = flt[0].psi;
		veh1_struct v{};
		v.p = 0;
		v.lat_lon_ele[0] = flt[0].dob_lat;
		v.lat_lon_ele[1] = flt[0].dob_lon;
		v.lat_lon_ele[2] = flt[0].dob_ele - 5.0;
		v.psi_the_phi[0] = flt[0].psi;
		v.psi_the_phi[1] = flt[0].the;
		v.psi_the_phi[2] = flt[0].phi;
		const file_case places[] = {
		    {"VEHA at -20,000 m", record("VEHA", a),
		     "Refused a VEHA datagram from 127.0.0.1: a place of the user's aircraft below the ground there"},
		    {"VEH1 5 m into the runway", record("VEH1", v),
		     "Refused a VEH1 datagram from 127.0.0.1: a place of the user's aircraft below the ground there"},
		};
		for (const file_case& c : places) {
			SCOPED_TRACE(c.what);
			step_clock();
			const standing before = now_standing(rows);
			const std::uintmax_t from = log_size();
			SYS_UdpSend(peer, kLoopback, NET_bound_port(), c.bytes.data(), (int)c.bytes.size());
			expect_flight_went_on(before, from, c.line);
			EXPECT_EQ(flt[0].update_type, 0) << "the airliner is still the flight's";
			rows.clear();
			seconds(0.5f, &rows);
		}
	}

	// The user's own place in the every-aircraft groups, sent with every frame for two
	// seconds: the rows going out report the airliner's place.
	for (int g : {20, 21, 22}) {
		SCOPED_TRACE("data group " + std::to_string(g));
		step_clock();
		DATA_forget_refusals();
		const standing before = now_standing(rows);
		const std::uintmax_t from = log_size();
		const float wrong = g == 20 ? 90.0f : g == 21 ? 180.0f : -65000.0f;
		const float own[8] = {wrong, -999, -999, -999, -999, -999, -999, -999};
		const std::vector<unsigned char> d = data_row(g, own);
		std::vector<row> during;
		seconds(2.0f, &during, &d, 40);
		int seen = 0;
		float last18[8] = {0};
		for (const row& r : during) {
			if (r.group == 18) std::memcpy(last18, r.v, sizeof last18);
			if (r.group == g && last18[0] != 0.0f) {
				seen++;
				EXPECT_NEAR(r.v[0], last18[g - 20], g == 22 ? 5.0f : 1e-3f) << "the row reports the airliner's place";
			}
		}
		EXPECT_GE(seen, 20);
		expect_flight_went_on(before, from, "for data group " + std::to_string(g) + " position 1: it is the user's aircraft's");
		rows.clear();
		seconds(0.2f, &rows);
	}

	fs::remove_all("Aircraft/Peer");
	ALERT_window = shown;
	event_calls.world_scene_all_cases = draw_world;
	SYS_UdpClose(peer);
}

}  // namespace

TEST(PeerUnattended, NoPeerDatagramStopsTheFlightOrPutsTheAircraftWhereItCannotBe)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("peer_unattended");
	EXPECT_EQ(DS_run_test_copy(dir, "PeerUnattended.NoPeerDatagramStopsTheFlightOrPutsTheAircraftWhereItCannotBe"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
