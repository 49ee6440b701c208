// The instrument readings the control step and the autopilot fly by: the indicated values of
// the user's aircraft as the instrument step and the gyros leave them, so a failed or blocked
// instrument misleads the autopilot just as it misleads the pilot.
#pragma once

float AP_kias();              // indicated airspeed, knots
float AP_alt_ft();            // indicated altitude with the altimeter setting, feet
float AP_vvi_fpm();           // indicated vertical speed, ft/min
float AP_the_ind(int set);    // attitude indicator pitch of gyro set 0 (vacuum) or 1 (electric), deg
float AP_phi_ind(int set);    // attitude indicator roll of that set, deg
float AP_psi_ind_mag(int set);  // directional gyro heading of that set, deg magnetic 0..360
