// The laws of the round gauges, shared with the picture generator (tools/panels).
#include "panel/p_gauge_law.h"

#include <cmath>

namespace {

float mean_or_zero(float a, float b)
{
	float m = (a + b) * 0.5f;
	return std::isfinite(m) ? m : 0.0f;
}

// The clamped straight line; equal ends give the mean of the two angles.
float clamped_line(float x1, float y1, float x2, float y2, float x)
{
	if (x1 == x2) return (y1 + y2) * 0.5f;
	float v = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
	float lo = y1 < y2 ? y1 : y2, hi = y1 < y2 ? y2 : y1;
	return v < lo ? lo : (v > hi ? hi : v);
}

struct preset_curve {
	float s[4], start, k[3], p[3];
};

const preset_curve* preset_of(int kind)
{
	static const preset_curve ga200 = {{0, 40, 120, 200}, 0, {0.75f, 2.2f, 1.425f}, {1.2f, 1.0f, 0.85f}};
	static const preset_curve ga300 = {{0, 60, 140, 300}, 0, {0.7f, 1.625f, 1.025f}, {2.0f, 0.95f, 0.95f}};
	static const preset_curve bc = {{0, 60, 200, 400}, 0, {0.4333f, 1.1f, 0.75f}, {1.2f, 1.0f, 0.86f}};
	static const preset_curve hm = {{0, 60, 250, 450}, -8, {0.1333f, 1.2842f, 0.45f}, {1.2f, 1.0f, 0.86f}};
	switch (kind) {
	case 74: return &ga200;
	case 75: return &ga300;
	case 76: case 77: return &bc;
	case 78: case 79: case 527: return &hm;
	}
	return nullptr;
}

// f to the power p, where a power of zero stays zero (and so never a NaN for f = 0).
float power_of(float f, float p) { return f <= 0.0f ? 0.0f : std::pow(f, p); }

}  // namespace

float GAUGE_line_ang(float lo_val, float lo_ang, float hi_val, float hi_ang, float val)
{
	float a = clamped_line(lo_val, lo_ang, hi_val, hi_ang, val);
	return std::isfinite(a) ? a : mean_or_zero(lo_ang, hi_ang);
}

float GAUGE_compressed_ang(float L, float H, float D, float a_lo, float a_hi, float val)
{
	if (!(H != L) || !std::isfinite(L) || !std::isfinite(H) || std::isnan(D))
		return mean_or_zero(a_lo, a_hi);
	// The full-rate band and the values on each side of it that run at half rate.
	float dob_hi_val = D < H ? D : H;
	float dob_lo_val = -D > L ? -D : L;
	float delval_2 = dob_hi_val - dob_lo_val;
	float delval_1 = (H - L) - delval_2;
	float denom = delval_1 / 2.0f + delval_2;
	// An inverted full-rate band (D below zero, or a low end above D) has no sound reading.
	if (delval_2 < 0.0f || !(denom != 0.0f)) return mean_or_zero(a_lo, a_hi);
	volatile float scale_2 = (a_hi - a_lo) / denom;  // 32-bit degrees per unit at full rate
	volatile float scale_1 = scale_2 / 2.0f;
	float dob_hi_ang = a_hi - (H - dob_hi_val) * scale_1;
	float dob_lo_ang = a_lo + (dob_lo_val - L) * scale_1;
	float a;
	if (val < dob_lo_val) a = clamped_line(L, a_lo, dob_lo_val, dob_lo_ang, val);
	else if (val < dob_hi_val) a = clamped_line(dob_lo_val, dob_lo_ang, dob_hi_val, dob_hi_ang, val);
	else a = clamped_line(dob_hi_val, dob_hi_ang, H, a_hi, val);
	return std::isfinite(a) ? a : mean_or_zero(a_lo, a_hi);
}

bool GAUGE_preset_asi_ang(int kind, float u, float* angle)
{
	const preset_curve* c = preset_of(kind);
	if (!c) return false;
	float a = c->start;
	if (u >= c->s[0]) a += power_of(clamped_line(c->s[0], 0, c->s[1], 1, u), c->p[0]) * (c->s[1] - c->s[0]) * c->k[0];
	if (u >= c->s[1]) a += power_of(clamped_line(c->s[1], 0, c->s[2], 1, u), c->p[1]) * (c->s[2] - c->s[1]) * c->k[1];
	// The top segment is not held: above s3 the needle keeps turning until the 360 hold.
	if (u >= c->s[2]) a += power_of((u - c->s[2]) / (c->s[3] - c->s[2]), c->p[2]) * (c->s[3] - c->s[2]) * c->k[2];
	if (!(a >= 0.0f)) a = 0.0f;  // also a speed that is not a number
	if (a > 360.0f) a = 360.0f;
	*angle = a;
	return true;
}

void GAUGE_step(float range, float* step, float* modnum, float* units)
{
	static const float rows[][4] = {
	    {40000000, 2000000, 10000000, 100000}, {20000000, 1000000, 5000000, 100000},
	    {8000000, 500000, 2000000, 100000},    {4000000, 200000, 1000000, 10000},
	    {2000000, 100000, 500000, 10000},      {800000, 50000, 200000, 10000},
	    {400000, 20000, 100000, 1000},         {200000, 10000, 50000, 1000},
	    {80000, 5000, 20000, 1000},            {40000, 2000, 10000, 1000},
	    {20000, 1000, 5000, 1000},             {8000, 500, 2000, 100},
	    {4000, 200, 1000, 100},                {2000, 100, 500, 100},
	    {800, 50, 200, 100},                   {400, 20, 100, 10},
	    {200, 10, 50, 10},                     {80, 5, 20, 10},
	    {40, 2, 10, 10},                       {20, 1, 5, 1},
	    {8, 0.5f, 2, 1},                       {4, 0.2f, 1, 1},
	    {2, 0.1f, 0.5f, 0.1f},                 {0.8f, 0.05f, 0.2f, 0.1f},
	};
	for (const auto& r : rows)
		if (range >= r[0]) {
			*step = r[1];
			*modnum = r[2];
			*units = r[3];
			return;
		}
	*step = 0.02f;
	*modnum = 0.1f;
	*units = 0.1f;
}

float GAUGE_twin_fuel_ang(int right, float fuel, float capacity)
{
	float mid = right ? -90.0f : 90.0f;
	if (!(capacity != 0.0f)) return mid;
	float a = right ? -135.0f + 90.0f * fuel / capacity : 135.0f - 90.0f * fuel / capacity;
	if (!std::isfinite(a)) return mid;
	float lo = right ? -135.0f : 45.0f, hi = right ? -45.0f : 135.0f;
	return a < lo ? lo : (a > hi ? hi : a);
}
