// Smoke, dust and spray puffs: the drawing of the particles requested through world/PUFFS.h.
#pragma once

// Draws and advances the smoke, dust and spray puffs.
void plot_puffs();
