// The event pump of the platform layer: turns the window system's events into the window
// procedure's messages, in the programs' own terms (Windows virtual-key codes as plain numbers,
// window pixels from the top-left, wheel steps of 120), and watches registered sockets.
// Main thread only.
#pragma once
#include <cstdint>

// Message codes handed to the window procedure.
enum {
	SYS_MSG_CREATE = 1,   // the main window exists (sent once, before any other message of it)
	SYS_MSG_DESTROY,      // the main window is going away
	SYS_MSG_PAINT,        // the window was shown or exposed for the first time and wants drawing
	SYS_MSG_KEYDOWN,      // wparam: virtual-key code (auto-repeat sends it again)
	SYS_MSG_KEYUP,        // wparam: virtual-key code
	SYS_MSG_MOUSEMOVE,    // lparam: x in the low word, y in the high word (pixels from top-left)
	SYS_MSG_LBUTTONDOWN,  // lparam as for a move
	SYS_MSG_LBUTTONUP,
	SYS_MSG_RBUTTONDOWN,
	SYS_MSG_RBUTTONUP,
	SYS_MSG_MOUSEWHEEL,   // wparam: signed wheel delta (120 a notch) in the high word
	SYS_MSG_CLOSE,        // the user asked to close the window
	SYS_MSG_SOCKET        // wparam: the socket; lparam: 1 readable
};

// Virtual-key codes the shell tests by name.
enum {
	SYS_VK_BACK = 0x08, SYS_VK_TAB = 0x09, SYS_VK_RETURN = 0x0D, SYS_VK_SHIFT = 0x10,
	SYS_VK_CONTROL = 0x11, SYS_VK_MENU = 0x12, SYS_VK_CAPITAL = 0x14, SYS_VK_ESCAPE = 0x1B,
	SYS_VK_SPACE = 0x20,
	SYS_VK_LEFT = 0x25, SYS_VK_UP = 0x26, SYS_VK_RIGHT = 0x27, SYS_VK_DOWN = 0x28,
	SYS_VK_INSERT = 0x2D, SYS_VK_DELETE = 0x2E, SYS_VK_F1 = 0x70, SYS_VK_F12 = 0x7B
};

// One message for the window procedure.
struct SYS_Message {
	void* window;
	int msg;
	intptr_t wparam;
	intptr_t lparam;
};

// Takes the next waiting message without blocking: 1 when one was taken, 0 when none waits.
// Reads the window system's queue and polls the watched sockets once the queue is empty.
int SYS_PeekMessage(SYS_Message* m);

// 1 while Shift (or Control) is held, as the pump has seen the keys go down and up.
int SYS_ShiftDown();
int SYS_ControlDown();
// 1 while Alt is held; 1 while Caps Lock is on (as the last key event reported them).
int SYS_AltDown();
int SYS_CapsLockOn();

// The virtual-key code of a key position on a US keyboard (a window-system scan code);
// 0 for keys without one. Exposed for tests.
int SYS_VirtualKeyOfScancode(int scancode);

// Starts (or stops) posting SYS_MSG_SOCKET notices while the socket has a datagram waiting.
void SYS_WatchSocket(int fd);
void SYS_UnwatchSocket(int fd);

// Feeds input into the window system's own queue as if the user had given it (for tests and
// scripted runs); positions are window pixels from the top-left.
void SYS_InjectKey(int virtual_key, int down);
void SYS_InjectMouseMove(int x, int y);
void SYS_InjectMouseButton(int x, int y, int down, int right_button);
void SYS_InjectWheel(int notches);
void SYS_InjectExpose();  // the window system says part of the window must be redrawn
void SYS_InjectClose();

// Shows (1) or hides (0) the system's mouse cursor over the window.
void SYS_ShowCursor(int show);

// Drops every message waiting in the queue (tests use it between cases).
void SYS_FlushEvents();
