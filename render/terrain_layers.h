// The terrain's surface layers: land and water drawing state, the animated sea texture, the
// landing light as OpenGL light 1, and the per-vertex coordinates of the extra layers.
#pragma once

// 3 while the mesh draws 3-D terrain, 2 while it draws the flat map.
extern int map_dimensions;
// The water colour 3-D water is drawn in (the landing light swaps in the daylight colour).
extern float wat_rgb_use[3];
// Animation phase of the sea textures, 0 to 1.
extern float water_phase;

// OpenGL state and colour for land (lit, white, blended when blend) or water (unlit, water colour).
void set_water_land_color_state(int water, char blend, int units, int fog_off, int depth, int mask);
// The sea texture (251 to 362) for the present wind and waves; advances the animation.
int water_tex();
// Light 1 as the user's landing light at ren.light_xyz, and the daylight water colour.
void turn_lite_on();
// Light 1 off and the current water colour back.
void turn_lite_off();
// Texture coordinates of a point in the sun-reflection layer (centred on the camera).
void ret_reflect_st(const float xyz[3], float st[2]);
// Texture coordinates of a point in the landing-light layer (centred on the light spot).
void ret_lite_st(const float xyz[3], float st[2]);
// Texture coordinates of a point in the cloud-shadow layer (projected along the light).
void ret_shadow_st(const float xyz[3], float st[2]);
// Texture coordinates of a point in the sea texture (turned by the wave direction).
void ret_water_st(const float xyz[3], float st[2]);
