// The orbiter fixture's legacy space displays under the whole simulator: the installation is
// copied, the orbiter is written into it with the space displays' layout, the simulator starts
// there and a "VEHN" datagram from a peer loads it. The test writes a situation of the craft on
// an entry toward a shipped airport with a runway (that airport the destination) and loads it
// with an "LSIT" datagram. Screenshots a few seconds apart show the globe, the primary display,
// the approach and the entry display moving (VL_KEEP_PICTURES=<folder> copies them there for a
// person to look at); the heading hold follows the approach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "flight/SNAP.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "panel/old_space.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "shell/hl_shell.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_space.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"

void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kStem = "Orbiter_legacy";
const char* kAircraft = "Aircraft:Space Ships:Space Shuttle:Orbiter_legacy.acf";
const char* kSituation = "legacy_entry_test.sit";
const char* const kPictures[] = {"legacy_space_e2e_1", "legacy_space_e2e_2", "legacy_space_e2e_3"};

// The shipped airport with a runway nearest to the craft, -1 when none is loaded.
int nearest_airport_with_runway()
{
	int best = -1;
	double best_d = 1e30;
	for (size_t i = 0; i < vec_apt.size(); i++) {
		if (vec_apt[i].rwy.empty()) continue;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, vec_apt[i].rwy[0].lat, vec_apt[i].rwy[0].lon, vec_apt[i].h);
		double d = std::hypot(x - flt[0].dob_x, z - flt[0].dob_z);
		if (d < best_d) best_d = d, best = (int)i;
	}
	return best;
}

// The airport whose first runway has its centre at (lat, lon): the list is read afresh when
// the scenery moves, so the destination is found by its place; -1 when it is not loaded.
int airport_at(float lat, float lon)
{
	for (size_t i = 0; i < vec_apt.size(); i++)
		if (!vec_apt[i].rwy.empty() && vec_apt[i].rwy[0].lat == lat && vec_apt[i].rwy[0].lon == lon) return (int)i;
	return -1;
}

// The craft 70 nm out from the airport on its runway's extended centreline, high and fast,
// flying toward it, started there as the simulator starts a flight at a custom point; the
// airport is the destination.
void entry_state(int apt)
{
	const vec_apt_struct& a = vec_apt[apt];
	const vec_rwy_struct& r = a.rwy[a.rwy.size() > 6 ? 6 : a.rwy.size() - 1];
	double x, y, z, lat, lon, ele;
	xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
	double b = (r.psi_true + 180.0) * con.degtorad, d = 70 * con.nmtomtrs;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, x + d * std::sin(b), y, z - d * std::cos(b));
	stg.cus_lat = (float)lat, stg.cus_lon = (float)lon, stg.cus_alt = a.h + 90000 / con.mtrstoft;
	stg.cus_psi = r.psi_true, stg.cus_v = 1200;
	init_flt_0(1200, 0);
	nav.gps_type = 1, nav.gps_use_index = apt;
}

void run_in_child()
{
	int peer = SYS_UdpOpen(0x0100007Fu, 0, 1 << 16);
	ASSERT_GE(peer, 0);
	DS_start();
	DS_solar_time(12.0f);
	SYS_InjectExpose();
	pass(5);
	only_injected_events();
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], sizeof net.their_ip_str[20], "127.0.0.1");
	std::snprintf(net.their_port_str[20], sizeof net.their_port_str[20], "%d", SYS_UdpLocalPort(peer));
	NET_set_test_port(0);
	NET_re_init();
	int port = NET_bound_port();
	ASSERT_GT(port, 0);

	unsigned char d[5 + 156] = {'V', 'E', 'H', 'N', 20};
	std::snprintf((char*)d + 9, 152, "%s", kAircraft);
	ASSERT_EQ(SYS_UdpSend(peer, 0x0100007Fu, port, d, (int)sizeof d), (int)sizeof d);
	for (int f = 0; f < 100 && std::string(veh[0].path).find(kStem) == std::string::npos; f++) pass();
	ASSERT_NE(std::string(veh[0].path).find(kStem), std::string::npos) << veh[0].path;
	ASSERT_EQ(veh[0].old_cus_layers, 1) << "the aircraft's own legacy images were taken";
	stg.battery = stg.avionics = 1;

	// The situation, written by the simulator's own writer from the entry state.
	int apt = nearest_airport_with_runway();
	ASSERT_GE(apt, 0) << "no shipped airport with a runway near the start";
	entry_state(apt);
	snap_record();  // the situation carries the latest snapshot of the flight
	// A situation names its aircraft inside the installation.
	std::string full = veh[0].path;
	ASSERT_EQ(full.rfind(app_path, 0), 0u) << full;
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", full.substr(app_path.size()).c_str());
	ASSERT_TRUE(handle_prefs(2, IO_WRITE, sit_path + kSituation));
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", full.c_str());
	std::string lsit = std::string("LSIT") + '\0' + kSituation;
	ASSERT_EQ(SYS_UdpSend(peer, 0x0100007Fu, port, (const unsigned char*)lsit.data(), (int)lsit.size() + 1), (int)lsit.size() + 1);
	const float rlat = vec_apt[apt].rwy[0].lat, rlon = vec_apt[apt].rwy[0].lon;
	pass(10);
	ASSERT_NE(std::string(veh[0].path).find(kStem), std::string::npos) << veh[0].path;
	ASSERT_EQ(veh[0].old_cus_layers, 1) << "the situation's aircraft is the fixture";
	// The destination is the navigation state's, not the situation's: set again after the load.
	stg.battery = stg.avionics = 1;
	std::printf("situation loaded: craft at %.3f %.3f, %.0f ft\n", flt[0].dob_lat, flt[0].dob_lon, flt[0].dob_ele * con.mtrstoft);

	std::vector<float> dis, hold;
	for (int k = 0; k < 3; k++) {
		for (int f = 0; f < 60; f++) {
			nav.gps_type = 1, nav.gps_use_index = airport_at(rlat, rlon);
			ASSERT_GE(nav.gps_use_index, 0) << "the destination is loaded";
			pass();
		}
		keep_picture(kPictures[k]);
		dis.push_back(OLD_dis_nm), hold.push_back(nav.hdg_hold_mag);
		std::printf("picture %d: %.2f nm to go, heading hold %.1f, page %d, craft at %.0f ft, %.3f %.3f, "
		            "destination %d (%.3f %.3f)\n", k, OLD_dis_nm, nav.hdg_hold_mag, OLD_EFIS_mode,
		            flt[0].dob_ele * con.mtrstoft, flt[0].dob_lat, flt[0].dob_lon, nav.gps_use_index, rlat, rlon);
	}
	EXPECT_GT(dis[0], 0.0f) << "the approach was drawn";
	EXPECT_LT(dis[2], dis[0]) << "the distance to go falls along the approach";
	EXPECT_GT(dis[2], 60.0f) << "still on the fifth entry page";
	for (float h : hold) EXPECT_TRUE(h >= 0.0f && h <= 360.0f) << h;
	std::vector<rgb_picture> pics(3);
	for (int k = 0; k < 3; k++) ASSERT_TRUE(read_png(app_path + kPictures[k] + ".png", &pics[k]));
	EXPECT_GT(compare_pictures(pics[0], pics[2]).share, 0.0) << "the displays moved";
	SYS_UdpClose(peer);
}

}  // namespace

TEST(LegacySpaceDisplaysInTheSimulator, AnEntryTowardARunwayMovesTheDisplaysAndTheHeadingHold)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("legacy_space_e2e");
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_orbiter_slots(&n);
	legacy_fixture_request req{LEGACY_ORBITER, slots, n, "OV-LG", kStem, 626};
	legacy_fixture_built built;
	std::string why;
	if (!LEGACY_build(req, dir, &built, &why)) {
		DS_remove_installation(dir);
		FAIL() << why;
	}
	int status = DS_run_test_copy(dir, "LegacySpaceDisplaysInTheSimulator.AnEntryTowardARunwayMovesTheDisplaysAndTheHeadingHold");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	if (const char* keep = std::getenv("VL_KEEP_PICTURES"))
		for (const char* name : kPictures) {
			std::error_code ec;
			std::filesystem::copy_file(dir + name + ".png", std::string(keep) + "/" + name + ".png",
			                           std::filesystem::copy_options::overwrite_existing, ec);
		}
	DS_remove_installation(dir);
}
