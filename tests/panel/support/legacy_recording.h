// Reading back what the legacy panel kit recorded in a frame: records of a kind, the texts and
// numbers, the needles and handle sprites decoded from their quads; and the window and mouse
// state (mnw) the recording tests start from and set. The window state a test starts from:
// looking ahead, the mouse let go off the panel, no menu, the plain cursor, 20 frames a second
// at 100 s, the low texture resolution, cockpit lights off, an opaque panel, no hotspots, and
// kind 1 at size 1 as the slot being drawn.
#pragma once
#include <string>
#include <vector>

#include "panel/old_kit.h"

// A needle as drawn: its sprite type, its hub (slot units from the window origin) and its
// angle (degrees clockwise from up).
struct legacy_needle {
	int type;
	float x, y, angle;
};
// A handle sprite as drawn: its state, its centre relative to the window origin and its width.
struct legacy_handle {
	int state;
	float x, y, w;
};

// The records of one kind, in drawing order.
std::vector<OLD_rec> LEGACY_REC_of(const std::vector<OLD_rec>& recs, int kind);
// The texts drawn, in order.
std::vector<std::string> LEGACY_REC_texts(const std::vector<OLD_rec>& recs);
// The numbers drawn, in order.
std::vector<float> LEGACY_REC_numbers(const std::vector<OLD_rec>& recs);
// The needles drawn of sprite types lo to hi, each quad taken as the first type it cuts.
std::vector<legacy_needle> LEGACY_REC_needles(const std::vector<OLD_rec>& recs, int lo = 0, int hi = 68);
// Those of them of one sprite type.
std::vector<legacy_needle> LEGACY_REC_needles_of(const std::vector<OLD_rec>& recs, int type, int lo = 0,
                                                 int hi = 68);
// Kind k's handle sprites drawn, each the first state of the same art and colour.
std::vector<legacy_handle> LEGACY_REC_handles(const std::vector<OLD_rec>& recs, int k);
// The displays' colours and the unit conversions set, the user's flight, the navigation and
// the settings cleared, with the battery and avionics on.
void LEGACY_REC_powered_state();
// The window as a recording test starts: origin (win_x, win_y), mouse off, 20 Hz at 100 s.
void LEGACY_REC_start_window(float win_x, float win_y);
// Stops the recording and puts the drawing origin and the slot size back for the next test.
void LEGACY_REC_stop();
// The mouse at (x, y) slot units from the window origin: a press edge, or held without one.
void LEGACY_REC_press(float x, float y, bool held);
// The mouse let go and moved far off the panel.
void LEGACY_REC_release();
