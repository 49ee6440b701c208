// The simulator on its UDP link, end to end: an outside program (a Python client using only
// the standard library) reads the chosen data rows at the chosen rate, sets the throttle with a
// data row, adds a group with "DSEL", is not stopped by malformed datagrams or a stranger's
// "QUIT", and ends the simulator with its own "QUIT", which is relayed first.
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

namespace fs = std::filesystem;

static const char* client_py = R"PY(
import socket, struct, sys, time
sim_port, my_port = int(sys.argv[1]), int(sys.argv[2])
me = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
me.bind(("127.0.0.1", my_port))
stranger = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
stranger.bind(("127.0.0.2", 0))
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

try:
    first = next_data(90)
except socket.timeout:
    fail("no DATA datagram")
if first[4] != 20 or set(rows(first)) != {1, 23}:
    fail("first rows %r" % sorted(rows(first)))
start, n = time.time(), 0
while time.time() - start < 3.0:
    next_data(5)
    n += 1
rate = n / 3.0
if not 5.0 <= rate <= 15.0:
    fail("rate %.1f" % rate)

def send(sock, label, index, payload=b""):
    sock.sendto(label + bytes([index]) + payload, SIM)

row = struct.pack(">i8f", 23, 0.7, *([-999.0] * 7))
seen = None
for attempt in range(50):
    send(me, b"DATA", 20, row)
    r = rows(next_data(5))
    seen = r.get(23, [0])[0]
    if abs(seen - 0.7) < 0.001:
        break
else:
    fail("throttle read back %r" % seen)

send(me, b"DSEL", 20, struct.pack(">i", 4))
for attempt in range(50):
    if 4 in rows(next_data(5)):
        break
else:
    fail("group 4 never appeared")

send(me, b"GSE", 20)
send(me, b"GSET", 20, b"\x00" * 2)
send(me, b"DSEL", 20, struct.pack(">i", 250))
send(me, b"DSEL", 20, struct.pack(">i", 0) * 200)
send(me, b"VEHN", 20, struct.pack(">i", 44) + b"Aircraft:x.acf".ljust(152, b"\x00"))
send(me, b"SOUN", 20, b"..:..:etc:passwd".ljust(500, b"\x00"))
send(stranger, b"QUIT", 20)
send(stranger, b"GSET", 20, struct.pack(">if", 5, 9.0))
time.sleep(1.0)
try:
    next_data(5)
    next_data(5)
except socket.timeout:
    fail("the simulator stopped after bad datagrams")

send(me, b"QUIT", 20)
me.settimeout(10)
while True:
    try:
        d, _ = me.recvfrom(4000)
    except socket.timeout:
        fail("QUIT was not relayed")
    if d[:4] == b"QUIT":
        break
print("OK")
)PY";

static fs::path make_install()
{
	fs::path src = VL_INSTALL_DIR;
	fs::path dst = fs::temp_directory_path() / ("vl_net_e2e_" + std::to_string(getpid()));
	fs::remove_all(dst);
	fs::create_directories(dst / "Resources" / "Preferences");
	for (const auto& e : fs::directory_iterator(src)) {
		std::string n = e.path().filename().string();
		if (n == "Resources" || e.is_regular_file()) continue;
		if (n == "Aircraft" || n == "Output") fs::copy(e.path(), dst / n, fs::copy_options::recursive);
		else fs::create_directory_symlink(e.path(), dst / n);
	}
	for (const auto& e : fs::directory_iterator(src / "Resources")) {
		std::string n = e.path().filename().string();
		if (n != "Preferences") fs::create_directory_symlink(e.path(), dst / "Resources" / n);
	}
	for (const auto& e : fs::directory_iterator(src / "Resources" / "Preferences"))
		if (e.path().filename().string().find("EULA") != std::string::npos)
			fs::copy_file(e.path(), dst / "Resources" / "Preferences" / e.path().filename());
	fs::copy_file(src / "volarin", dst / "volarin");
	return dst;
}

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

// General preferences: the installed trainer, one aircraft, peer slot 20 on the client's
// port, ten rows a second of groups 1 and 23.
static void write_prefs(const fs::path& file, const fs::path& dir, int client_port)
{
	std::string b = std::string("i") + std::string(4, 0);
	put_i32(&b, 1, PRF_VERSION);
	b.resize(PRF_GENERAL_SIZE, 0);
	const std::string path = dir.string() + "/Aircraft:General Aviation:172SP:172SP.acf";
	b.replace(5, 9, "172SP.acf");
	b.replace(505, path.size(), path);
	put_i32(&b, 1098, 640);
	put_i32(&b, 1102, 480);
	put_i32(&b, 6658, 1);
	std::ofstream(file, std::ios::binary) << b;
	ASSERT_EQ(PRF_sim_record(1, 6, file.string()), 1);
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], 16, "127.0.0.1");
	std::snprintf(net.their_port_str[20], 6, "%d", client_port);
	net.data_rate = 10.0f;
	mnw.track_net = 1;
	std::snprintf(msc.log_pilot, sizeof msc.log_pilot, "Volarin Pilot.txt");  // the network log lines go to "Error.out"
	mnw.Binet[1] = mnw.Binet[23] = 1;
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

TEST(NetEndToEnd, AnOutsideProgramReadsRowsSetsControlsAndQuits)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	fs::path dir = make_install();
	int sim_port = free_port("0.0.0.0"), client_port = free_port("127.0.0.1");
	fs::path prefs = dir / "Resources" / "Preferences" / "Corvane 7 Volarin.prf";
	write_prefs(prefs, dir, client_port);
	// The language chosen, so no first-run question waits for an answer.
	std::ofstream(dir / "Resources" / "Preferences" / "Corvane 7 Resolution.prf")
	    << "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000";
	std::ofstream(dir / "client.py") << client_py;

	pid_t pid = fork();
	if (pid == 0) {
		if (chdir(dir.c_str()) != 0) _exit(97);
		setenv("ALSOFT_DRIVERS", "null", 1);
		setenv("VOLARIN_TEST_UDP_PORT", std::to_string(sim_port).c_str(), 1);
		std::string exe = (dir / "volarin").string();
		execl(exe.c_str(), exe.c_str(), (char*)nullptr);
		_exit(98);
	}
	auto before = fs::last_write_time(prefs);
	std::string cmd = "python3 '" + (dir / "client.py").string() + "' " + std::to_string(sim_port) + " " +
	                  std::to_string(client_port) + " > '" + (dir / "client.log").string() + "' 2>&1";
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
	EXPECT_EQ(client, 0) << read_file(dir / "client.log");
	EXPECT_EQ(code, 0);
	EXPECT_NE(fs::last_write_time(prefs), before);  // preferences written at the end
	std::string log = read_file(dir / "Error.out");
	EXPECT_NE(log.find("Refused a QUIT datagram from 127.0.0.2"), std::string::npos) << log;
	EXPECT_NE(log.find("Warning! Bad UDP data!"), std::string::npos);
	EXPECT_NE(log.find("I could not apply the GSET message!"), std::string::npos);
	EXPECT_EQ(log.find("file: "), std::string::npos) << log;  // no fatal record
	if (!std::getenv("VL_KEEP_E2E")) fs::remove_all(dir);
}
