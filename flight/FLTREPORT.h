// Line writers of the one-cycle force report in "Volarin.out" (the stream cyc). Values go out
// right-aligned in general notation; a precision set for one value stays on the stream for the
// values written after it without their own. The callers test mnw.cyc_out first; the
// stability-derivative report is written whenever a test completes. The header, the grand
// totals, the stability report and the running totals are declared in flight/FLTSTAGE.h.
#pragma once

// Rocket engine n: thrust and exhaust speed, then the propulsive running totals.
void cyc_rocket_block(int n);
// Wing element e of part n, before its control surfaces: position (m) and incidence change.
void cyc_element_head(int n, int e, float x, float y, float z);
// Wing element e of part n after its force: drag and lift (N) and the forces in path axes.
void cyc_element_forces(int n, float drag, float lift, float aft, float right, float up);

// What the body stage knows of body n when it reports it.
struct cyc_body_data {
	float air[3];              // air on the body, post-propwash, x y z (m/s)
	float V;                   // its speed (m/s)
	float alpha, beta, angl;   // body angles to the air (deg)
	int supersonic;            // the panel sum gave the coefficients below
	float cd, cl_side, cl_vert;
	float drag, side, lift;    // N
};
// Body n's block (air, angles, areas, coefficients, forces), then the aerodynamic totals.
void cyc_body_block(int n, const cyc_body_data& b);

// What the gear-drag stage used for gear n (67 to 72): areas (m^2), drag coefficients, drags (N).
struct cyc_gear_data {
	float s_strut, s_tires, s_doors;
	float cd_strut, cd_tires, cd_doors;
	float d_strut, d_tires, d_doors;
};
void cyc_gear_block(int n, const cyc_gear_data& g);
// Fuselage speedbrake or drag chute drag (N), then the aerodynamic totals.
void cyc_speedbrake_line(float drag);
void cyc_chute_line(float drag);
// Body n going to the float model over water.
void cyc_water_head(int n);

// Engine blocks of every propeller engine below num_engines (jets and rockets write none).
void cyc_engine_blocks();

// The air the blade-element model has found at disc en before its element loop.
struct cyc_disc_air {
	float hub_v[3];                  // air at the hub with the rotation increment, aircraft axes
	float clear_v_kts, side_v_kts;   // airflow through and sideways into the disc, knots
	float dirty_fac, air_rand;
	float v_aft, v_aft_aero, v_rgt, v_up;  // geometric air into the disc, m/s
};
void cyc_disc_block(int en, const cyc_disc_air& a);
// Header of radial element el of disc en (all four blade positions).
void cyc_disc_element_head(int en, int el);
// Steered disc: the hub moment lines and the running totals after mast bumping.
void cyc_hub_moment_lines(float M_PRP_on_HUB_prp_coord, float N_PRP_on_HUB_prp_coord);
// Steered disc with cyclic: the centrifugal moments added to L, M and N.
void cyc_centrifugal_lines(float L, float M, float N);
// Steered disc: the moments of the disc's hub forces about the centre of gravity.
void cyc_hub_force_lines(float L, float M, float N);

// The moments an ordinary disc puts on the airframe.
struct cyc_disc_moments {
	float M_PRP_on_HUB_prp_coord, N_PRP_on_HUB_prp_coord;
	float L_prop_gyro, M_prop_gyro, N_prop_gyro;
	float L_PRP_on_COG_acf_coord, M_PRP_on_COG_acf_coord, N_PRP_on_COG_acf_coord;
};
void cyc_disc_moment_lines(int en, const cyc_disc_moments& m);
