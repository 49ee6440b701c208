// Clouds.
#pragma once

// Rebuilds what changed of the cloud field since the last call (the weather's layers, seed,
// rain and storm, the amount and size ratios, the cloud colours, the shadow texture) and shades
// one stage of the puffs.
void cloud_update_vars();
// Draws the flat cloud layers, the puffs back to front and the lightning bolts.
void cloud_plot();
// Reads the puff picture just loaded (texture 206): the puffs are drawn as octagons only when
// it is clear beyond 0.8 of its half-size, and their cores hide what lies behind only when it
// is solid within 0.25; any other picture is drawn whole.
void cloud_check_puff_texture();
