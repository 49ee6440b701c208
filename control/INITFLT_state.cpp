// Start state of the cockpit and systems: the values every flight start leaves, cold or
// running, on the ground or in the air.
#include "control/INITFLT_state.h"

#include <cmath>
#include <cstring>
#include <string>

#include "flight/ENG_kind.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// A cell is wet when any of its four corners is water (land-use 14 or 15); the cell is held
// within the grid first.
static int cell_is_wet(int i, int j)
{
	i = intlim(i, 0, REGION_IDIM - 2);
	j = intlim(j, 0, REGION_JDIM - 2);
	int c[4] = {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]};
	for (int k = 0; k < 4; k++)
		if (c[k] == 14 || c[k] == 15) return 1;
	return 0;
}

int INITFLT_on_ground(int command, int kind)
{
	if (command == 4204) return 1;  // the catapult start waits on the deck
	if (command == 608 && (kind == 600 || kind == 601)) return 1;
	// Within 10 m of the resting height over dry ground; over water never by height alone.
	return !cell_is_wet(flt[0].i, flt[0].j) &&
	       flt[0].dob_y < flt[0].terrain_y_cg + veh[0].h_eqlbm + 10.0f;
}

// Step 14: electrical switches, then the eight engines.
static void start_engines(int on_ground, int running)
{
	int cold = !running;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	stg.inverter[0] = stg.inverter[1] = (cold && stg.inverter_EQ) ? 0 : 1;
	stg.battery = (cold && stg.battery_EQ) ? 0 : 1;
	stg.avionics = (cold && stg.avionics_EQ) ? 0 : 1;
	stg.clutch_trq_engag = (cold && v.prop_clutch_EQ[0] && v.has_clutchswitch) ? 0 : 1;

	float t = f.V_msc > 1.0f ? 0.75f : 0.0f;
	for (int e = 0; e < 8; e++) {
		stg.igniter[e] = (cold && v.has_igniter) ? 0 : 1;
		stg.idle_speed[e] = 1;
		stg.fadec_on[e] = eng_has_fadec(0, e);
		stg.generator[e] = (cold && stg.generator_EQ) ? 0 : 1;
		stg.fuel_pump[e] = (cold && stg.fuelpump_EQ) ? 0 : 1;
		stg.clutch_rat[e] = stg.clutch_trq_engag ? 1.0f : 0.0f;
		f.CONT_thro_ref[e] = f.CONT_thro_use[e] = t;
		f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
		f.CONT_mixt[e] = (cold && v.has_mixture) ? 0.0f : 1.0f;
		f.CONT_ignition[e] = running ? 3 : 0;
		f.CONT_prop_mode[e] = 1;
		f.CONT_cowl[e] = 0.5f;
		f.ENGN_burning_fuel[e] = running;
		f.ENGN_burning_rat[e] = running ? 1.0f : 0.0f;
		f.ENGN_OILQ[e] = 1.0f;
		f.ENGN_OILT[e] = running ? 0.5f * v.max_OILT : 0.0f;
		f.ENGN_OILP[e] = running ? 0.5f * v.max_OILP : 0.0f;
		f.ENGN_CHT[e] = running ? 0.5f * v.max_CHT : 0.0f;
		f.ENGN_bat_volt[e] = f.ENGN_sigma[e] = f.ENGN_oil_lube_rat[e] = 1.0f;
		f.ENGN_N1_[e] = f.ENGN_N2_[e] = running * (50.0f + 50.0f * t);
		float Ei = v.RSC_idlespeed_ENGN, Er = v.RSC_redline_ENGN;
		float Pi = v.RSC_idlespeed_PROP, Pr = v.RSC_redline_PROP;
		f.ENGN_tacrad[e] =
		    running * fltlim(Ei + (Er - Ei) * sqrtf(t), fltmin2(Ei, Er), fltmax2(Ei, Er));
		f.POINT_tac_rad[e] =
		    running * fltlim(Pi + (Pr - Pi) * sqrtf(t), fltmin2(Pi, Pr), fltmax2(Pi, Pr));
		f.POINT_pitch_deg_ref[e] =
		    on_ground ? v.min_pitch[e] : 0.5f * (v.min_pitch[e] + v.max_pitch[e]);
		if (!running) continue;
		if (v.props_linked) {
			f.ENGN_tacrad[e] = Er;
			// A gear ratio of 0 would give no finite speed: the engine's own is kept.
			float ge = v.prop_gear_rat[e];
			f.POINT_tac_rad[e] = ge != 0.0f ? Pr * v.prop_gear_rat[0] / ge : Pr;
		}
		if (v.has_prerotate && (v.prop_type[e] == 3 || v.prop_type[e] == 7))
			f.POINT_tac_rad[e] = 0.0f;
		if (v.prop_type[e] == 6) f.POINT_tac_rad[e] = 0.0f;
	}
}

// Step 16: loads, lights, gyros, vectoring, cockpit settings, radios, autopilot.
static void start_cockpit(int on_ground, int running)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	f.jett_len = con.fttomtrs * 40.0f;
	f.jato_left = v.jato_dur;
	f.disp_rat = 0.5f;
	f.nav_lite = f.str_lite = (running && v.has_navlites) ? 1 : 0;
	f.bea_lite = (running && (v.has_fuserb1 || v.has_fuserb2)) ? 1 : 0;
	f.tax_lite = (running && v.has_taxilite) ? 1 : 0;
	f.lan_lite = (running && (v.has_lanlite1 || v.has_lanlite2)) ? 1 : 0;
	f.gyro_spin[0] = f.gyro_spin[1] = running ? 1.0f : 0.0f;
	if (v.vect_EQ) f.vect_rqst = f.vect_rat = on_ground ? 0.75f : 0.0f;

	stg.ecam_warning = 0;
	stg.auto_brake_lvl = stg.feather_mode = stg.art_stab_on = 1;
	stg.yaw_damper_on = stg.HUD_on = running;
	stg.jato_on = stg.arrest_gear = stg.chute_on = stg.prop_sync_on = 0;
	stg.pre_rotating = stg.pre_rotate_level = 0;
	stg.ice_all = stg.ice_pitot_heat = stg.ice_auto_ignite = stg.ice_inert_sep = 0;
	stg.ice_inlet_heat = stg.ice_prop_heat = stg.ice_surf_heat = stg.ice_surf_boot = 0;
	stg.ice_window_heat = 0;
	stg.fuel_tank_sel = 4;
	stg.fuel_tank_xfr = 0;
	stg.puffers_on = 1;
	stg.dumping_fuel = 0;
	stg.cabin_vvi_set_fpm = 500.0f;
	stg.ah_bar = 0;
	stg.HSI_is_arc = 1;
	stg.gun_armed = stg.roc_armed = stg.mis_armed = stg.bom_armed = 0;
	stg.master_warning_working = stg.master_caution_working = stg.master_accept__working = 1;
	stg.tran_mode = running ? 3 : 0;

	nav.mode_fdir = mnw.eq_pfc_switches ? 0 : 2;
	nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
	nav.loc_is_back = 0;
	nav.asi_hold_kts_mac = nav.vvi_hold_fpm = 0.0f;
	nav.alt_hold_ft_dial = nav.alt_hold_ft_use = 0.0f;
	nav.hdg_roll_mode = 6;
	nav.DME_01 = 0;
	nav.DME_mode = 2;
	nav.EFIS_1_sel = nav.EFIS_2_sel = 2;
	nav.RMI_L_adf = 1;
	nav.RMI_R_adf = 0;
	for (int r = 0; r < 6; r++) nav.power[r] = 1;
	nav.auto_test_timeout = nav.auto_disc_timeout = -999.0f;
	nav.avi_lft_hil = nav.avi_rgt_hil = 0;
	nav.avi_src[0] = 1;
	nav.avi_src[1] = nav.avi_src[2] = 0;
	nav.avi_hsi_mode = 0;
	nav.avi_map_range_sel = 2;
	ren.mouse_look = 0;
	ren.ground_is_vis = 1;
}

void INITFLT_callsign(const char* name, char* callsign)
{
	char buf[500];
	memset(buf, 0, sizeof buf);
	strncpy(buf, name, sizeof buf - 1);
	size_t n = strlen(buf);
	// The extension goes; a name too short to have one is kept whole.
	if (n >= 4) buf[n - 4] = 0;
	for (int c = 0; c < 500; c++)
		if (buf[c] == ' ') buf[c] = 0;
	memcpy(callsign, buf, sizeof buf);
}

// Step 17: failures, contrails, ATC, flight plan, callsign.
static void clear_records()
{
	for (int k = 0; k < 170; k++) flt[0].fail_stat[k] = 0;
	memset(scn.cont_inited, 0, sizeof scn.cont_inited);
	memset(&atc, 0, sizeof atc);
	memset(&fpl, 0, sizeof fpl);
	fpl.ifr = 1;
	fpl.mr = 1;
	strcpy(fpl.dep_id_str, "KMMM");
	strcpy(fpl.arr_id_str, "KMMM");
	INITFLT_callsign(veh[0].name, atc.callsign_for_us);
}

// An identifier without the blanks that pad it (a GPS head shows the list's own, unpadded).
static std::string unpadded(const char* s, size_t cap)
{
	std::string id(s, strnlen(s, cap));
	while (!id.empty() && id.back() == ' ') id.pop_back();
	return id;
}

// 1 when the GPS destination is an entry of the flight plan: a point of the plan, or the kind,
// record and identifier of one of its entries (as the plan's sequencing sets them).
static int gps_destination_from_plan()
{
	if (nav.gps_type == 13) return 1;
	std::string id = unpadded(nav.nav_id[4], sizeof nav.nav_id[4]);
	for (int k = 0; k < 100; k++) {
		if (nav.fms_type[k] == 0 || nav.fms_type[k] != nav.gps_type || nav.fms_index[k] != nav.gps_use_index) continue;
		if (id == unpadded(nav.fms_idstr[k], sizeof nav.fms_idstr[k])) return 1;
	}
	return 0;
}

// The flight plan emptied. A GPS destination the plan gave goes with it: neither the GPS line,
// nor lateral navigation, nor the HSI on the GPS goes on naming an entry that is gone. The plan
// is flown from its first entry again.
static void empty_flight_plan()
{
	if (gps_destination_from_plan()) {
		nav.gps_type = 0;
		nav.gps_use_index = -1;
		memset(nav.nav_id[4], 0, sizeof nav.nav_id[4]);
	}
	for (int k = 0; k < 100; k++) {
		nav.fms_type[k] = 0;
		strcpy(nav.fms_idstr[k], "     ");
		memset(nav.fms_altstr[k], 0, sizeof nav.fms_altstr[k]);
		nav.fms_lat[k] = nav.fms_lon[k] = 0.0f;
	}
	nav.fms_disp_index = 0;
	nav.fms_next_index = 0;
}

// Step 18: yoke, clocks, displays, cabin, gear geometry, update kind, ice, FMS plan.
static void start_time_and_displays()
{
	flt_struct& f = flt[0];
	mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
	mnw.miss_time = 0.0f;
	mnw.locl_time = fltwrap(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f +
	                            intround((float)f.dob_lon / 15.0f) * 3600.0f,
	                        0.0f, 86400.0f);
	mnw.first_miss_cycle = 1;
	nav.arg_mode = 8;
	nav.map_mode = 2;
	nav.map_mode_is_HSI = 0;
	nav.map_range_sel = 2;
	nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
	nav.marker_audio_working = nav.gear_audio_working = 1;
	nav.audio_sel = 10;
	stg.cabin_vvi_act_fpm = 0.0f;
	stg.cabin_alt_set_ft = stg.cabin_alt_act_ft = 2000.0f;
	stg.bleed_air_on = 1;
	con.lcl_sig = 1.0f;
	veh_struct& v = veh[0];
	for (int g = 67; g <= 72; g++) {
		int down = f.gear_handle != 0;
		v.gear_deploy[g] = down ? 1.0f : 0.0f;
		v.gear_latN[g] = down ? v.gear_latE[g] : v.gear_latR[g];
		v.gear_lonN[g] = down ? v.gear_lonE[g] : v.gear_lonR[g];
		v.gear_axiN[g] = down ? v.gear_axiE[g] : v.gear_axiR[g];
	}
	f.update_type = 0;
	f.last_time_rcvd = -9999.0f;
	f.pitot_ice = f.frame_ice = f.prop_ice = f.window_ice = f.inlet_ice = 0.0f;
	net.getting_loc_0 = 0;
	empty_flight_plan();
}

void INITFLT_start_state(int command, int kind)
{
	int on_ground = INITFLT_on_ground(command, kind);  // 13
	flt[0].parkbrake = on_ground ? 1.0f : 0.0f;
	// Toe brakes the aircraft before left pressed are not the new flight's.
	flt[0].l_brake_add = flt[0].r_brake_add = 0.0f;
	flt[0].gear_handle = (on_ground || !veh[0].gear_retract) ? 1 : 0;
	int running = (on_ground && !stg.start_running) ? 0 : 1;

	start_engines(on_ground, running);  // 14
	if ((command == 608 && (kind == 602 || kind == 603)) || (command >= 4800 && command <= 4804))
		flt[0].flap_rat = flt[0].flap_rqst = 0.5f;  // 15
	start_cockpit(on_ground, running);  // 16
	clear_records();                    // 17
	start_time_and_displays();          // 18
}
