/*
 * Keeps one folder per process in a static string that the first request fills and the exit
 * handler reads, and turns fatal alerts into SIGABRT, on which the driver saves the input.
 */
#include "tests/fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"

namespace fs = std::filesystem;

static std::string folder;

static void remove_folder()
{
	// With an error code, a failed removal doesn't throw during exit, which would terminate the
	// process.
	std::error_code ec;
	if (!folder.empty()) fs::remove_all(folder, ec);
}

const std::string& FZ_program_folder()
{
	if (!folder.empty()) return folder;
	fs::path dir = fs::temp_directory_path() / ("vl_fuzz_" + std::to_string(getpid()));
	// Abort skips exit handlers, so a process with a reused id could find old files here.
	fs::remove_all(dir);
	for (const char* sub : {"Aircraft", "Airfoils", "Weapons", "Custom Scenery", "Resources/Preferences",
	                        "Resources/Earth nav data", "Resources/Mars nav data"})
		fs::create_directories(dir / sub);
	folder = dir.string() + "/";
	HL_set_paths(folder);
	// Registered after the string's construction, so it runs before the string's destruction.
	std::atexit(remove_folder);
	return folder;
}

void FZ_write(const std::string& native, const uint8_t* data, size_t size)
{
	fs::create_directories(fs::path(native).parent_path());
	std::ofstream f(native, std::ios::binary | std::ios::trunc);
	f.write((const char*)data, (std::streamsize)size);
}

static void on_alert(int, const std::string lines[4], int type, const char* source, int line)
{
	// Other types return, and the reader carries on.
	if (type != 17) return;
	std::fprintf(stderr, "fatal alert from %s:%d: %s | %s | %s | %s\n", source, line, lines[0].c_str(),
	             lines[1].c_str(), lines[2].c_str(), lines[3].c_str());
	std::abort();
}

void FZ_catch_alerts() { ALERT_SetTestHook(on_alert); }
