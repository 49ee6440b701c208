// Aircraft and weapon records. The aircraft file (.acf) is the memory image of the stored part
// of veh_struct, its first 647,096 bytes up to end_of_data, and the weapon file (.wpn) holds the
// memory image of one wpn_struct. Both records are therefore laid out with fixed-width fields
// only (int32_t, float, char and byte arrays, explicit pad members), and every stored field's
// offset and both sizes are pinned by static_asserts (VEH_fields.cpp), so the image is the same
// on every little-endian machine, 32- or 64-bit.
//
// The field lists below are the one description of both layouts: they declare the members and
// build the field tables used by the offset checks, the big-endian conversion and the tests.
// Kinds: I32 int32_t, F32 float, TXT zero-terminated text (the last dimension is the text's
// size), BYT one-byte flags and bytes, PAD alignment bytes with no meaning, AFL and WPN the
// airfoil and weapon records of the unstored tail.
#pragma once
#include <cstdint>

#include "aircraft/afl_struct.h"

// The figure is where the last stored field ends: xchr_overflow starts at 647,089 and its 7 bytes
// run up to 647,096. VEH_fields.cpp holds it in place at compile time: end_of_data must sit at
// exactly this offset, pad_after_end one byte later, and the entries of veh_fields must fill 0 up
// to it without a gap. Moving it changes the file format, not just the program. sizeof(veh_struct)
// is more than five times larger because of the tail, so it can't stand in for this as a file
// length.
#define VEH_STORED_BYTES 647096  // bytes of the record stored in an aircraft file
// Size of the whole record in memory, tail included. The last member, wpn, starts at 3,147,676 and
// holds 25 records of 9,556 bytes, 238,900 together, which gives 3,386,576. A static_assert
// compares this with sizeof(veh_struct), so a changed array size, airfoil record or weapon record
// stops the build until the figure and the tail offsets are worked out again. One record takes
// over 3.2 MiB, so a local variable of this type can exhaust a small stack.
#define VEH_RECORD_BYTES 3386576
// Size of a weapon file's image and also the step between neighbours in the aircraft's wpn array.
// It follows from the last field: xchr_overflow starts at 8,556 and has 1,000 bytes, so the record
// ends at 9,556. That is a multiple of four, so the compiler adds no bytes at the end, and sizeof
// equals the end of the listed fields. A change here moves two things at once: the weapon file
// format and VEH_RECORD_BYTES, which counts 25 of these records.
#define WPN_RECORD_BYTES 9556

// Fields of the stored part, in file order: X(name, offset, kind, array dimensions).
#define VEH_STORED_FIELDS(X) \
	X(is_APL,                            0, I32, ) \
	X(name,                              4, TXT, [500]) \
	X(path,                            504, TXT, [500]) \
	X(tailnum,                        1004, TXT, [40]) \
	X(author,                         1044, TXT, [500]) \
	X(descrip,                        1544, TXT, [500]) \
	X(Vmca_kts,                       2044, F32, ) \
	X(Vso_kts,                        2048, F32, ) \
	X(Vs_kts,                         2052, F32, ) \
	X(Vyse_kts,                       2056, F32, ) \
	X(Vfe_kts,                        2060, F32, ) \
	X(Vle_kts,                        2064, F32, ) \
	X(Vno_kts,                        2068, F32, ) \
	X(Vne_kts,                        2072, F32, ) \
	X(Mmo,                            2076, F32, ) \
	X(Gneg,                           2080, F32, ) \
	X(Gpos,                           2084, F32, ) \
	X(has_navlites,                   2088, I32, ) \
	X(pe_xyz,                         2092, F32, [3]) \
	X(has_lanlite1,                   2104, I32, ) \
	X(lanlite1_xyz,                   2108, F32, [3]) \
	X(has_lanlite2,                   2120, I32, ) \
	X(lanlite2_xyz,                   2124, F32, [3]) \
	X(has_taxilite,                   2136, I32, ) \
	X(lanlite3_xyz,                   2140, F32, [3]) \
	X(has_fuserb1,                    2152, I32, ) \
	X(fuserb1_xyz,                    2156, F32, [3]) \
	X(has_fuserb2,                    2168, I32, ) \
	X(fuserb2_xyz,                    2172, F32, [3]) \
	X(has_taillite,                   2184, I32, ) \
	X(taillite_xyz,                   2188, F32, [3]) \
	X(has_refuel,                     2200, I32, ) \
	X(refuel_xyz,                     2204, F32, [3]) \
	X(yawstring_x,                    2216, F32, ) \
	X(yawstring_y,                    2220, F32, ) \
	X(HUD_ctr_x,                      2224, F32, ) \
	X(HUD_ctr_y_OLD,                  2228, F32, ) \
	X(HUD_del_x,                      2232, F32, ) \
	X(HUD_del_y,                      2236, F32, ) \
	X(lan_lite_steers,                2240, I32, ) \
	X(lan_lite_power,                 2244, F32, ) \
	X(lan_lite_width,                 2248, F32, ) \
	X(lan_lite_the_ref,               2252, F32, ) \
	X(stall_warn_aoa,                 2256, F32, ) \
	X(tow_hook_Y,                     2260, F32, ) \
	X(tow_hook_Z,                     2264, F32, ) \
	X(win_hook_Y,                     2268, F32, ) \
	X(win_hook_Z,                     2272, F32, ) \
	X(has_HOOPS_HUD,                  2276, I32, ) \
	X(cockpit_type,                   2280, I32, ) \
	X(asi_is_kts,                     2284, I32, ) \
	X(warn1_EQ,                       2288, I32, ) \
	X(warn2_EQ,                       2292, I32, ) \
	X(is_glossy,                      2296, I32, ) \
	X(draw_out_geo_frnt_views,        2300, I32, ) \
	X(draw_out_geo_side_views,        2304, I32, ) \
	X(ins_type,                       2308, I32, [300]) \
	X(ins_size,                       3508, F32, [300]) \
	X(ins_x,                          4708, F32, [300]) \
	X(ins_y,                          5908, F32, [300]) \
	X(cus_rnd_use,                    7108, I32, [50]) \
	X(cus_rnd_lo_val,                 7308, F32, [50]) \
	X(cus_rnd_hi_val,                 7508, F32, [50]) \
	X(cus_rnd_lo_ang,                 7708, F32, [50]) \
	X(cus_rnd_hi_ang,                 7908, F32, [50]) \
	X(cus_rnd_mirror,                 8108, I32, [50]) \
	X(cus_rnd_label,                  8308, I32, [50]) \
	X(cus_dig_use,                    8508, I32, [50]) \
	X(cus_dig_offset,                 8708, F32, [50]) \
	X(cus_dig_scale,                  8908, F32, [50]) \
	X(cus_dig_dig,                    9108, I32, [50]) \
	X(cus_dig_dec,                    9308, I32, [50]) \
	X(num_engines,                    9508, I32, ) \
	X(num_thrustpoints,               9512, I32, ) \
	X(throt_max_FWD,                  9516, F32, ) \
	X(throt_max_REV,                  9520, F32, ) \
	X(idle_rat,                       9524, F32, [2]) \
	X(props_linked,                   9532, I32, ) \
	X(beta_prop_EQ,                   9536, I32, ) \
	X(auto_feather_EQ,                9540, I32, ) \
	X(rev_thrust_EQ,                  9544, I32, ) \
	X(drive_by_wire_EQ,               9548, I32, ) \
	X(feathered_pitch,                9552, F32, ) \
	X(reversed_pitch,                 9556, F32, ) \
	X(rotor_mi_rat,                   9560, F32, ) \
	X(tip_weight,                     9564, F32, ) \
	X(tip_mach_des_100,               9568, F32, ) \
	X(tip_mach_des_50,                9572, F32, ) \
	X(power_max,                      9576, F32, ) \
	X(crit_alt_prop,                  9580, F32, ) \
	X(MP_max,                         9584, F32, ) \
	X(trq_max_eng,                    9588, F32, ) \
	X(RSC_idlespeed_ENGN,             9592, F32, ) \
	X(RSC_redline_ENGN,               9596, F32, ) \
	X(RSC_idlespeed_PROP,             9600, F32, ) \
	X(RSC_redline_PROP,               9604, F32, ) \
	X(RSC_mingreen_ENGN,              9608, F32, ) \
	X(RSC_maxgreen_ENGN,              9612, F32, ) \
	X(RSC_mingreen_PROP,              9616, F32, ) \
	X(RSC_maxgreen_PROP,              9620, F32, ) \
	X(has_press_controls,             9624, I32, ) \
	X(throt_time_prop,                9628, F32, ) \
	X(trans_loss,                     9632, F32, ) \
	X(thrust_max,                     9636, F32, ) \
	X(burner_inc,                     9640, F32, ) \
	X(max_mach_eff,                   9644, F32, ) \
	X(face_jet,                       9648, F32, ) \
	X(throt_time_jet,                 9652, F32, ) \
	X(lift_fan_rat,                   9656, F32, ) \
	X(rock_max_sl,                    9660, F32, ) \
	X(rock_max_opt,                   9664, F32, ) \
	X(rock_max_vac,                   9668, F32, ) \
	X(rock_h_opt,                     9672, F32, ) \
	X(face_rocket,                    9676, F32, ) \
	X(engn_type,                      9680, I32, [8]) \
	X(prop_type,                      9712, I32, [8]) \
	X(engn_mass,                      9744, F32, [8]) \
	X(prop_clutch_EQ,                 9776, I32, [8]) \
	X(prop_gear_rat,                  9808, F32, [8]) \
	X(prop_dir,                       9840, F32, [8]) \
	X(num_blades,                     9872, F32, [8]) \
	X(SFC,                            9904, F32, [8]) \
	X(vert_cant_init,                 9936, F32, [8]) \
	X(side_cant_init,                 9968, F32, [8]) \
	X(min_pitch,                     10000, F32, [8]) \
	X(max_pitch,                     10032, F32, [8]) \
	X(des_rpm_prp,                   10064, F32, [8]) \
	X(des_kts_prp,                   10096, F32, [8]) \
	X(des_kts_acf,                   10128, F32, [8]) \
	X(prop_mass,                     10160, F32, [8]) \
	X(mi_prop_rpm,                   10192, F32, [8]) \
	X(mi_engn_rpm,                   10224, F32, [8]) \
	X(discarea,                      10256, F32, [8]) \
	X(ringarea,                      10288, F32, [8][10]) \
	X(bladesweep,                    10608, F32, [8][10]) \
	X(starter_rat,                   10928, F32, ) \
	X(battery_rat,                   10932, F32, ) \
	X(ff_hydraulic,                  10936, I32, ) \
	X(ff_stickshaker,                10940, I32, ) \
	X(manual_reversion_rat,          10944, F32, ) \
	X(max_press_diff,                10948, F32, ) \
	X(part_eq,                       10952, I32, [73]) \
	X(Rafl0,                         11244, TXT, [73][40]) \
	X(Rafl1,                         14164, TXT, [73][40]) \
	X(Tafl0,                         17084, TXT, [73][40]) \
	X(Tafl1,                         20004, TXT, [73][40]) \
	X(els,                           22924, I32, [73]) \
	X(Xarm,                          23216, F32, [73]) \
	X(Yarm,                          23508, F32, [73]) \
	X(Zarm,                          23800, F32, [73]) \
	X(Croot,                         24092, F32, [73]) \
	X(Ctip,                          24384, F32, [73]) \
	X(semilen_SEG,                   24676, F32, [73]) \
	X(semilen_JND,                   24968, F32, [73]) \
	X(element_len,                   25260, F32, [73]) \
	X(X_body_aero,                   25552, F32, [73]) \
	X(Y_body_aero,                   25844, F32, [73]) \
	X(Z_body_aero,                   26136, F32, [73]) \
	X(dihed1,                        26428, F32, [73]) \
	X(dihed2,                        26720, F32, [73]) \
	X(dihednow,                      27012, F32, [73]) \
	X(vardihed,                      27304, I32, [73]) \
	X(vardihedEQ,                    27596, I32, ) \
	X(sweep1,                        27600, F32, [73]) \
	X(sweep2,                        27892, F32, [73]) \
	X(sweepnow,                      28184, F32, [73]) \
	X(varsweep,                      28476, I32, [73]) \
	X(varsweepEQ,                    28768, I32, ) \
	X(e,                             28772, F32, [73]) \
	X(AR,                            29064, F32, [73]) \
	X(al_D_al0,                      29356, F32, [73]) \
	X(cl_D_cl0,                      29648, F32, [73]) \
	X(cm_D_cm0,                      29940, F32, [73]) \
	X(delta_fac,                     30232, F32, [73]) \
	X(spec_wash,                     30524, F32, [73]) \
	X(alpha_max,                     30816, F32, [73]) \
	X(slat_effect,                   31108, F32, [73]) \
	X(s,                             31400, F32, [73][10]) \
	X(mac,                           34320, F32, [73][10]) \
	X(incidence,                     37240, F32, [73][10]) \
	X(ail1,                          40160, I32, [73][10]) \
	X(ail1_elR,                      43080, F32, [73]) \
	X(ail1_elT,                      43372, F32, [73]) \
	X(ail1_cratR,                    43664, F32, ) \
	X(ail1_cratT,                    43668, F32, ) \
	X(ail1_up,                       43672, F32, ) \
	X(ail1_dn,                       43676, F32, ) \
	X(ail2,                          43680, I32, [73][10]) \
	X(ail2_elR,                      46600, F32, [73]) \
	X(ail2_elT,                      46892, F32, [73]) \
	X(ail2_cratR,                    47184, F32, ) \
	X(ail2_cratT,                    47188, F32, ) \
	X(ail2_up,                       47192, F32, ) \
	X(ail2_dn,                       47196, F32, ) \
	X(elev,                          47200, I32, [73][10]) \
	X(elev_elR,                      50120, F32, [73]) \
	X(elev_elT,                      50412, F32, [73]) \
	X(elev_cratR,                    50704, F32, ) \
	X(elev_cratT,                    50708, F32, ) \
	X(elev_up,                       50712, F32, ) \
	X(elev_dn,                       50716, F32, ) \
	X(rudd,                          50720, I32, [73][10]) \
	X(rudd_elR,                      53640, F32, [73]) \
	X(rudd_elT,                      53932, F32, [73]) \
	X(rudd_cratR,                    54224, F32, ) \
	X(rudd_cratT,                    54228, F32, ) \
	X(rudd_lr,                       54232, F32, ) \
	X(spo1,                          54236, I32, [73][10]) \
	X(spo1_elR,                      57156, F32, [73]) \
	X(spo1_elT,                      57448, F32, [73]) \
	X(spo1_cratR,                    57740, F32, ) \
	X(spo1_cratT,                    57744, F32, ) \
	X(spo1_up,                       57748, F32, ) \
	X(yawb,                          57752, I32, [73][10]) \
	X(yawb_elR,                      60672, F32, [73]) \
	X(yawb_elT,                      60964, F32, [73]) \
	X(yawb_cratR,                    61256, F32, ) \
	X(yawb_cratT,                    61260, F32, ) \
	X(yawb_ud,                       61264, F32, ) \
	X(sbrk,                          61268, I32, [73][10]) \
	X(sbrk_elR,                      64188, F32, [73]) \
	X(sbrk_elT,                      64480, F32, [73]) \
	X(sbrk_cratR,                    64772, F32, ) \
	X(sbrk_cratT,                    64776, F32, ) \
	X(sbrk_up,                       64780, F32, ) \
	X(sbrkEQ,                        64784, I32, ) \
	X(flap,                          64788, I32, [73][10]) \
	X(flap_elR,                      67708, F32, [73]) \
	X(flap_elT,                      68000, F32, [73]) \
	X(flap_cratR,                    68292, F32, ) \
	X(flap_cratT,                    68296, F32, ) \
	X(flap_dn,                       68300, F32, [8]) \
	X(flapEQ,                        68332, I32, ) \
	X(slat,                          68336, I32, [73][10]) \
	X(slat_inc,                      71256, F32, ) \
	X(slatEQ,                        71260, I32, ) \
	X(inc_ail1,                      71264, I32, [73][10]) \
	X(inc_ail2,                      74184, I32, [73][10]) \
	X(inc_elev,                      77104, I32, [73][10]) \
	X(inc_rudd,                      80024, I32, [73][10]) \
	X(inc_vect,                      82944, I32, [73][10]) \
	X(inc_trim,                      85864, I32, [73][10]) \
	X(in_downwash,                   88784, I32, [73][73][10]) \
	X(body_r,                       301944, F32, [73]) \
	X(body_X,                       302236, F32, [73][20][18]) \
	X(body_Y,                       407356, F32, [73][20][18]) \
	X(body_Z,                       512476, F32, [73][20][18]) \
	X(gear_type,                    617596, I32, [73]) \
	X(gear_latE,                    617888, F32, [73]) \
	X(gear_lonE,                    618180, F32, [73]) \
	X(gear_axiE,                    618472, F32, [73]) \
	X(gear_latR,                    618764, F32, [73]) \
	X(gear_lonR,                    619056, F32, [73]) \
	X(gear_axiR,                    619348, F32, [73]) \
	X(gear_latN,                    619640, F32, [73]) \
	X(gear_lonN,                    619932, F32, [73]) \
	X(gear_axiN,                    620224, F32, [73]) \
	X(gear_xnodef,                  620516, F32, [73]) \
	X(gear_ynodef,                  620808, F32, [73]) \
	X(gear_znodef,                  621100, F32, [73]) \
	X(gear_leglen,                  621392, F32, [73]) \
	X(tire_radius,                  621684, F32, [73]) \
	X(tire_swidth,                  621976, F32, [73]) \
	X(gearcon,                      622268, F32, [73]) \
	X(geardmp,                      622560, F32, [73]) \
	X(gear_deploy,                  622852, F32, [73]) \
	X(gearstatdef,                  623144, F32, [73]) \
	X(dummy,                        623436, F32, [73]) \
	X(gear_steers,                  623728, I32, [73]) \
	X(gear_cyctim,                  624020, F32, [73]) \
	X(fuse_cd,                      624312, F32, ) \
	X(hstb_trim_up,                 624316, F32, ) \
	X(hstb_trim_dn,                 624320, F32, ) \
	X(flap_type,                    624324, I32, ) \
	X(con_smooth,                   624328, I32, ) \
	X(flap_detents,                 624332, I32, ) \
	X(flap_deftime,                 624336, F32, ) \
	X(flap_cl,                      624340, F32, ) \
	X(flap_cd,                      624344, F32, ) \
	X(flap_cm,                      624348, F32, ) \
	X(blown_flap_add_speed,         624352, F32, ) \
	X(blown_flap_throt_red,         624356, F32, ) \
	X(blown_flap_min_engag,         624360, F32, ) \
	X(blow_all_controls,            624364, I32, ) \
	X(gear_retract,                 624368, I32, ) \
	X(nw_steerdeg1,                 624372, F32, ) \
	X(nw_steerdeg2,                 624376, F32, ) \
	X(nw_cutoff_omega,              624380, F32, ) \
	X(nw_side_k,                    624384, F32, ) \
	X(gear_door_size,               624388, F32, ) \
	X(water_rud_longarm,            624392, F32, ) \
	X(water_rud_area,               624396, F32, ) \
	X(water_rud_maxdef,             624400, F32, ) \
	X(roll_co,                      624404, F32, ) \
	X(brake_co,                     624408, F32, ) \
	X(gear_door_typ,                624412, I32, [10]) \
	X(gear_door_loc,                624452, F32, [10][3]) \
	X(gear_door_geo,                624572, F32, [10][4][3]) \
	X(gear_door_axi_rot,            625052, F32, [10]) \
	X(gear_door_ext_ang,            625092, F32, [10]) \
	X(gear_door_ret_ang,            625132, F32, [10]) \
	X(gear_door_ang_now,            625172, F32, [10]) \
	X(cgY,                          625212, F32, ) \
	X(cgZ,                          625216, F32, ) \
	X(cgZ_fwd,                      625220, F32, ) \
	X(cgZ_aft,                      625224, F32, ) \
	X(m_empty,                      625228, F32, ) \
	X(m_fuel_tot,                   625232, F32, ) \
	X(m_jettison,                   625236, F32, ) \
	X(m_max,                        625240, F32, ) \
	X(m_displaced,                  625244, F32, ) \
	X(Jxx_unitmass,                 625248, F32, ) \
	X(Jyy_unitmass,                 625252, F32, ) \
	X(Jzz_unitmass,                 625256, F32, ) \
	X(num_tanks,                    625260, I32, ) \
	X(tank_rat,                     625264, F32, [3]) \
	X(tank_X,                       625276, F32, [3]) \
	X(tank_Y,                       625288, F32, [3]) \
	X(tank_Z,                       625300, F32, [3]) \
	X(jett_is_slung,                625312, I32, ) \
	X(jett_is_water,                625316, I32, ) \
	X(jett_len,                     625320, F32, ) \
	X(jett_xyz,                     625324, F32, [3]) \
	X(flap_roll,                    625336, F32, ) \
	X(flap_ptch,                    625340, F32, ) \
	X(mass_shift,                   625344, F32, ) \
	X(mass_shift_dx,                625348, F32, ) \
	X(mass_shift_dz,                625352, F32, ) \
	X(wing_tilt_ptch,               625356, F32, ) \
	X(wing_tilt_roll,               625360, F32, ) \
	X(tvec_ptch,                    625364, F32, ) \
	X(tvec_roll,                    625368, F32, ) \
	X(tvec_hdng,                    625372, F32, ) \
	X(jato_Y,                       625376, F32, ) \
	X(jato_Z,                       625380, F32, ) \
	X(jato_theta,                   625384, F32, ) \
	X(jato_thrust,                  625388, F32, ) \
	X(jato_dur,                     625392, F32, ) \
	X(jato_sfc,                     625396, F32, ) \
	X(stab_roll,                    625400, F32, ) \
	X(stab_hdng,                    625404, F32, ) \
	X(elev_with_flap_rat,           625408, F32, ) \
	X(ail1_pitch,                   625412, F32, ) \
	X(ail1_flaps,                   625416, F32, ) \
	X(ail2_pitch,                   625420, F32, ) \
	X(ail2_flaps,                   625424, F32, ) \
	X(ail2_vmax,                    625428, F32, ) \
	X(diff_thro_hdng,               625432, F32, ) \
	X(phase_ptch_tvect_in_at_90,    625436, I32, ) \
	X(phase_ptch_tvect_in_at_00,    625440, I32, ) \
	X(sbrk_on_td_EQ,                625444, I32, ) \
	X(fbrk_on_td_EQ,                625448, I32, ) \
	X(sweep_with_flaps_EQ,          625452, I32, ) \
	X(flaps_with_gear_EQ,           625456, I32, ) \
	X(slat_with_stall_EQ,           625460, I32, ) \
	X(anti_ice_EQ,                  625464, I32, ) \
	X(arresting_EQ,                 625468, I32, ) \
	X(revt_on_td_EQ,                625472, I32, ) \
	X(warn_gear_EQ,                 625476, I32, ) \
	X(warn_lorot_EQ,                625480, I32, ) \
	X(auto_trim_EQ,                 625484, I32, ) \
	X(flaps_with_vec_EQ,            625488, I32, ) \
	X(brake_area,                   625492, F32, ) \
	X(brake_Y,                      625496, F32, ) \
	X(brake_Z,                      625500, F32, ) \
	X(chute_area,                   625504, F32, ) \
	X(chute_Y,                      625508, F32, ) \
	X(chute_Z,                      625512, F32, ) \
	X(vect_EQ,                      625516, I32, ) \
	X(auto_rpm_with_tvec,           625520, I32, ) \
	X(hide_prop_at_90_vect,         625524, I32, ) \
	X(vect_rate,                    625528, F32, ) \
	X(vect_min_disc,                625532, F32, ) \
	X(vect_max_disc,                625536, F32, ) \
	X(vectarmY,                     625540, F32, ) \
	X(vectarmZ,                     625544, F32, ) \
	X(cyclic_def_elev,              625548, F32, ) \
	X(cyclic_def_ailn,              625552, F32, ) \
	X(flap_arm,                     625556, F32, ) \
	X(delta3,                       625560, F32, ) \
	X(puff_LMN,                     625564, F32, [3]) \
	X(puff_xyz,                     625576, F32, [3]) \
	X(stab_delinc_to_Vne,           625588, F32, ) \
	X(tail_with_coll,               625592, F32, ) \
	X(diff_coll_with_roll,          625596, F32, ) \
	X(diff_coll_with_hdng,          625600, F32, ) \
	X(diff_coll_with_ptch,          625604, F32, ) \
	X(diff_cycl_with_hdng_lon,      625608, F32, ) \
	X(diff_cycl_with_hdng_lat,      625612, F32, ) \
	X(rotor_trim_max_fwd,           625616, F32, ) \
	X(rotor_trim_max_aft,           625620, F32, ) \
	X(AShiV_old_all,                625624, F32, ) \
	X(ASloV_old_all,                625628, F32, ) \
	X(ASlo_max_thedot,              625632, F32, ) \
	X(ASlo_thedot_k,                625636, F32, ) \
	X(ASlo_max_psidot,              625640, F32, ) \
	X(ASlo_psidot_k,                625644, F32, ) \
	X(ASlo_max_phidot,              625648, F32, ) \
	X(ASlo_phidot_k,                625652, F32, ) \
	X(AShi_max_G,                   625656, F32, ) \
	X(AShi_G_k,                     625660, F32, ) \
	X(AShi_Gdot_k,                  625664, F32, ) \
	X(AShi_max_alpha,               625668, F32, ) \
	X(AShi_alpha_k,                 625672, F32, ) \
	X(AShi_alphadot_k,              625676, F32, ) \
	X(AShi_max_beta,                625680, F32, ) \
	X(AShi_beta_k,                  625684, F32, ) \
	X(AShi_betadot_k,               625688, F32, ) \
	X(AShi_max_phidot,              625692, F32, ) \
	X(AShi_phidot_k,                625696, F32, ) \
	X(wpn_name,                     625700, TXT, [24][500]) \
	X(x_wpn_att,                    637700, F32, [24]) \
	X(y_wpn_att,                    637796, F32, [24]) \
	X(z_wpn_att,                    637892, F32, [24]) \
	X(V_ref_ms,                     637988, F32, ) \
	X(size_x,                       637992, F32, ) \
	X(size_z,                       637996, F32, ) \
	X(tire_s_contact,               638000, F32, ) \
	X(m_displaced_y,                638004, F32, ) \
	X(h_eqlbm,                      638008, F32, ) \
	X(the_eqlbm,                    638012, F32, ) \
	X(steer_gear,                   638016, I32, ) \
	X(is_skid_gear,                 638020, I32, ) \
	X(cockpit_M,                    638024, I32, ) \
	X(size_tot,                     638028, F32, ) \
	X(has_igniter,                  638032, I32, ) \
	X(dummy3,                       638036, I32, [2]) \
	X(has_radalt,                   638044, I32, ) \
	X(has_hsi,                      638048, I32, ) \
	X(has_radar,                    638052, I32, ) \
	X(has_SC_fd,                    638056, I32, ) \
	X(has_DC_fd,                    638060, I32, ) \
	X(has_stallwarn,                638064, I32, ) \
	X(has_clutchswitch,             638068, I32, ) \
	X(has_prerotate,                638072, I32, ) \
	X(has_idlespeed,                638076, I32, ) \
	X(has_FADECswitch,              638080, I32, ) \
	X(has_litemap_tex_1,            638084, I32, ) \
	X(has_tailrotor,                638088, I32, ) \
	X(has_collective,               638092, I32, ) \
	X(snd_kias,                     638096, F32, ) \
	X(snd_rpm_prp,                  638100, F32, ) \
	X(snd_rpm_eng,                  638104, F32, ) \
	X(snd_n1,                       638108, F32, ) \
	X(inc2,                         638112, F32, [73]) \
	X(incnow,                       638404, F32, [73]) \
	X(varinc,                       638696, I32, [73]) \
	X(varincEQ,                     638988, I32, ) \
	X(rudd_with_ailn_rat,           638992, F32, ) \
	X(strut_comp,                   638996, F32, [73]) \
	X(is_left,                      639288, I32, [73]) \
	X(lat_sign,                     639580, F32, [73]) \
	X(jett_is_acf,                  639872, I32, ) \
	X(collective_en,                639876, I32, ) \
	X(is_flying_stab,               639880, I32, ) \
	X(dummy4,                       639884, F32, [6]) \
	X(has_vvi_set,                  639908, I32, ) \
	X(diff_thro_ptch,               639912, F32, ) \
	X(diff_thro_roll,               639916, F32, ) \
	X(phase_roll_tvect_in_at_90,    639920, I32, ) \
	X(phase_roll_tvect_in_at_00,    639924, I32, ) \
	X(phase_hdng_tvect_in_at_90,    639928, I32, ) \
	X(phase_hdng_tvect_in_at_00,    639932, I32, ) \
	X(has_asi_set,                  639936, I32, ) \
	X(has_hdg_set,                  639940, I32, ) \
	X(has_alt_set,                  639944, I32, ) \
	X(ASlo_the_V,                   639948, F32, ) \
	X(ASlo_psi_V,                   639952, F32, ) \
	X(ASlo_phi_V,                   639956, F32, ) \
	X(AShi_the_V,                   639960, F32, ) \
	X(AShi_psi_V,                   639964, F32, ) \
	X(AShi_phi_V,                   639968, F32, ) \
	X(spo1_vmax,                    639972, F32, ) \
	X(max_boost_pas_prop,           639976, F32, ) \
	X(min_trim_elev,                639980, F32, ) \
	X(max_trim_elev,                639984, F32, ) \
	X(min_trim_ailn,                639988, F32, ) \
	X(max_trim_ailn,                639992, F32, ) \
	X(min_trim_rudd,                639996, F32, ) \
	X(max_trim_rudd,                640000, F32, ) \
	X(lan_lite_psi_ref,             640004, F32, ) \
	X(has_mixture,                  640008, I32, ) \
	X(TR,                           640012, F32, [73]) \
	X(has_gear,                     640304, I32, ) \
	X(cus_non_lin,                  640308, I32, [50]) \
	X(cus_doub_val,                 640508, F32, [50]) \
	X(beaconEQ,                     640708, I32, ) \
	X(has_knots_mach,               640712, I32, ) \
	X(elev_trim_speedrat,           640716, F32, ) \
	X(ailn_trim_speedrat,           640720, F32, ) \
	X(rudd_trim_speedrat,           640724, F32, ) \
	X(disp_rat,                     640728, F32, ) \
	X(exhaust_rat,                  640732, F32, ) \
	X(lo_speed_is_position,         640736, I32, ) \
	X(ASlo_max_the,                 640740, F32, ) \
	X(ASlo_the_k,                   640744, F32, ) \
	X(ASlo_max_phi,                 640748, F32, ) \
	X(ASlo_phi_k,                   640752, F32, ) \
	X(is_ducted,                    640756, I32, [8]) \
	X(the_wpn_att,                  640788, F32, [24]) \
	X(psi_wpn_att,                  640884, F32, [24]) \
	X(big_panel_pix_default,        640980, F32, ) \
	X(HUD_ctr_y,                    640984, F32, [9]) \
	X(spo2,                         641020, I32, [73][10]) \
	X(spo2_elR,                     643940, F32, [73]) \
	X(spo2_elT,                     644232, F32, [73]) \
	X(spo2_cratR,                   644524, F32, ) \
	X(spo2_cratT,                   644528, F32, ) \
	X(spo2_up,                      644532, F32, ) \
	X(spo2_vmax,                    644536, F32, ) \
	X(ail1_vmax,                    644540, F32, ) \
	X(roll_to_eng_spo1,             644544, F32, ) \
	X(roll_to_eng_spo2,             644548, F32, ) \
	X(dummy2,                       644552, F32, [73]) \
	X(EPR_max,                      644844, F32, ) \
	X(sweep_with_vect_EQ,           644848, I32, ) \
	X(old_cus_layers,               644852, I32, ) \
	X(has_litemap_tex_2,            644856, I32, ) \
	X(disc_tilt_elev,               644860, F32, ) \
	X(disc_tilt_ailn,               644864, F32, ) \
	X(lan_lite_psi_off,             644868, F32, ) \
	X(lan_lite_the_off,             644872, F32, ) \
	X(inertia_rat_prop,             644876, F32, ) \
	X(fuel_intro_time_jet,          644880, F32, ) \
	X(tire_mi,                      644884, F32, [73]) \
	X(vect_min_nace,                645176, F32, ) \
	X(vect_max_nace,                645180, F32, ) \
	X(manual_rad_gyr,               645184, I32, ) \
	X(max_ITT,                      645188, F32, ) \
	X(max_EGT,                      645192, F32, ) \
	X(fuel_intro_time_prop,         645196, F32, ) \
	X(spool_time_jet,               645200, F32, ) \
	X(takeoff_trim,                 645204, F32, ) \
	X(average_MAC_acf,              645208, F32, ) \
	X(custom_autopilot,             645212, I32, ) \
	X(ott_asi_ratio,                645216, F32, ) \
	X(ott_asi_sec_into_future,      645220, F32, ) \
	X(ott_asi_kts_off_for_full_def, 645224, F32, ) \
	X(ott_phi_ratio,                645228, F32, ) \
	X(ott_phi_sec_into_future,      645232, F32, ) \
	X(ott_phi_deg_off_for_full_def, 645236, F32, ) \
	X(ott_phi_sec_to_tune,          645240, F32, ) \
	X(ott_def_sec_into_future,      645244, F32, ) \
	X(ott_def_dot_off_for_full_def, 645248, F32, ) \
	X(ott_def_sec_to_tune,          645252, F32, ) \
	X(ott_the_ratio,                645256, F32, ) \
	X(ott_the_sec_into_future,      645260, F32, ) \
	X(ott_the_deg_off_for_full_def, 645264, F32, ) \
	X(ott_the_sec_to_tune,          645268, F32, ) \
	X(feather_with_prop_EQ,         645272, I32, ) \
	X(ott_the_deg_per_kt,           645276, F32, ) \
	X(cockpit_xyz,                  645280, F32, [3]) \
	X(phi_wpn_att,                  645292, F32, [24]) \
	X(crit_alt_jet,                 645388, F32, ) \
	X(max_boost_pas_jet,            645392, F32, ) \
	X(average_MAC,                  645396, F32, [73]) \
	X(max_CHT,                      645688, F32, ) \
	X(max_OILT,                     645692, F32, ) \
	X(max_OILP,                     645696, F32, ) \
	X(elev_tab,                     645700, F32, ) \
	X(ailn_tab,                     645704, F32, ) \
	X(rudd_tab,                     645708, F32, ) \
	X(ott_vvi_sec_into_future,      645712, F32, ) \
	X(wpn_att_prt,                  645716, I32, [24]) \
	X(wpn_att_con,                  645812, I32, [24]) \
	X(auto_rpm_EQ,                  645908, I32, ) \
	X(auto_omega_idle,              645912, F32, ) \
	X(auto_omega_open,              645916, F32, ) \
	X(auto_omega_fire,              645920, F32, ) \
	X(draw_in_geo_frnt_views,       645924, I32, ) \
	X(draw_in_geo_side_views,       645928, I32, ) \
	X(exhaust_os_xyz,               645932, F32, [3]) \
	X(xint_overflow,                645944, I32, [38]) \
	X(is_hm,                        646096, BYT, ) \
	X(is_ga,                        646097, BYT, ) \
	X(ICAO,                         646098, TXT, [40]) \
	X(pad_after_ICAO,                   646138, PAD, [2]) \
	X(part_psi,                     646140, F32, [73]) \
	X(part_the,                     646432, F32, [73]) \
	X(part_phi,                     646724, F32, [73]) \
	X(rev_con,                      647016, BYT, [73]) \
	X(xchr_overflow,                647089, BYT, [7]) \


// Fields of the unstored tail, built in memory after a read.
#define VEH_TAIL_FIELDS(X) \
	X(a_xyz,      647100, F32, [73][20][18][3]) \
	X(n_xyz,      962460, F32, [73][20][18][3]) \
	X(st,        1277820, F32, [73][20][18][2]) \
	X(ca_xyz,    1488060, F32, [44][20][3]) \
	X(co_xyz,    1498620, F32, [44][20][3]) \
	X(wpn_n_xyz, 1509180, F32, [25][12][18][3]) \
	X(wpn_st,    1573980, F32, [25][12][18][2]) \
	X(afl,       1617180, AFL, [44]) \
	X(wpn,       3147676, WPN, [25]) \


// Fields of the weapon record, in file order.
#define WPN_FIELDS(X) \
	X(type,                           0, I32, ) \
	X(free_flyer,                     4, I32, ) \
	X(action_mode,                    8, I32, ) \
	X(x_wpn_att,                     12, F32, ) \
	X(y_wpn_att,                     16, F32, ) \
	X(z_wpn_att,                     20, F32, ) \
	X(cgY,                           24, F32, ) \
	X(cgZ,                           28, F32, ) \
	X(las_range,                     32, F32, ) \
	X(conv_range,                    36, F32, ) \
	X(bul_rounds_per_sec,            40, F32, ) \
	X(bul_rounds,                    44, F32, ) \
	X(bul_muzzle_speed,              48, F32, ) \
	X(bul_area,                      52, F32, ) \
	X(added_mass,                    56, F32, ) \
	X(total_weapon_mass_max,         60, F32, ) \
	X(fuel_warhead_mass_max,         64, F32, ) \
	X(warhead_type,                  68, I32, ) \
	X(mis_drag_co,                   72, F32, ) \
	X(mis_drag_chute_S,              76, F32, ) \
	X(mis_fin_z,                     80, F32, [4]) \
	X(mis_fin_cr,                    96, F32, [4]) \
	X(mis_fin_ct,                   112, F32, [4]) \
	X(mis_fin_semilen,              128, F32, [4]) \
	X(mis_fin_sweep,                144, F32, [4]) \
	X(mis_fin_conrat,               160, F32, [4]) \
	X(mis_fin_steer,                176, F32, [4]) \
	X(mis_fin_dihed,                192, F32, [4][2]) \
	X(mis_afl,                      224, TXT, [4][40]) \
	X(mis_thrust,                   384, F32, [3]) \
	X(mis_duration,                 396, F32, [3]) \
	X(mis_cone_width,               408, F32, ) \
	X(mis_crat_per_deg_bore,        412, F32, ) \
	X(mis_crat_per_degpersec_bore,  416, F32, ) \
	X(mis_crat_per_degpersec,       420, F32, ) \
	X(gun_del_psi_deg_max,          424, F32, ) \
	X(gun_del_the_deg_max,          428, F32, ) \
	X(psi_con,                      432, F32, ) \
	X(the_con,                      436, F32, ) \
	X(phi_con,                      440, F32, ) \
	X(psi_acf,                      444, F32, ) \
	X(the_acf,                      448, F32, ) \
	X(phi_acf,                      452, F32, ) \
	X(psi_wrl,                      456, F32, ) \
	X(the_wrl,                      460, F32, ) \
	X(phi_wrl,                      464, F32, ) \
	X(s_frn,                        468, F32, ) \
	X(s_sid,                        472, F32, ) \
	X(s_top,                        476, F32, ) \
	X(X_body_aero,                  480, F32, ) \
	X(Y_body_aero,                  484, F32, ) \
	X(Z_body_aero,                  488, F32, ) \
	X(Jxx_unitmass,                 492, F32, ) \
	X(Jyy_unitmass,                 496, F32, ) \
	X(Jzz_unitmass,                 500, F32, ) \
	X(i,                            504, I32, ) \
	X(j,                            508, I32, ) \
	X(target_index,                 512, I32, ) \
	X(targ_lat,                     516, F32, ) \
	X(targ_lon,                     520, F32, ) \
	X(targ_h,                       524, F32, ) \
	X(del_psi,                      528, F32, ) \
	X(del_the,                      532, F32, ) \
	X(rudd_rat,                     536, F32, ) \
	X(elev_rat,                     540, F32, ) \
	X(V_msc,                        544, F32, ) \
	X(AV_msc,                       548, F32, ) \
	X(dist_targ,                    552, F32, ) \
	X(dist_point,                   556, F32, ) \
	X(time_point,                   560, F32, ) \
	X(sin_the,                      564, F32, ) \
	X(cos_the,                      568, F32, ) \
	X(sin_psi,                      572, F32, ) \
	X(cos_psi,                      576, F32, ) \
	X(sin_phi,                      580, F32, ) \
	X(cos_phi,                      584, F32, ) \
	X(fx_axis,                      588, F32, ) \
	X(fy_axis,                      592, F32, ) \
	X(fz_axis,                      596, F32, ) \
	X(vx,                           600, F32, ) \
	X(vy,                           604, F32, ) \
	X(vz,                           608, F32, ) \
	X(x,                            612, F32, ) \
	X(y,                            616, F32, ) \
	X(z,                            620, F32, ) \
	X(L,                            624, F32, ) \
	X(M,                            628, F32, ) \
	X(N,                            632, F32, ) \
	X(Prad,                         636, F32, ) \
	X(Qrad,                         640, F32, ) \
	X(Rrad,                         644, F32, ) \
	X(q,                            648, F32, [4]) \
	X(next_bull_time,               664, F32, ) \
	X(total_weapon_mass_now,        668, F32, ) \
	X(fuel_warhead_mass_now,        672, F32, ) \
	X(impact_time,                  676, F32, ) \
	X(chute_vector_wrl,             680, F32, [3]) \
	X(xflt_overflow,                692, F32, [966]) \
	X(xint_overflow,               4556, I32, [1000]) \
	X(xchr_overflow,               8556, BYT, [1000]) \


// Member types by field kind.
#define VL_CT_I32 int32_t
// Four bytes wide, which VEH_fields.cpp asserts for each field of this kind. Together with I32 it
// is one of the two kinds that REC_reverse_words touches. That pass works on the raw bytes and
// never loads the value as a float, because a pattern still in the wrong order could be a
// not-a-number that changes when it is copied. As an example, 1.0 stored big-endian is 3F 80 00 00
// and becomes 00 00 80 3F.
#define VL_CT_F32 float
// Same C++ type as BYT; the difference lies in how the table passes treat it. REC_end_texts writes
// a zero into the last byte of every text of this kind, so a 40-byte text keeps at most 39
// characters. A field of raw bytes listed as TXT would therefore lose data, and a text listed as
// BYT could come out of a file with no end. Each TXT field has at least one array dimension, since
// its last dimension gives the text size.
#define VL_CT_TXT char
// For one-byte values that no pass may alter: REC_reverse_words skips them because a single byte
// has no byte order, and REC_end_texts skips them because they are not text. So all 73 bytes of
// rev_con come through both passes as they were in the file. Whether plain char is signed depends
// on the platform, so a value above 127 reads as negative on some machines and not on others;
// convert to unsigned char before comparing or widening such a value.
#define VL_CT_BYT char
// Names the alignment bytes that the compiler would otherwise insert unseen. In the stored part
// this is pad_after_ICAO: ICAO ends at 646,138, and the floats of part_psi need a multiple of
// four, so 2 bytes lead up to 646,140. Without the listed member part_psi would still land there,
// but rec_tiles would reach 646,138, find the next entry at 646,140 and fail the build. A new
// one-byte field in front of four-byte fields needs the same treatment.
#define VL_CT_PAD uint8_t
// Used for the unstored tail only. The table macros are never applied to the tail list, so no
// field table holds an entry of this kind. The two record passes and rec_tiles have no rule for
// it: REC_reverse_words would skip such a field although it is made of floats, and rec_tiles would
// count each 34,784-byte record as a single byte. Moving airfoil records into the stored part
// would need those functions extended first.
#define VL_CT_AFL airfoil_struct
// Also a tail-only kind, with no entry in any field table. The macro is replaced where it is used,
// so it may stand above the definition of wpn_struct, but that struct must be complete before
// veh_struct expands its tail list, because an array member needs the full size of its elements.
// Keep the weapon struct first in the file. Weapon records get their byte handling through
// wpn_fields, one record at a time, not through the aircraft's table.
#define VL_CT_WPN wpn_struct
// Turns one list entry into one member declaration. X(Gneg, 2080, F32, ) becomes "float Gneg;"
// because the empty last argument leaves nothing behind the name, and X(ringarea, 10288, F32,
// [8][10]) becomes "float ringarea[8][10];". The offset is dropped here: the compiler places the
// member by its order in the list, and the static_asserts compare that place with the stated
// number. Inserting a field therefore means correcting the offset of every later entry, or the
// build stops.
#define VL_DECLARE_FIELD(name, offset, kind, dims) VL_CT_##kind name dims;

// One weapon: its design values, and its state once released (kept in the aircraft's tail).
struct wpn_struct {
	// Declares the members in list order, which is their order in memory and in the weapon file.
	// The four-byte fields come first and the only text, mis_afl, is 160 bytes long, so everything
	// stays aligned without pad entries. The three overflow arrays at the end fill the record to
	// its fixed size: xflt_overflow starts at 692 and its 966 floats end at 4,556, where
	// xint_overflow begins. A float added at 692 keeps all later offsets only if xflt_overflow
	// moves to 696 and shrinks to 965 elements.
	WPN_FIELDS(VL_DECLARE_FIELD)
};

// One aircraft. The stored part comes first; end_of_data is the first byte not stored.
struct veh_struct {
	// List order is file order, so the entries can't be sorted or regrouped without making
	// existing files unreadable. Arrays with a first dimension of 73 are indexed by part, and
	// in_downwash uses it twice: 73 x 73 x 10 integers take 213,160 bytes, about a third of the
	// stored image. No pointer or type whose width varies may be added, because its size would
	// differ between 32- and 64-bit builds and its value would mean nothing after a read. The
	// struct must also stay trivially copyable, which is asserted.
	VEH_STORED_FIELDS(VL_DECLARE_FIELD)
	char end_of_data;
	// Brings the tail to a multiple of four: end_of_data takes byte 647,096, these three take
	// 647,097 to 647,099, and the floats of a_xyz start at 647,100. The compiler would leave the
	// same gap by itself; naming it lets a static_assert pin the place. If the stored size ever
	// changes, the length of this array has to be worked out again along with all the tail
	// offsets. The bytes lie behind the stored part and belong to no field table.
	uint8_t pad_after_end[3];
	// The tail's offsets are asserted like the stored ones, but its fields are in no table, so a
	// pass over veh_fields leaves them untouched. Array lengths differ from the stored part: afl,
	// ca_xyz and co_xyz have 44 entries where the stored part arrays have 73, so a part index that
	// is valid for Croot can lie past the end of afl. Likewise wpn has 25 entries, while wpn_name
	// and the other stored weapon arrays have 24. The airfoil records alone take 1,530,496 bytes,
	// more than half of the tail.
	VEH_TAIL_FIELDS(VL_DECLARE_FIELD)
};

// A field table entry: count is the number of elements of the field's kind (bytes for text,
// byte and pad fields); width is the size of one text of a text field (its last dimension).
enum { RF_I32, RF_F32, RF_TXT, RF_BYT, RF_PAD, RF_AFL, RF_WPN };
// Describes one field so that generic loops can walk a record without knowing its type. The table
// macros fill it by position as name, offset, kind, count, width, so the member order here must
// match VEH_TABLE_ENTRY, WPN_TABLE_ENTRY and OLD_TABLE_ENTRY. The tables are constexpr and are
// checked during compilation, so the members must stay types that allow that. For example,
// wpn_name, declared [24][500] at 625,700, gives "wpn_name", 625700, RF_TXT, 12000, 500.
struct rec_field {
	// Made from the member's name in the list by the preprocessor, so it is spelled exactly like
	// the member. It points to a string literal, which lives as long as the program and must not
	// be freed or written to. A name is unique only within its own struct: cgY, x_wpn_att and
	// xint_overflow appear in both the aircraft and the weapon table, so a lookup by name must
	// first settle which table it searches. The byte-order and text passes don't read it.
	const char* name;
	// Counted in bytes from the start of the record that the table describes. The passes add it to
	// the record pointer they are given, so that pointer must be the start of a whole veh_struct
	// or wpn_struct, not of some member inside it. The number is copied from the list, and the
	// static_asserts prove that it equals offsetof. Within a table each offset is where the
	// previous field ended: tailnum at 1,004 plus 40 bytes gives author at 1,044.
	int32_t offset;
	// One of the RF_ values above; it decides both the element size and the treatment. rec_tiles
	// takes 4 bytes for RF_I32 and RF_F32 and 1 for the rest, REC_reverse_words acts on those two
	// only, and REC_end_texts acts on RF_TXT only. A new kind needs its RF_ value, its VL_CT_,
	// VL_KS_ and VL_RF_ macros and, when its elements are wider than one byte, a rule in rec_tiles
	// and REC_reverse_words, both of which would otherwise handle it as bytes.
	int32_t kind;
	// All dimensions are multiplied together, because it is computed as the size of the member
	// divided by the size of one element. ringarea, declared [8][10], has 320 bytes and so a count
	// of 80, which makes REC_reverse_words turn 80 words in one run. A plain field gives 1. Texts
	// are counted in bytes, not in strings: Rafl0, declared [73][40], has a count of 2,920, and
	// the number of texts is count divided by width, here 73.
	int32_t count;
	// REC_end_texts steps by it: for Rafl0 at 11,244 with a width of 40, it writes zeros at
	// 11,283, 11,323 and so on up to 14,163, the last byte before Rafl1. Other kinds get a value
	// too, since the macro takes the last dimension of whatever it is given (10 for ringarea, 1
	// for a plain field), but the passes don't use it there. The text pass skips a width below 1,
	// which would keep its loop from advancing.
	int32_t width;
};

// Declared without a length, so sizeof does not work on it outside VEH_fields.cpp and each loop
// needs veh_field_count. It is built at compile time, so it is ready before the constructors of
// global objects run. The tail is absent: reversing words through this table covers the stored
// bytes alone, which is right for a record just read, as the tail does not come from the file. Its
// pad entry has to stay, because the tiling check accepts no gap.
extern const rec_field veh_fields[];  // the stored part, in file order, padding included
// Computed from the size of the table, so it follows the field list without being kept up by hand.
// Pass it as n together with veh_fields and no other table: REC_reverse_words and REC_end_texts
// trust n and have no end marker to stop at. Used with the much shorter wpn_fields, it would send
// them past the end of that table, where stray offsets would direct their writes.
extern const int veh_field_count;
// Covers a weapon record completely, from 0 to 9,556, as wpn_struct has no unstored tail. The
// table describes a single record, so the aircraft's wpn array takes one call per element, with
// the address of that element as rec. Its one text field is mis_afl at 224, four texts of 40
// bytes: REC_end_texts puts zeros at 263, 303, 343 and 383, and mis_thrust follows at 384.
extern const rec_field wpn_fields[];  // the weapon record, in file order
// Goes with wpn_fields only. A count that is too small fails quietly: given to veh_fields, it
// would convert just the first entries of an aircraft record and leave the rest in the old byte
// order, with no error reported, since neither pass returns a result. Like its aircraft
// counterpart it is worked out from the table, so a field added to WPN_FIELDS is included at the
// next build.
extern const int wpn_field_count;

// Turns a record read from big-endian words into the machine's order: each int and float field
// has its bytes reversed; text, byte and pad fields are left whole, as they were written.
void REC_reverse_words(void* rec, const rec_field* fields, int n);
// Puts a zero byte at the end of every text of every text field, so none runs past its field.
void REC_end_texts(void* rec, const rec_field* fields, int n);
