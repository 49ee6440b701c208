// Stability augmentation, trims and control-surface commands: the pilot's yoke, the autopilot
// servos, the augmentation and the trims become the three surface commands.
#include "flight/AUGMENT.h"

#include "devices/net_struct.h"
#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/FAILED.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

// Each axis forms a low-speed and a high-speed correction from demand minus measured motion, then
// blends them by airspeed into mnw.AS_*, which surface_commands adds to yoke and servo.
void artificial_stability(int p, const ap_pass& ap)
{
	const flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float kias = AP_kias();
	// Only the high-speed shares fade: half strength at 2.5 kt, none at rest.
	float fade = fltlim(kias / 5.0f, 0.0f, 1.0f);
	float lo_p = AUG_low_share(v.ASlo_the_V, v.AShi_the_V, kias);
	float lo_h = AUG_low_share(v.ASlo_psi_V, v.AShi_psi_V, kias);
	float lo_r = AUG_low_share(v.ASlo_phi_V, v.AShi_phi_V, kias);
	float hi_p = interp(v.ASlo_the_V, 0.0f, v.AShi_the_V, 1.0f, kias, 0) * fade;
	float hi_h = interp(v.ASlo_psi_V, 0.0f, v.AShi_psi_V, 1.0f, kias, 0) * fade;
	float hi_r = interp(v.ASlo_phi_V, 0.0f, v.AShi_phi_V, 1.0f, kias, 0) * fade;

	float in_p = mnw.YK_ptch + ap.AP_ptch + f.elev_trim;
	float in_h = mnw.YK_hdng + ap.AP_hdng + f.rudd_trim;
	float in_r = mnw.YK_roll + ap.AP_roll + f.ailn_trim;

	float p_lo = (in_p * v.ASlo_max_thedot - f.Q) * v.ASlo_thedot_k;
	float h_lo = (in_h * v.ASlo_max_psidot - f.R) * v.ASlo_psidot_k;
	float r_lo = (in_r * v.ASlo_max_phidot - f.P) * v.ASlo_phidot_k;
	if (v.lo_speed_is_position) {
		// The wrap takes the short way round, so an attitude error of 350 degrees counts as -10.
		p_lo += v.ASlo_the_k * fltwrap(in_p * v.ASlo_max_the - f.the, -180.0f, 180.0f);
		r_lo += v.ASlo_phi_k * fltwrap(in_r * v.ASlo_max_phi - f.phi, -180.0f, 180.0f);
	}
	// Load factor and angle of attack both pull towards the demand, while their rates of change,
	// from the autopilot's derive step, damp it.
	float p_hi = (in_p * v.AShi_max_G - f.g_nrml) * v.AShi_G_k - ap.Glo_dot * v.AShi_Gdot_k +
	             (in_p * v.AShi_max_alpha - ap.alph_use) * v.AShi_alpha_k - ap.alp_dot * v.AShi_alphadot_k;
	float h_hi = (in_h * v.AShi_max_beta - ap.beta_use) * v.AShi_beta_k - f.R * v.AShi_betadot_k;
	float r_hi = (in_r * v.AShi_max_phidot - f.P) * v.AShi_phidot_k;
	if (!stg.yaw_damper_on) h_lo = h_hi = 0.0f;
	if (!stg.art_stab_on) p_lo = h_lo = r_lo = p_hi = h_hi = r_hi = 0.0f;

	// c_rat_artstab is 1 / q_rat, so gains fall as airspeed rises: without a collective, at three
	// times V_ref the ratio is (3 / 1.5)^2 = 4 and corrections shrink to a quarter.
	float scale = failed(p, 46) ? 0.0f : ap.c_rat_artstab;
	float scale_h = f.onground_all ? 0.0f : scale;
	mnw.AS_ptch = (p_lo * lo_p + p_hi * hi_p) * scale;
	mnw.AS_roll = (r_lo * lo_r + r_hi * hi_r) * scale;
	mnw.AS_hdng = (h_lo * lo_h + h_hi * hi_h) * scale_h;
}

void trims(int p, const ap_pass& ap)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float dt = mnw.prd_FM;
	// A full yoke deflection held for one second moves the trim by 0.1; the servo's pitch command
	// below does the same.
	if (v.auto_trim_EQ) f.elev_trim += mnw.YK_ptch * 0.1f * dt;
	if (ap.getting_pitch_auto) f.elev_trim += ap.AP_ptch * 0.1f * dt;
	f.elev_trim = fltlim(f.elev_trim, -v.min_trim_elev, v.max_trim_elev);
	f.ailn_trim = fltlim(f.ailn_trim, -v.min_trim_ailn, v.max_trim_ailn);
	f.rudd_trim = fltlim(f.rudd_trim, -v.min_trim_rudd, v.max_trim_rudd);
	// Zeroing comes after the limits and repeats each pass, so no trim builds up while the failure
	// lasts.
	if (failed(p, 24)) f.elev_trim = 0.0f;
	if (failed(p, 23)) f.ailn_trim = 0.0f;
	if (failed(p, 25)) f.rudd_trim = 0.0f;
}

void surface_commands(int p, const ap_pass& ap)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	// Full authority needs only two thirds of hydraulic pressure; at 0.4 it is 0.6, unless manual
	// reversion gives more.
	float hyd_auth = fltlim(rel.hyd_rat * 1.5f, 0.0f, 1.0f);
	float auth = fmaxf(v.manual_reversion_rat, hyd_auth);
	float fp = (mnw.YK_ptch + ap.AP_ptch + mnw.AS_ptch) * auth + v.elev_tab;
	float fh = (mnw.YK_hdng + ap.AP_hdng + mnw.AS_hdng) * auth + v.rudd_tab;
	float fr = (mnw.YK_roll + ap.AP_roll + mnw.AS_roll) * auth + v.ailn_tab;
	// Taken before aileron trim joins fr, so roll trim does not feed the rudder.
	if (fabsf(v.rudd_with_ailn_rat) > 0.01f) fh += fr * v.rudd_with_ailn_rat;
	if (fabsf(v.elev_with_flap_rat) > 0.01f) fp += f.flap_rat * v.elev_with_flap_rat;
	if (!v.is_flying_stab) fp += f.elev_trim;
	fh += f.rudd_trim;
	fr += f.ailn_trim;
	fp = fltlim(fp, -1.0f, 1.0f);
	fh = fltlim(fh, -1.0f, 1.0f);
	fr = fltlim(fr, -1.0f, 1.0f);
	// A failed control loses its travel to one side.
	if (failed(p, 17)) fr = fltlim(fr, 0.0f, 1.0f);
	if (failed(p, 18)) fr = fltlim(fr, -1.0f, 0.0f);
	// Failures 19 and 20 together leave the elevator at 0.
	if (failed(p, 19)) fp = fltlim(fp, -1.0f, 0.0f);
	if (failed(p, 20)) fp = fltlim(fp, 0.0f, 1.0f);
	if (failed(p, 21)) fh = fltlim(fh, 0.0f, 1.0f);
	if (failed(p, 22)) fh = fltlim(fh, -1.0f, 0.0f);
	// The next pass's vertical law reads this to stop its integrators winding at the elevator
	// stops.
	f.FC_ptch = fp;
	f.FC_hdng = fh;
	f.FC_roll = fr;
}

}  // namespace

float AUG_low_share(float lo_v, float hi_v, float kias) { return interp(lo_v, 1.0f, hi_v, 0.0f, kias, 0); }

void AUG_surface_commands(int p, const ap_pass& ap)
{
	if (!net.getting_astab) artificial_stability(p, ap);
	// Runs before the surface commands so they use this pass's trim.
	trims(p, ap);
	if (!net.getting_flightcons) surface_commands(p, ap);
}
