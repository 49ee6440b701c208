// The simulator's settings and cockpit switch record. The companion programs each declare a
// record of the same type name in their own namespace; the simulator's preferences read and
// write chosen fields of this one by name, never the record as a block.
#pragma once

// Gathers the simulator's settings and cockpit switch states as plain data in one global object,
// stg, so code that includes this header shares the same values. It has no methods and no member
// initialisers: a global object defined without an initialiser starts zeroed, with switches at 0
// and text empty. Keeping related fields consistent is up to the code that writes them.
struct stg_struct {
	int datW_tab, joyW_tab, wxrW_tab, wgtW_tab, relW_tab, mapW_tab, insW_tab;
	// 500 bytes hold 499 characters plus the closing zero, so longer text must be refused or cut
	// before it is copied in.
	char def_pln_path[500], def_pln_file[500];
	char def_apt_idst[500];
	char acf_path_shuttle[500], acf_path_tow[500], acf_path_ref_airforce[500],
	    acf_path_ref_navy[500], acf_path_carry[500];
	float ref_v_ktas, ref_alt_ft, ref_psi_true;
	float car_v_ktas, car_alt_ft, car_psi_true;
	// Valid indexes are 0 to 7 for the arrays of eight, but only 0 and 1 for inverter, so one loop
	// bound cannot serve them all.
	int igniter[8];
	float start_time[8];
	int idle_speed[8];
	int fadec_on[8];
	int generator[8];
	int generator_EQ;
	int inverter[2];
	int inverter_EQ;
	int fuel_pump[8];
	int fuelpump_EQ;
	int battery;
	int battery_EQ;
	int avionics;
	int avionics_EQ;
	float clutch_rat[8];
	float amm_is_volt_timeout[8];
	int ice_all, ice_pitot_heat, ice_auto_ignite, ice_inert_sep, ice_inlet_heat, ice_prop_heat,
	    ice_surf_heat, ice_surf_boot, ice_window_heat;
	int HUD_on;
	int auto_brake_lvl;
	int feather_mode;
	int auto_fea_EQ;
	int yaw_damper_on, art_stab_on;
	int pre_rotating, pre_rotate_level;
	int clutch_trq_engag;
	float chute_vector_wrl[3];
	float chute_deploy_rat;
	int chute_on, jato_on, prop_sync_on, arrest_gear, puffers_on, water_scoop, dumping_fuel,
	    tot_ener_audio;
	int HSI_is_arc;
	int ecam_warning;
	// The master timeouts and the int _working fields below are separate storage; writing one
	// leaves its counterpart unchanged.
	float warning_suppress_timeout, annunciator_test_timeout, master_caution_timeout,
	    master_warning_timeout, master_accept__timeout;
	int master_caution_working, master_warning_working, master_accept__working;
	int ann_code[18];
	int BB_pullup, BB_sinkrate, BB_gear;
	int numacf;
	int drawtexlites, draw_g_load, drawtlines, drawfires, drawboats, drawobjects, drawvectors,
	    drawcars, draw_apt_acf;
	int start_ramp, start_running;
	int warn_oV, warn_oG, warn_oVfe, warn_oVle;
	int reset_on_crash;
	int warn_text, warn_frame, text_out, warn_bb;
	int fuel_tank_sel;
	int fuel_tank_xfr;
	int gun_armed, roc_armed, mis_armed, bom_armed;
	int fire_mode, fire_rate;
	int p_targ;
	int cus_acf_to_place;
	// A float near 120 moves in steps of about 0.0000076, which for a longitude in degrees is just
	// under a metre.
	float cus_lat, cus_lon, cus_alt, cus_psi, cus_v;
	int wired;
	int tran_ID;
	int tran_mode;
	float tran_wink_time_left;
	float tran_alpha;
	float thro_x_ctr, prop_x_ctr, mixt_x_ctr, heat_x_ctr, cowl_x_ctr;
	int bleed_air_on;
	float cabin_alt_set_ft, cabin_vvi_set_fpm;
	float cabin_alt_act_ft, cabin_vvi_act_fpm;
	float press_test_timeout;
	float max_allowable_alt_ft;
	float trap_accel;
	int cat_waiting, cat_inprog;
	int tow_waiting, tow_inprog;
	int win_waiting, win_inprog;
	int car_inprog;
	float winxyz[3];
	float win_len;
	float cat_start_time;
	int auto_coord_helos;
	// ---- added by place20 ----
	int ah_bar;  // artificial horizon bar setting
};

// Declaration only: exactly one source file may define stg. Field offsets are compiled into its
// users, so a layout change means rebuilding them all.
extern stg_struct stg;
