// The legacy pathway display (kind 191) and bomb camera (kind 435): one synthetic 3-D view of
// terrain and runways inside the slot, with the head-up styles and readouts over the pathway
// picture, the map mode, and the bomb camera's steering pad.
#include <algorithm>
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_fms.h"
#include "panel/old_gl3.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_text.h"
#include "panel/p_hud.h"

// Renders sky, terrain and runways from the aircraft's view point or from a bomb, inside a
// rectangle of the current slot. OLD_update_HITS checks power, failure and arming, settles the
// mode, then sets the projection and runs the passes in a fixed order, because each one draws with
// the matrix and state left by the calls before it. Flat symbols and mouse steering come only
// after the projection has been put back. This array holds one mode per slot, 5 for the 3-D
// picture and 6 for the moving map; the distances and light terms in dims are kept after their
// first use.
int OLD_HITS_mode[2] = {5, 6};

void OLD_hits_reset() { OLD_HITS_mode[0] = 5, OLD_HITS_mode[1] = 6; }

namespace {

// Used for both the backdrop and the fog, so distant terrain fades into the sky without an edge.
const float r_sky = 0.7f, g_sky = 0.8f, b_sky = 1.0f;
const float steer_x = 0.0f, steer_y = -62.0f;

// Distances (metres) and the light direction, worked out once.
struct hits_dims {
	bool set = false, light_set = false;
	float nearDIM, fogDIM, visDIM, bak1DIM, bak2DIM, clipDIM;
	float sinlat, coslat, sindir, cosdir;
} dims;

bool is_bomb_type(int t) { return t == 14 || t == 21; }

// The bomb the camera looks from: the last carried one, replaced by the last released one.
int choose_bomb()
{
	// Both loops overwrite, so the highest station wins within each group and a released bomb
	// beats a carried one: carried at 2 and 5 with one released at 3 gives 3. The result stays -1
	// when neither loop finds a bomb.
	int bomb_en = -1;
	for (int w = 0; w < 24; w++) {
		const auto& p = veh[0].wpn[w];
		if (wpn_can_exist(0, w) && !(p.free_flyer && p.action_mode) && is_bomb_type(p.type)) bomb_en = w;
	}
	for (int w = 0; w < 24; w++) {
		const auto& p = veh[0].wpn[w];
		if (wpn_can_exist(0, w) && p.free_flyer && p.action_mode == 1 && is_bomb_type(p.type)) bomb_en = w;
	}
	return bomb_en;
}

bool wet(int i, int j) { return landuse[i][j] == 14 || landuse[i][j] == 15; }

// Texture pass of cell (i, j): 1 when a corner is of class 14 or 15.
int cell_pass(int i, int j) { return (wet(i, j) || wet(i, j + 1) || wet(i + 1, j + 1) || wet(i + 1, j)) ? 1 : 0; }

// Adds one vertex column to the open strip. The texture coordinates advance by 1 per column and
// run 0 to 1 across the row, so each cell spans one unit square of texture.
void two_vertices(int i, int j)
{
	OLD3_normal(planenrml[i][j]);
	OLD3_texcoord((float)i, 0.0f);
	OLD3_vertex(planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
	OLD3_normal(planenrml[i][j + 1]);
	OLD3_texcoord((float)i, 1.0f);
	OLD3_vertex(planexyz[i][j + 1][0], planexyz[i][j + 1][1], planexyz[i][j + 1][2]);
}

// Runs of cells of one pass along each row, each closed by the next vertex column.
void terrain(int i1, int j1, int i2, int j2)
{
	int p = env.planet == 1 ? 1 : 0;
	// The window is held within the loaded grid; its last vertex column only closes strips.
	i1 = std::max(i1, 0), j1 = std::max(j1, 0);
	// The cell tests read column i + 1 and row j + 1, so the ends stop at the last index, not one
	// past it.
	i2 = std::min({i2, regn_imax[p], REGION_IDIM - 1});
	j2 = std::min({j2, regn_jmax[p], REGION_JDIM - 1});
	const int tex[2] = {196, 197};
	for (int t = 0; t < 2; t++) {
		OLD3_bind(tex[t], 0);
		for (int j = j1; j < j2; j++) {
			bool instrip = false;
			for (int i = i1; i <= i2; i++) {
				// Column i2 is not a cell, so it always closes an open strip. If only cells 3 and
				// 4 belong to this pass, vertex columns 3, 4 and 5 are sent and the strip ends at
				// 5.
				bool mine = i < i2 && cell_pass(i, j) == t;
				if (!instrip && !mine) continue;
				if (!instrip) OLD3_begin(OLD3_TRIANGLE_STRIP);
				instrip = true;
				two_vertices(i, j);
				if (!mine) {
					OLD3_end();
					instrip = false;
				}
			}
			if (instrip) OLD3_end();
		}
	}
}

// Compares x and z only, with a margin of 2000 m around the window so that a runway straddling its
// edge is kept.
bool near_extent(const float* p, float x1, float z1, float x2, float z2)
{
	return p[0] >= x1 - 2000 && p[0] <= x2 + 2000 && p[2] >= z1 - 2000 && p[2] <= z2 + 2000;
}

void runways(float x1, float z1, float x2, float z2)
{
	OLD3_poly_offset(1);
	// The loop counters here are shared variables, not locals, and OLD_plot_cool_hud runs its
	// loops on the same ones. The two passes must therefore follow each other and not be nested.
	for (apt_lcl = 0; apt_lcl <= apt_lcl_max && apt_lcl < 300; apt_lcl++) {
		apt_wrl = apt_lcl_to_wrl[apt_lcl];
		if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) continue;
		const vec_apt_struct& apt = vec_apt[apt_wrl];
		for (rwy_wrl = (int)apt.rwy.size() - 1; rwy_wrl >= 0; rwy_wrl--) {
			const vec_rwy_struct& r = apt.rwy[rwy_wrl];
			if (r.num_str[0] == 'x' || r.surf_tex == 177) continue;
			rwy_geo = r.geo_ind;
			if (rwy_geo < 0 || rwy_geo >= (int)vec_rwy_geo.size()) continue;
			const auto& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
			int pol_hi = (int)pol.size() - 1;
			if (pol_hi < 0) continue;
			if (near_extent(pol[0].xyz[0], x1, z1, x2, z2) || near_extent(pol[pol_hi].xyz[1], x1, z1, x2, z2))
				OLD3_runway(apt_wrl, rwy_wrl, rwy_geo, 0);
		}
	}
	OLD3_poly_offset(0);
}

void set_dims()
{
	if (dims.set) return;
	dims.set = true;
	float nm = con.nmtomtrs;
	// With 1852 m to the mile the fog is complete at 8 nm, inside the 11 nm used for the terrain
	// window, so the edge of the grid is hidden.
	dims.nearDIM = 0.001f * nm, dims.fogDIM = 10 * nm, dims.visDIM = 11 * nm;
	// The backdrop is drawn before the heading turn, so its points lie at most sqrt(20 * 20 + 8 *
	// 8), about 21.5 nm, deep. The far plane at 25 nm must stay beyond that or it would cut holes
	// in the sky.
	dims.bak1DIM = 20 * nm, dims.bak2DIM = dims.bak1DIM * 0.4f, dims.clipDIM = 25 * nm;
}

void set_light_dims()
{
	if (dims.light_set) return;
	dims.light_set = true;
	dims.sinlat = std::sin(30 * con.degtorad), dims.coslat = std::cos(30 * con.degtorad);
	// Together with sinlat these form a unit vector, about (0.43, 0.75, 0.5).
	dims.sindir = std::sin(30 * con.degtorad) * dims.coslat, dims.cosdir = std::cos(30 * con.degtorad) * dims.coslat;
}

void backdrop()
{
	OLD3_setstate(1, 0, 3, 4, 8, 10);
	OLD3_color_rgba(r_sky, g_sky, b_sky, 1, 1);
	OLD3_depth_func(OLD3_ALWAYS);
	float b1 = dims.bak1DIM, b2 = dims.bak2DIM;
	// Pairs of y and z tracing a tube around the x axis: from behind the viewer, underneath, ahead
	// at negative z, overhead and back. The gap left between the first and last points is directly
	// behind.
	const float yz[9][2] = {{-b2, b1}, {-b1, b2}, {-b1, -b2}, {-b2, -b1}, {0, -b1},
	                        {b2, -b1}, {b1, -b2}, {b1, b2},   {b2, b1}};
	OLD3_begin(OLD3_QUAD_STRIP);
	for (auto& p : yz) {
		OLD3_vertex(2 * b1, p[0], p[1]);
		OLD3_vertex(-2 * b1, p[0], p[1]);
	}
	OLD3_end();
	OLD3_depth_func(OLD3_LEQUAL);
}

void light_and_fog()
{
	set_light_dims();
	OLD3_setstate(0, 1, 2, 4, 8, 10);
	const float fog_col[4] = {r_sky, g_sky, b_sky, 1};
	OLD3_fog(fog_col, dims.fogDIM * 0.4f, dims.fogDIM * 0.8f);
	const float lgt_amb1[4] = {1, 1, 1, 1}, lgt_dif1[4] = {1, 1, 1, 1};
	const float lgt_dir1[4] = {dims.sindir, dims.cosdir, dims.sinlat, 0};
	OLD3_light0(lgt_amb1, lgt_dif1, lgt_dir1);
}

// Finite local metres, truncated toward zero, for the grid window.
int whole_metres(double v) { return std::isfinite(v) ? (int)fltlim((float)v, -1e9f, 1e9f) : 0; }

void overlay(float s)
{
	OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
	// The HSI routine draws at the slot origin, so the origin itself is moved. Both shifts must be
	// undone in full before returning, or whatever uses the origin next lands in the wrong place.
	mnw.win_y -= 76 * s;
	OLD_update_DG_HSI();
	mnw.win_x += 100 * s;
	OLD_fill(61, 1, -12 * s, -50 * s, 24 * s, 100 * s);
	float v = flt[0].vvi_ind_fpm * 0.01f;
	OLD_plot_clear_tape(43, 44, -11, 10, 0, 50, -999, v, 1, 5, 5, 2, 0, 110);
	OLD_number(43, -25 * s, -3 * s, v, 2, 0, 1, 110);
	mnw.win_x -= 100 * s;
	mnw.win_y += 76 * s;
	// Scaled to fit four digits without decimals: 29.92 is shown as 2992.
	float baro_plot = nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
	OLD_number(49, 88 * s, -22 * s, baro_plot, 4, 0, 0, 110);
	OLD_number(45, -98 * s, -22 * s, flt[0].Mach, 5, 3, 0, 110);
	OLD_text(45, -111 * s, -22 * s, "M=", 9999, 110);
}

void steering_pad(int bomb_en)
{
	if (!mnw.now_dragging) return;
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	if (mx < steer_x - 15 || mx > steer_x + 15 || my < steer_y - 15 || my > steer_y + 15) return;
	// Full deflection is reached 9 units from the centre, and the remaining 6 units of the pad
	// hold it: 4.5 to the right gives 0.5. The elevator has the opposite sign, so a pointer above
	// the centre gives a negative value.
	veh[0].wpn[bomb_en].rudd_rat = fltlim((mx - steer_x) / 9, -1, 1);
	veh[0].wpn[bomb_en].elev_rat = -fltlim((my - steer_y) / 9, -1, 1);
}

}  // namespace

void OLD_update_HITS(int index)
{
	bool is_bomb = ins_type == 435;
	if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
	if (flt[0].fail_stat[7] == 6) return;
	if (is_bomb && !stg.bom_armed) return;
	float s = ins_size;
	index = index == 1 ? 1 : 0;  // the loop counts slots 0, 1, 0 ...; anything else is the first
	if (!is_bomb) {
		if (OLD_but_mouse_region(-98, -160, -78, -140, 0)) OLD_HITS_mode[index] = 5;
		if (OLD_but_mouse_region(-64, -160, -44, -140, 0)) OLD_HITS_mode[index] = 6;
		if (OLD_HITS_mode[index] == 6) {
			OLD_plot_INS_handle(-54 * s, -150 * s, 0);
			// The map replaces the whole 3-D picture, so this returns before any projection is set
			// up.
			OLD_update_EFIS_map();
			return;
		}
		OLD_plot_INS_handle(-88 * s, -150 * s, 0);
	}
	int bomb_en = -1;
	if (is_bomb) {
		bomb_en = choose_bomb();
		if (bomb_en < 0) return;
	}
	set_dims();
	int ir, jr, xr, zr;
	float phi, the, psi, eye[3];
	if (is_bomb) {
		const auto& w = veh[0].wpn[bomb_en];
		ir = w.i, jr = w.j, xr = whole_metres(w.x), zr = whole_metres(w.z);
		phi = w.phi_wrl, the = w.the_wrl, psi = w.psi_wrl;
		eye[0] = w.x, eye[1] = w.y, eye[2] = w.z;
	} else {
		ir = flt[0].i, jr = flt[0].j, xr = whole_metres(flt[0].dob_x), zr = whole_metres(flt[0].dob_z);
		phi = flt[0].phi, the = flt[0].the, psi = flt[0].psi;
		for (int k = 0; k < 3; k++) eye[k] = ren.view_xyz[k];
	}
	int i1, j1, i2, j2;
	float x1, z1, x2, z2;
	// One call yields both windows: grid indices for terrain and metres for runways.
	HUD_view_dims(ir, jr, xr, zr, &i1, &j1, &i2, &j2, &x1, &z1, &x2, &z2, psi, dims.visDIM);
	float dx = is_bomb ? 62.0f : 83.0f, dy1 = is_bomb ? -42.0f : -10.0f, dy2 = is_bomb ? 52.0f : 138.0f;
	OLD3_viewport(3, -1, -1, 1, 1, mnw.win_x - dx * s, mnw.win_y + dy1 * s, mnw.win_x + dx * s, mnw.win_y + dy2 * s,
	              dims.nearDIM, dims.clipDIM, 1);
	OLD3_rotate(phi, 0, 0, 1);
	OLD3_rotate(the, -1, 0, 0);
	// Only roll and pitch are applied so far, so the sky tilts with the horizon but stays centred
	// on the viewer. Drawn after the heading turn and translation, it would be left behind as the
	// aircraft moves.
	backdrop();
	OLD3_rotate(psi, 0, 1, 0);
	OLD3_translate(-eye[0], -eye[1], -eye[2]);
	light_and_fog();
	terrain(i1, j1, i2, j2);
	runways(x1, z1, x2, z2);
	if (!is_bomb) OLD_plot_cool_hud(1);
	// Ends the 3-D view; the pad and the overlay work in window units.
	OLD3_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	if (is_bomb)
		steering_pad(bomb_en);
	else
		overlay(s);
}
