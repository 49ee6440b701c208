// The pilot of the keyboard circuit: the trainer flown round a left-hand circuit from the runway
// at "KSBD" with the README's keys alone, as the keyboard circuit test and the frame-time bench
// of the circuit fly it (see tests/control/e2e/keyboard_circuit_gltest.cpp).
#include "tests/control/e2e/support/circuit_pilot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "flight/WORLD_CHECKS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "tests/control/e2e/support/key_flight.h"
#include "tests/render/start/default_start.h"

double KC_wall_budget = 300.0;
void (*KC_frame)(float dt) = [](float dt) { DS_frames(1, dt); };

namespace {

const float kDt = KC_dt;
const float kFt = 0.3048f;     // metres a foot
const float kPattern = 800.0f * kFt;  // circuit height above the runway
const float kDownwindOff = 1300.0f;   // metres from the centre line to the downwind leg
const float kBaseOut = 1800.0f;       // metres before the threshold to the base leg
const float kLowKey = 550.0f * kFt;   // height the late downwind descends to
const float kAim = 300.0f;            // metres past the threshold the final aims at

// ---------------------------------------------------------------- the runway

// The runway the trainer starts on, from the geometry the world work built: the centre of its
// take-off end, its true heading towards the far end, its length and width (metres).
struct Runway {
	double x0 = 0.0, y0 = 0.0, z0 = 0.0;
	float psi = 0.0f, length = 0.0f, width = 0.0f;

	// Metres along the runway from the take-off end, and right of the centre line (x east,
	// z south).
	float along(double x, double z) const
	{
		float r = psi * (float)M_PI / 180.0f;
		return (float)((x - x0) * std::sin(r) - (z - z0) * std::cos(r));
	}
	float right(double x, double z) const
	{
		float r = psi * (float)M_PI / 180.0f;
		return (float)((x - x0) * std::cos(r) + (z - z0) * std::sin(r));
	}
};

// The runway under the trainer, its take-off end the one nearer the trainer; false when the
// world work has not built it.
bool find_runway(Runway* out)
{
	const vec_rwy_struct* r = DS_start_runway();
	if (!r) return false;
	const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)r->geo_ind].vec_rwy_pol;
	if (pol.size() < 2) return false;
	auto mid = [](const vec_rwy_pol_struct& s, int k) { return 0.5 * (s.xyz[0][k] + s.xyz[1][k]); };
	double ax = mid(pol.front(), 0), az = mid(pol.front(), 2), bx = mid(pol.back(), 0), bz = mid(pol.back(), 2);
	const flt_struct& f = flt[0];
	if (std::hypot(f.dob_x - bx, f.dob_z - bz) < std::hypot(f.dob_x - ax, f.dob_z - az)) {
		std::swap(ax, bx);
		std::swap(az, bz);
	}
	out->x0 = ax;
	out->z0 = az;
	out->y0 = mid(pol.front(), 1);
	out->psi = fltwrap((float)(std::atan2(bx - ax, -(bz - az)) * 180.0 / M_PI), 0.0f, 360.0f);
	out->length = (float)std::hypot(bx - ax, bz - az);
	out->width = std::hypot(pol.front().xyz[1][0] - pol.front().xyz[0][0], pol.front().xyz[1][2] - pol.front().xyz[0][2]);
	return true;
}

// ---------------------------------------------------------------- the pilot

enum Leg { ROLL, CLIMB, CROSSWIND, DOWNWIND, BASE, FINAL, FLARE, LANDING_ROLL };
const char* const kLegName[] = {"take-off roll", "climb", "crosswind", "downwind", "base", "final", "flare", "landing roll"};

// Taps the keys of one yoke axis, at most three taps, towards the wanted value.
void move_axis(const float* axis, float want, int vk_down, int vk_up)
{
	KF_move_axis(axis, want, vk_down, vk_up, 3);
}

// Taps F1/F2 (0.05 a tap), at most two taps, towards the wanted throttle.
void move_throttle(float want)
{
	const float* t = &flt[0].CONT_thro_ref[0];
	for (int i = 0; i < 2 && std::fabs(*t - want) > 0.03f; i++) KF_tap(*t < want ? VK_F2 : VK_F1);
}

struct Pilot {
	Runway rwy;
	Leg leg = ROLL;
	float clock = 0.0f, leg_start = 0.0f, next_trace = 0.0f, next_trim = 0.0f;
	float pitch_base = 0.0f;  // the attitude that holds the wanted climb or descent, learnt
	float power_base = 0.0f;  // the throttle that holds the wanted speed, learnt
	float heading_bias = 0.0f;  // degrees added to the heading error, learnt
	int trim_frames = 0, trim_key = 0;  // a trim key held down, and the frames it stays down
	float touchdown_vy = 0.0f, touchdown_along = 0.0f;
	float on_ground_since = -1.0f;
	bool braking = false, crashed = false, overstressed = false;
	bool off_runway = false;  // a wheel on the ground beside or beyond the runway, at any time
	std::chrono::steady_clock::time_point wall_start = std::chrono::steady_clock::now();

	float along() const { return rwy.along(flt[0].dob_x, flt[0].dob_z); }
	float right() const { return rwy.right(flt[0].dob_x, flt[0].dob_z); }
	float height() const { return (float)(flt[0].dob_y - rwy.y0); }  // above the runway, m
	// Metres a second to the right of the runway's direction.
	float right_rate() const
	{
		float r = rwy.psi * (float)M_PI / 180.0f;
		return flt[0].vx * std::cos(r) + flt[0].vz * std::sin(r);
	}
	// The 3-degree path to the aiming point, metres above the runway.
	float path() const { return (kAim - along()) * std::tan(3.0f * (float)M_PI / 180.0f); }
	float heading_off(float want) const { return fltwrap(want - flt[0].psi, -180.0f, 180.0f); }

	void begin(Leg l)
	{
		leg = l;
		leg_start = clock;
		pitch_base = flt[0].the;
		power_base = flt[0].CONT_thro_ref[0];
		trace(kLegName[l]);
		if (l == LANDING_ROLL) next_trace = clock;
	}

	// The heading that brings the trainer onto a line parallel to the runway, off metres to its
	// right, flying in the runway's direction (or against it with back): the turn grows with the
	// distance off the line and with the speed towards or away from it.
	float heading_for_line(float off, bool back, float gain, float most, float lead = 10.0f) const
	{
		float err = right() - off + lead * right_rate();  // metres right of the line in lead s
		float turn = fltlim(gain * err, -most, most);
		return back ? rwy.psi + 180.0f + turn : rwy.psi - turn;
	}
	// The heading that makes good a track (degrees true): the drift the wind gives, held off.
	float heading_for_track(float track) const
	{
		const flt_struct& f = flt[0];
		float drift = std::hypot(f.vx, f.vz) > 10.0f ? fltwrap(f.psi - f.h_path, -180.0f, 180.0f) : 0.0f;
		return track + fltlim(drift, -20.0f, 20.0f);
	}

	// In the air: bank towards the wanted heading, the rudder keeping the slip out. Near the
	// heading a slowly learnt share takes out what the trainer's own yaw leaves.
	void steer_air(float want_heading, float most_bank)
	{
		const flt_struct& f = flt[0];
		float d = heading_off(want_heading);
		if (std::fabs(d) < 5.0f) heading_bias = fltlim(heading_bias + 0.01f * d, -5.0f, 5.0f);
		float want_phi = fltlim(1.5f * (d + heading_bias), -most_bank, most_bank);
		move_axis(&mnw.YK_roll, fltlim(0.04f * (want_phi - f.phi) - 0.02f * f.P, -0.4f, 0.4f), VK_PAD4, VK_PAD6);
		move_axis(&mnw.YK_hdng, fltlim(-0.05f * (f.beta + f.R), -0.5f, 0.5f), VK_PAD1, VK_PAD3);
	}

	// Over the runway before touchdown: the rudder turns the nose along the runway out of the
	// crab the wind needed, and the wing goes down into the wind so that the trainer does not
	// drift off the centre line: a sideways touchdown would throw it over.
	void align_with_runway()
	{
		const flt_struct& f = flt[0];
		float want_phi = fltlim(-2.5f * right_rate() - 0.1f * right(), -12.0f, 12.0f);
		move_axis(&mnw.YK_roll, fltlim(0.04f * (want_phi - f.phi) - 0.02f * f.P, -0.5f, 0.5f), VK_PAD4, VK_PAD6);
		move_axis(&mnw.YK_hdng, fltlim(0.1f * heading_off(rwy.psi) - 0.05f * f.R, -1.0f, 1.0f), VK_PAD1, VK_PAD3);
	}

	// On the ground: the nose wheel (roll keys) and the rudder (rudder keys) towards the heading.
	// Near flying speed the roll keys hold the wings level instead: the ailerons they move would
	// bank the trainer as it lifts off.
	void steer_ground(float want_heading)
	{
		const flt_struct& f = flt[0];
		float d = heading_off(want_heading);
		if (f.v_ind_kts > 45.0f)
			move_axis(&mnw.YK_roll, fltlim(-0.04f * f.phi - 0.02f * f.P, -0.3f, 0.3f), VK_PAD4, VK_PAD6);
		else
			move_axis(&mnw.YK_roll, fltlim(0.05f * d - 0.05f * f.R, -0.5f, 0.5f), VK_PAD4, VK_PAD6);
		move_axis(&mnw.YK_hdng, fltlim(0.2f * d - 0.1f * f.R, -1.0f, 1.0f), VK_PAD1, VK_PAD3);
	}

	void hold_pitch(float want_the)
	{
		const flt_struct& f = flt[0];
		move_axis(&mnw.YK_ptch, fltlim(0.08f * (want_the - f.the) - 0.03f * f.Q, -0.5f, 0.8f), VK_PAD8, VK_PAD2);
	}

	// The climb or descent (m/s) by the attitude: a base attitude learnt slowly plus a share of
	// the error, within lo..hi degrees.
	void hold_climb(float want_vy, float lo, float hi, float gain = 1.0f)
	{
		float err = want_vy - flt[0].vy;
		pitch_base = fltlim(pitch_base + 0.1f * 0.5f * gain * err, lo, hi);
		hold_pitch(fltlim(pitch_base + 1.5f * gain * err, lo, hi));
	}

	// The indicated speed (kt) by the throttle.
	void hold_speed(float want_kts)
	{
		float err = want_kts - flt[0].v_ind_kts;
		power_base = fltlim(power_base + 0.1f * 0.004f * err, 0.0f, 1.0f);
		move_throttle(fltlim(power_base + 0.03f * err, 0.0f, 1.0f));
	}

	// The climb speed (kt) by the attitude, at full power.
	void climb_at(float want_kts) { hold_pitch(fltlim(8.0f + 0.3f * (flt[0].v_ind_kts - want_kts), 2.0f, 12.0f)); }

	// A person trims the pressure off the yoke now and then: the trim key held as long as the
	// yoke is out of the middle.
	void trim()
	{
		if (trim_frames > 0) {
			SYS_InjectKey(SYS_VK_SHIFT, trim_key == 'E');
			SYS_InjectKey(VK_E, 1);  // the key's repeat while it is held
			KF_pump();
			if (--trim_frames == 0) {
				SYS_InjectKey(VK_E, 0);
				SYS_InjectKey(SYS_VK_SHIFT, 0);
				KF_pump();
			}
			return;
		}
		if (clock < next_trim || flt[0].onground_any || leg >= FLARE) return;
		next_trim = clock + 3.0f;
		float y = mnw.YK_ptch;
		if (std::fabs(y) < 0.1f) return;
		trim_key = y > 0.0f ? 'E' : 'e';
		trim_frames = std::min(20, (int)(0.5f * std::fabs(y) / (0.05f * kDt)));
	}

	// The next step of the flight, ten times a second.
	void hand()
	{
		const flt_struct& f = flt[0];
		float h_ft = height() / kFt;
		switch (leg) {
		case ROLL:
			steer_ground(heading_for_line(0.0f, false, 1.0f, 10.0f));
			if (f.v_ind_kts > 55.0f) hold_pitch(10.0f);
			if (!f.onground_any && f.y_agl_mtr > 3.0f) begin(CLIMB);
			break;
		case CLIMB:
			steer_air(heading_for_track(heading_for_line(0.0f, false, 0.05f, 10.0f)), 15.0f);
			climb_at(70.0f);
			if (h_ft > 300.0f && f.flap_rqst > 0.0f) KF_with(SYS_VK_SHIFT, VK_F);
			if (h_ft > 500.0f) begin(CROSSWIND);
			break;
		case CROSSWIND:
			steer_air(heading_for_track(rwy.psi - 90.0f), 25.0f);
			if (height() < kPattern - 10.0f) climb_at(75.0f);
			else level(kPattern, 85.0f);
			if (right() + 12.0f * right_rate() < -kDownwindOff) begin(DOWNWIND);
			break;
		case DOWNWIND:
			steer_air(heading_for_track(heading_for_line(-kDownwindOff, true, 0.1f, 30.0f)), 25.0f);
			if (height() < kPattern - 30.0f && clock - leg_start < 20.0f) climb_at(75.0f);
			else if (along() > -150.0f) level(kPattern, 85.0f);
			else level(kLowKey, 70.0f);  // abeam the threshold: power back, a notch of flaps
			if (along() < -150.0f && f.flap_rqst == 0.0f) KF_tap(VK_F);
			if (along() < -(kBaseOut - 400.0f)) begin(BASE);
			break;
		case BASE:
			steer_air(heading_for_track(rwy.psi + 90.0f), 25.0f);
			hold_climb(fltlim(0.1f * (path() - height()), -3.0f, 0.0f), -6.0f, 6.0f);
			hold_speed(70.0f);
			if (f.flap_rqst < 0.6f && clock - leg_start > 10.0f) KF_tap(VK_F);
			if (right() + 15.0f * right_rate() > 0.0f) begin(FINAL);
			break;
		case FINAL: {
			steer_air(heading_for_track(heading_for_line(0.0f, false, 0.3f, 30.0f, 6.0f)), 25.0f);
			float gs = std::hypot(f.vx, f.vz);
			hold_climb(fltlim(-0.052f * gs + 0.15f * (path() - height()), -5.0f, 1.0f), -8.0f, 6.0f);
			hold_speed(65.0f);
			if (f.flap_rqst < 0.99f && clock - leg_start > 5.0f) KF_tap(VK_F);
			if (f.y_agl_mtr < 7.5f) begin(FLARE);
			break;
		}
		case FLARE:
			if (f.y_agl_mtr < 3.0f) align_with_runway();
			else steer_air(heading_for_track(heading_for_line(0.0f, false, 0.3f, 10.0f, 6.0f)), 10.0f);
			hold_climb(-0.25f - 0.2f * f.y_agl_mtr, -2.0f, 10.0f, 2.0f);
			move_throttle(0.0f);
			if (f.onground_any) begin(LANDING_ROLL);
			break;
		case LANDING_ROLL:
			move_throttle(0.0f);
			steer_ground(heading_for_line(0.0f, false, 0.3f, 5.0f));
			move_axis(&mnw.YK_ptch, 0.0f, VK_PAD8, VK_PAD2);  // the nose wheel down
			if (clock - leg_start > 2.0f && !braking) {
				KF_tap(VK_B);
				braking = true;
			}
			break;
		}
	}

	// Level at a height above the runway (m), the speed by the throttle.
	void level(float want_h, float want_kts)
	{
		hold_climb(fltlim(0.1f * (want_h - height()), -2.5f, 2.0f), -4.0f, 8.0f);
		hold_speed(want_kts);
	}

	void watch()
	{
		const flt_struct& f = flt[0];
		if (WORLD_crash_restart_pending()) crashed = true;
		if (f.over_g || f.over_vne || f.over_vfe) overstressed = true;
		float a = along(), r = right();
		if (f.onground_any && !(a > 0.0f && a < rwy.length && std::fabs(r) < 0.5f * rwy.width - 3.0f)) {
			if (!off_runway) trace("off the runway");
			off_runway = true;
		}
		if (f.onground_any && on_ground_since < 0.0f && leg >= FINAL) {
			on_ground_since = clock;
			touchdown_vy = f.vy;
			touchdown_along = along();
		}
	}

	void trace(const char* what = "")
	{
		const flt_struct& f = flt[0];
		std::printf("  t %5.1f (%4.0f s) %-12s %5.1f kt %6.0f ft (agl %5.0f) vs %5.0f  pitch %5.1f roll %5.1f hdg %5.1f"
		            "  along %6.0f right %6.0f m  yoke %5.2f %5.2f %5.2f trim %5.2f thr %.2f flaps %.2f gnd %d  %s\n",
		            clock, wall(), kLegName[leg], f.v_ind_kts, height() / kFt, f.y_agl_mtr / kFt, f.vy / kFt * 60.0f, f.the,
		            f.phi, fltwrap(f.psi - rwy.psi, -180.0f, 180.0f), along(), right(), mnw.YK_ptch, mnw.YK_roll,
		            mnw.YK_hdng, f.elev_trim, f.CONT_thro_ref[0], f.flap_rqst, f.onground_any, what);
		std::fflush(stdout);
	}

	double wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(); }
	bool out_of_time() const { return wall() > KC_wall_budget; }

	void frame()
	{
		if (std::fmod(clock + 0.001f, 0.1f) < kDt && trim_frames == 0) hand();
		trim();
		if (clock >= next_trace) {
			trace();
			next_trace += leg == LANDING_ROLL ? 1.0f : 10.0f;
		}
		KC_frame(kDt);
		watch();
		clock += kDt;
	}

	// Flies until the condition holds, at most max_seconds; the state is printed either way.
	template <class Until>
	bool fly_until(const char* goal, float max_seconds, Until until)
	{
		float t0 = clock;
		while (clock - t0 < max_seconds && !until() && !out_of_time() && !crashed) frame();
		bool reached = until() && !crashed;
		std::string note = reached ? goal : std::string("NOT REACHED: ") + goal;
		if (crashed) note += " (crashed)";
		if (out_of_time()) note += " (wall-time budget spent)";
		trace(note.c_str());
		return reached;
	}
};

// ---------------------------------------------------------------- the flying copy


}  // namespace

// The world is drawn once a simulated second only where a touchdown may come: on the ground
// until a drawing has found the runway under the wheels, and below 100 ft while sinking. The
// flight needs no picture, but the drawing finds the surface the wheels roll on, and the
// software renderer of a build machine has taken from a minute (on the runway) to nine minutes
// (one frame on the downwind leg) for a single drawing. The surface found stays while the
// trainer rolls on the runway, which the test holds it to, and in the circuit above 100 ft
// nothing touches it.
bool KC_drawing_wanted()
{
	const flt_struct& f = flt[0];
	return f.onground_any ? env.rwy_wrl_over < 0 : f.y_agl_mtr < 30.0f && f.vy < 0.0f;
}

#define REQUIRE(cond)                                                                    \
	do {                                                                                 \
		if (!(cond)) return std::string(c.name) + ": " + #cond + " failed (line " + std::to_string(__LINE__) + ")\n"; \
	} while (0)

// The circuit from the start at the runway to a stop on it; the failure found, empty when the
// flight held. The wall clock counts from the first circuit, so that the cases share one budget.
std::string KC_fly_circuit(const KC_weather& c, std::chrono::steady_clock::time_point wall_start)
{
	flt_struct& f = flt[0];
	Pilot pilot;
	pilot.wall_start = wall_start;
	REQUIRE(f.onground_any && f.parkbrake > 0.5f);
	REQUIRE(find_runway(&pilot.rwy));
	// The logbook's entry of this flight and its landings so far (none: it stood on the runway).
	const int entry = msc.log_index;
	REQUIRE(entry >= 0 && entry < 5000);
	const int landings_before = msc.log_numb_land[entry];
	if (!c.as_drawn) {
		for (int k = 0; k < 3; k++) {
			atm.set_wind_spd_kts[k] = c.kts;
			atm.set_wind_dir_mag[k] = fltwrap(pilot.rwy.psi + env.mag_var + c.from_runway, 0.0f, 360.0f);
			atm.set_turb_inc[k] = c.turbulence;
			atm.set_shear_spd_kts[k] = 0.0f;
		}
		DS_frames(20, kDt);
	}
	std::printf("%s: wind %.1f kt from %.0f magnetic (runway %.0f true, %.0f m by %.0f m), gusts %.1f kt, turbulence %.2f;"
	            " the trainer %.0f m along, %.1f m right\n",
	            c.name, atm.set_wind_spd_kts[0], atm.set_wind_dir_mag[0], pilot.rwy.psi, pilot.rwy.length,
	            pilot.rwy.width, atm.set_shear_spd_kts[0], atm.set_turb_inc[0], pilot.along(), pilot.right());

	for (int i = 0; i < 25 && f.CONT_thro_ref[0] < 0.999f; i++) KF_tap(VK_F2);
	REQUIRE(f.CONT_thro_ref[0] > 0.99f);
	for (int i = 0; i < 4 && f.flap_rqst > 0.0f; i++) KF_with(SYS_VK_SHIFT, VK_F);
	KF_tap(VK_F);  // a notch of flaps for the take-off
	REQUIRE(f.flap_rqst > 0.1f && f.flap_rqst < 0.5f);
	KF_tap(VK_B);
	REQUIRE(f.parkbrake == 0.0f);
	pilot.begin(ROLL);

	REQUIRE(pilot.fly_until("lift-off", 60.0f, [&] { return pilot.leg >= CLIMB; }));
	REQUIRE(pilot.fly_until("crosswind", 150.0f, [&] { return pilot.leg >= CROSSWIND; }));
	REQUIRE(pilot.fly_until("downwind", 150.0f, [&] { return pilot.leg >= DOWNWIND; }));
	REQUIRE(pilot.fly_until("base", 200.0f, [&] { return pilot.leg >= BASE; }));
	REQUIRE(pilot.fly_until("final", 120.0f, [&] { return pilot.leg >= FINAL; }));
	REQUIRE(pilot.fly_until("flare", 150.0f, [&] { return pilot.leg >= FLARE; }));
	REQUIRE(pilot.fly_until("touchdown", 30.0f, [&] { return pilot.leg >= LANDING_ROLL; }));
	REQUIRE(pilot.fly_until("stop", 90.0f, [&] { return f.V_msc < 0.3f; }));
	pilot.fly_until("standing", 3.0f, [] { return false; });

	float along = pilot.along(), right = pilot.right();
	std::printf("%s: touchdown %.0f m along the runway at %.0f ft/min; stopped %.0f m along, %.1f m right of its centre line;"
	            " %d landings logged (entry %d, to %s)\n",
	            c.name, pilot.touchdown_along, pilot.touchdown_vy / kFt * 60.0f, along, right,
	            msc.log_numb_land[entry] - landings_before, msc.log_index, msc.log_dest[entry]);
	REQUIRE(!pilot.crashed);
	REQUIRE(!pilot.overstressed);
	REQUIRE(!pilot.off_runway);
	REQUIRE(f.onground_all);
	REQUIRE(std::fabs(f.phi) < 5.0f && std::fabs(f.the) < 5.0f);  // upright on its wheels
	REQUIRE(f.V_msc < 0.5f);
	REQUIRE(along > 0.0f && along < pilot.rwy.length);
	REQUIRE(std::fabs(right) < 0.5f * pilot.rwy.width - 3.0f);  // the main wheels on the runway
	REQUIRE(pilot.touchdown_vy > -3.0f);                        // m/s: a firm landing at most
	REQUIRE(along - pilot.touchdown_along < 400.0f);            // the brakes held
	// One circuit, one touchdown: one landing in the flight's entry, at the start airport.
	REQUIRE(msc.log_index == entry);
	REQUIRE(msc.log_numb_land[entry] - landings_before == 1);
	REQUIRE(std::string(msc.log_dest[entry]) == msc.log_depa[entry]);
	return "";
}

