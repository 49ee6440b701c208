// Aircraft records for the ground and water tests.
#include "tests/flight/support/ground_support.h"

#include <cmath>

#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace gs {

void make_trainer_on_wheels(veh_struct* v)
{
	fh::make_trainer(v);
	v->m_max = 1100.0f;
	for (int n = 67; n <= 69; n++) {
		v->tire_radius[n] = 0.25f;
		v->tire_mi[n] = 0.3f;
		v->gearcon[n] = 35000.0f;
		v->geardmp[n] = 3500.0f;
	}
	v->roll_co = 0.025f;
	v->brake_co = 0.5f;
	v->gear_steers[67] = 1;
	v->steer_gear = 67;
	v->nw_steerdeg1 = 20.0f;
	v->nw_steerdeg2 = 5.0f;
	v->nw_cutoff_omega = 40.0f;
	v->tire_s_contact = 0.01f;
}

void make_box_hull(veh_struct* v, int n, float w, float h, float len)
{
	v->part_eq[n] = 1;
	int ns = n == 44 ? 20 : (n <= 60 ? 12 : 8);
	int nr = n <= 60 ? 18 : 10;
	for (int i = 0; i < ns; i++) {
		float z = -0.5f * len + len * (float)i / (float)(ns - 1);
		// The first two stations sweep up to the bow.
		float lift = i < 2 ? 0.3f * h * (float)(2 - i) : 0.0f;
		for (int j = 0; j < nr; j++) {
			// Round the section from the top (j 0) down the right side to the bottom and up
			// the left side.
			float a = 2.0f * 3.14159265f * (float)j / (float)(nr - 1);
			v->body_X[n][i][j] = 0.5f * w * sinf(a);
			v->body_Y[n][i][j] = 0.5f * h * cosf(a) + lift * (cosf(a) < 0.0f ? 1.0f : 0.0f);
			v->body_Z[n][i][j] = z;
		}
	}
}

}  // namespace gs
