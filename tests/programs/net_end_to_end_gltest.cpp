// The simulator on its UDP link, end to end: an outside program (a Python client using only
// the standard library) reads the chosen data rows at the chosen rate, sets the throttle with a
// data row, adds a group with "DSEL", is not stopped by malformed datagrams or a stranger's
// "QUIT", and ends the simulator with its own "QUIT", which is relayed first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

// Played after the shared client lines.
static const char* client_py = R"PY(
stranger = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
stranger.bind(("127.0.0.2", 0))

first = first_data()
if first[4] != 20 or set(rows(first)) != {1, 23}:
    fail("first rows %r" % sorted(rows(first)))
# Ten rows a second, at most one a frame: a machine slower than ten frames a second sends one
# a frame. Counted against the wall time and the frames drawn meanwhile, from an empty queue
# (rows sent before the count would be counted without their frames).
me.setblocking(False)
try:
    while True:
        me.recv(4000)
except BlockingIOError:
    pass
start, n, f0 = time.time(), 0, frames()
while time.time() - start < 3.0:
    next_data(60)
    n += 1
took, drawn_then = time.time() - start, frames() - f0
due = min(10.0 * took, drawn_then)
if not (0.5 * due <= n <= 1.5 * 10.0 * took and n <= drawn_then + 2):
    fail("%d rows in %.1f s with %d frames drawn" % (n, took, drawn_then))

row = struct.pack(">i8f", 23, 0.7, *([-999.0] * 7))
seen = None
for attempt in range(50):
    send(b"DATA", row)
    r = rows(next_data(60))
    seen = r.get(23, [0])[0]
    if abs(seen - 0.7) < 0.001:
        break
else:
    fail("throttle read back %r" % seen)

send(b"DSEL", struct.pack(">i", 4))
for attempt in range(50):
    if 4 in rows(next_data(60)):
        break
else:
    fail("group 4 never appeared")

send(b"GSE")
send(b"GSET", b"\x00" * 2)
send(b"DSEL", struct.pack(">i", 250))
send(b"DSEL", struct.pack(">i", 0) * 200)
send(b"VEHN", struct.pack(">i", 44) + b"Aircraft:x.acf".ljust(152, b"\x00"))
send(b"SOUN", b"..:..:etc:passwd".ljust(500, b"\x00"))
send(b"QUIT", b"", stranger)
send(b"GSET", struct.pack(">if", 5, 9.0), stranger)
# A group asked for after the bad datagrams shows once the simulator has read them all (they
# reach its socket in the order sent); rows keep coming after it.
send(b"DSEL", struct.pack(">i", 5))
try:
    for attempt in range(200):
        if 5 in rows(next_data(90)):
            break
    else:
        fail("group 5, asked for after the bad datagrams, never appeared")
    next_data(90)
    next_data(90)
except socket.timeout:
    fail("the simulator stopped after bad datagrams")

send(b"QUIT")
me.settimeout(60)
while True:
    try:
        d, _ = me.recvfrom(4000)
    except socket.timeout:
        fail("QUIT was not relayed")
    if d[:4] == b"QUIT":
        break
print("OK")
)PY";

// The verdict comes from two sides: the client judges the rows and the relayed "QUIT" and reports
// through its exit status, while the refusals, which it cannot see, are looked for in the
// simulator's log after both have ended.
TEST(NetEndToEnd, AnOutsideProgramReadsRowsSetsControlsAndQuits)
{
	// Both skips stand before the folder is made, so a skipped run leaves nothing behind.
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	std::string dir = DS_make_installation("net_e2e");
	// The program is run from a copy because it finds its folder from its own path: its
	// preferences and "Error.out" then belong to this run alone. The plain joining of strings
	// relies on dir ending in a slash.
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	// The client's port has to be in the preferences before the start. With nullptr no further
	// settings are made, whereas the notice test passes a function here.
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, nullptr), 1);
	const fs::path prefs = dir + "Resources/Preferences/Corvane 7 Volarin.prf";
	pid_t pid = SIMRUN_start(dir, sim_port);
	// Taken before the client plays, to be compared after the end. This form of last_write_time
	// throws if the file does not exist.
	auto before = fs::last_write_time(prefs);
	// The shared prelude must come first, since the script uses its names (me, send, rows, fail).
	// The arguments are the simulator's port, then the client's own.
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + client_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port));
	int code = SIMRUN_wait(pid, 60000);
	EXPECT_EQ(client, 0) << SIMRUN_read(dir + "client.log");
	EXPECT_EQ(code, 0);
	EXPECT_NE(fs::last_write_time(prefs), before);  // preferences written at the end
	// Read only after the wait, so that lines written while quitting are included.
	std::string log = SIMRUN_read(dir + "Error.out");
	EXPECT_NE(log.find("Refused a QUIT datagram from 127.0.0.2"), std::string::npos) << log;
	EXPECT_NE(log.find("Warning! Bad UDP data!"), std::string::npos);
	// The client's own "GSET" carries 2 bytes, where the stranger's packs an int and a float, 8
	// bytes.
	EXPECT_NE(log.find("I could not apply the GSET message!"), std::string::npos);
	EXPECT_EQ(log.find("file: "), std::string::npos) << log;  // no fatal record
	// Failed EXPECTs do not stop the test, so the folder goes after a failure too. Setting
	// VL_KEEP_E2E to any value, even an empty one, keeps it.
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(dir);
}
