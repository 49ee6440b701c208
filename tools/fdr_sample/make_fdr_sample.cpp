// Writes the sample flight data recorder file: the shipped trainer flying one left-hand circuit
// of runway 06 at KSBD at 1,000 ft above the field, recorded at 5 Hz for six minutes. The flight
// is a path of straight legs and 90-degree arcs over the ground, flown with a speed schedule
// and a height profile; every recorded value follows from that path, so positions, attitudes,
// speeds, controls, flaps, radios and the engine agree with each other. Calm air: the ground
// speed is the true airspeed. The output is the same on every run.
//
//   vl_make_fdr_sample <output file>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kDeg = kPi / 180.0;
const double kFtPerDegLat = 364567.2;  // feet in one degree of latitude
const double kFtPerNm = 6076.1155;
const double kKt = 1.6878098;  // feet per second in a knot
const double kG = 32.174;      // ft/s^2

// Runway 06 of KSBD as the shipped airport database has it: centre, true heading, length.
const double kRwyLat = 34.0954, kRwyLon = -117.2350, kRwyHdg = 71.6, kRwyLen = 10001.0;
const double kFieldElev = 1159.0;  // ft
const double kMagVar = 12.0;       // east: magnetic = true - 12
const int kIlsFreq = 10935, kVorFreq = 11220;  // I-SBD localizer 06, Paradise VOR
const double kVorLat = 34.0469, kVorLon = -117.2223;

const double kR = 2000.0;         // turn radius, ft
const double kPattern = 1000.0;   // pattern height above the field, ft
const double kTouchX = 1000.0;    // touchdown, ft past the threshold
const double kStep = 0.01;        // integration step, s
const int kRows = 1800;           // six minutes at 5 Hz

// ---------------------------------------------------------------- the path

// One leg over the ground in the runway frame (x along runway 06 from its threshold, y to the
// left): a straight line or a left arc of radius kR.
struct leg {
	double length;
	bool arc;
	double x0, y0, th0;  // start point and track angle (radians, left of the runway heading)
	double s0;           // path distance at the start
};

struct path_point {
	double x, y, th, curvature;
	int leg;
};

std::vector<leg> build_path()
{
	// Upwind, crosswind, downwind, base and final, joined by four left arcs.
	const double lengths[9] = {6000, 0.5 * kPi * kR, 1000, 0.5 * kPi * kR, 11000, 0.5 * kPi * kR, 1000, 0.5 * kPi * kR, 9000};
	std::vector<leg> legs;
	double x = 0, y = 0, th = 0, s = 0;
	for (int i = 0; i < 9; i++) {
		leg l{lengths[i], i % 2 == 1, x, y, th, s};
		legs.push_back(l);
		if (l.arc) {
			double cx = x - kR * std::sin(th), cy = y + kR * std::cos(th);
			th += l.length / kR;
			x = cx + kR * std::sin(th), y = cy - kR * std::cos(th);
		} else {
			x += l.length * std::cos(th), y += l.length * std::sin(th);
		}
		s += l.length;
	}
	return legs;
}

path_point locate(const std::vector<leg>& legs, double s)
{
	int i = 0;
	while (i + 1 < (int)legs.size() && s >= legs[i + 1].s0) i++;
	const leg& l = legs[i];
	double d = s - l.s0;
	path_point p{};
	p.leg = i;
	if (l.arc) {
		double cx = l.x0 - kR * std::sin(l.th0), cy = l.y0 + kR * std::cos(l.th0);
		p.th = l.th0 + d / kR;
		p.x = cx + kR * std::sin(p.th), p.y = cy - kR * std::cos(p.th);
		p.curvature = 1.0 / kR;
	} else {
		p.th = l.th0;
		p.x = l.x0 + d * std::cos(l.th0), p.y = l.y0 + d * std::sin(l.th0);
	}
	return p;
}

// ---------------------------------------------------------------- geography

struct geo {
	double lat, lon;
};

// The runway frame's point on the Earth: the threshold lies half a runway before the centre.
geo to_geo(double x, double y)
{
	double h = kRwyHdg * kDeg;
	double fe = std::sin(h), fn = std::cos(h);  // forward
	double le = -std::cos(h), ln = std::sin(h);  // left
	double cos_lat = std::cos(kRwyLat * kDeg);
	double along = x - 0.5 * kRwyLen;
	double e = along * fe + y * le, n = along * fn + y * ln;
	return {kRwyLat + n / kFtPerDegLat, kRwyLon + e / (kFtPerDegLat * cos_lat)};
}

// Distance (ft) and true bearing (degrees) from a to b on a local flat Earth.
void range_bearing(geo a, geo b, double* dist, double* brg)
{
	double n = (b.lat - a.lat) * kFtPerDegLat;
	double e = (b.lon - a.lon) * kFtPerDegLat * std::cos(a.lat * kDeg);
	*dist = std::hypot(n, e);
	*brg = std::fmod(std::atan2(e, n) / kDeg + 360.0, 360.0);
}

double wrap180(double a)
{
	while (a > 180) a -= 360;
	while (a < -180) a += 360;
	return a;
}

double clampd(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Moves v toward target by at most rate * dt.
double approach(double v, double target, double rate)
{
	double d = clampd(target - v, -rate * kStep, rate * kStep);
	return v + d;
}

// ---------------------------------------------------------------- the flight

struct events {
	double rotate = -1, level = -1, downwind = -1, base = -1, final = -1, flare = -1, touchdown = -1, stop = -1;
};

struct flight_state {
	double t = 0, s = 0, v = 0;  // time, path distance, ground speed ft/s
	double h = 0, vs = 0;        // height above the field and vertical speed, ft and ft/s
	double phi = 0, pitch = 0;   // bank and pitch, degrees
	double thr = 1.0, flap_req = 0, flap = 0;
	bool airborne = false, landed = false;
};

std::string fmt(const char* f, double v)
{
	char b[64];
	std::snprintf(b, sizeof b, f, v);
	return b;
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: vl_make_fdr_sample <output file>\n");
		return 2;
	}
	std::vector<leg> legs = build_path();
	const double s_final = legs[8].s0;
	const double s_abeam = legs[4].s0 + 6000.0;       // downwind abeam the threshold
	const double s_touch = s_final + (kTouchX + 5000.0);  // final starts 5000 ft before the threshold
	// The descent: a straight glide from the pattern height at the abeam point, rounded off by
	// a parabola from 20 ft that meets the ground at the touchdown point with no break in slope.
	const double flare_h = 20.0;
	const double m = kPattern / (s_touch - s_abeam);  // first estimate of the slope
	const double D = 2.0 * flare_h / m;               // flare length
	const double s_flare = s_touch - D;
	const double glide = (kPattern - flare_h) / (s_flare - s_abeam);
	auto profile = [&](double s) {
		if (s <= s_abeam) return kPattern;
		if (s < s_flare) return kPattern - glide * (s - s_abeam);
		if (s < s_touch) return flare_h * std::pow(1.0 - (s - s_flare) / D, 2.0);
		return 0.0;
	};

	geo antenna = to_geo(kRwyLen, 0), vor{kVorLat, kVorLon}, field = to_geo(0.5 * kRwyLen, 0);
	double vor_obs_dist, vor_obs;
	range_bearing(vor, field, &vor_obs_dist, &vor_obs);
	const double obs2 = std::round(std::fmod(vor_obs - kMagVar + 360.0, 360.0));

	flight_state f;
	events ev;
	std::vector<std::string> rows;
	double last_phi = 0;
	int steps_per_row = (int)std::lround(0.2 / kStep);
	for (int step = 0; (int)rows.size() < kRows; step++) {
		path_point p = locate(legs, f.s);
		double kias_target;
		if (!f.airborne && !f.landed) kias_target = 80;
		else if (f.landed) kias_target = 0;
		else if (f.s >= s_flare) kias_target = 55;
		else if (p.leg == 8) kias_target = 65;
		else if (f.s >= s_abeam) kias_target = 75;
		else if (ev.level >= 0) kias_target = 90;
		else kias_target = 75;
		double tas_per_ias = 1.0 + 0.015 * (kFieldElev + f.h) / 1000.0;
		double rate = !f.airborne && !f.landed ? 5.0 : f.landed ? 3.0 : 1.5;
		if (!f.landed || f.v > 0) f.v = std::max(0.0, approach(f.v, kias_target * kKt * tas_per_ias, rate));

		// Lift-off at 55 knots, a 700 ft/min climb to the pattern height, then the profile.
		if (!f.airborne && !f.landed && f.v / kKt / tas_per_ias >= 55.0) {
			f.airborne = true;
			ev.rotate = f.t;
		}
		double h_before = f.h;
		if (f.airborne && f.s < s_abeam) f.h = std::min(kPattern, f.h + 700.0 / 60.0 * kStep);
		if (f.airborne && f.s >= s_abeam) f.h = profile(f.s);
		if (f.airborne && ev.level < 0 && f.h >= kPattern) ev.level = f.t;
		if (f.airborne && f.s >= s_touch) {
			f.airborne = false, f.landed = true, f.h = 0;
			ev.touchdown = f.t;
		}
		if (f.landed && f.v <= 0 && ev.stop < 0) ev.stop = f.t;
		f.vs = (f.h - h_before) / kStep;

		if (ev.downwind < 0 && p.leg == 4) ev.downwind = f.t;
		if (ev.base < 0 && p.leg == 6) ev.base = f.t;
		if (ev.final < 0 && p.leg == 8) ev.final = f.t;
		if (ev.flare < 0 && f.s >= s_flare) ev.flare = f.t;

		// Bank toward what the arc asks at this speed, with a one-second lag; left is negative.
		double bank_target = f.airborne ? -std::atan(f.v * f.v * p.curvature / kG) / kDeg : 0.0;
		f.phi += (bank_target - f.phi) * kStep / 1.0;
		double kias = f.v / kKt / tas_per_ias;
		double gamma = f.v > 1 ? std::atan2(f.vs, f.v) / kDeg : 0.0;
		double alpha = f.airborne ? 2.0 + 6.0 * std::pow(60.0 / std::max(kias, 40.0), 2.0) / std::cos(f.phi * kDeg) : 0.0;
		double pitch_target = f.airborne ? alpha + gamma : (f.landed && f.t - ev.touchdown < 3 ? 5.0 : 0.0);
		f.pitch += (pitch_target - f.pitch) * kStep / 0.7;

		// Flaps 10 abeam, 20 on base, full on final, up after the landing; they run 0.1 a second.
		if (f.s >= s_abeam) f.flap_req = 1.0 / 3.0;
		if (p.leg >= 6) f.flap_req = 2.0 / 3.0;
		if (p.leg >= 8) f.flap_req = 1.0;
		if (f.landed && f.t - ev.touchdown > 5.0) f.flap_req = 0.0;
		f.flap = approach(f.flap, f.flap_req, 0.1);
		double thr = 1.0;
		if (ev.level >= 0) thr = 0.7;
		if (f.s >= s_abeam) thr = 0.35;
		if (p.leg == 8) thr = 0.3;
		if (f.s >= s_flare || f.landed) thr = 0.0;
		f.thr = approach(f.thr, thr, 0.5);

		if (step % steps_per_row == 0) {
			geo g = to_geo(p.x, p.y);
			double hdg = std::fmod(kRwyHdg - p.th / kDeg + 720.0, 360.0);
			double hmsl = kFieldElev + f.h;
			double oat = (68.0 - 32.0) / 1.8 - 1.98 * hmsl / 1000.0;
			double mach = f.v / kKt / (661.47 * std::sqrt((oat + 273.15) / 288.15));
			double ail = clampd((f.phi - last_phi) / 0.2 / 15.0, -1, 1);
			last_phi = f.phi;
			double elev = clampd((alpha - 3.0) / 12.0 + (f.landed ? -0.2 : 0.0), -1, 1);

			// The localizer and glide slope of I-SBD, and Paradise VOR.
			double d_ant, b_ant, d_vor, b_vor;
			range_bearing(antenna, g, &d_ant, &b_ant);
			range_bearing(vor, g, &d_vor, &b_vor);
			double loc_dev = wrap180(b_ant - wrap180(kRwyHdg + 180.0));  // positive: right of course inbound
			double hdef1 = clampd(loc_dev / 1.0, -2.5, 2.5);
			double d_gs = std::max(1.0, kTouchX - p.x);
			double gs_angle = std::atan2(f.h, d_gs) / kDeg;
			double vdef1 = p.x < kTouchX ? clampd((gs_angle - 3.0) / 0.35, -2.5, 2.5) : 2.5;
			double radial = std::fmod(b_vor - kMagVar + 360.0, 360.0);
			double hdef2 = clampd(wrap180(obs2 - radial) / 2.0, -2.5, 2.5);
			int ntf2 = std::fabs(wrap180(radial - obs2)) < 90.0 ? 2 : 1;  // from, to
			int over_mm = f.airborne && p.leg == 8 && p.x > -3700 && p.x < -3300;

			double rpm = 800.0 + 1900.0 * f.thr + (f.airborne ? 200.0 * (1.0 - f.thr) : 0.0);
			double egt = 480.0 + 260.0 * f.thr;
			double ff = 8.0 + 50.0 * f.thr;
			double torque = 60.0 + 260.0 * f.thr;
			int stall = f.airborne && f.h < 15.0 && f.s >= s_flare;

			std::vector<std::string> v = {
			    fmt("%.1f", f.t), fmt("%.1f", oat), fmt("%.8f", g.lon), fmt("%.8f", g.lat), fmt("%.1f", hmsl),
			    fmt("%.1f", f.h), fmt("%.3f", ail), fmt("%.3f", elev), fmt("%.3f", f.landed || !f.airborne ? 0.05 : 0.0),
			    fmt("%.2f", f.pitch), fmt("%.2f", f.phi), fmt("%.2f", hdg), fmt("%.1f", kias), fmt("%.0f", f.vs * 60.0),
			    fmt("%.4f", mach), fmt("%.2f", alpha), std::to_string(stall), fmt("%.3f", f.flap_req), fmt("%.3f", f.flap),
			    "0", "0", "1", "1", "1", "1",
			    std::to_string(kIlsFreq), std::to_string(kVorFreq), fmt("%.0f", std::round(kRwyHdg - kMagVar)), fmt("%.0f", obs2),
			    fmt("%.2f", d_ant / kFtPerNm), fmt("%.2f", d_vor / kFtPerNm), fmt("%.2f", hdef1), fmt("%.2f", hdef2),
			    "0", std::to_string(ntf2), fmt("%.2f", vdef1), "0",
			    "0", std::to_string(over_mm), "0",
			    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
			    "90", "60", "0", "2200", "29.92", "200",
			    "0", "0", "0"};
			auto engines = [&](double first) {
				v.push_back(fmt("%.3f", first));
				for (int k = 1; k < 4; k++) v.push_back("0");
			};
			engines(f.thr);
			engines(0);  // N1: a piston engine has none
			engines(0);  // N2
			engines(0);  // EPR
			engines(egt);
			engines(ff);
			engines(torque);
			engines(rpm);
			engines(16);  // the fixed-pitch propeller's blade angle
			if (v.size() != 95) {
				std::fprintf(stderr, "a DATA line of %zu values\n", v.size());
				return 1;
			}
			std::string line = "DATA";
			for (const std::string& x : v) line += "," + x;
			rows.push_back(line);
		}
		f.s += f.v * kStep;
		f.t += kStep;
	}

	FILE* out = std::fopen(argv[1], "wb");
	if (!out) {
		std::perror(argv[1]);
		return 1;
	}
	std::fprintf(out, "A\n1 Version\n");
	std::fprintf(out, "COMM,The trainer flies one left-hand circuit of runway 06 at KSBD at 1000 ft above the field,\n");
	std::fprintf(out, "ACFT,Aircraft/General Aviation/172SP/172SP.acf,\n");
	std::fprintf(out, "TAIL,N172SP,\n");
	std::fprintf(out, "TIME,14:30:00,\n");
	std::fprintf(out, "DATE,06/15/02,\n");
	std::fprintf(out, "PRES,29.92,\n");
	std::fprintf(out, "TEMP,68,\n");
	std::fprintf(out, "WIND,0,0,\n");
	std::fprintf(out, "TEXT,1.0,Cleared for take-off runway zero six,\n");
	std::fprintf(out, "TEXT,%.1f,Rotate,\n", ev.rotate);
	std::fprintf(out, "TEXT,%.1f,Downwind for runway zero six,\n", ev.downwind);
	std::fprintf(out, "TEXT,%.1f,Turning base,\n", ev.base);
	std::fprintf(out, "TEXT,%.1f,Final runway zero six,\n", ev.final);
	std::fprintf(out, "TEXT,%.1f,Touchdown,\n", ev.touchdown);
	std::fprintf(out, "MARK,%.1f,Take-off,\n", ev.rotate);
	std::fprintf(out, "MARK,%.1f,Downwind,\n", ev.downwind);
	std::fprintf(out, "MARK,%.1f,Final,\n", ev.final);
	std::fprintf(out, "WARN,%.1f,Resources/sounds/systems/stall.wav,\n", ev.touchdown - 1.0);
	std::fprintf(out, "EVNT,%.1f,%.1f,\n", ev.flare, ev.touchdown - ev.flare + 2.0);
	for (const std::string& r : rows) std::fprintf(out, "%s\n", r.c_str());
	bool ok = std::fclose(out) == 0;
	if (!ok || ev.touchdown < 0 || ev.stop < 0) {
		std::fprintf(stderr, "the circuit did not end on the runway within six minutes\n");
		return 1;
	}
	return 0;
}
