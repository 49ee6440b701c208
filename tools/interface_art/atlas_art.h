// The interface atlas: a 512 x 512 RGBA picture holding the two font sheets, the interface
// colour swatches, the cursor cells and every widget element, each at its fixed texel
// rectangle. Canvas rows count from the bottom (row t is texel row t as uploaded).
#pragma once

#define ATLAS_SIZE 512

struct atlas_rect {
	const char* name;
	int s0, s1, t0, t1;  // texel rectangle, s0 <= s < s1, t0 <= t < t1
	int shared;          // 1 where the rectangle overlaps another element on purpose
};

// Every element of the atlas, in drawing order.
int ATLAS_count();
const atlas_rect* ATLAS_rect(int k);
// Draws element k alone onto the canvas (RGBA, 512 x 512, row 0 at the bottom).
void ATLAS_draw_element(int k, unsigned char* canvas);
// Draws the whole atlas onto a transparent canvas.
void ATLAS_draw(unsigned char* canvas);
// The colour (r, g, b bytes) of interface colour entry 28 to 41; entry 33 is derived and
// has no swatch of its own.
const unsigned char* ATLAS_palette(int entry);
// The start-up picture: 1024 x 1024 RGB, row 0 at the bottom.
void ATLAS_draw_intro(unsigned char* rgb);
