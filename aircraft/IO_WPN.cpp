// Weapon files: one weapon record followed by the weapon's body radius and outline, found in a
// "weapons" folder beside the aircraft or in the program's weapons folder. The simulator turns
// a weapon it reads into flight-model units and derives its body's areas and inertia; the
// editor keeps the file's units.
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iomanip>

#include "aircraft/IO_ACF.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

#define WPN_FILE_KIND 3

// The body of a weapon file after its header: the record, the body radius and the outline.
struct wpn_body {
	wpn_struct w;
	float r;
	float X[20][18], Y[20][18], Z[20][18];
};
static_assert(sizeof(wpn_body) == WPN_RECORD_BYTES + 4 + 3 * 1440);

// A weapon name from an aircraft file names a file in a weapons folder, never a folder path.
static int is_bare_name(const string& name)
{
	if (name.empty() || name.size() >= 500 || name == "." || name == "..") return 0;
	for (char c : name)
		if (is_a_dir_char(c) || c == 0) return 0;
	return 1;
}

void get_wpn_path(int p, string name, string* path)
{
	*path = "";
	if (p < 0 || p >= ACF_MAX || !is_bare_name(name)) return;
	string acf(veh[p].path, strnlen(veh[p].path, sizeof(veh[p].path)));
	size_t cut = 0;
	for (size_t i = acf.size(); i-- > 1;)
		if (is_a_dir_char(acf[i])) {
			cut = i + 1;
			break;
		}
	// A path that would not fit a path field names no file that could be opened.
	if (cut > 0) {
		string beside = acf.substr(0, cut) + "weapons\\" + name;
		if (beside.size() < 500 && inf_open(beside, WPN_FILE_KIND, WPN_VERSION, 0)) {
			inf[inf_use].close();
			*path = beside;
			return;
		}
	}
	if (wpn_path.size() + name.size() < 500) *path = wpn_path + name;
}

// Swaps the bytes of n 4-byte words in place.
static void reverse_words(float* v, int n)
{
	unsigned char* b = (unsigned char*)v;
	for (int k = 0; k < n; k++, b += 4) {
		unsigned char t0 = b[0], t1 = b[1];
		b[0] = b[3];
		b[1] = b[2];
		b[2] = t1;
		b[3] = t0;
	}
}

// The record's lengths, masses and forces from file units into flight-model units, lengths
// measured from the weapon's centre of gravity.
static void convert_to_si(int p, int en)
{
	veh_struct& v = veh[p];
	wpn_struct& w = v.wpn[en];
	if (w.type == 3) {  // a gun has no body: its centre of gravity is its attachment point
		w.cgY = w.y_wpn_att;
		w.cgZ = w.z_wpn_att;
	}
	w.cgY *= con.fttomtrs;
	w.cgZ *= con.fttomtrs;
	w.x_wpn_att *= con.fttomtrs;
	w.y_wpn_att = w.y_wpn_att * con.fttomtrs - w.cgY;
	w.z_wpn_att = w.z_wpn_att * con.fttomtrs - w.cgZ;
	w.las_range *= con.fttomtrs;
	w.conv_range *= con.fttomtrs;
	w.bul_muzzle_speed *= con.fpmtomsc * 60.0f;
	w.bul_area *= con.sftosmtr / 144.0f;
	w.added_mass *= con.lbstokgs;
	w.total_weapon_mass_max *= con.lbstokgs;
	w.fuel_warhead_mass_max *= con.lbstokgs;
	w.total_weapon_mass_now = w.total_weapon_mass_max;
	w.fuel_warhead_mass_now = w.fuel_warhead_mass_max;
	w.mis_drag_chute_S *= con.sftosmtr;
	for (int k = 0; k < 3; k++) w.mis_thrust[k] *= con.lbstontn;
	for (int k = 0; k < 4; k++) {
		w.mis_fin_z[k] = w.mis_fin_z[k] * con.fttomtrs - w.cgZ;
		w.mis_fin_cr[k] *= con.fttomtrs;
		w.mis_fin_ct[k] *= con.fttomtrs;
		w.mis_fin_semilen[k] *= con.fttomtrs;
	}
	for (int i = 0; i < 20; i++)
		for (int j = 0; j < 18; j++) {
			v.body_X[en][i][j] *= con.fttomtrs;
			v.body_Y[en][i][j] = v.body_Y[en][i][j] * con.fttomtrs - w.cgY;
			v.body_Z[en][i][j] = v.body_Z[en][i][j] * con.fttomtrs - w.cgZ;
		}
}

// Areas, centroid and moments per unit mass of the weapon's body, taken as a thin shell.
static void derive_body(int p, int en)
{
	wpn_struct& w = veh[p].wpn[en];
	w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
	if (w.type == 3 || !acf_body_integrals) return;
	float wet = 0.0f;
	w.s_frn = w.s_sid = w.s_top = 0.0f;
	acf_body_integrals(p, en, 1, 0.0f, 0.0f, 0.0f, &w.s_frn, &w.s_sid, &w.s_top, &w.X_body_aero,
	                   &w.Y_body_aero, &w.Z_body_aero, &wet, &w.Jxx_unitmass, &w.Jyy_unitmass,
	                   &w.Jzz_unitmass);
	if (wet > 0.0f) {  // an outline without surface keeps moments of 0
		w.Jxx_unitmass /= wet;
		w.Jyy_unitmass /= wet;
		w.Jzz_unitmass /= wet;
	} else {
		w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
	}
}

static void report_weapon(const wpn_struct& w, const string& path)
{
	// The log's number format is the build-up's: the report's own is given back afterwards.
	const std::ios::fmtflags flags = cyc.flags();
	const std::streamsize precision = cyc.precision();
	string band(100, (char)0xA5);
	cyc << "\n" << band << "\nWeaapon " << path << ":\n" << band << "\n";
	cyc << std::fixed << std::setprecision(3);
	cyc << "The frontal area                is " << std::setw(8) << w.s_frn << " square meters.\n";
	cyc << "The side area                   is " << std::setw(8) << w.s_sid << " square meters.\n";
	cyc << "The top area                    is " << std::setw(8) << w.s_top << " square meters.\n";
	cyc << "The longitudinal centroid       is " << std::setw(8) << w.Z_body_aero
	    << " meters from the CG OF THE WEAPON.\n";
	cyc << "The lateral      centroid       is " << std::setw(8) << w.X_body_aero
	    << " meters from the CG OF THE WEAPON.\n";
	cyc << "The vertical     centroid       is " << std::setw(8) << w.Y_body_aero
	    << " meters from the CG OF THE WEAPON.\n";
	cyc << std::setprecision(2);
	cyc << "The radius of gyration in roll  is " << std::setw(7) << sqrtf(w.Jzz_unitmass) << " meters.\n";
	cyc << "The radius of gyration in pitch is " << std::setw(7) << sqrtf(w.Jxx_unitmass) << " meters.\n";
	cyc << "The radius of gyration in yaw   is " << std::setw(7) << sqrtf(w.Jyy_unitmass) << " meters.\n\n";
	cyc.flags(flags);
	cyc.precision(precision);
}

// The float design fields (all fields before the flight state i), merged into runs of
// neighbouring words, found once: the soundness test runs for every weapon every sub-step.
struct wpn_float_run {
	int offset, words;
};
static int wpn_float_runs(wpn_float_run* runs, int max)
{
	int n = 0;
	for (int k = 0; k < wpn_field_count; k++) {
		const rec_field& f = wpn_fields[k];
		if (f.kind != RF_F32 || f.offset >= (int)offsetof(wpn_struct, i)) continue;
		if (n > 0 && runs[n - 1].offset + 4 * runs[n - 1].words == f.offset)
			runs[n - 1].words += f.count;
		else if (n < max)
			runs[n++] = {f.offset, f.count};
	}
	return n;
}

int WPN_design_sound(const wpn_struct& w)
{
	static wpn_float_run runs[256];
	static const int n_runs = wpn_float_runs(runs, 256);
	const char* base = (const char*)&w;
	// A float is not finite when its exponent bits are all set; the or of the tests over a run
	// has no branch, so the scan stays cheap.
	uint32_t bad = 0;
	for (int r = 0; r < n_runs; r++) {
		const char* p = base + runs[r].offset;
		for (int e = 0; e < runs[r].words; e++) {
			uint32_t bits;
			memcpy(&bits, p + 4 * e, 4);
			bad |= (uint32_t)((bits & 0x7f800000u) == 0x7f800000u);
		}
	}
	if (bad) return 0;
	// A laser fires a beam: it has no rounds, no body and no mass (the builder has no field for
	// one), so it is sound once its values are numbers.
	if (w.type == 1 || w.type == 2) return 1;
	if (!(w.total_weapon_mass_max > 0.0f)) return 0;
	if (w.type >= 1 && w.type <= 4) return 1;
	return w.Jxx_unitmass > 0.0f && w.Jyy_unitmass > 0.0f && w.Jzz_unitmass > 0.0f;
}

static void refuse_weapon(const string& path, const string& why)
{
	__MACIBM_alert(0, "This weapon file is damaged, so I will not load it:", path, why,
	               "The weapon slot stays empty.", 16, "IO_WPN", __LINE__);
}

// The whole body of the file, checked before any of it reaches the slot.
static int read_weapon(int p, int en, const string& path)
{
	veh_struct& v = veh[p];
	if (!inf_open(path, WPN_FILE_KIND, WPN_VERSION, 0)) {
		v.wpn[en].type = 0;
		return 0;
	}
	wpn_body b;
	std::ifstream& f = inf[inf_use];
	f.read((char*)&b, sizeof(b));
	std::streamsize got = f.gcount();
	f.close();
	if (got != (std::streamsize)sizeof(b)) {
		v.wpn[en].type = 0;
		refuse_weapon(path, "It ends before the whole weapon was read.");
		return 0;
	}
	if (rev_inf_bin) {
		REC_reverse_words(&b.w, wpn_fields, wpn_field_count);
		reverse_words(&b.r, 1 + 3 * 20 * 18);
	}
	REC_end_texts(&b.w, wpn_fields, wpn_field_count);
	if (b.w.type < 0 || b.w.type > 23) {
		v.wpn[en].type = 0;
		refuse_weapon(path, "Its weapon kind " + std::to_string(b.w.type) + " is outside 0 to 23.");
		return 0;
	}
	v.wpn[en] = b.w;
	v.body_r[en] = b.r;
	memcpy(v.body_X[en], b.X, sizeof(b.X));
	memcpy(v.body_Y[en], b.Y, sizeof(b.Y));
	memcpy(v.body_Z[en], b.Z, sizeof(b.Z));

	// Steering belongs to the pilot who fires the weapon, never to the file that hands it over.
	v.wpn[en].rudd_rat = 0.0f;
	v.wpn[en].elev_rat = 0.0f;
	if (app_kind == APP_VOLARIN) {
		convert_to_si(p, en);
		derive_body(p, en);
		if (p == 0 && v.wpn[en].type != 3) report_weapon(v.wpn[en], path);
		if (v.wpn[en].type != 0 && !WPN_design_sound(v.wpn[en]))
			__MACIBM_alert(0, "This weapon cannot fly, so it stays on the aircraft:", path,
			               "Its mass or inertia is zero, or one of its design values is not a number.",
			               "Mend the weapon in the aircraft editor.", 16, "IO_WPN", __LINE__);
	}
	return 1;
}

static int write_weapon(int p, int en, const string& name, const string& path)
{
	veh_struct& v = veh[p];
	// The record is written as the reader leaves the slot: carried, not fired, its texts ended.
	// Else a weapon saved, opened and saved again gave a different file.
	wpn_struct rec = v.wpn[en];
	rec.action_mode = 0;
	rec.free_flyer = (rec.type >= 1 && rec.type <= 4) ? 0 : 1;
	REC_end_texts(&rec, wpn_fields, wpn_field_count);
	if (!ouf_open(path, WPN_FILE_KIND, WPN_VERSION)) return 0;
	ouf.write((const char*)&rec, sizeof(wpn_struct));
	ouf.write((const char*)&v.body_r[en], 4);
	ouf.write((const char*)v.body_X[en], sizeof(v.body_X[en]));
	ouf.write((const char*)v.body_Y[en], sizeof(v.body_Y[en]));
	ouf.write((const char*)v.body_Z[en], sizeof(v.body_Z[en]));
	if (!ouf_close()) return 0;  // told; the file is as it was
	// Every slot of the edited aircraft that carries this weapon gets the new design.
	for (int i = 0; i < 24; i++) {
		if (name.empty() || name.size() >= 500 || strncmp(v.wpn_name[i], name.c_str(), 500) != 0)
			continue;
		IO_wpn(0, 0, i, string(v.wpn_name[i], strnlen(v.wpn_name[i], 500)), C_s, 0);
		if (acf_rebuild_geometry) acf_rebuild_geometry();
	}
	return 1;
}

int IO_wpn(int IO_type, int p, int en, string name, string path, int use_path)
{
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 24) return 0;
	if ((IO_type == 0 || IO_type == 1) && !use_path) get_wpn_path(p, name, &path);
	int done = 0;
	if (IO_type == 0) done = read_weapon(p, en, path);
	if (IO_type == 1) done = write_weapon(p, en, name, path);
	// Whatever happened, the slot ends carried and not fired.
	wpn_struct& w = veh[p].wpn[en];
	w.action_mode = 0;
	w.free_flyer = (w.type >= 1 && w.type <= 4) ? 0 : 1;
	return done;
}
