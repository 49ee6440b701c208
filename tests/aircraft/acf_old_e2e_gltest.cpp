// An older aircraft file in the running simulator: the trainer of a private installation is
// written beside itself as a version-626 file, the simulator is started on that installation
// and an outside program loads the older file with a "VEHN" datagram. The data output rows
// show the same weights and engine power as with the current file, and a screenshot of the
// cockpit view is taken after the load for a person to look at (kept with VL_KEEP_E2E).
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

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_net.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/support/old_acf_image.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

static const char* client_py = R"PY(
import socket, struct, subprocess, sys, time
sim_port, my_port, shot = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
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

# The weights (group 56: empty, total, maximum) and the first engine's power (group 30), the
# last values seen over a few seconds, at full throttle held by the parking brake: standing
# still, the engine settles at its static power however fast the frames run, where rolling
# away its power would depend on how far it had rolled when read.
def watch(seconds):
    full = struct.pack(">i8f", 23, 1.0, *([-999.0] * 7))
    brake = struct.pack(">i8f", 12, -999.0, 1.0, *([-999.0] * 6))
    end, last = time.time() + seconds, {}
    while time.time() < end:
        me.sendto(b"DATA" + bytes([20]) + full + brake, SIM)  # full throttle, parking brake
        last.update(rows(next_data(10)))
    if 56 not in last or 30 not in last:
        fail("rows seen: %r" % sorted(last))
    return last[56][:3], last[30][0]

try:
    next_data(90)
except socket.timeout:
    fail("no DATA datagram")
weights, power = watch(8.0)
print("current file: weights", weights, "power", power)
path = b"Aircraft:General Aviation:172SP:172SP_626.acf"
me.sendto(b"VEHN" + bytes([20]) + struct.pack(">i", 0) + path.ljust(152, b"\x00"), SIM)
time.sleep(4.0)
weights2, power2 = watch(8.0)
print("version 626: weights", weights2, "power", power2)
for a, b in zip(weights, weights2):
    if abs(a - b) > 0.5:
        fail("weights differ: %r %r" % (weights, weights2))
if power < 10.0 or abs(power - power2) > 0.03 * power:
    fail("power differs: %r %r" % (power, power2))
subprocess.call(["import", "-window", "root", "-crop", "1024x768+0+0", "+repage", shot])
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
// ten rows a second of the weights and the engine power, the engine running from the start.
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
	mnw.Binet[30] = mnw.Binet[56] = 1;
	stg.start_running = 1;  // the engine turns from the start, so its power shows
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

// The installation's trainer written as a version-626 file beside itself, with its paint.
static void write_older_trainer(const std::string& dir)
{
	std::string saved = app_path;
	HL_set_paths(dir);
	app_kind = APP_PREPDESK;  // the record alone: no airfoils, no cockpit object
	const std::string folder = dir + "Aircraft/General Aviation/172SP/";
	memset(&veh[1], 0, sizeof(veh_struct));
	snprintf(veh[1].path, 500, "%s172SP.acf", folder.c_str());
	snprintf(veh[1].name, 500, "172SP.acf");
	ASSERT_EQ(IO_acf(0, 1, 1), 1);
	app_kind = APP_VOLARIN;
	OLDIMG_from_record(1);
	acf_write_bytes(folder + "172SP_626.acf", OLDIMG_file(626, 0));
	for (const char* paint : {"_paint.bmp", "_paint2.bmp", "_paint_LIT.bmp", "_paint2_LIT.bmp"})
		fs::copy_file(folder + "172SP" + paint, folder + "172SP_626" + paint);
	HL_set_paths(saved);
}

TEST(OlderAircraftEndToEnd, AVersion626TrainerLoadsByDatagramWithTheSameWeightsAndPower)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("command -v python3 > /dev/null 2>&1 && command -v import > /dev/null 2>&1") != 0)
		GTEST_SKIP() << "python3 and ImageMagick's import are needed";
	std::string dir = DS_make_installation("old_acf_e2e");
	write_older_trainer(dir);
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
	std::string shot = dir + "cockpit_after_load.png";
	std::string cmd = "python3 '" + dir + "client.py' " + std::to_string(sim_port) + " " +
	                  std::to_string(client_port) + " '" + shot + "' > '" + dir + "client.log' 2>&1";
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
	EXPECT_TRUE(fs::exists(shot));
	std::string errors = read_file(dir + "Error.out");
	EXPECT_EQ(errors.find("VEHN"), std::string::npos) << errors;  // the datagram was not refused
	std::printf("%s", log.c_str());
	if (std::getenv("VL_KEEP_E2E"))
		std::printf("kept: %s\n", dir.c_str());
	else
		DS_remove_installation(dir);
}
