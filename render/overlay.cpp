// The two-dimensional overlay drawn over the world and the cockpit.
#include "render/overlay.h"

#include <cmath>

#include "devices/HL_SPEECH.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "render/camera.h"
#include "render/hl_scene.h"
#include "render/hl_instr_light.h"

// Draws the overlay in layers and takes its mouse input in the same pass. WORLD_scene_2d_overlay
// runs the head-up display first, because OVL_hud_on_screen decides how dark the later boxes are,
// and lays the tint last, over everything else. Its box flag lets the replay bar, text display,
// checklist, spoken text and menu exclude one another in that order. The tint strengths and the
// checklist's place last between renders in the variables here until OVL_reset_state clears them.
static float g_redout = 0, g_blackout = 0, o2_blackout = 0, sunglare = 0;
static float chk_x = 200, chk_dy = 60, chk_y = 0, chk_dx = 0;
static int chk_placed = 0;
static const float gray_x1 = 2, gray_x2 = 1022;
int OVL_hud_on_screen = 0;

float OVL_box_darkness() { return OVL_hud_on_screen ? 0.9f : 0.5f; }

void OVL_reset_state()
{
	g_redout = g_blackout = o2_blackout = sunglare = 0;
	chk_placed = 0;
}

// Window height in interface units: 1080 pixels at scale 1.5 make 720. A scale of 0 or less falls
// back to plain pixels instead of dividing.
static float win_h() { return mnw.xy_scale > 0.0f ? (float)mnw.y_res_now / mnw.xy_scale : (float)mnw.y_res_now; }

static int is_panel_view(int v) { return (v >= 1500 && v <= 1513) || v == 1520; }

static void small_cross(float x, float y)
{
	OGL_line(0, 0.5f, x - 5, y, x + 5, y);
	OGL_line(0, 0.5f, x, y - 5, x, y + 5);
}

static void hud_pass()
{
	// Cleared before the view test, so a view without a head-up display does not keep the flag of
	// an earlier render.
	OVL_hud_on_screen = 0;
	int v = ren.view_type_act;
	if (v != 1500 && v != 1524) return;
	set_lit_ins(2);
	// Two passes over the slots fix the drawing order: type 553 goes down first, and types 554 to
	// 572 land on top of it.
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] == 553 && scn_calls.hud_slot) scn_calls.hud_slot(s);
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] >= 554 && veh[0].ins_type[s] <= 572 && scn_calls.hud_slot)
			scn_calls.hud_slot(s);
	// The slots may leave their own origin and size behind; the rest of the overlay counts from
	// the window's corner at size 1.
	mnw.win_x = mnw.win_y = 0;
	ins_size = 1.0f;
}

static void control_crosses()
{
	int v = ren.view_type_act;
	float cx = is_panel_view(v) ? veh[0].HUD_ctr_x : 512.0f;
	int img = CAM_panel_image(v);
	// On a panel view the centre follows the panel as it scrolls by look_up; a negative image
	// number means no panel, and the window's middle is used.
	float cy = img >= 0 ? veh[0].HUD_ctr_y[img] - mnw.look_up : win_h() * 0.5f;
	if (!mnw.replay_mode && mnw.mouse_is_joy) {
		OGL_framerect(0, 0.5f, cx - 100, cy - 100, 200, 200);
		small_cross(cx, cy);
	}
	int net_ctl = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17] || net.getting_rawjoy ||
	              net.getting_astab || net.getting_flightcons;
	// Without mouse flying, this cross shows the yoke position, but only when no joystick, yoke or
	// network source supplies it. Roll 0.5 and pitch 0.2 put it 50 right of and 20 below the
	// centre.
	if (!mnw.mouse_is_joy && !mnw.has_joy && !mnw.eq_pfc_yoke && !net_ctl && !mnw.replay_mode)
		small_cross(cx + 100.0f * mnw.YK_roll, cy - 100.0f * mnw.YK_ptch);
}

float OVL_replay_x(float t)
{
	// An empty recording would divide by zero, so the marker stands in the middle.
	if (pat.hitime == pat.lotime) return 511.5f;
	// The bar runs from 10 to 1013. With times 100 to 300, t = 150 gives 10 + 50 * 1003 / 200 =
	// 260.75. replay_bar inverts this formula for dragging, so the two must change together.
	return fltlim(10.0f + (t - pat.lotime) * 1003.0f / (pat.hitime - pat.lotime), 10.0f, 1013.0f);
}

// A mark's box: its frame line, a clear row, the label's cell (descenders in its lowest row,
// the tallest letters in its tenth), a clear row and the frame line again. Stacked boxes keep
// one clear row between them.
static const int MARK_BOX_H = 14, MARK_STACK = MARK_BOX_H + 1;

std::vector<ovl_label> OVL_layout_marks(const std::vector<float>& xs, const std::vector<float>& ws, float sh)
{
	std::vector<ovl_label> out;
	const int first_y = intround(sh - 80.0f);  // the box's top clear of the bar's foot at sh - 63
	int pa = -9999, pb = -9999, py = first_y;
	// The result has one label for each mark in the same order, which replay_bar relies on when it
	// matches labels to marks by index.
	for (size_t i = 0; i < xs.size() && i < ws.size(); i++) {
		int x = intround(xs[i]), w = intround(ws[i]);
		int a = intround(x - w / 2.0f), b = intround(x + w / 2.0f);
		int y = first_y;
		// A label nearer than 5 units to the one before it drops one box lower. Marks at 100 and
		// 110, each 40 wide, span 80 to 120 and 90 to 130, so the second sits 15 below the first.
		if (a < pb + 5 && pa - 5 < b) y = py - MARK_STACK;
		// At the window's edges the label is moved, not cut: a span of -3 to 27 becomes 8 to 38,
		// with its width kept.
		if (a < 8) b += 8 - a, a = 8;
		if (b > 1016) a -= b - 1016, b = 1016;
		out.push_back({a, b, y});
		pa = a, pb = b, py = y;
	}
	return out;
}

static const float transport_x[9] = {428, 448, 471, 489, 512, 535, 553, 576, 596};

int OVL_transport_at(float x, float y, float sh)
{
	// Some symbols stand only 18 apart while each takes 10 to either side, so the areas can
	// overlap. At x = 480 both 471 and 489 match, and the lower mode, 3, wins.
	for (int m = 0; m < 9; m++)
		if (fabsf(x - transport_x[m]) <= 10.0f && fabsf(y - (sh - 35.0f)) <= 10.0f) return m + 1;
	return 0;
}

static void triangle(float tip, float base, float y)
{
	OGL_setcolorINDEX(40, 1.0f);
	// A triangle pointing left winds the other way round from one pointing right: with face
	// culling on, one of the two directions would never show.
	const GLboolean culled = glIsEnabled(GL_CULL_FACE);
	if (culled) glDisable(GL_CULL_FACE);
	glBegin(GL_TRIANGLES);
	glVertex2f(tip + mnw.win_x, y + mnw.win_y);
	glVertex2f(base + mnw.win_x, y - 5 + mnw.win_y);
	glVertex2f(base + mnw.win_x, y + 5 + mnw.win_y);
	glEnd();
	if (culled) glEnable(GL_CULL_FACE);
}

static void transport_symbol(int mode, float x, float y, float a)
{
	OGL_setstate(1, 0, 3, 5, 9, 11);
	// The factor is divided out again at the end because current_alpha is shared, so a must not be
	// 0. The state is set first so that only the symbol is dimmed.
	ren.current_alpha *= a;  // the triangles and frames of the other modes are drawn faint
	switch (mode) {
	case 1: case 9: OGL_framerect(40, 1, x - 5, y - 5, 10, 10); break;
	case 2: triangle(x - 10, x, y); triangle(x, x + 10, y); break;
	case 3: triangle(x - 5, x + 5, y); break;
	case 4: OGL_fillrect(40, 1, x - 5, y - 5, 4, 10); triangle(x, x + 10, y); break;
	case 5: OGL_fillrect(40, 1, x - 5, y - 5, 4, 10); OGL_fillrect(40, 1, x + 1, y - 5, 4, 10); break;
	case 6: triangle(x, x - 10, y); OGL_fillrect(40, 1, x + 1, y - 5, 4, 10); break;
	case 7: triangle(x + 5, x - 5, y); break;
	case 8: triangle(x, x - 10, y); triangle(x + 10, x, y); break;
	default: break;
	}
	ren.current_alpha /= a;
}

static void replay_bar(float sh)
{
	// Read once: the clock and marker below show this time even if a drag changes totl_time
	// further down.
	float t = mnw.totl_time;
	int m = (int)(t / 60.0f);
	float s = t - 60.0f * (float)m;
	const float dark = OVL_box_darkness();
	OGL_grayrect(418, sh - 50, 606, sh - 25, dark);
	OGL_number(40, 498, sh - 50, (float)m, 2, 0, 101);
	OGL_string(40, 509, sh - 50, ":", 9999, 101);
	OGL_number(40, 514, sh - 50, s, 4, 2, 101);
	OGL_grayrect(4, sh - 63, 1020, sh - 50, dark);
	OGL_framerect(40, 1, 8, sh - 58, 1008, 3);
	OGL_framerect(40, 1, OVL_replay_x(t) - 1, sh - 62, 3, 11);
	if (mnw.now_dragging && mnw.mx >= 0 && mnw.mx <= 1024 && mnw.my >= sh - 72 && mnw.my <= sh - 48) {
		// The recording's ends may come in either order, so they are sorted before the dragged
		// time is limited to them.
		float lo = fltmin2(pat.lotime, pat.hitime), hi = fltmax2(pat.lotime, pat.hitime);
		mnw.totl_time = fltlim(pat.lotime + (mnw.mx - 10.0f) * (pat.hitime - pat.lotime) / 1003.0f, lo, hi);
	}
	std::vector<float> xs, ws;
	for (const mark_struct& mk : pat.mark) {
		xs.push_back(OVL_replay_x(mk.time));
		ws.push_back(str_dx(mk.mark_str));
	}
	std::vector<ovl_label> lab = OVL_layout_marks(xs, ws, sh);
	for (size_t i = 0; i < lab.size(); i++) {
		const ovl_label& L = lab[i];
		int x = intround(xs[i]);
		OGL_line(40, 1, (float)x, sh - 63, (float)x, sh - 50);
		const float h = (float)MARK_BOX_H;
		OGL_grayrect((float)L.a - 2, (float)L.y, (float)L.b + 2, (float)L.y + h, dark);
		OGL_framerect(40, 1, (float)L.a - 2, (float)L.y, (float)(L.b - L.a) + 4, h);
		// Kept as a panel whose edge counts the clear pixel inside the line: the label's ink
		// must stand off the frame all round.
		GLR_frame_keep(GLR_FRAME_PANEL, (float)L.a - 2, (float)L.y, (float)(L.b - L.a) + 4, h, 2.0f);
		OGL_string(40, (float)L.a, (float)L.y + 4, pat.mark[i].mark_str, 9999, 100);
		// The upper row of labels reaches into the bar's drag zone. As this test comes later,
		// dragging over a label snaps to the mark's own time instead of the bar position.
		if (mnw.now_dragging && mnw.mx >= L.a - 2 && mnw.mx <= L.b + 2 && mnw.my >= L.y && mnw.my <= L.y + h)
			mnw.totl_time = pat.mark[i].time;
	}
	for (int md = 1; md <= 9; md++) transport_symbol(md, transport_x[md - 1], sh - 35, md == mnw.replay_mode ? 1.0f : 0.5f);
	if (mnw.mouse_clicked) {
		int md = OVL_transport_at(mnw.mx, mnw.my, sh);
		if (md) mnw.replay_mode = md;
	}
}

static void status_lines(float sh)
{
	struct line {
		int entry, on;
		float x, dy;
	};
	int gear = 0;
	// Parts 67 to 72 have their failures at entries 37 to 42, hence the offset of 30. One fitted
	// part in state 6 is enough to raise the warning.
	for (int part = 67; part <= 72; part++)
		if (veh[0].part_eq[part] && flt[0].fail_stat[part - 30] == 6) gear = 1;
	int carb = 0;
	for (int e = 0; e < veh[0].num_engines && e < 8; e++)
		if (flt[0].ENGN_carb_ice[e] > 0.01f) carb = 1;
	int w = stg.warn_text;
	// Each entry gives a text number, its condition, and its place as x and distance below the
	// top. The first eight also need warn_text; the others show whatever that setting is.
	const line lines[] = {{377, w && mnw.track_net, 898, 30}, {378, w && mnw.disk_out, 898, 40},
	                      {379, w && gear, 898, 50},          {384, w && carb, 898, 60},
	                      {380, w && flt[0].over_g, 898, 70}, {381, w && flt[0].over_vne, 898, 80},
	                      {382, w && flt[0].over_vfe, 898, 90}, {383, w && flt[0].over_vle, 898, 100},
	                      {565, stg.cat_waiting, 512, 50},    {566, stg.tow_waiting, 512, 60},
	                      {567, stg.tow_inprog, 512, 70},     {568, stg.win_waiting, 512, 80},
	                      {569, stg.win_inprog, 512, 90},     {570, stg.car_inprog, 512, 100},
	                      {571, mnw.paused, 512, 110}};
	for (const line& l : lines)
		if (l.on) gray_string(69, l.x, sh - l.dy, stl.text[l.entry]);
}

static void place_checklist()
{
	// Placed once and then left alone, so a later change of y_off does not move the box. With
	// chk_x at 200 the width comes to 624.
	if (chk_placed) return;
	chk_y = mnw.y_off + 560;
	chk_dx = 1024 - 2 * chk_x;
	chk_placed = 1;
}

int OVL_checklist_click(float x, float y)
{
	// A click may arrive before the box was ever drawn, so its place is settled here as well.
	place_checklist();
	float ylo = chk_y + chk_dy - 12, yhi = chk_y + chk_dy - 2;
	if (y < ylo || y > yhi) return 0;
	int step = 0;
	if (x >= chk_x + 8 && x <= chk_x + 18) step = -1;
	else if (x >= chk_x + 19 && x <= chk_x + 29) step = 1;
	if (!step) return 0;
	// The step stops at both ends instead of wrapping, and the line number stays within 0 to 199
	// even if checklist_max is larger. A click at either end still counts as taken and speaks the
	// line again.
	msc.checklist_now = intlim(msc.checklist_now + step, 0, intlim(msc.checklist_max, 0, 199));
	SPEECH_speakstring(stl.buff_checklist[msc.checklist_now], 0);
	return 1;
}

static void checklist()
{
	place_checklist();
	float x = chk_x, y = chk_y, dx = chk_dx, dy = chk_dy;
	OGL_grayrect(x, y, x + dx, y + dy + 4, 0.5f);
	OGL_string(40, x + 9, y + dy - 9, "< >", dx - 20, 101);
	OGL_string(40, x + 10, y + dy - 25, stl.buff_checklist[intlim(msc.checklist_now, 0, 199)], dx - 20, 101);
	OGL_framerect(40, 1, x + 8, y + dy - 12, 9, 10);
	OGL_framerect(40, 1, x + 19, y + dy - 12, 9, 10);
	if (mnw.mouse_clicked) OVL_checklist_click(mnw.mx, mnw.my);
}

static void night_grain()
{
	// New random offsets and a random span of 2 to 4 texture widths at every call make the grain
	// jump about instead of lying still like a pattern.
	float r1 = SYS_rand() / 32767.0f, r2 = SYS_rand() / 32767.0f, r3 = SYS_rand() / 32767.0f, r4 = SYS_rand() / 32767.0f;
	float s0 = r1, s1 = s0 + 2 + 2 * r2, t0 = r3, t1 = t0 + 2 + 2 * r4;
	OGL_2dquad(223, 44, 0.1f, mnw.x1_pix, mnw.y1_pix, s0, t0, mnw.x1_pix, mnw.y2_pix, s0, t1, mnw.x2_pix, mnw.y2_pix,
	           s1, t1, mnw.x2_pix, mnw.y1_pix, s1, t0, 1, 5);
}

float OVL_tint_step(float rgb[3])
{
	float dt = mnw.prd_FM, g = flt[0].g_nrml;
	// Red starts at -2.5 g and is full at -3.5; black starts at 7 g and is full at 10.
	float red_t = fltlim(-2.5f - g, 0.0f, 1.0f), black_t = fltlim((g - 7.0f) / 3.0f, 0.0f, 1.0f);
	// Each strength closes the fraction dt of the gap to its target: with dt 0.02 and a target of
	// 1 it goes from 0 to 0.02, then 0.0396. Tints therefore build up and fade gradually.
	g_redout = (1 - dt) * g_redout + dt * red_t;
	g_blackout = (1 - dt) * g_blackout + dt * black_t;
	if (veh[0].has_press_controls) {
		// Starts at a cabin altitude of 12500 ft and is full at 15000, since 2500 * 0.0004 = 1. It
		// moves ten times slower than the g tints.
		float o2_t = fltlim((stg.cabin_alt_act_ft - 12500.0f) * 0.0004f, 0.0f, 1.0f);
		o2_blackout = (1 - 0.1f * dt) * o2_blackout + 0.1f * dt * o2_t;
	}
	// Glare follows its source at once, without smoothing, and is not cleared by the reset below.
	sunglare = 0.75f * ren.glare_rat;
	if (!stg.draw_g_load || mnw.first_miss_cycle) g_redout = g_blackout = o2_blackout = 0;
	float T = fltlim(g_redout + g_blackout + o2_blackout + sunglare, 0.0f, 1.0f);
	if (T > 0.0f) {
		// The colour is each part's share of the total: redout 0.3 with blackout 0.2 gives
		// strength 0.5 and red 0.6. Only glare adds green and blue, so blackout alone stays black.
		rgb[0] = fltlim((g_redout + sunglare) / T, 0.0f, 1.0f);
		rgb[1] = rgb[2] = fltlim(sunglare / T, 0.0f, 1.0f);
	} else {
		rgb[0] = rgb[1] = rgb[2] = 0.0f;
	}
	return T;
}

static void tint()
{
	float c[3];
	float T = OVL_tint_step(c);
	if (!(T > 0.01f)) return;
	OGL_setstate(1, 0, 3, 5, 9, 11);
	num_texes = 0;
	OGL_setcolorINDEX(43, 1);
	c[0] *= r_manual_lighting, c[1] *= g_manual_lighting, c[2] *= b_manual_lighting;
	// With night vision on, the tint goes into green alone, like the rest of the picture.
	if (ren.night_vision_on) c[1] = fltlim(c[0] + c[1] + c[2], 0.0f, 1.0f), c[0] = c[2] = 0.0f;
	glColor4f(c[0], c[1], c[2], ren.current_alpha * T);
	glBegin(GL_QUADS);
	glVertex2f(mnw.x1_pix, mnw.y1_pix);
	glVertex2f(mnw.x1_pix, mnw.y2_pix);
	glVertex2f(mnw.x2_pix, mnw.y2_pix);
	glVertex2f(mnw.x2_pix, mnw.y1_pix);
	glEnd();
}

void WORLD_scene_2d_overlay()
{
	float sh = win_h(), yo = mnw.y_off;
	int box = 0;
	hud_pass();
	if (ren.sunglasses_on) OGL_fillrect(15, 0.2f, -mnw.x_off, 0, (float)mnw.x_res_now, (float)mnw.y_res_now);
	control_crosses();
	if (mnw.replay_mode != 0 && !mnw.movie_in_prog) {
		box = 1;
		replay_bar(sh);
	}
	if (!box) status_lines(sh);
	if (mnw.typing_message) BTN_enterstring(62, sh - 120, net.str_mess_snd, 150, 1, "");
	if (!box && stl.has_text_disp && stl.show_text_disp) {
		box = 1;
		OGL_grayrect(10, yo + 430, 1014, yo + 750, 0.5f);
		OGL_string(40, 15, yo + 735, stl.buff_text_disp, 994, 101);
	}
	if (!box && stl.has_checklist && stl.show_checklist) {
		box = 1;
		checklist();
	}
	if (!box) {
		// A click goes to the menu before it is drawn, and menu_up is read again below, so a
		// choice that changes it already counts in this render.
		if (atc.menu_up && mnw.mouse_clicked && mnw.mx >= gray_x1 && mnw.mx <= gray_x2 && mnw.my >= yo + 444 &&
		    mnw.my <= yo + 747)
			if (scn_calls.atc_options) scn_calls.atc_options(1);
		if (!atc.menu_up && stg.text_out && mnw.real_time < stl.verbal_timeout) {
			OGL_grayrect(gray_x1, yo + 660, gray_x2, yo + 747, 0.5f);
			box = 1;
			OGL_string(40, 25, yo + 725, stl.verbal_string, 974, 100);
		}
		if (atc.menu_up) {
			// The menu lays its own solid box under its rows.
			if (scn_calls.atc_options) scn_calls.atc_options(0);
			box = 1;
		}
	}
	if (!atc.menu_up && !box && VLPDoDrawingHook(17)) {
		// r counts only the rows chosen, so the data rows close up without gaps. Both calls for a
		// row share the same r.
		int r = 0;
		for (int g = 0; g < 200; g++)
			if (mnw.Breal[g] && scn_calls.data_row) {
				scn_calls.data_row(7, g, r);
				scn_calls.data_row(6, g, r);
				r++;
			}
		float y = yo + 735;
		// The reports share y by address, so one can move it on for the next.
		for (int k = 0; k < 3; k++)
			if (mnw.Psumm[k] && scn_calls.part_report) scn_calls.part_report(k, &y);
	}
	VLPDoDrawingHook(18);
	if (ren.night_vision_on) night_grain();
	tint();
}
