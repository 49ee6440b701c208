// Rain and snow streaming past the eye: one fixed lattice of points whose offset moves with the
// air, drawn within 20 m ahead in a short-range projection of its own.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "render/hl_effects.h"

// Moves a random cube of 2000 points past an eye fixed at the origin. OGL_rain fills the cube on
// first use, sets its projection, advances the shared offsets by the speed through the air and
// draws the cube repeated around the eye. The offsets persist between frames, which makes the
// motion continuous.
static float r01() { return (float)SYS_rand() / 32767.0f; }

static float vect_xyz[2000][3];
static int inited = 0;
static float vec_os_x = 0.0f, vec_os_y = 0.0f, vec_os_z = 0.0f;
// The near plane is at 0.04 m and the far one at 40 m, twice the distance at which points end.
static const float dz1 = 20.0f * 0.002f, dz2 = 20.0f * 2.0f;


float (*RAIN_lattice())[3] { return vect_xyz; }
void RAIN_offsets(float* x, float* y, float* z) { *x = vec_os_x, *y = vec_os_y, *z = vec_os_z; }
void RAIN_set_offsets(float x, float y, float z) { vec_os_x = x, vec_os_y = y, vec_os_z = z; }

static void fill_lattice()
{
	// Each coordinate lies from -10 to +10, so copies set 20 m apart join without gaps.
	for (auto& p : vect_xyz)
		for (float& c : p) c = -10.0f + 20.0f * r01();
	inited = 1;
}

void RAIN_init_lattice()
{
	if (!inited) fill_lattice();
}

// Keeps an offset within -10 to +10 m by whole cells; a value that is not finite restarts at 0.
static float wrap_offset(float os)
{
	if (!std::isfinite(os)) return 0.0f;
	// 12 becomes 22, wraps to 2 and ends as -8. A jump of one whole 20 m cell puts the repeated
	// pattern back on itself.
	if (os < -10.0f || os > 10.0f) os = fltwrap(os + 10.0f, 0.0f, 20.0f) - 10.0f;
	return os;
}

static void rain_projection()
{
	OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
	             dz1, dz2, ren.zoom_act);
	glRotatef(ren.cock_the, -1, 0, 0);
	glRotatef(ren.cock_psi, 0, 1, 0);
	if (ren.vert1) glRotatef(-90.0f, 0, 0, 1);
	if (ren.vert2) glRotatef(90.0f, 0, 0, 1);
	glRotatef(ren.basic_phi, 0, 0, 1);
	glRotatef(ren.basic_the, -1, 0, 0);
	glRotatef(ren.basic_psi, 0, 1, 0);
}

// The streak colour and fall speed of the precipitation (rain, or snow at equal rates).
static void precip_kind(float rgb[3], float* fall)
{
	int rain = atm.rain_rat_amb > atm.snow_rat_amb;
	float c = rain ? 0.75f : 1.0f;
	rgb[0] = rgb[1] = rgb[2] = c;
	*fall = (rain ? 20.0f : 3.0f) * con.ktstomsc;
	if (!flt[0].lite_map && !flt[0].str_inflash) {
		// The floor of 0 matters because powf of a negative base with this exponent is not a
		// number.
		rgb[0] *= powf(fltmax2(r_manual_lighting, 0.0f), 0.4f);
		rgb[1] *= powf(fltmax2(g_manual_lighting, 0.0f), 0.4f);
		rgb[2] *= powf(fltmax2(b_manual_lighting, 0.0f), 0.4f);
	}
	rgb[0] = fltlim(rgb[0] + flt[0].bea_alpha, 0.0f, 1.0f);
	// Comes last so that it replaces any lighting worked out above.
	if (ren.night_vision_on) rgb[0] = 0.0f, rgb[1] = 1.0f, rgb[2] = 0.0f;
}

void OGL_rain()
{
	if (!inited) fill_lattice();
	rain_projection();
	float rgb[3], fall;
	precip_kind(rgb, &fall);
	// The offsets are subtracted from the points, so adding the fall to the upward speed makes the
	// drops sink.
	float v[3] = {flt[0].vx - atm.wind_X_msc, flt[0].vy + fall - atm.wind_Y_msc, flt[0].vz - atm.wind_Z_msc};
	if (!(atm.rain_rat_amb + atm.snow_rat_amb > 0.01f)) return;
	int lo[3], hi[3];
	for (int a = 0; a < 3; a++) {
		// A neighbouring cell is drawn only on a side where the view box extends beyond the eye,
		// which leaves 1 to 27 cells.
		lo[a] = ren.xyz_lo_cone_sky[a] < ren.view_xyz[a] ? -1 : 0;
		hi[a] = ren.xyz_hi_cone_sky[a] > ren.view_xyz[a] ? 1 : 0;
	}
	float dt = FX_frame_dt(FX_RAIN);
	vec_os_x = wrap_offset(vec_os_x + v[0] * dt);
	vec_os_y = wrap_offset(vec_os_y + v[1] * dt);
	vec_os_z = wrap_offset(vec_os_z + v[2] * dt);
	OGL_setstate(1, 0, 3, 5, 9, 11);
	float sp = ren.sin_final_psi, cp = ren.cos_final_psi, st = ren.sin_final_the, ct = ren.cos_final_the;
	GLR_Begin(GL_POINTS);
	for (int ix = lo[0]; ix <= hi[0]; ix++)
		for (int iy = lo[1]; iy <= hi[1]; iy++)
			for (int iz = lo[2]; iz <= hi[2]; iz++)
				for (const auto& q : vect_xyz) {
					float px = 20.0f * ix - vec_os_x + q[0], py = 20.0f * iy - vec_os_y + q[1];
					float pz = 20.0f * iz - vec_os_z + q[2];
					// The depth along the view is negative ahead of the eye. Points fade with it:
					// d = -5 gives an alpha of 0.75, and at -20 it reaches 0, so none pops in.
					float d = (pz * cp - px * sp) * ct - py * st;
					if (!(d > -20.0f && d < 0.0f)) continue;
					float c[4] = {rgb[0], rgb[1], rgb[2], 1.0f + d / 20.0f};
					FX_color_raw(c);
					GLR_Vertex3f(px, py, pz);
				}
	GLR_End();
}

