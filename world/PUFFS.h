// Particle requests: smoke, dust, spray and visible wash that the flight model, the objects
// and the network ask for. They are kept here, below the drawing, and drawn by the scene in
// later frames (render/hl_puffs.h, scenery/WASH.h).
#pragma once

// Adds one puff of colour index kind (7 tyre smoke, 22 spray, ...; the index is also its
// behaviour) at a world point (local metres) moving at (vx, vy, vz) m/s, of size metres and
// nominal opacity density. Drops a puff with a value that is not finite, and any puff while
// 100,000 are alive.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int kind,
                float density);
// Adds one visible wash particle of engine e (0 to 7) of the user's aircraft at a world point
// (local metres) moving at (vx, vy, vz) m/s, of half-size size1 m growing by sizeinc m/s, living
// agemax s, into that engine's ring of 1000; nothing when agemax is below 0.01 s.
void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                    float sizeinc, float agemax, int e);
