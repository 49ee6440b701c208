// The world rendering's drawing of one frame.
#pragma once
#include "render/hl_world_render.h"

// Draws the world, the cockpit panel and the 2-D overlay of one frame.
void WORLD_scene_all_cases();
