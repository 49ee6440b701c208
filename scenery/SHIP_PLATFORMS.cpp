// The three-legged sea platform: deck block, deck house, helideck and derrick compiled once
// into a display list, its lattice legs, and each night frame its helideck and tower lights.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_LITES.h"
#include "platform/sys_gl.h"
#include "scenery/SHIP.h"
#include "scenery/SHIP_MODELS.h"

// Models the platform from a table of four boxes, four corner columns each, plus triangular
// lattice towers. build_a_opla must fill the table before it sends any quads; the towers then
// follow as lines, computed from their centre, segment height and scale. draw_a_opla replays the
// list in ren.DL_opla and, once ren.lite_rat_on is above zero, adds lamps whose coordinates are
// worked out by hand from the same geometry. Moving a deck or tower therefore means moving its
// lamps too.
float opla_pxyz[16][2][3];

namespace {

#define R(r, l) opla_pxyz[r][l]

void fill_opla()
{
	// Each row is one corner column: x, y, z of its foot, then of its head. Rows go round the box,
	// because box_sides joins each row to the next.
	static const float P[16][6] = {
	    {-11, 59, 76, -12, 60, 77},  {-11, 59, 54, -12, 60, 53},   {11, 59, 54, 12, 60, 53},
	    {11, 59, 76, 12, 60, 77},    {-5, 45, 75, -5, 54, 75},     {-40, 45, -40, -40, 54, -40},
	    {40, 45, -40, 40, 54, -40},  {5, 45, 75, 5, 54, 75},       {-19, 54, 19, -19, 61, 19},
	    {-19, 54, -19, -19, 61, -19}, {19, 54, -19, 19, 61, -19},  {19, 54, 19, 19, 61, 19},
	    {-1, 61, 1, -1, 165, 1},     {-1, 61, -1, -1, 165, -1},    {1, 61, -1, 1, 165, -1},
	    {1, 61, 1, 1, 165, 1},
	};
	for (int r = 0; r < 16; r++)
		for (int l = 0; l < 2; l++)
			for (int c = 0; c < 3; c++) opla_pxyz[r][l][c] = P[r][3 * l + c];
}

// The four side walls of box b (rows 4b to 4b + 3).
void box_sides(int b, float s1, float t1, float s2, float t2)
{
	for (int k = 0; k < 4; k++) {
		// The modulo closes the box: for b = 1 and k = 3, row 7 joins back to row 4.
		int r = 4 * b + k, n = 4 * b + (k + 1) % 4;
		OGL_3dquad_st(R(r, 1), R(r, 0), R(n, 0), R(n, 1), s1, t1, s2, t2);
	}
}

// Red and white bands from the tenth segment up, fading to grey at the water.
void leg_band(int i)
{
	// Segment 0 has f = 1 and comes out 0.5 grey; from segment 10 up the limit holds f at 0,
	// giving pure red or white.
	float f = fltlim(1.0f - 0.1f * i, 0.0f, 1.0f);
	if (i % 2 == 0)
		OGL_setcolorRGBA(1 - f / 2, f / 2, f / 2, 1, 0);
	else
		OGL_setcolorRGBA(1 - f / 2, 1 - f / 2, 1 - f / 2, 1, 0);
}

void grey(int) { OGL_setcolorINDEX(4, 1.0f); }

const float leg_base[3][2] = {{0, 40}, {-28, -33}, {28, -33}};

}  // namespace

// The section is a triangle with corners 5 * s from the centre. The loop includes n, so a tower
// has n + 1 segments: n = 20 and h = 5 make it 105 high.
void SHIP_lattice_tower(float x0, float y0, float z0, int n, float h, float s0, float ds,
                        void (*colour)(int i))
{
	GLR_Begin(GL_LINE_STRIP);
	for (int i = 0; i <= n; i++) {
		float s = s0 - ds * i, yb = y0 + i * h, yt = y0 + (i + 1) * h;
		float ax = x0, az = z0 + 5 * s, bx = x0 - 4.33f * s, bz = z0 - 2.5f * s, cx = x0 + 4.33f * s,
		      cz = z0 - 2.5f * s;
		colour(i);
		// One unbroken strip draws three diagonals, three uprights and the top ring, and ends at
		// the corner where it began, so the next segment can carry on from there.
		GLR_Vertex3f(ax, yt, az);
		GLR_Vertex3f(bx, yb, bz);
		GLR_Vertex3f(bx, yt, bz);
		GLR_Vertex3f(cx, yb, cz);
		GLR_Vertex3f(cx, yt, cz);
		GLR_Vertex3f(ax, yb, az);
		GLR_Vertex3f(ax, yt, az);
		GLR_Vertex3f(bx, yt, bz);
		GLR_Vertex3f(cx, yt, cz);
		GLR_Vertex3f(ax, yt, az);
	}
	GLR_End();
}

void build_a_opla()
{
	fill_opla();
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_bind(168, 0);
	glBegin(GL_QUADS);
	OGL_3dquad(R(2, 1), R(3, 1), R(0, 1), R(1, 1));
	glEnd();
	OGL_bind(156, 0);
	glBegin(GL_QUADS);
	OGL_3dquad(R(11, 1), R(8, 1), R(9, 1), R(10, 1));
	OGL_3dquad(R(15, 1), R(12, 1), R(13, 1), R(14, 1));
	glEnd();
	OGL_bind(193, 0);
	glBegin(GL_QUADS);
	OGL_3dquad_st(R(7, 1), R(4, 1), R(5, 1), R(6, 1), 0, 0.5f, 0.25f, 1);
	box_sides(1, 0, 0.5f, 0.25f, 1);
	box_sides(0, 0.25f, 0, 0.5f, 0.5f);
	box_sides(2, 0.25f, 0.5f, 0.5f, 1);
	box_sides(3, 0.25f, 0.5f, 0.5f, 1);
	glEnd();
	OGL_setstate(0, 0, 2, 4, 8, 10);
	glNormal3f(0, 1, 0);
	for (auto& l : leg_base) SHIP_lattice_tower(l[0], 0, l[1], 20, 5, 1, 0, leg_band);
	// The scale shrinks to 3 - 20 * 0.125 = 0.5 at the last segment, whose top is at 61 + 105 =
	// 166.
	SHIP_lattice_tower(0, 61, 0, 20, 5, 3, 0.125f, grey);
	SHIP_lattice_tower(0, 54, 65, 1, 2.5f, 1, 0, grey);
}

void draw_a_opla(float, float, float)
{
	OGL_setstate(0, 1, 2, 4, 8, 10);
	if (ren.DL_opla) glCallList((GLuint)ren.DL_opla);
	if (ren.lite_rat_on <= 0.0f) return;
	// Lamps are given in the platform's own coordinates; boat slot 4 supplies the position and
	// attitude that place them.
	util_point_lite_init(0);
	util_point_lite_setref(env.boat_x[4], env.boat_y[4], env.boat_z[4], env.boat_the[4], env.boat_psi[4],
	                       env.boat_phi[4]);
	if (flt_seedrand(0, 1, 0) <= ren.lite_rat_on) {
		for (int a = 0; a < 360; a += 20)
			util_point_lite_draw(11 * lookup_sin[a], 61, 65 + 11 * lookup_cos[a], 1, 1, 0.5f,
			                     flt_seedrand(0.35f, 1, a), 1, 109);
		for (int a = 45; a < 360; a += 90)
			util_point_lite_draw(13 * lookup_sin[a], 61, 65 + 13 * lookup_cos[a], 1, 1, 1,
			                     flt_seedrand(0.35f, 1, a), 2, 109);
		for (int k = 0; k < 3; k++) {
			float x0 = leg_base[k][0], z0 = leg_base[k][1], al = flt_seedrand(0.35f, 1, k);
			util_point_lite_draw(x0, 105, z0 + 5, 1, 1, 1, al, 1, 0);
			util_point_lite_draw(x0 - 4.33f, 105, z0 - 2.5f, 1, 1, 1, al, 1, 0);
			util_point_lite_draw(x0 + 4.33f, 105, z0 - 2.5f, 1, 1, 1, al, 1, 0);
		}
		// The red tower lamps pulse between 0 and 1, one cycle per 1.57 of totl_time.
		float p = 0.5f + 0.5f * sinf(4.0f * mnw.totl_time), al = flt_seedrand(0.35f, 1, 3);
		util_point_lite_draw(0, 166, 2.5f, p, 0, 0, al, 1, 0);
		util_point_lite_draw(-2.165f, 166, -1.25f, p, 0, 0, al, 1, 0);
		util_point_lite_draw(2.165f, 166, -1.25f, p, 0, 0, al, 1, 0);
	}
	util_point_lite_close();
}
