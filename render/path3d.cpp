// The recorded flight path in the 3-D world (line, drop lines, wall and event tubes) and the
// small person figure of the balloon baskets and airport edges.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/fx_draw.h"
#include "render/hl_path3d.h"

// Draws the flight path from the ring of snapshots in pat and, independently of it, a person built
// of boxes. plot_flight_path_3d first has path_points convert latitude, longitude and elevation
// into pat.xyz; segment_angles derives heading and pitch from those points, so it must come
// second, and the wall and tubes read both. Slots not in use split the path into separate strips.
// The line is drawn in each mode that draws at all, with the extras added after it.
static const float DEG = (float)(M_PI / 180.0);

static int in_use(int i) { return pat.snap[i].chr_dat[0] != 0; }
static int next_slot(int i) { return (i + 1) % PATH_SNAPS; }
static float snap_time(int i) { return pat.snap[i].lcl_tot_time[1]; }

static void path_points(int with_floor)
{
	for (int i = 0; i < PATH_SNAPS; i++) {
		if (!in_use(i)) continue;
		const double* lle = pat.snap[i].lat_lon_ele;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], lle[2]);
		pat.xyz[i][0][0] = (float)x, pat.xyz[i][0][1] = (float)y, pat.xyz[i][0][2] = (float)z;
		if (!with_floor) continue;
		xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], 0.0);
		pat.xyz[i][1][0] = (float)x, pat.xyz[i][1][1] = (float)y, pat.xyz[i][1][2] = (float)z;
	}
}

static void segment_angles()
{
	for (int i = 0; i < PATH_SNAPS; i++) {
		int j = next_slot(i);
		// A slot without a successor keeps its old angles, so readers must check both ends.
		// Heading runs from -z towards +x: dx 1, dz 0 gives 90 degrees.
		if (!in_use(i) || !in_use(j)) continue;
		float dx = pat.xyz[j][0][0] - pat.xyz[i][0][0], dy = pat.xyz[j][0][1] - pat.xyz[i][0][1];
		float dz = pat.xyz[j][0][2] - pat.xyz[i][0][2];
		pat.psi[i] = atan2f(dx, -dz) / DEG;
		pat.the[i] = atan2f(dy, sqrtf(dx * dx + dz * dz)) / DEG;
	}
}

static void path_line()
{
	int open = 0;
	for (int i = 0; i < PATH_SNAPS; i++) {
		if (!in_use(i)) continue;
		if (!open) GLR_Begin(GL_LINE_STRIP), open = 1;
		FX_color_index(i % 3 == 0 ? 74 : 73, 0.5f);
		GLR_Vertex3fv(pat.xyz[i][0]);
		if (!in_use(next_slot(i))) GLR_End(), open = 0;
	}
	// The strip is still open here when both the last slot and slot 0 are in use.
	if (open) GLR_End();
}

static void drop_lines()
{
	FX_color_index(73, 0.5f);
	GLR_Begin(GL_LINES);
	float t = 0.0f;
	for (int i = 0; i < PATH_SNAPS; i++) {
		// Thins the lines out by time: snapshots at 0.5, 1.0 and 1.6 give lines at 0.5 and 1.6.
		if (!in_use(i) || !(snap_time(i) > t)) continue;
		GLR_Vertex3fv(pat.xyz[i][0]);
		GLR_Vertex3fv(pat.xyz[i][1]);
		t = snap_time(i) + 1.0f;
	}
	GLR_End();
}

float PATH_wall_alpha(float view_psi, float path_psi)
{
	// Opposite directions count as equal: view 350 and path 200 differ by 150, folded to 30, so k
	// is 0.6 and alpha 0.36. Along the path alpha is 0.64, square to it 0.04.
	float a = std::fabs(fltwrap(view_psi - path_psi, -180.0f, 180.0f));
	if (a > 90.0f) a = 180.0f - a;
	float k = 0.8f - (0.6f / 90.0f) * a;
	return k * k;
}

static void wall()
{
	int open = 0;
	float alpha = 0.0f;
	for (int i = 0; i < PATH_SNAPS; i++) {
		if (!in_use(i)) continue;
		int linked = in_use(next_slot(i));
		// The last point of a run has no segment of its own and keeps the alpha of the one before.
		if (linked) alpha = PATH_wall_alpha(ren.final_psi, pat.psi[i]);
		if (!open) GLR_Begin(GL_QUAD_STRIP), open = 1;
		FX_color_index(15, alpha);
		GLR_Vertex3fv(pat.xyz[i][0]);
		GLR_Vertex3fv(pat.xyz[i][1]);
		if (!linked) GLR_End(), open = 0;
	}
	if (open) GLR_End();
}

static int in_event(int i, const evnt_struct& e)
{
	return in_use(i) && snap_time(i) >= e.time1 && snap_time(i) <= e.time2;
}

static void tube_segment(int i, int j)
{
	// Cross-section of a square tube with side 10; the fifth corner repeats the first to close it.
	// u runs level across the path, v at right angles to both.
	static const float uv[5][2] = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
	GLR_Begin(GL_QUAD_STRIP);
	for (const auto& c : uv)
		for (int n : {i, j}) {
			float sp = sinf(pat.psi[n] * DEG), cp = cosf(pat.psi[n] * DEG);
			float st = sinf(pat.the[n] * DEG), ct = cosf(pat.the[n] * DEG);
			float u = c[0], v = c[1];
			GLR_Vertex3f(pat.xyz[n][0][0] + u * cp - v * st * sp, pat.xyz[n][0][1] + v * ct,
			             pat.xyz[n][0][2] + v * st * cp + u * sp);
		}
	GLR_End();
}

static void event_tubes()
{
	FX_color_index(74, 0.5f);
	for (int i = 0; i < PATH_SNAPS; i++) {
		int j = next_slot(i), k = next_slot(j);
		// tube_segment reads the angles at j, which segment_angles fills only when k is in use
		// too.
		if (!in_use(k)) continue;
		for (const evnt_struct& e : pat.evnt)
			if (in_event(i, e) && in_event(j, e)) {
				tube_segment(i, j);
				// One tube per segment even where events overlap, so its half-transparent faces
				// are not blended twice.
				break;
			}
	}
}

void plot_flight_path_3d()
{
	int mode = ren.show_path;
	int line = mode == 1 || mode == 5, drops = mode == 2 || mode == 6, with_wall = mode == 3 || mode == 7;
	if (!line && !drops && !with_wall) return;
	path_points(drops || with_wall);
	if (with_wall || !pat.evnt.empty()) segment_angles();
	OGL_setstate(0, 0, 3, 5, 8, 11);
	// Flat shading gives each line segment one colour; smooth shading afterwards lets the wall
	// fade from one alpha to the next.
	glShadeModel(GL_FLAT);
	path_line();
	glShadeModel(GL_SMOOTH);
	glLineWidth(1.0f);
	GLR_Cull(0);
	if (drops) drop_lines();
	if (with_wall) wall();
	if (!pat.evnt.empty()) event_tubes();
	GLR_Cull(1);
}

// One box of the figure; its top centre is marked (tag box) for the recording.
static void person_box(int box, float x, float y, float z, float w, float h, float d, float s1, float s2, float t1,
		float t2, float roll)
{
	GLR_PushMatrix();
	GLR_Translatef(x, y, z);
	GLR_Rotatef(-roll, 0, 0, 1);
	GLR_Mark(box, 0.0f, h, 0.0f);
	GLR_PopMatrix();
	OGL_cube(x, y, z, w, h, d, s1, s2, t1, t2, roll);
}

void OGL_person(float x, float y, float z, float heading, float phase)
{
	OGL_bind(195, 0);
	GLR_PushMatrix();
	GLR_Translatef(x, y, z);
	GLR_Rotatef(heading, 0, -1, 0);
	// The raised arm swings between 15 and 75 degrees; different phases keep figures from waving
	// in step.
	float wave = 45.0f + 30.0f * sinf(8.0f * (2.0f * phase + mnw.totl_time));
	person_box(0, 0.0f, 1.7f, -0.05f, 0.2f, 0.2f, 0.25f, 0.0f, 0.75f, 0.8f, 1.0f, 0.0f);
	person_box(1, 0.0f, 1.6f, 0.0f, 0.15f, 0.1f, 0.15f, 0.0f, 0.75f, 0.75f, 0.8f, 0.0f);
	person_box(2, 0.0f, 0.8f, 0.0f, 0.4f, 0.8f, 0.25f, 0.0f, 0.75f, 0.35f, 0.75f, 0.0f);
	// A roll of 190 degrees makes this arm hang down from shoulder height.
	person_box(3, -0.2f, 1.55f, 0.0f, 0.15f, 0.75f, 0.15f, 0.75f, 1.0f, 0.75f, 0.35f, 190.0f);
	person_box(4, 0.2f, 1.55f, 0.0f, 0.15f, 0.75f, 0.15f, 0.75f, 1.0f, 0.75f, 0.35f, wave);
	person_box(5, -0.11f, 0.0f, 0.0f, 0.18f, 0.8f, 0.25f, 0.0f, 0.75f, 0.0f, 0.35f, 0.0f);
	person_box(6, 0.11f, 0.0f, 0.0f, 0.18f, 0.8f, 0.25f, 0.0f, 0.75f, 0.0f, 0.35f, 0.0f);
	GLR_PopMatrix();
}
