/*
 * Gives each test its own program folder and emptied navigation lists, and catches the alerts
 * raised meanwhile in two globals. SetUp installs the hook that fills them; TearDown removes the
 * hook and the folder. Write and Read put root_ before their path, so they need SetUp to have run.
 */
#include "world_fixture.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"

WorldAlert g_last_alert;
int g_alert_count;

static void world_alert_hook(int, const string lines[4], int type, const char* file, int)
{
	g_alert_count++;
	for (int k = 0; k < 4; k++) g_last_alert.lines[k] = lines[k];
	g_last_alert.type = type;
	g_last_alert.file = file ? file : "";
	// The alert is recorded before the throw, so a test can read a fatal one from the globals as
	// well.
	if (type == 17) throw WorldFatal{g_last_alert};
}

void WorldTest::SetUp()
{
	static int serial;
	root_ = (std::filesystem::temp_directory_path() /
	         ("vl_world_" + std::to_string(std::random_device{}()) + "_" + std::to_string(serial++)))
	            .string() + "/";
	std::filesystem::remove_all(root_);
	std::filesystem::create_directories(root_ + "Resources/Earth nav data");
	std::filesystem::create_directories(root_ + "Resources/Mars nav data");
	HL_set_paths(root_);
	CON_set_conversions();
	app_kind = APP_VOLARIN;
	env.planet = 0;
	g_alert_count = 0;
	g_last_alert = WorldAlert{};
	ALERT_SetTestHook(world_alert_hook);
	vec_apt.clear();
	apt_hash.clear();
	vec_nav.clear();
	nav_hash.clear();
	vec_fix.clear();
	vec_awy.clear();
}

void WorldTest::TearDown()
{
	ALERT_SetTestHook(nullptr);
	app_kind = APP_VOLARIN;
	std::error_code ec;
	// The error_code form keeps a failed delete from throwing out of TearDown.
	std::filesystem::remove_all(root_, ec);
}

void WorldTest::Write(const std::string& rel, const std::string& text)
{
	std::filesystem::path p(root_ + rel);
	std::filesystem::create_directories(p.parent_path());
	std::ofstream out(p, std::ios::binary);
	out << text;
}

std::string WorldTest::Read(const std::string& rel)
{
	std::ifstream in(root_ + rel, std::ios::binary);
	std::stringstream ss;
	ss << in.rdbuf();
	return ss.str();
}
