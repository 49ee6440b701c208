// The planet environment window (window 22): the constants of the planet flown on, with the
// Earth's and the Mars standard values a click away.
#pragma once

// Draws the window and applies this frame's click.
void manage_env();
