// The visible wash behind the user's engines, moved with the wind and drawn as a chain of
// outlined square sections, and the region's forest fire: ten animated sprites in a line across
// the wind with smoke rising from them.
#include "scenery/WASH.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "scenery/APT_DRAW.h"
#include "world/GROUND_Y.h"
#include "world/PUFFS.h"

namespace {

// Moves and draws two effects that share only the frame timing helper. Wash particles live in
// scn.cont_ arrays, a ring of slots per engine: one pass moves them and stores their corners, and
// a second pass draws from those corners, so a paused frame still shows the wash. Fires get random
// offsets once, are laid out again from slot 0 at each drawing, and then feed both the sprites and
// the smoke.
const float TWO_PI = 6.2831853f;
// Must match the second dimension of the scn.cont_ arrays, as it bounds the loops and wraps the
// ring.
const int WASH_SLOTS = 1000;

float r01() { return (float)SYS_rand() / 32767.0f; }

// ---------------------------------------------------------------- wash

void move_particle(int e, int i, float dt, float inertia)
{
	float& age = scn.cont_age[e][i];
	age += dt;
	if (age > scn.cont_agemax[e][i]) scn.cont_inited[e][i] = 0;
	const float wind[3] = {atm.wind_X_msc, atm.wind_Y_msc, atm.wind_Z_msc};
	// Only the particle's own velocity decays; the wind is added afresh each step, so an old
	// particle ends up drifting with the air.
	for (int a = 0; a < 3; a++) {
		scn.cont_xyz[e][i][a] += (scn.cont_vxyz[e][i][a] + wind[a]) * dt;
		scn.cont_vxyz[e][i][a] *= inertia;
	}
	scn.cont_size[e][i] += scn.cont_sizeinc[e][i] * (0.75f + 0.5f * r01()) * dt;
	float phi = scn.cont_phirad[e][i] + scn.cont_rot_rate[e][i] * (0.75f + 0.5f * r01()) * dt;
	// fmodf keeps the sign, so a particle swirling backwards needs a full turn added: -0.5 becomes
	// about 5.78.
	phi = fmodf(phi, TWO_PI);
	if (phi < 0.0f) phi += TWO_PI;
	// A value that is not finite would otherwise carry over into every later step.
	scn.cont_phirad[e][i] = std::isfinite(phi) ? phi : 0.0f;
	// The ground under the user's aircraft holds the particles up.
	float floor_y = flt[0].terrain_y_cg + scn.cont_size[e][i];
	if (floor_y > scn.cont_xyz[e][i][1]) scn.cont_xyz[e][i][1] = floor_y;
}

// The four corners of particle i's section; a corner outside the region ends the particle.
void particle_corners(int e, int i)
{
	float S = scn.cont_size[e][i], phi = -scn.cont_phirad[e][i];
	float cphi = cosf(phi), sphi = sinf(phi);
	float sp = scn.cont_sinpsi[e][i], cp = scn.cont_cospsi[e][i];
	float st = scn.cont_sinthe[e][i], ct = scn.cont_costhe[e][i];
	const float uv[4][2] = {{-S, -S}, {S, -S}, {S, S}, {-S, S}};
	const float* c = scn.cont_xyz[e][i];
	for (int k = 0; k < 4; k++) {
		float u = uv[k][0] * cphi - uv[k][1] * sphi, v = uv[k][0] * sphi + uv[k][1] * cphi;
		float* q = scn.cont_xyz_vertex[e][i][k];
		// u and v span the plane square to the trail. With heading and climb both zero, u points
		// straight up and v along +x.
		q[0] = c[0] + v * cp - u * st * sp;
		q[1] = c[1] + u * ct;
		q[2] = c[2] + v * sp + u * st * cp;
		// Written as a negated inside test so that a NaN coordinate, which fails every comparison,
		// also ends the particle.
		if (!(q[0] >= env.lo_x && q[0] <= env.hi_x && q[2] >= env.lo_z && q[2] <= env.hi_z)) scn.cont_inited[e][i] = 0;
	}
}

void draw_particle(int e, int i)
{
	// The 0.01 keeps the division valid for a life of zero.
	float a = scn.cont_age[e][i] / (scn.cont_agemax[e][i] + 0.01f);
	// Fades in over the first 4 % of life and then out: both branches give 1 at a = 0.04, and 0.04
	// is left at a = 1.
	float fade = a < 0.04f ? 25.0f * a : 1.04f - a;
	FX_color_rgba(1.0f, 1.0f - a, 0.0f, 0.25f * fade, 1);
	const float(*q)[3] = scn.cont_xyz_vertex[e][i];
	// The next slot's corners are read without a check here, so the caller must make sure both
	// slots are in use. Slot 999 links to slot 0.
	const float(*n)[3] = scn.cont_xyz_vertex[e][(i + 1) % WASH_SLOTS];
	GLR_Begin(GL_LINE_STRIP);
	for (int k = 0; k <= 4; k++) GLR_Vertex3fv(q[k % 4]);
	GLR_End();
	GLR_Begin(GL_LINES);
	for (int k = 0; k < 4; k++) {
		GLR_Vertex3fv(q[k]);
		GLR_Vertex3fv(n[k]);
	}
	GLR_End();
}

// Eight is the number of engine rows in the scn.cont_ arrays.
int engines() { return intlim(veh[0].num_engines, 0, 8); }

// ---------------------------------------------------------------- fires

struct fire_tables {
	bool filled = false;
	float d_len[10], d_off[10];
	int d_tex[10];
};
fire_tables ft;
int fire_i = 0, fire_j = 0;
long phase_offset = 0;
const float FIRE_SIZE = 35.0f;

float fire_ground(float x, float z, int* i, int* j)
{
	float vx, vy, vz;
	return find_local_y(x, z, &vx, &vy, &vz, i, j, 0);
}
float (*ground_y)(float, float, int*, int*) = fire_ground;

void fill_fire_tables()
{
	const float base[10] = {0, 50, 150, 200, 250, 300, 350, 400, 450, 0};
	for (int f = 0; f < 10; f++) {
		// Spreads each distance by up to 40 either way, so slot 1 lands 10 to 90 from slot 0.
		ft.d_len[f] = (f == 0 || f == 9) ? 0.0f : base[f] - 40.0f + 80.0f * r01();
		ft.d_off[f] = f == 9 ? 0.0f : -40.0f + 80.0f * r01();
		// Integer arithmetic gives a starting frame from 0 to 11, so neighbouring fires do not
		// flicker in step.
		ft.d_tex[f] = SYS_rand() * 12 / 32768;
	}
	ft.filled = true;
}

// Lays the fire line across the lowest wind layer from slot 0.
void lay_fire_line()
{
	float psi = (atm.set_wind_dir_mag[0] + 90.0f) * 0.017453292f;
	float sp = sinf(psi), cp = cosf(psi);
	float x0 = scn.firexyz[0][0], z0 = scn.firexyz[0][2];
	for (int f = 0; f < 10; f++) {
		// Slot 0 is the origin of the line and keeps its x and z; only its height is looked up
		// again.
		if (f > 0) {
			scn.firexyz[f][0] = x0 + ft.d_len[f] * sp - ft.d_off[f] * cp;
			scn.firexyz[f][2] = z0 - ft.d_len[f] * cp + ft.d_off[f] * sp;
		}
		scn.firexyz[f][1] = ground_y(scn.firexyz[f][0], scn.firexyz[f][2], &fire_i, &fire_j);
	}
}

void fire_sprite(int f)
{
	int frame = (int)((phase_offset + ft.d_tex[f]) % 12);
	if (frame < 0) frame += 12;
	// Each frame is a strip one twelfth of the image high: phase 11 with offset 5 wraps to frame
	// 4, from 0.333 to about 0.417.
	float t = frame / 12.0f, t2 = t + 0.0833f;
	GLR_PushMatrix();
	GLR_Translatef(scn.firexyz[f][0], scn.firexyz[f][1], scn.firexyz[f][2]);
	// Turned about the vertical only, so flames face the view heading but stay upright when the
	// camera pitches.
	GLR_Rotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
	GLR_Begin(GL_QUADS);
	GLR_TexCoord2f(0.0f, t);
	GLR_Vertex3f(-FIRE_SIZE, 0.0f, 0.0f);
	GLR_TexCoord2f(0.0f, t2);
	GLR_Vertex3f(-FIRE_SIZE, FIRE_SIZE * 1.5f, 0.0f);
	GLR_TexCoord2f(1.0f, t2);
	GLR_Vertex3f(FIRE_SIZE, FIRE_SIZE * 1.5f, 0.0f);
	GLR_TexCoord2f(1.0f, t);
	GLR_Vertex3f(FIRE_SIZE, 0.0f, 0.0f);
	GLR_End();
	GLR_PopMatrix();
}

}  // namespace

// A null argument restores the default, so ground_y can be called without a test.
void WASH_set_fire_ground(float (*fn)(float x, float z, int* i, int* j)) { ground_y = fn ? fn : fire_ground; }

void plot_vis_wash()
{
	int n = engines();
	// Several renders a frame, or a pause, move the particles once or not at all.
	float dt = mnw.paused ? 0.0f : FX_frame_dt(FX_WASH);
	if (dt > 0.0f) {
		float inertia = 1.0f - 3.0f * dt;
		for (int e = 0; e < n; e++)
			for (int i = 0; i < WASH_SLOTS; i++)
				if (scn.cont_inited[e][i]) {
					move_particle(e, i, dt, inertia);
					// Corners follow the move because they are built from the new centre, size and
					// swirl.
					particle_corners(e, i);
				}
	}
	OGL_setstate(1, 0, 3, 5, 8, 10);
	// Runs after every particle has moved, since each section is joined to the corners of the next
	// slot.
	for (int e = 0; e < n; e++)
		for (int i = 0; i < WASH_SLOTS; i++)
			if (scn.cont_inited[e][i] && scn.cont_inited[e][(i + 1) % WASH_SLOTS]) draw_particle(e, i);
}

void plot_fires()
{
	if (!ft.filled) fill_fire_tables();
	// Positions must be current before the view test, the sprites and the smoke below read them.
	lay_fire_line();
	ren.cone_buffer_ground = 100.0f;
	ren.cone_dissqr_ground = (atm.vis_ground + 100.0f) * (atm.vis_ground + 100.0f);
	float box[4];
	APT_view_box(100.0f, box);
	ren.xyz_lo_cone_ground[0] = box[0];
	ren.xyz_hi_cone_ground[0] = box[1];
	ren.xyz_lo_cone_ground[2] = box[2];
	ren.xyz_hi_cone_ground[2] = box[3];
	OGL_setstate(0, 1, 3, 5, 8, 11);
	FX_color_index(43, 1.0f);
	OGL_bind(207, 0);
	// Ten frames per unit of totl_time, so the twelve-frame loop repeats every 1.2.
	phase_offset = (long)(mnw.totl_time * 10.0f) % 12;
	for (int f = 0; f < 10; f++)
		if (scn.fire_on[f] && APT_point_in_view(scn.firexyz[f][0], scn.firexyz[f][2], 100.0f)) fire_sprite(f);
	// Smoke rises every 0.1 s from one slot, lit or put out; once per frame however many renders.
	if (mnw.puff10 && FX_frame_dt(FX_FIRE) > 0.0f) {
		int f = SYS_rand() * 10 / 32768;
		spawn_puff(scn.firexyz[f][0], scn.firexyz[f][1] + 20.0f, scn.firexyz[f][2], 0.0f, 30.0f, 0.0f, 10.0f, 11, 2.0f);
	}
}
