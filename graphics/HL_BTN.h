// Widget frames: the atlas elements, three-slice bars and nine-slice panels that every widget,
// window, menu and bubble is drawn with (texture 468, the interface atlas).
#pragma once
#include <string>

using std::string;

// Draws the atlas element of half-size dx by dy centred at texel (s, t), centred at (x, y).
void BTN_util_element(float x, float y, float s, float t, float dx, float dy, int colour);
// Horizontal bar or button body of the given kind (0 to 5, 7 to 11) centred at the point.
void BTN_frame1(int kind, float x_center, float y_center, float length, int colour);
// Framed panel of the given kind (11 to 18) around the rectangle, with a centred title.
void BTN_frame2(int kind, float x, float y, float dx, float dy, string title);
// The frame of the whole current window (11 with a title style, else 12) and its inner area.
void BTN_fillwin(int title_style, int inner_kind);
// The two close boxes in the top corners of the current window, pressed or not.
void BTN_zap_boxes(int pressed);
