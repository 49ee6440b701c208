// The window tests' shared start-up and frame on a real OpenGL context: a 1024 x 768 window
// with the interface sheet loaded and the mouse at rest, one frame of a window's routine with a
// scripted mouse, and the picture read back against its reviewed reference.
#pragma once
#include <string>

#include "tests/support/rgb_png.h"

// The screen of a fresh start with the interface sheet (KITGL_open_screen: its folder in *dir)
// and no window offset, menu or mouse press, the mouse off the screen; false (with the failure
// recorded) when the context or the sheet is missing. The kit's texts are read apart, with
// KITGL_use_kit_texts.
bool WINGL_start(const char* folder, std::string* dir);

// One frame drawn by the window routine draw() in a dx x dy window, the mouse at (x, y),
// clicked and dragged when asked (both released after); the picture drawn, rows from the top.
rgb_picture WINGL_frame(void (*draw)(), float dx, float dy, float x, float y, int click, int drag);

// Text pixels (some channel above 150) in the box of window units x1..x2, y1..y2.
int WINGL_text_pixels(const rgb_picture& p, int x1, int y1, int x2, int y2);

// The picture at half size against the reviewed reference tests/fixtures/windows/<name>.png;
// with VL_KEEP_PICTURES set the whole picture is kept in that folder as well.
void WINGL_expect_reference(const rgb_picture& p, const std::string& name);
