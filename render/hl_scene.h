// The world rendering's set-up and its drawing of one frame.
#pragma once

// Rendering set-up by mode: 0 defaults and the general preferences, 2 textures, 1 planet data.
void init_world_rendering(int mode);
// Draws the world, the cockpit panel and the 2-D overlay of one frame.
void WORLD_scene_all_cases();
