// Kept pictures of the slower displays. A display whose picture is costly to draw (the pathway
// display's terrain, the engine page's dials) is drawn only every few frames; in between, its
// last picture is copied back into its box of the window. What it is drawn from that must show
// at once (its place, the lighting, the page, the power) goes into a key: a changed key draws
// it in that very frame, and so does the mouse inside its box (keys, page buttons, cursors).
// A picture is taken from the window right after the display was drawn there, so a frame that
// draws it and one that copies it back show the same pixels.
#pragma once
#include <vector>

// A box of window pixels, lower-left corner inclusive, upper-right exclusive.
struct PANEL_keep_box {
	int x0, y0, x1, y1;
};

// Begins kept display `id` (a slot) whose picture fills `box` and is drawn from `key`.
// 1: its kept picture was put back, the caller draws nothing; 0: the caller draws it now and
// then calls PANEL_keep_end(id).
int PANEL_keep_begin(int id, const PANEL_keep_box& box, const std::vector<unsigned char>& key);
// Ends a display drawn after PANEL_keep_begin returned 0: keeps its picture when it may be
// kept.
void PANEL_keep_end(int id);
// Keeping on (the start) or off: off, every display is drawn every frame.
void PANEL_set_keep(int on);
int PANEL_keep_on();
// Frames between two drawings of a kept display (at least 1; 1 draws every frame), and the
// longest time of the flight's clock a picture is kept, seconds.
void PANEL_set_keep_frames(int frames);
int PANEL_keep_frames();
extern const float PANEL_KEEP_MAX_AGE;
// Whether the last PANEL_keep_begin of `id` put its kept picture back (a test reads it).
int PANEL_keep_put_back(int id);
// The box of kept display `id` as last begun; 0 when it has none.
int PANEL_keep_box_of(int id, PANEL_keep_box* box);
// Forgets every kept picture (a new context, a test).
void PANEL_keep_forget();

// Appends the bytes of n values to a key.
template <class T>
void PANEL_key_add(std::vector<unsigned char>* key, const T* v, unsigned long n)
{
	const unsigned char* b = reinterpret_cast<const unsigned char*>(v);
	key->insert(key->end(), b, b + n * sizeof(T));
}
// Appends what every panel display's colours are drawn from: the lighting, the night vision and
// the global alpha, as the colours of the kit's unlit and lit instrument indices.
void PANEL_key_lighting(std::vector<unsigned char>* key);

// The kept slots of the current layout: the pathway display (kind 191), the navigation
// displays' moving maps (kinds 185 to 187, 371 to 373) and the systems display (kinds 193, 194)
// with the engine-page gauges that follow it in the layout. The panel loop asks
// for each slot before drawing it: PANEL_keep_slot_begin returns 1 when the slot is left out
// this frame (its group's kept picture is back), and the loop then skips it;
// PANEL_keep_slot_end follows each slot drawn. The origin is the panel's, before the loop
// moves it to the slot's.
int PANEL_keep_slot_begin(int slot, float origin_x, float origin_y);
void PANEL_keep_slot_end(int slot);
void PANEL_keep_slots_done();  // the end of the loop's pass
