// Set-up of the world rendering.
#pragma once

// Rendering set-up by mode: 0 defaults and the general preferences, 1 the planet data, 2 the
// textures when their resolution or the planet changed, 3 the sky and light colour tables of
// the current planet, 4 the land-use textures and normals of the loaded region.
void init_world_rendering(int mode);

// ---- added by panel26 ----
// Sets colour index 42, the lit-instrument colour, from the instrument brightness and the
// manual panel lighting (the panel loop calls it once per frame).
void set_lit_ins(int mode);
