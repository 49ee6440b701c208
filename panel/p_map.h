// Moving maps: symbols and labels on the map atlas, and the hooks the map's sound and weather go
// through. The panel loop draws map slots through update_EFIS_map (p_instruments.h).
#pragma once
#include <string>

// One map symbol at (x, z) metres east and south of the aircraft, on a map turned map_up degrees
// true at `scale` pixels per metre; drawn with its label only inside the box (pixels from the
// drawing origin, edges included). `index` is the record's list index, or traffic's height in ft.
void HS_plot_ico(int kind, int index, float x, float z, float box_left, float box_bottom,
                 float box_right, float box_top, float range_nm, float scale, float map_up);
// A label from the atlas's glyph strip, first glyph's lower-left corner at window pixel (x, y).
void HS_plot_str(float x, float y, const std::string& text, int row);
// Glyph-strip cell of a character; characters without a cell take the blank cell 0.
int MAP_glyph_cell(char c);
// Map range in nautical miles of a range-selector position.
float MAP_range_nm(int sel);
// The traffic alert is forgotten (tests, aircraft load).
void MAP_reset_memory();
// Where the traffic alert sound and the weather picture go; tests set their own recorders.
extern void (*MAP_play_sound)(int slot, float frq_rat, float vol_rat);
extern void (*MAP_radar_plot)(float x1, float y1, float x2, float y2, float ox, float oy, float fx,
                              float fy, int color, float alpha, float rot);
