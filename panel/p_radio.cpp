// Radio steppers: every way of tuning a radio ends in the same band and channel rules.
#include "panel/p_radio.h"

#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "framework/io_utils.h"

namespace {

// Band stepping of NAV and COM frequencies: megahertz wrap within the band, channels wrap
// within the megahertz on the 25 kHz grid shown with two decimals (x0, x2, x5, x7).
void band_step(int* freq, int step, int part, int low, int high, int span)
{
	int m = *freq / 100, c = *freq % 100;
	if (part == 1) {
		m += step;
		while (m < low) m += span;
		while (m > high) m -= span;
	} else if (part == 2) {
		c += step >= 0 ? 2 : -2;
		while (c < 0) c += 100;
		while (c > 99) c -= 100;
		static const int snap[10] = {0, -1, 0, -1, 1, 0, -1, 0, -1, 1};
		c += snap[c % 10];
		if (c >= 100) c = 0;
	} else {
		return;
	}
	*freq = m * 100 + c;
}

int wrap_digit(int d, int base)
{
	d %= base;
	return d < 0 ? d + base : d;
}

}  // namespace

void NAVinc(int* freq, int step, int part) { band_step(freq, step, part, 108, 117, 10); }

void COMinc(int* freq, int step, int part) { band_step(freq, step, part, 118, 136, 19); }

void ADFinc(int* freq, int step, int digit)
{
	int d[3] = {(*freq / 100) % 10, (*freq / 10) % 10, *freq % 10};
	if (digit >= 1 && digit <= 3) d[digit - 1] = wrap_digit(d[digit - 1] + step, 10);
	*freq = 100 * d[0] + 10 * d[1] + d[2];
}

void XPNinc(int* code, int step, int digit)
{
	static const int place[4] = {1000, 100, 10, 1};
	int d[4];
	for (int i = 0; i < 4; i++) d[i] = (*code / place[i]) % 10;
	if (digit >= 1 && digit <= 4) d[digit - 1] = wrap_digit(d[digit - 1] + step, 8);
	*code = 1000 * d[0] + 100 * d[1] + 10 * d[2] + d[3];
}

void get_targ_for_index(int index)
{
	if (index < 0 || index >= 100) return;  // no such plan entry
	const char* id = nav.fms_idstr[index];
	std::string text(id, strnlen(id, sizeof(nav.fms_idstr[index])));
	C_to_C(text.c_str(), nav.nav_id[4]);
	nav.gps_type = nav.fms_type[index];
	nav.gps_use_index = nav.fms_index[index];
}
