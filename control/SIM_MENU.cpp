// The simulator's menu-command handler: the order of its blocks, and the commands of the
// credits box, the aircraft, situation and replay files and Quit.
#include "control/SIM_MENU.h"

#include <cstdint>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "control/INITFLT.h"
#include "control/LOGBOOK.h"
#include "control/SIM_MAIN.h"
#include "flight/SNAP.h"
#include "devices/HL_NET.h"
#include "devices/HL_NET_TAKE.h"
#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"
#include "platform/sys_rand.h"
#include "render/camera.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "world/REGION.h"

SIM_menu_calls menu_calls = {
    static_cast<int (*)(int, int, std::string*, std::string*)>(dialog_opensave),
    static_cast<int (*)(int, int, char*, char*)>(dialog_opensave),
    handle_prefs,
    load_plane,
    init_flt_0,
    check_for_shift,
    NET_send,
    set_planet_specs,
    read_planet_nav,
    MACIBM_startwind,
    OGL_screenshot,
    MOV_toggle,
    SIM_quit,
    SYS_rand};

void SIM_handlemenu(int item)
{
	MENU_files(item);            // 0, 300, 302, 303, 305, 306, 308
	MENU_forward_special(item);  // before the start itself
	MENU_airport_start(item);
	MENU_navaid_start(item);
	MENU_start_commands(item);   // 608, special starts, 614
	MENU_planets(item);          // 616, 617
	MENU_windows(item);
	SIM_view_item(item);         // 1500 to 1539
	MENU_functions(item);
}

// ---------------------------------------------------------------- situations and replays

static void notice(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4)
{
	__MACIBM_alert(0, l1, l2, l3, l4, 16, "MENUS", __LINE__);
}

static void wrong_format_notice()
{
	notice("This movie or situation is the wrong file format for this version of Volarin!",
	       "The file format of Volarin changes from time to time as new features are added, and this movie or situation was probably created with an older format.",
	       "I cannot open this movie or situation.", "");
}

// A file whose values the reader refused (not a number, or outside a field's range): named,
// with the value, so that the user knows which file is damaged.
static void refused_notice(const std::string& file)
{
	notice("I cannot open the movie or situation \"" + file + "\":", PRF_refusal() + ".",
	       "Nothing of it was loaded; the flight goes on as it was.", "");
}

int MENU_path_stays_inside(const char* rel)
{
	if (rel[0] == '/' || rel[0] == '\\' || rel[0] == ':') return 0;
	// Every step between separators; ".." climbs out of the folder.
	const char* p = rel;
	while (*p) {
		const char* e = p;
		while (*e && !is_a_dir_char(*e)) e++;
		if (e - p == 2 && p[0] == '.' && p[1] == '.') return 0;
		p = *e ? e + 1 : e;
	}
	return 1;
}

// The records a situation or replay read replaces, kept so that a refused file changes
// nothing.
struct loaded_records {
	char name[500], path[500];
	stg_struct stg;
	mnw_struct mnw;
	msc_struct msc;
	atm_struct atm;
	con_struct con;
	env_struct env;
	nav_struct nav;
	rel_struct rel;
	ren_struct ren;
	inet_struct net;
	snap_struct snap[PATH_SNAPS];
};
static loaded_records* kept_records()
{
	static loaded_records* k = new loaded_records;
	return k;
}

static void keep_loaded_records()
{
	loaded_records& k = *kept_records();
	memcpy(k.name, veh[0].name, 500);
	memcpy(k.path, veh[0].path, 500);
	k.stg = stg;
	k.mnw = mnw;
	k.msc = msc;
	k.atm = atm;
	k.con = con;
	k.env = env;
	k.nav = nav;
	k.rel = rel;
	k.ren = ren;
	k.net = net;
	memcpy(k.snap, pat.snap, sizeof k.snap);
}

static void restore_loaded_records()
{
	const loaded_records& k = *kept_records();
	memcpy(veh[0].name, k.name, 500);
	memcpy(veh[0].path, k.path, 500);
	stg = k.stg;
	mnw = k.mnw;
	msc = k.msc;
	atm = k.atm;
	con = k.con;
	env = k.env;
	nav = k.nav;
	rel = k.rel;
	ren = k.ren;
	net = k.net;
	memcpy(pat.snap, k.snap, sizeof k.snap);
}

// The filled snapshot with the smallest total time; slot 0 when none is filled.
static int earliest_snapshot()
{
	float lowest_time = 9.9e9f;
	int lowest_n = 0;
	for (int n = 0; n < PATH_SNAPS; n++)
		if (pat.snap[n].chr_dat[0] != 0 && pat.snap[n].lcl_tot_time[1] < lowest_time) {
			lowest_time = pat.snap[n].lcl_tot_time[1];
			lowest_n = n;
		}
	return lowest_n;
}

// The snapshot a loaded file starts the flight from. A situation carries one snapshot, read
// into slot 0 of a ring emptied beforehand, so that no older slot of the recording in progress
// can take its place; a situation without one keeps the recording and the aircraft where they
// are (null). A replay starts from its earliest snapshot.
static const snap_struct* start_snapshot(int item)
{
	if (item != 303) return &pat.snap[earliest_snapshot()];
	if (pat.snap[0].chr_dat[0] != 0) return &pat.snap[0];
	memcpy(pat.snap, kept_records()->snap, sizeof pat.snap);
	return nullptr;
}

// 1 when every snapshot the file brought can be flown from: a position off the earth would
// end the program when the flight moves there, so such a file is refused whole.
static int snapshots_usable()
{
	for (const snap_struct& s : pat.snap)
		if (!snap_usable(s)) return 0;
	return 1;
}

// A snapshot does not carry the parking brake, so the brake of the flight before the load (a
// runway start sets it) would stay on the loaded one. The loaded flight's own state decides it,
// as a start does: set for an aircraft standing on the ground, off in the air or rolling.
static void brake_of_loaded_flight()
{
	flt_struct& f = flt[0];
	int standing = f.onground_any && f.V_msc < 1.0f;
	f.parkbrake = standing ? 1.0f : 0.0f;
	f.l_brake_add = f.r_brake_add = 0.0f;
}

// The replay last loaded from a file, as the recorder held it then, and the settings its file
// came with: while the recorder still holds just that replay and plays it, saving it writes the
// file's own settings back (playing it has left the cockpit as its last snapshot set it).
struct loaded_replay {
	int cntr_record = 0;
	uint64_t stamps = 0;  // the snapshots' time stamps, hashed by stamps_of_replay
	std::string record;   // empty: none kept
};
static loaded_replay replay_loaded;

// The time stamps of every snapshot the recorder holds, hashed: another recording, or one
// written on, has others, where playing a replay changes none.
static uint64_t stamps_of_replay()
{
	uint64_t h = 1469598103934665603ull;
	for (const snap_struct& s : pat.snap) {
		uint32_t bits;
		memcpy(&bits, &s.lcl_tot_time[1], sizeof bits);
		h = (h ^ bits) * 1099511628211ull;
	}
	return h;
}

static void keep_loaded_replay()
{
	replay_loaded = {pat.cntr_record, stamps_of_replay(), PRF_loaded_replay_record()};
}

// The settings the next replay write takes from the loaded file: those of the replay loaded
// while the recorder holds and plays just it, else none (a session flown on records its own).
static const std::string& kept_replay_settings()
{
	static const std::string none;
	const loaded_replay& r = replay_loaded;
	if (r.record.empty() || mnw.replay_mode == 0 || pat.cntr_record != r.cntr_record || stamps_of_replay() != r.stamps)
		return none;
	return r.record;
}

// The surface the aircraft stood over, an object's top or a deck, belongs to the place it left;
// kept, the loaded flight's ground would be looked up on it (a field's runway a few hundred
// feet above the sea the situation flies over). The loaded place's is found afresh, as a
// start finds it.
static void forget_surface_of_place_left()
{
	env.obj_y_top = -9999.0f;
	env.over_obs = env.over_carr = env.over_frig = 0;
}

// Reads the situation (item 303) or replay (306) file at path and starts the flight from it:
// the aircraft the file names, its snapshot restored, the region around the restored place and
// the aircraft above the ground there. A file that does not read, or whose aircraft or places
// cannot be flown, changes nothing: the user is told; a peer's request (by_peer, from the
// address sender) is logged instead, as nobody may be at this screen to click a notice away,
// and is not sent on. 1 when the file was loaded.
static int load_sitmov_file(int item, int prf_type, const std::string& file, const std::string& path,
                            int by_peer, int sender)
{
	keep_loaded_records();
	if (item == 303)
		for (snap_struct& s : pat.snap) memset(&s, 0, sizeof s);
	if (!menu_calls.prefs(prf_type, 6, path)) {
		restore_loaded_records();
		if (by_peer) {
			if (PRF_refusal().empty()) NET_log_refused("LSIT", sender, "the situation file does not read");
		} else if (!PRF_refusal().empty()) {
			refused_notice(file);
		} else {
			wrong_format_notice();
		}
		return 0;
	}
	// The file holds the aircraft below the program folder; one that climbs out of it, or
	// whose full path would not fit the path field, is refused whole, as a file of another
	// format.
	char stl_path[500];
	memcpy(stl_path, veh[0].path, sizeof stl_path);
	stl_path[sizeof stl_path - 1] = 0;
	if (!MENU_path_stays_inside(stl_path) || app_path.size() + strlen(stl_path) >= sizeof stl_path ||
	    !snapshots_usable()) {
		restore_loaded_records();
		if (by_peer)
			NET_log_refused("LSIT", sender, "the situation's aircraft or place cannot be flown");
		else
			wrong_format_notice();
		return 0;
	}
	if (!by_peer && net.use_ip[17]) menu_calls.net_send("LSIT", (void*)file.data(), (int)file.size(), 17);
	C_to_C((app_path + stl_path).c_str(), veh[0].path);
	menu_calls.load_plane(0);

	const snap_struct* from = start_snapshot(item);
	if (from) {
		snap_recall(*from, *from, 0.5f);
		brake_of_loaded_flight();
		forget_surface_of_place_left();
	}
	menu_calls.check_for_shift(flt[0].dob_lat, flt[0].dob_lon);
	float vx, vy, vz;
	float gnd_y = find_local_y((float)flt[0].dob_x, (float)flt[0].dob_z, &vx, &vy, &vz, &flt[0].i,
	                           &flt[0].j, 1);
	float raised = gnd_y + veh[0].h_eqlbm;
	if ((float)flt[0].dob_y < raised) flt[0].dob_y = raised;
	logbook_entry_of_loaded_flight();  // the file's aircraft and place are another flight

	APPLICATION_handlemenu(1500);
	// The replay begins here and not with the view's next pass: the frame between would fly
	// the aircraft on and let the recorder write into the loaded replay, which then stops
	// short of its end and is saved back damaged.
	if (item == 306) {
		CAM_start_replay();
		keep_loaded_replay();
	}
	return 1;
}

static void load_sitmov(int item, int prf_type, std::string* file, std::string* path)
{
	if (!menu_calls.open_save(998, item == 303 ? 6 : 7, file, path)) return;
	load_sitmov_file(item, prf_type, *file, *path, 0, 0);
}

int MENU_load_peer_situation(const std::string& path, int sender)
{
	return load_sitmov_file(303, 2, path, path, 1, sender);
}

static void save_sitmov(int item, int prf_type, std::string* file, std::string* path)
{
	if (!menu_calls.open_save(999, item == 302 ? 6 : 7, file, path)) return;
	char stl_path[500];
	C_to_C(veh[0].path, stl_path);
	// Stored relative to the program folder; a path elsewhere is stored as it stands (the
	// load refuses it).
	size_t n = app_path.size();
	if (n > 0 && n < 500 && strncmp(veh[0].path, app_path.c_str(), n) == 0) {
		memmove(veh[0].path, veh[0].path + n, 500 - n);
		memset(veh[0].path + 500 - n, 0, n);
	}
	if (item == 305) PRF_keep_replay_record(kept_replay_settings());
	menu_calls.prefs(prf_type, 7, *path);
	PRF_keep_replay_record("");
	C_to_C(stl_path, veh[0].path);
}

static void open_aircraft()
{
	char flying[sizeof veh[0].path];
	memcpy(flying, veh[0].path, sizeof flying);
	if (!menu_calls.open_save_buf(998, 4, veh[0].name, veh[0].path)) return;
	menu_calls.load_plane(0);
	// A file refused with its notice gives back the aircraft that was flying: its flight goes
	// on where it was, not from a new start.
	if (ACF_read_refused() && memcmp(flying, veh[0].path, sizeof flying) == 0) return;
	menu_calls.init_flt_0(608, stg.start_ramp == 0 ? 601 : 600);
}

void MENU_files(int item)
{
	if (item == 0) __MACIBM_alert(0, "", "", "", "", 15, "MENUS", __LINE__);
	if (item == 300) open_aircraft();
	if (item == 302 || item == 303 || item == 305 || item == 306) {
		int situation = item == 302 || item == 303;
		int prf_type = situation ? 2 : 3;
		std::string file = situation ? "Untitled.sit" : "Untitled.smo";
		std::string path = file;
		if (item == 303 || item == 306) load_sitmov(item, prf_type, &file, &path);
		if (item == 302 || item == 305) save_sitmov(item, prf_type, &file, &path);
	}
	if (item == 308) menu_calls.quit();
}
