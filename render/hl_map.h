// The flat map of the map windows and the airport picture.
#pragma once

// Draws airport `airport` at map point (x, y) in colour index `colour`: a dot at small scale,
// else its runway outlines when `draw` is set, and its name when `label` is set.
void plot_build_apt(float x, float y, int colour, int airport, int draw, int label);
