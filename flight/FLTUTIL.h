// Helpers of the force build-up: body force coefficients, ground-effect height, the air
// velocity at a point, and tow, winch and sling line geometry and forces.
#pragma once

// Lift, side force and drag (N) of a bluff body from its frontal, side and top areas (m^2),
// zero-angle drag coefficient, air speed (m/s) and angles to the flow (radians).
void get_body_coeffs(float s_frn, float s_sid, float s_top, float cd_0, float v_msc,
                     float alph_rad, float* sublift, float beta_rad, float* subside,
                     float angl_rad, float* subdrag);

// Height (m) above the ground under the centre of gravity of part en of the user's aircraft,
// or 0 when the part is not oriented to feel ground effect.
float ret_ge_hgt_mtrs(int en);

// Air velocity (m/s, local frame) at a local point: wind, turbulence, thermals and ridge lift.
// init_cycle 1 first advances the turbulence state by one flight-model period.
void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz,
                       int init_cycle);
// Air velocity relative to the user's aircraft, in its axes, at a point in its axes.
void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf,
                       float* wind_y_acf, float* wind_z_acf, int init_cycle);
// The air's drift, turbulence offsets and phase, thermal and ridge lift back to zero, as at
// program start: a new flight flies the same air whatever the one before left.
void FLTUTIL_reset_air();
// True while no turbulence moves the air: then the air is the same at every point round the
// aircraft, and ret_wind_spds_acf gives the same at every point of it.
bool wind_is_uniform();

// Vector, length and angle below the horizontal (degrees) of the line from point 1 to 2.
void line_getlenang(float x1, float x2, float y1, float y2, float z1, float z2, float* dx,
                    float* dy, float* dz, float* len, float* ang);
// Tension ten along the local-frame line vector (dx, dy, dz) of length len at the aircraft-axes
// point (x, y, z): writes the force in aircraft axes and adds it to the propulsive totals.
void line_getforces(float ten, float len, float x, float y, float z, float dx, float dy, float dz,
                    float* fxt, float* fyt, float* fzt);

// How far the air mass has drifted with the steady wind, m, each within -1000..1000.
void ret_wind_drift(float* dx, float* dy, float* dz);
