// Ground and water reaction of the user's aircraft: nose-wheel steering, water or ground under
// it, friction by surface, wing-tip and body contact points, brakes with anti-skid, auto-brake
// and differential brakes, a blown tyre's wobble, the contact flags; on water the hull panels,
// water rudder, water sound and anchor; the fire-fighting scoop and dump.
#include "flight/FLTGRND.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "devices/HL_SOUND.h"
#include "flight/FLTGEAR.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

#define FAIL_DONE 6

namespace {

int down[73];               // last contact result of each gear part
float braking_red;          // auto-brake release
float wheel_rotation[6];    // wheel angle of each gear for the blown-tyre wobble, deg
float time_last_play;       // when the water sound last started, s
float anchor_x, anchor_z;   // where the aircraft was last moored, m

// Friction coefficients of the surface under the aircraft.
struct surface_fric {
	float mco, rco, bco;
};

int use_rudder_pedals()
{
	return mnw.eq_ped_nobrk || mnw.eq_ped_wibrk || net.getting_rawjoy || net.getting_astab ||
	       net.getting_flightcons || msc.ai_flys;
}

// The hardest contact since the world checks last took it (GRND_take_impact).
grnd_impact impact;

// The contact point of aircraft 0 at (x, y, z): world position and velocity of its centre.
int contact(int en, float x, float y, float z, float rco, float sco, float kco, float spr,
            float dmp, float* steer)
{
	const flt_struct& f = flt[0];
	int down = handle_contact_point(0, en, (float)f.dob_x, f.vx, x, 0.0f, rco, (float)f.dob_y, f.vy, y,
	                                0.0f, sco, spr, steer, (float)f.dob_z, f.vz, z, 0.0f, kco, dmp);
	float depth = GEAR_last_depth();
	if (depth > 0.0f) {
		impact.closing = fltmax2(impact.closing, GEAR_last_closing());
		if (en < 67 || en > 72) impact.body_depth = fltmax2(impact.body_depth, depth);
	}
	return down;
}

surface_fric surface_friction()
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	surface_fric s{0.4f, v.roll_co, v.brake_co};
	int t = env.surf_tex;
	if (t <= 49) {
		s = {0.8f, s.rco * 4.0f, s.bco * 0.75f};
	} else if (t == 164 || t == 170) {
		s = {0.2f, s.rco * 2.0f, s.bco * 0.75f};
	} else if (t == 165 || t == 171 || t == 166) {
		s = {0.8f, s.rco * 4.0f, s.bco * 0.75f};
	} else if (t == 167) {
		s = {0.4f, s.rco, s.bco * 0.75f};
	} else if (atm.rway_fric_code == 2 && f.V_msc >= GRND_hydroplane_v()) {
		s.rco = s.bco = 0.01f;
	}
	return s;
}

// Wing-tip points of parts 8 to 27.
void wing_tip_contacts(const surface_fric& s)
{
	const veh_struct& v = veh[0];
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(0, n, 6)) continue;
		float el = (float)v.els[n];
		float x = get_el_base_loc(0, n, el, 'X');
		float y = get_el_base_loc(0, n, el, 'Y');
		float z = get_el_base_loc(0, n, el, 'Z');
		float steer = 0.0f;
		contact(n, x, y, z, s.mco, s.mco, s.mco, v.gearcon[n], v.geardmp[n], &steer);
	}
}

// Bottom and top of every second station of bodies 44 to 60.
void body_contacts(const surface_fric& s)
{
	const veh_struct& v = veh[0];
	for (int n = 44; n <= 60; n++) {
		if (!have_this_part(0, n, 6)) continue;
		int ns = GEAR_body_stations(n), half = GEAR_body_radials(n) / 2;
		for (int i = 0; i < ns; i += 2) {
			const int radial[2] = {half, 0};
			for (int r : radial) {
				float steer = 0.0f;
				contact(n, v.Xarm[n] + v.body_X[n][i][r], v.Yarm[n] + v.body_Y[n][i][r],
				        v.Zarm[n] + v.body_Z[n][i][r], s.mco, s.mco, s.mco, 0.25f * v.gearcon[n],
				        0.25f * v.geardmp[n], &steer);
			}
		}
	}
}

// Brake ratio of gear n: the pilot's, less anti-skid and auto-brake, plus the differential.
float part_brake_of(int n)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	if (v.gear_steers[n]) return 0.001f;
	const float omega_full = 4.0f;
	float pb = f.parkbrake + 0.001f;
	if (f.tire_omega[n] > 2.0f * omega_full) {
		float slide_v = (f.term_omega[n] - f.tire_omega[n]) * v.tire_radius[n];
		pb *= fltlim(1.0f - 2.0f * slide_v, 0.25f, 1.0f);
	}
	if (f.parkbrake > 0.99f && v.fbrk_on_td_EQ) {
		float max_g = -1.0f;
		switch (stg.auto_brake_lvl) {
		case 2: max_g = 0.125f; break;
		case 3: max_g = 0.155f; break;
		case 4: max_g = 0.225f; break;
		case 5: max_g = 0.4f; break;
		default: break;
		}
		if (max_g > 0.0f) {
			float dt = mnw.prd_FM;
			braking_red = (1.0f - dt) * braking_red + 20.0f * (f.g_axil - max_g) * dt;
			pb = fltlim(pb - braking_red, 0.0f, 1.0f);
		}
	}
	if (v.gear_xnodef[n] < -0.05f) pb += f.l_brake_add;
	if (v.gear_xnodef[n] > 0.05f) pb += f.r_brake_add;
	return pb;
}

// Wobble factor of gear g's failed tyre by gear kind; gear 5 has no tyre failure.
float tire_blown_fac(int g)
{
	if (g < 0 || g > 4 || flt[0].fail_stat[37 + g] != FAIL_DONE) return 0.0f;
	switch (veh[0].gear_type[67 + g]) {
	case 2: case 4: return 1.0f;
	case 3: return 0.75f;
	case 5: case 6: case 7: return 0.5f;
	default: return 0.0f;
	}
}

void gear_contacts(const surface_fric& s)
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	int num_braking = 0;
	for (int n = 67; n <= 72; n++)
		if (have_this_part(0, n, 6) && !v.gear_steers[n]) num_braking++;
	if (num_braking < 1) num_braking = 1;
	for (int n = 67; n <= 72; n++) {
		if (!have_this_part(0, n, 6)) continue;
		int g = n - 67;
		float w = fltlim(f.tire_omega[n] / 4.0f, -1.0f, 1.0f);
		float pb = part_brake_of(n);
		float brake_force = v.m_max * con.g / (float)num_braking * pb;
		f.tire_trq[n] = -v.m_max * con.g / (float)num_braking * v.tire_radius[n] * pb * w;
		// Stopped, the brake holds the wheel, which the torque above (by the wheel's turning)
		// does not: the contact holds a braked tyre on its spot.
		if (!v.gear_steers[n] && v.gear_type[n] != 1) GEAR_brake_hold(n, fltlim(pb, 0.0f, 1.0f), brake_force);

		float rco = s.rco, bco = s.bco;
		if (v.gear_type[n] == 1) rco = bco = s.mco;
		float blown = tire_blown_fac(g), blown_dy = 0.0f;
		if (blown > 0.0f) {
			wheel_rotation[g] = fltwrap(wheel_rotation[g] + f.term_omega[n] * con.radtodeg * mnw.prd_FM, 0.0f, 360.0f);
			float a = wheel_rotation[g] * con.degtorad;
			float ran = (cosf(2.0f * a) + sinf(2.0f * a) + sinf(a) + cosf(a)) * 0.2f + 0.45f;
			rco += ran * blown;
			bco += ran * blown;
			blown_dy = (0.8f - 0.4f * ran) * v.tire_radius[n] * blown;
		}
		down[n] = contact(n, v.gear_xnodef[n], v.gear_ynodef[n] - v.tire_radius[n] + blown_dy,
		                  v.gear_znodef[n], rco, bco, 0.7f * bco, v.gearcon[n], v.geardmp[n],
		                  &f.tire_steer[n]);
	}
	for (int n = 67; n <= 72; n++)
		if (have_this_part(0, n, 6) && down[n]) f.onground_any = f.onground_all = 1;
	for (int n = 67; n <= 72; n++)
		if (have_this_part(0, n, 6) && !down[n] && v.gear_type[n] != 1) f.onground_all = 0;
}

// Hull and float panels: the middle radial points of every station of every body.
void hull_contacts()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	for (int n = 44; n <= 66; n++) {
		if (!have_this_part(0, n, 6)) continue;
		if (mnw.cyc_out) cyc_water_head(n);
		int ns = GEAR_body_stations(n), c = GEAR_body_radials(n) / 2;
		for (int i = 0; i < ns - 1; i++)
			for (int j = c - 3; j <= c + 2; j++) {
				float x = (v.body_X[n][i][j] + v.body_X[n][i + 1][j]) / 2.0f + v.Xarm[n];
				float y = (v.body_Y[n][i][j] + v.body_Y[n][i + 1][j]) / 2.0f + v.Yarm[n];
				float z = (v.body_Z[n][i][j] + v.body_Z[n][i + 1][j]) / 2.0f + v.Zarm[n];
				if (handle_float_point(n, i, j, x, y, z)) f.onground_any = f.onground_all = 1;
			}
	}
}

void water_rudder_and_sound()
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	float dpsi = fltwrap(f.psi - f.h_path, -180.0f, 180.0f);
	float input = (mnw.eq_ped_nobrk || mnw.eq_ped_wibrk) ? mnw.YK_hdng : mnw.YK_roll;
	float ratio = fltlim(0.05f * (v.water_rud_maxdef * input - dpsi), -1.0f, 1.0f);
	float F = fltlim(ratio * v.water_rud_area * con.planet_rho_water * f.V_msc * f.V_msc * 0.5f,
	                 -v.m_empty, v.m_empty);
	addFsgear(0, -F, 0.0f, v.water_rud_longarm);
	if (mnw.totl_time > time_last_play + 1.5f) {
		time_last_play = mnw.totl_time;
		SOUND_play_buffer(40, fltlim(f.V_msc * 0.05f, 0.0f, 1.0f), fltlim(f.V_msc * 0.02f, 0.0f, 1.0f));
	}
}

// Moored with the parking brake on the water: pulled back towards the anchor point.
void anchor()
{
	flt_struct& f = flt[0];
	if (!(f.onground_any && f.parkbrake > 0.5f)) {
		anchor_x = (float)f.dob_x;
		anchor_z = (float)f.dob_z;
		return;
	}
	// The drift from the anchor point in the aircraft's axes, like its velocity: taken in world
	// axes it would push a moored aircraft that has swung round away from its anchor.
	float dx, dy, dz;
	wrl_to_any((float)(f.dob_x - (double)anchor_x), 0.0f, (float)(f.dob_z - (double)anchor_z), &dx,
	           &dy, &dz, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
	float fx = fltlim(-f.vx_acf_axis - 0.1f * dx, -2.0f, 2.0f);
	float fz = fltlim(-f.vz_acf_axis - 0.1f * dz, -2.0f, 2.0f);
	addFsgear(0, f.m_total * fx, 0.0f, 0.0f);
	addFagear(0, f.m_total * fz, 0.0f, 0.0f);
}

}  // namespace

float GRND_hydroplane_v()
{
	const flt_struct& f = flt[0];
	float s = veh[0].tire_s_contact;
	if (!(s > 0.0f)) return 9.9e9f;  // no contact area given: the tyres never aquaplane
	return 0.0116f * sqrtf(fltmax2(f.m_total * con.lcl_g / s, 0.0f));
}

int GRND_cell_is_water()
{
	int i = intlim(flt[0].i, 0, REGION_IDIM - 2), j = intlim(flt[0].j, 0, REGION_JDIM - 2);
	int c[4] = {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]};
	for (int k : c)
		if (k == 14 || k == 15) return 1;
	return 0;
}

int GRND_over_water()
{
	return GRND_cell_is_water() && !env.over_carr && !env.over_frig && !env.over_obs &&
	       !net.getting_terrain;
}

void GRND_reset()
{
	for (int n = 0; n < 73; n++) down[n] = 0;
	braking_red = 0.0f;
	for (int g = 0; g < 6; g++) wheel_rotation[g] = 0.0f;
	time_last_play = 0.0f;
	anchor_x = (float)flt[0].dob_x;
	anchor_z = (float)flt[0].dob_z;
	impact = grnd_impact{};
}

float GRND_braking_red() { return braking_red; }

grnd_impact GRND_take_impact()
{
	grnd_impact i = impact;
	impact = grnd_impact{};
	return i;
}

void GRND_surface_friction(float* mco, float* rco, float* bco)
{
	surface_fric s = surface_friction();
	*mco = s.mco;
	*rco = s.rco;
	*bco = s.bco;
}

float GRND_part_brake(int n) { return part_brake_of(intlim(n, 67, 72)); }

void steering_stage()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	int sg = intlim(v.steer_gear, 0, 72);
	for (int n = 67; n <= 72; n++) {
		if (!have_this_part(0, n, 6)) continue;
		f.tire_steer[n] = 0.0f;
		if (!v.gear_steers[n]) continue;
		if (v.nw_steerdeg1 < 0.01f) {
			f.tire_steer[n] = -f.beta;
			continue;
		}
		float input = use_rudder_pedals() ? mnw.YK_hdng : mnw.YK_roll;
		if (v.gear_znodef[n] > 0.0f) input = -input;
		float limit = f.tire_omega[sg] < v.nw_cutoff_omega ? v.nw_steerdeg1 : v.nw_steerdeg2;
		f.tire_steer[n] = input * limit;
	}
	f.onground_any = f.onground_all = 0;
	for (int n = 67; n <= 72; n++) {
		if (!have_this_part(0, n, 6)) continue;
		f.tire_vrt_def_veh[n] = 0.0f;
		f.tire_skid_rat[n] = 0.0f;
	}
}

void surface_contact_stage()
{
	flt_struct& f = flt[0];
	if (GRND_over_water()) {
		hull_contacts();
		if (f.onground_any) water_rudder_and_sound();
		anchor();
		return;
	}
	surface_fric s = surface_friction();
	wing_tip_contacts(s);
	body_contacts(s);
	gear_contacts(s);
}

void scoop_dump_stage()
{
	const veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	if (!v.jett_is_water) return;
	float dt = mnw.prd_FM;
	if (stg.water_scoop && f.onground_any && GRND_cell_is_water() && f.m_jettison < v.m_jettison) {
		f.faxil_aero_acf += v.m_jettison / 12.0f * f.V_msc;
		f.m_jettison += v.m_jettison / 12.0f * dt;
	}
	if (f.is_dumping_water) {
		f.m_jettison -= v.m_jettison / 4.0f * dt;
		if (f.m_jettison <= 0.0f) f.is_dumping_water = 0;
	}
	f.m_jettison = fltlim(f.m_jettison, 0.0f, v.m_jettison);
}
