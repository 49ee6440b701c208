#include "tests/programs/support/sim_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "platform/sys_net.h"
#include "tests/support/tied_child.h"

static void put_i32(std::string* b, size_t off, int32_t v)
{
	for (int i = 0; i < 4; i++) (*b)[off + (size_t)i] = (char)((uint32_t)v >> (8 * i));
}

int SIMRUN_write_prefs(const std::string& dir, int client_port, void (*set_more)())
{
	std::filesystem::create_directories(dir + "Resources/Preferences");
	std::string file = dir + "Resources/Preferences/Corvane 7 Volarin.prf";
	std::string b = std::string("i") + std::string(4, 0);
	put_i32(&b, 1, PRF_VERSION);
	b.resize(PRF_GENERAL_SIZE, 0);
	const std::string path = dir + "Aircraft:General Aviation:172SP:172SP.acf";
	b.replace(5, 9, "172SP.acf");
	b.replace(505, path.size(), path);
	put_i32(&b, 1098, 640);
	put_i32(&b, 1102, 480);
	put_i32(&b, 6658, 1);
	std::ofstream(file, std::ios::binary) << b;
	if (PRF_sim_record(1, 6, file) != 1) return 0;
	net.use_ip[20] = 1;
	std::snprintf(net.their_ip_str[20], 16, "127.0.0.1");
	std::snprintf(net.their_port_str[20], 6, "%d", client_port);
	net.data_rate = 10.0f;
	mnw.track_net = 1;
	std::snprintf(msc.log_pilot, sizeof msc.log_pilot, "Volarin Pilot.txt");
	mnw.Binet[1] = mnw.Binet[23] = 1;
	// The record starts zero-filled: a field of view of 0 is held to 1 degree when flying, a
	// telephoto view whose top edge barely reaches the horizon. The simulator's own default.
	ren.FOV = 45.0f;
	// A frame period limit of 0 (zero-filled) makes every second a slow one, and the simulator
	// then thins the visibility by 4 % a second to win frames back: each picture would be the
	// hazier the more wall time the run took to reach it, as on a loaded machine. A second a
	// frame is the limit here, which no run falls behind.
	mnw.prd_max = 1.0f;
	// A mean time between failures of 0 hours (zero-filled) fails some part of the aircraft at
	// random every half minute or so of wall time, the more often the slower a loaded machine
	// runs the flight: an engine that quits, a propeller that comes off, or an engine that
	// separates would spoil any reading. The simulator's own default, 1000 hours.
	rel.real_MTBF_hours = 1000.0f;
	if (set_more) set_more();
	if (PRF_sim_record(1, 7, file) != 1) return 0;
	std::ofstream(dir + "Resources/Preferences/Corvane 7 Resolution.prf")
	    << "I\n760 version\n  1024   768    32     0     0     0    0.030000    0.030000";
	return 1;
}

void SIMRUN_engine_running_rows(int a, int b)
{
	for (int i = 0; i <= 112; i++) mnw.Binet[i] = 0;
	mnw.Binet[a] = mnw.Binet[b] = 1;
	mnw.track_net = 0;
	msc.log_pilot[0] = 0;
	mnw.movie_dx = 1024, mnw.movie_dy = 768;
	stg.start_running = 1;
}

const char* const SIMRUN_client_prelude = R"PY(
import os, socket, struct, subprocess, sys, time
sim_port, my_port = int(sys.argv[1]), int(sys.argv[2])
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

last = {}

def read_rows(n):
    seen = 0
    while seen < n:
        d, _ = me.recvfrom(4000)
        if d[:4] == b"DATA":
            seen += 1
            last.update(rows(d))

def first_data():
    try:
        return next_data(90)
    except socket.timeout:
        fail("no DATA datagram")

def send(label, payload=b"", sock=None):
    (sock or me).sendto(label + bytes([20]) + payload, SIM)

FRAMES = os.environ.get("VOLARIN_TEST_FRAME_FILE", "")

def frames():
    try:
        with open(FRAMES) as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 0

def drawn(more=3, limit=120):
    want, end = frames() + more, time.time() + limit
    while frames() < want:
        if time.time() > end:
            fail("no frame drawn within %d s of the input" % limit)
        time.sleep(0.02)

def xdo(*args):
    subprocess.call(["xdotool"] + [str(a) for a in args])
    drawn()

def screenshot(path):
    subprocess.call(["import", "-window", "root", "-crop", "1024x768+0+0", "+repage", path])
)PY";

// A shell command's exit status, as std::system gives it, with the shell (and the client it
// runs) tied to this process.
static int run_tied(const std::string& cmd)
{
	pid_t parent = getpid();
	pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		execl("/bin/sh", "sh", "-c", cmd.c_str(), (char*)nullptr);
		_exit(127);
	}
	int status = -1;
	if (pid < 0) return -1;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
	return status;
}

int SIMRUN_client(const std::string& dir, const std::string& name, const std::string& script, const std::string& args)
{
	std::ofstream(dir + name + ".py") << script;
	// The shell gives way to the client (exec), so that the tie holds for the client itself.
	std::string cmd = "export VOLARIN_TEST_FRAME_FILE='" + dir + "frames'; exec python3 '" + dir + name + ".py' " +
	                  args + " > '" + dir + name + ".log' 2>&1";
	return run_tied(cmd);
}

int SIMRUN_free_port(const char* dotted)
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

pid_t SIMRUN_start(const std::string& dir, int sim_port)
{
	std::remove((dir + "frames").c_str());  // an earlier start's count
	pid_t parent = getpid();
	pid_t pid = fork();
	if (pid == 0) {
		TIED_to_parent(parent);
		// The simulator gets no descriptor of the test beyond the standard three.
		for (int fd = 3; fd < 1024; fd++) close(fd);
		if (chdir(dir.c_str()) != 0) _exit(97);
		setenv("ALSOFT_DRIVERS", "null", 1);
		setenv("VOLARIN_TEST_UDP_PORT", std::to_string(sim_port).c_str(), 1);
		setenv("VOLARIN_TEST_FRAME_FILE", (dir + "frames").c_str(), 1);
		std::string exe = dir + "volarin";
		execl(exe.c_str(), exe.c_str(), (char*)nullptr);
		_exit(98);
	}
	return pid;
}

int SIMRUN_wait(pid_t pid, int ms)
{
	int status = -1;
	for (int waited = 0; waited < ms; waited += 50) {
		if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
		usleep(50000);
	}
	kill(pid, SIGKILL);
	waitpid(pid, nullptr, 0);
	return -1;
}

std::string SIMRUN_read(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}
