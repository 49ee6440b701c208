// The simulator with a serial flight console, end to end: a Python script (standard library
// only) plays the console on the master side of a pseudo-terminal that the installation's
// port settings name as COM1. It reads the initialisation frame, steps and swaps COM1 and
// sees its display windows change, moves the throttle lever and reads the throttle back in
// the data output rows, sends a burst of malformed bytes and finds the flight running, and
// ends the run with a "QUIT" datagram, after which the port is closed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/reference_picture.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

// Played after the shared client lines; its third argument is the terminal's master side, its
// fourth the path of the screenshot.
static const char* console_py = R"PY(
import os, select, shutil
master, shot = int(sys.argv[3]), sys.argv[4]
got = bytearray()

def fail(why):
    print("FAIL:", why, "bytes seen:", got[-80:].hex())
    sys.exit(1)

def read_console(seconds):
    end = time.time() + seconds
    while time.time() < end:
        r, _, _ = select.select([master], [], [], 0.05)
        if r:
            try:
                got.extend(os.read(master, 4096))
            except OSError:
                return

def wait_for(pattern, seconds, start=0):
    end = time.time() + seconds
    while time.time() < end:
        at = got.find(pattern, start)
        if at >= 0:
            return at
        read_console(0.1)
    return -1

def windows(addr, start):
    out, at = [], got.find(bytes([addr]), start)
    while 0 <= at and at + 4 <= len(got):
        out.append(bytes(got[at:at + 4]))
        at = got.find(bytes([addr]), at + 4)
    return out

# The first frame: 0x78 0xFA and the eight blanking addresses, 0xFF bytes left out.
init = wait_for(bytes([0x78, 0xFA] + list(range(0xB0, 0xB8))), 90)
if init < 0:
    fail("no initialisation frame")
# The radio windows of the frames after it, within a generous wall time.
end = time.time() + 120
while not (windows(0xD0, init + 10) and windows(0xC0, init + 10)) and time.time() < end:
    read_console(0.1)

def changes(addr, byte_pair, why):
    mark = len(got)
    before = windows(addr, init + 10)
    if not before:
        fail("no %02x window after the initialisation frame" % addr)
    os.write(master, bytes(byte_pair))
    end = time.time() + 120
    while time.time() < end:
        read_console(0.1)
        after = windows(addr, mark)
        if after and after[-1] != before[-1]:
            return
    fail("%s: %02x window unchanged" % (why, addr))

# COM1's standby steps up a whole number, then the swap button brings it to the active window.
changes(0xD0, [0xE0, 0x04], "standby step")
changes(0xC0, [0xF0, 0x01], "swap")

# The throttle lever (channel 0x85) fully forward, sent every frame as the console does.
try:
    next_data(30)
except socket.timeout:
    fail("no DATA datagram")
seen = None
for attempt in range(60):
    os.write(master, bytes([0x85, 0x00]))
    read_console(0.05)
    seen = rows(next_data(30)).get(23, [None])[0]
    if seen is not None and seen > 0.95:
        break
else:
    fail("throttle read back %r" % seen)

# The cockpit with the lever forward, once the panel has drawn it: the window's corner of the
# display, for the test to hold against its reviewed picture.
if shutil.which("import"):
    for k in range(10):
        os.write(master, bytes([0x85, 0x00]))
        next_data(30)
    screenshot(shot)

# Garbage: value-range bytes, control characters, 0xFF and a lone address at the end.
os.write(master, bytes(range(0x00, 0x80)) * 8 + b"\xff\x13\x11\x0d\x0a" * 100 + b"\x85")
read_console(1.0)
try:
    for k in range(5):
        next_data(30)
except socket.timeout:
    fail("the flight stopped after malformed bytes")

send(b"QUIT")
print("OK")
)PY";

// The console equipment: the yoke, quadrant type 1 calibrated over the byte range, the switch
// panel and the centre console on COM1.
static void console_prefs()
{
	net.ser_com = 0;
	mnw.eq_pfc_yoke = 1;
	mnw.eq_pfc_throt = 1;
	mnw.eq_pfc_switches = 1;
	mnw.eq_pfc_centercon = 1;
	for (int c = 0; c < 9; c++) mnw.PFC_thro_min[c] = 0.0f, mnw.PFC_thro_max[c] = 127.0f;
}

TEST(SerialConsoleEndToEnd, AConsoleOnAPseudoTerminalFliesShowsItsRadiosAndSurvivesGarbage)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import select' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	int master = -1, slave = -1;
	char slave_name[256] = {0};
	ASSERT_EQ(openpty(&master, &slave, slave_name, nullptr, nullptr), 0);
	std::string dir = DS_make_installation("serial_e2e");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	// The port settings name the terminal: a folder of the test's own in place of the link.
	fs::remove(dir + "Resources/settings");
	fs::create_directory(dir + "Resources/settings");
	std::ofstream(dir + "Resources/settings/serial ports.txt") << "COM1 " << slave_name << "\nCOM2\n";
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, console_prefs), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	int client = SIMRUN_client(dir, "console", std::string(SIMRUN_client_prelude) + console_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port) + " " +
	                               std::to_string(master) + " '" + dir + "cockpit.png'");
	int code = SIMRUN_wait(pid, 60000);
	close(master);
	close(slave);
	EXPECT_EQ(client, 0) << SIMRUN_read(dir + "console.log");
	EXPECT_EQ(code, 0);
	std::string log = SIMRUN_read(dir + "Error.out");
	size_t opened = log.find("init_hardware_out!"), closed = log.rfind("close_hardware_out!");
	EXPECT_NE(opened, std::string::npos) << log;
	EXPECT_NE(closed, std::string::npos) << "the port is closed at the end";
	if (opened != std::string::npos && closed != std::string::npos) EXPECT_LT(opened, closed);
	EXPECT_EQ(log.find("console's port can't be opened"), std::string::npos) << log;
	EXPECT_EQ(log.find("file: "), std::string::npos) << log;  // no fatal record
	// The cockpit with the throttle lever forward, held against its reviewed picture.
	rgb_picture shot;
	if (read_png(dir + "cockpit.png", &shot))
		REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/serial_console/cockpit_throttle_forward.png", shot);
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(dir);
}
