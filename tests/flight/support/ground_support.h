// Aircraft records for the ground and water tests: the harness trainer on real tyres and
// springs, and a float plane with a box hull.
#pragma once

struct veh_struct;

namespace gs {

// The harness trainer with tyres, wheel inertia, gear springs and dampers, friction
// coefficients, a steerable nose wheel and a maximum mass.
void make_trainer_on_wheels(veh_struct* v);
// Body part n as a box hull: width w, height h, length len (m), its bottom bow raised.
void make_box_hull(veh_struct* v, int n, float w, float h, float len);

}  // namespace gs
