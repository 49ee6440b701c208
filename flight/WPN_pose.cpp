// The pose of a weapon on its mount: the mount angles, the turn of the moving part it hangs on,
// and from them its attitude and position relative to the aircraft and in the world.
#include "flight/WPN_pose.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// The wing or tail part that a part-based attachment names; -1 outside the editor's list.
static int att_part(int p, int en)
{
	// Editor values 0 to 11 become part indices 8 to 19, so a stored 3 selects part 11.
	int k = veh[p].wpn_att_prt[en];
	return (k >= 0 && k <= 11) ? 8 + k : -1;
}

// Code 6 gives no pitch here because wpn_att_psi turns that one in heading; codes 12 to 17 feed
// all three angle functions.
float wpn_att_the(int p, int en)
{
	const flt_struct& f = flt[p];
	int code = veh[p].wpn_att_con[en], k = att_part(p, en);
	switch (code) {
	case 1: return k < 0 ? 0.0f : f.flap_def[k];
	// Scales with slat travel, so a ratio of 0.5 pitches the weapon by -60 degrees.
	case 2: return (float)(-120.0f * f.slat_rat);
	case 3: return k < 0 ? 0.0f : -f.ail1_def[k];
	case 4: return k < 0 ? 0.0f : -f.ail2_def[k];
	case 5: return k < 0 ? 0.0f : -f.elev_def[k];
	case 7: return k < 0 ? 0.0f : -f.spo1_def[k];
	case 8: return k < 0 ? 0.0f : -f.spo2_def[k];
	case 9: return k < 0 ? 0.0f : -f.yawb_def[k];
	case 10: return -f.sbrk_rat * veh[p].sbrk_up;
	case 11: return f.stab_def;
	default: break;
	}
	// Codes 12 to 17 read gear_the entries 67 to 72; the heading and roll functions use the same
	// offset and must stay in step.
	if (code >= 12 && code <= 17) return f.gear_the[67 + code - 12];
	return 0.0f;
}

float wpn_att_psi(int p, int en)
{
	int code = veh[p].wpn_att_con[en], k = att_part(p, en);
	if (code == 6) return k < 0 ? 0.0f : flt[p].rudd_def[k];
	if (code >= 12 && code <= 17) return flt[p].gear_psi[67 + code - 12];
	return 0.0f;
}

float wpn_att_phi(int p, int en)
{
	int code = veh[p].wpn_att_con[en];
	if (code >= 12 && code <= 17) return flt[p].gear_phi[67 + code - 12];
	return 0.0f;
}

// Turns v by R(psi, the, phi) in degrees.
static void turn_by(float psi, float the, float phi, float v[3])
{
	float x, y, z;
	any_to_wrl(v[0], v[1], v[2], &x, &y, &z, sinf(psi * con.degtorad), cosf(psi * con.degtorad),
	           sinf(the * con.degtorad), cosf(the * con.degtorad), sinf(phi * con.degtorad), cosf(phi * con.degtorad));
	v[0] = x;
	v[1] = y;
	v[2] = z;
}

// Turns a nose vector and an up vector through the three sets in order, then reads heading and
// pitch off the nose and roll off the up vector. Turns do not commute, so swapping sets changes
// the result. Headings of 90 then 180 give -90 from atan2f, wrapped to 270.
void get_euler_from_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2, float the3,
                           float* the, float phi1, float phi2, float phi3, float* phi)
{
	float f[3] = {0.0f, 0.0f, -1.0f}, u[3] = {0.0f, 1.0f, 0.0f};
	const float sets[3][3] = {{psi1, the1, phi1}, {psi2, the2, phi2}, {psi3, the3, phi3}};
	for (int k = 0; k < 3; k++) {
		turn_by(sets[k][0], sets[k][1], sets[k][2], f);
		turn_by(sets[k][0], sets[k][1], sets[k][2], u);
	}
	*psi = fltwrap(atan2f(f[0], -f[2]) * con.radtodeg, 0.0f, 360.0f);
	*the = atan2f(f[1], pythag(f[0], f[2])) * con.radtodeg;
	// Heading and then pitch are undone on the up vector; the sideways lean that remains is the
	// roll. With the nose vertical, heading is poorly defined, but roll is measured against
	// whichever heading came out, so the three angles still agree.
	float sp = sinf(*psi * con.degtorad), cp = cosf(*psi * con.degtorad);
	float st = sinf(*the * con.degtorad), ct = cosf(*the * con.degtorad);
	float xu = cp * u[0] + sp * u[2], yu = u[1], zu = cp * u[2] - sp * u[0];
	float yu2 = ct * yu + st * zu;
	*phi = atan2f(xu, yu2) * con.radtodeg;
}

void att_to_veh(float x_att, float y_att, float z_att, float* x_veh, float* y_veh, float* z_veh, int p, int en)
{
	const wpn_struct& w = veh[p].wpn[en];
	float v[3] = {x_att, y_att, z_att};
	// Reads the weapon's aircraft-relative angles, so attach_weapon has to store those before
	// calling this.
	turn_by(w.psi_acf, w.the_acf, w.phi_acf, v);
	*x_veh = v[0];
	*y_veh = v[1];
	*z_veh = v[2];
}

void veh_to_wrl(float x_lcl, float y_lcl, float z_lcl, float* x_psi, float* y_psi, float* z_psi, int w)
{
	// Rotation only, using the stored sines and cosines; the caller adds the aircraft's position.
	const flt_struct& f = flt[w];
	any_to_wrl(x_lcl, y_lcl, z_lcl, x_psi, y_psi, z_psi, f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
}

void attach_weapon(int p, int en)
{
	// A bad aircraft or slot index leaves everything untouched.
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 23) return;
	veh_struct& v = veh[p];
	wpn_struct& w = v.wpn[en];
	const flt_struct& f = flt[p];
	w.psi_con = v.psi_wpn_att[en];
	w.the_con = v.the_wpn_att[en];
	w.phi_con = v.phi_wpn_att[en];
	// The aiming offset joins the mount angles before the moving part's turn is applied. A YK_roll
	// of 0.5 with a 10 degree limit adds 5 degrees of heading.
	if (w.type == 3 && stg.gun_armed) {
		w.psi_con += mnw.YK_roll * w.gun_del_psi_deg_max;
		w.the_con += mnw.YK_ptch * w.gun_del_the_deg_max;
	}
	get_euler_from_eulers(w.psi_con, wpn_att_psi(p, en), 0.0f, &w.psi_acf, w.the_con, wpn_att_the(p, en), 0.0f, &w.the_acf,
	                      w.phi_con, wpn_att_phi(p, en), 0.0f, &w.phi_acf);
	float x, y, z;
	// The negated attachment point, turned into aircraft axes, leads from the mount to the
	// weapon's origin, so the weapon pivots about its attachment point.
	att_to_veh(-w.x_wpn_att, -w.y_wpn_att, -w.z_wpn_att, &x, &y, &z, p, en);
	x += v.x_wpn_att[en];
	y += v.y_wpn_att[en];
	z += v.z_wpn_att[en];
	veh_to_wrl(x, y, z, &w.x, &w.y, &w.z, p);
	// Until here w.x holds only the offset from the aircraft; the sum is formed in double and
	// rounded once when stored.
	w.x = (float)((double)w.x + f.dob_x);
	w.y = (float)((double)w.y + f.dob_y);
	w.z = (float)((double)w.z + f.dob_z);
	get_euler_from_eulers(w.psi_acf, f.psi, 0.0f, &w.psi_wrl, w.the_acf, f.the, 0.0f, &w.the_wrl, w.phi_acf, f.phi, 0.0f,
	                      &w.phi_wrl);
	w.vx = f.vx;
	w.vy = f.vy;
	w.vz = f.vz;
	w.Prad = f.Prad;
	w.Qrad = f.Qrad;
	w.Rrad = f.Rrad;
	// Built from the world angles, so it must follow their calculation above.
	init_quaternion(w.psi_wrl, w.the_wrl, w.phi_wrl, w.q);
	w.i = f.i;
	w.j = f.j;
}
