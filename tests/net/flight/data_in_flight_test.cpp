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

}  // namespace
