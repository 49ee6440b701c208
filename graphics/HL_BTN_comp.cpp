// Widgets that only the companion programs use: the picture button, the stepped character
// field, the two-value format and the grid-placed number field and one-byte check box.
#include <cstdio>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"

static int mouse_in(float x1, float y1, float x2, float y2)
{
	return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

int BTN_icon(float x, float y, float s_off, float t_off, float s_on, float t_on, float dx,
             float dy, int colour, int on, string label)
{
	if (on) BTN_util_element(x, y, s_on, t_on, dx, dy, colour);
	else BTN_util_element(x, y, s_off, t_off, dx, dy, colour);
	if (mnw.menu_up != -1 || !mouse_in(x - dx, y - dy, x + dx, y + dy)) return 0;
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	stl.help_message = help;
	return mnw.mouse_clicked ? 1 : 0;
}

void BTN_chars(float x, float y, char* text, int length, string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	BTN_util_draw_boxed_button(x + 5.0f * length + 1.0f, y + 3.0f, 10.0f * length + 11.0f, 0.0f,
	                           length);
	BTN_util_draw_label(x - 6.0f, y, 0, left);
	// The arrows' click area, as a number field's.
	float below, above;
	BTN_field_click_reach(&below, &above);
	for (int i = 0; i < length; i++) {
		float cx = x + 10.0f * i;
		if (text[i]) OGL_string(38, cx + 3.0f, y, string(1, text[i]), 9999.0f, 100);
		if (mouse_in(cx, y - 2.0f, cx + 10.0f, y + 8.0f)) stl.help_message = help;
		if (!mnw.mouse_clicked || !mouse_in(cx, y - below, cx + 10.0f, y + above)) continue;
		char c = text[i];
		xchr_to_upper(&c);
		int code = char_to_code(c) + (mnw.my >= y + 3.0f ? -1 : 1);
		if (code > 37) code = 0;
		if (code < 0) code = 37;
		text[i] = code_to_char(code);
	}
}

void stl_sprint(string* out, const string& format, float a, float b)
{
	// The formats are the program's own texts: one that does not fit is shown cut, never
	// formatted in part (a cut conversion would read past the numbers given).
	char buf[500];
	if (format.size() >= sizeof buf) {
		*out = format.substr(0, sizeof buf - 1);
		return;
	}
	int n = snprintf(buf, sizeof buf, format.c_str(), (double)a, (double)b);
	*out = n < 0 ? string() : string(buf);  // a longer result is cut at 499 characters
}

int BTN_fltij(float i, float j, float* value, int digits, int decimals, int flag, string label)
{
	return BTN_flt(75.0f * (i + 1.0f) - 10.0f * digits, 50.0f * j + 25.0f, value, digits, decimals,
	               flag, label);
}

int BTN_xchr(float x, float y, char* flag, string label)
{
	int v = *flag;
	int result = BTN_bool(x, y, &v, label, 0);
	*flag = (char)v;
	return result;
}
