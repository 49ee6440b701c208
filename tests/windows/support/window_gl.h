// The window tests' shared start-up and frame on a real OpenGL context: the kit's menu and
// text folders, a 1024 x 768 window with the interface sheet loaded, one frame of a window's
// routine with a scripted mouse, and the picture read back against its reviewed reference.
#pragma once
#include <string>

#include "tests/support/rgb_png.h"

// The program's kind and the kit's menu and text folders in English, once a test suite.
void WINGL_use_kit_texts();

// The drawing state of a fresh start in a fresh temporary folder (set in *dir and made the
// program's folder), a 1024 x 768 window and its context, the interface sheet loaded with its
// colours, no window offset, menu or mouse press, the mouse off the screen; false (with the
// failure recorded) when the context or the sheet is missing.
bool WINGL_start(const char* folder, std::string* dir);

// One frame drawn by the window routine draw() in a dx x dy window, the mouse at (x, y),
// clicked and dragged when asked (both released after); the picture drawn, rows from the top.
rgb_picture WINGL_frame(void (*draw)(), float dx, float dy, float x, float y, int click, int drag);

// Text pixels (some channel above 150) in the box of window units x1..x2, y1..y2.
int WINGL_text_pixels(const rgb_picture& p, int x1, int y1, int x2, int y2);

// The picture at half size against the reviewed reference tests/fixtures/windows/<name>.png;
// with VL_KEEP_PICTURES set the whole picture is kept in that folder as well.
void WINGL_expect_reference(const rgb_picture& p, const std::string& name);
