// Craftforge's program around its windows: start-up, settings record and preferences, the
// instrument images, aircraft and weapon files with the question before unsaved work is lost,
// the batch re-save, menu commands and keys.
#include "programs/craftforge/PLN_MAIN.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "aircraft/ACF_geo.h"
#include "aircraft/ACF_paint.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "framework/io_prf.h"
#include "framework/io_prf_program.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "programs/craftforge/hl_undo.h"
#include "programs/craftforge/pln_body.h"
#include "programs/craftforge/pln_panel.h"
#include "programs/craftforge/pln_weapons.h"
#include "shell/hl_shell.h"

namespace craftforge {
stg_struct stg;
}

static craftforge::stg_struct& cs = craftforge::stg;

string ins_file_found[CF_INS_FILES_MAX];
int num_bmps_found;
int batch_saved, batch_skipped;

#define CF_WPN_KIND 3        // file kind of weapon files
#define CF_MAX_DEPTH 32      // folder depth of the walks (links may loop)
#define CF_BATCH_FRAMES 100  // frames each re-saved aircraft is shown

static int in_batch;

static string field(const char* s, size_t n) { return string(s, strnlen(s, n)); }

static void set_field(char* dst, const string& s)
{
	std::memset(dst, 0, 500);
	std::memcpy(dst, s.data(), s.size() < 499 ? s.size() : 499);
}

// ---------------------------------------------------------------- preferences

void CF_prefs_encode(string* out)
{
	out->assign(CF_PRF_BODY_BYTES, '\0');
	char* b = &(*out)[0];
	std::memcpy(b, &cs, sizeof cs);
	std::memcpy(b + CF_PRF_NAME_AT - CF_PRF_REC_AT, veh[0].name, 500);
	std::memcpy(b + CF_PRF_PATH_AT - CF_PRF_REC_AT, veh[0].path, 500);
	const double dob[3] = {flt[0].dob_x, flt[0].dob_y, flt[0].dob_z};
	const float ang[3] = {flt[0].the, flt[0].psi, flt[0].phi};
	std::memcpy(b + CF_PRF_DOB_AT - CF_PRF_REC_AT, dob, sizeof dob);
	std::memcpy(b + CF_PRF_ANG_AT - CF_PRF_REC_AT, ang, sizeof ang);
}

static int hold_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
static float hold_flt(float v, float lo, float hi, float bad)
{
	if (!std::isfinite(v)) return bad;
	return v < lo ? lo : (v > hi ? hi : v);
}

void CF_prefs_hold()
{
	craftforge::stg_struct& s = cs;
	s.weapn_name[499] = 0;
	s.weapn_path[499] = 0;
	// The weapon is opened from the weapons folder: its name is held to what fits a path there.
	const size_t room = wpn_path.size() < 499 ? 499 - wpn_path.size() : 0;
	if (std::strlen(s.weapn_name) > room) s.weapn_name[room] = 0;
	s.acf_mod = s.acf_mod ? 1 : 0;
	s.wpn_mod = s.wpn_mod ? 1 : 0;
	s.body_edit_view = hold_int(s.body_edit_view, 0, 2);
	s.fuse_zoom = hold_flt(s.fuse_zoom, 1.0f, 100.0f, 1.0f);
	s.fuse_osx = hold_flt(s.fuse_osx, -1e6f, 1e6f, 0.0f);
	s.fuse_osy = hold_flt(s.fuse_osy, -1e6f, 1e6f, 0.0f);
	s.interface_x = hold_flt(s.interface_x, -1e6f, 1e6f, 512.0f);
	s.interface_y = hold_flt(s.interface_y, -1e6f, 1e6f, 384.0f);
	s.rotate = hold_flt(s.rotate, -1e6f, 1e6f, 0.0f);
	s.rotate_max = hold_flt(s.rotate_max, -1e6f, 1e6f, 0.0f);
	// Each tab within its window's tabs.
	struct { int* tab; int last; } tabs[] = {
	    {&s.limsW_tab, 1}, {&s.engnW_tab, 2}, {&s.wingW_tab, 6}, {&s.addiW_tab, 7},
	    {&s.pylnW_tab, 1}, {&s.bodyW_tab, 7}, {&s.naceW_tab, 7}, {&s.fairW_tab, 5},
	    {&s.gearW_tab, 1}, {&s.foilW_tab, 2}, {&s.astbW_tab, 1}, {&s.wdefW_tab, 1},
	    {&s.wbldW_tab, 3}};
	for (auto& t : tabs) *t.tab = hold_int(*t.tab, 0, t.last);
}

int CF_prefs_decode(const char* b, size_t n)
{
	if (n < CF_PRF_BODY_BYTES) return 0;  // a short file changes nothing
	std::memcpy(&cs, b, sizeof cs);
	std::memcpy(veh[0].name, b + CF_PRF_NAME_AT - CF_PRF_REC_AT, 500);
	std::memcpy(veh[0].path, b + CF_PRF_PATH_AT - CF_PRF_REC_AT, 500);
	veh[0].name[499] = 0;
	veh[0].path[499] = 0;
	double dob[3];
	float ang[3];
	std::memcpy(dob, b + CF_PRF_DOB_AT - CF_PRF_REC_AT, sizeof dob);
	std::memcpy(ang, b + CF_PRF_ANG_AT - CF_PRF_REC_AT, sizeof ang);
	flt[0].dob_x = std::isfinite(dob[0]) ? dob[0] : 0.0;
	flt[0].dob_y = std::isfinite(dob[1]) ? dob[1] : 0.0;
	flt[0].dob_z = std::isfinite(dob[2]) ? dob[2] : -10.0;
	flt[0].the = hold_flt(ang[0], -360.0f, 360.0f, 0.0f);
	flt[0].psi = hold_flt(ang[1], -360.0f, 360.0f, 250.0f);
	flt[0].phi = hold_flt(ang[2], -360.0f, 360.0f, -30.0f);
	CF_prefs_hold();
	return 1;
}

// The record after the header: read whole and decoded, or encoded and written.
static int CF_prefs_record(int mode)
{
	string body;
	if (mode == IO_READ) {
		body.assign(CF_PRF_BODY_BYTES, '\0');
		inf[inf_use].read(&body[0], (std::streamsize)body.size());
		return CF_prefs_decode(body.data(), (size_t)inf[inf_use].gcount());
	}
	CF_prefs_encode(&body);
	ouf.write(body.data(), (std::streamsize)body.size());
	return 1;
}

int handle_prefs(int type, int mode, string path)
{
	return PRF_program_prefs(type, mode, path, CF_prefs_record);
}

// ---------------------------------------------------------------- instruments

// One instrument picture of the walk, kept by its path below the panel pictures' folder; 0
// leaves the folder once the list is full.
static int CF_found_ins(const string& name, const string& path)
{
	(void)name;
	const string rel = path.size() > bmp_path.size() ? path.substr(bmp_path.size()) : path;
	if (num_bmps_found >= CF_INS_FILES_MAX - 1) {
		__MACIBM_alert(0, "Too many instruments found!", "", "", "", 17, "PLN_MAIN", 606);
		return 0;
	}
	ins_file_found[num_bmps_found++] = rel;
	return 1;
}

void handle_ins_level(string* folder)
{
	if (!folder) return;
	// In the system's form, as the listing compares it with the panel pictures' folder.
	string sys = *folder;
	set_dir_chars(&sys);
	opensave_walk(sys, 19, CF_MAX_DEPTH, 0, CF_found_ins);
}

void CF_check_instruments(int load)
{
	for (int i = 0; i < INS_KIND_MAX; i++)
		for (int j = i + 1; j < INS_KIND_MAX; j++)
			if (ins_path[i] == ins_path[j])
				__MACIBM_alert(0, "Instrument used multiple times!", ins_path[i], "", "Intolerable!", 17,
				               "PLN_MAIN", 652);
	if (!load) return;
	for (int k = 0; k < INS_KIND_MAX; k++)
		if (!OGL_texbmp(BMP_KIND_TEXTURE, 7942 + k, -109, bmp_path + ins_path[k]))
			__MACIBM_alert(0, "I could not find an instrument!", "I need this instrument:",
			               bmp_path + ins_path[k], "", 17, "PLN_MAIN", 663);
}

void CF_load_instrument_images()
{
	const veh_struct& v = veh[0];
	for (int s = 0; s < 300; s++) {
		const int k = v.ins_type[s];
		if (k >= 0 && k < INS_KIND_MAX) OGL_texbmp(BMP_KIND_TEXTURE, 7942 + k, -109, bmp_path + ins_path[k]);
	}
	const string acf = field(v.path, 500);
	const size_t cut = acf.find_last_of(":/\\");
	if (cut == string::npos) return;
	const string folder = acf.substr(0, cut + 1);
	for (int k = 0; k < INS_KIND_MAX; k++) {
		// A file the loader would refuse stays the default's: the aircraft opens all the same.
		if (OGL_image_probe(folder + ins_path[k]) <= 0) continue;
		OGL_texbmp(BMP_KIND_TEXTURE, 7942 + k, -109, folder + ins_path[k]);
	}
}

void setup_base_panel()
{
	for (int t = 0; t <= 2; t++) {
		string path;
		panel_path(t, 0, &path);
		if (path.empty()) continue;
		for (const string& p : {path, bmp_path + path}) {
			if (OGL_image_probe(p) <= 0) continue;
			if (OGL_texbmp(BMP_KIND_TEXTURE, 499, -109, p)) return;
		}
	}
}

int CF_load_picture(int texture, const string& path)
{
	if (OGL_image_probe(path) > 0 && OGL_texbmp(BMP_KIND_TEXTURE, texture, -109, path)) return 1;
	MACIBM_alert(0, "I could not use this picture!", path, "It is missing, or not a picture I can read.",
	             "Nothing is drawn behind the aircraft.", 16);
	return 0;
}

// ---------------------------------------------------------------- aircraft files

void CF_new_aircraft()
{
	setup_base_acf();
	flt[0].the = 0.0f;
	flt[0].psi = 250.0f;
	flt[0].phi = -30.0f;
	cs.acf_mod = 0;
	cs.wpn_mod = 0;
	std::memset(cs.weapn_name, 0, sizeof cs.weapn_name);
}

int read_acf(int alert, int strict)
{
	// The reader clears the slot before it reads: a failure gives back what was open.
	auto kept = std::make_unique<veh_struct>(veh[0]);
	acf_old_reader = OLD_IO_acf;  // older aircraft files open as current ones
	if (IO_acf(0, 0, strict)) {
		setup_base_panel();
		CF_load_instrument_images();
		for (int w = 0; w < 24; w++) {
			const string name = field(veh[0].wpn_name[w], 500);
			if (!name.empty()) IO_wpn(0, 0, w, name, "", 0);
		}
		load_plane_geo(1, 0, 0, 0);
		cs.acf_mod = 0;
		return 1;
	}
	const string path = field(veh[0].path, 500);
	if (alert) {
		veh[0] = *kept;
		// A file the reader refused has had its notice, which says why; this one is for a file
		// it did not find or may not read.
		if (!ACF_read_refused())
			__MACIBM_alert(0, "I could not open this airplane!", "Perhaps it is an old version?",
			               path_for_user(path), "", 16, "PLN_MAIN", 345);
	} else {
		CF_new_aircraft();
	}
	return 0;
}

string CF_acf_save_path(const string& path)
{
	if (path.size() >= 4) {
		const string ext = path.substr(path.size() - 4);
		if (ext == ".acf" || ext == ".ACF") return path;
	}
	return path + ".acf";
}

// A never-saved aircraft has a bare name for its path, which no start reads back.
static int CF_never_saved()
{
	return field(veh[0].path, 500).find_first_of(":/\\") == string::npos;
}

int write_acf(int ask)
{
	veh_struct& v = veh[0];
	const string old_name = field(v.name, 500), old_path = field(v.path, 500);
	if (ask || CF_never_saved()) {
		const size_t cut = old_path.find_last_of(":/\\");
		wrk_path = cut == string::npos ? acf_path : old_path.substr(0, cut + 1);
		if (!dialog_opensave(999, CF_ACF_KIND, v.name, v.path)) {
			set_field(v.name, old_name);
			set_field(v.path, old_path);
			return 0;
		}
	}
	const string path = CF_acf_save_path(field(v.path, 500));
	if (path.size() >= 500) {
		MACIBM_alert(0, "I could not save this airplane!", field(v.path, 500),
		             "Its path leaves no room for the \".acf\" ending.", "Save it under a shorter name.", 16);
		set_field(v.name, old_name);
		set_field(v.path, old_path);
		return 0;
	}
	// A file the open would refuse is not written, nor are the paints copied for it: one notice.
	if (!ACF_check_writable(0, path)) {
		set_field(v.name, old_name);
		set_field(v.path, old_path);
		return 0;
	}
	const int had_file = old_path.find_first_of(":/\\") != string::npos;
	// A copy under a new name takes the paint and the other files named after the aircraft
	// along, or the simulator would fly it unpainted. The copy is whole or not made: those
	// files go first, and a file the disk has no room for, or an aircraft file that cannot be
	// written after them, takes back all this save wrote and leaves the editor on the old name.
	std::vector<string> copies;
	if (ask && had_file && !ACF_copy_own_files(old_path, path, &copies)) {
		set_field(v.name, old_name);
		set_field(v.path, old_path);
		return 0;
	}
	set_field(v.path, path);
	if (IO_acf(1, 0, 0)) return 1;
	std::error_code ec;
	for (const string& c : copies) std::filesystem::remove(c, ec);
	set_field(v.name, old_name);
	set_field(v.path, old_path);
	return 0;
}

int check_acf_save()
{
	if (!cs.acf_mod) return 1;
	const int answer = MACIBM_nuke_alert(field(veh[0].name, 500), 1);
	if (answer == 1) return write_acf(0) ? 1 : 0;
	return answer == 2 ? 1 : 0;
}

int check_wpn_save()
{
	if (!cs.wpn_mod) return 1;
	const int answer = MACIBM_nuke_alert(field(cs.weapn_name, 500), 1);
	if (answer == 2) return 1;
	if (answer != 1) return 0;
	if (!CF_weapon_writable()) return 0;  // told; the command waits for the weapon's mend
	if (!cs.weapn_name[0]) {
		// A weapon without a name is named through the save dialog first.
		wrk_path = wpn_path;
		if (!dialog_opensave(999, CF_WPN_KIND, cs.weapn_name, cs.weapn_path)) {
			cs.weapn_name[0] = 0;
			return 0;
		}
	}
	if (!IO_wpn(1, 0, CF_WPN_SLOT, field(cs.weapn_name, 500), "", 0)) return 0;
	cs.wpn_mod = 0;
	return 1;
}

// ---------------------------------------------------------------- batch re-save

// Re-saves one aircraft of the walk; the walk always goes on.
static int CF_resave(const string& name, const string& path)
{
	// A file that cannot be read leaves the editor on the aircraft it had, under that
	// aircraft's own name and path: a later Save must not write it over the refused file.
	auto had = std::make_unique<veh_struct>(veh[0]);
	set_field(veh[0].name, name);
	set_field(veh[0].path, path);
	if (!read_acf(1, 0)) {
		veh[0] = *had;
		batch_skipped++;  // told by read_acf; the file stays as it is
		return 1;
	}
	string c1, c2, c3;
	if (ACF_check_design(0, &c1, &c2, &c3)) {
		batch_skipped++;  // the read's design notice said why; the file is not written
		return 1;
	}
	for (int g = 67; g <= 72; g++) veh[0].gearstatdef[g] = 0;
	// The frames that show the aircraft move its gear towards the handle: the file keeps the
	// deployment it was read with.
	float deploy[sizeof veh[0].gear_deploy / sizeof veh[0].gear_deploy[0]];
	std::memcpy(deploy, veh[0].gear_deploy, sizeof deploy);
	if (g_OGL_inited)
		for (int f = 0; f < CF_BATCH_FRAMES && !g_done; f++) MACIBM_event_proc();
	std::memcpy(veh[0].gear_deploy, deploy, sizeof deploy);
	if (IO_acf(1, 0, 0)) batch_saved++;
	else batch_skipped++;
	return 1;
}

void handle_level(string* folder)
{
	if (folder) opensave_walk(*folder, CF_ACF_KIND, CF_MAX_DEPTH, 1, CF_resave);
}

void batch_update()
{
	if (in_batch) return;
	if (!check_acf_save() || !check_wpn_save()) return;
	in_batch = 1;
	batch_saved = batch_skipped = 0;
	string folder = app_path + "Aircraft:";
	handle_level(&folder);
	cs.acf_mod = 0;
	in_batch = 0;
	MACIBM_alert(0, "I am done re-saving the aircraft.", std::to_string(batch_saved) + " re-saved.",
	             std::to_string(batch_skipped) + " skipped: they could not be read or fail a design check.",
	             "", 16);
}

// ---------------------------------------------------------------- start-up

// Start-up steps 3 to 5: view defaults, the preferences, no tracing picture yet.
static void CF_settings()
{
	ren.zoom_act = 1.0f;
	cs.fuse_zoom = 1.0f;
	cs.fuse_osx = cs.fuse_osy = 0.0f;
	cs.interface_x = 512.0f;
	cs.interface_y = 384.0f;
	cs.show_panel = cs.show_editor = 1;
	handle_prefs(1, IO_READ, gen_path);
	cs.has_t_pln_fuse_top = cs.has_t_pln_fuse_lft = cs.has_t_pln_totl_any = 0;
	cs.wpn_mod = 0;
}

// Start-up steps 10 to 12: the aircraft and the weapon of the last run.
static void CF_open_last()
{
	wrk_path = app_path;
	read_acf(0, 0);
	if (cs.weapn_name[0]) IO_wpn(0, 0, CF_WPN_SLOT, field(cs.weapn_name, 500), "", 0);
}

void CF_start_editing()
{
	CF_settings();
	CF_open_last();
}

void CF_startup()
{
	design_setup_panel = setup_base_panel;
	MACIBM_startwind(0, "program start");
	CF_settings();
	OGL_texbmp(BMP_KIND_TEXTURE, 225, -110, bmp_path + "world:lites:lights.bmp");
	CF_check_instruments(0);
	num_bmps_found = 0;
	string cockpit = bmp_path + "cockpit:";
	handle_ins_level(&cockpit);
	CF_check_instruments(1);
	CF_open_last();
}

// ---------------------------------------------------------------- menu commands

static int CF_body_window(int w) { return (w >= 611 && w <= 614) || w == 908; }

static float wrap360(float a)
{
	a = std::fmod(a, 360.0f);
	return a < 0.0f ? a + 360.0f : a;
}

static void CF_open()
{
	veh_struct& v = veh[0];
	const string old_name = field(v.name, 500), old_path = field(v.path, 500);
	const size_t cut = old_path.find_last_of(":/\\");
	wrk_path = cut == string::npos ? acf_path : old_path.substr(0, cut + 1);
	if (!dialog_opensave(998, CF_ACF_KIND, v.name, v.path)) {
		set_field(v.name, old_name);
		set_field(v.path, old_path);
		return;
	}
	auto locks = std::make_unique<craftforge::stg_struct>(cs);
	std::memset(cs.body_locked, 0, sizeof cs.body_locked);
	if (read_acf(1, 0)) return;
	// The aircraft that was open stays, under its own name and with its locks.
	set_field(v.name, old_name);
	set_field(v.path, old_path);
	std::memcpy(cs.body_locked, locks->body_locked, sizeof cs.body_locked);
}

static void CF_view(float the, float psi, float phi)
{
	flt[0].the = the;
	flt[0].psi = psi;
	flt[0].phi = phi;
	flt[0].dob_x = flt[0].dob_y = 0.0;
}

// Pan and zoom: the body editor's offsets and zoom in its windows, the view's elsewhere.
static void CF_pan(float body_dx, float body_dy, double view_dx, double view_dy)
{
	if (CF_body_window(mnw.top_win)) {
		cs.fuse_osx += body_dx;
		cs.fuse_osy += body_dy;
		return;
	}
	flt[0].dob_x += flt[0].dob_z * view_dx;
	flt[0].dob_y += flt[0].dob_z * view_dy;
}

static void CF_zoom(float factor)
{
	if (CF_body_window(mnw.top_win)) {
		cs.fuse_zoom = hold_flt(cs.fuse_zoom * factor, 1.0f, 100.0f, 1.0f);
		return;
	}
	ren.zoom_act *= factor;
}

// Smooths parts first..last: all of them with no window open, only the shown one in their own
// window, none in any other window.
static void CF_smooth_family(int first, int last, int window, int tab, int along)
{
	if (mnw.top_win == 0) {
		for (int part = first; part <= last; part++) smoothit_main(part, along, 0);
	} else if (mnw.top_win == window) {
		smoothit_main(first + tab, along, 0);
	}
}

static void CF_smooth(int code)
{
	const int along = code >= 1506 ? 1 : 0;
	switch (code - 6 * along) {
	case 1500: smoothit_main(44, along, 0); break;
	case 1501: CF_smooth_family(53, 60, 613, cs.naceW_tab, along); break;
	case 1502: CF_smooth_family(45, 52, 612, cs.bodyW_tab, along); break;
	case 1503: CF_smooth_family(61, 66, 614, cs.fairW_tab, along); break;
	case 1504: smoothit_main(CF_WPN_SLOT, along, 1); break;
	default: break;
	}
}

void APPLICATION_handlemenu(int code)
{
	if (code == CF_MENU_QUIT) {
		if (check_acf_save() && check_wpn_save()) {
			g_done = 1;
			return;
		}
	} else if (code == CF_MENU_CREDITS) {
		MACIBM_alert(0, "", "", "", "", 15);
	} else if (code == CF_MENU_NEW) {
		if (check_acf_save() && check_wpn_save()) CF_new_aircraft();
	} else if (code == CF_MENU_OPEN) {
		if (check_acf_save() && check_wpn_save()) CF_open();
	} else if (code == CF_MENU_SAVE || code == CF_MENU_SAVE_AS) {
		cs.acf_mod = write_acf(code == CF_MENU_SAVE_AS) ? 0 : 1;
	} else if ((code >= 600 && code <= 620) || (code >= 900 && code <= 908)) {
		UNDO_PurgeUndo();
		MACIBM_startwind(code, "from APPLICATION_handlemenu");
		if (code == 900) wrk_path = afl_path;
		if (code == 907 || code == 908) wrk_path = wpn_path;  // the weapon choosers open on the weapons
	} else if (code >= 1200 && code <= 1204) {
		static const float psi[5] = {270, 270, 270, 180, 0}, phi[5] = {-90, 90, 0, 0, 0};
		CF_view(0.0f, psi[code - 1200], phi[code - 1200]);
	} else if (code == 1206 || code == 1207) {
		flt[0].psi = wrap360(flt[0].psi + (code == 1206 ? 10.0f : -10.0f));
	} else if (code == 1208 || code == 1209) {
		flt[0].phi = wrap360(flt[0].phi + (code == 1208 ? 10.0f : -10.0f));
	} else if (code == 1211 || code == 1212) {
		CF_pan(code == 1211 ? -10.0f : 10.0f, 0.0f, code == 1211 ? 0.01 : -0.01, 0.0);
	} else if (code == 1213 || code == 1214) {
		CF_pan(0.0f, code == 1213 ? 10.0f : -10.0f, 0.0, code == 1213 ? -0.01 : 0.01);
	} else if (code == 1216 || code == 1217) {
		CF_pan(code == 1216 ? -1.0f : 1.0f, 0.0f, code == 1216 ? 0.001 : -0.001, 0.0);
	} else if (code == 1218 || code == 1219) {
		CF_pan(0.0f, code == 1218 ? 1.0f : -1.0f, 0.0, code == 1218 ? -0.001 : 0.001);
	} else if (code == 1221 || code == 1222) {
		CF_zoom(code == 1221 ? 1.05f : 1.0f / 1.05f);
	} else if (code == 1224 || code == 1225) {
		CF_zoom(code == 1224 ? 1.005f : 1.0f / 1.005f);
	} else if (code == 1227 || code == 1228) {
		cs.rotate_code = code;
		cs.rotate = 0.0f;
		cs.rotate_max = code == 1227 ? 405.0f : 765.0f;
	} else if (code >= 1500 && code <= 1510) {
		CF_smooth(code);
	} else if (code == 1512) {
		cs.move_cons = !cs.move_cons;
	} else if (code == 1513) {
		cs.draw_wire = !cs.draw_wire;
	} else if (code == 1514) {
		cs.lite_tex = !cs.lite_tex;
	} else if (code == 1516) {
		load_plane_geo(1, 0, 0, 0);
		cs.draw_wire = 0;
	} else if (code == 1517) {
		__MACIBM_alert(0, "I shall now create a bitmap in the same folder as this airplane which will contain outlines of the various parts of this airplane.",
		               "You can use these outlines as a nice starting point for the paint job for your airplane. Edit this bitmap in any graphics program!",
		               "The name of the bitmap will be 'aircraft_name_paint.bmp', which Volarin will use for the paint scheme for the airplane.",
		               "Just remember, if you change the aircraft geometry, then you will need to change your textures to fit the new shape of the plane!",
		               16, "PLN_MAIN", 486);
		load_plane_geo(1, 1, 0, 0);
	} else if (code == 1518) {
		__MACIBM_alert(0, "I shall now touch up the aircraft textures for this aircraft.",
		               "I will put the control-surface lines on your existing textures at the perfect places!",
		               "I will trim the edges of your current airplane textures perfectly, too.",
		               "Re-do this whenever you change your aircraft geometry or control-surface locations or sizes!",
		               16, "PLN_MAIN", 494);
		load_plane_geo(1, 0, 1, 0);
	} else if (code == CF_MENU_BATCH) {
		__MACIBM_alert(0, "OK I shall now look inside your 'Aircraft' in the same directory as this program.",
		               "I shall then open and then resave every single plane in that folder or any folders within that folder, saving it in the latest file format.",
		               "This will update your recent 6.x aircraft to the new 7.x format.",
		               "This new format is the format that all airplanes are automatically saved in whenever you do save them.",
		               16, "PLN_MAIN", 502);
		batch_update();
	}
	update_plane_specs();
	load_plane_geo(0, 0, 0, 0);
}

// ---------------------------------------------------------------- keys

#define CF_KEY_UP 0x7E00
#define CF_KEY_LEFT 0x7B00
#define CF_KEY_DOWN 0x7D00
#define CF_KEY_RIGHT 0x7C00
#define CF_KEY_SHIFT_UP 50000
#define CF_KEY_SHIFT_LEFT 50001
#define CF_KEY_SHIFT_DOWN 50002
#define CF_KEY_SHIFT_RIGHT 50003

// The menu command of a key, or -1; undo and redo are handled apart.
static int CF_key_command(int kind, int key)
{
	static const int fkeys[10] = {1500, 1501, 1502, 1503, 1504, 1506, 1507, 1508, 1509, 1510};
	if (kind == 4) return key >= 50 && key <= 59 ? fkeys[key - 50] : -1;
	if (kind == 1) {
		switch (key) {
		case CF_KEY_UP: return 1213;
		case CF_KEY_LEFT: return 1211;
		case CF_KEY_DOWN: return 1214;
		case CF_KEY_RIGHT: return 1212;
		case CF_KEY_SHIFT_UP: return 1218;
		case CF_KEY_SHIFT_LEFT: return 1216;
		case CF_KEY_SHIFT_DOWN: return 1219;
		case CF_KEY_SHIFT_RIGHT: return 1217;
		default: return -1;
		}
	}
	if (kind != 0) return -1;
	switch (key) {
	case '=': return 1221;
	case '+': return 1224;
	case '-': return 1222;
	case '_': return 1225;
	default: break;
	}
	if (mnw.top_win == 998 || mnw.top_win == 999) return -1;
	switch (key) {
	case ' ': return 1513;
	case 'r': case 'R': return 1516;
	case 'd': case 'D': return 1207;
	case 'a': case 'A': return 1206;
	case 'w': case 'W': return 1208;
	case 's': case 'S': return 1209;
	default: return -1;
	}
}

void APPLICATION_handlekey(int kind, int key)
{
	// The panel layout editor takes every key while its window is open.
	if (mnw.top_win == 602) return PANEL_handlekey(kind, key);
	if (kind == 0 && mnw.top_win != 0) {
		if (key == 'z' || key == 'Z') return UNDO_Undo();
		if (key == 'y' || key == 'Y') return UNDO_Redo();
	}
	const int code = CF_key_command(kind, key);
	if (code >= 0) APPLICATION_handlemenu(code);
}

// Check marks of the drawing switches.
int APPLICATION_menu_check(int code)
{
	if (code == 1512) return cs.move_cons ? 1 : 0;
	if (code == 1513) return cs.draw_wire ? 1 : 0;
	if (code == 1514) return cs.lite_tex ? 1 : 0;
	return -1;
}
