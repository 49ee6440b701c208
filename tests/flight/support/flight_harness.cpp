// Flight harness: region grid, aircraft records, placement and frames, all built in code.
#include "tests/flight/support/flight_harness.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "atc/DO_ATC.h"
#include "control/INITFLT.h"
#include "flight/FLT_calls.h"
#include "flight/FLTGRND.h"
#include "panel/p_update.h"
#include "windows/WORLD_DATA.h"
#include "framework/hl_atmo.h"
#include "flight/AUTOPILOT.h"
#include "flight/ENG_kind.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "flight/DEF_angles.h"

namespace fh {

namespace {

int ticks;                 // frames since the world was reset
uint32_t rand_start;       // the generator's state at the first reset
// Set by the first reset_world; later resets put rand_start back rather than take a new state, so
// every world starts from the same random sequence.
bool rand_start_taken = false;

void set_planet(int planet)
{
	// build_grid and the region centre in reset_world index their tables by this value. Any planet
	// other than 1 gets the Earth constants below.
	env.planet = planet;
	if (planet == 1) {
		con.planet_mu = 4.2845e13f;
		con.planet_rad = 3396200.0f;
		con.sl_T_cel = -60.0f;
		con.sl_P_pas = 920.0f;
		con.sl_r_met = 0.01505f;
	} else {
		con.planet_mu = 3.986012e14f;
		con.planet_rad = 6378145.0f;
		con.sl_T_cel = 15.0f;
		con.sl_P_pas = 101325.0f;
		con.sl_r_met = 1.225f;
	}
	con.planet_mu_air = 1.7894e-05f;
	con.planet_rho_water = 1000.0f;
}

// Ratio 0..1 of a vertex index across the grid, for the warp's phase.
float warp_dx(const grid_spec& g, int i, int j) { return g.warp * sinf(0.7f * j + 0.3f * i); }
// Both offsets depend on i and j alone, so the same spec gives the same grid each time. Neither
// exceeds warp: with 120 m against a spacing of 500 m, neighbours in a row stay at least 260 m
// apart in x and cannot change places.
float warp_dz(const grid_spec& g, int i, int j) { return g.warp * cosf(0.5f * i - 0.4f * j); }

}  // namespace

float grid_height(const grid_spec& g, float x, float z)
{
	// The sloped plane passes through y0 at the centre: slope_x 0.01 puts the point x = 1000, z =
	// 0 ten metres above y0.
	switch (g.shape) {
	case GRID_SLOPED: return g.y0 + g.slope_x * x + g.slope_z * z;
	// The product of sine and cosine stays within 1, so heights stay within bump of y0, and the
	// centre itself is at y0.
	case GRID_WARPED: return g.y0 + g.bump * sinf(x / 900.0f) * cosf(z / 1300.0f);
	default: return g.y0;
	}
}

void build_grid(const grid_spec& g)
{
	int pl = env.planet == 1 ? 1 : 0;
	int imax = regn_imax[pl], jmax = regn_jmax[pl];
	for (int i = 0; i <= imax; i++) {
		for (int j = 0; j <= jmax; j++) {
			float x = (float)(i - imax / 2) * g.spacing;
			// z falls as j grows: with jmax 10 and 500 m spacing, j = 0 lies at 2500 and j = 10 at
			// -2500.
			float z = (float)(jmax / 2 - j) * g.spacing;
			// Border vertices are never displaced. The region bounds below are read from single
			// corners and hold for a whole edge only while that edge is straight.
			if (g.shape == GRID_WARPED && i > 0 && i < imax && j > 0 && j < jmax) {
				x += warp_dx(g, i, j);
				z += warp_dz(g, i, j);
			}
			planexyz[i][j][0] = x;
			// Taken at the displaced x and z, so that each vertex lies exactly on the surface
			// grid_height describes.
			planexyz[i][j][1] = grid_height(g, x, z);
			planexyz[i][j][2] = z;
			landuse[i][j] = (unsigned short)(g.water ? 14 : 1);
		}
	}
	// Three corners are enough: i = 0 has the lowest x, and j = 0 the highest z.
	env.lo_x = planexyz[0][0][0];
	env.hi_x = planexyz[imax][0][0];
	env.hi_z = planexyz[0][0][2];
	env.lo_z = planexyz[0][jmax][2];
}

void reset_world(int planet)
{
	// The flight model's calls upward (flight start, panel, ATC, data output) as the simulator
	// connects them.
	flt_calls = {init_flt_0, update_dashbool, handle_plan, controller_respond, LSO_respond, WORLD_data_output};
	if (!rand_start_taken) {
		rand_start = SYS_rand_state();
		rand_start_taken = true;
	}
	// The state goes back before init_rand_rat and everything after it, so nothing drawn in an
	// earlier test carries over into this world.
	SYS_rand_restore(rand_start);
	init_rand_rat();

	for (int p = 0; p < ACF_MAX; p++) {
		std::memset(&flt[p], 0, sizeof(flt_struct));
		std::memset(&veh[p], 0, sizeof(veh_struct));
	}
	// These assignments wipe env.planet too, which is why set_planet comes after them.
	env = env_struct{};
	atm = atm_struct{};
	msc = msc_struct{};
	std::memset(&stg, 0, sizeof(stg));
	net = inet_struct{};
	atc = atc_struct{};
	fpl = fpl_struct{};

	CON_set_conversions();
	set_planet(planet);
	// The region centre on the equator at the prime meridian.
	env.lat_sou = -lat_secs_os[planet == 1 ? 1 : 0];
	env.lon_wes = -lon_secs_os[planet == 1 ? 1 : 0];
	env.surf_tex = 156;  // a paved surface: no undulation unless a test asks for it
	stg.battery = 1;
	stg.avionics = 1;

	MNW_reset_loop();
	mnw.real_time = 0.0f;
	mnw.totl_time = 0.0f;
	// Twenty frames to a simulated second. run_seconds divides by this value, so it must not be
	// zero.
	mnw.prd_FM = 0.05f;
	mnw.cyc_out = 0;
	mnw.replay_mode = 0;
	mnw.first_miss_cycle = 0;
	mnw.dis_travelled = 0.0f;
	for (int k = 0; k < 3; k++) mnw.damp_rat[k] = 0.0f;
	ticks = 0;
	AP_reset_state();  // the control step's memory as at program start

	// Needs env.planet for the grid size. A test that wants slopes, undulation or water calls
	// build_grid again after the reset.
	build_grid(grid_spec{});
	ATMO_air_at_aircraft();
}

// ---------------------------------------------------------------- aircraft records

namespace {

// One lifting part: els elements over semilen metres from the root at (x, y, z).
void foil(veh_struct* v, int n, int els, float semilen, float croot, float ctip, float x, float y,
          float z, float dihed, float sweep, float lat_sign)
{
	v->part_eq[n] = 1;
	v->els[n] = els;
	v->semilen_SEG[n] = semilen;
	v->semilen_JND[n] = semilen;
	// The trainer's wing, 4.9 m in 8 elements, gets elements of 0.6125 m. els must not be zero.
	v->element_len[n] = semilen / (float)els;
	v->Croot[n] = croot;
	v->Ctip[n] = ctip;
	// The plain mean of root and tip chord: 1.6 and 1.2 give 1.4.
	v->average_MAC[n] = 0.5f * (croot + ctip);
	v->Xarm[n] = x;
	v->Yarm[n] = y;
	v->Zarm[n] = z;
	// Both end settings and the current value are equal, so the part has one fixed dihedral and,
	// on the next line, one fixed sweep.
	v->dihed1[n] = v->dihed2[n] = v->dihednow[n] = dihed;
	v->sweep1[n] = v->sweep2[n] = v->sweepnow[n] = sweep;
	v->lat_sign[n] = lat_sign;
	v->is_left[n] = lat_sign < 0.0f;
}

void gear_leg(veh_struct* v, int n, float x, float y, float z, float leglen)
{
	v->part_eq[n] = 1;
	v->Xarm[n] = x;
	v->Yarm[n] = y;
	v->Zarm[n] = z;
	v->gear_leglen[n] = leglen;
	v->gear_type[n] = 2;
	// Down by default; place later overwrites this for parts 67 to 72 from its gear_down argument.
	v->gear_deploy[n] = 1.0f;
}

// A left and a right lifting part (n and n + 1), mirrored across the centre line: their roots
// at x = -root_x and +root_x.
void foil_pair(veh_struct* v, int n, int els, float semilen, float croot, float ctip, float root_x, float y,
               float z, float dihed, float sweep)
{
	foil(v, n, els, semilen, croot, ctip, -root_x, y, z, dihed, sweep, -1.0f);
	foil(v, n + 1, els, semilen, croot, ctip, root_x, y, z, dihed, sweep, 1.0f);
}

// Tricycle gear: the nose leg (part 67) on the centre line, the main legs (68 left, 69 right)
// mirrored at x = -main_x and +main_x.
void tricycle_gear(veh_struct* v, float nose_y, float nose_z, float nose_len, float main_x, float main_y,
                   float main_z, float main_len)
{
	gear_leg(v, 67, 0.0f, nose_y, nose_z, nose_len);
	gear_leg(v, 68, -main_x, main_y, main_z, main_len);
	gear_leg(v, 69, main_x, main_y, main_z, main_len);
}

// Flaps that take deftime seconds to run, with the deflection (degrees) of each detent from the
// first.
void flaps(veh_struct* v, float deftime, std::initializer_list<float> detents)
{
	v->flapEQ = 1;
	v->flap_deftime = deftime;
	v->flap_detents = (int)detents.size();
	// Starts at 1 because entry 0 is the flaps-up position, left at zero by the record's memset.
	// The trainer's three detents fill entries 1 to 3 with 10, 20 and 30 degrees, and flap_detents
	// is 3, not counting the zero entry.
	int k = 1;
	for (float d : detents) v->flap_dn[k++] = d;
}

// Control-surface travel shared by both aircraft; the elements that carry each surface.
void surfaces(veh_struct* v, float ail, float elev, float rudd)
{
	v->ail1_up = ail;
	// Less travel down than up: 20 degrees up goes with 15 down. The elevator below uses 0.8, so
	// 25 goes with 20.
	v->ail1_dn = 0.75f * ail;
	v->elev_up = elev;
	v->elev_dn = 0.8f * elev;
	v->rudd_lr = rudd;
	v->ail1_vmax = v->ail2_vmax = v->spo1_vmax = v->spo2_vmax = 999.0f;
	// The loops read els, so the lifting parts must be laid out first; with els still zero no
	// element would be marked. Ailerons take the half of the wing away from the root: elements 4
	// to 7 of the trainer's 8, 5 to 9 of the airliner's 10.
	for (int n = 8; n <= 9; n++)
		for (int e = v->els[n] / 2; e < v->els[n]; e++) v->inc_ail1[n][e] = 1;
	// The elevator and the rudder run along every element of their parts.
	for (int n = 16; n <= 17; n++)
		for (int e = 0; e < v->els[n]; e++) v->inc_elev[n][e] = 1;
	for (int e = 0; e < v->els[18]; e++) v->inc_rudd[18][e] = 1;
}

}  // namespace

void make_trainer(veh_struct* v)
{
	// Whatever is not set below stays zero, the idle and redline speeds among them. A test that
	// depends on such a field sets it after this call.
	std::memset(v, 0, sizeof(veh_struct));
	std::strcpy(v->name, "Trainer");
	v->m_empty = 760.0f;
	v->Jxx_unitmass = 1.8f;  // pitch
	v->Jyy_unitmass = 2.7f;  // yaw
	v->Jzz_unitmass = 1.3f;  // roll
	v->Vne_kts = 160.0f;
	v->h_eqlbm = 1.2f;
	v->num_engines = 1;
	v->num_thrustpoints = 1;
	v->engn_type[0] = 0;
	// Negative z is towards the nose: the engine sits 2 m ahead of the wing root, and the
	// stabiliser is at 4.6 behind it.
	v->Zarm[0] = -2.0f;
	v->throt_max_FWD = 1.0f;
	v->throt_time_prop = 1.0f;
	v->throt_time_jet = 5.0f;
	v->num_tanks = 2;
	v->tank_X[0] = -1.5f;
	v->tank_X[1] = 1.5f;
	foil_pair(v, 8, 8, 4.9f, 1.6f, 1.2f, 0.5f, -0.6f, 0.0f, 2.0f, 0.0f);  // the wing
	foil_pair(v, 16, 4, 1.6f, 1.0f, 0.8f, 0.2f, 0.2f, 4.6f, 0.0f, 5.0f);  // the stabiliser
	// The fin is a single part on the centre line, stood upright by its 90 degrees of dihedral.
	foil(v, 18, 4, 1.3f, 1.2f, 0.7f, 0.0f, 0.3f, 4.8f, 90.0f, 30.0f, 1.0f);
	v->part_eq[44] = 1;
	surfaces(v, 20.0f, 25.0f, 25.0f);
	flaps(v, 6.0f, {10.0f, 20.0f, 30.0f});
	tricycle_gear(v, -0.4f, -1.7f, 0.8f, 1.2f, -0.6f, 0.3f, 0.6f);
}

void make_airliner(veh_struct* v)
{
	std::memset(v, 0, sizeof(veh_struct));
	std::strcpy(v->name, "Airliner");
	v->m_empty = 42000.0f;
	v->Jxx_unitmass = 55.0f;
	v->Jyy_unitmass = 73.0f;
	v->Jzz_unitmass = 21.0f;
	v->Vne_kts = 350.0f;
	v->h_eqlbm = 3.4f;
	v->num_engines = 2;
	v->num_thrustpoints = 2;
	for (int e = 0; e < 2; e++) {
		v->engn_type[e] = 5;
		v->Xarm[e] = e == 0 ? -5.7f : 5.7f;
		v->Yarm[e] = -2.0f;
		v->Zarm[e] = -3.0f;
		v->part_eq[53 + e] = 1;
	}
	v->throt_max_FWD = 1.0f;
	v->throt_time_jet = 5.0f;
	v->throt_time_prop = 1.0f;
	v->num_tanks = 3;
	// tank_X[1] keeps the zero from the memset, which puts the middle tank on the centre line
	// between the two at 4 m.
	v->tank_X[0] = -4.0f;
	v->tank_X[2] = 4.0f;
	foil_pair(v, 8, 10, 15.5f, 6.0f, 1.6f, 2.0f, -1.5f, 0.5f, 5.0f, 25.0f);  // the wing
	foil_pair(v, 16, 6, 6.2f, 3.5f, 1.2f, 0.5f, 1.0f, 16.0f, 6.0f, 30.0f);  // the stabiliser
	foil(v, 18, 6, 6.3f, 5.5f, 1.8f, 0.0f, 2.0f, 15.0f, 90.0f, 35.0f, 1.0f);
	v->part_eq[44] = 1;
	surfaces(v, 25.0f, 30.0f, 30.0f);
	v->spo1_up = 60.0f;
	v->roll_to_eng_spo1 = 0.3f;
	flaps(v, 20.0f, {10.0f, 15.0f, 20.0f, 40.0f});
	v->slatEQ = 1;
	v->gear_retract = 1;
	tricycle_gear(v, -1.5f, -12.0f, 1.9f, 3.8f, -1.8f, 1.5f, 1.6f);
	for (int n = 67; n <= 69; n++) {
		v->gear_cyctim[n] = 8.0f;
		// The main legs swing sideways through 85 degrees, mirrored by sign, while the nose leg
		// swings only lengthwise.
		v->gear_latR[n] = n == 67 ? 0.0f : (n == 68 ? -85.0f : 85.0f);
		v->gear_lonR[n] = n == 67 ? -85.0f : 0.0f;
		v->strut_comp[n] = 0.3f;
	}
	v->gear_door_typ[0] = 1;
	v->gear_door_loc[0][2] = -12.0f;
	v->gear_door_ext_ang[0] = 80.0f;
	v->gear_door_typ[1] = 3;
	v->gear_door_loc[1][0] = -3.0f;
	v->gear_door_ext_ang[1] = 90.0f;
}

// ---------------------------------------------------------------- placing and frames

void place(int p, double x, double y, double z, float psi, float the, float phi, float speed,
           int gear_down)
{
	// Call this after reset_world and after the aircraft record is filled: it takes the angle
	// conversions from con and the masses and tank count from veh[p].
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	f.update_type = p == 0 ? 0 : 1;
	f.last_time_rcvd = -9999.0f;
	f.dob_x = x;
	f.dob_y = y;
	f.dob_z = z;
	f.psi = psi;
	f.the = the;
	f.phi = phi;
	init_quaternion(psi, the, phi, f.q);
	float d2r = con.degtorad;
	f.sin_psi = sinf(psi * d2r);
	f.cos_psi = cosf(psi * d2r);
	f.sin_the = sinf(the * d2r);
	f.cos_the = cosf(the * d2r);
	f.sin_phi = sinf(phi * d2r);
	f.cos_phi = cosf(phi * d2r);
	// Forward is -z in aircraft axes, hence the minus sign. The sines and cosines above must
	// already be set.
	any_to_wrl(0.0f, 0.0f, -speed, &f.vx, &f.vy, &f.vz, f.sin_psi, f.cos_psi, f.sin_the,
	           f.cos_the, f.sin_phi, f.cos_phi);
	f.V_msc = f.AV_msc = speed;
	// The air is taken as still, so the flow over the aircraft is its own velocity reversed and
	// turned back into aircraft axes.
	wrl_to_any(-f.vx, -f.vy, -f.vz, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf,
	           f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
	f.vx_acf_axis = -f.vx_air_on_acf;
	f.vy_acf_axis = -f.vy_air_on_acf;
	f.vz_acf_axis = -f.vz_air_on_acf;
	f.alpha = atan2f(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
	// The absolute value keeps beta within 90 degrees either side even when the flow comes from
	// behind.
	f.beta = atan2f(f.vx_air_on_acf, fabsf(f.vz_air_on_acf)) * con.radtodeg;
	f.sin_alph = sinf(f.alpha * d2r);
	f.cos_alph = cosf(f.alpha * d2r);
	f.sin_beta = sinf(f.beta * d2r);
	f.cos_beta = cosf(f.beta * d2r);
	f.gear_handle = gear_down;
	// The legs start at the end of their travel that matches the handle, so no gear movement is
	// under way in the first frame.
	for (int n = 67; n <= 72; n++) veh[p].gear_deploy[n] = gear_down ? 1.0f : 0.0f;
	f.i = f.j = 0;
	f.m_fixed = 0.2f * v.m_empty;
	// Each tank the aircraft has gets a tenth of the empty mass: 4200 kg in each of the airliner's
	// three, 76 kg in the trainer's two and nothing in its third.
	for (int t = 0; t < 3; t++) f.m_fuel[t] = t < v.num_tanks ? 0.1f * v.m_empty : 0.0f;
	for (int e = 0; e < 8; e++) f.ENGN_bat_volt[e] = 1.0f;
	f.disp_rat = 0.5f;
	PLANE_sphere_position(p);
	update_def_angles(p);
}

void airliner_flying()
{
	reset_world();
	make_airliner(&veh[0]);
	const veh_struct& v = veh[0];
	// make_airliner leaves V_ref_ms at zero, so the 80 m/s applies here. The speed must be in
	// place before engines_running, which chooses its throttle from it.
	place(0, 0, 1000.0, 0, 0, 3.0f, 0, v.V_ref_ms > 0.0f ? v.V_ref_ms : 80.0f, 0);
	GRND_reset();
	engines_running();
	instruments_ready();
}

void engines_running()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	stg.battery = stg.avionics = 1;
	stg.inverter[0] = stg.inverter[1] = 1;
	stg.clutch_trq_engag = 1;
	stg.fuel_tank_sel = 4;
	// Reads the speed that place stored, so the aircraft has to be placed first.
	float t = f.V_msc > 1.0f ? 0.75f : 0.0f;
	// All eight slots are set whatever num_engines says, so a test may raise the engine count
	// later without starting engines itself.
	for (int e = 0; e < 8; e++) {
		stg.igniter[e] = 1;
		stg.idle_speed[e] = 1;
		stg.fadec_on[e] = eng_has_fadec(0, e);
		stg.generator[e] = 1;
		stg.fuel_pump[e] = 1;
		stg.clutch_rat[e] = 1.0f;
		stg.start_time[e] = 0.0f;
		f.CONT_thro_ref[e] = f.CONT_thro_use[e] = t;
		f.CONT_prop_rsc[e] = v.RSC_redline_PROP;
		f.CONT_mixt[e] = 1.0f;
		f.CONT_ignition[e] = 3;
		f.CONT_prop_mode[e] = 1;
		f.CONT_cowl[e] = 0.5f;
		f.ENGN_burning_fuel[e] = 1;
		f.ENGN_burning_rat[e] = 1.0f;
		f.ENGN_OILQ[e] = 1.0f;
		f.ENGN_OILT[e] = 0.5f * v.max_OILT;
		f.ENGN_OILP[e] = 0.5f * v.max_OILP;
		f.ENGN_CHT[e] = 0.5f * v.max_CHT;
		f.ENGN_bat_volt[e] = f.ENGN_sigma[e] = f.ENGN_oil_lube_rat[e] = 1.0f;
		// At idle both come to 50 percent, at three quarters throttle to 87.5.
		f.ENGN_N1_[e] = f.ENGN_N2_[e] = 50.0f + 50.0f * t;
		float Ei = v.RSC_idlespeed_ENGN, Er = v.RSC_redline_ENGN;
		float Pi = v.RSC_idlespeed_PROP, Pr = v.RSC_redline_PROP;
		// Speed rises with the root of the throttle: at 0.75 the root is 0.866, so an idle of 100
		// and a redline of 200 give about 187. Taking the smaller and larger of the two as limits
		// keeps the range in order even if idle lies above redline.
		f.ENGN_tacrad[e] = fltlim(Ei + (Er - Ei) * sqrtf(t), fltmin2(Ei, Er), fltmax2(Ei, Er));
		f.POINT_tac_rad[e] = fltlim(Pi + (Pr - Pi) * sqrtf(t), fltmin2(Pi, Pr), fltmax2(Pi, Pr));
		// Finest pitch at idle, halfway through the pitch range in flight.
		f.POINT_pitch_deg_ref[e] = t == 0.0f ? v.min_pitch[e] : 0.5f * (v.min_pitch[e] + v.max_pitch[e]);
	}
}

namespace {

// Speed ratio of engine e as the systems check takes it; 0 where the redline is 0.
float rpm_rat(int e)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	// The guard matters for records built here: the trainer has no redline set, so its ratio is 0
	// until a test gives it one.
	auto ratio = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
	// With a collective every engine reports the speed of the one point collective_en names,
	// limited to a valid index.
	if (v.has_collective)
		return ratio(f.POINT_tac_rad[intlim(v.collective_en, 0, 7)], v.RSC_redline_PROP);
	int t = v.engn_type[e];
	if (t == 4 || t == 5) return f.ENGN_N1_[e] / 100.0f;
	if (t == 6 || t == 7) return 1.0f;
	return ratio(f.ENGN_tacrad[e], v.RSC_redline_ENGN);
}

bool drives_prop(int t) { return t == 0 || t == 1 || t == 2 || t == 3 || t == 8; }

}  // namespace

void systems_check()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int n = intlim(v.num_engines, 0, 8);
	// This value stands when the aircraft has no ff_hydraulic or is at 20000 m or higher.
	rel.hyd_rat = 0.75f;
	if (v.ff_hydraulic && n > 0 && f.dob_y < 20000.0) {
		float hyd = 0.0f;
		// The fastest engine decides. A ratio of 0.3 already reaches the 0.9 limit applied below.
		for (int e = 0; e < n; e++) hyd = fltmax2(hyd, 3.0f * rpm_rat(e));
		// With the engines slow, airspeed can hold the pressure up: 105 knots against a Vne of 350
		// gives 0.3. The test on Vne_kts prevents a division by zero.
		if (hyd < 0.5f && v.Vne_kts > 0.0f) hyd = fltmax2(hyd, f.AV_sig_kts / v.Vne_kts);
		rel.hyd_rat = fltlim(hyd, 0.0f, 0.9f);
	}
	f.vacuum = 1.0f;
	// Engine 0 alone decides whether vacuum depends on engine speed; in the loop, engines that
	// drive no propeller are skipped.
	if (drives_prop(v.engn_type[0])) {
		f.vacuum = 0.0f;
		for (int e = 0; e < n; e++) {
			if (!drives_prop(v.engn_type[e])) continue;
			// For a single engine where lcl_sig is 1, a ratio of 0.32 gives 0.8, and 0.5 or more
			// gives full vacuum. The inner limits keep negative values out of the roots.
			f.vacuum = fltmax2(sqrtf(fltmax2(2.0f * rpm_rat(e), 0.0f)), f.vacuum) *
			           sqrtf(fltmax2(con.lcl_sig, 0.0f));
		}
		f.vacuum = fltlim(f.vacuum, 0.0f, 1.0f);
	}
	// Comes last so that the failure overrides whatever the engines supply.
	if (f.fail_stat[0] == 6) f.vacuum = 0.0f;
}

void instruments_ready()
{
	flt_struct& f = flt[0];
	stg.battery = stg.avionics = 1;
	stg.inverter[0] = 1;
	for (int s = 0; s < 2; s++) f.gyro_spin[s] = 1.0f;
	// Works from the engine speeds as they stand, so engines_running belongs before this function.
	systems_check();
}

void run_frame(int n_acf)
{
	ticks++;
	// Worked out from the frame count in double rather than summed, so rounding does not build up
	// over a long run. Changing prd_FM midway rescales all the time already counted.
	mnw.real_time = (float)((double)ticks * (double)mnw.prd_FM);
	mnw.totl_time += mnw.prd_FM;
	MNW_interval_flags();
	ATMO_air_at_aircraft();
	// Counts down, so the user's aircraft in slot 0 is updated after all the others.
	for (int p = n_acf - 1; p >= 0; p--) PLANE_math_in_flight(p);
	mnw.first_miss_cycle = 0;
}

void run_seconds(float seconds, int n_acf)
{
	// Rounds to the nearest whole frame: at 0.05 s, 0.12 s runs 2 frames, and anything under half
	// a frame runs none.
	int n = (int)lroundf(seconds / mnw.prd_FM);
	for (int k = 0; k < n; k++) run_frame(n_acf);
}

void (*key_hook)(int kind, int code) = nullptr;

}  // namespace fh

// The program hooks the frame loop's module needs: no screen, menus, keys or preferences.
// A test folder that brings its own hooks and compiles this file into its support defines
// FH_OWN_PROGRAM_HOOKS first.
#ifndef FH_OWN_PROGRAM_HOOKS
void APPLICATION_update() {}
void APPLICATION_handlekey(int kind, int code)
{
	// Without a hook the key is dropped.
	if (fh::key_hook) fh::key_hook(kind, code);
}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, string) { return 0; }
#endif
