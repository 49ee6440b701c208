// The painted sky and light colour tables: per planet and weather state one sky bitmap (64 x 256:
// 16 time frames of 16 rows, horizon row first, column 32 under the sun) and one light bitmap
// (512 light rows, the seven colours in the single-pixel columns 3, 8, ... 33).
//
// Everything is a function of the sun's elevation. Frames 0 to 7 are the morning, the sun rising
// from 10 degrees below the horizon two degrees a frame; frames 8 to 15 the afternoon in mirror
// order; frames 7 and 8 are full day, since the scene uses their blend for the whole day. Light
// rows 0 to 255 are the morning from -10 to +6 degrees, rows 256 to 511 the afternoon back down.
#include "tools/world_tex/world_tex.h"

#include <cmath>

namespace {

const int KEYS = 6;
const float key_elev[KEYS] = {-10, -8, -4, -1, 2, 6};

// Sky colours at the key elevations: zenith, horizon away from the sun, horizon under the sun,
// and the width (degrees of bearing) of the sun-side colouring.
struct sky_look {
	ART_rgb zen[KEYS], hor[KEYS], sun[KEYS];
	float width[KEYS];
	float rise;  // power of the horizon-to-zenith blend: small keeps the zenith colour low
};

// Light colours at the key elevations, in the column order of the light bitmap.
struct light_look {
	ART_rgb c[7][KEYS];
};

const sky_look earth_clean = {
	{{0.01f, 0.015f, 0.045f}, {0.02f, 0.035f, 0.10f}, {0.07f, 0.11f, 0.28f}, {0.14f, 0.24f, 0.52f},
	 {0.20f, 0.36f, 0.70f}, {0.24f, 0.44f, 0.80f}},
	{{0.035f, 0.04f, 0.08f}, {0.05f, 0.06f, 0.13f}, {0.18f, 0.20f, 0.34f}, {0.45f, 0.45f, 0.60f},
	 {0.62f, 0.68f, 0.82f}, {0.70f, 0.80f, 0.93f}},
	{{0.05f, 0.05f, 0.10f}, {0.16f, 0.12f, 0.20f}, {0.70f, 0.38f, 0.28f}, {1.00f, 0.55f, 0.28f},
	 {1.00f, 0.80f, 0.55f}, {0.88f, 0.92f, 0.98f}},
	{50, 60, 70, 75, 60, 45},
	0.55f,
};

const sky_look earth_hialt = {
	{{0.0f, 0.0f, 0.01f}, {0.0f, 0.005f, 0.03f}, {0.01f, 0.02f, 0.09f}, {0.02f, 0.04f, 0.16f},
	 {0.03f, 0.06f, 0.22f}, {0.03f, 0.07f, 0.26f}},
	{{0.02f, 0.02f, 0.05f}, {0.03f, 0.04f, 0.09f}, {0.12f, 0.15f, 0.30f}, {0.30f, 0.36f, 0.60f},
	 {0.38f, 0.55f, 0.85f}, {0.42f, 0.62f, 0.92f}},
	{{0.03f, 0.03f, 0.07f}, {0.10f, 0.08f, 0.16f}, {0.55f, 0.32f, 0.30f}, {0.95f, 0.55f, 0.30f},
	 {0.90f, 0.78f, 0.62f}, {0.70f, 0.82f, 0.98f}},
	{35, 40, 45, 50, 40, 30},
	0.35f,
};

const sky_look earth_ocast = {
	{{0.015f, 0.015f, 0.02f}, {0.03f, 0.03f, 0.04f}, {0.12f, 0.12f, 0.15f}, {0.28f, 0.28f, 0.31f},
	 {0.40f, 0.41f, 0.44f}, {0.48f, 0.49f, 0.52f}},
	{{0.02f, 0.02f, 0.025f}, {0.04f, 0.04f, 0.05f}, {0.15f, 0.15f, 0.18f}, {0.34f, 0.33f, 0.35f},
	 {0.48f, 0.48f, 0.50f}, {0.56f, 0.57f, 0.59f}},
	{{0.025f, 0.02f, 0.025f}, {0.05f, 0.045f, 0.05f}, {0.20f, 0.17f, 0.18f}, {0.42f, 0.36f, 0.34f},
	 {0.55f, 0.52f, 0.50f}, {0.60f, 0.61f, 0.62f}},
	{60, 60, 60, 60, 60, 60},
	0.8f,
};

const sky_look mars_clean = {
	{{0.01f, 0.008f, 0.008f}, {0.02f, 0.015f, 0.015f}, {0.05f, 0.04f, 0.04f}, {0.20f, 0.14f, 0.11f},
	 {0.40f, 0.28f, 0.20f}, {0.58f, 0.42f, 0.29f}},
	{{0.02f, 0.015f, 0.015f}, {0.03f, 0.025f, 0.025f}, {0.10f, 0.08f, 0.08f}, {0.35f, 0.25f, 0.20f},
	 {0.62f, 0.46f, 0.33f}, {0.82f, 0.66f, 0.48f}},
	{{0.025f, 0.025f, 0.035f}, {0.05f, 0.06f, 0.09f}, {0.15f, 0.20f, 0.32f}, {0.35f, 0.45f, 0.65f},
	 {0.55f, 0.65f, 0.80f}, {0.86f, 0.76f, 0.62f}},
	{20, 22, 25, 28, 25, 35},
	0.7f,
};

const sky_look mars_hialt = {
	{{0.005f, 0.004f, 0.004f}, {0.01f, 0.008f, 0.008f}, {0.02f, 0.015f, 0.015f}, {0.07f, 0.05f, 0.04f},
	 {0.14f, 0.10f, 0.07f}, {0.20f, 0.14f, 0.10f}},
	{{0.015f, 0.01f, 0.01f}, {0.02f, 0.018f, 0.018f}, {0.07f, 0.06f, 0.06f}, {0.25f, 0.18f, 0.14f},
	 {0.45f, 0.33f, 0.24f}, {0.60f, 0.46f, 0.34f}},
	{{0.02f, 0.02f, 0.03f}, {0.04f, 0.05f, 0.08f}, {0.12f, 0.16f, 0.26f}, {0.28f, 0.36f, 0.55f},
	 {0.45f, 0.55f, 0.72f}, {0.70f, 0.62f, 0.52f}},
	{18, 20, 22, 25, 22, 30},
	0.45f,
};

const light_look earth_light = {{
	// ambient
	{{0.09f, 0.10f, 0.17f}, {0.12f, 0.14f, 0.24f}, {0.30f, 0.33f, 0.50f}, {0.50f, 0.50f, 0.62f},
	 {0.68f, 0.66f, 0.70f}, {0.85f, 0.87f, 0.92f}},
	// directional light
	{{0.05f, 0.06f, 0.11f}, {0.07f, 0.08f, 0.15f}, {0.18f, 0.20f, 0.36f}, {0.55f, 0.32f, 0.20f},
	 {0.95f, 0.68f, 0.42f}, {1.00f, 0.96f, 0.88f}},
	// sun
	{{0.90f, 0.35f, 0.15f}, {0.95f, 0.38f, 0.15f}, {1.00f, 0.42f, 0.16f}, {1.00f, 0.50f, 0.20f},
	 {1.00f, 0.72f, 0.40f}, {1.00f, 0.98f, 0.90f}},
	// moon
	{{0.95f, 0.95f, 0.90f}, {0.93f, 0.93f, 0.89f}, {0.85f, 0.85f, 0.85f}, {0.80f, 0.81f, 0.83f},
	 {0.75f, 0.78f, 0.82f}, {0.70f, 0.74f, 0.80f}},
	// water: the sea images are multiplied by it, so it carries the full brightness
	{{0.05f, 0.07f, 0.12f}, {0.07f, 0.09f, 0.15f}, {0.18f, 0.22f, 0.35f}, {0.45f, 0.40f, 0.50f},
	 {0.52f, 0.60f, 0.70f}, {0.45f, 0.62f, 0.75f}},
	// shaded side of clouds
	{{0.04f, 0.04f, 0.07f}, {0.06f, 0.06f, 0.10f}, {0.16f, 0.16f, 0.25f}, {0.38f, 0.30f, 0.35f},
	 {0.50f, 0.46f, 0.50f}, {0.60f, 0.62f, 0.68f}},
	// lit side of clouds
	{{0.06f, 0.06f, 0.09f}, {0.09f, 0.09f, 0.14f}, {0.30f, 0.28f, 0.40f}, {0.95f, 0.55f, 0.40f},
	 {1.00f, 0.82f, 0.65f}, {1.00f, 1.00f, 0.98f}},
}};

const light_look mars_light = {{
	{{0.05f, 0.04f, 0.04f}, {0.07f, 0.06f, 0.06f}, {0.20f, 0.18f, 0.20f}, {0.45f, 0.38f, 0.36f},
	 {0.70f, 0.56f, 0.44f}, {0.86f, 0.70f, 0.55f}},
	{{0.03f, 0.03f, 0.04f}, {0.05f, 0.05f, 0.07f}, {0.15f, 0.17f, 0.25f}, {0.45f, 0.45f, 0.55f},
	 {0.85f, 0.78f, 0.70f}, {1.00f, 0.90f, 0.76f}},
	{{0.70f, 0.78f, 1.00f}, {0.72f, 0.80f, 1.00f}, {0.75f, 0.82f, 1.00f}, {0.80f, 0.86f, 1.00f},
	 {0.90f, 0.92f, 1.00f}, {1.00f, 0.97f, 0.92f}},
	{{0.70f, 0.65f, 0.60f}, {0.70f, 0.65f, 0.60f}, {0.70f, 0.65f, 0.60f}, {0.70f, 0.65f, 0.60f},
	 {0.70f, 0.65f, 0.60f}, {0.70f, 0.65f, 0.60f}},
	{{0.04f, 0.03f, 0.03f}, {0.06f, 0.05f, 0.04f}, {0.16f, 0.14f, 0.14f}, {0.40f, 0.32f, 0.30f},
	 {0.55f, 0.42f, 0.35f}, {0.62f, 0.48f, 0.38f}},
	{{0.03f, 0.025f, 0.025f}, {0.05f, 0.04f, 0.04f}, {0.14f, 0.13f, 0.15f}, {0.35f, 0.32f, 0.36f},
	 {0.52f, 0.44f, 0.38f}, {0.62f, 0.52f, 0.45f}},
	{{0.05f, 0.04f, 0.04f}, {0.08f, 0.07f, 0.07f}, {0.25f, 0.27f, 0.35f}, {0.60f, 0.65f, 0.80f},
	 {0.85f, 0.78f, 0.70f}, {0.95f, 0.85f, 0.75f}},
}};

ART_rgb grey_of(ART_rgb c)
{
	float l = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
	return {l, l, l};
}

ART_rgb desat(ART_rgb c, float k)
{
	return ART_mix(c, grey_of(c), k);
}

// Sun elevation of a sky time frame; frames 7 and 8 are the day.
float frame_elevation(int f)
{
	if (f == 7 || f == 8) return 6.0f;
	return f < 7 ? -10.0f + 2.0f * f : 6.0f - 2.0f * (f - 7);
}

// Sun elevation of a light row.
float row_elevation(int t)
{
	const float k = 15.999375f;
	return t < 256 ? -10.0f + t / k : 6.0f - (t - 255) / k;
}

// Sky colour seen at bearing b (degrees from the sun) and height v (0 horizon, 1 top row) with the
// sun at elevation e.
ART_rgb sky_at(const sky_look& L, float e, float b, float v)
{
	ART_rgb zen = ART_ramp(key_elev, L.zen, KEYS, e);
	ART_rgb hor = ART_ramp(key_elev, L.hor, KEYS, e);
	ART_rgb sun = ART_ramp(key_elev, L.sun, KEYS, e);
	ART_rgb widths[KEYS];
	for (int i = 0; i < KEYS; i++) widths[i] = {L.width[i], 0, 0};
	float wd = ART_ramp(key_elev, widths, KEYS, e).r;
	float g = std::exp(-(b / wd) * (b / wd));
	ART_rgb h = ART_mix(hor, sun, g);
	float up = std::pow(v, L.rise);
	// The sun side stays bright higher up; the far side keeps the plain gradient.
	ART_rgb c = ART_mix(h, zen, up * (1.0f - 0.35f * g * (1 - v)));
	// A narrow halo around the sun's bearing near the horizon, by day and at sunset.
	float halo = 0.18f * ART_smooth(-3, 3, e) * std::exp(-(b / 14) * (b / 14)) * (1 - v);
	return ART_mix(c, {1.0f, 0.97f, 0.9f}, halo);
}

// The weather states that wash a clean look out: misty and foggy.
ART_rgb washed(ART_rgb c, ART_rgb horizon, float k, float grey)
{
	return ART_mix(c, ART_scale(desat(horizon, grey), 1.02f), k);
}

enum { CLEAN, MISTY, FOGGY, HIALT, OCAST };

ART_image sky_bitmap(const sky_look& L, int state)
{
	ART_image im(64, 256);
	for (int f = 0; f < 16; f++) {
		float e = frame_elevation(f);
		for (int r = 0; r < 16; r++)
			for (int c = 0; c < 64; c++) {
				float b = ((c + 0.5f) / 64.0f - 0.5f) * 360.0f;
				float v = r / 15.0f;
				ART_rgb col = sky_at(L, e, b, v);
				ART_rgb hor = sky_at(L, e, b, 0);
				if (state == MISTY) col = washed(col, hor, 0.55f + 0.15f * (1 - v), 0.5f);
				if (state == FOGGY) col = washed(col, hor, 0.88f, 0.8f);
				im.set(c, f * 16 + r, col);
			}
	}
	return im;
}

// The light colours of a weather state derived from the clean ones.
ART_rgb light_for_state(int col, ART_rgb c, int state)
{
	switch (state) {
	case MISTY:
		if (col == 0) return ART_scale(desat(c, 0.3f), 1.05f);
		if (col == 1) return ART_scale(desat(c, 0.3f), 0.75f);
		return desat(c, 0.35f);
	case FOGGY:
		if (col == 0) return ART_scale(desat(c, 0.6f), 1.1f);
		if (col == 1) return ART_scale(desat(c, 0.6f), 0.45f);
		if (col == 2) return ART_scale(desat(c, 0.4f), 0.8f);
		return desat(c, 0.65f);
	case HIALT:
		if (col == 0) return ART_mix(ART_scale(c, 0.7f), {0.05f, 0.1f, 0.3f}, 0.15f);
		if (col == 1) return ART_mix(ART_scale(c, 1.05f), {1, 1, 1}, 0.1f);
		if (col == 4) return ART_scale(c, 0.8f);
		return c;
	case OCAST:
		if (col == 0) return grey_of(c);
		if (col == 1) return ART_scale(grey_of(c), 0.5f);
		if (col == 2) return ART_scale(desat(c, 0.7f), 0.7f);
		if (col == 5) return ART_scale(grey_of(c), 0.72f);
		if (col == 6) return ART_scale(grey_of(c), 0.64f);
		return desat(c, 0.7f);
	}
	return c;
}

ART_image light_bitmap(const light_look& L, int state)
{
	ART_image im(64, 512);
	for (int t = 0; t < 512; t++) {
		float e = row_elevation(t);
		for (int k = 0; k < 7; k++) {
			ART_rgb c = light_for_state(k, ART_ramp(key_elev, L.c[k], KEYS, e), state);
			// A five-pixel band around each read column keeps the picture legible.
			for (int x = 5 * k + 1; x <= 5 * k + 5; x++) im.set(x, t, c);
		}
	}
	return im;
}

const char* state_name[5] = {"clean", "misty", "foggy", "hialt", "ocast"};

}  // namespace

bool WT_make_sky_colors(const std::string& bitmaps)
{
	bool ok = true;
	for (int s = 0; s < 5; s++) {
		const sky_look& look = s == HIALT ? earth_hialt : (s == OCAST ? earth_ocast : earth_clean);
		std::string n = state_name[s];
		ok = ok && ART_save(bitmaps, "skycolors/Earth/sky_colors_earth_" + n + ".png", sky_bitmap(look, s));
		ok = ok && ART_save(bitmaps, "skycolors/Earth/light_colors_earth_" + n + ".png",
		                    light_bitmap(earth_light, s));
	}
	ok = ok && ART_save(bitmaps, "skycolors/Mars/sky_colors_mars_clean.png", sky_bitmap(mars_clean, CLEAN));
	ok = ok && ART_save(bitmaps, "skycolors/Mars/light_colors_mars_clean.png", light_bitmap(mars_light, CLEAN));
	ok = ok && ART_save(bitmaps, "skycolors/Mars/sky_colors_mars_hialt.png", sky_bitmap(mars_hialt, CLEAN));
	ok = ok && ART_save(bitmaps, "skycolors/Mars/light_colors_mars_hialt.png", light_bitmap(mars_light, HIALT));
	return ok;
}
