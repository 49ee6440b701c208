// The particle request: one smoke, dust, spray or water puff added to the puff list that the
// scene advances and draws.
#include "world/PUFFS.h"

#include <cmath>

#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "world/GROUND_Y.h"

static float r01() { return (float)SYS_rand() / 32767.0f; }

// The most live puffs the list holds: a peer's smoking objects cannot grow it without end.
static const size_t PUFF_MAX = 100000;

static int all_finite(float a, float b, float c, float d, float e, float f, float g, float h)
{
	return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
	       std::isfinite(f) && std::isfinite(g) && std::isfinite(h);
}

void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int color, float alpha)
{
	// A puff that is not finite would never fade: it is dropped.
	if (!all_finite(x, y, z, vx, vy, vz, size, alpha)) return;
	size_t n = 0;
	while (n < vec_puf.size() && vec_puf[n].in_play) n++;
	if (n == vec_puf.size()) {
		if (n >= PUFF_MAX) return;
		vec_puf.push_back(zero_puf);
	}
	float r = color == 3 ? 0.01f : 0.1f;
	float k0 = (1.0f - r) + 2.0f * r * r01();
	float fvx, fvy, fvz;
	int ci = 0, cj = 0;
	float floor_y = find_local_y(x, z, &fvx, &fvy, &fvz, &ci, &cj, 1);
	vec_puf_struct& p = vec_puf[n];
	p.in_play = 1;
	p.s_miny = floor_y;
	p.s_x = x, p.s_y = y, p.s_z = z;
	p.s_vx = vx * k0 * ((1.0f - r) + 2.0f * r * r01());
	p.s_vy = vy * k0 * ((1.0f - r) + 2.0f * r * r01());
	p.s_vz = vz * k0 * ((1.0f - r) + 2.0f * r * r01());
	p.s_size = size * (0.5f + r01());
	p.s_dsize = size * (0.04f + 0.04f * r01());
	p.s_color = color;
	p.s_alpha = alpha * (0.5f + 1.5f * r01());
	p.s_rot = 360.0f * r01();
}
