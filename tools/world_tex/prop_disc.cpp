// The stock propeller disc: a grey ring brightest towards the blade tips and fading to nothing
// at the rim, clear at the hub, centred on (0.5, 0.5) of the picture. Its alpha is its
// brightness, as the loader derives it for this texture.
#include <cmath>

#include "tools/world_tex/art.h"
#include "tools/world_tex/world_tex.h"

static ART_image prop_disc()
{
	const int n = 128;
	ART_image im(n, n);
	for (int y = 0; y < n; y++)
		for (int x = 0; x < n; x++) {
			float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
			float r = std::sqrt(u * u + v * v);
			// Rises from the hub, peaks at 0.8 of the radius, and falls smoothly to the rim.
			float rise = ART_smooth(0.12f, 0.75f, r);
			float fall = 1.0f - ART_smooth(0.8f, 1.0f, r);
			float k = 0.55f * rise * fall;
			im.set(x, y, {k, k, k});
		}
	ART_alpha_from_mean(im);
	return im;
}

bool WT_make_prop_disc(const std::string& b)
{
	return ART_save(b, "world/overlays/prop_disc.png", prop_disc());
}
