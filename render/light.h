// The light of a render: weather-state weights, the blend of the colour tables, flash, night
// vision, panel lighting, night and cockpit lights, the light maps, glare, light 0 and fog.
#pragma once

// Weights W0..W4 of the weather states clean, misty, foggy, high altitude and overcast.
void LGT_weights(float W[5]);
// Light, sun, moon, water, cloud and fog colours and the sky texture of the render.
void LGT_blend_colors();
// Flash, night vision, panel lighting, night lights, cockpit light and the air's scaling.
void LGT_brightness();
// Landing-light spot, sun reflection and cloud shadows for the terrain.
void LGT_light_maps();
// Sun glare of the render.
void LGT_glare();
// Light 0 from the light body, and the fog (after the view has moved to the eye).
void LGT_light0_and_fog();
// Forgets the lit-panel state of the previous render (tests).
void LGT_reset_state();
