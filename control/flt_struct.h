// Flight state of one aircraft. Fields are added by the modules that fill them.
#pragma once

struct flt_struct {
	float q[4];  // attitude quaternion, scalar first
	float sin_psi, cos_psi, sin_the, cos_the, sin_phi, cos_phi;

	// Read by the sounds and the joystick commands.
	double dob_x, dob_y, dob_z;  // local position, m
	float V_msc;                 // true speed, m/s
	float AV_sig_kts;            // indicated airspeed, knots
	float v_ind_kts;             // indicated airspeed shown, knots
	float flap_rat, slat_rat;
	float ENGN_tacrad[8];        // engine speed, rad/s
	float ENGN_N1_[8];           // percent
	float ENGN_bat_volt[8];
	float ENGN_burning_rat[8];
	int ENGN_burning_fuel[8];    // 1 while the engine runs
	int ENGN_burner_on[8];       // afterburner on
	float CONT_thro_ref[8], CONT_thro_use[8];
	float CONT_prop_rsc[8];      // propeller speed request, rad/s
	float CONT_mixt[8], CONT_heat[8];
	int CONT_ignition[8];        // 0 to 3
	int CONT_prop_mode[8];       // 1 forward, 2 beta, 3 reverse
	float POINT_tac_rad[8];      // propeller speed per thrust point, rad/s
	float POINT_omega_dot[8];
	float POINT_pitch_deg_ref[8];
	float cyclic_elev_blad_alph[8], cyclic_ailn_blad_alph[8];
	float rocket_timeout;        // mnw.totl_time until which the rocket fires
	int onground_any;
	float tire_vrt_def_veh[73], tire_skid_rat[73];
	int gear_handle;             // 0 up, 1 down
	float parkbrake, l_brake_add, r_brake_add;
	float sbrk_rqst, vect_rqst, swdi_rqst, disp_rat;
	float elev_trim, ailn_trim, rudd_trim, rotr_trim;
	int lan_lite, tax_lite;
	char fail_stat[170];  // failure state per system; 6 failed (62 + i engine i, 126 + slot parts 8 to 43)
	float vert_disc_cant_vector[8], vert_nace_cant_vector[8];  // current vectoring tilt, degrees
	float swdi_rat, vect_rat;  // sweep-and-dihedral and vectoring settings, 0 to 1
	int smoking;          // the smoke trail is on

	// ---- aircraft geometry (added with the aircraft build-up) ----
	// Sine and cosine of each part's current sweep and dihedral: set from the design values
	// when the aircraft is loaded, moved every frame by the variable geometry.
	float sin_act_dihed[73], cos_act_dihed[73], sin_act_sweep[73], cos_act_sweep[73];
	// ---- end of aircraft geometry ----
};
