// Navigation database load and planet constants.
#include "world/INITNAV.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_files.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"
#include "world/PLANET_MAP.h"
#include "world/REGION.h"

void (*NAV_editor_load_tile)(float lat, float lon);

void set_planet_specs(int planet)
{
	env.planet = planet;
	if (planet == 0) {
		con.planet_mu = 3.986012e14f;
		con.planet_rad = 6378145.0f;
		con.planet_mu_air = 1.7894e-5f;
		con.planet_rho_water = 1000.0f;
		con.sl_T_cel = 15.0f;
		con.sl_P_pas = 101325.0f;
		con.sl_r_met = 1.225f;
		nav.baro_setting_HG = 29.92f;
	} else if (planet == 1) {
		con.planet_mu = 4.2845e13f;
		con.planet_rad = 3396200.0f;
		con.planet_mu_air = 1.7894e-5f;
		con.planet_rho_water = 1000.0f;
		con.sl_T_cel = -60.0f;
		con.sl_P_pas = 920.0f;
		con.sl_r_met = 0.01505f;
		nav.baro_setting_HG = 0.3676f;
	}
	// One degree of arc is 60 nautical miles on the Earth and scales with the radius elsewhere.
	con.planet_deg_mtrs =
	    (float)((double)con.planet_rad * ((double)con.nmtomtrs * 60.0) / 6378145.0);
}

// ------------------------------------------------------------------------- custom airports

// Lists the sub-folders of the custom scenery folder into g_file / g_path / g_file_type as the
// open dialog lists folders: names not beginning with '.', byte-wise order, at most 1000.
static int NAV_list_custom_folders()
{
	wrk_path = cus_path;
	std::vector<std::string> names;
	std::error_code ec;
	std::filesystem::directory_iterator it(SYS_ResolvePath(cus_path), ec), done;
	for (; !ec && it != done; it.increment(ec)) {
		std::string name = it->path().filename().string();
		if (name.empty() || name[0] == '.') continue;
		std::error_code ec2;
		if (!it->is_directory(ec2)) continue;
		names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	int n = (int)std::min<size_t>(names.size(), 1000);
	for (int d = 0; d < n; d++) {
		g_file[d] = names[d];
		g_path[d] = wrk_path + names[d] + ":";
		g_file_type[d] = 1;
	}
	// Nothing of an earlier, longer listing may stay behind the new count.
	for (int d = n; d < 1000; d++) {
		g_file[d].clear();
		g_path[d].clear();
		g_file_type[d] = 0;
	}
	return n;
}

// An airport id (at most five characters) as one number, for exact comparison.
static uint64_t NAV_id_key(const char* apt_id)
{
	uint64_t key = 0;
	for (int b = 0; b < 6 && apt_id[b]; b++) key |= (uint64_t)(unsigned char)apt_id[b] << (8 * b);
	return key;
}

void NAV_merge_custom_airports()
{
	int n = NAV_list_custom_folders();
	const char* sub = env.planet == 1 ? "Mars nav data:apt.dat" : "Earth nav data:apt.dat";
	// First index of every id among the airports before the file being merged: the same
	// answer as a search from the start of the list, without its quadratic cost. Built when
	// the first custom file is read, so a load without custom airports does not pay for it.
	std::unordered_map<uint64_t, int> first;
	bool merged = false;
	for (int d = n - 1; d >= 0; d--) {
		int c = (int)vec_apt.size();
		if (!IO_apt(2, g_path[d] + sub)) continue;
		if (!merged) {
			first.reserve(vec_apt.size() * 2);
			for (int a = 0; a < c; a++) first.emplace(NAV_id_key(vec_apt[a].apt_id), a);
			merged = true;
		}
		for (int j = c; j < (int)vec_apt.size(); j++) {
			auto hit = first.find(NAV_id_key(vec_apt[j].apt_id));
			if (hit == first.end()) continue;
			vec_apt[hit->second] = vec_apt[j];
			strcpy(vec_apt[j].apt_id, "XXXX");
		}
		for (int j = c; j < (int)vec_apt.size(); j++) first.emplace(NAV_id_key(vec_apt[j].apt_id), j);
	}
	// Airports marked above, and any a file itself names "XXXX", are dropped. Without a merge
	// the index tells whether any id begins so: the pass over every airport is then spared.
	bool removed = false;
	if (merged || apt_hash.count(APT_key("XXXX"))) {
		auto kept = std::remove_if(vec_apt.begin(), vec_apt.end(),
		                           [](const vec_apt_struct& a) { return strcmp(a.apt_id, "XXXX") == 0; });
		removed = kept != vec_apt.end();
		vec_apt.erase(kept, vec_apt.end());
	}
	// The readers' index already maps every id to its first airport; only a merge or a
	// removal moves airports.
	if (merged || removed) APT_rebuild_hash();
}

// ------------------------------------------------------------------------- GPS indices

// Negative raised to 0, else above the limit lowered to it (an empty list gives -1).
static void NAV_clamp(int* v, int hi)
{
	if (*v < 0)
		*v = 0;
	else if (*v > hi)
		*v = hi;
}

void NAV_clamp_gps_indices()
{
	NAV_clamp(&nav.gps_apt_index, (int)vec_apt.size() - 1);
	NAV_clamp(&nav.gps_vor_index, (int)vec_nav.size() - 1);
	NAV_clamp(&nav.gps_ndb_index, (int)vec_nav.size() - 1);
	NAV_clamp(&nav.gps_fix_index, (int)vec_fix.size() - 1);
	if (nav.gps_type == 1) NAV_clamp(&nav.gps_use_index, nav.gps_apt_index);
	if (nav.gps_type == 3) NAV_clamp(&nav.gps_use_index, nav.gps_vor_index);
	if (nav.gps_type == 2) NAV_clamp(&nav.gps_use_index, nav.gps_ndb_index);
	if (nav.gps_type == 11) NAV_clamp(&nav.gps_use_index, nav.gps_fix_index);
}

// ------------------------------------------------------------------------- the load

static int NAV_nav_call(int) { return IO_nav(0); }

// The three smaller files, the longest first, each read by the worker call that comes to it
// first; then that call helps with the rest of the airport file when it is offered.
static const int NAV_FILES = 3;
static std::atomic<int> nav_next_file;
// The file each worker call reads (NAV_FILES when it is on the airport file or done), for the
// time-out alert.
static std::atomic<int> nav_call_on[NAV_FILES];

static int NAV_files_call(int c)
{
	for (;;) {
		const int f = nav_next_file.fetch_add(1, std::memory_order_relaxed);
		if (f >= NAV_FILES) break;
		nav_call_on[c].store(f, std::memory_order_relaxed);
		if (f == 0) IO_fix(0);
		if (f == 1) IO_awy(0);
		if (f == 2) IO_nav(0);
	}
	nav_call_on[c].store(NAV_FILES, std::memory_order_relaxed);
	APT_read_offered_part();
	return 1;
}

// Waits for a worker call; a call that is not done within a minute ends the program, since
// the load must not go on with a half-read list.
static void NAV_wait(int call, const char* timeout_line, int line)
{
	if (!THREAD_IsDone(call, 60.0f)) {
		__MACIBM_alert(0, timeout_line, "", "", "", 17, "IO_ENV", line);
		return;
	}
	THREAD_DoneValue(call);
	THREAD_Cleanup(call);
}

// Waits for worker call c of the smaller files; one not done within a minute ends the program
// with the alert of the file it is reading.
static void NAV_wait_files(int call, int c)
{
	if (!THREAD_IsDone(call, 60.0f)) {
		const int on = nav_call_on[c].load(std::memory_order_relaxed);
		if (on == 0) __MACIBM_alert(0, "Timed out IO_fix thread after 60 seconds.", "", "", "", 17, "IO_ENV", 968);
		if (on == 1) __MACIBM_alert(0, "Timed out IO_awy thread after 60 seconds.", "", "", "", 17, "IO_ENV", 968);
		if (on >= 2) __MACIBM_alert(0, "Timed out IO_nav thread after 60 seconds.", "", "", "", 17, "IO_ENV", 976);
		return;
	}
	THREAD_DoneValue(call);
	THREAD_Cleanup(call);
}

// Lets a call that may still run end (within the load's minute) before an alert leaves the
// load; what it throws or returns is dropped. -1 is no call.
static void NAV_drain(int call)
{
	if (call < 0) return;
	try {
		if (!THREAD_IsDone(call, 60.0f)) return;
	} catch (...) {
	}
	THREAD_Cleanup(call);
}

void read_planet_nav()
{
	if (app_kind == APP_TERRAFORGE) {
		int nav_call = THREAD_RunAsync(NAV_nav_call, 0, 1);
		IO_apt(0, "");
		NAV_wait(nav_call, "Timed out IO_nav thread after 60 seconds.", 976);
		NAV_merge_custom_airports();
		if (NAV_editor_load_tile) NAV_editor_load_tile(env.lat_sou + 0.5f, env.lon_wes + 0.5f);
		return;
	}
	// The airport file is the largest by far: it is read here from the start, and the three
	// smaller files go to worker calls at once, one processor being left to this thread. With
	// processors to spare, the airport reader hands the rest of its file to a call of its own,
	// which a free worker begins at once; on fewer, the calls that read the smaller files take
	// it when they are done, so that no more readers run than there are processors and all end
	// about together. The rest is split where the airport reader stands when it is taken. No
	// two readers share a list.
	const int workers = THREAD_WorkerCount();
	const int calls = workers >= 4 ? NAV_FILES : std::max(1, std::min(NAV_FILES, workers - 1));
	int call[NAV_FILES] = {-1, -1, -1};
	nav_next_file.store(0, std::memory_order_relaxed);
	for (int c = 0; c < calls; c++) {
		nav_call_on[c].store(0, std::memory_order_relaxed);
		call[c] = THREAD_RunAsync(NAV_files_call, c, 1);
	}
	APT_offer_second_part(workers < 4);
	try {
		IO_apt(0, "");
		APT_offer_second_part(0);
		for (int c = 0; c < calls; c++) {
			NAV_wait_files(call[c], c);
			call[c] = -1;
		}
	} catch (...) {
		// An alert thrown here leaves no reader running behind it on a list.
		APT_offer_second_part(0);
		for (int c = 0; c < calls; c++) NAV_drain(call[c]);
		throw;
	}

	NAV_merge_custom_airports();
	if (REGION_render_setup) REGION_render_setup(3);
	get_basic_specs_with_apt_ID();
	load_region(1);
	PLANET_MAP_build_list();
	NAV_clamp_gps_indices();
}
