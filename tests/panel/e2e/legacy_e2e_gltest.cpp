// An older aircraft with its own legacy panel under the whole simulator: the installation is
// copied, the fixture trainer is written into it as a version-626 file with its own legacy
// bitmaps and panel pictures beside it, the simulator starts there and a "VEHN" datagram from
// a peer loads the aircraft. A screenshot shows the legacy panel; a click on the battery
// switch (through the window system's queue) turns its face in the next one. The screenshots
// are compared with the reviewed references in tests/panel/references (VL_WRITE_REFERENCES=1
// writes them, VL_KEEP_PICTURES=<folder> copies them there for a look).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"

// The simulator's own hooks: every menu code to its menu, the preferences to its reader.
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/panel/references/";
const char* kStem = "172SP_legacy";
const char* kAircraft = "Aircraft:General Aviation:172SP:172SP_legacy.acf";
const char* const kPictures[] = {"legacy_e2e_panel", "legacy_e2e_battery_on"};

int slot_of(int kind)
{
	for (int s = 0; s < 200; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

// The half-size picture's part around a slot (rows from the top), 24 units a side.
rgb_picture part_at(const rgb_picture& p, int slot)
{
	int cx = (int)(veh[0].ins_x[slot] * 0.5f), cy = p.h - (int)((veh[0].ins_y[slot] - mnw.look_up) * 0.5f);
	rgb_picture r;
	r.w = r.h = 12;
	for (int y = 0; y < 12; y++)
		for (int x = 0; x < 12; x++)
			for (int c = 0; c < 3; c++)
				r.rgb.push_back(p.at(std::clamp(cx - 6 + x, 0, p.w - 1), std::clamp(cy - 6 + y, 0, p.h - 1))[c]);
	return r;
}

void run_in_child()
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
	ASSERT_GT(port, 0);
	ASSERT_EQ(veh[0].old_cus_layers, 0) << "the default trainer has the standard panel";

	// "VEHN", the internal byte, then the aircraft number (big-endian) and the path.
	unsigned char d[5 + 156] = {'V', 'E', 'H', 'N', 20};
	std::snprintf((char*)d + 9, 152, "%s", kAircraft);
	ASSERT_EQ(SYS_UdpSend(peer, 0x0100007Fu, port, d, (int)sizeof d), (int)sizeof d);
	for (int f = 0; f < 100 && std::string(veh[0].path).find(kStem) == std::string::npos; f++)
		pass();
	ASSERT_NE(std::string(veh[0].path).find(kStem), std::string::npos) << veh[0].path;
	ASSERT_EQ(veh[0].old_cus_layers, 1) << "the aircraft's own legacy images were taken";
	int bat = slot_of(29);
	ASSERT_GE(bat, 0);
	stg.battery = 0;
	pass(5);
	keep_picture(kPictures[0]);
	rgb_picture off;
	ASSERT_TRUE(read_png(app_path + kPictures[0] + ".png", &off));

	// The panel's units are the window's at 1024 x 768 (the windows' own origin does not apply).
	int X = (int)std::lround((veh[0].ins_x[bat] + mnw.x_off) * mnw.xy_scale);
	int Y = (int)std::lround(mnw.y_res_now - (veh[0].ins_y[bat] - mnw.look_up) * mnw.xy_scale);
	mouse_move(X, Y);
	mouse_button(X, Y, 1);
	mouse_button(X, Y, 0);
	pass(3);
	EXPECT_EQ(stg.battery, 1) << "the battery switch clicked on";
	keep_picture(kPictures[1]);
	rgb_picture on;
	ASSERT_TRUE(read_png(app_path + kPictures[1] + ".png", &on));
	EXPECT_GT(compare_pictures(part_at(off, bat), part_at(on, bat)).share, 0.2) << "the switch's face turned";
	SYS_UdpClose(peer);
}

}  // namespace

TEST(LegacyPanelInTheSimulator, AnOlderTrainerWithItsOwnLegacyPanelLoadsByDatagramAndItsBatterySwitchWorks)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("legacy_e2e");
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
	legacy_fixture_request req{LEGACY_TRAINER, slots, n, LEGACY_FIX_tail(), kStem, 626};
	legacy_fixture_built built;
	std::string why;
	if (!LEGACY_build(req, dir, &built, &why)) {
		DS_remove_installation(dir);
		FAIL() << why;
	}
	int status = DS_run_test_copy(dir, "LegacyPanelInTheSimulator.AnOlderTrainerWithItsOwnLegacyPanelLoadsByDatagramAndItsBatterySwitchWorks");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
	DS_remove_installation(dir);
}
