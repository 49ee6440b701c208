// A notice waiting for a click while an outside program drives the simulator over UDP. The
// slow-frame notice is made certain by asking for a frame rate no machine gives: after about
// ten seconds of flight it opens and the flight stands still, so the data rows stop. Nobody is
// at the screen; the program's menu command must take the notice away and then run, and its
// "QUIT" must end the simulator. The notice, unseen, goes to the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

static const char* client_py = R"PY(
def menu(item):
    send(b"MENU", str(item).encode() + b"\x00")

# Rows until they stop for 3 s (the notice is open): the seconds they ran.
first_data()
start = time.time()
while True:
    try:
        next_data(3)
    except socket.timeout:
        break
    if time.time() - start > 60:
        fail("the rows never stopped: no slow-frame notice")
print("the rows stopped after %.0f s" % (time.time() - start))

# The carrier approach, asked for while the notice waits: the notice goes, the start runs.
menu(4801)
try:
    next_data(10)
except socket.timeout:
    fail("no rows within 10 s of MENU 4801 while the notice waited")
# Rows until the aircraft stands on the approach, in the air, within a generous wall time.
high = 0.0
end = time.time() + 120
while high < 300.0 and time.time() < end:
    r = rows(next_data(30))
    if 18 in r:
        high = max(high, r[18][3])
print("carrier approach: %.0f ft above the surface" % high)
if high < 300.0:
    fail("MENU 4801 did not start the carrier approach")
send(b"QUIT")
print("OK")
)PY";

static void slow_frame_prefs()
{
	SIMRUN_engine_running_rows(0, 18);
	stg.warn_frame = 1;        // the installation's own setting
	mnw.prd_max = 0.001f;      // 1000 frames a second asked for: every second is a slow one
	stg.reset_on_crash = 1;
	atm.vis_rep = 30000.0f;
	atm.cld_type[0] = atm.cld_type[1] = 0;
}

TEST(NetEndToEnd, ANoticeWaitingForAClickGivesWayToThePeersMenuAndQuit)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	std::string dir = DS_make_installation("net_notice");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, slow_frame_prefs), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + client_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port));
	int code = SIMRUN_wait(pid, 60000);
	std::string said = SIMRUN_read(dir + "client.log");
	EXPECT_EQ(client, 0) << said;
	EXPECT_EQ(code, 0) << "the simulator did not end on QUIT\n" << said;
	std::string log = SIMRUN_read(dir + "Error.out");
	EXPECT_NE(log.find("Your frame rate has been too low for some time."), std::string::npos)
	    << "the notice nobody saw is not in the log:\n" << log;
	std::printf("%s", said.c_str());
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(dir);
}
