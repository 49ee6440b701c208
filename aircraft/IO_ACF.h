// Aircraft and weapon files: reading and writing an aircraft slot of veh, the values an aircraft
// file leaves implicit, the design checks, and the weapon files of an aircraft's weapon slots.
// Everything runs on the main thread, on the shared file streams and global records.
#pragma once
#include <string>

using std::string;

struct veh_struct;
struct wpn_struct;

#define ACF_VERSION 740  // aircraft file version read and written
#define WPN_VERSION 1    // weapon file version read and written

// Reads (IO_type 0) slot p from the file its path names, or writes (1) it there. A read needs
// the slot's path (inside the program folder) and name; it refuses a damaged file with a notice,
// then loads the airfoils, builds the cockpit object, runs ACF_autoset and ACF_check. Returns 1
// when the slot was filled or the file was written in full, else 0.
int IO_acf(int IO_type, int p, int is_batch);
// Turns slot p from big-endian words into the machine's order when its is_APL says so.
void rev_bytes_new(int p);
// 1 when the aircraft path lies inside the program folder app (both made canonical first).
int ACF_path_is_legal(const string& app, const string& path);
// Right after a read: ends every text of slot p and checks every count and code that indexes
// an array; 0 with the reason in why when one is out of range.
int ACF_validate(int p, string* why);

// First lines of the alerts that refuse a cut or malformed aircraft file.
#define ACF_ALERT_SHORT "This aircraft file is shorter than its version needs, so I will not load it:"
#define ACF_ALERT_LIMITS "This aircraft file holds a value outside its limits, so I will not load it:"
#define ACF_ALERT_VERSION "The following file is the wrong version for this version of Volarin:"
// Clears slot p and raises the notice that refuses the file at path: line1, then why.
void ACF_refuse_file(int p, const string& path, const string& line1, const string& why);

// The longest name the programs look for below an aircraft's folder: the panel picture,
// instrument images and spec files, airfoils and sounds (a sound's name holds the aircraft's).
// At least ACF_FOLDER_NAME_ROOM, which the instrument spec files' names keep within.
#define ACF_FOLDER_NAME_ROOM 80
size_t ACF_folder_name_room(const string& acf_name);
// The length of the longest path the programs name after the aircraft file at path: its own
// files beside it (paints, panel pictures, cockpit object: the path without its extension and
// an ending) and the files of its folder.
size_t ACF_longest_derived_path(const string& path);
#define ACF_ALERT_DERIVED "The files of this aircraft would have paths too long for me, so I will not load it:"
// 1 when the aircraft in slot p, written to path, would be read back by every program as it
// stands: its files' paths fit, every number is a number and every count and code lies within
// its array. Otherwise 0, with why (the field and its value) and change (what to do) for the
// notice. ACF_check_writable raises that notice itself (one, kind 16); the writer calls it
// before it opens the file, so that a refused save leaves the file on disk as it was.
int ACF_would_read_back(int p, const string& path, string* why, string* change);
int ACF_check_writable(int p, const string& path);
#define ACF_ALERT_UNSAVED "I did not save this aircraft, since it could not be opened again:"
// 1 when the last read found its file but refused it with a notice (damaged, wrong version,
// out of limits, a missing airfoil or, in the simulator, a failed design check); 0 when it
// read the file or found none.
int ACF_read_refused();

// Derives the values an aircraft file leaves implicit and gives unset settings their defaults.
void ACF_autoset(int p);
// Ends the texts that the aircraft's readers hold shorter than their fields (tail number,
// author, description, ICAO code), as ACF_autoset does after every read.
void ACF_cut_texts(veh_struct& v);
// The default autopilot tuning (the ott_ values), which the aircraft without custom tuning get.
void ACF_default_autopilot_tuning(veh_struct& v);

// Checks the design of slot p; raises the alert of the first problem (a notice, fatal only in
// a batch outside Volarin) and returns its number, or, all checks passed, returns 0 and, in
// Volarin for aircraft 0, picks the autopilot gyros. The simulator's reader refuses a design
// that fails.
int ACF_check(int p, int is_batch);
// The design checks without the alert: the number of the first failing check (0 when all
// pass) and its three lines.
int ACF_check_design(int p, string* c1, string* c2, string* c3);
// The alert kind of a failed design check in the running program: 17 fatal, 16 notice.
int ACF_check_alert_type(int is_batch);
// 1 when engine e of aircraft p is reciprocating (types 0, 1), resp. electric (type 3).
int en_is_recip(int p, int e);
int en_is_elec(int p, int e);

// Reads (IO_type 0) a weapon file into weapon slot en (0 to 24) of aircraft p, or writes (1) the
// slot to its file; with use_path 0 the file is found by get_wpn_path from name. Every call ends
// with the slot re-armed. Returns 1 when the file was read or written in full, else 0.
int IO_wpn(int IO_type, int p, int en, string name, string path, int use_path);
// 1 when a weapon's design can fly: finite design values, a mass, and for a free flyer its
// inertias; a weapon that fails stays on its aircraft.
int WPN_design_sound(const wpn_struct& w);
// The file a weapon name stands for: "weapons" beside the aircraft's file when it opens there,
// else the default weapons folder. A name that is not a bare file name gives an empty path.
void get_wpn_path(int p, string name, string* path);

// Services of other modules that these routines use; each program sets those it links. A hook
// left empty is skipped: no older versions, no cockpit object, no weapon body integrals, no
// geometry rebuild, no tape and drum specs.
// OLD_IO_acf: versions 600, 626, 700; 1 read, 0 none of them, -1 refused with its alert
extern int (*acf_old_reader)(char* path, int p);
extern int (*acf_build_cockpit)(string path);     // build_obs(0, 0, 0, 0, path, 106, 13)
extern void (*acf_panel_specs)();                 // init_tapes_specs: the panel's tapes and drums
extern void (*acf_body_integrals)(int p, int en, int is_wpn, float x, float y, float z,
                                  float* s_frn, float* s_sid, float* s_top, float* x_aero,
                                  float* y_aero, float* z_aero, float* swet_tot,
                                  float* Jxx_unitmass, float* Jyy_unitmass,
                                  float* Jzz_unitmass);  // get_MI_S_body
extern void (*acf_rebuild_geometry)();  // load_plane_geo(1, 0, 0, 0) for aircraft 0
