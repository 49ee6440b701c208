// Scanning of memory-mapped database text in place: the caller holds the bytes, a read
// position and the length; each scan reads at the position and advances it past what it
// consumed. Blanks (space only) separate fields; NUL, CR and LF end lines; the data end at
// the length or at a line that begins with "99" and a line end. Nothing is copied but what
// a scan is asked to return.
//
// The scans that every row runs are defined here, inline, so that a reader's loop keeps its
// position in a register; the rare forms go to the out-of-line paths in TXT_MAP.cpp. Each
// works on a local copy of the position and stores it once: the bytes are chars, which may
// alias anything, so a position kept behind its pointer would be stored and reloaded for
// every byte.
#pragma once
#include <cstdint>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// 1 when the byte at pos is a line end (NUL, CR or LF). pos must lie below the length.
int TXT_MAP_eoln(const unsigned char* buf, int pos);

// Steps over every line end byte at the position (so empty lines vanish).
void TXT_MAP_finish_line(const unsigned char* buf, int* pos, int end);

// 0 at the end of the data (past the length, or at a "99" line), else 1.
inline int TXT_MAP_continue(const unsigned char* buf, int pos, int end);

// Reads one token (up to a blank, CR or LF) into out (when not null); the position stays on
// the byte that ended the token.
void TXT_MAP_str_scan_space(const unsigned char* buf, int* pos, int end, std::string* out);

// Reads the rest of the line (blanks inside and at the end kept) into out (when not null) and
// steps over the line ends after it.
void TXT_MAP_str_scan_eoln(const unsigned char* buf, int* pos, int end, std::string* out);

// As the two scans above, but hands back where the text starts and how long it is, so a
// fixed field can take it without a string being built.
inline void TXT_MAP_span_scan_space(const unsigned char* buf, int* pos, int end, int* start, int* len);
inline void TXT_MAP_span_scan_eoln(const unsigned char* buf, int* pos, int end, int* start, int* len);

// Reads a decimal integer token and steps one past the byte that ended it; 0 at the end.
// Every byte of the token counts as the digit of its code minus 48, in wrapping 32-bit
// arithmetic, after one leading '-' and then one '+'.
inline int TXT_MAP_int_scan(const unsigned char* buf, int* pos, int end);

// Reads a decimal number token and steps one past the byte that ended it; 0 at the end.
// A plain decimal (optional '-', digits, optional point and digits) reads as the C library's
// conversion to double rounded to float; any other token by the digit rule: '-' and '+'
// anywhere set and clear the sign, the last winning, '.' starts the decimals, and any other
// byte counts as the digit of its code minus 48.
inline float TXT_MAP_flt_scan(const unsigned char* buf, int* pos, int end);

// ------------------------------------------------------------------------- whole lines
// A row read field after field is one long chain: each scan starts where the one before
// stopped. Where a whole line is in reach, its token starts are found at once from the bit
// masks of its blanks and line ends, and its numbers are then read from those starts, each
// apart from the others. A reader takes this path only for a line that holds every field it
// reads, so each field starts where the field-by-field scans would find it and reads the same
// value; any other line is read field by field.

enum { TXT_MAP_LINE_TOKENS = 24 };

// The tokens of one line: where each begins and where the line ends.
struct TXT_MAP_line {
	int eol;                       // the line's first NUL, CR or LF
	int n;                         // tokens that begin before eol (the first 24 are kept)
	int tok[TXT_MAP_LINE_TOKENS];  // where each token begins
};

// Finds the tokens of the line at pos, reading it in blocks of 64 bytes. 1 when the line ends
// at a CR or LF within 256 bytes and its last block lies inside the data; 0 otherwise (the
// caller reads field by field).
inline int TXT_MAP_line_scan(const unsigned char* buf, int pos, int end, TXT_MAP_line* line);

// As TXT_MAP_line_scan, but only the first `most` tokens (at most TXT_MAP_LINE_TOKENS) are
// kept and counted: n stops at most. For a reader that needs no token past a known one.
inline int TXT_MAP_line_scan_first(const unsigned char* buf, int pos, int end, TXT_MAP_line* line, int most);

// Where the text after token k - 1 begins: token k, or the line end when the line has no more
// (k below TXT_MAP_LINE_TOKENS).
inline int TXT_MAP_line_rest(const TXT_MAP_line* line, int k);

// The length of the token at p of a line that TXT_MAP_line_scan took (up to a blank or the
// CR or LF that ends the line).
inline int TXT_MAP_token_len(const unsigned char* buf, int p);

// The position after the line and every line end byte that follows it, for a line that
// TXT_MAP_line_scan took.
inline int TXT_MAP_line_next(const unsigned char* buf, const TXT_MAP_line* line, int end);

// The number token at p as the int and float scans read it (p at its first byte).
// With inside set, the token belongs to a line that TXT_MAP_line_inside holds, and its bytes
// are not checked against the ends of the data.
inline int TXT_MAP_int_at(const unsigned char* buf, int p, int end, bool inside = false);
inline float TXT_MAP_flt_at(const unsigned char* buf, int p, int end, bool inside = false);

// 1 when the line at pos has 16 bytes of data before it and after its end: every token of it
// can be looked at 16 bytes at a time, and 16 bytes before its end, without a check.
inline int TXT_MAP_line_inside(const TXT_MAP_line* line, int pos, int end);

// Copies len bytes at buf + start into a fixed text field of dim bytes, cut to dim - 1
// characters and always terminated.
inline void TXT_MAP_copy_field(char* field, int dim, const unsigned char* buf, int start, int len);

// Copies the token at p of a line that TXT_MAP_line_scan took (up to a blank or the CR or LF
// that ends the line) into a fixed text field of dim bytes, as TXT_MAP_copy_field does.
inline void TXT_MAP_copy_token(char* field, int dim, const unsigned char* buf, int p);

// As TXT_MAP_copy_token, for a field of at most 8 bytes: eight bytes at once where they lie
// inside the data (below end). Returns the token's whole length (TXT_MAP_token_len).
inline int TXT_MAP_copy_short_token(char* field, int dim, const unsigned char* buf, int p, int end);

// The out-of-line paths of the float scan: a token that is no plain decimal, read by the
// digit rule from p; and a plain decimal of more digits than a double holds exactly.
__attribute__((cold)) float TXT_MAP_flt_rule(const unsigned char* buf, int* pos, int end, int p);
__attribute__((cold)) double TXT_MAP_long_decimal(const char* first, const char* last);
// Every token the inline scan does not take at once: near the end of the data, eight or more
// digits in a group, or any other form.
__attribute__((cold)) float TXT_MAP_flt_scan_slow(const unsigned char* buf, int* pos, int end);
// The line scan for a line with a control byte before its end: each byte compared with the line
// end bytes themselves.
__attribute__((cold, noinline)) int TXT_MAP_line_scan_exact(const unsigned char* buf, int pos, int end,
                                                            TXT_MAP_line* line, bool keep_all, int most);

// ------------------------------------------------------------------------- inline bodies

inline int TXT_MAP_is_sep(unsigned char c)
{
	return c == ' ' || c == 13 || c == 10;
}

inline int TXT_MAP_is_eol(unsigned char c)
{
	return c == 0 || c == 13 || c == 10;
}

// Steps over the blanks at p. Fields are padded to their width with a varying number of
// blanks, so a byte loop mispredicts its exit on almost every field: eight bytes are tested at
// once, and the first byte that is no blank found from the lowest set bit.
inline int TXT_MAP_skip_blanks(const unsigned char* buf, int p, int end)
{
	while (p + 8 <= end) {
		uint64_t w;
		__builtin_memcpy(&w, buf + p, sizeof w);
		w ^= 0x2020202020202020ull;
		if (w) return p + (__builtin_ctzll(w) >> 3);
		p += 8;
	}
	while (p < end && buf[p] == ' ') p++;
	return p;
}

inline int TXT_MAP_continue(const unsigned char* buf, int pos, int end)
{
	if (pos >= end) return 0;
	if (pos < end - 2 && buf[pos] == '9' && buf[pos + 1] == '9' &&
	    (buf[pos + 2] == 13 || buf[pos + 2] == 10))
		return 0;
	return 1;
}

inline void TXT_MAP_span_scan_space(const unsigned char* buf, int* pos, int end, int* start, int* len)
{
	int p = *pos;
	*start = p;
	*len = 0;
	if (p >= end) return;
	p = TXT_MAP_skip_blanks(buf, p, end);
	int s = p;
	while (p < end && !TXT_MAP_is_sep(buf[p])) p++;
	*start = s;
	*len = p - s;
	*pos = p;
}

// The high bit of each of the eight bytes of w that equals c: a byte v - 0x01 that borrows
// while v has no high bit was zero, so the lowest bit set is exact (bits above it may not be).
inline uint64_t TXT_MAP_bytes_equal(uint64_t w, unsigned char c)
{
	const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
	const uint64_t x = w ^ (ones * c);
	return (x - ones) & ~x & highs;
}

// Where the first line end byte (NUL, CR or LF) at or after p lies, or end: eight bytes are
// tested at once.
inline int TXT_MAP_line_end(const unsigned char* buf, int p, int end)
{
	while (p + 8 <= end) {
		uint64_t w;
		__builtin_memcpy(&w, buf + p, sizeof w);
		const uint64_t hit = TXT_MAP_bytes_equal(w, 0) | TXT_MAP_bytes_equal(w, 13) | TXT_MAP_bytes_equal(w, 10);
		if (hit) return p + (__builtin_ctzll(hit) >> 3);
		p += 8;
	}
	while (p < end && !TXT_MAP_is_eol(buf[p])) p++;
	return p;
}

inline void TXT_MAP_span_scan_eoln(const unsigned char* buf, int* pos, int end, int* start, int* len)
{
	int p = *pos;
	*start = p;
	*len = 0;
	if (p >= end) return;
	p = TXT_MAP_skip_blanks(buf, p, end);
	int s = p;
	p = TXT_MAP_line_end(buf, p, end);
	*start = s;
	*len = p - s;
	while (p < end && TXT_MAP_is_eol(buf[p])) p++;
	*pos = p;
}

// Up to eight leading digits at s, all eight bytes readable: their count goes to *n and their
// value is returned. Eight bytes are tested and converted at once; the bytes after the digits
// do not matter. The digits are shifted to the top of the word (zeros before them) and summed
// in pairs, fours and eights, each step one multiply; no branch depends on the count.
__attribute__((always_inline)) inline uint64_t TXT_MAP_eight_digits(const unsigned char* s, int* n)
{
	uint64_t w;
	__builtin_memcpy(&w, s, sizeof w);
	// Each byte less '0': a digit becomes 0 to 9, which adding 0x76 keeps below 0x80, and any
	// other byte has the high bit set in one of the two. The first byte that is no digit is so
	// found exactly: the digit bytes before it neither borrow nor carry.
	const uint64_t t = w - 0x3030303030303030ull;
	const uint64_t other = (t | (t + 0x7676767676767676ull)) & 0x8080808080808080ull;
	int k = other ? __builtin_ctzll(other) >> 3 : 8;
	*n = k;
	uint64_t v = t << ((8 * (8 - k)) & 63);  // the digit values on top; no digit: any value, dropped below
	v = (v * 2561) >> 8;                                   // 10 * 2^8 + 1: pairs
	v = ((v & 0x00ff00ff00ff00ffull) * 6553601) >> 16;     // 100 * 2^16 + 1: fours
	v = ((v & 0x0000ffff0000ffffull) * 42949672960001ull) >> 32;  // 10000 * 2^32 + 1: eight
	return k ? v : 0;
}

__attribute__((always_inline)) inline int TXT_MAP_int_token(const unsigned char* buf, int p, int* pos, int end)
{
	// The common token, eight bytes at once: an optional '-' and one to seven digits ended by
	// a blank or line end.
	if (p + 9 <= end) {
		const int negative = buf[p] == '-';
		const int first = p + negative;
		int k;
		const uint64_t digits = TXT_MAP_eight_digits(buf + first, &k);
		if (k > 0 && k < 8 && TXT_MAP_is_sep(buf[first + k])) {
			*pos = first + k + 1;
			return negative ? -(int)digits : (int)digits;
		}
	}
	unsigned int sign = 1;
	if (p < end && buf[p] == '-') {
		sign = (unsigned int)-1;
		p++;
	}
	if (p < end && buf[p] == '+') {
		sign = 1;
		p++;
	}
	// Unsigned arithmetic wraps like the 32-bit integer of the file format without the
	// undefined behaviour of a signed overflow on a malformed token.
	unsigned int value = 0;
	while (p < end && !TXT_MAP_is_sep(buf[p])) {
		value = value * 10u + ((unsigned int)buf[p] - 48u);
		p++;
	}
	*pos = p + 1;  // the byte that ended the number (or one past the end)
	return (int)(sign * value);
}

inline int TXT_MAP_int_scan(const unsigned char* buf, int* pos, int end)
{
	int p = *pos;
	if (p >= end) return 0;
	return TXT_MAP_int_token(buf, TXT_MAP_skip_blanks(buf, p, end), pos, end);
}

// Powers of ten held exactly in a double.
inline constexpr double TXT_MAP_p10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The powers of ten a 16-byte token may divide by (at most 14 decimals), then the same
// negated: a quotient by the negated power is the quotient by the power with its sign set.
inline constexpr double TXT_MAP_signed_p10[32] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
    -1e0, -1e1, -1e2, -1e3, -1e4, -1e5, -1e6, -1e7, -1e8, -1e9, -1e10, -1e11, -1e12, -1e13, -1e14, -1e15};

// Reciprocal powers of ten, each the double nearest to its value.
inline constexpr double TXT_MAP_n10[23] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                           1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                           1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// digits / 10^decimals (digits at most 2^53, decimals at most 22) as the float scan returns it:
// the nearest double, which the caller rounds to float. The quotient of the two exact doubles is
// that nearest double, but a division is slow; the product with the reciprocal lies within two
// units in the last place of it, so both round to the same float unless they lie that close to
// a point halfway between two floats (the 29 bits a float drops are near 1 << 28). Only then
// is the division made. Every value here is a normal float or 0, so the test is exact.
inline double TXT_MAP_small_decimal(uint64_t digits, int decimals)
{
	double exact = (double)digits;
	if (decimals == 0) return exact;
	double v = exact * TXT_MAP_n10[decimals];
	uint64_t bits;
	__builtin_memcpy(&bits, &v, sizeof bits);
	uint32_t dropped = (uint32_t)(bits & 0x1fffffffu);
	if (dropped - ((1u << 28) - 4u) <= 8u) return exact / TXT_MAP_p10[decimals];
	return v;
}

inline constexpr uint64_t TXT_MAP_scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Digits at p into *digits (times ten for each), stopping at a non-digit; returns the new p.
inline int TXT_MAP_digits(const unsigned char* buf, int p, int end, uint64_t* digits)
{
	while (p + 8 <= end) {
		int k;
		uint64_t v = TXT_MAP_eight_digits(buf + p, &k);
		*digits = *digits * TXT_MAP_scale[k] + v;  // wraps past 19 digits; then it is not used
		p += k;
		if (k < 8) return p;
	}
	unsigned int d;
	while (p < end && (d = (unsigned int)buf[p] - 48u) <= 9u) {
		*digits = *digits * 10u + d;
		p++;
	}
	return p;
}

__attribute__((always_inline)) inline float TXT_MAP_flt_token(const unsigned char* buf, int p, int* pos, int end)
{
	// The common token, read without a call: an optional '-', fewer than eight digits before
	// the point and after it, with room to read both groups of eight bytes.
	if (p + 18 <= end) {
		const bool negative = buf[p] == '-';
		const int first = p + negative;
		int whole, frac = 0;
		uint64_t digits = TXT_MAP_eight_digits(buf + first, &whole);
		int q = first + whole;
		if (whole < 8) {
			if (buf[q] == '.') {
				uint64_t f = TXT_MAP_eight_digits(buf + q + 1, &frac);
				digits = digits * TXT_MAP_scale[frac] + f;
				q += 1 + frac;
			}
			if (frac < 8 && whole + frac > 0 && TXT_MAP_is_sep(buf[q])) {
				*pos = q + 1;  // the byte that ended the number
				double v = TXT_MAP_small_decimal(digits, frac);
				return (float)(negative ? -v : v);
			}
		}
	}
	return TXT_MAP_flt_scan_slow(buf, pos, end);
}

inline float TXT_MAP_flt_scan(const unsigned char* buf, int* pos, int end)
{
	int p = *pos;
	if (p >= end) return 0.0f;
	return TXT_MAP_flt_token(buf, TXT_MAP_skip_blanks(buf, p, end), pos, end);
}

// 1 for the bytes that end a number token (blank, CR, LF), by their code: one look-up.
struct TXT_MAP_sep_bytes {
	unsigned char is[256];
};
inline constexpr TXT_MAP_sep_bytes TXT_MAP_sep_make()
{
	TXT_MAP_sep_bytes t{};
	t.is[' '] = t.is[13] = t.is[10] = 1;
	return t;
}
alignas(64) inline constexpr TXT_MAP_sep_bytes TXT_MAP_sep_table = TXT_MAP_sep_make();

// A number token of a whole line, read from its start alone. The common form (an optional
// '-', digits, an optional '.' and digits, at most 15 digits, ended by a blank, CR or LF) is
// read in one look at 16 bytes: bit masks of its digits and its point give its length (the
// byte that ends it checked to be a blank or line end) and where the point is; the token is
// then loaded again so that it ends at the last of 16 bytes, the digits before the point moved
// up over it, every other byte cleared, and the 16 digit bytes summed in pairs, fours and
// eights by three multiply-adds.
// Each token so costs the same straight run of instructions whatever its digits; any other
// form, and a token too near either end of the data, takes the token scans' own path.
struct TXT_MAP_number {
	uint64_t digits;  // the digits as an integer, the point left out
	double value;     // the same as a double (exact)
	int frac;         // digits after the point
	int neg;          // 1 when the token begins with '-'
	int point;        // 1 when it has a point
};

#if defined(__SSE2__)
// 16 zero bytes and 16 bytes of ones: the 16 bytes from k on have ones in their last k.
alignas(64) inline constexpr unsigned char TXT_MAP_tail_ones[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

// The 16 digit bytes (0 to 9, the first the most significant) summed to two 8-digit groups,
// the first in the lowest 32 bits and the second in the next.
__attribute__((always_inline)) inline __m128i TXT_MAP_sixteen_digits(__m128i u)
{
	const __m128i zero = _mm_setzero_si128();
	const __m128i ten = _mm_set1_epi32(0x0001000a);       // pairs of 16-bit weights 10, 1
	const __m128i hundred = _mm_set1_epi32(0x00010064);   // 100, 1
	const __m128i myriad = _mm_set1_epi32(0x00012710);    // 10000, 1
	const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(u, zero), ten),
	                                      _mm_madd_epi16(_mm_unpackhi_epi8(u, zero), ten));
	const __m128i fours = _mm_madd_epi16(pairs, hundred);  // each below 10000: packs keeps them
	return _mm_madd_epi16(_mm_packs_epi32(fours, fours), myriad);
}
#endif

__attribute__((always_inline)) inline int TXT_MAP_number_at(const unsigned char* buf, int p, int end,
                                                            TXT_MAP_number* num, bool inside = false)
{
#if defined(__SSE2__)
	if (!inside && (p + 16 > end || p < 16)) return 0;
	const __m128i v = _mm_loadu_si128((const __m128i*)(buf + p));
	const __m128i t = _mm_sub_epi8(v, _mm_set1_epi8('0'));
	const unsigned dig = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(9)), t));
	const unsigned dot = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('.')));
	const unsigned neg = buf[p] == '-';
	// The token runs over digits, points and a leading '-' to the first other byte, which must
	// be a blank or line end: it is then the first of those, as no byte before it is one. The
	// bits above the 16 bytes count as other bytes (16: too long).
	const unsigned len = (unsigned)__builtin_ctz(~(dig | dot | neg));
	if (len > 15 || !TXT_MAP_sep_table.is[buf[p + len]]) return 0;
	const unsigned tok = (1u << len) - 1;  // the token's bytes
	const unsigned pts = dot & tok;
	// One point at most, at least one digit.
	if ((pts & (pts - 1)) || !(dig & tok)) return 0;
	const unsigned point = pts ? (unsigned)__builtin_ctz(pts) : len;
	const unsigned frac = pts ? len - point - 1 : 0;
	const unsigned count = point - neg + frac;
	// The token ending at byte 15; the digits before the point loaded one byte later still, so
	// that they end where the decimals begin.
	const unsigned char* last = buf + p + len;
	const __m128i after = _mm_sub_epi8(_mm_loadu_si128((const __m128i*)(last - 16)), _mm_set1_epi8('0'));
	const __m128i before =
	    _mm_sub_epi8(_mm_loadu_si128((const __m128i*)(last - 16 - (pts != 0))), _mm_set1_epi8('0'));
	const __m128i decimals = _mm_loadu_si128((const __m128i*)(TXT_MAP_tail_ones + frac));
	const __m128i digits = _mm_loadu_si128((const __m128i*)(TXT_MAP_tail_ones + count));
	const __m128i u = _mm_or_si128(_mm_and_si128(decimals, after),
	                               _mm_andnot_si128(decimals, _mm_and_si128(digits, before)));
	const __m128i eights = TXT_MAP_sixteen_digits(u);
	// Both forms of the sum; the caller's use keeps one. The double is exact: below 10^15.
	const uint64_t high = (uint32_t)_mm_cvtsi128_si32(eights);
	num->digits = high * 100000000u + (uint32_t)_mm_cvtsi128_si32(_mm_shuffle_epi32(eights, 1));
	const __m128d groups = _mm_mul_pd(_mm_cvtepi32_pd(eights), _mm_set_pd(1.0, 1e8));
	num->value = _mm_cvtsd_f64(_mm_add_sd(groups, _mm_unpackhi_pd(groups, groups)));
	num->frac = (int)frac;
	num->neg = (int)neg;
	num->point = pts != 0;
	return 1;
#else
	(void)buf, (void)p, (void)end, (void)num, (void)inside;
	return 0;
#endif
}

__attribute__((always_inline)) inline float TXT_MAP_flt_at(const unsigned char* buf, int p, int end, bool inside)
{
	TXT_MAP_number num;
	if (TXT_MAP_number_at(buf, p, end, &num, inside)) {
		// Both exact, so the quotient is the nearest double to the decimal (a division by 1
		// without a point). The sign comes with the divisor, which gives the same quotient with
		// the sign set: signs of coordinates follow no pattern, and a branch on them would be
		// mispredicted on every other token.
		return (float)(num.value / TXT_MAP_signed_p10[16 * num.neg + num.frac]);
	}
	int after = p;  // where the slow path starts, at the token itself
	return TXT_MAP_flt_token(buf, p, &after, end);
}

__attribute__((always_inline)) inline int TXT_MAP_int_at(const unsigned char* buf, int p, int end, bool inside)
{
	// The common token, an optional '-' and one to seven digits, in one look at eight bytes:
	// cheaper than the 16-byte path, which is for the longer tokens.
	if (inside || p + 9 <= end) {
		const int negative = buf[p] == '-';
		const int first = p + negative;
		int k;
		const uint64_t digits = TXT_MAP_eight_digits(buf + first, &k);
		if (k > 0 && k < 8 && TXT_MAP_sep_table.is[buf[first + k]]) return negative ? -(int)digits : (int)digits;
	}
	// A point is a digit of the integer rule (its code minus 48): only a token without one is
	// read here. Its value wraps to 32 bits as the rule's arithmetic does.
	TXT_MAP_number num;
	if (TXT_MAP_number_at(buf, p, end, &num, inside) && !num.point) {
		const uint32_t v = (uint32_t)num.digits;
		return (int)(num.neg ? 0u - v : v);
	}
	int after;
	return TXT_MAP_int_token(buf, p, &after, end);
}

// As TXT_MAP_int_at, for a field of mostly one digit (a row's type): that token is read from its
// two bytes alone.
__attribute__((always_inline)) inline int TXT_MAP_digit_at(const unsigned char* buf, int p, int end, bool inside = false)
{
	if (inside || p + 2 <= end) {
		const unsigned d = (unsigned)buf[p] - 48u;
		if (d <= 9u && TXT_MAP_sep_table.is[buf[p + 1]]) return (int)d;
	}
	return TXT_MAP_int_at(buf, p, end, inside);
}

// As TXT_MAP_flt_at, for a field that files write as a whole number: such a token (an optional
// '-' and one to seven digits) is read in one look at eight bytes, its value exact in a float;
// any other token as TXT_MAP_flt_at reads it.
__attribute__((always_inline)) inline float TXT_MAP_flt_whole_at(const unsigned char* buf, int p, int end,
                                                                 bool inside = false)
{
	if (inside || p + 9 <= end) {
		const int negative = buf[p] == '-';
		const int first = p + negative;
		int k;
		const uint64_t digits = TXT_MAP_eight_digits(buf + first, &k);
		if (k > 0 && k < 8 && TXT_MAP_sep_table.is[buf[first + k]]) {
			const float v = (float)(uint32_t)digits;
			return negative ? -v : v;
		}
	}
	return TXT_MAP_flt_at(buf, p, end, inside);
}

#if defined(__SSE2__)
// The line-end bytes of 16: CR, LF and NUL when exact, else every control byte (below 32).
template <bool exact>
__attribute__((always_inline)) inline __m128i TXT_MAP_ends16(__m128i v)
{
	if (exact)
		return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(13)), _mm_cmpeq_epi8(v, _mm_set1_epi8(10))),
		                    _mm_cmpeq_epi8(v, _mm_setzero_si128()));
	return _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(31)), v);
}
#endif

// The bits of the 64 bytes at s that are blanks (*blank) and line ends (*eol), byte k in bit k.
// Without exact, *eol holds every control byte (below 32) instead: one compare less for each 16
// bytes, and the first such byte of a line is its line end in any file but a damaged one.
template <bool exact>
__attribute__((always_inline)) inline void TXT_MAP_classify64(const unsigned char* s, uint64_t* blank, uint64_t* eol)
{
#if defined(__SSE2__)
	const __m128i sp = _mm_set1_epi8(' ');
	uint64_t b = 0, e = 0;
	for (int k = 0; k < 4; k++) {
		__m128i v = _mm_loadu_si128((const __m128i*)(s + 16 * k));
		b |= (uint64_t)(uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi8(v, sp)) << (16 * k);
		e |= (uint64_t)(uint32_t)_mm_movemask_epi8(TXT_MAP_ends16<exact>(v)) << (16 * k);
	}
	*blank = b;
	*eol = e;
#else
	uint64_t b = 0, e = 0;
	for (int k = 0; k < 64; k++) {
		b |= (uint64_t)(s[k] == ' ') << k;
		e |= (uint64_t)(exact ? TXT_MAP_is_eol(s[k]) : s[k] < 32) << k;
	}
	*blank = b;
	*eol = e;
#endif
}

// The line end bits of TXT_MAP_classify64 alone.
template <bool exact>
__attribute__((always_inline)) inline uint64_t TXT_MAP_ends64(const unsigned char* s)
{
#if defined(__SSE2__)
	uint64_t e = 0;
	for (int k = 0; k < 4; k++) {
		__m128i v = _mm_loadu_si128((const __m128i*)(s + 16 * k));
		e |= (uint64_t)(uint32_t)_mm_movemask_epi8(TXT_MAP_ends16<exact>(v)) << (16 * k);
	}
	return e;
#else
	uint64_t blank, e;
	TXT_MAP_classify64<exact>(s, &blank, &e);
	return e;
#endif
}

// The line scan; with keep_all every token is counted (the first 24 kept), else only the
// first `most`. Without exact, the line is taken to end at its first control byte, and scanned
// again exactly when that byte is no line end (a tab or other control byte within the line).
template <bool exact = false>
__attribute__((always_inline)) inline int TXT_MAP_line_scan_upto(const unsigned char* buf, int pos, int end,
                                                                 TXT_MAP_line* line, bool keep_all, int most)
{
	// The count is kept in a register and stored once: stored through the pointer at every
	// token, it would be written and read again for each.
	int n = 0;
	int* const tok = line->tok;
	uint64_t before = 0;  // the byte before the line counts as a blank
	for (int base = pos; base + 64 <= end && base < pos + 256; base += 64) {
		uint64_t blank, eol;
		if (!keep_all && n == most) {
			// Every token wanted is found: only the line end is looked for.
			eol = TXT_MAP_ends64<exact>(buf + base);
			if (!eol) continue;
			const int at = base + __builtin_ctzll(eol);
			if (!exact && !TXT_MAP_is_eol(buf[at])) return TXT_MAP_line_scan_exact(buf, pos, end, line, keep_all, most);
			line->n = n;
			line->eol = at;
			return buf[at] != 0;
		}
		TXT_MAP_classify64<exact>(buf + base, &blank, &eol);
		const uint64_t word = ~blank;
		uint64_t starts = word & ~((word << 1) | before);
		before = word >> 63;
		if (eol) starts &= (eol & (0 - eol)) - 1;  // only tokens before the first line end
		if (keep_all) {
			while (starts) {
				if (n < TXT_MAP_LINE_TOKENS) tok[n] = base + __builtin_ctzll(starts);
				n++;
				starts &= starts - 1;
			}
		} else if (n < most) {
			// One test a token for each way out: the bits run out, or the count is reached.
			int* t = tok + n;
			int* const full = tok + most;
			while (starts) {
				*t++ = base + __builtin_ctzll(starts);
				if (t == full) break;
				starts &= starts - 1;
			}
			n = (int)(t - tok);
		}
		if (eol) {
			const int at = base + __builtin_ctzll(eol);
			if (!exact && !TXT_MAP_is_eol(buf[at])) return TXT_MAP_line_scan_exact(buf, pos, end, line, keep_all, most);
			line->n = n;
			line->eol = at;
			return buf[at] != 0;
		}
	}
	line->n = n;
	return 0;
}

__attribute__((always_inline)) inline int TXT_MAP_line_scan(const unsigned char* buf, int pos, int end, TXT_MAP_line* line)
{
	return TXT_MAP_line_scan_upto(buf, pos, end, line, true, TXT_MAP_LINE_TOKENS);
}

__attribute__((always_inline)) inline int TXT_MAP_line_scan_first(const unsigned char* buf, int pos, int end, TXT_MAP_line* line, int most)
{
	return TXT_MAP_line_scan_upto(buf, pos, end, line, false, most < TXT_MAP_LINE_TOKENS ? most : TXT_MAP_LINE_TOKENS);
}

inline int TXT_MAP_line_inside(const TXT_MAP_line* line, int pos, int end)
{
	return pos >= 16 && line->eol <= end - 16;
}

inline int TXT_MAP_line_rest(const TXT_MAP_line* line, int k)
{
	return k < line->n ? line->tok[k] : line->eol;
}

inline int TXT_MAP_token_len(const unsigned char* buf, int p)
{
	int q = p;
	while (!TXT_MAP_is_sep(buf[q])) q++;
	return q - p;
}

inline int TXT_MAP_line_next(const unsigned char* buf, const TXT_MAP_line* line, int end)
{
	// The line's end byte is a CR or LF inside the data: the look starts after it.
	int p = line->eol + 1;
	while (p < end && TXT_MAP_is_eol(buf[p])) p++;
	return p;
}

// The fields are a few bytes long: the whole field is cleared at once (its size is known where
// this is inlined) and the text copied byte by byte, with no library call for either.
inline void TXT_MAP_copy_field(char* field, int dim, const unsigned char* buf, int start, int len)
{
	if (dim <= 0) return;
	if (len > dim - 1) len = dim - 1;
	__builtin_memset(field, 0, dim);
	for (int k = 0; k < len; k++) field[k] = (char)buf[start + k];
}

inline void TXT_MAP_copy_token(char* field, int dim, const unsigned char* buf, int p)
{
	if (dim <= 0) return;
	__builtin_memset(field, 0, dim);
	for (int k = 0; k < dim - 1 && !TXT_MAP_is_sep(buf[p + k]); k++) field[k] = (char)buf[p + k];
}

// The token's bytes are those before its first blank, CR or LF.
inline int TXT_MAP_copy_short_token(char* field, int dim, const unsigned char* buf, int p, int end)
{
	if (dim <= 0 || dim > 8 || p + 8 > end) {
		TXT_MAP_copy_token(field, dim, buf, p);
		return TXT_MAP_token_len(buf, p);
	}
	uint64_t w;
	__builtin_memcpy(&w, buf + p, sizeof w);
	// The first byte below 33 (a byte v less 0x21 that borrows while v has no high bit; the
	// lowest such is exact): most often the blank or line end that ends the token. A control
	// byte within the token (a tab) is passed over by the exact test of the three.
	const uint64_t low = (w - 0x2121212121212121ull) & ~w & 0x8080808080808080ull;
	int whole = low ? __builtin_ctzll(low) >> 3 : 8;
	if (whole < 8 && !TXT_MAP_sep_table.is[buf[p + whole]]) {
		const uint64_t hit = TXT_MAP_bytes_equal(w, ' ') | TXT_MAP_bytes_equal(w, 13) | TXT_MAP_bytes_equal(w, 10);
		whole = hit ? __builtin_ctzll(hit) >> 3 : 8;
	}
	const int len = whole > dim - 1 ? dim - 1 : whole;
	w &= (1ull << (8 * len)) - 1;  // len is at most 7
	unsigned char out[8];
	__builtin_memcpy(out, &w, sizeof w);
	__builtin_memcpy(field, out, (size_t)dim);
	return whole < 8 ? whole : TXT_MAP_token_len(buf, p);
}
