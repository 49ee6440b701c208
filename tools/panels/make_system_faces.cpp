// Faces of the annunciator lamps, the radio altimeter's dial and digital face, the stormscope,
// the barometric and DME digital displays, and the cabin, water, suction and synchroscope
// gauges: dials marked by the laws their routines turn the needles by.
#include <cmath>
#include <string>
#include <vector>

#include "tools/panels/instrument_art.h"

namespace {

const unsigned char S_WHITE[4] = {240, 240, 236, 255}, S_BLACK[4] = {8, 8, 10, 255},
                    S_DARK[4] = {40, 40, 42, 255}, S_GREY[4] = {150, 150, 146, 255},
                    S_AMBER[4] = {255, 176, 40, 255}, S_RED[4] = {230, 40, 30, 255},
                    S_GREEN[4] = {90, 255, 110, 255}, S_CYAN[4] = {80, 200, 230, 255},
                    S_DIMRED[4] = {70, 26, 22, 255}, S_DIMAMBER[4] = {70, 52, 20, 255},
                    S_CLEAR[4] = {0, 0, 0, 0};

// A round black face of `size` in the bezel colour's rim.
ART_canvas face(int size, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	float m = size * 0.5f;
	c.ring(m, m, 0, m, bezel);
	c.ring(m, m, 0, m - size / 24.0f, S_BLACK);
	return c;
}

// A tick at angle a (clockwise from up) with an optional numeral inside it.
void mark(ART_canvas& c, float a, float r, float len, const std::string& label = "")
{
	float m = c.w * 0.5f;
	ART_radial(c, m, m, a, r - len, r, label.empty() ? 0.5f : 0.9f, S_WHITE);
	if (label.empty()) return;
	float d2r = 3.14159265f / 180.0f, rl = r - len - 7;
	ART_centred(c, m + rl * std::sin(a * d2r), m + rl * std::cos(a * d2r), label, S_WHITE);
}

// Needle cells pointing up from the picture's middle, each `w` wide.
ART_canvas needles(int n, int len, const unsigned char* const* col, const float* frac)
{
	int w = 8, h = 2 * len + 2;
	ART_canvas c(w * n, h);
	for (int i = 0; i < n; i++) {
		c.line(w * i + 4, h * 0.5f, w * i + 4, h * 0.5f + len * frac[i], 1.2f, col[i]);
		c.ring(w * i + 4, h * 0.5f, 0, 2.5f, S_GREY);
	}
	return c;
}

ART_canvas cover(int size, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	float m = size * 0.5f;
	c.ring(m, m, m - size / 24.0f, m, bezel);
	return c;
}

// ---------------------------------------------------------------- annunciators

struct lamp { int kind; const char* text; int warning; };
const lamp LAMPS[] = {
    {355, "CAUT", 0}, {138, "WARN", 1}, {376, "ACPT", 0}, {356, "AP", 1}, {357, "VAC", 0},
    {358, "VOLT", 0}, {359, "FUEL", 0}, {367, "HYD", 0}, {609, "SPBK", 0}, {610, "GPWS", 1},
    {360, "F PR", 0}, {361, "O PR", 0}, {362, "O TM", 0}, {363, "INV", 0}, {364, "GEN", 0},
    {365, "CHIP", 1}, {366, "FIRE", 1}, {386, "IGN", 0},
};

bool annunciator(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	if (k == 368) {  // the lamp-test push button: up, pressed
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		l1 = ART_canvas(48, 24);
		for (int i = 0; i < 2; i++) {
			l1.rect(24 * i + 2, 2, 24 * i + 22, 22, i ? S_BLACK : S_GREY);
			l1.rect(24 * i + 3, 3 + (i ? 0 : 1), 24 * i + 21, 21, S_DARK);
			ART_centred(l1, 24 * i + 12.0f, 12, "TST", S_WHITE);
		}
		return true;
	}
	for (const lamp& L : LAMPS) {
		if (L.kind != k) continue;
		bool master = k == 355 || k == 138 || k == 376;
		int w = master ? 32 : 28, h = master ? 30 : 14;
		base = ART_canvas(w + 4, h + 4);
		base.rect(0, 0, w + 4, h + 4, bezel);
		l1 = ART_canvas(2 * w, h);
		const unsigned char* lit = L.warning ? S_RED : S_AMBER;
		const unsigned char* dark = L.warning ? S_DIMRED : S_DIMAMBER;
		for (int i = 0; i < 2; i++) {
			l1.rect(w * i + 1, 1, w * i + w - 1, h - 1, i ? lit : dark);
			ART_centred(l1, w * i + w * 0.5f, h * 0.5f, L.text, i ? S_BLACK : S_GREY);
		}
		return true;
	}
	return false;
}

// ---------------------------------------------------------------- radio altimeter

// The dial's law: 165 degrees at 500 ft, 239 at 2000 ft.
float radalt_law(float ft) { return ft < 500 ? ft * 165 / 500 : 165 + (ft - 500) * 74 / 1500; }

// The numerals (hundreds of feet) and the legend, laid out for the size the airliners show the
// dial (0.8) and laid over the face pixel for pixel (ART_put_design): drawn at full size they
// lost rows and columns to the panel's scaling and ran into the ticks ("20" behind a tick, "RA"
// read "Rn"). Each numeral stands as far out as its box keeps three shown pixels inside the
// ticks' inner end, six pixels from a numeral already placed, the DH lamp's lens and its knob,
// else it is left out.
void radalt_labels(ART_canvas& base, float sz)
{
	ART_canvas d((int)(base.w * sz), (int)(base.h * sz));
	const float m = base.w * 0.5f * sz, in = 50.0f * sz - 3.0f, hh = 3.5f, apart = 6.0f;
	struct box {
		float x0, y0, x1, y1;
	};
	// The lens and the knob, as boxes about their circles.
	std::vector<box> taken = {{(23 - 7) * sz, (106 - 7) * sz, (23 + 7) * sz, (106 + 7) * sz},
	                          {(107 - 9) * sz, (17 - 9) * sz, (107 + 9) * sz, (17 + 9) * sz}};
	auto clear_of = [&](const box& b) {
		for (const box& t : taken) {
			float across = std::fmax(t.x0 - b.x1, b.x0 - t.x1), up = std::fmax(t.y0 - b.y1, b.y0 - t.y1);
			if (across < apart && up < apart) return false;
		}
		return true;
	};
	const int feet[] = {0, 100, 200, 300, 400, 500, 1000, 1500, 2000, 2500};
	for (int ft : feet) {
		std::string t = std::to_string(ft / 100);
		float hw = (6.0f * t.size() - 1.0f) * 0.5f;
		// Where the scale closes up (500 and 1000 ft are 18 degrees apart) a numeral moves up to
		// 8 degrees on along the circle, off its neighbour: "10 5" read as one number.
		for (float turn = 0.0f; turn <= 8.0f; turn += 1.0f) {
			float a = (radalt_law((float)ft) + turn) * 3.14159265f / 180.0f, sa = std::sin(a), ca = std::cos(a), r = in;
			while (r > 5.0f && std::hypot(std::fabs(r * sa) + hw, std::fabs(r * ca) + hh) > in) r -= 0.25f;
			float x = std::round(m + r * sa - hw), y = std::round(m + r * ca - hh);
			box b = {x, y, x + 2 * hw, y + 2 * hh};
			if (!clear_of(b)) continue;
			taken.push_back(b);
			ART_text(d, (int)x, (int)y, t, 1, S_WHITE);
			break;
		}
	}
	const std::string legend = "RA";
	ART_text(d, (int)std::lround(m - 5.5f), (int)std::lround(m - 22.0f * sz - hh), legend, 1, S_GREY);
	ART_put_design(base, d, sz);
}

bool radalt(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
            ART_canvas& l3, ART_canvas& l4)
{
	if (k == 334) {
		base = face(128, bezel);
		for (int ft = 0; ft <= 500; ft += 50) mark(base, radalt_law((float)ft), 58, ft % 100 ? 4 : 8);
		for (int ft = 1000; ft <= 2500; ft += 500) mark(base, radalt_law((float)ft), 58, 8);
		base.ring(64 - 41, 64 + 42, 0, 7, S_DARK);  // the DH lamp's lens
		base.ring(64 + 43, 64 - 47, 0, 9, S_DARK);  // the DH knob
		base.ring(64 + 43, 64 - 47, 0, 3, S_GREY);
		radalt_labels(base, 0.8f);
		// Cell 0 the height needle, cell 1 the DH marker: a triangle at the rim.
		int len = 54, h = 2 * len + 2;
		l2 = ART_canvas(16, h);
		l2.line(4, h * 0.5f, 4, h * 0.5f + len, 1.2f, S_WHITE);
		l2.ring(4, h * 0.5f, 0, 2.5f, S_GREY);
		for (int i = 0; i < 6; i++) l2.rect(12 - 3 + i / 2, h - 12 + i, 12 + 3 - i / 2, h - 11 + i, S_AMBER);
		l1 = ART_canvas(14, 14);
		l1.ring(7, 7, 0, 6.5f, S_AMBER);
		ART_centred(l1, 7, 7, "DH", S_BLACK);
		l3 = cover(128, bezel);
		return true;
	}
	if (k == 336) {
		base = ART_canvas(110, 24);
		base.rect(0, 0, 110, 24, bezel);
		base.rect(55 - 28, 4, 55 - 28 + 28, 20, S_BLACK);
		base.rect(55 + 22, 4, 55 + 22 + 28, 20, S_BLACK);
		ART_centred(base, 12, 12, "RA", S_GREY);
		ART_centred(base, 69, 12, "DH", S_GREY);
		l4 = ART_digit_strip(4, 6, S_GREEN);
		return true;
	}
	return false;
}

// ---------------------------------------------------------------- displays

bool displays(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l3, ART_canvas& l4)
{
	if (k == 332) {
		// Stormscope: one unit per nautical mile, rings at 10, 20, 30 and 40 and the 44-nm edge.
		base = face(100, bezel);
		for (int r : {10, 20, 30, 40}) base.ring(50, 50, r - 0.4f, r + 0.4f, S_DARK);
		base.ring(50, 50, 43.6f, 44.4f, S_GREY);
		base.line(50, 50 + 40, 50, 50 + 46, 0.8f, S_WHITE);  // the nose
		base.ring(50, 50, 0, 1.5f, S_WHITE);
		l1 = ART_canvas(4, 4);
		l1.rect(1, 1, 3, 3, S_CYAN);
		l3 = cover(100, bezel);
		return true;
	}
	if (k == 141 || k == 546 || k == 547) {
		bool baro = k == 141;
		base = ART_canvas(baro ? 60 : 64, 20);
		base.rect(0, 0, base.w, 20, bezel);
		int x0 = (int)(base.w * 0.5f) + (baro ? -10 : -13);
		base.rect(x0 - 2, 3, x0 + (baro ? 24 : 30) + 2, 17, S_BLACK);
		if (!baro) ART_centred(base, x0 + 40.0f, 10, "NM", S_GREY);
		l4 = ART_digit_strip(4, 6, S_AMBER);
		return true;
	}
	return false;
}

// ---------------------------------------------------------------- small systems gauges

// The panels show the cabin gauges at 0.6, where glyphs drawn at full size lost rows and columns
// to the nearest-pixel scaling (the cabin altimeter's numerals were fragments, the selector's
// "C" an "L"): their labels are laid out at that size and laid over the face pixel for pixel
// (ART_put_design).
const float CABIN_SIZE = 0.6f;

struct dial_label {
	float angle;  // degrees clockwise from up
	std::string text;
};

// Numerals round a small dial at the shown size `sz`: each as far out as its box keeps two blank
// shown pixels inside the ticks' inner end (radius `ticks` of the full picture), so that no tick
// reads as part of it (the rate gauge's level tick beside its "0" read "-0").
void small_dial_labels(ART_canvas& base, float sz, float ticks, const std::vector<dial_label>& labels)
{
	ART_canvas d((int)(base.w * sz), (int)(base.h * sz));
	const float m = base.w * 0.5f * sz, in = ticks * sz - 3.0f, hh = 3.5f;
	for (const dial_label& l : labels) {
		float hw = (6.0f * l.text.size() - 1.0f) * 0.5f, a = l.angle * 3.14159265f / 180.0f;
		float sa = std::sin(a), ca = std::cos(a), r = in;
		while (r > 0.0f && std::hypot(std::fabs(r * sa) + hw, std::fabs(r * ca) + hh) > in) r -= 0.25f;
		ART_text(d, (int)std::lround(m + r * sa - hw), (int)std::lround(m + r * ca - hh), l.text, 1, S_WHITE);
	}
	ART_put_design(base, d, sz);
}

bool gauges(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
            ART_canvas& l3)
{
	const unsigned char* white[2] = {S_WHITE, S_WHITE};
	const float full[2] = {1.0f, 0.6f};
	switch (k) {
	case 418: {  // the selected and maximum altitudes on two drum rows, the knob below
		base = ART_canvas(80, 80);
		base.rect(0, 0, 80, 80, bezel);
		for (int y : {20, 2}) base.rect(40 + 4 - 24, 40 + y - 9, 40 + 4 + 24, 40 + y + 9, S_BLACK);
		{  // the rows' letters, C for the cabin and M for the limit, left of the windows
			ART_canvas d((int)(80 * CABIN_SIZE), (int)(80 * CABIN_SIZE));
			for (int i = 0; i < 2; i++)
				ART_text(d, 4, (int)std::lround((40 + (i ? 2 : 20)) * CABIN_SIZE - 3.5f), i ? "M" : "C", 1, S_WHITE);
			ART_put_design(base, d, CABIN_SIZE);
		}
		base.ring(40, 40 - 19, 0, 14, S_DARK);
		base.ring(40, 40 - 19, 0, 4, S_GREY);
		// Two masks over the drums: the window frames, white for the cabin, amber for the limit.
		l3 = ART_canvas(96, 20);
		for (int i = 0; i < 2; i++) {
			l3.rect(48 * i, 0, 48 * i + 48, 20, i ? S_AMBER : S_GREY);
			l3.rect(48 * i + 3, 2, 48 * i + 45, 18, S_CLEAR);
		}
		return true;
	}
	case 419: {  // the selected rate: -135 at 250 ft/min, +135 at 2500
		base = face(64, bezel);
		for (int fpm = 250; fpm <= 2500; fpm += 250) {
			float a = (fpm - 250) * 0.12f - 135;
			ART_radial(base, 32, 32, a, fpm % 500 == 0 ? 25 : 27, 29, fpm % 500 == 0 ? 0.8f : 0.4f, S_WHITE);
		}
		// Thousands of feet a minute.
		small_dial_labels(base, CABIN_SIZE, 25, {{(1000 - 250) * 0.12f - 135, "1"}, {(2000 - 250) * 0.12f - 135, "2"}});
		l2 = needles(1, 26, white, full);
		return true;
	}
	case 420: {  // cabin altitude: 36 degrees per 100 ft on the long hand
		base = face(64, bezel);
		// Short ticks, so that the numerals have room inside them; every other hundred numbered
		// (ten numerals in the 28-pixel circle the panel shows ran into each other).
		std::vector<dial_label> labels;
		for (int i = 0; i < 10; i++) {
			ART_radial(base, 32, 32, 36.0f * i, 26, 29, 0.7f, S_WHITE);
			if (i % 2 == 0) labels.push_back({36.0f * i, std::to_string(i)});
		}
		small_dial_labels(base, CABIN_SIZE, 26, labels);
		l2 = needles(2, 26, white, full);
		l3 = cover(64, bezel);
		return true;
	}
	case 421: {  // cabin rate: level at -90, 4000 ft/min at -90 +- 170
		base = face(64, bezel);
		// Level and 2000 ft/min up and down numbered, in thousands.
		std::vector<dial_label> labels;
		for (int fpm = -4000; fpm <= 4000; fpm += 1000) {
			float r = fpm / 4000.0f, a = (r < 0 ? -1 : 1) * std::pow(std::fabs(r), 0.6f) * 170;
			a = std::fmin(std::fmax(a, -155.f), 155.f) - 90;
			ART_radial(base, 32, 32, a, 26, 29, 0.7f, S_WHITE);
			if (fpm % 2000 == 0 && std::abs(fpm) < 4000) labels.push_back({a, std::to_string(std::abs(fpm) / 1000)});
		}
		small_dial_labels(base, CABIN_SIZE, 26, labels);
		l2 = needles(1, 26, white, full);
		l3 = cover(64, bezel);
		return true;
	}
	case 499: {  // cabin altitude by its power law, the selected altitude at 0.033 degrees a foot
		base = face(64, bezel);
		for (int kft = 0; kft <= 35; kft += 5) {
			float a = 10.0f * std::pow((float)kft, 1.1f - 0.004f * kft);
			ART_radial(base, 32, 32, a, 23, 29, 0.7f, S_WHITE);
		}
		for (int kft = 0; kft <= 10; kft += 2) ART_radial(base, 32, 32, 0.033f * 1000 * kft, 18, 21, 0.5f, S_AMBER);
		const unsigned char* col[2] = {S_WHITE, S_AMBER};
		l2 = needles(2, 26, col, full);
		return true;
	}
	case 449: {  // ten segments 6 apart from -26
		base = ART_canvas(72, 20);
		base.rect(0, 0, 72, 20, bezel);
		base.rect(36 - 30, 5, 36 + 28, 15, S_BLACK);
		l1 = ART_canvas(10, 8);
		l1.rect(1, 0, 4, 8, S_DARK);
		l1.rect(6, 0, 9, 8, S_CYAN);
		l3 = ART_canvas(72, 20);
		l3.rect(36 - 30, 14, 36 + 28, 15, S_GREY);  // the glass's edge
		return true;
	}
	case 338: {  // suction: -180 at none, +45 at full
		base = face(64, bezel);
		for (int i = 0; i <= 10; i++) ART_radial(base, 32, 32, -180.0f + 22.5f * i, 23, 29, i % 5 ? 0.4f : 0.8f, S_WHITE);
		ART_centred(base, 32, 20, "SUCT", S_GREY);
		l2 = needles(1, 26, white, full);
		return true;
	}
	case 605: {  // the synchroscope disc: a cross that turns with the propeller speed difference
		base = face(64, bezel);
		l2 = ART_canvas(52, 52);
		l2.ring(26, 26, 0, 25, S_DARK);
		for (int a = 0; a < 360; a += 90) ART_radial(l2, 26, 26, (float)a, 4, 24, 2.0f, a ? S_WHITE : S_RED);
		return true;
	}
	}
	return false;
}

}  // namespace

// The faces of the lamps, the radio altimeter and the systems displays; false for other kinds.
bool ART_system_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                      ART_canvas& l3, ART_canvas& l4)
{
	ART_canvas n1(8, 8), n2(8, 8), n3(8, 8), n4(8, 8);
	bool drum = k == 418;
	if (drum) n1 = l1, n4 = l4;
	bool done = annunciator(k, bezel, base, n1) || radalt(k, bezel, base, n1, n2, n3, n4) ||
	            displays(k, bezel, base, n1, n3, n4) || gauges(k, bezel, base, n1, n2, n3);
	if (!done) return false;
	l1 = n1, l2 = n2, l3 = n3, l4 = n4;
	return true;
}
