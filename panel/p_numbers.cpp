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

void NUM_plot_headings(float cx, float cy, float r, float hdg, int rows, int colour)
{
	const int tex = NUM_layer_tex(4);
	const float tot_x = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	const float tot_y = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	const float cw = ren.tex_dx_vis[tex] * inv_num_NUM, rh = ren.tex_dy_vis[tex] / (float)(rows > 0 ? rows : 1);
	const float S = ins_size < 1.0f ? 1.0f : ins_size;
	for (int h = 0; h < 12; h++) {
		int cells[2], n = 0, row = 0;
		if (h % 3 == 0) cells[n++] = h / 3, row = rows - 1;  // N, E, S, W
		else if (h * 3 >= 10) cells[n++] = h * 3 / 10, cells[n++] = h * 3 % 10;
		else cells[n++] = h * 3;
		float a = (30.0f * (float)h - hdg) * con.degtorad;
		// The cells' blank column at their left and their two at the right: the ink's middle.
		float w = (float)n * cw * S - S;
		float x = (float)intround(cx + r * sinf(a) - 0.5f * w), y = (float)intround(cy + r * cosf(a) - 0.5f * rh * S);
		for (int i = 0; i < n; i++, x += cw * S) {
			float px[4] = {x, x, x + cw * S, x + cw * S}, py[4] = {y, y + rh * S, y + rh * S, y};
			float s1 = (float)cells[i] * cw / tot_x, s2 = s1 + cw / tot_x, t1 = (float)row * rh / tot_y, t2 = t1 + rh / tot_y;
			float s[4] = {s1, s1, s2, s2}, t[4] = {t1, t2, t2, t1};
			PANEL_quad_win(tex, colour, px, py, s, t);
		}
	}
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
