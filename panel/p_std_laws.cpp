// The scale laws of the standard instruments (see the header).
#include "panel/p_std_laws.h"

#include <cmath>

namespace {

struct dial_law {
	float x1, y1, x2, y2, e;
};

bool law_of(int k, dial_law* d)
{
	switch (k) {
	case 122: case 124: case 127: *d = {0, 0, 2000, 160, 1.0f}; return true;
	case 125: case 128: *d = {0, 0, 5000, 160, 1.0f}; return true;
	case 123: *d = {1000, 70, 3000, 150, 1.0f}; return true;
	case 126: case 129: case 529: *d = {1000, 60, 6000, 170, 0.65f}; return true;
	}
	return false;
}

float hold(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

bool VVI_dial_law(int kind, float fpm, float* angle)
{
	dial_law d;
	if (!law_of(kind, &d)) return false;
	float w = std::fabs(fpm);
	// Below the break the scale is linear to it; above, a power law to full scale.
	float a = w < d.x1 ? w / d.x1 * d.y1 : d.y1 + (d.y2 - d.y1) * std::pow((w - d.x1) / (d.x2 - d.x1), d.e);
	if (fpm != fpm) return *angle = 0.0f, true;  // a speed that is no number shows zero
	*angle = hold(fpm < 0.0f ? -a : a, -d.y2, d.y2);
	return true;
}

float VVI_element_law(float fpm)
{
	const float ang_max = 63.0f;
	float r = std::pow(std::fabs(fpm) / 3000.0f, 0.25f);
	float g = hold(0.1f + (ang_max / 3000.0f - 0.1f) * r, ang_max / 3000.0f, 0.1f);
	return hold(fpm * g, -ang_max, ang_max);
}

float ALT_default_angle(float h_ft, int n)
{
	static const float per_ft[3] = {0.36f, 0.036f, 0.0036f};
	return per_ft[n < 0 ? 0 : (n > 2 ? 2 : n)] * h_ft;
}
