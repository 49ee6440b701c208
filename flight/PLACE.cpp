// Placing one computer-flown aircraft: a cleared flight state with position, attitude,
// horizontal speed along the heading, running engines, gear by kind and quaternion.
#include "flight/PLACE.h"

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "flight/DEF_angles.h"

// Grid cell along one axis: the position's share of the region's extent; a region of no
// extent gives the middle cell.
static int place_cell(int n, float v, float edge0, float edge1)
{
	if (edge0 == edge1) return (int)((n - 1) * 0.5f);
	return (int)((float)(n - 1) * (v - edge0) / (edge1 - edge0));
}

void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float speed,
                int ai_app_mode)
{
	if (p < 0 || p >= ACF_MAX) return;
	flt_struct& f = flt[p];
	memset(&f, 0, sizeof f);
	f.update_type = 1;  // computer-flown from the next frame on
	f.last_time_rcvd = -9999.0f;

	f.the = the;
	f.psi = psi;
	f.phi = phi;
	f.dob_x = x;
	f.dob_y = y;
	f.dob_z = z;
	f.V_msc = speed;

	// Horizontal velocity whatever the pitch; heading 0 flies toward minus z (north).
	float s = (float)sin(psi * con.degtorad);
	float c = (float)cos(psi * con.degtorad);
	f.vx = speed * s;
	f.vy = 0.0f;
	f.vz = -speed * c;

	f.ai_app_mode = ai_app_mode;

	int pl = env.planet == 1 ? 1 : 0;
	float fx = (float)f.dob_x, fz = (float)f.dob_z;
	f.i = place_cell(regn_imax[pl], fx, env.lo_x, env.hi_x);
	f.j = place_cell(regn_jmax[pl], fz, env.hi_z, env.lo_z);  // row 0 at the southern edge

	// Retractable gear goes up, fixed gear stays down; the handle stays at 0 either way.
	for (int g = 67; g <= 72; g++) {
		veh[p].gear_deploy[g] = veh[p].gear_retract ? 0.0f : 1.0f;
		f.tire_vrt_def_veh[g] = 0.0f;
	}

	for (int e = 0; e < 8; e++) {
		f.ENGN_burning_fuel[e] = 1;
		f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 1.0f;
		f.ENGN_tacrad[e] = f.POINT_tac_rad[e] = 99.9f;
		int t = veh[p].engn_type[e];
		int turns_prop = (t == 0 || t == 1 || t == 2 || t == 3 || t == 8);
		f.POINT_DVinc[e] = con.lcl_a * (turns_prop ? 0.1f : 0.75f);
	}

	float ht = the * con.degtorad * 0.5f, hp = psi * con.degtorad * 0.5f,
	      hr = phi * con.degtorad * 0.5f;
	float st = (float)sin(ht), ct = (float)cos(ht);
	float sp = (float)sin(hp), cp = (float)cos(hp);
	float sr = (float)sin(hr), cr = (float)cos(hr);
	f.q[0] = cr * ct * cp + sr * st * sp;
	f.q[1] = sr * ct * cp - cr * st * sp;
	f.q[2] = cr * st * cp + sr * ct * sp;
	f.q[3] = cr * ct * sp - sr * st * cp;

	update_def_angles(p);
}
