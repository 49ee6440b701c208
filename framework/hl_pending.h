// Services that the shell calls in other subsystems, which are not in every link: the
// network, plug-in host, movies, clouds, serial console, menu files, display set-up, sound.
// Each has a stand-in in the library vl_pending (linked after every folder library, weak
// definitions) that answers "nothing to do" / "not handled"; the owner's real function wins.
#pragma once
#include <string>

using std::string;

#if __has_include("devices/HL_SOUND.h")
#include "devices/HL_SOUND.h"
#else
int SOUND_init();
void SOUND_close();
void SOUND_play_buffer(int slot, float frq_rat, float vol_rat);
void SOUND_start_stop(int start);
#endif
#if __has_include("devices/HL_SPEECH.h")
#include "devices/HL_SPEECH.h"
#else
int SPEECH_init();
#endif
#if __has_include("devices/Hl_JOY.h")
#include "devices/Hl_JOY.h"
#else
void JOY_init();
void JOY_close();
void stop_fire();
#endif
#if __has_include("framework/IO_UTILS.h")
#include "framework/IO_UTILS.h"
#else
void set_dir_chars(string* path);
void C_to_C(const char* src, char* dst);
#endif
#if __has_include("framework/IO_PRF.h")
#include "framework/IO_PRF.h"
#else
int handle_prefs(int type, int mode, string path);
void PRF_reset_resolution(string path);
#endif
#if __has_include("graphics/HL_BITMAP.h")
#include "graphics/HL_BITMAP.h"
#else
int OGL_texbmp(int type, int index, int filter_type, string hard_path);
#endif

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
#if __has_include("graphics/HL_MOVIE.h")
#include "graphics/HL_MOVIE.h"
#else
void MOV_init();                    // starts movie support
void MOV_addframe();                // adds the frame just swapped to the movie
void MOV_close();                   // finishes a recording and stops movie support
#endif
// The map view's zoom: 31745 zooms in, 31746 out, in the map windows 16, 19 and 23.
void handle_pan_zoom(int code);

// Display, context, splash and the OpenGL probe (graphics).
int MACIBM_setres(int init_call);   // 1 when the display is as wanted
int MACIBM_getcontext();            // 1 when the window and context are ready
void MACIBM_showinit(string init_string);  // one splash frame with a progress line
void MACIBM_update_back_texes();    // rebuilds the background textures from the scratch image
void OGL_probe_and_report();        // capability probe, report to "Error.out", fixed state

// Menus and the land-use table (framework).
void MACIBM_read_menus(string file_name);   // resets and reads all menus of the language
void LANDUSE_read_and_check();              // the land-use table and pre-flight texture check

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
