// Vessels at sea: the carrier and the frigate sail, turn away from land and from the region's
// edge, pitch and roll with the waves, leave wakes and publish their landing navaids; their
// decks and the platforms' helidecks carry the user's aircraft, and the carrier's wires and
// catapult catch and launch it.
#include "scenery/SHIP.h"

#include <cmath>
#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "world/GROUND_Y.h"
#include "world/INITNAV_tile.h"

namespace {

const float DEG = 0.017453292f;
const int RING = 30;

const float ship_speed[2] = {15.0f, 10.0f};

// Grid cells found under each vessel last frame: the next frame's steering looks there.
int s_i[6], s_j[6];

// Wake ring state beside the positions kept in scn.cp (which the region shift carries).
struct wake_pt {
	// Sideways drift, added to the stored position on each unpaused frame; zero for the centre
	// point.
	float vx, vz;  // drift of the side points, m/s
	float wz, wx;  // half-width vector
	float age;     // s
};
// Indexed by wake slot, ring entry and track: 0 starts to starboard, 1 on the centreline, 2 to
// port.
wake_pt wk[6][RING][3];
// Non-zero when an entry joins the one laid after it; clearing it leaves a gap in the trail.
int wk_connect[6][RING];
int wk_base[6];

// Metres sailed between ring entries. Slots 0 and 1 are the ships, slot 2 the user's aircraft.
const float wake_len[3] = {75, 50, 4};
const float wake_side[3] = {30, 20, 2};
const float wake_ctr[3] = {40, 25, 3};

int cull_on = 1;

// White fading with age, sent and kept for the recording layer.
void wake_colour(float alpha)
{
	float c[4];
	OGL_index_rgba(0, alpha, c);
	OGL_setcolorINDEX(0, alpha);
	GLR_Color4fv(c);
}
int drawn = 0;

float region_ground(float x, float z, int* i, int* j)
{
	float vx, vy, vz;
	return find_local_y(x, z, &vx, &vy, &vz, i, j, 0);
}
float (*ground_y)(float, float, int*, int*) = region_ground;

// Cells outside the region count as dry, so steering treats the grid's edge like a coast.
int cell_dry(int i, int j)
{
	int pl = env.planet == 1 ? 1 : 0;
	if (i < 0 || j < 0 || i >= regn_imax[pl] || j >= regn_jmax[pl]) return 1;
	return !poly_is_wet(i, j);
}

// The ground view-cone test with the given margin.
int in_view(float x, float z, float margin)
{
	// The margin, squared distance and box are written to the shared ren fields, so each call
	// overwrites what the last one left there.
	ren.cone_buffer_ground = margin;
	ren.cone_dissqr_ground = (atm.vis_ground + margin) * (atm.vis_ground + margin);
	float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
	float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
	float lx = xs[0], hx = xs[0], lz = zs[0], hz = zs[0];
	for (int c = 1; c < 4; c++) {
		lx = fminf(lx, xs[c]), hx = fmaxf(hx, xs[c]);
		lz = fminf(lz, zs[c]), hz = fmaxf(hz, zs[c]);
	}
	ren.xyz_lo_cone_ground[0] = fltlim(lx - margin, env.lo_x, env.hi_x);
	ren.xyz_hi_cone_ground[0] = fltlim(hx + margin, env.lo_x, env.hi_x);
	ren.xyz_lo_cone_ground[2] = fltlim(lz - margin, env.lo_z, env.hi_z);
	ren.xyz_hi_cone_ground[2] = fltlim(hz + margin, env.lo_z, env.hi_z);
	if (x < ren.xyz_lo_cone_ground[0] || x > ren.xyz_hi_cone_ground[0]) return 0;
	if (z < ren.xyz_lo_cone_ground[2] || z > ren.xyz_hi_cone_ground[2]) return 0;
	if (!inside_cw_reg(xs[0], zs[0], xs[1], zs[1], x, z, margin)) return 0;
	if (!inside_cw_reg(xs[2], zs[2], xs[3], zs[3], x, z, margin)) return 0;
	// With distance fog a circle around the viewer replaces the two remaining cone edges; without
	// it all four edges must pass.
	if (dis_fog_avail) {
		float dx = ren.view_xyz[0] - x, dz = ren.view_xyz[2] - z;
		return dx * dx + dz * dz <= ren.cone_dissqr_ground;
	}
	return inside_cw_reg(xs[1], zs[1], xs[2], zs[2], x, z, margin) &&
	       inside_cw_reg(xs[3], zs[3], xs[0], zs[0], x, z, margin);
}

int slot_finite_y(int k) { return SHIP_slot_valid(k) && std::isfinite(env.boat_y[k]); }

float wrap360(float a)
{
	a = fltwrap(a, 0.0f, 360.0f);
	return a;
}

// Sail slot k one frame on and steer it from last frame's grid cell.
void move_ship(int k)
{
	// Heading 0 sails toward -z and 90 toward +x, at metres per second. The position moves on the
	// old heading, then the turn is applied for the next frame.
	float v = ship_speed[k];
	float s = sinf(env.boat_psi[k] * DEG), c = cosf(env.boat_psi[k] * DEG);
	env.boat_x[k] += v * s * mnw.prd_FM;
	env.boat_z[k] -= v * c * mnw.prd_FM;
	env.boat_vpsi[k] = SHIP_turn_rate(env.boat_psi[k], v, s_i[k], s_j[k]);
	env.boat_psi[k] = wrap360(env.boat_psi[k] + env.boat_vpsi[k] * mnw.prd_FM);
}

// Must follow move_ship: it takes the height at the new position and stores the cell that the next
// turn decision reads.
void wave_ship(int k)
{
	env.boat_y[k] = ground_y(env.boat_x[k], env.boat_z[k], &s_i[k], &s_j[k]);
	float w = k == 0 ? 0.7f : 1.5f;
	// Amplitudes are in degrees and grow with wave height: at height 2 the carrier pitches 1
	// degree and rolls 3. The rates below are the exact time derivatives of the angles, so the two
	// must be changed together.
	float a_the = (k == 0 ? 0.5f : 1.5f) * atm.wave_height;
	float a_phi = (k == 0 ? 1.5f : 3.0f) * atm.wave_height;
	float t = mnw.totl_time;
	env.boat_the[k] = a_the * sinf(w * t);
	env.boat_vthe[k] = a_the * w * cosf(w * t);
	env.boat_phi[k] = a_phi * sinf(w * t);
	env.boat_vphi[k] = a_phi * w * cosf(w * t);
}

void set_nav(int n, float x, float y, float z, float psi)
{
	// A navaid list too short for this entry is left alone rather than grown.
	if ((int)vec_nav.size() <= n) return;
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
	vec_nav[n].inreg = 1;
	vec_nav[n].lat = (float)lat;
	vec_nav[n].lon = (float)lon;
	vec_nav[n].h = (float)ele;
	vec_nav[n].psi_true = psi;
}

void ship_navaids()
{
	// The viewer's offset from the carrier is refreshed on every planet; the navaid entries below
	// only on planet 0.
	if (slot_finite_y(0)) {
		atc.carr_dxyz[0] = ren.view_xyz[0] - env.boat_x[0];
		atc.carr_dxyz[1] = ren.view_xyz[1] - env.boat_y[0] - 17.0f;
		atc.carr_dxyz[2] = ren.view_xyz[2] - env.boat_z[0];
	}
	if (env.planet != 0) return;
	if (slot_finite_y(0)) {
		float s = sinf(env.boat_psi[0] * DEG), c = cosf(env.boat_psi[0] * DEG);
		const float lx = -12.057f, ly = 21.0f, lz = 54.295f;
		// Turns the ship-fixed offset by the heading. At heading 0 the point lies 12.057 m to port
		// and 54.295 m aft, since the bow faces -z.
		float rx = env.boat_x[0] + lx * c - lz * s, rz = env.boat_z[0] + lz * c + lx * s;
		// The wrap matters near north: heading 3 gives 355, not -5.
		float loc = wrap360(env.boat_psi[0] - 8.0f);
		set_nav(0, rx, env.boat_y[0] + ly, rz, loc);
		set_nav(1, rx, env.boat_y[0] + ly, rz, loc + 400000.0f);
		set_nav(2, rx, env.boat_y[0] + ly, rz, 0.0f);
	}
	if (slot_finite_y(1)) {
		float s = sinf(env.boat_psi[1] * DEG), c = cosf(env.boat_psi[1] * DEG);
		float fx = env.boat_x[1] - 55.0f * s, fy = env.boat_y[1] + 7.0f, fz = env.boat_z[1] + 55.0f * c;
		set_nav(3, fx, fy, fz, env.boat_psi[1]);
		set_nav(4, fx, fy, fz, env.boat_psi[1] + 400000.0f);
		set_nav(5, fx, fy, fz, 0.0f);
	}
}

struct pt2 {
	float x, z;
};

// 1 when p lies inside the clockwise outline turned by the heading.
int in_outline(const pt2* o, int n, float px, float pz, float s, float c)
{
	for (int e = 0; e < n; e++) {
		const pt2& a = o[e];
		const pt2& b = o[(e + 1) % n];
		if (!inside_cw_reg_rotated(a.x, a.z, b.x, b.z, px, pz, s, c)) return 0;
	}
	return 1;
}

// Metres in ship axes, +x to starboard and -z toward the bow. The carrier's deck is not convex as
// a whole, so it is covered by three convex pieces.
const pt2 deck_a[] = {{-19, 160}, {-19, -56}, {-15, -154}, {15, -154}, {20, -62}, {20, 154}};
const pt2 deck_b[] = {{-19, 112}, {-35, 80}, {-35, -51}, {-19, -56}};
const pt2 deck_c[] = {{20, -62}, {36, -39}, {36, 98}, {19, 98}};
const pt2 wire_area[] = {{-16, 136}, {-23, 80}, {5, 76}, {13, 131}};
const pt2 cat_spot[] = {{-16.5f, -51}, {-16.5f, -59}, {-8.5f, -59}, {-8.5f, -51}};
const pt2 frig_pad[] = {{-15, 70}, {-15, 40}, {15, 40}, {15, 70}};

// Sets over_carr but does not clear it. The position is taken relative to the ship and the
// outlines are turned by its heading; pitch and roll are ignored.
void carrier_deck()
{
	flt_struct& f = flt[0];
	float px = (float)(f.dob_x - env.boat_x[0]), pz = (float)(f.dob_z - env.boat_z[0]);
	float s = sinf(env.boat_psi[0] * DEG), c = cosf(env.boat_psi[0] * DEG);
	if (in_outline(deck_a, 6, px, pz, s, c) || in_outline(deck_b, 4, px, pz, s, c) ||
	    in_outline(deck_c, 4, px, pz, s, c)) {
		env.over_carr = 1;
		env.surf_tex = 156;
	}
	// Speed over the deck, taking off the carrier's own 15 m/s from ship_speed; keep the two
	// equal.
	float rel = f.V_msc - 15.0f;
	if (stg.arrest_gear && f.onground_any && !stg.wired && fabsf(f.beta) < 90.0f && rel > 10.0f &&
	    in_outline(wire_area, 4, px, pz, s, c)) {
		stg.wired = 1;
		float h = rel * 0.5f;
		// Equals rel squared over 200, the constant deceleration that stops rel in 100 m: rel 60
		// gives h 30 and 18 m/s2.
		stg.trap_accel = h * h * 2.0f / 100.0f;
	}
	// The wire lets go only once the aircraft is more than 2 m/s slower than the ship, so noise
	// around zero does not release it.
	if (stg.wired && rel < -2.0f) stg.wired = 0;
	// The cat_waiting test makes this fire once per hook-up; otherwise the brake would be set
	// again on every frame.
	if (f.onground_all && !stg.wired && !stg.cat_inprog && rel < 20.0f && !stg.cat_waiting &&
	    in_outline(cat_spot, 4, px, pz, s, c)) {
		f.parkbrake = 1.0f;
		stg.cat_waiting = 1;
	}
}

void frigate_deck()
{
	float px = (float)(flt[0].dob_x - env.boat_x[1]), pz = (float)(flt[0].dob_z - env.boat_z[1]);
	float s = sinf(env.boat_psi[1] * DEG), c = cosf(env.boat_psi[1] * DEG);
	if (in_outline(frig_pad, 4, px, pz, s, c)) {
		env.over_frig = 1;
		env.surf_tex = 156;
	}
}

// A platform's helideck: clockwise outline in the platform's axes, deck height above its base.
void helideck(int k, const pt2* o, float top)
{
	float px = (float)(flt[0].dob_x - env.boat_x[k]), pz = (float)(flt[0].dob_z - env.boat_z[k]);
	for (int e = 0; e < 4; e++) {
		const pt2& a = o[e];
		const pt2& b = o[(e + 1) % 4];
		if (!inside_cw_reg(a.x, a.z, b.x, b.z, px, pz, 0.0f)) return;
	}
	env.over_obs = 1;
	env.obj_y_top = env.boat_y[k] + top;
	env.surf_tex = 156;
}

const pt2 opla_deck[] = {{-12, 77}, {-12, 53}, {12, 53}, {12, 77}};
const pt2 orig_deck[] = {{-14, 104}, {-14, 76}, {14, 76}, {14, 104}};

void draw_ship(int k)
{
	GLR_PushMatrix();
	GLR_Translatef(env.boat_x[k], env.boat_y[k], env.boat_z[k]);
	// The heading turns first and pitch and roll then act in the ship's own axes, so this order
	// matters. Positive pitch lifts the bow, positive roll lowers the starboard side.
	GLR_Rotatef(-env.boat_psi[k], 0, 1, 0);
	GLR_Rotatef(-env.boat_the[k], -1, 0, 0);
	GLR_Rotatef(-env.boat_phi[k], 0, 0, 1);
	if (k == 0)
		draw_a_carr(env.boat_x[0], env.boat_z[0]);
	else
		draw_a_frig(env.boat_x[1], env.boat_z[1]);
	GLR_PopMatrix();
	drawn++;
}

void draw_platform(int k)
{
	GLR_PushMatrix();
	GLR_Translatef(env.boat_x[k], env.boat_y[k], env.boat_z[k]);
	if (k == 4)
		draw_a_opla(env.boat_x[4], env.boat_y[4], env.boat_z[4]);
	else
		draw_a_orig(env.boat_x[3], env.boat_y[3], env.boat_z[3]);
	GLR_PopMatrix();
	drawn++;
}

int visible(int k)
{
	// Tested even with culling off, so a slot with a non-finite position is not drawn.
	if (!slot_finite_y(k)) return 0;
	return !cull_on || in_view(env.boat_x[k], env.boat_z[k], 500.0f);
}

}  // namespace

void SHIP_set_ground(float (*ground)(float, float, int*, int*)) { ground_y = ground ? ground : region_ground; }
void SHIP_set_cull(int on) { cull_on = on; }
int SHIP_drawn() { return drawn; }
int SHIP_wake_connected(int s, int e) { return wk_connect[s][e]; }
int SHIP_wake_newest(int s) { return wk_base[s]; }

// Clears the ring state here together with the positions in scn; clearing just one would join old
// links to zeroed points.
void SHIP_wake_reset()
{
	memset(wk, 0, sizeof wk);
	memset(wk_connect, 0, sizeof wk_connect);
	memset(wk_base, 0, sizeof wk_base);
	memset(scn.cp, 0, sizeof scn.cp);
	memset(scn.xlast, 0, sizeof scn.xlast);
	memset(scn.zlast, 0, sizeof scn.zlast);
}
float SHIP_wake_age(int s, int e, int p) { return wk[s][e][p].age; }

// Leaves out the height on purpose of order: wave_ship runs on this test and is what computes
// boat_y. Code that needs the height uses slot_finite_y.
int SHIP_slot_valid(int k)
{
	return std::isfinite(env.boat_x[k]) && std::isfinite(env.boat_z[k]) && std::isfinite(env.boat_psi[k]);
}

// Degrees per second, 3 for the carrier at 15 m/s and 2 for the frigate at 10. The result is never
// negative for a positive speed, so vessels turn clockwise only.
float SHIP_turn_rate(float psi, float v, int i, int j)
{
	int pl = env.planet == 1 ? 1 : 0;
	// A side is blocked near the region's edge or with dry ground in this cell or the next two. A
	// dry cell underneath blocks all four sides, so the vessel turns on any heading.
	int e = i >= regn_imax[pl] - 6 || cell_dry(i, j) || cell_dry(i + 1, j) || cell_dry(i + 2, j);
	int w = i <= 6 || cell_dry(i, j) || cell_dry(i - 1, j) || cell_dry(i - 2, j);
	int n = j >= regn_jmax[pl] - 6 || cell_dry(i, j) || cell_dry(i, j + 1) || cell_dry(i, j + 2);
	int s = j <= 6 || cell_dry(i, j) || cell_dry(i, j - 1) || cell_dry(i, j - 2);
	// Only a blocked side that the vessel is heading toward counts, so the turn stops once it
	// points away.
	int turn = (w && psi >= 180.0f && psi <= 360.0f) || (n && (psi >= 270.0f || psi <= 90.0f)) ||
	           (e && psi >= 0.0f && psi <= 180.0f) || (s && psi >= 90.0f && psi <= 270.0f);
	return turn ? 0.2f * v : 0.0f;
}

// Turns the edge by the heading, then tells whether the point lies on its right-hand side, the
// inner side of a clockwise outline. A point exactly on the edge counts as outside.
int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi,
                          float cos_psi)
{
	float ax = x1 * cos_psi - z1 * sin_psi, az = x1 * sin_psi + z1 * cos_psi;
	float bx = x2 * cos_psi - z2 * sin_psi, bz = x2 * sin_psi + z2 * cos_psi;
	float dx = bx - ax, dz = bz - az;
	// Each sloping case divides by the larger of the two components, so the slope stays within 1
	// and a nearly vertical edge does not blow up.
	if (dx > 0.0f) {
		if (dx < dz) return x < ax + dx / dz * (z - az);
		if (dx < -dz) return x > ax + dx / dz * (z - az);
		return az + dz / dx * (x - ax) < z;
	}
	if (dx < 0.0f) {
		if (dz > -dx) return x < ax + dx / dz * (z - az);
		if (dx > dz) return x > ax + dx / dz * (z - az);
		return z < az + dz / dx * (x - ax);
	}
	if (dz > 0.0f) return x < ax;
	if (dz < 0.0f) return x > ax;
	// An edge of no length has no inner side, so an outline with a repeated corner contains
	// nothing.
	return 0;
}

void SHIP_deck_checks()
{
	if (!stg.drawboats) return;
	if (slot_finite_y(0)) carrier_deck();
	if (slot_finite_y(1)) frigate_deck();
	if (slot_finite_y(4)) helideck(4, opla_deck, 60.0f);
	if (slot_finite_y(3)) helideck(3, orig_deck, 97.0f);
}

void plot_wake(int s, float x, float y, float z, float v, float psi)
{
	// The ring arrays have six slots, but the wake size tables have three, hence the limit of 2.
	if (s < 0 || s > 2 || !std::isfinite(x) || !std::isfinite(z) || !std::isfinite(psi)) return;
	// Written as a negation so that NaN also becomes 1; the floor keeps the division for life
	// finite.
	if (!(v >= 1.0f)) v = 1.0f;
	OGL_setstate(0, 1, 3, 5, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	float L = wake_len[s];
	float dx = x - scn.xlast[s], dz = z - scn.zlast[s];
	float d = sqrtf(dx * dx + dz * dz);
	// Time to lay a full ring at this speed: 75 * 30 / 15 = 150 s for the carrier, so an entry has
	// about faded out when it is reused.
	float life = L * RING / v;
	// A jump of over ten spacings, 750 m for the carrier, is a relocation; dropping the links
	// avoids a wake stretched across it. This must come before the new entry is linked.
	if (!(d <= 10.0f * L))
		for (int e = 0; e < RING; e++) wk_connect[s][e] = 0;
	int lay = 1;
	if (s == 2) {
		int pl = env.planet == 1 ? 1 : 0;
		int fi = flt[0].i, fj = flt[0].j;
		int wet = fi >= 0 && fj >= 0 && fi < regn_imax[pl] && fj < regn_jmax[pl] && poly_is_wet(fi, fj);
		// The aircraft lays a wake only while touching a wet cell inside the region.
		if (!flt[0].onground_any || !wet) lay = 0;
	}
	if (lay && !(d <= L)) {
		scn.xlast[s] = x;
		scn.zlast[s] = z;
		int e = (wk_base[s] + 1) % RING;
		wk_base[s] = e;
		// The side points start 0.3 L out and drift inward: for the carrier 22.5 m at 3.75 m/s, so
		// they cross the centreline after 6 s and spread on the other side.
		float o = 0.3f * L, u = 0.25f * v, c = cosf(psi * DEG), n = sinf(psi * DEG);
		float side = wake_side[s], ctr = wake_ctr[s];
		float px[3] = {x + o * c, x, x - o * c}, pz[3] = {z + o * n, z, z - o * n};
		float vx[3] = {-u * c, 0, u * c}, vz[3] = {-u * n, 0, u * n};
		for (int p = 0; p < 3; p++) {
			float hw = p == 1 ? ctr : side;
			scn.cp[s][e][p][0] = px[p];
			scn.cp[s][e][p][1] = pz[p];
			// The order follows wake_pt, where the z half-width comes before the x one.
			wk[s][e][p] = {vx[p], vz[p], hw * n, hw * c, 0.0f};
		}
		// Set before a successor exists; drawing skips the newest entry until the next one is
		// laid.
		wk_connect[s][e] = 1;
	}
	// Lifting off or standing over a deck cuts the newest link, so the next touchdown on water
	// starts a separate trail.
	if (s == 2 && (!flt[0].onground_any || env.over_carr || env.over_frig || env.over_obs))
		wk_connect[2][wk_base[2]] = 0;
	if (!mnw.paused)
		for (int e = 0; e < RING; e++)
			for (int p = 0; p < 3; p++) {
				scn.cp[s][e][p][0] += wk[s][e][p].vx * mnw.prd_FM;
				scn.cp[s][e][p][1] += wk[s][e][p].vz * mnw.prd_FM;
				wk[s][e][p].age += mnw.prd_FM;
			}
	OGL_bind(221, 0);
	GLR_Begin(GL_QUADS);
	if (!cull_on || in_view(x, z, 2000.0f)) {
		// The centre track uses the image's left half, the side tracks its right half, mirrored so
		// that s = 1 falls on their inner edges as laid.
		const float s1[3] = {1.0f, 0.0f, 0.5f}, s2[3] = {0.5f, 0.5f, 1.0f};
		for (int p = 0; p < 3; p++)
			for (int i = 0; i < RING; i++) {
				// In the ring the newest entry is followed by the oldest, and joining them would
				// draw a quad along the whole wake.
				if (i == wk_base[s] || !wk_connect[s][i]) continue;
				int j = (i + 1) % RING;
				// The square root fades fast at first: a quarter of the way through life, 37.5 of
				// 150 s, alpha is already 0.5.
				wake_colour(fltlim(1.0f - sqrtf(fmaxf(wk[s][i][p].age, 0.0f) / life), 0.0f, 1.0f));
				const float* a = scn.cp[s][i][p];
				const float* b = scn.cp[s][j][p];
				const wake_pt& wa = wk[s][i][p];
				const wake_pt& wb = wk[s][j][p];
				GLR_TexCoord2f(s1[p], 0);
				GLR_Vertex3f(a[0] - wa.wx, y, a[1] - wa.wz);
				GLR_TexCoord2f(s1[p], 1);
				GLR_Vertex3f(b[0] - wb.wx, y, b[1] - wb.wz);
				GLR_TexCoord2f(s2[p], 1);
				GLR_Vertex3f(b[0] + wb.wx, y, b[1] + wb.wz);
				GLR_TexCoord2f(s2[p], 0);
				GLR_Vertex3f(a[0] + wa.wx, y, a[1] + wa.wz);
			}
	}
	GLR_End();
}


// The order counts: moving gives the position, wave_ship the height and cell there, and the
// navaids and deck tests read both.
void SHIP_world_work()
{
	if (!stg.drawboats) return;
	// Paused, the vessels hold still so that an aircraft on a deck stays where it was.
	if (!mnw.replay_mode && !mnw.paused)
		for (int k = 0; k < 2; k++)
			if (SHIP_slot_valid(k) && ret_xz_inreg(env.boat_x[k], env.boat_z[k])) move_ship(k);
	for (int k = 0; k < 2; k++)
		if (SHIP_slot_valid(k) && ret_xz_inreg(env.boat_x[k], env.boat_z[k])) wave_ship(k);
	ship_navaids();
	// Every deck is tested whether it is drawn or not: looking away must not drop an aircraft.
	SHIP_deck_checks();
	// Has to come after the deck checks, which set over_carr for this frame.
	if (!env.over_carr && stg.cat_inprog) stg.cat_inprog = 0;
}

void manage_ships()
{
	drawn = 0;
	flt_struct& f = flt[0];
	// Comes before the drawboats test, so the aircraft's own wake is kept up with vessels switched
	// off.
	plot_wake(2, (float)f.dob_x, f.terrain_y_cg, (float)f.dob_z, f.V_msc > 1.0f ? f.V_msc : 1.0f, f.h_path);
	if (!stg.drawboats) return;
	for (int k = 0; k < 2; k++)
		if (slot_finite_y(k))
			plot_wake(k, env.boat_x[k], env.boat_y[k], env.boat_z[k], ship_speed[k], env.boat_psi[k]);
	if (visible(0)) draw_ship(0);
	if (visible(1)) draw_ship(1);
	if (visible(4)) draw_platform(4);
	if (visible(3)) draw_platform(3);
}
