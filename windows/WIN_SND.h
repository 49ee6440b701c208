// The sound window (window 10): sound and speech switches and the master volume.
#pragma once

// Draws the sound window and applies this frame's click or drag.
void manage_snd();
