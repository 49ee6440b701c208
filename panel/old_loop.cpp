// The legacy instrument loop: walks slots 0 to 199 of the user's panel layout, publishes each
// slot, moves the origin to it, draws the small instruments itself and hands the others to
// their routines, with the per-frame counters that give repeated engine controls the next
// engine.
#include <cmath>
#include <cstring>

#include "devices/HL_JOY.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_clocks.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"

// Each call of OLD_ins_loop starts from fresh counters and lets dispatch try the groups of kinds
// in a fixed order: inline drawing, switches, levers, gauges, annunciators, fuel, and last the
// routines that take no counter. The routines get the current slot through ins_index, ins_type,
// ins_size and the shifted window origin, so all of these must be set before dispatch runs.
// Counters step as their kinds are met, so the order of slots in the layout decides which engine a
// repeated control or gauge gets.
const float OLD_nomin_dis[8] = {5053, 1100, 591, 378, 166, 60, 16, 4};
const float OLD_nomin_vel[8] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 470};
const float OLD_nomin_alt[8] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};

// Energy heights, formed once at start-up in double (the squares of the velocities pass the
// float's exact range) and kept as float.
static float nomin_enr_at(int i)
{
	double v = OLD_nomin_vel[i];
	return (float)(v * v / 64.23 + (double)OLD_nomin_alt[i]);
}
// The last entry, for example, is 470 * 470 / 64.23 + 5800, about 9239. Start-up initialisers in
// other source files can't rely on these values, since the order between files is not fixed.
float OLD_nomin_enr[8] = {nomin_enr_at(0), nomin_enr_at(1), nomin_enr_at(2), nomin_enr_at(3),
                          nomin_enr_at(4), nomin_enr_at(5), nomin_enr_at(6), nomin_enr_at(7)};

namespace {

constexpr int kSlots = 200;
constexpr int kEngineSlots = 8;

// The standard loop's counters, with the display-mode counter that only the legacy loop steps.
struct counters : PANEL_counters {
	// Alternates between 0 and 1 as slots of kind 191 are met.
	int EFIS_HITS;
};

counters start_counters()
{
	counters c;
	PANEL_reset_counters(c);
	c.EFIS_HITS = 0;
	return c;
}

// The next engine of a counter: wrapped by the engine count, and held within the eight engine
// entries when the aircraft has no engines.
void engine_wrap(int& c)
{
	// With 4 engines a counter at 3 goes to 4 and wraps to 0. With no engines only the last line
	// applies, so 7 goes to 8 and then 0. That line adds kEngineSlots before the second remainder
	// because C++ remainders keep the sign: -3 becomes 5.
	int n = veh[0].num_engines;
	c++;
	if (n > 0) {
		while (c >= n) c -= n;
		while (c < 0) c += n;
	}
	if (c < 0 || c >= kEngineSlots) c = ((c % kEngineSlots) + kEngineSlots) % kEngineSlots;
}

// Unlike engine_wrap this doesn't fold: an index outside 0 to 7 becomes engine 0, so 9 gives 0 and
// not 1.
int engine_of(int e) { return e >= 0 && e < kEngineSlots ? e : 0; }
int next_eng(int* c) { return engine_of(get_next_eng(c)); }

bool in(int k, int a, int b) { return k >= a && k <= b; }

// Tests read which routine a slot went to and with which engine.
void note(const char* routine, int en)
{
	if (!OLD_recorder) return;
	// The record starts zeroed and the copy stops one short of the field, so a long routine name
	// is cut but still ends in a null.
	OLD_rec r{};
	r.kind = OLD_CALL;
	r.value = (float)en;
	std::strncpy(r.text, routine, sizeof r.text - 1);
	OLD_recorder->push_back(r);
}

// ---------------------------------------------------------------- inline instruments

void tail_number()
{
	char text[41];
	std::memcpy(text, veh[0].tailnum, 40);  // a tail number is read within its 40 characters
	text[40] = 0;
	OLD_text(6, -16, -4, text, 9999, 100);
}

// Starter and audio-reset buttons: a 20 by 20 box with outline and cursor, no sprite.
int small_button_box(int held)
{
	float s = ins_size;
	if (msc.show_hotspots) OLD_frame(52, 0.5f, -10 * s, -10 * s, 20 * s, 20 * s);
	// The loop has already moved win_x and win_y to the slot, so the mouse is measured from the
	// button's centre.
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	int in_box = mnw.menu_up == -1 && mx >= -10 * s && mx <= 10 * s && my >= -10 * s && my <= 10 * s;
	if (in_box) mnw.cursor_type = 10;
	if (in_box && mnw.mouse_clicked) JOY_click_on_panel = 1;  // the press is this button's
	// With held set, the result stays true on every frame of a drag inside the box; otherwise it
	// follows mouse_clicked. The ignition button needs the first, the audio buttons the second.
	return in_box && (held ? mnw.now_dragging : mnw.mouse_clicked);
}

void compass(int kind)
{
	// Indexed by kind - 106, so the caller may pass only 106 to 108; kind 107 takes the offset
	// (-1, 7).
	static const float X[3] = {-3, -1, 8}, Y[3] = {2, 7, 4};
	float x = X[kind - 106], y = Y[kind - 106], s = ins_size;
	OLD_plot_solid_tape(1, x, y, flt[0].com_ind_mag);
	float qx[4] = {s * (x - 21), s * (x - 21), s * (x + 21), s * (x + 21)};
	float qy[4] = {s * (y - 6), s * (y + 6), s * (y + 6), s * (y - 6)};
	float qs[4] = {0.34375f, 0.34375f, 0.65625f, 0.65625f}, qt[4] = {0, 0.078125f, 0.078125f, 0};
	OLD_quad(474, 15, 1.0f, qx, qy, qs, qt, 0, 0, 0);
}

void marker_lamps()
{
	float s = ins_size;
	if (nav.OM_lit) OLD_plot_INS_handle(-11 * s, 0, 0);
	if (nav.MM_lit) OLD_plot_INS_handle(0, 0, 1);
	if (nav.IM_lit) OLD_plot_INS_handle(11 * s, 0, 2);
}

void clocks(int kind)
{
	float t = mnw.locl_time;
	// Written as a negated test so that a NaN time also becomes 0.
	if (!(t >= 0.0f)) t = 0.0f;
	if (t > 86400.0f) t = 86400.0f;
	// H and M keep their fractions so that the needles creep between marks. For 45296 s, which is
	// 12:34:56, H is 12.58, M is 754.93 - 720 = 34.93 and S is 2096 - 2040 = 56.
	float H = t / 3600.0f;
	float M = t / 60.0f - 60.0f * std::trunc(H);
	float S = (t - 3600.0f * std::trunc(H)) - 60.0f * std::trunc(M);
	if (kind == 342) {
		// The date by the calendar's months, as the standard clocks show it.
		int month = 1, day = 1;
		CLOCK_month_day(mnw.locl_date_jan1, &month, &day);
		OLD_number(43, -12, 11, (float)month, 2, 0, 0, 114);
		OLD_number(43, 2, 11, (float)day - 0.5f, 2, 0, 0, 114);
		OLD_number(43, -12, -22, H - 0.5f, 2, 0, 0, 114);
		OLD_number(43, 2, -22, M - 0.5f, 2, 0, 0, 114);
	}
	// The hour needle turns 30 degrees an hour, so past noon its angle exceeds 360: 12.58 gives
	// about 377.
	OLD_plot_INS_needle(0, 0, 30 * H, 35);
	OLD_plot_INS_needle(0, 0, 6 * M, 36);
	OLD_plot_INS_needle(0, 0, 6 * S, 37);
}

void hour_meter()
{
	// The base reading depends only on the length of the path, so it needs no storage of its own;
	// the remainder keeps the index below 10000. The running part adds 1 for each 360 of
	// totl_time.
	int L = (int)strnlen(veh[0].path, sizeof veh[0].path);
	float r = randrat[L % 10000];
	OLD_plot_solid_tape_group(-15, -6, mnw.totl_time / 360.0f + 1000.0f * r, 4);
}

// Kept between frames, because the trend is the change since the previous draw.
float old_v_ind = 0.0f;
bool old_v_seen = false;

void trend_line()
{
	float v = flt[0].v_ind_kts;
	// The first draw has no earlier speed, so it takes the current one and shows a trend of zero.
	if (!old_v_seen) old_v_ind = v, old_v_seen = true;
	float R = mnw.prd_FM > 0.0f ? (v - old_v_ind) / mnw.prd_FM : 0.0f;
	old_v_ind = v;
	float s = ins_size, T = 4.0f * R * s;
	// This must come before the clamp: fmax drops a NaN and returns its other argument, which
	// would draw a full-length downward line.
	if (!std::isfinite(T)) T = 0.0f;
	T = std::fmin(std::fmax(T, -62.0f * s), 62.0f * s);
	OLD_line(52, 1.0f, 0, 0, 0, T);
	OLD_line(52, 1.0f, -4, T, 4, T);
}

// ---------------------------------------------------------------- dispatch

bool switch_kind(int k)
{
	// Asked only after PANEL_switch_counter and the gear kinds, so these switches are drawn with
	// index 0 and step no counter.
	return in(k, 1, 8) || in(k, 10, 21) || in(k, 24, 30) || in(k, 37, 38) || in(k, 369, 370) ||
	       in(k, 387, 389) || in(k, 393, 396) || k == 398 || k == 403 || in(k, 414, 417) ||
	       in(k, 422, 433) || k == 436 || in(k, 438, 439) || k == 446 || k == 450 || in(k, 455, 457) ||
	       k == 459 || in(k, 466, 473);
}

// Engine gauge groups of the needle faces: the counter of a kind, or null.
int* asi_counter(int k, counters& c)
{
	// Kinds on one line share a counter, so two different faces of the same quantity continue one
	// engine sequence instead of both starting at the first engine.
	switch (k) {
	case 294: case 301: case 308: case 315: return &c.eng_PRP;
	case 461: case 462: case 463: case 464: return &c.eng_ENG;
	case 295: case 302: case 309: case 316: return &c.eng_n1;
	case 296: case 303: case 317: return &c.eng_mpr;
	case 297: case 304: case 311: case 318: return &c.eng_epr;
	case 298: case 305: case 312: case 319: return &c.eng_trq;
	case 299: case 306: case 313: case 320: return &c.eng_ff;
	case 300: case 307: case 314: case 321: return &c.eng_itt;
	default: return nullptr;
	}
}

// The next flag tells dispatch how to use the counter. When false, its present value is the engine
// and dispatch steps it afterwards; when true, the engine comes from get_next_eng. Kinds 585 and
// 606 skip the square lookup and end in the default, so they get null.
int* mini_counter(int k, counters& c, bool* next)
{
	*next = false;
	// The legacy faces have no generator-amps or head-temperature square.
	if (k != 585 && k != 606)
		if (int* sq = PANEL_square_counter(k, c)) return sq;
	*next = true;
	switch (k) {
	case 404: return &c.num_eng_PRP;
	case 465: return &c.num_eng_ENG;
	case 405: return &c.num_eng_n1;
	case 406: return &c.num_eng_mpr;
	case 407: return &c.num_eng_epr;
	case 408: return &c.num_eng_trq;
	case 409: return &c.num_eng_ff;
	case 410: return &c.num_eng_itt;
	default: return nullptr;
	}
}

int* lever_counter(int k, counters& c)
{
	// Both kinds of a pair share a counter, so a 47 followed by a 48 moves on to the next engine.
	if (in(k, 47, 48)) return &c.thro;
	if (in(k, 49, 50)) return &c.prop;
	if (in(k, 51, 52)) return &c.mixt;
	if (in(k, 53, 54)) return &c.heat;
	if (k == 55) return &c.cowl;
	return nullptr;
}

// The routines of one row of the dispatch table that take no counter.
bool plain_routine(int k)
{
	// In each row the comma operator records the call, runs the routine and yields true. The first
	// matching row returns, so at most one routine runs for a slot.
	if (in(k, 39, 46) || k == 375) return note("rhe", 0), OLD_update_rhe(), true;
	if (in(k, 56, 61) || k == 458) return note("econs", 0), OLD_update_econs(0, 76.0f), true;
	if (in(k, 62, 65) || k == 453) return note("flaps", 0), OLD_update_flaps(), true;
	if (in(k, 66, 73)) return note("trims", 0), OLD_update_trims(-1, mnw.delay_dragging), true;
	if (in(k, 74, 88)) return note("airspeed", 0), OLD_update_airspeed(), true;
	if (k == 89 || k == 378 || k == 437) return note("AOA", 0), OLD_update_AOA(), true;
	if (in(k, 90, 93) || k == 448 || k == 460) return note("arthoriz", 0), OLD_update_arthoriz(), true;
	if (in(k, 94, 100)) return note("altitude", 0), OLD_update_altitude(), true;
	if (in(k, 109, 121) || k == 479) return note("DG_HSI", 0), OLD_update_DG_HSI(), true;
	if (in(k, 122, 130) || k == 440) return note("VVI", 0), OLD_update_VVI(), true;
	if (k == 131 || k == 480 || k == 482) return note("VOR_GS", 0), OLD_update_VOR_GS(0), true;
	if (k == 132 || k == 481 || k == 483) return note("VOR_GS", 1), OLD_update_VOR_GS(1), true;
	if (in(k, 133, 156)) return note("RMI_ADF", 0), OLD_update_RMI_ADF(), true;
	if (in(k, 166, 184) || in(k, 451, 452) || k == 484) return note("EFIS_element", 0), OLD_update_EFIS_element(), true;
	if (in(k, 185, 187) || k == 331 || k == 333 || in(k, 371, 373)) return note("EFIS_map", 0), OLD_update_EFIS_map(), true;
	if (k == 188) return note("orb_prim", 0), OLD_update_orb_prim(), true;
	if (k == 189) return note("orb_horz", 0), OLD_update_orb_horz(), true;
	if (k == 190) return note("orb_vert", 0), OLD_update_orb_vert(), true;
	if (k == 192) return note("EFIS_mode", 0), OLD_update_EFIS_mode(), true;
	if (in(k, 193, 205)) return note("ECAM_display", 0), OLD_update_ECAM_display(), true;
	if (in(k, 206, 210)) return note("ECAM_mode", 0), OLD_update_ECAM_mode(), true;
	if (in(k, 211, 212)) return note("rad_audiopanel", 0), OLD_update_rad_audiopanel(), true;
	if (in(k, 215, 230)) {
		// NAV, COM, NAV/COM and ADF heads in pairs; the second of a pair has the flip-flop.
		static const int row[8][4] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 1, 0},
		                              {0, 1, 1, 0}, {1, 1, 1, 0}, {2, 0, 0, 1}, {3, 0, 0, 1}};
		// Kind 218 gives 3 / 2 = 1, the row {1, 1, 0, 0}, and 3 % 2 = 1 for the flip-flop. The row
		// order must therefore follow the kind numbers.
		const int* r = row[(k - 215) / 2];
		note("navcomadf", r[0]);
		OLD_update_navcomadf(r[0], r[1], r[2], r[3], (k - 215) % 2);
		return true;
	}
	if (k == 231 || k == 474) return note("navcomadf", 0), OLD_update_navcomadf(0, 1, 1, 1, 1), true;
	if (in(k, 232, 234)) return note("GPS", 0), OLD_update_GPS(0), true;
	if (in(k, 235, 238) || k == 454) return note("DME", 0), OLD_update_DME(), true;
	if (in(k, 239, 241) || k == 475) return note("xpndr", 0), OLD_update_xpndr(0), true;
	if (in(k, 242, 293) || in(k, 399, 402) || in(k, 441, 444)) return note("otto", 0), OLD_update_otto(), true;
	if (in(k, 322, 323)) return note("eng_asi", 0), OLD_update_eng_asi(k, 0, 0, 0, 0), true;
	if (k == 332) return note("stormscope", 0), OLD_update_stormscope(), true;
	if (in(k, 334, 336)) return note("radalt", 0), OLD_update_radalt(), true;
	if (k == 337 || k == 397) return note("totenergy", 0), OLD_update_totenergy(), true;
	if (in(k, 343, 346)) return note("timer", 0), OLD_update_timer(), true;
	if (in(k, 351, 353)) return note("thermo", 0), OLD_update_thermo(), true;
	if (in(k, 355, 359) || k == 367 || k == 376) return note("annunciator", 0), OLD_update_annunciator(0), true;
	if (k == 368) return note("annunciator", -1), OLD_update_annunciator(-1), true;
	if (k == 374 || k == 390) return note("FMS", 0), OLD_update_FMS(), true;
	if (in(k, 380, 385)) return note("rocket", 0), OLD_update_rocket(0, -1, 2 * mnw.prd_FM), true;
	if (in(k, 418, 421)) return note("cabin_press", 0), OLD_update_cabin_press(), true;
	if (k == 435) return note("HITS", 0), OLD_update_HITS(0), true;
	if (k == 449) return note("water_quan", 0), OLD_update_water_quan(), true;
	if (k == 476) return note("but_knots_mach", 0), OLD_update_but_knots_mach(0), true;
	if (k == 477) return note("planet", 0), OLD_update_planet(), true;
	if (k == 478) return note("heading_bug", 0), OLD_update_heading_bug(), true;
	return false;
}

void inline_instrument(int k, counters& c)
{
	float s = ins_size;
	switch (k) {
	case 0: tail_number(); return;
	case 36:
		// Renewed on each frame the button is held, always two frame periods ahead; after release
		// the time is no longer moved on.
		if (small_button_box(1)) stg.start_time[c.ignition] = mnw.totl_time + 2 * mnw.prd_FM;
		// Steps whether or not the button is pressed, so that the next ignition slot belongs to
		// the next engine.
		engine_wrap(c.ignition);
		return;
	case 101: OLD_plot_INS_needle(0, 0, flt[0].TR_roll_ind_deg + 90, 9); return;
	case 102: OLD_plot_INS_needle(0, 0, flt[0].TR_hdng_ind_deg, 10); return;
	case 103: case 104: case 105: OLD_plot_INS_handle(-flt[0].slip_ind_deg * s, 0, 0); return;
	case 106: case 107: case 108: compass(k); return;
	case 213: case 214: marker_lamps(); return;
	// At 1 g the needle stands at 17 - 90 = -73 degrees.
	case 329: OLD_plot_INS_needle(0, 0, 17 * flt[0].g_nrml - 90, 59); return;
	case 330: OLD_plot_clear_tape(0, 1, -13, 9, 0, 57, -999, flt[0].g_nrml, 0.5f, 1, 20, 2, 0, 110); return;
	case 338: OLD_plot_INS_needle(0, 0, 225 * flt[0].vacuum - 180, 52); return;
	case 339:
		if (tot_volt_avail() > 0.1f && flt[0].stall_warning) OLD_plot_INS_handle(0, 0, 0);
		return;
	case 340: case 341: case 342: clocks(k); return;
	case 354: hour_meter(); return;
	case 377:
		if (small_button_box(0)) nav.marker_audio_working = 0;
		return;
	case 379:
		if (small_button_box(0)) nav.gear_audio_working = 0;
		return;
	case 445: trend_line(); return;
	default: return;
	}
}

void dispatch(int k, counters& c)
{
	// This list must match the cases of inline_instrument: a kind only in the switch is never sent
	// there, and a kind only here draws nothing.
	if (k == 0 || k == 36 || in(k, 101, 108) || in(k, 213, 214) || in(k, 329, 330) ||
	    in(k, 338, 342) || k == 354 || k == 377 || k == 379 || k == 445)
		return inline_instrument(k, c);
	if (int* sc = PANEL_switch_counter(k, c)) {
		// The counter is used before it is stepped, so this slot gets the present engine and the
		// next slot the following one.
		note("dashbool", *sc);
		OLD_update_dashbool(-1, *sc);
		return engine_wrap(*sc);
	}
	if (in(k, 22, 23)) {
		note("dashbool", c.gear);
		OLD_update_dashbool(-1, c.gear);
		// After 72 the index returns to 67, so it cycles through six values and not through the
		// engines.
		c.gear = c.gear >= 72 ? 67 : c.gear + 1;
		return;
	}
	if (switch_kind(k)) return note("dashbool", 0), OLD_update_dashbool(-1, 0);
	if (int* lc = lever_counter(k, c)) {
		note("econs", *lc);
		OLD_update_econs(*lc, k == 55 ? 49.0f : 76.0f);
		return engine_wrap(*lc);
	}
	if (k == 191) {
		note("HITS", c.EFIS_HITS);
		OLD_update_HITS(c.EFIS_HITS);
		c.EFIS_HITS = c.EFIS_HITS >= 1 ? 0 : c.EFIS_HITS + 1;
		return;
	}
	if (int* ac = asi_counter(k, c)) {
		int en = next_eng(ac);
		return note("eng_asi", en), OLD_update_eng_asi(k, 0, 0, en, 0);
	}
	bool next = false;
	if (int* mc = mini_counter(k, c, &next)) {
		// A counter served by next_eng must not also go through engine_wrap below, or it would be
		// stepped by both.
		int en = next ? next_eng(mc) : *mc;
		note("mini_eng", en);
		OLD_update_mini_eng(en);
		if (!next) engine_wrap(*mc);
		return;
	}
	if (int* an = PANEL_ann_counter(k, c)) {
		note("annunciator", *an);
		OLD_update_annunciator(*an);
		return engine_wrap(*an);
	}
	if (in(k, 347, 350)) {
		note("fuel", c.min_fuel);
		OLD_update_fuel(&c.min_fuel);
		// OLD_update_fuel receives the counter's address and can change it, so the value is
		// brought back within 0 to 7 before the next fuel slot uses it.
		c.min_fuel = engine_of(c.min_fuel);
		return;
	}
	plain_routine(k);  // the kinds without a row draw nothing
}

}  // namespace

void OLD_ins_loop()
{
	// Local to the call: counters kept from one frame to the next would make a gauge change engine
	// between frames.
	counters c = start_counters();
	for (int n = 0; n < kSlots; n++) {
		int k = veh[0].ins_type[n];
		// -1 marks an empty slot; skipping it leaves the counters alone, so gaps in the layout
		// don't shift the engines.
		if (k == -1) continue;
		ins_index = n;
		ins_type = k;
		ins_size = veh[0].ins_size[n];
		// The origin is saved and put back, not undone by subtraction, since float rounding could
		// let it drift from slot to slot. look_up shifts only the vertical position.
		float wx = mnw.win_x, wy = mnw.win_y;
		mnw.win_x = wx + veh[0].ins_x[n];
		mnw.win_y = wy + (veh[0].ins_y[n] - mnw.look_up);
		dispatch(k, c);
		mnw.win_x = wx;
		mnw.win_y = wy;
	}
	// Leaves a neutral scale for whatever draws next, not the size of the last slot.
	ins_size = 1.0f;
}
