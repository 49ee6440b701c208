// Indicated values of the flight instruments of the user's aircraft: what the panel draws.
#include "flight/INSTRUMENTS.h"

#include <cmath>

#include "flight/FAILED.h"
#include "flight/GYROS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_rand.h"

namespace {

// Last readings taken while the pitot or static port was open; a blocked port freezes them.
float pitot_ref_spd;         // knots
float pitot_ref_alt_pitot;   // feet
float pitot_ref_alt_static;  // feet
float pitot_ref_vvi;         // ft/min

// First-order lag of r toward target over the factor k (k = 2 dt: half a second).
float lag(float r, float target, float k) { return k * target + (1.0f - k) * r; }

// Turn needles: roll and yaw rate with power on, centred without it.
void turn_indicator(float E, float dt)
{
	flt_struct& f = flt[0];
	float tr = 0.0f, th = 0.0f;
	if (E > 0.1f) {
		tr = 0.1f * f.P + 0.6333f * f.R;
		th = 0.6333f * f.R;
	}
	if (failed(4)) return;
	float k = 2.0f * dt;
	f.TR_roll_ind_deg = lag(f.TR_roll_ind_deg, fltlim(8.696f * tr, -60.0f, 60.0f), k);
	f.TR_hdng_ind_deg = lag(f.TR_hdng_ind_deg, fltlim(8.696f * th, -60.0f, 60.0f), k);
}

// Ports: references follow while open; a blocked static port freezes the altimeter and the
// vertical speed, and either blocked port turns the airspeed indicator into an altimeter.
// Returns 1 when it set the indicated altitude.
int blocked_ports()
{
	flt_struct& f = flt[0];
	bool pitot = failed(52), stat = failed(53);
	if (!pitot) {
		pitot_ref_spd = f.v_ind_kts;
		pitot_ref_alt_pitot = f.h_ind_ft;
	}
	if (!stat) {
		pitot_ref_alt_static = f.h_ind_ft;
		pitot_ref_vvi = f.vvi_ind_fpm;
	}
	float h_live = f.h_ind_ft;
	if (stat) {
		f.vvi_ind_fpm = pitot_ref_vvi;
		f.h_ind_ft = pitot_ref_alt_static;
	}
	if (pitot) f.v_ind_kts = pitot_ref_spd + 0.05f * (f.h_ind_ft - pitot_ref_alt_pitot);
	if (stat) f.v_ind_kts = pitot_ref_spd - 0.05f * (h_live - pitot_ref_alt_static);
	return stat ? 1 : 0;
}

// Magnetic compass: acceleration error on east-west headings, turning error by latitude,
// and a card that follows its target with a one-second lag.
void compass(float dt)
{
	flt_struct& f = flt[0];
	float psi = f.psi;
	float W = psi <= 180.0f ? 90.0f - fabsf(psi - 90.0f) : 90.0f - fabsf(psi - 270.0f);
	float c = fltlim(f.V_msc, 0.0f, 1.0f);
	float A = -0.2f * f.ax * W * c;
	float d2r = con.degtorad;
	float pm = f.psi_mag_act * d2r, ph = f.phi * d2r;
	float T = tanf((45.0f - 0.5f * (float)f.dob_lat) * d2r);
	float h = atan2f(sinf(pm) * cosf(ph) - T * sinf(ph), cosf(pm)) * con.radtodeg;
	float target = fltwrap(h + A, -180.0f, 180.0f);
	float diff = fltwrap(target - fltwrap(f.com_ind_mag, -180.0f, 180.0f), -180.0f, 180.0f);
	f.com_ind_mag = fltwrap(f.com_ind_mag + diff * dt, 0.0f, 360.0f);
}

}  // namespace

void update_instruments(float dt)
{
	flt_struct& f = flt[0];
	if (!(f.pitot_ice >= 0.1f) && !failed(1)) f.v_ind_kts = f.AV_sig_kts * f.cos_alph;
	int h_set = 0;
	if (!failed(3)) {
		f.h_ind_ft = (float)f.dob_ele * con.mtrstoft;
		h_set = 1;
	}
	float E = tot_volt_avail();
	turn_indicator(E, dt);

	float slip = fltlim(atan2f(f.g_side, f.g_nrml) * con.radtodeg, -8.0f, 8.0f);
	f.slip_ind_deg = lag(f.slip_ind_deg, slip, 0.5f * dt);
	if (!failed(6)) f.vvi_ind_fpm = lag(f.vvi_ind_fpm, f.Vh_fpm, 2.0f * dt);

	if (blocked_ports()) h_set = 1;
	// 1000 ft per inch of mercury above standard; a failed altimeter keeps its reading.
	if (h_set) f.h_ind_ft += 1000.0f * (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg);

	compass(dt);
	f.gyro_force[0] = f.vacuum;
	f.gyro_force[1] = GYRO_electric_drive();
	float u = 2.0f * (float)SYS_rand() / 32767.0f - 1.0f;
	f.dg_drift[0] = fltwrap(f.dg_drift[0] + (u - 0.05f * f.R) * dt, -180.0f, 180.0f);

	manage_gyro(0);
	manage_gyro(1);
}
