// Blade-element model of one propeller, rotor or lift fan of the user's aircraft for one force
// sub-step: four blade positions a quarter turn apart times the radial elements, each an
// airfoil element; their sums give thrust, drag torque, the force and moment totals and, by
// momentum theory, the slipstream. A steered rotor adds cyclic feathering, flapping, disc tilt
// and hub moments.
#include "flight/PROP_disc.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/FLTWING.h"
#include "flight/MATH_utils.h"
#include "flight/PROPEL.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

#define FAIL_DONE 6

namespace {

// Clamp with the lower bound tested first.
inline float clamp_lo_first(float x, float lo, float hi)
{
	if (x < lo) return lo;
	if (x > hi) return hi;
	return x;
}

inline float sign_of(float x) { return x < 0.0f ? -1.0f : 1.0f; }

// A value within [-0.01, 0.01] (or another small bound) moved out to it, keeping its side.
inline float away_from_zero(float x, float small)
{
	if (x >= -small && x <= small) return x < 0.0f ? -small : small;
	return x;
}

struct vec3 {
	float x, y, z;
};
inline float dot(const vec3& a, float x, float y, float z) { return a.x * x + a.y * y + a.z * z; }

// Unit vectors of the disc in aircraft axes: right, up and aft (the way air leaves the disc).
struct disc_axes {
	vec3 rgt, up, aft;
	float sin_v, cos_v, sin_s, cos_s;
};

disc_axes axes_of(int en)
{
	const flt_struct& f = flt[0];
	disc_axes a;
	float v = f.vert_disc_cant_cyclic[en] * con.degtorad, s = f.side_disc_cant_cyclic[en] * con.degtorad;
	a.sin_v = sinf(v);
	a.cos_v = cosf(v);
	a.sin_s = sinf(s);
	a.cos_s = cosf(s);
	a.rgt = {a.cos_s, -a.sin_s * a.sin_v, a.sin_s * a.cos_v};
	a.up = {0.0f, a.cos_v, a.sin_v};
	a.aft = {-a.sin_s, -a.cos_s * a.sin_v, a.cos_s * a.cos_v};
	return a;
}

// The nine moment sums of one disc.
struct moment_sums {
	float L_PRP_on_HUB_prp_coord = 0.0f, M_PRP_on_HUB_prp_coord = 0.0f, N_PRP_on_HUB_prp_coord = 0.0f;
	float L_HUB_on_COG_acf_coord = 0.0f, M_HUB_on_COG_acf_coord = 0.0f, N_HUB_on_COG_acf_coord = 0.0f;
	float L_PRP_on_COG_acf_coord = 0.0f, M_PRP_on_COG_acf_coord = 0.0f, N_PRP_on_COG_acf_coord = 0.0f;
};

// What a disc is steered by.
struct steering {
	bool cyclic, tilt, steer;
};

steering steering_of(int en)
{
	const veh_struct& v = veh[0];
	steering s;
	bool rotor = v.prop_type[en] == 3 || v.prop_type[en] == 7;
	s.cyclic = rotor && (v.cyclic_def_elev > 0.0f || v.cyclic_def_ailn > 0.0f);
	s.tilt = rotor && (v.disc_tilt_elev > 0.0f || v.disc_tilt_ailn > 0.0f);
	s.steer = s.cyclic || s.tilt;
	return s;
}

// Position (right, up) of blade position bld at radius R in the disc: 12, 3, 6 and 9 o'clock
// seen from behind; a steered disc's force arises a quarter turn later in the turning sense.
void sample_position(int bld, bool steer, bool cw, float R, float* right, float* up)
{
	*right = *up = 0.0f;
	if (!steer) {
		switch (bld) {
		case 0: *up = R; break;
		case 1: *right = R; break;
		case 2: *up = -R; break;
		default: *right = -R; break;
		}
		return;
	}
	switch (bld) {
	case 0: *right = cw ? R : -R; break;
	case 1: *up = cw ? -R : R; break;
	case 2: *right = cw ? -R : R; break;
	default: *up = cw ? R : -R; break;
	}
}

// Cross-flow meeting the blade at bld: it adds where the blade moves into the air.
float cross_flow(int bld, bool cw, float v_rgt, float v_up)
{
	switch (bld) {
	case 0: return cw ? -v_rgt : v_rgt;
	case 1: return cw ? v_up : -v_up;
	case 2: return cw ? v_rgt : -v_rgt;
	default: return cw ? -v_up : v_up;
	}
}

// Cyclic commands and the blade cyclic of a steered disc; returns the authority share.
float cyclic_commands(int en)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float k = prop_cyclic_control_rat(en);
	f.cyclic_ailn_command[en] = v.cyclic_def_ailn * f.FC_roll * k -
	                            v.diff_cycl_with_hdng_lat * f.FC_hdng * k * sign_of(v.Zarm[en]);
	f.cyclic_elev_command[en] =
	    v.cyclic_def_elev * f.FC_ptch * k +
	    v.diff_cycl_with_hdng_lon * f.FC_hdng * k * sign_of(v.Xarm[en]) +
	    f.rotr_trim * (v.rotor_trim_max_fwd + (v.rotor_trim_max_aft - v.rotor_trim_max_fwd) * f.FC_ptch);
	prop_cyclic_feather(f.cyclic_elev_command[en] - f.cyclic_elev_disc_tilt[en],
	                    f.cyclic_ailn_command[en] - f.cyclic_ailn_disc_tilt[en], v.delta3,
	                    &f.cyclic_elev_blad_alph[en], &f.cyclic_ailn_blad_alph[en]);
	return k;
}

// Sines of the blade cyclic of disc en, the same for every sample of the disc.
struct cyclic_sines {
	float elev, ailn;
};

cyclic_sines cyclic_sines_of(int en)
{
	const flt_struct& f = flt[0];
	return {sinf(f.cyclic_elev_blad_alph[en] * con.degtorad), sinf(f.cyclic_ailn_blad_alph[en] * con.degtorad)};
}

// Blade cyclic pitch (deg) and flapping velocity (m/s, into DVnormal) at blade position bld.
void sample_cyclic(int en, int bld, bool apply_cyclic, float X_arm_mtr, const cyclic_sines& sn,
                   float* cyclic, float* dv)
{
	const flt_struct& f = flt[0];
	float d = veh[0].prop_dir[en];
	// A quarter turn takes 90 / (w radtodeg) seconds; at rest nothing flaps.
	float per_quarter = f.POINT_tac_rad[en] * con.radtodeg / 90.0f;
	float flap_ptch_msc = X_arm_mtr * sn.elev * per_quarter;
	float flap_roll_msc = X_arm_mtr * sn.ailn * per_quarter;
	float c = 0.0f;
	switch (bld) {
	case 0:
		c = -f.cyclic_ailn_blad_alph[en] * d;
		*dv += flap_roll_msc * d;
		break;
	case 1:
		c = f.cyclic_elev_blad_alph[en] * d;
		*dv -= flap_ptch_msc * d;
		break;
	case 2:
		c = f.cyclic_ailn_blad_alph[en] * d;
		*dv -= flap_roll_msc * d;
		break;
	default:
		c = -f.cyclic_elev_blad_alph[en] * d;
		*dv += flap_ptch_msc * d;
		break;
	}
	*cyclic = apply_cyclic ? c : 0.0f;
}

// Where the middle of each blade element lies (m, along and across the blade from the hub),
// with its sweep's cosine and sine: the chain of elements each turned by its own sweep.
struct blade_geometry {
	float X_arm[10], Z_arm[10], cos_sweep[10], sin_sweep[10];
};

// The same sums as get_el_base_loc at the element middles, in one pass along the blade: the
// whole elements inside, then half of the element itself.
blade_geometry blade_geometry_of(int en, int els)
{
	const veh_struct& v = veh[0];
	blade_geometry g;
	float len = v.element_len[en];
	float x_in = 0.0f, z_in = 0.0f;
	for (int el = 0; el < els; el++) {
		float sweep = v.bladesweep[en][el] * con.degtorad;
		float c = cosf(sweep), s = sinf(sweep);
		g.cos_sweep[el] = c;
		g.sin_sweep[el] = s;
		g.X_arm[el] = x_in + len * 0.5f * c;
		g.Z_arm[el] = z_in + len * 0.5f * s;
		x_in += len * 1.0f * c;
		z_in += len * 1.0f * s;
	}
	return g;
}

// A blade tip below the terrain under the centre of gravity stops the disc and fails the
// engine, or the tail rotor; over open water there is nothing to strike.
void blade_strike(int en, float x_acf, float y_acf, float z_acf)
{
	flt_struct& f = flt[0];
	float xw, yw, zw;
	any_to_wrl(x_acf, y_acf, z_acf, &xw, &yw, &zw, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
	           f.sin_phi, f.cos_phi);
	double y_wrl = (double)yw + f.dob_y;
	int i = intlim(f.i, 0, REGION_IDIM - 2), j = intlim(f.j, 0, REGION_JDIM - 2);
	auto wet = [](unsigned short c) { return c == 14 || c == 15; };
	bool water = wet(landuse[i][j]) || wet(landuse[i][j + 1]) || wet(landuse[i + 1][j + 1]) ||
	             wet(landuse[i + 1][j]);
	bool deck = env.over_carr || env.over_frig || env.over_obs;
	if (!(!water || deck) || !(y_wrl < (double)f.terrain_y_cg)) return;
	f.ENGN_tacrad[en] = 0.0f;
	f.POINT_tac_rad[en] = 0.0f;
	if (veh[0].prop_type[en] == 5) f.fail_stat[48] = FAIL_DONE;
	else f.fail_stat[54 + en] = FAIL_DONE;
}

// The moments of an ordinary disc: its axial forces where they act and its gyroscopic terms.
void ordinary_disc_moments(int en, const disc_axes& a, const moment_sums& m)
{
	flt_struct& f = flt[0];
	float w = fabsf(f.POINT_tac_rad[en]), I = veh[0].mi_prop_rpm[en], d = veh[0].prop_dir[en];
	float Iw = I * w;
	float L_prop_gyro = -f.Prad * Iw * sqrtf(a.aft.x * a.aft.x + a.aft.y * a.aft.y);
	float M_prop_gyro = -f.Qrad * Iw * sqrtf(a.aft.y * a.aft.y + a.aft.z * a.aft.z);
	float N_prop_gyro = -f.Rrad * Iw * sqrtf(a.aft.x * a.aft.x + a.aft.z * a.aft.z);
	f.L += m.L_PRP_on_COG_acf_coord + L_prop_gyro - N_prop_gyro * d * a.sin_s + M_prop_gyro * d * a.sin_v;
	f.M += m.M_PRP_on_COG_acf_coord + M_prop_gyro - N_prop_gyro * d * a.cos_s;
	f.N += m.N_PRP_on_COG_acf_coord + N_prop_gyro + M_prop_gyro * d * a.cos_v;
	if (mnw.cyc_out) {
		cyc_disc_moments r;
		r.M_PRP_on_HUB_prp_coord = m.M_PRP_on_HUB_prp_coord;
		r.N_PRP_on_HUB_prp_coord = m.N_PRP_on_HUB_prp_coord;
		r.L_prop_gyro = L_prop_gyro;
		r.M_prop_gyro = M_prop_gyro;
		r.N_prop_gyro = N_prop_gyro;
		r.L_PRP_on_COG_acf_coord = m.L_PRP_on_COG_acf_coord;
		r.M_PRP_on_COG_acf_coord = m.M_PRP_on_COG_acf_coord;
		r.N_PRP_on_COG_acf_coord = m.N_PRP_on_COG_acf_coord;
		cyc_disc_moment_lines(en, r);
	}
}

// One precession rate moved halfway toward what the hub moment can give within the sub-step,
// never past the rate that would balance it.
float flap_rate(float rate, float hub_moment, float I, float balance)
{
	float dt = mnw.prd_FM;
	if (balance >= 0.0f) rate = 0.5f * rate + 0.5f * fltmin2(rate + hub_moment / I * dt, balance);
	if (balance <= 0.0f) rate = 0.5f * rate + 0.5f * fltmax2(rate + hub_moment / I * dt, balance);
	return rate;
}

// Hub moments, disc tilt and their transfer to the airframe for a steered disc.
void steered_disc_moments(int en, const steering& st, float ctl, const disc_axes& a, moment_sums m)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float I = v.mi_prop_rpm[en], w = f.POINT_tac_rad[en];
	float Rt = get_el_base_loc(0, en, (float)v.els[en], 'X');
	float dt = mnw.prd_FM;

	// 1 to 3. The aircraft's rotation seen by the disc, gyroscopic and restoring moments.
	float Q_rotor_from_acf = f.Qrad * sqrtf(a.aft.y * a.aft.y + a.aft.z * a.aft.z);
	float R_rotor_from_acf = f.Rrad * sqrtf(a.aft.x * a.aft.x + a.aft.z * a.aft.z) +
	                         f.Prad * sqrtf(a.aft.x * a.aft.x + a.aft.y * a.aft.y);
	m.M_PRP_on_HUB_prp_coord -= (f.Q_rotor_rad[en] + Q_rotor_from_acf) * I * w;
	m.N_PRP_on_HUB_prp_coord -= (f.R_rotor_rad[en] + R_rotor_from_acf) * I * w;
	m.M_PRP_on_HUB_prp_coord -= v.prop_mass[en] * Rt * 0.01f * f.cyclic_elev_disc_tilt[en];
	m.N_PRP_on_HUB_prp_coord -= v.prop_mass[en] * Rt * 0.01f * f.cyclic_ailn_disc_tilt[en];

	// 4. Flapping: a disc without inertia has no precession to form and keeps its rates.
	if (st.cyclic && I != 0.0f) {
		float W = fabsf(w) > 1.0f ? fabsf(w) : 1.0f;
		float Qb = m.M_PRP_on_HUB_prp_coord / (I * W) - Q_rotor_from_acf;
		float Rb = m.N_PRP_on_HUB_prp_coord / (I * W) - R_rotor_from_acf;
		f.Q_rotor_rad[en] = flap_rate(f.Q_rotor_rad[en], m.M_PRP_on_HUB_prp_coord, I, Qb);
		f.R_rotor_rad[en] = flap_rate(f.R_rotor_rad[en], m.N_PRP_on_HUB_prp_coord, I, Rb);
	}
	// 5. A tilting disc reaches its commanded tilt within the sub-step.
	if (st.tilt && dt != 0.0f) {
		f.R_rotor_rad[en] = (v.disc_tilt_ailn * f.FC_roll * ctl - f.cyclic_ailn_disc_tilt[en]) / dt * con.degtorad;
		f.Q_rotor_rad[en] = (v.disc_tilt_elev * f.FC_ptch * ctl - f.cyclic_elev_disc_tilt[en]) / dt * con.degtorad;
	}
	// 6.
	f.cyclic_elev_disc_tilt[en] += f.Q_rotor_rad[en] * con.radtodeg * dt;
	f.cyclic_ailn_disc_tilt[en] += f.R_rotor_rad[en] * con.radtodeg * dt;

	// 7. Only at the flapping stops (twice the cyclic range) does the hub moment reach the
	// airframe; a tilting disc always passes it.
	float Le = 2.0f * v.cyclic_def_elev * ctl, La = 2.0f * v.cyclic_def_ailn * ctl;
	float Mh = m.M_PRP_on_HUB_prp_coord, Nh = m.N_PRP_on_HUB_prp_coord;
	float te = f.cyclic_elev_disc_tilt[en], ta = f.cyclic_ailn_disc_tilt[en];
	if ((te > Le && Mh > 0.0f) || (te < -Le && Mh < 0.0f) || st.tilt) f.M += Mh;
	if ((ta > La && Nh > 0.0f) || (ta < -La && Nh < 0.0f) || st.tilt) {
		f.N += Nh * a.cos_v;
		f.L += Nh * a.sin_v;
	}
	if (mnw.cyc_out) cyc_hub_moment_lines(Mh, Nh);

	// 8. The stops hold the disc; offset hinges turn the tilted disc's pull into a moment.
	if (st.cyclic) {
		f.cyclic_elev_disc_tilt[en] = clamp_lo_first(f.cyclic_elev_disc_tilt[en], -Le, Le);
		f.cyclic_ailn_disc_tilt[en] = clamp_lo_first(f.cyclic_ailn_disc_tilt[en], -La, La);
		float f_centrifugal = w * w * Rt * 0.7071f * v.prop_mass[en];
		float Mc = f_centrifugal * 0.7071f * sinf(f.cyclic_elev_disc_tilt[en] * con.degtorad) * v.flap_arm;
		float side = f_centrifugal * 0.7071f * sinf(f.cyclic_ailn_disc_tilt[en] * con.degtorad) * v.flap_arm;
		float Nc = side * a.cos_v, Lc = side * a.sin_v;
		f.M += Mc;
		f.N += Nc;
		f.L += Lc;
		if (mnw.cyc_out) cyc_centrifugal_lines(Lc, Mc, Nc);
	}

	// 9. The disc's forces acting at the hub.
	f.L += m.L_HUB_on_COG_acf_coord;
	f.M += m.M_HUB_on_COG_acf_coord;
	f.N += m.N_HUB_on_COG_acf_coord;
	if (mnw.cyc_out) cyc_hub_force_lines(m.L_HUB_on_COG_acf_coord, m.M_HUB_on_COG_acf_coord, m.N_HUB_on_COG_acf_coord);
}

// 15. Coning of a rotor: the blades' lift against their weight and their pull outward.
void coning(int en)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (!(v.prop_type[en] == 3 || v.prop_type[en] == 7)) {
		f.POINT_cone_rad[en] = 0.0f;
		return;
	}
	float force_up = f.POINT_thrust[en] - v.prop_mass[en] * con.lcl_g;
	float force_out = f.POINT_tac_rad[en] * f.POINT_tac_rad[en] *
	                  get_el_base_loc(0, en, (float)v.els[en] * 0.5f, 'X') * v.prop_mass[en];
	force_up = away_from_zero(force_up, 0.01f);
	force_out = away_from_zero(force_out, 0.01f);
	float lim = 8.0f * con.degtorad;
	float target = clamp_lo_first(atanf(force_up / force_out), -lim, lim);
	float dt = mnw.prd_FM;
	f.POINT_cone_rad[en] = (1.0f - dt) * f.POINT_cone_rad[en] + dt * target;
}

// 16, 17. Efficiency, and the swirl it leaves in the slipstream.
void efficiency_and_swirl(int en)
{
	flt_struct& f = flt[0];
	float P = away_from_zero(f.ENGN_power[en], 0.1f);
	f.POINT_prop_eff[en] = f.POINT_thrust[en] * f.AV_msc / P;
	float e = clamp_lo_first(f.POINT_prop_eff[en], 0.5f, 1.0f);
	float D = f.POINT_DVinc[en];
	f.POINT_side_wash[en] = clamp_lo_first((1.0f - e) * D * 0.25f, 0.0f, 0.5f * D);
}

}  // namespace

// ---------------------------------------------------------------- stand-alone pieces

float prop_dirty_fac(float clear_v_kts, float side_v_kts, float hgt_rat)
{
	float hgt_fac = hgt_rat > 0.0f ? clamp_lo_first(hgt_rat, 0.0f, 1.0f) : 1.0f;
	float dirty_fac = 1.0f;
	if (clear_v_kts <= 20.0f) {
		float b = 0.75f + 0.75f * hgt_fac;
		dirty_fac = clamp_lo_first(b + (clear_v_kts - 15.0f) * (1.25f - b) / 5.0f, fltmin2(b, 1.25f),
		                           fltmax2(b, 1.25f));
	}
	if (clear_v_kts >= 20.0f) dirty_fac = clamp_lo_first(1.25f - (clear_v_kts - 20.0f) / 140.0f, 1.0f, 1.25f);
	return dirty_fac * clamp_lo_first(1.0f - 0.02f * (side_v_kts - 20.0f), 0.3f, 1.0f);
}

float prop_settle_rat(float descent_rate, float dv_below_rotor)
{
	if (!(dv_below_rotor > 0.0f)) return 0.0f;
	float r = descent_rate / dv_below_rotor;
	float settle_rat = 0.0f;
	if (r >= 0.9f && r <= 1.1f) settle_rat = clamp_lo_first((r - 0.9f) / 0.2f, 0.0f, 1.0f);
	if (r >= 1.1f && r <= 1.9f) settle_rat = 1.0f;
	if (r >= 1.9f && r <= 2.1f) settle_rat = clamp_lo_first((2.1f - r) / 0.2f, 0.0f, 1.0f);
	return settle_rat;
}

void prop_cyclic_feather(float de, float da, float delta3, float* elev_blad, float* ailn_blad)
{
	float sd = sinf(delta3 * con.degtorad);
	*elev_blad = de - atanf(sd * tanf(da * con.degtorad)) * con.radtodeg;
	*ailn_blad = da + atanf(sd * tanf(de * con.degtorad)) * con.radtodeg;
}

float prop_cyclic_control_rat(int en)
{
	if (en < 0 || en > 7 || !veh[0].vect_EQ) return 1.0f;
	float c = sinf(flt[0].vert_disc_cant_vector[en] * con.degtorad);
	return sign_of(c) * sqrtf(fabsf(c));
}

// ---------------------------------------------------------------- one disc

void do_a_prop(int en)
{
	if (en < 0 || en > 7) return;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];

	// 1 to 3.
	steering st = steering_of(en);
	for (int k = 0; k < 3; k++) f.force_XYZ[en][0][k] = 0.0f;
	disc_axes a = axes_of(en);

	// 4. Air at the hub, with the part the aircraft's rotation adds there.
	const float* hub = f.POINT_XYZ[en];
	float vx_inc = 0.0f, vy_inc = 0.0f, vz_inc = 0.0f;
	inc_v(&vx_inc, &vy_inc, &vz_inc, hub[0], hub[1], hub[2]);
	float hx = f.vx_air_on_acf + vx_inc, hy = f.vy_air_on_acf + vy_inc, hz = f.vz_air_on_acf + vz_inc;
	float v_rgt = dot(a.rgt, hx, hy, hz), v_up = dot(a.up, hx, hy, hz), v_aft = dot(a.aft, hx, hy, hz);
	if (v.prop_type[en] == 6) {
		v_rgt = v_up = 0.0f;
		if (f.vect_rat < 0.01f) v_aft = 0.0f;
	}

	// 5 to 7. The air the blades meet.
	float v_aft_aero = v_aft + 0.5f * f.POINT_DVinc[en];
	float clear_v_kts = con.msctokts * sqrtf(v_rgt * v_rgt + v_up * v_up + v_aft_aero * v_aft_aero);
	float side_v_kts = con.msctokts * sqrtf(v_rgt * v_rgt + v_up * v_up);
	float diameter = 2.0f * v.semilen_JND[en];
	float ge_hgt = ret_ge_hgt_mtrs(en);
	float hgt_rat = diameter != 0.0f ? ge_hgt / diameter : 0.0f;
	float dirty_fac = prop_dirty_fac(clear_v_kts, side_v_kts, hgt_rat);
	float air_rand = 0.0f;
	float dv_below_rotor = 0.6f * f.POINT_DVinc[en], descent_rate = -v_aft;
	if (st.steer && side_v_kts < 10.0f && descent_rate > 0.0f && dv_below_rotor > 0.0f &&
	    descent_rate >= 0.9f * dv_below_rotor && descent_rate <= 2.1f * dv_below_rotor) {
		float settle_rat = prop_settle_rat(descent_rate, dv_below_rotor);
		dirty_fac *= 1.0f + 2.0f * settle_rat;
		air_rand = 2.0f * settle_rat;
	}

	// 8, 9.
	f.POINT_drag_TRQ[en] = 0.0f;
	f.POINT_thrust[en] = 0.0f;
	bool cw = v.prop_dir[en] > 0.0f;
	if (mnw.cyc_out) {
		cyc_disc_air r;
		r.hub_v[0] = hx;
		r.hub_v[1] = hy;
		r.hub_v[2] = hz;
		r.clear_v_kts = clear_v_kts;
		r.side_v_kts = side_v_kts;
		r.dirty_fac = dirty_fac;
		r.air_rand = air_rand;
		r.v_aft = v_aft;
		r.v_aft_aero = v_aft_aero;
		r.v_rgt = v_rgt;
		r.v_up = v_up;
		cyc_disc_block(en, r);
	}

	// 10.
	moment_sums m;
	float ctl = 1.0f;
	if (st.steer) ctl = cyclic_commands(en);

	// 11. The blade samples.
	int els = intlim(v.els[en], 0, 10);
	float nb = v.num_blades[en] * 0.25f;
	long k_rand = lroundf(2.0f * mnw.totl_time);
	// The random-table entry of each blade position, alike for every element.
	long rand_idx[4];
	for (int bld = 0; bld < 4; bld++) {
		long idx = ((long)bld + k_rand) % 10000;
		if (idx < 0) idx += 10000;
		rand_idx[bld] = idx;
	}
	bool tip_rocket = en < v.num_engines && v.engn_type[en] == 7;
	blade_geometry geo = blade_geometry_of(en, els);
	cyclic_sines sn = cyclic_sines_of(en);
	// In uniform air every sample meets the air at the hub.
	bool uniform = wind_is_uniform();
	float uwx = 0.0f, uwy = 0.0f, uwz = 0.0f;
	if (uniform) ret_wind_spds_acf(hub[0], hub[1], hub[2], &uwx, &uwy, &uwz, 0);
	for (int el = 0; el < els; el++) {
		float ringthrust = 0.0f;
		float dv_disc = f.RING_DVinc[en][el] * 0.5f * dirty_fac;
		if (mnw.cyc_out) cyc_disc_element_head(en, el);
		float X_arm_mtr = geo.X_arm[el];
		float Z_arm_mtr = geo.Z_arm[el];
		float xs = X_arm_mtr * geo.cos_sweep[el], zs = Z_arm_mtr * geo.sin_sweep[el];
		float blade_r = sqrtf(xs * xs + zs * zs);
		float torque_arm = sqrtf(X_arm_mtr * X_arm_mtr + Z_arm_mtr * Z_arm_mtr);
		for (int bld = 0; bld < 4; bld++) {
			// 1. Where the sample is.
			float X_cent_prp, Y_cent_prp, Z_cent_prp = 0.0f;
			sample_position(bld, st.steer, cw, X_arm_mtr, &X_cent_prp, &Y_cent_prp);
			float X_cent_acf = hub[0] + X_cent_prp * a.rgt.x + Y_cent_prp * a.up.x;
			float Y_cent_acf = hub[1] + X_cent_prp * a.rgt.y + Y_cent_prp * a.up.y;
			float Z_cent_acf = hub[2] + X_cent_prp * a.rgt.z + Y_cent_prp * a.up.z;

			// 2 to 4. Axial inflow and in-plane speed.
			float wx = uwx, wy = uwy, wz = uwz;
			if (!uniform) ret_wind_spds_acf(X_cent_acf, Y_cent_acf, Z_cent_acf, &wx, &wy, &wz, 0);
			float wind_z_dis = dot(a.aft, wx, wy, wz);
			float DVnormal = wind_z_dis + vz_inc + dv_disc + dv_disc * air_rand * randrat[rand_idx[bld]];
			float rotationspeed = f.POINT_tac_rad[en] * blade_r + cross_flow(bld, cw, v_rgt, v_up);
			float cyclic = 0.0f;
			sample_cyclic(en, bld, st.cyclic, X_arm_mtr, sn, &cyclic, &DVnormal);

			// 5 to 7. The element's angles and force.
			// The flow's direction turns the element's force: its cosine and sine are the
			// velocity components' shares.
			float pitch = f.POINT_pitch_deg_use[en] + v.incidence[en][el] + cyclic;
			f.del_dir[en][el][bld] = atan2_near(-DVnormal, rotationspeed) * con.radtodeg;
			float v_el = sqrtf(DVnormal * DVnormal + rotationspeed * rotationspeed);
			f.v_el[en][el][bld] = v_el;
			f.alpha_el[en][el][bld] = pitch + f.del_dir[en][el][bld];
			float cos_dl = 1.0f, sin_dl = 0.0f;
			if (v_el > 0.0f && std::isfinite(v_el)) {
				cos_dl = rotationspeed / v_el;
				sin_dl = -DVnormal / v_el;
			} else {
				float dl = f.del_dir[en][el][bld] * con.degtorad;
				cos_dl = cosf(dl);
				sin_dl = sinf(dl);
			}
			float lift = 0.0f, drag = 0.0f, momt = 0.0f;
			F_el_force_turned(0, 0, 0, cos_dl, sin_dl, &lift, &drag, &momt, en, el, bld);

			// 8. Each blade position stands for a quarter of the turn.
			float disc_anti_rot = drag * nb;
			float faxil_disc = -lift * nb;
			float fnrml_disc = 0.0f, fside_disc = 0.0f;
			if ((bld == 1 && cw) || (bld == 3 && !cw)) fnrml_disc = disc_anti_rot;
			if ((bld == 3 && cw) || (bld == 1 && !cw)) fnrml_disc = -disc_anti_rot;
			if ((bld == 0 && cw) || (bld == 2 && !cw)) fside_disc = -disc_anti_rot;
			if ((bld == 2 && cw) || (bld == 0 && !cw)) fside_disc = disc_anti_rot;

			// 9. A tip rocket pushes along the chord of the outermost element.
			if (tip_rocket && el == els - 1) {
				float T = get_rocket_thrust(en) * nb;
				float p = f.POINT_pitch_deg_use[en] * con.degtorad;
				faxil_disc -= T * sinf(p);
				disc_anti_rot -= T * cosf(p);
			}

			// 10, 11. Sums and forces.
			ringthrust -= faxil_disc;
			f.POINT_thrust[en] -= faxil_disc;
			f.POINT_drag_TRQ[en] += disc_anti_rot * torque_arm;
			float fside_acft = fside_disc * a.rgt.x + fnrml_disc * a.up.x + faxil_disc * a.aft.x;
			float fnrml_acft = fside_disc * a.rgt.y + fnrml_disc * a.up.y + faxil_disc * a.aft.y;
			float faxil_acft = fside_disc * a.rgt.z + fnrml_disc * a.up.z + faxil_disc * a.aft.z;
			float fside_shaf = faxil_disc * a.aft.x, fnrml_shaf = faxil_disc * a.aft.y,
			      faxil_shaf = faxil_disc * a.aft.z;
			f.faxil_prop_acf += faxil_acft;
			f.fside_prop_acf += fside_acft;
			f.fnrml_prop_acf += fnrml_acft;
			f.force_XYZ[en][0][2] += faxil_acft;
			f.force_XYZ[en][0][0] += fside_acft;
			f.force_XYZ[en][0][1] += fnrml_acft;

			// 12. Moments about the hub, of the hub forces and of the shaft force in place.
			addFaprop_MOMENT_ONLY(faxil_disc, X_cent_prp, Y_cent_prp, &m.M_PRP_on_HUB_prp_coord, &m.N_PRP_on_HUB_prp_coord);
			addFsprop_MOMENT_ONLY(fside_disc, Y_cent_prp, Z_cent_prp, &m.L_PRP_on_HUB_prp_coord, &m.N_PRP_on_HUB_prp_coord);
			addFnprop_MOMENT_ONLY(fnrml_disc, X_cent_prp, Z_cent_prp, &m.L_PRP_on_HUB_prp_coord, &m.M_PRP_on_HUB_prp_coord);
			addFaprop_MOMENT_ONLY(faxil_acft, hub[0], hub[1], &m.M_HUB_on_COG_acf_coord, &m.N_HUB_on_COG_acf_coord);
			addFsprop_MOMENT_ONLY(fside_acft, hub[1], hub[2], &m.L_HUB_on_COG_acf_coord, &m.N_HUB_on_COG_acf_coord);
			addFnprop_MOMENT_ONLY(fnrml_acft, hub[0], hub[2], &m.L_HUB_on_COG_acf_coord, &m.M_HUB_on_COG_acf_coord);
			addFaprop_MOMENT_ONLY(faxil_shaf, X_cent_acf, Y_cent_acf, &m.M_PRP_on_COG_acf_coord, &m.N_PRP_on_COG_acf_coord);
			addFsprop_MOMENT_ONLY(fside_shaf, Y_cent_acf, Z_cent_acf, &m.L_PRP_on_COG_acf_coord, &m.N_PRP_on_COG_acf_coord);
			addFnprop_MOMENT_ONLY(fnrml_shaf, X_cent_acf, Z_cent_acf, &m.L_PRP_on_COG_acf_coord, &m.M_PRP_on_COG_acf_coord);

			// 13.
			if (el == els - 1) blade_strike(en, X_cent_acf, Y_cent_acf, Z_cent_acf);
		}
		// A ring without area gives no momentum value: its induced velocity stays as it was.
		if (v.ringarea[en][el] != 0.0f)
			f.RING_DVinc[en][el] = get_dv_total(f.RING_DVinc[en][el], ringthrust, v.ringarea[en][el], v_aft);
	}

	// 12, 13.
	if (v.discarea[en] != 0.0f)
		f.POINT_DVinc[en] = get_dv_total(f.POINT_DVinc[en], f.POINT_thrust[en], v.discarea[en], v_aft);
	if (mnw.cyc_out) prop_forcerep("Before torque applications:");

	// 14 to 17.
	if (st.steer) steered_disc_moments(en, st, ctl, a, m);
	else ordinary_disc_moments(en, a, m);
	coning(en);
	efficiency_and_swirl(en);
}
