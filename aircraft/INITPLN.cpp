// The aircraft load sequence: file and fallback, unit conversion, re-referencing to the centre
// of gravity, weapons, fuel and fixed mass, and the order of the build-up steps.
#include "aircraft/INITPLN.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "aircraft/IO_ACF.h"
#include "aircraft/INITPLN_report.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "aircraft/ACF_geo.h"

// Takes an aircraft slot from a file path to a record ready to fly. load_plane drives the sequence
// over two shared records, veh[p] for the design and flt[p] for the flight state, and the steps
// edit them in place. The file is read first, falling back to the slot's previous aircraft or the
// default one, then the values become metric, then positions are measured from the centre of
// gravity, and only then do the build-up, weapon and mass steps run. Conversion and re-referencing
// must each run once per read, because a second pass would scale the values again.
static string text_of(const char* s, size_t size) { return string(s, strnlen(s, size)); }

// Copies a text bound for a 500-character field; too long a text is the fatal length alert.
static void set_text500(char* dst, const string& src)
{
	if (checklen(src.c_str()) >= 500) return;
	// At most 499 characters get here, so the text and its terminating zero, copied by the extra
	// byte, always fit the field.
	memcpy(dst, src.c_str(), src.size() + 1);
}

string INITPLN_part_name(int n)
{
	// Part names sit in the string table from entry 820, so part 5 reads entry 825; an index
	// outside the table gives an empty name.
	int t = 820 + n;
	return (t >= 0 && t < STL_TEXT_MAX) ? stl.text[t] : string();
}

// The hook carries no slot number, so it rebuilds aircraft 0 only.
static void rebuild_user_geometry() { load_plane_geo(1, 0, 0, 0); }

void INITPLN_init_hooks()
{
	// load_plane calls this on every load; that does no harm, since it stores the same two
	// pointers again.
	acf_body_integrals = get_MI_S_body;
	acf_rebuild_geometry = rebuild_user_geometry;
}

void INITPLN_default_paths()
{
	// The default path is stored without app_path, which read_file_or_default puts in front when
	// it falls back; the other paths here are stored complete.
	set_text500(stg.def_pln_path, "Aircraft:Reviv Azoro:B747-400:B747-400.acf");
	set_text500(stg.def_pln_file, "B747-400.acf");
	set_text500(veh[0].path, app_path + stg.def_pln_path);
	set_text500(veh[0].name, stg.def_pln_file);
	set_text500(stg.acf_path_shuttle, app_path + "Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf");
	set_text500(stg.acf_path_tow, app_path + "Aircraft:General Aviation:172SP:172SP.acf");
	set_text500(stg.acf_path_ref_airforce, app_path + "Aircraft:Reviv Azoro:KC-10:KC-10.acf");
	set_text500(stg.acf_path_ref_navy, app_path + "Aircraft:Reviv Azoro:KC-10:KC-10.acf");
	set_text500(stg.acf_path_carry, app_path + "Aircraft:Reviv Azoro:B-52G:B-52G.acf");
}

// ---------------------------------------------------------------- file and fallback

// The file name is what follows the path's last separator.
static void name_from_path(int p)
{
	string path = text_of(veh[p].path, sizeof veh[p].path);
	size_t start = 0;
	// Keeps the position after the latest separator seen; a path without one leaves start at 0,
	// and the whole path becomes the name.
	for (size_t i = 0; i < path.size(); i++)
		if (is_a_dir_char(path[i])) start = i + 1;
	set_text500(veh[p].name, path.substr(start));
}

// What each slot flew last, so that a refused choice gives it back: the record as loaded and
// the name and path it was loaded under (the caller has already put the new ones in place).
struct flown_aircraft {
	// Stays 0 until the slot's first load has run to its end; until then there is nothing to give
	// back.
	int held = 0;
	char name[500], path[500];
};
static flown_aircraft flown[ACF_MAX];

static void remember_flown(int p)
{
	flown[p].held = 1;
	memcpy(flown[p].name, veh[p].name, 500);
	memcpy(flown[p].path, veh[p].path, 500);
}

// Reads the requested aircraft, else the default one; 0 when neither could be read (after the
// fatal alert, which ends the program). A file refused with its notice gives the slot back
// the aircraft it flew before (2), and only a slot that flew none yet takes the default.
static int read_file_or_default(int p, const veh_struct* before, const char* fail_before)
{
	if (IO_acf(0, p, 0)) return 1;
	if (ACF_read_refused() && before && flown[p].held) {
		// The copy was taken after its own load, so it is already metric and re-referenced. That
		// is why 2 is returned and the caller must stop: running the conversions again would scale
		// it twice. Its name and path fields already held the new request, so the remembered ones
		// overwrite them.
		veh[p] = *before;
		memcpy(veh[p].name, flown[p].name, 500);
		memcpy(veh[p].path, flown[p].path, 500);
		// load_plane cleared the failures before the read; the aircraft given back gets its own
		// again.
		memcpy(flt[p].fail_stat, fail_before, sizeof flt[p].fail_stat);
		// The plugins were told the refused name before the read, so they must hear the old one
		// again.
		VLPUpdatePlaneNameAndPath(p, veh[p].name, veh[p].path);
		return 2;
	}
	set_text500(veh[p].name, text_of(stg.def_pln_file, sizeof stg.def_pln_file));
	set_text500(veh[p].path, app_path + text_of(stg.def_pln_path, sizeof stg.def_pln_path));
	if (IO_acf(0, p, 0)) return 1;
	__MACIBM_alert(0, "I could not find the plane requested, and I could also not find the following:",
	               text_of(veh[p].path, sizeof veh[p].path),
	               "Be sure that default plane is in the 'Reviv Azoro' folder in the 'Airplanes' folder.",
	               "That (default) airplane is required to start up.", 17, "INITPLN", 937);
	return 0;
}

// The first folder below the aircraft folder names the category.
static void category_flags(int p)
{
	veh_struct& v = veh[p];
	size_t len = strnlen(v.path, sizeof v.path);
	// Keeps the pointer below from running past the end of a path shorter than the aircraft
	// folder's.
	if (len < acf_path.size()) return;
	const char* rest = v.path + acf_path.size();
	if (strncmp(rest, "General Aviation", 16) == 0) v.is_ga = 1;
	if (strncmp(rest, "Reviv Azoro", 11) == 0) v.is_hm = 1;
}

// ---------------------------------------------------------------- report header

void INITPLN_report_header(int p)
{
	if (p != 0) return;
	string sep(100, (char)0xA5);
	cyc << sep << "\n";
	cyc << "Volarin flight model: aircraft build-up\n";
	cyc << "Simulating " << text_of(veh[0].path, sizeof veh[0].path) << "\n";
	cyc << sep << "\n";
	cyc << "\n";
	cyc << "x location positive aft      x force positive right    pitch/alpha pos nose up\n";
	cyc << "y location positive right    y force positive up       roll pos right\n";
	cyc << "z location positive up       z force positive aft      yaw/beta pos nose right\n";
	cyc << "\n";
	cyc << "elevator, aileron, spoiler   positive control surface up      \n";
	cyc << "rudder                       positive control surface right   \n";
	cyc << "drag-yaw                     positive control surface deployed\n";
	cyc << "pitch cyclic prop pitch      positive request nose up         \n";
	cyc << "roll  cyclic prop pitch      positive request nose right      \n\n";
}

// ---------------------------------------------------------------- unit conversion

static void scale3(float* xyz, float k)
{
	for (int i = 0; i < 3; i++) xyz[i] *= k;
}

// An angle into -180..180 degrees; a value that is not a number is left alone.
static float wrap180(float a)
{
	// Subtracting 360 from an infinity changes nothing, so the loops below would never end on one.
	if (!std::isfinite(a)) return a;
	// Brings large angles down in one step, so the loops run only briefly: 1000 becomes 280, then
	// -80. Exactly 180 and -180 are both kept.
	if (fabsf(a) > 540.0f) a = fmodf(a, 360.0f);
	while (a > 180.0f) a -= 360.0f;
	while (a < -180.0f) a += 360.0f;
	return a;
}

static int els_of(const veh_struct& v, int n)
{
	// Limits the element count to 0 to 10, so the loops over a part's elements stay in range
	// whatever the record holds.
	int e = v.els[n];
	return e < 0 ? 0 : (e > 10 ? 10 : e);
}

static void convert_lengths(veh_struct& v)
{
	const float ft = con.fttomtrs;
	v.crit_alt_prop *= ft;
	v.crit_alt_jet *= ft;
	v.rock_h_opt *= ft;
	float* points[] = {v.pe_xyz,       v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz,
	                   v.fuserb1_xyz,  v.fuserb2_xyz,  v.taillite_xyz, v.refuel_xyz,
	                   v.cockpit_xyz,  v.exhaust_os_xyz, v.jett_xyz};
	for (float* xyz : points) scale3(xyz, ft);
	for (int t = 0; t < 3; t++) {
		v.tank_X[t] *= ft;
		v.tank_Y[t] *= ft;
		v.tank_Z[t] *= ft;
	}
	v.jett_len *= ft;
	for (int n = 0; n < 73; n++) {
		v.body_r[n] *= ft;
		v.Xarm[n] *= ft;
		v.Yarm[n] *= ft;
		v.Zarm[n] *= ft;
		v.Croot[n] *= ft;
		v.Ctip[n] *= ft;
		v.semilen_SEG[n] *= ft;
		v.semilen_JND[n] *= ft;
		for (int i = 0; i < 20; i++)
			for (int j = 0; j < 18; j++) {
				v.body_X[n][i][j] *= ft;
				v.body_Y[n][i][j] *= ft;
				v.body_Z[n][i][j] *= ft;
			}
		v.gear_leglen[n] *= ft;
		v.strut_comp[n] *= ft;
		v.tire_radius[n] *= ft;
		v.tire_swidth[n] *= ft;
		v.gearstatdef[n] *= ft;
		// Only the elements in use are converted; entries beyond the part's count keep their old
		// values.
		for (int e = 0; e < els_of(v, n); e++) v.mac[n][e] *= ft;
	}
	for (int d = 0; d < 10; d++) {
		for (int k = 0; k < 4; k++) scale3(v.gear_door_geo[d][k], ft);
		scale3(v.gear_door_loc[d], ft);
	}
	float* singles[] = {&v.cgZ_fwd,    &v.cgZ_aft,    &v.cgY,          &v.cgZ,
	                    &v.jato_Y,     &v.jato_Z,     &v.brake_Y,      &v.brake_Z,
	                    &v.chute_Y,    &v.chute_Z,    &v.tow_hook_Y,   &v.tow_hook_Z,
	                    &v.win_hook_Y, &v.win_hook_Z, &v.mass_shift_dx, &v.mass_shift_dz,
	                    &v.flap_arm,   &v.water_rud_longarm, &v.h_eqlbm, &v.vectarmY,
	                    &v.vectarmZ,   &v.m_displaced_y};
	for (float* f : singles) *f *= ft;
	for (int w = 0; w < 24; w++) {
		v.x_wpn_att[w] *= ft;
		v.y_wpn_att[w] *= ft;
		v.z_wpn_att[w] *= ft;
	}
}

static void convert_areas_masses_forces(veh_struct& v)
{
	const float sf = con.sftosmtr;
	v.face_jet *= sf;
	v.face_rocket *= sf;
	for (int n = 0; n < 73; n++)
		for (int e = 0; e < els_of(v, n); e++) v.s[n][e] *= sf;
	v.water_rud_area *= sf;
	v.brake_area *= sf;
	v.chute_area *= sf;

	float* masses[] = {&v.m_empty, &v.m_displaced, &v.m_max, &v.m_fuel_tot,
	                   &v.m_jettison, &v.mass_shift, &v.tip_weight};
	for (float* m : masses) *m *= con.lbstokgs;

	float* forces[] = {&v.thrust_max, &v.rock_max_sl, &v.rock_max_opt, &v.rock_max_vac,
	                   &v.burner_inc, &v.jato_thrust, &v.nw_side_k};
	for (float* f : forces) *f *= con.lbstontn;
	scale3(v.puff_xyz, con.lbstontn);
	scale3(v.puff_LMN, con.ftlbtonm);

	v.power_max *= con.hptowatt;
	v.blown_flap_add_speed *= con.ktstomsc;
	// Pounds per foot to newtons per metre: one pound per foot is about 0.4536 * 9.81 / 0.3048 =
	// 14.6. Damping takes the same factor because its seconds do not change.
	const float spring = con.lbstokgs * con.g / con.fttomtrs;
	for (int n = 0; n < 73; n++) {
		v.gearcon[n] *= spring;
		v.geardmp[n] *= spring;
	}
	v.max_press_diff *= con.enptomep * 144.0f;
}

// Engine and propeller speeds; the propeller-shaft limits go through the first gearbox (a
// zero ratio counts as 1: the shaft turns with the engine).
static void convert_speeds(veh_struct& v)
{
	// Runs after the power conversion, because the torque at the end divides watts by radians per
	// second to give newton metres.
	const float k = con.rpmtorsc;
	v.RSC_idlespeed_ENGN *= k;
	v.RSC_redline_ENGN *= k;
	v.RSC_mingreen_ENGN *= k;
	v.RSC_maxgreen_ENGN *= k;
	v.auto_omega_idle *= k;
	v.auto_omega_open *= k;
	v.auto_omega_fire *= k;
	// Only the first gearbox ratio is used: with a ratio of 2, an engine red line of 2700 rpm
	// means 1350 rpm at the propeller.
	float gear = v.prop_gear_rat[0] != 0.0f ? v.prop_gear_rat[0] : 1.0f;
	v.RSC_idlespeed_PROP = v.RSC_idlespeed_ENGN / gear;
	v.RSC_redline_PROP = v.RSC_redline_ENGN / gear;
	v.RSC_mingreen_PROP = v.RSC_mingreen_ENGN / gear;
	v.RSC_maxgreen_PROP = v.RSC_maxgreen_ENGN / gear;
	// A zero red line would make the torque infinite: the torque then equals the power.
	v.trq_max_eng = v.power_max / (v.RSC_redline_ENGN != 0.0f ? v.RSC_redline_ENGN : 1.0f);
}

// Nose-wheel cut-off from knots to a wheel rotation rate, through the steering leg's tyre.
static void convert_nosewheel(veh_struct& v)
{
	// A steering leg outside the gear slots 67 to 72 falls back to the first of them.
	int leg = (v.steer_gear >= 67 && v.steer_gear <= 72) ? v.steer_gear : 67;
	// Already in metres, so 10 knots (5.14 m/s) on a 0.25 m tyre becomes about 20.6 radians per
	// second.
	float r = v.tire_radius[leg];
	if (r != 0.0f) v.nw_cutoff_omega = v.nw_cutoff_omega * con.ktstomsc / r;
}

// Fuel flow per second: per watt for propeller engines, per newton for jets and rockets.
static void convert_fuel_flow(veh_struct& v)
{
	for (int e = 0; e < 8; e++) {
		// For jets and rockets, pounds per hour per pound of thrust equals kilograms per hour per
		// kilogram-force, so dividing by g is enough. Propeller engines need both the mass and the
		// power factor.
		int t = v.engn_type[e];
		if (t >= 4 && t <= 7)
			v.SFC[e] /= con.g;
		else if ((t >= 0 && t <= 3) || t == 8)
			v.SFC[e] *= con.lbstokgs * con.watttohp;
		// Hours to seconds, for every type code: 0.5 pounds per horsepower-hour ends near 8.4e-8
		// kilograms per watt-second.
		v.SFC[e] /= 3600.0f;
	}
}

void INITPLN_convert_units(int p)
{
	veh_struct& v = veh[p];
	// Lengths go first because the nose-wheel cut-off and the tyre inertia below need tyre sizes
	// in metres.
	convert_lengths(v);
	convert_areas_masses_forces(v);
	convert_speeds(v);
	convert_nosewheel(v);
	convert_fuel_flow(v);
	for (int n = 0; n < 73; n++) {
		v.sweep1[n] = wrap180(v.sweep1[n]);
		v.sweep2[n] = wrap180(v.sweep2[n]);
		v.dihed1[n] = wrap180(v.dihed1[n]);
		v.dihed2[n] = wrap180(v.dihed2[n]);
		float r2 = v.tire_radius[n] * v.tire_radius[n];
		// Grows with the fourth power of the radius: doubling the radius at the same width gives
		// 16 times the inertia.
		v.tire_mi[n] = v.tire_swidth[n] * r2 * 2.0f * r2 * 2500.0f;
	}
}

// ---------------------------------------------------------------- derived values

void INITPLN_derived_values(int p)
{
	veh_struct& v = veh[p];
	float vref_kts = 1.3f * v.Vso_kts;
	// A stall speed of 30 knots gives 39, raised to 50; 60 gives 78, which stands.
	vref_kts = vref_kts < 50.0f ? 50.0f : (vref_kts > 250.0f ? 250.0f : vref_kts);
	v.V_ref_ms = con.ktstomsc * vref_kts;
	// Without a vectoring travel the rate stays as designed.
	float travel = v.vect_max_disc - v.vect_min_disc;
	if (travel != 0.0f) v.vect_rate = v.vect_rate / travel;
	float face = con.sl_P_pas * v.face_jet;
	// The floor of 1 on pressure times area avoids a division by zero without a jet face. Thrust
	// equal to that product gives a ratio of 2.
	v.EPR_max = v.thrust_max / (face > 1.0f ? face : 1.0f) + 1.0f;
	v.idle_rat[0] *= 0.75f;
	// Must come before INITPLN_recenter, which sets cgY to zero.
	v.m_displaced_y -= v.cgY;
}

// ---------------------------------------------------------------- re-referencing

static void shift_yz(float* y, float* z, float dy, float dz)
{
	*y -= dy;
	*z -= dz;
}

void INITPLN_recenter(int p)
{
	veh_struct& v = veh[p];
	for (int e = 0; e < 8; e++) v.des_rpm_prp[e] *= con.rpmtorsc;
	// Copied first, since every shift needs the original centre and the fields themselves end at
	// zero. Only y and z move; x stays as it is.
	const float cy = v.cgY, cz = v.cgZ;
	for (int n = 0; n < 73; n++) shift_yz(&v.Yarm[n], &v.Zarm[n], cy, cz);
	for (int d = 0; d < 10; d++) shift_yz(&v.gear_door_loc[d][1], &v.gear_door_loc[d][2], cy, cz);
	for (int w = 0; w < 24; w++) shift_yz(&v.y_wpn_att[w], &v.z_wpn_att[w], cy, cz);
	float* points[] = {v.pe_xyz,      v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz, v.fuserb1_xyz,
	                   v.fuserb2_xyz, v.taillite_xyz, v.refuel_xyz,   v.jett_xyz,     v.cockpit_xyz};
	for (float* xyz : points) shift_yz(&xyz[1], &xyz[2], cy, cz);
	shift_yz(&v.tow_hook_Y, &v.tow_hook_Z, cy, cz);
	shift_yz(&v.win_hook_Y, &v.win_hook_Z, cy, cz);
	shift_yz(&v.chute_Y, &v.chute_Z, cy, cz);
	shift_yz(&v.brake_Y, &v.brake_Z, cy, cz);
	shift_yz(&v.jato_Y, &v.jato_Z, cy, cz);
	for (int t = 0; t < 3; t++) shift_yz(&v.tank_Y[t], &v.tank_Z[t], cy, cz);
	// The limits become offsets from the centre of gravity: a limit at 9.5 with the centre at 10
	// becomes -0.5.
	v.cgZ_fwd -= cz;
	v.cgZ_aft -= cz;
	v.cgY = 0.0f;
	v.cgZ = 0.0f;
}

void INITPLN_cg_limits_and_tyres(int p)
{
	veh_struct& v = veh[p];
	// Keeps each limit at least 1 cm on its own side of the centre of gravity, so the range
	// between them never closes.
	v.cgZ_fwd = fminf(v.cgZ_fwd, v.cgZ - 0.01f);
	v.cgZ_aft = fmaxf(v.cgZ_aft, v.cgZ + 0.01f);
	v.tire_s_contact = 0.0f;
	const float sin4 = sinf(4.0f * con.degtorad);
	// Sums sin 4 degrees times radius times width over the gear legs present: 0.3 m by 0.2 m adds
	// about 0.0042 square metres.
	for (int n = 67; n <= 72; n++)
		if (have_this_part(p, n, 6)) v.tire_s_contact += sin4 * v.tire_radius[n] * v.tire_swidth[n];
}

// ---------------------------------------------------------------- weapons, fuel, fixed mass

void INITPLN_load_weapons(int p)
{
	veh_struct& v = veh[p];
	for (int i = 0; i < 24; i++) {
		string name = text_of(v.wpn_name[i], sizeof v.wpn_name[i]);
		// An unnamed station gets type 0 instead of a file read.
		if (name.empty())
			v.wpn[i].type = 0;
		else
			IO_wpn(0, p, i, name, "", 0);
	}
}

void INITPLN_fuel_and_fixed_mass(int p)
{
	veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	for (int t = 0; t < 3; t++) f.m_fuel[t] = 0.0f;
	int tanks = v.num_tanks < 0 ? 0 : (v.num_tanks > 3 ? 3 : v.num_tanks);
	for (int t = 0; t < tanks; t++) {
		// Half the total fuel is split evenly, each tank capped at its own share: two tanks get
		// 0.25 each, but a tank limited to 0.1 gets 0.1 and the rest is not moved elsewhere. With
		// no tanks the loop never runs, so nothing divides by zero.
		float share = 0.5f / (float)tanks;
		if (share > v.tank_rat[t]) share = v.tank_rat[t];
		f.m_fuel[t] = v.m_fuel_tot * share;
	}
	f.m_jettison = v.jett_is_slung ? 0.0f : v.m_jettison * 0.5f;

	// Needs the weapons loaded first; stations without a name are skipped whatever their mass
	// fields hold.
	float w = 0.0f;
	for (int i = 0; i < 24; i++)
		if (v.wpn_name[i][0]) w += v.wpn[i].added_mass + v.wpn[i].total_weapon_mass_now;
	// Full fuel is subtracted in both cases. With a maximum of 1000, fuel 200 and empty mass 600,
	// a small displaced mass gives half the remaining 200, so 100; a displaced mass of 900 gives
	// 900 - 200 - 600 = 100.
	float fixed;
	if (v.m_displaced <= 0.5f * v.m_max)
		fixed = (v.m_max - v.m_fuel_tot - v.m_jettison - v.m_empty - w) * 0.5f;
	else
		fixed = v.m_displaced - v.m_fuel_tot - v.m_jettison - v.m_empty - w;
	// An aircraft already over its mass gets no fixed load instead of a negative one.
	f.m_fixed = fixed < 0.0f ? 0.0f : fixed;
}

// ---------------------------------------------------------------- the sequence

void load_plane(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	INITPLN_init_hooks();
	if (stg.numacf < p + 1) stg.numacf = p + 1;
	std::unique_ptr<veh_struct> before;
	char fail_before[sizeof flt[0].fail_stat];
	memcpy(fail_before, flt[p].fail_stat, sizeof fail_before);
	// Must be copied before the read overwrites the record, and only for a slot that has completed
	// a load.
	if (flown[p].held) before = std::make_unique<veh_struct>(veh[p]);
	// Cleared before the read and the build-up, because have_this_part counts a separated part as
	// absent in the simulator and the new aircraft would lose it.
	memset(flt[p].fail_stat, 0, sizeof flt[p].fail_stat);
	name_from_path(p);
	VLPUpdatePlaneNameAndPath(p, veh[p].name, veh[p].path);
	int read = read_file_or_default(p, before.get(), fail_before);
	// On 2 the slot already holds a finished aircraft, and on 0 there is none to build.
	if (read != 1) return;
	before.reset();
	category_flags(p);
	INITPLN_report_header(p);
	flt_struct& f = flt[p];
	f.over_g = f.over_vne = f.over_vfe = f.over_vle = 0;

	INITPLN_convert_units(p);
	INITPLN_derived_values(p);
	INITPLN_recenter(p);
	INITPLN_cg_limits_and_tyres(p);
	INITPLN_build_foils(p);
	// The engine sums are passed straight on to the inertia step, so propulsion must be built
	// first.
	acf_engine_sums eng = INITPLN_build_propulsion(p);
	INITPLN_build_inertia(p, eng);
	INITPLN_build_slats(p);
	INITPLN_build_downwash(p);
	INITPLN_load_weapons(p);
	INITPLN_fuel_and_fixed_mass(p);
	// Each load into slot 0 draws new running hours, stored in seconds: a draw of 16384 gives
	// about 500 hours, or 1.8 million seconds.
	if (p == 0) mnw.hobs_time = (float)(SYS_rand() * 1000 / 32767 + 0) * 3600.0f;
	load_plane_geo(1, 0, 0, p);
	if (p == 0) INITPLN_panel_and_sounds();
	// Recorded only once every step has run, so a later refusal returns to a complete aircraft.
	remember_flown(p);
	VLPEventHook(3, mnw.real_time, 0.0f, p, 0);
}
