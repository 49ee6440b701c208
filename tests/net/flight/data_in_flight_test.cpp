// Data rows from the network applied to a running flight of an airliner: rows
// that this simulator sent to itself (a data receiver row naming this machine and its own
// port) are not taken as input, so the aircraft rolls when a program on this machine sends
// full throttle and its controls answer; and rows of NaN, infinities and values beyond their
// columns in every group leave the flight finite with no fatal alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_NET.h"
#include "devices/HL_NET_WIRE.h"
#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/SNAP.h"
#include "flight/FLTGRND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "net/HL_NET_LINK.h"
#include "platform/sys_net.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"
#include "windows/DATA_IO.h"
#include "windows/WORLD_DATA.h"
#include "world/GROUND_Y.h"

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
	bool start(bool on_ground, bool slot_names_ourselves, const char* rel = AIRLINER)
	{
		if (on_ground) {
			if (!ia::standing_installed(rel)) return false;
			ALERT_SetTestHook(keep_fatal);
		} else {
			fh::airliner_flying();
		}
		open_link(slot_names_ourselves);
		return true;
	}
	// The installed aircraft rel in the air at ft feet, level at the middle of its speeds
	// (between its stalling speed clean and its normal operating limit), engines running,
	// systems and instruments on, flying for settle_s seconds under altitude hold, heading hold
	// and the autothrottle, so that the autopilot has settled it; the link open as start leaves
	// it. False when the aircraft is not installed.
	bool start_flying(const char* rel, float ft, float settle_s)
	{
		if (!ia::load_installed(rel)) return false;
		ALERT_SetTestHook(keep_fatal);
		const float kias = 0.5f * (veh[0].Vs_kts + veh[0].Vno_kts);
		ctl::level_under_autopilot(ft, kias);
		fh::run_seconds(settle_s);
		open_link(false);
		return true;
	}
	void open_link(bool slot_names_ourselves)
	{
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

// The aircraft after a row: where it is, its attitude, the place it reports, the altitude its
// altimeter reads, the clock, and what the autopilot commands: the flight director's pitch and
// bank and the first throttle.
struct parked_state {
	double x, y, z, lat, lon;
	float the, phi, psi, time, ind_ft, ele_ft, fd_ptch, fd_roll, thro;
};

parked_state parked_now()
{
	const flt_struct& f = flt[0];
	return {f.dob_x, f.dob_y, f.dob_z, f.dat_lat, f.dat_lon, f.the, f.phi, f.psi, mnw.totl_time, f.h_ind_ft,
	        (float)f.dob_ele * con.mtrstoft, nav.fd_ptch, nav.fd_roll, f.CONT_thro_ref[0]};
}

// What a column does to the flight by design. A place column takes the aircraft's place,
// attitude or the ground under it over: the aircraft goes where the peer puts it. A control
// is what the pilot, the instructor or the aircraft's loading sets and the flight answers:
// the stick, trims, flaps, gear, brakes, engine levers and switches, the weather, the
// altimeter setting, the loads, the autopilot's modes and targets, and the take-overs of what
// the aircraft shows (surfaces, needles, the director's bars, annunciators). Every other
// column leaves the flight as it would be.
enum column_kind { PLAIN, CONTROL, PLACED };

column_kind kind_of(int group, int j)
{
	if ((group == 16 && j <= 4) || (group == 19 && j <= 3) || group == 111) return PLACED;
	static const int controls[] = {4, 7, 8, 9, 10, 11, 12, 23, 24, 25, 26, 27, 28, 29, 35, 41, 50, 51, 52, 53,
	                               54, 55, 63, 64, 65, 66, 67, 68, 69, 89, 90, 91, 92, 95, 96, 97, 99, 100,
	                               101, 102, 107, 110};
	for (int c : controls)
		if (c == group) return CONTROL;
	if ((group == 6 && j == 1) || (group == 16 && j >= 5) || (group == 56 && j == 5) ||
	    (group == 98 && j <= 3))
		return CONTROL;
	return PLAIN;
}

// The loads and the icing (ice weighs) set how deep the parked aircraft stands on its gear.
bool sets_its_weight(int group, int j) { return group == 55 || (group == 56 && j == 5) || group == 107; }

// What rows of columns of one kind left wrong, compared with the same frames flown without
// them; empty when the flight stays sane: finite, no ending alert, the clock running, the
// altimeter reading within its setting's reach of the elevation; unless a control moves it
// by design, parked it stands no lower than it would, and unless the columns are controls it
// is where it would be, as level, as turned, reporting the same place, the autopilot
// commanding the same pitch, bank and throttle.
std::string insane_after(const parked_state& b, const parked_state& alone, float sent_at, column_kind kind,
                         bool weight, bool flying)
{
	if (!flight_finite()) return "the flight is not finite";
	if (!fatal_alerts.empty()) return "an ending alert: " + fatal_alerts[0];
	if (!(b.time > sent_at + 0.5f)) return "the clock stands at " + std::to_string(b.time);
	if (!(std::fabs(b.ind_ft - b.ele_ft) < 40000.0f))
		return "the altimeter reads " + std::to_string(b.ind_ft) + " ft";
	if (kind == PLACED) return "";
	if (!flying && !weight && !(b.y > alone.y - 0.5)) return "it sinks: " + std::to_string(b.y - alone.y) + " m";
	if (kind == CONTROL) return "";
	if (std::fabs(b.lat - alone.lat) > 0.001 || std::fabs(b.lon - alone.lon) > 0.001)
		return "the reported place moved to " + std::to_string(b.lat) + " " + std::to_string(b.lon);
	const double far = flying ? 5.0 : 2.0, high = flying ? 3.0 : 1.0;
	const float tilt = flying ? 1.0f : 2.0f;
	if (std::hypot(b.x - alone.x, b.z - alone.z) > far || std::fabs(b.y - alone.y) > high)
		return "it moved " + std::to_string(std::hypot(b.x - alone.x, b.z - alone.z)) + " m, " +
		       std::to_string(b.y - alone.y) + " m up";
	if (std::fabs(b.the - alone.the) > tilt || std::fabs(b.phi - alone.phi) > tilt)
		return "it tumbles: pitch " + std::to_string(b.the) + " roll " + std::to_string(b.phi) + " (" +
		       std::to_string(alone.the) + " " + std::to_string(alone.phi) + " without the row)";
	float turned = std::fabs(b.psi - alone.psi);
	if (std::fmin(turned, 360.0f - turned) > tilt) return "it turns to " + std::to_string(b.psi);
	if (std::fabs(b.fd_ptch - alone.fd_ptch) > 0.5f || std::fabs(b.fd_roll - alone.fd_roll) > 0.5f ||
	    std::fabs(b.thro - alone.thro) > 0.01f)
		return "the autopilot commands pitch " + std::to_string(b.fd_ptch) + " bank " +
		       std::to_string(b.fd_roll) + " throttle " + std::to_string(b.thro) + " (" +
		       std::to_string(alone.fd_ptch) + " " + std::to_string(alone.fd_roll) + " " +
		       std::to_string(alone.thro) + " without the row)";
	return "";
}

// The single-column form the own-state and snapshot tests use.
std::string insane_after(const parked_state& b, const parked_state& alone, float sent_at, int group, int j)
{
	return insane_after(b, alone, sent_at, kind_of(group, j), sets_its_weight(group, j), false);
}

// The records a flight reads and writes, kept to start each case from the same state without
// loading the aircraft again, with the autopilot's memory between passes.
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
	ap_memory ap_;
	void keep()
	{
		con_ = con, mnw_ = mnw, env_ = env, atm_ = atm, nav_ = nav, stg_ = stg, veh_ = veh[0], flt_ = flt[0];
		net_ = net;
		ap_ = AP_memory();
	}
	void put_back() const
	{
		con = con_, mnw = mnw_, env = env_, atm = atm_, nav = nav_, stg = stg_, veh[0] = veh_, flt[0] = flt_;
		net = net_;
		AP_set_memory(ap_);
		GRND_reset();
	}
};

// One column of a group at a value.
struct column_value {
	int group, j;
	float value;
};

class ParkedAirliner : public DataInFlight {
protected:
	void TearDown() override
	{
		ctl::leave_at_rest();
		DataInFlight::TearDown();
	}
	// The installed aircraft standing on the runway, or flying level on its autopilot, kept;
	// false when it is not installed.
	bool park(const char* rel = AIRLINER)
	{
		if (!start(true, false, rel)) return false;
		parked_.keep();
		return true;
	}
	bool fly(const char* rel, float ft, float settle_s)
	{
		if (!start_flying(rel, ft, settle_s)) return false;
		parked_.keep();
		return true;
	}
	// The aircraft as kept, settled for a fifth of a second, then the columns (none for an
	// empty list) sent in one row per group with each of half a second's frames, and half a
	// second more flown; the state it is left in.
	parked_state after_rows(const std::vector<column_value>& columns)
	{
		parked_.put_back();
		for (int k = 0; k < 4; k++) fh::run_frame();
		sent_at_ = mnw.totl_time;
		std::vector<unsigned char> rows;
		for (size_t c = 0; c < columns.size(); c++) {
			if (c > 0 && columns[c].group == columns[c - 1].group) continue;
			float row[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
			for (const column_value& v : columns)
				if (v.group == columns[c].group) row[v.j - 1] = v.value;
			put_row(rows, columns[c].group, row);
		}
		for (int k = 0; k < 20; k++) {
			if (k < 10 && !rows.empty()) send_rows(rows);
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
		}
		return parked_now();
	}
	parked_state after_row(int group, int j, float value)
	{
		if (group < 0) return after_rows({});
		return after_rows({{group, j, value}});
	}
	float sent_at_ = 0.0f;
	flight_records parked_;
};

const char* const TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";
// The shipped aircraft, and where each flies on its autopilot: level at 3,000 ft after a
// minute's settling; the orbiter, whose elevons at their stop do not hold its nose up at the
// middle of its speeds, high enough to glide down under the autopilot, a few seconds after
// it took over.
struct shipped_aircraft {
	const char* name;
	const char* rel;
	float ft, settle_s;
};
const shipped_aircraft shipped[] = {{"airliner", AIRLINER, 3000.0f, 60.0f},
                                    {"trainer", TRAINER, 3000.0f, 60.0f},
                                    {"tanker", "Aircraft:Reviv Azoro:KC-10:KC-10.acf", 3000.0f, 60.0f},
                                    {"bomber", "Aircraft:Reviv Azoro:B-52G:B-52G.acf", 3000.0f, 60.0f},
                                    {"orbiter", "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf", 10000.0f, 3.0f}};

// Every shipped aircraft, parked on the runway or flying level on its autopilot.
class EveryAircraft : public ParkedAirliner, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
	const shipped_aircraft& aircraft() const { return shipped[std::get<0>(GetParam())]; }
	bool flying() const { return std::get<1>(GetParam()); }
	bool ready() { return flying() ? fly(aircraft().rel, aircraft().ft, aircraft().settle_s) : park(aircraft().rel); }
};

std::string name_of(const column_value& c)
{
	return "group " + std::to_string(c.group) + " position " + std::to_string(c.j) + " at " +
	       std::to_string(c.value);
}

// Every column a peer may write, at each end of its range, given to the aircraft: it stays
// sane as insane_after tells. The columns of a group that are of one kind go at one end in one
// row, which holds the table's run short; a row that leaves the flight insane is sent again
// column by column to name the columns at fault.
TEST_P(EveryAircraft, EndsOfEveryColumnKeepItSane)
{
	if (!ready()) GTEST_SKIP() << "the " << aircraft().name << " is not installed";
	const parked_state alone = after_rows({});
	const parked_state again = after_rows({});
	ASSERT_EQ(insane_after(again, alone, sent_at_, PLAIN, false, flying()), "")
	    << "the kept state flies the same again";
	std::vector<std::string> failed;
	auto insane = [&](const std::vector<column_value>& cs, column_kind kind) {
		fatal_alerts.clear();
		bool weight = false;
		for (const column_value& c : cs) weight = weight || sets_its_weight(c.group, c.j);
		parked_state left = after_rows(cs);
		return insane_after(left, alone, sent_at_, kind, weight, flying());
	};
	for (int g = 0; g <= 112; g++)
		for (int end = 0; end < 2; end++)
			for (column_kind kind : {PLAIN, CONTROL, PLACED}) {
				std::vector<column_value> row;
				for (int j = 1; j <= 8; j++) {
					float lo, hi;
					if (DATA_input_range(g, j, &lo, &hi) && kind_of(g, j) == kind)
						row.push_back({g, j, end == 0 ? lo : hi});
				}
				if (row.empty() || insane(row, kind).empty()) continue;
				size_t before = failed.size();
				for (const column_value& c : row) {
					std::string why = insane({c}, kind);
					if (!why.empty()) failed.push_back(name_of(c) + ": " + why);
				}
				if (failed.size() == before) failed.push_back(name_of(row[0]) + " and the rest of its row together: " + insane(row, kind));
			}
	std::string all;
	for (const std::string& f : failed) all += f + "\n";
	EXPECT_TRUE(failed.empty()) << failed.size() << " column ends leave the " << aircraft().name
	                            << (flying() ? " flying" : " parked") << " insane:\n" << all;
}

// The flight director's bars taken over at the ends of their range, sent with every frame for
// ten seconds to the aircraft flying under altitude and heading hold: the servos follow the
// roll bar, and the aircraft banks no further than the director itself would command (30
// degrees, a few more while the roll settles); bars beyond the range are refused with a line.
// A roll bar of a billion degrees had rolled the airliner inverted.
TEST_P(EveryAircraft, TheDirectorsBarsAtTheEndsOfTheirRangeBankNoFurtherThanTheBarsAllow)
{
	if (!flying()) GTEST_SKIP() << "the bars are flown in the air";
	if (!ready()) GTEST_SKIP() << "the " << aircraft().name << " is not installed";
	float lo, hi;
	ASSERT_TRUE(DATA_input_range(98, 3, &lo, &hi));
	EXPECT_EQ(lo, -30.0f);
	EXPECT_EQ(hi, 30.0f);
	ASSERT_TRUE(DATA_input_range(98, 2, &lo, &hi));
	EXPECT_EQ(lo, -20.0f);
	EXPECT_EQ(hi, 20.0f);
	for (float bank : {-30.0f, 30.0f, -1.0e9f}) {
		SCOPED_TRACE("roll bar " + std::to_string(bank));
		parked_.put_back();
		float row[8] = {-999, -999, bank, -999, -999, -999, -999, -999};
		std::vector<unsigned char> rows;
		put_row(rows, 98, row);
		float most = 0.0f;
		for (int k = 0; k < 200; k++) {
			send_rows(rows);
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
			most = std::fmax(most, std::fabs(flt[0].phi));
		}
		EXPECT_TRUE(flight_finite());
		EXPECT_TRUE(fatal_alerts.empty()) << fatal_alerts[0];
		EXPECT_LE(most, 35.0f);
		if (std::fabs(bank) <= 30.0f) {
			EXPECT_EQ(nav.fd_roll, bank) << "the bars are the peer's";
			EXPECT_GT(most, 10.0f) << "the servos follow the bars";
		}
	}
	EXPECT_NE(log_text().find("Refused the received value -1e+09 for data group 98 position 3: it must be a number "
	                          "from -30 to 30"),
	          std::string::npos)
	    << log_text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryAircraft, ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
	                         return std::string(shipped[std::get<0>(i.param)].name) +
	                                (std::get<1>(i.param) ? "Flying" : "Parked");
                         });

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
	// The computed columns among them: the indicated speeds and vertical speed, the flow
	// angles, the indicated altitude, the propeller speeds and induced velocities, the engine
	// figures the engines compute, at values a peer might plausibly send.
	const own_case cases[] = {{1, 1, 1.0e9f},    {1, 2, 5.0f},      {18, 7, 35.0f},   {18, 8, -117.0f},
	                          {18, 7, 89.0f},    {106, 3, 1.0f},    {2, 2, 250.0f},   {2, 5, -100000.0f},
	                          {2, 7, 5000.0f},   {17, 1, 360.0f},   {17, 8, -3.0f},   {18, 6, 1200.0f},
	                          {34, 1, 50000.0f}, {36, 1, 1000.0f},  {37, 1, 90.0f},   {31, 2, 1.0e4f},
	                          {49, 1, 28.0f},    {72, 1, 5.0f},     {5, 8, 1.0f}};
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

// VEH1 for the user's aircraft hands it to the peer, which may put it anywhere on the planet
// but not under the ground there: a place below the field is refused with a line and the
// aircraft stays where it stands; a place above it is taken.
TEST_F(ParkedAirliner, APlaceOfTheUsersAircraftBelowTheGroundIsRefusedWithALine)
{
	if (!park()) GTEST_SKIP() << "the airliner is not installed";
	const parked_state alone = after_row(-1, 0, 0.0f);
	float vx, vy, vz;
	int ci = flt[0].i, cj = flt[0].j;
	const float ground_y = find_local_y((float)flt[0].dob_x, (float)flt[0].dob_z, &vx, &vy, &vz, &ci, &cj, 0);
	// The field's elevation: the aircraft's less its height above the ground under it.
	const double ground_m = alone.ele_ft * con.fttomtrs - (alone.y - ground_y);
	struct place_case {
		double ele_m;
		bool taken;
	};
	for (const place_case& c : {place_case{ground_m - 20000.0, false}, place_case{ground_m - 1.0, false},
	                            place_case{ground_m + 1000.0, true}}) {
		SCOPED_TRACE("elevation " + std::to_string(c.ele_m) + " m");
		parked_.put_back();
		veh1_struct v{};
		v.p = 0;
		v.lat_lon_ele[0] = flt[0].dat_lat;
		v.lat_lon_ele[1] = flt[0].dat_lon;
		v.lat_lon_ele[2] = c.ele_m;
		const int n = NET_record_size("VEH1");
		std::vector<unsigned char> d(5 + n + 8, 0);
		std::memcpy(d.data(), "VEH1", 4);
		NET_put_record("VEH1", &v, d.data() + 5);
		rev_bytes(d.data() + 5, n, "VEH1");
		d.resize(5 + n);
		const double y0 = flt[0].dob_y;
		SYS_UdpSend(peer_, loopback(), NET_bound_port(), d.data(), (int)d.size());
		net_interrupt(1);
		NET_listen();
		if (c.taken) {
			EXPECT_NEAR(flt[0].dob_y, y0 + 1000.0, 50.0);
		} else {
			EXPECT_EQ(flt[0].dob_y, y0) << "it stays where it stands";
			EXPECT_NE(log_text().find("Refused a VEH1 datagram from 127.0.0.1: a place of the user's aircraft "
			                          "below the ground there"),
			          std::string::npos)
			    << log_text();
		}
		EXPECT_TRUE(flight_finite());
		EXPECT_TRUE(fatal_alerts.empty());
		NET_reset_for_tests();  // the next refusal is logged within the minute too
		open_link(false);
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

// A record datagram from the test's peer, handled at once.
template <typename R> void send_record(int peer, const char* label, const R& r)
{
	const int n = NET_record_size(label);
	std::vector<unsigned char> d(5 + n + 8, 0);
	std::memcpy(d.data(), label, 4);
	NET_put_record(label, &r, d.data() + 5);
	rev_bytes(d.data() + 5, n, label);
	d.resize(5 + n);
	SYS_UdpSend(peer, loopback(), NET_bound_port(), d.data(), (int)d.size());
	net_interrupt(1);
	NET_listen();
}

// The ground check of a place a peer gives the user's aircraft (VEH1, and VEHA's first place)
// looks at the points the flight puts on the ground: the wheels, the wing tips and the body.
// Every shipped aircraft, parked, is put where it stands (taken), a metre lower (its wheels a
// metre into the runway, its reference point still above it), nose down or banked where it
// stands (the nose wheel or body, or a wing tip, in the ground), and at the same attitudes a
// kilometre up (taken). A place refused leaves the aircraft where it stands, with a line.
// Before, only the reference point was looked at: the parked airliner was taken 5 m into the
// runway and VEHA took any place at all.
TEST_F(ParkedAirliner, PlacesWithAWheelAWingTipOrTheBodyBelowTheGroundAreRefusedForEveryAircraft)
{
	struct place_case {
		const char* what;
		double lower_m;
		float pitch, bank;  // added to the parked attitude, degrees
		bool taken;
	};
	const place_case places[] = {{"where it stands", 0.0, 0.0f, 0.0f, true},
	                             {"a metre lower", 1.0, 0.0f, 0.0f, false},
	                             {"nose 30 degrees down", 0.0, -30.0f, 0.0f, false},
	                             {"nose 30 degrees up", 0.0, 30.0f, 0.0f, false},
	                             {"banked 45 degrees", 0.0, 0.0f, 45.0f, false},
	                             {"a kilometre up", -1000.0, 0.0f, 0.0f, true},
	                             {"a kilometre up, nose down and banked", -1000.0, -15.0f, 30.0f, true}};
	int flown = 0;
	for (const shipped_aircraft& a : shipped) {
		if (!park(a.rel)) continue;
		flown++;
		for (const char* label : {"VEH1", "VEHA"})
			for (const place_case& c : places) {
				SCOPED_TRACE(std::string(a.name) + ", " + label + ", " + c.what);
				parked_.put_back();
				DATA_forget_refusals();
				NET_reset_for_tests();  // each refusal is logged, not one a minute
				open_link(false);
				xer.close();
				xer.open(log_path_, std::ios::trunc);
				const flt_struct f = flt[0];
				const double lle[3] = {f.dob_lat, f.dob_lon, f.dob_ele - c.lower_m};
				const float ptp[3] = {f.psi, f.the + c.pitch, f.phi + c.bank};
				if (label == std::string("VEH1")) {
					veh1_struct v{};
					v.p = 0;
					std::memcpy(v.lat_lon_ele, lle, sizeof lle);
					std::memcpy(v.psi_the_phi, ptp, sizeof ptp);
					send_record(peer_, "VEH1", v);
				} else {
					vehA_struct v{};
					v.num_p = 1;
					std::memcpy(v.lat_lon_ele[0], lle, sizeof lle);
					std::memcpy(v.psi_the_phi[0], ptp, sizeof ptp);
					send_record(peer_, "VEHA", v);
				}
				const std::string refused = std::string("Refused a ") + label +
				                            " datagram from 127.0.0.1: a place of the user's aircraft below the ground there";
				if (c.taken) {
					EXPECT_EQ(flt[0].update_type, 2) << "the peer's place is taken";
					EXPECT_NEAR(flt[0].dob_y, f.dob_y + c.lower_m * -1.0, 1.0);
					EXPECT_NEAR(flt[0].the, ptp[1], 0.01);
					EXPECT_EQ(log_text().find(refused), std::string::npos) << log_text();
					// The peer's attitude holds through the frame that moves the aircraft by
					// its network data.
					fh::run_frame();
					EXPECT_NEAR(flt[0].the, ptp[1], 0.05);
					EXPECT_NEAR(flt[0].phi, ptp[2], 0.05);
				} else {
					EXPECT_EQ(flt[0].update_type, f.update_type) << "the aircraft stays the flight's";
					EXPECT_EQ(flt[0].dob_y, f.dob_y) << "it stays where it stands";
					EXPECT_EQ(flt[0].the, f.the);
					EXPECT_EQ(flt[0].phi, f.phi);
					EXPECT_NE(log_text().find(refused), std::string::npos) << log_text();
				}
				EXPECT_TRUE(flight_finite());
				EXPECT_TRUE(fatal_alerts.empty());
			}
	}
	if (flown == 0) GTEST_SKIP() << "no shipped aircraft is installed";
}

// The highest and lowest the aircraft's reference point went in a run of frames.
struct height_span {
	double lowest = 1.0e300, highest = -1.0e300;
	void see(double y)
	{
		lowest = std::fmin(lowest, y);
		highest = std::fmax(highest, y);
	}
};

// The terrain plane taken over (group 111) at the ends of its columns' ranges, sent with every
// frame for a second and flown on for five: every shipped aircraft parked stays on the ground
// it stands on (no higher than it stood, no lower than half a metre more), and the plane's hold
// is named in a line. Before, the plane's height at its ends threw the parked aircraft 0.2 to
// 1.3 km up (or dropped it 20 km), and it crashed.
TEST_F(ParkedAirliner, TheTerrainPlaneAtTheEndsOfItsRangesLeavesAParkedAircraftOnTheGroundItStandsOn)
{
	struct plane_case {
		const char* what;
		float x, y, z;  // the plane's point; NaN: the aircraft's own
	};
	const float here = std::numeric_limits<float>::quiet_NaN();
	const plane_case planes[] = {{"at its height's top", here, 1.0e6f, here},
	                             {"at its height's bottom", here, -2.0e4f, here},
	                             {"a kilometre above", here, 1000.0f, here},
	                             {"its point at the range's corner", 1.0e6f, 1.0e6f, -1.0e6f},
	                             {"its point at the other corner", -1.0e6f, -2.0e4f, 1.0e6f}};
	int flown = 0;
	for (const shipped_aircraft& a : shipped) {
		if (!park(a.rel)) continue;
		flown++;
		for (const plane_case& c : planes) {
			SCOPED_TRACE(std::string(a.name) + ": the plane " + c.what);
			parked_.put_back();
			for (int k = 0; k < 40; k++) fh::run_frame();  // settled on its gear
			DATA_forget_refusals();
			xer.close();
			xer.open(log_path_, std::ios::trunc);
			const double y0 = flt[0].dob_y;
			const float t0 = mnw.totl_time;
			float row[8] = {std::isnan(c.x) ? (float)flt[0].dob_x : c.x, c.y,
			                std::isnan(c.z) ? (float)flt[0].dob_z : c.z, 0.0f, 0.0f, -999, -999, -999};
			std::vector<unsigned char> rows;
			put_row(rows, 111, row);
			height_span span;
			for (int k = 0; k < 120; k++) {
				if (k < 20) send_rows(rows);
				net_interrupt(1);
				NET_listen();
				fh::run_frame();
				span.see(flt[0].dob_y);
			}
			EXPECT_EQ(net.getting_terrain, 1) << "the plane is the peer's";
			EXPECT_TRUE(flight_finite());
			EXPECT_TRUE(fatal_alerts.empty());
			EXPECT_GT(mnw.totl_time, t0 + 5.0f) << "the clock runs on";
			EXPECT_LT(span.highest, y0 + 0.3) << "thrown up";
			EXPECT_GT(span.lowest, y0 - 0.8) << "dropped";
			EXPECT_TRUE(flt[0].onground_any) << "it stands on the plane";
			EXPECT_NE(log_text().find("Held the received terrain plane of data group 111"), std::string::npos)
			    << log_text();
		}
	}
	if (flown == 0) GTEST_SKIP() << "no shipped aircraft is installed";
}

// The airliner flying level under its autopilot at 3000 ft: a terrain plane at its height's
// top is held below the aircraft, which flies on at its height; one far below is taken.
TEST_F(ParkedAirliner, TheTerrainPlaneAtItsTopStaysBelowAFlyingAircraft)
{
	if (!fly(AIRLINER, 3000.0f, 20.0f)) GTEST_SKIP() << "the airliner is not installed";
	for (float top : {1.0e6f, -2.0e4f}) {
		SCOPED_TRACE("the plane at " + std::to_string(top) + " m");
		parked_.put_back();
		DATA_forget_refusals();
		xer.close();
		xer.open(log_path_, std::ios::trunc);
		const double y0 = flt[0].dob_y;
		float row[8] = {(float)flt[0].dob_x, top, (float)flt[0].dob_z, 0.0f, 0.0f, -999, -999, -999};
		std::vector<unsigned char> rows;
		put_row(rows, 111, row);
		height_span span;
		for (int k = 0; k < 100; k++) {
			if (k < 20) send_rows(rows);
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
			span.see(flt[0].dob_y);
		}
		EXPECT_TRUE(flight_finite());
		EXPECT_TRUE(fatal_alerts.empty());
		EXPECT_LT(span.highest, y0 + 30.0) << "thrown up";
		EXPECT_GT(span.lowest, y0 - 30.0);
		EXPECT_LT(env.terrain_ctr[1], y0) << "the plane lies below the aircraft";
		const bool held = log_text().find("Held the received terrain plane of data group 111") != std::string::npos;
		EXPECT_EQ(held, top > 0.0f) << log_text();
	}
}

// Columns 1 of groups 20, 21 and 22 are the user's aircraft's own latitude, longitude and
// elevation, which the flight computes (as group 18's): a peer's value for one is refused with
// a line, and the rows going out go on reporting where the aircraft is. Before, the value was
// stored, and the rows reported a latitude of 90 or an elevation of -65,000 ft. The other
// aircraft's columns are still taken.
TEST_F(ParkedAirliner, TheUsersOwnPlaceInTheGroupsOfEveryAircraftIsRefusedWithALine)
{
	if (!park()) GTEST_SKIP() << "the airliner is not installed";
	struct own_place_case {
		int group;
		float value;
	};
	const own_place_case cases[] = {{20, 90.0f}, {20, -90.0f}, {21, 180.0f}, {21, -180.0f}, {22, -65000.0f}, {22, 3.0e6f}};
	for (const own_place_case& c : cases) {
		SCOPED_TRACE("group " + std::to_string(c.group) + " at " + std::to_string(c.value));
		parked_.put_back();
		DATA_forget_refusals();
		for (int k = 0; k < 2; k++) fh::run_frame();
		EXPECT_TRUE(DATA_input_own_state(c.group, 1));
		const float reported = DATA_output_value(c.group, 1);
		float row[8] = {c.value, -999, -999, -999, -999, -999, -999, -999};
		std::vector<unsigned char> rows;
		put_row(rows, c.group, row);
		send_rows(rows);
		net_interrupt(1);
		NET_listen();
		EXPECT_EQ(DATA_output_value(c.group, 1), reported) << "the row going out reports the aircraft's place";
		EXPECT_NE(log_text().find("Refused the received value " + [&] {
			          std::ostringstream o;
			          o << c.value;
			          return o.str();
		          }() + " for data group " + std::to_string(c.group) + " position 1: it is the user's aircraft's"),
		          std::string::npos)
		    << log_text();
		fh::run_frame();
		EXPECT_TRUE(flight_finite());
	}
	// Another aircraft's place in the same groups is the peer's to give.
	float lo, hi;
	EXPECT_TRUE(DATA_input_range(20, 2, &lo, &hi));
	EXPECT_TRUE(DATA_input_range(22, 8, &lo, &hi));
}

// A fuel-flow take-over (group 41) at the top of its range burns no more than the engines can:
// the parked trainer's tanks lose no more than its engine's greatest flow in the seconds sent,
// and hold most of their fuel; a flow above it is refused with a line. Before, the top of the
// range (10 million pounds an hour) emptied the tanks in a second.
TEST_F(ParkedAirliner, AFuelFlowTakeOverAtItsTopBurnsNoMoreThanTheEnginesCan)
{
	int flown = 0;
	for (const shipped_aircraft& a : shipped) {
		if (!park(a.rel)) continue;
		flown++;
		SCOPED_TRACE(a.name);
		float lo, hi;
		ASSERT_TRUE(DATA_input_range(41, 1, &lo, &hi));
		const float most_kgs = DATA_engine_max_flow_kgs(0);
		EXPECT_GT(most_kgs, 0.0f);
		EXPECT_NEAR(hi, most_kgs * con.kgstolbh, hi * 1e-5f);
		EXPECT_LT(most_kgs * 60.0f, veh[0].m_fuel_tot) << "a minute at the most leaves fuel";
		parked_.put_back();
		DATA_forget_refusals();
		auto fuel = [] { return flt[0].m_fuel[0] + flt[0].m_fuel[1] + flt[0].m_fuel[2]; };
		const float fuel0 = fuel();
		ASSERT_GT(fuel0, 0.0f);
		float row[8];
		for (int j = 0; j < 8; j++) {
			float l, h;
			row[j] = DATA_input_range(41, j + 1, &l, &h) ? h : -999.0f;
		}
		std::vector<unsigned char> rows;
		put_row(rows, 41, row);
		for (int k = 0; k < 40; k++) {
			send_rows(rows);
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
		}
		float flows = 0.0f;
		for (int e = 0; e < veh[0].num_engines && e < 8; e++) flows += DATA_engine_max_flow_kgs(e);
		EXPECT_LE(fuel0 - fuel(), flows * 2.2f) << "two seconds at the engines' most";
		EXPECT_GT(fuel(), 0.5f * fuel0);
		EXPECT_TRUE(flight_finite());
		// Beyond it: refused with a line, the flow left as it was.
		const float before = flt[0].ENGN_FF_kgs[0];
		float beyond[8] = {1.0e7f, -999, -999, -999, -999, -999, -999, -999};
		rows.clear();
		put_row(rows, 41, beyond);
		send_rows(rows);
		net_interrupt(1);
		NET_listen();
		EXPECT_EQ(flt[0].ENGN_FF_kgs[0], before);
		EXPECT_NE(log_text().find("Refused the received value 1e+07 for data group 41 position 1"), std::string::npos)
		    << log_text();
	}
	if (flown == 0) GTEST_SKIP() << "no shipped aircraft is installed";
}

int alert_windows = 0;
int count_alert_window(int, const std::string&, const std::string&, const std::string&, const std::string&, int)
{
	alert_windows++;
	return 1;
}

// Aircraft files a peer's VEHN names for the user's aircraft that are no aircraft the
// simulator flies: empty, scrambled, cut short, of a version no reader takes, or with
// scrambled values behind a good header. Each is refused with one line naming the sender and
// the file, no window waits for a click (the reader's notice goes to the line), the trainer
// flown stays where it is and the flight goes on. Before, the reader's notice was a window
// that stopped the flight, and an empty or scrambled file put the default airliner in the
// trainer's place.
TEST_F(ParkedAirliner, AircraftFilesAPeerNamesThatAreNoAircraftAreRefusedWithALineAndNoWindow)
{
	if (!park(TRAINER)) GTEST_SKIP() << "the trainer is not installed";
	namespace fs = std::filesystem;
	std::string native = std::string(VL_INSTALL_DIR) + "/" + TRAINER;
	for (char& c : native)
		if (c == ':') c = '/';
	std::ifstream in(native, std::ios::binary);
	const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_GT(good.size(), 1000u);
	std::string scrambled(good.size(), '\0'), behind_header = good;
	uint32_t r = 12345;
	for (size_t i = 0; i < good.size(); i++) {
		r = r * 1103515245u + 12345u;
		scrambled[i] = (char)(r >> 16);
		if (i >= 5) behind_header[i] = (char)(r >> 8);
	}
	scrambled[0] = 'x';
	std::string version = good;
	version[1] = version[2] = version[3] = version[4] = (char)0x7f;
	struct file_case {
		const char* name;
		std::string bytes;
		const char* told;
	};
	const file_case cases[] = {
	    {"cut short.acf", good.substr(0, good.size() / 2), "was not read: "},
	    {"unknown version.acf", version, "was not read: "},
	    {"scrambled values.acf", behind_header, "was not read: "},
	    {"empty.acf", "", "is no aircraft file (empty or scrambled)"},
	    {"scrambled.acf", scrambled, "is no aircraft file (empty or scrambled)"},
	};
	// A program folder of the test's own holding the files, with the default airliner, which
	// the reader takes when it finds no aircraft.
	fs::path app = fs::path(::testing::TempDir()) / "vehn_app";
	fs::remove_all(app);
	fs::create_directories(app / "Aircraft" / "Peer");
	fs::create_directories(app / "Aircraft" / "Reviv Azoro" / "B747-400");
	fs::copy(std::string(VL_INSTALL_DIR) + "/Aircraft/Reviv Azoro/B747-400", app / "Aircraft" / "Reviv Azoro" / "B747-400",
	         fs::copy_options::recursive);
	for (const file_case& c : cases) std::ofstream(app / "Aircraft" / "Peer" / c.name, std::ios::binary) << c.bytes;
	const std::string keep_app = app_path;
	app_path = app.string() + "/";
	auto keep_window = ALERT_window;
	const int keep_gl = g_OGL_inited;
	for (const file_case& c : cases) {
		SCOPED_TRACE(c.name);
		parked_.put_back();
		for (int k = 0; k < 10; k++) fh::run_frame();
		NET_reset_for_tests();
		open_link(false);
		xer.close();
		xer.open(log_path_, std::ios::trunc);
		const std::string path_before = veh[0].path, name_before = veh[0].name;
		const double x0 = flt[0].dob_x, y0 = flt[0].dob_y, z0 = flt[0].dob_z;
		const float t0 = mnw.totl_time;
		ALERT_SetTestHook(nullptr);
		ALERT_window = count_alert_window;
		g_OGL_inited = 1;  // the notices go to the alert window, as the running simulator's do
		alert_windows = 0;
		vehN_struct v{};
		v.p = 0;
		std::snprintf(v.path, sizeof v.path, "Aircraft:Peer:%s", c.name);
		const int n = NET_record_size("VEHN");
		std::vector<unsigned char> d(5 + n + 8, 0);
		std::memcpy(d.data(), "VEHN", 4);
		d[4] = 20;
		NET_put_record("VEHN", &v, d.data() + 5);
		rev_bytes(d.data() + 5, n, "VEHN");
		d.resize(5 + n);
		SYS_UdpSend(peer_, loopback(), NET_bound_port(), d.data(), (int)d.size());
		net_interrupt(1);
		NET_listen();
		g_OGL_inited = keep_gl;
		ALERT_window = keep_window;
		ALERT_SetTestHook(keep_fatal);
		EXPECT_EQ(alert_windows, 0) << "no window waits for a click";
		EXPECT_EQ(std::string(veh[0].path), path_before) << "the trainer flown stays";
		EXPECT_EQ(std::string(veh[0].name), name_before);
		EXPECT_NE(log_text().find(std::string("Refused a VEHN datagram from 127.0.0.1: the ") +
		                          (c.told[0] == 'i' ? "file" : "aircraft file") + " Aircraft:Peer:" + c.name + " " + c.told),
		          std::string::npos)
		    << log_text();
		for (int k = 0; k < 40; k++) {
			net_interrupt(1);
			NET_listen();
			fh::run_frame();
		}
		EXPECT_GT(mnw.totl_time, t0 + 1.5f) << "the clock runs on";
		EXPECT_TRUE(flight_finite());
		EXPECT_TRUE(fatal_alerts.empty());
		EXPECT_LT(std::hypot(flt[0].dob_x - x0, flt[0].dob_z - z0), 1.0) << "it stands where it stood";
		EXPECT_NEAR(flt[0].dob_y, y0, 0.3);
	}
	app_path = keep_app;
	fs::remove_all(app);
}

}  // namespace
