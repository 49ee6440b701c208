#include "framework/hl_atmo.h"
#include "framework/hl_planet_limits.h"

#include <cmath>

#include "framework/hl_types.h"

namespace {

struct rho_point {
	float h, rho;
};

// Earth: feet and slug/ft^3, converted when used.
const rho_point earth_rho_ft[31] = {
	{0, 0.0023769f},      {10000, 0.001756f},   {20000, 0.001267f},   {30000, 0.0008907f},
	{40000, 0.0005873f},  {50000, 0.0003639f},  {60000, 0.0002256f},  {70000, 0.0001399f},
	{80000, 8.594e-05f},  {90000, 5.253e-05f},  {100000, 3.211e-05f}, {110000, 2.001e-05f},
	{120000, 1.27e-05f},  {130000, 8.19e-06f},  {140000, 5.364e-06f}, {150000, 3.564e-06f},
	{160000, 2.433e-06f}, {170000, 1.693e-06f}, {180000, 1.2e-06f},   {190000, 8.589e-07f},
	{200000, 6.061e-07f}, {206000, 5e-07f},     {212000, 4e-07f},     {221000, 3e-07f},
	{232500, 2e-07f},     {253000, 1e-07f},     {259000, 8e-08f},     {268000, 6e-08f},
	{280000, 4e-08f},     {300000, 2e-08f},     {395000, 0}};

// Mars: metres and kg/m^3.
const rho_point mars_rho[13] = {
	{-25000, 0.074f},     {0, 0.01505f},         {5000, 0.009861f},    {10000, 0.006319f},
	{15000, 0.004034f},   {20000, 0.002588f},    {25000, 0.001603f},   {30000, 0.0009217f},
	{35000, 0.0005215f},  {40000, 0.0002699f},   {45000, 0.0001001f},  {50000, 0.0000402f},
	{55000, 0}};

// Temperature breakpoints (height m, standard temperature deg C).
const rho_point earth_temp[6] = {{0, 15},          {11019, -56.5f}, {25100, -56.5f},
                                 {47350, -2.5f},   {53445, -2.5f},  {80772, -92.5f}};
const rho_point mars_temp[3] = {{0, -60.15f}, {5000, -60.15f}, {40000, -131.15f}};

float lerp_points(const rho_point& a, const rho_point& b, float h)
{
	if (a.h == b.h) return 0.5f * (a.rho + b.rho);
	return a.rho + (b.rho - a.rho) * (h - a.h) / (b.h - a.h);
}

// Walks the table from its lowest point; below it the first value, above it the last.
float table_value(const rho_point* pts, int n, float h)
{
	for (int i = 0; i < n - 1; i++)
		if (pts[i].h <= h && h <= pts[i + 1].h) return lerp_points(pts[i], pts[i + 1], h);
	if (h < pts[0].h) return pts[0].rho;
	return pts[n - 1].rho;
}

}  // namespace

float find_standard_rho(int planet, float h)
{
	if (planet == 1) return table_value(mars_rho, 13, h);
	rho_point pts[31];
	for (int i = 0; i < 31; i++) {
		pts[i].h = earth_rho_ft[i].h * con.fttomtrs;
		pts[i].rho = earth_rho_ft[i].rho * con.endtomed;
	}
	return table_value(pts, 31, h);
}

float find_temp_cel(float h)
{
	const rho_point* pts;
	int n;
	float top;
	if (env.planet == 0) {
		pts = earth_temp;
		n = 6;
		top = -92.5f;
	} else if (env.planet == 1) {
		pts = mars_temp;
		n = 3;
		top = -131.15f;
	} else {
		return 0;
	}
	float t = top;
	if (h >= pts[n - 1].h) {
		t = top;
	} else {
		// Below sea level the first segment is extended (warmer on the Earth).
		int seg = 0;
		while (seg < n - 2 && h >= pts[seg + 1].h) seg++;
		t = lerp_points(pts[seg], pts[seg + 1], h);
	}
	return t + (con.sl_T_cel - pts[0].rho);
}

float find_current_rho_rat()
{
	float P0, T0;
	if (env.planet == 0) {
		P0 = 101325.0f;
		T0 = 288.15f;
	} else if (env.planet == 1) {
		P0 = 920.0f;
		T0 = 213.15f;
	} else {
		return 1.0f;
	}
	return (con.sl_P_pas / P0) / ((con.sl_T_cel + 273.15f) / T0);
}

void ATMO_air_at_aircraft()
{
	const flt_struct& f = flt[0];
	float r = con.planet_rad + (float)f.dob_y;
	if (r != 0.0f) con.lcl_g = con.planet_mu / (r * r);
	// The air aloft is colder than at sea level by the standard fall; on the coldest day the planet
	// window allows that would go below absolute zero (and the pressure below nothing), so the air
	// is held at the window's coldest.
	con.lcl_T_cel = fmaxf(find_temp_cel((float)f.dob_ele), PLANET_T_MIN_CEL);
	float ratio = find_current_rho_rat();
	con.lcl_r_met = find_standard_rho(env.planet, (float)f.dob_ele) * ratio;
	float T_kel = con.lcl_T_cel + 273.15f;
	con.lcl_P_pas = con.lcl_r_met * con.R * T_kel;
	con.lcl_sig = con.lcl_r_met / 1.225f;
	// Held above absolute zero, the air always has a sound speed.
	float a2 = 1.4f * con.R * T_kel;
	if (a2 > 0.0f) con.lcl_a = sqrtf(a2);
	float M = con.lcl_a > 0.0f ? f.AV_msc / con.lcl_a : 0.0f;
	con.lcl_T_cel_total = T_kel * (1.0f + 0.2f * M * M) - 273.15f;
	atm.wave_length = atm.wave_height * atm.wave_length_to_height;
	atm.wave_speed = 1.34f * sqrtf(fmaxf(atm.wave_length * con.mtrstoft, 0.0f)) * con.ktstomsc;
}
