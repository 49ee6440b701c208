// The companion programs' screen in a real window for their drawing tests: the main window
// record of a fresh start, a window of 1024 x 768 or another size with the shell's colours, its first frame shown
// through the event loop, and everything closed again.
#pragma once

// The main window record of a fresh start at w x h (1024 x 768 unless given) with no menus
// placed, a real window of that size titled `title` and the colour table; false (with the
// failure recorded) when no window opens.
bool APPWIN_open(const char* title, int w = 1024, int h = 768);

// The interface sheet of the installation folder (VL_INSTALL_DIR) loaded as the shell's start-up
// loads it, with the colours it carries: the texts then draw with their real glyphs rather than
// as blocks. False (with the failure recorded) when the folder is not assembled.
bool APPWIN_load_interface();

// The program's main window started and event passes run until its first frame is drawn (at
// most 200); false (with the failure recorded) when it never is.
bool APPWIN_show_first_frame();

// The alert hooks dropped, pending events flushed and the window closed.
void APPWIN_close();
