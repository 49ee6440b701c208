// The sky: the sun, the moon and their light body, lightning, and the drawing of the sky band,
// the stars, shooting stars, the sun and moon discs, the aurora and the haze band.
#pragma once

#define DIS_TO_SUN 1759.4f  // radius at which stars, sun, moon and aurora are drawn

// Solar time, declination, star angle, moon phase, both bodies and the light body (rv, ren).
void SKY_place_bodies();
// Azimuth and elevation (degrees) of a body of hour angle H and declination term D at lat.
void SKY_az_el(float lat, float H, float D, float* az, float* el);
// A lightning strike may start; thunder; the strike's flash strength.
void SKY_lightning();
// Thunder of a strike at that distance in nm: 1 when slot 29 is played.
int SKY_thunder(float distance_nm);
// Heading, pitch and roll of the base view corrected for the planet's curvature.
void SKY_corrected_view(float* psi, float* the, float* phi);
// With on, the sky's quads (sun, moon, aurora) test the depth buffer, drawn after the ground;
// 0 (the start): they draw without it.
void SKY_set_depth_test(int on);
// Whether the stars pass over their sky cells that lie wholly outside the view (on at start;
// tests compare).
void SKY_set_star_cull(int on);
// Cells of stars (of all classes) drawn by the last SKY_draw_stars.
int SKY_star_cells_drawn();
// Drawing stages of the scene driver, after the 3-D projection.
void SKY_draw_band();
void SKY_draw_stars();
void SKY_draw_shooting_star();
void SKY_draw_sun_moon();
void SKY_draw_aurora();
// With on, clips what the sky draws to above the opaque haze's edge (everything below it is
// covered later); 1 when the clip is set (0 when the haze lets the sky through). 0: clip off.
int SKY_clip_under_haze(int on);
// The haze: opaque below the horizon, fading out just above it. With hold_below (and an
// opaque haze) only the fade is drawn now; the rows below the horizon wait for
// SKY_draw_haze_below, drawn after the ground on a depth buffer cleared before the sky.
void SKY_draw_haze(int hold_below);
// The held rows below the horizon, where nothing nearer was drawn since (depth test "less").
void SKY_draw_haze_below();
// Whether a layer blended by this alpha can change a pixel whose colour channels have that
// many bits (0 when it moves no channel by half a step).
int SKY_alpha_shows(float alpha, int channel_bits);
// Strengths of the stars, aurora, sun and moon for the light of the render.
void SKY_strengths(float* aS, float* aA, float* a0, float* a1);
