// The camera: which object the view follows, where the eye stands for each view kind, and the
// orientation every later stage of the render reads.
#include "render/camera.h"

#include <cmath>

#include "flight/SNAP.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "plugins/VLPluginGlue.h"
#include "render/pan_zoom.h"
#include "render/scene_vals.h"
#include "shell/hl_shell.h"

// Once a frame WORLD_view_per_frame finds the followed object, carries out the pending menu
// requests, places the eye and its basic attitude, and derives the final angles and frustum ratios
// from them. An outside camera, from the network or a plugin, replaces only the placing of the
// eye; look angles and zoom still run. Results go into ren and mnw, while the eased orbit values
// persist between frames in the statics here. World axes are x east, y up and z south, with
// headings clockwise from -z.
static const float DEG = (float)(M_PI / 180.0);
// Eased copies of ren.circ_dist, circ_psi_rad and circ_the_rad, which outside_views draws towards
// the requested values, so a jump in a request becomes a smooth swing of the eye.
static float circle_dist = 0.0f, freeview_psi_rad = 0.0f, freeview_the_rad = 0.0f;
// The size of the user's aircraft the orbit distance was last held for (0: none yet).
static float orbit_for_size = 0.0f;
// The state saved on entering replay, recalled when action 1534 leaves it.
static snap_struct replay_snap;

void CAM_reset_state() { circle_dist = freeview_psi_rad = freeview_the_rad = orbit_for_size = 0.0f; }

// The orbit distance of the chase and circle views belongs to the aircraft it was set for. When
// the user's aircraft changes, it is scaled by the change of size, so that the new aircraft
// fills the view as the old one did (a trainer after the airliner is not left a speck far
// below); a zoom the user chose is kept in proportion. It never comes so close that the
// aircraft overfills the view: its size (half its span and length together) stays within the
// view's width, so the wing tips and the fin are seen whole.
float CAM_orbit_floor(float size, float fov_deg)
{
	// The comparison also sends a NaN angle to the default. Size 40 at 45 degrees gives max(60,
	// 96.6) = 96.6; at 90 degrees the second term is only 40, so 60 holds.
	float fov = fov_deg >= 1.0f && fov_deg <= 179.0f ? fov_deg : 45.0f;  // unset: the default
	return fltmax2(1.5f * size, size / tanf(fov * 0.5f * DEG));
}

static void orbit_distance_for_aircraft()
{
	// From size 60 at distance 150 to size 10 the distance becomes 25, just above the floor of
	// 24.1 at 45 degrees. A size of 0 is not remembered, so the scaling waits for the next real
	// size.
	float size = veh[0].size_tot;
	if (orbit_for_size > 0.0f && size > 0.0f && size != orbit_for_size)
		ren.circ_dist *= size / orbit_for_size;
	if (size > 0.0f) orbit_for_size = size;
	ren.circ_dist = fltmax2(ren.circ_dist, CAM_orbit_floor(size, ren.FOV));
}

int CAM_is_external(int v)
{
	// Views not listed here, such as 1517 or 1525, ride with the aircraft: the eye sits at pe_xyz
	// and takes its attitude directly, without easing.
	return v == 1515 || v == 1516 || v == 1518 || v == 1519 || v == 1520 || v == 1521 || v == 1522 || v == 1539;
}

int CAM_is_selectable(int v) { return v == 1500 || (v >= 1505 && v <= 1525) || v == 1539; }

float CAM_panel_psi(int v)
{
	// Heading of the look direction relative to the aircraft, added in look_angles. 1512 and 1513
	// share the headings of 1505 and 1506 but look 30 degrees up as well.
	switch (v) {
	case 1505: case 1512: return -45.0f;
	case 1506: case 1513: return 45.0f;
	case 1507: return -90.0f;
	case 1508: return 90.0f;
	case 1509: return -135.0f;
	case 1510: return 135.0f;
	case 1511: return 180.0f;
	default: return 0.0f;
	}
}

float CAM_panel_the(int v) { return (v == 1512 || v == 1513) ? 30.0f : 0.0f; }

int CAM_panel_image(int v)
{
	// Index into the panel images; -1 means the view has none, and frustum_ratios then centres on
	// the window. The lit image 8 stands in for 0 only when it is available.
	switch (v) {
	case 1500: case 1520: return (ren.cockpit_lite_on && ren.view_bmp_avail[8]) ? 8 : 0;
	case 1505: case 1512: return 7;
	case 1506: case 1513: return 1;
	case 1507: return 6;
	case 1508: return 2;
	case 1509: return 5;
	case 1510: return 3;
	case 1511: return 4;
	default: return -1;
	}
}

void CAM_view_action(int code)
{
	int v = ren.view_type_act;
	switch (code) {
	case 1501:
		// Toggles the request between 0 and -10 degrees, with -5 as the dividing line; look_angles
		// eases the actual angle towards it.
		if (v == 1500 || (v >= 1505 && v <= 1511) || v == 1520 || v == 1524 || v == 1525)
			mnw.look_down_deg_req = mnw.look_down_deg_req < -5.0f ? 0.0f : -10.0f;
		break;
	case 1527: handle_pan_zoom(31745); break;
	case 1528: handle_pan_zoom(31746); break;
	case 1530: ren.trans_panel = !ren.trans_panel; break;
	case 1531: flt[0].smoking = !flt[0].smoking; break;
	case 1532: ren.sunglasses_on = !ren.sunglasses_on; break;
	case 1533: ren.night_vision_on = !ren.night_vision_on; break;
	case 1534:
		// Any replay mode other than 0 counts as replay and is left by this action. The state must
		// be saved on entry, since leaving recalls it.
		if (mnw.replay_mode == 0) {
			mnw.replay_mode = 5;
			snap_save(&replay_snap, 0);
		} else {
			mnw.replay_mode = 0;
			snap_recall(replay_snap, replay_snap, 0.5f);
		}
		break;
	case 1535: ren.show_path = intwrap(ren.show_path + 1, 0, 7); break;
	default: break;
	}
}

void CAM_start_replay()
{
	// Unlike action 1534 this does not toggle: a second call saves again over the state kept by
	// the first.
	mnw.replay_mode = 5;
	snap_save(&replay_snap, 0);
}

// The object the view follows: the released free-flying weapon of the highest slot in view
// 1539, else the user's aircraft.
struct tracked {
	float x, y, z, vx, vy, vz, the, psi, phi, h_path, v_path, V;
};

static tracked find_tracked()
{
	// Searched afresh each frame, so the view falls back to the aircraft once no weapon qualifies.
	// Slot 0 is valid, hence -1 for none.
	ren.wpn_to_track = -1;
	if (ren.view_type_act == 1539)
		for (int s = 0; s < 24; s++) {
			const wpn_struct& w = veh[0].wpn[s];
			if (w.type != 0 && w.free_flyer != 0 && w.action_mode == 1) ren.wpn_to_track = s;
		}
	tracked t;
	if (ren.wpn_to_track >= 0) {
		const wpn_struct& w = veh[0].wpn[ren.wpn_to_track];
		t = {w.x, w.y, w.z, w.vx, w.vy, w.vz, w.the_wrl, w.psi_wrl, w.phi_wrl, 0, 0, 0};
		// The path angles and speed are worked out from the velocity: vx 100 with vz 0 is a
		// heading of 90, and vz -100 with vx 0 is 0.
		t.h_path = atan2f(w.vx, -w.vz) / DEG;
		t.v_path = atan2f(w.vy, hypotf(w.vx, w.vz)) / DEG;
		t.V = sqrtf(w.vx * w.vx + w.vy * w.vy + w.vz * w.vz);
	} else {
		const flt_struct& f = flt[0];
		t = {(float)f.dob_x, (float)f.dob_y, (float)f.dob_z, f.vx, f.vy, f.vz, f.the, f.psi, f.phi,
		     f.h_path, f.v_path, f.V_msc};
	}
	return t;
}

// The nearest runway end of the current airport; the spot stays where it is without one.
static void nearest_runway_end()
{
	int a = msc.loc_apt_wrl;
	if (a < 0 || a >= (int)vec_apt.size()) return;
	const vec_apt_struct& apt = vec_apt[a];
	float best = 9.9e9f;
	for (const vec_rwy_struct& r : apt.rwy) {
		if (r.num_str[0] == 'x') continue;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, apt.h);
		// Each pass takes the end behind the centre for one landing direction, 5 in from the tip:
		// with length 3000 and heading 0 the point lies 1495 south of the centre.
		for (int e = 0; e < 2; e++) {
			float h = (r.psi_true + 180.0f * (float)e) * DEG;
			float ex = (float)x - sinf(h) * (r.len - 10.0f) * 0.5f;
			float ez = (float)z + cosf(h) * (r.len - 10.0f) * 0.5f;
			float dist = hypotf(ex - (float)flt[0].dob_x, ez - (float)flt[0].dob_z);
			if (dist < best) {
				best = dist;
				ren.spot_x = ex, ren.spot_y = (float)y, ren.spot_z = ez;
			}
		}
	}
}

static void apply_selection(int code, const tracked& T)
{
	ren.zoom_act = ren.zoom_req = 1.0f;
	ren.view_is_external = CAM_is_external(code);
	// Clearance that keeps the eye off the object even at rest: 1.5 times size_x, or 5 % of the
	// speed if that is more.
	float o = fltmax2(1.5f * veh[0].size_x, 0.05f * flt[0].V_msc);
	if (code == 1516) nearest_runway_end();
	if (code == 1518) ren.circ_the_rad = ren.circ_psi_rad = 0.0f;
	// The eye waits 4 seconds ahead of the object, which then flies past. Setting the spot to the
	// same point keeps the per-frame easing from pulling the eye away.
	if (code == 1521) {
		ren.view_xyz[0] = T.x + 4.0f * T.vx + o;
		ren.view_xyz[1] = T.y + 4.0f * T.vy + o;
		ren.view_xyz[2] = T.z + 4.0f * T.vz + o;
		ren.spot_x = ren.view_xyz[0], ren.spot_y = ren.view_xyz[1], ren.spot_z = ren.view_xyz[2];
	}
	// The eye starts half a second ahead and then drifts with the velocity held at this moment,
	// whatever the object does later.
	if (code == 1522) {
		ren.view_xyz[0] = T.x + 0.5f * T.vx + o;
		ren.view_xyz[1] = T.y + 0.5f * T.vy + o;
		ren.view_xyz[2] = T.z + 0.5f * T.vz + o;
		ren.spot_vx = T.vx, ren.spot_vy = T.vy, ren.spot_vz = T.vz;
	}
	// The rest of the frame runs with the new view, but T was found under the old one, so a weapon
	// chosen through 1539 is followed from the next frame.
	ren.view_type_act = code;
	MACIBM_update_back_texes();
}

// Body-to-world turn of a vector by an attitude in degrees.
static void turn(float x, float y, float z, float the, float psi, float phi, float* o)
{
	any_to_wrl(x, y, z, &o[0], &o[1], &o[2], sinf(psi * DEG), cosf(psi * DEG), sinf(the * DEG),
	           cosf(the * DEG), sinf(phi * DEG), cosf(phi * DEG));
}

static void tower_view(const tracked& T, float dt)
{
	int a = msc.loc_apt_wrl;
	if (a < 0 || a >= (int)vec_apt.size()) return;  // no current airport: the eye stays
	const vec_apt_struct& apt = vec_apt[a];
	double P[3];
	// A position of nearly 0, 0 counts as unset. The tower comes first, then the beacon at 20
	// above the field, then the first sta entry at 1.8.
	if (fabsf(apt.twr_lat) > 0.01f || fabsf(apt.twr_lon) > 0.01f)
		xdob_xyz_with_latlonel(&P[0], &P[1], &P[2], apt.twr_lat, apt.twr_lon, apt.h + apt.twr_hgt);
	else if (fabsf(apt.bcn_lat) > 0.01f || fabsf(apt.bcn_lon) > 0.01f)
		xdob_xyz_with_latlonel(&P[0], &P[1], &P[2], apt.bcn_lat, apt.bcn_lon, apt.h + 20.0f);
	else if (!apt.sta.empty())
		xdob_xyz_with_latlonel(&P[0], &P[1], &P[2], apt.sta[0].lat, apt.sta[0].lon, apt.h + 1.8f);
	else
		return;  // nowhere to stand: the eye stays
	float d_twr = hypotf(T.x - (float)P[0], T.z - (float)P[2]);
	float d_car = hypotf(T.x - env.boat_x[0], T.z - env.boat_z[0]);
	// The nearer of the tower and boat 0 wins. The tower is approached by a share dt of the gap, 2
	// % at 0.02 s, whereas the boat moves, so the eye is set rigidly on it, turned with its pitch
	// and roll.
	if (d_twr < d_car) {
		for (int k = 0; k < 3; k++) ren.view_xyz[k] = (1.0f - dt) * ren.view_xyz[k] + dt * (float)P[k];
	} else {
		float o[3];
		turn(28.0f, 35.0f, 11.0f, env.boat_the[0], env.boat_psi[0], env.boat_phi[0], o);
		ren.view_xyz[0] = env.boat_x[0] + o[0];
		ren.view_xyz[1] = env.boat_y[0] + o[1];
		ren.view_xyz[2] = env.boat_z[0] + o[2];
	}
}

static float wrap_pi(float a) { return fltwrap(a, -(float)M_PI, (float)M_PI); }

float CAM_chase_blend(float a, float b, float V)
{
	// Up to V 10 the result is a, from 20 on it is b: with a 10, b 30 and V 15 it is 20. The
	// attitude serves at low speed because the path's direction is ill-defined when the velocity
	// is near zero.
	float v = a + (V - 10.0f) * (b - a) / 10.0f;
	float lo = fltmin2(a, b), hi = fltmax2(a, b);
	return fltlim(v, lo, hi);
}

static void outside_views(const tracked& T, float dt)
{
	circle_dist += (ren.circ_dist - circle_dist) * dt;
	// The inner and outer wraps pick the short way round: from 3.1 to -3.1 the eye swings 0.08
	// radians, not 6.2.
	float dp = wrap_pi(wrap_pi(ren.circ_psi_rad) - freeview_psi_rad);
	freeview_psi_rad = wrap_pi(freeview_psi_rad + dp * dt * 4.0f);
	float dtt = wrap_pi(wrap_pi(ren.circ_the_rad) - freeview_the_rad);
	freeview_the_rad = wrap_pi(freeview_the_rad + dtt * dt * 4.0f);
	int v = ren.view_type_act;
	if (v == 1518) {
		float hb = CAM_chase_blend(wrap180(T.psi), wrap180(T.h_path), T.V);
		float pb = CAM_chase_blend(wrap180(T.the), wrap180(T.v_path), T.V);
		float A = hb * DEG + freeview_psi_rad, B = pb * DEG - freeview_the_rad;
		// Behind the object: with heading 0 and level pitch the eye stands circle_dist to the
		// south. A climb lowers the eye, and a positive free-view pitch raises it.
		ren.view_xyz[0] = T.x + circle_dist * (-sinf(A) * cosf(B));
		ren.view_xyz[1] = T.y + circle_dist * (-sinf(B));
		ren.view_xyz[2] = T.z + circle_dist * (cosf(A) * cosf(B));
	}
	// These views orbit in world axes, so the object turns beneath the eye instead of taking the
	// eye along.
	if (v == 1519 || v == 1520 || v == 1539) {
		float P = freeview_psi_rad, Q = freeview_the_rad;
		ren.view_xyz[0] = T.x + circle_dist * (-sinf(P) * cosf(Q));
		ren.view_xyz[1] = T.y + circle_dist * sinf(Q);
		ren.view_xyz[2] = T.z + circle_dist * (cosf(P) * cosf(Q));
	}
	// The eye is lifted to 1.7 above local_y_vp before the aim is worked out, so that the view
	// still points at the object.
	ren.view_xyz[1] = fltmax2(ren.view_xyz[1], ren.local_y_vp + 1.7f);
	float dx = ren.view_xyz[0] - T.x, dy = ren.view_xyz[1] - T.y, dz = ren.view_xyz[2] - T.z;
	float t_the = -atan2f(dy, hypotf(dx, dz)) / DEG;
	float t_psi = -atan2f(dx, dz) / DEG;
	float t_phi = ren.view_ele > 50000.0f ? -(float)flt[0].dob_lat : 0.0f;
	// Each angle closes 6 dt of its gap, 12 % at 0.02 s, by the short way, so the view trails a
	// fast object slightly.
	ren.basic_the = wrap180(ren.basic_the + wrap180(t_the - ren.basic_the) * 6.0f * dt);
	ren.basic_psi = wrap360(ren.basic_psi + wrap180(t_psi - ren.basic_psi) * 6.0f * dt);
	ren.basic_phi = wrap180(ren.basic_phi + wrap180(t_phi - ren.basic_phi) * 6.0f * dt);
}

void CAM_normalise()
{
	ren.basic_the = wrap180(ren.basic_the);
	ren.basic_phi = wrap180(ren.basic_phi);
	ren.basic_psi = wrap360(ren.basic_psi);
	// A pitch past the vertical is rewritten as the same attitude within 90 degrees: pitch 100,
	// heading 20, roll 0 becomes 80, 200, 180.
	if (ren.basic_the > 90.0f) {
		ren.basic_the = 180.0f - ren.basic_the;
		ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
		ren.basic_phi = wrap360(180.0f - ren.basic_phi);
	}
	if (ren.basic_the < -90.0f) {
		ren.basic_the = -180.0f - ren.basic_the;
		ren.basic_psi = wrap360(ren.basic_psi + 180.0f);
		ren.basic_phi = wrap360(180.0f - ren.basic_phi);
	}
}

static void look_angles(float dt)
{
	// Closes a share 5 dt of the gap each frame, so at 0.02 s a tenth of what remains.
	mnw.look_down_deg_act = (1.0f - 5.0f * dt) * mnw.look_down_deg_act + 5.0f * dt * mnw.look_down_deg_req;
	ren.cock_psi = ren.off_lat_deg + CAM_panel_psi(ren.view_type_act);
	ren.cock_the = ren.off_vrt_deg + mnw.look_down_deg_act + CAM_panel_the(ren.view_type_act);
	ren.cock_phi = ren.off_phi_deg;
	if (ren.mouse_look) {
		ren.cock_psi += ren.mouse_look_os_psi;
		ren.cock_the += ren.mouse_look_os_the;
	}
}

void CAM_zoom_step(float dt)
{
	ren.zoom_req = fltlim(ren.zoom_req, 1.0f, 5000.0f);
	ren.zoom_act = fltlim(ren.zoom_act, 1.0f, 5000.0f);
	// Only a NaN differs from itself. It is replaced by 1 here because the sum below would
	// otherwise carry it into every later frame.
	if (ren.zoom_req != ren.zoom_req) ren.zoom_req = 1.0f;
	if (ren.zoom_act != ren.zoom_act) ren.zoom_act = 1.0f;
	// The step grows with the zoom, so the rate is even in proportion: at 0.02 s it is at most 12
	// %, 0.24 at zoom 2. The limit on both sides lets it land exactly on the request.
	float step = 6.0f * ren.zoom_act * dt;
	ren.zoom_act += fltlim(ren.zoom_req - ren.zoom_act, -step, step);
}

static void sky_box()
{
	float V = atm.vis_sky;
	float w = sinf(ren.FOV * 0.5f * DEG) * V;
	// Without a window width the pyramid is taken as square, which avoids a division by zero.
	float h = mnw.x_res_now > 0 ? w * (float)mnw.y_res_now / (float)mnw.x_res_now : w;
	float pts[5][3] = {{0, 0, -1}, {-w, -h, -V}, {-w, h, -V}, {w, h, -V}, {w, -h, -V}};
	// The bounds start inverted so that the first point sets both. They end as the axis-aligned
	// box around the view pyramid out to vis_sky.
	for (int k = 0; k < 3; k++) ren.xyz_lo_cone_sky[k] = 9.9e9f, ren.xyz_hi_cone_sky[k] = -9.9e9f;
	for (auto& p : pts) {
		float o[3];
		any_to_wrl(p[0], p[1], p[2], &o[0], &o[1], &o[2], ren.sin_final_psi, ren.cos_final_psi,
		           ren.sin_final_the, ren.cos_final_the, ren.sin_final_phi, ren.cos_final_phi);
		for (int k = 0; k < 3; k++) {
			ren.xyz_lo_cone_sky[k] = fltmin2(ren.xyz_lo_cone_sky[k], ren.view_xyz[k] + o[k]);
			ren.xyz_hi_cone_sky[k] = fltmax2(ren.xyz_hi_cone_sky[k], ren.view_xyz[k] + o[k]);
		}
	}
}

static void final_orientation()
{
	// An offset ratio of 1 is half a window: at a field of 90 degrees it turns the centre by
	// atan(1) = 45 degrees.
	float t = tanf(ren.FOV * 0.5f * DEG);
	float the_c = ren.cock_the + atanf(t * ren.off_vrt_rat) / DEG;
	float psi_c = ren.cock_psi + atanf(t * ren.off_lat_rat) / DEG;
	float phi_c = ren.cock_phi;
	// Angles of successive turns cannot simply be added, so a forward and an up vector go through
	// them in order, look direction first, and the final angles are read back from the result.
	float f[3] = {0, 0, -1}, u[3] = {0, 1, 0};
	const float turns[3][3] = {{the_c, psi_c, phi_c},
	                           {ren.basic_the, ren.basic_psi, ren.basic_phi},
	                           {ren.elum_ref_the, ren.elum_ref_psi, ren.elum_ref_phi}};
	for (auto& r : turns) {
		float a[3], b[3];
		turn(f[0], f[1], f[2], r[0], r[1], r[2], a);
		turn(u[0], u[1], u[2], r[0], r[1], r[2], b);
		for (int k = 0; k < 3; k++) f[k] = a[k], u[k] = b[k];
	}
	ren.final_psi = fltwrap(atan2f(f[0], -f[2]) / DEG, 0.0f, 360.0f);
	ren.final_the = atan2f(f[1], pythag(f[0], f[2])) / DEG;
	// Undoes the final heading and pitch on the up vector; the tilt that is left is the roll.
	float cp = cosf(ren.final_psi * DEG), sp = sinf(ren.final_psi * DEG);
	float a = cp * u[0] + sp * u[2];
	float b = cp * u[2] - sp * u[0];
	float c = cosf(ren.final_the * DEG) * u[1] + sinf(ren.final_the * DEG) * b;
	ren.final_phi = atan2f(a, c) / DEG;
	ren.sin_final_the = sinf(ren.final_the * DEG), ren.cos_final_the = cosf(ren.final_the * DEG);
	ren.sin_final_psi = sinf(ren.final_psi * DEG), ren.cos_final_psi = cosf(ren.final_psi * DEG);
	ren.sin_final_phi = sinf(ren.final_phi * DEG), ren.cos_final_phi = cosf(ren.final_phi * DEG);
}

static void frustum_ratios()
{
	float k = ren.FOV / 90.0f;
	mnw.x1_rat = (ren.off_lat_rat - 1.0f) * k;
	mnw.x2_rat = (ren.off_lat_rat + 1.0f) * k;
	int v = ren.view_type_act;
	float yc;
	int img = CAM_panel_image(v);
	if (img >= 0) yc = veh[0].HUD_ctr_y[img] - mnw.look_up;
	else yc = mnw.xy_scale > 0.0f ? ((float)mnw.y_res_now * 0.5f) / mnw.xy_scale : 0.0f;
	float span = mnw.y2_pix - mnw.y1_pix;
	if (span == 0.0f) span = 1.0f;
	// With pixels 0 to 768, a centre at 384 and a field of 90 the ratios are -1 and 1; a centre at
	// 500 gives -1.30 and 0.70. The span of 1 set above avoids a division by zero.
	mnw.y1_rat = (2.0f * (mnw.y1_pix - yc) / span + ren.off_vrt_rat) * k;
	mnw.y2_rat = (2.0f * (mnw.y2_pix - yc) / span + ren.off_vrt_rat) * k;
	if (ren.elum_renders > 0 && mnw.x_res_now > 0) {
		// Shifts by half the part of the width that exceeds the height: 1024 by 768 gives 0.125.
		float add = 0.5f * (float)(mnw.x_res_now - mnw.y_res_now) / (float)mnw.x_res_now;
		mnw.x1_rat += add;
		mnw.x2_rat += add;
	}
}

void WORLD_view_per_frame()
{
	float dt = mnw.prd_FM;
	// A NaN field of view becomes 45, and the limits keep the tangent of its half finite and above
	// zero.
	ren.FOV = fltlim(ren.FOV == ren.FOV ? ren.FOV : 45.0f, 1.0f, 179.0f);
	tracked T = find_tracked();
	if (net.use_ip[14] && ren.view_type_act != 1525) APPLICATION_handlemenu(1525);
	if (net.use_ip[15] && ren.view_type_act != 1500) APPLICATION_handlemenu(1500);
	if (ren.view_menu_ACTION > 0) CAM_view_action(ren.view_menu_ACTION);
	if (ren.view_menu_TYPE > 0 && CAM_is_selectable(ren.view_menu_TYPE)) apply_selection(ren.view_menu_TYPE, T);
	// Cleared even when the code was not selectable, so each request is acted on once at most.
	ren.view_menu_ACTION = ren.view_menu_TYPE = -1;
	if (mnw.first_miss_cycle) ren.zoom_act = ren.zoom_req = 1.0f;

	int outside_camera = net.getting_camera != 0;
	// The plugin hook is asked only when the network supplies no camera; a return of 0 means that
	// it has filled in the eye, attitude and zoom.
	if (!outside_camera)
		outside_camera = VLPCameraHook(&ren.view_xyz[0], &ren.view_xyz[1], &ren.view_xyz[2], &ren.basic_the,
		                               &ren.basic_psi, &ren.basic_phi, &ren.zoom_act) == 0;
	if (!outside_camera) {
		int v = ren.view_type_act;
		if (v == 1515) tower_view(T, dt);
		if (v == 1522 && !mnw.paused)
			ren.view_xyz[0] += ren.spot_vx * dt, ren.view_xyz[1] += ren.spot_vy * dt, ren.view_xyz[2] += ren.spot_vz * dt;
		if (v == 1521 || v == 1516) {
			// A higher zoom speeds the approach, and the cap of 1 - dt keeps the blend from
			// overshooting: at 0.02 s zoom 1 gives 0.08, while zoom 50 would give 4 and is held at
			// 0.98.
			float k = fltmax2(fltmin2(dt * 4.0f * ren.zoom_act, 1.0f - dt), 0.0f);
			ren.view_xyz[0] = (1.0f - k) * ren.view_xyz[0] + k * ren.spot_x;
			ren.view_xyz[1] = (1.0f - k) * ren.view_xyz[1] + k * ren.spot_y;
			ren.view_xyz[2] = (1.0f - k) * ren.view_xyz[2] + k * ren.spot_z;
		}
		if (!ren.view_is_external) {
			float o[3];
			turn(veh[0].pe_xyz[0], veh[0].pe_xyz[1], veh[0].pe_xyz[2], flt[0].the, flt[0].psi, flt[0].phi, o);
			ren.view_xyz[0] = T.x + o[0], ren.view_xyz[1] = T.y + o[1], ren.view_xyz[2] = T.z + o[2];
			ren.basic_the = T.the, ren.basic_psi = T.psi, ren.basic_phi = T.phi;
		} else {
			outside_views(T, dt);
		}
		CAM_normalise();
	}
	look_angles(dt);
	CAM_zoom_step(dt);
	// Runs after the eye is placed, so a changed distance is eased in from the next frame on.
	orbit_distance_for_aircraft();
	sky_box();
	// Needs the cock_ angles from look_angles and the basic angles settled above.
	final_orientation();
	frustum_ratios();
}
