// Helpers of the force build-up: body coefficients, ground-effect height, the air at a point,
// line geometry and line forces.
#include "flight/FLTUTIL.h"

#include <cmath>
#include <iomanip>

#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

// ---------------------------------------------------------------- bluff bodies

void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc,
                     float alph_rad, float* sublift, float beta_rad, float* subside,
                     float angl_rad, float* subdrag)
{
	float mach = con.lcl_a > 0.0f ? v_msc / con.lcl_a : 0.0f;
	if (!std::isfinite(mach)) mach = 0.0f;
	float m = fltlim(mach, 0.0f, 0.8f);
	float machfac = (float)(1.0 / sqrt(1.0 - (double)m * m));
	if (mach > 0.8f) machfac += 2.5f * (mach - 0.8f) * (mach - 0.8f);

	float cd_cylinder = 0.27f * machfac;
	float cl_vert = cd_cylinder * sinf(alph_rad);
	float cl_side = cd_cylinder * sinf(beta_rad);
	float sin_ang = fabsf(sinf(angl_rad));
	float cd = cd_0 + cd_cylinder * sin_ang;

	// Frontal area head-on, the mean of side and top area square to the flow.
	float s_cross = (s_sid + s_top) * 0.5f;
	float s_frn_use = s_frn + (s_cross - s_frn) * sin_ang;
	s_frn_use = fltlim(s_frn_use, fltmin2(s_frn, s_cross), fltmax2(s_frn, s_cross));

	float q = 0.5f * con.lcl_r_met * v_msc * v_msc;
	*sublift = cl_vert * s_top * q;
	*subside = cl_side * s_sid * q;
	*subdrag = cd * s_frn_use * q;
}

// ---------------------------------------------------------------- ground effect

float ret_ge_hgt_mtrs(int en)
{
	if (en < 0 || en > 72) return 0.0f;
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	int is_prop = en <= 7;
	int ge = 0;
	if (en >= 8 && en <= 43) ge = fabsf(v.dihednow[en]) < 45.0f;
	if (is_prop) ge = f.vert_disc_cant_cyclic[en] > 45.0f && fabsf(f.side_disc_cant_cyclic[en]) < 45.0f;
	if (!ge) return 0.0f;

	float xc = v.Xarm[en], yc = v.Yarm[en], zc = v.Zarm[en];
	if (!is_prop) {
		float h = 0.5f * (float)v.els[en];
		xc = v.Xarm[en] + h * v.element_len[en] * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en];
		yc = v.Yarm[en] + h * v.element_len[en] * f.cos_act_sweep[en] * f.sin_act_dihed[en];
		zc = v.Zarm[en] + h * v.element_len[en] * f.sin_act_sweep[en];
	}
	// Roll, then pitch; heading does not change a height.
	float y1 = yc * f.cos_phi - xc * f.sin_phi;
	float yw = y1 * f.cos_the - zc * f.sin_the;
	float height_meters = (float)((double)yw + f.dob_y - (double)f.terrain_y_cg);

	if (mnw.cyc_out) {
		cyc << "\n" << stl.text[820 + en] << " height above ground in meters=" << std::setw(7)
		    << std::setprecision(2) << height_meters << ".\n";
		cyc.flush();
	}
	return height_meters;
}

// ---------------------------------------------------------------- air at a point

namespace {

// The turbulence field, thermals and ridge lift as of the last advance; kept through one
// flight, zero again at each flight start.
float wind_os_x, wind_os_y, wind_os_z;
float term_os_x, term_os_y, term_os_z;
float crnt_os_x, crnt_os_y, crnt_os_z;
float totl_os_x, totl_os_y, totl_os_z, totl_os_t;
float trb_rat, therm_vy, slope_vy;
const float wave_len = 60.0f;

// A drift brought back into -1000..1000 m by whole spans of 2000.
float drift(float os, float v, float P)
{
	os += v * P;
	if (!std::isfinite(os)) return 0.0f;
	os = fltwrap(os, -1000.0f, 1000.0f);
	return os;
}

float new_target() { return (float)SYS_rand() * 50.0f / 32767.0f - 25.0f; }

void advance_turbulence()
{
	float P = mnw.prd_FM;
	const flt_struct& f = flt[0];
	wind_os_x = drift(wind_os_x, atm.wind_X_msc, P);
	wind_os_y = drift(wind_os_y, atm.wind_Y_msc, P);
	wind_os_z = drift(wind_os_z, atm.wind_Z_msc, P);
	if (mnw.puff1) {
		term_os_x = new_target();
		term_os_y = new_target();
		term_os_z = new_target();
	}
	crnt_os_x = (1.0f - P) * crnt_os_x + P * term_os_x;
	crnt_os_y = (1.0f - P) * crnt_os_y + P * term_os_y;
	crnt_os_z = (1.0f - P) * crnt_os_z + P * term_os_z;
	totl_os_x = crnt_os_x + wind_os_x;
	totl_os_y = crnt_os_y + wind_os_y;
	totl_os_z = crnt_os_z + wind_os_z;
	totl_os_t += P;

	// Halved near the ground, down to a tenth over the 1000 m below the top of the weather.
	float a = fltmax2(atm.set_wind_alt_mtrs[2], 6000.0f) + 2000.0f;
	float g = fltlim(f.y_agl_mtr / 20.0f, 0.5f, 1.0f);
	float h = fltlim((float)(((double)a - f.dob_ele) / 1000.0), 0.1f, 1.0f);
	trb_rat = (0.5f * atm.level_rat_amb + 0.05f * atm.now_turb_inc) * g * h;

	// A thermal in the cells the random table picks, fading near the ground and at its top.
	int i = f.i, j = f.j;
	float S = 0.0f;
	int k1 = (int)(((long long)i * j) % 10000), k2 = (int)(((long long)i + j) % 10000);
	if (k1 < 0) k1 += 10000;
	if (k2 < 0) k2 += 10000;
	if (randrat[k1] < atm.therm_prt) S = randrat[k2] + 0.5f;
	float T = atm.therm_alt_ft * con.fttomtrs;
	float top_fade = fltlim(1.0f - (f.y_agl_mtr - (T - 500.0f)) / 1000.0f, 0.0f, 1.0f);
	float ground_fade = fltlim(0.01f * f.y_agl_mtr, 0.0f, 1.0f);
	therm_vy = S * atm.therm_vvi_fpm * con.fpmtomsc * top_fade * ground_fade;

	// Wind against a rising slope lifts, fading out at 1000 m above the ground.
	float fade = fltlim(1.0f - 0.001f * f.y_agl_mtr, 0.0f, 1.0f);
	slope_vy = (-atm.wind_X_msc * env.terrain_nrm[0] - atm.wind_Z_msc * env.terrain_nrm[2]) * fade;
}

inline float W(float c, float d) { return con.pim2 * c * d / wave_len + totl_os_t; }

}  // namespace

void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz,
                       int init_cycle)
{
	if (init_cycle) advance_turbulence();
	float t10 = 10.0f * trb_rat;
	*rx = atm.wind_X_msc;
	*ry = atm.wind_Y_msc + slope_vy + therm_vy;
	*rz = atm.wind_Z_msc;
	// Still air adds nothing: the nine waves are skipped (every element and blade sample asks).
	if (t10 == 0.0f) return;
	float dx = x_wrl - totl_os_x, dy = y_wrl - totl_os_y, dz = z_wrl - totl_os_z;
	*rx += t10 * (sinf(W(1.4f, dx)) - cosf(W(0.9f, dy)) + sinf(W(0.8f, dz)));
	*ry += t10 * (sinf(W(1.3f, dy)) + cosf(W(0.8f, dx)) - cosf(W(1.2f, dz)));
	*rz += t10 * (cosf(W(0.6f, dy)) + sinf(W(0.7f, dx)) - sinf(W(0.7f, dz)));
}

bool wind_is_uniform() { return 10.0f * trb_rat == 0.0f; }

void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf,
                       float* wind_y_acf, float* wind_z_acf, int init_cycle)
{
	const flt_struct& f = flt[0];
	float x1 = x_acf * f.cos_phi + y_acf * f.sin_phi;
	float y1 = y_acf * f.cos_phi - x_acf * f.sin_phi;
	float y2 = y1 * f.cos_the - z_acf * f.sin_the;
	float z2 = y1 * f.sin_the + z_acf * f.cos_the;
	float x3 = x1 * f.cos_psi - z2 * f.sin_psi;
	float z3 = x1 * f.sin_psi + z2 * f.cos_psi;

	float wx, wy, wz;
	ret_wind_spds_wrl((float)(x3 + f.dob_x), (float)(y2 + f.dob_y), (float)(z3 + f.dob_z), &wx,
	                  &wy, &wz, init_cycle);
	float rx = wx - f.vx, ry = wy - f.vy, rz = wz - f.vz;

	float a = rx * f.cos_psi + rz * f.sin_psi;
	float b = rz * f.cos_psi - rx * f.sin_psi;
	float c = ry * f.cos_the + b * f.sin_the;
	float d = b * f.cos_the - ry * f.sin_the;
	*wind_x_acf = a * f.cos_phi - c * f.sin_phi;
	*wind_y_acf = a * f.sin_phi + c * f.cos_phi;
	*wind_z_acf = d;
}

// ---------------------------------------------------------------- lines

void line_getlenang(float x1, float x2, float y1, float y2, float z1, float z2, float* dx,
                    float* dy, float* dz, float* len, float* ang)
{
	*dx = x2 - x1;
	*dy = y2 - y1;
	*dz = z2 - z1;
	*len = sqrtf(*dx * *dx + *dy * *dy + *dz * *dz);
	float h = sqrtf(*dx * *dx + *dz * *dz);
	// Two coinciding points have no angle; 0 rather than a quotient of zeros.
	if (h == 0.0f && *dy == 0.0f) {
		*ang = 0.0f;
		return;
	}
	*ang = atanf(-*dy / h) * con.radtodeg;
}

void line_getforces(float ten, float len, float x, float y, float z, float dx, float dy, float dz,
                    float* fxt, float* fyt, float* fzt)
{
	const flt_struct& f = flt[0];
	float L = len <= 1.0f ? 1.0f : len;
	float fx = ten * dx / L, fy = ten * dy / L, fz = ten * dz / L;
	float a = fx * f.cos_psi + fz * f.sin_psi;
	float b = fz * f.cos_psi - fx * f.sin_psi;
	float c = b * f.sin_the + fy * f.cos_the;
	*fzt = b * f.cos_the - fy * f.sin_the;
	*fxt = a * f.cos_phi - c * f.sin_phi;
	*fyt = a * f.sin_phi + c * f.cos_phi;
	addFaprop(0, *fzt, x, y);
	addFsprop(0, *fxt, y, z);
	addFnprop(0, *fyt, x, z);
}

void FLTUTIL_reset_air()
{
	wind_os_x = wind_os_y = wind_os_z = 0.0f;
	term_os_x = term_os_y = term_os_z = 0.0f;
	crnt_os_x = crnt_os_y = crnt_os_z = 0.0f;
	totl_os_x = totl_os_y = totl_os_z = totl_os_t = 0.0f;
	trb_rat = therm_vy = slope_vy = 0.0f;
}

void ret_wind_drift(float* dx, float* dy, float* dz)
{
	*dx = wind_os_x;
	*dy = wind_os_y;
	*dz = wind_os_z;
}
