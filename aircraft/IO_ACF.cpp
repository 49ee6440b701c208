// Aircraft file reading and writing. A version-740 aircraft file is the one-byte byte-order
// letter, the 32-bit version and then the stored part of veh_struct as one memory image; older
// versions go to the older-version reader. A read is accepted only from inside the program
// folder, only when the file is complete, and only when every count and code that indexes an
// array lies within it; then the slot gets its airfoils, cockpit object, derived values and
// design checks.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>

#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "aircraft/ACF_paint.h"
#include "aircraft/ACF_parts.h"
#include "aircraft/INITPLN.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "platform/sys_files.h"

int (*acf_old_reader)(char* path, int p);
int (*acf_build_cockpit)(string path);
void (*acf_panel_specs)();
void (*acf_body_integrals)(int p, int en, int is_wpn, float x, float y, float z, float* s_frn,
                           float* s_sid, float* s_top, float* x_aero, float* y_aero,
                           float* z_aero, float* swet_tot, float* Jxx_unitmass,
                           float* Jyy_unitmass, float* Jzz_unitmass);
void (*acf_rebuild_geometry)();

#define ACF_FILE_KIND 4

// A zero-terminated text field as a string, never past its end.
static string field_text(const char* s, size_t size) { return string(s, strnlen(s, size)); }

// ---------------------------------------------------------------- path test

// The canonical system form of a stored path: separators mapped, letter case matched to the
// folders that exist, "." and ".." resolved and symbolic links followed.
static int canonical_path(const string& stored, string* out)
{
	std::error_code ec;
	std::filesystem::path p = std::filesystem::weakly_canonical(SYS_ResolvePath(stored), ec);
	if (ec) return 0;
	*out = p.string();
	while (out->size() > 1 && out->back() == '/') out->pop_back();
	return !out->empty();
}

int ACF_path_is_legal(const string& app, const string& path)
{
	if (app.empty() || path.empty() || app.size() >= 500 || path.size() >= 500) return 0;
	string a, f;
	if (!canonical_path(app, &a) || !canonical_path(path, &f)) return 0;
	if (a == "/") return 1;
	return f.size() > a.size() + 1 && f.compare(0, a.size(), a) == 0 && f[a.size()] == '/';
}

// ---------------------------------------------------------------- paths named after the file

size_t ACF_folder_name_room(const string& acf_name)
{
	size_t room = ACF_FOLDER_NAME_ROOM;
	auto take = [&](size_t n) { room = n > room ? n : room; };
	take(strlen("cockpit:-PANELS-:panel.png"));
	for (int k = 0; k < INS_KIND_MAX; k++) take(ins_path[k].size());
	take(strlen("airfoils:") + sizeof(veh_struct::Rafl0[0]) - 1);
	// The aircraft's own sounds: "sounds:", the sound's folder, the aircraft's name without
	// its extension, a blank and the sound's file (the engines' named by their slot).
	const size_t stem = acf_name.size() > 4 ? acf_name.size() - 4 : 0;
	for (const acf_sound_slot& snd : INITPLN_sound_slots()) {
		const size_t file = snd.slot <= 23 ? strlen("engn1.wav") : snd.file.size();
		take(strlen("sounds:") + snd.folder.size() + stem + 1 + file);
	}
	return room;
}

size_t ACF_longest_derived_path(const string& path)
{
	size_t cut = path.find_last_of(":/\\");
	const size_t folder = cut == string::npos ? 0 : cut + 1;
	size_t longest = folder + ACF_folder_name_room(path.substr(folder));
	const size_t stem = path.size() > 4 ? path.size() - 4 : 0;
	for (int k = 0; k < ACF_own_file_ending_count; k++) {
		const size_t n = stem + strlen(ACF_own_file_endings[k]);
		longest = n > longest ? n : longest;
	}
	return longest;
}

// ---------------------------------------------------------------- byte order and limits

void rev_bytes_new(int p)
{
	if (p < 0 || p >= ACF_MAX || veh[p].is_APL == 0) return;
	REC_reverse_words(&veh[p], veh_fields, veh_field_count);
}

// The first float field element of the stored record that is not a finite number, as "name"
// or "name[i]" (i counting through all dimensions); empty when every float is a number.
static string first_nonfinite(const veh_struct& v)
{
	const unsigned char* b = (const unsigned char*)&v;
	for (int i = 0; i < veh_field_count; i++) {
		const rec_field& f = veh_fields[i];
		if (f.kind != RF_F32) continue;
		for (int k = 0; k < f.count; k++) {
			float x;
			memcpy(&x, b + f.offset + 4 * k, 4);
			if (std::isfinite(x)) continue;
			return f.count > 1 ? string(f.name) + "[" + std::to_string(k) + "]" : string(f.name);
		}
	}
	return string();
}

// One count or code of the record and the range that its array allows.
static int in_limits(string* why, const char* field, int index, int value, int lo, int hi)
{
	if (value >= lo && value <= hi) return 1;
	*why = string(field) + (index >= 0 ? "[" + std::to_string(index) + "]" : "") + " is " +
	       std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
	       std::to_string(hi) + ".";
	return 0;
}

// The checks of ACF_validate on a record whose texts are ended.
static int record_in_limits(const veh_struct& v, string* why)
{
	// A value that is no number would pass every later range test and be written back on save.
	string bad = first_nonfinite(v);
	if (!bad.empty()) {
		*why = bad + " is not a finite number.";
		return 0;
	}
	if (!in_limits(why, "num_engines", -1, v.num_engines, 0, 8)) return 0;
	if (!in_limits(why, "num_thrustpoints", -1, v.num_thrustpoints, 0, 8)) return 0;
	if (!in_limits(why, "flap_detents", -1, v.flap_detents, 0, 7)) return 0;
	if (!in_limits(why, "num_tanks", -1, v.num_tanks, 0, 3)) return 0;
	if (!in_limits(why, "steer_gear", -1, v.steer_gear, 0, 72)) return 0;
	if (!in_limits(why, "cockpit_type", -1, v.cockpit_type, 0, 7)) return 0;
	if (!in_limits(why, "flap_type", -1, v.flap_type, 0, 5)) return 0;
	for (int i = 0; i < 73; i++)
		if (!in_limits(why, "els", i, v.els[i], 0, 10)) return 0;
	for (int i = 67; i <= 72; i++)
		if (!in_limits(why, "gear_type", i, v.gear_type[i], 0, 8)) return 0;
	for (int w = 0; w < 24; w++) {
		if (!in_limits(why, "wpn_att_prt", w, v.wpn_att_prt[w], 0, 11)) return 0;
		if (!in_limits(why, "wpn_att_con", w, v.wpn_att_con[w], 0, 17)) return 0;
	}
	for (int s = 0; s < 300; s++)
		if (!in_limits(why, "ins_type", s, v.ins_type[s], -1, INS_KIND_MAX - 1)) return 0;
	return 1;
}

int ACF_validate(int p, string* why)
{
	if (p < 0 || p >= ACF_MAX) return 0;
	veh_struct& v = veh[p];
	REC_end_texts(&v, veh_fields, veh_field_count);
	return record_in_limits(v, why);
}

// Set when the last read refused its file with a notice, rather than finding no file.
static int acf_refused = 0;

int ACF_read_refused() { return acf_refused; }

void ACF_refuse_file(int p, const string& path, const string& line1, const string& why)
{
	acf_refused = 1;
	memset(&veh[p], 0, sizeof(veh_struct));
	// The path as the user finds it in the folder, and advice that can be followed where the
	// notice shows: the program that refused the file cannot repair it by opening it again.
	const char* advice = app_kind == APP_CRAFTFORGE
	                         ? "The file may be damaged or cut short. Open a copy you kept of it, or start "
	                           "again with File > New Aircraft."
	                         : "The file may be damaged or cut short. Choose another aircraft, or put back a "
	                           "copy you kept of this one.";
	__MACIBM_alert(0, line1, path_for_user(path), why, advice, 16, "IO_ACF", __LINE__);
}

// ---------------------------------------------------------------- reading

// The stored part of a version-740 file, straight into the slot; 0 when no such file opens,
// -1 when it opens but is shorter than the stored part.
static int read_current_version(int p, const string& path)
{
	if (!inf_open(path, ACF_FILE_KIND, ACF_VERSION, 0)) return 0;
	std::ifstream& f = inf[inf_use];
	f.read((char*)&veh[p], VEH_STORED_BYTES);
	std::streamsize got = f.gcount();
	f.close();
	if (got != VEH_STORED_BYTES) return -1;
	rev_bytes_new(p);
	return 1;
}

// A binary aircraft header whose version no reader takes: refused with the wrong-version
// notice. 0 when the file is missing or is no binary aircraft file at all.
static int refuse_unknown_version(int p, const string& path)
{
	if (!inf_open(path, ACF_FILE_KIND, 0, 0)) return 0;
	std::ifstream& f = inf[inf_use];
	unsigned char b[4];
	f.read((char*)b, 4);
	int got = (int)f.gcount();
	f.close();
	string why = "Its version cannot be read.";
	if (got == 4) {
		uint32_t w = rev_inf_bin ? (uint32_t)b[3] | (uint32_t)b[2] << 8 | (uint32_t)b[1] << 16 | (uint32_t)b[0] << 24
		                         : (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
		why = "Its version is " + std::to_string((int32_t)w) + "; I read aircraft of versions " +
		      (acf_old_reader ? "600, 626, 700 and 740." : "740.");
	}
	ACF_refuse_file(p, path, ACF_ALERT_VERSION, why);
	return 1;
}

// Four airfoils per present foil part; two Reynolds numbers that (nearly) agree are spread to
// 0 and 99.9 so that the blend between them stays defined. 0 when one of them is missing in
// the simulator, which cannot fly the aircraft without it (its notice is raised).
static int load_airfoils(int p)
{
	veh_struct& v = veh[p];
	for (int en = 0; en <= 43; en++) {
		if (!have_this_part(p, en, 6)) continue;
		if (!load_foil_for_part(field_text(v.Rafl0[en], 40), p, en, 0, 0, 1)) return 0;
		if (!load_foil_for_part(field_text(v.Rafl1[en], 40), p, en, 0, 1, 1)) return 0;
		if (!load_foil_for_part(field_text(v.Tafl0[en], 40), p, en, 1, 0, 1)) return 0;
		if (!load_foil_for_part(field_text(v.Tafl1[en], 40), p, en, 1, 1, 1)) return 0;
		for (int rt = 0; rt < 2; rt++) {
			float* re = v.afl[en].re_num[rt];
			if (fabsf(re[1] - re[0]) < 0.01) {
				re[0] = 0.0f;
				re[1] = 99.9f;
			}
		}
	}
	return 1;
}

// The cockpit object beside the aircraft file: its path without the extension plus
// "_cockpit.obj".
static void build_cockpit(int p)
{
	if (!acf_build_cockpit) return;
	string path = field_text(veh[p].path, 500);
	if (path.size() > 4) path.resize(path.size() - 4);
	veh[p].cockpit_M = acf_build_cockpit(path + "_cockpit.obj");
}

static int read_acf(int p, int is_batch)
{
	veh_struct& v = veh[p];
	v.name[499] = 0;
	v.path[499] = 0;
	acf_refused = 0;
	if (!ACF_path_is_legal(app_path, v.path)) return 0;
	// An aircraft whose own files (paints, panel pictures, instruments, airfoils, sounds)
	// cannot be named in a path field is refused whole, with one notice, before any of them is
	// looked for: each would be its own notice, and the aircraft would fly without them.
	// Prepdesk reads the record only.
	const size_t derived = ACF_longest_derived_path(v.path);
	if (app_kind != APP_PREPDESK && derived >= 500) {
		const string path = field_text(v.path, 500);
		acf_refused = 1;
		memset(&v, 0, sizeof(veh_struct));
		__MACIBM_alert(0, ACF_ALERT_DERIVED, path_for_user(path),
		               "Its files' paths would take up to " + std::to_string(derived) +
		                   " characters, and 499 is the most that fits.",
		               "Move its folder to one with a shorter path, and open it there.", 16, "IO_ACF",
		               __LINE__);
		return 0;
	}

	char name[500], path[500];
	memcpy(name, v.name, 500);
	memcpy(path, v.path, 500);
	memset(&v, 0, sizeof(veh_struct));

	int result = read_current_version(p, path);
	if (result < 0) {
		ACF_refuse_file(p, path, ACF_ALERT_SHORT, "It ends before the whole aircraft was read.");
		result = 0;
	} else if (result == 0 && acf_old_reader) {
		result = acf_old_reader(path, p);
		if (result < 0) result = 0;  // refused, with its alert, by the older-version reader
	}
	if (result == 0 && !acf_refused) refuse_unknown_version(p, path);
	string why;
	if (result && !ACF_validate(p, &why)) {
		ACF_refuse_file(p, path, ACF_ALERT_LIMITS, why);
		result = 0;
	}

	memcpy(v.name, name, 500);
	memcpy(v.path, path, 500);
	v.cockpit_M = -1;
	if (!result) return 0;

	if (app_kind != APP_PREPDESK) {
		if (!load_airfoils(p)) {
			acf_refused = 1;
			return 0;
		}
		build_cockpit(p);
	}
	ACF_autoset(p);
	// The simulator flies no design that fails a check: the notice refuses the aircraft.
	if (ACF_check(p, is_batch) && app_kind == APP_VOLARIN) {
		acf_refused = 1;
		return 0;
	}
	return 1;
}

// ---------------------------------------------------------------- writing

int ACF_would_read_back(int p, const string& path, string* why, string* change)
{
	if (p < 0 || p >= ACF_MAX) return 0;
	why->clear();
	change->clear();
	// The reader refuses an aircraft whose own files could not be named in a path field.
	const size_t derived = ACF_longest_derived_path(path);
	if (derived >= 500) {
		*why = "Its files' paths would take up to " + std::to_string(derived) +
		       " characters, and 499 is the most that fits.";
		*change = "Choose a folder with a shorter path, or a shorter name, and save again.";
		return 0;
	}
	// The record as the reader checks it, from the file's bytes: texts ended, every number a
	// number, every count and code within its array.
	auto copy = std::make_unique<veh_struct>(veh[p]);
	copy->is_APL = 0;
	REC_end_texts(copy.get(), veh_fields, veh_field_count);
	if (record_in_limits(*copy, why)) return 1;
	*change = first_nonfinite(*copy).empty()
	              ? "Bring it within those limits, and save again."
	              : "Enter a number for it, or change the values it is worked out from, and save again.";
	return 0;
}

int ACF_check_writable(int p, const string& path)
{
	string why, change;
	if (ACF_would_read_back(p, path, &why, &change)) return 1;
	__MACIBM_alert(0, ACF_ALERT_UNSAVED, path_for_user(path), why, change, 16, "IO_ACF", __LINE__);
	return 0;
}

// The aircraft's path as its file stores it: below the program folder, as the shipped files
// have it ("Aircraft:General Aviation:172SP:172SP.acf"), so that an installation moved or
// copied elsewhere does not name a folder that is not there. A path outside the program folder
// is stored as it stands. The reader takes the path the file was opened with, whichever form
// the file holds.
static string stored_acf_path(const string& path)
{
	string a, f;
	if (app_path.empty() || !canonical_path(app_path, &a) || !canonical_path(path, &f)) return path;
	if (a == "/") a.clear();
	if (f.size() <= a.size() + 1 || f.compare(0, a.size(), a) != 0 || f[a.size()] != '/') return path;
	string rel = f.substr(a.size() + 1);
	for (char& c : rel)
		if (c == '/') c = ':';
	return rel.size() < sizeof(veh_struct::path) ? rel : path;
}

static int write_acf(int p)
{
	veh_struct& v = veh[p];
	v.name[499] = 0;
	v.path[499] = 0;
	string path = field_text(v.path, 500);
	// What the readers would refuse, or read as something else, is not written: the file on
	// disk stays as it was. Texts are ended where the reader ends them.
	REC_end_texts(&v, veh_fields, veh_field_count);
	ACF_cut_texts(v);
	if (!ACF_check_writable(p, path)) return 0;
	ACF_check(p, 0);
	v.is_APL = 0;
	char stored[sizeof v.path] = {};
	const string rel = stored_acf_path(path);
	memcpy(stored, rel.data(), rel.size());
	if (!ouf_open(path, ACF_FILE_KIND, ACF_VERSION)) return 0;
	// The record with its path field in the stored form; the slot keeps the path it has.
	const size_t at = offsetof(veh_struct, path);
	static_assert(offsetof(veh_struct, path) + sizeof(veh_struct::path) <= VEH_STORED_BYTES,
	              "the path field is part of the stored record");
	ouf.write((const char*)&v, (std::streamsize)at);
	ouf.write(stored, sizeof stored);
	ouf.write((const char*)&v + at + sizeof stored, (std::streamsize)(VEH_STORED_BYTES - at - sizeof stored));
	return ouf_close();  // a save cut short is told, and leaves the file as it was
}

int IO_acf(int IO_type, int p, int is_batch)
{
	if (p < 0 || p >= ACF_MAX) return 0;
	if (IO_type == 0) return read_acf(p, is_batch);
	if (IO_type == 1) return write_acf(p);
	return 0;
}
