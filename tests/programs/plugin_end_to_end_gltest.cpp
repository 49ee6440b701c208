// The simulator with a plug-in manager in its plug-ins folder, end to end: the scripted test
// manager logs every call it gets to a file, a Python client (standard library only) waits for
// the flight's data rows and ends the run with "QUIT". A damaged manager library is named in
// "Error.out" and the simulator flies on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"
#include "tests/support/reference_picture.h"

namespace fs = std::filesystem;

// The clients below follow the shared client prelude, which run_with_manager puts before each.

// It prints the last position row (group 18: latitude, longitude, elevation in feet) it saw.
static const char* client_py = R"PY(
seen = 0
pos = None
try:
    while seen < 20:
        d, _ = me.recvfrom(4000)
        if d[:4] == b"DATA":
            seen += 1
            for k in range((len(d) - 5) // 36):
                g = struct.unpack(">i8f", d[5 + 36 * k: 41 + 36 * k])
                if g[0] == 18:
                    pos = g[1:4]
except socket.timeout:
    print("FAIL: %d data datagrams" % seen)
    sys.exit(1)
send(b"QUIT")
if pos:
    print("position %.7f %.7f %.2f" % pos)
print("OK")
)PY";

// Plays keys on the simulator's window while reading the throttle from the data rows: F2 ten
// times (the simulator's throttle up), then F1 twenty times (throttle down, which the manager
// takes), then a picture of the window. Prints the throttle once it stands after each run.
static const char* keys_py = R"PY(
shot = sys.argv[3]

def throttle():
    while True:
        r = rows(next_data(90))
        if 23 in r:
            return r[23][0]

def drain():
    # Rows queued while the keys were played are old: counted after a key, they would let the
    # picture be taken before the simulator has seen the key.
    me.setblocking(False)
    try:
        while True:
            me.recv(4000)
    except BlockingIOError:
        pass
    me.settimeout(90)

def keys(name, times):
    for k in range(times):
        xdo("key", "--delay", "60", name)
    # The lever follows the keys' setting at its own rate: read until it stands.
    last, still = throttle(), 0
    for k in range(200):
        now = throttle()
        still = still + 1 if abs(now - last) < 1e-4 else 0
        last = now
        if still >= 10:
            break
    return last

try:
    for k in range(20):
        throttle()
    xdo("mousemove", "512", "400")
    start = throttle()
    up = keys("F2", 10)
    down = keys("F1", 20)
    print("throttle %.3f %.3f %.3f" % (start, up, down))
    xdo("key", "q")  # the forward view without the panel
    drain()
    for k in range(10):
        throttle()
    screenshot(shot)
except socket.timeout:
    fail("no data rows")
send(b"QUIT")
)PY";

// For the example plug-in, in the forward view without the panel: a picture of the aircraft it
// draws ahead; then F8 (its key) shows its overlay, a second picture; then one of the chase view.
static const char* example_py = R"PY(
shot = sys.argv[3]

def picture(name):
    screenshot(shot.replace(".png", name + ".png"))

try:
    read_rows(20)
    xdo("mousemove", "512", "400", "key", "q")
    read_rows(20)
    picture("")
    xdo("key", "F8")
    read_rows(10)
    picture("_overlay")
    xdo("key", "h")
    read_rows(10)
    picture("_chase")
except socket.timeout:
    fail("no data rows")
send(b"QUIT")
print("OK")
)PY";

// Chooses Special > Screenshot with the mouse: the title in the menu bar, then its item.
static const char* menu_py = R"PY(
try:
    read_rows(20)
    for x, y in ((418, 8), (435, 47)):
        xdo("mousemove", str(x), str(y))
        read_rows(4)
        xdo("click", "1")
        read_rows(6)
except socket.timeout:
    fail("no data rows")
send(b"QUIT")
print("OK")
)PY";

// The example's menu items chosen with the mouse, read back in the data rows: "GPS to the
// nearest airport" (group 92: GPS kind, index, distance in nm), then, with the throttle
// pushed up, "Restart the flight" (group 23: throttle; group 18: latitude, longitude).
// Prints what it read.
static const char* example_menu_py = R"PY(
import math

def choose(item_y):
    for x, y in ((517, 8), (530, item_y)):
        xdo("mousemove", str(x), str(y))
        read_rows(4)
        xdo("click", "1")
        read_rows(6)

def metres_from(p):
    q = last[18]
    return math.hypot((q[0] - p[0]) * 111120.0, (q[1] - p[1]) * 111120.0 * math.cos(math.radians(p[0])))

try:
    read_rows(20)
    start = last[18][:2]
    gps = last[92][:3]
    choose(47)
    print("gps %d %d %.3f then %d %d %.3f" % (gps + last[92][:3]))
    xdo("mousemove", "512", "400")
    for k in range(12):
        xdo("key", "F2")
    read_rows(30)
    lever = last[23][0]
    choose(60)
    read_rows(10)
    print("restart throttle %.3f then %.3f at %.1f m" % (lever, last[23][0], metres_from(start)))
except (socket.timeout, KeyError) as e:
    fail("%r" % e)
send(b"QUIT")
print("OK")
)PY";

// Reads data rows until the manager has logged its read-back of every reference.
static const char* poison_py = R"PY(
log = sys.argv[3].replace("shot.png", "manager.log")
try:
    for k in range(400):
        read_rows(10)
        with open(log) as f:
            if "cb finite" in f.read():
                break
except socket.timeout:
    fail("no data rows")
send(b"QUIT")
print("OK")
)PY";

namespace {

struct SimRun {
	std::string dir, log, error_out, client_out;
	int client = -1, code = -1;
};

// One run of the simulator with the given file as its manager library (empty: none).
// With script given, that client plays the run in place of the plain one; it is called with the
// simulator's port, its own and the path of a picture to take.
SimRun run_with_manager(const std::string& tag, const std::string& manager, const std::string& text,
                        const char* script = nullptr, void (*set_more)() = nullptr)
{
	SimRun r;
	r.dir = DS_make_installation(tag.c_str());
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", r.dir + "volarin");
	fs::remove(r.dir + "Resources/plugins");
	fs::create_directory(r.dir + "Resources/plugins");
	if (!manager.empty()) fs::copy_file(manager, r.dir + "Resources/plugins/VLHM.so");
	if (!text.empty()) std::ofstream(r.dir + "Resources/plugins/VLHM.so") << text;
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	if (!SIMRUN_write_prefs(r.dir, client_port, set_more)) return r;
	setenv("VLHM_TEST_LOG", (r.dir + "manager.log").c_str(), 1);
	pid_t pid = SIMRUN_start(r.dir, sim_port);
	unsetenv("VLHM_TEST_LOG");
	// Every client waits at most 90 s for a datagram.
	r.client = SIMRUN_client(r.dir, "client",
	                         std::string(SIMRUN_client_prelude) + "me.settimeout(90)\n" + (script ? script : client_py),
	                         std::to_string(sim_port) + " " + std::to_string(client_port) + " '" + r.dir + "shot.png'");
	r.code = SIMRUN_wait(pid, 60000);
	r.log = SIMRUN_read(r.dir + "manager.log");
	r.error_out = SIMRUN_read(r.dir + "Error.out");
	r.client_out = SIMRUN_read(r.dir + "client.log");
	return r;
}

std::vector<std::string> lines_of(const std::string& s)
{
	std::vector<std::string> out;
	std::istringstream in(s);
	for (std::string l; std::getline(in, l);) out.push_back(l.substr(0, l.find(" @")));
	return out;
}

int index_of(const std::vector<std::string>& lines, const std::string& prefix)
{
	for (size_t i = 0; i < lines.size(); i++)
		if (lines[i].rfind(prefix, 0) == 0) return (int)i;
	return -1;
}

}  // namespace

TEST(PluginEndToEnd, TheManagerIsStartedAskedEveryFrameAndShutDownAfterQuit)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	SimRun r = run_with_manager("plugin_e2e", std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "");
	EXPECT_EQ(r.client, 0) << r.client_out;
	EXPECT_EQ(r.code, 0);
	std::vector<std::string> l = lines_of(r.log);
	ASSERT_FALSE(l.empty()) << r.error_out;
	EXPECT_EQ(l.front(), "init 2 416 refs 1598") << "started with the table after every registration";
	EXPECT_EQ(l.back(), "shutdown ") << "the last call";
	for (const char* call : {"draw 1 ", "draw 2 ", "draw 3 ", "draw 12 ", "draw 18 ", "camera ",
	                         "planes ", "event 3 ", "event 6 ", "name 0 "})
		EXPECT_GE(index_of(l, call), 0) << call;
	// The start events: name and path before event 3 of the slot, 1 (if raised) before 4.
	EXPECT_LT(index_of(l, "name 0 "), index_of(l, "event 3 "));
	EXPECT_EQ(r.error_out.find("Plug-in library"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

TEST(PluginEndToEnd, ADamagedManagerIsNamedAndTheSimulatorFliesOn)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	SimRun r = run_with_manager("plugin_bad_e2e", "", "not a library, only text\n");
	EXPECT_EQ(r.client, 0) << r.client_out << "\n" << r.error_out;
	EXPECT_EQ(r.code, 0);
	EXPECT_NE(r.error_out.find("Resources/plugins/VLHM.so could not be loaded"), std::string::npos)
	    << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

TEST(PluginEndToEnd, TheExamplePlugInStartsDrawsAndEnds)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	// With the tools at hand the forward view shows the aircraft the example draws ahead, held
	// against its reviewed picture; F8 then shows the overlay, and the chase view follows (both
	// kept with VL_KEEP_E2E, to be looked at).
	bool tools = std::system("command -v xdotool > /dev/null && command -v import > /dev/null") == 0;
	// Clear air: the preferences' weather would otherwise hold the view to 100 m of haze.
	SimRun r = run_with_manager("plugin_example_e2e", VLHM_EXAMPLE, "", tools ? example_py : nullptr,
	                            [] { atm.vis_rep = 16000.0f; });
	rgb_picture shot;
	if (tools) {
		// The middle of the view, where the aircraft stands on the runway 50 m ahead.
		ASSERT_TRUE(read_png(r.dir + "shot.png", &shot)) << r.client_out;
		ASSERT_EQ(shot.w, 1024);
		rgb_picture ahead;
		ahead.w = 320, ahead.h = 100;
		for (int y = 310; y < 410; y++)
			ahead.rgb.insert(ahead.rgb.end(), shot.at(352, y), shot.at(352, y) + 3 * 320);
		REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/programs/example_aircraft_ahead.png",
		                   ahead);
	}
	EXPECT_EQ(r.client, 0) << r.client_out << "\n" << r.error_out;
	EXPECT_EQ(r.code, 0);
	size_t started = r.error_out.find("Example plug-in: started");
	size_t ended = r.error_out.find("Example plug-in: ended");
	EXPECT_NE(started, std::string::npos) << r.error_out;
	EXPECT_NE(ended, std::string::npos) << r.error_out;
	if (started != std::string::npos && ended != std::string::npos) {
		EXPECT_LT(started, ended);
	}
	EXPECT_EQ(r.error_out.find("A plug-in's call was refused"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

// The test manager calls the host back from phase 18: the answers agree with the simulator.
TEST(PluginEndToEnd, CallbacksFromADrawingPhaseAnswerAsTheSimulatorStands)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	setenv("VLHM_TEST_CALL_ALL", "1", 1);
	SimRun r = run_with_manager("plugin_calls_e2e", std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "", nullptr,
	                            [] { mnw.Binet[18] = 1; });
	unsetenv("VLHM_TEST_CALL_ALL");
	EXPECT_EQ(r.code, 0);
	std::vector<std::string> cb;
	for (const std::string& l : lines_of(r.log))
		if (l.rfind("cb ", 0) == 0) cb.push_back(l);
	ASSERT_GE(cb.size(), 14u) << r.log.substr(0, 2000);
	auto first = [&](const std::string& key, int nth = 0) -> std::string {
		for (const std::string& l : cb)
			if (l.rfind("cb " + key + " ", 0) == 0 && nth-- == 0) return l.substr(key.size() + 4);
		return "";
	};
	EXPECT_EQ(first("screen"), "1024 768") << "the window's size";
	EXPECT_LT(std::stof(first("time", 0)), std::stof(first("time", 1))) << "time rises";
	std::istringstream cam(first("camera"));
	double lat = 0, lon = 0, ele = 0;
	cam >> lat >> lon >> ele;
	EXPECT_TRUE(std::fabs(lat) <= 90 && std::fabs(lon) <= 180 && ele > -500 && ele < 10000)
	    << first("camera");
	// The camera sits in the cockpit, parked: within metres of the position the data rows give.
	size_t at = r.client_out.find("position ");
	ASSERT_NE(at, std::string::npos) << r.client_out;
	double row_lat = 0, row_lon = 0, row_ft = 0;
	std::istringstream(r.client_out.substr(at + 9)) >> row_lat >> row_lon >> row_ft;
	EXPECT_NEAR(lat, row_lat, 2e-4) << r.client_out;
	EXPECT_NEAR(lon, row_lon, 2e-4) << r.client_out;
	EXPECT_NEAR(ele, row_ft * 0.3048, 10.0) << r.client_out;
	EXPECT_NE(first("airport").rfind("-1", 0), 0u) << "a shipped airport is found: " << first("airport");
	EXPECT_EQ(first("plan"), "2048 -1 3000 12.5 -45.25") << "a plan entry round trip";
	EXPECT_EQ(first("versions"), "761 1 language 1");
	EXPECT_EQ(r.error_out.find("A plug-in's call was refused"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

// The manager takes F1 going down (the simulator's throttle down) and answers 0 to the terrain's
// phase: F2 still moves the throttle, F1 never reaches the key map, and the forward view
// without the panel shows no terrain (its picture is kept in the run's folder with
// VL_KEEP_E2E, to be looked at).
TEST(PluginEndToEnd, AKeyThePlugInTakesNeverReachesTheSimulatorAndNoTerrainIsDrawnWithoutPhaseTwo)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	if (std::system("command -v xdotool > /dev/null && command -v import > /dev/null") != 0)
		GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
	setenv("VLHM_TEST_ANSWERS", "key 256 112=0,draw 2=0", 1);
	SimRun r = run_with_manager("plugin_keys_e2e", std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "", keys_py,
	                            [] { atm.vis_rep = 16000.0f; });
	unsetenv("VLHM_TEST_ANSWERS");
	EXPECT_EQ(r.client, 0) << r.client_out;
	EXPECT_EQ(r.code, 0);
	float start = -1, up = -1, down = -1;
	size_t at = r.client_out.find("throttle ");
	ASSERT_NE(at, std::string::npos) << r.client_out;
	std::istringstream(r.client_out.substr(at + 9)) >> start >> up >> down;
	EXPECT_GT(up, start + 0.2f) << "F2 reaches the simulator: " << r.client_out;
	EXPECT_NEAR(down, up, 0.01f) << "F1 is taken by the plug-in: " << r.client_out;
	std::vector<std::string> l = lines_of(r.log);
	EXPECT_GE(index_of(l, "key 256 112 "), 0) << "the manager saw F1";
	EXPECT_GE(index_of(l, "key 256 113 "), 0) << "the manager saw F2";
	EXPECT_GE(index_of(l, "draw 2 "), 0);
	EXPECT_TRUE(fs::exists(r.dir + "shot.png"));
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

// A menu item the manager takes is not carried out: the screenshot item, chosen with the mouse,
// reaches the manager and writes no picture; left to the simulator, the same clicks write
// "screenshot_0.bmp".
TEST(PluginEndToEnd, AMenuItemThePlugInTakesIsNotCarriedOut)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is needed";
	for (int taken : {1, 0}) {
		setenv("VLHM_TEST_ANSWERS", taken ? "menu 1805=0" : "", 1);
		SimRun r = run_with_manager(taken ? "plugin_menu_e2e" : "plugin_menu_free_e2e",
		                            std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "", menu_py);
		unsetenv("VLHM_TEST_ANSWERS");
		EXPECT_EQ(r.client, 0) << r.client_out;
		EXPECT_EQ(r.code, 0);
		EXPECT_GE(index_of(lines_of(r.log), "menu 1805 "), 0) << "the manager was asked";
		EXPECT_EQ(fs::exists(r.dir + "screenshot_0.bmp"), !taken) << (taken ? "taken" : "not taken");
		if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
	}
}

// The example's GPS item makes the nearest airport the GPS destination; its restart item puts
// the aircraft back where the flight started.
TEST(PluginEndToEnd, TheExamplesGpsAndRestartItemsAct)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is needed";
	SimRun r = run_with_manager("plugin_example_menu_e2e", VLHM_EXAMPLE, "", example_menu_py,
	                            [] { mnw.Binet[18] = mnw.Binet[92] = 1; });
	EXPECT_EQ(r.client, 0) << r.client_out << r.error_out;
	EXPECT_EQ(r.code, 0);
	int kind0 = -1, index0 = -1, kind1 = -1, index1 = -1;
	float dist0 = -1, dist1 = -1, lever = -1, lever_after = -1, from_start = -1;
	size_t g = r.client_out.find("gps "), p = r.client_out.find("restart throttle ");
	ASSERT_TRUE(g != std::string::npos && p != std::string::npos) << r.client_out;
	std::string then;
	std::istringstream(r.client_out.substr(g + 4)) >> kind0 >> index0 >> dist0 >> then >> kind1 >> index1 >> dist1;
	std::istringstream(r.client_out.substr(p + 17)) >> lever >> then >> lever_after >> then >> from_start;
	// At the start the GPS has no destination (kind 0, no distance) or one that is not near.
	EXPECT_TRUE(kind0 == 0 || dist0 > 3.0f) << "no destination near at the start: " << r.client_out;
	EXPECT_LT(dist1, 3.0f) << "the destination is the nearest airport: " << r.client_out;
	EXPECT_TRUE(kind1 != kind0 || index1 != index0) << "the destination changed: " << r.client_out;
	EXPECT_GT(lever, 0.3f) << "the keys pushed the throttle up: " << r.client_out;
	EXPECT_LT(lever_after, 0.01f) << "the restart set the flight up again: " << r.client_out;
	EXPECT_LT(from_start, 5.0f) << "at its starting place: " << r.client_out;
	EXPECT_EQ(r.error_out.find("A plug-in's call was refused"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

// The test manager writes NaN, both infinities, 1e30 and -1e30 to every writable float and
// double reference, one value a frame; 300 frames later every such value it reads back is a
// finite number, the simulator flew on and quit when asked, and the refusals are logged.
TEST(PluginEndToEnd, WritesNoNumberHoldsAreRefusedAndTheFlightStaysFinite)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	setenv("VLHM_TEST_POISON", "1", 1);
	SimRun r = run_with_manager("plugin_poison_e2e", std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "", poison_py);
	unsetenv("VLHM_TEST_POISON");
	EXPECT_EQ(r.client, 0) << r.client_out << "\n" << r.error_out.substr(0, 2000);
	EXPECT_EQ(r.code, 0) << r.error_out.substr(0, 2000);
	std::string finite;
	for (const std::string& l : lines_of(r.log))
		if (l.rfind("cb finite ", 0) == 0) finite = l;
	ASSERT_FALSE(finite.empty()) << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
	int values = 0, bad = -1;
	std::string word;
	std::istringstream(finite.substr(10)) >> values >> word >> bad;
	EXPECT_GT(values, 1000) << finite;
	EXPECT_EQ(bad, 0) << finite;
	EXPECT_NE(r.error_out.find("sim/flightmodel/position/local_vx was refused"), std::string::npos)
	    << r.error_out.substr(0, 2000);
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}
