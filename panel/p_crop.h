// Trimming of instrument quads to the texels that can show. Most of a layer cell is clear (a
// needle fills a few hundredths of its square), and a software renderer pays for every pixel
// a blended quad covers, clear or not. A trimmed quad gives the same pixels: what it leaves
// out samples only clear texels, which blending leaves as they were, and what it keeps has its
// texture coordinates interpolated from other corners of the same mapping (the last bit of a
// filter weight may round the other way, a level of one colour in a few pixels).
#pragma once
#include <vector>

// The alpha plane of a texture's base level and how its coordinates wrap outside it.
enum PANEL_wrap { WRAP_EDGE, WRAP_REPEAT, WRAP_CLEAR_BORDER, WRAP_OTHER };
struct PANEL_alpha_plane {
	int w = 0, h = 0;
	PANEL_wrap wrap_s = WRAP_EDGE, wrap_t = WRAP_EDGE;
	std::vector<unsigned char> a;  // w * h alpha values, row j holding t from j / h
};

// What is left of a quad: nothing that shows, a trimmed quad, or a quad whose every sampled
// texel is opaque (blending changes nothing there).
enum { CROP_NOTHING = 0, CROP_DRAW = 1, CROP_OPAQUE = 2 };

// Trims a quad whose texel rectangle (s[0] = s[1], s[2] = s[3], t[0] = t[3], t[1] = t[2]) lies
// on a parallelogram (x, y) to the part that samples texels with alpha, with a texel to spare
// for filtering. Other quads, and quads with nothing to trim, keep their corners exactly.
int PANEL_crop_quad(const PANEL_alpha_plane& p, float x[4], float y[4], float s[4], float t[4]);
// The same against texture tex, whose alpha plane is read back once per upload of it.
int PANEL_crop_tex(int tex, float x[4], float y[4], float s[4], float t[4]);
// Start (1) and end (0) of a panel pass: trimming works within passes only, and there only
// when the blending and the texture mode leave the picture as it was under texels of alpha 0.
void PANEL_crop_pass(int starting);
// Trimming on (the start) or off: tests compare the two drawings.
void PANEL_set_crop(int on);
int PANEL_crop_on();
