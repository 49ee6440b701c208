// The legacy ECAM: an engine page drawn with the engine gauges, and fuel, flight-control,
// hydraulic and failure pages; the rotorcraft kind has five read-out pages of its own. The
// page lives in nav.mode_ecam, shared with every other ECAM of the panel.
#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_levers.h"

// Draws the ECAM page chosen by nav.mode_ecam from the live state in flt[0] and veh[0].
// OLD_update_ECAM_mode turns a click into a page number, and OLD_update_ECAM_display reads that
// number in the same or a later call and picks the page function. Both do nothing without bus
// voltage. The engine page computes just a layout and hands each gauge to OLD_ecam_gauge, a
// replaceable pointer that starts at the ordinary engine gauge routine. The other pages print
// their own lines, lowering a running y as they go.
void (*OLD_ecam_gauge)(int, float, float, int, int) = OLD_update_eng_asi;

namespace {

bool in(int k, int a, int b) { return k >= a && k <= b; }

bool power_on() { return tot_volt_avail() > 0.1f; }

int engines() { return intlim(veh[0].num_engines, 0, 8); }

void page_button(float x1, float y1, float x2, float y2, int page)
{
	if (OLD_but_mouse_region(x1, y1, x2, y2, 0)) nav.mode_ecam = page;
}

// State 6 alone counts as failed; a slot in another state is shown as working.
bool failed(int slot) { return flt[0].fail_stat[slot] == 6; }

// ---------------------------------------------------------------- engine page

void engine_page(int k)
{
	// Maps an ECAM kind to the two gauge kinds it repeats per engine. Round pairs are stacked in
	// one column per engine, tapes form two side-by-side groups, and t2 = 0 means there is no
	// second gauge.
	struct row {
		int kind, t1, t2;
		bool round;
		float x1, x2;  // x offsets of the first and second gauge before the engine's share
	};
	static const row rows[] = {
	    {194, 461, 296, true, -36, -36}, {196, 461, 298, true, -36, -36}, {198, 295, 299, true, -36, -36},
	    {200, 297, 299, true, -36, -36}, {202, 295, 299, true, -36, -36}, {193, 463, 0, false, -40, 22},
	    {195, 463, 312, false, -40, 22}, {197, 309, 313, false, -40, 22}, {199, 311, 313, false, -40, 22},
	    {201, 309, 313, false, -40, 22}, {203, 311, 309, false, -60, 0},
	};
	const row* r = nullptr;
	for (const row& x : rows)
		if (x.kind == k) r = &x;
	if (!r) return;  // the custom face has an empty engine page
	int n = engines();
	for (int e = 0; e < n; e++) {
		if (r->round) {
			// Columns are 72 units apart: with x1 = -36, engine 0 sits at -36, engine 1 at 36 and
			// engine 2 at 108.
			OLD_ecam_gauge(r->t1, 72.0f * (float)e + r->x1, 30, e, 1);
			OLD_ecam_gauge(r->t2, 72.0f * (float)e + r->x2, -35, e, 1);
			continue;
		}
		// Both values are non-zero, which selects the ECAM look in the gauge routine; 2 also
		// suppresses the scale there, so the closely packed tapes do not print it over each other.
		int ec = e == n - 1 ? 1 : 2;  // the last tape carries the scale and caption
		// Tapes stand 6 units apart, so three engines starting at -40 land at -40, -34 and -28 and
		// share the scale of the last.
		OLD_ecam_gauge(r->t1, 6.0f * (float)e + r->x1, -10, e, ec);
		if (r->t2) OLD_ecam_gauge(r->t2, 6.0f * (float)e + r->x2, -10, e, ec);
	}
	if (k != 203) return;
	float flap = flt[0].flap_rat;
	OLD_number(49, 51, 42, flt[0].flap_def[8], 2, 0, 0, 110);
	// The bar hangs from a fixed top at 38 and grows downwards: a ratio of 0.5 fills from 13 to
	// 38, a ratio of 1 from -12 to 38, inside the frame that spans -14 to 39.
	OLD_fill(49, 1.0f, 54, 38 - 50 * flap, 5, 50 * flap);
	OLD_frame(49, 1.0f, 52, -14, 8, 53);
	OLD_text(49, 45, -24, "FLAP", 9999, 110);
	const float* g = veh[0].gear_deploy;
	// A word appears when all three legs agree. With two legs at 1 and one at 0.5 neither test
	// passes, and the GEAR caption stands without a state, which is how transit reads.
	if (g[67] > 0.99f && g[68] > 0.99f && g[69] > 0.99f) OLD_text(44, 45, -44, "DOWN", 9999, 110);
	else if (g[67] < 0.01f && g[68] < 0.01f && g[69] < 0.01f) OLD_text(45, 45, -44, " UP ", 9999, 110);
	OLD_text(47, 45, -54, "GEAR", 9999, 110);
}

// ---------------------------------------------------------------- fuel page

void fuel_line(float y, const char* label, float value, int digits, int decimals)
{
	OLD_text(53, -65, y, label, 9999, 110);
	OLD_number(53, -5, y, value, digits, decimals, 0, 110);
}

// Prints from the top down with a pre-decremented y, so the first line lands at 48. The flow lines
// vary with the engine count: two engines put them at -2 and -12 and push the endurance to -22.
void fuel_page()
{
	int n = engines();
	// Without engines the page stays empty, tank quantities included.
	if (n <= 0) return;
	float lbs = con.kgstolbs;
	const float* m = flt[0].m_fuel;
	float y = 58;
	fuel_line(y -= 10, "FUEL 1:          LB", m[0] * lbs, 6, 0);
	fuel_line(y -= 10, "FUEL 2:          LB", m[1] * lbs, 6, 0);
	fuel_line(y -= 10, "FUEL 3:          LB", m[2] * lbs, 6, 0);
	fuel_line(y -= 10, "FUEL TOT:        LB", (m[0] + m[1] + m[2]) * lbs, 6, 0);
	y -= 10;
	float ff = 0.0f;
	for (int e = 0; e < n; e++) {
		std::string label = "FF #" + std::to_string(e + 1) + ":           PPH";
		// Flow is stored in kilograms per second; the factor 3600 turns it into an hourly figure.
		// The sum below stays in kilograms per second to match the tank masses.
		fuel_line(y -= 10, label.c_str(), flt[0].ENGN_FF_kgs[e] * lbs * 3600.0f, 6, 0);
		ff += flt[0].ENGN_FF_kgs[e];
	}
	// No fuel flow: the largest endurance rather than a division by zero.
	if (!(ff >= 0.000001f)) ff = 0.000001f;
	// Mass over flow gives seconds, hence the 3600: 1800 kg at 0.25 kg/s is 7200 s, or 2.0 hours.
	// The negated comparison above also replaces a flow that is not a number, since such a value
	// fails it.
	float endurance = (m[0] + m[1] + m[2]) / ff / 3600.0f;
	fuel_line(y -= 10, "ENDURANCE:       HR", endurance, 3, 1);
	// Hours times present speed in knots: 2 hours at 120 knots reads 240 NM, and a stationary
	// aircraft reads 0.
	fuel_line(y -= 10, "RANGE:           NM", endurance * flt[0].V_msc * con.msctokts, 5, 0);
	fuel_line(y -= 10, "WEIGHT:          LB", flt[0].m_total * lbs, 6, 0);
}

// ---------------------------------------------------------------- flight-control page

void control_page()
{
	// Each row is x, y, width and height. The slat, flap and speed-brake bars further down start
	// two units inside their frames, so moving a frame means moving its bar too.
	static const float frames[8][4] = {{-68, 27, 63, 22}, {-1, 27, 63, 22}, {-65, 43, 57, 6}, {2, 43, 57, 6},
	                                   {-52, 36, 19, 6},  {27, 36, 19, 6},  {-52, 27, 47, 8}, {-1, 27, 47, 8}};
	for (const auto& f : frames) OLD_frame(53, 1.0f, f[0], f[1], f[2], f[3]);
	static const char* labels[3] = {"AILERON ", "RUDDER  ", "ELEVATOR"};
	for (int i = 0; i < 3; i++) {
		// The rails fall at 15, -7 and -29. The pointers below use the same spacing of 22, at 6,
		// -16 and -38, nine units under their rail.
		float y = 15.0f - 22.0f * (float)i;
		OLD_line(53, 1.0f, -70, y, 70, y);
		OLD_line(53, 1.0f, -10, y - 4, 50, y - 4);
		OLD_line(53, 1.0f, -10, y - 6, 50, y - 6);
		for (float x : {-10.0f, 19.0f, 48.0f}) OLD_fill(53, 1.0f, x, y - 4, 3, 3);
		OLD_text(53, -67, y - 10, labels[i], 99, 110);
	}
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	if (v.slatEQ && f.slat_rat > 0.01f) {
		// The slat colour changes near full extension, whatever was requested; the flaps below
		// compare with the request instead.
		int c = f.slat_rat < 0.99f ? 52 : 44;
		OLD_fill(c, 1.0f, -63, 45, 54, 3);
		OLD_fill(c, 1.0f, 4, 45, 54, 3);
	}
	if (v.flapEQ && f.flap_rat > 0.01f) {
		// Flaps resting at a half setting that was asked for get colour 44; while they differ from
		// the request by more than 0.01 they get 52.
		int c = std::fabs(f.flap_rat - f.flap_rqst) <= 0.01f ? 44 : 52;
		OLD_fill(c, 1.0f, -50, 29, 44, 5);
		OLD_fill(c, 1.0f, 1, 29, 44, 5);
	}
	if (v.sbrkEQ && f.sbrk_rat > 0.01f) {
		OLD_fill(44, 1.0f, -50, 38, 16, 3);
		OLD_fill(44, 1.0f, 29, 38, 16, 3);
	}
	// The pointers ride the unscaled rails: their hubs are handed over divided by the size.
	float s = ins_size > 0.0f ? ins_size : 1.0f;
	// Deflections of -1, 0 and 1 put the pointer at -10, 20 and 50, the ends and middle of the
	// scale line. At size 2 the centre is passed as 10, which the size brings back to 20.
	OLD_plot_INS_needle((20 + 30 * f.FC_roll) / s, 6 / s, 0, 38);
	OLD_plot_INS_needle((20 + 30 * f.FC_hdng) / s, -16 / s, 0, 38);
	OLD_plot_INS_needle((20 + 30 * f.FC_ptch) / s, -38 / s, 0, 38);
}

// ---------------------------------------------------------------- hydraulic page

void hydraulic_page()
{
	for (int i = 0; i < 2; i++) {
		float y = 12.0f - 18.0f * (float)i;
		OLD_line(43, 1.0f, -70, y - 2, 70, y - 2);
		OLD_line(43, 1.0f, -70, y, 70, y);
		// The bands are nested and drawn widest first, so each later colour covers the middle of
		// the one before. Reordering them would hide the inner ranges.
		static const struct { int col; float x1, x2; } bands[3] = {{51, 8, 68}, {52, 23, 63}, {44, 38, 58}};
		for (const auto& b : bands) {
			OLD_line(b.col, 1.0f, b.x1, y - 4, b.x2, y - 4);
			OLD_line(b.col, 1.0f, b.x1, y - 6, b.x2, y - 6);
		}
	}
	int n = engines();
	const float* n1 = flt[0].ENGN_N1_;
	bool pump1, pump2;
	// With no engines, or a first engine of type 6 or 7, both pumps count as running. A single
	// engine drives both through its N1; otherwise engines 0 and 1 drive one pump each and further
	// engines are ignored.
	if (n == 0 || veh[0].engn_type[0] == 6 || veh[0].engn_type[0] == 7) pump1 = pump2 = true;
	else if (n == 1) pump1 = pump2 = n1[0] > 10;
	else pump1 = n1[0] > 10, pump2 = n1[1] > 10;
	OLD_text(pump1 ? 61 : 51, -68, 40, "HYDRAULIC PUMP 1", 9999, 110);
	OLD_text(pump2 ? 61 : 51, -68, 30, "HYDRAULIC PUMP 2", 9999, 110);
	// The words never change; the colour tells whether the turbine is out.
	OLD_text(rel.RAT_on ? 52 : 61, -68, 20, "RAM AIR TURBINE ON", 9999, 110);
	float s = ins_size > 0.0f ? ins_size : 1.0f;
	// One pressure ratio places both pointers: 0 gives x = 9, 0.5 gives 35.5 and 1 gives 62.
	float x = (9 + 53 * rel.hyd_rat) / s;
	OLD_plot_INS_needle(x, 0, 0, 38);
	OLD_plot_INS_needle(x, -18 / s, 0, 38);
}

// ---------------------------------------------------------------- failure page

void failure_line(float x, float& y, const char* text, bool bad)
{
	// A line is printed whether or not the system failed, and colour 51 marks the failure. y is
	// taken by reference so that successive calls stack downwards.
	OLD_text(bad ? 51 : 61, x, y, text, 9999, 110);
	y -= 10;
}

void failure_page()
{
	float y = 48;
	failure_line(-68, y, "AILERONS", failed(17) || failed(18));
	failure_line(-68, y, "ELEVATORS", failed(19) || failed(20));
	failure_line(-68, y, "RUDDERS", failed(21) || failed(22));
	failure_line(-68, y, "L FLAP", failed(26));
	failure_line(-68, y, "R FLAP", failed(27));
	failure_line(-68, y, "SLATS", failed(30));
	// Skipped lines leave no gap: on skids the ANTI-ICE line moves up by three rows.
	if (!veh[0].is_skid_gear) {
		failure_line(-68, y, "NOSE GEAR", failed(32));
		failure_line(-68, y, "LEFT GEAR", failed(33));
		failure_line(-68, y, "RIGHT GEAR", failed(34));
	}
	failure_line(-68, y, "ANTI-ICE", failed(42));
	if (veh[0].ff_hydraulic) failure_line(-68, y, "HYD SYSTEM", failed(45));
	failure_line(-68, y, "S.A.S.", failed(46));
	// The right column has room for four engines, and the slots read are 54-57, 102-105 and 78-81.
	// Letting e go beyond 3 would read slots outside those groups.
	int n = intlim(engines(), 0, 4);
	// Back to the top for the second column. With two engines the lines run 48, 38 for engines,
	// 28, 18 for oil pressure and 8, -2 for reversers.
	y = 48;
	for (int e = 0; e < n; e++) failure_line(2, y, ("ENGINE #" + std::to_string(e + 1)).c_str(), failed(54 + e));
	for (int e = 0; e < n; e++) failure_line(2, y, ("OIL PRES #" + std::to_string(e + 1)).c_str(), failed(102 + e));
	for (int e = 0; e < n; e++) failure_line(2, y, ("REVERSE #" + std::to_string(e + 1)).c_str(), failed(78 + e));
}

// ---------------------------------------------------------------- rotorcraft pages

// One read-out line; the recording keeps the label and the value as a text.
void cc_line(float& y, const char* label, float value, int digits, int decimals)
{
	if (OLD_recorder) {
		OLD_rec r{};
		r.kind = OLD_TEXT;
		r.color = -1;
		r.alpha = 1;
		// The number format is packed into the font field: 4 digits with 3 decimals is stored as
		// 43.
		r.x[0] = mnw.win_x - 70, r.y[0] = mnw.win_y + y, r.value = value, r.font = digits * 10 + decimals;
		// The record starts zeroed and at most size minus one characters are copied, so a long
		// label is cut but still terminated.
		std::strncpy(r.text, label, sizeof r.text - 1);
		OLD_recorder->push_back(r);
	} else {
		plot_CC_ecam(-70, y, label, value, digits, decimals);
	}
	// Both branches step y, which keeps the recorded layout equal to the drawn one.
	y -= 10;
}

void rotor_pages()
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float rpm = con.rsctorpm, lbs = con.ntntolbs;
	float A = f.AV_msc * con.msctokts * con.nm_to_sm;
	// Rotation rate times blade length gives the tip speed, and mu is the flight speed over it: 50
	// m/s against 200 m/s reads 0.250.
	float T = f.POINT_tac_rad[1] * v.semilen_SEG[1];
	if (!(T < -0.1f || T > 0.1f)) T = T < 0.0f ? -0.1f : 0.1f;  // a stopped rotor: no division by zero
	float mu = f.V_msc / T;
	// The two cyclic components are at right angles, so they combine as a root of squares: 3 and 4
	// give 5.
	float flapping = std::sqrt(f.cyclic_ailn_blad_alph[1] * f.cyclic_ailn_blad_alph[1] +
	                           f.cyclic_elev_blad_alph[1] * f.cyclic_elev_blad_alph[1]);
	float eng_rpm = f.ENGN_tacrad[0] * rpm, rotor_lift = f.POINT_thrust[1] * lbs;
	float y = 40;
	switch (nav.mode_ecam) {
	case 0:
		cc_line(y, "Engine RPM        ", eng_rpm, 4, 0);
		cc_line(y, "Oil Pressure      ", f.ENGN_OILP[0] * 60, 4, 0);
		cc_line(y, "Hi Pressure Fuel  ", f.ENGN_OILP[0] * v.max_OILP, 4, 0);
		cc_line(y, "Lo Pressure Fuel  ", f.ENGN_OILP[0] * v.max_OILP * 0.25f, 4, 0);
		cc_line(y, "Alternator L Amps ", f.ENGN_bat_amp[0] * 20, 4, 0);
		cc_line(y, "Alternator R Amps ", f.ENGN_bat_amp[0] * 20, 4, 0);
		cc_line(y, "Charging Amps     ", f.ENGN_bat_amp[0] * 40, 4, 0);
		cc_line(y, "Rotor Lift        ", rotor_lift, 4, 0);
		cc_line(y, "Battery Voltage   ", 14, 4, 0);
		break;
	case 1:
		cc_line(y, "Airspeed Anem     ", A, 4, 0);
		cc_line(y, "Mu                ", mu, 4, 3);
		cc_line(y, "Rotor Flapping    ", flapping, 4, 1);
		cc_line(y, "Rotor Pitch       ", f.POINT_pitch_deg_use[1], 4, 1);
		cc_line(y, "Rotor RPM         ", f.POINT_tac_rad[1] * rpm, 4, 0);
		cc_line(y, "Spindle Trim Pos %", f.rotr_trim * 100, 3, 0);
		cc_line(y, "Engine RPM        ", eng_rpm, 4, 0);
		cc_line(y, "Rotor Lift        ", rotor_lift, 4, 0);
		break;
	case 2:
		cc_line(y, "Engine RPM        ", eng_rpm, 4, 0);
		cc_line(y, "Rotor  RPM        ", f.POINT_tac_rad[1] * rpm, 4, 0);
		// The cant is measured with 90 as upright; subtracting 90 makes it a tilt, so a cant of 92
		// with a command of 1 reads 3.
		cc_line(y, "Spindle F/A       ", f.cyclic_elev_command[1] + f.vert_disc_cant_vector[1] - 90, 4, 1);
		cc_line(y, "Spindle S/S       ", f.cyclic_ailn_command[1], 4, 1);
		cc_line(y, "Rotor Torque      ", f.ENGN_TRQ_nm[1] * con.nmtoftlb, 4, 0);
		cc_line(y, "Manifold Pressure ", f.ENGN_MPR[0], 4, 1);
		cc_line(y, "Water Temp        ", f.ENGN_OILT[0], 4, 0);
		cc_line(y, "Pitch Hold        ", 0, 4, 0);
		break;
	case 3:
		cc_line(y, "Airspeed Anem     ", A, 4, 0);
		cc_line(y, "Mu                ", mu, 4, 3);
		cc_line(y, "Airspeed Hold     ", 0, 4, 0);
		cc_line(y, "Prop Eff          ", f.POINT_prop_eff[0], 4, 2);
		cc_line(y, "Prop Pitch        ", f.POINT_pitch_deg_use[0], 4, 0);
		cc_line(y, "Fuse RTA          ", f.alpha, 4, 0);
		cc_line(y, "Pylon Angle       ", f.vert_nace_cant_vector[1] - 90, 3, 0);
		cc_line(y, "Engine Power-Trq  ", f.ENGN_power[0] * con.watttohp, 4, 0);
		break;
	case 4:
		cc_line(y, "Engine RPM        ", eng_rpm, 4, 0);
		cc_line(y, "Engine Trq        ", f.ENGN_TRQ_nm[0] * con.nmtoftlb, 4, 0);
		cc_line(y, "Engine Power-Trq  ", f.ENGN_power[0] * con.watttohp, 4, 0);
		cc_line(y, "Manifold Pressure ", f.ENGN_MPR[0], 4, 0);
		cc_line(y, "Thrust            ", f.POINT_thrust[0] * lbs, 4, 0);
		cc_line(y, "Fuel Flow         ", f.ENGN_FF_kgs[0] * con.kgstolbs * 3600, 4, 0);
		break;
	default: break;
	}
}

}  // namespace

void OLD_update_ECAM_mode()
{
	if (!power_on()) return;
	int page = ins_type - 206;
	page_button(-10, -10, 10, 10, page);
	// Tested after the button, so a click moves the handle in the same call.
	if (nav.mode_ecam == page) OLD_plot_INS_handle(0, 0, 0);
}

void OLD_update_ECAM_display()
{
	if (!power_on()) return;
	int k = ins_type;
	// These four kinds carry their own page buttons, five of them 20 wide at x = -70, -40, -10, 20
	// and 50.
	if (in(k, 193, 196)) {
		for (int p = 0; p < 5; p++) {
			float x1 = -70.0f + 30.0f * (float)p;
			page_button(x1, -80, x1 + 20, -60, p);
		}
		// Raises the page above the button row. It must follow the button tests, which use the
		// unshifted origin, and the shift remains in mnw.win_y on return.
		mnw.win_y += 15;
	}
	// The rotorcraft kind reads the same page number but gives it other meanings, so it leaves
	// before the common switch.
	if (k == 204) return rotor_pages();
	switch (nav.mode_ecam) {
	case 0: engine_page(k); break;
	case 1: fuel_page(); break;
	case 2: control_page(); break;
	case 3: hydraulic_page(); break;
	case 4: failure_page(); break;
	default: break;  // a page outside 0..4 shows none
	}
}
