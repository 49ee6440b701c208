// Scene record: values of the scenery, traffic and weapons subsystem shared with other modules.
#pragma once

struct scn_struct {
	float vis_scale;  // visual size scale of the user's aircraft: 2 size_tot / (g m_max)
	// ---- added by place20 ----
	char cont_inited[8][1000];  // contrail and wash puffs in use
	// ---- added by region21 ----
	float cont_xyz[8][1000][3];  // contrail and wash puffs, local m
	float firexyz[10][3];        // the region's fires, local m
	int fire_on[10];             // 1 while that fire burns
	int fire_avail;              // 1 when the region has a fire site
	float xlast[6], zlast[6];    // boats' previous positions, local m
	float cp[6][30][3][2];       // boats' path points: three entries of x and z each
	// ---- added by menu30 ----
	int vis_math_level;  // 0 to 5: how much of the flight model is drawn with the aircraft
	// ---- added by scn24 ----
	float sqr_max_dis_moving;               // squared range of moving vehicles this frame, m²
	float sqr_max_dis_parked;               // squared range of parked vehicles, m²
	float balloon_x[4], balloon_y[4], balloon_z[4];  // hot-air balloons, local m (x = z = 0 unplaced)
	int balloon_i[4], balloon_j[4];         // grid-cell hints of the ground under each balloon
};
