// The flight data recorder window (window 13): the file format's help, the file button that
// reads a recorder file, what the read took from its header, and the stored snapshots as a
// table scrolled both ways.
#pragma once
#include <string>

// Draws and runs window 13 for one frame.
void manage_fdr();
// Draws one table cell at (x, y): col -1 the label in two lines, else the value; returns the
// x of the next column.
float fdr_display_dat(int col, float x, float y, const std::string& label, float value);
// The table's horizontal scroll (0 to 3000) and the snapshot in its first row; kept for the run.
extern float fdr_x_os;
extern int fdr_f_cen;
