// Local airport and navaid lists and menus.
#include "world/INITNAV_local.h"

#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_menus.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "world/RWY_OBJ.h"

// The region box's edges, worked out once for a pass over a whole list.
struct LCL_box {
	float S, N, W, E;
	bool has(float lat, float lon) const { return S <= lat && lat <= N && W <= lon && lon <= E; }
};

static LCL_box LCL_region_box()
{
	int p = env.planet == 1 ? 1 : 0;
	float S = env.lat_sou, W = env.lon_wes;
	return {S, S + lat_secs[p], W, W + lon_secs[p]};
}

int REGION_in_box(float lat, float lon) { return LCL_region_box().has(lat, lon); }

// The box the worker's marking pass uses, set before its call is queued.
static LCL_box LCL_worker_box;

// Marks the airways and fixes: the two longest lists, which nothing else of this step reads
// before the fix list is built, so their pass runs on a worker beside the menus.
static int LCL_mark_airways_and_fixes(int)
{
	const LCL_box box = LCL_worker_box;
	for (vec_awy_struct& a : vec_awy) a.inreg = (char)(box.has(a.lat[0], a.lon[0]) || box.has(a.lat[1], a.lon[1]));
	for (vec_fix_struct& f : vec_fix) f.inreg = (char)box.has(f.lat, f.lon);
	return 1;
}

// The first 300 airports of the region in list order: the local airports, gathered by the
// marking pass so that the local list need not walk the whole list again.
static std::vector<int> LCL_local_airports;

static void LCL_mark_airports_and_navaids(const LCL_box& box)
{
	LCL_local_airports.clear();
	for (size_t k = 0; k < vec_apt.size(); k++) {
		vec_apt_struct& a = vec_apt[k];
		a.inreg = (char)(!a.rwy.empty() && box.has(a.rwy[0].lat, a.rwy[0].lon));
		if (a.inreg && LCL_local_airports.size() < 300) LCL_local_airports.push_back((int)k);
	}
	for (vec_nav_struct& n : vec_nav) n.inreg = (char)box.has(n.lat, n.lon);
}

// Waits for the marking call, which is bounded work over lists in memory and always ends.
static void LCL_finish_marking(int call)
{
	while (!THREAD_IsDone(call, 1.0f)) {}
	THREAD_Cleanup(call);
}

// Empties the menus this step owns, so no item of a larger earlier region stays behind.
static void LCL_reset_menus()
{
	for (int k = 0; k < 300; k++) {
		const int menus[4] = {20 + k, 320 + k, 620 + k, 920 + k};
		for (int m : menus) {
			stl.menu_name[m].clear();
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999.0f;
			MENU_clear_item_names(m);
		}
		for (int m = 7; m <= 13; m++) MENU_set_item_name(m, k, "");
	}
}

// Menu texts must stay below 40 characters: longer station and navaid names are cut.
static std::string LCL_fit(const std::string& s) { return s.size() < 40 ? s : s.substr(0, 39); }

// An airport's name as its menu items show it: at most 25 characters, so that five columns of
// 60 airports fit the screen. A longer name ends in "..." where it is cut, so that it does not
// read as a whole name ("Jack Northrop Field Ha...").
std::string LCL_menu_airport_name(const std::string& name)
{
	if (name.size() <= 25) return name;
	std::string cut = name.substr(0, 22);
	while (!cut.empty() && cut.back() == ' ') cut.pop_back();
	return cut + "...";
}

static void LCL_airports()
{
	apt_lcl_max = -1;
	vec_rwy_geo.clear();
	for (int local : LCL_local_airports) {
		apt_wrl = local;
		vec_apt_struct& a = vec_apt[(size_t)apt_wrl];
		apt_lcl_max++;
		apt_lcl_to_wrl[apt_lcl_max] = apt_wrl;
		for (rwy_wrl = 0; rwy_wrl < (int)a.rwy.size(); rwy_wrl++) {
			a.rwy[(size_t)rwy_wrl].geo_ind = (int)vec_rwy_geo.size();
			set_up_runway_geo(apt_wrl, rwy_wrl, a.rwy[(size_t)rwy_wrl].geo_ind);
		}
		for (rwy_wrl = 0; rwy_wrl < (int)a.rwy.size(); rwy_wrl++)
			set_up_runway_lit(apt_wrl, rwy_wrl, a.rwy[(size_t)rwy_wrl].geo_ind);
		std::string name = LCL_menu_airport_name(a.apt_name);
		MACIBM_append_menu(8, apt_lcl_max, 2400 + apt_lcl_max, name, 1);
		MACIBM_append_menu(9, apt_lcl_max, 2700 + apt_lcl_max, name, 1);
		MACIBM_append_menu(10, apt_lcl_max, 3000 + apt_lcl_max, name, 1);
		MACIBM_append_menu(11, apt_lcl_max, 3300 + apt_lcl_max, name, 1);
		MACIBM_append_menu(7, apt_lcl_max, 2100 + apt_lcl_max, name, 1);
	}
	apt_wrl = (int)vec_apt.size();  // where a pass over the whole list leaves it
	apt_lcl_max = intlim(apt_lcl_max, -1, 299);
}

// The start station and runway-end submenus of each local airport; returns the summed length
// of the runways listed.
static float LCL_submenus()
{
	float len_sum = 0.0f;
	for (apt_lcl = 0; apt_lcl <= apt_lcl_max; apt_lcl++) {
		int j = apt_lcl;
		apt_wrl = apt_lcl_to_wrl[j];
		const vec_apt_struct& a = vec_apt[(size_t)apt_wrl];
		MACIBM_create_menu(20 + j, 2400 + j, "");
		MACIBM_create_menu(320 + j, 2700 + j, "");
		MACIBM_create_menu(620 + j, 3000 + j, "");
		MACIBM_create_menu(920 + j, 3300 + j, "");
		for (int s = 0; s < (int)a.sta.size() && s < 300; s++)
			MACIBM_append_menu(20 + j, s, (20 + j) * 300 + s, LCL_fit(a.sta[(size_t)s].sta_name), 1);
		for (rwy_wrl = 0; rwy_wrl < (int)a.rwy.size(); rwy_wrl++) {
			const vec_rwy_struct& r = a.rwy[(size_t)rwy_wrl];
			if (r.num_str[0] == 'x') continue;
			len_sum += r.len;
			// A runway beyond the menu's 300 items keeps its radio weight but gets no item.
			int item = 2 * rwy_wrl;
			if (item + 1 > 299) continue;
			std::string e1, e2, l1, l2;
			get_rway_strings(apt_wrl, rwy_wrl, &e1, &e2);
			rway_to_cs(e1, &l1);
			rway_to_cs(e2, &l2);
			const int bases[3] = {320, 620, 920};
			for (int b : bases) {
				MACIBM_append_menu(b + j, item, (b + j) * 300 + item, LCL_fit(l1), 1);
				MACIBM_append_menu(b + j, item + 1, (b + j) * 300 + item + 1, LCL_fit(l2), 1);
			}
		}
	}
	return len_sum;
}

static void LCL_navaids()
{
	vor_lcl_max = -1;
	ndb_lcl_max = -1;
	for (nav_wrl = 0; nav_wrl < (int)vec_nav.size(); nav_wrl++) {
		const vec_nav_struct& n = vec_nav[(size_t)nav_wrl];
		if (!n.inreg) continue;
		if (n.type == 3 && vor_lcl_max < 299) {
			vor_lcl_to_wrl[++vor_lcl_max] = nav_wrl;
			MACIBM_append_menu(12, vor_lcl_max, 3600 + vor_lcl_max, LCL_fit(n.nav_name), 1);
		} else if (n.type == 2 && ndb_lcl_max < 299) {
			ndb_lcl_to_wrl[++ndb_lcl_max] = nav_wrl;
			MACIBM_append_menu(13, ndb_lcl_max, 3900 + ndb_lcl_max, LCL_fit(n.nav_name), 1);
		}
	}
	fix_lcl_max = -1;
	for (int f = 0; f < (int)vec_fix.size(); f++)
		if (vec_fix[(size_t)f].inreg && fix_lcl_max < 1199) fix_lcl_to_wrl[++fix_lcl_max] = f;
}

int MP_make_airports_and_menus(int)
{
	const LCL_box box = LCL_region_box();
	LCL_worker_box = box;
	// Without a worker pool (or on one processor) the call runs here at once.
	int marking = THREAD_RunAsync(LCL_mark_airways_and_fixes, 0, 0);
	float len_sum;
	try {
		LCL_mark_airports_and_navaids(box);
		LCL_reset_menus();
		LCL_airports();
		len_sum = LCL_submenus();
	} catch (...) {
		// An alert leaves no pass running behind it on the lists.
		try {
			LCL_finish_marking(marking);
		} catch (...) {
		}
		throw;
	}
	LCL_finish_marking(marking);
	msc.radio_busy_fac = fltlim(((float)(apt_lcl_max + 1) + len_sum) / 200000.0f, 0.0f, 1.0f);
	LCL_navaids();
	return 1;
}
