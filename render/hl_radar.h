// The weather radar picture: one slice of the cloud density field as a texture.
#pragma once

// Rebuilds the radar texture from the cloud density field.
void radar_tex_update();

// Draws the radar texture clipped to (x1, y1)-(x2, y2), its unit square on (ox, oy)-(fx, fy),
// tinted with colour index `color` at `alpha`, turned by -`rot` degrees about the drawing origin.
void radar_tex_plot(float x1, float y1, float x2, float y2, float ox, float oy, float fx, float fy,
		int color, float alpha, float rot);

// The radar picture last built, 256 x 256 RGBA, row t the field's north index.
const unsigned char* RADAR_texels();
// Radar level 0 to 4 of a cloud density (not a finite number: 0).
int RADAR_level(float rho);
// Height cell of the field that the radar picture shows.
int RADAR_slice();
