// The legacy radio altimeter with its decision-height tone, the stormscope's remembered
// strikes and the total-energy variometer with its climb and sink tones.
#include <cmath>

#include "devices/HL_SOUND.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

// The gauges below reach the sound system only through these pointers, so repointing one redirects
// every tone here; none is tested for null before it is called.
void (*OLD_sound_play)(int, float, float) = SOUND_play_buffer;
void (*OLD_sound_stop)(int) = SOUND_stop_buffer;
void (*OLD_sound_tune)(int, float, float) = SOUND_set_frq_vol;

namespace {

constexpr int kStrikes = 30;
constexpr int kDecisionTone = 50, kSinkTone = 37, kClimbTone = 38;

// Radio altimeter: below the decision height at the last call (no tone at start-up below it).
int below = 1;

// Stormscope memory.
float strike_X[kStrikes], strike_Z[kStrikes], strike_t_exp[kStrikes];
// next_strike is the slot written last and is advanced before each write; o_inprog tells whether a
// strike was on at the last powered call.
int next_strike = 0, o_inprog = 0;

// Variometer.
float e_o = 0.0f;
float t_o = 0.0f;     // simulated time of the last drawn frame
bool drawn = false;   // drawn at least once
int audio = 1, o_warn_up = 0, o_warn_dn = 0;

bool power_on() { return tot_volt_avail() > 0.1f; }

// Two straight scales: the first 500 ft take 165 degrees and the next 1500 ft take 74, so 250 ft
// gives 82.5 and 2000 ft gives 239.
float dial_angle(float v) { return v < 500.0f ? v * 165.0f / 500.0f : 165.0f + (v - 500.0f) * 74.0f / 1500.0f; }

void decision_knob()
{
	float& bug = nav.radalt_bug_ft;
	if (!std::isfinite(bug)) bug = 0.0f;
	float step = 0.0f;
	if (OLD_in_ins_box(34, -57, 54, -37)) {
		if (mnw.mouse_clicked) step = 10.0f;
		if (mnw.delay_dragging) step = (bug < 500.0f ? 100.0f : 500.0f) * mnw.prd_FM;
		float dx = mnw.mx - (44 * ins_size + mnw.win_x), dy = mnw.my - (-47 * ins_size + mnw.win_y);
		// A diagonal through the knob's centre splits it: dx + dy below zero turns the setting
		// down, above zero up, and exactly on the line cancels the step.
		if (dx < -dy) mnw.cursor_type = 2, step = -step;
		else if (dx > -dy) mnw.cursor_type = 3;
		else step = 0.0f;
	}
	bug = fltlim(bug + step, 0.0f, 2500.0f);
}

}  // namespace

void OLD_alerts_reset()
{
	below = 1;
	for (int i = 0; i < kStrikes; i++) strike_X[i] = strike_Z[i] = strike_t_exp[i] = 0.0f;
	next_strike = o_inprog = 0;
	e_o = t_o = 0.0f;
	drawn = false;
	audio = 1;
	o_warn_up = o_warn_dn = 0;
}

// Serves kinds 334, 335 and 336. The tone sounds only on the change from not below to below the
// setting, and the remembered state is shared, so several of these gauges drawn in one frame sound
// it once.
void OLD_update_radalt()
{
	int k = ins_type;
	float s = ins_size;
	bool powered = stg.avionics && power_on();
	float h = flt[0].y_agl_mtr * con.mtrstoft;
	h = std::isfinite(h) ? fltlim(h, 0.0f, 2500.0f) : 0.0f;
	// Without power the height reads 0, which is below any setting above 0, so power coming back
	// under the decision height gives no tone.
	if (!powered) h = 0.0f;
	float bug = nav.radalt_bug_ft;
	if (k == 334) {
		OLD_plot_INS_needle(0, 0, dial_angle(bug), 57);
		OLD_plot_INS_needle(0, 0, dial_angle(h), 56);
		decision_knob();
	}
	if (k == 335) {
		OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, h, 20, 100, 0.25f * s, 1, 0, 110);
		// A quarter unit per foot: setting 200 at height 100 puts the marker at 25, and it
		// vanishes once the two differ by more than 216 ft.
		float y = (bug - h) * 0.25f;
		if (y >= -54 && y <= 54) OLD_fill(1, 1.0f, -13, y - 3, 4, 5);
	}
	if (k == 336 && powered) {
		if (h < 2500.0f) OLD_number(43, -26 * s, -4 * s, h, 4, 0, 0, 112);
		OLD_number(43, 24 * s, -4 * s, bug, 4, 0, 0, 112);
	}
	bool now_below = h < nav.radalt_bug_ft;
	if (powered && now_below && !below) {
		below = 1;
		OLD_sound_play(kDecisionTone, 1.0f, 1.0f);
	}
	below = now_below;
}

void OLD_update_stormscope()
{
	if (!power_on()) return;
	int inprog = mnw.totl_time < atm.strike_stop_time;
	// Only the frame in which a strike begins stores it, so a long strike takes one slot; the 31st
	// strike overwrites the oldest.
	if (inprog && !o_inprog) {
		next_strike = (next_strike + 1) % kStrikes;
		strike_X[next_strike] = atm.strike_xyz[0][0][0];
		strike_Z[next_strike] = atm.strike_xyz[0][0][2];
		strike_t_exp[next_strike] = mnw.totl_time + 120.0f;
	}
	o_inprog = inprog;
	for (int i = 0; i < kStrikes; i++) {
		if (!(strike_t_exp[i] > mnw.totl_time)) continue;
		float dx = (float)(strike_X[i] - flt[0].dob_x), dy = (float)(flt[0].dob_z - strike_Z[i]);
		float r = std::sqrt(dx * dx + dy * dy) * con.mtrstonm * 0.25f * ins_size;
		if (!(r < 44.0f)) continue;
		float crs = std::atan2(dx, dy) - flt[0].psi * con.degtorad;
		OLD_text(44, r * std::sin(crs) - 2, r * std::cos(crs) - 2, "+", 9999, 110);
	}
}

void OLD_update_totenergy()
{
	int k = ins_type;
	float s = ins_size;
	// Energy per unit mass: trading speed for height leaves it unchanged, so the rate shows only
	// energy gained or lost. Dividing by con.g below turns it into metres of height.
	float e = (float)(con.g * flt[0].dob_y + 0.5 * (double)flt[0].V_msc * flt[0].V_msc);
	// The first frame, and the first after frames without this gauge, have nothing to compare
	// with: the rate reads 0 rather than a spike against a stale energy.
	float gap = mnw.totl_time - t_o;
	bool fresh = !drawn || !(gap >= 0.0f && gap <= 1.5f * mnw.prd_FM + 1e-4f);
	float R = 0.0f;
	if (!fresh && mnw.prd_FM > 0.0f && con.g != 0.0f) R = (e - e_o) / mnw.prd_FM / con.g * con.msctofpm;
	if (!std::isfinite(R)) R = 0.0f;
	e_o = std::isfinite(e) ? e : 0.0f;
	t_o = mnw.totl_time;
	drawn = true;
	const veh_struct& v = veh[0];
	float a = v.cus_rnd_use[23] ? interp(v.cus_rnd_lo_val[23], v.cus_rnd_lo_ang[23], v.cus_rnd_hi_val[23], v.cus_rnd_hi_ang[23], R, 0)
	                            : interp(-800.0f, -218.0f, 800.0f, 38.0f, R, 0);
	OLD_plot_INS_needle(0, 0, a, 58);
	if (OLD_but_mouse_region(34, -55, 54, -35, 0)) audio = audio ? 0 : 1;
	if (audio) OLD_plot_INS_handle(44 * s, -45 * s, 0);
	int up = audio && R > 10.0f, dn = audio && R < -10.0f;
	// Tones start and stop only on a change of state, and the stops come first, so a swing from
	// climb to sink silences one before the other starts.
	if (o_warn_up && !up) OLD_sound_stop(kClimbTone);
	if (o_warn_dn && !dn) OLD_sound_stop(kSinkTone);
	if (up && !o_warn_up) OLD_sound_play(kClimbTone, 1.0f, 0.01f);
	if (dn && !o_warn_dn) OLD_sound_play(kSinkTone, 1.0f, 0.01f);
	if (up) {
		float r = fltlim((R + 10.0f) / 600.0f, 0.01f, 2.0f);
		OLD_sound_tune(kClimbTone, r, r);
	}
	if (dn) {
		// For kind 397 the value falls as the sink deepens, for the others it rises: R = -300
		// gives 0.5 against 0.517, and R = -600 gives 0.01 against 1.017.
		float r = fltlim(k == 397 ? (R + 600.0f) / 600.0f : (10.0f - R) / 600.0f, 0.01f, 2.0f);
		OLD_sound_tune(kSinkTone, r, r);
	}
	o_warn_up = up, o_warn_dn = dn;
}
