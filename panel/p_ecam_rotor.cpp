// Rotorcraft systems display (kind 195): one spoken warning line, or one of five pages.
#include <cmath>
#include <string>
#include <vector>

#include "devices/HL_SPEECH.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "panel/p_ecam.h"
#include "panel/p_inline.h"
#include "panel/p_levers.h"

namespace {

// Kept between frames and not cleared when a warning ends, so it is valid only while
// stg.ecam_warning is nonzero.
std::string warn_str;  // text of the current warning

// Flapping of the lifting rotor, degrees.
float flapping()
{
	// Combines the fore-aft and sideways parts as a vector: 3 and 4 degrees give 5. Index 1 is the
	// lifting rotor here, index 0 the propeller.
	float e = flt[0].cyclic_elev_blad_alph[1], a = flt[0].cyclic_ailn_blad_alph[1];
	return std::sqrt(e * e + a * a);
}

// The first warning of the table that holds: its number (0 none) and text.
int first_warning(std::string* text)
{
	float rotor = flt[0].POINT_tac_rad[1], f = flapping(), kts = flt[0].v_ind_kts;
	bool gear_up = flt[0].gear_handle == 0;
	// The order sets the priority. Flapping of 7.5 degrees meets both flapping rows, and the
	// critical one wins only because it stands first. Rotor limits are in rpm, converted to the
	// rad/s of POINT_tac_rad.
	struct {
		bool holds;
		const char* text;
	} table[5] = {
	    {flt[0].POINT_pitch_deg_use[1] > 6.0f && rotor < 250.0f * con.rpmtorsc, "Collective High"},
	    {f > 7.0f && rotor > 50.0f * con.rpmtorsc, "Flapping Critical"},
	    {f > 6.0f && rotor > 50.0f * con.rpmtorsc, "Flapping Warning"},
	    {kts >= 50.0f && kts <= 80.0f && gear_up, "Gear Up"},
	    {kts > 130.0f && !gear_up, "Gear Down"},
	};
	for (int i = 0; i < 5; i++)
		if (table[i].holds) {
			*text = table[i].text;
			return i + 1;
		}
	// The text is left untouched when no row holds.
	return 0;
}

// Knots, or statute miles per hour when the aircraft's indicator is not in knots.
float airspeed_anem()
{
	float v = flt[0].AV_msc * con.msctokts;
	return veh[0].asi_is_kts ? v : v * con.nm_to_sm;
}

// Advance ratio; a stopped rotor counts with a tip speed of 0.1 m/s.
float mu()
{
	// Angular speed times blade length: 30 rad/s on 6 m is 180 m/s, so 45 m/s of flight gives
	// 0.25. The limit below keeps the sign of a slowly reversing rotor and avoids dividing by
	// zero.
	float tip = flt[0].POINT_tac_rad[1] * veh[0].semilen_SEG[1];
	if (tip > -0.1f && tip < 0.1f) tip = tip < 0.0f ? -0.1f : 0.1f;
	return flt[0].V_msc / tip;
}

struct row {
	const char* label;
	float value;
	int digits, decimals;
};

// Builds the rows of the chosen page first, then draws them in one shared loop, so adding a row
// needs no coordinates.
void draw_page(int page)
{
	const flt_struct& f = flt[0];
	float eng_rpm = f.ENGN_tacrad[0] * con.rsctorpm, oil = f.ENGN_OILP[0] * veh[0].max_OILP;
	float lift = f.POINT_thrust[1] * con.ntntolbs, power = f.ENGN_power[0] * con.watttohp;
	std::vector<row> rows;
	switch (page) {
	case 0:
		// The three amp rows come from one figure: 0.5 gives 10 for each alternator and 20 for
		// charging.
		rows = {{"Engine RPM        ", eng_rpm, 4, 0},          {"Oil Pressure      ", oil, 4, 0},
		        {"Hi Pressure Fuel  ", oil, 4, 0},              {"Lo Pressure Fuel  ", oil * 0.25f, 4, 0},
		        {"Alternator L Amps ", f.ENGN_bat_amp[0] * 20, 4, 0}, {"Alternator R Amps ", f.ENGN_bat_amp[0] * 20, 4, 0},
		        {"Charging Amps     ", f.ENGN_bat_amp[0] * 40, 4, 0}, {"Rotor Lift        ", lift, 4, 0},
		        {"Battery Voltage   ", 14, 4, 0}};
		break;
	case 1:
		rows = {{"Airspeed Anem     ", airspeed_anem(), 4, 0},
		        {"Mu                ", mu(), 4, 3},
		        {"Rotor Flapping    ", flapping(), 4, 1},
		        {"Rotor Pitch       ", f.POINT_pitch_deg_use[1], 4, 1},
		        {"Rotor RPM         ", f.POINT_tac_rad[1] * con.rsctorpm, 4, 0},
		        {"Spindle Trim Pos %", f.rotr_trim * 100, 3, 0},
		        {"Engine RPM        ", eng_rpm, 4, 0},
		        {"Rotor Lift        ", lift, 4, 0}};
		break;
	case 2:
		// The cant angle is measured from 90, so an upright rotor adds nothing to the fore-aft
		// command.
		rows = {{"Engine RPM        ", eng_rpm, 4, 0},
		        {"Rotor  RPM        ", f.POINT_tac_rad[1] * con.rsctorpm, 4, 0},
		        {"Spindle F/A       ", f.cyclic_elev_command[1] + f.vert_disc_cant_vector[1] - 90, 4, 1},
		        {"Spindle S/S       ", f.cyclic_ailn_command[1], 4, 1},
		        {"Rotor Torque      ", f.ENGN_TRQ_nm[1] * con.nmtoftlb, 4, 0},
		        {"Manifold Pressure ", f.ENGN_MPR[0], 4, 1},
		        {"Water Temp        ", f.ENGN_OILT[0], 4, 0},
		        {"Pitch Hold        ", 0, 4, 0}};
		break;
	case 3:
		rows = {{"Airspeed Anem     ", airspeed_anem(), 4, 0},
		        {"Mu                ", mu(), 4, 3},
		        {"Airspeed Hold     ", 0, 4, 0},
		        {"Prop Eff          ", f.POINT_prop_eff[0], 4, 2},
		        {"Prop Pitch        ", f.POINT_pitch_deg_use[0], 4, 0},
		        {"Fuse RTA          ", f.alpha, 4, 0},
		        {"Pylon Angle       ", f.vert_nace_cant_vector[1] - 90, 3, 0},
		        {"Engine Power-Trq  ", power, 4, 0}};
		break;
	case 4:
		rows = {{"Engine RPM        ", eng_rpm, 4, 0},
		        {"Engine Trq        ", f.ENGN_TRQ_nm[0] * con.nmtoftlb, 4, 0},
		        {"Engine Power-Trq  ", power, 4, 0},
		        {"Manifold Pressure ", f.ENGN_MPR[0], 4, 0},
		        {"Thrust            ", f.POINT_thrust[0] * con.ntntolbs, 4, 0},
		        {"Fuel Flow         ", f.ENGN_FF_kgs[0] * con.kgstolbs * 3600, 4, 0}};
		break;
	default:
		// Also reached for a negative page, since mode_ecam is not limited before the call.
		return;  // no such page
	}
	// The first row lands at y 40; the longest page, with nine rows, ends at -40.
	float y = 50.0f;
	for (const row& r : rows) {
		y -= 10.0f;
		plot_CC_ecam(-70.0f, y, r.label, r.value, r.digits, r.decimals);
	}
}

}  // namespace

void ECAM_rotor_page()
{
	// Cleared on each call, so a warning that has ended or is being suppressed reads as 0.
	stg.ecam_warning = 0;
	if (mnw.totl_time > stg.warning_suppress_timeout) stg.ecam_warning = first_warning(&warn_str);
	if (stg.ecam_warning) {
		if (mnw.puff05) SPEECH_speakstring(warn_str, 0);
		// Renewed on each call while the warning holds, so the master caution lapses 0.1 s after
		// the last renewal.
		stg.master_caution_timeout = mnw.totl_time + 0.1f;
		TEXT_plot_string(-70.0f, 40.0f, warn_str, 0, 1);
		// A warning takes the place of the page; the selected page returns once no row holds.
		return;
	}
	draw_page(nav.mode_ecam);
}
