// Network announcements: the 11-tick cycle, the status bytes, the peer rotations and the
// aircraft file paths, read by a socket on loopback.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "control/SIM_NET.h"
#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "platform/sys_net.h"

class Announce : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset(&mnw, 0, sizeof mnw);
		net = inet_struct{};
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
		SIM_net_reset_for_tests();
		NET_reset_for_tests();
		NET_set_test_port(0);
		int own = 0;
		ip_str_to_int(&own, "127.0.0.1");
		uint32_t a = (uint32_t)own;
		NET_set_own_addresses(&a, 1);
		NET_re_init();
		// Bound to every address: it also hears what goes to 127.0.0.2 and beyond.
		sock_ = SYS_UdpOpen(0, 0, 280000);
		port_ = SYS_UdpLocalPort(sock_);
		keep_app_ = app_path;
		app_path = "/app/";
		std::snprintf(veh[0].path, 500, "/app/Aircraft:a:A.acf");
		std::snprintf(veh[1].path, 500, "/app/Aircraft:b:B.acf");
		stg.numacf = 2;
	}
	void TearDown() override
	{
		app_path = keep_app_;
		SYS_UdpClose(sock_);
		NET_reset_for_tests();
		NET_set_own_addresses(nullptr, 0);
		NET_set_test_port(-1);
	}
	void use(int s)
	{
		std::snprintf(net.their_ip_str[s], 16, "127.0.0.1");
		std::snprintf(net.their_port_str[s], 6, "%d", port_);
		net.use_ip[s] = 1;
		update_ip_with_str(s);
	}
	// Label and index byte (and the payload) of each datagram after n ticks.
	std::vector<std::vector<unsigned char>> ticks(int n)
	{
		std::vector<std::vector<unsigned char>> out;
		for (int t = 0; t < n; t++) {
			mnw.puff20 = 1;
			SIM_net_announcements();
			mnw.puff20 = 0;
			SIM_net_announcements();  // a frame without the flag moves nothing
			unsigned char b[4000];
			uint32_t from;
			int k;
			while ((k = SYS_UdpRecv(sock_, b, sizeof b, &from)) >= 0) out.emplace_back(b, b + k);
		}
		return out;
	}
	static std::string tag(const std::vector<unsigned char>& d)
	{
		return std::string(d.begin(), d.begin() + 4) + std::to_string(d[4]);
	}
	int sock_ = -1, port_ = 0;
	string keep_app_;
};

TEST_F(Announce, ElevenTickOrderFromStart)
{
	use(0);
	use(1);
	net.auto_set_mp = 1;
	net.mp_dig[0] = 127, net.mp_dig[3] = 1;  // the first address tried is 127.0.0.2
	std::snprintf(net.their_port_str[21], 6, "%d", port_);
	std::vector<std::string> got;
	for (auto& d : ticks(11)) got.push_back(tag(d));
	EXPECT_EQ(got, (std::vector<std::string>{"TEST1", "VEHN0", "PING21", "VEHN1", "STAT1", "VEHN1",
	                                         "PING21", "VEHN0", "PING21", "VEHN0", "STAT0"}));
}

TEST_F(Announce, PingSkipsTheOwnAddress)
{
	net.auto_set_mp = 1;
	net.mp_dig[0] = 127, net.mp_dig[3] = 0;  // the first address tried is our own
	std::snprintf(net.their_port_str[21], 6, "%d", port_);
	auto got = ticks(3);
	EXPECT_TRUE(got.empty() || tag(got[0]) != "PING21");
	EXPECT_EQ(net.mp_dig[3], 1);
	got = ticks(4);
	ASSERT_EQ(got.size(), 1u);
	EXPECT_EQ(tag(got[0]), "PING21");
	EXPECT_STREQ(net.their_ip_str[21], "127.0.0.2");
}

TEST_F(Announce, StatusRotatesOverTheSlotsInUse)
{
	use(2);
	use(17);
	use(18);  // never gets a status
	std::vector<std::string> stats;
	for (auto& d : ticks(44))
		if (d[0] == 'S') stats.push_back(tag(d));
	EXPECT_EQ(stats, (std::vector<std::string>{"STAT2", "STAT17", "STAT2", "STAT17", "STAT2", "STAT17", "STAT2", "STAT17"}));
	const int next[][2] = {{0, 1}, {12, 13}, {13, 17}, {17, 0}, {14, 0}, {-1, 0}, {30, 0}};
	for (auto& c : next) EXPECT_EQ(ret_next_SATE(c[0]), c[1]);
}

TEST_F(Announce, AircraftPathsRelativeToTheProgramFolder)
{
	use(17);
	std::vector<std::string> paths;
	for (auto& d : ticks(11))
		if (d[0] == 'V') {
			ASSERT_EQ(d.size(), 161u);
			paths.push_back(std::to_string(d[8]) + ":" + std::string((const char*)d.data() + 9));
		}
	// The first series goes to slot 0, not in use: its aircraft 1 is not sent.
	EXPECT_EQ(paths, (std::vector<std::string>{"0:Aircraft:a:A.acf", "1:Aircraft:b:B.acf",
	                                           "0:Aircraft:a:A.acf", "1:Aircraft:b:B.acf"}));
}

TEST_F(Announce, StatusBytes)
{
	atm.set_wind_spd_kts[0] = 250.0f;
	con.sl_T_cel = -40.0f;
	con.sl_P_pas = 101325.0f;
	flt[0].fail_stat[169] = 6;
	flt[0].fail_stat[0] = 6;
	veh[0].average_MAC_acf = 0.0f;  // no chord: centred
	SIM_fill_stat();
	EXPECT_EQ(net_stat.stat_chr_dat[8], 255);
	EXPECT_EQ(net_stat.stat_chr_dat[25], 0);
	EXPECT_EQ(net_stat.stat_chr_dat[26], 128);
	EXPECT_EQ(net_stat.stat_chr_dat[29], 128);
	EXPECT_EQ(net_stat.fail_chr_dat[21], 2);
	EXPECT_EQ(net_stat.fail_chr_dat[0], 1);
	con.sl_T_cel = 15.0f;
	SIM_fill_stat();
	EXPECT_EQ(net_stat.stat_chr_dat[25], 128);
}
