// Runway images: one picture per strip of a runway, s across the runway from its left edge to
// its right edge and t along it from the end nearer the approach (rows bottom first), so the
// marks read upright to a pilot on the approach. Paved marks come in asphalt and concrete; the
// unpaved strips and the grass and dirt helipads keep pure magenta where the ground shows
// through. Also the skid marks and the taxiway line.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/world_tex/world_tex.h"

namespace {

const int N = 128;  // every strip picture is N x N
const ART_rgb PAINT = {0.93f, 0.93f, 0.9f};
const ART_rgb YELLOW = {0.95f, 0.78f, 0.1f};
const ART_rgb MAGENTA = {1, 0, 1};

// 5 x 7 stencil glyphs, top row first.
const char* glyph(char ch)
{
	switch (ch) {
	case '0': return " ### #   ##   ##   ##   ##   # ### ";
	case '1': return "  #   ##    #    #    #    #   ### ";
	case '2': return " ### #   #    #  ##  #    #    #####";
	case '3': return "####     #    # ###     #    #### ";
	case '4': return "#   ##   ##   ######    #    #    #";
	case '5': return "######    ####     #    #    #### ";
	case '6': return " ### #    #    #### #   ##   # ### ";
	case '7': return "#####    #   #   #    #    #    # ";
	case '8': return " ### #   ##   # ### #   ##   # ### ";
	case '9': return " ### #   ##   # ####    #    # ### ";
	case 'L': return "#    #    #    #    #    #    #####";
	case 'C': return " ### #   ##    #    #    #   # ### ";
	case 'R': return "#### #   ##   ##### # #  #  # #   #";
	case 'H': return "#   ##   ##   #######   ##   ##   #";
	}
	return "";
}

// Paints a glyph into the box [x0, x1) x [y0, y1) (y0 the bottom).
void paint_glyph(ART_image& im, char ch, int x0, int y0, int x1, int y1, ART_rgb c)
{
	const char* g = glyph(ch);
	if (!g[0]) return;
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++) {
			int gx = (x - x0) * 5 / (x1 - x0), gy = 6 - (y - y0) * 7 / (y1 - y0);
			if (g[gy * 5 + gx] == '#') im.set(x, y, c);
		}
}

// Bare pavement: dark asphalt with fine grain, or light concrete in slabs.
ART_image pavement(bool concrete, uint32_t seed)
{
	ART_image im(N, N);
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float n = ART_fbm(x / 8.0f, y / 8.0f, 16, 16, 3, seed);
			float g = concrete ? 0.6f + 0.06f * n + 0.03f * ART_hash(x, y, seed + 1)
			                   : 0.2f + 0.05f * n + 0.04f * ART_hash(x, y, seed + 1);
			if (concrete && (x % 32 == 0 || y % 64 == 0)) g *= 0.8f;
			im.set(x, y, {g, g * 1.01f, g * 1.03f});
		}
	return im;
}

void edge_stripes(ART_image& im)
{
	im.rect(2, 0, 5, N, PAINT);
	im.rect(N - 5, 0, N - 2, N, PAINT);
}

void centre_dash(ART_image& im, int y0, int y1) { im.rect(N / 2 - 2, y0, N / 2 + 2, y1, PAINT); }

// Longitudinal threshold bars, n each side of the centre, with the transverse line at the end.
void threshold_bars(ART_image& im, int n)
{
	int w = 44 / n;
	for (int k = 0; k < n; k++) {
		int x0 = N / 2 - 6 - (k + 1) * w + 2, x1 = N / 2 - 6 - k * w - 1;
		im.rect(x0, 12, x1, N - 8, PAINT);
		im.rect(N - x1, 12, N - x0, N - 8, PAINT);
	}
	im.rect(6, 0, N - 6, 5, PAINT);
}

// Touchdown-zone bars: n each side.
void touchdown(ART_image& im, int n)
{
	for (int k = 0; k < n; k++) {
		int x0 = 16 + k * 10, x1 = x0 + 6;
		im.rect(x0, 24, x1, 104, PAINT);
		im.rect(N - x1, 24, N - x0, 104, PAINT);
	}
}

// Chevrons of a blast pad pointing towards the runway (up the picture).
void chevrons(ART_image& im)
{
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float u = std::fabs(x - N / 2 + 0.5f);
			int v = ((int)(y + u * 0.8f) % 42 + 42) % 42;
			if (v < 9 && x > 6 && x < N - 6) im.set(x, y, YELLOW);
		}
}

// Displaced-threshold arrows: shafts along the centre, heads in the strip next to the threshold.
void arrows(ART_image& im, int part)
{
	int cx[3] = {28, N / 2, N - 28};
	for (int c : cx) {
		if (part < 3) im.rect(c - 2, 16, c + 2, N - 16, PAINT);
		if (part == 3) {
			im.rect(c - 2, 0, c + 2, 70, PAINT);
			for (int y = 60; y < 100; y++) {
				int half = (100 - y) / 2;
				im.rect(c - half - 3, y, c - half + 1, y + 1, PAINT);
				im.rect(c + half - 1, y, c + half + 3, y + 1, PAINT);
			}
		}
	}
	if (part == 3) im.rect(4, N - 6, N - 4, N, PAINT);  // the threshold line beyond the arrows
}

ART_image number_strip(bool concrete, const std::string& text, uint32_t seed)
{
	ART_image im = pavement(concrete, seed);
	edge_stripes(im);
	int gw = 36, gap = 8, total = (int)text.size() * gw + ((int)text.size() - 1) * gap;
	int x = (N - total) / 2;
	for (char c : text) {
		paint_glyph(im, c, x, 14, x + gw, 114, PAINT);
		x += gw + gap;
	}
	return im;
}

// Unpaved strip: the ground with a ragged see-through fringe along both edges.
ART_image ground_strip(int kind, bool threshold)
{
	static const ART_rgb base[4] = {{0.3f, 0.48f, 0.2f}, {0.5f, 0.4f, 0.28f}, {0.55f, 0.53f, 0.5f}, {0.8f, 0.75f, 0.65f}};
	ART_image im(N, N);
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float n = ART_fbm(x / 6.0f, y / 6.0f, 21, 21, 3, 700 + kind);
			float edge = std::fmin(x, N - 1 - x) / (float)N;
			ART_rgb c = ART_scale(base[kind], 0.85f + 0.3f * n);
			if (kind == 0 && (y / 16) % 2) c = ART_scale(c, 1.08f);  // mowing bands
			if (edge < 0.03f + 0.05f * ART_noise(x / 4.0f, y / 4.0f, 32, 32, 710 + kind)) c = MAGENTA;
			im.set(x, y, c);
		}
	if (threshold)
		for (int k = 0; k < 4; k++) {  // white markers across the end
			int x0 = 14 + k * 30;
			im.rect(x0, 6, x0 + 10, 18, PAINT);
		}
	ART_alpha_from_magenta(im);
	return im;
}

ART_image helipad(int kind)
{
	// 0 asphalt, 1 concrete, 2 grass, 3 dirt (the last two see-through outside the pad).
	ART_image im = kind < 2 ? pavement(kind == 1, 720) : ground_strip(kind == 2 ? 0 : 1, false);
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float r = std::hypot(x - N / 2 + 0.5f, y - N / 2 + 0.5f);
			if (kind >= 2 && r > 60) im.set(x, y, MAGENTA);
			if (kind >= 2 && r <= 60 && im.get(x, y).g < 0.01f && im.get(x, y).r > 0.99f)
				im.set(x, y, kind == 2 ? ART_rgb{0.32f, 0.5f, 0.22f} : ART_rgb{0.52f, 0.42f, 0.3f});
			if (r > 50 && r < 56) im.set(x, y, PAINT);
		}
	paint_glyph(im, 'H', 38, 30, 90, 98, PAINT);
	if (kind >= 2) ART_alpha_from_magenta(im);
	return im;
}

// Skid marks: white (no change when multiplied over the pavement) with dark tyre streaks in
// the two main-gear tracks; alpha follows brightness.
ART_image skids()
{
	ART_image im(N, N, {1, 1, 1});
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float s = (x + 0.5f) / N;
			float track = std::fmin(std::fabs(s - 0.4f), std::fabs(s - 0.6f));
			if (track > 0.07f) continue;
			float streak = ART_noise(x * 0.9f, y / 24.0f, 115, 5, 730);
			float k = 1.0f - (0.45f * (1 - track / 0.07f)) * ART_smooth(0.35f, 0.75f, streak);
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

ART_image taxiline()
{
	ART_image im = pavement(false, 740);
	for (int y = 0; y < N; y++) {
		im.rect(N / 2 - 14, y, N / 2 + 14, y + 1, {0.08f, 0.08f, 0.08f});
		im.rect(N / 2 - 10, y, N / 2 + 10, y + 1, YELLOW);
	}
	return im;
}

ART_image shoulder(bool concrete, bool left)
{
	ART_image im = pavement(concrete, 750);
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			int d = left ? x + y : x - y + 4 * N;
			if (d % 32 < 5) im.set(x, y, YELLOW);
		}
	return im;
}

}  // namespace

bool WT_make_runways(const std::string& b)
{
	bool ok = true;
	auto save = [&](const std::string& rel, const ART_image& im) { ok = ok && ART_save(b, "runways/" + rel, im); };
	for (int c = 0; c < 2; c++) {
		bool conc = c == 1;
		std::string d = conc ? "concrete/" : "asphalt/";
		uint32_t seed = conc ? 800 : 900;
		ART_image im = pavement(conc, seed);
		chevrons(im);
		save(d + "rway_blas.png", im);
		for (int p = 1; p <= 3; p++) {
			im = pavement(conc, seed);
			edge_stripes(im);
			arrows(im, p);
			save(d + "rway_dis" + std::to_string(p) + ".png", im);
		}
		im = pavement(conc, seed);
		edge_stripes(im);
		im.rect(4, 4, N - 4, 14, PAINT);
		save(d + "rway_thr0.png", im);
		for (int t = 1; t <= 2; t++) {
			im = pavement(conc, seed);
			edge_stripes(im);
			threshold_bars(im, t == 1 ? 4 : 6);
			save(d + "rway_thr" + std::to_string(t) + ".png", im);
		}
		save(d + "numbers/rway_L.png", number_strip(conc, "L", seed));
		save(d + "numbers/rway_C.png", number_strip(conc, "C", seed));
		save(d + "numbers/rway_R.png", number_strip(conc, "R", seed));
		save(d + "numbers/rway_space.png", number_strip(conc, "", seed));
		for (int n = 1; n <= 36; n++) save(d + "numbers/rway_" + std::to_string(n) + ".png", number_strip(conc, std::to_string(n), seed));
		im = pavement(conc, seed);
		edge_stripes(im);
		centre_dash(im, 8, 56);
		save(d + "numbers/rway_semi.png", im);
		im = pavement(conc, seed);
		edge_stripes(im);
		im.rect(22, 16, 44, 112, PAINT);
		im.rect(N - 44, 16, N - 22, 112, PAINT);
		centre_dash(im, 32, 96);
		save(d + "rway_fdmk.png", im);
		for (int t = 1; t <= 3; t++) {
			im = pavement(conc, seed);
			edge_stripes(im);
			touchdown(im, t);
			centre_dash(im, 32, 96);
			save(d + "rway_tdz" + std::to_string(t) + ".png", im);
		}
		save(d + "rway_turn.png", pavement(conc, seed + 7));
		save(d + "rway_pave.png", pavement(conc, seed));
		im = pavement(conc, seed);
		edge_stripes(im);
		centre_dash(im, 32, 96);
		save(d + "rway_line.png", im);
		save(d + "rway_Lat_L_Blast.png", shoulder(conc, true));
		save(d + "rway_Lat_R_Blast.png", shoulder(conc, false));
		save(d + "helipad.png", helipad(c));
	}
	const char* grounds[4] = {"grass", "dirt", "grav", "lakebed"};
	for (int k = 0; k < 4; k++) {
		save(std::string(grounds[k]) + "/rway_line.png", ground_strip(k, false));
		save(std::string(grounds[k]) + "/rway_thr1.png", ground_strip(k, true));
	}
	save("grass/helipad.png", helipad(2));
	save("dirt/helipad.png", helipad(3));
	save("skids.png", skids());
	save("taxiline.png", taxiline());
	return ok;
}
