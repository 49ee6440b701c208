// The airports of the loaded region, once per scene pass: a rolling sweep decides which airports
// lie in the view and which is closest to the user's aircraft; then the surfaces of those
// airports (buoys, pavement, snow, signs, parked aircraft), the ground under the aircraft, and
// the lights, beacons and windsocks.
#include "scenery/APT_DRAW.h"

#include <cmath>
#include <cstring>

#include "flight/FLTGEAR.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "flight/DEF_angles.h"
#include "aircraft/ACF_geo.h"
#include "render/plane_draw.h"
#include "render/terrain_layers.h"
#include "scenery/APT_LITES.h"
#include "scenery/APT_LOCAL.h"
#include "scenery/APT_RWY.h"

// Indexed by local airport number, which is why the sweep and the drawing loop both stop at 299.
// APT_sweep() refreshes it a window at a time, so a flag may be some frames old when
// plot_airports() reads it.
char apt_inrange[300];

namespace {

// Larger than any squared distance in degrees can be (360 squared plus 180 squared is 162000), so
// the first airport measured in a round always replaces it.
const float NO_MIN = 9.9e9f;

// First airport of the current sweep window. APT_sweep() adds 10 before use, so -10 makes the next
// window start at 0.
int apt1 = -10;
float min_dis_sqr = NO_MIN;
// The best candidates of the round in progress. They reach msc only through publish(), so other
// code does not see a half-finished search.
int apt_wrl_closest = 0, apt_lcl_closest = 0;
int sweep_started = 0;
// The *_apt pair is the drift piled up from the wind; snow_dx and snow_dz are that drift plus the
// airport's anchor point, as snow_vert() uses them.
float snow_dx_apt = 0, snow_dz_apt = 0, snow_dx = 0, snow_dz = 0, sinwindpsi = 0, coswindpsi = 0;

// Buoy profile, heights in by and radii in br: a straight wall from -2 to 1, a slope in to 0.75 at
// 1.5, then a steeper one to 0.1 at 2.
const float by[4] = {-2.0f, 1.0f, 1.5f, 2.0f};
const float br[4] = {1.0f, 1.0f, 0.75f, 0.1f};
// Corners 0 to 3 are the bottom and 4 to 7 the top in the same order, so corner i + 4 stands above
// corner i. sign_box_sides() relies on this numbering for both sign shapes.
const float xyz_dis[8][3] = {{-0.7f, 0, 0.1f}, {-0.7f, 0, -0.1f}, {0.7f, 0, -0.1f}, {0.7f, 0, 0.1f},
                             {-0.7f, 1.4f, 0.1f}, {-0.7f, 1.4f, -0.1f}, {0.7f, 1.4f, -0.1f}, {0.7f, 1.4f, 0.1f}};
// Points 8 to 11 cut the front face, 3 wide, into three cells of width 1 for the two digits and
// the suffix.
const float xyz_rwy[12][3] = {{-1.5f, 0, 0.1f}, {-1.5f, 0, -0.1f}, {1.5f, 0, -0.1f}, {1.5f, 0, 0.1f},
                              {-1.5f, 1, 0.1f}, {-1.5f, 1, -0.1f}, {1.5f, 1, -0.1f}, {1.5f, 1, 0.1f},
                              {0.5f, 0, 0.1f},  {-0.5f, 0, 0.1f}, {0.5f, 1, 0.1f},  {-0.5f, 1, 0.1f}};

int valid_apt(int w) { return w >= 0 && w < (int)vec_apt.size(); }

// Null for an index out of range and for an empty outline, so a caller that has tested the result
// may use front() and back() on it.
const std::vector<vec_rwy_pol_struct>* geo_of(const vec_rwy_struct& r)
{
	if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) return nullptr;
	const std::vector<vec_rwy_pol_struct>& p = vec_rwy_geo[r.geo_ind].vec_rwy_pol;
	return p.empty() ? nullptr : &p;
}

float wrap180(float a)
{
	a = fltwrap(a, -180.0f, 180.0f);
	return a;
}

// Squared latitude/longitude distance of the airport's first record from the user's aircraft.
float apt_dis_sqr(const vec_apt_struct& a)
{
	// Reads the first record, so the caller must have ruled out an airport without any. The result
	// is in squared degrees, fit for ranking airports but not for use as a length.
	float dlon = (float)(a.rwy[0].lon - flt[0].dob_lon), dlat = (float)(a.rwy[0].lat - flt[0].dob_lat);
	return dlon * dlon + dlat * dlat;
}

void publish()
{
	msc.loc_apt_wrl = apt_wrl_closest;
	msc.loc_apt_lcl = apt_lcl_closest;
	if (valid_apt(apt_wrl_closest)) {
		const vec_apt_struct& a = vec_apt[apt_wrl_closest];
		memcpy(msc.apt_id_str, a.apt_id, 4);
		msc.ai_rwy_wrl_use = 0;
		msc.ai_apt_wrl_use = msc.loc_apt_wrl;
		if (!a.rwy.empty()) {
			float d = wrap180(atm.set_wind_dir_mag[0] - a.rwy[0].psi_true);
			msc.ai_directn_use = flt_abs(d) < 90.0f ? 1 : -1;
		}
	}
	// Each round must start afresh: if the old minimum stayed, an aircraft flying away from its
	// closest airport would find no other one closer than that past distance.
	min_dis_sqr = NO_MIN;
}

// ---------------------------------------------------------------- surfaces

void buoys(const std::vector<vec_rwy_pol_struct>& pol)
{
	const float* L0 = pol.front().xyz[0];
	const float* Ln = pol.back().xyz[0];
	OGL_poly_offset(0);
	for (int j = 1; j <= 10; j++) {
		// Ten buoys evenly spaced along one edge, with j 1 at the first cross-section and j 10 at
		// the last.
		float x = interp(1, L0[0], 10, Ln[0], (float)j, 1), z = interp(1, L0[2], 10, Ln[2], (float)j, 1);
		float vx, vy, vz;
		int ci = 0, cj = 0;
		float y0 = find_local_y(x, z, &vx, &vy, &vz, &ci, &cj, 0);
		float y = wave_h(x, y0, z);
		OGL_setstate(0, 1, 2, 4, 8, 11);
		OGL_bind(193, 0);
		glPushMatrix();
		glTranslatef(x, y, z);
		for (int k = 0; k < 3; k++) {
			// Slope of the band in whole degrees, since it indexes the sine and cosine tables: the
			// bands give 0, 26 and 52. It tilts the normals upward to suit the narrowing shape.
			int S = (int)(std::atan((br[k] - br[k + 1]) / (by[k + 1] - by[k])) * con.radtodeg);
			glBegin(GL_QUAD_STRIP);
			// Steps of 45 degrees make eight sides; 360 repeats the first edge to close the strip,
			// so the tables must have an entry for 360.
			for (int a = 0; a <= 360; a += 45) {
				int odd = (a / 45) % 2;
				float sa = lookup_sin[a], ca = lookup_cos[a];
				glNormal3f(sa * lookup_cos[S], lookup_sin[S], -ca * lookup_cos[S]);
				glTexCoord2f(odd ? 0.5f : 0.25f, 0.5f);
				glVertex3f(sa * br[k + 1], by[k + 1], -ca * br[k + 1]);
				glTexCoord2f(odd ? 0.25f : 0.5f, 0.0f);
				glVertex3f(sa * br[k], by[k], -ca * br[k]);
			}
			glEnd();
		}
		glPopMatrix();
	}
	// Back to the offset plot_airports() chose for the surfaces that follow.
	OGL_poly_offset(2);
}

void ground_under_aircraft(const vec_apt_struct& a, const vec_rwy_struct& r, int rec,
                           const std::vector<vec_rwy_pol_struct>& pol)
{
	const vec_rwy_pol_struct &P0 = pol.front(), &Pn = pol.back();
	float ax = (float)flt[0].dob_x, az = (float)flt[0].dob_z;
	// The corners go round the outline in order, far left, far right, near right, near left, as a
	// clockwise test needs.
	if (!inside_cw_reg_vecs(Pn.xyz[0], Pn.xyz[1], P0.xyz[1], P0.xyz[0], ax, az, 0.0f)) return;
	float lat, lon, ele, x, y, z;
	latlonel_with_xyz(&lat, &lon, &ele, flt[0].dob_x, flt[0].dob_y, flt[0].dob_z);
	// Going through latitude and longitude gives the local height of the airport's elevation right
	// at the aircraft's position, not at some corner of the record.
	xyz_with_latlonel(&x, &y, &z, lat, lon, a.h);
	env.over_obs = 1;
	env.obj_y_top = y;
	if (!net.getting_terrain) env.surf_tex = r.surf_tex;
	env.roughness = r.roughness;
	// The caller runs from the last record down to 0, so where records overlap the lowest-numbered
	// one has the final word on surface, roughness and index.
	env.rwy_wrl_over = rec;
	if (r.num_str[0] != 'x' && env.planet == 1 && stg.arrest_gear && flt[0].onground_any && !stg.wired &&
	    flt_abs(flt[0].beta) < 90.0f && flt[0].V_msc > 10.0f) {
		// Testing stg.wired above makes the catch happen once, not again on each frame spent over
		// the record.
		stg.wired = 1;
		stg.trap_accel = 5.0f;
	}
}

void snow(const std::vector<vec_rwy_pol_struct>& pol)
{
	int lm = ren.plot_lan_litemap ? 1 : 0;
	OGL_setstate(0, lm + 1, 2, 5, 9, 11);
	if (lm) {
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
		OGL_bind(224, 1);
		// glTexEnvi acts on the active unit, so unit 0 has to be selected again before the snow
		// texture's own mode is set.
		if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
	OGL_bind(220, 0);
	glBegin(GL_QUAD_STRIP);
	for (const vec_rwy_pol_struct& p : pol) {
		float R[3] = {p.xyz[1][0], p.xyz[1][1], p.xyz[1][2]}, L[3] = {p.xyz[0][0], p.xyz[0][1], p.xyz[0][2]};
		snow_vert(R, lm);
		snow_vert(L, lm);
	}
	glEnd();
	OGL_setstate(0, 1, 2, 4, 9, 11);
}

void sign_box_sides(const float (*b)[3])
{
	// Lights the two ends, the back and the top. The front belongs to sign_face() and the
	// underside is not drawn. Lighting stays on afterwards.
	glEnable(GL_LIGHTING);
	glBegin(GL_QUADS);
	OGL_3dquad_st(b[1], b[5], b[4], b[0], 0.75f, 0.0f, 1.0f, 0.25f);
	OGL_3dquad_st(b[2], b[6], b[5], b[1], 0.75f, 0.0f, 1.0f, 0.25f);
	OGL_3dquad_st(b[3], b[7], b[6], b[2], 0.75f, 0.0f, 1.0f, 0.25f);
	OGL_3dquad_st(b[4], b[5], b[6], b[7], 0.75f, 0.0f, 1.0f, 0.25f);
	glEnd();
}

void cell_quad(const float* p1, const float* p2, const float* p3, const float* p4, int c)
{
	// Sign cells lie in a grid of four columns that starts at s 0.5, each 1/16 wide and 1/8 high.
	// Cell 10 is column 2, row 2: s 0.625 to 0.6875, t 0.25 to 0.375.
	float s1 = 0.5f + (float)(c % 4) / 16.0f, t1 = (float)(c / 4) / 8.0f;
	OGL_3dquad_st(p1, p2, p3, p4, s1, t1, s1 + 1.0f / 16.0f, t1 + 1.0f / 8.0f);
}

// Where one sign stands: its point, its turn about the vertical, and what it shows (l 0: the
// designator with its three cells, 1 to 3: thousands of feet remaining).
struct sign_place {
	float x, y, z, turn;
	int l;
	int cells[3];
};

// Picks between two ways of drawing the same placed signs: all faces and then all sides, or each
// sign whole.
int signs_grouped = 1;

void sign_face(const sign_place& s)
{
	// Must run between glBegin(GL_QUADS) and glEnd(). The distance faces for l 1 to 3 take the
	// places of cells 12 to 14 in the grid cell_quad() uses.
	if (s.l > 0) {
		OGL_3dquad_st(xyz_dis[0], xyz_dis[4], xyz_dis[7], xyz_dis[3], 0.5f + (float)(s.l - 1) / 16.0f, 0.375f,
		              0.5f + (float)s.l / 16.0f, 0.5f);
		return;
	}
	cell_quad(xyz_rwy[0], xyz_rwy[4], xyz_rwy[11], xyz_rwy[9], s.cells[0]);
	cell_quad(xyz_rwy[9], xyz_rwy[11], xyz_rwy[10], xyz_rwy[8], s.cells[1]);
	cell_quad(xyz_rwy[8], xyz_rwy[10], xyz_rwy[7], xyz_rwy[3], s.cells[2]);
}

// Pushes the matrix and enters the sign's own frame (the caller pops it).
void push_sign_frame(const sign_place& s)
{
	glPushMatrix();
	glTranslatef(s.x, s.y, s.z);
	glRotatef(s.turn, 0, 1, 0);
}

// The sign's face unlit, then its box sides lit, in the sign's own frame.
void sign_whole(const sign_place& s)
{
	glDisable(GL_LIGHTING);
	OGL_setcolorINDEX(43, 1.0f);
	glBegin(GL_QUADS);
	sign_face(s);
	glEnd();
	sign_box_sides(s.l > 0 ? xyz_dis : xyz_rwy);
}

// The signs' faces and their box sides, each in one pass over the signs: lighting is switched
// twice in all rather than twice per sign (each switch changes the renderer's vertex program).
// The signs stand apart, so no face and side of different signs meet at one depth: the order
// leaves the same pixels.
void signs_in_two_passes(const sign_place* v, int n)
{
	if (n <= 0) return;
	glDisable(GL_LIGHTING);
	OGL_setcolorINDEX(43, 1.0f);
	for (int k = 0; k < n; k++) {
		push_sign_frame(v[k]);
		glBegin(GL_QUADS);
		sign_face(v[k]);
		glEnd();
		glPopMatrix();
	}
	for (int k = 0; k < n; k++) {
		push_sign_frame(v[k]);
		sign_box_sides(v[k].l > 0 ? xyz_dis : xyz_rwy);
		glPopMatrix();
	}
}

// The sixteen distance-remaining and designator signs of a runway record.
void signs(const vec_apt_struct& a, const vec_rwy_struct& r, int rec, const std::vector<vec_rwy_pol_struct>& pol)
{
	OGL_setstate(0, 1, 2, 4, 8, 11);
	OGL_bind(193, 0);
	// The return comes after the state and texture are set, so those are changed even for a record
	// that gets no signs.
	if (intrange(pol.front().tex, 164, 171)) return;
	// A width of 40 with shoulders puts the signs 13 out from the pavement edge; without shoulders
	// they stand 3 out.
	float off = 3.0f + (r.shoulder != 0 ? r.width * 0.25f : 0.0f);
	float sn = std::sin(r.psi_true * con.degtorad), cs = std::cos(r.psi_true * con.degtorad);
	float P0L[3], P0R[3], PnL[3], PnR[3];
	for (int k = 0; k < 3; k++) {
		P0L[k] = pol.front().xyz[0][k];
		P0R[k] = pol.front().xyz[1][k];
		PnL[k] = pol.back().xyz[0][k];
		PnR[k] = pol.back().xyz[1][k];
	}
	// (cs, sn) points to the right of the runway heading in x and z: heading 0 gives (1, 0). Left
	// corners therefore move against it and right corners along it.
	P0L[0] -= off * cs;
	P0L[2] -= off * sn;
	PnL[0] -= off * cs;
	PnL[2] -= off * sn;
	P0R[0] += off * cs;
	P0R[2] += off * sn;
	PnR[0] += off * cs;
	PnR[2] += off * sn;
	// One number packs two lengths in feet: the whole part is one, the first four decimals the
	// other. 500.03 means 500 and about 300.
	float b1i = std::trunc(r.blast);
	float b1 = b1i * con.fttomtrs, b2 = (r.blast - b1i) * 10000.0f * con.fttomtrs;
	float T = b1 + r.len + b2;
	if (!(T > 0.0f)) return;
	sign_place placed[16];
	int n = 0;
	for (int j = 0; j < 2; j++)
		for (int k = 0; k < 2; k++)
			for (int l = 0; l < 4; l++) {
				// The distance is measured back from the far end, past its blast length. With T
				// 3000, b2 0 and l 1, f is about 0.898, which leaves 304.8 m, or 1000 feet, to go.
				// l 0 lands at the end of the runway proper.
				float f = 1.0f - ((j == 0 ? b2 : b1) + 304.8f * (float)l) / T;
				const float* base = j == 0 ? (k == 0 ? P0L : P0R) : (k == 0 ? PnL : PnR);
				const float* far = j == 0 ? (k == 0 ? PnL : PnR) : (k == 0 ? P0L : P0R);
				float px = base[0] + f * (far[0] - base[0]), pz = base[2] + f * (far[2] - base[2]);
				int blocked = 0;
				// A sign that would stand on another record of this airport is dropped; records
				// whose name starts with 'x' do not block.
				for (int o = 0; o < (int)a.rwy.size() && !blocked; o++) {
					if (o == rec || a.rwy[o].num_str[0] == 'x') continue;
					const std::vector<vec_rwy_pol_struct>* op = geo_of(a.rwy[o]);
					if (!op) continue;
					const vec_rwy_pol_struct &o0 = op->front(), &on = op->back();
					blocked = inside_cw_reg_vecs(on.xyz[0], on.xyz[1], o0.xyz[1], o0.xyz[0], px, pz, 0.0f);
				}
				if (blocked) continue;
				float lat, lon, ele;
				// Only an unblocked sign takes a slot, so placed has no gaps; 2 ends, 2 sides and
				// 4 signs can never exceed its 16 entries.
				sign_place& s = placed[n++];
				latlonel_with_xyz(&lat, &lon, &ele, px, P0L[1], pz);
				xyz_with_latlonel(&s.x, &s.y, &s.z, lat, lon, a.h);
				s.l = l;
				if (l > 0) {
					// Distance signs face traffic rolling toward the end they count down to, so
					// the two directions differ by half a turn.
					s.turn = 180.0f * (float)j - r.psi_true;
				} else {
					APT_sign_cells(r.num_str, j, s.cells);
					// Designators stand side-on to the runway, facing outward from it on either
					// side, hence the quarter turn and the dependence on k instead of j.
					s.turn = 180.0f * (float)k - r.psi_true - 90.0f;
				}
			}
	if (signs_grouped) {
		signs_in_two_passes(placed, n);
		return;
	}
	for (int k = 0; k < n; k++) {
		push_sign_frame(placed[k]);
		sign_whole(placed[k]);
		glPopMatrix();
	}
}

// An aircraft slot used as a drawing template on a large apron, restored exactly afterwards.
void parked_aircraft(const vec_rwy_struct& r, int rec, const std::vector<vec_rwy_pol_struct>& pol, int* pln_drawn,
                     int show)
{
	(*pln_drawn)++;
	if (!show) return;
	int D = rec % 10;
	// The slot must be in use, and the last one in use is never borrowed.
	if (!(D < stg.numacf - 1)) return;
	flt_struct& f = flt[D];
	veh_struct& v = veh[D];
	double sx = f.dob_x, sy = f.dob_y, sz = f.dob_z;
	float sthe = f.the, spsi = f.psi, sphi = f.phi, scphi = f.cos_phi, scthe = f.cos_the, sflap = f.flap_rat;
	float sgear[6];
	for (int g = 0; g < 6; g++) sgear[g] = v.gear_deploy[67 + g];
	const vec_rwy_pol_struct &P0 = pol.front(), &Pn = pol.back();
	f.dob_x = (Pn.xyz[0][0] + Pn.xyz[1][0] + P0.xyz[1][0] + P0.xyz[0][0]) * 0.25;
	f.dob_z = (Pn.xyz[0][2] + Pn.xyz[1][2] + P0.xyz[1][2] + P0.xyz[0][2]) * 0.25;
	// Mean height of the four corners plus the type's standing height, so the wheels rather than
	// the reference point rest on the apron.
	f.dob_y = v.h_eqlbm + (Pn.xyz[0][1] + Pn.xyz[1][1] + P0.xyz[1][1] + P0.xyz[0][1]) * 0.25;
	f.the = v.the_eqlbm;
	// Varies the parking direction by record: record 7 faces 70 degrees, record 40 faces 400 - 360
	// = 40.
	f.psi = (float)((10 * rec) % 360);
	f.phi = 0.0f;
	// The cosines are stored apart from the angles, so they have to be set, and later restored,
	// together with them.
	f.cos_phi = 1.0f;
	f.cos_the = 1.0f;
	for (int g = 0; g < 6; g++) v.gear_deploy[67 + g] = 1.0f;
	f.flap_rat = 0.0f;
	OGL_poly_offset(0);
	update_def_angles(D);
	plot_plane_3D(D, 1);
	OGL_poly_offset(2);
	f.dob_x = sx;
	f.dob_y = sy;
	f.dob_z = sz;
	f.the = sthe;
	f.psi = spsi;
	f.phi = sphi;
	f.cos_phi = scphi;
	f.cos_the = scthe;
	f.flap_rat = sflap;
	for (int g = 0; g < 6; g++) v.gear_deploy[67 + g] = sgear[g];
	// Has to come after every field is back, so that what it works out belongs to the slot's real
	// state and not to the parked pose.
	update_def_angles(D);
	(void)r;
}

void snow_and_anchors()
{
	// Runs ahead of the early returns, so the snow keeps drifting while no airport is usable. The
	// wrap stops the sum from growing without limit.
	snow_dx_apt = fltwrap(atm.wind_X_msc * mnw.prd_FM + snow_dx_apt, -9999.0f, 9999.0f);
	snow_dz_apt = fltwrap(atm.wind_Z_msc * mnw.prd_FM + snow_dz_apt, -9999.0f, 9999.0f);
	if (vec_rwy_geo.empty() || !valid_apt(msc.loc_apt_wrl)) return;
	const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
	if (!a.inreg || a.rwy.empty()) return;
	const std::vector<vec_rwy_pol_struct>* p = geo_of(a.rwy[0]);
	if (!p) return;
	// Anchoring to the first corner of record 0 ties the snow pattern to the airport rather than
	// to the origin of the local coordinates.
	taxi_dx = p->front().xyz[0][0];
	taxi_dz = p->front().xyz[0][2];
	snow_dx = snow_dx_apt + taxi_dx;
	snow_dz = snow_dz_apt + taxi_dz;
	float w = (atm.set_wind_dir_mag[0] - env.mag_var) * con.degtorad;
	sinwindpsi = std::sin(w);
	coswindpsi = std::cos(w);
}

void one_airport()
{
	const vec_apt_struct& a = vec_apt[apt_wrl];
	int pln_drawn = 0;
	int n = (int)a.rwy.size();
	// Pass A: buoys of water runways.
	// Which records may show at all: a record wholly outside the view (or beyond the visibility)
	// draws nothing on the screen, so its surfaces are not sent.
	static std::vector<char> shows;
	// The static vector keeps its storage from one airport to the next; assign() sizes it for this
	// airport and clears the previous flags.
	shows.assign((size_t)n, 0);
	for (int k = 0; k < n; k++) {
		const std::vector<vec_rwy_pol_struct>* p = geo_of(a.rwy[(size_t)k]);
		shows[(size_t)k] = p && APT_surface_may_show(a.rwy[(size_t)k], *p);
	}
	// The counter is the shared rwy_wrl, not a local, so anything called from these loops must
	// leave it alone.
	for (rwy_wrl = n - 1; rwy_wrl >= 0; rwy_wrl--) {
		const vec_rwy_struct& r = a.rwy[rwy_wrl];
		const std::vector<vec_rwy_pol_struct>* p = geo_of(r);
		if (p && r.surf_tex == 177 && shows[(size_t)rwy_wrl]) buoys(*p);
	}
	// Pass B: pavement.
	for (rwy_wrl = n - 1; rwy_wrl >= 0; rwy_wrl--) {
		const vec_rwy_struct& r = a.rwy[rwy_wrl];
		if (r.surf_tex == 177 || a.apt_type == 20 || !geo_of(r) || !shows[(size_t)rwy_wrl]) continue;
		rwy_geo = r.geo_ind;
		plot_runway_static(apt_wrl, rwy_wrl, rwy_geo, 1);
	}
	// Pass C: the ground under the aircraft (every record, seen or not), snow, signs and parked
	// aircraft.
	int snowing = con.sl_T_cel < 0.0f && atm.rain_set > 0.0f;
	for (rwy_wrl = n - 1; rwy_wrl >= 0; rwy_wrl--) {
		const vec_rwy_struct& r = a.rwy[rwy_wrl];
		const std::vector<vec_rwy_pol_struct>* p = geo_of(r);
		if (r.surf_tex == 177 || !p) continue;
		ground_under_aircraft(a, r, rwy_wrl, *p);
		int show = shows[(size_t)rwy_wrl];
		if (show && snowing && !RWY_unpaved(r.surf_tex)) snow(*p);
		if (show && r.dis_left && apt_wrl == msc.loc_apt_wrl) signs(a, r, rwy_wrl, *p);
		// An apron out of view still takes its turn among the fifteen, so the same aprons get
		// their aircraft wherever the view turns.
		if (stg.draw_apt_acf && r.num_str[0] == 'x' && apt_wrl == msc.loc_apt_wrl && pln_drawn < 15 &&
		    r.len > 100.0f && r.width > 100.0f)
			parked_aircraft(r, rwy_wrl, *p, &pln_drawn, show);
	}
}

}  // namespace

void APT_set_sign_passes(int on) { signs_grouped = on; }

void APT_reset()
{
	// Restarts the sweep at airport 0, drops flags that belong to the old numbering, and makes the
	// next sweep take its candidates from msc again.
	apt1 = -10;
	min_dis_sqr = NO_MIN;
	sweep_started = 0;
	memset(apt_inrange, 0, sizeof apt_inrange);
}

int APT_record_in_view(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol)
{
	float cx = (pol.front().xyz[0][0] + pol.back().xyz[1][0]) / 2.0f;
	float cz = (pol.front().xyz[0][2] + pol.back().xyz[1][2]) / 2.0f;
	// Slightly over half the length, so a circle round the centre takes in both ends: 1650 for a
	// runway of 3000.
	float buf = r.len * 0.55f;
	// Besides answering, this leaves the buffer, squared range and box of the latest record in
	// ren. APT_surface_may_show() tests without touching them.
	ren.cone_buffer_ground = buf;
	ren.cone_dissqr_ground = (atm.vis_ground + buf) * (atm.vis_ground + buf);
	float box[4];
	APT_view_box(buf, box);
	ren.xyz_lo_cone_ground[0] = box[0];
	ren.xyz_hi_cone_ground[0] = box[1];
	ren.xyz_lo_cone_ground[2] = box[2];
	ren.xyz_hi_cone_ground[2] = box[3];
	return APT_point_in_view(cx, cz, buf);
}

void APT_view_box(float buf, float box[4])
{
	float x0 = ren.x0_cone_ground, x1 = ren.x1_cone_ground, x2 = ren.x2_cone_ground, x3 = ren.x3_cone_ground;
	float z0 = ren.z0_cone_ground, z1 = ren.z1_cone_ground, z2 = ren.z2_cone_ground, z3 = ren.z3_cone_ground;
	// Order is low x, high x, low z, high z. Each side is moved out by buf and then held within
	// the region.
	box[0] = fltlim(fltmin4(x0, x1, x2, x3) - buf, env.lo_x, env.hi_x);
	box[1] = fltlim(fltmax4(x0, x1, x2, x3) + buf, env.lo_x, env.hi_x);
	box[2] = fltlim(fltmin4(z0, z1, z2, z3) - buf, env.lo_z, env.hi_z);
	box[3] = fltlim(fltmax4(z0, z1, z2, z3) + buf, env.lo_z, env.hi_z);
}

int APT_point_in_view(float cx, float cz, float buf)
{
	float x0 = ren.x0_cone_ground, x1 = ren.x1_cone_ground, x2 = ren.x2_cone_ground, x3 = ren.x3_cone_ground;
	float z0 = ren.z0_cone_ground, z1 = ren.z1_cone_ground, z2 = ren.z2_cone_ground, z3 = ren.z3_cone_ground;
	float box[4];
	APT_view_box(buf, box);
	// The cheap box test comes first and spares most of the edge tests for points far outside the
	// footprint.
	if (cx < box[0] || cx > box[1] || cz < box[2] || cz > box[3]) return 0;
	if (!inside_cw_reg(x0, z0, x1, z1, cx, cz, buf) || !inside_cw_reg(x2, z2, x3, z3, cx, cz, buf)) return 0;
	// With fog distance available a circle round the viewpoint bounds the range in place of the
	// footprint's other two edges. Visibility 10000 and buf 1650 accept centres up to 11650 away.
	if (dis_fog_avail) {
		float dz = ren.view_xyz[2] - cz, dx = ren.view_xyz[0] - cx;
		return dz * dz + dx * dx <= (atm.vis_ground + buf) * (atm.vis_ground + buf);
	}
	return inside_cw_reg(x1, z1, x2, z2, cx, cz, buf) && inside_cw_reg(x3, z3, x0, z0, cx, cz, buf);
}

int APT_surface_may_show(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol)
{
	const float* c[4] = {pol.front().xyz[0], pol.front().xyz[1], pol.back().xyz[0], pol.back().xyz[1]};
	float cx = 0.25f * (c[0][0] + c[1][0] + c[2][0] + c[3][0]);
	float cz = 0.25f * (c[0][2] + c[1][2] + c[2][2] + c[3][2]);
	float rad = 0.0f;
	for (const float* p : c) rad = fltmax2(rad, std::sqrt((p[0] - cx) * (p[0] - cx) + (p[2] - cz) * (p[2] - cz)));
	// The shoulders (a quarter of the width on each side) and the signs beside them (3 m out,
	// 2 m across) lie within half the width and a margin of the pavement's corners.
	float buf = rad + 0.5f * flt_abs(r.width) + 10.0f;
	// The negated comparison also catches NaN, which would fail an ordinary "too large" test.
	if (!(buf < 1.0e6f)) return 1;  // a broken record: drawn as before rather than lost
	return APT_point_in_view(cx, cz, buf);
}

void APT_sweep()
{
	if (!sweep_started) {
		sweep_started = 1;
		apt_wrl_closest = msc.loc_apt_wrl;
		apt_lcl_closest = msc.loc_apt_lcl;
	}
	int max = intlim(apt_lcl_max, -1, 299);
	apt1 += 10;
	if (apt1 >= max) apt1 = 0;
	// Windows share their end airport. With a last index of 34 they run 0-10, 10-20, 20-30 and
	// 30-34, so a round takes four calls; measuring an airport twice changes nothing.
	int apt2 = intlim(apt1 + 10, 0, max);
	if (mnw.first_miss_cycle) {
		apt1 = 0;
		apt2 = max;
		min_dis_sqr = NO_MIN;
	}
	for (apt_lcl = apt1; apt_lcl <= apt2; apt_lcl++) {
		apt_wrl = apt_lcl_to_wrl[apt_lcl];
		char in = 0;
		if (!valid_apt(apt_wrl)) {
			apt_inrange[apt_lcl] = 0;
			continue;
		}
		const vec_apt_struct& a = vec_apt[apt_wrl];
		for (const vec_rwy_struct& r : a.rwy) {
			const std::vector<vec_rwy_pol_struct>* p = geo_of(r);
			if (r.num_str[0] == 'x' || !p) continue;
			if (APT_record_in_view(r, *p)) in = 1;
		}
		apt_inrange[apt_lcl] = in;
		// These types still get their in-view flag but cannot become the closest airport. The
		// empty test also protects apt_dis_sqr(), which reads the first record.
		if (a.apt_type == 16 || a.apt_type == 17 || a.apt_type == 20 || a.rwy.empty()) continue;
		float d = apt_dis_sqr(a);
		if (d < min_dis_sqr) {
			min_dis_sqr = d;
			apt_wrl_closest = apt_wrl;
			apt_lcl_closest = apt_lcl;
		}
	}
	// Only the window that reaches the last airport ends a round, so the closest one is announced
	// after all have been compared.
	if (apt2 == max) publish();
	// After evaluating every airport at once the next sweep starts again at the first window:
	// starting at the second would publish the closest of the rest, without the first ten.
	if (mnw.first_miss_cycle) apt1 = -10;
}

void APT_sign_cells(const char num_str[3], int j, int cells[3])
{
	// j 0 is the opposite direction, 18 tens of degrees away, wrapped into 1 to 36: "09L" gives 27
	// there and stays 09 for j 1.
	int n = intwrap(10 * chr_to_int(num_str[0]) + chr_to_int(num_str[1]) + (j == 0 ? 18 : 0), 1, 36);
	cells[0] = n / 10;
	cells[1] = n % 10;
	cells[2] = 15;
	char s = num_str[2];
	// Left and right trade places when seen from the other direction, so the suffix swaps along
	// with the number. Any other suffix keeps cell 15.
	if (j == 0 && s == 'L') cells[2] = 11;
	if (j == 0 && s == 'R') cells[2] = 10;
	if (j == 1 && s == 'R') cells[2] = 11;
	if (j == 1 && s == 'L') cells[2] = 10;
}

void snow_vert(float* p, int has_litemap)
{
	// One repeat of the snow texture covers 50 units. Subtracting the drift moves the pattern with
	// the wind, and the next line turns it to line up with the wind direction.
	float s0 = (p[0] - snow_dx) * 0.02f, t0 = (p[2] - snow_dz) * 0.02f;
	float st[2] = {s0 * coswindpsi + t0 * sinwindpsi, s0 * sinwindpsi - t0 * coswindpsi};
	if (glMultiTexCoord2fvARB_ptr)
		glMultiTexCoord2fvARB_ptr(GL_TEXTURE0_ARB, st);
	else
		glTexCoord2fv(st);
	if (has_litemap && glMultiTexCoord2fvARB_ptr) {
		float lt[2];
		ret_lite_st(p, lt);
		glMultiTexCoord2fvARB_ptr(GL_TEXTURE1_ARB, lt);
	}
	// The vertex goes last, since it is what sends the coordinates set above.
	glVertex3fv(p);
}

void plot_airports()
{
	// Outside the hook test, so the flags and the closest airport stay current even when the hook
	// turns the drawing off.
	APT_sweep();
	if (VLPDoDrawingHook(4)) {
		snow_and_anchors();
		if (ren.plot_lan_litemap) turn_lite_on();
		OGL_poly_offset(2);
		int max = intlim(apt_lcl_max, -1, 299);
		for (apt_lcl = 0; apt_lcl <= max; apt_lcl++) {
			apt_wrl = apt_lcl_to_wrl[apt_lcl];
			if (!valid_apt(apt_wrl)) continue;
			// The closest airport is handled even out of view, because one_airport() also sets the
			// ground under the aircraft, which must not depend on where the camera looks.
			if (!apt_inrange[apt_lcl] && apt_wrl != msc.loc_apt_wrl) continue;
			one_airport();
		}
		OGL_poly_offset(0);
		if (ren.plot_lan_litemap) turn_lite_off();
		APT_lites();
	}
	VLPDoDrawingHook(5);
}
