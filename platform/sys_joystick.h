// Game controllers of the platform layer (SDL2's joystick subsystem only). Devices are
// numbered 0 upwards as the system lists them; an opened device is reached by a handle.
// Axes read -100..100, hats in hundredths of a degree clockwise from forward (-1 centred),
// buttons 0 or 1.
#pragma once

// Starts the joystick subsystem: 1 on success.
int SYS_JoyInit();

// Stops the joystick subsystem (opened devices are closed first).
void SYS_JoyShutdown();

// Devices attached now.
int SYS_JoyCount();

// Opens device `index`: a handle of 0 or more, -1 when it cannot be opened.
int SYS_JoyOpen(int index);

// Closes an opened device.
void SYS_JoyClose(int handle);

// Counts of the device's axes, hats and buttons: 1 when the handle is open.
int SYS_JoyInfo(int handle, int* axes, int* hats, int* buttons);

// Reads the device's current state: 1 while it is attached, 0 once it is gone.
int SYS_JoyPoll(int handle);

// State as of the last poll (0 or centred for anything the device lacks).
int SYS_JoyAxis(int handle, int axis);
int SYS_JoyHat(int handle, int hat);
int SYS_JoyButton(int handle, int button);

// Virtual devices for tests: attaches one with the given counts and returns its id (-1 on
// failure); its state is set by id and read by the next poll of whoever opened it.
int SYS_JoyAttachVirtual(int axes, int buttons, int hats);
void SYS_JoySetVirtualAxis(int id, int axis, int value);  // -32768..32767
void SYS_JoySetVirtualButton(int id, int button, int down);
void SYS_JoySetVirtualHat(int id, int hat, int hundredths);  // -1 centred, else 0..31500
void SYS_JoyDetachVirtual(int id);
