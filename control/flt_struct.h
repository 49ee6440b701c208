// Flight state of one aircraft: where it is and how it moves, what its pilot or autopilot
// commands, what its engines, propellers, rotors, wings and wheels do at this step, its masses,
// failures, ice, lights and warnings. One plain record per aircraft slot (flt[0] the user's),
// zero-filled and copied whole; the fields keep their declared order, types and dimensions.
// Angles in degrees unless the name ends in rad; forces N, moments N-m, masses kg.
// Part index (arrays of 73): 0-7 propellers, 8-43 wings, stabilisers and pylons, 44-66 bodies,
// 67-72 gear. Element index (10) along the span or blade; clock index (4) around a disc.
#pragma once

struct flt_struct {
	// Update kind and network link.
	int update_type;       // 0 full simulation, 1 computer-flown, 2 network
	int ip_from_int;       // sending peer's IPv4 address, 0 when no peer holds the slot
	float last_time_rcvd;  // mnw.real_time of the last datagram; -9999 after placing

	// Pilot controls and mechanisms: requests 0..1 and where the mechanism is.
	float FC_ptch, FC_roll, FC_hdng;  // pitch, roll and yaw controls, -1..1
	float sbrk_rqst, sbrk_rat;
	float swdi_rqst, swdi_rat;  // variable sweep, dihedral and incidence
	float flap_rqst, flap_rat;
	float slat_rqst, slat_rat;
	float vect_rqst, vect_rat;
	int gear_handle;  // 0 up, 1 down
	float ailn_trim, elev_trim, rudd_trim;  // -1..1
	float rotr_trim;
	float stab_def;  // trimmable stabiliser deflection

	// Scenery cell and attitude quaternion.
	int i, j;     // region grid cell under the aircraft: the ground lookup's hint
	float q[4];   // attitude quaternion, scalar first

	// Motion, forces and moments: three blocks of fourteen, one per axis.
	float vx_air_on_acf;   // air relative to the aircraft, aircraft x, m/s
	float vx_acf_axis;     // aircraft velocity over the ground, aircraft x, m/s
	float lift_path_axis;  // total aerodynamic lift, normal to the path
	float faxil_prop_acf, faxil_aero_acf, faxil_gear_acf;  // along aircraft z, thrust negative
	float g_nrml;          // normal load factor
	float ax;              // local x acceleration, m/s^2
	float vx;              // local x (east) velocity, m/s
	float L;               // rolling moment
	float Pdot;            // roll acceleration, deg/s^2
	float P;               // roll rate, deg/s
	float Prad;            // roll rate, rad/s
	float phi;             // roll, right wing down positive
	float vy_air_on_acf;
	float vy_acf_axis;
	float drag_path_axis;  // total aerodynamic drag along the path
	float fnrml_prop_acf, fnrml_aero_acf, fnrml_gear_acf;  // along aircraft y
	float g_axil;
	float ay;
	float vy;  // up
	float M;   // pitching moment
	float Qdot;
	float Q;
	float Qrad;
	float the;  // pitch, nose up positive
	float vz_air_on_acf;  // positive in forward flight
	float vz_acf_axis;
	float side_path_axis;
	float fside_prop_acf, fside_aero_acf, fside_gear_acf;  // along aircraft x
	float g_side;
	float az;
	float vz;  // south
	float N;   // yawing moment
	float Rdot;
	float R;
	float Rrad;
	float psi;  // true heading

	// Derived flight values.
	float g_total;
	float alpha, beta;
	float h_path;  // ground track, true degrees 0..360
	float v_path;  // flight-path angle
	float sin_the, cos_the;
	float V_msc;       // inertial speed, m/s
	float AV_msc;      // true airspeed, m/s
	float AV_sig_kts;  // equivalent airspeed, knots
	float Qstatic;     // dynamic pressure, Pa
	float Mach;
	float sin_psi, cos_psi;
	float Vh_fpm;  // true vertical speed, ft/min
	float sin_phi, cos_phi;
	float psi_mag_act;  // magnetic heading
	float sin_alph, cos_alph;
	float terrain_y_cg;  // local y of the surface under the centre of gravity, m
	float y_agl_mtr;     // height above the surface, m
	float sin_beta, cos_beta;

	// Position of record (doubles) and the per-frame geographic position and float copies.
	double dob_x, dob_y, dob_z;        // local position, m
	double dob_lat, dob_lon, dob_ele;  // degrees, degrees, m above the sphere
	float dat_x, dat_y, dat_z;
	float dat_lat, dat_lon, dat_ele;

	// Instrument values.
	float v_ind_kts;  // indicated airspeed
	float h_ind_ft;   // indicated altitude
	float TR_roll_ind_deg, TR_hdng_ind_deg;
	float slip_ind_deg;
	float vvi_ind_fpm;
	float the_ind[2];      // 0 vacuum, 1 electric gyro system
	float psi_ind_mag[2];
	float com_ind_mag;
	float phi_ind[2];
	float gyro_force[2];
	float gyro_spin[2];
	float dg_drift[2];

	// Rotor disc motion, rad/s.
	float Q_rotor_rad[8], R_rotor_rad[8];

	// Per-element aerodynamic state.
	float v_el[73][10][4];
	float alpha_el[73][10][4];
	float downwash_deg[73][10];
	float del_dir[73][10][4];
	float CL_grndeffect[73], CD_grndeffect[73];
	float Q_centroid_loc[73][4];
	float Q_centroid_MULT[73][4];
	int stalled[73];
	float nrml_force_path[73], axil_force_path[73];
	float force_XYZ[73][10][3];  // flight-path axes: x side, y lift, z drag

	// Wheels (gear parts 67 to 72).
	float tire_trq[73];
	float tire_vrt_def_veh[73];
	float tire_vrt_frc_veh[73];
	float tire_skid_rat[73];
	float tire_drag_dis[73];
	float tire_net_thrust[73];
	float tire_net_power[73];
	float tire_omega[73];
	float tire_rotation[73];
	float term_omega[73];
	float tire_steer[73];

	// Control-surface deflections and part geometry.
	float ail1_def[73], ail2_def[73];
	float spo1_def[73], spo2_def[73];
	float yawb_def[73];
	float elev_def[73];
	float rudd_def[73];
	float flap_def[73];
	float foil_swe_inc[73], foil_dih_inc[73];
	float elem_inc_inc[73][10];
	float sin_act_dihed[73], cos_act_dihed[73];
	float sin_act_sweep[73], cos_act_sweep[73];
	float gear_psi[73], gear_the[73], gear_phi[73];

	// Thrust direction and rotor control, per engine.
	float vert_nace_cant_vector[8];
	float vert_disc_cant_vector[8];
	float vert_disc_cant_cyclic[8];
	float side_disc_cant_cyclic[8];
	float cyclic_elev_command[8], cyclic_ailn_command[8];
	float cyclic_elev_blad_alph[8], cyclic_ailn_blad_alph[8];
	float cyclic_elev_disc_tilt[8], cyclic_ailn_disc_tilt[8];

	// Engine controls.
	float CONT_thro_ref[8];
	float CONT_thro_use[8];
	float CONT_prop_rsc[8];  // propeller speed request, rad/s
	float CONT_mixt[8];
	float CONT_heat[8];
	float CONT_cowl[8];
	int CONT_ignition[8];   // 0 off, 1 or 2 one circuit, 3 both
	int CONT_prop_mode[8];  // 0 feathered, 1 normal, 2 beta, 3 reverse

	// Engine state.
	int ENGN_burning_fuel[8];
	float ENGN_burning_rat[8];
	int ENGN_burner_on[8];
	float ENGN_burner_rat[8];
	float ENGN_N1_[8], ENGN_N2_[8];
	float ENGN_MPR[8];
	float ENGN_EPR[8];
	float ENGN_TRQ_nm[8];
	float ENGN_FF_kgs[8];
	float ENGN_ITT[8], ENGN_EGT[8], ENGN_CHT[8];
	float ENGN_OILP[8], ENGN_OILT[8], ENGN_OILQ[8];
	float ENGN_gen_amp[8];
	float ENGN_bat_amp[8];
	float ENGN_bat_volt[8];  // battery charge 0..1
	float ENGN_sigma[8];
	float ENGN_carb_ice[8];
	float ENGN_oil_lube_rat[8];
	float ENGN_power[8];    // W
	float ENGN_tacrad[8];   // rad/s
	float ENGN_omegadot[8];

	// Propeller, rotor and thrust-point state.
	float POINT_drag_TRQ[8];
	float POINT_omega_dot[8];
	float POINT_tac_rad[8];
	float POINT_thrust[8];
	float POINT_prop_eff[8];
	float POINT_pitch_deg_ref[8];
	float POINT_pitch_deg_use[8];
	float POINT_cone_rad[8];
	float POINT_side_wash[8];
	float POINT_XYZ[8][3];
	float POINT_DVinc[8];
	float RING_DVinc[8][10];

	// Mass and balance.
	float m_fixed;
	float m_fuel[3];
	float m_fuel_total;
	float m_jettison;
	float m_total;
	float Jxx_total, Jyy_total, Jzz_total;  // pitch, yaw and roll inertia, kg m^2
	float cgz_ref_to_default;
	float jett_size;
	float jett_len;

	// Failures: 6 failed, 0 working (62 + e engine separation, 126 + n part n comes off).
	char fail_stat[170];
	float fail_tm_v[170];
	int comp_fail_stat[8];

	// Overall coefficients.
	float C_m, C_n;
	float cl_overall, cd_overall;
	float l_o_d;

	// Ice, 0..1.
	float pitot_ice, prop_ice, inlet_ice, window_ice, frame_ice;

	// Limit exceedances.
	int over_g, over_vne, over_vfe, over_vle;

	// Lights.
	int nav_lite, bea_lite, str_lite, lan_lite, tax_lite;
	int lite_map;
	float bea_alpha;

	// Warnings, ground contact, brakes and special systems.
	int stall_warning;
	int lo_rotor_warning;
	int str_inflash;
	int smoking;
	int onground_any, onground_all;
	float parkbrake, l_brake_add, r_brake_add;
	float jato_left;  // JATO burn time left, s
	float disp_rat;   // buoyancy ratio of lighter-than-air craft
	float vacuum;
	int ai_app_mode;
	int rocket_mode;
	int is_dumping_water;
	float rocket_timeout;  // mnw.totl_time until which rocket_mode stays in force
	float prop_ospeed_test_timeout;
	float blown_flap_engage_rat;
	float lift_fan_total_power, pre_rot_total_power;  // W
};
