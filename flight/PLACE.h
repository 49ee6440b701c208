// Placing one computer-flown aircraft into the world (traffic, companion, tow, map, network).
#pragma once

// Clears flt[p] and puts aircraft p at local (x, y, z) with pitch, heading and roll in degrees,
// flying speed m/s horizontally along the heading, engines running, gear by its kind,
// computer-pilot stage ai_app_mode.
void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float speed,
                int ai_app_mode);
