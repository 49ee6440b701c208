// The shared steps of the whole-simulator runs that start the simulator at "KSBD" in a child copy
// of the test inside a private installation. In the parent: a test run twice, its first run
// only choosing the aircraft, and the pictures the child kept copied for review. In the child:
// the start on the test's own clock (a twentieth of a second a frame, whatever the drawing
// takes), the user's aircraft's slots, clicks at a slot through the window system's queue, and
// pictures kept beside the installation. The source also defines the simulator's own hooks
// (every menu code to its menu, the preferences to its reader) for the tests that link it.
#pragma once
#include <functional>
#include <string>

#include "tests/support/rgb_png.h"

// In the parent: runs test (the full name) in a child in dir twice, first the step that only
// chooses the aircraft (CHILD_choosing() is 1 there), then the run; a failing first step (what
// names the aircraft in its message) is fatal and skips the run.
void CHILD_run_chosen(const std::string& dir, const char* test, const char* what);
// In the child: 1 in the step that only chooses the aircraft.
int CHILD_choosing();
// In the parent: expects the n named pictures kept in dir and copies them to the folder the
// environment variable folder_variable names, when it is set.
void CHILD_copy_for_review(const std::string& dir, const char* const* names, int n, const char* folder_variable);

// The choosing step: the simulator started, the aircraft (a path in the program folder) made the
// user's and the preferences written, as a user who picks it and quits.
void CHILD_choose_aircraft(const char* aircraft);
// Starts the simulator, runs before_first_frame (may be null) for what must stand before the
// window shows, shows the window, hands the frame loop the test's clock and runs 20 frames.
void CHILD_start(void (*before_first_frame)() = nullptr);
// Whole frames of the loop, each a twentieth of a second on the test's clock.
void CHILD_pass(int n = 1);
// The user's aircraft's first slot of this kind, -1 when none.
int CHILD_slot_of(int kind);
// A left click at (dx, dy) from the centre of the slot of this kind, in units of the slot's
// size, through the window system's queue; then three frames. Fails the test when no slot.
void CHILD_click_slot(int kind, float dx, float dy);
// The same click, then frames until done() holds (at most 400 frames): on a loaded machine a
// click may be taken a few frames after it was queued, so a test waits for what it sets.
void CHILD_click_slot_until(int kind, float dx, float dy, const std::function<bool()>& done);
// One more frame drawn (no buffer swap) and read back.
rgb_picture CHILD_frame_picture();
// A picture kept beside the installation as name + ".png".
void CHILD_keep(const std::string& name, const rgb_picture& p);
// The part of a picture from (x0, y0), w by h pixels (rows from the top), edges repeated
// where it reaches outside.
rgb_picture CHILD_part(const rgb_picture& p, int x0, int y0, int w, int h);
