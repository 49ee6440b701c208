// Values one render hands from step to step (view volume, sky bodies, strengths), kept by the
// scene driver and recomputed in every render.
#pragma once

// Position of a sky body (or the blend of two) seen from the aircraft, degrees.
struct body_pos {
	float lat, H, D, A, E;  // latitude, hour angle, declination term, azimuth, elevation
};

struct render_vals {
	// view volume
	float d, d0;   // density factors: at the viewpoint over 1.225, and over sea level
	float h;       // effective height, m
	float F, E, N; // far distance, fog end, near distance, m
	float A;       // field of view across the screen diagonal, degrees
	// sky bodies
	float T, S;    // solar time and star angle, hours
	float p, bm;   // moon phase 0..1 and moon brightness
	int moon_tex;  // texture of the moon phase, 228 to 250
	body_pos body[2];  // 0 the sun, 1 the moon
	float w;           // weight of the sun as the light source
	body_pos lit;      // the blended light body
	float v;           // sky visibility, nm
	float flash;       // flash brightening of this render
	float Rs;          // sky radius, m
};
extern render_vals rv;

// ramp(x: x1 -> y1, x2 -> y2): linear, held between y1 and y2; the mean when x1 equals x2.
float ramp(float x, float x1, float y1, float x2, float y2);
// Wraps an angle into -180..180 and 0..360.
float wrap180(float a);
float wrap360(float a);
