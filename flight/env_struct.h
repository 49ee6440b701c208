// The aircraft's environment: planet and the loaded scenery region's frame.
// Fields are added by the modules that fill them.
#pragma once

struct env_struct {
	int planet;              // 0 Earth, 1 Mars
	float lat_sou, lon_wes;  // south-west corner of the loaded region, degrees
	float lo_x, hi_x;        // region bounds in local metres
	float lo_z, hi_z;
	int surf_tex;            // surface code under the aircraft

	// The surface under the user's aircraft: flags raised by the scene drawing, the plane of
	// the last full ground query, the ships whose decks can carry it.
	float roughness;         // roughness factor of the surface (0 off runways)
	int over_obs;            // over a flat object top or runway, obj_y_top high
	float obj_y_top;
	int over_carr, over_frig;  // over the carrier's or the frigate's deck
	float terrain_ctr[3];    // a point of the surface plane, m
	float terrain_nrm[3];    // its normal (terrain: -dy/dx, signed root, -dy/dz)
	float boat_x[6], boat_y[6], boat_z[6];          // ship reference points; 0 carrier, 1 frigate
	float boat_the[6], boat_psi[6], boat_phi[6];    // ship attitude, degrees
	float boat_vthe[6], boat_vpsi[6], boat_vphi[6]; // ship rates, deg/s
	float mag_var;           // magnetic variation, degrees, positive west

	// Lines of the user's aircraft, world metres: 0 the hook end, 1 the far end.
	float tow_line[2][3];    // tow or winch line
	float jet_line[2][3];    // sling line to the slung load
	float jet_vel[3];        // slung load velocity, m/s

	// ---- added by lines17 ----
	float tow_line_alph;     // direction of the tow force seen from the aircraft: vertical, degrees
	float tow_line_beta;     // and sideways, degrees

	// ---- added by render22 ----
	int rwy_wrl_over;  // runway under the aircraft, -999 none (filled by the runway drawing)
};
