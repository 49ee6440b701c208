// The panel loop: makes each used slot of the user aircraft's layout current and calls the
// routine of its kind, with the per-pass counters that give further slots the next engine.
#include "panel/p_update.h"

#include <initializer_list>
#include <utility>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/ENG_levers.h"
#include "panel/p_instruments.h"
#include "panel/p_crop.h"
#include "panel/p_hold.h"
#include "panel/p_inline.h"
#include "panel/p_keep.h"
#include "render/hl_instr_light.h"
#include "render/hl_world_render.h"

namespace {

// Inclusive ranges of instrument kinds; a single kind is written as a range with equal ends, such
// as {9, 9}.
typedef std::initializer_list<std::pair<int, int>> kind_set;

// Both ends of a range count, and the scan stops at the first range that holds k. An empty set
// gives false.
bool in(int k, kind_set set)
{
	for (const auto& r : set)
		if (k >= r.first && k <= r.second) return true;
	return false;
}

// Engine slots are 0..7: a counter that runs on without engines is folded back into them.
int eng_slot(int e) { return ((e % 8) + 8) % 8; }

// Passes the counter's engine, then steps it to the next engine.
int take(int& c)
{
	// The engine is read before the counter steps, so a counter at 0 hands out engine 0 first.
	// get_next_eng works the other way round and steps before it reads.
	int e = eng_slot(c);
	c++;
	int n = veh[0].num_engines;
	// On a twin the counter runs 0, 1, 0, 1. With no engines the wrap has to be skipped, since
	// taking 0 away from c would never end the loop; eng_slot then keeps the result in range, so
	// that 9 gives 1.
	if (n > 0) {
		while (c >= n) c -= n;
		while (c < 0) c += n;
	}
	return e;
}

// Gear kinds cycle through the numbers 67 to 72, starting where PANEL_reset_counters puts the
// counter. The seventh such slot in a pass gets 67 again. The number goes to update_dashbool in
// the same argument that carries the engine for the switch kinds.
int take_gear(int& c)
{
	int g = c;
	c++;
	if (c > 72) c = 67;
	return g;
}

// Halves away from zero.
float round_origin(float v) { return (float)(int)(v < 0.0f ? v - 0.5f : v + 0.5f); }

// The integers land in i[0] to i[5] in the order in which PANEL_run hands them on, and those left
// out are 0. Float arguments and the fuel cursor are set by the caller afterwards.
PANEL_call make(PANEL_routine r, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0, int f = 0)
{
	PANEL_call call{};
	call.r = r;
	call.i[0] = a;
	call.i[1] = b;
	call.i[2] = c;
	call.i[3] = d;
	call.i[4] = e;
	call.i[5] = f;
	return call;
}

// The tests depend on their rising order and on k being 47 to 55, as PANEL_plan ensures. Kinds 47
// and 48 share one counter, so a slot of either moves the other on to the next engine; 55 is what
// reaches the last line.
int* econs_counter(int k, PANEL_counters& c)
{
	if (k <= 48) return &c.thro;
	if (k <= 50) return &c.prop;
	if (k <= 52) return &c.mixt;
	if (k <= 54) return &c.heat;
	return &c.cowl;
}

// The engine cursor of a gauge family (round, round digital, tape and engine-page gauges).
int* asi_cursor(int k, PANEL_counters& c)
{
	// Kinds in one list share a cursor: on a propeller twin, a 196 followed by a 294 show engines
	// 0 and 1. A kind added to the matching range in PANEL_plan needs a place here too, or it
	// falls through to the oil temperature cursor.
	if (in(k, {{196, 196}, {294, 294}, {301, 301}, {308, 308}, {573, 573}})) return &c.eng_PRP;
	if (in(k, {{197, 197}, {461, 463}, {574, 574}})) return &c.eng_ENG;
	if (in(k, {{198, 198}, {295, 295}, {302, 302}, {309, 309}, {575, 575}})) return &c.eng_n1;
	if (in(k, {{199, 199}, {539, 539}, {541, 541}, {543, 543}, {576, 576}})) return &c.eng_n2;
	if (in(k, {{200, 200}, {296, 296}, {303, 303}, {577, 577}})) return &c.eng_mpr;
	if (in(k, {{201, 201}, {297, 297}, {304, 304}, {311, 311}, {578, 578}})) return &c.eng_epr;
	if (in(k, {{202, 202}, {298, 298}, {305, 305}, {312, 312}, {579, 579}})) return &c.eng_trq;
	if (in(k, {{203, 203}, {299, 299}, {306, 306}, {313, 313}, {580, 580}})) return &c.eng_ff;
	if (in(k, {{204, 204}, {300, 300}, {307, 307}, {314, 314}, {581, 581}})) return &c.eng_itt;
	if (in(k, {{205, 205}, {538, 538}, {540, 540}, {582, 582}})) return &c.eng_egt;
	if (in(k, {{310, 310}, {542, 542}})) return &c.eng_cht;
	if (k == 598) return &c.eng_oilP;
	return &c.eng_oilT;  // 599
}

// These kinds have cursors apart from those of asi_cursor, so a numeric readout starts again at
// the first fitting engine even when a gauge of the other family stands before it. An unlisted
// kind falls through to the last cursor.
int* num_cursor(int k, PANEL_counters& c)
{
	if (k == 315 || k == 404) return &c.num_eng_PRP;
	if (k == 464 || k == 465) return &c.num_eng_ENG;
	if (k == 316 || k == 405) return &c.num_eng_n1;
	if (k == 535 || k == 537) return &c.num_eng_n2;
	if (k == 317 || k == 406) return &c.num_eng_mpr;
	if (k == 318 || k == 407) return &c.num_eng_epr;
	if (k == 319 || k == 408) return &c.num_eng_trq;
	if (k == 320 || k == 409) return &c.num_eng_ff;
	if (k == 321 || k == 410) return &c.num_eng_itt;
	if (k == 534 || k == 536) return &c.num_eng_egt;
	return &c.num_eng_cht;  // 597, 600
}

// Turns a radio kind into the six arguments of update_NAV_COM_ADF. The last one picks the face.
PANEL_call radio_call(int k)
{
	// Kind 215 gives 0 and 216 gives 1. Kinds 231 and 474 do not form such a pair, so their case
	// passes a fixed 1 instead.
	int ff = (k % 2 == 0) ? 1 : 0;  // the odd kind of each pair is the plain face
	switch (k) {
	case 215: case 216: return make(PR_NAV_COM_ADF, 0, 1, 0, 0, 0, ff);
	case 217: case 218: return make(PR_NAV_COM_ADF, 1, 1, 0, 0, 0, ff);
	case 219: case 220: return make(PR_NAV_COM_ADF, 0, 0, 1, 0, 0, ff);
	case 221: case 222: return make(PR_NAV_COM_ADF, 1, 0, 1, 0, 0, ff);
	case 223: case 224: return make(PR_NAV_COM_ADF, 0, 1, 1, 0, 0, ff);
	case 225: case 226: return make(PR_NAV_COM_ADF, 1, 1, 1, 0, 0, ff);
	case 227: case 228: return make(PR_NAV_COM_ADF, 2, 0, 0, 1, 0, ff);
	case 229: case 230: return make(PR_NAV_COM_ADF, 3, 0, 0, 1, 0, ff);
	case 231: case 474: return make(PR_NAV_COM_ADF, 0, 1, 1, 1, 0, 1);
	case 235: return make(PR_NAV_COM_ADF, 5, 0, 0, 0, 1, 0);
	case 236: return make(PR_NAV_COM_ADF, 5, 0, 0, 0, 1, 1);
	// The DME selection is read when the call is planned, so this display follows the setting from
	// pass to pass, where 235 and 236 pass a fixed 5.
	case 237: return make(PR_NAV_COM_ADF, nav.DME_01, 0, 0, 0, 1, 0);
	case 238: return make(PR_NAV_COM_ADF, nav.DME_01, 0, 0, 0, 1, 1);
	}
	// 454
	return make(PR_NAV_COM_ADF, nav.DME_mode == 1 ? 5 : nav.DME_01, 0, 0, 0, 1, 0);
}

// Fills a call of plot_solid_0_10_vert: f[0] is the value, i[0] the number of drums, i[1] the
// overlay cell and i[2] the number of cells.
PANEL_call solid_call(int k)
{
	PANEL_call c = make(PR_solid_vert);
	if (k == 354) {
		// One count of the last drum is 360 units of hobs_time, and the value is rounded to a
		// tenth of a count. A time of 5000 gives 13.89, rounded to 13.9, which the drum shows as
		// 14.
		c.f[0] = round_origin(mnw.hobs_time / 360.0f / 0.1f) * 0.1f;
		c.i[0] = 4;
		c.i[1] = 1;
	} else if (k == 485) {
		// Without metric pressure a setting of 29.92 is sent as 2992, which fills the four drums.
		// This is the value update_baro_pressdig shows, but here it does not wait for instrument
		// power.
		c.f[0] = nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
		c.i[0] = 4;
	} else {
		// Mach in hundredths: 0.82 shows as 082 on three drums.
		c.f[0] = flt[0].Mach * 100.0f;
		c.i[0] = 3;
	}
	c.i[2] = 1;  // num_masks
	return c;
}

}  // namespace

// Gives the engine counter of a switch kind, or null for a kind without one. The three ignition
// kinds share a counter, so a 34 followed by a 35 serve successive engines.
int* PANEL_switch_counter(int k, PANEL_counters& c)
{
	switch (k) {
	case 9: return &c.fadec;
	case 31: return &c.generator;
	case 32: return &c.inverter;
	case 33: return &c.fuel_pump;
	case 34: case 35: case 36: return &c.ignition;
	case 411: return &c.idle;
	case 413: return &c.showvolt;
	case 447: return &c.igniter;
	}
	return nullptr;
}

// PANEL_plan dereferences this result without a null test, so the cases here must cover its list
// of square gauge kinds.
int* PANEL_square_counter(int k, PANEL_counters& c)
{
	switch (k) {
	case 324: return &c.min_EGT;
	case 325: return &c.min_oil_quan;
	case 326: return &c.min_oil_press;
	case 327: return &c.min_oil_temp;
	case 328: return &c.min_batt_amps;
	case 412: return &c.min_batt_volt;
	case 585: return &c.min_gen_amps;
	case 606: return &c.min_CHT;
	}
	return nullptr;
}

// As with the square gauges, PANEL_plan relies on a counter being found here for 360 to 366 and
// 386.
int* PANEL_ann_counter(int k, PANEL_counters& c)
{
	switch (k) {
	case 360: return &c.ann_fuel_press;
	case 361: return &c.ann_oil_press;
	case 362: return &c.ann_oil_temp;
	case 363: return &c.ann_inverter;
	case 364: return &c.ann_generator;
	case 365: return &c.ann_chip_detect;
	case 366: return &c.ann_engine_fire;
	case 386: return &c.ann_auto_ignite;
	}
	return nullptr;
}

void PANEL_reset_counters(PANEL_counters& c)
{
	c = PANEL_counters{};
	c.gear = 67;
	// These cursors go through get_next_eng, which steps before it reads, so they must start at -1
	// for the first gauge to try engine 0. A new cursor used that way belongs in this list;
	// starting at 0, it would pass over engine 0 on a twin.
	int* cursors[] = {&c.eng_PRP, &c.eng_ENG, &c.eng_n1, &c.eng_n2, &c.eng_mpr, &c.eng_epr,
	                  &c.eng_trq, &c.eng_ff, &c.eng_itt, &c.eng_egt, &c.eng_cht, &c.eng_oilP,
	                  &c.eng_oilT, &c.num_eng_PRP, &c.num_eng_ENG, &c.num_eng_n1, &c.num_eng_n2,
	                  &c.num_eng_mpr, &c.num_eng_epr, &c.num_eng_trq, &c.num_eng_ff,
	                  &c.num_eng_itt, &c.num_eng_egt, &c.num_eng_cht};
	for (int* p : cursors) *p = -1;
}

// Chooses the routine and arguments for a kind without drawing, and steps the engine counters on
// the way. Call it once for each used slot, in slot order, because a second call would hand out a
// further engine. ins_type must already hold k, since get_next_eng filters by that global. The
// first matching test wins.
PANEL_call PANEL_plan(int k, PANEL_counters& c)
{
	if (k == 0) return make(PR_text);
	if (in(k, {{1, 8}, {10, 21}, {24, 30}, {37, 38}, {140, 140}, {369, 370}, {377, 377},
	           {379, 379}, {387, 389}, {393, 396}, {398, 398}, {403, 403}, {414, 417},
	           {422, 433}, {436, 436}, {438, 439}, {446, 446}, {450, 450}, {455, 457},
	           {459, 459}, {466, 473}, {476, 476}, {486, 486}, {488, 488}, {492, 493},
	           {533, 533}}))
		return make(PR_dashbool, -1, 0);
	// The kind must have a counter and also be in the list; otherwise the later tests get their
	// turn.
	if (int* p = PANEL_switch_counter(k, c); p && in(k, {{9, 9}, {31, 36}, {411, 411}, {413, 413},
	                                                   {447, 447}}))
		return make(PR_dashbool, -1, take(*p));
	if (in(k, {{22, 23}, {487, 487}, {530, 531}})) return make(PR_dashbool, -1, take_gear(c.gear));
	if (in(k, {{39, 46}, {248, 250}, {274, 274}, {375, 375}, {478, 478}, {500, 519}}))
		return make(PR_rhe, k);
	if (in(k, {{47, 55}})) return make(PR_econs, take(*econs_counter(k, c)));
	if (in(k, {{56, 61}, {458, 458}})) return make(PR_econs, 0);
	if (in(k, {{62, 65}, {453, 453}, {601, 604}})) return make(PR_flaps);
	if (in(k, {{66, 73}})) return make(PR_trims, -1, mnw.delay_dragging);
	if (in(k, {{74, 88}, {322, 323}, {440, 440}, {527, 527}, {584, 584}}))
		return make(PR_eng_asi, 0, 0);
	if (in(k, {{196, 205}, {294, 314}, {461, 463}, {538, 543}, {573, 582}, {598, 599}}))
		return make(PR_eng_asi, get_next_eng(asi_cursor(k, c)), 0);
	if (k == 607) {
		// 607 draws two gauges in one slot and shares its cursors with 599 and 598, so a 599
		// earlier in the layout moves the first of the two on to the next engine.
		int a = get_next_eng(&c.eng_oilT);
		return make(PR_eng_asi_twice, a, 0, get_next_eng(&c.eng_oilP), 1);
	}
	if (k == 608) {
		int a = get_next_eng(&c.eng_cht);
		return make(PR_eng_asi_twice, a, 0, get_next_eng(&c.eng_egt), 1);
	}
	if (in(k, {{315, 321}, {404, 410}, {464, 465}, {534, 537}, {597, 597}, {600, 600}}))
		return make(PR_num_eng, get_next_eng(num_cursor(k, c)));
	if (in(k, {{324, 328}, {412, 412}, {585, 585}, {606, 606}}))
		return make(PR_sqr_eng, take(*PANEL_square_counter(k, c)));
	if (in(k, {{347, 350}})) {
		PANEL_call call = make(PR_fuel);
		// The call carries a pointer into c instead of an engine number, so it must be run while
		// that counter set still exists.
		call.cursor = &c.min_fuel;
		return call;
	}
	if (in(k, {{138, 138}, {355, 359}, {367, 368}, {376, 376}, {609, 610}}))
		return make(PR_annunciator, 0);
	if (in(k, {{360, 366}, {386, 386}})) return make(PR_annunciator, take(*PANEL_ann_counter(k, c)));
	if (in(k, {{89, 89}, {378, 378}, {437, 437}})) return make(PR_AOA);
	if (in(k, {{90, 93}, {448, 448}, {460, 460}, {477, 477}, {520, 524}, {532, 532}}))
		return make(PR_art_horiz);
	if (in(k, {{94, 100}, {137, 137}, {525, 526}})) return make(PR_altitude);
	if (k == 101) return make(PR_turn);
	if (k == 102) return make(PR_needle);
	if (in(k, {{103, 105}})) return make(PR_slip);
	if (in(k, {{106, 108}})) return make(PR_compass);
	if (in(k, {{109, 109}, {479, 479}, {528, 528}})) return make(PR_DG);
	if (in(k, {{110, 121}, {583, 583}})) return make(PR_HSI);
	if (in(k, {{122, 130}, {529, 529}})) return make(PR_VVI);
	if (in(k, {{131, 131}, {480, 480}, {482, 482}, {544, 544}})) return make(PR_VOR, 0);
	if (in(k, {{132, 132}, {481, 481}, {483, 483}, {545, 545}})) return make(PR_VOR, 1);
	if (in(k, {{133, 133}, {136, 136}, {139, 139}, {142, 156}, {550, 552}}))
		return make(PR_RMI_ADF);
	if (in(k, {{134, 135}, {354, 354}, {485, 485}})) return solid_call(k);
	if (k == 141) return make(PR_baro_pressdig);
	if (in(k, {{166, 184}, {445, 445}, {451, 452}, {484, 484}, {586, 588}, {590, 591},
	           {596, 596}}))
		return make(PR_EFIS_element);
	if (in(k, {{185, 187}, {331, 331}, {333, 333}, {371, 373}})) return make(PR_EFIS_map);
	if (k == 188) return make(PR_orb_prim);
	if (k == 189) return make(PR_orb_horz);
	if (k == 190) return make(PR_orb_vert);
	if (in(k, {{191, 191}, {435, 435}, {589, 589}})) return make(PR_HITS);
	if (k == 192) return make(PR_EFIS_mode);
	if (in(k, {{193, 195}})) return make(PR_ECAM_display);
	if (in(k, {{206, 210}})) return make(PR_ECAM_mode);
	if (in(k, {{211, 212}})) return make(PR_audiopanel);
	if (in(k, {{213, 214}})) return make(PR_markers);
	if (in(k, {{215, 231}, {235, 238}, {454, 454}, {474, 474}})) return radio_call(k);
	if (in(k, {{232, 234}})) return make(PR_GPS, 0);
	if (in(k, {{239, 241}, {475, 475}})) return make(PR_XPNDR, 0);
	if (k == 374 || k == 390) return make(PR_FMS);
	if (k == 611) return make(PR_glass_PFD);
	if (k == 612) return make(PR_glass_MFD);
	if (in(k, {{242, 247}, {251, 273}, {275, 293}, {399, 402}, {441, 444}, {494, 497},
	           {592, 595}}))
		return make(PR_otto);
	if (k == 329 || k == 330) return make(PR_Gmeter);
	if (k == 332) return make(PR_stormscope);
	if (in(k, {{334, 336}})) return make(PR_radalt);
	if (k == 337 || k == 397) return make(PR_totenergy);
	if (k == 338) return make(PR_suction);
	if (k == 339) return make(PR_stall);
	if (k == 340 || k == 341) return make(PR_clock);
	if (k == 342) return make(PR_HM_chrono);
	if (in(k, {{343, 346}})) return make(PR_timer);
	if (in(k, {{351, 353}})) return make(PR_thermo);
	if (in(k, {{380, 385}})) {
		PANEL_call call = make(PR_rocket, 0, -1);
		call.f[0] = 2.0f * mnw.prd_FM;
		return call;
	}
	if (in(k, {{418, 421}, {499, 499}})) return make(PR_cabin_press);
	if (k == 449) return make(PR_water_quan);
	if (in(k, {{546, 549}})) return make(PR_dme_dig_disp);
	if (k == 605) return make(PR_engine_sync);
	// Known kinds that draw nothing here. They are listed so that they do not end in the bad kind
	// alert below.
	if (in(k, {{157, 165}, {391, 392}, {434, 434}, {489, 491}, {498, 498}, {553, 572}}))
		return make(PR_none);
	return make(PR_bad, k);
}

// Draws what PANEL_plan chose. Many routines read ins_type, ins_index, ins_size and the window
// origin from globals, so these must still belong to the planned slot.
void PANEL_run(const PANEL_call& c)
{
	const int* a = c.i;
	switch (c.r) {
	case PR_none: break;
	case PR_text: TEXT_plot_string(-18, -7, PANEL_tailnum(), 0, 1); break;
	case PR_dashbool: update_dashbool(a[0], a[1]); break;
	case PR_rhe: update_rhe(0, 0, a[0]); break;
	case PR_econs: update_econs(a[0]); break;
	case PR_flaps: update_flaps(); break;
	case PR_trims: update_trims(a[0], a[1]); break;
	case PR_eng_asi: update_eng_asi(a[0], a[1]); break;
	case PR_eng_asi_twice:
		update_eng_asi(a[0], a[1]);
		update_eng_asi(a[2], a[3]);
		break;
	case PR_num_eng: update_num_eng(a[0]); break;
	case PR_sqr_eng: update_sqr_eng(a[0]); break;
	case PR_fuel: update_fuel(c.cursor); break;
	case PR_annunciator: update_annunciator(a[0]); break;
	case PR_AOA: update_AOA(); break;
	case PR_art_horiz: update_art_horiz(); break;
	case PR_altitude: update_altitude(); break;
	case PR_turn: update_turn(); break;
	case PR_needle: update_needle(); break;
	case PR_slip: update_slip(); break;
	case PR_compass: update_compass(); break;
	case PR_DG: update_DG(); break;
	case PR_HSI: update_HSI(); break;
	case PR_VVI: update_VVI(); break;
	case PR_VOR: update_VOR(a[0]); break;
	case PR_RMI_ADF: update_RMI_ADF(); break;
	case PR_solid_vert: plot_solid_0_10_vert(0, 0, c.f[0], a[0], a[1], a[2], 0); break;
	case PR_baro_pressdig: update_baro_pressdig(); break;
	case PR_EFIS_element: update_EFIS_element(); break;
	case PR_EFIS_map: update_EFIS_map(); break;
	case PR_orb_prim: update_orb_prim(); break;
	case PR_orb_horz: update_orb_horz(); break;
	case PR_orb_vert: update_orb_vert(); break;
	case PR_HITS: update_HITS(); break;
	case PR_EFIS_mode: update_EFIS_mode(); break;
	case PR_ECAM_display: update_ECAM_display(); break;
	case PR_ECAM_mode: update_ECAM_mode(); break;
	case PR_audiopanel: update_audiopanel(); break;
	case PR_markers: update_markers(); break;
	case PR_NAV_COM_ADF: update_NAV_COM_ADF(a[0], a[1], a[2], a[3], a[4], a[5]); break;
	case PR_GPS: update_GPS(a[0]); break;
	case PR_XPNDR: update_XPNDR(a[0]); break;
	case PR_FMS: update_FMS(); break;
	case PR_glass_PFD: update_glass_PFD(); break;
	case PR_glass_MFD: update_glass_MFD(); break;
	case PR_otto: update_otto(); break;
	case PR_Gmeter: update_Gmeter(); break;
	case PR_stormscope: update_stormscope(); break;
	case PR_radalt: update_radalt(); break;
	case PR_totenergy: update_totenergy(); break;
	case PR_suction: update_suction(); break;
	case PR_stall: update_stall(); break;
	case PR_clock: update_clock(); break;
	case PR_HM_chrono: update_HM_chrono(); break;
	case PR_timer: update_timer(); break;
	case PR_thermo: update_thermo(); break;
	case PR_rocket: update_rocket(a[0], a[1], c.f[0]); break;
	case PR_cabin_press: update_cabin_press(); break;
	case PR_water_quan: update_water_quan(); break;
	case PR_dme_dig_disp: update_dme_dig_disp(); break;
	case PR_engine_sync: update_engine_sync(); break;
	case PR_bad:
		MACIBM_alert(0, "Bad instrument type!", "", "", "instrument kind " + std::to_string(a[0]),
		             17);
		break;
	}
}

// Number of the current panel pass, raised before anything is drawn, so the first pass is 1.
int PANEL_pass = 0;

void APPLICATION_update_panel()
{
	PANEL_pass++;
	PANEL_crop_pass(!PANEL_recorder);
	PANEL_hold_pass(!PANEL_recorder);
	// Drawing routines take their origin from mnw.win_x and win_y, which the loop overwrites for
	// each used slot. Positions are worked out from the saved pair, so offsets do not add up from
	// slot to slot.
	float save_x = mnw.win_x, save_y = mnw.win_y;
	set_lit_ins(0);
	if (veh[0].old_cus_layers) {
		OLD_ins_loop();
	} else {
		PANEL_counters c;
		// Starting afresh in each pass keeps a slot on the same engine from frame to frame while
		// the layout and engine types stay the same.
		PANEL_reset_counters(c);
		for (int n = 0; n < 300; n++) {
			int k = veh[0].ins_type[n];
			// An unused slot is passed over before planning, so it takes no engine from the
			// counters. Kind 0 is a used slot and draws the tail number.
			if (k == -1) continue;
			ins_index = n;
			ins_type = k;
			ins_size = veh[0].ins_size[n];
			// Slots start on whole pixels: an origin of 100.5 becomes 101, and -100.5 becomes
			// -101. The look_up shift acts on the vertical position alone.
			mnw.win_x = round_origin(save_x + veh[0].ins_x[n]);
			mnw.win_y = round_origin(save_y + veh[0].ins_y[n] - mnw.look_up);
			// The engine cursors step as drawing would, so that the slots after a display left
			// out this frame show the same engines.
			PANEL_call call = PANEL_plan(k, c);
			if (PANEL_keep_slot_begin(n, save_x, save_y)) continue;
			PANEL_run(call);
			PANEL_keep_slot_end(n);
		}
	}
	// Puts back the caller's origin and full size, so that drawing after the panel does not
	// inherit the last slot's place and scale.
	mnw.win_x = save_x;
	mnw.win_y = save_y;
	ins_size = 1.0f;
	PANEL_keep_slots_done();
	// The two passes are switched off in the reverse of the order in which they were started.
	PANEL_hold_pass(0);
	PANEL_crop_pass(0);
}

// ---- engine gauge helpers -------------------------------------------------------------

namespace {

// Engine types a gauge kind accepts, as a bit set over the type codes 0..8.
int gauge_filter(int k)
{
	// Bits 0 to 3 and 8, the same type codes that plot_clear_tape treats as propeller engines. Bit
	// t stands for type code t, and 0x1ff accepts all nine.
	const int prop = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 3) | (1 << 8);
	const int any = 0x1ff;
	if (in(k, {{294, 294}, {301, 301}, {308, 308}, {315, 315}, {404, 404}, {196, 196},
	           {573, 573}, {461, 465}, {197, 197}, {574, 574}, {298, 298}, {305, 305},
	           {312, 312}, {319, 319}, {408, 408}, {202, 202}, {579, 579}}))
		return prop;
	if (in(k, {{296, 296}, {303, 303}, {317, 317}, {406, 406}, {200, 200}, {577, 577}}))
		return (1 << 0) | (1 << 1);
	if (in(k, {{297, 297}, {304, 304}, {311, 311}, {318, 318}, {407, 407}, {201, 201},
	           {578, 578}}))
		return (1 << 4) | (1 << 5);
	return any;  // N1, N2, fuel flow, ITT, EGT, oil, and the CHT gauges (no filter of their own)
}

}  // namespace

// Steps the cursor to the next engine whose type suits the gauge in ins_type and leaves it there
// for the following gauge. With four engines of types 4, 0, 4, 0, a propeller gauge starting from
// -1 skips engine 0 and gets 1, the next gets 3, and the third wraps round to 1.
int get_next_eng(int* counter)
{
	int filter = gauge_filter(ins_type);
	int n = veh[0].num_engines;
	// Eight tries reach each of up to eight engines once, and the limit ends the search when no
	// type fits.
	for (int tries = 0; tries < 8; tries++) {
		(*counter)++;
		// Without engines the cursor is not wrapped and runs on; eng_slot then brings the index
		// back into the type table.
		if (n > 0) {
			while (*counter >= n) *counter -= n;
			while (*counter < 0) *counter += n;
		}
		int e = eng_slot(*counter);
		int t = veh[0].engn_type[e];
		// The range test comes first because a shift by a negative count is undefined. A type code
		// outside 0 to 8 matches no gauge.
		if (t >= 0 && t <= 8 && (filter >> t) & 1) return e;
	}
	// No engine fits: the gauge falls back to engine 0, and the cursor has still moved on.
	return 0;
}

// Bit n of code belongs to engine n: a code of 5 gives 1 for engines 0 and 2 and 0 for engine 1.
// An engine number outside 0 to 7 also gives 0, so the caller cannot tell it from a clear bit.
int get_ann_code_eng(int code, int engine)
{
	if (engine < 0 || engine > 7) return 0;
	return (code >> engine) & 1;
}
