// The simulator's services that the shell and the widgets call at fixed points, handed over
// once before start-up (by the program's entry, and by in-process runs of the start-up).
#include "control/EVENT.h"
#include "control/SIM_MAIN.h"
#include "devices/HL_HARDWARE.h"
#include "devices/HL_JOY.h"
#include "devices/HL_NET.h"
#include "devices/HL_SOUND.h"
#include "devices/HL_SPEECH.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_MOVIE.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "shell/hl_shell.h"
#include "windows/DO_MAPS.h"

void SIM_connect_services()
{
	shell_services& s = shell_svc;
	s.sound_init = SOUND_init;
	s.sound_close = SOUND_close;
	s.sound_play_buffer = SOUND_play_buffer;
	s.sound_start_stop = SOUND_start_stop;
	s.speech_init = SPEECH_init;
	s.joy_init = JOY_init;
	s.joy_close = JOY_close;
	s.stop_fire = stop_fire;
	s.net_listen = NET_listen;
	s.net_interrupt = net_interrupt;
	s.net_close = NET_close;
	s.close_hardware_out = close_hardware_out;
	s.plugin_key = VLPKeyPressHook;
	s.plugin_click = VLPMouseClickHook;
	s.plugin_menu_enabled = SIM_menu_enabled;  // windows not built yet show disabled
	s.plugin_check_menu = VLPCheckMenu;
	s.plugin_menu = VLPHandleMenu;
	s.plugins_init = VLPInitializePlugins;
	s.plugins_shutdown = VLPShutdownPlugins;
	s.cloud_update_vars = cloud_update_vars;
	s.window_closing = SIM_window_closing;
	s.language_reload = SIM_language_reload;
	BTN_map_zoom = handle_pan_zoom;
}

