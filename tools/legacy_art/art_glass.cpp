/*
 * Paints one legacy atlas rectangle per call. The entry function at the end copies the rectangle's
 * texel bounds into a box, picks a painter by art type and then, for handles, by owner and state.
 * It returns 1 once something is drawn, or 0 to leave the rectangle to the caller. The painters
 * keep nothing between calls and share only the colours and the box; rows count upward, so t2 is
 * the top edge.
 */
#include "tools/legacy_art/art_glass.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

typedef unsigned char col4[4];
const col4 WHITE = {240, 240, 236, 255}, GREEN = {60, 220, 90, 255}, CYAN = {60, 210, 230, 255},
           AMBER = {250, 170, 30, 255}, RED = {235, 45, 35, 255}, DARK = {30, 30, 34, 255},
           BLACK = {8, 8, 8, 255}, GREY = {120, 124, 130, 255};

struct box {
	float s1, s2, t1, t2;
	float cs() const { return (s1 + s2) / 2; }
	float ct() const { return (t1 + t2) / 2; }
};

// A 3 by 4 pixel face for the annunciator legends: four rows top to bottom, three columns each.
const char* small_glyph(char ch)
{
	static const struct {
		char c;
		const char* rows;
	} font[] = {{'A', ".#.#.#####.#"}, {'B', "##.####.###."}, {'C', "####..#..###"}, {'D', "##.#.##.###."}, {'E', "#####.#..###"}, {'F', "#####.#..#.."}, {'G', "##.#..#.####"}, {'H', "#.#####.##.#"}, {'I', "###.#..#.###"}, {'K', "#.###.#.##.#"}, {'L', "#..#..#..###"}, {'M', "#######.##.#"}, {'N', "##.#.##.##.#"}, {'O', "####.##.####"}, {'P', "####.#####.."}, {'R', "##.#.###.#.#"}, {'S', ".###....###."}, {'T', "###.#..#..#."}, {'U', "#.##.##.####"}, {'V', "#.##.##.#.#."}, {'Y', "#.#.#..#..#."}, {'Q', "####.####..#"}, {'W', "#.##.#######"}, {'X', "#.#.#..#.#.#"}};
	for (const auto& g : font)
		if (g.c == ch) return g.rows;
	// A character without a glyph, such as J or a digit, gives null; small_line then draws nothing
	// but still moves on 4 columns.
	return nullptr;
}

// One line of legend centred at cs with its top row at `top`.
void small_line(ART_canvas& c, float cs, int top, const std::string& t, const unsigned char* col)
{
	// A letter takes 3 columns plus a gap, with no gap after the last: six letters are 23 wide, so
	// at cs = 50 the text starts at round(38.5) = 39.
	int x = (int)std::lround(cs - (4.0f * t.size() - 1) / 2);
	for (char ch : t) {
		const char* g = small_glyph(ch);
		for (int r = 0; g && r < 4; r++)
			for (int k = 0; k < 3; k++)
				if (g[r * 3 + k] == '#') c.put(x + k, top - r, col);
		x += 4;
	}
}

// The legend of an annunciator kind (two lines) and whether it warns in red.
bool legend(int kind, std::string* l1, std::string* l2)
{
	static const struct {
		int kind;
		const char *a, *b;
		bool red;
	} tab[] = {{355, "MASTER", "CAUTION", false}, {356, "AP", "DISC", false},      {357, "LOW", "VACUUM", false},
	           {358, "LOW", "VOLTS", false},      {359, "LOW", "FUEL", false},     {360, "FUEL", "PRESS", false},
	           {361, "OIL", "PRESS", true},       {362, "OIL", "TEMP", false},     {363, "INVERTER", "", false},
	           {364, "GENERATOR", "", false},     {365, "CHIP", "DETECT", false},  {366, "ENGINE", "FIRE", true},
	           {367, "HYD", "PRESS", true},       {376, "MASTER", "ACCEPT", false}, {386, "AUTO", "IGNITE", false}};
	for (const auto& e : tab)
		if (e.kind == kind) {
			*l1 = e.a, *l2 = e.b;
			return e.red;
		}
	// A kind missing from the table leaves both strings as they were and counts as amber.
	return false;
}

void annunciator(ART_canvas& c, const box& b, int kind)
{
	std::string l1, l2;
	bool red = legend(kind, &l1, &l2);
	// A lit lamp: the plate glows in its colour and the legend stands dark on it.
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, red ? RED : AMBER);
	const unsigned char* col = BLACK;
	// The box ends just below t2, so t2 - 1 is its top row. Two lines need 9 rows: with t2 = 20
	// the first fills rows 19 to 16, row 15 stays free, and the second fills 14 to 11.
	int top = (int)b.t2 - 1;
	// Starting 3 rows lower centres a single line in a box ten rows high: rows 6 to 3 of 0 to 9.
	if (l2.empty()) return small_line(c, b.cs(), top - 3, l1, col);
	small_line(c, b.cs(), top, l1, col);
	small_line(c, b.cs(), top - 5, l2, col);
}

void lamp(ART_canvas& c, const box& b, const unsigned char* col, const char* text)
{
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, BLACK);
	c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, DARK);
	ART_centred(c, b.cs(), b.ct(), text, col);
}

// The indexer: a chevron pointing down above (slow the nose), the ring, a chevron pointing up.
void indexer(ART_canvas& c, const box& b, int state)
{
	if (state == 1) return c.ring(b.cs(), b.ct(), std::fmin(b.s2 - b.s1, b.t2 - b.t1) * 0.5f - 4, std::fmin(b.s2 - b.s1, b.t2 - b.t1) * 0.5f - 1, GREEN);
	const unsigned char* col = AMBER;
	// State 0 puts the tip at the bottom edge; any state other than 0 and 1 puts it at the top.
	float tip = state == 0 ? b.t1 + 2 : b.t2 - 2, root = state == 0 ? b.t2 - 3 : b.t1 + 3;
	c.line(b.s1 + 2, root, b.cs(), tip, 1.5f, col);
	c.line(b.s2 - 2, root, b.cs(), tip, 1.5f, col);
}

void map_symbol(ART_canvas& c, const box& b, int which)
{
	float cs = b.cs(), ct = b.ct();
	switch (which) {
	case 0:  // NDB: a dotted ring about a dot
		for (int a = 0; a < 360; a += 30) ART_radial(c, cs, ct, (float)a, 5.0f, 6.0f, 0.7f, AMBER);
		c.ring(cs, ct, 0, 1.6f, AMBER);
		return;
	case 1:  // VOR: a hexagon
		for (int i = 0; i < 6; i++) {
			// Angles run clockwise from up, as the sine goes across. Corners at 30, 90 and so on
			// to 330 degrees give a flat top and bottom, and the last side ends at 390, the first
			// corner again.
			float a1 = (30.0f + 60.0f * i) * 3.14159265f / 180.0f, a2 = (90.0f + 60.0f * i) * 3.14159265f / 180.0f;
			c.line(cs + 5.5f * std::sin(a1), ct + 5.5f * std::cos(a1), cs + 5.5f * std::sin(a2), ct + 5.5f * std::cos(a2),
			       0.6f, CYAN);
		}
		c.ring(cs, ct, 0, 1.0f, CYAN);
		return;
	case 2:  // fix: a triangle
		c.line(cs - 5, ct - 4, cs + 5, ct - 4, 0.6f, WHITE);
		c.line(cs - 5, ct - 4, cs, ct + 5, 0.6f, WHITE);
		c.line(cs + 5, ct - 4, cs, ct + 5, 0.6f, WHITE);
		return;
	default:  // airport: a ring with a runway stroke
		c.ring(cs, ct, 4.2f, 5.6f, CYAN);
		c.line(cs - 4, ct - 4, cs + 4, ct + 4, 0.8f, CYAN);
		return;
	}
}

void ship(ART_canvas& c, const box& b)
{
	float cs = b.cs(), ct = b.ct();
	c.line(cs, b.t1 + 1, cs, b.t2 - 1, 2.2f, GREY);  // the hull, bow up
	c.line(cs, b.t2 - 1, cs, b.t2 - 3, 1.0f, WHITE);
	c.rect((int)cs - 1, (int)ct - 2, (int)cs + 2, (int)ct + 1, WHITE);  // the island
}

}  // namespace

int LEGACY_glass_art(ART_canvas& c, const old_atlas_rect& r)
{
	box b{r.s1, r.s2, r.t1, r.t2};
	// Here the owner is the symbol number, and a value outside 0 to 2 draws the airport; for the
	// handles below it is the kind.
	if (r.art == OLD_ART_MAP_SYMBOL) return map_symbol(c, b, r.owner), 1;
	if (r.art == OLD_ART_SHIP) return ship(c, b), 1;
	if (r.art != OLD_ART_HANDLE) return 0;
	int k = r.owner, st = r.state;
	if ((k >= 355 && k <= 367) || k == 376 || k == 386) return annunciator(c, b, k), 1;
	// The green core, inset by 3, has to follow lamp(), which repaints the whole box.
	if (k == 192) return lamp(c, b, GREEN, ""), c.rect((int)b.s1 + 3, (int)b.t1 + 3, (int)b.s2 - 3, (int)b.t2 - 3, GREEN), 1;
	// States above 1 of these kinds reach the final 0, so the caller draws them.
	if ((k == 176 || k == 177) && st <= 1) return lamp(c, b, st == 1 ? GREEN : CYAN, st == 1 ? "VOR" : "ADF"), 1;
	if (k == 184 && st <= 1) return lamp(c, b, st == 1 ? GREEN : AMBER, st == 1 ? "DN" : "UP"), 1;
	if ((k >= 185 && k <= 187) || (k >= 371 && k <= 373)) {  // the track box
		// Black laid over white, inset by one, leaves a one-texel white outline.
		c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, WHITE);
		c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, BLACK);
		return 1;
	}
	if (k == 437) return indexer(c, b, st), 1;
	return 0;
}
