// The data and network window driven frame by frame with a scripted mouse on a real OpenGL
// context: the table's boxes where the groups are, the limits, the graph's scrolling with a
// clock of the test's own, and the network pages' fields, roles and re-addressed datagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_net.h"
#include "platform/sys_time.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/kit_screen_gl.h"
#include "tests/support/rgb_png.h"
#include "tests/windows/support/window_gl.h"
#include "windows/DATA_IO.h"
#include "windows/WIN_DATA.h"

namespace {

float fake_now;
float fake_clock() { return fake_now; }

class DataWindowGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("windows_gl");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		std::memset(mnw.Binet, 0, sizeof mnw.Binet);
		std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
		std::memset(mnw.Bgraf, 0, sizeof mnw.Bgraf);
		std::memset(mnw.Breal, 0, sizeof mnw.Breal);
		net = inet_struct{};
		for (int p = 0; p < ACF_MAX; p++) flt[p] = flt_struct{};
		mnw.win_dx = 1024, mnw.win_dy = 762;
		mnw.win_x = 0, mnw.win_y = 3;
		mnw.menu_up = -1;
		mnw.entry_field = -1;
		mnw.top_win = 3;
		mnw.mouse_clicked = 0;
		mnw.mx = mnw.my = -100;
		DATA_graph_reset();
		DATA_clock = fake_clock;
		fake_now = 1000.0f;
		no_samples();
	}
	void TearDown() override
	{
		DATA_clock = time_sec;
		NET_reset_for_tests();
		NET_set_own_addresses(nullptr, 0);
		NET_set_test_port(-1);
		mnw.top_win = 0;
		MACIBM_releasecontext();
	}
	static void no_samples()
	{
		for (auto& slot : grf_data)
			for (auto& pos : slot)
				for (float& v : pos) v = -999.0f;
		for (float& t : grf_time) t = 0.0f;
		cntr = 0;
	}
	// One frame of the window, with a click at (x, y) when asked.
	void frame(int tab, float x = -100, float y = -100, int click = 0)
	{
		stg.datW_tab = tab;
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = click;
		glClear(GL_COLOR_BUFFER_BIT);
		manage_dat();
		mnw.mouse_clicked = 0;
	}
	void open_network_on_loopback()
	{
		NET_reset_for_tests();
		NET_set_test_port(0);
		int own = 0;
		ip_str_to_int(&own, "127.0.0.1");
		uint32_t a = (uint32_t)own;
		NET_set_own_addresses(&a, 1);
	}
};

int count(const int* flags)
{
	int n = 0;
	for (int i = 0; i < 200; i++) n += flags[i];
	return n;
}

TEST_F(DataWindowGL, ABoxClickTicksTheGroupDrawnThere)
{
	struct click_case {
		int group;
		int box;  // 0 network, 1 file, 2 graph, 3 screen
		int* flags;
		const char* proves;
	};
	const click_case cases[] = {
	    {23, 2, mnw.Bgraf, "group 23's graph box in row 30 of the first column"},
	    {100, 0, mnw.Binet, "group 100's network box in the fourth column"},
	    {45, 1, mnw.Bdisk, "group 45's file box"},
	    {112, 3, mnw.Breal, "the last group's screen box"},
	};
	for (const click_case& c : cases) {
		float x, y;
		ASSERT_TRUE(DATA_group_place(c.group, &x, &y));
		frame(0, x + 18.0f * (float)c.box, y + 4.0f, 1);
		EXPECT_EQ(c.flags[c.group], 1) << c.proves;
		EXPECT_EQ(count(c.flags), 1) << c.proves;
		c.flags[c.group] = 0;
	}
}

TEST_F(DataWindowGL, TheSixthGraphBoxAndTheSeventeenthScreenBoxAreRefused)
{
	for (int g : {1, 2, 3, 4, 5}) mnw.Bgraf[g] = 1;
	for (int g = 30; g < 46; g++) mnw.Breal[g] = 1;
	float x, y;
	DATA_group_place(23, &x, &y);
	frame(0, x + 36, y + 4, 1);
	EXPECT_EQ(count(mnw.Bgraf), 5);
	EXPECT_EQ(mnw.Bgraf[23], 1);  // the click stands; the lowest-numbered box went
	EXPECT_EQ(mnw.Bgraf[1], 0);
	frame(0, x + 54, y + 4, 1);
	EXPECT_EQ(count(mnw.Breal), 16);
	EXPECT_EQ(mnw.Breal[23], 0);  // the lowest-numbered screen box is the new one
	EXPECT_EQ(mnw.Breal[30], 1);
	// The element report boxes.
	frame(0, 780, 72, 1);
	EXPECT_EQ(mnw.Psumm[1], 1);
}

TEST_F(DataWindowGL, WithoutSamplesTheGraphShowsTheTimesFromZeroOverItsSpan)
{
	GLR_text_record_start();
	frame(1);
	GLR_text_record_stop();
	EXPECT_FLOAT_EQ(DATA_graph.left_time, 0.0f);
	EXPECT_FLOAT_EQ(DATA_graph.x_hi, 1014.0f);
	EXPECT_FLOAT_EQ(DATA_graph.y_hi, 700.0f);
	// The start field reads 0 and the marks of the 5 s span 1 to 4: no number of the page is
	// in the short scientific form of the empty extent's far time.
	std::vector<std::string> numbers;
	for (const glr_text& t : GLR_texts())
		if (t.charset == 101 || t.charset == 102) {  // the marks' cells and the fields'
			std::string digits = t.text;
			digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
			numbers.push_back(digits);
		}
	for (const std::string& n : numbers) EXPECT_EQ(n.find('x'), std::string::npos) << n;
	std::string all;
	for (const std::string& n : numbers) all += " " + n;
	for (const char* shown : {"00000", "00001", "00002", "00003", "00004"})
		EXPECT_NE(std::find(numbers.begin(), numbers.end(), shown), numbers.end()) << shown << " among" << all;
}

TEST_F(DataWindowGL, TheMouseBesideTheGraphScrollsTenSecondsPerSecond)
{
	// Samples at 20 a second from graph time 0 to 60 s in slot 0.
	for (int s = 0; s <= 1200; s++) {
		grf_time[s] = 0.05f * (float)s;
		grf_data[0][0][s] = 1.0f;
	}
	cntr = 1200;
	struct hover_case {
		float start;      // left_time before
		float mx, my;     // mouse
		float step;       // clock step per frame
		int frames;
		float left_time;  // after
		const char* proves;
	};
	const hover_case cases[] = {
	    {30, 5, 400, 0.1f, 10, 20, "left of the graph: back 10 s per second"},
	    {30, 1020, 400, 0.1f, 10, 40, "right of the graph: on 10 s per second"},
	    {3, 5, 400, 0.1f, 10, 0, "never before the first sample"},
	    {50, 1020, 400, 0.1f, 10, 55, "never past the last sample minus 5 s"},
	    {30, 5, 400, 1.5f, 4, 30, "a pause of a second or more does not scroll"},
	    {30, 5, 720, 0.1f, 10, 30, "above the graph's height nothing scrolls"},
	    {30, 500, 400, 0.1f, 10, 30, "over the graph it only moves the cursor"},
	};
	for (const hover_case& c : cases) {
		DATA_graph.left_time = c.start;
		DATA_graph.last_time_set = 0;
		frame(1, c.mx, c.my);  // the first frame over the graph's height takes the clock
		for (int f = 0; f < c.frames; f++) {
			fake_now += c.step;
			frame(1, c.mx, c.my);
		}
		EXPECT_NEAR(DATA_graph.left_time, c.left_time, 0.2f) << c.proves;
	}
	frame(1, 10 + 1004.0f * 0.5f, 400);
	EXPECT_NEAR(DATA_graph.rel_time, 2.5f, 0.01f);
}

TEST_F(DataWindowGL, TypedLettersInAPeerAddressBecomeFullStopsInOneFrame)
{
	open_network_on_loopback();
	net.use_ip[0] = 1;
	std::strcpy(net.their_ip_str[0], "12a.0.0.1");
	std::strcpy(net.their_port_str[0], "49k00");
	frame(2);
	EXPECT_STREQ(net.their_ip_str[0], "12..0.0.1");
	EXPECT_STREQ(net.their_port_str[0], "4900");
}

TEST_F(DataWindowGL, RowCheckBoxesSwitchSlotsAndClearExcludedRoles)
{
	open_network_on_loopback();
	struct row_case {
		int tab;
		float y;  // the row's height
		int slot;
		std::initializer_list<int> set_before;
		std::initializer_list<int> cleared;
		const char* proves;
	};
	const row_case cases[] = {
	    {2, 600, 0, {}, {}, "the first multiplayer row"},
	    {2, 440, 8, {}, {}, "the ninth multiplayer row"},
	    {3, 480, 14, {9, 13, 15, 18}, {9, 13, 15, 18}, "a master role clears monitors, IOS and masters"},
	    {3, 520, 13, {14, 17}, {14, 17}, "a monitor clears the master roles"},
	    {3, 240, 20, {14}, {}, "the data receiver row, 40 units apart below slot 14"},
	};
	for (const row_case& c : cases) {
		for (int& u : net.use_ip) u = 0;
		for (int s : c.set_before) net.use_ip[s] = 1;
		frame(c.tab, 185, c.y + 4, 1);
		EXPECT_EQ(net.use_ip[c.slot], 1) << c.proves;
		for (int s : c.cleared) EXPECT_EQ(net.use_ip[s], 0) << c.proves << ", slot " << s;
	}
}

TEST_F(DataWindowGL, ARowTickedOnWithTheOldNetmaskAddressStartsEmpty)
{
	open_network_on_loopback();
	const struct {
		const char* before;
		const char* after;
	} cases[] = {{"255.255.255.0", ""}, {"192.168.1.20", "192.168.1.20"}, {"", ""}};
	for (auto c : cases) {
		net.use_ip[20] = 0;
		std::strcpy(net.their_ip_str[20], c.before);
		frame(3, 185, 244, 1);  // the data receiver's box
		ASSERT_EQ(net.use_ip[20], 1);
		EXPECT_STREQ(net.their_ip_str[20], c.after) << c.before;
	}
}

TEST_F(DataWindowGL, TypingAnAddressThenReturnKeepsTheWindowAndTheTypedText)
{
	open_network_on_loopback();
	net.use_ip[20] = 1;
	net.their_ip_str[20][0] = 0;
	frame(3, 30, 242, 1);  // a click on the data receiver's address field
	ASSERT_EQ(mnw.entry_field, 20);
	for (unsigned vk : {0x31u, 0x30u, 0xBEu, 0x30u, 0xBEu, 0x30u, 0xBEu, 0x37u}) MACIBM_handlekey(vk);
	MACIBM_handlekey(0x0D);
	frame(3);
	EXPECT_EQ(mnw.top_win, 3);
	EXPECT_EQ(mnw.entry_field, -1);
	EXPECT_STREQ(net.their_ip_str[20], "10.0.0.7");
}

TEST_F(DataWindowGL, TheRateFieldIsThereOnlyForTheMotionPlatformOrDataReceiver)
{
	open_network_on_loopback();
	struct rate_case {
		int slot;  // in use; -1 none
		float rate;
		const char* proves;
	};
	// A click on the field's first column steps its tens.
	const rate_case cases[] = {
	    {-1, 5, "no field without slot 19 or 20"},
	    {0, 5, "a multiplayer slot shows no field"},
	    {19, 15, "the motion platform shows it"},
	    {20, 15, "the data receiver shows it"},
	};
	for (const rate_case& c : cases) {
		for (int& u : net.use_ip) u = 0;
		if (c.slot >= 0) net.use_ip[c.slot] = 1;
		net.data_rate = 5;
		frame(3, 105, 65, 1);
		EXPECT_FLOAT_EQ(net.data_rate, c.rate) << c.proves;
	}
}

TEST_F(DataWindowGL, WithoutAMasterRoleTheUserAircraftFliesItselfAgain)
{
	open_network_on_loopback();
	struct drive_case {
		int master;  // slot in use, -1 none
		int after;
		const char* proves;
	};
	const drive_case cases[] = {
	    {16, 2, "a master role keeps the network driving"},
	    {-1, 0, "no master role: full simulation"},
	};
	for (const drive_case& c : cases) {
		for (int& u : net.use_ip) u = 0;
		if (c.master >= 0) net.use_ip[c.master] = 1;
		flt[0].update_type = 2;
		frame(3);
		EXPECT_EQ(flt[0].update_type, c.after) << c.proves;
	}
}

TEST_F(DataWindowGL, AnEditedPortRedirectsTheNextDatagram)
{
	open_network_on_loopback();
	int own = 0;
	ip_str_to_int(&own, "127.0.0.1");
	int first = SYS_UdpOpen((uint32_t)own, 0, 280000);
	int second = SYS_UdpOpen((uint32_t)own, 0, 280000);
	ASSERT_GE(first, 0);
	ASSERT_GE(second, 0);
	net.use_ip[20] = 1;
	std::strcpy(net.their_ip_str[20], "127.0.0.1");
	std::snprintf(net.their_port_str[20], 6, "%d", SYS_UdpLocalPort(first));
	// Datagrams waiting at a socket; waits a little for the first on loopback.
	auto got = [](int sock, int expect) {
		unsigned char b[4000];
		uint32_t from;
		int n = 0;
		for (int tries = 0; tries < 100 && n < expect; tries++) {
			while (SYS_UdpRecv(sock, b, sizeof b, &from) >= 0) n++;
			if (n < expect) SYS_Sleep(10);
		}
		while (SYS_UdpRecv(sock, b, sizeof b, &from) >= 0) n++;
		return n;
	};
	float row[9] = {3, 1, 2, 3, 4, 5, 6, 7, 8};
	frame(3);
	NET_send("DATA", row, sizeof row, 20);
	EXPECT_EQ(got(first, 1), 1);
	std::snprintf(net.their_port_str[20], 6, "%d", SYS_UdpLocalPort(second));
	frame(3);
	NET_send("DATA", row, sizeof row, 20);
	EXPECT_EQ(got(second, 1), 1);
	EXPECT_EQ(got(first, 0), 0);
	SYS_UdpClose(first);
	SYS_UdpClose(second);
}

TEST_F(DataWindowGL, ATabClickShowsItsPage)
{
	struct tab_case {
		int column;
		const char* proves;
	};
	for (tab_case c : {tab_case{1, "graph"}, tab_case{2, "multiplayer peers"},
	                   tab_case{3, "other peers"}, tab_case{0, "data table"}}) {
		open_network_on_loopback();
		frame(0, 88.0f * (float)c.column + 62.0f, 762 - 38, 1);
		EXPECT_EQ(stg.datW_tab, c.column) << c.proves;
	}
	// A tab number no page has draws the frame and tabs only.
	EXPECT_NO_FATAL_FAILURE(frame(7));
}

}  // namespace

// A row naming this machine and the simulator's own port says so in red under the row's role,
// on the screen the simulator draws; the same address with another port, or the row switched
// off, says nothing.
TEST(DataWindowScreen, ARowAimedAtTheSimulatorsOwnPortSaysSoUnderIt)
{
	KITGL_use_kit_texts();
	std::string tmp;
	ASSERT_TRUE(WINGL_start("data_window_own_port", &tmp));
	NET_reset_for_tests();
	NET_set_test_port(0);
	int a = 0;
	ip_str_to_int(&a, "127.0.0.1");
	uint32_t own = (uint32_t)a;
	NET_set_own_addresses(&own, 1);
	net = inet_struct{};
	NET_re_init();
	int own_port = NET_bound_port();
	ASSERT_GT(own_port, 0);
	stg.datW_tab = 3;
	mnw.top_win = 3;
	mnw.entry_field = -1;
	// Red text pixels in the band under the data receiver's row (at height 240).
	auto red_under_row = [](const rgb_picture& p) {
		int n = 0;
		for (int y = 762 - 236; y < 762 - 210; y++)
			for (int x = 220; x < 1000; x++) {
				const unsigned char* c = &p.rgb[((size_t)y * p.w + x) * 3];
				if (c[0] > 180 && c[1] < 120 && c[2] < 120) n++;
			}
		return n;
	};
	const struct {
		int port, used, says;
	} cases[] = {{own_port, 1, 1}, {own_port + 1, 1, 0}, {own_port, 0, 0}};
	for (auto c : cases) {
		SCOPED_TRACE(std::to_string(c.port) + (c.used ? " in use" : " off"));
		std::strcpy(net.their_ip_str[20], "127.0.0.1");
		std::snprintf(net.their_port_str[20], 6, "%d", c.port);
		net.use_ip[20] = c.used;
		rgb_picture shot = WINGL_frame(manage_dat, 1024, 762, -100, -100, 0, 0);
		std::string line;
		EXPECT_EQ(DATA_own_port_line(20, &line), c.says);
		if (c.says) {
			EXPECT_NE(line.find("own port " + std::to_string(own_port)), std::string::npos) << line;
			EXPECT_GT(red_under_row(shot), 100) << "the notice is drawn";
			if (const char* keep = getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/network_own_port.png", shot);
		} else {
			EXPECT_EQ(red_under_row(shot), 0);
		}
	}
	NET_reset_for_tests();
	NET_set_own_addresses(nullptr, 0);
	NET_set_test_port(-1);
	mnw.top_win = 0;
	MACIBM_releasecontext();
	std::filesystem::remove_all(tmp);
}
