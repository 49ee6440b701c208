// Older aircraft files. Versions 600 and 626 hold the older record, read into old and converted
// field by field into the slot; version 700 holds the current record with a narrower panel
// block, which is re-laid. Every older file then has its steering gear settled, and its read
// ends, like a current one, with the reader's limits check.
#include "aircraft/OLD_IO_ACF.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <fstream>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"

using std::string;

#define OLD_FILE_KIND 4
#define OLD_PANEL_SLOTS 200      // panel slots of the older records
// A fixed byte offset, because the version-700 panel is re-laid in place; relay_panel_700 asserts
// at compile time that ins_type still starts here.
#define OLD_PANEL_OFFSET 2308    // the panel block in the stored part of the current record
#define THIN_FOIL "thin symmetric.afl"  // the shipped thin symmetric airfoil, as the designs use

// ---------------------------------------------------------------- byte order and part map

void rev_bytes_old()
{
	// Zero reads the same in either byte order, so this test works before the swap. A nonzero flag
	// means that the words in old need reversing.
	if (old.is_APL == 0) return;
	REC_reverse_words(&old, old_fields, old_field_count);
}

// Part number of the older record to part number of the current one. Parts 0 to 19, 45 and 46 keep
// their numbers; for example 20 becomes 28, 37 becomes 53 and 52 becomes 67. No two of the older
// parts 0 to 56 share a result, and none lands on 20 to 27, which copy_texts fills separately.
int new_en(int o_en)
{
	if (o_en >= 20 && o_en <= 35) return o_en + 8;    // pylons
	if (o_en == 36) return 44;                        // fuselage
	if (o_en >= 37 && o_en <= 44) return o_en + 16;   // nacelles
	if (o_en >= 47 && o_en <= 51) return o_en + 14;   // fairings
	if (o_en >= 52 && o_en <= 56) return o_en + 15;   // landing gear
	return o_en;
}

// ---------------------------------------------------------------- conversion steps

// Values the older files may leave at zero, and the cockpit kind wrapped into the kinds there
// are (in every slot, so that an older aircraft flown as traffic passes the limits check too).
static void old_defaults()
{
	// The defaults go into old rather than into the slot, since copy_same_names carries these
	// fields over afterwards. The small threshold catches negative values as well as zero.
	if (old.Vle_kts < 0.001f) old.Vle_kts = 999.0f;
	if (old.roll_co < 0.001f) old.roll_co = 0.025f;
	if (old.brake_co < 0.001f) old.brake_co = 0.75f;
	// Must be tested before the wrap below, which brings the kind into 0 to 7 and so loses the
	// sign that it was larger.
	if (old.cockpit_type > 7) {
		old.draw_out_geo_frnt_views = 1;
		old.draw_out_geo_side_views = 1;
	}
	old.cockpit_type = intwrap(old.cockpit_type, 0, 7);
}

// Relies on the cleared slot: a part that receives no name here keeps an empty one. Airfoil names
// move with their part through new_en, while the 24 weapon slots keep their numbers.
static void copy_texts(veh_struct& v)
{
	C_to_C(old.tailnum, v.tailnum);
	C_to_C(old.author, v.author);
	C_to_C(old.descrip, v.descrip);
	for (int j = 0; j < OLD_PARTS; j++) C_to_C(old.Rafl0[j], v.Rafl0[new_en(j)]);
	for (int j = 0; j < OLD_PARTS; j++) C_to_C(old.Rafl1[j], v.Rafl1[new_en(j)]);
	for (int j = 0; j < OLD_PARTS; j++) C_to_C(old.Tafl0[j], v.Tafl0[new_en(j)]);
	for (int j = 0; j < OLD_PARTS; j++) C_to_C(old.Tafl1[j], v.Tafl1[new_en(j)]);
	for (int w = 0; w < 24; w++) C_to_C(old.wpn_name[w], v.wpn_name[w]);
	// new_en yields none of these eight parts, so without this loop they would have no airfoil
	// names. For the same reason the loop cannot overwrite a name copied above.
	for (int n = 20; n <= 27; n++) {
		C_to_C(THIN_FOIL, v.Rafl0[n]);
		C_to_C(THIN_FOIL, v.Rafl1[n]);
		C_to_C(THIN_FOIL, v.Tafl0[n]);
		C_to_C(THIN_FOIL, v.Tafl1[n]);
	}
}

// A field of the same name and element type, copied whole (the older array may be shorter).
#define SAME(f)                                                                            \
	static_assert(sizeof(old.f) <= sizeof(v.f), #f);                                       \
	static_assert(std::is_same_v<std::remove_all_extents_t<decltype(old.f)>,               \
	                             std::remove_all_extents_t<decltype(v.f)>>, #f " type"); \
	memcpy(&v.f, &old.f, sizeof(old.f))
// A per-part field of the same name: older part j into current part new_en(j).
#define PART(f)                                                  \
	static_assert(sizeof(old.f[0]) == sizeof(v.f[0]), #f);       \
	for (int j = 0; j < OLD_PARTS; j++) memcpy(&v.f[new_en(j)], &old.f[j], sizeof(old.f[0]))

// Runs after old_defaults, whose corrections it carries over, and before the derive steps, which
// read the copied engine, propeller and tank fields from the slot. Where the older array is
// shorter, the rest of the current one stays zero from the clearing in ACF_old_to_new. The asserts
// in SAME stop the build if a field changes its element type or becomes too small.
static void copy_same_names(veh_struct& v)
{
	SAME(is_APL); SAME(cockpit_type); SAME(Vso_kts); SAME(Vs_kts); SAME(Vfe_kts); SAME(Vno_kts);
	SAME(Vne_kts); SAME(Mmo); SAME(Gneg); SAME(Gpos); SAME(yawstring_x); SAME(yawstring_y);
	SAME(HUD_ctr_x); SAME(HUD_del_x); SAME(HUD_del_y); SAME(has_lanlite1); SAME(has_lanlite2);
	SAME(has_fuserb1); SAME(has_fuserb2); SAME(has_taillite); SAME(has_navlites);
	SAME(ff_hydraulic); SAME(ff_stickshaker); SAME(num_engines); SAME(throt_max_FWD);
	SAME(throt_max_REV); SAME(RSC_idlespeed_ENGN); SAME(RSC_redline_ENGN); SAME(RSC_mingreen_ENGN);
	SAME(RSC_maxgreen_ENGN); SAME(face_jet); SAME(face_rocket); SAME(max_mach_eff);
	SAME(tip_mach_des_50); SAME(tip_mach_des_100); SAME(rotor_mi_rat); SAME(tip_weight);
	SAME(engn_type); SAME(prop_type); SAME(prop_dir); SAME(num_blades); SAME(SFC); SAME(min_pitch);
	SAME(max_pitch); SAME(ringarea); SAME(bladesweep); SAME(des_rpm_prp); SAME(des_kts_prp);
	SAME(des_kts_acf); SAME(fuse_cd); SAME(ail1_up); SAME(ail1_dn); SAME(RSC_idlespeed_PROP);
	SAME(RSC_redline_PROP); SAME(ail2_up); SAME(ail2_dn); SAME(RSC_mingreen_PROP);
	SAME(RSC_maxgreen_PROP); SAME(elev_up); SAME(elev_dn); SAME(trq_max_eng); SAME(rudd_lr);
	SAME(spo1_up); SAME(yawb_ud); SAME(sbrk_up); SAME(flap_dn); SAME(hstb_trim_up);
	SAME(hstb_trim_dn); SAME(flap_type); SAME(con_smooth); SAME(flap_cl); SAME(flap_cd);
	SAME(flap_cm); SAME(flap_detents); SAME(flap_deftime); SAME(slat_inc);
	SAME(blown_flap_add_speed); SAME(blown_flap_throt_red); SAME(blown_flap_min_engag);
	SAME(gear_retract); SAME(is_skid_gear); SAME(nw_steerdeg1); SAME(nw_steerdeg2);
	SAME(water_rud_longarm); SAME(water_rud_area); SAME(water_rud_maxdef); SAME(h_eqlbm);
	SAME(the_eqlbm); SAME(gear_door_typ); SAME(gear_door_loc); SAME(gear_door_geo);
	SAME(gear_door_axi_rot); SAME(gear_door_ext_ang); SAME(gear_door_ret_ang);
	SAME(gear_door_ang_now); SAME(cgY); SAME(cgZ); SAME(Jxx_unitmass); SAME(Jyy_unitmass);
	SAME(Jzz_unitmass); SAME(m_empty); SAME(m_displaced); SAME(m_max); SAME(m_fuel_tot);
	SAME(m_jettison); SAME(m_displaced_y); SAME(jato_theta); SAME(jato_thrust); SAME(jato_dur);
	SAME(jato_sfc); SAME(jato_Y); SAME(jato_Z); SAME(brake_area); SAME(brake_Y); SAME(brake_Z);
	SAME(chute_area); SAME(chute_Y); SAME(chute_Z); SAME(tvec_ptch); SAME(tvec_roll);
	SAME(tvec_hdng); SAME(arresting_EQ); SAME(anti_ice_EQ); SAME(warn1_EQ); SAME(warn_gear_EQ);
	SAME(sbrk_on_td_EQ); SAME(fbrk_on_td_EQ); SAME(sweep_with_flaps_EQ); SAME(slat_with_stall_EQ);
	SAME(vect_EQ); SAME(delta3); SAME(tail_with_coll); SAME(diff_coll_with_roll);
	SAME(diff_coll_with_hdng); SAME(diff_cycl_with_hdng_lon); SAME(auto_rpm_with_tvec);
	SAME(rotor_trim_max_fwd); SAME(rotor_trim_max_aft); SAME(ASlo_max_thedot); SAME(ASlo_thedot_k);
	SAME(AShi_max_alpha); SAME(AShi_alpha_k); SAME(ASlo_max_psidot); SAME(ASlo_psidot_k);
	SAME(AShi_max_beta); SAME(AShi_beta_k); SAME(ASlo_max_phidot); SAME(ASlo_phidot_k);
	SAME(AShi_max_phidot); SAME(AShi_phidot_k); SAME(has_idlespeed); SAME(gear_door_size);
	SAME(stab_delinc_to_Vne); SAME(Vmca_kts); SAME(Vyse_kts); SAME(flap_arm); SAME(cgZ_fwd);
	SAME(cgZ_aft); SAME(jett_xyz); SAME(Vle_kts); SAME(AShi_alphadot_k); SAME(AShi_betadot_k);
	SAME(tank_rat); SAME(mass_shift); SAME(mass_shift_dx); SAME(mass_shift_dz);
	SAME(feathered_pitch); SAME(AShi_max_G); SAME(AShi_G_k); SAME(AShi_Gdot_k);
	SAME(wing_tilt_ptch); SAME(wing_tilt_roll); SAME(max_press_diff); SAME(diff_coll_with_ptch);
	SAME(flap_roll); SAME(flap_ptch); SAME(lift_fan_rat); SAME(diff_cycl_with_hdng_lat);
	SAME(roll_co); SAME(brake_co); SAME(is_glossy); SAME(num_tanks); SAME(has_refuel);
	SAME(draw_out_geo_frnt_views); SAME(draw_out_geo_side_views); SAME(jett_is_slung);
	SAME(auto_trim_EQ); SAME(has_DC_fd); SAME(flaps_with_gear_EQ); SAME(revt_on_td_EQ);
	SAME(flaps_with_vec_EQ); SAME(blow_all_controls); SAME(warn2_EQ); SAME(x_wpn_att);
	SAME(y_wpn_att); SAME(z_wpn_att); SAME(cus_rnd_use); SAME(cus_rnd_lo_val); SAME(cus_rnd_hi_val);
	SAME(cus_rnd_lo_ang); SAME(cus_rnd_hi_ang); SAME(cus_rnd_mirror); SAME(cus_rnd_label);
	SAME(cus_dig_use); SAME(cus_dig_offset); SAME(cus_dig_scale); SAME(cus_dig_dig);
	SAME(cus_dig_dec); SAME(tow_hook_Y); SAME(tow_hook_Z); SAME(win_hook_Y); SAME(win_hook_Z);
	SAME(hide_prop_at_90_vect);
}

// PART checks the size of one part's entry but not its type, so a field that changes type at equal
// size would be copied bit for bit without a warning. Current parts that new_en does not reach
// keep zeros, part_eq included, and so count as not fitted.
static void copy_same_parts(veh_struct& v)
{
	PART(part_eq); PART(els); PART(Xarm); PART(Yarm); PART(Zarm); PART(X_body_aero);
	PART(Y_body_aero); PART(Z_body_aero); PART(Croot); PART(Ctip); PART(dihed1); PART(sweep1);
	PART(sweep2); PART(sweepnow); PART(semilen_SEG); PART(semilen_JND); PART(e); PART(AR);
	PART(al_D_al0); PART(cl_D_cl0); PART(cm_D_cm0); PART(delta_fac); PART(spec_wash);
	PART(alpha_max); PART(slat_effect); PART(s); PART(mac); PART(ail1); PART(ail2); PART(spo1);
	PART(flap); PART(slat); PART(sbrk); PART(yawb); PART(elev); PART(rudd); PART(body_r);
	PART(body_X); PART(body_Y); PART(body_Z); PART(gear_type); PART(gear_latE); PART(gear_lonE);
	PART(gear_axiE); PART(gear_latR); PART(gear_lonR); PART(gear_axiR); PART(gear_latN);
	PART(gear_lonN); PART(gear_axiN); PART(gear_leglen); PART(gearcon); PART(geardmp);
	PART(gearstatdef); PART(gear_deploy); PART(gear_xnodef); PART(element_len); PART(dihed2);
	PART(dihednow);
}

// Fields renamed, regrouped or split in the current record.
static void copy_renamed(veh_struct& v)
{
	v.pe_xyz[0] = old.peX, v.pe_xyz[1] = old.peY, v.pe_xyz[2] = old.peZ;
	v.lanlite1_xyz[0] = old.lanlite1X, v.lanlite1_xyz[1] = old.lanlite1Y, v.lanlite1_xyz[2] = old.lanlite1Z;
	v.lanlite2_xyz[0] = old.lanlite2X, v.lanlite2_xyz[1] = old.lanlite2Y, v.lanlite2_xyz[2] = old.lanlite2Z;
	// The third landing light of the older record becomes the taxi light flag, while its position
	// stays under the lanlite3 name.
	v.has_taxilite = old.has_lanlite3;
	v.lanlite3_xyz[0] = old.lanlite3X, v.lanlite3_xyz[1] = old.lanlite3Y, v.lanlite3_xyz[2] = old.lanlite3Z;
	v.fuserb1_xyz[0] = old.fuserb1X, v.fuserb1_xyz[1] = old.fuserb1Y, v.fuserb1_xyz[2] = old.fuserb1Z;
	v.fuserb2_xyz[0] = old.fuserb2X, v.fuserb2_xyz[1] = old.fuserb2Y, v.fuserb2_xyz[2] = old.fuserb2Z;
	v.taillite_xyz[0] = old.tailliteX, v.taillite_xyz[1] = old.tailliteY, v.taillite_xyz[2] = old.tailliteZ;
	v.refuel_xyz[0] = old.refuel_X, v.refuel_xyz[1] = old.refuel_Y, v.refuel_xyz[2] = old.refuel_Z;
	v.asi_is_kts = old.asi_kts;
	// Only HUD type 2 sets the flag; any other type gives 0. relay_panel_700 brings version-700
	// values to the same meaning.
	v.has_HOOPS_HUD = old.HUD_type == 2 ? 1 : 0;
	// The older record has a single HUD centre height, which goes to entry 0; entries 1 to 7 get a
	// fixed value instead of the zero left by the clearing.
	v.HUD_ctr_y[0] = old.HUD_ctr_y;
	for (int i = 1; i <= 7; i++) v.HUD_ctr_y[i] = 555.0f;
	// The sizes are those of the older arrays. Kinds beyond them are still zero here, and
	// read_old_record later sets slots 200 to 299 to -1.
	memcpy(v.ins_type, old.ins_type, sizeof(old.ins_type));
	memcpy(v.ins_size, old.ins_size, sizeof(old.ins_size));
	memcpy(v.ins_x, old.ins_x, sizeof(old.ins_x));
	memcpy(v.ins_y, old.ins_y, sizeof(old.ins_y));

	v.power_max = old.pmax;
	v.crit_alt_prop = old.critalt;
	v.MP_max = old.mpmax;
	v.thrust_max = old.tmax;
	v.burner_inc = old.burnerinc;
	v.throt_time_jet = old.spooltime_jet;
	v.throt_time_prop = old.spooltime_prop;
	v.rock_max_sl = old.fmax_sl;
	v.rock_max_opt = old.fmax_opt;
	v.rock_max_vac = old.fmax_vac;
	v.rock_h_opt = old.h_opt;
	v.auto_feather_EQ = old.auto_featherEQ;
	v.beta_prop_EQ = old.has_beta;
	v.drive_by_wire_EQ = old.drive_by_wire;
	v.has_clutchswitch = old.has_clutch;
	for (int e = 0; e < 8; e++) {
		v.vert_cant_init[e] = old.vertcant[e];
		v.side_cant_init[e] = old.sidecant[e];
	}

	// The same renumbering as in copy_same_parts, for per-part fields whose names differ between
	// the records. The memcpy sizes come from the older rows, so the current rows must be at least
	// as long.
	for (int j = 0; j < OLD_PARTS; j++) {
		int n = new_en(j);
		v.vardihed[n] = old.vardihedEQ[j];
		v.varsweep[n] = old.varsweepEQ[j];
		memcpy(v.incidence[n], old.anginc[j], sizeof(old.anginc[j]));
		memcpy(v.inc_ail1[n], old.inc_ail[j], sizeof(old.inc_ail[j]));
		memcpy(v.inc_vect[n], old.inc_vec[j], sizeof(old.inc_vec[j]));
		v.gear_steers[n] = (unsigned char)old.gear_steers[j];
		v.tire_radius[n] = old.gear_tirrad[j];
		v.gear_znodef[n] = old.gear_ynodef[j];
	}
	// The older record holds one ratio per control surface. Writing it to both the R and the T
	// field makes the two equal.
	v.ail1_cratR = v.ail1_cratT = old.ail1_crat;
	v.ail2_cratR = v.ail2_cratT = old.ail2_crat;
	v.elev_cratR = v.elev_cratT = old.elev_crat;
	v.rudd_cratR = v.rudd_cratT = old.rudd_crat;
	v.spo1_cratR = v.spo1_cratT = old.splr_crat;
	v.yawb_cratR = v.yawb_cratT = old.yawb_crat;
	v.sbrk_cratR = v.sbrk_cratT = old.sbrk_crat;
	v.flap_cratR = v.flap_cratT = old.flap_crat;
	v.ail1_pitch = old.ail1pitch;
	v.ail1_flaps = old.ail1flaps;
	v.ail2_pitch = old.ail2pitch;
	v.ail2_flaps = old.ail2flaps;
	v.ail2_vmax = old.ail2vmax;
	v.elev_with_flap_rat = old.elevflaps;
	v.stab_roll = old.stabroll;
	v.stab_hdng = old.stabhdng;

	// The five older times belong to parts 67 to 71, the numbers new_en gives to the older landing
	// gear parts 52 to 56.
	for (int k = 0; k < 5; k++) v.gear_cyctim[67 + k] = old.gear_cyc_time[k];
	v.nw_cutoff_omega = old.nw_cutoff_speed;
	v.nw_side_k = old.nosewheel_k;

	// The first two tank positions share one array of triples and the third has its own; the
	// current record holds one array per axis.
	for (int i = 0; i < 2; i++) {
		v.tank_X[i] = old.tank_xyz12[i][0];
		v.tank_Y[i] = old.tank_xyz12[i][1];
		v.tank_Z[i] = old.tank_xyz12[i][2];
	}
	v.tank_X[2] = old.tank_xyz3[0], v.tank_Y[2] = old.tank_xyz3[1], v.tank_Z[2] = old.tank_xyz3[2];

	// The sign convention is reversed between the records: an older arm of 1.5 is stored as -1.5.
	v.vectarmY = -old.vectarmY;
	v.vectarmZ = -old.vectarmZ;
	v.cyclic_def_elev = old.cyclic_elev;
	v.cyclic_def_ailn = old.cyclic_ailn;
	v.puff_LMN[0] = old.puffL, v.puff_LMN[1] = old.puffM, v.puff_LMN[2] = old.puffN;
	v.puff_xyz[0] = old.puffX, v.puff_xyz[1] = old.puffY, v.puff_xyz[2] = old.puffZ;
	v.AShiV_old_all = old.AShiV;
	v.ASloV_old_all = old.ASloV;
	v.diff_thro_hdng = old.diff_thro_with_hdng;
	// The older flags say "out" and the current ones "in", so the value is inverted: 0 becomes 1,
	// anything else 0. Each older flag then sets the pitch, roll and heading flags alike.
	int in90 = old.phase_tvect_out_at_90 == 0 ? 1 : 0;
	int in00 = old.phase_tvect_out_at_00 == 0 ? 1 : 0;
	v.phase_ptch_tvect_in_at_90 = v.phase_roll_tvect_in_at_90 = v.phase_hdng_tvect_in_at_90 = in90;
	v.phase_ptch_tvect_in_at_00 = v.phase_roll_tvect_in_at_00 = v.phase_hdng_tvect_in_at_00 = in00;
}

// Searches the older panel, not the slot's, so its answer does not change when derive_collective
// rewrites a kind in the slot.
static int old_panel_has(int kind)
{
	for (int s = 0; s < OLD_PANEL_SLOTS; s++)
		if (old.ins_type[s] == kind) return 1;
	return 0;
}

static int is_prop_engine_code(int t) { return (t >= 0 && t <= 3) || t == 8; }

// Thrust points, linked propellers and all-moving or trimmable tails.
static void derive_engines_and_tails(veh_struct& v)
{
	// Aircraft types 1 and 2 have two thrust points however many engines drive them: a single
	// engine turning two rotors gives num_engines 1 and num_thrustpoints 2. Other types have one
	// thrust point per engine.
	int twin_rotor = old.ac_type == 1 || old.ac_type == 2;
	v.num_thrustpoints = twin_rotor ? 2 : v.num_engines;
	v.props_linked = (old.vect_EQ != 0 || twin_rotor || v.num_engines != v.num_thrustpoints) ? 1 : 0;
	if (old_panel_has(15)) v.props_linked = 1;  // the rotor pre-rotate button
	if (v.props_linked)
		for (int e = 0; e < 8; e++) v.prop_clutch_EQ[e] = 1;
	// Works on elements 0 to 9 of parts 16 to 19, which new_en leaves in place. The flags start at
	// zero from the clearing, so only the cases that set them are written.
	for (int k = 0; k < 10; k++) {
		if (old.hstb_trim_up > 0.0f || old.hstb_trim_dn > 0.0f) v.inc_trim[16][k] = v.inc_trim[17][k] = 1;
		if (old.hstab_type == 1) v.inc_elev[16][k] = v.inc_elev[17][k] = 1;
		if (old.vstab_type == 1) v.inc_rudd[18][k] = v.inc_rudd[19][k] = 1;
	}
}

// A rotor turned by a propeller engine needs a collective: the last linear throttle handle
// becomes one when the panel has none.
static void derive_collective(veh_struct& v)
{
	// Must run before derive_props, which rewrites prop_type: a lift fan's type 3 would already be
	// 6 there and would no longer ask for a collective.
	int needs = 0;
	for (int e = 0; e < v.num_thrustpoints && e < 8; e++)
		if (v.prop_type[e] == 3 && is_prop_engine_code(v.engn_type[e])) needs = 1;
	// Stays -1 when the panel has no handle of kind 48, and then nothing is replaced. With handles
	// in slots 12 and 40 the later one wins, so slot 40 becomes the collective and slot 12 stays a
	// throttle.
	int throt_index = -1;
	for (int s = 0; s < OLD_PANEL_SLOTS; s++)
		if (v.ins_type[s] == 48) throt_index = s;
	if (needs && !old_panel_has(60) && throt_index >= 0) v.ins_type[throt_index] = 60;
}

// Also sets the tire widths, which the conversion takes as 0.35 of the tire radius: a radius of
// 0.5 gives 0.175. The tank part reads num_tanks, tank_rat and cgZ from the slot, so it needs
// copy_same_names first.
static void derive_tanks(veh_struct& v)
{
	for (int j = 0; j < OLD_PARTS; j++) v.tire_swidth[new_en(j)] = old.gear_tirrad[j] * 0.35f;
	// An aircraft without tanks gets one that holds all the fuel at the longitudinal centre of
	// gravity. Returning here also keeps the count of zero away from the division below.
	if (v.num_tanks == 0) {
		v.num_tanks = 1;
		v.tank_rat[0] = 1.0f;
		v.tank_Z[0] = v.cgZ;
		return;
	}
	// The tank shares must add up to 1 within half a percent. Two tanks at 0.5 and 0.3 sum to 0.8
	// and are reset to 0.5 each; a sum of 0.998 is left alone.
	float fuel_rat = 0.0f;
	for (int t = 0; t < v.num_tanks; t++) fuel_rat += v.tank_rat[t];
	if (!fltrange(fuel_rat, 0.995f, 1.005f))
		for (int t = 0; t < v.num_tanks; t++) v.tank_rat[t] = 1.0f / v.num_tanks;
}

// Gear ratios (rotors of twin-rotor craft divided by the rotor ratio when it can divide),
// reversers, lift fans and propeller kinds.
static void derive_props(veh_struct& v)
{
	float omegarat = old.tail_or_main_omegarat;
	// A ratio of zero, infinity or not-a-number would spoil the gear ratio, so such a file keeps
	// the undivided value.
	int can_divide = omegarat != 0.0f && std::isfinite(omegarat);
	for (int e = 0; e < 8; e++) {
		// Each entry starts from the one older gear ratio. With a ratio of 10 and a rotor ratio of
		// 5, the rotors chosen below get 2. The choice reads prop_type as the file gave it, so it
		// has to come before the loops that change it.
		v.prop_gear_rat[e] = old.gear_rat;
		int rotor = (old.ac_type == 1 && v.prop_type[e] == 5) ||
		            (old.ac_type == 2 && (v.prop_type[e] == 3 || v.prop_type[e] == 7));
		if (rotor && can_divide) v.prop_gear_rat[e] /= omegarat;
	}
	// Entry 0 of the older arrays stands for the whole aircraft, since the current record has one
	// value each.
	v.rev_thrust_EQ = old.revthrust_eq[0];
	v.reversed_pitch = old.reversed_pitch[0];

	int fans = 0;
	for (int e = 0; e < v.num_thrustpoints && e < 8; e++)
		if (v.engn_type[e] == 8) {
			// Engine kind 8 is a lift fan. It keeps its thrust point but is taken off the engine
			// count: five engines of which one is a fan leave num_engines 4 and num_thrustpoints
			// 5.
			v.prop_type[e] = 6;
			fans++;
		}
	// Must come before the next loop, whose jet test compares with the reduced count.
	v.num_engines -= fans;
	// The jet test reads the record alone, so a file converts the same whatever flew before.
	for (int e = 0; e < v.num_thrustpoints && e < 8; e++) {
		// Type 8 is kept for jets. Other types are limited to 0 to 7, so a stray 8 on a propeller
		// engine becomes 7, while the 6 just given to a fan passes unchanged.
		int jet = e < v.num_engines && (v.engn_type[e] == 4 || v.engn_type[e] == 5);
		v.prop_type[e] = jet ? 8 : intlim(v.prop_type[e], 0, 7);
	}
}

// Values for fields that no earlier step fills and that would otherwise stay zero. The landing
// light angle depends on the_eqlbm, so the copy must come first: a resting pitch of 3 gives -7.
static void fixed_values(veh_struct& v)
{
	v.jett_is_water = 1;
	v.starter_rat = 1.0f;
	v.battery_rat = 1.0f;
	v.idle_rat[0] = v.idle_rat[1] = 1.0f;
	v.vect_rate = 15.0f;
	v.stall_warn_aoa = 10.0f;
	v.lan_lite_power = 1.0f;
	v.lan_lite_width = 20.0f;
	v.lan_lite_the_ref = -v.the_eqlbm - 4.0f;
}

// Converts the global old into slot p. The whole slot is cleared first, its path included, so
// whatever the steps do not write is zero. The order matters: defaults are settled in old, then
// the copies fill the slot, then the derive steps read and adjust what was copied. The caller must
// have checked the engine and tank counts, since they serve as loop limits here.
void ACF_old_to_new(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	veh_struct& v = veh[p];
	memset(&v, 0, sizeof(veh_struct));
	old_defaults();
	copy_texts(v);
	copy_same_names(v);
	copy_same_parts(v);
	copy_renamed(v);
	derive_engines_and_tails(v);
	derive_collective(v);
	derive_tanks(v);
	derive_props(v);
	fixed_values(v);
}

// ---------------------------------------------------------------- steering gear

static float sin_deg(float a) { return sinf(a * 0.017453292f); }
// Angles in the record are in degrees; the factor is pi / 180.
static float cos_deg(float a) { return cosf(a * 0.017453292f); }

// Leg length and fore-aft position of gear n's wheel, and how far behind the centre of gravity
// its resting contact point lies.
static void gear_wheel(const veh_struct& v, int n, float* z, float* behind)
{
	// A fully deployed leg has its whole length; a retracted one is shorter by strut_comp. With a
	// leg of 5, a compression of 1 and a deployment of 0.25, L is 5 - 0.75 = 4.25.
	float L = v.gear_leglen[n] - (1.0f - v.gear_deploy[n]) * v.strut_comp[n];
	*z = v.Zarm[n] - L * sin_deg(v.gear_lonN[n]);
	float the = v.the_eqlbm;
	// Height of the contact point, with the static deflection taken off in proportion to
	// deployment. The next step turns the offset from the centre of gravity by the resting pitch;
	// z grows towards the tail, so a positive result is behind.
	float y = v.Yarm[n] - L * cos_deg(v.gear_latN[n]) * cos_deg(v.gear_lonN[n]) -
	          v.gearstatdef[n] * v.gear_deploy[n] * cos_deg(the);
	*behind = (*z - v.cgZ) * cos_deg(the) + (y - v.cgY) * sin_deg(the);
}

// Settles which landing gear steers. Marks that the file already holds on fitted gear are kept,
// and those gears are put into their extended position; only without a mark does the geometry
// decide. It reads part positions, leg data and the centre of gravity from the slot, so it must
// follow the conversion or the byte swap.
void ACF_update(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	veh_struct& v = veh[p];
	v.steer_gear = 67;
	int marked = 0;
	for (int n = 67; n <= 72; n++) {
		if (!v.part_eq[n] || !v.gear_steers[n]) continue;
		marked = 1;
		// With several marked gears the last one is kept: marks on 67 and 69 give 69.
		v.steer_gear = n;
		v.gear_deploy[n] = 1.0f;
		v.strut_comp[n] = 0.0f;
		v.gear_latN[n] = v.gear_latE[n];
		v.gear_lonN[n] = v.gear_lonE[n];
		v.gear_axiN[n] = v.gear_axiE[n];
	}
	if (marked) return;
	// The gear farthest from the centre of gravity says which end steers: the nose wheel of a
	// tricycle, the tail wheel of a tail-wheel aircraft.
	float h_max = 0.0f, h_min = 0.0f;
	// Both extremes start at zero, so each measures only its own side of the centre of gravity,
	// and a side without gear counts as distance 0.
	for (int n = 67; n <= 72; n++) {
		if (!v.part_eq[n]) continue;
		float z, h;
		gear_wheel(v, n, &z, &h);
		if (h > h_max) h_max = h;
		if (h < h_min) h_min = h;
	}
	// Tricycle: nose at -12 and mains at +2 give 2 > 12, false, so the forward gear steers.
	// Tail-wheel: mains at -1.5 and tail at +15 give true, so the aft gear steers. Equal distances
	// choose forward.
	int steer_aft = fabsf(h_max) > fabsf(h_min);
	for (int n = 67; n <= 72; n++) {
		if (!v.part_eq[n]) continue;
		float z, h;
		gear_wheel(v, n, &z, &h);
		int on_side = steer_aft ? z > v.cgZ : z < v.cgZ;
		// Gear of type 1 is left out even when it lies on the steering side. More than one gear
		// can be marked here.
		v.gear_steers[n] = (v.gear_type[n] != 1 && on_side) ? 1 : 0;
	}
}

// ---------------------------------------------------------------- reading

// Reads up to bytes of the open input stream into dst; 1 when all of them were there.
static int read_image(void* dst, std::streamsize bytes)
{
	// The stream must already have been opened by inf_open. It is closed on a short read too, so
	// callers have nothing to close when they refuse the file.
	std::ifstream& f = inf[inf_use];
	f.read((char*)dst, bytes);
	std::streamsize got = f.gcount();
	f.close();
	return got == bytes;
}

// The conversion indexes its engine and tank tables by these counts.
static int old_counts_in_limits(string* why)
{
	if (old.num_engines < 0 || old.num_engines > 8) {
		*why = "num_engines is " + std::to_string(old.num_engines) + ", outside 0 to 8.";
		return 0;
	}
	// Zero tanks pass, because derive_tanks then creates one.
	if (old.num_tanks < 0 || old.num_tanks > 3) {
		*why = "num_tanks is " + std::to_string(old.num_tanks) + ", outside 0 to 3.";
		return 0;
	}
	return 1;
}

// Shared by versions 600 and 626, which differ only in the number of bytes read. Returns 1 when
// the aircraft is in the slot and -1 after a refusal, which differs from the 0 by which OLD_IO_acf
// says that no version matched.
static int read_old_record(const string& path, int p, int bytes)
{
	// Cleared before every read, so a shorter image never inherits an earlier file's tail.
	memset(&old, 0, sizeof(old));
	if (!read_image(&old, bytes)) {
		memset(&old, 0, sizeof(old));
		ACF_refuse_file(p, path, ACF_ALERT_SHORT, "It ends before the whole aircraft was read.");
		return -1;
	}
	// Byte order comes first, because the checks below read numbers: two engines in the wrong
	// order would read as 33554432 and the file would be refused. The texts are ended before the
	// conversion copies them.
	rev_bytes_old();
	REC_end_texts(&old, old_fields, old_field_count);
	string why;
	if (!old_counts_in_limits(&why)) {
		memset(&old, 0, sizeof(old));
		ACF_refuse_file(p, path, ACF_ALERT_LIMITS, why);
		return -1;
	}
	// Reached only when the counts have passed, so a refused record does not get as far as the
	// conversion's clearing of the slot.
	ACF_old_to_new(p);
	ACF_update(p);
	// The conversion left these kinds at 0; -1 marks an empty slot, as in relay_panel_700.
	for (int s = OLD_PANEL_SLOTS; s < 300; s++) veh[p].ins_type[s] = -1;
	return 1;
}

// The panel block of a version-700 image holds 200 slots (kinds, sizes, x, y) and then bytes
// of no meaning; slots 200 to 299 are empty afterwards, with no size or position.
static void relay_panel_700(veh_struct& v)
{
	struct {
		int32_t type[OLD_PANEL_SLOTS];
		float size[OLD_PANEL_SLOTS], x[OLD_PANEL_SLOTS], y[OLD_PANEL_SLOTS];
	} block;
	static_assert(sizeof(block) == 3200);
	static_assert(offsetof(veh_struct, ins_type) == OLD_PANEL_OFFSET);
	// Copied out first because the two layouts overlap: kinds 200 to 299 of the wider block fall
	// on bytes 800 to 1199, where the narrow one keeps its first 100 sizes.
	memcpy(&block, v.ins_type, sizeof(block));
	for (int s = 0; s < 300; s++) {
		int in = s < OLD_PANEL_SLOTS;
		v.ins_type[s] = in ? block.type[s] : -1;
		v.ins_size[s] = in ? block.size[s] : 0.0f;
		v.ins_x[s] = in ? block.x[s] : 0.0f;
		v.ins_y[s] = in ? block.y[s] : 0.0f;
		// Thirteen kinds, 193 to 205, are merged into 193; 206 and above stay as they are.
		if (v.ins_type[s] >= 193 && v.ins_type[s] <= 205) v.ins_type[s] = 193;
	}
	// The values shift down by one: 1 becomes 0 and 2 becomes 1. Other values are left alone.
	if (v.has_HOOPS_HUD == 1)
		v.has_HOOPS_HUD = 0;
	else if (v.has_HOOPS_HUD == 2)
		v.has_HOOPS_HUD = 1;
}

// The image matches the stored part of the current record apart from the panel, so it is read
// straight into the slot and needs no field-by-field conversion.
static int read_v700(const string& path, int p)
{
	if (!read_image(&veh[p], VEH_STORED_BYTES)) {
		ACF_refuse_file(p, path, ACF_ALERT_SHORT, "It ends before the whole aircraft was read.");
		return -1;
	}
	// Must precede the two calls below, which compare and compute with the numbers. Those two do
	// not touch each other's fields.
	rev_bytes_new(p);
	ACF_update(p);
	relay_panel_700(veh[p]);
	return 1;
}

// Tries the three versions in turn, and the first that opens decides how the file is read. Returns
// 1 when loaded, -1 when the file was refused, and 0 when the arguments are out of range or no
// version opens.
int OLD_IO_acf(char* path_c, int p)
{
	if (!path_c || p < 0 || p >= ACF_MAX) return 0;
	// Takes at most 500 characters, so a path field filled to its end without a terminator is not
	// read past.
	string path(path_c, strnlen(path_c, 500));
	if (inf_open(path, OLD_FILE_KIND, 600, 0)) return read_old_record(path, p, OLD_V600_BYTES);
	if (inf_open(path, OLD_FILE_KIND, 626, 0)) return read_old_record(path, p, OLD_RECORD_BYTES);
	if (inf_open(path, OLD_FILE_KIND, 700, 0)) return read_v700(path, p);
	return 0;
}
