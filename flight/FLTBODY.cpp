// Aerodynamic forces of everything that is not a wing element: bodies and nacelles, extended
// landing gear, fuselage speedbrakes and the drag chute. All go in through addFaero.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

// Zero-sideslip drag coefficient of body n: nacelles of piston engines twice the fuselage's,
// of jets none, of propeller engines whose propeller is smaller than the nacelle none.
float body_cd_zero(int n)
{
	const veh_struct& v = veh[0];
	float cd = v.fuse_cd;
	if (n < 53 || n > 60) return cd;
	int e = n - 53;
	int t = v.engn_type[e];
	if (t == 0 || t == 1) cd = 2.0f * v.fuse_cd;
	if (t == 4 || t == 5) cd = 0.0f;
	if (ACF_type_is_prop(t) && v.semilen_SEG[e] < v.body_r[n]) cd = 0.0f;
	return cd;
}

// Air on body n: the air on the aircraft plus the full slipstream of every propeller whose
// disc lies ahead of the body's centroid and reaches it sideways.
void body_air(int n, float* bx, float* by, float* bz)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	*bx = f.vx_air_on_acf;
	*by = f.vy_air_on_acf;
	*bz = f.vz_air_on_acf;
	for (int k = 0; k < v.num_thrustpoints && k < 8; k++) {
		if (!have_this_part(0, k, 5)) continue;
		int pt = v.prop_type[k];
		if (pt == 3 || pt == 5 || pt == 6 || pt == 7) continue;
		if (!(v.Z_body_aero[n] - v.Zarm[k] > 0.0f)) continue;
		float dx = v.X_body_aero[n] - v.Xarm[k], dy = v.Y_body_aero[n] - v.Yarm[k];
		if (!(sqrtf(dx * dx + dy * dy) < v.semilen_SEG[k])) continue;
		float D = f.POINT_DVinc[k];
		float s = f.side_disc_cant_cyclic[k] * con.degtorad;
		float c = f.vert_disc_cant_cyclic[k] * con.degtorad;
		*bx += -D * sinf(s);
		*by += -D * cosf(s) * sinf(c);
		*bz += D * cosf(s) * cosf(c);
	}
}

// Linearised supersonic panel sum over the body grid: drag, side force and lift (N), and the
// three coefficients into the report data. A grid with no wetted area adds nothing.
void supersonic_body(int n, float V, float alpha, float beta, float* drag, float* side, float* lift,
                     cyc_body_data* rep)
{
	const veh_struct& v = veh[0];
	*drag = *side = *lift = 0.0f;
	rep->cd = rep->cl_side = rep->cl_vert = 0.0f;
	float mach = fltlim(V / con.lcl_a, 1.1f, 3.0f);
	float machfac = 2.0f / sqrtf(mach * mach - 1.0f);
	float cl_vert = 0.0f, cl_side = 0.0f, cd_ = 0.0f, s_wet = 0.0f;
	int ns = GEAR_body_stations(n), nr = GEAR_body_radials(n);
	const float (*X)[18] = v.body_X[n];
	const float (*Y)[18] = v.body_Y[n];
	const float (*Z)[18] = v.body_Z[n];
	for (int i = 0; i < ns - 1; i++)
		for (int j = 0; j < nr - 1; j++) {
			float dX = X[i][j + 1] - X[i][j], dY = Y[i][j + 1] - Y[i][j];
			float width = sqrtf(dX * dX + dY * dY);
			float L = fltlim(((Z[i + 1][j] - Z[i][j]) + (Z[i + 1][j + 1] - Z[i][j + 1])) / 2.0f, 0.001f, 9.9e9f);
			float area = width * L;
			s_wet += area;
			float sy = ((Y[i + 1][j] - Y[i][j]) + (Y[i + 1][j + 1] - Y[i][j + 1])) / 2.0f / L;
			float sx = ((X[i + 1][j] - X[i][j]) + (X[i + 1][j + 1] - X[i][j + 1])) / 2.0f / L;
			float a = 0.5f * alpha - atanf(sy), b = 0.5f * beta - atanf(sx);
			float off = sqrtf(a * a + b * b);
			cl_vert += a * machfac * cosf(a) * area * 0.25f;
			cl_side += b * machfac * cosf(b) * area * 0.25f;
			cd_ += off * machfac * sinf(off) * area;
		}
	if (!(s_wet > 0.0f)) return;
	float q = 0.5f * con.lcl_r_met * V * V;
	rep->cd = cd_ / s_wet + 0.0023f;
	rep->cl_side = cl_side / s_wet;
	rep->cl_vert = cl_vert / s_wet;
	*drag = rep->cd * v.s[n][0] * q;
	*side = rep->cl_side * v.s[n][1] * q;
	*lift = rep->cl_vert * v.s[n][2] * q;
}

// Air at a point of the fuselage: the air on the aircraft plus the rotation's share there.
float air_speed_sq_at(float y, float z, float* vx, float* vy, float* vz)
{
	const flt_struct& f = flt[0];
	*vx = f.vx_air_on_acf;
	*vy = f.vy_air_on_acf;
	*vz = f.vz_air_on_acf;
	inc_v(vx, vy, vz, 0.0f, y, z);
	return *vx * *vx + *vy * *vy + *vz * *vz;
}

}  // namespace

void body_stage()
{
	const veh_struct& v = veh[0];
	for (int n = 44; n <= 66; n++) {
		if (!have_this_part(0, n, 6)) continue;
		float cd0 = body_cd_zero(n);
		float bx, by, bz;
		body_air(n, &bx, &by, &bz);
		float V = sqrtf(bx * bx + by * by + bz * bz);
		float alpha = v.part_the[n] * con.degtorad + atan2f(by, bz);
		float beta = v.part_psi[n] * con.degtorad + atan2f(bx, bz);
		float angl = atan2f(sqrtf(bx * bx + by * by), fabsf(bz));
		float lift = 0.0f, side = 0.0f, drag = 0.0f;
		cyc_body_data rep = {};
		rep.supersonic = !(V < con.lcl_a || !(con.lcl_a > 0.0f));
		if (!rep.supersonic)
			get_body_coeffs(v.s[n][0], v.s[n][1], v.s[n][2], cd0, V, alpha, &lift, beta, &side, angl, &drag);
		else
			supersonic_body(n, V, alpha, beta, &drag, &side, &lift, &rep);
		addFaero(drag, side, lift, v.X_body_aero[n], v.Y_body_aero[n], v.Z_body_aero[n], n, -1);
		if (mnw.cyc_out) {
			rep.air[0] = bx;
			rep.air[1] = by;
			rep.air[2] = bz;
			rep.V = V;
			rep.alpha = alpha * con.radtodeg;
			rep.beta = beta * con.radtodeg;
			rep.angl = angl * con.radtodeg;
			rep.drag = drag;
			rep.side = side;
			rep.lift = lift;
			cyc_body_block(n, rep);
		}
	}
}

void gear_drag_stage()
{
	const veh_struct& v = veh[0];
	float q = flt[0].Qstatic;
	for (int n = 67; n <= 72; n++) {
		if (!have_this_part(0, n, 6) || !(v.gear_deploy[n] > 0.01f)) continue;
		float r = v.tire_radius[n], d = v.gear_deploy[n];
		float s_strut = v.gear_leglen[n] * r * 0.5f;
		float s_tires = 2.0f * r * r * 0.7f;
		float cd_strut, cd_doors, s_doors;
		if (v.gear_retract) {
			cd_strut = 0.3f;
			cd_doors = 0.5f;
			s_doors = 0.25f * s_strut;
			s_strut *= 1.5f;  // the actuating struts
		} else {
			cd_strut = 0.05f;
			cd_doors = 0.0f;
			s_doors = 0.0f;
			s_tires *= 0.1f;  // the tyre mostly hidden in a fairing
		}
		switch (v.gear_type[n]) {
		case 3: s_tires *= 2.0f; break;
		case 4: s_tires *= 1.2f; break;
		case 5: s_tires *= 2.4f; break;
		case 6: s_tires *= 2.8f; break;
		case 7: s_tires *= 4.0f; break;
		default: break;
		}
		float x = v.gear_xnodef[n], y = v.gear_ynodef[n], z = v.gear_znodef[n];
		const float cd_tires = 0.25f;
		float d_strut = cd_strut * s_strut * q * d, d_tires = cd_tires * s_tires * q * d;
		float d_doors = cd_doors * s_doors * q * d;
		addFaero(d_strut, 0.0f, 0.0f, x, y, z, n, -1);
		addFaero(d_tires, 0.0f, 0.0f, x, y, z, n, -1);
		addFaero(d_doors, 0.0f, 0.0f, x, y, z, n, -1);
		if (mnw.cyc_out)
			cyc_gear_block(n, {s_strut, s_tires, s_doors, cd_strut, cd_tires, cd_doors, d_strut,
			                   d_tires, d_doors});
	}
}

void speedbrake_chute_stage()
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	float vx, vy, vz;
	if (v.brake_area > 0.0f && f.sbrk_rat > 0.0f) {
		float v2 = air_speed_sq_at(v.brake_Y, v.brake_Z, &vx, &vy, &vz);
		float drag = v.brake_area * 1.23f * f.sbrk_rat * v2 * con.lcl_r_met * 0.5f;
		addFaero(drag, 0.0f, 0.0f, 0.0f, v.brake_Y, v.brake_Z, -1, -1);
		if (mnw.cyc_out) cyc_speedbrake_line(drag);
	}
	if (!(v.chute_area > 0.0f) || !stg.chute_on) {
		stg.chute_deploy_rat = 0.0f;
		return;
	}
	float Qp = con.lcl_r_met * air_speed_sq_at(v.chute_Y, v.chute_Z, &vx, &vy, &vz);
	float drag = v.chute_area * 1.2f * stg.chute_deploy_rat * Qp * 0.5f;
	addFaero(drag, 0.0f, 0.0f, 0.0f, v.chute_Y, v.chute_Z, -1, -1);
	if (mnw.cyc_out) cyc_chute_line(drag);

	// The chute trails with the air, drooping; it swings there faster the harder it is blown.
	float wx, wy, wz;
	any_to_wrl(vx, vy, vz, &wx, &wy, &wz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
	float m = fltmax2(sqrtf(wx * wx + wy * wy + wz * wz), 1.0f);
	float k = fltlim((Qp + 1.0f) * mnw.prd_FM * 0.05f, 0.0f, 1.0f);
	float target[3] = {wx / m, (wy - 1.0f) / m, wz / m};
	for (int a = 0; a < 3; a++) stg.chute_vector_wrl[a] = (1.0f - k) * stg.chute_vector_wrl[a] + k * target[a];
	stg.chute_deploy_rat = fltlim(stg.chute_deploy_rat + 0.5f * mnw.prd_FM, 0.0f, 1.0f);
}
