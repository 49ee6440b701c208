// Wingshaper's one screen: the 27 parameter fields of the edited airfoil, the regeneration of
// its tables when a field is stepped, and the plot of the lift, drag and moment tables against
// angle of attack with its grid, angle ticks and the read-out line under the mouse.
#include <cmath>
#include <string>

#include "aircraft/AFL_gen.h"
#include "aircraft/IO_AFL.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/wingshaper/AFL_MAIN.h"



// The plot rectangle; the full-range plot gives the 160 whole-degree entries on each side 4/9
// of the width and the 400 tenth-degree entries in the middle 1/9, so it is linear in angle.
// Its right and top edges follow the window (AFL_fit_plot): these are a 1024 x 768 window's.
float screen_x1 = 370.0f, screen_y1 = 20.0f, screen_x2 = 1004.0f, screen_y2 = 730.0f;
float screen_x_n160 = 370.0f + (1004.0f - 370.0f) * 4.0f / 9.0f;
float screen_x_p160 = 1004.0f - (1004.0f - 370.0f) * 4.0f / 9.0f;
int scale_type = 0;
float scan_x = (370.0f + 1004.0f) * 0.5f;

static float cls = 0.5f, cds = 50.0f, cms = 1.0f;  // plot scales of the three curves

#define COL_WHITE 43
#define COL_LIFT 50
#define COL_DRAG 45
#define COL_MOMENT 52
#define COL_TEXT 40
#define GROUP_NONE -1

// ---------------------------------------------------------------- placement rules

static float AFL_hold(float v, float lo, float hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}

float AFL_entry_x(int i, int full_range)
{
	const float w = screen_x2 - screen_x1;
	if (!full_range) return screen_x1 + (float)(i - 160) / 400.0f * w;
	if (i < 160)
		return AFL_hold(screen_x1 + (float)i / 160.0f * (screen_x_n160 - screen_x1), screen_x1,
		                screen_x_n160);
	if (i < 560)
		return AFL_hold(screen_x_n160 + (float)(i - 160) / 400.0f * (screen_x_p160 - screen_x_n160),
		                screen_x_n160, screen_x_p160);
	return AFL_hold(screen_x_p160 + (float)(i - 560) / 160.0f * (screen_x2 - screen_x_p160),
	                screen_x_p160, screen_x2);
}

float AFL_value_y(float value)
{
	return screen_y1 + (value + 1.0f) * 0.5f * (screen_y2 - screen_y1);
}

int AFL_scan_entry(float x, int full_range)
{
	float k;
	if (!full_range) {
		k = AFL_hold(160.0f + (x - screen_x1) / (screen_x2 - screen_x1) * 400.0f, 160.0f, 560.0f);
	} else if (x < screen_x_n160) {
		k = AFL_hold((x - screen_x1) / (screen_x_n160 - screen_x1) * 160.0f, 0.0f, 160.0f);
	} else if (x < screen_x_p160) {
		k = AFL_hold(160.0f + (x - screen_x_n160) / (screen_x_p160 - screen_x_n160) * 400.0f,
		             160.0f, 560.0f);
	} else {
		k = AFL_hold(560.0f + (x - screen_x_p160) / (screen_x2 - screen_x_p160) * 160.0f, 560.0f,
		             720.0f);
	}
	return (int)k;  // the entry at or left of the line, never rounded
}

float AFL_scan_angle(float x, int full_range)
{
	const float a1 = ret_alpha(full_range ? 0 : 160), a2 = ret_alpha(full_range ? 720 : 560);
	return AFL_hold(a1 + (x - screen_x1) / (screen_x2 - screen_x1) * (a2 - a1), a1, a2);
}

void elementpoint(int i, float value)
{
	const float x = AFL_entry_x(i, wingshaper::stg.full_range), y = AFL_value_y(value);
	if (x < screen_x1 || x > screen_x2 || y < screen_y1 || y > screen_y2) return;  // NaN too
	glVertex2f(x + mnw.win_x, y + mnw.win_y);
}

// ---------------------------------------------------------------- fields

int BTN_flt_rangeij(float column, float row, float* value, int digits, int decimals, float min,
                    float max, string label)
{
	return BTN_flt_range(75.0f * column + 75.0f - 10.0f * (float)digits, 50.0f * row + 25.0f, value,
	                     digits, decimals, min, max, label);
}

static string AFL_label(int n)
{
	return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string();
}

// One row of the field table: where it stands, what it edits and which curve it shapes.
struct afl_field {
	float column, row;
	int digits, decimals;
	int is_signed;
	int group;  // 0 lift, 1 drag, 2 moment, GROUP_NONE
};

static const afl_field AFL_FIELDS[25] = {
    {2, 13.5f, 3, 1, 0, GROUP_NONE}, {2, 12.5f, 4, 3, 0, GROUP_NONE}, {2, 11.5f, 4, 3, 0, GROUP_NONE},
    {0, 9.5f, 5, 4, 1, 0},  {1, 9.5f, 5, 4, 0, 0},  {2, 9.5f, 5, 3, 0, 0},  {3, 9.5f, 5, 4, 0, 0},
    {0, 8.5f, 5, 4, 0, 0},  {1, 8.5f, 5, 4, 0, 0},  {2, 8.5f, 5, 4, 0, 0},  {3, 8.5f, 5, 4, 0, 0},
    {0, 6.5f, 5, 4, 0, 1},  {1, 6.5f, 5, 4, 1, 1},  {2, 6.5f, 5, 4, 0, 1},  {3, 6.5f, 5, 4, 0, 1},
    {0, 5.5f, 5, 4, 1, 1},  {1, 5.5f, 5, 4, 0, 1},  {2, 5.5f, 5, 4, 0, 1},  {3, 5.5f, 5, 4, 0, 1},
    {1, 3.5f, 5, 3, 1, 2},  {2, 3.5f, 5, 3, 1, 2},  {0, 2.5f, 5, 4, 1, 2},  {1, 2.5f, 5, 4, 1, 2},
    {2, 2.5f, 5, 4, 1, 2},  {3, 2.5f, 5, 4, 1, 2},
};

// The values the fields edit, in the order of the table above (label n for entry n).
static void AFL_field_values(airfoil_struct* f, float* v[25])
{
	float* list[25] = {&f->re_num[0][0], &f->t_rat[0], &f->mach_div[0], &f->clB[0][0],
	                   &f->clM[0][0], &f->Llinrange, &f->Lpow, &f->Lstall, &f->Ldrop1,
	                   &f->Lpowstl, &f->Ldrop2, &f->Dmin, &f->DminCL, &f->Dal10, &f->Dpow,
	                   &f->Bloc, &f->Bwidth, &f->Bdepth, &f->Bpower, &f->cmal2, &f->cmal3,
	                   &f->cm1, &f->cm2, &f->cm3, &f->cm4};
	for (int n = 0; n < 25; n++) v[n] = list[n];
}

int AFL_draw_fields(airfoil_struct* f)
{
	float* v[25];
	AFL_field_values(f, v);
	int changed = 0;
	for (int n = 0; n < 25; n++) {
		const afl_field& d = AFL_FIELDS[n];
		if (!BTN_fltij(d.column, d.row, v[n], d.digits, d.decimals, d.is_signed, AFL_label(n)))
			continue;
		changed = 1;
		if (d.group != GROUP_NONE) scale_type = d.group;
	}
	if (BTN_flt_rangeij(0, 1.5f, &f->almin[0][0], 5, 3, -19.999f, -10.001f, AFL_label(25)))
		changed = 1;
	if (BTN_flt_rangeij(3, 1.5f, &f->almax[0][0], 5, 3, 10.001f, 19.999f, AFL_label(26)))
		changed = 1;
	return changed;
}

void AFL_hold_limits(airfoil_struct* f)
{
	if (f->Dmin < 0.0001f) f->Dmin = 0.0001f;
	if (f->Dal10 < 0.0002f) f->Dal10 = 0.0002f;
	// A stall lies at least a degree beyond the linear range, and never beyond 20 degrees:
	// the 20-degree bound is applied last, so past 19 degrees of linear range both stalls
	// sit at 20.
	float& lo = f->almin[0][0];
	if (lo > -(f->Llinrange + 1.0f)) lo = -(f->Llinrange + 1.0f);
	if (lo < -20.0f) lo = -20.0f;
	float& hi = f->almax[0][0];
	if (hi < f->Llinrange + 1.0f) hi = f->Llinrange + 1.0f;
	if (hi > 20.0f) hi = 20.0f;
}

// ---------------------------------------------------------------- plot

static void AFL_grid(float m)
{
	float s = cls;
	int c = COL_LIFT;
	if (scale_type == 1) s = cds, c = COL_DRAG;
	if (scale_type == 2) s = cms, c = COL_MOMENT;
	// 41 values from -1/s to +1/s; the middle one is the zero line drawn below.
	for (int n = 0; n <= 40; n++) {
		const float v = -1.0f / s + (float)n * 0.05f / s;
		if (std::fabs(v) <= 0.0001f) continue;
		const float y = screen_y1 + (v * s + 1.0f) * 0.5f * (screen_y2 - screen_y1);
		// At most 2 in size: one place before the point ("2.000" down to "-2.000"), ending
		// where five cells from 336 did, its minus a cell further left.
		OGL_number(c, 342.0f, y - 3.0f, v, 4, 3, 101);
		OGL_line(c, 0.4f, screen_x1, y, screen_x2, y);
	}
	OGL_line(COL_WHITE, 1.0f, screen_x1, m, screen_x2, m);
}

static void AFL_ticks(int e1, int e2, float m)
{
	const int a1 = (int)ret_alpha(e1), a2 = (int)ret_alpha(e2);
	for (int a = a1; a <= a2; a++) {
		const float x = screen_x1 + (float)(a - a1) / (float)(a2 - a1) * (screen_x2 - screen_x1);
		const float alpha = (a == -10 || a == 0 || a == 10) ? 1.0f : 0.25f;
		OGL_line(COL_WHITE, alpha, x, m - 5.0f, x, m + 5.0f);
	}
}

// The angles in degrees under the axis: every 10 degrees, every 30 over the full circle. They
// stand between the axis's ticks and the grid line below it, the ends drawn inside the plot,
// clear of the scale's numbers left of it. They are drawn last, each on a dark box: the curves
// meet the axis at the ends of the full circle and the read-out line crosses it anywhere, and
// either drawn over a number made another of it ("180" read "183", "-20" a "-" and a bar).
static void AFL_angles(int e1, int e2, float m)
{
	const int a1 = (int)ret_alpha(e1), a2 = (int)ret_alpha(e2);
	const int step = a2 - a1 > 90 ? 30 : 10;
	for (int a = a1; a <= a2; a++) {
		if (a % step != 0) continue;
		const float x = screen_x1 + (float)(a - a1) / (float)(a2 - a1) * (screen_x2 - screen_x1);
		const std::string label = std::to_string(a);
		const float w = str_dx(label);
		const float lx = AFL_hold(x - w * 0.5f, screen_x1 + 2.0f, screen_x2 - 2.0f - w);
		OGL_grayrect(lx - 2.0f, m - 17.0f, lx + w + 1.0f, m - 6.0f, 0.9f);
		OGL_string(COL_WHITE, lx, m - 15.0f, label, 9999.0f, 100);
	}
}

static void AFL_curve(const float* table, float scale, int colour, int e1, int e2)
{
	OGL_setcolorINDEX(colour, 1.0f);
	glBegin(GL_LINE_STRIP);
	for (int i = e1; i <= e2; i++) elementpoint(i, table[i] * scale);
	glEnd();
}

// A readout's name ends 10 units left of its number (4 left of a minus sign); its unit stands 4
// units after the number's last cell.
static void AFL_named_number(int colour, float x, float y, float value, int dig, int dec, int label)
{
	// The text is "name|unit{help"; the help has no place here.
	string name = AFL_label(label), unit;
	name = name.substr(0, name.find('{'));
	const size_t bar = name.find('|');
	if (bar != string::npos) unit = name.substr(bar + 1), name.resize(bar);
	OGL_string(colour, x - 10.0f - str_dx(name), y + 1.0f, name, 9999.0f, 100);
	OGL_number(colour, x, y, value, dig, dec, 101);
	// The digits after a point stand 3 units further right.
	const float end = x + 6.0f * (float)dig + (dec > 0 ? 3.0f : 0.0f);
	if (!unit.empty()) OGL_string(colour, end + 4.0f, y + 1.0f, unit, 9999.0f, 100);
}

// The values under the read-out line: the angle of attack with the file's name under it on
// the left, the lift, drag and moment coefficients in the curves' colours on the right.
static void AFL_readout(const airfoil_struct* f)
{
	const int k = AFL_scan_entry(scan_x, wingshaper::stg.full_range);
	AFL_named_number(COL_TEXT, 60.0f, 55.0f, AFL_scan_angle(scan_x, wingshaper::stg.full_range), 5, 2, 27);
	OGL_string(COL_TEXT, 20.0f, 33.0f, wingshaper::stg.C_file, 9999.0f, 100);
	AFL_named_number(COL_LIFT, 262.0f, 57.0f, f->cl[0][0][k], 5, 4, 28);
	AFL_named_number(COL_DRAG, 262.0f, 43.0f, f->cd[0][0][k], 5, 4, 29);
	AFL_named_number(COL_MOMENT, 262.0f, 29.0f, f->cm[0][0][k], 5, 4, 30);
}

// The plot fills the window right of the fields: 20 units from its right edge, 38 from its top
// (the window's title bar and the scale's top number above the plot).
void AFL_fit_plot()
{
	screen_x2 = mnw.win_dx - 20.0f;
	screen_y2 = mnw.win_dy - 38.0f;
	screen_x_n160 = screen_x1 + (screen_x2 - screen_x1) * 4.0f / 9.0f;
	screen_x_p160 = screen_x2 - (screen_x2 - screen_x1) * 4.0f / 9.0f;
	scan_x = AFL_hold(scan_x, screen_x1, screen_x2);
}

void APPLICATION_update()
{
	airfoil_struct* f = AFL_foil();
	const int e1 = wingshaper::stg.full_range ? 0 : 160, e2 = wingshaper::stg.full_range ? 720 : 560;
	cls = 0.5f;
	cds = wingshaper::stg.full_range ? 0.5f : 50.0f;
	cms = 1.0f;

	AFL_fit_plot();
	OGL_plot_background();
	BTN_fillwin(0, 19);
	BTN_frame2(15, 10.0f, screen_y1 - 10.0f, screen_x1 - 64.0f, 66.0f, "");
	BTN_frame2(15, screen_x1 - 44.0f, screen_y1 - 10.0f, (screen_x2 - screen_x1) + 54.0f,
	           (screen_y2 - screen_y1) + 20.0f, "");

	const int changed = AFL_draw_fields(f);
	AFL_hold_limits(f);
	if (mnw.mouse_clicked && changed) {
		gen_cl_cd_cm(f, 0, 0);
		wingshaper::stg.airfoil_mod = 1;
	}

	if (mnw.mx >= screen_x1 && mnw.mx <= screen_x2 && mnw.my >= screen_y1 && mnw.my <= screen_y2)
		scan_x = mnw.mx;
	OGL_line(COL_WHITE, 1.0f, scan_x, screen_y1, scan_x, screen_y2);

	const float m = (screen_y1 + screen_y2) * 0.5f;
	AFL_grid(m);
	AFL_ticks(e1, e2, m);

	OGL_setstate(1, 0, 3, 5, 9, 11);
	AFL_curve(f->cl[0][0], cls, COL_LIFT, e1, e2);
	AFL_curve(f->cd[0][0], cds, COL_DRAG, e1, e2);
	AFL_curve(f->cm[0][0], cms, COL_MOMENT, e1, e2);
	AFL_angles(e1, e2, m);

	AFL_readout(f);
}
