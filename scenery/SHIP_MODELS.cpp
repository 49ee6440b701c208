// The carrier and frigate models: hulls, decks and superstructures compiled once into display
// lists, and each frame their deck lights and the carrier's optical landing aid.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_LITES.h"
#include "platform/sys_gl.h"
#include "scenery/SHIP.h"
#include "scenery/SHIP_MODELS.h"

// Records the carrier and the frigate as display lists from tables of points, then replays them
// with lamps added. Each build fills its tables before issuing drawing calls, because the quads
// address their corners by point number. The carrier's lamp table is filled by that same build, so
// its draw relies on it having run, while the frigate's lamps are computed on the spot. With
// lite_rat_on at zero or below the frigate's draw stops after the hull, but the carrier's still
// shows its landing aid.
float carr_pxyz[52][2][3];
float carr_lxyz[70][3];
float frig_pxyz[41][2][3];

namespace {

const float vasi_x = -35.0f, vasi_y = 23.0f, vasi_z = 76.0f;

void set_pt(float (*t)[2][3], int p, float x0, float y0, float z0, float x1, float y1, float z1)
{
	t[p][0][0] = x0, t[p][0][1] = y0, t[p][0][2] = z0;
	t[p][1][0] = x1, t[p][1][1] = y1, t[p][1][2] = z1;
}

void fill_carr()
{
	static const float P[24][6] = {
	    {-8, -10, 140, -15, 10, 155},   {-16, -10, 100, -18, 10, 140}, {-16, -10, 0, -18, 10, -60},
	    {0, -10, -140, 0, 10, -145},    {16, -10, 0, 18, 10, -60},     {16, -10, 100, 18, 10, 140},
	    {8, -10, 140, 15, 10, 155},     {-18, 10, 140, -18, 18, 140},  {-18, 10, -60, -18, 18, -75},
	    {0, 10, -145, 0, 18, -152},     {18, 10, -60, 18, 18, -75},    {18, 10, 140, 18, 18, 140},
	    {-19, 18, 160, -19, 21, 160},   {-19, 18, -56, -19, 21, -56},  {-15, 18, -154, -15, 21, -154},
	    {15, 18, -154, 15, 21, -154},   {20, 18, -62, 20, 21, -62},    {20, 18, 154, 20, 21, 154},
	    {-19, 18, 112, -19, 21, 112},   {-35, 18, 80, -35, 21, 80},    {-35, 18, -51, -35, 21, -51},
	    {19, 18, 98, 19, 21, 98},       {36, 18, -39, 36, 21, -39},    {36, 18, 98, 36, 21, 98},
	};
	for (int p = 0; p < 24; p++) set_pt(carr_pxyz, p, P[p][0], P[p][1], P[p][2], P[p][3], P[p][4], P[p][5]);
	static const float ring[7][3] = {{0, 6, 10}, {3.51f, 6, 10}, {5.97f, 8, 12}, {13.71f, 8, 12},
	                                 {15, 6, 10}, {15, 0.4f, 0.4f}, {30, 0.4f, 0.4f}};
	// The island is a stack of rings centred on x 28, z 11, each row giving height above the deck
	// at 21 and two half-widths. Ring k takes points 24 + 4k onwards and uses only level 0; level
	// 1 stays zero and must not be drawn.
	for (int k = 0; k < 7; k++) {
		int r = 24 + 4 * k;
		float h = 21 + ring[k][0], a = ring[k][1], b = ring[k][2];
		set_pt(carr_pxyz, r, 28 - a, h, 11 + b, 0, 0, 0);
		set_pt(carr_pxyz, r + 1, 28 - a, h, 11 - b, 0, 0, 0);
		set_pt(carr_pxyz, r + 2, 28 + a, h, 11 - b, 0, 0, 0);
		set_pt(carr_pxyz, r + 3, 28 + a, h, 11 + b, 0, 0, 0);
	}
	for (int i = 0; i < 20; i++) {
		// Dividing by 19 puts the first of these 20 lamps on one end of the line and the last
		// exactly on the other, at x -35, z -46.
		carr_lxyz[i][0] = -10.5f + (-35.0f + 10.5f) * i / 19.0f;
		carr_lxyz[i][1] = 21;
		carr_lxyz[i][2] = 158.73f + (-46.0f - 158.73f) * i / 19.0f;
	}
	for (int i = 20; i <= 40; i++) {
		carr_lxyz[i][0] = 1.25f + (-26.695f - 1.25f) * (i - 20) / 21.0f;
		carr_lxyz[i][1] = 21;
		carr_lxyz[i][2] = 156.835f + (-58.5f - 156.835f) * (i - 20) / 21.0f;
	}
	for (int i = 41; i <= 62; i++) {
		carr_lxyz[i][0] = 13.0f + (-18.39f - 13.0f) * (i - 41) / 21.0f;
		carr_lxyz[i][1] = 21;
		carr_lxyz[i][2] = 154.94f + (-71.0f - 154.94f) * (i - 41) / 21.0f;
	}
	for (int i = 63; i < 70; i++) {
		// Seven lamps 1.5 apart, centred on index 66, so they span x -39.5 to -30.5. The draw
		// treats 66 as the moving ball.
		carr_lxyz[i][0] = vasi_x + 1.5f * (i - 66);
		carr_lxyz[i][1] = vasi_y;
		carr_lxyz[i][2] = vasi_z;
	}
}

void fill_frig()
{
	// Points 0 to 12 go round the hull; from 13 on, every four points are one box. Some hull
	// points share a plan position but differ in height, such as 1 and 2 with tops at 6 and 7,
	// because the deck steps there.
	static const float P[41][6] = {
	    {-12, -6, 82, -12, 6, 84},       {-15, -6, 70, -15, 6, 70},     {-15, -7, 70, -15, 7, 70},
	    {-15, -7, 40, -15, 7, 40},       {-15, -8, 40, -15, 8, 40},     {-15, -8, -50, -15, 8, -60},
	    {0, -10, -90, 0, 10, -100},      {15, -8, -50, 15, 8, -60},     {15, -8, 40, 15, 8, 40},
	    {15, -7, 40, 15, 7, 40},         {15, -7, 70, 15, 7, 70},       {15, -6, 70, 15, 6, 70},
	    {12, -6, 82, 12, 6, 84},         {-11, 8, 35, -10, 15, 30},     {-11, 8, 5, -10, 15, 5},
	    {11, 8, 5, 10, 15, 5},           {11, 8, 35, 10, 15, 30},       {-7, 15, 25, -6, 21, 23},
	    {-7, 15, 10, -6, 21, 10},        {7, 15, 10, 6, 21, 10},        {7, 15, 25, 6, 21, 23},
	    {-11, 8, -5, -10, 15, -5},       {-11, 8, -45, -10, 15, -40},   {11, 8, -45, 10, 15, -40},
	    {11, 8, -5, 10, 15, -5},         {-7, 15, -20, -6, 24, -20},    {-7, 15, -35, -6, 24, -33},
	    {7, 15, -35, 6, 24, -33},        {7, 15, -20, 6, 24, -20},      {-1, 24, -25, -0.5f, 50, -19.5f},
	    {-1, 24, -27, -0.5f, 50, -20.5f}, {1, 24, -27, 0.5f, 50, -20.5f}, {1, 24, -25, 0.5f, 50, -19.5f},
	    {-4, 21, 20, -3, 28, 20},        {-4, 21, 12.3f, -3, 28, 15},   {4, 21, 12.3f, 3, 28, 15},
	    {4, 21, 20, 3, 28, 20},          {-5, 15, -8, -3, 28, -8},      {-5, 15, -18, -3, 28, -13},
	    {5, 15, -18, 3, 28, -13},        {5, 15, -8, 3, 28, -8},
	};
	for (int p = 0; p < 41; p++) set_pt(frig_pxyz, p, P[p][0], P[p][1], P[p][2], P[p][3], P[p][4], P[p][5]);
}

#define C(p, l) carr_pxyz[p][l]
#define F(p, l) frig_pxyz[p][l]

// Side quads joining level 1 and level 0 around a ring of points.
void carr_ring(const int* pts, int n, float s1, float t1, float s2, float t2)
{
	// The last point joins back to the first, so pts has to list the outline in walking order, not
	// in numeric order.
	for (int k = 0; k < n; k++) {
		int a = pts[k], b = pts[(k + 1) % n];
		OGL_3dquad_st(C(a, 1), C(a, 0), C(b, 0), C(b, 1), s1, t1, s2, t2);
	}
}

void light(const float* p, float dy, float r, float g, float b, float a, float size, int kind)
{
	util_point_lite_draw(p[0], p[1] + dy, p[2], r, g, b, a, size, kind);
}

}  // namespace

void SHIP_landing_aid(const float dxyz[3], float* offset, int* red)
{
	float d = sqrtf(dxyz[0] * dxyz[0] + dxyz[2] * dxyz[2]);
	// Elevation in degrees of the offset above the horizontal. An offset 100 away and 5 up gives
	// about 2.86.
	float a = atan2f(dxyz[1], d) / 0.017453292f;
	// Four degrees puts the ball level with the row, and each degree moves it by 2 until it stops
	// at 4 either way, so 6 degrees and above look alike. The 2.86 degree case gives about -2.28,
	// which is red.
	float o = fltlim(2.0f * (a - 4.0f), -4.0f, 4.0f);
	// A NaN offset would pass into the lamp's position, so the ball is centred instead, which also
	// leaves it not red.
	if (!std::isfinite(a)) o = 0.0f;
	*offset = o;
	*red = o < -2.0f;
}

void build_a_carr()
{
	fill_carr();
	OGL_setstate(0, 1, 2, 4, 8, 10);
	glBindTexture(GL_TEXTURE_2D, (GLuint)193);
	glBegin(GL_QUADS);
	const int lower[7] = {0, 1, 2, 3, 4, 5, 6};
	carr_ring(lower, 7, 0.5f, 1.0f, 0.75f, 0.5f);
	const int upper[5] = {7, 8, 9, 10, 11};
	carr_ring(upper, 5, 0, 0.5f, 0.25f, 1);
	// The deck edge mixes the straight hull points with the overhangs: after 12 it goes out
	// through 18, 19 and 20 and returns at 13, and on the other side 16 leads out to 22 and 23 and
	// back at 21.
	const int edge[12] = {12, 18, 19, 20, 13, 14, 15, 16, 22, 23, 21, 17};
	carr_ring(edge, 12, 0, 0.5f, 0.25f, 1);
	// The lower hull reaches z 155 but the upper one starts at 140, so this quad covers the ledge
	// between them at height 10.
	OGL_3dquad_st(C(6, 1), C(0, 1), C(1, 1), C(5, 1), 0.25f, 0.5f, 0.5f, 1);
	OGL_3dquad_st(C(43, 0), C(40, 0), C(41, 0), C(42, 0), 0.25f, 0.5f, 0.5f, 1);
	// Joins the last two rings, both 0.4 in half-width, into a thin square mast from height 36 to
	// 51.
	for (int k = 0; k < 4; k++) {
		int a = 44 + k, b = 44 + (k + 1) % 4;
		OGL_3dquad_st(C(a, 0), C(b, 0), C(b + 4, 0), C(a + 4, 0), 0, 0.5f, 0.25f, 1);
	}
	// Ring heights as fractions of the island's 15 units, for example 3.51 / 15 = 0.234, so the
	// texture is not stretched differently from tier to tier. Changing a height in fill_carr means
	// changing its fraction here.
	const float tier[5] = {0, 0.234f, 0.398f, 0.914f, 1};
	for (int q = 0; q < 4; q++) {
		int r = 24 + 4 * q;
		float tl = 0.5f + 0.5f * tier[q], th = 0.5f + 0.5f * tier[q + 1];
		for (int k = 0; k < 4; k++) {
			int a = r + (k + 1) % 4, b = r + k;
			OGL_3dquad_st(C(a, 0), C(a + 4, 0), C(b + 4, 0), C(b, 0), 0.75f, tl, 1.0f, th);
		}
	}
	glEnd();
	glBindTexture(GL_TEXTURE_2D, (GLuint)192);
	glBegin(GL_QUADS);
	const int deck[4][4] = {{12, 13, 16, 17}, {13, 14, 15, 16}, {19, 20, 13, 18}, {21, 16, 22, 23}};
	for (auto& q : deck)
		OGL_3dquad_range(C(q[0], 1), C(q[1], 1), C(q[2], 1), C(q[3], 1), -35, 160, 71, -314, 0, 0, 1, 1);
	glEnd();
	// The masthead's yards and stays: grey lines over the island.
	OGL_setstate(0, 0, 2, 4, 8, 10);
	OGL_setcolorINDEX(8, 1.0f);
	GLR_Normal3f(0, 1, 0);
	GLR_Begin(GL_LINES);
	static const float mast[11][6] = {
	    {28, 51, 11, 28, 60, 11}, {25, 55, 11, 31, 55, 11}, {28, 55, 8, 28, 55, 14},
	    {18, 51, 11, 38, 51, 11}, {20, 50, 11, 36, 50, 11}, {28, 46, 11, 24, 50, 11},
	    {28, 46, 11, 32, 50, 11}, {28, 45, 1, 28, 45, 21}, {28, 44, 3, 28, 44, 19},
	    {28, 40, 11, 28, 44, 7},  {28, 40, 11, 28, 44, 15},
	};
	for (auto& m : mast) {
		GLR_Vertex3f(m[0], m[1], m[2]);
		GLR_Vertex3f(m[3], m[4], m[5]);
	}
	GLR_End();
}

void build_a_frig()
{
	fill_frig();
	OGL_setstate(0, 1, 2, 4, 8, 10);
	glBindTexture(GL_TEXTURE_2D, (GLuint)193);
	glBegin(GL_QUADS);
	// The first entry repeats point 5 to make a triangle at the pointed end. The third and fourth
	// are upright faces closing the deck's steps from 7 to 8 and from 6 to 7.
	const int deck[5][4] = {{5, 5, 6, 7}, {8, 4, 5, 7}, {9, 3, 4, 8}, {11, 1, 2, 10}, {12, 0, 1, 11}};
	for (auto& q : deck) OGL_3dquad_st(F(q[0], 1), F(q[1], 1), F(q[2], 1), F(q[3], 1), 0, 0.5f, 0.25f, 1);
	// Each box gets four sides and a roof but no floor. The boxes starting at 33 and 37 take a
	// different strip of the texture.
	for (int r = 13; r <= 37; r += 4) {
		float s1 = r >= 33 ? 0.25f : 0.0f, s2 = r >= 33 ? 0.5f : 0.25f;
		for (int k = 0; k < 4; k++) {
			int a = r + k, b = r + (k + 1) % 4;
			OGL_3dquad_st(F(a, 1), F(a, 0), F(b, 0), F(b, 1), s1, 0.5f, s2, 1);
		}
		OGL_3dquad_st(F(r + 3, 1), F(r, 1), F(r + 1, 1), F(r + 2, 1), s1, 0.5f, s2, 1);
	}
	// The pairs 1-2, 3-4, 8-9 and 10-11 are left out because their points coincide in plan and
	// would give walls of no width.
	const int sides[9][2] = {{0, 1}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {11, 12}, {12, 0}};
	for (auto& s : sides)
		OGL_3dquad_st(F(s[0], 1), F(s[0], 0), F(s[1], 0), F(s[1], 1), 0.5f, 1.0f, 0.75f, 0.5f);
	glEnd();
	glBindTexture(GL_TEXTURE_2D, (GLuint)168);
	glBegin(GL_QUADS);
	// The deck stretch from z 40 to 70 was left out of the table above so that it can carry its
	// own texture here.
	OGL_3dquad(F(9, 1), F(10, 1), F(2, 1), F(3, 1));
	glEnd();
	OGL_setstate(0, 0, 2, 4, 8, 10);
	OGL_setcolorINDEX(8, 1.0f);
	glNormal3f(0, 1, 0);
	glBegin(GL_LINES);
	static const float mast[10][6] = {
	    {0, 50, -20, 0, 60, -17.7f},  {-6, 50, -20, 6, 50, -20},    {0, 46, -21, -4, 50, -20},
	    {0, 46, -21, 4, 50, -20},     {0, 44, -21, 0, 44, -28},     {0, 40, -22.4f, 0, 44, -26.4f},
	    {-8, 38, -23, 8, 38, -23},    {-10, 37, -23, 10, 37, -23},  {0, 33, -24, -4, 37, -23},
	    {0, 33, -24, 4, 37, -23},
	};
	for (auto& m : mast) OGL_3dline(m[0], m[1], m[2], m[3], m[4], m[5]);
	glEnd();
}

void draw_a_carr(float, float)
{
	OGL_setstate(0, 1, 2, 4, 8, 10);
	if (ren.DL_carr) glCallList((GLuint)ren.DL_carr);
	float o;
	int red;
	SHIP_landing_aid(atc.carr_dxyz, &o, &red);
	util_point_lite_init(0);
	util_point_lite_setref(env.boat_x[0], env.boat_y[0], env.boat_z[0], env.boat_the[0], env.boat_psi[0],
	                       env.boat_phi[0]);
	// Only the 63 deck lamps depend on lite_rat_on; the landing aid below is drawn regardless.
	if (ren.lite_rat_on > 0.0f && flt_seedrand(0, 1, 0) <= ren.lite_rat_on)
		for (int i = 0; i < 63; i++) light(carr_lxyz[i], 1.0f, 1, 1, 1, flt_seedrand(0.35f, 1, i), 1, 0);
	// The ball is the middle lamp shifted by the offset, and it is read against the six fixed
	// lamps beside it. Dropping green turns yellow into red.
	light(carr_lxyz[66], o, 1, red ? 0.0f : 1.0f, 0, flt_seedrand(0.35f, 1, 63), 3, 0);
	for (int j = 63; j < 70; j++)
		if (j != 66) light(carr_lxyz[j], 0.0f, 0.5f, 1, 0.5f, flt_seedrand(0.35f, 1, j), 2, 0);
	util_point_lite_close();
}

void draw_a_frig(float, float)
{
	OGL_setstate(0, 1, 2, 4, 8, 10);
	if (ren.DL_frig) glCallList((GLuint)ren.DL_frig);
	if (ren.lite_rat_on <= 0.0f) return;
	util_point_lite_init(0);
	util_point_lite_setref(env.boat_x[1], env.boat_y[1], env.boat_z[1], env.boat_the[1], env.boat_psi[1],
	                       env.boat_phi[1]);
	if (flt_seedrand(0, 1, 0) <= ren.lite_rat_on) {
		// The ring is centred on z 55, the middle of the separately textured deck, and sits one
		// unit above its height of 7.
		for (int t = 0; t < 360; t += 10)
			util_point_lite_draw(14 * lookup_sin[t], 8, 55 + 14 * lookup_cos[t], 1, 1, 0.5f,
			                     flt_seedrand(0.35f, 1, t), 1, 109);
		for (int t = 45; t < 360; t += 90)
			util_point_lite_draw(16 * lookup_sin[t], 8, 55 + 16 * lookup_cos[t], 1, 1, 1,
			                     flt_seedrand(0.35f, 1, t), 2, 109);
	}
	util_point_lite_close();
}
