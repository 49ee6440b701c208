// The data input and output table: each data group's name text, mask, part test, take-over
// flag and eight value slots, and the mode worker that applies, sends, writes, samples and
// draws a group.
#include "windows/DATA_IO.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/ACF_parts.h"
#include "devices/HL_NET.h"
#include "flight/ENG_kind.h"
#include "flight/FLTGEAR.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "render/overlay.h"
#include "shell/hl_shell.h"
#include "world/GROUND_Y.h"

#define NO_VALUE -999.0f
#define INT_MARKER -998.0f

float v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv;
float v5_global_rcv, v6_global_rcv, v7_global_rcv, v8_global_rcv;
float grf_data[5][8][1800];
float grf_time[1800];
float grf_time_start;
int cntr;

namespace {

// One value position: a float variable (or a temporary of the visit), an int variable, or empty.
struct dat_slot {
	float* f;
	int* i;
	float factor;
};

// A group as one visit sees it: the table's columns with index fields and factors read now.
struct dat_group {
	int number;
	int text;
	const char* mask;
	int test;
	int* flag;
	dat_slot s[8];
	float temp[8];
};

// Slot writers used by the table rows; j is the value position 1-8.
void F(dat_group& g, int j, float* v, float factor = 1.0f) { g.s[j - 1] = {v, nullptr, factor}; }
void I(dat_group& g, int j, int* v) { g.s[j - 1] = {nullptr, v, INT_MARKER}; }
void T(dat_group& g, int j, float value)
{
	g.temp[j - 1] = value;
	g.s[j - 1] = {&g.temp[j - 1], nullptr, 1.0f};
}
// Positions j0..j1 over consecutive array elements from first.
void FR(dat_group& g, int j0, int j1, float* first, float factor = 1.0f)
{
	for (int j = j0; j <= j1; j++) F(g, j, first + (j - j0), factor);
}
void IR(dat_group& g, int j0, int j1, int* first)
{
	for (int j = j0; j <= j1; j++) I(g, j, first + (j - j0));
}
// 1 while a group is drawn for the user (on the screen or in the graph) rather than sent to
// peers or written to the data file. The frame-rate group's first value is the flight model's
// rate, 1 / its period, which the frame loop holds at 12.5 or more: for the user the group
// also shows the frames drawn in the last second of wall time beside it, so that a slow
// frame shows. Peers and the file keep the group as it was.
bool for_the_user;

// A factor that divides: zero when the divisor is zero, so no value becomes infinite.
float per(float x) { return x != 0.0f ? 1.0f / x : 0.0f; }

// The tracked weapon: the highest free-flying slot in action, slot 0 when none.
int tracked_weapon()
{
	int w = 0;
	for (int k = 0; k < 24; k++) {
		const wpn_struct& s = veh[0].wpn[k];
		if (s.type != 0 && s.free_flyer != 0 && s.action_mode == 1) w = k;
	}
	return w;
}

int held(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

typedef void (*fill_fn)(dat_group& g);

struct group_row {
	int text;          // language text: name '|' column labels
	const char* mask;  // 'x': a received value takes the value over
	int test;          // part test 0-10
	int* flag;         // take-over flag, or none
	fill_fn fill;      // the eight value slots
};

flt_struct& f0 = flt[0];
veh_struct& v0 = veh[0];

// clang-format off
const group_row rows[113] = {
/*0*/ {409, "........", 8, nullptr, [](dat_group& g) { T(g, 1, 1.0f * per(mnw.prd_FM)); F(g, 2, &mnw.rt_rat_FM); if (for_the_user) T(g, 3, MNW_drawn_per_second()); }},
/*1*/ {410, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &mnw.totl_time); F(g, 2, &mnw.timr_time); F(g, 3, &mnw.locl_time, 1.0f / 3600.0f); F(g, 4, &mnw.zulu_time, 1.0f / 3600.0f); I(g, 8, &mnw.paused); }},
/*2*/ {411, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.AV_msc, con.msctokts); F(g, 2, &f0.v_ind_kts); F(g, 3, &f0.AV_msc, con.msctokts * con.nm_to_sm); F(g, 4, &f0.v_ind_kts, con.nm_to_sm); F(g, 5, &f0.vvi_ind_fpm); F(g, 7, &f0.V_msc, con.msctokts); F(g, 8, &f0.V_msc, con.msctokts * con.nm_to_sm); }},
/*3*/ {412, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.AV_msc, per(con.lcl_a)); F(g, 2, &f0.g_nrml); F(g, 3, &f0.g_axil, -1.0f); F(g, 4, &f0.g_side); }},
/*4*/ {414, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &con.sl_P_pas, con.pasto_hg); F(g, 2, &con.sl_T_cel); F(g, 3, &atm.wind_spd_msc, con.msctokts); F(g, 4, &atm.wind_dir_true); }},
/*5*/ {415, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &con.lcl_P_pas, con.pasto_hg); F(g, 2, &con.lcl_T_cel); F(g, 3, &con.lcl_T_cel_total); F(g, 4, &con.lcl_g, con.mtrstoft); F(g, 5, &con.lcl_sig); F(g, 6, &f0.Qstatic, con.meptoenp); F(g, 7, &con.lcl_a, con.msctokts); F(g, 8, &atm.level_rat_amb); }},
/*6*/ {416, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &nav.baro_setting_HG); F(g, 2, &f0.ENGN_sigma[0]); F(g, 4, &f0.gyro_force[0]); F(g, 5, &f0.gyro_force[1]); F(g, 7, &f0.gyro_spin[0]); F(g, 8, &f0.gyro_spin[1]); }},
/*7*/ {417, "xxxxx...", 8, &net.getting_rawjoy, [](dat_group& g) { F(g, 1, &mnw.YK_ptch); F(g, 2, &mnw.YK_roll); F(g, 3, &mnw.YK_hdng); F(g, 4, &f0.swdi_rqst); F(g, 5, &f0.vect_rqst); }},
/*8*/ {418, "xxx.....", 8, &net.getting_astab, [](dat_group& g) { F(g, 1, &mnw.AS_ptch); F(g, 2, &mnw.AS_roll); F(g, 3, &mnw.AS_hdng); }},
/*9*/ {419, "xxxx....", 8, &net.getting_flightcons, [](dat_group& g) { F(g, 1, &f0.FC_ptch); F(g, 2, &f0.FC_roll); F(g, 3, &f0.FC_hdng); F(g, 4, &f0.tire_steer[held(v0.steer_gear, 0, 72)]); }},
/*10*/ {420, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.swdi_rat); F(g, 2, &v0.sweepnow[8]); F(g, 3, &v0.sweepnow[10]); F(g, 4, &v0.sweepnow[12]); F(g, 5, &v0.sweepnow[16]); F(g, 6, &f0.vect_rat); }},
/*11*/ {421, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.elev_trim); F(g, 2, &f0.ailn_trim); F(g, 3, &f0.rudd_trim); F(g, 4, &f0.rotr_trim); F(g, 5, &f0.flap_rqst); F(g, 6, &f0.flap_rat); F(g, 7, &f0.slat_rat); F(g, 8, &f0.sbrk_rqst); }},
/*12*/ {422, "xxxx....", 8, &net.getting_gearbrake, [](dat_group& g) { I(g, 1, &f0.gear_handle); F(g, 2, &f0.parkbrake); F(g, 3, &f0.l_brake_add); F(g, 4, &f0.r_brake_add); }},
/*13*/ {423, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.M, con.nmtoftlb); F(g, 2, &f0.L, con.nmtoftlb); F(g, 3, &f0.N, con.nmtoftlb); }},
/*14*/ {424, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.Qdot); F(g, 2, &f0.Pdot); F(g, 3, &f0.Rdot); }},
/*15*/ {425, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.Q); F(g, 2, &f0.P); F(g, 3, &f0.R); }},
/*16*/ {426, "xxxx....", 8, &net.getting_loc_0, [](dat_group& g) { F(g, 1, &f0.the); F(g, 2, &f0.phi); F(g, 3, &f0.psi); F(g, 4, &f0.psi_mag_act); F(g, 5, &env.mag_var); F(g, 6, &nav.hdg_hold_mag); }},
/*17*/ {413, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.alpha); F(g, 2, &f0.beta); F(g, 3, &f0.h_path); F(g, 4, &f0.v_path); F(g, 8, &f0.slip_ind_deg); }},
/*18*/ {427, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.dat_lat); F(g, 2, &f0.dat_lon); F(g, 3, &f0.dat_ele, con.mtrstoft); F(g, 4, &f0.y_agl_mtr, con.mtrstoft); F(g, 6, &f0.h_ind_ft); F(g, 7, &env.lat_sou); F(g, 8, &env.lon_wes); }},
/*19*/ {428, "xxx.....", 8, &net.getting_loc_0, [](dat_group& g) { F(g, 1, &f0.dat_x); F(g, 2, &f0.dat_y); F(g, 3, &f0.dat_z); F(g, 7, &mnw.dis_travelled, con.mtrstoft); F(g, 8, &mnw.dis_travelled, con.mtrstonm); }},
/*20*/ {429, "........", 8, nullptr, [](dat_group& g) { for (int j = 1; j <= 8; j++) F(g, j, &flt[j - 1].dat_lat); }},
/*21*/ {430, "........", 8, nullptr, [](dat_group& g) { for (int j = 1; j <= 8; j++) F(g, j, &flt[j - 1].dat_lon); }},
/*22*/ {431, "........", 8, nullptr, [](dat_group& g) { for (int j = 1; j <= 8; j++) F(g, j, &flt[j - 1].dat_ele, con.mtrstoft); }},
/*23*/ {432, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.CONT_thro_ref); }},
/*24*/ {433, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, f0.CONT_prop_mode); }},
/*25*/ {434, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.CONT_prop_rsc, con.rsctorpm); }},
/*26*/ {435, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.CONT_mixt); }},
/*27*/ {436, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.CONT_heat); }},
/*28*/ {437, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, f0.CONT_ignition); }},
/*29*/ {438, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.CONT_cowl); }},
/*30*/ {439, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_power, con.watttohp); }},
/*31*/ {440, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.POINT_thrust, con.ntntolbs); }},
/*32*/ {441, "........", 1, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_TRQ_nm, con.nmtoftlb); }},
/*33*/ {522, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_tacrad, con.rsctorpm); }},
/*34*/ {442, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.POINT_tac_rad, con.rsctorpm); }},
/*35*/ {443, "........", 6, &net.getting_prop, [](dat_group& g) { FR(g, 1, 8, f0.POINT_pitch_deg_ref); }},
/*36*/ {444, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.POINT_DVinc, con.msctokts); }},
/*37*/ {446, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_N1_); }},
/*38*/ {9, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_N2_); }},
/*39*/ {445, "........", 2, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_MPR); }},
/*40*/ {447, "........", 3, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_EPR); }},
/*41*/ {448, "xxxxxxxx", 0, &net.getting_ff, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_FF_kgs, con.kgstolbh); }},
/*42*/ {450, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_ITT); }},
/*43*/ {449, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_EGT); }},
/*44*/ {457, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_CHT); }},
/*45*/ {451, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_OILP); }},
/*46*/ {452, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_OILT); }},
/*47*/ {519, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_gen_amp); }},
/*48*/ {453, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_bat_amp); }},
/*49*/ {454, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.ENGN_bat_volt); }},
/*50*/ {455, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, stg.fuel_pump); }},
/*51*/ {456, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, stg.generator); }},
/*52*/ {370, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, stg.idle_speed); }},
/*53*/ {10, "........", 0, nullptr, [](dat_group& g) { IR(g, 1, 8, stg.fadec_on); }},
/*54*/ {458, "........", 0, nullptr, [](dat_group& g) { FR(g, 1, 8, stg.start_time); }},
/*55*/ {476, "xxxxx...", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.m_fixed, con.kgstolbs); F(g, 2, &f0.m_fuel_total, con.kgstolbs); FR(g, 3, 5, f0.m_fuel, con.kgstolbs); F(g, 6, &f0.m_jettison, con.kgstolbs); }},
/*56*/ {477, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &v0.m_empty, con.kgstolbs); F(g, 2, &f0.m_total, con.kgstolbs); F(g, 3, &v0.m_max, con.kgstolbs); F(g, 5, &f0.cgz_ref_to_default, con.mtrstoft); }},
/*57*/ {459, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.lift_path_axis, con.ntntolbs); F(g, 2, &f0.drag_path_axis, con.ntntolbs); F(g, 3, &f0.side_path_axis, con.ntntolbs); }},
/*58*/ {460, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.fnrml_prop_acf, con.ntntolbs); F(g, 2, &f0.faxil_prop_acf, -con.ntntolbs); F(g, 3, &f0.fside_prop_acf, con.ntntolbs); }},
/*59*/ {461, "........", 7, nullptr, [](dat_group& g) { FR(g, 1, 6, &f0.tire_vrt_frc_veh[67], con.ntntolbs); }},
/*60*/ {462, "........", 7, nullptr, [](dat_group& g) { FR(g, 1, 6, &f0.tire_vrt_def_veh[67], con.mtrstoft); }},
/*61*/ {463, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.l_o_d); F(g, 3, &f0.cl_overall); F(g, 4, &f0.cd_overall); }},
/*62*/ {464, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.POINT_prop_eff); }},
/*63*/ {465, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { FR(g, 1, 8, &f0.ail1_def[8]); }},
/*64*/ {262, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { FR(g, 1, 8, &f0.ail2_def[8]); }},
/*65*/ {466, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { FR(g, 1, 8, &f0.spo1_def[8]); }},
/*66*/ {40, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { FR(g, 1, 8, &f0.spo2_def[8]); }},
/*67*/ {467, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { F(g, 1, &f0.elev_def[16]); F(g, 2, &f0.elev_def[17]); }},
/*68*/ {468, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { F(g, 1, &f0.rudd_def[18]); F(g, 2, &f0.rudd_def[19]); }},
/*69*/ {469, "xxxxxxxx", 8, &net.getting_indcons, [](dat_group& g) { FR(g, 1, 8, &f0.yawb_def[8]); }},
/*70*/ {470, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.vert_disc_cant_cyclic); }},
/*71*/ {471, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.side_disc_cant_cyclic); }},
/*72*/ {472, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.cyclic_elev_disc_tilt); }},
/*73*/ {473, "........", 5, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.cyclic_ailn_disc_tilt); }},
/*74*/ {474, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.cyclic_elev_blad_alph); }},
/*75*/ {475, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, f0.cyclic_ailn_blad_alph); }},
/*76*/ {478, "........", 9, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.CL_grndeffect[8]); }},
/*77*/ {479, "........", 9, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.CD_grndeffect[8]); }},
/*78*/ {480, "........", 10, nullptr, [](dat_group& g) { FR(g, 1, 4, &f0.CL_grndeffect[16]); }},
/*79*/ {481, "........", 10, nullptr, [](dat_group& g) { FR(g, 1, 4, &f0.CD_grndeffect[16]); }},
/*80*/ {482, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.CL_grndeffect[0]); }},
/*81*/ {483, "........", 6, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.CD_grndeffect[0]); }},
/*82*/ {484, "........", 9, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.nrml_force_path[8], con.ntntolbs); }},
/*83*/ {485, "........", 9, nullptr, [](dat_group& g) { FR(g, 1, 8, &f0.axil_force_path[8], con.ntntolbs); }},
/*84*/ {486, "........", 10, nullptr, [](dat_group& g) { FR(g, 1, 4, &f0.nrml_force_path[16], con.ntntolbs); }},
/*85*/ {487, "........", 10, nullptr, [](dat_group& g) { FR(g, 1, 4, &f0.axil_force_path[16], con.ntntolbs); }},
/*86*/ {488, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &nav.Cfreq[0]); I(g, 2, &nav.CfreqSTDBY[0]); I(g, 3, &nav.Cfreq[1]); I(g, 4, &nav.CfreqSTDBY[1]); }},
/*87*/ {489, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &nav.Nfreq[0]); I(g, 2, &nav.NfreqSTDBY[0]); I(g, 3, &nav.Nfreq[1]); I(g, 4, &nav.NfreqSTDBY[1]); I(g, 5, &nav.nav_type[0]); I(g, 6, &nav.nav_type[1]); F(g, 7, &nav.course_true[0]); F(g, 8, &nav.course_true[1]); }},
/*88*/ {490, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &nav.OBS_mag[0]); I(g, 2, &nav.ntf[0]); F(g, 3, &nav.OBS_mag[1]); I(g, 4, &nav.ntf[1]); }},
/*89*/ {491, "xxxxxxxx", 8, &net.getting_nav_NC, [](dat_group& g) { F(g, 1, &nav.hdef_dots[0]); F(g, 2, &nav.vdef_dots[0]); F(g, 3, &nav.rel_bearing[0]); F(g, 4, &nav.dme_dist_nm[0]); F(g, 5, &nav.hdef_dots[1]); F(g, 6, &nav.vdef_dots[1]); F(g, 7, &nav.rel_bearing[1]); F(g, 8, &nav.dme_dist_nm[1]); }},
/*90*/ {492, "..xxxxx.", 8, &net.getting_nav_ADF, [](dat_group& g) { I(g, 1, &nav.Nfreq[2]); F(g, 2, &nav.OBS_mag[2]); F(g, 3, &nav.rel_bearing[2]); I(g, 5, &nav.Nfreq[3]); F(g, 6, &nav.OBS_mag[3]); F(g, 7, &nav.rel_bearing[3]); }},
/*91*/ {493, ".xxxxxxx", 8, &net.getting_nav_DME, [](dat_group& g) { int d = held(nav.DME_01, 0, 1); I(g, 1, &nav.DME_mode); F(g, 2, &nav.dme_dist_nm[d]); F(g, 3, &nav.dme_sped[d]); F(g, 4, &nav.dme_time[d]); I(g, 5, &nav.has_dme[d]); I(g, 6, &nav.DME_01); I(g, 7, &nav.Nfreq[5]); I(g, 8, &nav.has_dme[5]); }},
/*92*/ {494, "..xxxxxx", 8, &net.getting_nav_GPS, [](dat_group& g) { I(g, 1, &nav.gps_type); I(g, 2, &nav.gps_use_index); F(g, 3, &nav.dme_dist_nm[4]); F(g, 4, &nav.OBS_mag[4]); F(g, 5, &nav.course_true[4]); F(g, 6, &nav.hdef_dots[4]); I(g, 7, &nav.ntf[4]); F(g, 8, &nav.rel_bearing[4]); }},
/*93*/ {495, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &stg.tran_mode); I(g, 2, &nav.transponder); I(g, 3, &stg.tran_ID); F(g, 4, &stg.tran_alpha); }},
/*94*/ {498, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &nav.OM_lit); I(g, 2, &nav.MM_lit); I(g, 3, &nav.IM_lit); I(g, 4, &nav.marker_audio_working); }},
/*95*/ {499, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &stg.battery); I(g, 2, &stg.avionics); I(g, 3, &f0.nav_lite); I(g, 4, &f0.bea_lite); I(g, 5, &f0.str_lite); I(g, 6, &f0.lan_lite); I(g, 7, &stg.HUD_on); F(g, 8, &ren.hud_brt); }},
/*96*/ {500, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &stg.ice_pitot_heat); I(g, 2, &stg.ice_all); I(g, 3, &stg.auto_brake_lvl); I(g, 4, &f0.tax_lite); I(g, 5, &stg.yaw_damper_on); I(g, 6, &stg.art_stab_on); I(g, 7, &nav.EFIS_1_sel); I(g, 8, &nav.EFIS_2_sel); }},
/*97*/ {501, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &stg.prop_sync_on); I(g, 2, &stg.arrest_gear); I(g, 3, &nav.mode_ecam); F(g, 4, &nav.radalt_bug_ft); I(g, 5, &stg.pre_rotating); I(g, 6, &stg.pre_rotate_level); I(g, 7, &stg.fuel_tank_sel); I(g, 8, &stg.feather_mode); }},
/*98*/ {497, ".xx.....", 8, &net.getting_FD, [](dat_group& g) { I(g, 1, &nav.mode_fdir); F(g, 2, &nav.fd_ptch); F(g, 3, &nav.fd_roll); I(g, 4, &nav.HSIsel); I(g, 5, &nav.RMIsel); I(g, 6, &nav.audio_sel); I(g, 7, &nav.map_range_sel); }},
/*99*/ {506, "xxxxxxx.", 8, &net.getting_annuns, [](dat_group& g) { IR(g, 1, 7, &stg.ann_code[0]); F(g, 8, &f0.prop_ospeed_test_timeout); }},
/*100*/ {507, "xxxxxxxx", 8, &net.getting_annuns, [](dat_group& g) { IR(g, 1, 8, &stg.ann_code[7]); }},
/*101*/ {496, "xxxxxxxx", 8, &net.getting_auto_mode, [](dat_group& g) { I(g, 1, &nav.mode_thro); I(g, 2, &nav.mode_hdng); I(g, 3, &nav.mode_alt_); I(g, 4, &nav.mode_hnav); I(g, 5, &nav.mode_vnav); I(g, 6, &nav.loc_is_back); }},
/*102*/ {201, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &nav.asi_hold_kts_mac); F(g, 2, &nav.hdg_hold_mag); F(g, 3, &nav.vvi_hold_fpm); F(g, 4, &nav.alt_hold_ft_dial); F(g, 5, &nav.alt_hold_ft_use); F(g, 6, &nav.syn_hold_deg); }},
/*103*/ {503, "........", 8, nullptr, [](dat_group& g) { const wpn_struct& w = v0.wpn[tracked_weapon()]; T(g, 1, w.del_psi); T(g, 2, w.del_the); T(g, 3, w.Rrad); T(g, 4, w.Qrad); T(g, 5, w.rudd_rat); T(g, 6, w.elev_rat); T(g, 7, w.V_msc); T(g, 8, w.dist_targ); }},
/*104*/ {502, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &stg.cabin_alt_set_ft); F(g, 2, &stg.cabin_vvi_set_fpm); F(g, 3, &stg.cabin_alt_act_ft); F(g, 4, &stg.cabin_vvi_act_fpm); F(g, 5, &stg.press_test_timeout); I(g, 6, &stg.bleed_air_on); }},
/*105*/ {505, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &stg.annunciator_test_timeout); I(g, 2, &stg.master_accept__working); I(g, 3, &stg.master_caution_working); I(g, 4, &nav.gear_audio_working); I(g, 5, &f0.stall_warning); I(g, 6, &f0.lo_rotor_warning); }},
/*106*/ {524, "........", 8, nullptr, [](dat_group& g) { IR(g, 1, 8, f0.comp_fail_stat); }},
/*107*/ {579, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &f0.pitot_ice); F(g, 2, &f0.prop_ice); F(g, 3, &f0.inlet_ice); F(g, 4, &f0.window_ice); F(g, 5, &f0.frame_ice); }},
/*108*/ {508, "........", 8, nullptr, [](dat_group& g) { F(g, 1, &v0.Vso_kts); F(g, 2, &v0.Vs_kts); F(g, 3, &v0.Vfe_kts); F(g, 4, &v0.Vle_kts); F(g, 5, &v0.Vno_kts); F(g, 6, &v0.Vne_kts); F(g, 7, &v0.Mmo); }},
/*109*/ {509, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &mnw.eq_ped_nobrk); I(g, 2, &mnw.eq_ped_wibrk); I(g, 3, &mnw.eq_pfc_yoke); I(g, 4, &mnw.eq_pfc_pedals); I(g, 5, &mnw.eq_pfc_throt); I(g, 6, &mnw.eq_pfc_centercon); I(g, 7, &mnw.eq_pfc_switches); I(g, 8, &mnw.eq_pfc_brake_tog); }},
/*110*/ {504, "xxxxxxx.", 8, &net.getting_camera, [](dat_group& g) { FR(g, 1, 3, ren.view_xyz); F(g, 4, &ren.basic_the); F(g, 5, &ren.basic_psi); F(g, 6, &ren.basic_phi); F(g, 7, &ren.zoom_act); }},
/*111*/ {7, "xxxxx...", 8, &net.getting_terrain, [](dat_group& g) { FR(g, 1, 3, env.terrain_ctr); F(g, 4, &env.terrain_nrm[0]); F(g, 5, &env.terrain_nrm[2]); }},
/*112*/ {14, "........", 8, nullptr, [](dat_group& g) { I(g, 1, &nav.avi_lft_hil); I(g, 2, &nav.avi_rgt_hil); I(g, 3, &nav.avi_alt_hil); IR(g, 4, 6, nav.avi_src); I(g, 7, &nav.avi_hsi_mode); I(g, 8, &nav.avi_map_range_sel); }},
};
// clang-format on

}  // namespace

// ------------------------------------------------------------------------------ the visit

namespace {

const int legend_colour[8] = {53, 58, 44, 43, 65, 45, 48, 63};

void describe(int group, dat_group& g)
{
	std::memset(&g, 0, sizeof g);
	const group_row& r = rows[group];
	g.number = group;
	g.text = r.text;
	g.mask = r.mask;
	g.test = r.test;
	g.flag = r.flag;
	r.fill(g);
}

// The part test of position j (1-8) for the user's aircraft.
int present(const dat_group& g, int j)
{
	switch (g.test) {
	case 0: case 1: case 2: case 3: case 4: case 5: case 6:
		return have_this_part(0, j - 1, g.test);
	case 7: return 67 + j - 1 <= 72 && have_this_part(0, 67 + j - 1, 0);
	case 9: return have_this_part(0, 8 + j - 1, 0);
	case 10: return j > 4 || have_this_part(0, 16 + j - 1, 0);
	default: return 1;
	}
}

int is_int_marker(float factor) { return std::fabs(factor - INT_MARKER) < 0.001f; }
int is_no_value(float v) { return std::fabs(v - NO_VALUE) < 0.001f; }

float slot_value(const dat_slot& s)
{
	if (s.i && is_int_marker(s.factor)) return (float)*s.i;
	if (s.f) return *s.f * s.factor;
	return NO_VALUE;
}

float output_value(const dat_group& g, int j)
{
	float v = slot_value(g.s[j - 1]);
	if (!present(g, j)) v = NO_VALUE;
	if (v < -9.9e9f) v = -9.9e9f;
	if (v > 9.9e9f) v = 9.9e9f;
	return v;
}

// Name text split at its last '|': the group's name and its label part.
void split_text(const dat_group& g, string* name, string* labels)
{
	const string& t = (g.text >= 0 && g.text < STL_TEXT_MAX) ? stl.text[g.text] : string();
	size_t bar = t.rfind('|');
	*name = bar == string::npos ? t : t.substr(0, bar);
	*labels = bar == string::npos ? string() : t.substr(bar + 1);
}

// Top and bottom word of column j; characters past the text's end are blanks.
void column_words(const string& labels, int j, string* top, string* bottom)
{
	auto at = [&](size_t k) { return k < labels.size() ? labels[k] : ' '; };
	size_t c = 12 * (size_t)(j - 1);
	top->clear();
	bottom->clear();
	for (size_t k = 0; k < 5; k++) {
		*top += at(c + k);
		*bottom += at(c + 6 + k);
	}
}

int column_shown(const dat_group& g, const string& labels, int j)
{
	size_t k = 12 * (size_t)(j - 1) + 4;
	char c = k < labels.size() ? labels[k] : ' ';
	// A column the visit gives no value (the frames drawn, where peers and the file read the
	// group) has no heading either.
	const dat_slot& s = g.s[j - 1];
	return c != ' ' && present(g, j) && (s.f || s.i);
}

// ------------------------------------------------------------------------------ received values

// A received value is refused when it is not finite or lies outside its column's range, in
// the units the row carries. Every float column lies within a billion, every int column
// within an int; the columns below have narrower ranges: the controls, places and angles a
// peer takes over, the air the flight is computed in, the settings within their knobs' and
// windows' travel, the ratios within 0 to 1, and the int columns that later index a table.
struct column_range {
	int group, first, last;  // positions first..last (1-8) of the group
	float lo, hi;
};
const float FEET_LO = -65000.0f, FEET_HI = 3.3e6f;  // elevations: -20 km to 1000 km
const column_range ranges[] = {
    {1, 3, 4, 0.0f, 24.0f},            // local and zulu hours
    {1, 8, 8, 0.0f, 1.0f},             // paused
    // Group 4's sea-level pressure: within the planet's reach (below).
    {4, 2, 2, -150.0f, 150.0f},        // sea-level temperature, Celsius
    {4, 3, 3, 0.0f, 500.0f},           // wind speed, knots
    {4, 4, 4, -360.0f, 360.0f},        // wind direction
    {6, 1, 1, 0.0f, 35.0f},            // altimeter setting, inches of mercury: its knob's travel
    {7, 1, 3, -1.0f, 1.0f},            // stick and pedals
    {7, 4, 5, 0.0f, 1.0f},             // sweep and vector requests
    {8, 1, 3, -1.0f, 1.0f},            // stability-augmented controls
    {9, 1, 3, -1.0f, 1.0f},            // flight controls
    {9, 4, 4, -180.0f, 180.0f},        // nose wheel steering, degrees
    {10, 1, 1, 0.0f, 1.0f},            // sweep ratio
    {10, 2, 5, -180.0f, 180.0f},       // sweep angles
    {10, 6, 6, 0.0f, 1.0f},            // vector ratio
    {11, 1, 4, -1.0f, 1.0f},           // trims
    {11, 5, 7, 0.0f, 1.0f},            // flap request, flap and slat ratios
    {11, 8, 8, -0.5f, 1.0f},           // speed brakes, -0.5 armed, as the keys set them
    {12, 1, 1, 0.0f, 1.0f},            // gear handle
    {12, 2, 4, 0.0f, 1.0f},            // brakes
    {16, 1, 6, -360.0f, 360.0f},       // attitude and headings
    {19, 1, 1, -1.0e6f, 1.0e6f},       // local place, metres
    {19, 2, 2, -2.0e4f, 1.0e6f},
    {19, 3, 3, -1.0e6f, 1.0e6f},
    {20, 1, 8, -90.0f, 90.0f},         // the aircraft's latitudes
    {21, 1, 8, -180.0f, 180.0f},       // longitudes
    {22, 1, 8, FEET_LO, FEET_HI},      // elevations
    {23, 1, 8, -2.0f, 2.0f},           // throttles
    {24, 1, 8, 0.0f, 3.0f},            // propeller modes
    {25, 1, 8, 0.0f, 1.0e5f},          // propeller speeds
    {26, 1, 8, 0.0f, 1.5f},            // mixtures
    {27, 1, 8, 0.0f, 1.5f},            // carburettor heat
    {28, 1, 8, 0.0f, 4.0f},            // ignition
    {29, 1, 8, 0.0f, 1.5f},            // cowl flaps
    {35, 1, 8, -180.0f, 180.0f},       // propeller pitch, degrees
    {41, 1, 8, 0.0f, 1.0e7f},          // fuel flows, pounds an hour: of an engine, what it burns (below)
    {50, 1, 8, 0.0f, 10.0f},           // pumps, generators, idle, engine computers
    {51, 1, 8, 0.0f, 10.0f},
    {52, 1, 8, 0.0f, 10.0f},
    {53, 1, 8, 0.0f, 10.0f},
    {54, 1, 8, 0.0f, 1.0e4f},          // starter seconds
    // Group 55's loads and group 56's centre of gravity: as far as the aircraft allows (below).
    {63, 1, 8, -180.0f, 180.0f},       // control surface deflections, degrees
    {64, 1, 8, -180.0f, 180.0f},
    {65, 1, 8, -180.0f, 180.0f},
    {66, 1, 8, -180.0f, 180.0f},
    {67, 1, 8, -180.0f, 180.0f},
    {68, 1, 8, -180.0f, 180.0f},
    {69, 1, 8, -180.0f, 180.0f},
    {93, 1, 1, 0.0f, 4.0f},            // transponder mode
    {95, 8, 8, 0.0f, 1.0f},            // head-up display brightness
    {97, 3, 3, 0.0f, 4.0f},            // the ECAM page
    {97, 4, 4, 0.0f, 2500.0f},         // radio altimeter bug, feet: its knob's travel
    {97, 7, 7, 0.0f, 4.0f},            // fuel tank selector
    {98, 1, 1, 0.0f, 2.0f},            // the flight director's switch: off, bars, servos
    {98, 2, 2, -20.0f, 20.0f},         // the flight director's bars taken over, degrees: as far
    {98, 3, 3, -30.0f, 30.0f},         // as the director itself commands pitch and bank
    {98, 7, 7, 0.0f, 6.0f},            // map range
    {107, 1, 5, 0.0f, 1.0f},           // icing ratios
    {108, 1, 6, 0.0f, 5000.0f},        // the aircraft's speeds, knots
    {108, 7, 7, 0.0f, 20.0f},
    {109, 1, 8, 0.0f, 1.0f},           // the user's equipment: there or not
    {110, 1, 1, -1.0e6f, 1.0e6f},      // camera place, metres
    {110, 2, 2, -2.0e4f, 1.0e6f},
    {110, 3, 3, -1.0e6f, 1.0e6f},
    {110, 4, 6, -360.0f, 360.0f},      // camera angles
    {110, 7, 7, 0.01f, 100.0f},        // zoom
    {111, 1, 1, -1.0e6f, 1.0e6f},      // terrain plane
    {111, 2, 2, -2.0e4f, 1.0e6f},
    {111, 3, 3, -1.0e6f, 1.0e6f},
    {111, 4, 5, -1.0f, 1.0f},          // its normal
    {112, 1, 2, 0.0f, 3.0f},           // the flight display's highlighted key rows
    {112, 4, 4, 1.0f, 4.0f},           // its sources, as its keys step them
    {112, 5, 6, 0.0f, 4.0f},
    {112, 7, 7, 0.0f, 3.0f},           // its HSI mode
};

// Columns that are the simulator's own state: what the frame loop keeps or computes each
// step, never a peer's to set. A received value for one is refused with a line. A computed
// column written from outside is not harmless because the step overwrites it: what runs
// before the step reads it (the autopilot flies by the indicated speeds, vertical speed,
// altitude and flow angles; the propeller and engine steps integrate from their own last
// speeds), so a peer's value steered the autopilot or broke the flight. The clock at a large value stops (a
// float far out no longer grows by a frame's step); the scenery's reference corner moves the
// reported place away from the scene and is stored with the preferences; the failure words
// are packed from the failure slots every second.
struct own_column {
	int group, first, last;
	const char* what;
};
const own_column own_state[] = {
    {0, 2, 2, "the flight model's time ratio"},
    {1, 1, 2, "the simulated clock"},
    {2, 1, 1, "the true airspeed, which the flight computes from its motion"},
    {2, 2, 2, "the indicated airspeed, which the instruments compute from the air and the motion"},
    {2, 3, 3, "the true airspeed, which the flight computes from its motion"},
    {2, 4, 4, "the indicated airspeed, which the instruments compute from the air and the motion"},
    {2, 5, 5, "the indicated vertical speed, which the instruments compute from the motion"},
    {2, 7, 8, "the ground speed, which the flight computes from its motion"},
    {3, 1, 4, "the Mach number and load factors, which the flight computes from its motion"},
    {5, 1, 5, "the air at the aircraft, which the air step computes from the weather (set in group 4)"},
    {5, 6, 6, "the dynamic pressure, which the flight computes from its motion"},
    {5, 7, 8, "the air at the aircraft, which the air step computes from the weather (set in group 4)"},
    {6, 2, 2, "the air density at the engines, which the engines compute from the air"},
    {6, 4, 8, "the gyros' force and spin, which the instruments integrate from their power"},
    {13, 1, 3, "the moments on the aircraft, which the flight computes each step"},
    {14, 1, 3, "the angular accelerations, which the flight computes each step"},
    {15, 1, 3, "the aircraft's turn rates, which the motion step integrates"},
    {17, 1, 8, "the flow angles, flight paths and slip, which the flight computes from its motion"},
    {18, 1, 6, "the place and heights the flight and the altimeter compute (a place is set with VEH1)"},
    {18, 7, 8, "the scenery's reference corner (a place is set with VEH1 or PMAP)"},
    {20, 1, 1, "the user's aircraft's latitude, which the flight computes from its place (a place is set with VEH1)"},
    {21, 1, 1, "the user's aircraft's longitude, which the flight computes from its place (a place is set with VEH1)"},
    {22, 1, 1, "the user's aircraft's elevation, which the flight computes from its place (a place is set with VEH1)"},
    {30, 1, 8, "an engine figure (power), which the engines compute each step"},
    {31, 1, 8, "an engine figure (thrust), which the engines compute each step"},
    {32, 1, 8, "an engine figure (torque), which the engines compute each step"},
    {33, 1, 8, "an engine figure (engine speed), which the engines compute each step"},
    {34, 1, 8, "an engine figure (propeller speed), which the engines compute each step"},
    {36, 1, 8, "an engine figure (propeller induced velocity), which the engines compute each step"},
    {37, 1, 8, "an engine figure (N1), which the engines compute each step"},
    {38, 1, 8, "an engine figure (N2), which the engines compute each step"},
    {39, 1, 8, "an engine figure (manifold pressure), which the engines compute each step"},
    {40, 1, 8, "an engine figure (pressure ratio), which the engines compute each step"},
    {42, 1, 8, "an engine figure (ITT), which the engines compute each step"},
    {43, 1, 8, "an engine figure (EGT), which the engines compute each step"},
    {44, 1, 8, "an engine figure (CHT), which the engines compute each step"},
    {45, 1, 8, "an engine figure (oil pressure), which the engines compute each step"},
    {46, 1, 8, "an engine figure (oil temperature), which the engines compute each step"},
    {47, 1, 8, "an engine figure (generator current), which the engines compute each step"},
    {48, 1, 8, "an engine figure (battery current), which the engines compute each step"},
    {49, 1, 8, "an engine figure (battery voltage), which the engines compute each step"},
    {62, 1, 8, "an engine figure (propeller efficiency), which the engines compute each step"},
    {70, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {71, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {72, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {73, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {74, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {75, 1, 8, "the rotor discs' cant and tilt and the blades' angles from the cyclic, which the propeller step computes"},
    {56, 1, 3, "the aircraft's empty, total and maximum mass, from its file and its loads"},
    {106, 1, 8, "the failure words, packed from the failures"},
};

const char* own_state_of(int group, int j)
{
	for (const own_column& o : own_state)
		if (o.group == group && j >= o.first && j <= o.last) return o.what;
	return nullptr;
}

// Ranges that depend on the planet and the user's aircraft, in the row's units: the sea-level
// pressure within a fifth of the planet's standard either way (the altimeters' reach), the
// loads from nothing to what the aircraft holds, the fuel flows up to what each engine burns,
// the centre of gravity a mean chord either way, as a peer's STAT datagram carries them.
void aircraft_range(const dat_group& g, int j, float* lo, float* hi)
{
	float f = g.s[j - 1].factor;
	if (g.number == 4 && j == 1) {
		float standard = env.planet == 1 ? 920.0f : 101325.0f;
		*lo = 0.8f * standard * f;
		*hi = 1.2f * standard * f;
	} else if (g.number == 55 && j <= 6) {
		static const int load_of[6] = {DATA_LOAD_FIXED, DATA_LOAD_FUEL, DATA_LOAD_TANK, DATA_LOAD_TANK + 1,
		                               DATA_LOAD_TANK + 2, DATA_LOAD_JETTISON};
		*lo = 0.0f;
		*hi = DATA_load_limit_kg(load_of[j - 1]) * f;
	} else if (g.number == 41 && DATA_engine_max_flow_kgs(j - 1) > 0.0f) {
		// An engine's fuel flow no higher than it burns at its full rating: a flow beyond it
		// emptied the tanks in a second. A position without an engine burns nothing.
		*lo = 0.0f;
		*hi = DATA_engine_max_flow_kgs(j - 1) * f;
	} else if (g.number == 56 && j == 5) {
		float mac = std::fabs(veh[0].average_MAC_acf);
		*lo = -mac * f;
		*hi = mac * f;
	}
}

void range_of(const dat_group& g, int j, float* lo, float* hi)
{
	const dat_slot& s = g.s[j - 1];
	*lo = s.i ? -2.1e9f : -1.0e9f;
	*hi = s.i ? 2.1e9f : 1.0e9f;
	for (const column_range& r : ranges)
		if (r.group == g.number && j >= r.first && j <= r.last) *lo = r.lo, *hi = r.hi;
	aircraft_range(g, j, lo, hi);
}

// The real time of the last refusal line of each column: one line a minute per column.
float refusal_logged[113][8];
bool refusal_logged_set[113][8];

// 1 when a refusal of position j of the group may be logged now: one line a minute per position.
bool refusal_may_log(const dat_group& g, int j)
{
	float& t = refusal_logged[g.number][j - 1];
	bool& set = refusal_logged_set[g.number][j - 1];
	if (set && mnw.real_time >= t && mnw.real_time - t < 60.0f) return false;
	set = true;
	t = mnw.real_time;
	return true;
}

void log_refusal(const dat_group& g, int j, float v, float lo, float hi)
{
	if (!refusal_may_log(g, j)) return;
	xer << "Refused the received value " << v << " for data group " << g.number << " position " << j
	    << ": it must be a number from " << lo << " to " << hi
	    << " (further refusals of this position are not logged for a minute)\n";
	xer.flush();
}

void log_own_state(const dat_group& g, int j, float v, const char* what)
{
	if (!refusal_may_log(g, j)) return;
	xer << "Refused the received value " << v << " for data group " << g.number << " position " << j
	    << ": it is " << what << ", the simulator's own state, not a peer's to set"
	    << " (further refusals of this position are not logged for a minute)\n";
	xer.flush();
}

// Values received for array indexes are held within their arrays.
void hold_indexes()
{
	nav.DME_01 = held(nav.DME_01, 0, 1);
	nav.HSIsel = held(nav.HSIsel, 0, 2);
	nav.RMIsel = held(nav.RMIsel, 0, 2);
	int t = nav.gps_type;
	if (t != 1 && t != 2 && t != 3 && t != 11) nav.gps_type = t = 1;
	int n = t == 1 ? (int)vec_apt.size() : t == 11 ? (int)vec_fix.size() : (int)vec_nav.size();
	nav.gps_use_index = held(nav.gps_use_index, 0, n > 0 ? n - 1 : 0);
}

// The terrain plane as taken over and held: the ground's queries that look at the scenery alone
// (the scene drawing, the vessels, the traffic) leave the plane of the triangle they met in
// env, so the plane taken over is put back before each step of the flight.
float taken_ctr[3], taken_nrm[3];
int taken_known;

// The height of the terrain plane (env.terrain_ctr, terrain_nrm) at local (x, z).
float plane_y(float x, float z)
{
	return env.terrain_ctr[1] - (x - env.terrain_ctr[0]) * env.terrain_nrm[0] - (z - env.terrain_ctr[2]) * env.terrain_nrm[2];
}

// A received terrain plane is the ground under the user's aircraft from the next step on: one
// through the aircraft threw it out of the ground (a plane at its height's end, 1000 km up,
// threw a parked airliner a kilometre into the air), one far below dropped the parked aircraft
// from where it stood. The plane is moved up or down, its slope kept, so that a parked
// aircraft stays on the ground it stands on (its lowest point no deeper in the plane than in
// that ground, and no more than half a metre above it), and a flying one keeps every point
// above the plane.
void hold_terrain_plane(const dat_group& g)
{
	const flt_struct& f = flt[0];
	float in_plane = DATA_deepest_contact(f.dob_x, f.dob_y, f.dob_z, f.psi, f.the, f.phi, 1);
	if (!std::isfinite(in_plane)) return;
	// Standing: on its gear, or with its lowest point within half a metre of the ground (just
	// placed, or bouncing).
	float lo = -1.0e9f, hi = 0.0f;
	float in_ground = DATA_deepest_contact(f.dob_x, f.dob_y, f.dob_z, f.psi, f.the, f.phi, 0);
	int standing = std::isfinite(in_ground) && (f.onground_any || in_ground > -0.5f);
	if (standing) {
		hi = std::fmax(in_ground, 0.0f);
		lo = in_ground - 0.5f;
	}
	float held = in_plane < lo ? lo : in_plane > hi ? hi : in_plane;
	env.terrain_ctr[1] += held - in_plane;
	std::memcpy(taken_ctr, env.terrain_ctr, sizeof taken_ctr);
	std::memcpy(taken_nrm, env.terrain_nrm, sizeof taken_nrm);
	taken_known = 1;
	if (held == in_plane || !refusal_may_log(g, 2)) return;
	xer << "Held the received terrain plane of data group 111 " << held - in_plane << " m "
	    << (held > in_plane ? "up" : "down") << ": "
	    << (standing ? "it leaves the parked aircraft on the ground it stands on"
	                       : "it leaves the flying aircraft above it")
	    << " (further holds are not logged for a minute)\n";
	xer.flush();
}

void apply_row(dat_group& g)
{
	int scratch = 0;
	int* flag = g.flag ? g.flag : &scratch;
	*flag = 0;
	const float v[8] = {v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv,
	                    v5_global_rcv, v6_global_rcv, v7_global_rcv, v8_global_rcv};
	for (int j = 1; j <= 8; j++) {
		if (std::fabs(v[j - 1] - NO_VALUE) < 0.01f) continue;
		dat_slot& s = g.s[j - 1];
		if (!s.i && !s.f) continue;
		float x = v[j - 1], lo, hi;
		if (const char* what = own_state_of(g.number, j)) {
			log_own_state(g, j, x, what);
			continue;
		}
		range_of(g, j, &lo, &hi);
		if (!(x >= lo && x <= hi)) {
			log_refusal(g, j, x, lo, hi);
			continue;
		}
		if (s.i) {
			*s.i = (int)x;  // fraction dropped toward zero
		} else if (s.factor != 0.0f) {
			float stored = x / s.factor;
			if (!std::isfinite(stored)) {
				log_refusal(g, j, x, lo, hi);
				continue;
			}
			*s.f = stored;
		}
		if (g.mask[j - 1] == 'x') *flag = 1;
	}
	if (g.number == 91 || g.number == 92 || g.number == 98) hold_indexes();
	if (g.number == 111 && *flag) hold_terrain_plane(g);
	if (!mnw.track_net) return;
	xer << "We are now recieving UDP data into index #" << g.number << ".\n";
	xer << "The data is (looked at as floats): ";
	for (int j = 0; j < 8; j++) {
		const dat_slot& s = g.s[j];
		xer << (s.i ? (float)*s.i : s.f ? *s.f : NO_VALUE) << (j < 7 ? " " : "");
	}
	xer << ". (-999.0=do not apply)\n";
	xer << "                       conversion: ";
	for (int j = 0; j < 8; j++) xer << g.s[j].factor << (j < 7 ? " " : "");
	xer << ". (-998.0=integer)\n";
	xer << "   Let this input control Volarin: " << *flag
	    << ". (0/1 for yes/no if not -990) Data inputs with an 'x' can control the sim, others do not: "
	    << g.mask << ".\n\n";
}

void network_row(const dat_group& g, int k)
{
	if (k < 0 || k >= 200) return;
	net_data[k].index = g.number;
	if (mnw.track_net)
		xer << "OK we are building up our net_data struct, filling net_data[" << k
		    << "] with index=" << g.number << " with variables ";
	for (int j = 1; j <= 8; j++) {
		float out = output_value(g, j);
		float sent = is_no_value(out) ? 0.0f : out;
		net_data[k].data[j - 1] = sent;
		if (mnw.track_net)
			xer << sent << " (input=" << out << ", conv=" << g.s[j - 1].factor
			    << ", use=" << present(g, j) << (j < 8 ? ") " : ")\n");
	}
}

void file_row(const dat_group& g)
{
	char cell[64];
	for (int j = 1; j <= 8; j++) {
		float out = output_value(g, j);
		if (is_no_value(out)) continue;
		std::snprintf(cell, sizeof cell, "%13.5f | ", out);
		dat << cell;
	}
}

void file_header(const dat_group& g)
{
	string name, labels, top, bottom;
	split_text(g, &name, &labels);
	for (int j = 1; j <= 8; j++) {
		if (!column_shown(g, labels, j)) continue;
		column_words(labels, j, &top, &bottom);
		for (char& c : top) if (c == ' ') c = '_';
		for (char& c : bottom) if (c == ' ') c = '_';
		dat << "  " << top << "," << bottom << " | ";
	}
}

void graph_sample(const dat_group& g, int s)
{
	if (s < 0 || s > 4) return;
	if (s == 0) cntr = intwrap(cntr + 1, 0, 1799);
	grf_time[cntr] = mnw.totl_time - grf_time_start;
	for (int j = 1; j <= 8; j++) grf_data[s][j - 1][cntr] = output_value(g, j);
}

void graph_legend(const dat_group& g, float x)
{
	string name, labels, top, bottom;
	split_text(g, &name, &labels);
	for (int j = 1; j <= 8; j++) {
		if (!column_shown(g, labels, j)) continue;
		column_words(labels, j, &top, &bottom);
		float y = 85.0f - 10.0f * (float)(j - 1);
		OGL_string(legend_colour[j - 1], x, y, top, 9999, 100);
		OGL_string(legend_colour[j - 1], x + 84.0f, y, bottom, 9999, 100);
	}
}

// The overlay's columns stand COLUMN units apart: a value of five digits with its sign and
// point (the point with a blank column each side) is 38 units of ink from its minus sign, and
// the next column's minus must stand a space's width (4) after it. The rows start a minus
// sign's cell in from the screen's edges; the grey box holds the first column's sign and the
// last column's digits.
const float COLUMN = 42.0f;
const float BOX_LEFT = 8.0f, BOX_RIGHT = 8.0f * COLUMN - 11.0f;

void screen_anchor(int s, float* x, float* y)
{
	*x = s < 8 ? 9.0f - mnw.x_off : mnw.x_off + 1023.0f - BOX_RIGHT;
	*y = mnw.y_off + 725.0f - 38.0f * (float)(s % 8);
}

void screen_values(const dat_group& g, int s)
{
	if (s < 0 || s > 15) return;
	float x, y;
	screen_anchor(s, &x, &y);
	for (int j = 1; j <= 8; j++) {
		float out = output_value(g, j);
		if (is_no_value(out)) continue;
		OGL_number(40, x + COLUMN * (float)(j - 1), y, out, 5, dec_needed(out), 101);
	}
}

void screen_labels(const dat_group& g, int s)
{
	if (s < 0 || s > 15) return;
	float x, y;
	screen_anchor(s, &x, &y);
	OGL_grayrect(x - BOX_LEFT, y - 12, x + BOX_RIGHT, y + 19, OVL_box_darkness());
	string name, labels, top, bottom;
	split_text(g, &name, &labels);
	for (int j = 1; j <= 8; j++) {
		if (!column_shown(g, labels, j)) continue;
		column_words(labels, j, &top, &bottom);
		OGL_string(40, x + COLUMN * (float)(j - 1), y + 10, top, 9999, 100);
		OGL_string(40, x + COLUMN * (float)(j - 1), y - 10, bottom, 9999, 100);
	}
}

void window_name(const dat_group& g, int position)
{
	string name, labels;
	split_text(g, &name, &labels);
	OGL_string(37, (float)(position / 1000), (float)(position % 1000), name, 9999, 100);
}

void sub_out_dat(int mode, dat_group& g, int position)
{
	switch (mode) {
	case 0: return apply_row(g);
	case 1: return network_row(g, position);
	case 2: return file_row(g);
	case 3: return file_header(g);
	case 4: return graph_sample(g, position);
	case 5: return graph_legend(g, (float)position);
	case 6: return screen_values(g, position);
	case 7: return screen_labels(g, position);
	case 8: return window_name(g, position);
	default: MACIBM_alert(0, "Bad argument to sub_out_dat!", "", "", "", 17);
	}
}

}  // namespace

void in_out_dat(int mode, int group, int position)
{
	if (group < 0 || group > 112) return;
	dat_group g;
	for_the_user = mode >= 4 && mode <= 7;
	describe(group, g);
	for_the_user = false;
	sub_out_dat(mode, g, position);
}

int DATA_input_range(int group, int j, float* lo, float* hi)
{
	if (group < 0 || group > 112 || j < 1 || j > 8) return 0;
	dat_group g;
	describe(group, g);
	const dat_slot& s = g.s[j - 1];
	if ((!s.f && !s.i) || own_state_of(group, j)) return 0;
	range_of(g, j, lo, hi);
	return 1;
}

void DATA_forget_refusals()
{
	std::memset(refusal_logged_set, 0, sizeof refusal_logged_set);
}

float DATA_load_limit_kg(int load)
{
	const veh_struct& v = veh[0];
	auto held_up = [](float x) { return std::isfinite(x) && x > 0.0f ? x : 0.0f; };
	switch (load) {
	case DATA_LOAD_FIXED: return held_up(v.m_max - v.m_empty);
	case DATA_LOAD_FUEL: return held_up(v.m_fuel_tot);
	case DATA_LOAD_TANK: case DATA_LOAD_TANK + 1: case DATA_LOAD_TANK + 2:
		return held_up(v.m_fuel_tot * v.tank_rat[load - DATA_LOAD_TANK]);
	case DATA_LOAD_JETTISON: return held_up(v.m_jettison);
	default: return 0.0f;
	}
}

void DATA_keep_taken_over_plane()
{
	if (!net.getting_terrain) {
		taken_known = 0;
		return;
	}
	if (!taken_known) return;
	std::memcpy(env.terrain_ctr, taken_ctr, sizeof taken_ctr);
	std::memcpy(env.terrain_nrm, taken_nrm, sizeof taken_nrm);
}

float DATA_engine_max_flow_kgs(int e)
{
	const veh_struct& v = veh[0];
	if (e < 0 || e >= 8 || e >= v.num_engines) return 0.0f;
	int t = v.engn_type[e];
	float most = 0.0f;
	if (t == 3) most = 0.0f;  // electric: no fuel
	else if (en_is_roc(0, e)) most = v.SFC[e] * v.rock_max_opt * (t == 7 ? std::fmax(v.num_blades[e], 1.0f) : 1.0f);
	else if (en_is_jet(0, e)) most = v.SFC[e] * (v.thrust_max + 2.0f * std::fmax(v.burner_inc, 0.0f));
	else if (ACF_type_is_prop(t)) most = v.SFC[e] * v.power_max;
	// The richest mixture burns up to twice the flow of the best one.
	most *= 2.0f;
	return std::isfinite(most) && most > 0.0f ? most : 0.0f;
}

// The surface under local (x, z): 0 the scenery's ground (with the flat tops of runways and
// objects and the decks under the user's aircraft, as the last drawn frame found them), 1 the
// terrain plane as env holds it, 2 the scenery's terrain alone, 3 level ground at height 0.
// The plane in env is left as it was.
static float surface_y(float x, float z, int plane)
{
	if (plane == 1) return plane_y(x, z);
	if (plane == 3) return 0.0f;  // level ground at height 0
	float ctr[3], nrm[3];
	std::memcpy(ctr, env.terrain_ctr, sizeof ctr);
	std::memcpy(nrm, env.terrain_nrm, sizeof nrm);
	int taking = net.getting_terrain;
	net.getting_terrain = 0;
	float vx, vy, vz;
	int i = flt[0].i, j = flt[0].j;
	float y = find_local_y(x, z, &vx, &vy, &vz, &i, &j, plane == 2 ? 0 : 1);
	net.getting_terrain = taking;
	std::memcpy(env.terrain_ctr, ctr, sizeof ctr);
	std::memcpy(env.terrain_nrm, nrm, sizeof nrm);
	return y;
}

float DATA_deepest_contact(double x, double y, double z, float psi, float the, float phi, int plane)
{
	const veh_struct& v = veh[0];
	const float d2r = 3.14159265f / 180.0f;
	const float sp = std::sin(psi * d2r), cp = std::cos(psi * d2r), st = std::sin(the * d2r),
	            ct = std::cos(the * d2r), sf = std::sin(phi * d2r), cf = std::cos(phi * d2r);
	float deepest = -INFINITY;
	auto point = [&](float px, float py, float pz) {
		float wx, wy, wz;
		any_to_wrl(px, py, pz, &wx, &wy, &wz, sp, cp, st, ct, sf, cf);
		float gx = (float)(x + wx), gz = (float)(z + wz);
		float depth = surface_y(gx, gz, plane) - (float)(y + wy);
		if (std::isfinite(depth) && depth > deepest) deepest = depth;
	};
	// The points the flight puts on the ground: the wheels' bottoms, the wing tips, and the
	// bottom and top of every second station of the bodies.
	for (int n = 67; n <= 72; n++)
		if (have_this_part(0, n, 6)) point(v.gear_xnodef[n], v.gear_ynodef[n] - v.tire_radius[n], v.gear_znodef[n]);
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(0, n, 6)) continue;
		float el = (float)v.els[n];
		point(get_el_base_loc(0, n, el, 'X'), get_el_base_loc(0, n, el, 'Y'), get_el_base_loc(0, n, el, 'Z'));
	}
	for (int n = 44; n <= 60; n++) {
		if (!have_this_part(0, n, 6)) continue;
		int ns = GEAR_body_stations(n), half = GEAR_body_radials(n) / 2;
		for (int i = 0; i < ns; i += 2)
			for (int r : {half, 0}) point(v.Xarm[n] + v.body_X[n][i][r], v.Yarm[n] + v.body_Y[n][i][r], v.Zarm[n] + v.body_Z[n][i][r]);
	}
	// An aircraft without any of them stands on its reference point.
	if (deepest == -INFINITY) point(0.0f, 0.0f, 0.0f);
	return deepest;
}

float DATA_parked_depth()
{
	const veh_struct& v = veh[0];
	float d = DATA_deepest_contact(0.0, v.h_eqlbm, 0.0, 0.0f, v.the_eqlbm, 0.0f, 3);
	return std::isfinite(d) && d > 0.0f ? d : 0.0f;
}

int DATA_input_own_state(int group, int j)
{
	if (group < 0 || group > 112 || j < 1 || j > 8) return 0;
	return own_state_of(group, j) != nullptr;
}

float DATA_output_value(int group, int j)
{
	if (group < 0 || group > 112 || j < 1 || j > 8) return NO_VALUE;
	dat_group g;
	describe(group, g);
	return output_value(g, j);
}

void set_dataoutput_params()
{
	for (int s = 0; s < 5; s++)
		for (int j = 0; j < 8; j++)
			for (int k = 0; k < 1800; k++) grf_data[s][j][k] = NO_VALUE;
	mnw.disk_out = 0;
	for (int i = 0; i < 200; i++)
		if (mnw.Bdisk[i]) mnw.disk_out = 1;
	if (mnw.disk_out) {
		dat << "\n";
		for (int i = 0; i < 200; i++)
			if (mnw.Bdisk[i]) in_out_dat(3, i, 0);
		dat << "\n";
		dat.flush();
	}
	grf_time_start = mnw.totl_time;
	mnw.dis_travelled = 0;
}

void util_inet_string(float y, const string& first, const string& second)
{
	// 10 to the right of the row's check box label ("use" ends at 214), so the two read apart.
	OGL_string(52, 225, y, first, 600, 100);
	OGL_string(44, 243, y - 10, second, 600, 100);
}

// ------------------------------------------------------------------------------ motion

void motion_platform()
{
	float motion_dat[7] = {flt[0].the,    flt[0].psi,    flt[0].phi,
	                       flt[0].g_side, flt[0].g_nrml, flt[0].g_axil,
	                       (float)mnw.key_pressed};
	NET_send("MOTI", motion_dat, 28, 19);
}

// ------------------------------------------------------------------------------ element report

static float report_bottom;
static int report_bottom_set;

// One line of numbers across the elements (or clock positions) of a part.
// count numbers from x0, 36 units apart; value(p, i, els) with els the part's element count.
static void report_line(float y, const char* label, int count, float x0,
                        float (*value)(int p, int i, int els), int p, int els, int dig, int dec)
{
	OGL_string(40, 289, y, label, 9999, 100);
	for (int i = 0; i < count; i++)
		OGL_number(40, x0 + 36.0f * (float)i, y, value(p, i, els), dig, dec, 101);
}

void part_rep(int kind, float* y)
{
	int first = kind == 0 ? 0 : kind == 1 ? 8 : 16;
	int last = kind == 0 ? 7 : kind == 1 ? 15 : 19;
	if (!report_bottom_set) {
		report_bottom = *y;
		report_bottom_set = 1;
	}
	OGL_grayrect(287, report_bottom - 2, 737, *y + 9, 0.5f);
	for (int p = first; p <= last; p++) {
		if (!have_this_part(0, p, 6)) continue;
		int n = held(veh[0].els[p], 1, 10);
		OGL_string(40, 289, *y, stl.text[820 + p], 9999, 100);
		if (kind == 0)
			OGL_string(40, 361, *y, "(blade at 12 O'Clock looking along direction of thrust)", 9999, 101);
		*y -= 10;
		report_line(*y, "Element:", n, 406, [](int, int i, int) { return (float)i; }, p, n, 1, 0);
		*y -= 10;
		report_line(*y, "V (KTAS)", n, 388, [](int p, int i, int) { return flt[0].v_el[p][i][0] * con.msctokts; }, p, n, 4, 0);
		*y -= 10;
		report_line(*y, "Alpha (deg)", n, 388, [](int p, int i, int) { return flt[0].alpha_el[p][i][0]; }, p, n, 4, 1);
		*y -= 10;
		report_line(*y, "Flow Dir (deg)", n, 388, [](int p, int i, int) { return flt[0].del_dir[p][i][0]; }, p, n, 4, 1);
		*y -= 10;
		if (kind == 0) {
			report_line(*y, "Propwash (KTAS)", n, 394, [](int p, int i, int) { return flt[0].RING_DVinc[p][i] * con.msctokts; }, p, n, 3, 0);
			*y -= 10;
			report_line(*y, "Tip Speed (Mach)", 4, 388, [](int p, int c, int n) {
				return con.lcl_a != 0.0f ? flt[0].v_el[p][n - 1][c] / con.lcl_a : 0.0f; }, p, n, 4, 3);
			OGL_string(40, 540, *y, "(data at 4 clock positions)", 9999, 101);
			*y -= 10;
			report_line(*y, "Q center (span)", 4, 388, [](int p, int c, int) { return flt[0].Q_centroid_loc[p][c]; }, p, n, 4, 3);
		} else {
			report_line(*y, "Downwash (deg)", n, 388, [](int p, int i, int) { return flt[0].downwash_deg[p][i]; }, p, n, 4, 1);
			*y -= 10;
			report_line(*y, "Q center (span)", 1, 388, [](int p, int, int) { return flt[0].Q_centroid_loc[p][0]; }, p, n, 4, 3);
		}
		report_bottom = *y;
		*y -= 20;
	}
}
