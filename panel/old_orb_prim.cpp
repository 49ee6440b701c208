// The legacy orbiter's primary display: the attitude indicator over the heading indicator,
// five moving tapes with their boxes, labels, units and readouts, and the Mach readout.
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

// Layout heights of the display (set once, never written).
float top_row_y = 70.0f, bot_row_y = -75.0f;
float tape_x_label = 70.0f, tape_x_number = 56.0f, tape_x_units = -65.0f;

namespace {

// One tape column: where it stands, how it reads and where its texts go (column units).
struct column {
	float ox, oy;
	int box_colour, disp_colour;
	const char* label;
	float lx, ly;
	const char* unit;
	float ux, uy;
	float nx, ny;
	int dig, dec;
	float step;
	int modnum;
	float ppu;
	int dir;
	int thousands;  // the altitude: "k" beside the readout before the unit
};

void shift(float x, float y) { mnw.win_x += x, mnw.win_y += y; }

void draw_column(const column& c, float v)
{
	shift(c.ox, c.oy);
	OLD_fill(c.box_colour, 1.0f, -12, -50, 24, 100);
	OLD_plot_clear_tape(c.disp_colour, 65, -11, 10, 0, 50, -999, v, c.step, c.modnum, c.ppu, c.dir, 0, 110);
	OLD_text(43, c.lx, c.ly, c.label, 9999, 110);
	if (c.thousands) OLD_text(43, 6, tape_x_number, "k", 9999, 110);
	OLD_text(43, c.ux, c.uy, c.unit, 9999, 110);
	OLD_number(43, c.nx, c.ny, v, c.dig, c.dec, 1, 110);
	shift(-c.ox, -c.oy);
}

}  // namespace

void OLD_update_orb_prim()
{
	const flt_struct& f = flt[0];
	shift(0, top_row_y);
	OLD_update_arthoriz();
	shift(0, -top_row_y);
	shift(0, bot_row_y);
	OLD_update_DG_HSI();
	shift(0, -bot_row_y);

	const float L = tape_x_label, U = tape_x_units, R = tape_x_number, T = top_row_y, B = bot_row_y;
	const column cols[5] = {
		{-100, T, 61, 43, "ALPH", -12, L, "deg", -9, U, -9, R, 3, 1, 1.0f, 5, 10.0f, 2, 0},
		{-70, T, 61, 43, "KIAS", -12, L, "kt", -6, U, -9, R, 3, 0, 5.0f, 10, 2.0f, 1, 0},
		{70, T, 61, 43, "VERT", -12, L, "ft/s", -12, U, -6, R, 3, 0, 1.0f, 5, 10.0f, 2, 0},
		{100, T, 61, 43, "ALT", -9, L, "ft", -6, U, -12, R, 3, 0, 1.0f, 5, 10.0f, 1, 1},
		// The deceleration column has no room to its right: its ticks reach 11 units past its
		// centre and the heading indicator's side bar begins at 34, too close for a signed
		// readout with a space on each side. Its readout stands over the column top as the top
		// row's do (and on the Mach readout's line), under a "DEC f/s" heading.
		{-100, B, 49, 66, "DEC", -12, 66, "f/s", 9, 66, -6, 55, 3, 1, 0.5f, 1, 20.0f, 2, 0},
	};
	const float values[5] = {
		f.alpha * fltlim(f.V_msc, 0.0f, 1.0f),
		f.v_ind_kts,
		f.vvi_ind_fpm / 60.0f,
		f.h_ind_ft * 0.001f,
		-f.g_axil * con.g * con.mtrstoft,
	};
	for (int i = 0; i < 5; i++) draw_column(cols[i], values[i]);

	OLD_number(43, -82, -20, f.Mach, 4, 2, 0, 110);
	OLD_text(43, -82, -29, "MACH", 9999, 110);
}
