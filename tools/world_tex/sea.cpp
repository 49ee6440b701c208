// The sea states: 7 states (calm to high) of 16 animation frames, each 256 x 256 and tiling.
// The water is drawn in the water colour of the hour multiplied by these images, so they are a
// near-neutral grey: wave faces lighter or darker by their slope, crests breaking into foam as
// the state grows. Every wave has a whole number of crests across the image (so it tiles) and
// moves a whole number of wavelengths in 16 frames (so the animation loops without a jump).
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/world_tex/world_tex.h"

namespace {

const int N = 256, TAB = 4096, WAVES = 14;

struct wave {
	int kx, ky;   // crests across the image in x and y
	int phase;    // starting phase, in 1/4096 of a cycle
	int speed;    // wavelengths travelled in one 16-frame loop
	float amp;
};

std::vector<wave> waves_of_state(int state)
{
	std::vector<wave> w;
	// Longer waves as the state grows: the main wave has 24 crests across a calm image, 5 in a
	// high sea. Shorter waves ride on it, weaker as they shorten, from more directions.
	static const int main_k[8] = {0, 24, 18, 14, 10, 8, 6, 5};
	for (int i = 0; i < WAVES; i++) {
		float h1 = ART_hash(i, state, 300), h2 = ART_hash(i, state, 301), h3 = ART_hash(i, state, 302);
		float k = main_k[state] * (1.0f + 3.0f * h1 * h1);
		float spread = (h2 - 0.5f) * 2 * (0.35f + 0.7f * h1);
		int kx = (int)std::lround(k * std::sin(spread)), ky = (int)std::lround(k * std::cos(spread));
		if (kx == 0 && ky == 0) ky = 1;
		float kk = std::sqrt((float)(kx * kx + ky * ky));
		int speed = (int)std::lround(std::sqrt(kk) * 0.7f);
		if (speed < 1) speed = 1;
		w.push_back({kx, ky, (int)(h3 * TAB), speed, std::pow(main_k[state] / kk, 1.5f)});
	}
	return w;
}

// Still noise of a state: the foam's ragged edge and the wind streaks, the same in every frame.
struct still_noise {
	std::vector<float> edge, streak;
};

still_noise noise_of_state(int state)
{
	still_noise n{std::vector<float>((size_t)N * N), std::vector<float>((size_t)N * N)};
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			n.edge[(size_t)y * N + x] = ART_fbm(x / 16.0f, y / 16.0f, N / 16, N / 16, 4, 320 + (uint32_t)state);
			n.streak[(size_t)y * N + x] = ART_fbm(x / 16.0f, y / 32.0f, N / 16, N / 32, 3, 330);
		}
	return n;
}

ART_image sea_frame(int state, int frame, const std::vector<wave>& w, const std::vector<float>& sn,
                    const still_noise& still)
{
	ART_image im(N, N);
	// The light comes from up-wind: slopes facing it are lighter.
	const float lx = 0.3f, ly = 0.95f;
	float amp_sum = 0, slope_sum = 0;
	for (const wave& v : w) {
		amp_sum += v.amp;
		slope_sum += v.amp * std::sqrt((float)(v.kx * v.kx + v.ky * v.ky));
	}
	// Contrast and foam grow with the state.
	float contrast = 0.05f + 0.045f * state;
	float foam_level = 1.04f - 0.08f * state - 0.005f * state * state;
	for (int y = 0; y < N; y++)
		for (int x = 0; x < N; x++) {
			float h = 0, slope = 0;
			for (const wave& v : w) {
				int idx = ((v.kx * x + v.ky * y) * (TAB / N) + v.phase + v.speed * frame * (TAB / 16)) & (TAB - 1);
				// Sharpened crests: a sine lifted towards its peaks.
				float s = sn[(size_t)idx], c = sn[(size_t)((idx + TAB / 4) & (TAB - 1))];
				h += v.amp * s;
				slope += v.amp * c * (v.kx * lx + v.ky * ly);
			}
			h /= amp_sum;
			slope /= slope_sum;
			float ripple = ART_noise(x / 4.0f, (y + 16.0f * frame) / 4.0f, N / 4, N / 4, 310) - 0.5f;
			float k = 0.56f + contrast * (1.5f * slope + 0.5f * h) + 0.04f * ripple;
			float n = still.edge[(size_t)y * N + x];
			float foam = ART_smooth(foam_level, foam_level + 0.2f, h + 0.35f * (n - 0.5f) + 0.15f);
			// In the rough states long streaks of spent foam lie along the wind.
			if (state >= 5) {
				float st = still.streak[(size_t)y * N + x];
				foam = std::fmax(foam, 0.05f * (state - 4) * ART_smooth(0.55f, 0.8f, st));
			}
			ART_rgb c = {k * 0.95f, k, k * 0.98f};
			im.set(x, y, ART_mix(c, {1.0f, 1.0f, 1.0f}, ART_clamp(foam, 0, 1)));
		}
	return im;
}

}  // namespace

bool WT_make_sea(const std::string& bitmaps)
{
	static const char* folder[7] = {"1 Calm", "2 Smooth", "3 Slight", "4 Moderate", "5 Rough", "6 Very Rough", "7 High"};
	std::vector<float> sn(TAB);
	for (int i = 0; i < TAB; i++) {
		float s = std::sin(2 * 3.14159265f * i / TAB);
		sn[(size_t)i] = s;
	}
	char name[128];
	for (int s = 1; s <= 7; s++) {
		std::vector<wave> w = waves_of_state(s);
		still_noise still = noise_of_state(s);
		for (int f = 1; f <= 16; f++) {
			snprintf(name, sizeof name, "terrain/water -90+90 -180+180/%s/sea%02d.png", folder[s - 1], f);
			if (!ART_save(bitmaps, name, sea_frame(s, f - 1, w, sn, still))) return false;
		}
	}
	return true;
}
