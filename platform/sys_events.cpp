// The event pump over SDL2, plus a non-blocking poll of the watched sockets.
#include "platform/sys_events.h"

#include <SDL.h>
#include <poll.h>

#include <deque>
#include <vector>

// Scan code (key position, US layout) to Windows virtual-key code.
struct vk_pair {
	SDL_Scancode sc;
	int vk;
};
static const vk_pair vk_table[] = {
	{SDL_SCANCODE_BACKSPACE, 0x08}, {SDL_SCANCODE_TAB, 0x09}, {SDL_SCANCODE_RETURN, 0x0D},
	{SDL_SCANCODE_KP_ENTER, 0x0D}, {SDL_SCANCODE_LSHIFT, 0x10}, {SDL_SCANCODE_RSHIFT, 0x10},
	{SDL_SCANCODE_LCTRL, 0x11}, {SDL_SCANCODE_RCTRL, 0x11}, {SDL_SCANCODE_LALT, 0x12},
	{SDL_SCANCODE_RALT, 0x12}, {SDL_SCANCODE_PAUSE, 0x13}, {SDL_SCANCODE_CAPSLOCK, 0x14},
	{SDL_SCANCODE_ESCAPE, 0x1B}, {SDL_SCANCODE_SPACE, 0x20}, {SDL_SCANCODE_PAGEUP, 0x21},
	{SDL_SCANCODE_PAGEDOWN, 0x22}, {SDL_SCANCODE_END, 0x23}, {SDL_SCANCODE_HOME, 0x24},
	{SDL_SCANCODE_LEFT, 0x25}, {SDL_SCANCODE_UP, 0x26}, {SDL_SCANCODE_RIGHT, 0x27},
	{SDL_SCANCODE_DOWN, 0x28}, {SDL_SCANCODE_PRINTSCREEN, 0x2C}, {SDL_SCANCODE_INSERT, 0x2D},
	{SDL_SCANCODE_DELETE, 0x2E}, {SDL_SCANCODE_0, 0x30}, {SDL_SCANCODE_1, 0x31},
	{SDL_SCANCODE_2, 0x32}, {SDL_SCANCODE_3, 0x33}, {SDL_SCANCODE_4, 0x34},
	{SDL_SCANCODE_5, 0x35}, {SDL_SCANCODE_6, 0x36}, {SDL_SCANCODE_7, 0x37},
	{SDL_SCANCODE_8, 0x38}, {SDL_SCANCODE_9, 0x39}, {SDL_SCANCODE_KP_0, 0x60},
	{SDL_SCANCODE_KP_1, 0x61}, {SDL_SCANCODE_KP_2, 0x62}, {SDL_SCANCODE_KP_3, 0x63},
	{SDL_SCANCODE_KP_4, 0x64}, {SDL_SCANCODE_KP_5, 0x65}, {SDL_SCANCODE_KP_6, 0x66},
	{SDL_SCANCODE_KP_7, 0x67}, {SDL_SCANCODE_KP_8, 0x68}, {SDL_SCANCODE_KP_9, 0x69},
	{SDL_SCANCODE_KP_MULTIPLY, 0x6A}, {SDL_SCANCODE_KP_PLUS, 0x6B},
	{SDL_SCANCODE_KP_MINUS, 0x6D}, {SDL_SCANCODE_KP_PERIOD, 0x6E},
	{SDL_SCANCODE_KP_DIVIDE, 0x6F}, {SDL_SCANCODE_F1, 0x70}, {SDL_SCANCODE_F2, 0x71},
	{SDL_SCANCODE_F3, 0x72}, {SDL_SCANCODE_F4, 0x73}, {SDL_SCANCODE_F5, 0x74},
	{SDL_SCANCODE_F6, 0x75}, {SDL_SCANCODE_F7, 0x76}, {SDL_SCANCODE_F8, 0x77},
	{SDL_SCANCODE_F9, 0x78}, {SDL_SCANCODE_F10, 0x79}, {SDL_SCANCODE_F11, 0x7A},
	{SDL_SCANCODE_F12, 0x7B}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_SCROLLLOCK, 0x91},
	{SDL_SCANCODE_SEMICOLON, 0xBA}, {SDL_SCANCODE_EQUALS, 0xBB}, {SDL_SCANCODE_COMMA, 0xBC},
	{SDL_SCANCODE_MINUS, 0xBD}, {SDL_SCANCODE_PERIOD, 0xBE}, {SDL_SCANCODE_SLASH, 0xBF},
	{SDL_SCANCODE_GRAVE, 0xC0}, {SDL_SCANCODE_LEFTBRACKET, 0xDB},
	{SDL_SCANCODE_BACKSLASH, 0xDC}, {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
	{SDL_SCANCODE_APOSTROPHE, 0xDE},
};

static std::deque<SYS_Message> pending;  // messages made here, handed out before SDL's
static Uint32 announced_window;           // id of the window whose creation was posted
static Uint32 painted_window;             // id of the window whose first paint was posted
static int shift_down, control_down;
static int alt_down, caps_lock_on;
static int inject_mods;                   // modifiers of injected key events
static std::vector<int> watched;
static int socket_polls;                  // socket notices handed out in the current drain

int SYS_VirtualKeyOfScancode(int scancode)
{
	if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
		return 'A' + (scancode - SDL_SCANCODE_A);
	for (const vk_pair& p : vk_table)
		if (p.sc == scancode) return p.vk;
	return 0;
}

static SDL_Scancode scancode_of_vk(int vk)
{
	if (vk >= 'A' && vk <= 'Z') return (SDL_Scancode)(SDL_SCANCODE_A + (vk - 'A'));
	for (const vk_pair& p : vk_table)
		if (p.vk == vk) return p.sc;
	return SDL_SCANCODE_UNKNOWN;
}

static intptr_t pack_xy(int x, int y)
{
	return (intptr_t)((x & 0xFFFF) | ((y & 0xFFFF) << 16));
}

static void post(int msg, intptr_t wparam, intptr_t lparam)
{
	SYS_Message m;
	m.window = SDL_GL_GetCurrentWindow();
	m.msg = msg;
	m.wparam = wparam;
	m.lparam = lparam;
	pending.push_back(m);
}

// Turns one SDL event into zero or more messages on the pending queue.
static void translate(const SDL_Event& e)
{
	switch (e.type) {
	case SDL_KEYDOWN:
	case SDL_KEYUP: {
		int down = e.type == SDL_KEYDOWN;
		int vk = SYS_VirtualKeyOfScancode(e.key.keysym.scancode);
		if (vk == SYS_VK_SHIFT) shift_down = down;
		else if (vk == SYS_VK_CONTROL) control_down = down;
		else {
			shift_down = (e.key.keysym.mod & KMOD_SHIFT) != 0;
			control_down = (e.key.keysym.mod & KMOD_CTRL) != 0;
		}
		// Alt and Caps Lock are kept before Alt's keys are dropped below.
		alt_down = vk == SYS_VK_MENU ? down : (e.key.keysym.mod & KMOD_ALT) != 0;
		caps_lock_on = (e.key.keysym.mod & KMOD_CAPS) != 0;
		// F10, Alt and Alt-chords are the system's keys, never the window's.
		if (vk == 0x79 || vk == 0x12 || (e.key.keysym.mod & KMOD_ALT)) break;
		if (vk) post(down ? SYS_MSG_KEYDOWN : SYS_MSG_KEYUP, vk, e.key.repeat ? 0x40000000 : 0);
		break;
	}
	case SDL_MOUSEMOTION:
		post(SYS_MSG_MOUSEMOVE, 0, pack_xy(e.motion.x, e.motion.y));
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP: {
		int down = e.type == SDL_MOUSEBUTTONDOWN;
		if (e.button.button == SDL_BUTTON_LEFT)
			post(down ? SYS_MSG_LBUTTONDOWN : SYS_MSG_LBUTTONUP, 0, pack_xy(e.button.x, e.button.y));
		else if (e.button.button == SDL_BUTTON_RIGHT)
			post(down ? SYS_MSG_RBUTTONDOWN : SYS_MSG_RBUTTONUP, 0, pack_xy(e.button.x, e.button.y));
		break;
	}
	case SDL_MOUSEWHEEL: {
		int notches = e.wheel.y;
		if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
		if (notches) post(SYS_MSG_MOUSEWHEEL, (intptr_t)((notches * 120) & 0xFFFF) << 16, 0);
		break;
	}
	case SDL_QUIT:
		post(SYS_MSG_CLOSE, 0, 0);
		break;
	case SDL_WINDOWEVENT:
		switch (e.window.event) {
		case SDL_WINDOWEVENT_SHOWN:
		case SDL_WINDOWEVENT_EXPOSED:
			// The paint message re-opens the program's current window, so it comes once per
			// window, at its first show or expose. Later exposes (a window moved over it, a
			// compositor's redraw) need nothing: the frame loop redraws every pass, and
			// re-opening would close menus, end typing and run closing actions again.
			if (e.window.windowID != painted_window) {
				painted_window = e.window.windowID;
				post(SYS_MSG_PAINT, 0, 0);
			}
			break;
		case SDL_WINDOWEVENT_CLOSE:
			post(SYS_MSG_CLOSE, 0, 0);
			break;
		default:
			break;
		}
		break;
	default:
		break;
	}
}

// One notice per readable watched socket; 0 when none is readable.
static int poll_sockets()
{
	if (watched.empty()) return 0;
	std::vector<pollfd> fds;
	for (int fd : watched) fds.push_back({fd, POLLIN, 0});
	if (poll(fds.data(), fds.size(), 0) <= 0) return 0;
	int n = 0;
	for (const pollfd& p : fds)
		if (p.revents & POLLIN) {
			post(SYS_MSG_SOCKET, p.fd, 1);
			n++;
		}
	return n;
}

int SYS_PeekMessage(SYS_Message* m)
{
	// Each new main window announces itself once (window ids are never reused).
	SDL_Window* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
	if (current && SDL_GetWindowID(current) != announced_window) {
		announced_window = SDL_GetWindowID(current);
		post(SYS_MSG_CREATE, 0, 0);
	}
	if (pending.empty() && SDL_WasInit(SDL_INIT_VIDEO)) {
		SDL_Event e;
		while (pending.empty() && SDL_PollEvent(&e)) translate(e);
	}
	// A socket that stays readable gets a notice per datagram, but a drain hands out at most
	// 100 of them, so a peer that floods us cannot hold the frame in the pump.
	if (pending.empty() && socket_polls < 100 && poll_sockets()) socket_polls++;
	if (pending.empty()) {
		socket_polls = 0;
		return 0;
	}
	*m = pending.front();
	pending.pop_front();
	return 1;
}

int SYS_ShiftDown()
{
	return shift_down;
}

int SYS_ControlDown()
{
	return control_down;
}

int SYS_AltDown()
{
	return alt_down;
}

int SYS_CapsLockOn()
{
	return caps_lock_on;
}

void SYS_WatchSocket(int fd)
{
	for (int w : watched)
		if (w == fd) return;
	watched.push_back(fd);
}

void SYS_UnwatchSocket(int fd)
{
	for (size_t i = 0; i < watched.size(); i++)
		if (watched[i] == fd) {
			watched.erase(watched.begin() + i);
			return;
		}
}

static Uint32 window_id()
{
	SDL_Window* w = SDL_GL_GetCurrentWindow();
	return w ? SDL_GetWindowID(w) : 0;
}

void SYS_InjectKey(int virtual_key, int down)
{
	if (virtual_key == SYS_VK_SHIFT) inject_mods = down ? (inject_mods | KMOD_LSHIFT) : (inject_mods & ~KMOD_SHIFT);
	if (virtual_key == SYS_VK_CONTROL) inject_mods = down ? (inject_mods | KMOD_LCTRL) : (inject_mods & ~KMOD_CTRL);
	if (virtual_key == SYS_VK_MENU) inject_mods = down ? (inject_mods | KMOD_LALT) : (inject_mods & ~KMOD_ALT);
	if (virtual_key == SYS_VK_CAPITAL && down) inject_mods ^= KMOD_CAPS;  // each press toggles the lock
	SDL_Event e;
	SDL_zero(e);
	e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
	e.key.windowID = window_id();
	e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
	e.key.keysym.scancode = scancode_of_vk(virtual_key);
	e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
	e.key.keysym.mod = (Uint16)inject_mods;
	SDL_PushEvent(&e);
}

void SYS_InjectMouseMove(int x, int y)
{
	SDL_Event e;
	SDL_zero(e);
	e.type = SDL_MOUSEMOTION;
	e.motion.windowID = window_id();
	e.motion.x = x;
	e.motion.y = y;
	SDL_PushEvent(&e);
}

void SYS_InjectMouseButton(int x, int y, int down, int right_button)
{
	SDL_Event e;
	SDL_zero(e);
	e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	e.button.windowID = window_id();
	e.button.button = right_button ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
	e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
	e.button.clicks = 1;
	e.button.x = x;
	e.button.y = y;
	SDL_PushEvent(&e);
}

void SYS_InjectWheel(int notches)
{
	SDL_Event e;
	SDL_zero(e);
	e.type = SDL_MOUSEWHEEL;
	e.wheel.windowID = window_id();
	e.wheel.y = notches;
	e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
	SDL_PushEvent(&e);
}

void SYS_InjectExpose()
{
	SDL_Event e;
	SDL_zero(e);
	e.type = SDL_WINDOWEVENT;
	e.window.windowID = window_id();
	e.window.event = SDL_WINDOWEVENT_EXPOSED;
	SDL_PushEvent(&e);
}

void SYS_InjectClose()
{
	SDL_Event e;
	SDL_zero(e);
	e.type = SDL_QUIT;
	SDL_PushEvent(&e);
}

void SYS_FlushEvents()
{
	pending.clear();
	if (SDL_WasInit(SDL_INIT_VIDEO)) {
		SDL_PumpEvents();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}
}

void SYS_ShowCursor(int show)
{
	if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
