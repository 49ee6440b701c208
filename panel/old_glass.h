// The legacy panel's glass pieces: the moving map and its layer buttons, the flight display
// elements, the annunciator lamps and the small gauges and buttons. The routines themselves are
// declared with the loop in panel/old_panel.h; here are the map's visibility test, the globals
// it leaves behind and the reset tests use. Main thread, inside the panel stage.
#pragma once

// 1 when (x, y) lies in the window (x1, y1)-(x2, y2), edges in, and (except on kind 331) inside
// the upward wedge y - y1 > |x|.
int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y);
// Forgets the traffic alert of the last map pass, as at start-up.
void OLD_map_reset();

// The centre of the loaded region (degrees) and the map turn (degrees) of the last map pass.
extern float lat_ref, lon_ref, psi_rotation;
