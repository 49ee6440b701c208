// What lies on the windshield in the cockpit views: hail cracks that accumulate with an impact
// sound, sun glare on scratches, a sheet of ice and the yaw string.
#include <cmath>

#include "devices/HL_SOUND.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/fx_draw.h"
#include "render/hl_effects.h"

static float r01() { return (float)SYS_rand() / 32767.0f; }

static const int CRACK_MAX = 50;
// Both the number of cracks and the next free slot. Slots fill in order and are never freed
// singly; the whole set goes when OGL_windshield_effects() sets this back to 0.
static int windamNEXT = 0;
static float windamx[CRACK_MAX], windamy[CRACK_MAX], windamsiz[CRACK_MAX], windamphi[CRACK_MAX];
static float ice_t_rep = -1.0f;  // ice texture repeats up the window, fixed on the first frame with ice

int WSH_crack_count() { return windamNEXT; }

// One textured quad of the 2-D overlay in interface units.
static void overlay_quad(int tex, const float xy[4][2], const float st[4][2])
{
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(tex, 0);
	GLR_Begin(GL_QUADS);
	for (int c = 0; c < 4; c++) {
		GLR_TexCoord2f(st[c][0], st[c][1]);
		GLR_Vertex3f(xy[c][0], xy[c][1], 0.0f);
	}
	GLR_End();
}

static void hail_impact(float hail)
{
	float dt = FX_frame_dt(FX_HAIL);
	// The tests are written as !(a > b) so that a NaN also leaves without a crack.
	if (!(dt > 0.0f) || !(hail > 0.5f) || !(flt[0].v_ind_kts > 100.0f)) return;
	float u = r01();
	// The chance grows with frame time, so the rate does not depend on the frame rate: hail 1.0
	// with dt 0.02 gives 2% a frame, about one crack a second. Once all 50 slots are taken the
	// impact sound stops too.
	if (!(dt * hail > u) || windamNEXT >= CRACK_MAX) return;
	SOUND_play_buffer(45, 1.0f, 1.0f);
	int n = windamNEXT++;
	windamx[n] = mnw.x1_pix + r01() * (mnw.x2_pix - mnw.x1_pix);
	windamy[n] = mnw.y1_pix + r01() * (mnw.y2_pix - mnw.y1_pix);
	windamsiz[n] = 10.0f + 30.0f * r01();
	windamphi[n] = 360.0f * r01();
}

static void cracks()
{
	static const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	for (int n = 0; n < windamNEXT; n++) {
		float s = windamsiz[n];
		// s is half the edge, so a stored size of 10 to 40 draws a quad 20 to 80 units across.
		// Centring it on the origin makes the rotation turn the crack about its own middle.
		const float xy[4][2] = {{-s, -s}, {-s, s}, {s, s}, {s, -s}};
		GLR_PushMatrix();
		GLR_Translatef(windamx[n], windamy[n], 0.0f);
		GLR_Rotatef(windamphi[n], 0, 0, 1);
		FX_color_index(8, 1.0f);
		overlay_quad(222, xy, st);
		GLR_PopMatrix();
	}
}

static void glare_and_ice(float ice)
{
	float x1 = mnw.x1_pix, y1 = mnw.y1_pix, x2 = mnw.x2_pix, y2 = mnw.y2_pix;
	const float xy[4][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
	if (ren.glare_rat > 0.01f) {
		OGL_assigncolor(92, ren.lgt_dir[0], ren.lgt_dir[1], ren.lgt_dir[2]);
		FX_color_index(92, ren.glare_rat);
		const float st[4][2] = {{0, 0}, {0, 10}, {15, 10}, {15, 0}};
		overlay_quad(219, xy, st);
	}
	if (ice > 0.0f) {
		// Three repeats across and 3 * height / width up keep the ice tiles square: a window of
		// 1024 by 768 gives 2.25. A negative value means not yet set, and the lower limit of 0
		// keeps the result from looking unset.
		if (ice_t_rep < 0.0f) ice_t_rep = x2 != x1 ? fltlim(3.0f * (y2 - y1) / (x2 - x1), 0.0f, 100.0f) : 3.0f;
		float r = ice_t_rep;
		const float st[4][2] = {{0, 0}, {0, r}, {3, r}, {3, 0}};
		FX_color_index(0, fltlim(sqrtf(ice), 0.0f, 1.0f));
		overlay_quad(217, xy, st);
	}
}

static void yaw_string()
{
	const veh_struct& v = veh[0];
	if (ren.view_type_act != 1500 || !(flt[0].V_msc > 1.0f) || !(v.yawstring_x > 0.0f) || !(v.yawstring_y > 0.0f))
		return;
	int k = (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
	// With panel 0 the two HUD centres cancel; with panel 8 the string shifts by the difference
	// between them.
	float x = v.yawstring_x, y = v.yawstring_y + v.HUD_ctr_y[k] - v.HUD_ctr_y[0] - mnw.look_up;
	OGL_setstate(1, 0, 3, 5, 9, 11);
	FX_color_index(8, 1.0f);
	GLR_Begin(GL_LINES);
	GLR_Vertex3f(x, y, 0.0f);
	GLR_Vertex3f(x + 50.0f * flt[0].sin_beta, y + 50.0f * flt[0].cos_beta, 0.0f);
	GLR_End();
}

void OGL_windshield_effects(int in_cockpit, float hail, float ice)
{
	// Cleared ahead of the cockpit test, so old cracks go even when the view is outside.
	if (mnw.first_miss_cycle) windamNEXT = 0;
	if (!in_cockpit) return;
	hail_impact(hail);
	GLR_PushMatrix();
	GLR_Translatef(mnw.win_x, mnw.win_y, 0.0f);
	cracks();
	glare_and_ice(ice);
	yaw_string();
	GLR_PopMatrix();
}
