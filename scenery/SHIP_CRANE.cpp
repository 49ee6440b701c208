// The crane sea platform: three stacked decks on four braced legs, a derrick round a central
// column, a helideck on two girders and three cranes, compiled once into a display list; each
// night frame its helideck ring, light bands, box corners and blinking crane tips.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_LITES.h"
#include "platform/sys_gl.h"
#include "scenery/SHIP.h"
#include "scenery/SHIP_MODELS.h"

// Builds the platform's fixed geometry once, then replays and lights it. The build works out the
// boom tips, expands the box table into corner points, and records textured boxes, round legs,
// trusses and towers. The draw replays that list and hangs lamps on the same corner points and
// boom tips, so the build has to run first: until then both tables hold zeros and those lamps
// would sit at the model's origin. Lamp positions are given in model axes, y up, after the
// reference is set from boat slot 3.
float orig_pxyz[100][2][3];
float crane_tip[3][3];

namespace {

// Centre, half-widths and lower and upper heights. sc0 and sc1 scale the half-widths of the lower
// and upper ring, which makes a taper: half-width 5 with sc1 0.75 is 3.75 at the top.
struct box {
	float cx, cz, hx, hz, y0, y1, sc0, sc1;
	int side;  // 0 A, 1 B, 2 C
	int caps;
};
// The order matters: entry k owns points 4k to 4k + 3, the helideck surface is drawn from entry 5
// as points 20 to 23, and the cap and corner-lamp loops stop at entry 22. Adding or moving an
// entry means changing those numbers and the array sizes too.
const box boxes[25] = {
    {0, 0, 50, 50, 95, 110, 1, 1, 0, 1},       {0, 0, 70, 70, 55, 65, 1, 1, 1, 1},
    {0, 0, 70, 70, 85, 95, 1, 1, 1, 1},        {0, 0, 58, 58, 105, 106, 1, 1, 1, 1},
    {0, 0, 2, 2, 0, 210, 1, 1, 1, 1},          {0, 90, 14, 14, 95, 97, 0.95f, 1, 2, 0},
    {35, 35, 5, 5, 110, 120, 1, 0.75f, 2, 1},  {35, 5, 5, 5, 112, 122, 1, 0.75f, 2, 1},
    {-35, 35, 10, 10, 110, 135, 1, 1, 0, 1},   {35, -5, 12, 30, 110, 112, 1, 1, 1, 1},
    {35, -35, 9, 9, 110, 125, 1, 1, 1, 1},     {-35, -35, 14, 14, 110, 130, 1, 1, 1, 1},
    {-35, 35, 15, 15, 120, 121, 1, 1, 0, 1},   {-35, 35, 15, 15, 130, 131, 1, 1, 0, 1},
    {-10, 76, 1.5f, 28, 90, 96, 1, 1, 0, 1},   {10, 76, 1.5f, 28, 90, 96, 1, 1, 0, 1},
    {0, 0, 58, 58, 100, 101, 1, 1, 0, 1},      {0, 35, 10, 10, 110, 123, 1, 1, 0, 1},
    {0, 35, 12, 12, 115, 116, 1, 1, 0, 1},     {0, 35, 12, 12, 120, 121, 1, 1, 0, 1},
    {0, 0, 65, 65, 70, 71, 1, 1, 0, 1},        {0, 0, 65, 65, 78, 79, 1, 1, 0, 1},
    {-35, 0, 5, 5, 110, 120, 1, 0.75f, 2, 1},  {-30, 0, 20, 60, 65, 85, 1, 1, 0, 0},
    {30, 0, 20, 60, 65, 85, 1, 1, 0, 0},
};
const float rect[3][4] = {{0.25f, 0.5f, 0.5f, 1}, {0, 0.5f, 0.25f, 1}, {0.25f, 0, 0.5f, 0.5f}};

#define O(r, l) orig_pxyz[r][l]

void fill_orig()
{
	// Corners run (-x, +z), (-x, -z), (+x, -z), (+x, +z), so consecutive numbers are neighbours
	// and corner 3 joins back to 0.
	const float sx[4] = {-1, -1, 1, 1}, sz[4] = {1, -1, -1, 1};
	for (int k = 0; k < 25; k++) {
		const box& b = boxes[k];
		for (int c = 0; c < 4; c++) {
			float* p0 = O(4 * k + c, 0);
			float* p1 = O(4 * k + c, 1);
			p0[0] = b.cx + sx[c] * b.hx * b.sc0, p0[1] = b.y0, p0[2] = b.cz + sz[c] * b.hz * b.sc0;
			p1[0] = b.cx + sx[c] * b.hx * b.sc1, p1[1] = b.y1, p1[2] = b.cz + sz[c] * b.hz * b.sc1;
		}
	}
}

void cylinder(float x1, float y1, float z1, float x2, float y2, float z2, float r, int da)
{
	glBegin(GL_QUAD_STRIP);
	// The end angle is included so that the strip closes, which needs da to divide 360 and the
	// tables to reach index 360. Both rims are offset horizontally, so a slanted brace keeps level
	// circular ends.
	for (int a = 0; a <= 360; a += da) {
		float s = lookup_sin[a], c = lookup_cos[a];
		glNormal3f(s, 0, -c);
		glTexCoord2f(a / 1440.0f + 0.25f, 0);
		glVertex3f(x1 + r * s, y1, z1 - r * c);
		glTexCoord2f(a / 1440.0f + 0.25f, 0.5f);
		glVertex3f(x2 + r * s, y2, z2 - r * c);
	}
	glEnd();
}

// Directions of the band walks: 0 z down, 1 x up, 2 z up, 3 x down.
void step(int dir, float d, float* x, float* z)
{
	if (dir == 0) *z -= d;
	if (dir == 1) *x += d;
	if (dir == 2) *z += d;
	if (dir == 3) *x -= d;
}

// Walks n posts of spacing d along each of four sides. The single strip climbs each post and then
// falls to the foot of the next, which draws the diagonals. n times d must equal the side length
// for the corners to meet: 10 steps of 14 cover -70 to 70.
void truss(float x, float z, float lo, float hi, float d, int n, const int dirs[4])
{
	glBegin(GL_LINE_STRIP);
	for (int s = 0; s < 4; s++)
		for (int k = 0; k < n; k++) {
			glVertex3f(x, lo, z);
			glVertex3f(x, hi, z);
			step(dirs[s], d, &x, &z);
		}
	glEnd();
}

void red_grey(int i) { OGL_setcolorINDEX(i % 2 == 0 ? 5 : 8, 1.0f); }

// Swings between 0 and 1, repeating about every 1.57 units of totl_time; p shifts the phase.
float pulse(float p) { return 0.5f + 0.5f * sinf(4.0f * (mnw.totl_time + p)); }

}  // namespace

void SHIP_crane_tips()
{
	const float foot[3][3] = {{35, 117, 5}, {35, 115, 35}, {-35, 115, 0}};
	const int elev[3] = {40, 15, 45};
	const float dir[3] = {1, 1, -1};
	for (int c = 0; c < 3; c++) {
		// A boom is 106 long from its foot, one unit past the tower's 21 segments of 5. The first
		// tip is at x = 35 + 106 cos 40, about 116.2, and y = 117 + 106 sin 40, about 185.1.
		crane_tip[c][0] = foot[c][0] + 106.0f * dir[c] * lookup_cos[elev[c]];
		crane_tip[c][1] = foot[c][1] + 106.0f * lookup_sin[elev[c]];
		crane_tip[c][2] = foot[c][2];
	}
}

void build_a_orig()
{
	SHIP_crane_tips();
	fill_orig();
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_bind(193, 0);
	glBegin(GL_QUADS);
	for (int k = 0; k < 25; k++) {
		const float* t = rect[boxes[k].side];
		for (int c = 0; c < 4; c++) {
			int r = 4 * k + c, n = 4 * k + (c + 1) % 4;
			OGL_3dquad_st(O(r, 1), O(r, 0), O(n, 0), O(n, 1), t[0], t[1], t[2], t[3]);
		}
	}
	for (int k = 0; k <= 22; k++) {
		if (!boxes[k].caps) continue;
		int r = 4 * k;
		OGL_3dquad_st(O(r, 1), O(r + 1, 1), O(r + 2, 1), O(r + 3, 1), 0.25f, 0.5f, 0.5f, 1);
		// The lower cap lists its corners in reverse, so both caps wind the same way when seen
		// from outside.
		OGL_3dquad_st(O(r + 3, 0), O(r + 2, 0), O(r + 1, 0), O(r, 0), 0.25f, 0.5f, 0.5f, 1);
	}
	glEnd();
	const float legs[4][2] = {{-40, -40}, {-40, 40}, {40, -40}, {40, 40}};
	for (auto& l : legs) cylinder(l[0], 55, l[1], l[0], 0, l[1], 13, 30);
	const float braces[8][4] = {{0, 40, -35, 40}, {0, 40, 35, 40},   {40, 0, 40, 35},   {40, 0, 40, -35},
	                            {0, -40, 35, -40}, {0, -40, -35, -40}, {-40, 0, -40, -35}, {-40, 0, -40, 35}};
	for (auto& b : braces) cylinder(b[0], 56, b[1], b[2], 21, b[3], 5, 45);
	OGL_bind(168, 0);
	glBegin(GL_QUADS);
	// Box 5 has no caps of its own, so its top is laid here under a separate texture.
	OGL_3dquad(O(20, 1), O(21, 1), O(22, 1), O(23, 1));
	glEnd();
	OGL_setstate(0, 0, 2, 4, 8, 10);
	OGL_setcolorINDEX(8, 1.0f);
	glNormal3f(0, 1, 0);
	const int walk_a[4] = {0, 1, 2, 3}, walk_b[4] = {1, 0, 3, 2};
	truss(-70, 70, 65, 85, 14, 10, walk_a);
	truss(-65, 65, 65, 79, 13, 10, walk_b);
	truss(-58, 58, 95, 105, 11.6f, 10, walk_a);
	truss(-50, 50, 110, 130, 6, 5, walk_a);
	truss(-12, 47, 110, 120, 4.8f, 5, walk_a);
	const float towers[4][6] = {{0, 110, 0, 0, 4, 0.8f},     {35, 117, 5, -50, 0.8f, 0.2f},
	                            {35, 115, 35, -75, 0.8f, 0.2f}, {-35, 115, 0, 45, 0.8f, 0.2f}};
	for (auto& t : towers) {
		GLR_PushMatrix();
		GLR_Translatef(t[0], t[1], t[2]);
		// The lean is the boom's elevation less 90 degrees, or its opposite for the boom pointing
		// to -x: -50 here matches 40 in SHIP_crane_tips. Change both together or the tip lamps and
		// hoist lines leave the booms.
		if (t[3] != 0.0f) GLR_Rotatef(t[3], 0, 0, 1);
		SHIP_lattice_tower(0, 0, 0, 20, 5, t[4], (t[4] - t[5]) / 20.0f, red_grey);
		GLR_PopMatrix();
	}
	OGL_setcolorINDEX(12, 1.0f);
	glBegin(GL_LINES);
	const float hoist[3] = {100, 45, 105};
	for (int c = 0; c < 3; c++) {
		glVertex3f(crane_tip[c][0] - 1, crane_tip[c][1], crane_tip[c][2]);
		glVertex3f(crane_tip[c][0] - 1, crane_tip[c][1] - hoist[c], crane_tip[c][2]);
	}
	glEnd();
}

void draw_a_orig(float, float, float)
{
	OGL_setstate(0, 1, 2, 4, 8, 10);
	if (ren.DL_orig) glCallList((GLuint)ren.DL_orig);
	if (ren.lite_rat_on <= 0.0f) return;
	util_point_lite_init(0);
	util_point_lite_setref(env.boat_x[3], env.boat_y[3], env.boat_z[3], env.boat_the[3], env.boat_psi[3],
	                       env.boat_phi[3]);
	// One draw decides for the whole platform, so its lamps come on together as lite_rat_on rises.
	if (flt_seedrand(0, 1, 0) <= ren.lite_rat_on) {
		for (int a = 0; a < 360; a += 20)
			util_point_lite_draw(12 * lookup_sin[a], 98, 90 + 12 * lookup_cos[a], 1, 1, 0.5f,
			                     flt_seedrand(0.35f, 1, a), 1, 109);
		const float bands[4][6] = {{-72, 72, 14.4f, 10, 83, 67}, {-60, 60, 12, 10, 103, 97},
		                           {-52, 52, 6.8f, 5, 128, 112}, {-12, 47, 5.6f, 5, 118, 113}};
		for (auto& b : bands) {
			float x = b[0], z = b[1];
			for (int s = 0; s < 4; s++)
				for (int k = 0; k < (int)b[3]; k++) {
					// Seeding by side gives all lamps along one side the same strength.
					float al = flt_seedrand(0.35f, 1, s);
					util_point_lite_draw(x, b[4], z, 1, 1, 1, al, 1, 0);
					util_point_lite_draw(x, b[5], z, 1, 1, 1, al, 1, 0);
					step(s, b[2], &x, &z);
				}
		}
		for (int k = 0; k <= 22; k++) {
			float al = flt_seedrand(0.35f, 1, k);
			for (int c = 0; c < 4; c++) {
				const float* p = O(4 * k + c, 1);
				if (k % 2 == 0)
					util_point_lite_draw(p[0], p[1], p[2], 1, 1, 0.5f, al, 1, 0);
				else
					util_point_lite_draw(p[0], p[1], p[2], pulse(2.0f * k), 0, 0, al, 1, 0);
			}
		}
		for (int c = 0; c < 3; c++)
			util_point_lite_draw(crane_tip[c][0], crane_tip[c][1], crane_tip[c][2], 1, 0, 0,
			                     flt_seedrand(0.35f, 1, 0) * pulse(23), 1, 0);
	}
	util_point_lite_close();
}
