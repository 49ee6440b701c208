// The world map: a globe turned towards the pan keys' angles, every airport a dot, the path
// and the aircraft on it. The point under the mouse is a flat mapping of the map area, not a
// pick on the sphere.
#include "windows/WIN_WRL.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"

// The globe has radius 1 and its centre lies 10 away. Its nearest point is therefore at 9, where
// the fog starts, and its limb near 10, where the fog is full and the far plane cuts off the back
// half.
#define NEAR_DIM 1.0f   // the globe's near and far distance
#define CLIP_DIM 10.0f
#define FOG1_DIM 9.0f   // fog start and end
#define FOG2_DIM 10.0f
#define ACF_TOP_TEX 180  // the user aircraft's top-view texture


// The globe's current turn and tilt, drawn at random the first time.
static float lon_angle, lat_angle;
static int angles_set = 0;

// From 170 towards -170 the difference of -340 wraps to 20, so the turn goes on through 180; a
// frame of 0.025 s covers a quarter of it and ends at 175.
void WRL_follow(float target_lon, float target_lat, float dt, float* lon_a, float* lat_a)
{
	float d_lon = fltwrap(target_lon - *lon_a, -180.0f, 180.0f);
	float d_lat = fltlim(target_lat - *lat_a, -90.0f, 90.0f);
	// A tenth of a second's time constant; a slow frame reaches the target and never overshoots it.
	float k = fltlim(dt * 10.0f, 0.0f, 1.0f);
	*lon_a = fltwrap(*lon_a + d_lon * k, -180.0f, 180.0f);
	*lat_a = fltlim(*lat_a + d_lat * k, -90.0f, 90.0f);
}

// The map area spans 180 degrees each way and its middle adds nothing. sphere_point puts longitude
// -90 towards the viewer, hence the 90 taken off: with a turn of 30 the middle reads longitude
// -120. An area of no width or height counts as its middle.
void WRL_mouse_point(float mx, float my, float x1, float y1, float x2, float y2, float lon_a,
                     float lat_a, float* lat, float* lon)
{
	float u = x2 != x1 ? fltlim((mx - x1) * 180.0f / (x2 - x1) - 90.0f, -90.0f, 90.0f) : 0.0f;
	float w = y2 != y1 ? fltlim((my - y1) * 180.0f / (y2 - y1) - 90.0f, -90.0f, 90.0f) : 0.0f;
	*lon = fltwrap(u - lon_a - 90.0f, -180.0f, 180.0f);
	*lat = fltlim(lat_a + w, -90.0f, 90.0f);
}

// Of airports equally near, the first in the list wins. The distance is 0 when none is found, so
// callers must check the index before using it.
int WRL_nearest_airport(float lat, float lon, float* dist)
{
	int best = -1;
	float d_best = 0.0f;
	for (int a = 0; a < (int)vec_apt.size(); a++) {
		if (vec_apt[(size_t)a].rwy.empty()) continue;  // nowhere to start
		const vec_rwy_struct& r = vec_apt[(size_t)a].rwy[0];
		float d = sqrtf(sqr(r.lon - lon) + sqr(r.lat - lat));
		if (best < 0 || d < d_best) best = a, d_best = d;
	}
	*dist = d_best;
	return best;
}

float WRL_airport_radius(int planet)
{
	// Half the diagonal of the planet's cell size: sizes of 3 and 4 would give 2.5.
	planet = intlim(planet, 0, 1);
	return 0.5f * sqrtf(sqr((float)lon_secs[planet]) + sqr((float)lat_secs[planet]));
}

int WRL_path_length()
{
	int n = 0;
	while (n < PATH_SNAPS && pat.snap[n].chr_dat[0] != 0) n++;
	return n;
}

void WRL_click(float lat, float lon)
{
	float d;
	int a = WRL_nearest_airport(lat, lon, &d);
	if (a >= 0) {
		// The nearest airport is stored even when the click is too far from it and the flight
		// starts in the air.
		msc.loc_apt_wrl = a;
		if (d < WRL_airport_radius(env.planet)) {
			MACIBM_startwind(0, "select airport");
			return;
		}
	}
	stg.cus_lat = lat, stg.cus_lon = lon;
	stg.cus_alt = 30000.0f * con.fttomtrs;
	stg.cus_psi = 0.0f;
	// Twice the reference speed, raised where the sea-level air is thinner than 1.225: a quarter
	// of that density doubles the factor to 4. A density of 0 or less falls back to 1.225, which
	// avoids dividing by zero.
	stg.cus_v = 2.0f * veh[0].V_ref_ms * sqrtf(1.225f / (con.sl_r_met > 0.0f ? con.sl_r_met : 1.225f));
	MACIBM_startwind(0, "planet region");
}

// Latitude rises along +y and longitude 0 lies on +x. The radius is in globe radii, so 1 is the
// surface.
static void sphere_point(double lat, double lon, double r, float p[3])
{
	double a = lat * con.degtorad, b = lon * con.degtorad;
	p[0] = (float)(r * cos(a) * cos(b));
	p[1] = (float)(r * sin(a));
	p[2] = (float)(-r * cos(a) * sin(b));
}

static void globe_view(float x1, float y1, float x2, float y2)
{
	OGL_scissors(x1, y1, x2 - x1, y2 - y1);
	OGL_viewport(3, -1, -1, 1, 1, x1 + mnw.win_x, y1 + mnw.win_y, x2 + mnw.win_x, y2 + mnw.win_y,
	             NEAR_DIM, CLIP_DIM, ren.plan_zoom);
	const unsigned char* s = ren.raw_sky_256[0][8][32][8];
	const float fog[4] = {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1.0f};
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glFogfv(GL_FOG_COLOR, fog);
	glFogf(GL_FOG_START, FOG1_DIM);
	glFogf(GL_FOG_END, FOG2_DIM);
	const float amb[4] = {0.25f, 0.25f, 0.25f, 1}, dif[4] = {0.75f, 0.75f, 0.75f, 1};
	// Set before the rotations below, so the light stays fixed to the viewer while the globe turns
	// under it.
	const float pos[4] = {0.707f, 0.0f, 0.707f, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
	glTranslatef(0, 0, -10);
	// OpenGL applies the last rotation to the points first: the globe turns about its own axis,
	// then tilts towards the viewer.
	glRotatef(lat_angle, 1, 0, 0);
	glRotatef(lon_angle, 0, 1, 0);
}

static void globe_points()
{
	OGL_setstate(0, 1, 2, 4, 9, 11);  // fogged towards the limb
	OGL_setcolorINDEX(43, 1.0f);
	if (ren.DL_planet_map) glCallList((unsigned)ren.DL_planet_map);
	OGL_setstate(0, 0, 3, 5, 9, 11);
	glBegin(GL_POINTS);
	OGL_setcolorINDEX(43, 0.25f);
	float p[3];
	for (const vec_apt_struct& a : vec_apt) {
		if (a.rwy.empty()) continue;
		sphere_point(a.rwy[0].lat, a.rwy[0].lon, 1.0, p);
		glVertex3fv(p);
	}
	int n = WRL_path_length();
	for (int i = 0; i < n; i++) {
		const double* q = pat.snap[i].lat_lon_ele;
		OGL_setcolorINDEX(i % 2 ? 73 : 74, 0.5f);
		// Height becomes a share of the planet's radius: 12000 above a radius of 6000000 gives
		// 1.002, just off the surface.
		sphere_point(q[0], q[1], (con.planet_rad + q[2]) / con.planet_rad, p);
		glVertex3fv(p);
	}
	glEnd();
}

// Moves to the point on the sphere, facing the viewer.
static void facing_at(double lat, double lon, double r)
{
	// The matrix pushed here stays in force for the caller, which must pop it after drawing.
	// Undoing the globe's two rotations in reverse order leaves the shape flat to the viewer.
	float p[3];
	sphere_point(lat, lon, r, p);
	glPushMatrix();
	glTranslatef(p[0], p[1], p[2]);
	glRotatef(-lon_angle, 0, 1, 0);
	glRotatef(-lat_angle, 1, 0, 0);
}

static void globe_aircraft_and_mouse(float m_lat, float m_lon)
{
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(ACF_TOP_TEX, 0);
	OGL_setcolorINDEX(71, 1.0f);
	facing_at(flt[0].dob_lat, flt[0].dob_lon, (con.planet_rad + flt[0].dob_ele) / con.planet_rad);
	// Positive OpenGL angles turn anticlockwise as the viewer sees it, so the minus turns the
	// picture clockwise as psi grows.
	glRotatef(-flt[0].psi, 0, 0, 1);
	glBegin(GL_QUADS);
	glTexCoord2f(0, 0), glVertex3f(-0.02f, -0.02f, 0);
	glTexCoord2f(0, 1), glVertex3f(-0.02f, 0.02f, 0);
	glTexCoord2f(1, 1), glVertex3f(0.02f, 0.02f, 0);
	glTexCoord2f(1, 0), glVertex3f(0.02f, -0.02f, 0);
	glEnd();
	glPopMatrix();
	OGL_setstate(1, 0, 3, 4, 9, 11);
	OGL_setcolorINDEX(52, 0.25f);
	facing_at(m_lat, m_lon, 1.0);
	glBegin(GL_LINES);
	glVertex3f(-0.02f, 0, 0), glVertex3f(0.02f, 0, 0);
	glVertex3f(0, -0.02f, 0), glVertex3f(0, 0.02f, 0);
	glEnd();
	glPopMatrix();
}

void manage_wrl()
{
	if (!angles_set) {
		lon_angle = flt_rand(-180.0f, 180.0f);
		lat_angle = flt_rand(-90.0f, 90.0f);
		angles_set = 1;
	}
	BTN_fillwin(1, 15);
	float x1 = 10, y1 = 10, x2 = mnw.win_dx - 10, y2 = mnw.win_dy - 30;
	// The angles move before the mouse point is worked out, so the point, the cross and a click
	// all use the globe as drawn in this frame.
	WRL_follow(ren.circ_psi_rad * con.radtodeg, ren.circ_the_rad * con.radtodeg, mnw.prd_UI,
	           &lon_angle, &lat_angle);
	float m_lat, m_lon;
	WRL_mouse_point(mnw.mx, mnw.my, x1, y1, x2, y2, lon_angle, lat_angle, &m_lat, &m_lon);
	globe_view(x1, y1, x2, y2);
	globe_points();
	globe_aircraft_and_mouse(m_lat, m_lon);
	OGL_scissors_end();
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
	for (int k = 0; k < 5; k++) OGL_string(40, 20, 60.0f - 10.0f * k, stl.text[250 + k], 9999, 100);
	OGL_number(40, 200, 30, m_lat, 2, 0, 101);
	OGL_number(40, 200, 20, m_lon, 3, 0, 101);
	if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x1, y1, x2, y2)) WRL_click(m_lat, m_lon);
}
