// The seven default legacy panel bitmaps: nearest and linear atlases (day and lit forms), the
// blend atlas, the compass rose and the HSI rose, drawn at the rectangles of the legacy atlas
// table. Rows count from the bottom (row t is texel row t as uploaded).
#pragma once
#include <string>
#include <vector>

// The seven bitmaps in texture order (470 to 476): file stem, side in pixels.
int LEGACY_count();
const char* LEGACY_name(int k);
int LEGACY_side(int k);
// Draws bitmap k as RGBA (side x side, row 0 at the bottom). Outside the art every pixel is
// magenta with alpha 0. With marker set, every rectangle is filled with LEGACY_marker of its
// table index instead of its art.
std::vector<unsigned char> LEGACY_draw(int k, int marker);
// The marker colour of table index i (r, g, b; never magenta).
void LEGACY_marker(int i, unsigned char rgb[3]);
