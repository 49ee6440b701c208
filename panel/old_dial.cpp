// The legacy gauges' dial model, their scale table and the flight instruments' laws.
#include "panel/old_dial.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_gauge_law.h"

namespace {

float round_out(float v) { return (float)std::trunc(v < 0 ? (double)v - 0.5 : (double)v + 0.5); }
// Whole part toward zero, held within the int range (NaN gives 0).
float cut(float v)
{
	if (!std::isfinite(v)) return v > 0 ? 2.0e9f : (v < 0 ? -2.0e9f : 0.0f);
	return (float)std::trunc(fltlim(v, -2.0e9f, 2.0e9f));
}
int eng_of(int en) { return intlim(en, 0, 7); }

// Linear position of v on the dial, without mirroring.
float linear(const old_dial* d, float v) { return interp(d->lo_val, d->lo_pos, d->hi_val, d->hi_pos, v, 0); }

}  // namespace

void OLD_dial_setup(old_dial* d, float lo_val, float hi_val, float lo_pos, float hi_pos, int entry,
                    int circular, int en, float s)
{
	*d = old_dial{};
	d->circular = circular, d->en = en, d->entry = entry >= 0 && entry < 50 ? entry : -1;
	// A kind's limit that is not a number (a zero gear ratio or jet face) leaves the minimum span.
	d->lo_val = std::isfinite(lo_val) ? lo_val : 0.0f;
	d->hi_val = std::isfinite(hi_val) ? hi_val : d->lo_val;
	d->lo_pos = lo_pos, d->hi_pos = hi_pos;
	const veh_struct& v = veh[0];
	if (d->entry >= 0 && v.cus_rnd_use[d->entry] != 0) {
		int e = d->entry;
		float lv = v.cus_rnd_lo_val[e], hv = v.cus_rnd_hi_val[e];
		float la = v.cus_rnd_lo_ang[e], ha = v.cus_rnd_hi_ang[e];
		if (std::isfinite(la) && std::isfinite(ha)) {
			d->lo_pos = circular ? la : la * s;
			d->hi_pos = circular ? ha : ha * s;
		}
		// Equal or unusable custom values put every value at the mean position.
		if (!std::isfinite(lv) || !std::isfinite(hv) || lv == hv) d->flat = 1;
		else d->lo_val = lv, d->hi_val = hv;
		float knee = v.cus_doub_val[e];
		float den = (hv - knee) * 0.5f + (knee - lv);
		if (!d->flat && v.cus_non_lin[e] != 0 && std::isfinite(knee) && std::isfinite(den) && den != 0.0f) {
			d->compressed = 1;
			d->c_lo = lv, d->c_knee = knee, d->c_k = (d->hi_pos - d->lo_pos) / den;
			if (!std::isfinite(d->c_k)) d->compressed = 0;
		}
	}
	if (d->hi_val < d->lo_val + 1.0f) d->hi_val = d->lo_val + 1.0f;
}

float OLD_dial_pos_en(const old_dial* d, float v, int en)
{
	float p;
	if (d->flat) p = (d->lo_pos + d->hi_pos) * 0.5f;
	else if (v != v) p = d->lo_pos;  // a missing value rests at the low end
	else if (d->compressed) {
		float P0 = d->lo_pos, P1 = d->hi_pos;
		p = v < d->c_knee ? P0 + (v - d->c_lo) * d->c_k
		                  : P0 + (d->c_knee - d->c_lo) * d->c_k + (v - d->c_knee) * d->c_k * 0.5f;
		p = fltlim(p, fltmin2(P0, P1), fltmax2(P0, P1));
		if (p != p) p = P0;
	} else {
		p = linear(d, v);
	}
	if (!std::isfinite(p)) p = std::isfinite(d->lo_pos + d->hi_pos) ? (d->lo_pos + d->hi_pos) * 0.5f : 0.0f;
	if (d->circular && d->entry >= 0 && veh[0].cus_rnd_mirror[d->entry] != 0 && (en % 2 + 2) % 2 == 1)
		p = 360.0f - p;
	return p;
}

float OLD_dial_pos(const old_dial* d, float v) { return OLD_dial_pos_en(d, v, d->en); }

void OLD_dial_scale(old_dial* d, int force_div1, float s, old_scale* out)
{
	*out = old_scale{};
	float a0 = cut(d->lo_pos);
	float a1 = fltlim(cut(d->hi_pos), a0, cut(d->lo_pos + 360.0f));
	// Values at a0 and a1 by the inverse of the linear law.
	auto inv = [&](float a) {
		float lo = fltmin2(d->lo_val, d->hi_val), hi = fltmax2(d->lo_val, d->hi_val);
		if (d->lo_pos == d->hi_pos) return (d->lo_val + d->hi_val) * 0.5f;
		// The travel's share first, so that the end of the travel gives the end value exactly.
		double f = ((double)a - d->lo_pos) / ((double)d->hi_pos - d->lo_pos);
		return fltlim((float)(d->lo_val + f * ((double)d->hi_val - d->lo_val)), lo, hi);
	};
	out->bottom = cut(inv(a0));
	out->top = cut(inv(a1));
	float span = out->top - out->bottom;
	if (d->circular) {
		float da = a1 - a0;
		da = fltwrap(da, 0.0f, 360.0f);
		span *= da / 330.0f;
	}
	if (s != 0.0f) span /= s;
	out->span = span;
	// The legacy dials know no finer step than the table's last row: every smaller span, or one
	// that is not a number, takes that row.
	float div = 1.0f;
	GAUGE_step(std::fmax(span, 0.8f), &out->minor, &out->major, &div);
	out->divisor = force_div1 ? 1.0f : div;
	d->lo_val = round_out(d->lo_val / out->major) * out->major;
	out->first = cut(round_out(out->bottom / out->major) * out->major);
}

int OLD_dial_ticks(const old_dial* d, const old_scale* sc, old_tick* out, int max)
{
	if (max > 500) max = 500;
	int n = 0;
	float end = sc->top + sc->minor;
	// Each tick is the first plus a whole number of steps, so that no rounding accumulates.
	for (float v = sc->first; v < end && n < max; n++) {
		old_tick& t = out[n];
		t = old_tick{};
		t.v = v;
		float q = v / sc->major;
		float whole = std::trunc(q + (v < 0 ? -0.00001f : 0.00001f));
		t.major = std::fabs(q - whole) < 0.00002f;
		t.pos = OLD_dial_pos(d, v);
		if (t.major) {
			float num = v / sc->divisor;
			if (sc->top < 10.0f) num *= 100.0f, t.point = 1;
			num = fltlim(std::fabs(num), 0.0f, 2.0e9f);
			t.digits = num >= 100.0f ? 3 : num >= 10.0f ? 2 : 1;
			float nn = num + 0.0001f;
			int h = (int)(nn / 100.0f), te = (int)((nn - 100.0f * (float)h) / 10.0f);
			int u = (int)(nn - 100.0f * (float)h - 10.0f * (float)te);
			int dig[3] = {h, te, u};
			for (int k = 3 - t.digits, c = 0; k < 3; k++, c++) t.text[c] = dig[k] >= 0 && dig[k] <= 9 ? (char)('0' + dig[k]) : '0';
		}
		float next = sc->first + (float)(n + 1) * sc->minor;
		if (!(next > v)) {  // the step is below the value's resolution
			n++;
			break;
		}
		v = next;
	}
	return n;
}

int OLD_gauge_undivided(int kind)
{
	if (kind >= 74 && kind <= 86) return 1;
	static const int k[] = {295, 302, 309, 316, 296, 303, 317, 297, 304, 311, 318, 298, 305, 312, 319};
	for (int x : k)
		if (x == kind) return 1;
	return 0;
}

void OLD_asi_range(float* lo, float* hi)
{
	const veh_struct& v = veh[0];
	*lo = v.vect_EQ ? 0.0f : fltlim(round_out((v.Vso_kts - 20.0f) / 10.0f) * 10.0f, 0.0f, 9999.0f);
	*hi = fltlim(round_out((v.Vne_kts + 20.0f) / 10.0f) * 10.0f, 0.0f, 9999.0f);
	if (*lo != *lo) *lo = 0.0f;
	if (*hi != *hi) *hi = 0.0f;
}

float OLD_asi_barber()
{
	float b = veh[0].Mmo * con.lcl_a * std::sqrt(fltmax2(con.lcl_sig, 0.0f)) * con.msctokts;
	b = fltlim(b, 0.0f, veh[0].Vne_kts);
	return b == b ? b : 0.0f;
}

void OLD_alt_needles(float h, float ang[3])
{
	if (!std::isfinite(h)) h = 0.0f;
	const veh_struct& v = veh[0];
	float rate = 0.36f, base = 0.0f;
	if (v.cus_rnd_use[3] != 0) {
		float r = (v.cus_rnd_hi_ang[3] - v.cus_rnd_lo_ang[3]) / (v.cus_rnd_hi_val[3] - v.cus_rnd_lo_val[3]);
		// An entry with equal values has no rate: the needle keeps its usual 0.36 degrees a foot.
		if (std::isfinite(r) && std::isfinite(v.cus_rnd_lo_ang[3])) rate = r, base = v.cus_rnd_lo_ang[3];
	}
	ang[0] = base + h * rate;
	ang[1] = base + 0.1f * h * rate;
	ang[2] = base + 0.01f * h * rate;
}

float OLD_vvi_angle(int kind, float v)
{
	struct law {
		int kind;
		float m1, a1, m2, a2, pw;
	};
	static const law kLaws[] = {
	    {122, 0, 0, 2000, 160, 1},       {123, 1000, 70, 3000, 150, 1}, {124, 0, 0, 2000, 160, 1},
	    {125, 0, 0, 5000, 160, 1},       {126, 1000, 60, 6000, 170, 0.65f},
	    {127, 0, 0, 2000, 160, 1},       {128, 0, 0, 5000, 160, 1},
	    {129, 1000, 60, 6000, 170, 0.65f}, {172, 1000, 30, 6000, 70, 0.65f},
	    {421, 0, 0, 2000, 160, 1},
	};
	const law* L = nullptr;
	for (const law& l : kLaws)
		if (l.kind == kind) L = &l;
	if (!L || !std::isfinite(v)) return 0.0f;
	float a = std::fabs(v), sign = v < 0 ? -1.0f : 1.0f, ang;
	if (a < L->m1) ang = sign * a / L->m1 * L->a1;
	else {
		float r = (a - L->m1) / (L->m2 - L->m1);
		float p = r <= 0.0f ? 0.0f : std::pow(r, L->pw);
		ang = sign * (L->a1 + (L->a2 - L->a1) * p);
	}
	return fltlim(ang, -L->a2, L->a2);
}

int OLD_eng_quantity(int kind, int* style)
{
	// Each style's seven kinds in one order: propeller RPM, N1, manifold, EPR, torque, fuel
	// flow, ITT (quantities 0, 2-7; 1 is the engine RPM of 461-464). 310 has no gauge.
	static const int kOrder[7] = {0, 2, 3, 4, 5, 6, 7};
	int q = -1, st = -1;
	if (kind >= 294 && kind <= 321 && kind != 310) q = kOrder[(kind - 294) % 7], st = (kind - 294) / 7;
	else if (kind >= 461 && kind <= 464) q = 1, st = kind - 461;
	if (style) *style = st;
	return q;
}

// Highest fuel flow, kg/s, of engine e by its type.
static float top_fuel_flow(int e)
{
	const veh_struct& v = veh[0];
	switch (v.engn_type[e]) {
	case 6: case 7: return v.SFC[e] * v.rock_max_opt;
	case 4: case 5: return v.SFC[e] * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
	case 0: case 1: case 2: case 3: case 8: return v.SFC[e] * v.power_max;
	default: return 0.001f;
	}
}

int OLD_gauge_dial(int kind, int en, int ec_type, float s, old_dial* d)
{
	const veh_struct& v = veh[0];
	int e = eng_of(en);
	float lo = 0, hi = 0;
	int entry = -1;
	if (kind >= 80 && kind <= 85) {
		OLD_asi_range(&lo, &hi);
		OLD_dial_setup(d, lo, hi, 0, 330, 0, 1, 0, s);
		return 1;
	}
	if (kind == 86) {
		hi = round_out((v.Mmo + 0.1f) / 0.1f) * 0.1f;
		OLD_dial_setup(d, 0, hi, 0, 330, 1, 1, 0, s);
		return 1;
	}
	if (kind == 440) {
		OLD_dial_setup(d, -1000, 1000, 110, 440, 2, 1, 0, s);
		return 1;
	}
	int style = -1;
	int q = kind == 322 || kind == 323 ? 1 : OLD_eng_quantity(kind, &style);
	switch (q) {
	case 0:
		hi = v.RSC_redline_PROP * con.rsctorpm * 1.2f, entry = 4;
		if (v.prop_type[e] == 5) hi *= v.prop_gear_rat[0] / v.prop_gear_rat[e];
		break;
	case 1: hi = v.RSC_redline_ENGN * con.rsctorpm * 1.2f, entry = 4; break;
	case 2: hi = 100, entry = 5; break;
	case 3: hi = v.MP_max, entry = 7; break;
	case 4: lo = 1, hi = v.thrust_max / v.face_jet / con.sl_P_pas + 1.0f, entry = 8; break;
	case 5: hi = 100, entry = 9; break;
	case 6: hi = con.kgstolbs * top_fuel_flow(e) * 3600.0f, entry = 10; break;
	case 7: hi = v.max_ITT, entry = 11; break;
	default: return 0;
	}
	int circular = kind == 322 || kind == 323 || style == 0 || style == 1;
	if (circular) OLD_dial_setup(d, lo, hi, -135, 135, entry, 1, en, s);
	else if (ec_type != 0) OLD_dial_setup(d, lo, hi, -40 * s, 60 * s, entry, 0, en, s);
	else OLD_dial_setup(d, lo, hi, -48 * s, 33 * s, entry, 0, en, s);
	return 1;
}
