// Point lights of the scene: the lamps of aircraft, objects and airports.
#pragma once

// Point lights: init (textured sprites when force_textured, else by the setting), the
// reference of one object, one light in that object's frame, and the end of the batch.
void util_point_lite_init(int force_textured);
void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi);
void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size, int kind);
void util_point_lite_close();
