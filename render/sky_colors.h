// Sky and light colour tables: the painted bitmaps of each weather state, the rows of the
// sun's elevation and the colour shift of a render.
#pragma once

// Reads the sky and light bitmaps of the five weather states of the current planet into the
// tables of ren; a missing or too small bitmap keeps that state's tables, with a notice.
void init_sky_colors();
// Light rows lo, hi (0 to 511) and their weights for the sun's elevation and the local time.
void get_time_pixels(int* lo, int* hi, float* w_lo, float* w_hi, float elevation);
// Sky time frames lo, hi (0 to 15) and their weights, on the same curve as the light rows.
void get_time_frames(int* lo, int* hi, float* w_lo, float* w_hi, float elevation);
// Adds (dr, dg, db) to the colours of the render; sun, moon and clouds only with all set;
// fog and sky in proportion to how thick the haze is.
void inc_colors(float dr, float dg, float db, int all);
// The sky and light bitmap paths of weather state w (0 to 4) on a planet; empty for others.
void sky_color_paths(int planet, int w, char const** sky, char const** light);
