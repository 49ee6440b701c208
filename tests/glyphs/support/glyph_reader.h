// Reading glyphs off pictures the way a person reads them: each glyph is compared with the
// characters of a standard font, brought to the same baseline, height and width, and is read
// as the character it looks most like.
#pragma once
#include <string>
#include <vector>

// Ink of a picture, 0 (none) to 1 (full), rows from the bottom as the textures are read.
struct GR_image {
	int w = 0, h = 0;
	std::vector<float> v;
	float at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : v[(size_t)y * w + x]; }
	float& px(int x, int y) { return v[(size_t)y * w + x]; }
};

// Ink of a PNG file: alpha times the brightest channel. False when it cannot be read.
bool GR_load(const std::string& path, GR_image* out);
GR_image GR_blank(int w, int h);
GR_image GR_crop(const GR_image& im, int x, int y, int w, int h);
// The picture drawn at `scale` times its size with linear filtering, as a textured quad is.
GR_image GR_scaled(const GR_image& im, float scale);

// Where the characters of a font stand in their pictures: the baseline row (the bottom edge
// of the digits' lowest ink row) and the ink height and width of its digit zero.
struct GR_frame {
	float base = 0, cap = 0, wid = 0;
	// Compare with the standard font's proportional face (plain stems, narrow letters) rather
	// than its mono-spaced one (serifed I, l and 1).
	bool proportional = false;
};
// The frame of a picture holding the font's zero; false when it has no ink.
bool GR_frame_of_zero(const GR_image& zero, GR_frame* f);

// How much the glyph looks like each candidate character (correlation, -1 to 1).
std::vector<float> GR_scores(const GR_image& glyph, const GR_frame& f, const std::string& candidates);
// The candidate the glyph looks most like, '?' for a glyph without ink or one that lacks a
// stroke of that candidate (GR_lacks_stroke); `margin` gets the lead of the best over the
// second best score.
char GR_read(const GR_image& glyph, const GR_frame& f, const std::string& candidates, float* margin = nullptr);

// A line of glyphs read left to right: cut where no column has ink, each piece read.
std::string GR_read_line(const GR_image& line, const GR_frame& f, const std::string& candidates);

// A patch of touching ink (above a quarter): a pixel joins its 8 neighbours, sides and corners
// alike. `px` holds the pixels' indices in the picture.
struct GR_patch {
	int x0, x1, y0, y1;
	std::vector<int> px;
};
std::vector<GR_patch> GR_patches(const GR_image& im);

// A number as a person reads it, the point included: patches over the same columns are one
// glyph; a mark of at most 2 x 2 pixels whose foot is no higher than the digits' lowest row is
// a point; when the candidates hold them, a mark 2 columns wide and 3 or 4 rows tall reaching
// below that row is a comma and a flat mark above it a minus; every other glyph is read
// against the standard font on the digits' baseline. With `seen_at_1x` a point must be seen
// at 1:1: two by two pixels of ink and a blank column to each side, or it reads '?'. The
// picture's rows count upwards from its foot.
std::string GR_read_number(const GR_image& line, GR_frame f, const std::string& candidates, bool seen_at_1x = false);

// The picture as rows of '#' (ink) and '.', its top row first, to show with a failure.
std::string GR_art(const GR_image& pic);

// The side of the texture a picture side of `n` pixels is loaded into: the next power of two.
int GR_texture_side(int n);

// Whether the standard font could be opened (its package is installed).
bool GR_font_ready();

// The glyph's ink over the ink of character `c` of the standard font in the same frame: small
// marks such as the point must carry enough ink to be seen.
float GR_ink_ratio(const GR_image& glyph, const GR_frame& f, char c);

// Whether the glyph lacks a stroke that character `c` of the standard font has: over a run of
// rows, one half of the glyph's width is blank where the character is inked. `where` tells
// which side and up to which row (counted from the baseline, the first row 1).
bool GR_lacks_stroke(const GR_image& glyph, const GR_frame& f, char c, std::string* where = nullptr);

// How the glyph reads between two characters a person could take it for, judged where the
// two characters of the standard font differ (each stretched across the glyph's ink, on its
// baseline and cap height): about +1 when it is drawn as `a` there, -1 as `b`, 0 halfway.
// `differ` gets the area, in glyph pixels, over which the two characters differ at this size:
// below a pixel or two the standard font itself barely tells them apart and the reading is
// not to be trusted.
float GR_tell_apart(const GR_image& glyph, const GR_frame& f, char a, char b, float* differ = nullptr);
