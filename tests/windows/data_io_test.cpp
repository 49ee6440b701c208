// The data input and output table: conversions, markers, take-over flags, part tests, the
// "Data.out" text, the graph ring and the network and motion datagrams.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "devices/HL_NET.h"
#include "windows/WORLD_DATA.h"
#include "framework/hl_types.h"
#include "platform/sys_net.h"
#include "windows/DATA_IO.h"

// Each test puts simulator globals in a known state, moves one row through in_out_dat or a whole
// pass through WORLD_data_output, and reads the result from where it lands: the variables,
// net_data, the graph arrays, a temporary file or a loopback socket. The first argument of
// in_out_dat picks the direction: 0 receives, 1 fills a network row, 4 stores a graph sample.
// receive_row fills the positions it is not given with -999, the marker that leaves a variable
// alone, and takes at most eight values. DataFile and DataNet add their output channel to
// DataTable's clearing and must take it down again, since the globals outlive a test.
static void receive_row(int group, std::initializer_list<float> values)
{
	float v[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
	int j = 0;
	for (float x : values) v[j++] = x;
	v1_global_rcv = v[0], v2_global_rcv = v[1], v3_global_rcv = v[2], v4_global_rcv = v[3];
	v5_global_rcv = v[4], v6_global_rcv = v[5], v7_global_rcv = v[6], v8_global_rcv = v[7];
	in_out_dat(0, group, 0);
}

// Only veh[0] is cleared among the vehicles, and nav, con and the graph arrays keep what an
// earlier test left, so a test sets those it depends on.
class DataTable : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset(&mnw, 0, sizeof mnw);
		net = inet_struct{};
		stg = stg_struct{};
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
		std::memset(&veh[0], 0, sizeof veh[0]);
		con.msctokts = 1.943844f;
	}
};

TEST_F(DataTable, IntegerVariablesDropTheFraction)
{
	struct int_case {
		float received;
		int stored;
	};
	// A value beyond an int is refused: the variable keeps the last value it took.
	for (int_case c : {int_case{2.7f, 2}, int_case{-1.5f, -1}, int_case{1.0f, 1}, int_case{3.0e12f, 1}}) {
		// Conversion cuts toward zero, so -1.5 gives -1, not -2. The order matters: 3.0e12 follows
		// 1.0, and the 1 still found afterwards is the kept value.
		receive_row(95, {c.received});
		EXPECT_EQ(stg.battery, c.stored) << c.received;
	}
	stg.battery = 1;
	EXPECT_FLOAT_EQ(DATA_output_value(95, 1), 1.0f);
}

TEST_F(DataTable, FactorsMultiplyOutAndDivideIn)
{
	con.ntntolbs = 0.25f;
	flt[0].faxil_prop_acf = 2.0f;
	// The column's factor is minus ntntolbs: 2.0 * -0.25 = -0.5 going out, and 0.5 / -0.25 = -2.0
	// coming in.
	EXPECT_FLOAT_EQ(DATA_output_value(58, 2), -0.5f);
	receive_row(58, {-999, 0.5f});
	EXPECT_FLOAT_EQ(flt[0].faxil_prop_acf, -2.0f);
	// A zero divisor in a factor gives no infinite value.
	con.lcl_a = 0.0f;
	flt[0].AV_msc = 100.0f;
	EXPECT_FLOAT_EQ(DATA_output_value(3, 1), 0.0f);
	// Group 0 position 1 is a temporary: received, it changes nothing.
	mnw.prd_FM = 0.05f;
	// The column shows the reciprocal of the frame period: 1 / 0.05 = 20.
	EXPECT_FLOAT_EQ(DATA_output_value(0, 1), 20.0f);
	receive_row(0, {99.0f});
	EXPECT_FLOAT_EQ(mnw.prd_FM, 0.05f);
}

TEST_F(DataTable, NoValueMarkerWithinAHundredth)
{
	// A column whose range holds values near the marker: the autopilot's speed target.
	nav.asi_hold_kts_mac = 0.25f;
	// -999.005 lies 0.005 from the marker and counts as no value; -998.98 lies 0.02 away and is
	// stored.
	receive_row(102, {-999.005f});
	EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, 0.25f);
	receive_row(102, {-998.98f});
	EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, -998.98f);
	EXPECT_FLOAT_EQ(DATA_output_value(8, 5), -999.0f);  // empty slot
}

TEST_F(DataTable, TakeOverFlagsFollowTheMask)
{
	receive_row(16, {5.0f});
	EXPECT_EQ(net.getting_loc_0, 1);
	// Position 7 does carry a value here, but it is not one that takes over the location, so the
	// flag set by the row before is cleared.
	receive_row(19, {-999, -999, -999, -999, -999, -999, 3.0f});  // no 'x' position carries a value
	EXPECT_EQ(net.getting_loc_0, 0);
	receive_row(35, {10, 10, 10, 10, 10, 10, 10, 10});
	EXPECT_EQ(net.getting_prop, 0);
	receive_row(41, {-999, 30.0f});
	EXPECT_EQ(net.getting_ff, 1);
	// An empty list sends eight markers, which hands control back.
	receive_row(41, {});
	EXPECT_EQ(net.getting_ff, 0);
}

TEST_F(DataTable, ReceivedIndexesAreHeldInTheirArrays)
{
	// Received selectors are pulled to the nearest valid index before they are stored: 7 becomes
	// 1, 9 becomes 2 and -4 becomes 0. The output call below then reads through the held index.
	receive_row(91, {-999, -999, -999, -999, -999, 7.0f});
	EXPECT_EQ(nav.DME_01, 1);
	EXPECT_NO_THROW(DATA_output_value(91, 2));
	receive_row(98, {-999, -999, -999, 9.0f, -4.0f});
	EXPECT_EQ(nav.HSIsel, 2);
	EXPECT_EQ(nav.RMIsel, 0);
	receive_row(92, {5.0f, 1.0e6f});
	EXPECT_EQ(nav.gps_type, 1);
	// With no airports loaded, the max makes the highest permitted index 0 instead of -1.
	EXPECT_LE(nav.gps_use_index, (int)std::max<size_t>(vec_apt.size(), 1) - 1);
}

TEST_F(DataTable, PartTestsHideAbsentEngines)
{
	veh[0].num_engines = 2;
	veh[0].num_thrustpoints = 2;
	// All eight entries get a value, so a marker at position 3 can only come from the engine count
	// of 2.
	for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = 0.5f;
	EXPECT_FLOAT_EQ(DATA_output_value(23, 2), 0.5f);
	EXPECT_FLOAT_EQ(DATA_output_value(23, 3), -999.0f);
	in_out_dat(1, 23, 0);
	EXPECT_EQ(net_data[0].index, 23);
	EXPECT_FLOAT_EQ(net_data[0].data[1], 0.5f);
	for (int j = 2; j < 8; j++) EXPECT_EQ(net_data[0].data[j], 0.0f);  // no value goes as 0.0
	// Gear positions past the last gear part never carry a value.
	veh[0].part_eq[67] = 1;
	EXPECT_FLOAT_EQ(DATA_output_value(59, 7), -999.0f);
	EXPECT_FLOAT_EQ(DATA_output_value(59, 8), -999.0f);
}

TEST_F(DataTable, ValuesAreHeldWithinNineAndNineTenthsBillion)
{
	flt[0].Qdot = 1.0e10f;
	flt[0].Pdot = -1.0e12f;
	EXPECT_FLOAT_EQ(DATA_output_value(14, 1), 9.9e9f);
	EXPECT_FLOAT_EQ(DATA_output_value(14, 2), -9.9e9f);
	// Group 113 is one past the last: asked for, it yields the marker, and received, it is
	// ignored, as is -1.
	EXPECT_FLOAT_EQ(DATA_output_value(113, 1), -999.0f);
	EXPECT_NO_THROW(in_out_dat(0, 113, 0));
	EXPECT_NO_THROW(in_out_dat(0, -1, 0));
}

TEST_F(DataTable, GraphSamplesWrapAround)
{
	// The ring holds 1800 samples, so two steps from 1798 reach 1799 and then 0. Slot 0 advances
	// cntr; other slots write into the sample it opened.
	cntr = 1798;
	mnw.totl_time = 10.0f;
	grf_time_start = 4.0f;
	mnw.rt_rat_FM = 1.5f;
	in_out_dat(4, 0, 0);
	EXPECT_EQ(cntr, 1799);
	in_out_dat(4, 0, 0);
	EXPECT_EQ(cntr, 0);
	// Graph time counts from grf_time_start: 10 - 4 = 6.
	EXPECT_FLOAT_EQ(grf_time[0], 6.0f);
	EXPECT_FLOAT_EQ(grf_data[0][1][0], 1.5f);
	in_out_dat(4, 1, 1);  // a second group fills the same sample
	EXPECT_EQ(cntr, 0);
	// An empty position keeps its -999 in the graph, whereas a network row carries 0.0.
	EXPECT_FLOAT_EQ(grf_data[1][4][0], -999.0f);
}

class DataFile : public DataTable {
protected:
	void SetUp() override
	{
		DataTable::SetUp();
		path_ = ::testing::TempDir() + "data_io_test_Data.out";
		// Opening a stream that is already open fails, so a file left open is closed first.
		if (dat.is_open()) dat.close();
		dat.open(path_, std::ios::trunc);
		// Behind the bar stand cells of five characters with a blank between them, two to a
		// position. " time" and "ratio" give the heading "_time,ratio", a blank inside a cell
		// becoming an underscore.
		stl.text[409] = "Frame rate|frame  /sec  time ratio drawn  /sec";
	}
	void TearDown() override
	{
		// The file is closed first because Windows does not normally delete an open one.
		dat.close();
		std::remove(path_.c_str());
	}
	std::string text()
	{
		// The second stream sees only what has left dat's buffer.
		dat.flush();
		std::ifstream f(path_);
		std::stringstream s;
		s << f.rdbuf();
		return s.str();
	}
	std::string path_;
};

TEST_F(DataFile, HeaderAndRowsAsFixedColumns)
{
	mnw.Bdisk[0] = 1;
	set_dataoutput_params();
	EXPECT_EQ(mnw.disk_out, 1);
	mnw.prd_FM = 0.05f;
	mnw.rt_rat_FM = 123.456789f;
	mnw.puff10 = 1;
	WORLD_data_output();
	EXPECT_EQ(text(), "\n  frame,_/sec |   _time,ratio | \n     20.00000 |     123.45679 | \n");
}

TEST_F(DataFile, NoFileGroupsNoHeader)
{
	set_dataoutput_params();
	EXPECT_EQ(mnw.disk_out, 0);
	// puff10 is set as in the test above, so the empty file comes from having no group chosen.
	mnw.puff10 = 1;
	WORLD_data_output();
	EXPECT_EQ(text(), "");
}

// The network rows and the motion datagram, read by a socket on loopback.
class DataNet : public DataTable {
protected:
	void SetUp() override
	{
		DataTable::SetUp();
		NET_reset_for_tests();
		NET_set_test_port(0);
		int own = 0;
		ip_str_to_int(&own, "127.0.0.1");
		uint32_t a = (uint32_t)own;
		NET_set_own_addresses(&a, 1);
		NET_re_init();
		// Port 0 lets the system pick a free port; SYS_UdpLocalPort reads it back for the peer
		// rows below.
		sock_ = SYS_UdpOpen(a, 0, 280000);
		// Both the motion slot 19 and the data slot 20 aim at this one socket, so each test
		// switches off the slot it does not want to hear.
		for (int s : {19, 20}) {
			std::snprintf(net.their_ip_str[s], 16, "127.0.0.1");
			std::snprintf(net.their_port_str[s], 6, "%d", SYS_UdpLocalPort(sock_));
			net.use_ip[s] = 1;
			update_ip_with_str(s);
		}
		WORLD_data_reset_for_tests();
	}
	void TearDown() override
	{
		SYS_UdpClose(sock_);
		NET_reset_for_tests();
		NET_set_own_addresses(nullptr, 0);
		NET_set_test_port(-1);
	}
	// Empties the socket without waiting, one vector per datagram so that their boundaries can be
	// checked.
	std::vector<std::vector<unsigned char>> received()
	{
		std::vector<std::vector<unsigned char>> out;
		unsigned char b[4000];
		uint32_t from;
		int n;
		while ((n = SYS_UdpRecv(sock_, b, sizeof b, &from)) >= 0) out.emplace_back(b, b + n);
		return out;
	}
	int sock_ = -1;
};

TEST_F(DataNet, SeventyEightGroupsGoInTwoDatagrams)
{
	net.use_ip[19] = 0;
	for (int g = 0; g < 78; g++) mnw.Binet[g] = 1;
	mnw.Binet[150] = 1;  // names no group
	net.data_rate = 0.0f;  // held to 1 a second
	mnw.real_time = 5.0f;
	WORLD_data_output();
	auto got = received();
	ASSERT_EQ(got.size(), 2u);
	// A row is a 4-byte index and eight 4-byte floats, 36 bytes, behind a 5-byte head. 77 rows
	// fill the first datagram and the 78th goes alone in the second.
	EXPECT_EQ(got[0].size(), 5u + 36u * 77u);
	EXPECT_EQ(got[1].size(), 5u + 36u);
	EXPECT_EQ(std::string(got[0].begin(), got[0].begin() + 4), "DATA");
	EXPECT_EQ(got[0][4], 20);
	EXPECT_EQ(got[1][8], 77);  // the last row: group 77, big-endian
	EXPECT_FLOAT_EQ(net.data_rate, 1.0f);
	// Not due again within the second.
	mnw.real_time = 5.5f;
	WORLD_data_output();
	EXPECT_TRUE(received().empty());
}

TEST_F(DataNet, MotionDatagramEveryFrame)
{
	net.use_ip[20] = 0;
	flt[0].the = 1.0f;
	mnw.key_pressed = 65;
	mnw.paused = 1;
	mnw.top_win = 3;
	WORLD_data_output();
	WORLD_data_output();
	auto got = received();
	// real_time stands still between the two calls, yet both send: data_rate does not hold back
	// motion.
	ASSERT_EQ(got.size(), 2u);
	// The 5-byte head and seven 4-byte floats make 33.
	ASSERT_EQ(got[0].size(), 33u);
	EXPECT_EQ(std::string(got[0].begin(), got[0].begin() + 4), "MOTI");
	// Floats travel big-endian: 1.0 is 3F 80 00 00, and the key code 65 closes the datagram as
	// 65.0, 42 82 00 00.
	EXPECT_EQ(std::vector<unsigned char>(got[0].begin() + 5, got[0].begin() + 9), (std::vector<unsigned char>{0x3F, 0x80, 0, 0}));
	EXPECT_EQ(std::vector<unsigned char>(got[0].begin() + 29, got[0].end()), (std::vector<unsigned char>{0x42, 0x82, 0, 0}));
	net.use_ip[19] = 0;
	WORLD_data_output();
	EXPECT_TRUE(received().empty());
}
