// The default instrument pictures: for every instrument kind its base picture and the four
// overlay layers, drawn from the geometry tables that also give the spec files their numbers.
// Black faces, white marks, lit cells in amber and green; three bezel styles by name.
#include <cstdio>
#include <string>

#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "tools/common/png_write.h"
#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

bool ART_flight_faces(int k, const std::string& path, const unsigned char bezel[4], ART_canvas& base,
                      ART_canvas& l1, ART_canvas& l2, ART_canvas& l3, ART_canvas& l4);
bool ART_standard_face(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                       ART_canvas& l3, ART_canvas& l4);
bool ART_gauge_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1,
                     ART_canvas& l2, ART_canvas& l3, ART_canvas& l4);
bool ART_fuel_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4);
bool ART_trim_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4);
bool ART_radio_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                     ART_canvas& l3, ART_canvas& l4);
bool ART_system_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                      ART_canvas& l3, ART_canvas& l4);
bool ART_hud_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                   ART_canvas& l3, ART_canvas& l4);
bool ART_glass_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                     ART_canvas& l3, ART_canvas& l4);
bool ART_fms_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                   ART_canvas& l3, ART_canvas& l4);
bool ART_glass_tapes(int k, ART_canvas& l1, ART_canvas& l2, ART_canvas& l3, ART_canvas& l4);

namespace {

const unsigned char WHITE[4] = {240, 240, 236, 255}, BLACK[4] = {8, 8, 10, 255},
                    CLEAR[4] = {0, 0, 0, 0}, AMBER[4] = {255, 176, 40, 255},
                    GREEN[4] = {90, 255, 110, 255}, DARK[4] = {40, 40, 42, 255},
                    RED[4] = {220, 40, 30, 255}, BLUE[4] = {40, 90, 230, 255};

enum art_class { SWITCH, LAMP, LEVER, KNOB, DIAL, TAPE, DRUM, CLEAR_TAPE, COMPASS, HEADING, TEXT, RADIO, SLIP };

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The bezel colour of the picture's style: GA grey, BC blue-grey, HM brown-grey.
void style_of(const std::string& name, unsigned char c[4])
{
	unsigned char ga[4] = {86, 88, 92, 255}, bc[4] = {58, 66, 84, 255}, hm[4] = {78, 68, 56, 255};
	const unsigned char* s = has(name, "_BC") ? bc : (has(name, "_HM") ? hm : ga);
	for (int i = 0; i < 4; i++) c[i] = s[i];
}

art_class class_of(int k, const std::string& path)
{
	if ((k >= 47 && k <= 64) || k == 458) return LEVER;
	if (k == 87 || k == 88 || k == 89 || k == 94 || k == 130 || k == 330 || k == 335) return TAPE;
	if (k == 100 || (k >= 97 && k <= 99) || k == 526 || k == 137 || (k >= 286 && k <= 289) || k == 418)
		return DRUM;
	if (k == 134 || k == 135 || k == 354 || k == 485) return DRUM;  // counters of equal columns
	if (k == 170 || k == 171 || k == 555 || k == 556 || k == 188) return CLEAR_TAPE;
	if (k >= 106 && k <= 108) return COMPASS;
	if (k == 167 || k == 558) return HEADING;
	if (k == 0 || has(path, "ECAM")) return TEXT;
	if (has(path, ":rhe_") || (k >= 39 && k <= 46)) return KNOB;
	if (has(path, "radios:")) return RADIO;
	if (has(path, "turn slip:slip_")) return SLIP;
	if (has(path, "annunciators") || has(path, "light") || has(path, ":ann_")) return LAMP;
	if (has(path, ":but_") || has(path, "buttons") || has(path, "de-ice")) return SWITCH;
	return DIAL;
}

// Cells of a switch picture: one per state the switch routine draws.
int switch_cells(int k)
{
	switch (k) {
	case 11: case 12: case 14: case 21: case 22: case 23: case 487: return 3;
	}
	return 2;
}

int lever_cells(int k)
{
	switch (k) {
	case 47: case 49: case 51: case 53: return 1;
	case 48: return 6;
	case 58: case 59: case 458: return 3;
	}
	return 2;
}

// The fill-bar colour of a lever kind.
const unsigned char* lever_colour(int k)
{
	if (k == 49 || k == 50) return BLUE;
	if (k == 51 || k == 52) return RED;
	if (k == 47 || k == 48) return BLACK;
	return WHITE;
}

bool save(const std::string& folder, const std::string& path, const ART_canvas& c)
{
	return TOOL_write_png(folder + path, c.px.data(), c.w, c.h, 9);
}

std::string layer_name(const std::string& path, int layer)
{
	return path.substr(0, path.size() - 4) + "-" + std::to_string(layer) + ".png";
}

// A round face of the given size: the ticks stand outward from the tick radius of the kind's
// spec file (the geometry table), or inward near the rim, every 10 degrees, long every 30.
ART_canvas dial_face(int size, float tick_radius, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	float m = size * 0.5f, rim = size / 32.0f;
	c.ring(m, m, 0, m - rim, BLACK);
	c.ring(m, m, m - rim, m, bezel);
	float len = size / 12.0f;
	// Ticks that would run past the black face into the rim stand inward instead.
	if (tick_radius + len > m - rim) len = -len;
	for (int a = 0; a < 360; a += 10) {
		float r = a * 3.14159265f / 180.0f, r2 = tick_radius + (a % 30 == 0 ? len : len * 0.5f);
		c.line(m + tick_radius * std::sin(r), m + tick_radius * std::cos(r), m + r2 * std::sin(r),
		       m + r2 * std::cos(r), a % 30 == 0 ? size / 80.0f : size / 160.0f, WHITE);
	}
	return c;
}

// A digit strip: 16 cells of 8 x 12 per row, one row per digit place.
ART_canvas digit_strip(int rows, bool ticks)
{
	ART_canvas c(128, 12 * rows);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < rows; r++) {
		for (int i = 0; i < 14; i++) ART_char(c, 8 * i + 1, 12 * r + 2, cells[i], 1, GREEN);
		if (ticks) c.rect(15 * 8, 12 * r + 5, 15 * 8 + (r == 0 ? 8 : 4), 12 * r + 7, WHITE);
		else c.rect(15 * 8 + 3, 12 * r + 2, 15 * 8 + 5, 12 * r + 10, GREEN);
	}
	return c;
}

// A text strip: 53 cells of 6 x 8: blank, digits, letters, then the signs.
ART_canvas text_strip()
{
	ART_canvas c(318, 8);
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	for (int i = 0; i < 53; i++) ART_char(c, 6 * i, 1, cells[i], 1, GREEN);
	return c;
}

// The altimeter's setting tapes (tape 6): the millibars in the left half, the inches in the
// right, each a whole label ("1013", "29.92") every 8 rows, centred on its value's row and in
// the middle of the half, so that it stands inside the window's 34 columns. The window shows 16
// rows about the setting: one label at least is always whole there. Labels every 5 mb and every
// inch, 40 and 250 rows apart, left the window empty between them, and 1000 mb read "10".
ART_canvas setting_tape_strip()
{
	const GEO_tape& g = GEO_tapes[6];
	ART_canvas c(g.width, g.height);
	c.rect(0, 0, c.w, c.h, BLACK);
	const int half = g.width / 2;
	for (int col = 0; col < 2; col++) {
		double per = col == 0 ? 1.0 : 0.02;  // one label's step
		int n = (int)std::lround((g.val_top[col] - g.val_bot[col]) / per);
		double rows = (g.row_top[col] - g.row_bot[col]) / n;
		for (int k = 0; k <= n; k++) {
			int row = (int)std::lround(g.row_bot[col] + k * rows);
			double v = g.val_bot[col] + k * per;
			// A mark at the half's left edge on the tape's end rows, which the spec file gives,
			// as on every tape; none between, where the window would show it beside a label.
			if (k == 0 || k == n) c.rect(half * col, row, half * col + 3, row + 1, WHITE);
			if (col == 0) {
				std::string t = std::to_string((int)std::lround(v));
				ART_text(c, half * col + (half - (6 * (int)t.size() - 1)) / 2, row - 3, t, 1, WHITE);
			} else {
				// "29.92" with the point in a narrow cell: 26 columns.
				int h = (int)std::lround(v * 100.0), x = half * col + (half - 26) / 2;
				std::string t = std::to_string(h);
				ART_text(c, x, row - 3, t.substr(0, 2), 1, WHITE);
				c.rect(x + 12, row - 3, x + 14, row - 1, WHITE);
				ART_text(c, x + 15, row - 3, t.substr(2, 2), 1, WHITE);
			}
		}
	}
	return c;
}

// A vertical tape: marks and labels at the rows that the spec file gives for their values.
ART_canvas tape_strip(int i)
{
	if (i == 6) return setting_tape_strip();
	const GEO_tape& g = GEO_tapes[i];
	ART_canvas c(g.width, g.height);
	c.rect(0, 0, c.w, c.h, BLACK);
	int cols = i == 6 ? 2 : 1;
	int cw = g.width / cols;
	for (int col = 0; col < cols; col++) {
		double vb = g.val_bot[col], vt = g.val_top[col];
		double span = vt - vb, step = 1;
		while (span / step > 40) step *= (std::fmod(std::log10(step), 1.0) == 0 ? 5 : 2);
		double px = (g.row_top[col] - g.row_bot[col]) / span;
		for (double v = vb; v <= vt + 1e-9; v += step) {
			int row = (int)std::lround(g.row_bot[col] + (v - vb) * px);
			c.rect(col * cw, row, col * cw + 8, row + 1, WHITE);
			char buf[16];
			if (step < 1) std::snprintf(buf, sizeof buf, "%.2f", v);
			else std::snprintf(buf, sizeof buf, "%d", (int)std::lround(std::fabs(v) >= 1000 ? v / 100 : v));
			ART_text(c, col * cw + 10, row - 3, buf, 1, WHITE);
		}
	}
	return c;
}

// A drum strip: every digit column holds fourteen cells; cell k shows position k - 1.
// A drum of no drum file has `equal` columns of equal width.
ART_canvas drum_strip(int drum, int equal)
{
	int n = drum < 0 ? equal : SPEC_drum_records(drum);
	double right = 0;
	for (int k = 0; k < n; k++) right = std::fmax(right, GEO_drum_column(drum < 0 ? 6 : drum, k).right);
	ART_canvas c((int)right, GEO_DRUM_H);
	c.rect(0, 0, c.w, c.h, BLACK);
	for (int k = 0; k < n; k++) {
		GEO_column col = GEO_drum_column(drum < 0 ? 6 : drum, k);
		for (int cell = 0; cell < 14; cell++) {
			int digit = ((cell - 1) % 10 + 10) % 10;
			int lead = col.right - col.left < GEO_DRUM_W ? 1 : 2;  // narrow columns: the glyph centred
			ART_char(c, (int)col.left + lead, cell * GEO_DRUM_CELL + 4, (char)('0' + digit), 1, WHITE);
		}
	}
	return c;
}

// The cabin altitude selector's drums (drum file 14): the airliners show the selector at 0.6,
// where the standard glyphs came out 3 pixels wide and the slashed zero read "8". Here each
// column's digits are the bold ones, 7 x 10 in the middle of their 16-row cells, the zero open.
ART_canvas bold_drum_strip(int drum, int columns)
{
	double right = 0;
	for (int k = 0; k < columns; k++) right = std::fmax(right, GEO_drum_column(drum, k).right);
	ART_canvas c((int)right, GEO_DRUM_H);
	c.rect(0, 0, c.w, c.h, BLACK);
	for (int k = 0; k < columns; k++) {
		GEO_column col = GEO_drum_column(drum, k);
		int lead = (int)std::floor((col.right - col.left - 7.0) * 0.5);
		for (int cell = 0; cell < 14; cell++) {
			int digit = ((cell - 1) % 10 + 10) % 10;
			ART_bold_char(c, (int)col.left + lead, cell * GEO_DRUM_CELL + 3, digit == 0 ? 'O' : (char)('0' + digit), WHITE);
		}
	}
	return c;
}

// The compass card over 464 degrees (412 at the left edge), or the heading tape over 430.
ART_canvas heading_strip(bool tape)
{
	int W = tape ? 860 : 928;
	ART_canvas c(W, 30);
	c.rect(0, 0, W, 30, BLACK);
	for (int h = tape ? -35 : -50; h <= (tape ? 395 : 410); h += 5) {
		int s = tape ? (int)std::lround(W + (h - 395.0) * W / 430.0) : (int)std::lround(W - (h + 52.0) * W / 464.0);
		int len = h % 10 == 0 ? 10 : 5;
		c.rect(s, 30 - len, s + 1, 30, WHITE);
		if (h % 30 == 0) {
			int v = ((h % 360) + 360) % 360 / 10;
			std::string t = v == 0 ? "N" : v == 9 ? "E" : v == 18 ? "S" : v == 27 ? "W" : std::to_string(v);
			ART_text(c, s - 3 * (int)t.size(), 4, t, 1, WHITE);
		}
	}
	return c;
}

ART_canvas frame(int w, int h, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(3, 3, w - 3, h - 3, CLEAR);  // the clear window
	return c;
}

bool draw_kind(const std::string& folder, int k)
{
	const std::string& path = ins_path[k];
	if (path.size() < 5) return true;
	std::string name = path;
	for (char& ch : name)
		if (ch == ':') ch = '/';
	unsigned char bezel[4];
	style_of(path, bezel);
	art_class cls = class_of(k, path);
	ART_canvas base(64, 64), l1(8, 8), l2(8, 8), l3(8, 8), l4 = digit_strip(3, false);
	base.rect(0, 0, 64, 64, bezel);
	base.rect(4, 4, 60, 60, BLACK);
	switch (cls) {
	case SWITCH: case LAMP: {
		int n = switch_cells(k);
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		l1 = ART_canvas(32 * n, 32);
		for (int i = 0; i < n; i++) {
			int x = 32 * i;
			if (cls == LAMP) {
				l1.ring(x + 16, 16, 0, 13, i == 0 ? DARK : (i == 1 ? AMBER : GREEN));
			} else {
				l1.ring(x + 16, 16, 0, 8, DARK);
				l1.line(x + 16, 16, x + 16, i == 0 ? 3 : 29, 3, WHITE);
				if (i == 2) l1.ring(x + 16, 16, 0, 5, GREEN);
			}
		}
		break;
	}
	case LEVER: {
		int n = lever_cells(k);
		base = ART_canvas(40, 140);
		base.rect(0, 0, 40, 140, bezel);
		base.rect(17, 8, 23, 132, BLACK);  // the travel, -60 to 60 about the centre
		l1 = ART_canvas(30 * n, 20);
		int knobs = n == 6 ? 3 : 1;
		for (int i = 0; i < n; i++) {
			int x = 30 * i;
			if (i < knobs) {
				l1.rect(x + 2, 4, x + 28, 16, WHITE);
				l1.rect(x + 2, 9, x + 28, 11, lever_colour(k));
			} else if (n == 3 && i == 2) {
				l1.line(x + 8, 10, x + 22, 10, 2, AMBER);  // position indicator
			} else {
				l1.rect(x, 0, x + 30, 20, lever_colour(k));  // the fill bar's colour column
			}
		}
		break;
	}
	case KNOB:
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		l1 = ART_canvas(24, 24);
		l1.ring(12, 12, 0, 11, DARK);
		l1.line(12, 12, 12, 22, 1.2f, WHITE);
		break;
	case DIAL: {
		if (ART_gauge_faces(k, bezel, base, l1, l2, l3, l4)) break;  // gauges drawn by their laws
		GEO_gauge g = GEO_gauge_numbers(k);
		bool big = g.v[2] > 30 || has(path, "standard six") || has(path, "nav displays") ||
		           has(path, "EFIS") || has(path, "HUD");
		int size = big ? 128 : 64;
		float tick = big ? (g.v[2] > 30 ? (float)g.v[2] : 46.0f) : (g.v[2] > 0 ? (float)g.v[2] : 20.0f);
		base = dial_face(size, tick, bezel);
		// Needles centred on their pivot, pointing up at angle 0: white, red, and a short one.
		int len = (int)(tick + size / 24), nh = 2 * len + 2;
		l2 = ART_canvas(24, nh);
		for (int i = 0; i < 3; i++) {
			l2.line(8 * i + 4, nh * 0.5f, 8 * i + 4, nh * 0.5f + (i == 2 ? len * 0.6f : len), 1.4f,
			        i == 1 ? RED : WHITE);
			l2.ring(8 * i + 4, nh * 0.5f, 0, 2.5f, WHITE);
		}
		l1 = ART_canvas(size, size);
		l1.ring(size * 0.5f, size * 0.5f, tick - 2, tick - 1, WHITE);  // the card's ring
		l3 = ART_canvas(size, size);  // the cover: a bezel about a clear window
		l3.ring(size * 0.5f, size * 0.5f, size * 0.5f - size / 32.0f, size * 0.5f, bezel);
		break;
	}
	case RADIO:
		base = ART_canvas(160, 44);
		base.rect(0, 0, 160, 44, bezel);
		base.rect(6, 10, 154, 38, BLACK);
		l1 = ART_canvas(24, 24);  // the concentric knob
		l1.ring(12, 12, 0, 11, DARK);
		l1.ring(12, 12, 0, 6, bezel);
		l3 = frame(160, 44, bezel);
		break;
	case SLIP:
		base = ART_canvas(64, 24);
		base.rect(0, 0, 64, 24, bezel);
		base.rect(4, 6, 60, 18, BLACK);
		l2 = ART_canvas(24, 12);  // the ball, two cells
		l2.ring(6, 6, 0, 5, WHITE);
		l2.ring(18, 6, 0, 5, WHITE);
		break;
	case TAPE: {
		static const int kinds[7] = {89, 87, 330, 88, 335, 130, 94};
		int i = 0;
		while (kinds[i] != k) i++;
		l1 = tape_strip(i);
		l2 = ART_canvas(20, 10);
		l2.rect(10, 3, 20, 7, AMBER);
		if (k == 335) {  // the radio altimeter's DH lamp in cell 0, its three DH drums
			l2.ring(5, 5, 0, 4.5f, AMBER);
			l4 = drum_strip(-1, 3);
		}
		l3 = frame(i == 6 ? 80 : 50, 100, bezel);
		break;
	}
	case DRUM: case CLEAR_TAPE: {
		static const int kinds[15] = {100, 97, 98, 99, 526, 137, 286, 287, 289, 288, 171, 170, 556, 555, 418};
		int d = -1;
		for (int i = 0; i < 15; i++)
			if (kinds[i] == k) d = i;
		l1 = k == 418 ? bold_drum_strip(d, SPEC_drum_records(d)) : drum_strip(d, (k == 134 || k == 135) ? 3 : 4);
		l3 = frame(70, 20, bezel);
		if (cls == CLEAR_TAPE) {
			l4 = digit_strip(6, true);
			l2 = ART_canvas(100, 12);  // bug and marker cells
			for (int i = 0; i < 5; i++) l2.rect(20 * i + 4, 2, 20 * i + 16, 10, i == 2 ? AMBER : WHITE);
		}
		break;
	}
	case COMPASS: case HEADING:
		base = ART_canvas(120, 48);
		base.rect(0, 0, 120, 48, bezel);
		l1 = heading_strip(cls == HEADING);
		l3 = frame(100, 34, bezel);
		l3.rect(49, 0, 51, 34, RED);  // the lubber line
		break;
	case TEXT:
		if (ART_gauge_faces(k, bezel, base, l1, l2, l3, l4)) break;  // the engine page's gauges
		l4 = text_strip();
		break;
	}
	ART_flight_faces(k, path, bezel, base, l1, l2, l3, l4);  // faces drawn by their own laws
	ART_standard_face(k, bezel, base, l1, l2, l3, l4);
	ART_fuel_faces(k, bezel, base, l1, l2, l3, l4);
	ART_trim_faces(k, bezel, base, l1, l2, l3, l4);
	ART_radio_faces(k, bezel, base, l1, l2, l3, l4);
	ART_system_faces(k, bezel, base, l1, l2, l3, l4);
	ART_glass_faces(k, bezel, base, l1, l2, l3, l4);
	ART_fms_faces(k, bezel, base, l1, l2, l3, l4);
	ART_glass_tapes(k, l1, l2, l3, l4);
	ART_hud_faces(k, bezel, base, l1, l2, l3, l4);  // last: it turns the HUD's layers green
	bool ok = save(folder, name, base);
	ok &= save(folder, layer_name(name, 1), l1);
	ok &= save(folder, layer_name(name, 2), l2);
	ok &= save(folder, layer_name(name, 3), l3);
	ok &= save(folder, layer_name(name, 4), l4);
	return ok;
}

}  // namespace

// Draws every kind's pictures below the bitmaps folder; false when one could not be written.
bool ART_draw_all(const std::string& folder, void (*make_dirs)(const std::string&))
{
	bool ok = true;
	for (int k = 0; k < INS_KIND_MAX; k++) {
		if (ins_path[k].size() < 5) continue;
		std::string name = ins_path[k];
		for (char& ch : name)
			if (ch == ':') ch = '/';
		make_dirs(folder + name);
		ok &= draw_kind(folder, k);
	}
	return ok;
}
