// Value widgets: tabs, push buttons, check boxes and radio buttons, digit-wheel number fields,
// the read-only number box and the two sliders. Each reads the mouse of this frame from mnw
// and changes the caller's variable in place.
#include <cmath>

#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"

int slider_grabbed = 0;

static int mouse_in(float x1, float y1, float x2, float y2)
{
	return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

// Linear interpolation of v from (v1 -> r1) to (v2 -> r2), held between r1 and r2; the mean
// when v1 equals v2. Computed in double so that whole steps land on whole numbers.
static double interp_held(double v1, double r1, double v2, double r2, double v)
{
	if (v1 == v2) return (r1 + r2) * 0.5;
	double r = r1 + (r2 - r1) * (v - v1) / (v2 - v1);
	double lo = r1 < r2 ? r1 : r2, hi = r1 < r2 ? r2 : r1;
	return r < lo ? lo : (r > hi ? hi : r);
}

// ---------------------------------------------------------------- tabs and buttons

int BTN_tab(int column, int row, int* current, string text)
{
	float cx = 88.0f * column + 62.0f, cy = mnw.win_dy - 38.0f - 30.0f * row;
	int result = 0;
	if (mnw.mouse_clicked && mouse_in(cx - 50.0f, cy - 13.0f, cx + 40.0f, cy + 13.0f)) {
		*current = column;
		result = 1;
	}
	int is_current = column == *current;
	BTN_util_element(cx, cy, 253, is_current ? 499 : 472, 49, 13, 0);
	OGL_string(is_current ? 35 : 36, cx - 35.0f, cy - 4.0f, text, 9999.0f, 100);
	return result;
}

int BTN_action(float x, float y, int pressed, int show_at_once, string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	float w = str_dx(label) + 21.0f;
	float lx = x - str_dx(label) * 0.5f;
	BTN_frame1(2, x, y, w, 0);
	if (pressed) BTN_frame1(3, x, y, w, 0);
	float L = 2.0f * std::floor(w * 0.5f + 0.5f);  // the body's length as the bar draws it
	GLR_frame_keep(GLR_FRAME_BUTTON, x - L * 0.5f, y - 13.0f, L, 26.0f, 1.0f);
	BTN_util_draw_label(lx, y - 4.0f, 1, left);
	if (mnw.menu_up != -1 || !mnw.mouse_clicked) return 0;
	if (!mouse_in(x - w * 0.5f, y - 10.0f, x + w * 0.5f, y + 10.0f)) return 0;
	if (!pressed && show_at_once) {
		// The press shows before a long action runs.
		BTN_frame1(3, x, y, w, 0);
		BTN_util_draw_label(lx, y - 4.0f, 1, left);
		OGL_sbuf();
	}
	return 1;
}

int BTN_small_action(float x, float y, int pressed, string label)
{
	const float h = 16.0f;
	float w = str_dx(label) + 9.0f;
	BTN_frame1_height(2, x, y, w, h);
	if (pressed) BTN_frame1_height(3, x, y, w, h);
	float L = 2.0f * std::floor(w * 0.5f + 0.5f);
	GLR_frame_keep(GLR_FRAME_BUTTON, x - L * 0.5f, y - h * 0.5f, L, h, 1.0f);
	BTN_util_draw_label(x - str_dx(label) * 0.5f, y - 4.0f, 1, label);
	if (mnw.menu_up != -1 || !mnw.mouse_clicked) return 0;
	return mouse_in(x - w * 0.5f, y - h * 0.5f, x + w * 0.5f, y + h * 0.5f);
}

int BTN_bool(float x, float y, int* value, string label, int radio)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	if (radio) BTN_util_element(x, y + 4.0f, 92, 132, 9, 9, 0);
	else BTN_util_element(x, y + 4.0f, 148, 187, 9, 9, 0);
	if (*value) {
		if (radio) BTN_util_element(x, y + 4.0f, 92, 151, 9, 9, 43);
		else BTN_util_element(x, y + 4.0f, 148, 206, 9, 9, 43);
	}
	GLR_frame_keep(GLR_FRAME_BUTTON, x - 8.0f, y - 4.0f, 16.0f, 16.0f, 1.0f);  // the box's ink
	BTN_util_draw_label(x - 12.0f, y, 0, left);
	BTN_util_draw_label(x + 12.0f, y, 2, right);
	if (mnw.menu_up != -1 || !mouse_in(x - 8.0f, y - 4.0f, x + 8.0f, y + 12.0f)) return 0;
	stl.help_message = help;
	if (!mnw.mouse_clicked) return 0;
	*value = *value == 0 ? 1 : 0;
	return 1;
}

int BTN_is_int(float x, float y, int* value, int option, string label)
{
	int flag = *value == option ? 1 : 0;
	int result = BTN_bool(x, y, &flag, label, 1);
	if (flag) *value = option;
	return result;
}

// ---------------------------------------------------------------- number fields

float BTN_flt_max(int digits, int decimals)
{
	if (digits < 1) digits = 1;
	if (digits > 10) digits = 10;
	double f = 10.0 - std::pow(10.0, 1 - digits);
	return (float)(std::pow(10.0, digits - 1 - decimals) * f);
}

int BTN_flt_click(float x, float y, float* value, int digits, int decimals, float mx, float my)
{
	int columns = digits < 10 ? digits : 10;
	int hit = 0;
	for (int k = 0; k < columns; k++) {
		float left = x + 10.0f * k;
		if (mx < left || mx > left + 10.0f) continue;
		double step = std::pow(10.0, digits - 1 - k) / std::pow(10.0, decimals);
		*value = (float)(my < y + 3.0f ? *value - step : *value + step);
		hit = 1;
	}
	return hit;
}

int BTN_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	int c = digits, result = 0;
	float below, above;
	BTN_field_click_reach(&below, &above);
	if (mnw.menu_up == -1 && mouse_in(x, y - below, x + 10.0f * c, y + above)) {
		if (mouse_in(x, y - 2.0f, x + 10.0f * c, y + 8.0f)) stl.help_message = help;
		if (mnw.mouse_clicked)
			result = BTN_flt_click(x, y, value, digits, decimals, mnw.mx, mnw.my);
	}
	if (*value != *value) *value = lo;  // a NaN read from a file is held like any other value
	if (*value < lo) *value = lo;
	if (*value > hi) *value = hi;

	BTN_util_draw_boxed_button(x + 5.0f * c - 1.0f, y + 3.0f, 10.0f * c + 15.0f, 2.0f, c);
	// The airfoil editor stands the front label of its five-digit fields above them, centred on
	// the digits; the tail label stays beside the box, as in every other field.
	if (app_kind == APP_WINGSHAPER && c == 5)
		BTN_util_draw_label(x + 25.0f + str_dx(left) * 0.5f, y + 27.0f, 0, left);
	else
		BTN_util_draw_label(x - 12.0f, y, 0, left);
	BTN_util_draw_label(x + 10.0f * c + 12.0f, y, 2, right);
	OGL_number(38, x + 4.0f, y, *value, c, decimals, 102);
	return result;
}

int BTN_flt(float x, float y, float* value, int digits, int decimals, int allow_negative,
            string label)
{
	float m = BTN_flt_max(digits, decimals);
	return BTN_flt_range(x, y, value, digits, decimals, allow_negative ? -m : 0.0f, m, label);
}

int BTN_int_range(float x, float y, int* value, int digits, float lo, float hi, string label)
{
	float copy = (float)*value;
	int result = BTN_flt_range(x, y, &copy, digits, 0, lo, hi, label);
	// Limits beyond the int range still give an int.
	if (copy >= 2147483520.0f) *value = 2147483520;
	else if (copy <= -2147483520.0f) *value = -2147483520;
	else *value = (int)copy;
	return result;
}

void BTN_display_number(float x, float y, float value, int digits, int decimals, string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	float c = (float)digits;
	BTN_util_draw_boxed_button(x + 5.0f * c - 1.0f, y + 3.0f, 10.0f * c + 15.0f, 0.0f, 0);
	BTN_util_draw_label(x - 12.0f, y, 0, left);
	BTN_util_draw_label(x + 10.0f * c + 12.0f, y, 2, right);
	OGL_number(38, x + 4.0f, y, value, digits, decimals, 101);
}

// ---------------------------------------------------------------- sliders

int BTN_vert_slider(float x, float y_bottom, float y_top, int lo, int hi, int* value)
{
	float b = y_bottom, c = y_top;
	BTN_frame0(6, x, (b + c) * 0.5f, c - b);
	if (lo >= hi) return 0;
	if (mnw.mouse_clicked && mnw.mx >= x - 11.0f && mnw.mx <= x + 11.0f) {
		if (mnw.my >= c && mnw.my <= c + 20.0f) (*value)--;
		if (mnw.my >= b - 20.0f && mnw.my <= b) (*value)++;
	}
	int dragged = 0;
	if (mnw.now_dragging && mouse_in(x - 11.0f, b, x + 11.0f, c)) {
		dragged = 1;
		*value = (int)interp_held(c - 11.0f, lo, b + 11.0f, hi, mnw.my);
	}
	if (*value < lo) *value = lo;
	if (*value > hi) *value = hi;
	float hy = (float)interp_held(lo, c - 10.0f, hi, b + 9.0f, *value);
	int col = dragged ? 40 : 0;
	BTN_util_element(x, c + 8.0f, 92, 277, 9, 11, col);   // up arrow
	BTN_util_element(x, hy, 92, 252, 9, 13, col);         // handle
	BTN_util_element(x, b - 10.0f, 92, 227, 9, 11, col);  // down arrow
	return dragged;
}

// A value text of digits and signs only (or none) is a number: it stands at the bar's end.
static int is_number_text(const string& s)
{
	for (char ch : s)
		if (!(ch >= '0' && ch <= '9') && ch != '-' && ch != '+') return 0;
	return 1;
}

int BTN_horz_slider(float x, float y, float width, int draggable, float lo, float hi,
                    float* value, int fill_colour, string label, string value_text)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	if (lo < hi && hi < lo + 0.01f) hi = lo + 0.01f;
	if (lo >= hi && lo < hi + 0.01f) lo = hi + 0.01f;

	BTN_frame1(7, x + width * 0.5f, y, draggable ? width + 18.0f : width, 0);
	float L = 2.0f * std::floor((draggable ? width + 18.0f : width) * 0.5f + 0.5f);
	GLR_frame_keep(GLR_FRAME_SLIDER, x + width * 0.5f - L * 0.5f, y - 12.0f, L, 24.0f, 2.0f);
	BTN_util_draw_label(x - 9.0f, y, 0, left);
	BTN_util_draw_label(x + width + 11.0f, y, 2, right);
	if (mouse_in(x, y - 7.0f, x + width, y + 7.0f)) stl.help_message = help;
	// The value stands above the trough with a row of ground between: at y + 10 its glyphs'
	// feet lay in the trough's top border and read as struck through.
	const float value_y = y + 14.0f;
	if (is_number_text(value_text))
		OGL_string(37, x + width - str_dx(value_text), value_y, value_text, 9999.0f, 100);
	else
		OGL_string(37, x + width * 0.5f - str_dx(value_text) * 0.5f + 5.0f, value_y, value_text,
		           9999.0f, 100);

	// Fill and handle show the value from before this frame's drag.
	float f = (float)interp_held(lo, 0.0, hi, width, *value);
	float hx = (float)interp_held(lo, x, hi, x + width, *value);
	int result = 0;
	if (draggable) {
		float g = slider_grabbed ? 20.0f : 10.0f;
		BTN_util_element(hx, y + 2.0f, 272, 278, 10, 11, 0);
		if (!mnw.now_dragging) slider_grabbed = 0;
		if (mnw.now_dragging && mouse_in(x - 10.0f, y - g, x + width + 10.0f, y + g)) {
			*value = (float)interp_held(x, lo, x + width, hi, mnw.mx);
			slider_grabbed = 1;
			result = 1;
		}
	}
	if (fill_colour != 15 && f > 0.0f) {
		float h = std::floor(f) * 0.5f;
		float m = 2.0f * (h >= 0.0f ? std::floor(h + 0.5f) : std::ceil(h - 0.5f));
		if (draggable) BTN_frame1(8, x + m * 0.5f - 5.0f, y + 5.0f, m + 10.0f, fill_colour);
		else BTN_frame1(8, x + m * 0.5f + 1.0f, y + 5.0f, m, fill_colour);
	}
	return result;
}
