// Text and number drawing from the bitmap font sheets of the interface atlas.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

// Text alerts name the drawing module as their source.
// The text alerts are recorded under the drawing module's name and the line each is known by.
#define GRAPH_alert(c1, c2, c3, c4, line) __MACIBM_alert(0, (c1), (c2), (c3), (c4), 17, "HL_GRAPH", (line))

// Rounds half away from zero, as every text position is placed.
static int text_round(float x)
{
	return x >= 0.0f ? (int)(x + 0.5f) : -(int)(-x + 0.5f);
}

static char digit_char(long long d)
{
	return (d >= 0 && d <= 9) ? (char)('0' + d) : '0';
}

int chr_dx(char c)
{
	switch (c) {
	case ',': return 2;
	// The full stop is a dot two columns wide with a blank column after it.
	case '.':
	case '!':
	case '\'':
	case ':':
	case ';':
	case 'I':
	case 'i':
	case 'l':
	case '`': return 3;
	case ' ':
	case '(':
	case ')':
	case '*':
	case '[':
	case ']':
	case 'f':
	case 'r':
	case 't':
	case '|': return 4;
	case '$':
	case '/':
	case '?':
	case 'E':
	case 'F':
	case 'J':
	case 'L':
	case 'S':
	case 'c':
	case 'j':
	case 'k':
	case 's': return 5;
	case '<':
	case '>':
	case 'A':
	case 'C':
	case 'D':
	case 'G':
	case 'H':
	case 'N':
	case 'T':
	case 'U':
	case 'V':
	case 'X':
	case 'Y': return 7;
	case '#':
	case '%':
	case '&':
	case 'O':
	case 'Q':
	case 'm':
	case 'w': return 8;
	case '@':
	case 'M':
	case 'W': return 9;
	default: break;
	}
	if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 6;
	switch (c) {
	case '+':
	case '-':
	case '=':
	case '^':
	case '_':
	case '\\': return 6;
	default: return 0;
	}
}

float str_dx(const string& str)
{
	float w = 0.0f;
	for (char c : str) w += (float)chr_dx(c);
	return w;
}

// Walks from one end only as far as the width reaches, so that a long text costs no more than
// the part shown.
string str_fit(const string& str, float dx, int keep_end)
{
	const size_t size = str.size();
	auto at = [&](size_t k) { return str[keep_end ? size - 1 - k : k]; };
	const float room = dx - str_dx("...");
	float w = 0.0f;
	size_t n = 0, in_room = 0;  // characters within dx, and within dx less the dots
	while (n < size && w + (float)chr_dx(at(n)) <= dx) {
		w += (float)chr_dx(at(n++));
		if (w <= room) in_room = n;
	}
	if (n == size) return str;
	if (room < 0.0f) return "";
	return keep_end ? "..." + str.substr(size - in_room) : str.substr(0, in_room) + "...";
}

int OGL_glyph_index(int c)
{
	static const char punct[] = "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
	if (c == ' ') return 0;
	if (c == OGL_NUMBER_POINT) return 91;  // the first spare cell after the 91 glyphs
	if (c >= '0' && c <= '9') return 1 + (c - '0');
	if (c >= 'A' && c <= 'Z') return 11 + 2 * (c - 'A');
	if (c >= 'a' && c <= 'z') return 12 + 2 * (c - 'a');
	for (int k = 0; punct[k]; k++)
		if (punct[k] == c) return 63 + k;
	return -1;
}

int OGL_font_cell(int charset, int* tex, float* s1_pix, float* t1_pix, float* ds_pix,
                  float* dt_pix, int* pitch)
{
	switch (charset) {
	case 100:
		*tex = 468, *s1_pix = 0, *t1_pix = 0, *ds_pix = 8, *dt_pix = 11, *pitch = 0;
		return 1;
	case 101:
		*tex = 468, *s1_pix = 168, *t1_pix = 0, *ds_pix = 8, *dt_pix = 11, *pitch = 6;
		return 1;
	case 102:
		*tex = 468, *s1_pix = 168, *t1_pix = 0, *ds_pix = 8, *dt_pix = 11, *pitch = 10;
		return 1;
	case 103:
		*tex = 469, *s1_pix = 0, *t1_pix = 0, *ds_pix = 13, *dt_pix = 13, *pitch = 15;
		return 1;
	default: return 0;
	}
}

int OGL_strtex(int charset, int color, float* s1_pix, float* t1_pix, float* ds_pix, float* dt_pix)
{
	int tex, pitch;
	if (!OGL_font_cell(charset, &tex, s1_pix, t1_pix, ds_pix, dt_pix, &pitch)) {
		GRAPH_alert("String proc with bad charset!", "", "", "", 306);
		return 0;
	}
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_setcolorINDEX(color, 1.0f);
	OGL_bind(tex, 0);
	return pitch;
}

void OGL_char(float x, float y, float s_pix, float t_pix, float ds_pix, float dt_pix, int n,
              int charset)
{
	int i = charset == 103 ? n : OGL_glyph_index(n);
	if (i < 0) return;  // no glyph: nothing drawn, the advance still applies
	int per_row = charset == 103 ? 40 : 21;
	float s = (s_pix + (float)(i % per_row) * ds_pix) / 512.0f;
	float t = (t_pix + (float)(i / per_row) * dt_pix) / 512.0f;
	float ds = ds_pix / 512.0f, dt = dt_pix / 512.0f;
	float w = ds_pix, h = dt_pix;
	if (ins_size > 1.0f) {
		w *= ins_size;
		h *= ins_size;
	}
	glTexCoord2f(s, t);
	glVertex2f(x, y);
	glTexCoord2f(s, t + dt);
	glVertex2f(x, y + h);
	glTexCoord2f(s + ds, t + dt);
	glVertex2f(x + w, y + h);
	glTexCoord2f(s + ds, t);
	glVertex2f(x + w, y);
}

static int is_break(char c)
{
	return c == 0 || c == ' ' || c == '-' || c == '/' || c == ':';
}

static int is_digit(char c) { return c >= '0' && c <= '9'; }
static int is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The units a number may carry in the programs' texts: a line never parts them from it.
static const char* const number_units[] = {
    "C",   "F",    "K",     "kt",   "kts", "knots", "ft",  "feet",  "m",   "km",    "nm",
    "NM",  "sm",   "mi",    "mile", "miles", "mb",  "hPa", "inHg",  "in",  "lb",    "lbs",
    "kg",  "gal",  "deg",   "degrees", "mph", "fpm", "psi", "rpm",  "hours", "hrs", "hr",
    "min", "sec",  "s",     "zulu", "Z",   "%",     "Hz",  "kHz",   "MHz", "hp",    "V",
    "W",   "G",    "million"};

// Whether the word at p (letters, or a per cent sign) is a unit standing alone: followed by a
// blank, the text's end or a closing mark.
static int unit_at(const string& s, size_t p)
{
	size_t e = p;
	if (e < s.size() && s[e] == '%') e++;
	else
		while (e < s.size() && is_letter(s[e])) e++;
	if (e == p) return 0;
	static const string closing = " .,;:!?)/\n\r";
	if (e < s.size() && closing.find(s[e]) == string::npos) return 0;
	for (const char* u : number_units)
		if (s.compare(p, e - p, u) == 0 && std::char_traits<char>::length(u) == e - p) return 1;
	return 0;
}

// Whether the word ending just before p is a number: digits, a point or a comma between them,
// a sign before them.
static int number_before(const string& s, size_t p)
{
	if (p == 0 || !is_digit(s[p - 1])) return 0;
	size_t b = p;
	while (b > 0 && (is_digit(s[b - 1]) || s[b - 1] == '.' || s[b - 1] == ',')) b--;
	if (b > 0 && (s[b - 1] == '-' || s[b - 1] == '+')) b--;
	return b == 0 || s[b - 1] == ' ' || s[b - 1] == '(' || s[b - 1] == '\n' || s[b - 1] == '/';
}

// A line ends after a blank, a dash, a slash or a colon, but never inside a number: not after
// a sign that leads digits ("-5"), not within a time or a pair of figures ("12:30", "270/15"),
// and not between a number and its unit ("15 C", "4500 feet").
int OGL_may_break_after(const string& s, size_t p)
{
	const char c = p < s.size() ? s[p] : 0;
	if (!is_break(c)) return 0;
	if (c == 0) return 1;
	const char before = p > 0 ? s[p - 1] : 0, after = p + 1 < s.size() ? s[p + 1] : 0;
	const char after2 = p + 2 < s.size() ? s[p + 2] : 0;
	if (c == '-' && !is_letter(before) && !is_digit(before) && before != ')' &&
	    (is_digit(after) || (after == '.' && is_digit(after2))))
		return 0;
	if ((c == ':' || c == '/') && is_digit(before) && is_digit(after)) return 0;
	if (c == ' ' && number_before(s, p) && unit_at(s, p + 1)) return 0;
	return 1;
}

static long long layout_break_tests = 0;

long long OGL_layout_break_tests() { return layout_break_tests; }

int OGL_string_layout(float x_in, float y_in, const string& input, float dx, int charset,
                      int pitch, ogl_glyph* out, int max_out)
{
	size_t len = input.size();
	auto at = [&](size_t p) -> char { return p < len ? input[p] : 0; };
	float x = (float)text_round(x_in + mnw.win_x);
	float y = (float)(text_round(y_in + mnw.win_y) - 2);
	float x1 = x;
	int wrap = dx < 9999.0f;
	int count = 0;
	// The first place a line may end after the character at hand: found once for each word
	// and kept while the characters of the word are placed, so that the layout reads its text
	// a bounded number of times, however long a run without a break.
	size_t next_break = 0;
	for (size_t p = 0; p < len; p++) {
		char c = at(p);
		if (c != '\r' && c != '\n' && c != '\t') {
			int code = (unsigned char)c;
			if (charset == 103)
				code = ((unsigned char)c - 1) * 127 + ((unsigned char)at(p + 1) - 1);
			if (count < max_out) out[count] = {code, x, y};
			count++;
			x += pitch > 0 ? (float)pitch : (float)chr_dx(c);
		}
		if (charset == 103) p++;
		if (wrap) {
			// The two-byte sheet's texts keep the plain breaks: their bytes are no digits.
			auto breaks = [&](size_t q) {
				layout_break_tests++;
				return charset == 103 ? is_break(at(q)) : OGL_may_break_after(input, q);
			};
			if (next_break <= p)
				for (next_break = p + 1; !breaks(next_break); next_break++) {
				}
			// The word after the character ends where the line may next end, 6 units a character.
			float x_eow = x + 6.0f * (float)(next_break - p - 1);
			if (breaks(p) && x1 + dx < x_eow) {
				x = x1;
				y -= 10.0f;
			}
			if (at(p) == '\n') {
				x = x1;
				y -= 10.0f;
			}
		}
	}
	return count;
}


// Keeps the glyphs just placed for a text recording: each glyph's cell as OGL_char draws it.
static void keep_text(const ogl_glyph* g, int count, float ds, float dt, int charset)
{
	glr_text t;
	t.charset = charset;
	float w = ds, h = dt;
	if (ins_size > 1.0f) {
		w *= ins_size;
		h *= ins_size;
	}
	for (int i = 0; i < count; i++) {
		const int c = g[i].code == OGL_NUMBER_POINT ? '.' : g[i].code;
		t.text += (char)(c > 0 && c < 128 ? c : '?');
		t.codes.push_back(g[i].code);
		t.cells.insert(t.cells.end(), {g[i].x, g[i].y, w, h});
	}
	t.win[0] = mnw.win_x, t.win[1] = mnw.win_y, t.win[2] = mnw.win_dx, t.win[3] = mnw.win_dy;
	t.scissor = glIsEnabled(GL_SCISSOR_TEST) ? 1 : 0;
	int box[4] = {0, 0, 0, 0};
	if (t.scissor) glGetIntegerv(GL_SCISSOR_BOX, box);
	for (int k = 0; k < 4; k++) t.clip[k] = (float)box[k];
	GLR_text_keep(t);
}

void OGL_string(int color, float x, float y, const string& input, float dx, int charset)
{
	float s1, t1, ds, dt;
	int pitch = OGL_strtex(charset, color, &s1, &t1, &ds, &dt);
	int n = (int)input.size();
	if (n == 0) return;
	// The two-byte sheet comes with its language; without it nothing is drawn (an empty
	// texture would show every glyph as a solid box).
	if (charset == 103 && ren.tex_vram[469] <= 0) return;
	ogl_glyph stack_glyphs[256];
	std::vector<ogl_glyph> heap_glyphs;
	ogl_glyph* g = stack_glyphs;
	if (n > 256) {
		heap_glyphs.resize((size_t)n);
		g = heap_glyphs.data();
	}
	int count = OGL_string_layout(x, y, input, dx, charset, pitch, g, n);
	if (GLR_text_recording()) keep_text(g, count < n ? count : n, ds, dt, charset);
	glBegin(GL_QUADS);
	for (int i = 0; i < count && i < n; i++) OGL_char(g[i].x, g[i].y, s1, t1, ds, dt, g[i].code, charset);
	glEnd();
}

void gray_string(int color, float x, float y, const string& cs)
{
	// The box is nearly opaque: at half alpha over a bright sky it stayed a light grey, lighter
	// than the pulsing grey of the status lines at their dim end ("PAUSED" could not be read),
	// and a windscreen post behind it cut the word in two.
	float half = str_dx(cs) * 0.5f;
	OGL_grayrect(x - half - 3.0f, y - 3.0f, x + half + 3.0f, y + 9.0f, 0.9f);
	OGL_string(color, x - half, y, cs, 9999.0f, 100);
}

// Number of digits the scaled magnitude needs before the fixed form gives way: one more for
// each largest number of d digits (9, 99, 999, ...) it is above. The largest numbers are
// exact in double; as floats those from 99999999 on are the next power of ten, and a value
// there (an 8-digit field at its top) took 8 cells with its top digit lost.
static int digits_required(float fnum)
{
	int d = 1;
	for (double top = 9.0; d < 40 && (double)fnum > top; top = top * 10.0 + 9.0) d++;
	return d;
}

// In the narrow cells a number with a point is this many units wider than its dig cells.
static const int OGL_NUMBER_GAP = 3;

int OGL_number_layout(float x_in, float y_in, float input, int dig, int dec, int pitch,
                      ogl_glyph* out, int max_out)
{
	int count = 0;
	auto put = [&](int code, float x, float y) {
		if (count < max_out) out[count] = {code, x, y};
		count++;
	};
	float x0 = (float)text_round(x_in + mnw.win_x);
	float y = (float)(text_round(y_in + mnw.win_y) - 2);
	float p = (float)pitch;
	int neg = input < 0.0f;
	float mag = std::isfinite(input) ? fabsf(input) : 0.0f;  // a non-finite value shows as 0
	float fnum = powf(10.0f, (float)dec) * mag;
	if (!std::isfinite(fnum)) fnum = 3.0e38f;
	int need = digits_required(fnum);
	// The minus sign's ink (columns 0 to 4 of its cell) ends a blank column before the first
	// digit: in the narrow cells its cell starts a whole pitch to the left.
	if (neg && fnum > 0.1f) put('-', x0 - p + (p < 8.0f ? 0.0f : 1.0f), y);
	// The point stands in blank columns of its own: its dot, two columns wide (columns 2 and 3
	// of its cell), has at least one blank column on each side before the digits' ink (columns
	// 0 to 4 of theirs). The wide cells (pitch 10) leave five blank columns between two digits,
	// room enough; the narrow ones (pitch 6) leave one, so there the digits after the point
	// move `gap` columns to the right and the number grows that much wider.
	const float gap = p < 8.0f ? (float)OGL_NUMBER_GAP : 0.0f;
	auto point_x = [&](int n) {  // the point's cell after n digit cells
		float blank0 = x0 + (float)(n - 1) * p + 5.0f, blank = p - 5.0f + gap;
		return blank0 + std::ceil((blank - 2.0f) * 0.5f) - 2.0f;
	};
	if (need <= dig) {
		double inum = (double)fnum + 0.5;
		if (inum > 9.0e18) inum = 9.0e18;  // beyond what the cells can show
		int n = dig - dec;
		if (dec > 0) put(OGL_NUMBER_POINT, point_x(n), y);
		// The thousands commas stand between two digits' cells. The narrow cells (pitch 6) leave
		// one blank column there, and a comma's two columns of ink land on a digit ("0,0" read
		// "Q0"): those numbers go without them.
		if (p >= 8.0f) {
			if (n >= 4) put(',', x0 + ((float)n - 3.5f) * p, y);
			if (n >= 7) put(',', x0 + ((float)n - 6.5f) * p, y);
			if (n >= 10) put(',', x0 + ((float)n - 9.5f) * p, y);
		}
		int cell = 0;
		for (int k = 11; k >= 1; k--) {
			if (dig < k) continue;
			long long d = (long long)(inum / pow(10.0, k - 1)) % 10;
			put(digit_char(d), x0 + (float)cell * p + (dec > 0 && cell >= n ? gap : 0.0f), y);
			cell++;
		}
	} else {
		int e = 2;
		float m = mag;
		while (m >= 999.0f) {
			m /= 10.0f;
			e++;
		}
		int mant = text_round(m);
		// The point stands after the first digit as in the fixed form, the other cells moved
		// by the same gap.
		put(OGL_NUMBER_POINT, point_x(1), y);
		put(digit_char((mant / 100) % 10), x0, y);
		put(digit_char((mant / 10) % 10), x0 + p + gap, y);
		put(digit_char(mant % 10), x0 + 2.0f * p + gap, y);
		put('x', x0 + 3.0f * p + gap, y);
		// An exponent of 10 or more (a float reaches 38) takes a second cell.
		if (e >= 10) put(digit_char(e / 10), x0 + 4.0f * p + gap, y);
		put(digit_char(e % 10), x0 + (e >= 10 ? 5.0f : 4.0f) * p + gap, y);
	}
	return count;
}

void OGL_number(int color, float x, float y, float input, int dig, int dec, int charset)
{
	if (charset != 101 && charset != 102) {
		GRAPH_alert("Numbers must be mono-spaced!",
		            "This is because we increment by a constant step size for each digit.", "", "", 366);
		return;
	}
	float s1, t1, ds, dt;
	int pitch = OGL_strtex(charset, color, &s1, &t1, &ds, &dt);
	ogl_glyph g[24];
	int count = OGL_number_layout(x, y, input, dig, dec, pitch, g, 24);
	if (GLR_text_recording()) keep_text(g, count < 24 ? count : 24, ds, dt, charset);
	glBegin(GL_QUADS);
	for (int i = 0; i < count && i < 24; i++) OGL_char(g[i].x, g[i].y, s1, t1, ds, dt, g[i].code, charset);
	glEnd();
}
