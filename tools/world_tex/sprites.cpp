// Light sprites, the sun's glow and reflection, the landing-light pool, cloud images and the
// screen and world overlays.
#include <cmath>
#include <cstdio>

#include "tools/world_tex/world_tex.h"

namespace {

const float PI = 3.14159265f;

// Radial falloff helper: 1 at the centre, 0 at radius 1 and beyond.
float fall(float r, float power)
{
	return r >= 1 ? 0.0f : std::pow(1.0f - r, power);
}

// Paints a round sprite into the cell [x0, x1) x [y0, y1), whatever its pixel aspect: the
// callback gets the distance from the cell centre in cell units (0 centre, 1 edge) and the angle.
template <class F>
void cell_sprite(ART_image& im, int x0, int y0, int x1, int y1, F f)
{
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++) {
			float u = ((x + 0.5f) - x0) / (x1 - x0) * 2 - 1, v = ((y + 0.5f) - y0) / (y1 - y0) * 2 - 1;
			float r = std::sqrt(u * u + v * v);
			im.set(x, y, f(r, std::atan2(v, u)));
		}
}

// The lights atlas (256 x 256): light sprite in s 0-0.25, t 0-0.5; ground splash s 0.25-0.5,
// t 0-0.5; sun disc s 0-0.25, t 0.5-1; a spare soft star s 0.25-0.5, t 0.5-1; glare s 0.5-1.
ART_image lights_atlas()
{
	ART_image im(256, 256);
	cell_sprite(im, 0, 0, 64, 128, [](float r, float) {
		float k = ART_clamp(0.7f * fall(r, 1.5f) + 0.3f * fall(r * 3.0f, 1.0f), 0, 1);
		return ART_rgb{k, k, k};
	});
	cell_sprite(im, 64, 0, 128, 128, [](float r, float) {
		float k = 0.85f * fall(r, 1.4f);
		return ART_rgb{k, k, k};
	});
	cell_sprite(im, 0, 128, 64, 256, [](float r, float) {
		float k = r < 0.55f ? 1.0f : fall((r - 0.55f) / 0.45f, 2.0f);  // no step at the rim
		return ART_rgb{k, k, k * 0.97f};
	});
	cell_sprite(im, 64, 128, 128, 256, [](float r, float a) {
		float rays = std::pow(std::fabs(std::cos(2 * a)), 40.0f) * fall(r, 1.5f);
		float k = ART_clamp(0.8f * fall(r * 2.5f, 1.5f) + 0.6f * rays, 0, 1);
		return ART_rgb{k, k, k};
	});
	cell_sprite(im, 128, 0, 256, 256, [](float r, float a) {
		float rays = 0;
		for (int i = 0; i < 6; i++) rays += std::pow(std::fabs(std::cos(3 * a + i * 0.37f)), 120.0f) * (0.3f + 0.1f * i);
		float ring = 0.18f * std::exp(-std::pow((r - 0.62f) / 0.05f, 2.0f));
		float k = ART_clamp(fall(r, 1.8f) + 0.5f * rays * fall(r, 0.8f) + ring, 0, 1);
		return ART_rgb{k, k * 0.98f, k * 0.94f};
	});
	ART_alpha_from_mean(im);
	return im;
}

// The sun's glow, added over the sky. Its alpha is its mean brightness, so the light it adds
// goes with the square of its colour: the colour is the square root of the light wanted, a
// small bright core round the sun's disc and a wide faint halo that falls to nothing with zero
// slope at the rim, so that no edge or ring shows.
ART_image sun_glow()
{
	ART_image im(256, 256);
	cell_sprite(im, 0, 0, 256, 256, [](float r, float) {
		float rim = r >= 1 ? 0.0f : (1 - r * r) * (1 - r * r) * (1 - r * r);
		float light = 0.45f * std::exp(-r * r / 0.015f) + 0.12f * rim;
		float k = ART_clamp(std::sqrt(light / 0.9f), 0, 1);
		return ART_rgb{k, k * 0.94f, k * 0.82f};
	});
	ART_alpha_from_mean(im);
	return im;
}

// The sun's reflection on water, multiplied over the sea: the centre (0.5, 0.5) is the viewer,
// t grows towards the sun. A bright glitter path runs towards the sun over a mid-grey field.
ART_image sun_reflection()
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float s = (x + 0.5f) / 256 - 0.5f, t = (y + 0.5f) / 256 - 0.5f;
			float along = ART_clamp(t * 2, 0, 1);
			float width = 0.03f + 0.12f * along;
			float path = std::exp(-(s / width) * (s / width)) * ART_smooth(-0.05f, 0.1f, t) * (1 - 0.3f * along);
			float glitter = 0.75f + 0.25f * ART_noise(x * 0.5f, y * 0.25f, 128, 64, 61);
			float k = 0.72f + 0.28f * ART_clamp(path * glitter * 1.3f, 0, 1);
			// Fade to plain grey towards the edges so the clamped border shows no seam.
			float edge = ART_smooth(0.5f, 0.42f, std::fmax(std::fabs(s), std::fabs(t)));
			k = 0.72f + (k - 0.72f) * edge;
			im.set(x, y, {k, k * 0.97f, k * 0.9f});
		}
	ART_alpha_from_mean(im);
	return im;
}

// The landing-light pool, multiplied over the ground: the centre is the lit spot, brightest a
// little beyond the middle; around it a dim floor keeps the unlit ground dark but not black.
ART_image landing_light()
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			float s = (x + 0.5f) / 64 - 1, t = (y + 0.5f) / 64 - 1;
			float r = std::sqrt(s * s + (t - 0.1f) * (t - 0.1f) * 1.2f);
			float k = 0.2f + 0.8f * fall(r, 1.4f);
			im.set(x, y, {k, k, k * 0.94f});
		}
	return im;
}

// Cloud images: near white, the cloud's shape in alpha, so that no dark fringe shows where a
// sheet thins out.
// Cirrus: long thin fibres, bent by a slow warp, gathered in patches. The fibres run along s;
// every noise repeats across the image, so the picture tiles.
ART_image cirrus(int n)
{
	ART_image im(256, 256);
	int stretch = 8 + 4 * (n % 3);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float u = x / 256.0f * 4, v = y / 256.0f * 4;
			float warp = (ART_fbm(u * 1.5f, v * 1.5f, 6, 6, 3, 70 + n) - 0.5f) * 0.25f;
			float fibres = ART_fbm(u * 0.5f, (v + warp) * stretch, 2, 4 * stretch, 2, 80 + n);
			float patch = ART_fbm(u, v, 4, 4, 3, 90 + n);
			float k = ART_smooth(0.35f, 0.65f, patch) * ART_smooth(0.4f, 0.75f, fibres);
			float c = 0.9f + 0.1f * k;
			im.set(x, y, {c, c, c}, k);
		}
	return im;
}

ART_image stratus(int n)
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float u = x / 256.0f * 4, v = y / 256.0f * 4;
			float b = ART_fbm(u, v * 2, 4, 8, 5, 100 + n);
			float k = ART_smooth(0.35f, 0.7f, b) * (0.75f + 0.25f * ART_fbm(u * 4, v * 4, 16, 16, 2, 110 + n));
			float c = 0.85f + 0.15f * k;
			im.set(x, y, {c, c, c}, k);
		}
	return im;
}

ART_image overcast()
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float u = x / 256.0f * 4, v = y / 256.0f * 4;
			float b = ART_fbm(u, v, 4, 4, 6, 120);
			float k = 0.62f + 0.38f * ART_smooth(0.2f, 0.8f, b);
			im.set(x, y, {k, k, k * 1.01f});
		}
	return im;
}

// A puff: soft white, lighter on top, its round lumpy shape in alpha only, so the shading's
// colours come through unchanged; alpha reaches 0 well inside the square, so no edge shows.
ART_image puff(int n)
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			float u = (x + 0.5f) / 64 - 1, v = (y + 0.5f) / 64 - 1;
			float r = std::sqrt(u * u + v * v);
			float billow = ART_fbm(u * 3 + 5, v * 3 + 5, 0, 0, 4, 130 + n);
			float d = r + (billow - 0.5f) * 0.3f;
			float k = ART_smooth(0.7f, 0.2f, d) * ART_smooth(0.84f, 0.7f, r);
			float shade = 0.92f + 0.08f * v;
			im.set(x, y, {shade, shade, shade}, k);
		}
	return im;
}

// Aurora sheet: vertical rays, green low and red high, brightest at the lower edge.
ART_image aurora(int n)
{
	ART_image im(256, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 256; x++) {
			float s = x / 256.0f, t = (y + 0.5f) / 128;
			float rays = ART_fbm(s * 32, 0.5f, 32, 0, 3, 140 + n);
			float fold = ART_fbm(s * 4, t * 2, 4, 0, 2, 150 + n);
			float bottom = ART_smooth(0.0f, 0.12f + 0.2f * fold, t);
			float k = bottom * std::pow(1 - t, 1.4f) * (0.3f + 0.9f * rays * rays);
			float side = ART_smooth(0.0f, 0.12f, s) * ART_smooth(1.0f, 0.88f, s);
			k *= side;
			ART_rgb c = ART_mix({0.3f, 1.0f, 0.45f}, {0.85f, 0.2f, 0.5f}, ART_smooth(0.45f, 0.9f, t));
			im.set(x, y, ART_scale(c, ART_clamp(k * 2.2f, 0, 1)));
		}
	ART_alpha_from_mean(im);
	return im;
}

// Windshield cracks: a star of jagged lines from the centre with a few rings.
ART_image win_damage()
{
	ART_image im(256, 256);
	for (int i = 0; i < 14; i++) {
		float a = 2 * PI * (i + 0.5f * ART_hash(i, 0, 160)) / 14;
		float x = 128, y = 128;
		for (int step = 0; step < 140; step++) {
			a += (ART_hash(i, step, 161) - 0.5f) * 0.25f;
			x += std::cos(a), y += std::sin(a);
			float k = 1.0f - step / 200.0f;
			for (int d = -1; d <= 1; d++) im.set((int)x + d, (int)y, {k, k, k}), im.set((int)x, (int)y + d, {k, k, k});
		}
	}
	for (int ring = 1; ring <= 3; ring++)
		for (int k = 0; k < 720; k++) {
			float a = k * PI / 360, r = ring * 22.0f + 6 * ART_hash(k / 20, ring, 162);
			im.set((int)(128 + r * std::cos(a)), (int)(128 + r * std::sin(a)), {0.8f, 0.8f, 0.8f});
		}
	ART_alpha_from_mean(im);
	return im;
}

ART_image noise_image(uint32_t seed, float lo, float hi)
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float k = lo + (hi - lo) * ART_hash(x, y, seed);
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

// Snow blown over a runway: white drifts streaked along t.
ART_image snow()
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float u = x / 256.0f * 4, v = y / 256.0f * 4;
			float d = ART_fbm(u * 4, v, 16, 4, 5, 170);
			float k = ART_smooth(0.3f, 0.75f, d) * 0.9f + 0.1f * ART_hash(x, y, 171);
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

// Fine windshield scratches: short curved hairlines, faint.
ART_image scratches()
{
	ART_image im(256, 256);
	for (int i = 0; i < 70; i++) {
		float cx = 256 * ART_hash(i, 1, 180), cy = 256 * ART_hash(i, 2, 180);
		float r = 30 + 120 * ART_hash(i, 3, 180), a0 = 2 * PI * ART_hash(i, 4, 180);
		float len = 0.1f + 0.4f * ART_hash(i, 5, 180), k = 0.25f + 0.5f * ART_hash(i, 6, 180);
		for (float a = 0; a < len; a += 0.5f / r) {
			int x = ((int)(cx + r * std::cos(a0 + a)) % 256 + 256) % 256;
			int y = ((int)(cy + r * std::sin(a0 + a)) % 256 + 256) % 256;
			im.set(x, y, {k, k, k});
		}
	}
	ART_alpha_from_mean(im);
	return im;
}

// Frost: feathery crystals from scattered seeds, thickest along the edges where the window
// frame chills the glass, thin in the middle.
ART_image ice()
{
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			float u = x / 256.0f * 8, v = y / 256.0f * 8;
			float f = ART_fbm(u, v, 8, 8, 5, 190);
			float veins = 1 - std::fabs(ART_fbm(u * 2, v * 2, 16, 16, 4, 191) * 2 - 1);
			float edge = std::fmin(std::fmin(x + 0.5f, 255.5f - x), std::fmin(y + 0.5f, 255.5f - y)) / 128.0f;
			float thick = 0.35f + 1.1f * (1 - edge) * (1 - edge);
			float k = ART_clamp((0.35f * f + 0.6f * std::pow(veins, 6.0f)) * thick, 0, 1);
			im.set(x, y, {k * 0.95f, k * 0.98f, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

// Chain-link fence: a diagonal wire mesh on a clear field, with a top and bottom rail.
ART_image fence()
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			int a = (x + y) % 16, b = (x - y + 128) % 16;
			bool wire = a == 0 || b == 0;
			bool rail = y < 3 || y >= 124 || x < 3;
			float k = rail ? 0.75f : (wire ? 0.65f : 0.0f);
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

// A ship's wake, laid across each ribbon of the wake: the churned centre track in s 0 to 0.5
// and a breaking side wave in s 0.5 to 1, each brightest along its middle.
ART_image wake()
{
	ART_image im(128, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 128; x++) {
			float s = (x + 0.5f) / 128;
			float n = ART_fbm(x / 16.0f, y / 16.0f, 8, 16, 3, 200);
			float k;
			if (s < 0.5f)
				k = std::exp(-std::pow((s - 0.25f) / 0.12f, 2.0f)) * (0.6f + 0.5f * n);
			else
				k = std::exp(-std::pow((s - 0.75f) / 0.06f, 2.0f)) * (0.7f + 0.4f * n);
			k = ART_clamp(k, 0, 1);
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

}  // namespace

bool WT_make_lites(const std::string& b)
{
	return ART_save(b, "world/lites/lights.png", lights_atlas()) && ART_save(b, "world/lites/sun_glow.png", sun_glow()) &&
	       ART_save(b, "world/lites/sun_reflection.png", sun_reflection()) &&
	       ART_save(b, "world/lites/landing_light.png", landing_light());
}

bool WT_make_clouds(const std::string& b)
{
	char name[64];
	for (int n = 1; n <= 9; n++) {
		snprintf(name, sizeof name, "world/clouds/cld_cirrus_%d.png", n);
		if (!ART_save(b, name, cirrus(n))) return false;
	}
	for (int n = 1; n <= 2; n++) {
		snprintf(name, sizeof name, "world/clouds/cld_stratus_%d.png", n);
		if (!ART_save(b, name, stratus(n))) return false;
		snprintf(name, sizeof name, "world/clouds/cld_puff_%d.png", n);
		if (!ART_save(b, name, puff(n))) return false;
	}
	return ART_save(b, "world/clouds/cld_ocast_1.png", overcast());
}

bool WT_make_overlays(const std::string& b)
{
	char name[64];
	for (int n = 1; n <= 4; n++) {
		snprintf(name, sizeof name, "world/overlays/aurora_%d.png", n);
		if (!ART_save(b, name, aurora(n))) return false;
	}
	return ART_save(b, "world/overlays/win_damage.png", win_damage()) &&
	       ART_save(b, "world/overlays/static.png", noise_image(210, 0.1f, 1.0f)) &&
	       ART_save(b, "world/overlays/snow.png", snow()) && ART_save(b, "world/overlays/scratches.png", scratches()) &&
	       ART_save(b, "world/overlays/ice.png", ice()) && ART_save(b, "world/overlays/fence.png", fence()) &&
	       ART_save(b, "world/overlays/wake.png", wake());
}
