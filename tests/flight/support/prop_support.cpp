// Propellers and rotors for the propeller tests.
#include "tests/flight/support/prop_support.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_atmo.h"
#include "flight/PROPEL.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"
#include "tests/flight/support/flight_harness.h"

namespace ps {

namespace {

// Angle of attack (deg) of entry i of the 721-entry coefficient tables.
float entry_alpha(int i)
{
	// The table is finer near zero: 1 degree steps out to 20 degrees either side, 0.1 degree steps
	// between. Entry 160 is -20, 360 is 0, 560 is 20 and 720 is 180.
	if (i <= 160) return -180.0f + (float)i;
	if (i <= 560) return -20.0f + (float)(i - 160) / 10.0f;
	return 20.0f + (float)(i - 560);
}

// Points at the caller's own counter, which must stay alive until unload_installed clears this.
int* alert_count = nullptr;
bool sound_open = false;
void count_alert(int, const std::string*, int, const char*, int)
{
	if (alert_count) (*alert_count)++;
}

}  // namespace

void fit_blades(veh_struct* vp, int en, const blade_spec& b)
{
	veh_struct& v = *vp;
	v.els[en] = b.els;
	v.element_len[en] = b.radius / (float)b.els;
	v.semilen_SEG[en] = v.semilen_JND[en] = b.radius;
	v.Croot[en] = v.Ctip[en] = b.chord;
	v.num_blades[en] = b.blades;
	v.al_D_al0[en] = v.cl_D_cl0[en] = v.cm_D_cm0[en] = 1.0f;
	v.alpha_max[en] = 14.0f;
	v.prop_mass[en] = b.mass;
	v.mi_prop_rpm[en] = b.inertia;
	// Only a zero is replaced, so a gear ratio or direction the test set beforehand is kept.
	if (v.prop_gear_rat[en] == 0.0f) v.prop_gear_rat[en] = 1.0f;
	if (v.prop_dir[en] == 0.0f) v.prop_dir[en] = 1.0f;
	std::strcpy(v.Rafl0[en], "blade");
	std::strcpy(v.Rafl1[en], "blade");
	std::strcpy(v.Tafl0[en], "blade");
	std::strcpy(v.Tafl1[en], "blade");
	airfoil_struct& a = v.afl[en];
	for (int RT = 0; RT < 2; RT++) {
		a.mach_div[RT] = 2.0f;
		a.t_rat[RT] = 0.1f;
		for (int Re = 0; Re < 2; Re++) {
			a.re_num[RT][Re] = 1.0f;
			a.clM[RT][Re] = 0.1f;
			for (int i = 0; i < 721; i++) {
				float al = entry_alpha(i);
				float lim = fminf(fmaxf(al, -14.0f), 14.0f);
				// Lift grows by 0.1 per degree up to 1.4 at 14 degrees and stays there beyond.
				a.cl[RT][Re][i] = 0.1f * lim;
				// The comparison at the end counts as 0 or 1 and adds the broadside drag only
				// beyond 14 degrees. At 10 degrees the sum is 0.03; at 90 it is about 1.25.
				a.cd[RT][Re][i] = 0.01f + 0.0002f * lim * lim + 1.2f * powf(sinf(fabsf(al) * (float)M_PI / 180.0f), 2.0f) * (fabsf(al) > 14.0f);
			}
		}
	}
	float dr = v.element_len[en];
	for (int el = 0; el < b.els; el++) {
		float r0 = dr * (float)el, r1 = dr * (float)(el + 1), rm = 0.5f * (r0 + r1);
		v.s[en][el] = dr * b.chord;
		v.mac[en][el] = b.chord;
		// Twists the blade so that every element advances the same distance per turn. With an
		// advance of 2 m, the element centred at 1 m is set at about 17.7 degrees, and those
		// further out are flatter. The mid radius is used, so it is never zero.
		v.incidence[en][el] = atan2f(b.advance, 2.0f * (float)M_PI * rm) * 180.0f / (float)M_PI;
		// The rings leave no gaps, so their areas add up to the disc area below.
		v.ringarea[en][el] = (float)M_PI * (r1 * r1 - r0 * r0);
	}
	v.discarea[en] = (float)M_PI * b.radius * b.radius;
}

void hold_still()
{
	flt_struct& f = flt[0];
	// Comes first because place rewrites the flight state; the fixed density and speed of sound
	// after it then give every test the same air.
	fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0);
	f.terrain_y_cg = 0.0f;
	con.lcl_r_met = 1.225f;
	con.lcl_a = 340.0f;
	for (int n = 0; n < 73; n++) {
		// Factors of 1 leave the coefficients unchanged by ground effect.
		f.CL_grndeffect[n] = f.CD_grndeffect[n] = 1.0f;
		for (int k = 0; k < 4; k++) f.Q_centroid_MULT[n][k] = 1.0f;
	}
	// Copies the positions from the aircraft record, so that must be filled before this call.
	for (int e = 0; e < 8; e++)
		for (int k = 0; k < 3; k++) f.POINT_XYZ[e][k] = k == 0 ? veh[0].Xarm[e] : (k == 1 ? veh[0].Yarm[e] : veh[0].Zarm[e]);
}

void set_engine(int e, float trq_nm, float tacrad)
{
	flt[0].ENGN_TRQ_nm[e] = trq_nm;
	flt[0].ENGN_tacrad[e] = tacrad;
}

void prop_sub_step()
{
	flt_struct& f = flt[0];
	// Cleared before each step, so that afterwards the sums hold the propellers' share of this
	// step alone.
	f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
	f.L = f.M = f.N = 0.0f;
	do_all_props();
}

bool load_installed(const char* rel_path, int* alerts)
{
	std::string folder = std::string(VL_INSTALL_DIR) + "/";
	std::string path = folder + rel_path;
	// A missing file returns before the alert hook, sound or counter is touched.
	if (!std::filesystem::exists(path)) return false;
	alert_count = alerts;
	ALERT_SetTestHook(count_alert);
	SYS_SoundUseLoopback(22050);
	sound_open = SOUND_init();
	app_kind = APP_VOLARIN;
	HL_set_paths(folder);
	std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
	load_plane(0);
	return true;
}

void unload_installed()
{
	if (sound_open) SOUND_close();
	sound_open = false;
	ALERT_SetTestHook(nullptr);
	alert_count = nullptr;
}

}  // namespace ps
