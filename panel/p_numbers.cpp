// Digit and character readouts: one batch of strip cells per readout, snapped to whole pixels.
#include "panel/p_numbers.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"

namespace {

// Places beyond this many are never drawn: a readout is a handful of cells wide.
const int MAX_PLACES = 9;

int colour() { return ins_type == 59 ? 4 : 42; }

}  // namespace

int NUM_place_cell(long long n, long long place, long long units)
{
	if (n < 0) n = -n;
	int digit = (int)((n / place) % 10);
	return (digit == 0 && n < place * 10 && place > units) ? (int)NUM_lead_zero : digit;
}

int NUM_layer_tex(int layer) { return 7942 + 300 * (layer - 1) + ins_index; }

void NUM_plot_value(float value, float x, float y, int int_digits, int decimals, int base_row,
                    int rows)
{
	int_digits = intlim(int_digits, 0, MAX_PLACES);
	decimals = intlim(decimals, 0, MAX_PLACES - int_digits);
	int tex = NUM_layer_tex(4);
	float X = (float)intround(x * ins_size + mnw.win_x);
	float Y = (float)intround(y * ins_size + mnw.win_y);
	float c = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
	// A value that is no number shows blanks; the places kept are the lowest ones.
	double a = std::isfinite(value) ? std::fabs((double)value) : 0.0;
	long long top = 1;
	for (int i = 0; i < int_digits + decimals; i++) top *= 10;
	double scaled = std::trunc(a * std::pow(10.0, decimals));
	// Every digit of the whole value counts for the blanks, so 1034 on three places reads 034.
	long long v = (long long)std::fmin(scaled, 1e17);
	PANEL_digits_begin(tex, colour());
	if (value < 0.0f) NUM_plot_dig_INLOOP(X - c, Y, (int)NUM_dash, base_row, tex, (float)rows);
	long long p10 = top / 10;
	for (int p = int_digits + decimals - 1; p >= 0; p--, p10 /= 10) {
		long long units = 1;
		for (int i = 0; i < decimals; i++) units *= 10;
		int cell = std::isfinite(value) ? NUM_place_cell(v, p10, units) : (int)NUM_lead_zero;
		NUM_plot_dig_INLOOP(X, Y, cell, base_row + p, tex, (float)rows);
		X += c;
		if (p == decimals && decimals > 0) {
			NUM_plot_dig_INLOOP(X, Y, (int)NUM_period, base_row, tex, (float)rows);
			X += c;
		}
	}
	PANEL_digits_end();
}

void NUM_plot_chars(const std::string& text, float x, float y, int rows)
{
	int tex = NUM_layer_tex(4);
	float X = (float)intround(x * ins_size + mnw.win_x);
	float Y = (float)intround(y * ins_size + mnw.win_y);
	float c = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
	PANEL_digits_begin(tex, colour());
	for (char ch : text) {
		int cell = -1;
		if (ch >= '0' && ch <= '9') cell = ch - '0';
		else if (ch == ' ') cell = (int)NUM_lead_zero;
		else if (ch == '-') cell = (int)NUM_dash;
		else if (ch == '.') cell = (int)NUM_period;
		else if (ch == ':') cell = (int)NUM_colon;
		else if (ch == '_') cell = (int)NUM_underscore;
		else if (ch == '|') cell = (int)NUM_tick;
		if (cell >= 0) NUM_plot_dig_INLOOP(X, Y, cell, 0, tex, (float)rows);
		X += c;
	}
	PANEL_digits_end();
}

std::string NUM_fixed_text(float value, int int_digits, int decimals)
{
	int_digits = intlim(int_digits, 0, MAX_PLACES);
	decimals = intlim(decimals, 0, MAX_PLACES - int_digits);
	double a = std::isfinite(value) ? (double)value : 0.0;
	double scaled = std::trunc(a * std::pow(10.0, decimals));
	long long top = 1;
	for (int i = 0; i < int_digits + decimals; i++) top *= 10;
	// Only the lowest places are kept, and a sign has no place: the digits of |v| are shown.
	long long v = (long long)std::fabs(std::fmod(std::fmax(std::fmin(scaled, 1e17), -1e17), (double)top));
	std::string s;
	long long p10 = top / 10;
	for (int p = int_digits + decimals - 1; p >= 0; p--, p10 /= 10) {
		if (p == decimals - 1) s += '.';
		s += (char)('0' + (v / p10) % 10);
	}
	return s;
}
