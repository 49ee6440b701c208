// Jets and rockets of the user's aircraft: jet thrust from the spool state with the shares
// handed to lift fans, rotor pre-rotation and blown flaps; rocket thrust against air density;
// and the momentum-theory induced velocity behind any thrusting disc.
#include <cmath>
#include <iomanip>
#include <string>

#include "framework/hl_atmo.h"
#include "flight/FLTSTAGE.h"
#include "flight/MATH_utils.h"
#include "flight/PROPEL.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

// Speed through a disc held away from 0: values within 1 m/s count as 1 m/s of their sign.
float through_speed(float v)
{
	if (v >= 0.0f && v <= 1.0f) return 1.0f;
	if (v >= -1.0f && v < 0.0f) return -1.0f;
	return v;
}

float signed_sqrt(float x) { return x < 0.0f ? -sqrtf(-x) : sqrtf(x); }

struct jet_terms {
	float full, idle, burn, total;
	float fx, fy, fz;
};

// Share of the jet's thrust that its lift fans take: every lift fan takes its share, by this
// jet's vectoring angle.
float lift_fan_share(int en)
{
	const veh_struct& v = veh[0];
	float s = sinf(flt[0].vert_disc_cant_vector[en] * con.degtorad);
	float r = 0.0f;
	int np = intlim(v.num_thrustpoints, 0, 8);
	for (int k = 0; k < np; k++)
		if (v.prop_type[k] == 6) r += v.lift_fan_rat * s * s;
	return r;
}

void bar(int n)
{
	for (int k = 0; k < n; k++) cyc << (char)0xA5;
}

// Field width w, p significant digits, general notation.
void num(float x, int w, int p) { cyc << std::defaultfloat << std::setw(w) << std::setprecision(p) << x; }

void line(const char* label, float x, int w, int p, const char* tail)
{
	cyc << label;
	num(x, w, p);
	cyc << tail << '\n';
}

void jet_report(int en, const jet_terms& j)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	cyc << '\n';
	bar(100);
	cyc << '\n';
	bar(3);
	cyc << "JET ENGINE #";
	num((float)(en + 1), 2, 0);
	bar(83);
	cyc << '\n';
	bar(100);
	cyc << '\n';
	line("   longitudinal thrust vector=", f.vert_disc_cant_cyclic[en], 7, 2, " deg (0=full aft)");
	line("   lateral      thrust vector=", f.side_disc_cant_cyclic[en], 7, 2, " deg (0=full aft)");
	line("   veh[0].thrust_max    =", v.thrust_max, 10, 2, "");
	line("   flt[0].ENGN_sigma    =", f.ENGN_sigma[en], 10, 2, "");
	line("   flt[0].ENGN_N1_      =", f.ENGN_N1_[en], 10, 2, "");
	line("   flt[0].Qstatic       =", f.Qstatic, 10, 2, "");
	line("   full_thrust          =", j.full, 10, 2, "");
	line("   idle_thrust          =", j.idle, 10, 2, "");
	line("   burn_thrust          =", j.burn, 10, 2, "");
	line("   total_thrust         =", j.total, 10, 2, "");
	line("   thrust               =", f.POINT_thrust[en], 10, 2, " N.");
	line("         x=", v.Xarm[en], 7, 2, " m.");
	line("         y=", v.Yarm[en], 7, 2, " m.");
	line("         z=", v.Zarm[en], 7, 2, " m.");
	line("   f-axil=", j.fz, 10, 2, " N.");
	line("   f-nrml=", j.fy, 10, 2, " N.");
	line("   f-side=", j.fx, 10, 2, " N.");
}

}  // namespace

void do_a_jet(int en)
{
	if (en < 0 || en > 7) return;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float rho = fltmax2(con.lcl_r_met, 0.001f);
	float dt = mnw.prd_FM;

	// 1 to 3. Thrust from the spool: the inlet's ram drag at idle, the N1 cubed law to full.
	float n1_max = v.throt_max_FWD * 100.0f;
	float n1 = fltlim(f.ENGN_N1_[en], 0.0f, n1_max);
	jet_terms j{};
	j.full = v.thrust_max * f.ENGN_sigma[en];
	j.idle = -0.3f * v.face_jet * f.Qstatic;
	j.burn = f.ENGN_burner_on[en] ? v.burner_inc * f.ENGN_sigma[en] : 0.0f;
	float r = n1 / 100.0f;
	j.total = j.idle + r * r * r * (j.full - j.idle);

	// 4, 5. Shares taken by lift fans, blown flaps and rotor pre-rotation; never the afterburner's.
	float fan_rat = lift_fan_share(en);
	float blow_rat = (f.blown_flap_engage_rat > 0.0f && v.blown_flap_add_speed > 0.0f)
	                     ? v.blown_flap_throt_red * f.blown_flap_engage_rat
	                     : 0.0f;
	float pre_rat = stg.pre_rotating ? 0.75f : 0.0f;
	f.POINT_thrust[en] = (1.0f - pre_rat) * (1.0f - blow_rat) * (1.0f - fan_rat) * j.total + j.burn;

	// 6, 7. Power handed on at the jet speed; power and pressure ratio. Without a jet face the
	// jet speed, pressure ratio and induced velocity keep their values.
	if (v.face_jet != 0.0f) {
		float w = signed_sqrt(j.total / (v.face_jet * rho));
		f.lift_fan_total_power += j.total * fan_rat * w * 0.75f;
		f.pre_rot_total_power += j.total * pre_rat * w * 0.75f;
	}
	f.ENGN_power[en] = f.POINT_thrust[en] * f.POINT_DVinc[en];
	if (v.face_jet != 0.0f && con.lcl_P_pas != 0.0f)
		f.ENGN_EPR[en] = f.POINT_thrust[en] / v.face_jet / con.lcl_P_pas + 1.0f;

	// 8. Reverse.
	if (f.CONT_prop_mode[en] == 3) f.POINT_thrust[en] *= -0.5f;

	// 9. Induced velocity behind the jet, lagging its momentum value by one second.
	if (v.face_jet != 0.0f) {
		float vt = fabsf(through_speed(f.V_msc + f.POINT_DVinc[en]));
		f.POINT_DVinc[en] = (1.0f - dt) * f.POINT_DVinc[en] + dt * f.POINT_thrust[en] / (v.face_jet * rho * vt);
	}

	// 10. Force along the vectored thrust line.
	float T = f.POINT_thrust[en];
	float s = f.side_disc_cant_cyclic[en] * con.degtorad;
	float c = f.vert_disc_cant_cyclic[en] * con.degtorad;
	j.fx = T * sinf(s);
	j.fy = T * cosf(s) * sinf(c);
	j.fz = -T * cosf(s) * cosf(c);
	f.force_XYZ[en][0][0] = j.fx;
	f.force_XYZ[en][0][1] = j.fy;
	f.force_XYZ[en][0][2] = j.fz;
	const float* P = f.POINT_XYZ[en];
	addFsprop(0, j.fx, P[1], P[2]);
	addFnprop(0, j.fy, P[0], P[2]);
	addFaprop(0, j.fz, P[0], P[1]);

	// 11. One-cycle report.
	if (mnw.cyc_out) {
		jet_report(en, j);
		prop_forcerep("After jet engine:");
	}
}

float get_rocket_thrust(int en)
{
	if (en < 0 || en > 7) return 0.0f;
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	float rho_opt = find_standard_rho(0, v.rock_h_opt);
	float rho = con.lcl_r_met;
	// Linear in density on the segment that holds it, and on past either end.
	float r1, t1, r2, t2;
	if (rho <= rho_opt) {
		r1 = 0.0f; t1 = v.rock_max_vac;
		r2 = rho_opt; t2 = v.rock_max_opt;
	} else {
		r1 = rho_opt; t1 = v.rock_max_opt;
		r2 = 1.225f; t2 = v.rock_max_sl;
	}
	float thrust = (r1 == r2) ? 0.5f * (t1 + t2) : t1 + (rho - r1) * (t2 - t1) / (r2 - r1);
	return thrust * f.CONT_thro_use[en] * (f.ENGN_burning_fuel[en] ? 1.0f : 0.0f);
}

float get_dv_total(float dv_total_now, float t, float s, float vgeo)
{
	// A disc without area gives no momentum value: the induced velocity stays as it is.
	if (!(s != 0.0f)) return dv_total_now;
	float vt = fabsf(through_speed(vgeo + dv_total_now));
	float term = t / (s * fltmax2(con.lcl_r_met, 0.001f) * vt);
	float dt = mnw.prd_FM;
	return (1.0f - dt) * dv_total_now + dt * term;
}
