// Set-up of the world rendering.
#pragma once

// Rendering set-up by mode: 0 defaults, radio chatter and the general preferences, 1 the star
// catalogue, 2 the world textures when their resolution or the planet changed, 3 the sky and
// light colour tables of the current planet, 4 the land-use textures of the loaded region.
void init_world_rendering(int mode);
// Holds the option fields of ren that preferences and datagrams set within usable ranges.
void REN_hold_options();
// Loads the 50 radio chatter slots 71 to 120 from the "radio chatter:" sound folder.
void init_radio_chatter();
