// Holding back of the kit's textured quads within a panel pass. Each change of texture or
// blending makes the software renderer store a new copy of its whole drawing state, and the
// instruments change texture several times each (scale glyphs, needles, faces), every slot
// from its own copies of its kind's pictures. Held quads go out grouped by texture, blending
// and culling, each from the first copy of its picture (same texels, same sampling), each
// under the culling it was made under: quads that may share a pixel keep their order, and
// quads that share none give the same pixels in any order. Whatever else draws, or changes the
// drawing state through the kit (state, texture, viewport, clipping, buffer swap), sends the
// held quads first.
#pragma once
#include <utility>
#include <vector>

// A held quad's pixel bounds (window pixels) and its drawing state (texture, blending and
// culling).
struct PANEL_held_box {
	float x0, y0, x1, y1;
	int key;
};

// The order to send quads in: every two quads whose bounds come within a pixel of each other
// keep their order; the rest go grouped by key, the group of the earliest waiting quad first.
void PANEL_hold_order(const std::vector<PANEL_held_box>& quads, std::vector<int>* order);
// The same order, remembered from the last call with as many quads of the same keys: only the
// quads whose bounds changed since are compared with the rest, and while every pair that comes
// within a pixel is the same pair, the order is the one found before.
struct PANEL_order_memo {
	std::vector<PANEL_held_box> boxes;      // as last ordered (empty: nothing remembered)
	std::vector<std::pair<int, int>> edges;  // pairs within a pixel, (earlier, later), sorted
	std::vector<int> order;
};
void PANEL_hold_order_memo(const std::vector<PANEL_held_box>& quads, PANEL_order_memo* memo,
                           std::vector<int>* order);
// Start (1) and end (0) of a panel pass: quads are held within passes only; the end sends them.
void PANEL_hold_pass(int starting);
// Holds one quad (window coordinates as sent, the colour as OGL_setcolorINDEX would send it);
// 0 when it is not held and must be drawn now (the held ones have been sent before).
int PANEL_hold_quad(int tex, int col, int alpha_code, const float x[4], const float y[4],
                    const float s[4], const float t[4]);
// Whether quads are held now (within a panel pass, holding on).
int PANEL_hold_active();
// Sends the held quads.
void PANEL_hold_flush();
// Holding on (the start) or off: tests compare the two drawings.
void PANEL_set_hold(int on);
int PANEL_hold_on();
