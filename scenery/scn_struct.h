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
	// ---- added by wash60 ----
	int cont_index[8];                      // per engine, the wash slot the next particle takes
	float cont_age[8][1000];                // wash particle age, s
	float cont_agemax[8][1000];             // wash particle life, s
	float cont_vxyz[8][1000][3];            // wash particle velocity through the air, m/s
	float cont_sizeinc[8][1000];            // growth of the half-size, m/s
	float cont_size[8][1000];               // half-size of the square section, m
	float cont_rot_rate[8][1000];           // swirl rate, rad/s
	float cont_phirad[8][1000];             // swirl angle, 0 to 2 pi
	float cont_sinpsi[8][1000], cont_cospsi[8][1000];  // the trail's heading at the particle
	float cont_sinthe[8][1000], cont_costhe[8][1000];  // the trail's climb angle at the particle
	float cont_xyz_vertex[8][1000][4][3];   // the section's four corners, local m
};
