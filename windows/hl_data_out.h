// The on-screen data output.
#pragma once

// With mode 7 then 6: draws data group group as screen row row.
void in_out_dat(int mode, int group, int row);
// Draws element report k (0 to 2) from height *y down, moving *y below it.
void part_rep(int k, float* y);
