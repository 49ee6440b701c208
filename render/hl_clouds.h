// Clouds.
#pragma once

// Rebuilds what changed of the cloud field since the last call (the weather's layers, seed,
// rain and storm, the amount and size ratios, the cloud colours, the shadow texture) and shades
// one stage of the puffs.
void cloud_update_vars();
// Draws the flat cloud layers, the puffs back to front and the lightning bolts.
void cloud_plot();
// Reads the puff picture once loaded (texture 206): the puffs are drawn only out to the radius
// beyond which it is clear, and their cores hide what lies behind only where it is at least
// 0.99 opaque; a picture that reaches its edge is drawn whole, one without such a core hides
// nothing.
void cloud_check_puff_texture();
// What the last check found: 1 when the picture is clear before its edge or solid in its
// middle; clear_r the radius it is drawn out to, solid_r its core's (fractions of the half-size).
int CLD_puff_picture_checked(float* clear_r, float* solid_r);
// Counting on (1) or off of the samples the clouds' drawing writes (benches), and the count
// of the last drawing counted.
void CLD_count_samples(int on);
long long CLD_samples_drawn();
