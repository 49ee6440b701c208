// Constants record: planet constants, air properties at the aircraft and unit conversions.
#pragma once

struct con_struct {
	// Set per planet by the planet set-up; kept in the preferences.
	float planet_mu;
	float planet_rad;
	float planet_mu_air;
	float planet_rho_water;
	float planet_deg_mtrs;
	float sl_T_cel, sl_P_pas, sl_r_met;

	// Air properties at the aircraft, recomputed every frame.
	float lcl_T_cel, lcl_T_cel_total;
	float lcl_P_pas, lcl_r_met;
	float lcl_sig;
	float lcl_a;
	float lcl_g;

	// Conversions, set once at start-up.
	float pi, pim2, pid2;
	float R;
	float c;
	float g;
	float lb_per_gallon_gas;
	float lbstokgs, kgstolbs;
	float fttomtrs, mtrstoft;
	float hptowatt, watttohp;
	float radtodeg, degtorad;
	float ktstofps, fpstokts;
	float ktstomsc, msctokts;
	float rpmtorsc, rsctorpm;
	float fpmtomsc, msctofpm;
	float nmtomtrs, mtrstonm;
	float sftosmtr, smtrtosf;
	float lbstontn, ntntolbs;
	float ftlbtonm, nmtoftlb;
	float endtomed, medtoend;
	float enptomep, meptoenp;
	float enItomtI, mtltoenl;
	float nm_to_sm, sm_to_nm;
	float pasto_hg, hg_topas;
	float milto_hg, hg_tomil;
	float lbhtokgs, kgstolbh;

	int metric_temp;
	int metric_press;
};

// Fills the unit conversions of con and the whole-degree sine and cosine tables.
void CON_set_conversions();
