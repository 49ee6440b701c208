// The filed flight's phases from clearance to the ramp, the weather broadcasts, the calls to
// other traffic and the landing signal officer.
#include <cmath>
#include <string>

#include "atc/DO_ATC.h"
#include "devices/HL_SPEECH.h"
#include "flight/WORLD_WXR.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_rand.h"

using std::string;

// Departure's hand-off to centre, the next en-route call and whether the last random call
// vectored us off course.
static float handoff_time = 9.9e9f;
static float time_next_trans = 9.9e9f;
static int on_random = 0;

void ATC_reset_timers()
{
	// A time this far ahead never comes, which is how both timers are switched off.
	handoff_time = time_next_trans = 9.9e9f;
	on_random = 0;
	ATC_reset_vectoring_timer();
}

static string num(int v)
{
	return std::to_string(v);
}

static void speak(const string& t)
{
	SPEECH_speakstring(t, 1);
}

static void append_set_wind(string* t)
{
	app_wind_string(t, (int)atm.set_wind_dir_mag[0], (int)atm.set_wind_spd_kts[0], (int)atm.set_shear_dir[0],
	                (int)atm.set_shear_spd_kts[0]);
}

// ---------------------------------------------------------------- flight-plan phases

static void phase_clearance()
{
	int la = msc.loc_apt_wrl;
	bool have_local = la >= 0 && la < (int)vec_apt.size();
	float field_m = have_local ? vec_apt[la].h : 0.0f;
	// Field height plus 2000 feet to the nearest 500: a field at 650 feet gives 2650, so 2500.
	fpl.init_alt = ATC_round_to(ATC_int(std::round(field_m * con.mtrstoft)) + 2000, 500);
	// Rounding comes before the test for a filed altitude, so a plan for 200 feet becomes 0 and
	// counts as unfiled.
	fpl.cruise_alt = ATC_round_to(fpl.cruise_alt, 500);
	// A plan filed without a cruise altitude (0) gets the initial altitude alone: the controller
	// names no altitude the pilot has not filed.
	bool filed = ATC_cruise_filed();
	// The first altitude stays 500 feet under the cruise altitude, within 1000 to 10000. At a 3000
	// foot field with cruise 5000, the 5000 worked out above becomes 4500.
	if (filed && fpl.init_alt > fpl.cruise_alt - 500) fpl.init_alt = std::min(10000, std::max(1000, fpl.cruise_alt - 500));
	string init = num(fpl.init_alt), cruise = num(fpl.cruise_alt);
	string expect = filed ? " expect " + cruise : "";

	string t;
	start_command_string(&t, 1);
	// Only a towered departure goes through phase 3 and a departure controller. From an untowered
	// field or in the air the flight goes straight to the centre, phase 5, and waits for the pilot
	// to check in.
	if (flt[0].onground_all && have_local && vec_apt[la].atc_twr) {
		if (fpl.ifr) t += "cleared as filed maintain at or below " + init +
		                  (filed ? expect + " 10 minutes after departure" : "") + ". Departure will be on ";
		else t += "you are cleared as filed maintain at or below " + init +
		          " initially, expect higher after that. Departure will be on ";
		app_rand_freq(&t);
		t += " squawk ";
		app_squawk(&t);
		t += ", advise when ready to taxi.";
		speak(t);
		atc.plan_phase = 3;
		return;
	}
	if (flt[0].onground_all) {
		if (fpl.ifr) {
			t += "cleared as filed maintain at or below " + init + (filed ? expect + " 10 minutes after that" : "") +
			     ". Contact center on ";
			app_rand_freq(&t);
			t += " when airborne, squawk ";
			app_squawk(&t);
			// The void time wraps past midnight.
			int s = (int)mnw.zulu_time, v = (s + 600) % 86400;
			// Zulu time is in seconds: at 23:55 this reads "23 55 Z" and the void time "0 5 Z".
			t += ", time now " + num(s / 3600) + " " + num(s / 60 % 60) + " Z, clearance void if not off by " +
			     num(v / 3600) + " " + num(v / 60 % 60) + " Z.";
		} else {
			t += "cleared as filed. Contact center on ";
			app_rand_freq(&t);
			t += " when airborne. Squawk ";
			app_squawk(&t);
			t += ".";
		}
	} else {
		t += "cleared as filed squawk ";
		app_squawk(&t);
		t += ", contact center ";
		app_rand_freq(&t);
		t += ".";
	}
	speak(t);
	// This flag offers the check-in row in the menu; phase 5 makes no en-route calls until it is
	// cleared.
	atc.waiting_new_frq = 1;
	atc.plan_phase = 5;
}

// One en-route transmission of the centre: descent, altitude, speed, back on course or traffic.
static void centre_call(const string& dest)
{
	string t;
	start_command_string(&t, 1);
	double x, y, z;
	float dft = (float)(flt[0].dob_y * con.mtrstoft);
	// Approach takes over farther out the higher the aircraft is: 60 nautical miles at 15000 feet,
	// 100 at 30000.
	double descent_nm = 20.0 + 80.0 * (dft / 30000.0);
	// Serves as the test that the destination exists and has a runway; the distance itself uses a
	// point at height 0. One call is made per pass, and the hand-off comes ahead of the others.
	if (ATC_apt_xyz(atc.plan_apt_wrl, &x, &y, &z)) {
		double gx, gy, gz;
		xdob_xyz_with_latlonel(&gx, &gy, &gz, vec_apt[atc.plan_apt_wrl].rwy[0].lat, vec_apt[atc.plan_apt_wrl].rwy[0].lon, 0);
		if (ATC_distance_mtr(gx, gz) < descent_nm * con.nmtomtrs) {
			t += "contact " + dest + " approach on ";
			app_rand_freq(&t);
			speak(t);
			atc.waiting_new_frq = 1;
			atc.plan_phase = 6;
			return;
		}
	}
	// Shifts the filed altitude by 1000 feet per inch of mercury away from 29.92: 9000 filed at
	// 30.12 gives about 9200.
	int T = (int)(fpl.cruise_alt + (ATC_sea_level_inhg() - 29.92f) * 1000.0f);
	int Aft = (int)std::round(flt[0].dob_ele * con.mtrstoft);
	// Complains only when more than 200 feet off and not already correcting by at least 400 feet a
	// minute, so a pilot on the way to the altitude is left alone.
	if (ATC_cruise_filed() && ((Aft > T + 200 && flt[0].Vh_fpm > -400) || (Aft < T - 200 && flt[0].Vh_fpm < 400))) {
		t += "your flight plan calls for " + num(T);
		if (fpl.mr) t += " feet while enroute, Sir. I will need you to ";
		if (fpl.mrs) t += " feet while enroute, Madam. I will need you to ";
		t += Aft < T ? "climb" : "descend";
		t += " and maintain that altitude. You may amend your plan if you want a different altitude.";
		speak(t);
		return;
	}
	if (flt[0].AV_sig_kts > 250 && dft < 10000) {
		speak(t + "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
		return;
	}
	// After a random call has turned us away, the next transmission sends us back before another
	// can be drawn.
	if (on_random) {
		on_random = 0;
		speak(t + "proceed back on course to " + dest);
		return;
	}
	// The result is 1 only if the call gave vectors to our own aircraft, which the next pass has
	// to undo.
	on_random = make_random_call(1, 1);
}

static void approach_checkin()
{
	int rwy, dir, ils = 0, ils_nav = 0;
	// Chooses the navaid the way the broadcast runway is chosen, with live weather, so the
	// approach offered agrees with it.
	get_active_rway(atc.plan_apt_wrl, &rwy, &dir, &ils, &ils_nav, 1);
	if (fpl.ifr && ils && (vec_nav[ils_nav].type == 4 || vec_nav[ils_nav].type == 5)) {
		// The navaid type picks the request key, 4 for ILS and 5 for localizer, and the name
		// follows it without a blank, as in the requests the menu sends.
		controller_respond((vec_nav[ils_nav].type == 4 ? "request ILS" : "request LOC") + vec_nav[ils_nav].nav_name);
		return;
	}
	string t;
	start_command_string(&t, 1);
	speak(t + (fpl.ifr ? "cleared full approach of your choice." : "cleared visual approach of your choice."));
	// With a free choice of approach nothing is left to control, so the plan ends here.
	fpl.onfile = fpl.activated = 0;
}

static void tower_handoff(const string& dest)
{
	int a = atc.plan_apt_wrl;
	// The index is used unchecked; handle_plan, the caller, has already tested it. While vectors
	// are running the flight stays with approach.
	if (atc.vectors_in_progress || !vec_apt[a].atc_twr || vec_apt[a].rwy.empty()) return;
	double dl = vec_apt[a].rwy[0].lat - flt[0].dob_lat, dn = vec_apt[a].rwy[0].lon - flt[0].dob_lon;
	// Plain degrees: 0.2 of latitude is 12 nautical miles.
	if (std::sqrt(dl * dl + dn * dn) >= 0.2) return;
	string t;
	start_command_string(&t, 1);
	t += "contact " + dest + " tower on ";
	app_rand_freq(&t);
	speak(t);
	atc.waiting_new_frq = 1;
	atc.plan_phase = 7;
}

// Steps the plan through its phases: 0 clearance, 3 waiting for departure, 4 departure, 5 centre,
// 6 approach, 7 tower, 8 landing, 9 ground. With checkin set the pilot has just called in on the
// new frequency; with 0 it only looks at timers, position and speed. A hand-off sets
// waiting_new_frq together with the next phase, and the menu's check-in row clears it before
// calling here.
void handle_plan(int checkin)
{
	// The departure timer means something only in phase 4, so elsewhere it is switched off and
	// cannot carry over into a later flight.
	if (atc.plan_phase != 4) handoff_time = 9.9e9f;
	// A destination that is no longer in the database closes the plan.
	if (atc.plan_apt_wrl < 0 || atc.plan_apt_wrl >= (int)vec_apt.size()) {
		fpl.onfile = fpl.activated = 0;
		return;
	}
	string dest = vec_apt[atc.plan_apt_wrl].apt_name;
	string t;
	switch (atc.plan_phase) {
	case 0:
		phase_clearance();
		break;
	case 3:
		// The hand-off to departure comes once the aircraft is more than 200 metres above the
		// ground.
		if (flt[0].y_agl_mtr > 200) {
			start_command_string(&t, 1);
			speak(t + "contact departure.");
			atc.waiting_new_frq = 1;
			atc.plan_phase = 4;
		}
		break;
	case 4:
		if (checkin) {
			start_command_string(&t, 1);
			if (ATC_cruise_filed())
				speak(t + "radar contact. Climb to " + num(fpl.cruise_alt) + " approved, proceed on course to " + dest + ".");
			else
				speak(t + "radar contact, proceed on course to " + dest + ".");
			// Centre follows 15 to 45 seconds after the check-in with departure.
			handoff_time = mnw.totl_time + 15.0f + SYS_rand() * 30 / 32767.0f;
		} else if (mnw.totl_time > handoff_time) {
			start_command_string(&t, 1);
			t += "contact center ";
			app_rand_freq(&t);
			speak(t + ".");
			atc.waiting_new_frq = 1;
			atc.plan_phase = 5;
		}
		break;
	case 5:
		if (checkin) {
			start_command_string(&t, 1);
			t += "roger proceed on course to " + dest + " ";
			app_altimeter_string(&t, ATC_sea_level_inhg());
			t += ". ";
			// The product is an int but the divisor is a float, so this gives 0 to 1 and is true
			// about three times in ten.
			if (SYS_rand() * 1 / 32767.0f < 0.3f) {
				t += " Reset transponder squawk ";
				app_squawk(&t);
				t += ".";
			}
			speak(t);
			time_next_trans = mnw.totl_time + 15.0f + SYS_rand() * 30 / 32767.0f;
		} else if (!atc.waiting_new_frq && mnw.totl_time > time_next_trans) {
			// Set again before the call, so the next one is 15 to 30 seconds off even when
			// centre_call finds nothing to say.
			time_next_trans = mnw.totl_time + 15.0f + SYS_rand() * 15 / 32767.0f;
			centre_call(dest);
		}
		break;
	case 6:
		// Until the pilot has checked in, approach says nothing and the tower hand-off is held
		// back; afterwards it is tried on every pass, the check-in itself included.
		if (checkin) approach_checkin();
		else if (atc.waiting_new_frq) break;
		tower_handoff(dest);
		break;
	case 7:
		if (checkin) {
			start_command_string(&t, 1);
			append_set_wind(&t);
			t += ", cleared to land ";
			app_current_rway_string(&t, atc.plan_apt_wrl, 1);
			speak(t + " " + dest + ".");
			atc.plan_phase = 8;
		}
		break;
	case 8:
		// The landing counts as done when all gear is down and the speed is under 10; there is no
		// check-in to wait for.
		if (flt[0].onground_all && flt[0].V_msc < 10) {
			start_command_string(&t, 1);
			t += "make next turn-off contact ground ";
			// Ground gets 121.00 to 121.90 in steps of ten hundredths.
			app_freq(&t, 121, 10 * (SYS_rand() * 10 / 32768));
			speak(t + " when clear.");
			atc.waiting_new_frq = 1;
			atc.plan_phase = 9;
		}
		break;
	case 9:
		if (checkin) {
			start_command_string(&t, 1);
			speak(t + "taxi to the ramp.");
			// The last phase closes the plan, which brings the menu's filing row back.
			fpl.onfile = fpl.activated = 0;
		}
		break;
	default:
		break;
	}
}

// ---------------------------------------------------------------- weather broadcast

// A height in feet rounded to the steps a broadcast uses.
static int sky_height(int ft)
{
	// 12340 becomes 12500, 2340 becomes 2300 and 730 becomes 750.
	if (ft > 10000) return ATC_round_to(ft, 500);
	if (ft > 1000) return ATC_round_to(ft, 100);
	return ATC_round_to(ft, 50);
}

void get_ATIS(int apt)
{
	if (apt < 0 || apt >= (int)vec_apt.size()) return;
	const vec_apt_struct& a = vec_apt[apt];
	// The set weather fills every value first; a live report then writes over it through the
	// pointers.
	float z_time = mnw.zulu_time, base[2] = {atm.base_h_MSL[0], atm.base_h_MSL[1]};
	float tops[2] = {atm.tops_h_MSL[0], atm.tops_h_MSL[1]}, vis = atm.vis_rep, temp = con.sl_T_cel;
	float dewp = atm.dewp_sea_C, wdir = atm.set_wind_dir_mag[0], wspd = atm.set_wind_spd_kts[0];
	float gust = atm.set_shear_spd_kts[0], baro = ATC_sea_level_inhg();
	int cld[2] = {atm.cld_type[0], atm.cld_type[1]}, precip = 0, second = 0;
	if (atm.use_wxd && !a.rwy.empty())
		WXR_get_METAR(a.rwy[0].lat, a.rwy[0].lon, &z_time, cld, base, tops, &vis, &precip, &second, &temp, &dewp,
		              &wdir, &wspd, &gust, &baro);

	// Takes 2 degrees off per 1000 feet of field height: 15 at sea level is 5 at a field 5000 feet
	// up.
	float tf = temp - 2.0f * (a.h * con.mtrstoft) / 1000.0f;
	// A report's temperature comes back from sea level with a float residue (-1.99998 for
	// M02): held to the thousandth, so that truncating gives the field's own degree.
	if (std::fabs(tf) < 1e6f) tf = std::round(tf * 1000.0f) / 1000.0f;
	string word;
	get_phonetic(code_to_char(SYS_rand() * 26 / 32768 + 11), &word);

	string t = a.apt_name + " information " + word + ". " + num((int)z_time / 3600) + " hundred zooloo weather. ";
	if (cld[0] == 0 && cld[1] == 0) t += "Sky clear ";
	else {
		t += "Sky conditions ";
		for (int l = 0; l < 2; l++) {
			if (cld[l] == 0) continue;
			// Bases are held above sea level but spoken above the field, so the field height comes
			// off before rounding.
			t += num(sky_height(ATC_int(std::round((base[l] - a.h) * con.mtrstoft))));
			if (cld[l] >= 1 && cld[l] <= 3) t += " scattered ";
			if (cld[l] == 4) t += " broken ";
			if (cld[l] == 5) t += " overcast ";
		}
	}
	float vis_nm = vis * con.mtrstonm;
	// Over 0.9 nautical miles is read in whole miles, so 0.95 gives 1. Less is read as runway
	// visual range in feet: 926 metres is 3038 feet, spoken as 3000.
	if (vis_nm > 0.9f) t += "visibility " + num((int)std::round(vis_nm));
	else t += "R V R " + num(ATC_round_to((int)std::round(vis * con.mtrstoft), 100));
	if (precip > 0) t += tf > 0 ? ", rain. " : ", snow. ";
	else t += ". ";
	t += "Temperature " + num((int)tf) + " dewpoint " + num((int)dewp) + ". ";
	// A variation of 0 leaves out the "variable" part of the wind.
	app_wind_string(&t, (int)wdir, (int)wspd, 0, (int)gust);
	t += ", ";
	app_altimeter_string(&t, baro);
	t += ". Arriving and departing ";
	app_current_rway_string(&t, apt, 1);
	t += ". Advise on initial contact you have " + word + ".";
	speak(t);
}

// ---------------------------------------------------------------- other traffic

static bool ten_percent()
{
	return SYS_rand() * 1 / 32767.0f < 0.1f;
}

int make_random_call(int allow_ours, int allow_freq_change)
{
	// Keeps quiet while an earlier transmission is still running.
	if (stl.verbal_timeout > mnw.real_time) return 0;
	// Draws 1 to 8: the first three calls have one chance in eight each, vectors around traffic
	// three, and the change to centre two.
	int k = 1 + SYS_rand() * 8 / 32768;
	string t;
	if (k == 1) {
		start_command_string(&t, 0);
		speak(t + "squawk 1 2 0 0 good day.");
		return 0;
	}
	if (k == 2) {
		start_command_string(&t, 0);
		t += "reset transponder squawk ";
		app_squawk(&t);
		speak(t + ".");
		return 0;
	}
	if (k == 3) {
		static const char* const clock[5] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};
		start_command_string(&t, 0);
		speak(t + "you have traffic at your " + clock[SYS_rand() * 5 / 32768] + " should be no factor.");
		return 0;
	}
	if (k <= 6) {
		int ours = allow_ours && ten_percent();
		float alt_ft = (float)(flt[0].dob_y * con.mtrstoft);
		// No vectors are given from 20000 feet up, and the pass ends in silence.
		if (alt_ft >= 20000.0f) return 0;
		start_command_string(&t, ours);
		int o = SYS_rand() * 91 / 32768 - 45;
		// Widens a small turn to 20 degrees, with 0 going right, so every turn is between 20 and
		// 45 degrees and worth the call.
		if (o >= -20 && o <= 20) o = o < 0 ? -20 : 20;
		// The heading may pass 360: 350 plus 30 is 380, which app_turn_string reads as right to 0
		// 2 0.
		app_turn_string(&t, (int)(o + flt[0].psi_mag_act), 10);
		t += " vectors around a ";
		app_rand_plane(&t, alt_ft);
		// A left turn puts the traffic at 12 or 1 o'clock and a right turn at 10 or 11, so the
		// turn leads away from it.
		if (o < -30) t += " at your 12 o-clock.";
		else if (o < 0) t += " at your 1 o-clock.";
		else if (o < 30) t += " at your 10 o-clock.";
		else t += " at your 11 o-clock.";
		speak(t);
		return ours;
	}
	int ours = allow_ours && allow_freq_change && ten_percent();
	start_command_string(&t, ours);
	t += "contact center on ";
	app_rand_freq(&t);
	speak(t + ".");
	// A frequency change for us only calls for a new check-in. It returns 0, because nothing took
	// us off course.
	if (ours) atc.waiting_new_frq = 1;
	return 0;
}

// ---------------------------------------------------------------- landing signal officer

void LSO_respond()
{
	double dx = atc.carr_dxyz[0], dy = atc.carr_dxyz[1], dz = atc.carr_dxyz[2];
	double Rm = std::sqrt(dx * dx + dz * dz), R = Rm * con.mtrstonm;
	// The approach course lies 8 degrees left of the ship's heading, along the angled deck. L and
	// E are the position and heading errors against it, and G is the height angle seen from the
	// ship: 130 metres up at 1852 metres is about 4 degrees.
	double A = env.boat_psi[0] - 8.0;
	double L = ATC_wrap180(std::atan2(-dx, dz) * 180.0 / M_PI - A);
	double G = std::atan2(dy, Rm) * 180.0 / M_PI;
	double E = ATC_wrap180(flt[0].psi - A);
	if (!ret_xz_inreg(env.boat_x[0], env.boat_z[0])) return;
	// Written as a negated test so that a NaN also counts as outside. Leaving the window clears
	// the flag, and coming back earns a new opening call.
	if (!(std::fabs(L) < 15 && std::fabs(E) < 15 && G >= 1 && G <= 9 && R >= 0.1 && R <= 5)) {
		atc.car_in_groove = 0;
		return;
	}
	if (!atc.car_in_groove) {
		string t = "Call the ball, I L S 1 0 8 point 0 0, heading ";
		// A ship heading of 3 makes A -5, which the heading piece wraps to 355.
		app_heading_string(&t, (int)A, 1);
		atc.car_in_groove = 1;
		speak(t);
		return;
	}
	if (veh[0].has_collective) return;
	float aoa = flt[0].alpha;
	const char* call = nullptr;
	// Inside a quarter of a nautical mile there is no room left to correct, so a bad height means
	// a wave-off.
	if (R < 0.25) {
		if (G > 6 || G < 2) call = "Wave Off!";
		else if (aoa < 6) call = "Attitude!";
	} else {
		// The first error found is the one called: height before angle of attack, and line-up
		// last. Within limits nothing is said.
		if (G > 6) call = "Power Off";
		else if (G < 2) call = "Power";
		else if (aoa < 6) call = "Power Off";
		else if (aoa > 12) call = "Power";
		else if (L > 3) call = "Right for line up";
		else if (L < -3) call = "Come left";
	}
	if (call) speak(call);
}
