// The simulator's screen for the drawing tests of its windows and overlays on a real OpenGL
// context: the kit's menus and texts in English, and a 1024 x 768 window with the interface
// sheet and its colours loaded.
#pragma once
#include <string>

// The program's kind and the kit's menu and text folders in English, their texts read.
void KITGL_use_kit_texts();

// The drawing state of a fresh start in a fresh temporary folder (set in *dir and made the
// program's folder), a 1024 x 768 window and its context, the interface sheet loaded with its
// colours; false (with the failure recorded) when the context or the sheet is missing.
bool KITGL_open_screen(const char* folder, std::string* dir);
