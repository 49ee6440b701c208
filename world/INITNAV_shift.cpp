// Turning local-frame vectors with the region frame's quaternions.
#include "world/INITNAV_shift.h"

#include <cstring>

// v = (0, north, east, down) = (0, -z, x, -y); v' = q v q*. One body for both precisions.
template <typename T>
static void SHIFT_turn(const T* q, T x, T y, T z, T* out_x, T* out_y, T* out_z)
{
	T vn = -z, ve = x, vd = -y;
	T q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
	// t = q v
	T t0 = -q1 * vn - q2 * ve - q3 * vd;
	T t1 = q0 * vn + q2 * vd - q3 * ve;
	T t2 = q0 * ve - q1 * vd + q3 * vn;
	T t3 = q0 * vd + q1 * ve - q2 * vn;
	// v' = t q*, q* = (q0, -q1, -q2, -q3)
	T n = -t0 * q1 + t1 * q0 - t2 * q3 + t3 * q2;
	T e = -t0 * q2 + t1 * q3 + t2 * q0 - t3 * q1;
	T d = -t0 * q3 - t1 * q2 + t2 * q1 + t3 * q0;
	*out_x = e;
	*out_y = -d;
	*out_z = -n;
}

void rot_quat(const float* q, float x, float y, float z, float* out_x, float* out_y, float* out_z)
{
	SHIFT_turn(q, x, y, z, out_x, out_y, out_z);
}

void rot_quat_d(const double* q, double x, double y, double z, double* out_x, double* out_y, double* out_z)
{
	SHIFT_turn(q, x, y, z, out_x, out_y, out_z);
}

#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/hl_clear.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_mmap.h"
#include "plugins/VLPluginGlue.h"
#include "world/INITNAV_tile.h"

// The turn between the frames of two region centres at latitudes lato (old) and latn (new),
// dlon degrees of longitude apart (new minus old).
static void REGION_frame_quat_d(double lato, double latn, double dlon, double Q[4])
{
	double d2r = con.degtorad;  // the constant the latitude and longitude conversions use
	double sl = sin(dlon * 0.5 * d2r), cl = cos(dlon * 0.5 * d2r);
	double sn = sin(latn * 0.5 * d2r), cn = cos(latn * 0.5 * d2r);
	double so = sin(lato * 0.5 * d2r), co = cos(lato * 0.5 * d2r);
	// cos((n - o)/2) = cn co + sn so, cos((n + o)/2) = cn co - sn so, and so on.
	Q[0] = sn * cl * so + cn * cl * co;
	Q[1] = -(sl * (cn * co - sn * so));
	Q[2] = cl * (sn * co - cn * so);
	Q[3] = sl * (sn * co + cn * so);
}

void REGION_shift_quat_d(int code, double Q[4])
{
	double dlat = code == 4 ? 1.0 : (code == 5 ? -1.0 : 0.0);
	double dlon = code == 3 ? 1.0 : (code == 2 ? -1.0 : 0.0);
	int p = env.planet == 1 ? 1 : 0;
	double latn = (double)env.lat_sou + lat_secs_os[p];
	REGION_frame_quat_d(latn - dlat, latn, dlon, Q);
}

void REGION_shift_quat(int code, float Q[4])
{
	double D[4];
	REGION_shift_quat_d(code, D);
	for (int k = 0; k < 4; k++) Q[k] = (float)D[k];
}

static void SHIFT_point(const float* Q, float* x, float* y, float* z)
{
	float R = con.planet_rad;
	float yy = *y + R;
	rot_quat(Q, *x, yy, *z, x, &yy, z);
	*y = yy - R;
}

static void SHIFT_vector(const float* Q, float* x, float* y, float* z) { rot_quat(Q, *x, *y, *z, x, y, z); }

// A ground point at height h: x and z carried, its height dropped.
static void SHIFT_ground(const float* Q, float* x, float* z, float h)
{
	float y = h + con.planet_rad, dummy;
	rot_quat(Q, *x, y, *z, x, &dummy, z);
}

// The aircraft's position is turned in double: in float the planet's radius leaves steps of
// half a metre, and the aircraft would drop a metre at every region step.
static void SHIFT_aircraft(const float* Q, const double* Qd, int p)
{
	flt_struct& f = flt[p];
	double R = con.planet_rad;
	double y = f.dob_y + R;
	rot_quat_d(Qd, f.dob_x, y, f.dob_z, &f.dob_x, &y, &f.dob_z);
	f.dob_y = y - R;
	SHIFT_vector(Q, &f.vx, &f.vy, &f.vz);
	// q = Q (x) q, the frame turn applied after the aircraft's own attitude.
	float a0 = Q[0], a1 = Q[1], a2 = Q[2], a3 = Q[3];
	float b0 = f.q[0], b1 = f.q[1], b2 = f.q[2], b3 = f.q[3];
	float q0 = a0 * b0 - a1 * b1 - a2 * b2 - a3 * b3;
	float q1 = a0 * b1 + a1 * b0 + a2 * b3 - a3 * b2;
	float q2 = a0 * b2 - a1 * b3 + a2 * b0 + a3 * b1;
	float q3 = a0 * b3 + a1 * b2 - a2 * b1 + a3 * b0;
	float A = 2.0f * (q0 * q3 + q1 * q2);
	float B = q0 * q0 + q1 * q1 - q2 * q2 - q3 * q3;
	float C = 2.0f * (q1 * q3 - q0 * q2);
	float D = 2.0f * (q0 * q1 + q2 * q3);
	float E = q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3;
	float s = (float)sqrt(1.0 / (q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3));
	f.q[0] = q0 * s;
	f.q[1] = q1 * s;
	f.q[2] = q2 * s;
	f.q[3] = q3 * s;
	float r2d = con.radtodeg;
	float c = fltlim(C, -1.0f, 1.0f);
	f.psi = fltwrap(atan2f(A, B) * r2d, 0.0f, 360.0f);
	f.the = fltwrap(-atan2f(c, sqrtf(1.0f - c * c)) * r2d, -180.0f, 180.0f);
	f.phi = fltwrap(atan2f(D, E) * r2d, -180.0f, 180.0f);
}

void REGION_carry_aircraft(float old_lat_sou, float old_lon_wes)
{
	double Qd[4];
	float Q[4];
	int pl = env.planet == 1 ? 1 : 0;
	double dlon = dobwrap((double)env.lon_wes - (double)old_lon_wes, -180.0, 180.0);
	double lato = (double)old_lat_sou + lat_secs_os[pl], latn = (double)env.lat_sou + lat_secs_os[pl];
	REGION_frame_quat_d(lato, latn, dlon, Qd);
	for (int k = 0; k < 4; k++) Q[k] = (float)Qd[k];
	for (int p = 0; p < VLPGetNumberPlanesToHandle(stg.numacf, 0) && p < ACF_MAX; p++) {
		const float* q = flt[p].q;
		// An aircraft never placed has no attitude to turn: it would come out not a number.
		if (q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3] <= 0.0f) continue;
		SHIFT_aircraft(Q, Qd, p);
	}
}

static void SHIFT_carry(const float* Q, const double* Qd)
{
	for (int p = 0; p < VLPGetNumberPlanesToHandle(stg.numacf, 0) && p < ACF_MAX; p++)
		SHIFT_aircraft(Q, Qd, p);
	for (int k = 0; k < 8; k++)
		for (int n = 0; n < 1000; n++)
			if (scn.cont_inited[k][n])
				SHIFT_point(Q, &scn.cont_xyz[k][n][0], &scn.cont_xyz[k][n][1], &scn.cont_xyz[k][n][2]);
	for (auto& f : scn.firexyz) SHIFT_point(Q, &f[0], &f[1], &f[2]);
	SHIFT_point(Q, &ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2]);
	SHIFT_point(Q, &ren.spot_x, &ren.spot_y, &ren.spot_z);
	for (int b = 0; b < 6; b++) {
		SHIFT_point(Q, &env.boat_x[b], &env.boat_y[b], &env.boat_z[b]);
		SHIFT_ground(Q, &scn.xlast[b], &scn.zlast[b], env.boat_y[b]);
		for (int pt = 0; pt < 30; pt++)
			for (int k = 0; k < 3; k++)
				SHIFT_ground(Q, &scn.cp[b][pt][k][0], &scn.cp[b][pt][k][1], env.boat_y[b]);
	}
	for (vec_puf_struct& u : vec_puf) {
		if (!u.in_play) continue;
		float y0 = u.s_y;
		SHIFT_point(Q, &u.s_x, &u.s_y, &u.s_z);
		u.s_miny += u.s_y - y0;
	}
	for (vec_bro_struct& b : vec_bro) {
		if (b.type == 0) continue;
		SHIFT_vector(Q, &b.vx, &b.vy, &b.vz);
		SHIFT_point(Q, &b.x, &b.y, &b.z);
	}
	for (int p = 0; p < VLPGetNumberPlanesToHandle(stg.numacf, 0) && p < ACF_MAX; p++)
		for (int w = 0; w < 24; w++) {
			wpn_struct& wp = veh[p].wpn[w];
			if (wp.type == 0 || wp.free_flyer == 0 || wp.action_mode != 1) continue;
			SHIFT_vector(Q, &wp.vx, &wp.vy, &wp.vz);
			SHIFT_point(Q, &wp.x, &wp.y, &wp.z);
		}
	if (ren.cld_buc_dx > 0.0f && ren.cld_buc_dz > 0.0f)
		SHIFT_ground(Q, &ren.cld_buc00_origin_x, &ren.cld_buc00_origin_z, 0.0f);
}

void REGION_reset_grids()
{
	MEM_clear(is_apt, sizeof(is_apt));
	REGION_empty_cell_lists();
	// The vertex grids are written whole at every load: large pages spare a first load a
	// fault for every small page of them.
	static bool advised = false;
	if (!advised) {
		SYS_AdviseLargePages(planexyz, sizeof(planexyz));
		SYS_AdviseLargePages(planest, sizeof(planest));
		SYS_AdviseLargePages(landuse, sizeof(landuse));
		advised = true;
	}
	int p = env.planet == 1 ? 1 : 0;
	for (int i = 0; i <= regn_imax[p]; i++)
		for (int j = 0; j <= regn_jmax[p]; j++) {
			landuse[i][j] = 15;
			static const float unit[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
			memcpy(planest[i][j], unit, sizeof(unit));
		}
	// Each vertex at its latitude and longitude on the planet; the grid's rows share their
	// latitude and its columns their longitude.
	double lat[REGION_JDIM], lon[REGION_IDIM];
	int nj = regn_jmax[p] + 1, ni = regn_imax[p] + 1;
	for (int j = 0; j < nj; j++) lat[j] = env.lat_sou + (double)j / file_jmax[p];
	for (int i = 0; i < ni; i++) lon[i] = env.lon_wes + (double)i / file_imax[p];
	xdob_xyz_grid(lat, nj, lon, ni, &planexyz[0][0], REGION_JDIM);
}

int MP_shift_and_clear(int code)
{
	if (code == 1) {
		// A full reload places the aircraft afresh; the ships that belong to a place go away
		// so the finishing task can set them near a coast of the new region.
		const int away[4] = {0, 1, 3, 4};
		for (int b : away) {
			env.boat_x[b] = -9.9e9f;
			env.boat_z[b] = -9.9e9f;
			if (b <= 1) env.boat_psi[b] = 0.0f;
		}
	} else {
		double Qd[4];
		float Q[4];
		REGION_shift_quat_d(code, Qd);
		for (int k = 0; k < 4; k++) Q[k] = (float)Qd[k];
		SHIFT_carry(Q, Qd);
	}
	REGION_reset_grids();
	return 1;
}
