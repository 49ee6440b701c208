// General initialisation: display lists of the balloon and the vehicles, then the defaults
// that a first start sees. The general preferences, read right afterwards by the rendering
// set-up, replace the fields they store; the rest keep these values.
#include "control/INITGEN.h"

#include <cmath>
#include "platform/sys_gl.h"

#include "aircraft/INITPLN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_rand.h"
#include "scenery/CARS.h"
#include "world/INITNAV.h"

int (*INITGEN_draw)() = SYS_rand;

// A draw between lo and hi, in single precision.
static float gen_flt_rand(float lo, float hi)
{
	return lo + (float)INITGEN_draw() * (hi - lo) / 32767.0f;
}

// A whole draw from lo to hi, both included.
static int gen_int_rand(int lo, int hi)
{
	return lo + (INITGEN_draw() * (hi - lo + 1)) / 32768;
}

// ---------------------------------------------------------------- display lists

static float sin_deg(int a) { return lookup_sin[a < 0 ? a + 360 : a]; }
static float cos_deg(int a) { return lookup_cos[a < 0 ? a + 360 : a]; }

static const float BAL_RAD = 6.5f, GON_WIDTH = 1.5f, GON_Y1 = -17.0f, GON_Y2 = -15.7f;
static const int BAL_D_PSI = 20;

// Texture t of the envelope: 1 at the crown, 0.08 at the mouth.
static float envelope_t(float y)
{
	float lo = GON_Y2 + 3.0f;
	float t = 0.08f + 0.92f * (y - lo) / (BAL_RAD - lo);
	return t < 0.08f ? 0.08f : (t > 1.0f ? 1.0f : t);
}

// One band of the envelope between two rings, as a quad strip.
static void envelope_band(int the1, int the2, float y1, float xz1, float y2, float xz2)
{
	float sint1 = sin_deg(the1), cost1 = cos_deg(the1), sint2 = sin_deg(the2), cost2 = cos_deg(the2);
	glBegin(GL_QUAD_STRIP);
	for (int psi = 0; psi <= 360; psi += BAL_D_PSI) {
		float sina = lookup_sin[psi], cosa = lookup_cos[psi], s = 1.0f - psi / 360.0f;
		glTexCoord2f(s, envelope_t(y1));
		glNormal3f(-sina * sint1, cost1, cosa * sint1);
		glVertex3f(sina * xz1, y1, -cosa * xz1);
		glTexCoord2f(s, envelope_t(y2));
		glNormal3f(-sina * sint2, cost2, cosa * sint2);
		glVertex3f(sina * xz2, y2, -cosa * xz2);
	}
	glEnd();
}

// The envelope: bands from the crown down, turning 10 degrees a band, then 1 degree a band
// once the tangent passes -115 (the neck, drawn two-sided).
static void balloon_envelope()
{
	int the1 = 0, the2 = 0;
	float y1 = BAL_RAD, y2 = BAL_RAD, xz1 = 0.0f, xz2 = 0.0f;
	int necked = 0;
	while (y2 > GON_Y2 + 3.0f) {
		if (the2 < -115 && !necked) {
			necked = 1;
			glDisable(GL_CULL_FACE);
		}
		int d_the = 10;
		float d_len = BAL_RAD * lookup_sin[10];
		if (the1 == 0) d_len *= 3.0f;
		if (necked) d_the = 1;
		the2 = the1 - d_the;
		int mid = (the1 + the2) / 2;
		y2 = y1 + d_len * sin_deg(mid);
		xz2 = xz1 + d_len * cos_deg(mid);
		envelope_band(the1, the2, y1, xz1, y2, xz2);
		the1 = the2;
		y1 = y2;
		xz1 = xz2;
	}
}

static void balloon_basket()
{
	float dx = GON_WIDTH * 0.5f, dz = dx, b = GON_Y1, h = GON_Y1 + 1.2f;
	float s1 = 0.1f, s2 = 1.0f, t1 = 0.0f, t2 = 0.07f;
	glBegin(GL_QUAD_STRIP);
	glNormal3f(0, 0, -1);
	glTexCoord2f(s1, t2); glVertex3f(-dx, h, -dz);
	glTexCoord2f(s1, t1); glVertex3f(-dx, b, -dz);
	glNormal3f(0, 0, -1);
	glTexCoord2f(s2, t2); glVertex3f(dx, h, -dz);
	glTexCoord2f(s2, t1); glVertex3f(dx, b, -dz);
	glNormal3f(1, 0, 0);
	glTexCoord2f(s1, t2); glVertex3f(dx, h, dz);
	glTexCoord2f(s1, t1); glVertex3f(dx, b, dz);
	glNormal3f(0, 0, 1);
	glTexCoord2f(s2, t2); glVertex3f(-dx, h, dz);
	glTexCoord2f(s2, t1); glVertex3f(-dx, b, dz);
	glNormal3f(-1, 0, 0);
	glTexCoord2f(s1, t2); glVertex3f(-dx, h, -dz);
	glTexCoord2f(s1, t1); glVertex3f(-dx, b, -dz);
	glEnd();
	glBegin(GL_QUADS);
	glNormal3f(0, -1, 0);
	glTexCoord2f(s1, t1); glVertex3f(-dx, b, dz);
	glTexCoord2f(s2, t1); glVertex3f(dx, b, dz);
	glTexCoord2f(s2, t1); glVertex3f(dx, b, -dz);
	glTexCoord2f(s1, t1); glVertex3f(-dx, b, -dz);
	glEnd();
	glEnable(GL_CULL_FACE);
}

void INITGEN_display_lists()
{
	ren.DL_balloon = (int)glGenLists(1);
	glNewList(ren.DL_balloon, GL_COMPILE);
	balloon_envelope();
	balloon_basket();
	OGL_cube(0.0f, GON_Y2 + 1.25f, 0.0f, 0.4f, 0.5f, 0.4f, 0.0f, 0.07f, 0.0f, 0.07f, 0.0f);
	glEndList();
	int* lists[12] = {&ren.DL_vett0, &ren.DL_vett1, &ren.DL_vett2, &ren.DL_vett3,
	                  &ren.DL_vett4, &ren.DL_vett5, &ren.DL_vett6, &ren.DL_vett7,
	                  &ren.DL_cop,   &ren.DL_fire,  &ren.DL_tractor, &ren.DL_boat};
	for (int n = 0; n < 12; n++) {
		*lists[n] = (int)glGenLists(1);
		glNewList(*lists[n], GL_COMPILE);
		init_a_car_geo(n);
		glEndList();
	}
}

// ---------------------------------------------------------------- defaults

static void default_aircraft_and_airport()
{
	C_to_C("KSBD", stg.def_apt_idst);
	C_to_C(stg.def_apt_idst, msc.apt_id_str);
	// The default aircraft paths and the special-start aircraft are the aircraft module's.
	INITPLN_default_paths();
	for (int i = 0; i < 9; i++) {
		mnw.PFC_thro_min[i] = 9999.9f;
		mnw.PFC_thro_max[i] = -9999.9f;
	}
	stg.ref_v_ktas = 400.0f;
	stg.car_v_ktas = 500.0f;
	stg.ref_alt_ft = 25000.0f;
	stg.car_alt_ft = 45000.0f;
	stg.ref_psi_true = 0.0f;
	stg.car_psi_true = 0.0f;
}

// Clouds, visibility and the three wind layers with their fifteen draws.
static void default_weather()
{
	atm.vis_rep = con.nmtomtrs * 10.0f;
	atm.cld_type[1] = 0;
	atm.cld_type[0] = 1;
	atm.tops_h_MSL[1] = atm.base_h_MSL[1] = 12000.0f * con.fttomtrs;
	atm.tops_h_MSL[0] = atm.base_h_MSL[0] = 8500.0f * con.fttomtrs;
	atm.set_wind_alt_mtrs[0] = 5000.0f * con.fttomtrs;
	atm.set_wind_alt_mtrs[1] = 7500.0f * con.fttomtrs;
	atm.set_wind_alt_mtrs[2] = 25000.0f * con.fttomtrs;
	for (int i = 0; i < 3; i++) {
		atm.set_wind_dir_mag[i] = 30.0f + 30.0f * gen_flt_rand(-1.0f, 1.0f);
		atm.set_shear_dir[i] = 10.0f + 10.0f * gen_flt_rand(0.0f, 1.0f);
		atm.set_wind_spd_kts[i] = 10.0f * gen_flt_rand(0.0f, 1.0f);
		atm.set_shear_spd_kts[i] = 5.0f * gen_flt_rand(0.0f, 1.0f);
		atm.set_turb_inc[i] = gen_flt_rand(0.0f, 1.0f);
	}
}

static void default_clock_and_joystick()
{
	mnw.locl_date_jan1 = 90;
	mnw.locl_time = 28800.0f;
	mnw.zulu_time = fltwrap(mnw.locl_time + 28800.0f, 0.0f, 86400.0f);
	mnw.joy_AXIS_use[0] = 2;
	mnw.joy_AXIS_use[1] = 1;
	mnw.joy_AXIS_use[3] = 4;
	mnw.joy_rev_axis[3] = 1;
}

static void default_sea_and_sky()
{
	atm.wave_height = 4.0f * con.fttomtrs;
	atm.wave_length_to_height = 15.0f;
	atm.wave_length = atm.wave_height * 15.0f;
	atm.wave_speed = std::sqrt(atm.wave_length * con.mtrstoft) * 1.34f * con.ktstomsc;
	atm.wave_dir = 0;
	atm.meteorite_code = 2;
	atm.rway_fric_code = 0;
	atm.therm_vvi_fpm = 500.0f;
	atm.therm_alt_ft = 10000.0f;
	atm.weather_seed = (unsigned char)gen_int_rand(0, 127);
	atm.plot_aurora = 1;
	atm.wxd_check_minutes = 30.0f;
	atm.wxd_max_vis_nm = 15.0f;
}

static void default_switches()
{
	mnw.radio_chatter_on = 1;
	stg.text_out = 1;
	stg.warn_bb = 1;
	stg.draw_g_load = 1;
	stg.numacf = 1;
	stg.drawboats = 1;
	stg.drawobjects = 1;
	stg.drawfires = 1;
	// Roads, railways, power lines and rivers, and the traffic on the roads: a fresh
	// installation shows the region's highways as a user expects to see them.
	stg.drawvectors = 1;
	stg.drawcars = 1;
	stg.auto_coord_helos = 1;
	stg.cus_alt = 5000.0f * con.fttomtrs;
	stg.cus_v = 200.0f * con.ktstomsc;
	stg.start_running = 1;
	stg.reset_on_crash = 1;
	stg.warn_text = 1;
	stg.warn_frame = 1;
}

static void default_radios()
{
	for (int r = 0; r < 2; r++) {
		nav.Nfreq[r] = nav.NfreqSTDBY[r] = 11170;
		nav.Cfreq[r] = nav.CfreqSTDBY[r] = 12100;
		nav.Nfreq[2 + r] = nav.NfreqSTDBY[2 + r] = 210;
	}
	nav.Nfreq[5] = 11170;
	nav.transponder = 1200;
	nav.marker_aud = 1;
	nav.audio_sel = 10;
	nav.gps_type = 1;
	nav.gps_use_index = 1600;
	nav.gps_apt_index = 1600;
	nav.gps_vor_index = 2100;
	nav.gps_ndb_index = 700;
	nav.gps_fix_index = 0;
	nav.baro_setting_HG = 29.92f;
	for (int i = 0; i < 4; i++) net.mp_dig[i] = 128;
}

static void default_lights_failures_cell()
{
	ren.apt_lite_rat = 1.0f;
	rel.real_MTBF_hours = 1000.0f;
	ren.hud_brt = 0.75f;
	ren.pan_brt = 0.75f;
	ren.ins_brt = 0.75f;
	ren.ground_is_vis = 1;
	// The start cell belongs to the planet selected above, whatever the preferences choose.
	int p = env.planet == 1 ? 1 : 0;
	flt[0].i = regn_imax[p] / 2;
	flt[0].j = regn_jmax[p] / 2;
	C_to_C("Volarin Pilot.txt", msc.log_pilot);
}

void INITGEN_defaults()
{
	default_aircraft_and_airport();
	set_planet_specs(0);
	default_weather();
	default_clock_and_joystick();
	default_sea_and_sky();
	default_switches();
	default_radios();
	default_lights_failures_cell();
}

void init_gen()
{
	INITGEN_display_lists();
	read_key_map();
	INITGEN_defaults();
}
