// Smoke, dust and spray puffs: particles the scene draws in later frames.
#pragma once

// Adds one particle of a kind (7 dust, 22 spray, ...) at a world point (local metres) moving at
// (vx, vy, vz) m/s, of size metres and density 0..1.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int kind,
                float density);
// Draws and advances the smoke, dust and spray puffs.
void plot_puffs();
