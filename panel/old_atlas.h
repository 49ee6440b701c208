// The legacy atlases' rectangles: where each needle, handle, tape, rose, glyph grid and plate
// sits in the seven legacy bitmaps. The sprite primitives cut their quads at these rectangles and
// the default bitmap generator draws its art there; no globals are read.
#pragma once

// Sprite rectangle of a needle type: texels, drawn size, hub ratio and colour; 0 when none.
struct old_needle {
	float s1, s2, t1, t2, rat;
	int col;
};
int OLD_needle_rect(int type, old_needle* out);
// Sprite of a handle kind and state: atlas (1 linear), colour, centre, half size, y shift and
// whether it keeps its atlas size; 0 when the pair has none.
struct old_handle {
	int lin, col;
	float s, t, ds, dt, shift;
	int atlas_size;
};
int OLD_handle_rect(int kind, int state, old_handle* out);

// The seven legacy bitmaps.
enum { OLD_AT_NEAREST, OLD_AT_LINEAR, OLD_AT_BLEND, OLD_AT_COMPASS, OLD_AT_HSI };
// What a rectangle holds, for the art drawn there.
enum {
	OLD_ART_NEEDLE, OLD_ART_HANDLE, OLD_ART_GLYPHS, OLD_ART_DRUM, OLD_ART_CARD, OLD_ART_STRIP,
	OLD_ART_ROSE, OLD_ART_MINUS, OLD_ART_GLASS, OLD_ART_PITCH, OLD_ART_BANK, OLD_ART_BEZEL, OLD_ART_SYMBOL,
	OLD_ART_MAP_SYMBOL, OLD_ART_SHIP
};
// One rectangle: its atlas, texels (s1 <= s < s2, t1 <= t < t2), what it holds and whose it
// is (needle type, handle kind and state, or charset).
struct old_atlas_rect {
	int atlas, art;
	float s1, s2, t1, t2;
	int owner, state;
};
// Every rectangle a legacy routine reads, the glyph grids first so that sprites drawn over them
// win where they share texels; duplicates of one rectangle are listed once.
int OLD_atlas_count();
const old_atlas_rect* OLD_atlas_at(int k);
