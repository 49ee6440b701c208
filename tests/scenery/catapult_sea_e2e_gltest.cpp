// A catapult launch that ends in the sea, end to end: the simulator started on a private
// installation with the trainer, an outside program chooses the catapult start ("MENU" 4204),
// releases the brakes with the throttle closed through data input, so that the aircraft rolls
// off the bow into the water, and then asks for the carrier approach and quits. The simulator
// must go on sending its data rows, take the menu item and end on "QUIT".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

static const char* sea_py = R"PY(
def menu(item):
    send(b"MENU", str(item).encode() + b"\x00")

# Reads rows until done(height above the surface in ft) holds, sending push (when given) with
# each; a generous wall time bounds the wait, for a machine loaded by other runs. Answers
# whether it held, the lowest height seen and the rows read.
def until(done, limit=120.0, push=None):
    lowest, seen, end = 1e9, 0, time.time() + limit
    while time.time() < end:
        if push is not None:
            send(b"DATA", push)
        r = rows(next_data(30))
        if 18 in r:
            seen += 1
            lowest = min(lowest, r[18][3])
            if done(r[18][3]):
                return True, lowest, seen
    return False, lowest, seen

first_data()
menu(4204)  # the catapult
drawn(40)   # two seconds of the flight on the catapult, before the release
release = struct.pack(">i8f", 12, 1.0, 0.0, 0.0, 0.0, *([-999.0] * 4))
idle = struct.pack(">i8f", 23, 0.0, *([-999.0] * 7))
down, low, seen = until(lambda h: h < 5.0, push=release + idle)
print("after the launch: lowest %.1f ft above the surface, %d rows" % (low, seen))
if not down:
    fail("the aircraft never came down to the water")
# The rows go on after the crash into the sea.
seen = 0
for k in range(10):
    next_data(30)
    seen += 1
print("in the water: %d rows" % seen)
menu(4801)  # the carrier approach
up, low, seen = until(lambda h: h >= 300.0)
print("carrier approach: %s 300 ft above the surface" % ("at least" if up else "never"))
if not up:
    fail("the carrier approach did not start")
send(b"QUIT")
print("OK")
)PY";

// A crash restarts the flight, as the simulator's own settings have it.
static void sea_prefs()
{
	SIMRUN_engine_running_rows(12, 18);
	stg.reset_on_crash = 1;
	atm.vis_rep = 30000.0f;
	atm.cld_type[0] = atm.cld_type[1] = 0;
}

TEST(ShipsEndToEnd, ALaunchIntoTheSeaLeavesTheSimulatorAnsweringItsMenuAndQuit)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("command -v python3 > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is needed";
	std::string dir = DS_make_installation("catapult_sea");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, sea_prefs), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + sea_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port));
	int code = SIMRUN_wait(pid, 60000);
	std::string log = SIMRUN_read(dir + "client.log");
	EXPECT_EQ(client, 0) << log;
	EXPECT_EQ(code, 0) << "the simulator did not end on QUIT";
	std::printf("%s", log.c_str());
	DS_remove_installation(dir);
}
