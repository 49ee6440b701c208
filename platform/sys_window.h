// The main window, its OpenGL context and the display modes of the platform layer.
// One window per process; every call runs on the main thread.
#pragma once

// Width, height and colour bits (bytes a pixel times 8) of the desktop's current mode.
// Returns 0 when the display cannot be asked.
int SYS_GetCurrentMode(int* w, int* h, int* bits);

// Display mode number n of the main display (0 upwards); 0 when the list has ended.
int SYS_GetDisplayMode(int n, int* w, int* h, int* bits);

// Asks for the display to run at this mode while the main window exists; 0 when refused.
int SYS_SetDisplayMode(int w, int h, int bits);

// Gives the desktop its own mode back (the window stays, now windowed).
void SYS_RestoreDisplayMode();

// Creates the one borderless window at (0, 0) with a double-buffered RGBA OpenGL
// compatibility context (depth 32 bits where offered, else 24) made current, swap interval 0.
// Returns the window handle, or null on failure.
void* SYS_CreateGLWindow(const char* title, int w, int h, int colour_bits);

// Closes the window and its context.
void SYS_DestroyGLWindow();

// 1 while a window's OpenGL context is current on this thread.
int SYS_HasGLContext();

// Size of the window's drawable in pixels.
void SYS_GetDrawableSize(int* w, int* h);

// Depth bits the context was given.
int SYS_GetDepthBits();

// Shows the back buffer.
void SYS_SwapBuffers();
// Buffer swaps so far (over every window).
unsigned SYS_SwapCount();
// A function called with each finished frame just before its swap, while the back buffer still
// holds it (a test reads the frame there; after the swap its contents are undefined). Null for
// none.
void SYS_SetBeforeSwap(void (*hook)());
// 1 when a rectangle of the back buffer can be shown without a swap, the back buffer keeping
// what it holds (the driver copies it to the window).
int SYS_CanShowBackRect();
// Shows the rectangle of the back buffer, in pixels from the lower left corner; the back buffer
// keeps its pixels. Nothing when it cannot be done.
void SYS_ShowBackRect(int x, int y, int w, int h);

// Entry point of an OpenGL function by name, or null when the driver has none.
void* SYS_GLProcAddress(const char* name);
