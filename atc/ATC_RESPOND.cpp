// The controller's answers to the pilot's requests, approach vectoring and the radar talk-down.
#include <cmath>
#include <cstring>
#include <string>

#include "aircraft/INITPLN.h"
#include "atc/DO_ATC.h"
#include "devices/HL_SPEECH.h"
#include "flight/PLACE.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_wrap.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_files.h"
#include "platform/sys_rand.h"

using std::string;

// Spoken when a request matches no keyword, names an airport or navaid that is not found, or
// leaves no usable field or tanker file.
static const char* const say_again = "say again please";

// When the vectoring repeats: its next transmission time and the last heading and altitude given.
static float time_next_vec = 0;
// Both change only when the value is spoken, so slow drift adds up against the last call the pilot
// heard rather than the last one computed.
static int old_hdg_des_ma = 0;
static int old_alt_des_ft = 0;
// The whole stored approach request: the record keeps only what fits its 500 characters.
static string stored_request;

void ATC_reset_vectoring_timer()
{
	// Zero lets the next answer_approach pass its time check at once.
	time_next_vec = 0;
}

static string num(int v)
{
	return std::to_string(v);
}


// Diverting to a field or vessel drops the filed plan and the approach guidance together, so a
// later approach request counts as new.
static void close_plan_and_vectors()
{
	fpl.onfile = fpl.activated = 0;
	atc.plan_phase = 0;
	atc.vectors_in_progress = 0;
}

// The match is exact, case included. The first of several equal names wins, and -1 means none.
static int find_apt(const string& name)
{
	for (size_t i = 0; i < vec_apt.size(); i++)
		if (vec_apt[i].apt_name == name) return (int)i;
	return -1;
}

static int find_nav(const string& name)
{
	for (size_t i = 0; i < vec_nav.size(); i++)
		if (vec_nav[i].nav_name == name) return (int)i;
	return -1;
}

// Magnetic heading, rounded, from the aircraft to a local point.
static int heading_mag_to(double x, double z)
{
	return ATC_int(std::round(ATC_bearing_true(x, z) + env.mag_var));
}

static int miles_to(double x, double z)
{
	return ATC_int(std::round(ATC_distance_mtr(x, z) * con.mtrstonm));
}

static void append_set_wind(string* t)
{
	app_wind_string(t, (int)atm.set_wind_dir_mag[0], (int)atm.set_wind_spd_kts[0], (int)atm.set_shear_dir[0],
	                (int)atm.set_shear_spd_kts[0]);
}

// The nearest airport of a list that may serve an emergency (not a seaplane base or heliport).
static int nearest_field(bool region_only)
{
	int best = -1;
	double best_d = 9.9e9;
	// apt_lcl_max is the last used index, hence the + 1. An index of -1 gives an empty region and
	// the caller falls back to the whole database.
	int n = region_only ? std::min(apt_lcl_max + 1, 300) : (int)vec_apt.size();
	for (int k = 0; k < n; k++) {
		int a = region_only ? apt_lcl_to_wrl[k] : k;
		// This test must come before rwy[0] is read below, as an airport may have no runway.
		if (a < 0 || a >= (int)vec_apt.size() || vec_apt[a].rwy.empty()) continue;
		int ty = vec_apt[a].apt_type;
		if (ty == 16 || ty == 17 || ty == 20) continue;
		double dl = vec_apt[a].rwy[0].lat - flt[0].dob_lat, dn = vec_apt[a].rwy[0].lon - flt[0].dob_lon;
		double d = std::sqrt(dl * dl + dn * dn);
		if (d < best_d) {
			best_d = d;
			best = a;
		}
	}
	return best;
}

static void answer_emergency(string* t)
{
	// The loaded region is tried first, and the whole database only when the region offers
	// nothing.
	int a = nearest_field(true);
	if (a < 0) a = nearest_field(false);
	if (a < 0) {
		*t += say_again;
		return;
	}
	double x, y, z;
	// The result needs no check: nearest_field passes over airports without a runway, the one case
	// in which this fails.
	ATC_apt_xyz(a, &x, &y, &z);
	*t += "squawk 7 7 0 0 ";
	app_turn_string(t, heading_mag_to(x, z), 5);
	*t += " vectors " + vec_apt[a].apt_name + ", they are about " + num(miles_to(x, z)) +
	      " miles from your current position.";
	close_plan_and_vectors();
}

// The tanker of the preferences, when it is a file inside the program folder.
static bool tanker_path_ok(const string& path)
{
	// The length must stay below the array size so that answer_vessel's copy leaves a terminating
	// zero.
	if (path.empty() || path.size() >= sizeof veh[1].path) return false;
	string file = SYS_RealPath(SYS_ResolvePath(path));
	string home = SYS_RealPath(SYS_ResolvePath(app_path));
	if (file.empty() || home.empty() || SYS_PathKind(file) != 1) return false;
	// The closing slash keeps a sibling folder from matching: with home "/sim", the file "/sim2/a"
	// would otherwise pass the prefix test.
	if (home.back() != '/') home += '/';
	return file.compare(0, home.size(), home) == 0;
}

// Vectors to the carrier (0), the frigate (1) or the tanker (2).
static void answer_vessel(string* t, int which)
{
	int b = 0, d = -1, c = 0, v = 0, alt = 0;
	if (which < 2) {
		float bx = env.boat_x[which], bz = env.boat_z[which];
		// A vessel outside the region gets a refusal, and the filed plan and any vectoring stay as
		// they were.
		if (!ret_xz_inreg(bx, bz)) {
			*t += which == 0 ? " I could not find any carriers in the area! You might head over to the ocean for this..."
			                 : " I could not find any frigates in the area! You might head over to the ocean for this...";
			return;
		}
		b = heading_mag_to(bx, bz);
		d = miles_to(bx, bz);
		c = (int)(env.boat_psi[which] + env.mag_var);
		v = (int)(con.msctokts * (which == 0 ? 15.0f : 10.0f));
		stg.drawboats = 1;
	} else {
		string path(stg.acf_path_ref_airforce, strnlen(stg.acf_path_ref_airforce, sizeof stg.acf_path_ref_airforce));
		if (!tanker_path_ok(path)) {
			*t += say_again;
			return;
		}
		// The tanker is loaded and placed only when its path differs from the one in slot 1.
		// Asking again for the same one gives fresh vectors to where it is now.
		if (path != string(veh[1].path, strnlen(veh[1].path, sizeof veh[1].path))) {
			std::memset(veh[1].path, 0, sizeof veh[1].path);
			std::memcpy(veh[1].path, path.data(), path.size());
			load_plane(1);
			// The offsets run from -10 to 10 and are used as nautical miles on each axis, so the
			// tanker appears within about 14 miles of the aircraft.
			float r1 = SYS_rand() * 20 / 32767.0f - 10.0f;
			float r2 = SYS_rand() * 20 / 32767.0f - 10.0f;
			float psi = SYS_rand() * 360 / 32767.0f;
			init_flt_p(1, 0, psi, 0, (float)(flt[0].dob_x + con.nmtomtrs * r2), con.fttomtrs * 25000.0f,
			           (float)(flt[0].dob_z + con.nmtomtrs * r1), con.ktstomsc * 400.0f, 0);
		}
		b = heading_mag_to(flt[1].dob_x, flt[1].dob_z);
		d = miles_to(flt[1].dob_x, flt[1].dob_z);
		c = (int)(flt[1].psi + env.mag_var);
		v = (int)stg.ref_v_ktas;
		alt = (int)stg.ref_alt_ft;
	}
	// Under half a mile the distance rounds to 0. No vectors are added and the plan stays open.
	if (d <= 0) return;
	static const char* const kind[3] = {"carrier", "frigate", "tanker"};
	app_turn_string(t, b, 5);
	*t += string(" vectors for the nearest ") + kind[which] + ", he is " + num(d) +
	      " miles from your current position, heading ";
	app_heading_string(t, c, 10);
	*t += " degrees at " + num(v);
	if (which == 2) *t += " knots true at flight level " + num((int)(alt * 0.01f)) + ".";
	else *t += " knots.";
	close_plan_and_vectors();
}

// Lights count as running when they are already lit, when visibility is under 5 nautical miles, or
// when the lowest layer is of type 5 with its base less than 2,000 ft above the local airport.
// Without a valid local airport the field height is taken as 0.
static bool lights_running()
{
	if (ren.lite_rat_on > 0) return true;
	if (atm.vis_rep < 5.0f * con.nmtomtrs) return true;
	int a = msc.loc_apt_wrl;
	float field = (a >= 0 && a < (int)vec_apt.size()) ? vec_apt[a].h : 0.0f;
	return atm.cld_type[0] == 5 && atm.base_h_MSL[0] < field + con.fttomtrs * 2000.0f;
}

static void answer_lights(string* t, bool brighter)
{
	if (!lights_running()) {
		*t += "we are not running the lights right now.";
		return;
	}
	// The reply is chosen from the level before the step. The clamp below yields exactly 0.5 or
	// 1.0 at its ends, so these equality tests hold once a limit is reached.
	float r = ren.apt_lite_rat;
	if (brighter) *t += r == 1.0f ? "the lights are already on at max!" : "OK how does this look?";
	else *t += r == 0.5f ? "they are as dim as they will go!" : "OK how does this look?";
	r += brighter ? 0.25f : -0.25f;
	ren.apt_lite_rat = std::min(1.0f, std::max(0.5f, r));
}

// The airport of the loaded region nearest a navaid; airport 0 when there is none.
static int apt_nearest_nav(const vec_nav_struct& v)
{
	int best = 0;
	// A degree of longitude shrinks with the cosine of latitude: at 60 degrees it counts half as
	// much as a degree of latitude.
	double best_d = 9.9e9, cl = std::cos(v.lat * M_PI / 180.0);
	for (int k = 0; k <= apt_lcl_max && k < 300; k++) {
		int a = apt_lcl_to_wrl[k];
		if (a < 0 || a >= (int)vec_apt.size() || vec_apt[a].rwy.empty()) continue;
		double dn = (vec_apt[a].rwy[0].lon - v.lon) * cl, dl = vec_apt[a].rwy[0].lat - v.lat;
		double d = std::sqrt(dn * dn + dl * dl);
		if (d < best_d) {
			best_d = d;
			best = a;
		}
	}
	return best;
}

// An approach request: vectors to the final course, then the hand-off or the talk-down.
// Returns false when nothing is to be spoken.
static bool answer_approach(string* t, const string& request, int nav)
{
	const vec_nav_struct& v = vec_nav[nav];
	bool par = request.compare(0, 11, "request PAR") == 0;
	bool is_new = !atc.vectors_in_progress;
	// A new request is answered at once, whatever time an earlier approach left behind.
	if (is_new) time_next_vec = 0;
	if (mnw.totl_time < time_next_vec) return false;
	// A PAR approach is called every 15 to 20 seconds, others every 20 to 40. The time is set
	// before the outcome is known, so a pass that says nothing also waits.
	time_next_vec = mnw.totl_time + (par ? 15.0f + SYS_rand() * 5 / 32767.0f : 20.0f + SYS_rand() * 20 / 32767.0f);

	double nx, ny, nz;
	xdob_xyz_with_latlonel(&nx, &ny, &nz, v.lat, v.lon, v.h);
	int c = (int)std::round(v.psi_true) % 1000;
	double D = ATC_distance_mtr(nx, nz), Dnm = D * con.mtrstonm;
	double B = ATC_bearing_true(nx, nz);
	// Angle in degrees at which the navaid sees the aircraft above the horizon: 485 m higher at
	// 9,260 m gives about 3.0, which the talk-down calls on glide path.
	double G = std::atan2(flt[0].dob_ele - v.h, D) * 180.0 / M_PI;
	// off is negative when the aircraft is right of the final course: on course 90 with the navaid
	// bearing 80, off is -10 and the aircraft lies to the south.
	double off = ATC_wrap180(B - c), herr = ATC_wrap180(flt[0].psi - c);

	// The final stage needs an earlier vectoring call, a heading within 45 degrees of the course
	// and less than 20 miles to go. The 8 degree limit is waived for a PAR inside 3 miles.
	if (!is_new && (std::fabs(off) < 8 || (par && Dnm < 3)) && std::fabs(herr) < 45 && Dnm < 20) {
		if (!par) {
			*t += "intercept localizer ";
			app_altimeter_string(t, ATC_sea_level_inhg());
			*t += " cleared " + v.nav_name + " contact tower.";
			// The hand-off ends the vectoring and puts the flight on a filed plan awaiting the
			// pilot's check-in, with the airport nearest the navaid as destination.
			atc.plan_phase = 7;
			atc.waiting_new_frq = 1;
			fpl.onfile = fpl.activated = 1;
			atc.vectors_in_progress = 0;
			atc.plan_apt_wrl = apt_nearest_nav(v);
			return true;
		}
		// The first wheel on the ground ends the guidance. Until all are down, the heading and
		// glide path call below is still added to the same transmission.
		if (flt[0].onground_any) {
			*t += SYS_rand() * 1 / 32767.0f < 0.5f ? "good job." : "I have not done that in a while!";
			atc.vectors_in_progress = 0;
			atc.plan_phase = 8;
			atc.waiting_new_frq = 0;
		}
		if (!flt[0].onground_all) {
			// Steering by twice the offset closes on the centreline: course 250, off 3 and no
			// variation give 256, and a pilot on 252 hears that the heading is OK.
			int h = (int)(2 * off + c + env.mag_var);
			if (std::abs(h - (int)flt[0].psi_mag_act) <= 5) *t += "heading is OK";
			else app_turn_string(t, h, 1);
			if (G < 2) *t += ", well below glide path.";
			else if (G < 2.7) *t += ", slightly below glide path.";
			else if (G < 3.3) *t += ", on glide path.";
			else if (G < 4) *t += ", slightly above glide path.";
			else *t += ", well above glide path.";
		}
		return true;
	}

	double cr = c * M_PI / 180.0;
	// A point 9 miles before the navaid on the final course. Local z grows southward, hence the
	// opposite signs for x and z.
	double px = nx - 9.0 * con.nmtomtrs * std::sin(cr), pz = nz + 9.0 * con.nmtomtrs * std::cos(cr);
	// Turn radius in miles by speed: 1.5 up to 100 knots, 2.5 at 140, and 4 from 200 on.
	double r = con.nmtomtrs * std::min(4.0, std::max(1.5, 1.5 + 0.025 * (flt[0].AV_sig_kts - 100.0)));
	// The turning circle goes on the aircraft's side of the course. With its centre 1.1 radii out,
	// it clears the centreline by a tenth of a radius.
	double a = off <= 0 ? c + 90 : c - 90;
	a = dobwrap_below(a, 0.0, 360.0);
	double cx = px + 1.1 * r * std::sin(a * M_PI / 180.0), cz = pz - 1.1 * r * std::cos(a * M_PI / 180.0);
	int Bc = (int)std::round(ATC_bearing_true(cx, cz));
	double Dc = ATC_distance_mtr(cx, cz);
	// Angle between the circle's centre and its tangent: radius 1.5 seen from 3 miles gives 30
	// degrees. Inside the circle it grows from 90 at the edge to 180 at the centre, which steers
	// the aircraft out.
	int tang = Dc > r ? (int)std::round(std::asin(r / Dc) * 180.0 / M_PI) : (r == 0 ? 135 : (int)(180.0 - 90.0 * Dc / r));
	// Right of the course the tangent is flown with the circle on the right, left of it the other
	// way round, so that following the circle leads round to the final course.
	int H = off <= 0 ? Bc - tang : Bc + tang;
	H = intwrap(H, 0, 359);
	int Hm = ATC_round_to((int)(H + env.mag_var), 5);

	// Without a filed cruise altitude the steps down cap the aircraft's own altitude instead.
	int Aft = (int)std::round(flt[0].dob_ele * con.mtrstoft);
	double cruise = ATC_cruise_filed() ? (double)fpl.cruise_alt : (double)Aft;
	double A = cruise, Yft = ny * con.mtrstoft;
	// Each nearer limit overrides the one before, so the order must stay from far to near. For a
	// navaid at 1,000 ft and a cruise of 12,000, the result is 11,000 at 50 miles, 7,000 at 25 and
	// 5,000 at 10.
	if (Dnm < 100) A = (int)std::min(Yft + 14000, cruise);
	if (Dnm < 60) A = (int)std::min(Yft + 10000, cruise);
	if (Dnm < 30) A = (int)std::min(Yft + 6000, cruise);
	if (Dnm < 15) A = (int)std::min(Yft + 4000, cruise);
	// dob_ele minus dob_y turns local height into elevation, here applied to the terrain below.
	// The 1,500 ft margin over it outranks the cruise cap.
	double Tft = (flt[0].dob_ele - flt[0].dob_y + flt[0].terrain_y_cg) * con.mtrstoft;
	if (A < Tft + 1500) A = (int)(Tft + 1500);
	int Ai = ATC_round_to(A, 500);

	bool say_hdg = is_new || std::abs(Hm - old_hdg_des_ma) > 10;
	// The altitude is repeated while the aircraft is over 200 ft off and not correcting by at
	// least 400 ft a minute: at 6,000 for 5,000, sinking at 300 brings a reminder and sinking at
	// 600 does not.
	bool say_alt = is_new || std::abs(Ai - old_alt_des_ft) > 1 || (Aft > Ai + 200 && flt[0].Vh_fpm > -400) ||
	               (Aft < Ai - 200 && flt[0].Vh_fpm < 400);
	if (say_hdg) {
		old_hdg_des_ma = Hm;
		app_turn_string(t, Hm, 5);
		*t += " ";
	}
	if (say_alt) {
		old_alt_des_ft = Ai;
		*t += Aft < Ai ? "climb and maintain " : "descend and maintain ";
		*t += num(Ai) + " feet";
	}
	if (is_new) {
		atc.vectors_in_progress = 1;
		stored_request = request;
		// One byte is kept back for the terminating zero, so a longer request is cut to 499
		// characters here and survives whole only in stored_request.
		size_t n = std::min(request.size(), sizeof atc.command_string - 1);
		std::memset(atc.command_string, 0, sizeof atc.command_string);
		std::memcpy(atc.command_string, request.data(), n);
		*t += " vectors " + (par ? v.nav_name.substr(0, 8) : v.nav_name) +
		      ", if you would like another approach instead just tell me";
	}
	// Reached only on repeats, since a new request speaks both. Other traffic may fill the
	// silence, and false keeps the caller from speaking the bare call sign.
	if (!say_hdg && !say_alt) {
		make_random_call(0, 0);
		return false;
	}
	*t += ".";
	return true;
}

void controller_respond(string request)
{
	// The repeated request comes back from the record, cut to its size: take the whole one.
	bool repeat = atc.vectors_in_progress && request == string(atc.command_string, strnlen(atc.command_string, sizeof atc.command_string));
	if (repeat && stored_request.compare(0, request.size(), request) == 0) request = stored_request;

	string t;
	start_command_string(&t, 1);
	// The key is "request " plus three letters, and the name follows with no blank between. The
	// other requests are told apart by their first three letters alone.
	string key11 = request.substr(0, 11), key3 = request.substr(0, 3), name = request.size() > 11 ? request.substr(11) : "";

	if (key11 == "request ILS" || key11 == "request LOC" || key11 == "request PAR") {
		int nav = find_nav(name);
		if (nav < 0) {
			// A stored request whose navaid is gone ends the vectoring without a word.
			if (repeat) {
				atc.vectors_in_progress = 0;
				return;
			}
			SPEECH_speakstring(t + say_again, 1);
			return;
		}
		if (answer_approach(&t, request, nav)) SPEECH_speakstring(t, 1);
		return;
	}
	if (key11 == "request VEC" || key11 == "request LAN" || key11 == "request TAX" || key11 == "request TAK") {
		int a = find_apt(name);
		double x, y, z;
		// An airport without a runway is treated like an unknown name, so the runway phrases below
		// have one to work with.
		if (a < 0 || !ATC_apt_xyz(a, &x, &y, &z)) {
			SPEECH_speakstring(t + say_again, 1);
			return;
		}
		if (key11 == "request TAX") {
			t += "taxi ";
			app_current_rway_string(&t, a, 1);
			t += ".";
		} else if (key11 == "request TAK") {
			t += "fly runway heading cleared for take off ";
			app_current_rway_string(&t, a, 1);
			t += ".";
		} else if (key11 == "request VEC") {
			app_turn_string(&t, heading_mag_to(x, z), 5);
			t += " vectors " + name + ". They are about " + num(miles_to(x, z)) + " miles from your current position.";
		} else {
			append_set_wind(&t);
			t += ", cleared to land ";
			app_current_rway_string(&t, a, 1);
			t += " " + name + ".";
		}
		SPEECH_speakstring(t, 1);
		return;
	}
	if (key3 == "WIN") {
		append_set_wind(&t);
		t += ".";
	} else if (key3 == "ALT") {
		app_altimeter_string(&t, ATC_sea_level_inhg());
		t += ".";
	} else if (key3 == "MIS") {
		t += "understand missed approach. Hold as published. Say intentions when able.";
		fpl.onfile = fpl.activated = 0;
	} else if (key3 == "DEC") {
		answer_emergency(&t);
	} else if (key3 == "CAR") {
		answer_vessel(&t, 0);
	} else if (key3 == "FRI") {
		answer_vessel(&t, 1);
	} else if (key3 == "TAN") {
		answer_vessel(&t, 2);
	} else if (key3 == "BRI") {
		answer_lights(&t, true);
	} else if (key3 == "DIM") {
		answer_lights(&t, false);
	} else {
		t += say_again;
	}
	// Spoken for each of the short requests, even when the answer added nothing after the call
	// sign.
	SPEECH_speakstring(t, 1);
}
