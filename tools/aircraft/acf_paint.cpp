// The paint stage of the aircraft generator. Each part is drawn alone as a new template (the
// same rules the aircraft editor's templates use), and the template's grey levels tell what
// each pixel is: surface, panel edge, control surface or hinge line. The part's class and the
// livery turn those into colours; the fuselage gets its windscreen, windows, doors and tail
// number along its rows; the small fixed areas of gear legs, tyres, doors and blades get their
// own colours. The loader keys out magenta, so no pixel is ever exactly (255, 0, 255).
#include "tools/aircraft/acf_paint.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "aircraft/ACF_parts.h"
#include "framework/hl_types.h"
#include "graphics/HL_BMPFILE.h"
#include "platform/sys_files.h"
#include "aircraft/ACF_geo.h"
#include "aircraft/ACF_paint.h"
#include "tools/aircraft/acf_designs.h"

namespace {

struct rgb {
	float r, g, b;
};

// A livery: skin above and below the cheat line, the line itself, an accent for the fin and
// the nacelles, and the emblem on the fin.
struct livery {
	rgb top, belly, stripe, accent, emblem, wing;
	float stripe_lo, stripe_hi;  // band of the cheat line, as a fraction of the way round
	int windows;                 // passenger windows along the cabin
	float cabin_from, cabin_to;  // the cabin as a fraction of the fuselage length
};

// Our own schemes: none copies an operator's colours or names.
const livery liveries[5] = {
    // airliner: white over pale grey, a deep teal line and tail with a gold emblem
    {{0.95f, 0.95f, 0.96f}, {0.72f, 0.74f, 0.77f}, {0.05f, 0.33f, 0.38f}, {0.05f, 0.33f, 0.38f},
     {0.93f, 0.75f, 0.25f}, {0.80f, 0.81f, 0.83f}, 0.42f, 0.50f, 58, 0.10f, 0.86f},
    // trainer: white with a sunset orange line and a dark red tail
    {{0.97f, 0.97f, 0.97f}, {0.90f, 0.90f, 0.90f}, {0.93f, 0.42f, 0.12f}, {0.50f, 0.10f, 0.12f},
     {0.97f, 0.97f, 0.97f}, {0.94f, 0.94f, 0.94f}, 0.38f, 0.48f, 4, 0.30f, 0.55f},
    // tanker: two light greys with a dark band and a small emblem
    {{0.66f, 0.69f, 0.71f}, {0.58f, 0.61f, 0.63f}, {0.36f, 0.38f, 0.40f}, {0.55f, 0.58f, 0.60f},
     {0.25f, 0.27f, 0.30f}, {0.62f, 0.65f, 0.67f}, 0.40f, 0.44f, 8, 0.12f, 0.30f},
    // carrier: dark sea grey over a lighter belly
    {{0.40f, 0.43f, 0.42f}, {0.66f, 0.68f, 0.68f}, {0.33f, 0.35f, 0.34f}, {0.38f, 0.41f, 0.40f},
     {0.75f, 0.76f, 0.74f}, {0.44f, 0.47f, 0.46f}, 0.30f, 0.33f, 0, 0.0f, 0.0f},
    // orbiter: white above, black belly and leading edges
    {{0.93f, 0.93f, 0.92f}, {0.10f, 0.10f, 0.11f}, {0.10f, 0.10f, 0.11f}, {0.93f, 0.93f, 0.92f},
     {0.10f, 0.10f, 0.11f}, {0.93f, 0.93f, 0.92f}, 0.34f, 0.36f, 0, 0.0f, 0.0f},
};

struct canvas {
	int w, h;
	std::vector<unsigned char> px;  // RGB, row 0 the bottom row
	canvas(int W, int H, rgb fill) : w(W), h(H), px((size_t)W * H * 3)
	{
		for (int j = 0; j < h; j++)
			for (int i = 0; i < w; i++) set(i, j, fill);
	}
	void set(int i, int j, rgb c)
	{
		if (i < 0 || i >= w || j < 0 || j >= h) return;
		unsigned char* p = &px[((size_t)j * w + i) * 3];
		p[0] = (unsigned char)std::lround(std::fmin(std::fmax(c.r, 0.0f), 1.0f) * 255.0f);
		p[1] = (unsigned char)std::lround(std::fmin(std::fmax(c.g, 0.0f), 1.0f) * 255.0f);
		p[2] = (unsigned char)std::lround(std::fmin(std::fmax(c.b, 0.0f), 1.0f) * 255.0f);
	}
	void rect(int i0, int j0, int i1, int j1, rgb c)
	{
		for (int j = j0; j < j1; j++)
			for (int i = i0; i < i1; i++) set(i, j, c);
	}
};

rgb shade(rgb c, float k)
{
	return {c.r * k, c.g * k, c.b * k};
}

const rgb black = {0, 0, 0};
const rgb window_dark = {0.10f, 0.13f, 0.18f};
const rgb window_lit = {1.0f, 0.86f, 0.55f};

// ---------------------------------------------------------------- lettering

// 5 x 7 glyphs, top row first, '#' marks a dot.
const char* glyph(char c)
{
	static const struct {
		char c;
		const char* rows;
	} font[] = {
	    {'0', " ### #   ##  ### # ###  ##   # ### "}, {'1', "  #   ##    #    #    #    #   ### "},
	    {'2', " ### #   #    #   #   #   #    #####"}, {'3', "#####   #   #     #    ##   # ### "},
	    {'4', "   #   ##  # # #  # #####   #    # "}, {'5', "#####    ####     #    ##   # ### "},
	    {'6', "  ##  #   #    #### #   ##   # ### "}, {'7', "#####    #   #   #   #    #    #   "},
	    {'8', " ### #   ##   # ### #   ##   # ### "}, {'9', " ### #   ##   # ####    #   #  ##  "},
	    {'A', " ### #   ##   #######   ##   ##   #"}, {'B', "#### #   ##   ##### #   ##   ##### "},
	    {'C', " ### #   ##    #    #    #   # ### "}, {'D', "#### #   ##   ##   ##   ##   ##### "},
	    {'E', "######    #    #### #    #    #####"}, {'F', "######    #    #### #    #    #    "},
	    {'G', " ### #   ##    # ####   ##   # ####"}, {'H', "#   ##   ##   #######   ##   ##   #"},
	    {'I', " ###   #    #    #    #    #   ### "}, {'J', "  ###   #    #    #    ##  # ##  "},
	    {'K', "#   ##  # # #  ##   # #  #  # #   #"}, {'L', "#    #    #    #    #    #    #####"},
	    {'M', "#   ### # ## # ##   ##   ##   ##   #"}, {'N', "#   ##   ###  ## # ##  ###   ##   #"},
	    {'O', " ### #   ##   ##   ##   ##   # ### "}, {'P', "#### #   ##   ##### #    #    #    "},
	    {'Q', " ### #   ##   ##   ## # ##  #  ## #"}, {'R', "#### #   ##   ##### # #  #  # #   #"},
	    {'S', " ####    #     ###     #    ##### "}, {'T', "#####  #    #    #    #    #    #  "},
	    {'U', "#   ##   ##   ##   ##   ##   # ### "}, {'V', "#   ##   ##   ##   ##   # # #   #  "},
	    {'W', "#   ##   ##   ## # ## # ## # # # # "}, {'X', "#   ##   # # #   #   # # #   ##   #"},
	    {'Y', "#   ##   # # #   #    #    #    #  "}, {'Z', "#####    #   #   #   #   #    #####"},
	    {'-', "               ###               "},
	};
	for (const auto& f : font)
		if (f.c == c) return f.rows;
	return nullptr;
}

// Letters with their lower-left at (i0, j0), `dot` pixels a dot; mirrored runs right to left
// (the side of the aircraft where the nose is on the viewer's right).
void letters(canvas& cv, const char* text, int i0, int j0, int dot, rgb c, int mirrored)
{
	int n = (int)strlen(text), adv = 6 * dot;
	for (int k = 0; k < n; k++) {
		const char* g = glyph(text[k]);
		if (!g) continue;
		int len = (int)strlen(g);
		for (int row = 0; row < 7; row++)
			for (int col = 0; col < 5; col++) {
				int at = row * 5 + col;
				if (at >= len || g[at] != '#') continue;
				int x = mirrored ? i0 + (n - 1 - k) * adv + (4 - col) * dot : i0 + k * adv + col * dot;
				int y = j0 + (6 - row) * dot;
				cv.rect(x, y, x + dot, y + dot, c);
			}
	}
}

// ---------------------------------------------------------------- parts

// Which pixels a part covers, and what the template says of each: -1 none, else its grey.
std::vector<int> part_mask(int en, int w, int h)
{
	std::vector<unsigned char> grey((size_t)w * h * 3, 100);
	PTEX_draw_part(0, en, PTEX_NEW, grey.data(), w, h);
	std::vector<int> m((size_t)w * h, -1);
	for (size_t k = 0; k < m.size(); k++)
		if (grey[k * 3] != 100) m[k] = grey[k * 3];
	return m;
}

// The colour of one template pixel of a surface of the given skin.
rgb skin_pixel(rgb skin, int grey)
{
	if (grey == 0) return shade(skin, 0.45f);      // hinge line and surface ends
	if (grey == 200) return shade(skin, 0.90f);    // the hinged surface
	if (grey == 220) return shade(skin, 0.93f);    // panel edges of a body
	return skin;
}

// The fuselage: skin by the way round (0 bottom, 1 top) with the cheat line; windscreen,
// windows and doors along the cabin; the tail number on both sides.
void paint_fuselage(canvas& day, canvas& lit, const livery& L, const char* tail)
{
	std::vector<int> m = part_mask(44, day.w, day.h);
	float s1, s2, t1, t2;
	plane_paint_rect(44, &s1, &s2, &t1, &t2);
	for (int band = 0; band < 2; band++) {
		int row0 = (int)t1 - 252 * band;
		for (int j = row0; j < row0 + 250 && j < day.h; j++)
			for (int i = (int)s1; i < (int)s2; i++) {
				int g = m[(size_t)j * day.w + i];
				if (g < 0) continue;
				float around = (float)(j - row0) / 250.0f, along = (float)(i - (int)s1) / (s2 - s1);
				rgb c = around > L.stripe_hi ? L.top : (around < L.stripe_lo ? L.belly : L.stripe);
				// The nose cap and the tail cone keep the upper colour only above the line.
				day.set(i, j, skin_pixel(c, g));
				(void)along;
			}
		// Windscreen: a dark band over the top of the nose.
		int ws_i0 = (int)(s1 + 0.05f * (s2 - s1)), ws_i1 = (int)(s1 + 0.09f * (s2 - s1));
		day.rect(ws_i0, row0 + 160, ws_i1, row0 + 205, window_dark);
		lit.rect(ws_i0, row0 + 160, ws_i1, row0 + 205, shade(window_lit, 0.35f));
		// Passenger windows and the doors at both ends of the cabin.
		float span = L.cabin_to - L.cabin_from;
		for (int k = 0; k < L.windows; k++) {
			float a = L.cabin_from + span * ((float)k + 0.5f) / (float)L.windows;
			int ic = (int)(s1 + a * (s2 - s1));
			int half = L.windows > 10 ? 2 : 6;
			day.rect(ic - half, row0 + 158, ic + half, row0 + 172, window_dark);
			lit.rect(ic - half, row0 + 158, ic + half, row0 + 172, window_lit);
		}
		if (L.windows > 0) {
			float doors[2] = {L.cabin_from - 0.02f, L.cabin_to + 0.01f};
			for (float d : doors) {
				int ic = (int)(s1 + d * (s2 - s1));
				rgb edge = shade(L.top, 0.55f);
				day.rect(ic - 7, row0 + 120, ic - 6, row0 + 178, edge);
				day.rect(ic + 6, row0 + 120, ic + 7, row0 + 178, edge);
				day.rect(ic - 7, row0 + 177, ic + 7, row0 + 178, edge);
				day.rect(ic - 7, row0 + 120, ic + 7, row0 + 121, edge);
			}
		}
		// The tail number aft of the cabin, on the cheat line's upper side.
		int n = (int)strlen(tail), dot = 3;
		int i0 = (int)(s1 + 0.80f * (s2 - s1)) - n * 6 * dot / 2;
		rgb ink = L.top.r + L.top.g + L.top.b > 1.5f ? shade(L.stripe, 0.6f) : rgb{0.92f, 0.92f, 0.92f};
		letters(day, tail, i0, row0 + (int)(L.stripe_hi * 250.0f) + 12, dot, ink, band == 0);
	}
}

// A foil part or body in one skin; fins and nacelles in the accent colour, the fin with an
// emblem that glows at night.
void paint_part(canvas& day, canvas& lit, int en, const livery& L)
{
	std::vector<int> m = part_mask(en, day.w, day.h);
	int fin = en == 18 || en == 19, nacelle = en >= 53 && en <= 60;
	rgb skin = L.wing;
	if (fin || nacelle) skin = L.accent;
	if (en >= 44) skin = en >= 61 ? L.belly : (nacelle ? L.accent : L.top);
	for (int j = 0; j < day.h; j++)
		for (int i = 0; i < day.w; i++) {
			int g = m[(size_t)j * day.w + i];
			if (g < 0) continue;
			day.set(i, j, skin_pixel(skin, g));
			// The fin's other face is mapped 252 columns to the right.
			if (fin) day.set(i + 252, j, skin_pixel(skin, g));
		}
	if (!fin) return;
	// The emblem: a four-pointed compass star, on each face of the fin.
	float s1, s2, t1, t2;
	plane_paint_rect(en, &s1, &s2, &t1, &t2);
	for (int face = 0; face < 2; face++) {
		float ci = (s1 + s2) * 0.5f + 252.0f * face + 20.0f, cj = t1 + 0.55f * (t2 - t1), R = 0.18f * (t2 - t1);
		for (int j = (int)(cj - R) - 2; j <= (int)(cj + R) + 2; j++)
			for (int i = (int)(ci - R) - 2; i <= (int)(ci + R) + 2; i++) {
				int i_face = i - 252 * face;
				if (i_face < 0 || i_face >= day.w || j < 0 || j >= day.h || m[(size_t)j * day.w + i_face] < 0) continue;
				float dx = std::fabs(((float)i - ci) / R), dy = std::fabs(((float)j - cj) / R);
				int star = dx + 3.5f * dy < 1.0f || 3.5f * dx + dy < 1.0f;
				if (star) {
					day.set(i, j, L.emblem);
					lit.set(i, j, shade(L.emblem, 0.9f));
				}
			}
	}
}

// Gear legs, tyres, gear doors and blades sit in small fixed areas of the first paint.
void paint_small_areas(canvas& day, const livery& L)
{
	day.rect(0, 0, 16, 131, {0.09f, 0.09f, 0.10f});                // tyres
	day.rect(0, 0, 16, 31, {0.55f, 0.56f, 0.58f});                 // hub faces
	day.rect(0, 100, 16, 131, {0.55f, 0.56f, 0.58f});
	day.rect(0, 131, 16, 260, {0.22f, 0.23f, 0.25f});              // gear legs
	day.rect(0, 261, 16, 372, {0.16f, 0.16f, 0.17f});              // blades
	day.rect(0, 372, 16, 390, {0.95f, 0.78f, 0.10f});              // blade tips
	day.rect(0, 392, 16, 521, shade(L.belly, 0.95f));              // gear doors
}

// The loader would key out pure magenta.
void no_magenta(canvas& cv)
{
	for (size_t k = 0; k + 2 < cv.px.size(); k += 3)
		if (cv.px[k] == 255 && cv.px[k + 1] == 0 && cv.px[k + 2] == 255) cv.px[k] = 254;
}

int write(canvas& cv, const std::string& path)
{
	no_magenta(cv);
	return BMP_write_rgb(SYS_ResolvePath(path), cv.px.data(), cv.w, cv.h);
}

}  // namespace

int ACFGEN_paint(int k, const std::string& folder)
{
	if (k < 0 || k >= 5) return 0;
	const livery& L = liveries[k];
	ACFGEN_design_angles();
	load_plane_geo(0, 0, 0, 0);
	veh_struct& v = veh[0];
	char tail[41];
	snprintf(tail, sizeof tail, "%.40s", v.tailnum);

	const rgb unused = {0.5f, 0.5f, 0.5f};
	canvas day1(1024, 1024, unused), lit1(1024, 1024, black);
	canvas day2(1024, 256, unused), lit2(1024, 256, black);
	paint_small_areas(day1, L);
	for (int en = 8; en <= 66; en++) {
		if (!have_this_part(0, en, 6)) continue;
		for (int w = 0; w < 2; w++) {
			if (!PTEX_in_template(w, en)) continue;
			canvas& day = w == 0 ? day1 : day2;
			canvas& lit = w == 0 ? lit1 : lit2;
			if (en == 44)
				paint_fuselage(day, lit, L, tail);
			else
				paint_part(day, lit, en, L);
		}
	}
	plane_tex_names n;
	std::string stored = folder + acf_designs[k].stored_path;
	strncpy(v.path, stored.c_str(), sizeof v.path - 1);
	v.path[sizeof v.path - 1] = 0;
	PTEX_names(0, &n);
	return write(day1, n.paint1_path) && write(lit1, n.paint1_pathLIT) && write(day2, n.paint2_path) &&
	       write(lit2, n.paint2_pathLIT);
}
