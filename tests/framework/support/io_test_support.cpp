/*
 * Gives tests a shared list of the alerts raised while the hook is set, and helpers that make
 * temporary folders and copy whole files byte for byte.
 */
#include "tests/framework/support/io_test_support.h"

#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

#include "framework/hl_alert.h"
#include "tests/support/temp_folders.h"

std::vector<TestAlert> g_test_alerts;

static void hook(int, const std::string lines[4], int type, const char* file, int line)
{
	TestAlert a{type, {lines[0], lines[1], lines[2], lines[3]}, file ? file : "", line};
	g_test_alerts.push_back(a);
	// Thrown after recording, so the list still holds it; control doesn't return to the code that
	// raised it.
	if (type == 17) throw a;
}

void IO_TestAlertsOn()
{
	g_test_alerts.clear();
	ALERT_SetTestHook(hook);
}

void IO_TestAlertsOff()
{
	// Leaves the recorded alerts readable; only switching on clears them.
	ALERT_SetTestHook(nullptr);
}

std::string IO_TempDir(const std::string& tag)
{
	namespace fs = std::filesystem;
	static int counter;
	fs::path p = vl_test::make_temp_folder("vl_io_" + tag + "_" + std::to_string(std::random_device{}()) + "_" +
	                                       std::to_string(counter++));
	return p.string() + "/";
}

void IO_WriteFile(const std::string& path, const std::string& bytes)
{
	std::ofstream f(path, std::ios::binary | std::ios::trunc);
	f.write(bytes.data(), (std::streamsize)bytes.size());
}

std::string IO_ReadFile(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}
