// The cockpit panel: the per-frame loop over the user aircraft's instrument slots.
#pragma once

void update_dashbool(int kind, int index);  // operates a panel control by instrument kind
void APPLICATION_update_panel();            // draws and operates every used panel slot (one frame)
// Count of panel passes: instrument lags that several slots share advance once per pass.
extern int PANEL_pass;

// Which routine a slot's kind reaches, with the exact arguments, for the loop and its tests.
enum PANEL_routine {
	PR_none, PR_text, PR_dashbool, PR_rhe, PR_econs, PR_flaps, PR_trims, PR_eng_asi,
	PR_eng_asi_twice, PR_num_eng, PR_sqr_eng, PR_fuel, PR_annunciator, PR_AOA, PR_art_horiz,
	PR_altitude, PR_turn, PR_needle, PR_slip, PR_compass, PR_DG, PR_HSI, PR_VVI, PR_VOR,
	PR_RMI_ADF, PR_solid_vert, PR_baro_pressdig, PR_EFIS_element, PR_EFIS_map, PR_orb_prim,
	PR_orb_horz, PR_orb_vert, PR_HITS, PR_EFIS_mode, PR_ECAM_display, PR_ECAM_mode,
	PR_audiopanel, PR_markers, PR_NAV_COM_ADF, PR_GPS, PR_XPNDR, PR_FMS, PR_glass_PFD,
	PR_glass_MFD, PR_otto, PR_Gmeter, PR_stormscope, PR_radalt, PR_totenergy, PR_suction,
	PR_stall, PR_clock, PR_HM_chrono, PR_timer, PR_thermo, PR_rocket, PR_cabin_press,
	PR_water_quan, PR_dme_dig_disp, PR_engine_sync, PR_bad
};

// The per-pass instance counters of the loop (engines, gear lamps, engine-gauge cursors).
struct PANEL_counters {
	int thro, prop, mixt, heat, cowl;
	int fadec, generator, inverter, fuel_pump, ignition, idle, showvolt, igniter, gear;
	int min_EGT, min_oil_quan, min_oil_press, min_oil_temp, min_batt_amps, min_batt_volt,
	    min_gen_amps, min_CHT;
	int ann_fuel_press, ann_oil_press, ann_oil_temp, ann_inverter, ann_generator,
	    ann_chip_detect, ann_engine_fire, ann_auto_ignite;
	int min_fuel;
	int eng_PRP, eng_ENG, eng_n1, eng_n2, eng_mpr, eng_epr, eng_trq, eng_ff, eng_itt, eng_egt,
	    eng_cht, eng_oilP, eng_oilT;
	int num_eng_PRP, num_eng_ENG, num_eng_n1, num_eng_n2, num_eng_mpr, num_eng_epr,
	    num_eng_trq, num_eng_ff, num_eng_itt, num_eng_egt, num_eng_cht;
};

// One planned call: the routine and its integer and float arguments in the routine's order.
struct PANEL_call {
	PANEL_routine r;
	int i[6];
	float f[2];
	int* cursor;  // the fuel routine's counter, passed by address
};

void PANEL_reset_counters(PANEL_counters& c);  // start values of one pass
// The counter of an engine-slot switch kind (9, 31 to 36, 411, 413, 447); null for others.
int* PANEL_switch_counter(int kind, PANEL_counters& c);
// The counter of a small square engine gauge kind (324 to 328, 412, 585, 606); null for others.
int* PANEL_square_counter(int kind, PANEL_counters& c);
// The counter of a per-engine annunciator kind (360 to 366, 386); null for others.
int* PANEL_ann_counter(int kind, PANEL_counters& c);
// The call for one slot of kind `kind`; steps the counters and engine cursors it uses. The
// kind must be the current ins_type (the engine cursors filter on it).
PANEL_call PANEL_plan(int kind, PANEL_counters& c);
void PANEL_run(const PANEL_call& call);  // makes the planned call
