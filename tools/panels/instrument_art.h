// Drawing helpers of the instrument picture generator: an RGBA canvas (rows bottom-up, as the
// textures are read), discs, rings, lines, rectangles and our own 5 x 7 glyphs.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

struct ART_canvas {
	int w, h;
	std::vector<unsigned char> px;  // RGBA, row 0 at the bottom
	ART_canvas(int w_, int h_) : w(w_), h(h_), px((size_t)w_ * h_ * 4, 0) {}
	void put(int x, int y, const unsigned char c[4])
	{
		if (x < 0 || y < 0 || x >= w || y >= h) return;
		unsigned char* p = &px[((size_t)y * w + x) * 4];
		memcpy(p, c, 4);
	}
	void rect(int x1, int y1, int x2, int y2, const unsigned char c[4])
	{
		for (int y = y1; y < y2; y++)
			for (int x = x1; x < x2; x++) put(x, y, c);
	}
	// A ring (or a disc with r_in 0) about (cx, cy), pixel centres tested.
	void ring(float cx, float cy, float r_in, float r_out, const unsigned char c[4])
	{
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++) {
				float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
				if (d >= r_in && d <= r_out) put(x, y, c);
			}
	}
	// A thick line from (x1, y1) to (x2, y2).
	void line(float x1, float y1, float x2, float y2, float half, const unsigned char c[4])
	{
		float dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
		int a = (int)std::floor(std::fmin(x1, x2) - half - 1), b = (int)std::ceil(std::fmax(x1, x2) + half + 1);
		int e = (int)std::floor(std::fmin(y1, y2) - half - 1), f = (int)std::ceil(std::fmax(y1, y2) + half + 1);
		for (int y = e; y <= f; y++)
			for (int x = a; x <= b; x++) {
				float px_ = x + 0.5f - x1, py_ = y + 0.5f - y1;
				float t = len2 > 0 ? (px_ * dx + py_ * dy) / len2 : 0.0f;
				t = t < 0 ? 0 : (t > 1 ? 1 : t);
				float qx = px_ - t * dx, qy = py_ - t * dy;
				if (qx * qx + qy * qy <= half * half) put(x, y, c);
			}
	}
};

// Lays a picture drawn at the size `s` the panel shows it (design.w = (int)(full.w * s)) over
// the full-size canvas, so that the panel's nearest-pixel scaling of the full picture to s
// (pixel i of the shown picture takes pixel (int)(i * (1 / s)) of the full one, rows from the
// bottom) gives back the design pixel for pixel: one-pixel strokes drawn at full size lose a
// row or a column in six there ("300" read "3E0"). Full pixels that no shown pixel takes get
// the design pixel they fall in, so the picture also reads at full size. Clear design pixels
// leave the canvas as it is.
inline void ART_put_design(ART_canvas& full, const ART_canvas& design, float s)
{
	float is = 1.0f / s;
	std::vector<int> col(full.w, -1), row(full.h, -1);
	for (int i = 0; i < design.w; i++) {
		int si = (int)((float)i * is);
		if (si >= 0 && si < full.w) col[si] = i;
	}
	for (int j = 0; j < design.h; j++) {
		int sj = (int)((float)j * is);
		if (sj >= 0 && sj < full.h) row[sj] = j;
	}
	for (int y = 0; y < full.h; y++)
		for (int x = 0; x < full.w; x++) {
			int dx = col[x] >= 0 ? col[x] : std::min((int)(x * s), design.w - 1);
			int dy = row[y] >= 0 ? row[y] : std::min((int)(y * s), design.h - 1);
			const unsigned char* p = &design.px[((size_t)dy * design.w + dx) * 4];
			if (p[3] > 0) full.put(x, y, p);
		}
}

// The size every shipped panel shows a kind's face at, for the faces whose text is laid out
// at that size (ART_put_design); 1 for the others: the airliners' airspeed, altimeter and
// vertical speed at 0.85, the orbiter's round instruments at 0.8. A face laid out for one size
// loses rows and columns of its glyphs again at another, so no such kind stands at two sizes.
inline float ART_shown_size(int kind)
{
	switch (kind) {
	case 76: case 77: case 98: case 126:
		return 0.85f;
	case 79: case 97: case 129: case 329: case 378:
		return 0.8f;
	}
	return 1.0f;
}

// Text laid out at the size `s` the panel shows a face, to be laid over the full picture pixel
// for pixel (ART_put_design): places are given in full-picture units, the glyphs are drawn in
// the shown pixels, whole.
struct ART_design {
	struct box {
		int x0, y0, x1, y1;  // shown pixels, inclusive
	};
	float s;
	ART_canvas d;
	std::vector<box> taken;  // the text placed so far
	ART_design(const ART_canvas& full, float s_) : s(s_), d((int)((float)full.w * s_), (int)((float)full.h * s_)) {}
	// Text centred on the full-picture point (x, y).
	void centred(float x, float y, const std::string& t, const unsigned char col[4]);
	// A numeral at angle a (degrees clockwise from up) about the face's centre, as far out as its
	// box keeps `clear` blank shown pixels inside the full-picture radius `inside`, and no
	// farther out than the full-picture radius `r`. With `apart` > 0 a numeral that would come
	// within `apart` blank shown pixels of text already placed is left out (false).
	bool on_circle(float a, float r, float inside, float clear, const std::string& t, const unsigned char col[4],
	               int apart = 0);
	void lay_over(ART_canvas& full) const;
	// Blank shown pixels between b and the nearest text placed (a large number when none is).
	int clearance(const box& b) const;
};

// Our 5 x 7 glyphs, top row first; '#' is ink. A glyph with an eighth row (the tail of the Q)
// takes the row below the baseline.
inline const char* ART_glyph(char ch)
{
	static const struct { char c; const char* rows; } font[] = {
	    {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
	    {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "####.....#....#..##.....#....#####."},
	    {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
	    {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#....#...#...#....#....#.."},
	    {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
	    {'A', "..#...#.#.#...##...#######...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
	    {'C', ".###.#...##....#....#....#...#.###."}, {'D', "###..#..#.#...##...##...##..#.###.."},
	    {'E', "######....#....####.#....#....#####"}, {'F', "######....#....####.#....#....#...."},
	    {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...##...#######...##...##...#"},
	    {'I', ".###...#....#....#....#....#...###."}, {'J', "..###....#....#....#....##...#.###."},
	    {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
	    {'M', "#...###.###.#.##...##...##...##...#"}, {'N', "#...###..###..##.#.##..###..###...#"},
	    {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
	    {'Q', ".###.#...##...##...##...##..#..###.....##"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
	    {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
	    {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...#.#.#..#.#..#.#...#....#.."},
	    {'W', "#...##...##.#.##.#.##.#.#.#.#..#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
	    {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
	    {'%', "##...##..#...#...#...#...#..##...##"}, {'(', "...#...#...#....#....#.....#.....#."},
	    {')', ".#.....#.....#....#....#...#...#..."}, {'-', "................###................"},
	    {'_', "..............................#####"}, {'+', ".......#....#..#####..#....#......."},
	    {'=', "..........#####.....#####.........."}, {'|', "..#....#....#....#....#....#....#.."},
	    {':', "......##...##........##...##......."}, {'<', "...#...#...#...#.....#.....#.....#."},
	    {'.', "..........................##...##.."}, {'>', ".#.....#.....#.....#...#...#...#..."},
	    {',', "....................##...##....#..."}, {'/', "....#...#....#...#...#....#...#...."},
	    {'`', ".#.....#.....#....................."}, {'*', ".......#.#.#.###.#####.###.#.#.#..."},
	};
	for (const auto& g : font)
		if (g.c == ch) return g.rows;
	return nullptr;
}

// Draws a glyph with its lower-left corner at (x, y), each dot scale x scale pixels.
inline void ART_char(ART_canvas& c, int x, int y, char ch, int scale, const unsigned char col[4])
{
	const char* g = ART_glyph(ch);
	if (!g) return;
	int n = (int)strlen(g);
	for (int r = 0; r < 8; r++)
		for (int k = 0; k < 5; k++) {
			int i = r * 5 + k;
			if (i < n && g[i] == '#')
				c.rect(x + k * scale, y + (6 - r) * scale, x + (k + 1) * scale, y + (7 - r) * scale, col);
		}
}

// A glyph of the standard set drawn 7 wide and 10 high, lower-left corner at (x, y): its outer
// columns and its top, middle and bottom rows doubled, so that its strokes stay two pixels wide
// where it is drawn at less than its size (a one-pixel stroke there blurs to half its ink).
inline void ART_bold_char(ART_canvas& c, int x, int y, char ch, const unsigned char col[4])
{
	const char* g = ART_glyph(ch);
	if (!g) return;
	int n = (int)strlen(g);
	for (int r = 0, top = y + 10; r < 7; r++) {
		int rows = (r == 0 || r == 3 || r == 6) ? 2 : 1;
		top -= rows;
		for (int k = 0, left = x; k < 5; k++) {
			int cols = (k == 0 || k == 4) ? 2 : 1;
			if (r * 5 + k < n && g[r * 5 + k] == '#') c.rect(left, top, left + cols, top + rows, col);
			left += cols;
		}
	}
}

inline void ART_text(ART_canvas& c, int x, int y, const std::string& s, int scale,
                     const unsigned char col[4])
{
	for (char ch : s) {
		ART_char(c, x, y, ch, scale, col);
		x += 6 * scale;
	}
}

// A radial mark at angle a (degrees clockwise from up) about (cx, cy) from r1 to r2.
inline void ART_radial(ART_canvas& c, float cx, float cy, float a, float r1, float r2, float half,
                       const unsigned char col[4])
{
	const float d2r = 3.14159265f / 180.0f;
	float s = std::sin(a * d2r), co = std::cos(a * d2r);
	c.line(cx + r1 * s, cy + r1 * co, cx + r2 * s, cy + r2 * co, half, col);
}

// Text centred at (x, y).
inline void ART_centred(ART_canvas& c, float x, float y, const std::string& t, const unsigned char col[4])
{
	ART_text(c, (int)std::lround(x - 3.0f * t.size()), (int)std::lround(y - 3.5f), t, 1, col);
}

inline void ART_design::centred(float x, float y, const std::string& t, const unsigned char col[4])
{
	int x0 = (int)std::lround(x * s - 3.0f * (float)t.size() + 0.5f), y0 = (int)std::lround(y * s - 3.5f);
	ART_text(d, x0, y0, t, 1, col);
	taken.push_back({x0, y0, x0 + 6 * (int)t.size() - 2, y0 + 6});
}

inline int ART_design::clearance(const box& b) const
{
	int best = 1 << 20;
	for (const box& o : taken) {
		int across = std::max(o.x0 - b.x1, b.x0 - o.x1) - 1, up = std::max(o.y0 - b.y1, b.y0 - o.y1) - 1;
		int gap = across >= 0 && up >= 0 ? (int)std::hypot((float)across, (float)up) : std::max(across, up);
		best = std::min(best, gap);
	}
	return best;
}

inline bool ART_design::on_circle(float a, float r, float inside, float clear, const std::string& t,
                                  const unsigned char col[4], int apart)
{
	const float m = (float)d.w * 0.5f, hw = (6.0f * (float)t.size() - 1.0f) * 0.5f, hh = 3.5f;
	const float sa = std::sin(a * 3.14159265f / 180.0f), ca = std::cos(a * 3.14159265f / 180.0f);
	float in = inside * s - clear, rr = std::fmin(r * s, in);
	while (rr > 0.0f && std::hypot(std::fabs(rr * sa) + hw, std::fabs(rr * ca) + hh) > in) rr -= 0.25f;
	int x0 = (int)std::lround(m + rr * sa - hw), y0 = (int)std::lround(m + rr * ca - hh);
	box b = {x0, y0, x0 + 6 * (int)t.size() - 2, y0 + 6};
	if (apart > 0 && clearance(b) < apart) return false;
	ART_text(d, x0, y0, t, 1, col);
	taken.push_back(b);
	return true;
}

inline void ART_design::lay_over(ART_canvas& full) const { ART_put_design(full, d, s); }

// A digit strip as the read-outs and windows read it: 16 cells a row, each `cw` pixels wide and
// 12 high, one row per digit place; cells 0-9 the digits, 10 the point, 12 the minus, 14 blank
// (the leading zero). Each glyph is centred in its cell and keeps off the cell's edges, so
// that no row or cell shows part of its neighbour.
inline ART_canvas ART_digit_strip(int rows, int cw, const unsigned char col[4])
{
	ART_canvas c(16 * cw, 12 * rows);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 14; i++) ART_char(c, cw * i + (cw - 5) / 2, 12 * r + 2, cells[i], 1, col);
	return c;
}

// Our 3 x 5 glyphs for small labels (the map's 4 x 6 cells, key legends), top row first; '#' is ink.
inline const char* ART_tiny_glyph(char ch)
{
	static const struct { char c; const char* rows; } font[] = {
	    {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"}, {'2', "###..#####..###"}, {'3', "###..####..####"},
	    {'4', "#.##.####..#..#"}, {'5', "####..###..####"}, {'6', "####..####.####"}, {'7', "###..#.#..#..#."},
	    {'8', "####.#####.####"}, {'9', "####.####..####"}, {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."},
	    {'C', "####..#..#..###"}, {'D', "##.#.##.##.###."}, {'E', "####..##.#..###"}, {'F', "####..##.#..#.."},
	    {'G', "####..#.##.####"}, {'H', "#.##.#####.##.#"}, {'I', "###.#..#..#.###"}, {'J', "..#..#..##.####"},
	    {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"}, {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"},
	    {'O', "####.##.##.####"}, {'P', "####.#####..#.."}, {'Q', "####.##.####..#"}, {'R', "##.#.###.#.##.#"},
	    {'S', "####..###..####"}, {'T', "###.#..#..#..#."}, {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."},
	    {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"}, {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"},
	    {'-', "......###......"}, {'.', ".............#."}, {':', "....#.....#...."}, {'/', "..#..#.#.#..#.."},
	    {'+', "....#.###.#...."}, {'(', ".#.#..#..#...#."}, {')', ".#...#..#..#.#."}, {'*', "#.#.#.#.#......"}, {'_', "............###"},
	    {'%', "#.#..#.#.#..#.#"}, {'=', "...###...###..."}, {'|', ".#..#..#..#..#."}, {'<', "..#.#.#...#...#"},
	    {'>', "#...#...#.#.#.."}, {',', "..........#.#.."}, {'`', "#...#.........."},
	};
	for (const auto& g : font)
		if (g.c == ch) return g.rows;
	return nullptr;
}

// Small text in the 3 x 5 glyphs, 4 pixels a character, lower-left corner at (x, y).
inline void ART_tiny_text(ART_canvas& c, int x, int y, const std::string& s, const unsigned char col[4])
{
	for (char ch : s) {
		const char* g = ART_tiny_glyph(ch);
		for (int r = 0; g && r < 5; r++)
			for (int k = 0; k < 3; k++)
				if (g[r * 3 + k] == '#') c.put(x + k, y + 4 - r, col);
		x += 4;
	}
}

// Our 4 x 7 glyphs for cells of 5 units, top row first; '#' is ink (an eighth row below the
// baseline for the tail of the Q). Each is drawn for its four
// columns rather than cut from the 5 x 7 glyph: a cut loses the stroke that tells 9 from 3,
// 6 from a hook, M from N and W from a pair of Vs.
inline const char* ART_narrow_glyph(char ch)
{
	static const struct { char c; const char* rows; } font[] = {
	    {'0', ".##.#..##..##.####.##..#.##."}, {'1', "..#..##...#...#...#...#..###"},
	    {'2', ".##.#..#...#..#..#..#...####"}, {'3', "###....#...#.##....#...####."},
	    {'4', "..#..##.#.#.#.#.####..#...#."}, {'5', "#####...###....#...##..#.##."},
	    {'6', ".##.#...#...###.#..##..#.##."}, {'7', "####...#..#...#..#...#...#.."},
	    {'8', ".##.#..##..#.##.#..##..#.##."}, {'9', ".##.#..##..#.###...#...#.##."},
	    {'A', ".##..##.#..##..######..##..#"}, {'B', "###.#..##..####.#..##..####."},
	    {'C', ".##.#..##...#...#...#..#.##."}, {'D', "###.#..##..##..##..##..####."},
	    {'E', "#####...#...###.#...#...####"}, {'F', "#####...#...###.#...#...#..."},
	    {'G', ".##.#..##...#.###..##..#.###"}, {'H', "#..##..##..######..##..##..#"},
	    {'I', "###..#...#...#...#...#..###."}, {'J', "..##...#...#...#...##..#.##."},
	    {'K', "#..##..##.#.##..#.#.#..##..#"}, {'L', "#...#...#...#...#...#...####"},
	    {'M', "#..##########..##..##..##..#"}, {'N', "#..###.###.##.###.###..##..#"},
	    {'O', ".##.#..##..##..##..##..#.##."}, {'P', "###.#..##..####.#...#...#..."},
	    {'Q', ".##.#..##..##..##..##..#.###...#"}, {'R', "###.#..##..####.#.#.#..##..#"},
	    {'S', ".####...#....##....#...####."}, {'T', "###..#...#...#...#...#...#.."},
	    {'U', "#..##..##..##..##..##..#.##."}, {'V', "#..##..##..##..##..#.##..##."},
	    {'W', "#..##..##..##..##########..#"}, {'X', "#..##..#.##..##..##.#..##..#"},
	    {'Y', "#.#.#.#.#.#..#...#...#...#.."}, {'Z', "####...#..#..#...#..#...####"},
	    {'%', "##.###.#..#..#...#..#.###.##"}, {'(', "..#..#..#...#...#....#....#."},
	    {')', ".#....#....#...#...#..#..#.."}, {'-', "............####............"},
	    {'_', "........................####"}, {'+', ".....#...#..###..#...#......"},
	    {'=', "........####....####........"}, {'|', ".#...#...#...#...#...#...#.."},
	    {':', ".....##..##.......##..##...."}, {'<', "...#..#..#..#....#....#....#"},
	    {'.', "....................##..##.."}, {'>', "#....#....#....#..#..#..#..."},
	    {',', ".................##...#..#.."}, {'/', "...#...#..#...#..#...#..#..."},
	    {'`', ".#....#....................."}, {'*', "....#.#..#..###..#..#.#....."},
	};
	for (const auto& g : font)
		if (g.c == ch) return g.rows;
	return nullptr;
}

// Draws a 4 x 7 glyph with its lower-left corner at (x, y).
inline void ART_narrow_char(ART_canvas& c, int x, int y, char ch, const unsigned char col[4])
{
	const char* g = ART_narrow_glyph(ch);
	if (!g) return;
	int n = (int)strlen(g);
	for (int r = 0; r < 8; r++)
		for (int k = 0; k < 4; k++)
			if (r * 4 + k < n && g[r * 4 + k] == '#') c.put(x + k, y + 6 - r, col);
}
