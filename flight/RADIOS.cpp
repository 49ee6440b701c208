/*
 * Works out once per call of RADIO_reception what six receiver slots pick up and what their
 * needles and distances show, writing the results into nav. Slots 0, 1 and 5 search for course,
 * glide-slope and distance stations, 2 and 3 for bearing stations, and 4 is steered by the GPS
 * destination. The searches go through the stations filed under a slot's frequency and keep a near
 * one, then bearings() and dme() turn the stored positions into readings. Both depend on the ntf,
 * has_dme and position values set earlier in the same pass. Needle and distance lags, the last GPS
 * target and the glide-slope latch carry over between passes.
 */
#include "flight/RADIOS.h"

#include <cmath>
#include <cstring>

#include "devices/HL_SOUND.h"
#include "flight/FAILED.h"
#include "flight/SYSTEMS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"

// Squared distance in degrees of the station last taken, per slot and kind of signal, so a slot
// can hold a course, a glide slope and a distance from different stations.
static float sqr_minrange_locvor[6], sqr_minrange_slo[6], sqr_minrange_dme[6], sqr_minrange_adf[6];
static int got_any_course[6];
static int in_the_pipe;
static float o_dme_dist[6], o_dme_time[6];
static int o_type = -1, o_indx = -1, o_lat = -1, o_lon = -1;

void RADIO_reset()
{
	for (int w = 0; w < 6; w++) o_dme_dist[w] = o_dme_time[w] = 0.0f;
	in_the_pipe = 0;
	// No GPS type equals -1, so the next gps() with a destination sets the course afresh.
	o_type = o_indx = o_lat = o_lon = -1;
}

static bool avionics_powered() { return stg.avionics && bus_powered(); }

// Into -180..180.
static float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }

// Always reads five bytes, so id must have that many; the zero goes in the sixth.
static void copy_id(int w, const char* id)
{
	std::memcpy(nav.nav_id[w], id, 5);
	nav.nav_id[w][5] = 0;
}

// A station is taken when inside its reception range and not clearly farther than the nearest
// one taken so far; equal distances go to the later station.
static bool in_range(float d2, const vec_nav_struct& s, float* nearest)
{
	// The 0.2 is in squared degrees: with 0.10 held, a station at 0.25 is still taken and becomes
	// the new mark. Written as negated tests so that a distance that is no number is refused.
	if (!(d2 < s.sqr_range_deg) || !(d2 < *nearest + 0.2f)) return false;
	*nearest = d2;
	return true;
}

// The stations filed under receiver w's frequency within 5 degrees of the aircraft; calls
// `take` with each one's index, squared distance in degrees and local position.
template <class F>
static void each_station(int w, F take)
{
	float lat = (float)flt[0].dob_lat, lon = (float)flt[0].dob_lon;
	auto range = nav_hash.equal_range(nav.Nfreq[w]);
	for (auto it = range.first; it != range.second; ++it) {
		int n = it->second;
		if (n < 0 || n >= (int)vec_nav.size()) continue;
		const vec_nav_struct& s = vec_nav[n];
		float dlat = s.lat - lat, dlon = s.lon - lon;
		// This box caps the squared distance at 50, well under the 999 each search starts from.
		if (std::fabs(dlat) > 5.0f || std::fabs(dlon) > 5.0f) continue;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, s.lat, s.lon, s.h);
		take(n, dlat * dlat + dlon * dlon, (float)x, (float)y, (float)z);
	}
}

static void search_nav(int w)
{
	each_station(w, [w](int n, float d2, float x, float y, float z) {
		const vec_nav_struct& s = vec_nav[n];
		bool loc = (s.type == 4 || s.type == 5) && !failed(15);
		// Every station on the frequency moves the nearest-so-far, whatever its kind.
		if (in_range(d2, s, &sqr_minrange_locvor[w])) {
			if (s.type == 3 || loc) {
				float course = z_north_os(s.lat, s.lon) + s.psi_true;
				bool use = s.type == 3;
				// The first localizer is taken whatever its course, later ones only if within 90
				// degrees of the aircraft's heading. With two on one frequency, courses 90 and
				// 270, and a heading of 90, the 270 one can be taken first and then replaced, but
				// cannot replace the other.
				if (loc && (!got_any_course[w] || std::fabs(wrap180(flt[0].psi - course)) < 90.0f)) {
					got_any_course[w] = 1;
					use = true;
				}
				if (use) {
					// Type 3 has no fixed course, so the pilot's OBS setting is added; the others
					// keep the station's own.
					nav.course_true[w] = s.type == 3 ? course + nav.OBS_mag[w] : course;
					nav.nav_type[w] = s.type;
					nav.X_nav[w] = x, nav.Y_nav[w] = y, nav.Z_nav[w] = z;
					copy_id(w, s.nav_id);
				}
				stl.nav_name[w] = s.nav_name;
			}
		}
		if (s.type == 6 && !failed(15) && !failed(16)) {
			// For type 6 psi_true packs two values: 300123 gives a heading of 123 and a slope of
			// 300 hundredths, that is 3.00 degrees.
			int value = intround(s.psi_true);
			int hd = value % 1000, gs = value / 1000;
			// Bearing to the station against its approach heading; beyond 90 degrees either way
			// the aircraft has passed it and gets no glide slope.
			float side = wrap180(con.radtodeg * atan2f(x - (float)flt[0].dob_x, (float)flt[0].dob_z - z) - (float)hd);
			if (side >= -90.0f && side <= 90.0f && in_range(d2, s, &sqr_minrange_slo[w])) {
				// Only type 4 makes nav_deviations work out a vertical deviation.
				nav.nav_type[w] = 4;
				nav.X_gls[w] = x, nav.Y_gls[w] = y, nav.Z_gls[w] = z;
				nav.h_gs[w] = s.h;
				nav.slope[w] = 0.01f * (float)gs;
			}
		}
		if (s.type == 12 && !failed(14) && in_range(d2, s, &sqr_minrange_dme[w])) {
			// A distance station claims the type only when nothing else has, so it doesn't
			// displace a course already found.
			if (nav.nav_type[w] == 0) nav.nav_type[w] = 12;
			nav.has_dme[w] = 1;
			nav.X_dme[w] = x, nav.Y_dme[w] = y, nav.Z_dme[w] = z;
			// For type 12 psi_true is a distance correction, which dme() subtracts from the
			// measured range.
			nav.dme_offset[w] = s.psi_true;
			copy_id(w, s.nav_id);
		}
	});
}

// Course and glide-path deviation of NAV receiver w, with the glide-slope call.
static void nav_deviations(int w)
{
	// Without power or a usable station both targets stay 0, so the needles drift back to centre.
	float h_target = 0.0f, v_target = 0.0f;
	int type = nav.nav_type[w];
	float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
	if (avionics_powered() && (type == 3 || type == 4 || type == 5)) {
		float dx = nav.X_nav[w] - x, dz = nav.Z_nav[w] - z;
		// Positive means the station bears to the right of the course. z grows southwards, hence
		// the minus on dz.
		float hdef = wrap180(con.radtodeg * atan2f(dx, -dz) - nav.course_true[w]);
		float vdef = 0.0f;
		if (hdef >= -90.0f && hdef <= 90.0f) {
			if (type == 4) {
				float d = pythag(nav.X_gls[w] - x, z - nav.Z_gls[w]);
				// Angle above the station's height less the slope: 2.3 degrees on a 3.0 slope
				// gives -0.7, below the path.
				vdef = con.radtodeg * atan2f((float)flt[0].dob_ele - nav.h_gs[w], d) - nav.slope[w];
			}
			nav.ntf[w] = 1;
		} else {
			nav.ntf[w] = type == 3 ? 2 : 1;
			// With the station behind, the offset is measured from the reversed bearing: 170
			// becomes 10, so the needle still points towards the course line.
			hdef = -wrap180(hdef + 180.0f);
		}
		if (type == 4 || type == 5) {
			// Full scale of 2.5 dots is 3 degrees for a localizer and 0.7 for the glide slope,
			// against 5 for type 3 below.
			h_target = fltlim(hdef / 3.0f * 2.5f, -2.5f, 2.5f);
			v_target = fltlim(vdef / 0.7f * 2.5f, -2.5f, 2.5f);
		} else {
			h_target = fltlim(hdef / 5.0f * 2.5f, -2.5f, 2.5f);
		}
		// The call is armed by being established on the approach, and the latch holds after the
		// aircraft leaves that band; otherwise sinking far below the path would silence it. A
		// strong climb, ground contact or a heading over 45 degrees off course disarms it.
		if (type == 4 && w == nav.HSIsel && (veh[0].warn1_EQ || veh[0].warn2_EQ) && stg.warn_bb) {
			float delcourse = std::fabs(wrap180(flt[0].psi - nav.course_true[w]));
			if (std::fabs(hdef) < 2.5f && std::fabs(vdef) < 2.5f && delcourse < 10.0f && flt[0].vvi_ind_fpm < -100.0f &&
			    pythag(dx, dz) < 10.0f * con.nmtomtrs)
				in_the_pipe = 1;
			if (flt[0].vvi_ind_fpm > 1000.0f || flt[0].onground_any || delcourse > 45.0f) in_the_pipe = 0;
			float agl_ft = flt[0].y_agl_mtr * con.mtrstoft;
			if (in_the_pipe && agl_ft > 50.0f && agl_ft < 1000.0f && vdef < -1.0f && mnw.puff05)
				SOUND_play_buffer(49, 1.0f, 1.0f);
		}
	}
	// First-order lag with a time constant of about a second: a 0.02 s frame closes 2 percent of
	// the gap.
	float k = mnw.prd_FM;
	nav.hdef_dots[w] = (1.0f - k) * nav.hdef_dots[w] + k * h_target;
	nav.vdef_dots[w] = (1.0f - k) * nav.vdef_dots[w] + k * v_target;
}

void handle_nav(int w)
{
	// Slot 5 is searched but gets no deviations. The nearest marks are not reset here, so
	// RADIO_reception does that before calling.
	if (w < 0 || w > 5) return;
	search_nav(w);
	if ((w == 0 || w == 1) && !net.getting_nav_NC) nav_deviations(w);
}

void handle_adf(int w)
{
	if (w < 2 || w > 3) return;
	each_station(w, [w](int n, float d2, float x, float y, float z) {
		const vec_nav_struct& s = vec_nav[n];
		if (!in_range(d2, s, &sqr_minrange_adf[w])) return;
		nav.nav_type[w] = 2;
		nav.ntf[w] = 1;
		copy_id(w, s.nav_id);
		nav.X_nav[w] = x, nav.Y_nav[w] = y, nav.Z_nav[w] = z;
	});
}

// Marker stations are looked up under frequency 0. The boxes are in degrees, 0.008 of latitude
// being about half a nautical mile, and shrink from outer to inner.
static void markers()
{
	nav.ovr_OM = nav.ovr_MM = nav.ovr_IM = 0;
	if (flt[0].onground_any) return;
	float lat = (float)flt[0].dob_lat, lon = (float)flt[0].dob_lon;
	auto range = nav_hash.equal_range(0);
	for (auto it = range.first; it != range.second; ++it) {
		int n = it->second;
		if (n < 0 || n >= (int)vec_nav.size() || !vec_nav[n].inreg) continue;
		const vec_nav_struct& s = vec_nav[n];
		float dlat = std::fabs(lat - s.lat), dlon = std::fabs(lon - s.lon);
		if (s.type == 7 && dlat < 0.008f && dlon < 0.008f) nav.ovr_OM = 1;
		if (s.type == 8 && dlat < 0.004f && dlon < 0.004f) nav.ovr_MM = 1;
		if (s.type == 9 && dlat < 0.002f && dlon < 0.002f) nav.ovr_IM = 1;
	}
}

// Must accept the same types as the switch in gps(), which relies on it to refuse bad indexes. An
// FMS entry with both coordinates within 0.01 of zero counts as empty.
int RADIO_gps_has_destination()
{
	int i = nav.gps_use_index;
	switch (nav.gps_type) {
	case 2:
	case 3: return i >= 0 && i < (int)vec_nav.size();
	case 11: return i >= 0 && i < (int)vec_fix.size();
	case 1: return i >= 0 && i < (int)vec_apt.size() && !vec_apt[i].rwy.empty();
	case 13: {
		int e = nav.fms_disp_index;
		return e >= 0 && e < 100 && (std::fabs(nav.fms_lat[e]) > 0.01f || std::fabs(nav.fms_lon[e]) > 0.01f);
	}
	}
	return 0;
}

static void gps()
{
	// Without a destination the GPS gives no course, distance or deviation to fly: no TO/FROM,
	// nothing received, rather than guidance towards latitude 0, longitude 0.
	if (!RADIO_gps_has_destination()) {
		nav.nav_type[4] = nav.ntf[4] = nav.has_dme[4] = 0;
		nav.dme_dist_nm[4] = nav.hdef_dots[4] = 0.0f;
		o_type = -1;  // the course is set afresh when a destination comes
		return;
	}
	float gps_lat = 0.0f, gps_lon = 0.0f;
	int i = nav.gps_use_index;
	switch (nav.gps_type) {
	case 2:
	case 3:
		if (i >= 0 && i < (int)vec_nav.size()) gps_lat = vec_nav[i].lat, gps_lon = vec_nav[i].lon;
		break;
	case 11:
		if (i >= 0 && i < (int)vec_fix.size()) gps_lat = vec_fix[i].lat, gps_lon = vec_fix[i].lon;
		break;
	case 1:
		// An airport without runways has no position to fly to: the destination stays 0, 0.
		if (i >= 0 && i < (int)vec_apt.size() && !vec_apt[i].rwy.empty())
			gps_lat = vec_apt[i].rwy[0].lat, gps_lon = vec_apt[i].rwy[0].lon;
		break;
	case 13:
		if (nav.fms_disp_index >= 0 && nav.fms_disp_index < 100)
			gps_lat = nav.fms_lat[nav.fms_disp_index], gps_lon = nav.fms_lon[nav.fms_disp_index];
		break;
	}
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, gps_lat, gps_lon, flt[0].dob_ele);
	nav.X_nav[4] = (float)X, nav.Y_nav[4] = (float)Y, nav.Z_nav[4] = (float)Z;

	float phi = (float)flt[0].dob_lat * con.degtorad, lam = (float)flt[0].dob_lon * con.degtorad;
	float phid = gps_lat * con.degtorad, lamd = gps_lon * con.degtorad;
	// Rounding can push the cosine just past 1 when over the destination, and asinf would then
	// return no number.
	float c = fltlim(sinf(phid) * sinf(phi) + cosf(phid) * cosf(phi) * cosf(lam - lamd), -1.0f, 1.0f);
	float gc_nm = (0.5f * con.pi - asinf(c)) * 180.0f * 60.0f / con.pi;
	float dx = nav.X_nav[4] - (float)flt[0].dob_x, dz = (float)flt[0].dob_z - nav.Z_nav[4];
	float flat_nm = pythag(dx, dz) * con.mtrstonm;
	nav.gps_crnt_course_true = fltwrap(con.radtodeg * atan2f(dx, dz), 0.0f, 360.0f);
	// Near c = 1 a float cosine is too coarse, its first step below 1 being already about 1.2 nm,
	// so short distances use the flat one. Between 10 and 20 nm the two are blended; far out the
	// great circle counts.
	nav.dme_dist_nm[4] = interp(10.0f, flat_nm, 20.0f, gc_nm, 0.5f * (flat_nm + gc_nm), 0);

	// The course is set direct to the destination only when the target or the map corner changes,
	// so a course the pilot dials in afterwards stays.
	int corner_lat = (int)env.lat_sou, corner_lon = (int)env.lon_wes;
	if (nav.gps_type != o_type || nav.gps_use_index != o_indx || corner_lat != o_lat || corner_lon != o_lon ||
	    mnw.first_miss_cycle) {
		nav.OBS_mag[4] = nav.gps_crnt_course_true + env.mag_var;
		o_type = nav.gps_type, o_indx = nav.gps_use_index, o_lat = corner_lat, o_lon = corner_lon;
	}
	nav.nav_type[4] = 22;
	nav.ntf[4] = 1;
	nav.course_true[4] = nav.OBS_mag[4] - env.mag_var;
	// Four dots per nautical mile off the course line: 2 degrees off at 10 nm gives about 1.4
	// dots, and full scale comes at 0.625 nm.
	float off = 4.0f * nav.dme_dist_nm[4] * sinf((nav.gps_crnt_course_true - nav.course_true[4]) * con.degtorad);
	// A lag that took no number would keep it for every later flight: such a step is skipped.
	if (!std::isfinite(nav.hdef_dots[4])) nav.hdef_dots[4] = 0.0f;
	float dots = fltlim((1.0f - mnw.prd_FM) * nav.hdef_dots[4] + mnw.prd_FM * off, -2.5f, 2.5f);
	if (std::isfinite(dots)) nav.hdef_dots[4] = dots;
	nav.has_dme[4] = 1;
}

static void bearings()
{
	if (!avionics_powered()) return;
	float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
	for (int w = 0; w < 5; w++) {
		if ((w <= 1 && net.getting_nav_NC) || ((w == 2 || w == 3) && net.getting_nav_ADF) ||
		    (w == 4 && net.getting_nav_GPS) || !nav.ntf[w])
			continue;
		nav.rel_bearing[w] = wrap180(con.radtodeg * atan2f(nav.X_nav[w] - x, z - nav.Z_nav[w]) - flt[0].psi);
	}
	if (net.getting_nav_ADF) return;
	for (int w = 2; w <= 3; w++) {
		if (nav.nav_type[w] == 0) {
			nav.rel_bearing[w] = 90.0f;  // no station: the needle rests across
			continue;
		}
		// Bank shrinks the sideways part of the bearing and pitch the forward part: 45 degrees in
		// a 60 degree bank reads about 27. The loop above computes the bearing anew each time, so
		// the error doesn't build up.
		float b = nav.rel_bearing[w] * con.degtorad;
		nav.rel_bearing[w] = wrap180(con.radtodeg * atan2f(flt[0].cos_phi * sinf(b), flt[0].cos_the * cosf(b)));
	}
}

static void dme()
{
	float x = (float)flt[0].dob_x, y = (float)flt[0].dob_y, z = (float)flt[0].dob_z;
	float k = mnw.prd_FM;
	for (int w = 0; w < 6; w++) {
		// Slot 4 already has its distance from gps().
		if (w == 4 || !nav.has_dme[w]) continue;
		float dx = x - nav.X_dme[w], dy = y - nav.Y_dme[w], dz = z - nav.Z_dme[w];
		// Slant range: height above the station counts, so the reading does not reach zero when
		// passing overhead.
		float dist = sqrtf(dx * dx + dy * dy + dz * dz);
		// A position that is no number leaves the lagged readings as they were: the lag would
		// otherwise hold it for every later flight.
		float read = dist * con.mtrstonm - nav.dme_offset[w];
		if (!std::isfinite(read)) continue;
		if (!std::isfinite(o_dme_dist[w])) o_dme_dist[w] = 0.0f;
		nav.dme_dist_nm[w] = fltlim((1.0f - k) * o_dme_dist[w] + k * read, 0.0f, 999.0f);
		// A frame of zero length gives no speed rather than a division by zero.
		nav.dme_sped[w] = k > 0.0f ? fltlim(std::fabs(nav.dme_dist_nm[w] - o_dme_dist[w]) / k * 3600.0f, 0.0f, 999.0f) : 0.0f;
		// Minutes to the station; the floor of 1 knot avoids dividing by zero, so 10 nm at a
		// standstill reads 600.
		nav.dme_time[w] = fltlim(nav.dme_dist_nm[w] / fltlim(nav.dme_sped[w], 1.0f, 99999.9f) * 60.0f, 0.0f, 999.0f);
		// Has to follow the speed above, which is the change from the previous distance: 0.002 nm
		// in 0.02 s is 360 knots.
		o_dme_dist[w] = nav.dme_dist_nm[w];
		o_dme_time[w] = mnw.totl_time;
	}
}

void RADIO_reception()
{
	markers();
	for (int w = 0; w < 6; w++) {
		// Everything received is cleared first, so a slot whose receiver has failed shows nothing
		// rather than its last station.
		nav.nav_type[w] = nav.ntf[w] = nav.has_dme[w] = 0;
		nav.dme_offset[w] = 0.0f;
		sqr_minrange_locvor[w] = sqr_minrange_slo[w] = sqr_minrange_dme[w] = sqr_minrange_adf[w] = 999.0f;
		got_any_course[w] = 0;
	}
	if (!failed(9)) handle_nav(0);
	if (!failed(10)) handle_nav(1);
	if (!failed(11)) handle_adf(2);
	if (!failed(12)) handle_adf(3);
	if (!failed(14)) handle_nav(5);
	if (!net.getting_nav_GPS && !failed(13)) gps();
	bearings();
	dme();
}
