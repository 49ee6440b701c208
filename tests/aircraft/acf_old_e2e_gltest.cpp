// An older aircraft file in the running simulator: the trainer of a private installation is
// written beside itself as a version-626 file, the simulator is started on that installation
// and an outside program loads the older file with a "VEHN" datagram. The data output rows
// show the same weights and engine power as with the current file, and a screenshot of the
// cockpit view is taken after the load for a person to look at (kept with VL_KEEP_E2E).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/old_acf_image.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

// Played after the shared client lines; its third argument is the path of the screenshot.
static const char* client_py = R"PY(
shot = sys.argv[3]

# The weights (group 56: empty, total, maximum) and the first engine's power (group 30), the
# last values seen over a few seconds of the simulator's own time (group 1's first field), at
# full throttle held by the parking brake: standing still, the engine settles at its static
# power however fast the frames run, where rolling away its power would depend on how far it
# had rolled when read. The simulator's time, not the wall clock: a loaded machine runs slow
# frames, each advancing the flight by at most a short step, so a wall-clock wait could end
# before the engine of the newly loaded aircraft had settled.
def sim_seconds(seconds, each=None):
    seen, t_last, wall_end = 0.0, None, time.time() + 240.0
    while seen < seconds:
        if time.time() > wall_end:
            fail("the simulator's clock stood still: %.1f of %.1f s" % (seen, seconds))
        try:
            r = rows(next_data(10))
        except socket.timeout:
            continue  # a held frame; the wall-clock limit above still holds
        if 1 in r:
            t = r[1][0]
            if t_last is not None and t > t_last:
                seen += t - t_last
            t_last = t
        if each:
            each(r)

def watch(seconds):
    full = struct.pack(">i8f", 23, 1.0, *([-999.0] * 7))
    brake = struct.pack(">i8f", 12, -999.0, 1.0, *([-999.0] * 6))
    last = {}
    def take(r):
        send(b"DATA", full + brake)  # full throttle, parking brake
        last.update(r)
        # The failure words (group 106): a part failed at random makes the reading one of a
        # broken aircraft, which the messages below then name.
        if 106 in r:
            for k, word in enumerate(r[106]):
                if word:
                    failed_words[k] = int(word)
    sim_seconds(seconds, take)
    if 56 not in last or 30 not in last:
        fail("rows seen: %r" % sorted(last))
    return last[56][:3], last[30][0]

failed_words = {}
def broken():
    return " (failure words set: %r)" % failed_words if failed_words else ""

first_data()
weights, power = watch(8.0)
print("current file: weights", weights, "power", power)
path = b"Aircraft:General Aviation:172SP:172SP_626.acf"
send(b"VEHN", struct.pack(">i", 0) + path.ljust(152, b"\x00"))
# The load takes effect in a later frame and restarts the flight with the older file, its
# engine from the start's setting: wait for that restart in the rows (the engine's power falls
# far below what full throttle gave), however long a loaded machine takes to get there.
wall_end = time.time() + 180.0
while True:
    if time.time() > wall_end:
        fail("the older file never restarted the flight: no fall of the engine's power seen")
    try:
        r = rows(next_data(10))
    except socket.timeout:
        continue  # a frame held long on a loaded machine; the wall-clock limit above still holds
    if 30 in r and r[30][0] < 0.5 * power:
        break
weights2, power2 = watch(8.0)
print("version 626: weights", weights2, "power", power2)
for a, b in zip(weights, weights2):
    if abs(a - b) > 0.5:
        fail("weights differ: %r %r%s" % (weights, weights2, broken()))
if power < 10.0 or abs(power - power2) > 0.03 * power:
    fail("power differs: %r %r%s" % (power, power2, broken()))
print("failure words set: %r" % failed_words)
screenshot(shot)
send(b"QUIT")
print("OK")
)PY";

// Beyond the shared preferences: the weights and the engine power, the engine running from the
// start so that its power shows, the times (the simulator's clock the client waits by) and the
// failure words (a part failed at random is named when the readings differ).
static void older_trainer_prefs()
{
	SIMRUN_engine_running_rows(30, 56);
	mnw.Binet[1] = mnw.Binet[106] = 1;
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
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	ASSERT_EQ(SIMRUN_write_prefs(dir, client_port, older_trainer_prefs), 1);
	pid_t pid = SIMRUN_start(dir, sim_port);
	std::string shot = dir + "cockpit_after_load.png";
	int client = SIMRUN_client(dir, "client", std::string(SIMRUN_client_prelude) + client_py,
	                           std::to_string(sim_port) + " " + std::to_string(client_port) + " '" + shot + "'");
	int code = SIMRUN_wait(pid, 60000);
	std::string log = SIMRUN_read(dir + "client.log");
	EXPECT_EQ(client, 0) << log;
	EXPECT_EQ(code, 0);
	EXPECT_TRUE(fs::exists(shot));
	std::string errors = SIMRUN_read(dir + "Error.out");
	EXPECT_EQ(errors.find("VEHN"), std::string::npos) << errors;  // the datagram was not refused
	std::printf("%s", log.c_str());
	if (std::getenv("VL_KEEP_E2E"))
		std::printf("kept: %s\n", dir.c_str());
	else
		DS_remove_installation(dir);
}
