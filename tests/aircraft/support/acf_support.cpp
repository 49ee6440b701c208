/*
 * Builds the disk and memory state that aircraft file tests start from, and captures the alerts
 * raised meanwhile. A test first makes a program folder, then passes the returned string on as the
 * prefix for a design's path. Designs live in the global veh array, and the record writer copies a
 * slot from there straight to a file. Alerts collect in one global list through a hook that stays
 * installed until it is removed.
 */
#include "tests/aircraft/support/acf_support.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "aircraft/IO_ACF.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

std::string acf_make_program_folder()
{
	// The counter separates folders made within one process, the random number those of different
	// processes.
	static std::atomic<int> serial{0};
	std::random_device rd;
	std::filesystem::path dir = std::filesystem::temp_directory_path() /
	                            ("vl_acf_" + std::to_string(rd()) + "_" + std::to_string(serial++));
	std::filesystem::create_directories(dir / "Aircraft");
	std::filesystem::create_directories(dir / "Airfoils");
	std::filesystem::create_directories(dir / "Weapons");
	std::string folder = dir.string() + "/";
	HL_set_paths(folder);
	return folder;
}

void acf_sound_design(int p, const std::string& folder, const std::string& file)
{
	veh_struct& v = veh[p];
	memset(&v, 0, sizeof(v));
	std::string path = folder + "Aircraft/" + file;
	// Copying one byte less than the array holds leaves the zero from the memset as terminator,
	// however long the path.
	strncpy(v.path, path.c_str(), sizeof(v.path) - 1);
	strncpy(v.name, file.c_str(), sizeof(v.name) - 1);
	strcpy(v.tailnum, "N123AB");
	strcpy(v.author, "Test bench");
	v.Vne_kts = 180.0f;
	v.m_empty = 600.0f;
	v.m_max = 900.0f;
	v.h_eqlbm = 3.0f;
	v.part_eq[44] = 1;
	v.cockpit_M = -1;
	// Zero is itself an instrument kind, so after the memset the slots need -1 to count as empty.
	for (int s = 0; s < 300; s++) v.ins_type[s] = -1;
}

std::vector<unsigned char> acf_file_bytes(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)),
	                                  std::istreambuf_iterator<char>());
}

void acf_write_bytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
	std::ofstream f(path, std::ios::binary | std::ios::trunc);
	f.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

void acf_write_record(int p, const std::string& path)
{
	std::vector<unsigned char> b(5 + VEH_STORED_BYTES);
	b[0] = 'i';
	const int32_t version = ACF_VERSION;
	// The version starts at offset 1, which is not aligned for an int32_t, so it is copied
	// bytewise. The record follows at offset 5.
	memcpy(&b[1], &version, 4);
	memcpy(&b[5], &veh[p], VEH_STORED_BYTES);
	memset(&b[5 + offsetof(veh_struct, is_APL)], 0, 4);  // the machine's own byte order
	acf_write_bytes(path, b);
}

std::vector<acf_alert> acf_alerts;

static void record_alert(int, const string lines[4], int type, const char*, int)
{
	acf_alert a;
	a.type = type;
	for (int i = 0; i < 4; i++) a.lines[i] = lines[i];
	acf_alerts.push_back(a);
	// The alert is stored before the throw, so a test that catches acf_fatal still finds it last
	// in the list.
	if (type == 17) throw acf_fatal();
}

void acf_record_alerts()
{
	acf_alerts.clear();
	ALERT_SetTestHook(record_alert);
}

// The list itself is kept, so alerts can still be examined after the hook is gone.
void acf_stop_alerts() { ALERT_SetTestHook(nullptr); }
