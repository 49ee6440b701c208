// Older aircraft files made by the tests from a current record or from the older record's field
// table: the map of carried fields, the older record filled back from a current one, and the
// files of versions 600, 626 and 700 in either byte order. Nothing here comes from an existing
// aircraft file.
#pragma once
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/OLD_IO_ACF.h"
#include "aircraft/OLD_struct.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"

inline const rec_field* find_field(const rec_field* t, int n, const std::string& name)
{
	for (int i = 0; i < n; i++)
		if (name == t[i].name) return &t[i];
	return nullptr;
}
inline const rec_field* old_field(const std::string& name)
{
	return find_field(old_fields, old_field_count, name);
}
inline const rec_field* veh_field(const std::string& name)
{
	return find_field(veh_fields, veh_field_count, name);
}
inline int elem_bytes(const rec_field* f) { return (f->kind == RF_I32 || f->kind == RF_F32) ? 4 : 1; }
inline unsigned char* old_at(const rec_field* f) { return (unsigned char*)&old + f->offset; }
inline unsigned char* veh_at(int p, const rec_field* f) { return (unsigned char*)&veh[p] + f->offset; }

// Old fields that the current record does not take, though a field of the same name may exist.
inline const std::set<std::string> not_carried = {
    "size_x", "size_z", "has_SC_fd", "has_stallwarn", "has_litemap_tex", "est_Vs_msc",
    "lan_lite_the_ref", "ins_delx", "ins_dely", "prop_mass", "miprop_rpm", "discarea",
    "flapEQ", "slatEQ", "sbrkEQ", "in_downwash", "gear_def", "gear_znodef", "trq_max_prp",
    "d07", "d08", "d09", "d10", "d11", "d12", "d13", "d14", "d15", "is_taildragger",
    "OLD_OVERALL_RETRACT_TIME", "stall_warn_aoa", "eng_mass", "num_thrustpoints",
    "props_linked", "int_overflow", "old_struct_last_data", "has_nav", "has_radar",
    "dummy_int", "xint_overflow", "xchr_overflow", "chr_overflow", "chr_overflow2",
    "ac_type", "HUD_type", "hstab_type", "vstab_type", "tail_or_main_omegarat", "gear_rat"};
// Same-named fields that the conversion changes by rule (tested with the edge cases), or that
// the current record holds in another form (tested as renamed below).
inline const std::set<std::string> by_rule = {
    "prop_type", "tank_rat",   "HUD_ctr_y",  "reversed_pitch", "vectarmY",
    "vectarmZ",  "gear_steers", "gear_ynodef", "varsweepEQ",    "vardihedEQ"};

// A carried field: old field (element first) into new field (element first), count elements;
// per part when the old field holds 57 parts.
struct carried {
	const char* from;
	int from_el;
	const char* to;
	int to_el, count;
};
inline const carried renamed[] = {
    {"asi_kts", 0, "asi_is_kts", 0, 1},         {"peX", 0, "pe_xyz", 0, 1},
    {"peY", 0, "pe_xyz", 1, 1},                 {"peZ", 0, "pe_xyz", 2, 1},
    {"has_lanlite3", 0, "has_taxilite", 0, 1},  {"lanlite1X", 0, "lanlite1_xyz", 0, 1},
    {"lanlite1Y", 0, "lanlite1_xyz", 1, 1},     {"lanlite1Z", 0, "lanlite1_xyz", 2, 1},
    {"lanlite2X", 0, "lanlite2_xyz", 0, 1},     {"lanlite2Y", 0, "lanlite2_xyz", 1, 1},
    {"lanlite2Z", 0, "lanlite2_xyz", 2, 1},     {"lanlite3X", 0, "lanlite3_xyz", 0, 1},
    {"lanlite3Y", 0, "lanlite3_xyz", 1, 1},     {"lanlite3Z", 0, "lanlite3_xyz", 2, 1},
    {"fuserb1X", 0, "fuserb1_xyz", 0, 1},       {"fuserb1Y", 0, "fuserb1_xyz", 1, 1},
    {"fuserb1Z", 0, "fuserb1_xyz", 2, 1},       {"fuserb2X", 0, "fuserb2_xyz", 0, 1},
    {"fuserb2Y", 0, "fuserb2_xyz", 1, 1},       {"fuserb2Z", 0, "fuserb2_xyz", 2, 1},
    {"tailliteX", 0, "taillite_xyz", 0, 1},     {"tailliteY", 0, "taillite_xyz", 1, 1},
    {"tailliteZ", 0, "taillite_xyz", 2, 1},     {"refuel_X", 0, "refuel_xyz", 0, 1},
    {"refuel_Y", 0, "refuel_xyz", 1, 1},        {"refuel_Z", 0, "refuel_xyz", 2, 1},
    {"HUD_ctr_y", 0, "HUD_ctr_y", 0, 1},        {"auto_featherEQ", 0, "auto_feather_EQ", 0, 1},
    {"pmax", 0, "power_max", 0, 1},             {"tmax", 0, "thrust_max", 0, 1},
    {"burnerinc", 0, "burner_inc", 0, 1},       {"critalt", 0, "crit_alt_prop", 0, 1},
    {"mpmax", 0, "MP_max", 0, 1},               {"spooltime_jet", 0, "throt_time_jet", 0, 1},
    {"spooltime_prop", 0, "throt_time_prop", 0, 1}, {"fmax_sl", 0, "rock_max_sl", 0, 1},
    {"fmax_opt", 0, "rock_max_opt", 0, 1},      {"fmax_vac", 0, "rock_max_vac", 0, 1},
    {"h_opt", 0, "rock_h_opt", 0, 1},           {"revthrust_eq", 0, "rev_thrust_EQ", 0, 1},
    {"reversed_pitch", 0, "reversed_pitch", 0, 1}, {"sidecant", 0, "side_cant_init", 0, 8},
    {"vertcant", 0, "vert_cant_init", 0, 8},    {"nw_cutoff_speed", 0, "nw_cutoff_omega", 0, 1},
    {"ail1pitch", 0, "ail1_pitch", 0, 1},       {"ail1flaps", 0, "ail1_flaps", 0, 1},
    {"ail2pitch", 0, "ail2_pitch", 0, 1},       {"ail2flaps", 0, "ail2_flaps", 0, 1},
    {"stabroll", 0, "stab_roll", 0, 1},         {"stabhdng", 0, "stab_hdng", 0, 1},
    {"ail2vmax", 0, "ail2_vmax", 0, 1},         {"diff_thro_with_hdng", 0, "diff_thro_hdng", 0, 1},
    {"cyclic_elev", 0, "cyclic_def_elev", 0, 1}, {"cyclic_ailn", 0, "cyclic_def_ailn", 0, 1},
    {"puffL", 0, "puff_LMN", 0, 1},             {"puffM", 0, "puff_LMN", 1, 1},
    {"puffN", 0, "puff_LMN", 2, 1},             {"puffX", 0, "puff_xyz", 0, 1},
    {"puffY", 0, "puff_xyz", 1, 1},             {"puffZ", 0, "puff_xyz", 2, 1},
    {"AShiV", 0, "AShiV_old_all", 0, 1},        {"ASloV", 0, "ASloV_old_all", 0, 1},
    {"has_clutch", 0, "has_clutchswitch", 0, 1}, {"elevflaps", 0, "elev_with_flap_rat", 0, 1},
    {"drive_by_wire", 0, "drive_by_wire_EQ", 0, 1}, {"has_beta", 0, "beta_prop_EQ", 0, 1},
    {"nosewheel_k", 0, "nw_side_k", 0, 1},      {"tank_xyz12", 0, "tank_X", 0, 1},
    {"tank_xyz12", 1, "tank_Y", 0, 1},          {"tank_xyz12", 2, "tank_Z", 0, 1},
    {"tank_xyz12", 3, "tank_X", 1, 1},          {"tank_xyz12", 4, "tank_Y", 1, 1},
    {"tank_xyz12", 5, "tank_Z", 1, 1},          {"tank_xyz3", 0, "tank_X", 2, 1},
    {"tank_xyz3", 1, "tank_Y", 2, 1},           {"tank_xyz3", 2, "tank_Z", 2, 1},
    {"gear_cyc_time", 0, "gear_cyctim", 67, 5}, {"ail1_crat", 0, "ail1_cratR", 0, 1},
    {"ail1_crat", 0, "ail1_cratT", 0, 1},       {"ail2_crat", 0, "ail2_cratR", 0, 1},
    {"ail2_crat", 0, "ail2_cratT", 0, 1},       {"elev_crat", 0, "elev_cratR", 0, 1},
    {"elev_crat", 0, "elev_cratT", 0, 1},       {"rudd_crat", 0, "rudd_cratR", 0, 1},
    {"rudd_crat", 0, "rudd_cratT", 0, 1},       {"splr_crat", 0, "spo1_cratR", 0, 1},
    {"splr_crat", 0, "spo1_cratT", 0, 1},       {"yawb_crat", 0, "yawb_cratR", 0, 1},
    {"yawb_crat", 0, "yawb_cratT", 0, 1},       {"sbrk_crat", 0, "sbrk_cratR", 0, 1},
    {"sbrk_crat", 0, "sbrk_cratT", 0, 1},       {"flap_crat", 0, "flap_cratR", 0, 1},
    {"flap_crat", 0, "flap_cratT", 0, 1},
};
// Per-part fields under another name.
inline const std::pair<const char*, const char*> renamed_parts[] = {
    {"varsweepEQ", "varsweep"}, {"vardihedEQ", "vardihed"}, {"anginc", "incidence"},
    {"inc_ail", "inc_ail1"},    {"inc_vec", "inc_vect"},    {"gear_tirrad", "tire_radius"},
    {"gear_ynodef", "gear_znodef"}};

// Fills old from slot p's record: every carried field back to its older place, and the older
// switches that the conversion turns into the current record's flags.
inline void OLDIMG_from_record(int p)
{
	const veh_struct& v = veh[p];
	memset(&old, 0, sizeof(old));
	for (int i = 0; i < old_field_count; i++) {
		const rec_field* o = &old_fields[i];
		const rec_field* n = veh_field(o->name);
		if (!n || not_carried.count(o->name) || by_rule.count(o->name) || o->kind != n->kind) continue;
		int bytes = o->count * elem_bytes(o);
		if (o->count % 57 == 0 && n->count == o->count / 57 * 73) {
			int per = bytes / 57;
			for (int j = 0; j < 57; j++) memcpy(old_at(o) + j * per, veh_at(p, n) + new_en(j) * per, per);
		} else {
			memcpy(old_at(o), veh_at(p, n), bytes);
		}
	}
	for (auto& r : renamed_parts) {
		const rec_field* o = old_field(r.first);
		const rec_field* n = veh_field(r.second);
		int per = o->count * elem_bytes(o) / 57;
		for (int j = 0; j < 57; j++) memcpy(old_at(o) + j * per, veh_at(p, n) + new_en(j) * per, per);
	}
	for (auto& r : renamed)
		memcpy(old_at(old_field(r.from)) + 4 * r.from_el, veh_at(p, veh_field(r.to)) + 4 * r.to_el, 4 * r.count);
	memcpy(old.prop_type, v.prop_type, sizeof(old.prop_type));
	memcpy(old.tank_rat, v.tank_rat, sizeof(old.tank_rat));
	for (int j = 0; j < 57; j++) old.gear_steers[j] = (char)v.gear_steers[new_en(j)];
	old.vectarmY = -v.vectarmY;
	old.vectarmZ = -v.vectarmZ;
	old.HUD_type = v.has_HOOPS_HUD ? 2 : 0;
	old.hstab_type = v.inc_elev[16][0] ? 1 : 0;
	old.vstab_type = v.inc_rudd[18][0] ? 1 : 0;
	old.gear_rat = v.prop_gear_rat[0];
	old.tail_or_main_omegarat = 1.0f;
	old.phase_tvect_out_at_90 = v.phase_ptch_tvect_in_at_90 ? 0 : 1;
	old.phase_tvect_out_at_00 = v.phase_ptch_tvect_in_at_00 ? 0 : 1;
	old.is_APL = 0;
}

inline void OLDIMG_header(std::vector<unsigned char>* bytes, int version, int big)
{
	bytes->push_back(big ? 'a' : 'i');
	for (int k = 0; k < 4; k++) bytes->push_back((unsigned char)(version >> (big ? 24 - 8 * k : 8 * k)));
}

// The file a version-600 or -626 writer makes of old; big: as a big-endian machine writes it.
inline std::vector<unsigned char> OLDIMG_file(int version, int big)
{
	static OLD_planestruct image;
	memcpy(&image, &old, sizeof(old));
	if (big) {
		image.is_APL = 1;
		REC_reverse_words(&image, old_fields, old_field_count);
	}
	std::vector<unsigned char> bytes;
	OLDIMG_header(&bytes, version, big);
	size_t n = version == 600 ? OLD_V600_BYTES : OLD_RECORD_BYTES;
	bytes.insert(bytes.end(), (unsigned char*)&image, (unsigned char*)&image + n);
	return bytes;
}

// A version-700 file of slot p: its stored record with the panel block narrowed to 200 slots,
// the rest of the block filled with filler.
inline std::vector<unsigned char> OLDIMG_v700_file(int p, int big, unsigned char filler)
{
	static veh_struct image;
	memcpy(&image, &veh[p], sizeof(veh_struct));
	unsigned char block[4800];
	memset(block, filler, sizeof(block));
	memcpy(block, image.ins_type, 800);
	memcpy(block + 800, image.ins_size, 800);
	memcpy(block + 1600, image.ins_x, 800);
	memcpy(block + 2400, image.ins_y, 800);
	memcpy(image.ins_type, block, sizeof(block));
	if (big) {
		image.is_APL = 1;
		REC_reverse_words(&image, veh_fields, veh_field_count);
	}
	std::vector<unsigned char> bytes;
	OLDIMG_header(&bytes, 700, big);
	bytes.insert(bytes.end(), (unsigned char*)&image, (unsigned char*)&image + VEH_STORED_BYTES);
	return bytes;
}
