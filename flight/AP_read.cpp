// Instrument readings for the control step: read from the flight state until the instrument
// step fills the indicated values (then these return the flt[0] instrument fields).
#include "flight/AP_read.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

float AP_kias() { return flt[0].AV_sig_kts * flt[0].cos_alph; }

float AP_alt_ft()
{
	float h = (float)flt[0].dob_ele * con.mtrstoft;
	if (nav.baro_setting_HG > 0.0f) h += 1000.0f * (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg);
	return h;
}

float AP_vvi_fpm() { return flt[0].Vh_fpm; }

float AP_the_ind(int) { return fltlim(flt[0].the, -55.0f, 55.0f); }

float AP_phi_ind(int) { return flt[0].phi; }

float AP_psi_ind_mag(int) { return fltwrap(flt[0].psi + env.mag_var, 0.0f, 360.0f); }
