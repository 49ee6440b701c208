// Wingshaper's program around its screen: start-up, settings record and preferences, the
// default airfoil, menu commands with the question before unsaved changes are lost, airfoil
// files and the batch re-save of older airfoil files.
#include "programs/wingshaper/AFL_MAIN.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/io_prf.h"
#include "framework/io_prf_program.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"

namespace wingshaper {
stg_struct stg;
}


#define AFL_KIND 2          // file kind of airfoil files (open and save dialog filter)
#define AFL_MAX_DEPTH 32    // sub-folder depth of the batch walk (links may loop)
#define AFL_SPLASH_STEPS 201

static int in_batch;        // a batch re-save is running (its frames must not start another)

airfoil_struct* AFL_foil()
{
	return &veh[0].afl[0];
}

// Copies a text into a 500-character field of the settings record, cut to fit.
static void AFL_set_text(char* field, const string& text)
{
	std::snprintf(field, 500, "%s", text.c_str());
}

// ---------------------------------------------------------------- default airfoil

void reset_to_default()
{
	airfoil_struct* f = AFL_foil();
	AFL_set_ga_shape(f, 0, 0);
	f->t_rat[0] = 0.1f;
	f->mach_div[0] = 0.75f;
	// Llinrange stays as the airfoil before left it: it is not one of the defaults.
	wingshaper::stg.airfoil_mod = 0;
	AFL_set_text(wingshaper::stg.C_file, "Untitled.afl");
	AFL_set_text(wingshaper::stg.C_path, "");
	gen_cl_cd_cm(f, 0, 0);
}

// ---------------------------------------------------------------- files

int AFL_write_current()
{
	const int written = IO_afl(1, AFL_foil(), 0, 0, wingshaper::stg.C_path);
	wingshaper::stg.airfoil_mod = written ? 0 : 1;
	return written ? 1 : 0;
}

// The dialogs open on the folder of the current airfoil, or on the airfoil folder for a new one.
static void AFL_dialog_folder()
{
	const string path = wingshaper::stg.C_path;
	size_t cut = path.find_last_of(":/\\");
	wrk_path = (path.empty() || cut == string::npos) ? afl_path : path.substr(0, cut + 1);
}

// 1 when a name ends in ".afl", in any case.
static int AFL_has_ext(const string& name)
{
	if (name.size() < 4) return 0;
	string ext = name.substr(name.size() - 4);
	for (char& c : ext) c = (char)std::tolower((unsigned char)c);
	return ext == ".afl";
}

int AFL_save_as()
{
	char name[500], path[500];
	std::memcpy(name, wingshaper::stg.C_file, sizeof name);
	std::memcpy(path, wingshaper::stg.C_path, sizeof path);
	AFL_dialog_folder();
	if (!dialog_opensave(999, AFL_KIND, wingshaper::stg.C_file, wingshaper::stg.C_path)) {
		// Cancelled: the airfoil keeps the name it had.
		std::memcpy(wingshaper::stg.C_file, name, sizeof name);
		std::memcpy(wingshaper::stg.C_path, path, sizeof path);
		return 0;
	}
	// A typed name without the extension still gives a file the open dialog lists.
	if (!AFL_has_ext(wingshaper::stg.C_file)) {
		AFL_set_text(wingshaper::stg.C_file, string(wingshaper::stg.C_file) + ".afl");
		AFL_set_text(wingshaper::stg.C_path, string(wingshaper::stg.C_path) + ".afl");
	}
	if (AFL_write_current()) return 1;
	// Nothing was written under the new name (the writer has told the user): the airfoil
	// keeps the name and file it had.
	std::memcpy(wingshaper::stg.C_file, name, sizeof name);
	std::memcpy(wingshaper::stg.C_path, path, sizeof path);
	return 0;
}

// A new airfoil has no file yet: saving it asks for one instead of writing to an empty path.
int AFL_save()
{
	if (wingshaper::stg.C_path[0] == 0) return AFL_save_as();
	return AFL_write_current();
}

// The version an airfoil file opens as, or 0 when it opens as none of those that are read.
static int AFL_file_version(const string& path)
{
	static const int versions[5] = {700, 650, 641, 613, 363};
	int found = 0;
	for (int v : versions)
		if (inf_open(path, AFL_KIND, v, 0)) {
			found = v;
			break;
		}
	inf[inf_use].clear();
	inf[inf_use].close();
	inf[inf_use].clear();
	return found;
}

int AFL_open_path(const string& name, const string& path)
{
	if (!AFL_file_version(path)) {
		MACIBM_alert(0, "I could not open this airfoil!", path,
		             "It may be an older version than is supported!",
		             "Try opening and re-saving this foil with Wingshaper version 7.30 to get it up to the new format. Version 7.40 and later have dropped support for very old foils!",
		             16);
		return 0;
	}
	// A file that opens but is damaged has been reported by the reader; the slot is unchanged.
	if (!IO_afl(0, AFL_foil(), 0, 0, path)) return 0;
	AFL_set_text(wingshaper::stg.C_file, name);
	AFL_set_text(wingshaper::stg.C_path, path);
	wingshaper::stg.airfoil_mod = 0;
	return 1;
}

static void AFL_open()
{
	char name[500], path[500];
	std::memcpy(name, wingshaper::stg.C_file, sizeof name);
	std::memcpy(path, wingshaper::stg.C_path, sizeof path);
	AFL_dialog_folder();
	const int chosen = dialog_opensave(998, AFL_KIND, wingshaper::stg.C_file, wingshaper::stg.C_path);
	// The dialog fills the names; they stay only with the airfoil they name.
	string new_name = wingshaper::stg.C_file, new_path = wingshaper::stg.C_path;
	std::memcpy(wingshaper::stg.C_file, name, sizeof name);
	std::memcpy(wingshaper::stg.C_path, path, sizeof path);
	if (chosen) AFL_open_path(new_name, new_path);
}

void dothing(int code)
{
	if (code == AFL_MENU_NEW) reset_to_default();
	if (code == AFL_MENU_OPEN) AFL_open();
	if (code == AFL_MENU_QUIT) g_done = 1;
}

// New, Open and Quit: asks first when the airfoil has unsaved changes. A save that does not
// happen (cancelled dialog, failed write) leaves everything as it was.
static void AFL_ask_then(int code)
{
	if (!wingshaper::stg.airfoil_mod) {
		dothing(code);
		return;
	}
	const int answer = MACIBM_nuke_alert(wingshaper::stg.C_file, 1);
	if (answer == 1) {
		if (AFL_save()) dothing(code);
	} else if (answer == 2) {
		dothing(code);
	}
}

// ---------------------------------------------------------------- batch re-save

// The system path a write to a stored path creates: saved files get a lower-case extension.
static string AFL_written_path(const string& path)
{
	string sys = path;
	set_dir_chars(&sys);
	for (size_t i = sys.size() >= 4 ? sys.size() - 3 : sys.size(); i < sys.size(); i++)
		sys[i] = (char)std::tolower((unsigned char)sys[i]);
	return sys;
}

// Re-saves one file when it has an older version; shows it for one frame. A file whose
// extension is not in lower case is written under the lower-case name and the old one removed
// (names differing in case are different files here), unless a file of that name exists.
// The walk always goes on.
static int AFL_resave_file(const string& name, const string& path)
{
	string sys = path;
	set_dir_chars(&sys);
	const string written = AFL_written_path(path);
	std::error_code ec;
	if (written != sys && std::filesystem::exists(written, ec)) return 1;
	const int v = IO_afl(0, AFL_foil(), 0, 0, path);
	if (v < 1 || v > 699) return 1;  // current files stay untouched; unreadable ones are skipped
	gen_cl_cd_cm(AFL_foil(), 0, 0);
	if (!IO_afl(1, AFL_foil(), 0, 0, path)) return 1;
	if (written != sys) std::filesystem::remove(sys, ec);
	AFL_set_text(wingshaper::stg.C_file, name);
	AFL_set_text(wingshaper::stg.C_path, path);
	if (g_OGL_inited) MACIBM_event_proc();  // without a window there is nothing to show
	return 1;
}

void handle_level(string* folder)
{
	if (folder) opensave_walk(*folder, AFL_KIND, AFL_MAX_DEPTH, 1, AFL_resave_file);
}

void batch_update()
{
	if (in_batch) return;
	in_batch = 1;
	MACIBM_alert(0, "OK I shall now re-save every PREVIOUS-VERSION (pre-version 7) airfoil in the AIRFOILS AND AIRCRAFT folders.",
	             "This will get them all up to the latest format.",
	             "This new format has data all the way to plus and minus 180 degrees angle of attack.",
	             "This improves realism on helos and gyros... especially the fast ones, where parts of the rotor are moving BACKWARDS!",
	             16);
	// The walk shows each file it re-saves; the airfoil being edited, saved or not, comes back
	// afterwards under its own name.
	auto kept_foil = std::make_unique<airfoil_struct>(*AFL_foil());
	const wingshaper::stg_struct kept_stg = wingshaper::stg;
	const string kept_wrk = wrk_path;

	string folder = app_path + "Airfoils:";
	handle_level(&folder);
	folder = app_path + "Aircraft:";
	handle_level(&folder);

	*AFL_foil() = *kept_foil;
	std::memcpy(wingshaper::stg.C_file, kept_stg.C_file, sizeof wingshaper::stg.C_file);
	std::memcpy(wingshaper::stg.C_path, kept_stg.C_path, sizeof wingshaper::stg.C_path);
	wingshaper::stg.airfoil_mod = kept_stg.airfoil_mod;
	wrk_path = kept_wrk;
	in_batch = 0;
}

// ---------------------------------------------------------------- preferences

int AFL_prefs_block(int mode)
{
	wingshaper::stg_struct s = wingshaper::stg;
	int_io(1, &s.full_range, mode);
	int_io(1, &s.airfoil_mod, mode);
	str_io(1, s.C_file, mode, 500);
	str_io(1, s.C_path, mode, 500);
	if (mode == IO_WRITE) return ouf.good() ? 1 : 0;
	if (!inf[inf_use]) return 0;  // a short file changes nothing
	s.full_range = s.full_range ? 1 : 0;
	s.airfoil_mod = s.airfoil_mod ? 1 : 0;
	s.C_file[499] = 0;
	s.C_path[499] = 0;
	wingshaper::stg = s;
	return 1;
}

int handle_prefs(int type, int mode, string path)
{
	// A record cut short changes nothing and answers 0: the file is told and set aside as
	// damaged, and the quit writes a whole one.
	return PRF_program_prefs(type, mode, path, AFL_prefs_block);
}

// ---------------------------------------------------------------- start-up and hooks

void AFL_start_editing()
{
	reset_to_default();
	handle_prefs(1, IO_READ, gen_path);
	// The last airfoil of the previous run; without it the default airfoil stays, and it must
	// then not carry a name under which a Save would overwrite another airfoil.
	if (wingshaper::stg.C_path[0] == 0 || !IO_afl(0, AFL_foil(), 0, 0, wingshaper::stg.C_path)) {
		AFL_set_text(wingshaper::stg.C_file, "Untitled.afl");
		AFL_set_text(wingshaper::stg.C_path, "");
		wingshaper::stg.airfoil_mod = 0;
	}
}

void AFL_startup()
{
	for (int i = 0; i < AFL_SPLASH_STEPS; i++) MACIBM_showinit("");
	MACIBM_startwind(0, "program start");
	AFL_start_editing();
}

void APPLICATION_handlemenu(int code)
{
	switch (code) {
	case AFL_MENU_CREDITS: MACIBM_alert(0, "", "", "", "", 15); break;
	case AFL_MENU_NEW:
	case AFL_MENU_OPEN:
	case AFL_MENU_QUIT: AFL_ask_then(code); break;
	case AFL_MENU_SAVE: AFL_save(); break;
	case AFL_MENU_SAVE_AS: AFL_save_as(); break;
	case AFL_MENU_BATCH: batch_update(); break;
	case AFL_MENU_FULL_RANGE: wingshaper::stg.full_range = wingshaper::stg.full_range ? 0 : 1; break;
	default: break;
	}
}

// Wingshaper has no key commands of its own.
void APPLICATION_handlekey(int kind, int code)
{
	(void)kind;
	(void)code;
}

// The full-range item carries a check mark while the plot spans the whole circle.
int APPLICATION_menu_check(int code)
{
	if (code == AFL_MENU_FULL_RANGE) return wingshaper::stg.full_range ? 1 : 0;
	return -1;
}
