// The six setting windows under the whole simulator: each opens from its menu item by mouse
// clicks through the window system's queue, a setting changes with the mouse, the window is
// drawn and kept as a picture, and its close box closes it. The pictures are compared with the
// reviewed references in tests/fixtures/windows (VL_WRITE_REFERENCES=1 writes them). Then what
// the settings change is seen in the flight: the next airport start stands on a ramp, an
// aircraft count of 3 brings two computer-flown aircraft, sounds off render silence and half
// volume lowers the engines' level (on a memory sound device), a field of view of 90 draws a
// world point nearer the centre than 45, group 3 sent to the peer slot typed with the test's
// loopback port arrives there, group 3 ticked for the graph draws its curves on the graph page,
// and a virtual stick's axis set to pitch moves the elevator. The simulator runs in a copy of
// this program inside a private installation, as the default-start pictures do. Each click is
// taken whole in one frame, and only the test's own mouse and key events reach the simulator,
// so neither the machine's load nor other windows on a shared display move a click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "platform/sys_events.h"
#include "platform/sys_joystick.h"
#include "platform/sys_net.h"
#include "platform/sys_sound.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"
#include "windows/DATA_IO.h"
#include "windows/WIN_DATA.h"

// The simulator's own hooks: every menu code goes to its handler.
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";

// A text field clicked, emptied with the backspace key and typed anew.
void retype_field(float x, float y, const std::string& text)
{
	click(x, y);
	for (int i = 0; i < 16; i++) {
		key_event(0x08, 1);
		key_event(0x08, 0);
	}
	pass();
	type_text(text);
}

// The root mean square of the simulator's sound over a tenth of a second, rendered from the
// memory device the sound opened on. A tenth of a second rendered before it is left out: the
// device fades changes made since its last rendering over its first samples.
double sound_level()
{
	std::vector<short> out(2 * 2205);
	if (!SYS_SoundRender(out.data(), 2205)) return -1.0;
	if (!SYS_SoundRender(out.data(), 2205)) return -1.0;
	double sum = 0.0;
	for (short v : out) sum += (double)v * v;
	return std::sqrt(sum / (double)out.size());
}

// The column of the rightmost strongly red pixel of the outside view above the panel that stays
// red over a second of frames (within two pixels); -1 when there is none: a red marker beside
// the runway of the default start, left of the picture's centre. A moving car or a flashing
// light does not hold its place for a second, so it is not taken for the marker.
int landmark_x()
{
	auto red_rows = [](std::vector<unsigned char>* mask, int* w) {
		DS_frames(1, 0.05f);
		int h;
		std::vector<unsigned char> rgb = DS_read_rgb(w, &h);
		mask->assign(rgb.size() / 3, 0);
		for (int y = 100; y < 260 && y < h; y++)
			for (int x = 0; x < *w; x++) {
				const unsigned char* c = &rgb[((size_t)y * *w + x) * 3];
				(*mask)[(size_t)y * *w + x] = c[0] > 150 && c[1] < 90 && c[2] < 90;
			}
	};
	std::vector<unsigned char> first, second;
	int w;
	red_rows(&first, &w);
	DS_frames(19, 0.05f);
	red_rows(&second, &w);
	auto red_near = [&](int x, int y) {
		for (int dy = -2; dy <= 2; dy++)
			for (int dx = -2; dx <= 2; dx++) {
				int X = x + dx, Y = y + dy;
				if (X >= 0 && X < w && Y >= 0 && (size_t)Y * w + X < second.size() && second[(size_t)Y * w + X]) return true;
			}
		return false;
	};
	int found = -1;
	for (size_t i = 0; i < first.size(); i++) {
		int x = (int)(i % w), y = (int)(i / w);
		if (first[i] && x > found && red_near(x, y)) found = x;
	}
	return found;
}

// The elevators' deflection summed over the wing elements (degrees), after a second of flight
// frames at the stick's position.
float elevator_after_a_second()
{
	DS_frames(20, 0.05f);
	float sum = 0.0f;
	for (float d : flt[0].elev_def) sum += d;
	return sum;
}

// Samples of group 3's first value in the graph's ring.
int graph_samples()
{
	int n = 0;
	for (float v : grf_data[0][0]) n += std::fabs(v - (-999.0f)) >= 0.01f;
	return n;
}

// The graph area of the data window's graph page, drawn now, as RGB rows.
std::vector<unsigned char> graph_area()
{
	DS_frames(1, 0.05f);
	int W, H;
	std::vector<unsigned char> rgb = DS_read_rgb(&W, &H);
	const dat_graph_state& g = DATA_graph;
	int x1 = px(g.x_lo) + 2, x2 = px(g.x_hi) - 2, y1 = py(g.y_hi) + 2, y2 = py(g.y_lo) - 2;
	std::vector<unsigned char> out;
	for (int y = y1; y < y2; y++) out.insert(out.end(), &rgb[((size_t)y * W + x1) * 3], &rgb[((size_t)y * W + x2) * 3]);
	return out;
}

// The test's own loopback socket, the peer of slot 20 (the data receiver).
int listener = -1;
int listener_port = 0;

// The rows of one datagram of data rows: a five-byte head, then 36 bytes a group (the group
// number and eight values, most significant byte first).
std::vector<int> data_groups(const unsigned char* d, int n)
{
	std::vector<int> groups;
	if (n < 5 || std::memcmp(d, "DATA", 4) != 0) return groups;
	for (int k = 0; 5 + 36 * (k + 1) <= n; k++) {
		const unsigned char* r = d + 5 + 36 * k;
		groups.push_back((int)((uint32_t)r[0] << 24 | (uint32_t)r[1] << 16 | (uint32_t)r[2] << 8 | r[3]));
	}
	return groups;
}

struct window_case {
	const char* name;
	int item;    // the menu item opening it
	int window;  // the window it opens
	void (*change)();  // the mouse's change, with its checks
	void (*after)();   // further changes after the picture, or null
};

const window_case windows[] = {
    {"flags", 917, 15,
     [] {
	     stg.start_ramp = 0;
	     click(26, mnw.win_dy - 49 + 4);  // "start at the ramp", the first box
	     EXPECT_EQ(stg.start_ramp, 1);
     },
     nullptr},
    {"sound", 911, 10,
     [] {
	     mnw.sound_on = 1;
	     click(26, 265 + 4);  // sounds off
	     EXPECT_EQ(mnw.sound_on, 0);
     },
     nullptr},
    {"rendering", 912, 11,
     [] {
	     stg.numacf = 1;
	     click(85, 556 + 15);  // the units digit's up arrow, twice
	     click(85, 556 + 15);
	     EXPECT_EQ(stg.numacf, 3);
     },
     nullptr},
    {"instructions", 1800, 21,
     [] {
	     stg.insW_tab = 0;
	     click(88.0f * 1 + 62.0f, mnw.win_dy - 38.0f);  // tab "Views"
	     EXPECT_EQ(stg.insW_tab, 1);
     },
     nullptr},
    {"joystick", 916, 14,
     [] {
	     stg.joyW_tab = 0;
	     mnw.eq_pfc_yoke = 0;
	     pass();
	     mnw.joy_rev_axis[5] = 0;
	     click(275.0f, mnw.win_dy - 110.0f - 28.0f * 5 + 4.0f);  // the reverse box of axis 5
	     EXPECT_EQ(mnw.joy_rev_axis[5], 1);
     },
     [] {
	     // Axis 2, the virtual stick's third axis, set to pitch through its function list: the
	     // list opens under the click, the second item ("pitch") lies a row below the first.
	     mnw.joy_AXIS_use[2] = 0;
	     float y = mnw.win_dy - 110.0f - 28.0f * 2;
	     click(60.0f, y + 3.0f);
	     ASSERT_EQ(mnw.menu_up, MENU_POPUP) << "the function list opened";
	     click(60.0f, mnw.itemy1[MENU_POPUP][1] + 6.0f);
	     EXPECT_EQ(mnw.joy_AXIS_use[2], 1) << "pitch chosen";
     }},
    {"data", 900, 3,
     [] {
	     stg.datW_tab = 0;
	     pass();
	     float x, y;
	     ASSERT_TRUE(DATA_group_place(3, &x, &y));
	     mnw.Binet[3] = 0;
	     click(x, y + 4);  // group 3's network box
	     EXPECT_EQ(mnw.Binet[3], 1);
     },
     [] {
	     // Group 3 drawn on the graph as well.
	     float x, y;
	     ASSERT_TRUE(DATA_group_place(3, &x, &y));
	     mnw.Bgraf[3] = 0;
	     click(x + 36, y + 4);
	     ASSERT_EQ(mnw.Bgraf[3], 1);
	     // The second network tab: slot 20, the data receiver, ticked and pointed at the test's
	     // socket by typing its address and port.
	     click(88.0f * 3 + 62.0f, mnw.win_dy - 38.0f);
	     ASSERT_EQ(stg.datW_tab, 3);
	     net.use_ip[20] = 0;
	     click(189, 240 + 4);
	     ASSERT_EQ(net.use_ip[20], 1);
	     retype_field(30, 240 + 3, "127.0.0.1");
	     retype_field(140, 240 + 3, std::to_string(listener_port));
	     EXPECT_STREQ(net.their_ip_str[20], "127.0.0.1");
	     EXPECT_EQ(std::string(net.their_port_str[20]), std::to_string(listener_port));
     }},
};

void run_in_child()
{
	listener = SYS_UdpOpen(0x0100007Fu, 0, 1 << 16);  // 127.0.0.1, any free port
	ASSERT_GE(listener, 0);
	listener_port = SYS_UdpLocalPort(listener);
	SYS_SoundUseLoopback(22050);
	// A virtual stick, attached before start-up so that the simulator finds it; it rests at its
	// centre until the stick step moves it.
	ASSERT_EQ(SYS_JoyInit(), 1);
	int stick = SYS_JoyAttachVirtual(6, 4, 0);
	ASSERT_GE(stick, 0);
	DS_start();
	only_injected_events();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.vol_rat, 1.0f);
	double full = sound_level();  // the running engines at full volume
	ASSERT_GT(full, 0.0);
	ASSERT_EQ(mnw.top_win, 0);
	for (const window_case& w : windows) {
		SCOPED_TRACE(w.name);
		choose_menu_item(w.item);
		pass();
		ASSERT_EQ(mnw.top_win, w.window) << "opened by its menu item";
		w.change();
		keep_picture(w.name);
		if (w.after) w.after();
		close_window();
		EXPECT_EQ(mnw.top_win, 0) << "closed by its close box";
	}

	// Sounds off: the engines fall silent and stay so after the window closed.
	pass(2);
	EXPECT_LT(sound_level(), 2.0) << "silence with sounds off (the device's dither alone)";

	// Sounds on again at half volume: the engines are heard, lower than at full volume.
	choose_menu_item(911);
	pass();
	ASSERT_EQ(mnw.top_win, 10);
	click(26, 265 + 4);
	EXPECT_EQ(mnw.sound_on, 1);
	int X = px(320.0f + 160.0f * (0.5f - 0.01f) / 0.99f), Y = py(243.0f);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	pass(2);
	mouse_button(X, Y, 0);
	pass();
	EXPECT_NEAR(mnw.vol_rat, 0.5f, 0.02f) << "the volume slider dragged to its middle";
	close_window();
	pass(2);
	double half = sound_level();
	EXPECT_GT(half, 0.1 * full) << "sounds on again after closing";
	EXPECT_LT(half, 0.5 * full) << "half volume lowers the engines' level";

	// A wider field of view: a red marker beside the runway, a world point seen through the
	// windshield, stands nearer the centre of the picture.
	pass(2);
	int mark45 = landmark_x();
	choose_menu_item(912);
	pass();
	ASSERT_EQ(mnw.top_win, 11);
	ASSERT_EQ(ren.FOV, 45.0f);
	for (int i = 0; i < 4; i++) click(110 + 15, 280 + 15);  // the tens digit's up arrow: 85
	for (int i = 0; i < 5; i++) click(110 + 25, 280 + 15);  // the units digit's up arrow: 90
	EXPECT_EQ(ren.FOV, 90.0f);
	close_window();
	pass(2);
	int mark90 = landmark_x();
	ASSERT_GT(mark45, 0) << "the marker is seen";
	ASSERT_GT(mark90, 0) << "the marker is seen";
	EXPECT_LT(std::abs(mark90 - 512), std::abs(mark45 - 512) - 100) << "the marker nearer the centre";

	// Group 3 goes to the data receiver once the window is closed.
	bool heard = false;
	unsigned char d[2048];
	uint32_t from = 0;
	// The rows go out at the data rate on the frame clock: two periods and a second are enough.
	float until = mnw.real_time + 2.0f / std::max(net.data_rate, 1.0f) + 1.0f;
	while (!heard && mnw.real_time < until) {
		pass();
		int n;
		while ((n = SYS_UdpRecv(listener, d, (int)sizeof d, &from)) > 0) {
			std::vector<int> g = data_groups(d, std::min(n, (int)sizeof d));
			if (std::find(g.begin(), g.end(), 3) != g.end()) heard = true;
		}
	}
	EXPECT_TRUE(heard) << "group 3's rows at the test's port";
	SYS_UdpClose(listener);

	// Group 3 on the graph: samples are taken while flying, twenty a second of the frame
	// clock, and the graph page draws their curves. Unticking the curves' legend boxes takes
	// them away, ticking them again brings the same picture back.
	until = mnw.real_time + 5.0f;
	while (graph_samples() < 3 && mnw.real_time < until) pass();
	ASSERT_GE(graph_samples(), 3) << "group 3 sampled for the graph";
	choose_menu_item(900);
	pass();
	ASSERT_EQ(mnw.top_win, 3);
	click(88.0f * 1 + 62.0f, mnw.win_dy - 38.0f);  // tab "Graph"
	ASSERT_EQ(stg.datW_tab, 1);
	mouse_move(px(DATA_graph.x_lo + 2), py(400));  // the cursor at the first samples
	pass();
	std::vector<unsigned char> with_curves = graph_area();
	auto tick_legend = [] {
		for (int j = 0; j < 8; j++) click(j % 2 == 0 ? 36 : 191, 85.0f - 10.0f * j - 2 + 4);
	};
	tick_legend();
	std::vector<unsigned char> without = graph_area();
	tick_legend();
	std::vector<unsigned char> again = graph_area();
	auto differing = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
		int n = 0;
		for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
			n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30;
		return n;
	};
	EXPECT_GT(differing(with_curves, without), 100) << "group 3's curves drawn in the graph area";
	EXPECT_EQ(differing(with_curves, again), 0) << "the same curves ticked again";
	close_window();
	EXPECT_EQ(mnw.top_win, 0);

	// The virtual stick's third axis, set to pitch in the joystick window, moves the elevator:
	// pulled to one end and pushed to the other its travel is learnt, then each end deflects
	// the elevator its own way.
	SYS_JoySetVirtualAxis(stick, 2, -32768);
	elevator_after_a_second();
	SYS_JoySetVirtualAxis(stick, 2, 32767);
	float one_end = elevator_after_a_second();
	SYS_JoySetVirtualAxis(stick, 2, -32768);
	float other_end = elevator_after_a_second();
	EXPECT_GT(one_end, 1.0f) << "the elevator deflected one way";
	EXPECT_LT(other_end, -1.0f) << "and the other way";
	SYS_JoySetVirtualAxis(stick, 2, 0);
	EXPECT_NEAR(elevator_after_a_second(), 0.0f, 0.5f) << "the stick at its centre";
	SYS_JoyDetachVirtual(stick);

	// The next airport start stands on one of the airport's ramp places.
	init_flt_0(608, stg.start_ramp ? 600 : 601);
	DS_frames(2, 0.05f);
	const vec_apt_struct* apt = nullptr;
	for (const vec_apt_struct& a : vec_apt)
		if (std::strncmp(a.apt_id, "KSBD", 4) == 0) apt = &a;
	ASSERT_NE(apt, nullptr);
	ASSERT_FALSE(apt->sta.empty());
	double best = 1e9;
	for (const vec_sta_struct& s : apt->sta)
		best = std::fmin(best, std::hypot(flt[0].dob_lat - s.lat, flt[0].dob_lon - s.lon));
	EXPECT_LT(best, 1e-4) << "the start is on a ramp";

	// Two computer-flown aircraft join the user's.
	pass(5);
	EXPECT_EQ(EVENT_planes_to_handle(0), 3);
	for (int p = 1; p < 3; p++) EXPECT_NE(veh[p].name[0], 0) << "aircraft " << p;
	EXPECT_EQ(veh[3].name[0], 0);
}

}  // namespace

TEST(SettingsWindows, EachOpensFromItsMenuChangesItsSettingAndCloses)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("settings_windows");
	int status = DS_run_test_copy(dir, "SettingsWindows.EachOpensFromItsMenuChangesItsSettingAndCloses");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	std::vector<std::string> names;
	for (const window_case& w : windows) names.push_back(w.name);
	compare_kept_pictures(dir, kFixtures, names);
	DS_remove_installation(dir);
}
