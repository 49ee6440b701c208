// Services that the shell calls in subsystems not built yet (network, plug-in host, clouds,
// serial console, map view, the simulator's own steps, the controls the joystick commands
// operate). Each has a weak stand-in in the library vl_pending that answers "nothing to do" /
// "not handled"; the change that builds the real function deletes its stand-in.
#pragma once
#include <string>

using std::string;

// The real services the shell calls, for the modules that include this header.
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "devices/HL_JOY.h"
#include "framework/IO_PRF.h"
#include "framework/IO_UTILS.h"
#include "framework/hl_landuse.h"
#include "framework/hl_menus.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_MOVIE.h"

// Network (devices).
void NET_listen();                  // processes the datagrams received since the last call
void net_interrupt(long event);     // a socket notice: 1 a datagram can be read
void NET_close();                   // closes the network sockets
void close_hardware_out(int how);   // closes the serial flight console

// Plug-in host.
int VLPKeyPressHook(long uMsg, long wparam, long lparam);  // 1: the shell handles the key
int VLPMouseClickHook(int x, int y, int state);           // 1: the shell handles the button
int VLPMenuItemEnabled(int menu, int item);                // 1: enabled
int VLPCheckMenu(int menu, int item, int* state);          // 1: the program's table decides
int VLPHandleMenu(int code);                               // 0: a plug-in took the command
void VLPInitializePlugins(char* app_folder);
void VLPShutdownPlugins();

// Rendering and movies.
void cloud_update_vars();           // recomputes the cloud variables from atm
// The map view's zoom: 31745 zooms in, 31746 out, in the map windows 16, 19 and 23.
void handle_pan_zoom(int code);

// The simulator's own steps that the shell runs at fixed points (control, world, atc):
// the closing actions of a window switch that need later subsystems (data output, replay
// start, airport and region starts, flight plan filing) ...
void SIM_window_closing(int prev, int window, const string& reason);
// ... and a language change: step 0 before the texts load (reload the user's aircraft),
// step 1 after (reload the scenery region and start on the runway again).
void SIM_language_reload(int step);

// Controls operated by the joystick commands (flight model, panel, serial console).
void set_thro(int e, float ratio);                 // sets engine e's throttle (e 8: all)
void set_prop(int e, float v);                     // sets engine e's propeller lever
void set_mixt(int e, float v);                     // sets engine e's mixture lever
void update_dashbool(int kind, int index);         // operates a panel control by instrument kind
void update_trims(int command, int held);          // moves the trims by a trim command
void update_rocket(int p, int kind, float duration);  // fires aircraft p's rockets
void update_hardware_out();                        // sends the serial console's outputs
