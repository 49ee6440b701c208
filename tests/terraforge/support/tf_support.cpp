// Support of Terraforge's tests.
#include "tf_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/con_struct.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "world/INITNAV.h"

// Alerts and the save question are routed into functions that log to these globals, while other
// helpers build the folders, tile state and file bytes a test starts from. The logs are shared by
// the whole process and keep growing until tf_record_alerts or tf_script_questions clears them, so
// a test calls those before the code it drives.
std::vector<tf_alert> tf_alerts;
std::vector<int> tf_answers;
std::vector<std::string> tf_questions;

static void record(int, const std::string lines[4], int type, const char*, int)
{
	tf_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type});
}

void tf_record_alerts()
{
	tf_alerts.clear();
	ALERT_SetTestHook(record);
}

int tf_alerts_with(const std::string& text)
{
	int n = 0;
	// Each alert counts at most once, and only its first line is searched; an empty text matches
	// every alert.
	for (const tf_alert& a : tf_alerts) n += a.lines[0].find(text) != std::string::npos;
	return n;
}

static int answer(std::string name, int with_cancel)
{
	tf_questions.push_back(name + (with_cancel ? " (cancel)" : ""));
	if (tf_answers.empty()) return 3;
	int a = tf_answers.front();
	tf_answers.erase(tf_answers.begin());
	return a;
}

void tf_script_questions(std::vector<int> answers)
{
	tf_answers = std::move(answers);
	tf_questions.clear();
	WRL_ask = answer;
}

fs::path tf_make_install(const std::string& tag)
{
	// current_test_info() is null outside a running test, so this must be called from within one.
	const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
	// The process id keeps runs of the same test by other builds on this machine apart.
	fs::path dir = fs::temp_directory_path() / ("vl_tf_" + tag + "_" + test + "_" + std::to_string(getpid()));
	fs::remove_all(dir);
	fs::create_directories(dir / "Resources" / "Preferences");
	fs::create_directories(dir / "Resources" / "Earth nav data");
	fs::create_directories(dir / "Resources" / "Mars nav data");
	fs::create_directories(dir / "Custom Scenery");
	HL_set_paths(dir.string() + "/");
	// Built from app_path, so it has to follow HL_set_paths.
	gen_path = app_path + "Resources:Preferences:Corvane 7 Terraforge.prf";
	return dir;
}

void tf_blank_tile(int planet, float lat_sou, float lon_wes)
{
	env.planet = planet;
	env.lat_sou = lat_sou;
	env.lon_wes = lon_wes;
	stl.custom_scene_path.clear();
	terraforge::refused_path.clear();
	WRL_flat_tile();
	vec_mod.clear();
	buc_struct& b = buc[0][0];
	for (auto* l : {&b.vec_roads, &b.vec_trail, &b.vec_rails, &b.vec_power, &b.vec_taxis, &b.vec_river}) l->clear();
	b.vec_ins.clear();
	for (auto& t : terraforge::texpath) t = "Untitled";
	env.lo_x = lon_wes, env.hi_x = lon_wes + 1, env.lo_z = lat_sou, env.hi_z = lat_sou + 1;
}

void tf_start_blank()
{
	CON_set_conversions();
	set_planet_specs(0);
	// Cleared before WRL_defaults, which would otherwise have its settings wiped.
	std::memset((void*)&terraforge::stg, 0, sizeof terraforge::stg);
	WRL_defaults();
	tf_blank_tile(0, 33, -119);
}

std::string tf_read_all(const fs::path& file)
{
	// A file that can't be opened yields an empty string.
	std::ifstream f(file, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

void tf_write_all(const fs::path& file, const std::string& bytes)
{
	fs::create_directories(file.parent_path());
	std::ofstream f(file, std::ios::binary | std::ios::trunc);
	f.write(bytes.data(), (std::streamsize)bytes.size());
}

int tf_le_int(const std::string& b, size_t at)
{
	uint32_t u = 0;
	// The unsigned char cast stops bytes from 0x80 up from sign-extending over the higher ones.
	// Bytes 2C 01 00 00 give 44 + 256 = 300, and four FF bytes give -1. The caller ensures at + 3
	// is inside b.
	for (int k = 0; k < 4; k++) u |= (uint32_t)(unsigned char)b[at + k] << (8 * k);
	return (int32_t)u;
}
