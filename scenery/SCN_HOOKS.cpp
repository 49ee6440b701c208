// The world-drawing hooks of what flies and of the user's aircraft in its own viewport, and the
// small things they draw themselves (approach beams and marker gates, wind streamers, tow and
// sling lines, the slung load, the refuelling boom).
#include "scenery/hl_scenery_hooks.h"

#include <cmath>
#include <cstdlib>

#include "flight/FLTUTIL.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_hud.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_cus_spec.h"
#include "render/hl_path3d.h"
#include "aircraft/ACF_geo.h"
#include "render/plane_draw.h"
#include "scenery/APT_DRAW.h"
#include "scenery/APT_RWY.h"
#include "scenery/CARS.h"
#include "scenery/SCN_VECTORS.h"
#include "scenery/SHIP.h"
#include "scenery/WASH.h"
#include "scenery/WPN.h"

namespace {

// Each of these stays 0 until first needed, and the 0 tells approach_beams (first two) or
// refuelling (the last) to compute it once.
float loc_rat = 0.0f, gls_rat = 0.0f, fuel_rate = 0.0f;

// A point in the axes of aircraft p carried into the world.
void acf_to_world(int p, const float in[3], float out[3])
{
	// Undoes roll, then pitch, then heading, then adds the aircraft's position; the order matters.
	// In aircraft axes x is right, y up and z aft. Level on heading 90, a point 10 ahead, (0, 0,
	// -10), comes out 10 to the +x side of the aircraft.
	const flt_struct& f = flt[p];
	float x1 = in[0] * f.cos_phi + in[1] * f.sin_phi, y1 = in[1] * f.cos_phi - in[0] * f.sin_phi;
	float y2 = y1 * f.cos_the - in[2] * f.sin_the, z1 = y1 * f.sin_the + in[2] * f.cos_the;
	out[0] = x1 * f.cos_psi - z1 * f.sin_psi + (float)f.dob_x;
	out[1] = y2 + (float)f.dob_y;
	out[2] = x1 * f.sin_psi + z1 * f.cos_psi + (float)f.dob_z;
}

void line_strip(const float (*v)[3], int n)
{
	glBegin(GL_LINE_STRIP);
	for (int i = 0; i < n; i++) glVertex3fv(v[i]);
	glEnd();
}

// Draws the beam as upright rectangles standing across the approach course, growing with distance,
// then a crossed gate at each marker found for the same station.
void approach_beams()
{
	OGL_setstate(0, 0, 3, 5, 8, 10);
	OGL_setcolorINDEX(43, 0.5f);
	int w = -1;
	if (nav.nav_type[0] == 4) w = 0;
	// When both radios hold type 4 the second one wins.
	if (nav.nav_type[1] == 4) w = 1;
	if (w < 0 || nav.slope[w] <= 1.0f) return;
	if (loc_rat == 0.0f) {
		loc_rat = std::tan(3.0f * con.degtorad);
		gls_rat = std::tan(0.7f * con.degtorad);
	}
	float dx = nav.X_nav[w] - nav.X_gls[w], dy = nav.Y_nav[w] - nav.Y_gls[w], dz = nav.Z_nav[w] - nav.Z_gls[w];
	float dis = std::sqrt(dx * dx + dy * dy + dz * dz);
	float sp = std::sin(nav.course_true[w] * con.degtorad), cp = std::cos(nav.course_true[w] * con.degtorad);
	float tan_the = std::tan(nav.slope[w] * con.degtorad);
	// The beam starts at the nav point carried back against the course by its distance to the gls
	// point, but keeps the nav point's height.
	float xi = nav.X_nav[w] - dis * sp, yi = nav.Y_nav[w], zi = nav.Z_nav[w] + dis * cp;
	// 31 rectangles, from 500 to 15500 out. On a 3 degree slope the first is centred 26.2 up,
	// reaches 26.2 to either side (tan 3 degrees) and 6.1 above and below (tan 0.7 degrees).
	for (float D = 500.0f; D < 16000.0f; D += 500.0f) {
		float c[3] = {xi - D * sp, yi + D * tan_the, zi + D * cp};
		float a = D * loc_rat, h = D * gls_rat;
		float v[5][3] = {{c[0] - a * cp, c[1] - h, c[2] - a * sp},
		                 {c[0] - a * cp, c[1] + h, c[2] - a * sp},
		                 {c[0] + a * cp, c[1] + h, c[2] + a * sp},
		                 {c[0] + a * cp, c[1] - h, c[2] + a * sp},
		                 {c[0] - a * cp, c[1] - h, c[2] - a * sp}};
		line_strip(v, 5);
	}
	int found[3] = {0, 0, 0};
	float mlat[3], mlon[3], mh[3];
	if (stl.nav_name[w].size() > 4) {
		auto range = nav_hash.equal_range(0);
		for (auto it = range.first; it != range.second; ++it) {
			if (it->second < 0 || it->second >= (int)vec_nav.size()) continue;
			const vec_nav_struct& n = vec_nav[it->second];
			if (!n.inreg || n.type < 7 || n.type > 9) continue;
			// At most the first eight characters of each name count. A later match of the same
			// type overwrites an earlier one, so each type gets at most one gate.
			if (n.nav_name.compare(0, 8, stl.nav_name[w], 0, 8) != 0) continue;
			found[n.type - 7] = 1;
			mlat[n.type - 7] = n.lat;
			mlon[n.type - 7] = n.lon;
			mh[n.type - 7] = n.h;
		}
	}
	static const int col[3] = {53, 58, 43};
	for (int m = 0; m < 3; m++) {
		if (!found[m]) continue;
		double X, Y, Z;
		xdob_xyz_with_latlonel(&X, &Y, &Z, mlat[m], mlon[m], mh[m]);
		float x = (float)X, y = (float)Y, z = (float)Z;
		float ex = x - xi, ey = y - yi, ez = z - zi;
		float d = std::sqrt(ex * ex + ey * ey + ez * ez);
		// The gate is as wide as the beam at that distance and rises from the marker to the beam's
		// upper edge, taking the marker to be level with the beam's start. At 1000 on a 3 degree
		// slope it is 52.4 to either side and 64.6 high.
		float a = d * loc_rat, b = d * (gls_rat + tan_the);
		float BL[3] = {x - a * cp, y, z - a * sp}, TL[3] = {BL[0], y + b, BL[2]};
		float TR[3] = {x + a * cp, y + b, z + a * sp}, BR[3] = {x + a * cp, y, z + a * sp};
		// One strip traces the outline and both diagonals; it has to run along the top edge a
		// second time to get from one diagonal to the other.
		const float v[8][3] = {{BL[0], BL[1], BL[2]}, {TL[0], TL[1], TL[2]}, {TR[0], TR[1], TR[2]},
		                       {BR[0], BR[1], BR[2]}, {BL[0], BL[1], BL[2]}, {TR[0], TR[1], TR[2]},
		                       {TL[0], TL[1], TL[2]}, {BR[0], BR[1], BR[2]}};
		OGL_setcolorINDEX(col[m], 0.4f);
		glLineWidth(2.0f);
		line_strip(v, 8);
		glLineWidth(1.0f);
	}
}

// Draws a grid of 11 x 5 x 11 lines round the user's aircraft, each pointing along the local wind
// at its grid point.
void wind_streamers()
{
	float s = veh[0].size_tot;
	float X = (float)flt[0].dob_x, Y = (float)flt[0].dob_y, Z = (float)flt[0].dob_z;
	float sdim = 0.2f * s;
	// With a zero step the loops below would never advance; written this way the test also stops a
	// NaN.
	if (!(sdim > 0.0f)) return;
	OGL_setstate(0, 0, 3, 5, 8, 10);
	glBegin(GL_LINES);
	// The upper limits lie slightly past the last grid point, so rounding in the repeated
	// additions doesn't drop the final row.
	for (float x = X - s; x <= X + 1.01f * s; x += sdim)
		for (float y = Y - 0.4f * s; y <= Y + 0.404f * s; y += sdim)
			for (float z = Z - s; z <= Z + 1.01f * s; z += sdim) {
				float vx, vy, vz;
				ret_wind_spds_wrl(x, y, z, &vx, &vy, &vz, 0);
				vx += atm.wind_X_msc;
				vy += atm.wind_Y_msc;
				vz += atm.wind_Z_msc;
				OGL_setcolorINDEX(44, 1.0f);
				glVertex3f(x, y, z);
				glVertex3f(x + 0.1f * vx, y + 0.1f * vy, z + 0.1f * vz);
			}
	glEnd();
}

void lines_and_load()
{
	int slung = veh[0].jett_is_slung && flt[0].m_jettison > 0.0f;
	OGL_setstate(0, 0, 3, 4, 8, 10);
	OGL_setcolorINDEX(15, 1.0f);
	glBegin(GL_LINES);
	if (stg.tow_waiting || stg.tow_inprog || stg.win_waiting || stg.win_inprog)
		OGL_3dline(env.tow_line[0][0], env.tow_line[0][1], env.tow_line[0][2], env.tow_line[1][0], env.tow_line[1][1],
		           env.tow_line[1][2]);
	if (slung)
		OGL_3dline(env.jet_line[0][0], env.jet_line[0][1], env.jet_line[0][2], env.jet_line[1][0], env.jet_line[1][1],
		           env.jet_line[1][2]);
	glEnd();
	// The rest draws the load itself, a cube of side jett_size centred on the lower-index-1 end of
	// the jettison line.
	if (!slung) return;
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(193, 0);
	glPushMatrix();
	glTranslatef(env.jet_line[1][0], env.jet_line[1][1], env.jet_line[1][2]);
	float h = 0.5f * flt[0].jett_size;
	const float c[8][3] = {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h},
	                       {-h, h, h},  {-h, h, -h},  {h, h, -h},  {h, h, h}};
	// Corners 0 to 3 are the bottom and 4 to 7 those directly above. All six faces run clockwise
	// seen from outside, so keep that order if one is changed.
	static const int f[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 4, 0}, {2, 6, 5, 1}, {3, 7, 6, 2}};
	glBegin(GL_QUADS);
	for (const int* q : f) OGL_3dquad_st(c[q[0]], c[q[1]], c[q[2]], c[q[3]], 0.0f, 0.5f, 0.25f, 1.0f);
	glEnd();
	glPopMatrix();
}

void refuelling()
{
	// Only aircraft 0 and 1 take part: 0 receives, 1 carries the other end of the boom.
	if (!veh[0].has_refuel || !veh[1].has_refuel) return;
	float p0[3], p1[3];
	acf_to_world(0, veh[0].refuel_xyz, p0);
	acf_to_world(1, veh[1].refuel_xyz, p1);
	float dx = p0[0] - p1[0], dy = p0[1] - p1[1], dz = p0[2] - p1[2];
	float len = std::sqrt(dx * dx + dy * dy + dz * dz);
	if (len < 250.0f) {
		OGL_setstate(0, 0, 2, 5, 8, 10);
		OGL_setcolorINDEX(15, 0.25f);
		glBegin(GL_LINES);
		OGL_3dline(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2]);
		glEnd();
	}
	if (len < 5.0f) {
		// 7370 pounds a minute turned into kilograms a second, about 55.7.
		if (fuel_rate == 0.0f) fuel_rate = con.lbstokgs * 7370.0f / 60.0f;
		// The flow is split evenly over at most three tanks, and each is held at its own capacity,
		// so a full tank's share isn't passed to the others. With no tanks the loop doesn't run
		// and nothing is divided by zero.
		int n = intlim(veh[0].num_tanks, 0, 3);
		for (int i = 0; i < n; i++)
			flt[0].m_fuel[i] = fltlim(flt[0].m_fuel[i] + fuel_rate / (float)n * mnw.prd_FM, 0.0f,
			                          veh[0].m_fuel_tot * veh[0].tank_rat[i]);
	}
}

int weapon_drawn(int p, int w)
{
	// A slot of type 0 is empty; a free flyer is drawn here only in action modes 0 and 1.
	const auto& wp = veh[p].wpn[w];
	return wp.type != 0 && (wp.free_flyer == 0 || wp.action_mode == 0 || wp.action_mode == 1);
}

}  // namespace

void plot_planes_ext()
{
	if (VLPDoDrawingHook(10)) {
		// The user's own aircraft and its weapons are left out in inside views;
		// APPLICATION_fill_screen can draw them there.
		int first = ren.view_is_external ? 0 : 1;
		int last = intlim(VLPGetNumberPlanesToHandle(stg.numacf, 0), 0, ACF_MAX) - 1;
		for (int p = first; p <= last; p++)
			for (int w = 0; w < 24; w++)
				if (weapon_drawn(p, w)) {
					OGL_setstate(0, 1, 2, 5, 8, 10);
					plot_weapon(p, w);
				}
		for (int p = first; p <= last; p++) {
			float x = (float)flt[p].dob_x, y = (float)flt[p].dob_y, z = (float)flt[p].dob_z;
			// Skips aircraft more than 100 outside the box round the visible sky on any axis. The
			// weapons above aren't tested this way.
			if (x + 100 < ren.xyz_lo_cone_sky[0] || x - 100 > ren.xyz_hi_cone_sky[0]) continue;
			if (y + 100 < ren.xyz_lo_cone_sky[1] || y - 100 > ren.xyz_hi_cone_sky[1]) continue;
			if (z + 100 < ren.xyz_lo_cone_sky[2] || z - 100 > ren.xyz_hi_cone_sky[2]) continue;
			float dx = x - ren.view_xyz[0], dy = y - ren.view_xyz[1], dz = z - ren.view_xyz[2];
			float dis = std::sqrt(dx * dx + dy * dy + dz * dz);
			// The switch distance grows with size and zoom: an aircraft of size 20 at zoom 1 gets
			// 1 when nearer than 2000, otherwise 0.
			plot_plane_3D(p, dis * 0.01f < ren.zoom_act * veh[p].size_tot ? 1 : 0);
		}
	}
	// Phase 11 is offered even when a plug-in has taken phase 10.
	VLPDoDrawingHook(11);
}

void APPLICATION_fill_sky()
{
	plot_planes_ext();
	plot_weapons();
	if (ren.ground_is_vis) plot_fence();
	if (scn.vis_math_level == 5) plot_vis_wash();
	if (ren.show_path > 0) plot_flight_path_3d();
	if (ren.show_path > 3) approach_beams();
	if (scn.vis_math_level > 2) wind_streamers();
	lines_and_load();
	if (veh[0].chute_area > 0.0f && stg.chute_on) {
		const float at[3] = {0.0f, veh[0].chute_Y, veh[0].chute_Z};
		float xyz[3];
		acf_to_world(0, at, xyz);
		plot_chute(xyz, stg.chute_vector_wrl, veh[0].chute_area, stg.chute_deploy_rat);
	}
	refuelling();
	int v = ren.view_type_act;
	// View 1500 needs avionics, voltage and the HUD switch; view 1524 shows the HUD without them.
	if (veh[0].has_HOOPS_HUD &&
	    ((v == 1500 && stg.avionics && tot_volt_avail() > 0.1f && stg.HUD_on) || v == 1524))
		HUD_HOOPS_plot();
}

void APPLICATION_fill_screen()
{
	int v = ren.view_type_act;
	int draw = (v == 1500 && veh[0].draw_out_geo_frnt_views) ||
	           (v >= 1505 && v <= 1513 && veh[0].draw_out_geo_side_views) ||
	           (!ren.view_is_external && veh[0].draw_out_geo_side_views &&
	            (flt_abs(ren.off_lat_deg) > 0.01f || flt_abs(ren.off_lat_rat) > 0.01f));
	if (!draw) return;
	// glClear obeys the depth mask, so writing must be on or the old depths would stay and the
	// scene could hide the aircraft.
	glDepthMask(GL_TRUE);
	glClear(GL_DEPTH_BUFFER_BIT);
	OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
	             0.1f, 200.0f, ren.zoom_act);
	glRotatef(ren.cock_the, -1, 0, 0);
	glRotatef(ren.cock_psi, 0, 1, 0);
	glTranslatef(-veh[0].pe_xyz[0], -veh[0].pe_xyz[1], -veh[0].pe_xyz[2]);
	plot_plane_3D(0, 2);
	// These turns and the shift are the inverse of acf_to_world. Added after the aircraft is drawn
	// in its own axes, they make the matrix accept world positions for the weapons.
	glRotatef(flt[0].phi, 0, 0, 1);
	glRotatef(flt[0].the, -1, 0, 0);
	glRotatef(flt[0].psi, 0, 1, 0);
	glTranslatef(-(float)flt[0].dob_x, -(float)flt[0].dob_y, -(float)flt[0].dob_z);
	OGL_setstate(0, 1, 2, 5, 8, 10);
	for (int w = 0; w < 24; w++)
		if (weapon_drawn(0, w)) plot_weapon(0, w);
}

