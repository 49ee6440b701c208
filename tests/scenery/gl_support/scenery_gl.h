// The scenery drawing tests' OpenGL set-up: a fresh drawing state on a 1024 x 768 context, and
// an orthographic view straight down over the origin.
#pragma once
#include <string>

// The drawing state of a fresh start in a 1024 x 768 window of 32-bit colour at scale 1, on a
// new OpenGL context with an empty bind cache; *tmp is the fresh temporary folder named folder.
// A fatal failure when no context comes.
void SCNGL_open_context(const char* folder, std::string* tmp);
// An orthographic view straight down over 200 m by 150 m around the origin (x right, z up the
// window), fog as far away as a clear day's, the window cleared to the grey level (0 to 1).
void SCNGL_top_view(float grey);
