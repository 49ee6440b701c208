// Snapshots: packing an aircraft into the fixed 260-byte record, decoding its quantised bytes,
// restoring the live records from two snapshots, and the flight record's ring.
#include "flight/SNAP.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "flight/ENG_kind.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_snap_check.h"
#include "framework/hl_types.h"
#include "flight/WORLD_CHECKS.h"
#include "flight/WPN_pose.h"
#include "world/REGION.h"

// ---------------------------------------------------------------- byte encodings

unsigned char snap_quantise(float v)
{
	float v255 = v * 255.0f;
	return (unsigned char)intlim(intround(v255), 0, 255);  // intround gives 0 for a NaN
}

// Unsigned with scale S: v = x / S.
static void put_u(snap_struct* s, int index, float x, float S)
{
	float v = x / S;
	s->chr_dat[index] = (char)snap_quantise(v);
}

// Signed with scale S: v = (x / S + 1) x 0.5.
static void put_s(snap_struct* s, int index, float x, float S)
{
	float v = x / S;
	v = (v + 1.0f) * 0.5f;
	s->chr_dat[index] = (char)snap_quantise(v);
}

// Raw: the low 8 bits of an integer state.
static void put_raw(snap_struct* s, int index, int x) { s->chr_dat[index] = (char)(x & 0xFF); }

static int byte_at(const snap_struct& s, int index) { return (unsigned char)s.chr_dat[intlim(index, 0, 121)]; }

float reco_data(const snap_struct& a, const snap_struct& b, float ratio, int index, int sgn)
{
	float va = (float)byte_at(a, index) / 255.0f;
	float vb = (float)byte_at(b, index) / 255.0f;
	if (sgn) {
		va = va * 2.0f - 1.0f;
		vb = vb * 2.0f - 1.0f;
	}
	return va + (vb - va) * ratio;
}

float reco_data_360(const snap_struct& a, const snap_struct& b, float ratio, int index)
{
	float A = (float)byte_at(a, index) / 255.0f;
	A = A * 360.0f;
	float B = (float)byte_at(b, index) / 255.0f;
	B = B * 360.0f;
	A = fltwrap(A, -180.0f, 180.0f);
	B = fltwrap(B, -180.0f, 180.0f);
	float D = fltwrap(B - A, -180.0f, 180.0f);
	float R = A + D * ratio;
	// A ratio far outside 0 to 1 or a non-finite one must still give an angle.
	if (!std::isfinite(R)) return 0.0f;
	return fltwrap(R, 0.0f, 360.0f);
}

// Maximum fuel flow of engine e, always from the user's aircraft: the scale of the fuel-flow
// bytes is the same on both sides whatever slot travels.
static float max_fuel_flow(int e)
{
	const veh_struct& v = veh[0];
	if (en_is_roc(0, e)) return v.SFC[e] * v.rock_max_opt;
	if (en_is_jet(0, e)) {
		float product = v.SFC[e] * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
		return product;
	}
	if (en_is_prop(0, e)) return v.SFC[e] * v.power_max;
	return 0.001f;
}

// Index of the steering gear part, held within the part arrays.
static int steer_part(int p) { return intlim(veh[p].steer_gear, 0, 72); }

static int slot17_idle() { return net.use_ip[17] == 0; }

// ---------------------------------------------------------------- flight record

void zero_path()
{
	pat.cntr_record = 0;
	pat.lotime = 0.0f;
	pat.hitime = 0.0f;
	pat.start_time_of_day = 0.0f;
	for (snap_struct& s : pat.snap) memset(&s, 0, sizeof(s));
	// Swapping with empty lists releases the strings and the lists' storage.
	std::vector<warn_struct>().swap(pat.warn);
	std::vector<text_struct>().swap(pat.text);
	std::vector<mark_struct>().swap(pat.mark);
	std::vector<evnt_struct>().swap(pat.evnt);
}

void snap_record()
{
	pat.cntr_record = intwrap(pat.cntr_record + 1, 0, PATH_SNAPS - 1);
	snap_save(&pat.snap[pat.cntr_record], 0);
	pat.snap[intwrap(pat.cntr_record + 1, 0, PATH_SNAPS - 1)].chr_dat[0] = 0;
}

// ---------------------------------------------------------------- packing

// NAV frequency x 1000 + ADF frequency. The ADF is held within 0 to 999 so it never carries
// into the NAV frequency; the word is held within the int range.
static int radio_word(int nav_f, int adf_f)
{
	int64_t w = (int64_t)nav_f * 1000 + intlim(adf_f, 0, 999);
	if (w > INT32_MAX) w = INT32_MAX;
	if (w < INT32_MIN) w = INT32_MIN;
	return (int)w;
}

namespace {

// A flag of the aircraft's record and its bit in the states word.
struct aircraft_bit {
	int n;
	int flt_struct::*flag;
};
// A flag of the cockpit and its bit.
struct cockpit_bit {
	int n;
	int* flag;
};
// One quantised byte: its index, the value it carries, the value's scale and whether it is
// signed. Packing and restoring walk the same rows, so the two cannot drift apart.
struct scaled_byte {
	int index;
	float* value;
	float scale;
	int sgn;
};
// A stepped state carried as its low 8 bits.
struct raw_byte {
	int index;
	int* value;
};

}  // namespace

// The states word: bit n holds one flag. The aircraft's flags travel for every slot, the
// cockpit's only to and from the user's aircraft.
const aircraft_bit kAircraftBits[] = {
    {26, &flt_struct::onground_any},     {25, &flt_struct::onground_all}, {24, &flt_struct::smoking},
    {23, &flt_struct::is_dumping_water}, {22, &flt_struct::stall_warning}, {21, &flt_struct::gear_handle},
    {12, &flt_struct::nav_lite},         {11, &flt_struct::bea_lite},     {10, &flt_struct::str_lite},
    {9, &flt_struct::lan_lite},          {8, &flt_struct::tax_lite}};
const cockpit_bit kCockpitBits[] = {
    {29, &nav.has_dme[0]}, {28, &nav.has_dme[1]}, {27, &ren.night_vision_on}, {7, &nav.ovr_OM},
    {6, &nav.ovr_MM},      {5, &nav.ovr_IM},      {4, &nav.km_is_mach},       {3, &nav.loc_is_back},
    {2, &stg.BB_pullup},   {1, &stg.ann_code[0]}, {0, &stg.ann_code[1]}};

static unsigned int bit(int state, int n) { return (unsigned int)(state != 0) << n; }

static unsigned int pack_states(int p)
{
	const flt_struct& f = flt[p];
	unsigned int w = 0;
	for (const cockpit_bit& b : kCockpitBits) w += bit(*b.flag, b.n);
	for (const aircraft_bit& b : kAircraftBits) w += bit(f.*b.flag, b.n);
	for (int e = 0; e < 4; e++) w += bit(f.ENGN_burning_fuel[e], 20 - e);
	for (int e = 0; e < 4; e++) w += bit(f.ENGN_burner_on[e], 16 - e);
	return w;
}

// The aircraft's plain values among bytes 2 to 35: byte, value, scale, signed.
const struct {
	int index;
	float flt_struct::*value;
	float scale;
	int sgn;
} kAircraftValues[] = {
    {2, &flt_struct::FC_ptch, 1.0f, 1},          {3, &flt_struct::FC_roll, 1.0f, 1},
    {4, &flt_struct::FC_hdng, 1.0f, 1},          {5, &flt_struct::flap_rqst, 1.0f, 0},
    {6, &flt_struct::flap_rat, 1.0f, 0},         {7, &flt_struct::slat_rat, 1.0f, 0},
    {8, &flt_struct::sbrk_rat, 1.0f, 0},         {9, &flt_struct::vect_rat, 1.0f, 0},
    {10, &flt_struct::swdi_rat, 1.0f, 0},        {11, &flt_struct::elev_trim, 1.0f, 1},
    {27, &flt_struct::com_ind_mag, 360.0f, 0},   {28, &flt_struct::Mach, 2.0f, 0},
    {29, &flt_struct::vvi_ind_fpm, 5000.0f, 1},  {30, &flt_struct::alpha, 20.0f, 1},
    {31, &flt_struct::g_nrml, 10.0f, 1},         {32, &flt_struct::TR_roll_ind_deg, 60.0f, 1},
    {33, &flt_struct::TR_hdng_ind_deg, 60.0f, 1}, {34, &flt_struct::slip_ind_deg, 8.0f, 1}};

// The rows aircraft_bytes gives (the values above, ten gear bytes, four disc tilts, the
// steering) and engine_bytes gives for one engine.
constexpr int kAircraftRows = sizeof kAircraftValues / sizeof kAircraftValues[0] + 15, kEngineRows = 14;

// Bytes 2 to 35 but the frame ice: controls, mechanisms, gear and indicators of aircraft p.
static int aircraft_bytes(int p, scaled_byte* out)
{
	flt_struct& f = flt[p];
	int n = 0;
	for (const auto& v : kAircraftValues) out[n++] = {v.index, &(f.*v.value), v.scale, v.sgn};
	for (int g = 0; g < 5; g++) out[n++] = {13 + g, &veh[p].gear_deploy[67 + g], 1.0f, 0};
	for (int g = 0; g < 5; g++) out[n++] = {18 + g, &f.tire_vrt_def_veh[67 + g], 1.0f, 0};
	for (int d = 0; d < 2; d++) {
		out[n++] = {23 + 2 * d, &f.cyclic_elev_disc_tilt[d], 30.0f, 1};
		out[n++] = {24 + 2 * d, &f.cyclic_ailn_disc_tilt[d], 30.0f, 1};
	}
	out[n++] = {35, &f.tire_steer[steer_part(p)], 90.0f, 1};
	return n;
}

// The cockpit's bytes that carry a plain scaled value (the others are stepped or wrap).
const scaled_byte kCockpitBytes[] = {
    {37, &nav.fd_ptch, 30.0f, 1},          {38, &nav.fd_roll, 30.0f, 1},
    {46, &nav.dme_dist_nm[0], 100.0f, 0},  {47, &nav.dme_dist_nm[1], 100.0f, 0},
    {48, &nav.hdef_dots[0], 2.5f, 1},      {49, &nav.hdef_dots[1], 2.5f, 1},
    {50, &nav.vdef_dots[0], 2.5f, 1},      {51, &nav.vdef_dots[1], 2.5f, 1},
    {57, &nav.vvi_hold_fpm, 2500.0f, 1},   {59, &con.lcl_T_cel, 100.0f, 1}};

// The cockpit's stepped states, carried as their low 8 bits.
const raw_byte kCockpitRaw[] = {
    {36, &nav.mode_fdir}, {39, &nav.mode_thro}, {40, &nav.mode_hdng}, {41, &nav.mode_alt_},
    {42, &nav.mode_hnav}, {43, &nav.mode_vnav}, {52, &nav.ntf[0]},    {53, &nav.ntf[1]},
    {54, &nav.nav_type[0]}, {55, &nav.nav_type[1]}};

// Engine e of aircraft p: controls, engine and propeller indications. Engine-limit scales carry
// the 1 added to the limit.
static int engine_bytes(int p, int e, scaled_byte* out)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	int n = 0;
	auto row = [&](int index, float* value, float scale) { out[n++] = {index + e, value, scale, 0}; };
	row(60, &f.CONT_thro_ref[e], v.throt_max_FWD + 1.0f);
	row(64, &f.CONT_prop_rsc[e], v.RSC_redline_PROP + 1.0f);
	row(68, &f.CONT_mixt[e], 1.0f);
	row(72, &f.ENGN_N1_[e], 110.0f);
	row(76, &f.ENGN_N2_[e], 110.0f);
	row(80, &f.ENGN_MPR[e], v.MP_max + 1.0f);
	row(84, &f.ENGN_EPR[e], v.EPR_max + 1.0f);
	row(88, &f.ENGN_TRQ_nm[e], v.trq_max_eng + 1.0f);
	row(92, &f.ENGN_FF_kgs[e], max_fuel_flow(e) + 1.0f);
	row(96, &f.ENGN_ITT[e], v.max_ITT + 1.0f);
	row(100, &f.ENGN_EGT[e], v.max_EGT + 1.0f);
	row(104, &f.POINT_pitch_deg_ref[e], v.max_pitch[e] + 1.0f);
	row(108, &f.POINT_tac_rad[e], v.RSC_redline_PROP + 1.0f);
	row(112, &f.POINT_DVinc[e], 350.0f);
	return n;
}

static void put_rows(snap_struct* s, const scaled_byte* rows, int n)
{
	for (int i = 0; i < n; i++) {
		const scaled_byte& r = rows[i];
		if (r.sgn) put_s(s, r.index, *r.value, r.scale);
		else put_u(s, r.index, *r.value, r.scale);
	}
}

// Bytes 2 to 35: controls, mechanisms, gear and indicators of aircraft p.
static void pack_aircraft_bytes(snap_struct* s, int p)
{
	scaled_byte rows[kAircraftRows];
	put_rows(s, rows, aircraft_bytes(p, rows));
	put_u(s, 12, flt[p].frame_ice, 1.0f);
}

// Bytes 36 to 59: the cockpit, the same whatever slot is packed.
static void pack_cockpit_bytes(snap_struct* s)
{
	for (const raw_byte& r : kCockpitRaw) put_raw(s, r.index, *r.value);
	put_rows(s, kCockpitBytes, sizeof kCockpitBytes / sizeof kCockpitBytes[0]);
	for (int r = 0; r < 2; r++) put_u(s, 44 + r, nav.OBS_mag[r], 360.0f);
	put_u(s, 56, nav.hdg_hold_mag, 360.0f);
	put_s(s, 58, nav.baro_setting_HG - 30.0f, 1.0f);
}

// Bytes 60 to 119: engines 0 to 3 of aircraft p and failure slots 0 to 3, whatever number of
// engines the aircraft has.
static void pack_engine_bytes(snap_struct* s, int p)
{
	for (int e = 0; e < 4; e++) {
		scaled_byte rows[kEngineRows];
		put_rows(s, rows, engine_bytes(p, e, rows));
		put_u(s, 116 + e, (float)(unsigned char)flt[p].fail_stat[e], 127.0f);
	}
}

void snap_save(snap_struct* snap, int p)
{
	if (!snap || p < 0 || p >= ACF_MAX) return;
	const flt_struct& f = flt[p];
	snap->lcl_tot_time[0] = mnw.locl_time;
	snap->lcl_tot_time[1] = mnw.totl_time;
	snap->lat_lon_ele[0] = f.dob_lat;
	snap->lat_lon_ele[1] = f.dob_lon;
	snap->lat_lon_ele[2] = f.dob_ele;
	const float motion[9] = {f.vx, f.vy, f.vz, f.P, f.Q, f.R, f.the, f.psi, f.phi};
	for (int i = 0; i < 9; i++) snap->pln_vel_angs[i] = motion[i];
	const float defs[10] = {f.m_jettison, f.m_fixed, f.m_fuel[0], f.m_fuel[1], f.m_fuel[2],
	    f.v_ind_kts, f.y_agl_mtr, nav.asi_hold_kts_mac, nav.radalt_bug_ft, nav.alt_hold_ft_dial};
	for (int i = 0; i < 10; i++) snap->hi_defs[i] = defs[i];
	snap->radio_frqs[0] = radio_word(nav.Nfreq[0], nav.Nfreq[2]);
	snap->radio_frqs[1] = radio_word(nav.Nfreq[1], nav.Nfreq[3]);
	snap->int_sit = pack_states(p);
	snap->chr_dat[0] = 1;
	snap->chr_dat[1] = (char)p;
	pack_aircraft_bytes(snap, p);
	pack_cockpit_bytes(snap);
	pack_engine_bytes(snap, p);
	put_u(snap, 120, env.boat_psi[0], 360.0f);
	put_u(snap, 121, env.boat_psi[1], 360.0f);
	snap->boat_loc[0] = env.boat_x[0];
	snap->boat_loc[1] = env.boat_z[0];
	snap->boat_loc[2] = env.boat_x[1];
	snap->boat_loc[3] = env.boat_z[1];
}

// ---------------------------------------------------------------- restoring

static float lerp(float a, float b, float r) { return a + (b - a) * r; }

// A float truncated toward zero into the int range; a NaN gives 0.
static int trunc_held(float x)
{
	if (x != x) return 0;
	if (x >= 2147483520.0f) return INT32_MAX;
	if (x <= -2147483648.0f) return INT32_MIN;
	return (int)x;
}

// The record between a and b; the slot byte and the stepped values stay a's.
static snap_struct interpolate(const snap_struct& a, const snap_struct& b, float r)
{
	snap_struct c = a;
	for (int i = 0; i < 2; i++) c.lcl_tot_time[i] = lerp(a.lcl_tot_time[i], b.lcl_tot_time[i], r);
	for (int i = 0; i < 3; i++)
		c.lat_lon_ele[i] = a.lat_lon_ele[i] + (b.lat_lon_ele[i] - a.lat_lon_ele[i]) * (double)r;
	// The longitude along the shorter arc, as the attitude below: two snapshots astride the
	// 180th meridian are a few kilometres apart, not the globe's width.
	const double lon_a = a.lat_lon_ele[1], d_lon = dobwrap(b.lat_lon_ele[1] - lon_a, -180.0, 180.0);
	c.lat_lon_ele[1] = dobwrap(lon_a + d_lon * (double)r, -180.0, 180.0);
	for (int i = 0; i < 9; i++) c.pln_vel_angs[i] = lerp(a.pln_vel_angs[i], b.pln_vel_angs[i], r);
	for (int i = 0; i < 10; i++) c.hi_defs[i] = lerp(a.hi_defs[i], b.hi_defs[i], r);
	for (int i = 0; i < 2; i++)
		c.radio_frqs[i] = trunc_held(lerp((float)a.radio_frqs[i], (float)b.radio_frqs[i], r));
	for (int i = 0; i < 4; i++) c.boat_loc[i] = lerp(a.boat_loc[i], b.boat_loc[i], r);
	// Pitch, heading and roll along the shorter arc.
	for (int i = 6; i < 9; i++) {
		float D = fltwrap(b.pln_vel_angs[i] - a.pln_vel_angs[i], -180.0f, 180.0f);
		float ang = a.pln_vel_angs[i] + r * D;
		c.pln_vel_angs[i] = (i == 7) ? fltwrap(ang, 0.0f, 360.0f) : fltwrap(ang, -180.0f, 180.0f);
	}
	return c;
}

// Puts the aircraft at the local position with the snapshot's velocity.
static void place_at(flt_struct& f, const snap_struct& c, double x, double y, double z)
{
	f.dob_x = x;
	f.dob_y = y;
	f.dob_z = z;
	f.vx = c.pln_vel_angs[0];
	f.vy = c.pln_vel_angs[1];
	f.vz = c.pln_vel_angs[2];
}

// Kind 2: steer the network aircraft toward the snapshot so its motion stays smooth.
static void steer_network_aircraft(flt_struct& f, const snap_struct& c, double x, double y, double z)
{
	float dx = (float)(x - f.dob_x);
	float dy = (float)(y - f.dob_y);
	float dz = (float)(z - f.dob_z);
	float dthe = fltwrap(c.pln_vel_angs[6] - f.the, -180.0f, 180.0f);
	float dpsi = fltwrap(c.pln_vel_angs[7] - f.psi, -180.0f, 180.0f);
	float dphi = fltwrap(c.pln_vel_angs[8] - f.phi, -180.0f, 180.0f);
	if (slot17_idle()) mnw.locl_time += 0.01f * (c.lcl_tot_time[0] - mnw.locl_time);
	f.vx = c.pln_vel_angs[0] + 0.5f * dx;
	f.vy = c.pln_vel_angs[1] + 0.5f * dy;
	f.vz = c.pln_vel_angs[2] + 0.5f * dz;
	f.P = c.pln_vel_angs[3] + 0.5f * dphi;
	f.Q = c.pln_vel_angs[4] + 0.5f * (dthe * f.cos_phi + dpsi * f.sin_phi);
	f.R = c.pln_vel_angs[5] + 0.5f * (dpsi * f.cos_phi - dthe * f.sin_phi);
	f.Prad = con.degtorad * f.P;
	f.Qrad = con.degtorad * f.Q;
	f.Rrad = con.degtorad * f.R;
	if (sqrtf(dx * dx + dy * dy + dz * dz) > 1000.0f) place_at(f, c, x, y, z);
}

// Unpacks the thirty states: aircraft states into slot p, the others only for the user.
static void unpack_states(unsigned int word, int p)
{
	int st[30];
	for (int n = 29; n >= 0; n--) {
		unsigned int weight = 1u << n;
		st[n] = word >= weight ? 1 : 0;
		if (st[n]) word -= weight;
	}
	flt_struct& f = flt[p];
	for (const aircraft_bit& b : kAircraftBits) f.*b.flag = st[b.n];
	for (int e = 0; e < 4; e++) f.ENGN_burning_fuel[e] = st[20 - e];
	for (int e = 0; e < 4; e++) f.ENGN_burner_on[e] = st[16 - e];
	if (p != 0) return;
	for (const cockpit_bit& b : kCockpitBits) *b.flag = st[b.n];
}

// Each row's value between a and b, times its scale.
static void recall_rows(const snap_struct& a, const snap_struct& b, float r, const scaled_byte* rows, int n)
{
	for (int i = 0; i < n; i++) *rows[i].value = reco_data(a, b, r, rows[i].index, rows[i].sgn) * rows[i].scale;
}

static void recall_aircraft_bytes(const snap_struct& a, const snap_struct& b, float r, int p)
{
	flt_struct& f = flt[p];
	scaled_byte rows[kAircraftRows];
	recall_rows(a, b, r, rows, aircraft_bytes(p, rows));
	f.frame_ice = reco_data(a, b, r, 12, 0);
	f.window_ice = f.inlet_ice = f.prop_ice = f.pitot_ice = f.frame_ice;
}

// The user's cockpit: flight director, autopilot, radios' needles, altimeter setting, outside
// air temperature.
static void recall_cockpit_bytes(const snap_struct& a, const snap_struct& b, float r)
{
	for (const raw_byte& x : kCockpitRaw) *x.value = byte_at(a, x.index);
	recall_rows(a, b, r, kCockpitBytes, sizeof kCockpitBytes / sizeof kCockpitBytes[0]);
	for (int i = 0; i < 2; i++) nav.OBS_mag[i] = reco_data_360(a, b, r, 44 + i);
	float hA = reco_data(a, b, 0.0f, 56, 0) * 360.0f;
	float hB = reco_data(a, b, 1.0f, 56, 0) * 360.0f;
	float D = fltwrap(hB - hA, -180.0f, 180.0f);
	nav.hdg_hold_mag = fltwrap(hA + r * D, 0.0f, 360.0f);
	nav.baro_setting_HG = reco_data(a, b, r, 58, 1) + 30.0f;
}

static void recall_engine_bytes(const snap_struct& a, const snap_struct& b, float r, int p)
{
	flt_struct& f = flt[p];
	for (int e = 0; e < 4; e++) {
		scaled_byte rows[kEngineRows];
		recall_rows(a, b, r, rows, engine_bytes(p, e, rows));
		if (slot17_idle())
			f.fail_stat[e] = (char)intlim(intround(reco_data(a, b, r, 116 + e, 0) * 127.0f), 0, 127);
	}
}

int snap_usable(const snap_struct& s)
{
	return s.chr_dat[0] == 0 || SNAP_values_sane(s);
}

void snap_recall(snap_struct a, snap_struct b, float ratio)
{
	// 1. Empty snapshots and slots outside the ten aircraft change nothing.
	if (a.chr_dat[0] == 0 || b.chr_dat[0] == 0) return;
	int p = byte_at(a, 1);
	if (p >= ACF_MAX) return;
	flt_struct& f = flt[p];

	// 2, 5. The record between a and b, attitude along the shorter arc.
	snap_struct c = interpolate(a, b, ratio);
	const double lat = c.lat_lon_ele[0], lon = c.lat_lon_ele[1], ele = c.lat_lon_ele[2];

	// 3, 4. The region follows the user first, so the local position is of the final region.
	if (p == 0) check_for_shift(lat, lon);
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);

	// 6, 7. Motion by update kind.
	if (f.update_type == 0) {
		mnw.locl_time = c.lcl_tot_time[0];
		mnw.totl_time = c.lcl_tot_time[1];
		f.dob_lat = lat;
		f.dob_lon = lon;
		f.dob_ele = ele;
		place_at(f, c, x, y, z);
		f.P = c.pln_vel_angs[3];
		f.Q = c.pln_vel_angs[4];
		f.R = c.pln_vel_angs[5];
		f.the = c.pln_vel_angs[6];
		f.psi = c.pln_vel_angs[7];
		f.phi = c.pln_vel_angs[8];
		// The motion step integrates the attitude in q and derives the angles from it: q is
		// rebuilt so a loaded situation keeps its attitude past the next step.
		init_quaternion(f.psi, f.the, f.phi, f.q);
		if (p == 0) WORLD_flight_placed();  // put there from the record, not flown
	} else if (f.update_type == 2) {
		steer_network_aircraft(f, c, x, y, z);
	}

	// 8. Speed and geodetic position from the local position, for every kind.
	f.V_msc = sqrtf(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
	xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
	f.dob_lon = dobwrap(f.dob_lon, -180.0, 180.0);

	// 9 to 11. Masses, indications, autopilot targets, radios.
	if (slot17_idle()) {
		f.m_jettison = c.hi_defs[0];
		f.m_fixed = c.hi_defs[1];
		for (int t = 0; t < 3; t++) f.m_fuel[t] = c.hi_defs[2 + t];
	}
	f.v_ind_kts = c.hi_defs[5];
	f.y_agl_mtr = c.hi_defs[6];
	if (p == 0) {
		nav.asi_hold_kts_mac = c.hi_defs[7];
		nav.radalt_bug_ft = c.hi_defs[8];
		nav.alt_hold_ft_dial = c.hi_defs[9];
		nav.Nfreq[0] = c.radio_frqs[0] / 1000;
		nav.Nfreq[1] = c.radio_frqs[1] / 1000;
		nav.Nfreq[2] = c.radio_frqs[0] % 1000;
		nav.Nfreq[3] = c.radio_frqs[1] % 1000;
	}

	// 12 to 15. States and quantised values.
	unpack_states(a.int_sit, p);
	recall_aircraft_bytes(a, b, ratio, p);
	if (p == 0) recall_cockpit_bytes(a, b, ratio);
	recall_engine_bytes(a, b, ratio, p);

	// 16. The ships, whatever slot.
	env.boat_psi[0] = reco_data(a, b, ratio, 120, 0) * 360.0f;
	env.boat_psi[1] = reco_data(a, b, ratio, 121, 0) * 360.0f;
	env.boat_x[0] = c.boat_loc[0];
	env.boat_z[0] = c.boat_loc[1];
	env.boat_x[1] = c.boat_loc[2];
	env.boat_z[1] = c.boat_loc[3];

	// 17. Carried weapons follow the aircraft to its new position.
	for (int w = 0; w < 24; w++) {
		const wpn_struct& wp = veh[p].wpn[w];
		if (wp.type == 0) continue;
		if (wp.free_flyer != 0 && wp.action_mode != 0) continue;
		attach_weapon(p, w);
	}

	// 18. Instruments read from the restored state.
	f.dob_ele = ele;
	f.h_ind_ft = (float)(f.dob_ele * con.mtrstoft) + (nav.baro_setting_HG - con.sl_P_pas * con.pasto_hg) * 1000.0f;
	f.the_ind[0] = f.the_ind[1] = f.the;
	f.phi_ind[0] = f.phi_ind[1] = f.phi;
	f.psi_ind_mag[0] = f.psi_ind_mag[1] = f.psi + env.mag_var;
	f.sbrk_rqst = f.sbrk_rat;
	f.h_path = f.psi;
}
