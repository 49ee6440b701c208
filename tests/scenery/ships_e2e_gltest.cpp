// The vessels in the running simulator, end to end: started on its installation folder under
// Xvfb with the default trainer, an outside program chooses the carrier approach start at night
// through its menu item ("MENU" datagram), then the catapult start, whose brakes it releases
// through data input so that the aircraft leaves the bow and its height in the data output
// rises, then the oil platform approach at night. Screenshots of each (the catapult before and
// after) are kept with VL_KEEP_E2E for a person to look at.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_net.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

static const char* client_py = R"PY(
import socket, struct, subprocess, sys, time
sim_port, my_port, shots = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
me = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
me.bind(("127.0.0.1", my_port))
SIM = ("127.0.0.1", sim_port)

def fail(why):
    print("FAIL:", why)
    sys.exit(1)

def rows(dgram):
    out = {}
    for k in range((len(dgram) - 5) // 36):
        g = struct.unpack(">i8f", dgram[5 + 36 * k: 41 + 36 * k])
        out[g[0]] = g[1:]
    return out

def next_data(timeout):
    me.settimeout(timeout)
    while True:
        d, _ = me.recvfrom(4000)
        if d[:4] == b"DATA":
            return d

def menu(item):
    me.sendto(b"MENU" + bytes([20]) + str(item).encode() + b"\x00", SIM)

def shot(name):
    subprocess.call(["import", "-window", "root", "-crop", "1024x768+0+0", "+repage", shots + name + ".png"])

def settle(seconds, push=None):
    end = time.time() + seconds
    while time.time() < end:
        if push is not None:  # the yoke forward: the nose down on the approach, the vessel above the glareshield
            me.sendto(b"DATA" + bytes([20]) + struct.pack(">i8f", 9, push, 0.0, 0.0, *([-999.0] * 5)), SIM)
        r = rows(next_data(10))
    row = r.get(18, [0.0] * 4)
    print("latitude %.4f, longitude %.4f, %.0f ft, %.0f ft above the surface" % tuple(row[:4]))

try:
    next_data(90)
except socket.timeout:
    fail("no DATA datagram")

menu(4801)  # the carrier approach
settle(3.0, -0.25)
shot("carrier_approach_night")

menu(4204)  # the catapult
settle(4.0)
height0 = rows(next_data(10)).get(18, [0, 0, -1])[2]
shot("catapult_before")
release = struct.pack(">i8f", 12, 1.0, 0.0, 0.0, 0.0, *([-999.0] * 4))
full = struct.pack(">i8f", 23, 1.0, *([-999.0] * 7))
top, end = height0, time.time() + 10.0
while time.time() < end:
    me.sendto(b"DATA" + bytes([20]) + release + full, SIM)
    r = rows(next_data(10))
    if 18 in r:
        top = max(top, r[18][2])
shot("catapult_after")
print("catapult: height %.1f ft on the deck, %.1f ft at the highest after the launch" % (height0, top))
if top < height0 + 20.0:
    fail("the aircraft did not climb away from the bow")

menu(4803)  # the oil platform approach
settle(3.0, -0.25)
shot("oil_platform_approach_night")
me.sendto(b"QUIT" + bytes([20]), SIM)
print("OK")
)PY";

static std::string read_file(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

static void put_i32(std::string* b, size_t off, int32_t v)
{
	for (int i = 0; i < 4; i++) (*b)[off + (size_t)i] = (char)((uint32_t)v >> (8 * i));
}

// General preferences: the installed trainer, one aircraft, peer slot 20 on the client's port,
// ten rows a second of the position and the brakes, the engine running from the start, and the
// clock stopped near midnight at the default start's longitude.
static void write_prefs(const fs::path& file, const fs::path& dir, int client_port)
{
	std::string b = std::string("i") + std::string(4, 0);
	put_i32(&b, 1, PRF_VERSION);
	b.resize(PRF_GENERAL_SIZE, 0);
	const std::string path = dir.string() + "/Aircraft:General Aviation:172SP:172SP.acf";
	b.replace(5, 9, "172SP.acf");
	b.replace(505, path.size(), path);
	put_i32(&b, 1098, 1024);
	put_i32(&b, 1102, 768);
	put_i32(&b, 6658, 1);
	std::ofstream(file, std::ios::binary) << b;
	ASSERT_EQ(PRF_sim_record(1, 6, file.string()), 1);
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], 16, "127.0.0.1");
	std::snprintf(net.their_port_str[20], 6, "%d", client_port);
	net.data_rate = 10.0f;
	for (int i = 0; i <= 112; i++) mnw.Binet[i] = 0;
	mnw.Binet[12] = mnw.Binet[18] = 1;
	stg.start_running = 1;
	mnw.use_sys_time = 0;
	mnw.zulu_time = 8.0f * 3600.0f;  // about midnight at 117 degrees west
	atm.vis_rep = 30000.0f;          // clear air
	atm.cld_type[0] = atm.cld_type[1] = 0;
	ren.FOV = 45.0f;  // the usual field of view (a zero would be held at one degree)
	ASSERT_EQ(PRF_sim_record(1, 7, file.string()), 1);
}

static int free_port(const char* dotted)
{
	int a = 0;
	unsigned char b[4];
	std::sscanf(dotted, "%hhu.%hhu.%hhu.%hhu", &b[0], &b[1], &b[2], &b[3]);
	std::memcpy(&a, b, 4);
	int s = SYS_UdpOpen((uint32_t)a, 0, 65536);
	int port = SYS_UdpLocalPort(s);
	SYS_UdpClose(s);
	return port;
}

TEST(ShipsEndToEnd, CarrierApproachCatapultAndPlatformApproachByDatagram)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("command -v python3 > /dev/null 2>&1 && command -v import > /dev/null 2>&1") != 0)
		GTEST_SKIP() << "python3 and ImageMagick's import are needed";
	std::string dir = DS_make_installation("ships_e2e");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	int sim_port = free_port("0.0.0.0"), client_port = free_port("127.0.0.1");
	fs::path prefs = fs::path(dir) / "Resources" / "Preferences" / "Corvane 7 Volarin.prf";
	fs::create_directories(prefs.parent_path());
	write_prefs(prefs, dir.substr(0, dir.size() - 1), client_port);
	// The language chosen, so no first-run question waits for an answer.
	std::ofstream(fs::path(dir) / "Resources" / "Preferences" / "Corvane 7 Resolution.prf")
	    << "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000";
	std::ofstream(dir + "client.py") << client_py;

	pid_t pid = fork();
	if (pid == 0) {
		if (chdir(dir.c_str()) != 0) _exit(97);
		setenv("ALSOFT_DRIVERS", "null", 1);
		setenv("VOLARIN_TEST_UDP_PORT", std::to_string(sim_port).c_str(), 1);
		std::string exe = dir + "volarin";
		execl(exe.c_str(), exe.c_str(), (char*)nullptr);
		_exit(98);
	}
	std::string cmd = "python3 '" + dir + "client.py' " + std::to_string(sim_port) + " " +
	                  std::to_string(client_port) + " '" + dir + "' > '" + dir + "client.log' 2>&1";
	int client = std::system(cmd.c_str());
	int status = -1, code = -1;
	for (int waited = 0; waited < 60000; waited += 50) {
		if (waitpid(pid, &status, WNOHANG) == pid) {
			code = WIFEXITED(status) ? WEXITSTATUS(status) : 200;
			break;
		}
		usleep(50000);
	}
	if (code == -1) {
		kill(pid, SIGKILL);
		waitpid(pid, nullptr, 0);
	}
	std::string log = read_file(dir + "client.log");
	EXPECT_EQ(client, 0) << log;
	EXPECT_EQ(code, 0);
	for (const char* shot : {"carrier_approach_night", "catapult_before", "catapult_after", "oil_platform_approach_night"})
		EXPECT_TRUE(fs::exists(dir + shot + ".png")) << shot;
	std::string errors = read_file(dir + "Error.out");
	EXPECT_EQ(errors.find("MENU"), std::string::npos) << errors;  // no item was refused
	std::printf("%s", log.c_str());
	if (std::getenv("VL_KEEP_E2E"))
		std::printf("kept: %s\n", dir.c_str());
	else
		DS_remove_installation(dir);
}
