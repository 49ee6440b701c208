// Data rows from the network applied to a running flight of an airliner: rows
// that this simulator sent to itself (a data receiver row naming this machine and its own
// port) are not taken as input, so the aircraft rolls when a program on this machine sends
// full throttle and its controls answer; and rows of NaN, infinities and values beyond their
// columns in every group leave the flight finite with no fatal alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "devices/HL_NET.h"
#include "devices/HL_NET_WIRE.h"
#include "flight/SNAP.h"
#include "flight/FLTGRND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "net/HL_NET_LINK.h"
#include "platform/sys_net.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"
#include "windows/DATA_IO.h"
#include "windows/WORLD_DATA.h"

namespace {

const char* AIRLINER = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

uint32_t loopback()
{
	int a = 0;
	ip_str_to_int(&a, "127.0.0.1");
	return (uint32_t)a;
}

std::vector<std::string> fatal_alerts;
void keep_fatal(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) fatal_alerts.push_back(lines[0]);
}

// One data row in wire order: group, then eight values, big-endian.
void put_row(std::vector<unsigned char>& d, int group, const float v[8])
{
	auto be = [&d](uint32_t x) {
		for (int s = 24; s >= 0; s -= 8) d.push_back((unsigned char)(x >> s));
	};
	be((uint32_t)group);
	for (int j = 0; j < 8; j++) {
		uint32_t bits;
		std::memcpy(&bits, &v[j], 4);
		be(bits);
	}
}

bool flight_finite();

class DataInFlight : public ::testing::Test {
protected:
	void SetUp() override
	{
		fatal_alerts.clear();
		ALERT_SetTestHook(keep_fatal);
		log_path_ = ::testing::TempDir() + "data_in_flight_error.out";
		if (xer.is_open()) xer.close();
		xer.open(log_path_, std::ios::trunc);
		NET_reset_for_tests();
		NET_reset_handlers();
		NET_connect_handlers();
		NET_set_test_port(0);
		uint32_t own = loopback();
		NET_set_own_addresses(&own, 1);
		peer_ = SYS_UdpOpen(loopback(), 0, 1 << 16);
		ASSERT_GE(peer_, 0);
	}
	void TearDown() override
	{
		SYS_UdpClose(peer_);
		ia::unload_installed();
		NET_reset_for_tests();
		NET_reset_handlers();
		NET_set_own_addresses(nullptr, 0);
		NET_set_test_port(-1);
		WORLD_data_reset_for_tests();
		ALERT_SetTestHook(nullptr);
		xer.close();
		std::remove(log_path_.c_str());
	}
	// The installed airliner standing on the runway with its engines running and the parking
	// brake set, or the airliner built in code in level flight at 1000 m; the link open, the
	// test's peer in the data receiver's slot unless the slot names this simulator itself.
	// False when the installed airliner is missing.
	bool start(bool on_ground, bool slot_names_ourselves)
	{
		if (on_ground) {
			if (!ia::standing_installed(AIRLINER)) return false;
			ALERT_SetTestHook(keep_fatal);
		} else {
			fh::airliner_flying();
		}
		NET_re_init();
		int s = 20;
		std::snprintf(net.their_ip_str[s], 16, "127.0.0.1");
		int port = slot_names_ourselves ? NET_bound_port() : SYS_UdpLocalPort(peer_);
		std::snprintf(net.their_port_str[s], 6, "%d", port);
		net.use_ip[s] = 1;
		net.data_rate = 20.0f;
		NET_re_init();
		// The test's peer is a slot of its own when the data receiver names this simulator.
		if (slot_names_ourselves) {
			std::snprintf(net.their_ip_str[18], 16, "127.0.0.1");
			std::snprintf(net.their_port_str[18], 6, "%d", SYS_UdpLocalPort(peer_));
			net.use_ip[18] = 1;
			NET_re_init();
		}
		return true;
	}
	void send_rows(const std::vector<unsigned char>& rows)
	{
		std::vector<unsigned char> d = {'D', 'A', 'T', 'A', 0};
		d.insert(d.end(), rows.begin(), rows.end());
		SYS_UdpSend(peer_, loopback(), NET_bound_port(), d.data(), (int)d.size());
	}
	// One frame as the simulator runs it: the data output step, the datagrams received, the
	// flight.
	void frame()
	{
		WORLD_data_output();
		for (int i = 0; i < 200; i++) net_interrupt(1);
		NET_listen();
		fh::run_frame();
	}
	// The rows sent and 20 frames flown: the flight stays finite and nothing fatal came up.
	void send_and_fly(const std::vector<unsigned char>& rows)
	{
		send_rows(rows);
		for (int k = 0; k < 20; k++) frame();
		ASSERT_TRUE(flight_finite());
		ASSERT_TRUE(fatal_alerts.empty()) << fatal_alerts[0];
	}
	std::string log_text()
	{
		xer.flush();
		std::ifstream f(log_path_);
		std::stringstream s;
		s << f.rdbuf();
		return s.str();
	}
	int peer_ = -1;
	std::string log_path_;
};

bool flight_finite()
{
	const flt_struct& f = flt[0];
	const double d[] = {f.dob_x, f.dob_y, f.dob_z, f.dob_lat, f.dob_lon};
	const float v[] = {f.vx, f.vy, f.vz, f.the, f.phi, f.psi, f.P, f.Q, f.R, f.AV_msc, f.V_msc, f.v_ind_kts,
	                   f.q[0], f.q[1], f.q[2], f.q[3], f.m_total, con.lcl_P_pas, con.lcl_T_cel};
	for (double x : d)
		if (!std::isfinite(x)) return false;
	for (float x : v)
		if (!std::isfinite(x)) return false;
	return true;
}

// The data receiver's row names this machine and the simulator's own port, and the groups a
// user ticks to watch the flight go out: place, attitude, controls, brakes and throttles.
TEST_F(DataInFlight, OwnRowsComeBackUnappliedSoThrottleFromOutsideRollsAndControlsAnswer)
{
	if (!start(true, true)) GTEST_SKIP() << "the airliner is not installed";
	ASSERT_EQ(NET_slot_is_ourselves(20), 1);
	for (int g : {7, 8, 9, 12, 16, 18, 19, 23}) mnw.Binet[g] = 1;
	for (int k = 0; k < 20; k++) frame();
	// Full throttle and brakes off from the peer, as a program on this machine sends them.
	std::vector<unsigned char> rows;
	const float full[8] = {1, 1, 1, 1, 1, 1, 1, 1};
	const float brakes_off[8] = {-999, 0, 0, 0, -999, -999, -999, -999};
	put_row(rows, 23, full);
	put_row(rows, 12, brakes_off);
	send_rows(rows);
	double x0 = flt[0].dob_x, z0 = flt[0].dob_z;
	for (int k = 0; k < 200; k++) frame();
	EXPECT_FLOAT_EQ(flt[0].CONT_thro_ref[0], 1.0f);
	EXPECT_EQ(flt[0].parkbrake, 0.0f);
	EXPECT_EQ(net.getting_loc_0, 0) << "the simulator's own place rows are not input";
	EXPECT_GT(std::hypot(flt[0].dob_x - x0, flt[0].dob_z - z0), 20.0) << "it rolls";
	EXPECT_GT(flt[0].AV_msc, 5.0f);
	// The stick to the right, as the joystick step reads it: the roll input follows.
	EXPECT_EQ(net.getting_rawjoy, 0);
	EXPECT_EQ(net.getting_flightcons, 0);
	mnw.assigned[2] = 1;
	mnw.axis[2] = 0.6f;
	for (int k = 0; k < 20; k++) frame();
	EXPECT_FLOAT_EQ(mnw.YK_roll, 0.6f) << "the controls answer";
	EXPECT_GT(flt[0].FC_roll, 0.3f);
	std::string log = log_text();
	size_t at = log.find("that this simulator sent to itself");
	ASSERT_NE(at, std::string::npos);
	EXPECT_EQ(log.find("that this simulator sent to itself", at + 1), std::string::npos) << "one line";
	EXPECT_TRUE(fatal_alerts.empty());
}

// Every group's eight positions carry one bad value: not a number, an infinity, or beyond the
// column's range either way. The flight runs on for a second after each, finite, and no fatal
// alert is raised.
TEST_F(DataInFlight, BadValuesInEveryGroupLeaveTheFlightFinite)
{
	const float nan = std::numeric_limits<float>::quiet_NaN(), inf = INFINITY;
	for (int g = 0; g <= 112; g++) {
		float lo = -1.0e9f, hi = 1.0e9f;
		for (int j = 1; j <= 8; j++) {
			float l, h;
			if (DATA_input_range(g, j, &l, &h)) lo = std::fmax(lo, l), hi = std::fmin(hi, h);
		}
		const float bad[] = {nan, inf, -inf, hi + 1.0f + std::fabs(hi), lo - 1.0f - std::fabs(lo), 3.0e38f};
		for (float b : bad) {
			SCOPED_TRACE("group " + std::to_string(g) + " value " + std::to_string(b));
			start(false, false);
			float row[8];
			for (float& r : row) r = b;
			std::vector<unsigned char> rows;
			put_row(rows, g, row);
			ASSERT_NO_FATAL_FAILURE(send_and_fly(rows));
		}
	}
}

// The ends of every column's range are taken, and the flight still runs on finite: a range
// that lets a value through which breaks the flight is too wide.
TEST_F(DataInFlight, ValuesAtTheEndsOfEachColumnLeaveTheFlightFinite)
{
	for (int g = 0; g <= 112; g++)
		for (int j = 1; j <= 8; j++) {
			float lo, hi;
			if (!DATA_input_range(g, j, &lo, &hi)) continue;
			for (float end : {lo, hi}) {
				SCOPED_TRACE("group " + std::to_string(g) + " position " + std::to_string(j) + " value " +
				             std::to_string(end));
				start(false, false);
				float row[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
				row[j - 1] = end;
				std::vector<unsigned char> rows;
				put_row(rows, g, row);
				ASSERT_NO_FATAL_FAILURE(send_and_fly(rows));
			}
		}
}

// The parked airliner after a row: where it stands, how it is pitched and rolled, the place it
// reports, the altitude its altimeter reads and the clock.
struct parked_state {
	double x, y, z, lat, lon;
	float the, phi, time, ind_ft, ele_ft;
};

parked_state parked_now()
{
	const flt_struct& f = flt[0];
	return {f.dob_x, f.dob_y, f.dob_z, f.dat_lat, f.dat_lon, f.the, f.phi, mnw.totl_time, f.h_ind_ft,
	        (float)f.dob_ele * con.mtrstoft};
}

// The columns that take the aircraft's place, attitude or the ground under it over: the
// aircraft goes where the peer puts it.
bool placed_by_peer(int group) { return group == 16 || group == 19 || group == 111; }

// The columns a peer sets that move or tilt the aircraft by design: the gear handle and the
// brakes, and the centre of gravity (the point whose place is reported moves with it).
bool moves_by_design(int group, int j)
{
	return placed_by_peer(group) || (group == 12 && j <= 2) || (group == 56 && j == 5);
}

// What a row left wrong, compared with the same frames flown without it; empty when the flight
// stays sane: finite, no ending alert, the clock running, the altimeter reading within its
// setting's reach of the elevation, the aircraft no lower than it would stand, and (unless the
// column moves it by design) where it would stand, as level, and reporting the same place.
std::string insane_after(const parked_state& b, const parked_state& alone, float sent_at, int group, int j)
{
	if (!flight_finite()) return "the flight is not finite";
	if (!fatal_alerts.empty()) return "an ending alert: " + fatal_alerts[0];
	if (!(b.time > sent_at + 1.0f)) return "the clock stands at " + std::to_string(b.time);
	if (!(std::fabs(b.ind_ft - b.ele_ft) < 40000.0f))
		return "the altimeter reads " + std::to_string(b.ind_ft) + " ft";
	if (placed_by_peer(group)) return "";
	if (!(b.y > alone.y - 0.5)) return "it sinks: " + std::to_string(b.y - alone.y) + " m";
	if (moves_by_design(group, j)) return "";
	if (std::fabs(b.lat - alone.lat) > 0.001 || std::fabs(b.lon - alone.lon) > 0.001)
		return "the reported place moved to " + std::to_string(b.lat) + " " + std::to_string(b.lon);
	if (std::hypot(b.x - alone.x, b.z - alone.z) > 2.0 || std::fabs(b.y - alone.y) > 1.0)
		return "it moved " + std::to_string(std::hypot(b.x - alone.x, b.z - alone.z)) + " m, " +
		       std::to_string(b.y - alone.y) + " m up";
	if (std::fabs(b.the - alone.the) > 2.0f || std::fabs(b.phi - alone.phi) > 2.0f)
		return "it tumbles: pitch " + std::to_string(b.the) + " roll " + std::to_string(b.phi);
	return "";
}

// The records a flight reads and writes, kept to start each case from the same parked state
// without loading the aircraft again.
struct flight_records {
	con_struct con_;
	mnw_struct mnw_;
	env_struct env_;
	atm_struct atm_;
	nav_struct nav_;
	stg_struct stg_;
	veh_struct veh_;
	flt_struct flt_;
	inet_struct net_;  // the take-over flags among the peers' slots
	void keep()
	{
		con_ = con, mnw_ = mnw, env_ = env, atm_ = atm, nav_ = nav, stg_ = stg, veh_ = veh[0], flt_ = flt[0];
		net_ = net;
	}
	void put_back() const
	{
		con = con_, mnw = mnw_, env = env_, atm = atm_, nav = nav_, stg = stg_, veh[0] = veh_, flt[0] = flt_;
		net = net_;
		GRND_reset();
	}
};

class ParkedAirliner : public DataInFlight {
protected:
	// The installed airliner standing on the runway, kept; false when it is not installed.
	bool park()
	{
		if (!start(true, false)) return false;
		parked_.keep();
		return true;
	}
	// The parked airliner as kept, settled for half a second, then the row (none when group < 0)
	// sent with every frame for a second and two seconds flown; the state it is left in.
	parked_state after_row(int group, int j, float value)
	{
		parked_.put_back();
		for (int k = 0; k < 10; k++) fh::run_frame();
		sent_at_ = mnw.totl_time;
		float row[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
		if (group >= 0) row[j - 1] = value;
		std::vector<unsigned char> rows;
		put_row(rows, group, row);
		// The peer sends the row with every frame for a second, as a data output row does.
		for (int k = 0; k < 40; k++) {
			if (k < 20 && group >= 0) send_rows(rows);
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
		}
		return parked_now();
	}
	float sent_at_ = 0.0f;
	flight_records parked_;
};

// Every column a peer may write, at each end of its range, given to the installed airliner
// parked on the runway: it stays on the ground where it stood, level, its place reported where
// it is, and the clock runs on.
TEST_F(ParkedAirliner, EndsOfEveryColumnKeepItSane)
{
	if (!park()) GTEST_SKIP() << "the airliner is not installed";
	const parked_state alone = after_row(-1, 0, 0.0f);
	const parked_state again = after_row(-1, 0, 0.0f);
	ASSERT_EQ(insane_after(again, alone, sent_at_, -1, 0), "") << "the kept state flies the same again";
	std::vector<std::string> failed;
	for (int g = 0; g <= 112; g++)
		for (int j = 1; j <= 8; j++) {
			float lo, hi;
			if (!DATA_input_range(g, j, &lo, &hi)) continue;
			for (float end : {lo, hi}) {
				fatal_alerts.clear();
				parked_state left = after_row(g, j, end);
				std::string why = insane_after(left, alone, sent_at_, g, j);
				if (!why.empty())
					failed.push_back("group " + std::to_string(g) + " position " + std::to_string(j) + " at " +
					                 std::to_string(end) + ": " + why);
			}
		}
	std::string all;
	for (const std::string& f : failed) all += f + "\n";
	EXPECT_TRUE(failed.empty()) << failed.size() << " column ends leave the flight insane:\n" << all;
}

// The clock, the scenery's reference corner and the failure words are the simulator's own:
// a peer's value for them, however plausible, is refused with a line naming the column, and
// the parked airliner's clock and place run on as they would.
TEST_F(ParkedAirliner, OwnStateColumnsAreRefusedWithALine)
{
	if (!park()) GTEST_SKIP() << "the airliner is not installed";
	const parked_state alone = after_row(-1, 0, 0.0f);
	const float lat_sou = env.lat_sou, lon_wes = env.lon_wes;
	struct own_case {
		int group, j;
		float value;
	};
	const own_case cases[] = {{1, 1, 1.0e9f}, {1, 2, 5.0f},     {18, 7, 35.0f},
	                          {18, 8, -117.0f}, {18, 7, 89.0f}, {106, 3, 1.0f}};
	for (const own_case& c : cases) {
		SCOPED_TRACE("group " + std::to_string(c.group) + " position " + std::to_string(c.j));
		EXPECT_TRUE(DATA_input_own_state(c.group, c.j));
		fatal_alerts.clear();
		parked_state left = after_row(c.group, c.j, c.value);
		EXPECT_EQ(insane_after(left, alone, sent_at_, c.group, c.j), "");
		EXPECT_EQ(env.lat_sou, lat_sou);
		EXPECT_EQ(env.lon_wes, lon_wes);
		std::string line = "for data group " + std::to_string(c.group) + " position " + std::to_string(c.j) +
		                   ": it is ";
		EXPECT_NE(log_text().find(line), std::string::npos) << log_text();
	}
}

// A snapshot of the user's aircraft from a configured peer, as it stands but for one field:
// a total time that is not a number, a latitude of 90.5 or a longitude of 180.5. Each is
// refused with a line, each kind named once, no alert ends the program, and the flight runs
// on finite with its clock advancing.
TEST_F(ParkedAirliner, SnapshotsOffTheGlobeOrWithoutATimeAreRefusedAndTheFlightRunsOn)
{
	if (!park()) GTEST_SKIP() << "the airliner is not installed";
	const float nan = std::numeric_limits<float>::quiet_NaN();
	struct snap_case {
		const char* what;
		float total_time;
		double lat, lon;
	};
	const snap_case cases[] = {{"a total time that is not a number", nan, 0, 0},
	                           {"latitude 90.5", 0, 90.5, 0},
	                           {"longitude 180.5", 0, 0, 180.5}};
	for (const snap_case& c : cases) {
		SCOPED_TRACE(c.what);
		const parked_state alone = after_row(-1, 0, 0.0f);
		parked_.put_back();
		snap_struct s{};
		snap_save(&s, 0);
		s.chr_dat[0] = 1;
		s.chr_dat[1] = 0;  // the user's aircraft
		if (std::isnan(c.total_time)) s.lcl_tot_time[1] = c.total_time;
		if (c.lat != 0.0) s.lat_lon_ele[0] = c.lat;
		if (c.lon != 0.0) s.lat_lon_ele[1] = c.lon;
		const int n = NET_record_size("SNAP");
		std::vector<unsigned char> d(5 + n + 8, 0);
		std::memcpy(d.data(), "SNAP", 4);
		d[4] = 17;  // a replay station: the user's aircraft follows the record whole
		NET_put_record("SNAP", &s, d.data() + 5);
		rev_bytes(d.data() + 5, n, "SNAP");
		d.resize(5 + n);
		const float sent_at = mnw.totl_time;
		for (int k = 0; k < 100; k++) {
			if (k < 20) SYS_UdpSend(peer_, loopback(), NET_bound_port(), d.data(), (int)d.size());
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
		}
		EXPECT_TRUE(flight_finite());
		EXPECT_TRUE(fatal_alerts.empty()) << fatal_alerts[0];
		EXPECT_GT(mnw.totl_time, sent_at + 4.0f) << "the clock runs on";
		EXPECT_NEAR(flt[0].dat_lat, alone.lat, 0.001);
		EXPECT_NEAR(flt[0].dat_lon, alone.lon, 0.001);
	}
	// Both kinds are named in the minute: the time and the place.
	std::string log = log_text();
	EXPECT_NE(log.find("Refused a SNAP datagram from 127.0.0.1: a time that is not a number"), std::string::npos)
	    << log;
	EXPECT_NE(log.find("Refused a SNAP datagram from 127.0.0.1: a place that is not a number or off the globe"),
	          std::string::npos)
	    << log;
}

}  // namespace
