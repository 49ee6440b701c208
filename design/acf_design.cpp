// A new aircraft and new weapons with their defaults, and the values the editor derives from
// the primary design data. Everything works on aircraft slot 0 in the file's units.
#include "design/acf_design.h"

#include <cmath>
#include <cstring>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "aircraft/ACF_geo.h"

// Fills aircraft slot 0 with the defaults of a new design and recomputes the values that follow
// from its primary data. setup_base_acf clears the slot, sets defaults, loads the geometry,
// prepares the weapons and last calls this hook if one is set. update_plane_specs decides which
// parts exist, finds the resting height and pitch, shapes the blades, and copies master surfaces
// to their counterparts. The gear balance and blade sweep advance by one small bounded step per
// call and keep their state in the slot, so they settle only over repeated calls.
void (*design_setup_panel)();

static void put_text(char* field, size_t size, const char* text)
{
	// Clearing the whole field first leaves no remains of a longer old text, and copying at most
	// size - 1 characters keeps the final zero.
	memset(field, 0, size);
	strncpy(field, text, size - 1);
}

// The circular default outline of radius 2 on the part's own grid: the first half on the
// +x side from the top down, the second half back up, stations one unit apart.
static void round_outline(int slot, int stations, int points)
{
	veh_struct& v = veh[0];
	v.body_r[slot] = 2.0f;
	for (int s = 0; s < stations; s++)
		for (int i = 0; i < points; i++) {
			// The index is held back by one in the second half so both halves own the bottom
			// point. With 18 points, i = 8 and i = 9 both give k = 8 and an angle of pi, and i =
			// 17 gives k = 16, back at the top.
			float k = (float)(i < points / 2 ? i : i - 1);
			float a = k / (float)(points - 2) * 2.0f * con.pi;
			v.body_X[slot][s][i] = sinf(a) * 2.0f;
			v.body_Y[slot][s][i] = cosf(a) * 2.0f;
			v.body_Z[slot][s][i] = (float)s;
		}
}

// Relies on a slot that has just been zeroed: fields not named here are meant to start at 0.
static void set_defaults(veh_struct& v)
{
	v.cockpit_M = -1;
	v.MP_max = 29.92f;
	v.asi_is_kts = 1;
	v.HUD_ctr_x = 512.0f;
	for (int k = 0; k <= 7; k++) v.HUD_ctr_y[k] = 590.0f;
	v.HUD_del_x = 240.0f;
	v.HUD_del_y = 120.0f;
	v.yawstring_x = 512.0f;
	v.yawstring_y = 431.0f;
	v.lan_lite_the_ref = -5.0f;
	v.roll_co = 0.025f;
	v.brake_co = 0.75f;
	v.starter_rat = 1.0f;
	v.battery_rat = 1.0f;
	v.idle_rat[0] = 0.5f;
	v.idle_rat[1] = 1.0f;
	v.vect_rate = 15.0f;
	v.lan_lite_power = 1.0f;
	v.lan_lite_width = 30.0f;
	v.stall_warn_aoa = 10.0f;
	v.throt_time_prop = 1.0f;
	v.throt_time_jet = 1.0f;
	v.inertia_rat_prop = 1.0f;
	v.spool_time_jet = 1.0f;
	v.num_engines = 1;
	v.throt_max_FWD = 1.0f;
	v.throt_max_REV = 1.0f;
	v.max_mach_eff = 0.8f;
	v.rotor_mi_rat = 1.0f;
	v.jato_sfc = 5.0f;
	v.con_smooth = 1;
	v.flap_detents = 3;
	v.gear_door_size = 3.0f;
	v.elev_trim_speedrat = v.ailn_trim_speedrat = v.rudd_trim_speedrat = 1.0f;
	v.ail1_vmax = v.ail2_vmax = v.spo1_vmax = v.spo2_vmax = 9999.0f;
	v.part_eq[44] = 1;
	for (int g = 67; g <= 69; g++) {
		v.gear_type[g] = 2;
		v.gear_cyctim[g] = 5.0f;
	}
	v.flap_deftime = 5.0f;
	v.fuel_intro_time_prop = 5.0f;
	v.fuel_intro_time_jet = 10.0f;
}

void setup_base_acf()
{
	veh_struct& v = veh[0];
	// Must come first, as it wipes the slot and everything below builds on zeros.
	memset(&v, 0, sizeof(veh_struct));
	put_text(v.name, sizeof(v.name), "Untitled.acf");
	put_text(v.path, sizeof(v.path), "Untitled.acf");
	v.is_APL = 0;
	v.tailnum[0] = 'N';
	for (int k = 1; k <= 3; k++) v.tailnum[k] = code_to_char(int_rand(1, 10));
	for (int k = 4; k <= 5; k++) v.tailnum[k] = code_to_char(int_rand(11, 36));

	set_defaults(v);
	for (int s = 0; s < 300; s++) v.ins_type[s] = -1;
	for (int k = 0; k < 50; k++) {
		v.cus_rnd_lo_val[k] = 0.0f;
		v.cus_rnd_hi_val[k] = 1.0f;
		v.cus_rnd_lo_ang[k] = 0.0f;
		v.cus_rnd_hi_ang[k] = 360.0f;
	}
	for (int e = 0; e < 8; e++) v.prop_gear_rat[e] = 1.0f;
	// Element counts go by slot range; slots 20 to 27 are left at the zero from the memset.
	for (int i = 0; i <= 7; i++) v.els[i] = 10;
	for (int i = 8; i <= 15; i++) v.els[i] = 6;
	for (int i = 16; i <= 19; i++) v.els[i] = 4;
	for (int i = 28; i <= 43; i++) v.els[i] = 1;
	// A dihedral of 90 degrees stands these surfaces upright.
	v.dihed1[18] = v.dihed1[19] = 90.0f;
	for (int i = 28; i <= 43; i++) v.dihed1[i] = 90.0f;
	for (int i = 0; i <= 72; i++) round_outline(i, f_body_s_DIM(0, i, 0), f_body_r_DIM(i, 0));

	for (int i = 0; i <= 43; i++) {
		const char* foil = i <= 7 ? DESIGN_AFL_PROP : (i <= 15 ? DESIGN_AFL_WING : DESIGN_AFL_TAIL);
		put_text(v.Rafl0[i], 40, foil);
		put_text(v.Rafl1[i], 40, foil);
		put_text(v.Tafl0[i], 40, foil);
		put_text(v.Tafl1[i], 40, foil);
		if (i <= 7) {
			v.num_blades[i] = 2.0f;
			v.des_kts_prp[i] = 600.0f;
			v.SFC[i] = 0.5f;
		}
	}
	// A square door, one unit deep and one unit long, centred on its hinge line; the ten doors
	// start alike.
	static const float door[4][3] = {{0, 0, -0.5f}, {0, -1, -0.5f}, {0, -1, 0.5f}, {0, 0, 0.5f}};
	for (int d = 0; d < 10; d++) memcpy(v.gear_door_geo[d], door, sizeof(door));

	flt[0].dob_x = 0;
	flt[0].dob_y = 0;
	flt[0].dob_z = -10;

	load_plane_geo(1, 0, 0, 0);
	for (int w = 0; w <= 24; w++) setup_base_wpn(w);
	// The hook runs after the geometry and weapons are in place, and may be null.
	if (design_setup_panel) design_setup_panel();
}

void setup_base_wpn(int slot)
{
	// A slot outside the 25 weapon slots is ignored without a report.
	if (slot < 0 || slot > 24) return;
	veh_struct& v = veh[0];
	memset(&v.wpn[slot], 0, sizeof(wpn_struct));
	for (int f = 0; f < 4; f++) put_text(v.wpn[slot].mis_afl[f], 40, DESIGN_AFL_TAIL);
	v.body_r[slot] = 2.0f;
	for (int s = 0; s < 12; s++)
		for (int i = 0; i < 18; i++) {
			float a = (float)(i < 9 ? i : i - 1) / 16.0f * 2.0f * con.pi;
			v.body_X[slot][s][i] = sinf(a) * 2.0f;
			v.body_Y[slot][s][i] = cosf(a) * 2.0f;
			v.body_Z[slot][s][i] = (float)s;
		}
}

// ---------------------------------------------------------------- derived values

void copy_foil(int from, int to, int mirror)
{
	// Slots beyond 43 have no foil data here, so a call naming one does nothing.
	if (from < 0 || from > 43 || to < 0 || to > 43) return;
	veh_struct& v = veh[0];
	memcpy(v.Rafl0[to], v.Rafl0[from], 40);
	memcpy(v.Rafl1[to], v.Rafl1[from], 40);
	memcpy(v.Tafl0[to], v.Tafl0[from], 40);
	memcpy(v.Tafl1[to], v.Tafl1[from], 40);
	// The 40 bytes are copied blindly, so the last one is forced to zero to keep each name
	// terminated.
	v.Rafl0[to][39] = v.Rafl1[to][39] = v.Tafl0[to][39] = v.Tafl1[to][39] = 0;
	v.els[to] = v.els[from];
	// Mirroring reverses only the sideways position; sweep, dihedral and incidence are copied with
	// their signs unchanged.
	v.Xarm[to] = mirror ? -v.Xarm[from] : v.Xarm[from];
	v.Yarm[to] = v.Yarm[from];
	v.Zarm[to] = v.Zarm[from];
	v.Croot[to] = v.Croot[from];
	v.Ctip[to] = v.Ctip[from];
	v.vardihed[to] = v.vardihed[from];
	v.dihed1[to] = v.dihed1[from];
	v.dihed2[to] = v.dihed2[from];
	v.varsweep[to] = v.varsweep[from];
	v.sweep1[to] = v.sweep1[from];
	v.sweep2[to] = v.sweep2[from];
	v.semilen_SEG[to] = v.semilen_SEG[from];
	v.varinc[to] = v.varinc[from];
	v.inc2[to] = v.inc2[from];
	v.afl[to].t_rat[0] = v.afl[from].t_rat[0];
	v.afl[to].t_rat[1] = v.afl[from].t_rat[1];
	// Pointers to members let one loop copy these per-element tables, which share the shape
	// [73][10]. A further table needs an entry here and a larger array size.
	int32_t(veh_struct::*flags[16])[73][10] = {
	    &veh_struct::ail1,     &veh_struct::ail2,     &veh_struct::spo1,     &veh_struct::spo2,
	    &veh_struct::yawb,     &veh_struct::elev,     &veh_struct::rudd,     &veh_struct::flap,
	    &veh_struct::slat,     &veh_struct::sbrk,     &veh_struct::inc_ail1, &veh_struct::inc_ail2,
	    &veh_struct::inc_elev, &veh_struct::inc_rudd, &veh_struct::inc_vect, &veh_struct::inc_trim};
	// The limit of 10 matches the table width. Elements past the source's count keep what the
	// target had.
	for (int e = 0; e < intlim(v.els[from], 0, 10); e++) {
		v.incidence[to][e] = v.incidence[from][e];
		for (auto f : flags) (v.*f)[to][e] = (v.*f)[from][e];
	}
}

static void set_part_existence(veh_struct& v)
{
	for (int i = 0; i <= 7; i++)
		v.part_eq[i] = i < v.num_engines && (ACF_type_is_prop(v.engn_type[i]) || v.engn_type[i] == 7);
	// A surface exists once its segment is longer than 0.05, so setting the length to zero removes
	// it.
	for (int i = 8; i <= 27; i++) v.part_eq[i] = v.semilen_SEG[i] > 0.05f;
	for (int i = 28; i <= 43; i++) {
		int k = i <= 35 ? i - 28 : i - 36;
		// The two groups of eight map to engine positions 0 to 7. The old flag is part of the
		// test, so this can switch a part off but never on: with two thrust points, slots 30 to 35
		// and 38 to 43 go off.
		v.part_eq[i] = v.part_eq[i] && k < v.num_thrustpoints && v.semilen_SEG[i] > 0.05f;
	}
	for (int i = 53; i <= 60; i++) v.part_eq[i] = v.part_eq[i] && i - 53 < v.num_thrustpoints;
	for (int i = 67; i <= 72; i++) v.part_eq[i] = v.gear_type[i] != 0;
}

static int is_leg(int i) { return i >= 67 && i <= 72 && have_this_part(0, i, 6); }

// Gear springs and dampers, then one bounded step of the search for the height and pitch at
// which the legs carry the aircraft's weight without a pitching moment.
static void settle_on_gear(veh_struct& v)
{
	// With k held between 0.1 and 1, each spring starts between a third of m_max and ten times
	// that. At k = 1, three legs compressed by one unit carry the full weight.
	float k = fltlim(interp(1.0f, 0.1f, 100000.0f, 1.0f, v.m_max, 1), 0.1f, 1.0f);
	int n = 0;
	float R = 0.0f;
	for (int i = 0; i <= 72; i++) {
		if (!have_this_part(0, i, 6)) continue;
		v.gearcon[i] = v.m_max / k / 3.0f;
		v.geardmp[i] = 0.1f * v.gearcon[i];
		if (i >= 67) {
			n++;
			R += v.tire_radius[i];
		}
	}
	if (n > 0) R /= (float)n;
	// The legs are set to their E angles and full deployment before their positions are read
	// below.
	for (int i = 67; i <= 72; i++) {
		if (!is_leg(i)) continue;
		v.gear_latN[i] = v.gear_latE[i];
		v.gear_lonN[i] = v.gear_lonE[i];
		v.gear_axiN[i] = v.gear_axiE[i];
		v.gear_deploy[i] = 1.0f;
	}
	// The extremes start reversed so the first leg replaces them. With no leg, both spreads are
	// the same negative number and the tail test below fails.
	float z_lo = 9.9e9f, z_hi = -9.9e9f, y_lo = 9.9e9f, y_hi = -9.9e9f;
	for (int i = 67; i <= 72; i++) {
		if (!is_leg(i)) continue;
		float z = ret_gear_znodef(0, i);
		z_lo = fltmin2(z_lo, z);
		z_hi = fltmax2(z_hi, z);
		y_lo = fltmin2(y_lo, v.Yarm[i]);
		y_hi = fltmax2(y_hi, v.Yarm[i]);
	}
	// Legs spread more in height than in length mean an upright stance. The height is then the
	// distance from the centre of gravity back to the rearmost leg, and the search is skipped.
	if (y_hi - y_lo > z_hi - z_lo) {  // resting on its tail
		v.h_eqlbm = z_hi - v.cgZ;
		v.the_eqlbm = 90.0f;
		return;
	}
	// D is the mean fore-and-aft distance of the legs from the centre of gravity; it serves below
	// to pick out a far-aft centreline leg.
	float Rmax = 0.0f, D = 0.0f;
	for (int i = 67; i <= 72; i++) {
		if (!is_leg(i)) continue;
		Rmax = fltmax2(Rmax, v.tire_radius[i]);
		D += fabsf(ret_gear_znodef(0, i) - v.cgZ);
	}
	if (n > 0) D /= (float)n;
	for (int i = 0; i <= 66; i++) {
		if (!have_this_part(0, i, 6)) continue;
		// Body parts touching the ground get a fifth of the stiffness worked out above.
		v.gearcon[i] *= 0.2f;
		v.geardmp[i] *= 0.2f;
	}
	for (int i = 67; i <= 72; i++) {
		if (!is_leg(i)) continue;
		// The first case that fits sets the softening: skids take half, off-centre legs with tyres
		// clearly smaller than the mean a quarter, and a centreline leg farther aft than D half.
		float f = 1.0f;
		if (v.gear_type[i] == 1)
			f = 0.5f;
		else if (fabsf(v.Xarm[i]) > 0.1f && v.tire_radius[i] < 0.99f * R)
			f = 0.25f;
		else if (fabsf(v.Xarm[i]) < 0.1f && ret_gear_znodef(0, i) - v.cgZ > D)
			f = 0.5f;
		v.gearcon[i] *= f;
		v.geardmp[i] *= f;
		// Smaller tyres get softer springs; with no tyre anywhere the springs stay as they are.
		if (v.gear_type[i] != 1 && Rmax > 0.0f) v.gearcon[i] *= fltlim(v.tire_radius[i] / Rmax, 0.0f, 1.0f);
	}

	float th = v.the_eqlbm * con.degtorad;
	float F = 0.0f, M = 0.0f;
	for (int i = 67; i <= 72; i++) {
		if (!is_leg(i)) continue;
		float dz = ret_gear_znodef(0, i) - v.cgZ, dy = ret_gear_ynodef(0, i) - v.cgY;
		// c is the gap between tyre and ground at the current height and pitch. Level, with
		// h_eqlbm 3.5, dy -3 and radius 0.75, c is -0.25, so the leg is compressed by 0.25; a
		// positive gap carries no load.
		float c = v.h_eqlbm + dy * cosf(th) - dz * sinf(th) - v.tire_radius[i];
		v.gearstatdef[i] = fltlim(-c, 0.0f, 9.9e9f);
		F += v.gearstatdef[i] * v.gearcon[i];
		// The arm is the leg's horizontal distance aft of the centre of gravity, so load on aft
		// legs makes M positive and the step below lowers the nose.
		M += v.gearstatdef[i] * v.gearcon[i] * (dz * cosf(th) + dy * sinf(th));
	}
	// A mass of zero would divide by zero. Legs carrying 10 percent too much raise the aircraft by
	// 0.1 * 0.05 = 0.005; the limit of 0.05 keeps a poor start from overshooting.
	if (v.m_max != 0.0f) {
		v.h_eqlbm += fltlim((F - v.m_max) / v.m_max * 0.05f, -0.05f, 0.05f);
		v.the_eqlbm -= fltlim(M / v.m_max * 0.05f, -0.05f, 0.05f);
	}
	v.the_eqlbm = fltlim(v.the_eqlbm, -30.0f, 30.0f);
	// A pitch that has run into the limit starts again from level instead of sticking there.
	if (fabsf(v.the_eqlbm) > 29.9f) v.the_eqlbm = 0.0f;
	// The negated range test also catches NaN, which fails both comparisons and would otherwise
	// stay in the slot for later calls.
	if (!(v.h_eqlbm >= -100.0f && v.h_eqlbm <= 100.0f)) v.h_eqlbm = 0.0f;
	if (!(v.the_eqlbm >= -100.0f && v.the_eqlbm <= 100.0f)) v.the_eqlbm = 0.0f;
	// With skids in the first four positions, the compression used for the balance is not kept.
	if (v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 && v.gear_type[70] == 1)
		for (int i = 67; i <= 70; i++) v.gearstatdef[i] = 0.0f;
}

// Without gear the aircraft rests on the lowest point of its outlines.
static void settle_on_body(veh_struct& v)
{
	float th = v.the_eqlbm * con.degtorad;
	// Starts from zero to collect the greatest depth below the reference origin at the present
	// pitch.
	v.h_eqlbm = 0.0f;
	for (int i = 0; i <= 72; i++) {
		if (!have_this_part(0, i, 6)) continue;
		for (int s = 0; s < 20; s++)
			for (int r = 0; r < 18; r++)
				v.h_eqlbm = fltmax2(v.h_eqlbm, sinf(th) * v.body_Z[i][s][r] - cosf(th) * v.body_Y[i][s][r]);
	}
	// Moves the height from the origin to the centre of gravity: level, with the lowest point at
	// -2 and cgY at 0.5, the result is 2.5.
	v.h_eqlbm += cosf(th) * v.cgY - sinf(th) * v.cgZ;
}

// One step of the blade design: each element's sweep moves towards the sweep at which its
// section meets the blade's design speed, and its incidence meets the design flow angle.
static void shape_blades(veh_struct& v)
{
	for (int i = 0; i <= 7; i++) {
		if (!have_this_part(0, i, 6)) continue;
		// Types 0 and 6 have no pitch range, so their incidence stays absolute further down.
		if (v.prop_type[i] == 0 || v.prop_type[i] == 6) v.min_pitch[i] = v.max_pitch[i] = 0.0f;
		float omega = v.des_rpm_prp[i] * con.rpmtorsc;
		float Vd = v.des_kts_prp[i] * con.ktstomsc, Va = v.des_kts_acf[i] * con.ktstomsc;
		v.els[i] = 10;
		for (int e = 0; e < 10; e++) {
			float X = get_el_base_loc(0, i, (float)e + 0.5f, 'X') * con.fttomtrs;
			float Z = get_el_base_loc(0, i, (float)e + 0.5f, 'Z') * con.fttomtrs;
			float& sweep = v.bladesweep[i][e];
			// Sweeping the blade turns the element's X and Z position, and r is the radius left
			// after that turn.
			float r = X * cosf(sweep * con.degtorad) + Z * sinf(sweep * con.degtorad);
			// The section's speed combines rotation and forward flight at right angles; when the
			// two are equal, the flow angle is 45 degrees.
			float w = sqrtf(sqr(omega * r) + sqr(Va));
			// atan2 gives the flow angle also at the hub, where the section does not turn.
			v.incidence[i][e] = atan2f(Va, omega * r) * con.radtodeg;
			// Too fast a section gains sweep and too slow a one loses it, by 5 * mnw.prd_FM
			// degrees per call, so the sweep hovers around its target.
			if (w > Vd) sweep += 5.0f * mnw.prd_FM;
			if (w < Vd) sweep -= 5.0f * mnw.prd_FM;
			sweep = fltlim(sweep, 0.0f, 90.0f);
		}
		if (v.prop_type[i] != 0 && v.prop_type[i] != 6) {
			int last = v.els[i] - 1;
			// Incidence becomes twist relative to the outermost element: 40 at the root and 15 at
			// the tip turn into 25 and 0. The loop must run upwards, since the tip value is
			// reduced to zero only in its last pass.
			for (int e = 0; e <= last; e++) v.incidence[i][e] -= v.incidence[i][last];
		}
	}
}

static void order_engine_speeds(veh_struct& v)
{
	// The upper green limit is settled first because the redline is measured against it. A lower
	// limit of 2000 with the others at 0 gives 2001 for both.
	if (v.RSC_maxgreen_ENGN < v.RSC_mingreen_ENGN + 1) v.RSC_maxgreen_ENGN = v.RSC_mingreen_ENGN + 1;
	if (v.RSC_redline_ENGN < v.RSC_maxgreen_ENGN) v.RSC_redline_ENGN = v.RSC_maxgreen_ENGN;
	if (v.RSC_redline_ENGN < v.RSC_idlespeed_ENGN + 1) v.RSC_redline_ENGN = v.RSC_idlespeed_ENGN + 1;
}

// Engines on opposite sides of the centre line (0 counting as the right side).
static int other_side(const veh_struct& v, int k) { return (v.Xarm[k] >= 0.0f) != (v.Xarm[0] >= 0.0f); }

static void place_pylons_nacelles_fairings(veh_struct& v)
{
	// Slots 28 and 36 are the masters: changes made by hand to the other seven of each group are
	// overwritten here.
	for (int k = 1; k <= 7; k++) copy_foil(28, 28 + k, other_side(v, k));
	for (int k = 1; k <= 7; k++) copy_foil(36, 36 + k, other_side(v, k));
	float d1[3] = {v.Xarm[28] - v.Xarm[0], v.Yarm[28] - v.Yarm[0], v.Zarm[28] - v.Zarm[0]};
	float d2[3] = {v.Xarm[36] - v.Xarm[0], v.Yarm[36] - v.Yarm[0], v.Zarm[36] - v.Zarm[0]};
	for (int k = 1; k <= 7; k++) {
		// The master's offset from engine 0 is reversed sideways across the centre line. With
		// engine 0 at -10 and its pylon at -9.5, an engine at +10 gets its pylon at 9.5.
		float sx = other_side(v, k) ? -1.0f : 1.0f;
		if (v.part_eq[28 + k]) {
			v.Xarm[28 + k] = v.Xarm[k] + sx * d1[0];
			v.Yarm[28 + k] = v.Yarm[k] + d1[1];
			v.Zarm[28 + k] = v.Zarm[k] + d1[2];
		}
		if (v.part_eq[36 + k]) {
			v.Xarm[36 + k] = v.Xarm[k] + sx * d2[0];
			v.Yarm[36 + k] = v.Yarm[k] + d2[1];
			v.Zarm[36 + k] = v.Zarm[k] + d2[2];
		}
	}
	for (int k = 0; k <= 7; k++) {
		v.Xarm[53 + k] = v.Xarm[k];
		v.Yarm[53 + k] = v.Yarm[k];
		v.Zarm[53 + k] = v.Zarm[k];
	}
	for (int g = 67; g <= 72; g++) {
		v.gear_latN[g] = v.gear_latE[g];
		v.gear_lonN[g] = v.gear_lonE[g];
		v.gear_deploy[g] = 1.0f;
		// Legs 67 to 72 place slots 61 to 66. Adding the static compression lifts each one with
		// its loaded wheel, so gearstatdef must already be up to date.
		v.Xarm[g - 6] = ret_gear_xnodef(0, g);
		v.Yarm[g - 6] = ret_gear_ynodef(0, g) + v.gearstatdef[g];
		v.Zarm[g - 6] = ret_gear_znodef(0, g);
	}
}

void update_plane_specs()
{
	veh_struct& v = veh[0];
	set_part_existence(v);
	ACF_autoset(0);
	if (v.has_gear) settle_on_gear(v);
	v.is_skid_gear = v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 &&
	                 v.gear_type[70] == 1;
	if (!v.has_gear) settle_on_body(v);
	shape_blades(v);
	order_engine_speeds(v);
	// The odd slots 9 to 17 are the masters and overwrite their even partners 8 to 16, mirrored
	// sideways.
	for (int left = 8; left <= 16; left += 2) copy_foil(left + 1, left, 1);
	place_pylons_nacelles_fairings(v);
}
