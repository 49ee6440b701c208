// Our own art for the heading and navigation flags, the RMI source switches, the autopilot's
// engage buttons (round caps, square caps and bars, each with its legend), their white lamp
// strips that the panel tints armed or engaged, the mode annunciators and the ECAM page lamp.
#include "tools/legacy_art/art_core.h"

#include <cmath>
#include <string>

namespace {

typedef unsigned char col4[4];
const col4 WHITE = {240, 240, 236, 255}, GREY = {120, 124, 130, 255}, DARK = {46, 48, 54, 255},
           RED = {230, 40, 30, 255}, BLACK = {8, 8, 8, 255}, CAP = {70, 72, 80, 255};

struct area {
	float s1, s2, t1, t2;
	float cs() const { return (s1 + s2) / 2; }
	float ct() const { return (t1 + t2) / 2; }
	void fill(ART_canvas& c, const unsigned char* col, int inset = 0) const
	{
		c.rect((int)s1 + inset, (int)t1 + inset, (int)s2 - inset, (int)t2 - inset, col);
	}
};

// The mode an engage button or annunciator kind stands for.
std::string legend(int k)
{
	if (k >= 242 && k <= 244) return "ATR";
	if ((k >= 245 && k <= 247) || k == 273) return "HDG";
	if ((k >= 248 && k <= 250) || (k >= 266 && k <= 268) || k == 274 || k == 280) return "LCA";
	if ((k >= 251 && k <= 253) || k == 275) return "HN";
	if ((k >= 254 && k <= 256) || k == 276) return "ALT";
	if ((k >= 257 && k <= 259) || k == 277) return "VVI";
	if ((k >= 260 && k <= 262) || k == 278) return "VN";
	if ((k >= 263 && k <= 265) || k == 279) return "BC";
	if ((k >= 269 && k <= 271) || k == 281) return "SYN";
	if ((k >= 399 && k <= 401) || k == 402) return "LVL";
	if ((k >= 441 && k <= 443) || k == 444) return "ASI";
	if (k == 272) return "ATR";
	return "";
}

bool engage_kind(int k)
{
	return (k >= 242 && k <= 271) || (k >= 399 && k <= 401) || (k >= 441 && k <= 443);
}
bool annunciator_kind(int k) { return (k >= 272 && k <= 281) || k == 402 || k == 444; }

// The face of an engage button in its style (1 round caps, 2 square caps, 3 bars).
void engage_face(ART_canvas& c, const area& a, int style, const std::string& text)
{
	if (style == 1) {
		c.ring(a.cs(), a.ct(), 0, std::fmin(a.s2 - a.s1, a.t2 - a.t1) * 0.5f, CAP);
		ART_centred(c, a.cs(), a.ct(), text, WHITE);
	} else if (style == 2) {
		a.fill(c, GREY);
		a.fill(c, CAP, 1);
		ART_centred(c, a.cs(), a.ct(), text, WHITE);
	} else {
		a.fill(c, DARK);
		c.rect((int)a.s1 + 2, (int)a.t1 + 2, (int)a.s2 - 2, (int)a.t1 + 4, GREY);
		ART_centred(c, a.cs(), a.ct() + 2, text, WHITE);
	}
}

// Course indicator flags: 0 FROM, 1 TO, 2 and 3 the off flags, 4 the glideslope flag.
void nav_flag(ART_canvas& c, const area& a, int state)
{
	if (state == 0 || state == 1) {
		a.fill(c, WHITE);
		ART_centred(c, a.cs(), a.ct(), state == 1 ? "TO" : "FR", BLACK);
		return;
	}
	// Red and white bands, the striped warning flag.
	for (int t = (int)a.t1; t < (int)a.t2; t++)
		c.rect((int)a.s1, t, (int)a.s2, t + 1, ((t - (int)a.t1) / 3) % 2 ? WHITE : RED);
	if (state == 4) {
		a.fill(c, RED);
		ART_centred(c, a.cs(), a.ct(), "GS", WHITE);
	}
}

// RMI source switches: a lever thrown to its ADF side under the legend.
void rmi_switch(ART_canvas& c, const area& a, int state)
{
	a.fill(c, DARK, 1);
	float dir = state % 2 ? 1.0f : -1.0f;
	c.line(a.cs(), a.ct() - 3, a.cs() + 7 * dir, a.ct() + 7, 2.0f, WHITE);
	c.ring(a.cs(), a.ct() - 3, 0, 3.5f, GREY);
	ART_centred(c, a.cs(), a.t1 + 5, "ADF", WHITE);
}

}  // namespace

int LEGACY_core_art(ART_canvas& c, float s1, float s2, float t1, float t2, int kind, int state)
{
	area a{s1, s2, t1, t2};
	if (kind == 131 || kind == 132 || (kind >= 480 && kind <= 483)) return nav_flag(c, a, state), 1;
	if (kind >= 154 && kind <= 156) return rmi_switch(c, a, state), 1;
	if (kind >= 206 && kind <= 210) {
		a.fill(c, WHITE);  // the lamp's own colour index lights it green
		return 1;
	}
	if (engage_kind(kind)) {
		int style = (kind - (kind >= 441 ? 441 : kind >= 399 ? 399 : 242)) % 3 + 1;
		if (state == 0) engage_face(c, a, style, legend(kind));
		else {
			a.fill(c, WHITE);  // the lamp strip, tinted armed or engaged by the panel
			ART_centred(c, a.cs(), a.ct(), legend(kind), BLACK);
		}
		return 1;
	}
	if (annunciator_kind(kind)) {
		a.fill(c, WHITE);
		ART_centred(c, a.cs(), a.ct(), legend(kind), BLACK);
		return 1;
	}
	return 0;
}
