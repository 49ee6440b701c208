// Rain, snow and windshield effects.
#pragma once

void OGL_rain();  // rain and snow streaks around the viewer
// Drops, hail and ice on the windshield; w 1 in the forward views.
void OGL_windshield_effects(int w, float hail, float ice);
