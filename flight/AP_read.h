// The instrument readings the control step and the autopilot fly by. Until the instrument
// and gyro values are computed each sub-step, these read the flight state itself: the
// indicated values as they would read with healthy instruments and fully spun gyros.
#pragma once

float AP_kias();              // indicated airspeed, knots
float AP_alt_ft();            // indicated altitude with the altimeter setting, feet
float AP_vvi_fpm();           // indicated vertical speed, ft/min
float AP_the_ind(int set);    // attitude indicator pitch of gyro set 0 (vacuum) or 1 (electric), deg
float AP_phi_ind(int set);    // attitude indicator roll of that set, deg
float AP_psi_ind_mag(int set);  // directional gyro heading of that set, deg magnetic 0..360
