// The local map window's frame work without a display: placing by click at the map's edges,
// the user's aircraft against another one, and the airport map's centring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "devices/HL_NET.h"
#include "flight/FLT_calls.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_net.h"
#include "windows/WIN_MAP.h"
#include "world/INITNAV.h"

namespace {

std::vector<std::pair<int, int>> restarts;
void record_restart(int command, int kind) { restarts.push_back({command, kind}); }

// A plain rectangular region 100 km square round the origin, a window of 1024 by 768.
class MapClick : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&env, 0, sizeof env);
		memset(&mnw, 0, sizeof mnw);
		CON_set_conversions();
		set_planet_specs(0);
		env.lo_x = env.lo_z = -50000, env.hi_x = env.hi_z = 50000;
		for (int i = 0; i <= 450; i++)
			for (int j = 0; j <= 400; j++) {
				planexyz[i][j][0] = -50000 + i * 100000.0f / 450;
				planexyz[i][j][1] = 0;
				planexyz[i][j][2] = 50000 - j * 100000.0f / 400;
			}
		mnw.win_dx = 1024, mnw.win_dy = 768, mnw.menu_up = -1, mnw.entry_field = -1;
		mnw.map_zoom = 1.0f, mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
		stg.numacf = 4, stg.cus_acf_to_place = 0, stg.cus_alt = 1000, stg.cus_v = 50, stg.cus_psi = 90;
		vec_apt.clear(), apt_lcl_max = -1;
		saved_ = flt_calls.restart_flight;
		flt_calls.restart_flight = record_restart;
		restarts.clear();
	}
	void TearDown() override
	{
		flt_calls.restart_flight = saved_;
		vec_apt.clear();
		mnw.top_win = 0;
	}
	// One frame of window w, clicked at (x, y) when asked.
	void frame(int w, float x = -500, float y = -500, int click = 0)
	{
		mnw.top_win = w;
		mnw.win_x = mnw.win_y = 0, mnw.win_dx = 1024, mnw.win_dy = 768;  // as a closed window left them
		mnw.mx = x, mnw.my = y, mnw.mouse_clicked = click;
		manage_map();
		mnw.mouse_clicked = 0;
	}
	void (*saved_)(int, int) = nullptr;
};

TEST_F(MapClick, AClickOnTheEdgePlacesAndOneUnitOutsideDoesNot)
{
	frame(16);  // the first frame sets the map rectangle and its scale
	float x1 = mnw.map_x1_pix, y1 = mnw.map_y1_pix, x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
	ASSERT_GT(mnw.map_pix_per_meter, 0.0f);
	struct click_case {
		float x, y;
		bool places;
	};
	const click_case cases[] = {{x1, (y1 + y2) / 2, true},      {x1 - 1, (y1 + y2) / 2, false},
	                            {x2, (y1 + y2) / 2, true},      {x2 + 1, (y1 + y2) / 2, false},
	                            {(x1 + x2) / 2, y1, true},      {(x1 + x2) / 2, y1 - 1, false},
	                            {(x1 + x2) / 2, y2, true},      {(x1 + x2) / 2, y2 + 1, false},
	                            {x1, y1, true},                 {x2 + 1, y2 + 1, false}};
	for (const click_case& c : cases) {
		restarts.clear();
		stg.cus_lat = stg.cus_lon = 99;
		frame(16);
		frame(16, c.x, c.y, 1);
		EXPECT_EQ(restarts.size(), c.places ? 1u : 0u) << c.x << ", " << c.y;
		EXPECT_EQ(mnw.top_win, c.places ? 0 : 16) << c.x << ", " << c.y;
		if (!c.places) EXPECT_EQ(stg.cus_lat, 99.0f);
	}
}

TEST_F(MapClick, TheUsersAircraftClosesTheMapAnotherOneStays)
{
	frame(16);
	float cx = (mnw.map_x1_pix + mnw.map_x2_pix) / 2, cy = (mnw.map_y1_pix + mnw.map_y2_pix) / 2;
	for (int w : {16, 23}) {
		restarts.clear();
		stg.cus_acf_to_place = 0;
		frame(w);
		frame(w, cx, cy, 1);
		ASSERT_EQ(restarts.size(), 1u) << w;
		EXPECT_EQ(restarts[0], std::make_pair(1200, 0));
		EXPECT_EQ(mnw.top_win, 0) << "window " << w << " closes";
	}
	// Another aircraft is placed where the click was and the map stays open.
	restarts.clear();
	stg.cus_acf_to_place = 3;
	mnw.map_zoom = 1.0f;  // the airport map zoomed in; the whole region again
	frame(16);
	double x = mnw.map_os_x + (cx - mnw.map_x1_pix) / mnw.map_pix_per_meter;
	double z = mnw.map_os_z - (cy - mnw.map_y1_pix) / mnw.map_pix_per_meter;
	frame(16, cx, cy, 1);
	EXPECT_TRUE(restarts.empty());
	EXPECT_EQ(mnw.top_win, 16);
	EXPECT_NEAR(flt[3].dob_x, x, 2.0 / mnw.map_pix_per_meter);
	EXPECT_NEAR(flt[3].dob_z, z, 2.0 / mnw.map_pix_per_meter);
	EXPECT_NEAR(flt[3].psi, 90.0f, 0.01f);
	// The instructor's map stays open for the user's aircraft too.
	stg.cus_acf_to_place = 0;
	frame(19);
	frame(19, mnw.map_x1_pix + 10, mnw.map_y1_pix + 10, 1);
	EXPECT_EQ(restarts.size(), 1u);
	EXPECT_EQ(mnw.top_win, 19);
}

TEST_F(MapClick, TheAirportMapRecentresAtZoomFiveOnlyForANewAirport)
{
	for (float lon : {-0.2f, 0.3f}) {
		vec_apt_struct a = zero_apt;
		vec_rwy_struct r = zero_rwy;
		double lat, lo, el;
		xdob_latlonel_with_xyz(&lat, &lo, &el, 0, 0, 0);
		r.lat = (float)lat, r.lon = (float)lo + lon, r.len = 2000, r.width = 40;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
	}
	auto centre_x = [] {
		return mnw.map_os_x + (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5f / mnw.map_pix_per_meter;
	};
	auto apt_x = [](int a) {
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, vec_apt[(size_t)a].rwy[0].lat, vec_apt[(size_t)a].rwy[0].lon, 0);
		return (float)x;
	};
	frame(16);
	msc.plt_apt_wrl = 0;
	frame(23);
	EXPECT_EQ(mnw.map_zoom, 5.0f);
	EXPECT_NEAR(centre_x(), apt_x(0), 1.0f);
	mnw.map_zoom = 2.0f;
	frame(23);
	EXPECT_EQ(mnw.map_zoom, 2.0f) << "the same airport keeps the user's zoom";
	mnw.top_win = 0;  // closed: the map draws nothing meanwhile
	frame(23);        // reopened with the same airport
	EXPECT_EQ(mnw.map_zoom, 2.0f);
	msc.plt_apt_wrl = 1;
	frame(23);
	EXPECT_EQ(mnw.map_zoom, 5.0f);
	EXPECT_NEAR(centre_x(), apt_x(1), 1.0f);
}

TEST_F(MapClick, TheInstructorsReferenceIsFoundOnceASecondAndLongStartsOnTheFarEndsFinal)
{
	// Two airports called KSBD, the second near the aircraft, and another one.
	const char* ids[3] = {"KSBD", "KONT", "KSBD"};
	const float lats[3] = {10.0f, 0.1f, 0.05f};
	for (int k = 0; k < 3; k++) {
		vec_apt_struct a = zero_apt;
		strcpy(a.apt_id, ids[k]);
		a.inreg = 1;
		for (const char* num : {"06 ", "18L", "18R"}) {
			vec_rwy_struct r = zero_rwy;
			r.lat = lats[k], r.lon = 0, r.len = 2000, r.width = 40, r.psi_true = 60;
			memcpy(r.num_str, num, 3);
			a.rwy.push_back(r);
		}
		vec_apt.push_back(a);
		apt_lcl_to_wrl[k] = k;
	}
	apt_lcl_max = 2;
	flt[0].dob_lat = 0, flt[0].dob_lon = 0;
	msc.plt_apt_wrl = -1;
	// The master machine: the test's loopback socket in slot 17.
	int peer = SYS_UdpOpen(0x0100007Fu, 0, 1 << 16);
	ASSERT_GE(peer, 0);
	NET_set_test_port(0);
	net.use_ip[17] = 1;
	strcpy(net.their_ip_str[17], "127.0.0.1");
	snprintf(net.their_port_str[17], sizeof net.their_port_str[17], "%d", SYS_UdpLocalPort(peer));
	NET_re_init();
	ASSERT_EQ(net.got_ip[17], 1);

	mnw.entry_field = 0;  // the reference field, typed in lower case
	strcpy(g_cs_input, "ksbd");
	mnw.puff1 = 0;
	frame(19);
	frame(19);
	EXPECT_EQ(msc.plt_apt_wrl, -1) << "looked up only once a second";
	mnw.puff1 = 1;
	frame(19);
	mnw.puff1 = 0;
	EXPECT_EQ(msc.plt_apt_wrl, 2) << "the KSBD nearest the aircraft";
	mnw.entry_field = -1;

	// "long" on the second row of runway 2: its far end, 10 nm out.
	frame(19);
	restarts.clear();
	frame(19, 136, mnw.map_y2_pix - 37 - 25 * 5, 1);
	ASSERT_EQ(restarts.size(), 1u);
	EXPECT_EQ(restarts[0], std::make_pair(608, 603));
	EXPECT_EQ(msc.loc_apt_wrl, 2);
	EXPECT_EQ(msc.lcl_rwy_ram, 2);
	EXPECT_EQ(msc.backwards, 1);
	unsigned char d[256];
	uint32_t from = 0;
	int n = 0;
	for (int tries = 0; tries < 100 && n <= 0; tries++) n = SYS_UdpRecv(peer, d, (int)sizeof d, &from);
	ASSERT_EQ(n, 25) << "a PAPT datagram";
	EXPECT_EQ(std::string((const char*)d, 4), "PAPT");
	EXPECT_EQ(std::string((const char*)d + 5, 4), "KSBD");
	// Words go most significant byte first.
	auto word = [&](int at) { return (int)((uint32_t)d[at] << 24 | (uint32_t)d[at + 1] << 16 | (uint32_t)d[at + 2] << 8 | d[at + 3]); };
	EXPECT_EQ(word(5 + 8), 603);
	EXPECT_EQ(word(5 + 12), 2);
	EXPECT_EQ(word(5 + 16), 1);

	// An id of five characters has no room in the datagram: the start goes on here, and the
	// master machine is sent no id cut to another airport's.
	strcpy(vec_apt[2].apt_id, "KSBDX");
	restarts.clear();
	frame(19, 136, mnw.map_y2_pix - 37 - 25 * 5, 1);
	ASSERT_EQ(restarts.size(), 1u);
	n = 0;
	for (int tries = 0; tries < 100 && n <= 0; tries++) n = SYS_UdpRecv(peer, d, (int)sizeof d, &from);
	EXPECT_LE(n, 0) << std::string((const char*)d + 5, 5);
	net.use_ip[17] = 0;
	NET_reset_for_tests();
	SYS_UdpClose(peer);
}

}  // namespace
