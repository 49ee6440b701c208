// Faces of the engine, airspeed, square, fuel and thermometer gauges, drawn with the gauges'
// own laws from panel/ so that a needle at a value points at its printed mark: the preset
// airspeed dials' curves, the square gauges' needle angles, and blank faces with a tick and
// numeral strip for the gauges that draw their own scale.
#include <cmath>
#include <string>
#include <vector>

#include "panel/p_gauge_law.h"
#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char F_WHITE[4] = {240, 240, 236, 255}, F_BLACK[4] = {8, 8, 10, 255},
                    F_RED[4] = {220, 40, 30, 255}, F_GREEN[4] = {90, 255, 110, 255},
                    F_CLEAR[4] = {0, 0, 0, 0};
const float D2R = 3.14159265f / 180.0f;

bool in(int k, int a, int b) { return k >= a && k <= b; }

bool preset_asi(int k) { return in(k, 74, 79) || k == 527; }

// Gauges whose scale the panel draws over a blank face.
bool self_scaled(int k)
{
	return in(k, 80, 86) || k == 440 || k == 584 || in(k, 294, 307) || k == 310 || k == 322 ||
	       k == 323 || k == 461 || k == 462 || in(k, 538, 542) || k == 598 || k == 599 ||
	       k == 607 || k == 608;
}

bool square(int k)
{
	return in(k, 324, 328) || k == 412 || k == 585 || k == 606 || k == 347 || k == 352 || k == 353;
}

// A round face without marks: black disc in the bezel.
ART_canvas blank_face(int size, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	float m = size * 0.5f;
	c.ring(m, m, 0, m - size / 32.0f, F_BLACK);
	c.ring(m, m, m - size / 32.0f, m, bezel);
	return c;
}

// Needles about the picture's centre pointing up, one per cell: white, red, short white.
ART_canvas needles(int cells, int len)
{
	int nh = 2 * len + 2;
	ART_canvas c(8 * cells, nh);
	for (int i = 0; i < cells; i++) {
		c.line(8 * i + 4, nh * 0.5f, 8 * i + 4, nh * 0.5f + (i == 2 ? len * 0.6f : len), 1.4f,
		       i == 1 ? F_RED : F_WHITE);
		c.ring(8 * i + 4, nh * 0.5f, 0, 2.5f, F_WHITE);
	}
	return c;
}

// The strip the self-drawn scales read: 16 cells of 8 x 12 in four rows (units, tens,
// hundreds places); cell 10 the point, 12 the minus sign, 14 blank, 15 the tick (long in
// row 0 for major ticks, short in the others), standing up from the cell's foot.
// The small dials take cells 6 wide, so that their numerals keep apart on the small circle.
// `major` and `minor` are the ticks' lengths.
ART_canvas scale_strip(int cw = 8, int major = 5, int minor = 3)
{
	ART_canvas c = ART_digit_strip(4, cw, F_WHITE);
	for (int r = 0; r < 4; r++)
		// The glyph quad starts 6 units below its anchor: the tick rises from there outward.
		c.rect(15 * cw, 12 * r + 6, 15 * cw + 2, 12 * r + 6 + (r == 0 ? major : minor), F_WHITE);
	return c;
}

// Narrow digits, 4 x 7, top row first ('#' is ink), for the small dials' numerals: in cells 5
// wide two-digit labels stay a word's gap apart on the small circle, where the 5-wide digits
// of the shared strip run together ("40" and "60" read "4060").
const char* narrow_glyph(char ch)
{
	// The zero without a slash, which blurs into an 8 this small; the point a column in, clear
	// of the cell's edge, and the colon of single dots.
	if (ch == '0') return ART_narrow_glyph('O');
	if (ch == '.') return ".....................##..##.";
	if (ch == ':') return ".....##..........##.........";
	return ART_narrow_glyph(ch);
}

// The small dials' strip: the layout of `scale_strip` in cells 5 wide, with narrow digits and
// short ticks (`major`, `minor` long) at the tick radius, which the dials set at the rim. On a
// face the ticks reach in from that radius, so that they stay on the face; on the systems
// display, whose dials have no face of their own, they stand out from it, clear of the numerals.
ART_canvas narrow_scale_strip(int major, int minor, bool inward)
{
	const int cw = 5;
	ART_canvas c(16 * cw, 12 * 4);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < 4; r++) {
		for (int i = 0; i < 14; i++) {
			const char* g = narrow_glyph(cells[i]);
			for (int row = 0; g && row < 7; row++)
				for (int k = 0; k < 4; k++)
					if (g[row * 4 + k] == '#') c.put(cw * i + k, 12 * r + 2 + 6 - row, F_WHITE);
		}
		int len = r == 0 ? major : minor;
		// The quad's middle row stands on the tick radius; the rows at the cell's edges stay
		// blank, so that the filtering reads no other row.
		int from = inward ? 6 - len : 6;
		c.rect(15 * cw, 12 * r + from, 15 * cw + 2, 12 * r + from + len, F_WHITE);
	}
	return c;
}

// Marks and labels of a preset airspeed dial along its own curve, every 10 speed units. Each
// label stands as far out as it can with its whole box two units inside the ticks' inner end
// (a three-digit label at the dial's side reached into the ticks: "300" read "3E0"); a label
// that would come within four units of one already placed, or of the counter's window, is left
// out ("20" beside "40" read "2040"; "150" and "200" stood behind the drums).
// The size the shipped panels draw a preset dial at (the airliners' six at 0.85, the orbiter's
// round instruments at 0.8): its labels are laid out for that size (ART_put_design).
float preset_size(int k) { return ART_shown_size(k); }

void preset_marks(ART_canvas& c, int k, float tick)
{
	const float sz = preset_size(k);
	ART_canvas labels((int)(c.w * sz), (int)(c.h * sz));
	struct box {
		float x0, y0, x1, y1;
	};
	std::vector<box> taken;
	float m = c.w * 0.5f, top = 0;
	if (k == 77 || k == 79) {  // the counter's window: three drums of 14 and its frame
		float cy = m + (k == 77 ? -23.0f : -20.0f);
		taken.push_back({m - 23.0f, cy - 10.0f, m + 23.0f, cy + 10.0f});
	}
	GAUGE_preset_asi_ang(k, 1e9f, &top);
	int hi = k == 74 ? 200 : k == 75 ? 300 : (k == 76 || k == 77) ? 400 : 450;
	int lab = hi <= 200 ? 20 : (hi <= 300 ? 40 : 50);
	const float inner = tick - 6.0f, clear = 1.0f + 3.0f / sz, apart = 5.0f / sz;  // the tick's round end, then shown pixels
	for (int u = 0; u <= hi; u += 10) {
		float a = 0;
		GAUGE_preset_asi_ang(k, (float)u, &a);
		bool big = u % lab == 0;
		ART_radial(c, m, m, a, tick - (big ? 6.0f : 3.0f), tick + 6.0f, big ? 1.0f : 0.6f, F_WHITE);
		if (!big || u == 0) continue;
		std::string t = std::to_string(u);
		// The label's half-size on the full picture: its glyphs are drawn at the shown size.
		float hw = (6.0f * t.size() - 1.0f) * 0.5f / sz, hh = 3.5f / sz, sa = std::sin(a * D2R), ca = std::cos(a * D2R);
		float r = tick - 14.0f;
		// Inward until the box's farthest corner keeps clear of the ticks.
		while (r > 12.0f && std::hypot(std::fabs(r * sa) + hw, std::fabs(r * ca) + hh) > inner - clear) r -= 0.5f;
		float x = m + r * sa, y = m + r * ca;
		box b = {x - hw, y - hh, x + hw, y + hh};
		bool free = true;
		for (const box& o : taken)
			if (b.x0 < o.x1 + apart && o.x0 < b.x1 + apart && b.y0 < o.y1 + apart && o.y0 < b.y1 + apart) free = false;
		if (!free) continue;
		taken.push_back(b);
		ART_centred(labels, x * sz, y * sz, t, F_WHITE);
	}
	ART_put_design(c, labels, sz);
}

// A square gauge: the needle turns about a pivot 30 units below the centre, from -30 degrees
// at the low value to +30 at the high one; marks at the low, middle and high values.
void square_face(ART_canvas& base, ART_canvas& l2, ART_canvas& l3, const unsigned char bezel[4])
{
	base = ART_canvas(64, 64);
	base.rect(0, 0, 64, 64, bezel);
	base.rect(3, 3, 61, 61, F_BLACK);
	float px = 32, py = 2, len = 44;
	for (float f : {0.0f, 0.5f, 1.0f}) {
		float a = GAUGE_line_ang(0, -30, 1, 30, f);
		ART_radial(base, px, py, a, len - 6, len + 4, 1.0f, f == 1.0f ? F_RED : F_WHITE);
	}
	l2 = needles(1, (int)len);
	l3 = ART_canvas(64, 64);  // the glass: a bezel about a clear window, also the clip
	l3.rect(0, 0, 64, 64, bezel);
	l3.rect(3, 3, 61, 61, F_CLEAR);
}


// Engine tapes and engine-page bars, with the digit places of their readouts.
int tape_digits(int k)
{
	switch (k) {
	case 308: case 313: case 314: case 463: case 573: case 574: case 580: case 581: case 582: return 4;
	case 309: case 311: case 312: case 543: case 575: case 576: case 577: case 578: case 579: return 3;
	}
	return 0;
}

// Rolling counters: the digits of the counter each dial kind carries (0: none).
int counter_digits(int k)
{
	if (k == 77 || k == 79 || k == 81 || k == 83 || k == 85) return 3;
	switch (k) {
	case 301: case 306: case 307: case 462: case 540: case 542: case 196: case 197: case 203: case 204:
	case 205: return 4;
	case 302: case 303: case 304: case 305: case 541: case 198: case 199: case 200: case 201: case 202:
		return 3;
	}
	return 0;
}

// A drum strip of `n` equal columns `cw` wide, the glyph `lead` from each column's left:
// fourteen cells a column, cell k showing position k - 1.
ART_canvas drum_columns(int n, int cw = 14, int lead = 2)
{
	ART_canvas c(cw * n, 14 * 16);
	c.rect(0, 0, c.w, c.h, F_BLACK);
	for (int k = 0; k < n; k++)
		for (int cell = 0; cell < 14; cell++)
			ART_char(c, cw * k + lead, cell * 16 + 4, (char)('0' + ((cell - 1) % 10 + 10) % 10), 1, F_WHITE);
	return c;
}

// A frame `edge` wide about a clear window.
ART_canvas window_frame(int w, int h, const unsigned char bezel[4], int edge = 2)
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(edge, edge, w - edge, h - edge, F_CLEAR);
	return c;
}

// A readout strip of 16 cells of 8 x 12, one row per digit place.
ART_canvas place_strip(int rows)
{
	ART_canvas c(128, 12 * rows);
	static const char cells[] = "0123456789.";
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 11; i++) ART_char(c, 8 * i + 1, 12 * r + 2, cells[i], 1, F_GREEN);
	return c;
}

// An engine tape: the bar grows from 50 units below the slot origin to 34 above it, the
// cover frames it 8 units lower, the readout sits 44 units up, the numerals to the right.
void tape_face(int k, ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l3,
               ART_canvas& l4, const unsigned char bezel[4])
{
	base = ART_canvas(48, 120);  // centred on the slot origin: row 60 is the origin
	base.rect(0, 0, 48, 120, bezel);
	base.rect(2, 2, 46, 118, F_BLACK);
	l1 = ART_canvas(10, 4);
	l1.rect(0, 0, 10, 4, F_GREEN);
	l2 = window_frame(16, 96, bezel);  // centred 8 below the origin: -56 to 40
	l3 = place_strip(tape_digits(k));
	l4 = scale_strip();
}

}  // namespace

// The faces of the kinds drawn here; false leaves the kind to the general drawing.
bool ART_gauge_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1,
                     ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	(void)l1;
	if (preset_asi(k)) {
		base = blank_face(128, bezel);
		preset_marks(base, k, 46);
		l2 = needles(3, 46 + 5);
		if (k == 77 || k == 79) {  // the speed's three drums behind a window below the pivot
			l1 = drum_columns(3);
			l3 = window_frame(14 * 3 + 4, 20, bezel);
		}
		return true;
	}
	if (self_scaled(k) || in(k, 196, 205)) {
		GEO_gauge g = GEO_gauge_numbers(k);
		bool big = g.v[2] > 30;
		int size = big ? 128 : 64;
		base = blank_face(size, bezel);
		bool three = in(k, 80, 86) || k == 440 || k == 584;
		l2 = needles(three ? 3 : 1, (int)g.v[2] + (big ? 5 : 3));
		l3 = ART_canvas(size, size);
		l3.ring(size * 0.5f, size * 0.5f, size * 0.5f - size / 32.0f, size * 0.5f, bezel);
		l4 = scale_strip(big ? 8 : 6);
		// The engine page's and the small engine dials set short ticks at the rim and narrow
		// numerals on a circle between them and the counter (the geometry's radii 29 and 17).
		if (!big && g.v[2] >= 29) l4 = in(k, 196, 205) ? narrow_scale_strip(4, 2, false) : narrow_scale_strip(3, 2, true);
		if (int n = counter_digits(k)) {  // drums behind a window below the pivot
			l1 = drum_columns(n);
			l3 = window_frame(14 * n + 4, 20, bezel);
			// On the small dials (the systems display's and the engine dials with a counter) the
			// lowest numerals (at -135 and +135 degrees, 11 to 13 below the pivot) stand just
			// above a counter centred 23 below it. A compact counter, columns of 7 behind a
			// window 10 high with a one-pixel frame (18 to 28 below the pivot), leaves them
			// clear; the window still shows a whole digit.
			if (!big) {
				l1 = drum_columns(n, 7, 1);
				l3 = window_frame(7 * n + 2, 10, bezel, 1);
				// The systems display's round gauges stand at 0.9, where the panel draws their
				// digits at whole pixels: the window holds them with a blank row and column
				// about their ink (18 to 30 below the pivot), else its frame met the digits.
				if (in(k, 196, 205)) l3 = window_frame(7 * n + 4, 12, bezel, 1);
			}
		}
		return true;
	}
	if (tape_digits(k)) {
		tape_face(k, base, l1, l2, l3, l4, bezel);
		return true;
	}
	if (k == 453) {  // round flap indicator: the needle on layer 1, from flaps up to fully down
		GEO_gauge g = GEO_gauge_numbers(k);
		base = blank_face(64, bezel);
		ART_radial(base, 32, 32, (float)g.v[0], 17, 27, 1.0f, F_WHITE);
		ART_radial(base, 32, 32, (float)g.v[1], 17, 27, 1.0f, F_WHITE);
		l1 = needles(1, 24);
		return true;
	}
	if (square(k)) {
		square_face(base, l2, l3, bezel);
		return true;
	}
	if (k == 348) {  // round fuel gauge: empty at -135, full at +135
		base = blank_face(64, bezel);
		for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
			ART_radial(base, 32, 32, GAUGE_line_ang(0, -135, 1, 135, f), 17, 27, 1.0f, f == 0 ? F_RED : F_WHITE);
		ART_centred(base, 32 + 12 * std::sin(-135 * D2R), 32 + 12 * std::cos(-135 * D2R), "E", F_WHITE);
		ART_centred(base, 32 + 12 * std::sin(135 * D2R), 32 + 12 * std::cos(135 * D2R), "F", F_GREEN);
		l2 = needles(1, 24);
		return true;
	}
	return false;
}
