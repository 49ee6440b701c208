// Clouds.
#pragma once

// Rebuilds what changed of the cloud field since the last call (the weather's layers, seed,
// rain and storm, the amount and size ratios, the cloud colours, the shadow texture) and shades
// one stage of the puffs.
void cloud_update_vars();
// Draws the flat cloud layers, the puffs back to front and the lightning bolts.
void cloud_plot();
