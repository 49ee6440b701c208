// The helpers of hl_math_fun.h that read the global records: weapon slots, turns and
// quaternions (con), region coordinates (env, con), random ratios (randrat) and the texts
// built from the navigation database.
#include "framework/hl_math_fun.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "platform/sys_rand.h"

int wpn_can_exist(int aircraft, int slot)
{
	if (aircraft < 0 || aircraft >= ACF_MAX) return 0;
	if (slot < 0 || slot > 23) return 0;
	return veh[aircraft].wpn[slot].type != 0 ? 1 : 0;
}

float rx3d(float a, float b, float deg)
{
	float r = deg * con.degtorad;
	return a * cosf(r) - b * sinf(r);
}

float rz3d(float a, float b, float deg)
{
	float r = deg * con.degtorad;
	return a * sinf(r) + b * cosf(r);
}

void init_quaternion(float psi, float the, float phi, float* q)
{
	float h = psi * con.degtorad * 0.5f;
	float t = the * con.degtorad * 0.5f;
	float f = phi * con.degtorad * 0.5f;
	float ch = cosf(h), sh = sinf(h);
	float ct = cosf(t), st = sinf(t);
	float cf = cosf(f), sf = sinf(f);
	q[0] = ch * ct * cf + sh * st * sf;
	q[1] = ch * ct * sf - sh * st * cf;
	q[2] = ch * st * cf + sh * ct * sf;
	q[3] = sh * ct * cf - ch * st * sf;
}

void quat_to_euler(float* q, float* psi, float* the, float* phi)
{
	float q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
	float h = atan2f(2.0f * (q0 * q3 + q1 * q2), q0 * q0 + q1 * q1 - q2 * q2 - q3 * q3);
	float w = fltlim(2.0f * (q1 * q3 - q0 * q2), -1.0f, 1.0f);
	float r = atan2f(2.0f * (q0 * q1 + q2 * q3), q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3);
	*psi = fltwrap(h * con.radtodeg, 0.0f, 360.0f);
	*the = -asinf(w) * con.radtodeg;
	*phi = fltwrap(r * con.radtodeg, -180.0f, 180.0f);

	// Rescaling removes the drift of one integration step; a zero quaternion has no
	// length to rescale and is left as it is.
	float len2 = q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3;
	if (!(len2 > 0.0f) || !std::isfinite(len2)) return;
	float s = sqrtf(1.0f / len2);
	q[0] = q0 * s;
	q[1] = q1 * s;
	q[2] = q2 * s;
	q[3] = q3 * s;
}

// The planet index into the region tables, held to the two planets they have.
static int HL_planet() { return env.planet == 1 ? 1 : 0; }

void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele)
{
	double dtr = con.degtorad;
	double R = con.planet_rad;
	int p = HL_planet();
	double c_lat = ((double)env.lat_sou + lat_secs_os[p]) * dtr;
	double c_lon = (double)env.lon_wes + lon_secs_os[p];

	// One turn is taken off in degrees, before the conversion, so that the turn and the
	// angle use the same degree constant and a point across the 180th meridian keeps its
	// full precision.
	double dl = lon - c_lon;
	if (dl < -180.0) dl += 360.0;
	if (dl > 180.0) dl -= 360.0;
	double d = dl * dtr;

	double r = R + ele;
	double la = lat * dtr;
	double X = r * cos(la) * sin(d);
	double Y0 = r * cos(la) * cos(d);
	double Z0 = r * sin(la);
	*x = X;
	*y = Y0 * cos(c_lat) + Z0 * sin(c_lat) - R;
	*z = Y0 * sin(c_lat) - Z0 * cos(c_lat);
}

void xdob_xyz_grid(const double* lat, int nj, const double* lon, int ni, float (*out)[3], int row)
{
	// The same steps as xdob_xyz_with_latlonel, in the same order, so every value is the same.
	double dtr = con.degtorad;
	double R = con.planet_rad;
	int p = HL_planet();
	double c_lat = ((double)env.lat_sou + lat_secs_os[p]) * dtr;
	double c_lon = (double)env.lon_wes + lon_secs_os[p];
	double cos_c = cos(c_lat), sin_c = sin(c_lat);
	double r = R + 0.0;
	std::vector<double> cos_la((size_t)(nj > 0 ? nj : 0)), sin_la(cos_la.size());
	for (int j = 0; j < nj; j++) {
		double la = lat[j] * dtr;
		cos_la[(size_t)j] = cos(la);
		sin_la[(size_t)j] = sin(la);
	}
	for (int i = 0; i < ni; i++) {
		double dl = lon[i] - c_lon;
		if (dl < -180.0) dl += 360.0;
		if (dl > 180.0) dl -= 360.0;
		double d = dl * dtr;
		double sin_d = sin(d), cos_d = cos(d);
		float(*o)[3] = out + (size_t)i * (size_t)row;
		for (int j = 0; j < nj; j++) {
			double X = r * cos_la[(size_t)j] * sin_d;
			double Y0 = r * cos_la[(size_t)j] * cos_d;
			double Z0 = r * sin_la[(size_t)j];
			o[j][0] = (float)X;
			o[j][1] = (float)(Y0 * cos_c + Z0 * sin_c - R);
			o[j][2] = (float)(Y0 * sin_c - Z0 * cos_c);
		}
	}
}

// asin of a ratio that rounding may carry just past +-1.
static double HL_asin_held(double v)
{
	if (v > 1.0) v = 1.0;
	if (v < -1.0) v = -1.0;
	return asin(v);
}

void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z)
{
	double dtr = con.degtorad;
	double rtd = con.radtodeg;
	double R = con.planet_rad;
	int p = HL_planet();
	double c_lat = ((double)env.lat_sou + lat_secs_os[p]) * dtr;
	double c_lon = (double)env.lon_wes + lon_secs_os[p];

	double pr = y + R;
	double n = z * cos(c_lat) - pr * sin(c_lat);
	double m = z * sin(c_lat) + pr * cos(c_lat);
	double u = sqrt(m * m + x * x + n * n);
	*ele = u - R;
	if (!(u > 0.0)) {  // the planet's centre: no direction, so the region centre is given
		*lat = c_lat * rtd;
		*lon = c_lon;
		return;
	}
	double la = HL_asin_held(-n / u);
	*lat = la * rtd;
	double ring = u * cos(la);
	double d = ring > 0.0 ? HL_asin_held(x / ring) : 0.0;  // at a pole every longitude is one
	*lon = dobwrap(d * rtd + c_lon, -180.0, 180.0);
}

float flt_rand(float lo, float hi)
{
	return lo + (float)SYS_rand() * (hi - lo) / 32767.0f;
}

int int_rand(int lo, int hi)
{
	return lo + SYS_rand() * (hi - lo + 1) / 32768;
}

void init_rand_rat()
{
	for (int i = 0; i < 10000; i++) randrat[i] = flt_rand(0.0f, 0.9999f);
}

float flt_seedrand(float lo, float hi, int seed)
{
	int i = seed % 10000;
	if (i < 0) i += 10000;
	return lo + (hi - lo) * randrat[i];
}

void int_to_str(int value, char* buffer, int min_digits)
{
	if (min_digits > 10) min_digits = 10;
	if (min_digits < 1) min_digits = 1;
	// Through 64 bits so the most negative int has a magnitude too.
	int64_t mag = value < 0 ? -(int64_t)value : (int64_t)value;
	char digits[10];
	int n = 0;
	do {
		digits[n++] = (char)('0' + mag % 10);
		mag /= 10;
	} while (mag > 0 && n < 10);
	while (n < min_digits) digits[n++] = '0';
	int k = 0;
	if (value < 0) buffer[k++] = '-';
	while (n > 0) buffer[k++] = digits[--n];
	buffer[k] = 0;
}

// Other end's designator letter: left and right swap, centre and none stay, others vanish.
static char HL_mirror_suffix(char c)
{
	if (c == 'L') return 'R';
	if (c == 'R') return 'L';
	if (c == 'C' || c == 'x') return c;
	return 0;
}

static bool HL_is_num_chr(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }

// Appends the characters to buf, with a blank between them in the simulator's style; a NUL
// ends the text there, as in the fixed buffers the designators are built in.
static void HL_put_designator(string* buf, const char* c, int n, bool blanks)
{
	for (int i = 0; i < n; i++) {
		if (i > 0 && blanks) buf->push_back(' ');
		if (c[i] == 0) return;
		buf->push_back(c[i]);
	}
}

void get_rway_strings(int airport, int runway, string* this_end, string* other_end)
{
	this_end->clear();
	other_end->clear();
	if (airport < 0 || airport >= (int)vec_apt.size()) return;
	if (runway < 0 || runway >= (int)vec_apt[airport].rwy.size()) return;
	const char* c = vec_apt[airport].rwy[runway].num_str;
	bool blanks = app_kind != APP_TERRAFORGE;

	HL_put_designator(this_end, c, 3, blanks);
	if (c[0] == 'x') {
		*other_end = *this_end;
		return;
	}
	if (c[0] == 'H') {
		*other_end = *this_end;
		if (!this_end->empty()) this_end->pop_back();
		if (!other_end->empty()) other_end->pop_back();
		*this_end += "to North";
		*other_end += "to South";
		return;
	}
	int n = (HL_is_num_chr(c[0]) && HL_is_num_chr(c[1])) ? 10 * chr_to_int(c[0]) + chr_to_int(c[1]) : -1;
	int m = n + 18;
	while (m < 1) m += 36;
	while (m > 36) m -= 36;
	char o[3] = {(char)('0' + m / 10), (char)('0' + m % 10), HL_mirror_suffix(c[2])};
	HL_put_designator(other_end, o, 2, blanks);
	if (blanks) other_end->push_back(' ');
	if (o[2]) other_end->push_back(o[2]);
}

void rway_to_cs(string id, string* out)
{
	if (!id.empty() && id.back() == 'x') id.back() = ' ';
	*out += (!id.empty() && id[0] == 'H') ? "PAD " : "RWY ";
	*out += id;
}

// Sign and zero-padded digits of v into s; digits beyond the width are dropped so the
// text keeps its fixed layout whatever the value.
static void HL_put_signed(char* s, int v, int width)
{
	int64_t mag = v < 0 ? -(int64_t)v : (int64_t)v;
	s[0] = v < 0 ? '-' : '+';
	for (int i = width; i >= 1; i--) {
		s[i] = (char)('0' + mag % 10);
		mag /= 10;
	}
}

void return_latlon_str_ENV(int lat, int lon, string* out)
{
	int fl = (lat + 90) / 10 * 10 - 90;
	int fo = (lon + 180) / 10 * 10 - 180;
	char s[19];
	HL_put_signed(s + 0, fl, 2);
	HL_put_signed(s + 3, fo, 3);
	s[7] = '/';  // the folder separator of this system
	HL_put_signed(s + 8, lat, 2);
	HL_put_signed(s + 11, lon, 3);
	memcpy(s + 15, ".env", 4);
	out->assign(s, 19);
}

// A fixed-size identifier field as text, up to its first NUL.
template <size_t N> static string HL_field(const char (&f)[N]) { return string(f, strnlen(f, N)); }

// Makes rec the best so far when it is strictly nearer than best.
static void HL_try_nearer(int rec, float rlat, float rlon, float lat, float lon, float* best,
                          int* index, bool* found)
{
	float dis = sqrtf((rlon - lon) * (rlon - lon) + (rlat - lat) * (rlat - lat));
	if (dis < *best) {
		*best = dis;
		*index = rec;
		*found = true;
	}
}

bool get_index_from_id(string id, int kind, int* index, float lat, float lon)
{
	if (id.size() >= 4 && id[3] == ' ') id.pop_back();
	if (id.size() >= 3 && id[2] == ' ') id.pop_back();
	if (kind == 13) {
		*index = 0;
		return true;
	}
	float best = 999.9f;
	bool found = false;
	if (kind == 1) {
		for (int i = 0; i < (int)vec_apt.size(); i++) {
			const vec_apt_struct& a = vec_apt[i];
			if (a.rwy.empty() || HL_field(a.apt_id) != id) continue;  // no runway, no position
			HL_try_nearer(i, a.rwy[0].lat, a.rwy[0].lon, lat, lon, &best, index, &found);
		}
	} else if (kind == 11) {
		for (int i = 0; i < (int)vec_fix.size(); i++) {
			const vec_fix_struct& f = vec_fix[i];
			if (HL_field(f.fix_name) != id) continue;
			HL_try_nearer(i, f.lat, f.lon, lat, lon, &best, index, &found);
		}
	} else {
		for (int i = 0; i < (int)vec_nav.size(); i++) {
			const vec_nav_struct& v = vec_nav[i];
			if (v.type != kind || HL_field(v.nav_id) != id) continue;
			HL_try_nearer(i, v.lat, v.lon, lat, lon, &best, index, &found);
		}
	}
	return found;
}

int str_to_int(const char* text)
{
	int n = 0;
	while (n < 10 && text[n]) n++;
	if (n < 1 || n > 9) return -1;
	int sum = 0;
	for (int i = 0; i < n; i++) {
		char c = text[i];
		int digit;
		if (c >= '0' && c <= '9') digit = c - '0';
		else if (c == '+' || c == '-') digit = c - '0';  // the sign characters count by their code
		else return -1;
		sum = sum * 10 + digit;
	}
	return sum;
}
