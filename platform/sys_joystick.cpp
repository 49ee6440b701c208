// SDL2 joysticks. Only the joystick subsystem is started here; the window side of SDL
// belongs to the window module. State is updated on each poll with SDL_JoystickUpdate, so no
// event loop is needed.
#include "platform/sys_joystick.h"

#include <SDL2/SDL.h>

#include <cmath>

#define SYS_JOY_HANDLES 32

// A handle is an index into this table and null marks a free slot, so a closed handle's number is
// given out again by a later open.
static SDL_Joystick* joy_open[SYS_JOY_HANDLES];
static SDL_Joystick* joy_virtual[SYS_JOY_HANDLES];  // test devices, kept open to drive them
static int joy_started = 0;

int SYS_JoyInit()
{
	if (joy_started) return 1;
	// The simulator reads controllers whether or not its window has the focus.
	SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
	// A failed start leaves joy_started at 0, so a later call tries again.
	if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 0;
	joy_started = 1;
	return 1;
}

void SYS_JoyShutdown()
{
	if (!joy_started) return;
	// Both loops run while SDL's joystick subsystem is still up, since they hand it device
	// pointers; empty slots are skipped by the calls themselves.
	for (int h = 0; h < SYS_JOY_HANDLES; h++) SYS_JoyClose(h);
	for (int id = 0; id < SYS_JOY_HANDLES; id++) SYS_JoyDetachVirtual(id);
	SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
	joy_started = 0;
}

int SYS_JoyCount()
{
	if (!joy_started) return 0;
	// With no event loop, this update is what lets SDL notice devices plugged in or removed before
	// they are counted.
	SDL_JoystickUpdate();
	int n = SDL_NumJoysticks();
	return n < 0 ? 0 : n;
}

int SYS_JoyOpen(int index)
{
	if (!joy_started) return -1;
	// Takes the lowest free slot. A failed open stores null, which leaves the slot free, and a
	// full table gives -1.
	for (int h = 0; h < SYS_JOY_HANDLES; h++) {
		if (joy_open[h]) continue;
		joy_open[h] = SDL_JoystickOpen(index);
		return joy_open[h] ? h : -1;
	}
	return -1;
}

// Null for a handle out of range or not open; the calls below rest on this one check.
static SDL_Joystick* SYS_Joy(int handle)
{
	if (handle < 0 || handle >= SYS_JOY_HANDLES) return nullptr;
	return joy_open[handle];
}

void SYS_JoyClose(int handle)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j) return;
	SDL_JoystickClose(j);
	joy_open[handle] = nullptr;
}

int SYS_JoyInfo(int handle, int* axes, int* hats, int* buttons)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j) return 0;
	*axes = SDL_JoystickNumAxes(j);
	*hats = SDL_JoystickNumHats(j);
	*buttons = SDL_JoystickNumButtons(j);
	// SDL reports a failed count as a negative number; callers see 0 instead.
	if (*axes < 0) *axes = 0;
	if (*hats < 0) *hats = 0;
	if (*buttons < 0) *buttons = 0;
	return 1;
}

int SYS_JoyPoll(int handle)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j) return 0;
	// Refreshes every open device, not just this one; the axis, hat and button calls only read
	// what the last update left.
	SDL_JoystickUpdate();
	return SDL_JoystickGetAttached(j) ? 1 : 0;
}

// -32768..32767 onto -100..100, both ends reached and the centre kept at 0.
int SYS_JoyAxis(int handle, int axis)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j || axis < 0 || axis >= SDL_JoystickNumAxes(j)) return 0;
	int raw = SDL_JoystickGetAxis(j, axis);
	// Each side has its own divisor because the raw range is lopsided: -32768 gives -100, 32767
	// gives 100, and 16384 gives 50.002, rounded to 50. Raw values from -163 to 163 round to 0.
	int v = (int)std::lround(raw < 0 ? raw * 100.0 / 32768.0 : raw * 100.0 / 32767.0);
	return v < -100 ? -100 : (v > 100 ? 100 : v);
}

// Nothing to read gives -1, not 0, because 0 means the hat is pushed forward.
int SYS_JoyHat(int handle, int hat)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j || hat < 0 || hat >= SDL_JoystickNumHats(j)) return -1;
	switch (SDL_JoystickGetHat(j, hat)) {
	case SDL_HAT_UP: return 0;
	case SDL_HAT_RIGHTUP: return 4500;
	case SDL_HAT_RIGHT: return 9000;
	case SDL_HAT_RIGHTDOWN: return 13500;
	case SDL_HAT_DOWN: return 18000;
	case SDL_HAT_LEFTDOWN: return 22500;
	case SDL_HAT_LEFT: return 27000;
	case SDL_HAT_LEFTUP: return 31500;
	default: return -1;
	}
}

int SYS_JoyButton(int handle, int button)
{
	SDL_Joystick* j = SYS_Joy(handle);
	if (!j || button < 0 || button >= SDL_JoystickNumButtons(j)) return 0;
	return SDL_JoystickGetButton(j, button) ? 1 : 0;
}

int SYS_JoyAttachVirtual(int axes, int buttons, int hats)
{
	if (!joy_started) return -1;
	int id = 0;
	while (id < SYS_JOY_HANDLES && joy_virtual[id]) id++;
	if (id == SYS_JOY_HANDLES) return -1;
	// The index is only a position in SDL's current list and may shift as devices come and go, so
	// the opened pointer is what is kept.
	int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
	if (index < 0) return -1;
	joy_virtual[id] = SDL_JoystickOpen(index);
	return joy_virtual[id] ? id : -1;
}

static SDL_Joystick* SYS_Virtual(int id)
{
	if (id < 0 || id >= SYS_JOY_HANDLES) return nullptr;
	return joy_virtual[id];
}

void SYS_JoySetVirtualAxis(int id, int axis, int value)
{
	if (SDL_Joystick* j = SYS_Virtual(id)) SDL_JoystickSetVirtualAxis(j, axis, (Sint16)value);
}

void SYS_JoySetVirtualButton(int id, int button, int down)
{
	if (SDL_Joystick* j = SYS_Virtual(id)) SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0);
}

void SYS_JoySetVirtualHat(int id, int hat, int hundredths)
{
	SDL_Joystick* j = SYS_Virtual(id);
	if (!j) return;
	// Anything but the eight exact directions centres the hat: -1 does, and so does 4600.
	Uint8 v = SDL_HAT_CENTERED;
	switch (hundredths) {
	case 0: v = SDL_HAT_UP; break;
	case 4500: v = SDL_HAT_RIGHTUP; break;
	case 9000: v = SDL_HAT_RIGHT; break;
	case 13500: v = SDL_HAT_RIGHTDOWN; break;
	case 18000: v = SDL_HAT_DOWN; break;
	case 22500: v = SDL_HAT_LEFTDOWN; break;
	case 27000: v = SDL_HAT_LEFT; break;
	case 31500: v = SDL_HAT_LEFTUP; break;
	}
	SDL_JoystickSetVirtualHat(j, hat, v);
}

void SYS_JoyDetachVirtual(int id)
{
	SDL_Joystick* j = SYS_Virtual(id);
	if (!j) return;
	// Detaching needs the device's present index, so it is looked up by instance id, which stays
	// the same while the device is attached. The id is read before the close below gives up the
	// pointer.
	SDL_JoystickID instance = SDL_JoystickInstanceID(j);
	for (int i = 0; i < SDL_NumJoysticks(); i++) {
		if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
			SDL_JoystickDetachVirtual(i);
			break;
		}
	}
	SDL_JoystickClose(j);
	joy_virtual[id] = nullptr;
}
