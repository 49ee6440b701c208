// Small flight instruments: the magnetic compass card, the G-meters, the total-energy
// variometer with its climb and sink tones, the stall lamp and the angle-of-attack gauges.
#include "panel/p_compass.h"

#include <cmath>

#include "devices/HL_SOUND.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "flight/ELEC_bus.h"

namespace {

// Variometer memory, one set for every variometer slot: the reading is the energy rate
// between consecutive calls, so a second slot in the same frame keeps the same reading.
double e_o = 0.0;
float t_o = 0.0f, del = 0.0f;
int o_warn_up = 0, o_warn_dn = 0;

bool powered() { return tot_volt_avail() > 0.1f; }

// The variometer needle's angle for a rate in ft/min, on the aircraft's custom dial when set.
float vario_angle(float vario)
{
	float lo_val = -800.0f, hi_val = 800.0f, lo_ang = -218.0f, hi_ang = 38.0f;
	if (veh[0].cus_rnd_use[23]) {
		lo_val = veh[0].cus_rnd_lo_val[23];
		hi_val = veh[0].cus_rnd_hi_val[23];
		lo_ang = veh[0].cus_rnd_lo_ang[23];
		hi_ang = veh[0].cus_rnd_hi_ang[23];
	}
	float mean = (lo_ang + hi_ang) * 0.5f;
	if (!(lo_val != hi_val) || !std::isfinite(lo_val) || !std::isfinite(hi_val) ||
	    !std::isfinite(lo_ang) || !std::isfinite(hi_ang))
		return std::isfinite(mean) ? mean : -90.0f;  // a shared dial with no span: mid-scale
	float a = lo_ang + (vario - lo_val) * (hi_ang - lo_ang) / (hi_val - lo_val);
	float lo = fltmin2(lo_ang, hi_ang), hi = fltmax2(lo_ang, hi_ang);
	return std::isfinite(a) ? fltlim(a, lo, hi) : mean;
}

// The climb (slot 38) and sink (slot 37) tones: started on crossing +-10 ft/min, retuned by the
// rate every frame, stopped on coming back inside.
void vario_tones(float vario, int kind)
{
	int warn_up = vario > 10.0f && stg.tot_ener_audio;
	int warn_dn = vario < -10.0f && stg.tot_ener_audio;
	if (!warn_up && o_warn_up) SOUND_stop_buffer(38);
	if (!warn_dn && o_warn_dn) SOUND_stop_buffer(37);
	if (warn_up && !o_warn_up) SOUND_play_buffer(38, 1.0f, 0.01f);
	if (warn_dn && !o_warn_dn) SOUND_play_buffer(37, 1.0f, 0.01f);
	if (warn_up) {
		float f = fltlim((vario + 10.0f) / 600.0f, 0.01f, 2.0f);
		SOUND_set_frq_vol(38, f, f);
	}
	if (warn_dn) {
		// Kind 337's sink tone rises with the sink rate, kind 397's falls.
		float f = kind == 397 ? (vario + 600.0f) / 600.0f : (10.0f - vario) / 600.0f;
		f = fltlim(f, 0.01f, 2.0f);
		SOUND_set_frq_vol(37, f, f);
	}
	o_warn_up = warn_up;
	o_warn_dn = warn_dn;
}

}  // namespace

void update_compass()
{
	float x = ins_type == 108 ? 9.0f : 0.0f, y = ins_type == 108 ? 3.0f : 0.0f;
	plot_solid_tape_horz(x, y, flt[0].com_ind_mag, 0, 1, powered() ? 1 : 0);
}

void update_Gmeter()
{
	float g = std::isfinite(flt[0].g_nrml) ? flt[0].g_nrml : 0.0f;
	if (ins_type == 329) plot_ins_overlay(0, 0, 17.0f * g - 90.0f, 0, 1, 0, 1, 2);
	else plot_solid_tape_vert(0, 0, g, 0, 1);
}

void update_totenergy()
{
	double e = con.g * flt[0].dob_y + 0.5 * (double)flt[0].V_msc * flt[0].V_msc;
	float dt = mnw.totl_time - t_o;
	if (std::fabs(dt) > 0.001f && std::isfinite(e)) {
		float d = (float)((e - e_o) / dt);
		if (std::isfinite(d)) del = d;
	}
	if (std::isfinite(e)) e_o = e;
	t_o = mnw.totl_time;
	float vario = con.g != 0.0f ? del / con.g * con.msctofpm : 0.0f;
	if (!std::isfinite(vario)) vario = 0.0f;
	plot_ins_overlay(0, 0, vario_angle(vario), 0, 1, 0, 1, 2);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	vario_tones(vario, ins_type);
}

void update_stall()
{
	if (powered() && flt[0].stall_warning) plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
}

void update_AOA()
{
	float v = flt[0].V_msc;
	float alpha_use = flt[0].alpha * fltmin2(v * v, 1.0f);  // fades out below 1 m/s
	if (!std::isfinite(alpha_use)) alpha_use = 0.0f;
	if (ins_type == 89) {
		plot_solid_tape_vert(0, 0, alpha_use, 0, 1);
	} else if (ins_type == 378) {
		float a = fltlim(alpha_use, -30.0f, 30.0f);
		plot_ins_overlay(0, 0, 90.0f - 6.0f * a, 0, 1, 0, 1, 2);
	} else if (ins_type == 437) {
		float vso = veh[0].Vso_kts, ias = flt[0].v_ind_kts;
		bool shown = (ias >= 0.1f * vso && ias <= 2.0f * vso) ||
		             (veh[0].gear_retract && flt[0].gear_handle) || flt[0].flap_rqst > 0.0f;
		if (!shown) return;
		float opt = 0.6f * veh[0].stall_warn_aoa;
		// The bands overlap: near on-speed, the on-speed cell and an outer cell light together.
		if (alpha_use > opt + 1.0f) plot_ins_overlay(0, 19, 0, 2, 3, 1, 0, 2);
		if (alpha_use >= opt - 2.0f && alpha_use <= opt + 2.0f) plot_ins_overlay(0, 0, 0, 1, 3, 1, 0, 2);
		if (alpha_use < opt - 1.0f) plot_ins_overlay(0, -19, 0, 0, 3, 1, 0, 2);
	}
}

void COMPASS_reset_vario()
{
	e_o = 0.0;
	t_o = del = 0.0f;
	o_warn_up = o_warn_dn = 0;
}
