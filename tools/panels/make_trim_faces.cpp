// Faces of the flap position indicator, the trim wheels and the trim indicators: a pointer of
// one cell sliding along a printed scale at the offsets the panel moves it by, and wheels of
// ten cells whose ridges step one pixel a cell, so that stepping through the cells rolls the
// wheel by one ridge.
#include <string>

#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char M_WHITE[4] = {240, 240, 236, 255}, M_BLACK[4] = {8, 8, 10, 255},
                    M_DARK[4] = {40, 40, 42, 255}, M_RIDGE[4] = {150, 150, 146, 255};

// A plate of the bezel colour with a black slot, centred on the picture's middle.
ART_canvas plate(int w, int h, int slot_w, int slot_h, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect((w - slot_w) / 2, (h - slot_h) / 2, (w + slot_w) / 2, (h + slot_h) / 2, M_BLACK);
	return c;
}

// A pointer of one cell centred on the picture: along a vertical scale it points left at the
// ticks, along a horizontal one down.
ART_canvas pointer(bool vertical)
{
	ART_canvas c(vertical ? 24 : 8, vertical ? 8 : 24);
	if (vertical) {
		c.rect(4, 3, 18, 5, M_WHITE);
		c.line(0, 4, 5, 7, 0.8f, M_WHITE);
		c.line(0, 4, 5, 1, 0.8f, M_WHITE);
	} else {
		c.rect(3, 4, 5, 18, M_WHITE);
		c.line(4, 0, 7, 5, 0.8f, M_WHITE);
		c.line(4, 0, 1, 5, 0.8f, M_WHITE);
	}
	return c;
}

// Ticks of the given length left of a vertical track (at the given offsets from the centre)
// or below a horizontal one.
void ticks(ART_canvas& c, bool vertical, const float* at, int n, float len)
{
	float cx = c.w * 0.5f, cy = c.h * 0.5f;
	for (int i = 0; i < n; i++) {
		if (vertical) c.line(cx - 12 - len, cy + at[i], cx - 12, cy + at[i], 0.6f, M_WHITE);
		else c.line(cx + at[i], cy - 12 - len, cx + at[i], cy - 12, 0.6f, M_WHITE);
	}
}

// Flap indicator: the pointer at y1 with the flaps up and at y2 fully down (spec numbers).
void flap_indicator(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	GEO_gauge g = GEO_gauge_numbers(65);
	float up = (float)g.v[0], dn = (float)g.v[1];
	base = plate(56, 100, 6, 92, bezel);
	float big[3] = {up, (up + dn) / 2, dn}, small[2] = {up + (dn - up) / 4, up + (dn - up) * 3 / 4};
	ticks(base, true, big, 3, 7);
	ticks(base, true, small, 2, 4);
	ART_centred(base, 28 + 17, 50 + up, "UP", M_WHITE);
	ART_centred(base, 28 + 17, 50 + dn, "DN", M_WHITE);
	l1 = pointer(true);
}

// Trim indicators: 67 and 73 vertical (the elevator's pointer 25 units down at the full
// nose-up trim, the rotor's from 20 up at 0 to 20 down at 1), 69 and 71 horizontal (15 units).
void trim_indicator(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	bool vertical = k == 67 || k == 73;
	float reach = k == 67 ? 25.0f : (k == 73 ? 20.0f : 15.0f);
	if (vertical) base = plate(56, 2 * (int)reach + 28, 6, 2 * (int)reach + 12, bezel);
	else base = plate(2 * (int)reach + 28, 56, 2 * (int)reach + 12, 6, bezel);
	float big[3] = {reach, 0, -reach}, small[2] = {reach / 2, -reach / 2};
	ticks(base, vertical, big, 3, 7);
	ticks(base, vertical, small, 2, 4);
	float cx = base.w * 0.5f, cy = base.h * 0.5f;
	if (k == 67) {
		ART_centred(base, cx + 17, cy + reach, "DN", M_WHITE);
		ART_centred(base, cx + 17, cy - reach, "UP", M_WHITE);
	} else if (k == 73) {
		ART_centred(base, cx + 17, cy + reach, "0", M_WHITE);
		ART_centred(base, cx + 17, cy - reach, "1", M_WHITE);
	} else {
		ART_centred(base, cx - reach, cy + 14, "L", M_WHITE);
		ART_centred(base, cx + reach, cy + 14, "R", M_WHITE);
	}
	l1 = pointer(vertical);
}

// Trim wheel: a plate with the wheel's rim showing through a slot, the two hot spots 15 units
// either side of the centre; ten cells of the rim, ridges 10 pixels apart, one pixel further
// along (up, or left) in each cell.
void trim_wheel(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	bool vertical = k == 66 || k == 72;
	const int L = 56, T = 18;  // the rim's visible length and thickness
	if (vertical) base = plate(40, 80, T + 4, L + 4, bezel);
	else base = plate(80, 40, L + 4, T + 4, bezel);
	float cx = base.w * 0.5f, cy = base.h * 0.5f;
	if (k == 66) {
		ART_centred(base, cx, cy + 34, "DN", M_WHITE);
		ART_centred(base, cx, cy - 34, "UP", M_WHITE);
	} else if (!vertical) {
		ART_centred(base, cx - 34, cy, "L", M_WHITE);
		ART_centred(base, cx + 34, cy, "R", M_WHITE);
	}
	int cw = vertical ? T : L, ch = vertical ? L : T;
	l1 = ART_canvas(10 * cw, ch);
	for (int cell = 0; cell < 10; cell++) {
		int x0 = cell * cw;
		l1.rect(x0, 0, x0 + cw, ch, M_DARK);
		for (int p = 0; p < L; p++) {
			bool ridge = vertical ? (p - cell + 100) % 10 == 0 : (p + cell) % 10 == 0;
			if (!ridge) continue;
			if (vertical) l1.rect(x0 + 1, p, x0 + cw - 1, p + 2, M_RIDGE);
			else l1.rect(x0 + p, 1, x0 + p + 2, ch - 1, M_RIDGE);
		}
	}
}

}  // namespace

// The faces of the flap indicator, trim wheels and trim indicators; false for other kinds.
bool ART_trim_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4)
{
	if (k != 65 && (k < 66 || k > 73)) return false;
	l2 = ART_canvas(8, 8);
	l3 = ART_canvas(8, 8);
	l4 = ART_canvas(8, 8);
	if (k == 65) flap_indicator(bezel, base, l1);
	else if (k % 2 == 0) trim_wheel(k, bezel, base, l1);
	else trim_indicator(k, bezel, base, l1);
	return true;
}
