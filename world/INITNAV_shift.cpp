// Turning local-frame vectors with the region frame's quaternions.
#include "world/INITNAV_shift.h"

void rot_quat(const float* q, float x, float y, float z, float* out_x, float* out_y, float* out_z)
{
	// v = (0, north, east, down) = (0, -z, x, -y); v' = q v q*.
	float vn = -z, ve = x, vd = -y;
	float q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
	// t = q v
	float t0 = -q1 * vn - q2 * ve - q3 * vd;
	float t1 = q0 * vn + q2 * vd - q3 * ve;
	float t2 = q0 * ve - q1 * vd + q3 * vn;
	float t3 = q0 * vd + q1 * ve - q2 * vn;
	// v' = t q*, q* = (q0, -q1, -q2, -q3)
	float n = -t0 * q1 + t1 * q0 - t2 * q3 + t3 * q2;
	float e = -t0 * q2 + t1 * q3 + t2 * q0 - t3 * q1;
	float d = -t0 * q3 - t1 * q2 + t2 * q1 + t3 * q0;
	*out_x = e;
	*out_y = -d;
	*out_z = -n;
}
