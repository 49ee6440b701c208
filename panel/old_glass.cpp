// The legacy flight display elements and annunciator lamps.
#include <cmath>
#include <cstring>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_instruments.h"

namespace {

// Draws one panel slot per call, taking the picture from the global ins_type and the values
// straight from flight, navigation and weather state. OLD_update_EFIS_element checks avionics, bus
// voltage and failure slot 7, then hands the slot to a small helper or to another instrument's
// routine. OLD_update_annunciator goes by voltage alone: lamp_word turns the kind into a code
// word, and the sprite is drawn when that word, or one engine's bit of it, is set.
bool powered() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }
bool failed(int slot) { return flt[0].fail_stat[slot] == 6; }

// A receiver's identifier, never read past its buffer.
void text_id(int colour, float x, float y, int entry)
{
	char id[500];
	size_t n = strnlen(nav.nav_id[entry], sizeof id - 1);
	std::memcpy(id, nav.nav_id[entry], n);
	id[n] = 0;
	OLD_text(colour, x, y, id, 9999, 110);
}

void speeds_and_wind()
{
	// r fades the direction out as the wind dies, so D falls to 0 in a calm: a speed of 0.005
	// gives r = 0.5, and 0.01 or more gives the full direction.
	float r = fltlim(100.0f * atm.wind_spd_msc, 0, 1), D = atm.wind_dir_true * r;
	OLD_number(43, -19, 9, flt[0].V_msc * con.msctokts, 3, 0, 0, 110);
	OLD_number(43, 13, 9, flt[0].AV_msc * con.msctokts, 3, 0, 0, 110);
	OLD_number(43, -28, 0, fltwrap(D + env.mag_var, 0, 360), 3, 0, 0, 110);
	OLD_number(43, 0, 0, atm.wind_spd_msc * con.msctokts, 2, 0, 0, 110);
	// Relative to the nose and reversed: D = 270 on heading 0 gives 450, wrapped to 90.
	OLD_plot_INS_needle(-19, -12, fltwrap(D - flt[0].psi + 180.0f, 0, 360), 46);
}

void dme_readout(int k)
{
	int sel = k == 176 ? nav.EFIS_1_sel : nav.EFIS_2_sel, n, col;
	// Kinds 176 and 177 read entries 0 and 1 under selector 2, but 2 and 3 under selector 0. Other
	// selector values must return, since n and col are set only here.
	if (sel == 2) OLD_plot_INS_handle(0, 6, 1), n = k - 176, col = 44;
	else if (sel == 0) OLD_plot_INS_handle(0, 6, 0), n = k - 174, col = 53;
	else return;
	if (nav.has_dme[n] == 0) return OLD_text(col, -12, -5, "---", 9999, 110);
	text_id(col, -12, -5, n);
	OLD_number(col, -12, -15, nav.dme_dist_nm[n], 4, 1, 0, 110);
}

void waypoint_arrival()
{
	float gs = flt[0].V_msc * con.msctokts, dist = nav.dme_dist_nm[4];
	// Nothing to go shows the present time; a distance at a standstill the longest wait.
	float T = dist == 0.0f ? 0.0f : (gs > 0.0f ? fltlim(dist / gs, 0, 999) : 999.0f);
	if (!std::isfinite(T)) T = 999.0f;
	// T is in hours: 90 nm at 120 kt is 0.75 h, so 84600 s (23:30) becomes 87300, wraps to 900 and
	// shows 00:15.
	float A = fltwrap(mnw.zulu_time + 3600.0f * T, 0, 86400);
	int H = (int)(A / 3600.0f), M = (int)((A - 3600.0f * H) / 60.0f);
	text_id(43, 0, 6, 4);
	OLD_text(43, 0, -3, "  :  z", 9999, 110);
	OLD_text(43, 0, -12, "     nm", 9999, 110);
	OLD_number(43, 0, -3, (float)H, 2, 0, 0, 110);
	OLD_number(43, 18, -3, (float)M, 2, 0, 0, 110);
	OLD_number(43, 0, -12, dist, 5, 1, 0, 110);
}

void gear_lamp()
{
	const float* g = veh[0].gear_deploy;
	// Between the two limits, or when the three values disagree, neither state is drawn.
	if (g[67] < 0.01f && g[68] < 0.01f && g[69] < 0.01f) OLD_plot_INS_handle(0, 0, 0);
	else if (g[67] > 0.99f && g[68] > 0.99f && g[69] > 0.99f) OLD_plot_INS_handle(0, 0, 1);
}

}  // namespace

void OLD_update_EFIS_element()
{
	if (!powered() || failed(7)) return;
	int k = ins_type;
	const flt_struct& f = flt[0];
	switch (k) {
	case 166: case 484: return OLD_update_arthoriz();
	case 167: case 168: case 169: return OLD_update_DG_HSI();
	case 170: return OLD_update_airspeed();
	case 171: return OLD_update_altitude();
	case 172: case 181: return OLD_update_VVI();
	case 173: case 174: return OLD_update_loc_gls(f.psi_ind_mag[1]);
	case 175: return speeds_and_wind();
	case 176: case 177: return dme_readout(k);
	case 178: return waypoint_arrival();
	case 179:
		if (!failed(8))
			OLD_number(43, -9, -4, std::sqrt(f.vx * f.vx + f.vz * f.vz) * con.msctokts, 3, 0, 0, 110);
		return;
	case 180: return OLD_number(43, -6, -4, f.Mach, 5, 3, 0, 110);
	case 182: return OLD_number(43, -4, -4, nav.radalt_bug_ft, 4, 0, 0, 110);
	case 183:
		// The bar hangs from y = 14 and grows downward: a ratio of 0.4 fills from 0 up to 14.
		if (!failed(8)) OLD_fill(49, 1.0f, -5, 14 - 35 * f.flap_rat, 9, 35 * f.flap_rat);
		return;
	case 184: return gear_lamp();
	case 451: case 452: return OLD_number(43, 4, -4, fltwrap(nav.OBS_mag[k - 451], 0, 360), 4, 0, 0, 110);
	}
}

// ---------------------------------------------------------------- annunciators

namespace {

// The code word of a lamp kind and whether it holds one bit per engine; -1 for no lamp.
int lamp_word(int k, bool* per_engine)
{
	*per_engine = false;
	static const int on_off[5] = {0, 3, 4, 5, 6};
	if (k >= 355 && k <= 359) return on_off[k - 355];
	if (k == 367) return 7;
	if (k == 376) return 2;
	*per_engine = true;
	if (k >= 360 && k <= 366) return 10 + (k - 360);
	if (k == 386) return 17;
	*per_engine = false;
	return -1;
}

}  // namespace

void OLD_update_annunciator(int engine)
{
	if (tot_volt_avail() <= 0.1f) return;
	int k = ins_type;
	if (engine == -1 && OLD_but_mouse_region(-10, -10, 10, 10, 1)) {
		// Renewed in each frame the region answers, so the test lapses 0.1 s after the last one.
		stg.annunciator_test_timeout = mnw.totl_time + 0.1f;
		return;
	}
	if (k == 355 && OLD_but_mouse_region(-15, -15, 15, 15, 0)) stg.master_caution_working = 0;
	if (k == 376 && OLD_but_mouse_region(-15, -15, 15, 15, 0)) stg.master_accept__working = 0;
	bool per_engine;
	int w = lamp_word(k, &per_engine);
	if (w < 0) return;
	// The range test comes first, so a per-engine lamp called with engine -1 stays dark and no bit
	// is looked up for it.
	bool lit = per_engine ? (engine >= 0 && engine <= 7 && get_ann_code_eng(stg.ann_code[w], engine))
	                      : stg.ann_code[w] != 0;
	if (lit) OLD_plot_INS_handle(0, 0, 0);
}
