// Smoke, dust and spray puffs: each render advances every live puff of the list once per frame
// and draws it as a camera-facing square.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "render/hl_puffs.h"

static const float DEG = (float)(M_PI / 180.0);

// The drift of the air: the steady wind, or at least a 2 m/s breeze from the set direction.
static void drift_wind(float w[3])
{
	w[0] = atm.wind_X_msc, w[1] = atm.wind_Y_msc, w[2] = atm.wind_Z_msc;
	if (sqrtf(w[0] * w[0] + w[2] * w[2]) < 2.0f) {
		float th = (atm.set_wind_dir_mag[0] - env.mag_var) * DEG;
		w[0] = -2.0f * sinf(th);
		w[2] = 2.0f * cosf(th);
	}
}

// Lifts a puff that sank below its floor onto it, turning its fall into a push sideways.
static void floor_contact(vec_puf_struct& p, float dt)
{
	if (!(p.s_miny + p.s_size > p.s_y)) return;
	p.s_y = p.s_miny + p.s_size;
	int beta = intlim(SYS_rand() * 360 / 32768, 0, 359);
	p.s_vx += lookup_sin[beta] * p.s_vy;
	p.s_vz += lookup_cos[beta] * p.s_vy;
	p.s_vy = 2.0f * dt * p.s_dsize;
	if (p.s_color == 18) p.s_color = 22;
	if (p.s_color == 23) p.s_color = 27;
}

// Moves, grows and fades one puff; 0 when it faded away.
static int advance(vec_puf_struct& p, const float w[3], float dt, float* dist)
{
	p.s_alpha -= 0.1f * dt / sqrtf(p.s_size);
	if (!(p.s_alpha >= 0.004f)) {
		p.in_play = 0;
		return 0;
	}
	*dist = sqrtf(p.s_vx * p.s_vx + p.s_vy * p.s_vy + p.s_vz * p.s_vz) * dt;
	p.s_x += (w[0] + p.s_vx) * dt;
	p.s_y += (w[1] + p.s_vy) * dt;
	p.s_z += (w[2] + p.s_vz) * dt;
	float damp = (p.s_color >= 24 && p.s_color <= 26) ? 1.0f - 4.0f * dt : 1.0f - 2.0f * dt;
	p.s_vx *= damp, p.s_vy *= damp, p.s_vz *= damp;
	p.s_alpha *= p.s_size;
	p.s_size += *dist * p.s_dsize;
	p.s_alpha /= p.s_size;
	floor_contact(p, dt);
	return 1;
}

// The rules of the kinds that fall, rise, fade faster or put out fires.
static void kind_rules(vec_puf_struct& p, float dt)
{
	if (p.s_color == 3) {
		p.s_y -= 5.0f * dt;
		for (int i = 0; i < 10; i++) {
			float dx = p.s_x - scn.firexyz[i][0], dy = p.s_y - scn.firexyz[i][1], dz = p.s_z - scn.firexyz[i][2];
			if (sqrtf(dx * dx + dy * dy + dz * dz) < 100.0f) scn.fire_on[i] = 0;
		}
	}
	if (p.s_color == 22 || p.s_color == 27) p.s_alpha -= 0.5f * dt;
	if (p.s_color == 11 || p.s_color == 14) p.s_y += dt;
}

static int in_view_box(const vec_puf_struct& p)
{
	float xyz[3] = {p.s_x, p.s_y, p.s_z};
	for (int k = 0; k < 3; k++)
		if (!(ren.xyz_lo_cone_sky[k] <= xyz[k] && xyz[k] <= ren.xyz_hi_cone_sky[k])) return 0;
	return 1;
}

static void square(const vec_puf_struct& p)
{
	static const float e_f[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
	static const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	float phi = (ren.basic_phi + p.s_rot) * DEG, cf = cosf(phi), sf = sinf(phi);
	float R[3] = {ren.cos_final_psi, 0.0f, ren.sin_final_psi};
	float U[3] = {-ren.sin_final_the * ren.sin_final_psi, ren.cos_final_the, ren.sin_final_the * ren.cos_final_psi};
	float pos[3] = {p.s_x, p.s_y, p.s_z};
	for (int c = 0; c < 4; c++) {
		float e = e_f[c][0] * p.s_size, f = e_f[c][1] * p.s_size;
		float h = e * cf + f * sf, k = f * cf - e * sf;
		GLR_TexCoord2f(st[c][0], st[c][1]);
		GLR_Vertex3f(pos[0] + h * R[0] + k * U[0], pos[1] + h * R[1] + k * U[1], pos[2] + h * R[2] + k * U[2]);
	}
}

void plot_puffs()
{
	float dt = FX_frame_dt(FX_PUFFS);
	float w[3];
	drift_wind(w);
	OGL_setstate(0, 1, 3, 5, 8, 11);
	OGL_bind(206, 0);
	GLR_Begin(GL_QUADS);
	for (size_t n = vec_puf.size(); n-- > 0;) {
		vec_puf_struct& p = vec_puf[n];
		if (!p.in_play) continue;
		float dist = 0.0f;
		if (!advance(p, w, dt, &dist)) continue;
		if (p.s_color == 18 || p.s_color == 23) continue;
		kind_rules(p, dt);
		if (!in_view_box(p)) continue;
		p.s_rot += 0.25f * dist;
		FX_color_index(p.s_color, fltlim(p.s_alpha, 0.0f, 1.0f));
		square(p);
	}
	GLR_End();
}
