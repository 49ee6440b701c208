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

// Swirl rate of engine en's wash: a propeller's swirl speed over its radius, turning with the
// propeller; other engines' trails curl inwards by side.
static float wash_swirl(int en)
{
	const veh_struct& v = veh[0];
	int t = v.engn_type[en];
	if (t == 0 || t == 1 || t == 2 || t == 8 || t == 3) {
		float R = v.semilen_SEG[en];
		if (!(R > 0.0f)) return 0.0f;
		float rot = fabsf(flt[0].POINT_side_wash[en]) / R;
		return v.prop_dir[en] < 0.0f ? -rot : rot;
	}
	if (fabsf(v.Xarm[en]) > 0.01f) return v.Xarm[en] > 0.0f ? -1.5f : 1.5f;
	return 0.0f;
}

void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1, float sizeinc,
                    float agemax, int en)
{
	if (!(agemax >= 0.01f) || en < 0 || en >= 8) return;
	if (!all_finite(x, y, z, vx, vy, vz, size1, sizeinc)) return;
	int i = scn.cont_index[en];
	if (i < 0 || i >= 1000) i = 0;
	int prev = (i + 999) % 1000, next = (i + 1) % 1000;
	scn.cont_index[en] = next;
	// The newest particle is never joined to an older one ahead of it.
	scn.cont_inited[en][i] = 1;
	scn.cont_inited[en][next] = 0;
	scn.cont_age[en][i] = 0.0f;
	scn.cont_agemax[en][i] = agemax;
	float p[3] = {x, y, z}, w[3] = {vx, vy, vz};
	for (int a = 0; a < 3; a++) {
		scn.cont_xyz[en][i][a] = p[a];
		scn.cont_vxyz[en][i][a] = w[a];
	}
	float psi = 0.0f, the = 0.0f;
	if (scn.cont_inited[en][prev]) {
		float dx = x - scn.cont_xyz[en][prev][0], dy = y - scn.cont_xyz[en][prev][1], dz = z - scn.cont_xyz[en][prev][2];
		psi = atan2f(-dx, dz);
		the = atanf(-dy / sqrtf(dx * dx + dz * dz));
		if (!std::isfinite(the)) the = 0.0f;
	}
	scn.cont_sinpsi[en][i] = sinf(psi);
	scn.cont_cospsi[en][i] = cosf(psi);
	scn.cont_sinthe[en][i] = sinf(the);
	scn.cont_costhe[en][i] = cosf(the);
	scn.cont_sizeinc[en][i] = sizeinc * (0.75f + 0.5f * r01());
	scn.cont_size[en][i] = size1 * (0.5f + r01());
	scn.cont_rot_rate[en][i] = wash_swirl(en);
	scn.cont_phirad[en][i] = -0.1f + 0.2f * r01();
}
