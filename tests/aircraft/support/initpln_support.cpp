/*
 * Supplies a small, fully known aircraft and the airfoil file it names, so build-up tests can work
 * from fixed numbers. The trainer is assembled in a global veh slot: scalar data first, then the
 * fuselage, the foil parts and the gear, with one shared routine laying out wing, tail, fin and
 * propeller blade alike. Its foils refer to "test.afl", so a test that loads them must have the
 * airfoil written under that name in the same program folder.
 */
#include "tests/aircraft/support/initpln_support.h"

#include <cstring>
#include <filesystem>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_types.h"

void initpln_write_airfoil(const std::string& folder, const std::string& name)
{
	// Being static, the record survives between calls; the memset keeps each file independent of
	// the one before.
	static airfoil_struct foil;
	memset(&foil, 0, sizeof foil);
	foil.re_num[0][0] = 3.0f;
	foil.t_rat[0] = 0.12f;
	foil.mach_div[0] = 0.72f;
	foil.clM[0][0] = 0.105f;
	foil.clB[0][0] = 0.2f;
	foil.almin[0][0] = -15.0f;
	foil.almax[0][0] = 16.0f;
	foil.Llinrange = 8.0f;
	foil.Lpow = 1.5f;
	foil.Lstall = 1.6f;
	foil.Ldrop1 = 0.1f;
	foil.Lpowstl = 1.4f;
	foil.Ldrop2 = 0.5f;
	foil.Dmin = 0.006f;
	foil.DminCL = 0.2f;
	foil.Dal10 = 0.015f;
	foil.Dpow = 2.4f;
	foil.Bpower = 2.0f;
	foil.cmal2 = -12.0f;
	foil.cmal3 = 15.0f;
	// Works from the parameters set above, so it has to follow them and precede the write.
	gen_cl_cd_cm(&foil, 0, 0);
	std::filesystem::create_directories(folder + "Airfoils");
	IO_afl(1, &foil, 0, 0, folder + "Airfoils/" + name);
}

void initpln_clear(int p)
{
	// Both records go together, whereas initpln_trainer resets only the aircraft record and leaves
	// flt[p] as it was.
	memset(&veh[p], 0, sizeof veh[p]);
	memset(&flt[p], 0, sizeof flt[p]);
}

static void set_foils(veh_struct& v, int n)
{
	strcpy(v.Rafl0[n], "test.afl");
	strcpy(v.Rafl1[n], "test.afl");
	strcpy(v.Tafl0[n], "test.afl");
	strcpy(v.Tafl1[n], "test.afl");
}

// A straight tapered foil part in feet: root (x, y, z), semi-length, chords, elements.
static void foil_part(veh_struct& v, int n, float x, float y, float z, float semi, float cr, float ct,
                      int els, float dihed, float lat, float inc_root, float inc_tip)
{
	// Parts below 8 are left unmarked: the propeller, part 0, gets its geometry but part_eq 0,
	// while the wing at part 8 gets 1.
	v.part_eq[n] = n >= 8 ? 1 : 0;
	v.Xarm[n] = x, v.Yarm[n] = y, v.Zarm[n] = z;
	v.semilen_SEG[n] = semi;
	v.Croot[n] = cr, v.Ctip[n] = ct;
	v.els[n] = els;
	v.dihed1[n] = v.dihed2[n] = dihed;
	v.lat_sign[n] = lat;
	v.is_left[n] = lat < 0.0f;
	for (int e = 0; e < els; e++) {
		// Values are taken at each element's middle. For the wing's first of 4 elements f is
		// 0.125, so the chord is 5.5 - 1.5 * 0.125 = 5.3125 ft, the area 5.3125 * 16 / 4 = 21.25
		// sq ft and the incidence 2 - 2 * 0.125 = 1.75 degrees.
		float f = ((float)e + 0.5f) / (float)els;
		float c = cr + (ct - cr) * f;
		v.mac[n][e] = c;
		v.s[n][e] = c * semi / (float)els;
		v.incidence[n][e] = inc_root + (inc_tip - inc_root) * f;
	}
	set_foils(v, n);
}

// A box fuselage 4 ft wide and 4.5 ft high from 6 ft ahead of to 18 ft behind its reference.
static void fuselage(veh_struct& v)
{
	v.part_eq[44] = 1;
	v.Zarm[44] = 0.0f;
	v.Yarm[44] = 0.0f;
	// Half a cross-section, from top centre round to bottom centre. Point j is mirrored to 17 - j,
	// so the centre points coincide in pairs, 0 with 17 and 8 with 9.
	const float hx[9] = {0.0f, 1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 0.0f};
	const float hy[9] = {2.25f, 2.25f, 2.25f, 1.0f, 0.0f, -1.0f, -2.25f, -2.25f, 0.0f - 2.25f};
	for (int i = 0; i < 20; i++) {
		float z = -6.0f + 24.0f * (float)i / 19.0f;
		// The first and last of the 20 rings are half size, 2 ft wide and 2.25 ft high, so the
		// body narrows at both ends.
		float taper = (i == 0 || i == 19) ? 0.5f : 1.0f;
		for (int j = 0; j < 9; j++) {
			v.body_X[44][i][j] = hx[j] * taper;
			v.body_Y[44][i][j] = hy[j] * taper;
			v.body_Z[44][i][j] = z;
			v.body_X[44][i][17 - j] = -hx[j] * taper;
			v.body_Y[44][i][17 - j] = hy[j] * taper;
			v.body_Z[44][i][17 - j] = z;
		}
	}
}

void initpln_trainer(int p, const std::string& folder, const std::string& file)
{
	veh_struct& v = veh[p];
	memset(&v, 0, sizeof v);
	std::string path = folder + "Aircraft/" + file;
	strncpy(v.path, path.c_str(), sizeof v.path - 1);
	strncpy(v.name, file.c_str(), sizeof v.name - 1);
	strcpy(v.tailnum, "N172VL");
	strcpy(v.author, "Test bench");
	v.Vso_kts = 48.0f;
	v.Vne_kts = 163.0f;
	v.m_empty = 1650.0f;
	v.m_max = 2550.0f;
	v.m_fuel_tot = 336.0f;
	v.num_tanks = 2;
	v.tank_rat[0] = v.tank_rat[1] = 0.5f;
	v.tank_X[0] = -6.0f, v.tank_X[1] = 6.0f;
	v.cgY = 0.5f;
	v.cgZ = 1.0f;
	v.cgZ_fwd = 0.5f;
	v.cgZ_aft = 1.5f;
	v.h_eqlbm = 3.0f;
	v.cockpit_M = -1;
	v.size_tot = 18.0f;
	for (int s = 0; s < 300; s++) v.ins_type[s] = -1;

	fuselage(v);
	// The wing roots sit at x = -2 and 2, on the sides of the 4 ft wide fuselage.
	foil_part(v, 8, -2.0f, 2.0f, 0.5f, 16.0f, 5.5f, 4.0f, 4, 2.0f, -1.0f, 2.0f, 0.0f);
	foil_part(v, 9, 2.0f, 2.0f, 0.5f, 16.0f, 5.5f, 4.0f, 4, 2.0f, 1.0f, 2.0f, 0.0f);
	foil_part(v, 16, -0.5f, 0.8f, 15.0f, 5.5f, 3.5f, 2.5f, 2, 0.0f, -1.0f, -2.0f, -2.0f);
	foil_part(v, 17, 0.5f, 0.8f, 15.0f, 5.5f, 3.5f, 2.5f, 2, 0.0f, 1.0f, -2.0f, -2.0f);
	// A dihedral of 90 degrees stands this part upright as the fin.
	foil_part(v, 18, 0.0f, 1.0f, 15.5f, 5.0f, 4.0f, 2.5f, 2, 90.0f, 1.0f, 0.0f, 0.0f);
	// Elements count outwards from the root, so index 3 is the outermost of the wing's four,
	// marked on both sides alike.
	v.slat[8][3] = v.slat[9][3] = 1;
	v.slat_inc = 5.0f;

	// One piston engine turning a two-bladed fixed-pitch propeller 6 ft ahead.
	v.num_engines = 1;
	v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	v.prop_type[0] = 0;
	v.num_blades[0] = 2.0f;
	v.power_max = 180.0f;
	v.MP_max = 29.92f;
	v.RSC_idlespeed_ENGN = 700.0f;
	v.RSC_redline_ENGN = 2700.0f;
	v.RSC_mingreen_ENGN = 2000.0f;
	v.RSC_maxgreen_ENGN = 2700.0f;
	v.prop_gear_rat[0] = 1.0f;
	v.SFC[0] = 0.45f;
	v.throt_max_FWD = 1.0f;
	v.rotor_mi_rat = 1.0f;
	v.crit_alt_prop = 0.0f;
	foil_part(v, 0, 0.0f, 0.0f, -6.0f, 3.15f, 0.5f, 0.3f, 4, 0.0f, 1.0f, 25.0f, 12.0f);

	// Tricycle gear: steering nose wheel and two mains.
	const float gz[3] = {-4.0f, 2.0f, 2.0f}, gx[3] = {0.0f, -4.0f, 4.0f};
	// Gear parts are 67 to 69 with the nose wheel first, which is why steer_gear is 67. The centre
	// of gravity at z = 1 lies between the nose wheel at -4 and the mains at 2.
	for (int g = 0; g < 3; g++) {
		int n = 67 + g;
		v.part_eq[n] = 1;
		v.Xarm[n] = gx[g], v.Yarm[n] = -3.0f, v.Zarm[n] = gz[g];
		v.tire_radius[n] = 0.6f;
		v.tire_swidth[n] = 0.4f;
		v.gearcon[n] = 100.0f;
		v.geardmp[n] = 10.0f;
	}
	v.steer_gear = 67;
	v.nw_cutoff_omega = 20.0f;
}

void initpln_part_names()
{
	const char* names[][2] = {{"0", "prop 1"},       {"8", "wing 1 left"},  {"9", "wing 1 right"},
	                          {"10", "wing 2 left"}, {"11", "wing 2 right"}, {"16", "horiz stab left"},
	                          {"17", "horiz stab right"}, {"18", "vert stab 1"}, {"20", "misc wing 1"},
	                          {"44", "fuselage"}};
	// Writes into the global text table, so the names outlast the test that set them; part 18, for
	// example, goes to text 838.
	for (auto& n : names) stl.text[820 + atoi(n[0])] = n[1];
}
