// The terrain and flight-path view (window 17): the whole region seen from outside, with the
// recorded path, turned by the pan keys.
#pragma once

// Draws the window.
void manage_thr();

// The view's distance (one and a half region diagonals), near plane and fog start, metres; all
// 0 for a region of no extent.
void THR_view(float* d, float* near_plane, float* fog_start);
// The whole region's cells for a planet: first and last column, first and last row.
void THR_whole_region(int planet, int cells[4]);
