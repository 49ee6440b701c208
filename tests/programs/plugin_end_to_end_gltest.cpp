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

#include "tests/programs/support/sim_run.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

static const char* client_py = R"PY(
import socket, sys, time
sim_port, my_port = int(sys.argv[1]), int(sys.argv[2])
me = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
me.bind(("127.0.0.1", my_port))
me.settimeout(90)
seen = 0
try:
    while seen < 20:
        d, _ = me.recvfrom(4000)
        if d[:4] == b"DATA":
            seen += 1
except socket.timeout:
    print("FAIL: %d data datagrams" % seen)
    sys.exit(1)
me.sendto(b"QUIT" + bytes([20]), ("127.0.0.1", sim_port))
print("OK")
)PY";

namespace {

struct SimRun {
	std::string dir, log, error_out, client_out;
	int client = -1, code = -1;
};

// One run of the simulator with the given file as its manager library (empty: none).
SimRun run_with_manager(const std::string& tag, const std::string& manager, const std::string& text)
{
	SimRun r;
	r.dir = DS_make_installation(tag.c_str());
	fs::copy_file(fs::path(VL_INSTALL_DIR) / "volarin", r.dir + "volarin");
	fs::remove(r.dir + "Resources/plugins");
	fs::create_directory(r.dir + "Resources/plugins");
	if (!manager.empty()) fs::copy_file(manager, r.dir + "Resources/plugins/VLHM.so");
	if (!text.empty()) std::ofstream(r.dir + "Resources/plugins/VLHM.so") << text;
	int sim_port = SIMRUN_free_port("0.0.0.0"), client_port = SIMRUN_free_port("127.0.0.1");
	if (!SIMRUN_write_prefs(r.dir, client_port, nullptr)) return r;
	std::ofstream(r.dir + "client.py") << client_py;
	setenv("VLHM_TEST_LOG", (r.dir + "manager.log").c_str(), 1);
	pid_t pid = SIMRUN_start(r.dir, sim_port);
	unsetenv("VLHM_TEST_LOG");
	std::string cmd = "python3 '" + r.dir + "client.py' " + std::to_string(sim_port) + " " +
	                  std::to_string(client_port) + " > '" + r.dir + "client.log' 2>&1";
	r.client = std::system(cmd.c_str());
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
	SimRun r = run_with_manager("plugin_example_e2e", VLHM_EXAMPLE, "");
	EXPECT_EQ(r.client, 0) << r.client_out << "\n" << r.error_out;
	EXPECT_EQ(r.code, 0);
	size_t started = r.error_out.find("Example plug-in: started");
	size_t ended = r.error_out.find("Example plug-in: ended");
	EXPECT_NE(started, std::string::npos) << r.error_out;
	EXPECT_NE(ended, std::string::npos) << r.error_out;
	if (started != std::string::npos && ended != std::string::npos) EXPECT_LT(started, ended);
	EXPECT_EQ(r.error_out.find("A plug-in's call was refused"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}

// The test manager calls the host back from phase 18: the answers agree with the simulator.
TEST(PluginEndToEnd, CallbacksFromADrawingPhaseAnswerAsTheSimulatorStands)
{
	if (!fs::exists(fs::path(VL_INSTALL_DIR) / "volarin")) GTEST_SKIP() << "volarin is not built";
	if (std::system("python3 -c 'import socket' > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
	setenv("VLHM_TEST_CALL_ALL", "1", 1);
	SimRun r = run_with_manager("plugin_calls_e2e", std::string(VLHM_TEST_DIR) + "/vlhm_full.so", "");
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
	EXPECT_NE(first("airport").rfind("-1", 0), 0u) << "a shipped airport is found: " << first("airport");
	EXPECT_EQ(first("plan"), "2048 -1 3000 12.5 -45.25") << "a plan entry round trip";
	EXPECT_EQ(first("versions"), "761 1 language 1");
	EXPECT_EQ(r.error_out.find("A plug-in's call was refused"), std::string::npos) << r.error_out;
	if (!std::getenv("VL_KEEP_E2E")) DS_remove_installation(r.dir);
}
