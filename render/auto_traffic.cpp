// Automatic traffic: the cars go into the car list that the traffic drawing reads later in the
// same scenery pass; the road cars' state lives in their rules and is shared by every cell of
// the land texture.
#include "render/auto_traffic.h"

#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "render/fx_draw.h"
#include "render/hl_path3d.h"
#include "render/tex_specs.h"

namespace {

// Turns the land textures' rules into cars around the camera. AUTO_move_cars advances the act_
// fields of the road rules, and AUTO_cars reads them for the cells of the window. It and
// AUTO_airport_edges append through AUTO_add_car, which drops cars beyond a distance limit. A road
// rule is both a car and a node of the road: nex_road links the nodes into loops.
enum { AG_PARKED = 4, AG_ROAD = 5 };
const float CELL_M = 500.0f;  // a cell's length in the road-speed rule
const float ROAD_SPEED = 15.0f;

float wrap180(float e)
{
	e = fltwrap(e, -180.0f, 180.0f);
	return e;
}

const std::vector<ag_obj_struct>* cell_list(int i, int j, int kind)
{
	// Null for a texture outside the table. AUTO_cars dereferences the result at once, so it asks
	// only for cells that passed AUTO_cell_ok.
	int t = ren.tex_of_use[landuse[i][j]];
	if (t < 0 || t >= AG_TEX_MAX) return nullptr;
	return &ag[t][kind].obj;
}

// One step of the road car of rule k of list l; 0 when the loop is broken or the segment empty.
int move_one(std::vector<ag_obj_struct>& l, int k, float dt, float dx, float dz)
{
	ag_obj_struct& o = l[k];
	int n = (int)l.size(), a = o.act_road;
	if (a < 0 || a >= n) return 0;
	int b = l[a].nex_road;
	if (b < 0 || b >= n) return 0;
	const ag_obj_struct &A = l[a], &B = l[b];
	float sx = B.rat_x - A.rat_x, sz = B.rat_z - A.rat_z;
	// The ratios are fractions of a cell: a segment of 0.3 by 0.4 is 250 m long, and at full speed
	// the car covers 0.06 of it per second. The negated test below also stops a NaN length.
	float len = CELL_M * sqrtf(sx * sx + sz * sz);
	if (!(len > 0.0f)) return 0;
	o.act_rat_x = A.rat_x + sx * (o.act_ratio + o.ran_xz * dx);
	o.act_rat_z = A.rat_z + sz * (o.act_ratio + o.ran_xz * dz);
	float H = atan2f(sx, sz) * con.radtodeg;
	// Turns the short way at no more than 45 degrees per second, so a corner is rounded over
	// several steps: from 350 to 10 is +20, not -340.
	float e = fltlim(wrap180(H - o.psi), -45.0f * dt, 45.0f * dt);
	o.psi += e;
	o.psi = fltwrap(o.psi, 0.0f, 360.0f);
	o.act_blink = 1;
	int c = B.nex_road;
	// In the last 15 % of a segment the blinker is 0 for a negative heading change at the next
	// node and 2 for any other, straight on included.
	if (o.act_ratio > 0.85f && c >= 0 && c < n) {
		float H2 = atan2f(l[c].rat_x - B.rat_x, l[c].rat_z - B.rat_z) * con.radtodeg;
		o.act_blink = wrap180(H2 - H) < 0.0f ? 0 : 2;
	}
	o.act_brake = 0;
	float step = ROAD_SPEED * dt / len;
	// The speed falls from full at 0.75 to a tenth at 1, and rises likewise from 0 to 0.25. The
	// tenth that remains carries the car past the node.
	if (o.act_ratio > 0.75f) step *= 1.0f - 3.6f * (o.act_ratio - 0.75f), o.act_brake = 1;
	else if (o.act_ratio < 0.25f) step *= 1.0f + 3.6f * (o.act_ratio - 0.25f);
	o.act_ratio += step;
	if (o.act_ratio > 1.0f) o.act_ratio -= 1.0f, o.act_road = b;
	return 1;
}

}  // namespace

void AUTO_add_car(int type, float x, float y, float z, float psi, int lit, int brakes, int blinker)
{
	float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2], d2 = dx * dx + dz * dz;
	if (d2 > (lit ? scn.sqr_max_dis_moving : scn.sqr_max_dis_parked)) return;
	// Entries are reused: the vector grows only when the count passes its size, so car_size, not
	// the vector's size, tells how many are valid.
	if (ren.car_size < 0) ren.car_size = 0;
	ren.car_size++;
	if (ren.car_size > (int)vec_any_car.size()) vec_any_car.push_back(zero_any_car);
	any_car_struct& c = vec_any_car[(size_t)ren.car_size - 1];
	c.type = type;
	c.xyzpsidissqr[0] = x, c.xyzpsidissqr[1] = y, c.xyzpsidissqr[2] = z;
	c.xyzpsidissqr[3] = psi, c.xyzpsidissqr[4] = d2;
	c.lites = (char)lit, c.brakes = (char)brakes, c.blinker = (char)blinker;
}

int AUTO_car_type(int n)
{
	n = n < 0 ? -n : n;
	int t = n % 10;
	// Seed 28 gives 8; a draw above 0.4 turns it into 28 % 8 = 4. The draw is seeded with n, so a
	// car keeps its type from frame to frame.
	if (t >= 8 && flt_seedrand(0.0f, 1.0f, n) > 0.4f) t = n % 8;
	return t;
}

void AUTO_cars(const auto_window& w)
{
	for (int i = w.i1; i <= w.i2; i++)
		for (int j = w.j1; j <= w.j2; j++) {
			if (!AUTO_cell_ok(i, j)) continue;
			const std::vector<ag_obj_struct>& park = *cell_list(i, j, AG_PARKED);
			for (int k = 0; k < (int)park.size(); k += w.step) {
				float p[3], r;
				if (AUTO_place(i, j, AG_PARKED, k, p, &r))
					AUTO_add_car(AUTO_car_type(i + j + k), p[0], p[1], p[2], park[k].psi, 0, 0, 0);
			}
			const std::vector<ag_obj_struct>& road = *cell_list(i, j, AG_ROAD);
			for (int k = 0; k < (int)road.size(); k += w.step) {
				const ag_obj_struct& o = road[k];
				float x = planexyz[i][j][0] + (planexyz[i + 1][j + 1][0] - planexyz[i][j][0]) * o.act_rat_x;
				float z = planexyz[i][j][2] + (planexyz[i + 1][j + 1][2] - planexyz[i][j][2]) * o.act_rat_z;
				AUTO_add_car(AUTO_car_type(i + j + k), x, hs_h(i, j, x, z), z, o.psi, 1, o.act_brake, o.act_blink);
			}
		}
}

void AUTO_move_cars()
{
	// The spread draws are seeded by the camera's cell, fixed while it stays there.
	// Several renders of one frame move the cars once.
	float dt = FX_frame_dt(FX_CARS);
	if (dt <= 0.0f) return;
	int ij = ren.ic_plot + ren.jc_plot;
	for (int t = 0; t < AG_TEX_MAX; t++) {
		std::vector<ag_obj_struct>& l = ag[t][AG_ROAD].obj;
		for (int k = 0; k < (int)l.size(); k++)
			move_one(l, k, dt, flt_seedrand(-1.0f, 1.0f, ij + k), flt_seedrand(-1.0f, 1.0f, ij + k + 1));
	}
}

void AUTO_airport_edges()
{
	struct side {
		int ni, nj;        // neighbour cell offset
		int fi, fj, ti, tj;  // edge vertices, offsets from (i, j)
		// The offset pushes the vehicle 5 out into the neighbour cell, and the heading faces it
		// back towards the airport.
		float ox, oz, psi;
	};
	static const side sides[4] = {{0, 1, 0, 1, 1, 1, 0.0f, -5.0f, 180.0f},
	                              {1, 0, 1, 1, 1, 0, 5.0f, 0.0f, 270.0f},
	                              {0, -1, 1, 0, 0, 0, 0.0f, 5.0f, 0.0f},
	                              {-1, 0, 0, 0, 0, 1, -5.0f, 0.0f, 90.0f}};
	OGL_setstate(0, 1, 2, 4, 8, 10);
	// The upper bounds stop at the dimension less 2 because the edges read the vertices at i + 1
	// and j + 1.
	int i1 = std::max(std::max(ren.i1_plot, ren.ic_plot - 4), 0), i2 = std::min(std::min(ren.i2_plot, ren.ic_plot + 4), REGION_IDIM - 2);
	int j1 = std::max(std::max(ren.j1_plot, ren.jc_plot - 4), 0), j2 = std::min(std::min(ren.j2_plot, ren.jc_plot + 4), REGION_JDIM - 2);
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++) {
			if (!ter_inrange[i][j] || !is_apt[i][j]) continue;
			int lu[4] = {landuse[i][j], landuse[i][j + 1], landuse[i + 1][j + 1], landuse[i + 1][j]};
			int water = 0;
			for (int v : lu) water |= v == 14 || v == 15;
			if (water) continue;
			for (const side& s : sides) {
				int ni = i + s.ni, nj = j + s.nj;
				if (ni < 0 || nj < 0 || ni >= REGION_IDIM || nj >= REGION_JDIM) continue;  // no neighbour
				if (is_apt[ni][nj]) continue;
				// The seed depends on the cell alone, so all its sides share one fraction and one
				// vehicle type, and the spot holds from frame to frame.
				float r = flt_seedrand(0.0f, 1.0f, 451 * j + i);
				const float *f = planexyz[i + s.fi][j + s.fj], *t = planexyz[i + s.ti][j + s.tj];
				float P[3];
				for (int a = 0; a < 3; a++) P[a] = f[a] + (t[a] - f[a]) * r;
				AUTO_add_car(AUTO_car_type(451 * j + i), P[0] + s.ox, P[1], P[2] + s.oz, s.psi, 0, 0, 1);
				OGL_person(P[0] + 0.2f * s.ox, P[1], P[2] + 0.2f * s.oz, s.psi, 0.0f);
			}
		}
}
