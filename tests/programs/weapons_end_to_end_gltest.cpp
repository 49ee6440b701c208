// An armed aircraft in the whole simulator: the test writes into a private installation the
// default trainer with two bombs, a gun and a master arming switch on its panel, and the weapon
// files they name (the installation ships none). An outside program (Python, standard library
// only) loads it with a "VEHN" datagram, puts it on a three-mile final at "KSBD" with "PAPT",
// clicks the arming switch with the pointer and fires with Space sent as "CHAR". The data rows
// show the weapons' weight on the aircraft, one bomb leaving it, its fall and its end; the
// window is kept as pictures of the gun's round ahead, the bomb falling and its mark and smoke,
// for a person to look at (copied to the folder VL_KEEP_PICTURES names, when set).
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"
#include "tests/support/rgb_png.h"
#include "tests/support/weapon_file.h"

namespace fs = std::filesystem;

namespace {

const char* kFolder = "Aircraft/General Aviation/172SP/";
const char* kArmed = "armed_e2e.acf";
const int kSwitchSlot = 49;                     // the first panel slot the trainer leaves free
const float kSwitchX = 150.0f, kSwitchY = 600.0f;  // panel units from the bottom left: in the windshield

// The client: rows of groups 18 (position), 56 (weights), 103 (the tracked weapon) and 110
// (the camera). Prints one line per step and "OK" at the end.
const char* client_py = R"PY(
import math
folder, sx, sy = sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
me.settimeout(90)

def picture(name):
    screenshot(folder + name + ".png")

# Rows until done() holds: what a datagram asks for is taken in a later frame, and a loaded
# machine may take many seconds of wall time to get there.
def rows_until(done, what, wall=150.0):
    end = time.time() + wall
    while not done():
        if time.time() > end:
            fail("never seen: " + what)
        read_rows(1)

try:
    read_rows(20)
    plain = last[56][1]
    send(b"VEHN", struct.pack(">i", 0) + b"Aircraft:General Aviation:172SP:armed_e2e.acf".ljust(152, b"\x00"))
    rows_until(lambda: abs(last[56][1] - plain) > 100.0, "the armed aircraft's weight")
    read_rows(20)
    armed = last[56][1]
    print("weight plain %.1f armed %.1f lb" % (plain, armed))
    # Three miles out on the final of the first runway, in the air.
    send(b"PAPT", b"KSBD".ljust(8, b"\x00") + struct.pack(">iii", 602, 0, 0))
    rows_until(lambda: last[18][3] > 300.0, "the aircraft on its final, in the air")
    read_rows(20)
    print("height %.0f ft above the ground" % last[18][3])
    xdo("mousemove", str(sx), str(sy))
    read_rows(3)
    xdo("click", "1")
    read_rows(5)
    before = last[56][1]
    send(b"CHAR", struct.pack(">i", 32))  # Space: the fire key
    send(b"MENU", b"1525")  # forward, without the panel: the gun fires while Space is held
    read_rows(4)
    picture("gun_firing")
    send(b"MENU", b"1539")  # the view that follows the released weapon
    fastest, falling, ended, camera, t0 = 0.0, 0, 0, None, time.time()
    weight = before
    while time.time() - t0 < 240 and not ended:  # generous: a loaded machine draws the fall slowly
        read_rows(1)
        if abs(last[56][1] - weight) > 1:
            weight = last[56][1]
            print("weight now %.1f lb at %.1f ft above the ground" % (weight, last[18][3]))
        v = last[103][6]
        if v > 1.0:
            falling += 1
            fastest = max(fastest, v)
            camera = last[110]
            # The view follows the bomb from the frame after its release; a loaded machine
            # draws that frame late, so a few pictures are kept along the fall.
            if falling in (25, 40, 55, 70):
                picture("bomb_falling_%d" % falling)
        elif falling:
            ended = 1
    after = last[56][1]
    print("weight before %.1f after %.1f lb" % (before, after))
    print("fall rows %d fastest %.1f m/s ended %d" % (falling, fastest, ended))
    print("aircraft at %.0f ft above the ground" % last[18][3])
    if camera:
        # The camera held 30 m back from where it last saw the bomb, looking the same way: the
        # mark and the smoke rising from it.
        x, y, z, the, psi, phi, zoom = camera[:7]
        t, p = math.radians(the), math.radians(psi)
        back = (x - 30 * math.sin(p) * math.cos(t), y - 30 * math.sin(t), z + 30 * math.cos(p) * math.cos(t))
        send(b"DATA", struct.pack(">i8f", 110, *back, the, psi, phi, zoom, -999.0))
        read_rows(40)
        picture("bomb_mark")
except (socket.timeout, KeyError) as e:
    fail(repr(e))
send(b"QUIT", b"")
print("OK")
)PY";

void put_text(char* field, size_t size, const std::string& text)
{
	std::memset(field, 0, size);
	std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

}  // namespace

// The trainer of the installation with the weapons' names, their stations (feet) and the
// arming switch, written beside it; the bomb and gun files in its "weapons" folder.
static void write_armed_aircraft(const std::string& dir)
{
	std::string folder = dir + kFolder;
	std::ifstream in(folder + "172SP.acf", std::ios::binary);
	std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_EQ(file.size(), 5u + VEH_STORED_BYTES);
	ASSERT_EQ(file[0], 'i');
	veh_struct& v = veh[0];
	std::memcpy((char*)&v, file.data() + 5, VEH_STORED_BYTES);
	ASSERT_EQ(v.ins_type[kSwitchSlot], -1) << "the slot is taken";
	const char* names[3] = {"e2e_gun.wpn", "e2e_bomb.wpn", "e2e_bomb.wpn"};
	const float x[3] = {0.0f, -4.0f, 4.0f}, y[3] = {-1.0f, -2.5f, -2.5f};
	for (int s = 0; s < 3; s++) {
		put_text(v.wpn_name[s], sizeof v.wpn_name[s], names[s]);
		v.x_wpn_att[s] = x[s], v.y_wpn_att[s] = y[s], v.z_wpn_att[s] = v.cgZ;
		v.psi_wpn_att[s] = v.the_wpn_att[s] = v.phi_wpn_att[s] = 0.0f;
		v.wpn_att_con[s] = v.wpn_att_prt[s] = 0;
	}
	v.ins_type[kSwitchSlot] = 422;  // master arm: off, or every class armed
	v.ins_x[kSwitchSlot] = kSwitchX, v.ins_y[kSwitchSlot] = kSwitchY, v.ins_size[kSwitchSlot] = 1.0f;
	std::ofstream out(folder + kArmed, std::ios::binary);
	out.write(file.data(), 5);
	out.write((const char*)&v, VEH_STORED_BYTES);
	ASSERT_TRUE(out.good());

	fs::create_directories(folder + "weapons");
	wpn_struct bomb{};
	bomb.type = 15;
	bomb.free_flyer = 1;
	bomb.cgZ = 3.0f;
	bomb.y_wpn_att = 0.6f, bomb.z_wpn_att = 3.0f;  // hung at its top over its centre of gravity
	bomb.total_weapon_mass_max = 250.0f;
	bomb.fuel_warhead_mass_max = 220.0f;
	bomb.mis_drag_co = 0.2f;
	ASSERT_TRUE(WPNF_write(folder + "weapons/e2e_bomb.wpn", bomb, 0.6f, 6.0f));
	wpn_struct gun{};
	gun.type = 3;
	gun.bul_rounds = 200.0f;
	gun.bul_rounds_per_sec = 10.0f;
	gun.bul_muzzle_speed = 2600.0f;  // ft/s
	gun.bul_area = 0.5f;             // square inches
	gun.total_weapon_mass_max = 0.2f;
	ASSERT_TRUE(WPNF_write(folder + "weapons/e2e_gun.wpn", gun, 0.1f, 1.0f));
}

// The grey of a 1024 x 768 picture: its mean, and the brightest and darkest grey within 150
// pixels of its middle.
struct grey_stats {
	long mean = 0;
	int middle_max = 0, middle_min = 255;
};

static grey_stats grey_of(const rgb_picture& p)
{
	grey_stats s;
	long sum = 0;
	for (int y = 0; y < p.h; y++)
		for (int x = 0; x < p.w; x++) {
			const unsigned char* c = p.at(x, y);
			int grey = (c[0] + c[1] + c[2]) / 3;
			sum += grey;
			if (std::abs(x - 512) < 150 && std::abs(y - 384) < 150)
				s.middle_max = std::max(s.middle_max, grey), s.middle_min = std::min(s.middle_min, grey);
		}
	s.mean = sum / ((long)p.w * p.h);
	return s;
}

// A number after its label in the client's output; NaN when missing.
static double after(const std::string& out, const std::string& label)
{
	size_t at = out.find(label);
	if (at == std::string::npos) return NAN;
	return std::strtod(out.c_str() + at + label.size(), nullptr);
}

TEST(WeaponsEndToEnd, AnArmedAircraftDropsABombThatFallsAndEnds)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	if (std::system("command -v xdotool > /dev/null && command -v import > /dev/null") != 0)
		GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
	std::string dir = DS_make_installation("weapons_e2e");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	write_armed_aircraft(dir);
	if (HasFatalFailure()) return DS_remove_installation(dir);
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, [] {
		atm.vis_rep = 16000.0f;  // clear air
		mnw.Binet[18] = mnw.Binet[56] = mnw.Binet[103] = mnw.Binet[110] = 1;
	}), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	// The switch's upper right, where a click steps it on, in window pixels from the top.
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + client_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port) + " '" + dir + "' " +
	                               std::to_string((int)kSwitchX + 6) + " " + std::to_string(768 - (int)kSwitchY - 6));
	int code = SIMRUN_wait(pid, 60000);
	std::string out = SIMRUN_read(dir + "client.log"), errors = SIMRUN_read(dir + "Error.out");
	EXPECT_EQ(client, 0) << out << errors;
	EXPECT_EQ(code, 0);
	// Two 250 lb bombs and the gun's round weigh on the aircraft from the load on; the load
	// takes half their weight off the payload.
	EXPECT_NEAR(after(out, "armed ") - after(out, "weight plain "), 500.2 / 2, 2.0) << out;
	EXPECT_GT(after(out, "height "), 300.0) << "in the air: " << out;
	// One press in single fire: one bomb leaves, falls faster than the aircraft flies, and ends.
	EXPECT_NEAR(after(out, "weight before ") - after(out, " after "), 250.0, 10.0) << out;
	EXPECT_GT(after(out, "fall rows "), 10.0) << out;
	EXPECT_GT(after(out, "fastest "), 60.0) << out;
	EXPECT_EQ(after(out, "ended "), 1.0) << out;
	for (const char* alert : {"This weapon", "aircraft file"}) EXPECT_EQ(errors.find(alert), std::string::npos) << errors;
	const char* keep = std::getenv("VL_KEEP_PICTURES");
	for (const char* name : {"gun_firing", "bomb_falling_25", "bomb_mark"}) {
		std::string p = dir + name + ".png";
		EXPECT_TRUE(fs::exists(p)) << p;
		if (keep && fs::exists(p))
			fs::copy_file(p, std::string(keep) + "/weapons_" + name + ".png", fs::copy_options::overwrite_existing);
	}
	// The gun fires along the nose while Space is held: a round, white, near the middle of the
	// forward view, where the hazy sky is far from white (the reviewed look is
	// "weapons_gun_firing.png" beside the references).
	rgb_picture gun;
	ASSERT_TRUE(read_png(dir + "gun_firing.png", &gun));
	ASSERT_EQ(gun.w, 1024);
	int brightest = 0;
	for (int y = 284; y < 484; y++)
		for (int x = 412; x < 612; x++) {
			const unsigned char* c = gun.at(x, y);
			brightest = std::max(brightest, std::min({(int)c[0], (int)c[1], (int)c[2]}));
		}
	EXPECT_GE(brightest, 240) << "no round in flight ahead";
	// The weapon view follows the bomb down, looking at it against the dark ground far below
	// (the reviewed look is "weapons_bomb_falling_25.png"): its light body in the middle.
	// The first of the pictures along the fall that the view had reached is judged.
	rgb_picture falling, mark;
	int body = 0;
	long ground = 255;
	for (int at : {25, 40, 55, 70}) {
		if (!read_png(dir + "bomb_falling_" + std::to_string(at) + ".png", &falling)) continue;
		ASSERT_EQ(falling.w, 1024);
		grey_stats g = grey_of(falling);
		body = g.middle_max, ground = g.mean;
		if (ground < 90 && body > 2 * ground + 30) break;
	}
	EXPECT_LT(ground, 90) << "looking down at the ground";
	EXPECT_GT(body, 2 * ground + 30) << "no bomb in the middle of the view";
	// Where it ended the smoke drifts from run to run (the reviewed look is
	// "weapons_bomb_mark.png"): the mark burns the ground black in the middle of the view.
	ASSERT_TRUE(read_png(dir + "bomb_mark.png", &mark));
	ASSERT_EQ(mark.w, 1024);
	grey_stats m = grey_of(mark);
	EXPECT_LT(m.middle_min, m.mean / 3) << "no burnt mark in the middle";
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(dir);
}
