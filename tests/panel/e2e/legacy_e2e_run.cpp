/*
 * Runs one test in two processes: the parent builds a fixture in a copied installation, starts the
 * named test there as a child and compares the pictures it left, while the child loads the
 * aircraft over loopback UDP and works its panel. Loading has to come first, because the slot
 * lookup, the clicks and the picture parts read the user's aircraft in veh[0]. Clicks turn slot
 * offsets into window pixels through mnw's scale; picture parts use a fixed half scale.
 */
#include "tests/panel/e2e/legacy_e2e_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "tests/support/sim_driver.h"

// The simulator's own hooks: every menu code to its menu, the preferences to its reader.
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// "Aircraft:<folder>:<stem>.acf", the form a datagram names an aircraft in.
std::string datagram_path(int which, const char* stem)
{
	// Keeps the default's folder up to its last slash and replaces the file name:
	// "Aircraft/A/x.acf" with stem "y" gives "Aircraft:A:y.acf".
	std::string from = LEGACY_default_aircraft(which);
	std::string path = from.substr(0, from.rfind('/') + 1) + stem + ".acf";
	std::replace(path.begin(), path.end(), '/', ':');
	return path;
}

}  // namespace

void LEGACY_E2E_run(const char* tag, int which, const std::vector<legacy_fixture_slot>& slots, const char* stem,
                    const char* test, const std::vector<std::string>& pictures)
{
	std::string dir = DS_make_installation(tag);
	legacy_fixture_request req{which, slots.data(), (int)slots.size(), LEGACY_FIX_tail(), stem, 626};
	legacy_fixture_built built;
	std::string why;
	if (!LEGACY_build(req, dir, &built, &why)) {
		// FAIL returns from the function, so the copy is removed first.
		DS_remove_installation(dir);
		FAIL() << why;
	}
	int status = DS_run_test_copy(dir, test);
	// Not fatal, so a failed run still reaches the comparison and the removal.
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, VL_SOURCE_DIR "/tests/panel/references/", pictures);
	DS_remove_installation(dir);
}

void LEGACY_E2E_load(int which, const char* stem)
{
	int peer = SYS_UdpOpen(0x0100007Fu, 0, 1 << 16);  // 127.0.0.1, any free port
	ASSERT_GE(peer, 0);
	DS_start();
	DS_solar_time(12.0f);
	SYS_InjectExpose();
	pass(5);
	only_injected_events();  // after the expose: the first update has to come through
	// The peer in slot 20; the link's socket on a free port.
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], sizeof net.their_ip_str[20], "127.0.0.1");
	std::snprintf(net.their_port_str[20], sizeof net.their_port_str[20], "%d", SYS_UdpLocalPort(peer));
	NET_set_test_port(0);
	NET_re_init();
	int port = NET_bound_port();
	// A failed ASSERT returns at once, so the socket is closed before the two checks below.
	if (port <= 0 || veh[0].old_cus_layers != 0) SYS_UdpClose(peer);
	ASSERT_GT(port, 0);
	ASSERT_EQ(veh[0].old_cus_layers, 0) << "the default aircraft has the standard panel";

	// "VEHN", the internal byte, then the aircraft number (big-endian) and the path.
	unsigned char d[5 + 156] = {'V', 'E', 'H', 'N', 20};
	// The path starts at byte 9, after the tag, the byte 20 and four zero bytes of aircraft
	// number; 9 + 152 fills the 161 bytes.
	std::snprintf((char*)d + 9, 152, "%s", datagram_path(which, stem).c_str());
	int sent = SYS_UdpSend(peer, 0x0100007Fu, port, d, (int)sizeof d);
	// Waits at most 100 frames; a stem already in the default aircraft's path would end the wait
	// at once.
	for (int f = 0; f < 100 && std::string(veh[0].path).find(stem) == std::string::npos; f++) pass();
	SYS_UdpClose(peer);
	ASSERT_EQ(sent, (int)sizeof d);
	ASSERT_NE(std::string(veh[0].path).find(stem), std::string::npos) << veh[0].path;
	ASSERT_EQ(veh[0].old_cus_layers, 1) << "the aircraft's own legacy images were taken";
}

int LEGACY_E2E_slot_of(int kind)
{
	for (int s = 0; s < 200; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

// The panel's units are the window's at 1024 x 768 (the windows' own origin does not apply).
int LEGACY_E2E_X(int slot, float dx) { return (int)std::lround((veh[0].ins_x[slot] + dx + mnw.x_off) * mnw.xy_scale); }
int LEGACY_E2E_Y(int slot, float dy)
{
	// Panel y grows upward, window y downward: height 768, scale 1, look_up 0, slot at 200 and dy
	// 10 give 558.
	return (int)std::lround(mnw.y_res_now - (veh[0].ins_y[slot] + dy - mnw.look_up) * mnw.xy_scale);
}

void LEGACY_E2E_click(int slot, float dx, float dy, int frames)
{
	int X = LEGACY_E2E_X(slot, dx), Y = LEGACY_E2E_Y(slot, dy);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	// One frame runs with the button down before the release.
	pass();
	mouse_button(X, Y, 0);
	pass(frames);
}

rgb_picture LEGACY_E2E_keep(const std::string& name)
{
	keep_picture(name);
	rgb_picture p;
	EXPECT_TRUE(read_png(app_path + name + ".png", &p)) << name;
	return p;
}

rgb_picture LEGACY_E2E_part(const rgb_picture& p, int slot, int side, float dx, float dy)
{
	int h = side / 2;
	int cx = (int)((veh[0].ins_x[slot] + dx) * 0.5f), cy = p.h - (int)((veh[0].ins_y[slot] + dy - mnw.look_up) * 0.5f);
	rgb_picture r;
	r.w = r.h = h;
	// Coordinates past an edge repeat the border pixel, so parts of the same side have equal size.
	for (int y = 0; y < h; y++)
		for (int x = 0; x < h; x++)
			for (int c = 0; c < 3; c++)
				r.rgb.push_back(p.at(std::clamp(cx - h / 2 + x, 0, p.w - 1), std::clamp(cy - h / 2 + y, 0, p.h - 1))[c]);
	return r;
}
