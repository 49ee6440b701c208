// Craftforge's landing gear window. Every field is drawn on veh[0] by a widget that holds it
// within its range in every frame it is shown; hidden fields keep their values.
#include "programs/craftforge/pln_gear.h"

#include <cmath>
#include <string>

#include "aircraft/ACF_parts.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/craftforge/PLN_MAIN.h"

using std::string;

// Draws the landing gear window afresh in every frame and edits veh[0] directly, with no copy to
// apply or cancel. CF_gear_window picks the tab: one column per leg beside the panels for the
// whole gear, or a grid of ten door panels with draggable outlines. The widgets write into the
// record as they are drawn, so code further down the same frame already sees the new value. Only
// the corner selection outlives a frame; it carries a drag from the click to the release.
static craftforge::stg_struct& cs = craftforge::stg;

// Corner and door being dragged, -9 when there is none. All ten door outlines share the pair, so a
// corner moves only in the door that b_sel names.
int c_sel = -9, b_sel = -9;

static string T(int i) { return stl.text[i]; }
// name and unit are flags that select which portions of the label are shown, letting a row of
// equal fields carry its name and its unit just once.
static string col(const string& label, int name, int unit)
{
	string out;
	label_part(label, &out, name, unit);
	return out;
}
static string xyz(int text, char axis) { return string(xyz_name(T(text), axis)); }

int CF_gear_last_leg()
{
	// Scans down from the highest slot, so with 70 in use and 71 and 72 free the result is 70.
	// Slot 67 is returned without a test, hence also when no leg exists.
	for (int g = 72; g > 67; g--)
		if (veh[0].part_eq[g]) return g;
	return 67;
}

// Overwrites the types of all six legs, the switches of parts 61 to 66, and stations 0 to 7,
// points 0 to 9, of bodies 61 and 62. Other leg settings stay as they are.
void CF_skid_preset()
{
	veh_struct& v = veh[0];
	for (int c = 0; c < 6; c++) {
		v.gear_type[67 + c] = c < 4 ? 1 : 0;
		v.part_eq[61 + c] = c < 2 ? 1 : 0;
	}
	// The Z distance between legs 67 and 69 scales the skid's length and its upturned end. With L
	// = 10 the stations run from Z = -6 to Z = 12, and the first one is raised by 0.48.
	const float L = ret_gear_znodef(0, 69) - ret_gear_znodef(0, 67);
	static const float fz[8] = {-0.6f, -0.58f, -0.55f, -0.52f, -0.48f, 0.5f, 1.18f, 1.2f};
	static const float fy[8] = {0.048f, 0.03f, 0.013f, 0.005f, 0, 0, 0, 0};
	for (int p = 61; p <= 62; p++)
		for (int s = 0; s < 8; s++) {
			// The first and last stations are single points: the skid's tips.
			const float r = (s == 0 || s == 7) ? 0.0f : v.tire_radius[p];
			for (int k = 0; k < 10; k++) {
				const float a = 2.0f * (float)M_PI * (float)(k % 9) / 9.0f;  // point 9 closes the ring
				v.body_Z[p][s][k] = L * fz[s];
				v.body_X[p][s][k] = r * std::sin(a);
				v.body_Y[p][s][k] = r * std::cos(a) + L * fy[s];
			}
		}
}

// ---------------------------------------------------------------- legs (tab 0)

static void CF_leg_column(int c, int last)
{
	veh_struct& v = veh[0];
	const int g = 67 + c;
	const float x = 120 + 94 * c, t = mnw.win_dy - 28.0f - 34.0f;
	BTN_textlist(x, t - 30, &v.gear_type[g], T(166), col(T(167), c == 0, c == 5));
	// The list above may have changed the type in this very frame, so the test follows it and a
	// leg just switched off loses its fields at once.
	if (v.gear_type[g] <= 0) return;
	// Names in column 0 only, units in the column of the last existing leg.
	const int n = c == 0, u = g == last;
	BTN_flt(x, t - 70, &v.Zarm[g], 5, 2, 1, col(xyz(169, 'z'), n, u));
	BTN_flt(x, t - 105, &v.Xarm[g], 5, 2, 1, col(xyz(170, 'x'), n, u));
	BTN_flt(x, t - 140, &v.Yarm[g], 5, 2, 1, col(xyz(171, 'y'), n, u));
	BTN_flt(x, t - 175, &v.gear_lonE[g], 3, 0, 1, col(T(172), n, u));
	BTN_flt(x, t - 210, &v.gear_latE[g], 3, 0, 1, col(T(173), n, u));
	BTN_flt(x, t - 245, &v.gear_lonR[g], 3, 0, 1, col(T(174), n, u));
	BTN_flt(x, t - 280, &v.gear_latR[g], 3, 0, 1, col(T(175), n, u));
	BTN_flt(x, t - 315, &v.gear_leglen[g], 4, 2, 0, col(T(176), n, u));
	BTN_flt_range(x, t - 350, &v.tire_radius[g], 4, 2, 0.01f, 99.99f, col(T(177), n, u));
	BTN_flt_range(x, t - 385, &v.tire_swidth[g], 4, 2, 0.01f, 99.99f, col(T(93), n, u));
	BTN_flt(x, t - 420, &v.gear_axiR[g], 3, 0, 1, col(T(178), n, u));
	BTN_flt(x, t - 455, &v.strut_comp[g], 2, 1, 1, col(T(465), n, u));
	BTN_flt_range(x, t - 490, &v.gear_cyctim[g], 3, 1, 0.1f, 99.9f, col(T(179), n, u));
	BTN_bool(x, t - 520, &v.part_eq[61 + c], col(T(168), n, u), 0);
	BTN_bool(x, t - 545, &v.gear_steers[g], col(T(51), n, u), 0);
}

static void CF_gear_legs()
{
	veh_struct& v = veh[0];
	const float t = mnw.win_dy - 28.0f - 34.0f;
	const int gear = v.has_gear != 0;
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, 700, -1, "", &xn, &yn);
	// Kept because the calls below overwrite xn. They stack the right-hand panels from the bottom
	// up, each starting at the yn the previous one returned, so their order matters.
	const float xr = xn;
	BTN_subwin(34, 13, xr, 10, -1, 100, gear ? T(497) : "", &xn, &yn);
	BTN_subwin(34, 13, xr, yn, -1, 190, T(426), &xn, &yn);
	BTN_subwin(34, 13, xr, yn, -1, 240, gear ? T(425) : "", &xn, &yn);
	BTN_subwin(34, 13, xr, yn, -1, -1, gear ? T(424) : "GROUND ATTITUDE", &xn, &yn);

	// Found once before the loop, so all six columns agree on which one shows the units.
	const int last = CF_gear_last_leg();
	for (int c = 0; c < 6; c++) CF_leg_column(c, last);

	if (!gear) {
		BTN_flt(920, t - 40, &v.the_eqlbm, 3, 1, 1, "-ground attitude|(deg)");
	} else {
		BTN_bool(xr + 20, t - 30, &v.gear_retract, T(180), 0);
		BTN_flt_range(920, t - 70, &v.gear_door_size, 3, 1, 1, 99.9f, T(181));
		BTN_flt(920, 525, &v.nw_steerdeg1, 3, 1, 0, T(182));
		BTN_flt(920, 475, &v.nw_cutoff_omega, 3, 0, 0, T(183));
		BTN_flt(920, 425, &v.nw_steerdeg2, 3, 1, 0, T(184));
		BTN_flt(920, 375, &v.nw_side_k, 3, 0, 0, T(498));
		BTN_flt(920, 70, &v.roll_co, 4, 3, 0, T(495));
		BTN_flt(920, 30, &v.brake_co, 3, 2, 0, T(496));
	}
	// The water rudder fields are drawn with or without gear, unlike the branches above.
	BTN_flt(920, 270, &v.water_rud_longarm, 4, 1, 0, T(185));
	BTN_flt(920, 220, &v.water_rud_area, 4, 1, 0, T(186));
	BTN_flt(920, 170, &v.water_rud_maxdef, 3, 1, 0, T(187));
	if (BTN_action(xr + 60, 30, 0, 0, "set to default skids")) CF_skid_preset();
}

// ---------------------------------------------------------------- doors (tab 1)

// The outline editor of door i in the area whose top left is (x0, top).
static void CF_door_outline(int i, float x0, float top)
{
	veh_struct& v = veh[0];
	const float w = 160, h = 110, mid = x0 + w * 0.5f;
	BTN_frame2(15, x0, top - h, w, h, "");
	for (int k = 0; k <= 10; k++) {
		OGL_line(55, 1.0f, x0 + w * k / 10.0f, top - h, x0 + w * k / 10.0f, top);
		OGL_line(55, 1.0f, x0, top - h + h * k / 10.0f, x0 + w, top - h + h * k / 10.0f);
	}
	// Pixels per body unit: the panel's height spans exactly one door size. With size 2, s is 55,
	// and a corner at geo[2] = 1, geo[1] = -2 lands 55 pixels right of the middle, on the bottom
	// edge.
	const float size = v.gear_door_size, s = 110.0f / size;
	if (mnw.mouse_lifted) c_sel = b_sel = -9;
	const int inside = mnw.mx >= x0 && mnw.mx <= x0 + w && mnw.my >= top - h && mnw.my <= top;
	float nearest = 9.9e9f;
	for (int c = 0; c < 4; c++) {
		float* geo = v.gear_door_geo[i][c];
		const float* nxt = v.gear_door_geo[i][(c + 1) % 4];
		const float px = mid + geo[2] * s, py = top + geo[1] * s;
		OGL_fillrect(40, 1.0f, px - 2.5f, py - 2.5f, 5, 5);
		OGL_line(40, 1.0f, px, py, mid + nxt[2] * s, top + nxt[1] * s);
		// The distance has no limit, so a click anywhere inside takes the nearest corner, the
		// lower index on a tie. The inside test keeps the other doors from claiming the same
		// click.
		if (mnw.mouse_clicked && inside) {
			const float d = std::hypot(mnw.mx - px, mnw.my - py);
			if (d < nearest) nearest = d, c_sel = c, b_sel = i;
		}
		if (geo[2] < -0.75f * size) geo[2] = -0.75f * size;
		if (geo[2] > 0.75f * size) geo[2] = 0.75f * size;
		if (geo[1] < -size) geo[1] = -size;
		if (geo[1] > 0.0f) geo[1] = 0.0f;
	}
	// The dragged corner follows the pointer; its limits apply from the next frame.
	if (mnw.now_dragging && b_sel == i && c_sel >= 0 && c_sel < 4) {
		v.gear_door_geo[i][c_sel][2] = (mnw.mx - mid) / s;
		v.gear_door_geo[i][c_sel][1] = (mnw.my - top) / s;
	}
}

static void CF_gear_doors()
{
	veh_struct& v = veh[0];
	const float t = mnw.win_dy - 28.0f - 34.0f;
	for (int i = 0; i < 10; i++) {
		// Five doors to a row: door 7 stands in column 2 of the second row, at x0 = 414.
		const float x0 = 10 + 202 * (i % 5), y0 = t - 340 - 350 * (i / 5);
		float xn = 0, yn = 0;
		BTN_subwin(34, 13, x0, y0, 192, 340, "", &xn, &yn);
		// The widget that holds this size within its range is on the other tab, so the floor is
		// repeated here, before the outline divides by it.
		if (v.gear_door_size < 1.0f) v.gear_door_size = 1.0f;
		const float x = x0 + 110, top = y0 + 340;
		// The list stands so that its label, the widest of the column, clears the panel's border.
		BTN_textlist(x - 6, top - 25, &v.gear_door_typ[i], T(188), T(540));
		if (v.gear_door_typ[i] == 0) continue;
		BTN_flt(x, top - 55, &v.gear_door_axi_rot[i], 3, 1, 1, T(189));
		BTN_flt(x, top - 85, &v.gear_door_loc[i][2], 4, 1, 1, xyz(190, 'z'));
		BTN_flt(x, top - 115, &v.gear_door_loc[i][0], 3, 1, 1, xyz(538, 'x'));
		BTN_flt(x, top - 145, &v.gear_door_loc[i][1], 3, 1, 1, xyz(538, 'y'));
		BTN_flt(x, top - 175, &v.gear_door_ext_ang[i], 4, 1, 1, T(191));
		BTN_flt(x, top - 205, &v.gear_door_ret_ang[i], 4, 1, 1, T(539));
		CF_door_outline(i, x0 + 16, top - 228);
	}
}

int CF_gear_window(int win)
{
	// The 0 tells the caller that the window number is not the gear window and nothing was drawn.
	if (win != 618) return 0;
	if (cs.gearW_tab == 0) CF_gear_legs();
	else CF_gear_doors();
	return 1;
}
