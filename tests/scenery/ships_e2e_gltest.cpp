// The vessels in the running simulator, end to end: started on its installation folder under
// Xvfb with the default trainer, an outside program chooses the carrier approach start at night
// through its menu item ("MENU" datagram), then the catapult start, whose brakes it releases
// through data input so that the aircraft leaves the bow and its height in the data output
// rises, then the oil platform approach at night. Screenshots of each (the catapult before and
// after) are kept with VL_KEEP_E2E for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

// Played after the shared client lines; its third argument is the folder of the screenshots.
static const char* client_py = R"PY(
shots = sys.argv[3]

def menu(item):
    send(b"MENU", str(item).encode() + b"\x00")

def shot(name):
    screenshot(shots + name + ".png")

# Reads rows (sending push, when given, with each) until the simulator has drawn count frames
# more: a stretch of the flight in simulated time, within a generous wall time.
def settle(count, push=None):
    want, end, r = frames() + count, time.time() + 120.0, {}
    while frames() < want:
        if time.time() > end:
            fail("the simulator drew fewer than %d frames in 120 s" % count)
        if push is not None:  # the yoke forward: the nose down on the approach, the vessel above the glareshield
            send(b"DATA", struct.pack(">i8f", 9, push, 0.0, 0.0, *([-999.0] * 5)))
        r = rows(next_data(30))
    row = r.get(18, [0.0] * 4)
    print("latitude %.4f, longitude %.4f, %.0f ft, %.0f ft above the surface" % tuple(row[:4]))

first_data()

menu(4801)  # the carrier approach
settle(60, -0.25)
shot("carrier_approach_night")

menu(4204)  # the catapult
settle(80)
height0 = rows(next_data(30)).get(18, [0, 0, -1])[2]
shot("catapult_before")
release = struct.pack(">i8f", 12, 1.0, 0.0, 0.0, 0.0, *([-999.0] * 4))
full = struct.pack(">i8f", 23, 1.0, *([-999.0] * 7))
# Rows until the aircraft has climbed away from the bow, within a generous wall time.
top, end = height0, time.time() + 120.0
while top < height0 + 20.0 and time.time() < end:
    send(b"DATA", release + full)
    r = rows(next_data(30))
    if 18 in r:
        top = max(top, r[18][2])
shot("catapult_after")
print("catapult: height %.1f ft on the deck, %.1f ft at the highest after the launch" % (height0, top))
if top < height0 + 20.0:
    fail("the aircraft did not climb away from the bow")

menu(4803)  # the oil platform approach
settle(60, -0.25)
shot("oil_platform_approach_night")
send(b"QUIT")
print("OK")
)PY";

// Beyond the shared preferences: the position and the brakes alone, the engine running from
// the start, the clock stopped near midnight at the default start's longitude, and clear air.
static void night_prefs()
{
	SIMRUN_engine_running_rows(12, 18);
	mnw.use_sys_time = 0;
	mnw.zulu_time = 8.0f * 3600.0f;  // about midnight at 117 degrees west
	atm.vis_rep = 30000.0f;          // clear air
	atm.cld_type[0] = atm.cld_type[1] = 0;
}

TEST(ShipsEndToEnd, CarrierApproachCatapultAndPlatformApproachByDatagram)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("command -v python3 > /dev/null 2>&1 && command -v import > /dev/null 2>&1") != 0)
		GTEST_SKIP() << "python3 and ImageMagick's import are needed";
	std::string dir = DS_make_installation("ships_e2e");
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", dir + "volarin");
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, night_prefs), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + client_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port) + " '" + dir + "'");
	int code = SIMRUN_wait(pid, 60000);
	std::string log = SIMRUN_read(dir + "client.log");
	EXPECT_EQ(client, 0) << log;
	EXPECT_EQ(code, 0);
	for (const char* shot : {"carrier_approach_night", "catapult_before", "catapult_after", "oil_platform_approach_night"})
		EXPECT_TRUE(fs::exists(dir + shot + ".png")) << shot;
	std::string errors = SIMRUN_read(dir + "Error.out");
	EXPECT_EQ(errors.find("MENU"), std::string::npos) << errors;  // no item was refused
	std::printf("%s", log.c_str());
	if (std::getenv("VL_KEEP_E2E"))
		std::printf("kept: %s\n", dir.c_str());
	else
		DS_remove_installation(dir);
}
