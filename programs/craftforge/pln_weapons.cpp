// Craftforge's weapon mounts and weapon builder windows. Every field is drawn on veh[0] by a
// widget that holds it within its range in every frame it is shown; hidden fields keep their
// values. The builder's weapon lives in weapon slot CF_WPN_SLOT.
#include "programs/craftforge/pln_weapons.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/ACF_geo.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "shell/hl_shell.h"

// Draws the weapon mounts and the weapon builder on veh[0] and moves weapons between files and
// slots. Both windows load through CF_load_weapon, which checks the name, confirms that the file
// can be found again, and puts the slot back if reading fails. Both ways of saving in the builder
// first pass CF_weapon_writable. The builder's tabs edit the weapon in CF_WPN_SLOT, whose type
// decides which fields appear, while its file name, path and modified flag are kept in cs.
static craftforge::stg_struct& cs = craftforge::stg;

static const int CF_WPN_FILES = 3;  // file kind of weapon files

static string T(int i) { return stl.text[i]; }
// Lets several columns share one label: the callers ask for the name in the first column and the
// unit in the last.
static string col(const string& label, int name, int unit)
{
	string out;
	label_part(label, &out, name, unit);
	return out;
}
static string xyz(int text, char axis) { return string(xyz_name(T(text), axis)); }
// Reads a fixed character field that may fill its array with no terminating zero. n must not
// exceed the array's size.
static string text_of(const char* field, size_t n) { return string(field, strnlen(field, n)); }

int CF_weapon_kind_offered(int kind)
{
	// The same kinds as codes in CF_builder_kinds; a kind added to one list must be added to the
	// other. Kind 5, for example, is not offered.
	static const int offered[14] = {1, 2, 3, 4, 8, 9, 10, 14, 15, 19, 20, 21, 22, 23};
	for (int k : offered)
		if (k == kind) return 1;
	return 0;
}

// An angle from 89.5 to 90.5 is taken as vertical and negated, so 90 gives -90 and 89.7 gives
// -89.7; 45 comes back as 45.
float CF_fin_second_half(float value) { return std::fabs(value - 90.0f) <= 0.5f ? -value : value; }

// Empties the name, position and type of a station. The angles, the attachment and the other
// fields of wpn[j] stay as they were. A number outside 0 to 23 is ignored.
void CF_clear_station(int j)
{
	if (j < 0 || j > 23) return;
	veh_struct& v = veh[0];
	std::memset(v.wpn_name[j], 0, sizeof v.wpn_name[j]);
	v.z_wpn_att[j] = v.x_wpn_att[j] = v.y_wpn_att[j] = 0.0f;
	v.wpn[j].type = 0;
}

// ---------------------------------------------------------------- reading a chosen file

// 1 when the reader, given only the name (as the aircraft and the start-up read), finds the file
// at path; else a notice saying where a weapon must lie.
static int CF_weapon_found_again(const string& name, const string& path)
{
	// Looks the weapon up by its bare name and compares the result with the chosen path. If the
	// search ends at another file of the same name, the paths differ and the choice is refused.
	string found, chosen = path;
	get_wpn_path(0, name, &found);
	// Both paths get the same treatment of separators first, since the comparison is by exact
	// text.
	set_dir_chars(&found);
	set_dir_chars(&chosen);
	if (!found.empty() && found == chosen) return 1;
	MACIBM_alert(0, "This weapon could not be found again!", path,
	             "A weapon must lie in the folder \"weapons\" beside the aircraft file, or in the "
	             "folder \"Weapons\" of the installation.",
	             "Copy it there and choose it again.", 16);
	return 0;
}

// Reads a weapon file into a slot and returns 1 when it is in place. The checks come before the
// slot is touched, and a failed read is undone, so a result of 0 leaves the slot as it was.
int CF_load_weapon(int slot, const string& name, const string& path)
{
	// Slots 0 to 23 are stations; 24 is accepted as well, but has no station name to set.
	if (slot < 0 || slot > 24) return 0;
	// The limit of 500 leaves room for the terminating zero, so the longest accepted name has 499
	// characters.
	if (name.empty() || name.size() >= 500) {
		MACIBM_alert(0, "This weapon's name is too long!", name,
		             "A weapon file name must be shorter than 500 characters.",
		             "Rename the file and choose it again.", 16);
		return 0;
	}
	if (!CF_weapon_found_again(name, path)) return 0;
	veh_struct& v = veh[0];
	// The reader empties the slot when it fails: keep what it held to put back.
	const wpn_struct was = v.wpn[slot];
	// The body's radius and points lie in arrays of veh_struct outside wpn_struct, so the copy
	// above does not cover them and they are saved one by one.
	const float was_r = v.body_r[slot];
	float was_x[20][18], was_y[20][18], was_z[20][18];
	// The byte count comes from the local array, so its 20 by 18 shape must stay that of one slot
	// of body_X, body_Y and body_Z.
	std::memcpy(was_x, v.body_X[slot], sizeof was_x);
	std::memcpy(was_y, v.body_Y[slot], sizeof was_y);
	std::memcpy(was_z, v.body_Z[slot], sizeof was_z);
	// The first argument is 0 to read here and 1 where the builder saves.
	if (!IO_wpn(0, 0, slot, name, path, 1)) {
		v.wpn[slot] = was;
		v.body_r[slot] = was_r;
		std::memcpy(v.body_X[slot], was_x, sizeof was_x);
		std::memcpy(v.body_Y[slot], was_y, sizeof was_y);
		std::memcpy(v.body_Z[slot], was_z, sizeof was_z);
		MACIBM_alert(0, "I could not read this weapon file:", path,
		             "It is missing, unreadable, or not a weapon file.",
		             slot == CF_WPN_SLOT ? "The builder keeps the weapon it had." : "The station keeps the weapon it had.",
		             16);
		return 0;
	}
	if (slot < 24) {
		// Clearing the whole field first removes the tail of a longer old name and supplies the
		// terminating zero, since the copy below brings none.
		std::memset(v.wpn_name[slot], 0, sizeof v.wpn_name[slot]);
		std::memcpy(v.wpn_name[slot], name.data(), name.size());
		load_plane_geo(1, 0, 0, 0);
	}
	return 1;
}

// ---------------------------------------------------------------- weapon mounts (907)

static void CF_station(int j, float y)
{
	veh_struct& v = veh[0];
	BTN_flt(20, y, &v.z_wpn_att[j], 5, 2, 1, "");
	BTN_flt(90, y, &v.x_wpn_att[j], 5, 2, 1, "");
	BTN_flt(160, y, &v.y_wpn_att[j], 5, 2, 1, "");
	// C_s is a shared text buffer that offers the chooser a starting path; it does not belong to
	// this station.
	string name = text_of(v.wpn_name[j], 500), path = text_of(C_s, 500);
	// Kept to tell a real choice from none: the same name with an empty path loads nothing, while
	// the same name with a path is read again.
	const string was = name;
	if (BTN_select_file(300, y, &name, &path, CF_WPN_FILES, 998, T(645)) && !name.empty() &&
	    !(name == was && path.empty())) {
		// The path goes back to the shared buffer, cut to fit if needed. The load below uses the
		// full string.
		std::snprintf(C_s, sizeof C_s, "%s", path.c_str());
		CF_load_weapon(j, name, path);
	}
	BTN_flt(600, y, &v.psi_wpn_att[j], 4, 1, 1, "");
	BTN_flt(650, y, &v.the_wpn_att[j], 4, 1, 1, "");
	BTN_flt(700, y, &v.phi_wpn_att[j], 4, 1, 1, "");
	if (BTN_action(775, y, 0, 0, T(612))) CF_clear_station(j);
	// List choices from a file are held to the items the lists offer.
	if (v.wpn_att_con[j] < 0 || v.wpn_att_con[j] > 17) v.wpn_att_con[j] = 0;
	// The limits are the last indexes of the two lists, 17 for gear6 and 11 for vstb2. A list that
	// gains an item needs its limit raised here.
	if (v.wpn_att_prt[j] < 0 || v.wpn_att_prt[j] > 11) v.wpn_att_prt[j] = 0;
	// Attachments 1 to 11, flap to stab, also need a surface. For none and for the gears the
	// surface list is hidden and its value kept.
	if (v.wpn_att_con[j] >= 1 && v.wpn_att_con[j] <= 11)
		BTN_textlist(865, y, &v.wpn_att_prt[j],
		             "wing1L-wing1R-wing2L-wing2R-wing3L-wing3R-wing4L-wing4R-hstbL-hstbR-vstb1-vstb2", "");
	BTN_textlist(935, y, &v.wpn_att_con[j],
	             "none-flap-slat-ail1-ail2-elev-rudd-spo1-spo2-yawb-sbrk-stab-gear1-gear2-gear3-gear4-gear5-gear6",
	             "|attach");
}

static void CF_mounts()
{
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, -1, -1, "", &xn, &yn);
	const float t = mnw.win_dy - 28.0f - 34.0f;  // below the tabs
	OGL_string(37, 20, t - 8, T(541), 9999.0f, 100);
	OGL_string(37, 595, t - 8, "heading, pitch, and roll offsets (deg)", 9999.0f, 100);
	// Tab 1 shows stations 12 to 23 and other tabs 0 to 11, so CF_station stays within the 24
	// stations.
	const int first = cs.wdefW_tab == 1 ? 12 : 0;
	for (int r = 0; r < 12; r++) CF_station(first + r, t - 45 - 45 * r);
}

// ---------------------------------------------------------------- weapon builder (908)

// The builder's mass field of a weapon kind (its label), empty for a kind without one. The
// notices of the program are in English, as its labels are there.
static const char* mass_field(int kind)
{
	// These kinds must match those for which CF_builder_data draws total_weapon_mass_max, or the
	// notice would name a field that the builder does not show.
	if (kind == 3) return "round mass";
	if (kind == 4) return "shell mass";
	if (kind >= 8 && kind <= 22) return "total mass";
	if (kind == 23) return "tank mass";
	return "";
}

// Returns 1 when the weapon may be saved. Kinds without a mass field, such as 1 and 2, pass at
// once; for the others a mass of 0 or below, or NaN, gives a notice and 0.
int CF_weapon_writable()
{
	const wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	const string field = mass_field(w.type);
	if (field.empty() || w.total_weapon_mass_max > 0.0f) return 1;
	MACIBM_alert(0, "This weapon has no mass, so it could not fly!", "Its " + field + " is 0.",
	             "Set the " + field + " above 0 in the weapon builder, then save again.",
	             "The weapon was not saved.", 16);
	return 0;
}

static void CF_builder_files(float t)
{
	veh_struct& v = veh[0];
	BTN_frame1(9, 140, t - 40, 240, 0);
	OGL_string(38, 25, t - 43, text_of(cs.weapn_name, 500), 9999.0f, 100);
	if (BTN_action(80, t - 75, 0, 0, T(615))) {
		setup_base_wpn(CF_WPN_SLOT);
		// An empty name also hides the save button further down, so the new weapon must first be
		// named through "save as".
		std::memset(cs.weapn_name, 0, sizeof cs.weapn_name);
	}
	if (BTN_action(200, t - 75, 0, 0, T(616))) {
		wrk_path = wpn_path;
		// The dialog works on copies, so cancelling it or failing to write leaves the builder's
		// name and path alone.
		char name[500], path[500];
		std::memcpy(name, cs.weapn_name, 500);
		std::memcpy(path, cs.weapn_path, 500);
		// The mass check comes first, so nobody picks a file name for a weapon that would then be
		// refused.
		if (CF_weapon_writable() && dialog_opensave(999, CF_WPN_FILES, name, path) && name[0]) {
			// Both arrays are closed by hand before they are read as strings below.
			name[499] = path[499] = 0;
			if (IO_wpn(1, 0, CF_WPN_SLOT, name, path, 1)) {
				// The new name and path are taken over after a successful write, together with the
				// cleared modified flag.
				std::memcpy(cs.weapn_name, name, 500);
				std::memcpy(cs.weapn_path, path, 500);
				cs.wpn_mod = 0;
			}
		}
	}
	// Saving needs a name: a weapon never saved is named through "save as".
	if (cs.weapn_name[0] && BTN_action(80, t - 105, 0, 0, T(617)) && CF_weapon_writable() &&
	    IO_wpn(1, 0, CF_WPN_SLOT, text_of(cs.weapn_name, 500), text_of(cs.weapn_path, 500), 1))
		cs.wpn_mod = 0;
	if (BTN_action(200, t - 105, 0, 0, T(618))) {
		wrk_path = wpn_path;
		string name, path;
		// CF_load_weapon gives its own notices. When it returns 0, the old weapon and its name,
		// path and modified flag stay together.
		if (dialog_opensave(998, CF_WPN_FILES, &name, &path) && CF_load_weapon(CF_WPN_SLOT, name, path)) {
			std::snprintf(cs.weapn_name, sizeof cs.weapn_name, "%s", name.c_str());
			std::snprintf(cs.weapn_path, sizeof cs.weapn_path, "%s", path.c_str());
			cs.wpn_mod = 0;
		}
	}
	(void)v;
}

static void CF_builder_kinds(float t)
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	// Groups of kinds, each group after an extra gap.
	static const int codes[14] = {1, 2, 3, 4, 8, 9, 10, 14, 15, 19, 20, 21, 22, 23};
	// Runs in parallel with codes and group: one index gives a button's kind, its text and its
	// group.
	static const int texts[14] = {542, 543, 589, 590, 591, 592, 593, 594, 595, 596, 597, 598, 619, 368};
	static const int group[14] = {0, 0, 1, 2, 3, 3, 3, 4, 4, 5, 5, 5, 5, 6};
	// Rows are 27 apart and each new group adds 14. Row 3 in group 2 lies at t - 249 and row 4 in
	// group 3 at t - 290, a step of 41.
	for (int k = 0; k < 14; k++) BTN_is_int(40, t - 140 - 27 * k - 14 * group[k], &w.type, codes[k], T(texts[k]));
}

static void CF_builder_fins()
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	for (int f = 0; f < 4; f++) {
		const float x = 440 + 145 * f;
		// The four fins stand side by side, so the first column carries the label's name and the
		// last its unit.
		const int name = f == 0, unit = f == 3;
		BTN_flt(x, 310, &w.mis_fin_z[f], 4, 1, 1, col(T(549), name, unit));
		BTN_flt(x, 280, &w.mis_fin_cr[f], 4, 1, 0, col(T(550), name, unit));
		BTN_flt(x, 250, &w.mis_fin_ct[f], 4, 1, 0, col(T(551), name, unit));
		BTN_flt(x, 220, &w.mis_fin_semilen[f], 4, 1, 0, col(T(552), name, unit));
		BTN_flt(x, 190, &w.mis_fin_sweep[f], 3, 1, 1, col(T(553), name, unit));
		BTN_flt(x, 160, &w.mis_fin_conrat[f], 3, 2, 0, col(T(554), name, unit));
		BTN_flt(x, 130, &w.mis_fin_steer[f], 3, 1, 0, col(T(555), name, unit));
		// The second half follows the first; a vertical fin gets one half up and one down.
		const float was = w.mis_fin_dihed[f][0];
		BTN_flt(x, 100, &w.mis_fin_dihed[f][0], 3, 1, 1, col(T(556), name, unit));
		// Done on a change alone, so a second half read from a file stays until the first is
		// edited. Entering 30 gives 30 and 30; entering 90 gives 90 and -90.
		if (w.mis_fin_dihed[f][0] != was) w.mis_fin_dihed[f][1] = CF_fin_second_half(w.mis_fin_dihed[f][0]);
		string foil = text_of(w.mis_afl[f], 40), path = text_of(C_s, 500);
		const string foil_was = foil;
		// The choosers' frames are wider than a fin column: two a line, under the fins, the
		// second's frame ending inside the window (from 820 it ran 90 units past its edge) and
		// the first's label clear of the left box.
		if (BTN_select_file(f % 2 ? 710 : 370, f < 2 ? 60 : 30, &foil, &path, 2, 998, f == 0 ? T(642) : string()) &&
		    !foil.empty() &&
		    foil != foil_was) {
			// The field has 40 bytes, so 39 characters still leave a terminating zero. A longer
			// name is refused and the old airfoil stays.
			if (foil.size() >= 40)
				MACIBM_alert(0, "This airfoil's name is too long!", foil,
				             "An airfoil name must be shorter than 40 characters.",
				             "Rename the file and choose it again.", 16);
			else {
				// Only the airfoil's name is stored; the path from the chooser is dropped.
				std::memset(w.mis_afl[f], 0, 40);
				std::memcpy(w.mis_afl[f], foil.data(), foil.size());
			}
		}
	}
}

static void CF_builder_data(float t)
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	// CF_builder calls this after the kind buttons, so a kind picked in this frame already selects
	// the fields below.
	const int k = w.type;
	// The range also covers kinds that the builder has no button for, such as 11, so a weapon of
	// that kind read from a file still gets its fields.
	const int missile = k >= 8 && k <= 22;
	const float x = 440, x2 = 820;
	// Rows 40 apart: a field's arrows reach 17 above and below it, so fields 35 apart touched.
	BTN_flt(x, t - 40, &w.added_mass, 5, 1, 0, T(620));
	BTN_flt(x, t - 80, &w.z_wpn_att, 5, 2, 1, xyz(544, 'z'));
	BTN_flt(x, t - 120, &w.x_wpn_att, 5, 2, 1, xyz(545, 'x'));
	BTN_flt(x, t - 160, &w.y_wpn_att, 5, 2, 1, xyz(546, 'y'));
	if (missile) {
		BTN_flt(x, t - 200, &w.cgZ, 5, 2, 1, xyz(547, 'z'));
		BTN_flt(x, t - 240, &w.cgY, 5, 2, 1, xyz(548, 'y'));
	}
	if (k == 1 || k == 2) {
		BTN_flt(x2, t - 40, &w.las_range, 5, 0, 1, T(621));
		// conv_range is one field shared by kinds 1 to 4, so its value carries over when the kind
		// changes among them.
		BTN_flt(x2, t - 80, &w.conv_range, 4, 0, 1, T(622));
	} else if (k == 3) {
		// The explicit range keeps the rate at 1 or more, so it cannot be set to 0 here.
		BTN_flt_range(x2, t - 40, &w.bul_rounds_per_sec, 3, 0, 1, 999, T(623));
		BTN_flt(x2, t - 80, &w.bul_rounds, 5, 0, 1, T(624));
		BTN_flt(x2, t - 120, &w.bul_muzzle_speed, 4, 0, 1, T(625));
		// The same mass field appears with three decimals here, two for kind 4, and none for
		// missiles and tanks.
		BTN_flt(x2, t - 160, &w.total_weapon_mass_max, 4, 3, 1, T(626));
		BTN_flt(x2, t - 200, &w.bul_area, 5, 3, 1, T(627));
		BTN_flt(x2, t - 240, &w.conv_range, 4, 0, 1, T(628));
		BTN_flt(x2, t - 280, &w.gun_del_psi_deg_max, 3, 0, 1, T(629));
		BTN_flt(x2, t - 320, &w.gun_del_the_deg_max, 3, 0, 1, T(630));
	} else if (k == 4) {
		BTN_flt_range(x2, t - 40, &w.bul_rounds_per_sec, 3, 0, 1, 999, T(631));
		BTN_flt(x2, t - 80, &w.bul_rounds, 5, 0, 1, T(632));
		BTN_flt(x2, t - 120, &w.total_weapon_mass_max, 5, 2, 1, T(633));
		BTN_flt(x2, t - 160, &w.bul_area, 5, 1, 1, T(634));
		BTN_flt(x2, t - 200, &w.conv_range, 4, 0, 1, T(635));
	} else if (missile) {
		BTN_flt(x2, t - 40, &w.total_weapon_mass_max, 6, 0, 0, T(636));
		BTN_flt(x2, t - 80, &w.fuel_warhead_mass_max, 6, 0, 0, T(637));
		// A value read from a file may lie outside the list's five items, so it is reset to 0
		// before the list uses it as an index.
		if (w.warhead_type < 0 || w.warhead_type > 4) w.warhead_type = 0;
		BTN_textlist(x2, t - 120, &w.warhead_type, T(638), T(639));
		BTN_flt(x2, t - 160, &w.mis_drag_co, 4, 3, 0, T(640));
		BTN_flt(x2, t - 200, &w.mis_drag_chute_S, 6, 0, 0, T(641));
	} else if (k == 23) {
		BTN_flt(x2, t - 40, &w.total_weapon_mass_max, 6, 0, 0, T(369));
		BTN_flt(x2, t - 80, &w.fuel_warhead_mass_max, 6, 0, 0, T(370));
	}
	// Kind 23 has fins too, though it is outside the missile range and gets no centre of gravity
	// fields.
	if (k >= 8 && k <= 23) CF_builder_fins();
}

static void CF_builder()
{
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	const float t = mnw.win_dy - 28.0f - 34.0f;  // below the tabs
	float xn = 0, yn = 0;
	if (cs.wbldW_tab == 0) {
		BTN_subwin(34, 13, 10, 10, 270, -1, T(613), &xn, &yn);
		// xn, left by the first box, is where this one starts, so the left box must be drawn
		// first.
		BTN_subwin(34, 13, xn, 10, -1, -1, T(614), &xn, &yn);
		CF_builder_files(t);
		CF_builder_kinds(t);
		CF_builder_data(t);
	} else if (cs.wbldW_tab == 1) {
		BTN_subwin(34, 13, 10, 10, -1, -1, T(643), &xn, &yn);
		// Three columns at x 200, 450 and 700 pair mis_thrust[k] with mis_duration[k].
		for (int k = 0; k < 3; k++) {
			const float x = 200 + 250 * k;
			BTN_flt(x, t - 60, &w.mis_thrust[k], 6, 0, 0, col(T(557), k == 0, k == 2));
			BTN_flt(x, t - 100, &w.mis_duration[k], 5, 1, 0, col(T(558), k == 0, k == 2));
		}
	} else if (cs.wbldW_tab == 2) {
		BTN_subwin(34, 13, 10, 10, -1, -1, T(644), &xn, &yn);
		// Three digits alone would allow angles past 180, so the range is given explicitly.
		BTN_flt_range(300, t - 60, &w.mis_cone_width, 3, 0, 0, 180, T(572));
		BTN_flt(300, t - 100, &w.mis_crat_per_deg_bore, 5, 4, 0, T(573));
		BTN_flt(300, t - 140, &w.mis_crat_per_degpersec_bore, 5, 4, 0, T(574));
		BTN_flt(300, t - 180, &w.mis_crat_per_degpersec, 5, 4, 0, T(575));
	}
}

// Returns 1 after drawing window 907 or 908 and 0 for other numbers, with nothing drawn.
int CF_weapon_window(int win)
{
	if (win == 907) {
		CF_mounts();
		return 1;
	}
	if (win == 908) {
		CF_builder();
		return 1;
	}
	return 0;
}
