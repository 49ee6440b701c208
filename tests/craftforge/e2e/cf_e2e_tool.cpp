// The checks of the end-to-end run of the real program, as a small command-line tool that the
// script calls between runs:
//   prefs INSTALL ACF         writes Craftforge's preferences naming the aircraft ACF
//   show-prefs INSTALL        prints the view, tabs and zoom the preferences hold
//   same INSTALL SAVED SHIPPED   the saved file equals the shipped one field by field (the
//                             name and path the writer fills, and what the derived values
//                             move by a search step, excepted)
//   changed INSTALL SAVED SHIPPED  the simulator's reader and loader take the saved file
//                             without an alert, and its fuselage differs from the shipped one
//   panel INSTALL SAVED SHIPPED    as same, but the panel slots may differ: prints each
//                             instrument removed, added or moved ("removed KIND X Y", "added
//                             KIND X Y SIZE", "moved KIND X Y NEWX NEWY"), nothing for equal slots
//   layout INSTALL SAVED OTHER     the saved panel slots equal those of OTHER (an aircraft file,
//                             or "default" for the built-in layout of the saved aircraft)
//   windows INSTALL SAVED SHIPPED  the reader and loader take the file saved after the edits
//                             through the parameter windows without an alert, and it equals
//                             the shipped one with those edits (and what they derive)
//   weapons INSTALL           writes the two fixture weapons into the "Weapons" folder: a drop
//                             tank and an air-to-air missile
//   mounted INSTALL SAVED SHIPPED  the reader and loader take the saved file without an alert;
//                             a station carries the drop tank at a place of its own, and the
//                             rest equals the shipped file with the first tyre radius 0.1 more,
//                             door 1 opening early with one corner of its outline moved,
//                             the centre of gravity a foot
//                             aft, the chute area 10 more and the low-speed pitch rate gain 0.1
//                             more (the builder's body that of the saved missile "aam2.wpn")
//   weapon INSTALL FILE       the missile saved by the builder under FILE reads back with its
//                             fin dihedral (both halves), first-stage thrust and body changed
// Exit status 0 when the check passed; every difference found is printed.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "aircraft/ACF_geo.h"
#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/IO_AFL.h"
#include "aircraft/veh_struct.h"
#include "design/acf_design.h"
#include "flight/DEF_angles.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "shell/hl_shell.h"

#define CF_E2E_FRAMES 400  // frames of derivation, past which the resting search has settled

static int alerts;

static void count_alert(int, const std::string lines[4], int type, const char*, int)
{
	std::printf("alert %d: %s | %s | %s | %s\n", type, lines[0].c_str(), lines[1].c_str(),
	            lines[2].c_str(), lines[3].c_str());
	alerts++;
	if (type == 17) throw 1;
}

static void set_install(const std::string& dir)
{
	HL_set_paths(dir + "/");
	gen_path = app_path + "Resources:Preferences:Corvane 7 Craftforge.prf";
}

static int read_into(int p, const std::string& path)
{
	std::memset((void*)&veh[p], 0, sizeof(veh_struct));
	std::snprintf(veh[p].name, 500, "%s", path.substr(path.find_last_of('/') + 1).c_str());
	std::snprintf(veh[p].path, 500, "%s", path.c_str());
	return IO_acf(0, p, 0);
}

static int write_prefs(const std::string& acf)
{
	craftforge::stg = craftforge::stg_struct();
	craftforge::stg.fuse_zoom = 1.0f;
	craftforge::stg.interface_x = 512.0f;
	craftforge::stg.interface_y = 384.0f;
	craftforge::stg.show_panel = craftforge::stg.show_editor = 1;
	std::snprintf(veh[0].name, 500, "%s", acf.substr(acf.find_last_of('/') + 1).c_str());
	std::snprintf(veh[0].path, 500, "%s", acf.c_str());
	flt[0].dob_x = flt[0].dob_y = 0.0;
	flt[0].dob_z = -10.0;
	flt[0].the = 0.0f;
	flt[0].psi = 250.0f;
	flt[0].phi = -30.0f;
	return handle_prefs(1, IO_WRITE, gen_path) ? 0 : 1;
}

static int show_prefs()
{
	if (!handle_prefs(1, IO_READ, gen_path)) return 1;
	const craftforge::stg_struct& s = craftforge::stg;
	std::printf("zoom %.4f view %d bodytab %d psi %.1f phi %.1f the %.1f\n", s.fuse_zoom,
	            s.body_edit_view, s.bodyW_tab, flt[0].psi, flt[0].phi, flt[0].the);
	return 0;
}

// 1 when field f of a and b hold the same bytes.
static bool same_bytes(const veh_struct& a, const veh_struct& b, const rec_field& f, int k, int size)
{
	return std::memcmp((const char*)&a + f.offset + (size_t)k * size, (const char*)&b + f.offset + (size_t)k * size,
	                   (size_t)size) == 0;
}

// The panel slots, which the panel editor changes.
static bool is_panel_field(const std::string& name)
{
	return name == "ins_type" || name == "ins_size" || name == "ins_x" || name == "ins_y";
}

// The saved file (veh[2]) against the shipped one (veh[1]) with the edits applied to it: the
// editor's frames derive values from the edited aircraft (they settle, and the resting search
// moves by one step a frame; the last two frames give the step), and every stored value of the
// saved file equals that derivation.
static int compare_edited(void (*edits)(veh_struct& v, const veh_struct& saved), bool skip_panel = false)
{
	veh[0] = veh[1];
	if (edits) edits(veh[0], veh[2]);
	auto edited = std::make_unique<veh_struct>(veh[0]);
	auto prev = std::make_unique<veh_struct>();
	for (int frame = 0; frame < CF_E2E_FRAMES; frame++) {
		if (frame == CF_E2E_FRAMES - 1) *prev = veh[0];
		flt[0].swdi_rat = 0.0f;
		update_def_angles(0);
		load_plane_geo(0, 0, 0, 0);
		update_plane_specs();
	}
	const veh_struct& a = *edited;
	const veh_struct& b = veh[2];
	const veh_struct& d = veh[0];
	const veh_struct& dp = *prev;
	int bad = 0;
	for (int i = 0; i < veh_field_count; i++) {
		const rec_field& f = veh_fields[i];
		const std::string name = f.name;
		if (name == "name" || name == "path" || f.kind == RF_PAD) continue;
		if (skip_panel && is_panel_field(name)) continue;
		// Set by the paint loaded with the drawing, which this check does not load.
		if (name.rfind("has_litemap_tex", 0) == 0) continue;
		const int size = (f.kind == RF_I32 || f.kind == RF_F32) ? 4 : 1;
		for (int k = 0; k < f.count; k++) {
			if (same_bytes(a, b, f, k, size)) continue;
			if (f.kind == RF_F32) {
				float va, vb, vd, vp;
				std::memcpy(&va, (const char*)&a + f.offset + k * 4, 4);
				std::memcpy(&vb, (const char*)&b + f.offset + k * 4, 4);
				std::memcpy(&vd, (const char*)&d + f.offset + k * 4, 4);
				std::memcpy(&vp, (const char*)&dp + f.offset + k * 4, 4);
				const float step = std::fabs(vd - vp);
				const float tiny = 1e-4f * std::fmax(std::fabs(vd), 1.0f);
				if (std::fabs(vb - vd) <= step + tiny) continue;
				std::printf("%s[%d]: expected %g saved %g derived %g (one step %g)\n", f.name, k, va, vb, vd, step);
			} else {
				if (!same_bytes(a, d, f, k, size) && same_bytes(d, b, f, k, size)) continue;
				std::printf("%s[%d]: differs\n", f.name, k);
			}
			bad++;
		}
	}
	return bad ? 1 : 0;
}

static int compare_same(const std::string& saved, const std::string& shipped, bool skip_panel = false)
{
	if (!read_into(1, shipped) || !read_into(2, saved)) return 1;
	return compare_edited(nullptr, skip_panel);
}

// The edits the end-to-end run makes through the windows, on the shipped trainer: one
// tail-number character stepped, text appended to the description, the never-exceed speed
// raised by a tens-digit click, the airspeed dial range turned on, the propeller radius raised
// by a tenths-digit click, the first element of wing 1 made an aileron (which takes its flap
// flag), the tip airfoil of wing 1 chosen, and the Fowler flap kind.
static void windows_edits(veh_struct& v, const veh_struct& saved)
{
	if (saved.tailnum[5] != v.tailnum[5] && std::isalnum((unsigned char)saved.tailnum[5])) v.tailnum[5] = saved.tailnum[5];
	else std::printf("the tail number's last character did not step\n");
	std::strncat(v.descrip, " Edited.", sizeof v.descrip - std::strlen(v.descrip) - 1);
	v.Vne_kts += 10.0f;
	v.cus_rnd_use[0] = 1;
	v.semilen_SEG[0] += 0.1f;
	v.ail1[9][0] = 1;
	v.flap[9][0] = 0;
	std::memset(v.Tafl0[9], 0, 40);
	std::snprintf(v.Tafl0[9], 40, "laminar 15 percent.afl");
	load_foil_for_part(v.Tafl0[9], 0, 9, 1, 0);
	v.flap_type = 4;
	const float f = std::fmin(1.0f, (v.flap_cratR + v.flap_cratT) * 0.5f / 0.35f);
	v.flap_cl = f * 1.90f;
	v.flap_cd = f * 0.14f;
	v.flap_cm = f * -0.50f;
}

// The shipped aircraft read into slot 1, the saved one read and loaded into slot 2 as the
// simulator loads it; 0 when a file does not read or the load raises an alert.
static int load_in_simulator(const std::string& saved, const std::string& shipped)
{
	if (!read_into(1, shipped)) return 0;
	app_kind = APP_VOLARIN;
	alerts = 0;
	if (!read_into(2, saved)) return 0;
	std::snprintf(veh[2].path, 500, "%s", saved.c_str());
	load_plane(2);
	return alerts ? 0 : 1;
}

static int compare_windows(const std::string& saved, const std::string& shipped)
{
	if (!load_in_simulator(saved, shipped)) return 1;
	// The loader fills what the flight needs; the comparison is of the file as read.
	app_kind = APP_CRAFTFORGE;
	if (!read_into(2, saved)) return 1;
	return compare_edited(windows_edits);
}

static int compare_changed(const std::string& saved, const std::string& shipped)
{
	if (!load_in_simulator(saved, shipped)) return 1;
	if (std::memcmp(veh[1].body_X[44], veh[2].body_X[44], sizeof veh[1].body_X[44]) == 0 &&
	    std::memcmp(veh[1].body_Y[44], veh[2].body_Y[44], sizeof veh[1].body_Y[44]) == 0) {
		std::printf("the fuselage is the shipped one\n");
		return 1;
	}
	return 0;
}

// The instruments of the saved panel against the shipped one, slot by slot.
static int panel_changes(const std::string& saved, const std::string& shipped)
{
	const int others = compare_same(saved, shipped, true);
	const veh_struct& a = veh[1];
	const veh_struct& b = veh[2];
	for (int s = 0; s < 300; s++) {
		const int ka = a.ins_type[s], kb = b.ins_type[s];
		if (ka != kb) {
			if (ka != -1) std::printf("removed %d %g %g\n", ka, a.ins_x[s], a.ins_y[s]);
			if (kb != -1) std::printf("added %d %g %g %g\n", kb, b.ins_x[s], b.ins_y[s], b.ins_size[s]);
		} else if (ka != -1 && (a.ins_x[s] != b.ins_x[s] || a.ins_y[s] != b.ins_y[s] || a.ins_size[s] != b.ins_size[s])) {
			std::printf("moved %d %g %g %g %g\n", ka, a.ins_x[s], a.ins_y[s], b.ins_x[s], b.ins_y[s]);
		}
	}
	return others;
}

// The saved panel slot by slot against another aircraft's, or the built-in default layout.
static int layout_equal(const std::string& saved, const std::string& other)
{
	if (!read_into(2, saved)) return 1;
	if (other == "default") {
		veh[0] = veh[2];
		set_default_instruments();
	} else {
		if (!read_into(0, other)) return 1;
	}
	int bad = 0;
	for (int s = 0; s < 300; s++) {
		if (veh[0].ins_type[s] == veh[2].ins_type[s] &&
		    (veh[0].ins_type[s] == -1 || (veh[0].ins_x[s] == veh[2].ins_x[s] && veh[0].ins_y[s] == veh[2].ins_y[s] &&
		                                  veh[0].ins_size[s] == veh[2].ins_size[s])))
			continue;
		std::printf("slot %d: kind %d at %g,%g size %g, expected kind %d at %g,%g size %g\n", s, veh[2].ins_type[s],
		            veh[2].ins_x[s], veh[2].ins_y[s], veh[2].ins_size[s], veh[0].ins_type[s], veh[0].ins_x[s],
		            veh[0].ins_y[s], veh[0].ins_size[s]);
		bad++;
	}
	return bad ? 1 : 0;
}

// The fixture missile: kind 19 with fins, one rocket stage and the default body.
static void fixture_missile()
{
	setup_base_wpn(CF_WPN_SLOT);
	wpn_struct& w = veh[0].wpn[CF_WPN_SLOT];
	w.type = 19;
	w.added_mass = 10.0f;
	w.total_weapon_mass_max = 190.0f;
	w.fuel_warhead_mass_max = 60.0f;
	for (int f = 0; f < 4; f++) {
		w.mis_fin_z[f] = 1.0f;
		w.mis_fin_cr[f] = w.mis_fin_ct[f] = 0.5f;
		w.mis_fin_semilen[f] = 0.4f;
		w.mis_fin_dihed[f][0] = w.mis_fin_dihed[f][1] = 10.0f * f;
	}
	w.mis_thrust[0] = 2000.0f;
	w.mis_duration[0] = 3.0f;
}

static int write_fixture_weapons()
{
	setup_base_wpn(CF_WPN_SLOT);
	veh[0].wpn[CF_WPN_SLOT].type = 23;
	veh[0].wpn[CF_WPN_SLOT].total_weapon_mass_max = 200.0f;
	veh[0].wpn[CF_WPN_SLOT].fuel_warhead_mass_max = 1500.0f;
	if (!IO_wpn(1, 0, CF_WPN_SLOT, "droptank.wpn", wpn_path + "droptank.wpn", 1)) return 1;
	fixture_missile();
	return IO_wpn(1, 0, CF_WPN_SLOT, "aam.wpn", wpn_path + "aam.wpn", 1) ? 0 : 1;
}

// The drop tank mounted on a station that was free, at a place other than 0, 0, 0.
static int mounted_edits_station = -1;
static int mounted_edits_missing = 0;  // edits the saved file lacks
static void mounted_edits(veh_struct& v, const veh_struct& saved)
{
	// The digit clicks, as the number field steps them.
	v.tire_radius[67] = (float)((double)v.tire_radius[67] + 0.1);
	// The first door opens early, and exactly one corner of its outline was dragged.
	int corners = 0;
	for (int c = 0; c < 4; c++)
		if (std::memcmp(v.gear_door_geo[0][c], saved.gear_door_geo[0][c], sizeof v.gear_door_geo[0][c])) corners++;
	if (saved.gear_door_typ[0] != 1 || corners != 1)
		std::printf("door 1: type %d, %d corners moved (want type 1, one corner)\n", saved.gear_door_typ[0], corners),
		    mounted_edits_missing++;
	v.gear_door_typ[0] = 1;
	std::memcpy(v.gear_door_geo[0], saved.gear_door_geo[0], sizeof v.gear_door_geo[0]);
	v.cgZ = (float)((double)v.cgZ + 1.0);
	v.chute_area = (float)((double)v.chute_area + 10.0);
	v.ASlo_thedot_k = (float)((double)v.ASlo_thedot_k + 0.1);
	// The aircraft file keeps the builder's weapon body too: the missile as it was saved.
	if (!IO_wpn(0, 0, CF_WPN_SLOT, "aam2.wpn", wpn_path + "aam2.wpn", 1))
		std::printf("the saved missile does not read\n"), mounted_edits_missing++;
	for (int j = 0; j < 24; j++)
		if (!v.wpn_name[j][0] && std::strcmp(saved.wpn_name[j], "droptank.wpn") == 0 &&
		    (saved.z_wpn_att[j] != 0.0f || saved.x_wpn_att[j] != 0.0f || saved.y_wpn_att[j] != 0.0f)) {
			std::memcpy(v.wpn_name[j], saved.wpn_name[j], 500);
			v.z_wpn_att[j] = saved.z_wpn_att[j];
			v.x_wpn_att[j] = saved.x_wpn_att[j];
			v.y_wpn_att[j] = saved.y_wpn_att[j];
			// Mounting reads the weapon into the station's slot, its body with it.
			if (!IO_wpn(0, 0, j, "droptank.wpn", wpn_path + "droptank.wpn", 1))
				std::printf("the drop tank does not read\n"), mounted_edits_missing++;
			mounted_edits_station = j;
			return;
		}
	std::printf("no free station carries the drop tank at a place of its own\n");
}

static int compare_mounted(const std::string& saved, const std::string& shipped)
{
	if (!load_in_simulator(saved, shipped)) return 1;
	// The loader arms every station from its file: the tank's station carries a fuel tank.
	int tanks = 0;
	for (int j = 0; j < 24; j++)
		if (std::strcmp(veh[2].wpn_name[j], "droptank.wpn") == 0 && veh[2].wpn[j].type == 23) tanks++;
	if (tanks != 1) {
		std::printf("%d stations carry the drop tank after the load, not 1\n", tanks);
		return 1;
	}
	app_kind = APP_CRAFTFORGE;
	if (!read_into(2, saved)) return 1;
	const int bad = compare_edited(mounted_edits);
	return mounted_edits_station < 0 || mounted_edits_missing ? 1 : bad;
}

static int compare_weapon(const std::string& file)
{
	fixture_missile();
	const wpn_struct was = veh[0].wpn[CF_WPN_SLOT];
	float was_x[20][18], was_y[20][18];
	std::memcpy(was_x, veh[0].body_X[CF_WPN_SLOT], sizeof was_x);
	std::memcpy(was_y, veh[0].body_Y[CF_WPN_SLOT], sizeof was_y);
	const std::string name = file.substr(file.find_last_of('/') + 1);
	alerts = 0;
	if (!IO_wpn(0, 0, 3, name, wpn_path + name, 1) || alerts) return 1;
	const wpn_struct& w = veh[0].wpn[3];
	int bad = 0;
	int fins = 0;
	for (int f = 0; f < 4; f++)
		if (w.mis_fin_dihed[f][0] != was.mis_fin_dihed[f][0]) {
			fins++;
			const float second = std::fabs(w.mis_fin_dihed[f][0] - 90.0f) <= 0.5f ? -w.mis_fin_dihed[f][0] : w.mis_fin_dihed[f][0];
			if (w.mis_fin_dihed[f][1] != second) std::printf("fin %d: second half %g\n", f, w.mis_fin_dihed[f][1]), bad++;
		}
	if (fins != 1) std::printf("%d fin dihedrals changed, not 1\n", fins), bad++;
	if (w.mis_thrust[0] == was.mis_thrust[0]) std::printf("the first stage's thrust is unchanged\n"), bad++;
	if (w.type != 19 || w.mis_duration[0] != was.mis_duration[0] || w.total_weapon_mass_max != was.total_weapon_mass_max)
		std::printf("the kind, burn time or mass changed\n"), bad++;
	if (std::memcmp(was_x, veh[0].body_X[3], sizeof was_x) == 0 && std::memcmp(was_y, veh[0].body_Y[3], sizeof was_y) == 0)
		std::printf("the body is unchanged\n"), bad++;
	return bad ? 1 : 0;
}

int main(int argc, char** argv)
{
	if (argc < 3) return 2;
	const std::string cmd = argv[1];
	app_kind = APP_CRAFTFORGE;
	CON_set_conversions();
	ALERT_SetTestHook(count_alert);
	set_install(argv[2]);
	try {
		if (cmd == "prefs" && argc == 4) return write_prefs(argv[3]);
		if (cmd == "show-prefs") return show_prefs();
		if (cmd == "same" && argc == 5) return compare_same(argv[3], argv[4]) || alerts;
		if (cmd == "changed" && argc == 5) return compare_changed(argv[3], argv[4]);
		if (cmd == "panel" && argc == 5) return panel_changes(argv[3], argv[4]) || alerts;
		if (cmd == "layout" && argc == 5) return layout_equal(argv[3], argv[4]) || alerts;
		if (cmd == "windows" && argc == 5) return compare_windows(argv[3], argv[4]) || alerts;
		if (cmd == "weapons") return write_fixture_weapons();
		if (cmd == "mounted" && argc == 5) return compare_mounted(argv[3], argv[4]) || alerts;
		if (cmd == "weapon" && argc == 4) return compare_weapon(argv[3]);
	} catch (int) {
		return 3;
	}
	return 2;
}
