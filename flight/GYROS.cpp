// Gyro instruments: spin-up and spin-down, the tumbled attitude a slow gyro drifts to, and the
// readings following the true attitude over the curved planet.
#include "flight/GYROS.h"

#include <cmath>

#include "flight/FAILED.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_rand.h"
#include "framework/hl_world_fun.h"

namespace {

// Attitude a tumbled indicator of each set settles to, drawn at each flight's first frame.
float the_fail_err[2];
float phi_fail_err[2];

// Uniform over -span..span, pushed out of -15..15 (to -15 when negative, else to +15).
float draw_offset(float span)
{
	float v = (float)SYS_rand() * (2.0f * span) / 32767.0f - span;
	if (v >= -15.0f && v <= 15.0f) v = v < 0.0f ? -15.0f : 15.0f;
	return v;
}

// Pitch offsets redraw once when negative, so a tumbled horizon mostly shows a climb.
void draw_tumble_offsets()
{
	for (int s = 0; s < 2; s++) {
		the_fail_err[s] = draw_offset(45.0f);
		if (the_fail_err[s] < 0.0f) the_fail_err[s] = draw_offset(45.0f);
	}
	for (int s = 0; s < 2; s++) phi_fail_err[s] = draw_offset(30.0f);
}

// Spins up with a 5 s time constant, down with 60 s, less the rotor's own friction.
void spin_step(int s, float dt)
{
	flt_struct& f = flt[0];
	float drive = f.gyro_force[s], spin = f.gyro_spin[s];
	float T = drive > spin ? 5.0f : 60.0f;
	spin = (1.0f - dt / T) * (spin - 0.0025f * dt) + drive * dt / T;
	f.gyro_spin[s] = fltlim(spin, 0.0f, 1.0f);
}

// Heading (magnetic), pitch and roll against the local horizon and north at the aircraft,
// not the flat region's axes.
void true_attitude(float* psi, float* the, float* phi)
{
	const flt_struct& f = flt[0];
	int pl = env.planet == 1 ? 1 : 0;
	double lat_c = (double)env.lat_sou + lat_secs_os[pl];
	double lon_c = (double)env.lon_wes + lon_secs_os[pl];
	float qs[4];
	axis_shift_to_quat((float)(lat_c - f.dob_lat), (float)(lon_c - f.dob_lon), qs);
	qs[1] = -qs[1];
	qs[2] = -qs[2];
	qs[3] = -qs[3];
	float q[4];
	mul_quat(qs, f.q, q);
	quat_to_euler(q, psi, the, phi);
	*psi += env.mag_var;
}

bool inverter_usable()
{
	return (stg.inverter[0] && !failed(50)) || (stg.inverter[1] && !failed(51));
}

}  // namespace

float GYRO_electric_drive()
{
	float E = tot_volt_avail();
	return E > 0.1f && inverter_usable() ? E : 0.0f;
}

void manage_gyro(int gyro_sys)
{
	if (gyro_sys != 0 && gyro_sys != 1) return;
	flt_struct& f = flt[0];
	float dt = mnw.prd_FM;
	if (mnw.first_miss_cycle) draw_tumble_offsets();
	spin_step(gyro_sys, dt);

	float psi_loc, the_loc, phi_loc;
	true_attitude(&psi_loc, &the_loc, &phi_loc);

	// Half spin or more follows fully; below it the readings lag and slide towards the tumble.
	float k = fltlim(2.0f * f.gyro_spin[gyro_sys], 0.0f, 1.0f);
	float spin_pwr = sqrtf(k);
	float delthe = fltwrap((1.0f - spin_pwr) * the_fail_err[gyro_sys] + the_loc - f.the_ind[gyro_sys],
	                       -180.0f, 180.0f) * k;
	float delphi = fltwrap((1.0f - spin_pwr) * phi_fail_err[gyro_sys] + phi_loc - f.phi_ind[gyro_sys],
	                       -180.0f, 180.0f) * k;
	float delpsi = fltwrap(psi_loc + f.dg_drift[gyro_sys] - f.psi_ind_mag[gyro_sys], -180.0f, 180.0f) * k;

	bool ai_powered = gyro_sys == 0 || GYRO_electric_drive() > 0.0f;
	if (!failed(2) && ai_powered) {
		f.the_ind[gyro_sys] = fltwrap(f.the_ind[gyro_sys] + delthe, -180.0f, 180.0f);
		f.phi_ind[gyro_sys] = fltwrap(f.phi_ind[gyro_sys] + delphi, -180.0f, 180.0f);
	}
	if (!failed(5)) f.psi_ind_mag[gyro_sys] = fltwrap(f.psi_ind_mag[gyro_sys] + delpsi, 0.0f, 360.0f);
	f.the_ind[gyro_sys] = fltlim(f.the_ind[gyro_sys], -55.0f, 55.0f);
}
