// The small test grid the automatic-scenery tests draw on: 1 km cells, i eastward and j
// northward, whose height grows east and north; cells 10 to 19 each way are drawn and the
// camera's cell is (14, 14). Every cell has one land use, whose texture has the tests' rules.
#pragma once

const int AG_LU = 3, AG_TEX = 7;  // the land use of the grid and its texture with rules

// Clears the records, the texture rules and the airports; sets the grid, the drawn range and
// a fixed, well spread table of draws in place of the random start-up one.
void AG_set_up_grid();
// Stops the recording, clears the texture rules and the table of draws.
void AG_tear_down_grid();
