// The instrument drawing kit: overlay cells, digit and text strips of the current slot.
#pragma once
#include <string>
#include <vector>

// Cells of the digit strip (16 across) and of the text strip (53 across).
constexpr int NUM_DIM = 16;
constexpr float inv_num_NUM = 1.0f / 16.0f;
constexpr int TXT_DIM = 53;
constexpr float inv_num_TEXT = 1.0f / 53.0f;
constexpr float NUM_period = 10.0f, NUM_underscore = 11.0f, NUM_dash = 12.0f, NUM_colon = 13.0f,
                NUM_lead_zero = 14.0f, NUM_tick = 15.0f;

// Draws cell val of num_vals cells of overlay layer (1-4) of the current slot at (x, y).
void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated,
                      int layer);
// Adds one digit-strip quad (window coordinates) inside the caller's open quad batch.
void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en, float num_rows);
// Opens and closes a quad batch of digit-strip quads in colour col with the kit's blended
// state; within a panel pass its quads are held with the kit's (nothing while recording).
void PANEL_digits_begin(int tex, int col);
void PANEL_digits_end();
// Draws a string from the current slot's text strip, lower-left corner at (x, y).
void TEXT_plot_string(float x, float y, std::string input, float row, float num_rows);
// The text-strip cell of a character; a character without a cell gets the blank cell 0.
int TEXT_cell(char c);
// One textured quad in window coordinates with the kit's state (recorded when recording).
void PANEL_quad_win(int tex, int col, const float x[4], const float y[4], const float s[4],
                    const float t[4]);
// Between these two, the kit's textured quads of one texture, colour and blending go to the
// renderer together (in their order); only kit quads may be drawn in between. They nest.
void PANEL_batch_begin();
void PANEL_batch_end();
// An untextured filled rectangle, slot-relative and scaled by the slot size (recorded as tex 0).
void PANEL_fill(int col, float alpha, float x, float y, float dx, float dy);
// A line in colour col from (x1, y1) to (x2, y2), window pixels from the drawing origin; while
// recording it is kept as a quad of texture -1 whose first two corners are its ends.
void PANEL_line(int col, float alpha, float x1, float y1, float x2, float y2);
// Clips drawing to a slot-relative rectangle, scaled by the slot size; nothing while recording.
void PANEL_clip(float x, float y, float dx, float dy);
void PANEL_clip_end();  // ends the clipping
// The user aircraft's tail number, read within its 40 characters.
std::string PANEL_tailnum();

// Recording layer: while PANEL_recorder points at a list, the kit appends its quads there
// (window coordinates, final colour) instead of drawing, so tests run without OpenGL.
struct PANEL_quad {
	int tex;         // texture number drawn from
	int color;       // colour index
	float rgba[4];   // colour as sent (global alpha and night vision applied)
	float x[4], y[4], s[4], t[4];  // corners in drawing order
};
extern std::vector<PANEL_quad>* PANEL_recorder;
// While recording, clips are noted here too (when set): the box and the quad count at the call.
struct PANEL_clip_mark {
	float x, y, dx, dy;  // slot units; all 0 for the end of a clip
	size_t at;           // number of quads recorded before the call
	bool end;
};
extern std::vector<PANEL_clip_mark>* PANEL_clip_recorder;

// Watching a live panel: while PANEL_glyph_watch points at a list, every cell of a digit or text
// strip and every drum column the kit draws is also kept there (and drawn as ever), with the
// character it shows and the strip's zero beside it, so that a test can cut each readout out of
// the drawn window and read it as a person would.
struct PANEL_seen_glyph {
	int slot, kind;          // the slot drawn and its instrument kind
	int tex;                 // the strip's texture
	char shows;              // the character the cell holds: ' ' for a blank, '~' for a drum between digits
	bool drum;               // a drum column (its box is the counter's window on the drum)
	float x0, y0, x1, y1;    // the box drawn, window pixels
	float u0, v0, u1, v1;    // the strip's texels drawn in that box
	float zu0, zv0, zu1, zv1;  // the texels of the strip's zero beside it (same row, same size)
};
extern std::vector<PANEL_seen_glyph>* PANEL_glyph_watch;
// Keeps one drawn cell while the watch is on.
void PANEL_watch_glyph(int tex, char shows, bool drum, float x0, float y0, float x1, float y1, float u0, float v0,
                       float u1, float v1, float zu0, float zv0, float zu1, float zv1);
