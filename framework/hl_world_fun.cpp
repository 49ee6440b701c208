// World utility functions over the global records env, atm, ren, mnw and stl.
#include "framework/hl_world_fun.h"

#include <cmath>
#include <cstdint>
#include <iomanip>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_time.h"

float time_sec()
{
	return (float)(SYS_Milliseconds() / 1000.0);
}

// Profile timers: the counter at the previous mark and the clock at the previous line end.
static int64_t ms1;
static float tot_duration;
static int tot_duration_set;

void profile_chart(string label, int end_of_line)
{
	if (mnw.top_win != 0) return;
	int64_t now = SYS_PerfCounter();
	int ticks = (int)((double)(now - ms1) * 0.01);
	ms1 = now;
	xer << std::fixed << label << " " << std::setw(3) << std::setprecision(0) << ticks * 0.1 << "   ";
	if (!end_of_line) return;
	float t = time_sec();
	if (!tot_duration_set) {
		tot_duration = t;
		tot_duration_set = 1;
	}
	xer << "TOT: " << std::setw(3) << std::setprecision(2) << t - tot_duration << " sec" << std::endl;
	tot_duration = t;
}

int check_nan(float x)
{
	if (std::isnan(x) || std::isinf(x)) return 1;
	return (x <= -1e10f || x >= 1e10f) ? 1 : 0;
}

// One drifted value: the random target blended with the old value, held within 0..cap.
static float HL_drift(float target, float old, float blend, float cap)
{
	return fltlim(target * blend + old * (1.0f - blend), 0.0f, cap);
}

void assign_wind_tbl(float blend)
{
	// Held to its 0..1 range so that a bad stored value cannot make the power a NaN.
	float p = powf(fltlim(atm.wind_tbl, 0.0f, 1.0f), 1.5f);
	for (int i = 0; i < 3; i++) {
		float r = flt_rand(-1.0f, 1.0f);
		atm.set_wind_dir_mag[i] = HL_drift(r * p * 90.0f + atm.set_wind_dir_mag[0], atm.set_wind_dir_mag[i], blend, 360.0f);
		r = flt_rand(0.0f, 1.0f);
		atm.set_shear_dir[i] = HL_drift(r * p * 150.0f, atm.set_shear_dir[i], blend, 180.0f);
		r = flt_rand(0.0f, 1.0f);
		atm.set_wind_spd_kts[i] = HL_drift(r * p * 90.0f, atm.set_wind_spd_kts[i], blend, 200.0f);
		r = flt_rand(0.0f, 1.0f);
		atm.set_shear_spd_kts[i] = HL_drift(r * p * 30.0f, atm.set_shear_spd_kts[i], blend, 50.0f);
		r = flt_rand(0.0f, 1.0f);
		atm.set_turb_inc[i] = HL_drift(r * p * 15.0f, atm.set_turb_inc[i], blend, 9.0f);
	}
}

void get_wind(float alt, float* spd, float* dir, float* shear_spd, float* shear_dir, float* turb)
{
	const float* a = atm.set_wind_alt_mtrs;
	int lo, hi;  // the two layers to blend; equal at the ends
	if (alt < a[0]) lo = hi = 0;
	else if (alt < a[1]) lo = 0, hi = 1;
	else if (alt < a[2]) lo = 1, hi = 2;
	else lo = hi = 2;
	if (lo == hi) {
		*spd = atm.set_wind_spd_kts[lo];
		*dir = atm.set_wind_dir_mag[lo];
		*shear_spd = atm.set_shear_spd_kts[lo];
		*shear_dir = atm.set_shear_dir[lo];
		*turb = atm.set_turb_inc[lo];
		return;
	}
	*spd = interp(a[lo], atm.set_wind_spd_kts[lo], a[hi], atm.set_wind_spd_kts[hi], alt, 0);
	*dir = interp(a[lo], atm.set_wind_dir_mag[lo], a[hi], atm.set_wind_dir_mag[hi], alt, 0);
	*shear_spd = interp(a[lo], atm.set_shear_spd_kts[lo], a[hi], atm.set_shear_spd_kts[hi], alt, 0);
	*shear_dir = interp(a[lo], atm.set_shear_dir[lo], a[hi], atm.set_shear_dir[hi], alt, 0);
	*turb = interp(a[lo], atm.set_turb_inc[lo], a[hi], atm.set_turb_inc[hi], alt, 0);
}

float pulse(float phase)
{
	if (app_kind != APP_VOLARIN) return 1.0f;
	return 0.5f + 0.5f * sinf(4.0f * (mnw.totl_time + phase));
}

// The planet index into the region tables, held to the two planets they have.
static int HL_planet() { return env.planet == 1 ? 1 : 0; }

float z_north_os(float lat, float lon)
{
	float c_lon = env.lon_wes + lon_secs_os[HL_planet()];
	return (c_lon - lon) * sinf(lat * con.degtorad);
}

int ret_xz_inreg(float x, float z)
{
	return (env.lo_x <= x && x <= env.hi_x && env.lo_z <= z && z <= env.hi_z) ? 1 : 0;
}

int ret_latlon_inreg(float lat, float lon)
{
	int p = HL_planet();
	return (env.lat_sou <= lat && lat <= env.lat_sou + 2.0f * lat_secs_os[p] && env.lon_wes <= lon &&
	        lon <= env.lon_wes + 2.0f * lon_secs_os[p])
	           ? 1
	           : 0;
}

int landuse_to_tex(int code)
{
	if (code > 96) return code;
	if (code < 0) code = 0;  // outside the table: the texture of land use 0
	return ren.tex_of_use[code];
}

// Splits one end's three-digit group into its three light kinds. Every test that holds
// applies in turn, so a digit beyond its range leaves what the later tests make of the rest.
static void HL_lgts_of_end(int v, int* a, int* b, int* c)
{
	static const int first[][2] = {{399, 3}, {299, 2}, {199, 1}, {99, 0}};
	static const int second[][2] = {{59, 5}, {49, 4}, {39, 3}, {29, 2}, {19, 1}, {9, 0}};
	static const int third[][2] = {{7, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}};
	*a = *b = *c = 1;
	for (auto& t : first)
		if (v > t[0]) { *a = t[1]; v -= t[0] + 1; }
	for (auto& t : second)
		if (v > t[0]) { *b = t[1]; v -= t[0] + 1; }
	for (auto& t : third)
		if (v > t[0]) { *c = t[1]; v -= t[0] + 1; }
}

void code_to_lgts(int* kind_a, int* kind_b, int* kind_c, int code)
{
	HL_lgts_of_end(code / 1000, &kind_a[0], &kind_b[0], &kind_c[0]);
	HL_lgts_of_end(code % 1000, &kind_a[1], &kind_b[1], &kind_c[1]);
}

int has_cus_scene()
{
	return stl.custom_scene_path.empty() ? 0 : 1;
}

void rel_abs_custom_file_path(int kind, string* name, string* path, int to_path)
{
	string base = cus_path;
	if (has_cus_scene()) {
		if (kind == 5) base = stl.custom_scene_path + "custom objects:";
		else if (kind == 18) base = stl.custom_scene_path + "custom terrain textures:";
		else MACIBM_alert(0, "Bad get_custom_file type!", "", "", "", 17);
	}
	if (to_path) {
		*path = base + *name;
		if (kind == 5) *path += ".obj";
		if (kind == 18) *path += ".bmp";
		return;
	}
	string s = *path;
	if (s.size() > 4) s.resize(s.size() - 4);
	s.erase(0, base.size() < s.size() ? base.size() : s.size());
	*name = s;
}

void axis_shift_to_quat(float dlat, float dlon, float q[4])
{
	const double d2r = M_PI / 180.0;
	double lat_c = env.planet == 1 ? env.lat_sou + 2.5 : env.lat_sou + 1.0;
	double lat = lat_c - dlat;
	double hl = dlon * 0.5 * d2r, ht = dlat * 0.5 * d2r, hs = (lat_c + lat) * 0.5 * d2r;
	q[0] = (float)(cos(hl) * cos(ht));
	q[1] = (float)(-sin(hl) * cos(hs));
	q[2] = (float)(cos(hl) * sin(ht));
	q[3] = (float)(sin(hl) * sin(hs));
}
