// Drives a whole program from an end-to-end test as a user would: mouse clicks and keys go
// through the window system's queue, positions are in units of the current window, and the
// program runs whole frames of its own loop. Used by the tests that start the simulator in a
// private installation.
#pragma once

#include <string>
#include <vector>

#include "tests/support/rgb_png.h"

// Window pixels of a position in the current window.
int px(float x);
int py(float y);

// Whole frames: messages, the window's work, menus, the buffer swap.
void pass(int n = 1);

// Lets only the test's own mouse and key events through: on a shared display other windows
// coming and going over the pointer would otherwise move the mouse off the spot clicked.
void only_injected_events();

// A mouse move, button or key put on the queue (no frame runs).
void mouse_move(int X, int Y);
void mouse_button(int X, int Y, int down);
void key_event(int vk, int down);

// A press and release of the left button at (x, y), queued; click runs a frame after it.
void press(float x, float y);
void click(float x, float y);
void click_box(float x1, float y1, float x2, float y2);

// The button held at (x, y) over two frames: a slider's handle goes there.
void drag_to(float x, float y);

// A key pressed and released, queued.
void key_tap(int vk);

// Text typed one key a frame, as a user types it: letters in capitals, '.' as the full stop key.
void type_text(const std::string& text);

// Opens the menu holding the item of this code (its parent first, for a sub-menu) and clicks
// the item. With accept_notice a Return follows the item in the queue, which the notice the
// item shows takes to close.
void choose_menu_item(int code, bool accept_notice = false);

// The menu item chosen, then the window it opens is checked.
void open_window(int item, int window);

// The close box in the window's top right corner.
void close_window();

// The frame drawn once more with the mouse away, read back.
rgb_picture frame_picture();

// That frame kept beside the installation at half size, for comparison with the references.
void keep_picture(const std::string& name);

// The pictures a child run kept in its installation folder compared with the reviewed
// references of the same names in the fixtures folder (a missing one fails); with
// VL_KEEP_PICTURES set they are also copied to that folder for review.
void compare_kept_pictures(const std::string& dir, const std::string& fixtures,
                           const std::vector<std::string>& names);
