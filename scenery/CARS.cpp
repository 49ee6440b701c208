// Road-traffic vehicles: twelve models lofted from a low and a high profile line, compiled once
// into display lists, and the per-frame drawing of the car list with head, tail and emergency
// lights at night.
#include "scenery/CARS.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_LITES.h"
#include "platform/sys_gl.h"
#include "render/fx_draw.h"

namespace {

const float NM_SQR = 3429904.0f;  // bodies are drawn within 1852 m

// Profile lines from nose (station 0) to tail (station 9): along the length, up the height and
// across the half-width, as fractions of the model's size. The sports car's are in the units
// of its scale drawing.
const float zrat_lo_corv[10] = {0, 6, 8, 11.5f, 13.1f, 37.4f, 39, 42.5f, 44.5f, 50.4f};
const float yrat_lo_corv[10] = {2.5f, 2, 0, 0, 1.6f, 1.6f, 0, 0, 2, 2.6f};
const float zrat_hi_corv[10] = {0.9f, 8, 18.9f, 23.4f, 29.2f, 36, 42, 47, 48.6f, 50.1f};
const float yrat_hi_corv[10] = {5.2f, 8.5f, 9, 11.6f, 13.5f, 13.3f, 11.7f, 9.8f, 9.7f, 9.6f};
const float xrat_corv[10] = {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f};

const float zrat_lo_fire[10] = {0, 0.1f, 0.15f, 0.22f, 0.27f, 0.63f, 0.68f, 0.75f, 0.8f, 1};
const float yrat_lo_fire[10] = {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f};
const float zrat_hi_fire[10] = {0, 0.05f, 0.31f, 0.31f, 0.35f, 0.35f, 0.8f, 0.9f, 0.9f, 1};
const float yrat_hi_fire[10] = {0.5f, 1, 1, 0.3f, 0.3f, 0.9f, 0.9f, 0.9f, 0.3f, 0.3f};
const float xrat_fire[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

const float zrat_lo_tract[10] = {0, 0.05f, 0.15f, 0.28f, 0.38f, 0.62f, 0.72f, 0.85f, 0.95f, 1};
const float yrat_lo_tract[10] = {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f};
const float zrat_hi_tract[10] = {0, 0.03f, 0.04f, 0.2f, 0.45f, 0.55f, 0.8f, 0.85f, 0.95f, 1};
const float yrat_hi_tract[10] = {0.3f, 0.3f, 0.6f, 0.67f, 0.7f, 1, 1, 0.7f, 0.7f, 0.3f};
const float xrat_tract[10] = {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f};

const float zrat_boat[10] = {0, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 0.76f, 0.95f, 1};
const float yrat_lo_boat[10] = {0.5f, 0.25f, 0.1f, 0, 0, 0, 0, 0, 0, 0};
const float yrat_hi_boat[10] = {0.5f, 0.6f, 0.65f, 0.65f, 1, 0.6f, 0.6f, 0.7f, 0.7f, 0};
const float xrat_boat[10] = {0, 0.4f, 0.7f, 0.9f, 1, 1, 1, 1, 0.9f, 0.8f};

const float east[3] = {1, 0, 0}, west[3] = {-1, 0, 0}, south[3] = {0, 0, 1}, north[3] = {0, 0, -1};
const float up[3] = {0, 1, 0}, Nroof[3] = {0, 0.7f, -0.7f}, Sroof[3] = {0, 0.7f, 0.7f};

struct car_model {
	float width, height, length;
	float zlo[10], ylo[10], xlo[10], zhi[10], yhi[10], xhi[10];
	float s1, s2, t1, t2;
};

// A family of models: size in metres, its profile lines, and the units they are drawn in
// along the length and up the height.
struct car_family {
	float width, height, length;
	const float *zlo, *ylo, *zhi, *yhi, *xside;
	float zunit, yunit;
};

const car_family families[4] = {
    {1.86944f, 1.21158f, 4.56438f, zrat_lo_corv, yrat_lo_corv, zrat_hi_corv, yrat_hi_corv, xrat_corv, 50.4f, 13.5f},
    {2.4f, 2.5f, 11.0f, zrat_lo_fire, yrat_lo_fire, zrat_hi_fire, yrat_hi_fire, xrat_fire, 1.0f, 1.0f},
    {2.4f, 2.5f, 5.0f, zrat_lo_tract, yrat_lo_tract, zrat_hi_tract, yrat_hi_tract, xrat_tract, 1.0f, 1.0f},
    {2.0f, 1.5f, 8.0f, zrat_boat, yrat_lo_boat, zrat_boat, yrat_hi_boat, xrat_boat, 1.0f, 1.0f},
};

void copy10(float* to, const float* from, float scale)
{
	for (int k = 0; k < 10; k++) to[k] = from[k] / scale;
}

// Cars and the police car (0 to 8), the fire engine (9), the tractor (10) and the boat (11).
car_model model_of(int type)
{
	const car_family& f = families[type <= 8 ? 0 : (type >= 11 ? 3 : type - 8)];
	car_model m{};
	m.width = f.width;
	m.height = f.height;
	m.length = f.length;
	copy10(m.zlo, f.zlo, f.zunit);
	copy10(m.ylo, f.ylo, f.yunit);
	copy10(m.zhi, f.zhi, f.zunit);
	copy10(m.yhi, f.yhi, f.yunit);
	copy10(m.xlo, f.xside, 1.0f);
	copy10(m.xhi, f.xside, 1.0f);
	m.s1 = 0.0f;
	m.s2 = 1.0f;
	if (type == 11) {
		m.t1 = 0.0f;
		m.t2 = 1.0f;
	} else {
		int c = type >= 4 ? type - 4 : type;
		m.t1 = 34.0f * c / 256.0f;
		m.t2 = (34.0f * c + 33.0f) / 256.0f;
	}
	return m;
}

struct car_point {
	float xyz[3], st[2];
};

void build_points(const car_model& m, car_point p[40])
{
	for (int k = 0; k < 20; k++) {
		int st = k < 10 ? k : 19 - k;
		float side = k < 10 ? 0.5f : -0.5f;
		for (int hi = 0; hi < 2; hi++) {
			car_point& q = p[k + 20 * hi];
			q.xyz[0] = m.width * (hi ? m.xhi[st] : m.xlo[st]) * side;
			q.xyz[1] = m.height * (hi ? m.yhi[st] : m.ylo[st]);
			q.xyz[2] = ((hi ? m.zhi[st] : m.zlo[st]) - 0.5f) * m.length;
			q.st[0] = m.s1 + (m.s2 - m.s1) * (q.xyz[2] + m.length * 0.5f) / m.length;
			q.st[1] = m.t1 + (m.t2 - m.t1) * q.xyz[1] / m.height;
		}
	}
}

void emit(const car_point& q)
{
	GLR_TexCoord2fv(q.st);
	GLR_Vertex3fv(q.xyz);
}

// ---------------------------------------------------------------- lights

int flash0 = 0, flash1 = 0, flash2 = 1, flash3 = 0, blinkon = 0;

void advance_timers()
{
	if (mnw.puff5) flash0 = !flash0;
	if (mnw.puff20) {
		flash1 = !flash1;
		flash2 = !flash2;
	}
	if (mnw.puff10) flash3 = !flash3;
	if (mnw.puff2) blinkon = !blinkon;
}

struct car_lite {
	float a, up, b, r, g, bl, factor, size;
};

// The lights of vehicle i, in its own axes; returns how many.
int car_lights(const any_car_struct& c, car_lite out[8])
{
	int n = 0;
	float big1 = flash1 ? 3.0f : 1.0f, big2 = flash2 ? 3.0f : 1.0f;
	if (c.type == 9) {
		if (!flash0) out[n++] = {0.8f, 3, -3, 1, 0.2f, 0.2f, 1, big1};
		if (flash0) out[n++] = {-0.8f, 3, -3, 1, 0.2f, 0.2f, 1, big2};
		if (flash0) out[n++] = {0.8f, 3, 4.5f, 1, 0.2f, 0.2f, 1, big1};
		if (!flash0) out[n++] = {-0.8f, 3, 4.5f, 1, 0.2f, 0.2f, 1, big2};
	}
	if (c.type == 8) {
		if (flash0) out[n++] = {-0.8f, 2, 1, 0.5f, 0.5f, 1, 1, big1};
		if (!flash0) out[n++] = {0.8f, 2, 1, 0.5f, 0.5f, 1, 1, big1};
	}
	float lonHL = c.type == 9 ? -6.0f : -3.0f, lonTL = c.type == 9 ? 6.0f : 4.0f;
	float rel = c.xyzpsidissqr[3] - ren.final_psi;
	rel = fltwrap(rel, -180.0f, 180.0f);
	if (fabsf(rel) > 90.0f) {
		if (c.type < 8 || flash3) out[n++] = {0.8f, 1, lonHL, 1, 1, 1, 1, 1};
		if (c.type < 8 || !flash3) out[n++] = {-0.8f, 1, lonHL, 1, 1, 1, 1, 1};
	} else {
		float f = c.brakes ? 1.0f : 0.5f;
		out[n++] = {-0.8f, 1, lonTL, 1, 0, 0, (blinkon && c.blinker == 0) ? 0.0f : f, 1};
		out[n++] = {0.8f, 1, lonTL, 1, 0, 0, (blinkon && c.blinker == 2) ? 0.0f : f, 1};
	}
	return n;
}

void draw_lights()
{
	if (FX_frame_dt(FX_CAR_LITES) > 0.0f) advance_timers();
	util_point_lite_init(0);
	util_point_lite_setref(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
	for (int i = 0; i < ren.car_size && i < (int)vec_any_car.size(); i++) {
		const any_car_struct& c = vec_any_car[(size_t)i];
		if (!c.lites || c.type < 0 || c.type > 11) continue;
		float psi = c.xyzpsidissqr[3] * 0.017453292f, cp = cosf(psi), sp = sinf(psi);
		float steady = flt_seedrand(0.35f, 1.0f, i);
		car_lite l[8];
		int n = car_lights(c, l);
		for (int k = 0; k < n; k++) {
			float x = c.xyzpsidissqr[0] + l[k].a * cp - l[k].b * sp;
			float z = c.xyzpsidissqr[2] + l[k].a * sp + l[k].b * cp;
			util_point_lite_draw(x, c.xyzpsidissqr[1] + l[k].up, z, l[k].r, l[k].g, l[k].bl, l[k].factor * steady,
			                     l[k].size, 0);
		}
	}
	util_point_lite_close();
}

int display_list(int type)
{
	const int lists[12] = {ren.DL_vett0, ren.DL_vett1, ren.DL_vett2, ren.DL_vett3, ren.DL_vett4, ren.DL_vett5,
	                       ren.DL_vett6, ren.DL_vett7, ren.DL_cop,   ren.DL_fire,  ren.DL_tractor, ren.DL_boat};
	return lists[type];
}

}  // namespace

void init_a_car_geo(int car_type)
{
	if (car_type < 0 || car_type > 11) return;
	car_model m = model_of(car_type);
	car_point p[40];
	build_points(m, p);
	// Body: down the +x side from nose to tail, across the tail, up the -x side, across the nose.
	GLR_Begin(GL_QUAD_STRIP);
	for (int k = 0; k < 20; k++) {
		if (k == 0) GLR_Normal3fv(east);
		if (k == 9) GLR_Normal3fv(south);
		if (k == 10) GLR_Normal3fv(west);
		if (k == 18) GLR_Normal3fv(north);
		emit(p[20 + k]);
		emit(p[k]);
	}
	GLR_Normal3fv(east);
	emit(p[20]);
	emit(p[0]);
	GLR_End();
	// Top: across the high line from the -x side to the +x side, nose to tail.
	GLR_Begin(GL_QUAD_STRIP);
	for (int st = 0; st < 10; st++) {
		const float* n = (st >= 3 && st <= 4) ? Nroof : (st >= 6 && st <= 7) ? Sroof : up;
		GLR_Normal3fv(n);
		emit(p[39 - st]);
		emit(p[20 + st]);
	}
	GLR_End();
}

void plot_cars()
{
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(194, 0);
	for (int i = 0; i < ren.car_size && i < (int)vec_any_car.size(); i++) {
		const any_car_struct& c = vec_any_car[(size_t)i];
		if (c.type < 0 || c.type > 11 || !(c.xyzpsidissqr[4] < NM_SQR)) continue;
		GLR_PushMatrix();
		GLR_Translatef(c.xyzpsidissqr[0], c.xyzpsidissqr[1], c.xyzpsidissqr[2]);
		GLR_Rotatef(c.xyzpsidissqr[3], 0.0f, -1.0f, 0.0f);
		GLR_Mark(c.type, 0.0f, 0.0f, 0.0f);
		glCallList((GLuint)display_list(c.type));
		GLR_PopMatrix();
	}
	if (ren.lite_rat_on > 0.3f) draw_lights();
}
