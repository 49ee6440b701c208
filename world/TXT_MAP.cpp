// Scanning of memory-mapped database text in place (see TXT_MAP.h): the scans that are not
// inline there, and the rare forms of the float scan.
#include "world/TXT_MAP.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

int TXT_MAP_eoln(const unsigned char* buf, int pos)
{
	return TXT_MAP_is_eol(buf[pos]);
}

void TXT_MAP_finish_line(const unsigned char* buf, int* pos, int end)
{
	int p = *pos;
	while (p < end && TXT_MAP_is_eol(buf[p])) p++;
	*pos = p;
}

void TXT_MAP_str_scan_space(const unsigned char* buf, int* pos, int end, std::string* out)
{
	if (*pos >= end) return;
	int start, len;
	TXT_MAP_span_scan_space(buf, pos, end, &start, &len);
	if (out) out->assign((const char*)buf + start, len);
}

void TXT_MAP_str_scan_eoln(const unsigned char* buf, int* pos, int end, std::string* out)
{
	if (*pos >= end) return;
	int start, len;
	TXT_MAP_span_scan_eoln(buf, pos, end, &start, &len);
	if (out) out->assign((const char*)buf + start, len);
}

// The general digit rule over the token from p: '-' and '+' anywhere set and clear the sign
// (the last wins), '.' starts the decimals, any other byte is the digit of its code minus 48.
// Used for tokens that are no plain decimal number.
float TXT_MAP_flt_rule(const unsigned char* buf, int* pos, int end, int p)
{
	// Digits gather in a 64-bit integer (exact); past 18 digits, or after a byte that is no
	// digit, they go on in double.
	uint64_t digits = 0;
	int n_digits = 0;
	bool wide = false;
	double value = 0.0;
	int decimals = 0;
	bool negative = false, point = false;
	while (p < end) {
		unsigned char c = buf[p];
		unsigned int d = (unsigned int)c - 48u;
		if (d <= 9u && !wide && n_digits < 18) {
			digits = digits * 10u + d;
			n_digits++;
			decimals += point;
		} else if (TXT_MAP_is_sep(c))
			break;
		else if (c == '-')
			negative = true;
		else if (c == '+')
			negative = false;
		else if (c == '.')
			point = true;
		else {
			if (!wide) value = (double)digits;
			wide = true;
			value = value * 10.0 + (double)((int)c - 48);
			decimals += point;
		}
		p++;
	}
	*pos = p + 1;
	if (!wide) value = (double)digits;
	while (decimals > 22) {
		value /= 1e22;
		decimals -= 22;
	}
	value /= TXT_MAP_p10[decimals];
	return (float)(negative ? -value : value);
}

// A plain decimal of more digits than the quick path takes, correctly rounded to double; a
// value beyond the double range is infinite or zero, as the digit rule's double gives.
double TXT_MAP_long_decimal(const char* first, const char* last)
{
	double v = 0.0;
	std::from_chars_result r = std::from_chars(first, last, v, std::chars_format::fixed);
	if (r.ec == std::errc() && r.ptr == last) return v;
	std::string copy(first, last);
	return strtod(copy.c_str(), nullptr);
}

float TXT_MAP_flt_scan_slow(const unsigned char* buf, int* pos, int end)
{
	int p = *pos;
	if (p >= end) return 0.0f;
	p = TXT_MAP_skip_blanks(buf, p, end);
	const int start = p;
	bool negative = false;
	if (p < end && buf[p] == '-') {
		negative = true;
		p++;
	}
	const int first = p;
	uint64_t digits = 0;
	p = TXT_MAP_digits(buf, p, end, &digits);
	int n = p - first;
	int decimals = 0;
	if (p < end && buf[p] == '.') {
		const int frac = ++p;
		p = TXT_MAP_digits(buf, p, end, &digits);
		decimals = p - frac;
		n += decimals;
	}
	if (n == 0 || (p < end && !TXT_MAP_is_sep(buf[p]))) return TXT_MAP_flt_rule(buf, pos, end, start);
	*pos = p + 1;  // the byte that ended the number (or one past the end)
	double v;
	if (n <= 19 && digits <= (1ull << 53) && decimals <= 22)
		v = TXT_MAP_small_decimal(digits, decimals);
	else
		v = TXT_MAP_long_decimal((const char*)buf + first, (const char*)buf + p);
	return (float)(negative ? -v : v);
}

int TXT_MAP_line_scan_exact(const unsigned char* buf, int pos, int end, TXT_MAP_line* line, bool keep_all, int most)
{
	return TXT_MAP_line_scan_upto<true>(buf, pos, end, line, keep_all, most);
}
