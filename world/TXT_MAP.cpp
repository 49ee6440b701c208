// Scanning of memory-mapped database text in place (see TXT_MAP.h).
#include "world/TXT_MAP.h"

#include <cstdint>
#include <cstring>

static inline int TXT_MAP_is_sep(unsigned char c)
{
	return c == ' ' || c == 13 || c == 10;
}

static inline int TXT_MAP_is_eol(unsigned char c)
{
	return c == 0 || c == 13 || c == 10;
}

static inline void TXT_MAP_skip_blanks(const unsigned char* buf, int* pos, int end)
{
	while (*pos < end && buf[*pos] == ' ') (*pos)++;
}

int TXT_MAP_eoln(const unsigned char* buf, int pos)
{
	return TXT_MAP_is_eol(buf[pos]);
}

void TXT_MAP_finish_line(const unsigned char* buf, int* pos, int end)
{
	while (*pos < end && TXT_MAP_is_eol(buf[*pos])) (*pos)++;
}

int TXT_MAP_continue(const unsigned char* buf, int pos, int end)
{
	if (pos >= end) return 0;
	if (pos < end - 2 && buf[pos] == '9' && buf[pos + 1] == '9' &&
	    (buf[pos + 2] == 13 || buf[pos + 2] == 10))
		return 0;
	return 1;
}

void TXT_MAP_span_scan_space(const unsigned char* buf, int* pos, int end, int* start, int* len)
{
	*start = *pos;
	*len = 0;
	if (*pos >= end) return;
	TXT_MAP_skip_blanks(buf, pos, end);
	*start = *pos;
	while (*pos < end && !TXT_MAP_is_sep(buf[*pos])) (*pos)++;
	*len = *pos - *start;
}

void TXT_MAP_span_scan_eoln(const unsigned char* buf, int* pos, int end, int* start, int* len)
{
	*start = *pos;
	*len = 0;
	if (*pos >= end) return;
	TXT_MAP_skip_blanks(buf, pos, end);
	*start = *pos;
	while (*pos < end && !TXT_MAP_is_eol(buf[*pos])) (*pos)++;
	*len = *pos - *start;
	TXT_MAP_finish_line(buf, pos, end);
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

int TXT_MAP_int_scan(const unsigned char* buf, int* pos, int end)
{
	if (*pos >= end) return 0;
	TXT_MAP_skip_blanks(buf, pos, end);
	int sign = 1;
	if (*pos < end && buf[*pos] == '-') {
		sign = -1;
		(*pos)++;
	}
	if (*pos < end && buf[*pos] == '+') {
		sign = 1;
		(*pos)++;
	}
	// Unsigned arithmetic wraps like the 32-bit integer of the file format without the
	// undefined behaviour of a signed overflow on a malformed token.
	unsigned int value = 0;
	while (*pos < end && !TXT_MAP_is_sep(buf[*pos])) {
		value = value * 10u + (unsigned int)((int)buf[*pos] - 48);
		(*pos)++;
	}
	(*pos)++;  // the byte that ended the number (or one past the end)
	return (int)((unsigned int)sign * value);
}

float TXT_MAP_flt_scan(const unsigned char* buf, int* pos, int end)
{
	if (*pos >= end) return 0.0f;
	TXT_MAP_skip_blanks(buf, pos, end);
	// Digits gather in a 64-bit integer (exact, and much faster than a chain of double
	// multiplies); past 18 digits, or after a byte that is no digit, they go on in double.
	uint64_t digits = 0;
	int n_digits = 0;
	bool wide = false;
	double value = 0.0;
	int decimals = 0;
	bool negative = false, point = false;
	int p = *pos;
	while (p < end) {
		unsigned char c = buf[p];
		unsigned int d = (unsigned int)c - 48u;
		if (d <= 9u && !wide && n_digits < 18) {  // the common case first: a plain digit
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
		else {  // any other byte counts as the digit of its code minus 48
			if (!wide) value = (double)digits;
			wide = true;
			value = value * 10.0 + (double)((int)c - 48);
			decimals += point;
		}
		p++;
	}
	*pos = p + 1;  // the byte that ended the number (or one past the end)
	if (!wide) value = (double)digits;
	// Powers of ten held exactly up to 10^22; longer fractions divide step by step.
	static const double p10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
	                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
	                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
	while (decimals > 22) {
		value /= 1e22;
		decimals -= 22;
	}
	value /= p10[decimals];
	return (float)(negative ? -value : value);
}

void TXT_MAP_copy_field(char* field, int dim, const unsigned char* buf, int start, int len)
{
	if (dim <= 0) return;
	if (len > dim - 1) len = dim - 1;
	if (len < 0) len = 0;
	if (len > 0) memcpy(field, buf + start, len);
	memset(field + len, 0, dim - len);
}
