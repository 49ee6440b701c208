// Automatic aircraft settings: the values an aircraft file leaves implicit. Flags that follow
// from the geometry or the panel are recomputed whatever the file held, a few codes are
// clamped, and every setting stored as zero ("not given") gets its default. Running it twice
// leaves the record as the first run left it.
//
// Thresholds are compared in double precision against the stored floats, as the file's values
// were always judged, so a float nearest to 0.005 counts as below 0.005.
#include <cmath>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// The counts index arrays of 8 and 10: the reader refuses larger ones, and the editor's own
// values are held within them here too.
static int engines(const veh_struct& v) { return intlim(v.num_engines, 0, 8); }
static int thrustpoints(const veh_struct& v) { return intlim(v.num_thrustpoints, 0, 8); }
static int elements(const veh_struct& v, int i) { return intlim(v.els[i], 0, 10); }

static void set_prop_kinds(int p)
{
	veh_struct& v = veh[p];
	for (int i = 0; i < thrustpoints(v); i++) {
		if (have_this_part(p, i, 3))
			v.prop_type[i] = 8;  // a working jet turns no propeller
		else
			v.prop_type[i] = intlim(v.prop_type[i], 0, 7);
	}
}

static void set_gear_and_rotors(int p)
{
	veh_struct& v = veh[p];
	v.has_gear = 0;
	for (int i = 67; i <= 72; i++)
		if (have_this_part(p, i, 6)) v.has_gear = 1;

	v.has_collective = 0;
	v.collective_en = 0;
	for (int i = 0; i < thrustpoints(v); i++) {
		if (!have_this_part(p, i, 6)) continue;
		if (v.prop_type[i] == 5) v.has_tailrotor = 1;
		if (v.prop_type[i] == 3) {
			v.has_collective = 1;
			v.collective_en = i;
		}
	}
}

// Governor speeds end at least 1 rpm apart, idle < open < fire.
static void set_governor(veh_struct& v)
{
	if (v.auto_rpm_EQ == 0) return;
	double open = (double)v.auto_omega_idle + 1.0;
	if ((double)v.auto_omega_open < open) v.auto_omega_open = (float)open;
	double fire = (double)v.auto_omega_open + 1.0;
	if ((double)v.auto_omega_fire < fire) v.auto_omega_fire = (float)fire;
}

void ACF_cut_texts(veh_struct& v)
{
	v.tailnum[6] = 0;
	v.author[112] = 0;
	v.descrip[112] = 0;
	v.ICAO[39] = 0;
}

static void set_stability_speeds(veh_struct& v)
{
	if (v.ASlo_the_V != 0 || v.ASlo_psi_V != 0 || v.ASlo_phi_V != 0 || v.AShi_the_V != 0 ||
	    v.AShi_psi_V != 0 || v.AShi_phi_V != 0)
		return;
	v.ASlo_the_V = v.ASlo_psi_V = v.ASlo_phi_V = v.ASloV_old_all;
	v.AShi_the_V = v.AShi_psi_V = v.AShi_phi_V = v.AShiV_old_all;
}

// Left or right side of each present part; the miscellaneous wings keep their own choice.
static void set_sides(int p)
{
	veh_struct& v = veh[p];
	for (int i = 0; i <= 72; i++) {
		if (!have_this_part(p, i, 6)) continue;
		if (i <= 7 || (i >= 28 && i <= 43))
			v.is_left[i] = v.Xarm[i] < -0.01;
		else if (i <= 17)
			v.is_left[i] = (i % 2 == 0);
		else if (i <= 19 || i >= 44)
			v.is_left[i] = 0;
		v.lat_sign[i] = v.is_left[i] ? -1.0f : 1.0f;
	}
}

static void set_wing_equipment(int p)
{
	veh_struct& v = veh[p];
	v.flapEQ = 0;
	v.slatEQ = 0;
	v.sbrkEQ = v.brake_area > 0.1;
	v.vardihedEQ = v.varsweepEQ = v.varincEQ = 0;
	for (int i = 8; i <= 27; i++) {
		if (!have_this_part(p, i, 6)) continue;
		for (int j = 0; j < elements(v, i); j++) {
			if (v.flap[i][j] || (v.ail1[i][j] && v.ail1_flaps > 0.01) ||
			    (v.ail2[i][j] && v.ail2_flaps > 0.01))
				v.flapEQ = 1;
			if (v.slat[i][j]) v.slatEQ = 1;
			if (v.sbrk[i][j]) v.sbrkEQ = 1;
			if (v.vardihed[i]) v.vardihedEQ = 1;
			if (v.varsweep[i]) v.varsweepEQ = 1;
			if (v.varinc[i]) v.varincEQ = 1;
		}
	}
}

// The nine control-surface families with a run of elements: flags, first and one-past-last.
struct surface_run {
	int32_t (veh_struct::*flag)[73][10];
	float (veh_struct::*elR)[73];
	float (veh_struct::*elT)[73];
};
static const surface_run runs[9] = {
    {&veh_struct::ail1, &veh_struct::ail1_elR, &veh_struct::ail1_elT},
    {&veh_struct::ail2, &veh_struct::ail2_elR, &veh_struct::ail2_elT},
    {&veh_struct::elev, &veh_struct::elev_elR, &veh_struct::elev_elT},
    {&veh_struct::rudd, &veh_struct::rudd_elR, &veh_struct::rudd_elT},
    {&veh_struct::spo1, &veh_struct::spo1_elR, &veh_struct::spo1_elT},
    {&veh_struct::spo2, &veh_struct::spo2_elR, &veh_struct::spo2_elT},
    {&veh_struct::yawb, &veh_struct::yawb_elR, &veh_struct::yawb_elT},
    {&veh_struct::sbrk, &veh_struct::sbrk_elR, &veh_struct::sbrk_elT},
    {&veh_struct::flap, &veh_struct::flap_elR, &veh_struct::flap_elT},
};

// Element length, control-surface runs, and each element's area and mean chord.
static void set_elements(int p)
{
	veh_struct& v = veh[p];
	for (int i = 0; i <= 72; i++)
		for (const surface_run& r : runs) {
			(v.*r.elR)[i] = 10.0f;
			(v.*r.elT)[i] = 0.0f;
		}
	for (int i = 0; i <= 72; i++) {
		if (!have_this_part(p, i, 6)) continue;
		int els = elements(v, i);
		// Bodies and gear have no elements: their element length stays as it was rather
		// than becoming infinite (or not a number) in a saved file.
		if (v.els[i] != 0) v.element_len[i] = v.semilen_SEG[i] / (float)v.els[i];
		for (int j = 0; j < els; j++) {
			for (const surface_run& r : runs) {
				if (!(v.*r.flag)[i][j]) continue;
				(v.*r.elR)[i] = fltmin2((v.*r.elR)[i], (float)j);
				(v.*r.elT)[i] = fltmax2((v.*r.elT)[i], (float)(j + 1));
			}
			float c0 = v.Croot[i] + (v.Ctip[i] - v.Croot[i]) * (float)j / (float)els;
			float c1 = v.Croot[i] + (v.Ctip[i] - v.Croot[i]) * (float)(j + 1) / (float)els;
			v.s[i][j] = cosf(v.sweep1[i] * con.degtorad) * v.semilen_SEG[i] * (c0 + c1) / 2.0f /
			            (float)els;
			// Mean chord of the trapezoid; an element of no chord at either end (a part whose
			// chords are not entered yet) has none, rather than 0/0, which no reader takes.
			const float sum = c0 + c1;
			v.mac[i][j] = sum != 0.0f ? 2.0f / 3.0f * (sum - c0 * c1 / sum) : 0.0f;
		}
	}
}

// Which panel instrument kinds set which equipment flag.
struct panel_flag {
	int32_t veh_struct::*flag;
	int lo, hi;  // kinds lo to hi
};
static const panel_flag panel_flags[] = {
    {&veh_struct::has_radalt, 334, 336},       {&veh_struct::has_hsi, 110, 121},
    {&veh_struct::has_hsi, 167, 169},          {&veh_struct::has_hsi, 557, 558},
    {&veh_struct::has_hsi, 583, 583},          {&veh_struct::has_radar, 185, 187},
    {&veh_struct::has_radar, 371, 373},        {&veh_struct::has_radar, 191, 191},
    {&veh_struct::has_radar, 333, 333},        {&veh_struct::has_SC_fd, 37, 37},
    {&veh_struct::has_DC_fd, 403, 403},        {&veh_struct::has_stallwarn, 339, 339},
    {&veh_struct::has_clutchswitch, 446, 446}, {&veh_struct::has_prerotate, 15, 15},
    {&veh_struct::has_idlespeed, 411, 411},    {&veh_struct::has_FADECswitch, 9, 9},
    {&veh_struct::has_asi_set, 282, 282},      {&veh_struct::has_asi_set, 290, 290},
    {&veh_struct::has_asi_set, 494, 494},      {&veh_struct::has_hdg_set, 283, 283},
    {&veh_struct::has_hdg_set, 291, 291},      {&veh_struct::has_hdg_set, 495, 495},
    {&veh_struct::has_hdg_set, 110, 121},      {&veh_struct::has_alt_set, 284, 284},
    {&veh_struct::has_alt_set, 292, 292},      {&veh_struct::has_alt_set, 496, 496},
    {&veh_struct::has_vvi_set, 293, 293},      {&veh_struct::has_mixture, 51, 52},
    {&veh_struct::beaconEQ, 213, 214},         {&veh_struct::has_knots_mach, 476, 476},
    {&veh_struct::has_press_controls, 416, 421}, {&veh_struct::has_igniter, 447, 447},
};

// The simulator's lever centres: mean panel x of each lever's handles.
struct lever_sum {
	float sum[5];
	int count[5];
};

static void scan_simulator_slot(veh_struct& v, int i, lever_sum& levers)
{
	int k = v.ins_type[i];
	static const int lever_of_kind[9] = {0, 0, 1, 1, 2, 2, 3, 3, 4};  // kinds 47 to 55
	if (k >= 47 && k <= 55) {
		levers.sum[lever_of_kind[k - 47]] += v.ins_x[i];
		levers.count[lever_of_kind[k - 47]]++;
	}
	if (v.ins_type[i] == 6) stg.auto_fea_EQ = 1;
	if (v.ins_type[i] == 29) stg.battery_EQ = 1;
	if (v.ins_type[i] == 30) stg.avionics_EQ = 1;
	if (v.ins_type[i] == 31) stg.generator_EQ = 1;
	if (v.ins_type[i] == 32) stg.inverter_EQ = 1;
	if (v.ins_type[i] == 33) stg.fuelpump_EQ = 1;
	if (v.ins_type[i] == 188) {
		// The orbiter's primary display brings three EFIS elements into the last panel slots.
		float x = v.ins_x[i], y = v.ins_y[i];
		const int kind[3] = {166, 169, 180};
		const float dx[3] = {0.0f, 0.0f, -60.0f}, dy[3] = {70.0f, -70.0f, -10.0f};
		for (int c = 0; c < 3; c++) {
			int s = 299 - c;
			v.ins_type[s] = kind[c];
			v.ins_size[s] = 1.0f;
			v.ins_x[s] = x + dx[c];
			v.ins_y[s] = y + dy[c];
		}
	}
}

static void set_panel_equipment(int p)
{
	if (p != 0) return;
	veh_struct& v = veh[p];
	int sim = app_kind == APP_VOLARIN;
	v.has_radar = v.has_SC_fd = v.has_DC_fd = v.has_stallwarn = v.has_clutchswitch = 0;
	v.has_prerotate = v.has_idlespeed = v.has_FADECswitch = v.has_asi_set = v.has_vvi_set = 0;
	v.has_hdg_set = v.has_alt_set = v.has_mixture = v.has_knots_mach = v.has_press_controls = 0;
	v.has_radalt = v.has_hsi = v.has_igniter = 0;
	lever_sum levers = {};
	if (sim) {
		stg.auto_fea_EQ = stg.battery_EQ = stg.avionics_EQ = 0;
		stg.generator_EQ = stg.inverter_EQ = stg.fuelpump_EQ = 0;
	}
	for (int i = 0; i < 300; i++) {
		if (sim) scan_simulator_slot(v, i, levers);
		for (const panel_flag& f : panel_flags)
			if (v.ins_type[i] >= f.lo && v.ins_type[i] <= f.hi) v.*f.flag = 1;
	}
	if (!sim) return;
	float* centre[5] = {&stg.thro_x_ctr, &stg.prop_x_ctr, &stg.mixt_x_ctr, &stg.heat_x_ctr,
	                    &stg.cowl_x_ctr};
	for (int l = 0; l < 5; l++)
		*centre[l] = levers.count[l] > 0 ? levers.sum[l] / (float)levers.count[l] : 0.0f;
}

static void set_sound_speeds(veh_struct& v)
{
	if (v.snd_kias < 1.0) v.snd_kias = v.Vne_kts;
	if (v.snd_n1 < 1.0) v.snd_n1 = 100.0f;
	if (v.snd_rpm_prp < 1.0) {
		for (int i = 0; i < thrustpoints(v); i++) {
			int t = v.prop_type[i];
			if (t == 0 || t == 1 || t == 2 || t == 4 || t == 5) v.snd_rpm_prp = 2500.0f;
			if (t == 3 || t == 7) v.snd_rpm_prp = 400.0f;
			if (t == 6) v.snd_rpm_prp = 100.0f;
		}
	}
	if (v.snd_rpm_eng < 1.0) {
		for (int i = 0; i < engines(v); i++) {
			int t = v.engn_type[i];
			if (t == 0 || t == 1 || t == 3) v.snd_rpm_eng = 2500.0f;
			if (t == 2 || t == 8) v.snd_rpm_eng = 1900.0f;
		}
	}
}

static void set_trim(veh_struct& v)
{
	float* lim[6] = {&v.min_trim_elev, &v.max_trim_elev, &v.min_trim_ailn,
	                 &v.max_trim_ailn, &v.min_trim_rudd, &v.max_trim_rudd};
	int all_unset = 1;
	for (float* l : lim)
		if (!(*l < 0.005)) all_unset = 0;
	if (all_unset) {
		v.min_trim_elev = v.max_trim_elev = 0.5f;
		v.min_trim_ailn = v.max_trim_ailn = v.min_trim_rudd = v.max_trim_rudd = 0.25f;
	}
	for (float* l : lim) *l = fltmax2(*l, 0.001f);
	if (v.elev_trim_speedrat == 0) v.elev_trim_speedrat = 1.0f;
	if (v.ailn_trim_speedrat == 0) v.ailn_trim_speedrat = 1.0f;
	if (v.rudd_trim_speedrat == 0) v.rudd_trim_speedrat = 1.0f;
}

void ACF_default_autopilot_tuning(veh_struct& v)
{
	v.ott_asi_ratio = 0.04f;
	v.ott_asi_sec_into_future = 20.0f;
	v.ott_asi_kts_off_for_full_def = 10.0f;
	v.ott_phi_ratio = 1.0f;
	v.ott_phi_sec_into_future = 1.0f;
	v.ott_phi_deg_off_for_full_def = 60.0f;
	v.ott_phi_sec_to_tune = 20.0f;
	v.ott_def_sec_into_future = 60.0f;
	v.ott_def_dot_off_for_full_def = 4.0f;
	v.ott_def_sec_to_tune = 20.0f;
	v.ott_the_ratio = v.has_collective ? 0.25f : 1.0f;
	v.ott_the_sec_into_future = 5.0f;
	v.ott_the_deg_off_for_full_def = 30.0f;
	v.ott_the_sec_to_tune = 10.0f;
	v.ott_the_deg_per_kt = 0.5f;
	v.ott_vvi_sec_into_future = 5.0f;
}

static void default_if_zero(float* f, float value)
{
	if (*f == 0) *f = value;
}

static void set_engine_defaults(veh_struct& v)
{
	default_if_zero(&v.fuel_intro_time_prop, 5.0f);
	default_if_zero(&v.fuel_intro_time_jet, 10.0f);
	default_if_zero(&v.throt_time_prop, 1.0f);
	default_if_zero(&v.throt_time_jet, 1.0f);
	default_if_zero(&v.inertia_rat_prop, 1.0f);
	default_if_zero(&v.spool_time_jet, 1.0f);
	default_if_zero(&v.exhaust_rat, 1.0f);
}

// Fuselage stations behind the last designed one become a chain of copies 0.001 ft apart, so
// the outline never runs forward again.
static void set_fuselage_tail(veh_struct& v)
{
	for (int i = 12; i < 20; i++)
		for (int j = 0; j < 18; j++) {
			float z = v.body_Z[44][i][j], prev = v.body_Z[44][i - 1][j];
			if (!(z <= prev)) continue;  // also leaves a NaN alone
			v.body_X[44][i][j] = v.body_X[44][i - 1][j];
			v.body_Y[44][i][j] = v.body_Y[44][i - 1][j];
			v.body_Z[44][i][j] = (float)((double)prev + 0.001);
		}
}

static void set_limits_and_times(veh_struct& v)
{
	if (v.HUD_ctr_y_OLD != 0 && v.HUD_ctr_y[0] == 0) {
		v.HUD_ctr_y[0] = v.HUD_ctr_y_OLD;
		v.HUD_ctr_y_OLD = 0;
		for (int k = 1; k <= 7; k++) v.HUD_ctr_y[k] = 555.0f;
	}
	if (v.ail1_vmax < 0.01) v.ail1_vmax = 9999.0f;
	if (v.ail2_vmax < 0.01) v.ail2_vmax = 9999.0f;
	if (v.spo1_vmax < 0.01) v.spo1_vmax = 9999.0f;
	if (v.spo2_vmax < 0.01) v.spo2_vmax = 9999.0f;
	if (v.vect_min_nace == 0 && v.vect_max_nace == 0) {
		v.vect_min_nace = v.vect_min_disc;
		v.vect_max_nace = v.vect_max_disc;
	}
	v.HUD_ctr_y[8] = v.HUD_ctr_y[0];
	default_if_zero(&v.max_ITT, 680.0f);
	default_if_zero(&v.max_EGT, 1450.0f);
	default_if_zero(&v.max_CHT, 350.0f);
	default_if_zero(&v.max_OILT, 245.0f);
	default_if_zero(&v.max_OILP, 20.0f);
	if (v.flap_deftime < 0.1) v.flap_deftime = 1.0f;
	for (int i = 67; i <= 72; i++)
		if (v.gear_cyctim[i] < 0.1) v.gear_cyctim[i] = 1.0f;
}

static void set_stab_and_reversal(veh_struct& v)
{
	v.is_flying_stab = 0;
	for (int j = 0; j < elements(v, 16); j++)
		if (v.inc_trim[16][j]) v.is_flying_stab = 1;
	// A surface whose root reference lies ahead of the centre of gravity (a canard) works
	// reversed in pitch.
	for (int i = 8; i <= 27; i++)
		v.rev_con[i] = (double)v.cgZ > (double)v.Zarm[i] + (double)v.Croot[i] *
		                                                   (0.25 + 0.25 * (double)v.delta_fac[i]);
}

void ACF_autoset(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	veh_struct& v = veh[p];
	set_prop_kinds(p);
	set_gear_and_rotors(p);
	set_governor(v);
	ACF_cut_texts(v);
	set_stability_speeds(v);
	set_sides(p);
	set_wing_equipment(p);
	set_elements(p);
	set_panel_equipment(p);
	set_sound_speeds(v);
	set_trim(v);
	if (v.custom_autopilot == 0) ACF_default_autopilot_tuning(v);
	set_engine_defaults(v);
	set_fuselage_tail(v);
	set_limits_and_times(v);
	set_stab_and_reversal(v);
}
