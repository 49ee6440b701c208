/*
 * Rebuilds the global world that the controller code reads, and records speech in place of a
 * voice. SetUp keeps the random state and calls reset, which is virtual so that a derived fixture
 * can add to it; a test may call it again between cases. It fills the constants first, then
 * region, clocks, airports, navaids and aircraft, and clears the recorded speech last. TearDown
 * puts the random state back and empties the databases.
 */
#include "atc_fixture.h"

#include <cmath>
#include <cstring>

#include "atc/DO_ATC.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

std::vector<std::string> spoken;

// The voice of the tests: each text is recorded and shown as the voice shows it.
void SPEECH_speakstring(std::string text, int show)
{
	spoken.push_back(text);
	stl.verbal_string = text;
	// Shown for 6 s plus an eighth of a second per character, so 40 characters last 11 s.
	if (show) stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)text.size();
}


static uint32_t saved_rand;

static vec_rwy_struct runway(float lat, float lon, const char* num, float psi, float len_ft)
{
	vec_rwy_struct r{};
	r.lat = lat;
	r.lon = lon;
	std::memcpy(r.num_str, num, 3);
	r.psi_true = psi;
	r.len = len_ft * 0.3048f;
	return r;
}

static vec_apt_struct airport(const char* id, const char* name, int type, bool tower, float h_m, float lat, float lon)
{
	vec_apt_struct a{};
	a.apt_type = type;
	std::strncpy(a.apt_id, id, 5);
	a.apt_name = name;
	a.h = h_m;
	a.atc_twr = tower;
	a.inreg = 1;
	a.rwy.push_back(runway(lat, lon, "09L", 90.0f, 8000.0f));
	return a;
}

static vec_nav_struct navaid(int type, const char* name, float lat, float lon, float psi, float h_m)
{
	vec_nav_struct n{};
	n.type = type;
	n.lat = lat;
	n.lon = lon;
	n.psi_true = psi;
	n.h = h_m;
	n.nav_name = name;
	n.inreg = 1;
	return n;
}

void AtcTest::SetUp()
{
	// Saved here and not in reset, which may run again after seed and would then keep the seeded
	// state.
	saved_rand = SYS_rand_state();
	reset();
}

void AtcTest::reset()
{
	CON_set_conversions();
	con.planet_rad = 6378145.0f;
	con.metric_press = 0;
	con.sl_P_pas = 29.92f / con.pasto_hg;
	con.sl_T_cel = 15.0f;
	env = {};
	// The loaded region, two degrees by three, centred on Alpha Field.
	env.lat_sou = 33.5f;
	env.lon_wes = -119.0f;
	env.mag_var = 0.0f;
	double x, y, z;
	// The south-west corner gives the lowest x and the highest z, the north-east corner the
	// opposite, because z grows to the south.
	xdob_xyz_with_latlonel(&x, &y, &z, 33.5, -119.0, 0);
	env.lo_x = (float)x;
	env.hi_z = (float)z;
	xdob_xyz_with_latlonel(&x, &y, &z, 35.5, -116.0, 0);
	env.hi_x = (float)x;
	env.lo_z = (float)z;
	atm = {};
	atm.vis_rep = 10.0f * con.nmtomtrs;
	std::memset(&atc, 0, sizeof atc);
	std::memset(&fpl, 0, sizeof fpl);
	fpl.ifr = fpl.mr = 1;
	std::strcpy(atc.callsign_for_us, "Trainer");
	std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
	std::strcpy(veh[0].tailnum, "N172SP");
	veh[0].has_collective = 0;
	mnw.totl_time = 1000.0f;
	mnw.real_time = 1000.0f;
	mnw.zulu_time = 14 * 3600.0f;
	stl.verbal_string.clear();
	stl.verbal_timeout = 0;
	ren.lite_rat_on = 0;
	ren.apt_lite_rat = 0.75f;

	vec_apt.clear();
	vec_apt.push_back(airport("KAAA", "Alpha Field", 1, true, 304.8f, 34.5f, -117.5f));
	vec_apt.push_back(airport("KBBB", "Bravo Strip", 1, false, 0.0f, 34.7f, -117.2f));
	vec_apt.push_back(airport("KHHH", "Heli Pad", 17, false, 0.0f, 34.44f, -117.5f));
	vec_apt.push_back(airport("KFFF", "Far Field", 1, true, 0.0f, 40.0f, -100.0f));
	// At 40 north it lies outside the region, which ends at 35.5, so the flag set by airport is
	// taken back.
	vec_apt[APT_FAR].inreg = 0;
	vec_nav.clear();
	vec_nav.push_back(navaid(4, "Alpha ILS 09L", 34.5f, -117.55f, 90.0f, 304.8f));
	vec_nav.push_back(navaid(5, "Bravo LOC 09L", 34.7f, -117.25f, 90.0f, 0.0f));
	vec_nav.push_back(navaid(6, "Alpha Glide Slope 09L", 34.5f, -117.52f, 300090.0f, 304.8f));
	// The highest local index, not a count: 0 to 2 are in use, and -1 in TearDown means none.
	apt_lcl_max = 2;
	apt_lcl_to_wrl[0] = 0;
	apt_lcl_to_wrl[1] = 1;
	apt_lcl_to_wrl[2] = 2;
	msc.loc_apt_wrl = APT_TOWERED;
	place(34.5, -117.5, 304.8, true);
	ATC_reset_timers();
	spoken.clear();
}

void AtcTest::TearDown()
{
	SYS_rand_restore(saved_rand);
	vec_apt.clear();
	vec_nav.clear();
	apt_lcl_max = -1;
}

std::string AtcTest::last()
{
	return spoken.empty() ? "" : spoken.back();
}

void AtcTest::place(double lat, double lon, double ele_m, bool on_ground)
{
	flt_struct& f = flt[0];
	f.dob_lat = lat;
	f.dob_lon = lon;
	f.dob_ele = ele_m;
	xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, lat, lon, ele_m);
	// In the air the ground is put 1000 m below the aircraft, whatever its altitude; y_agl_mtr
	// must agree.
	f.terrain_y_cg = (float)(f.dob_y - (on_ground ? 0.0 : 1000.0));
	f.y_agl_mtr = on_ground ? 0.0f : 1000.0f;
	f.onground_all = f.onground_any = on_ground;
	f.psi = f.psi_mag_act = 90.0f;
	f.AV_sig_kts = on_ground ? 0.0f : 120.0f;
	f.V_msc = on_ground ? 0.0f : 60.0f;
	f.Vh_fpm = 0;
}

void AtcTest::seed(unsigned s)
{
	SYS_rand_restore(s);
}
