// Numeric, geometry and text helpers shared by every program: clamps, wraps, rounding,
// interpolation, the world/body rotations, quaternions, latitude/longitude <-> local region
// coordinates, the repeatable random ratios, and the small character and runway texts.
// Angles at every interface are degrees. The small ones are inline: they sit in per-frame loops.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

using std::string;

// ---------------------------------------------------------------- clamps, ranges, wraps

// x held within lo..hi.
inline int intlim(int x, int lo, int hi) { return x < lo ? lo : (x > hi ? hi : x); }
// x held within lo..hi.
inline float fltlim(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
// 1 when lo <= x <= hi.
inline int intrange(int x, int lo, int hi) { return (lo <= x && x <= hi) ? 1 : 0; }
// 1 when lo <= x <= hi; a NaN is never in range.
inline int fltrange(float x, float lo, float hi) { return (lo <= x && x <= hi) ? 1 : 0; }
// 1 when the point lies in the box, all four sides included.
inline int flt_box(float x, float y, float x_lo, float y_lo, float x_hi, float y_hi)
{
	return (x_lo <= x && x <= x_hi && y_lo <= y && y <= y_hi) ? 1 : 0;
}

// Steps x into lo..hi (both inclusive) by whole ranges; an empty, reversed or non-finite
// range or value comes back unchanged. A value many ranges away is first brought near by
// a remainder, so the stepping always ends even where one step is below the float's spacing.
template <typename T> inline T HL_wrap(T x, T lo, T hi)
{
	T r = hi - lo;
	if (r == 0) return x;
	if (!(r > 0) || !std::isfinite(r) || !std::isfinite(x)) return x;
	if (x < lo - 64 * r || x > hi + 64 * r) x = lo + std::fmod(x - lo, r);
	while (x < lo) x += r;
	while (x > hi) x -= r;
	return x;
}
// x moved into lo..hi by whole multiples of hi - lo (360 stays 360 in 0..360).
inline float fltwrap(float x, float lo, float hi) { return HL_wrap<float>(x, lo, hi); }
// The same on doubles.
inline double dobwrap(double x, double lo, double hi) { return HL_wrap<double>(x, lo, hi); }
// x moved into lo..hi by whole multiples of hi - lo + 1 (12 in 0..11 gives 0).
inline int intwrap(int x, int lo, int hi)
{
	int64_t r = (int64_t)hi - lo + 1;
	if (r <= 0) return x;
	int64_t d = ((int64_t)x - lo) % r;
	if (d < 0) d += r;
	return (int)(lo + d);
}

// Nearest integer, halves away from zero; held within the int range, a NaN gives 0.
inline int intround(float x)
{
	float v = x >= 0.0f ? x + 0.5f : x - 0.5f;
	if (v != v) return 0;
	if (v >= 2147483648.0f) return INT32_MAX;
	if (v <= -2147483648.0f) return INT32_MIN;
	return (int)v;
}

// Value at x of the line through (x1, y1) and (x2, y2); without extrapolation held between
// y1 and y2. Equal x1 and x2 give the mean of y1 and y2.
inline float interp(float x1, float y1, float x2, float y2, float x, int extrapolate)
{
	if (x1 == x2) return (y1 + y2) * 0.5f;
	float v = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
	if (extrapolate) return v;
	float lo = y1 < y2 ? y1 : y2;
	float hi = y1 < y2 ? y2 : y1;
	return fltlim(v, lo, hi);
}

// ---------------------------------------------------------------- minimum, maximum, arithmetic

inline int intmax2(int a, int b) { return a > b ? a : b; }
inline float fltmax2(float a, float b) { return a > b ? a : b; }
inline float fltmin2(float a, float b) { return a < b ? a : b; }
inline float fltmax4(float a, float b, float c, float d) { return fltmax2(fltmax2(a, b), fltmax2(c, d)); }
inline float fltmin4(float a, float b, float c, float d) { return fltmin2(fltmin2(a, b), fltmin2(c, d)); }
inline float sqr(float x) { return x * x; }
inline float flt_abs(float x) { return x >= 0.0f ? x : -x; }
inline float pythag(float a, float b) { return sqrtf(a * a + b * b); }

// ---------------------------------------------------------------- geometry and attitude

// 1 when (px, py) lies on the left of the directed edge (x1, y1) -> (x2, y2), widened by
// margin along the axis of the test; a degenerate edge accepts nothing.
inline int inside_cw_reg(float x1, float y1, float x2, float y2, float px, float py, float margin)
{
	float dx = x2 - x1, dy = y2 - y1;
	if (flt_abs(dy) > flt_abs(dx)) {
		float xe = x1 + dx / dy * (py - y1);
		return (dy > 0.0f ? (px - margin < xe) : (px + margin > xe)) ? 1 : 0;
	}
	if (dx == 0.0f) return 0;
	float ye = y1 + dy / dx * (px - x1);
	return (dx > 0.0f ? (py + margin > ye) : (py - margin < ye)) ? 1 : 0;
}

// 1 when the aircraft (0..ACF_MAX-1) holds a weapon in slot 0..23.
int wpn_can_exist(int aircraft, int slot);

// World vector in the axes of a body with the given heading, pitch and roll sines and cosines.
inline void wrl_to_any(float x, float y, float z, float* out_x, float* out_y, float* out_z,
                       float sin_psi, float cos_psi, float sin_the, float cos_the, float sin_phi,
                       float cos_phi)
{
	float a = cos_psi * x + sin_psi * z;
	float b = cos_psi * z - sin_psi * x;
	float c = sin_the * b + cos_the * y;
	*out_z = cos_the * b - sin_the * y;
	*out_x = cos_phi * a - sin_phi * c;
	*out_y = sin_phi * a + cos_phi * c;
}

// Body-axes vector in world axes: the exact inverse of wrl_to_any.
inline void any_to_wrl(float x, float y, float z, float* out_x, float* out_y, float* out_z,
                       float sin_psi, float cos_psi, float sin_the, float cos_the, float sin_phi,
                       float cos_phi)
{
	float a = sin_phi * y + cos_phi * x;
	float c = cos_phi * y - sin_phi * x;
	float b = sin_the * c + cos_the * z;
	*out_y = cos_the * c - sin_the * z;
	*out_x = cos_psi * a - sin_psi * b;
	*out_z = sin_psi * a + cos_psi * b;
}

// First component of (a, b) turned by deg degrees: a cos - b sin.
float rx3d(float a, float b, float deg);
// Second component of (a, b) turned by deg degrees: a sin + b cos.
float rz3d(float a, float b, float deg);

// Unit quaternion (scalar first) of heading psi, pitch the, roll phi in degrees.
void init_quaternion(float psi, float the, float phi, float* q);

// out = a x b, scalar first; out may be a or b.
inline void mul_quat(const float* a, const float* b, float* out)
{
	float o0 = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
	float o1 = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
	float o2 = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
	float o3 = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
	out[0] = o0;
	out[1] = o1;
	out[2] = o2;
	out[3] = o3;
}

// Heading 0..360, pitch -90..90 and roll -180..180 of q; then rescales q to unit length
// (a zero quaternion gives 0, 0, 0 and is left as it is).
void quat_to_euler(float* q, float* psi, float* the, float* phi);

// Local x (east), y (up), z (south) in metres of a latitude, longitude and elevation in the
// loaded region (env, con.planet_rad); works across the 180th meridian.
void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele);
// xdob_xyz_with_latlonel at elevation 0 for every longitude lon[i] (i < ni) with every
// latitude lat[j] (j < nj), with the same values, as floats into out[i * row + j]; each sine
// and cosine is taken once per longitude or latitude instead of once per point.
void xdob_xyz_grid(const double* lat, int nj, const double* lon, int ni, float (*out)[3], int row);
// Latitude, longitude (-180..180) and elevation of a local x, y, z: the inverse of the above.
void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z);

// ---------------------------------------------------------------- random ratios

// Fills randrat from the program's generator; once at start-up.
void init_rand_rat();
// lo + r (hi - lo) / 32767 with r a fresh draw of SYS_rand().
float flt_rand(float lo, float hi);
// lo + r (hi - lo + 1) / 32768 in integer arithmetic with r a fresh draw of SYS_rand(): a
// whole number from lo to hi, both included.
int int_rand(int lo, int hi);
// lo + (hi - lo) randrat[seed mod 10000]: the same for the same seed on every run; a
// negative seed is folded into 0..9999.
float flt_seedrand(float lo, float hi, int seed);

// ---------------------------------------------------------------- characters and numbers

// '0'..'9' for 0..9, '0' for anything else.
inline char int_to_chr(int d) { return (d >= 0 && d <= 9) ? (char)('0' + d) : '0'; }
// 0..9 for a digit, 1 for '+', -1 for '-', 0 otherwise.
inline int chr_to_int(const char& c)
{
	if (c >= '0' && c <= '9') return c - '0';
	if (c == '+') return 1;
	if (c == '-') return -1;
	return 0;
}
// True when every character is a digit, '+' or '-' (an empty text too).
inline bool str_is_int(const string& s)
{
	for (char c : s)
		if (!((c >= '0' && c <= '9') || c == '+' || c == '-')) return false;
	return true;
}
// Decimal text of value with at least min_digits digits (at most ten) into buffer (12 bytes).
void int_to_str(int value, char* buffer, int min_digits);
// A text of 1 to 9 characters that are all digits, '+' or '-' read as the sum of each
// character's value times its power of ten; anything else (the empty text included) gives -1.
int str_to_int(const char* text);
// 'A'..'Z' to 'a'..'z' in place.
inline void xchr_to_lower(char* c) { if (*c >= 'A' && *c <= 'Z') *c = (char)(*c - 'A' + 'a'); }
// 'a'..'z' to 'A'..'Z' in place.
inline void xchr_to_upper(char* c) { if (*c >= 'a' && *c <= 'z') *c = (char)(*c - 'a' + 'A'); }
// Character of the identifier-entry code: 0 blank, 1..10 digits, 11..36 letters, 37 '-'.
inline char code_to_char(int code)
{
	if (code == 0) return ' ';
	if (code >= 1 && code <= 10) return (char)('0' + code - 1);
	if (code >= 11 && code <= 36) return (char)('A' + code - 11);
	if (code == 37) return '-';
	return '0';
}
// Code of a character of that table; any other character gives 1.
inline int char_to_code(char c)
{
	if (c == ' ') return 0;
	if (c >= '0' && c <= '9') return c - '0' + 1;
	if (c >= 'A' && c <= 'Z') return c - 'A' + 11;
	if (c == '-') return 37;
	return 1;
}
// Decimals to show x with: 0 above 9999.9, 1 above 999.9, 2 above 99.9, 3 above 9.9, else 4.
inline int dec_needed(float x)
{
	double m = std::fabs((double)x);
	if (m > 9999.9) return 0;
	if (m > 999.9) return 1;
	if (m > 99.9) return 2;
	if (m > 9.9) return 3;
	return 4;
}

// ---------------------------------------------------------------- navigation database texts

// Designators of both ends of a runway of vec_apt ('2 7 L' and '0 9 R'); Terraforge's style
// (app_kind) leaves out the blanks. Indices outside the database give two empty texts.
void get_rway_strings(int airport, int runway, string* this_end, string* other_end);
// Appends "PAD " or "RWY " and the designator (a last 'x' shown as a blank) to out.
void rway_to_cs(string id, string* out);
// 19-character relative path of the scenery tile whose south-west corner is (lat, lon).
void return_latlon_str_ENV(int lat, int lon, string* out);
// Index of the nearest airport (kind 1), fix (11) or navaid of that type with this id;
// kind 13 always gives 0. False, index untouched, when nothing matches.
bool get_index_from_id(string id, int kind, int* index, float lat, float lon);
