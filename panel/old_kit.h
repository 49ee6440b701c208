// The legacy panel's drawing kit: the recording of its drawing calls, its sprite primitives
// (needles, handles, solid tapes, drum rows, levers, roses), the fixed-scale airspeed law, the
// glyph cells and the clear tape. Main thread, inside the panel stage, origin at the slot.
#pragma once
#include <vector>

#include "panel/old_atlas.h"

// One drawing call of the legacy kit as tests read it: window coordinates (origin added,
// rotation applied), the texture, colour index and alpha; a text keeps its value or string.
enum { OLD_QUAD = 1, OLD_LINE, OLD_FRAME, OLD_FILL, OLD_CLIP, OLD_CLIP_END, OLD_TEXT, OLD_NUMBER, OLD_CALL };
struct OLD_rec {
	int kind;
	int tex, color;
	float alpha;
	float x[4], y[4], s[4], t[4];  // texture coordinates already divided by the atlas size
	float value;                   // numbers: the value asked for
	char text[48];                 // texts: the string asked for; numbers: the characters printed
	int font;
};
// OLD_CALL: the loop handed a slot to the routine named in text with the engine in value.
// While set, the kit appends its calls here instead of drawing (tests run without OpenGL).
extern std::vector<OLD_rec>* OLD_recorder;

// The kit's own emitters: a quad relative to the origin (rotated by -angle about (cx, cy) when
// angle is not 0), a line, an outline, a filled rectangle, a clip and its end.
void OLD_quad(int tex, int col, float alpha, const float x[4], const float y[4], const float s[4],
              const float t[4], float cx, float cy, float angle);
void OLD_line(int col, float alpha, float x1, float y1, float x2, float y2);
void OLD_frame(int col, float alpha, float x, float y, float dx, float dy);
void OLD_fill(int col, float alpha, float x, float y, float dx, float dy);
void OLD_clip(float x, float y, float dx, float dy);
void OLD_clip_end();
// The legacy text and number calls, recorded as such while recording.
void OLD_text(int colour, float x, float y, const char* text, float width, int font);
void OLD_number(int colour, float x, float y, float value, int digits, int decimals, int sign, int font);

// Needle type n (0 to 68) with its hub at (x, y) slot units, angle degrees clockwise from up.
void OLD_plot_INS_needle(float x, float y, float angle, int type);
// The sprite of the current kind (ins_type) in state at (x, y) interface units.
void OLD_plot_INS_handle(float x, float y, int state);
// Solid tape type 0 (drum), 1 (wet compass card) or 2 (heading strip) at (x, y) slot units.
void OLD_plot_solid_tape(int type, float x, float y, float val);
// A row of dig (1 to 6) rolling drums, left edge x, centre line y, showing fnum.
void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig);
// A lever between top_trav and bot_trav: draws the knob and lets the mouse set *val; 1 when
// it wrote *val.
int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav,
                  float bot_trav, float w, int graball);
// A rose of type (2, 3 HSI card, 4, other) turned angle degrees; returns its half size.
float OLD_plot_DG(float angle, int type, int glass);
// Needle angle of the fixed-scale airspeed faces (kinds 74 to 79) at vel knots.
float OLD_a_of_v(float vel);

// Emits one glyph of charset at (x, y) window units inside the caller's quad batch; returns the
// advance. A charset without cells is the fatal font alert.
int OLD_OGL_char(float x, float y, int n, int charset);
// Opens and closes the quad batch OLD_OGL_char emits into (texture, colour, alpha).
void OLD_char_begin(int tex, int col, float alpha);
void OLD_char_end();

// A moving scale of ticks and numbers clipped to its window (see the legacy tape callers).
void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr,
                         float dely, float delyexc, float input, float step, int modnum,
                         float pix_per_unit, int dir, int colorcode, int font);
