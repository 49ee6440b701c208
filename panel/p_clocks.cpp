// The analog clocks, the digital chronometer and the two-button timers. The elapsed-time
// timer itself (mnw.timr_time, mnw.timer_running) is one for the aircraft and advanced by the
// flight update; these instruments only start, stop and reset it.
#include "panel/p_clocks.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_otto.h"
#include "flight/ELEC_bus.h"

namespace {

// Settings shared by every clock of their kinds, kept for the whole run.
int time_is_GMT = 0;      // chronometer: universal instead of local time
float date_timeout = 0;   // chronometer: run time until which the date is shown
int mode = 1;             // timers: 0 universal, 1 local, 2 date, 3 timer

bool clock_power() { return tot_volt_avail() > 0.1f; }

// Seconds of a time of day, 0 when it is no number or negative.
float seconds_of(float t) { return (std::isfinite(t) && t > 0.0f) ? fltmin2(t, 86400.0f) : 0.0f; }

void time_pair(float t, int* a, int* b)
{
	t = seconds_of(t);
	int h = (int)(t / 3600.0f);
	*a = h;
	*b = (int)(t / 60.0f - 60.0f * h);
}

void date_pair(int* a, int* b) { CLOCK_month_day(mnw.locl_date_jan1, a, b); }

void timer_pair(int* a, int* b)
{
	int s = (int)seconds_of(mnw.timr_time);
	*a = s / 60;
	*b = s % 60;
}

// Two number pairs with the colon between them.
void pair_row(float x1, float xc, float x2, float y, int a, int b)
{
	OTTO_dig_window(x1, y, (float)a, 1, 2, 0, 2);
	OTTO_dig_cell(xc, y, (int)NUM_colon, 0, 2);
	OTTO_dig_window(x2, y, (float)b, 1, 2, 0, 2);
}

bool box_probe(float x, float y, float half, int drag)
{
	return but_mouse_region(x - half, y - half, x + half, y + half, drag) != 0;
}

}  // namespace

void CLOCK_month_day(int d, int* month, int* day)
{
	d = intlim(d, 0, 364);  // the calendar has no 13th month
	int m = 0;
	while (m < 11 && d >= days_in_month[m]) d -= days_in_month[m++];
	*month = m + 1;
	*day = d + 1;
}

void update_clock()
{
	float t = seconds_of(mnw.locl_time);
	float h = t / 3600.0f;
	float m = t / 60.0f - 60.0f * (int)h;
	float s = t - 3600.0f * (int)h - 60.0f * (int)m;
	plot_ins_overlay(0, 0, h * 360.0f / 12.0f, 2, 3, 0, 1, 2);
	plot_ins_overlay(0, 0, m * 360.0f / 60.0f, 1, 3, 0, 1, 2);
	plot_ins_overlay(0, 0, s * 360.0f / 60.0f, 0, 3, 0, 1, 2);
}

void update_HM_chrono()
{
	bool reset = box_probe(-37, 34, 12, 1);
	if (reset) mnw.timr_time = 0.0f;
	plot_ins_overlay(-37, 34, 0, reset ? 5 : 4, 8, 0, 0, 1);
	bool date = box_probe(37, 34, 12, 1);
	if (date) date_timeout = mnw.totl_time + 3.0f;
	plot_ins_overlay(37, 34, 0, date ? 7 : 6, 8, 0, 0, 1);
	if (box_probe(-34, -40, 12, 0)) mnw.timer_running = mnw.timer_running == 0 ? 1 : 0;
	plot_ins_overlay(-34, -40, 0, mnw.timer_running, 8, 0, 0, 1);
	if (box_probe(34, -40, 12, 0)) time_is_GMT = time_is_GMT == 0 ? 1 : 0;
	plot_ins_overlay(34, -40, 0, 2 + time_is_GMT, 8, 0, 0, 1);

	if (clock_power()) {
		int a, b;
		if (mnw.totl_time < date_timeout) date_pair(&a, &b);
		else time_pair(time_is_GMT ? mnw.zulu_time : mnw.locl_time, &a, &b);
		// The hours (or minutes) at -23: from -11, the pairs' four digits and the colon shared
		// 14 units, room only for glyphs too narrow to read at the panels' sizes (0.7, 0.9).
		pair_row(-23, -1, 3, 15, a, b);
		timer_pair(&a, &b);
		pair_row(-23, -1, 3, -18, a, b);
	}
	float timer = std::isfinite(mnw.timr_time) ? mnw.timr_time : 0.0f;
	plot_ins_overlay(0, 0, timer / 60.0f * 360.0f, 0, 3, 0, 1, 2);
}

void update_timer()
{
	int k = ins_type;
	if (k < 343 || k > 346) return;
	static const float geo[4][3] = {{-15, 16, 6}, {-11, 13, 6}, {-22, 15, 9}, {-22, 12, 5}};
	float by = geo[k - 343][0], bx = geo[k - 343][1], ny = geo[k - 343][2];

	bool mode_click = box_probe(-bx, by, 8, 0);
	bool ssr_click = box_probe(bx, by, 8, 0);
	plot_ins_overlay(-bx, by, 0, box_probe(-bx, by, 8, 1) ? 1 : 0, 4, 0, 0, 1);
	plot_ins_overlay(bx, by, 0, box_probe(bx, by, 8, 1) ? 3 : 2, 4, 0, 0, 1);
	if (mode_click) {
		mode = intwrap(mode + 1, 0, 3);
		if (mode == 0 && k != 346) mode = 1;  // only kind 346 shows universal time
	}
	if (ssr_click) {
		mode = 3;  // start, stop, reset, start: each click shows the timer
		if (mnw.timer_running) mnw.timer_running = 0;
		else if (mnw.timr_time == 0.0f) mnw.timer_running = 1;
		else mnw.timr_time = 0.0f;
	}
	if (!clock_power()) return;
	// A kind-345 timer has no annunciator cell for universal time (set by a kind 346).
	if (k == 345 && mode >= 1) plot_ins_overlay(0, 2, 0, mode - 1, 3, 0, 0, 3);
	if (k == 346) plot_ins_overlay(0, -5, 0, mode, 4, 0, 0, 3);
	int a, b;
	switch (mode) {
	case 0: time_pair(mnw.zulu_time, &a, &b); break;
	case 1: time_pair(mnw.locl_time, &a, &b); break;
	case 2: date_pair(&a, &b); break;
	default: timer_pair(&a, &b); break;
	}
	pair_row(-14, -2, 3, ny, a, b);
}

void CLOCK_reset()
{
	time_is_GMT = 0;
	date_timeout = 0.0f;
	mode = 1;
}
