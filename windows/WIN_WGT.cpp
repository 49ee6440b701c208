// The weight and balance window (window 6). Every edit acts at once on the live records of the
// user's aircraft; the flight model reads them from the next frame the simulation runs. The
// open tab lives in stg.wgtW_tab for the run.
#include "windows/WIN_WGT.h"

#include <cmath>
#include <string>

#include "aircraft/ACF_geo.h"
#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "framework/stg_struct.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/plane_draw.h"
#include "render/ren_struct.h"

#define WPN_SLOTS 24     // the weapon slots a user loads; slot 24 is the editor's own
#define WPN_FILE_KIND 3  // the weapon files, for the dialog and the reader

// ---------------------------------------------------------------- endurance

float util_hours_fuel()
{
	const veh_struct& v = veh[0];
	float burn = 0.0f;
	int engines = intlim(v.num_engines, 0, 8);
	for (int e = 0; e < engines; e++) {
		int code = v.engn_type[e];
		if (code == 6 || code == 7) burn = (float)(burn + v.SFC[e] * v.rock_max_opt * 3600.0f);
		else if (code == 4 || code == 5) {
			float k = v.burner_inc > 1.0f ? 3.0f : 1.0f;
			burn = (float)(burn + v.SFC[e] * v.thrust_max * k * 0.35f * 0.75f * 3600.0f);
		} else if (code == 0 || code == 1 || code == 2 || code == 8)
			burn = (float)(burn + v.SFC[e] * v.power_max * 0.65f * 3600.0f);
	}
	// A flow of NaN from a damaged file counts as none, like a negligible one.
	if (!(burn >= 0.001f)) return 999.9f;
	const flt_struct& f = flt[0];
	return (f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]) / burn;
}

float WGT_endurance_hours()
{
	// The hours the fuel lasts at the flow the engines burn now, as the systems display's fuel
	// page shows them: the estimate above assumes a fixed share of rated power that the engines
	// are seldom at (7.9 h against the page's 10.4 h for the same fuel in a cruise). With no
	// engine burning there is no flow to go by, and the estimate stands.
	const flt_struct& f = flt[0];
	float flow = 0.0f;
	for (int e = 0; e < intlim(veh[0].num_engines, 0, 8); e++) flow += f.ENGN_FF_kgs[e];
	if (!(flow >= 0.00001f)) return util_hours_fuel();
	return (f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]) / (flow * 3600.0f);
}

// ---------------------------------------------------------------- weights

int WGT_weight_colour() { return flt[0].m_total > veh[0].m_max ? 51 : 44; }

int WGT_cg_colour()
{
	float cg = flt[0].cgz_ref_to_default;
	if (cg > veh[0].cgZ_aft || cg < veh[0].cgZ_fwd) return 51;
	return cg > 0.0f ? 52 : 44;
}

int WGT_cut(float value)
{
	if (!(value == value)) return 0;
	if (value >= 2147483647.0f) return 2147483647;
	if (value <= -2147483648.0f) return (int)-2147483647 - 1;
	return (int)value;
}

// A loaded weapon slot: named, of a kind, and not a released free flyer.
static int wpn_loaded(int s)
{
	const wpn_struct& w = veh[0].wpn[s];
	return veh[0].wpn_name[s][0] != 0 && w.type != 0 && !(w.free_flyer && w.action_mode);
}

// JATO fuel mass for a burn time (seconds).
static float jato_mass(float seconds)
{
	const veh_struct& v = veh[0];
	return seconds * v.jato_thrust * v.jato_sfc / 3600.0f / con.g;
}

static float weapons_mass()
{
	float m = 0.0f;
	for (int s = 0; s < WPN_SLOTS; s++)
		if (wpn_loaded(s)) m += veh[0].wpn[s].added_mass + veh[0].wpn[s].total_weapon_mass_now;
	return m;
}

static std::string inches(float metres) { return std::to_string(WGT_cut(metres * con.mtrstoft * 12.0f)); }
static std::string pounds(float kg) { return std::to_string(WGT_cut(kg * con.kgstolbs)); }

// One mass slider at row y labelled with a language text; returns 1 while dragged.
static int mass_slider(float y, int draggable, int colour, float limit, float* kg, const std::string& label)
{
	return BTN_horz_slider(110, y, 750, draggable, 0.0f, limit, kg, colour, label, pounds(*kg));
}
static int mass_slider(float y, int draggable, int colour, float limit, float* kg, int text)
{
	return mass_slider(y, draggable, colour, limit, kg, stl.text[text]);
}

// The label of tank t's slider.
static std::string WGT_tank_label(int t)
{
	// The tank text names no tank: its number goes after the label's first part (before the
	// unit and the help), so that the three sliders read "tank 1", "tank 2" and "tank 3".
	return BTN_numbered_label(stl.text[342], t + 1);
}

static void wgt_weights()
{
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	float limit = v.m_max * 1.5f;
	float fuel_sum = f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2];
	float jato = jato_mass(f.jato_left);
	float jato_cap = jato_mass(v.jato_dur);
	f.m_total = v.m_empty + f.m_fixed + fuel_sum + f.m_jettison + jato + weapons_mass();
	float mac = 0.25f * v.average_MAC_acf;
	int weight_colour = WGT_weight_colour();

	BTN_horz_slider(110, 560, 750, 1, v.cgZ_fwd - mac, v.cgZ_aft + mac, &f.cgz_ref_to_default,
	                WGT_cg_colour(), stl.text[339], inches(f.cgz_ref_to_default));
	float empty = v.m_empty;
	mass_slider(510, 0, 44, limit, &empty, 340);
	mass_slider(460, 1, 44, limit, &f.m_fixed, 341);
	int sum_dragged = mass_slider(410, 1, 44, limit, &fuel_sum, 11);
	fuel_sum = fltlim(fuel_sum, 0.0f, v.m_fuel_tot);
	BTN_display_number(900, 410, WGT_endurance_hours(), 4, 1, "|-(hr)");
	int tanks = intlim(v.num_tanks, 0, 3);
	for (int t = 0; t < 3; t++) {
		if (t < tanks) mass_slider(360 - 50.0f * t, 1, 44, limit, &f.m_fuel[t], WGT_tank_label(t));
		f.m_fuel[t] = fltlim(f.m_fuel[t], 0.0f, v.m_fuel_tot * v.tank_rat[t]);
	}
	if (jato_cap > 0.1f) {
		mass_slider(210, 1, 44, limit, &jato, 343);
		jato = fltlim(jato, 0.0f, jato_cap);
	}
	if (v.m_jettison > 0.1f) {
		mass_slider(160, 1, 44, limit, &f.m_jettison, 344);
		f.m_jettison = fltlim(f.m_jettison, 0.0f, v.m_jettison);
	}
	float total = f.m_total, most = v.m_max;
	mass_slider(110, 0, weight_colour, limit, &total, 345);
	mass_slider(60, 0, weight_colour, limit, &most, 346);

	// No capacity: the mean of 0 and the burn time, half a charge.
	f.jato_left = interp(0.0f, 0.0f, jato_cap, v.jato_dur, jato, 0);
	if (sum_dragged)
		for (int t = 0; t < tanks; t++) f.m_fuel[t] = fuel_sum * v.tank_rat[t];
	if (v.jett_is_slung) {
		float feet = f.jett_len * con.mtrstoft;
		BTN_flt_range(960, 160, &feet, 3, 0, 5, 500, stl.text[189]);
		f.jett_len = feet * con.fttomtrs;
	}
}

// ---------------------------------------------------------------- weapons

static int en_disp = 0;  // the slot shown in the preview
static float psi = 90.0f, targ_psi = 90.0f, phi = 0.0f, targ_phi = 0.0f, next_time = 0.0f;

// Reads a slot's weapon file again. The reader tells of a damaged body itself; a file that is
// missing or of another kind is told here, and the slot stays empty either way.
static void read_slot(int s)
{
	std::string path;
	get_wpn_path(0, veh[0].wpn_name[s], &path);
	int opens = !path.empty() && inf_open(path, WPN_FILE_KIND, WPN_VERSION, 0);
	if (opens) inf[inf_use].close();
	IO_wpn(0, 0, s, veh[0].wpn_name[s], C_s, 0);
	if (!opens)
		MACIBM_alert(mnw.top_win, "This weapon file cannot be read, so the weapon slot stays empty:",
		             veh[0].wpn_name[s], "", "", 16);
}

static void reload_slot(int s)
{
	read_slot(s);
	load_plane_geo(1, 0, 0, 0);
}

static float rand_rat() { return (float)SYS_rand() / 32767.0f; }

// A step toward the target of a tenth of the way, at most 30 degrees a second.
static float step_toward(float now, float target)
{
	float lim = 30.0f * mnw.prd_UI;
	return now + fltlim((target - now) * 0.1f, -lim, lim);
}

static void preview_motion()
{
	int settled = std::fabs(psi - targ_psi) <= 0.01f && std::fabs(phi - targ_phi) <= 0.01f;
	if (!settled) next_time = mnw.real_time + 1.0f;
	else if (mnw.real_time > next_time) {
		if (rand_rat() < 0.5f)
			targ_psi = fltwrap(targ_psi + (rand_rat() < 0.5f ? -180.0f : 180.0f), 0.0f, 360.0f);
		else
			targ_phi = fltwrap(targ_phi + (rand_rat() < 0.5f ? -90.0f : 90.0f), -180.0f, 180.0f);
	}
	psi = fltwrap(step_toward(psi, targ_psi), 0.0f, 360.0f);
	phi = fltwrap(step_toward(phi, targ_phi), -180.0f, 180.0f);
}

static void preview(float x1, float y1, float x2, float y2)
{
	OGL_setstate(1, ren.num_tex_units > 0 ? 1 : 0, 2, 5, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_viewport(3, -1.5f, -1.5f, 1.5f, 1.5f, x1 + mnw.win_x, y1 + mnw.win_y, x2 + mnw.win_x,
	             y2 + mnw.win_y, 1, 100, 1);
	glClear(GL_DEPTH_BUFFER_BIT);
	const float amb[4] = {0.3f, 0.3f, 0.3f, 1.0f}, dif[4] = {0.7f, 0.7f, 0.7f, 1.0f};
	const float pos[4] = {0.0f, 0.0f, 1.0f, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
	preview_motion();
	if (en_disp >= 0 && en_disp <= WPN_SLOTS) {
		wpn_struct& w = veh[0].wpn[en_disp];
		w.x = 0.0f, w.y = 0.0f, w.z = -5.0f;
		w.psi_wrl = psi, w.the_wrl = 0.0f, w.phi_wrl = phi;
		if (en_disp < WPN_SLOTS && w.type != 0) plot_weapon(0, en_disp);
	}
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
}

static void wgt_weapons()
{
	float x1 = 10.0f, y1 = 366.0f, x2 = mnw.win_dx - 10.0f, y2 = mnw.win_dy - 62.0f;
	BTN_frame2(15, x1, y1, x2 - x1, y2 - y1, stl.text[613]);
	if (BTN_action(mnw.win_dx * 0.5f, 338, 0, 0, stl.text[614])) {
		for (int s = 0; s < WPN_SLOTS; s++)
			if (veh[0].wpn_name[s][0]) read_slot(s);
		load_plane_geo(1, 0, 0, 0);
	}
	for (int s = 0; s < WPN_SLOTS; s++) {
		if (!veh[0].wpn_name[s][0]) continue;
		float col = (s % 2) ? 451.0f : 0.0f, row = -25.0f * (float)(s / 2);
		int loaded = wpn_loaded(s);
		if (BTN_action(col + 72, row + 303, 0, 0, stl.text[loaded ? 615 : 616])) {
			if (loaded) veh[0].wpn[s].type = 0;
			else {
				reload_slot(s);
				en_disp = s;
			}
		}
		if (BTN_select_file(col + 159, row + 299, veh[0].wpn_name[s], C_s, WPN_FILE_KIND, 998, stl.text[617])) {
			reload_slot(s);
			en_disp = s;
		}
	}
	if (en_disp >= 0) preview(x1, y1, x2, y2);
}

void manage_wgt()
{
	BTN_fillwin(1, 1);
	BTN_tab(0, 0, &stg.wgtW_tab, stl.text[532]);
	BTN_tab(1, 0, &stg.wgtW_tab, stl.text[543]);
	// A tab stored by another build shows the first.
	if (stg.wgtW_tab != 1) stg.wgtW_tab = 0;
	if (stg.wgtW_tab == 0) wgt_weights();
	else wgt_weapons();
}
