// Systems display: page-select buttons and the FUEL, FCON, HYD and FAIL pages. The ENG page is
// the engine gauges placed over the display; they show themselves while page 0 is selected.
#include <cmath>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_ecam.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"

namespace {

// Colour indexes for line, frame and PANEL_fill. Text does not use them: TEXT_plot_string gets a
// small style number instead.
const int BLUE = 53, GREEN = 44, RED = 51, YELLOW = 52, LAMP = 42;

// Both update functions test this first, so at 0.1 V or less nothing is drawn and clicks on the
// page buttons are ignored.
bool powered() { return tot_volt_avail() > 0.1f; }

// A page button whose box spans x1..x2, y1..y2 around (x, y): cursor and click.
void page_button(float x, float y, float x1, float y1, float x2, float y2, int page)
{
	if (!in_ins_box(x + x1, y + y1, x + x2, y + y2)) return;
	mnw.cursor_type = 10;
	// The page lives in nav.mode_ecam, so the separate button slots and the display's own button
	// row select the same page.
	if (mnw.mouse_clicked) nav.mode_ecam = page;
}

// Lines and outlines of the diagrams: slot units from the slot centre, scaled by the slot size.
// The recording layer keeps textured and filled quads only.
void line(int col, float x1, float y1, float x2, float y2)
{
	if (PANEL_recorder) return;
	OGL_setstate(0, 0, 0, 1, 0, 0);
	float S = ins_size;
	OGL_line(col, 1.0f, x1 * S, y1 * S, x2 * S, y2 * S);
}

// Takes a corner and a size, unlike line, which takes two end points.
void frame(int col, float x, float y, float dx, float dy)
{
	if (PANEL_recorder) return;
	OGL_setstate(0, 0, 0, 1, 0, 0);
	float S = ins_size;
	OGL_framerect(col, 1.0f, x * S, y * S, dx * S, dy * S);
}

// The cap of 8 keeps the per-engine loop of fuel_page on slots 0..7.
int engines() { return intlim(veh[0].num_engines, 0, 8); }

void fuel_page()
{
	int ne = engines();
	// Without engines the whole page stays blank, tanks and weight included.
	if (ne <= 0) return;
	int nt = intlim(veh[0].num_tanks, 0, 3);
	const float* m = flt[0].m_fuel;
	float y = 58.0f;
	// Steps down before drawing, so the first row lands at y 48. The value is written at x -5,
	// into the run of spaces left in the label.
	auto put = [&y](const char* label, const std::string& value, float gap) {
		y -= gap;
		TEXT_plot_string(-65, y, label, 0, 3);
		TEXT_plot_string(-5, y, value, 0, 3);
	};
	static const char* const TANK[3] = {"FUEL 1:            LB", "FUEL 2:            LB",
	                                    "FUEL 3:            LB"};
	for (int i = 0; i < nt; i++) put(TANK[i], ECAM_value_text(m[i] * con.kgstolbs, 6, 0), 10);
	// Sums all three tanks whatever num_tanks says; endurance and range rest on this sum.
	float fuel = m[0] + m[1] + m[2];
	if (nt >= 2) put("FUEL TOT:          LB", ECAM_value_text(fuel * con.kgstolbs, 6, 0), 10);
	float ff = 0.0f;
	for (int n = 0; n < ne; n++) {
		std::string label = "FF #" + std::to_string(n + 1) + ":             PPH";
		float kgs = flt[0].ENGN_FF_kgs[n];
		ff += kgs;
		put(label.c_str(), ECAM_value_text(kgs * con.kgstolbs * 3600.0f, 6, 0), n == 0 ? 20 : 10);
	}
	// Kilograms over kilograms per hour: 360 kg at 0.05 kg/s gives 360 / 180 = 2.0 hours. The
	// floor on the flow prevents a division by zero; with engines stopped the same fuel gives
	// 10000 hours, shown as 99.9.
	float hours = fuel / (fltmax2(ff, 0.00001f) * 3600.0f);
	put("ENDURANCE:         HR", ECAM_value_text(hours, 2, 1), 10);
	// Uses the unlimited hours, not the 99.9 shown above, so at zero flow this row can fill with
	// nines too.
	put("RANGE:             NM", ECAM_value_text(hours * flt[0].V_msc * con.msctokts, 5, 0), 10);
	put("WEIGHT:            LB", ECAM_value_text(flt[0].m_total * con.kgstolbs, 6, 0), 10);
}

// Draws the same bar twice, at x1 and x2, for the left and right wing. Note that x2 comes after
// the width dx.
void bars(bool shown, int col, float x1, float y, float dx, float x2, float dy)
{
	if (!shown) return;
	PANEL_fill(col, 1.0f, x1, y, dx, dy);
	PANEL_fill(col, 1.0f, x2, y, dx, dy);
}

void fcon_page()
{
	// Each entry is x, y, width, height. The bars below are placed to fall inside these outlines.
	const float boxes[8][4] = {{-68, 27, 63, 22}, {-1, 27, 63, 22}, {-65, 43, 57, 6}, {2, 43, 57, 6},
	                           {-52, 36, 19, 6},  {27, 36, 19, 6},  {-52, 27, 47, 8}, {-1, 27, 47, 8}};
	for (const auto& b : boxes) frame(BLUE, b[0], b[1], b[2], b[3]);
	static const char* const LABEL[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
	for (int i = 0; i < 3; i++) {
		float y = 15.0f - 22.0f * i;
		line(BLUE, -70, y, 70, y);
		line(BLUE, -10, y - 4, 50, y - 4);
		line(BLUE, -10, y - 6, 50, y - 6);
		for (float x : {-10.0f, 19.0f, 48.0f}) frame(BLUE, x, y - 4, 3, 3);
		TEXT_plot_string(-67, y - 10, LABEL[i], 0, 3);
	}
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	// Slats are yellow whenever they are short of 0.99, even if they rest there, while flaps are
	// yellow only when more than 0.01 away from the requested position. Below 0.01 no bar is
	// drawn.
	bars(v.slatEQ && f.slat_rat > 0.01f, f.slat_rat < 0.99f ? YELLOW : GREEN, -63, 45, 54, 4, 3);
	bool moving = fabsf(f.flap_rat - f.flap_rqst) > 0.01f;
	bars(v.flapEQ && f.flap_rat > 0.01f, moving ? YELLOW : GREEN, -50, 29, 44, 1, 5);
	bars(v.sbrkEQ && f.sbrk_rat > 0.01f, GREEN, -50, 38, 16, 29, 3);
	// Pointers slide smoothly: drawn through the rotating path, never snapped.
	const float input[3] = {f.FC_roll, f.FC_hdng, f.FC_ptch}, at[3] = {4, -18, -40};
	// Full travel of -1..1 maps to x -10..50, the ends of the scale lines: an input of 0.5 gives
	// 35. The order of input must match LABEL, and the heights in at keep the same 22 unit row
	// spacing.
	for (int i = 0; i < 3; i++)
		plot_ins_overlay(20.0f + 30.0f * fltlim(input[i], -1.0f, 1.0f), at[i], 0, 0, 2, 1, 1, 1);
}

void hyd_page()
{
	bool run[2];
	ECAM_pumps(run);
	for (int i = 0; i < 2; i++) {
		float y = 12.0f - 18.0f * i;
		line(LAMP, -70, y - 2, 70, y - 2);
		line(LAMP, -70, y, 70, y);
		// The colours overlap, so the order matters: red spans the whole scale, then yellow and
		// green cover its inner parts.
		for (float yy : {y - 4, y - 6}) {
			line(RED, 8, yy, 68, yy);
			line(YELLOW, 23, yy, 63, yy);
			line(GREEN, 38, yy, 58, yy);
		}
	}
	TEXT_plot_string(-68, 40, "HYDRAULIC PUMP 1", run[0] ? 1 : 2, 3);
	TEXT_plot_string(-68, 30, "HYDRAULIC PUMP 2", run[1] ? 1 : 2, 3);
	// Style 2 marks the abnormal state, so the test is reversed here: a pump is abnormal when
	// stopped, the turbine when it is on.
	TEXT_plot_string(-68, 20, "RAM AIR TURBINE ON", rel.RAT_on ? 2 : 1, 3);
	// Both scales show the one hyd_rat; 0 puts the pointer at x 9, 0.5 at 35.5 and 1 at 62.
	float x = 9.0f + 53.0f * fltlim(rel.hyd_rat, 0.0f, 1.0f);
	plot_ins_overlay(x, 0, 0, 1, 2, 1, 1, 1);
	plot_ins_overlay(x, -18, 0, 1, 2, 1, 1, 1);
}

// Only status 6 counts as failed. Parts with a single status entry pass the same index twice.
bool failed(int a, int b) { return flt[0].fail_stat[a] == 6 || flt[0].fail_stat[b] == 6; }

void fail_page()
{
	struct { const char* label; int a, b; } left[] = {
	    {"AILERONS", 17, 18}, {"ELEVATORS", 19, 20}, {"RUDDERS", 21, 22}, {"L FLAP", 26, 26},
	    {"R FLAP", 27, 27},   {"SLATS", 30, 30},     {"NOSE GEAR", 32, 32}, {"LEFT GEAR", 33, 33},
	    {"RIGHT GEAR", 34, 34}, {"ANTI-ICE", 42, 42}, {"HYD SYSTEM", 45, 45}, {"S.A.S.", 46, 46},
	};
	float y = 58.0f;
	for (auto l : left) {
		y -= 10.0f;
		TEXT_plot_string(-68, y, l.label, failed(l.a, l.b) ? 2 : 1, 3);
	}
	struct { const char* label; int first; } right[] = {
	    {"ENGINE #", 54}, {"OIL PRES #", 102}, {"REVERSE #", 78}};
	// Four engines at most: three groups of four make 12 rows ending at y -62, level with the 12
	// rows on the left.
	int ne = intlim(veh[0].num_engines, 0, 4);
	y = 58.0f;
	for (auto r : right)
		for (int n = 0; n < ne; n++) {
			y -= 10.0f;
			std::string label = r.label + std::to_string(n + 1);
			TEXT_plot_string(2, y, label, failed(r.first + n, r.first + n) ? 2 : 1, 3);
		}
}

}  // namespace

std::string ECAM_value_text(float value, int digits, int decimals)
{
	if (!std::isfinite(value)) value = 0.0f;
	// With 2 digits and 1 decimal top is 100, so 120 becomes 100 - 0.1 = 99.9.
	double top = std::pow(10.0, digits);
	// Too large for its places: all nines, never the lowest digits.
	if (std::fabs((double)value) >= top) value = (float)(top - std::pow(10.0, -decimals));
	return NUM_fixed_text(value, digits, decimals);
}

void ECAM_pumps(bool run[2])
{
	const int ne = veh[0].num_engines;
	const float* n1 = flt[0].ENGN_N1_;
	// No engines, or a first engine of type 6 or 7, counts as both pumps running without looking
	// at N1.
	if (ne <= 0 || veh[0].engn_type[0] == 6 || veh[0].engn_type[0] == 7) {
		run[0] = run[1] = true;
	} else if (ne == 1) {
		run[0] = run[1] = n1[0] > 10.0f;
	} else {
		// Pump 1 follows the first engine and pump 2 the second; further engines have no effect.
		run[0] = n1[0] > 10.0f;
		run[1] = n1[1] > 10.0f;
	}
}

void update_ECAM_mode()
{
	if (!powered()) return;
	// Kind 206 is page 0, so kind 209 selects page 3, the hydraulic page.
	int page = ins_type - 206;
	page_button(0, 0, -5, -8, 5, 2, page);
	plot_ins_overlay(0, 0, 0, nav.mode_ecam == page ? 1 : 0, 2, 1, 0, 1);
}

void update_ECAM_display()
{
	if (!powered()) return;
	if (ins_type == 194) {
		const float xs[5] = {-58, -30, -2, 26, 54};
		// Clicks first, so that the frame of the click already lights only the new page.
		for (int p = 0; p < 5; p++) page_button(xs[p], -72, -10, -10, 10, 10, p);
		for (int p = 0; p < 5; p++)
			plot_ins_overlay(xs[p], -72, 0, nav.mode_ecam == p ? 1 : 0, 2, 1, 0, 2);
	}
	// Leaves before the switch because the rotor display gives the same mode_ecam numbers its own
	// pages.
	if (ins_type == 195) return ECAM_rotor_page();
	switch (nav.mode_ecam) {
	case 1: return fuel_page();
	case 2: return fcon_page();
	case 3: return hyd_page();
	case 4: return fail_page();
	default: return;  // ENG, and pages out of range, draw nothing here
	}
}
