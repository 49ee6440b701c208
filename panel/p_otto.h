// The autopilot panel's digit window, shared with the clocks.
#pragma once

// Draws |v| x scale, cut toward zero, as `places` digits of the current slot's digit strip
// (rows places-1 .. 0 of `rows`), left edge at slot point (x, y); a leading 0 shows the
// lead-zero cell, a negative value a minus one cell to the left, and `decimals` > 0 puts the
// period before the last `decimals` digits. A value too large for the places shows all nines.
void OTTO_dig_window(float x, float y, float v, float scale, int places, int decimals, int rows);
// One cell of the digit strip (colon, period ...) at slot point (x, y), in row `row` of `rows`.
void OTTO_dig_cell(float x, float y, int glyph, int row, int rows);
