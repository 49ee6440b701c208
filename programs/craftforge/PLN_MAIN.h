// Craftforge, the aircraft editor: one aircraft (slot 0 of veh and flt) and one weapon (weapon
// slot 24) edited through the parameter windows, the body editor and the aircraft view; the
// settings record and its preferences file; aircraft and weapon files with the question before
// unsaved work is lost; the batch re-save of the aircraft folder. The shell calls the hooks
// APPLICATION_update, APPLICATION_handlemenu, APPLICATION_handlekey and handle_prefs defined
// here. Main thread only.
#pragma once
#include <cstddef>
#include <string>

using std::string;

namespace craftforge {

// Craftforge's settings record, stored whole (16,900 bytes) in its general preferences file.
struct stg_struct {
	char weapn_name[500];  // file name of the weapon in the weapon builder (empty: none)
	char weapn_path[500];  // its path
	int acf_mod;           // the aircraft has unsaved changes
	int wpn_mod;           // the weapon has unsaved changes
	int move_cons;         // the drawings move the controls to and fro
	int blue_sky;          // kept only
	int draw_wire;         // the drawings as wireframe
	int lite_tex;          // the drawings at light factor 0.3
	int rotate_code;       // menu code of the last view spin (1227 or 1228)
	float rotate;          // degrees turned so far by the view spin
	float rotate_max;      // degrees at which the spin stops
	float fuse_osx;        // body-editor view offset x
	float fuse_osy;        // body-editor view offset y
	float fuse_zoom;       // body-editor zoom, 1 to 100
	int show_panel;        // panel editor display switches
	int show_editor;
	float interface_x;     // panel editor tool box place
	float interface_y;
	int body_edit_view;    // body editor tab: 0 stations, 1 top and side, 2 front and back
	int has_t_pln_fuse_top;  // texture 496 holds a top-view tracing picture
	int has_t_pln_fuse_lft;  // texture 497 holds a side-view tracing picture
	int has_t_pln_totl_any;  // texture 498 holds an aircraft-view backdrop
	char body_locked[73][12][18];  // node locks by part, station, point
	int limsW_tab, engnW_tab, wingW_tab, addiW_tab, pylnW_tab, bodyW_tab, naceW_tab, fairW_tab,
	    gearW_tab, foilW_tab, astbW_tab, wdefW_tab, wbldW_tab;
};
extern stg_struct stg;

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the record is stored with 4-byte fields");
static_assert(sizeof(stg_struct) == 16900, "the stored settings record is 16,900 bytes");
static_assert(offsetof(stg_struct, weapn_path) == 500);
static_assert(offsetof(stg_struct, acf_mod) == 1000);
static_assert(offsetof(stg_struct, wpn_mod) == 1004);
static_assert(offsetof(stg_struct, move_cons) == 1008);
static_assert(offsetof(stg_struct, blue_sky) == 1012);
static_assert(offsetof(stg_struct, draw_wire) == 1016);
static_assert(offsetof(stg_struct, lite_tex) == 1020);
static_assert(offsetof(stg_struct, rotate_code) == 1024);
static_assert(offsetof(stg_struct, rotate) == 1028);
static_assert(offsetof(stg_struct, rotate_max) == 1032);
static_assert(offsetof(stg_struct, fuse_osx) == 1036);
static_assert(offsetof(stg_struct, fuse_osy) == 1040);
static_assert(offsetof(stg_struct, fuse_zoom) == 1044);
static_assert(offsetof(stg_struct, show_panel) == 1048);
static_assert(offsetof(stg_struct, show_editor) == 1052);
static_assert(offsetof(stg_struct, interface_x) == 1056);
static_assert(offsetof(stg_struct, interface_y) == 1060);
static_assert(offsetof(stg_struct, body_edit_view) == 1064);
static_assert(offsetof(stg_struct, has_t_pln_fuse_top) == 1068);
static_assert(offsetof(stg_struct, has_t_pln_fuse_lft) == 1072);
static_assert(offsetof(stg_struct, has_t_pln_totl_any) == 1076);
static_assert(offsetof(stg_struct, body_locked) == 1080);
static_assert(offsetof(stg_struct, limsW_tab) == 16848);
static_assert(offsetof(stg_struct, engnW_tab) == 16852);
static_assert(offsetof(stg_struct, wingW_tab) == 16856);
static_assert(offsetof(stg_struct, addiW_tab) == 16860);
static_assert(offsetof(stg_struct, pylnW_tab) == 16864);
static_assert(offsetof(stg_struct, bodyW_tab) == 16868);
static_assert(offsetof(stg_struct, naceW_tab) == 16872);
static_assert(offsetof(stg_struct, fairW_tab) == 16876);
static_assert(offsetof(stg_struct, gearW_tab) == 16880);
static_assert(offsetof(stg_struct, foilW_tab) == 16884);
static_assert(offsetof(stg_struct, astbW_tab) == 16888);
static_assert(offsetof(stg_struct, wdefW_tab) == 16892);
static_assert(offsetof(stg_struct, wbldW_tab) == 16896);

}  // namespace craftforge

// The general preferences file after its 5-byte header: the record, the aircraft's name and
// path, the view position (3 doubles) and angles (3 floats).
#define CF_PRF_REC_AT 5
#define CF_PRF_NAME_AT 16905
#define CF_PRF_PATH_AT 17405
#define CF_PRF_DOB_AT 17905
#define CF_PRF_ANG_AT 17929
#define CF_PRF_BYTES 17941
#define CF_PRF_BODY_BYTES (CF_PRF_BYTES - CF_PRF_REC_AT)

// Menu codes of the menu file "Craftforge.txt".
#define CF_MENU_CREDITS 0
#define CF_MENU_NEW 300
#define CF_MENU_OPEN 301
#define CF_MENU_SAVE 302
#define CF_MENU_SAVE_AS 303
#define CF_MENU_QUIT 305
#define CF_MENU_BATCH 1520

#define CF_WPN_SLOT 24      // the weapon builder's weapon slot
#define CF_ACF_KIND 4       // file kind of aircraft files
#define CF_IMG_KIND 16      // file kind of pictures
#define CF_INS_FILES_MAX 2452

// ---- program, preferences, menus, keys (PLN_MAIN.cpp) ----------------------------------------

// The program's start-up after the shell's (start-up steps 3 to 12).
void CF_startup();
// Steps 3 to 5 and 10 to 12 alone: view defaults, preferences, flags, the aircraft and weapon.
void CF_start_editing();
// The record's and view's bytes as the preferences file stores them after its header
// (CF_PRF_BODY_BYTES), and back; a decode of fewer bytes refuses the file and changes nothing.
void CF_prefs_encode(string* out);
int CF_prefs_decode(const char* bytes, size_t n);
// Holds the decoded settings within their limits (tabs, zoom, view, texts).
void CF_prefs_hold();
// The instrument images named by the default paths: fatal alerts when two kinds share a path
// or one cannot be loaded (start-up steps 7 and 9).
void CF_check_instruments(int load);
// Walks one level of the instrument folder into ins_file_found.
void handle_ins_level(string* folder);
extern string ins_file_found[CF_INS_FILES_MAX];
extern int num_bmps_found;

// ---- files (PLN_MAIN.cpp) ---------------------------------------------------------------------

// Reads aircraft slot 0 from veh[0].path; alert 1 tells of a failure (and keeps the aircraft
// that was open), alert 0 sets up a new aircraft instead. strict: design checks fatal.
int read_acf(int alert, int strict);
// Saves aircraft slot 0 (ask 1: through the save dialog). 1 when written.
int write_acf(int ask);
// The path a save writes to: ".acf" appended unless it ends in ".acf" or ".ACF".
string CF_acf_save_path(const string& path);
// 1 when the caller may go on (nothing unsaved, saved or discarded), 0 when cancelled.
int check_acf_save();
int check_wpn_save();
// Texture 499 from the first panel picture that loads.
void setup_base_panel();
// Loads the instrument images of the aircraft's panel: defaults of its kinds, then its own.
void CF_load_instrument_images();
// Re-saves every aircraft under "Aircraft:" after both save questions; ends with a count.
void batch_update();
void handle_level(string* folder);
// Counts of the last batch.
extern int batch_saved, batch_skipped;
// A new aircraft with its default view.
void CF_new_aircraft();

// ---- frame and view (PLN_PROCS.cpp) -----------------------------------------------------------

// Splits a widget label and writes name, "|", unit, " { " and help into out.
void label_part(string label, string* out, int keep_name, int keep_unit);
// A position field's label with the axis sentence; its own buffer, valid until the next call.
char* xyz_name(string label, char axis);
// The tab texts of a window (up to 8, the rest -1) and its tab variable; 0 when it has none.
int* CF_window_tabs(int window, int texts[8]);
// Step 1 of a frame: the modified flags from this frame's click.
void CF_mark_modified();
// Step 6 of a frame: the derived values and the drawable geometry.
void CF_recompute();
// The aircraft view's spin by one frame.
void CF_spin_step();
// Loads a picture into a texture for a flag: the flag is 1 only when it loaded, else a notice.
int CF_load_picture(int texture, const string& path);
