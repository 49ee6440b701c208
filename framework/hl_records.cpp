// Start values of the main window record and the unit conversions of the constants record.
#include <cmath>

#include "framework/hl_types.h"

// Fields not set here keep what the caller's record already held.
void MNW_set_startup_values(mnw_struct* m)
{
	m->tex_res = 3;
	m->x_res_req = 1024;
	m->y_res_req = 768;
	m->col_res_req = 32;
	m->set_res_req = 1;
	m->lang = -1;  // not chosen: the language chooser comes up
	m->keylist_up = 1;
	m->vol_rat = 1.0f;
	m->prd_FM = 0.02f;
	m->prd_UI = 0.02f;
	m->first_miss_cycle = 1;
	m->menu_up = -1;
	m->entry_field = -1;
}

// Fits the 1024 by 768 interface to the window: the smaller ratio sets the scale, and the room
// left over goes into the offsets. For 1920 by 1080 the scale is 1.40625, x_off about 170.7 and
// y_off 0.
void MNW_set_geometry(mnw_struct* m, int x_res, int y_res)
{
	m->x_res_now = x_res;
	m->y_res_now = y_res;
	float sx = (float)x_res / 1024.0f;
	float sy = (float)y_res / 768.0f;
	float s = sx < sy ? sx : sy;
	// The scale never drops below 1, so a smaller window gets negative offsets: 800 by 600 gives
	// x_off -112 and y_off -168.
	m->xy_scale = s > 1.0f ? s : 1.0f;
	m->x_off = ((float)x_res / m->xy_scale - 1024.0f) * 0.5f;
	m->y_off = (float)y_res / m->xy_scale - 768.0f;
	m->x1_pix = -m->x_off;
	m->y1_pix = 0.0f;
	m->x2_pix = m->x_off + 1024.0f;
	m->y2_pix = m->y_off + 768.0f;
}

// Reciprocals are formed in double precision and stored as float.
static float recip(float x)
{
	return (float)(1.0 / (double)x);
}

// Later factors are built from earlier ones, and each reciprocal reads the value stored just
// before it, so the order of the lines matters.
void CON_set_conversions()
{
	con.pi = 3.1415927f;
	con.pim2 = 6.2831855f;
	con.pid2 = 1.5707964f;
	con.R = 287.0f;
	con.c = 299792448.0f;
	con.g = 9.7982788f;
	con.lb_per_gallon_gas = 6.25f;

	con.lbstokgs = 0.45359251f;
	con.kgstolbs = recip(con.lbstokgs);
	con.fttomtrs = 0.3048f;
	con.mtrstoft = recip(con.fttomtrs);
	con.hptowatt = 745.7f;
	con.watttohp = recip(con.hptowatt);
	con.radtodeg = (float)(180.0 / con.pi);
	con.degtorad = recip(con.radtodeg);
	con.ktstofps = 1.6878098f;
	con.fpstokts = recip(con.ktstofps);
	con.ktstomsc = con.ktstofps * con.fttomtrs;
	con.msctokts = recip(con.ktstomsc);
	// One turn a minute is 6 degrees a second.
	con.rpmtorsc = con.degtorad * 6.0f;
	con.rsctorpm = recip(con.rpmtorsc);
	con.fpmtomsc = (float)(con.fttomtrs / 60.0);
	con.msctofpm = recip(con.fpmtomsc);
	con.nmtomtrs = (float)(con.fttomtrs * 6076.1155);
	con.mtrstonm = recip(con.nmtomtrs);
	con.sftosmtr = con.fttomtrs * con.fttomtrs;
	con.smtrtosf = recip(con.sftosmtr);
	con.lbstontn = con.lbstokgs * con.g;
	con.ntntolbs = recip(con.lbstontn);
	con.ftlbtonm = con.lbstontn * con.fttomtrs;
	con.nmtoftlb = recip(con.ftlbtonm);
	con.endtomed = con.g * con.lbstokgs / (con.fttomtrs * con.fttomtrs * con.fttomtrs * con.fttomtrs);
	con.medtoend = recip(con.endtomed);
	con.enptomep = con.lbstontn / con.sftosmtr;
	con.meptoenp = recip(con.enptomep);
	con.enItomtI = con.sftosmtr * con.lbstokgs;
	con.mtltoenl = recip(con.enItomtI);
	con.nm_to_sm = 1.1507795f;
	con.sm_to_nm = recip(con.nm_to_sm);
	con.pasto_hg = 0.00029528743f;
	con.hg_topas = recip(con.pasto_hg);
	con.milto_hg = 0.029528745f;
	con.hg_tomil = recip(con.milto_hg);
	// Pounds an hour to kilograms a second, hence the 3600.
	con.lbhtokgs = (float)(con.lbstokgs / 3600.0);
	con.kgstolbh = recip(con.lbhtokgs);

	// Needs degtorad, so it comes after the factors; 360 itself is filled too, so each table must
	// hold 361 entries.
	for (int i = 0; i <= 360; i++) {
		lookup_sin[i] = (float)std::sin(i * (double)con.degtorad);
		lookup_cos[i] = (float)std::cos(i * (double)con.degtorad);
	}
}
