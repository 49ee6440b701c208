// The legacy panel fonts (100, 101, 103, 109 to 118): their atlases, glyph cells, string and
// number drawing. Legacy panels draw their instrument texts with them; the plug-in host's
// text calls use them for plug-in fonts 5 to 17. Main thread, inside the frame's drawing.
#pragma once

// The plain or lit nearest-sampled legacy atlas: 471 with cockpit lights on and texture
// resolution 2 or more, else 470.
int near_tex();
// The linear-sampled legacy atlas: 473 under the same condition, else 472.
int lin_tex();

// 1 when font is in the legacy font table.
int OLD_font_exists(int font);
// The texture a font's glyphs are cut from, 0 for a font outside the table.
int OLD_font_texture(int font);

// One glyph as it is drawn: screen lower-left corner and size, atlas cell in texels.
struct old_glyph {
	int code;
	float x, y, w, h;
	float s, t, ds, dt;
};

// The atlas cell (texels) of character code c in a font; 0 for a font outside the table.
int OLD_glyph_cell(int font, int c, float* s, float* t, float* w, float* h);

// Where OLD_OGL_string puts each glyph (pen origin included); returns the glyph count and
// fills at most max_out of them. width 9999 or more: no wrapping.
int OLD_OGL_string_layout(float x, float y, const char* text, float width, int font,
                          old_glyph* out, int max_out);
// How many characters the string layouts have looked at ahead of the pen for the next place a
// line may end, since the program started (the tests' measure that a layout reads its text a
// bounded number of times).
long long OLD_layout_break_tests();
// Where OLD_OGL_number puts each glyph; returns the count, fills at most max_out.
int OLD_OGL_number_layout(float x, float y, float value, int digits, int decimals, int sign,
                          int font, old_glyph* out, int max_out);

// Draws a string in colour index colour (0 to 93) with its pen at (x, y), wrapping words
// within width; a font outside the table is the fatal alert at its first glyph.
void OLD_OGL_string(int colour, float x, float y, const char* text, float width, int font);
// Draws a number as a fixed row of digits cells (sign cell, leading zeros, point, overflow form).
void OLD_OGL_number(int colour, float x, float y, float value, int digits, int decimals,
                    int sign, int font);
